// The due board's items: which dates become items, their urgency at each threshold, the
// service schedules by months and by kilometres, the restriction and the digest.
#include "stats/DueItems.h"
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "app/OfficeFilters.h"
#include "stats/DueDigest.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace stattest;

namespace {

// Every expected date and level in this file is measured from this day.
const QDate Today{2024, 6, 1};

QString day(const char *text)
{
    return QString::fromLatin1(text);
}

// Today's fleet: every kind of item, one level or more of each, one vehicle of another unit.
bool addDueData()
{
    // An insurance record made a year earlier, carrying its type and its next due date.
    const auto tb = [](const QString &plate, const char *type, const char *next) {
        return addRecord(QStringLiteral("T_TBrec"), plate, day("2023-06-01"),
                         {{QStringLiteral("F_BXtype"), QString::fromUtf8(type)},
                          {QStringLiteral("F_NextTBdate"), day(next)}});
    };
    const auto repair = [](const QString &plate, const char *date) {
        return addRecord(QStringLiteral("T_WXrec"), plate, day(date),
                         {{QStringLiteral("F_WXtype"), QStringLiteral("常规保养")}});
    };
    // A refuelling whose end reading is the given kilometres, with a begin reading 100 lower. It
    // gives the odometer a reading on that date.
    const auto fill = [](const QString &plate, const char *date, double end) {
        return addRecord(
            QStringLiteral("T_YHrec"), plate, day(date),
            {{QStringLiteral("F_beginLC"), end - 100}, {QStringLiteral("F_endLC"), end}});
    };
    // Succeeds only when addRow returns a positive ID.
    const auto plan = [](const char *type, qint64 vehicle, double km, int months) {
        return orvtest::addRow(QStringLiteral("T_WXplan"),
                               {{QStringLiteral("F_WXtype"), QStringLiteral("常规保养")},
                                {QStringLiteral("F_CLtype"), QString::fromUtf8(type)},
                                {QStringLiteral("F_mainID"), vehicle},
                                {QStringLiteral("F_everyKm"), km},
                                {QStringLiteral("F_everyMonths"), months}}) > 0;
    };
    // Plain's vehicle ID, needed for the plan that belongs to that vehicle alone.
    const qint64 plain = dm().QueryInt(QStringLiteral("select F_ID from T_cars where F_code = :p"),
                                       {{QStringLiteral("p"), Plain}});
    // The && chain stops at the first failed insert, so the caller's QVERIFY fails. Of Plain's two
    // 交强险 records only the later one, 2025-05-01, should surface. Stopped's record belongs to a
    // vehicle out of service. The 1900-08-14 date gives no item. F_RQ2 gets a date too but, per
    // the expected list, no item.
    return tb(Plain, "交强险", "2024-05-01") && tb(Plain, "交强险", "2025-05-01") &&
           tb(Plain, "商业险", "2024-06-05") && tb(Stopped, "交强险", "2024-06-02") &&
           addRecord(QStringLiteral("T_JFrec"), Quoted, day("2024-02-20"),
                     {{QStringLiteral("F_JFtype"), QStringLiteral("路桥费")},
                      {QStringLiteral("F_NextJFdate"), day("2024-05-20")}}) &&
           addRecord(QStringLiteral("T_NSrec"), Other, day("2023-06-20"),
                     {{QStringLiteral("F_NextNSdate"), day("2024-06-20")}}) &&
           addRecord(QStringLiteral("T_NSrec"), Plain, day("2023-06-20"),
                     {{QStringLiteral("F_NextNSdate"), day("1900-08-14")}}) &&
           dm().ExecSql(
               QStringLiteral("update KeyValue set F_Value = '营运证年检' where F_ID = 9")) &&
           dm().ExecSql(QStringLiteral("update T_cars set F_RQ1 = '2024-06-03', "
                                       "F_RQ2 = '2024-06-04' where F_code = :p"),
                        {{QStringLiteral("p"), Plain}}) &&
           // Sedans every 5000 km or 6 months; the first vehicle every 2 months of its own.
           plan("轿车", 0, 5000, 6) && plan("", plain, 0, 2) && repair(Plain, "2024-01-10") &&
           repair(Other, "2024-01-10") && fill(Other, "2024-01-10", 10000) &&
           fill(Other, "2024-05-31", 10500);
}

// One "plate item date level" line per item. The date is blank when an item has none, and the
// level is named with the default thresholds.
QStringList listed(const QList<DueItem> &items)
{
    QStringList lines;
    for (const DueItem &item : items)
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(item.plate, item.item,
                          item.dueDate ? item.dueDate->toString(Qt::ISODate) : QString(),
                          DueItems::levelText(item.level, DueThresholds()));
    return lines;
}

} // namespace

