/*
 * Turns cell numbers into text and date serials of the 1900 and 1904 systems into dates, and reads
 * typed dates back. parseDate falls back on serialText when the text is a plain number.
 */
#include "SpreadsheetValues.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {
const QDate Epoch1900{1899, 12, 30};
const QDate Epoch1904{1904, 1, 1};
const QDate LastDate{9999, 12, 31};
constexpr double ExactWhole = 1e15;
} // namespace

QString SpreadsheetValues::numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    // Below 1e15 a whole double converts to qint64 exactly, so 42.0 gives "42". Larger values and
    // fractions go through 15 significant digits, so 0.1 + 0.2 gives "0.3".
    if (std::fabs(value) < ExactWhole && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString SpreadsheetValues::serialText(double serial, bool system1904)
{
    // The upper bound keeps the day count far inside the range addDays accepts, and dates past
    // LastDate are rejected below. The 1904 system starts at serial 0, the 1900 system at serial
    // 1.
    if (!std::isfinite(serial) || serial < (system1904 ? 0 : 1) || serial > 3e6)
        return {};
    double whole = std::floor(serial);
    // Seconds of the day, rounded, may carry into the next day.
    qint64 seconds = qint64(std::llround((serial - whole) * 86400.0));
    // For example, 0.999999999 of a day rounds to 86400 seconds and becomes midnight of the next
    // day.
    if (seconds >= 86400) {
        whole += 1;
        seconds = 0;
    }
    QDate date;
    // Before day 60 the 1900 system counts from one day earlier: serial 1 is the epoch plus two
    // days, while serial 61 is the epoch plus 61.
    if (system1904)
        date = Epoch1904.addDays(qint64(whole));
    else if (whole < 60)
        date = Epoch1900.addDays(qint64(whole) + 1);
    else if (whole == 60)
        date = QDate(1900, 2, 28);
    else
        date = Epoch1900.addDays(qint64(whole));
    if (!date.isValid() || date > LastDate)
        return {};
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (seconds == 0)
        return day;
    return day + u' ' + QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("hh:mm:ss"));
}

QDate SpreadsheetValues::parseDate(const QString &text)
{
    const QString t = text.trimmed();
    static const QRegularExpression forms[] = {
        QRegularExpression(
            QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2})?)?$")),
        QRegularExpression(QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})$")),
        QRegularExpression(QStringLiteral("^(\\d{4})年(\\d{1,2})月(\\d{1,2})日$")),
    };
    for (const QRegularExpression &form : forms) {
        const QRegularExpressionMatch m = form.match(t);
        if (m.hasMatch())
            return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    bool ok = false;
    // The C locale reads a dot as the decimal point, whatever the system's locale.
    const double serial = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return {};
    // The time part is dropped before the serial is read as a 1900-system day, and the date comes
    // back by parsing the text that serialText gives.
    const QString day = serialText(std::floor(serial));
    return day.isEmpty() ? QDate() : QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
}
