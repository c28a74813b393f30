#pragma once
#include "db/Database.h"
#include "db/SqlStatement.h"
#include "db/StatisticMembers.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The service schedules (T_WXplan) as the operator keeps them: the list, what a schedule must
// satisfy before it is saved and what it must agree with in the file when it is written. A
// schedule is a repair type due every so many kilometres and/or months, for the vehicles of one
// vehicle type or for one vehicle. The due board (DueItems) turns them into due items.
namespace ServiceSchedules {

inline const QString Table = QStringLiteral("T_WXplan");
inline const QString LayoutKey = QStringLiteral("wxplan");
// The code types of the repair type and of the vehicle type (as the vehicle editor uses).
inline const QString RepairTypeCodes = QStringLiteral("wxtype");
inline const QString VehicleTypeCodes = QStringLiteral("cltype");

// The list's columns, followed in its rows by F_ID, F_mainID and F_useFlag (the vehicle out of
// service).
const QList<StatColumn> &columns();

// The operator's schedules: those of every vehicle type and those of the vehicles of the
// operator's units (app/UnitFilter), by repair type, vehicle type and plate.
SqlStatement list();

// A schedule as typed.
struct Schedule {
    QString repairType;
    double everyKm = 0;
    double everyMonths = 0;
    QString vehicleType;
    QString plate;
    qint64 vehicleId = 0; // the vehicle picked, 0 when the plate was typed
};

// The inputs a message sends the operator back to.
enum class Input { RepairType, EveryKm, EveryMonths, VehicleType, Plate };

// One check of a schedule as typed, run in the order of rules(): the message and the input
// that takes the focus when `passes` says no.
struct Rule {
    Input input;
    QString message;
    std::function<bool(const Schedule &)> passes;
};
const QList<Rule> &rules();
// The first rule the schedule breaks.
std::optional<Rule> firstBroken(const Schedule &schedule);

// What the file says of a schedule about to be written (inside the save's transaction): its
// repair type and vehicle type are codes of their types, its plate names a vehicle of the
// operator's units (whose F_ID it takes), and no other schedule of the same repair type is
// kept for the same vehicle type or vehicle. `id` is the schedule changed, 0 for a new one.
struct Settled {
    enum class Outcome { Yes, Refused, Failed } outcome = Outcome::Yes;
    QString message;
    Input input = Input::RepairType;
    qint64 vehicleId = 0;
};
Settled settle(Db &db, const Schedule &schedule, qint64 id);

// "真的要删除保养计划 “常规保养 / 轿车” 吗？" and its work log entry.
QString deleteQuestion(const QString &repairType, const QString &vehicleType, const QString &plate);
QString deleteLogEntry(const QString &repairType, const QString &vehicleType, const QString &plate);

} // namespace ServiceSchedules
