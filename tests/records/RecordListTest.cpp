/*
 * Tests the record list window against an in-memory set of records built by KindFixture, which
 * adds plates with dates and opens the window for one record kind. Most tests run once per kind:
 * each `_data` slot calls everyKind, and the test reads the kind's key through QFETCH(word). Each
 * test seeds rows with f.add before f.open, because the window reads the table when it opens.
 * Tests then drive the window's widgets by object name and check the shown rows, the count label,
 * the group panel, the platform's message log and the database.
 */
#include "RecordFixture.h"

#include "app/Globals.h"
#include "forms/GroupPanel.h"
#include "grids/DataGrid.h"
#include "output/PrintPreviewDialog.h"
#include "support/OperatorFixture.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"
#include "widgets/DatePicker.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

using namespace recordtest;

// Each per-kind slot is paired with a `_data` slot of the same name, so Qt runs it once per row
// that everyKind supplies. The last four slots have no `_data` slot and each pins one kind's key
// itself.
class RecordListTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheMonthUpToToday_data() { everyKind(); }
    void opensOnTheMonthUpToToday();
    void searchAndGroupsMatchTypedValuesExactly_data() { everyKind(); }
    void searchAndGroupsMatchTypedValuesExactly();
    void nextDatesAndMemoColumns_data() { everyKind(); }
    void nextDatesAndMemoColumns();
    void keysActOnTheListOutsideTheSearchBox_data() { everyKind(); }
    void keysActOnTheListOutsideTheSearchBox();
    void restrictedOperatorSeesOnlyTheirUnits_data() { everyKind(); }
    void restrictedOperatorSeesOnlyTheirUnits();
    void accidentListPrintsTwoTemplates();
    void saveRefreshesTheCountAndTheGroupList();
    void failedRefreshEmptiesTheGrid();
    void titleSortShowsTheTopRow();
};

// The default range is inferred from the expected rows, 1 March to 15 March. The 2 February 29 and
// 16 March rows fall outside it, and the 1 March and 15 March rows show that both ends are
// inclusive.
void RecordListTest::opensOnTheMonthUpToToday()
{
    QFETCH(QString, word);
    KindFixture f(word);
    f.add(QStringLiteral("浙A1"), day(2, 29));
    f.add(QStringLiteral("浙A1"), day(3, 1));
    f.add(QStringLiteral("浙A2"), day(3, 15));
    f.add(QStringLiteral("浙A3"), day(3, 16));
    f.add(QStringLiteral("浙X9"), day(3, 10)); // out of service: never listed
    RecordListWindow &list = f.open();
    QCOMPARE(list.windowTitle(), f.kind.listCaption);
    QCOMPARE(f.column(f.kind.dateField), (QStringList{day(3, 1), day(3, 15)}));
    QCOMPARE(list.countPanel()->text(), QStringLiteral("记录数：2"));
    QCOMPARE(list.groupPanel()->rowCount(), 4); // 全部 and the three plates in service

    // Unticking a bound removes it.
    list.findChild<DatePicker *>(QStringLiteral("dtpFromDate"))->setChecked(false);
    // With only the lower bound gone, 29 February appears but 16 March stays hidden by the upper
    // bound.
    QCOMPARE(f.column(f.kind.dateField), (QStringList{day(2, 29), day(3, 1), day(3, 15)}));
    list.findChild<DatePicker *>(QStringLiteral("dtpToDate"))->setChecked(false);
    // With both bounds off, all four in-service rows show, including both 浙A1 rows, while 浙X9 is
    // still left out.
    QCOMPARE(f.plates(), (QStringList{"浙A1", "浙A1", "浙A2", "浙A3"}));
}

