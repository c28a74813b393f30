/*
 * Drives the vehicle archive window opened through ArchiveFixture. It covers the vehicle list and
 * its group, search and advanced filters; the eleven detail pages of records kept per vehicle;
 * deletion with its questions and log entries; the editors that add vehicles and records; keys;
 * grid columns; printing; and the report designer. Questions are declined unless a Yes is queued
 * on the platform first. The helpers in the anonymous namespace work the search controls by their
 * object names, read the colours that mark rows and buttons, and catch what printing would show by
 * swapping in a PrintPreviewDialog interceptor.
 */
#include "ArchiveFixture.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "db/RecordKinds.h"
#include "forms/GroupPanel.h"
#include "grids/DataGrid.h"
#include "grids/GridModel.h"
#include "output/PrintPages.h"
#include "output/PrintPreviewDialog.h"
#include "records/RecordEditor.h"
#include "support/OperatorFixture.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "vehicles/VehicleEditor.h"
#include "widgets/NumberEdit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace archivetest;

namespace {

// The plate field is used to locate and read the current vehicle.
const QString Plate = QStringLiteral("F_code");

// Gives the position in the search type box. An unknown caption, including the empty one, gives
// -1, which means no search type.
int searchIndex(const QString &caption)
{
    const QStringList captions{"车牌", "型号", "发动机", "底盘", "载重", "座位", "备注"};
    return int(captions.indexOf(caption));
}

// The type is set before the text, because changing the type empties the text box; bbFind then
// runs the search.
void search(VehicleArchiveWindow &archive, int type, const QString &text)
{
    child<QComboBox>(&archive, "ComboBox1")->setCurrentIndex(type);
    child<QLineEdit>(&archive, "Edit1")->setText(text);
    child<QPushButton>(&archive, "bbFind")->click();
}

// Reads the foreground role of column 0 in the given row. When the model sets no colour the
// QVariant is invalid, and the row counts as not red.
bool drawnRed(VehicleArchiveWindow &archive, int row)
{
    const QVariant brush =
        archive.grid()->model()->data(archive.grid()->model()->index(row, 0), Qt::ForegroundRole);
    return brush.isValid() && brush.value<QBrush>().color() == QColor(Qt::red);
}

bool captionIsRed(QToolButton *button)
{
    return button->palette().color(QPalette::ButtonText) == QColor(Qt::red);
}

// What 打印 shows: the preview's document name and the text of its pages written as PDF (null
// when pdftotext is missing); an empty name when no preview was shown.
struct Printout {
    QString name;
    QString pdf;
};

// The interceptor replaces the preview only for the tbPrint trigger, and the previous interceptor
// is restored afterwards. If writePdf fails, pdf becomes an empty non-null string, so a failed
// write is not mistaken for pdftotext being missing.
Printout printout(VehicleArchiveWindow &archive)
{
    Printout shown;
    const auto previous =
        PrintPreviewDialog::setInterceptor([&](PrintPages &pages, const QString &name) {
            shown.name = name;
            // The temporary folder and its PDF exist only inside the interceptor, so the text is
            // taken out before they are removed.
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("archive.pdf"));
            shown.pdf = writePdf(pages, path, name) ? orvtest::pdfText(path) : QStringLiteral("");
        });
    archive.action(QStringLiteral("tbPrint"))->trigger();
    PrintPreviewDialog::setInterceptor(previous);
    return shown;
}

} // namespace

class VehicleArchiveTest : public QObject {
    Q_OBJECT
private slots:
    void listNarrowsAndWidensForEachOperator_data();
    void listNarrowsAndWidensForEachOperator();
    void searchesMatchTheTypedTextLiterally_data();
    void searchesMatchTheTypedTextLiterally();
    void advancedQueryHoldsUntilTheNextSearch();
    void deletingAVehicleKeepsItsRecords();
    void vehicleEditorAddsAndTheListFollows();
    void recordPagesFollowTheCurrentVehicle();
    void deletingARecordAsksWithItsDate_data();
    void deletingARecordAsksWithItsDate();
    void recordAddedHereBelongsToTheCurrentVehicle();
    void keysActOnTheListOutsideTheSearchBox();
    void columnsTakeTheSessionsCaptionsAndFormats();
    void printsTheCurrentVehicleWithTheShownPage();
    void designerListsTheArchivesDataSets();
};

