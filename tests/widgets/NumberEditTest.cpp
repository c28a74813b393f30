// Number and currency inputs: the display format when not being edited, the plain number while
// being edited, what can be typed, and the money rounding.
#include "widgets/NumberEdit.h"
#include "support/TestMain.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/NumberText.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Each private slot is one test; a slot ending in _data fills the rows that QtTest feeds to the
// slot of the same name without that suffix.
class NumberEditTest : public QObject {
    Q_OBJECT

    // A window with the input under test and a second control to move the focus to.
    struct Form {
        // The window is declared first and holds no parent, so it is destroyed last; once added to
        // its layout, both inputs become its children and are deleted with it.
        QWidget window;
        NumberEdit *edit;
        QLineEdit *other;
        // The input is taken over by the window through the layout, so callers pass a fresh `new`
        // widget and keep only the raw pointer.
        explicit Form(NumberEdit *input) : edit(input)
        {
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(other = new QLineEdit); // takes the focus first
            layout->addWidget(edit);
            window.show();
            window.activateWindow();
        }
        // False when the window never becomes active or the other control never gets the focus;
        // focus events are only delivered to an active window, so every test checks this before it
        // moves the focus.
        bool ready()
        {
            if (!QTest::qWaitForWindowActive(&window))
                return false;
            focusOther();
            return QTest::qWaitFor([this] { return other->hasFocus(); });
        }
        // Both moves use Qt::TabFocusReason, so the focus changes as it would from the keyboard
        // and not from a mouse click.
        void focusEdit() { edit->setFocus(Qt::TabFocusReason); }
        void focusOther() { other->setFocus(Qt::TabFocusReason); }
    };

private slots:
    // currency picks CurrencyEdit over NumberEdit, format is given to setDisplayFormat, shown is
    // the expected text without the focus, and editing is the expected text while focused.
    void displayTextUnlessEditing_data()
    {
        QTest::addColumn<bool>("currency");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("editing");
        // The default money format groups thousands and pads to two decimals when shown, while the
        // editing text is the plain number with no trailing zero: 1234.5 is shown as "￥1,234.50"
        // and edited as "1234.5".
        QTest::newRow("money, default format")
            << true << CurrencyEdit::DefaultFormat << 1234.5 << "￥1,234.50"
            << "1234.5";
        // The shown text keeps all four decimals rather than cutting to two, and the minus sign
        // comes before the currency sign.
        QTest::newRow("negative money")
            << true << CurrencyEdit::DefaultFormat << -12.3456 << "-￥12.3456"
            << "-12.3456";
        QTest::newRow("zero money") << true << CurrencyEdit::DefaultFormat << 0.0 << "￥0.00"
                                    << "0";
        // The shown text rounds to the format's two places (1234567.891 to 1,234,567.89), yet the
        // editing text and the stored value keep .891.
        QTest::newRow("amount format") << true << "￥,0.00" << 1234567.891 << "￥1,234,567.89"
                                       << "1234567.891";
        QTest::newRow("quantity format") << false << "0.##" << 2.5 << "2.5"
                                         << "2.5";
        // With no format, 1e15 is shown in full digits rather than in exponent form.
        QTest::newRow("quantity, no format") << false << "" << 1e15 << "1000000000000000"
                                             << "1000000000000000";
    }
    // The format is set before the value; the text is compared unfocused, focused and unfocused
    // again, and the value last, so a round trip through editing must not change it.
    void displayTextUnlessEditing()
    {
        QFETCH(bool, currency);
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(QString, editing);
        Form form(currency ? new CurrencyEdit : new NumberEdit);
        QVERIFY(form.ready());
        form.edit->setDisplayFormat(format);
        form.edit->setValue(value);
        QCOMPARE(form.edit->text(), shown);
        form.focusEdit();
        // QTRY_VERIFY polls until the focus change has been delivered as an event, failing only
        // after its timeout.
        QTRY_VERIFY(form.edit->hasFocus());
        QCOMPARE(form.edit->text(), editing);
        form.focusOther();
        QTRY_VERIFY(!form.edit->hasFocus());
        QCOMPARE(form.edit->text(), shown);
        QCOMPARE(form.edit->value(), value);
    }

    void typingGivesTheValue()
    {
        Form form(new CurrencyEdit);
        QVERIFY(form.ready());
        // The spy records every valueChanged emission with its argument, so the last one can be
        // read after typing.
        QSignalSpy changed(form.edit, &NumberEdit::valueChanged);
        form.focusEdit();
        QTRY_VERIFY(form.edit->hasFocus());
        // Traced per key: "1" and "2" are taken, "a" is dropped, ".3456" is taken, and "7" is
        // dropped as a fifth decimal.
        QTest::keyClicks(form.edit, QStringLiteral("12a.34567"));
        // Letters and a fifth decimal cannot be typed; the value follows every keystroke.
        QCOMPARE(form.edit->text(), QStringLiteral("12.3456"));
        QCOMPARE(form.edit->value(), 12.3456);
        // Only at least one emission is required, since each accepted keystroke may emit; the last
        // must carry the final value.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().first().toDouble(), 12.3456);
        form.focusOther();
        // Leaving the input switches its text back to the money format, which happens on the
        // focus-out event, hence the polling compare.
        QTRY_COMPARE(form.edit->text(), QStringLiteral("￥12.3456"));

        form.focusEdit();
        QTRY_VERIFY(form.edit->hasFocus());
        // Selecting all makes the typed text replace the number; "-5" reading as -5 shows a
        // leading minus is accepted while editing.
        form.edit->selectAll();
        QTest::keyClicks(form.edit, QStringLiteral("-5"));
        QCOMPARE(form.edit->value(), -5.0);
        form.edit->selectAll();
        // Deleting the whole selection leaves empty text, which must read as the value 0.
        QTest::keyClick(form.edit, Qt::Key_Delete);
        QCOMPARE(form.edit->value(), 0.0);
    }

