// The odometer in the refuelling and trip editors: a new refuelling's begin mileage follows the
// vehicle's last reading up to its date, and a save asks first when a reading falls below the
// previous one or runs further a day than the settings allow; No keeps the editor as typed.
#include "RecordFixture.h"

#include "app/DueThresholds.h"
#include "app/Settings.h"
#include "harness/OperatorUnits.h"
#include "support/TestMain.h"
#include "widgets/DatePicker.h"

#include <QPushButton>

using namespace recordtest;

namespace {

// The id of the T_cars row whose code is the plate, bound as a parameter.
qint64 vehicleOf(const QString &plate)
{
    return dm().QueryInt(QStringLiteral("select F_ID from T_cars where F_code = :p"),
                         {{QStringLiteral("p"), plate}});
}

// 浙A1's refuelling: 1000 km on 1 March, 2000 km on 10 March, 3000 km on 20 March (after
// Today, the 15th).
void addReadings(const KindFixture &f)
{
    // Each record's begin is 100 below its end, so the 10 March record runs from 1900 to 2000; a
    // failing QVERIFY here returns from this helper only.
    const qint64 car = vehicleOf(QStringLiteral("浙A1"));
    for (const auto &[date, end] :
         {std::pair{day(3, 1), 1000}, std::pair{day(3, 10), 2000}, std::pair{day(3, 20), 3000}})
        QVERIFY(f.add(QStringLiteral("浙A1"), date,
                      {{QStringLiteral("F_mainID"), car},
                       {QStringLiteral("F_JSempname"), QStringLiteral("司机")},
                       {QStringLiteral("F_beginLC"), end - 100},
                       {QStringLiteral("F_endLC"), end}}));
}

NumberEdit *number(RecordEditor &e, const QString &control)
{
    // The named control is taken to be a NumberEdit; the cast does not check it.
    return static_cast<NumberEdit *>(e.input(control));
}

DatePicker *picker(RecordEditor &e, const QString &control)
{
    return static_cast<DatePicker *>(e.input(control));
}

// The plate as typed, left with Tab.
void typePlate(RecordEditor &e, const QString &plate)
{
    // setText does not emit editingFinished, so the signal is emitted by hand to stand for leaving
    // the field.
    auto *line = static_cast<QLineEdit *>(e.input(RecordKinds::PlateControl));
    line->setText(plate);
    emit line->editingFinished();
}

} // namespace