void VehicleArchiveTest::listNarrowsAndWidensForEachOperator_data()
{
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<QStringList>("opening");
    QTest::addColumn<QStringList>("toyotas");
    QTest::addColumn<QStringList>("withOutOfService");
    // Admin sees 浙A1 to 浙A3. The restricted operator sees only 浙A1 and 浙A2, the vehicles of its
    // units. The out-of-service 浙X9 appears for both once CheckBox2 is ticked.
    QTest::newRow("admin") << false << QStringList{"浙A1", "浙A2", "浙A3"}
                           << QStringList{"浙A1", "浙A3"}
                           << QStringList{"浙A1", "浙A2", "浙A3", "浙X9"};
    // The unit with a quote in its name matches through its bound value.
    QTest::newRow("restricted") << true << QStringList{"浙A1", "浙A2"} << QStringList{"浙A1"}
                                << QStringList{"浙A1", "浙A2", "浙X9"};
}

void VehicleArchiveTest::listNarrowsAndWidensForEachOperator()
{
    QFETCH(bool, restricted);
    QFETCH(QStringList, opening);
    QFETCH(QStringList, toyotas);
    QFETCH(QStringList, withOutOfService);
    const auto who = restricted ? orvtest::Operator::Restricted : orvtest::Operator::Admin;
    const bool opened = inArchiveOf(who, [&](VehicleArchiveWindow &archive) {
        QCOMPARE(archive.windowTitle(), QStringLiteral("车辆信息资料管理"));
        QCOMPARE(plates(archive), opening);
        QCOMPARE(archive.countPanel()->text(),
                 QStringLiteral("车辆总数：") + QString::number(opening.size()));
        // Brands of the vehicles in service within the operator's units; 全部 chosen.
        GroupPanel *groups = archive.groupPanel();
        QCOMPARE(groups->typeBox()->currentText(), QStringLiteral("车辆品牌"));
        QVERIFY(groups->isAll());
        // Row 0 of the group panel is 全部, followed by the brands of the in-service vehicles; 丰田 is
        // at row 1.
        QCOMPARE(groups->rowCount(), 3);
        QCOMPARE(groups->valueAt(1), QStringLiteral("丰田"));

        groups->chooseRow(1);
        QCOMPARE(plates(archive), toyotas);
        groups->chooseRow(0);
        QCOMPARE(plates(archive), opening);
        groups->chooseRow(1);
        // Changing the group type drops the chosen brand, so the list returns to the opening
        // vehicles even though row 1 was chosen before.
        groups->typeBox()->setCurrentIndex(1); // 车辆类型 starts again on 全部
        QVERIFY(groups->isAll());
        QCOMPARE(plates(archive), opening);

        child<QCheckBox>(&archive, "CheckBox2")->click();
        QCOMPARE(plates(archive), withOutOfService);
        // Only the out-of-service vehicle is drawn red; the first row stays in the normal colour.
        QVERIFY(drawnRed(archive, int(withOutOfService.indexOf("浙X9"))));
        QVERIFY(!drawnRed(archive, 0));
    });
    // inArchiveOf reports whether the window opened at all. The checks inside the lambda only
    // count when it did.
    QVERIFY(opened);
}

void VehicleArchiveTest::searchesMatchTheTypedTextLiterally_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *name, const char *type, const char *text,
                        const QStringList &expected) {
        QTest::newRow(name) << QString::fromUtf8(type) << QString::fromUtf8(text) << expected;
    };
    // The plate text " a1 " matches 浙A1, so surrounding blanks are dropped and the letter case is
    // ignored.
    row("plate", "车牌", " a1 ", {"浙A1"});
    row("load, empty text: every vehicle", "载重", "", {"浙A1", "浙A2", "浙A3"});
    row("load", "载重", "5", {"浙A1"});
    // The quote, % and _ in the memo text are matched as plain characters, so they do not widen
    // the match beyond 浙A1.
    row("memo, quote and wildcards", "备注", "'N%_", {"浙A1"});
    // An empty type gives index -1, and the typed text is then ignored.
    row("no type: the text is ignored", "", "zzz", {"浙A1", "浙A2", "浙A3"});
}

void VehicleArchiveTest::searchesMatchTheTypedTextLiterally()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    ArchiveFixture f;
    VehicleArchiveWindow &archive = f.open();
    search(archive, searchIndex(type), text);
    QCOMPARE(plates(archive), expected);
    QCOMPARE(archive.countPanel()->text(),
             QStringLiteral("车辆总数：") + QString::number(expected.size()));
    // Another search type empties the text.
    child<QComboBox>(&archive, "ComboBox1")->setCurrentIndex(searchIndex("型号"));
    QCOMPARE(child<QLineEdit>(&archive, "Edit1")->text(), QString());
}

