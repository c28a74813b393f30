#pragma once
#include "SqlStatement.h"

#include <QList>
#include <QString>

// The statistics as data: the reminder tabs, the summary, the detail tabs and per-kind lists,
// and the chart list. The computations, the windows, the command-line report, the layouts the
// database is seeded with and the tests all read these rows; nobody restates a member's table,
// columns or filters.

struct StatColumn {
    QString field;
    QString title; // "维修|天数": group title, then the column's own title
    int width = 80;
    bool summed = false; // its footer shows the column's sum
    QString footerText;  // a fixed footer text instead
};

// A filter box: what the window's label says, the column its text is matched against, and the
// option that carries the text on the command line (--plate).
struct StatFilter {
    QString option;
    QString label;
    QString column; // qualified as the statement names it: "tb.F_BDcode"
    SqlStatement::Like match = SqlStatement::Like::BeginsWith;
    QString pickList; // the statement that fills the box; empty for a free-text box
};

// One tab of the reminder list: records whose due date falls in the period.
struct ReminderTab {
    QString name;    // "reminders-tb": the report's name
    QString caption; // " 下次投保列表 "
    QString table;
    QString dueField;
    QString periodLabel; // "下次投保日期：自"
    QString layoutKey;
    QList<StatColumn> columns;
};

// A detail tab or a per-kind list: the records of one table joined to their vehicle.
struct DetailMember {
    QString name;        // "detail-tb", "wx": the report's name
    QString windowClass; // TfrmCLinfoDetailTJ (its five tabs) or TfrmWXdetailTJ
    int command = 0;     // the permission code of the window's command
    QString caption;     // the tab's caption or the window's
    QString table;
    QString alias;
    QString dateField;
    QString dateLabel;   // "投保日期：自"
    QString captionHead; // the report's "memoDate" before the dates: "投保日期：自 "
    QString layoutKey;
    QString templateName;
    QString sheetName;
    // The grid's, in order: the record's plate, VehicleColumns of the vehicle (alias c), then
    // the record's own.
    QList<StatColumn> columns;
    QList<StatFilter> filters; // in the order their conditions are appended
    static constexpr int VehicleColumns = 12;
};

namespace StatisticMembers {
const QList<ReminderTab> &reminderTabs();

// The summary: one row per plate of the totals of five kinds.
inline const QString SummaryName = QStringLiteral("summary");
inline const QString SummaryLayout = QStringLiteral("clinfototaltj");
inline const QString SummaryTemplate = QStringLiteral("frCLinfoTotalTJ");
inline const QString SummarySheet = QStringLiteral("车辆信息汇总统计");
const QList<StatColumn> &summaryColumns();
// The driver filter acts on the records; the others on the vehicle (alias c).
const QList<StatFilter> &summaryFilters();

// The five tabs of the detail statistics, then the six per-kind lists.
const QList<DetailMember> &detailTabs();
const QList<DetailMember> &perKind();
const DetailMember *detail(const QString &name); // either kind; null when unknown

// The chart window's list of a grouping's rows.
inline const QString ChartName = QStringLiteral("chart");
inline const QString ChartLayout = QStringLiteral("clstatfxtubiao");
const QList<StatColumn> &chartColumns();
} // namespace StatisticMembers
