// Reading .xls and .xlsx workbooks written by other programs, and refusing what is no workbook.
#include "admin/WorkbookReader.h"
#include "WorkbookFixtures.h"
#include "admin/SpreadsheetValues.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

class WorkbookReaderTest : public QObject {
    Q_OBJECT
private slots:
    void cellsReadAsText_data();
    void cellsReadAsText();
    void sheetsAndRowsAsWritten();
    void badInputGetsAMessage_data();
    void badInputGetsAMessage();
    void tooManyRowsIsTheSheetsProblem();
    void datesAndNumbers_data();
    void datesAndNumbers();
};

void WorkbookReaderTest::cellsReadAsText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("xls date cell") << "employees.xls" << 2 << "生日"
                                   << "1980-05-06";
    QTest::newRow("xls date and time cell") << "employees.xls" << 3 << "入职日期"
                                            << "2021-02-03 08:30:00";
    QTest::newRow("xls typed date kept as typed") << "employees.xls" << 2 << "入职日期"
                                                  << "2020/3/1";
    QTest::newRow("xls large whole number") << "employees.xls" << 2 << "手机"
                                            << "13800138000";
    QTest::newRow("xls small whole number") << "employees.xls" << 2 << "驾龄"
                                            << "12";
    QTest::newRow("xls fraction") << "employees.xls" << 9 << "手机"
                                  << "12.5";
    QTest::newRow("xls plain number in a date column") << "employees.xls" << 3 << "生日"
                                                       << "36526";
    QTest::newRow("xls empty cell") << "employees.xls" << 3 << "领证日期"
                                    << "";
    QTest::newRow("xls extra column") << "employees.xls" << 4 << "说明"
                                      << "只有说明";
    for (const char *file : {"vehicles.xlsx", "vehicles.xls"}) {
        const QString f = QString::fromLatin1(file);
        QTest::addRow("%s fraction", file) << f << 2 << "购买金额"
                                           << "250000.5";
        QTest::addRow("%s date cell", file) << f << 2 << "生产日期"
                                            << "2019-01-02";
        QTest::addRow("%s date and time cell", file) << f << 2 << "购买日期"
                                                     << "2019-03-04 09:15:00";
        QTest::addRow("%s whole number", file) << f << 2 << "座位"
                                               << "5";
        QTest::addRow("%s chinese text", file) << f << 2 << "品牌"
                                               << "大众";
        QTest::addRow("%s plain serial", file) << f << 7 << "购买日期"
                                               << "45292";
        QTest::addRow("%s typed chinese date", file) << f << 7 << "生产日期"
                                                     << "2024年5月1日";
        QTest::addRow("%s cell after empty ones", file) << f << 6 << "颜色"
                                                        << "红色";
        QTest::addRow("%s empty first cell", file) << f << 6 << "车牌"
                                                   << "";
    }
    // Gnumeric writes texts that mix scripts as rich text (RSTRING, which libfreexl skips) and
    // carries long ones over into CONTINUE records, even in the middle of a character.
    const QString gnumeric = QFINDTESTDATA("../tools/data/gnumeric-long-texts.xls");
    QTest::newRow("gnumeric xls rich text") << gnumeric << 2 << "车牌"
                                            << "京L00001";
    QTest::newRow("gnumeric xls long 16-bit rich text")
        << gnumeric << 2 << "备注" << QStringLiteral("京") + QString(4200, u'L') + u'尾';
    QTest::newRow("gnumeric xls long 8-bit rich text")
        << gnumeric << 3 << "备注" << u'A' + QString(8500, u'B') + u'Z';
    QTest::newRow("gnumeric xls rich text after long ones") << gnumeric << 4 << "车牌"
                                                            << "京L00003";
}

void WorkbookReaderTest::cellsReadAsText()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const Workbook book = WorkbookReader::read(orvtest::workbook(file));
    QVERIFY2(book.ok(), qPrintable(book.error));
    QCOMPARE(orvtest::cell(book.sheets.value(0), row, title), text);
}

