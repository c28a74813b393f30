/*
 * Implements the list-window frame. The constructor builds a grid over the frame's own DataSet, a
 * body row and a status bar. setTools then builds the tool bar, indexes its actions by object
 * name, binds their keys and wires the standard actions; setEditor and setDelete look their
 * actions up in that index, so they connect nothing unless setTools ran first. rows(), the count,
 * browse, print and export all follow m_current, which is the frame's grid until setPageGrids puts
 * page grids in its place. An editor's save or a delete makes the group panel read its values
 * again, and the first show loads grid layouts before firstShow runs.
 */
#include "ListWindow.h"

#include "CurrentRowDelete.h"
#include "EditorDialog.h"
#include "GroupPanel.h"
#include "SearchBar.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "app/WindowPlacement.h"
#include "grids/BrowseButtons.h"
#include "grids/DataGrid.h"
#include "grids/GridLayouts.h"
#include "output/ExportGridToExcel.h"
#include "output/PrintGrid.h"
#include "output/PrintReport.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/WindowKeys.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Keys that edit text in a box keep that meaning while the operator types there; the page keys
// edit nothing in a one-line box, so they move the list from there too.
bool editsText(const QKeySequence &key)
{
    // Only these three keys are bound with WindowKeys::UnlessTyping in setTools; every other key,
    // Page Up and Page Down included, is bound with WindowKeys::Swallow.
    static const QList<QKeySequence> keys{Qt::Key_Home, Qt::Key_End, Qt::Key_Delete};
    return keys.contains(key);
}
} // namespace

ListWindow::ListWindow(const QString &objectName, const QString &caption, const QString &layoutKey,
                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Closing only hides the dialog: the object and its rows stay alive, so it can be shown again,
    // which is why showEvent guards its one-time work with m_shown.
    setAttribute(Qt::WA_DeleteOnClose, false);

    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSet(&m_rows);
    DBGridEh1->setLayoutKey(layoutKey);
    // The frame's grid is current until setPageGrids makes the first page grid current.
    m_current = DBGridEh1;

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Four panels by default: countPanel() is index 2 and publisherPanel() index 3, so with fewer
    // panels those return null and the count is not shown.
    setStatusPanels({150, 150, 100, 50});

    m_body = new QHBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(2);
    // Stretch 1 gives the grid all width left over once addGroupPanel inserts the fixed panel at
    // index 0.
    m_body->addWidget(DBGridEh1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(m_body, 1);
    layout->addWidget(StatusBar1);

    // Both helpers exist before setTools and setSearchBar, which bind keys and exclude inputs
    // through them.
    m_keys = new WindowKeys(this);
    m_enter = EnterMovesFocus::install(this);
    // Every reopening of the rows (a search, an editor's save, a delete) shows its count.
    connect(&m_rows, &DataSet::rowsReset, this, &ListWindow::showCount);
}

DataSet *ListWindow::rows()
{
    return m_current->dataSet();
}

QString ListWindow::layoutKey() const
{
    return DBGridEh1->layoutKey();
}

void ListWindow::setTools(const QList<ToolAction> &rows)
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(24, 24));
    // Actions are indexed by object name; action() and the wiring below find them only through
    // this index.
    const QList<QAction *> actions = addToolActions(m_toolBar, rows);
    for (QAction *action : actions)
        m_actions.insert(action->objectName(), action);
    // Index 0 puts the tool bar above everything; setFilterBar checks m_toolBar to place its bar
    // right under it.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_toolBar);
    for (const ToolAction &row : rows) {
        // Separators and actions without a key get no window-wide binding.
        if (row.isSeparator() || row.key.isEmpty())
            continue;
        m_keys->bind(row.key, m_actions.value(row.objectName),
                     editsText(row.key) ? WindowKeys::UnlessTyping : WindowKeys::Swallow);
    }
    wireStandardActions();
}

void ListWindow::wireStandardActions()
{
    QAction *first = action(Tools::First.objectName);
    QAction *prior = action(Tools::Prior.objectName);
    QAction *next = action(Tools::Next.objectName);
    QAction *last = action(Tools::Last.objectName);
    // Browsing is wired only when all four browse actions exist; it starts on rows() as they are
    // now, and setCurrentGrid moves it to another grid's rows.
    if (first && prior && next && last)
        m_browse = new BrowseButtons(rows(), first, prior, next, last, this);
    if (QAction *exit = action(Tools::Exit.objectName))
        connect(exit, &QAction::triggered, this, &QDialog::close);
    if (QAction *print = action(Tools::Print.objectName)) {
        connect(print, &QAction::triggered, this, [this] {
            // A report template wins over grid printing; the grid is printed only when it has
            // rows, while the template is opened even for an empty list.
            if (!m_reportName.isEmpty())
                PrintReport(m_reportName, grid(), this);
            else if (!m_printTitle.isEmpty() && !rows()->isEmpty())
                PrintGrid(grid(), m_printTitle, 1, QStringLiteral("date"), QString());
        });
    }
    if (QAction *design = action(Tools::Design.objectName)) {
        connect(design, &QAction::triggered, this, [this] {
            if (!m_reportName.isEmpty())
                DesignReport(m_reportName, grid(), this);
        });
    }
    // Export is found by its caption, not its object name, and every action with that caption gets
    // the handler.
    for (QAction *candidate : std::as_const(m_actions)) {
        if (candidate->text() != Tools::Export.caption)
            continue;
        connect(candidate, &QAction::triggered, this, [this] {
            if (!m_exportTitle.isEmpty())
                ExportGridToExcel(grid(), m_exportTitle, true);
        });
    }
}

