// The data clearing: every item empties its table and only it, the vehicles item drives the
// record items, and the deletes of one clearing are all or nothing.
#include "admin/DataClearing.h"
#include "app/DataModule.h"
#include "db/RecordKinds.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

// A row in every table the clearing knows, and in the tables it must never touch.
const QStringList Untouched{"OperList", "OperLimit", "Limits",     "SysInfo",
                            "KeyValue", "cfg_grid",  "cfg_import", "cfg_stat"};

QMap<QString, qint64> counts()
{
    QMap<QString, qint64> rows;
    QStringList tables = Untouched;
    for (const ClearItem &item : DataClearing::items())
        tables << item.table;
    for (const QString &table : tables)
        rows.insert(
            table,
            dm().db().query(QStringLiteral("select count(*) from ") + table).rows.integer(0, 0));
    return rows;
}

bool fillEveryTable()
{
    for (const ClearItem &item : DataClearing::items()) {
        SqlParams fields;
        if (item.table == QLatin1String("LogRec"))
            fields = {{"F_EmpName", QStringLiteral("admin")}};
        else if (item.table == QLatin1String("T_code"))
            fields = {{"F_type", QStringLiteral("dept")}, {"F_name", QStringLiteral("x")}};
        else
            fields = {{"F_memo1", QStringLiteral("x")}};
        if (!orvtest::addRow(item.table, fields))
            return false;
    }
    return dm()
        .db()
        .exec(QStringLiteral("insert into OperLimit(F_OperName,F_lmtName) values('a','b')"))
        .ok;
}

} // namespace

class DataClearingTest : public QObject {
    Q_OBJECT
private slots:
    void theEighteenItems();
    void eachItemEmptiesItsTableOnly_data();
    void eachItemEmptiesItsTableOnly();
    void vehiclesOnlyKeepsTheRecords();
    void oneFailingDeleteClearsNothing();
};

void DataClearingTest::theEighteenItems()
{
    const QList<ClearItem> &items = DataClearing::items();
    QCOMPARE(items.size(), 18);
    QCOMPARE(items.at(DataClearing::vehiclesItem()).caption, QStringLiteral("车辆档案资料"));
    // The record items, in the kinds' order, are the ones the vehicles item drives.
    QStringList followed;
    for (const int i : DataClearing::followers(DataClearing::vehiclesItem()))
        followed << items.at(i).table;
    QStringList kinds;
    for (const RecordKind &kind : RecordKinds::all())
        kinds << kind.table;
    QCOMPARE(followed, kinds);
    for (int i = 0; i < items.size(); ++i)
        if (i != DataClearing::vehiclesItem())
            QVERIFY(DataClearing::followers(i).isEmpty());
}

void DataClearingTest::eachItemEmptiesItsTableOnly_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("none") << QList<int>{};
    for (int i = 0; i < DataClearing::items().size(); ++i)
        QTest::addRow("%s", qPrintable(DataClearing::items().at(i).caption)) << QList<int>{i};
    QList<int> all;
    for (int i = 0; i < DataClearing::items().size(); ++i)
        all << i;
    QTest::newRow("all") << all;
}

void DataClearingTest::eachItemEmptiesItsTableOnly()
{
    QFETCH(QList<int>, ticked);
    TestEnvironment env;
    env.connect();
    QVERIFY(fillEveryTable());
    QMap<QString, qint64> expected = counts();
    for (const int i : ticked)
        expected[DataClearing::items().at(i).table] = 0;
    QString error;
    QVERIFY2(DataClearing::clear(dm().db(), ticked, &error), qPrintable(error));
    QCOMPARE(counts(), expected);
    for (const QString &table : Untouched)
        QVERIFY2(expected.value(table) > 0, qPrintable(table));
}

void DataClearingTest::vehiclesOnlyKeepsTheRecords()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(fillEveryTable());
    QMap<QString, qint64> expected = counts();
    expected[QStringLiteral("T_cars")] = 0;
    QVERIFY(DataClearing::clear(dm().db(), {DataClearing::vehiclesItem()}));
    QCOMPARE(counts(), expected);
    QVERIFY(expected.value(QStringLiteral("T_WXrec")) > 0);
}

void DataClearingTest::oneFailingDeleteClearsNothing()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(fillEveryTable());
    const QMap<QString, qint64> before = counts();
    QVERIFY(orvtest::refuseWrites(QStringLiteral("T_code")));
    QString error;
    QVERIFY(!DataClearing::clear(dm().db(), {0, DataClearing::vehiclesItem(), 16, 17}, &error));
    QVERIFY(error.contains(QStringLiteral("writes refused")));
    QCOMPARE(counts(), before);
    QVERIFY(!dm().db().inTransaction());
}

ORV_TEST(DataClearingTest)
#include "DataClearingTest.moc"
