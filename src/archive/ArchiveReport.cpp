/*
 * Builds the archive report's data: the vehicle grid as default and master set, one lazily read
 * set per record page numbered from 1, and the page on show again under the unnumbered name.
 */
#include "ArchiveReport.h"

#include "forms/DetailPages.h"
#include "grids/DataGrid.h"

ReportData ArchiveReport::data(DataGrid *vehicles, DetailPages *pages,
                               ReportValueProvider *provider)
{
    ReportData report{vehicles->dataSet(), vehicles->columns(), provider, {}};
    report.sets.push_back(ReportDataSet::ofGrid(MasterSet, vehicles));
    // Page sets carry no data set; their rows come from a reader that captures pages and index, so
    // pages must outlive the report data.
    auto page = [pages](const QString &name, int index) {
        return ReportDataSet{name, nullptr, pages->grid(index)->columns(),
                             [pages, index] { return pages->readRows(index); }};
    };
    for (int index = 0; index < pages->pageCount(); ++index)
        report.sets.push_back(page(DetailSet + QString::number(index + 1), index));
    // currentPage() below zero means no page is on show, and frxDetail is then left out.
    if (pages->currentPage() >= 0)
        report.sets.push_back(page(DetailSet, pages->currentPage()));
    return report;
}
