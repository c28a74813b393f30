// The second engine: the server's form of the program's statements, choosing the engine by the
// address, and, when the run has a test server (scripts/test --postgres), the same schema, seed
// rows, comparisons, numbers and copies on the server as on the file.
#include "DbCount.h"
#include "support/TestMain.h"
#include "support/TestServer.h"

#include "app/Passwords.h"
#include "db/Connection.h"
#include "db/DatabaseCopy.h"
#include "db/DemoData.h"
#include "db/SqlDialect.h"
#include "db/SqlStatement.h"

#include <QTemporaryDir>
#include <QtTest>

using dbtest::count;

namespace {

// Every test builds its creator the same way, so a file and a server database made in one test
// start from the same settings.
DatabaseCreator creator()
{
    return DatabaseCreator(SavePass(QString()));
}

// Collects three figures: the rounded sum of F_WXprice, the rounded sum of F_shijiLC, and the
// count of cars with F_useFlag 0. Rounding keeps small floating differences between the engines
// out of the comparison.
SeedReport sumsOfMoney(Db &db)
{
    SeedReport sums;
    // Each entry pairs the statement text with its result, so an unequal comparison shows which
    // figure differs.
    for (const char *figure :
         {"select round(sum(F_WXprice)) from T_WXrec", "select round(sum(F_shijiLC)) from T_YHrec",
          "select count(*) from T_cars where F_useFlag = 0"})
        sums.append({QLatin1String(figure), count(db, QLatin1String(figure))});
    return sums;
}

} // namespace

// The server field holds the test server's address, or empty when the run has none, and the
// server-only tests skip on empty. QtTest runs initTestCase before the other slots even though it
// is declared further down, so the field is set before any test reads it.
class ServerEngineTest : public QObject {
    Q_OBJECT

    QString server;

    // Asks TestServer for a fresh database. On failure it returns an empty address and prints the
    // error as a warning, so every caller has to check for empty.
    QString newDatabase()
    {
        QString error;
        const QString address = TestServer::newDatabase(&error);
        if (address.isEmpty())
            qWarning("%s", qPrintable(error));
        return address;
    }

