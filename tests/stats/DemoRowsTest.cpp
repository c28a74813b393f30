// The demo fleet gives every statistic rows in the period its window opens with, and the rare
// kinds (accidents, complaints) rows in the current month, early in a month too.
#include "app/Passwords.h"
#include "db/DemoData.h"
#include "stats/Charts.h"
#include "stats/DetailQuery.h"
#include "stats/StatReports.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

class DemoRowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Opened once in initTestCase on the demo file and read by both tests. The directory is
    // declared before it, so it is destroyed after the database.
    Db db;
    // Both the demo's creation and every period are measured from this date. It is the third of a
    // month, so the month-to-date period covers only three days.
    const QDate today{2026, 6, 3};

    // The period the member's window opens with.
    Period openingPeriod(const QString &name) const
    {
        // Members named reminders-something open on the month ahead, the summary opens on the
        // month to date, and every other member opens on the whole year.
        if (name.startsWith(QLatin1String("reminders")))
            return Period::monthAhead(today);
        if (name == StatisticMembers::SummaryName)
            return Period::monthTo(today);
        return Period::yearOf(today);
    }

private slots:
    void initTestCase()
    {
        DemoOptions options;
        options.today = today;
        const QString path = dir.filePath(QStringLiteral("demo.mdb"));
        QString error;
        // The database must exist before it is opened below, and on failure the creator's error
        // text is printed.
        QVERIFY2(
            DemoData::create(DatabaseCreator(SavePass(QString())), path, options, nullptr, &error),
            qPrintable(error));
        QVERIFY(db.open(path));
    }

    void everyMemberHasRowsWhenItOpens()
    {
        for (const QString &name : StatReports::names()) {
            const Period period = openingPeriod(name);
            const StatResult r = StatReports::run(
                db, {name, period.from, period.to, {}, Charts::groupings(db).value(0)}, today);
            QVERIFY2(r.ok, qPrintable(r.message));
            QVERIFY2(!r.rows.isEmpty(), qPrintable(name));
        }
    }

    void rareKindsShowInTheCurrentMonth()
    {
        // The accident list and the complaint tab must each find a row within the three days of
        // this month.
        for (const char *name : {"sg", "detail-ts"}) {
            const StatResult r =
                DetailQuery::compute(db, *StatisticMembers::detail(QString::fromLatin1(name)),
                                     Period::monthTo(today), {});
            QVERIFY2(r.ok && !r.rows.isEmpty(), name);
        }
    }
};

ORV_TEST(DemoRowsTest)
#include "DemoRowsTest.moc"
