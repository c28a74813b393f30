/*
 * Deletes a list's current row after a confirmation, writes the optional work-log entry, then
 * requeries the list and puts the cursor back near its old position.
 */
#include "CurrentRowDelete.h"

#include "app/DataModule.h"
#include "app/Platform.h"
#include "db/DataSet.h"

#include <algorithm>

bool CurrentRowDelete::run(QWidget *window, DataSet &rows, const QString &table,
                           const std::function<QString()> &question,
                           const std::function<QString()> &logEntry)
{
    // An empty table name also ends the call before anything is asked.
    if (table.isEmpty() || rows.isEmpty() || rows.currentRow() < 0)
        return false;
    if (platform().message(window, Caption, question(), Platform::MessageKind::Confirm) !=
        Platform::Answer::Ok)
        return false;
    // The log text is taken now, because the row can no longer be read once it is deleted.
    const QString entry = logEntry ? logEntry() : QString();
    if (!dm().DeleteById(table, rows.fieldValue(u"F_ID").toLongLong()))
        return false;
    if (!entry.isEmpty())
        dm().WriteLog(entry);
    // For example, deleting row 5 of 6 leaves 5 rows, and the cursor moves to min(5, 4) = 4.
    const int row = rows.currentRow();
    if (dm().Requery(rows) && !rows.isEmpty())
        rows.moveTo(std::min(row, rows.rowCount() - 1));
    return true;
}
