/*
 * Wraps the program's database connection, m_db, in helpers that show a message on failure, so
 * most callers only test a bool or an empty result. A function-static pointer remembers the most
 * recently constructed DataModule for instance(). Around the queries sit connection checks, the
 * operation log, next-code numbering, permission lookups, daily backups and compaction, which
 * closes and reopens the connection.
 */
#include "DataModule.h"

#include "AppPaths.h"
#include "Globals.h"
#include "Messages.h"
#include "NextCodeAfter.h"
#include "Platform.h"

#include "db/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
DataModule *&current()
{
    static DataModule *module = nullptr;
    return module;
}
} // namespace

DataModule::DataModule(QObject *parent) : QObject(parent)
{
    // The latest constructed module becomes the instance. The destructor clears the pointer only
    // while it still points at that module, so destroying an older module leaves a newer one in
    // place.
    current() = this;
}

DataModule::~DataModule()
{
    if (current() == this)
        current() = nullptr;
}

DataModule *DataModule::instance()
{
    // Checked only by the assert in debug builds; without a module this returns nullptr.
    Q_ASSERT(current());
    return current();
}

bool DataModule::connectTo(const QString &path, QString *error)
{
    // Cleared first so every failure path leaves IsConnected false.
    IsConnected = false;
    if (!m_db.open(path, QString::fromLatin1(Db::DefaultKey), error))
        return false;
    // The key fits, but is it one of ours?
    if (!m_db.tableExists(QStringLiteral("SysInfo")) ||
        !m_db.tableExists(QStringLiteral("OperList"))) {
        // A database that opens with the key but lacks either table is closed again, so m_db is
        // never left holding it.
        m_db.close();
        if (error)
            *error = QStringLiteral("not a database of this program: %1").arg(path);
        return false;
    }
    IsConnected = true;
    return true;
}

void DataModule::disconnect()
{
    m_db.close();
    IsConnected = false;
}

bool DataModule::DeleteById(const QString &table, qint64 id)
{
    // The table name is spliced into the statement text, so only a plain identifier is accepted.
    // Any other name skips the delete and shows DeleteFailed, just as a failed statement does.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const bool ok = identifier.match(table).hasMatch() &&
                    m_db.exec(QStringLiteral("delete from %1 where F_ID = :id").arg(table),
                              {{QStringLiteral("id"), id}})
                        .ok;
    if (!ok)
        ShowMess(DeleteFailed, MessageKind::Error);
    return ok;
}

bool DataModule::ExecSql(const QString &sql, const SqlParams &params)
{
    const bool ok = m_db.exec(sql, params).ok;
    if (!ok)
        ShowMess(OperationFailed, MessageKind::Error);
    return ok;
}

QString DataModule::QueryString(const QString &sql, const SqlParams &params)
{
    const QueryResult r = m_db.query(sql, params);
    if (!r.ok) {
        ShowMess(OperationFailed, MessageKind::Error);
        return {};
    }
    // Returns the first column of the first row. No row and a failed query both give an empty
    // text, the latter after a message.
    return r.rows.rowCount() > 0 && r.rows.columnCount() > 0 ? r.rows.text(0, 0) : QString();
}

int DataModule::QueryInt(const QString &sql, const SqlParams &params)
{
    const QueryResult r = m_db.query(sql, params);
    if (!r.ok) {
        ShowMess(OperationFailed, MessageKind::Error);
        return 0;
    }
    // As with QueryString, no row and a failed query both give 0.
    return r.rows.rowCount() > 0 && r.rows.columnCount() > 0 ? int(r.rows.integer(0, 0)) : 0;
}

bool DataModule::OpenQuery(const QString &sql, DataSet &dataSet, const SqlParams &params)
{
    // The statement is stored before it runs, so Requery can repeat it even after a failed open,
    // which clears the data set.
    dataSet.setStatement(sql, params);
    QueryResult r = m_db.query(sql, params);
    if (!r.ok) {
        dataSet.clear();
        ShowMess(OpenFailed, MessageKind::Error);
        return false;
    }
    dataSet.setRows(std::move(r.rows));
    return true;
}

bool DataModule::Requery(DataSet &dataSet)
{
    return OpenQuery(dataSet.sql(), dataSet, dataSet.params());
}

bool DataModule::WriteLog(const QString &action)
{
    // Unlike the other helpers, a failed log write shows no message. The date and time go to
    // separate text columns.
    const QDateTime now = platform().now();
    const DbResult written =
        m_db.exec(QStringLiteral("insert into LogRec(F_EmpName,F_OperType,F_OperDate,F_OperTime) "
                                 "values(:EmpName,:OperType,:OperDate,:OperTime)"),
                  {{QStringLiteral("EmpName"), Globals::CurrentOperator},
                   {QStringLiteral("OperType"), action},
                   {QStringLiteral("OperDate"), now.date().toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("OperTime"), now.time().toString(QStringLiteral("hh:mm:ss"))}});
    return written.ok;
}

