/*
 * Tests the employee list window and the employee editor against a test database. The areas
 * covered are searching, employees who left, deleting, opening the list as each kind of operator,
 * checking and generating employee numbers, saving every field with a photo, and refused saves.
 * EmployeeFixture opens the list, and inEditor opens the editor, in add mode when passed false and
 * in change mode when passed true, and runs the given checks inside it. addPerson seeds T_employee
 * rows directly. Results are read back through codes(), stored(), count() and logCount().
 */
#include "PartnerFixture.h"

#include "forms/EditorDialog.h"
#include "forms/PictureSlot.h"
#include "support/OperatorFixture.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"
#include "widgets/DatePicker.h"
#include "widgets/ReadOnlyLook.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace partnertest;

namespace {

// The employee table that every test and addPerson works on.
const QString Table = QStringLiteral("T_employee");

// Inserts one employee with the given number and name plus any extra fields through
// orvtest::addRow and returns its result. F_useFlag is false unless extra sets it, and only rows
// with true are hidden from the default list.
qint64 addPerson(const QString &code, const QString &name, SqlParams extra = {})
{
    extra.insert(QStringLiteral("F_code"), code);
    extra.insert(QStringLiteral("F_name"), name);
    if (!extra.contains(QStringLiteral("F_useFlag")))
        extra.insert(QStringLiteral("F_useFlag"), false);
    return orvtest::addRow(Table, extra);
}

} // namespace

class EmployeeTest : public QObject {
    Q_OBJECT
private slots:
    void searchesOnEnterAndMatchLiterally();
    void leftEmployeesAndNoDates();
    void deleteAsksWithTheName();
    void everyOperatorOpensTheList_data();
    void everyOperatorOpensTheList();
    void numbersChecksAndGeneratedNumbers();
    void generatedNumbersContinueAnySeries();
    void savesEveryFieldAndThePhoto();
    void refusedSaveKeepsEveryInput();
};

// The three numbers sort as E0012, F0001, XE001. ComboBox1 picks the field to search. Typing only
// fills the box; Return, Enter or SpeedButton1 runs the search. The number field matches from the
// start, so E00 finds E0012 but not XE001. The name field matches anywhere and treats ', % and _
// as plain characters, so 'N%_ finds only O'N%_李 and not ON李.
void EmployeeTest::searchesOnEnterAndMatchLiterally()
{
    EmployeeFixture f;
    addPerson(QStringLiteral("E0012"), QStringLiteral("张三"));
    addPerson(QStringLiteral("XE001"), QStringLiteral("O'N%_李"));
    addPerson(QStringLiteral("F0001"), QStringLiteral("ON李"));
    EmployeeListWindow &list = f.open();
    QCOMPARE(list.windowTitle(), EmployeeListWindow::Caption);
    // The empman grid layout has 17 rows in cfg_grid, so the last column index is 16.
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from cfg_grid where F_name = 'empman'")),
             17);
    QCOMPARE(list.grid()->columnAt(16).title, QStringLiteral("备注"));
    QCOMPARE(codes(list), (QStringList{"E0012", "F0001", "XE001"}));
    QApplication::setActiveWindow(&list);
    QVERIFY(QTest::qWaitForWindowActive(&list));

    SearchBar *bar = list.searchBar();
    bar->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(0); // 工号
    bar->textBox()->setFocus();
    QTest::keyClicks(bar->textBox(), QStringLiteral("E00"));
    QCOMPARE(codes(list).size(), 3); // typing alone does not search
    QTest::keyClick(bar->textBox(), Qt::Key_Return);
    QCOMPARE(codes(list), QStringList{"E0012"}); // begins with: not XE001
    // Running the search leaves focus in the text box.
    QCOMPARE(QApplication::focusWidget(), bar->textBox());

    search(bar, 1, QStringLiteral("'N%_")); // 姓名, anywhere, literally
    bar->findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    QCOMPARE(codes(list), QStringList{"XE001"});
    // 李 occurs in two names; Key_Enter searches just as Return does.
    bar->textBox()->setText(QStringLiteral("李"));
    QTest::keyClick(bar->textBox(), Qt::Key_Enter);
    QCOMPARE(codes(list), (QStringList{"F0001", "XE001"}));
}

