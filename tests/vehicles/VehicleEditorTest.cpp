/*
 * Tests the vehicle editor dialog and the vehicle picker against a connected test database,
 * reading saved values straight from T_cars. Most tests use EditorOverList, which fills the brand
 * and unit code lists and opens the editor modally over a DataSet of all vehicles. Each test's
 * body runs inside the open dialog through whenModalNamed. After the editor returns, the list's
 * current row and the stored columns show what the save did. Picture tests feed image bytes
 * through temporary files and compare the stored blobs byte for byte with the files.
 */
#include "vehicles/VehicleEditor.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/PictureData.h"
#include "db/DataSet.h"
#include "forms/PictureSlot.h"
#include "support/ModalHelper.h"
#include "support/OperatorFixture.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"
#include "vehicles/VehiclePicker.h"
#include "widgets/DatePicker.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Ordered by plate, so after reopening, list rows are in plate order, which the navigator tests
// rely on.
const QString AllVehicles = QStringLiteral("select * from T_cars order by F_code");

// A 1x1 GIF: the program shows GIFs, but Qt cannot write one.
const QByteArray TinyGif =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

// Encodes an 8x6 image filled with one colour in the given format. The tests compare stored blobs
// against these exact bytes, so any re-encoding by the editor would show up as a mismatch.
QByteArray encoded(const char *format, QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Writes the bytes under the temporary directory and returns the full path. The QFile closes when
// it goes out of scope, so the data is written before the caller loads it.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

template <typename T> T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// The plate goes in as a bound parameter, so plates with quotes or percent signs need no escaping.
// A failed query or no matching row gives an invalid QVariant, whose toString() and toByteArray()
// are both empty.
QVariant stored(const QString &field, const QString &plate)
{
    const QueryResult r = dm().db().query(QStringLiteral("select ") + field +
                                              QStringLiteral(" from T_cars where F_code = :p"),
                                          {{QStringLiteral("p"), plate}});
    return r.ok && r.rows.rowCount() > 0 ? r.rows.value(0, 0) : QVariant();
}

// The vehicle editor over a list of every vehicle, as the archive opens it.
struct EditorOverList {
    TestEnvironment env;
    // The DataSet the editor works over; saves and navigation move its current row, and tests read
    // that row after the dialog closes.
    DataSet list;

    EditorOverList()
    {
        env.connect();
        FillCodes();
    }
    // Adds two brands of type pinpai and one unit of type gsoffice to t_code, so the editor's pick
    // lists hold known entries. The unit is the same PlainUnit the tests pass to addVehicle.
    void FillCodes()
    {
        for (const char *brand : {"解放", "东风"})
            orvtest::addRow(QStringLiteral("t_code"),
                            {{QStringLiteral("F_type"), QStringLiteral("pinpai")},
                             {QStringLiteral("F_name"), QString::fromUtf8(brand)}});
        orvtest::addRow(QStringLiteral("t_code"),
                        {{QStringLiteral("F_type"), QStringLiteral("gsoffice")},
                         {QStringLiteral("F_name"), orvtest::PlainUnit}});
    }
    // Reopening before each edit brings in vehicles added since the last query. A failed query
    // records a test failure here.
    void reopen() { QVERIFY(dm().OpenQuery(AllVehicles, list)); }

    // Opens the editor (new or change of the list's current row), runs `act` inside it.
    void edit(bool change, const std::function<void(VehicleEditor &)> &act)
    {
        reopen();
        bool ran = false;
        VehicleEditor editor;
        editor.setSource(&list);
        // The handler is registered before OpenEditor because OpenEditor only returns once the
        // modal dialog closes. The handler runs while the dialog is open and rejects it if `act`
        // left it visible, so the modal loop ends. The static_cast relies on the modal widget
        // named TfrmCARedit being a VehicleEditor.
        orvtest::whenModalNamed(QStringLiteral("TfrmCARedit"), [&](QWidget *w) {
            auto &e = static_cast<VehicleEditor &>(*w);
            act(e);
            ran = true;
            if (e.isVisible())
                e.reject();
        });
        editor.OpenEditor(change);
        // Stays false if no dialog of that name ever appeared.
        QVERIFY(ran);
    }
};

} // namespace

