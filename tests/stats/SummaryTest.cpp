// The summary over known records, its figures checked against the test's own statements.
#include "stats/Summary.h"
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace stattest;

namespace {

// A repair record with its days, price and driver; the driver defaults to 王强.
bool addRepair(const QString &plate, const QString &date, int days, double price,
               const QString &driver = QStringLiteral("王强"))
{
    return addRecord(QStringLiteral("T_WXrec"), plate, date,
                     {{QStringLiteral("F_WXdayNum"), days},
                      {QStringLiteral("F_WXprice"), price},
                      {QStringLiteral("F_JSempname"), driver}});
}

// A refuelling with fixed figures: 420 km, 35.5 of fuel and 276.9 in price.
bool addFuel(const QString &plate, const QString &date,
             const QString &driver = QStringLiteral("王强"))
{
    return addRecord(QStringLiteral("T_YHrec"), plate, date,
                     {{QStringLiteral("F_shijiLC"), 420},
                      {QStringLiteral("F_YLnum"), 35.5},
                      {QStringLiteral("F_totalPrice"), 276.9},
                      {QStringLiteral("F_JSempname"), driver}});
}

Period march()
{
    return {From, To};
}

} // namespace

class SummaryTest : public FleetTestCase {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(startFleet());
        // Two repairs and a refuelling in March for the first vehicle, a repair before and
        // after; the other unit's vehicle has records only outside March.
        QVERIFY(addRepair(Plain, QStringLiteral("2024-03-01"), 3, 100));
        QVERIFY(addRepair(Plain, QStringLiteral("2024-03-31"), 4, 250));
        QVERIFY(addFuel(Plain, QStringLiteral("2024-03-15")));
        // The 9-day, 900 repairs sit one day outside each March bound. Counting either one would
        // break the 7 days and 350 checked below.
        QVERIFY(addRepair(Plain, QStringLiteral("2024-02-29"), 9, 900));
        QVERIFY(addRepair(Plain, QStringLiteral("2024-04-01"), 9, 900));
        QVERIFY(addRepair(Other, QStringLiteral("2024-04-02"), 2, 70, QStringLiteral("李明")));
        QVERIFY(addFuel(Other, QStringLiteral("2023-12-30"), QStringLiteral("李明")));
        // An accident record for Other in 2023, with office and personal amounts and no driver.
        QVERIFY(addRecord(
            QStringLiteral("T_SGrec"), Other, QStringLiteral("2023-05-05"),
            {{QStringLiteral("F_officePrice"), 1000}, {QStringLiteral("F_gerenPrice"), 200}}));
    }

    void twoRepairsAndARefuellingMakeOneRow()
    {
        const StatResult result = Summary::compute(db(), march(), {});
        QVERIFY2(result.ok, qPrintable(result.message));
        // Only Plain has records in March, so the result has one row.
        QCOMPARE(result.rows.rowCount(), 1);
        const ResultSet &r = result.rows;
        QCOMPARE(r.text(0, u"F_CPcode"), Plain);
        // Days 3 + 4 = 7, price 100 + 250 = 350, two repairs and one refuelling.
        QCOMPARE(r.value(0, u"F_wxDayNum").toDouble(), 7.0);
        QCOMPARE(r.value(0, u"F_wxPrice").toDouble(), 350.0);
        QCOMPARE(r.value(0, u"F_wxNum").toDouble(), 2.0);
        QCOMPARE(r.value(0, u"F_JYnum").toDouble(), 1.0);
        // Kinds with no March records read 0 rather than empty.
        for (const char16_t *zero : {u"F_SGnum", u"F_SGgsPrice", u"F_WZnum", u"F_CCnum"})
            QCOMPARE(r.value(0, zero).toDouble(), 0.0);
        // All seventeen figures are then checked against the fixture's independent statements.
        QCOMPARE(difference(expectedSummary(db(), From, To), figuresOf(r)), QString());
    }

    // Plates compare without case: kinds that spell the plate differently add to one row.
    void aPlateSpelledInAnotherCaseAddsToItsRow()
    {
        const QString lower = Plain.toLower();
        // The plate holds the letter A, so lowering it really changes the text.
        QVERIFY(lower != Plain);
        QVERIFY(addFuel(lower, QStringLiteral("2024-03-20")));
        QVERIFY(addRecord(QStringLiteral("T_WZrec"), lower, QStringLiteral("2024-03-21"),
                          {{QStringLiteral("F_FKprice"), 200}}));
        const StatResult result = Summary::compute(db(), march(), {});
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.rows.rowCount(), 1);
        // The lowercase refuelling and fine join Plain's row: repairs stay at 2, refuellings go
        // from 1 to 2, and the fine adds 200.
        QCOMPARE(result.rows.value(0, u"F_wxNum").toDouble(), 2.0);
        QCOMPARE(result.rows.value(0, u"F_JYnum").toDouble(), 2.0);
        QCOMPARE(result.rows.value(0, u"F_WZfkPrice").toDouble(), 200.0);
    }

    // The columns are the window's, in its order.
    void columnsFollowTheWindow()
    {
        const StatResult result = Summary::compute(db(), march(), {});
        QStringList expected;
        for (const StatColumn &c : StatisticMembers::summaryColumns())
            expected << c.field;
        // The names must match the fields of summaryColumns exactly and in the same order.
        QCOMPARE(result.rows.columnNames(), expected);
    }

    void periodsAndDriversAgreeWithTheRecords_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QStringList>("plates");
        QTest::newRow("both bounds open")
            << QDate() << QDate() << QString() << QStringList{Plain, Other};
        // An open start still ends at 31 March, which takes in Other's 2023 records. An open end
        // from 1 March takes in Other's repair of 2024-04-02.
        QTest::newRow("open from") << QDate() << To << QString() << QStringList{Plain, Other};
        QTest::newRow("open to") << From << QDate() << QString() << QStringList{Plain, Other};
        QTest::newRow("only outside")
            << QDate(2024, 5, 1) << QDate(2024, 12, 31) << QString() << QStringList{};
        // 李 is the start of Other's driver 李明. 强 only ends 王强, and the match is on prefixes, so it
        // lists nothing.
        QTest::newRow("driver prefix")
            << QDate() << QDate() << QStringLiteral("李") << QStringList{Other};
        QTest::newRow("driver not a prefix")
            << QDate() << QDate() << QStringLiteral("强") << QStringList{};
    }
    void periodsAndDriversAgreeWithTheRecords()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, driver);
        QFETCH(QStringList, plates);
        // An invalid QDate stands for an open bound.
        const std::optional<QDate> lower = from.isValid() ? std::optional(from) : std::nullopt;
        const std::optional<QDate> upper = to.isValid() ? std::optional(to) : std::nullopt;
        const StatResult result =
            Summary::compute(db(), {lower, upper}, {{QStringLiteral("driver"), driver}});
        QVERIFY2(result.ok, qPrintable(result.message));
        const Figures actual = figuresOf(result.rows);
        // Figures keys come sorted, so the expected plate lists are written in that order.
        QCOMPARE(actual.keys(), plates);
        QCOMPARE(difference(expectedSummary(db(), lower, upper, driver), actual), QString());
    }

    // Vehicle conditions act on the archive; a plate without one stays unless one is set.
    void vehicleConditionsNarrowThePlates_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("plates");
        // 沪C99999 has records but no vehicle in the archive. It stays when no condition is set and
        // drops out as soon as one is.
        QTest::newRow("none") << QString() << QString()
                              << QStringList{QStringLiteral("沪C99999"), Plain, Other};
        QTest::newRow("plate contains")
            << QStringLiteral("plate") << QStringLiteral("A0000") << QStringList{Plain};
        // Plain and Other are both 大众; Quoted is 丰田 and has no records anyway.
        QTest::newRow("brand prefix")
            << QStringLiteral("brand") << QStringLiteral("大") << QStringList{Plain, Other};
        QTest::newRow("unit prefix")
            << QStringLiteral("unit") << QStringLiteral("其他") << QStringList{Other};
        QTest::newRow("unit not a prefix")
            << QStringLiteral("unit") << QStringLiteral("公司") << QStringList{};
    }
    void vehicleConditionsNarrowThePlates()
    {
        QFETCH(QString, option);
        QFETCH(QString, text);
        QFETCH(QStringList, plates);
        QVERIFY(addRepair(QStringLiteral("沪C99999"), QStringLiteral("2024-03-03"), 1, 10));
        // For the "none" row the option key is empty, which sets no vehicle condition.
        const StatResult result = Summary::compute(db(), {}, {{option, text}});
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(figuresOf(result.rows).keys(), plates);
    }

    // A failing statement rolls back: the message carries the engine's text, no partial rows
    // are left (the connection's table keeps the last whole result), and the shared work table
    // was never written.
    void aFailingStatementLeavesNothing()
    {
        // A first successful run leaves a whole result in the connection's table: Plain's one row.
        QVERIFY(Summary::compute(db(), march(), {}).ok);
        // With T_YHrec renamed, the summary's statements fail partway through.
        QVERIFY(db().exec(QStringLiteral("alter table T_YHrec rename to T_YHgone")).ok);
        const StatResult failed = Summary::compute(db(), march(), {});
        QVERIFY(!failed.ok);
        QVERIFY2(failed.message.startsWith(DataModule::OpenFailed), qPrintable(failed.message));
        QVERIFY2(failed.message.contains(QStringLiteral("T_YHrec")), qPrintable(failed.message));
        // No transaction may be left open after the failure.
        QVERIFY(!db().inTransaction());
        // Unqualified, tempCLtotal is the connection's table, which still holds the earlier run's
        // single row with F_flag summing to 1.
        const QueryResult left =
            db().query(QStringLiteral("select count(*), sum(F_flag) from tempCLtotal"));
        QVERIFY(left.ok);
        QCOMPARE(left.rows.integer(0, 0), 1);
        QCOMPARE(left.rows.integer(0, 1), 1);
        // The shared work table in main was never written, so it holds no rows.
        QCOMPARE(
            db().query(QStringLiteral("select count(*) from main.tempCLtotal")).rows.integer(0, 0),
            0);
    }
};

ORV_TEST(SummaryTest)
#include "SummaryTest.moc"
