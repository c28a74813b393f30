// Operator administration and the login without windows: the rules of the operator save, the
// change of password, the stored hash, the re-storing of older forms at login and the owning-unit
// restriction that follows F_clFlag.
#include "session/OperatorAccounts.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Passwords.h"
#include "session/LoginAttempts.h"
#include "session/Session.h"
#include "support/OperatorFixture.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

using Field = OperatorOutcome::Field;
using Outcome = LoginAttempts::Outcome;

qint64 idOf(const QString &name)
{
    // The result is 0 when the query fails or the name does not match exactly one row. The tests
    // use 0 for "no such operator", and a form id of 0 for a new operator.
    const QueryResult r =
        dm().db().query(QStringLiteral("select F_ID from OperList where F_Name = :n"),
                        {{QStringLiteral("n"), name}});
    return r.ok && r.rows.rowCount() == 1 ? r.rows.integer(0, 0) : 0;
}

QString storedPassword(const QString &name)
{
    // This is the raw text stored in F_PassWord. The tests compare it before and after to see
    // whether a save or login rewrote it.
    return dm()
        .db()
        .query(QStringLiteral("select F_PassWord from OperList where F_Name = :n"),
               {{QStringLiteral("n"), name}})
        .rows.text(0, 0);
}

using orvtest::grantedPermissions;
using orvtest::operatorCount;

Outcome login(const QString &name, const QString &password)
{
    // A new LoginAttempts in FirstLogin mode is built for each check, and its outcome is compared
    // directly.
    return LoginAttempts(LoginMode::FirstLogin).check(name, password);
}

OperatorForm newOperator(const QString &name, const QString &password = {})
{
    // The confirmation is set equal to the password so the save's confirmation check passes; the
    // password defaults to empty.
    OperatorForm form;
    form.name = name;
    form.password = password;
    form.confirmation = password;
    return form;
}

} // namespace

class OperatorAccountsTest : public QObject {
    Q_OBJECT
private slots:
    void refusedSaves_data();
    void refusedSaves();
    void saveWritesOperatorAndOfferedPermissionsOnly();
    void changingKeepsThePasswordWhenLeftEmpty();
    void deletingRefusesTheAdministratorAndKeepsPermissions();
    void changeOwnPassword_data();
    void changeOwnPassword();
    void loginRestoresOlderFormsAsHashes_data();
    void loginRestoresOlderFormsAsHashes();
    void restrictionFollowsTheChoiceNotTheHiddenList_data();
    void restrictionFollowsTheChoiceNotTheHiddenList();
};

void OperatorAccountsTest::refusedSaves_data()
{
    QTest::addColumn<QString>("editing"); // the operator changed; empty for a new one
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    // The focus column holds the int value of the field the refusal should focus; most rows expect
    // Field::Name.
    const int name = int(Field::Name);
    // The duplicate check ignores case and surrounding blanks. ÄRGER matches the operator ärger
    // added in refusedSaves, so the case folding is not limited to ASCII.
    QTest::newRow("Admin beside admin") << ""
                                        << "Admin"
                                        << ""
                                        << "" << 0 << "" << OperatorAccounts::DuplicateName << name;
    QTest::newRow("admin with blanks") << ""
                                       << "  ADMIN "
                                       << ""
                                       << "" << 0 << "" << OperatorAccounts::DuplicateName << name;
    QTest::newRow("existing name in another case, not ASCII")
        << ""
        << "ÄRGER"
        << ""
        << "" << 0 << "" << OperatorAccounts::DuplicateName << name;
    // Renaming an existing operator onto another's name is refused just as adding it is, and so is
    // renaming one to admin.
    QTest::newRow("renamed onto another operator")
        << "调度员"
        << "ärger"
        << ""
        << "" << 0 << "" << OperatorAccounts::DuplicateName << name;
    QTest::newRow("renamed to admin") << "调度员"
                                      << "Admin"
                                      << ""
                                      << "" << 0 << "" << OperatorAccounts::DuplicateName << name;
    // The built-in administrator is refused as a whole, so no single field takes the focus.
    QTest::newRow("the administrator itself")
        << "admin"
        << "admin"
        << "x"
        << "x" << 0 << "" << OperatorAccounts::BuiltInNotEditable << int(Field::None);
    QTest::newRow("blank name") << ""
                                << "   "
                                << ""
                                << "" << 0 << "" << OperatorAccounts::NameEmpty << name;
    // Here "abc" and "abc " differ, so the save compares password and confirmation untrimmed.
    // changeOwnPassword compares them trimmed.
    QTest::newRow("confirmation differs")
        << ""
        << "新人"
        << "abc"
        << "abc " << 0 << "" << OperatorAccounts::ConfirmationWrong << int(Field::Confirmation);
    // When editing, a typed password needs its confirmation. Only leaving both empty keeps the old
    // password, as changingKeepsThePasswordWhenLeftEmpty shows.
    QTest::newRow("password typed, confirmation left empty")
        << "调度员"
        << "调度员"
        << "abc"
        << "" << 0 << "" << OperatorAccounts::ConfirmationWrong << int(Field::Confirmation);
    // A units text of blanks only counts as no unit when the scope is own units.
    QTest::newRow("own units without a unit")
        << ""
        << "新人"
        << ""
        << "" << 1 << "  " << OperatorAccounts::UnitsMissing << int(Field::Units);
}

