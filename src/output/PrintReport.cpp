/*
 * Front ends for template reports. Each path loads the named template, expands it with a
 * ReportData into ReportPages, and then previews the pages, writes them as PDF or opens the
 * designer. The DataSet and DataGrid overloads wrap their arguments into a ReportData with the
 * columns and provider, leaving its last member empty.
 */
#include "PrintReport.h"

#include "PrintPreviewDialog.h"
#include "ReportDesigner.h"
#include "ReportPages.h"
#include "ReportTemplate.h"
#include "db/DataSet.h"
#include "grids/DataGrid.h"

namespace {
QString documentName(const QString &name, const QString &source)
{
    // The template's own title, when it has one, names the document; otherwise the report name
    // does.
    const QString title = ReportTemplate::title(source);
    return title.isEmpty() ? name : title;
}
} // namespace

void PrintReport(const QString &name, const ReportData &report, QWidget *parent)
{
    // No preview is shown without a default data set or when it has no rows. WriteReportPdf makes
    // no such check.
    if (!report.data || report.data->isEmpty())
        return;
    const QString source = ReportTemplate::load(name);
    ReportPages pages(ReportTemplate::renderParts(source, report));
    PrintPreviewDialog::preview(pages, documentName(name, source), parent);
}

void DesignReport(const QString &name, const ReportData &report, QWidget *parent)
{
    ReportDesigner designer(name, report, parent);
    designer.exec();
}

bool WriteReportPdf(const QString &name, const ReportData &report, const QString &path)
{
    const QString source = ReportTemplate::load(name);
    ReportPages pages(ReportTemplate::renderParts(source, report));
    return writePdf(pages, path, documentName(name, source));
}

void PrintReport(const QString &name, const DataSet &data, ReportValueProvider *provider,
                 const std::vector<GridColumn> &columns, QWidget *parent)
{
    PrintReport(name, ReportData{&data, columns, provider, {}}, parent);
}

void DesignReport(const QString &name, const DataSet &data, ReportValueProvider *provider,
                  const std::vector<GridColumn> &columns, QWidget *parent)
{
    DesignReport(name, ReportData{&data, columns, provider, {}}, parent);
}

void PrintReport(const QString &name, DataGrid *grid, ReportValueProvider *provider)
{
    if (grid->dataSet())
        PrintReport(name, *grid->dataSet(), provider, grid->columns(), grid);
}

void DesignReport(const QString &name, DataGrid *grid, ReportValueProvider *provider)
{
    // Designing works without data: a grid with no data set gets an empty one, whereas PrintReport
    // does nothing then.
    const DataSet none;
    DesignReport(name, grid->dataSet() ? *grid->dataSet() : none, provider, grid->columns(), grid);
}
