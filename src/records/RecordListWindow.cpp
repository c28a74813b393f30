/*
 * Builds the list window of one record kind from its RecordKind row: tools, report, search bar,
 * group panel, grid columns, delete and editor. The search bar's text and search button, the
 * period bar and the group panel all call RefreshRecords, which gathers the period, the search
 * type and text and the group panel's filter into RecordStatements::records and opens the rows.
 * firstShow presets the period from the dates given to setOpeningPeriod, or the current month,
 * before it fills the group list and applies the grid formats. The kind whose word is "sg" gets
 * print and design menus with two templates each.
 */
#include "RecordListWindow.h"

#include "RecordEditor.h"
#include "RecordGridColumns.h"
#include "RecordStatements.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "app/WindowPlacement.h"
#include "forms/GroupPanel.h"
#include "forms/PeriodBar.h"
#include "forms/SearchBar.h"
#include "grids/DataGrid.h"
#include "output/PrintReport.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

RecordListWindow::RecordListWindow(const RecordKind &kind, QWidget *parent)
    : ListWindow(kind.listClass(), kind.listCaption, kind.layoutKey(), parent), m_kind(kind)
{
    setTools(Tools::listTools(Tools::Export.named(QStringLiteral("ToolButton1"))));
    setReport(kind.reportName());
    setExportTitle(kind.exportTitle);
    setCountLabel(CountLabel);
    setSearchBar(buildSearchBar());
    // Choosing a group value refreshes the records. The types come from
    // RecordStatements::groupTypes, with the plate first.
    addGroupPanel([this] { RefreshRecords(); })->setTypes(RecordStatements::groupTypes(kind));
    grid()->setColumns(RecordGridColumns::design(kind));
    if (kind.word == QLatin1String("sg"))
        addReportMenus();

    // Both lambdas read the current row when a delete runs, not when the window is built. The
    // question uses the plate; the log entry uses the plate and the kind's date field.
    setDelete(
        kind.table, [this] { return m_kind.deleteQuestion(rows()->fieldText(u"F_CPcode")); },
        [this] {
            return m_kind.deleteLogEntry(rows()->fieldText(u"F_CPcode"),
                                         rows()->fieldText(m_kind.dateField));
        });
    // The lambda captures the same RecordKind that m_kind refers to, so every new or changed
    // record opens an editor of this window's kind.
    setEditor([&kind](QWidget *parent) { return new RecordEditor(kind, parent); });
    resize(721, 501);
}

SearchBar *RecordListWindow::buildSearchBar()
{
    // Edit1Change: the text, either date and 查询 all query again.
    auto *bar = new SearchBar(SearchBar::WhileTyping);
    bar->addPanelToggle();
    // The type box lists the kind's searches. RefreshRecords passes its current index into those
    // same searches through searchCondition.
    bar->addSearchTypes(m_kind.searches);
    ComboBox1 = bar->typeBox();
    Edit1 = bar->textBox();
    m_period = new PeriodBar(m_kind.dateLabel, PeriodBar::Ticks, bar);
    bar->addWidget(m_period);
    bar->addSearchButton(QStringLiteral("查询"));

    // A search request, or a date change in the period bar, both run the full query again.
    connect(bar, &SearchBar::searchRequested, this, &RecordListWindow::RefreshRecords);
    connect(m_period, &PeriodBar::datesChanged, this, &RecordListWindow::RefreshRecords);
    return bar;
}

void RecordListWindow::setOpeningPeriod(const QDate &from, const QDate &to)
{
    // These dates are only stored here. firstShow is the only code that reads them.
    m_openFrom = from;
    m_openTo = to;
}

void RecordListWindow::firstShow()
{
    const Period month = Period::monthTo(platform().now().date());
    // Each side falls back on its own: an invalid opening date takes the month's bound on that
    // side only. So a window given only a start date shows from that date up to the month's end.
    m_period->preset(
        {m_openFrom.isValid() ? m_openFrom : month.from, m_openTo.isValid() ? m_openTo : month.to});
    // Index 0 is the plate type, because groupTypes always puts 车    牌 first.
    groupPanel()->fillGroupList(0);
    RecordGridColumns::applyFormats(grid(), m_kind);
}

void RecordListWindow::RefreshRecords()
{
    RecordStatements::Filter filter;
    const Period period = m_period->period();
    filter.from = period.from;
    filter.to = period.to;
    // The index is -1 when no type is chosen, which is the Filter's "none chosen".
    filter.searchType = ComboBox1->currentIndex();
    filter.searchText = Edit1->text();
    // The group panel's filter is appended after the period and the search, before the ordering.
    openRows(RecordStatements::records(m_kind, filter, groupPanel()->filter()));
}

QString RecordListWindow::reportValue(const QString &name)
{
    // The report's memoDate field shows the period's caption with the kind's date prefix. Every
    // other name goes to the base class.
    if (name == QStringLiteral("memoDate"))
        return m_period->caption(m_kind.datePrefix);
    return ListWindow::reportValue(name);
}

void RecordListWindow::addReportMenus()
{
    // The accident list prints and designs two templates; the button face does the first.
    const QString list = QStringLiteral("车辆事故记录列表");
    const QString table = QStringLiteral("车辆事故记录表格");
    // The second template is the report name with "1" appended. For example, report "R" gives
    // "R1".
    const QString second = m_kind.reportName() + QLatin1Char('1');
    const auto menuOn = [this](QAction *button,
                               const QList<std::tuple<const char *, QString, QString>> &items,
                               bool design) {
        auto *menu = new QMenu(this);
        for (const auto &[name, caption, report] : items) {
            QAction *item = menu->addAction(caption);
            item->setObjectName(QString::fromLatin1(name));
            const QString templateName = report;
            // templateName and design are copied into each action, so every menu item keeps its
            // own template after the loop ends.
            connect(item, &QAction::triggered, this, [this, templateName, design] {
                if (design)
                    DesignReport(templateName, grid(), this);
                else
                    PrintReport(templateName, grid(), this);
            });
        }
        button->setMenu(menu);
        // The arrow opens the menu while the button face still runs its own action. This applies
        // only when the action appears as a tool button in ToolBar1.
        if (auto *tool = qobject_cast<QToolButton *>(
                findChild<QToolBar *>(QStringLiteral("ToolBar1"))->widgetForAction(button)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
    };
    // The print items are named nPrint1 and nPrint2, and the design items nSet1 and nSet2. Each
    // pair is the list template followed by the table template.
    menuOn(action(Tools::Print.objectName),
           {{"nPrint1", list, m_kind.reportName()}, {"nPrint2", table, second}}, false);
    menuOn(action(Tools::Design.objectName),
           {{"nSet1", list, m_kind.reportName()}, {"nSet2", table, second}}, true);
}
