// The operator windows as an administrator uses them: the list, the editor with its refusals,
// the series of new operators, the unit scope, the built-in administrator, and the change of the
// own password through its command. The rules themselves are tested without windows in
// tests/session.
#include "app/DataModule.h"
#include "app/Passwords.h"
#include "grids/DataGrid.h"
#include "session/LoginAttempts.h"
#include "session/OperatorAccounts.h"
#include "session/OperatorEditor.h"
#include "session/OperatorListWindow.h"
#include "support/ModalHelper.h"
#include "support/OperatorFixture.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

template <class T> T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

void click(QWidget *window, const char *name)
{
    // Clicks with a real mouse press and release, so the button reacts as it does for a user; for
    // a radio item 20 pixels high the click lands at (10, 10).
    auto *target = child<QAbstractButton>(window, name);
    // A radio item answers on its circle and caption, not across the whole width.
    const QPoint place = qobject_cast<QRadioButton *>(target)
                             ? QPoint(target->height() / 2, target->height() / 2)
                             : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, {}, place);
}

// A click on the check box of the item, where the mouse ticks it.
void clickCheck(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    // An absent caption makes this a no-op, so a wrong text only shows later, when the ticked
    // items are compared.
    if (found.isEmpty())
        return;
    // Brings the item into the viewport first; otherwise its visual rect lies outside the viewport
    // and the click would land on nothing or on another row.
    list->scrollToItem(found.first());
    // The option is built as the view would paint the item with a check indicator, so the style
    // returns the box in viewport coordinates.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(found.first());
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // Item views take mouse input on their viewport, not on the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// Returns the captions of the checked items in list order, to compare against what the editor
// keeps after a refusal or clears after a save.
QStringList ticked(QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            names << list->item(i)->text();
    return names;
}

// A click (or a double click) on the operator's row of the list's grid.
void clickRow(OperatorListWindow &list, const QString &name, bool twice = false)
{
    // Looks the row up in the operator data behind the grid by its F_Name field, and takes the
    // grid's view row as the same index.
    const int row = list.operators()->find(u"F_Name", name);
    QTableView *view = list.grid()->view();
    const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    // The single click comes first, so a double click both selects the row and opens the editor,
    // as in the unit-scope test.
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

// The tests read these columns by position: 0 is the stored password text, 1 the scope flag, 2 the
// unit text, so the select order must stay.
QueryResult operatorRow(const QString &name)
{
    return dm().db().query(
        QStringLiteral("select F_PassWord, F_clFlag, F_carS from OperList where F_Name = :n"),
        {{QStringLiteral("n"), name}});
}

using orvtest::grantedPermissions;
using orvtest::operatorCount;

bool logsIn(const QString &name, const QString &password)
{
    // Runs the real login rules in first-login mode on the stored account; true only on Accepted.
    return LoginAttempts(LoginMode::FirstLogin).check(name, password) ==
           LoginAttempts::Outcome::Accepted;
}

// Notes whether a window of that name is shown while it lives, and sends it away at once.
class ShownWatch : public QObject {
public:
    // Filters the whole application, so it sees the Show of a window created later, such as a
    // modal editor opened by a click.
    explicit ShownWatch(QString name) : m_name(std::move(name)) { qApp->installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_name) {
            shown = true;
            // Queued, so the reject runs from the event loop after the window has finished
            // showing, which lets the click that opened it return.
            QMetaObject::invokeMethod(watched, "reject", Qt::QueuedConnection);
        }
        // The event still reaches the window; the filter only watches.
        return false;
    }

private:
    QString m_name;
};

QString focusName(QWidget *window)
{
    // Empty when nothing in the window has focus, so a comparison with an expected field name
    // fails rather than dereferencing null.
    return window->focusWidget() ? window->focusWidget()->objectName() : QString();
}

} // namespace

class OperatorWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void editorRefusesAndKeepsWhatWasTyped_data();
    void editorRefusesAndKeepsWhatWasTyped();
    void newOperatorsInASeries();
    void switchingBackToAllUnitsKeepsTheText();
    void administratorCannotBeTouchedAndDeletionAsks();
    void changeOwnPassword_data();
    void changeOwnPassword();
};

