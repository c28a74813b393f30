/*
 * Tests the code picker and the pick buttons that open it, by driving each modal dialog from a
 * handler registered with orvtest::whenModalNamed before the call that opens it. Each test builds
 * an Editor: a shown window whose drop-down is filled from the dictionary rows that
 * codestest::replaceCodes has just written for one type key. The test then calls PickCodeFor or
 * clicks a pick button. While the picker blocks, the handler reads the picker's dataset, presses
 * buttons or keys and closes anything still open. Once the modal returns, the test compares the
 * returned name, the drop-down's current text and the stored rows.
 */
#include "CodesFixture.h"

#include "codes/CodePick.h"
#include "codes/CodePickButtons.h"
#include "codes/CodePickerDialog.h"
#include "codes/NameInputDialog.h"
#include "grids/DataGrid.h"
#include "grids/GridModel.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// An editor's drop-down filled from the dictionary, as every pick button's target is.
struct Editor {
    // Declared first so the connection exists before the widgets are built. Members are
    // constructed in declaration order and destroyed in reverse, so the environment outlives the
    // window.
    TestEnvironment env;
    // Parent of the drop-down, so the drop-down is deleted with the window.
    QWidget window;
    QComboBox *box = new QComboBox(&window);

    // The order matters: connect, rewrite the type's rows, then fill the drop-down. Filling before
    // replaceCodes would show the previous rows.
    explicit Editor(const QString &key, const QStringList &codes)
    {
        env.connect();
        codestest::replaceCodes(key, codes);
        FillCodePickList(box, key);
        window.show();
    }
    // Returns every item text, including the blank item that the fill puts first (see
    // pickListSkipsBlanksAndRepeats).
    QStringList items() const
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

// Reads F_name from every row of the picker's dataset, which is what the grid lists after any
// filtering. The cast assumes the widget handed to the handler is a CodePickerDialog.
QStringList listedNames(QWidget *picker)
{
    const DataSet &codes = static_cast<CodePickerDialog *>(picker)->codes();
    QStringList names;
    for (int row = 0; row < codes.rowCount(); ++row)
        names << codes.text(row, u"F_name");
    return names;
}

// The F_name of the dataset's current row, which is the row that confirming would pick.
QString currentName(QWidget *picker)
{
    return static_cast<CodePickerDialog *>(picker)->codes().fieldText(u"F_name");
}

// A picker the test failed to close would block the test run.
void closeIfOpen(QWidget *dialog)
{
    // done(-1) ends the modal loop with a result that is neither accepted (1) nor rejected (0), so
    // a stuck dialog cannot hang the run. The warning marks that the handler failed to close it.
    if (dialog->isVisible()) {
        qWarning("the dialog was still open");
        static_cast<QDialog *>(dialog)->done(-1);
    }
}

// Looks the push button up by object name and clicks it, which emits clicked as a user's click
// would.
void press(QWidget *dialog, const char *button)
{
    dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

// 新增 in the picker, answering the name input with `name`.
void addCode(QWidget *picker, const QString &name)
{
    // Registered before btnNew is pressed because pressing it opens the name input modally, and
    // that call does not return until the input closes.
    orvtest::whenModalNamed(QStringLiteral("TDLGaddText"), [name](QWidget *input) {
        input->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
        press(input, "btnOK");
        closeIfOpen(input);
    });
    press(picker, "btnNew");
}

} // namespace

// Each _data slot supplies rows for the slot of the same name without the suffix. QtTest runs the
// test slot once per row.
class CodePickerDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheDropDownsCodeAndConfirms_data();
    void opensOnTheDropDownsCodeAndConfirms();
    void confirmingOnATypeWithoutCodesSelectsTheBlankItem();
    void closingChoosesNothing();
    void addedCodeRefillsTheDropDown_data();
    void addedCodeRefillsTheDropDown();
    void nameBoxRefiltersInTableOrder_data();
    void nameBoxRefiltersInTableOrder();
    void nameInputRefusesABlankName();
    void pickButtonRunsThePickerForItsType();
    void editorsPickButtonsAreWiredByName_data();
    void editorsPickButtonsAreWiredByName();
    void pickListSkipsBlanksAndRepeats();
};

