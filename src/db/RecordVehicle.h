#pragma once
#include "Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A record belongs to the vehicle whose plate it carries: F_mainID is the F_ID of the vehicle
// with the plate F_CPcode, or 0 when no vehicle has that plate. A record keeps a vehicle id that
// has its plate (should two vehicles share a plate); otherwise it takes the first such vehicle.
namespace RecordVehicle {

// The F_mainID of a record with `plate` that has `current` now; nullopt when the database fails.
std::optional<qint64> idForPlate(Db &db, const QString &plate, qint64 current);

struct Mismatch {
    QString table;
    qint64 id = 0;
    QString plate;
    qint64 mainId = 0;
    qint64 vehicleId = 0; // what F_mainID should be
};

// The records of every kind whose F_mainID disagrees with their plate; false when the
// database fails.
bool mismatches(Db &db, QList<Mismatch> *found, QString *error = nullptr);

// Gives every such record the vehicle of its plate; a line of `notes` per table changed.
bool repair(Db &db, QStringList *notes, QString *error = nullptr);

} // namespace RecordVehicle
