/*
 * Drives the code dictionary window through Qt Test against a fresh database for each test. The
 * checks cover the tabs of code types, the grid contents, the enabled state of the toolbar, and
 * what reaches the code table on save, cancel and delete. The Window helper connects the
 * environment before building the window, finds its buttons, grid and tabs by object name, and
 * sends keys to whatever widget has focus. Shown messages and queued answers go through the
 * environment's platform record. Tests clear that record before the action they check, and enqueue
 * answers before a delete. Snapshots from codestest::allRows taken before an action show whether
 * anything was written.
 */
#include "CodesFixture.h"

#include "codes/CodeDictionaryWindow.h"
#include "codes/CodeTypeTabs.h"
#include "codes/CodeTypes.h"
#include "grids/DataGrid.h"
#include "grids/GridModel.h"
#include "output/PrintPages.h"
#include "output/PrintPreviewDialog.h"
#include "support/OperatorFixture.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

using Answer = Platform::Answer;

// The work-log entries of deletes, in the order written.
QStringList deleteEntries()
{
    // Scans every log entry written so far in this environment and keeps those whose text starts
    // with 删除, so earlier deletes in the same test would be counted too.
    QStringList found;
    for (const auto &entry : orvtest::logEntries())
        if (entry.second.startsWith(QStringLiteral("删除")))
            found << entry.second;
    return found;
}

// The window shown over a fresh database, with its controls.
struct Window {
    // Declared before window, so it is constructed first and destroyed last, because members are
    // built in declaration order and torn down in reverse.
    TestEnvironment env;
    std::unique_ptr<CodeDictionaryWindow> window;

    Window()
    {
        // The connection is opened before the window is built, so the window reads this
        // environment's database from its first load.
        env.connect();
        window = std::make_unique<CodeDictionaryWindow>();
    }
    bool show()
    {
        window->show();
        window->activateWindow();
        // Returns false if the window does not become active within the wait, and callers wrap it
        // in QVERIFY; keys sent later go to the focused widget, so activation matters.
        return QTest::qWaitForWindowActive(window.get());
    }
    QToolButton *button(const char *name) const
    {
        // The name must be the object name of an existing tool button, such as tbNew, because the
        // result is dereferenced directly by callers.
        return window->findChild<QToolButton *>(QString::fromLatin1(name));
    }
    DataGrid *grid() const { return window->findChild<DataGrid *>(QStringLiteral("DBGridEh1")); }
    CodeTypeTabs *tabs() const
    {
        return window->findChild<CodeTypeTabs *>(QStringLiteral("PageControl1"));
    }
    void chooseType(const QString &key)
    {
        // Tab buttons are named 't' followed by the type key; for example, the key dept gives
        // tdept, as the first test checks.
        window->findChild<QAbstractButton *>(QLatin1Char('t') + key)->click();
    }
    // The editor of the current cell, opened when none is.
    QLineEdit *cellEditor() const
    {
        QTableView *view = grid()->view();
        // Starts an edit only when the current index has no index widget yet, so repeated calls
        // return the same open editor instead of restarting it.
        if (!view->indexWidget(view->currentIndex()))
            view->edit(view->currentIndex());
        // Null when no editor opened or when the editor is not a QLineEdit.
        return qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
    }
    void typeInCell(const QString &text) const
    {
        QLineEdit *editor = cellEditor();
        // On failure QVERIFY returns from this helper only; the failure is still recorded for the
        // running test.
        QVERIFY(editor);
        // Selecting everything first makes the typed text replace the cell's old value rather than
        // extend it.
        editor->selectAll();
        codestest::typeText(editor, text);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget *focus = QApplication::focusWidget();
        // The focused widget receives the key first, which is usually the cell editor or the grid,
        // and the window is used when nothing has focus.
        QTest::keyClick(focus ? focus : window.get(), Qt::Key(key), modifiers);
    }
    QStringList gridNames() const
    {
        QStringList names;
        // Reads the window's data set, not the view, so appended and changed rows appear here
        // before they are saved.
        const DataSet &codes = window->codes();
        for (int row = 0; row < codes.rowCount(); ++row)
            names << codes.text(row, u"F_name");
        return names;
    }
    // Enabled state of 新增 修改 删除 保存 取消 打印 刷新 退出 and the tabs, as 0/1 digits.
    QString states() const
    {
        QString s;
        for (const char *name :
             {"tbNew", "tbEdit", "tbDel", "tbSave", "tbCancel", "tbPrint", "tbRefresh", "tbExit"})
            s += button(name)->isEnabled() ? u'1' : u'0';
        // With the toolbar order above, "111001111" means 保存 and 取消 are off while all other
        // buttons and the tabs are on.
        return s + (tabs()->isEnabled() ? u'1' : u'0');
    }
};

