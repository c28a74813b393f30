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
#include "forms/SearchBar.h"
#include "grids/DataGrid.h"
#include "output/PrintReport.h"
#include "widgets/DatePicker.h"
#include "widgets/DateRangeCaption.h"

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
    addGroupPanel([this] { RefreshRecords(); })->setTypes(RecordStatements::groupTypes(kind));
    grid()->setColumns(RecordGridColumns::design(kind));
    if (kind.word == QLatin1String("sg"))
        addReportMenus();

    setDelete(
        kind.table, [this] { return m_kind.deleteQuestion(rows()->fieldText(u"F_CPcode")); },
        [this] {
            return m_kind.deleteLogEntry(rows()->fieldText(u"F_CPcode"),
                                         rows()->fieldText(m_kind.dateField));
        });
    setEditor([&kind](QWidget *parent) { return new RecordEditor(kind, parent); });
    resize(721, 501);
}

SearchBar *RecordListWindow::buildSearchBar()
{
    // Edit1Change: the text, either date and 查询 all query again.
    auto *bar = new SearchBar(SearchBar::WhileTyping);
    bar->addPanelToggle();
    bar->addSearchTypes(m_kind.searches);
    ComboBox1 = bar->typeBox();
    Edit1 = bar->textBox();
    dtpFromDate = new DatePicker(bar);
    dtpFromDate->setObjectName(QStringLiteral("dtpFromDate"));
    dtpToDate = new DatePicker(bar);
    dtpToDate->setObjectName(QStringLiteral("dtpToDate"));
    for (DatePicker *picker : {dtpFromDate, dtpToDate}) {
        picker->setCheckable(true);
        picker->setChecked(true);
    }
    bar->addWidget(new QLabel(m_kind.dateLabel));
    bar->addWidget(dtpFromDate);
    bar->addWidget(new QLabel(QStringLiteral("至")));
    bar->addWidget(dtpToDate);
    bar->addSearchButton(QStringLiteral("查询"));

    connect(bar, &SearchBar::searchRequested, this, &RecordListWindow::RefreshRecords);
    for (DatePicker *picker : {dtpFromDate, dtpToDate}) {
        connect(picker, &DatePicker::dateChanged, this, &RecordListWindow::RefreshRecords);
        connect(picker, &DatePicker::checkedChanged, this, &RecordListWindow::RefreshRecords);
    }
    return bar;
}

void RecordListWindow::setOpeningPeriod(const QDate &from, const QDate &to)
{
    m_openFrom = from;
    m_openTo = to;
}

void RecordListWindow::firstShow()
{
    const QDate today = platform().now().date();
    for (DatePicker *picker : {dtpFromDate, dtpToDate})
        picker->blockSignals(true);
    dtpFromDate->setDate(m_openFrom.isValid() ? m_openFrom : QDate(today.year(), today.month(), 1));
    dtpToDate->setDate(m_openTo.isValid() ? m_openTo : today);
    for (DatePicker *picker : {dtpFromDate, dtpToDate})
        picker->blockSignals(false);
    groupPanel()->fillGroupList(0);
    RecordGridColumns::applyFormats(grid(), m_kind);
}

void RecordListWindow::RefreshRecords()
{
    RecordStatements::Filter filter;
    if (dtpFromDate->isChecked())
        filter.from = dtpFromDate->date();
    if (dtpToDate->isChecked())
        filter.to = dtpToDate->date();
    filter.searchType = ComboBox1->currentIndex();
    filter.searchText = Edit1->text();
    openRows(RecordStatements::records(m_kind, filter, groupPanel()->filter()));
}

QString RecordListWindow::reportValue(const QString &name)
{
    if (name == QStringLiteral("memoDate"))
        return DateRangeCaption(dtpFromDate, dtpToDate, m_kind.datePrefix);
    return ListWindow::reportValue(name);
}

void RecordListWindow::addReportMenus()
{
    // The accident list prints and designs two templates; the button face does the first.
    const QString list = QStringLiteral("车辆事故记录列表");
    const QString table = QStringLiteral("车辆事故记录表格");
    const QString second = m_kind.reportName() + QLatin1Char('1');
    const auto menuOn = [this](QAction *button,
                               const QList<std::tuple<const char *, QString, QString>> &items,
                               bool design) {
        auto *menu = new QMenu(this);
        for (const auto &[name, caption, report] : items) {
            QAction *item = menu->addAction(caption);
            item->setObjectName(QString::fromLatin1(name));
            const QString templateName = report;
            connect(item, &QAction::triggered, this, [this, templateName, design] {
                if (design)
                    DesignReport(templateName, grid(), this);
                else
                    PrintReport(templateName, grid(), this);
            });
        }
        button->setMenu(menu);
        if (auto *tool = qobject_cast<QToolButton *>(
                findChild<QToolBar *>(QStringLiteral("ToolBar1"))->widgetForAction(button)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
    };
    menuOn(action(Tools::Print.objectName),
           {{"nPrint1", list, m_kind.reportName()}, {"nPrint2", table, second}}, false);
    menuOn(action(Tools::Design.objectName),
           {{"nSet1", list, m_kind.reportName()}, {"nSet2", table, second}}, true);
}
