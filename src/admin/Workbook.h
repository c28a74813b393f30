#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// A workbook as the import reads it: every worksheet as rows of cell texts, the first row holding
// the column names. Numbers are written without exponent or trailing zeros where that is exact,
// date cells as "yyyy-MM-dd" (with " hh:mm:ss" when they hold a time of day too), empty cells as
// empty texts. A row holds its cells up to the last one that is not empty.
struct WorkbookSheet {
    QString name;
    QList<QStringList> rows;
    // Why this sheet cannot be imported (too many rows or columns); empty when it can.
    QString problem;
};

struct Workbook {
    QList<WorkbookSheet> sheets;
    // Why the file could not be read at all: the operator's message. Empty on success.
    QString error;
    bool ok() const { return error.isEmpty(); }
};
