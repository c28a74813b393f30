/*
 * Builds the vehicle archive window: a vehicle list above record pages for the current vehicle, a
 * search bar with type, text, out-of-service box and advanced query, and printing or designing the
 * frCarMan report. RefreshVehicles is the simple search's only path: it clears the advanced state,
 * reopens the vehicle rows, then every record page. The advanced button instead opens the rows
 * VehicleQueryDialog builds. The pages' new and edit requests open a RecordEditor on that page's
 * record kind.
 */
#include "VehicleArchiveWindow.h"

#include "ArchiveReport.h"
#include "RecordPages.h"
#include "VehicleArchiveQuery.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Platform.h"
#include "app/WindowPlacement.h"
#include "db/RecordKinds.h"
#include "forms/DetailPages.h"
#include "forms/GroupPanel.h"
#include "forms/SearchBar.h"
#include "grids/DataGrid.h"
#include "output/PrintReport.h"
#include "records/RecordEditor.h"
#include "records/RecordGridColumns.h"
#include "vehicles/VehicleEditor.h"
#include "vehicles/VehicleFields.h"
#include "vehicles/VehicleGroups.h"
#include "vehicles/VehicleQueryDialog.h"
#include "widgets/WindowKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// Height given to the record pages below the list.
constexpr int DetailHeight = 236;
}

VehicleArchiveWindow::VehicleArchiveWindow(QWidget *parent)
    : ListWindow(QStringLiteral("TfrmCARman"), Caption, QStringLiteral("carman"), parent)
{
    setTools(Tools::listTools());
    setExportTitle(ExportTitle);
    setCountLabel(CountLabel);
    setSearchBar(buildSearchBar());
    addGroupPanel([this] { RefreshVehicles(); })->setTypes(VehicleGroups::all());
    grid()->markRowsWhere(QStringLiteral("F_useFlag"));
    resize(772, 563);

    m_details = new DetailPages;
    m_details->setPages(RecordPages::all());
    m_details->setMaster(rows());
    setDetailArea(m_details, DetailHeight);

    // Connects a tool's action, found by its object name, to a member handler.
    const auto on = [this](const ToolAction &tool, void (VehicleArchiveWindow::*handler)()) {
        connect(action(tool.objectName), &QAction::triggered, this, handler);
    };
    on(Tools::Print, &VehicleArchiveWindow::tbPrintClick);
    on(Tools::Design, &VehicleArchiveWindow::tbsetClick);
    // The vehicle's records stay in their tables.
    setDelete(
        QStringLiteral("T_cars"), [this] { return deleteQuestion(rows()->fieldText(u"F_code")); },
        [this] { return deleteLogEntry(rows()->fieldText(u"F_code")); });
    setEditor([](QWidget *parent) { return new VehicleEditor(parent); });
    // Page signals carry the page index; false opens the editor for a new record, true for
    // changing the current one.
    connect(m_details, &DetailPages::newRequested, this,
            [this](int page) { openRecordEditor(page, false); });
    connect(m_details, &DetailPages::editRequested, this,
            [this](int page) { openRecordEditor(page, true); });
}

SearchBar *VehicleArchiveWindow::buildSearchBar()
{
    // The text searches on 查找 and on Enter (below), not as typed.
    auto *bar = new SearchBar(SearchBar::OnButton);
    bar->addPanelToggle();
    bar->addSearchTypes(VehicleArchiveQuery::searches());
    // The bar's widgets are kept under the names the handlers use.
    ComboBox1 = bar->typeBox();
    Edit1 = bar->textBox();
    bbFind = new QPushButton(QStringLiteral("查找(F3)"), bar);
    bbFind->setObjectName(QStringLiteral("bbFind"));
    bbFind->setAutoDefault(false);
    SpeedButton1 = new QToolButton(bar);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("高级查找..."));
    // Its checked state marks an advanced query in force; setAdvancedDown keeps check and colour
    // together.
    SpeedButton1->setCheckable(true);
    bar->addWidget(bbFind);
    bar->addWidget(SpeedButton1);
    CheckBox2 = bar->addCheck(QStringLiteral("包含已停用"));

    connect(bbFind, &QPushButton::clicked, this, &VehicleArchiveWindow::RefreshVehicles);
    connect(SpeedButton1, &QToolButton::clicked, this, &VehicleArchiveWindow::SpeedButton1Click);
    connect(bar, &SearchBar::searchRequested, this, &VehicleArchiveWindow::RefreshVehicles);
    keys()->bind(Qt::Key_F3, bbFind);
    // Enter in the search type goes on to the text; Enter in the text searches and goes back.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        // Each binding has a focus condition, so one key moves on from the type box or searches
        // from the text; Return and keypad Enter are both bound twice.
        keys()->bind(
            enter, [this] { Edit1->setFocus(); }, [this] { return ComboBox1->hasFocus(); });
        keys()->bind(
            enter,
            [this] {
                RefreshVehicles();
                ComboBox1->setFocus();
            },
            [this] { return Edit1->hasFocus(); });
    }
    return bar;
}

