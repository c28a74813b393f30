// The backup window while another copy of the program works on the file: its 备份 gives a whole,
// checked file while the other copy saves, and its 恢复 leaves the other copy working on the
// restored data.
#include "ProgramCopy.h"
#include "SavePaths.h"
#include "SaveRun.h"
#include "admin/DatabaseBackup.h"
#include "admin/DatabaseRestore.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "tools/DataBackupWindow.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

using A = Platform::Answer;

// Runs a second copy of the program in save-and-look mode on the test database while this process
// clicks the backup window's buttons. The first test takes three dated backups, each after three
// more batches from the copy, then checks each file's integrity and that every batch reported
// before the click is whole in it. The second test makes a backup holding one Marker vehicle,
// deletes the vehicle, restores through the window while the copy runs, and expects the copy's
// marker report to go from 0 to 1. Both kill the copy at the end and require that no failed
// reports were collected.
const QString Marker = QStringLiteral("恢复标记"); // as the save-and-look copy looks for it

qint64 count(Db &db, const QString &sql)
{
    const QueryResult r = db.query(sql);
    // Gives -1 when the query fails or returns other than one row, so a broken query never matches
    // a real count.
    return r.ok && r.rows.rowCount() == 1 ? r.rows.integer(0, 0) : -1;
}

// Waits until the copy reported `more` saves beyond those it had.
bool moreSaves(QProcess &copy, harness::SaveReports &reports, int more)
{
    // The target counts from reports already read: with 4 done and more = 3 it waits for 7, for at
    // most 20 seconds.
    const qsizetype target = reports.done.size() + more;
    const QDeadlineTimer patience(20000);
    while (reports.done.size() < target && !patience.hasExpired()) {
        // Waiting at most 100 ms per pass lets the loop check the deadline about ten times a
        // second.
        copy.waitForReadyRead(100);
        reports.read(copy.readAllStandardOutput());
    }
    return reports.done.size() >= target;
}

void stop(QProcess &copy, harness::SaveReports &reports)
{
    copy.kill();
    copy.waitForFinished(10000);
    // Reading output after the kill keeps the reports the copy wrote just before it died,
    // including any failures.
    reports.read(copy.readAllStandardOutput());
}

} // namespace

class BackupWindowCopiesTest : public QObject {
    Q_OBJECT
private slots:
    void backupWhileAnotherCopySaves();
    void restoreWhileAnotherCopyIsConnected();
};

void BackupWindowCopiesTest::backupWhileAnotherCopySaves()
{
    TestEnvironment env;
    env.connect();
    const QString folder = env.path(QStringLiteral("data/backup"));
    QVERIFY(QDir().mkpath(folder));
    QProcess copy;
    harness::SaveReports reports;
    QVERIFY(harness::startCopy(copy, reports, QStringLiteral("save-and-look"),
                               {env.databasePath(), QStringLiteral("copy")}));
    DataBackupWindow window;
    window.show();
    for (int day = 1; day <= 3; ++day) {
        QVERIFY(moreSaves(copy, reports, 3));
        // Snapshot taken before the click: batches reported later may or may not be in the backup,
        // so only these are checked.
        const QMap<int, QString> before = reports.done;
        // The clock's date names the backup file, which fileFor below finds again from the same
        // day.
        env.platform().clock = QDateTime(QDate(2024, 5, day), QTime(9, 0));
        env.platform().clearRecord();
        env.platform().answers.enqueue(A::No); // no compaction
        window.findChild<QPushButton *>(QStringLiteral("BackData"))->click();
        QCOMPARE(env.platform().lastText(), DatabaseBackup::Succeeded);

        Db taken;
        QVERIFY(taken.open(DatabaseBackup::fileFor(folder, QDate(2024, 5, day))));
        QCOMPARE(taken.integrityCheck(), QStringLiteral("ok"));
        // Every batch reported before the backup is whole in it, and none is torn.
        qint64 checks = 0;
        QCOMPARE(harness::firstLost(taken, {nullptr, QString(), QStringLiteral("copy")}, before,
                                    &checks),
                 QString());
        // A count not divisible by three would mean a batch entered the backup only in part.
        QCOMPARE(count(taken, QStringLiteral("select count(*) from t_code where F_type = 'copy'")) %
                     3,
                 0);
    }
    stop(copy, reports);
    QVERIFY2(reports.failed.isEmpty(), qPrintable(reports.failed.join(u'\n')));
}

void BackupWindowCopiesTest::restoreWhileAnotherCopyIsConnected()
{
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
    QVERIFY(moreSaves(copy, reports, 3));
    // The copy starts at 0 markers because the marker row was deleted after the backup file was
    // copied.
    QCOMPARE(reports.wrong, QStringList{QStringLiteral("wrong marker 0")});

    DataBackupWindow window;
    window.show();
    // The click takes the queued code, backup file and answers in that order: code, file, yes to
    // restore, no to restart.
    env.platform().inputs.enqueue(DatabaseRestore::Code);
    env.platform().files.enqueue(backup);
    env.platform().answers.enqueue(A::Yes); // restore
    env.platform().answers.enqueue(A::No);  // no restart
    window.findChild<QPushButton *>(QStringLiteral("RecoverData"))->click();
    QCOMPARE(env.platform().texts(),
             (QStringList{DatabaseRestore::Confirmation, DatabaseRestore::RestartQuestion}));

    // The copy sees the restored vehicle and goes on saving into the restored file.
    QTRY_VERIFY((reports.read(copy.readAllStandardOutput()), reports.wrong.size() == 2));
    // A report of 1 shows that the copy's own connection now reads the restored file.
    QCOMPARE(reports.wrong.last(), QStringLiteral("wrong marker 1"));
    // Batches after this one were saved after the copy saw the restore, so they must all be in the
    // restored file.
    const int seenAt = reports.done.lastKey();
    QVERIFY(moreSaves(copy, reports, 3));
    stop(copy, reports);
    QVERIFY2(reports.failed.isEmpty(), qPrintable(reports.failed.join(u'\n')));

    Db db;
    QVERIFY(db.open(env.databasePath()));
    QCOMPARE(db.integrityCheck(), QStringLiteral("ok"));
    QMap<int, QString> after;
    // If no batch numbered seenAt + 1 was reported, constFind returns the end and the map stays
    // empty.
    for (auto it = reports.done.constFind(seenAt + 1); it != reports.done.cend(); ++it)
        after.insert(it.key(), it.value());
    qint64 checks = 0;
    QCOMPARE(harness::firstLost(db, {nullptr, QString(), QStringLiteral("copy")}, after, &checks),
             QString());
    // This program's connection works on the same restored file.
    QCOMPARE(count(dm.db(), QStringLiteral("select count(*) from t_code where F_type = 'copy'")),
             count(db, QStringLiteral("select count(*) from t_code where F_type = 'copy'")));
}

ORV_TEST(BackupWindowCopiesTest)
#include "BackupWindowCopiesTest.moc"
