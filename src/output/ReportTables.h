#pragma once
#include "grids/GridColumn.h"

#include <QString>
#include <vector>

class DataSet;

// The generic parts of a report template, {{table}}, {{cards}} and {{card}}, built from a data
// set's columns so that one template body serves every data set.
namespace ReportTables {

// The columns a report shows: the visible grid columns in grid order, or, without grid columns,
// every field of the data set titled by its name.
std::vector<GridColumn> shownColumns(const DataSet *data, const std::vector<GridColumn> &columns);

QString table(const DataSet *data, const std::vector<GridColumn> &columns, int rowLimit = -1);
// The totals row of a table of these columns: the grid's footers where it has any, otherwise
// sums of the money columns, "合计" in the first column when it has no total of its own. Empty
// when there is nothing to total.
std::vector<QString> totals(const std::vector<GridColumn> &columns, const DataSet &data);
QString cards(const DataSet *data, const std::vector<GridColumn> &columns, int rowLimit = -1);
// One row as a card without a number: the master record.
QString card(const DataSet *data, const std::vector<GridColumn> &columns, int row);

// A value for HTML: escaped, line breaks kept.
QString escape(const QString &text);

} // namespace ReportTables
