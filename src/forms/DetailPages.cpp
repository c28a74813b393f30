/*
 * A panel with a list of pages on the left and a stack of grids on the right. Each page shows the
 * rows of one table whose F_mainID equals the master data set's current F_ID. setPages() builds
 * the pages and setMaster() links the master. Rows are read lazily: showPage() clears every other
 * page and reads the chosen one, and a move of the master rereads only the visible page. The new
 * and edit actions emit signals carrying the page index; delete, sort and export act here.
 */
#include "DetailPages.h"

#include "CurrentRowDelete.h"
#include "ListWindow.h"
#include "ToolActions.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "db/DataSet.h"
#include "grids/DataGrid.h"
#include "grids/GridLayouts.h"
#include "grids/SortDialog.h"
#include "output/ExportGridToExcel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// The sort tool is defined locally because it is not among the shared Tools.
const ToolAction SortTool{
    QStringLiteral("tbdPX"), QStringLiteral("排序"), QStyle::SP_ArrowDown, {}};
// The fixed width of the page list, in pixels.
constexpr int PageListWidth = 91;
} // namespace

// open marks a page in use, and read together with boundId tells whether its rows match the
// current master row.
struct DetailPages::Page {
    DetailPage setup;
    DataSet rows;
    DataGrid *grid = nullptr;
    bool open = false;
    bool read = false; // rows hold the records of boundId
    // The master's F_ID at the last read; it is a null QVariant when the master had no current
    // row.
    QVariant boundId;
};

DetailPages::DetailPages(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel4"));
    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setFixedWidth(PageListWidth);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar2"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setIconSize(QSize(16, 16));
    addToolActions(m_toolBar, {Tools::New.named(QStringLiteral("tbdNew")),
                               Tools::Edit.named(QStringLiteral("tbdEdit")),
                               Tools::Delete.named(QStringLiteral("tbdDel")), SortTool,
                               Tools::Export.named(QStringLiteral("tbdExport"))});
    rpcList = new QStackedWidget(this);
    rpcList->setObjectName(QStringLiteral("rpcList"));

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_toolBar);
    right->addWidget(rpcList, 1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(ListView1);
    row->addLayout(right, 1);

    connect(ListView1, &QListWidget::currentRowChanged, this,
            [this](int row) { showPage(row < 0 ? 0 : row); });
    // Actions are found by object name on the toolbar, so these names must match the ones given to
    // addToolActions above.
    const auto on = [this](const char *name, void (DetailPages::*handler)()) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    on("tbdNew", &DetailPages::tbdNewClick);
    on("tbdEdit", &DetailPages::tbdEditClick);
    on("tbdDel", &DetailPages::tbddelClick);
    on("tbdPX", &DetailPages::tbdpxClick);
    on("tbdExport", &DetailPages::tbddcClick);
}

// Members are destroyed after this body runs, so deleting the stack here removes the grids while
// m_pages still holds their data sets.
DetailPages::~DetailPages()
{
    // The grids go before the data sets they show.
    delete rpcList;
}

void DetailPages::setPages(const QList<DetailPage> &pages)
{
    // Filling the list chooses no page: nothing is read before the master is set.
    const QSignalBlocker quiet(ListView1);
    for (const DetailPage &setup : pages) {
        auto page = std::make_unique<Page>();
        page->setup = setup;
        page->grid = new DataGrid(rpcList);
        // Grid names count from 2: the first page gets DBGridEh2 and the second DBGridEh3.
        page->grid->setObjectName(QStringLiteral("DBGridEh%1").arg(m_pages.size() + 2));
        page->grid->setDataSet(&page->rows);
        page->grid->setLayoutKey(setup.layoutKey);
        page->grid->setColumns(setup.columns);
        page->grid->setSortOnTitleClick(false);
        // A double click edits only while the edit action is enabled.
        connect(page->grid, &DataGrid::rowDoubleClicked, this, [this] {
            if (action(QStringLiteral("tbdEdit"))->isEnabled())
                tbdEditClick();
        });
        rpcList->addWidget(page->grid);
        ListView1->addItem(setup.item);
        m_pages.push_back(std::move(page));
    }
    // Signals are blocked, so no page is read here. The stack already shows its first grid,
    // because that grid was the first widget added.
    ListView1->setCurrentRow(0);
}

void DetailPages::setMaster(DataSet *master)
{
    m_master = master;
    connect(master, &DataSet::currentChanged, this, &DetailPages::followMaster);
}

