#pragma once
// The workbooks scripts/make-workbooks writes for the tests, and the cells of a read sheet by
// column title.
#include "admin/Workbook.h"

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

} // namespace orvtest
