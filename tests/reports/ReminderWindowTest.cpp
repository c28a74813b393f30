// The reminder list on 31 January: each tab runs to the end of February, both days included; a
// tab is queried with its own dates when chosen; 打印 prints the shown tab's grid.
#include "ReportsFixture.h"

#include "app/DataModule.h"
#include "forms/PeriodBar.h"
#include "grids/DataGrid.h"
#include "output/PrintPreviewDialog.h"
#include "reports/ReminderWindow.h"
#include "reports/StatisticPage.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "widgets/DatePicker.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// 2024 is a leap year, so the end of next month from 31 January is 29 February.
const QDate Today{2024, 1, 31};

// Adds a due record to any table that has a due field. The memo labels the row so the tests can
// tell rows apart.
void addDue(const QString &table, const QString &dueField, qint64 vehicle, const QString &due,
            const QString &memo)
{
    QVERIFY(orvtest::addRow(table, {{QStringLiteral("F_mainID"), vehicle},
                                    {QStringLiteral("F_CPcode"), QStringLiteral("浙A1")},
                                    {dueField, due},
                                    {QStringLiteral("F_memo1"), memo}}));
}

// The memos of the page's rows in the order they are shown.
QStringList memos(StatisticPage *page)
{
    QStringList texts;
    for (int row = 0; row < page->rows()->rowCount(); ++row)
        texts << page->rows()->text(row, u"F_memo1");
    return texts;
}

} // namespace

class ReminderWindowTest : public QObject {
    Q_OBJECT

private slots:
    void tabsRunToTheEndOfNextMonth()
    {
        orvtest::LoggedInProgram program;
        QVERIFY(program.loggedIn());
        program.env().platform().clock = QDateTime(Today, QTime(9, 0));
        const qint64 car = orvtest::addVehicle(QStringLiteral("浙A1"));
        const QString tb = QStringLiteral("T_TBrec");
        const QString next = QStringLiteral("F_NextTBdate");
        // These dates sit around the window from 2024-01-31 to 2024-02-29: one day before the
        // start, the start itself, the end itself, and one day after the end.
        addDue(tb, next, car, QStringLiteral("2024-01-30"), QStringLiteral("昨天"));
        addDue(tb, next, car, QStringLiteral("2024-01-31"), QStringLiteral("今天"));
        addDue(tb, next, car, QStringLiteral("2024-02-29"), QStringLiteral("月底"));
        addDue(tb, next, car, QStringLiteral("2024-03-01"), QStringLiteral("下月"));
        // This record is shown with a blank due date, and it falls inside the range only once the
        // start is moved back to it.
        addDue(tb, next, car, QStringLiteral("1900-08-14"), QStringLiteral("无日期"));
        // A payment record in another table, expected only on the second tab.
        addDue(QStringLiteral("T_JFrec"), QStringLiteral("F_NextJFdate"), car,
               QStringLiteral("2024-02-10"), QStringLiteral("缴费"));

        QStringList printed;
        // The interceptor replaces the print preview and records only the printed name. The
        // previous interceptor is kept so it can be put back.
        const auto previous = PrintPreviewDialog::setInterceptor(
            [&](PrintPages &, const QString &name) { printed << name; });
        const bool opened = reporttest::withCommandWindow(program, 401, [&](QWidget *window) {
            auto *reminders = static_cast<ReminderWindow *>(window);
            QCOMPARE(reminders->tabs()->count(), 3);
            QCOMPARE(reminders->tabs()->tabText(0), QStringLiteral(" 下次投保列表 "));
            for (StatisticPage *page : reminders->pages()) {
                QCOMPARE(page->periodBar()->fromPicker()->date(), Today);
                QCOMPARE(page->periodBar()->toPicker()->date(), QDate(2024, 2, 29));
                // The start picker cannot be ticked off, so every tab always has a start date.
                QVERIFY(!page->periodBar()->fromPicker()->isCheckable());
            }
            StatisticPage *insurance = reminders->pages().at(0);
            // 30 January, 1 March and the undated record are left out, while both ends of the
            // range are kept.
            QCOMPARE(memos(insurance), (QStringList{"今天", "月底"}));
            // The count panel follows the tab in front.
            QCOMPARE(reminders->countPanel()->text(), QStringLiteral("记录数：2"));
            // The second tab has not been queried yet; it runs its own query only when it is
            // chosen.
            QVERIFY(!reminders->pages().at(1)->rows()->isActive());

            reminders->tabs()->setCurrentIndex(1);
            QCOMPARE(memos(reminders->pages().at(1)), QStringList{"缴费"});
            QCOMPARE(reminders->countPanel()->text(), QStringLiteral("记录数：1"));

            // A date changed queries nothing until 刷新; the no-date record shows a blank due date.
            reminders->tabs()->setCurrentIndex(0);
            // Moving the start date alone leaves the shown rows as they were, as the next check
            // confirms.
            insurance->periodBar()->fromPicker()->setDate(QDate(1900, 8, 14));
            QCOMPARE(memos(insurance).size(), 2);
            // Button2 is the 刷新 button of the page; only this click runs the query again with the
            // new start.
            QTest::mouseClick(insurance->findChild<QPushButton *>(QStringLiteral("Button2")),
                              Qt::LeftButton);
            // Rows come earliest first, so the undated record heads the list.
            QCOMPARE(memos(insurance), (QStringList{"无日期", "昨天", "今天", "月底"}));
            const int due = insurance->grid()->columnIndex(u"F_NextTBdate");
            QCOMPARE(insurance->grid()->cellText(0, due), QString());
            // Row 3 is 月底, whose stored date is shown unchanged in ISO form.
            QCOMPARE(insurance->grid()->cellText(3, due), QStringLiteral("2024-02-29"));

            // The insurance tab is in front, so printed should hold that tab's name only.
            QTest::mouseClick(reminders->findChild<QPushButton *>(QStringLiteral("btnPrint")),
                              Qt::LeftButton);
        });
        // The interceptor is restored before the QVERIFY below, which would otherwise return early
        // and leave it in place for later tests.
        PrintPreviewDialog::setInterceptor(previous);
        QVERIFY(opened);
        QCOMPARE(printed, QStringList{QStringLiteral("下次投保列表")});
        // No message text came up during the whole run.
        QCOMPARE(program.env().platform().texts(), QStringList());
    }

