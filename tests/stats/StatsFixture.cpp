/*
 * Builds a known fleet and known records for the statistics tests, and works out the summary
 * figures those tests expect using its own grouped statements. addFleet inserts four vehicles.
 * FleetTestCase::startFleet opens a fresh environment and adds the fleet, and db() needs
 * startFleet to have run first. addRecord finds a table's record kind to learn its date field and
 * links the row to the vehicle found by plate. expectedSummary fills seventeen slots per plate,
 * one kind at a time; figuresOf reads the same shape back from a result, and difference names the
 * first slot where the two disagree.
 */
#include "StatsFixture.h"

#include "app/DataModule.h"
#include "db/RecordKinds.h"

namespace stattest {

bool addFleet()
{
    using orvtest::Vehicle;
    // The && chain stops at the first vehicle that fails to insert. The third field is true only
    // for Stopped, the vehicle the header calls out of service.
    return orvtest::addVehicle(Vehicle{Plain,
                                       orvtest::PlainUnit,
                                       false,
                                       QStringLiteral("大众"),
                                       QStringLiteral("轿车"),
                                       {}}) &&
           orvtest::addVehicle(Vehicle{Quoted,
                                       orvtest::QuotedUnit,
                                       false,
                                       QStringLiteral("丰田"),
                                       QStringLiteral("货车"),
                                       {}}) &&
           orvtest::addVehicle(Vehicle{
               Other, OtherUnit, false, QStringLiteral("大众"), QStringLiteral("轿车"), {}}) &&
           orvtest::addVehicle(Vehicle{Stopped,
                                       orvtest::PlainUnit,
                                       true,
                                       QStringLiteral("大众"),
                                       QStringLiteral("轿车"),
                                       {}});
}

bool FleetTestCase::startFleet()
{
    // Replacing m_env drops any earlier environment, so each call starts on a new database.
    m_env = std::make_unique<TestEnvironment>();
    m_env->connect();
    return addFleet();
}

Db &FleetTestCase::db()
{
    return m_env->dataModule()->db();
}

bool addRecord(const QString &table, const QString &plate, const QString &date,
               const SqlParams &fields)
{
    // The table name is matched without case. If several kinds matched, the last one would win,
    // and an unknown table returns false without inserting anything.
    const RecordKind *kind = nullptr;
    for (const RecordKind &k : RecordKinds::all())
        if (k.table.compare(table, Qt::CaseInsensitive) == 0)
            kind = &k;
    if (!kind)
        return false;
    // The plate, the date and F_mainID overwrite any keys of the same name in fields, because
    // insert replaces them.
    SqlParams row = fields;
    row.insert(QStringLiteral("F_CPcode"), plate);
    row.insert(kind->dateField, date);
    row.insert(QStringLiteral("F_mainID"),
               dm().QueryInt(QStringLiteral("select F_ID from T_cars where F_code = :plate"),
                             {{QStringLiteral("plate"), plate}}));
    // Success means addRow returned a positive row id.
    return orvtest::addRow(kind->table, row) > 0;
}

bool addRecordsOfEveryKind()
{
    for (const QString &plate : {Plain, Quoted, Other, Stopped}) {
        // The driver is 司机 plus the plate's last character; 浙A00001, for example, gives 司机1.
        const QString driver = QStringLiteral("司机") + plate.right(1);
        for (const RecordKind &kind : RecordKinds::all()) {
            SqlParams fields{{QStringLiteral("F_memo1"), QStringLiteral("备注")}};
            // Which field holds the driver depends on the kind: "ts" uses F_TSempname, "ns" and
            // "tb" get no driver, and every other kind uses F_JSempname.
            if (kind.word == QLatin1String("ts"))
                fields.insert(QStringLiteral("F_TSempname"), driver);
            else if (kind.word != QLatin1String("ns") && kind.word != QLatin1String("tb"))
                fields.insert(QStringLiteral("F_JSempname"), driver);
            // Only kinds with a next-date field get the due date 2024-03-20.
            if (!kind.nextDateField.isEmpty())
                fields.insert(kind.nextDateField, QStringLiteral("2024-03-20"));
            if (!addRecord(kind.table, plate, QStringLiteral("2024-03-10"), fields))
                return false;
        }
    }
    return true;
}

namespace {

// Per kind: table, date field and the aggregates giving its figures, in column order.
struct KindFigures {
    const char *table;
    const char *date;
    int first; // the index of its first figure among the seventeen
    // A comma-separated list of select expressions. Their count must fit the slots from first
    // without running into the next kind: 3+3+2+5+4 makes the seventeen.
    const char *aggregates;
};

const KindFigures Kinds[] = {
    {"T_WXrec", "F_WXdate", 0, "sum(F_WXdayNum), sum(F_WXprice), count(*)"},
    {"T_SGrec", "F_SGdate", 3, "count(*), sum(F_officePrice), sum(F_gerenPrice)"},
    {"T_WZrec", "F_WZdate", 6, "count(*), sum(F_FKprice)"},
    {"T_CCrec", "F_CCdate", 8,
     "count(*), sum(F_GLnum), sum(F_ZCprice), sum(F_YLnum), sum(F_SRprice)"},
    {"T_YHrec", "F_JYdate", 13, "count(*), sum(F_shijiLC), sum(F_YLnum), sum(F_totalPrice)"},
};

} // namespace

Figures expectedSummary(Db &db, const std::optional<QDate> &from, const std::optional<QDate> &to,
                        const QString &driverPrefix)
{
    Figures figures;
    // Open bounds become "0000" and "9999", which compare as text below and above any ISO date.
    // The driver prefix plus '%' gives a LIKE prefix match, and an empty prefix matches every row,
    // null drivers included through ifnull.
    const SqlParams params{
        {QStringLiteral("a"), from ? from->toString(Qt::ISODate) : QStringLiteral("0000")},
        {QStringLiteral("b"), to ? to->toString(Qt::ISODate) : QStringLiteral("9999")},
        {QStringLiteral("d"), driverPrefix + u'%'}};
    for (const KindFigures &k : Kinds) {
        // The driver condition is applied to F_JSempname for every kind.
        const QueryResult r = db.query(
            QStringLiteral("select F_CPcode, %1 from %2 where %3 between :a and :b and "
                           "ifnull(F_JSempname, '') like :d group by F_CPcode")
                .arg(QLatin1String(k.aggregates), QLatin1String(k.table), QLatin1String(k.date)),
            params);
        for (int row = 0; row < r.rows.rowCount(); ++row) {
            // Indexing the map creates a plate's entry. The first time it is filled with 17 zeros,
            // so kinds that have no rows for that plate stay 0.
            QList<double> &values = figures[r.rows.text(row, 0)];
            if (values.isEmpty())
                values = QList<double>(17, 0.0);
            // Result column c goes to slot first + c - 1. For T_CCrec, for example, column 2,
            // sum(F_GLnum), goes to slot 9.
            for (int c = 1; c < r.rows.columnCount(); ++c)
                values[k.first + c - 1] = r.rows.number(row, c);
        }
    }
    return figures;
}

Figures figuresOf(const ResultSet &rows)
{
    Figures figures;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QList<double> values;
        // Column 0 is the plate; columns 1 to 17 are the figures in window order.
        for (int c = 1; c < 18; ++c)
            values << rows.number(row, c);
        figures.insert(rows.text(row, 0), values);
    }
    return figures;
}

QString difference(const Figures &expected, const Figures &actual)
{
    // QMap keys come sorted, so the plate lists can be compared directly.
    if (expected.keys() != actual.keys())
        return QStringLiteral("plates %1 instead of %2")
            .arg(actual.keys().join(u','), expected.keys().join(u','));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QList<double> &got = actual.value(it.key());
        // Figures within 1e-6 count as equal. The message numbers figures from 1, and a short list
        // reads 0 through value().
        for (int i = 0; i < 17; ++i)
            if (qAbs(got.value(i) - it.value().at(i)) > 1e-6)
                return QStringLiteral("%1 figure %2: %3 instead of %4")
                    .arg(it.key())
                    .arg(i + 1)
                    .arg(got.value(i))
                    .arg(it.value().at(i));
    }
    return {};
}

} // namespace stattest