    // Typed digits replace the number, whichever way the input was entered; before, a click in
    // the middle left the cursor before the shown "0" and 800 became 8000.
    void enteringSelectsTheWholeNumber_data()
    {
        // way is how the focus enters the input; before is its value then, so each way is tried on
        // zero and on an amount.
        QTest::addColumn<QString>("way");
        QTest::addColumn<double>("before");
        // Five ways with two values each make ten rows.
        for (const char *way : {"click middle", "click left", "click right", "tab", "backtab"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, zero").arg(way))) << way << 0.0;
            QTest::newRow(qPrintable(QStringLiteral("%1, amount").arg(way))) << way << 1234.5;
        }
    }
    void enteringSelectsTheWholeNumber()
    {
        QFETCH(QString, way);
        QFETCH(double, before);
        auto *money = new CurrencyEdit;
        Form form(money);
        // A control after the input, so that Backtab has one to move back from.
        auto *after = new QLineEdit;
        form.window.layout()->addWidget(after);
        QVERIFY(form.ready());
        money->setValue(before);
        // The rectangle is in the input's own coordinates, which is what QTest::mouseClick on the
        // input expects.
        const QRect box = money->rect();
        if (way == QLatin1String("tab")) {
            // Tab from the first control moves the focus to the next in the chain, the money
            // input.
            QTest::keyClick(form.other, Qt::Key_Tab);
        } else if (way == QLatin1String("backtab")) {
            after->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(after->hasFocus());
            // From the control after the input, Shift+Backtab moves the focus back to the money
            // input.
            QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            // The click lands at the centre, four pixels inside the left edge or four inside the
            // right edge, always at the vertical centre.
            const QPoint at = way.endsWith(QLatin1String("middle")) ? box.center()
                              : way.endsWith(QLatin1String("left"))
                                  ? QPoint(box.left() + 4, box.center().y())
                                  : QPoint(box.right() - 4, box.center().y());
            QTest::mouseClick(money, Qt::LeftButton, {}, at);
        }
        QTRY_VERIFY(money->hasFocus());
        // 800 results only if entering selected the whole number; otherwise the digits would join
        // the text already there.
        QTest::keyClicks(money, QStringLiteral("800"));
        QCOMPARE(money->value(), 800.0);
        form.focusOther();
        QTRY_COMPARE(money->text(), QStringLiteral("￥800.00"));

        // A second click into the focused input places the cursor, as in any text.
        QTest::mouseClick(money, Qt::LeftButton, {}, box.center());
        QTRY_VERIFY(money->hasFocus());
        // Two pixels inside the right edge puts the cursor after the last digit of "800", so
        // typing "5" gives 8005 rather than replacing the number.
        QTest::mouseClick(money, Qt::LeftButton, {}, QPoint(box.right() - 2, box.center().y()));
        QTest::keyClicks(money, QStringLiteral("5"));
        QCOMPARE(money->value(), 8005.0);
    }

    // value is given to the input and kept is what must be stored after rounding to four decimal
    // places.
    void moneyRoundsToFourPlaces_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("kept");
        // The half case rounds up: 1.00005 must become 1.0001.
        QTest::newRow("half up, binary just below") << 1.00005 << 1.0001;
        QTest::newRow("below half") << 2.00004 << 2.0;
        // A negative half goes away from zero: -1.23455 becomes -1.2346, not -1.2345.
        QTest::newRow("negative half away from zero") << -1.23455 << -1.2346;
        // Eight integer digits with five decimals: 12345678.12345 must become 12345678.1235.
        QTest::newRow("large amount") << 12345678.12345 << 12345678.1235;
        QTest::newRow("already four places") << 0.1234 << 0.1234;
    }
    // Both the input and NumberText::round must give the same kept value, so the input stores the
    // rounded figure by the same rule.
    void moneyRoundsToFourPlaces()
    {
        QFETCH(double, value);
        QFETCH(double, kept);
        // No window is needed here, since setValue and value involve no focus.
        CurrencyEdit edit;
        edit.setValue(value);
        QCOMPARE(edit.value(), kept);
        QCOMPARE(NumberText::round(value, 4), kept);
    }

    void untouchedQuantityKeepsItsValue()
    {
        // Moving through an input must not cut a stored figure to the places shown.
        auto *quantity = new NumberEdit;
        // Two decimals limit what is shown while editing, not what is stored.
        quantity->setDecimals(2);
        Form form(quantity);
        QVERIFY(form.ready());
        quantity->setValue(12.345);
        form.focusEdit();
        QTRY_VERIFY(quantity->hasFocus());
        // While editing, 12.345 appears rounded to two places as "12.35".
        QCOMPARE(quantity->text(), QStringLiteral("12.35"));
        form.focusOther();
        QTRY_VERIFY(!quantity->hasFocus());
        // Focusing in and out without typing must leave 12.345, not the 12.35 the editing text
        // showed.
        QCOMPARE(quantity->value(), 12.345);
    }
};

ORV_TEST(NumberEditTest)
#include "NumberEditTest.moc"
