// .xls workbooks (BIFF in a compound file) through libfreexl.
#include "SpreadsheetValues.h"
#include "WorkbookReader.h"

#include <QFile>
#include <freexl.h>

namespace {

// Closes the handle however the reading ends (freexl_close also after a failed open).
class FreeXl {
public:
    ~FreeXl()
    {
        if (handle)
            freexl_close(handle);
    }
    const void *handle = nullptr;
};

QString cellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return SpreadsheetValues::numberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return {};
    }
}

// The sheet's rows; false when the file breaks off inside it.
bool readSheet(const void *handle, WorkbookSheet &sheet, qsizetype &cells)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return false;
    if (rows > unsigned(WorkbookReader::MaxRows)) {
        sheet.problem = WorkbookReader::TooManyRows.arg(sheet.name).arg(WorkbookReader::MaxRows);
        return true;
    }
    if (columns > WorkbookReader::MaxColumns) {
        sheet.problem =
            WorkbookReader::TooManyColumns.arg(sheet.name).arg(WorkbookReader::MaxColumns);
        return true;
    }
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList row;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                return false;
            const QString text = cellText(cell);
            if (!text.isEmpty()) {
                while (row.size() < c)
                    row << QString();
                row << text;
            }
        }
        cells += row.size();
        sheet.rows << row;
    }
    return true;
}

} // namespace

Workbook readXlsWorkbook(const QString &path)
{
    Workbook book;
    FreeXl xls;
    const QByteArray file = QFile::encodeName(path);
    const int opened = freexl_open(file.constData(), &xls.handle);
    if (opened != FREEXL_OK) {
        book.error = opened == FREEXL_BIFF_WORKBOOK_NOT_FOUND ? WorkbookReader::NotAWorkbook
                                                              : WorkbookReader::Damaged;
        return book;
    }
    unsigned int info = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &info) != FREEXL_OK) {
        book.error = WorkbookReader::Damaged;
        return book;
    }
    // An encrypted workbook's cells would be read as garbage.
    if (info == FREEXL_BIFF_OBFUSCATED) {
        book.error = WorkbookReader::PasswordProtected;
        return book;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        book.error = WorkbookReader::Damaged;
        return book;
    }
    qsizetype cells = 0;
    for (unsigned short index = 0; index < sheets; ++index) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(xls.handle, index, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(xls.handle, index) != FREEXL_OK) {
            book.error = WorkbookReader::Damaged;
            return book;
        }
        WorkbookSheet sheet;
        sheet.name = name ? QString::fromUtf8(name) : QString();
        if (!readSheet(xls.handle, sheet, cells)) {
            book.error = WorkbookReader::Damaged;
            return book;
        }
        if (cells > WorkbookReader::MaxCells) {
            book.error = WorkbookReader::TooManyCells;
            return book;
        }
        book.sheets << sheet;
    }
    return book;
}
