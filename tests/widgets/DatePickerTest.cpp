// The date picker and the no-date convention: what is shown for a stored value, what is saved for
// a shown one, and how the operator sets a date.
#include "widgets/DatePicker.h"
#include "app/ScriptedPlatform.h"
#include "db/NoDate.h"
#include "support/TestMain.h"
#include "widgets/DateRangeCaption.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with a picker and a line edit that has the focus first.
struct PickerForm {
    // Declared first, so it is built before the widgets below. The layout reparents both widgets
    // to it, and it deletes them when it is destroyed.
    QWidget window;
    QLineEdit *other = new QLineEdit;
    DatePicker *picker = new DatePicker;

    PickerForm()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(picker);
        window.show();
        window.activateWindow();
    }
    // Waits until the window is active, then gives the focus to the other line edit, so each click
    // into the picker enters it from outside. A false result makes the caller's QVERIFY fail.
    bool ready()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        other->setFocus();
        return QTest::qWaitFor([this] { return other->hasFocus(); });
    }
    // A point on the character at `index` of the shown date, in the picker's line edit.
    QPoint onCharacter(int index) const
    {
        // The picker's own line edit, where the date text is drawn.
        QLineEdit *line = picker->findChild<QLineEdit *>();
        const QString shown = line->text();
        // The x position is the width of the text before the character plus half the character's
        // width. For index 6 of 2024-05-20 that is the middle of the "5", the month's second
        // digit.
        const int x = line->fontMetrics().horizontalAdvance(shown.left(index)) +
                      line->fontMetrics().horizontalAdvance(shown.at(index)) / 2;
        const QMargins margins = line->textMargins();
        // Shifted by the left text margin and two pixels, and placed at half the line edit's
        // height.
        return QPoint(margins.left() + 2 + x, line->height() / 2);
    }
    void click(int index)
    {
        QTest::mouseClick(picker->findChild<QLineEdit *>(), Qt::LeftButton, {}, onCharacter(index));
    }
};

} // namespace

class DatePickerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedPlatform> ui;
    // Fixed today: init sets the scripted clock to this day, so pickers built in each test take
    // 2024-05-20 as today.
    const QDate today{2024, 5, 20};

