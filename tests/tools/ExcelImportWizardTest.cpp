// The workbook import wizard as an operator drives it: workbooks of several writers, the preview's
// marks, edits, batch change and removal, the refusal to finish, bad workbooks, a large one
// read in the background, and the commands that open it.
#include "tools/ExcelImportWizard.h"
#include "admin/WorkbookFixtures.h"
#include "admin/WorkbookReader.h"
#include "app/DataModule.h"
#include "codes/ValueInputDialog.h"
#include "db/NoDate.h"
#include "forms/WizardDialog.h"
#include "support/ModalHelper.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"
#include "tools/ImportFilePage.h"
#include "tools/ImportMapPage.h"
#include "tools/ImportPreviewModel.h"
#include "tools/ImportPreviewPage.h"
#include "tools/ImportSheetPage.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Upper bound, in milliseconds, for reading a workbook. large.xlsx is read in the background and
// needs the most time.
constexpr int ReadTimeoutMs = 60000;

// Workbooks saved by LibreOffice Calc, kept in the tree.
QString calcWorkbook(const QString &suffix)
{
    // QFINDTESTDATA looks the file up relative to the test's source and build directories.
    return QFINDTESTDATA(QStringLiteral("data/libreoffice-fleet.") + suffix);
}

// The same workbook saved again by Gnumeric, kept in the tree.
QString gnumericWorkbook(const QString &suffix)
{
    return QFINDTESTDATA(QStringLiteral("data/gnumeric-fleet.") + suffix);
}

// Workbooks written by scripts/make-workbooks (python3-xlwt and python3-openpyxl).
QString scriptWorkbook(const QString &name)
{
    return orvtest::workbook(name);
}

QString shippedSample(const QString &name)
{
    // Looks beside the running test executable.
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

using orvtest::rowOf;

qint64 countOf(const QString &table, const QString &where = QStringLiteral("1 = 1"))
{
    // where defaults to a condition true for every row, so the count covers the whole table. Table
    // and condition are pasted into the SQL text, and the count is read from the first row's first
    // column.
    return dm()
        .db()
        .query(QStringLiteral("select count(*) from %1 where %2").arg(table, where))
        .rows.integer(0, 0);
}

void clickNext(WizardDialog &wizard)
{
    // On the preview page this same button is the finish button.
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
}

// Chooses the workbook on the first page and goes on; true once the sheet page shows.
bool openWorkbook(ExcelImportWizard &wizard, const QString &path)
{
    // Setting the path and clicking Next starts the read. The wait ends when the wizard is no
    // longer busy, and the result is true only on page 1. A refused workbook leaves page 0, so the
    // result is false.
    wizard.filePage->edtXlsFileName->setText(path);
    clickNext(wizard);
    return QTest::qWaitFor([&] { return !wizard.isBusy(); }, ReadTimeoutMs) &&
           wizard.currentIndex() == 1;
}

// From the sheet page (the given sheet) over the stored map to the preview.
bool toPreview(ExcelImportWizard &wizard, int sheet = 0)
{
    // Pages are numbered 1 for the sheet, 2 for the map, 3 for the preview. The first Next passes
    // the chosen sheet to the map, the second takes the map as stored. The result is false at the
    // first page that refuses.
    wizard.sheetPage->ComboBox1->setCurrentIndex(sheet);
    clickNext(wizard);
    if (wizard.currentIndex() != 2)
        return false;
    clickNext(wizard);
    return wizard.currentIndex() == 3;
}

// Ctrl-clicks the preview rows in their fixed column, as an operator selects rows.
void selectRows(ImportPreviewPage &page, const QList<int> &rows)
{
    // Rows are chosen through the vertical header. The first click has no modifier and replaces
    // any selection; each later click adds Ctrl so rows accumulate. Each click lands at the middle
    // of the row's header section: for example, a 30-pixel row whose section starts at viewport y
    // 60 is clicked at y 75.
    QHeaderView *header = page.DBGrid3->verticalHeader();
    Qt::KeyboardModifiers modifiers;
    for (const int row : rows) {
        const QPoint at(header->width() / 2,
                        header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, at);
        modifiers = Qt::ControlModifier;
    }
}

int fieldColumn(const ImportPreviewModel &model, const QString &field)
{
    // Preview columns follow model.fields(). The result is -1 when the field has no column.
    for (int f = 0; f < model.fields().size(); ++f)
        if (model.fields().at(f).field == field)
            return f;
    return -1;
}

QString cellText(const ImportPreviewModel &model, int row, const QString &field)
{
    // value() yields an empty string for a row or column out of range, including -1, so an unknown
    // field reads as empty instead of failing.
    return model.rows().value(row).values.value(fieldColumn(model, field));
}

} // namespace

