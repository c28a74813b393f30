/*
 * Shows a small modal dialog that asks for one name. InputName() returns the typed text only when
 * 确定 accepts it. 确定 refuses an empty or blanks-only name and keeps the dialog open. Enter moves
 * the focus between fields instead of pressing a button.
 */
#include "NameInputDialog.h"

#include "app/Messages.h"
#include "widgets/EnterMovesFocus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NameInputDialog::NameInputDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDLGaddText"));
    setWindowTitle(Caption);

    auto *label = new QLabel(QStringLiteral("名称："), this);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    label->setBuddy(edtName);

    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter moves the focus (below), so no button is pressed by it.
    btnOK->setAutoDefault(false);
    btnClose->setAutoDefault(false);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(label);
    nameRow->addWidget(edtName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(buttons);
    setLayout(layout);
    setMinimumWidth(320);
    // The height is fixed at the layout's natural height, so the dialog can be widened but never
    // grows taller.
    setFixedHeight(sizeHint().height());

    connect(btnOK, &QPushButton::clicked, this, &NameInputDialog::btnOKClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    EnterMovesFocus::install(this);
}

bool NameInputDialog::InputName(QString &name)
{
    // Focus is set before exec() so typing starts in the name field.
    edtName->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // The text is returned as typed, untrimmed; only the blank check trims it.
    name = edtName->text();
    return true;
}

void NameInputDialog::btnOKClick()
{
    if (edtName->text().trimmed().isEmpty()) {
        ShowMess(this, EmptyNameMessage, MessageKind::Information);
        edtName->setFocus();
        return;
    }
    accept();
}