// Each row makes the editor refuse a save: a name clashing with the built-in administrator's, a
// confirmation that differs, or the own-units scope with no unit; the focus column names the field
// that should get focus after the refusal.
void OperatorWindowsTest::editorRefusesAndKeepsWhatWasTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("ownUnits");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Admin beside admin")
        << "Admin"
        << ""
        << "" << false << OperatorAccounts::DuplicateName << "edtName";
    QTest::newRow("confirmation differs")
        << "new one"
        << "abc"
        << "abd" << false << OperatorAccounts::ConfirmationWrong << "edtConfirm";
    QTest::newRow("own units without a unit")
        << "new one"
        << ""
        << "" << true << OperatorAccounts::UnitsMissing << "edtCarS";
}

void OperatorWindowsTest::editorRefusesAndKeepsWhatWasTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, ownUnits);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TestEnvironment env;
    env.connect();
    // Counted before, so the last comparison proves the refused save inserted no operator.
    const qint64 before = operatorCount();
    OperatorListWindow list;
    list.show();

    bool open = false;
    QString focused;
    QString kept;
    // Registered before the click on btnNew, because the editor runs modally and that click does
    // not return until the handler closes it.
    orvtest::whenModalNamed(QStringLiteral("TFrmLimitGl"), [&](QWidget *editor) {
        QTest::keyClicks(child<QLineEdit>(editor, "edtName"), name);
        QTest::keyClicks(child<QLineEdit>(editor, "edtPassword"), password);
        QTest::keyClicks(child<QLineEdit>(editor, "edtConfirm"), confirmation);
        clickCheck(child<QListWidget>(editor, "clbLimits"), QStringLiteral("车辆档案管理"));
        if (ownUnits)
            click(editor, "rbOwnUnits");
        click(editor, "btnSave");
        // Read right after the refused save: the editor must still be open, focus must be on the
        // named field and the typed text must be kept.
        open = editor->isVisible();
        focused = focusName(editor);
        kept = child<QLineEdit>(editor, "edtName")->text() + u'|' +
               child<QLineEdit>(editor, "edtPassword")->text() + u'|' +
               ticked(child<QListWidget>(editor, "clbLimits")).join(u',');
        // Closing ends the modal editor so the click on btnNew returns.
        click(editor, "btnClose");
    });
    click(&list, "btnNew");

    QCOMPARE(env.platform().lastText(), message);
    QVERIFY(open);
    QCOMPARE(focused, focus);
    // The confirmation is not part of the kept text; the second row expects "new one|abc|"
    // followed by the ticked permission.
    QCOMPARE(kept, name + u'|' + password + QStringLiteral("|车辆档案管理"));
    QCOMPARE(operatorCount(), before);
}

