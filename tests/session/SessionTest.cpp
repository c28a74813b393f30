/*
 * Tests how a session starts against a fresh test database. OfficeFilters built from a stored unit
 * list are added to four of the application's statement forms, and each form must return the same
 * in-service plates. StartSession must fill the operator, unit filter, key-value and number-format
 * globals, write the last operator to the config file, log the login, and pass the name and time
 * to the view. Permissions come from the operator's role rows, while an administrator name gets
 * every code. Each slot builds and connects its own TestEnvironment before it adds rows, and
 * RecordingView records what the session hands to the view.
 */
#include "session/Session.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "app/OfficeFilters.h"
#include "app/Settings.h"
#include "session/SessionView.h"
#include "support/OperatorFixture.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

// Vehicles of three owning units (one out of service) with one repair record each.
void addFleet()
{
    // One vehicle row to insert: its plate, the unit text it is owned by, and a nonzero useFlag
    // for a vehicle out of service.
    struct Car {
        const char *plate;
        const char *office;
        int useFlag;
    };
    // The quote and the comma inside unit names test how the stored list is split. The fourth
    // plate shares unit B with the second but has useFlag 1, so every expected result leaves it
    // out.
    const Car cars[] = {{"京A0001", "李'记运输", 0},
                        {"京A0002", "B", 0},
                        {"京A0003", "C", 0},
                        {"京A0004", "B", 1},
                        {"京A0005", "甲,乙公司", 0}};
    for (const Car &car : cars) {
        orvtest::addVehicle(QString::fromUtf8(car.plate), QString::fromUtf8(car.office),
                            car.useFlag != 0);
        // Each vehicle, including the out-of-service one, gets exactly one repair record, so the
        // record-list and joined forms return each plate at most once.
        dm().db().exec(QStringLiteral("insert into T_WXrec(F_CPcode,F_WXdate) values(:code,"
                                      "'2024-05-01')"),
                       {{"code", QString::fromUtf8(car.plate)}});
    }
}

// Returns the first column of the result, sorted so that row order cannot fail a comparison. On a
// failed query it returns the single entry "error: " plus the engine's text, so QCOMPARE shows the
// cause instead of a bare mismatch.
QStringList column(const QString &sql, const SqlParams &params)
{
    QStringList values;
    const QueryResult r = dm().db().query(sql, params);
    if (!r.ok)
        return {QStringLiteral("error: ") + r.error};
    for (int row = 0; row < r.rows.rowCount(); ++row)
        values << r.rows.text(row, 0);
    values.sort();
    return values;
}

// A view stub that offers four permission codes and keeps the granted set, name and time that the
// session passes to it.
class RecordingView : public SessionView {
public:
    QStringList permissionCodes() const override { return codes; }
    void applyPermissions(const QSet<QString> &set) override { granted = set; }
    void showSession(const QString &name, const QDateTime &time) override
    {
        shownName = name;
        shownTime = time;
    }
    // The codes the session may choose from. An administrator is expected to receive all four.
    QStringList codes{"101", "104", "202", "301"};
    QSet<QString> granted;
    QString shownName;
    QDateTime shownTime;
};

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void officeFiltersRestrictEveryStatement_data();
    void officeFiltersRestrictEveryStatement();
    void startSessionSetsTheGlobals();
    void unrestrictedOperatorAfterRestrictedSeesEverything();
    void permissionsFollowTheTablesAndTheAdministratorRule();
};

void SessionTest::officeFiltersRestrictEveryStatement_data()
{
    // The unit list in its stored, quoted form, as fromStoredList receives it.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("plates"); // vehicles in service of the listed units
    // The doubled quote is one literal quote inside the first name, so this list names two units
    // and selects their two in-service vehicles.
    QTest::newRow("quote in a name") << "'李''记运输','B'" << QStringList{"京A0001", "京A0002"};
    QTest::newRow("comma in a name") << "'甲,乙公司'" << QStringList{"京A0005"};
    // The quotes and parentheses must stay part of one unit name that matches no vehicle. The
    // result is therefore empty and not every row.
    QTest::newRow("injection attempt stays a name") << "'x'') or (1=1'" << QStringList{};
    QTest::newRow("not blank but no name") << " , " << QStringList{};
}

void SessionTest::officeFiltersRestrictEveryStatement()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, plates);
    TestEnvironment env;
    env.connect();
    addFleet();
    const OfficeFilters f = OfficeFilters::fromStoredList(stored);
    // Every row, the nameless one included, must yield a car filter, and no quote may appear in
    // its text, so unit names reach the database only through f.params.
    QVERIFY(!f.car.isEmpty());
    QVERIFY(!f.car.contains(QLatin1Char('\'')));

    // The vehicle list form.
    QCOMPARE(
        column(QStringLiteral("select F_code from T_cars where (1=1) and F_useFlag = 0 ") + f.car,
               f.params),
        plates);
    // Inside the vehicle sub-select of a record list.
    QCOMPARE(column(QStringLiteral("select F_CPcode from T_WXrec where (F_CPcode in (select F_code "
                                   "from T_cars where F_useFlag = false ") +
                        f.car + QStringLiteral(")) "),
                    f.params),
             plates);
    // Joined statistics.
    QCOMPARE(column(QStringLiteral("select r.F_CPcode from T_WXrec as r inner join T_cars as c on "
                                   "r.F_CPcode = c.F_code where c.F_useFlag = 0 ") +
                        f.joined,
                    f.params),
             plates);
    // The reminder list form.
    QCOMPARE(column(QStringLiteral("select F_CPcode from T_WXrec where F_WXdate >= #2024-01-01# ") +
                        f.plate,
                    f.params),
             plates);
}

