/*
 * Tests for the operator login window. Each test connects a fresh TestEnvironment, then builds an
 * OperatorLoginWindow either alone or over a MainWindow, and drives its controls by object name.
 * It then checks the window's ending(), the messages recorded by the environment's platform, the
 * work log, Globals::CurrentOperator and the remembered last operator. The last test runs
 * Startup::run with hooks to see how a cancelled first login ends start-up.
 */
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "mainwin/MainWindow.h"
#include "session/OperatorLoginWindow.h"
#include "support/ModalHelper.h"
#include "support/OperatorFixture.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Ending = OperatorLoginWindow::Ending;

// The four controls of the login window, found by object name; a pointer is null if no child has
// that name.
struct LoginControls {
    QComboBox *name;
    QLineEdit *password;
    QPushButton *ok;
    QPushButton *cancel;
};

// Takes a plain QWidget so it also serves the modal login window handed to the callback of
// whenModalNamed at start-up.
LoginControls controls(QWidget *window)
{
    return {window->findChild<QComboBox *>("cbbOperName"),
            window->findChild<QLineEdit *>("edtPassWord"),
            window->findChild<QPushButton *>("btnOk"),
            window->findChild<QPushButton *>("btnCancel")};
}

// One login attempt without keys: the name goes in as the combo box's current text and 确定 is
// clicked directly, so where the focus is plays no part here.
void type(QWidget *window, const QString &name, const QString &password)
{
    LoginControls c = controls(window);
    c.name->setCurrentText(name);
    c.password->setText(password);
    c.ok->click();
}

int countOf(const QStringList &texts, const QString &text)
{
    return int(texts.count(text));
}

} // namespace

class LoginWindowTest : public QObject {
    Q_OBJECT
private slots:
    void administratorWithEmptyPassword_data();
    void administratorWithEmptyPassword();
    void fourthWrongPasswordEndsTheAttempt_data();
    void fourthWrongPasswordEndsTheAttempt();
    void unknownOrMissingNameDoesNotCount();
    void damagedStoredPasswordLetsNobodyIn();
    void nameBoxOffersOperatorsAndTheLastOne();
    void onlyTheButtonsLeave();
    void enterMovesThroughTheControls();
    void enterInThePasswordLogsInTheRememberedName_data();
    void enterInThePasswordLogsInTheRememberedName();
    void cancelledFirstLoginEndsBeforeTheMainWindowShows();
};

// The second row checks that the name matches the stored "admin" regardless of letter case and
// surrounding blanks.
void LoginWindowTest::administratorWithEmptyPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("as stored") << "admin";
    QTest::newRow("other case, blanks around") << "  ADMIN ";
}

void LoginWindowTest::administratorWithEmptyPassword()
{
    QFETCH(QString, typed);
    TestEnvironment env;
    env.connect();
    MainWindow main;
    OperatorLoginWindow login(LoginMode::FirstLogin, &main);
    login.show();

    type(&login, typed, QString());

    // The session keeps the name as typed after trimming, so "  ADMIN " gives "ADMIN" and not the
    // stored "admin"; the status panel shows it after one leading space.
    QCOMPARE(login.ending(), Ending::LoggedIn);
    QVERIFY(!login.isVisible());
    QCOMPARE(Globals::CurrentOperator, typed.trimmed());
    QCOMPARE(main.statusText(1), QStringLiteral(" ") + typed.trimmed());
    QVERIFY(env.platform().shown.isEmpty());
    // The administrator sees these sampled commands from each of the four hundreds.
    for (int number : {101, 206, 311, 410})
        QVERIFY(main.commandAction(number)->isVisible());
}

// A refused first login logs with an empty operator, because nobody is logged in yet; a refused
// change logs under "admin", who stays logged in.
void LoginWindowTest::fourthWrongPasswordEndsTheAttempt_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("finalMessage");
    QTest::addColumn<QString>("logAction");
    QTest::addColumn<QString>("logOperator");
    QTest::newRow("first login") << int(LoginMode::FirstLogin) << "非法操作员!"
                                 << "登录失败！"
                                 << "";
    QTest::newRow("change of operator") << int(LoginMode::ChangeOperator) << "更换操作员失败!"
                                        << "更换操作员失败！"
                                        << "admin";
}

