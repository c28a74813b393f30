/*
 * Keeps the operator accounts in OperList and their permissions in OperLimit, talking to the
 * database through Db only. save first runs the form checks with no database access. It then opens
 * a transaction and checks the built-in administrator and duplicate names, writes the row,
 * replaces the permission rows and commits. Every entry point returns an OperatorOutcome, which
 * carries the header's message, its kind and the field the editor should focus. remove and
 * changePassword write without a transaction.
 */
#include "OperatorAccounts.h"

#include "app/Passwords.h"
#include "db/Database.h"

namespace {

using Kind = Platform::MessageKind;
using Field = OperatorOutcome::Field;

// Every refusal has ok left false and id 0, so a caller can tell it from a success by ok alone.
OperatorOutcome refused(const QString &message, Kind kind, Field focus = Field::None)
{
    OperatorOutcome outcome;
    outcome.message = message;
    outcome.kind = kind;
    outcome.focus = focus;
    return outcome;
}

// A failure of any database step is reported as an error with the fixed save-failed message and no
// field to focus.
OperatorOutcome saveFailed()
{
    return refused(OperatorAccounts::SaveFailed, Kind::Error);
}

// The stored name of an operator, or nothing when there is no such row.
std::optional<QString> storedName(Db &db, qint64 id)
{
    // A failed query and a missing row both give nullopt, so callers cannot tell the two apart.
    const QueryResult r = db.query(QStringLiteral("select F_Name from OperList where F_ID = :id"),
                                   {{QStringLiteral("id"), id}});
    if (!r.ok || r.rows.rowCount() == 0)
        return std::nullopt;
    return r.rows.text(0, 0);
}

// The key of another operator of that name in any case, 0 when there is none, -1 on failure.
qint64 otherOperatorNamed(Db &db, const QString &name, qint64 id)
{
    // Every other row's name is read and compared here. For a new operator the id is 0, so the row
    // of every operator whose key is not 0 is compared.
    const QueryResult r =
        db.query(QStringLiteral("select F_ID, F_Name from OperList where F_ID <> :id"),
                 {{QStringLiteral("id"), id}});
    if (!r.ok)
        return -1;
    // Compared here rather than by the column's collation, which folds only ASCII letters.
    for (int row = 0; row < r.rows.rowCount(); ++row)
        if (r.rows.text(row, 1).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return r.rows.integer(row, 0);
    return 0;
}

// The checks run in this order and only the first failure is reported: empty name, then a
// confirmation that differs, then a unit scope of 1 with no units. An empty password with an empty
// confirmation passes.
OperatorOutcome check(const OperatorForm &form, const QString &name)
{
    if (name.isEmpty())
        return refused(OperatorAccounts::NameEmpty, Kind::Information, Field::Name);
    if (form.confirmation != form.password)
        return refused(OperatorAccounts::ConfirmationWrong, Kind::Information, Field::Confirmation);
    if (form.unitScope == 1 && form.units.trimmed().isEmpty())
        return refused(OperatorAccounts::UnitsMissing, Kind::Information, Field::Units);
    // The successful outcome carries the form's id; for a new operator save replaces it with the
    // key of the inserted row.
    return {true, {}, Kind::Information, Field::None, form.id};
}

// Replaces an operator's permission rows: it deletes them all by name, then inserts each offered
// permission that is ticked, in the offered order (by F_code). A ticked name that is not offered
// is dropped. The first failure returns false and stops there, and save then reports a failure
// without committing.
bool writePermissions(Db &db, const QString &name, const QStringList &ticked)
{
    if (!db.exec(QStringLiteral("delete from OperLimit where F_OperName = :name"),
                 {{QStringLiteral("name"), name}}))
        return false;
    QString error;
    const QStringList offered = OperatorAccounts::offeredPermissions(db, &error);
    // offeredPermissions fills the error only on failure, so an empty offer is a success that
    // leaves the operator with no permissions.
    if (!error.isEmpty())
        return false;
    for (const QString &permission : offered) {
        if (!ticked.contains(permission))
            continue;
        if (!db.exec(
                QStringLiteral("insert into OperLimit(F_OperName,F_lmtName) values(:name,:lmt)"),
                {{QStringLiteral("name"), name}, {QStringLiteral("lmt"), permission}}))
            return false;
    }
    return true;
}

} // namespace

SqlStatement OperatorAccounts::listStatement(bool withDisabled)
{
    // The always-true condition lets the optional filter begin with "and" whether or not it is
    // added.
    SqlStatement s(QStringLiteral("select * from OperList where (1=1) "));
    if (!withDisabled)
        s.append(QStringLiteral("and F_flag = false "));
    return s.append(QStringLiteral("order by F_ID"));
}

QString OperatorAccounts::deleteQuestion(const QString &name)
{
    return QStringLiteral("真的要删除当前操作员 \"%1\" 吗？").arg(name);
}

bool OperatorAccounts::isBuiltIn(const QString &name)
{
    return name.trimmed().compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0;
}

QStringList OperatorAccounts::offeredPermissions(Db &db, QString *error)
{
    // Only Limits rows with F_flag true are offered, ordered by code; this order is also the tick
    // list's order in the editor.
    const QueryResult r =
        db.query(QStringLiteral("select F_name from Limits where F_flag = true order by F_code"));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return {};
    }
    QStringList names;
    for (int row = 0; row < r.rows.rowCount(); ++row)
        names << r.rows.text(row, 0);
    return names;
}

