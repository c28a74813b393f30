/*
 * Writes due items as iCalendar text. escaped prepares text values, folded breaks each content
 * line into CRLF-ended physical lines of at most 75 UTF-8 octets, and ics sends the calendar
 * header, one all-day VEVENT per item with a valid due date, and the footer through folded.
 */
#include "DueCalendar.h"

QString DueCalendar::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // The backslash goes before the character it escapes, so a backslash is doubled and "a,b"
        // becomes "a\,b".
        if (c == u'\\' || c == u';' || c == u',')
            out += u'\\';
        // A line feed becomes the two characters \n and a carriage return is dropped, so "x\r\ny"
        // becomes "x\ny".
        if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c != u'\r')
            out += c;
    }
    return out;
}

QByteArray DueCalendar::folded(const QString &line)
{
    QByteArray out;
    int width = 0; // octets on the current physical line
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A surrogate pair is taken as one unit, so its four UTF-8 octets always land on the same
        // physical line.
        const qsizetype length = line.at(i).isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const QByteArray bytes = line.mid(i, length).toUtf8();
        // For example, 74 octets followed by a 3-octet character make 77, which is over 75, so the
        // break comes first. The new line's width starts at 1 for its leading space.
        if (width + bytes.size() > 75) {
            out += "\r\n ";
            width = 1;
        }
        out += bytes;
        width += int(bytes.size());
        i += length - 1;
    }
    return out + "\r\n";
}

QString DueCalendar::ics(const QList<DueItem> &items, const DueThresholds &thresholds,
                         const QDateTime &stamp)
{
    QByteArray out;
    const auto line = [&out](const QString &text) { out += folded(text); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//OrvCARs//due//ZH"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    // One UTC stamp serves every event of the export.
    const QString dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const DueItem &item : items) {
        // Items without a day, or with an invalid day, get no event.
        if (!item.dueDate || !item.dueDate->isValid())
            continue;
        QStringList details;
        if (!item.driver.isEmpty())
            details << QStringLiteral("驾驶员：") + item.driver;
        if (item.kmLeft)
            details << QStringLiteral("剩余公里：%1").arg(qint64(*item.kmLeft));
        details << QStringLiteral("紧急程度：") + DueItems::levelText(item.level, thresholds);
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:") + item.uid());
        line(QStringLiteral("DTSTAMP:") + dtstamp);
        line(QStringLiteral("DTSTART;VALUE=DATE:") +
             item.dueDate->toString(QStringLiteral("yyyyMMdd")));
        // DTEND is the following day because an all-day event's end date is exclusive.
        line(QStringLiteral("DTEND;VALUE=DATE:") +
             item.dueDate->addDays(1).toString(QStringLiteral("yyyyMMdd")));
        line(QStringLiteral("SUMMARY:") + escaped(item.plate + u' ' + item.item));
        line(QStringLiteral("DESCRIPTION:") + escaped(details.join(u'\n')));
        line(QStringLiteral("TRANSP:TRANSPARENT"));
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return QString::fromUtf8(out);
}
