/*
 * Qt Test cases for the record editor of each record kind, opened by 新增 or 修改 from a fresh
 * KindFixture's list. They cover how a plate becomes the record's vehicle, 连续新增 and the navigator,
 * the required checks in order, memo text and a refused write. They also cover picking a vehicle,
 * a restricted operator's plates, the fuel figures of the refuelling editor, the accident pictures
 * and the optional dates. Each case acts inside inEditor, whose action runs while the editor is
 * modal, and then reads the stored columns back by F_ID with direct queries. Many cases run once
 * per kind through everyKind, while the figure, picture and date cases use one kind word each.
 */
#include "RecordFixture.h"

#include "app/Globals.h"
#include "forms/PictureSlot.h"
#include "harness/OperatorUnits.h"
#include "records/FuelFigures.h"
#include "support/OperatorFixture.h"
#include "support/TestMain.h"
#include "widgets/DatePicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace recordtest;

namespace {

// The same reader as in the partner tests, but the table comes from the kind; an invalid QVariant
// means a failed query or no row with that id.
QVariant storedValue(const RecordKind &kind, qint64 id, const QString &field)
{
    const QueryResult r =
        dm().db().query(QStringLiteral("select ") + field + QStringLiteral(" from ") + kind.table +
                            QStringLiteral(" where F_ID = :id"),
                        {{QStringLiteral("id"), id}});
    return r.ok && r.rows.rowCount() ? r.rows.value(0, 0) : QVariant();
}

int count(const RecordKind &kind)
{
    return dm().QueryInt(QStringLiteral("select count(*) from ") + kind.table);
}

// Found by object name; null when the editor has no NumberEdit of that name.
NumberEdit *number(QWidget *editor, const char *name)
{
    return editor->findChild<NumberEdit *>(QString::fromLatin1(name));
}

// The editor active, with a plate and every required input filled: ready for real typing.
void readyToType(RecordEditor &e)
{
    // The editor must be the active window because the real mouse and key events below reach the
    // focused widget of the active window, and activation arrives through the event loop, hence
    // the wait.
    QApplication::setActiveWindow(&e);
    QVERIFY(QTest::qWaitForWindowActive(&e));
    e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A1"));
    fillRequired(e);
}

// A click into the middle of the box, then the keys of the text.
void clickAndType(NumberEdit *box, const QString &text)
{
    // The click lands in the middle of the box, and typing starts only once the focus that the
    // click brings has arrived.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, text);
}

} // namespace

class RecordEditorTest : public QObject {
    Q_OBJECT
private slots:
    void typedPlateGetsItsVehicle_data() { everyKind(); }
    void typedPlateGetsItsVehicle();
    void continuousAddSavesThreeRecords_data() { everyKind(); }
    void continuousAddSavesThreeRecords();
    void navigatorThenSaveChangesTheNextRecord_data() { everyKind(); }
    void navigatorThenSaveChangesTheNextRecord();
    void checksRunInOrderAndRefuseZeroAmounts_data() { everyKind(); }
    void checksRunInOrderAndRefuseZeroAmounts();
    void memoTakesEnterAndOddTextIsKept_data() { everyKind(); }
    void memoTakesEnterAndOddTextIsKept();
    void refusedSaveKeepsEveryInput_data() { everyKind(); }
    void refusedSaveKeepsEveryInput();
    void pickedVehicleSetsTheVehicle();
    void restrictedOperatorSavesOnlyTheirUnitsPlates_data() { everyKind(); }
    void restrictedOperatorSavesOnlyTheirUnitsPlates();
    void fuelFiguresCascade();
    void fuelFiguresSavedAgreeWithTheSavedMileages_data();
    void fuelFiguresSavedAgreeWithTheSavedMileages();
    void typingIntoAClickedMoneyBoxReplacesIt_data();
    void typingIntoAClickedMoneyBoxReplacesIt();
    void fuelFiguresKeepStoredValuesAndTypedAmounts();
    void accidentPicturesKeepTheirBytes();
    void picturesThatDoNotDecodeAreKept();
    void optionalDatesUseTheNoDateValue();
};