// Browsing and Editing are exact opposites: while editing, only 保存 and 取消 are enabled and the tabs
// are locked.
const QString Browsing = QStringLiteral("111001111");
const QString Editing = QStringLiteral("000110000");

} // namespace

// Each slot builds its own Window, and so its own database. A slot ending in _data supplies the
// rows for the slot of the same name.
class CodeDictionaryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheTypesAndStartsOnDepartments();
    void changingTheTabLoadsThatTypeInTableOrder();
    void emptyTypeRefusesEditAndDelete_data();
    void emptyTypeRefusesEditAndDelete();
    void newOnEmptyTypeSavesTheFirstCode();
    void appendedAndChangedRowsReachTheTableInOneBatch();
    void failedSaveKeepsEverythingTyped();
    void blankNameIsRefused_data();
    void blankNameIsRefused();
    void cancelAndEscapeDropTheChanges_data();
    void cancelAndEscapeDropTheChanges();
    void escapeClosesInBrowseState();
    void deleteAsksAndWritesAtOnce_data();
    void deleteAsksAndWritesAtOnce();
    void failedDeleteKeepsTheRow();
    void printsTheGridWithItsTitle();
};

void CodeDictionaryWindowTest::showsTheTypesAndStartsOnDepartments()
{
    Window w;
    QVERIFY(w.show());
    QCOMPARE(w.window->windowTitle(), QStringLiteral("选项设置"));
    // There is one tab per entry of CodeTypes::all, in the same order, from dept to jyoffice, with
    // matching object names and captions.
    QCOMPARE(w.tabs()->count(), 21);
    const std::vector<CodeType> &types = CodeTypes::all();
    QCOMPARE(types.front().key, QStringLiteral("dept"));
    QCOMPARE(types.back().key, QStringLiteral("jyoffice"));
    for (int i = 0; i < w.tabs()->count(); ++i) {
        QCOMPARE(w.tabs()->tab(i)->objectName(), QLatin1Char('t') + types[std::size_t(i)].key);
        QCOMPARE(w.tabs()->tab(i)->text(), types[std::size_t(i)].caption);
    }
    QCOMPARE(w.tabs()->currentIndex(), 0);
    QCOMPARE(w.window->CurCodeType(), QStringLiteral("dept"));
    QCOMPARE(w.grid()->columnAt(0).title, QStringLiteral("部    门"));
    QCOMPARE(w.grid()->columnAt(0).width, 269);
    // At start the grid holds the dept codes exactly as codestest reads them from the table.
    QCOMPARE(w.gridNames(), codestest::names(QStringLiteral("dept")));
    QCOMPARE(w.states(), Browsing);
    QVERIFY(!w.grid()->isEditable());
    QCOMPARE(w.window->findChild<QLabel *>(QStringLiteral("StatusPanel4"))->text(),
             QStringLiteral("澄舟软件工作室  "));
}

void CodeDictionaryWindowTest::changingTheTabLoadsThatTypeInTableOrder()
{
    Window w;
    // Table order, not name order, and blank names are listed here.
    codestest::replaceCodes(QStringLiteral("yanse"), {"黑色", "", "白色", "黑色"});
    QVERIFY(w.show());
    w.chooseType(QStringLiteral("yanse"));
    QCOMPARE(w.window->CurCodeType(), QStringLiteral("yanse"));
    QCOMPARE(w.grid()->columnAt(0).title, QStringLiteral(" 车辆颜色 "));
    QCOMPARE(w.gridNames(), (QStringList{"黑色", "", "白色", "黑色"}));
}

void CodeDictionaryWindowTest::emptyTypeRefusesEditAndDelete_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    // kind is compared as the int value of the shown message's kind.
    QTest::addColumn<int>("kind");
    QTest::newRow("修改") << "tbEdit"
                          << "此表为空，没有记录需要修改！" << 3;
    QTest::newRow("删除") << "tbDel"
                          << "此表是空表，不需要删除！" << 0;
}