    // A new seeded database on the test server; skips without one.
    void seededServerDatabase(QString *address)
    {
        // QSKIP here only leaves this helper, so *address stays empty and the caller must return
        // when it sees that.
        if (server.isEmpty())
            QSKIP("no test server (scripts/test --postgres)");
        const QString made = newDatabase();
        QString error;
        // A failed QVERIFY2 also returns before *address is set, which again leaves the caller an
        // empty address.
        QVERIFY2(creator().create(made, &error), qPrintable(error));
        *address = made;
    }

private slots:
    // Each row gives a statement in the file's form, its expected server form, and the parameter
    // names in the order they were numbered.
    void serverForm_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QStringList>("names");
        const QStringList none;
        // Trace: :x becomes $1, :X reuses $1 because names ignore case, and :y becomes $2. The
        // names list keeps the first spelling, x, and then y.
        QTest::newRow("names numbered, one number per name in any case")
            << "select * from T where a = :x and b = :X and c = :y"
            << "select * from T where a = $1 and b = $1 and c = $2" << QStringList{"x", "y"};
        // A colon inside a string literal and the :: cast are not parameters, so the statement
        // passes through unchanged and no names are found.
        QTest::newRow("colon in a literal and a cast") << "select ':x', a::text from T"
                                                       << "select ':x', a::text from T" << none;
        // The #y-m-d# literal becomes a quoted date with the month and day padded to two digits.
        QTest::newRow("date literal") << "where F_WXdate >= #2009-3-1#"
                                      << "where F_WXdate >= '2009-03-01'" << none;
        // like becomes ilike so that matching ignores case as it does on the file, and the escape
        // clause is kept.
        QTest::newRow("like ignores case as on the file")
            << "where F_code like :p escape '\\'"
            << "where F_code ilike $1 escape '\\'" << QStringList{"p"};
        QTest::newRow("no planner hint before the vehicles' sub-select")
            << "where F_CPcode in (select F_code from T_cars)"
            << "where F_CPcode in (select F_code from T_cars)" << none;
        QTest::newRow("ifnull") << "select ifnull(a, 0) from T"
                                << "select coalesce(a, 0) from T" << none;
        // "is :emp" becomes "is not distinct from $1", so a null parameter still matches a null
        // column. The plain "is null" and "is not null" are left as they are.
        QTest::newRow("is a value")
            << "where F_EmpName is :emp and x is null and y is not null"
            << "where F_EmpName is not distinct from $1 and x is null and y is not null"
            << QStringList{"emp"};
        QTest::newRow("collate nocase dropped")
            << "where name = 'a' collate nocase order by name COLLATE NOCASE"
            << "where name = 'a' order by name" << none;
        // main maps to public and temp maps to pg_temp.
        QTest::newRow("schema names")
            << "insert into main.KeyValue select * from temp.KeyValue"
            << "insert into public.KeyValue select * from pg_temp.KeyValue" << none;
        // Double-quoted and bracketed names both come out lowercased in double quotes.
        QTest::newRow("quoted names fold") << "select \"F_Code\", [F_Name] from T"
                                           << "select \"f_code\", \"f_name\" from T" << none;
        QTest::newRow("booleans") << "where F_useFlag = false or x = true"
                                  << "where F_useFlag = 0 or x = 1" << none;
        // A unary plus in front of an operand is dropped, for example +F_WXdate, (+a), +1 and then
        // +b. A plus between two operands is kept, as in a + b, a+ 1, sum(x) +1, 'a' + 2 and end +
        // c.
        QTest::newRow("the file's no-index plus dropped, additions kept")
            << "where (1=1) and +F_WXdate >= :f and (+a) = -b and x = +1 or y between +1 and 2 "
               "select a + b, a+ 1, sum(x) +1, 'a' + 2, case when a then +b else 0 end + c"
            << "where (1=1) and F_WXdate >= $1 and (a) = -b and x = 1 or y between 1 and 2 "
               "select a + b, a+ 1, sum(x) +1, 'a' + 2, case when a then b else 0 end + c"
            << QStringList{"f"};
        // A bare false or true used as a condition stays as it is. Only a comparison with true
        // becomes a comparison with 1.
        QTest::newRow("a truth value as the condition")
            << "select * from T where false and not true or x = true"
            << "select * from T where false and not true or x = 1" << none;
    }
    // simplified() on both sides makes the comparison ignore differences in whitespace. found
    // collects the parameter names that serverForm numbered.
    void serverForm()
    {
        QFETCH(QString, sql);
        QFETCH(QString, server);
        QFETCH(QStringList, names);
        QStringList found;
        QCOMPARE(SqlDialect::serverForm(sql, &found).simplified(), server.simplified());
        QCOMPARE(found, names);
    }

    // The type words are mapped: INTEGER PRIMARY KEY AUTOINCREMENT becomes bigserial primary key,
    // TEXT COLLATE NOCASE becomes citext, REAL becomes double precision, BLOB becomes bytea and
    // INTEGER becomes bigint. A rowid bigserial column is also appended.
    void serverScriptKinds()
    {
        const QString script = SqlDialect::serverScript(QStringLiteral(
            "-- the office's tables\n"
            "CREATE TABLE IF NOT EXISTS T (F_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
            "F_name TEXT COLLATE NOCASE, F_price REAL, F_pic BLOB, F_flag INTEGER DEFAULT 0);\n"
            "INSERT INTO T (F_name) VALUES ('INTEGER; REAL (x)');"));
        QVERIFY2(script.contains(QLatin1String(
                     "(F_ID bigserial primary key, F_name citext, F_price double precision, "
                     "F_pic bytea, F_flag bigint DEFAULT 0, rowid bigserial)")),
                 qPrintable(script));
        // The string literal holds type words, a semicolon and parentheses, and it must come
        // through untouched.
        QVERIFY2(script.contains(QLatin1String("VALUES ('INTEGER; REAL (x)')")),
                 qPrintable(script));
    }

    // URIs with a postgres scheme and key=value lists choose the server. An = inside a file name
    // alone does not.
    void addressChoosesTheEngine_data()
    {
        QTest::addColumn<QString>("ds");
        QTest::addColumn<bool>("server");
        QTest::newRow("uri") << "postgresql://clerk@db.office/cars" << true;
        QTest::newRow("short uri") << "postgres://db/cars" << true;
        QTest::newRow("key=value") << "host=db.office dbname=cars user=clerk" << true;
        QTest::newRow("path") << "/srv/data/OrvCARs.mdb" << false;
        QTest::newRow("relative path with =") << "data/a=b.mdb" << false;
        QTest::newRow("windows path") << "C:\\data\\OrvCARs.mdb" << false;
    }
    void addressChoosesTheEngine()
    {
        QFETCH(QString, ds);
        QFETCH(bool, server);
        QCOMPARE(DbEngines::isServerAddress(ds), server);
    }

    // An unreachable server takes the path of a missing file: a message, a closed connection.
    void unreachableServerFails()
    {
        // Port 1 on the loopback address with connect_timeout=2 makes the connection fail within
        // seconds. Both the URI form and the key=value form are tried.
        for (const QString &address :
             {QStringLiteral("postgresql://nobody@127.0.0.1:1/cars?connect_timeout=2"),
              QStringLiteral("host=127.0.0.1 port=1 dbname=cars connect_timeout=2")}) {
            Db db;
            QString error;
            QVERIFY(!db.open(address, QString::fromLatin1(Db::DefaultKey), &error));
            QVERIFY(!db.isOpen());
            QVERIFY2(!error.isEmpty(), qPrintable(address));
            // A statement on the connection that failed to open reports failure rather than
            // running.
            QVERIFY(!db.exec(QStringLiteral("select 1")).ok);
        }
    }

    // An empty address here makes every server test skip.
    void initTestCase() { server = TestServer::address(); }

    // The same creator seeds a temporary file and a new server database. Their seed reports and
    // their per-table row counts must be equal.
    void seededLikeTheFile()
    {
        if (server.isEmpty())
            QSKIP("no test server (scripts/test --postgres)");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("seeded.mdb"));
        const QString address = newDatabase();
        QVERIFY(!address.isEmpty());
        SeedReport onFile, onServer;
        QString error;
        QVERIFY2(creator().create(file, &error, &onFile), qPrintable(error));
        QVERIFY2(creator().create(address, &error, &onServer), qPrintable(error));
        QCOMPARE(onServer, onFile);
        Db a, b;
        QVERIFY(a.open(file) && b.open(address, {}, &error));
        QCOMPARE(DemoData::tableCounts(b), DemoData::tableCounts(a));
        // A second creation is refused; an upgrade adds nothing.
        QVERIFY(!creator().create(address, &error));
        SeedReport again;
        QVERIFY2(creator().upgrade(b, &error, &again), qPrintable(error));
        // Every table the upgrade reports must have 0 rows added.
        for (const auto &[table, rows] : std::as_const(again))
            QVERIFY2(rows == 0, qPrintable(table));
    }

    void engineRules()
    {
        QString address, error;
        // An empty address means the helper skipped or failed, and the test has already been
        // marked.
        seededServerDatabase(&address);
        if (address.isEmpty())
            return;
        Db db;
        QVERIFY(db.open(address, {}, &error));
        const QString car =
            QStringLiteral("insert into T_cars (F_code, F_type, F_buyDate, F_useFlag, F_carImage1) "
                           "values (:code, :type, :date, :flag, :pic)");
        // The explicit length 6 makes the array hold exactly these bytes. The blob read back later
        // must match it byte for byte.
        const QByteArray picture("\x00\x01\xff'\\x", 6);
        // The first car binds a QDate and false, and the second binds a date string, true and a
        // null picture, so both kinds of binding reach the server.
        const DbResult first = db.exec(car, {{"code", "浙Aab01"},
                                             {"type", "Car"},
                                             {"date", QDate(2009, 3, 1)},
                                             {"flag", false},
                                             {"pic", picture}});
        QVERIFY2(first.ok, qPrintable(first.error));
        QCOMPARE(first.changes, 1);
        // lastInsertId comes from the server's serial column, so it must be positive.
        QVERIFY(first.lastInsertId > 0);
        QVERIFY(db.exec(car, {{"code", "浙Aab02"},
                              {"type", "car"},
                              {"date", "2009-04-01"},
                              {"flag", true},
                              {"pic", QVariant()}}));
        // Case-blind comparisons, like with its escape, grouping and sorting, as on the file.
        QCOMPARE(count(db, "select count(*) from T_cars where F_code = '浙AAB01'"), 1);
        // 'CAR' matches both "Car" and "car", which gives 2. The distinct count below is 1 for the
        // same reason.
        QCOMPARE(count(db, "select count(*) from T_cars where F_type in ('CAR')"), 2);
        QCOMPARE(count(db, "select count(distinct F_type) from T_cars"), 1);
        // A Contains pattern of AB0 matches both 浙Aab01 and 浙Aab02 when case is ignored, which
        // gives 2.
        SqlStatement like(QStringLiteral("select count(*) from T_cars where 1=1 "));
        like.appendLike(QStringLiteral("and F_code"), QStringLiteral("p"), QStringLiteral("AB0"),
                        SqlStatement::Like::Contains);
        QCOMPARE(db.query(like.sql, like.params).rows.integer(0, 0), 2);
        // If _ were a wildcard, a_ would match the "ab" in both codes. Because it is escaped and
        // taken literally, the result is 0.
        SqlStatement literal(QStringLiteral("select count(*) from T_cars where 1=1 "));
        literal.appendLike(QStringLiteral("and F_code"), QStringLiteral("p"), QStringLiteral("a_"),
                           SqlStatement::Like::Contains);
        QCOMPARE(db.query(literal.sql, literal.params).rows.integer(0, 0), 0);
        // Only 浙Aab02 has a buy date on or after 2009-03-02 and a true flag, so the count is 1.
        QCOMPARE(count(db, "select count(*) from T_cars where F_buyDate >= #2009-3-2# and "
                           "F_useFlag = true"),
                 1);
        // Sorted in descending order, row 0 is 浙Aab02 with a null picture and row 1 is 浙Aab01 with
        // the picture.
        const QueryResult read = db.query(QStringLiteral(
            "select F_code, F_carImage1, F_useFlag from T_cars order by F_code desc"));
        QVERIFY2(read.ok, qPrintable(read.error));
        // The column name must come back as F_code in its original case, not in the lowercase the
        // server folds unquoted names to.
        QCOMPARE(read.rows.columnName(0), QStringLiteral("F_code"));
        QCOMPARE(read.rows.text(0, 0), QStringLiteral("浙Aab02"));
        QCOMPARE(read.rows.blob(1, 1), picture);
        QVERIFY(read.rows.isNull(0, 1));
        // The boolean flag is read back as an integer.
        QCOMPARE(read.rows.kind(0, 2), ResultSet::Kind::Integer);

        // A number is held once, whatever its case; the failed save leaves nothing.
        const QString employee =
            QStringLiteral("insert into T_employee (F_code, F_name) values (:code, :name)");
        QVERIFY(db.exec(employee, {{"code", "e01a"}, {"name", "张三"}}));
        {
            // Inside the transaction e02 succeeds, but E01A fails because codes compare without
            // case and e01a already exists. The transaction then ends without a commit, which
            // drops e02 as well, leaving 1 row.
            Transaction t(db);
            QVERIFY(t.isActive());
            QVERIFY(db.exec(employee, {{"code", "e02"}, {"name", "李四"}}));
            QVERIFY(!db.exec(employee, {{"code", "E01A"}, {"name", "王五"}}));
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(count(db, "select count(*) from T_employee"), 1);

        // Work tables are the connection's own.
        Db other;
        QVERIFY(other.open(address));
        // Both connections create a table with the same name, and each gets its own.
        QVERIFY(SqlDialect::makePrivateTable(db, QStringLiteral("tempCLtotal"), &error));
        QVERIFY(SqlDialect::makePrivateTable(other, QStringLiteral("tempCLtotal"), &error));
        QVERIFY(db.exec(QStringLiteral("insert into tempCLtotal (F_CPcode) select F_code from "
                                       "T_cars")));
        // The copied code matches 'AAB01' case-blindly, so db counts 1 row. The other connection's
        // table is still empty.
        QCOMPARE(count(db, "select count(*) from tempCLtotal where F_CPcode = '浙AAB01'"), 1);
        QCOMPARE(count(other, "select count(*) from tempCLtotal"), 0);
        // Naming the table through public shows no rows either.
        QCOMPARE(count(other, "select count(*) from public.tempCLtotal"), 0);
    }

    // The server drops the connection in the middle of saves: the transaction in progress fails
    // and says so, what was saved before stays, and the next statement finds the server again.
    void lostConnectionIsReportedThenMadeAgain()
    {
        QString address;
        seededServerDatabase(&address);
        if (address.isEmpty())
            return;
        Db db, admin;
        QVERIFY(db.open(address) && admin.open(address));
        const QString employee =
            QStringLiteral("insert into T_employee (F_code, F_name) values (:code, 'x')");
        // Reads the process id of db's session and has the separate admin connection end it,
        // waiting up to 5000 ms.
        const auto dropConnection = [&] {
            const qint64 pid = count(db, "select pg_backend_pid()");
            QVERIFY(admin.query(QStringLiteral("select pg_terminate_backend(:pid, 5000)"),
                                {{"pid", pid}}));
        };
        // e1 is saved before the transaction starts and must survive it.
        QVERIFY(db.exec(employee, {{"code", "e1"}}));
        {
            Transaction t(db);
            QVERIFY(db.exec(employee, {{"code", "e2"}}));
            dropConnection();
            // After the drop, e3 must fail with a message. e4 must fail too, so that no statement
            // of the broken transaction is saved on its own.
            const DbResult lost = db.exec(employee, {{"code", "e3"}});
            QVERIFY(!lost.ok);
            QVERIFY(!lost.error.isEmpty());
            QVERIFY(!db.exec(employee, {{"code", "e4"}}));
            QVERIFY(!t.commit());
        }
        QVERIFY(!db.inTransaction());
        // Only e1 remains, because e2 was lost with the transaction.
        QCOMPARE(count(db, "select count(*) from T_employee"), 1);
        // Outside a transaction a save either fails and says so or is done, never both.
        dropConnection();
        // Either outcome is allowed here. The next save, e6, must succeed, which shows the
        // connection was made again.
        const bool saved = db.exec(employee, {{"code", "e5"}}).ok;
        QVERIFY(db.exec(employee, {{"code", "e6"}}));
        // e1 and e6 always remain, and e5 adds 1 exactly when its exec reported success.
        QCOMPARE(count(admin, "select count(*) from T_employee"), 2 + (saved ? 1 : 0));
        QCOMPARE(count(admin, "select count(*) from T_employee where F_code = 'e5'"),
                 saved ? 1 : 0);
    }

    // The demo fleet to the server and back: the same rows, counts and sums on every engine.
    void copyBothWays()
    {
        // Fixed demo options keep the fleet small and the same for the file, the server copy and
        // the copy back.
        if (server.isEmpty())
            QSKIP("no test server (scripts/test --postgres)");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("demo.mdb"));
        DemoOptions options;
        options.vehicles = 8;
        options.months = 3;
        options.seed = 3;
        QString error;
        QVERIFY2(DemoData::create(creator(), file, options, nullptr, &error), qPrintable(error));
        const QString address = newDatabase();
        // The data goes from the file to the server, then from the server to a new file. All three
        // must agree on their row counts and money figures.
        const DatabaseCopy::Outcome there = DatabaseCopy::copy(file, address);
        QVERIFY2(there.ok, qPrintable(there.error));
        const QString back = dir.filePath(QStringLiteral("back.mdb"));
        const DatabaseCopy::Outcome again = DatabaseCopy::copy(address, back);
        QVERIFY2(again.ok, qPrintable(again.error));
        Db a, b, c;
        QVERIFY(a.open(file) && b.open(address) && c.open(back));
        QCOMPARE(DemoData::tableCounts(b), DemoData::tableCounts(a));
        QCOMPARE(DemoData::tableCounts(c), DemoData::tableCounts(a));
        QCOMPARE(sumsOfMoney(b), sumsOfMoney(a));
        QCOMPARE(sumsOfMoney(c), sumsOfMoney(a));
        // New rows are numbered past the copied ones.
        const DbResult added =
            b.exec(QStringLiteral("insert into T_employee (F_code, F_name) values ('x9', 'x')"));
        QVERIFY2(added.ok, qPrintable(added.error));
        // The sequence behind F_ID must be past the copied ids, so the new row gets the largest
        // id.
        QCOMPARE(added.lastInsertId, count(b, "select max(F_ID) from T_employee"));
        // A target that is not empty is refused and left as it was.
        const DatabaseCopy::Outcome refused = DatabaseCopy::copy(file, address);
        QVERIFY(!refused.ok);
        QCOMPARE(count(b, "select count(*) from T_employee"),
                 count(a, "select count(*) from T_employee") + 1);
    }
};

ORV_TEST(ServerEngineTest)
#include "ServerEngineTest.moc"