void LoginWindowTest::fourthWrongPasswordEndsTheAttempt()
{
    QFETCH(int, mode);
    QFETCH(QString, finalMessage);
    QFETCH(QString, logAction);
    QFETCH(QString, logOperator);
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addOperator(QStringLiteral("zhang"), QStringLiteral("Secret")));
    MainWindow main;
    // For a change of operator, "admin" first logs in with the empty password through a window
    // that is never shown, so a session exists to be kept.
    if (LoginMode(mode) == LoginMode::ChangeOperator) {
        OperatorLoginWindow first(LoginMode::FirstLogin, &main);
        type(&first, QStringLiteral("admin"), QString());
        QCOMPARE(first.ending(), Ending::LoggedIn);
    }
    // Taken after that first login, so that the comparison at the end of the loop shows that the
    // three wrong passwords alone write nothing to the log.
    const auto logBefore = orvtest::logEntries();
    OperatorLoginWindow login(LoginMode(mode), &main);
    login.show();

    // Exact comparison: other case and a trailing blank are wrong too.
    const QStringList wrong{"secret", "Secret ", "x", "SECRET"};
    // The first three wrong passwords each show WrongPasswordMessage and leave the window open and
    // visible.
    for (int i = 0; i < 3; ++i) {
        type(&login, QStringLiteral("zhang"), wrong.at(i));
        QCOMPARE(login.ending(), Ending::Open);
        QVERIFY(login.isVisible());
        QCOMPARE(env.platform().lastText(), OperatorLoginWindow::WrongPasswordMessage);
    }
    QCOMPARE(orvtest::logEntries(), logBefore);
    // The fourth wrong password refuses: the window hides, the last message is the mode's error,
    // and one log entry is written as the pair (operator, action).
    type(&login, QStringLiteral("zhang"), wrong.at(3));

    QCOMPARE(login.ending(), Ending::Refused);
    QVERIFY(!login.isVisible());
    const QStringList texts = env.platform().texts();
    QCOMPARE(countOf(texts, OperatorLoginWindow::WrongPasswordMessage), 3);
    QCOMPARE(texts.constLast(), finalMessage);
    QCOMPARE(env.platform().shown.constLast().kind, Platform::MessageKind::Error);
    QCOMPARE(orvtest::logEntries().constLast(), qMakePair(logOperator, logAction));
    // A refused change keeps the session as it was.
    QCOMPARE(Globals::CurrentOperator, logOperator);
}

// Five unknown names and one blank name each show a message but leave attempts() at 0. The focus
// starts in the password, so the final check proves that the blank-name message moves it to the
// name box; QTRY waits in case that move is queued.
void LoginWindowTest::unknownOrMissingNameDoesNotCount()
{
    TestEnvironment env;
    env.connect();
    OperatorLoginWindow login(LoginMode::FirstLogin, nullptr);
    login.show();
    QApplication::setActiveWindow(&login);
    QVERIFY(QTest::qWaitForWindowActive(&login));
    controls(&login).password->setFocus();
    for (int i = 0; i < 5; ++i)
        type(&login, QStringLiteral("nobody"), QStringLiteral("x"));
    type(&login, QStringLiteral("   "), QStringLiteral("x"));

    QCOMPARE(login.attempts(), 0);
    QCOMPARE(login.ending(), Ending::Open);
    const QStringList texts = env.platform().texts();
    QCOMPARE(countOf(texts, OperatorLoginWindow::UnknownMessage), 5);
    QCOMPARE(texts.constLast(), OperatorLoginWindow::NoNameMessage);
    QTRY_VERIFY(controls(&login).name->hasFocus());

    // The counter still allows three wrong passwords of an existing operator.
    for (int i = 0; i < 3; ++i)
        type(&login, QStringLiteral("admin"), QStringLiteral("wrong"));
    QCOMPARE(login.ending(), Ending::Open);
    type(&login, QStringLiteral("admin"), QString());
    QCOMPARE(login.ending(), Ending::LoggedIn);
}

// A stored text that no password matches, not even the empty one, counts as a wrong password. The
// same window is reused, so the later success follows one counted failure.
void LoginWindowTest::damagedStoredPasswordLetsNobodyIn()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addOperator(QStringLiteral("zhao"), QString()));
    dm().db().exec(QStringLiteral("update OperList set F_PassWord = 'p1:damaged' where "
                                  "F_Name = 'zhao'"));
    OperatorLoginWindow login(LoginMode::FirstLogin, nullptr);
    type(&login, QStringLiteral("zhao"), QString());
    QCOMPARE(login.ending(), Ending::Open);
    QCOMPARE(env.platform().lastText(), OperatorLoginWindow::WrongPasswordMessage);

    // An empty stored text is the empty password.
    dm().db().exec(QStringLiteral("update OperList set F_PassWord = '' where F_Name = 'zhao'"));
    type(&login, QStringLiteral("zhao"), QString());
    QCOMPARE(login.ending(), Ending::LoggedIn);
}

// The name box holds an empty first entry plus one entry per operator, here "admin" and 李四, for
// three in all. Each block destroys its window before the next one is built, so each window reads
// the setting anew.
void LoginWindowTest::nameBoxOffersOperatorsAndTheLastOne()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addOperator(QStringLiteral("李四"), QStringLiteral("4")));
    {
        OperatorLoginWindow login(LoginMode::FirstLogin, nullptr);
        QComboBox *names = controls(&login).name;
        QCOMPARE(names->count(), 3);
        QCOMPARE(names->itemText(0), QString());
        QCOMPARE(names->currentText(), QString()); // no config.ini yet
        type(&login, QStringLiteral("李四"), QStringLiteral("4"));
        QCOMPARE(login.ending(), Ending::LoggedIn);
    }
    {
        // A failed attempt afterwards does not replace the remembered name.
        OperatorLoginWindow login(LoginMode::FirstLogin, nullptr);
        QCOMPARE(controls(&login).name->currentText(), QStringLiteral("李四"));
        type(&login, QStringLiteral("admin"), QStringLiteral("wrong"));
    }
    OperatorLoginWindow next(LoginMode::FirstLogin, nullptr);
    QCOMPARE(controls(&next).name->currentText(), QStringLiteral("李四"));
    // The remembered name is stored in the environment's config.ini under Setting::LastOperator.
    IniFile config(env.path("config.ini"));
    QCOMPARE(Settings(&config).text(Setting::LastOperator), QStringLiteral("李四"));
}

