/*
 * Builds one StatisticPage per reminder tab inside a tab widget, each page with its own 刷新 button,
 * and keeps m_pages in the same order as the tabs. The window's current grid follows the shown
 * tab. QueryCurrentPage queries that page and updates the count. firstShow presets every page
 * before the first query. The corner 打印 prints the shown tab's grid under the tab's caption.
 */
#include "ReminderWindow.h"

#include "StatisticPage.h"

#include "db/StatisticMembers.h"
#include "grids/DataGrid.h"
#include "output/PrintGrid.h"

#include <QPushButton>
#include <QTabWidget>

ReminderWindow::ReminderWindow(QWidget *parent)
    : ListWindow(WindowClass, QStringLiteral("车辆信息提醒统计列表"), QString(), parent)
{
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    QList<DataGrid *> grids;
    for (const ReminderTab &tab : StatisticMembers::reminderTabs()) {
        auto *page = new StatisticPage(StatisticRow::reminder(tab));
        // Grids are named in tab order from 1 (DBGridEh1, DBGridEh2, …), because the size is read
        // before the page is appended.
        page->grid()->setObjectName(QStringLiteral("DBGridEh%1").arg(m_pages.size() + 1));
        auto *refresh = new QPushButton(QStringLiteral("刷新"));
        refresh->setObjectName(QStringLiteral("Button2"));
        connect(refresh, &QPushButton::clicked, this, &ReminderWindow::QueryCurrentPage);
        page->addToFirstLine(refresh);
        PageControl1->addTab(page, tab.caption);
        m_pages << page;
        grids << page->grid();
    }
    // The Part's 打印 at the right end of the tab row prints the shown tab's grid.
    auto *print = new QPushButton(QStringLiteral("打印"));
    print->setObjectName(QStringLiteral("btnPrint"));
    connect(print, &QPushButton::clicked, this, &ReminderWindow::printClick);
    PageControl1->setCornerWidget(print, Qt::TopRightCorner);
    setPageGrids(PageControl1, grids);
    // first() requires reminderTabs() to yield at least one tab. Every page takes its count label
    // from the first.
    setCountLabel(m_pages.first()->row().countLabel);
    // The current grid is repointed before the query, so showCount and printing act on the newly
    // shown page.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        setCurrentGrid(currentPage()->grid());
        QueryCurrentPage();
    });
    resize(760, 480);
}

StatisticPage *ReminderWindow::currentPage() const
{
    // The tab index matches the index in m_pages because the pages were added to both in the same
    // order.
    return m_pages.at(PageControl1->currentIndex());
}

void ReminderWindow::QueryCurrentPage()
{
    currentPage()->query();
    showCount();
}

void ReminderWindow::printClick()
{
    // An empty grid prints nothing. The title is the tab caption with its surrounding spaces
    // trimmed.
    if (!rows()->isEmpty())
        PrintGrid(grid(), PageControl1->tabText(PageControl1->currentIndex()).trimmed(), 1,
                  QStringLiteral("date"), QString());
}

void ReminderWindow::firstShow()
{
    // Every page's period and list-only boxes are preset before the first query, not only those of
    // the shown page.
    for (StatisticPage *page : std::as_const(m_pages))
        page->firstShow();
    QueryCurrentPage();
}