void ListWindow::setEditor(std::function<EditorDialog *(QWidget *parent)> make)
{
    // Only the first call connects the actions; later calls just replace the function, so 新增 and
    // 修改 reach the newest editor without running twice.
    const bool first = !m_makeEditor;
    m_makeEditor = std::move(make);
    if (!first)
        return;
    if (QAction *add = action(Tools::New.objectName))
        connect(add, &QAction::triggered, this, &ListWindow::tbNewClick);
    if (QAction *change = action(Tools::Edit.objectName)) {
        connect(change, &QAction::triggered, this, &ListWindow::tbEditClick);
        connect(DBGridEh1, &DataGrid::rowDoubleClicked, this, [this, change] {
            // The double click obeys the same enabled state as the 修改 button.
            if (change->isEnabled())
                tbEditClick();
        });
    }
}

void ListWindow::tbNewClick()
{
    openEditor(false);
}

void ListWindow::tbEditClick()
{
    if (hasRowToChange())
        openEditor(true);
}

void ListWindow::setDelete(const QString &table, std::function<QString()> question,
                           std::function<QString()> logEntry)
{
    // The action is connected only when no table was set before, so a second call with a table
    // replaces the table and callbacks without connecting 删除 twice.
    const bool first = m_deleteTable.isEmpty();
    m_deleteTable = table;
    m_deleteQuestion = std::move(question);
    m_deleteLog = std::move(logEntry);
    if (QAction *remove = action(Tools::Delete.objectName); first && remove)
        connect(remove, &QAction::triggered, this, &ListWindow::tbDelClick);
}

void ListWindow::tbDelClick()
{
    // The group values are read again only when the delete reports true.
    if (CurrentRowDelete::run(this, m_rows, m_deleteTable, m_deleteQuestion, m_deleteLog))
        reloadGroupValues();
}

void ListWindow::openEditor(bool change)
{
    if (!m_makeEditor)
        return;
    // The revision tells whether the rows were reopened while the editor was open; for example 7
    // before and 8 after means a save happened, while 7 and 7 skips the reload.
    const quint64 before = m_rows.revision();
    {
        // The editor is freed at the end of this block, before the revision is compared.
        const std::unique_ptr<EditorDialog> editor(m_makeEditor(this));
        DispFormPos(editor.get(), 1);
        editor->setSource(&m_rows);
        editor->OpenEditor(change);
    }
    // A save reopens the rows; it may have brought a group value the side list lacks.
    if (m_rows.revision() != before)
        reloadGroupValues();
}

void ListWindow::reloadGroupValues()
{
    if (m_groupPanel)
        m_groupPanel->reloadValues();
}

void ListWindow::setFilterBar(QWidget *bar)
{
    bar->setParent(this);
    auto *vbox = static_cast<QVBoxLayout *>(layout());
    // Directly under the tool bar when there is one, otherwise at the top.
    vbox->insertWidget(m_toolBar ? 1 : 0, bar);
}

void ListWindow::setSearchBar(SearchBar *bar)
{
    setFilterBar(bar);
    connect(bar, &SearchBar::panelToggleClicked, this, [this] {
        // Does nothing for windows without a group panel.
        if (m_groupPanel)
            m_groupPanel->setVisible(!m_groupPanel->isVisible());
    });
    // Enter in an input that searches on Enter searches instead of moving on.
    for (QWidget *input : bar->enterInputs())
        m_enter->exclude(input);
}

void ListWindow::setBottomBar(QWidget *bar)
{
    bar->setParent(this);
    auto *vbox = static_cast<QVBoxLayout *>(layout());
    // Just above the status bar, so the bar sits below the body or its splitter.
    vbox->insertWidget(vbox->indexOf(StatusBar1), bar);
}

void ListWindow::setDetailArea(QWidget *area, int height)
{
    auto *vbox = static_cast<QVBoxLayout *>(layout());
    // The body layout is moved into a widget in the splitter, which takes the body's old place and
    // stretch in the window.
    const int index = vbox->indexOf(m_body);
    vbox->removeItem(m_body);
    auto *top = new QWidget;
    top->setLayout(m_body);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter2"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(top);
    splitter->addWidget(area);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Example: a window 600 high with height 150 starts at 450 and 150; when the window is lower
    // than height, the top part gets 1 instead of a negative size.
    splitter->setSizes({qMax(1, this->height() - height), height});
    vbox->insertWidget(index, splitter, 1);
}