void OperatorWindowsTest::newOperatorsInASeries()
{
    TestEnvironment env;
    env.connect();
    OperatorListWindow list;
    list.show();

    // Snapshot of the editor taken after each save; scope starts at -1 so an unread value shows
    // up.
    struct AfterSave {
        bool open = false;
        QString fields; // name|password|confirmation|description|units
        QStringList ticked;
        int scope = -1;
        bool unitsShown = true;
        QString focused;
        QString current; // the list's current operator
    };
    QString unitsCaption;
    AfterSave first;
    AfterSave second;
    orvtest::whenModalNamed(QStringLiteral("TFrmLimitGl"), [&](QWidget *editor) {
        auto *permissions = child<QListWidget>(editor, "clbLimits");
        // Captures the editor's fields, ticked items, scope (1 for own units, 0 otherwise), panel
        // visibility, focus and the list's current operator.
        const auto after = [&](AfterSave &a) {
            a.open = editor->isVisible();
            for (const char *name : {"edtName", "edtPassword", "edtConfirm"})
                a.fields += child<QLineEdit>(editor, name)->text() + u'|';
            a.fields += child<QPlainTextEdit>(editor, "mmoMem")->toPlainText() + u'|' +
                        child<QLineEdit>(editor, "edtCarS")->text();
            a.ticked = ticked(permissions);
            a.scope = child<QRadioButton>(editor, "rbOwnUnits")->isChecked() ? 1 : 0;
            a.unitsShown = child<QWidget>(editor, "pnlCarS")->isVisible();
            a.focused = focusName(editor);
            a.current = list.operators()->fieldText(u"F_Name");
        };
        QTest::keyClicks(child<QLineEdit>(editor, "edtName"), QStringLiteral("wang"));
        QTest::keyClicks(child<QLineEdit>(editor, "edtPassword"), QStringLiteral("pw 1"));
        QTest::keyClicks(child<QLineEdit>(editor, "edtConfirm"), QStringLiteral("pw 1"));
        QTest::keyClicks(child<QPlainTextEdit>(editor, "mmoMem"), QStringLiteral("note"));
        clickCheck(permissions, QStringLiteral("车辆档案管理"));
        clickCheck(permissions, QStringLiteral("员工档案管理"));
        click(editor, "rbOwnUnits");
        // Registered before btnCarS is clicked, since the unit picker is itself modal and the
        // click on btnCarS waits for it.
        orvtest::whenModalNamed(QStringLiteral("TDlgXzCltStr"), [&](QWidget *units) {
            unitsCaption = units->windowTitle();
            auto *names = child<QListWidget>(units, "clbItemList");
            // Ticked through the item state rather than by mouse; findItems must find the unit or
            // first() has no item.
            names->findItems(QStringLiteral("宁波分公司"), Qt::MatchExactly)
                .first()
                ->setCheckState(Qt::Checked);
            click(units, "btnOK");
        });
        click(editor, "btnCarS");
        click(editor, "btnSave");
        after(first);
        // The next operator, without any permission.
        QTest::keyClicks(child<QLineEdit>(editor, "edtName"), QStringLiteral("zhao"));
        click(editor, "btnSave");
        after(second);
        click(editor, "btnClose");
    });
    click(&list, "btnNew");

    QCOMPARE(unitsCaption, OperatorEditor::UnitsCaption);
    for (const AfterSave *a : {&first, &second}) {
        QVERIFY(a->open);
        // Five empty fields joined by four separators: every field is cleared after a save.
        QCOMPARE(a->fields, QStringLiteral("||||"));
        QCOMPARE(a->ticked, QStringList());
        QCOMPARE(a->scope, 0);
        QVERIFY(!a->unitsShown);
        QCOMPARE(a->focused, QStringLiteral("edtName"));
    }
    QCOMPARE(first.current, QStringLiteral("wang"));
    QCOMPARE(second.current, QStringLiteral("zhao"));
    // The list holds the operator present before plus the two saved in the series.
    QCOMPARE(list.operators()->rowCount(), 3);

    const QueryResult wang = operatorRow(QStringLiteral("wang"));
    // Scope flag 1 means own units, and the unit text is stored with single quotes around the unit
    // name.
    QCOMPARE(wang.rows.integer(0, 1), 1);
    QCOMPARE(wang.rows.text(0, 2), QStringLiteral("'宁波分公司'"));
    QCOMPARE(grantedPermissions(QStringLiteral("wang")),
             (QStringList{QStringLiteral("员工档案管理"), QStringLiteral("车辆档案管理")}));
    // The stored text is not the password, and only the password logs in.
    QVERIFY(!wang.rows.text(0, 0).contains(QStringLiteral("pw")));
    QVERIFY(logsIn(QStringLiteral("wang"), QStringLiteral("pw 1")));
    // The space is part of the password: "pw1" is refused where "pw 1" is accepted.
    QVERIFY(!logsIn(QStringLiteral("wang"), QStringLiteral("pw1")));
    // Saved with no permission ticked: no permission row at all.
    QCOMPARE(grantedPermissions(QStringLiteral("zhao")), QStringList());
    // An operator saved with no password logs in with an empty one.
    QVERIFY(logsIn(QStringLiteral("zhao"), QString()));
}

