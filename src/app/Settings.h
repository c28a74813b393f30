#pragma once
#include <QString>

class IniFile;

// The settings kept in config.ini. Each one's section, key and default stand in one table
// (Settings.cpp); nobody else spells a section or key.
enum class Setting {
    DatabasePath,   // the database file the program opens; empty for the default one
    LastOperator,   // the operator of the last successful login, offered by the next login
    AutoBackupMode, // when closing offers a backup: 1 always, 2 Mondays, 3 the 1st, else never
    AutoCode,       // numbers of new units and employees are made automatically
    AutoDocCode,    // numbers of new documents are made automatically
    ExportFolder,   // the folder of the last workbook export
    InputMethod,    // the input method chosen in the custom settings (kept, not applied here)
    // The due board's urgency thresholds (DueThresholds) and the odometer check's limit.
    DueSoonDays,
    DueNearDays,
    DueSoonKm,
    DueNearKm,
    MaxKmPerDay,
};

// The settings of one config.ini. Without a file every read gives the default and every write
// fails. Names are matched without regard to case, so files written by older copies (which
// spelled a section "Config" here and "config" there) read the same.
class Settings {
public:
    struct Row {
        Setting setting;
        const char *section;
        const char *key;
        const char *fallback; // the default, as the file would hold it
    };
    static const Row &row(Setting setting);

    explicit Settings(IniFile *file) : m_file(file) {}
    // The program's config.ini (Globals::ConfigFile).
    static Settings program();

    QString text(Setting setting) const;
    int integer(Setting setting) const;
    bool flag(Setting setting) const;

    bool setText(Setting setting, const QString &value);
    bool setInteger(Setting setting, int value);
    bool setFlag(Setting setting, bool value);

private:
    IniFile *m_file;
};
