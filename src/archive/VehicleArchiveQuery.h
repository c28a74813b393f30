#pragma once
#include "db/ListSearch.h"

#include <QList>

// The vehicle archive's list statement, built without a window.
namespace VehicleArchiveQuery {

using Search = ListSearch;
const QList<Search> &searches();

struct Filter {
    int searchType = -1;       // index into searches(); -1: none chosen
    QString searchText;        // matched anywhere in the field (trimmed)
    bool outOfService = false; // 包含已停用
};

// RefreshVehicles: the vehicles of the operator's units, the search (searchCondition: no text,
// no condition), in service unless asked otherwise,
// the group value (GroupPanel::filter()), in plate order.
SqlStatement vehicles(const Filter &filter, const SqlStatement &group);

} // namespace VehicleArchiveQuery
