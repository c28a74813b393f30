// Twenty copies of the program on one database server for a bounded time: each adds and changes
// records, vehicles, codes, log entries and operators, numbers employees and repair shops with
// 自动生成编号, and computes the summary statistic, whose figures for its own records it knows
// exactly whatever the other copies write meanwhile. Afterwards every save a copy reported done
// is on the server whole, no employee or shop number repeats, and the summary of all the records
// matches their count and sums. Skips without a test server (TestServer.h). 5 seconds here;
// ORV_SERVER_COPIES_SECONDS for longer, ORV_SERVER_COPIES for another number of copies.
#include "ProgramCopy.h"
#include "SavePaths.h"
#include "SaveRun.h"
#include "stats/Summary.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <memory>

namespace {

// The save paths every copy runs in turn; the file's own (backups, compaction) have no place on
// a server.
const QStringList SharedPaths = {
    QStringLiteral("record save"),  QStringLiteral("numbered save"),
    QStringLiteral("code batch"),   QStringLiteral("numbered unit save"),
    QStringLiteral("vehicle save"), QStringLiteral("work log entry"),
    QStringLiteral("operator save")};

// Wide enough for any day the records are dated (the record editor dates them today).
const Period AllDays{QDate(2000, 1, 1), QDate(2199, 12, 31)};

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The summary as one copy sees it: its own record plates ("TAG-rec-N", one refuelling record of
// N litres each) must be exactly those it saved, whatever the others save meanwhile.
QString checkOwnSummary(Db &db, const QString &tag, const QList<int> &ownRecords)
{
    const StatResult result = Summary::compute(db, AllDays, {});
    if (!result.ok)
        return QStringLiteral("the summary failed: ") + result.message;
    const ResultSet &rows = result.rows;
    const int plate = rows.columnIndex(u"F_CPcode");
    const int count = rows.columnIndex(u"F_JYnum");
    const int litres = rows.columnIndex(u"F_JYylnum");
    if (plate < 0 || count < 0 || litres < 0)
        return QStringLiteral("the summary lacks its refuelling columns");
    const QString head = tag + QStringLiteral("-rec-");
    QList<int> seen;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString name = rows.text(row, plate);
        if (!name.startsWith(head))
            continue;
        const int n = name.mid(head.size()).toInt();
        if (rows.integer(row, count) != 1 || rows.number(row, litres) != n)
            return QStringLiteral("the summary gives %1 %2 records of %3 litres")
                .arg(name)
                .arg(rows.integer(row, count))
                .arg(rows.number(row, litres));
        seen << n;
    }
    std::sort(seen.begin(), seen.end());
    if (seen != ownRecords)
        return QStringLiteral("the summary shows %1 of the copy's records, it saved %2")
            .arg(seen.size())
            .arg(ownRecords.size());
    return {};
}

//   server-copy DATABASE FOLDER TAG SECONDS
int serverCopy(const QStringList &args)
{
    if (args.size() != 4)
        return 2;
    std::vector<const harness::SavePath *> paths;
    for (const QString &name : SharedPaths)
        paths.push_back(harness::savePath(name));
    harness::ProgramCopy copy(args[0]);
    if (!copy.connected())
        return 1;
    harness::SaveContext context{&copy.dm(), args[1], args[2]};
    const QDeadlineTimer stop(args[3].toInt() * 1000);
    harness::report(QStringLiteral("ready"));
    QList<int> ownRecords;
    for (int n = 0; !stop.hasExpired(); ++n) {
        const harness::SavePath *path = paths[size_t(n) % paths.size()];
        if (!harness::saveAndReport(*path, context, n) ||
            path->name != QLatin1String("record save"))
            continue;
        ownRecords << n;
        const QString wrong = checkOwnSummary(copy.dm().db(), context.tag, ownRecords);
        if (!wrong.isEmpty())
            harness::report(QStringLiteral("wrong ") + wrong);
    }
    return 0;
}
ORV_TEST_HELPER("server-copy", serverCopy)

qint64 single(Db &db, const QString &sql)
{
    const QueryResult r = db.query(sql);
    return r.ok && r.rows.rowCount() == 1 ? r.rows.integer(0, 0) : -1;
}

} // namespace

