/*
 * Counts each vehicle's events per plate and driver over a period into the work table tempCLstat,
 * then runs a grouping statement stored in cfg_stat over that table and turns its rows into bar
 * series. fill builds one insert whose inner union all has one branch per entry of Kinds, each
 * grouped by plate and driver, and whose outer select sums those branches so that each plate and
 * driver pair gets one row. fillStatTable runs the fill alone, grouping runs a stored statement
 * over the table as it stands, and compute runs both in the one runPrivately call. bars reads the
 * grouping's rows by column name, in the order series() gives.
 */
#include "Charts.h"

#include "PrivateRun.h"
#include "app/UnitFilter.h"
#include "db/SqlDialect.h"

namespace {

// The outer select in fill must give its thirteen columns in this order: plate, driver, the ten
// figures, then the flag.
const QString InsertHead =
    QStringLiteral("insert into tempCLstat(F_CPcode,F_EmpName,F_WXnum,F_SGnum,F_WZnum,F_TSnum,"
                   "F_CCnum,F_JYnum,F_GLnum,F_YLnum,F_ZCprice,F_SRprice,F_flag) ");

// The work table's figures after plate and driver, in the order of its insert list.
const QStringList Figures = {QStringLiteral("F_WXnum"),   QStringLiteral("F_SGnum"),
                             QStringLiteral("F_WZnum"),   QStringLiteral("F_TSnum"),
                             QStringLiteral("F_CCnum"),   QStringLiteral("F_JYnum"),
                             QStringLiteral("F_GLnum"),   QStringLiteral("F_YLnum"),
                             QStringLiteral("F_ZCprice"), QStringLiteral("F_SRprice")};

// Each kind's table, date field, the driver it counts under and its figures.
struct Kind {
    const char *table;
    const char *dateField;
    const char *driver;
    // Ten comma-separated expressions, paired by position with Figures, so each entry needs
    // exactly ten items and no item may contain a comma of its own.
    const char *values;
};

// Each kind counts only into its own column and writes 0 elsewhere. T_CCrec is the only kind that
// also sums four figures. For example, 2 repairs and 1 complaint for one plate and driver give the
// branch rows (2,0,0,0,…) and (0,0,0,1,…), which the outer sums merge into (2,0,0,1,…).
const Kind Kinds[] = {
    {"T_WXrec", "F_WXdate", "F_JSempname", "count(*),0,0,0,0,0,0,0,0,0"},
    {"T_SGrec", "F_SGdate", "F_JSempname", "0,count(*),0,0,0,0,0,0,0,0"},
    {"T_WZrec", "F_WZdate", "F_JSempname", "0,0,count(*),0,0,0,0,0,0,0"},
    {"T_TSrec", "F_TSdate", "F_TSempname", "0,0,0,count(*),0,0,0,0,0,0"},
    {"T_CCrec", "F_CCdate", "F_JSempname",
     "0,0,0,0,count(*),0,sum(F_GLnum),sum(F_YLnum),sum(F_ZCprice),sum(F_SRprice)"},
    {"T_YHrec", "F_JYdate", "F_JSempname", "0,0,0,0,0,count(*),0,0,0,0"},
};

} // namespace

QList<SqlStatement> Charts::fill(const Period &period)
{
    // One pass: each kind's counts per plate and driver read in that order from its covering
    // index, then added up straight into the work table.
    SqlStatement s(
        InsertHead +
        QStringLiteral("select F_CPcode,F_EmpName,sum(F_WXnum),sum(F_SGnum),sum(F_WZnum),"
                       "sum(F_TSnum),sum(F_CCnum),sum(F_JYnum),coalesce(sum(F_GLnum),0),"
                       "coalesce(sum(F_YLnum),0),coalesce(sum(F_ZCprice),0),"
                       "coalesce(sum(F_SRprice),0),1 from ("));
    for (const Kind &kind : Kinds) {
        const QString driver = QLatin1String(kind.driver);
        // Splitting T_SGrec's list gives, for example, "0 as F_WXnum,count(*) as F_SGnum,0 as
        // F_WZnum,…", so every branch has the same column names for the union.
        const QStringList values = QString::fromLatin1(kind.values).split(u',');
        QStringList named;
        for (int i = 0; i < Figures.size(); ++i)
            named << values.at(i) + QStringLiteral(" as ") + Figures.at(i);
        // Only the first entry of Kinds has the address Kinds, so every later branch is prefixed
        // with "union all ". This keeps identical rows from two kinds, which the outer sums need.
        s.append(QLatin1String(&kind == Kinds ? "" : "union all ") +
                 QStringLiteral("select F_CPcode,") + driver + QStringLiteral(" as F_EmpName,") +
                 named.join(u',') + QStringLiteral(" from ") + QLatin1String(kind.table) +
                 QStringLiteral(" where (1=1) "));
        // Each branch takes its own period bounds on its own date field, then the plate filter and
        // its own group by, so the outer query sees at most one row per kind for a plate and
        // driver.
        period.appendTo(s, SqlDialect::notIndexKey(QLatin1String(kind.dateField)));
        s.append(unitFilter(UnitFilter::Plate));
        // Complaints are grouped by F_TSempname and the other kinds by F_JSempname. Both are
        // renamed F_EmpName, so the outer group by merges one driver's rows across kinds.
        s.append(QStringLiteral("group by F_CPcode,") + driver + u' ');
    }
    // coalesce in the outer select keeps a null sum of the four T_CCrec figures out of the table
    // as 0.
    s.append(QStringLiteral(") as kinds group by F_CPcode,F_EmpName"));
    return {s};
}

