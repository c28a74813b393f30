/*
 * Forwards makePrivateTable to the Db's connection, and fails with a message when none is open.
 */
#include "Connection.h"
#include "SqlDialect.h"

bool SqlDialect::makePrivateTable(Db &db, const QString &table, QString *error)
{
    if (!db.connection()) {
        if (error)
            *error = QStringLiteral("database is not open");
        return false;
    }
    return db.connection()->makePrivateTable(table, error);
}
