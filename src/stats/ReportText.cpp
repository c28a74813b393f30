#include "ReportText.h"

#include "db/NoDate.h"

#include <cmath>

namespace {

QString csvQuoted(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString s = text;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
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
    return numbers || rows.isEmpty() ? ColumnKind::Number : ColumnKind::Text;
}

QString ReportText::plainNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen significant digits, the precision a stored value keeps through sums.
    const int whole = std::fabs(value) < 1 ? 1 : int(std::floor(std::log10(std::fabs(value)))) + 1;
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
        return NoDate::displayText(rows.text(row, column)).left(10);
    case ColumnKind::Number:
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
    QString s = text;
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'\t', QStringLiteral("\\t"));
    s.replace(u'\n', QStringLiteral("\\n"));
    s.replace(u'\r', QStringLiteral("\\r"));
    return s;
}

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
    const auto line = [&](const QStringList &cells) {
        switch (format) {
        case Format::Tsv: {
            QStringList escaped;
            for (const QString &c : cells)
                escaped << tsvEscaped(c);
            return escaped.join(u'\t') + u'\n';
        }
        case Format::Csv: {
            QStringList quoted;
            for (const QString &c : cells)
                quoted << csvQuoted(c);
            return quoted.join(u',') + QStringLiteral("\r\n");
        }
        case Format::Json:
            break;
        }
        return QString();
    };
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
                if (c < 0 || rows.isNull(row, c))
                    cells << (kinds.at(i) == ColumnKind::Date ? QStringLiteral("\"\"")
                                                              : QStringLiteral("null"));
                else if (kinds.at(i) == ColumnKind::Number) {
                    const QString number = cell(rows, row, c, kinds.at(i));
                    cells << (number.isEmpty() ? QStringLiteral("null") : number);
                } else
                    cells << jsonString(cell(rows, row, c, kinds.at(i)));
            }
            out << u'[' + cells.join(u',') + u']';
        }
        return u'[' + out.join(QStringLiteral(",\n")) + QStringLiteral("]\n");
    }
    QString text = line(names);
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList cells;
        for (int i = 0; i < indexes.size(); ++i)
            cells << cell(rows, row, indexes.at(i), kinds.at(i));
        text += line(cells);
    }
    return text;
}
