#pragma once
#include "ResultSet.h"
#include "SqlParams.h"

#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class Connection;
class PreparedStatement;

// Outcome of a statement that returns no rows. Errors carry the engine's message.
struct DbResult {
    bool ok = false;
    QString error;
    qint64 changes = 0;
    qint64 lastInsertId = 0;
    explicit operator bool() const { return ok; }
};

// Outcome of a query: the materialized rows, or the engine's message.
struct QueryResult {
    bool ok = false;
    QString error;
    ResultSet rows;
    qint64 changes = 0; // rows a statement without result columns changed
    explicit operator bool() const { return ok; }
};

class Statement;

// The one connection to the database, for use by one thread at a time: the encrypted file, or a
// database server when the location is a server address (DbEngines::isServerAddress). Every
// statement text passes the engine's dialect; values are bound by name. Nothing here throws:
// failures come back as results and as lastError().
class Db {
public:
    static constexpr const char *DefaultKey = "qordelvapt";
    static constexpr int BusyTimeoutMs = 8000;

    Db();
    ~Db();
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    // Opens an existing file. Fails (and stays closed) when the file is missing, empty, damaged,
    // plain SQLite or keyed with another password, or when the server cannot be reached, refuses
    // the login or has no such database.
    bool open(const QString &path, const QString &key = QString::fromLatin1(DefaultKey),
              QString *error = nullptr);
    // Makes a new, empty encrypted file; refuses to touch an existing one. On a server, the
    // database must exist and hold no tables yet.
    bool create(const QString &path, const QString &key = QString::fromLatin1(DefaultKey),
                QString *error = nullptr);
    void close();
    bool isOpen() const { return m_connection != nullptr; }
    // True while connected to a database server rather than a file.
    bool isServer() const;
    QString path() const { return m_path; }
    QString key() const { return m_key; }

    DbResult exec(const QString &sql, const SqlParams &params = {});
    QueryResult query(const QString &sql, const SqlParams &params = {});
    // Runs several statements, not normalized (schema and seed scripts).
    bool execScript(const QString &sql, QString *error = nullptr);
    Statement prepare(const QString &sql, QString *error = nullptr);

    bool begin();
    // A transaction that locks nothing until it reads and, while it writes only the connection's
    // temporary tables, never the file: one consistent reading without holding up other copies'
    // saves longer than the reading itself.
    bool beginReading();
    bool commit();
    bool rollback();
    bool inTransaction() const;

    // A copy of the database taken through the engine's online backup (one consistent state,
    // whatever other copies of the program write meanwhile) into a new file keyed the same. The
    // copy is written under a temporary name beside the target, opened with the key and checked
    // for integrity, and only then renamed into place, so the target is either the old file or
    // a whole, checked copy.
    bool copyFileTo(const QString &target, QString *error = nullptr);
    // Replaces the contents of this database with those of `source` (a database keyed with this
    // connection's key) through the online backup, in one write transaction: other connections
    // see an ordinary change, and an interrupted restore leaves the old contents. The caller
    // checks the file first. Fails while another connection holds a lock past the busy timeout.
    bool restoreFrom(const QString &source, QString *error = nullptr);
    // VACUUM in place (the key is kept). Fails while another connection holds a lock.
    bool compact(QString *error = nullptr);
    // "ok" or the engine's findings.
    QString integrityCheck();
    bool tableExists(const QString &table);
    // The database's own tables, in the order they were made.
    QStringList tables();
    // The statement text as the engine runs it.
    QString dialect(const QString &sql) const;

    QString lastError() const { return m_lastError; }
    // The file's engine handle; null on a server.
    sqlite3 *handle() const;
    Connection *connection() const { return m_connection.get(); }

private:
    bool openHandle(const QString &path, const QString &key, bool create, QString *error);
    bool fail(const QString &message, QString *error);
    bool done(bool ok, const QString &message, QString *error);

    std::unique_ptr<Connection> m_connection;
    QString m_path;
    QString m_key;
    QString m_lastError;
};

// A prepared statement for repeated use (bulk inserts). Bind by name, step, reset.
class Statement {
public:
    Statement();
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isValid() const { return m_statement != nullptr; }
    // The file's engine handle; null on a server.
    sqlite3_stmt *handle() const;
    // Binds every parameter of the statement from params; a parameter without a value is an error.
    bool bind(const SqlParams &params, QString *error = nullptr);
    bool bindValue(int index, const QVariant &value);
    // Runs to completion; rows, if any, are discarded.
    DbResult run(const SqlParams &params);
    // Runs and collects every row.
    QueryResult fetch(const SqlParams &params);

private:
    friend class Db;
    explicit Statement(std::unique_ptr<PreparedStatement> statement);
    std::unique_ptr<PreparedStatement> m_statement;
};

// Begins on construction and rolls back on destruction unless committed, so every early return
// and error path undoes the work.
class Transaction {
public:
    explicit Transaction(Db &db) : m_db(db), m_active(db.begin()) {}
    ~Transaction()
    {
        if (m_active)
            m_db.rollback();
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit()
    {
        if (!m_active)
            return false;
        m_active = false;
        if (m_db.commit())
            return true;
        m_db.rollback();
        return false;
    }

private:
    Db &m_db;
    bool m_active;
};
