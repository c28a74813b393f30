// The backup window's own paths: the questions around a backup by hand, the settings of 确定,
// and the restore's code, file dialog, confirmation and refusals as the operator meets them.
#include "tools/DataBackupWindow.h"
#include "admin/DatabaseBackup.h"
#include "admin/DatabaseRestore.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "support/ModalHelper.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"
#include "support/program/ProgramFixture.h"
#include "tools/FolderPicker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

using A = Platform::Answer;
using K = Platform::MessageKind;

const QDate Today(2024, 5, 6);

using orvtest::plates;

QStringList platesIn(const QString &file)
{
    Db db;
    // A file that fails to open, or whose integrity check is not exactly "ok", yields one marker
    // entry instead of plates, so a comparison with a plate list fails visibly instead of matching
    // an empty list.
    if (!db.open(file) || db.integrityCheck() != QLatin1String("ok"))
        return {QStringLiteral("not a whole database")};
    return plates(db);
}

// SHA-256 of the whole file, used to show that a stopped or refused restore left the database file
// byte for byte as it was; a file that cannot be read gives an empty array.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The kinds of the messages in the platform's record, in the order shown, so a test can check that
// a question was followed by an error rather than by some other kind of box.
QList<K> kinds(const ScriptedPlatform &platform)
{
    QList<K> all;
    for (const ScriptedPlatform::Shown &shown : platform.shown)
        all << shown.kind;
    return all;
}

// A connected environment with its clock at 10:00 on Today, one vehicle 京A1, and a shown
// DataBackupWindow; most helpers find widgets by object name, so a renamed widget makes them
// return null.
struct BackupWindow {
    TestEnvironment env;
    std::unique_ptr<DataBackupWindow> window;

    BackupWindow()
    {
        env.connect();
        // The clock is set before the window opens because the backup file name is taken from the
        // platform's date.
        env.platform().clock = QDateTime(Today, QTime(10, 0));
        orvtest::addVehicle(QStringLiteral("京A1"));
        open();
    }
    void open()
    {
        // Replacing the pointer destroys any earlier window, so a second open() shows the settings
        // as a new window loads them, not as the old widgets held them.
        window = std::make_unique<DataBackupWindow>();
        window->show();
    }
    ScriptedPlatform &platform() { return env.platform(); }
    QLineEdit *path() const
    {
        return window->findChild<QLineEdit *>(QStringLiteral("edtBackPath"));
    }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QRadioButton *mode(int n) const
    {
        return window->findChild<QRadioButton *>(QStringLiteral("rbMode%1").arg(n));
    }
    // On the round box: a radio button takes clicks on its box and caption only.
    void choose(int n)
    {
        // The click goes 8 pixels in from the left edge and halfway down, where the indicator
        // sits, rather than at the widget's centre.
        QTest::mouseClick(mode(n), Qt::LeftButton, {}, QPoint(8, mode(n)->height() / 2));
    }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Clearing first makes the typed text replace the path instead of being appended; keyClicks
    // sends real key events, as an operator's typing would.
    void type(const QString &folder)
    {
        path()->clear();
        QTest::keyClicks(path(), folder);
    }
    // Clears the record of shown messages and dialogs, then queues the answers the scripted
    // platform gives to questions in turn, so texts() after the next click holds only that step's
    // messages.
    void answer(std::initializer_list<A> answers)
    {
        platform().clearRecord();
        for (A a : answers)
            platform().answers.enqueue(a);
    }
    // The folder as saved in SysInfo, which may be relative ("backup") while the window shows the
    // absolute path beside the database.
    QString storedFolder()
    {
        return dm().QueryString(QStringLiteral("select F_BakPath from SysInfo"));
    }
    // Reads ibak from the [config] section of the environment's config.ini; -1 means the key is
    // missing.
    int storedMode() const
    {
        return IniFile(env.path(QStringLiteral("config.ini")))
            .readInteger(QStringLiteral("config"), QStringLiteral("ibak"), -1);
    }
    // A folder that cannot be made: a file stands where its parent would.
    QString folderUnderAFile()
    {
        QFile plain(env.path(QStringLiteral("a-file")));
        // If the blocking file cannot be written, an empty path comes back instead.
        return plain.open(QIODevice::WriteOnly) ? env.path(QStringLiteral("a-file/sub"))
                                                : QString();
    }
    QString todaysFile(const QString &folder) const
    {
        // The file name depends only on the folder and the date, so the test works out the same
        // name the backup writes.
        return DatabaseBackup::fileFor(folder, Today);
    }
};

