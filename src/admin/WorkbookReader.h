#pragma once
#include "Workbook.h"

// Reads .xls (Excel 97-2003, through libfreexl) and .xlsx workbooks, told apart by their
// contents rather than their names. Whatever the file holds (empty, cut, password-protected,
// not a workbook, enormous), the result is a workbook or a message for the operator, never a
// crash; no sheet holds more than MaxRows rows or MaxColumns columns, and a workbook no more
// than MaxCells cells.
namespace WorkbookReader {
constexpr int MaxRows = 65536; // the row limit of the .xls format, the header row included
constexpr int MaxColumns = 256;
constexpr qsizetype MaxCells = 4'000'000;

inline const QString NoFile = QStringLiteral("请选择要导入的excel源文件！");
inline const QString EmptyFile = QStringLiteral("文件是空的，不是Excel工作簿。");
inline const QString NotAWorkbook =
    QStringLiteral("文件不是Excel工作簿（.xls 或 .xlsx 格式），不能导入。");
inline const QString PasswordProtected =
    QStringLiteral("工作簿设有密码保护，请先在电子表格程序中取消密码，另存后再导入。");
inline const QString Damaged = QStringLiteral("工作簿已损坏或不完整，不能读取。");
inline const QString NoSheets = QStringLiteral("工作簿中没有工作表。");
inline const QString TooManyRows =
    QStringLiteral("工作表“%1”超过 %2 行，请分成几个工作簿分别导入。");
inline const QString TooManyColumns = QStringLiteral("工作表“%1”超过 %2 列，不能导入。");
inline const QString TooManyCells = QStringLiteral("工作簿太大，请分成几个工作簿分别导入。");

Workbook read(const QString &path);
} // namespace WorkbookReader

// The readers of the two formats, for WorkbookReader::read.
Workbook readXlsWorkbook(const QString &path);
Workbook readXlsxWorkbook(const QString &path);