void OperatorWindowsTest::switchingBackToAllUnitsKeepsTheText()
{
    TestEnvironment env;
    env.connect();
    // Starts from an operator with own units, one unit and one permission, so switching back to
    // all units has text to keep.
    QVERIFY(orvtest::addOperator(QStringLiteral("wang"), QStringLiteral("old"),
                                 QStringLiteral("'宁波分公司'"), {QStringLiteral("车辆档案管理")}));
    OperatorListWindow list;
    list.show();
    auto *listUnits = child<QLineEdit>(&list, "edtCarS");
    // A single click selects the operator, and the list's own scope controls follow the current
    // row.
    clickRow(list, QStringLiteral("wang"));
    QCOMPARE(list.operators()->fieldText(u"F_Name"), QStringLiteral("wang"));
    QVERIFY(child<QRadioButton>(&list, "rbOwnUnits")->isChecked());
    QVERIFY(listUnits->isVisible());
    QCOMPARE(listUnits->text(), QStringLiteral("'宁波分公司'"));

    QString opened; // units shown|units text|password|confirmation|ticked
    bool hiddenAfterSwitch = false;
    orvtest::whenModalNamed(QStringLiteral("TFrmLimitGl"), [&](QWidget *editor) {
        // The editor opens with the old unit text and ticked permission but with empty password
        // fields, as the expected "1|'...'|||..." shows.
        opened = QString::number(child<QWidget>(editor, "pnlCarS")->isVisible()) + u'|' +
                 child<QLineEdit>(editor, "edtCarS")->text() + u'|' +
                 child<QLineEdit>(editor, "edtPassword")->text() + u'|' +
                 child<QLineEdit>(editor, "edtConfirm")->text() + u'|' +
                 ticked(child<QListWidget>(editor, "clbLimits")).join(u',');
        click(editor, "rbAllUnits");
        hiddenAfterSwitch = !child<QWidget>(editor, "pnlCarS")->isVisible();
        click(editor, "btnSave");
    });
    clickRow(list, QStringLiteral("wang"), true); // a double click opens the editor
    QCOMPARE(opened, QStringLiteral("1|'宁波分公司'|||车辆档案管理"));
    QVERIFY(hiddenAfterSwitch);
    QVERIFY(!list.findChild<OperatorEditor *>()); // a change closes the editor

    const QueryResult wang = operatorRow(QStringLiteral("wang"));
    // Scope flag back to 0 while the unit text stays in the row.
    QCOMPARE(wang.rows.integer(0, 1), 0);
    QCOMPARE(wang.rows.text(0, 2), QStringLiteral("'宁波分公司'"));
    // Saving with empty password fields leaves the old password in force.
    QVERIFY(logsIn(QStringLiteral("wang"), QStringLiteral("old")));
    QCOMPARE(list.operators()->fieldText(u"F_Name"), QStringLiteral("wang"));
    QVERIFY(child<QRadioButton>(&list, "rbAllUnits")->isChecked());
    QVERIFY(!listUnits->isVisible());

    // Chosen again, the units are still there.
    QString again;
    orvtest::whenModalNamed(QStringLiteral("TFrmLimitGl"), [&](QWidget *editor) {
        click(editor, "rbOwnUnits");
        again = child<QLineEdit>(editor, "edtCarS")->text();
        click(editor, "btnClose");
    });
    // btnEdit opens the editor for the operator still current after the save.
    click(&list, "btnEdit");
    // Choosing own units again shows the text that was kept in the database.
    QCOMPARE(again, QStringLiteral("'宁波分公司'"));
}