void CodeDictionaryWindowTest::emptyTypeRefusesEditAndDelete()
{
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(int, kind);
    Window w;
    codestest::replaceCodes(QStringLiteral("nstype"), {});
    QVERIFY(w.show());
    w.chooseType(QStringLiteral("nstype"));
    // Cleared after the window is shown, so only the message raised by the click is compared.
    w.env.platform().clearRecord();
    w.button(button.toLatin1().constData())->click();
    QCOMPARE(w.env.platform().texts(), QStringList{message});
    // The message text must match, and the refusal must leave the window browsing with no edit
    // begun.
    QCOMPARE(int(w.env.platform().shown.first().kind), kind);
    QCOMPARE(w.states(), Browsing);
    QVERIFY(!w.window->isEditing());
}

void CodeDictionaryWindowTest::newOnEmptyTypeSavesTheFirstCode()
{
    Window w;
    codestest::replaceCodes(QStringLiteral("jyoffice"), {});
    QVERIFY(w.show());
    w.chooseType(QStringLiteral("jyoffice"));
    w.button("tbNew")->click();
    // 新增 on an empty type still enters the edit state with a row to type into.
    QCOMPARE(w.states(), Editing);
    w.typeInCell(QStringLiteral("中石化西湖加油站"));
    w.button("tbSave")->click();
    QCOMPARE(w.states(), Browsing);
    QCOMPARE(codestest::names(QStringLiteral("jyoffice")), QStringList{"中石化西湖加油站"});
    QCOMPARE(w.gridNames(), QStringList{"中石化西湖加油站"});
}

void CodeDictionaryWindowTest::appendedAndChangedRowsReachTheTableInOneBatch()
{
    Window w;
    codestest::replaceCodes(QStringLiteral("tstype"), {"服务态度", "车辆卫生"});
    QVERIFY(w.show());
    w.chooseType(QStringLiteral("tstype"));
    // A snapshot of every row of the code table, used to prove that nothing is written before 保存.
    const QStringList before = codestest::allRows();

    // Change the second name, then append two rows: 新增 and Down at the end of the grid.
    w.button("tbEdit")->click();
    // Row 1 is the second seeded code, 车辆卫生, which is renamed to 车内卫生.
    w.grid()->setCurrentRow(1);
    w.typeInCell(QStringLiteral("车内卫生"));
    // Down on the last row appends a new row, so the data set grows from 2 rows to 3.
    w.key(Qt::Key_Down);
    QCOMPARE(w.window->codes().rowCount(), 3);
    w.typeInCell(QStringLiteral("乱收费"));
    w.key(Qt::Key_Down);
    w.typeInCell(QStringLiteral("绕路"));
    // Until 保存 nothing reaches the table.
    QCOMPARE(codestest::allRows(), before);

    // Ctrl+S saves like 保存, and the key goes to the focused cell editor first.
    w.key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w.states(), Browsing);
    QCOMPARE(codestest::names(QStringLiteral("tstype")),
             (QStringList{"服务态度", "车内卫生", "乱收费", "绕路"}));
    QCOMPARE(w.gridNames(), (QStringList{"服务态度", "车内卫生", "乱收费", "绕路"}));
    // The rows of the other types are untouched.
    QCOMPARE(dm().QueryInt("select count(*) from t_code where F_type <> 'tstype'"),
             int(before.size()) - 2);
}

