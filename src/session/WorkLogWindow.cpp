/*
 * Work log browser. A filter bar of two optional dates, an action box and an operator box sits
 * above the list window's grid, with query and clear commands. tbQueryClick turns the bar into a
 * WorkLogQuery::Filter and opens its statement in the grid. tbClearClick deletes the rows shown
 * and requeries. Clear and export start disabled and are enabled only by a query.
 */
#include "WorkLogWindow.h"

#include "WorkLogQuery.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "widgets/DatePicker.h"
#include "widgets/PickList.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Date boxes start unticked. An unticked box leaves that side of the date range open.
DatePicker *uncheckedDateBox(QWidget *parent, const char *name)
{
    auto *box = new DatePicker(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setCheckable(true);
    box->setChecked(false);
    return box;
}

// The box is editable so any text can be typed as a filter, while the statement supplies its pick
// list.
QComboBox *pickBox(QWidget *parent, const char *name, int width, const SqlStatement &list)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    makeEditablePickBox(box);
    box->setMinimumWidth(width);
    RefillPickListOnEnter(box, list);
    return box;
}

} // namespace

WorkLogWindow::WorkLogWindow(QWidget *parent)
    : ListWindow(QStringLiteral("TfrmRZlistGL"), Caption, LayoutKey, parent)
{
    setTools({Tools::Query, Tools::Clear, Tools::Separator, Tools::First, Tools::Prior, Tools::Next,
              Tools::Last, Tools::Separator, Tools::Print, Tools::Export, Tools::Separator,
              Tools::Exit});
    action(Tools::Clear.objectName)->setEnabled(false);
    action(Tools::Export.objectName)->setEnabled(false);
    setGridPrint(ListTitle);
    setExportTitle(ListTitle);
    setStatusPanels({120, 120, 120, 0});
    setCountLabel(QStringLiteral("记录数/"));

    auto *filters = new QGroupBox;
    filters->setObjectName(QStringLiteral("GroupBox1"));
    dtpFrom = uncheckedDateBox(filters, "dtpFrom");
    dtpTo = uncheckedDateBox(filters, "dtpTo");
    // Both lists come from visibleEntries, so an operator limited to units is offered only the
    // actions and names of entries visible to them.
    cbbOperType = pickBox(filters, "cbbOperType", 180, WorkLogQuery::actionTexts());
    cbbEmpName = pickBox(filters, "cbbEmpName", 120, WorkLogQuery::operatorNames());

    auto *row = new QHBoxLayout(filters);
    row->addWidget(new QLabel(QStringLiteral("操作日期："), filters));
    row->addWidget(new QLabel(QStringLiteral("自"), filters));
    row->addWidget(dtpFrom);
    row->addWidget(new QLabel(QStringLiteral("至"), filters));
    row->addWidget(dtpTo);
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("操作类型："), filters));
    row->addWidget(cbbOperType);
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("操 作 员："), filters));
    row->addWidget(cbbEmpName);
    row->addStretch();
    setFilterBar(filters);

    connect(action(Tools::Query.objectName), &QAction::triggered, this,
            &WorkLogWindow::tbQueryClick);
    connect(action(Tools::Clear.objectName), &QAction::triggered, this,
            &WorkLogWindow::tbClearClick);
    resize(900, 600);
}

void WorkLogWindow::firstShow()
{
    // The range is preset to the first of the current month through today. The boxes stay
    // unticked, so the preset counts only once the user ticks them.
    const QDate today = platform().now().date();
    dtpFrom->setDate(QDate(today.year(), today.month(), 1));
    dtpTo->setDate(today);
}

void WorkLogWindow::tbQueryClick()
{
    // The first query enables clearing, printing and exporting, and they stay enabled for later
    // queries.
    action(Tools::Clear.objectName)->setEnabled(true);
    action(Tools::Print.objectName)->setEnabled(true);
    action(Tools::Export.objectName)->setEnabled(true);

    WorkLogQuery::Filter filter;
    // Only ticked dates bound the query, even though both boxes hold dates.
    if (dtpFrom->isChecked())
        filter.from = dtpFrom->date();
    if (dtpTo->isChecked())
        filter.to = dtpTo->date();
    filter.operatorText = cbbEmpName->currentText();
    filter.actionText = cbbOperType->currentText();
    openRows(WorkLogQuery::select(filter));
}

void WorkLogWindow::tbClearClick()
{
    if (ShowMess(this, ClearQuestion, MessageKind::Question) != Answer::Yes)
        return;
    // Every row now shown is deleted in one transaction. On failure the message is shown and the
    // grid is left as it was.
    if (!WorkLogQuery::deleteEntries(*rows())) {
        ShowMess(this, DataModule::DeleteFailed, MessageKind::Error);
        return;
    }
    // Re-running the statement drops the removed entries from the grid, and the count is updated
    // after it.
    dm().Requery(*rows());
    showCount();
}
