// orvcars-admin as a script or an operator runs it: exit status, output and messages.
#include "support/AdminTool.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Run = orvtest::AdminRun;

// Runs the tool with these arguments and returns its exit code, stdout and stderr.
Run admin(const QStringList &args)
{
    return orvtest::runAdmin(args);
}

QString toolPath()
{
    return orvtest::adminToolPath();
}

} // namespace

// QtTest runs private slots in declaration order. The seeded file that initTestCase creates in the
// shared temporary directory is reused by the later tests, so initRefusesAnExistingFile and the
// sql tests depend on it existing.
class AdminToolTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_db;

private slots:
    // Skips every test when the tool is not built. Otherwise it creates the seeded file once, and
    // init's output is expected to report 39 rows for Limits.
    void initTestCase()
    {
        if (!QFileInfo(toolPath()).isExecutable())
            QSKIP("orvcars-admin is not built beside the tests");
        m_db = m_dir.filePath(QStringLiteral("seeded.mdb"));
        const Run run = admin({QStringLiteral("init"), m_db});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QStringLiteral("Limits\t39")));
    }

    // A second init on the seeded path must fail and name the reason on stderr.
    void initRefusesAnExistingFile()
    {
        const Run run = admin({QStringLiteral("init"), m_db});
        QVERIFY(run.exitCode != 0);
        QVERIFY(run.err.contains(QStringLiteral("exists")));
    }

    // The output is a header line of column names followed by one tab-separated line per row. The
    // codes 101 to 109 give nine rows, and the header makes ten lines.
    void sqlPrintsHeaderAndTabSeparatedRows()
    {
        const Run run = admin({QStringLiteral("sql"), m_db,
                               QStringLiteral("select F_code, F_name from Limits where F_code "
                                              "like '10%' and F_flag = true order by F_code")});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("F_code\tF_name"));
        QCOMPARE(lines.value(1), QStringLiteral("101\t公司信息资料"));
        QCOMPARE(lines.size(), 10); // 101 … 109
    }

    void sqlPrintsRowsChanged_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("printed");
        QTest::newRow("insert")
            << QStringLiteral("insert into LogRec(F_EmpName,F_OperType,F_OperDate,F_OperTime) "
                              "values('admin','压缩数据库！',#2024-1-5#,'10:00:00')")
            << QStringLiteral("1");
        QTest::newRow("update with a date literal")
            << QStringLiteral("update LogRec set F_OperTime = '11:00:00' where F_OperDate = "
                              "#2024-01-05#")
            << QStringLiteral("1");
        QTest::newRow("delete nothing")
            << QStringLiteral("delete from LogRec where F_OperDate < #1901-1-1#")
            << QStringLiteral("0");
        QTest::newRow("statement without rows")
            << QStringLiteral("create index ix_x on LogRec (F_EmpName)") << QStringLiteral("0");
    }
    void sqlPrintsRowsChanged()
    {
        QFETCH(QString, statement);
        QFETCH(QString, printed);
        const Run run = admin({QStringLiteral("sql"), m_db, statement});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out.trimmed(), printed);
    }

    // The engine's own error text reaches stderr, and nothing is printed to stdout.
    void sqlReportsTheEnginesMessage()
    {
        const Run run =
            admin({QStringLiteral("sql"), m_db, QStringLiteral("select * from nowhere")});
        QVERIFY(run.exitCode != 0);
        QVERIFY(run.err.contains(QStringLiteral("no such table: nowhere")));
        QVERIFY(run.out.isEmpty());
    }

    // The plan is the normalized statement's: the date literal reaches the engine as text and
    // the work log's date index serves the range.
    void planPrintsTheEnginesSteps()
    {
        // The unbound :time parameter does not stop the plan from being printed.
        Run run = admin({QStringLiteral("plan"), m_db,
                         QStringLiteral("select * from LogRec where F_OperDate >= #2024-1-5# "
                                        "and F_OperTime <> :time")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains(QStringLiteral("LogRec USING INDEX ix_LogRec_F_OperDate")),
                 qPrintable(run.out));
        // A failing statement fails plan just as it fails sql.
        run = admin({QStringLiteral("plan"), m_db, QStringLiteral("select * from nowhere")});
        QVERIFY(run.exitCode != 0);
        QVERIFY(run.err.contains(QStringLiteral("no such table: nowhere")));
    }

    void openFailuresAreReported_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("upgrade") << QStringLiteral("upgrade");
        QTest::newRow("check") << QStringLiteral("check");
        QTest::newRow("compact") << QStringLiteral("compact");
    }
    // A 4096-byte file of 'x' characters is not a database, so each maintenance command must fail
    // with a message. A path that does not exist must fail as well.
    void openFailuresAreReported()
    {
        QFETCH(QString, command);
        const QString plain = m_dir.filePath(QStringLiteral("plain.txt"));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        const Run run = admin({command, plain});
        QVERIFY(run.exitCode != 0);
        QVERIFY(!run.err.trimmed().isEmpty());
        QVERIFY(admin({command, m_dir.filePath(QStringLiteral("missing.mdb"))}).exitCode != 0);
    }

    // On a freshly initialised file, check prints ok and upgrade reports 0 for Limits. Compact
    // keeps the data, so the count query's second line, after the header, is still 39.
    void maintenanceCommandsSucceedOnAGoodFile()
    {
        Run run = admin({QStringLiteral("check"), m_db});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("ok"));
        run = admin({QStringLiteral("upgrade"), m_db});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QStringLiteral("Limits\t0")));
        QCOMPARE(admin({QStringLiteral("compact"), m_db}).exitCode, 0);
        QCOMPARE(admin({QStringLiteral("sql"), m_db, QStringLiteral("select count(*) from Limits")})
                     .out.split(u'\n')
                     .value(1),
                 QStringLiteral("39"));
    }

    // Records whose F_mainID is not the vehicle of their plate (typed or retyped plates of
    // older files) and numbers held twice: check reports both, upgrade gives the records their
    // vehicle and adds the unique index of the numbers once the duplicates are gone.
    void checkReportsAndUpgradeRepairs()
    {
        // Uses its own file so that the repairs do not alter the seeded one. The sql lambda
        // returns the output, or an empty string after a warning if the statement failed.
        const QString path = m_dir.filePath(QStringLiteral("repairs.mdb"));
        QCOMPARE(admin({QStringLiteral("init"), path}).exitCode, 0);
        const auto sql = [&](const QString &statement) {
            const Run run = admin({QStringLiteral("sql"), path, statement});
            if (run.exitCode != 0)
                qWarning("%s: %s", qPrintable(statement), qPrintable(run.err));
            return run.exitCode == 0 ? run.out : QString();
        };
        // Vehicle 1 has plate 浙A1 and vehicle 2 has plate 浙A2. Against these, repair rows 1, 2 and
        // 4 are wrong: they should point to 1, 2 and 0. Rows 3 and 5 are already right.
        sql(QStringLiteral("insert into T_cars(F_ID, F_code) values (1, '浙A1'), (2, '浙A2')"));
        // typed (0), retyped (1 with 浙A2), right, a plate of no vehicle with an id, right
        sql(QStringLiteral("insert into T_WXrec(F_ID, F_mainID, F_CPcode) values (1, 0, '浙A1'), "
                           "(2, 1, '浙A2'), (3, 2, '浙A2'), (4, 7, '无此车'), (5, 0, '无此车')"));
        // The lower-case 浙a2 is reported against vehicle 2, so the plate lookup ignores case.
        sql(QStringLiteral("insert into T_YHrec(F_ID, F_mainID, F_CPcode) values (9, 0, '浙a2')"));
        // An older file: no unique index, the same number twice.
        sql(QStringLiteral("drop index ux_T_employee_F_code"));
        sql(QStringLiteral("insert into T_employee(F_code, F_name) values ('E001', '甲'), "
                           "('E001', '乙'), ('', '丙'), ('', '丁')"));

        Run run = admin({QStringLiteral("check"), path});
        QCOMPARE(run.exitCode, 1);
        for (const char *found :
             {"T_WXrec F_ID 1 plate \"浙A1\": F_mainID 0, the plate's vehicle 1",
              "T_WXrec F_ID 2 plate \"浙A2\": F_mainID 1, the plate's vehicle 2",
              "T_WXrec F_ID 4 plate \"无此车\": F_mainID 7, the plate's vehicle 0",
              "T_YHrec F_ID 9 plate \"浙a2\": F_mainID 0, the plate's vehicle 2",
              "T_employee: number \"E001\" is held by 2 rows"})
            QVERIFY2(run.out.contains(QString::fromUtf8(found)), qPrintable(run.out));
        // Exactly five lines: four plate mismatches and one duplicate number. The two blank
        // numbers are not reported as a duplicate.
        QCOMPARE(run.out.count(u'\n'), 5);

        // Upgrade gives repair rows 1, 2 and 4 their vehicle, so F_mainID becomes 1,2,2,0,0. It
        // still reports the duplicate, and the employee number index is missing from the ux_ list.
        // The first output line is the header, so each single value is read from the second line.
        run = admin({QStringLiteral("upgrade"), path});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(run.out.contains(QStringLiteral("T_WXrec: 3 records given the vehicle")));
        QVERIFY(run.out.contains(QStringLiteral("T_employee: number \"E001\" is held by 2 rows")));
        QCOMPARE(sql(QStringLiteral("select group_concat(F_mainID, ',') from (select F_mainID "
                                    "from T_WXrec order by F_ID)"))
                     .split(u'\n')
                     .value(1),
                 QStringLiteral("1,2,2,0,0"));
        const QString indexes = QStringLiteral("select group_concat(name, ',') from (select name "
                                               "from sqlite_master where name like 'ux_%' order "
                                               "by name)");
        QCOMPARE(sql(indexes).split(u'\n').value(1),
                 QStringLiteral("ux_T_BXoffice_F_code,ux_T_SFoffice_F_code,ux_T_WXoffice_F_code"));
        // After the upgrade, only the duplicate is left to report, so the fuel record has been
        // repaired as well.
        run = admin({QStringLiteral("check"), path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("T_employee: number \"E001\" is held by 2 rows"));

        // Once the duplicate is renumbered, upgrade adds the unique index and check prints ok.
        sql(QStringLiteral("update T_employee set F_code = 'E002' where F_name = '乙'"));
        QCOMPARE(admin({QStringLiteral("upgrade"), path}).exitCode, 0);
        QVERIFY(sql(indexes).contains(QStringLiteral("ux_T_employee_F_code")));
        QCOMPARE(admin({QStringLiteral("check"), path}).out.trimmed(), QStringLiteral("ok"));
        run = admin({QStringLiteral("sql"), path,
                     QStringLiteral("insert into T_employee(F_code) values ('e002')")});
        QVERIFY(run.exitCode != 0); // the engine compares numbers without regard to case
    }

    // The demo writes as many vehicles as --vehicles asks for, here 3, and prints a count line per
    // table, including T_YHrec.
    void demoPrintsCountsPerTable()
    {
        const QString path = m_dir.filePath(QStringLiteral("demo.mdb"));
        const Run run = admin({QStringLiteral("demo"), path, QStringLiteral("--vehicles"),
                               QStringLiteral("3"), QStringLiteral("--months"), QStringLiteral("2"),
                               QStringLiteral("--seed"), QStringLiteral("9")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(run.out.contains(QStringLiteral("T_cars\t3\n")));
        QVERIFY(run.out.contains(QStringLiteral("T_YHrec\t")));
    }

    // Each row is malformed: no command, an unknown command, a missing statement, a non-numeric
    // count or an unknown option.
    void badArgumentsShowTheUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"frobnicate", "x.mdb"};
        QTest::newRow("sql without statement") << QStringList{"sql", "x.mdb"};
        QTest::newRow("plan without statement") << QStringList{"plan", "x.mdb"};
        QTest::newRow("demo with a bad count")
            << QStringList{"demo", "x.mdb", "--vehicles", "many"};
        QTest::newRow("demo with an unknown option")
            << QStringList{"demo", "x.mdb", "--colour", "1"};
    }
    // Bad arguments exit with 2, print the usage on stderr and create no x.mdb in the working
    // directory.
    void badArgumentsShowTheUsage()
    {
        QFETCH(QStringList, args);
        const Run run = admin(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QStringLiteral("usage")));
        QVERIFY(!QFile::exists(QStringLiteral("x.mdb")));
    }
};

ORV_TEST(AdminToolTest)
#include "AdminToolTest.moc"
