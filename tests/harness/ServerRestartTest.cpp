// The database server ends in the middle of a copy's saves (as a crash would) and starts again a
// moment later. Meanwhile the copy's record editor reports each failed save with the program's
// message; afterwards it saves again without being restarted, and the server holds every save the
// copy reported done. Skips without a test cluster it may restart (scripts/test --postgres sets
// ORV_TEST_SERVER_FOLDER).
#include "ProgramCopy.h"
#include "SavePaths.h"
#include "SaveRun.h"
#include "forms/EditorDialog.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {

// Saves records until SECONDS have passed; a failed save reports the message the operator saw.
//   restart-copy DATABASE FOLDER TAG SECONDS
int restartCopy(const QStringList &args)
{
    if (args.size() != 4)
        return 2;
    harness::ProgramCopy copy(args[0]);
    if (!copy.connected())
        return 1;
    const harness::SavePath &path = *harness::savePath(QStringLiteral("record save"));
    harness::SaveContext context{&copy.dm(), args[1], args[2]};
    const QDeadlineTimer stop(args[3].toInt() * 1000);
    harness::report(QStringLiteral("ready"));
    for (int n = 0; !stop.hasExpired(); ++n) {
        copy.platform().shown.clear();
        QString error;
        if (path.save(context, n, &error)) {
            harness::report(QStringLiteral("done %1 0 %2").arg(n).arg(QLatin1String(path.name)));
        } else {
            harness::report(QStringLiteral("failed %1 %2 0 %3")
                                .arg(n)
                                .arg(QLatin1String(path.name), copy.platform().lastText()));
            QThread::msleep(50); // as an operator would try again, not in a tight loop
        }
    }
    return 0;
}
ORV_TEST_HELPER("restart-copy", restartCopy)

bool cluster(const QString &command)
{
    QProcess script;
    script.start(QStringLiteral(ORV_PG_CLUSTER_SCRIPT),
                 {command, qEnvironmentVariable("ORV_TEST_SERVER_FOLDER")});
    return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit &&
           script.exitCode() == 0;
}

// Reads what the copy reports until `until` holds or `ms` pass.
bool follow(QProcess &copy, harness::SaveReports &reports, int ms,
            const std::function<bool()> &until)
{
    const QDeadlineTimer limit(ms);
    while (!limit.hasExpired() && copy.state() != QProcess::NotRunning) {
        copy.waitForReadyRead(20);
        reports.read(copy.readAllStandardOutput());
        if (until && until())
            return true;
    }
    reports.read(copy.readAllStandardOutput());
    return !until || until();
}

} // namespace

class ServerRestartTest : public QObject {
    Q_OBJECT

private slots:
    void savesGoOnAfterTheServerRestarts()
    {
        if (TestServer::address().isEmpty() ||
            qEnvironmentVariable("ORV_TEST_SERVER_FOLDER").isEmpty())
            QSKIP("needs a database server it may restart (scripts/test --postgres)");
        TestEnvironment env;
        QVERIFY(env.createDatabase());
        const QString tag = QStringLiteral("restart");
        QProcess copy;
        harness::SaveReports reports;
        constexpr int Seconds = 30;
        QVERIFY(harness::startCopy(copy, reports, QStringLiteral("restart-copy"),
                                   {env.databasePath(), env.folder(), tag,
                                    QString::number(Seconds)}));
        QVERIFY(follow(copy, reports, 10000, [&] { return reports.done.size() >= 20; }));

        // The server goes in the middle of the saves; the copy's saves fail and say so.
        QVERIFY(cluster(QStringLiteral("kill")));
        const int failedBefore = int(reports.failed.size());
        QVERIFY(follow(copy, reports, 10000,
                       [&] { return reports.failed.size() >= failedBefore + 3; }));
        const qsizetype doneBefore = reports.done.size();
        QVERIFY(cluster(QStringLiteral("resume")));

        // Back: the same copy saves again.
        QVERIFY2(follow(copy, reports, 20000,
                        [&] { return reports.done.size() >= doneBefore + 10; }),
                 qPrintable(reports.failed.mid(reports.failed.size() - 3).join(u'\n')));
        copy.kill();
        copy.waitForFinished();
        reports.read(copy.readAllStandardOutput());

        QVERIFY(!reports.failed.isEmpty());
        for (const QString &line : std::as_const(reports.failed))
            QVERIFY2(line.endsWith(EditorDialog::SaveFailedMessage), qPrintable(line));

        Db db;
        QVERIFY(db.open(env.databasePath()));
        const harness::SaveContext context{nullptr, env.folder(), tag};
        qint64 checked = 0;
        const QString missing = harness::firstLost(db, context, reports.done, &checked);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        qInfo("%lld saves reported done and all kept (%lld checked), %lld failed while the "
              "server was down",
              qlonglong(reports.done.size()), checked, qlonglong(reports.failed.size()));
    }
};

ORV_TEST(ServerRestartTest)
#include "ServerRestartTest.moc"