void OperatorAccountsTest::refusedSaves()
{
    QFETCH(QString, editing);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(int, scope);
    QFETCH(QString, units);
    QFETCH(QString, message);
    QFETCH(int, focus);
    TestEnvironment env;
    env.connect();
    // 调度员 starts with password "old" and ärger with none; these are the names the duplicate rows
    // clash with.
    QVERIFY(orvtest::addOperator(QStringLiteral("调度员"), QStringLiteral("old")));
    QVERIFY(orvtest::addOperator(QStringLiteral("ärger"), QString()));
    const qint64 before = operatorCount();
    // The admin's stored text is kept so the test can show that no refused save touched it.
    const QString adminPassword = storedPassword(QStringLiteral("admin"));

    OperatorForm form;
    form.id = editing.isEmpty() ? 0 : idOf(editing);
    form.name = name;
    form.password = password;
    form.confirmation = confirmation;
    form.unitScope = scope;
    form.units = units;
    // A permission is ticked so a save that wrongly went through would show up in 调度员's granted
    // permissions.
    form.permissions = {QStringLiteral("车辆档案管理")};
    const OperatorOutcome outcome = OperatorAccounts::save(dm().db(), form);

    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.message, message);
    QCOMPARE(int(outcome.focus), focus);
    // A refusal changes nothing: the operator count, both passwords and the permissions stay as
    // they were, and no transaction is left open.
    QCOMPARE(operatorCount(), before);
    QVERIFY(CheckPass(storedPassword(QStringLiteral("调度员")), QStringLiteral("old")));
    QCOMPARE(storedPassword(QStringLiteral("admin")), adminPassword);
    QVERIFY(grantedPermissions(QStringLiteral("调度员")).isEmpty());
    QVERIFY(!dm().db().inTransaction());
}

