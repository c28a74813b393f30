#include "CurrentRowDelete.h"

#include "app/DataModule.h"
#include "app/Platform.h"
#include "db/DataSet.h"

#include <algorithm>

namespace {

// Called once for every delete that succeeded, with the deleted row still current in `rows`:
// the one place for what a delete leaves behind (its work-log entry).
void rowDeleted(const QString & /*table*/, const DataSet & /*rows*/) {}

} // namespace

bool CurrentRowDelete::run(QWidget *window, DataSet &rows, const QString &table,
                           const std::function<QString()> &question)
{
    if (table.isEmpty() || rows.isEmpty() || rows.currentRow() < 0)
        return false;
    if (platform().message(window, Caption, question(), Platform::MessageKind::Confirm) !=
        Platform::Answer::Ok)
        return false;
    if (!dm().DeleteById(table, rows.fieldValue(u"F_ID").toLongLong()))
        return false;
    rowDeleted(table, rows);
    const int row = rows.currentRow();
    if (dm().Requery(rows) && !rows.isEmpty())
        rows.moveTo(std::min(row, rows.rowCount() - 1));
    return true;
}
