/*
 * Builds the StatisticRow descriptions behind the statistics pages. summary gives the vehicle
 * summary, detail gives one row per detail member, and reminder gives one row per reminder tab.
 * Each fills in captions, columns, filters, a compute closure and, where needed, grid formats.
 * ofWindow collects the rows belonging to one window class, in order. gridColumns converts a row's
 * StatColumns into the data grid's columns and footers.
 */
#include "StatisticRow.h"

#include "app/DateRangeCaption.h"
#include "app/Globals.h"
#include "db/RecordKinds.h"
#include "grids/DataGrid.h"
#include "records/RecordGridColumns.h"
#include "stats/DetailQuery.h"
#include "stats/Reminders.h"
#include "stats/Summary.h"

namespace {

// Detail rows of this window class write their caption dates as yyyy-MM-dd.
const QString DetailWindow = QStringLiteral("TfrmCLinfoDetailTJ");

// The fuel list's amounts and quantities; the other lists show their figures as stored.
void fuelFormats(DataGrid *grid)
{
    // The names are lowercase because the predicates below receive each column name lowercased.
    const QStringList amounts{QStringLiteral("f_buyprice"), QStringLiteral("f_djprice"),
                              QStringLiteral("f_totalprice"), QStringLiteral("f_mglprice")};
    const QStringList quantities{QStringLiteral("f_beginlc"), QStringLiteral("f_endlc"),
                                 QStringLiteral("f_shijilc"), QStringLiteral("f_ylnum"),
                                 QStringLiteral("f_bglyouhao")};
    grid->setDisplayFormatWhere([&](const QString &lower) { return amounts.contains(lower); },
                                Globals::AmountFormat);
    grid->setDisplayFormatWhere([&](const QString &lower) { return quantities.contains(lower); },
                                Globals::QuantityFormat);
}

} // namespace

StatisticRow StatisticRow::summary()
{
    StatisticRow row;
    row.name = StatisticMembers::SummaryName;
    row.caption = QStringLiteral("车辆信息汇总统计");
    row.layoutKey = StatisticMembers::SummaryLayout;
    row.templateName = StatisticMembers::SummaryTemplate;
    row.sheetName = StatisticMembers::SummarySheet;
    row.columns = StatisticMembers::summaryColumns();
    row.filters = StatisticMembers::summaryFilters();
    row.listOnly = {QStringLiteral("type"), QStringLiteral("unit")};
    row.yearChoice = false;
    row.dateLabel = QStringLiteral("日    期：自");
    row.captionSubject = QStringLiteral("统计");
    row.captionFormat = DateRangeCaptionFormat;
    row.countLabel = QStringLiteral("车辆数/");
    row.compute = [](Db &db, const Period &period, const FilterValues &filters) {
        return Summary::compute(db, period, filters);
    };
    row.formats = [](DataGrid *grid) {
        // Any column whose lowercased name contains "price" gets the amount format, for example
        // f_buyprice.
        grid->setDisplayFormatWhere(
            [](const QString &lower) { return lower.contains(QLatin1String("price")); },
            Globals::AmountFormat);
    };
    return row;
}

StatisticRow StatisticRow::detail(const DetailMember &member)
{
    StatisticRow row;
    row.name = member.name;
    row.caption = member.caption;
    row.layoutKey = member.layoutKey;
    row.templateName = member.templateName;
    row.sheetName = member.sheetName;
    row.columns = member.columns;
    row.filters = member.filters;
    row.dateLabel = member.dateLabel;
    // Takes the text before the first "日期", for example "统计日期" gives "统计".
    row.captionSubject = member.captionHead.section(QStringLiteral("日期"), 0, 0);
    // The detail tabs write their report's dates as the statement does; the per-kind lists
    // as the other reports.
    row.captionFormat =
        member.windowClass == DetailWindow ? QStringLiteral("yyyy-MM-dd") : DateRangeCaptionFormat;
    row.countLabel = QStringLiteral("记录数/");
    // The closure keeps the member's address, so the member must outlive the row. The same holds
    // for the tab in reminder.
    const DetailMember *m = &member;
    row.compute = [m](Db &db, const Period &period, const FilterValues &filters) {
        return DetailQuery::compute(db, *m, period, filters);
    };
    // Only rows over T_YHrec get grid formats. Other detail rows get none.
    if (member.table == QLatin1String("T_YHrec"))
        row.formats = fuelFormats;
    return row;
}

StatisticRow StatisticRow::reminder(const ReminderTab &tab)
{
    StatisticRow row;
    row.name = tab.name;
    row.caption = tab.caption;
    row.layoutKey = tab.layoutKey;
    row.columns = tab.columns;
    row.yearChoice = false;
    row.ticks = false;
    // Reminder rows open on Reminders::defaultPeriod.
    row.opening = &Reminders::defaultPeriod;
    row.dateLabel = tab.periodLabel;
    row.countLabel = QStringLiteral("记录数：");
    const ReminderTab *t = &tab;
    // The filter values are ignored. Only the tab and the period reach the computation.
    row.compute = [t](Db &db, const Period &period, const FilterValues &) {
        return Reminders::compute(db, *t, period);
    };
    // The money of the tab's records as their own list shows it.
    for (const RecordKind &kind : RecordKinds::all()) {
        if (kind.table.compare(tab.table, Qt::CaseInsensitive) == 0) {
            const RecordKind *k = &kind;
            row.formats = [k](DataGrid *grid) { RecordGridColumns::applyFormats(grid, *k); };
        }
    }
    return row;
}

QList<StatisticRow> StatisticRows::ofWindow(const QString &windowClass)
{
    QList<StatisticRow> rows;
    // Only TfrmCLinfoTotalTJ gets the summary, placed first. The detail tabs follow, then the
    // per-kind lists, each in its list's order.
    if (windowClass == QLatin1String("TfrmCLinfoTotalTJ"))
        rows << StatisticRow::summary();
    for (const QList<DetailMember> *list :
         {&StatisticMembers::detailTabs(), &StatisticMembers::perKind()})
        for (const DetailMember &member : *list)
            if (member.windowClass == windowClass)
                rows << StatisticRow::detail(member);
    return rows;
}

std::vector<GridColumn> StatisticRows::gridColumns(const QList<StatColumn> &columns)
{
    std::vector<GridColumn> grid;
    for (const StatColumn &c : columns) {
        GridColumn column;
        column.fieldName = c.field;
        column.title = c.title;
        column.width = c.width;
        // A footer text takes precedence over a sum. A column with neither keeps the column's
        // default footer.
        if (!c.footerText.isEmpty()) {
            column.footerType = GridColumn::Footer::Text;
            column.footerValue = c.footerText;
        } else if (c.summed) {
            column.footerType = GridColumn::Footer::Sum;
        }
        grid.push_back(column);
    }
    return grid;
}