void OperatorAccountsTest::saveWritesOperatorAndOfferedPermissionsOnly()
{
    TestEnvironment env;
    env.connect();
    // After this update the offered list must leave out 系统数据清理 while still holding 车辆档案管理.
    QVERIFY(dm().db().exec(QStringLiteral("update Limits set F_flag = 0 where F_code = '107'")));
    const QStringList offered = OperatorAccounts::offeredPermissions(dm().db());
    QVERIFY(offered.contains(QStringLiteral("车辆档案管理")));
    QVERIFY(!offered.contains(QStringLiteral("系统数据清理")));

    // The name is stored trimmed as 王五. The password keeps its inner blank, and the description
    // keeps its quote.
    OperatorForm form = newOperator(QStringLiteral("  王五 "), QStringLiteral("口令 1"));
    form.description = QStringLiteral("它's 描述");
    form.unitScope = 1;
    // The units text is trimmed but its quotes are kept, so F_carS holds 'B'.
    form.units = QStringLiteral(" 'B' ");
    // Ticked in another order, one not offered, one unknown.
    form.permissions = {QStringLiteral("车辆档案管理"), QStringLiteral("系统数据清理"),
                        QStringLiteral("员工档案管理"), QStringLiteral("没有这个权限")};
    const OperatorOutcome outcome = OperatorAccounts::save(dm().db(), form);
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    QCOMPARE(outcome.id, idOf(QStringLiteral("王五")));
    // Only permissions that are both offered and known are granted, listed in the order
    // grantedPermissions returns them.
    QCOMPARE(grantedPermissions(QStringLiteral("王五")),
             (QStringList{QStringLiteral("员工档案管理"), QStringLiteral("车辆档案管理")}));
    const QueryResult row = dm().db().query(QStringLiteral(
        "select F_Mem, F_flag, F_clFlag, F_carS from OperList where F_Name = '王五'"));
    QCOMPARE(row.rows.text(0, 0), form.description);
    // The new operator is stored with F_flag 0, and F_clFlag takes the unit scope of 1.
    QCOMPARE(row.rows.integer(0, 1), 0);
    QCOMPARE(row.rows.integer(0, 2), 1);
    QCOMPARE(row.rows.text(0, 3), QStringLiteral("'B'"));
    // The stored text is not the password, and only the password (untrimmed) logs in.
    const QString stored = storedPassword(QStringLiteral("王五"));
    QVERIFY(!stored.contains(QStringLiteral("口令")));
    QCOMPARE(login(QStringLiteral("王五"), QStringLiteral("口令 1")), Outcome::Accepted);
    // The password is not trimmed or changed at login: dropping the inner blank is refused.
    QCOMPARE(login(QStringLiteral("王五"), QStringLiteral("口令1")), Outcome::WrongPassword);
    // A successful login leaves a current stored form unchanged.
    QCOMPARE(storedPassword(QStringLiteral("王五")), stored);

    // With no permission ticked, a second operator gets no OperLimit row.
    const OperatorOutcome bare =
        OperatorAccounts::save(dm().db(), newOperator(QStringLiteral("赵六")));
    QVERIFY(bare.ok);
    QVERIFY(grantedPermissions(QStringLiteral("赵六")).isEmpty());
    QCOMPARE(login(QStringLiteral("赵六"), QString()), Outcome::Accepted);
}

void OperatorAccountsTest::changingKeepsThePasswordWhenLeftEmpty()
{
    TestEnvironment env;
    env.connect();
    OperatorForm form = newOperator(QStringLiteral("王五"), QStringLiteral("first"));
    form.permissions = {QStringLiteral("车辆档案管理")};
    QVERIFY(OperatorAccounts::save(dm().db(), form).ok);

    // load returns empty password and confirmation. Saving the loaded form unchanged keeps
    // "first", and only filling both fields replaces it.
    std::optional<OperatorForm> loaded = OperatorAccounts::load(dm().db(), idOf("王五"));
    QVERIFY(loaded);
    QVERIFY(loaded->password.isEmpty());
    QVERIFY(loaded->confirmation.isEmpty());
    QCOMPARE(loaded->permissions, QStringList{QStringLiteral("车辆档案管理")});
    loaded->description = QStringLiteral("改过");
    loaded->permissions = {QStringLiteral("员工档案管理")};
    QVERIFY(OperatorAccounts::save(dm().db(), *loaded).ok);
    QCOMPARE(login(QStringLiteral("王五"), QStringLiteral("first")), Outcome::Accepted);
    QCOMPARE(grantedPermissions(QStringLiteral("王五")),
             QStringList{QStringLiteral("员工档案管理")});

    loaded->password = loaded->confirmation = QStringLiteral("second");
    QVERIFY(OperatorAccounts::save(dm().db(), *loaded).ok);
    QCOMPARE(login(QStringLiteral("王五"), QStringLiteral("first")), Outcome::WrongPassword);
    QCOMPARE(login(QStringLiteral("王五"), QStringLiteral("second")), Outcome::Accepted);
}

