/*
 * Edits the rows of one partner kind on the numbered-editor base, with the number held in edtcode.
 * The table, captions and messages come from the PartnerKind. Inputs are made from PartnerFields
 * in a single pass and laid out in one column. The tab order is the field order, with the send
 * button placed after the e-mail input. fillLists fills the position list from distinct code
 * names, and Button4Click opens a mail to the typed address.
 */
#include "PartnerEditor.h"

#include "PartnerFields.h"

#include "app/Messages.h"
#include "app/Platform.h"
#include "codes/CodePickButtons.h"
#include "db/DataSet.h"
#include "forms/EditorParts.h"
#include "forms/FieldInputs.h"
#include "forms/FieldRows.h"
#include "widgets/PickList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

PartnerEditor::PartnerEditor(const PartnerKind &kind, QWidget *parent)
    : NumberedEditor(kind.editorClass(), kind.recordTitle,
                     {kind.table, QStringLiteral("edtcode"), QStringLiteral("code"),
                      QStringLiteral("edtName"), kind.emptyCodeMessage, kind.duplicateCodeMessage},
                     parent),
      m_kind(kind)
{
    setWindowTitle(kind.editorCaption);
    for (const EditorField &row : PartnerFields::all())
        FieldInputs::make(row.kind, row.control, body());
    auto *sex = static_cast<QComboBox *>(input(QStringLiteral("cbbSex")));
    // The leading empty item lets a contact's sex be left blank.
    sex->addItems({QString(), QStringLiteral("男"), QStringLiteral("女")});
    static_cast<QCheckBox *>(input(QStringLiteral("cbUseFlag")))->setText(QStringLiteral("停用"));

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildInputs());

    setFields(PartnerFields::all());
    QStringList order;
    // Button4 already exists, since buildInputs above made it. It is inserted right after the
    // e-mail input, so Tab goes from the address to the send button.
    for (const EditorField &row : PartnerFields::all()) {
        order << row.control;
        if (row.control == QLatin1String("edtEmail"))
            order << QStringLiteral("Button4");
    }
    setInputOrder(order);
    // The non-empty number is the only check this editor makes.
    setChecks(numberChecks());
    CodePickButtons::connectAll(this);
    resize(520, 430);
}

QWidget *PartnerEditor::buildInputs()
{
    auto *panel = new QWidget(body());
    // One column: append puts each row below the last, with an optional widget after the input.
    FieldRows rows(panel);
    const auto place = [&](const QString &label, const char *control, QWidget *after = nullptr) {
        rows.append(label, input(QString::fromLatin1(control)), after);
    };
    auto *send = new QPushButton(QStringLiteral("发件"), panel);
    send->setObjectName(QStringLiteral("Button4"));
    // Not auto-default, so pressing Enter in the dialog does not send mail.
    send->setAutoDefault(false);
    connect(send, &QPushButton::clicked, this, &PartnerEditor::Button4Click);

    place(QStringLiteral("编    号："), "edtcode");
    place(QStringLiteral("名    称："), "edtName");
    place(QStringLiteral("联 系 人："), "edtEmpName");
    place(QStringLiteral("职    务："), "cbbZWname", pickButton(panel, "sbZWname"));
    place(QStringLiteral("性    别："), "cbbSex");
    place(QStringLiteral("电    话："), "edtPhone");
    place(QStringLiteral("手    机："), "edtHandPhone");
    place(QStringLiteral("传    真："), "edtFax");
    place(QStringLiteral("邮    编："), "edtPostcode");
    place(QStringLiteral("QQ："), "edtQQ");
    place(QStringLiteral("MSN："), "edtMSN");
    place(QStringLiteral("地    址："), "edtAddress");
    place(QStringLiteral("电子邮件："), "edtEmail", send);
    // rowCount() is the next free row after the appended ones, so the memo spans the full width
    // below the e-mail row.
    rows.wide(rows.rowCount(), QStringLiteral("备    注："), input(QStringLiteral("Memo1")));
    place(QString(), "cbUseFlag");
    return panel;
}

void PartnerEditor::fillLists()
{
    // Lists each non-empty name of the codes of type zwname once.
    FillPickList(QStringLiteral("select distinct F_name from t_code where (F_name <> '') and "
                                "F_type = 'zwname' "),
                 static_cast<QComboBox *>(input(QStringLiteral("cbbZWname"))));
}

void PartnerEditor::Button4Click()
{
    auto *email = static_cast<QLineEdit *>(input(QStringLiteral("edtEmail")));
    const QString address = email->text().trimmed();
    // The only test is an @ somewhere in the trimmed text. An empty address fails it, gets an
    // error message, and focus returns to the input.
    if (!address.contains(QLatin1Char('@'))) {
        ShowMess(this, BadEmailMessage, MessageKind::Error);
        email->setFocus();
        return;
    }
    // The trimmed address goes into a mailto URL with an empty subject, which the platform opens.
    platform().openUrl(QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?subject")));
}
