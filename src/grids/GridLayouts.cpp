/*
 * Loads, saves and edits the column layout of a DataGrid under a text key. Loading queries the
 * stored rows for the key and turns them into columns. Saving runs one statement per current
 * column. Choosing shows the column dialog and then applies its visibility flags by column index.
 */
#include "GridLayouts.h"

#include "ColumnChooserDialog.h"
#include "DataGrid.h"
#include "GridLayoutRows.h"
#include "app/DataModule.h"
#include "app/Messages.h"

void LoadGridLayout(DataGrid *grid, const QString &key)
{
    if (!grid)
        return;
    const QueryResult r =
        dm().db().query(GridLayoutRows::loadStatement(), GridLayoutRows::loadParams(key));
    // A failed query reports an error and leaves the grid's current columns untouched.
    if (!r.ok) {
        ShowMess(DataModule::OperationFailed, MessageKind::Error);
        return;
    }
    if (r.rows.isEmpty())
        return; // the grid keeps its own columns
    grid->setColumns(GridLayoutRows::columnsFromRows(r.rows));
}

void SaveGridLayout(DataGrid *grid, const QString &key)
{
    if (!grid)
        return;
    // Statements come from the columns in their on-screen order, each run on its own.
    for (const SqlStatement &u : GridLayoutRows::saveStatements(grid->columns(), key))
        dm().ExecSql(u.sql, u.params); // reports its own failure; the next column still goes
}

void ChooseGridColumns(DataGrid *grid)
{
    if (!grid)
        return;
    ColumnChooserDialog dialog(grid->window());
    dialog.execFor(grid);
    const QStringList flags = dialog.flags();
    // Flag i belongs to column i; the double bound tolerates a flag list shorter or longer than
    // the grid. Any flag other than "0" shows the column.
    for (int i = 0; i < flags.size() && i < grid->columnCount(); ++i)
        grid->setColumnVisible(i, flags[i] != u"0");
}
