/*
 * Estimates one vehicle's odometer at any date from readings held by date, one a day. The
 * constructor brings the readings to that form; at() interpolates inside their span, goes forward
 * by dailyDistance() and back by averageRate(); dateReaching() runs the same model the other way.
 */
#include "Odometer.h"

#include <algorithm>
#include <cmath>

Odometer::Odometer(QList<OdometerReading> readings)
{
    const auto byDate = [](const OdometerReading &a, const OdometerReading &b) {
        return a.date < b.date;
    };
    // Read in date order as a rule.
    if (!std::is_sorted(readings.cbegin(), readings.cend(), byDate))
        std::stable_sort(readings.begin(), readings.end(), byDate);
    m_readings.reserve(readings.size());
    for (const OdometerReading &r : std::as_const(readings)) {
        // Readings without a valid date are dropped, so every kept date has a Julian day for the
        // searches below.
        if (!r.date.isValid())
            continue;
        // After sorting, a day's readings lie side by side; merging keeps the highest, e.g. 1200
        // and 1250 on one day leave 1250.
        if (!m_readings.isEmpty() && m_readings.constLast().date == r.date)
            m_readings.last().km = std::max(m_readings.constLast().km, r.km);
        else
            m_readings << r;
    }
}

double Odometer::interpolated(qint64 day) const
{
    // The first reading dated on or after `day`.
    const auto after = std::lower_bound(
        m_readings.cbegin(), m_readings.cend(), day,
        [](const OdometerReading &r, qint64 d) { return r.date.toJulianDay() < d; });
    if (after == m_readings.cend())
        return m_readings.constLast().km;
    if (after->date.toJulianDay() == day || after == m_readings.cbegin())
        return after->km;
    const OdometerReading &before = *(after - 1);
    // The span is never 0 because dates are distinct. E.g. 1000 on day 0 and 1300 on day 10: day 4
    // gives 1000 + 300 * 4 / 10 = 1120.
    const double span = double(after->date.toJulianDay() - before.date.toJulianDay());
    return before.km + (after->km - before.km) * double(day - before.date.toJulianDay()) / span;
}

double Odometer::averageRate() const
{
    if (m_readings.size() < 2)
        return 0;
    const OdometerReading &first = m_readings.constFirst();
    const OdometerReading &last = m_readings.constLast();
    // The dates differ because there are at least two readings, so the division is safe; a falling
    // odometer gives 0 rather than a negative rate.
    return std::max(0.0, (last.km - first.km) / double(first.date.daysTo(last.date)));
}

std::optional<double> Odometer::at(const QDate &date) const
{
    if (m_readings.isEmpty() || !date.isValid())
        return std::nullopt;
    const OdometerReading &first = m_readings.constFirst();
    const OdometerReading &last = m_readings.constLast();
    // E.g. a last reading of 5000, 40 km a day, 10 days later: 5400.
    if (date > last.date)
        return last.km + dailyDistance() * double(last.date.daysTo(date));
    if (date < first.date)
        return std::max(0.0, first.km - averageRate() * double(date.daysTo(first.date)));
    return interpolated(date.toJulianDay());
}

double Odometer::dailyDistance() const
{
    if (m_readings.size() < 2)
        return 0;
    const OdometerReading &last = m_readings.constLast();
    // If the readings start after this point, the average of all readings is used instead.
    const QDate start = last.date.addDays(-RateDays);
    if (start <= m_readings.constFirst().date)
        return averageRate();
    return std::max(0.0, (last.km - interpolated(start.toJulianDay())) / double(RateDays));
}

std::optional<QDate> Odometer::dateReaching(double km) const
{
    if (m_readings.isEmpty())
        return std::nullopt;
    // A target at or below the first reading is reached on the first reading's day.
    if (km <= m_readings.constFirst().km)
        return m_readings.constFirst().date;
    for (qsizetype i = 1; i < m_readings.size(); ++i) {
        const OdometerReading &a = m_readings.at(i - 1);
        const OdometerReading &b = m_readings.at(i);
        // Reaching here means a.km < km <= b.km, because the earlier pairs were passed over, so
        // the division below is positive.
        if (b.km < km)
            continue;
        const double share = (km - a.km) / (b.km - a.km);
        // E.g. 1000 on day 0, 1300 on day 10, target 1120: share 0.4 gives day 4. The ceiling
        // picks the first whole day that reaches km; the 1e-9 keeps a rounding error above 4.0
        // from giving day 5.
        return a.date.addDays(qint64(std::ceil(share * double(a.date.daysTo(b.date)) - 1e-9)));
    }
    const double rate = dailyDistance();
    // With no distance a day, a target beyond the last reading is never reached.
    if (rate <= 0)
        return std::nullopt;
    const OdometerReading &last = m_readings.constLast();
    return last.date.addDays(qint64(std::ceil((km - last.km) / rate - 1e-9)));
}
