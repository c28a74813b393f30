/*
 * Tests the Excel export from end to end. Display formats become Excel number formats, sheet names
 * are made legal, and cells are written with the right kinds and formats, all wrapped in the
 * save-dialog flow. The data-driven pairs check the two translators on their own:
 * ExcelNumberFormat::fromDisplayFormat and WorkbookWriter::sheetName. The writer tests write a
 * workbook into a QTemporaryDir and read it back by cell address through XlsxReader. The
 * ExportGridToExcel tests drive a TestEnvironment whose platform records dialogs, messages and
 * opened URLs, and answers each save dialog with the next path queued in files, in order.
 */
#include "OutputFixture.h"
#include "XlsxReader.h"
#include "app/Settings.h"
#include "grids/DataGrid.h"
#include "output/ExcelNumberFormat.h"
#include "output/ExportGridToExcel.h"
#include "output/WorkbookWriter.h"
#include "support/ModalHelper.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace outputtest;

class WorkbookExportTest : public QObject {
    Q_OBJECT
private slots:
    void numberFormats_data();
    void numberFormats();
    void sheetNames_data();
    void sheetNames();
    void writesTitlesCellsAndFormats();
    void writesTimesAndKeepsTextThatIsNoDate();
    void asksWhereToSaveAndOpensTheWorkbook();
    void cancellingTheSaveDialogWritesNothing();
    void reportsWhenTheWorkbookCannotBeOpenedOrWritten();
    void unwritablePathFailsWithoutAFile();
    void gridExportFollowsScreenOrder();
    void bigExportsRunBehindAProgressBoxThatCancels();
};

// Each row pairs a grid display format with the Excel format it must become. Literal text such as
// a currency sign or a unit is quoted. A leading comma becomes #,##0 grouping. A trailing point
// with no decimals is dropped, so "0." gives "0". The minute code nn becomes mm.
void WorkbookExportTest::numberFormats_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("excel");
    QTest::newRow("money") << "￥,0.00##"
                           << "\"￥\"#,##0.00##";
    QTest::newRow("quantity") << "0.##"
                              << "0.##";
    QTest::newRow("point without decimals") << "0."
                                            << "0";
    QTest::newRow("money without decimals") << "￥,0."
                                            << "\"￥\"#,##0";
    QTest::newRow("grouped") << "#,##0.00"
                             << "#,##0.00";
    QTest::newRow("negative section") << "￥,0.00##;-￥,0.00##"
                                      << "\"￥\"#,##0.00##;-\"￥\"#,##0.00##";
    // An empty second section is filled from the first with a minus sign, so 0.00; becomes
    // 0.00;-0.00.
    QTest::newRow("empty negative section") << "0.00;"
                                            << "0.00;-0.00";
    // An empty third section, the one for zero, repeats the first, so 0.00;(0.00); ends in ;0.00.
    QTest::newRow("empty zero section") << "0.00;(0.00);"
                                        << "0.00;(0.00);0.00";
    // The quoted percent sign is shown as text, so Excel does not multiply the value by 100.
    QTest::newRow("percent stays text") << "0.00'%'"
                                        << "0.00\"%\"";
    QTest::newRow("unit text") << "0.00 元"
                               << "0.00 \"元\"";
    QTest::newRow("date") << "yyyy-mm-dd"
                          << "yyyy-mm-dd";
    QTest::newRow("chinese date") << "yyyy年mm月dd日"
                                  << "yyyy\"年\"mm\"月\"dd\"日\"";
    QTest::newRow("time with n") << "hh:nn:ss"
                                 << "hh:mm:ss";
    QTest::newRow("date and time") << "yyyy-mm-dd hh:mm"
                                   << "yyyy-mm-dd hh:mm";
    // A format made only of spaces yields no Excel format at all.
    QTest::newRow("none") << "  "
                          << "";
}

void WorkbookExportTest::numberFormats()
{
    QFETCH(QString, display);
    QFETCH(QString, excel);
    QCOMPARE(ExcelNumberFormat::fromDisplayFormat(display), excel);
}

void WorkbookExportTest::sheetNames_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "车辆维修记录"
                           << "车辆维修记录";
    QTest::newRow("forbidden characters") << "a[b]c:d*e?f/g\\h"
                                          << "a_b_c_d_e_f_g_h";
    QTest::newRow("too long") << QString(40, u'车') << QString(31, u'车');
    QTest::newRow("apostrophes at the ends") << "'记录'"
                                             << "记录";
    QTest::newRow("empty") << ""
                           << "Sheet1";
}

void WorkbookExportTest::sheetNames()
{
    QFETCH(QString, requested);
    QFETCH(QString, expected);
    QCOMPARE(WorkbookWriter::sheetName(requested), expected);
}