QString missingFolder(const QString &folder)
{
    // The question asked for a folder that does not exist; it has a blank before 不存在, and the
    // creation failure from Button1 lacks a blank before 创建 while the one from BackData has it.
    return QStringLiteral("当前目录") + folder + QStringLiteral(" 不存在，是否创建！");
}

} // namespace

// Slots ending in _data supply the rows for the slot with the same name minus the suffix.
class DataBackupWindowTest : public QObject {
    Q_OBJECT
private slots:
    void commandOpensTheWindow();
    void okStoresThePathAndTheMode();
    void folderButtonPicksThroughThePlatform();
    void backupAsksForAMissingFolder();
    void secondBackupOfTheDayAsksBeforeOverwriting();
    void compactionIsOfferedAfterTheBackup_data();
    void compactionIsOfferedAfterTheBackup();
    void restoreNeedsTheCode_data();
    void restoreNeedsTheCode();
    void restoreStoppedBeforeItStartsLeavesTheDatabase_data();
    void restoreStoppedBeforeItStartsLeavesTheDatabase();
    void refusedFileLeavesTheDatabaseUntouched_data();
    void refusedFileLeavesTheDatabaseUntouched();
    void restoreBringsTheBackupInAndKeepsTheOldDatabase();
    void restoreWhileAnotherConnectionWritesSaysTheDatabaseIsInUse();
};

void DataBackupWindowTest::commandOpensTheWindow()
{
    orvtest::LoggedInProgram program;
    QVERIFY(program.loggedIn());
    QString caption;
    QString shownPath;
    // The window runs modally, so the handler must be registered before the command opens it; it
    // records the title and path, then clicks Button2 to close the window so openCommand can
    // return.
    orvtest::whenModalNamed(QStringLiteral("TFrmDataBack"), [&](QWidget *window) {
        caption = window->windowTitle();
        shownPath = window->findChild<QLineEdit *>(QStringLiteral("edtBackPath"))->text();
        window->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    });
    program.openCommand(106);
    QCOMPARE(caption, DataBackupWindow::Caption);
    // The seeded relative folder, shown where it lies: beside the database file.
    QCOMPARE(shownPath, program.env().path(QStringLiteral("data/backup")));
}