void VehicleArchiveTest::advancedQueryHoldsUntilTheNextSearch()
{
    ArchiveFixture f;
    VehicleArchiveWindow &archive = f.open();
    auto *advanced = child<QToolButton>(&archive, "SpeedButton1");

    // Out-of-service vehicles too, as the dialog asks.
    bool asked = false;
    // whenModalNamed runs the lambda once the named dialog opens modally. The dialog asks for
    // plates containing 浙X and includes vehicles out of service, so only 浙X9 is found.
    orvtest::whenModalNamed(QStringLiteral("TDlgCarinfoCX"), [&](QWidget *dialog) {
        child<QLineEdit>(dialog, "edtCode")->setText(QStringLiteral("浙X"));
        child<QRadioButton>(dialog, "rbAll")->setChecked(true);
        child<QPushButton>(dialog, "btnQuery")->click();
        asked = true;
    });
    advanced->click();
    QVERIFY(asked);
    QCOMPARE(plates(archive), QStringList{"浙X9"});
    QCOMPARE(archive.countPanel()->text(), QStringLiteral("车辆总数：1"));
    // While the advanced result is in force, the button stays checked with a red caption.
    QVERIFY(advanced->isChecked());
    QVERIFY(captionIsRed(advanced));

    // 查找(F3) returns to the filters and releases the button.
    child<QPushButton>(&archive, "bbFind")->click();
    QCOMPARE(plates(archive), (QStringList{"浙A1", "浙A2", "浙A3"}));
    QVERIFY(!advanced->isChecked());
    QVERIFY(!captionIsRed(advanced));

    // A cancelled dialog leaves the list and releases the button.
    orvtest::whenModalNamed(QStringLiteral("TDlgCarinfoCX"), [](QWidget *dialog) {
        child<QPushButton>(dialog, "btnClose")->click();
    });
    // Closing the dialog unchecks the button and leaves the list unchanged.
    advanced->click();
    QVERIFY(!advanced->isChecked());
    QCOMPARE(plates(archive), (QStringList{"浙A1", "浙A2", "浙A3"}));
}

void VehicleArchiveTest::deletingAVehicleKeepsItsRecords()
{
    ArchiveFixture f;
    const RecordKind &repairs = *RecordKinds::byWord(QStringLiteral("wx"));
    f.addRecord(repairs, QStringLiteral("浙A1"), QStringLiteral("2024-03-01"));
    f.addRecord(repairs, QStringLiteral("浙A1"), QStringLiteral("2024-03-02"));
    VehicleArchiveWindow &archive = f.open();
    QAction *del = archive.action(QStringLiteral("tbDel"));

    // No answer is queued, so the question is declined. It names the current plate, and all three
    // vehicles stay in the list.
    del->trigger(); // declined
    QCOMPARE(f.env.platform().shown.constLast().caption, QStringLiteral("系统提示"));
    QCOMPARE(f.env.platform().lastText(),
             QStringLiteral("真的要删除车辆牌为 \"浙A1\" 的信息资料吗？"));
    QCOMPARE(plates(archive).size(), 3);

    f.env.platform().answers.enqueue(Platform::Answer::Yes);
    del->trigger();
    QCOMPARE(plates(archive), (QStringList{"浙A2", "浙A3"}));
    QCOMPARE(archive.countPanel()->text(), QStringLiteral("车辆总数：2"));
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from T_cars")), 3);
    // Both repair records of 浙A1 stay in T_WXrec after the vehicle is gone, and the log names the
    // deleted plate.
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from T_WXrec")), 2);
    QCOMPARE(orvtest::logEntries().constLast().second,
             QStringLiteral("删除车辆信息档案资料：浙A1！"));
    // The records now shown are the new current vehicle's.
    QCOMPARE(archive.details()->rows(0)->rowCount(), 0);
    // A record of a page: asked by its date, logged with plate and date.
    f.addRecord(repairs, QStringLiteral("浙A2"), QStringLiteral("2024-03-05"));
    // showPage(0) reloads the page, which picks up the record added after the window was opened.
    archive.details()->showPage(0);
    QCOMPARE(archive.details()->rows(0)->rowCount(), 1);
    f.env.platform().answers.enqueue(Platform::Answer::Yes);
    archive.details()->action(QStringLiteral("tbdDel"))->trigger();
    // The question comes from the record kind and carries the record's date. The log entry joins
    // plate and date.
    QCOMPARE(f.env.platform().lastText(),
             repairs.archiveDeleteQuestion(QStringLiteral("2024-03-05")));
    QCOMPARE(archive.details()->rows(0)->rowCount(), 0);
    QCOMPARE(orvtest::logEntries().constLast().second,
             QStringLiteral("删除车辆维修记录：浙A2 2024-03-05！"));
}