void RecordListTest::searchAndGroupsMatchTypedValuesExactly()
{
    QFETCH(QString, word);
    KindFixture f(word);
    // Uses the kind's first search field and first group field, so the same value can be checked
    // against both paths.
    const QString searched = f.kind.searches.first().field;
    const QString grouped = f.kind.groups.first().field;
    // The value mixes a single quote, the SQL LIKE wildcards % and _, and other punctuation, so
    // quoting or wildcard slips in the built filter would change which rows match.
    const QString odd = QStringLiteral("O'N%_#--");
    f.add(QStringLiteral("浙A1"), day(3, 2), {{searched, odd}, {grouped, odd}});
    f.add(QStringLiteral("浙A2"), day(3, 3),
          {{searched, QStringLiteral("ON")}, {grouped, QStringLiteral("ON")}});
    f.add(QStringLiteral("浙A3"), day(3, 4)); // the searched field empty (null)
    RecordListWindow &list = f.open();
    QCOMPARE(f.plates().size(), 3);

    // A search type with no text (or blanks only) hides nothing, not even the rows whose field
    // is empty.
    auto *type = list.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    // The window opens with no search type chosen.
    QCOMPARE(type->currentIndex(), -1);
    type->setCurrentIndex(0);
    list.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    QCOMPARE(f.plates().size(), 3);
    list.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("  "));
    QCOMPARE(f.plates().size(), 3);
    // Quote, percent and underscore match themselves only.
    list.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("'N%_"));
    QCOMPARE(f.plates(), QStringList{"浙A1"});
    // When the kind has a single search type, index -1 is the only other choice, and it still
    // counts as a change that clears the text.
    type->setCurrentIndex(type->count() > 1 ? 1 : -1); // another type empties the text
    QCOMPARE(list.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QString());

    // The group list: a new type refills it with 全部 chosen; a value holding a quote matches
    // exactly.
    type->setCurrentIndex(-1);
    // Clicking with no type chosen lifts the search, so the group checks start from all three
    // rows.
    list.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    GroupPanel *groups = list.groupPanel();
    groups->typeBox()->setCurrentIndex(1);
    // Three group rows are expected, 全部 first and then the distinct values. All three records stay
    // visible while 全部 is chosen.
    QCOMPARE(groups->rowCount(), 3);
    QVERIFY(groups->isAll());
    QCOMPARE(f.plates().size(), 3);
    // The loop starts at 1 because row 0 is 全部.
    for (int row = 1; row < groups->rowCount(); ++row)
        if (groups->valueAt(row) == odd)
            groups->chooseRow(row);
    QCOMPARE(f.plates(), QStringList{"浙A1"});
}

void RecordListTest::nextDatesAndMemoColumns()
{
    QFETCH(QString, word);
    KindFixture f(word);
    const QString next = f.kind.nextDateField;
    // Some kinds have no next-date field, so only the memo value is written for them.
    f.add(QStringLiteral("浙A1"), day(3, 2),
          next.isEmpty() ? SqlParams{{QStringLiteral("F_memo1"), QStringLiteral("b")}}
                         : SqlParams{{next, QStringLiteral("1900-08-14")},
                                     {QStringLiteral("F_memo1"), QStringLiteral("b")}});
    f.add(QStringLiteral("浙A2"), day(3, 3),
          next.isEmpty() ? SqlParams{{QStringLiteral("F_memo1"), QStringLiteral("a")}}
                         : SqlParams{{next, QStringLiteral("1901-08-14")},
                                     {QStringLiteral("F_memo1"), QStringLiteral("a")}});
    RecordListWindow &list = f.open();
    DataGrid *grid = list.grid();
    if (!next.isEmpty()) {
        const int column = grid->columnIndex(next);
        QVERIFY(column >= 0);
        // A next date in 1900 is shown as an empty cell, while the 1901 date in the next row is
        // shown as stored.
        QCOMPARE(grid->cellText(0, column), QString());
        QCOMPARE(grid->cellText(1, column), QStringLiteral("1901-08-14"));
    }
    // A memo column only toggles its marker; a plate column sorts.
    const int memo = grid->columnIndex(u"F_memo1");
    grid->clickTitle(memo);
    QCOMPARE(grid->columnAt(memo).sortMarker, GridColumn::SortMarker::Ascending);
    // Ascending by memo would put 浙A2 (memo "a") before 浙A1 (memo "b"), so the unchanged order
    // proves the memo click did not sort.
    QCOMPARE(f.plates(), (QStringList{"浙A1", "浙A2"}));
    const int plate = grid->columnIndex(u"F_CPcode");
    grid->clickTitle(plate);
    // The first plate click sorts ascending and leaves the order as it was. The second click sorts
    // descending and reverses it.
    grid->clickTitle(plate);
    QCOMPARE(f.plates(), (QStringList{"浙A2", "浙A1"}));
}

