#pragma once
#include "admin/Workbook.h"
#include "admin/WorkbookImport.h"

// What the pages of the import wizard gather and hand on: the workbook read, the worksheet
// chosen, the field map and the rows of the preview.
struct ImportSession {
    ImportSession(Db &db, const ImportTarget &target) : import(db, target) {}

    const WorkbookSheet *sheet() const
    {
        return sheetIndex >= 0 && sheetIndex < book.sheets.size() ? &book.sheets.at(sheetIndex)
                                                                  : nullptr;
    }

    WorkbookImport import;
    QString path;
    Workbook book;
    int sheetIndex = -1;
    QList<ImportRow> rows;
    // Raised when another workbook or worksheet is taken, and when the rows are made anew: a
    // page built from older ones builds itself again, one built from these keeps its edits.
    int sourceVersion = 0;
    int rowsVersion = 0;
};