// shown is the drop-down text selected before opening; current is the name expected as the
// picker's current row on opening and as the pick; confirmBy selects how the pick is confirmed.
void CodePickerDialogTest::opensOnTheDropDownsCodeAndConfirms_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("confirmBy");
    // The codes are listed by name: Audi, BMW, 丰田.
    QTest::newRow("stored code, Enter") << "丰田"
                                        << "丰田"
                                        << "enter";
    QTest::newRow("stored code, 确定") << "BMW"
                                       << "BMW"
                                       << "ok";
    QTest::newRow("stored code, double click") << "丰田"
                                               << "丰田"
                                               << "double click";
    // With the blank item shown, the picker opens on the first code in name order, Audi, so
    // confirming picks Audi even though it was written last.
    QTest::newRow("blank item: the first code") << ""
                                                << "Audi"
                                                << "enter";
}

void CodePickerDialogTest::opensOnTheDropDownsCodeAndConfirms()
{
    QFETCH(QString, shown);
    QFETCH(QString, current);
    QFETCH(QString, confirmBy);
    Editor editor(QStringLiteral("pinpai"), {"丰田", "BMW", "Audi"});
    // An exact match on "" finds the blank item, so the blank case also selects something
    // concrete.
    editor.box->setCurrentIndex(editor.box->findText(shown, Qt::MatchExactly));
    // Guards the setup: if findText had returned -1, the selection would be empty and the
    // comparisons below would test nothing.
    QCOMPARE(editor.box->currentText(), shown);

    QString atOpening;
    orvtest::whenModalNamed(QStringLiteral("TDLGcodeNewXZ"), [&](QWidget *picker) {
        atOpening = currentName(picker);
        // The grid's view receives the Return key and the mouse events, as it would from a user.
        QTableView *view = picker->findChild<DataGrid *>(QStringLiteral("DBGridEh1"))->view();
        if (confirmBy == "enter") {
            QTest::keyClick(view, Qt::Key_Return);
        } else if (confirmBy == "ok") {
            press(picker, "btnOK");
        } else {
            // The single click gives the view focus on the current cell before the double click
            // lands on the same point.
            const QRect cell = view->visualRect(view->currentIndex());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        }
        // Closes the picker if confirming failed, so that the comparisons below report the failure
        // instead of the run blocking.
        closeIfOpen(picker);
    });
    // Blocks until the handler has closed the picker. It returns the picked name and also sets the
    // drop-down.
    const QString picked = PickCodeFor(&editor.window, QStringLiteral("pinpai"),
                                       QStringLiteral("车辆品牌资料"), editor.box);
    QCOMPARE(atOpening, current);
    QCOMPARE(picked, current);
    QCOMPARE(editor.box->currentText(), current);
}

// The type has no codes, so the fill leaves only the blank item. A stale item is then added at
// index 1 and selected, and confirming on the empty picker must return nothing and move the
// drop-down back to the blank item at index 0.
void CodePickerDialogTest::confirmingOnATypeWithoutCodesSelectsTheBlankItem()
{
    Editor editor(QStringLiteral("tstype"), {});
    editor.box->addItem(QStringLiteral("旧值")); // a list filled before the codes went away
    editor.box->setCurrentIndex(1);
    orvtest::whenModalNamed(QStringLiteral("TDLGcodeNewXZ"), [](QWidget *picker) {
        press(picker, "btnOK");
        closeIfOpen(picker);
    });
    const QString picked = PickCodeFor(&editor.window, QStringLiteral("tstype"),
                                       QStringLiteral("投诉类型资料"), editor.box);
    QCOMPARE(picked, QString());
    QCOMPARE(editor.box->currentIndex(), 0);
    QCOMPARE(editor.box->currentText(), QString());
}

