/*
 * Declares the SQLite-backed implementations of the PreparedStatement and Connection interfaces.
 * Both hold raw sqlite3 and sqlite3_stmt pointers, and their copy operations are deleted so that
 * one object holds each handle. A connection is obtained only through the static open(), which
 * takes the file path, a key and a create flag. Statements keep the connection's handle next to
 * their own.
 */
#pragma once
#include "Connection.h"

#include <QElapsedTimer>

// Forward declarations let this header name the SQLite handle types without including the SQLite
// header.
struct sqlite3;
struct sqlite3_stmt;

// The encrypted database file.
class SqliteStatement final : public PreparedStatement {
public:
    SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt) : m_db(db), m_stmt(stmt) {}
    ~SqliteStatement() override;
    // Copying is deleted so two statement objects never share one sqlite3_stmt pointer.
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool bind(const SqlParams &params, QString *error) override;
    DbResult run(const SqlParams &params) override;
    QueryResult fetch(const SqlParams &params) override;

    bool bindValue(int index, const QVariant &value);
    sqlite3_stmt *handle() const { return m_stmt; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
};

class SqliteConnection final : public Connection {
public:
    // The constructor is private, so this factory is the only way to make a connection; the key
    // and the create flag travel with the path.
    static std::unique_ptr<SqliteConnection> open(const QString &path, const QString &key,
                                                  bool create, QString *error);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    QString location() const override { return m_path; }
    QString dialect(const QString &sql) const override;
    std::unique_ptr<PreparedStatement> prepare(const QString &sql, QString *error) override;
    bool execScript(const QString &sql, QString *error) override;
    bool begin(QString *error) override;
    bool beginReading(QString *error) override;
    bool commit(QString *error) override;
    bool rollback(QString *error) override;
    bool inTransaction() const override;
    bool copyTo(const QString &target, const QString &key, QString *error) override;
    bool restoreFrom(const QString &source, const QString &key, QString *error) override;
    bool compact(QString *error) override;
    QString integrityCheck() override;
    bool tableExists(const QString &table) override;
    QStringList tables() override;
    bool makePrivateTable(const QString &table, QString *error) override;
    // Accepts any table and reports success without doing any work.
    bool renumberAfterCopy(const QString &, QString *) override { return true; }
    QStringList plan(const QString &sql, const SqlParams &params, QString *error) override;

    sqlite3 *handle() const { return m_db; }

private:
    explicit SqliteConnection(sqlite3 *db, const QString &path);
    bool run(const char *sql, QString *error);
    QueryResult query(const QString &sql, const SqlParams &params = {});

    sqlite3 *m_db;
    QString m_path;
    QElapsedTimer m_busySince; // since the current wait for a lock began
};