class ServerCopiesTest : public QObject {
    Q_OBJECT

private slots:
    void twentyCopiesKeepEverySaveAndNumber()
    {
        if (TestServer::address().isEmpty())
            QSKIP("needs a database server (scripts/test --postgres)");
        const int copies = envInt("ORV_SERVER_COPIES", 20);
        const int seconds = envInt("ORV_SERVER_COPIES_SECONDS", 5);
        TestEnvironment env;
        QVERIFY(env.createDatabase());

        std::vector<std::unique_ptr<QProcess>> processes;
        std::vector<harness::SaveReports> reports(static_cast<std::size_t>(copies));
        QStringList tags;
        QElapsedTimer ran;
        ran.start();
        for (int i = 0; i < copies; ++i) {
            tags << QStringLiteral("copy%1").arg(i, 2, 10, QLatin1Char('0'));
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->start(
                orvtest::helperProgram(),
                orvtest::helperArguments(
                    QStringLiteral("server-copy"),
                    {env.databasePath(), env.folder(), tags.back(), QString::number(seconds)}));
        }
        std::vector<QProcess *> running;
        for (const auto &p : processes)
            running.push_back(p.get());
        QVERIFY(harness::followUntilEnded(running, reports, (seconds + 120) * 1000));
        const qint64 copiesMs = ran.elapsed();

        qint64 done = 0;
        for (int i = 0; i < copies; ++i) {
            QProcess &p = *processes[size_t(i)];
            harness::SaveReports &r = reports[size_t(i)];
            r.read(p.readAllStandardOutput());
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     qPrintable(tags[i] + u' ' + QString::fromUtf8(p.readAllStandardError())));
            QVERIFY(r.ready);
            QVERIFY2(r.failed.isEmpty(), qPrintable(r.failed.join(u'\n')));
            QVERIFY2(r.wrong.isEmpty(), qPrintable(r.wrong.join(u'\n')));
            QVERIFY(!r.done.isEmpty());
            done += r.done.size();
        }

        Db db;
        QVERIFY(db.open(env.databasePath()));
        QVERIFY(harness::indexForChecks(db));
        qint64 checked = 0;
        for (int i = 0; i < copies; ++i) {
            const harness::SaveContext context{nullptr, env.folder(), tags[i]};
            const QString missing =
                harness::firstLost(db, context, reports[size_t(i)].done, &checked);
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        // Numbers taken by twenty copies at once are each taken once.
        for (const char *table : {"T_employee", "T_WXoffice"}) {
            const QString name = QLatin1String(table);
            QCOMPARE(single(db, QStringLiteral("select count(distinct F_code) from ") + name),
                     single(db, QStringLiteral("select count(*) from ") + name));
        }
        // The summary of everything saved adds up to the records themselves.
        const StatResult summary = Summary::compute(db, AllDays, {});
        QVERIFY2(summary.ok, qPrintable(summary.message));
        qint64 records = 0;
        double litres = 0;
        const int count = summary.rows.columnIndex(u"F_JYnum");
        const int amount = summary.rows.columnIndex(u"F_JYylnum");
        for (int row = 0; row < summary.rows.rowCount(); ++row) {
            records += summary.rows.integer(row, count);
            litres += summary.rows.number(row, amount);
        }
        QCOMPARE(records, single(db, QStringLiteral("select count(*) from T_YHrec")));
        QCOMPARE(qint64(litres),
                 single(db, QStringLiteral("select coalesce(sum(F_YLnum), 0) from T_YHrec")));
        qInfo("%d copies for %d s (ended after %lld ms): %lld saves reported done, all present "
              "(%lld checked); %lld employees and %lld repair shops numbered, %lld records "
              "summed",
              copies, seconds, copiesMs, done, checked,
              single(db, QStringLiteral("select count(*) from T_employee")),
              single(db, QStringLiteral("select count(*) from T_WXoffice")), records);
    }
};

ORV_TEST(ServerCopiesTest)
#include "ServerCopiesTest.moc"
