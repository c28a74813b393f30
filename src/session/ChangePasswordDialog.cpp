/*
 * Lets the logged-in operator change their own password in a fixed-size dialog with three masked
 * fields. 确定 hands the three texts, together with the session's operator name, to
 * OperatorAccounts::changePassword. It shows the message that comes back, if there is one, and
 * then closes the dialog whatever the outcome. 取消 rejects without any check, and Enter moves
 * between the fields instead of pressing a button.
 */
#include "ChangePasswordDialog.h"

#include "OperatorAccounts.h"

#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "widgets/EnterMovesFocus.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ChangePasswordDialog::ChangePasswordDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TfrmModPass"));
    setWindowTitle(Caption);

    // The operator's name comes from the session globals at construction, so it is the operator
    // logged in when the dialog is made.
    lblOperator = new QLabel(
        QStringLiteral("当前操作员：") + Globals::CurrentOperator + QLatin1Char(' '), this);
    lblOperator->setObjectName(QStringLiteral("lblOperator"));
    // Each password field hides its text and is at least 180 pixels wide; the object name is given
    // as Latin-1 text.
    const auto masked = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setEchoMode(QLineEdit::Password);
        edit->setMinimumWidth(180);
        return edit;
    };
    edtOld = masked("edtOld");
    edtNew = masked("edtNew");
    edtCheck = masked("edtCheck");

    btnOK = new QPushButton(QStringLiteral("确定(&O)"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter moves the focus, so no button may take it as the default.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("旧密码："), edtOld);
    fields->addRow(QStringLiteral("新密码："), edtNew);
    fields->addRow(QStringLiteral("校验码："), edtCheck);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblOperator);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, &ChangePasswordDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Installed after the fields and buttons exist, so Enter walks through all of them in order.
    EnterMovesFocus::install(this);
    edtOld->setFocus();
}

void ChangePasswordDialog::btnOKClick()
{
    // The texts go over untrimmed; changePassword compares the new password and its confirmation
    // only after trimming both.
    const OperatorOutcome outcome = OperatorAccounts::changePassword(
        dm().db(), Globals::CurrentOperator, edtOld->text(), edtNew->text(), edtCheck->text());
    // No message comes back when no operator has the session's name, so in that case nothing is
    // shown before the dialog closes.
    if (!outcome.message.isEmpty())
        ShowMess(this, outcome.message, outcome.kind);
    // Whatever the answer, the dialog is done: another try starts from the menu.
    accept();
}
