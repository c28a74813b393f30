#pragma once
// What a copy of the program running saves reports on its standard output, one line each, and
// the reading of it by the test that started the copy:
//
//   ready                         connected, saves follow
//   done N MS PATH                save N, made through PATH in MS milliseconds, is saved: its
//                                 commit returned
//   failed N PATH MS ERROR        save N failed after MS milliseconds with the engine's ERROR
//   wrong TEXT                    what a copy read of the other copy's saves is wrong
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

class QProcess;

namespace harness {

struct SaveContext;
struct SavePath;

// Writes one report line and flushes it, so that a kill right after loses nothing reported.
void report(const QString &line);
// Makes save n through the path and reports it done (after its commit returned) or failed;
// true when done.
bool saveAndReport(const SavePath &path, SaveContext &context, int n);

struct SaveReports {
    bool ready = false;
    QMap<int, QString> done; // save number -> path
    qint64 slowest = 0;      // milliseconds of the slowest save done
    QStringList failed;      // the whole lines
    QStringList wrong;
    QByteArray pending; // an incomplete last line

    // Takes what the copy wrote since the last call.
    void read(const QByteArray &output);
};

// Starts the helper program `helper` of this test program and waits until it reports ready (or
// ends, or 30 seconds pass).
bool startCopy(QProcess &copy, SaveReports &reports, const QString &helper,
               const QStringList &arguments);
// Lets the copy run for `milliseconds` while reading what it reports, then kills it (SIGKILL)
// and reads what it had reported.
bool killAfter(QProcess &copy, SaveReports &reports, int milliseconds);
// Reads what every copy reports as it comes (so that none waits on a full pipe) until all have
// ended or `ms` pass; true when all ended. reports[i] belongs to copies[i].
bool followUntilEnded(const std::vector<QProcess *> &copies, std::vector<SaveReports> &reports,
                      int ms);
// How many kills a crash run makes: ORV_CRASH_KILLS, 20 when unset.
int crashKills();

} // namespace harness
