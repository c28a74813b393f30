#pragma once
#include "Database.h"

#include <QStringList>
#include <memory>

// The engine side of a statement prepared by Db::prepare: binds by name and runs. Each engine
// implements it; nothing outside src/db sees which one.
class PreparedStatement {
public:
    virtual ~PreparedStatement() = default;
    // Binds every parameter from params; a parameter without a value is an error.
    virtual bool bind(const SqlParams &params, QString *error) = 0;
    virtual DbResult run(const SqlParams &params) = 0;
    virtual QueryResult fetch(const SqlParams &params) = 0;
};

// One open connection to a database, the file or the server. Db holds one and passes every
// call through, after the engine's dialect has rewritten the statement text.
class Connection {
public:
    virtual ~Connection() = default;

    // The file's absolute path or the server's connection string.
    virtual QString location() const = 0;
    // The statement text in the engine's own SQL.
    virtual QString dialect(const QString &sql) const = 0;
    // One statement of the program's, passed through dialect().
    virtual std::unique_ptr<PreparedStatement> prepare(const QString &sql, QString *error) = 0;
    // Several statements, written for the file (schema and seed scripts).
    virtual bool execScript(const QString &sql, QString *error) = 0;

    // A writing transaction: copies of the program write one after another.
    virtual bool begin(QString *error) = 0;
    // One consistent reading that holds up nobody else's saves.
    virtual bool beginReading(QString *error) = 0;
    virtual bool commit(QString *error) = 0;
    virtual bool rollback(QString *error) = 0;
    virtual bool inTransaction() const = 0;

    virtual bool copyTo(const QString &target, const QString &key, QString *error) = 0;
    virtual bool restoreFrom(const QString &source, const QString &key, QString *error) = 0;
    virtual bool compact(QString *error) = 0;
    virtual QString integrityCheck() = 0;
    virtual bool tableExists(const QString &table) = 0;
    // The names of the database's own tables, in the order they were made.
    virtual QStringList tables() = 0;
    // A table of the connection's own with the shared table's name and columns (work tables).
    virtual bool makePrivateTable(const QString &table, QString *error) = 0;
    // After rows were copied in with their own numbers (F_ID): new rows are numbered past them.
    virtual bool renumberAfterCopy(const QString &table, QString *error) = 0;
    // The engine's plan for a statement, one line per step.
    virtual QStringList plan(const QString &sql, const SqlParams &params, QString *error) = 0;
};

namespace DbEngines {
// True when `ds` names a database server (a postgresql:// address or a key=value connection
// string) rather than a file.
bool isServerAddress(const QString &ds);
std::unique_ptr<Connection> openFile(const QString &path, const QString &key, bool create,
                                     QString *error);
std::unique_ptr<Connection> openServer(const QString &address, bool create, QString *error);
} // namespace DbEngines
