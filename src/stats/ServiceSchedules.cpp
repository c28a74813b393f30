/*
 * Keeps the service-schedule records: the list query with its unit narrowing, the ordered form
 * checks and settle(), which checks a schedule against the database before it is written. A caller
 * runs firstBroken() on the typed schedule, then settle() with the record's id. settle() returns
 * Yes with the vehicle's F_ID, Refused with a message and the input to focus, or Failed when a
 * query fails.
 */
#include "ServiceSchedules.h"

#include "app/UnitFilter.h"
#include "db/RecordVehicle.h"

#include <cmath>

namespace ServiceSchedules {
namespace {

using Outcome = Settled::Outcome;

Settled failed()
{
    // A failure carries no message and no vehicle id.
    return {Outcome::Failed, {}, Input::RepairType, 0};
}

Settled refused(const QString &message, Input input)
{
    return {Outcome::Refused, message, input, 0};
}

// Whether `name` is a code of the type; nullopt when the database fails.
std::optional<bool> isCode(Db &db, const QString &type, const QString &name)
{
    const QueryResult r = db.query(
        QStringLiteral("select count(*) from t_code where F_type = :type and F_name = :name"),
        {{QStringLiteral("type"), type}, {QStringLiteral("name"), name}});
    // Anything other than exactly one row counts as a failure, so a missing row is never read as
    // zero.
    if (!r.ok || r.rows.rowCount() != 1)
        return std::nullopt;
    return r.rows.integer(0, 0) > 0;
}

// The refusal (or failure) when `name` is not a code of the type; nothing when it is one.
std::optional<Settled> notACode(Db &db, const QString &type, const QString &name,
                                const QString &caption, Input input)
{
    const std::optional<bool> found = isCode(db, type, name);
    if (!found)
        return failed();
    if (*found)
        return std::nullopt;
    return refused(
        caption + QStringLiteral("“") + name + QStringLiteral("”不在选项中，请重新选择！"), input);
}

// "常规保养 / 轿车" or "常规保养 / 浙A1": what a schedule is called in questions and the log.
QString named(const QString &repairType, const QString &vehicleType, const QString &plate)
{
    // When a plate is given it names the schedule instead of the vehicle type.
    return repairType + QStringLiteral(" / ") + (plate.isEmpty() ? vehicleType : plate);
}

} // namespace

const QList<StatColumn> &columns()
{
    static const QList<StatColumn> list = {
        {QStringLiteral("F_WXtype"), QStringLiteral("维修类型"), 100, false, {}},
        {QStringLiteral("F_everyKm"), QStringLiteral("间隔公里"), 80, false, {}},
        {QStringLiteral("F_everyMonths"), QStringLiteral("间隔月数"), 70, false, {}},
        {QStringLiteral("F_CLtype"), QStringLiteral("车辆类型"), 90, false, {}},
        {QStringLiteral("F_CPcode"), QStringLiteral("车牌"), 90, false, {}},
        {QStringLiteral("F_memo1"), QStringLiteral("备注"), 200, false, {}},
    };
    return list;
}

SqlStatement list()
{
    SqlStatement s(QStringLiteral(
        "select p.F_WXtype, p.F_everyKm, p.F_everyMonths, p.F_CLtype, p.F_CPcode, p.F_memo1, "
        "p.F_ID, p.F_mainID, coalesce(c.F_useFlag, 0) as F_useFlag from T_WXplan p left join "
        "T_cars c on c.F_ID = p.F_mainID where (1 = 1) "));
    // A type's schedule holds for every unit's vehicles of the type; a vehicle's schedule is
    // the business of the vehicle's unit.
    const SqlStatement units = unitFilter(UnitFilter::JoinedCar);
    // An empty unit filter lists every schedule. Otherwise type schedules (F_mainID null or 0) are
    // always kept, and vehicle schedules only when their joined car passes the filter.
    if (!units.sql.isEmpty()) {
        s.append(QStringLiteral("and (coalesce(p.F_mainID, 0) = 0 or (c.F_ID is not null "));
        s.append(units);
        s.append(QStringLiteral(")) "));
    }
    s.append(QStringLiteral("order by p.F_WXtype, p.F_CLtype, p.F_CPcode, p.F_ID"));
    return s;
}

const QList<Rule> &rules()
{
    // firstBroken() stops at the first failing rule, so this order decides which message appears.
    // A negative interval is reported before the rule that at least one interval is filled.
    static const QList<Rule> list = {
        {Input::RepairType, QStringLiteral("维修类型不能为空！"),
         [](const Schedule &s) { return !s.repairType.trimmed().isEmpty(); }},
        {Input::EveryKm, QStringLiteral("间隔公里不能为负数！"),
         [](const Schedule &s) { return s.everyKm >= 0; }},
        {Input::EveryMonths, QStringLiteral("间隔月数须为不小于 0 的整数！"),
         [](const Schedule &s) {
             // Only whole month counts pass: 2.0 passes, while 1.5 and -1 fail.
             return s.everyMonths >= 0 && s.everyMonths == std::floor(s.everyMonths);
         }},
        {Input::EveryKm, QStringLiteral("间隔公里和间隔月数至少要填写一项！"),
         [](const Schedule &s) { return s.everyKm > 0 || s.everyMonths > 0; }},
        {Input::VehicleType, QStringLiteral("请选择车辆类型，或者输入车牌指定一辆车！"),
         [](const Schedule &s) {
             // With neither field filled, this rule reports at the vehicle type input. With both
             // filled, the next rule reports at the plate input.
             return !s.vehicleType.trimmed().isEmpty() || !s.plate.trimmed().isEmpty();
         }},
        {Input::Plate, QStringLiteral("车辆类型和车牌只能填写其中一项！"),
         [](const Schedule &s) {
             return s.vehicleType.trimmed().isEmpty() || s.plate.trimmed().isEmpty();
         }},
    };
    return list;
}

std::optional<Rule> firstBroken(const Schedule &schedule)
{
    for (const Rule &rule : rules())
        if (!rule.passes(schedule))
            return rule;
    return std::nullopt;
}

Settled settle(Db &db, const Schedule &schedule, qint64 id)
{
    // The fields are trimmed as the rules check them, so the code lookups and the duplicate check
    // see the same values.
    const QString repairType = schedule.repairType.trimmed();
    const QString vehicleType = schedule.vehicleType.trimmed();
    const QString plate = schedule.plate.trimmed();

    // Each check returns as soon as it refuses, so the repair type is reported before any vehicle
    // problem.
    if (std::optional<Settled> refusal = notACode(db, RepairTypeCodes, repairType,
                                                  QStringLiteral("维修类型"), Input::RepairType))
        return *refusal;

    Settled settled;
    // Only a type schedule checks its vehicle type against the codes. With a plate, the vehicle
    // type is not looked at, because rules() has already required it to be empty.
    if (plate.isEmpty()) {
        if (std::optional<Settled> refusal = notACode(
                db, VehicleTypeCodes, vehicleType, QStringLiteral("车辆类型"), Input::VehicleType))
            return *refusal;
    } else {
        // A restricted operator keeps schedules of their own units' vehicles only, picked or
        // typed alike.
        const std::optional<bool> own = unitsHoldPlate(db, plate);
        if (!own)
            return failed();
        if (!*own)
            return refused(PlateOutsideUnitsMessage, Input::Plate);
        // As the branches below read it, nullopt is a failure and 0 means no vehicle was found.
        const std::optional<qint64> vehicle =
            RecordVehicle::idForPlate(db, plate, schedule.vehicleId);
        if (!vehicle)
            return failed();
        if (*vehicle == 0)
            return refused(QStringLiteral("没有车牌为“") + plate +
                               QStringLiteral("”的车辆，请重新输入或选择车辆！"),
                           Input::Plate);
        settled.vehicleId = *vehicle;
    }

    // Two schedules of one repair type for the same vehicles would leave the board to choose
    // between them.
    SqlStatement same(
        QStringLiteral("select count(*) from T_WXplan where F_WXtype = :repairType and "
                       "F_ID <> :id "),
        {{QStringLiteral("repairType"), repairType}, {QStringLiteral("id"), id}});
    // The id condition leaves out the record being edited, and a new schedule passes 0. Type
    // schedules are compared by vehicle type among those without a vehicle, and vehicle schedules
    // by the settled F_ID, so this query never matches a type schedule against a vehicle schedule.
    if (plate.isEmpty())
        same.append(QStringLiteral("and coalesce(F_mainID, 0) = 0 and F_CLtype = :vehicleType"),
                    {{QStringLiteral("vehicleType"), vehicleType}});
    else
        same.append(QStringLiteral("and F_mainID = :vehicle"),
                    {{QStringLiteral("vehicle"), settled.vehicleId}});
    const QueryResult found = db.query(same.sql, same.params);
    // As in isCode, anything other than one count row is a failure.
    if (!found.ok || found.rows.rowCount() != 1)
        return failed();
    if (found.rows.integer(0, 0) > 0)
        return refused(QStringLiteral("已有保养计划“") + named(repairType, vehicleType, plate) +
                           QStringLiteral("”，请修改原有的计划！"),
                       Input::RepairType);
    return settled;
}

QString deleteQuestion(const QString &repairType, const QString &vehicleType, const QString &plate)
{
    return QStringLiteral("真的要删除保养计划“") + named(repairType, vehicleType, plate) +
           QStringLiteral("”吗？");
}

QString deleteLogEntry(const QString &repairType, const QString &vehicleType, const QString &plate)
{
    return QStringLiteral("删除保养计划：") + named(repairType, vehicleType, plate) +
           QStringLiteral("！");
}

} // namespace ServiceSchedules
