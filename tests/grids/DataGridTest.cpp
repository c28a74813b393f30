// A real DataGrid over repair records of a real database: texts, footers, title clicks and
// sorting, two-level titles, the current row both ways, editing, row painting, moved columns.
#include "GridFixture.h"
#include "grids/GridHeader.h"
#include "grids/GridModel.h"
#include "grids/TitleGroups.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace gridtest;
using Marker = GridColumn::SortMarker;

// Test cases for a DataGrid built by the GridOverDataSet fixture, which supplies grid, ds and
// dm(). init gives each case a freshly opened grid, and cleanup closes it again.
class DataGridTest : public QObject, private GridOverDataSet {
    Q_OBJECT

    void open(const std::vector<Repair> &rows)
    {
        // A failed QVERIFY inside this helper returns only from open. The failure is recorded, but
        // the calling test keeps running.
        QVERIFY(insertRepairs(dm(), rows));
        QVERIFY(openRepairs(dm(), *ds));
    }
    std::vector<Repair> threeRepairs()
    {
        // The rows load in insert order (plates B2, A1, C3), because the repair query orders by
        // F_ID. Their prices add up to 200 + 1000.5 + 34 = 1234.5, which is the sum the footer
        // tests expect. The 1900-08-14 date is the one the grid shows as empty text.
        return {{"浙B2", "2009-03-02", 200.0, "c"},
                {"浙A1", "2009-03-01", 1000.5, "a"},
                {"浙C3", "1900-08-14", 34.0, "b"}};
    }

private slots:
    void init()
    {
        openGrid();
        grid->resize(600, 300);
    }
    void cleanup() { closeGrid(); }

