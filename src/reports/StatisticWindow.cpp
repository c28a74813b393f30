/*
 * Builds a statistics window from the rows StatisticRows::ofWindow gives for its class: one
 * StatisticPage per row, placed alone or, when there are several, as the tabs of a QTabWidget. The
 * pages' grids are handed to ListWindow together, and pageChanged points the shared tools (current
 * grid, report template, export sheet, count label) at whichever page is current. 查询 queries only
 * the current page, and firstShow passes the first showing on to every page.
 */
#include "StatisticWindow.h"

#include "StatisticPage.h"

#include "grids/BrowseButtons.h"
#include "grids/DataGrid.h"

#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

StatisticWindow::StatisticWindow(const QString &windowClass, const QString &caption,
                                 QWidget *parent)
    : ListWindow(windowClass, caption, QString(), parent)
{
    using namespace Tools;
    setTools({Query, Separator, First, Prior, Next, Last, Separator, Print, Design,
              Export.named(QStringLiteral("tbExpert")), Separator, Exit});
    QList<DataGrid *> grids;
    for (const StatisticRow &row : StatisticRows::ofWindow(windowClass)) {
        auto *page = new StatisticPage(row);
        // The name is taken before the page is appended, so the grids are numbered from 1: the
        // fifth detail tab's grid becomes DBGridEh5.
        page->grid()->setObjectName(QStringLiteral("DBGridEh%1").arg(m_pages.size() + 1));
        m_pages << page;
        grids << page->grid();
    }
    // ofWindow returns no rows for an unknown class, and first() below needs at least one page, so
    // the window class must be one that ofWindow knows.
    Q_ASSERT(!m_pages.isEmpty());
    QWidget *area = m_pages.first();
    if (m_pages.size() > 1) {
        m_tabs = new QTabWidget;
        m_tabs->setObjectName(QStringLiteral("PageControl1"));
        m_tabs->setDocumentMode(true);
        for (StatisticPage *page : std::as_const(m_pages))
            m_tabs->addTab(page, page->row().caption);
        connect(m_tabs, &QTabWidget::currentChanged, this, &StatisticWindow::pageChanged);
        area = m_tabs;
    }
    setPageGrids(area, grids);
    // Run once by hand, because currentChanged fires only on a change; this also serves a single
    // page, which has no tab widget at all.
    pageChanged();
    connect(action(Query.objectName), &QAction::triggered, this, &StatisticWindow::tbQueryClick);
    resize(900, 560);
}

StatisticPage *StatisticWindow::currentPage() const
{
    // A window with one page has no tab widget, so its only page is always the current one.
    return m_tabs ? m_pages.at(m_tabs->currentIndex()) : m_pages.first();
}

void StatisticWindow::pageChanged()
{
    StatisticPage *page = currentPage();
    setCurrentGrid(page->grid());
    setReportAndExport(page->row().templateName, page->row().sheetName);
    setCountLabel(page->row().countLabel);
    // Another tab is not queried by being chosen: its count is that of its own last query.
    if (page->rows()->isActive())
        showCount();
    else
        countPanel()->clear();
}

void StatisticWindow::tbQueryClick()
{
    currentPage()->query();
    // The browse buttons are enabled only when the window has them.
    if (browse())
        browse()->enableAll();
}

QString StatisticWindow::reportValue(const QString &name)
{
    // Only "memoDate" comes from the page; every other report value is left to ListWindow.
    if (name == QStringLiteral("memoDate"))
        return currentPage()->memoDate();
    return ListWindow::reportValue(name);
}

void StatisticWindow::firstShow()
{
    for (StatisticPage *page : std::as_const(m_pages))
        page->firstShow();
}