void VehicleArchiveTest::vehicleEditorAddsAndTheListFollows()
{
    ArchiveFixture f;
    VehicleArchiveWindow &archive = f.open();

    // 修改 on an empty list says so and opens nothing.
    search(archive, searchIndex("车牌"), QStringLiteral("无此车"));
    QVERIFY(plates(archive).isEmpty());
    archive.action(QStringLiteral("tbEdit"))->trigger();
    QCOMPARE(f.env.platform().lastText(), QStringLiteral("此表为空，没有记录需要修改！"));
    // Type -1 with empty text brings back the full list.
    search(archive, -1, QString());

    bool saved = false;
    orvtest::whenModalNamed(QStringLiteral("TfrmCARedit"), [&](QWidget *w) {
        auto &editor = static_cast<VehicleEditor &>(*w);
        child<QLineEdit>(&editor, "edtCode")->setText(QStringLiteral("浙A0"));
        // save() is called directly. If the editor is still open afterwards, reject closes it so
        // the modal call can return.
        saved = editor.save();
        if (editor.isVisible())
            editor.reject();
    });
    archive.action(QStringLiteral("tbNew"))->trigger();
    QVERIFY(saved);
    // The new vehicle sorts first in the list and becomes the current row.
    QCOMPARE(plates(archive), (QStringList{"浙A0", "浙A1", "浙A2", "浙A3"}));
    QCOMPARE(archive.rows()->fieldText(Plate), QStringLiteral("浙A0"));
    QCOMPARE(archive.countPanel()->text(), QStringLiteral("车辆总数：4"));
}

void VehicleArchiveTest::recordPagesFollowTheCurrentVehicle()
{
    ArchiveFixture f;
    const RecordKind &repairs = *RecordKinds::byWord(QStringLiteral("wx"));
    const RecordKind &fuel = *RecordKinds::byWord(QStringLiteral("yh"));
    f.addRecord(repairs, QStringLiteral("浙A1"), QStringLiteral("2024-03-01"));
    f.addRecord(repairs, QStringLiteral("浙A1"), QStringLiteral("2024-03-02"));
    f.addRecord(repairs, QStringLiteral("浙A2"), QStringLiteral("2024-03-03"));
    f.addRecord(fuel, QStringLiteral("浙A2"), QStringLiteral("2024-03-04"));
    VehicleArchiveWindow &archive = f.open();
    DetailPages *pages = archive.details();
    auto *pageControl = child<QStackedWidget>(&archive, "rpcList");

    // There are eleven pages, one per record kind; page 8 is 费用支出 and page 0 is the repair page
    // shown first.
    QCOMPARE(pages->pageList()->count(), 11);
    QCOMPARE(pages->pageList()->item(8)->text(), QStringLiteral("费用支出"));
    QCOMPARE(pageControl->currentIndex(), 0);
    QCOMPARE(pages->pageList()->currentItem()->text(), QStringLiteral("维修记录"));
    QCOMPARE(column(pages->rows(0), repairs.dateField), (QStringList{"2024-03-01", "2024-03-02"}));
    // Moving to 浙A2 reloads page 0 with that vehicle's single repair.
    archive.rows()->next();
    QCOMPARE(column(pages->rows(0), repairs.dateField), QStringList{"2024-03-03"});
    for (int page = 0; page < 11; ++page)
        QVERIFY(pages->isOpen(page));

    // 油耗记录 shows the fuel page; the other pages stay closed until the next search.
    pages->pageList()->setCurrentRow(10);
    QCOMPARE(pageControl->currentIndex(), 10);
    QCOMPARE(pageControl->currentWidget()->objectName(), QStringLiteral("DBGridEh12"));
    QCOMPARE(column(pages->rows(10), fuel.dateField), QStringList{"2024-03-04"});
    QVERIFY(!pages->isOpen(0));
    QVERIFY(!pages->rows(0)->isActive());
    // Back on 浙A1, which has no fuel records, page 10 becomes empty while page 0 stays closed.
    archive.rows()->first();
    QCOMPARE(pages->rows(10)->rowCount(), 0);
    QVERIFY(!pages->isOpen(0));

    // bbFind opens all pages again, with 浙A1's two repairs on page 0, and keeps page 10 on screen.
    child<QPushButton>(&archive, "bbFind")->click();
    QVERIFY(pages->isOpen(0));
    QCOMPARE(pages->rows(0)->rowCount(), 2);
    QCOMPARE(pageControl->currentIndex(), 10);
}

