/*
 * Keeps each record's F_mainID in step with the vehicle whose plate it carries, across the tables
 * of all record kinds. vehicleOf builds a SQL expression for the vehicle a row should point at,
 * and disagrees builds the condition that picks the rows whose F_mainID fails the plate rule.
 * mismatches selects with that condition and repair updates with it, so a repair changes exactly
 * the rows a check lists. idForPlate applies the same rule to a single record.
 */
#include "RecordVehicle.h"

#include "RecordKinds.h"

namespace RecordVehicle {
namespace {

// The vehicle a record of `table` should have, as an expression over its row.
QString vehicleOf(const QString &table)
{
    // min picks the lowest F_ID when several vehicles share the plate, and coalesce turns "no such
    // vehicle" into 0.
    return QStringLiteral("coalesce((select min(c.F_ID) from T_cars c where c.F_code = ") + table +
           QStringLiteral(".F_CPcode), 0)");
}

QString disagrees(const QString &table)
{
    // A null F_mainID is read as -1 so the comparison is never null. The not-exists part spares a
    // row that already points at another vehicle with its plate: with vehicles 4 and 9 both on a
    // plate, F_mainID 9 is kept though vehicleOf gives 4. A row with F_mainID 0 and an unknown
    // plate gives 0 <> 0 and is not picked.
    return QStringLiteral("coalesce(") + table + QStringLiteral(".F_mainID, -1) <> ") +
           vehicleOf(table) +
           QStringLiteral(" and not exists (select 1 from T_cars c where c.F_ID = ") + table +
           QStringLiteral(".F_mainID and c.F_code = ") + table + QStringLiteral(".F_CPcode)");
}

bool failed(const QString &message, QString *error)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

// Keeps `current` when that vehicle still has the plate; otherwise returns the lowest matching id,
// or 0. A failed query or a reply that is not one row gives nullopt.
std::optional<qint64> idForPlate(Db &db, const QString &plate, qint64 current)
{
    const SqlParams params{{QStringLiteral("plate"), plate}, {QStringLiteral("id"), current}};
    const QueryResult kept = db.query(
        QStringLiteral("select count(*) from T_cars where F_ID = :id and F_code = :plate"), params);
    if (!kept.ok || kept.rows.rowCount() != 1)
        return std::nullopt;
    if (kept.rows.integer(0, 0) > 0)
        return current;
    const QueryResult first = db.query(
        QStringLiteral("select coalesce(min(F_ID), 0) from T_cars where F_code = :plate"), params);
    if (!first.ok || first.rows.rowCount() != 1)
        return std::nullopt;
    return first.rows.integer(0, 0);
}

// `found` is dereferenced and appended to, never cleared. The first failing table stops the loop,
// leaving the rows of earlier tables in `found`. The selected columns fill the id, plate, mainId
// and vehicleId fields in that order.
bool mismatches(Db &db, QList<Mismatch> *found, QString *error)
{
    for (const RecordKind &kind : RecordKinds::all()) {
        const QString &t = kind.table;
        const QueryResult r =
            db.query(QStringLiteral("select F_ID, F_CPcode, F_mainID, ") + vehicleOf(t) +
                     QStringLiteral(" from ") + t + QStringLiteral(" where ") + disagrees(t) +
                     QStringLiteral(" order by F_ID"));
        if (!r.ok)
            return failed(r.error, error);
        for (int row = 0; row < r.rows.rowCount(); ++row)
            found->append({t, r.rows.integer(row, 0), r.rows.text(row, 1), r.rows.integer(row, 2),
                           r.rows.integer(row, 3)});
    }
    return true;
}

// Each table's update is run on its own, so a failure on a later table returns false after earlier
// tables have already been changed. Tables with no changed rows add no note.
bool repair(Db &db, QStringList *notes, QString *error)
{
    for (const RecordKind &kind : RecordKinds::all()) {
        const QString &t = kind.table;
        const DbResult done =
            db.exec(QStringLiteral("update ") + t + QStringLiteral(" set F_mainID = ") +
                    vehicleOf(t) + QStringLiteral(" where ") + disagrees(t));
        if (!done.ok)
            return failed(done.error, error);
        if (done.changes > 0)
            notes->append(QStringLiteral("%1: %2 records given the vehicle of their plate")
                              .arg(t)
                              .arg(done.changes));
    }
    return true;
}

} // namespace RecordVehicle
