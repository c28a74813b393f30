// Backup, restore and import while other copies of the program work on the file, and a copy
// killed at random moments while it restores and imports.
//
// - A backup taken while another copy saves opens with the key, passes the integrity check and
//   holds no half save.
// - A restore while another copy is connected leaves that copy working on the restored data.
//   These two run through the admin layer and through the backup window's buttons.
// - A copy restoring two backups in turn and importing a workbook is killed (SIGKILL) again and
//   again: after every kill the file opens with its key, passes the integrity check and holds
//   one backup's contents whole, with whole imports only. 20 kills here; ORV_CRASH_KILLS=200 for
//   the full run.
#include "ProgramCopy.h"
#include "SavePaths.h"
#include "SaveRun.h"
#include "admin/DatabaseBackup.h"
#include "admin/DatabaseRestore.h"
#include "admin/WorkbookImport.h"
#include "admin/WorkbookReader.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"
#include "tools/DataBackupWindow.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr int ImportedNames = 2000;
const QString Marker = QStringLiteral("恢复标记");

QString namesWorkbook()
{
    return QDir(QStringLiteral(ORV_WORKBOOK_FIXTURES)).filePath(QStringLiteral("names.xlsx"));
}

qint64 count(Db &db, const QString &sql)
{
    const QueryResult r = db.query(sql);
    return r.ok && r.rows.rowCount() == 1 ? r.rows.integer(0, 0) : -1;
}

// A copy saving code batches until killed; it reports each and, when it changes, how many
// vehicles named Marker it sees.
//   save-and-look DATABASE TAG
int saveAndLook(const QStringList &args)
{
    if (args.size() != 2)
        return 2;
    harness::ProgramCopy copy(args[0]);
    if (!copy.connected())
        return 1;
    harness::SaveContext context{&copy.dm(), QString(), args[1]};
    const harness::SavePath &batch = *harness::savePath(QStringLiteral("code batch"));
    harness::report(QStringLiteral("ready"));
    qint64 seen = -2;
    const QDeadlineTimer stop(60000);
    for (int n = 0; !stop.hasExpired(); ++n) {
        harness::saveAndReport(batch, context, n);
        const qint64 markers =
            count(copy.dm().db(),
                  QStringLiteral("select count(*) from T_cars where F_code = '") + Marker + u'\'');
        if (markers != seen)
            harness::report(QStringLiteral("wrong marker %1").arg(seen = markers));
    }
    return 0;
}
ORV_TEST_HELPER("save-and-look", saveAndLook)

// Restores the two backups in turn and imports the names between them, until killed.
//   maintenance-loop DATABASE BACKUP-A BACKUP-B FOLDER
int maintenanceLoop(const QStringList &args)
{
    if (args.size() != 4)
        return 2;
    harness::ProgramCopy copy(args[0]);
    if (!copy.connected())
        return 1;
    Db &db = copy.dm().db();
    const Workbook names = WorkbookReader::read(namesWorkbook());
    if (!names.ok())
        return 1;
    harness::report(QStringLiteral("ready"));
    const QDeadlineTimer stop(60000);
    for (int n = 0; !stop.hasExpired(); ++n) {
        QString error;
        bool done = false;
        if (n % 3 == 2) {
            WorkbookImport import(db, *ImportTargets::find(QStringLiteral("employees")));
            QList<ImportRow> rows;
            done = import.loadMap(&error) && import.rowsOf(names.sheets.at(0), &rows, &error) &&
                   import.write(rows, {}, nullptr, &error);
        } else {
            const RestoreOutcome restored = DatabaseRestore::restore(
                db, args[1 + n % 3], args[3], QDateTime::currentDateTime().addSecs(n));
            done = restored.ok;
            error = restored.message;
        }
        harness::report(done ? QStringLiteral("done %1 0 maintenance").arg(n)
                             : QStringLiteral("failed %1 maintenance 0 %2").arg(n).arg(error));
    }
    return 0;
}
ORV_TEST_HELPER("maintenance-loop", maintenanceLoop)

// One of the two backups: its company memo names it, and it holds its own vehicles. Both map
// only the names for the import.
bool makeBackup(DataModule &dm, const QString &name, int vehicles, const QString &path)
{
    Db &db = dm.db();
    Transaction transaction(db);
    if (!db.exec(QStringLiteral("delete from T_cars")) ||
        !db.exec(QStringLiteral("update SysInfo set F_Mem = :m"), {{QStringLiteral("m"), name}}) ||
        !db.exec(QStringLiteral("update cfg_import set F_Field = '' where F_tablename = "
                                "'t_employee' and S_Field <> 'F_name'")))
        return false;
    for (int i = 0; i < vehicles; ++i)
        if (!db.exec(QStringLiteral("insert into T_cars(F_code) values(:c)"),
                     {{QStringLiteral("c"), QStringLiteral("%1-%2").arg(name).arg(i)}}))
            return false;
    return transaction.commit() && db.copyFileTo(path);
}

