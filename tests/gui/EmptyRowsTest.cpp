// The menu items 清除员工空行 and 清除车辆空行: the count in the question, only the empty rows
// deleted, the work log, and the operator's own units.
#include "admin/EmptyRows.h"
#include "app/DataModule.h"
#include "mainwin/CommandTable.h"
#include "mainwin/MainWindow.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"

#include <QAction>
#include <QTest>

namespace {

using A = Platform::Answer;

QStringList remaining(const QString &table)
{
    const QueryResult r = dm().db().query(
        QStringLiteral("select coalesce(F_code, '-') || '/' || coalesce(F_name, '-') from ") +
        table + QStringLiteral(" order by F_ID"));
    QStringList rows;
    for (int row = 0; row < r.rows.rowCount(); ++row)
        rows << r.rows.text(row, 0);
    return rows;
}

QString lastLogEntry()
{
    return dm().QueryString(QStringLiteral("select F_OperType from LogRec order by rowid desc"));
}

} // namespace

class EmptyRowsTest : public QObject {
    Q_OBJECT
private slots:
    void itemDeletesOnlyTheEmptyRows_data();
    void itemDeletesOnlyTheEmptyRows();
    void vehiclesOfOtherUnitsStay();
    void itemsComeWithTheImportCommands();
};

void EmptyRowsTest::itemDeletesOnlyTheEmptyRows_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("employees");
    QTest::addColumn<QStringList>("kept");
    // Rows as number/name; "-" is NULL.
    QTest::newRow("employees") << "actClearEmpRows" << true
                               << QStringList{"E1/-", "0/-", "-/张三", "E2/李四"};
    QTest::newRow("vehicles") << "actClearCarRows" << false << QStringList{"京A1/-", "京B2/车"};
}

void EmptyRowsTest::itemDeletesOnlyTheEmptyRows()
{
    QFETCH(QString, item);
    QFETCH(bool, employees);
    QFETCH(QStringList, kept);
    orvtest::LoggedInProgram program;
    QVERIFY(program.loggedIn());
    ScriptedPlatform &platform = program.env().platform();
    const EmptyRowKind &kind = employees ? EmptyRows::employees() : EmptyRows::vehicles();
    const QString table = employees ? QStringLiteral("T_employee") : QStringLiteral("T_cars");
    const QVariant null;
    const QList<std::pair<QVariant, QVariant>> rows =
        employees ? QList<std::pair<QVariant, QVariant>>{{null, null},  {"E1", null},   {"", ""},
                                                         {"0", null},   {null, "张三"}, {"  ", " "},
                                                         {"E2", "李四"}}
                  : QList<std::pair<QVariant, QVariant>>{
                        {null, "无牌"}, {"京A1", null}, {"", null}, {" ", "车"}, {"京B2", "车"}};
    for (const auto &[code, name] : rows)
        QVERIFY(orvtest::addRow(
            table, {{QStringLiteral("F_code"), code}, {QStringLiteral("F_name"), name}}));
    const int empty = int(rows.size()) - int(kept.size());
    QAction *action = program.main().findChild<QAction *>(item);
    QCOMPARE(action->text(), kind.itemText);
    const QString logBefore = lastLogEntry();
    platform.clearRecord();

    platform.answers.enqueue(A::No);
    action->trigger();
    QCOMPARE(platform.texts(), QStringList{EmptyRows::question(kind, empty)});
    QCOMPARE(platform.shown.last().kind, Platform::MessageKind::Confirm);
    QCOMPARE(remaining(table).size(), rows.size());
    QCOMPARE(lastLogEntry(), logBefore);

    platform.clearRecord();
    platform.answers.enqueue(A::Yes);
    action->trigger();
    QCOMPARE(platform.texts(),
             (QStringList{EmptyRows::question(kind, empty), EmptyRows::cleared(kind, empty)}));
    QCOMPARE(remaining(table), kept);
    QCOMPARE(lastLogEntry(), EmptyRows::logEntry(kind, empty));

    platform.clearRecord();
    action->trigger();
    QCOMPARE(platform.texts(), QStringList{EmptyRows::nothingToClear(kind)});
}

void EmptyRowsTest::vehiclesOfOtherUnitsStay()
{
    orvtest::LoggedInProgram program(orvtest::Operator::Restricted);
    QVERIFY(program.loggedIn());
    for (const QString &unit : {orvtest::PlainUnit, orvtest::QuotedUnit, QStringLiteral("三车队")})
        QVERIFY(orvtest::addRow(QStringLiteral("T_cars"), {{QStringLiteral("F_code"), QString()},
                                                           {QStringLiteral("F_name"), unit},
                                                           {QStringLiteral("F_GSoffice"), unit}}));
    program.env().platform().clearRecord();
    program.env().platform().answers.enqueue(A::Yes);
    program.main().findChild<QAction *>(QStringLiteral("actClearCarRows"))->trigger();
    QCOMPARE(program.env().platform().texts().first(),
             EmptyRows::question(EmptyRows::vehicles(), 2));
    QCOMPARE(orvtest::joined(dm().db(), QStringLiteral("select F_name from T_cars")),
             QStringLiteral("三车队"));
}

void EmptyRowsTest::itemsComeWithTheImportCommands()
{
    orvtest::LoggedInProgram program;
    QVERIFY(program.loggedIn());
    MainWindow &main = program.main();
    main.applyPermissions({CommandTable::find(108)->permissionCode()});
    QVERIFY(main.findChild<QAction *>(QStringLiteral("actClearEmpRows"))->isVisible());
    QVERIFY(!main.findChild<QAction *>(QStringLiteral("actClearCarRows"))->isVisible());
}

ORV_TEST(EmptyRowsTest)
#include "EmptyRowsTest.moc"
