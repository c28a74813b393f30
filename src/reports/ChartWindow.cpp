/*
 * The statistics window: groupings on the left, and on the right a period bar, a print button and
 * tabs for a chart and a grid. On first show it presets the current month, fills the statistics
 * table, lists the groupings and counts the operator's vehicles. A period change refills the table
 * and then shows the current grouping again. Choosing a grouping loads Charts::grouping's rows
 * into m_list for the grid, and the bars built from them into the chart. Printing previews the
 * chart on the chart tab, or prints the grid when it has rows.
 */
#include "ChartWindow.h"

#include "ChartPages.h"
#include "ChartView.h"
#include "StatisticRow.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "app/UnitFilter.h"
#include "db/StatisticMembers.h"
#include "forms/PeriodBar.h"
#include "grids/DataGrid.h"
#include "output/PrintGrid.h"
#include "output/PrintPreviewDialog.h"
#include "stats/Charts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

ChartWindow::ChartWindow(QWidget *parent)
    : ListWindow(WindowClass, QStringLiteral("车辆信息分析图表"), QString(), parent)
{
    // The window has a title bar and a close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(2, 2, 2, 2);
    leftLayout->addWidget(new QLabel(QStringLiteral("选择查询统计项目")));
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    leftLayout->addWidget(ListBox1, 1);

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(2, 2, 2, 2);
    auto *title = new QLabel(QStringLiteral("车辆信息分析统计图表"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    auto *header = new QHBoxLayout;
    header->addWidget(title);
    header->addSpacing(16);
    m_period =
        new PeriodBar(QStringLiteral("日    期：自"), PeriodBar::Ticks | PeriodBar::YearChoice);
    header->addWidget(m_period);
    header->addStretch(1);
    auto *print = new QPushButton(QStringLiteral("打印"));
    print->setObjectName(QStringLiteral("Button2"));
    header->addWidget(print);
    rightLayout->addLayout(header);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    DBChart1 = new ChartView;
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    m_grid = new DataGrid;
    m_grid->setDataSet(&m_list);
    m_grid->setLayoutKey(StatisticMembers::ChartLayout);
    m_grid->setColumns(StatisticRows::gridColumns(StatisticMembers::chartColumns()));
    PageControl1->addTab(DBChart1, ChartTab);
    PageControl1->addTab(m_grid, ListTab);
    // The grid tab is the one shown when the window opens.
    PageControl1->setCurrentIndex(1);
    rightLayout->addWidget(PageControl1, 1);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({150, 850});
    setPageGrids(splitter, {m_grid});

    // A click shows the grouping clicked, the one chosen at opening too.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &ChartWindow::ShowSelectedStatistic);
    // A click on the row that is already current changes no row, so only itemClicked reports it.
    // The first entry, chosen at opening with signals blocked, is shown this way. The m_shownRow
    // check stops a second query when the click also changed the row.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] {
        if (m_shownRow != ListBox1->currentRow())
            ShowSelectedStatistic();
    });
    connect(m_period, &PeriodBar::choiceChanged, this, &ChartWindow::periodChanged);
    connect(m_period, &PeriodBar::datesChanged, this, &ChartWindow::periodChanged);
    connect(print, &QPushButton::clicked, this, &ChartWindow::Button2Click);
    resize(1000, 620);
}

void ChartWindow::firstShow()
{
    m_period->preset(Period::monthTo(platform().now().date()));
    FillStatTable();
    QString error;
    const QStringList names = Charts::groupings(dm().db(), &error);
    // A failure is reported, and whatever names came back are still listed.
    if (!error.isEmpty())
        ShowMess(this, DataModule::OpenFailed + error, MessageKind::Error);
    {
        // Choosing the first entry shows nothing yet: the operator picks a grouping.
        const QSignalBlocker quiet(ListBox1);
        // With signals blocked, setting row 0 does not run ShowSelectedStatistic.
        ListBox1->clear();
        ListBox1->addItems(names);
        if (!names.isEmpty())
            ListBox1->setCurrentRow(0);
    }
    // Every vehicle the operator may see, in service or not.
    SqlStatement count(QStringLiteral("select count(*) from T_cars where (1=1) "));
    count.append(unitFilter(UnitFilter::Car));
    countPanel()->setText(QStringLiteral("车辆总数：") +
                          QString::number(dm().QueryInt(count.sql, count.params)));
}

bool ChartWindow::FillStatTable()
{
    const StatResult filled = Charts::fillStatTable(dm().db(), m_period->period());
    // A failure is reported, and the result's ok flag is returned to the caller.
    if (!filled)
        ShowMess(this, filled.message, MessageKind::Error);
    return filled.ok;
}

void ChartWindow::periodChanged()
{
    // Charts::grouping takes no period, so the table is refilled first and the grouping then reads
    // the new period's data.
    FillStatTable();
    ShowSelectedStatistic();
}

void ChartWindow::ShowSelectedStatistic()
{
    const QListWidgetItem *item = ListBox1->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    m_shownRow = ListBox1->currentRow();
    // The first grid column is retitled with the grouping's name.
    if (m_grid->columnCount() > 0) {
        GridColumn first = m_grid->columnAt(0);
        first.title = name;
        m_grid->setColumn(0, first);
    }
    StatResult result = Charts::grouping(dm().db(), name);
    // On failure the grid is emptied, but the chart keeps the bars it showed before.
    if (!result) {
        m_list.clear();
        ShowMess(this, result.message, MessageKind::Error);
        return;
    }
    // The bars are computed before the rows are moved into m_list.
    const std::optional<Charts::Bars> bars = Charts::bars(result.rows);
    m_list.setRows(std::move(result.rows));
    m_list.setActive(true);
    // When bars returns nothing, the grid shows the new rows while the chart keeps its earlier
    // bars.
    if (bars)
        DBChart1->showBars(*bars, name);
}

void ChartWindow::Button2Click()
{
    if (PageControl1->currentWidget() == DBChart1) {
        ChartPages pages(DBChart1);
        PrintPreviewDialog::preview(pages, DBChart1->title(), this);
    } else if (!m_list.isEmpty()) {
        // The grid is printed under the chart's title. With no rows, the print button does nothing
        // on this tab.
        PrintGrid(m_grid, DBChart1->title(), 1, QStringLiteral("date"), QString());
    }
}
