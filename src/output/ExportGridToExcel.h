#pragma once
#include "grids/GridColumn.h"

#include <QString>
#include <vector>

class DataGrid;
class DataSet;
class QWidget;

// The grid export: asks where to save the workbook (the platform's save dialog, offering the
// sheet name and the date as the file name in the folder of the last export), writes the grid's
// visible columns and rows there (WorkbookWriter) and, when asked, opens it with the desktop's
// program for it; where no program opens it, a message says where it was saved. Cancelling the
// dialog writes nothing. A workbook that cannot be written is reported in a box captioned "错误"
// naming the path. Returns the workbook's path (also when it could not be opened), or an empty
// text when nothing was written.
inline const QString ExportDialogCaption = QStringLiteral("导出到 Excel 工作簿");
inline const QString ExportFilter = QStringLiteral("Excel 工作簿 (*.xlsx)");
inline const QString WorkbookNotWrittenText = QStringLiteral("工作簿无法保存为：");
inline const QString WorkbookSavedAsText = QStringLiteral("工作簿已保存为：");
inline const QString ExcelFailedCaption = QStringLiteral("错误");
inline const QString ExportProgressText = QStringLiteral("正在导出到 Excel 工作簿...");
inline const QString ExportCancelText = QStringLiteral("取消");
// From this many rows the workbook is written behind a progress box that can cancel it; a
// cancelled export shows nothing and returns an empty text.
constexpr int BackgroundExportRows = 20000;

QString ExportGridToExcel(const std::vector<GridColumn> &columns, const DataSet &data,
                          const QString &sheetName, bool showExcel, QWidget *parent = nullptr);
// The message when the workbook was written but no program opened it: where it is, so that the
// result is not lost from sight.
QString workbookNotOpenedMessage(const QString &path);
// The grid's columns in their screen order over its data set.
QString ExportGridToExcel(DataGrid *grid, const QString &sheetName, bool showExcel);

// The folder the save dialog starts in: that of the last export, or the operator's documents.
QString exportFolder();
// The name the save dialog offers: the sheet name and today's date in the export folder.
QString exportPath(const QString &sheetName);
