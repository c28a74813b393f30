/*
 * Reads and writes the due thresholds through Settings. Reading replaces each value that is not
 * above zero with the struct's default, then raises each near limit to at least its soon limit.
 */
#include "DueThresholds.h"

#include "Settings.h"

#include <QtGlobal>

namespace {

// Zero and negative values give the fallback.
int positive(const Settings &settings, Setting setting, int fallback)
{
    const int value = settings.integer(setting);
    return value > 0 ? value : fallback;
}

} // namespace

DueThresholds DueThresholds::read(const Settings &settings)
{
    const DueThresholds defaults;
    DueThresholds t;
    t.soonDays = positive(settings, Setting::DueSoonDays, defaults.soonDays);
    t.nearDays = positive(settings, Setting::DueNearDays, defaults.nearDays);
    t.soonKm = positive(settings, Setting::DueSoonKm, defaults.soonKm);
    t.nearKm = positive(settings, Setting::DueNearKm, defaults.nearKm);
    t.maxKmPerDay = positive(settings, Setting::MaxKmPerDay, defaults.maxKmPerDay);
    // A near limit below the soon one would leave the middle level empty; it takes the soon one.
    t.nearDays = qMax(t.nearDays, t.soonDays);
    t.nearKm = qMax(t.nearKm, t.soonKm);
    return t;
}

DueThresholds DueThresholds::program()
{
    return read(Settings::program());
}

bool DueThresholds::write(Settings &settings) const
{
    // The values are written in order and writing stops at the first setInteger that fails. A
    // false result can therefore leave the earlier values written and the later ones not.
    return settings.setInteger(Setting::DueSoonDays, soonDays) &&
           settings.setInteger(Setting::DueNearDays, nearDays) &&
           settings.setInteger(Setting::DueSoonKm, soonKm) &&
           settings.setInteger(Setting::DueNearKm, nearKm) &&
           settings.setInteger(Setting::MaxKmPerDay, maxKmPerDay);
}
