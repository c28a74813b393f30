/*
 * Builds and runs one detail list: the member's own fields from its table plus vehicle fields from
 * T_cars joined on F_mainID, limited to the period on the member's date field, the operator's
 * units and the member's filters, and ordered by plate.
 */
#include "DetailQuery.h"

#include "app/UnitFilter.h"

SqlStatement DetailQuery::statement(const DetailMember &member, const Period &period,
                                    const FilterValues &filters)
{
    QStringList fields;
    for (int i = 0; i < member.columns.size(); ++i) {
        // Columns 1 through VehicleColumns come from the car alias c, and column 0 and those after
        // come from the member's alias. With VehicleColumns 3, for example, columns 1–3 are read
        // from c. Each field is aliased to its bare name, so rows are keyed by field.
        const bool vehicle = i >= 1 && i <= DetailMember::VehicleColumns;
        fields << QStringLiteral("%1.%2 as %2")
                      .arg(vehicle ? QStringLiteral("c") : member.alias,
                           member.columns.at(i).field);
    }
    const QString alias = member.alias;
    SqlStatement s(QStringLiteral("select ") + fields.join(u',') + QStringLiteral(" from ") +
                   member.table + QStringLiteral(" as ") + alias +
                   QStringLiteral(" left join T_cars as c on ") + alias +
                   QStringLiteral(".F_mainID = c.F_ID where (c.F_useFlag = false) "));
    period.appendTo(s, alias + u'.' + member.dateField);
    s.append(unitFilter(UnitFilter::JoinedCar));
    appendFilters(s, member.filters, filters);
    s.append(QStringLiteral("order by ") + alias + QStringLiteral(".F_CPcode"));
    return s;
}

StatResult DetailQuery::compute(Db &db, const DetailMember &member, const Period &period,
                                const FilterValues &filters)
{
    return StatResult::query(db, statement(member, period, filters));
}