void CodeDictionaryWindowTest::failedSaveKeepsEverythingTyped()
{
    Window w;
    codestest::replaceCodes(QStringLiteral("srtype"), {"租车收入"});
    QVERIFY(w.show());
    w.chooseType(QStringLiteral("srtype"));
    // refuseName sets up a refusal of the name 拒收, whose error text contains "code refused by
    // trigger".
    QVERIFY(codestest::refuseName(QStringLiteral("拒收")));
    const QStringList before = codestest::allRows();

    w.button("tbEdit")->click();
    w.typeInCell(QStringLiteral("出租收入"));
    w.key(Qt::Key_Down);
    w.typeInCell(QStringLiteral("废品收入"));
    w.key(Qt::Key_Down);
    // The third row carries the refused name, so the save fails for the whole batch, including the
    // two valid rows.
    w.typeInCell(QStringLiteral("拒收"));
    w.env.platform().clearRecord();
    w.button("tbSave")->click();

    // The engine's text is shown, nothing of the batch is written, and the window still holds
    // every change in the edit state.
    QCOMPARE(w.env.platform().shown.size(), 1);
    QCOMPARE(w.env.platform().shown.first().kind, Platform::MessageKind::Error);
    QVERIFY(w.env.platform().lastText().startsWith(QStringLiteral("保存失败，请检测数据库连接！")));
    QVERIFY(w.env.platform().lastText().contains(QStringLiteral("code refused by trigger")));
    QCOMPARE(codestest::allRows(), before);
    QCOMPARE(w.states(), Editing);
    QCOMPARE(w.gridNames(), (QStringList{"出租收入", "废品收入", "拒收"}));

    // Once the cause is gone, the same changes are saved.
    codestest::dropTriggers();
    w.button("tbSave")->click();
    QCOMPARE(w.states(), Browsing);
    QCOMPARE(codestest::names(QStringLiteral("srtype")),
             (QStringList{"出租收入", "废品收入", "拒收"}));
}

void CodeDictionaryWindowTest::blankNameIsRefused_data()
{
    QTest::addColumn<bool>("appended");
    QTest::addColumn<QString>("name");
    QTest::newRow("appended, empty") << true << "";
    QTest::newRow("appended, blanks") << true << "   ";
    QTest::newRow("changed to blanks") << false << "  ";
}

void CodeDictionaryWindowTest::blankNameIsRefused()
{
    QFETCH(bool, appended);
    QFETCH(QString, name);
    Window w;
    codestest::replaceCodes(QStringLiteral("cctype"), {"公务", "接待"});
    QVERIFY(w.show());
    w.chooseType(QStringLiteral("cctype"));
    const QStringList before = codestest::allRows();

    w.button("tbEdit")->click();
    w.typeInCell(QStringLiteral("会议"));
    // Row 0 has just become 会议. With appended, Down from row 1 adds row 2 for the blank name.
    // Without it, row 1 (接待) itself is blanked.
    if (appended) {
        w.grid()->setCurrentRow(1);
        w.key(Qt::Key_Down);
    } else {
        w.grid()->setCurrentRow(1);
    }
    w.typeInCell(name);
    w.env.platform().clearRecord();
    w.button("tbSave")->click();

    // Nothing is written; the window stays in the edit state on the blank row.
    QCOMPARE(w.env.platform().texts(), QStringList{"名称不能为空！"});
    QCOMPARE(w.env.platform().shown.first().kind, Platform::MessageKind::Information);
    QCOMPARE(codestest::allRows(), before);
    QCOMPARE(w.states(), Editing);
    // The window moves the current row to the blank one: 2 for the appended row, 1 for the changed
    // one.
    QCOMPARE(w.window->codes().currentRow(), appended ? 2 : 1);
    // QTRY_VERIFY keeps processing events until the editor exists and has focus, or until the wait
    // times out.
    QTRY_VERIFY(w.cellEditor() && w.cellEditor()->hasFocus());

    // Named, the same batch is saved.
    w.typeInCell(QStringLiteral("培训"));
    w.button("tbSave")->click();
    QCOMPARE(w.states(), Browsing);
    QCOMPARE(codestest::names(QStringLiteral("cctype")),
             (appended ? QStringList{"会议", "接待", "培训"} : QStringList{"会议", "培训"}));
}

void CodeDictionaryWindowTest::cancelAndEscapeDropTheChanges_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("editFirst");
    QTest::newRow("新增 then 取消") << false << false;
    QTest::newRow("新增 then Esc") << true << false;
    QTest::newRow("修改 then Esc") << true << true;
}

void CodeDictionaryWindowTest::cancelAndEscapeDropTheChanges()
{
    QFETCH(bool, byEscape);
    QFETCH(bool, editFirst);
    Window w;
    QVERIFY(w.show());
    // No type is chosen, so this runs on the starting dept type.
    const QStringList before = codestest::allRows();
    const QStringList shown = w.gridNames();

    w.button(editFirst ? "tbEdit" : "tbNew")->click();
    QCOMPARE(w.states(), Editing);
    w.typeInCell(QStringLiteral("临时部门"));
    if (byEscape)
        w.key(Qt::Key_Escape);
    else
        w.button("tbCancel")->click();

    QVERIFY(w.window->isVisible());
    QCOMPARE(w.states(), Browsing);
    QVERIFY(!w.grid()->isEditable());
    QCOMPARE(w.gridNames(), shown);
    QCOMPARE(codestest::allRows(), before);
}

