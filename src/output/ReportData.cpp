/*
 * Builds report data sets from a grid, and lists every set offered: the default set first, then
 * the named sets in their order.
 */
#include "ReportData.h"

#include "grids/DataGrid.h"

ReportDataSet ReportDataSet::ofGrid(const QString &name, DataGrid *grid)
{
    return {name, grid->dataSet(), grid->columns(), {}};
}

std::vector<ReportDataSet> ReportData::allSets() const
{
    std::vector<ReportDataSet> all{{DefaultSetName, data, columns, {}}};
    all.insert(all.end(), sets.begin(), sets.end());
    return all;
}
