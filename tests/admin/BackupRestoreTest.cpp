// Backup and restore in one process: the backup is a checked copy, a restore refuses every file
// that is not a whole database of this program with the database untouched, and a restore keeps
// the database as it was before bringing the backup in.
#include "admin/DatabaseBackup.h"
#include "admin/DatabaseRestore.h"
#include "app/DataModule.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTest>

namespace {

// SHA-256 of a file's bytes, or an empty array when the file does not open. Used to show that a
// refused restore did not write the database.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

using orvtest::plates;

} // namespace

class BackupRestoreTest : public QObject {
    Q_OBJECT
private slots:
    void backupIsACheckedCopy();
    void restoreRefusesWithTheDatabaseUntouched_data();
    void restoreRefusesWithTheDatabaseUntouched();
    void restoreKeepsTheDatabaseAndBringsTheBackupIn();
};

void BackupRestoreTest::backupIsACheckedCopy()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addVehicle(QStringLiteral("京A1")));
    // On a server the backup is refused with a message naming the server, and nothing is written
    // to the folder.
    if (TestServer::inUse()) {
        // The server's administrator backs it up: the program makes no copy of it.
        QVERIFY(QDir().mkpath(env.path(QStringLiteral("backups"))));
        const BackupOutcome refused = DatabaseBackup::backup(
            dm().db(), env.path(QStringLiteral("backups")), QDate(2024, 3, 4));
        QVERIFY(!refused.ok);
        QVERIFY2(refused.error.contains(QLatin1String("server")), qPrintable(refused.error));
        QVERIFY(QDir(env.path(QStringLiteral("backups"))).isEmpty());
        return;
    }
    // The seeded folder is "backup" beside the database file.
    const QString folder = DatabaseBackup::storedFolder(dm().db());
    QCOMPARE(folder, env.path(QStringLiteral("data/backup")));
    const QDate day(2024, 3, 4);
    // backup does not create its folder: it fails while data/backup is missing and succeeds once
    // mkpath has made it.
    QVERIFY(!DatabaseBackup::backup(dm().db(), folder, day).ok); // the folder is not there yet
    QVERIFY(QDir().mkpath(folder));
    const BackupOutcome first = DatabaseBackup::backup(dm().db(), folder, day);
    QVERIFY2(first.ok, qPrintable(first.error));
    // The file name is dp followed by the day as yyyyMMdd, so 4 March 2024 gives dp20240304.back.
    QCOMPARE(first.path, QDir(folder).filePath(QStringLiteral("dp20240304.back")));
    QVERIFY(orvtest::addVehicle(QStringLiteral("京A2")));
    // A second backup on the same day reuses that name. Reading first.path afterwards shows both
    // plates, and the folder keeps a single file.
    QVERIFY(DatabaseBackup::backup(dm().db(), folder, day).ok); // the day's file replaced
    Db copy;
    QVERIFY(copy.open(first.path));
    QCOMPARE(copy.integrityCheck(), QStringLiteral("ok"));
    QCOMPARE(plates(copy), (QStringList{"京A1", "京A2"}));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("dp20240304.back")});

    // storeFolder and storedFolder round-trip the path as given.
    QVERIFY(DatabaseBackup::storeFolder(dm().db(), QStringLiteral("/srv/备份")));
    QCOMPARE(DatabaseBackup::storedFolder(dm().db()), QStringLiteral("/srv/备份"));
}

void BackupRestoreTest::restoreRefusesWithTheDatabaseUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged") << "damaged" << DatabaseRestore::Damaged;
    QTest::newRow("keyed otherwise") << "other key" << DatabaseRestore::WrongKey;
    QTest::newRow("plain SQLite") << "plain" << DatabaseRestore::WrongKey;
    QTest::newRow("not a database") << "text" << DatabaseRestore::WrongKey;
    QTest::newRow("cut") << "cut" << DatabaseRestore::WrongKey;
    QTest::newRow("empty") << "empty" << DatabaseRestore::WrongKey;
    QTest::newRow("another program's database")
        << "foreign" << DatabaseRestore::MissingTables.arg(QStringLiteral("SysInfo、OperList"));
    QTest::newRow("the database itself") << "itself" << DatabaseRestore::SameFile;
    QTest::newRow("missing") << "missing" << DatabaseRestore::NoSuchFile;
}

