/*
 * Opens one Connection for a location and routes every call to it. Each call first checks that a
 * connection is open. Failures go through fail, which records lastError() and fills the caller's
 * optional error string; done turns an engine call's bool and message into the same path. exec and
 * query prepare a Statement and then run or fetch it. Statement owns a PreparedStatement and
 * forwards to it, casting to the SQLite types only for the raw handle and for binding by position.
 */
#include "Database.h"

#include "Connection.h"
#include "SqliteConnection.h"

#include <QRegularExpression>

bool DbEngines::isServerAddress(const QString &ds)
{
    static const QRegularExpression server(
        QStringLiteral(R"(^\s*(postgres(ql)?://|[A-Za-z_]+\s*=))"));
    return server.match(ds).hasMatch();
}

Db::Db() = default;

Db::~Db()
{
    // Closing here releases the connection when the Db goes away, even if the caller never called
    // close().
    close();
}

// Always returns false, so callers can write "return fail(...)".
bool Db::fail(const QString &message, QString *error)
{
    m_lastError = message;
    if (error)
        *error = message;
    return false;
}

bool Db::done(bool ok, const QString &message, QString *error)
{
    if (ok)
        return true;
    return fail(message, error);
}

bool Db::openHandle(const QString &path, const QString &key, bool create, QString *error)
{
    // Closing first means a failed open leaves isOpen() false instead of keeping the previous
    // connection.
    close();
    QString problem;
    m_connection = DbEngines::isServerAddress(path)
                       ? DbEngines::openServer(path, create, &problem)
                       : DbEngines::openFile(path, key, create, &problem);
    if (!m_connection)
        return fail(problem, error);
    // Taken from the connection rather than the argument, so path() reports the location as the
    // engine resolved it.
    m_path = m_connection->location();
    m_key = key;
    m_lastError.clear();
    return true;
}

bool Db::open(const QString &path, const QString &key, QString *error)
{
    return openHandle(path, key, false, error);
}

bool Db::create(const QString &path, const QString &key, QString *error)
{
    return openHandle(path, key, true, error);
}

void Db::close()
{
    m_connection.reset();
}

bool Db::isServer() const
{
    // Any open connection that is not the SQLite file connection counts as a server.
    return m_connection && !dynamic_cast<SqliteConnection *>(m_connection.get());
}

sqlite3 *Db::handle() const
{
    const auto *file = dynamic_cast<SqliteConnection *>(m_connection.get());
    return file ? file->handle() : nullptr;
}

QString Db::dialect(const QString &sql) const
{
    return m_connection ? m_connection->dialect(sql) : sql;
}

Statement Db::prepare(const QString &sql, QString *error)
{
    if (!m_connection) {
        // Reports through lastError() and the out-parameter and returns an invalid Statement,
        // which callers detect with isValid().
        fail(QStringLiteral("database is not open"), error);
        return {};
    }
    QString problem;
    std::unique_ptr<PreparedStatement> statement = m_connection->prepare(sql, &problem);
    if (!statement) {
        fail(problem, error);
        return {};
    }
    return Statement(std::move(statement));
}

DbResult Db::exec(const QString &sql, const SqlParams &params)
{
    DbResult result;
    // A failed prepare writes its message straight into result.error, and result.ok stays false.
    Statement stmt = prepare(sql, &result.error);
    if (!stmt.isValid())
        return result;
    result = stmt.run(params);
    // Overwritten on every run, so lastError() reflects this statement's outcome, empty or not.
    m_lastError = result.error;
    return result;
}

QueryResult Db::query(const QString &sql, const SqlParams &params)
{
    QueryResult result;
    Statement stmt = prepare(sql, &result.error);
    if (!stmt.isValid())
        return result;
    result = stmt.fetch(params);
    m_lastError = result.error;
    return result;
}

bool Db::execScript(const QString &sql, QString *error)
{
    if (!m_connection)
        return fail(QStringLiteral("database is not open"), error);
    QString problem;
    return done(m_connection->execScript(sql, &problem), problem, error);
}