// The record belongs to the vehicle whose plate it carries, however the plate got there: typed
// over nothing, retyped over a picked vehicle, retyped when changing, or naming no vehicle.
void RecordEditorTest::typedPlateGetsItsVehicle()
{
    QFETCH(QString, word);
    KindFixture f(word);
    // Looks a vehicle up by plate through a bound parameter, for comparison with the stored
    // F_mainID.
    const auto vehicleOf = [](const char *plate) {
        return qint64(
            dm().QueryInt(SqlStatement(QStringLiteral("select F_ID from T_cars where F_code = :p"),
                                       {{QStringLiteral("p"), QString::fromUtf8(plate)}})));
    };
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        QCOMPARE(e.windowTitle(), f.kind.recordTitle + QStringLiteral(" - 新增"));
        // 连续新增 keeps the editor open after the first save, so the second record is entered in the
        // same dialog.
        e.continuousAdd()->setChecked(true);
        e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A1"));
        fillRequired(e);
        e.okButton()->click();
        // The second one was picked as 浙A3, then its plate retyped.
        e.VehicleId = vehicleOf("浙A3");
        // The plate typed after the pick names 浙A2, and the saved row takes 浙A2's vehicle, so the
        // typed plate wins over the picked id.
        e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A2"));
        fillRequired(e);
        e.okButton()->click();
    }));
    QCOMPARE(count(f.kind), 2);
    // Ordered by F_ID, so row 0 is the first save, 浙A1, and row 1 is the second.
    const QueryResult saved = dm().db().query(QStringLiteral("select F_ID, F_mainID from ") +
                                              f.kind.table + QStringLiteral(" order by F_ID"));
    QCOMPARE(saved.rows.integer(0, 1), vehicleOf("浙A1"));
    QCOMPARE(saved.rows.integer(1, 1), vehicleOf("浙A2"));
    const qint64 id = saved.rows.integer(0, 0);
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_CPcode")).toString(),
             QStringLiteral("浙A1"));
    // The last log entry is the 增加 entry with the kind's title.
    QCOMPARE(orvtest::logEntries().constLast().second,
             QStringLiteral("增加") + f.kind.recordTitle + QStringLiteral("！"));

    // Changing the first record: its plate retyped to another vehicle's, then to no vehicle's.
    const char *before = "浙A1";
    // First 浙A3, then a plate that names no vehicle; before holds the plate saved last, so each
    // opening checks that VehicleId was loaded from the stored record.
    for (const char *plate : {"浙A3", "无此车"}) {
        QVERIFY(f.list->rows()->locate(u"F_ID", id));
        QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
            QCOMPARE(e.VehicleId, vehicleOf(before));
            e.input(RecordKinds::PlateControl)->setProperty("text", QString::fromUtf8(plate));
            e.okButton()->click();
            QVERIFY(!e.isVisible());
        }));
        QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_mainID")).toLongLong(),
                 vehicleOf(plate));
        before = plate;
    }
    // After the plate of no vehicle, the stored vehicle id is 0.
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_mainID")).toLongLong(), 0);
}

void RecordEditorTest::continuousAddSavesThreeRecords()
{
    QFETCH(QString, word);
    KindFixture f(word);
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        QApplication::setActiveWindow(&e);
        e.continuousAdd()->setChecked(true);
        // Three saves in one dialog, each leaving the editor visible with the plate cleared for
        // the next record.
        for (int n = 0; n < 3; ++n) {
            e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A2"));
            fillRequired(e);
            e.okButton()->click();
            QVERIFY(e.isVisible());
            QCOMPARE(e.input(RecordKinds::PlateControl)->property("text").toString(), QString());
        }
        // Focus settles through the event loop, so QTRY waits for it to come back to the plate.
        QTRY_COMPARE(QApplication::focusWidget(), e.input(RecordKinds::PlateControl));
    }));
    QCOMPARE(count(f.kind), 3);
    int added = 0;
    // A bool adds as 0 or 1, so added counts only the entries that match exactly.
    for (const auto &entry : orvtest::logEntries())
        added += entry.second == QStringLiteral("增加") + f.kind.recordTitle + QStringLiteral("！");
    QCOMPARE(added, 3);
    QCOMPARE(f.list->rows()->rowCount(), 3);
}

