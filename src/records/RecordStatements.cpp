/*
 * Builds the SQL for record lists: the records query and the distinct-value query behind each
 * group type. Both are limited by vehicleInService to vehicles whose F_useFlag is false and that
 * fall inside the operator's units. Statements grow by appending fragments; the date bounds are
 * bound parameters written as yyyy-MM-dd text.
 */
#include "RecordStatements.h"

#include "app/UnitFilter.h"

namespace {

const QString PlateField = QStringLiteral("F_CPcode");
const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// "F_CPcode in (select F_code from T_cars where F_useFlag = false <units>)": the record's
// vehicle is in service and belongs to one of the operator's units.
SqlStatement vehicleInService()
{
    // The trailing space separates F_useFlag = false from the unit filter. The closing parenthesis
    // is appended afterwards, so the unit filter stays inside the subquery.
    SqlStatement s(QStringLiteral("F_CPcode in (select F_code from T_cars where "
                                  "F_useFlag = false "));
    s.append(unitFilter(UnitFilter::Car));
    s.append(QStringLiteral(")"));
    return s;
}

SqlStatement groupQuery(const RecordKind &kind, const QString &field)
{
    SqlStatement s(QStringLiteral("select distinct ") + field + QStringLiteral(" as F_name from ") +
                   kind.table + QStringLiteral(" where "));
    s.append(vehicleInService());
    // Empty values are left out, so no blank entry appears among the group values.
    s.append(QStringLiteral("and(") + field + QStringLiteral(" <> '') group by ") + field);
    return s;
}

} // namespace

SqlStatement RecordStatements::records(const RecordKind &kind, const Filter &filter,
                                       const SqlStatement &group)
{
    // This parenthesis is closed right after the in-service condition, so the later "and" terms
    // apply to the whole record.
    SqlStatement s(QStringLiteral("select * from ") + kind.table + QStringLiteral(" where ("));
    s.append(vehicleInService());
    s.append(QStringLiteral(") "));
    // Each bound is added only when set; an unset Filter date leaves that side open.
    if (filter.from)
        s.append(QStringLiteral("and ") + kind.dateField + QStringLiteral(" >= :fromDate "),
                 {{QStringLiteral("fromDate"), filter.from->toString(DateFormat)}});
    if (filter.to)
        s.append(QStringLiteral("and ") + kind.dateField + QStringLiteral(" <= :toDate "),
                 {{QStringLiteral("toDate"), filter.to->toString(DateFormat)}});
    // The search condition, then the group filter, are appended as given. With no search text,
    // searchCondition adds no condition.
    s.append(searchCondition(kind.searches, filter.searchType, filter.searchText));
    s.append(group);
    // Rows are ordered by the kind's date field, then by plate.
    s.append(QStringLiteral("order by ") + kind.dateField + QStringLiteral(",f_CPcode"));
    return s;
}

QList<GroupType> RecordStatements::groupTypes(const RecordKind &kind)
{
    // The kind stays in its table of kinds for the program's life.
    const RecordKind *k = &kind;
    QList<GroupType> types{{QStringLiteral("车    牌"), QStringLiteral("车    牌"),
                            [k] { return groupQuery(*k, PlateField); }, PlateField}};
    for (const RecordGroup &g : kind.groups)
        types.append({g.item, g.caption, [k, f = g.field] { return groupQuery(*k, f); }, g.field});
    return types;
}
