// orvcars-admin due as a script runs it: the board's items in each format, the operator's
// restriction, the days, a calendar file that a real iCalendar parser reads back; and the
// odometer anomalies of check.
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "stats/DueCalendar.h"
#include "stats/ReportText.h"
#include "support/AdminTool.h"
#include "support/OperatorFixture.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace stattest;

namespace {

using Run = orvtest::AdminRun;

// Runs the admin tool's due command with the given arguments and returns its exit code and
// captured output.
Run due(const QStringList &args)
{
    return orvtest::runAdmin(QStringList{QStringLiteral("due")} + args);
}

// An ISO date relative to today. Records stay at the same distance from their due date whenever
// the test runs, because the tool also measures from the current date.
QString inDays(int days)
{
    return QDate::currentDate().addDays(days).toString(Qt::ISODate);
}

// Debian's python3, which has python3-icalendar (scripts/setup); another python3 on the PATH
// may not.
QString python()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo(debian).isExecutable()
               ? debian
               : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

} // namespace

// One environment and database are shared by all slots. They are built once in initTestCase and
// dropped in cleanupTestCase.
class AdminDueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Path of the database file. The tool runs as a separate process and opens this file itself.
    QString path;

private slots:
    void initTestCase()
    {
        // Without the tool next to the tests, the whole class is skipped, not failed.
        if (!QFileInfo(orvtest::adminToolPath()).isExecutable())
            QSKIP("orvcars-admin is not built beside the tests");
        env = std::make_unique<TestEnvironment>();
        env->connect();
        path = env->databasePath();
        QVERIFY(addFleet());
        // Adds an insurance record dated 300 days ago whose next due date lies the given number of
        // days from today.
        const auto tb = [](const QString &plate, const QString &type, int days) {
            return addRecord(QStringLiteral("T_TBrec"), plate, inDays(-300),
                             {{QStringLiteral("F_BXtype"), type},
                              {QStringLiteral("F_NextTBdate"), inDays(days)}});
        };
        // A type with the characters a calendar line escapes, and a long one it folds.
        QVERIFY(tb(Plain, QStringLiteral("交强险,第三者;责任\\险"), 3));
        // Due in 10 days, this item falls outside the 7-day window requested at 286.
        QVERIFY(tb(Other, QStringLiteral("商业险"), 10));
        // Due 2 days ago, so it is overdue. The type name repeated four times makes a summary long
        // enough that the calendar line must fold.
        QVERIFY(tb(Quoted, QStringLiteral("很长的保险类型名称").repeated(4), -2));
        // This operator is limited to the units from restrictedUnitsStored, which the run at 280
        // expects to cover Plain and Quoted but not Other.
        QVERIFY(orvtest::addOperator(QStringLiteral("车队长"), QString(),
                                     orvtest::restrictedUnitsStored()));
    }
    void cleanupTestCase() { env.reset(); }

    void writesTheBoardsRows()
    {
        const Run run = due({path});
        QCOMPARE(run.exitCode, 0);
        const DueThresholds t;
        // Computes the same items in-process with the default thresholds. Three items means the
        // default window covers the +3, +10 and -2 records.
        const DueItems::Result items = DueItems::compute(dm().db(), QDate::currentDate(), t);
        QCOMPARE(items.items.size(), 3);
        // The tool's default output must equal the in-process TSV rendering byte for byte.
        QCOMPARE(run.out, ReportText::text(DueItems::columns(), DueItems::rows(items.items, t),
                                           ReportText::Format::Tsv));
        QVERIFY(run.out.contains(QStringLiteral("已过期")));

        const Run restricted = due({path, QStringLiteral("--operator"), QStringLiteral("车队长"),
                                    QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(restricted.exitCode, 0);
        QVERIFY(restricted.out.contains(Plain) && restricted.out.contains(Quoted));
        QVERIFY(!restricted.out.contains(Other));

        const Run week = due({path, QStringLiteral("--days"), QStringLiteral("7"),
                              QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(week.exitCode, 0);
        QVERIFY(!week.out.contains(Other));
        // With a 7-day window the +3 and overdue -2 items remain and the +10 item drops, so CSV
        // gives a header line plus two item lines.
        QCOMPARE(week.out.count(u'\n'), 3); // the header and two items
    }

    void refusesWrongRequests_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no database") << QStringList{} << 2;
        QTest::newRow("unknown format")
            << QStringList{QStringLiteral("--format"), QStringLiteral("xlsx")} << 2;
        QTest::newRow("bad days") << QStringList{QStringLiteral("--days"), QStringLiteral("-1")}
                                  << 2;
        QTest::newRow("unknown operator")
            << QStringList{QStringLiteral("--operator"), QStringLiteral("无名")} << 2;
        QTest::newRow("value missing") << QStringList{QStringLiteral("--out")} << 2;
    }
    void refusesWrongRequests()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        // Every other row gets the database path first, so its failure comes from the option under
        // test.
        const Run run = due(args.isEmpty() ? args : QStringList{path} + args);
        QCOMPARE(run.exitCode, status);
        // Each refusal has to explain itself on standard error.
        QVERIFY(!run.err.isEmpty());
    }

    // The calendar file as a real parser reads it: one event per item, on its day, with its
    // summary unescaped and unfolded, and the same UIDs on the next export.
    void calendarFileReadsBack()
    {
        const QString py = python();
        QProcess probe;
        probe.start(py, {QStringLiteral("-c"), QStringLiteral("import icalendar")});
        // Skips the test when no interpreter was found, the probe did not finish, or importing the
        // library failed.
        if (py.isEmpty() || !probe.waitForFinished() || probe.exitCode() != 0)
            QSKIP("python3-icalendar is not installed (scripts/setup installs it)");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("due.ics"));
        // Parses the exported file with the icalendar library and prints one line per event, with
        // UID, start, end and summary joined by bars. On failure it returns "error: " plus the
        // parser's stderr, so the comparison shows why.
        const auto read = [&]() {
            QProcess parser;
            parser.start(py,
                         {QStringLiteral("-c"),
                          QStringLiteral(
                              "import sys, icalendar\n"
                              "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                              "for e in cal.walk('VEVENT'):\n"
                              "    print(e['UID'], e.decoded('DTSTART').isoformat(), "
                              "e.decoded('DTEND').isoformat(), str(e['SUMMARY']), sep='|')\n"),
                          file});
            parser.waitForFinished();
            const QString err = QString::fromUtf8(parser.readAllStandardError());
            return parser.exitCode() == 0 ? QString::fromUtf8(parser.readAllStandardOutput())
                                          : QStringLiteral("error: ") + err;
        };
        QCOMPARE(due({path, QStringLiteral("--format"), QStringLiteral("ics"),
                      QStringLiteral("--out"), file})
                     .exitCode,
                 0);
        const QString first = read();
        QStringList events = first.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(events.size(), 3);
        // An all-day event: the +3 item starts on its due day and ends the next, inDays(3) to
        // inDays(4). Its summary must come back with the comma, semicolon and backslash unescaped.
        const QString expected = QStringLiteral("|%1|%2|%3 投保 交强险,第三者;责任\\险")
                                     .arg(inDays(3), inDays(4), Plain);
        // The expected text follows the UID, so filter matches it as a substring. Exactly one
        // event may contain it.
        QVERIFY2(events.filter(expected).size() == 1, qPrintable(first));
        // The long type name must come back whole after unfolding.
        QVERIFY2(events.filter(QStringLiteral("很长的保险类型名称").repeated(4)).size() == 1,
                 qPrintable(first));
        // Writes the calendar again to the same file. The identical parse at 357, UIDs included,
        // shows that event identifiers stay the same between exports.
        QVERIFY(due({path, QStringLiteral("--format"), QStringLiteral("ics"),
                     QStringLiteral("--out"), file})
                    .exitCode == 0);
        QCOMPARE(read(), first);
    }

    void longLinesFoldWithinACharacter()
    {
        // "SUMMARY:" is 8 bytes, and each of the 60 CJK characters is 3 bytes in UTF-8, so the
        // line is 188 octets and has to fold at least twice.
        const QString line =
            QStringLiteral("SUMMARY:") + QStringLiteral("保养到期提醒").repeated(10);
        const QByteArray folded = DueCalendar::folded(line);
        // Splitting on LF alone leaves each CR at the end of its piece, and the piece after the
        // final LF is empty.
        for (const QByteArray &physical : folded.split('\n'))
            QVERIFY(physical.size() <= 76); // 75 octets and the CR
        QByteArray unfolded = folded;
        // Removing each CRLF plus space restores the logical line. A fold inside a multi-byte
        // character would decode to replacement characters, so the equality at 369 shows every
        // fold fell between characters. trimmed removes the final CRLF.
        unfolded.replace("\r\n ", "");
        QCOMPARE(QString::fromUtf8(unfolded).trimmed(), line);
    }

    void checkListsTheOdometerAnomalies()
    {
        // Adds a T_YHrec record for Plain on the given date with its begin and end odometer
        // readings.
        const auto fill = [](const char *date, double begin, double end) {
            return addRecord(
                QStringLiteral("T_YHrec"), Plain, QString::fromLatin1(date),
                {{QStringLiteral("F_beginLC"), begin}, {QStringLiteral("F_endLC"), end}});
        };
        // The second record begins at 9880, below the first's end of 10000. The third ends at
        // 14000 and is reported against the second's end of 10200.
        QVERIFY(fill("2024-01-01", 9600, 10000) && fill("2024-02-01", 9880, 10200) &&
                fill("2024-02-02", 10200, 14000));
        const Run run = orvtest::runAdmin({QStringLiteral("check"), path});
        // Finding anomalies makes check exit with 1, unlike the 2 used for refused requests.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.out.contains(QStringLiteral("odometer \"%1\" 2024-02-01: reading 9880, previous "
                                            "reading 10000 on 2024-01-01")
                                 .arg(Plain)),
            qPrintable(run.out));
        QVERIFY2(
            run.out.contains(QStringLiteral("odometer \"%1\" 2024-02-02: reading 14000, previous "
                                            "reading 10200 on 2024-02-01")
                                 .arg(Plain)),
            qPrintable(run.out));
        // The summary on standard error counts both anomalies.
        QVERIFY(run.err.contains(QStringLiteral("2 odometer readings")));
    }
};

ORV_TEST(AdminDueTest)
#include "AdminDueTest.moc"