std::optional<OperatorForm> OperatorAccounts::load(Db &db, qint64 id, QString *error)
{
    const QueryResult r = db.query(
        QStringLiteral("select F_Name, F_Mem, F_clFlag, F_carS from OperList where F_ID = :id"),
        {{QStringLiteral("id"), id}});
    // The error text is the database's own on a failed query, or "no operator <id>" when the query
    // worked but found no row.
    if (!r.ok || r.rows.rowCount() == 0) {
        if (error)
            *error = r.ok ? QStringLiteral("no operator %1").arg(id) : r.error;
        return std::nullopt;
    }
    OperatorForm form;
    form.id = id;
    form.name = r.rows.text(0, 0);
    form.description = r.rows.text(0, 1);
    form.unitScope = int(r.rows.integer(0, 2));
    form.units = r.rows.text(0, 3);
    // The granted permissions are looked up by the operator's stored name, not by the key, in the
    // order they were written.
    const QueryResult granted = db.query(
        QStringLiteral("select F_lmtName from OperLimit where F_OperName = :name order by F_ID"),
        {{QStringLiteral("name"), form.name}});
    if (!granted.ok) {
        if (error)
            *error = granted.error;
        return std::nullopt;
    }
    for (int row = 0; row < granted.rows.rowCount(); ++row)
        form.permissions << granted.rows.text(row, 0);
    return form;
}

