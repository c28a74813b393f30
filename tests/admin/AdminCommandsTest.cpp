// orvcars-admin backup, restore and import as a script runs them: exit status 0 done, 1 refused
// rows or a failure, 2 bad arguments, and what each prints.
#include "WorkbookFixtures.h"
#include "admin/DatabaseRestore.h"
#include "admin/WorkbookReader.h"
#include "db/Database.h"
#include "support/AdminTool.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using Run = orvtest::AdminRun;

// Path of a file placed beside the test executable, such as the sample workbook.
QString program(const QString &name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

Run admin(const QStringList &args)
{
    return orvtest::runAdmin(args);
}

// Counts T_employee rows, or gives -1 when the database does not open, so a failed open cannot
// pass as an empty table.
qint64 employees(const QString &database)
{
    Db db;
    return db.open(database)
               ? db.query(QStringLiteral("select count(*) from T_employee")).rows.integer(0, 0)
               : -1;
}

// What a database holds: the file's bytes, or every row of a database on the server.
QByteArray stateOf(const QString &database)
{
    // A file database is compared by its bytes. A server database is compared by a dump of every
    // table: each row's columns joined by '|' and ended by a newline, in rowid order, so two dumps
    // of the same rows are equal.
    if (!TestServer::inUse()) {
        QFile f(database);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    Db db;
    if (!db.open(database))
        return {};
    QByteArray rows;
    for (const QString &table : db.tables()) {
        const QueryResult r =
            db.query(QStringLiteral("select * from %1 order by rowid").arg(table));
        rows += table.toUtf8() + '\n';
        for (int row = 0; row < r.rows.rowCount(); ++row)
            for (int c = 0; c < r.rows.columnCount(); ++c)
                rows += r.rows.text(row, c).toUtf8() + (c + 1 < r.rows.columnCount() ? '|' : '\n');
    }
    return rows;
}

} // namespace

class AdminCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void backupImportRestore();
    void refusalsAndBadArguments_data();
    void refusalsAndBadArguments();
};

void AdminCommandsTest::backupImportRestore()
{
    TestEnvironment env;
    QVERIFY(env.createDatabase());
    const QString db = env.databasePath();
    const QString sample = program(QStringLiteral("sample1.xls"));

    // With a server, backup and restore are refused with exit status 1, so this run checks the
    // refusals and ends after the restore step.
    const bool server = TestServer::inUse();
    const Run backup = admin({"backup", db, env.path("备份")});
    QString backupFile;
    if (server) {
        // The server's administrator backs it up: the tool makes no copy.
        QCOMPARE(backup.exitCode, 1);
        QVERIFY2(backup.err.contains(QLatin1String("server")), qPrintable(backup.err));
        // A sound backup of a file, which the server will not take in either.
        backupFile = env.path("file.back");
        // init creates a fresh file database, which gives the restore below a real backup file to
        // refuse.
        QCOMPARE(admin({"init", backupFile}).exitCode, 0);
    } else {
        QCOMPARE(backup.exitCode, 0);
        // The backup path is all the tool prints on stdout; it lies in the 备份 folder and begins
        // with dp.
        backupFile = backup.out.trimmed();
        QVERIFY2(backupFile.startsWith(env.path("备份/dp")), qPrintable(backup.out + backup.err));
        Db copy;
        QVERIFY(copy.open(backupFile));
        QCOMPARE(copy.integrityCheck(), QStringLiteral("ok"));
    }

    // The dry run prints the row count but writes nothing, so the table stays empty.
    const Run dry = admin({"import", "employees", db, sample, "--dry-run"});
    QCOMPARE(dry.exitCode, 0);
    QVERIFY(dry.out.startsWith(QStringLiteral("rows\t2\t")));
    QCOMPARE(employees(db), 0);

    const Run imported = admin({"import", "employees", db, sample});
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(imported.out, QStringLiteral("rows\t2\n"));
    QCOMPARE(employees(db), 2);

    // The same rows again: each is refused with its reason, and nothing is written.
    const Run again = admin({"import", "employees", db, sample});
    // All or nothing: each refused row goes to stdout with its row number and reason, the summary
    // goes to stderr, and the count stays at 2.
    QCOMPARE(again.exitCode, 1);
    QCOMPARE(again.out,
             QStringLiteral("第 2 行：工号“E001”已经存在\n第 3 行：工号“E002”已经存在\n"));
    QCOMPARE(again.err.trimmed(), QStringLiteral("有 2 行数据不能导入，请先更正或删除这些行。"));
    QCOMPARE(employees(db), 2);

    const Run unconfirmed = admin({"restore", db, backupFile});
    // Without --yes the restore counts as bad arguments (exit status 2) and changes nothing.
    QCOMPARE(unconfirmed.exitCode, 2);
    QCOMPARE(employees(db), 2);

    const Run restored = admin({"restore", db, backupFile, "--yes"});
    if (server) {
        QCOMPARE(restored.exitCode, 1);
        QVERIFY2(restored.err.contains(QLatin1String("server")), qPrintable(restored.err));
        QCOMPARE(employees(db), 2);
        return;
    }
    QCOMPARE(restored.exitCode, 0);
    // The backup was taken before the import, so restoring it brings the table back to 0 rows.
    QCOMPARE(employees(db), 0);
    // The kept copy's path is everything after the first tab on stdout's first line. That copy
    // still holds the 2 imported employees.
    const QString kept = restored.out.section(u'\n', 0, 0).section(u'\t', 1);
    QVERIFY2(kept.startsWith(env.path("data/backup/dp")), qPrintable(restored.out));
    QCOMPARE(employees(kept), 2);
}

