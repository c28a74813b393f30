// The due board: every level shown with its texts, narrowed by urgency, and 办理, which opens
// the editor of the item's kind for its vehicle and type and rolls the item forward once saved.
#include "app/DataModule.h"
#include "grids/DataGrid.h"
#include "records/RecordEditor.h"
#include "reports/DueBoardWindow.h"
#include "support/ModalHelper.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/program/ProgramFixture.h"
#include "vehicles/VehicleEditor.h"
#include "widgets/DatePicker.h"
#include "widgets/NumberEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The platform clock is set to this day, and every due date is an offset from it, so the urgency
// levels stay fixed whatever the real date is.
const QDate Today{2024, 6, 1};

// Adds an insurance record whose next date lies the given number of days after Today, negative for
// the past; days = 7 gives 2024-06-08. The last date is fixed, so only the next date varies
// between the records.
void addInsurance(qint64 car, const QString &plate, const QString &type, int days)
{
    // A failed QVERIFY here marks the test failed but returns only from this helper; the calling
    // test goes on.
    QVERIFY(orvtest::addRow(
        QStringLiteral("T_TBrec"),
        {{QStringLiteral("F_mainID"), car},
         {QStringLiteral("F_CPcode"), plate},
         {QStringLiteral("F_BXtype"), type},
         {QStringLiteral("F_TBdate"), QStringLiteral("2023-06-01")},
         {QStringLiteral("F_NextTBdate"), Today.addDays(days).toString(Qt::ISODate)}}));
}

// Reads the board's rows from top to bottom as "item urgency", so the comparisons check the order
// as well as the content.
QStringList shown(DueBoardWindow *board)
{
    QStringList lines;
    for (int row = 0; row < board->rows()->rowCount(); ++row)
        lines << board->rows()->text(row, u"F_item") + u' ' +
                     board->rows()->text(row, u"F_urgency");
    return lines;
}

} // namespace

class DueBoardTest : public QObject {
    Q_OBJECT

private slots:
    void levelsFilterAndHandle()
    {
        orvtest::LoggedInProgram program;
        QVERIFY(program.loggedIn());
        // The board works out each urgency against this clock rather than the machine's date.
        program.env().platform().clock = QDateTime(Today, QTime(9, 0));
        const qint64 car = orvtest::addVehicle(QStringLiteral("浙A1"));
        // Offsets of -1, 7, 30 and 31 days sit on both sides of each level's edge. By the expected
        // list, 7 is still within 7 days, 30 still within 30, and 31 is the first day shown as
        // later.
        addInsurance(car, QStringLiteral("浙A1"), QStringLiteral("甲险"), -1);
        addInsurance(car, QStringLiteral("浙A1"), QStringLiteral("乙险"), 7);
        addInsurance(car, QStringLiteral("浙A1"), QStringLiteral("丙险"), 30);
        addInsurance(car, QStringLiteral("浙A1"), QStringLiteral("丁险"), 31);

        // Command 411 opens the board as a child window; if anything else opens, the cast yields
        // null and the QVERIFY stops the test.
        auto *board = qobject_cast<DueBoardWindow *>(program.openCommand(411));
        QVERIFY(board);
        // The expected list puts the overdue item first, then each level in turn.
        QCOMPARE(
            shown(board),
            (QStringList{QStringLiteral("投保 甲险 已过期"), QStringLiteral("投保 乙险 7 天内"),
                         QStringLiteral("投保 丙险 30 天内"), QStringLiteral("投保 丁险 以后")}));
        // The filter drops every level but one. Index 0 shows all items again, which is needed
        // because the 办理 step below relies on the overdue item being the first row.
        board->urgencyBox()->setCurrentIndex(2); // 7 天内
        QCOMPARE(shown(board), QStringList{QStringLiteral("投保 乙险 7 天内")});
        board->urgencyBox()->setCurrentIndex(0);

        // 办理 on the overdue one: a new insurance record of the vehicle and type, saved with a
        // next date a year on, moves the item to later.
        board->rows()->first();
        // These are filled inside the modal handler and checked only after trigger() has returned.
        bool filled = false;
        QString plate, type;
        qint64 vehicle = 0;
        // The handler is registered before the trigger because the editor runs modally and would
        // block the test. Any dialog that is not a RecordEditor is closed so that the trigger can
        // return.
        orvtest::whenModal([&](QWidget *dialog) {
            auto *editor = qobject_cast<RecordEditor *>(dialog);
            if (!editor) {
                dialog->close();
                return;
            }
            // The plate and type are read before anything is typed, so they show what the editor
            // was opened with for this item.
            plate = editor->findChild<QLineEdit *>(QStringLiteral("edtCPcode"))->text();
            type = editor->findChild<QComboBox *>(QStringLiteral("cbbBXtype"))->currentText();
            vehicle = editor->VehicleId;
            editor->findChild<QComboBox *>(QStringLiteral("cbbBXoffice"))
                ->setEditText(QStringLiteral("某保险公司"));
            editor->findChild<QLineEdit *>(QStringLiteral("edtBDcode"))
                ->setText(QStringLiteral("PD001"));
            editor->findChild<NumberEdit *>(QStringLiteral("ceTBprice"))->setValue(950);
            // A next date of 2025-06-01 lies more than 30 days ahead, so the item should land in
            // the 以后 level.
            editor->findChild<DatePicker *>(QStringLiteral("dtpNextTBdate"))
                ->loadStored(Today.addYears(1).toString(Qt::ISODate));
            filled = true;
            // If the save is refused the editor stays visible; reject() closes it so the trigger
            // returns, and the checks below then fail.
            editor->okButton()->click();
            if (editor->isVisible())
                editor->reject();
        });
        board->action(QStringLiteral("tbHandle"))->trigger();
        QVERIFY(filled);
        QCOMPARE(plate, QStringLiteral("浙A1"));
        QCOMPARE(type, QStringLiteral("甲险"));
        QCOMPARE(vehicle, car);
        // An empty shown list means no message came up; if one did, its texts become the failure
        // message.
        QVERIFY2(program.env().platform().shown.isEmpty(),
                 qPrintable(program.env().platform().texts().join(u'|')));
        // The old record is dated 2023-06-01, so exactly one match means one new record was saved,
        // carrying Today's date although the test never typed one.
        QCOMPARE(
            dm().QueryInt(QStringLiteral("select count(*) from T_TBrec where F_BXtype = '甲险' "
                                         "and F_TBdate = '2024-06-01'")),
            1);
        // No refresh is clicked, so these lines check that the board reloaded itself after the
        // save.
        QVERIFY(!shown(board).contains(QStringLiteral("投保 甲险 已过期")));
        QVERIFY(shown(board).contains(QStringLiteral("投保 甲险 以后")));
    }