// Writes the sample repairs with repairColumns() straight through WorkbookWriter::write and checks
// each cell. data.last() leaves the cursor on row 1, which the final check expects to find again
// after the write.
void WorkbookExportTest::writesTitlesCellsAndFormats()
{
    TestEnvironment env;
    DataModule &dm = env.connect();
    DataSet data;
    QVERIFY(openSampleRepairs(dm, data));
    data.last();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xlsx"));
    QString error;
    QVERIFY2(
        WorkbookWriter::write(path, QStringLiteral("车辆维修记录"), repairColumns(), data, &error),
        qPrintable(error));
    const XlsxReader book(path);
    QVERIFY(book.isValid());
    QCOMPARE(book.sheetName(), QStringLiteral("车辆维修记录"));
    // Three rows: the title row plus the two sample repairs.
    QCOMPARE(book.rowCount(), 3);

    // Titles at their grid positions; the hidden column leaves B empty.
    QCOMPARE(book.text("A1"), QStringLiteral("车牌"));
    QVERIFY(!book.has("B1"));
    QCOMPARE(book.text("C1"), QStringLiteral("维修日期"));
    QCOMPARE(book.text("D1"), QStringLiteral("维修|金额"));
    QCOMPARE(book.text("G1"), QStringLiteral("备注"));
    QVERIFY(!book.has("B2") && !book.has("B3"));

    // Texts under the text format, leading zeros kept.
    QCOMPARE(book.text("A2"), QStringLiteral("粤A12345"));
    // "@" is Excel's text format. Under it, 0012 is not stored as a number, so its leading zeros
    // survive.
    QCOMPARE(book.numberFormat("A2"), QStringLiteral("@"));
    QCOMPARE(book.text("A3"), QStringLiteral("0012"));
    QVERIFY(book.kind("A3") != QLatin1String("n"));
    // The characters <, & and the quotes come back intact through the workbook's XML.
    QCOMPARE(book.text("G3"), QStringLiteral("a<b & \"c\""));

    // Dates as dates (2009-03-01 is day 39873), the no-date value left empty.
    QCOMPARE(book.kind("C2"), QStringLiteral("n"));
    QCOMPARE(book.number("C2"), 39873.0);
    QCOMPARE(book.numberFormat("C2"), QStringLiteral("yyyy-mm-dd"));
    // Row 3 holds the stored no-date value, so no cell is written there at all.
    QVERIFY(!book.has("C3"));
    // A text column holds what it shows on screen, even a text like the no-date value.
    QCOMPARE(book.text("F2"), QStringLiteral("1900-08-14"));

    // Numbers as numbers under their translated formats, also from a text field.
    QCOMPARE(book.kind("D2"), QStringLiteral("n"));
    QCOMPARE(book.number("D2"), 1234.5);
    QCOMPARE(book.number("D3"), -5.25);
    QCOMPARE(book.numberFormat("D2"), QStringLiteral("\"￥\"#,##0.00##"));
    QCOMPARE(book.kind("E3"), QStringLiteral("n"));
    QCOMPARE(book.number("E3"), 0.5);
    QCOMPARE(book.numberFormat("E3"), QStringLiteral("0.##"));
    QCOMPARE(book.text("F3"), QStringLiteral("轮胎"));

    // The export leaves the data set where it was.
    QCOMPARE(data.currentRow(), 1);
}

// Builds a one-row ResultSet in memory, with no database. The noon date-time reads back as day
// 39873 plus 0.5. The time 12:30 alone has no day part: 12 hours is 0.5 of a day and 30 minutes is
// 30/1440 = 1/48. In both cell formats the display code nn comes back as mm.
void WorkbookExportTest::writesTimesAndKeepsTextThatIsNoDate()
{
    ResultSet rows({QStringLiteral("F_when"), QStringLiteral("F_time"), QStringLiteral("F_odd")});
    const int row = rows.appendRow();
    rows.setText(row, 0, u"2009-03-01 12:00:00");
    rows.setText(row, 1, u"12:30:00");
    rows.setText(row, 2, u"未定");
    DataSet data;
    data.setRows(std::move(rows));
    const std::vector<GridColumn> columns{
        column(QStringLiteral("F_when"), QStringLiteral("时间"),
               QStringLiteral("yyyy-mm-dd hh:nn")),
        column(QStringLiteral("F_time"), QStringLiteral("时刻"), QStringLiteral("hh:nn:ss")),
        column(QStringLiteral("F_odd"), QStringLiteral("日期"), QStringLiteral("yyyy-mm-dd"))};

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("times.xlsx"));
    QVERIFY(WorkbookWriter::write(path, QStringLiteral("t"), columns, data));
    const XlsxReader book(path);
    QCOMPARE(book.number("A2"), 39873.5);
    QCOMPARE(book.numberFormat("A2"), QStringLiteral("yyyy-mm-dd hh:mm"));
    QCOMPARE(book.number("B2"), 0.5 + 1.0 / 48);
    QCOMPARE(book.numberFormat("B2"), QStringLiteral("hh:mm:ss"));
    // A text that is no date stays text under a date format.
    QVERIFY(book.kind("C2") != QLatin1String("n"));
    QCOMPARE(book.text("C2"), QStringLiteral("未定"));
}