void EmployeeTest::leftEmployeesAndNoDates()
{
    EmployeeFixture f;
    orvtest::addRow(QStringLiteral("t_code"), {{QStringLiteral("F_type"), QStringLiteral("dept")},
                                               {QStringLiteral("F_name"), QStringLiteral("车队")}});
    // Only F_SRdate holds the stored no-date value. F_LZdate holds a real early date and F_memo1 a
    // text starting with that date, so neither is blanked.
    addPerson(QStringLiteral("0001"), QStringLiteral("甲"),
              {{QStringLiteral("F_SRdate"), QStringLiteral("1900-08-14")},
               {QStringLiteral("F_RZdate"), QStringLiteral("2020-05-06")},
               {QStringLiteral("F_LZdate"), QStringLiteral("1900-01-01")},
               {QStringLiteral("F_memo1"), QStringLiteral("1900-01-01 入职")},
               {QStringLiteral("F_dept"), QStringLiteral("车队")}});
    // F_useFlag true marks an employee who left. That employee stays hidden until CheckBox2 is
    // ticked, then appears marked red. Here that is row 1, because 0002 sorts after 0001.
    addPerson(QStringLiteral("0002"), QStringLiteral("乙"), {{QStringLiteral("F_useFlag"), true}});
    EmployeeListWindow &list = f.open();
    QCOMPARE(codes(list), QStringList{"0001"});
    QCOMPARE(list.grid()->cellText(0, list.grid()->columnIndex(u"F_SRdate")), QString());
    QCOMPARE(list.grid()->cellText(0, list.grid()->columnIndex(u"F_RZdate")),
             QStringLiteral("2020-05-06"));
    // Only the stored no-date value is blank here; an early date and a memo show as stored.
    QCOMPARE(list.grid()->cellText(0, list.grid()->columnIndex(u"F_LZdate")),
             QStringLiteral("1900-01-01"));
    QCOMPARE(list.grid()->cellText(0, list.grid()->columnIndex(u"F_memo1")),
             QStringLiteral("1900-01-01 入职"));
    list.searchBar()->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->setChecked(true);
    QCOMPARE(codes(list), (QStringList{"0001", "0002"}));
    QVERIFY(markedRed(list, 1));
    QVERIFY(!markedRed(list, 0));

    // 部门 chooses from the department codes; the choice searches on 查询.
    SearchBar *bar = list.searchBar();
    // Field 6 offers the department names from the t_code rows of type dept in its value list.
    search(bar, 6, QStringLiteral("车队"));
    QVERIFY(bar->valueList()->findText(QStringLiteral("车队")) >= 0);
    bar->findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    QCOMPARE(codes(list), QStringList{"0001"});
}

// The first trigger has no answer queued, so it deletes nothing and logs nothing. The question
// quotes the stored name with its apostrophe. After a queued Yes, the row is gone, the count panel
// reads 0, and one log entry under Globals::CurrentOperator names the number and the name.
void EmployeeTest::deleteAsksWithTheName()
{
    EmployeeFixture f;
    addPerson(QStringLiteral("0001"), QStringLiteral("O'Neil"));
    EmployeeListWindow &list = f.open();
    list.action(QStringLiteral("tbDel"))->trigger();
    QCOMPARE(f.env.platform().lastText(), QStringLiteral("真的要删除员工 \"O'Neil\" 的资料吗？"));
    QCOMPARE(count(Table), 1);
    QCOMPARE(logCount(), 0);
    f.env.platform().answers.enqueue(Platform::Answer::Yes);
    list.action(QStringLiteral("tbDel"))->trigger();
    QCOMPARE(count(Table), 0);
    QCOMPARE(list.countPanel()->text(), QStringLiteral("记录数：0"));
    QCOMPARE(orvtest::logEntries(),
             (QList<QPair<QString, QString>>{
                 {Globals::CurrentOperator, QStringLiteral("删除员工档案信息：0001 O'Neil！")}}));
}

// Runs the next test once as administrator and once as a restricted operator.
void EmployeeTest::everyOperatorOpensTheList_data()
{
    QTest::addColumn<bool>("restricted");
    QTest::newRow("admin") << false;
    QTest::newRow("restricted") << true;
}

void EmployeeTest::everyOperatorOpensTheList()
{
    QFETCH(bool, restricted);
    // Logs in as the chosen operator. Command 201 must then give an EmployeeListWindow listing
    // both employees in either case.
    orvtest::LoggedInProgram program(restricted ? orvtest::Operator::Restricted
                                                : orvtest::Operator::Admin);
    QVERIFY(program.loggedIn());
    addPerson(QStringLiteral("0001"), QStringLiteral("甲"));
    addPerson(QStringLiteral("0002"), QStringLiteral("乙"));
    auto *list = qobject_cast<EmployeeListWindow *>(program.openCommand(201));
    QVERIFY(list);
    QCOMPARE(codes(*list), (QStringList{"0001", "0002"}));
}

