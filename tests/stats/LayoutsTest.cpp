// The statistics' grid layouts come with a new database, and an upgrade brings back a missing
// one without touching the others.
#include "app/DataModule.h"
#include "app/Passwords.h"
#include "db/DatabaseCreator.h"
#include "db/StatisticMembers.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QtTest>

class LayoutsTest : public QObject {
    Q_OBJECT

private slots:
    void upgradeBringsBackAMissingLayout()
    {
        TestEnvironment env;
        Db &db = env.connect().db();
        // Removes every row of the summary's layout, which the upgrade must bring back.
        QVERIFY(db.exec(QStringLiteral("delete from cfg_grid where F_name = 'clinfototaltj'")).ok);
        // Changes one width in another layout, which the upgrade must leave as it is.
        QVERIFY(db.exec(QStringLiteral("update cfg_grid set F_width = 120 where F_name = "
                                       "'clawokeinfotj2' and F_fieldname = 'F_CPcode'"))
                    .ok);
        QVERIFY(DatabaseCreator(SavePass(QString())).upgrade(db));

        const QueryResult summary = db.query(QStringLiteral(
            "select F_fieldname, F_caption, F_width from cfg_grid where F_name = 'clinfototaltj' "
            "order by F_order"));
        // The restored summary has 18 columns, with the plate first at width 89. Captions are
        // written as "group|column".
        QCOMPARE(summary.rows.rowCount(), 18);
        QCOMPARE(summary.rows.text(0, 0), QStringLiteral("F_CPcode"));
        QCOMPARE(summary.rows.integer(0, 2), 89);
        QCOMPARE(summary.rows.text(1, 1), QStringLiteral("维修|天数"));
        QCOMPARE(summary.rows.text(17, 1), QStringLiteral("加油|金额"));
        // The width of 120 survives, so the upgrade does not rewrite layouts that already exist.
        QCOMPARE(db.query(QStringLiteral("select F_width from cfg_grid where F_name = "
                                         "'clawokeinfotj2' and F_fieldname = 'F_CPcode'"))
                     .rows.integer(0, 0),
                 120);
        // Every member's layout is there, with its columns.
        for (const QString key : {"clawokeinfotj1", "clawokeinfotj3", "clinfodetailtj5",
                                  "fyzcdetailtj", "yhdetailtj", "clstatfxtubiao"})
            QVERIFY2(db.query(QStringLiteral("select count(*) from cfg_grid where F_name = :k"),
                              {{QStringLiteral("k"), key}})
                             .rows.integer(0, 0) > 4,
                     qPrintable(key));
    }
};

ORV_TEST(LayoutsTest)
#include "LayoutsTest.moc"
