/*
 * Opens the platform's folder dialog at the nearest existing folder at or above the given one, and
 * returns the choice with native separators.
 */
#include "FolderPicker.h"

#include "app/Platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString nearestExisting(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return {};
    QString path = QDir::cleanPath(QFileInfo(folder.trimmed()).absoluteFilePath());
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        // A root that still is not a directory gives an empty start folder.
        if (up == path)
            return {};
        path = up;
    }
    return path;
}

} // namespace

QString FolderPicker::PickFolder(QWidget *parent, const QString &given)
{
    const QString chosen = platform().existingFolder(parent, Caption, nearestExisting(given));
    return chosen.trimmed().isEmpty() ? given : QDir::toNativeSeparators(chosen.trimmed());
}