GroupPanel *ListWindow::addGroupPanel(const std::function<void()> &refresh)
{
    m_groupPanel = new GroupPanel(this);
    m_body->insertWidget(0, m_groupPanel);
    connect(m_groupPanel, &GroupPanel::refreshRequested, this, refresh);
    return m_groupPanel;
}

void ListWindow::setStatusPanels(const QList<int> &widths)
{
    // The previous panels and their texts are deleted, so a call replaces the default four rather
    // than adding to them.
    qDeleteAll(m_panels);
    m_panels.clear();
    for (int i = 0; i < widths.size(); ++i) {
        auto *panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setMinimumWidth(widths.at(i));
        // The last panel is right-aligned and stretched over the rest of the bar.
        const bool last = i == widths.size() - 1;
        if (last)
            panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StatusBar1->addWidget(panel, last ? 1 : 0);
        m_panels << panel;
    }
}

void ListWindow::setReport(const QString &templateName)
{
    m_reportName = templateName;
}

void ListWindow::setGridPrint(const QString &title)
{
    m_printTitle = title;
}

void ListWindow::setExportTitle(const QString &title)
{
    m_exportTitle = title;
}

void ListWindow::setReportAndExport(const QString &templateName, const QString &exportTitle)
{
    m_reportName = templateName;
    // The grid print title is left as it was.
    m_exportTitle = exportTitle;
}

void ListWindow::setPageGrids(QWidget *area, const QList<DataGrid *> &grids)
{
    Q_ASSERT(!grids.isEmpty());
    // The frame's grid is replaced in the body by the page area and deleted, and DBGridEh1 then
    // names the first page grid.
    m_body->replaceWidget(DBGridEh1, area);
    delete DBGridEh1;
    DBGridEh1 = grids.first();
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    m_pageGrids = grids;
    for (DataGrid *page : grids)
        connect(page->dataSet(), &DataSet::rowsReset, this, [this, page] {
            if (page == m_current)
                showCount();
        });
    setCurrentGrid(grids.first());
}

void ListWindow::setCurrentGrid(DataGrid *grid)
{
    m_current = grid;
    // Browsing follows the new grid's rows when the browse buttons exist.
    if (m_browse)
        m_browse->setDataSet(grid->dataSet());
}

bool ListWindow::openRows(const SqlStatement &statement)
{
    // The statement is kept even when it fails: a later reopen (an editor's save) then runs the
    // filters shown, not older ones.
    DataSet &shown = *rows();
    // The statement goes to the current grid's rows, not always the frame's own.
    shown.setStatement(statement.sql, statement.params);
    QueryResult result = dm().db().query(statement.sql, statement.params);
    if (!result.ok) {
        // Rows left from the previous filters would pass for rows that match the new ones.
        shown.clear();
        ShowMess(this, DataModule::OpenFailed, MessageKind::Error);
        return false;
    }
    shown.setRows(std::move(result.rows));
    shown.setActive(true);
    // Browse actions are enabled again only after a successful open.
    if (m_browse)
        m_browse->enableAll();
    return true;
}

void ListWindow::showCount()
{
    // Example: a label "Rows: " with 25 rows shows "Rows: 25"; without a label or a count panel
    // nothing is written.
    if (!m_countLabel.isEmpty() && countPanel())
        countPanel()->setText(m_countLabel + QString::number(rows()->rowCount()));
}

bool ListWindow::hasRowToChange()
{
    if (!rows()->isEmpty())
        return true;
    ShowMess(this, NothingToEditMessage, MessageKind::Error);
    return false;
}

QString ListWindow::reportValue(const QString &name)
{
    // Only this name is answered here; any other gives an empty string unless a window overrides.
    if (name == QStringLiteral("sCurKHname"))
        return Globals::CompanyName;
    return {};
}

void ListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Because the window survives closing, later shows skip the layouts and firstShow.
    if (m_shown)
        return;
    m_shown = true;
    if (QLabel *publisher = publisherPanel(); publisher && m_panels.size() >= 4)
        publisher->setText(PublisherName + QStringLiteral("  "));
    // Page windows load every page grid's layout; grids with an empty key are skipped.
    const QList<DataGrid *> grids =
        m_pageGrids.isEmpty() ? QList<DataGrid *>{DBGridEh1} : m_pageGrids;
    for (DataGrid *page : grids)
        if (!page->layoutKey().isEmpty())
            LoadGridLayout(page, page->layoutKey());
    // Runs after the layouts, so firstShow sees the grids as the operator left them.
    firstShow();
}
