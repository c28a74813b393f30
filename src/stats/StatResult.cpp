/*
 * Builds StatResult values. A failure holds DataModule's open-failure prefix followed by the
 * engine's text, and a success holds the rows. query() runs one statement and returns one or the
 * other.
 */
#include "StatResult.h"

#include "app/DataModule.h"

StatResult StatResult::failed(const QString &engineText)
{
    StatResult result;
    result.message = DataModule::OpenFailed + engineText;
    return result;
}

StatResult StatResult::of(ResultSet rows)
{
    StatResult result;
    result.ok = true;
    result.rows = std::move(rows);
    return result;
}

StatResult StatResult::query(Db &db, const SqlStatement &statement)
{
    QueryResult result = db.query(statement.sql, statement.params);
    if (!result)
        return failed(result.error);
    return of(std::move(result.rows));
}
