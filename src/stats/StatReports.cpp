/*
 * Maps a report name to a reminder tab, a detail member, the summary or the chart, looked up in
 * that order. names() lists them in the same order, and columns(), sheetName(), options() and
 * run() each act on the first kind that matches.
 */
#include "StatReports.h"

#include "Charts.h"
#include "DetailQuery.h"
#include "Reminders.h"
#include "Summary.h"

namespace {

const ReminderTab *reminderTab(const QString &name)
{
    for (const ReminderTab &tab : StatisticMembers::reminderTabs())
        if (tab.name == name)
            return &tab;
    return nullptr;
}

QStringList optionsOf(const QList<StatFilter> &filters)
{
    QStringList options;
    for (const StatFilter &filter : filters)
        options << filter.option;
    return options;
}

} // namespace

QStringList StatReports::names()
{
    QStringList all;
    for (const ReminderTab &tab : StatisticMembers::reminderTabs())
        all << tab.name;
    all << StatisticMembers::SummaryName;
    // The detail tabs and the per-kind details come between the summary name and the chart name.
    for (const QList<DetailMember> *list :
         {&StatisticMembers::detailTabs(), &StatisticMembers::perKind()})
        for (const DetailMember &member : *list)
            all << member.name;
    all << StatisticMembers::ChartName;
    return all;
}

bool StatReports::exists(const QString &name)
{
    // The whole name list is rebuilt on every call.
    return names().contains(name);
}

QList<StatColumn> StatReports::columns(const QString &name)
{
    if (const ReminderTab *tab = reminderTab(name))
        return tab->columns;
    if (const DetailMember *member = StatisticMembers::detail(name))
        return member->columns;
    if (name == StatisticMembers::SummaryName)
        return StatisticMembers::summaryColumns();
    if (name == StatisticMembers::ChartName)
        return StatisticMembers::chartColumns();
    return {};
}

QString StatReports::sheetName(const QString &name)
{
    if (const ReminderTab *tab = reminderTab(name))
        return tab->caption.trimmed();
    if (const DetailMember *member = StatisticMembers::detail(name))
        return member->sheetName;
    if (name == StatisticMembers::SummaryName)
        return StatisticMembers::SummarySheet;
    // Any other name, whether the chart or an unknown one, gets the chart's sheet name.
    return QStringLiteral("车辆信息分析图表");
}

QStringList StatReports::options(const QString &name)
{
    if (const DetailMember *member = StatisticMembers::detail(name))
        return optionsOf(member->filters);
    if (name == StatisticMembers::SummaryName)
        return optionsOf(StatisticMembers::summaryFilters());
    // Reminders and the chart take no filter options.
    return {};
}

StatResult StatReports::run(Db &db, const Request &request, const QDate &today)
{
    Period period{request.from, request.to};
    if (const ReminderTab *tab = reminderTab(request.name)) {
        const Period preset = Reminders::defaultPeriod(today);
        // Each unset end takes the default period's end on its own. A given from with no to runs
        // from that date to one month after today.
        period = {request.from ? request.from : preset.from, request.to ? request.to : preset.to};
        return Reminders::compute(db, *tab, period);
    }
    if (const DetailMember *member = StatisticMembers::detail(request.name))
        return DetailQuery::compute(db, *member, period, request.filters);
    if (request.name == StatisticMembers::SummaryName)
        return Summary::compute(db, period, request.filters);
    if (request.name == StatisticMembers::ChartName)
        return Charts::compute(db, period, request.grouping);
    // An unknown name fails like a database error, so its message carries the same prefix.
    return StatResult::failed(QStringLiteral("unknown report ") + request.name);
}
