#pragma once
#include "grids/GridColumn.h"

#include <QString>
#include <functional>
#include <vector>

class DataGrid;
class DataSet;
class ReportValueProvider;

// A data set that templates name: its rows (with their current row, the master record of a
// master/detail report) and how its fields are titled and formatted (a grid's columns; without
// them every field, titled by its name). A set whose rows cost a query gives `read` instead of
// `data`: it runs only when a template names the set, and may return null for no rows.
struct ReportDataSet {
    QString name;
    const DataSet *data = nullptr;
    std::vector<GridColumn> columns;
    std::function<const DataSet *()> read;

    const DataSet *rows() const { return data ? data : (read ? read() : nullptr); }

    // The grid's rows under its columns.
    static ReportDataSet ofGrid(const QString &name, DataGrid *grid);
};

// What a report prints: the default data set, which unnamed placeholders, row blocks and tables
// read and which templates may also call "frxDM"; further data sets by name; and the window that
// answers the template's variables.
struct ReportData {
    static inline const QString DefaultSetName = QStringLiteral("frxDM");

    const DataSet *data = nullptr;
    std::vector<GridColumn> columns;
    ReportValueProvider *provider = nullptr;
    std::vector<ReportDataSet> sets;

    // Every set offered, the default one first under DefaultSetName (the designer lists them).
    std::vector<ReportDataSet> allSets() const;
};
