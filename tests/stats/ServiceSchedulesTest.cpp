// The service schedules as kept: what a typed schedule must satisfy, what the save settles with
// the file (codes, the vehicle of the plate, the operator's units, one schedule per repair type
// and vehicles), and which schedules the list shows an operator.
#include "stats/ServiceSchedules.h"
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "app/OfficeFilters.h"
#include "app/UnitFilter.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace stattest;
using ServiceSchedules::Input;
using ServiceSchedules::Schedule;
using Outcome = ServiceSchedules::Settled::Outcome;

// Registering these types lets Schedule and Input serve as QTest data columns and be read with
// QFETCH.
Q_DECLARE_METATYPE(Schedule)
Q_DECLARE_METATYPE(Input)

namespace {

qint64 vehicleOf(const QString &plate)
{
    return dm().QueryInt(QStringLiteral("select F_ID from T_cars where F_code = :p"),
                         {{QStringLiteral("p"), plate}});
}

// Inserts a plan that repeats every 5000 km or 6 months. F_mainID is 0 when no plate is given, and
// otherwise the vehicle's F_ID. The row id that is returned lets a test point settle at this plan.
qint64 addSchedule(const QString &repairType, const QString &vehicleType, const QString &plate)
{
    return orvtest::addRow(QStringLiteral("T_WXplan"),
                           {{QStringLiteral("F_WXtype"), repairType},
                            {QStringLiteral("F_CLtype"), vehicleType},
                            {QStringLiteral("F_mainID"), plate.isEmpty() ? 0 : vehicleOf(plate)},
                            {QStringLiteral("F_CPcode"), plate},
                            {QStringLiteral("F_everyKm"), 5000},
                            {QStringLiteral("F_everyMonths"), 6}});
}

Schedule schedule(const QString &repairType, double km, double months, const QString &vehicleType,
                  const QString &plate)
{
    // vehicleId is left at 0, so settle has to find the vehicle from the plate.
    return Schedule{repairType, km, months, vehicleType, plate, 0};
}

// Each schedule of the list as "repair type/vehicle type/plate".
QStringList listed(Db &db)
{
    // Columns 0, 3 and 4 of the list are taken as repair type, vehicle type and plate. A failing
    // query returns its error as the only line, so the comparison that follows shows it.
    const SqlStatement s = ServiceSchedules::list();
    const QueryResult r = db.query(s.sql, s.params);
    if (!r.ok)
        return {r.error};
    QStringList lines;
    for (int row = 0; row < r.rows.rowCount(); ++row)
        lines << r.rows.text(row, 0) + u'/' + r.rows.text(row, 3) + u'/' + r.rows.text(row, 4);
    return lines;
}

} // namespace

class ServiceSchedulesTest : public FleetTestCase {
    Q_OBJECT

private slots:
    // Every test function gets a fresh fleet and the default office filters, so no restriction
    // carries over from an earlier test.
    void init()
    {
        QVERIFY(startFleet());
        OfficeFilters().install();
    }

    // Whitespace counts as empty, for the repair type and also for the vehicle type and plate.
    // Negative and fractional months give the same message. When both measures are 0 the message
    // points at the km input, and when both type and plate are given it points at the plate.
    void typedSchedulesAreChecked_data()
    {
        QTest::addColumn<Schedule>("typed");
        QTest::addColumn<QString>("message"); // empty: passes
        QTest::addColumn<Input>("input");
        const QString type = QStringLiteral("轿车");
        const QString plate = Plain;
        const QString repair = QStringLiteral("常规保养");
        QTest::newRow("type and both measures")
            << schedule(repair, 5000, 6, type, {}) << QString() << Input::RepairType;
        QTest::newRow("a vehicle by months only")
            << schedule(repair, 0, 3, {}, plate) << QString() << Input::RepairType;
        QTest::newRow("no repair type")
            << schedule(QStringLiteral("  "), 5000, 6, type, {})
            << QStringLiteral("维修类型不能为空！") << Input::RepairType;
        QTest::newRow("negative km") << schedule(repair, -5000, 6, type, {})
                                     << QStringLiteral("间隔公里不能为负数！") << Input::EveryKm;
        QTest::newRow("negative months")
            << schedule(repair, 5000, -1, type, {})
            << QStringLiteral("间隔月数须为不小于 0 的整数！") << Input::EveryMonths;
        QTest::newRow("part of a month")
            << schedule(repair, 0, 1.5, type, {}) << QStringLiteral("间隔月数须为不小于 0 的整数！")
            << Input::EveryMonths;
        QTest::newRow("neither measure")
            << schedule(repair, 0, 0, type, {})
            << QStringLiteral("间隔公里和间隔月数至少要填写一项！") << Input::EveryKm;
        QTest::newRow("neither type nor vehicle")
            << schedule(repair, 5000, 0, QStringLiteral(" "), QStringLiteral(" "))
            << QStringLiteral("请选择车辆类型，或者输入车牌指定一辆车！") << Input::VehicleType;
        QTest::newRow("both type and vehicle")
            << schedule(repair, 5000, 0, type, plate)
            << QStringLiteral("车辆类型和车牌只能填写其中一项！") << Input::Plate;
    }
    void typedSchedulesAreChecked()
    {
        QFETCH(Schedule, typed);
        QFETCH(QString, message);
        QFETCH(Input, input);
        // firstBroken returns only the first rule that fails, or nothing. With nothing returned
        // the message compares as empty, and the input is not checked.
        const std::optional<ServiceSchedules::Rule> broken = ServiceSchedules::firstBroken(typed);
        QCOMPARE(broken ? broken->message : QString(), message);
        if (broken)
            QCOMPARE(broken->input, input);
    }

