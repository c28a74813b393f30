/*
 * Builds each vehicle's Odometer from the database. load() runs two queries, refuelling end
 * mileages and trips that left after each vehicle's last refuelling, groups their rows by vehicle
 * and passes each pair to combine(), which adds the trip distances as a running total on top of
 * the latest refuelling reading. day() parses stored dates by fixed positions; loadOne() runs
 * load() for one vehicle.
 */
#include "OdometerReadings.h"

#include "db/NoDate.h"

#include <algorithm>
#include <tuple>

namespace {

int digits(QStringView text, qsizetype from, qsizetype count)
{
    // Any non-digit gives -1, which makes day() reject the text; e.g. "07" gives 7.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

} // namespace

QDate OdometerReadings::day(QStringView text)
{
    // Needs dashes at positions 4 and 7 in at least ten characters; anything after the tenth is
    // ignored. An impossible month or day still gives an invalid QDate.
    if (text.size() < 10 || text.at(4) != u'-' || text.at(7) != u'-' || NoDate::isNoDate(text))
        return {};
    const int y = digits(text, 0, 4);
    const int m = digits(text, 5, 2);
    const int d = digits(text, 8, 2);
    return y < 0 || m < 0 || d < 0 ? QDate() : QDate(y, m, d);
}

Odometer OdometerReadings::combine(const QList<OdometerReading> &refuelling,
                                   const QList<Trip> &trips)
{
    QList<OdometerReading> readings = refuelling;
    QDate last;
    double km = 0;
    for (const OdometerReading &r : refuelling) {
        // Finds the latest refuelling and that day's highest reading; trip kilometres are added on
        // top of this km.
        if (!last.isValid() || r.date > last || (r.date == last && r.km > km)) {
            last = r.date;
            km = r.km;
        }
    }
    // A trip's reading is dated the day it came back; the trips add up in that order (then by
    // their start and distance), so that the readings only grow and come out the same whatever
    // order the engine returned the trips in.
    const auto readOn = [](const Trip &t) {
        return t.back.isValid() && t.back >= t.out ? t.back : t.out;
    };
    QList<Trip> later;
    // Only trips that left after the last refuelling day count, and all dated trips when there was
    // no refuelling.
    for (const Trip &t : trips)
        if (t.out.isValid() && (!last.isValid() || t.out > last))
            later << t;
    std::sort(later.begin(), later.end(), [&](const Trip &a, const Trip &b) {
        return std::tuple(readOn(a), a.out, a.km) < std::tuple(readOn(b), b.out, b.km);
    });
    // With no refuelling, a reading of 0 the day before the earliest trip gives the total a start:
    // trips of 120 and 80 km become 120 and 200.
    if (!later.isEmpty() && readings.isEmpty()) {
        QDate first = later.constFirst().out;
        for (const Trip &t : std::as_const(later))
            first = std::min(first, t.out);
        readings << OdometerReading{first.addDays(-1), 0};
    }
    // Sorted by return day, so the total only grows from one reading to the next.
    for (const Trip &t : std::as_const(later)) {
        km += t.km;
        readings << OdometerReading{readOn(t), km};
    }
    return Odometer(std::move(readings));
}

bool OdometerReadings::load(Db &db, const SqlStatement &vehicleIds,
                            QHash<qint64, Odometer> *odometers, QString *error)
{
    // Ordered by vehicle so the grouping loop below can take each vehicle's rows as one run.
    SqlStatement fills(QStringLiteral("select F_mainID, F_JYdate, F_endLC from T_YHrec where "
                                      "F_endLC > 0 and F_mainID in (") +
                           vehicleIds.sql + QStringLiteral(") order by F_mainID"),
                       vehicleIds.params);
    // Only the trips after a vehicle's last refuelling add to its readings (combine).
    SqlStatement outings(
        QStringLiteral("select t.F_mainID, t.F_CCdate, t.F_FHdate, t.F_GLnum from T_CCrec t "
                       "where t.F_GLnum > 0 and t.F_mainID in (") +
            vehicleIds.sql +
            QStringLiteral(") and t.F_CCdate > coalesce((select max(y.F_JYdate) from T_YHrec y "
                           "where y.F_mainID = t.F_mainID), '') order by t.F_mainID"),
        vehicleIds.params);
    // The trip query compares dates as text, and the empty string from coalesce keeps every trip
    // of a vehicle with no refuelling.
    const QueryResult r = db.query(fills.sql, fills.params);
    // The trip query runs only if the first one succeeded; otherwise `t` is the failed `r`, and
    // the first error is reported.
    const QueryResult t = r ? db.query(outings.sql, outings.params) : r;
    if (!r || !t) {
        if (error)
            *error = !r ? r.error : t.error;
        return false;
    }
    QHash<qint64, QList<Trip>> trips;
    for (int row = 0; row < t.rows.rowCount(); ++row)
        trips[t.rows.integer(row, 0)] << Trip{day(t.rows.textView(row, 1)),
                                              day(t.rows.textView(row, 2)), t.rows.number(row, 3)};
    odometers->clear();
    // The refuelling rows come vehicle by vehicle: one list each, sized once, no look-up a row.
    const int count = r.rows.rowCount();
    // The inner loop moves `row` on; `end` is the first row of the next vehicle.
    for (int row = 0; row < count;) {
        const qint64 vehicle = r.rows.integer(row, 0);
        int end = row + 1;
        while (end < count && r.rows.integer(end, 0) == vehicle)
            ++end;
        QList<OdometerReading> readings;
        readings.reserve(end - row);
        for (; row < end; ++row) {
            const QDate date = day(r.rows.textView(row, 1));
            if (date.isValid())
                readings << OdometerReading{date, r.rows.number(row, 2)};
        }
        // A vehicle whose refuelling dates all fail to parse gets no entry here, but may still get
        // one from its trips below.
        if (!readings.isEmpty())
            odometers->insert(vehicle, combine(readings, trips.value(vehicle)));
    }
    // Vehicles with trips but no refuelling rows count their trips from nought.
    for (auto it = trips.cbegin(); it != trips.cend(); ++it)
        if (!odometers->contains(it.key()))
            odometers->insert(it.key(), combine({}, it.value()));
    return true;
}

bool OdometerReadings::loadOne(Db &db, qint64 vehicleId, Odometer *odometer, QString *error)
{
    QHash<qint64, Odometer> found;
    // Selects only this id, so an unknown vehicle gives an empty Odometer.
    const SqlStatement one(QStringLiteral("select F_ID from T_cars where F_ID = :vehicleId"),
                           {{QStringLiteral("vehicleId"), vehicleId}});
    if (!load(db, one, &found, error))
        return false;
    *odometer = found.value(vehicleId);
    return true;
}