// What the file holds: one backup whole, and whole imports only; empty when so.
QString wrongContents(Db &db, const QMap<QString, int> &vehicles)
{
    const QueryResult memo = db.query(QStringLiteral("select F_Mem from SysInfo"));
    const QString name = memo.ok && memo.rows.rowCount() == 1 ? memo.rows.text(0, 0) : QString();
    if (!vehicles.contains(name))
        return QStringLiteral("the company row is %1").arg(name);
    const qint64 own = count(db, QStringLiteral("select count(*) from T_cars where F_code like '") +
                                     name + QStringLiteral("-%'"));
    const qint64 all = count(db, QStringLiteral("select count(*) from T_cars"));
    if (own != vehicles.value(name) || all != own)
        return QStringLiteral("backup %1 with %2 of its %3 vehicles and %4 in all")
            .arg(name)
            .arg(own)
            .arg(vehicles.value(name))
            .arg(all);
    const qint64 imported = count(db, QStringLiteral("select count(*) from T_employee"));
    if (imported < 0 || imported % ImportedNames != 0)
        return QStringLiteral("%1 employees: a torn import").arg(imported);
    return {};
}

} // namespace

class MaintenanceCopiesTest : public QObject {
    Q_OBJECT
    static void throughTheWindowOrNot()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("admin layer") << false;
        QTest::newRow("backup window") << true;
    }
private slots:
    void backupWhileAnotherCopySaves_data() { throughTheWindowOrNot(); }
    void backupWhileAnotherCopySaves();
    void restoreWhileAnotherCopyIsConnected_data() { throughTheWindowOrNot(); }
    void restoreWhileAnotherCopyIsConnected();
    void killedDuringRestoresAndImports();
};

void MaintenanceCopiesTest::backupWhileAnotherCopySaves()
{
    ORV_FILE_ONLY("backups and restores are copies of the file");
    QFETCH(bool, window);
    TestEnvironment env;
    DataModule &dm = env.connect();
    DataBackupWindow backupWindow;
    backupWindow.show();
    QProcess copy;
    harness::SaveReports reports;
    QVERIFY(harness::startCopy(copy, reports, QStringLiteral("save-and-look"),
                               {env.databasePath(), QStringLiteral("copy")}));
    const harness::SaveContext context{nullptr, QString(), QStringLiteral("copy")};
    for (int n = 1; n <= 6; ++n) {
        // Some saves between the backups.
        const int before = int(reports.done.size());
        QTRY_VERIFY((reports.read(copy.readAllStandardOutput()), reports.done.size() > before + 3));
        const QString folder = env.path(QStringLiteral("b%1").arg(n));
        QVERIFY(QDir().mkpath(folder));
        const QDate day(2024, 5, n);
        if (window) {
            env.platform().clock = QDateTime(day, QTime(9, 0));
            backupWindow.findChild<QLineEdit *>(QStringLiteral("edtBackPath"))->setText(folder);
            env.platform().answers.enqueue(Platform::Answer::No); // no compaction
            backupWindow.findChild<QPushButton *>(QStringLiteral("BackData"))->click();
            QCOMPARE(env.platform().lastText(), DatabaseBackup::Succeeded);
        } else {
            const BackupOutcome backup = DatabaseBackup::backup(dm.db(), folder, day);
            QVERIFY2(backup.ok, qPrintable(backup.error));
        }
        Db taken;
        QVERIFY(taken.open(DatabaseBackup::fileFor(folder, day)));
        QCOMPARE(taken.integrityCheck(), QStringLiteral("ok"));
        // Every batch the copy had reported before the backup began is whole in it, and none
        // is torn.
        qint64 checks = 0;
        QMap<int, QString> reported;
        for (auto it = reports.done.cbegin(); it != reports.done.cend() && reported.size() < before;
             ++it)
            reported.insert(it.key(), it.value());
        QCOMPARE(harness::firstLost(taken, context, reported, &checks), QString());
        const qint64 codes =
            count(taken, QStringLiteral("select count(*) from t_code where F_type = 'copy'"));
        QCOMPARE(codes % 3, 0);
    }
    copy.kill();
    copy.waitForFinished(10000);
    reports.read(copy.readAllStandardOutput());
    QVERIFY2(reports.failed.isEmpty(), qPrintable(reports.failed.join(u'\n')));
}

