#pragma once
#include "FilterValues.h"
#include "Period.h"
#include "StatResult.h"

// The summary: per plate, the totals of repairs, accidents, violations, trips and refuelling in
// the period, computed in the work table tempCLtotal and joined to the vehicle archive. The
// period and the driver act on the records; plate, brand, vehicle type and owning unit (and the
// operator's units, app/UnitFilter) on the vehicle. A plate without records in the period is
// absent; kinds without records give zeros.
namespace Summary {
inline const QString WorkTable = QStringLiteral("tempCLtotal");

// The statement that fills the work table: the per-plate totals of every kind in one grouped pass.
QList<SqlStatement> fill(const Period &period, const FilterValues &filters);
// The result's reading, in the window's column order, by plate.
SqlStatement read(const FilterValues &filters);
StatResult compute(Db &db, const Period &period, const FilterValues &filters);
} // namespace Summary
