#include "LoginAttempts.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/Passwords.h"

LoginAttempts::Outcome LoginAttempts::check(const QString &typedName, const QString &password)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return Outcome::NoName;

    // One statement for the key and the stored password, so that a failure between two reads
    // can never pass for an empty stored password.
    const QueryResult found = dm().db().query(
        QStringLiteral("select F_ID, F_PassWord from OperList where F_Name = :name"),
        {{QStringLiteral("name"), name}});
    if (!found.ok) {
        ShowMess(DataModule::OperationFailed, MessageKind::Error);
        return Outcome::UnknownOperator;
    }
    if (found.rows.rowCount() == 0 || found.rows.integer(0, 0) <= 0)
        return Outcome::UnknownOperator;

    const QString stored = found.rows.text(0, 1);
    if (CheckPass(stored, password)) {
        // An older stored form becomes a hash now that the password is known; should that
        // fail, the login stands and the next one tries again.
        if (PassNeedsRestore(stored))
            dm().db().exec(
                QStringLiteral("update OperList set F_PassWord = :pass where F_ID = :id"),
                {{QStringLiteral("pass"), SavePass(password)},
                 {QStringLiteral("id"), found.rows.integer(0, 0)}});
        return Outcome::Accepted;
    }

    if (++m_count < MaxAttempts)
        return Outcome::WrongPassword;
    dm().WriteLog(m_mode == LoginMode::FirstLogin ? FirstLoginFailed : ChangeFailed);
    return Outcome::Refused;
}
