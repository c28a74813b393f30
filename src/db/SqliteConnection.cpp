#include "SqliteConnection.h"

#include "SqlDialect.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>
#include <sqlcipher/sqlite3.h>

namespace {

QString engineMessage(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("database is not open");
}

bool failed(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

QVariant paramValue(const SqlParams &params, const QString &name, bool *found)
{
    auto it = params.constFind(name);
    if (it == params.constEnd()) {
        for (it = params.constBegin(); it != params.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                break;
    }
    *found = it != params.constEnd();
    return *found ? it.value() : QVariant();
}

void readRow(sqlite3_stmt *stmt, ResultSet &rows)
{
    const int row = rows.appendRow();
    const int count = rows.columnCount();
    for (int c = 0; c < count; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER:
            rows.setInteger(row, c, sqlite3_column_int64(stmt, c));
            break;
        case SQLITE_FLOAT:
            rows.setReal(row, c, sqlite3_column_double(stmt, c));
            break;
        case SQLITE_TEXT: {
            // Read as bytes: the engine then hands over its UTF-8 as it stands, without first
            // copying it to add a terminator.
            const auto *text = static_cast<const char *>(sqlite3_column_blob(stmt, c));
            rows.setTextUtf8(row, c, text, sqlite3_column_bytes(stmt, c));
            break;
        }
        case SQLITE_BLOB: {
            const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt, c));
            rows.setBlob(row, c, QByteArray(data, sqlite3_column_bytes(stmt, c)));
            break;
        }
        default:
            break;
        }
    }
}

// Waiting for a lock another copy of the program holds: a short look every millisecond until the
// busy timeout has run out. The engine's own wait sleeps up to a tenth of a second between looks,
// and a copy that saves again and again releases its lock for only a few milliseconds at a
// time, so a copy waiting that way could miss every chance for seconds.
int waitForLock(void *since, int attempt)
{
    auto *started = static_cast<QElapsedTimer *>(since);
    if (attempt == 0)
        started->start();
    if (started->elapsed() >= Db::BusyTimeoutMs)
        return 0;
    sqlite3_sleep(1);
    return 1;
}

// Copies every page of `from` into `to` through the engine's online backup, in one step: the
// source is read in one read transaction and the target written in one write transaction, so a
// target is never left half written. While another connection holds a lock the step is tried
// again until the busy timeout has run out.
bool transferPages(sqlite3 *to, sqlite3 *from, QString *problem)
{
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        *problem = engineMessage(to);
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    int rc;
    while (((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) &&
           waited.elapsed() < Db::BusyTimeoutMs)
        sqlite3_sleep(2);
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        *problem = QString::fromUtf8(sqlite3_errstr(rc));
        return false;
    }
    if (finished != SQLITE_OK) {
        *problem = engineMessage(to);
        return false;
    }
    return true;
}

bool onlyBlanksOrComments(const char *tail)
{
    if (!tail)
        return true;
    const QString rest = QString::fromUtf8(tail).trimmed();
    if (rest.isEmpty())
        return true;
    // A trailing ";" or comment is harmless; a second statement is not run.
    QString t = rest;
    while (t.startsWith(u';'))
        t = t.mid(1).trimmed();
    return t.isEmpty() || t.startsWith(QStringLiteral("--"));
}

} // namespace

// ---- SqliteConnection ----

SqliteConnection::SqliteConnection(sqlite3 *db, const QString &path) : m_db(db), m_path(path)
{
    sqlite3_busy_handler(m_db, waitForLock, &m_busySince);
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_close_v2(m_db);
}

std::unique_ptr<SqliteConnection> SqliteConnection::open(const QString &path, const QString &key,
                                                         bool create, QString *error)
{
    if (path.trimmed().isEmpty())
        return failed(QStringLiteral("no database file given"), error), nullptr;
    const QFileInfo info(path);
    if (create && info.exists())
        return failed(QStringLiteral("file already exists: %1").arg(path), error), nullptr;
    if (!create && !info.isFile())
        return failed(QStringLiteral("file not found: %1").arg(path), error), nullptr;
    if (!create && info.size() == 0)
        return failed(QStringLiteral("file is empty: %1").arg(path), error), nullptr;

    sqlite3 *db = nullptr;
    // A connection is used by one thread only (the windows'), so it needs no lock of its own:
    // without it, reading a cell costs no lock and unlock.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const QByteArray file = QFile::encodeName(path);
    if (sqlite3_open_v2(file.constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message = engineMessage(db);
        sqlite3_close(db);
        return failed(message, error), nullptr;
    }
    const QByteArray k = key.toUtf8();
    sqlite3_key(db, k.constData(), k.size());
    // Larger pages: a quarter of the per-page cipher work on the big record tables.
    sqlite3_exec(db, "pragma cipher_page_size = 4096; pragma cache_size = -16000;", nullptr,
                 nullptr, nullptr);
    sqlite3_extended_result_codes(db, 1);
    std::unique_ptr<SqliteConnection> connection(
        new SqliteConnection(db, QFileInfo(path).absoluteFilePath()));
    // Reading the schema proves the key: a plain or otherwise keyed file fails here.
    if (!connection->run("select count(*) from sqlite_master", error))
        return nullptr;
    return connection;
}

bool SqliteConnection::run(const char *sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : engineMessage(m_db);
        sqlite3_free(message);
        return failed(text, error);
    }
    return true;
}

