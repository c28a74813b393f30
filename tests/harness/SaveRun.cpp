/*
 * Children report each save as one flushed line on standard output, and the test parses what it
 * reads with SaveReports::read into the done map, the slowest time and the failed and wrong lists.
 * startCopy comes first and reads until the copy says ready. killAfter then drives a crash run,
 * and followUntilEnded drives copies that end on their own.
 */
#include "SaveRun.h"

#include "SavePaths.h"

#include "support/TestMain.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

namespace harness {

void report(const QString &line)
{
    // The newline is what ends a report for SaveReports::read; anything before it waits in
    // pending.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool saveAndReport(const SavePath &path, SaveContext &context, int n)
{
    QElapsedTimer took;
    took.start();
    QString error;
    const bool saved = path.save(context, n, &error);
    // The two reports order their fields differently: done puts the milliseconds before the path,
    // failed puts them after it.
    if (saved)
        report(QStringLiteral("done %1 %2 %3")
                   .arg(n)
                   .arg(took.elapsed())
                   .arg(QLatin1String(path.name)));
    else
        report(QStringLiteral("failed %1 %2 %3 %4")
                   .arg(n)
                   .arg(QLatin1String(path.name))
                   .arg(took.elapsed())
                   .arg(error));
    return saved;
}

void SaveReports::read(const QByteArray &output)
{
    pending += output;
    qsizetype end;
    // Only complete lines are taken; a tail without its newline stays in pending until the next
    // call.
    while ((end = pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending.left(end));
        pending.remove(0, end + 1);
        const QStringList words = line.split(u' ');
        if (line == QLatin1String("ready"))
            ready = true;
        else if (words.value(0) == QLatin1String("done") && words.size() >= 4) {
            // Path names may hold spaces, so the words from the fourth on are joined back: "done 7
            // 12 code batch" records save 7 as "code batch" and raises slowest to at least 12.
            done.insert(words[1].toInt(), QStringList(words.mid(3)).join(u' '));
            slowest = qMax(slowest, words[2].toLongLong());
        } else if (words.value(0) == QLatin1String("failed"))
            failed << line;
        else if (words.value(0) == QLatin1String("wrong"))
            wrong << line;
    }
}

bool startCopy(QProcess &copy, SaveReports &reports, const QString &helper,
               const QStringList &arguments)
{
    copy.start(orvtest::helperProgram(), orvtest::helperArguments(helper, arguments));
    // A loaded machine may take seconds to start a copy: wait for it, not for its first output.
    const QDeadlineTimer started(30000);
    while (!reports.ready && !started.hasExpired() && copy.state() != QProcess::NotRunning) {
        copy.waitForReadyRead(100);
        reports.read(copy.readAllStandardOutput());
    }
    return reports.ready;
}

bool killAfter(QProcess &copy, SaveReports &reports, int milliseconds)
{
    const QDeadlineTimer moment(milliseconds);
    while (!moment.hasExpired()) {
        // Kept at 1 ms or more, so an expired deadline never hands waitForReadyRead a zero or
        // negative timeout.
        copy.waitForReadyRead(int(qMax<qint64>(1, moment.remainingTime())));
        reports.read(copy.readAllStandardOutput());
    }
    copy.kill();
    const bool ended = copy.waitForFinished(10000);
    // Lines the copy flushed before it was killed are still in the pipe and are read here.
    reports.read(copy.readAllStandardOutput());
    return ended;
}

int crashKills()
{
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("ORV_CRASH_KILLS", &ok);
    // A value that is unset, not a number or not positive gives 20.
    return ok && kills > 0 ? kills : 20;
}

bool followUntilEnded(const std::vector<QProcess *> &copies, std::vector<SaveReports> &reports,
                      int ms)
{
    const QDeadlineTimer limit(ms);
    auto running = [&] {
        for (const QProcess *copy : copies)
            if (copy->state() != QProcess::NotRunning)
                return true;
        return false;
    };
    while (running() && !limit.hasExpired())
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // A short wait per running copy keeps one quiet copy from holding up the reading of
            // the others.
            if (copies[i]->state() != QProcess::NotRunning)
                copies[i]->waitForReadyRead(5);
            reports[i].read(copies[i]->readAllStandardOutput());
        }
    // A last read takes what the copies wrote just before they ended.
    for (std::size_t i = 0; i < copies.size(); ++i)
        reports[i].read(copies[i]->readAllStandardOutput());
    return !running();
}

} // namespace harness
