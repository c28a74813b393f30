#pragma once
#include "Odometer.h"

#include "db/Database.h"
#include "db/SqlStatement.h"

#include <QHash>

// Where a vehicle's odometer readings come from: the end mileage of its refuelling records, and
// its trips after the last refuelling, each adding its kilometres on the day it returned. A
// vehicle without refuelling records counts its trips from nought: the kilometres between two
// days, which is all a service by distance needs, stay right.
namespace OdometerReadings {
struct Trip {
    QDate out;
    QDate back; // invalid while the vehicle is out
    double km = 0;
};

Odometer combine(const QList<OdometerReading> &refuelling, const QList<Trip> &trips);

// The odometers of the vehicles whose F_ID the statement selects (one column), keyed by F_ID.
// False with the engine's text in `error`.
bool load(Db &db, const SqlStatement &vehicleIds, QHash<qint64, Odometer> *odometers,
          QString *error);
// One vehicle's.
bool loadOne(Db &db, qint64 vehicleId, Odometer *odometer, QString *error);

// A stored "yyyy-MM-dd" text as a date, quickly; invalid for the no-date value and other text.
QDate day(QStringView text);
} // namespace OdometerReadings
