#pragma once
#include "ReportData.h"

#include <QString>
#include <QStringList>
#include <vector>

// The report templates: HTML files Qr/<name>.html with placeholders in double braces.
//
// A report has a default data set (the window's list, also called "frxDM") and may be offered
// more by name (the vehicle archive's "frxMain" and "frxDetail1" ... "frxDetail11"). NAME below
// is such a name; the forms without it take the default set.
//
//   {{memoDate}} {{sCurKHname}} {{memoCaption}}   the calling window's variables
//   {{title}}                 the text of the template's <title>
//   {{PrintDate}}             today as "yyyy年MM月dd日"
//   {{CompanyName}}
//   {{RowCount}} {{RowCount:NAME}}   the number of rows
//   {{#rows}} ... {{/rows}}   repeated for every row of the data set, in its order (a block
//   {{#rows:NAME}} ... {{/rows}}     inside a block is part of the row: blocks do not nest)
//   {{F_field}}               a field: in a row block of that row when the block's data set has
//                             the field, otherwise of the default set's current row; in the
//                             column's display format when the set has grid columns
//   {{NAME.F_field}}          a field of that set: of the row in a row block over it, elsewhere
//                             of its current row (the master record of a master/detail report)
//   {{F_field|￥,0.00}}        a field in the display format given
//   {{RowNo}}                 the row's number in a row block, from 1
//   {{sum:F_field}} {{sum:NAME.F_field}}   the sum of a field over all rows (also with "|format")
//   {{table}} {{table:NAME}}  the visible columns as a table: grid titles ("group|title" as two
//                             title rows), the rows, and a totals row (the grid's footers, or
//                             sums of the money columns)
//   {{cards}} {{cards:NAME}}  every row as a block of title/value pairs (wide records)
//   {{card}} {{card:NAME}}    the current row alone as such a block (the master record)
//   {{>name}}                 the template Qr/name.html inserted here
//
// A data set is read only when the template names it. Values are HTML-escaped. A name that is
// neither a field nor answered gives an empty text, as does an unknown data set, and sCurKHname
// falls back to the company name. Unknown tags and unbalanced blocks never fail.
namespace ReportTemplate {

// The variables the designer offers under " 自定义变量".
const QStringList &customVariables();
inline const QString CustomCategory = QStringLiteral(" 自定义变量");

// Expands the template into one HTML text; rowLimit >= 0 stops row blocks and tables after that
// many rows (the designer's live preview).
QString render(const QString &source, const ReportData &data, int rowLimit = -1);

// The expanded template for printing: HTML parts, with {{table}}, {{cards}} and {{card}}
// (outside row blocks) left as parts of their own that ReportPages lays out natively, so a
// report of many thousand rows paginates in moments. Such a tag should stand outside other HTML
// tables.
struct Part {
    enum Kind { Html, Table, Cards } kind;
    QString html;
    const DataSet *data = nullptr;   // Table, Cards: the rows
    std::vector<GridColumn> columns; // the columns shown
    int onlyRow = -1;                // Cards: that row alone, unnumbered ({{card}})
};
std::vector<Part> renderParts(const QString &source, const ReportData &data);

// The text of the template's <title>, empty when it has none.
QString title(const QString &source);

// The template's text, or an empty text when there is no such file.
QString load(const QString &name);

} // namespace ReportTemplate
