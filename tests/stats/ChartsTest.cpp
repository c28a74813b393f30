// The charts' counts per plate and driver, the groupings over them, and the bars they give.
#include "stats/Charts.h"
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace stattest;

namespace {

// The driver name given to the records that init adds.
const QString Driver = QStringLiteral("张三");
// The grouping is used without being added, so it has to be one of the groupings the fleet already
// holds.
const QString DriverGrouping = QStringLiteral("驾 驶 员");

// Adds an enabled cfg_stat row (F_flag 1) with the given name and statement.
bool addGrouping(const QString &name, const QString &sql)
{
    return orvtest::addRow(QStringLiteral("cfg_stat"), {{QStringLiteral("F_name"), name},
                                                        {QStringLiteral("F_flag"), 1},
                                                        {QStringLiteral("F_SQLtext"), sql}});
}

// Per driver, the six counts of the period, counted by the test's own statements: complaints
// under the complained driver, the rest under the record's driver.
QMap<QString, QList<double>> expectedCounts(Db &db)
{
    // For each of the six record kinds: its table, its date field and the field naming the driver.
    // Complaints name the driver in F_TSempname. The order matches the count columns at 662.
    const char *const kinds[][3] = {
        {"T_WXrec", "F_WXdate", "F_JSempname"}, {"T_SGrec", "F_SGdate", "F_JSempname"},
        {"T_WZrec", "F_WZdate", "F_JSempname"}, {"T_TSrec", "F_TSdate", "F_TSempname"},
        {"T_CCrec", "F_CCdate", "F_JSempname"}, {"T_YHrec", "F_JYdate", "F_JSempname"}};
    QMap<QString, QList<double>> counts;
    for (int k = 0; k < 6; ++k) {
        // ifnull puts records without a driver under the empty-string key instead of dropping
        // them.
        const QueryResult r =
            db.query(QStringLiteral("select ifnull(%3, ''), count(*) from %1 where %2 between "
                                    "'2024-03-01' and '2024-03-31' group by ifnull(%3, '')")
                         .arg(QLatin1String(kinds[k][0]), QLatin1String(kinds[k][1]),
                              QLatin1String(kinds[k][2])));
        for (int row = 0; row < r.rows.rowCount(); ++row) {
            QList<double> &c = counts[r.rows.text(row, 0)];
            // A driver seen for the first time gets six zeros, so kinds with no records for that
            // driver count as zero.
            if (c.isEmpty())
                c = QList<double>(6, 0.0);
            c[k] = r.rows.number(row, 1);
        }
    }
    return counts;
}

} // namespace

class ChartsTest : public FleetTestCase {
    Q_OBJECT

private slots:
    // QtTest calls init before every slot, so each slot gets these records.
    void init()
    {
        QVERIFY(startFleet());
        QVERIFY(addRecordsOfEveryKind());
        // The driver drove one vehicle and was complained about on another.
        QVERIFY(addRecord(QStringLiteral("T_WXrec"), Plain, QStringLiteral("2024-03-02"),
                          {{QStringLiteral("F_JSempname"), Driver}}));
        QVERIFY(addRecord(QStringLiteral("T_TSrec"), Quoted, QStringLiteral("2024-03-03"),
                          {{QStringLiteral("F_TSempname"), Driver}}));
        QVERIFY(addRecord(QStringLiteral("T_WXrec"), Plain, QStringLiteral("2024-04-01"),
                          {{QStringLiteral("F_JSempname"), Driver}}));
    }

    void aComplaintCountsUnderTheComplainedDriverOnItsOwnRow()
    {
        QVERIFY(Charts::fillStatTable(db(), {From, To}).ok);
        const QueryResult rows = db().query(
            QStringLiteral("select F_CPcode, F_WXnum, F_TSnum from tempCLstat where F_EmpName = "
                           ":name order by F_CPcode"),
            {{QStringLiteral("name"), Driver}});
        // The driver appears on two rows, one per plate. The complaint on Quoted does not merge
        // into Plain's row.
        QCOMPARE(rows.rows.rowCount(), 2);
        QCOMPARE(rows.rows.text(0, 0), Plain);
        QCOMPARE(rows.rows.integer(0, 1), 1);
        QCOMPARE(rows.rows.integer(0, 2), 0);
        QCOMPARE(rows.rows.text(1, 0), Quoted);
        QCOMPARE(rows.rows.integer(1, 1), 0);
        QCOMPARE(rows.rows.integer(1, 2), 1);
    }