class DueItemsTest : public QObject {
    Q_OBJECT

private slots:
    void levelAtEachThreshold_data()
    {
        QTest::addColumn<int>("days");  // -99: none
        QTest::addColumn<double>("km"); // -99999: none
        QTest::addColumn<QString>("level");
        const double noKm = -99999;
        QTest::newRow("a day late") << -1 << noKm << "已过期";
        QTest::newRow("today") << 0 << noKm << "7 天内";
        QTest::newRow("7 days") << 7 << noKm << "7 天内";
        QTest::newRow("8 days") << 8 << noKm << "30 天内";
        QTest::newRow("30 days") << 30 << noKm << "30 天内";
        QTest::newRow("31 days") << 31 << noKm << "以后";
        QTest::newRow("1 km over") << -99 << -1.0 << "已过期";
        QTest::newRow("500 km") << -99 << 500.0 << "7 天内";
        QTest::newRow("501 km") << -99 << 501.0 << "30 天内";
        QTest::newRow("2000 km") << -99 << 2000.0 << "30 天内";
        QTest::newRow("2001 km") << -99 << 2001.0 << "以后";
        // The day count of 40 alone would be later, but 300 km is within 500, and the nearer
        // measure decides.
        QTest::newRow("the nearer of days and km") << 40 << 300.0 << "7 天内";
        QTest::newRow("neither") << -99 << noKm << "以后";
    }
    void levelAtEachThreshold()
    {
        QFETCH(int, days);
        QFETCH(double, km);
        QFETCH(QString, level);
        const DueThresholds t;
        // The sentinel values turn into empty optionals, so each measure can be missing.
        const DueLevel got = DueItems::levelOf(days == -99 ? std::nullopt : std::optional(days),
                                               km == -99999 ? std::nullopt : std::optional(km), t);
        QCOMPARE(DueItems::levelText(got, t), level);
    }

    void scheduleDueAtTheEarlierMeasure()
    {
        const QDate d0(2024, 1, 1);
        // From 10000 to 20000 km over 100 days, which is 100 km a day.
        const Odometer hundredADay({{d0, 10000}, {d0.addDays(100), 20000}});
        const QDate today = d0.addDays(60);
        // 5000 km come after 50 days, before the 6 months.
        const ScheduleDue byKm = scheduleDue(d0, 5000, 6, hundredADay, today);
        QCOMPARE(byKm.dueDate, std::optional(d0.addDays(50)));
        QCOMPARE(byKm.kmLeft, std::optional(-1000.0));
        // 3 months come before the 50000 km.
        const ScheduleDue byMonths = scheduleDue(d0, 50000, 3, hundredADay, today);
        QCOMPARE(byMonths.dueDate, std::optional(QDate(2024, 4, 1)));
        QCOMPARE(byMonths.kmLeft, std::optional(44000.0));
        // Without readings only the months count; without either nothing is due.
        QCOMPARE(scheduleDue(d0, 5000, 6, Odometer(), today).dueDate,
                 std::optional(QDate(2024, 7, 1)));
        // Zero months and no readings leave no measure at all.
        const ScheduleDue none = scheduleDue(d0, 5000, 0, Odometer(), today);
        QVERIFY(!none.dueDate && !none.kmLeft);
    }

