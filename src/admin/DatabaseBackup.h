#pragma once
#include <QDate>
#include <QString>

class Db;

struct BackupOutcome {
    bool ok = false;
    QString path;  // the backup file
    QString error; // the engine's or the file system's text when it failed
};

// The backup by hand without a window: the day's file in the backup folder, taken through the
// online backup of the connected database and checked before it counts (Db::copyFileTo, which
// the automatic backup uses too).
namespace DatabaseBackup {
inline const QString Succeeded = QStringLiteral("数据备份成功！");
inline const QString Failed = QStringLiteral("数据备份失败！");

// SysInfo.F_BakPath, a relative one taken beside the database file; empty when unset.
QString storedFolder(Db &db, QString *error = nullptr);
// Stores the folder as typed.
bool storeFolder(Db &db, const QString &folder, QString *error = nullptr);
// folder + "/dp" + yyyymmdd + ".back"
QString fileFor(const QString &folder, const QDate &day);
// Writes the day's backup into an existing folder, replacing that day's earlier one.
BackupOutcome backup(Db &db, const QString &folder, const QDate &day);
} // namespace DatabaseBackup
