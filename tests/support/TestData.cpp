/*
 * Builds test rows with bound values through the current data module, and adds or removes triggers
 * that make the database reject writes, in the form each engine needs. addRow underlies
 * addVehicle, addEmployee and addRepairs. refuseWrites and allowWrites apply refuse and
 * dropRefusal to one trigger per write event. joined and plates read first-column values back.
 */
#include "TestData.h"

#include "app/DataModule.h"
#include "db/SqlDialect.h"

#include <QStringList>

qint64 orvtest::addRow(const QString &table, const SqlParams &fields)
{
    QStringList columns;
    QStringList params;
    SqlParams values;
    int n = 0;
    // Columns get numbered placeholders instead of their own names, in the iteration order of
    // fields. For example, {F_code:"A1", F_type:"x"} becomes "insert into T(F_code,F_type)
    // values(:v0,:v1)" with v0 and v1 bound.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it, ++n) {
        columns << it.key();
        params << QStringLiteral(":v%1").arg(n);
        values.insert(QStringLiteral("v%1").arg(n), it.value());
    }
    const DbResult done = dm().db().exec(
        QStringLiteral("insert into ") + table + QLatin1Char('(') + columns.join(QLatin1Char(',')) +
            QStringLiteral(") values(") + params.join(QLatin1Char(',')) + QLatin1Char(')'),
        values);
    // Callers treat 0 as failure, as addRepairs does by testing the id as a boolean.
    return done.ok ? done.lastInsertId : 0;
}

qint64 orvtest::addVehicle(const Vehicle &v)
{
    return addRow(QStringLiteral("T_cars"), {{QStringLiteral("F_code"), v.plate},
                                             {QStringLiteral("F_GSoffice"), v.unit},
                                             {QStringLiteral("F_useFlag"), v.outOfService},
                                             {QStringLiteral("F_pinPai"), v.brand},
                                             {QStringLiteral("F_type"), v.type},
                                             {QStringLiteral("F_JSempname"), v.driver}});
}

qint64 orvtest::addVehicle(const QString &plate, const QString &unit, bool outOfService)
{
    return addVehicle(Vehicle{plate, unit, outOfService});
}

qint64 orvtest::addEmployee(const QString &name, bool outOfService, const QString &dept)
{
    return addRow(QStringLiteral("t_employee"), {{QStringLiteral("F_name"), name},
                                                 {QStringLiteral("F_useFlag"), outOfService},
                                                 {QStringLiteral("F_dept"), dept}});
}

bool orvtest::addRepairs(const std::vector<Repair> &rows)
{
    for (const Repair &r : rows) {
        // Stops at the first row whose insert fails. Rows already written stay.
        if (!addRow(QStringLiteral("T_WXrec"), {{QStringLiteral("F_CPcode"), r.plate},
                                                {QStringLiteral("F_WXdate"), r.date},
                                                {QStringLiteral("F_WXprice"), r.price},
                                                {QStringLiteral("F_memo1"), r.memo},
                                                {QStringLiteral("F_WXdayNum"), r.days},
                                                {QStringLiteral("F_WXtype"), r.type},
                                                {QStringLiteral("F_WXmemo1"), r.note}}))
            return false;
    }
    return true;
}

bool orvtest::refuse(Db &db, const Refusal &r)
{
    // Parentheses keep a condition containing "or" intact once it follows "when".
    const QString when =
        r.condition.isEmpty() ? QString() : QStringLiteral(" when (%1)").arg(r.condition);
    // The file engine takes the raise directly in the trigger body. The server needs a function
    // first and then a trigger that executes it, both under r.name.
    if (!db.isServer())
        return db
            .exec(QStringLiteral("create trigger %1 before %2 on %3%4 begin select "
                                 "raise(abort, %5); end")
                      .arg(r.name, r.event, r.table, when, SqlDialect::quoted(r.message)))
            .ok;
    // The server's trigger runs a function; a delete goes on with the old row, the others with
    // the new one.
    return db.exec(QStringLiteral("create or replace function %1() returns trigger language "
                                  "plpgsql as $body$ begin raise exception %2; end $body$")
                       .arg(r.name, SqlDialect::quoted(r.message)))
               .ok &&
           db.exec(QStringLiteral("create trigger %1 before %2 on %3 for each row%4 execute "
                                  "function %1()")
                       .arg(r.name, r.event, r.table, when))
               .ok;
}

bool orvtest::dropRefusal(Db &db, const Refusal &r)
{
    if (!db.isServer())
        return db.exec(QStringLiteral("drop trigger if exists ") + r.name).ok;
    // The trigger is dropped before the function it runs. If the trigger drop fails, && skips the
    // function drop.
    return db.exec(QStringLiteral("drop trigger if exists %1 on %2").arg(r.name, r.table)).ok &&
           db.exec(QStringLiteral("drop function if exists %1()").arg(r.name)).ok;
}

namespace {
orvtest::Refusal writeRefusal(const char *event, const QString &table)
{
    // Names such as refuse_update_T_cars keep the three triggers on one table apart. The empty
    // condition applies them to every row.
    return {QStringLiteral("refuse_%1_%2").arg(QLatin1String(event), table), QLatin1String(event),
            table, QString()};
}
} // namespace

bool orvtest::refuseWrites(const QString &table)
{
    for (const char *event : {"insert", "update", "delete"})
        if (!refuse(dm().db(), writeRefusal(event, table)))
            return false;
    return true;
}

bool orvtest::allowWrites(const QString &table)
{
    // Drop results are ignored and the function always returns true.
    for (const char *event : {"insert", "update", "delete"})
        dropRefusal(dm().db(), writeRefusal(event, table));
    return true;
}

QString orvtest::joined(Db &db, const QString &sql, const QString &separator)
{
    const QueryResult r = db.query(sql);
    // A failing query is only logged. The caller still gets a string back.
    if (!r)
        qWarning("%s: %s", qPrintable(sql), qPrintable(r.error));
    QStringList values;
    for (int row = 0; row < r.rows.rowCount(); ++row)
        values << r.rows.text(row, 0);
    return values.join(separator);
}

QString orvtest::restrictedUnitsStored()
{
    QString quoted = QuotedUnit;
    // Doubling the quote gives the SQL literal form, so the result reads '一车队','O''Neil车队'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("'") + PlainUnit + QStringLiteral("','") + quoted + QStringLiteral("'");
}

QStringList orvtest::plates(Db &db)
{
    const QueryResult r = db.query(QStringLiteral("select F_code from T_cars order by F_code"));
    QStringList values;
    for (int row = 0; row < r.rows.rowCount(); ++row)
        values << r.rows.text(row, 0);
    return values;
}
