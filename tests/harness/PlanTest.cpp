// The engine's plans for the program's list statements on a demo fleet: each reads its record
// table through the index its period needs, never by a scan of the table and never through the
// plate index once per vehicle in service; the vehicle picker and the group lists read the vehicles
// in service through their index. A window adds its statements as entries of watched().
//
// The program leaves no planner statistics in its files (it never analyzes them), so the engine
// plans every file from the same fixed guesses: the plan on this small fleet is the plan on a
// fleet of 20,000 vehicles. The test checks that premise too.
#include "app/DataModule.h"
#include "db/QueryPlan.h"
#include "harness/OperatorUnits.h"
#include "harness/RecordLists.h"
#include "session/WorkLogQuery.h"
#include "stats/Charts.h"
#include "stats/DetailQuery.h"
#include "stats/Reminders.h"
#include "stats/ServiceSchedules.h"
#include "stats/Summary.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/TestServer.h"
#include "vehicles/VehicleGroups.h"
#include "vehicles/VehiclePicker.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

struct Watched {
    QString name;
    std::function<SqlStatement()> statement;
    QString table;         // what the statement reads
    QString index;         // the index its plan must read the table through; "a|b": either of them;
                           // RowId: its own key
    bool covering = false; // and without reading the table's rows
};

// The index of Watched that is the table's own key (F_ID, the rowid).
const QString RowId = QStringLiteral("rowid");

std::vector<Watched> watched()
{
    // The calendar month before this one, inside the demo's twelve months.
    const QDate today = QDate::currentDate();
    const QDate MonthFrom = QDate(today.year(), today.month(), 1).addMonths(-1);
    const QDate MonthTo = MonthFrom.addMonths(1).addDays(-1);
    std::vector<Watched> all;
    for (const RecordKind &kind : RecordKinds::all()) {
        const QString table = kind.table;
        all.push_back({table + QStringLiteral(" month"),
                       [=] { return harness::recordList(kind, MonthFrom, MonthTo); }, table,
                       QStringLiteral("ix_%1_%2_F_CPcode").arg(table, kind.dateField)});
    }
    // The vehicles in service of the operator's units, as the picker and the group lists read
    // them (the record groups through their vehicles' sub-select): by the in-service index, or by
    // the unit index where the units decide (the group of units).
    const QString cars = QStringLiteral("T_cars");
    const QString inService = QStringLiteral("ix_T_cars_F_useFlag|ix_T_cars_F_GSoffice");
    all.push_back({QStringLiteral("vehicle picker"),
                   [] { return VehiclePicker::statement({}, {}, {}, {}); }, cars, inService});
    for (const GroupType &group : VehicleGroups::all())
        all.push_back(
            {QStringLiteral("vehicle group ") + group.field, group.query, cars, inService});
    for (const RecordKind &kind : RecordKinds::all())
        for (const GroupType &group : RecordStatements::groupTypes(kind))
            all.push_back({kind.table + QStringLiteral(" group ") + group.field, group.query, cars,
                           inService});
    all.push_back({QStringLiteral("work log month"),
                   [=] {
                       WorkLogQuery::Filter filter;
                       filter.from = MonthFrom;
                       filter.to = MonthTo;
                       filter.operatorText = QStringLiteral("调度");
                       return WorkLogQuery::select(filter);
                   },
                   QStringLiteral("LogRec"), QStringLiteral("ix_LogRec_F_OperDate")});
    // The schedules, few, are read whole; each one's vehicle by its key, never a scan of the
    // vehicles per schedule.
    all.push_back({QStringLiteral("service schedules"), [] { return ServiceSchedules::list(); },
                   QStringLiteral("T_cars"), RowId});

    // The statistics over this year. The summary and the charts fill their work table in one
    // statement that reads each record table whole through its covering plate-first index (no
    // table row, no sort); the detail lists read their period through the date index.
    const Period year = Period::yearOf(today);
    const auto dateIndex = [](const QString &table, const QString &dateField) {
        return QStringLiteral("ix_%1_%2_F_CPcode").arg(table, dateField);
    };
    const FilterValues driver{{QStringLiteral("driver"), QStringLiteral("王")}};
    for (const char *table : {"T_WXrec", "T_SGrec", "T_WZrec", "T_CCrec", "T_YHrec"})
        all.push_back({QStringLiteral("summary year ") + QLatin1String(table),
                       [=] { return Summary::fill(year, driver).first(); }, QLatin1String(table),
                       QStringLiteral("ix_%1_F_CPcode_totals").arg(QLatin1String(table)), true});
    for (const char *table : {"T_WXrec", "T_SGrec", "T_WZrec", "T_TSrec", "T_CCrec", "T_YHrec"})
        all.push_back({QStringLiteral("chart year ") + QLatin1String(table),
                       [=] { return Charts::fill(year).first(); }, QLatin1String(table),
                       QStringLiteral("ix_%1_F_CPcode_totals").arg(QLatin1String(table)), true});
    for (const QList<DetailMember> *list :
         {&StatisticMembers::detailTabs(), &StatisticMembers::perKind()})
        for (const DetailMember &member : *list)
            all.push_back({member.name + QStringLiteral(" year"),
                           [=] {
                               return DetailQuery::statement(
                                   member, year,
                                   {{QStringLiteral("driver"), QStringLiteral("王")}});
                           },
                           member.table, dateIndex(member.table, member.dateField)});
    for (const ReminderTab &tab : StatisticMembers::reminderTabs())
        all.push_back({tab.name + QStringLiteral(" month ahead"),
                       [=] { return Reminders::statement(tab, Reminders::defaultPeriod(today)); },
                       tab.table, QStringLiteral("ix_%1_%2").arg(tab.table, tab.dueField)});
    return all;
}

