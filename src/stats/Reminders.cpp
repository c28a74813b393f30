/*
 * Builds the reminder query from a tab's columns, table and due field, narrows it by the period
 * and the operator's units, and runs it as one statement.
 */
#include "Reminders.h"

#include "app/UnitFilter.h"

Period Reminders::defaultPeriod(const QDate &today)
{
    return Period::monthAhead(today);
}

SqlStatement Reminders::statement(const ReminderTab &tab, const Period &period)
{
    QStringList fields;
    for (const StatColumn &column : tab.columns)
        fields << column.field;
    // These two come after all of the tab's columns, so readers find them at the last two indexes
    // of each row.
    fields << QStringLiteral("F_ID") << QStringLiteral("F_mainID");
    SqlStatement s(QStringLiteral("select ") + fields.join(u',') + QStringLiteral(" from ") +
                   tab.table + QStringLiteral(" where (1=1) "));
    period.appendTo(s, tab.dueField);
    s.append(unitFilter(UnitFilter::Plate));
    s.append(QStringLiteral(" order by ") + tab.dueField + QStringLiteral(",F_CPcode"));
    return s;
}

StatResult Reminders::compute(Db &db, const ReminderTab &tab, const Period &period)
{
    return StatResult::query(db, statement(tab, period));
}