// The handler moves the picker to row 0 and then presses Escape. The row move proves that closing
// discards the picker's selection and leaves the drop-down on the item that was selected before,
// index 2, 长途出差.
void CodePickerDialogTest::closingChoosesNothing()
{
    Editor editor(QStringLiteral("cctype"), {"市内公务", "长途出差"});
    editor.box->setCurrentIndex(2);
    orvtest::whenModalNamed(QStringLiteral("TDLGcodeNewXZ"), [](QWidget *picker) {
        static_cast<CodePickerDialog *>(picker)->findChild<DataGrid *>()->setCurrentRow(0);
        QTest::keyClick(picker, Qt::Key_Escape);
        closeIfOpen(picker);
    });
    const QString picked = PickCodeFor(&editor.window, QStringLiteral("cctype"),
                                       QStringLiteral("出车类型资料"), editor.box);
    QCOMPARE(picked, QString());
    QCOMPARE(editor.box->currentText(), QStringLiteral("长途出差"));
}

// false closes with 关闭 (btnClose) after adding; true confirms with 确定 (btnOK).
void CodePickerDialogTest::addedCodeRefillsTheDropDown_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("then 关闭") << false;
    QTest::newRow("then 确定") << true;
}

// The added name keeps its leading space throughout, so the name is stored and shown as typed. The
// new row is written while the picker is still open and becomes its current row. It is appended
// after the existing rows in table order. Either way of closing refills the drop-down; only
// confirming selects the new name, while closing leaves 大修 selected.
void CodePickerDialogTest::addedCodeRefillsTheDropDown()
{
    QFETCH(bool, confirm);
    Editor editor(QStringLiteral("wxtype"), {"小修", "大修"});
    editor.box->setCurrentIndex(editor.box->findText(QStringLiteral("大修")));

    bool addedWhileOpen = false;
    orvtest::whenModalNamed(QStringLiteral("TDLGcodeNewXZ"), [&](QWidget *picker) {
        addCode(picker, QStringLiteral(" 四轮定位"));
        // Written at once, and the current row of the picker.
        addedWhileOpen = codestest::names(QStringLiteral("wxtype")).contains(" 四轮定位") &&
                         currentName(picker) == QStringLiteral(" 四轮定位");
        press(picker, confirm ? "btnOK" : "btnClose");
        closeIfOpen(picker);
    });
    const QString picked = PickCodeFor(&editor.window, QStringLiteral("wxtype"),
                                       QStringLiteral("维修类型资料"), editor.box);
    QVERIFY(addedWhileOpen);
    QCOMPARE(codestest::names(QStringLiteral("wxtype")),
             (QStringList{"小修", "大修", " 四轮定位"}));
    QVERIFY(editor.items().contains(QStringLiteral(" 四轮定位")));
    QCOMPARE(picked, confirm ? QStringLiteral(" 四轮定位") : QString());
    QCOMPARE(editor.box->currentText(), confirm ? QStringLiteral(" 四轮定位") : "大修");
}

// The filter matches a substring of the trimmed text, and it matches % and _ as plain characters,
// not as wildcards: "%" finds 100%新车 and "_" finds nothing. Clearing the box, or typing only
// blanks, lists all six rows in table order, including the blank name.
void CodePickerDialogTest::nameBoxRefiltersInTableOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    const QStringList all{"轿车", "", "货车", "皮卡", "100%新车", "商务车"};
    QTest::newRow("车") << "车" << QStringList{"轿车", "货车", "100%新车", "商务车"};
    QTest::newRow("blanks around") << "  货 " << QStringList{"货车"};
    QTest::newRow("percent as typed") << "%" << QStringList{"100%新车"};
    QTest::newRow("underscore as typed") << "_" << QStringList{};
    QTest::newRow("cleared again") << "" << all;
    QTest::newRow("only blanks") << "   " << all;
}

