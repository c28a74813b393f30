/*
 * Writes operators and their permissions straight into the database of the current data module,
 * and reads back permissions, the operator count and log rows for tests to check. Every function
 * goes through dm(), so a data module must already be connected.
 */
#include "OperatorFixture.h"

#include "app/DataModule.h"
#include "app/Passwords.h"

bool orvtest::addOperator(const QString &name, const QString &password, const QString &offices,
                          const QStringList &permissions)
{
    Db &db = dm().db();
    // F_clFlag is 1 only when offices holds non-blank text. The password column gets SavePass of
    // the password.
    if (!db.exec(QStringLiteral("insert into OperList(F_Name,F_PassWord,F_Mem,F_flag,F_clFlag,"
                                "F_carS) values(:name,:pass,'',0,:cl,:cars)"),
                 {{QStringLiteral("name"), name},
                  {QStringLiteral("pass"), SavePass(password)},
                  {QStringLiteral("cl"), offices.trimmed().isEmpty() ? 0 : 1},
                  {QStringLiteral("cars"), offices}}))
        return false;
    // Returns false at the first failing insert. The operator row and any earlier permission rows
    // stay in the database.
    for (const QString &permission : permissions) {
        if (!db.exec(QStringLiteral("insert into OperLimit(F_OperName,F_lmtName) values(:n,:l)"),
                     {{QStringLiteral("n"), name}, {QStringLiteral("l"), permission}}))
            return false;
    }
    return true;
}

QStringList orvtest::grantedPermissions(const QString &name)
{
    const QueryResult r = dm().db().query(
        QStringLiteral("select F_lmtName from OperLimit where F_OperName = :n order by F_ID"),
        {{QStringLiteral("n"), name}});
    QStringList names;
    for (int row = 0; row < r.rows.rowCount(); ++row)
        names << r.rows.text(row, 0);
    return names;
}

qint64 orvtest::operatorCount()
{
    return dm().db().query(QStringLiteral("select count(*) from OperList")).rows.integer(0, 0);
}

QList<QPair<QString, QString>> orvtest::logEntries()
{
    QList<QPair<QString, QString>> entries;
    const QueryResult r =
        dm().db().query(QStringLiteral("select F_EmpName, F_OperType from LogRec order by rowid"));
    // A failed query gives an empty list instead of reading rows.
    for (int row = 0; r.ok && row < r.rows.rowCount(); ++row)
        entries.append({r.rows.text(row, 0), r.rows.text(row, 1)});
    return entries;
}
