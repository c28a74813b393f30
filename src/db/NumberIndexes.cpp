/*
 * Adds partial unique indexes on F_code to the employee table and to each partner kind's table, as
 * an upgrade step. For each table, add first lists the codes held by more than one row. Each such
 * code becomes a note, and that table is left without an index while the rest still get theirs. A
 * database error stops the whole run and puts its message in error.
 */
#include "NumberIndexes.h"

#include "EmployeeTable.h"
#include "PartnerKinds.h"

namespace NumberIndexes {

QStringList tables()
{
    QStringList all{EmployeeTable::Table};
    for (const PartnerKind &kind : PartnerKinds::all())
        all << kind.table;
    return all;
}

QString indexName(const QString &table)
{
    return QStringLiteral("ux_") + table + QStringLiteral("_F_code");
}

bool duplicates(Db &db, const QString &table, QList<Duplicate> *found, QString *error)
{
    // Empty codes are left out, matching the index's WHERE clause, so rows without a number never
    // count as duplicates.
    const QueryResult r = db.query(QStringLiteral("select F_code, count(*) from ") + table +
                                   QStringLiteral(" where F_code <> '' group by F_code "
                                                  "having count(*) > 1 order by F_code"));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    for (int row = 0; row < r.rows.rowCount(); ++row)
        found->append({table, r.rows.text(row, 0), r.rows.integer(row, 1)});
    return true;
}

bool add(Db &db, QStringList *notes, QString *error)
{
    for (const QString &table : tables()) {
        QList<Duplicate> found;
        if (!duplicates(db, table, &found, error))
            return false;
        for (const Duplicate &d : std::as_const(found))
            notes->append(QStringLiteral("%1: number \"%2\" is held by %3 rows; renumber them, "
                                         "then upgrade again for the unique index")
                              .arg(d.table, d.code)
                              .arg(d.rows));
        if (!found.isEmpty())
            continue;
        // IF NOT EXISTS makes a second upgrade run harmless for tables that already have their
        // index.
        const DbResult made = db.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ") +
                                      indexName(table) + QStringLiteral(" ON ") + table +
                                      QStringLiteral(" (F_code) WHERE F_code <> ''"));
        if (!made.ok) {
            if (error)
                *error = made.error;
            return false;
        }
    }
    return true;
}

} // namespace NumberIndexes