    // Money in the session's amount format, as the insurance list shows it, and a policy number
    // of the usual length whole in its column.
    void moneyAndPolicyNumbersShowWhole()
    {
        orvtest::LoggedInProgram program;
        QVERIFY(program.loggedIn());
        program.env().platform().clock = QDateTime(Today, QTime(9, 0));
        // An 18-character policy number, used to check that the column is wide enough.
        const QString policy = QStringLiteral("PDZA20241234567890");
        QVERIFY(orvtest::addRow(QStringLiteral("T_TBrec"),
                                {{QStringLiteral("F_mainID"), orvtest::addVehicle("浙A1")},
                                 {QStringLiteral("F_CPcode"), QStringLiteral("浙A1")},
                                 {QStringLiteral("F_BDcode"), policy},
                                 {QStringLiteral("F_TBprice"), 1234.5},
                                 {QStringLiteral("F_NextTBdate"), QStringLiteral("2024-02-10")}}));
        const bool opened = reporttest::withCommandWindow(program, 401, [&](QWidget *window) {
            DataGrid *grid = static_cast<ReminderWindow *>(window)->pages().at(0)->grid();
            // 1234.5 is shown with the currency sign, thousands grouping and two decimals.
            QCOMPARE(grid->cellText(0, grid->columnIndex(u"F_TBprice")),
                     QStringLiteral("￥1,234.50"));
            const int number = grid->columnIndex(u"F_BDcode");
            QCOMPARE(grid->cellText(0, number), policy);
            // The column must be wider than the text plus 8 pixels, so the number is not cut
            // short.
            QVERIFY(grid->view()->columnWidth(number) >
                    grid->view()->fontMetrics().horizontalAdvance(policy) + 8);
        });
        QVERIFY(opened);
    }
};

ORV_TEST(ReminderWindowTest)
#include "ReminderWindowTest.moc"