void RecordEditorTest::navigatorThenSaveChangesTheNextRecord()
{
    QFETCH(QString, word);
    KindFixture f(word);
    // Two records, on 1 and 2 March; 修改 opens on the list's current row, which is 浙A1's.
    const qint64 first = f.add(QStringLiteral("浙A1"), day(3, 1));
    const qint64 second = f.add(QStringLiteral("浙A2"), day(3, 2));
    f.open();
    QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
        QCOMPARE(e.windowTitle(), f.kind.recordTitle + QStringLiteral(" - 修改"));
        QCOMPARE(e.input(RecordKinds::PlateControl)->property("text").toString(),
                 QStringLiteral("浙A1"));
        // nbNext moves the editor to the 浙A2 record, and the save below writes there, not to the
        // record it opened on.
        e.findChild<QToolButton *>(QStringLiteral("nbNext"))->click();
        QCOMPARE(e.input(RecordKinds::PlateControl)->property("text").toString(),
                 QStringLiteral("浙A2"));
        fillRequired(e);
        static_cast<QPlainTextEdit *>(e.input(QStringLiteral("Memo1")))
            ->setPlainText(QStringLiteral("第二条"));
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    QCOMPARE(storedValue(f.kind, second, QStringLiteral("F_memo1")).toString(),
             QStringLiteral("第二条"));
    QVERIFY(storedValue(f.kind, first, QStringLiteral("F_memo1")).toString().isEmpty());
    // The list's current row follows the record that was saved.
    QCOMPARE(f.list->rows()->fieldValue(u"F_ID").toLongLong(), second);
    QCOMPARE(orvtest::logEntries().constLast().second,
             QStringLiteral("修改") + f.kind.recordTitle + QStringLiteral("！"));
}

void RecordEditorTest::checksRunInOrderAndRefuseZeroAmounts()
{
    QFETCH(QString, word);
    KindFixture f(word);
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        // Activation is needed for focusWidget to report the editor's focus.
        QApplication::setActiveWindow(&e);
        // The empty editor fails the plate check first and sends the focus to the plate.
        e.okButton()->click();
        QCOMPARE(f.env.platform().lastText(), RecordKinds::PlateMessage);
        QTRY_COMPARE(QApplication::focusWidget(), e.input(RecordKinds::PlateControl));
        e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A1"));
        // Each check in turn, until all pass.
        for (const RecordCheck &check : f.kind.checks) {
            e.okButton()->click();
            QCOMPARE(f.env.platform().lastText(), check.message);
            QTRY_COMPARE(QApplication::focusWidget(), e.input(check.control));
            if (check.positive) {
                // 0 and a negative amount are refused alike.
                static_cast<NumberEdit *>(e.input(check.control))->setValue(-5);
                e.okButton()->click();
                QCOMPARE(f.env.platform().lastText(), check.message);
                QVERIFY(check.message.endsWith(QStringLiteral("必须大于0！")));
                static_cast<NumberEdit *>(e.input(check.control))->setValue(0.01);
            } else if (auto *line = qobject_cast<QLineEdit *>(e.input(check.control))) {
                // Text with spaces around an x passes the check for a line input.
                line->setText(QStringLiteral("  x "));
            } else {
                static_cast<QComboBox *>(e.input(check.control))->setEditText(QStringLiteral("x"));
            }
        }
        // No row is written while any check fails; the final click saves the one record.
        QCOMPARE(count(f.kind), 0);
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    QCOMPARE(count(f.kind), 1);
}

void RecordEditorTest::memoTakesEnterAndOddTextIsKept()
{
    QFETCH(QString, word);
    KindFixture f(word);
    f.open();
    // A quote, a control character and a character outside the Basic Multilingual Plane, which
    // takes two UTF-16 units.
    const QString odd = QStringLiteral("O'N \x01 😀");
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        QApplication::setActiveWindow(&e);
        e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A1"));
        fillRequired(e);
        auto *memo = static_cast<QPlainTextEdit *>(e.input(QStringLiteral("Memo1")));
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClicks(memo, QStringLiteral("a"));
        // Return inside the memo adds a newline instead of saving: the memo keeps the focus and
        // the stored text starts with "a\n".
        QTest::keyClick(memo, Qt::Key_Return);
        memo->insertPlainText(odd);
        QVERIFY(memo->hasFocus());
        e.okButton()->click();
    }));
    const qint64 id = f.list->rows()->fieldValue(u"F_ID").toLongLong();
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_memo1")).toString(),
             QStringLiteral("a\n") + odd);
}