    // 办理 on a date of the vehicle's own (a named F_RQ date): the vehicle editor on that
    // vehicle; the date renewed there rolls the item forward. Cancelled, nothing changes.
    void handleOnAVehicleDate()
    {
        orvtest::LoggedInProgram program;
        QVERIFY(program.loggedIn());
        program.env().platform().clock = QDateTime(Today, QTime(9, 0));
        QVERIFY(dm().ExecSql(QStringLiteral("update KeyValue set F_Value = '营运证年检' where "
                                            "F_ID = 10")));
        // A first vehicle without a due date, so the board has to pick the right vehicle; the
        // plate checked below is the second vehicle's.
        QVERIFY(orvtest::addVehicle(QStringLiteral("浙A1")));
        const qint64 car = orvtest::addVehicle(QStringLiteral("浙A2"));
        // F_RQ2 is set to 2024-05-29, three days before Today, which makes the item overdue.
        QVERIFY(dm().ExecSql(QStringLiteral("update T_cars set F_RQ2 = :due where F_ID = :id"),
                             {{QStringLiteral("due"), Today.addDays(-3).toString(Qt::ISODate)},
                              {QStringLiteral("id"), car}}));

        auto *board = qobject_cast<DueBoardWindow *>(program.openCommand(411));
        QVERIFY(board);
        QCOMPARE(shown(board), QStringList{QStringLiteral("营运证年检 已过期")});

        // Cancel runs first. It leaves the item overdue and therefore still the first row, which
        // the save pass then acts on.
        for (const bool save : {false, true}) {
            QString title;
            QString plate;
            orvtest::whenModal([&](QWidget *dialog) {
                auto *editor = qobject_cast<VehicleEditor *>(dialog);
                if (!editor) {
                    dialog->close();
                    return;
                }
                title = editor->windowTitle();
                plate = editor->findChild<QLineEdit *>(QStringLiteral("edtCode"))->text();
                // The new date is entered in both passes; only the save pass should store it.
                editor->findChild<DatePicker *>(QStringLiteral("dtpRQ2"))
                    ->loadStored(Today.addYears(1).toString(Qt::ISODate));
                (save ? editor->okButton() : editor->cancelButton())->click();
                if (editor->isVisible())
                    editor->reject();
            });
            board->rows()->first();
            board->action(QStringLiteral("tbHandle"))->trigger();
            // The title with the change suffix shows that the editor opened on the existing
            // vehicle rather than on a new one.
            QCOMPARE(title, VehicleEditor::Title + EditorDialog::ChangeSuffix);
            QCOMPARE(plate, QStringLiteral("浙A2"));
            QVERIFY2(program.env().platform().shown.isEmpty(),
                     qPrintable(program.env().platform().texts().join(u'|')));
            // After the cancel pass the item is still overdue; after the save pass it has moved to
            // later.
            QCOMPARE(shown(board), QStringList{save ? QStringLiteral("营运证年检 以后")
                                                    : QStringLiteral("营运证年检 已过期")});
        }
        // Checked after both passes, so the stored date is the one from the save pass only.
        QCOMPARE(dm().QueryString(QStringLiteral("select F_RQ2 from T_cars where F_ID = :id"),
                                  {{QStringLiteral("id"), car}}),
                 Today.addYears(1).toString(Qt::ISODate));
    }
};

ORV_TEST(DueBoardTest)
#include "DueBoardTest.moc"
