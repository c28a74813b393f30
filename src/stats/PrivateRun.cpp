/*
 * Runs a statistic inside one reading transaction: the work tables are made private and emptied,
 * the fill statements run in order, an optional read query collects the rows, and the transaction
 * is committed. Any failure rolls back and returns the engine's text.
 */
#include "PrivateRun.h"

#include "db/SqlDialect.h"

namespace {

StatResult rollBack(Db &db, const QString &engineText)
{
    db.rollback();
    return StatResult::failed(engineText);
}

} // namespace

StatResult runPrivately(Db &db, const QStringList &workTables, const QList<SqlStatement> &fill,
                        const SqlStatement &read)
{
    if (!db.beginReading())
        return StatResult::failed(db.lastError());
    QString error;
    for (const QString &table : workTables) {
        if (!SqlDialect::makePrivateTable(db, table, &error))
            return rollBack(db, error);
        // Emptied so the fill statements always start from no rows.
        const DbResult emptied = db.exec(QStringLiteral("delete from ") + table);
        if (!emptied)
            return rollBack(db, emptied.error);
    }
    for (const SqlStatement &statement : fill) {
        const DbResult done = db.exec(statement.sql, statement.params);
        if (!done)
            return rollBack(db, done.error);
    }
    ResultSet rows;
    // An empty read statement skips the query and gives an empty result, for runs that only fill.
    if (!read.sql.isEmpty()) {
        QueryResult result = db.query(read.sql, read.params);
        if (!result)
            return rollBack(db, result.error);
        rows = std::move(result.rows);
    }
    // A failed commit also rolls back, reporting the engine's text.
    if (!db.commit())
        return rollBack(db, db.lastError());
    return StatResult::of(std::move(rows));
}
