// The odometer estimate from a vehicle's readings, and where its readings come from.
#include "stats/OdometerReadings.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

const QDate D0{2024, 1, 1};

Odometer odometer(std::initializer_list<std::pair<int, double>> readings)
{
    QList<OdometerReading> list;
    for (const auto &[day, km] : readings)
        list << OdometerReading{D0.addDays(day), km};
    return Odometer(list);
}

} // namespace

Q_DECLARE_METATYPE(Odometer)

class OdometerTest : public QObject {
    Q_OBJECT

private slots:
    void estimate_data()
    {
        QTest::addColumn<Odometer>("odometer");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("km");
        // Readings given out of order; two on one day count as the day's highest.
        const Odometer three = odometer({{10, 1500}, {0, 1000}, {10, 1400}, {30, 2500}});
        QTest::newRow("on a reading") << three << 10 << 1500.0;
        QTest::newRow("between readings") << three << 20 << 2000.0;
        QTest::newRow("after: the average since the first, under 90 days") << three << 40 << 3000.0;
        QTest::newRow("before: the average of all, never below nought") << three << -10 << 500.0;
        QTest::newRow("far before") << three << -100 << 0.0;
        // 200 km a day over the last 90 days, 10 before that.
        const Odometer long_ = odometer({{0, 0}, {100, 1000}, {190, 19000}});
        QTest::newRow("after: the last 90 days only") << long_ << 200 << 21000.0;
        QTest::newRow("one reading: that reading before") << odometer({{5, 700}}) << 0 << 700.0;
        QTest::newRow("one reading: that reading after") << odometer({{5, 700}}) << 50 << 700.0;
    }
    void estimate()
    {
        QFETCH(Odometer, odometer);
        QFETCH(int, day);
        QFETCH(double, km);
        const std::optional<double> at = odometer.at(D0.addDays(day));
        QVERIFY(at.has_value());
        QCOMPARE(*at, km);
    }

    void noReadingsNoEstimate()
    {
        const Odometer none;
        QVERIFY(!none.at(D0));
        QCOMPARE(none.dailyDistance(), 0.0);
        QVERIFY(!none.dateReaching(100));
    }

    void dateReachingAKilometreMark()
    {
        const Odometer three = odometer({{0, 1000}, {10, 1500}, {30, 2500}});
        QCOMPARE(three.dateReaching(900), D0);              // before the first: its day
        QCOMPARE(three.dateReaching(1250), D0.addDays(5));  // interpolated
        QCOMPARE(three.dateReaching(1260), D0.addDays(6));  // the first whole day past it
        QCOMPARE(three.dateReaching(3000), D0.addDays(40)); // forecast at 50 km a day
        QVERIFY(!odometer({{0, 1000}}).dateReaching(1200)); // no distance a day
        // A falling reading (a mistyped odometer) gives no forecast, but no crash either.
        QVERIFY(!odometer({{0, 1000}, {10, 400}}).dateReaching(1200));
    }

    // Trips after the last refuelling carry the odometer on; those before it are in it already.
    // Without refuelling the trips count from nought.
    void tripsExtendTheRefuellingReadings()
    {
        using Trip = OdometerReadings::Trip;
        const Odometer both = OdometerReadings::combine({{D0, 1000}, {D0.addDays(10), 1500}},
                                                        {Trip{D0.addDays(5), D0.addDays(5), 300},
                                                         Trip{D0.addDays(12), D0.addDays(14), 200},
                                                         Trip{D0.addDays(20), QDate(), 50}});
        QCOMPARE(*both.at(D0.addDays(14)), 1700.0);
        QCOMPARE(*both.at(D0.addDays(20)), 1750.0);
        QCOMPARE(both.readings().size(), 4);

        const Odometer tripsOnly = OdometerReadings::combine(
            {}, {Trip{D0.addDays(3), D0.addDays(4), 100}, Trip{D0, D0, 40}});
        QCOMPARE(*tripsOnly.at(D0.addDays(-1)), 0.0);
        QCOMPARE(*tripsOnly.at(D0), 40.0);
        QCOMPARE(*tripsOnly.at(D0.addDays(4)), 140.0);
    }

    void storedDaysParse()
    {
        QCOMPARE(OdometerReadings::day(u"2024-02-29"), QDate(2024, 2, 29));
        QCOMPARE(OdometerReadings::day(u"2024-02-29 00:00:00"), QDate(2024, 2, 29));
        for (QStringView bad : {u"1900-08-14", u"", u"2024-2-9", u"abcd-ef-gh", u"2023-02-29"})
            QVERIFY2(!OdometerReadings::day(bad).isValid(), qPrintable(bad.toString()));
    }
};

ORV_TEST(OdometerTest)
#include "OdometerTest.moc"
