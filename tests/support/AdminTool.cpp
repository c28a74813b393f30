/*
 * Starts the admin tool from the test executable's folder as a child process and returns its exit
 * code together with its standard output and standard error as text.
 */
#include "AdminTool.h"

#include <QCoreApplication>
#include <QProcess>

QString orvtest::adminToolPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/orvcars-admin");
}

orvtest::AdminRun orvtest::runAdmin(const QStringList &arguments)
{
    QProcess process;
    process.start(adminToolPath(), arguments);
    AdminRun run;
    if (!process.waitForFinished(120000))
        return run;
    // A crash also gives -1, the same value as a run that did not finish within two minutes.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
