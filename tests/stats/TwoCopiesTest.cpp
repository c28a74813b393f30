// Two copies of the program computing the summary on one file at the same moment, each over its
// own period: each gets its own figures, every time.
#include "StatsFixture.h"
#include "stats/Summary.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>

using namespace stattest;

namespace {

// summary-loop DATABASE FROM TO GO-FILE: waits for the go file, then computes the summary
// for a second and a half, checking each result against the figures counted beforehand.
// Prints "runs N wrong M" and the first wrong difference.
int summaryLoop(const QStringList &args)
{
    if (args.size() != 4)
        return 2;
    Db db;
    if (!db.open(args[0]))
        return 1;
    const Period period{QDate::fromString(args[1], Qt::ISODate),
                        QDate::fromString(args[2], Qt::ISODate)};
    const Figures expected = expectedSummary(db, period.from, period.to);
    const QDeadlineTimer waiting(30000);
    while (!QFile::exists(args[3]) && !waiting.hasExpired())
        QThread::msleep(1);
    int runs = 0;
    int wrong = 0;
    QString first;
    const QDeadlineTimer stop(1500);
    while (!stop.hasExpired()) {
        const StatResult result = Summary::compute(db, period, {});
        const QString diff =
            result.ok ? difference(expected, figuresOf(result.rows)) : result.message;
        ++runs;
        if (!diff.isEmpty()) {
            ++wrong;
            if (first.isEmpty())
                first = diff;
        }
    }
    std::printf("runs %d wrong %d %s\n", runs, wrong, qPrintable(first));
    return 0;
}
ORV_TEST_HELPER("summary-loop", summaryLoop)

} // namespace

class TwoCopiesTest : public QObject {
    Q_OBJECT

private slots:
    void eachCopyGetsItsOwnSummary()
    {
        TestEnvironment env;
        QVERIFY(env.createDemoDatabase(30, 12));
        const QDate today = QDate::currentDate();
        const QStringList periods[2] = {
            {today.addYears(-1).toString(Qt::ISODate), today.toString(Qt::ISODate)},
            {today.addMonths(-1).toString(Qt::ISODate), today.toString(Qt::ISODate)}};
        const QString go = env.path(QStringLiteral("go"));
        QProcess copies[2];
        for (int i = 0; i < 2; ++i)
            copies[i].start(
                orvtest::helperProgram(),
                orvtest::helperArguments(QStringLiteral("summary-loop"),
                                         {env.databasePath(), periods[i][0], periods[i][1], go}));
        QFile(go).open(QIODevice::WriteOnly);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(copies[i].waitForFinished(60000));
            const QString out = QString::fromUtf8(copies[i].readAllStandardOutput()).trimmed();
            QVERIFY2(copies[i].exitCode() == 0,
                     qPrintable(out + QString::fromUtf8(copies[i].readAllStandardError())));
            const QStringList words = out.split(u' ');
            QVERIFY2(words.value(0) == QLatin1String("runs") && words.value(1).toInt() > 1,
                     qPrintable(out));
            QVERIFY2(words.value(3) == QLatin1String("0"), qPrintable(out));
        }
    }
};

ORV_TEST(TwoCopiesTest)
#include "TwoCopiesTest.moc"
