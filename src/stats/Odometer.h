#pragma once
#include <QDate>
#include <QList>
#include <optional>

struct OdometerReading {
    QDate date;
    double km = 0;
};

// One vehicle's odometer over time, from its readings. Between two readings the estimate is
// interpolated; after the last one it goes on at the average daily distance of the 90 days up
// to the last reading, before the first one it goes back at the average of all readings. One
// reading gives that reading at every date; none gives no estimate.
class Odometer {
public:
    static constexpr int RateDays = 90;

    Odometer() = default;
    // In any order; readings of one day count as the highest of them (the day's end).
    explicit Odometer(QList<OdometerReading> readings);

    bool isEmpty() const { return m_readings.isEmpty(); }
    const QList<OdometerReading> &readings() const { return m_readings; }

    std::optional<double> at(const QDate &date) const;
    // Kilometres a day over the RateDays up to the last reading (or all readings when they
    // span less); 0 with fewer than two readings or a falling odometer.
    double dailyDistance() const;
    // The first day the estimate reaches `km`: within the readings by interpolation, after them
    // by the daily distance. None when the estimate never gets there (no distance a day).
    std::optional<QDate> dateReaching(double km) const;

private:
    double interpolated(qint64 day) const; // day within the readings' span
    double averageRate() const;

    QList<OdometerReading> m_readings; // by date, one a day
};
