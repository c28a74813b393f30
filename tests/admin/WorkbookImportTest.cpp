// The import of employees and vehicles through the stored field map: what is accepted, what is
// refused and why, and that the write is all or nothing.
#include "admin/WorkbookImport.h"
#include "WorkbookFixtures.h"
#include "admin/WorkbookReader.h"
#include "app/DataModule.h"
#include "db/DataSet.h"
#include "db/NoDate.h"
#include "output/WorkbookWriter.h"
#include "support/TestData.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

struct Sheet {
    QList<ImportRow> rows;
    QList<ImportProblem> problems;
};

WorkbookSheet firstSheet(const QString &file)
{
    const Workbook book = WorkbookReader::read(file);
    return book.sheets.value(0);
}

// Problems as "row: message" lines, in order.
QStringList described(const QList<ImportRow> &rows, const QList<ImportProblem> &problems)
{
    QStringList lines;
    for (const ImportProblem &p : problems)
        lines << WorkbookImport::describe(rows, p);
    return lines;
}

QList<ImportRow> withoutRefused(const QList<ImportRow> &rows, const QList<ImportProblem> &problems)
{
    QList<ImportRow> kept;
    for (int r = 0; r < rows.size(); ++r)
        if (std::none_of(problems.cbegin(), problems.cend(),
                         [r](const ImportProblem &p) { return p.row == r; }))
            kept << rows.at(r);
    return kept;
}

using orvtest::rowOf;

qint64 countOf(const QString &table)
{
    return dm().db().query(QStringLiteral("select count(*) from ") + table).rows.integer(0, 0);
}

} // namespace

class WorkbookImportTest : public QObject {
    Q_OBJECT
private slots:
    void employeesFromXls();
    void vehiclesFromEitherFormat_data();
    void vehiclesFromEitherFormat();
    void emptyMapImportsNothing();
    void mapNamingAMissingColumnIsRefused();
    void failedOrCancelledWriteWritesNothing();
    void exportedListImportsBack();
};

void WorkbookImportTest::employeesFromXls()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addRow(QStringLiteral("T_employee"), {{"F_code", QStringLiteral("E100")},
                                                           {"F_name", QStringLiteral("老王")}}));
    WorkbookImport import(dm().db(), *ImportTargets::find(QStringLiteral("t_employee")));
    QString error;
    QVERIFY2(import.loadMap(&error), qPrintable(error));
    QList<ImportRow> rows;
    QVERIFY2(import.rowsOf(firstSheet(orvtest::workbook("employees.xls")), &rows, &error),
             qPrintable(error));
    // Every sheet row but the empty row 8, the row whose mapped cells are all empty included.
    QList<int> sheetRows;
    for (const ImportRow &row : rows)
        sheetRows << row.sheetRow;
    QCOMPARE(sheetRows, (QList<int>{2, 3, 4, 5, 6, 7, 9}));

    const QList<ImportProblem> problems = import.check(rows, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(
        described(rows, problems),
        (QStringList{QStringLiteral("第 5 行：工号“E100”已经存在"),
                     QStringLiteral("第 6 行：生日“下周”不是日期（可写作 2024-05-01、2024/5/1、"
                                    "2024年5月1日，或用日期单元格）"),
                     QStringLiteral("第 7 行：工号“e001”与第 2 行重复")}));
    QCOMPARE(problems.at(1).field, 5); // the cell to mark: 生日 is the map's sixth field

    // Refused rows left in: nothing is written.
    QList<ImportProblem> refused;
    QVERIFY(!import.write(rows, {}, &refused, &error));
    QCOMPARE(refused.size(), 3);
    QCOMPARE(countOf(QStringLiteral("T_employee")), 1);

    const QList<ImportRow> accepted = withoutRefused(rows, problems);
    QVERIFY2(import.write(accepted, {}, &refused, &error), qPrintable(error));
    QCOMPARE(countOf(QStringLiteral("T_employee")), 5);
    const QString fields =
        QStringLiteral("F_name, F_SRdate, F_RZdate, F_LZdate, F_handPhone, F_JSnl");
    QCOMPARE(rowOf("T_employee", fields, "F_code = 'E001'"),
             (QStringList{"张三", "1980-05-06", "2020-03-01", "2019-07-08", "13800138000", "12"}));
    QCOMPARE(rowOf("T_employee", fields, "F_code = 'E002'"),
             (QStringList{"李四", "2000-01-01", "2021-02-03", NoDate::stored, "", ""}));
    QCOMPARE(rowOf("T_employee", fields, "F_code = 'E004'"),
             (QStringList{"孙七", "1999-12-31", NoDate::stored, NoDate::stored, "12.5", ""}));
    // Empty mapped cells still make a row.
    QCOMPARE(rowOf("T_employee", "F_name, F_memo1, F_useFlag", "F_code = ''"),
             (QStringList{"", "", "0"}));
}