void VehicleArchiveTest::deletingARecordAsksWithItsDate_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("question");
    const QString date = QStringLiteral("2024-03-05");
    // Each record kind's word is paired with the subject its question uses. For "wx" the question
    // reads 真的要删除当前维修日期为“2024-03-05”的维修记录吗？
    const std::pair<const char *, const char *> words[] = {
        {"wx", "维修"},   {"tb", "投保"},   {"jf", "缴费"}, {"ns", "年审"},
        {"sg", "事故"},   {"wz", "违章"},   {"ts", "投诉"}, {"cc", "出车"},
        {"fyzc", "支出"}, {"fysr", "收入"}, {"yh", "加油"},
    };
    for (const auto &[word, subject] : words) {
        const QString s = QString::fromUtf8(subject);
        QTest::newRow(word) << QString::fromLatin1(word)
                            << QStringLiteral("真的要删除当前") + s + QStringLiteral("日期为“") +
                                   date + QStringLiteral("”的") + s + QStringLiteral("记录吗？");
    }
}

void VehicleArchiveTest::deletingARecordAsksWithItsDate()
{
    QFETCH(QString, word);
    QFETCH(QString, question);
    ArchiveFixture f;
    const RecordKind &kind = *RecordKinds::byWord(word);
    // kind.number counts from 1, while pages count from 0.
    const int page = kind.number - 1;
    f.addRecord(kind, QStringLiteral("浙A1"), QStringLiteral("2024-03-05"));
    // Both vehicles get a record on the same date. The page shows only the current vehicle's
    // record, and deleting it leaves the other one in the table.
    f.addRecord(kind, QStringLiteral("浙A2"), QStringLiteral("2024-03-05"));
    VehicleArchiveWindow &archive = f.open();
    DetailPages *pages = archive.details();
    pages->pageList()->setCurrentRow(page);
    QCOMPARE(pages->pageList()->currentItem()->text(), kind.archiveItem);

    pages->action(QStringLiteral("tbdDel"))->trigger(); // declined
    QCOMPARE(f.env.platform().lastText(), question);
    QCOMPARE(pages->rows(page)->rowCount(), 1);

    f.env.platform().answers.enqueue(Platform::Answer::Yes);
    pages->action(QStringLiteral("tbdDel"))->trigger();
    QCOMPARE(pages->rows(page)->rowCount(), 0);
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from ") + kind.table), 1);
    // 删除 on the empty page asks nothing.
    const int asked = f.env.platform().shown.size();
    pages->action(QStringLiteral("tbdDel"))->trigger();
    QCOMPARE(f.env.platform().shown.size(), asked);
}

