/*
 * Writes one cfg_grid row for each column of every statistics layout, in this order: the reminder
 * tabs, the summary, the detail tabs and per-kind lists, then the chart list. A single prepared
 * insert is reused for every row. The first failure stops everything and returns false; rows
 * already inserted are left in place.
 */
#include "StatisticLayouts.h"

#include "StatisticMembers.h"

namespace {

// cfg_grid's footer types: none, a fixed text, the column's sum.
int footerType(const StatColumn &column)
{
    // A fixed text wins over a sum, so a column with both set gets type 1.
    if (!column.footerText.isEmpty())
        return 1;
    return column.summed ? 2 : 0;
}

} // namespace

bool stageStatisticLayouts(Db &db, QString *error)
{
    // Read-only, visible, alignment 0 and an empty display format are the same for every column,
    // so they are literals rather than bound values.
    Statement insert = db.prepare(
        QStringLiteral("INSERT INTO cfg_grid (F_name, F_fieldname, F_caption, F_width, "
                       "F_readonly, F_visible, F_order, F_alignMent, F_displayFormat, "
                       "F_footerValue, F_footerType) VALUES (:name, :field, :caption, :width, 1, "
                       "1, :order, 0, '', :footerValue, :footerType)"),
        error);
    // When the insert cannot be prepared, nothing is staged.
    if (!insert.isValid())
        return false;
    const auto stage = [&](const QString &key, const QList<StatColumn> &columns) {
        for (int i = 0; i < columns.size(); ++i) {
            const StatColumn &c = columns.at(i);
            // F_order is the column's position in its list; for example, the third column gets
            // F_order 2.
            const DbResult done = insert.run({{QStringLiteral("name"), key},
                                              {QStringLiteral("field"), c.field},
                                              {QStringLiteral("caption"), c.title},
                                              {QStringLiteral("width"), c.width},
                                              {QStringLiteral("order"), i},
                                              {QStringLiteral("footerValue"), c.footerText},
                                              {QStringLiteral("footerType"), footerType(c)}});
            if (!done) {
                if (error)
                    *error = done.error;
                return false;
            }
        }
        return true;
    };
    for (const ReminderTab &tab : StatisticMembers::reminderTabs())
        if (!stage(tab.layoutKey, tab.columns))
            return false;
    if (!stage(StatisticMembers::SummaryLayout, StatisticMembers::summaryColumns()))
        return false;
    for (const QList<DetailMember> *list :
         {&StatisticMembers::detailTabs(), &StatisticMembers::perKind()})
        for (const DetailMember &member : *list)
            if (!stage(member.layoutKey, member.columns))
                return false;
    // The chart list is staged last, and its result becomes the function's result.
    return stage(StatisticMembers::ChartLayout, StatisticMembers::chartColumns());
}
