/*
 * Works out the login's due line away from the session. ofSession takes the database path and key,
 * the day, the thresholds and the unit filter into a Request. start runs text(request) on a new
 * QThread, which opens its own Db, and hands the result to done in the receiver's context once the
 * thread finishes. running() keeps the threads so that waitForRunning, registered as a post
 * routine on the first start, can hold program exit until they end.
 */
#include "DueDigest.h"

#include "DueItems.h"

#include "app/UnitFilter.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

namespace {

// The digests running, touched on the main thread only.
QList<QPointer<QThread>> &running()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

void waitAtExit()
{
    DueDigest::waitForRunning(-1);
}

} // namespace

DueDigest::Request DueDigest::ofSession(const Db &db, const QDate &today)
{
    return {db.path(), db.key(), today, DueThresholds::program(),
            unitFilter(UnitFilter::JoinedCar)};
}

QString DueDigest::text(Db &db, const QDate &today, const DueThresholds &thresholds,
                        const SqlStatement &units)
{
    // Only the overdue and soon items count, and every one of them is due within the soon days
    // or near its kilometres.
    const DueItems::Result due =
        DueItems::compute(db, today, thresholds, thresholds.soonDays, units);
    // A failed board gives an empty text, the same as nothing being due.
    return due ? DueItems::digestText(DueItems::digest(due.items), thresholds) : QString();
}

QString DueDigest::text(const Request &request)
{
    Db db;
    // A connection that fails to open also gives an empty text.
    if (!db.open(request.path, request.key))
        return {};
    return text(db, request.today, request.thresholds, request.units);
}

void DueDigest::start(const Request &request, QObject *receiver,
                      std::function<void(const QString &)> done)
{
    // The static's initializer runs once, so waitAtExit is registered on the first start only.
    static const bool waits = [] {
        qAddPostRoutine(waitAtExit);
        return true;
    }();
    (void)waits;
    // The worker and the finished slot share the result. The worker writes it before finished is
    // emitted, so the slot reads the completed text.
    auto result = std::make_shared<QString>();
    QThread *worker = QThread::create([request, result] { *result = text(request); });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &QThread::finished, receiver,
                     [result, done = std::move(done)] { done(*result); });
    QList<QPointer<QThread>> &threads = running();
    // QPointer turns null once a finished thread has been deleted by deleteLater, so those entries
    // are dropped here.
    threads.removeAll(nullptr);
    threads.append(worker);
    worker->start();
}

bool DueDigest::waitForRunning(int ms)
{
    const QDeadlineTimer deadline =
        ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms);
    for (const QPointer<QThread> &thread : std::as_const(running()))
        if (thread && !thread->wait(deadline))
            return false;
    return true;
}
