// The odometer estimate from a vehicle's readings, and where its readings come from.
#include "stats/OdometerChecks.h"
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

        // Two trips out the same day, one back the next: whichever order they come in, the
        // reading grows day by day.
        const Trip overnight{D0.addDays(12), D0.addDays(13), 561};
        const Trip sameDay{D0.addDays(12), D0.addDays(12), 210};
        for (const QList<Trip> &order : {QList<Trip>{overnight, sameDay},
                                         QList<Trip>{sameDay, overnight}}) {
            const Odometer o = OdometerReadings::combine({{D0.addDays(10), 1500}}, order);
            QCOMPARE(*o.at(D0.addDays(12)), 1710.0);
            QCOMPARE(*o.at(D0.addDays(13)), 2271.0);
        }
    }

    // What the editors ask before saving a reading: lower than the last one, or further from it
    // than the distance a day allows (1500 km here).
    void refuellingQuestions_data()
    {
        QTest::addColumn<int>("previousKm"); // on D0; -1: no previous reading
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("question");
        QTest::newRow("no previous reading") << -1 << 1 << 100.0 << 99999.0 << "";
        QTest::newRow("a previous reading of nought") << 0 << 1 << 100.0 << 99999.0 << "";
        QTest::newRow("as expected") << 1000 << 2 << 1000.0 << 1500.0 << "";
        QTest::newRow("nothing typed") << 1000 << 2 << 0.0 << 0.0 << "";
        QTest::newRow("begin lower") << 1000 << 2 << 880.0 << 1500.0
                                     << "本次开始里程比上次结束里程少 120 公里，仍要保存吗？";
        QTest::newRow("end lower, no begin")
            << 1000 << 2 << 0.0 << 950.0 << "本次结束里程比上次结束里程少 50 公里，仍要保存吗？";
        QTest::newRow("exactly the limit a day") << 1000 << 2 << 0.0 << 4000.0 << "";
        QTest::newRow("over the limit a day") << 1000 << 2 << 0.0 << 4002.0
                                              << "本次里程比上次结束里程多 3002 公里，平均每天 "
                                                 "1501 公里，超过每天 1500 公里，仍要保存吗？";
        QTest::newRow("the same day counts one day")
            << 1000 << 0 << 1000.0 << 2600.0
            << "本次里程比上次结束里程多 1600 公里，平均每天 1600 公里，超过每天 1500 "
               "公里，仍要保存吗？";
        QTest::newRow("only a begin, far on") << 1000 << 1 << 2600.0 << 0.0
                                              << "本次里程比上次结束里程多 1600 公里，平均每天 "
                                                 "1600 公里，超过每天 1500 公里，仍要保存吗？";
    }
    void refuellingQuestions()
    {
        QFETCH(int, previousKm);
        QFETCH(int, day);
        QFETCH(double, begin);
        QFETCH(double, end);
        QFETCH(QString, question);
        const std::optional<OdometerReading> previous =
            previousKm < 0 ? std::nullopt : std::optional(OdometerReading{D0, double(previousKm)});
        QCOMPARE(OdometerChecks::refuellingQuestion(previous, D0.addDays(day), begin, end, 1500),
                 question);
    }

    void tripQuestions_data()
    {
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("back"); // days after the day out; -1: not back
        QTest::addColumn<QString>("question");
        QTest::newRow("one day within") << 1500.0 << 0 << "";
        QTest::newRow("one day over")
            << 1501.0 << 0 << "本次公里数平均每天 1501 公里，超过每天 1500 公里，仍要保存吗？";
        QTest::newRow("not back: one day")
            << 1600.0 << -1 << "本次公里数平均每天 1600 公里，超过每天 1500 公里，仍要保存吗？";
        QTest::newRow("out and back the next day count two") << 3000.0 << 1 << "";
        QTest::newRow("no kilometres") << 0.0 << 0 << "";
    }
    void tripQuestions()
    {
        QFETCH(double, km);
        QFETCH(int, back);
        QFETCH(QString, question);
        QCOMPARE(OdometerChecks::tripQuestion(km, D0, back < 0 ? QDate() : D0.addDays(back), 1500),
                 question);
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
