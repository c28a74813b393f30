/*
 * Builds the settings window's groups; their order here is the order of the window's tab pages.
 */
#include "SettingsGroup.h"

#include "CustomSettingsGroup.h"
#include "DueSettingsGroup.h"

std::vector<std::unique_ptr<SettingsGroup>> settingsGroups()
{
    std::vector<std::unique_ptr<SettingsGroup>> groups;
    groups.push_back(std::make_unique<CustomSettingsGroup>());
    groups.push_back(std::make_unique<DueSettingsGroup>());
    return groups;
}
