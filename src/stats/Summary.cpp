/*
 * Computes the per-plate summary through a work table. fill() builds one insert that totals each
 * record kind per plate and sums those totals into tempCLtotal. read() joins that table to the
 * cars to apply the unit and car filters, and compute() runs both through runPrivately. The period
 * and the driver filter narrow the records, while the summary filters on car columns narrow the
 * read.
 */
#include "Summary.h"

#include "PrivateRun.h"
#include "app/UnitFilter.h"
#include "db/SqlDialect.h"

#include <utility>

namespace {

// The work table's columns after the plate, in the order of its insert list.
const QStringList Totals = {
    QStringLiteral("F_wxDayNum"),  QStringLiteral("F_wxPrice"),   QStringLiteral("F_wxNum"),
    QStringLiteral("F_SGnum"),     QStringLiteral("F_SGgsPrice"), QStringLiteral("F_SGgrPrice"),
    QStringLiteral("F_WZnum"),     QStringLiteral("F_WZfkPrice"), QStringLiteral("F_CCnum"),
    QStringLiteral("F_CCglnum"),   QStringLiteral("F_CCzcPrice"), QStringLiteral("F_CCnlnum"),
    QStringLiteral("F_CCsrPrice"), QStringLiteral("F_JYnum"),     QStringLiteral("F_JYlcnum"),
    QStringLiteral("F_JYylnum"),   QStringLiteral("F_JYprice")};

// What one record kind adds: its table, date field, and the work-table columns it gives values.
struct Kind {
    const char *table;
    const char *dateField;
    std::initializer_list<std::pair<const char *, const char *>> values;
};

// Each kind names only its own columns. fill() writes 0 into every other Totals slot, so the
// union's branches line up column by column.
const Kind Kinds[] = {
    {"T_WXrec",
     "F_WXdate",
     {{"F_wxDayNum", "sum(F_WXdayNum)"}, {"F_wxPrice", "sum(F_WXprice)"}, {"F_wxNum", "count(*)"}}},
    {"T_SGrec",
     "F_SGdate",
     {{"F_SGnum", "count(*)"},
      {"F_SGgsPrice", "sum(F_officePrice)"},
      {"F_SGgrPrice", "sum(F_gerenPrice)"}}},
    {"T_WZrec", "F_WZdate", {{"F_WZnum", "count(*)"}, {"F_WZfkPrice", "sum(F_FKprice)"}}},
    {"T_CCrec",
     "F_CCdate",
     {{"F_CCnum", "count(*)"},
      {"F_CCglnum", "sum(F_GLnum)"},
      {"F_CCzcPrice", "sum(F_ZCprice)"},
      {"F_CCnlnum", "sum(F_YLnum)"},
      {"F_CCsrPrice", "sum(F_SRprice)"}}},
    {"T_YHrec",
     "F_JYdate",
     {{"F_JYnum", "count(*)"},
      {"F_JYlcnum", "sum(F_shijiLC)"},
      {"F_JYylnum", "sum(F_YLnum)"},
      {"F_JYprice", "sum(F_totalPrice)"}}},
};

QString insertHead()
{
    return QStringLiteral("insert into tempCLtotal(F_CPcode,") + Totals.join(u',') +
           QStringLiteral(",F_flag) ");
}

const StatFilter *filterOf(const QString &option)
{
    for (const StatFilter &filter : StatisticMembers::summaryFilters())
        if (filter.option == option)
            return &filter;
    return nullptr;
}

} // namespace

QList<SqlStatement> Summary::fill(const Period &period, const FilterValues &filters)
{
    // One pass: each kind's per-plate totals read in plate order from its covering index, then
    // added up per plate straight into the work table.
    const StatFilter *driver = filterOf(QStringLiteral("driver"));
    // The outer select adds up each column over one plate's rows from all kinds. coalesce turns a
    // null sum into 0, and F_flag is set to 1.
    QStringList sums{QStringLiteral("F_CPcode")};
    for (const QString &total : Totals)
        sums << QStringLiteral("coalesce(sum(%1),0)").arg(total);
    sums << QStringLiteral("1");
    SqlStatement s(insertHead() + QStringLiteral("select ") + sums.join(u',') +
                   QStringLiteral(" from ("));
    for (const Kind &kind : Kinds) {
        QStringList values{QStringLiteral("F_CPcode")};
        for (const QString &total : Totals) {
            QString value = QStringLiteral("0");
            // For example, for T_WZrec the F_WZnum slot gets count(*) and F_WZfkPrice gets
            // sum(F_FKprice); every other slot gets 0.
            for (const auto &[column, expression] : kind.values)
                if (total == QLatin1String(column))
                    value = QLatin1String(expression);
            values << value + QStringLiteral(" as ") + total;
        }
        // Only the first branch has no union all. A plate found in several kinds keeps one row
        // from each, which the outer group then merges.
        s.append(QLatin1String(&kind == Kinds ? "" : "union all ") + QStringLiteral("select ") +
                 values.join(u',') + QStringLiteral(" from ") + QLatin1String(kind.table) +
                 QStringLiteral(" where (1=1) "));
        period.appendTo(s, SqlDialect::notIndexKey(QLatin1String(kind.dateField)));
        // summaryFilters() must contain the driver option, because its filter is applied to every
        // kind's records.
        appendFilter(s, *driver, filters);
        s.append(QStringLiteral("group by F_CPcode "));
    }
    s.append(QStringLiteral(") as kinds group by F_CPcode"));
    return {s};
}

SqlStatement Summary::read(const FilterValues &filters)
{
    QStringList fields;
    for (const StatColumn &column : StatisticMembers::summaryColumns())
        fields << QStringLiteral("tc.%1 as %1").arg(column.field);
    // The left join keeps each totalled plate in the result unless a unit or car condition rejects
    // its row.
    SqlStatement s(QStringLiteral("select ") + fields.join(u',') +
                   QStringLiteral(" from tempCLtotal as tc left join T_cars as c on "
                                  "tc.F_CPcode = c.F_code where (1=1) "));
    s.append(unitFilter(UnitFilter::JoinedCar));
    for (const StatFilter &filter : StatisticMembers::summaryFilters())
        if (filter.column.startsWith(QLatin1String("c.")))
            appendFilter(s, filter, filters);
    s.append(QStringLiteral("order by tc.F_CPcode"));
    return s;
}

StatResult Summary::compute(Db &db, const Period &period, const FilterValues &filters)
{
    return runPrivately(db, {WorkTable}, fill(period, filters), read(filters));
}
