#pragma once
// The workbooks scripts/make-workbooks writes for the tests, the cells of a read sheet by column
// title, and the fields of an imported row.
#include "admin/Workbook.h"
#include "app/DataModule.h"

#include <QDir>

namespace orvtest {

inline QString workbook(const QString &name)
{
    return QDir(QStringLiteral(ORV_WORKBOOK_FIXTURES)).filePath(name);
}

// The text of the cell under the column titled `title` in sheet row `row` (1-based, the titles
// being row 1).
inline QString cell(const WorkbookSheet &sheet, int row, const QString &title)
{
    const qsizetype column = sheet.rows.value(0).indexOf(title);
    return column < 0 ? QStringLiteral("<no column %1>").arg(title)
                      : sheet.rows.value(row - 1).value(column);
}

// The texts of the fields (a select list) of the one row of the table that `where` finds; empty
// unless there is exactly one.
inline QStringList rowOf(const QString &table, const QString &fields, const QString &where)
{
    const QueryResult r =
        dm().db().query(QStringLiteral("select %1 from %2 where %3").arg(fields, table, where));
    QStringList values;
    for (int c = 0; r.ok && r.rows.rowCount() == 1 && c < r.rows.columnCount(); ++c)
        values << r.rows.text(0, c);
    return values;
}

} // namespace orvtest