QueryResult SqliteConnection::query(const QString &sql, const SqlParams &params)
{
    QueryResult result;
    const std::unique_ptr<PreparedStatement> stmt = prepare(sql, &result.error);
    return stmt ? stmt->fetch(params) : result;
}

QString SqliteConnection::dialect(const QString &sql) const
{
    return SqlDialect::normalize(sql);
}

std::unique_ptr<PreparedStatement> SqliteConnection::prepare(const QString &sql, QString *error)
{
    const QByteArray text = dialect(sql).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, &tail) != SQLITE_OK)
        return failed(engineMessage(m_db), error), nullptr;
    if (!onlyBlanksOrComments(tail)) {
        sqlite3_finalize(stmt);
        return failed(QStringLiteral("only one statement may be run at a time"), error), nullptr;
    }
    if (!stmt)
        return failed(QStringLiteral("empty statement"), error), nullptr;
    return std::make_unique<SqliteStatement>(m_db, stmt);
}

bool SqliteConnection::execScript(const QString &sql, QString *error)
{
    return run(sql.toUtf8().constData(), error);
}

bool SqliteConnection::begin(QString *error)
{
    return run("begin immediate", error);
}

bool SqliteConnection::beginReading(QString *error)
{
    return run("begin deferred", error);
}

bool SqliteConnection::commit(QString *error)
{
    return run("commit", error);
}

bool SqliteConnection::rollback(QString *error)
{
    return !inTransaction() || run("rollback", error);
}

bool SqliteConnection::inTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}

bool SqliteConnection::copyTo(const QString &target, const QString &key, QString *error)
{
    // A name of its own for each copy, so that two copies of the program backing up at once do
    // not write into one file.
    const QString partial =
        target + QStringLiteral(".partial-%1")
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    QString problem;
    {
        const auto copy = open(partial, key, true, &problem);
        if (!copy)
            return failed(QStringLiteral("cannot write %1: %2").arg(target, problem), error);
        if (!transferPages(copy->m_db, m_db, &problem)) {
            QFile::remove(partial);
            return failed(problem, error);
        }
    }
    {
        const auto check = open(partial, key, false, &problem);
        if (!check)
            problem = QStringLiteral("the copy does not open: ") + problem;
        else if (const QString found = check->integrityCheck(); found != QLatin1String("ok"))
            problem = QStringLiteral("the copy fails the integrity check: ") + found;
    }
    // rename() replaces an existing target in one step.
    if (problem.isEmpty() && std::rename(QFile::encodeName(partial).constData(),
                                         QFile::encodeName(target).constData()) != 0)
        problem = QStringLiteral("cannot write %1").arg(target);
    if (!problem.isEmpty()) {
        QFile::remove(partial);
        return failed(problem, error);
    }
    return true;
}

bool SqliteConnection::restoreFrom(const QString &source, const QString &key, QString *error)
{
    QString problem;
    const auto from = open(source, key, false, &problem);
    if (!from || !transferPages(m_db, from->m_db, &problem))
        return failed(problem, error);
    return true;
}

bool SqliteConnection::compact(QString *error)
{
    sqlite3_busy_handler(m_db, nullptr, nullptr);
    const bool ok = run("vacuum", error);
    sqlite3_busy_handler(m_db, waitForLock, &m_busySince);
    return ok;
}

QString SqliteConnection::integrityCheck()
{
    const QueryResult r = query(QStringLiteral("pragma integrity_check"));
    if (!r.ok)
        return r.error;
    QStringList lines;
    for (int i = 0; i < r.rows.rowCount(); ++i)
        lines << r.rows.text(i, 0);
    return lines.join(u'\n');
}

bool SqliteConnection::tableExists(const QString &table)
{
    const QueryResult r =
        query(QStringLiteral("select count(*) from sqlite_master where type = 'table' and "
                             "name = :name collate nocase"),
              {{QStringLiteral("name"), table}});
    return r.ok && r.rows.rowCount() == 1 && r.rows.integer(0, 0) > 0;
}

QStringList SqliteConnection::tables()
{
    const QueryResult r = query(QStringLiteral(
        "select name from sqlite_master where type = 'table' and name not like 'sqlite%' "
        "order by rowid"));
    QStringList names;
    for (int i = 0; i < r.rows.rowCount(); ++i)
        names << r.rows.text(i, 0);
    return names;
}