void VehicleArchiveTest::recordAddedHereBelongsToTheCurrentVehicle()
{
    ArchiveFixture f;
    const RecordKind &expenses = *RecordKinds::byWord(QStringLiteral("fyzc"));
    VehicleArchiveWindow &archive = f.open();
    // moveTo(1) selects the second row, 浙A2.
    archive.rows()->moveTo(1); // 浙A2
    DetailPages *pages = archive.details();
    pages->pageList()->setCurrentRow(expenses.number - 1);

    // tbdEdit on the empty expense page reports the same empty-table message as the vehicle list.
    pages->action(QStringLiteral("tbdEdit"))->trigger();
    QCOMPARE(f.env.platform().lastText(), QStringLiteral("此表为空，没有记录需要修改！"));

    bool saved = false;
    orvtest::whenModalNamed(expenses.editorClass(), [&](QWidget *w) {
        auto &editor = static_cast<RecordEditor &>(*w);
        // The editor opens with the current vehicle's plate filled in and read-only, and with the
        // plate chooser hidden.
        auto *plate = child<QLineEdit>(&editor, "edtCPcode");
        QCOMPARE(plate->text(), QStringLiteral("浙A2"));
        QVERIFY(plate->isReadOnly());
        QVERIFY(!child<QToolButton>(&editor, "sbSPcode")->isVisible());
        child<QComboBox>(&editor, "cbbZCtype")->setEditText(QStringLiteral("过路费"));
        child<NumberEdit>(&editor, "ceZCprice")->setValue(35);
        saved = editor.save();
        if (editor.isVisible())
            editor.reject();
    });
    pages->action(QStringLiteral("tbdNew"))->trigger();
    QVERIFY(saved);
    // The saved expense carries both 浙A2's F_mainID from the fixture's ids and its plate.
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from T_ZCrec where F_mainID = :id and "
                                          "F_CPcode = '浙A2'"),
                           {{QStringLiteral("id"), f.ids.value(QStringLiteral("浙A2"))}}),
             1);
    QCOMPARE(column(pages->rows(expenses.number - 1), QStringLiteral("F_ZCtype")),
             QStringList{"过路费"});
}

void VehicleArchiveTest::keysActOnTheListOutsideTheSearchBox()
{
    ArchiveFixture f;
    VehicleArchiveWindow &archive = f.open();
    // The window is activated and the test waits for it, so the key clicks below reach its
    // widgets.
    QApplication::setActiveWindow(&archive);
    QVERIFY(QTest::qWaitForWindowActive(&archive));

    QTableView *view = archive.grid()->view();
    view->setFocus();
    // In the grid, End and Home move to the last and first vehicle. Delete asks the vehicle
    // deletion question for the current plate; since no answer is queued, it is declined.
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(archive.rows()->fieldText(Plate), QStringLiteral("浙A3"));
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(archive.rows()->fieldText(Plate), QStringLiteral("浙A1"));
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(f.env.platform().lastText(), VehicleArchiveWindow::deleteQuestion("浙A1"));
    f.env.platform().clearRecord();

    // In the search text the editing keys edit; Enter searches and goes back to the type.
    auto *type = child<QComboBox>(&archive, "ComboBox1");
    auto *text = child<QLineEdit>(&archive, "Edit1");
    type->setCurrentIndex(searchIndex("车牌"));
    type->setFocus();
    // Return in the type box moves focus to the text box.
    QTest::keyClick(type, Qt::Key_Return);
    QVERIFY(text->hasFocus());
    QTest::keyClicks(text, QStringLiteral("xA2"));
    // In the text box, Home and Delete edit the text: "xA2" loses its "x", with no deletion
    // question and no change to the list.
    QTest::keyClick(text, Qt::Key_Home);
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->text(), QStringLiteral("A2"));
    QVERIFY(f.env.platform().shown.isEmpty());
    QCOMPARE(plates(archive).size(), 3);
    // Return in the text box searches and sends focus back to the type box.
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(plates(archive), QStringList{"浙A2"});
    QVERIFY(type->hasFocus());

    text->clear();
    // F3 with an empty text searches again and brings back all three vehicles.
    QTest::keyClick(type, Qt::Key_F3);
    QCOMPARE(plates(archive).size(), 3);
}

