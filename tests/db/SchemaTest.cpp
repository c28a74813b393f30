// The schema as the program's statements spell it, the seeded configuration rows, and upgrades
// that restore configuration without touching business data.
#include "DbCount.h"
#include "support/TestMain.h"
#include "support/TestServer.h"

#include "app/Passwords.h"
#include "db/DatabaseCreator.h"
#include "db/RecordKinds.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using dbtest::count;

namespace {

// Every table with its columns, spelled as the statements use them, and the kind of each:
// K autonumbered key, T text (case-insensitive), I integer or Boolean, R float or money, B picture.
const char *const ExpectedTables[][2] = {
    {"SysInfo", "F_ID:K F_Code:T F_Name:T F_Manager:T F_Phone:T F_HandPhone:T F_Homepage:T "
                "F_Email:T F_Enroler:T F_Mem:T F_BakPath:T"},
    {"OperList", "F_ID:K F_Name:T F_PassWord:T F_Mem:T F_flag:I F_clFlag:I F_carS:T"},
    {"Limits", "F_code:T F_name:T F_flag:I"},
    {"OperLimit", "F_ID:K F_OperName:T F_lmtName:T"},
    {"LogRec", "F_EmpName:T F_OperType:T F_OperDate:T F_OperTime:T"},
    {"KeyValue", "F_ID:K F_Value:T"},
    {"cfg_grid", "F_name:T F_fieldname:T F_caption:T F_width:I F_readonly:I F_visible:I F_order:I "
                 "F_alignMent:I F_displayFormat:T F_footerValue:T F_footerType:I"},
    {"cfg_import", "F_tablename:T F_iFlag:I F_fieldName:T F_Field:T S_Field:T"},
    {"cfg_stat", "F_ID:K F_name:T F_flag:I F_SQLtext:T"},
    {"t_code", "F_ID:K F_type:T F_name:T"},
    {"T_cars", "F_ID:K F_code:T F_name:T F_type:T F_pinPai:T F_xingHao:T F_FDJcode:T F_diPan:T "
               "F_yanSE:T F_zaiZhong:T F_zuoWei:T F_buyPrice:R F_SCdate:T F_buyDate:T "
               "F_JSempName:T F_GSoffice:T F_useFlag:I F_memo1:T F_carImage1:B F_carImage2:B "
               "F_carImage3:B F_imagePath1:T F_imagePath2:T F_imagePath3:T F_ZF1:T F_ZF2:T "
               "F_ZF3:T F_ZF4:T F_ZF5:T F_SZ1:R F_SZ2:R F_SZ3:R F_RQ1:T F_RQ2:T F_RQ3:T"},
    {"T_employee", "F_ID:K F_code:T F_name:T F_sex:T F_SFZcode:T F_xueLI:T F_SRdate:T F_jiguan:T "
                   "F_phone:T F_handPhone:T F_dept:T F_RZdate:T F_address:T F_JSZcode:T "
                   "F_LZdate:T F_ZJcltype:T F_JSnl:T F_useFlag:I F_memo1:T F_empImage:B "
                   "F_imagePath:T"},
    {"T_WXoffice", "F_ID:K F_code:T F_name:T F_empName:T F_ZWname:T F_sex:T F_phone:T "
                   "F_handPhone:T F_fax:T F_postcode:T F_QQ:T F_MSN:T F_address:T F_email:T "
                   "F_memo1:T F_useFlag:I"},
    {"T_BXoffice", "F_ID:K F_code:T F_name:T F_empName:T F_ZWname:T F_sex:T F_phone:T "
                   "F_handPhone:T F_fax:T F_postcode:T F_QQ:T F_MSN:T F_address:T F_email:T "
                   "F_memo1:T F_useFlag:I"},
    {"T_SFoffice", "F_ID:K F_code:T F_name:T F_empName:T F_ZWname:T F_sex:T F_phone:T "
                   "F_handPhone:T F_fax:T F_postcode:T F_QQ:T F_MSN:T F_address:T F_email:T "
                   "F_memo1:T F_useFlag:I"},
    {"T_WXrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_WXtype:T F_WXdate:T F_WXdayNum:T "
                "F_WXmemo1:T F_WXoffice:T F_WXprice:R F_JSempName:T"},
    {"T_TBrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_BXtype:T F_BXoffice:T F_BDcode:T "
                "F_TBdate:T F_TBprice:R F_TBrate:R F_NextTBdate:T"},
    {"T_JFrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_JFtype:T F_SFoffice:T F_JFcode:T "
                "F_JFdate:T F_JFprice:R F_JSempname:T F_NextJFdate:T"},
    {"T_NSrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_NStype:T F_NSdate:T F_NSprice:R "
                "F_NextNSdate:T"},
    {"T_SGrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_SGtype:T F_JSempname:T F_SGdate:T "
                "F_FSaddress:T F_QRoffice:T F_DFCPcode:T F_DFcltype:T F_DFempname:T F_DFoffice:T "
                "F_DFphone:T F_DFhandphone:T F_officePrice:R F_gerenPrice:R F_DFprice:R "
                "F_BXprice:R F_GYmem:T F_SHmem:T F_DFSHmem:T F_HJmem:T F_ZRmem:T F_SGimage1:B "
                "F_SGimage2:B F_SGimage3:B F_imagePath1:T F_imagePath2:T F_imagePath3:T"},
    {"T_WZrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_WZitem:T F_WZaddress:T F_JSempname:T "
                "F_WZdate:T F_FKprice:R"},
    {"T_TSrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_TStype:T F_TSname:T F_TSempname:T "
                "F_TSdate:T F_TSreason:T"},
    {"T_CCrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_CCtype:T F_JSempname:T F_CCdept:T "
                "F_YCempname:T F_reason:T F_CCdate:T F_FHdate:T F_GLnum:R F_ZCprice:R F_YLnum:R "
                "F_SRprice:R"},
    {"T_ZCrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_ZCtype:T F_ZCdate:T F_ZCprice:R "
                "F_JSempname:T"},
    {"T_SRrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_SRtype:T F_SRdate:T F_SRprice:R "
                "F_JSempname:T"},
    {"T_YHrec", "F_ID:K F_mainID:I F_CPcode:T F_memo1:T F_YHtype:T F_JYdate:T F_JSempname:T "
                "F_beginLC:R F_endLC:R F_shijiLC:R F_YLnum:R F_DJprice:R F_totalPrice:R "
                "F_BGLyouhao:R F_MGLprice:R F_JYoffice:T"},
    {"T_WXplan", "F_ID:K F_WXtype:T F_CLtype:T F_mainID:I F_CPcode:T F_everyKm:R "
                 "F_everyMonths:I F_memo1:T"},
    {"tempCLtotal", "F_CPcode:T F_wxDayNum:I F_wxPrice:R F_wxNum:I F_SGnum:I F_SGgsPrice:R "
                    "F_SGgrPrice:R F_WZnum:I F_WZfkPrice:R F_CCnum:I F_CCglnum:R F_CCzcPrice:R "
                    "F_CCnlnum:R F_CCsrPrice:R F_JYnum:I F_JYlcnum:R F_JYylnum:R F_JYprice:R "
                    "F_flag:I"},
    {"tempCLstat", "F_CPcode:T F_EmpName:T F_WXnum:I F_SGnum:I F_WZnum:I F_TSnum:I F_CCnum:I "
                   "F_JYnum:I F_GLnum:R F_YLnum:R F_ZCprice:R F_SRprice:R F_flag:I"},
};

// Category names in t_code; seededConfiguration requires each of them to hold at least three
// distinct non-empty names in a new database.
const char *const CodeTypes[] = {"dept",   "xueli",    "zjcltype", "jsnl",   "pinpai",  "cltype",
                                 "yanse",  "gsoffice", "zwname",   "wxtype", "bxtype",  "jftype",
                                 "nstype", "sgtype",   "wzitem",   "tstype", "cctype",  "zctype",
                                 "srtype", "yhtype",   "jyoffice", "ccdept", "yhoffice"};

// A new seeded database: a file of that name in the folder, or, unless the name places it in a
// folder of its own, a database on the test server when the run has one.
QString makeDatabase(const QTemporaryDir &dir, const QString &name = QStringLiteral("t.mdb"))
{
    QString error;
    // The test server is used only when the run has one and the name holds no slash, so a name
    // such as "data/t.mdb" always yields a file under the temporary folder, even in a server run.
    const QString path = TestServer::inUse() && !name.contains(u'/')
                             ? TestServer::newDatabase(&error)
                             : dir.filePath(name);
    // An empty path means the server could not make a database; the error is only logged and the
    // function carries on, so the calling test fails at its own open or checks instead of here.
    if (path.isEmpty())
        qWarning("%s", qPrintable(error));
    // Creation failures are likewise only logged, and the path is returned either way. The seeded
    // operator's password is later checked against an empty string, which matches the empty text
    // given to SavePass here.
    if (!DatabaseCreator(SavePass(QString())).create(path, &error))
        qWarning("%s", qPrintable(error));
    return path;
}

// Collects the first column of every result row as text, in the order the query returns them; a
// query with no rows gives an empty list.
QStringList column(Db &db, const QString &sql)
{
    QStringList values;
    const QueryResult r = db.query(sql);
    for (int i = 0; i < r.rows.rowCount(); ++i)
        values << r.rows.text(i, 0);
    return values;
}

// Every row of a table as text, in storage order.
QString dump(Db &db, const QString &table)
{
    // ORDER BY rowid makes the order repeatable between two dumps of the same table. Each cell is
    // followed by '|' and each row by a newline, so two dumps are equal only when every value and
    // the row order match.
    const QueryResult r = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    QString text;
    for (int row = 0; row < r.rows.rowCount(); ++row) {
        for (int c = 0; c < r.rows.columnCount(); ++c)
            text += r.rows.text(row, c) + u'|';
        text += u'\n';
    }
    return text;
}

// How many of the named tables and indexes the database holds.
qint64 schemaObjects(Db &db, const QStringList &names)
{
    // Each name gets its own bound placeholder rather than being pasted into the text: {"A", "B"}
    // becomes "IN (:n0,:n1)" with n0 = "a" and n1 = "b".
    QStringList marks;
    SqlParams params;
    for (int i = 0; i < names.size(); ++i) {
        marks << QStringLiteral(":n%1").arg(i);
        // Names are lowered because the server keeps unquoted identifiers in lower case, and the
        // file query compares against lower(name), so mixed-case names such as
        // "ix_T_WXrec_F_CPcode" still match.
        params.insert(QStringLiteral("n%1").arg(i), names.at(i).toLower());
    }
    const QString sql =
        db.isServer()
            ? QStringLiteral("SELECT count(*) FROM pg_class WHERE relnamespace = "
                             "'public'::regnamespace AND relname IN (%1)")
            : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE lower(name) IN (%1)");
    const QueryResult r = db.query(sql.arg(marks.join(u',')), params);
    if (!r)
        qWarning("%s", qPrintable(r.error));
    // A failed query yields -1, so a comparison against an expected count fails, even when the
    // expected count is zero.
    return r ? r.rows.integer(0, 0) : -1;
}

// The tables and indexes of the connection's own (work tables made for one run).
qint64 privateObjects(Db &db)
{
    // Counts only the temporary tables and indexes of this connection; the upgrade tests require
    // zero afterwards, so an upgrade must drop any work tables it made.
    return count(db, db.isServer() ? QStringLiteral("SELECT count(*) FROM pg_class WHERE "
                                                    "relnamespace = pg_my_temp_schema()")
                                   : QStringLiteral("SELECT count(*) FROM sqlite_temp_master"));
}

} // namespace