bool Db::begin()
{
    QString problem;
    return m_connection ? done(m_connection->begin(&problem), problem, nullptr)
                        : fail(QStringLiteral("database is not open"), nullptr);
}

bool Db::beginReading()
{
    QString problem;
    return m_connection ? done(m_connection->beginReading(&problem), problem, nullptr)
                        : fail(QStringLiteral("database is not open"), nullptr);
}

bool Db::commit()
{
    QString problem;
    return m_connection ? done(m_connection->commit(&problem), problem, nullptr)
                        : fail(QStringLiteral("database is not open"), nullptr);
}

bool Db::rollback()
{
    QString problem;
    // With no connection there is nothing to undo, so this reports success; that lets
    // Transaction's destructor run safely after a close.
    return !m_connection || done(m_connection->rollback(&problem), problem, nullptr);
}

bool Db::inTransaction() const
{
    return m_connection && m_connection->inTransaction();
}

bool Db::copyFileTo(const QString &target, QString *error)
{
    if (!m_connection)
        return fail(QStringLiteral("database is not open"), error);
    // Copying or restoring is refused inside a transaction, since those would act on a state that
    // is not yet committed.
    if (inTransaction())
        return fail(QStringLiteral("a transaction is open"), error);
    QString problem;
    return done(m_connection->copyTo(target, m_key, &problem), problem, error);
}

bool Db::restoreFrom(const QString &source, QString *error)
{
    if (!m_connection)
        return fail(QStringLiteral("database is not open"), error);
    if (inTransaction())
        return fail(QStringLiteral("a transaction is open"), error);
    QString problem;
    if (!m_connection->restoreFrom(source, m_key, &problem))
        return fail(problem, error);
    // Success clears lastError() here, unlike done(), which leaves an earlier message in place.
    m_lastError.clear();
    return true;
}

bool Db::compact(QString *error)
{
    if (!m_connection)
        return fail(QStringLiteral("database is not open"), error);
    QString problem;
    return done(m_connection->compact(&problem), problem, error);
}

QString Db::integrityCheck()
{
    // Returns text, not a bool: callers compare the result with "ok".
    return m_connection ? m_connection->integrityCheck() : QStringLiteral("database is not open");
}

bool Db::tableExists(const QString &table)
{
    return m_connection && m_connection->tableExists(table);
}

QStringList Db::tables()
{
    return m_connection ? m_connection->tables() : QStringList();
}

// ---- Statement ----

Statement::Statement() = default;
Statement::~Statement() = default;
Statement::Statement(Statement &&other) noexcept = default;
Statement &Statement::operator=(Statement &&other) noexcept = default;

Statement::Statement(std::unique_ptr<PreparedStatement> statement)
    : m_statement(std::move(statement))
{
}

sqlite3_stmt *Statement::handle() const
{
    // Null for server statements, whose class is not SqliteStatement.
    const auto *file = dynamic_cast<SqliteStatement *>(m_statement.get());
    return file ? file->handle() : nullptr;
}

bool Statement::bindValue(int index, const QVariant &value)
{
    auto *file = dynamic_cast<SqliteStatement *>(m_statement.get());
    // Positional binding works only on file statements; on a server this returns false without
    // binding.
    return file && file->bindValue(index, value);
}

bool Statement::bind(const SqlParams &params, QString *error)
{
    if (!m_statement) {
        if (error)
            *error = QStringLiteral("statement is not prepared");
        return false;
    }
    return m_statement->bind(params, error);
}

DbResult Statement::run(const SqlParams &params)
{
    // A default or failed Statement yields a failed result instead of dereferencing null.
    if (!m_statement)
        return {false, QStringLiteral("statement is not prepared")};
    return m_statement->run(params);
}

QueryResult Statement::fetch(const SqlParams &params)
{
    if (!m_statement)
        return {false, QStringLiteral("statement is not prepared")};
    return m_statement->fetch(params);
}