void DataBackupWindowTest::okStoresThePathAndTheMode()
{
    BackupWindow w;
    // The window shows this absolute path, while storedFolder below reads back the relative
    // "backup".
    const QString seeded = w.env.path(QStringLiteral("data/backup"));
    QCOMPARE(w.path()->text(), seeded);
    QVERIFY(w.mode(0)->isChecked());

    // Unchanged, the stored folder stays relative, so the backups move with the installation.
    w.choose(1);
    // One Yes for the missing-folder question, since the seeded folder has not been made yet.
    w.answer({A::Yes});
    w.click("Button1");
    QCOMPARE(w.platform().texts(), QStringList{missingFolder(seeded)});
    QVERIFY(QDir(seeded).exists());
    QCOMPARE(w.storedFolder(), QStringLiteral("backup"));
    QCOMPARE(w.storedMode(), 1);
    // The in-memory global follows the saved mode as well as config.ini.
    QCOMPARE(Globals::AutoBackupMode, 1);

    // A new folder the operator declines to make: nothing is stored, the path box has the focus.
    const QString other = w.env.path(QStringLiteral("elsewhere/backups"));
    w.window->activateWindow();
    // The earlier message may have taken activation; focus can only be checked once the window is
    // active again.
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    w.type(other);
    w.choose(3);
    // Declining the question stops the whole save: neither the new folder nor mode 3 is written.
    w.answer({A::No});
    w.click("Button1");
    QCOMPARE(w.platform().texts(), QStringList{missingFolder(other)});
    QCOMPARE(w.storedFolder(), QStringLiteral("backup"));
    QCOMPARE(w.storedMode(), 1);
    // QTRY_VERIFY keeps running the event loop until the focus arrives or the wait runs out.
    QTRY_VERIFY(w.path()->hasFocus());

    // The same settings answered with Yes: the folder is made, and both the absolute path and mode
    // 3 are stored.
    w.answer({A::Yes});
    w.click("Button1");
    QVERIFY(QDir(other).exists());
    QCOMPARE(w.storedFolder(), other);
    QCOMPARE(w.storedMode(), 3);
    QCOMPARE(Globals::AutoBackupMode, 3);
    QVERIFY(w.window->isVisible()); // 确定 leaves the window open

    // A folder that cannot be made is reported (without a blank before 创建, as 确定 words it).
    const QString impossible = w.folderUnderAFile();
    w.type(impossible);
    w.answer({A::Yes});
    w.click("Button1");
    QCOMPARE(w.platform().texts(),
             (QStringList{missingFolder(impossible),
                          QStringLiteral("目录") + impossible +
                              QStringLiteral("创建失败,请检测路径是否合法!")}));
    // After the failure the folder stored before is kept.
    QCOMPARE(w.storedFolder(), other);

    // Opened again, the window shows what was stored.
    w.open();
    // The new window reads the stored folder and mode, not the widgets of the window it replaced.
    QCOMPARE(w.path()->text(), other);
    QVERIFY(w.mode(3)->isChecked());
}

void DataBackupWindowTest::folderButtonPicksThroughThePlatform()
{
    BackupWindow w;
    auto *pick = w.window->findChild<QToolButton *>(QStringLiteral("btnSelectPath"));
    const QString chosen = w.env.path(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen));
    // The seeded folder does not exist yet: the dialog opens at the nearest folder above it (the
    // database file's; made here for a database on the server).
    QVERIFY(QDir().mkpath(w.env.path(QStringLiteral("data"))));
    // The scripted choice ends in two blanks; the path box shows it without them, so the picked
    // folder is trimmed.
    w.platform().files.enqueue(chosen + QStringLiteral("  "));
    QTest::mouseClick(pick, Qt::LeftButton);
    QCOMPARE(w.platform().dialogs.size(), 1);
    QCOMPARE(w.platform().dialogs.at(0).what, QStringLiteral("folder"));
    QCOMPARE(w.platform().dialogs.at(0).caption, FolderPicker::Caption);
    QCOMPARE(w.platform().dialogs.at(0).folder, w.env.path(QStringLiteral("data")));
    QCOMPARE(w.path()->text(), chosen);
    // Cancelled, the path stays.
    QTest::mouseClick(pick, Qt::LeftButton);
    // No file is queued this time, so the dialog comes back cancelled; it opens at the folder now
    // in the path box.
    QCOMPARE(w.platform().dialogs.last().folder, chosen);
    QCOMPARE(w.path()->text(), chosen);
}