void RecordEditorTest::refusedSaveKeepsEveryInput()
{
    QFETCH(QString, word);
    KindFixture f(word);
    f.open();
    // Writes to the kind's table are refused from here on, so the save below fails.
    QVERIFY(orvtest::refuseWrites(f.kind.table));
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A1"));
        fillRequired(e);
        static_cast<QPlainTextEdit *>(e.input(QStringLiteral("Memo1")))
            ->setPlainText(QStringLiteral("留着"));
        e.okButton()->click();
        // The failed save keeps the editor open, shows its message and leaves the plate and memo
        // as typed.
        QVERIFY(e.isVisible());
        QCOMPARE(f.env.platform().lastText(), QStringLiteral("保存失败，请检测数据库连接！"));
        QCOMPARE(e.input(RecordKinds::PlateControl)->property("text").toString(),
                 QStringLiteral("浙A1"));
        QCOMPARE(static_cast<QPlainTextEdit *>(e.input(QStringLiteral("Memo1")))->toPlainText(),
                 QStringLiteral("留着"));
    }));
    // No transaction is left open, and writes are allowed again before the table is counted.
    QVERIFY(!dm().db().inTransaction());
    QVERIFY(orvtest::allowWrites(f.kind.table));
    QCOMPARE(count(f.kind), 0);
}

void RecordEditorTest::pickedVehicleSetsTheVehicle()
{
    KindFixture f(QStringLiteral("wx"));
    const qint64 vehicle =
        dm().QueryInt(QStringLiteral("select F_ID from T_cars where F_code = '浙A3'"));
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        // The picker opens modal on the sbSPcode click, so its hook is set up first; the hook
        // types A3 into edtCode and confirms with BitBtn1.
        orvtest::whenModalNamed(QStringLiteral("TDLGcarXZ"), [&](QWidget *picker) {
            picker->findChild<QLineEdit *>(QStringLiteral("edtCode"))
                ->setText(QStringLiteral("A3"));
            picker->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        });
        e.findChild<QToolButton *>(QStringLiteral("sbSPcode"))->click();
        // The pick sets both VehicleId and the plate text to 浙A3's.
        QCOMPARE(e.VehicleId, vehicle);
        QCOMPARE(e.input(RecordKinds::PlateControl)->property("text").toString(),
                 QStringLiteral("浙A3"));
        fillRequired(e);
        e.okButton()->click();
    }));
    // The highest F_ID is taken as the record just saved.
    const qint64 id = dm().QueryInt(QStringLiteral("select max(F_ID) from T_WXrec"));
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_mainID")).toLongLong(), vehicle);
}

// A restricted operator who types a plate instead of picking it gets no record of a vehicle they
// cannot see; the refused save keeps every input and puts the focus back on the plate.
void RecordEditorTest::restrictedOperatorSavesOnlyTheirUnitsPlates()
{
    QFETCH(QString, word);
    KindFixture f(word);
    // Held for the whole test, so every save below runs under the restricted operator's units.
    const harness::OperatorUnits units(orvtest::restrictedUnitsStored());
    const struct {
        const char *plate;
        bool saved;
    } plates[] = {
        {"浙A1", true},    // the plain unit
        {"浙A2", true},    // the unit whose name holds a quote
        {"浙X9", true},    // own, out of service: the archive still shows it
        {"浙A3", false},   // another unit's
        {"无此车", false}, // no vehicle: no unit of theirs holds it
    };
    f.open();
    int added = 0;
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        readyToType(e);
        e.continuousAdd()->setChecked(true);
        // The memo carries the plate, so a refused save can be checked to keep it.
        auto *memo = static_cast<QPlainTextEdit *>(e.input(QStringLiteral("Memo1")));
        for (const auto &row : plates) {
            const QString plate = QString::fromUtf8(row.plate);
            e.input(RecordKinds::PlateControl)->setProperty("text", plate);
            fillRequired(e);
            memo->setPlainText(plate);
            // Cleared before each save, so texts() holds only that save's messages.
            f.env.platform().clearRecord();
            e.okButton()->click();
            if (row.saved)
                ++added;
            QCOMPARE(count(f.kind), added);
            if (row.saved) {
                QCOMPARE(f.env.platform().texts(), QStringList());
                continue;
            }
            // A refused save shows exactly one message, keeps the plate and memo, and puts the
            // focus back on the plate.
            QCOMPARE(f.env.platform().texts(), QStringList{RecordEditor::PlateOutsideUnitsMessage});
            QCOMPARE(e.input(RecordKinds::PlateControl)->property("text").toString(), plate);
            QCOMPARE(memo->toPlainText(), plate);
            QTRY_COMPARE(QApplication::focusWidget(), e.input(RecordKinds::PlateControl));
        }
    }));

    // Changing a record of their own: retyping another unit's plate is refused the same way.
    QVERIFY(f.list->rows()->rowCount() > 0);
    // The list's current row is one of the records saved above.
    const qint64 id = f.list->rows()->fieldValue(u"F_ID").toLongLong();
    const QString before = storedValue(f.kind, id, QStringLiteral("F_CPcode")).toString();
    QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
        e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A3"));
        e.okButton()->click();
        QVERIFY(e.isVisible());
        QCOMPARE(f.env.platform().lastText(), RecordEditor::PlateOutsideUnitsMessage);
    }));
    // The refused change leaves the stored plate as it was.
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_CPcode")).toString(), before);
}

