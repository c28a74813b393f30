/*
 * Produces the HTML for report tables and cards, and the totals shared with painted tables.
 * Columns come from shownColumns(): a grid's visible columns, or else every result column titled
 * by its own name, with numeric declared types right-aligned. table() writes one- or two-level
 * headings, the shown rows' formatted cells and a totals row. cards() and card() write each record
 * as title/value pairs through cardsHtml. Cell, footer and total texts come from ColumnTexts, and
 * every text passes through escape().
 */
#include "ReportTables.h"

#include "ColumnTexts.h"
#include "db/DataSet.h"

#include <numeric>

namespace {

const QString TotalCaption = QStringLiteral("合计");
const QString HeaderColour = QStringLiteral("#e6e6e6");
const QString TableStart = QStringLiteral(
    "<table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
    "style=\"border-collapse: collapse; border-color: #000000;\">\n");

// Matches the declared type by substring after upper-casing, so INTEGER, BIGINT, NUMERIC, DOUBLE
// PRECISION, FLOAT and MONEY all count as numeric.
bool isNumericType(const QString &declared)
{
    const QString type = declared.toUpper();
    return type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL")) ||
           type.contains(QLatin1String("NUM")) || type.contains(QLatin1String("DOUB")) ||
           type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("MONEY"));
}

// Right alignment wins over centre when both are set. Left or unset alignment adds no attribute.
QString alignAttribute(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return QStringLiteral(" align=\"right\"");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral(" align=\"center\"");
    return {};
}

// A column counts as money when its display format contains the fullwidth ￥ sign.
bool isMoney(const GridColumn &column)
{
    return column.displayFormat.contains(u'￥');
}

// If any column has a footer type, every column takes its ColumnTexts footer text. Otherwise only
// money columns bound to a data column are summed and formatted. When every total is empty, this
// returns nothing and no totals row is written. For example, with no footer types, columns Name
// and Price (￥ format) give {caption, formatted sum}.
std::vector<QString> totalsOf(const std::vector<GridColumn> &columns, const ColumnTexts &texts,
                              const DataSet &data)
{
    std::vector<QString> sums(columns.size());
    bool footers = false;
    for (const GridColumn &column : columns)
        footers |= column.footerType != GridColumn::Footer::None;
    bool any = false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const GridColumn &column = columns[i];
        if (footers) {
            sums[i] = texts.footer(int(i));
        } else if (isMoney(column) && texts.dataColumn(int(i)) >= 0) {
            sums[i] =
                CellFormatter(column.displayFormat).numberText(data.sum(texts.dataColumn(int(i))));
        }
        any |= !sums[i].isEmpty();
    }
    if (!any)
        return {};
    // The first cell labels the row with the total caption unless a total already fills it.
    if (sums.front().isEmpty())
        sums.front() = TotalCaption;
    return sums;
}

// A negative limit means all rows. For example, a limit of 100 over 40 rows shows 40.
int shownRows(const DataSet &data, int rowLimit)
{
    return rowLimit >= 0 ? std::min(rowLimit, data.rowCount()) : data.rowCount();
}

// Each row as a table of title/value pairs, headed by its number when numbered; two pairs to a
// line keep wide records on little paper.
QString cardsHtml(const DataSet *data, const std::vector<GridColumn> &gridColumns,
                  const std::vector<int> &rows, bool numbered)
{
    const std::vector<GridColumn> columns = ReportTables::shownColumns(data, gridColumns);
    if (columns.empty())
        return {};
    const ColumnTexts texts(columns, *data);
    QString html;
    // The shaded title cell opening tag, reused for every pair.
    const QString label = QStringLiteral("<td width=\"15%\" bgcolor=\"%1\">").arg(HeaderColour);
    for (const int row : rows) {
        html += TableStart;
        // A numbered card is headed by its 1-based row number, spanning all four cells.
        if (numbered)
            html += QStringLiteral("<tr><td colspan=\"4\" bgcolor=\"%1\"><b>%2</b></td></tr>\n")
                        .arg(HeaderColour)
                        .arg(row + 1);
        // Columns go two to a line. An odd last column gets an empty title/value pair, so every
        // line has four cells.
        for (std::size_t i = 0; i < columns.size(); i += 2) {
            html += QStringLiteral("<tr>");
            for (std::size_t j = i; j < i + 2; ++j) {
                if (j < columns.size()) {
                    QString title = columns[j].title;
                    // A grouped title "group|title" prints both parts, with a space in place of
                    // the bar.
                    title.replace(u'|', u' ');
                    html += label + ReportTables::escape(title) +
                            QStringLiteral("</td><td width=\"35%\">") +
                            ReportTables::escape(texts.cell(row, int(j))) + QStringLiteral("</td>");
                } else {
                    html += label + QStringLiteral("</td><td width=\"35%\"></td>");
                }
            }
            html += QStringLiteral("</tr>\n");
        }
        // An empty paragraph after each card's table keeps consecutive cards apart.
        html += QStringLiteral("</table>\n<p></p>\n");
    }
    return html;
}

} // namespace

// Escapes HTML special characters and turns line breaks into <br/>, so multi-line values keep
// their lines.
QString ReportTables::escape(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u'\n', QStringLiteral("<br/>"));
    return escaped;
}

std::vector<QString> ReportTables::totals(const std::vector<GridColumn> &columns,
                                          const DataSet &data)
{
    // Builds a ColumnTexts for this call; table() passes the one it already has instead.
    return totalsOf(columns, ColumnTexts(columns, data), data);
}

