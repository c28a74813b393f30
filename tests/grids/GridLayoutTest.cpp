// Grid layouts in cfg_grid over a real database: loading, saving, the popup command that saves.
#include "GridFixture.h"
#include "grids/GridHeader.h"
#include "grids/GridLayouts.h"
#include "support/TestMain.h"

#include <QAction>
#include <QTest>

using namespace gridtest;

// Test cases that load grid layouts from the cfg_grid table into a real grid and save them back.
// Messages go to a scripted platform, which records what was shown and answers questions from a
// queue.
class GridLayoutTest : public QObject, private GridOverDataSet {
    Q_OBJECT

    ScriptedPlatform &ui() { return env->platform(); }

    // Layout rows of the key "testgrid", deliberately not in F_order order.
    void seedLayout()
    {
        // Loading drops the row with an empty field name and ignores the key 'other'. F_WXdate is
        // hidden, and its alignment code 7 and footer type 9 fall outside the handled codes.
        QVERIFY(dm().ExecSql(QStringLiteral(
            "insert into cfg_grid (F_name, F_fieldname, F_caption, F_width, F_readonly, F_visible,"
            " F_order, F_alignMent, F_displayFormat, F_footerValue, F_footerType) values"
            " ('testgrid', 'F_WXprice', '维修|金额', 90, 0, 1, 2, 2, '￥,0.00', '', 2),"
            " ('testgrid', 'F_CPcode', '车牌', 100, 1, 1, 0, 1, '', '合计', 1),"
            " ('testgrid', '', '无字段', 50, 1, 1, 1, 0, '', '', 0),"
            " ('testgrid', 'F_WXdate', '维修|日期', 70, 1, 0, 1, 7, 'yyyy-mm-dd', '', 9),"
            " ('other', 'F_memo1', '备注', 60, 1, 1, 0, 0, '', '', 0)")));
    }
    QStringList fields() const
    {
        QStringList f;
        for (const GridColumn &c : grid->columns())
            f << c.fieldName;
        return f;
    }
    // The result is the row's cells joined with '|', or "N rows" when the query does not find
    // exactly one row. Captions such as 维修|金额 themselves contain '|'.
    QString row(const QString &field)
    {
        const QueryResult r = dm().db().query(
            QStringLiteral("select F_caption, F_width, F_readonly, F_visible, F_order, F_alignMent,"
                           " F_displayFormat, F_footerValue, F_footerType from cfg_grid where"
                           " F_name = 'testgrid' and F_fieldname = :f"),
            {{QStringLiteral("f"), field}});
        if (r.rows.rowCount() != 1)
            return QStringLiteral("%1 rows").arg(r.rows.rowCount());
        QStringList cells;
        for (int c = 0; c < r.rows.columnCount(); ++c)
            cells << r.rows.text(0, c);
        return cells.join(u'|');
    }
    // The count covers every key, so an insert of any row would change it.
    int layoutRows() { return dm().QueryInt(QStringLiteral("select count(*) from cfg_grid")); }

private slots:
    void init()
    {
        openGrid();
        // The two rows give price texts ￥10.50 and a price sum of 10.5 + 2.0 = 12.5. 浙B2's
        // 1900-08-14 date shows as empty text.
        QVERIFY(insertRepairs(
            dm(), {{"浙A1", "2009-03-01", 10.5, "x"}, {"浙B2", "1900-08-14", 2.0, "y"}}));
        QVERIFY(openRepairs(dm(), *ds));
    }
    void cleanup() { closeGrid(); }

