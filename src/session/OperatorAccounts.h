#pragma once
#include "app/Platform.h"
#include "db/SqlStatement.h"

#include <QString>
#include <QStringList>
#include <optional>

class Db;

// An operator as the operator editor shows and saves it.
struct OperatorForm {
    qint64 id = 0;           // OperList.F_ID; 0 for a new operator
    QString name;            // as typed; saved trimmed
    QString password;        // as typed, untrimmed. Changing an operator with both password fields
    QString confirmation;    // left empty keeps the stored password.
    QString description;     // F_Mem
    int unitScope = 0;       // F_clFlag: 0 全部显示所有公司, 1 只看自己所属公司
    QString units;           // F_carS, kept (trimmed) whatever the scope
    QStringList permissions; // Limits.F_name of the ticked permissions
};

// What a save, a deletion or a change of password tells the operator, and where the editor puts
// the focus. An empty message shows nothing.
struct OperatorOutcome {
    enum class Field { None, Name, Confirmation, Units };
    bool ok = false;
    QString message;
    Platform::MessageKind kind = Platform::MessageKind::Information;
    Field focus = Field::None;
    qint64 id = 0; // the saved operator's key
};

// The administration of operators without a window: the operator list and editor, and the
// change-password dialog, call these and show what comes back.
namespace OperatorAccounts {
inline const QString NameEmpty = QStringLiteral("操作员名称不能为空！");
inline const QString ConfirmationWrong = QStringLiteral("验正码不正确，请重新确认输入！");
inline const QString UnitsMissing = QStringLiteral("所属公司名称不能为空！");
inline const QString DuplicateName = QStringLiteral("操作员名称重复，请重新输入！");
inline const QString BuiltInNotEditable = QStringLiteral("此用户为系统默认用户，不能修改和编辑！");
inline const QString BuiltInNotDeletable = QStringLiteral("此用户为系统默认用户，不能删除！");
inline const QString SaveFailed = QStringLiteral("保存失败，请检测数据库连接！");
inline const QString OldPasswordWrong = QStringLiteral("旧口令输入错误，不能更改！");
inline const QString NewPasswordWrong = QStringLiteral("新口令错误，不能更改！");
inline const QString PasswordChanged = QStringLiteral("更改口令成功！");

// The operator list, by key: the operators in use, and those out of use too when asked.
SqlStatement listStatement(bool withDisabled);
// 删除's question about that operator.
QString deleteQuestion(const QString &name);

// "admin" in any case, blanks around it ignored.
bool isBuiltIn(const QString &name);

// The names of the permissions the editor offers (Limits rows with F_flag set), by code.
QStringList offeredPermissions(Db &db, QString *error = nullptr);

// An operator as the editor opens it for a change: the password fields stay empty (the stored
// hash gives nothing back) and the permissions are the granted names.
std::optional<OperatorForm> load(Db &db, qint64 id, QString *error = nullptr);

// Checks the form and saves the operator with its permissions in one transaction: the row, then
// its OperLimit rows replaced by the ticked permissions that are offered. Refuses an empty name,
// a confirmation that differs, a restriction without units, a name taken by another operator in
// any case, and the built-in administrator.
OperatorOutcome save(Db &db, const OperatorForm &form);

// Deletes an operator (its permission rows stay); refuses the built-in administrator.
OperatorOutcome remove(Db &db, qint64 id);

// The logged-in operator changes the own password. A wrong old password or a new one that
// differs from its confirmation (compared trimmed) changes nothing; no such operator says
// nothing at all.
OperatorOutcome changePassword(Db &db, const QString &operatorName, const QString &oldPassword,
                               const QString &newPassword, const QString &confirmation);
} // namespace OperatorAccounts