void OperatorWindowsTest::administratorCannotBeTouchedAndDeletionAsks()
{
    orvtest::LoggedInProgram program;
    QVERIFY(program.loggedIn());
    QVERIFY(orvtest::addOperator(QStringLiteral("wang"), QString(), {},
                                 {QStringLiteral("车辆档案管理")}));
    ScriptedPlatform &platform = program.env().platform();

    bool ran = false;
    QStringList texts;
    bool editorOpened = false;
    int rows = 0;
    orvtest::whenModalNamed(QStringLiteral("TfrmOperGl"), [&](QWidget *window) {
        // The window found by that object name is taken to be the operator list window.
        auto &list = *static_cast<OperatorListWindow *>(window);
        clickRow(list, QStringLiteral("admin"));
        // Lives only for this step: if the editor showed for the administrator, it is rejected at
        // once and editorOpened turns true.
        ShownWatch editor(QStringLiteral("TFrmLimitGl"));
        click(window, "btnEdit");
        editorOpened = editor.shown;
        // Deleting the administrator is refused with a message and no question, so no answer is
        // consumed.
        click(window, "btnDelete");
        clickRow(list, QStringLiteral("wang"));
        // Answers are consumed in order by the two deletion questions that follow: the first is
        // declined, the second accepted.
        platform.answers << Platform::Answer::No << Platform::Answer::Yes;
        click(window, "btnDelete"); // declined
        // Still two rows after the decline: the administrator and wang.
        rows = list.operators()->rowCount();
        click(window, "btnDelete");
        texts = platform.texts();
        ran = true;
        click(window, "btnClose");
    });
    // Cleared so the recorded texts hold only the messages of this window.
    platform.clearRecord();
    // The modal handler above does its clicks while this command's window is open, so it has run
    // by the time this returns.
    program.openCommand(103);
    QVERIFY(ran);
    QVERIFY(!editorOpened);
    const QString question = QStringLiteral("真的要删除当前操作员 \"wang\" 吗？");
    QCOMPARE(texts, (QStringList{OperatorAccounts::BuiltInNotEditable,
                                 OperatorAccounts::BuiltInNotDeletable, question, question}));
    QCOMPARE(rows, 2);
    // Only the administrator is left in the table after wang is deleted.
    QCOMPARE(operatorCount(), 1);
    QVERIFY(logsIn(QStringLiteral("admin"), QString()));
    // The permission rows of a deleted operator stay.
    QCOMPARE(grantedPermissions(QStringLiteral("wang")),
             QStringList{QStringLiteral("车辆档案管理")});
}

void OperatorWindowsTest::changeOwnPassword_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changed");
    // The old password is typed empty because the restricted operator starts with an empty
    // password, which the last check of the test also shows.
    QTest::newRow("changed") << ""
                             << "new 1"
                             << "new 1" << OperatorAccounts::PasswordChanged << true;
    QTest::newRow("wrong old password") << "x"
                                        << "new 1"
                                        << "new 1" << OperatorAccounts::OldPasswordWrong << false;
    QTest::newRow("confirmation differs") << ""
                                          << "new 1"
                                          << "new 2" << OperatorAccounts::NewPasswordWrong << false;
}

void OperatorWindowsTest::changeOwnPassword()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(bool, changed);
    orvtest::LoggedInProgram program(orvtest::Operator::Restricted);
    QVERIFY(program.loggedIn());
    // The restricted operator's name is used in the label and in the login checks.
    const QString name = orvtest::RestrictedName;
    ScriptedPlatform &platform = program.env().platform();
    // Cleared so the texts compared later come only from the password dialog.
    platform.clearRecord();

    // Typed as a person does: Enter moves on, and on 确定 it presses the button.
    QString label;
    QStringList path;
    bool stillOpen = true;
    orvtest::whenModalNamed(QStringLiteral("TfrmModPass"), [&](QWidget *dialog) {
        label = child<QLabel>(dialog, "lblOperator")->text();
        // Records the focused field before each entry; if nothing has focus the loop stops, and
        // the shorter path then fails the comparison.
        for (const QString &typed : {oldPassword, newPassword, confirmation}) {
            path << focusName(dialog);
            if (!dialog->focusWidget())
                break;
            QTest::keyClicks(dialog->focusWidget(), typed);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        }
        // After three Enter presses focus should be on btnOK, and Enter there presses it.
        path << focusName(dialog);
        if (dialog->focusWidget())
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        // Expected to be closed in every row, after a change and after a refusal alike.
        stillOpen = dialog->isVisible();
        if (stillOpen)
            dialog->close();
    });
    program.openCommand(102);

    // The label ends in a space after the operator's name.
    QCOMPARE(label, QStringLiteral("当前操作员：") + name + u' ');
    QCOMPARE(path, (QStringList{"edtOld", "edtNew", "edtCheck", "btnOK"}));
    QCOMPARE(platform.texts(), QStringList{message});
    QVERIFY(!stillOpen);
    QCOMPARE(logsIn(name, newPassword), changed);
    QCOMPARE(logsIn(name, QString()), !changed);
    // The stored password text does not hold the new password as typed.
    QVERIFY(!operatorRow(name).rows.text(0, 0).contains(newPassword));
}

ORV_TEST(OperatorWindowsTest)
#include "OperatorWindowsTest.moc"