OperatorOutcome OperatorAccounts::save(Db &db, const OperatorForm &form)
{
    // The trimmed name is used for every check and write below, so blanks typed around a name are
    // never stored.
    const QString name = form.name.trimmed();
    OperatorOutcome outcome = check(form, name);
    if (!outcome.ok)
        return outcome;

    // Changing an operator with both password fields empty keeps the password. The slow hash is
    // made before the transaction, which holds the file's write lock against other copies.
    const bool newPassword = form.id == 0 || !form.password.isEmpty();
    const QString hash = newPassword ? SavePass(form.password) : QString();

    // The name check and the writes in one transaction, so that another copy of the program
    // cannot slip an operator of the same name in between.
    Transaction transaction(db);
    // If the transaction could not be begun, nothing is read or written.
    if (!transaction.isActive())
        return saveFailed();
    if (form.id != 0) {
        // It is the stored name that is checked, so the administrator's row cannot be changed even
        // by giving it another name.
        const std::optional<QString> stored = storedName(db, form.id);
        if (!stored)
            return saveFailed();
        if (isBuiltIn(*stored))
            return refused(BuiltInNotEditable, Kind::Error);
    }
    // -1 means the lookup failed; any other nonzero value is the key of the clashing operator.
    const qint64 other = otherOperatorNamed(db, name, form.id);
    if (other < 0)
        return saveFailed();
    if (other > 0)
        return refused(DuplicateName, Kind::Information, Field::Name);
    // This applies to a new operator too, so no second "admin" in any case can be created or
    // renamed into.
    if (isBuiltIn(name))
        return refused(BuiltInNotEditable, Kind::Error, Field::Name);

    // The units are saved trimmed whatever the unit scope, so switching the scope back to 0 keeps
    // them in the row.
    SqlParams params{{QStringLiteral("fName"), name},
                     {QStringLiteral("mem"), form.description},
                     {QStringLiteral("clFlag"), form.unitScope},
                     {QStringLiteral("carS"), form.units.trimmed()}};
    if (newPassword)
        params.insert(QStringLiteral("fPassword"), hash);
    DbResult written;
    if (form.id == 0) {
        // A new operator is written with F_flag 0, which is the value listStatement filters on to
        // show operators in use.
        written = db.exec(QStringLiteral("insert into OperList(F_Name,F_PassWord,F_Mem,F_flag,"
                                         "F_clFlag,F_carS) values(:fName,:fPassword,:mem,0,"
                                         ":clFlag,:carS)"),
                          params);
        // The insert's key replaces the id, which is 0 for a new operator; the editor then locates
        // this key in its list.
        outcome.id = written.lastInsertId;
    } else {
        params.insert(QStringLiteral("iID"), form.id);
        written =
            db.exec(QStringLiteral("update OperList set F_Name = :fName,") +
                        (newPassword ? QStringLiteral("F_PassWord = :fPassword,") : QString()) +
                        QStringLiteral("F_Mem = :mem,F_clFlag = :clFlag,F_carS = :carS "
                                       "where F_ID = :iID"),
                    params);
        // Anything other than exactly one changed row, for example when the row has meanwhile been
        // deleted, counts as a failed save.
        if (written.changes != 1)
            return saveFailed();
    }
    // The order matters: the row is written, then its permissions, then the commit, so a failed
    // step leaves nothing committed.
    if (!written || !writePermissions(db, name, form.permissions) || !transaction.commit())
        return saveFailed();
    return outcome;
}

OperatorOutcome OperatorAccounts::remove(Db &db, qint64 id)
{
    // The built-in check needs the stored name; when no name is found the delete is still tried.
    const std::optional<QString> name = storedName(db, id);
    if (name && isBuiltIn(*name))
        return refused(BuiltInNotDeletable, Kind::Error);
    if (!db.exec(QStringLiteral("delete from OperList where F_ID = :id"),
                 {{QStringLiteral("id"), id}}))
        return saveFailed();
    // The deleted key comes back in the outcome with no message.
    return {true, {}, Kind::Information, Field::None, id};
}

OperatorOutcome OperatorAccounts::changePassword(Db &db, const QString &operatorName,
                                                 const QString &oldPassword,
                                                 const QString &newPassword,
                                                 const QString &confirmation)
{
    // The operator is looked up by the exact session name, and only the first row found is used.
    const QueryResult r =
        db.query(QStringLiteral("select F_ID, F_PassWord from OperList where F_Name = :name"),
                 {{QStringLiteral("name"), operatorName}});
    if (!r.ok)
        return saveFailed();
    // The default outcome has ok false and an empty message, so the caller shows nothing.
    if (r.rows.rowCount() == 0)
        return {};
    // The old password is checked first, so a wrong old password is reported even when the new one
    // and its confirmation also differ.
    if (!CheckPass(r.rows.text(0, 1), oldPassword))
        return refused(OldPasswordWrong, Kind::Warning);
    // The two are compared trimmed: "abc " and "abc" pass this check, and the hash is then made
    // from the new password as typed.
    if (newPassword.trimmed() != confirmation.trimmed())
        return refused(NewPasswordWrong, Kind::Information);
    const qint64 id = r.rows.integer(0, 0);
    if (!db.exec(QStringLiteral("update OperList set F_PassWord = :pass where F_ID = :id"),
                 {{QStringLiteral("pass"), SavePass(newPassword)}, {QStringLiteral("id"), id}}))
        return saveFailed();
    // Only this path carries both ok and a message, which the dialog shows as information.
    return {true, PasswordChanged, Kind::Information, Field::None, id};
}
