/*
 * Turns a ResultSet cell into display text under a column's display format. The constructor
 * classifies the format once as Plain, Number or DateTime. text() then switches on the cell's
 * kind: numbers go through NumberFormat in Number mode, and texts are first checked against the
 * no-date blanking, then re-rendered by dateTimeText in DateTime mode. Date and time texts are
 * parsed only when they match a fixed digit shape; anything else is shown as stored.
 */
#include "CellFormatter.h"

#include "app/FormatText.h"
#include "db/DataSet.h"

#include <QDateTime>

namespace {

bool isDigit(QChar c)
{
    // Only ASCII digits count, unlike QChar::isDigit, which also accepts digits of other scripts.
    return c >= u'0' && c <= u'9';
}

// Only the first 8 characters are checked, so "12:30:45.123" matches; parsing then uses left(8).
bool looksLikeTime(QStringView t)
{
    return t.size() >= 8 && isDigit(t[0]) && isDigit(t[1]) && t[2] == u':' && isDigit(t[3]) &&
           isDigit(t[4]) && t[5] == u':' && isDigit(t[6]) && isDigit(t[7]);
}

} // namespace

CellFormatter::CellFormatter(const QString &displayFormat, NoDate::Blanking noDate)
    : m_noDate(noDate)
{
    // A blank or whitespace-only format leaves the mode at Plain.
    if (displayFormat.trimmed().isEmpty())
        return;
    // "yyyy-mm-dd" becomes DateTime with the Qt format "yyyy-MM-dd"; "0.00" becomes Number.
    if (isDateTimeFormat(displayFormat)) {
        m_mode = Mode::DateTime;
        m_dateTimeFormat = toQtDateTimeFormat(displayFormat);
    } else {
        m_mode = Mode::Number;
        m_number = NumberFormat::parse(displayFormat);
    }
}

NoDate::Blanking CellFormatter::noDateBlanking(const QString &field, const QString &displayFormat,
                                               const DataSet *data)
{
    // A column is blanked only when its field name or its format marks it as a date; otherwise it
    // uses Never.
    if (!NoDate::isDateField(field) && !isDateTimeFormat(displayFormat))
        return NoDate::Blanking::Never;
    // Without a data set, BeforeLimit is used.
    return data ? data->noDateBlanking() : NoDate::Blanking::BeforeLimit;
}

CellFormatter CellFormatter::forColumn(const QString &field, const QString &displayFormat,
                                       const DataSet *data)
{
    return CellFormatter(displayFormat, noDateBlanking(field, displayFormat, data));
}

QString CellFormatter::text(const ResultSet &rows, int row, int column) const
{
    if (column < 0 || row < 0)
        return {};
    switch (rows.kind(row, column)) {
    case ResultSet::Kind::Null:
    case ResultSet::Kind::Blob:
        return {};
    case ResultSet::Kind::Integer:
    case ResultSet::Kind::Real:
        // In Plain and DateTime modes, numbers are shown as their stored text.
        if (m_mode == Mode::Number)
            return m_number.format(rows.number(row, column));
        return rows.text(row, column);
    case ResultSet::Kind::Text:
        break;
    }
    const QStringView view = rows.textView(row, column);
    // Checked before any date formatting, so blanking applies in every mode, Plain included.
    if (NoDate::blanks(m_noDate, view))
        return {};
    if (m_mode == Mode::DateTime)
        return dateTimeText(view);
    return view.toString();
}

QString CellFormatter::dateTimeText(QStringView text) const
{
    if (looksLikeDate(text)) {
        // Index 10 is the space or 'T' between date and time. The 'T' is replaced so one parse
        // pattern covers both forms, and left(19) drops any fractional seconds or zone that
        // follow.
        if (text.size() >= 19 && (text[10] == u' ' || text[10] == u'T') &&
            looksLikeTime(text.mid(11))) {
            const QDateTime dt = QDateTime::fromString(text.left(19).toString().replace(u'T', u' '),
                                                       QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            if (dt.isValid())
                return dt.toString(m_dateTimeFormat);
        }
        // Falls back to the date part when there is no valid time after it.
        const QDate d = QDate::fromString(text.left(10).toString(), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return d.toString(m_dateTimeFormat);
    } else if (looksLikeTime(text)) {
        const QTime t = QTime::fromString(text.left(8).toString(), QStringLiteral("hh:mm:ss"));
        if (t.isValid())
            return t.toString(m_dateTimeFormat);
    }
    // A text that cannot be parsed is returned unchanged.
    return text.toString();
}

bool CellFormatter::isNoDate(QStringView text)
{
    return NoDate::isNoDate(text);
}

bool CellFormatter::looksLikeDate(QStringView t)
{
    return t.size() >= 10 && isDigit(t[0]) && isDigit(t[1]) && isDigit(t[2]) && isDigit(t[3]) &&
           t[4] == u'-' && isDigit(t[5]) && isDigit(t[6]) && t[7] == u'-' && isDigit(t[8]) &&
           isDigit(t[9]) && (t.size() == 10 || !isDigit(t[10]));
}

bool CellFormatter::isDateTimeFormat(QStringView format)
{
    bool letters = false;
    // The lambda answers false at a '0' or '#' digit place and marks letters at any of y m d h n s
    // in either case. Both must come out right for a date/time format, so "yyyy-mm-dd" qualifies
    // while "0.##" does not.
    const bool noDigits = FormatText::forEachUnquoted(format, [&](qsizetype, QChar c) {
        if (c == u'0' || c == u'#')
            return false;
        if (QStringLiteral("ymdhnsYMDHNS").contains(c))
            letters = true;
        return true;
    });
    return noDigits && letters;
}

QString CellFormatter::toQtDateTimeFormat(QStringView format)
{
    QString out;
    out.reserve(format.size());
    QChar quote;
    // Set by 'h' and cleared by y, d or z, so an 'm' after an hour means minutes. 's' and 'm'
    // leave it set: "hh:mm:ss" stays "hh:mm:ss", while "yyyy-mm-dd" becomes "yyyy-MM-dd".
    bool afterHour = false;
    for (const QChar c : format) {
        // Characters inside a quote are copied as they are, and the closing quote becomes Qt's
        // single quote.
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
                out += u'\'';
            } else {
                out += c;
            }
            continue;
        }
        // Whatever quote character opens the literal, that same character closes it.
        if (FormatText::isQuote(c)) {
            quote = c;
            out += u'\'';
            continue;
        }
        const QChar lower = c.toLower();
        if (lower == u'h') {
            afterHour = true;
            out += u'h';
        } else if (lower == u'n') {
            out += u'm';
        } else if (lower == u'm') {
            out += afterHour ? u'm' : u'M';
        } else if (lower == u'y' || lower == u'd' || lower == u's' || lower == u'z') {
            if (lower != u's')
                afterHour = false;
            out += lower;
        } else {
            out += c;
        }
    }
    return out;
}