    void everyItemOfTheFleet()
    {
        TestEnvironment env;
        env.connect();
        QVERIFY(addFleet());
        QVERIFY(addDueData());
        Db &db = env.dataModule()->db();
        const DueThresholds t;

        // The expected list runs in due-date order. Plain's own two-month plan from its 2024-01-10
        // repair gives 2024-03-10. Other's six months from the same day give 2024-07-10.
        const DueItems::Result all = DueItems::compute(db, Today, t);
        QVERIFY2(all.ok, qPrintable(all.message));
        // The latest insurance per type, named dates only where named, none of the vehicle out of
        // service, none for a missing date; the vehicle's own schedule instead of its type's.
        QCOMPARE(listed(all.items),
                 (QStringList{Plain + QStringLiteral(" 常规保养 2024-03-10 已过期"),
                              Quoted + QStringLiteral(" 缴费 路桥费 2024-05-20 已过期"),
                              Plain + QStringLiteral(" 营运证年检 2024-06-03 7 天内"),
                              Plain + QStringLiteral(" 投保 商业险 2024-06-05 7 天内"),
                              Other + QStringLiteral(" 年审 2024-06-20 30 天内"),
                              Other + QStringLiteral(" 常规保养 2024-07-10 以后"),
                              Plain + QStringLiteral(" 投保 交强险 2025-05-01 以后")}));
        // Index 5 is Other's schedule. From 2024-06-01 to 2024-07-10 is 30 + 9 = 39 days, and with
        // 4496 km left the item is later on both measures.
        const DueItem &other = all.items.at(5);
        QCOMPARE(other.kmLeft, std::optional(4496.0)); // 15000 less 10500 and 4 days at 3.6 km
        QCOMPARE(other.daysLeft, std::optional(39));
        QCOMPARE(all.items.at(1).kindWord, QStringLiteral("jf"));
        QCOMPARE(all.items.at(1).type, QStringLiteral("路桥费"));
        QCOMPARE(all.items.at(2).field, QStringLiteral("F_RQ1"));

        const DueItems::Digest digest = DueItems::digest(all.items);
        // The two overdue items are 03-10 and 05-20, and the two within 7 days are 06-03 and
        // 06-05. The 30-day item is not counted. An empty count drops its phrase, and an empty
        // digest gives empty text.
        QCOMPARE(DueItems::digestText(digest, t), QStringLiteral("2 项已过期，2 项 7 天内到期"));
        QCOMPARE(DueItems::digestText({0, 5}, t), QStringLiteral("5 项 7 天内到期"));
        QCOMPARE(DueItems::digestText({}, t), QString());

        // Within 30 days: the later ones go.
        QCOMPARE(DueItems::compute(db, Today, t, 30).items.size(), 5);

        // The restricted operator sees the vehicles of their units only.
        OfficeFilters::fromStoredList(orvtest::restrictedUnitsStored()).install();
        const DueItems::Result restricted = DueItems::compute(db, Today, t);
        OfficeFilters().install();
        QVERIFY(restricted.ok);
        for (const DueItem &item : restricted.items)
            QVERIFY2(item.plate == Plain || item.plate == Quoted, qPrintable(item.plate));
        // Seven items less Other's two.
        QCOMPARE(restricted.items.size(), 5);

        // A renewal rolls the item forward.
        QVERIFY(addRecord(QStringLiteral("T_TBrec"), Plain, day("2024-06-01"),
                          {{QStringLiteral("F_BXtype"), QStringLiteral("商业险")},
                           {QStringLiteral("F_NextTBdate"), day("2025-06-01")}}));
        QVERIFY(!listed(DueItems::compute(db, Today, t).items)
                     .contains(Plain + QStringLiteral(" 投保 商业险 2024-06-05 7 天内")));
    }

