#pragma once
#include "FilterValues.h"
#include "StatResult.h"

#include <QDate>
#include <optional>

// Every statistic by the name the command line knows it by ("summary", "detail-tb", "wx",
// "reminders-jf", "chart"), with its columns and filter options: one entry point for scripts.
namespace StatReports {
struct Request {
    QString name;
    std::optional<QDate> from; // unset: open, except for the reminders (their default period)
    std::optional<QDate> to;
    FilterValues filters; // by option name without the dashes
    QString grouping;     // the chart's cfg_stat grouping
};

QStringList names();
bool exists(const QString &name);
// The columns written, in the window's order.
QList<StatColumn> columns(const QString &name);
// The sheet name of its workbook: the window's export sheet.
QString sheetName(const QString &name);
// The filter options the report takes (its window's boxes), without the dashes.
QStringList options(const QString &name);
StatResult run(Db &db, const Request &request, const QDate &today);
} // namespace StatReports