void WorkbookImportTest::vehiclesFromEitherFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "vehicles.xlsx";
    QTest::newRow("xls") << "vehicles.xls";
}

void WorkbookImportTest::vehiclesFromEitherFormat()
{
    QFETCH(QString, file);
    TestEnvironment env;
    env.connect();
    QVERIFY(orvtest::addVehicle(QStringLiteral("京B00009")));
    WorkbookImport import(dm().db(), *ImportTargets::find(QStringLiteral("vehicles")));
    QString error;
    QList<ImportRow> rows;
    QVERIFY2(import.loadMap(&error) &&
                 import.rowsOf(firstSheet(orvtest::workbook(file)), &rows, &error),
             qPrintable(error));
    QCOMPARE(rows.size(), 6);
    const QList<ImportProblem> problems = import.check(rows);
    QCOMPARE(described(rows, problems),
             (QStringList{QStringLiteral("第 3 行：车牌“京b00009”已经存在"),
                          QStringLiteral("第 4 行：车牌“京A00001”与第 2 行重复"),
                          QStringLiteral("第 5 行：购买金额“abc”不是数字"),
                          QStringLiteral("第 5 行：生产日期“2019-13-45”不是日期（可写作 "
                                         "2024-05-01、2024/5/1、2024年5月1日，或用日期单元格）")}));
    QCOMPARE(WorkbookImport::refusedRows(problems), 3);

    QVERIFY2(import.write(withoutRefused(rows, problems), {}, nullptr, &error), qPrintable(error));
    const QString fields = QStringLiteral("F_buyPrice, F_SCdate, F_buyDate, F_zuoWei, F_pinPai");
    QCOMPARE(rowOf("T_cars", fields, "F_code = '京A00001'"),
             (QStringList{"250000.5", "2019-01-02", "2019-03-04", "5", "大众"}));
    QCOMPARE(rowOf("T_cars", fields, "F_code = '京A00004'"),
             (QStringList{"1200", "2024-05-01", "2024-01-01", "", ""}));
    QCOMPARE(rowOf("T_cars", "F_yanSE, F_buyPrice", "F_code = ''"), (QStringList{"红色", "0"}));
    QCOMPARE(countOf(QStringLiteral("T_cars")), 4);
}

void WorkbookImportTest::emptyMapImportsNothing()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(dm().db().exec(QStringLiteral("update cfg_import set F_Field = ''")));
    WorkbookImport import(dm().db(), *ImportTargets::find(QStringLiteral("t_employee")));
    QList<ImportRow> rows;
    QVERIFY(import.loadMap());
    QVERIFY(import.rowsOf(firstSheet(orvtest::workbook("employees.xls")), &rows));
    QVERIFY(rows.isEmpty());
    QVERIFY(import.write(rows, {}, nullptr));
    QCOMPARE(countOf(QStringLiteral("T_employee")), 0);
}

void WorkbookImportTest::mapNamingAMissingColumnIsRefused()
{
    TestEnvironment env;
    env.connect();
    WorkbookImport import(dm().db(), *ImportTargets::find(QStringLiteral("t_cars")));
    QVERIFY(import.loadMap());
    import.setColumn(0, QStringLiteral("牌照号"));
    QList<ImportRow> rows;
    QString error;
    QVERIFY(!import.rowsOf(firstSheet(orvtest::workbook("vehicles.xlsx")), &rows, &error));
    QCOMPARE(error, WorkbookImport::NoColumn.arg(QStringLiteral("牌照号"), QStringLiteral("车牌")));

    // A map row naming a column the table cannot take (a picture) is refused when read.
    QVERIFY(dm().db().exec(QStringLiteral("insert into cfg_import(F_tablename,F_iFlag,F_fieldName,"
                                          "F_Field,S_Field) values('t_cars',1,'图片','图片',"
                                          "'F_carImage1')")));
    QVERIFY(!import.loadMap(&error));
    QCOMPARE(error, WorkbookImport::NotImportable.arg(QStringLiteral("F_carImage1"),
                                                      QStringLiteral("t_cars")));
}

