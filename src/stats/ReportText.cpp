/*
 * Writes a statistic's rows as TSV, CSV or JSON text. text() picks each column's kind once with
 * kindOf() and then writes the rows. JSON cells go through cell() and jsonString(). TSV and CSV
 * cells go through appendCell(), which writes stored numbers and text straight into the output and
 * falls back to cell() for anything else. The header row and the cells share appendEscaped(), so
 * escaping depends only on the format.
 */
#include "ReportText.h"

#include "db/NoDate.h"

#include <cmath>

namespace {

// Appends `text` escaped for a tab-separated cell, copying the runs between escapes whole.
void appendTsv(QString &out, QStringView text)
{
    // from marks the start of the run not yet copied. Each escaped character flushes that run and
    // then writes a backslash pair: "a<tab>b" becomes "a", backslash-t, then "b" after the loop.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t escape = c == u'\\'   ? u'\\'
                                : c == u'\t' ? u't'
                                : c == u'\n' ? u'n'
                                : c == u'\r' ? u'r'
                                             : 0;
        if (!escape)
            continue;
        out.append(text.mid(from, i - from));
        out.append(u'\\');
        out.append(QChar(escape));
        from = i + 1;
    }
    out.append(text.mid(from));
}

void appendCsv(QString &out, QStringView text)
{
    // A cell is quoted only when it holds a comma, quote or line break. Inside the quotes each
    // quote is doubled, so a"b becomes "a""b".
    bool quoted = false;
    for (const QChar c : text)
        quoted = quoted || c == u',' || c == u'"' || c == u'\n' || c == u'\r';
    if (!quoted) {
        out.append(text);
        return;
    }
    out.append(u'"');
    for (const QChar c : text) {
        if (c == u'"')
            out.append(u'"');
        out.append(c);
    }
    out.append(u'"');
}

void appendEscaped(QString &out, QStringView text, ReportText::Format format)
{
    if (format == ReportText::Format::Tsv)
        appendTsv(out, text);
    else
        appendCsv(out, text);
}

QString jsonString(const QString &text)
{
    QString s = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            s += QStringLiteral("\\\"");
            break;
        case u'\\':
            s += QStringLiteral("\\\\");
            break;
        case u'\n':
            s += QStringLiteral("\\n");
            break;
        case u'\r':
            s += QStringLiteral("\\r");
            break;
        case u'\t':
            s += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                s += c;
        }
    }
    return s + u'"';
}

} // namespace

ReportText::ColumnKind ReportText::kindOf(const ResultSet &rows, int column, const QString &field)
{
    // The name is checked first, so a date column stays Date even when it is empty or holds
    // numbers.
    if (field.endsWith(QLatin1String("date"), Qt::CaseInsensitive))
        return ColumnKind::Date;
    if (column < 0)
        return ColumnKind::Text;
    bool numbers = false;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const ResultSet::Kind kind = rows.kind(row, column);
        if (kind == ResultSet::Kind::Integer || kind == ResultSet::Kind::Real)
            numbers = true;
        else if (kind != ResultSet::Kind::Null)
            return ColumnKind::Text;
    }
    // An empty result counts as numbers. A column that is all null in a non-empty result stays
    // text.
    return numbers || rows.isEmpty() ? ColumnKind::Number : ColumnKind::Text;
}

QString ReportText::plainNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    // Whole values below 1e15 are written as integers, so 1234567.0 reads 1234567 and not in
    // exponent form.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen significant digits, the precision a stored value keeps through sums.
    const int whole = std::fabs(value) < 1 ? 1 : int(std::floor(std::log10(std::fabs(value)))) + 1;
    // whole counts the digits before the point. For 350.3 that is 3, which leaves 12 decimals:
    // "350.300000000000", chopped to "350.3". Values under 1 get 14 decimals.
    QString s = QString::number(value, 'f', qBound(0, 15 - whole, 15));
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}

QString ReportText::cell(const ResultSet &rows, int row, int column, ColumnKind kind)
{
    if (column < 0 || rows.isNull(row, column))
        return {};
    switch (kind) {
    case ColumnKind::Date:
        // The date text is cut to ten characters, dropping anything after yyyy-MM-dd.
        return NoDate::displayText(rows.text(row, column)).left(10);
    case ColumnKind::Number:
        // A Number column can mix integers and reals. Integers keep their exact digits, and reals
        // go through plainNumber.
        return rows.kind(row, column) == ResultSet::Kind::Integer
                   ? QString::number(rows.integer(row, column))
                   : plainNumber(rows.number(row, column));
    case ColumnKind::Text:
        break;
    }
    return rows.text(row, column);
}

QString ReportText::tsvEscaped(const QString &text)
{
    QString s;
    appendTsv(s, text);
    return s;
}