    // Over the fleet with a sedan schedule and one of the first vehicle; as the administrator and
    // as the operator restricted to the first two vehicles' units.
    void savesSettleWithTheFile_data()
    {
        QTest::addColumn<Schedule>("typed");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<bool>("changesTheFirst"); // the sedans' schedule is the one changed
        // The outcome is kept as an int so the column needs no metatype for Outcome, and settle's
        // result is cast the same way.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("vehicle"); // whose F_ID the schedule takes
        const QString repair = QStringLiteral("常规保养");
        const QString minor = QStringLiteral("小修");
        const auto ok = int(Outcome::Yes);
        const auto no = int(Outcome::Refused);
        // A padded " 常规保养 " is trimmed and clashes with the existing sedan plan, unless that very
        // plan is the one being changed. Codes not among the options are refused. An unknown plate
        // is refused. Another unit's vehicle passes for the administrator but not for the
        // restricted operator. An out-of-service vehicle of the operator's own unit passes.
        QTest::newRow("another repair type of sedans")
            << schedule(minor, 5000, 0, QStringLiteral("轿车"), {}) << false << false << ok
            << QString() << QString();
        QTest::newRow("the sedans' schedule again")
            << schedule(QStringLiteral(" 常规保养 "), 0, 12, QStringLiteral("轿车"), {}) << false
            << false << no << QStringLiteral("已有保养计划“常规保养 / 轿车”，请修改原有的计划！")
            << QString();
        QTest::newRow("the sedans' schedule changed in place")
            << schedule(repair, 0, 12, QStringLiteral("轿车"), {}) << false << true << ok
            << QString() << QString();
        QTest::newRow("the same repair type of trucks")
            << schedule(repair, 0, 12, QStringLiteral("货车"), {}) << false << false << ok
            << QString() << QString();
        QTest::newRow("a repair type not among the codes")
            << schedule(QStringLiteral("洗车"), 0, 1, QStringLiteral("轿车"), {}) << false << false
            << no << QStringLiteral("维修类型“洗车”不在选项中，请重新选择！") << QString();
        QTest::newRow("a vehicle type not among the codes")
            << schedule(minor, 0, 1, QStringLiteral("坦克"), {}) << false << false << no
            << QStringLiteral("车辆类型“坦克”不在选项中，请重新选择！") << QString();
        QTest::newRow("the first vehicle's schedule again")
            << schedule(repair, 0, 1, {}, Plain) << false << false << no
            << QStringLiteral("已有保养计划“常规保养 / ") + Plain +
                   QStringLiteral("”，请修改原有的计划！")
            << QString();
        QTest::newRow("another vehicle, typed")
            << schedule(repair, 0, 1, {}, Quoted) << false << false << ok << QString() << Quoted;
        QTest::newRow("a plate of no vehicle")
            << schedule(repair, 0, 1, {}, QStringLiteral("浙Z99999")) << false << false << no
            << QStringLiteral("没有车牌为“浙Z99999”的车辆，请重新输入或选择车辆！") << QString();
        QTest::newRow("another unit's vehicle, as the administrator")
            << schedule(repair, 0, 1, {}, Other) << false << false << ok << QString() << Other;
        QTest::newRow("another unit's vehicle, restricted")
            << schedule(repair, 0, 1, {}, Other) << true << false << no << PlateOutsideUnitsMessage
            << QString();
        QTest::newRow("an own unit's vehicle, restricted")
            << schedule(repair, 0, 1, {}, Quoted) << true << false << ok << QString() << Quoted;
        QTest::newRow("an own unit's vehicle out of service, restricted")
            << schedule(minor, 0, 1, {}, Stopped) << true << false << ok << QString() << Stopped;
    }
    void savesSettleWithTheFile()
    {
        QFETCH(Schedule, typed);
        QFETCH(bool, restricted);
        QFETCH(bool, changesTheFirst);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(QString, vehicle);
        // Before each row the file holds two plans, a sedan plan and one for the first vehicle;
        // the sedan plan's id is kept for the changed-in-place row.
        const qint64 sedans = addSchedule(QStringLiteral("常规保养"), QStringLiteral("轿车"), {});
        QVERIFY(addSchedule(QStringLiteral("常规保养"), {}, Plain));
        if (restricted)
            OfficeFilters::fromStoredList(orvtest::restrictedUnitsStored()).install();
        // The third argument is the id of the plan being changed, or 0 for a new one.
        const ServiceSchedules::Settled settled =
            ServiceSchedules::settle(db(), typed, changesTheFirst ? sedans : 0);
        // The filters are reset before the checks, so a failed comparison cannot leave the
        // restriction in place.
        OfficeFilters().install();
        QCOMPARE(int(settled.outcome), outcome);
        QCOMPARE(settled.message, message);
        // A refused save or a plan by vehicle type expects vehicleId 0. Otherwise it expects the
        // F_ID of the named plate.
        QCOMPARE(settled.vehicleId, vehicle.isEmpty() ? 0 : vehicleOf(vehicle));
    }