void VehicleArchiveWindow::firstShow()
{
    // Run on first show: page layouts load first, then column formats are applied, then the group
    // list is filled.
    m_details->loadLayouts();
    applyColumnFormats();
    groupPanel()->fillGroupList(0);
}

void VehicleArchiveWindow::applyColumnFormats()
{
    // Any vehicle column whose lower-cased name contains "price" shows amounts in
    // Globals::AmountFormat.
    grid()->setDisplayFormatWhere(
        [](const QString &lower) { return lower.contains(QLatin1String("price")); },
        Globals::AmountFormat);
    for (int i = 0; i < grid()->columnCount(); ++i) {
        // A nonzero row gives the column the operator's custom caption from KeyValues, whose at()
        // checks the index; zero leaves the title as it is.
        if (const int row = VehicleFields::customCaptionRow(grid()->columnAt(i).fieldName)) {
            GridColumn column = grid()->columnAt(i);
            column.title = Globals::KeyValues.at(std::size_t(row));
            grid()->setColumn(i, column);
        }
    }
    // Page i's grid gets the formats of record kind i, matching the order RecordPages::all() built
    // them in.
    for (int page = 0; page < m_details->pageCount(); ++page)
        RecordGridColumns::applyFormats(m_details->grid(page), RecordKinds::all().at(page));
}

void VehicleArchiveWindow::RefreshVehicles()
{
    // Every simple refresh first clears the advanced query's checked, red state.
    setAdvancedDown(false);
    VehicleArchiveQuery::Filter filter;
    // The box's current index, -1 when nothing is chosen.
    filter.searchType = ComboBox1->currentIndex();
    filter.searchText = Edit1->text();
    filter.outOfService = CheckBox2->isChecked();
    openRows(VehicleArchiveQuery::vehicles(filter, groupPanel()->filter()));
    // Every record page is reopened after the vehicle list changes.
    m_details->openAll();
}

void VehicleArchiveWindow::SpeedButton1Click(bool down)
{
    // Unchecking returns to the simple search's list.
    if (!down) {
        setAdvancedDown(false);
        RefreshVehicles();
        return;
    }
    const SqlStatement query = VehicleQueryDialog(this).QueryText();
    // An empty statement from the dialog leaves the button unchecked and the list as it was.
    setAdvancedDown(!query.sql.isEmpty());
    if (query.sql.isEmpty())
        return;
    openRows(query);
    m_details->openAll();
}

void VehicleArchiveWindow::setAdvancedDown(bool down)
{
    SpeedButton1->setChecked(down);
    QPalette look; // no role of its own: the button's usual caption colour
    if (down)
        look.setColor(QPalette::ButtonText, Qt::red);
    SpeedButton1->setPalette(look);
}

QString VehicleArchiveWindow::deleteQuestion(const QString &plate)
{
    return QStringLiteral("真的要删除车辆牌为 \"") + plate + QStringLiteral("\" 的信息资料吗？");
}

QString VehicleArchiveWindow::deleteLogEntry(const QString &plate)
{
    return QStringLiteral("删除车辆信息档案资料：") + plate + QStringLiteral("！");
}

void VehicleArchiveWindow::tbPrintClick()
{
    // The report data is built anew at each print, so it follows the current vehicle and page on
    // show.
    PrintReport(ArchiveReport::TemplateName, ArchiveReport::data(grid(), m_details, this), this);
}

void VehicleArchiveWindow::tbsetClick()
{
    DesignReport(ArchiveReport::TemplateName, ArchiveReport::data(grid(), m_details, this), this);
}

// Other names are answered by ListWindow.
QString VehicleArchiveWindow::reportValue(const QString &name)
{
    // The report's caption names the record page it prints.
    if (name == QLatin1String("memoCaption") && m_details->currentPage() >= 0)
        return m_details->item(m_details->currentPage());
    return ListWindow::reportValue(name);
}

void VehicleArchiveWindow::openRecordEditor(int page, bool change)
{
    // The page index doubles as the record kind index, by RecordPages::all() order.
    RecordEditor editor(RecordKinds::all().at(page), this);
    DispFormPos(&editor, 1);
    editor.setSource(m_details->rows(page));
    editor.UseArchiveSource(true, rows());
    // change is true for a page's edit request and false for a new one.
    editor.OpenEditor(change);
}
