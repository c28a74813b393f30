/*
 * Runs the program's start: show a splash, connect the DataModule to the configured database,
 * build the main window through the hooks, then run the first login. Connecting loops: on failure
 * the splash is dropped, the operator picks a database file, that choice is saved as DatabasePath
 * and the attempt repeats. Cancelling the file dialog ends startup with no window.
 */
#include "Startup.h"

#include "AppPaths.h"
#include "DataModule.h"
#include "Globals.h"
#include "IniFile.h"
#include "Platform.h"
#include "Settings.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QThread>

namespace {

std::unique_ptr<SplashWindow> showSplash()
{
    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    splash->repaint();
    // Lets the splash paint before the blocking connection work starts.
    QApplication::processEvents();
    return splash;
}

} // namespace

bool Startup::connect(DataModule &dm, std::unique_ptr<SplashWindow> &splash)
{
    for (;;) {
        // The config file is reread on every pass, so the path saved at the end of the previous
        // pass is the one tried next.
        Globals::ConfigFile = std::make_shared<IniFile>(AppPaths::configFile());
        QString path = Settings::program().text(Setting::DatabasePath).trimmed();
        if (path.isEmpty())
            path = AppPaths::defaultDatabase();
        if (splash)
            splash->setText(SplashWindow::Connecting);
        if (dm.connectTo(path)) {
            if (splash)
                splash->setText(SplashWindow::LoggingIn3);
            return true;
        }
        // The splash is destroyed before the file dialog and a new one shown only after a file is
        // chosen.
        splash.reset();
        const QString chosen =
            platform().openFileName(nullptr, QString(), AppPaths::programFolder(), QString());
        if (chosen.isEmpty())
            return false;
        Settings::program().setText(Setting::DatabasePath, chosen);
        splash = showSplash();
    }
}

std::unique_ptr<QWidget> Startup::run(DataModule &dm, const StartupHooks &hooks)
{
    QApplication::setApplicationName(ApplicationTitle);
    std::unique_ptr<SplashWindow> splash = showSplash();
    if (!connect(dm, splash))
        return nullptr;
    if (splash)
        splash->setText(SplashWindow::LoggingIn5);
    std::unique_ptr<QWidget> mainWindow = hooks.createMainWindow();
    if (splash) {
        splash->setText(SplashWindow::LoggingIn3);
        QThread::msleep(20);
        splash->setText(SplashWindow::LoggingIn5);
    }
    splash.reset();
    // A refused first login returns nullptr and so destroys the main window just built; without a
    // firstLogin hook there is no login step.
    if (hooks.firstLogin && !hooks.firstLogin(mainWindow.get()))
        return nullptr;
    return mainWindow;
}