void AdminCommandsTest::refusalsAndBadArguments_data()
{
    QTest::addColumn<QStringList>("args"); // DB stands for a seeded database, W/ for a workbook
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // part of stderr
    QTest::newRow("backup without a folder") << QStringList{"backup", "DB"} << 2 << "usage";
    QTest::newRow("backup of no database")
        << QStringList{"backup", "nowhere.mdb", "F"} << 1 << "file not found";
    QTest::newRow("restore without a file")
        << QStringList{"restore", "DB", "--yes"} << 2 << "usage";
    QTest::newRow("restore of a workbook")
        << QStringList{"restore", "DB", "W/employees.xls", "--yes"} << 1
        << DatabaseRestore::WrongKey;
    QTest::newRow("restore of the database itself")
        << QStringList{"restore", "DB", "DB", "--yes"} << 1 << DatabaseRestore::SameFile;
    QTest::newRow("import of an unknown kind")
        << QStringList{"import", "drivers", "DB", "W/employees.xls"} << 2 << "usage";
    QTest::newRow("import by table name")
        << QStringList{"import", "t_cars", "DB", "W/vehicles.xls"} << 2 << "usage";
    QTest::newRow("import without a workbook")
        << QStringList{"import", "vehicles", "DB"} << 2 << "usage";
    QTest::newRow("import of a protected workbook")
        << QStringList{"import", "employees", "DB", "W/protected.xls"} << 1
        << WorkbookReader::PasswordProtected;
    // The expected text is the row-limit message filled in with the sheet name and
    // WorkbookReader::MaxRows.
    QTest::newRow("import of too many rows")
        << QStringList{"import", "employees", "DB", "W/large.xlsx", "--dry-run"} << 1
        << WorkbookReader::TooManyRows.arg(QStringLiteral("大表")).arg(WorkbookReader::MaxRows);
    QTest::newRow("import with refused rows, dry run")
        << QStringList{"import", "vehicles", "DB", "W/vehicles.xlsx", "--dry-run"} << 1
        << "有 2 行数据不能导入";
    QTest::newRow("import whose columns the map does not find")
        << QStringList{"import", "vehicles", "DB", "W/employees.xls"} << 1
        << "工作表中没有“车牌”列";
}

void AdminCommandsTest::refusalsAndBadArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // This row names the database itself as the backup, which needs the database to be a file; a
    // server database is not one.
    if (QTest::currentDataTag() == QLatin1String("restore of the database itself"))
        ORV_FILE_ONLY("the database is no file to restore from");
    TestEnvironment env;
    QVERIFY(env.createDatabase());
    // Placeholders become the seeded database path, a fixture workbook, or a folder path in the
    // environment. Other arguments, such as nowhere.mdb, pass unchanged.
    for (QString &arg : args) {
        if (arg == QLatin1String("DB"))
            arg = env.databasePath();
        else if (arg.startsWith(QLatin1String("W/")))
            arg = orvtest::workbook(arg.mid(2));
        else if (arg == QLatin1String("F"))
            arg = env.path(QStringLiteral("folder"));
    }
    const QByteArray before = stateOf(env.databasePath());
    // The state must not be empty, so that the final comparison cannot pass by comparing two empty
    // reads.
    QVERIFY(!before.isEmpty());
    const Run run = admin(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Every refusal and bad argument, dry runs with refused rows included, must leave the database
    // exactly as it was.
    QVERIFY(stateOf(env.databasePath()) == before);
}

ORV_TEST(AdminCommandsTest)
#include "AdminCommandsTest.moc"