void VehicleArchiveTest::columnsTakeTheSessionsCaptionsAndFormats()
{
    ArchiveFixture f;
    // Entries 1 and 11 of KeyValues supply the titles of the custom fields F_ZF1 and F_RQ3. They
    // are set before the window opens so that the grid takes them up.
    Globals::KeyValues[1] = QStringLiteral("车架号");
    Globals::KeyValues[11] = QStringLiteral("保养日期");
    VehicleArchiveWindow &archive = f.open();
    DataGrid *grid = archive.grid();
    // The seeded layout: the fifteen vehicle fields, then the eleven custom ones.
    QCOMPARE(grid->columnCount(), 26);
    QCOMPARE(grid->column(u"F_ZF1")->title, QStringLiteral("车架号"));
    QCOMPARE(grid->column(u"F_RQ3")->title, QStringLiteral("保养日期"));
    QCOMPARE(grid->column(u"F_BuyPrice")->displayFormat, Globals::AmountFormat);
    // Titles sort the list, except memos, whose marker only turns.
    const int memo = grid->columnIndex(u"F_memo1");
    grid->clickTitle(memo);
    QCOMPARE(grid->columnAt(memo).sortMarker, GridColumn::SortMarker::Ascending);
    grid->clickTitle(memo);
    QCOMPARE(grid->columnAt(memo).sortMarker, GridColumn::SortMarker::Descending);
    QCOMPARE(plates(archive), (QStringList{"浙A1", "浙A2", "浙A3"}));
    grid->clickTitle(grid->columnIndex(Plate));
    grid->clickTitle(grid->columnIndex(Plate));
    QCOMPARE(plates(archive), (QStringList{"浙A3", "浙A2", "浙A1"}));

    // Record pages: their seeded layouts with the kinds' formats and summing footers.
    DataGrid *fuel = archive.details()->grid(10);
    // The fuel grid has exactly the columns of its record kind, with price and amount formats and
    // a summed footer on the quantity column.
    QCOMPARE(fuel->columnCount(), RecordKinds::byWord(QStringLiteral("yh"))->columns.size());
    QCOMPARE(fuel->column(u"F_DJprice")->displayFormat, Globals::PriceFormat);
    QCOMPARE(fuel->column(u"F_totalprice")->displayFormat, Globals::AmountFormat);
    QCOMPARE(fuel->column(u"F_YLnum")->footerType, GridColumn::Footer::Sum);
    DataGrid *trips = archive.details()->grid(7);
    // Page 7 is the trip page; its F_GLnum column uses the quantity format.
    QCOMPARE(trips->column(u"F_GLnum")->displayFormat, Globals::QuantityFormat);
}

void VehicleArchiveTest::printsTheCurrentVehicleWithTheShownPage()
{
    ArchiveFixture f;
    QVERIFY(f.env.installShippedTemplates());
    Globals::CompanyName = QStringLiteral("澄舟运输公司");
    // With this amount format, 浙A2's purchase price prints as ￥123,456.50, and its fuel total of
    // 300 + 250.5 prints as ￥550.50.
    Globals::AmountFormat = QStringLiteral("￥,0.00");
    auto fuel = [&](const char *plate, const char *date, const char *station, double amount) {
        orvtest::addRow(QStringLiteral("T_YHrec"),
                        {{QStringLiteral("F_mainID"), f.ids.value(QString::fromUtf8(plate))},
                         {QStringLiteral("F_CPcode"), QString::fromUtf8(plate)},
                         {QStringLiteral("F_JYdate"), QString::fromUtf8(date)},
                         {QStringLiteral("F_YHtype"), QStringLiteral("92号汽油")},
                         {QStringLiteral("F_JYoffice"), QString::fromUtf8(station)},
                         {QStringLiteral("F_totalprice"), amount}});
    };
    fuel("浙A2", "2024-03-04", "城东加油站", 300);
    fuel("浙A2", "2024-03-09", "城南加油站", 250.5);
    // 浙A1's fuel record and 浙A2's repair should both stay off the printout: one belongs to another
    // vehicle, the other to a page that is not shown.
    fuel("浙A1", "2024-03-05", "城西加油站", 99);
    orvtest::addRow(QStringLiteral("T_WXrec"),
                    {{QStringLiteral("F_mainID"), f.ids.value(QStringLiteral("浙A2"))},
                     {QStringLiteral("F_CPcode"), QStringLiteral("浙A2")},
                     {QStringLiteral("F_WXdate"), QStringLiteral("2024-03-03")},
                     {QStringLiteral("F_WXoffice"), QStringLiteral("城北修理厂")}});
    VehicleArchiveWindow &archive = f.open();
    // locate makes 浙A2 current, and row 10 shows the fuel page.
    QVERIFY(archive.rows()->locate(Plate, QStringLiteral("浙A2")));
    archive.details()->pageList()->setCurrentRow(10);

    const Printout shown = printout(archive);
    QCOMPARE(shown.name, QStringLiteral("车辆信息资料"));
    // A null pdf means pdftotext is missing; an empty one means writing the PDF failed, and the
    // checks below then fail.
    if (shown.pdf.isNull())
        QSKIP("pdftotext is not installed");
    // The current vehicle's fields under the grid's titles, then the fuel page's records of it.
    for (const char *expected :
         {"澄舟运输公司", "车辆信息资料", "车牌：浙A2", "品牌",       "本田",
          "车辆类型",     "轿车",         "归属单位",   "O'Neil车队", "购买金额",
          "￥123,456.50", "油耗记录",     "加油日期",   "2024-03-04", "城东加油站",
          "2024-03-09",   "城南加油站",   "92号汽油",   "￥550.50",   "记录数：2"})
        QVERIFY2(shown.pdf.contains(QString::fromUtf8(expected)), expected);
    // No other vehicle, and no record of another vehicle or of a page not shown.
    for (const char *absent : {"浙A1", "浙A3", "丰田", "城西加油站", "城北修理厂", "{{"})
        QVERIFY2(!shown.pdf.contains(QString::fromUtf8(absent)), absent);

    // A template that names a closed page reads it for the current vehicle.
    QVERIFY(!archive.details()->isOpen(0));
    // The template file under Qr is replaced. frxMain is the current vehicle, frxDetail1 names the
    // closed repair page and frxDetail11 the fuel page.
    QFile custom(f.env.path(QStringLiteral("Qr/frCarMan.html")));
    QVERIFY(custom.open(QIODevice::WriteOnly | QIODevice::Truncate));
    custom.write("<title>T</title>{{#rows:frxDetail1}}<p>{{frxMain.F_code}} {{F_WXoffice}}</p>"
                 "{{/rows}}{{#rows:frxDetail11}}<p>{{F_JYoffice}}</p>{{/rows}}");
    custom.close();
    const QString closedPage = printout(archive).pdf;
    // The closed repair page is read for 浙A2 only for printing: 城北修理厂 appears with the plate,
    // while 浙A1's 城西加油站 stays out.
    QVERIFY(closedPage.contains(QStringLiteral("浙A2 城北修理厂")));
    QVERIFY(closedPage.contains(QStringLiteral("城南加油站")));
    QVERIFY(!closedPage.contains(QStringLiteral("城西加油站")));

    // An empty list prints nothing.
    search(archive, searchIndex(QStringLiteral("车牌")), QStringLiteral("没有这辆车"));
    QVERIFY(archive.rows()->isEmpty());
    // With an empty list, tbPrint shows no preview, so the captured name stays empty.
    QVERIFY(printout(archive).name.isEmpty());
}

