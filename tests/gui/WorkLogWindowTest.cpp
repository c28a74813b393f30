/*
 * Tests the work log window over a LogRec table seeded with five entries from three operators,
 * queried through the window's operator and action boxes and its two optional dates. LogWindow
 * connects a test environment, fixes the platform clock at 2024-03-15 10:00, seeds the entries and
 * shows a fresh window; its query sets all four filters and then triggers tbQuery, and panel reads
 * a status label. actions reads the action column of the window's result and tableActions the
 * whole table, so a test can compare what the window found with what the database still holds. The
 * restricted-operator and closing tests build their own environment and window instead of
 * LogWindow.
 */
#include "support/program/GuiSession.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "archive/VehicleArchiveWindow.h"
#include "db/DataSet.h"
#include "db/RecordKinds.h"
#include "grids/DataGrid.h"
#include "harness/OperatorUnits.h"
#include "mainwin/MainWindow.h"
#include "output/GridPrinter.h"
#include "output/PrintPreviewDialog.h"
#include "session/WorkLogWindow.h"
#include "support/ModalHelper.h"
#include "support/OperatorFixture.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "widgets/DatePicker.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

namespace {

// Two entries of admin and two of li fall between January and March 2024; sadmin's entry is dated
// 1999-12-31 23:59:59, so it has the earliest date and leads every unfiltered result.
void addEntries()
{
    const char *rows[][4] = {{"admin", "操作员登录成功！", "2024-01-05", "08:00:00"},
                             {"admin", "增加车辆维修记录！", "2024-02-01", "09:00:00"},
                             {"li", "增加车辆信息档案资料！", "2024-02-10", "10:00:00"},
                             {"li", "修改车辆维修记录！", "2024-03-01", "11:00:00"},
                             {"sadmin", "压缩数据库！", "1999-12-31", "23:59:59"}};
    for (const auto &r : rows) {
        dm().db().exec(QStringLiteral("insert into LogRec(F_EmpName,F_OperType,F_OperDate,"
                                      "F_OperTime) values(:a,:b,:c,:d)"),
                       {{"a", QString::fromUtf8(r[0])},
                        {"b", QString::fromUtf8(r[1])},
                        {"c", QString::fromUtf8(r[2])},
                        {"d", QString::fromUtf8(r[3])}});
    }
}

// The action text of each row of a result, in the result's order; an empty result gives an empty
// list.
QStringList actions(const DataSet &rows)
{
    QStringList texts;
    for (int row = 0; row < rows.rowCount(); ++row)
        texts << rows.text(row, u"F_OperType");
    return texts;
}

// The action of every entry still in LogRec, the second member of each pair the support returns;
// clearRemovesOnlyTheQueriedEntries expects them in insertion order.
QStringList tableActions()
{
    QStringList texts;
    for (const auto &entry : orvtest::logEntries())
        texts << entry.second;
    return texts;
}

// Looks up a window's action by object name and returns null when no action has that name.
QAction *tool(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

// env is declared before window, so the window is destroyed first, while the environment's
// connection still exists.
struct LogWindow {
    TestEnvironment env;
    std::unique_ptr<WorkLogWindow> window;

    LogWindow()
    {
        env.connect();
        // Today is 2024-03-15: the date pickers default to the first of the month and today, and
        // the print footer carries this date.
        env.platform().clock = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
        addEntries();
        window = std::make_unique<WorkLogWindow>();
        window->show();
    }
    // A default QDate unchecks its picker and leaves that end of the range open; a valid one
    // checks the picker and sets its date.
    void query(const QString &who, const QString &what, QDate from = {}, QDate to = {})
    {
        window->findChild<QComboBox *>("cbbEmpName")->setCurrentText(who);
        window->findChild<QComboBox *>("cbbOperType")->setCurrentText(what);
        auto *fromBox = window->findChild<DatePicker *>("dtpFrom");
        auto *toBox = window->findChild<DatePicker *>("dtpTo");
        fromBox->setChecked(from.isValid());
        if (from.isValid())
            fromBox->setDate(from);
        toBox->setChecked(to.isValid());
        if (to.isValid())
            toBox->setDate(to);
        tool(window.get(), "tbQuery")->trigger();
    }
    // Text of status label StatusPanel<n>: panel 3 holds the row count as 记录数/<n>, panel 4 the
    // publisher name followed by two spaces.
    QString panel(int n) const
    {
        return window->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(n))->text();
    }
};

} // namespace

class WorkLogWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithItsLayout();
    void filtersFindTheEntries_data();
    void filtersFindTheEntries();
    void clearRemovesOnlyTheQueriedEntries();
    void printsOnlyAResult();
    void pickListsOfferWhatTheLogHolds();
    void restrictedOperatorReadsTheirUnitsEntries();
    void closingWritesTheLogEntry();
};