void CodeDictionaryWindowTest::escapeClosesInBrowseState()
{
    Window w;
    QVERIFY(w.show());
    w.key(Qt::Key_Escape);
    // Polled because the window may be hidden only after the key event has been processed.
    QTRY_VERIFY(!w.window->isVisible());
}

void CodeDictionaryWindowTest::deleteAsksAndWritesAtOnce_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("declined") << false;
    QTest::newRow("accepted") << true;
}

void CodeDictionaryWindowTest::deleteAsksAndWritesAtOnce()
{
    QFETCH(bool, accept);
    Window w;
    codestest::replaceCodes(QStringLiteral("zwname"), {"经理", "会计", "出纳"});
    QVERIFY(w.show());
    w.chooseType(QStringLiteral("zwname"));
    w.grid()->setCurrentRow(1);
    // The queued answer is taken by the confirmation prompt: Yes deletes and No keeps the row.
    w.env.platform().answers.enqueue(accept ? Answer::Yes : Answer::No);
    // Delete on the grid acts on the current row 1, 会计, as 删除 would.
    w.key(Qt::Key_Delete);

    // The prompt holds the column title of the type followed by the name of the current row.
    QCOMPARE(w.env.platform().lastText(), QStringLiteral("真的要删除 \" 职    务 \"会计吗？"));
    QCOMPARE(w.env.platform().shown.last().kind, Platform::MessageKind::Question);
    const QStringList expected =
        accept ? QStringList{"经理", "出纳"} : QStringList{"经理", "会计", "出纳"};
    QCOMPARE(codestest::names(QStringLiteral("zwname")), expected);
    QCOMPARE(w.gridNames(), expected);
    QCOMPARE(w.states(), Browsing);
    // Logged as the other lists log their deletes, and only once the code is gone.
    const QStringList logged =
        accept ? QStringList{QStringLiteral("删除选项设置：职务 会计！")} : QStringList();
    // A log entry is written only when the delete went through; a declined prompt logs nothing.
    QCOMPARE(deleteEntries(), logged);
}

void CodeDictionaryWindowTest::failedDeleteKeepsTheRow()
{
    Window w;
    QVERIFY(w.show());
    // refuseDeletes sets up a refusal of deletes, whose error text contains "delete refused by
    // trigger".
    QVERIFY(codestest::refuseDeletes());
    const QStringList shown = w.gridNames();
    w.env.platform().answers.enqueue(Answer::Yes);
    w.button("tbDel")->click();
    // Two messages are shown: the confirmation question, then the failure starting with
    // DataModule::DeleteFailed.
    QCOMPARE(w.env.platform().shown.size(), 2);
    QVERIFY(w.env.platform().lastText().startsWith(DataModule::DeleteFailed));
    QVERIFY(w.env.platform().lastText().contains(QStringLiteral("delete refused by trigger")));
    QCOMPARE(w.gridNames(), shown);
    QCOMPARE(codestest::names(QStringLiteral("dept")), shown);
    // A failed delete leaves the grid, the table and the log unchanged.
    QCOMPARE(deleteEntries(), QStringList());
}

void CodeDictionaryWindowTest::printsTheGridWithItsTitle()
{
    Window w;
    QVERIFY(w.show());
    w.chooseType(QStringLiteral("pinpai"));
    QString printed;
    // The interceptor receives the pages and document name in place of a preview. setInterceptor
    // returns the previous one, so it can be put back.
    const auto previous = PrintPreviewDialog::setInterceptor(
        [&](PrintPages &, const QString &documentName) { printed = documentName; });
    w.button("tbPrint")->click();
    // Restored right after the click, so the lambda holding a reference to the local printed does
    // not stay installed after this function returns.
    PrintPreviewDialog::setInterceptor(previous);
    QCOMPARE(printed, QStringLiteral(" 车辆品牌 设置"));
}

ORV_TEST(CodeDictionaryWindowTest)
#include "CodeDictionaryWindowTest.moc"