void DataBackupWindowTest::backupAsksForAMissingFolder()
{
    ORV_FILE_ONLY("backups are copies of the file");
    BackupWindow w;
    const QString folder = w.env.path(QStringLiteral("new/deeper"));
    // A trailing blank is typed; the question and the folder checked afterwards use the trimmed
    // path.
    w.type(folder + QStringLiteral(" "));
    // No to creating the folder stops the backup before anything is written.
    w.answer({A::No});
    w.click("BackData");
    QCOMPARE(w.platform().texts(), QStringList{missingFolder(folder)});
    QVERIFY(!QDir(folder).exists());

    // Yes makes the folder, and No declines the compaction offered afterwards, yet the backup is
    // still reported as done.
    w.answer({A::Yes, A::No});
    w.click("BackData");
    QCOMPARE(w.platform().texts(),
             (QStringList{missingFolder(folder), DataBackupWindow::CompactQuestion,
                          DatabaseBackup::Succeeded}));
    // The copy opens as a whole database holding the single seeded plate.
    QCOMPARE(platesIn(w.todaysFile(folder)), QStringList{QStringLiteral("京A1")});

    // A folder that cannot be made stops the backup.
    const QString impossible = w.folderUnderAFile();
    w.type(impossible);
    w.answer({A::Yes});
    w.click("BackData");
    QCOMPARE(w.platform().texts(),
             (QStringList{missingFolder(impossible),
                          QStringLiteral("目录") + impossible +
                              QStringLiteral(" 创建失败,请检测路径是否合法!")}));
    // The failure shows as an error right after the question, with no compaction question and no
    // success message.
    QCOMPARE(kinds(w.platform()), (QList<K>{K::Question, K::Error}));
}

void DataBackupWindowTest::secondBackupOfTheDayAsksBeforeOverwriting()
{
    ORV_FILE_ONLY("backups are copies of the file");
    BackupWindow w;
    const QString folder = w.env.path(QStringLiteral("data/backup"));
    const QString file = w.todaysFile(folder);
    // First backup of the day: Yes makes the missing data/backup, No declines compaction.
    w.answer({A::Yes, A::No});
    w.click("BackData");
    QCOMPARE(w.platform().lastText(), DatabaseBackup::Succeeded);
    // A vehicle added after the first backup tells an overwritten file apart from the old one.
    QVERIFY(orvtest::addVehicle(QStringLiteral("京C3")));

    // No to the overwrite question stops before copying, so the file still holds only 京A1; the \r
    // is part of the expected message text.
    w.answer({A::No});
    w.click("BackData");
    QCOMPARE(w.platform().texts(),
             QStringList{QStringLiteral("备份文件 \"") + file +
                         QStringLiteral("\" 已经存在，\r真的要复盖当前备份吗？")});
    QCOMPARE(platesIn(file), QStringList{QStringLiteral("京A1")});

    // Yes overwrites and No declines compaction: three texts in all, the overwrite question, the
    // compaction question and the success.
    w.answer({A::Yes, A::No});
    w.click("BackData");
    QCOMPARE(w.platform().texts().size(), 3);
    QCOMPARE(w.platform().lastText(), DatabaseBackup::Succeeded);
    QCOMPARE(platesIn(file), (QStringList{QStringLiteral("京A1"), QStringLiteral("京C3")}));

    // The next day has a file of its own.
    w.platform().clock = w.platform().clock.addDays(1);
    w.answer({A::No});
    w.click("BackData");
    QCOMPARE(w.platform().texts(),
             (QStringList{DataBackupWindow::CompactQuestion, DatabaseBackup::Succeeded}));
    QVERIFY(QFileInfo::exists(DatabaseBackup::fileFor(folder, Today.addDays(1))));
}

void DataBackupWindowTest::compactionIsOfferedAfterTheBackup_data()
{
    // otherReader keeps a read transaction open through a second connection while the backup runs;
    // texts is the full sequence of messages expected.
    QTest::addColumn<bool>("otherReader");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("compacted") << false
                               << QStringList{DataBackupWindow::CompactQuestion,
                                              DatabaseBackup::Succeeded};
    // The backup is made and checked whatever the compaction does; its failure is told apart.
    QTest::newRow("another copy reading")
        << true
        << QStringList{DataBackupWindow::CompactQuestion, DataBackupWindow::CompactFailed,
                       DatabaseBackup::Succeeded};
}