// The opening list, the list after typing and the list after 查询 (btnQuery) are captured
// separately, so both the live filter and the query button are checked against the same expected
// rows.
void CodePickerDialogTest::nameBoxRefiltersInTableOrder()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    Editor editor(QStringLiteral("cltype"), {"轿车", "", "货车", "皮卡", "100%新车", "商务车"});

    QStringList atOpening, afterTyping, afterQuery;
    orvtest::whenModalNamed(QStringLiteral("TDLGcodeNewXZ"), [&](QWidget *picker) {
        atOpening = listedNames(picker);
        auto *name = picker->findChild<QLineEdit *>(QStringLiteral("edtname"));
        // Typing 皮 first and then clearing makes each row refilter from an already filtered state,
        // not only from the opening list.
        codestest::typeText(name, QStringLiteral("皮"));
        name->clear();
        codestest::typeText(name, typed);
        afterTyping = listedNames(picker);
        press(picker, "btnQuery");
        afterQuery = listedNames(picker);
        press(picker, "btnClose");
        closeIfOpen(picker);
    });
    PickCodeFor(&editor.window, QStringLiteral("cltype"), QStringLiteral("车辆类型资料"),
                editor.box);
    // On opening the blank name is left out and the names are in order.
    QCOMPARE(atOpening.size(), 5);
    QVERIFY(!atOpening.contains(QString()));
    QCOMPARE(afterTyping, listed);
    QCOMPARE(afterQuery, listed);
}

// Runs the name input on its own. Accepting two blanks must keep it open and show 名称不能为空！ through
// the platform, which the environment records. Closing afterwards makes InputName return false and
// leave the caller's string untouched.
void CodePickerDialogTest::nameInputRefusesABlankName()
{
    TestEnvironment env;
    env.connect();
    NameInputDialog input;
    bool stayedOpen = false;
    orvtest::whenModalNamed(QStringLiteral("TDLGaddText"), [&](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("  "));
        press(dialog, "btnOK");
        stayedOpen = dialog->isVisible();
        press(dialog, "btnClose");
        closeIfOpen(dialog);
    });
    QString name = QStringLiteral("unchanged");
    QVERIFY(!input.InputName(name));
    QVERIFY(stayedOpen);
    QCOMPARE(env.platform().texts(), QStringList{"名称不能为空！"});
    QCOMPARE(name, QStringLiteral("unchanged"));
}

// connectCodePickButton sets the tooltip to 增加 plus the caption. Clicking opens a picker titled
// with the caption; picking row 1, 黑色, writes it into the drop-down.
void CodePickerDialogTest::pickButtonRunsThePickerForItsType()
{
    Editor editor(QStringLiteral("yanse"), {"白色", "黑色"});
    auto *button = new QToolButton(&editor.window);
    connectCodePickButton(button, QStringLiteral("yanse"), QStringLiteral("颜色资料"), editor.box);
    QCOMPARE(button->toolTip(), QStringLiteral("增加颜色资料"));

    QString caption;
    QStringList listed;
    orvtest::whenModalNamed(QStringLiteral("TDLGcodeNewXZ"), [&](QWidget *picker) {
        caption = picker->windowTitle();
        listed = listedNames(picker);
        static_cast<CodePickerDialog *>(picker)->findChild<DataGrid *>()->setCurrentRow(1);
        press(picker, "btnOK");
    });
    button->click();
    QCOMPARE(caption, QStringLiteral("颜色资料"));
    QCOMPARE(listed, (QStringList{"白色", "黑色"}));
    QCOMPARE(editor.box->currentText(), QStringLiteral("黑色"));
}