    void loadReplacesColumnsInOrder()
    {
        seedLayout();
        LoadGridLayout(grid.get(), QStringLiteral("TestGrid")); // keys match without case
        // The columns follow F_order: the plate (0), then the date (1), then the price (2).
        QCOMPARE(fields(), QStringList({"F_CPcode", "F_WXdate", "F_WXprice"}));
        const GridColumn &plate = grid->columnAt(0);
        QCOMPARE(plate.title, QStringLiteral("车牌"));
        QCOMPARE(plate.width, 100);
        QVERIFY(plate.readOnly && plate.visible);
        // Alignment code 1 loads as centred and code 2 as right-aligned. Footer type 1 loads as
        // Text, and F_readonly 0 leaves the price editable.
        QCOMPARE(plate.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(plate.footerType, GridColumn::Footer::Text);
        QCOMPARE(grid->footerText(0), QStringLiteral("合计"));
        const GridColumn &date = grid->columnAt(1);
        QVERIFY(!date.visible);
        QVERIFY(grid->view()->isColumnHidden(1));
        QCOMPARE(date.alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft); // 7: left as it was
        QCOMPARE(date.footerType, GridColumn::Footer::None);                // 9: none
        QCOMPARE(grid->cellText(0, 1), QStringLiteral("2009-03-01"));
        QCOMPARE(grid->cellText(1, 1), QString());
        const GridColumn &price = grid->columnAt(2);
        QVERIFY(!price.readOnly);
        QCOMPARE(price.alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(price.width, 90);
        QCOMPARE(grid->view()->columnWidth(2), 90);
        QCOMPARE(grid->cellText(0, 2), QStringLiteral("￥10.50"));
        QCOMPARE(grid->footerText(2), QStringLiteral("￥12.50"));
        QCOMPARE(grid->header()->groupSpan(2).group, QStringLiteral("维修"));
        QVERIFY(ui().shown.isEmpty());
    }

    void keyWithoutRowsOrFailingQueryLeavesTheGrid()
    {
        seedLayout();
        LoadGridLayout(grid.get(), QStringLiteral("nosuchgrid"));
        // A key with no rows leaves the four repair columns and shows no message.
        QCOMPARE(fields(), QStringList({"F_CPcode", "F_WXdate", "F_WXprice", "F_memo1"}));
        QVERIFY(ui().shown.isEmpty());
        // Renaming the table makes the load query fail. The columns stay as they were, and one
        // OperationFailed error is shown.
        QVERIFY(dm().ExecSql(QStringLiteral("alter table cfg_grid rename to cfg_grid_gone")));
        LoadGridLayout(grid.get(), QStringLiteral("testgrid"));
        QCOMPARE(fields(), QStringList({"F_CPcode", "F_WXdate", "F_WXprice", "F_memo1"}));
        QCOMPARE(ui().texts(), QStringList({DataModule::OperationFailed}));
        QCOMPARE(ui().shown.first().kind, Platform::MessageKind::Error);
    }

    void saveUpdatesOnlyExistingRowsOfTheLowerCasedKey()
    {
        seedLayout();
        const int before = layoutRows();
        LoadGridLayout(grid.get(), QStringLiteral("testgrid"));
        // The operator reorders, hides, widens and the window adds a column without a row.
        grid->view()->horizontalHeader()->moveSection(2, 0);
        grid->setColumnVisible(1, false); // F_CPcode, now second
        grid->setColumnWidth(0, 111);
        GridColumn caption = grid->columnAt(1);
        // The apostrophes check that the caption is saved as the exact text it is.
        caption.title = QStringLiteral("O'Neil's 车牌");
        caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        grid->setColumn(1, caption);
        grid->addColumn(column(QStringLiteral("F_memo1"), QStringLiteral("备注")));
        // The upper-case key is lowered to 'testgrid' and matches only the rows already there.
        // F_memo1 has no row, so none is added.
        SaveGridLayout(grid.get(), QStringLiteral("TESTGRID"));
        QVERIFY(ui().shown.isEmpty());
        QCOMPARE(layoutRows(), before);
        // The saved order is 0, 1, 2 for price, plate and date. Left alignment saves as 0, and the
        // date's unhandled footer type 9 comes back as 0.
        QCOMPARE(row("F_WXprice"), QStringLiteral("维修|金额|111|0|1|0|2|￥,0.00||2"));
        QCOMPARE(row("F_CPcode"), QStringLiteral("O'Neil's 车牌|100|1|0|1|0||合计|1"));
        QCOMPARE(row("F_WXdate"), QStringLiteral("维修|日期|70|1|0|2|0|yyyy-mm-dd||0"));
        QCOMPARE(row("F_memo1"), QStringLiteral("0 rows"));
        // What was saved loads back as it was.
        const std::vector<GridColumn> saved(grid->columns().begin(), grid->columns().end() - 1);
        // Resetting to the repair columns means the reload has to rebuild every saved column.
        grid->setColumns(repairColumns());
        LoadGridLayout(grid.get(), QStringLiteral("testgrid"));
        QCOMPARE(grid->columnCount(), int(saved.size()));
        for (int i = 0; i < grid->columnCount(); ++i) {
            QCOMPARE(grid->columnAt(i).fieldName, saved[std::size_t(i)].fieldName);
            QCOMPARE(grid->columnAt(i).title, saved[std::size_t(i)].title);
            QCOMPARE(grid->columnAt(i).visible, saved[std::size_t(i)].visible);
            QCOMPARE(grid->columnAt(i).width, saved[std::size_t(i)].width);
        }
    }

    void aFailingColumnIsReportedAndTheNextStillSaved()
    {
        seedLayout();
        LoadGridLayout(grid.get(), QStringLiteral("testgrid"));
        // Triggers refuse updates to the F_WXdate and F_CPcode rows. In the loaded order those two
        // are saved before F_WXprice.
        for (const char *field : {"F_WXdate", "F_CPcode"})
            QVERIFY(orvtest::refuse(
                dm().db(), {QStringLiteral("refuse_") + QLatin1String(field),
                            QStringLiteral("update"), QStringLiteral("cfg_grid"),
                            QStringLiteral("old.F_fieldname = '%1'").arg(QLatin1String(field)),
                            QStringLiteral("refused")}));
        for (int i = 0; i < grid->columnCount(); ++i)
            grid->setColumnWidth(i, 42);
        SaveGridLayout(grid.get(), QStringLiteral("testgrid"));
        // Each refused row reports its own failure, and saving goes on to the next column.
        QCOMPARE(ui().texts(),
                 QStringList({DataModule::OperationFailed, DataModule::OperationFailed}));
        QVERIFY(row("F_WXprice").startsWith(QStringLiteral("维修|金额|42|")));
        // F_CPcode keeps its stored width of 100 because its update was refused.
        QVERIFY(row("F_CPcode").startsWith(QStringLiteral("车牌|100|")));
    }

    void popupSaveAsksFirst()
    {
        seedLayout();
        LoadGridLayout(grid.get(), QStringLiteral("testgrid"));
        // The layout key tells the popup save action which rows to write.
        grid->setLayoutKey(QStringLiteral("testgrid"));
        grid->setColumnWidth(0, 55);
        QCOMPARE(grid->saveLayoutAction()->text(), QStringLiteral("保存当前设置"));
        QCOMPARE(grid->chooseColumnsAction()->text(), QStringLiteral("显示字段列表"));
        // The queued answer replies to the confirmation question. No leaves the stored width at
        // 100, while Yes saves 55 for the plate column.
        ui().answers.enqueue(Platform::Answer::No);
        grid->saveLayoutAction()->trigger();
        QCOMPARE(ui().texts(), QStringList({QStringLiteral("真的要保存当前网格设置吗？")}));
        QCOMPARE(ui().shown.first().kind, Platform::MessageKind::Question);
        QVERIFY(row("F_CPcode").startsWith(QStringLiteral("车牌|100|")));
        ui().answers.enqueue(Platform::Answer::Yes);
        grid->saveLayoutAction()->trigger();
        QVERIFY(row("F_CPcode").startsWith(QStringLiteral("车牌|55|")));
    }
};

ORV_TEST(GridLayoutTest)
#include "GridLayoutTest.moc"