void WorkbookExportTest::asksWhereToSaveAndOpensTheWorkbook()
{
    TestEnvironment env;
    env.platform().clock = QDateTime(QDate(2024, 3, 15), QTime(9, 30));
    DataModule &dm = env.connect();
    DataSet data;
    QVERIFY(openSampleRepairs(dm, data));
    QTemporaryDir dir;

    // The dialog offers the sheet name and the date; a name typed without its ending gets one.
    env.platform().files.enqueue(dir.filePath(QStringLiteral("维修")));
    const QString path =
        ExportGridToExcel(repairColumns(), data, QStringLiteral("车辆维修记录"), true);
    QCOMPARE(path, dir.filePath(QStringLiteral("维修.xlsx")));
    QCOMPARE(env.platform().dialogs.size(), 1);
    QCOMPARE(env.platform().dialogs[0].what, QStringLiteral("save"));
    QCOMPARE(QFileInfo(env.platform().dialogs[0].folder).fileName(),
             QStringLiteral("车辆维修记录_2024-03-15.xlsx"));
    QCOMPARE(env.platform().openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(env.platform().shown.isEmpty());
    QCOMPARE(XlsxReader(path).text("A2"), QStringLiteral("粤A12345"));

    // The next export starts in that folder, also after the program starts again.
    QCOMPARE(Settings::program().text(Setting::ExportFolder), QDir(dir.path()).absolutePath());
    env.platform().files.enqueue(dir.filePath(QStringLiteral("again.xlsx")));
    QVERIFY(!ExportGridToExcel(repairColumns(), data, QStringLiteral("记录"), true).isEmpty());
    QCOMPARE(env.platform().dialogs[1].folder,
             QDir(dir.path()).absoluteFilePath(QStringLiteral("记录_2024-03-15.xlsx")));
}

// No path is queued, so the single save dialog yields nothing. The export then returns an empty
// string, writes no file at exportPath, shows and opens nothing, and leaves the ExportFolder
// setting empty.
void WorkbookExportTest::cancellingTheSaveDialogWritesNothing()
{
    TestEnvironment env;
    DataSet data;
    QVERIFY(ExportGridToExcel(repairColumns(), data, QStringLiteral("记录"), true).isEmpty());
    QCOMPARE(env.platform().dialogs.size(), 1);
    QVERIFY(env.platform().shown.isEmpty());
    QVERIFY(env.platform().openedUrls.isEmpty());
    QVERIFY(!QFileInfo::exists(exportPath(QStringLiteral("记录"))));
    QVERIFY(Settings::program().text(Setting::ExportFolder).isEmpty());
}

// With openUrlSucceeds false, opening the workbook fails. An empty DataSet still produces a file,
// and an Information message names its path with native separators.
void WorkbookExportTest::reportsWhenTheWorkbookCannotBeOpenedOrWritten()
{
    TestEnvironment env;
    env.platform().openUrlSucceeds = false;
    DataSet data;
    QTemporaryDir dir;
    env.platform().files.enqueue(dir.filePath(QStringLiteral("记录.xlsx")));
    const QString path = ExportGridToExcel(repairColumns(), data, QStringLiteral("记录"), true);
    // The workbook is written all the same, and the message says where it is.
    QVERIFY(QFile::exists(path));
    QCOMPARE(env.platform().shown.size(), 1);
    QCOMPARE(env.platform().shown[0].text,
             QStringLiteral("工作簿已保存为：") + QDir::toNativeSeparators(path));
    QCOMPARE(env.platform().shown[0].kind, Platform::MessageKind::Information);

    // A folder that cannot take the file: the message names the path, nothing is returned.
    const QString unwritable = dir.filePath(QStringLiteral("missing/folder/out.xlsx"));
    env.platform().files.enqueue(unwritable);
    QVERIFY(ExportGridToExcel(repairColumns(), data, QStringLiteral("记录"), true).isEmpty());
    QCOMPARE(env.platform().shown.size(), 2);
    QCOMPARE(env.platform().shown[1].caption, QStringLiteral("错误"));
    QCOMPARE(env.platform().shown[1].text,
             QStringLiteral("工作簿无法保存为：") + QDir::toNativeSeparators(unwritable));
    QVERIFY(!QFile::exists(unwritable));
}

// Calls the writer directly. A failed write returns false, sets a non-empty error and leaves no
// partial file.
void WorkbookExportTest::unwritablePathFailsWithoutAFile()
{
    DataSet data;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/folder/out.xlsx"));
    QString error;
    QVERIFY(!WorkbookWriter::write(path, QStringLiteral("x"), repairColumns(), data, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// Exports from a DataGrid, so the grid's column order and the data set's sort decide the sheet
// layout. Sorting F_WXprice ascending puts the -5.25 repair first. Swapping columns 0 and 3 puts
// the money title in A and the plate title in D.
void WorkbookExportTest::gridExportFollowsScreenOrder()
{
    TestEnvironment env;
    DataModule &dm = env.connect();
    DataSet data;
    QVERIFY(openSampleRepairs(dm, data));
    data.setSort(QStringLiteral("F_WXprice ASC"));

    DataGrid grid;
    grid.setDataSet(&data);
    std::vector<GridColumn> columns = repairColumns();
    std::swap(columns[0], columns[3]); // the operator moved the money column to the front
    grid.setColumns(columns);

    QTemporaryDir dir;
    env.platform().files.enqueue(dir.filePath(QStringLiteral("grid.xlsx")));
    const QString path = ExportGridToExcel(&grid, QStringLiteral("车辆维修记录"), true);
    QVERIFY(!path.isEmpty());
    const XlsxReader book(path);
    QCOMPARE(book.text("A1"), QStringLiteral("维修|金额"));
    QCOMPARE(book.text("D1"), QStringLiteral("车牌"));
    // Rows in the grid's sort order.
    QCOMPARE(book.number("A2"), -5.25);
    QCOMPARE(book.text("D2"), QStringLiteral("0012"));
    QFile::remove(path);
}

// Exports larger than BackgroundExportRows run behind a progress box named exportProgress.
// codes(n) builds n rows C0 to C(n-1) with prices of i*0.5. With BackgroundExportRows + 10 data
// rows, the sheet has BackgroundExportRows + 11 rows once the title row is counted. Its last row
// holds code C(BackgroundExportRows + 9), because codes start at C0.
void WorkbookExportTest::bigExportsRunBehindAProgressBoxThatCancels()
{
    TestEnvironment env;
    auto codes = [](int count) {
        ResultSet rows({QStringLiteral("F_code"), QStringLiteral("F_price")}, {"TEXT", "REAL"});
        for (int i = 0; i < count; ++i) {
            const int row = rows.appendRow();
            rows.setText(row, 0, QStringLiteral("C%1").arg(i));
            rows.setReal(row, 1, i * 0.5);
        }
        return rows;
    };
    const std::vector<GridColumn> columns{
        column(QStringLiteral("F_code"), QStringLiteral("编号")),
        column(QStringLiteral("F_price"), QStringLiteral("金额"), QStringLiteral("0.00"))};

    QTemporaryDir dir;
    env.platform().files.enqueue(dir.filePath(QStringLiteral("big.xlsx")));
    // Both answers are queued up front: the first export takes big.xlsx and the cancelled one
    // takes huge.xlsx.
    env.platform().files.enqueue(dir.filePath(QStringLiteral("huge.xlsx")));
    DataSet big;
    big.setRows(codes(BackgroundExportRows + 10));
    const QString path = ExportGridToExcel(columns, big, QStringLiteral("大表"), true);
    QVERIFY(!path.isEmpty());
    const XlsxReader book(path);
    QCOMPARE(book.rowCount(), BackgroundExportRows + 11);
    QCOMPARE(book.text(QStringLiteral("A%1").arg(BackgroundExportRows + 11)),
             QStringLiteral("C%1").arg(BackgroundExportRows + 9));
    QFile::remove(path);

    // Cancelling shows nothing, opens nothing and leaves no file.
    DataSet huge;
    huge.setRows(codes(400000));
    bool asked = false;
    // Once the modal box named exportProgress appears, the handler records that it was shown and
    // clicks its push button to cancel.
    orvtest::whenModalNamed(QStringLiteral("exportProgress"), [&](QWidget *box) {
        asked = true;
        auto *cancel = box->findChild<QPushButton *>();
        QVERIFY(cancel);
        cancel->click();
    });
    QVERIFY(ExportGridToExcel(columns, huge, QStringLiteral("大表"), true).isEmpty());
    QVERIFY(asked);
    QVERIFY(env.platform().shown.isEmpty());
    // The one URL is the one opened by the first export; the cancelled export adds none.
    QCOMPARE(env.platform().openedUrls.size(), 1);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("huge.xlsx"))));
}

ORV_TEST(WorkbookExportTest)
#include "WorkbookExportTest.moc"