void RecordListTest::keysActOnTheListOutsideTheSearchBox()
{
    QFETCH(QString, word);
    KindFixture f(word);
    for (int d = 1; d <= 3; ++d)
        f.add(QStringLiteral("浙A1"), day(3, d));
    RecordListWindow &list = f.open();
    QApplication::setActiveWindow(&list);
    QVERIFY(QTest::qWaitForWindowActive(&list));
    auto *search = list.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("ab"));
    // Inside the search box, Home and Delete edit the text rather than moving or deleting records,
    // and no message is raised.
    QTest::keyClick(search, Qt::Key_Home);
    QCOMPARE(search->cursorPosition(), 0);
    QTest::keyClick(search, Qt::Key_Delete);
    QCOMPARE(search->text(), QStringLiteral("b"));
    QVERIFY(f.env.platform().shown.isEmpty());
    search->clear();

    QTableView *view = list.grid()->view();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);
    // Three rows were added, so End reaches row 2.
    QCOMPARE(list.rows()->currentRow(), 2);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(list.rows()->currentRow(), 0);
    // Delete asks first, "系统提示" with 确定 and 取消; 取消 keeps the record, 确定 removes it.
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(f.env.platform().lastText(), f.kind.deleteQuestion(QStringLiteral("浙A1")));
    QCOMPARE(f.env.platform().shown.last().caption, QStringLiteral("系统提示"));
    QCOMPARE(f.env.platform().shown.last().kind, Platform::MessageKind::Confirm);
    QCOMPARE(list.rows()->rowCount(), 3);
    // The date of the current row is read before the delete, because the log entry quotes it and
    // the row will be gone afterwards.
    const QString date = list.rows()->fieldText(f.kind.dateField);
    // The queued answer makes the next confirmation return Yes.
    f.env.platform().answers.enqueue(Platform::Answer::Yes);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(list.rows()->rowCount(), 2);
    QCOMPARE(list.countPanel()->text(), QStringLiteral("记录数：2"));
    // The table count shows the delete reached the database, not just the grid.
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from ") + f.kind.table), 2);
    QCOMPARE(orvtest::logEntries().constLast().second, QStringLiteral("删除") + f.kind.recordTitle +
                                                           QStringLiteral("：浙A1 ") + date +
                                                           QStringLiteral("！"));
}

void RecordListTest::restrictedOperatorSeesOnlyTheirUnits()
{
    QFETCH(QString, word);
    // The kind's rows are seen through a logged-in program here, so the fixture's second argument
    // is false.
    KindFixture f(word, false);
    orvtest::LoggedInProgram program(orvtest::Operator::Restricted);
    QVERIFY(program.loggedIn());
    // Pins the program clock to Today at 10:00, so the opened list's default date range matches
    // the 5 March rows.
    program.env().platform().clock = QDateTime(Today, QTime(10, 0));
    KindFixture::addFleet();
    for (const char *plate : {"浙A1", "浙A2", "浙A3", "浙X9"})
        f.add(QString::fromUtf8(plate), day(3, 5));
    // The window is opened through the program's command rather than the fixture, so the
    // operator's restrictions apply.
    auto *list = qobject_cast<RecordListWindow *>(program.openCommand(f.kind.command()));
    QVERIFY(list);
    QStringList plates;
    for (int row = 0; row < list->rows()->rowCount(); ++row)
        plates << list->rows()->text(row, u"F_CPcode");
    QCOMPARE(plates, (QStringList{"浙A1", "浙A2"}));
}

void RecordListTest::accidentListPrintsTwoTemplates()
{
    KindFixture f(QStringLiteral("sg"));
    f.add(QStringLiteral("浙A1"), day(3, 2));
    RecordListWindow &list = f.open();
    // The report header carries the same 1 March to 15 March range that the list opened with.
    QCOMPARE(list.reportValue(QStringLiteral("memoDate")),
             QStringLiteral("事故日期：自 2024年03月01日 至 2024年03月15日"));
    QCOMPARE(list.reportValue(QStringLiteral("sCurKHname")), Globals::CompanyName);
    QStringList printed;
    // The interceptor records each template name in place of showing a preview. The previous
    // interceptor is put back afterwards so other tests are not affected.
    const auto previous = PrintPreviewDialog::setInterceptor(
        [&](PrintPages &, const QString &name) { printed << name; });
    list.findChild<QAction *>(QStringLiteral("nPrint2"))->trigger();
    list.action(QStringLiteral("tbPrint"))->trigger();
    PrintPreviewDialog::setInterceptor(previous);
    QCOMPARE(printed.size(), 2);
    // The menu entry and the toolbar button must print different templates, and both names are
    // joined into the failure message for diagnosis.
    QVERIFY2(printed.at(0) != printed.at(1), qPrintable(printed.join(QLatin1Char('|'))));
    for (const char *name : {"nPrint1", "nPrint2", "nSet1", "nSet2"})
        QVERIFY2(list.findChild<QAction *>(QString::fromLatin1(name)), name);
    QCOMPARE(list.findChild<QAction *>(QStringLiteral("nPrint2"))->text(),
             QStringLiteral("车辆事故记录表格"));
    QVERIFY(list.action(QStringLiteral("tbPrint"))->menu());
}

