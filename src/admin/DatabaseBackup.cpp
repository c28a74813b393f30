/*
 * Reads and stores the backup folder in SysInfo, and writes the day's backup file into that folder
 * through the connection.
 */
#include "DatabaseBackup.h"

#include "app/DataModule.h"
#include "db/Database.h"

#include <QDir>

QString DatabaseBackup::storedFolder(Db &db, QString *error)
{
    const QueryResult r = db.query(QStringLiteral("select F_BakPath from SysInfo"));
    // A failed query still answers the folder derived from an empty stored path, with the error
    // set when the caller asks for it.
    if (!r.ok && error)
        *error = r.error;
    const QString stored = r.ok && r.rows.rowCount() > 0 ? r.rows.text(0, 0) : QString();
    return DataModule::backupFolderOf(stored, db.path());
}

bool DatabaseBackup::storeFolder(Db &db, const QString &folder, QString *error)
{
    // There is no where clause, so every SysInfo row gets the folder.
    const DbResult r = db.exec(QStringLiteral("update SysInfo set F_BakPath = :path"),
                               {{QStringLiteral("path"), folder}});
    if (!r && error)
        *error = r.error;
    return r.ok;
}

QString DatabaseBackup::fileFor(const QString &folder, const QDate &day)
{
    return QDir(folder).filePath(DataModule::backupFileName(day));
}

BackupOutcome DatabaseBackup::backup(Db &db, const QString &folder, const QDate &day)
{
    BackupOutcome outcome;
    // The path is filled in even on failure, so the message can name the file.
    outcome.path = fileFor(folder, day);
    if (!QDir(folder).exists())
        outcome.error = QStringLiteral("no such folder: %1").arg(folder);
    else
        outcome.ok = db.copyFileTo(outcome.path, &outcome.error);
    return outcome;
}