class ExcelImportWizardTest : public QObject {
    Q_OBJECT
private slots:
    void importsWorkbooksOfEachWriter_data();
    void importsWorkbooksOfEachWriter();
    void refusesDuplicatesAndBadCellsUntilCorrected();
    void batchChangeOfThreeSelectedRows();
    void emptyMapImportsNothing();
    void badWorkbookKeepsTheFirstPage_data();
    void badWorkbookKeepsTheFirstPage();
    void largeWorkbookIsReadInTheBackground();
    void commandsOpenTheWizardForTheirTable_data();
    void commandsOpenTheWizardForTheirTable();
};

void ExcelImportWizardTest::importsWorkbooksOfEachWriter_data()
{
    // written is both the number of preview rows and the number of rows the table ends with. where
    // picks one imported row, whose fields must equal values in order.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("values");

    const QString vehicleFields =
        QStringLiteral("F_pinPai, F_buyPrice, F_SCdate, F_buyDate, F_zuoWei, F_memo1");
    const QString employeeFields =
        QStringLiteral("F_name, F_SRdate, F_RZdate, F_JSnl, F_handPhone");
    // Date cells, numbers and empty cells, as LibreOffice saves them in either format.
    QTest::newRow("calc xls, date cells")
        << calcWorkbook("xls") << "t_cars" << 0 << 4 << "F_code = '京L00001'" << vehicleFields
        << QStringList{"大众", "235000", "2020-04-01", "2020-05-20", "5", "办公用车"};
    QTest::newRow("calc xlsx, typed dates")
        << calcWorkbook("xlsx") << "t_cars" << 0 << 4 << "F_code = '京L00003'" << vehicleFields
        << QStringList{"解放", "99.9", "2021-03-04", "2021-03-05", "3", ""};
    // An empty date cell is stored as NoDate::stored, while other empty cells stay empty text.
    QTest::newRow("calc xlsx, empty cells")
        << calcWorkbook("xlsx") << "t_cars" << 0 << 4 << "F_code = '京L00002'" << vehicleFields
        << QStringList{"", "158000.5", NoDate::stored, "2018-10-08", "", ""};
    QTest::newRow("calc xls, second sheet")
        << calcWorkbook("xls") << "t_employee" << 1 << 3 << "F_code = 'L001'" << employeeFields
        << QStringList{"陈一", "1985-06-07", "2012-01-02", "12", "13800000001"};
    QTest::newRow("calc xlsx, fractions and empty dates")
        << calcWorkbook("xlsx") << "t_employee" << 1 << 3 << "F_code = 'L003'" << employeeFields
        << QStringList{"吴三", "1992-02-29", NoDate::stored, "3.5", "13900000003"};
    // Gnumeric writes its own records and styles for the same cells.
    QTest::newRow("gnumeric xls, date cells")
        << gnumericWorkbook("xls") << "t_cars" << 0 << 4 << "F_code = '京L00001'" << vehicleFields
        << QStringList{"大众", "235000", "2020-04-01", "2020-05-20", "5", "办公用车"};
    QTest::newRow("gnumeric xls, typed dates")
        << gnumericWorkbook("xls") << "t_cars" << 0 << 4 << "F_code = '京L00003'" << vehicleFields
        << QStringList{"解放", "99.9", "2021-03-04", "2021-03-05", "3", ""};
    QTest::newRow("gnumeric xlsx, empty cells")
        << gnumericWorkbook("xlsx") << "t_cars" << 0 << 4 << "F_code = '京L00002'" << vehicleFields
        << QStringList{"", "158000.5", NoDate::stored, "2018-10-08", "", ""};
    QTest::newRow("gnumeric xlsx, second sheet")
        << gnumericWorkbook("xlsx") << "t_employee" << 1 << 3 << "F_code = 'L003'" << employeeFields
        << QStringList{"吴三", "1992-02-29", NoDate::stored, "3.5", "13900000003"};
    // The other writers: openpyxl (2,000 names, the other fields not in the sheet) and xlwt (the
    // sample shipped beside the program).
    QTest::newRow("openpyxl xlsx")
        << scriptWorkbook("names.xlsx") << "t_employee" << 0 << 2000 << "F_name = '导入1999'"
        << "F_code, F_name" << QStringList{"", "导入1999"};
    // Only two data rows are in this sample, so the table ends with two rows.
    QTest::newRow("xlwt xls") << shippedSample("sample2.xls") << "t_cars" << 0 << 2
                              << "F_code = '京B67890'"
                              << "F_pinPai, F_buyPrice, F_SCdate, F_GSoffice, F_memo1"
                              << QStringList{"解放", "158000", "2018-09-12", "一车队", "冷链"};
}

