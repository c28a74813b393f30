/*
 * Counts the empty rows of the given kind and stops with an error or a nothing-to-clear note. Only
 * after the operator confirms does it delete them, log the deletion and report how many were
 * removed.
 */
#include "EmptyRowsCommand.h"

#include "admin/EmptyRows.h"
#include "app/DataModule.h"
#include "app/Messages.h"

void EmptyRowsCommand::run(QWidget *parent, const EmptyRowKind &kind)
{
    const int found = EmptyRows::count(dm().db(), kind);
    // A negative count means the database could not be read.
    if (found < 0) {
        ShowMess(parent, DataModule::OpenFailed, MessageKind::Error);
        return;
    }
    if (found == 0) {
        ShowMess(parent, EmptyRows::nothingToClear(kind), MessageKind::Information);
        return;
    }
    if (ShowMess(parent, EmptyRows::question(kind, found), MessageKind::Confirm) != Answer::Ok)
        return;
    const int removed = EmptyRows::remove(dm().db(), kind);
    if (removed < 0) {
        ShowMess(parent, DataModule::DeleteFailed, MessageKind::Error);
        return;
    }
    dm().WriteLog(EmptyRows::logEntry(kind, removed));
    ShowMess(parent, EmptyRows::cleared(kind, removed), MessageKind::Information);
}
