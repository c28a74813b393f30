#pragma once
#include "Odometer.h"

#include "db/Database.h"

#include <optional>

// A mistyped odometer makes every reminder by distance wrong, so readings are checked against
// the vehicle's previous one: lower than it, or further from it than the distance a day allows.
namespace OdometerChecks {
// The question a refuelling editor asks before saving a reading (begin and end mileage on
// `date`, 0 where not typed) that follows `previous`; empty when nothing is odd.
QString refuellingQuestion(const std::optional<OdometerReading> &previous, const QDate &date,
                           double begin, double end, int maxKmPerDay);
// The question a trip editor asks for `km` driven from `out` to `back` (invalid: same day).
QString tripQuestion(double km, const QDate &out, const QDate &back, int maxKmPerDay);

// The vehicle's reading before `date` (the end mileage of its last refuelling up to that day),
// leaving out the record `exceptId` (the one being changed). None without one.
bool previousReading(Db &db, qint64 vehicleId, const QDate &date, qint64 exceptId,
                     std::optional<OdometerReading> *reading, QString *error);

struct Anomaly {
    QString plate;
    QDate date;
    double reading = 0;
    double previous = 0;
    QDate previousDate;
};
// Every refuelling record whose reading is lower than, or too far from, the one before it.
bool anomalies(Db &db, int maxKmPerDay, QList<Anomaly> *found, QString *error);
} // namespace OdometerChecks