void DataBackupWindowTest::compactionIsOfferedAfterTheBackup()
{
    ORV_FILE_ONLY("backups are copies of the file");
    QFETCH(bool, otherReader);
    QFETCH(QStringList, texts);
    BackupWindow w;
    const QString folder = w.env.path(QStringLiteral("data/backup"));
    // The folder is made beforehand so the single Yes answers the compaction question, not a
    // folder question.
    QVERIFY(QDir().mkpath(folder));
    Db other;
    QVERIFY(other.open(w.env.databasePath()));
    if (otherReader) {
        QVERIFY(other.beginReading());
        QCOMPARE(plates(other), QStringList{QStringLiteral("京A1")});
    }
    // Yes accepts compaction; in the reader row the compaction fails, but the backup file is still
    // whole.
    w.answer({A::Yes});
    w.click("BackData");
    QCOMPARE(w.platform().texts(), texts);
    QCOMPARE(platesIn(w.todaysFile(folder)), QStringList{QStringLiteral("京A1")});
    // The program goes on working on its database.
    other.rollback();
    QVERIFY(dm().IsConnected);
    QVERIFY(orvtest::addVehicle(QStringLiteral("京D4")));
    // The second connection sees the new vehicle, so the program is still writing to the same
    // database file.
    QCOMPARE(plates(other), (QStringList{QStringLiteral("京A1"), QStringLiteral("京D4")}));
}

void DataBackupWindowTest::restoreNeedsTheCode_data()
{
    // code is what the scripted input dialog returns; an empty optional is the operator cancelling
    // it.
    QTest::addColumn<std::optional<QString>>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("input cancelled") << std::optional<QString>() << QStringList();
    QTest::newRow("wrong code") << std::optional<QString>(QStringLiteral("123456"))
                                << QStringList{DatabaseRestore::WrongCode};
    // The right code plus a trailing blank is still refused, so the entered code is compared
    // untrimmed.
    QTest::newRow("code with a blank") << std::optional<QString>(DatabaseRestore::Code + u' ')
                                       << QStringList{DatabaseRestore::WrongCode};
}

void DataBackupWindowTest::restoreNeedsTheCode()
{
    QFETCH(std::optional<QString>, code);
    QFETCH(QStringList, texts);
    BackupWindow w;
    // Only the code input is scripted; no file or answer is queued.
    w.platform().inputs.enqueue(code);
    w.click("RecoverData");
    QCOMPARE(w.platform().texts(), texts);
    // Just the code dialog appeared: a wrong or cancelled code stops before the file dialog.
    QCOMPARE(w.platform().dialogs.size(), 1);
    QCOMPARE(w.platform().dialogs.at(0).what, QStringLiteral("input"));
    QCOMPARE(w.platform().dialogs.at(0).caption, DatabaseRestore::CodeCaption);
    // The restore button stays on and the caption unchanged, unlike a restore that reaches the
    // file dialog.
    QVERIFY(w.button("RecoverData")->isEnabled());
    QCOMPARE(w.window->windowTitle(), DataBackupWindow::Caption);
    QCOMPARE(plates(dm().db()), QStringList{QStringLiteral("京A1")});
}

void DataBackupWindowTest::restoreStoppedBeforeItStartsLeavesTheDatabase_data()
{
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("file dialog cancelled") << false << QStringList();
    QTest::newRow("confirmation declined") << true << QStringList{DatabaseRestore::Confirmation};
}

void DataBackupWindowTest::restoreStoppedBeforeItStartsLeavesTheDatabase()
{
    ORV_FILE_ONLY("backups and restores are copies of the file");
    QFETCH(bool, chooseFile);
    QFETCH(QStringList, texts);
    BackupWindow w;
    const QString backup = w.env.path(QStringLiteral("empty.back"));
    // Builds a backup with no vehicles (delete, copy, add 京A1 back), so a restore that went
    // through would show in the plates.
    QVERIFY(dm().db().exec(QStringLiteral("delete from T_cars")));
    QVERIFY(dm().db().copyFileTo(backup));
    QVERIFY(orvtest::addVehicle(QStringLiteral("京A1")));
    const QByteArray before = fileHash(w.env.databasePath());

    w.platform().inputs.enqueue(DatabaseRestore::Code);
    // Without a queued file the open dialog is cancelled; with one, the confirmation comes and
    // gets the queued No.
    if (chooseFile)
        w.platform().files.enqueue(backup);
    w.answer({A::No});
    w.click("RecoverData");
    QCOMPARE(w.platform().texts(), texts);
    // In both rows the last dialog is the file dialog, opening in the data/backup folder.
    const ScriptedPlatform::Dialog &files = w.platform().dialogs.last();
    QCOMPARE(files.what, QStringLiteral("open"));
    QCOMPARE(files.folder, w.env.path(QStringLiteral("data/backup")));
    QCOMPARE(fileHash(w.env.databasePath()), before);
    QCOMPARE(plates(dm().db()), QStringList{QStringLiteral("京A1")});
    // 恢复 stays off until the window is opened again.
    QVERIFY(!w.button("RecoverData")->isEnabled());
    QCOMPARE(w.window->windowTitle(), DataBackupWindow::RestoredCaption);
}