// Each row gives the editor window's object name, the pick button's name, the target drop-down's
// name, the dictionary key, the picker caption and the expected tooltip.
void CodePickerDialogTest::editorsPickButtonsAreWiredByName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    // The same button name picks for another drop-down with another caption in another editor.
    // The hints are worded per editor: the record editors' name the subject without "资料".
    const char *rows[][7] = {
        {"employee department", "TfrmEmpEdit", "sbDept", "cbbDept", "dept", "部门资料", "增加部门"},
        {"employee education", "TfrmEmpEdit", "sbXueLI", "cbbXueLI", "xueli", "学历资料",
         "增加学历"},
        {"licensed classes", "TfrmEmpEdit", "sbZJcltype", "cbbZJcltype", "zjcltype", "准驾车型资料",
         "增加准驾车型资料"},
        {"trip department", "TfrmCLccInfoEdit", "sbDept", "cbbCCdept", "dept", "用车部门资料",
         "增加用车部门"},
        {"insurance type", "TfrmCLtbInfoEdit", "sbBXtype", "cbbBXtype", "bxtype", "保险类型资料",
         "增加保险类型"},
        {"accident other party", "TfrmCLsgInfoEdit", "sbCLtype", "cbbDFCLtype", "cltype",
         "车辆类型资料", "增加车辆类型"},
        {"fuel type", "TfrmCLyhInfoEdit", "sbYHtype", "cbbYHtype", "yhtype", "油耗类型资料",
         "增加油耗类型"},
        {"vehicle brand", "TfrmCARedit", "sbPinPai", "cbbPinPai", "pinpai", "车辆品牌资料",
         "增加车辆品牌资料"},
        {"repair shop contact", "TfrmWXofficeEdit", "sbZWname", "cbbZWname", "zwname", "职务资料",
         "增加职务"},
        {"insurer contact", "TfrmBXofficeEdit", "sbZWname", "cbbZWname", "zwname", "职务资料",
         "增加职务资料"},
    };
    // The row literals are UTF-8 char arrays, so each one is converted with fromUtf8. The first
    // column only names the data row.
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2])
                            << QString::fromUtf8(r[3]) << QString::fromUtf8(r[4])
                            << QString::fromUtf8(r[5]) << QString::fromUtf8(r[6]);
}

// The window, drop-down and button get the names from the row, and connectAll is expected to
// connect exactly this one button. The codes are written as 黑色, 白色 but the picker lists 白色, 黑色, so
// its order is not the insertion order, and row 1 picks 黑色.
void CodePickerDialogTest::editorsPickButtonsAreWiredByName()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    Editor editor(key, {"黑色", "白色"});
    editor.window.setObjectName(window);
    editor.box->setObjectName(target);
    auto *pick = new QToolButton(&editor.window);
    pick->setObjectName(button);

    QCOMPARE(CodePickButtons::connectAll(&editor.window), 1);
    QCOMPARE(pick->toolTip(), hint);

    QString shownCaption;
    QStringList listed;
    orvtest::whenModalNamed(QStringLiteral("TDLGcodeNewXZ"), [&](QWidget *picker) {
        shownCaption = picker->windowTitle();
        listed = listedNames(picker);
        static_cast<CodePickerDialog *>(picker)->findChild<DataGrid *>()->setCurrentRow(1);
        press(picker, "btnOK");
    });
    pick->click();
    QCOMPARE(shownCaption, caption);
    QCOMPARE(listed, (QStringList{"白色", "黑色"}));
    QCOMPARE(editor.box->currentText(), QStringLiteral("黑色"));
}

// The fill puts one blank item first, then each distinct non-blank name once, dropping "", the
// blanks-only "  " and the repeated 路桥费. The names are sorted before comparing because the test
// does not fix the drop-down's order.
void CodePickerDialogTest::pickListSkipsBlanksAndRepeats()
{
    Editor editor(QStringLiteral("jftype"), {"路桥费", "", "停车费", "  ", "路桥费", "车船税"});
    QCOMPARE(editor.items().first(), QString());
    QStringList names = editor.items().mid(1);
    names.sort();
    QCOMPARE(names, (QStringList{"停车费", "路桥费", "车船税"}));
}

ORV_TEST(CodePickerDialogTest)
#include "CodePickerDialogTest.moc"