void BackupRestoreTest::restoreRefusesWithTheDatabaseUntouched()
{
    ORV_FILE_ONLY("backups and restores are copies of the file");
    QFETCH(QString, kind);
    QFETCH(QString, message);
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addVehicle(QStringLiteral("京A1")));
    const QString file = env.path(QStringLiteral("chosen.back"));
    const QString key = QString::fromLatin1(Db::DefaultKey);
    // A byte copy of the open database, taken before any change, is the base for the corrupted
    // kinds.
    QVERIFY(dm().db().copyFileTo(env.path(QStringLiteral("good.back"))));
    QByteArray good;
    {
        QFile f(env.path(QStringLiteral("good.back")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        good = f.readAll();
    }
    const auto write = [&](const QByteArray &bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QString chosen = file;
    if (kind == QLatin1String("damaged")) {
        // A page in the middle scrambled: it still opens (the first page is whole) but fails
        // the integrity check.
        QByteArray bytes = good;
        // Flips bits in 200 bytes of the fourth 4096-byte block, so the good copy must be at least
        // 12,588 bytes long.
        for (qsizetype i = 4096 * 3 + 100; i < 4096 * 3 + 300; ++i)
            bytes[i] = char(bytes[i] ^ 0x33);
        QVERIFY(write(bytes));
    } else if (kind == QLatin1String("other key") || kind == QLatin1String("foreign") ||
               kind == QLatin1String("plain")) {
        // These three kinds differ in the key the database is made with. The foreign one uses the
        // program's own key, so only its contents set it apart.
        Db other;
        QVERIFY(other.create(file, kind == QLatin1String("other key") ? QStringLiteral("别的密钥")
                                   : kind == QLatin1String("plain")   ? QString()
                                                                      : key));
        QVERIFY(other.execScript(QStringLiteral("create table T_cars(F_code text); insert into "
                                                "T_cars values('外来');")));
        // Every program table is created except SysInfo and OperList, so the expected message
        // names just those two, joined with 、.
        for (const QString &table : DatabaseRestore::programTables())
            if (table != QLatin1String("SysInfo") && table != QLatin1String("OperList"))
                QVERIFY(other.execScript(
                    QStringLiteral("create table if not exists %1(F_ID integer);").arg(table)));
    } else if (kind == QLatin1String("text")) {
        // The text, cut and empty kinds write bytes that are not a whole database; all three
        // expect the WrongKey message.
        QVERIFY(write("这不是数据库"));
    } else if (kind == QLatin1String("cut")) {
        QVERIFY(write(good.left(good.size() / 3)));
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(write({}));
    } else if (kind == QLatin1String("itself")) {
        // itself names the open database's own file. The last kind names a path that is never
        // written.
        chosen = env.databasePath();
    } else {
        chosen = env.path(QStringLiteral("no such.back"));
    }
    const QByteArray before = fileHash(env.databasePath());
    // The folder where a restore keeps its before-restore copy. A refused restore must leave it
    // missing or empty.
    const QString keep = env.path(QStringLiteral("kept"));

    // A fixed time, so any kept copy would get a known name.
    const RestoreOutcome outcome = DatabaseRestore::restore(
        dm().db(), chosen, keep, QDateTime(QDate(2024, 1, 2), QTime(3, 4)));
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.message, message);
    // The database is checked twice: its file bytes by hash, and its rows through the still-open
    // connection.
    QCOMPARE(fileHash(env.databasePath()), before);
    QCOMPARE(plates(dm().db()), QStringList{QStringLiteral("京A1")});
    QVERIFY(!QDir(keep).exists() || QDir(keep).isEmpty());
}

void BackupRestoreTest::restoreKeepsTheDatabaseAndBringsTheBackupIn()
{
    ORV_FILE_ONLY("backups and restores are copies of the file");
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addVehicle(QStringLiteral("京A1")));
    const QString backup = env.path(QStringLiteral("dp20240101.back"));
    // The backup holds only 京A1. 京A2 is added after it, so the restore must drop 京A2 while the
    // kept copy keeps it.
    QVERIFY(dm().db().copyFileTo(backup));
    QVERIFY(orvtest::addVehicle(QStringLiteral("京A2")));
    const QString keep = env.path(QStringLiteral("data/backup"));

    const QDateTime now(QDate(2024, 1, 2), QTime(3, 4, 5));
    const RestoreOutcome outcome = DatabaseRestore::restore(dm().db(), backup, keep, now);
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    // The kept copy's name adds the restore time as yyyyMMdd-HHmmss: 2024-01-02 03:04:05 gives
    // dp20240102-030405-before-restore.back.
    QCOMPARE(outcome.keptCopy,
             QDir(keep).filePath(QStringLiteral("dp20240102-030405-before-restore.back")));
    QCOMPARE(plates(dm().db()), QStringList{QStringLiteral("京A1")});
    QCOMPARE(dm().db().integrityCheck(), QStringLiteral("ok"));
    Db kept;
    QVERIFY(kept.open(outcome.keptCopy));
    QCOMPARE(plates(kept), (QStringList{"京A1", "京A2"}));
    // The connection goes on working on the restored contents, and a new one sees them.
    QVERIFY(orvtest::addVehicle(QStringLiteral("京A3")));
    Db again;
    QVERIFY(again.open(env.databasePath()));
    QCOMPARE(plates(again), (QStringList{"京A1", "京A3"}));
}

ORV_TEST(BackupRestoreTest)
#include "BackupRestoreTest.moc"