QString DataModule::NextCode(const QString &sql, int digits, bool *ok)
{
    // ok is false on every early return and is set true only when a code is returned.
    if (ok)
        *ok = false;
    const QueryResult r = m_db.query(sql);
    if (!r.ok) {
        ShowMess(OperationFailed, MessageKind::Error);
        return {};
    }
    // The first value of the query is the current highest code, empty when there is none. When
    // nextCodeAfter cannot give a next code, its message is shown as a warning.
    const QString max = r.rows.rowCount() > 0 ? r.rows.text(0, 0) : QString();
    QString error;
    const std::optional<QString> next = nextCodeAfter(max, digits, &error);
    if (!next) {
        ShowMess(error, MessageKind::Warning);
        return {};
    }
    if (ok)
        *ok = true;
    return *next;
}

bool DataModule::HasPermission(const QString &code)
{
    // QueryInt returns 0 both for no matching row and for a failed query, so either one denies the
    // permission.
    return QueryInt(
               QStringLiteral("Select o.F_ID from OperLimit as O left join Limits as l On "
                              "O.F_lmtName = L.F_name Where (O.F_OperName = :oper)And(l.F_code "
                              "= :code) "),
               {{QStringLiteral("oper"), Globals::CurrentOperator},
                {QStringLiteral("code"), code}}) > 0;
}

QString DataModule::backupFileName(const QDate &day)
{
    // The file name is dp, then the day as yyyyMMdd, then .back. AutoBackup relies on this
    // one-name-per-day pattern.
    return QStringLiteral("dp") + day.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".back");
}

QString DataModule::backupFolderOf(const QString &stored, const QString &databasePath)
{
    const QString folder = stored.trimmed();
    // An empty or absolute folder is returned trimmed and unchanged. A relative one is resolved
    // against the database file's folder and cleaned.
    if (folder.isEmpty() || QDir::isAbsolutePath(folder))
        return folder;
    // A server's address is no place on disk: there the folder lies where the default file's
    // would.
    const QString beside =
        DbEngines::isServerAddress(databasePath) ? AppPaths::defaultDatabase() : databasePath;
    return QDir::cleanPath(QFileInfo(beside).absoluteDir().filePath(folder));
}

QString DataModule::backupFolder()
{
    return backupFolderOf(QueryString(QStringLiteral("select f_BakPath from sysInfo")),
                          m_db.path());
}

bool DataModule::askToMakeFolder(const QString &folder, QWidget *parent, bool notMadeBlank)
{
    if (!folder.isEmpty() && QDir(folder).exists())
        return true;
    // An empty folder still prompts, then fails at the mkpath step.
    if (ShowMess(parent,
                 QStringLiteral("当前目录") + folder + QStringLiteral(" 不存在，是否创建！"),
                 MessageKind::Question) != Answer::Yes)
        return false;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        // notMadeBlank only adds a space after the folder name in the failure text.
        ShowMess(parent,
                 QStringLiteral("目录") + folder +
                     (notMadeBlank ? QStringLiteral(" ") : QString()) +
                     QStringLiteral("创建失败,请检测路径是否合法!"),
                 MessageKind::Error);
        return false;
    }
    return true;
}

bool DataModule::compactDatabase()
{
    // The path and key are taken before disconnect closes the handle.
    const QString path = m_db.path();
    const QString key = m_db.key();
    disconnect();
    const bool compacted = CompactDatabase(path, key) != 0;
    // Reconnects whether or not compaction worked; the return value reports only the compaction.
    if (!connectTo(path))
        ShowMess(OpenFailed, MessageKind::Error);
    return compacted;
}

void DataModule::AutoBackup()
{
    // A database on a server is backed up by its administrator with the server's tools.
    if (m_db.isServer())
        return;
    const QString folder = backupFolder();
    if (!askToMakeFolder(folder))
        return;
    const QString target = QDir(folder).filePath(backupFileName(platform().today()));
    if (QFileInfo::exists(target))
        return; // one backup a day
    // A failed copy shows BackupFailed; nothing else in this method reports an outcome.
    if (!m_db.copyFileTo(target))
        ShowMess(BackupFailed, MessageKind::Error);
}

// Opens its own Db with the given key and returns 1 on success. It returns 0 when either opening
// or compacting fails.
int CompactDatabase(const QString &path, const QString &password)
{
    Db db;
    if (!db.open(path, password))
        return 0;
    return db.compact() ? 1 : 0;
}