// Grid columns take precedence even when none are visible, which yields no columns and therefore
// no table or cards. Only an empty grid column list falls back to the data's result columns.
std::vector<GridColumn> ReportTables::shownColumns(const DataSet *data,
                                                   const std::vector<GridColumn> &columns)
{
    std::vector<GridColumn> shown;
    if (!columns.empty()) {
        for (const GridColumn &column : columns) {
            if (column.visible)
                shown.push_back(column);
        }
        return shown;
    }
    if (!data)
        return shown;
    const ResultSet &rows = data->rows();
    for (int i = 0; i < rows.columnCount(); ++i) {
        GridColumn column;
        column.fieldName = rows.columnName(i);
        column.title = column.fieldName;
        if (isNumericType(rows.declaredType(i)))
            column.alignment = Qt::AlignRight | Qt::AlignVCenter;
        shown.push_back(column);
    }
    return shown;
}

QString ReportTables::table(const DataSet *set, const std::vector<GridColumn> &gridColumns,
                            int rowLimit)
{
    const std::vector<GridColumn> columns = shownColumns(set, gridColumns);
    if (columns.empty() || !set)
        return {};
    const DataSet &data = *set;

    // Each width counts as at least 1, so zero-width columns still get a share and the divisor is
    // never zero. For example, widths 0, 100 and 300 become 0%, 25% and 75%.
    double totalWidth = 0;
    for (const GridColumn &column : columns)
        totalWidth += std::max(column.width, 1);
    auto widthAttribute = [&](double width) {
        return QStringLiteral(" width=\"%1%\"").arg(qRound(100 * width / totalWidth));
    };

    // Titles: "group|title" puts the group over adjacent columns of the same group.
    struct Title {
        QString group; // null without a group
        QString own;
    };
    std::vector<Title> titles;
    // When any title is grouped, ungrouped titles span both heading rows.
    bool twoLevel = false;
    for (const GridColumn &column : columns) {
        const qsizetype bar = column.title.indexOf(u'|');
        if (bar < 0) {
            titles.push_back({QString(), column.title});
        } else {
            titles.push_back({column.title.left(bar), column.title.mid(bar + 1)});
            twoLevel = true;
        }
    }

    QString html = TableStart;
    html += QStringLiteral("<thead>\n<tr>");
    const QString th = QStringLiteral("<th bgcolor=\"%1\"").arg(HeaderColour);
    // Runs of adjacent columns in the same group get one heading with their summed width. For
    // example, Qty|In, Qty|Out, Note give Qty (colspan 2) and Note (rowspan 2) in the first row,
    // then In and Out in the second.
    for (std::size_t i = 0; i < columns.size();) {
        const Title &title = titles[i];
        if (title.group.isNull()) {
            html += th + widthAttribute(std::max(columns[i].width, 1)) +
                    (twoLevel ? QStringLiteral(" rowspan=\"2\"") : QString()) + u'>' +
                    escape(title.own) + QStringLiteral("</th>");
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        double width = std::max(columns[i].width, 1);
        // Only adjacent columns merge; the same group appearing again after another column starts
        // a new heading.
        while (end < columns.size() && titles[end].group == title.group) {
            width += std::max(columns[end].width, 1);
            ++end;
        }
        html += th + widthAttribute(width) + QStringLiteral(" colspan=\"%1\">").arg(end - i) +
                escape(title.group) + QStringLiteral("</th>");
        i = end;
    }
    html += QStringLiteral("</tr>\n");
    if (twoLevel) {
        html += QStringLiteral("<tr>");
        // The second row holds only the grouped columns' own titles, under their group headings.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!titles[i].group.isNull())
                html += th + widthAttribute(std::max(columns[i].width, 1)) + u'>' +
                        escape(titles[i].own) + QStringLiteral("</th>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</thead>\n<tbody>\n");

    const ColumnTexts texts(columns, data);
    std::vector<QString> aligns;
    for (const GridColumn &column : columns)
        aligns.push_back(alignAttribute(column.alignment));
    const int rows = shownRows(data, rowLimit);
    // Reserves about 24 characters per cell up front, which cuts reallocations on large tables.
    html.reserve(html.size() + qsizetype(rows) * qsizetype(columns.size()) * 24);
    for (int row = 0; row < rows; ++row) {
        html += QStringLiteral("<tr>");
        for (std::size_t i = 0; i < columns.size(); ++i) {
            html += QStringLiteral("<td") + aligns[i] + u'>' + escape(texts.cell(row, int(i))) +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    const std::vector<QString> sums = totalsOf(columns, texts, data);
    if (!sums.empty()) {
        // Total cells are shaded like the headings, bold, and aligned like their columns.
        html += QStringLiteral("<tr class=\"total\">");
        for (std::size_t i = 0; i < columns.size(); ++i)
            html += QStringLiteral("<td bgcolor=\"%1\"").arg(HeaderColour) + aligns[i] +
                    QStringLiteral("><b>") + escape(sums[i]) + QStringLiteral("</b></td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody>\n</table>\n");
    return html;
}

QString ReportTables::cards(const DataSet *data, const std::vector<GridColumn> &columns,
                            int rowLimit)
{
    if (!data)
        return {};
    // Row indices 0 to n-1, shown as numbered cards.
    std::vector<int> rows(std::size_t(shownRows(*data, rowLimit)));
    std::iota(rows.begin(), rows.end(), 0);
    return cardsHtml(data, columns, rows, true);
}

QString ReportTables::card(const DataSet *data, const std::vector<GridColumn> &columns, int row)
{
    // A negative or out-of-range row gives empty HTML. A valid row gives a single, unnumbered
    // card.
    if (!data || row < 0 || row >= data->rowCount())
        return {};
    return cardsHtml(data, columns, {row}, false);
}
