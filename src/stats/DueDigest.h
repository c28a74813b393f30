#pragma once
#include "app/DueThresholds.h"
#include "db/SqlStatement.h"

#include <QDate>
#include <QString>
#include <functional>

class Db;
class QObject;

// The line a login shows of the due board: how many of the operator's items (the board's own,
// stats/DueItems) are overdue and how many due soon. It is worked out away from the login, on a
// connection of its own, so that a large fleet never holds the login up.
namespace DueDigest {
// What the digest needs of the session, taken on the session's thread: the database to open
// again and what the login settled (the day, the thresholds, the operator's units).
struct Request {
    QString path;
    QString key;
    QDate today;
    DueThresholds thresholds;
    SqlStatement units; // as unitFilter(UnitFilter::JoinedCar) gives it
};
Request ofSession(const Db &db, const QDate &today);

// "3 项已过期，5 项 7 天内到期"; empty when nothing is overdue or soon, or the database fails
// (the board then says why when it is opened).
QString text(Db &db, const QDate &today, const DueThresholds &thresholds,
             const SqlStatement &units);
// Over a connection of its own to the request's database.
QString text(const Request &request);

// Runs text(request) on a worker thread and hands the text to `done` on `receiver`'s thread; a
// receiver destroyed meanwhile gets nothing. The program waits for a running digest when it
// ends, so a digest never outlives the libraries it uses.
void start(const Request &request, QObject *receiver, std::function<void(const QString &)> done);
// Waits up to `ms` for every digest started to finish; false when one is still running.
bool waitForRunning(int ms);
} // namespace DueDigest