// Makes sure that one StartSession call sets every global the rest of the application reads, and
// that a name padded with spaces is trimmed everywhere it is stored or shown.
void SessionTest::startSessionSetsTheGlobals()
{
    TestEnvironment env;
    env.connect();
    env.platform().clock = QDateTime(QDate(2024, 3, 4), QTime(8, 9, 10));
    // Both KeyValue rows are written before the session starts, so StartSession reads the new
    // values.
    dm().db().exec(QStringLiteral("update KeyValue set F_Value = '3' where F_ID = 12"));
    dm().db().exec(QStringLiteral("update KeyValue set F_Value = '4' where F_ID = 14"));
    QVERIFY(
        orvtest::addOperator(QStringLiteral("王五"), QStringLiteral("1"), QStringLiteral("'B'")));
    RecordingView view;

    Session::StartSession(QStringLiteral("  王五 "), &view);

    QCOMPARE(Globals::CurrentOperator, QStringLiteral("王五"));
    // Reads config.ini back from disk, which shows the last operator was written to the file and
    // not only held in memory.
    IniFile config(env.path("config.ini"));
    QCOMPARE(Settings(&config).text(Setting::LastOperator), QStringLiteral("王五"));
    QCOMPARE(Globals::OperatorOffices, QStringLiteral("'B'"));
    // The single unit becomes the placeholder :office0, and its name is carried in OfficeParams,
    // not in the SQL text.
    QCOMPARE(Globals::CarOfficeFilter, QStringLiteral("and (F_GSoffice in (:office0)) "));
    QCOMPARE(Globals::OfficeParams.value("office0").toString(), QStringLiteral("B"));
    QCOMPARE(Globals::CompanyName, dm().QueryString(QStringLiteral("select F_Code from SysInfo")));
    QVERIFY(!Globals::CompanyName.isEmpty());
    QCOMPARE(Globals::KeyValues[1], QStringLiteral("字符项一"));
    QCOMPARE(Globals::QuantityFormat, QStringLiteral("0.###"));
    QCOMPARE(Globals::PriceFormat, QStringLiteral("￥,0.00"));
    QCOMPARE(Globals::AmountFormat, QStringLiteral("￥,0.00##"));
    QCOMPARE(orvtest::logEntries().constLast(),
             qMakePair(QStringLiteral("王五"), QStringLiteral("操作员登录成功！")));
    QCOMPARE(view.shownName, QStringLiteral("王五"));
    QCOMPARE(view.shownTime, env.platform().clock);
}

// A second session must replace the first one's unit filters. If they were left over, the
// unrestricted operator would see only unit A.
void SessionTest::unrestrictedOperatorAfterRestrictedSeesEverything()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addOperator(QStringLiteral("restricted"), QString(), QStringLiteral("'A'")));
    Session::StartSession(QStringLiteral("restricted"), nullptr);
    QVERIFY(!Globals::PlateOfficeFilter.isEmpty());
    QVERIFY(!Globals::OfficeParams.isEmpty());

    // An administrator has no unit restriction, so all three filter strings and the parameters
    // must end up empty.
    Session::StartSession(QStringLiteral("admin"), nullptr);
    QCOMPARE(Globals::CarOfficeFilter, QString());
    QCOMPARE(Globals::JoinedCarOfficeFilter, QString());
    QCOMPARE(Globals::PlateOfficeFilter, QString());
    QVERIFY(Globals::OfficeParams.isEmpty());
}

void SessionTest::permissionsFollowTheTablesAndTheAdministratorRule()
{
    TestEnvironment env;
    env.connect();
    // The operator gets two roles, and the expected grants at 182 come from those roles' rows in
    // the permission tables.
    QVERIFY(orvtest::addOperator(QStringLiteral("li"), QString(), {},
                                 {QStringLiteral("车辆档案管理"), QStringLiteral("工作日志管理")}));
    // A permission no longer offered in the editor still counts.
    dm().db().exec(QStringLiteral("update Limits set F_flag = 0 where F_code = '104'"));
    RecordingView view;

    // The operator was added as lower-case li, so logging in as LI checks that the name matches
    // without regard to case.
    Session::StartSession(QStringLiteral("LI"), &view);
    QCOMPARE(view.granted, (QSet<QString>{"104", "202"}));

    // An administrator name in either case gets every code the view offers, whatever the tables
    // hold.
    for (const QString &admin : {QStringLiteral("admin"), QStringLiteral("ADMIN")}) {
        Session::StartSession(admin, &view);
        QCOMPARE(view.granted, QSet<QString>(view.codes.begin(), view.codes.end()));
    }
    // Surrounding spaces and letter case are ignored, but the word itself must match exactly.
    QVERIFY(Session::isAdministrator(QStringLiteral(" Admin ")));
    QVERIFY(!Session::isAdministrator(QStringLiteral("administrator")));
}

ORV_TEST(SessionTest)
#include "SessionTest.moc"