    // A vehicle picked keeps its F_ID while its plate stays: two vehicles may share a plate.
    void aPickedVehicleKeepsItsId()
    {
        // A second vehicle with the same plate in the same unit, added after the fleet.
        const qint64 second = orvtest::addRow(QStringLiteral("T_cars"),
                                              {{QStringLiteral("F_code"), Plain},
                                               {QStringLiteral("F_GSoffice"), orvtest::PlainUnit}});
        // This makes sure a lookup by plate finds the first vehicle, so the two results below
        // really differ.
        QVERIFY(second > vehicleOf(Plain));
        Schedule typed = schedule(QStringLiteral("小修"), 0, 1, {}, Plain);
        typed.vehicleId = second;
        // With an id already set, settle keeps it even though the plate names two vehicles; with 0
        // it falls back to the lookup by plate.
        QCOMPARE(ServiceSchedules::settle(db(), typed, 0).vehicleId, second);
        typed.vehicleId = 0;
        QCOMPARE(ServiceSchedules::settle(db(), typed, 0).vehicleId, vehicleOf(Plain));
    }

    void aFailingFileIsNoRefusal()
    {
        // Once the plan table is gone, settle's statements fail. That must come out as Failed, not
        // as a Refused the user could fix by changing the input.
        QVERIFY(db().execScript(QStringLiteral("DROP TABLE T_WXplan;")));
        const ServiceSchedules::Settled settled = ServiceSchedules::settle(
            db(), schedule(QStringLiteral("小修"), 0, 1, QStringLiteral("轿车"), {}), 0);
        QCOMPARE(int(settled.outcome), int(Outcome::Failed));
    }

    // Every vehicle type's schedule for everyone; a vehicle's for its unit only, out of service
    // or not; a schedule whose vehicle is gone for the administrator, who can delete it.
    void theListShowsTheOperatorsSchedules()
    {
        QVERIFY(addSchedule(QStringLiteral("常规保养"), QStringLiteral("轿车"), {}));
        for (const QString &plate : {Plain, Quoted, Other, Stopped})
            QVERIFY(addSchedule(QStringLiteral("小修"), {}, plate));
        // A plan whose F_mainID 999 matches no vehicle.
        QVERIFY(orvtest::addRow(QStringLiteral("T_WXplan"),
                                {{QStringLiteral("F_WXtype"), QStringLiteral("大修")},
                                 {QStringLiteral("F_mainID"), 999},
                                 {QStringLiteral("F_CPcode"), QStringLiteral("浙Z00009")},
                                 {QStringLiteral("F_everyMonths"), 24}}));
        // By repair type, vehicle type and plate.
        QCOMPARE(listed(db()),
                 (QStringList{QStringLiteral("大修//浙Z00009"), QStringLiteral("小修//") + Plain,
                              QStringLiteral("小修//") + Quoted, QStringLiteral("小修//") + Stopped,
                              QStringLiteral("小修//") + Other, QStringLiteral("常规保养/轿车/")}));
        // The restricted operator loses Other's plan and the plan without a vehicle. The
        // out-of-service vehicle's plan stays because it belongs to an own unit, and the
        // vehicle-type plan stays for everyone.
        OfficeFilters::fromStoredList(orvtest::restrictedUnitsStored()).install();
        const QStringList restricted = listed(db());
        OfficeFilters().install();
        QCOMPARE(
            restricted,
            (QStringList{QStringLiteral("小修//") + Plain, QStringLiteral("小修//") + Quoted,
                         QStringLiteral("小修//") + Stopped, QStringLiteral("常规保养/轿车/")}));
    }

    void deleteTextsNameTheSchedule()
    {
        // A plan by vehicle type is named by its type and a plan by vehicle by its plate. The
        // empty one of the two is left out of the text.
        QCOMPARE(ServiceSchedules::deleteQuestion(QStringLiteral("常规保养"),
                                                  QStringLiteral("轿车"), {}),
                 QStringLiteral("真的要删除保养计划“常规保养 / 轿车”吗？"));
        QCOMPARE(ServiceSchedules::deleteLogEntry(QStringLiteral("小修"), {}, Plain),
                 QStringLiteral("删除保养计划：小修 / ") + Plain + QStringLiteral("！"));
    }
};

ORV_TEST(ServiceSchedulesTest)
#include "ServiceSchedulesTest.moc"