// close() stands for the system close request and Escape for the keyboard; the window refuses both
// and stays open. Only 取消 ends it, with Cancelled.
void LoginWindowTest::onlyTheButtonsLeave()
{
    TestEnvironment env;
    env.connect();
    OperatorLoginWindow login(LoginMode::ChangeOperator, nullptr);
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    login.close(); // what Alt+F4 asks for
    QTest::keyClick(&login, Qt::Key_Escape);
    QVERIFY(login.isVisible());
    QCOMPARE(login.ending(), Ending::Open);

    controls(&login).cancel->click();
    QCOMPARE(login.ending(), Ending::Cancelled);
    QVERIFY(!login.isVisible());
}

// The focus starts in the password with the name box empty. Following the tab order, which wraps
// from the name back to 确定, Enter goes password → name → 确定. The password stays empty, which is
// the right password for "admin".
void LoginWindowTest::enterMovesThroughTheControls()
{
    TestEnvironment env;
    env.connect();
    OperatorLoginWindow login(LoginMode::FirstLogin, nullptr);
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    QApplication::setActiveWindow(&login);
    LoginControls c = controls(&login);
    c.password->setFocus();
    QTRY_VERIFY(c.password->hasFocus());

    // Tab order: 确定, 取消, the password, the name. Enter in a box moves on...
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(c.name->hasFocus());
    c.name->setCurrentText(QStringLiteral("admin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(c.ok->hasFocus());
    QCOMPARE(login.ending(), Ending::Open);
    // ...and on a focused button presses it: "admin", Enter, Enter logs in.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(login.ending(), Ending::LoggedIn);
}

// An empty message column means that the attempt that logs in shows nothing, so lastText() is
// expected to be empty.
void LoginWindowTest::enterInThePasswordLogsInTheRememberedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("message");
    QTest::newRow("right password") << "4" << int(Ending::LoggedIn) << "";
    QTest::newRow("wrong password")
        << "5" << int(Ending::Open) << OperatorLoginWindow::WrongPasswordMessage;
}

// With a remembered name, the window opens with the focus already in the password. Unlike the
// previous test, where the name box was empty and Enter moved on, Enter in the password here
// submits the login. After a wrong password the focus stays in the password field.
void LoginWindowTest::enterInThePasswordLogsInTheRememberedName()
{
    QFETCH(QString, typed);
    QFETCH(int, ending);
    QFETCH(QString, message);
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addOperator(QStringLiteral("李四"), QStringLiteral("4")));
    QVERIFY(Settings::program().setText(Setting::LastOperator, QStringLiteral("李四")));
    OperatorLoginWindow login(LoginMode::FirstLogin, nullptr);
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    QApplication::setActiveWindow(&login);
    LoginControls c = controls(&login);
    QTRY_VERIFY(c.password->hasFocus());

    QTest::keyClicks(c.password, typed);
    QTest::keyClick(c.password, Qt::Key_Return);
    QCOMPARE(int(login.ending()), ending);
    QCOMPARE(env.platform().lastText(), message);
    if (login.ending() == Ending::Open)
        QVERIFY(c.password->hasFocus());
    else
        QCOMPARE(Globals::CurrentOperator, QStringLiteral("李四"));
}

// The hooks record the main window in a QPointer, which turns null when the window is destroyed,
// and record whether it was visible when the first login began. The modal callback presses 取消 on
// the login window, so Startup::run must return null without ever showing the main window and with
// no operator set.
void LoginWindowTest::cancelledFirstLoginEndsBeforeTheMainWindowShows()
{
    TestEnvironment env;
    env.connect();
    DataModule &module = *env.dataModule();
    bool shown = false;
    QPointer<QWidget> created;
    StartupHooks hooks;
    hooks.createMainWindow = [&] {
        auto window = std::make_unique<MainWindow>();
        created = window.get();
        return std::unique_ptr<QWidget>(std::move(window));
    };
    hooks.firstLogin = [&](QWidget *window) {
        shown = window->isVisible();
        return ShowLogin(LoginMode::FirstLogin, qobject_cast<MainWindow *>(window));
    };
    bool cancelled = false;
    orvtest::whenModalNamed(QStringLiteral("TfrmOperLogin"), [&](QWidget *login) {
        controls(login).cancel->click();
        cancelled = true;
    });

    std::unique_ptr<QWidget> result = Startup::run(module, hooks);

    QVERIFY(cancelled);
    QVERIFY(!result);
    QVERIFY(!shown);
    QVERIFY(!created); // the main window was freed without being shown
    QCOMPARE(Globals::CurrentOperator, QString());
}

ORV_TEST(LoginWindowTest)
#include "LoginWindowTest.moc"