void WorkLogWindowTest::opensEmptyWithItsLayout()
{
    LogWindow w;
    WorkLogWindow &window = *w.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("工作日志管理"));
    QVERIFY(!tool(&window, "tbClear")->isEnabled());
    QVERIFY(!tool(&window, "tbExport")->isEnabled());
    QVERIFY(window.log()->isEmpty());
    QStringList titles;
    for (const GridColumn &column : window.grid()->columns())
        titles << column.title;
    QCOMPARE(titles, (QStringList{"操作员", "操作类型", "操作日期", "操作时间"}));
    auto *from = window.findChild<DatePicker *>("dtpFrom");
    auto *to = window.findChild<DatePicker *>("dtpTo");
    QCOMPARE(from->date(), QDate(2024, 3, 1));
    QCOMPARE(to->date(), QDate(2024, 3, 15));
    QVERIFY(!from->isChecked());
    QVERIFY(!to->isChecked());
    QCOMPARE(w.panel(4), PublisherName + QStringLiteral("  "));

    // Empty name, empty action and both pickers unchecked apply no filter at all.
    w.query({}, {});
    QVERIFY(tool(&window, "tbClear")->isEnabled());
    QVERIFY(tool(&window, "tbExport")->isEnabled());
    // Both dates clear: every entry, in date and time order.
    QCOMPARE(actions(*window.log()),
             (QStringList{"压缩数据库！", "操作员登录成功！", "增加车辆维修记录！",
                          "增加车辆信息档案资料！", "修改车辆维修记录！"}));
    QCOMPARE(w.panel(3), QStringLiteral("记录数/5"));
    // Column 3 is the time; row 0 is sadmin's 1999 entry, the earliest date.
    QCOMPARE(window.grid()->cellText(0, 3), QStringLiteral("23:59:59"));

    // End and Home move through the rows like the browse buttons.
    window.grid()->view()->setFocus();
    QTest::keyClick(window.grid()->view(), Qt::Key_End);
    // Row 4 is the last of the five entries.
    QCOMPARE(window.log()->currentRow(), 4);
    QVERIFY(!tool(&window, "tbLast")->isEnabled());
    QTest::keyClick(window.grid()->view(), Qt::Key_Home);
    QCOMPARE(window.log()->currentRow(), 0);
    QVERIFY(!tool(&window, "tbFirst")->isEnabled());
}

// Each row gives the two text filters, the two dates (a default QDate meaning unchecked) and the
// actions expected in result order. The rows pin the rules: the name matches anywhere and ignores
// case (adm finds sadmin too, LI finds li), the action matches only from its start after
// surrounding spaces are dropped (" 增加 " finds both 增加 entries, 车辆 finds none), and both dates are
// inclusive (2024-02-01 to 2024-02-10 keeps the entries of both days).
void WorkLogWindowTest::filtersFindTheEntries_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("adm finds admin anywhere in the name")
        << "adm"
        << "" << QDate() << QDate()
        << QStringList{"压缩数据库！", "操作员登录成功！", "增加车辆维修记录！"};
    QTest::newRow("增加 from the start")
        << ""
        << " 增加 " << QDate() << QDate()
        << QStringList{"增加车辆维修记录！", "增加车辆信息档案资料！"};
    QTest::newRow("车辆 is not a start") << ""
                                         << "车辆" << QDate() << QDate() << QStringList{};
    QTest::newRow("both filters") << "LI"
                                  << "修改" << QDate() << QDate()
                                  << QStringList{"修改车辆维修记录！"};
    QTest::newRow("from date only") << ""
                                    << "" << QDate(2024, 2, 10) << QDate()
                                    << QStringList{"增加车辆信息档案资料！", "修改车辆维修记录！"};
    QTest::newRow("both dates, inclusive")
        << ""
        << "" << QDate(2024, 2, 1) << QDate(2024, 2, 10)
        << QStringList{"增加车辆维修记录！", "增加车辆信息档案资料！"};
    // The quote and the rest stay part of the searched name, so the text matches no operator
    // instead of widening the query to every row.
    QTest::newRow("a quote is only text") << "a' or '1'='1"
                                          << "" << QDate() << QDate() << QStringList{};
}

// Besides the actions, panel 3 must count the same rows and the platform must have shown no
// message.
void WorkLogWindowTest::filtersFindTheEntries()
{
    QFETCH(QString, who);
    QFETCH(QString, what);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, found);
    LogWindow w;
    w.query(who, what, from, to);
    QCOMPARE(actions(*w.window->log()), found);
    QCOMPARE(w.panel(3), QStringLiteral("记录数/%1").arg(found.size()));
    QVERIFY(w.env.platform().shown.isEmpty());
}

