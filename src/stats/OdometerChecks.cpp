/*
 * Checks odometer entries against the vehicle's preceding refuelling reading, asking about a
 * reading that goes backwards or averages more kilometres a day than the limit. refuellingQuestion
 * holds that rule and words it as a confirmation question; anomalies replays it over every
 * refuelling record, vehicle by vehicle; previousReading fetches the reading an editor compares
 * with; tripQuestion applies the daily limit to one trip.
 */
#include "OdometerChecks.h"

#include "OdometerReadings.h"

#include <cmath>

namespace {

QString km(double value)
{
    // Rounds to whole kilometres and prints no decimals, e.g. 12.6 gives "13".
    return QString::number(std::round(value), 'f', 0);
}

// Whole kilometres a day between two readings; a reading of the same day counts one day.
double perDay(double distance, const QDate &from, const QDate &to)
{
    // Fewer than one day, including a `to` before `from`, divides by 1: 300 km on the same day is
    // 300 a day.
    return distance / double(std::max<qint64>(1, from.daysTo(to)));
}

} // namespace

QString OdometerChecks::refuellingQuestion(const std::optional<OdometerReading> &previous,
                                           const QDate &date, double begin, double end,
                                           int maxKmPerDay)
{
    // Without a positive previous reading there is nothing to compare with.
    if (!previous || previous->km <= 0)
        return {};
    // Begin is checked before end, so a low begin is the one reported; 0 means not typed and is
    // skipped.
    if (begin > 0 && begin < previous->km)
        return QStringLiteral("本次开始里程比上次结束里程少 %1 公里，仍要保存吗？")
            .arg(km(previous->km - begin));
    if (end > 0 && end < previous->km)
        return QStringLiteral("本次结束里程比上次结束里程少 %1 公里，仍要保存吗？")
            .arg(km(previous->km - end));
    // The end mileage is the reading when typed, else the begin.
    const double reading = end > 0 ? end : begin;
    if (reading <= 0)
        return {};
    // E.g. a previous 10000 on day 1 and an end of 10900 on day 4: 900 / 3 = 300 a day, asked
    // about only when above the limit.
    const double daily = perDay(reading - previous->km, previous->date, date);
    if (daily > maxKmPerDay)
        return QStringLiteral("本次里程比上次结束里程多 %1 公里，平均每天 %2 公里，超过每天 %3 "
                              "公里，仍要保存吗？")
            .arg(km(reading - previous->km), km(daily))
            .arg(maxKmPerDay);
    return {};
}

QString OdometerChecks::tripQuestion(double distance, const QDate &out, const QDate &back,
                                     int maxKmPerDay)
{
    if (distance <= 0)
        return {};
    // Both the day out and the day back count, e.g. days 1 to 3 give 3; a return that is missing
    // or not later counts one day.
    const qint64 days = back.isValid() && out.isValid() && back > out ? out.daysTo(back) + 1 : 1;
    const double daily = distance / double(days);
    if (daily <= maxKmPerDay)
        return {};
    return QStringLiteral("本次公里数平均每天 %1 公里，超过每天 %2 公里，仍要保存吗？")
        .arg(km(daily))
        .arg(maxKmPerDay);
}

bool OdometerChecks::previousReading(Db &db, qint64 vehicleId, const QDate &date, qint64 exceptId,
                                     std::optional<OdometerReading> *reading, QString *error)
{
    // The newest date first, and the highest reading within a day, so the first row with a
    // readable date is the previous reading; the edited record itself is left out.
    const QueryResult r = db.query(
        QStringLiteral("select F_JYdate, F_endLC from T_YHrec where F_mainID = :vehicle and "
                       "F_endLC > 0 and F_JYdate <= :day and F_ID <> :except order by F_JYdate "
                       "desc, F_endLC desc"),
        {{QStringLiteral("vehicle"), vehicleId},
         {QStringLiteral("day"), date.toString(QStringLiteral("yyyy-MM-dd"))},
         {QStringLiteral("except"), exceptId}});
    if (!r) {
        if (error)
            *error = r.error;
        return false;
    }
    // Cleared first so that a result with no readable row gives none; `reading` must not be null,
    // while `error` may be.
    reading->reset();
    for (int row = 0; row < r.rows.rowCount(); ++row) {
        const QDate day = OdometerReadings::day(r.rows.textView(row, 0));
        if (day.isValid()) {
            *reading = OdometerReading{day, r.rows.number(row, 1)};
            break;
        }
    }
    return true;
}

bool OdometerChecks::anomalies(Db &db, int maxKmPerDay, QList<Anomaly> *found, QString *error)
{
    // Sorted by vehicle, date, then F_ID, so each record is compared with the one entered before
    // it.
    const QueryResult r = db.query(
        QStringLiteral("select F_mainID, F_CPcode, F_JYdate, F_beginLC, F_endLC from T_YHrec "
                       "where F_endLC > 0 order by F_mainID, F_JYdate, F_ID"));
    if (!r) {
        if (error)
            *error = r.error;
        return false;
    }
    found->clear();
    std::optional<OdometerReading> previous;
    qint64 vehicle = -1;
    for (int row = 0; row < r.rows.rowCount(); ++row) {
        const QDate date = OdometerReadings::day(r.rows.textView(row, 2));
        if (!date.isValid())
            continue;
        // A new vehicle clears the previous reading, so the first record of each vehicle is never
        // flagged.
        if (r.rows.integer(row, 0) != vehicle) {
            vehicle = r.rows.integer(row, 0);
            previous.reset();
        }
        const double begin = r.rows.number(row, 3);
        const double end = r.rows.number(row, 4);
        // The question is empty without a previous reading, so dereferencing it here is fine; the
        // reported reading follows the same order, the begin when it was the lower one, else the
        // end.
        if (!refuellingQuestion(previous, date, begin, end, maxKmPerDay).isEmpty())
            found->append({r.rows.text(row, 1), date,
                           begin > 0 && begin < previous->km ? begin : end, previous->km,
                           previous->date});
        // Every dated record becomes the previous reading, flagged or not.
        previous = OdometerReading{date, end};
    }
    return true;
}
