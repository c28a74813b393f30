#pragma once
#include "ReportData.h"

#include <QString>
#include <vector>

class DataGrid;
class DataSet;
class QWidget;
class ReportValueProvider;

// Prints a report through the template Qr/<name>.html: expands it (ReportTemplate) with the
// window's variables and shows the pages in the print preview. An empty default data set prints
// nothing; a missing template gives an empty report, without a message. A data set's columns
// (the grid's) give its fields' titles, display formats and visibility to {{table}} and the
// placeholders.
void PrintReport(const QString &name, const ReportData &report, QWidget *parent = nullptr);
// Opens the template in the report designer (modal), where saving writes it back to its file.
void DesignReport(const QString &name, const ReportData &report, QWidget *parent = nullptr);

// One data set, the default one.
void PrintReport(const QString &name, const DataSet &data, ReportValueProvider *provider = nullptr,
                 const std::vector<GridColumn> &columns = {}, QWidget *parent = nullptr);
void DesignReport(const QString &name, const DataSet &data, ReportValueProvider *provider = nullptr,
                  const std::vector<GridColumn> &columns = {}, QWidget *parent = nullptr);

// The grid's data set, with the grid's columns for titles, formats and visibility.
void PrintReport(const QString &name, DataGrid *grid, ReportValueProvider *provider = nullptr);
void DesignReport(const QString &name, DataGrid *grid, ReportValueProvider *provider = nullptr);

// The pages of the report without a window, written as PDF to `path` (scripts, tests); false
// when the file cannot be written. The report's default data set may be empty here.
bool WriteReportPdf(const QString &name, const ReportData &report, const QString &path);
