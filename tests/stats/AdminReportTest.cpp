// orvcars-admin report as a script runs it: the same rows as the computation the window calls,
// its formats, the operator's restriction, its errors, and a file left as it was.
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "stats/ReportText.h"
#include "stats/StatReports.h"
#include "stats/Summary.h"
#include "support/AdminTool.h"
#include "support/OperatorFixture.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace stattest;

namespace {

using Run = orvtest::AdminRun;

QString toolPath()
{
    return orvtest::adminToolPath();
}

// Runs the admin tool's report command with the given arguments.
Run admin(const QStringList &args)
{
    return orvtest::runAdmin(QStringList{QStringLiteral("report")} + args);
}

// SHA-256 of the whole file, or an empty array when the file cannot be opened.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The reporting period passed to the tool. The in-process call at 482 uses From and To, and its
// rows must match the tool's.
const QStringList March{QStringLiteral("--from"), QStringLiteral("2024-03-01"),
                        QStringLiteral("--to"), QStringLiteral("2024-03-31")};

} // namespace

// One database is shared by all slots and built once in initTestCase. leavesTheFileAsItWas
// reconnects it when it finishes.
class AdminReportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QString path;

private slots:
    void initTestCase()
    {
        if (!QFileInfo(toolPath()).isExecutable())
            QSKIP("orvcars-admin is not built beside the tests");
        env = std::make_unique<TestEnvironment>();
        env->connect();
        path = env->databasePath();
        QVERIFY(addFleet());
        QVERIFY(addRecordsOfEveryKind());
        // A price with four decimals lets the detail row be found at 494 and shows it is written
        // unrounded. The next-due value must come out empty at 496.
        QVERIFY(addRecord(QStringLiteral("T_TBrec"), Plain, QStringLiteral("2024-03-11"),
                          {{QStringLiteral("F_NextTBdate"), QStringLiteral("1900-08-14")},
                           {QStringLiteral("F_TBprice"), 1234.5678}}));
        QVERIFY(orvtest::addOperator(QStringLiteral("车队长"), QString(),
                                     orvtest::restrictedUnitsStored()));
    }
    void cleanupTestCase() { env.reset(); }

    // What the window's grid shows, as the report writes it.
    void printsTheComputationsRows_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"summary", "detail-tb", "wx", "reminders-jf"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void printsTheComputationsRows()
    {
        QFETCH(QString, name);
        const Run run = admin(QStringList{name, path} + March);
        QCOMPARE(run.exitCode, 0);
        const StatResult rows =
            StatReports::run(dm().db(), {name, From, To, {}, {}}, QDate::currentDate());
        QVERIFY(rows.ok && !rows.rows.isEmpty());
        QCOMPARE(run.out,
                 ReportText::text(StatReports::columns(name), rows.rows, ReportText::Format::Tsv));
    }

    void writesFieldNamesDatesAndNumbersPlainly()
    {
        const Run tsv = admin(QStringList{QStringLiteral("detail-tb"), path} + March);
        const QStringList lines = tsv.out.split(u'\n', Qt::SkipEmptyParts);
        // The header holds field names, not display captions.
        QVERIFY(lines.value(0).startsWith(QStringLiteral("F_CPcode\tF_type\tF_pinPai\t")));
        // Columns 16 and 19 of the found row hold its dates: one in ISO form and one left empty.
        const QStringList policy = lines.filter(QStringLiteral("1234.5678")).value(0).split(u'\t');
        QCOMPARE(policy.value(16), QStringLiteral("2024-03-11")); // F_TBdate
        QCOMPARE(policy.value(19), QString());                    // F_NextTBdate: no date

        const Run csv = admin(QStringList{QStringLiteral("summary"), path,
                                          QStringLiteral("--format"), QStringLiteral("csv")});
        QVERIFY(csv.out.startsWith(QStringLiteral("F_CPcode,F_wxDayNum,F_wxPrice,")));

        const Run json = admin(QStringList{QStringLiteral("reminders-tb"), path,
                                           QStringLiteral("--format"), QStringLiteral("json")} +
                               March);
        // JSON output is an array of arrays, with the field names as the first array.
        const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
        QCOMPARE(rows.size(), 5); // the names and four vehicles
        QCOMPARE(rows.at(0).toArray().at(0).toString(), QStringLiteral("F_CPcode"));
        QCOMPARE(rows.at(1).toArray().at(7).toString(), QStringLiteral("2024-03-20"));

        const QString workbook = env->path(QStringLiteral("wx.xlsx"));
        const Run xlsx =
            admin(QStringList{QStringLiteral("wx"), path, QStringLiteral("--format"),
                              QStringLiteral("xlsx"), QStringLiteral("--out"), workbook});
        QCOMPARE(xlsx.exitCode, 0);
        QFile file(workbook);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // An xlsx workbook is a zip container, so the file must begin with the zip signature "PK".
        QCOMPARE(file.read(2), QByteArray("PK"));
    }

    void anOperatorSeesOnlyTheirUnits()
    {
        const Run run = admin(QStringList{QStringLiteral("wx"), path, QStringLiteral("--operator"),
                                          QStringLiteral("车队长")} +
                              March);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(Plain) && run.out.contains(Quoted));
        QVERIFY(!run.out.contains(Other));
    }

    void wrongRequestsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown report") << QStringList{"nothing", "DB"} << "unknown report";
        QTest::newRow("bad date") << QStringList{"summary", "DB", "--from", "2024-02-30"}
                                  << "bad date";
        QTest::newRow("unknown operator")
            << QStringList{"summary", "DB", "--operator", "某人"} << "unknown operator";
        QTest::newRow("option of another window")
            << QStringList{"summary", "DB", "--shop", "x"} << "unknown option";
        // The chart report cannot run without a --grouping value.
        QTest::newRow("chart without grouping") << QStringList{"chart", "DB"} << "--grouping";
        QTest::newRow("unknown format")
            << QStringList{"wx", "DB", "--format", "pdf"} << "unknown format";
    }
    void wrongRequestsExitWithTwo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        args.replace(1, path);
        const Run run = admin(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refusal writes exactly one line to stderr and nothing to stdout.
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY(run.out.isEmpty());
    }

    // The work tables are the connection's own: the file is not written at all.
    void leavesTheFileAsItWas()
    {
        // Closes this process's own connection first, so only the tool's runs could change the
        // file between the two hashes.
        env->dataModule()->disconnect();
        const QByteArray before = fileHash(path);
        QCOMPARE(admin(QStringList{QStringLiteral("summary"), path}).exitCode, 0);
        QCOMPARE(admin(QStringList{QStringLiteral("chart"), path, QStringLiteral("--grouping"),
                                   QStringLiteral("车辆品牌")})
                     .exitCode,
                 0);
        QCOMPARE(fileHash(path), before);
        // Reconnects so that any slot run after this one finds the database open again.
        QVERIFY(env->dataModule()->connectTo(path));
    }
};

ORV_TEST(AdminReportTest)
#include "AdminReportTest.moc"