void VehicleArchiveTest::designerListsTheArchivesDataSets()
{
    ArchiveFixture f;
    f.addRecord(*RecordKinds::byWord(QStringLiteral("yh")), QStringLiteral("浙A1"),
                QStringLiteral("2024-03-04"));
    VehicleArchiveWindow &archive = f.open();
    bool ran = false;
    orvtest::whenModalNamed(QStringLiteral("ReportDesigner"), [&](QWidget *designer) {
        auto *tree = designer->findChild<QTreeWidget *>(QStringLiteral("fieldList"));
        QStringList groups;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            groups << tree->topLevelItem(i)->text(0);
        // The data sets are frxDM, frxMain, frxDetail1 to frxDetail11, frxDetail, and then the
        // custom variables, whose name begins with a blank. Only the first groups are compared, so
        // more may follow.
        QStringList expected{"frxDM", "frxMain"};
        for (int page = 1; page <= 11; ++page)
            expected << QStringLiteral("frxDetail%1").arg(page);
        expected << "frxDetail"
                 << " 自定义变量";
        QCOMPARE(groups.mid(0, expected.size()), expected);
        // Each set's fields, titled as its grid shows them.
        auto fields = [&](int group) {
            QStringList names;
            for (int i = 0; i < tree->topLevelItem(group)->childCount(); ++i)
                names << tree->topLevelItem(group)->child(i)->text(0);
            return names;
        };
        // Group 1 is frxMain, group 12 is frxDetail11 (fuel) and group 5 is frxDetail4, which
        // holds F_NStype.
        QVERIFY(fields(1).contains(QStringLiteral("F_pinPai")));
        QVERIFY(fields(12).contains(QStringLiteral("F_JYoffice")));
        QVERIFY(fields(5).contains(QStringLiteral("F_NStype")));
        QTreeWidgetItem *station =
            tree->findItems(QStringLiteral("F_JYoffice"), Qt::MatchExactly | Qt::MatchRecursive)
                .first();
        // The second column of a field item shows the grid's title for it, 加油站 for F_JYoffice.
        QCOMPARE(station->text(1), QStringLiteral("加油站"));
        // Closing the designer lets the tbset trigger return.
        designer->close();
        ran = true;
    });
    archive.action(QStringLiteral("tbset"))->trigger();
    QVERIFY(ran);
}

ORV_TEST(VehicleArchiveTest)
#include "VehicleArchiveTest.moc"
