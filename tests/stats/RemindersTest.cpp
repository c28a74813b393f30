// The reminder list: its opening period and its inclusive bounds on the due dates.
#include "stats/Reminders.h"
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace stattest;

class RemindersTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a day with the end its period should have. Day 31 followed by a shorter month
    // lands on that month's last day: 2024 is a leap year, so 31 January gives 29 February, while
    // 2023 gives 28 February. 31 December crosses into the next year's 31 January.
    void defaultPeriodEndsAMonthLaterClampedToTheMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("to");
        QTest::newRow("31 January, leap year") << QDate(2024, 1, 31) << QDate(2024, 2, 29);
        QTest::newRow("31 January") << QDate(2023, 1, 31) << QDate(2023, 2, 28);
        QTest::newRow("31 May") << QDate(2024, 5, 31) << QDate(2024, 6, 30);
        QTest::newRow("31 December") << QDate(2024, 12, 31) << QDate(2025, 1, 31);
        QTest::newRow("mid-month") << QDate(2024, 3, 15) << QDate(2024, 4, 15);
    }
    void defaultPeriodEndsAMonthLaterClampedToTheMonth()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, to);
        // The default period always starts on the given day itself, and both of its bounds are
        // set.
        const Period period = Reminders::defaultPeriod(today);
        QCOMPARE(period.from, std::optional(today));
        QCOMPARE(period.to, std::optional(to));
    }

    // Both bounds belong to the period; rows come by due date, then plate; the no-date value
    // is a date like another, listed only when the period holds it.
    void boundsAreInclusive()
    {
        TestEnvironment env;
        env.connect();
        QVERIFY(addFleet());
        // The first reminder tab is used as the insurance one; only its table and due field matter
        // here.
        const ReminderTab &insurance = StatisticMembers::reminderTabs().at(0);
        // Seven due dates: both edges of March, one day on either side of it, a second vehicle on
        // 31 March, the 1900-08-14 value, and the out-of-service vehicle inside March.
        const QList<std::pair<QString, QString>> due = {
            {Plain, QStringLiteral("2024-02-29")},  {Quoted, QStringLiteral("2024-03-01")},
            {Other, QStringLiteral("2024-03-31")},  {Plain, QStringLiteral("2024-03-31")},
            {Plain, QStringLiteral("2024-04-01")},  {Quoted, QStringLiteral("1900-08-14")},
            {Stopped, QStringLiteral("2024-03-05")}};
        // Every record has the same date of 2023-01-01 in its own date field, so only the due
        // field decides what is listed.
        for (const auto &[plate, date] : due)
            QVERIFY(addRecord(insurance.table, plate, QStringLiteral("2023-01-01"),
                              {{insurance.dueField, date}}));
        // Builds one "plate due-date" line per result row, in the order compute returns them.
        const auto listed = [&](const Period &period) {
            const StatResult result = Reminders::compute(dm().db(), insurance, period);
            QStringList rows;
            for (int row = 0; row < result.rows.rowCount(); ++row)
                rows << result.rows.text(row, u"F_CPcode") + u' ' +
                            result.rows.text(row, insurance.dueField);
            return rows;
        };
        // March 1 to 31 keeps 03-01, 03-05 and both 03-31 rows, and drops 02-29 and 04-01. The tie
        // on 03-31 is settled by plate, so Plain (浙A00001) comes before Other (浙B00003).
        QCOMPARE(listed({From, To}), (QStringList{Quoted + QStringLiteral(" 2024-03-01"),
                                                  Stopped + QStringLiteral(" 2024-03-05"),
                                                  Plain + QStringLiteral(" 2024-03-31"),
                                                  Other + QStringLiteral(" 2024-03-31")}));
        // A one-day period holding 1900-08-14 lists that record and nothing else.
        QCOMPARE(listed({QDate(1900, 8, 14), QDate(1900, 8, 14)}),
                 QStringList{Quoted + QStringLiteral(" 1900-08-14")});
        // An empty period sets no bounds, so all seven records come back, the 1900 one included.
        QCOMPARE(listed({}).size(), due.size());
    }
};

ORV_TEST(RemindersTest)
#include "RemindersTest.moc"