    void theDriverGroupingAgreesWithTheRecords()
    {
        const StatResult result = Charts::compute(db(), {From, To}, DriverGrouping);
        QVERIFY2(result.ok, qPrintable(result.message));
        QMap<QString, QList<double>> actual;
        const QStringList counts{"F_WXnum", "F_SGnum", "F_WZnum", "F_TSnum", "F_CCnum", "F_JYnum"};
        // Collects the six counts per F_name in column order, to compare with counts made by the
        // test's own queries.
        for (int row = 0; row < result.rows.rowCount(); ++row)
            for (const QString &c : counts)
                actual[result.rows.text(row, u"F_name")] << result.rows.value(row, c).toDouble();
        QCOMPARE(actual, expectedCounts(db()));
    }

    // A grouping without rows leaves the bars as they were; a broken or empty one fails with
    // the engine's text.
    void groupingsWithoutRowsOrStatements()
    {
        // The statement has every column a grouping needs, but where 1 = 0 makes it return no
        // rows.
        QVERIFY(addGrouping(QStringLiteral("无"),
                            QStringLiteral("select F_EmpName as F_name, F_WXnum, F_SGnum, "
                                           "F_WZnum, F_TSnum, F_CCnum, F_JYnum, F_GLnum, F_YLnum, "
                                           "F_ZCprice, F_SRprice from tempCLstat where 1 = 0")));
        QVERIFY(
            addGrouping(QStringLiteral("坏"), QStringLiteral("select F_nothing from tempCLstat")));
        QVERIFY(addGrouping(QStringLiteral("空"), QString()));
        QVERIFY(Charts::fillStatTable(db(), {From, To}).ok);

        const StatResult none = Charts::grouping(db(), QStringLiteral("无"));
        QVERIFY(none.ok);
        // A grouping with no rows gives no bars, so the chart keeps what it showed.
        QVERIFY(!Charts::bars(none.rows).has_value());

        const StatResult drivers = Charts::grouping(db(), DriverGrouping);
        const std::optional<Charts::Bars> bars = Charts::bars(drivers.rows);
        QVERIFY(bars.has_value());
        QCOMPARE(bars->labels.size(), drivers.rows.rowCount());
        // Six series, one per count, each with a value for every label.
        QCOMPARE(bars->values.size(), 6);
        const int row = int(bars->labels.indexOf(Driver));
        QCOMPARE(bars->values.at(0).at(row), 1.0); // repairs
        QCOMPARE(bars->values.at(3).at(row), 1.0); // complaints

        const StatResult broken = Charts::grouping(db(), QStringLiteral("坏"));
        QVERIFY(!broken.ok);
        // The failure text starts with DataModule::OpenFailed and includes the engine's message,
        // which names the missing column.
        QVERIFY(broken.message.startsWith(DataModule::OpenFailed));
        QVERIFY2(broken.message.contains(QStringLiteral("F_nothing")), qPrintable(broken.message));
        QVERIFY(!Charts::grouping(db(), QStringLiteral("空")).ok);
        // A grouping name with no cfg_stat row fails too.
        QVERIFY(!Charts::grouping(db(), QStringLiteral("没有这个")).ok);
        // The three added groupings are listed after the five already present, in the order they
        // were added.
        QCOMPARE(Charts::groupings(db()).mid(5),
                 (QStringList{QStringLiteral("无"), QStringLiteral("坏"), QStringLiteral("空")}));
    }
};

ORV_TEST(ChartsTest)
#include "ChartsTest.moc"