// Tests of DatabaseCreator's create and upgrade through Db. Each test makes its own database in a
// fresh QTemporaryDir, so no test sees another's rows.
class SchemaTest : public QObject {
    Q_OBJECT

private slots:
    void everyTableAndColumnIsSpelledAndTyped()
    {
        ORV_FILE_ONLY("reads the file's schema text");
        QTemporaryDir dir;
        Db db;
        QVERIFY(db.open(makeDatabase(dir)));

        QStringList expectedTables;
        for (const auto &entry : ExpectedTables)
            expectedTables << QLatin1String(entry[0]);
        // sqlite_sequence is left out because SQLite makes it on its own for AUTOINCREMENT tables;
        // it is not one of the program's tables.
        QStringList actualTables =
            column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                      "name <> 'sqlite_sequence'"));
        // Both lists are sorted because sqlite_master returns tables in creation order, not in the
        // order ExpectedTables lists them.
        expectedTables.sort();
        actualTables.sort();
        QCOMPARE(actualTables, expectedTables);

        static const QHash<QChar, QString> declared = {{u'K', QStringLiteral("INTEGER")},
                                                       {u'T', QStringLiteral("TEXT")},
                                                       {u'I', QStringLiteral("INTEGER")},
                                                       {u'R', QStringLiteral("REAL")},
                                                       {u'B', QStringLiteral("BLOB")}};
        for (const auto &entry : ExpectedTables) {
            const QString table = QLatin1String(entry[0]);
            const QueryResult info = db.query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            QVERIFY2(info.ok, qPrintable(info.error));
            // A QMap keyed by column name makes keys() come back sorted, so the comparison ignores
            // column order but, being case-sensitive, still catches any change in spelling or
            // case.
            QMap<QString, QPair<QString, bool>> actual; // name -> declared type, key
            for (int i = 0; i < info.rows.rowCount(); ++i)
                actual.insert(info.rows.text(i, QStringLiteral("name")),
                              {info.rows.text(i, QStringLiteral("type")),
                               info.rows.integer(i, info.rows.columnIndex(u"pk")) == 1});
            // The CREATE statement's text is read because table_info reports neither the collation
            // nor AUTOINCREMENT, and both are checked below.
            const QString createSql =
                column(db,
                       QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table))
                    .value(0);

            QMap<QString, QPair<QString, bool>> expected;
            // Each token is "name:kind": "F_ID:K" gives the name F_ID and the expected pair
            // ("INTEGER", true); "F_Mem:T" gives ("TEXT", false).
            for (const QString &columnKind :
                 QString::fromLatin1(entry[1]).split(u' ', Qt::SkipEmptyParts)) {
                const QString name = columnKind.section(u':', 0, 0);
                const QChar kind = columnKind.section(u':', 1).at(0);
                expected.insert(name, {declared.value(kind), kind == u'K'});
                // The \b guards keep a name from matching inside a longer column name in the same
                // statement, and stop NOCASE from matching the start of some longer word.
                if (kind == u'T')
                    QVERIFY2(createSql.contains(QRegularExpression(
                                 QStringLiteral("\\b%1 TEXT COLLATE NOCASE\\b").arg(name))),
                             qPrintable(table + u'.' + name +
                                        QStringLiteral(" is not case-insensitive")));
                // AUTOINCREMENT makes SQLite never reuse the id of a deleted row, unlike a plain
                // INTEGER PRIMARY KEY.
                if (kind == u'K')
                    QVERIFY2(createSql.contains(
                                 name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT")),
                             qPrintable(table));
            }
            // Comparing the names first gives a failure that shows the missing or misspelt column
            // before the kinds are compared.
            QCOMPARE(actual.keys(), expected.keys()); // exact spelling, nothing missing or extra
            QVERIFY2(actual == expected,
                     qPrintable(table + QStringLiteral(": column kinds differ")));
        }
    }

    void createRefusesAnExistingFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Even a zero-length file counts as existing; create must refuse it rather than treat it
        // as free space.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("some bytes") << QByteArray("not a database, keep me");
    }
    void createRefusesAnExistingFile()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.mdb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QString error;
        // Refusing must also give a reason, which the next line checks.
        QVERIFY(!DatabaseCreator(SavePass(QString())).create(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file keeps its bytes, so a refused create neither truncates nor overwrites what was
        // already there.
        QCOMPARE(file.readAll(), content);
    }

    void createdFileIsEncrypted()
    {
        ORV_FILE_ONLY("the encryption is the file's");
        QTemporaryDir dir;
        const QString path = makeDatabase(dir);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // "SQLite format 3" begins every plain SQLite file, so a file that starts with it is
            // stored unencrypted.
            QVERIFY(!bytes.startsWith("SQLite format 3"));
            QVERIFY(!bytes.contains("CREATE TABLE"));
            // Neither the schema text nor a seeded permission name may appear anywhere in the
            // file's bytes.
            QVERIFY(!bytes.contains(QStringLiteral("公司信息资料").toUtf8()));
        }
        Db other;
        // A database created with one key must not open with another.
        QVERIFY(!other.open(path, QStringLiteral("another key")));

        const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        // Only the shell check depends on the sqlite3 program; the checks above have already run
        // when it is skipped.
        if (shell.isEmpty())
            QSKIP("the sqlite3 shell is not installed");
        QProcess process;
        process.start(shell, {path, QStringLiteral("SELECT count(*) FROM Limits;")});
        QVERIFY(process.waitForFinished(10000));
        // A plain sqlite3 shell must fail on the file and print no rows; the ten-second wait keeps
        // a hung shell from stalling the run.
        QVERIFY(process.exitCode() != 0);
        QVERIFY(process.readAllStandardOutput().trimmed().isEmpty());
    }

    void seededConfiguration()
    {
        QTemporaryDir dir;
        const QString path = makeDatabase(dir);
        Db db;
        QVERIFY(db.open(path));

        // One permission per guarded command, offered, with unique names (411: the due board,
        // 412: the service schedules).
        QStringList codes;
        // Groups 1 to 4 hold 10, 6, 11 and 12 commands, giving the codes 101–110, 201–206, 301–311
        // and 401–412, 39 in all. All codes have three digits, so their text order matches their
        // numeric order.
        for (int group : {1, 2, 3, 4}) {
            const int last = group == 1 ? 10 : group == 2 ? 6 : group == 3 ? 11 : 12;
            for (int n = 1; n <= last; ++n)
                codes << QString::number(group * 100 + n);
        }
        QCOMPARE(column(db, QStringLiteral("SELECT F_code FROM Limits ORDER BY F_code")), codes);
        // Distinct names must match the number of codes, so no two permissions share a name.
        QCOMPARE(count(db, QStringLiteral("SELECT count(DISTINCT F_name) FROM Limits")),
                 qint64(codes.size()));
        // Every seeded permission is switched on.
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM Limits WHERE F_flag = true")),
                 qint64(codes.size()));
        // One permission from each group is checked by name, in code order.
        QCOMPARE(column(db, QStringLiteral("SELECT F_name FROM Limits WHERE F_code IN "
                                           "('101', '206', '308', '410') ORDER BY F_code")),
                 (QStringList{QStringLiteral("公司信息资料"), QStringLiteral("选项..."),
                              QStringLiteral("车辆出车管理"), QStringLiteral("车辆油耗查询统计")}));

        const QStringList values =
            column(db, QStringLiteral("SELECT F_Value FROM KeyValue ORDER BY F_ID"));
        // KeyValue is seeded with exactly 15 rows; the checks below fix the values at positions 0,
        // 4, 5 and 10, and require "2" at positions 11 to 13.
        QCOMPARE(values.size(), 15);
        QCOMPARE(values.at(0), QStringLiteral("字符项一"));
        QCOMPARE(values.at(4), QStringLiteral("字符项五"));
        QCOMPARE(values.at(5), QStringLiteral("数值项一"));
        QCOMPARE(values.at(10), QStringLiteral("日期项三"));
        QCOMPARE(values.mid(11, 3), (QStringList{"2", "2", "2"}));

        // The query asks for 'ADMIN' while the upgrade test deletes 'admin'; F_Name is declared
        // case-insensitive, so both name the same row.
        const QueryResult admin = db.query(
            QStringLiteral("SELECT F_PassWord, F_flag FROM OperList WHERE F_Name = 'ADMIN'"));
        QCOMPARE(admin.rows.rowCount(), 1);
        // The seeded operator's stored password must accept the empty password and be in a form
        // that needs no restoring.
        QVERIFY(CheckPass(admin.rows.text(0, 0), QString()));
        QVERIFY(!PassNeedsRestore(admin.rows.text(0, 0)));
        QCOMPARE(admin.rows.integer(0, 1), 0);

        const QueryResult company =
            db.query(QStringLiteral("SELECT F_Code, F_BakPath FROM SysInfo"));
        QCOMPARE(company.rows.rowCount(), 1);
        QVERIFY(!company.rows.text(0, 0).isEmpty());
        // The backup folder is seeded as the relative "backup"; the later upgrade test turns older
        // absolute forms of it into this value.
        QCOMPARE(company.rows.text(0, 1), QStringLiteral("backup"));

        // The category name is the failure message, so a failing category is named in the output.
        for (const char *type : CodeTypes)
            QVERIFY2(count(db, QStringLiteral("SELECT count(DISTINCT F_name) FROM t_code WHERE "
                                              "F_type = '%1' AND F_name <> ''")
                                   .arg(QLatin1String(type))) >= 3,
                     type);

        // The log browser's layout names columns of the log.
        QCOMPARE(column(db, QStringLiteral("SELECT F_fieldname FROM cfg_grid WHERE F_name = "
                                           "'rzlistgl' ORDER BY F_order")),
                 (QStringList{"F_EmpName", "F_OperType", "F_OperDate", "F_OperTime"}));
    }

    // Each import map offers real fields of its table, once each, with a caption.
    void importMapsNameRealFields_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("employees") << QStringLiteral("t_employee");
        QTest::newRow("vehicles") << QStringLiteral("t_cars");
    }
    void importMapsNameRealFields()
    {
        QFETCH(QString, table);
        QTemporaryDir dir;
        Db db;
        QVERIFY(db.open(makeDatabase(dir)));
        QStringList real;
        // WHERE 1 = 0 returns no rows but still returns the column names, which are lowered for
        // comparison without regard to case.
        const QueryResult info =
            db.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
        QVERIFY2(info.ok, qPrintable(info.error));
        for (const QString &name : info.rows.columnNames())
            real << name.toLower();

        // Only entries flagged 1 are read; rows for other tables are not selected.
        const QueryResult map = db.query(
            QStringLiteral("select * from cfg_import where (F_tablename = '%1')and(F_iFlag = 1) ")
                .arg(table));
        QVERIFY(map.ok);
        // At least ten fields must be offered for each table.
        QVERIFY(map.rows.rowCount() >= 10);
        QSet<QString> seen;
        for (int i = 0; i < map.rows.rowCount(); ++i) {
            const QString field = map.rows.text(i, QStringLiteral("S_Field"));
            // Each offered field must be a real column of the table and appear only once, both
            // compared without regard to case.
            QVERIFY2(real.contains(field.toLower()), qPrintable(field));
            QVERIFY2(!seen.contains(field.toLower()), qPrintable(field));
            seen.insert(field.toLower());
            // Each entry needs a caption in F_fieldName, and the autonumbered F_ID is never
            // offered.
            QVERIFY(!map.rows.text(i, QStringLiteral("F_fieldName")).isEmpty());
            QVERIFY(field.compare(QStringLiteral("F_ID"), Qt::CaseInsensitive) != 0);
        }
        QVERIFY(seen.contains(QStringLiteral("f_code")));
        // T_cars also has an F_name column, so its absence from the vehicle map is part of the
        // map, not of the schema.
        QVERIFY(seen.contains(QStringLiteral("f_name")) == (table == QStringLiteral("t_employee")));
    }

    // Every chart grouping returns one row per category with the label in F_name and the ten
    // figures, summed over tempCLstat, joining vehicles by plate regardless of case.
    void chartGroupingsMeetTheStatementContract_data()
    {
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("repairs"); // F_WXnum per label
        // Worked example for the inserted rows, leaving out the last row, whose F_flag is 0 and
        // whose 90 repairs appear in no sum: plate 10001 (大众) gets 3 + 2 = 5, its lower-case "a"
        // row included; 10002 (丰田) gets 2; 99999, which has no T_cars row, gets 3 + 1 = 4 under
        // the empty label.
        QTest::newRow("brand") << QStringLiteral("车辆品牌") << QStringList{"", "丰田", "大众"}
                               << QList<int>{4, 2, 5};
        QTest::newRow("type") << QStringLiteral("车辆类型") << QStringList{"", "轿车"}
                              << QList<int>{4, 7};
        QTest::newRow("colour") << QStringLiteral("车辆颜色") << QStringList{"", "白色", "黑色"}
                                << QList<int>{4, 5, 2};
        // The driver grouping reads names from tempCLstat itself, so plate 99999 still counts: 张三
        // has 3 + 2 = 5 and 李四 has 2 + 3 + 1 = 6.
        QTest::newRow("driver") << QStringLiteral("驾 驶 员") << QStringList{"张三", "李四"}
                                << QList<int>{5, 6};
        QTest::newRow("unit") << QStringLiteral("归属单位") << QStringList{"", "总公司"}
                              << QList<int>{4, 7};
    }
    void chartGroupingsMeetTheStatementContract()
    {
        QFETCH(QString, grouping);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, repairs);
        QTemporaryDir dir;
        Db db;
        QVERIFY(db.open(makeDatabase(dir)));
        // A row's values follow tempCLstat's column order: plate, driver, the six counts, the four
        // figures, and F_flag last.
        QVERIFY(db.execScript(QStringLiteral(
            "INSERT INTO T_cars (F_code, F_pinPai, F_type, F_yanSE, F_GSoffice) VALUES "
            "('浙A10001', '大众', '轿车', '白色', '总公司'), "
            "('浙A10002', '丰田', '轿车', '黑色', '总公司');"
            // Plates in another case, a vehicle deleted since (no T_cars row), a partial row.
            "INSERT INTO tempCLstat VALUES "
            "('浙a10001', '张三', 3, 1, 0, 0, 4, 2, 120.5, 12, 30, 0, 1), "
            "('浙A10001', '李四', 2, 0, 1, 1, 0, 0, 0, 0, 0, 50, 1), "
            "('浙A10002', '张三', 2, 0, 0, 0, 1, 1, 40, 5, 10, 0, 1), "
            "('浙A99999', '李四', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), "
            "('浙A99999', '李四', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), "
            "('浙A10002', '李四', 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);")));
        // The grouping's statement is read from cfg_stat by name, among rows flagged 1; value(0)
        // gives an empty string when no row matches, which the next check catches.
        const QString sql = column(db, QStringLiteral("select F_SQLtext from cfg_stat where "
                                                      "F_name = '%1' and F_flag = 1")
                                           .arg(grouping))
                                .value(0);
        QVERIFY(!sql.isEmpty());
        const QueryResult r = db.query(sql);
        QVERIFY2(r.ok, qPrintable(r.error));
        // All eleven result columns must be present by name, whatever their order.
        for (const char *name : {"F_name", "F_WXnum", "F_SGnum", "F_WZnum", "F_TSnum", "F_CCnum",
                                 "F_JYnum", "F_GLnum", "F_YLnum", "F_ZCprice", "F_SRprice"})
            QVERIFY2(r.rows.columnIndex(QString::fromLatin1(name)) >= 0, name);
        QStringList actualLabels;
        QList<int> actualRepairs;
        double kilometres = 0;
        for (int i = 0; i < r.rows.rowCount(); ++i) {
            actualLabels << r.rows.text(i, QStringLiteral("F_name"));
            // The sum is read as a number and cast to int, since the statement may return it as a
            // float.
            actualRepairs << int(r.rows.number(i, r.rows.columnIndex(u"F_WXnum")));
            kilometres += r.rows.number(i, r.rows.columnIndex(u"F_GLnum"));
        }
        QCOMPARE(actualLabels, labels);
        QCOMPARE(actualRepairs, repairs);
        // Only the first two inserted rows carry a distance, so every grouping must total 120.5 +
        // 40 = 160.5, however it splits the rows.
        QCOMPARE(kilometres, 160.5);
    }

    void seededLayoutsShowContentsAndSumWhatAddsUp()
    {
        QTemporaryDir dir;
        Db db;
        QVERIFY(db.open(makeDatabase(dir)));
        // Reads one column of one layout entry as an integer through count. The field names given
        // below differ in case from the schema (F_totalprice, F_bglYouHao), and still match
        // because F_fieldname is declared case-insensitive.
        const auto value = [&db](const char *column, const char *layout, const char *field) {
            return count(
                db, QStringLiteral("SELECT %1 FROM cfg_grid WHERE F_name = '%2' AND "
                                   "F_fieldname = '%3'")
                        .arg(QLatin1String(column), QLatin1String(layout), QLatin1String(field)));
        };
        // Footers: amounts, distances, litres, counts and days; never prices per unit, rates or
        // mileage readings.
        const std::pair<const char *, bool> fuel[] = {{"F_totalprice", true}, {"F_YLnum", true},
                                                      {"F_shijiLC", true},    {"F_DJprice", false},
                                                      {"F_bglYouHao", false}, {"F_mglprice", false},
                                                      {"F_beginLC", false},   {"F_endLC", false}};
        // In both fuel layouts, a 2 marks a summed footer and a 0 marks none.
        for (const auto &[field, sums] : fuel)
            for (const char *layout : {"clyhinfoman", "cardetail11"})
                QVERIFY2(value("F_footerType", layout, field) == (sums ? 2 : 0), field);
        QCOMPARE(value("F_footerType", "clwxinfoman", "F_WXdayNum"), 2);
        QCOMPARE(value("F_footerType", "clccinfoman", "F_GLnum"), 2);
        // Widths for whole contents: ID and chassis numbers, phones, e-mail, firm names.
        const std::tuple<const char *, const char *, int> wide[] = {
            {"empman", "F_SFZcode", 150},       {"empman", "F_handPhone", 110},
            {"carman", "F_diPan", 150},         {"dlgcarxz", "F_diPan", 150},
            {"clwxinfoman", "F_WXoffice", 170}, {"cltbinfoman", "F_NextTBdate", 100},
            {"clyhinfoman", "F_JYoffice", 170}};
        // Each width is a lower bound, so widening these columns further does not fail the test.
        for (const auto &[layout, field, least] : wide)
            QVERIFY2(value("F_width", layout, field) >= least, field);
    }

    void upgradeRenewsOnlyLayoutsNeverChanged()
    {
        QTemporaryDir dir;
        const QString path = makeDatabase(dir);
        Db db;
        QVERIFY(db.open(path));
        // Two layouts as first seeded (all 80 wide, every money and quantity column summed);
        // the operator then widened one column of the second.
        QVERIFY(db.execScript(QStringLiteral(
            "UPDATE cfg_grid SET F_width = 80 WHERE F_name IN ('clyhinfoman', 'empman');"
            "UPDATE cfg_grid SET F_footerType = 2 WHERE F_name = 'clyhinfoman' AND "
            "(F_fieldname LIKE '%price%' OR F_fieldname LIKE '%num%' OR "
            "F_fieldname LIKE '%bglyouhao%');"
            "UPDATE cfg_grid SET F_footerType = 0 WHERE F_fieldname = 'F_shijiLC';"
            "UPDATE cfg_grid SET F_width = 95 WHERE F_name = 'empman' AND "
            "F_fieldname = 'F_memo1';")));
        SeedReport report;
        QString error;
        // The upgrade runs on the open connection, with the report collecting how many rows each
        // step changed.
        QVERIFY2(DatabaseCreator(SavePass(QString())).upgrade(db, &error, &report),
                 qPrintable(error));
        const auto field = [&db](const char *layout, const char *name, const char *column) {
            return count(
                db, QStringLiteral("SELECT %1 FROM cfg_grid WHERE F_name = '%2' AND "
                                   "F_fieldname = '%3'")
                        .arg(QLatin1String(column), QLatin1String(layout), QLatin1String(name)));
        };
        // clyhinfoman matched the old seed, so it is renewed: unit price loses its footer,
        // distance gains one, the office column is wider than 80, and its entry count equals the
        // yh record kind's columns.
        QCOMPARE(field("clyhinfoman", "F_DJprice", "F_footerType"), 0);
        QCOMPARE(field("clyhinfoman", "F_shijiLC", "F_footerType"), 2);
        QVERIFY(field("clyhinfoman", "F_JYoffice", "F_width") > 80);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM cfg_grid WHERE F_name = "
                                          "'clyhinfoman'")),
                 qint64(RecordKinds::byWord(QStringLiteral("yh"))->columns.size()));
        // The changed layout stays as the operator left it.
        QCOMPARE(field("empman", "F_SFZcode", "F_width"), 80);
        QCOMPARE(field("empman", "F_memo1", "F_width"), 95);
        // The renewed count equals clyhinfoman's columns alone, so the changed empman layout adds
        // nothing to it.
        QVERIFY(
            report.contains({QStringLiteral("cfg_grid (seeded layouts renewed)"),
                             qint64(RecordKinds::byWord(QStringLiteral("yh"))->columns.size())}));
    }

    void upgradeRestoresConfigurationAndKeepsBusinessRows()
    {
        QTemporaryDir dir;
        const QString path = makeDatabase(dir);
        Db db;
        QVERIFY(db.open(path));
        // Row counts of the untouched database, used to check that the upgrade restores exactly
        // what was lost and adds no duplicates.
        const qint64 limits = count(db, QStringLiteral("SELECT count(*) FROM Limits"));
        const qint64 codes = count(db, QStringLiteral("SELECT count(*) FROM t_code"));
        const qint64 imports = count(db, QStringLiteral("SELECT count(*) FROM cfg_import"));
        // The first four statements add business rows and a second operator that must survive. The
        // rest delete or change configuration and schema objects the way an office or an older
        // file would.
        QVERIFY(db.execScript(QStringLiteral(
            // Business rows and an operator of the office.
            "INSERT INTO T_cars (F_code, F_useFlag) VALUES ('浙A00001', 0);"
            "INSERT INTO T_WXrec (F_mainID, F_CPcode, F_WXprice) VALUES (1, '浙A00001', 99.5);"
            "INSERT INTO LogRec VALUES ('admin', '压缩数据库！', '2024-01-01', '10:00:00');"
            "INSERT INTO OperList (F_Name, F_PassWord) VALUES ('王五', 'x');"
            // Configuration lost or changed by the office.
            // A file older than the service schedules' permission too.
            "DELETE FROM Limits WHERE F_code IN ('103', '302', '412');"
            "UPDATE Limits SET F_name = '车辆维修' WHERE F_code = '301';"
            "DELETE FROM cfg_grid WHERE F_fieldname = 'F_OperTime';"
            "DELETE FROM cfg_grid WHERE F_name IN ('dlgcarxz', 'clyhinfoman', 'carman', "
            "'cardetail11');"
            "UPDATE cfg_grid SET F_width = 333 WHERE F_fieldname = 'F_OperType';"
            "DELETE FROM cfg_import WHERE S_Field = 'F_code';"
            "DELETE FROM cfg_stat WHERE F_name = '车辆颜色';"
            "UPDATE KeyValue SET F_Value = '车架号' WHERE F_ID = 1;"
            "DELETE FROM KeyValue WHERE F_ID >= 14;"
            "DELETE FROM t_code WHERE F_type = 'pinpai';"
            "DELETE FROM t_code WHERE F_type = 'yanse';"
            "INSERT INTO t_code (F_type, F_name) VALUES ('yanse', '土豪金');"
            "DELETE FROM OperList WHERE F_Name = 'admin';"
            "DELETE FROM SysInfo;"
            "DROP INDEX ix_T_WXrec_F_CPcode;"
            "DROP TABLE tempCLstat;"
            // A file older than the service schedules.
            "DROP TABLE T_WXplan;"
            // The date-only index of an older file.
            "DROP INDEX ix_T_YHrec_F_JYdate_F_CPcode;"
            "CREATE INDEX ix_T_YHrec_F_JYdate ON T_YHrec (F_JYdate);")));
        // Business tables are dumped after the damage and before the upgrade, so the upgrade must
        // leave them byte for byte as they are.
        QStringList business;
        for (const char *table : {"T_cars", "T_WXrec", "LogRec"})
            business << dump(db, QLatin1String(table));

        const DatabaseCreator creator(SavePass(QString()));
        QString error;
        SeedReport report;
        QVERIFY2(creator.upgrade(db, &error, &report), qPrintable(error));

        // The three deleted permissions come back while the renamed 301 keeps its new name and is
        // not doubled, so restoring goes by code, not by name.
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM Limits")), limits);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM Limits WHERE F_name = '车辆维修'")),
                 1);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM Limits WHERE F_code = '301'")), 1);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM Limits WHERE F_code = '412' AND "
                                          "F_name = '保养计划'")),
                 1);
        // rzlistgl gets back its deleted F_OperTime entry, while the operator's width of 333 on
        // F_OperType is kept.
        QCOMPARE(
            count(db, QStringLiteral("SELECT count(*) FROM cfg_grid WHERE F_name = 'rzlistgl'")),
            4);
        QCOMPARE(count(db, QStringLiteral(
                               "SELECT F_width FROM cfg_grid WHERE F_fieldname = 'F_OperType'")),
                 333);
        // The layouts of the vehicle picker, the vehicle archive and every record list and
        // archive record page, in their column order.
        QCOMPARE(
            count(db, QStringLiteral("SELECT count(*) FROM cfg_grid WHERE F_name = 'dlgcarxz'")),
            15);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM cfg_grid WHERE F_name = 'carman'")),
                 26);
        // For every record kind, both its list layout and its archive layout must list the kind's
        // fields in column order.
        for (const RecordKind &kind : RecordKinds::all()) {
            QStringList fields;
            for (const RecordColumn &c : kind.columns)
                fields << c.field;
            for (const QString &key : {kind.layoutKey(), kind.archiveLayoutKey()})
                QCOMPARE(column(db, QStringLiteral("SELECT F_fieldname FROM cfg_grid WHERE "
                                                   "F_name = '") +
                                        key + QStringLiteral("' ORDER BY F_order")),
                         fields);
        }
        // The deleted F_code import entries come back, with the total equal to the starting count.
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM cfg_import")), imports);
        QCOMPARE(
            count(db, QStringLiteral("SELECT count(*) FROM cfg_stat WHERE F_name = '车辆颜色'")),
            1);
        // Row 1 keeps the office's own value; only the deleted rows 14 and 15 are re-added, giving
        // 15 again.
        QCOMPARE(column(db, QStringLiteral("SELECT F_Value FROM KeyValue ORDER BY F_ID")).mid(0, 1),
                 QStringList{QStringLiteral("车架号")});
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM KeyValue")), 15);
        // A category emptied completely is seeded again. yanse, which still held the office's own
        // entry, gets nothing added, so only 土豪金 remains.
        QVERIFY(count(db, QStringLiteral("SELECT count(*) FROM t_code WHERE F_type = 'pinpai'")) >=
                3);
        QCOMPARE(column(db, QStringLiteral("SELECT F_name FROM t_code WHERE F_type = 'yanse'")),
                 QStringList{QStringLiteral("土豪金")});
        // The total stays at or below the starting count: pinpai is refilled, but yanse's seeded
        // names are not, so nothing is duplicated.
        QVERIFY(count(db, QStringLiteral("SELECT count(*) FROM t_code")) < codes + 1);
        // admin is recreated, and with 王五 there are exactly two operators, so the recreated admin
        // is the only operator added.
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM OperList WHERE F_Name = 'admin'")),
                 1);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM OperList")), 2);
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM SysInfo")), 1);
        // The dropped index and tables, including those an older file lacked, all exist again; the
        // date-only index that script made is gone.
        QCOMPARE(schemaObjects(db, {"ix_T_WXrec_F_CPcode", "tempCLstat",
                                    "ix_T_YHrec_F_JYdate_F_CPcode", "T_WXplan"}),
                 4);
        QCOMPARE(schemaObjects(db, {"ix_T_YHrec_F_JYdate"}), 0);
        QStringList after;
        for (const char *table : {"T_cars", "T_WXrec", "LogRec"})
            after << dump(db, QLatin1String(table));
        // Every business row survives unchanged, in the same order.
        QCOMPARE(after, business);
        // The upgrade leaves no temporary tables or indexes on the connection.
        QCOMPARE(privateObjects(db), 0);

        // A second upgrade finds nothing to add.
        QVERIFY(creator.upgrade(db, &error, &report));
        // Every entry in the report must show zero rows added; the table name is the failure
        // message.
        for (const auto &[table, added] : report)
            QVERIFY2(added == 0, qPrintable(table));
    }

    // Only the absolute folder an earlier version seeded becomes the relative "backup".
    void upgradeMakesTheOldSeededBackupFolderRelative_data()
    {
        QTest::addColumn<QString>("stored"); // "<db>" stands for the database's folder
        QTest::addColumn<QString>("after");
        // A path in the data folder ending in /backup becomes relative whether or not it exists,
        // unless it is a real folder elsewhere. Another name, another parent, a relative path and
        // the empty string all stay as stored.
        QTest::newRow("seeded here") << "<db>/backup"
                                     << "backup";
        QTest::newRow("seeded on another machine") << "/no/such/build/data/backup"
                                                   << "backup";
        QTest::newRow("chosen folder of another name") << "/no/such/build/data/bak"
                                                       << "/no/such/build/data/bak";
        QTest::newRow("chosen folder under another parent") << "/no/such/place/backup"
                                                            << "/no/such/place/backup";
        QTest::newRow("an existing folder of that form") << "<tmp>/data/backup"
                                                         << "<tmp>/data/backup";
        QTest::newRow("relative") << "archive"
                                  << "archive";
        QTest::newRow("empty") << ""
                               << "";
    }

    void upgradeMakesTheOldSeededBackupFolderRelative()
    {
        QFETCH(QString, stored);
        QFETCH(QString, after);
        QTemporaryDir dir;
        // The database lives in "data"; "elsewhere/data/backup" is made so the "<tmp>" row names a
        // folder that really exists.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere/data/backup"))));
        // The slash makes makeDatabase create a file even in a server run, so the folder the file
        // sits in is known.
        const QString path = makeDatabase(dir, QStringLiteral("data/t.mdb"));
        // Replaces "<db>" with the database's folder and "<tmp>" with the other folder; the text
        // is taken by value, so the fetched strings stay as written.
        const auto place = [&](QString text) {
            return text.replace(QStringLiteral("<db>"), dir.filePath(QStringLiteral("data")))
                .replace(QStringLiteral("<tmp>"), dir.filePath(QStringLiteral("elsewhere")));
        };
        Db db;
        QVERIFY(db.open(path));
        // The path is bound as a parameter, so quotes or slashes in it cannot change the
        // statement.
        QVERIFY(db.exec(QStringLiteral("UPDATE SysInfo SET F_BakPath = :p"),
                        {{QStringLiteral("p"), place(stored)}}));
        QString error;
        QVERIFY2(DatabaseCreator(SavePass(QString())).upgrade(db, &error), qPrintable(error));
        QCOMPARE(column(db, QStringLiteral("SELECT F_BakPath FROM SysInfo")),
                 QStringList{place(after)});
    }

    void upgradeOfAFailingDatabaseChangesNothing()
    {
        QTemporaryDir dir;
        Db db;
        QVERIFY(db.open(makeDatabase(dir)));
        // A configuration table that no longer fits the seed makes the upgrade fail midway.
        QVERIFY(db.execScript(QStringLiteral("DELETE FROM Limits; DROP TABLE cfg_stat; "
                                             "CREATE TABLE cfg_stat (F_ID INTEGER PRIMARY KEY, "
                                             "F_name TEXT);")));
        QString error;
        // The upgrade must fail and report why.
        QVERIFY(!DatabaseCreator(SavePass(QString())).upgrade(db, &error));
        QVERIFY(!error.isEmpty());
        // Whatever the upgrade wrote before failing is undone: Limits stays empty, no temporary
        // objects remain, and no transaction is left open on the connection.
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM Limits")), 0);
        QCOMPARE(privateObjects(db), 0);
        QVERIFY(!db.inTransaction());
    }
};

ORV_TEST(SchemaTest)
#include "SchemaTest.moc"