void RecordEditorTest::fuelFiguresCascade()
{
    KindFixture f(QStringLiteral("yh"));
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        // 12350 - 12000 = 350 km; 35 × 5.2 = 182; 35 / 350 × 100 = 10 per 100 km; 182 / 350 = 0.52
        // per km.
        number(&e, "rceBeginLC")->setValue(12000);
        number(&e, "rceEndLC")->setValue(12350);
        number(&e, "rceYLnum")->setValue(35);
        number(&e, "ceDJprice")->setValue(5.2);
        QCOMPARE(number(&e, "rceShijiLC")->value(), 350.0);
        QCOMPARE(number(&e, "ceTotalPrice")->value(), 182.0);
        QCOMPARE(number(&e, "rceBGLyouhao")->value(), 10.0);
        QCOMPARE(number(&e, "ceMGLprice")->value(), 0.52);
        QVERIFY(static_cast<QLineEdit *>(number(&e, "rceShijiLC"))->isReadOnly());
        // A distance of 0 or less has no figures per distance.
        number(&e, "rceEndLC")->setValue(11000);
        QCOMPARE(number(&e, "rceShijiLC")->value(), -1000.0);
        QCOMPARE(number(&e, "rceBGLyouhao")->value(), 0.0);
        QCOMPARE(number(&e, "ceMGLprice")->value(), 0.0);
        // 40 litres still give 40 × 5.2 = 208, since the total does not depend on the distance.
        number(&e, "rceYLnum")->setValue(40);
        QCOMPARE(number(&e, "rceBGLyouhao")->value(), 0.0);
        QCOMPARE(number(&e, "ceTotalPrice")->value(), 208.0);
        QCOMPARE(number(&e, "ceMGLprice")->value(), 0.0);
    }));
    // The static rules give 0 for a zero or negative distance.
    QCOMPARE(FuelFigures::per100Km(1, 0), 0.0);
    QCOMPARE(FuelFigures::perKm(1, -3), 0.0);
}

// The rules run on every keystroke: a begin mileage typed digit by digit past the end passes
// through positive distances, whose figures must not be what is saved.
void RecordEditorTest::fuelFiguresSavedAgreeWithTheSavedMileages_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<double>("per100");
    QTest::addColumn<double>("perKm");
    // Typing 13000 passes through 1, 13, 130 and 1300, all below 12350, before ending past the
    // end, where no figures are due.
    QTest::newRow("past the end") << "13000" << 0.0 << 0.0;
    // 12350 gives a distance of 0, so no figures.
    QTest::newRow("at the end") << "12350" << 0.0 << 0.0;
    // 12000 gives 350 km: 10 per 100 km and 0.52 per km.
    QTest::newRow("before the end") << "12000" << 10.0 << 0.52;
}