// Every step of the plan that reads the table, and whether each goes through the index.
QString misread(const QStringList &steps, const QString &table, const QString &index, bool covering)
{
    const QRegularExpression reads(QStringLiteral("\\bTABLE %1\\b").arg(table),
                                   QRegularExpression::CaseInsensitiveOption);
    const QString through =
        index == RowId
            ? QStringLiteral("INTEGER PRIMARY KEY")
            : QStringLiteral("%1INDEX (%2)\\b")
                  .arg(covering ? QStringLiteral("COVERING ") : QStringLiteral("(COVERING )?"),
                       index);
    const QRegularExpression throughIndex(
        QStringLiteral("\\bTABLE %1( AS \\w+)? USING %2").arg(table, through),
        QRegularExpression::CaseInsensitiveOption);
    int reading = 0;
    for (const QString &step : steps) {
        if (!reads.match(step).hasMatch())
            continue;
        ++reading;
        if (!throughIndex.match(step).hasMatch())
            return step;
    }
    return reading == 0 ? QStringLiteral("no step reads %1").arg(table) : QString();
}

} // namespace

class PlanTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    Db &db() { return env->dataModule()->db(); }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QVERIFY(env->createDemoDatabase(200, 12));
        env->connect();
        QVERIFY(env->dataModule()->IsConnected);
    }
    void cleanupTestCase() { env.reset(); }

    void filesHoldNoPlannerStatistics()
    {
        ORV_FILE_ONLY("the server keeps planner statistics of its own");
        QVERIFY(!db().tableExists(QStringLiteral("sqlite_stat1")));
    }

    // With and without an owning-unit restriction (which adds to the vehicles' sub-select).
    void listStatementsReadThroughTheirIndex_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("units");
        const std::vector<Watched> all = watched();
        for (int i = 0; i < int(all.size()); ++i) {
            QTest::newRow(qPrintable(all[i].name)) << i << QString();
            QTest::newRow(qPrintable(all[i].name + QStringLiteral(", two units")))
                << i << QStringLiteral("'杭州分公司','温州分公司'");
        }
    }
    void listStatementsReadThroughTheirIndex()
    {
        QFETCH(int, entry);
        QFETCH(QString, units);
        const harness::OperatorUnits restriction(units);
        const Watched w = watched().at(entry);
        const SqlStatement statement = w.statement();
        const QueryPlan plan = QueryPlan::of(db(), statement.sql, statement.params);
        QVERIFY2(plan.ok, qPrintable(plan.error));
        // The statement runs, over rows of the fleet.
        const QueryResult result = db().query(statement.sql, statement.params);
        QVERIFY2(result.ok, qPrintable(result.error));
        ORV_FILE_ONLY("the server picks its access paths by its own statistics");
        const QString wrong = misread(plan.steps, w.table, w.index, w.covering);
        QVERIFY2(
            wrong.isEmpty(),
            qPrintable(QStringLiteral("%1\nplan:\n%2\nwants %3").arg(wrong, plan.text(), w.index)));
    }
};

ORV_TEST(PlanTest)
#include "PlanTest.moc"
