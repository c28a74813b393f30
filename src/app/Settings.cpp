/*
 * Maps each Setting to its config.ini section, key and default through one table, and reads or
 * writes it through the IniFile this Settings was made with. Every read hands the table's default
 * to the file, so a missing key reads as the default, and with no file the default is returned
 * directly. Every write reports false when there is no file.
 */
#include "Settings.h"

#include "Globals.h"
#include "IniFile.h"

#include <iterator>

namespace {

// integer() and flag() parse these fallbacks with toInt: "0" reads false, any other number true,
// and an empty fallback reads 0.
const Settings::Row Rows[] = {
    {Setting::DatabasePath, "config", "ds", ""},
    {Setting::LastOperator, "config", "CurOperName", ""},
    {Setting::AutoBackupMode, "config", "ibak", "0"},
    {Setting::AutoCode, "sys", "bZDcode", "0"},
    {Setting::AutoDocCode, "sys", "bZDGDcode", "0"},
    {Setting::ExportFolder, "config", "ExportDir", ""},
    {Setting::InputMethod, "config", "CurImeName", ""},
    {Setting::DueSoonDays, "due", "SoonDays", "7"},
    {Setting::DueNearDays, "due", "NearDays", "30"},
    {Setting::DueSoonKm, "due", "SoonKm", "500"},
    {Setting::DueNearKm, "due", "NearKm", "2000"},
    {Setting::MaxKmPerDay, "due", "MaxKmPerDay", "1500"},
};

QString section(Setting setting)
{
    return QString::fromLatin1(Settings::row(setting).section);
}

QString key(Setting setting)
{
    return QString::fromLatin1(Settings::row(setting).key);
}

QString fallback(Setting setting)
{
    // Fallbacks are decoded as UTF-8, while sections and keys are Latin-1.
    return QString::fromUtf8(Settings::row(setting).fallback);
}

} // namespace

const Settings::Row &Settings::row(Setting setting)
{
    for (const Row &row : Rows) {
        if (row.setting == setting)
            return row;
    }
    // A Setting missing from Rows asserts in debug builds and otherwise gets the first row,
    // DatabasePath.
    Q_ASSERT_X(false, "Settings::row", "a setting without a row");
    return *std::begin(Rows);
}

Settings Settings::program()
{
    // Each call wraps the current Globals::ConfigFile without owning it, so a replaced config file
    // is picked up by the next call.
    return Settings(Globals::ConfigFile.get());
}

QString Settings::text(Setting setting) const
{
    return m_file ? m_file->readString(section(setting), key(setting), fallback(setting))
                  : fallback(setting);
}

int Settings::integer(Setting setting) const
{
    // Example: DueSoonDays falls back to "7", so a config without SoonDays reads 7.
    const int byDefault = fallback(setting).toInt();
    return m_file ? m_file->readInteger(section(setting), key(setting), byDefault) : byDefault;
}

bool Settings::flag(Setting setting) const
{
    const bool byDefault = fallback(setting).toInt() != 0;
    return m_file ? m_file->readBool(section(setting), key(setting), byDefault) : byDefault;
}

bool Settings::setText(Setting setting, const QString &value)
{
    // Short-circuit: without a file nothing is written and false is returned.
    return m_file && m_file->writeString(section(setting), key(setting), value);
}

bool Settings::setInteger(Setting setting, int value)
{
    return m_file && m_file->writeInteger(section(setting), key(setting), value);
}

bool Settings::setFlag(Setting setting, bool value)
{
    return m_file && m_file->writeBool(section(setting), key(setting), value);
}
