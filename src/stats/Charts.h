#pragma once
#include "Period.h"
#include "StatResult.h"

#include <QColor>
#include <QStringList>
#include <optional>

// The charts: events per plate and driver over the period counted into the work table
// tempCLstat (complaints under the complained driver, the other kinds under the record's
// driver, only vehicles of the operator's units), then one grouping of cfg_stat read over it.
// The groupings are data: each statement returns F_name and the ten figures of chartColumns().
namespace Charts {
inline const QString WorkTable = QStringLiteral("tempCLstat");

QList<SqlStatement> fill(const Period &period);
// Fills the connection's own work table, which the groupings read until the next fill.
StatResult fillStatTable(Db &db, const Period &period);
// The groupings offered (F_flag 1), in their order.
QStringList groupings(Db &db, QString *error = nullptr);
// A grouping over the work table as it stands; an unknown grouping or an empty statement fails.
StatResult grouping(Db &db, const QString &name);
// Fill and grouping as one unit (the command line).
StatResult compute(Db &db, const Period &period, const QString &name);

struct Series {
    QString title;
    QString column;
    QColor colour;
};
// The six bar series, in order.
const QList<Series> &series();

// One bar per row and series: the rows' labels (F_name) and each series' values.
struct Bars {
    QStringList labels;
    QList<QList<double>> values; // per series, one value per label
};
// Nothing when the grouping gave no rows: the chart keeps the bars it shows.
std::optional<Bars> bars(const ResultSet &rows);
QString chartTitle(const QString &grouping);
} // namespace Charts