void WorkbookReaderTest::sheetsAndRowsAsWritten()
{
    const Workbook xls = WorkbookReader::read(orvtest::workbook(QStringLiteral("employees.xls")));
    QVERIFY2(xls.ok(), qPrintable(xls.error));
    QCOMPARE(xls.sheets.size(), 2);
    QCOMPARE(xls.sheets.at(0).name, QStringLiteral("员工"));
    QCOMPARE(xls.sheets.at(1).name, QStringLiteral("第二页"));
    QCOMPARE(xls.sheets.at(1).rows,
             (QList<QStringList>{{QStringLiteral("甲"), QStringLiteral("乙")}, {"1", "2"}}));
    // Row 8 is empty and keeps its place, so that row numbers are the sheet's.
    QCOMPARE(xls.sheets.at(0).rows.size(), 9);
    QVERIFY(xls.sheets.at(0).rows.at(7).isEmpty());
    QCOMPARE(xls.sheets.at(0).rows.at(8).value(0), QStringLiteral("E004"));

    const Workbook xlsx = WorkbookReader::read(orvtest::workbook(QStringLiteral("vehicles.xlsx")));
    const Workbook same = WorkbookReader::read(orvtest::workbook(QStringLiteral("vehicles.xls")));
    QVERIFY2(xlsx.ok() && same.ok(), qPrintable(xlsx.error + same.error));
    QCOMPARE(xlsx.sheets.size(), 1);
    QCOMPARE(xlsx.sheets.at(0).name, QStringLiteral("车辆"));
    // The two writers' files read alike.
    QCOMPARE(xlsx.sheets.at(0).rows, same.sheets.at(0).rows);
}

void WorkbookReaderTest::badInputGetsAMessage_data()
{
    QTest::addColumn<QByteArray>("bytes"); // written to a file; "<fixture>" names one instead
    QTest::addColumn<QString>("message");
    QFile xls(orvtest::workbook(QStringLiteral("employees.xls")));
    QFile xlsx(orvtest::workbook(QStringLiteral("vehicles.xlsx")));
    QVERIFY(xls.open(QIODevice::ReadOnly) && xlsx.open(QIODevice::ReadOnly));
    const QByteArray x = xls.readAll();
    const QByteArray z = xlsx.readAll();
    QTest::newRow("empty") << QByteArray() << WorkbookReader::EmptyFile;
    QTest::newRow("text") << QByteArray("工号,姓名\nE1,张三\n") << WorkbookReader::NotAWorkbook;
    QTest::newRow("xls cut") << x.left(x.size() / 2) << WorkbookReader::Damaged;
    QTest::newRow("xls header only") << x.left(6) << WorkbookReader::Damaged;
    QTest::newRow("xlsx cut") << z.left(z.size() - 200) << WorkbookReader::Damaged;
    QTest::newRow("xlsx signature only") << QByteArray("PK\x03\x04", 4) << WorkbookReader::Damaged;
    QByteArray scrambled = z;
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() / 3 + 400; ++i)
        scrambled[i] = char(scrambled[i] ^ 0x5a);
    QTest::newRow("xlsx scrambled inside") << scrambled << WorkbookReader::Damaged;
    QTest::newRow("password-protected xls")
        << QByteArray("<protected.xls>") << WorkbookReader::PasswordProtected;
    QTest::newRow("encrypted xlsx")
        << QByteArray("<encrypted.xlsx>") << WorkbookReader::PasswordProtected;
    // A rich text cell ("京L00001") whose length runs past its record: the plate would be lost.
    QFile gnumeric(QFINDTESTDATA("../tools/data/gnumeric-fleet.xls"));
    QVERIFY(gnumeric.open(QIODevice::ReadOnly));
    QByteArray overrun = gnumeric.readAll();
    const qsizetype plate = overrun.indexOf(QByteArray("\x07\x00\x01\xac\x4e", 5));
    QVERIFY(plate > 0);
    overrun[plate + 1] = '\x7f';
    QTest::newRow("xls rich text longer than its record") << overrun << WorkbookReader::Damaged;
    QTest::newRow("missing file") << QByteArray("<no such file.xls>") << WorkbookReader::NoFile;
    // Files on which libfreexl reads past a buffer or frees memory twice (found by fuzzing).
    for (const QString &name : QDir(QStringLiteral(ORV_WORKBOOK_FAULTS)).entryList(QDir::Files))
        QTest::addRow("%s", qPrintable(name))
            << QByteArray("<") + QDir(QStringLiteral(ORV_WORKBOOK_FAULTS)).filePath(name).toUtf8() +
                   ">"
            << WorkbookReader::Damaged;
}

