#pragma once
#include <QString>

class QFileDialog;
class QWidget;

// The desktop's file and folder dialogs. Where Qt draws the dialog itself, its date column reads
// "yyyy-MM-dd hh:mm" like every date of the program: Qt would format it by the process's own
// locale, which on most machines is English. Native dialogs follow the desktop's language.
namespace FileDialog {

// Each returns the chosen path, or an empty text when cancelled (see Platform).
QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                     const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &path,
                     const QString &filter, QString *selectedFilter);
QString existingFolder(QWidget *parent, const QString &caption, const QString &folder);

// Puts the date column's format on a dialog Qt draws itself.
void showDatesOurWay(QFileDialog *dialog);

} // namespace FileDialog
