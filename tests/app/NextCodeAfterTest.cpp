/*
 * Checks nextCodeAfter, which takes the largest existing code and a digit count and returns either
 * the next code or no value together with an error text. The first table covers counting: the text
 * before the counted digits is kept, an empty code starts at 1 padded to the digit count, a carry
 * past the tail's width widens the code, and tails longer than a 64-bit integer still count
 * exactly. The second table covers refusals, each with its message, and also checks that a call
 * without an error pointer refuses the same input.
 */
#include "app/NextCodeAfter.h"
#include "support/TestMain.h"

#include <QTest>

class NextCodeAfterTest : public QObject {
    Q_OBJECT
private slots:
    void nextCode_data();
    void nextCode();
    void refusesWhatCannotCount_data();
    void refusesWhatCannotCount();
};

void NextCodeAfterTest::nextCode_data()
{
    QTest::addColumn<QString>("currentMax");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("prefixed") << "E0012" << 4 << "E0013";
    QTest::newRow("no rows") << "" << 4 << "0001";
    QTest::newRow("no rows two digits") << "" << 2 << "01";
    // "A9999" with 4 digits carries out of the last four digits, so the code grows to five:
    // "A10000". The next row shows that counting then continues from the wider tail.
    QTest::newRow("nines widen") << "A9999" << 4 << "A10000";
    QTest::newRow("widened series goes on") << "A10000" << 4 << "A10001";
    // The digit count does not pad an existing code: "12" becomes "13", not "0013".
    QTest::newRow("shorter than digits") << "12" << 4 << "13";
    QTest::newRow("short nines widen") << "99" << 4 << "100";
    QTest::newRow("three-digit series") << "E001" << 4 << "E002";
    // The carry runs into a zero inside the tail: 0099 + 1 gives 0100, and the zeros in front of
    // it are kept.
    QTest::newRow("carry into a zero") << "A0099" << 4 << "A0100";
    QTest::newRow("long tail carries up") << "E09999" << 4 << "E10000";
    QTest::newRow("carry through zeros") << "EMP0099" << 4 << "EMP0100";
    QTest::newRow("digit in head kept") << "E00012" << 4 << "E00013";
    QTest::newRow("chinese head") << "维修0007" << 4 << "维修0008";
    // "12345678901234567899" is larger than a signed 64-bit integer can hold, and twenty nines are
    // larger than an unsigned one. Both must still come out exact, so the counting cannot depend
    // on converting the tail to a machine integer.
    QTest::newRow("long tail no overflow")
        << "12345678901234567899" << 20 << "12345678901234567900";
    QTest::newRow("twenty nines") << "99999999999999999999" << 4 << "100000000000000000000";
}

void NextCodeAfterTest::nextCode()
{
    QFETCH(QString, currentMax);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    // error starts out non-empty, so a successful call has to clear it; leaving it untouched would
    // fail the isEmpty check.
    QString error = QStringLiteral("stale");
    const std::optional<QString> code = nextCodeAfter(currentMax, digits, &error);
    QVERIFY(code.has_value());
    QCOMPARE(*code, expected);
    QVERIFY(error.isEmpty());
}

void NextCodeAfterTest::refusesWhatCannotCount_data()
{
    QTest::addColumn<QString>("currentMax");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expectedError");
    // The message quotes the whole code. Only ASCII 0–9 count as digits, so full-width digits, a
    // trailing blank and a letter at the end are all refused.
    const QString notDigits = QStringLiteral("编号“%1”的末尾不是数字，无法自动生成新编号！");
    QTest::newRow("letter in tail") << "E001A" << 4 << notDigits.arg("E001A");
    QTest::newRow("all letters") << "ABCD" << 4 << notDigits.arg("ABCD");
    QTest::newRow("digits only in the head") << "E1-A" << 4 << notDigits.arg("E1-A");
    QTest::newRow("full-width digits") << "E12３４" << 4 << notDigits.arg("E12３４");
    QTest::newRow("blank in tail") << "E012 " << 4 << notDigits.arg("E012 ");
    // A digit count of zero has its own message, and that message does not name the code.
    QTest::newRow("no digits to count")
        << "E0012" << 0 << "编号的位数必须大于零，无法自动生成新编号！";
}

void NextCodeAfterTest::refusesWhatCannotCount()
{
    QFETCH(QString, currentMax);
    QFETCH(int, digits);
    QFETCH(QString, expectedError);
    QString error;
    QVERIFY(!nextCodeAfter(currentMax, digits, &error).has_value());
    QCOMPARE(error, expectedError);
    // The call without an error argument refuses the same input.
    QVERIFY(!nextCodeAfter(currentMax, digits).has_value()); // no error text asked for
}

ORV_TEST(NextCodeAfterTest)
#include "NextCodeAfterTest.moc"
