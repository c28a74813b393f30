// The start-up spine: which file it connects to, when it asks for one, what it writes, and how
// it ends when the operator cancels.
#include "app/Startup.h"
#include "app/AppPaths.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "app/Settings.h"
#include "app/SplashWindow.h"
#include "db/Database.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"

#include <QFile>
#include <QMainWindow>
#include <QStringEncoder>
#include <QTest>

namespace {
// Parent folders are made first, so config and database files can go under folders that do not
// exist yet. The open and write results are not checked; the tests notice failures by what they
// read back.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}
} // namespace

class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Reads the program's config file as UTF-8, or gives an empty string when it cannot be opened.
    QString configText() const
    {
        QFile f(AppPaths::configFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Each connect call gets a new splash window and passes it to Startup::connect, which returns
    // whether a database was connected.
    bool connect(DataModule &dm)
    {
        std::unique_ptr<SplashWindow> splash = std::make_unique<SplashWindow>();
        return Startup::connect(dm, splash);
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void blankConfigUsesTheDefaultDatabase_data()
    {
        // Four kinds of config lack a usable ds: no file, an empty file, a [config] section
        // without ds, and a ds of blanks only. Section and key names are written in different
        // cases.
        QTest::addColumn<QByteArray>("config");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("no ds") << QByteArray("[config]\nibak=1\n");
        QTest::newRow("blank ds") << QByteArray("[CONFIG]\nDS=   \n");
    }
    void blankConfigUsesTheDefaultDatabase()
    {
        ORV_FILE_ONLY("without a ds the program opens its default file");
        QFETCH(QByteArray, config);
        // The null QByteArray of the "missing" row writes no file at all, while the "empty" row
        // writes a zero-length file.
        if (!config.isNull())
            writeFile(AppPaths::configFile(), config);
        QVERIFY(env->createDatabase());
        DataModule dm;
        QVERIFY(connect(dm));
        QVERIFY(dm.IsConnected);
        // The connection is made to the default database's absolute path without opening any
        // dialog.
        QCOMPARE(dm.databasePath(), QFileInfo(AppPaths::defaultDatabase()).absoluteFilePath());
        QVERIFY(env->platform().dialogs.isEmpty());
    }

    void unusableDatabaseLeadsToTheFileDialogUntilOneOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("random bytes") << "random";
        QTest::newRow("other key") << "key";
        QTest::newRow("right key, not ours") << "foreign";
    }
    void unusableDatabaseLeadsToTheFileDialogUntilOneOpens()
    {
        QFETCH(QString, kind);
        const QString bad = env->path(QStringLiteral("bad.mdb"));
        // "empty" is zero bytes. "truncated" is the first 1500 bytes of a real database. "random"
        // is its first 8192 bytes reversed. "key" is a database made with another key. "foreign"
        // has the right key but only a T_x table, not the program's tables.
        if (kind == QLatin1String("empty"))
            writeFile(bad, QByteArray());
        else if (kind == QLatin1String("truncated") || kind == QLatin1String("random")) {
            const QString whole = env->path(QStringLiteral("whole.mdb"));
            {
                Db source;
                QVERIFY(source.create(whole));
                QVERIFY(source.execScript(QStringLiteral(
                    "create table SysInfo(F_ID integer); insert into SysInfo values(1);")));
            }
            QFile f(whole);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray bytes = f.read(kind == QLatin1String("truncated") ? 1500 : 8192);
            if (kind == QLatin1String("random"))
                std::reverse(bytes.begin(), bytes.end());
            writeFile(bad, bytes);
        } else if (kind == QLatin1String("key") || kind == QLatin1String("foreign")) {
            Db other;
            QVERIFY(other.create(bad, kind == QLatin1String("key")
                                          ? QStringLiteral("other")
                                          : QString::fromLatin1(Db::DefaultKey)));
            QVERIFY(other.execScript(QStringLiteral("create table T_x(F_ID integer);")));
        }
        QVERIFY(env->createDatabase());
        Settings::program().setText(Setting::DatabasePath, bad);
        // First a wrong choice again, then the right file.
        env->platform().files.enqueue(bad);
        env->platform().files.enqueue(env->databasePath());
        DataModule dm;
        QVERIFY(connect(dm));
        QCOMPARE(env->platform().dialogs.size(), 2);
        QCOMPARE(env->platform().dialogs.first().what, QStringLiteral("open"));
        // The open dialog starts in the program's folder. No message box goes with it.
        QCOMPARE(env->platform().dialogs.first().folder, AppPaths::programFolder());
        QVERIFY(env->platform().shown.isEmpty()); // the dialog is the only signal
        IniFile config(AppPaths::configFile());
        // The chosen file is saved as DatabasePath in the config, read back here through a new
        // IniFile.
        QCOMPARE(Settings(&config).text(Setting::DatabasePath), env->databasePath());

        // The next start connects to the chosen file without asking.
        env->platform().clearRecord();
        // The next start reads the saved DatabasePath and connects without a dialog.
        DataModule next;
        QVERIFY(connect(next));
        QVERIFY(env->platform().dialogs.isEmpty());
    }

    void configInLegacyEncodingIsRead()
    {
        ORV_FILE_ONLY("the ds read is a file path in Chinese");
        const QString folder = env->path(QStringLiteral("车辆数据"));
        const QString db = folder + QStringLiteral("/车队.mdb");
        QVERIFY(env->createDatabase());
        QDir().mkpath(folder);
        QVERIFY(QFile::copy(env->databasePath(), db));
        // The config is written as GB18030 bytes rather than UTF-8, and the Chinese folder and
        // file names in ds must still come through. The test skips when Qt has no such encoder.
        QStringEncoder gb("GB18030");
        if (!gb.isValid())
            QSKIP("no GB18030 encoder in this Qt build");
        writeFile(AppPaths::configFile(),
                  gb.encode(QStringLiteral("[config]\r\nds=") + db + QStringLiteral("\r\n")));
        DataModule dm;
        QVERIFY(connect(dm));
        QCOMPARE(dm.databasePath(), QFileInfo(db).absoluteFilePath());
    }

    void cancellingEndsWithoutAMainWindow()
    {
        // none.mdb does not exist and no file is queued for the dialog. The single dialog
        // therefore ends without a choice, and run stops before creating anything.
        Settings::program().setText(Setting::DatabasePath, env->path(QStringLiteral("none.mdb")));
        bool created = false;
        bool loggedIn = false;
        StartupHooks hooks;
        hooks.createMainWindow = [&] {
            created = true;
            return std::unique_ptr<QWidget>(new QMainWindow);
        };
        hooks.firstLogin = [&](QWidget *) { return loggedIn = true; };
        DataModule dm;
        // run gives nullptr when it ends early. Neither hook runs, and dm is left disconnected.
        QVERIFY(Startup::run(dm, hooks) == nullptr);
        QVERIFY(!created);
        QVERIFY(!loggedIn);
        QVERIFY(!dm.IsConnected);
        QCOMPARE(env->platform().dialogs.size(), 1);
    }

    void fullSequenceShowsTheSplashTextsInOrder()
    {
        QVERIFY(env->createDatabase());
        SplashWindow::history().clear();
        // events records the order in which the hooks run: the main window must exist before the
        // login is asked.
        QStringList events;
        StartupHooks hooks;
        hooks.createMainWindow = [&] {
            events << QStringLiteral("main window");
            return std::unique_ptr<QWidget>(new QMainWindow);
        };
        hooks.firstLogin = [&](QWidget *main) {
            events << QStringLiteral("login");
            // The splash is gone before the login shows, and the main window is not yet visible.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("TfrmSplash") && w->isVisible())
                    return false;
            // The hook returns true only while main is still hidden. A main window shown too early
            // fails the login, and run then returns nullptr.
            return !main->isVisible();
        };
        DataModule dm;
        std::unique_ptr<QWidget> main = Startup::run(dm, hooks);
        QVERIFY(main);
        QCOMPARE(events, QStringList({"main window", "login"}));
        // The splash shows Starting and Connecting, then the two login texts twice, in this order.
        QCOMPARE(SplashWindow::history(),
                 QStringList({SplashWindow::Starting, SplashWindow::Connecting,
                              SplashWindow::LoggingIn3, SplashWindow::LoggingIn5,
                              SplashWindow::LoggingIn3, SplashWindow::LoggingIn5}));

        // A failed first login ends the program as well.
        hooks.firstLogin = [](QWidget *) { return false; };
        // The same hooks with a login that returns false make run return nullptr even though the
        // main window was created.
        DataModule again;
        QVERIFY(Startup::run(again, hooks) == nullptr);
    }
};

ORV_TEST(StartupTest)
#include "StartupTest.moc"