// Seeds E0012 and E0003. In add mode an empty number is refused first. Then e0012 is refused as a
// duplicate of E0012, because numbers compare without regard to case, and the editor stays open.
// No step here adds a log entry.
void EmployeeTest::numbersChecksAndGeneratedNumbers()
{
    EmployeeFixture f;
    addPerson(QStringLiteral("E0012"), QStringLiteral("甲"));
    addPerson(QStringLiteral("E0003"), QStringLiteral("乙"));
    f.open();
    const int logged = logCount();
    QVERIFY(f.inEditor(false, [&](EmployeeEditor &e) {
        QCOMPARE(e.windowTitle(), EmployeeEditor::Title + EditorDialog::AddSuffix);
        e.okButton()->click();
        QCOMPARE(f.env.platform().lastText(), EmployeeEditor::EmptyCodeMessage);
        setText(&e, "edtCode", QStringLiteral("e0012")); // numbers ignore case
        e.okButton()->click();
        QCOMPARE(f.env.platform().lastText(), EmployeeEditor::DuplicateCodeMessage);
        QVERIFY(e.isVisible());
    }));
    // Changing an employee and keeping the number is accepted.
    f.list->rows()->moveTo(1);
    QVERIFY(f.inEditor(true, [&](EmployeeEditor &e) {
        QVERIFY(hasReadOnlyLook(e.codeBox()));
        QCOMPARE(e.codeBox()->text(), QStringLiteral("E0012"));
        setText(&e, "edtName", QStringLiteral("甲二"));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    QCOMPARE(f.list->rows()->fieldText(u"F_name"), QStringLiteral("甲二"));
    // Generated: after the largest number.
    Globals::AutoCode = true;
    QVERIFY(f.inEditor(false, [&](EmployeeEditor &e) {
        QCOMPARE(e.codeBox()->text(), QStringLiteral("E0013"));
        setText(&e, "edtName", QStringLiteral("丙"));
        e.okButton()->click();
    }));
    QCOMPARE(f.list->rows()->fieldText(u"F_code"), QStringLiteral("E0013"));
    QCOMPARE(count(Table), 3);
    QCOMPARE(logCount(), logged);
}

// E001 has three counting digits, not four: the series goes on from them. A largest number
// that does not end in digits cannot be continued; the box is then left open for typing.
void EmployeeTest::generatedNumbersContinueAnySeries()
{
    // E001 plus one gives E002, keeping three digits. The generated number shows in a
    // read-only-looking box, and the save raises no message.
    EmployeeFixture f;
    addPerson(QStringLiteral("E001"), QStringLiteral("甲"));
    Globals::AutoCode = true;
    f.open();
    QVERIFY(f.inEditor(false, [&](EmployeeEditor &e) {
        QCOMPARE(e.codeBox()->text(), QStringLiteral("E002"));
        QVERIFY(hasReadOnlyLook(e.codeBox()));
        setText(&e, "edtName", QStringLiteral("乙"));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    QVERIFY(f.env.platform().shown.isEmpty());
    QCOMPARE(f.list->rows()->fieldText(u"F_code"), QStringLiteral("E002"));

    // XYZ sorts after E002 as text, so it becomes the largest number. Its message appears as the
    // editor opens, and the number box is left empty and editable. The typed E010 is then saved as
    // given.
    addPerson(QStringLiteral("XYZ"), QStringLiteral("丙"));
    QVERIFY(f.inEditor(false, [&](EmployeeEditor &e) {
        QCOMPARE(f.env.platform().lastText(),
                 QStringLiteral("编号“XYZ”的末尾不是数字，无法自动生成新编号！"));
        QCOMPARE(e.codeBox()->text(), QString());
        QVERIFY(!e.codeBox()->isReadOnly());
        setText(&e, "edtCode", QStringLiteral("E010"));
        setText(&e, "edtName", QStringLiteral("丁"));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    QCOMPARE(f.list->rows()->fieldText(u"F_code"), QStringLiteral("E010"));
    QCOMPARE(count(Table), 4);
}

// 车队 is seeded as a department code, while employee 0001 holds a department that is not among the
// codes. A one-pixel image is written to face.GIF. The new employee leaves dtpSRdate unchecked,
// which stores the no-date value. cbbSex index 1 stores 女. The photo's bytes go to F_empImage and
// only the file name, not the folder, goes to F_imagePath.
void EmployeeTest::savesEveryFieldAndThePhoto()
{
    EmployeeFixture f;
    orvtest::addRow(QStringLiteral("t_code"), {{QStringLiteral("F_type"), QStringLiteral("dept")},
                                               {QStringLiteral("F_name"), QStringLiteral("车队")}});
    // A department since deleted from the codes is kept as stored.
    addPerson(QStringLiteral("0001"), QStringLiteral("甲"),
              {{QStringLiteral("F_dept"), QStringLiteral("已撤销部门")}});
    QTemporaryDir dir;
    const QByteArray gif =
        QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    QFile file(dir.filePath(QStringLiteral("face.GIF")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gif);
    file.close();
    f.open();
    QVERIFY(f.inEditor(false, [&](EmployeeEditor &e) {
        QVERIFY(!e.findChild<DatePicker *>(QStringLiteral("dtpSRdate"))->isChecked());
        setText(&e, "edtCode", QStringLiteral("0002"));
        setText(&e, "edtName", QStringLiteral("乙"));
        e.findChild<QComboBox *>(QStringLiteral("cbbSex"))->setCurrentIndex(1);
        QComboBox *dept = e.findChild<QComboBox *>(QStringLiteral("cbbDept"));
        dept->setCurrentIndex(dept->findText(QStringLiteral("车队")));
        e.findChild<DatePicker *>(QStringLiteral("dtpRZdate"))->setDate(QDate(2021, 2, 3));
        setText(&e, "cbbJSnl", QStringLiteral("5年"));
        QString error;
        QVERIFY(e.photo()->loadFile(file.fileName(), &error));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    // After the save the list stands on the new row, so the current F_ID is the new employee's id.
    const qint64 id = f.list->rows()->fieldValue(u"F_ID").toLongLong();
    QCOMPARE(f.list->rows()->fieldText(u"F_code"), QStringLiteral("0002"));
    QCOMPARE(stored(Table, id, QStringLiteral("F_sex")).toString(), QStringLiteral("女"));
    QCOMPARE(stored(Table, id, QStringLiteral("F_dept")).toString(), QStringLiteral("车队"));
    QCOMPARE(stored(Table, id, QStringLiteral("F_SRdate")).toString(),
             QStringLiteral("1900-08-14"));
    QCOMPARE(stored(Table, id, QStringLiteral("F_RZdate")).toString(),
             QStringLiteral("2021-02-03"));
    QCOMPARE(stored(Table, id, QStringLiteral("F_JSnl")).toString(), QStringLiteral("5年"));
    QCOMPARE(stored(Table, id, QStringLiteral("F_empImage")).toByteArray(), gif);
    QCOMPARE(stored(Table, id, QStringLiteral("F_imagePath")).toString(),
             QStringLiteral("face.GIF"));

    // Clearing the photo stores none.
    QVERIFY(f.inEditor(true, [&](EmployeeEditor &e) {
        QVERIFY(e.photo()->hasPicture());
        // bbClearImage empties both F_empImage and F_imagePath.
        e.findChild<QPushButton *>(QStringLiteral("bbClearImage"))->click();
        e.okButton()->click();
    }));
    QVERIFY(stored(Table, id, QStringLiteral("F_empImage")).toByteArray().isEmpty());
    QCOMPARE(stored(Table, id, QStringLiteral("F_imagePath")).toString(), QString());

    // Moving from an employee of a listed department to one whose department was deleted from
    // the codes shows and saves the stored one, not the previous choice.
    QVERIFY(f.inEditor(true, [&](EmployeeEditor &e) {
        QCOMPARE(textOf(&e, "cbbDept"), QStringLiteral("车队"));
        e.findChild<QToolButton *>(QStringLiteral("nbPrior"))->click();
        QCOMPARE(textOf(&e, "edtName"), QStringLiteral("甲"));
        QCOMPARE(textOf(&e, "cbbDept"), QStringLiteral("已撤销部门"));
        e.okButton()->click();
    }));
    QCOMPARE(
        dm().QueryString(QStringLiteral("select F_dept from T_employee where F_code = '0001'")),
        QStringLiteral("已撤销部门"));
}

// refuseWrites makes writes to T_employee fail. The editor shows SaveFailedMessage, stays open and
// keeps each typed input. allowWrites restores writing before the count confirms that no row was
// added.
void EmployeeTest::refusedSaveKeepsEveryInput()
{
    EmployeeFixture f;
    f.open();
    QVERIFY(orvtest::refuseWrites(Table));
    QVERIFY(f.inEditor(false, [&](EmployeeEditor &e) {
        setText(&e, "edtCode", QStringLiteral("0009"));
        setText(&e, "edtName", QStringLiteral("丁"));
        setText(&e, "Memo1", QStringLiteral("备注"));
        e.okButton()->click();
        QCOMPARE(f.env.platform().lastText(), EditorDialog::SaveFailedMessage);
        QVERIFY(e.isVisible());
        QCOMPARE(textOf(&e, "edtCode"), QStringLiteral("0009"));
        QCOMPARE(textOf(&e, "edtName"), QStringLiteral("丁"));
        QCOMPARE(textOf(&e, "Memo1"), QStringLiteral("备注"));
    }));
    QVERIFY(orvtest::allowWrites(Table));
    QCOMPARE(count(Table), 0);
}

ORV_TEST(EmployeeTest)
#include "EmployeeTest.moc"
