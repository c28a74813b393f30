// Cell texts under display formats, and the no-date rule, without a grid.
#include "grids/CellFormatter.h"
#include "db/DataSet.h"
#include "support/TestMain.h"

#include <QTest>

class CellFormatterTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a field name, a stored value, a display format and the expected cell text.
    void texts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");

        const QString x = QStringLiteral("F_x");
        // ,0.00## adds thousands separators and shows two to four decimals: 1234.5 shows as
        // ￥1,234.50, and 0.12345 rounds to ￥0.1235.
        QTest::newRow("money") << x << QVariant(1234.5) << "￥,0.00##"
                               << "￥1,234.50";
        QTest::newRow("money four decimals") << x << QVariant(0.12345) << "￥,0.00##"
                                             << "￥0.1235";
        // 0.## drops trailing zeros, so 2.0 shows as 2. A 0.00 format forces two decimals even on
        // an integer, giving 3.00.
        QTest::newRow("quantity") << x << QVariant(2.0) << "0.##"
                                  << "2";
        QTest::newRow("integer with format") << x << QVariant(qint64(3)) << "0.00"
                                             << "3.00";
        QTest::newRow("number without format") << x << QVariant(12.25) << ""
                                               << "12.25";
        // A null value shows as empty under any format, and text ignores a number format.
        QTest::newRow("null") << x << QVariant() << "￥,0.00"
                              << "";
        QTest::newRow("text ignores number format") << x << QVariant("浙A123") << "0.00"
                                                    << "浙A123";
        QTest::newRow("date as stored") << "F_WXdate" << QVariant("2009-03-01") << ""
                                        << "2009-03-01";
        // In a date column, 1900-08-14 and any date before 1901-08-14 show as empty, while
        // 1901-08-14 itself shows.
        QTest::newRow("no-date value is empty") << "F_NextTBdate" << QVariant("1900-08-14") << ""
                                                << "";
        QTest::newRow("day before the limit is empty") << "F_WXdate" << QVariant("1901-08-13") << ""
                                                       << "";
        QTest::newRow("limit itself shows") << "F_WXdate" << QVariant("1901-08-14") << ""
                                            << "1901-08-14";
        // A date column named in capitals is still treated as a date column.
        QTest::newRow("date column named in capitals")
            << "F_NEXTJFDATE" << QVariant("1900-08-14") << ""
            << "";
        // Under a date format, the no-date value is blanked even in a column whose name is not a
        // date's.
        QTest::newRow("no-date under a date format") << x << QVariant("1900-08-14") << "yyyy-mm-dd"
                                                     << "";
        // Memo, policy-number and text columns show date-like values unchanged, including
        // 1900-08-14.
        QTest::newRow("memo starting with an old date")
            << "F_memo1" << QVariant("1900-01-01 入职") << ""
            << "1900-01-01 入职";
        QTest::newRow("policy number shaped like a date")
            << "F_BDcode" << QVariant("0571-12-08") << ""
            << "0571-12-08";
        QTest::newRow("the no-date text in a text column")
            << "F_WXmemo1" << QVariant("1900-08-14") << ""
            << "1900-08-14";
        QTest::newRow("date format") << x << QVariant("2009-03-01") << "yyyy年mm月dd日"
                                     << "2009年03月01日";
        QTest::newRow("date and time format")
            << x << QVariant("2009-03-01 08:05:09") << "yyyy-mm-dd hh:nn:ss"
            << "2009-03-01 08:05:09";
        // mm after hh is read as minutes, so 08:05:09 shows as 08:05. nn also stands for minutes.
        QTest::newRow("time with minutes as mm") << x << QVariant("08:05:09") << "hh:mm"
                                                 << "08:05";
        QTest::newRow("time hh:nn:ss") << x << QVariant("23:59:01") << "hh:nn:ss"
                                       << "23:59:01";
        // 1900-08-145 is not an exact date, so it shows unchanged even in a date column.
        QTest::newRow("code that only starts like a number")
            << "F_SCdate" << QVariant("1900-08-145") << ""
            << "1900-08-145";
    }
    void texts()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        ResultSet rows({field});
        rows.appendRow();
        rows.setValue(0, 0, value);
        // A one-row ResultSet holds the value, and with no DataSet the formatter uses its default
        // no-date rule.
        QCOMPARE(CellFormatter::forColumn(field, format, nullptr).text(rows, 0, 0), expected);
    }

    // The employee list blanks only the stored no-date value itself: a typed 1900 date shows.
    void rowsThatBlankOnlyTheStoredValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // Under StoredOnly only the exact 1900-08-14 blanks. 1900-01-01 shows although the default
        // rule would blank it, and an empty value stays empty.
        QTest::newRow("stored no-date") << "1900-08-14"
                                        << "";
        QTest::newRow("early date") << "1900-01-01"
                                    << "1900-01-01";
        QTest::newRow("date") << "2020-05-06"
                              << "2020-05-06";
        QTest::newRow("empty") << ""
                               << "";
    }
    void rowsThatBlankOnlyTheStoredValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        ResultSet rows({QStringLiteral("F_RZdate")});
        rows.appendRow();
        rows.setText(0, 0, value);
        DataSet data;
        data.setNoDateBlanking(NoDate::Blanking::StoredOnly);
        data.setRows(std::move(rows));
        // The formatter is given the DataSet so it follows that set's StoredOnly rule.
        const CellFormatter f =
            CellFormatter::forColumn(QStringLiteral("F_RZdate"), QString(), &data);
        QCOMPARE(f.text(data.rows(), 0, 0), expected);
    }

    void footerNumbersUseTheSameFormat()
    {
        // numberText applies the cell format to a footer total: 1234567.891 under ,0.00 gives
        // ￥1,234,567.89. With no format, 0.5 shows as 0.5.
        QCOMPARE(CellFormatter(QStringLiteral("￥,0.00")).numberText(1234567.891),
                 QStringLiteral("￥1,234,567.89"));
        QCOMPARE(CellFormatter(QString()).numberText(0.5), QStringLiteral("0.5"));
    }
};

ORV_TEST(CellFormatterTest)
#include "CellFormatterTest.moc"
