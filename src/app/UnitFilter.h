#pragma once
#include "db/SqlStatement.h"

#include <optional>

class Db;

// The logged-in operator's owning-unit restriction, as a fragment to append to a statement: the
// filter text of the session globals together with the unit names it binds. Appending the
// fragment is the only way windows add a restriction, so its values can never be left behind.
//
//   Car        "and (F_GSoffice in (...)) "                 on T_cars
//   JoinedCar  "and (c.F_GSoffice in (...)) "               on T_cars joined as c
//   Plate      "and (F_CPcode in (select F_code ...)) "     on a record table
//
// An operator without units gives an empty fragment.
enum class UnitFilter { Car, JoinedCar, Plate };

SqlStatement unitFilter(UnitFilter which);

// Whether the operator's units hold a vehicle with `plate` (in service or not, as the vehicle
// archive shows them): always true without units. Guards a typed plate the way the vehicle
// picker guards a picked one. nullopt when the database fails.
std::optional<bool> unitsHoldPlate(Db &db, const QString &plate);
// What a save says when a typed plate names no vehicle of the operator's units.
inline const QString PlateOutsideUnitsMessage =
    QStringLiteral("此车牌不是您所属单位的车辆，请重新输入或选择车辆！");
