#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

class Db;

struct RestoreOutcome {
    bool ok = false;
    QString message;  // the reason it was refused or failed; empty on success
    QString keptCopy; // the backup of the database as it was before the restore
};

// The restore without a window. The chosen file must open with the program's key, pass the
// integrity check and hold every table of the program; otherwise it is refused with the reason
// and the database is not touched. The database as it was is then kept as a backup file, and the
// file's contents come into the live connection through the engine's online backup, in one
// write transaction: other copies of the program connected to the file see an ordinary change.
namespace DatabaseRestore {
inline const QString Code = QStringLiteral("482759");
inline const QString CodeCaption = QStringLiteral("密码提示");
inline const QString CodePrompt = QStringLiteral("请输入恢复密码");
inline const QString WrongCode = QStringLiteral("对不起,恢复密码错误，你没有恢复数据的权限！");
inline const QString FileFilter = QStringLiteral("备份文件 (*.back);;所有文件 (*.*)");
inline const QString Confirmation =
    QStringLiteral("此操作将使上次备份以来的所有数据丢失，是否继续？");
inline const QString RestartQuestion = QStringLiteral("数据恢复成功,重新启动当前程序吗？");
inline const QString InUse = QStringLiteral("数据库正在被使用！请确定已关闭其它使用该数据库程序！");
inline const QString Failed = QStringLiteral("恢复失败！");
inline const QString NoSuchFile = QStringLiteral("所选的备份文件不存在！");
inline const QString SameFile = QStringLiteral("所选的文件就是当前数据库，不能用它恢复！");
inline const QString WrongKey =
    QStringLiteral("所选的文件不能用本系统的密钥打开：它不是本系统的数据库，或用其他密钥加密。");
inline const QString Damaged = QStringLiteral("所选的文件已损坏，没有通过完整性检查。");
inline const QString MissingTables = QStringLiteral("所选的文件不是本系统的数据库，缺少数据表：%1");
inline const QString NotKept = QStringLiteral("不能先保留当前数据库的备份，数据库没有改动：%1");

// The tables every database of the program holds.
QStringList programTables();

// Why `file` cannot be restored into the database at livePath (keyed with `key`); empty when
// it can.
QString refusal(const QString &file, const QString &key, const QString &livePath);

// The name of the copy kept before a restore at `now`.
QString keptCopyName(const QDateTime &now);

// Checks the file, keeps the database as it is in keepFolder (made when missing), then brings
// the file's contents in.
RestoreOutcome restore(Db &live, const QString &file, const QString &keepFolder,
                       const QDateTime &now);
} // namespace DatabaseRestore
