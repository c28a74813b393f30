#pragma once
#include "db/Database.h"
#include "db/StatisticMembers.h"
#include "grids/GridColumn.h"
#include "stats/FilterValues.h"
#include "stats/Period.h"
#include "stats/StatResult.h"

#include <functional>
#include <vector>

class DataGrid;

// What one statistics page is: the summary, a detail tab or a per-kind list, each a row read from
// the members' table (db/StatisticMembers.h) with the computation it calls. One page and one
// window serve every row.
struct StatisticRow {
    QString name;    // the report's name: "summary", "detail-tb", "wx"
    QString caption; // the tab's caption or the window's
    QString layoutKey;
    QString templateName;
    QString sheetName;
    QList<StatColumn> columns;
    QList<StatFilter> filters;
    QStringList listOnly;   // options whose box offers only its list
    bool yearChoice = true; // 本年 / 历史 in front of the dates
    bool ticks = true;      // tick boxes on the dates
    // The dates shown at opening.
    Period (*opening)(const QDate &today) = &Period::monthTo;
    QString dateLabel;      // "维修日期：自"
    QString captionSubject; // the report caption's head before "日期：自 "
    QString captionFormat;  // how the report caption writes its dates
    QString countLabel;     // "记录数/"
    std::function<StatResult(Db &db, const Period &period, const FilterValues &filters)> compute;
    // The display formats of the session, applied after the layout (the money columns).
    std::function<void(DataGrid *grid)> formats;

    static StatisticRow summary();
    static StatisticRow detail(const DetailMember &member);
    static StatisticRow reminder(const ReminderTab &tab);
};

namespace StatisticRows {
// The pages of the window with that class: one, or the five detail tabs; none when unknown.
QList<StatisticRow> ofWindow(const QString &windowClass);
// The design-time columns of a grid (a stored layout replaces them).
std::vector<GridColumn> gridColumns(const QList<StatColumn> &columns);
} // namespace StatisticRows