private slots:
    // QTest calls init and cleanup around every test function and data row, so each gets a fresh
    // scripted platform.
    void init()
    {
        ui = std::make_unique<ScriptedPlatform>();
        ui->clock = QDateTime(today, QTime(9, 30));
    }
    void cleanup() { ui.reset(); }

    // Texts before 1901-08-14 count as no date, including the empty text and the stored value with
    // a time part. From the limit on, a text is a date. displayText gives empty for no-date texts
    // and returns any other text unchanged.
    void noDateThreshold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("noDate");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("stored no-date") << "1900-08-14" << true;
        QTest::newRow("with a time") << "1900-08-14 00:00:00" << true;
        QTest::newRow("a day before the limit") << "1901-08-13" << true;
        QTest::newRow("the limit") << "1901-08-14" << false;
        QTest::newRow("a real date") << "2009-03-01" << false;
    }
    void noDateThreshold()
    {
        QFETCH(QString, text);
        QFETCH(bool, noDate);
        QCOMPARE(NoDate::isNoDate(text), noDate);
        QCOMPARE(NoDate::displayText(text), noDate ? QString() : text);
    }

    // A null, empty, no-date or unreadable value shows today unticked. A readable date from the
    // limit on shows ticked in yyyy-MM-dd, with any time part dropped, and a QDate is accepted as
    // well.
    void loadStoredShowsTodayUntickedForNoDate_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("null") << QVariant() << "2024-05-20" << false;
        QTest::newRow("empty") << QVariant(QString()) << "2024-05-20" << false;
        QTest::newRow("stored no-date") << QVariant("1900-08-14") << "2024-05-20" << false;
        QTest::newRow("before the limit") << QVariant("1901-08-13") << "2024-05-20" << false;
        QTest::newRow("unreadable") << QVariant("soon") << "2024-05-20" << false;
        QTest::newRow("the limit") << QVariant("1901-08-14") << "1901-08-14" << true;
        QTest::newRow("a date text") << QVariant("2009-03-05") << "2009-03-05" << true;
        QTest::newRow("a date with time")
            << QVariant("2009-03-05 00:00:00") << "2009-03-05" << true;
        QTest::newRow("a QDate") << QVariant(QDate(2010, 1, 2)) << "2010-01-02" << true;
    }
    void loadStoredShowsTodayUntickedForNoDate()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(bool, ticked);
        DatePicker picker;
        picker.setCheckable(true);
        // A different date set beforehand shows that loading replaces it rather than keeping it.
        picker.setDate(QDate(2001, 1, 1));
        picker.loadStored(stored);
        QCOMPARE(picker.text(), shown);
        QCOMPARE(picker.isChecked(), ticked);
        QCOMPARE(picker.findChild<QCheckBox *>()->isChecked(), ticked);
        // What the editor saves again for it.
        QCOMPARE(picker.storedText(), ticked ? shown : QStringLiteral("1900-08-14"));
    }

    // The click on the tick box and the Space key each toggle the tick, hence exactly two
    // checkedChanged signals.
    void storedTextFollowsTheTick()
    {
        DatePicker picker;
        picker.setCheckable(true);
        picker.setDate(QDate(2009, 3, 1));
        QCOMPARE(picker.storedText(), QStringLiteral("2009-03-01"));
        QSignalSpy changed(&picker, &DatePicker::checkedChanged);
        QTest::mouseClick(picker.findChild<QCheckBox *>(), Qt::LeftButton);
        QVERIFY(!picker.isChecked());
        QCOMPARE(picker.storedText(), NoDate::stored);
        QCOMPARE(picker.text(), QStringLiteral("2009-03-01")); // the date stays in view
        // Space on the picker ticks it again, and the stored text follows the date once more.
        QTest::keyClick(&picker, Qt::Key_Space);
        QCOMPARE(picker.storedText(), QStringLiteral("2009-03-01"));
        QCOMPARE(changed.count(), 2);

        // A saved no-date comes back unticked with today, and is saved as no-date again.
        DatePicker reopened;
        // Round trip: the unticked picker's stored text loads into a new picker as unticked, with
        // today's date, and saves as no-date again.
        reopened.setCheckable(true);
        picker.setChecked(false);
        reopened.loadStored(picker.storedText());
        QVERIFY(!reopened.isChecked());
        QCOMPARE(reopened.date(), today);
        QCOMPARE(reopened.storedText(), NoDate::stored);
    }

    void choosingADateSetsIt()
    {
        DatePicker optional;
        optional.setCheckable(true);
        optional.showToday(false);
        // A key that steps the date ticks an optional picker, so the stored text then follows the
        // date, which is no longer today.
        QTest::keyClick(&optional, Qt::Key_Up);
        QVERIFY(optional.isChecked());
        QCOMPARE(optional.storedText(), optional.date().toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(optional.date() != today);

        // A date without tick box loaded as not set (an old trip record) stays unset until the
        // operator chooses a date; then the chosen date is saved.
        DatePicker trip;
        trip.loadStored(QStringLiteral("1900-08-14"));
        QCOMPARE(trip.text(), QStringLiteral("2024-05-20"));
        QCOMPARE(trip.storedText(), NoDate::stored);
        // Down changes the date, which marks the date as set on a picker without a tick box.
        QTest::keyClick(&trip, Qt::Key_Down);
        QVERIFY(trip.isChecked());
        QCOMPARE(trip.storedText(), trip.date().toString(QStringLiteral("yyyy-MM-dd")));

        // Read-only: neither the tick nor the date can be changed.
        DatePicker fixed;
        fixed.setCheckable(true);
        fixed.showToday(false);
        // Read-only blocks Space, Up and a click on the tick box alike, so the picker keeps today
        // unticked.
        fixed.setReadOnly(true);
        QTest::keyClick(&fixed, Qt::Key_Space);
        QTest::keyClick(&fixed, Qt::Key_Up);
        QVERIFY(!fixed.isChecked());
        QCOMPARE(fixed.date(), today);
        QTest::mouseClick(fixed.findChild<QCheckBox *>(), Qt::LeftButton);
        QVERIFY(!fixed.isChecked());
    }

    // Typing a whole date after a click into any part of the picker gives that date. Before, the
    // digits went into the clicked part only and a date half typed there reverted.
    void typingAfterAClickGivesTheWholeDate_data()
    {
        // Indexes 2, 6 and 9 fall in the year, the month and the day of 2024-05-20. Each part is
        // clicked, then three typed forms are tried, and extra rows click twice or type into an
        // optional picker that starts unticked.
        QTest::addColumn<int>("clickedAt");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        const QList<std::pair<const char *, int>> parts{{"year", 2}, {"month", 6}, {"day", 9}};
        for (const auto &[part, index] : parts) {
            for (const char *typed : {"20261105", "2026-11-05", "2026/1/5"}) {
                // A form with slashes is read as year/month/day, so 2026/1/5 gives 5 January 2026.
                // The other forms give 5 November 2026.
                const QDate expected = QStringView(QString::fromLatin1(typed)).contains(u'/')
                                           ? QDate(2026, 1, 5)
                                           : QDate(2026, 11, 5);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(part, typed)))
                    << index << 1 << false << typed << expected;
            }
            QTest::newRow(qPrintable(QStringLiteral("%1, clicked twice").arg(part)))
                << index << 2 << false << "2026-11-05" << QDate(2026, 11, 5);
            QTest::newRow(qPrintable(QStringLiteral("%1, optional unticked").arg(part)))
                << index << 1 << true << "20261105" << QDate(2026, 11, 5);
        }
    }
    // Typing starts only once the clicks have given the picker the focus, and the result is read
    // only after focus has moved away.
    void typingAfterAClickGivesTheWholeDate()
    {
        QFETCH(int, clickedAt);
        QFETCH(int, clicks);
        QFETCH(bool, optional);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        PickerForm form;
        form.picker->setCheckable(optional);
        form.picker->showToday(!optional);
        QVERIFY(form.ready());
        for (int n = 0; n < clicks; ++n)
            form.click(clickedAt);
        // QTRY_VERIFY waits for the focus change the click causes through the event loop.
        QTRY_VERIFY(form.picker->hasFocus());
        QTest::keyClicks(form.picker, typed);
        form.other->setFocus();
        QTRY_VERIFY(!form.picker->hasFocus());
        QCOMPARE(form.picker->date(), expected);
        QCOMPARE(form.picker->storedText(), expected.toString(DatePicker::TextFormat));
    }

    // The arrow keys after a click still step the part clicked.
    void arrowsStepTheClickedPart()
    {
        PickerForm form;
        QVERIFY(form.ready());
        // Up steps only the clicked part, by one, from today: the year 2024 becomes 2025, the
        // month 5 becomes 6, and the day 20 becomes 21.
        const QList<std::pair<int, QDate>> steps{
            {2, QDate(2025, 5, 20)}, {6, QDate(2024, 6, 20)}, {9, QDate(2024, 5, 21)}};
        for (const auto &[index, expected] : steps) {
            // Each round resets the date and moves the focus away first, so every click enters the
            // picker afresh.
            form.picker->setDate(today);
            form.other->setFocus();
            QTRY_VERIFY(form.other->hasFocus());
            form.click(index);
            QTest::keyClick(form.picker, Qt::Key_Up);
            QCOMPARE(form.picker->date(), expected);
        }
    }

    // A picker never made checkable shows today, counts as ticked with its tick box hidden, and
    // offers a calendar popup.
    void newPickerShowsTodayAsDateText()
    {
        DatePicker picker;
        QCOMPARE(picker.text(), QStringLiteral("2024-05-20"));
        QVERIFY(picker.calendarPopup());
        QVERIFY(picker.isChecked());
        QCOMPARE(picker.storedText(), QStringLiteral("2024-05-20"));
        QVERIFY(!picker.findChild<QCheckBox *>()->isVisibleTo(&picker));
    }

    // The subject comes before 日期 and dates are written as year, month and day.
    void rangeCaptionFromPickers()
    {
        DatePicker from;
        DatePicker to;
        from.setCheckable(true);
        to.setCheckable(true);
        from.setDate(QDate(2009, 3, 1));
        to.setDate(QDate(2009, 3, 31));
        QCOMPARE(DateRangeCaption(&from, &to, QStringLiteral("维修")),
                 QStringLiteral("维修日期：自 2009年03月01日 至 2009年03月31日"));
        // An unticked start is written as 启用系统, and an unticked end becomes 记帐最后一天; an empty
        // subject becomes 统计.
        from.setChecked(false);
        QCOMPARE(DateRangeCaption(&from, &to, QStringLiteral("投保")),
                 QStringLiteral("投保日期：自 启用系统 至 2009年03月31日"));
        to.setChecked(false);
        QCOMPARE(DateRangeCaption(&from, &to, QString()),
                 QStringLiteral("统计日期：自 启用系统 至 记帐最后一天"));
        // A null picker is treated like an unticked one at either end.
        QCOMPARE(DateRangeCaption(nullptr, nullptr, QStringLiteral("加油")),
                 QStringLiteral("加油日期：自 启用系统 至 记帐最后一天"));
    }
};

ORV_TEST(DatePickerTest)
#include "DatePickerTest.moc"
