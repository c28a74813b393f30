// The schedule window as a clerk uses it through command 412: a schedule added by typing and
// clicking, changed by a double click, deleted after the question; refusals that keep every
// input; a vehicle's schedule picked through the vehicle picker; and a new schedule on the due
// board. The rules themselves are tested without windows in tests/stats.
#include "reports/ServiceScheduleWindow.h"
#include "app/DataModule.h"
#include "grids/DataGrid.h"
#include "reports/DueBoardWindow.h"
#include "reports/ServiceScheduleEditor.h"
#include "support/ModalHelper.h"
#include "support/OperatorFixture.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"
#include "widgets/NumberEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// Used only by the due-board test, whose due dates are worked out against it.
const QDate Today{2024, 6, 1};

// Finds a descendant by object name; Qt's findChild returns null if none matches.
template <class T> T *child(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

void clickButton(QWidget *window, const QString &name)
{
    // The name goes into the failure text, so a missing button reports which one; a failure
    // returns only from this helper.
    auto *button = child<QAbstractButton>(window, name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The editor in front, as it is when it opens before a person.
void activate(QWidget *editor)
{
    // The editor must be active before clicks and focus waits will behave as they do for a person.
    QApplication::setActiveWindow(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
}

// Keys carrying the text, a character each, as the keyboard or an input method committing
// character by character sends them (QTest::keyClicks takes ASCII only).
void typeKeys(QWidget *widget, const QString &text)
{
    // Each character is sent as its own event with Qt::Key_unknown and the character as text, so
    // Chinese text such as "轿车" arrives as two events.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A choice typed into a drop-down, as the keyboard picks an item by its first characters.
void choose(QWidget *editor, const QString &box, const QString &text)
{
    auto *combo = child<QComboBox>(editor, box);
    combo->setFocus();
    // A pause, as a person makes one: keys in quick succession continue the last search.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    typeKeys(combo, text);
    // Fails if no item starts with the typed text, since the current text would then differ.
    QCOMPARE(combo->currentText(), text);
}

// A click into the box, then the keys: what is typed replaces what the box held.
void type(QWidget *editor, const QString &box, const QString &text)
{
    auto *edit = child<QLineEdit>(editor, box);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    // QTRY_VERIFY keeps retrying until the click has given the box focus, so the keys that follow
    // are not typed before the box is ready.
    QTRY_VERIFY(edit->hasFocus());
    // Only plain line edits are selected in full so the keys replace their text; a NumberEdit is
    // left to handle the click itself.
    if (!qobject_cast<NumberEdit *>(edit))
        edit->selectAll();
    typeKeys(edit, text);
}

// What the editor's inputs hold: repair type|km|months|vehicle type|plate|memo.
QString inputs(QWidget *editor)
{
    // The fields are joined in the same order as the expected strings; a number box left untouched
    // reads 0.
    return QStringList{
        child<QComboBox>(editor, QStringLiteral("cbbWXtype"))->currentText(),
        QString::number(child<NumberEdit>(editor, QStringLiteral("edtEveryKm"))->value()),
        QString::number(child<NumberEdit>(editor, QStringLiteral("edtEveryMonths"))->value()),
        child<QComboBox>(editor, QStringLiteral("cbbCLtype"))->currentText(),
        child<QLineEdit>(editor, QStringLiteral("edtCPcode"))->text(),
        child<QPlainTextEdit>(editor, QStringLiteral("memMemo1"))->toPlainText()}
        .join(u'|');
}

// The stored schedules, each as repair type|km|months|vehicle type|vehicle|plate.
QStringList stored()
{
    // Ordered by F_ID, so schedules come in the order they were saved. By the expected values, a
    // schedule for a vehicle type has F_mainID 0 and an empty plate.
    const QueryResult r = dm().db().query(
        QStringLiteral("select F_WXtype, F_everyKm, F_everyMonths, F_CLtype, F_mainID, F_CPcode "
                       "from T_WXplan order by F_ID"));
    QStringList rows;
    for (int row = 0; row < r.rows.rowCount(); ++row)
        rows << QStringList{r.rows.text(row, 0),
                            QString::number(r.rows.number(row, 1)),
                            QString::number(r.rows.integer(row, 2)),
                            r.rows.text(row, 3),
                            QString::number(r.rows.integer(row, 4)),
                            r.rows.text(row, 5)}
                    .join(u'|');
    return rows;
}

// Grid columns 0, 3 and 4 hold, by the expected strings, the repair type, the vehicle type and the
// plate.
QStringList shownRows(ServiceScheduleWindow *list)
{
    QStringList rows;
    for (int row = 0; row < list->rows()->rowCount(); ++row)
        rows << list->grid()->cellText(row, 0) + u'|' + list->grid()->cellText(row, 3) + u'|' +
                    list->grid()->cellText(row, 4);
    return rows;
}

// The single click selects the row first; the double click on the same cell then opens it.
void doubleClickRow(ServiceScheduleWindow *list, int row)
{
    QTableView *view = list->grid()->view();
    const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

// Returns null when command 412 opens a window of any other class.
ServiceScheduleWindow *openList(orvtest::LoggedInProgram &program)
{
    return qobject_cast<ServiceScheduleWindow *>(program.openCommand(412));
}

} // namespace

class ServiceScheduleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void addChangeAndDelete()
    {
        orvtest::LoggedInProgram program;
        QVERIFY(program.loggedIn());
        const qint64 car = orvtest::addVehicle(QStringLiteral("浙A1"));
        ServiceScheduleWindow *list = openList(program);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), ServiceScheduleWindow::Caption);
        QCOMPARE(list->rows()->rowCount(), 0);

        // 新增: a sedans' schedule typed in, then at once a vehicle's through 连续新增 and the
        // vehicle picker.
        QString title;
        QString afterFirst;
        bool pickerOpened = false;
        // One modal session holds both additions, because CheckBox1 keeps the editor open after
        // each save.
        orvtest::whenModalNamed(ServiceScheduleEditor::WindowClass, [&](QWidget *editor) {
            activate(editor);
            title = editor->windowTitle();
            // CheckBox1 is the 连续新增 option named in the comment above.
            clickButton(editor, QStringLiteral("CheckBox1"));
            choose(editor, QStringLiteral("cbbWXtype"), QStringLiteral("常规保养"));
            type(editor, QStringLiteral("edtEveryKm"), QStringLiteral("5000"));
            type(editor, QStringLiteral("edtEveryMonths"), QStringLiteral("6"));
            choose(editor, QStringLiteral("cbbCLtype"), QStringLiteral("轿车"));
            // The first save. The editor stays open and is cleared, as afterFirst shows with
            // "|0|0|||".
            clickButton(editor, QStringLiteral("Button1"));
            afterFirst = inputs(editor);

            choose(editor, QStringLiteral("cbbWXtype"), QStringLiteral("更换轮胎"));
            type(editor, QStringLiteral("edtEveryKm"), QStringLiteral("40000"));
            // Registered before sbSPcode is clicked, because the picker runs modally. BitBtn1
            // takes the picker's vehicle, and only 浙A1 exists.
            orvtest::whenModalNamed(QStringLiteral("TDLGcarXZ"), [&](QWidget *picker) {
                pickerOpened = true;
                clickButton(picker, QStringLiteral("BitBtn1"));
            });
            clickButton(editor, QStringLiteral("sbSPcode"));
            clickButton(editor, QStringLiteral("Button1"));
            // Button2 closes the editor once the second schedule is saved.
            clickButton(editor, QStringLiteral("Button2"));
        });
        clickButton(list, QStringLiteral("tbNew"));
        QCOMPARE(title, QStringLiteral("保养计划 - 新增"));
        QCOMPARE(afterFirst, QStringLiteral("|0|0|||")); // cleared for the next one
        QVERIFY(pickerOpened);
        QVERIFY2(program.env().platform().shown.isEmpty(),
                 qPrintable(program.env().platform().texts().join(u'|')));
        // The sedan schedule has no vehicle (0) and no plate; the tyre schedule has the car's id
        // and plate, no vehicle type and 0 months.
        QCOMPARE(stored(), (QStringList{QStringLiteral("常规保养|5000|6|轿车|0|"),
                                        QStringLiteral("更换轮胎|40000|0||%1|浙A1").arg(car)}));
        QCOMPARE(shownRows(list),
                 (QStringList{QStringLiteral("常规保养|轿车|"), QStringLiteral("更换轮胎||浙A1")}));
        QCOMPARE(list->countPanel()->text(), QStringLiteral("记录数：2"));
        // Each save writes a log entry; the last one is for the most recent action.
        QCOMPARE(orvtest::logEntries().constLast().second, QStringLiteral("增加保养计划！"));

        // 修改 by a double click: the sedans' months become 12.
        QString loaded;
        orvtest::whenModalNamed(ServiceScheduleEditor::WindowClass, [&](QWidget *editor) {
            activate(editor);
            loaded = inputs(editor);
            type(editor, QStringLiteral("edtEveryMonths"), QStringLiteral("12"));
            clickButton(editor, QStringLiteral("Button1"));
        });
        // Row 0 is the sedan schedule, the first saved.
        doubleClickRow(list, 0);
        // The vehicle id is not one of the inputs, so the loaded line shows an empty plate and an
        // empty memo.
        QCOMPARE(loaded, QStringLiteral("常规保养|5000|6|轿车||"));
        QCOMPARE(stored().value(0), QStringLiteral("常规保养|5000|12|轿车|0|"));
        QCOMPARE(orvtest::logEntries().constLast().second, QStringLiteral("修改保养计划！"));

        // 删除 asks; declined, nothing goes.
        list->rows()->moveTo(1);
        // No answer is queued, and the two rows that remain show the question taken as a no.
        clickButton(list, QStringLiteral("tbDel"));
        QCOMPARE(program.env().platform().lastText(),
                 QStringLiteral("真的要删除保养计划“更换轮胎 / 浙A1”吗？"));
        QCOMPARE(stored().size(), 2);
        // A Yes is queued before the second click, so the same question is now answered yes.
        program.env().platform().answers.enqueue(Platform::Answer::Yes);
        clickButton(list, QStringLiteral("tbDel"));
        QCOMPARE(stored(), QStringList{QStringLiteral("常规保养|5000|12|轿车|0|")});
        QCOMPARE(shownRows(list), QStringList{QStringLiteral("常规保养|轿车|")});
        QCOMPARE(orvtest::logEntries().constLast().second,
                 QStringLiteral("删除保养计划：更换轮胎 / 浙A1！"));
    }

    // Each refusal: its message, the input it sends the clerk to, every input as typed and
    // nothing written.
    void refusalsKeepTheInputs_data()
    {
        // Each row is one refusal. A row with an empty focus skips the focus check, and
        // writesRefused makes the table reject the save.
        QTest::addColumn<QString>("repairType");
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("vehicleType");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<bool>("writesRefused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString sedan = QStringLiteral("轿车");
        QTest::newRow("no repair type")
            << QString() << "5000" << sedan << QString() << false << "维修类型不能为空！"
            << "cbbWXtype";
        QTest::newRow("no measure") << "小修" << QString() << sedan << QString() << false
                                    << "间隔公里和间隔月数至少要填写一项！"
                                    << "edtEveryKm";
        QTest::newRow("type and vehicle")
            << "小修"
            << "5000" << sedan << "浙A1" << false << "车辆类型和车牌只能填写其中一项！"
            << "edtCPcode";
        QTest::newRow("neither") << "小修"
                                 << "5000" << QString() << QString() << false
                                 << "请选择车辆类型，或者输入车牌指定一辆车！"
                                 << "cbbCLtype";
        QTest::newRow("a plate of no vehicle") << "小修"
                                               << "5000" << QString() << "浙Z9" << false
                                               << "没有车牌为“浙Z9”的车辆，请重新输入或选择车辆！"
                                               << "edtCPcode";
        QTest::newRow("the sedans' schedule twice")
            << "常规保养"
            << "8000" << sedan << QString() << false
            << "已有保养计划“常规保养 / 轿车”，请修改原有的计划！"
            << "cbbWXtype";
        QTest::newRow("the file refuses") << "小修"
                                          << "5000" << QString() << "浙A1" << true
                                          << EditorDialog::SaveFailedMessage << QString();
    }
    void refusalsKeepTheInputs()
    {
        QFETCH(QString, repairType);
        QFETCH(QString, km);
        QFETCH(QString, vehicleType);
        QFETCH(QString, plate);
        QFETCH(bool, writesRefused);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        orvtest::LoggedInProgram program;
        QVERIFY(program.loggedIn());
        QVERIFY(orvtest::addVehicle(QStringLiteral("浙A1")));
        // An existing sedan schedule, which the duplicate row runs into.
        QVERIFY(orvtest::addRow(QStringLiteral("T_WXplan"),
                                {{QStringLiteral("F_WXtype"), QStringLiteral("常规保养")},
                                 {QStringLiteral("F_CLtype"), QStringLiteral("轿车")},
                                 {QStringLiteral("F_everyMonths"), 6}}));
        // Writes are refused before the snapshot, so the snapshot and the final comparison cover
        // the refused case as well.
        if (writesRefused)
            QVERIFY(orvtest::refuseWrites(QStringLiteral("T_WXplan")));
        const QStringList before = stored();
        ServiceScheduleWindow *list = openList(program);
        QVERIFY(list);

        bool open = false;
        QString focused;
        QString kept;
        orvtest::whenModalNamed(ServiceScheduleEditor::WindowClass, [&](QWidget *editor) {
            activate(editor);
            if (!repairType.isEmpty())
                choose(editor, QStringLiteral("cbbWXtype"), repairType);
            if (!km.isEmpty())
                type(editor, QStringLiteral("edtEveryKm"), km);
            if (!vehicleType.isEmpty())
                choose(editor, QStringLiteral("cbbCLtype"), vehicleType);
            if (!plate.isEmpty())
                type(editor, QStringLiteral("edtCPcode"), plate);
            // A memo is typed in every case, to show that it is kept too.
            typeKeys(child<QPlainTextEdit>(editor, QStringLiteral("memMemo1")),
                     QStringLiteral("备注"));
            clickButton(editor, QStringLiteral("Button1"));
            // Still visible after the save click means the refusal left the editor open.
            open = editor->isVisible();
            focused = editor->focusWidget() ? editor->focusWidget()->objectName() : QString();
            kept = inputs(editor);
            // Button2 closes the editor without saving, so the comparison below sees only what the
            // refusal wrote.
            clickButton(editor, QStringLiteral("Button2"));
        });
        clickButton(list, QStringLiteral("tbNew"));

        QCOMPARE(program.env().platform().lastText(), message);
        QVERIFY(open);
        if (!focus.isEmpty())
            QCOMPARE(focused, focus);
        // Months are never typed, so they read 0; an empty km reads 0 as well.
        QCOMPARE(kept, QStringList({repairType, km.isEmpty() ? QStringLiteral("0") : km, "0",
                                    vehicleType, plate, QStringLiteral("备注")})
                           .join(u'|'));
        // Writes are allowed again before the table is read for the final comparison.
        if (writesRefused)
            QVERIFY(orvtest::allowWrites(QStringLiteral("T_WXplan")));
        QCOMPARE(stored(), before);
    }

    // A schedule saved in the window is an item of the board at once.
    void aNewScheduleIsOnTheDueBoard()
    {
        orvtest::LoggedInProgram program;
        QVERIFY(program.loggedIn());
        program.env().platform().clock = QDateTime(Today, QTime(9, 0));
        // A truck bought on 2024-03-05 with no schedule yet, so the board starts empty.
        QVERIFY(orvtest::addRow(QStringLiteral("T_cars"),
                                {{QStringLiteral("F_code"), QStringLiteral("浙A1")},
                                 {QStringLiteral("F_type"), QStringLiteral("货车")},
                                 {QStringLiteral("F_buyDate"), QStringLiteral("2024-03-05")}}));
        auto *board = qobject_cast<DueBoardWindow *>(program.openCommand(411));
        QVERIFY(board);
        QCOMPARE(board->rows()->rowCount(), 0);

        ServiceScheduleWindow *list = openList(program);
        QVERIFY(list);
        orvtest::whenModalNamed(ServiceScheduleEditor::WindowClass, [&](QWidget *editor) {
            activate(editor);
            choose(editor, QStringLiteral("cbbWXtype"), QStringLiteral("小修"));
            // Every 3 months from purchase, 2024-03-05 gives 2024-06-05, four days after Today,
            // which is within 7 days.
            type(editor, QStringLiteral("edtEveryMonths"), QStringLiteral("3"));
            choose(editor, QStringLiteral("cbbCLtype"), QStringLiteral("货车"));
            clickButton(editor, QStringLiteral("Button1"));
        });
        clickButton(list, QStringLiteral("tbNew"));
        QCOMPARE(stored().size(), 1);

        // The board was opened before the save, and the new schedule's item shows up on 刷新.
        clickButton(board, QStringLiteral("tbRefresh"));
        QCOMPARE(board->rows()->rowCount(), 1);
        QCOMPARE(board->rows()->text(0, u"F_item"), QStringLiteral("小修"));
        QCOMPARE(board->rows()->text(0, u"F_CPcode"), QStringLiteral("浙A1"));
        QCOMPARE(board->rows()->text(0, u"F_dueDate"), QStringLiteral("2024-06-05"));
        QCOMPARE(board->rows()->text(0, u"F_urgency"), QStringLiteral("7 天内"));
    }
};

ORV_TEST(ServiceScheduleWindowTest)
#include "ServiceScheduleWindowTest.moc"