    void showsCellsInDisplayFormatsAndBlanksTheNoDate()
    {
        open(threeRepairs());
        // columnAt gives a copy here. Changing price alone does nothing to the grid until
        // setColumn writes it back.
        GridColumn price = grid->columnAt(2);
        // The comma groups thousands and the two zeros fix two decimals, so 1000.5 becomes
        // ￥1,000.50.
        price.displayFormat = QStringLiteral("￥,0.00");
        grid->setColumn(2, price);
        QCOMPARE(columnTexts(*grid, 2), QStringList({"￥200.00", "￥1,000.50", "￥34.00"}));
        QCOMPARE(columnTexts(*grid, 1), QStringList({"2009-03-02", "2009-03-01", ""}));
        // The view shows what cellText says.
        QCOMPARE(grid->model()->index(1, 2).data().toString(), QStringLiteral("￥1,000.50"));
        // A window's own hook can still fall back on the default text.
        grid->setCellTextHook([this](int row, int column) {
            // The hook gets row and column and builds on defaultCellText, so only column 0
            // changes: row 0's 浙B2 becomes #浙B2.
            return column == 0 ? QStringLiteral("#") + grid->defaultCellText(row, column)
                               : grid->defaultCellText(row, column);
        });
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("#浙B2"));
        // A column whose field the data set lacks stays empty.
        grid->addColumn(column(QStringLiteral("F_none"), QStringLiteral("无")));
        // Index 4 is the added fifth column, after the four repair columns 0 to 3.
        QCOMPARE(grid->cellText(0, 4), QString());
    }

    void footersShowTextOrSumInTheColumnFormat()
    {
        open(threeRepairs());
        // Every column is edited on one copied list and applied with a single setColumns call.
        std::vector<GridColumn> columns = grid->columns();
        columns[0].footerType = GridColumn::Footer::Text;
        columns[0].footerValue = QStringLiteral("合计");
        columns[2].footerType = GridColumn::Footer::Sum;
        // The "##" allows up to two extra decimals: 1234.5 shows as ￥1,234.50 and 1234.6234 as
        // ￥1,234.6234.
        columns[2].displayFormat = QStringLiteral("￥,0.00##");
        grid->setColumns(columns);
        QVERIFY(grid->hasFooter());
        QCOMPARE(grid->footerText(0), QStringLiteral("合计"));
        QCOMPARE(grid->footerText(1), QString());
        QCOMPARE(grid->footerText(2), QStringLiteral("￥1,234.50"));
        // Sorting leaves the sum; a changed value and new rows change it.
        grid->sortRows(QStringLiteral("F_WXprice DESC,"));
        QCOMPARE(grid->footerText(2), QStringLiteral("￥1,234.50"));
        // After the descending sort, row 0 holds 1000.5. Setting it to 1000 makes the sum 200 +
        // 1000 + 34 = 1234.
        ds->setValue(0, ds->fieldIndex(u"F_WXprice"), 1000.0);
        QCOMPARE(grid->footerText(2), QStringLiteral("￥1,234.00"));
        QVERIFY(insertRepairs(dm(), {{"浙D4", "2009-03-03", 0.1234, ""}}));
        QVERIFY(dm().Requery(*ds));
        // The requery reloads the stored rows, so row 0 is back at 1000.5. With the new 0.1234 row
        // the sum is 1234.5 + 0.1234 = 1234.6234.
        QCOMPARE(grid->footerText(2), QStringLiteral("￥1,234.6234"));
        ds->clear();
        // With no rows left, the sum is zero and still shows in the column format.
        QCOMPARE(grid->footerText(2), QStringLiteral("￥0.00"));
        // No column with a footer: no footer row.
        grid->setColumns(repairColumns());
        QVERIFY(!grid->hasFooter());
    }

    void titleClicksCycleMarkersAndSortTheLoadedRows()
    {
        open(threeRepairs());
        // Each sort of the loaded rows emits rowsReset once, so the spy counts the sorts.
        QSignalSpy requeries(ds.get(), &DataSet::rowsReset);
        grid->clickTitle(0);
        QCOMPARE(grid->columnAt(0).sortMarker, Marker::Ascending);
        // A title click writes a single key with no trailing comma.
        QCOMPARE(ds->sort(), QStringLiteral("F_CPcode ASC"));
        QCOMPARE(columnTexts(*grid, 0), QStringList({"浙A1", "浙B2", "浙C3"}));
        grid->clickTitle(0);
        QCOMPARE(grid->columnAt(0).sortMarker, Marker::Descending);
        QCOMPARE(columnTexts(*grid, 0), QStringList({"浙C3", "浙B2", "浙A1"}));
        grid->clickTitle(0);
        QCOMPARE(grid->columnAt(0).sortMarker, Marker::Ascending);
        // Another column sorts alone; the first keeps its marker.
        grid->clickTitle(2);
        // The price column keeps its default format here, so the numbers show unformatted.
        QCOMPARE(columnTexts(*grid, 2), QStringList({"34", "200", "1000.5"}));
        QCOMPARE(grid->columnAt(0).sortMarker, Marker::Ascending);
        QCOMPARE(grid->columnAt(2).sortMarker, Marker::Ascending);
        // The rows were sorted where they are, never fetched again.
        QCOMPARE(ds->sql(), QStringLiteral("select * from T_WXrec order by F_ID"));
        // The four clicks made four resets, and the query text never changed: the rows were sorted
        // in memory.
        QCOMPARE(requeries.count(), 4);
    }

    void memoTitlesOnlyTurnTheirMarker()
    {
        open(threeRepairs());
        grid->clickTitle(0);
        const QStringList before = columnTexts(*grid, 0);
        // Column 3 is the memo column. Clicks on it turn its marker but leave the row order and
        // the sort text from column 0's click.
        grid->clickTitle(3); // F_memo1
        QCOMPARE(grid->columnAt(3).sortMarker, Marker::Ascending);
        grid->clickTitle(3);
        QCOMPARE(grid->columnAt(3).sortMarker, Marker::Descending);
        QCOMPARE(columnTexts(*grid, 0), before);
        QCOMPARE(ds->sort(), QStringLiteral("F_CPcode ASC"));
    }

    void titleClicksDoNothingWhenOffOrClosed()
    {
        // With no data set open, the click changes no marker.
        grid->clickTitle(0); // nothing opened yet
        QCOMPARE(grid->columnAt(0).sortMarker, Marker::None);
        open(threeRepairs());
        grid->setSortOnTitleClick(false);
        QSignalSpy clicks(grid.get(), &DataGrid::titleClicked);
        grid->clickTitle(0);
        // The titleClicked signal is emitted even though sorting on click is off.
        QCOMPARE(clicks.count(), 1); // the window still hears the click
        QCOMPARE(grid->columnAt(0).sortMarker, Marker::None);
        QCOMPARE(ds->sort(), QString());
    }

    void aMouseClickOnATitleSorts()
    {
        open(threeRepairs());
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QHeaderView *header = grid->view()->horizontalHeader();
        // The click point is the centre of section 0 in header viewport coordinates, which is
        // where a real click on the first title lands.
        const QPoint centre(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(grid->columnAt(0).sortMarker, Marker::Ascending);
        QCOMPARE(columnTexts(*grid, 0).first(), QStringLiteral("浙A1"));
    }

    // Ascending by date, D (1900-08-14) comes first, so that date sorts as the earliest and is not
    // skipped. A and B share 2009-03-02 and are split by price descending: 900 before 5. By price
    // alone the order is A 900, D 100, C 30, B 5. Field names and directions in lower case still
    // apply, with the plate breaking the A/B tie.
    void multiKeySortTexts_data()
    {
        QTest::addColumn<QString>("sortText");
        QTest::addColumn<QStringList>("plates");
        QTest::newRow("date then price descending")
            << "F_WXdate ASC,F_WXprice DESC," << QStringList({"D", "A", "B", "C"});
        QTest::newRow("price descending alone")
            << "F_WXprice DESC" << QStringList({"A", "D", "C", "B"});
        QTest::newRow("two keys, trailing comma, case of field")
            << "f_wxdate desc,f_cpcode asc," << QStringList({"C", "A", "B", "D"});
        QTest::newRow("empty text restores the loaded order")
            << "" << QStringList({"A", "B", "C", "D"});
    }
    void multiKeySortTexts()
    {
        QFETCH(QString, sortText);
        QFETCH(QStringList, plates);
        open({{"A", "2009-03-02", 900.0, ""},
              {"B", "2009-03-02", 5.0, ""},
              {"C", "2009-03-10", 30.0, ""},
              {"D", "1900-08-14", 100.0, ""}});
        // A prior sort makes every case start from a non-loaded order, so the empty text has to
        // undo it.
        grid->sortRows(QStringLiteral("F_CPcode DESC"));
        grid->sortRows(sortText);
        QCOMPARE(columnTexts(*grid, 0), plates);
    }

    void twoLevelTitlesSpanTheirGroup()
    {
        open(threeRepairs());
        // This is the header height with one-line titles, measured before any title contains '|'.
        const int oneLine = grid->header()->sizeHint().height();
        // A '|' splits a title into a group above and a caption below, which doubles the header
        // height.
        grid->setColumns({column("F_CPcode", "车牌"), column("F_WXdate", "维修|日期"),
                          column("F_WXprice", "维修|金额"), column("F_memo1", "备注"),
                          column("F_WXdayNum", "维修|天数")});
        QCOMPARE(grid->header()->sizeHint().height(), 2 * oneLine);
        // The lambda formats a column's group span as group:first-last, with an empty group for
        // plain titles.
        auto span = [this](int c) {
            const TitleGroups::Span s = grid->header()->groupSpan(c);
            return QStringLiteral("%1:%2-%3").arg(s.group).arg(s.first).arg(s.last);
        };
        QCOMPARE(span(0), QStringLiteral(":0-0"));
        QCOMPARE(span(1), QStringLiteral("维修:1-2"));
        QCOMPARE(span(2), QStringLiteral("维修:1-2"));
        // Column 3 sits between the groups, so column 4 forms its own one-column 维修 group.
        QCOMPARE(span(4), QStringLiteral("维修:4-4")); // not adjacent: a group of its own
        // Hiding the column between them joins the two groups on screen.
        grid->setColumnVisible(3, false);
        QCOMPARE(span(1), QStringLiteral("维修:1-4"));
        QCOMPARE(span(4), QStringLiteral("维修:1-4"));
        QCOMPARE(span(3), QStringLiteral(":3-3"));
        // Moving a grouped column away splits the group.
        grid->setColumnVisible(3, true);
        // The moved section changes the grid's column order. The order becomes 车牌, 金额, 备注, 日期, 天数,
        // which leaves 金额 alone at 1 and joins 日期 with 天数 at 3 to 4.
        grid->view()->horizontalHeader()->moveSection(1, 3);
        QCOMPARE(grid->columnAt(3).title, QStringLiteral("维修|日期"));
        QCOMPARE(span(1), QStringLiteral("维修:1-1"));
        QCOMPARE(span(3), QStringLiteral("维修:3-4"));
        grid->setColumns(repairColumns());
        // The repair columns have no '|' in their titles, so the header returns to one line.
        QCOMPARE(grid->header()->sizeHint().height(), oneLine);
    }

    void titleCellsHaveTheTitleColour()
    {
        open(threeRepairs());
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        const QImage header = grid->header()->grab().toImage();
        // The sampled pixels sit just inside the first and second title cells, so both must carry
        // the title colour.
        QCOMPARE(header.pixelColor(3, 3), QColor(255, 205, 155));
        QCOMPARE(header.pixelColor(grid->header()->sectionPosition(1) + 3, 3),
                 QColor(255, 205, 155));
    }

    void currentRowFollowsBothWays()
    {
        open(threeRepairs());
        // Opening the data set makes row 0 current in the view.
        QCOMPARE(grid->view()->currentIndex().row(), 0);
        ds->last();
        QCOMPARE(grid->view()->currentIndex().row(), 2);
        // The case-insensitive match finds 浙A1, which is the second loaded row.
        QVERIFY(ds->locate(u"F_CPcode", QStringLiteral("浙a1"), DataSet::Match::CaseInsensitive));
        QCOMPARE(grid->view()->currentIndex().row(), 1);
        // Moving the view's current index moves the data set's current row as well.
        grid->view()->setCurrentIndex(grid->model()->index(2, 1));
        QCOMPARE(ds->currentRow(), 2);
        QCOMPARE(ds->fieldText(u"F_CPcode"), QStringLiteral("浙C3"));
        QVERIFY(!ds->eof() && !ds->bof());
        // A sort keeps the same record current, in the grid too ...
        grid->sortRows(QStringLiteral("F_CPcode DESC"));
        QCOMPARE(ds->fieldText(u"F_CPcode"), QStringLiteral("浙C3"));
        QCOMPARE(ds->currentRow(), 0);
        grid->setCurrentRow(2);
        QCOMPARE(grid->view()->currentIndex().row(), 2);
        // ... but the operator's title click shows the top of the new order.
        grid->clickTitle(0);
        QCOMPARE(ds->currentRow(), 0);
        QCOMPARE(grid->view()->currentIndex().row(), 0);
        QCOMPARE(grid->view()->selectionModel()->selectedRows().size(), 1);
        // Reopening puts the grid on the first row.
        QVERIFY(dm().Requery(*ds));
        QCOMPARE(grid->view()->currentIndex().row(), 0);
    }

    void multiSelectionGivesTheChosenRows()
    {
        open(threeRepairs());
        // In single selection the current row is the only selected row.
        QCOMPARE(grid->selectedRows(), QList<int>({0}));
        grid->setMultiSelect(true);
        QItemSelectionModel *selection = grid->view()->selectionModel();
        // Row 2 is added to the selection, so row 0 stays selected beside it.
        selection->select(grid->model()->index(2, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(grid->selectedRows(), QList<int>({0, 2}));
    }

    void editableCellsWriteThroughTheDataSet()
    {
        open(threeRepairs());
        QAbstractItemModel *model = grid->model();
        // The repair columns start read-only. A cell is editable only when the grid is editable
        // and its column is not read-only.
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
        GridColumn plate = grid->columnAt(0);
        plate.readOnly = false;
        grid->setColumn(0, plate);
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable)); // grid not editable
        grid->setEditable(true);
        QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(model->index(0, 2)) & Qt::ItemIsEditable)); // read-only column
        // setData on a read-only column is refused and returns false.
        QVERIFY(!model->setData(model->index(0, 2), QStringLiteral("5")));
        QVERIFY(model->setData(model->index(0, 0), QStringLiteral("浙Z9")));
        QCOMPARE(ds->text(0, u"F_CPcode"), QStringLiteral("浙Z9"));
        // A number column takes numbers, not texts that are none.
        GridColumn price = grid->columnAt(2);
        price.readOnly = false;
        grid->setColumn(2, price);
        // The text is converted to a number before it is stored. Text that is not a number is
        // refused and the stored value stays 12.5.
        QVERIFY(model->setData(model->index(1, 2), QStringLiteral("12.5")));
        QCOMPARE(ds->value(1, u"F_WXprice").toDouble(), 12.5);
        QVERIFY(!model->setData(model->index(1, 2), QStringLiteral("abc")));
        QCOMPARE(ds->value(1, u"F_WXprice").toDouble(), 12.5);
    }

    void markedRowsAreRedOnButtonFace()
    {
        QVERIFY(orvtest::addVehicle(QStringLiteral("浙A1")));
        // Only the second vehicle is added with the extra true argument. Its row, row 1 in F_code
        // order, is the marked one.
        QVERIFY(orvtest::addVehicle(QStringLiteral("浙B2"), {}, true));
        QVERIFY(orvtest::addVehicle(QStringLiteral("浙C3")));
        QVERIFY(dm().OpenQuery(QStringLiteral("select * from T_cars order by F_code"), *ds));
        grid->setColumns({column("F_code", "车牌")});
        grid->markRowsWhere(QStringLiteral("F_useFlag"));
        QAbstractItemModel *model = grid->model();
        QCOMPARE(model->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(Qt::red));
        QCOMPARE(model->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 grid->palette().color(QPalette::Button));
        // Unmarked rows return invalid variants for both roles, so the view falls back on its
        // default colours.
        QVERIFY(!model->index(0, 0).data(Qt::ForegroundRole).isValid());
        QVERIFY(!model->index(2, 0).data(Qt::BackgroundRole).isValid());
    }

    void draggedTitlesReorderTheColumns()
    {
        open(threeRepairs());
        grid->setColumnWidth(0, 123);
        // The column list follows the new visual order. The check at 310 shows the view was
        // rebuilt so that visual index 2 is logical index 2 again, and the 123 width moved with
        // F_CPcode.
        grid->view()->horizontalHeader()->moveSection(0, 2); // what a drag does
        QStringList fields;
        for (const GridColumn &c : grid->columns())
            fields << c.fieldName;
        QCOMPARE(fields, QStringList({"F_WXdate", "F_WXprice", "F_CPcode", "F_memo1"}));
        QCOMPARE(grid->view()->horizontalHeader()->visualIndex(2), 2);
        QCOMPARE(grid->view()->columnWidth(2), 123);
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("浙A1"));
        // Dragging a width is kept in the column.
        grid->view()->horizontalHeader()->resizeSection(1, 77);
        // A section resized in the header writes its width back into the column.
        QCOMPARE(grid->columnAt(1).width, 77);
    }

    void aDeletedDataSetLeavesAnEmptyGrid()
    {
        open(threeRepairs());
        // Deleting the data set leaves the grid with no data set, no rows and current row -1.
        ds.reset();
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(grid->dataSet(), nullptr);
        QCOMPARE(grid->currentRow(), -1);
    }
};

ORV_TEST(DataGridTest)
#include "DataGridTest.moc"