// Clear deletes what the last query found, not whatever matches the filter when it runs.
void WorkLogWindowTest::clearRemovesOnlyTheQueriedEntries()
{
    LogWindow w;
    w.query({}, QStringLiteral("增加"));
    QCOMPARE(w.window->log()->rowCount(), 2);

    // Answers are consumed in queue order by the clear question; this first clear gets No and
    // deletes nothing.
    w.env.platform().answers.enqueue(Platform::Answer::No);
    tool(w.window.get(), "tbClear")->trigger();
    QCOMPARE(tableActions().size(), 5);

    // An entry written after the query matches the filter but was not found by it.
    dm().db().exec(QStringLiteral("insert into LogRec(F_EmpName,F_OperType,F_OperDate,F_OperTime)"
                                  " values('li','增加车辆出车记录！','2024-03-15','10:00:00')"));
    // With Yes only the two queried 增加 entries go; the 出车 entry inserted afterwards stays, and the
    // window's result then holds just that entry.
    w.env.platform().answers.enqueue(Platform::Answer::Yes);
    tool(w.window.get(), "tbClear")->trigger();
    // Each clear asked the same question once, whatever the answer.
    QCOMPARE(w.env.platform().texts(),
             (QStringList{WorkLogWindow::ClearQuestion, WorkLogWindow::ClearQuestion}));
    QCOMPARE(tableActions(), (QStringList{"操作员登录成功！", "修改车辆维修记录！", "压缩数据库！",
                                          "增加车辆出车记录！"}));
    QCOMPARE(actions(*w.window->log()), QStringList{"增加车辆出车记录！"});
    QCOMPARE(w.panel(3), QStringLiteral("记录数/1"));
}

// The interceptor stands in for the preview, recording each printed name and, for grid printouts,
// the right footer text.
void WorkLogWindowTest::printsOnlyAResult()
{
    LogWindow w;
    QStringList printed;
    QString footer;
    const auto previous =
        PrintPreviewDialog::setInterceptor([&](PrintPages &pages, const QString &name) {
            printed << name;
            if (auto *grid = dynamic_cast<GridPrinter *>(&pages))
                footer = grid->texts().footerRight;
        });
    tool(w.window.get(), "tbPrint")->trigger();
    // Nothing is printed before any query, nor below after a query that found no row.
    QCOMPARE(printed, QStringList());
    w.query(QStringLiteral("nobody"), {});
    tool(w.window.get(), "tbPrint")->trigger();
    QCOMPARE(printed, QStringList());
    w.query({}, {});
    tool(w.window.get(), "tbPrint")->trigger();
    // The previous interceptor is put back before the checks, so a failing comparison cannot leave
    // this one installed.
    PrintPreviewDialog::setInterceptor(previous);
    QCOMPARE(printed, QStringList{"工作日志列表"});
    QCOMPARE(footer, QStringLiteral("打印日期：2024年03月15日"));
}

// The operator box fills from the log as it takes focus, so the window is made active first for
// setFocus to deliver focus-in.
void WorkLogWindowTest::pickListsOfferWhatTheLogHolds()
{
    LogWindow w;
    auto *who = w.window->findChild<QComboBox *>("cbbEmpName");
    QApplication::setActiveWindow(w.window.get());
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    who->setFocus();
    // QTRY waits for the fill that follows the focus; three distinct operators plus the empty item
    // give 4.
    QTRY_COMPARE(who->count(), 4); // the empty item, admin, li, sadmin
    QCOMPARE(who->itemText(0), QString());
    dm().db().exec(QStringLiteral("insert into LogRec(F_EmpName,F_OperType) values('wang','x')"));
    w.window->findChild<QComboBox *>("cbbOperType")->setFocus();
    who->setFocus(); // entering again fills again
    // wang, inserted after the first fill, is counted only because refocusing fills again.
    QTRY_COMPARE(who->count(), 5);
}

