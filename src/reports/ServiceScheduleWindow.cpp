/*
 * Lists the service schedules with new, change, delete, refresh, browse, print and export tools.
 * The editor factory opens ServiceScheduleEditor for new and changed records. The delete wiring
 * asks and logs using the current row's repair type, vehicle type and plate. refresh reopens the
 * ServiceSchedules::list() query, and the first showing calls it.
 */
#include "ServiceScheduleWindow.h"

#include "ServiceScheduleEditor.h"
#include "StatisticRow.h"

#include "grids/DataGrid.h"
#include "stats/ServiceSchedules.h"

#include <QAction>

ServiceScheduleWindow::ServiceScheduleWindow(QWidget *parent)
    : ListWindow(WindowClass, Caption, ServiceSchedules::LayoutKey, parent)
{
    setTools({Tools::New, Tools::Edit, Tools::Delete, Tools::Refresh, Tools::Separator,
              Tools::First, Tools::Prior, Tools::Next, Tools::Last, Tools::Separator, Tools::Print,
              Tools::Export, Tools::Separator, Tools::Exit});
    setGridPrint(Caption);
    setExportTitle(QStringLiteral("保养计划"));
    setCountLabel(QStringLiteral("记录数："));
    grid()->setColumns(StatisticRows::gridColumns(ServiceSchedules::columns()));
    // Rows are marked according to their F_useFlag field.
    grid()->markRowsWhere(QStringLiteral("F_useFlag"));

    setEditor([](QWidget *parent) { return new ServiceScheduleEditor(parent); });
    // named takes one of ServiceSchedules' text functions and feeds it the current row's three
    // fields. The question and the log entry are built from the row current at delete time.
    const auto named = [this](auto text) {
        return text(rows()->fieldText(u"F_WXtype"), rows()->fieldText(u"F_CLtype"),
                    rows()->fieldText(u"F_CPcode"));
    };
    setDelete(
        ServiceSchedules::Table, [named] { return named(ServiceSchedules::deleteQuestion); },
        [named] { return named(ServiceSchedules::deleteLogEntry); });
    connect(action(Tools::Refresh.objectName), &QAction::triggered, this,
            &ServiceScheduleWindow::refresh);
    resize(720, 420);
}

void ServiceScheduleWindow::firstShow()
{
    refresh();
}

void ServiceScheduleWindow::refresh()
{
    openRows(ServiceSchedules::list());
}
