#include "SettingsGroup.h"

#include "CustomSettingsGroup.h"

std::vector<std::unique_ptr<SettingsGroup>> settingsGroups()
{
    std::vector<std::unique_ptr<SettingsGroup>> groups;
    groups.push_back(std::make_unique<CustomSettingsGroup>());
    return groups;
}