void WorkbookReaderTest::badInputGetsAMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("input.xls"));
    if (bytes.startsWith('<') && bytes.endsWith('>')) {
        path = QDir(QStringLiteral(ORV_WORKBOOK_FIXTURES))
                   .absoluteFilePath(QString::fromUtf8(bytes.mid(1, bytes.size() - 2)));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const Workbook book = WorkbookReader::read(path);
    QCOMPARE(book.error, message);
    QVERIFY(book.sheets.isEmpty() || !book.ok());
}

void WorkbookReaderTest::tooManyRowsIsTheSheetsProblem()
{
    const Workbook book = WorkbookReader::read(orvtest::workbook(QStringLiteral("large.xlsx")));
    QVERIFY2(book.ok(), qPrintable(book.error));
    QCOMPARE(book.sheets.size(), 1);
    QCOMPARE(book.sheets.at(0).problem,
             WorkbookReader::TooManyRows.arg(QStringLiteral("大表")).arg(WorkbookReader::MaxRows));
    QVERIFY(book.sheets.at(0).rows.isEmpty());
}

void WorkbookReaderTest::datesAndNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("iso") << "2024-05-01" << QDate(2024, 5, 1);
    QTest::newRow("iso, short") << "2024-5-1" << QDate(2024, 5, 1);
    QTest::newRow("iso with time") << "2021-02-03 08:30:00" << QDate(2021, 2, 3);
    QTest::newRow("slashes") << "2024/5/1" << QDate(2024, 5, 1);
    QTest::newRow("chinese") << "2019年7月8日" << QDate(2019, 7, 8);
    QTest::newRow("blanks around") << " 2024/12/31 " << QDate(2024, 12, 31);
    QTest::newRow("serial") << "45292" << QDate(2024, 1, 1);
    QTest::newRow("serial with time") << "36526.75" << QDate(2000, 1, 1);
    QTest::newRow("serial before the false leap day") << "59" << QDate(1900, 2, 28);
    QTest::newRow("serial after it") << "61" << QDate(1900, 3, 1);
    QTest::newRow("no month 13") << "2019-13-45" << QDate();
    QTest::newRow("no 30th of February") << "2023/2/30" << QDate();
    QTest::newRow("day first") << "01/05/2024" << QDate();
    QTest::newRow("words") << "下周" << QDate();
    QTest::newRow("negative serial") << "-3" << QDate();
    QTest::newRow("serial past 9999") << "3000000" << QDate();
}

void WorkbookReaderTest::datesAndNumbers()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(SpreadsheetValues::parseDate(text), date);
    QCOMPARE(SpreadsheetValues::numberText(13800138000.0), QStringLiteral("13800138000"));
    QCOMPARE(SpreadsheetValues::numberText(-0.25), QStringLiteral("-0.25"));
    QCOMPARE(SpreadsheetValues::numberText(0.1 + 0.2), QStringLiteral("0.3"));
    QCOMPARE(SpreadsheetValues::serialText(45292.5), QStringLiteral("2024-01-01 12:00:00"));
    QCOMPARE(SpreadsheetValues::serialText(0, true), QStringLiteral("1904-01-01"));
}

ORV_TEST(WorkbookReaderTest)
#include "WorkbookReaderTest.moc"
