#pragma once
#include "FilterValues.h"
#include "Period.h"
#include "StatResult.h"

// The detail tabs and the per-kind lists: the member's records of vehicles in the archive and in
// service, within the operator's units (app/UnitFilter), dated in the period, narrowed by the
// member's filters in their order, by plate. The rows hold the member's columns in order.
namespace DetailQuery {
SqlStatement statement(const DetailMember &member, const Period &period,
                       const FilterValues &filters);
StatResult compute(Db &db, const DetailMember &member, const Period &period,
                   const FilterValues &filters);
} // namespace DetailQuery