StatResult Charts::fillStatTable(Db &db, const Period &period)
{
    // Only the fill runs here. The groupings read the table later through grouping().
    return runPrivately(db, {WorkTable}, fill(period));
}

QStringList Charts::groupings(Db &db, QString *error)
{
    const QueryResult r =
        db.query(QStringLiteral("select F_name from cfg_stat where F_flag = 1 order by F_ID"));
    // error is optional. When it is given, it receives r.error whether or not the query failed.
    if (error)
        *error = r.error;
    QStringList names;
    for (int row = 0; row < r.rows.rowCount(); ++row)
        names << r.rows.text(row, 0);
    return names;
}

namespace {

// The grouping's statement, or the failure to report.
std::optional<QString> groupingStatement(Db &db, const QString &name, StatResult *failure)
{
    const QueryResult r =
        db.query(QStringLiteral("select F_SQLtext from cfg_stat where F_name = :name"),
                 {{QStringLiteral("name"), name}});
    if (!r) {
        *failure = StatResult::failed(r.error);
        return std::nullopt;
    }
    // A grouping with no row and a grouping with a blank statement fail alike, with the grouping's
    // name in the message.
    const QString text = r.rows.isEmpty() ? QString() : r.rows.text(0, 0).trimmed();
    if (text.isEmpty()) {
        *failure = StatResult::failed(QStringLiteral("no statement for the grouping ") + name);
        return std::nullopt;
    }
    return text;
}

} // namespace

StatResult Charts::grouping(Db &db, const QString &name)
{
    StatResult failure;
    // groupingStatement sets failure only when it returns nothing, so failure is returned only in
    // that case.
    const std::optional<QString> text = groupingStatement(db, name, &failure);
    if (!text)
        return failure;
    return StatResult::query(db, SqlStatement(*text));
}

StatResult Charts::compute(Db &db, const Period &period, const QString &name)
{
    StatResult failure;
    const std::optional<QString> text = groupingStatement(db, name, &failure);
    if (!text)
        return failure;
    // The fill and then the grouping statement run in one call, so the grouping reads the rows the
    // fill has just written.
    return runPrivately(db, {WorkTable}, fill(period), SqlStatement(*text));
}

const QList<Charts::Series> &Charts::series()
{
    // The order of this list is the order of Bars::values. Each column must match a column name in
    // a grouping's result.
    static const QList<Series> all = {
        {QStringLiteral("维修次数"), QStringLiteral("F_WXnum"), QColor(128, 128, 255)},
        {QStringLiteral("事故次数"), QStringLiteral("F_SGnum"), QColor(0, 255, 64)},
        {QStringLiteral("违章次数"), QStringLiteral("F_WZnum"), QColor(Qt::red)},
        {QStringLiteral("投诉次数"), QStringLiteral("F_TSnum"), QColor(Qt::green)},
        {QStringLiteral("出车次数"), QStringLiteral("F_CCnum"), QColor(Qt::yellow)},
        {QStringLiteral("加油次数"), QStringLiteral("F_JYnum"), QColor(Qt::blue)},
    };
    return all;
}

std::optional<Charts::Bars> Charts::bars(const ResultSet &rows)
{
    // An empty result gives nothing, so the chart keeps the bars it already shows.
    if (rows.isEmpty())
        return std::nullopt;
    Bars bars;
    const int label = rows.columnIndex(u"F_name");
    for (int row = 0; row < rows.rowCount(); ++row)
        bars.labels << (label < 0 ? QString() : rows.text(row, label));
    for (const Series &s : series()) {
        const int column = rows.columnIndex(s.column);
        QList<double> values;
        for (int row = 0; row < rows.rowCount(); ++row)
            values << (column < 0 ? 0.0 : rows.number(row, column));
        bars.values << values;
    }
    return bars;
}

QString Charts::chartTitle(const QString &grouping)
{
    return grouping + QStringLiteral("/车辆信息分析图表");
}
