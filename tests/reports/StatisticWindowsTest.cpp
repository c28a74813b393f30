// The statistics windows as the main window opens them over the demo fleet: each command opens a
// working window whose grid holds what orvcars-admin report gives for the same period and
// filters; a failing statement is reported with the engine's text and leaves no rows; the
// charts keep their bars when a grouping gives none; and a clerk's mouse and keys.
#include "ReportsFixture.h"

#include "app/DataModule.h"
#include "app/Platform.h"
#include "db/StatisticMembers.h"
#include "forms/PeriodBar.h"
#include "grids/DataGrid.h"
#include "reports/ChartView.h"
#include "reports/ChartWindow.h"
#include "reports/ReminderWindow.h"
#include "reports/StatisticPage.h"
#include "reports/StatisticWindow.h"
#include "stats/Charts.h"
#include "stats/Reminders.h"
#include "stats/ReportText.h"
#include "stats/StatReports.h"
#include "support/AdminTool.h"
#include "support/TestMain.h"
#include "widgets/DatePicker.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace reporttest;

namespace {

// Every expected date below is derived from this: the reminder opening period, the chart year, the
// summary's ten days back and the repairs' two months back. It reads platform().now(), the
// platform object whose shown messages the tests also check.
QDate today()
{
    return platform().now().date();
}

// The rows of a page as the command line writes them.
QString asReport(const QString &name, const DataSet &rows)
{
    // The columns come from StatReports::columns for the report name, and the rows go out as
    // tab-separated text. A grid's rows and the admin tool's output can then be compared as plain
    // strings for the same report.
    return ReportText::text(StatReports::columns(name), rows.rows(), ReportText::Format::Tsv);
}

// Each open end is left out rather than passed empty. A period with only a to date gives just
// "--to" and its isoDate; a period open at both ends gives an empty list.
QStringList periodArguments(const Period &period)
{
    QStringList arguments;
    if (period.from)
        arguments << QStringLiteral("--from") << isoDate(*period.from);
    if (period.to)
        arguments << QStringLiteral("--to") << isoDate(*period.to);
    return arguments;
}

// A filter whose value is blank or only whitespace adds nothing, so an untouched filter box does
// not narrow the admin report. Any other value is passed untrimmed as "--key value", in the map's
// iteration order.
QStringList filterArguments(const FilterValues &filters)
{
    QStringList arguments;
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        if (!it.value().trimmed().isEmpty())
            arguments << QStringLiteral("--") + it.key() << it.value();
    return arguments;
}

// Each page of the window queried as it stands, and compared with the command line.
void compareWithAdmin(orvtest::LoggedInProgram &program, const QList<StatisticPage *> &pages,
                      const std::function<void(int page)> &query)
{
    // The caller's callback decides how a page is queried: a tab change for reminders, or a tab
    // change plus tbQuery for statistics. The period and filters are read from the page after that
    // query, so the admin tool is asked for exactly what the page shows. An empty page fails
    // first, because comparing two empty reports would prove nothing.
    for (int i = 0; i < pages.size(); ++i) {
        StatisticPage *page = pages.at(i);
        query(i);
        QVERIFY2(!page->rows()->isEmpty(), qPrintable(page->row().name));
        const QString expected = adminReport(program, page->row().name,
                                             periodArguments(page->periodBar()->period()) +
                                                 filterArguments(page->filterValues()));
        QCOMPARE(asReport(page->row().name, *page->rows()), expected);
    }
}

} // namespace

class StatisticWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The whole test case is skipped, not failed, when the admin tool is missing, since every
        // comparison needs its output.
        if (!QFileInfo(orvtest::adminToolPath()).isExecutable())
            QSKIP("orvcars-admin is not built beside the tests");
    }

    void eachCommandShowsWhatTheCommandLineGives_data()
    {
        QTest::addColumn<int>("number");
        // Each command from 401 to 410 becomes its own data row, named by its number.
        for (int number = 401; number <= 410; ++number)
            QTest::newRow(qPrintable(QString::number(number))) << number;
    }
    void eachCommandShowsWhatTheCommandLineGives()
    {
        QFETCH(int, number);
        orvtest::LoggedInProgram program(orvtest::Operator::Admin, true);
        QVERIFY(program.loggedIn());
        // The window that opens decides the checks: ReminderWindow, then ChartWindow, and anything
        // else must be a StatisticWindow.
        const bool opened = withCommandWindow(program, number, [&](QWidget *window) {
            if (auto *reminders = qobject_cast<ReminderWindow *>(window)) {
                // Each tab is queried as it is chosen, with today through a month later.
                compareWithAdmin(program, reminders->pages(),
                                 [&](int tab) { reminders->tabs()->setCurrentIndex(tab); });
                // Only the first tab's period is compared with Reminders::defaultPeriod(today());
                // the other tabs are checked only through compareWithAdmin.
                const Period opening = Reminders::defaultPeriod(today());
                QCOMPARE(reminders->pages().first()->periodBar()->period(), opening);
            } else if (auto *charts = qobject_cast<ChartWindow *>(window)) {
                // A chart window opens with row 0 current and no chart labels. Rows are only
                // produced once row 1 is chosen, and that is what sets the grid and the chart.
                QVERIFY(charts->groupingList()->count() > 0);
                QCOMPARE(charts->groupingList()->currentRow(), 0);
                QVERIFY(charts->chartView()->labels().isEmpty());
                charts->groupingList()->setCurrentRow(1);
                const QString grouping = charts->groupingList()->currentItem()->text();
                QVERIFY(!charts->grid()->dataSet()->isEmpty());
                // The grid's first column takes the grouping's name as its title. The chart has
                // one label for each grid row.
                QCOMPARE(charts->grid()->columnAt(0).title, grouping);
                QCOMPARE(charts->chartView()->title(), Charts::chartTitle(grouping));
                QCOMPARE(charts->chartView()->labels().size(),
                         charts->grid()->dataSet()->rowCount());
                // The admin tool is asked for the whole current year and the chosen grouping, the
                // period the chart window is expected to use.
                QCOMPARE(asReport(StatisticMembers::ChartName, *charts->grid()->dataSet()),
                         adminReport(program, StatisticMembers::ChartName,
                                     periodArguments(Period::yearOf(today())) +
                                         QStringList{QStringLiteral("--grouping"), grouping}));
            } else {
                auto *statistics = qobject_cast<StatisticWindow *>(window);
                QVERIFY(statistics);
                compareWithAdmin(program, statistics->pages(), [&](int tab) {
                    // A window without tabs has a single page, so only the query action is
                    // triggered for it.
                    if (statistics->tabs())
                        statistics->tabs()->setCurrentIndex(tab);
                    statistics->action(QStringLiteral("tbQuery"))->trigger();
                    // The count panel's text must end in "/N", where N is the row count of the
                    // query just run.
                    QVERIFY(statistics->countPanel()->text().endsWith(
                        u'/' + QString::number(statistics->rows()->rowCount())));
                });
            }
        });
        QVERIFY(opened);
        // A successful run must leave no message text shown by the platform.
        QCOMPARE(program.env().platform().texts(), QStringList());
    }

    // The work tables hold nothing half done and the grid nothing old: the message names the
    // engine's complaint.
    void aFailingStatementShowsWhyAndLeavesNoRows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("workTable");
        // Each row names the command, the table renamed to make its statement fail, and an
        // optional work table. The repairs row has no work table, so its work-table check is
        // skipped.
        QTest::newRow("summary") << 403 << QStringLiteral("T_YHrec")
                                 << QStringLiteral("tempCLtotal");
        QTest::newRow("repairs") << 405 << QStringLiteral("T_WXrec") << QString();
        QTest::newRow("charts") << 402 << QStringLiteral("T_TSrec") << QStringLiteral("tempCLstat");
    }
    void aFailingStatementShowsWhyAndLeavesNoRows()
    {
        QFETCH(int, number);
        QFETCH(QString, table);
        QFETCH(QString, workTable);
        orvtest::LoggedInProgram program(orvtest::Operator::Admin, true);
        QVERIFY(program.loggedIn());
        auto &shown = program.env().platform();
        const bool opened = withCommandWindow(program, number, [&](QWidget *window) {
            // Both the toolbar query and the rows check go through ListWindow, whichever window
            // opened.
            auto *list = static_cast<ListWindow *>(window);
            auto *charts = qobject_cast<ChartWindow *>(window);
            // The charts count at each change of the period.
            const auto query = [&](bool again) {
                if (!charts)
                    list->action(QStringLiteral("tbQuery"))->trigger();
                else if (again)
                    charts->periodBar()->historyButton()->click();
                else
                    charts->groupingList()->setCurrentRow(1);
            };
            query(false);
            // A first query must succeed with rows and no message, so the later empty grid can
            // only come from the failure.
            QVERIFY(!list->rows()->isEmpty());
            QVERIFY(shown.texts().isEmpty());
            // Renaming the table makes the next statement fail inside the engine, and the engine's
            // complaint names the table.
            QVERIFY(dm().db().exec(QStringLiteral("alter table %1 rename to T_gone").arg(table)));
            query(true);
            // Exactly one message is expected. It starts with DataModule::OpenFailed and carries
            // the engine's text, which is checked through the table name.
            QCOMPARE(shown.shown.size(), 1);
            QVERIFY2(shown.lastText().startsWith(DataModule::OpenFailed),
                     qPrintable(shown.lastText()));
            QVERIFY2(shown.lastText().contains(table), qPrintable(shown.lastText()));
            // Only a StatisticWindow must have cleared its rows; the chart window's grid is not
            // checked here.
            if (qobject_cast<StatisticWindow *>(window))
                QVERIFY(list->rows()->isEmpty());
            if (!workTable.isEmpty()) {
                // The failure must leave no open transaction and no work-table rows with F_flag =
                // 0.
                QVERIFY(!dm().db().inTransaction());
                const QueryResult partial = dm().db().query(
                    QStringLiteral("select count(*) from %1 where F_flag = 0").arg(workTable));
                QVERIFY(partial.ok);
                QCOMPARE(partial.rows.integer(0, 0), 0);
            }
        });
        QVERIFY(opened);
    }

    void aGroupingWithoutRowsKeepsTheBars()
    {
        orvtest::LoggedInProgram program(orvtest::Operator::Admin, true);
        QVERIFY(program.loggedIn());
        // The new grouping wraps the first grouping's own statement. It therefore has the same
        // columns and can be charted, but "where 1 = 0" gives it no rows.
        const QString first = Charts::groupings(dm().db()).value(0);
        const QString statement =
            dm().QueryString(QStringLiteral("select F_SQLtext from cfg_stat where F_name = :name"),
                             {{QStringLiteral("name"), first}});
        // The F_flag of 1 is set so the extra grouping appears in the chart window's list.
        QVERIFY(dm().db().exec(
            QStringLiteral("insert into cfg_stat (F_name, F_SQLtext, F_flag) values ('无记录', "
                           ":sql, 1)"),
            {{QStringLiteral("sql"), QStringLiteral("select * from (") + statement +
                                         QStringLiteral(") as q where 1 = 0")}}));
        const bool opened = withCommandWindow(program, 402, [&](QWidget *window) {
            auto *charts = static_cast<ChartWindow *>(window);
            QListWidget *list = charts->groupingList();
            // The click goes to the viewport at the centre of the item's rectangle, as a mouse
            // does, not through setCurrentRow.
            const auto click = [list](QListWidgetItem *item) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(item).center());
            };
            click(list->item(0));
            // The bars of the first grouping are recorded so they can be compared after the empty
            // grouping is chosen.
            const QStringList labels = charts->chartView()->labels();
            const QList<double> repairs = charts->chartView()->values(0);
            QVERIFY(!labels.isEmpty());
            click(list->findItems(QStringLiteral("无记录"), Qt::MatchExactly).value(0));
            QCOMPARE(list->currentItem()->text(), QStringLiteral("无记录"));
            QVERIFY(charts->grid()->dataSet()->isEmpty());
            // The grid follows the new grouping: it is empty and its column is titled 无记录. The
            // chart keeps the previous labels, values and title.
            QCOMPARE(charts->grid()->columnAt(0).title, QStringLiteral("无记录"));
            QCOMPARE(charts->chartView()->labels(), labels);
            QCOMPARE(charts->chartView()->values(0), repairs);
            QCOMPARE(charts->chartView()->title(), Charts::chartTitle(first));
        });
        QVERIFY(opened);
        QCOMPARE(program.env().platform().texts(), QStringList());
    }

    // Each detail tab captions its report with its own period, dates written as the statement
    // writes them.
    void detailTabsCaptionTheirOwnPeriod()
    {
        // The detail window is opened by a default program, not the administrator one the other
        // tests use.
        orvtest::LoggedInProgram program;
        QVERIFY(program.loggedIn());
        const bool opened = withCommandWindow(program, 404, [&](QWidget *window) {
            auto *detail = static_cast<StatisticWindow *>(window);
            QCOMPARE(detail->pages().size(), 5);
            // Tab 1 holds fees. Clicking history and then unticking the from picker leaves the
            // period open at the start, and the caption writes that end as 启用系统.
            detail->tabs()->setCurrentIndex(1);
            PeriodBar *fees = detail->currentPage()->periodBar();
            fees->historyButton()->click();
            fees->fromPicker()->setChecked(false);
            QCOMPARE(detail->reportValue(QStringLiteral("memoDate")),
                     QStringLiteral("缴费日期：自 启用系统 至 ") + isoDate(today()));
            // Tab 3's period is untouched, so its caption shows the whole current year, from the
            // first of January to the thirty-first of December.
            detail->tabs()->setCurrentIndex(3);
            const int year = today().year();
            QCOMPARE(detail->reportValue(QStringLiteral("memoDate")),
                     QStringLiteral("投诉日期：自 %1-01-01 至 %1-12-31").arg(year));
        });
        QVERIFY(opened);
    }

    // The summary as a clerk works it: the from box unticked by the mouse, a to date typed, a
    // brand chosen from its list with the keys, 查询 clicked.
    void clerkNarrowsTheSummary()
    {
        orvtest::LoggedInProgram program(orvtest::Operator::Admin, true);
        QVERIFY(program.loggedIn());
        const QDate until = today().addDays(-10);
        const bool opened = withCommandWindow(program, 403, [&](QWidget *window) {
            // The window must be active so the clicks and keys that follow reach its widgets.
            QVERIFY(activate(window));
            auto *statistics = static_cast<StatisticWindow *>(window);
            StatisticPage *page = statistics->currentPage();
            PeriodBar *period = page->periodBar();
            clickTickBox(period->fromPicker());
            QVERIFY(!period->fromPicker()->isChecked());
            typeDate(period->toPicker(), until);
            QCOMPARE(period->toPicker()->date(), until);
            auto *brand = qobject_cast<QComboBox *>(page->filterBox(QStringLiteral("brand")));
            // Clicking the box's line edit fills its list, which may arrive later, so QTRY_VERIFY
            // waits until there is more than one entry.
            QTest::mouseClick(brand->lineEdit(), Qt::LeftButton);
            QTRY_VERIFY(brand->count() > 1);
            // Key_Down moves to the next entry. Whatever text that leaves is the brand passed to
            // the admin tool.
            QTest::keyClick(brand, Qt::Key_Down);
            const QString chosen = brand->currentText();
            QVERIFY(!chosen.isEmpty());
            // 查询 is clicked as the toolbar button bound to tbQuery, as a clerk would.
            QTest::mouseClick(statistics->findChild<QToolBar *>()->widgetForAction(
                                  statistics->action(QStringLiteral("tbQuery"))),
                              Qt::LeftButton);
            // With the from box unticked, the period has no start and ends at the typed date.
            QCOMPARE(page->periodBar()->period(), (Period{std::nullopt, until}));
            // The admin arguments are written out by hand here, so only --to and --brand are sent.
            QCOMPARE(asReport(StatisticMembers::SummaryName, *page->rows()),
                     adminReport(program, StatisticMembers::SummaryName,
                                 {QStringLiteral("--to"), isoDate(until), QStringLiteral("--brand"),
                                  chosen}));
            QVERIFY(page->memoDate().startsWith(QStringLiteral("统计日期：自 启用系统 至 ")));
        });
        QVERIFY(opened);
    }

    // A per-kind list: 历史 clicked, a from date typed, the to box unticked, a driver typed in
    // part, Ctrl+Q.
    void clerkNarrowsTheRepairs()
    {
        orvtest::LoggedInProgram program(orvtest::Operator::Admin, true);
        QVERIFY(program.loggedIn());
        const QDate from = today().addMonths(-2);
        // The driver is taken from the first repair on or after the from date, by F_ID, with a
        // non-empty name. That guarantees the narrowed list has rows.
        const QString driver = dm().QueryString(
            QStringLiteral("select F_JSempname from T_WXrec where F_WXdate >= :from and "
                           "F_JSempname <> '' order by F_ID limit 1"),
            {{QStringLiteral("from"), isoDate(from)}});
        QVERIFY(!driver.isEmpty());
        const bool opened = withCommandWindow(program, 405, [&](QWidget *window) {
            QVERIFY(activate(window));
            auto *statistics = static_cast<StatisticWindow *>(window);
            StatisticPage *page = statistics->currentPage();
            PeriodBar *period = page->periodBar();
            // The date panel is hidden until 历史 is clicked.
            QVERIFY(!period->datePanel()->isVisible());
            QTest::mouseClick(period->historyButton(), Qt::LeftButton);
            QVERIFY(period->datePanel()->isVisible());
            QVERIFY(page->rows()->isEmpty()); // choosing 历史 queries nothing
            typeDate(period->fromPicker(), from);
            // Unticking the to box leaves the period open at the end.
            clickTickBox(period->toPicker());
            auto *box = qobject_cast<QComboBox *>(page->filterBox(QStringLiteral("driver")));
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            // A character of a name, as an input method hands it over.
            QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, driver.left(1),
                                Qt::NoModifier);
            // The box completes it to a name it offers.
            const QString typed = box->currentText();
            QVERIFY(typed.startsWith(driver.left(1)));
            // Ctrl+Q is sent to the window and is expected to run the query; the non-empty rows
            // that follow could only come from one.
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
            QCOMPARE(period->period(), (Period{from, std::nullopt}));
            QVERIFY(!page->rows()->isEmpty());
            QCOMPARE(asReport(QStringLiteral("wx"), *page->rows()),
                     adminReport(program, QStringLiteral("wx"),
                                 {QStringLiteral("--from"), isoDate(from),
                                  QStringLiteral("--driver"), typed}));
            // This caption writes the from date as yyyy年MM月dd日 and the open end as 记帐最后一天. The
            // detail tabs instead write ISO dates and 启用系统.
            QCOMPARE(statistics->reportValue(QStringLiteral("memoDate")),
                     QStringLiteral("维修日期：自 ") +
                         from.toString(QStringLiteral("yyyy年MM月dd日")) +
                         QStringLiteral(" 至 记帐最后一天"));
        });
        QVERIFY(opened);
    }
};

ORV_TEST(StatisticWindowsTest)
#include "StatisticWindowsTest.moc"