void DataBackupWindowTest::refusedFileLeavesTheDatabaseUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // kind selects how the chosen file is built: flipped bytes in a copy, a database missing
    // SysInfo and OperList, or one keyed with another key.
    QTest::newRow("damaged") << "damaged" << DatabaseRestore::Damaged;
    QTest::newRow("another program's database")
        << "foreign" << DatabaseRestore::MissingTables.arg(QStringLiteral("SysInfo、OperList"));
    QTest::newRow("keyed otherwise") << "other key" << DatabaseRestore::WrongKey;
}

void DataBackupWindowTest::refusedFileLeavesTheDatabaseUntouched()
{
    ORV_FILE_ONLY("backups and restores are copies of the file");
    QFETCH(QString, kind);
    QFETCH(QString, message);
    BackupWindow w;
    const QString file = w.env.path(QStringLiteral("chosen.back"));
    if (kind == QLatin1String("damaged")) {
        const QString good = w.env.path(QStringLiteral("good.back"));
        QVERIFY(dm().db().copyFileTo(good));
        QFile f(good);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        // XORs 200 bytes with 0x33 from offset 4096*3+100 = 12388 up to 12587, damaging the
        // content past the first three 4096-byte blocks while keeping the file's size.
        for (qsizetype i = 4096 * 3 + 100; i < 4096 * 3 + 300; ++i)
            bytes[i] = char(bytes[i] ^ 0x33);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    } else {
        Db other;
        // "foreign" uses the default key, so the file opens but lacks tables; "other key" uses a
        // different key.
        QVERIFY(other.create(file, kind == QLatin1String("other key")
                                       ? QStringLiteral("别的密钥")
                                       : QString::fromLatin1(Db::DefaultKey)));
        // Creates T_cars and every program table except SysInfo and OperList; "if not exists"
        // keeps a table named in the list that already exists from failing the script.
        QString script = QStringLiteral("create table T_cars(F_code text);");
        for (const QString &table : DatabaseRestore::programTables())
            if (table != QLatin1String("SysInfo") && table != QLatin1String("OperList"))
                script += QStringLiteral("create table if not exists %1(F_ID integer);").arg(table);
        QVERIFY(other.execScript(script));
    }
    const QByteArray before = fileHash(w.env.databasePath());

    w.platform().inputs.enqueue(DatabaseRestore::Code);
    w.platform().files.enqueue(file);
    // The texts show the confirmation and then the error, so the file is refused after confirming
    // and before any further question.
    w.answer({A::Yes, A::Yes});
    w.click("RecoverData");
    QCOMPARE(w.platform().texts(), (QStringList{DatabaseRestore::Confirmation, message}));
    QCOMPARE(kinds(w.platform()), (QList<K>{K::Question, K::Error}));
    QCOMPARE(fileHash(w.env.databasePath()), before);
    QCOMPARE(plates(dm().db()), QStringList{QStringLiteral("京A1")});
    // The operator may choose another file at once.
    QVERIFY(w.button("RecoverData")->isEnabled());
    QCOMPARE(w.window->windowTitle(), DataBackupWindow::RestoredCaption);
}

