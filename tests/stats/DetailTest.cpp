// The detail tabs and the per-kind lists: the order of their conditions, and how each kind of
// box matches what is typed.
#include "StatsFixture.h"
#include "app/DataModule.h"
#include "stats/DetailQuery.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QtTest>

using namespace stattest;

namespace {

// The columns of the statement's "and <column> like" conditions, in the order they appear.
QStringList likeColumns(const QString &sql)
{
    // Built once and reused. It captures the dotted name between "and " and " like :", whatever
    // the case. For example, "AND wx.F_memo1 LIKE :p3" gives "wx.F_memo1".
    static const QRegularExpression like(QStringLiteral("and ([\\w.]+) like :"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList columns;
    for (const QRegularExpressionMatch &m : like.globalMatch(sql))
        columns << m.captured(1);
    return columns;
}

// Types "x" into every box of the member, so that each of its like conditions appears in the
// statement. A repeated option overwrites its earlier value and adds no second entry.
FilterValues everyFilter(const DetailMember &member)
{
    FilterValues values;
    for (const StatFilter &f : member.filters)
        values.insert(f.option, QStringLiteral("x"));
    return values;
}

} // namespace

class DetailTest : public QObject {
    Q_OBJECT

private slots:
    void conditionsComeInTheWindowsOrder_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("columns");
        // The expense list puts its own type second, while every other kind follows the plate with
        // vehicle type and brand.
        QTest::newRow("expense: its type right after the plate")
            << QStringLiteral("fyzc") << QStringList{"zc.F_CPcode", "zc.F_ZCtype",    "c.F_type",
                                                     "c.F_pinPai",  "zc.F_JSempname", "zc.F_memo1"};
        QTest::newRow("repair") << QStringLiteral("wx")
                                << QStringList{"wx.F_CPcode",    "c.F_type",     "c.F_pinPai",
                                               "wx.F_WXtype",    "wx.F_WXmemo1", "wx.F_WXoffice",
                                               "wx.F_JSempname", "wx.F_memo1"};
        QTest::newRow("accident") << QStringLiteral("sg")
                                  << QStringList{
                                         "sg.F_CPcode",   "c.F_type",       "c.F_pinPai",
                                         "sg.F_SGtype",   "sg.F_JSempname", "sg.F_FSaddress",
                                         "sg.F_QRoffice", "sg.F_DFCPcode",  "sg.F_GYmem",
                                         "sg.F_ZRmem",    "sg.F_memo1"};
        QTest::newRow("trip") << QStringLiteral("cc")
                              << QStringList{"cc.F_CPcode",    "c.F_type",       "c.F_pinPai",
                                             "cc.F_CCtype",    "cc.F_JSempname", "cc.F_CCdept",
                                             "cc.F_YCempname", "cc.F_Reason",    "cc.F_memo1"};
        QTest::newRow("insurance tab")
            << QStringLiteral("detail-tb")
            << QStringList{"tb.F_CPcode", "c.F_type",      "c.F_pinPai", "tb.F_BXtype",
                           "tb.F_BDcode", "tb.F_BXoffice", "tb.F_memo1"};
        QTest::newRow("complaint tab")
            << QStringLiteral("detail-ts")
            << QStringList{"ts.F_CPcode", "c.F_type",       "c.F_pinPai",    "ts.F_TStype",
                           "ts.F_TSname", "ts.F_TSempname", "ts.F_TSreason", "ts.F_memo1"};
    }
    // After the join, the in-service test, the period and the operator's units; before the
    // order by plate.
    void conditionsComeInTheWindowsOrder()
    {
        QFETCH(QString, member);
        QFETCH(QStringList, columns);
        const DetailMember *m = StatisticMembers::detail(member);
        QVERIFY(m);
        // Only builds the statement, without a database, so the test checks the SQL text alone.
        const SqlStatement s = DetailQuery::statement(*m, {From, To}, everyFilter(*m));
        QCOMPARE(likeColumns(s.sql), columns);
        const QString date = m->alias + u'.' + m->dateField;
        // The position of the first typed box's condition; the fixed conditions checked next must
        // come before it.
        const qsizetype firstFilter = s.sql.indexOf(QStringLiteral("and ") + columns.first());
        QVERIFY(s.sql.indexOf(QStringLiteral("c.F_useFlag = false")) < firstFilter);
        // lastIndexOf is used so that even the last appearance of the period's upper bound
        // precedes the boxes.
        QVERIFY(s.sql.lastIndexOf(date + QStringLiteral(" <= :toDate")) < firstFilter);
        QVERIFY(
            s.sql.endsWith(QStringLiteral("order by ") + m->alias + QStringLiteral(".F_CPcode")));
    }

    void boxesMatchAsTheirKindSays_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("plates");
        // The expected plates when only the Plain vehicle's record should match.
        const QStringList plain{Plain};
        // With no box filled, the Stopped vehicle's record and the row tied to main ID 999 are
        // both left out.
        QTest::newRow("no filter: vehicles in service only")
            << "wx" << QString() << QString() << QStringList{Plain, Quoted};
        QTest::newRow("plate contains") << "wx"
                                        << "plate"
                                        << "0002" << QStringList{Quoted};
        // 顺达 starts 顺达汽修厂 (Plain) but only sits inside 新顺达汽修 (Quoted), so a prefix match lists
        // Plain alone.
        QTest::newRow("shop by prefix") << "wx"
                                        << "shop"
                                        << "顺达" << plain;
        QTest::newRow("description anywhere") << "wx"
                                              << "description"
                                              << "刹车" << plain;
        QTest::newRow("vehicle type by prefix") << "wx"
                                                << "type"
                                                << "轿" << plain;
        // Plain's memo 100%完成 holds a per cent sign and Quoted's 100完成 does not. A wildcard would
        // match both, so the sign must be taken literally.
        QTest::newRow("per cent matches itself") << "wx"
                                                 << "memo"
                                                 << "%" << plain;
        // As a wildcard, the underscore would match the 100 in both memos. Expecting no rows
        // proves it is taken literally.
        QTest::newRow("underscore matches itself") << "wx"
                                                   << "memo"
                                                   << "1_0" << QStringList{};
        // The same typed 王 gives different lists: the fee driver box matches 王强 by prefix, while
        // the income box also finds 小王 anywhere.
        QTest::newRow("fee driver by prefix") << "detail-jf"
                                              << "driver"
                                              << "王" << plain;
        QTest::newRow("income driver anywhere") << "detail-sr"
                                                << "driver"
                                                << "王" << QStringList{Plain, Quoted};
        // 西湖 lies inside 中石化西湖加油站 but not in 西石油加油站, so only Plain matches.
        QTest::newRow("station anywhere") << "yh"
                                          << "station"
                                          << "西湖" << plain;
    }
    void boxesMatchAsTheirKindSays()
    {
        QFETCH(QString, member);
        QFETCH(QString, option);
        QFETCH(QString, text);
        QFETCH(QStringList, plates);
        // Each data row builds a fresh environment and fleet, so records from one row cannot reach
        // another.
        TestEnvironment env;
        env.connect();
        QVERIFY(addFleet());
        const QString day = QStringLiteral("2024-03-10");
        const auto driverField = [](const QString &name) {
            return SqlParams{{QStringLiteral("F_JSempname"), name}};
        };
        QVERIFY(addRecord(QStringLiteral("T_WXrec"), Plain, day,
                          {{QStringLiteral("F_WXoffice"), QStringLiteral("顺达汽修厂")},
                           {QStringLiteral("F_WXmemo1"), QStringLiteral("更换刹车片")},
                           {QStringLiteral("F_memo1"), QStringLiteral("100%完成")}}));
        QVERIFY(addRecord(QStringLiteral("T_WXrec"), Quoted, day,
                          {{QStringLiteral("F_WXoffice"), QStringLiteral("新顺达汽修")},
                           {QStringLiteral("F_memo1"), QStringLiteral("100完成")}}));
        QVERIFY(addRecord(QStringLiteral("T_WXrec"), Stopped, day));
        // Added directly rather than through addRecord, with its own plate and main ID 999, so it
        // sits outside the fleet's vehicles.
        QVERIFY(orvtest::addRow(QStringLiteral("T_WXrec"),
                                {{QStringLiteral("F_CPcode"), QStringLiteral("浙A09999")},
                                 {QStringLiteral("F_WXdate"), day},
                                 {QStringLiteral("F_mainID"), 999}}));
        for (const char *table : {"T_JFrec", "T_SRrec"}) {
            QVERIFY(
                addRecord(QLatin1String(table), Plain, day, driverField(QStringLiteral("王强"))));
            QVERIFY(
                addRecord(QLatin1String(table), Quoted, day, driverField(QStringLiteral("小王"))));
        }
        QVERIFY(addRecord(QStringLiteral("T_YHrec"), Plain, day,
                          {{QStringLiteral("F_JYoffice"), QStringLiteral("中石化西湖加油站")}}));
        QVERIFY(addRecord(QStringLiteral("T_YHrec"), Quoted, day,
                          {{QStringLiteral("F_JYoffice"), QStringLiteral("西石油加油站")}}));

        const DetailMember *m = StatisticMembers::detail(member);
        QVERIFY(m);
        // A single box filled. In the no-filter row both option and text are empty.
        const StatResult result = DetailQuery::compute(dm().db(), *m, {From, To}, {{option, text}});
        QVERIFY2(result.ok, qPrintable(result.message));
        QStringList listed;
        // Column 0 holds the plate of each listed record.
        for (int row = 0; row < result.rows.rowCount(); ++row)
            listed << result.rows.text(row, 0);
        QCOMPARE(listed, plates);
    }
};

ORV_TEST(DetailTest)
#include "DetailTest.moc"
