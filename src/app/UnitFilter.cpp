/*
 * Picks the session's owning-unit filter text for the requested statement shape and binds it with
 * the session's unit parameters; unitsHoldPlate counts the operator's vehicles with a plate under
 * that filter.
 */
#include "UnitFilter.h"

#include "Globals.h"

#include "db/Database.h"

SqlStatement unitFilter(UnitFilter which)
{
    const QString *text = &Globals::CarOfficeFilter;
    if (which == UnitFilter::JoinedCar)
        text = &Globals::JoinedCarOfficeFilter;
    else if (which == UnitFilter::Plate)
        text = &Globals::PlateOfficeFilter;
    // No filter text means no restriction: an empty statement.
    if (text->isEmpty())
        return {};
    return SqlStatement(*text, Globals::OfficeParams);
}

std::optional<bool> unitsHoldPlate(Db &db, const QString &plate)
{
    const SqlStatement units = unitFilter(UnitFilter::Car);
    // Without units every plate passes and no query is run.
    if (units.sql.isEmpty())
        return true;
    SqlStatement s(QStringLiteral("select count(*) from T_cars where F_code = :plate "),
                   {{QStringLiteral("plate"), plate}});
    s.append(units);
    const QueryResult found = db.query(s.sql, s.params);
    // A failed query, or one not giving exactly one row, is reported as nullopt rather than false.
    if (!found.ok || found.rows.rowCount() != 1)
        return std::nullopt;
    return found.rows.integer(0, 0) > 0;
}