void MaintenanceCopiesTest::restoreWhileAnotherCopyIsConnected()
{
    ORV_FILE_ONLY("backups and restores are copies of the file");
    TestEnvironment env;
    DataModule &dm = env.connect();
    const QString backup = env.path(QStringLiteral("marked.back"));
    QVERIFY(dm.db().exec(QStringLiteral("insert into T_cars(F_code) values(:c)"),
                         {{QStringLiteral("c"), Marker}}));
    QVERIFY(dm.db().copyFileTo(backup));
    QVERIFY(dm.db().exec(QStringLiteral("delete from T_cars")));

    QProcess copy;
    harness::SaveReports reports;
    QVERIFY(harness::startCopy(copy, reports, QStringLiteral("save-and-look"),
                               {env.databasePath(), QStringLiteral("copy")}));
    QTRY_VERIFY((reports.read(copy.readAllStandardOutput()), reports.done.size() > 3));
    QCOMPARE(reports.wrong, QStringList{QStringLiteral("wrong marker 0")});

    if (QFETCH(bool, window); window) {
        DataBackupWindow backupWindow;
        backupWindow.show();
        env.platform().inputs.enqueue(DatabaseRestore::Code);
        env.platform().files.enqueue(backup);
        env.platform().answers.enqueue(Platform::Answer::Yes); // restore
        env.platform().answers.enqueue(Platform::Answer::No);  // no restart
        backupWindow.findChild<QPushButton *>(QStringLiteral("RecoverData"))->click();
        QCOMPARE(env.platform().texts(),
                 (QStringList{DatabaseRestore::Confirmation, DatabaseRestore::RestartQuestion}));
    } else {
        const RestoreOutcome outcome = DatabaseRestore::restore(
            dm.db(), backup, env.path(QStringLiteral("kept")), QDateTime::currentDateTime());
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
    }
    // The copy sees the restored vehicle and goes on saving into the restored file.
    QTRY_VERIFY((reports.read(copy.readAllStandardOutput()), reports.wrong.size() == 2));
    QCOMPARE(reports.wrong.last(), QStringLiteral("wrong marker 1"));
    const int seenAt = reports.done.lastKey();
    QTRY_VERIFY((reports.read(copy.readAllStandardOutput()), reports.done.lastKey() > seenAt + 3));
    copy.kill();
    copy.waitForFinished(10000);
    reports.read(copy.readAllStandardOutput());
    QVERIFY2(reports.failed.isEmpty(), qPrintable(reports.failed.join(u'\n')));

    Db db;
    QVERIFY(db.open(env.databasePath()));
    QCOMPARE(db.integrityCheck(), QStringLiteral("ok"));
    QCOMPARE(
        count(db, QStringLiteral("select count(*) from T_cars where F_code = '") + Marker + u'\''),
        1);
    QMap<int, QString> after;
    for (auto it = reports.done.constFind(seenAt + 1); it != reports.done.cend(); ++it)
        after.insert(it.key(), it.value());
    qint64 checks = 0;
    QCOMPARE(harness::firstLost(db, {nullptr, QString(), QStringLiteral("copy")}, after, &checks),
             QString());
    // This copy's connection works on the same restored file.
    const QString codes = QStringLiteral("select count(*) from t_code where F_type = 'copy'");
    QCOMPARE(count(dm.db(), codes), count(db, codes));
}

void MaintenanceCopiesTest::killedDuringRestoresAndImports()
{
    ORV_FILE_ONLY("restores are copies of the file");
    TestEnvironment env;
    DataModule &dm = env.connect();
    const QString a = env.path(QStringLiteral("a.back"));
    const QString b = env.path(QStringLiteral("b.back"));
    const QMap<QString, int> vehicles{{QStringLiteral("A"), 300}, {QStringLiteral("B"), 500}};
    QVERIFY(makeBackup(dm, QStringLiteral("B"), vehicles.value("B"), b));
    QVERIFY(makeBackup(dm, QStringLiteral("A"), vehicles.value("A"), a));
    const QString kept = env.path(QStringLiteral("kept"));

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const int kills = harness::crashKills();
    int restores = 0;
    int imports = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess copy;
        harness::SaveReports reports;
        QVERIFY2(harness::startCopy(copy, reports, QStringLiteral("maintenance-loop"),
                                    {env.databasePath(), a, b, kept}),
                 qPrintable(QStringLiteral("kill %1: %2 %3")
                                .arg(kill)
                                .arg(reports.failed.join(u'\n'),
                                     QString::fromUtf8(copy.readAllStandardError()))));
        // A restore takes most of a second (four openings with the key, three checks); the kill
        // lands anywhere in the next few operations.
        QVERIFY(harness::killAfter(copy, reports, int(random.bounded(3000))));
        QVERIFY2(reports.failed.isEmpty(), qPrintable(reports.failed.join(u'\n')));
        for (const int n : reports.done.keys())
            ++(n % 3 == 2 ? imports : restores);
        // The copies kept before each restore are not what this test looks at.
        QVERIFY(QDir(kept).removeRecursively());

        Db db;
        QVERIFY2(
            db.open(env.databasePath()),
            qPrintable(
                QStringLiteral("kill %1 (seed %2): %3").arg(kill).arg(seed).arg(db.lastError())));
        QCOMPARE(db.integrityCheck(), QStringLiteral("ok"));
        const QString wrong = wrongContents(db, vehicles);
        QVERIFY2(
            wrong.isEmpty(),
            qPrintable(QStringLiteral("kill %1 (seed %2): %3").arg(kill).arg(seed).arg(wrong)));
    }
    qInfo("%d kills during %d restores and %d imports reported done", kills, restores, imports);
}

ORV_TEST(MaintenanceCopiesTest)
#include "MaintenanceCopiesTest.moc"