// An operator limited to owning units reads their own entries and the entries naming a plate of
// their units' vehicles, in the list and in the pick lists; no other operator's entry.
void WorkLogWindowTest::restrictedOperatorReadsTheirUnitsEntries()
{
    TestEnvironment env;
    env.connect();
    const QString self = QStringLiteral("受限");
    // 浙% belongs to an own unit; if % acted as a wildcard it would match 浙A12 of the other unit
    // and show its entries.
    for (const auto &[plate, unit] :
         {std::pair{"浙A1", orvtest::PlainUnit}, std::pair{"浙A2", orvtest::QuotedUnit},
          std::pair{"浙%", orvtest::PlainUnit}, // a pattern character is only text
          std::pair{"浙A12", QStringLiteral("别的车队")}})
        QVERIFY(orvtest::addVehicle(QString::fromUtf8(plate), unit));
    // The first record kind supplies the delete-entry text for a plate and record date.
    const RecordKind &repair = RecordKinds::all().front();
    // shown marks the entries the operator must read: every entry of their own, and another
    // operator's only when it names a plate of the own units as a whole plate.
    const struct {
        QString who;
        QString action;
        bool shown;
    } entries[] = {
        {self, QStringLiteral("操作员登录成功！"), true},
        {self, repair.deleteLogEntry(QStringLiteral("浙A12"), QStringLiteral("2024-03-01")),
         true}, // their own doing
        {QStringLiteral("li"),
         repair.deleteLogEntry(QStringLiteral("浙A1"), QStringLiteral("2024-03-01")), true},
        {QStringLiteral("li"), VehicleArchiveWindow::deleteLogEntry(QStringLiteral("浙A2")), true},
        {QStringLiteral("li"), // 浙A1 is only the start of its plate
         repair.deleteLogEntry(QStringLiteral("浙A12"), QStringLiteral("2024-03-02")), false},
        {QStringLiteral("li"), VehicleArchiveWindow::deleteLogEntry(QStringLiteral("浙A12")),
         false},
        {QStringLiteral("li"), QStringLiteral("增加车辆维修记录！"), false},
    };
    QStringList shown;
    // Each entry gets the next minute on the same date, so the result keeps the order of this
    // table.
    int minute = 0;
    for (const auto &entry : entries) {
        QVERIFY(
            orvtest::addRow(QStringLiteral("LogRec"),
                            {{QStringLiteral("F_EmpName"), entry.who},
                             {QStringLiteral("F_OperType"), entry.action},
                             {QStringLiteral("F_OperDate"), QStringLiteral("2024-03-01")},
                             {QStringLiteral("F_OperTime"),
                              QStringLiteral("10:%1:00").arg(minute++, 2, 10, QLatin1Char('0'))}}));
        if (entry.shown)
            shown << entry.action;
    }

    // The window takes the operator from Globals; the guard puts the previous value back however
    // the test ends.
    const QString before = Globals::CurrentOperator;
    const auto restore = qScopeGuard([&] { Globals::CurrentOperator = before; });
    Globals::CurrentOperator = self;
    // Declared before the window, so it is destroyed after it.
    const harness::OperatorUnits units(orvtest::restrictedUnitsStored());
    WorkLogWindow window;
    window.show();
    tool(&window, "tbQuery")->trigger();
    QCOMPARE(actions(*window.log()), shown);

    // Sends a focus-in straight to the box, so the window need not be active, and returns the
    // non-empty items sorted, so the empty item and the fill order do not matter.
    const auto offered = [&](const char *name) {
        auto *box = window.findChild<QComboBox *>(QString::fromLatin1(name));
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(box, &in);
        QStringList items;
        for (int item = 0; item < box->count(); ++item)
            if (!box->itemText(item).isEmpty())
                items << box->itemText(item);
        items.sort();
        return items;
    };
    shown.sort();
    QCOMPARE(offered("cbbOperType"), shown);
    // li has shown entries and the operator has their own, so exactly these two names are offered.
    QCOMPARE(offered("cbbEmpName"), (QStringList{QStringLiteral("li"), self}));
}

// Opening the log from the main window and leaving through tbExit records 操作员日志管理！ for admin, seen
// as the table's last entry and in the next opening's query.
void WorkLogWindowTest::closingWritesTheLogEntry()
{
    TestEnvironment env;
    env.connect();
    MainWindow main;
    main.show();
    QVERIFY(loginThroughWindow(main, QStringLiteral("admin"), QString()));

    QStringList seen;
    const auto openAndLook = [&] {
        // Registered before command 104 runs, so the handler is in place when the modal window
        // opens and runs inside it.
        orvtest::whenModalNamed(QStringLiteral("TfrmRZlistGL"), [&](QWidget *window) {
            auto *log = static_cast<WorkLogWindow *>(window);
            tool(log, "tbQuery")->trigger();
            seen = actions(*log->log());
            tool(log, "tbExit")->trigger();
        });
        main.commandAction(104)->trigger();
    };
    openAndLook();
    // While the window is open its query sees only the login entry, so the log management entry is
    // not written yet.
    QCOMPARE(seen, QStringList{"操作员登录成功！"});
    QCOMPARE(orvtest::logEntries().constLast(),
             qMakePair(QStringLiteral("admin"), QStringLiteral("操作员日志管理！")));
    openAndLook();
    QCOMPARE(seen, (QStringList{"操作员登录成功！", "操作员日志管理！"}));
}

ORV_TEST(WorkLogWindowTest)
#include "WorkLogWindowTest.moc"