void DataBackupWindowTest::restoreBringsTheBackupInAndKeepsTheOldDatabase()
{
    ORV_FILE_ONLY("backups and restores are copies of the file");
    BackupWindow w;
    const QString backup = w.env.path(QStringLiteral("saved.back"));
    QVERIFY(dm().db().copyFileTo(backup));
    // After the backup, the live database gets the folder 'kept' and a second vehicle, so the
    // pre-restore copy differs from the backup in both.
    QVERIFY(dm().db().exec(QStringLiteral("update SysInfo set F_BakPath = 'kept'")));
    QVERIFY(orvtest::addVehicle(QStringLiteral("京B2")));
    // Reopened so the window holds the 'kept' folder just stored.
    w.open();
    w.platform().inputs.enqueue(DatabaseRestore::Code);
    w.platform().files.enqueue(backup);
    // Yes confirms the restore; No declines the restart question.
    w.answer({A::Yes, A::No});
    w.click("RecoverData");
    QCOMPARE(w.platform().texts(),
             (QStringList{DatabaseRestore::Confirmation, DatabaseRestore::RestartQuestion}));
    QCOMPARE(plates(dm().db()), QStringList{QStringLiteral("京A1")});
    // The database as it was waits in the stored folder.
    const QDir kept(w.env.path(QStringLiteral("data/kept")));
    const QStringList copies = kept.entryList({QStringLiteral("*.back")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(platesIn(kept.filePath(copies.at(0))),
             (QStringList{QStringLiteral("京A1"), QStringLiteral("京B2")}));
    // Declining the restart, the window shows the restored settings and works on.
    QCOMPARE(w.path()->text(), w.env.path(QStringLiteral("data/backup")));
    QVERIFY(w.button("RecoverData")->isEnabled());
    QCOMPARE(w.window->windowTitle(), DataBackupWindow::RestoredCaption);
    QVERIFY(orvtest::addVehicle(QStringLiteral("京E5")));
    // The new vehicle lands in the database file on disk, so the program's connection works on the
    // restored file.
    QCOMPARE(platesIn(w.env.databasePath()),
             (QStringList{QStringLiteral("京A1"), QStringLiteral("京E5")}));
}

void DataBackupWindowTest::restoreWhileAnotherConnectionWritesSaysTheDatabaseIsInUse()
{
    ORV_FILE_ONLY("backups and restores are copies of the file");
    BackupWindow w;
    const QString backup = w.env.path(QStringLiteral("saved.back"));
    QVERIFY(dm().db().copyFileTo(backup));
    QVERIFY(orvtest::addVehicle(QStringLiteral("京B2")));
    // Another copy holds its write open past the wait for the lock.
    Db other;
    QVERIFY(other.open(w.env.databasePath()));
    // "begin immediate" takes the write lock at once, and the lock is kept until the commit below.
    QVERIFY(other.exec(QStringLiteral("begin immediate")));
    QVERIFY(other.exec(QStringLiteral("insert into T_cars(F_code) values('京F6')")));

    w.platform().inputs.enqueue(DatabaseRestore::Code);
    w.platform().files.enqueue(backup);
    w.answer({A::Yes, A::Yes});
    w.click("RecoverData");
    // The operator first gets a warning that the database is in use, then an error that the
    // restore failed.
    QCOMPARE(w.platform().texts(), (QStringList{DatabaseRestore::Confirmation,
                                                DatabaseRestore::InUse, DatabaseRestore::Failed}));
    QCOMPARE(kinds(w.platform()), (QList<K>{K::Question, K::Warning, K::Error}));
    QVERIFY(w.button("RecoverData")->isEnabled());
    // Once the other connection commits, all three plates are present: the restore changed nothing
    // and the other connection's insert stands.
    QVERIFY(other.exec(QStringLiteral("commit")));
    QCOMPARE(plates(dm().db()),
             (QStringList{QStringLiteral("京A1"), QStringLiteral("京B2"), QStringLiteral("京F6")}));
}

ORV_TEST(DataBackupWindowTest)
#include "DataBackupWindowTest.moc"
