#pragma once

class Settings;

// When a due item counts as overdue, soon or near, and the distance per day above which an
// odometer reading is questioned. Kept in config.ini (Settings); each value falls back to its
// default when missing or out of range.
struct DueThresholds {
    int soonDays = 7;  // "7 天内": due within this many days ...
    int nearDays = 30; // "30 天内"
    int soonKm = 500;  // ... or within this many kilometres
    int nearKm = 2000;
    int maxKmPerDay = 1500;

    static DueThresholds read(const Settings &settings);
    // The program's config.ini.
    static DueThresholds program();
    bool write(Settings &settings) const;

    bool operator==(const DueThresholds &other) const = default;
};