bool SqliteConnection::makePrivateTable(const QString &table, QString *error)
{
    // The engine keeps a table's CREATE statement; the copy keeps its column kinds and their
    // case-blind comparison, which plates and names grouped in it rely on.
    const QueryResult shared =
        query(QStringLiteral("select sql from main.sqlite_master where type = 'table' and "
                             "name = :name collate nocase"),
              {{QStringLiteral("name"), table}});
    QString message = shared.error;
    if (shared.ok && shared.rows.rowCount() == 1) {
        static const QRegularExpression head(
            QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(IF\\s+NOT\\s+EXISTS\\s+)?"),
            QRegularExpression::CaseInsensitiveOption);
        QString create = shared.rows.text(0, 0);
        if (head.match(create).hasMatch()) {
            create.replace(head, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS "));
            if (run(create.toUtf8().constData(), &message))
                return true;
        }
    }
    return failed(message.isEmpty() ? QStringLiteral("no table %1").arg(table) : message, error);
}

QStringList SqliteConnection::plan(const QString &sql, const SqlParams &params, QString *error)
{
    const auto prepared = prepare(QStringLiteral("explain query plan ") + sql, error);
    if (!prepared)
        return {};
    auto *statement = static_cast<SqliteStatement *>(prepared.get());
    sqlite3_stmt *stmt = statement->handle();
    // Binding the values keeps plans that depend on them (a LIKE pattern) as they are when run.
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
        const char *name = sqlite3_bind_parameter_name(stmt, i);
        for (auto it = params.constBegin(); name && it != params.constEnd(); ++it)
            if (it.key().compare(QString::fromUtf8(name + 1), Qt::CaseInsensitive) == 0)
                statement->bindValue(i, it.value());
    }
    QStringList steps;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const int select = sqlite3_column_int(stmt, 0);
        const QString detail = QString::fromUtf8(reinterpret_cast<const char *>(
            sqlite3_column_text(stmt, sqlite3_column_count(stmt) - 1)));
        steps << (select > 0 ? QStringLiteral("  ") : QString()) + detail;
    }
    if (rc != SQLITE_DONE)
        return failed(engineMessage(m_db), error), QStringList();
    return steps;
}

// ---- SqliteStatement ----

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

bool SqliteStatement::bindValue(int index, const QVariant &value)
{
    const ResultSet::Stored stored = ResultSet::storedForm(value);
    int rc = SQLITE_OK;
    switch (stored.kind) {
    case ResultSet::Kind::Null:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case ResultSet::Kind::Integer:
        rc = sqlite3_bind_int64(m_stmt, index, stored.integer);
        break;
    case ResultSet::Kind::Real:
        rc = sqlite3_bind_double(m_stmt, index, stored.real);
        break;
    case ResultSet::Kind::Text:
        rc = sqlite3_bind_text16(m_stmt, index, stored.text.utf16(), int(stored.text.size() * 2),
                                 SQLITE_TRANSIENT);
        break;
    case ResultSet::Kind::Blob:
        rc = sqlite3_bind_blob(m_stmt, index, stored.blob.constData(), int(stored.blob.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    return rc == SQLITE_OK;
}

bool SqliteStatement::bind(const SqlParams &params, QString *error)
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    const int count = sqlite3_bind_parameter_count(m_stmt);
    for (int i = 1; i <= count; ++i) {
        const char *raw = sqlite3_bind_parameter_name(m_stmt, i);
        const QString name = raw ? QString::fromUtf8(raw + 1) : QString();
        bool found = false;
        const QVariant value = paramValue(params, name, &found);
        if (!found)
            return failed(QStringLiteral("no value for parameter :%1").arg(name), error);
        if (!bindValue(i, value))
            return failed(engineMessage(m_db), error);
    }
    return true;
}

DbResult SqliteStatement::run(const SqlParams &params)
{
    DbResult result;
    if (!bind(params, &result.error))
        return result;
    int rc;
    while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        result.error = engineMessage(m_db);
        sqlite3_reset(m_stmt);
        return result;
    }
    result.ok = true;
    result.changes = sqlite3_changes(m_db);
    result.lastInsertId = sqlite3_last_insert_rowid(m_db);
    sqlite3_reset(m_stmt);
    return result;
}

QueryResult SqliteStatement::fetch(const SqlParams &params)
{
    QueryResult result;
    if (!bind(params, &result.error))
        return result;
    const int columns = sqlite3_column_count(m_stmt);
    for (int c = 0; c < columns; ++c) {
        const char *decl = sqlite3_column_decltype(m_stmt, c);
        result.rows.addColumn(QString::fromUtf8(sqlite3_column_name(m_stmt, c)),
                              decl ? QString::fromUtf8(decl) : QString());
    }
    const qint64 before = sqlite3_total_changes(m_db);
    int rc;
    while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW)
        readRow(m_stmt, result.rows);
    if (rc != SQLITE_DONE) {
        result.error = engineMessage(m_db);
        result.rows = ResultSet();
        sqlite3_reset(m_stmt);
        return result;
    }
    result.ok = true;
    // Statements that change no rows (DDL among them) leave the total as it was.
    result.changes = sqlite3_total_changes(m_db) > before ? sqlite3_changes(m_db) : 0;
    sqlite3_reset(m_stmt);
    return result;
}

// ---- choosing the engine ----

std::unique_ptr<Connection> DbEngines::openFile(const QString &path, const QString &key,
                                                bool create, QString *error)
{
    return SqliteConnection::open(path, key, create, error);
}