int DetailPages::currentPage() const
{
    return rpcList->currentIndex();
}

DataGrid *DetailPages::grid(int page) const
{
    return m_pages.at(std::size_t(page))->grid;
}

DataSet *DetailPages::rows(int page)
{
    Page &p = *m_pages.at(std::size_t(page));
    // A closed page is not read and returns its cleared rows. An open page is reread when it was
    // never read or was bound to a different master id.
    if (p.open && (!p.read || p.boundId != masterId()))
        open(page);
    return &p.rows;
}

DataSet *DetailPages::readRows(int page)
{
    Page &p = *m_pages.at(std::size_t(page));
    // Unlike rows(), this also opens and reads a page that is closed.
    if (!p.open || !p.read || p.boundId != masterId())
        open(page);
    return &p.rows;
}

QString DetailPages::item(int page) const
{
    return m_pages.at(std::size_t(page))->setup.item;
}

bool DetailPages::isOpen(int page) const
{
    return m_pages.at(std::size_t(page))->open;
}

QAction *DetailPages::action(const QString &objectName) const
{
    return m_toolBar->findChild<QAction *>(objectName);
}

void DetailPages::loadLayouts()
{
    for (const auto &page : m_pages)
        LoadGridLayout(page->grid, page->setup.layoutKey);
}

void DetailPages::openAll()
{
    for (const auto &page : m_pages) {
        // Every page is marked open but only the visible one is read; the others are read later
        // through rows() when they are asked for.
        page->open = true;
        page->read = false;
    }
    if (currentPage() >= 0)
        open(currentPage());
}

void DetailPages::showPage(int page)
{
    if (page < 0 || page >= pageCount())
        return;
    rpcList->setCurrentIndex(page);
    // The list selection is synced with its signals blocked, so this call does not re-enter
    // showPage() through currentRowChanged.
    if (ListView1->currentRow() != page) {
        const QSignalBlocker quiet(ListView1);
        ListView1->setCurrentRow(page);
    }
    // Closing clears the rows, so only the visible page holds data.
    for (int other = 0; other < pageCount(); ++other)
        if (other != page)
            close(other);
    open(page);
}

void DetailPages::open(int page)
{
    Page &p = *m_pages.at(std::size_t(page));
    const QVariant id = masterId();
    p.open = true;
    p.read = true;
    p.boundId = id;
    // The master id is bound as :F_ID. With no master row it is a null QVariant.
    dm().OpenQuery(QStringLiteral("select * from ") + p.setup.table +
                       QStringLiteral(" where F_mainID = :F_ID"),
                   p.rows, {{QStringLiteral("F_ID"), id}});
}

void DetailPages::close(int page)
{
    Page &p = *m_pages.at(std::size_t(page));
    p.rows.clear();
    p.open = false;
    p.read = false;
}

void DetailPages::followMaster()
{
    // currentPage() is -1 while the stack has no grids.
    if (currentPage() >= 0)
        rows(currentPage());
}

QVariant DetailPages::masterId() const
{
    // A null QVariant differs from any real id, so moving to or from an empty master triggers a
    // reread in rows().
    if (!m_master || m_master->currentRow() < 0)
        return QVariant();
    return m_master->fieldValue(u"F_ID");
}

void DetailPages::tbdNewClick()
{
    emit newRequested(currentPage());
}

void DetailPages::tbdEditClick()
{
    // rows() may reread first, so the emptiness check reflects the current master row.
    if (rows(currentPage())->isEmpty()) {
        ShowMess(this, ListWindow::NothingToEditMessage, MessageKind::Error);
        return;
    }
    emit editRequested(currentPage());
}

void DetailPages::tbddelClick()
{
    const int page = currentPage();
    DataSet &records = *rows(page);
    const DetailPage &setup = m_pages.at(std::size_t(page))->setup;
    // The lambdas capture by reference. They are only called during run() itself, while setup and
    // records are still alive. The delete log is optional per page.
    CurrentRowDelete::run(
        this, records, setup.table, [&setup, &records] { return setup.deleteQuestion(records); },
        [&setup, &records] { return setup.deleteLog ? setup.deleteLog(records) : QString(); });
}

void DetailPages::tbdpxClick()
{
    SortGridRows(grid(currentPage()));
}

void DetailPages::tbddcClick()
{
    const int page = currentPage();
    ExportGridToExcel(grid(page), m_pages.at(std::size_t(page))->setup.exportTitle, true);
}