namespace {

// A whole number's decimal digits into `out`, as QString::number writes them, without a string
// of their own.
void appendWhole(QString &out, qint64 value)
{
    // Twenty places hold the 19 digits of any qint64. The digits are gathered lowest first and
    // written out in reverse.
    char16_t digits[20];
    int n = 0;
    // Negated digit by digit: the lowest qint64 has no positive counterpart.
    qint64 rest = value;
    do {
        // The remainder of a negative value is zero or negative, so each digit is made positive on
        // its own.
        const int digit = int(rest % 10);
        digits[n++] = char16_t(u'0' + (digit < 0 ? -digit : digit));
        rest /= 10;
    } while (rest != 0);
    if (value < 0)
        out.append(u'-');
    while (n > 0)
        out.append(QChar(digits[--n]));
}

// A cell as cell() writes it, read straight from the rows where the text is stored as it is
// written: a report of the whole fleet has a million cells.
void appendCell(QString &out, const ResultSet &rows, int row, int column,
                ReportText::ColumnKind kind, ReportText::Format format)
{
    if (column < 0 || rows.isNull(row, column))
        return;
    // Numbers hold no separator, quote or line break: written as they are, whole ones directly.
    if (kind == ReportText::ColumnKind::Number) {
        const ResultSet::Kind stored = rows.kind(row, column);
        if (stored == ResultSet::Kind::Integer) {
            appendWhole(out, rows.integer(row, column));
            return;
        }
        if (stored == ResultSet::Kind::Real) {
            const double value = rows.number(row, column);
            // This is the same whole-number test as plainNumber, so the output matches cell().
            if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
                appendWhole(out, qint64(value));
            else
                out.append(ReportText::plainNumber(value));
            return;
        }
    }
    const auto put = [&](QStringView text) { appendEscaped(out, text, format); };
    // Stored text is escaped from a view of the rows without copying it. A date keeps its first
    // ten characters, and the no-date value writes nothing.
    if (rows.kind(row, column) == ResultSet::Kind::Text && kind != ReportText::ColumnKind::Number) {
        const QStringView text = rows.textView(row, column);
        if (kind == ReportText::ColumnKind::Text)
            put(text);
        else if (!NoDate::isNoDate(text))
            put(text.left(10));
        return;
    }
    put(ReportText::cell(rows, row, column, kind));
}

} // namespace

QString ReportText::text(const QList<StatColumn> &columns, const ResultSet &rows, Format format)
{
    QList<int> indexes;
    QList<ColumnKind> kinds;
    QStringList names;
    for (const StatColumn &column : columns) {
        const int index = rows.columnIndex(column.field);
        indexes << index;
        kinds << kindOf(rows, index, column.field);
        names << column.field;
    }
    if (format == Format::Json) {
        // An array of rows, the first one the field names, so the order survives.
        QStringList out;
        QStringList head;
        for (const QString &name : names)
            head << jsonString(name);
        out << u'[' + head.join(u',') + u']';
        for (int row = 0; row < rows.rowCount(); ++row) {
            QStringList cells;
            for (int i = 0; i < indexes.size(); ++i) {
                const int c = indexes.at(i);
                // A missing or null date becomes an empty string. Any other missing or null cell
                // becomes null.
                if (c < 0 || rows.isNull(row, c))
                    cells << (kinds.at(i) == ColumnKind::Date ? QStringLiteral("\"\"")
                                                              : QStringLiteral("null"));
                else if (kinds.at(i) == ColumnKind::Number) {
                    const QString number = cell(rows, row, c, kinds.at(i));
                    // plainNumber returns empty for infinities and NaN, which JSON cannot hold, so
                    // they become null.
                    cells << (number.isEmpty() ? QStringLiteral("null") : number);
                } else
                    cells << jsonString(cell(rows, row, c, kinds.at(i)));
            }
            out << u'[' + cells.join(u',') + u']';
        }
        return u'[' + out.join(QStringLiteral(",\n")) + QStringLiteral("]\n");
    }
    // TSV lines end in \n and CSV lines in \r\n. The field names are escaped like any cell.
    const QStringView end = format == Format::Tsv ? QStringView(u"\n") : QStringView(u"\r\n");
    const QChar separator = format == Format::Tsv ? u'\t' : u',';
    QString text;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            text.append(separator);
        appendEscaped(text, names.at(i), format);
    }
    text.append(end);
    for (int row = 0; row < rows.rowCount(); ++row) {
        for (int i = 0; i < indexes.size(); ++i) {
            if (i > 0)
                text.append(separator);
            appendCell(text, rows, row, indexes.at(i), kinds.at(i), format);
        }
        text.append(end);
    }
    return text;
}
