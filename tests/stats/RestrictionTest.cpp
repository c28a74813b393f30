// A restricted operator's statistics cover only the vehicles of their units, in every member
// (one of the units holds a quote, which only bound values match).
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "app/OfficeFilters.h"
#include "stats/StatReports.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace stattest;

namespace {

// What a result row names: a plate, or for the chart's unit grouping the unit itself.
QString unitOf(Db &db, const QString &name, const QString &value)
{
    // For the chart the first column already holds the unit, so there is nothing to look up.
    if (name == StatisticMembers::ChartName)
        return value;
    const QueryResult r =
        db.query(QStringLiteral("select F_GSoffice from T_cars where F_code = :plate"),
                 {{QStringLiteral("plate"), value}});
    // A plate with no vehicle maps to a marker text. That marker counts as an extra unit, so the
    // size check below fails on it.
    return r.rows.isEmpty() ? QStringLiteral("(no vehicle)") : r.rows.text(0, 0);
}

// Collects the unit behind the first column of every row. Using a set means several vehicles of
// one unit count once.
QSet<QString> unitsListed(Db &db, const QString &name, const ResultSet &rows)
{
    QSet<QString> units;
    for (int row = 0; row < rows.rowCount(); ++row)
        units << unitOf(db, name, rows.text(row, 0));
    return units;
}

} // namespace

class RestrictionTest : public QObject {
    Q_OBJECT

private slots:
    void everyMemberCoversOnlyTheOperatorsUnits_data()
    {
        QTest::addColumn<QString>("name");
        // One data row per statistics member, named after it.
        for (const QString &name : StatReports::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyMemberCoversOnlyTheOperatorsUnits()
    {
        QFETCH(QString, name);
        TestEnvironment env;
        env.connect();
        Db &db = env.dataModule()->db();
        QVERIFY(addFleet());
        QVERIFY(addRecordsOfEveryKind());
        StatReports::Request request{name, From, To, {}, QStringLiteral("归属单位")};

        // The unrestricted run must show the other unit. Without that, its absence from the
        // restricted run would prove nothing.
        const StatResult everyone = StatReports::run(db, request, From);
        QVERIFY2(everyone.ok, qPrintable(everyone.message));
        QVERIFY(unitsListed(db, name, everyone.rows).contains(OtherUnit));

        // The default filters are put back right after the run and before any check. A failing
        // QVERIFY returns early, and the restriction would otherwise stay installed for the next
        // data row.
        OfficeFilters::fromStoredList(orvtest::restrictedUnitsStored()).install();
        const StatResult restricted = StatReports::run(db, request, From);
        OfficeFilters().install();
        QVERIFY2(restricted.ok, qPrintable(restricted.message));
        const QSet<QString> units = unitsListed(db, name, restricted.rows);
        QVERIFY2(units.contains(orvtest::PlainUnit) && units.contains(orvtest::QuotedUnit),
                 qPrintable(QStringList(units.values()).join(u',')));
        // Both of the operator's units must appear, and nothing else: exactly two units.
        QVERIFY2(units.size() == 2, qPrintable(QStringList(units.values()).join(u',')));
    }
};

ORV_TEST(RestrictionTest)
#include "RestrictionTest.moc"