void ExcelImportWizardTest::importsWorkbooksOfEachWriter()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(int, sheet);
    QFETCH(int, written);
    QFETCH(QString, where);
    QFETCH(QString, fields);
    QFETCH(QStringList, values);

    TestEnvironment env;
    env.connect();
    ExcelImportWizard wizard(table);
    wizard.show();
    // If the wizard refuses, the texts the platform showed are printed to explain why.
    QVERIFY2(openWorkbook(wizard, file), qPrintable(env.platform().texts().join(u'\n')));
    QVERIFY2(toPreview(wizard, sheet), qPrintable(env.platform().texts().join(u'\n')));
    // On the preview, the Next button reads as the finish caption.
    QCOMPARE(wizard.btnNext->text(), WizardDialog::FinishCaption);
    QCOMPARE(wizard.previewPage->model()->rowCount(), written);
    QVERIFY(wizard.previewPage->model()->problems().isEmpty());

    // The progress bar follows the write to its last row.
    int shownProgress = -1;
    // A zero-interval timer fires each time the event loop runs, so it samples the bar while the
    // write lets events through. The highest value seen must reach written, for example 4 for the
    // four car rows.
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (wizard.ProgressBar1->isVisible())
            shownProgress = std::max(shownProgress, wizard.ProgressBar1->value());
    });
    watch.start(0);
    clickNext(wizard);
    watch.stop();
    QCOMPARE(shownProgress, written);
    // After the write, the bar is hidden again, the dialog is accepted, and the table, empty
    // before, holds exactly the written rows.
    QVERIFY(wizard.ProgressBar1->isHidden());
    QCOMPARE(env.platform().lastText(), WorkbookImport::Succeeded);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(countOf(table), written);
    QCOMPARE(rowOf(table, fields, where), values);
}