    // The login's digest reads only what is due within the soon days, yet counts what the whole
    // board counts, for each operator: a schedule near its kilometres counts though its
    // forecast day is further off.
    void digestCountsWhatTheBoardCounts_data()
    {
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<QString>("digest");
        // The three overdue items are 03-10, 05-20 and Other's new 05-30. The three soon items are
        // 06-03, 06-05 and Quoted's oil change, which is soon on its 400 km. With the restriction,
        // Other's overdue item drops.
        QTest::newRow("every unit") << false << QStringLiteral("3 项已过期，3 项 7 天内到期");
        QTest::newRow("the operator's units")
            << true << QStringLiteral("2 项已过期，3 项 7 天内到期");
    }
    void digestCountsWhatTheBoardCounts()
    {
        QFETCH(bool, restricted);
        QFETCH(QString, digest);
        TestEnvironment env;
        env.connect();
        QVERIFY(addFleet());
        QVERIFY(addDueData());
        // Every 5000 km since the first reading 90 days ago at 1000 km; 5600 km today: 400 km
        // left (soon), reached in 8 days at 51 km a day.
        const qint64 quoted =
            dm().QueryInt(QStringLiteral("select F_ID from T_cars where F_code = :p"),
                          {{QStringLiteral("p"), Quoted}});
        QVERIFY(orvtest::addRow(QStringLiteral("T_WXplan"),
                                {{QStringLiteral("F_WXtype"), QStringLiteral("换机油")},
                                 {QStringLiteral("F_mainID"), quoted},
                                 {QStringLiteral("F_everyKm"), 5000},
                                 {QStringLiteral("F_everyMonths"), 0}}));
        // Two readings for Quoted: 1000 km ninety days ago and 5600 km today.
        for (const auto &[date, end] :
             {std::pair{Today.addDays(-90), 1000}, std::pair{Today, 5600}})
            QVERIFY(addRecord(
                QStringLiteral("T_YHrec"), Quoted, date.toString(Qt::ISODate),
                {{QStringLiteral("F_beginLC"), end - 100}, {QStringLiteral("F_endLC"), end}}));
        // Overdue, of the other unit.
        QVERIFY(addRecord(QStringLiteral("T_TBrec"), Other, day("2023-05-30"),
                          {{QStringLiteral("F_BXtype"), QStringLiteral("交强险")},
                           {QStringLiteral("F_NextTBdate"), day("2024-05-30")}}));

        const OfficeFilters filters =
            restricted ? OfficeFilters::fromStoredList(orvtest::restrictedUnitsStored())
                       : OfficeFilters();
        // The same unit restriction is passed to the board and to both digest forms, so their
        // counts can be compared.
        const SqlStatement units(filters.joined, filters.params);
        Db &db = env.dataModule()->db();
        const DueThresholds t;
        const DueItems::Result board = DueItems::compute(db, Today, t, std::nullopt, units);
        QVERIFY(board.ok);
        QCOMPARE(DueItems::digestText(DueItems::digest(board.items), t), digest);
        QCOMPARE(DueDigest::text(db, Today, t, units), digest);
        // Over a connection of its own, as the login's worker reads it.
        QCOMPARE(DueDigest::text({db.path(), db.key(), Today, t, units}), digest);
    }

    void uidsAreStableAndDistinct()
    {
        // The uid is built from kind, vehicle and type. A copy must give the same text, and a
        // different type a different one.
        DueItem a;
        a.kindWord = QStringLiteral("tb");
        a.vehicleId = 7;
        a.type = QStringLiteral("交强险");
        DueItem b = a;
        b.type = QStringLiteral("商业险");
        QCOMPARE(a.uid(), DueItem(a).uid());
        QVERIFY(a.uid() != b.uid());
        QVERIFY(a.uid().endsWith(QLatin1String("@orvcars")));
    }
};

ORV_TEST(DueItemsTest)
#include "DueItemsTest.moc"