void RecordEditorTest::fuelFiguresSavedAgreeWithTheSavedMileages()
{
    QFETCH(QString, begin);
    QFETCH(double, per100);
    QFETCH(double, perKm);
    KindFixture f(QStringLiteral("yh"));
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        readyToType(e);
        // The end, litres and price go in first, so the begin typed last drives the final figures.
        clickAndType(number(&e, "rceEndLC"), QStringLiteral("12350"));
        clickAndType(number(&e, "rceYLnum"), QStringLiteral("35"));
        clickAndType(number(&e, "ceDJprice"), QStringLiteral("5.2"));
        clickAndType(number(&e, "rceBeginLC"), begin);
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    const qint64 id = f.list->rows()->fieldValue(u"F_ID").toLongLong();
    const auto stored = [&](const char *field) {
        return storedValue(f.kind, id, QString::fromLatin1(field)).toDouble();
    };
    QCOMPARE(stored("F_beginLC"), begin.toDouble());
    // The stored distance follows the saved mileages even when it is negative: 12350 - 13000 =
    // -650.
    QCOMPARE(stored("F_shijiLC"), 12350 - begin.toDouble());
    // 35 × 5.2 = 182, whatever the begin.
    QCOMPARE(stored("F_totalPrice"), 182.0);
    QCOMPARE(stored("F_BGLyouhao"), per100);
    QCOMPARE(stored("F_MGLprice"), perKm);
}

// A click into the middle of a money box and typing replaces what it showed; before, the cursor
// sat before the shown "0" and 800 was stored as 8000.
void RecordEditorTest::typingIntoAClickedMoneyBoxReplacesIt_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    // Each row gives a kind, its number box and the column that box is saved to.
    QTest::newRow("repair amount") << "wx"
                                   << "ceWXprice"
                                   << "F_WXprice";
    QTest::newRow("company share of an accident") << "sg"
                                                  << "ceOfficePrice"
                                                  << "F_officePrice";
    QTest::newRow("trip kilometres") << "cc"
                                     << "rceGLnum"
                                     << "F_GLnum";
}

void RecordEditorTest::typingIntoAClickedMoneyBoxReplacesIt()
{
    QFETCH(QString, word);
    QFETCH(QString, control);
    QFETCH(QString, field);
    KindFixture f(word);
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        readyToType(e);
        auto *box = static_cast<NumberEdit *>(e.input(control));
        clickAndType(box, QStringLiteral("800"));
        // Typing after the click leaves exactly 800 in the box, and 800 is what gets stored.
        QCOMPARE(box->value(), 800.0);
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    const qint64 id = f.list->rows()->fieldValue(u"F_ID").toLongLong();
    QCOMPARE(storedValue(f.kind, id, field).toDouble(), 800.0);
}

void RecordEditorTest::fuelFiguresKeepStoredValuesAndTypedAmounts()
{
    KindFixture f(QStringLiteral("yh"));
    // Stored figures that the rules would not give: loading shows them as stored.
    const qint64 id = f.add(QStringLiteral("浙A1"), day(3, 3),
                            {{QStringLiteral("F_beginLC"), 100},
                             {QStringLiteral("F_endLC"), 300},
                             {QStringLiteral("F_shijiLC"), 200},
                             {QStringLiteral("F_YLnum"), 20},
                             {QStringLiteral("F_DJprice"), 5},
                             {QStringLiteral("F_totalPrice"), 99},
                             {QStringLiteral("F_BGLyouhao"), 7},
                             {QStringLiteral("F_MGLprice"), 3},
                             {QStringLiteral("F_JSempname"), QStringLiteral("王")}});
    f.open();
    QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
        QCOMPARE(number(&e, "ceTotalPrice")->value(), 99.0);
        QCOMPARE(number(&e, "rceBGLyouhao")->value(), 7.0);
        QCOMPARE(number(&e, "ceMGLprice")->value(), 3.0);
        // A typed amount stands, with the cost per km derived from it.
        number(&e, "ceTotalPrice")->setValue(120);
        // 120 / 200 km = 0.6 per km, while the per-100-km figure keeps its stored 7.
        QCOMPARE(number(&e, "ceMGLprice")->value(), 0.6);
        e.okButton()->click();
    }));
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_totalPrice")).toDouble(), 120.0);
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_MGLprice")).toDouble(), 0.6);
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_BGLyouhao")).toDouble(), 7.0);
}

