/*
 * Shows the operators in a one-column grid next to read-only details of the current row, with
 * commands to add, edit and delete an operator. The grid and the details share m_operators.
 * refresh reopens it from OperatorAccounts::listStatement, and each row move or reset of the data
 * set repaints the details through showCurrent. Adding and editing run in a modal OperatorEditor
 * built on the same data set. Deleting goes through OperatorAccounts::remove, after which the list
 * is reopened near the removed row. Built-in operators are refused before an editor opens or a
 * removal runs.
 */
#include "OperatorListWindow.h"

#include "OperatorAccounts.h"
#include "OperatorEditor.h"
#include "UnitScopeChoice.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/WindowPlacement.h"
#include "forms/ListWindow.h"
#include "grids/DataGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString IdField = QStringLiteral("F_ID");
const QString NameField = QStringLiteral("F_Name");
} // namespace

OperatorListWindow::OperatorListWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TfrmOperGl"));
    setWindowTitle(Caption);

    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    GridColumn name;
    name.fieldName = NameField;
    name.title = QStringLiteral("操作员");
    name.width = 128;
    DBGridEh1->setColumns({name});
    // The grid shows m_operators itself, so any reopen or move made here is what the grid
    // displays.
    DBGridEh1->setDataSet(&m_operators);
    DBGridEh1->setFixedWidth(170);

    mmoMem = new QPlainTextEdit(this);
    mmoMem->setObjectName(QStringLiteral("mmoMem"));
    mmoMem->setReadOnly(true);
    rgpCLflag = new UnitScopeChoice(this);
    rgpCLflag->setShowOnly();
    edtCarS = new QLineEdit(this);
    edtCarS->setObjectName(QStringLiteral("edtCarS"));
    edtCarS->setReadOnly(true);
    // The edit keeps its place while hidden, so the layout does not shift when showCurrent hides
    // it for scope 0.
    QSizePolicy keepPlace = edtCarS->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    edtCarS->setSizePolicy(keepPlace);

    // Disabled operators stay out of the list; the box that would show them is never shown.
    chkShowDisabled = new QCheckBox(QStringLiteral("显示禁用操作员"), this);
    chkShowDisabled->setObjectName(QStringLiteral("chkShowDisabled"));
    chkShowDisabled->hide();

    const auto button = [this](const QString &text, const char *objectName) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(objectName));
        return b;
    };
    btnNew = button(QStringLiteral("新增"), "btnNew");
    btnEdit = button(QStringLiteral("修改"), "btnEdit");
    btnDelete = button(QStringLiteral("删除"), "btnDelete");
    btnClose = button(QStringLiteral("关闭"), "btnClose");

    auto *details = new QVBoxLayout;
    details->addWidget(new QLabel(QStringLiteral("其他描述"), this));
    details->addWidget(mmoMem, 1);
    details->addWidget(rgpCLflag);
    details->addWidget(edtCarS);
    auto *body = new QHBoxLayout;
    body->addWidget(DBGridEh1);
    body->addLayout(details, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkShowDisabled);
    buttons->addStretch(1);
    for (QPushButton *b : {btnNew, btnEdit, btnDelete, btnClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // The grid's fixed width and this fixed size keep the details column at what remains.
    setFixedSize(520, 340);

    connect(btnNew, &QPushButton::clicked, this, &OperatorListWindow::btnNewClick);
    connect(btnEdit, &QPushButton::clicked, this, &OperatorListWindow::btnEditClick);
    connect(btnDelete, &QPushButton::clicked, this, &OperatorListWindow::btnDeleteClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // A double click goes through the same empty-list and built-in checks as the edit button.
    connect(DBGridEh1, &DataGrid::rowDoubleClicked, this, &OperatorListWindow::btnEditClick);
    connect(chkShowDisabled, &QCheckBox::toggled, this, &OperatorListWindow::refresh);
    // A row move and a reset both repaint the details, so the description and scope never show a
    // row other than the grid's current one.
    connect(&m_operators, &DataSet::currentChanged, this, &OperatorListWindow::showCurrent);
    connect(&m_operators, &DataSet::rowsReset, this, &OperatorListWindow::showCurrent);

    refresh();
}

void OperatorListWindow::refresh()
{
    // The box's tick decides which statement OperatorAccounts builds. Because the box is hidden,
    // it stays unticked unless code sets it.
    dm().OpenQuery(OperatorAccounts::listStatement(chkShowDisabled->isChecked()), m_operators);
    showCurrent();
}

void OperatorListWindow::showCurrent()
{
    mmoMem->setPlainText(m_operators.fieldText(u"F_Mem"));
    // A null or missing flag reads as 0. setIndex shows item 0 for every value except 1, and the
    // unit text is visible only for scope 1.
    const int scope = m_operators.fieldValue(u"F_clFlag").toInt();
    rgpCLflag->setIndex(scope);
    edtCarS->setText(m_operators.fieldText(u"F_carS"));
    edtCarS->setVisible(scope == 1);
}

void OperatorListWindow::btnNewClick()
{
    openEditor(true);
}

void OperatorListWindow::btnEditClick()
{
    // An empty list or no current row gives the shared "nothing to edit" message instead of
    // opening an editor on no operator.
    if (m_operators.isEmpty() || m_operators.currentRow() < 0) {
        ShowMess(this, ListWindow::NothingToEditMessage, MessageKind::Error);
        return;
    }
    // Built-in operators are recognised by the name in the current row, before any editor is
    // created.
    if (OperatorAccounts::isBuiltIn(m_operators.fieldText(NameField))) {
        ShowMess(this, OperatorAccounts::BuiltInNotEditable, MessageKind::Error);
        return;
    }
    openEditor(false);
}

void OperatorListWindow::btnDeleteClick()
{
    // With no current row there is nothing to delete. Unlike edit, this case shows no message.
    if (m_operators.currentRow() < 0)
        return;
    const QString name = m_operators.fieldText(NameField);
    if (OperatorAccounts::isBuiltIn(name)) {
        ShowMess(this, OperatorAccounts::BuiltInNotDeletable, MessageKind::Error);
        return;
    }
    if (ShowMess(this, OperatorAccounts::deleteQuestion(name), MessageKind::Question) !=
        Answer::Yes)
        return;
    // The id is read as a 64-bit number and passed with the database handle. Only the outcome's
    // message and kind are used here.
    const OperatorOutcome outcome =
        OperatorAccounts::remove(dm().db(), m_operators.fieldValue(IdField).toLongLong());
    if (!outcome.message.isEmpty())
        ShowMess(this, outcome.message, outcome.kind);
    // The row is taken before refresh reopens the data set, then clamped to the new last row. For
    // example, deleting row 4 of rows 0 to 4 leaves 4 rows, and qMin(4, 3) moves to row 3.
    const int row = m_operators.currentRow();
    refresh();
    m_operators.moveTo(qMin(row, m_operators.rowCount() - 1));
}

void OperatorListWindow::openEditor(bool newOperator)
{
    // The editor is a stack object for this modal run. It receives the same data set, so its save
    // reopens what this grid shows.
    OperatorEditor editor(&m_operators, this);
    // When prepare fails, it has already shown its message. The list is reopened and no editor is
    // shown.
    if (!editor.prepare(newOperator ? OperatorEditor::Mode::New : OperatorEditor::Mode::Edit)) {
        refresh();
        return;
    }
    DispFormPos(&editor, 1);
    editor.exec();
    // After the editor closes, the details are repainted from whatever row the data set now holds.
    showCurrent();
}
