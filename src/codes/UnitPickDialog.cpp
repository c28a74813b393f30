/*
 * Shows a modal checklist of units. PickUnits() fills it from the units query, checks the units
 * already named in the current value, and on 确定 builds the new value from the checked names
 * through UnitChoice. A failed query, an empty result or 取消 returns false and leaves the result
 * equal to the current value.
 */
#include "UnitPickDialog.h"

#include "CodeStatements.h"
#include "UnitChoice.h"

#include "app/DataModule.h"
#include "app/Messages.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ListWidth = 360;
constexpr int ListHeight = 240;
} // namespace

UnitPickDialog::UnitPickDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDlgXzCltStr"));
    setWindowTitle(Caption);

    // Two columns: items flow down the first column, then the second.
    clbItemList = new QListWidget(this);
    clbItemList->setObjectName(QStringLiteral("clbItemList"));
    clbItemList->setFlow(QListView::TopToBottom);
    clbItemList->setWrapping(true);
    clbItemList->setResizeMode(QListView::Adjust);
    clbItemList->setUniformItemSizes(true);
    // Each cell is half the list's width less 8 pixels, 172 by 22, so two columns fit across 360
    // pixels. With top-to-bottom flow and wrapping, about ten items fill the first column before
    // the second begins.
    clbItemList->setGridSize(QSize(ListWidth / 2 - 8, 22));
    clbItemList->setFixedSize(ListWidth, ListHeight);

    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(clbItemList);
    layout->addLayout(buttons);
    // The fixed-size constraint keeps the dialog at the list's fixed size plus the button row.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool UnitPickDialog::fillUnits()
{
    const SqlStatement units = CodeStatements::units();
    const QueryResult found = dm().db().query(units.sql, units.params);
    // A query error and an empty unit table are reported differently. In both cases the dialog is
    // not shown.
    if (!found.ok) {
        ShowMess(this, DataModule::OperationFailed, MessageKind::Error);
        return false;
    }
    if (found.rows.isEmpty()) {
        ShowMess(this, NoUnitsMessage, MessageKind::Information);
        return false;
    }
    // Cleared before filling, so a second call does not repeat the units. Only column 0 of each
    // row becomes item text.
    clbItemList->clear();
    for (int row = 0; row < found.rows.rowCount(); ++row) {
        auto *item = new QListWidgetItem(found.rows.text(row, 0), clbItemList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    return true;
}

bool UnitPickDialog::PickUnits(const QString &current, QString &result)
{
    // result starts as current, so every false return leaves the caller's value unchanged.
    result = current;
    if (!fillUnits())
        return false;
    const QSet<QString> chosen = UnitChoice::chosenUnits(current);
    for (int i = 0; i < clbItemList->count(); ++i) {
        QListWidgetItem *item = clbItemList->item(i);
        // Matching is by exact text, so a unit named in current that is not in the list stays
        // unchecked and drops out on 确定.
        item->setCheckState(chosen.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
    if (exec() != QDialog::Accepted)
        return false;
    QStringList checked;
    // Checked names are gathered in list order, the order the query returned them.
    for (int i = 0; i < clbItemList->count(); ++i)
        if (clbItemList->item(i)->checkState() == Qt::Checked)
            checked << clbItemList->item(i)->text();
    result = UnitChoice::result(checked);
    return true;
}