void RecordEditorTest::accidentPicturesKeepTheirBytes()
{
    KindFixture f(QStringLiteral("sg"));
    QTemporaryDir dir;
    // Bytes written unchanged to a file named scene.GIF in a temporary directory.
    const QByteArray gif =
        QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    QFile file(dir.filePath(QStringLiteral("scene.GIF")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gif);
    file.close();
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A1"));
        fillRequired(e);
        QString error;
        // Slot 3 loads the file; its bytes are stored unchanged, and only the file name, without
        // the directory, goes to F_imagePath3.
        QVERIFY(e.picture(3)->loadFile(file.fileName(), &error));
        e.okButton()->click();
    }));
    const qint64 id = f.list->rows()->fieldValue(u"F_ID").toLongLong();
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_SGimage3")).toByteArray(), gif);
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_imagePath3")).toString(),
             QStringLiteral("scene.GIF"));
    QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
        QVERIFY(e.picture(3)->hasPicture());
        QVERIFY(!e.picture(1)->hasPicture());
        // Tab index 2 holds slot 3; BitBtn2 clears the picture there, and the save then empties
        // both its bytes and its path.
        e.findChild<QTabWidget *>(QStringLiteral("PageControl2"))->setCurrentIndex(2);
        e.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        e.okButton()->click();
    }));
    QVERIFY(storedValue(f.kind, id, QStringLiteral("F_SGimage3")).toByteArray().isEmpty());
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_imagePath3")).toString(), QString());
}

// Bytes this build cannot show (a format without its image plugin, or damaged) are the operator's
// picture still: a save keeps them until the operator clears or replaces them.
void RecordEditorTest::picturesThatDoNotDecodeAreKept()
{
    KindFixture f(QStringLiteral("sg"));
    // Bytes that the slot cannot show, as the checks below confirm.
    const QByteArray unknown = QByteArrayLiteral("ORV\x01\x02 no format this build decodes");
    const qint64 id = f.add(QStringLiteral("浙A1"), day(3, 3),
                            {{QStringLiteral("F_SGtype"), QStringLiteral("追尾")},
                             {QStringLiteral("F_SGimage2"), unknown},
                             {QStringLiteral("F_imagePath2"), QStringLiteral("scene.jp2")}});
    f.open();
    QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
        PictureSlot *slot = e.picture(2);
        QVERIFY(slot->hasPicture());
        // The slot holds a picture it cannot show and says so with CannotShowText.
        QVERIFY(!slot->canShow());
        QCOMPARE(slot->text(), PictureSlot::CannotShowText);
        QVERIFY(!e.picture(1)->hasPicture());
        // Saving without touching the slot writes the same bytes and path back.
        e.okButton()->click();
        QVERIFY(!e.isVisible());
    }));
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_SGimage2")).toByteArray(), unknown);
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_imagePath2")).toString(),
             QStringLiteral("scene.jp2"));
    QVERIFY(storedValue(f.kind, id, QStringLiteral("F_SGimage1")).toByteArray().isEmpty());

    // Cleared by the operator, they go.
    QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
        // Tab index 1 holds slot 2; clearing it empties its text and, on save, its bytes.
        e.findChild<QTabWidget *>(QStringLiteral("PageControl2"))->setCurrentIndex(1);
        e.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        QCOMPARE(e.picture(2)->text(), QString());
        e.okButton()->click();
    }));
    QVERIFY(storedValue(f.kind, id, QStringLiteral("F_SGimage2")).toByteArray().isEmpty());
}

void RecordEditorTest::optionalDatesUseTheNoDateValue()
{
    KindFixture f(QStringLiteral("tb"));
    f.open();
    QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
        // The optional next date starts unchecked.
        QVERIFY(!e.findChild<DatePicker *>(QStringLiteral("dtpNextTBdate"))->isChecked());
        e.input(RecordKinds::PlateControl)->setProperty("text", QStringLiteral("浙A1"));
        fillRequired(e);
        e.okButton()->click();
    }));
    const qint64 id = f.list->rows()->fieldValue(u"F_ID").toLongLong();
    // The unchecked date is stored as the fixed text 1900-08-14, while the required date takes
    // today, 15 March.
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_NextTBdate")).toString(),
             QStringLiteral("1900-08-14"));
    QCOMPARE(storedValue(f.kind, id, QStringLiteral("F_TBdate")).toString(), day(3, 15));
    QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
        auto *next = e.findChild<DatePicker *>(QStringLiteral("dtpNextTBdate"));
        // On reopening, the stored value shows as an unchecked picker holding today's date.
        QVERIFY(!next->isChecked());
        QCOMPARE(next->date(), Today);
    }));
}

ORV_TEST(RecordEditorTest)
#include "RecordEditorTest.moc"