void RecordListTest::saveRefreshesTheCountAndTheGroupList()
{
    KindFixture f(QStringLiteral("yh"));
    f.add(QStringLiteral("浙A1"), day(3, 2),
          {{QStringLiteral("F_JYoffice"), QStringLiteral("东站")}});
    // Adds 西站 to the station code list so the editor's combo can offer it, while no record uses it
    // yet.
    orvtest::addRow(QStringLiteral("t_code"),
                    {{QStringLiteral("F_type"), QStringLiteral("jyoffice")},
                     {QStringLiteral("F_name"), QStringLiteral("西站")}});
    RecordListWindow &list = f.open();
    const auto addAtWestStation = [&] {
        // Fills a new record for 浙A2 at 西站 on 10 March, and returns whether the editor run
        // succeeded.
        return f.inEditor(false, [&](RecordEditor &e) {
            e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A2"));
            fillRequired(e);
            e.findChild<DatePicker *>(QStringLiteral("dtpJYdate"))->setDate(QDate(2024, 3, 10));
            static_cast<QComboBox *>(e.input(QStringLiteral("cbbJYoffice")))
                ->setCurrentText(QStringLiteral("西站"));
            e.okButton()->click();
        });
    };
    GroupPanel *groups = list.groupPanel();
    groups->typeBox()->setCurrentIndex(3); // 加 油 站
    // Only stations used by records are listed, so there are two rows: 全部 and 东站.
    QCOMPARE(groups->rowCount(), 2);
    groups->chooseRow(1);

    // A save with a new station: the station joins the group list, and the chosen station
    // stays chosen with its rows.
    QVERIFY(addAtWestStation());
    // After the save the list holds 西站 too, yet the 东站 filter stays, showing one row.
    QCOMPARE(groups->rowCount(), 3);
    QCOMPARE(groups->currentValue(), QStringLiteral("东站"));
    QCOMPARE(f.column(QStringLiteral("F_JYoffice")), QStringList{"东站"});
    // Choosing 全部 shows both records, and the count label follows.
    groups->chooseRow(0);
    QCOMPARE(list.countPanel()->text(), QStringLiteral("记录数：2"));
    // The count follows the rows the save reopened.
    QVERIFY(addAtWestStation());
    QCOMPARE(list.rows()->rowCount(), 3);
    // The third record raises both the row count and the label to 3.
    QCOMPARE(list.countPanel()->text(), QStringLiteral("记录数：3"));
}

void RecordListTest::failedRefreshEmptiesTheGrid()
{
    KindFixture f(QStringLiteral("wx"));
    f.add(QStringLiteral("浙A1"), day(3, 2));
    RecordListWindow &list = f.open();
    QCOMPARE(list.rows()->rowCount(), 1);
    // Renaming the table makes the next read fail without touching the open window.
    QVERIFY(dm().db().exec(QStringLiteral("ALTER TABLE T_WXrec RENAME TO T_WXgone")).ok);
    list.RefreshRecords();
    QCOMPARE(f.env.platform().lastText(), DataModule::OpenFailed);
    QCOMPARE(list.rows()->rowCount(), 0);
    // Both the record set and the view's model must be empty, so stale rows are not left on screen
    // after the failure.
    QCOMPARE(list.grid()->view()->model()->rowCount(), 0);
}

void RecordListTest::titleSortShowsTheTopRow()
{
    KindFixture f(QStringLiteral("wx"));
    // Sixty rows alternate between the two plates over dates 1 to 14 March, enough to scroll the
    // grid.
    for (int n = 0; n < 60; ++n)
        f.add(n % 2 ? QStringLiteral("浙A1") : QStringLiteral("浙A2"), day(3, 1 + n % 14));
    RecordListWindow &list = f.open();
    QTableView *view = list.grid()->view();
    QApplication::setActiveWindow(&list);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);
    // The scroll can happen after the key event, so this waits until the bar has moved.
    QTRY_VERIFY(view->verticalScrollBar()->value() > 0);

    const int plate = list.grid()->columnIndex(u"F_CPcode");
    // The first click sorts ascending, so 浙A1 comes first. The second click sorts descending, so
    // 浙A2 comes first. Each sort must return the current row, the view index and the scroll bar to
    // the top.
    for (const char *first : {"浙A1", "浙A2"}) {
        list.grid()->clickTitle(plate);
        QCOMPARE(list.rows()->currentRow(), 0);
        QCOMPARE(list.rows()->fieldText(u"F_CPcode"), QString::fromUtf8(first));
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->currentIndex().row(), 0);
    }
}

ORV_TEST(RecordListTest)
#include "RecordListTest.moc"