void WorkbookImportTest::failedOrCancelledWriteWritesNothing()
{
    TestEnvironment env;
    env.connect();
    WorkbookImport import(dm().db(), *ImportTargets::find(QStringLiteral("t_cars")));
    QVERIFY(import.loadMap());
    QList<ImportRow> rows;
    for (int n = 0; n < 1000; ++n)
        rows.append({n + 2, {QStringLiteral("京C%1").arg(n, 5, 10, QLatin1Char('0'))}});
    QList<int> told;
    QVERIFY(!import.write(
        rows,
        [&](int done, int total) {
            told << done;
            return done < total / 2;
        },
        nullptr));
    QVERIFY(!told.isEmpty());
    QCOMPARE(countOf(QStringLiteral("T_cars")), 0);

    // The engine refusing the rows midway.
    QVERIFY(orvtest::refuse(dm().db(),
                            {QStringLiteral("refuse_late"), QStringLiteral("insert"),
                             QStringLiteral("T_cars"), QStringLiteral("new.F_code = '京C00700'"),
                             QStringLiteral("disk full")}));
    QString error;
    QVERIFY(!import.write(rows, {}, nullptr, &error));
    QVERIFY(error.contains(QStringLiteral("disk full")));
    QCOMPARE(countOf(QStringLiteral("T_cars")), 0);
    QVERIFY(!dm().db().inTransaction());
}

// A list exported by the program's workbook writer (libxlsxwriter) imports back as it was.
void WorkbookImportTest::exportedListImportsBack()
{
    TestEnvironment env;
    env.connect();
    QVERIFY(
        orvtest::addRow(QStringLiteral("T_employee"), {{"F_code", QStringLiteral("E7")},
                                                       {"F_name", QStringLiteral("周八")},
                                                       {"F_SRdate", QStringLiteral("1975-10-01")},
                                                       {"F_phone", QStringLiteral("0101234")}}));
    DataSet data;
    QVERIFY(dm().OpenQuery(QStringLiteral("select * from T_employee"), data));
    std::vector<GridColumn> columns(4);
    const char *fields[] = {"F_code", "F_name", "F_SRdate", "F_phone"};
    const char16_t *titles[] = {u"工号", u"姓名", u"生日", u"电话"};
    for (int i = 0; i < 4; ++i) {
        columns[size_t(i)].fieldName = QString::fromLatin1(fields[i]);
        columns[size_t(i)].title = QString::fromUtf16(titles[i]);
    }
    columns[2].displayFormat = QStringLiteral("yyyy-mm-dd");
    const QString path = env.path(QStringLiteral("exported.xlsx"));
    QString error;
    QVERIFY2(WorkbookWriter::write(path, QStringLiteral("员工"), columns, data, &error),
             qPrintable(error));
    QVERIFY(dm().db().exec(QStringLiteral("delete from T_employee")));

    WorkbookImport import(dm().db(), *ImportTargets::find(QStringLiteral("t_employee")));
    QVERIFY(import.loadMap());
    for (int f = 0; f < import.fields().size(); ++f)
        if (!QStringList{"工号", "姓名", "生日", "电话"}.contains(import.fields().at(f).column))
            import.setColumn(f, QString());
    QList<ImportRow> rows;
    QVERIFY2(import.rowsOf(firstSheet(path), &rows, &error), qPrintable(error));
    QVERIFY(import.check(rows).isEmpty());
    QVERIFY2(import.write(rows, {}, nullptr, &error), qPrintable(error));
    QCOMPARE(rowOf("T_employee", "F_code, F_name, F_SRdate, F_phone", "1=1"),
             (QStringList{"E7", "周八", "1975-10-01", "0101234"}));
}

ORV_TEST(WorkbookImportTest)
#include "WorkbookImportTest.moc"