void OperatorAccountsTest::deletingRefusesTheAdministratorAndKeepsPermissions()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addOperator(QStringLiteral("王五"), QString(), {},
                                 {QStringLiteral("车辆档案管理")}));
    // Removing the built-in administrator is refused with BuiltInNotDeletable, and its row stays.
    const OperatorOutcome admin = OperatorAccounts::remove(dm().db(), idOf("admin"));
    QVERIFY(!admin.ok);
    QCOMPARE(admin.message, OperatorAccounts::BuiltInNotDeletable);
    QVERIFY(idOf(QStringLiteral("admin")) > 0);
    QVERIFY(OperatorAccounts::remove(dm().db(), idOf("王五")).ok);
    // Removing 王五 deletes the OperList row, but its granted permissions are still listed
    // afterwards.
    QCOMPARE(idOf(QStringLiteral("王五")), 0);
    QCOMPARE(grantedPermissions(QStringLiteral("王五")),
             QStringList{QStringLiteral("车辆档案管理")});
}

void OperatorAccountsTest::changeOwnPassword_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    // The fits column is the only password that must log in after the change; the loop below
    // checks the others fail.
    QTest::addColumn<QString>("fits"); // the password that logs in afterwards
    QTest::newRow("changed") << "old"
                             << "新口令"
                             << "新口令" << OperatorAccounts::PasswordChanged << "新口令";
    // The new password and its confirmation match once trimmed, but the password stored is " new"
    // exactly as typed.
    QTest::newRow("blanks around: compared trimmed, stored as typed")
        << "old"
        << " new"
        << "new " << OperatorAccounts::PasswordChanged << " new";
    // The old password is checked case-sensitively, so "OLD" does not match "old".
    QTest::newRow("wrong old password") << "OLD"
                                        << "new"
                                        << "new" << OperatorAccounts::OldPasswordWrong << "old";
    QTest::newRow("confirmation differs") << "old"
                                          << "new"
                                          << "neu" << OperatorAccounts::NewPasswordWrong << "old";
}

void OperatorAccountsTest::changeOwnPassword()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, fits);
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addOperator(QStringLiteral("王五"), QStringLiteral("old")));
    const OperatorOutcome outcome = OperatorAccounts::changePassword(
        dm().db(), QStringLiteral("王五"), oldPassword, newPassword, confirmation);
    QCOMPARE(outcome.message, message);
    // ok is true exactly when the message is PasswordChanged.
    QCOMPARE(outcome.ok, message == OperatorAccounts::PasswordChanged);
    QCOMPARE(login(QStringLiteral("王五"), fits), Outcome::Accepted);
    // Each candidate other than fits is refused. For a refused change the new password fails; for
    // an accepted one the old fails.
    for (const QString &other : {QStringLiteral("old"), newPassword})
        if (other != fits)
            QCOMPARE(login(QStringLiteral("王五"), other), Outcome::WrongPassword);
    // No such operator: nothing to say, nothing changed.
    QVERIFY(OperatorAccounts::changePassword(dm().db(), QStringLiteral("nobody"), {}, {}, {})
                .message.isEmpty());
}

void OperatorAccountsTest::loginRestoresOlderFormsAsHashes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("password");
    // Each row pairs a stored text in an older form with the password that must log in against it.
    QTest::newRow("empty text of an old database") << ""
                                                   << "";
    QTest::newRow("encoded") << "p1:ZTOYrdfMDRr3EGpRk91ARhJY26Ou"
                             << "旧口令";
    QTest::newRow("encoded empty") << "p1:wMwMJbPrXxnf2++l"
                                   << "";
}