class OdometerEditorTest : public QObject {
    Q_OBJECT
private slots:
    void beginMileageFollowsTheVehicle_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("dayOfMarch");
        QTest::addColumn<QString>("typed"); // typed into the begin mileage before the date
        QTest::addColumn<double>("begin");
        QTest::addColumn<bool>("restricted");
        // The 15th falls between the 10th's 2000 and the 20th's 3000, so the begin is 2000.
        QTest::newRow("the last reading before today") << "浙A1" << 15 << "" << 2000.0 << false;
        QTest::newRow("a later date: the later reading") << "浙A1" << 25 << "" << 3000.0 << false;
        // On the 5th only the 1 March reading lies at or before the date, so the begin is 1000.
        QTest::newRow("an earlier date") << "浙A1" << 5 << "" << 1000.0 << false;
        // A reading on the very day counts.
        QTest::newRow("on a reading's day") << "浙A1" << 10 << "" << 2000.0 << false;
        // -1 stands for 1 February, before every reading, giving 0.
        QTest::newRow("before every reading") << "浙A1" << -1 << "" << 0.0 << false;
        // 1500 is typed before the date moves to the 25th, and it stays although that date alone
        // would give 3000.
        QTest::newRow("typed: kept") << "浙A1" << 25 << "1500" << 1500.0 << false;
        QTest::newRow("a vehicle without readings") << "浙A2" << 15 << "" << 0.0 << false;
        // An unknown plate gives no vehicle and so a begin of 0.
        QTest::newRow("no such plate") << "浙Z0" << 15 << "" << 0.0 << false;
        QTest::newRow("restricted, own vehicle") << "浙A1" << 15 << "" << 2000.0 << true;
    }
    void beginMileageFollowsTheVehicle()
    {
        QFETCH(QString, plate);
        QFETCH(int, dayOfMarch);
        QFETCH(QString, typed);
        QFETCH(double, begin);
        QFETCH(bool, restricted);
        KindFixture f(QStringLiteral("yh"));
        addReadings(f);
        // Set only in restricted rows and kept for the whole test, so the editor runs under the
        // restricted operator's units.
        std::optional<harness::OperatorUnits> units;
        if (restricted)
            units.emplace(orvtest::restrictedUnitsStored());
        f.open();
        QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
            // First the plate, then the typed value, then the date, so the date change is the last
            // thing the editor reacts to.
            typePlate(e, plate);
            if (!typed.isEmpty())
                number(e, QStringLiteral("rceBeginLC"))->setValue(typed.toDouble());
            picker(e, QStringLiteral("dtpJYdate"))
                ->setDate(dayOfMarch < 0 ? QDate(2024, 2, 1) : QDate(2024, 3, dayOfMarch));
            QCOMPARE(number(e, QStringLiteral("rceBeginLC"))->value(), begin);
        }));
    }

    // Another unit's vehicle tells the restricted operator nothing of its odometer.
    void noReadingOfAnotherUnitsVehicle()
    {
        KindFixture f(QStringLiteral("yh"));
        const qint64 other = vehicleOf(QStringLiteral("浙A3"));
        QVERIFY(f.add(QStringLiteral("浙A3"), day(3, 10),
                      {{QStringLiteral("F_mainID"), other}, {QStringLiteral("F_endLC"), 7777}}));
        f.open();
        {
            // Scoped by the braces, so these units end before the second editor opens and the same
            // record then gives 7777.
            harness::OperatorUnits units(orvtest::restrictedUnitsStored());
            QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
                typePlate(e, QStringLiteral("浙A3"));
                QCOMPARE(number(e, QStringLiteral("rceBeginLC"))->value(), 0.0);
            }));
        }
        QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
            typePlate(e, QStringLiteral("浙A3"));
            QCOMPARE(number(e, QStringLiteral("rceBeginLC"))->value(), 7777.0);
        }));
    }

    // A 连续新增 record starts again from the vehicle's readings, the one just saved among them.
    void nextRecordFollowsTheOneSaved()
    {
        KindFixture f(QStringLiteral("yh"));
        addReadings(f);
        f.open();
        QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
            // With 连续新增 checked, the editor stays open after OK and starts a blank record.
            e.continuousAdd()->setChecked(true);
            typePlate(e, QStringLiteral("浙A1"));
            fillRequired(e);
            // The end of 2400 is what the next record's begin must pick up.
            number(e, QStringLiteral("rceEndLC"))->setValue(2400);
            e.okButton()->click();
            QCOMPARE(number(e, QStringLiteral("rceBeginLC"))->value(), 0.0); // no plate yet
            typePlate(e, QStringLiteral("浙A1"));
            QCOMPARE(number(e, QStringLiteral("rceBeginLC"))->value(), 2400.0);
        }));
    }

    void questionBeforeSaving_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("first");  // begin mileage, or the trip's kilometres
        QTest::addColumn<double>("second"); // end mileage, or the trip's days away (0: no return)
        QTest::addColumn<int>("limit");     // km a day in the settings, 0: the default
        QTest::addColumn<QString>("question");
        // Refuelling on 15 March after 2000 km on the 10th (and 3000 km on the 20th).
        QTest::newRow("refuelling as expected") << "yh" << 2000.0 << 2300.0 << 0 << "";
        // 2000 - 1880 = 120.
        QTest::newRow("begin lower than the last end")
            << "yh" << 1880.0 << 2100.0 << 0
            << "本次开始里程比上次结束里程少 120 公里，仍要保存吗？";
        // With the begin left at 0 only the end is compared: 2000 - 1950 = 50.
        QTest::newRow("end lower than the last end")
            << "yh" << 0.0 << 1950.0 << 0 << "本次结束里程比上次结束里程少 50 公里，仍要保存吗？";
        // 9600 - 2000 = 7600 km over the five days since the 10th gives 1520 a day, above the
        // default of 1500.
        QTest::newRow("too far a day")
            << "yh" << 2000.0 << 9600.0 << 0
            << "本次里程比上次结束里程多 7600 公里，平均每天 1520 公里，超过每天 1500 公里，"
               "仍要保存吗？";
        // 7500 / 5 = 1500, which is not above the limit.
        QTest::newRow("just within a day's limit") << "yh" << 2000.0 << 9500.0 << 0 << "";
        // 5500 / 5 = 1100, above the stored limit of 1000.
        QTest::newRow("the settings' limit")
            << "yh" << 2000.0 << 7500.0 << 1000
            << "本次里程比上次结束里程多 5500 公里，平均每天 1100 公里，超过每天 1000 公里，"
               "仍要保存吗？";
        // A return a day later counts as two days: 2900 / 2 = 1450 a day.
        QTest::newRow("trip as expected") << "cc" << 2900.0 << 1.0 << 0 << "";
        // 3200 / 2 = 1600, above 1500.
        QTest::newRow("trip too far a day")
            << "cc" << 3200.0 << 1.0 << 0
            << "本次公里数平均每天 1600 公里，超过每天 1500 公里，仍要保存吗？";
        // With no return date the trip counts as one day: 1600 / 1 = 1600.
        QTest::newRow("trip without a return, one day")
            << "cc" << 1600.0 << 0.0 << 0
            << "本次公里数平均每天 1600 公里，超过每天 1500 公里，仍要保存吗？";
    }
    void questionBeforeSaving()
    {
        QFETCH(QString, word);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(int, limit);
        QFETCH(QString, question);
        // No first, then Yes, each with a fresh fixture so the table count and the settings start
        // over.
        for (const Platform::Answer answer : {Platform::Answer::No, Platform::Answer::Yes}) {
            KindFixture f(word);
            if (word == QLatin1String("yh"))
                addReadings(f);
            // The limit is written to the program settings before the list and the editor open.
            if (limit > 0) {
                DueThresholds t;
                t.maxKmPerDay = limit;
                Settings settings = Settings::program();
                QVERIFY(t.write(settings));
            }
            const int before =
                dm().QueryInt(QStringLiteral("select count(*) from ") + f.kind.table);
            // Queued before the editor opens; it is used only when a question is asked.
            f.env.platform().answers.enqueue(answer);
            f.open();
            bool open = false;
            QVERIFY(f.inEditor(false, [&](RecordEditor &e) {
                typePlate(e, QStringLiteral("浙A1"));
                fillRequired(e);
                const RecordOdometer &odometer = f.kind.odometer;
                number(e, odometer.first)->setValue(first);
                // For mileages the second value is the end; otherwise it is the number of days to
                // the return date, and 0 leaves that date unchecked.
                if (odometer.reading == RecordOdometer::Reading::Mileages) {
                    number(e, odometer.second)->setValue(second);
                } else if (second > 0) {
                    picker(e, odometer.second)->setChecked(true);
                    picker(e, odometer.second)->setDate(Today.addDays(qint64(second)));
                }
                e.okButton()->click();
                open = e.isVisible();
                if (open) // every input as typed
                    QCOMPARE(number(e, odometer.first)->value(), first);
            }));
            const bool asked = !question.isEmpty();
            QCOMPARE(f.env.platform().texts(), asked ? QStringList{question} : QStringList());
            // The record is saved unless a question is asked and answered No; an editor left open
            // means nothing was saved, and the table grows by one only on a save.
            const bool saved = !asked || answer == Platform::Answer::Yes;
            QCOMPARE(open, !saved);
            QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from ") + f.kind.table),
                     before + (saved ? 1 : 0));
            if (!asked)
                break; // no answer taken
        }
    }

    // A changed record is checked against the reading before it, not against itself.
    void changedRecordLeavesItselfOut()
    {
        KindFixture f(QStringLiteral("yh"));
        addReadings(f);
        f.open();
        // Selects the 10 March record, which runs from 1900 to 2000.
        QVERIFY(f.list->rows()->locate(u"F_endLC", 2000));
        QVERIFY(f.inEditor(true, [&](RecordEditor &e) {
            QCOMPARE(number(e, QStringLiteral("rceBeginLC"))->value(), 1900.0); // not refilled
            // Compared with its own old end of 2000, a begin of 1900 would be 100 short; compared
            // with the 1 March end of 1000 it passes, so no question is asked.
            number(e, QStringLiteral("rceEndLC"))->setValue(2050);
            e.okButton()->click();
            QVERIFY2(!e.isVisible(), qPrintable(f.env.platform().texts().join(u'|')));
        }));
        QCOMPARE(f.env.platform().texts(), QStringList());
        QCOMPARE(dm().QueryInt(QStringLiteral("select count(*) from T_YHrec where F_endLC = 2050")),
                 1);
    }
};

ORV_TEST(OdometerEditorTest)
#include "OdometerEditorTest.moc"
