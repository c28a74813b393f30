#pragma once
#include "Period.h"
#include "StatResult.h"
#include "db/Database.h"
#include "db/StatisticMembers.h"

// The reminder list: records of the tab's table whose due date lies in the period, within the
// operator's units (app/UnitFilter), by due date and plate. The rows hold the tab's columns in
// order, then the record's F_ID and F_mainID.
namespace Reminders {
// The tabs' opening period: today through the same day a month later.
Period defaultPeriod(const QDate &today);
SqlStatement statement(const ReminderTab &tab, const Period &period);
StatResult compute(Db &db, const ReminderTab &tab, const Period &period);
} // namespace Reminders