void OperatorAccountsTest::loginRestoresOlderFormsAsHashes()
{
    QFETCH(QString, stored);
    QFETCH(QString, password);
    TestEnvironment env;
    env.connect();
    // The admin's stored text is overwritten directly, as an older database would hold it.
    QVERIFY(
        dm().db().exec(QStringLiteral("update OperList set F_PassWord = :p where F_Name = 'admin'"),
                       {{QStringLiteral("p"), stored}}));
    // A wrong password leaves the old form alone.
    QCOMPARE(login(QStringLiteral("admin"), password + u'x'), Outcome::WrongPassword);
    QCOMPARE(storedPassword(QStringLiteral("admin")), stored);

    // "Admin" logs in as admin, so the name match ignores case. Success replaces the stored text
    // with an argon2id hash.
    QCOMPARE(login(QStringLiteral("Admin"), password), Outcome::Accepted);
    const QString hash = storedPassword(QStringLiteral("admin"));
    QVERIFY(hash.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(!PassNeedsRestore(hash));
    QCOMPARE(login(QStringLiteral("admin"), password), Outcome::Accepted);
    QCOMPARE(storedPassword(QStringLiteral("admin")), hash); // a hash is kept as it is
    QCOMPARE(login(QStringLiteral("admin"), password + u'x'), Outcome::WrongPassword);
}

void OperatorAccountsTest::restrictionFollowsTheChoiceNotTheHiddenList_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QStringList>("plates");
    const QStringList all{"京A1", "京B1"};
    // Unit B is the only one in the operator's list, so own units should show 京B1 alone. With the
    // scope set to all units, the list is ignored even when it is kept.
    QTest::newRow("all units, list kept from before") << 0 << "'B'" << all;
    QTest::newRow("own units") << 1 << "'B'" << QStringList{"京B1"};
    QTest::newRow("all units, no list") << 0 << "" << all;
    QTest::newRow("own units without a list sees none") << 1 << "" << QStringList{};
}

void OperatorAccountsTest::restrictionFollowsTheChoiceNotTheHiddenList()
{
    QFETCH(int, scope);
    QFETCH(QString, units);
    QFETCH(QStringList, plates);
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addVehicle(QStringLiteral("京A1"), QStringLiteral("A")));
    QVERIFY(orvtest::addVehicle(QStringLiteral("京B1"), QStringLiteral("B")));
    // Saved the way the administration saves it: switching back to 全部显示所有公司 keeps the text.
    QVERIFY(orvtest::addOperator(QStringLiteral("王五"), QString(), QStringLiteral("'B'")));
    OperatorForm form = *OperatorAccounts::load(dm().db(), idOf("王五"));
    form.unitScope = scope;
    form.units = units;
    if (scope == 1 && units.isEmpty()) // the editor refuses this; an older row may hold it
        QVERIFY(dm().db().exec(
            QStringLiteral("update OperList set F_clFlag = 1, F_carS = '' where F_Name = '王五'")));
    else
        QVERIFY(OperatorAccounts::save(dm().db(), form).ok);

    // The filter and parameters read next are taken after the session starts for 王五. They should
    // then follow that operator's F_clFlag and F_carS.
    Session::StartSession(QStringLiteral("王五"), nullptr);
    const QueryResult cars =
        dm().db().query(QStringLiteral("select F_code from T_cars where (1=1) ") +
                            Globals::CarOfficeFilter + QStringLiteral("order by F_code"),
                        Globals::OfficeParams);
    QVERIFY2(cars.ok, qPrintable(cars.error));
    QStringList seen;
    for (int row = 0; row < cars.rows.rowCount(); ++row)
        seen << cars.rows.text(row, 0);
    QCOMPARE(seen, plates);
    // F_carS keeps the units text as given whatever the scope. Switching back to all units
    // therefore leaves the list stored but unused.
    const QueryResult kept =
        dm().db().query(QStringLiteral("select F_carS from OperList where F_Name = '王五'"));
    QCOMPARE(kept.rows.text(0, 0), units);
}

ORV_TEST(OperatorAccountsTest)
#include "OperatorAccountsTest.moc"
