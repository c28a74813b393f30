#pragma once
#include "forms/GroupPanel.h"

// The five ways of grouping vehicles, shared by the vehicle archive and the vehicle picker: the
// distinct values of the vehicles in service within the operator's owning units.
namespace VehicleGroups {
QList<GroupType> all();

// The distinct values of the field over the vehicles in service within the operator's units.
SqlStatement values(const QString &field);
} // namespace VehicleGroups