void ExcelImportWizardTest::refusesDuplicatesAndBadCellsUntilCorrected()
{
    TestEnvironment env;
    env.connect();
    // E100 is already in the table, so the sheet row that repeats it is refused.
    QVERIFY(orvtest::addRow(QStringLiteral("T_employee"), {{"F_code", QStringLiteral("E100")},
                                                           {"F_name", QStringLiteral("老王")}}));
    ExcelImportWizard wizard(QStringLiteral("t_employee"));
    wizard.show();
    QVERIFY(openWorkbook(wizard, scriptWorkbook("employees.xls")));
    QVERIFY(toPreview(wizard));
    ImportPreviewPage &page = *wizard.previewPage;
    ImportPreviewModel &model = *page.model();

    // Sheet rows 5 (a number in the table), 6 (no date) and 7 (a number repeated) are marked, in
    // the cell and in the fixed column, with the reason as the cell's tip.
    QCOMPARE(model.rowCount(), 7);
    // Model row 4 is sheet row 6, because the sheet's data starts on its row 2: model row r is
    // sheet row r + 2.
    const int birthday = fieldColumn(model, QStringLiteral("F_SRdate"));
    const QModelIndex badDate = model.index(4, birthday);
    QCOMPARE(model.data(badDate, Qt::BackgroundRole).value<QBrush>().color(),
             ImportPreviewModel::ProblemColour);
    QVERIFY(
        model.data(badDate, Qt::ToolTipRole).toString().contains(QStringLiteral("“下周”不是日期")));
    // Only the bad cell is coloured, and other cells of the row stay unmarked.
    QVERIFY(!model.data(model.index(4, 0), Qt::BackgroundRole).isValid());
    // The fixed column of model row 5 shows sheet row 7 and is coloured as refused.
    QCOMPARE(model.headerData(5, Qt::Vertical, Qt::DisplayRole).toInt(), 7);
    QVERIFY(model.headerData(5, Qt::Vertical, Qt::BackgroundRole).isValid());
    QVERIFY(!page.lblProblems->isHidden());

    // 完成 refuses, naming each row, and writes nothing.
    clickNext(wizard);
    // Finishing is refused, so the wizard stays on the preview.
    QCOMPARE(wizard.currentIndex(), 3);
    QCOMPARE(env.platform().shown.last().kind, Platform::MessageKind::Warning);
    // The message gives the count, 3, and then one line per refused row in sheet order.
    QCOMPARE(env.platform().lastText(),
             QStringList({WorkbookImport::HasProblems.arg(3),
                          QStringLiteral("第 5 行：工号“E100”已经存在"),
                          QStringLiteral("第 6 行：生日“下周”不是日期（可写作 2024-05-01、"
                                         "2024/5/1、2024年5月1日，或用日期单元格）"),
                          QStringLiteral("第 7 行：工号“e001”与第 2 行重复")})
                 .join(u'\n'));
    // Model row 3 is sheet row 5, the first refused row.
    QCOMPARE(page.DBGrid3->currentIndex(), model.index(3, 0)); // the first refused row
    // Only the row added before the import is in the table.
    QCOMPARE(countOf(QStringLiteral("T_employee")), 1);

    // The operator types the date over the bad one ...
    page.DBGrid3->setFocus();
    // The current cell is set to the bad date, and F2 opens its editor in place. indexWidget
    // returns that open editor.
    page.DBGrid3->setCurrentIndex(badDate);
    QTest::keyClick(page.DBGrid3, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(page.DBGrid3->indexWidget(badDate));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2001/2/3"));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY waits for the commit to reach the model. The cell keeps the text as typed, and the
    // import stores it as 2001-02-03.
    QTRY_COMPARE(cellText(model, 4, QStringLiteral("F_SRdate")), QStringLiteral("2001/2/3"));
    QVERIFY(!model.data(badDate, Qt::BackgroundRole).isValid());

    // ... and removes the two duplicates; a declined question keeps them.
    selectRows(page, {3, 5});
    // Model rows 3 and 5 are sheet rows 5 and 7, the two duplicates. Answers are used in the order
    // the questions come: No keeps all seven rows, and Yes leaves five.
    env.platform().answers.enqueue(Platform::Answer::No);
    page.actDeleteRows->trigger();
    QCOMPARE(model.rowCount(), 7);
    env.platform().answers.enqueue(Platform::Answer::Yes);
    page.actDeleteRows->trigger();
    QCOMPARE(env.platform().lastText(), ImportPreviewPage::DeleteSelectedQuestion);
    QCOMPARE(model.rowCount(), 5);
    QVERIFY(model.problems().isEmpty());
    QVERIFY(page.lblProblems->isHidden());

    // With no problems left, finishing writes the five rows, for six in all with the existing one.
    clickNext(wizard);
    QCOMPARE(env.platform().lastText(), WorkbookImport::Succeeded);
    QCOMPARE(countOf(QStringLiteral("T_employee")), 6);
    QCOMPARE(rowOf(QStringLiteral("T_employee"), QStringLiteral("F_SRdate"),
                   QStringLiteral("F_code = 'E003'")),
             QStringList{"2001-02-03"});
    QCOMPARE(countOf(QStringLiteral("T_employee"), QStringLiteral("F_name = '张三二'")), 0);
}

void ExcelImportWizardTest::batchChangeOfThreeSelectedRows()
{
    TestEnvironment env;
    env.connect();
    ExcelImportWizard wizard(QStringLiteral("t_cars"));
    wizard.show();
    QVERIFY(openWorkbook(wizard, calcWorkbook("xlsx")));
    QVERIFY(toPreview(wizard));
    ImportPreviewPage &page = *wizard.previewPage;
    ImportPreviewModel &model = *page.model();
    // The row with nothing but a memo is a row too.
    QList<int> sheetRows;
    // sheetRow holds each preview row's sheet row number.
    for (const ImportRow &row : model.rows())
        sheetRows << row.sheetRow;
    // Sheet rows 2 to 5 are all rows. Model row 2, sheet row 4, holds only a memo.
    QCOMPARE(sheetRows, (QList<int>{2, 3, 4, 5}));
    QCOMPARE(cellText(model, 2, QStringLiteral("F_memo1")), QStringLiteral("只有备注"));

    // 颜色 is not in the sheet: what the preview fills in is imported all the same.
    const int colour = fieldColumn(model, QStringLiteral("F_yanSE"));
    // NoUpdate moves the current cell to the colour column without selecting anything.
    // clearSelection leaves no rows selected, so batch change refuses with SelectRowsFirst.
    page.DBGrid3->selectionModel()->setCurrentIndex(model.index(0, colour),
                                                    QItemSelectionModel::NoUpdate);
    page.DBGrid3->clearSelection();
    page.actBatchChange->trigger();
    QCOMPARE(env.platform().lastText(), ImportPreviewPage::SelectRowsFirst);

    // Rows 0, 2 and 3 are selected. The current cell, in the colour column, chooses the field the
    // dialog asks for.
    selectRows(page, {0, 2, 3});
    page.DBGrid3->selectionModel()->setCurrentIndex(model.index(3, colour),
                                                    QItemSelectionModel::NoUpdate);
    bool asked = false;
    // The dialog gets 红色 and OK. asked shows that the dialog opened.
    orvtest::whenModal([&](QWidget *dialog) {
        auto *input = qobject_cast<ValueInputDialog *>(dialog);
        QVERIFY(input);
        QCOMPARE(input->fieldName(), QStringLiteral("F_yanSE"));
        dialog->findChild<QLineEdit *>(QStringLiteral("edtCurValue"))
            ->insert(QStringLiteral("红色"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOK")),
                          Qt::LeftButton);
        asked = true;
    });
    page.actBatchChange->trigger();
    QVERIFY(asked);
    QStringList colours;
    for (int row = 0; row < model.rowCount(); ++row)
        colours << cellText(model, row, QStringLiteral("F_yanSE"));
    // Row 1 was not selected and keeps its empty colour.
    QCOMPARE(colours, (QStringList{"红色", "", "红色", "红色"}));

    // Back to the map and on again, the edits stay; a map chosen otherwise makes the rows anew.
    QTest::mouseClick(wizard.btnPrior, Qt::LeftButton);
    // Going back and on again with the map unchanged keeps the preview's edits.
    QCOMPARE(wizard.currentIndex(), 2);
    clickNext(wizard);
    QCOMPARE(cellText(model, 0, QStringLiteral("F_yanSE")), QStringLiteral("红色"));
    QTest::mouseClick(wizard.btnPrior, Qt::LeftButton);
    // Changing the memo's column choice changes the map, so the next page builds its rows anew and
    // the colour edit is lost.
    QComboBox *memo = wizard.mapPage->columnChoice(fieldColumn(model, QStringLiteral("F_memo1")));
    memo->setCurrentIndex(0);
    clickNext(wizard);
    QCOMPARE(cellText(model, 0, QStringLiteral("F_yanSE")), QString());
    QTest::mouseClick(wizard.btnPrior, Qt::LeftButton);
    // Choosing 备注 again also rebuilds the rows, so the colour is given again before finishing.
    memo->setCurrentText(QStringLiteral("备注"));
    clickNext(wizard);
    selectRows(page, {0, 2, 3});
    page.DBGrid3->selectionModel()->setCurrentIndex(model.index(3, colour),
                                                    QItemSelectionModel::NoUpdate);
    orvtest::whenModal([&](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtCurValue"))
            ->insert(QStringLiteral("红色"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOK")),
                          Qt::LeftButton);
    });
    page.actBatchChange->trigger();

    clickNext(wizard);
    QCOMPARE(env.platform().lastText(), WorkbookImport::Succeeded);
    // Three rows are red. 京L00002 was not selected and stays empty, and the memo-only row is
    // written with the colour filled in.
    QCOMPARE(countOf(QStringLiteral("T_cars"), QStringLiteral("F_yanSE = '红色'")), 3);
    QCOMPARE(rowOf(QStringLiteral("T_cars"), QStringLiteral("F_yanSE"),
                   QStringLiteral("F_code = '京L00002'")),
             QStringList{""});
    QCOMPARE(rowOf(QStringLiteral("T_cars"), QStringLiteral("F_yanSE"),
                   QStringLiteral("F_memo1 = '只有备注'")),
             QStringList{"红色"});
}

void ExcelImportWizardTest::emptyMapImportsNothing()
{
    TestEnvironment env;
    env.connect();
    // Clearing every F_Field in cfg_import leaves a stored map that assigns no column to any
    // field. The preview then has no rows, and finishing succeeds while writing nothing.
    QVERIFY(dm().db().exec(QStringLiteral("update cfg_import set F_Field = ''")));
    ExcelImportWizard wizard(QStringLiteral("t_employee"));
    wizard.show();
    QVERIFY(openWorkbook(wizard, calcWorkbook("xls")));
    // Sheet 1 is the employee sheet.
    QVERIFY(toPreview(wizard, 1));
    QCOMPARE(wizard.mapPage->columnChoice(0)->currentText(), QString());
    QCOMPARE(wizard.previewPage->model()->rowCount(), 0);
    clickNext(wizard);
    QCOMPARE(env.platform().lastText(), WorkbookImport::Succeeded);
    QCOMPARE(countOf(QStringLiteral("T_employee")), 0);
}

void ExcelImportWizardTest::badWorkbookKeepsTheFirstPage_data()
{
    QTest::addColumn<QString>("source"); // a workbook to cut, or what to write
    QTest::addColumn<int>("keptBytes");  // -1: the whole source file
    QTest::addColumn<QString>("message");

    // An empty source gives an empty path. A missing source is not copied, so the wizard gets a
    // path to no file.
    QTest::newRow("none chosen") << QString() << -1 << WorkbookReader::NoFile;
    QTest::newRow("missing") << "no-such.xls" << -1 << WorkbookReader::NoFile;
    // keptBytes 0 writes an empty copy.
    QTest::newRow("empty") << calcWorkbook("xls") << 0 << WorkbookReader::EmptyFile;
    QTest::newRow("not a workbook") << calcWorkbook("fods") << -1 << WorkbookReader::NotAWorkbook;
    QTest::newRow("password-protected xls")
        << scriptWorkbook("protected.xls") << -1 << WorkbookReader::PasswordProtected;
    QTest::newRow("password-protected xlsx")
        << scriptWorkbook("encrypted.xlsx") << -1 << WorkbookReader::PasswordProtected;
    // Only the first 3000 bytes are kept, which cuts the workbook short.
    QTest::newRow("truncated xls") << calcWorkbook("xls") << 3000 << WorkbookReader::Damaged;
    QTest::newRow("truncated xlsx") << calcWorkbook("xlsx") << 3000 << WorkbookReader::Damaged;
}

void ExcelImportWizardTest::badWorkbookKeepsTheFirstPage()
{
    QFETCH(QString, source);
    QFETCH(int, keptBytes);
    QFETCH(QString, message);

    TestEnvironment env;
    env.connect();
    // Copies go into the environment's directory under the source's file name, so the workbook in
    // the tree is never cut.
    QString path = source.isEmpty() ? QString() : env.path(QFileInfo(source).fileName());
    if (QFile::exists(source)) {
        QFile in(source);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(keptBytes < 0 ? in.readAll() : in.read(keptBytes));
    }
    ExcelImportWizard wizard(QStringLiteral("t_cars"));
    wizard.show();
    // A refused workbook leaves the wizard on page 0 with the reader's message, Next still enabled
    // for another try, and no progress bar.
    QVERIFY(!openWorkbook(wizard, path));
    QCOMPARE(wizard.currentIndex(), 0);
    QCOMPARE(env.platform().lastText(), message);
    QVERIFY(wizard.btnNext->isEnabled());
    QVERIFY(wizard.ProgressBar1->isHidden());
}

void ExcelImportWizardTest::largeWorkbookIsReadInTheBackground()
{
    TestEnvironment env;
    env.connect();
    {
        // 取  消 while the workbook is read closes the wizard at once.
        ExcelImportWizard wizard(QStringLiteral("t_employee"));
        // This first wizard is destroyed at the end of the block, after cancelling in the middle
        // of the read.
        wizard.show();
        wizard.filePage->edtXlsFileName->setText(scriptWorkbook("large.xlsx"));
        clickNext(wizard);
        // Right after the click the read is still running, which shows that it happens in the
        // background.
        QVERIFY(wizard.isBusy());
        QTest::mouseClick(wizard.btnCancel, Qt::LeftButton);
        QVERIFY(!wizard.isVisible());
    }
    ExcelImportWizard wizard(QStringLiteral("t_employee"));
    wizard.show();
    wizard.filePage->edtXlsFileName->setText(scriptWorkbook("large.xlsx"));
    clickNext(wizard);
    // The click returned while the reading goes on: the window answers, with its progress shown.
    QVERIFY(wizard.isBusy());
    // While reading, only cancelling is possible.
    QVERIFY(!wizard.btnNext->isEnabled() && !wizard.btnPrior->isEnabled());
    QVERIFY(wizard.btnCancel->isEnabled());
    QVERIFY(!wizard.ProgressBar1->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!wizard.isBusy(), ReadTimeoutMs);

    // 100,000 rows are more than a sheet may hold: the sheet says so and cannot be taken.
    QCOMPARE(wizard.currentIndex(), 1);
    // The message names the sheet 大表 and the limit MaxRows.
    const QString tooMany =
        WorkbookReader::TooManyRows.arg(QStringLiteral("大表")).arg(WorkbookReader::MaxRows);
    QCOMPARE(wizard.sheetPage->lblProblem->text(), tooMany);
    // Next refuses the sheet and shows the same message again.
    clickNext(wizard);
    QCOMPARE(wizard.currentIndex(), 1);
    QCOMPARE(env.platform().lastText(), tooMany);

    // Back on the first page, the workbook chosen is still there.
    QTest::mouseClick(wizard.btnPrior, Qt::LeftButton);
    // The first page keeps the path that was typed.
    QCOMPARE(wizard.currentIndex(), 0);
    QCOMPARE(wizard.filePage->edtXlsFileName->text(), scriptWorkbook("large.xlsx"));
}

void ExcelImportWizardTest::commandsOpenTheWizardForTheirTable_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<orvtest::Operator>("who");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("logEntry");
    // Command 108 runs as administrator and 109 as a restricted operator. Each command imports its
    // own table from its own sample and writes its own log entry.
    QTest::newRow("108 employees") << 108 << orvtest::Operator::Admin << "t_employee"
                                   << "sample1.xls"
                                   << "导入员工资料！";
    QTest::newRow("109 vehicles, restricted operator")
        << 109 << orvtest::Operator::Restricted << "t_cars"
        << "sample2.xls"
        << "导入车辆信息！";
}

void ExcelImportWizardTest::commandsOpenTheWizardForTheirTable()
{
    QFETCH(int, number);
    QFETCH(orvtest::Operator, who);
    QFETCH(QString, table);
    QFETCH(QString, sample);
    QFETCH(QString, logEntry);

    // The program is logged in as who.
    orvtest::LoggedInProgram program(who);
    QVERIFY(program.loggedIn());
    ScriptedPlatform &platform = program.env().platform();
    // The program looks for the sample in the environment's directory. The box shows the path with
    // native separators, so it is compared after fromNativeSeparators.
    const QString besideProgram = program.env().path(sample);
    bool imported = false;
    orvtest::whenModal([&](QWidget *window) {
        auto *wizard = qobject_cast<ExcelImportWizard *>(window);
        QVERIFY(wizard);
        QCOMPARE(wizard->objectName(), QStringLiteral("TfrmExcelImport"));
        QCOMPARE(wizard->windowTitle(), ExcelImportWizard::Caption);
        QCOMPARE(wizard->TargetTable(), table);
        QCOMPARE(QDir::fromNativeSeparators(wizard->filePage->edtSample->text()), besideProgram);

        // The sample opens with the desktop's program once it is there; the build ships it
        // beside the executable.
        QTest::mouseClick(wizard->filePage->btnOpenSample, Qt::LeftButton);
        // No sample there yet, so SampleMissing is shown. After the shipped sample is copied in,
        // the second click asks the platform to open it as a local file URL.
        QCOMPARE(platform.lastText(), ImportFilePage::SampleMissing);
        QVERIFY(QFile::copy(shippedSample(sample), besideProgram));
        QTest::mouseClick(wizard->filePage->btnOpenSample, Qt::LeftButton);
        QCOMPARE(platform.openedUrls.value(0), QUrl::fromLocalFile(besideProgram));

        // The workbook comes from the file dialog; cancelling it keeps the box as it was.
        platform.files.enqueue(QString());
        // platform.files answers the file dialogs in order, and an empty string stands for a
        // cancelled dialog.
        QTest::mouseClick(wizard->filePage->btnOpenXls, Qt::LeftButton);
        QCOMPARE(wizard->filePage->edtXlsFileName->text(), QString());
        platform.files.enqueue(besideProgram);
        QTest::mouseClick(wizard->filePage->btnOpenXls, Qt::LeftButton);
        // The second dialog returned the copied sample, and its caption is checked.
        QCOMPARE(platform.dialogs.last().caption, ImportFilePage::DialogCaption);
        QVERIFY(openWorkbook(*wizard,
                             QDir::fromNativeSeparators(wizard->filePage->edtXlsFileName->text())));
        QVERIFY(toPreview(*wizard));
        QCOMPARE(wizard->previewPage->model()->rowCount(), 2);
        QVERIFY(wizard->previewPage->model()->problems().isEmpty());
        // Finishing inside the handler closes the wizard. imported shows that the handler got this
        // far.
        clickNext(*wizard);
        imported = true;
    });
    program.openCommand(number);
    QVERIFY(imported);
    QCOMPARE(platform.lastText(), WorkbookImport::Succeeded);
    QCOMPARE(countOf(table), 2);
    // The command logs its text exactly once.
    QCOMPARE(countOf(QStringLiteral("LogRec"), QStringLiteral("F_OperType = '%1'").arg(logEntry)),
             1);
}

ORV_TEST(ExcelImportWizardTest)
#include "ExcelImportWizardTest.moc"
