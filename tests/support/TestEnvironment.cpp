/*
 * Gives each test its own temporary program folder, fresh session globals and a database copied
 * from one built once per run. That database is either a file or, when a test server address is
 * set, a server copy of a template database. The constructor points the program folder and config
 * file at the temporary folder. createDatabase or createDemoDatabase fills this test's database,
 * and connect creates the data module on first use. The destructor releases the module first, then
 * drops the server database and resets the globals.
 */
#include "TestEnvironment.h"
#include "TestServer.h"

#include "app/AppPaths.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "app/Passwords.h"
#include "app/Settings.h"
#include "db/DatabaseCreator.h"
#include "db/DemoData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

namespace {

// Databases made once per test run and copied for every test: creating one takes far longer.
QString cachedDatabase(const QString &name, const std::function<bool(const QString &)> &make)
{
    // Function-local statics keep the folder and the map for the whole run, so later calls for the
    // same name get the same path without rebuilding. A failed make is not recorded, so the next
    // call tries again.
    static QTemporaryDir cache;
    static QMap<QString, QString> made;
    if (made.contains(name))
        return made.value(name);
    const QString path = cache.filePath(name + QStringLiteral(".mdb"));
    if (!make(path))
        return {};
    made.insert(name, path);
    return path;
}

bool copyInto(const QString &source, const QString &target)
{
    if (source.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite an existing file, so the old one is removed first. The owner
    // permissions are then set so the test can write to the copy, whatever the cached file
    // allowed.
    QFile::remove(target);
    return QFile::copy(source, target) &&
           QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

// With a test server, the database made once is a template on it, and each test's database is
// a copy the server makes of it.
bool copyOnServer(const QString &templateAddress, QString *target)
{
    if (templateAddress.isEmpty())
        return false;
    *target = TestServer::newDatabase(nullptr, templateAddress);
    if (target->isEmpty())
        return false;
    // As an installation on a server names it, so that a program started here finds it.
    Settings::program().setText(Setting::DatabasePath, *target);
    return true;
}

QString cachedServerDatabase(const QString &name, const std::function<bool(const QString &)> &make)
{
    static QMap<QString, QString> made;
    if (made.contains(name))
        return made.value(name);
    // The templates go when the test program ends, as the cache folder of files does (while the
    // application still stands: the engine layer's own statics are gone after it).
    if (made.isEmpty())
        qAddPostRoutine([] {
            for (const QString &address : std::as_const(made))
                TestServer::dropDatabase(address);
            made.clear();
        });
    const QString address = TestServer::newDatabase();
    // A template whose make failed is dropped and not cached, so the next call for that name
    // builds again.
    if (address.isEmpty() || !make(address)) {
        TestServer::dropDatabase(address);
        return {};
    }
    made.insert(name, address);
    return address;
}

} // namespace

TestEnvironment::TestEnvironment() : m_platform(std::make_unique<ScriptedPlatform>())
{
    AppPaths::setProgramFolder(m_dir.path());
    Globals::Reset();
    Globals::ConfigFile = std::make_shared<IniFile>(AppPaths::configFile());
}

TestEnvironment::~TestEnvironment()
{
    // The module is released before the server database is dropped and the globals are cleared.
    m_dm.reset();
    // Each test's database on the server goes with it, as its folder does.
    TestServer::dropDatabase(m_serverDatabase);
    Globals::Reset();
    Globals::ConfigFile.reset();
    AppPaths::setProgramFolder(QString());
}

QString TestEnvironment::folder() const
{
    return m_dir.path();
}

QString TestEnvironment::path(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

bool TestEnvironment::installShippedTemplates()
{
    const QString sample = QFINDTESTDATA("../../resources/Qr/_standard.html");
    if (sample.isEmpty())
        return false;
    const QDir shipped = QFileInfo(sample).absoluteDir();
    QDir().mkpath(path(QStringLiteral("Qr")));
    bool copied = true;
    // Only the *.html files beside _standard.html are copied. One failed copy makes the result
    // false, but the rest are still copied.
    for (const QString &name : shipped.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QString target = path(QStringLiteral("Qr/") + name);
        QFile::remove(target);
        copied &= QFile::copy(shipped.filePath(name), target);
    }
    return copied;
}

QString TestEnvironment::databasePath() const
{
    // Once copyOnServer has set it, the server address takes the place of the file path.
    if (!m_serverDatabase.isEmpty())
        return m_serverDatabase;
    return path(QStringLiteral("data/OrvCARs.mdb"));
}

bool TestEnvironment::createDatabase()
{
    if (!TestServer::address().isEmpty())
        return copyOnServer(
            cachedServerDatabase(QStringLiteral("seeded"),
                                 [](const QString &target) {
                                     return DatabaseCreator(SavePass(QString())).create(target);
                                 }),
            &m_serverDatabase);
    const QString seeded = cachedDatabase(QStringLiteral("seeded"), [](const QString &target) {
        return DatabaseCreator(SavePass(QString())).create(target);
    });
    return copyInto(seeded, databasePath());
}

bool TestEnvironment::createDemoDatabase(int vehicles, int months)
{
    // For example, createDemoDatabase(30, 12) is cached as "demo-30-12", so each size is built
    // once per run. The fixed seed 7 makes that build the same every time.
    const QString name = QStringLiteral("demo-%1-%2").arg(vehicles).arg(months);
    if (!TestServer::address().isEmpty())
        return copyOnServer(cachedServerDatabase(name,
                                                 [vehicles, months](const QString &target) {
                                                     DemoOptions options;
                                                     options.vehicles = vehicles;
                                                     options.months = months;
                                                     options.seed = 7;
                                                     return DemoData::create(
                                                         DatabaseCreator(SavePass(QString())),
                                                         target, options);
                                                 }),
                            &m_serverDatabase);
    const QString demo = cachedDatabase(name, [vehicles, months](const QString &target) {
        DemoOptions options;
        options.vehicles = vehicles;
        options.months = months;
        options.seed = 7;
        return DemoData::create(DatabaseCreator(SavePass(QString())), target, options);
    });
    return copyInto(demo, databasePath());
}

DataModule &TestEnvironment::connect()
{
    // Without a server, a missing file leads to creation; with one, an empty server address does.
    if (TestServer::address().isEmpty() ? !QFile::exists(databasePath())
                                        : m_serverDatabase.isEmpty())
        createDatabase();
    if (!m_dm)
        m_dm = std::make_unique<DataModule>();
    // Repeated calls reuse the module that is already connected.
    if (!m_dm->IsConnected)
        m_dm->connectTo(databasePath());
    return *m_dm;
}

void TestEnvironment::setOperator(const QString &name)
{
    Globals::CurrentOperator = name;
}
