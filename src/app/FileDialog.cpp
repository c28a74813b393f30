/*
 * Runs Qt's own file dialogs modally and returns the first selected path, or an empty text. Before
 * it is shown, each dialog gets a proxy over its file system model that rewrites only the shown
 * text of the date column, reading the modification time from the model behind it.
 */
#include "FileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace {

// QFileSystemModel's columns are name, size, type and date, so the date is column 3.
constexpr int DateColumn = 3;

// The file system model's date column as the program writes dates.
class DateColumnFormat : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the display text of the date column changes; other roles and columns pass through
        // unchanged.
        if (role == Qt::DisplayRole && index.column() == DateColumn) {
            // If the source is not a QFileSystemModel the cast gives null and the default text is
            // shown.
            if (auto *files = qobject_cast<QFileSystemModel *>(sourceModel()))
                return files->lastModified(mapToSource(index))
                    .toString(QStringLiteral("yyyy-MM-dd hh:mm"));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QString run(QFileDialog &dialog)
{
    FileDialog::showDatesOurWay(&dialog);
    // A cancel, or an acceptance with no selection, gives an empty text, which callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

// The proxy is parented to the dialog, so it is deleted with it.
void FileDialog::showDatesOurWay(QFileDialog *dialog)
{
    // Qt ignores a proxy on a native dialog.
    dialog->setProxyModel(new DateColumnFormat(dialog));
}

QString FileDialog::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

QString FileDialog::saveFileName(QWidget *parent, const QString &caption, const QString &path,
                                 const QString &filter, QString *selectedFilter)
{
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A preselected filter is applied only when one is given and not empty; after an accepted
    // choice, the filter in use is written back.
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    const QString chosen = run(dialog);
    if (!chosen.isEmpty() && selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return chosen;
}

QString FileDialog::existingFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    // ShowDirsOnly with Directory mode lists folders alone.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return run(dialog);
}
