// The data module's services over a real database: results, failure messages, the log, code
// series, permissions, the daily backup and compaction.
#include "app/DataModule.h"
#include "app/Globals.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Every test gets a new TestEnvironment from init, already connected, and cleanup destroys it.
// Shown messages, queued answers and database changes are therefore only seen by the test that
// made them.
class DataModuleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // dm() and ui() reach into the current env. They are only usable between init and cleanup,
    // because env is null outside that span.
    DataModule &dm() { return *env->dataModule(); }
    ScriptedPlatform &ui() { return env->platform(); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->connect();
        // Every test below assumes a live connection; failing here stops a test before any service
        // is called.
        QVERIFY(dm().IsConnected);
    }
    void cleanup() { env.reset(); }

    void failingStatementsShowTheirMessageAndGiveEmptyResults()
    {
        DataSet ds;
        // Each failing service reports through the platform and returns its empty value: false, an
        // empty string or zero.
        QVERIFY(!dm().ExecSql(QStringLiteral("update T_none set F_x = 1")));
        QCOMPARE(dm().QueryString(QStringLiteral("select x from T_none")), QString());
        QCOMPARE(dm().QueryInt(QStringLiteral("select x from T_none")), 0);
        QVERIFY(!dm().OpenQuery(QStringLiteral("select * from T_none"), ds));
        QVERIFY(!dm().DeleteById(QStringLiteral("T_none"), 1));
        // A table name with a second statement appended is refused as a whole; the tableExists
        // check at the end confirms that T_cars is still there.
        QVERIFY(!dm().DeleteById(QStringLiteral("T_cars; drop table T_cars"), 1));
        // The six messages follow the six calls in order. The three plain SQL services report
        // OperationFailed, OpenQuery reports OpenFailed, and both DeleteById calls report
        // DeleteFailed.
        QCOMPARE(ui().texts(),
                 QStringList({DataModule::OperationFailed, DataModule::OperationFailed,
                              DataModule::OperationFailed, DataModule::OpenFailed,
                              DataModule::DeleteFailed, DataModule::DeleteFailed}));
        for (const auto &shown : ui().shown)
            QCOMPARE(shown.kind, Platform::MessageKind::Error);
        // A failed OpenQuery leaves the DataSet without rows.
        QVERIFY(ds.isEmpty());
        QVERIFY(dm().db().tableExists(QStringLiteral("T_cars")));
    }

    void queriesGiveFirstCellOrNothing()
    {
        // "1<>1" and "false" select no rows. The first-cell services then give 0 and an empty
        // string without showing any message, unlike the failures above.
        QCOMPARE(dm().QueryInt(QStringLiteral("select F_ID from T_cars where 1<>1")), 0);
        QCOMPARE(dm().QueryString(QStringLiteral("select F_code from T_cars where false")),
                 QString());
        // The plate is bound to the named placeholder :c, and the Chinese text must come back
        // unchanged from QueryString.
        QVERIFY(dm().ExecSql(QStringLiteral("insert into T_cars(F_code) values(:c)"),
                             {{QStringLiteral("c"), QStringLiteral("浙B00001")}}));
        // max(F_ID) gives the id of the row just inserted; DeleteById needs it.
        const int id = dm().QueryInt(QStringLiteral("select max(F_ID) from T_cars"));
        QVERIFY(id > 0);
        QCOMPARE(dm().QueryString(QStringLiteral("select F_code from T_cars")),
                 QStringLiteral("浙B00001"));
        DataSet ds;
        QVERIFY(dm().OpenQuery(QStringLiteral("select * from T_cars"), ds));
        QCOMPARE(ds.rowCount(), 1);
        QVERIFY(dm().DeleteById(QStringLiteral("T_cars"), id));
        // Requery reruns the DataSet's own query, so the deleted row is gone without reopening the
        // DataSet.
        QVERIFY(dm().Requery(ds));
        QCOMPARE(ds.rowCount(), 0);
        // Empty results and successful calls show no message.
        QVERIFY(ui().shown.isEmpty());
    }

    void writeLogStampsOperatorDateAndTime()
    {
        // The platform clock supplies the stamp. 2026-03-02 09:05:07 must be stored as the date
        // text "2026-03-02" and the time text "09:05:07".
        ui().clock = QDateTime(QDate(2026, 3, 2), QTime(9, 5, 7));
        // The quote in the operator name checks that the name is stored exactly as given.
        Globals::CurrentOperator = QStringLiteral("张'三");
        dm().WriteLog(QStringLiteral("增加车辆维修记录！"));
        const QueryResult r = dm().db().query(
            QStringLiteral("select F_EmpName, F_OperType, F_OperDate, F_OperTime from LogRec"));
        QCOMPARE(r.rows.rowCount(), 1);
        QCOMPARE(r.rows.text(0, 0), QStringLiteral("张'三"));
        QCOMPARE(r.rows.text(0, 1), QStringLiteral("增加车辆维修记录！"));
        QCOMPARE(r.rows.text(0, 2), QStringLiteral("2026-03-02"));
        QCOMPARE(r.rows.text(0, 3), QStringLiteral("09:05:07"));
        // A log that cannot be written says nothing.
        dm().db().exec(QStringLiteral("drop table LogRec"));
        // Dropping LogRec makes this write fail. WriteLog stays silent, unlike ExecSql, which
        // shows OperationFailed.
        dm().WriteLog(QStringLiteral("x"));
        QVERIFY(ui().shown.isEmpty());
    }

    void nextCodeFollowsTheLargestCode_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("ok");
        // Each row gives the codes inserted first, the code NextCode should produce with 4 digits,
        // and whether it succeeds. "E0009" and "E0012" give max "E0012", so the next code is
        // "E0013". "E001X" has a non-numeric tail, so it gives an empty string and one message.
        QTest::newRow("empty table") << QStringList() << "0001" << true;
        QTest::newRow("prefix kept") << QStringList({"E0009", "E0012"}) << "E0013" << true;
        QTest::newRow("widens") << QStringList({"A9999"}) << "A10000" << true;
        QTest::newRow("short series") << QStringList({"E001"}) << "E002" << true;
        QTest::newRow("digits after a letter") << QStringList({"E00X1"}) << "E00X2" << true;
        QTest::newRow("non-numeric tail") << QStringList({"E001X"}) << "" << false;
    }
    void nextCodeFollowsTheLargestCode()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, expected);
        QFETCH(bool, ok);
        for (const QString &code : codes)
            dm().ExecSql(QStringLiteral("insert into T_employee(F_code) values(:c)"),
                         {{QStringLiteral("c"), code}});
        // done starts at the opposite of the expected value, so the comparison proves that
        // NextCode set the flag itself.
        bool done = !ok;
        QCOMPARE(dm().NextCode(QStringLiteral("select max(F_code) from T_employee "), 4, &done),
                 expected);
        QCOMPARE(done, ok);
        // A refused code shows exactly one message; a produced code shows none.
        QCOMPARE(ui().shown.size(), ok ? 0 : 1);
    }

    void permissionsComeFromTheTables()
    {
        Globals::CurrentOperator = QStringLiteral("王'五");
        // HasPermission starts from the code "202". The grant row in OperLimit holds the limit's
        // name, which is looked up from Limits, so the check must go from code to name to
        // operator.
        QVERIFY(!dm().HasPermission(QStringLiteral("202")));
        const QString name =
            dm().QueryString(QStringLiteral("select F_name from Limits where F_code = '202'"));
        QVERIFY(!name.isEmpty());
        QVERIFY(dm().ExecSql(
            QStringLiteral("insert into OperLimit(F_OperName,F_lmtName) values(:o,:n)"),
            {{QStringLiteral("o"), Globals::CurrentOperator}, {QStringLiteral("n"), name}}));
        QVERIFY(dm().HasPermission(QStringLiteral("202")));
        // A grant for 202 does not cover 201. "王", a prefix of "王'五", gets nothing, so the
        // operator's name must match in full.
        QVERIFY(!dm().HasPermission(QStringLiteral("201")));
        Globals::CurrentOperator = QStringLiteral("王");
        QVERIFY(!dm().HasPermission(QStringLiteral("202")));
    }

    void autoBackupCopiesOncePerDay()
    {
        // The clock date 2026-12-11 fixes the backup file name: "dp" + 20261211 + ".back".
        ui().clock = QDateTime(QDate(2026, 12, 11), QTime(18, 0));
        const QString folder = env->path(QStringLiteral("bak/daily"));
        dm().ExecSql(QStringLiteral("update SysInfo set F_BakPath = :p"),
                     {{QStringLiteral("p"), folder}});
        // The queued Yes answers the question whether to create the missing folder. It is the only
        // message expected on the file path.
        ui().answers.enqueue(Platform::Answer::Yes); // create the folder
        dm().AutoBackup();
        if (TestServer::inUse()) {
            // The server's administrator backs it up: no folder, no question, no copy.
            QVERIFY(!QDir(folder).exists());
            QVERIFY(ui().shown.isEmpty());
            return;
        }
        const QString target = QDir(folder).filePath(QStringLiteral("dp20261211.back"));
        QVERIFY(QFile::exists(target));
        QCOMPARE(ui().texts(), QStringList({QStringLiteral("当前目录") + folder +
                                            QStringLiteral(" 不存在，是否创建！")}));
        // Opening the copy with Db and finding T_cars shows that the copy is a working database,
        // not just a file with the right name.
        Db copy;
        QVERIFY(copy.open(target));
        QVERIFY(copy.tableExists(QStringLiteral("T_cars")));
        copy.close();

        // The second time the same day leaves the first copy.
        QFile::resize(target, 10);
        dm().AutoBackup();
        QCOMPARE(QFileInfo(target).size(), 10);
        QCOMPARE(ui().shown.size(), 1);
    }

    void autoBackupFolderProblems()
    {
        ORV_FILE_ONLY("automatic backups are copies of the file");
        // Declined: nothing is made.
        const QString folder = env->path(QStringLiteral("nobak"));
        dm().ExecSql(QStringLiteral("update SysInfo set F_BakPath = :p"),
                     {{QStringLiteral("p"), folder}});
        // Answering No leaves the folder uncreated.
        ui().answers.enqueue(Platform::Answer::No);
        dm().AutoBackup();
        QVERIFY(!QDir(folder).exists());

        // A folder that cannot be made: below a plain file.
        QFile blocker(env->path(QStringLiteral("plainfile")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString bad = env->path(QStringLiteral("plainfile/sub"));
        dm().ExecSql(QStringLiteral("update SysInfo set F_BakPath = :p"),
                     {{QStringLiteral("p"), bad}});
        // Clearing the record leaves only this attempt's messages. The last of them must be the
        // creation error, shown as an Error.
        ui().clearRecord();
        ui().answers.enqueue(Platform::Answer::Yes);
        dm().AutoBackup();
        QCOMPARE(ui().texts().last(),
                 QStringLiteral("目录") + bad + QStringLiteral(" 创建失败,请检测路径是否合法!"));
        QCOMPARE(ui().shown.last().kind, Platform::MessageKind::Error);

        // A relative folder lies beside the database file.
        dm().ExecSql(QStringLiteral("update SysInfo set F_BakPath = 'backup'"));
        // A relative F_BakPath is resolved against the database file's folder, so 'backup' becomes
        // data/backup under the environment's path.
        QCOMPARE(dm().backupFolder(), env->path(QStringLiteral("data/backup")));
    }

    void compactionNeedsADatabaseOfThatKey()
    {
        ORV_FILE_ONLY("the key is the encrypted file's");
        const QString path = env->databasePath();
        // Disconnecting releases the database file before CompactDatabase opens it.
        dm().disconnect();
        // CompactDatabase gives a nonzero result on success, and 0 for a wrong key or a missing
        // file.
        QVERIFY(CompactDatabase(path, QString::fromLatin1(Db::DefaultKey)) != 0);
        QCOMPARE(CompactDatabase(path, QStringLiteral("wrong")), 0);
        QCOMPARE(CompactDatabase(env->path(QStringLiteral("missing.mdb")),
                                 QString::fromLatin1(Db::DefaultKey)),
                 0);
        // Reconnecting to the same path and finding SysInfo shows that the compacted file still
        // opens with its tables.
        QVERIFY(dm().connectTo(path));
        QVERIFY(dm().db().tableExists(QStringLiteral("SysInfo")));
    }
};

ORV_TEST(DataModuleTest)
#include "DataModuleTest.moc"