class VehicleEditorTest : public QObject {
    Q_OBJECT
private slots:
    void platesAreTrimmedRequiredAndUnique();
    void uncheckedDatesAreStoredAsNoDate();
    void picturesKeepTheirBytesAcrossSaves();
    void pictureIsChosenThroughTheViewer();
    void continuousAddStaysOpenOnTheBrand();
    void navigatorMovesTheListAndTheNextSaveChangesThatVehicle();
    void refusedSaveKeepsEveryInput();
    void storedValuesMissingFromThePickListsSurviveASave();
    void oddTextsAreKeptExactly();
    void pickerListsVehiclesInServiceAndTakesANewOne();
};

void VehicleEditorTest::platesAreTrimmedRequiredAndUnique()
{
    EditorOverList f;
    f.edit(false, [&](VehicleEditor &e) {
        // An empty plate is refused with the first message shown. Focus can only be checked when
        // the dialog is the active window, hence the alternative.
        e.okButton()->click();
        QCOMPARE(f.env.platform().texts().value(0), VehicleEditor::EmptyPlateMessage);
        QVERIFY(child<QLineEdit>(&e, "edtCode")->hasFocus() || !e.isActiveWindow());
        // The surrounding spaces are removed before saving, as the list's F_code shows.
        child<QLineEdit>(&e, "edtCode")->setText(QStringLiteral("  浙A00001 "));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    });
    QCOMPARE(f.list.fieldText(u"F_code"), QStringLiteral("浙A00001"));
    // The second member of the last log entry is its text; adding and changing write different
    // texts.
    QCOMPARE(orvtest::logEntries().constLast().second, QStringLiteral("增加车辆信息档案资料！"));

    // Adding the same plate again is refused while the dialog stays open, and the table still
    // holds one vehicle.
    f.edit(false, [&](VehicleEditor &e) {
        child<QLineEdit>(&e, "edtCode")->setText(QStringLiteral("浙A00001"));
        e.okButton()->click();
        QVERIFY(e.isVisible());
    });
    QCOMPARE(f.env.platform().lastText(), VehicleEditor::DuplicatePlateMessage);
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from T_cars")), 1);

    // Changing a vehicle without touching its plate passes the duplicate test; the plate is
    // read-only.
    f.edit(true, [&](VehicleEditor &e) {
        // In change mode the title carries the change suffix and the plate box is read-only.
        QCOMPARE(e.windowTitle(), QStringLiteral("车辆信息档案 - 修改"));
        QVERIFY(child<QLineEdit>(&e, "edtCode")->isReadOnly());
        child<QLineEdit>(&e, "edtXingHao")->setText(QStringLiteral("CA1040"));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    });
    QCOMPARE(stored(QStringLiteral("F_xingHao"), QStringLiteral("浙A00001")).toString(),
             QStringLiteral("CA1040"));
    QCOMPARE(orvtest::logEntries().constLast().second, QStringLiteral("修改车辆信息档案资料！"));
}

// An unticked date is stored as 1900-08-14, for the made date and for F_RQ2 alike, and reopens
// unticked. A value of 1901-08-14 reopens ticked and shows that date.
void VehicleEditorTest::uncheckedDatesAreStoredAsNoDate()
{
    EditorOverList f;
    f.edit(false, [&](VehicleEditor &e) {
        QVERIFY(!child<DatePicker>(&e, "dtpSCdate")->isChecked());
        child<QLineEdit>(&e, "edtCode")->setText(QStringLiteral("浙B1"));
        e.okButton()->click();
    });
    QCOMPARE(stored(QStringLiteral("F_SCdate"), QStringLiteral("浙B1")).toString(),
             QStringLiteral("1900-08-14"));
    QCOMPARE(stored(QStringLiteral("F_RQ2"), QStringLiteral("浙B1")).toString(),
             QStringLiteral("1900-08-14"));
    f.edit(true,
           [&](VehicleEditor &e) { QVERIFY(!child<DatePicker>(&e, "dtpSCdate")->isChecked()); });

    // The update has no where clause, so it changes the only vehicle in the table.
    dm().ExecSql(QStringLiteral("update T_cars set F_SCdate = '1901-08-14'"));
    f.edit(true, [&](VehicleEditor &e) {
        auto *made = child<DatePicker>(&e, "dtpSCdate");
        QVERIFY(made->isChecked());
        QCOMPARE(made->date(), QDate(1901, 8, 14));
    });
}

