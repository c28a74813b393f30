/*
 * Shows every due item computed from the database for today, narrowed by the urgency chosen in the
 * combo box, and lets 办理 open an editor for the selected item. refresh recomputes the items into
 * m_items and then calls showItems. showItems filters m_items by the chosen level and replaces the
 * grid rows. Changing the urgency calls only showItems, so it never queries the database again.
 * The same m_thresholds supplies the level texts, the computation and the row building. Both
 * editor paths call refresh after the editor returns.
 */
#include "DueBoardWindow.h"

#include "StatisticRow.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "db/RecordKinds.h"
#include "grids/DataGrid.h"
#include "records/RecordEditor.h"
#include "vehicles/VehicleEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The 办理 tool. The constructor finds the action by this object name to connect tbHandleClick.
const ToolAction Handle{
    QStringLiteral("tbHandle"), QStringLiteral("办理"), QStyle::SP_DialogApplyButton, {}};

// The input of each kind's type, which 办理 fills in.
QString typeControl(const QString &word)
{
    // An unknown word gives an empty control name, which prefillNew receives as it is.
    if (word == QLatin1String("tb"))
        return QStringLiteral("cbbBXtype");
    if (word == QLatin1String("jf"))
        return QStringLiteral("cbbJFtype");
    if (word == QLatin1String("wx"))
        return QStringLiteral("cbbWXtype");
    return {};
}

} // namespace

DueBoardWindow::DueBoardWindow(QWidget *parent)
    : ListWindow(WindowClass, Caption, DueItems::LayoutKey, parent)
{
    setTools({Tools::Refresh, Handle, Tools::Separator, Tools::First, Tools::Prior, Tools::Next,
              Tools::Last, Tools::Separator, Tools::Print, Tools::Export, Tools::Separator,
              Tools::Exit});
    setGridPrint(Caption);
    setExportTitle(Caption);
    setCountLabel(QStringLiteral("记录数："));
    DBGridEh1->setColumns(StatisticRows::gridColumns(DueItems::columns()));

    // The thresholds are read before the combo box is filled, because the level texts shown in it
    // are built from them.
    m_thresholds = DueThresholds::program();
    auto *bar = new QWidget;
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(4, 2, 4, 2);
    line->addWidget(new QLabel(QStringLiteral("紧急程度：")));
    cbbUrgency = new QComboBox;
    cbbUrgency->setObjectName(QStringLiteral("cbbUrgency"));
    // The -1 of 全部 is what showItems reads as "no narrowing". Each level's entry carries the
    // enum's int value.
    cbbUrgency->addItem(QStringLiteral("全部"), -1);
    for (DueLevel level : {DueLevel::Overdue, DueLevel::Soon, DueLevel::Near, DueLevel::Later})
        cbbUrgency->addItem(DueItems::levelText(level, m_thresholds), int(level));
    line->addWidget(cbbUrgency);
    line->addStretch(1);
    setFilterBar(bar);
    // A change of urgency only refilters the items already computed.
    connect(cbbUrgency, &QComboBox::currentIndexChanged, this, &DueBoardWindow::showItems);
    connect(action(QStringLiteral("tbRefresh")), &QAction::triggered, this,
            &DueBoardWindow::refresh);
    connect(action(Handle.objectName), &QAction::triggered, this, &DueBoardWindow::tbHandleClick);
    resize(820, 480);
}

void DueBoardWindow::firstShow()
{
    refresh();
}

void DueBoardWindow::refresh()
{
    m_thresholds = DueThresholds::program();
    // The items are computed against the platform's date for today, with the thresholds just read
    // again.
    DueItems::Result result = DueItems::compute(dm().db(), platform().today(), m_thresholds);
    // After a failure the message is shown, but the result's items still replace m_items and are
    // shown below.
    if (!result)
        ShowMess(this, result.message, MessageKind::Error);
    m_items = std::move(result.items);
    showItems();
}

void DueBoardWindow::showItems()
{
    // With 全部 the level is -1 and every item passes. Otherwise only items whose level's int equals
    // the chosen data pass.
    const int level = cbbUrgency->currentData().toInt();
    QList<DueItem> shown;
    for (const DueItem &item : std::as_const(m_items))
        if (level < 0 || int(item.level) == level)
            shown << item;
    // The rows are built with the same thresholds that computed the items.
    rows()->setRows(DueItems::rows(shown, m_thresholds));
    showCount();
}

void DueBoardWindow::tbHandleClick()
{
    DataSet *items = rows();
    // With no rows or no current row, nothing happens.
    if (items->isEmpty() || items->currentRow() < 0)
        return;
    // A row whose F_kind names no record kind is handled only when F_field is set. Any other such
    // row is ignored.
    const RecordKind *kind = RecordKinds::byWord(items->fieldText(u"F_kind"));
    if (!kind) {
        // A date of the vehicle's own is renewed in the vehicle's archive card.
        if (!items->fieldText(u"F_field").isEmpty())
            changeVehicle(items->fieldValue(u"F_mainID").toLongLong());
        return;
    }
    // The editor's source, which its save refreshes: none of the kind's records is needed.
    DataSet records;
    dm().OpenQuery(QStringLiteral("select * from ") + kind->table +
                       QStringLiteral(" where F_ID = -1"),
                   records);
    RecordEditor editor(*kind, this);
    editor.setSource(&records);
    // The new record starts with the item's vehicle id and plate. Its type input is filled with
    // the item's type.
    editor.prefillNew(items->fieldValue(u"F_mainID").toLongLong(), items->fieldText(u"F_CPcode"),
                      typeControl(kind->word), items->fieldText(u"F_type"));
    // false opens a new record. The board is recomputed after the editor returns, whether or not
    // anything was saved.
    editor.OpenEditor(false);
    refresh();
}

void DueBoardWindow::changeVehicle(qint64 vehicleId)
{
    // The editor's source: the one vehicle, which its save refreshes.
    DataSet vehicles;
    // If the query fails or the vehicle no longer exists, no editor opens and the board is not
    // refreshed.
    if (!dm().OpenQuery(SqlStatement(QStringLiteral("select * from T_cars where F_ID = :id"),
                                     {{QStringLiteral("id"), vehicleId}}),
                        vehicles) ||
        vehicles.isEmpty())
        return;
    VehicleEditor editor(this);
    editor.setSource(&vehicles);
    // true opens the loaded vehicle for change.
    editor.OpenEditor(true);
    refresh();
}