void VehicleEditorTest::picturesKeepTheirBytesAcrossSaves()
{
    EditorOverList f;
    QTemporaryDir dir;
    const QByteArray jpeg = encoded("JPEG", Qt::red);
    const QByteArray png = encoded("PNG", Qt::blue);
    const QString jpegFile = writeFile(dir, QStringLiteral("front.jpg"), jpeg);
    const QString pngFile = writeFile(dir, QStringLiteral("side.png"), png);
    const QString gifFile = writeFile(dir, QStringLiteral("logo.gif"), TinyGif);
    // GIF, JPEG and PNG go into slots 1 to 3. Each stored blob must equal the file's bytes, and
    // the path column keeps the file name without its directory.
    f.edit(false, [&](VehicleEditor &e) {
        child<QLineEdit>(&e, "edtCode")->setText(QStringLiteral("浙C1"));
        QString error;
        QVERIFY(e.picture(1)->loadFile(gifFile, &error));
        QVERIFY(e.picture(2)->loadFile(jpegFile, &error));
        QVERIFY(e.picture(3)->loadFile(pngFile, &error));
        e.okButton()->click();
    });
    QCOMPARE(stored(QStringLiteral("F_carImage1"), QStringLiteral("浙C1")).toByteArray(), TinyGif);
    QCOMPARE(stored(QStringLiteral("F_carImage2"), QStringLiteral("浙C1")).toByteArray(), jpeg);
    QCOMPARE(stored(QStringLiteral("F_imagePath2"), QStringLiteral("浙C1")).toString(),
             QStringLiteral("front.jpg"));

    // Shown again at the next opening; 清空显示 on the third tab clears the third only.
    f.edit(true, [&](VehicleEditor &e) {
        for (int slot = 1; slot <= 3; ++slot)
            QVERIFY(e.picture(slot)->hasPicture());
        QCOMPARE(e.picture(2)->path(), QStringLiteral("front.jpg"));
        // Tab index 2 is the third picture's page; bbClearImage acts on the picture of the current
        // tab only.
        child<QTabWidget>(&e, "PageControl1")->setCurrentIndex(2);
        child<QPushButton>(&e, "bbClearImage")->click();
        QVERIFY(!e.picture(3)->hasPicture());
        QVERIFY(e.picture(2)->hasPicture());
        e.okButton()->click();
    });
    // After the second save, untouched slots keep their bytes, while the cleared slot stores an
    // empty blob and an empty path.
    QCOMPARE(stored(QStringLiteral("F_carImage1"), QStringLiteral("浙C1")).toByteArray(), TinyGif);
    QCOMPARE(stored(QStringLiteral("F_carImage2"), QStringLiteral("浙C1")).toByteArray(), jpeg);
    QVERIFY(stored(QStringLiteral("F_carImage3"), QStringLiteral("浙C1")).toByteArray().isEmpty());
    QCOMPARE(stored(QStringLiteral("F_imagePath3"), QStringLiteral("浙C1")).toString(), QString());

    // A file that is no picture, an empty one and a huge one are refused; the slot stays.
    const QString text = writeFile(dir, QStringLiteral("notes.jpg"), "not a picture");
    const QString empty = writeFile(dir, QStringLiteral("empty.png"), {});
    const QString huge = dir.filePath(QStringLiteral("huge.jpg"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize gives the file a length of 50 MiB, enough for the slot to refuse it as too large.
        QVERIFY(file.resize(50ll * 1024 * 1024));
    }
    PictureSlot slot;
    QString error;
    QVERIFY(slot.loadFile(jpegFile, &error));
    // Each bad file fails with a message, and the slot keeps the JPEG loaded before. error ends
    // with the last message, the huge file's, which the final comparison checks.
    for (const QString &bad : {text, empty, huge}) {
        QVERIFY(!slot.loadFile(bad, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(slot.bytes(), jpeg);
    }
    QCOMPARE(error, PictureData::tooLargeMessage(huge));
}

void VehicleEditorTest::pictureIsChosenThroughTheViewer()
{
    EditorOverList f;
    QTemporaryDir dir;
    const QByteArray jpeg = encoded("JPEG", Qt::green);
    const QString file = writeFile(dir, QStringLiteral("rear.JPG"), jpeg);
    f.edit(false, [&](VehicleEditor &e) {
        // Tab index 1 belongs to slot 2, so the load button opens the viewer for that slot.
        child<QTabWidget>(&e, "PageControl1")->setCurrentIndex(1);
        // The platform's file queue supplies the path the viewer's load action asks for.
        f.env.platform().files.enqueue(file);
        bool viewed = false;
        orvtest::whenModalNamed(QStringLiteral("TfrmImageDisp"), [&](QWidget *viewer) {
            child<QAction>(viewer, "actLoad")->trigger();
            // Saving in the viewer hands its bytes back to slot 2 only; slot 1 stays empty.
            child<QAction>(viewer, "actSave")->trigger();
            viewed = true;
        });
        child<QPushButton>(&e, "bbLoadImage")->click();
        QVERIFY(viewed);
        QCOMPARE(e.picture(2)->bytes(), jpeg);
        QVERIFY(!e.picture(1)->hasPicture());

        // 取消 in the viewer leaves the slot as it was.
        orvtest::whenModalNamed(QStringLiteral("TfrmImageDisp"), [&](QWidget *viewer) {
            child<QAction>(viewer, "actClear")->trigger();
            child<QAction>(viewer, "actCancel")->trigger();
        });
        // Double-clicking a slot opens the viewer as well. Clearing and then cancelling leaves the
        // bytes as they were.
        emit e.picture(2)->doubleClicked();
        QCOMPARE(e.picture(2)->bytes(), jpeg);
        child<QLineEdit>(&e, "edtCode")->setText(QStringLiteral("浙C2"));
        e.okButton()->click();
    });
    QCOMPARE(stored(QStringLiteral("F_carImage2"), QStringLiteral("浙C2")).toByteArray(), jpeg);
    // The stored file name keeps its extension's case as given.
    QCOMPARE(stored(QStringLiteral("F_imagePath2"), QStringLiteral("浙C2")).toString(),
             QStringLiteral("rear.JPG"));
}

void VehicleEditorTest::continuousAddStaysOpenOnTheBrand()
{
    EditorOverList f;
    f.edit(false, [&](VehicleEditor &e) {
        // The dialog is made the active window so that focus can land on cbbPinPai inside it.
        // QTRY_COMPARE retries, so a focus change that arrives later through the event loop still
        // passes.
        QApplication::setActiveWindow(&e);
        e.continuousAdd()->setChecked(true);
        child<QLineEdit>(&e, "edtCode")->setText(QStringLiteral("浙D1"));
        // With continuous add ticked, a save clears the plate and keeps the dialog open. The
        // list's current row follows each new vehicle.
        e.okButton()->click();
        QVERIFY(e.isVisible());
        QCOMPARE(child<QLineEdit>(&e, "edtCode")->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(&e, "cbbPinPai"));
        QCOMPARE(f.list.fieldText(u"F_code"), QStringLiteral("浙D1"));
        child<QLineEdit>(&e, "edtCode")->setText(QStringLiteral("浙D0"));
        e.okButton()->click();
        QCOMPARE(f.list.fieldText(u"F_code"), QStringLiteral("浙D0"));
    });
    // Both new vehicles are in the list the editor worked on, without reopening it.
    QCOMPARE(f.list.rowCount(), 2);
}

void VehicleEditorTest::navigatorMovesTheListAndTheNextSaveChangesThatVehicle()
{
    EditorOverList f;
    for (const char *plate : {"浙E1", "浙E2", "浙E3"})
        orvtest::addVehicle(QString::fromUtf8(plate));
    f.edit(true, [&](VehicleEditor &e) {
        // In change mode the navigator is shown and the continuous-add box is hidden.
        QVERIFY(e.navigator()->isVisible());
        QVERIFY(!e.continuousAdd()->isVisible());
        QCOMPARE(child<QLineEdit>(&e, "edtCode")->text(), QStringLiteral("浙E1"));
        // nbNext moves the list itself, so the fields and the following save both follow its
        // current row.
        child<QToolButton>(&e, "nbNext")->click();
        QCOMPARE(f.list.currentRow(), 1);
        QCOMPARE(child<QLineEdit>(&e, "edtCode")->text(), QStringLiteral("浙E2"));
        child<QLineEdit>(&e, "edtZuoWei")->setText(QStringLiteral("5"));
        e.okButton()->click();
    });
    QCOMPARE(stored(QStringLiteral("F_zuoWei"), QStringLiteral("浙E2")).toString(),
             QStringLiteral("5"));
    // The first vehicle keeps its empty seat count, so the save went to 浙E2 only.
    QCOMPARE(stored(QStringLiteral("F_zuoWei"), QStringLiteral("浙E1")).toString(), QString());
    QCOMPARE(f.list.fieldText(u"F_code"), QStringLiteral("浙E2"));
}

void VehicleEditorTest::refusedSaveKeepsEveryInput()
{
    EditorOverList f;
    // T_cars rejects writes until allowWrites is called inside the dialog.
    QVERIFY(orvtest::refuseWrites(QStringLiteral("T_cars")));
    f.edit(false, [&](VehicleEditor &e) {
        child<QLineEdit>(&e, "edtCode")->setText(QStringLiteral("浙F1"));
        child<QPlainTextEdit>(&e, "Memo1")->setPlainText(QStringLiteral("第一行\n第二行"));
        e.okButton()->click();
        // The failed save keeps the dialog open with every input, including a multi-line memo, as
        // typed.
        QVERIFY(e.isVisible());
        QCOMPARE(f.env.platform().lastText(), QStringLiteral("保存失败，请检测数据库连接！"));
        QCOMPARE(child<QLineEdit>(&e, "edtCode")->text(), QStringLiteral("浙F1"));
        QCOMPARE(child<QPlainTextEdit>(&e, "Memo1")->toPlainText(),
                 QStringLiteral("第一行\n第二行"));
        // Once the database takes writes again, the same inputs save.
        orvtest::allowWrites(QStringLiteral("T_cars"));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    });
    QCOMPARE(stored(QStringLiteral("F_memo1"), QStringLiteral("浙F1")).toString(),
             QStringLiteral("第一行\n第二行"));
    // No transaction is left open after the failed attempt and the following successful save.
    QVERIFY(!dm().db().inTransaction());
}

void VehicleEditorTest::storedValuesMissingFromThePickListsSurviveASave()
{
    EditorOverList f;
    // The first vehicle has a unit, a brand and a driver that are not among the entries FillCodes
    // added. The second vehicle uses listed values and has no driver.
    orvtest::addVehicle({QStringLiteral("浙G1"),
                         QStringLiteral("已撤销车队"),
                         false,
                         QStringLiteral("停产品牌"),
                         {},
                         QStringLiteral("离职司机")});
    orvtest::addVehicle(
        {QStringLiteral("浙G2"), orvtest::PlainUnit, false, QStringLiteral("解放"), {}, {}});
    f.edit(true, [&](VehicleEditor &e) {
        // The combo boxes show the stored texts even though they are not entries in their lists.
        QCOMPARE(child<QComboBox>(&e, "cbbPinPai")->currentText(), QStringLiteral("停产品牌"));
        QCOMPARE(child<QComboBox>(&e, "cbbGSoffice")->currentText(), QStringLiteral("已撤销车队"));
        child<QToolButton>(&e, "nbNext")->click();
        // The next vehicle shows its own values, not the previous one's.
        QCOMPARE(child<QComboBox>(&e, "cbbPinPai")->currentText(), QStringLiteral("解放"));
        QCOMPARE(child<QComboBox>(&e, "cbbJSempname")->currentText(), QString());
        // Moving back to the first vehicle before saving makes the save write its values, which
        // must come back unchanged.
        child<QToolButton>(&e, "nbPrior")->click();
        e.okButton()->click();
    });
    QCOMPARE(stored(QStringLiteral("F_pinPai"), QStringLiteral("浙G1")).toString(),
             QStringLiteral("停产品牌"));
    QCOMPARE(stored(QStringLiteral("F_GSoffice"), QStringLiteral("浙G1")).toString(),
             QStringLiteral("已撤销车队"));
    QCOMPARE(stored(QStringLiteral("F_JSempname"), QStringLiteral("浙G1")).toString(),
             QStringLiteral("离职司机"));
    QCOMPARE(stored(QStringLiteral("F_pinPai"), QStringLiteral("浙G2")).toString(),
             QStringLiteral("解放"));
}

void VehicleEditorTest::oddTextsAreKeptExactly()
{
    EditorOverList f;
    orvtest::addVehicle(QStringLiteral("浙H0"));
    // The plate holds a quote, SQL wildcards, a comment marker, a semicolon and an emoji, but no
    // outer spaces, so trimming leaves it alone. The custom text holds spaces, a tab, a control
    // character and an emoji.
    const QString plate = QStringLiteral("O'Neil %_#--; 😀");
    const QString custom = QStringLiteral(" 字符\t\x01 😀 ");
    f.edit(false, [&](VehicleEditor &e) {
        child<QLineEdit>(&e, "edtCode")->setText(plate);
        child<QLineEdit>(&e, "edtZF1")->setText(custom);
        e.okButton()->click();
    });
    QCOMPARE(stored(QStringLiteral("F_ZF1"), plate).toString(), custom); // custom texts untrimmed
    QCOMPARE(f.list.fieldText(u"F_code"), plate);
    // Two rows, with the first vehicle's F_ZF1 still empty, show that the insert touched only the
    // new row.
    QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from T_cars")), 2);
    QCOMPARE(stored(QStringLiteral("F_ZF1"), QStringLiteral("浙H0")).toString(), QString());
}

void VehicleEditorTest::pickerListsVehiclesInServiceAndTakesANewOne()
{
    // The picker needs no code lists, so the environment is used without EditorOverList.
    TestEnvironment env;
    env.connect();
    orvtest::addVehicle(QStringLiteral("浙J12"), orvtest::QuotedUnit);
    orvtest::addVehicle(QStringLiteral("浙J21"), QStringLiteral("别的车队"));
    // The true flag marks this vehicle out of service, so the picker leaves it out and lists three
    // of the four.
    orvtest::addVehicle(QStringLiteral("浙J22"), orvtest::PlainUnit, true);
    orvtest::addVehicle(QStringLiteral("浙K33"), orvtest::PlainUnit);

    // Typing a digit lists the vehicles in service whose plate holds it, in plate order; a
    // vehicle out of service takes no new records.
    bool checked = false;
    {
        VehiclePicker picker;
        orvtest::whenModalNamed(QStringLiteral("TDLGcarXZ"), [&](QWidget *w) {
            auto &p = static_cast<VehiclePicker &>(*w);
            QCOMPARE(p.rows()->rowCount(), 3);
            // The plates holding "2" are 浙J12 and 浙J21, in plate order, so row 1 is 浙J21.
            child<QLineEdit>(&p, "edtCode")->setText(QStringLiteral("2"));
            QCOMPARE(p.rows()->rowCount(), 2);
            QCOMPARE(p.rows()->text(1, u"F_code"), QStringLiteral("浙J21"));
            // Making row 1 current is what BitBtn1 picks.
            p.rows()->moveTo(1);
            checked = true;
            child<QPushButton>(&p, "BitBtn1")->click();
        });
        const auto picked = picker.PickVehicle();
        QVERIFY(checked);
        QVERIFY(picked);
        QCOMPARE(picked->plate, QStringLiteral("浙J21"));
    }
    // Closed, or confirmed on an empty list: nothing picked.
    {
        VehiclePicker picker;
        orvtest::whenModalNamed(QStringLiteral("TDLGcarXZ"), [&](QWidget *w) {
            // No plate contains this text, so the list is empty, BitBtn1 picks nothing and
            // PickVehicle gives an empty result.
            child<QLineEdit>(w, "edtCode")->setText(QStringLiteral("无此车"));
            child<QPushButton>(w, "BitBtn1")->click();
        });
        QVERIFY(!picker.PickVehicle());
    }
    // 新增车辆: the new vehicle becomes the picker's current row, and 确定 picks it.
    {
        VehiclePicker picker;
        orvtest::whenModalNamed(QStringLiteral("TDLGcarXZ"), [&](QWidget *w) {
            // The inner handler is registered inside the picker's handler, just before BitBtn4
            // opens the editor modally from within the picker. It therefore runs in the nested
            // dialog.
            orvtest::whenModalNamed(QStringLiteral("TfrmCARedit"), [&](QWidget *editor) {
                child<QLineEdit>(editor, "edtCode")->setText(QStringLiteral("浙K01"));
                static_cast<VehicleEditor *>(editor)->okButton()->click();
            });
            child<QPushButton>(w, "BitBtn4")->click();
            QCOMPARE(static_cast<VehiclePicker *>(w)->rows()->fieldText(u"F_code"),
                     QStringLiteral("浙K01"));
            child<QPushButton>(w, "BitBtn1")->click();
        });
        const auto picked = picker.PickVehicle();
        QVERIFY(picked);
        QCOMPARE(picked->plate, QStringLiteral("浙K01"));
    }
}

ORV_TEST(VehicleEditorTest)
#include "VehicleEditorTest.moc"
