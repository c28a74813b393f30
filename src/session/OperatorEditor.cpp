/*
 * Edits one operator in a fixed-size dialog tied to the operator list's dataset. prepare must run
 * before each showing: it refills the permission tick list from the offered permissions, clears
 * the fields and, for Edit, loads the operator whose key is in the list's current row. 保存 gathers
 * the fields through form() and hands them to OperatorAccounts::save. On a refusal the dialog
 * shows the message and focuses the named field; on success it requeries the list and moves to the
 * saved key, then closes in Edit mode or clears itself for another new operator. The unit field's
 * panel shows only when the unit scope index is 1.
 */
#include "OperatorEditor.h"

#include "UnitScopeChoice.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "app/WindowPlacement.h"
#include "codes/UnitPickDialog.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/NamedButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// With the list 380 wide, each cell is 380 / 2 − 12 = 178 wide, so two cells fit on each row of
// the fixed 380 × 288 list.
constexpr int ListWidth = 380;
constexpr int ListHeight = 288;
// Each permission takes a whole grid cell, so its name shows in full rather than elided to the
// width of the first one laid out.
const QSize LimitCell(ListWidth / 2 - 12, 22);
const QString IdField = QStringLiteral("F_ID");
// Changing an operator shows no password: the stored hash gives nothing back.
const QString KeepPasswordHint = QStringLiteral("留空则不更改密码");

// Makes a named line edit; a masked one hides what is typed.
QLineEdit *lineEdit(QWidget *parent, const char *name, bool masked = false)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

OperatorEditor::OperatorEditor(DataSet *operators, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_operators(operators)
{
    setObjectName(QStringLiteral("TFrmLimitGl"));
    setWindowTitle(Caption);

    edtName = lineEdit(this, "edtName");
    edtPassword = lineEdit(this, "edtPassword", true);
    edtConfirm = lineEdit(this, "edtConfirm", true);
    mmoMem = new QPlainTextEdit(this);
    mmoMem->setObjectName(QStringLiteral("mmoMem"));
    mmoMem->setFixedHeight(54);
    // Tab leaves the description instead of being typed into it.
    mmoMem->setTabChangesFocus(true);

    // Two columns, filled row by row.
    clbLimits = new QListWidget(this);
    clbLimits->setObjectName(QStringLiteral("clbLimits"));
    // Left-to-right flow, wrapping and the fixed cell size together lay the permissions out in two
    // columns filled row by row.
    clbLimits->setFlow(QListView::LeftToRight);
    clbLimits->setWrapping(true);
    clbLimits->setResizeMode(QListView::Adjust);
    clbLimits->setGridSize(LimitCell);
    clbLimits->setFixedSize(ListWidth, ListHeight);

    rgpCLflag = new UnitScopeChoice(this);
    pnlCarS = new QWidget(this);
    pnlCarS->setObjectName(QStringLiteral("pnlCarS"));
    edtCarS = lineEdit(pnlCarS, "edtCarS");
    btnCarS = new QToolButton(pnlCarS);
    btnCarS->setObjectName(QStringLiteral("btnCarS"));
    btnCarS->setText(QStringLiteral("..."));
    auto *carS = new QHBoxLayout(pnlCarS);
    carS->setContentsMargins(0, 0, 0, 0);
    carS->addWidget(edtCarS, 1);
    carS->addWidget(btnCarS);
    // The hidden unit panel keeps its place, so showing and hiding it with the scope choice does
    // not shift the rows around it.
    QSizePolicy keepPlace = pnlCarS->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    pnlCarS->setSizePolicy(keepPlace);

    chkFlag = new QCheckBox(QStringLiteral("用户禁用"), this);
    chkFlag->setObjectName(QStringLiteral("chkFlag"));
    // The check box stays hidden, and form() does not read it.
    chkFlag->hide();

    btnSave = namedButton(QStringLiteral("btnSave"), QStringLiteral("保存"), this);
    btnClose = namedButton(QStringLiteral("btnClose"), QStringLiteral("关闭"), this);
    btnAll = namedButton(QStringLiteral("btnAll"), QStringLiteral("全选"), this);
    btnClear = namedButton(QStringLiteral("btnClear"), QStringLiteral("清除"), this);

    auto *grid = new QGridLayout;
    // Each call appends a row: the label sits right-aligned in column 0 and is the buddy of its
    // input in column 1.
    const auto addRow = [grid, this](const QString &caption, QWidget *input) {
        const int row = grid->rowCount();
        auto *label = new QLabel(caption, this);
        label->setBuddy(input);
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(input, row, 1);
    };
    addRow(QStringLiteral("用户名称："), edtName);
    addRow(QStringLiteral("初始密码："), edtPassword);
    addRow(QStringLiteral("密码确认："), edtConfirm);
    addRow(QStringLiteral("详细描述："), mmoMem);
    addRow(QStringLiteral("权限属性："), clbLimits);
    // The scope choice and the unit panel get rows of their own in the input column, with no
    // labels.
    grid->addWidget(rgpCLflag, grid->rowCount(), 1);
    grid->addWidget(pnlCarS, grid->rowCount(), 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAll);
    buttons->addWidget(btnClear);
    buttons->addWidget(chkFlag);
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnSave, &QPushButton::clicked, this, &OperatorEditor::btnSaveClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAll, &QPushButton::clicked, this, &OperatorEditor::btnAllClick);
    connect(btnClear, &QPushButton::clicked, this, &OperatorEditor::btnClearClick);
    connect(btnCarS, &QToolButton::clicked, this, &OperatorEditor::btnCarSClick);
    // The field keeps its text either way: switching back to all units loses no list.
    connect(rgpCLflag, &UnitScopeChoice::indexChanged, this,
            [this](int index) { pnlCarS->setVisible(index == 1); });
    EnterMovesFocus::install(this);
    // Run once here so the dialog opens in a known empty state with the unit panel hidden.
    clearFields();
}

// Returns false after showing an error when the permissions or the operator cannot be read; the
// dialog should then not be shown.
bool OperatorEditor::prepare(Mode mode)
{
    m_mode = mode;
    QString error;
    const QStringList offered = OperatorAccounts::offeredPermissions(dm().db(), &error);
    if (!error.isEmpty()) {
        ShowMess(this, DataModule::OpenFailed, MessageKind::Error);
        return false;
    }
    // The list is rebuilt at every preparation, so a change to Limits shows the next time the
    // editor is opened.
    clbLimits->clear();
    for (const QString &name : offered) {
        auto *item = new QListWidgetItem(name, clbLimits);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(LimitCell);
    }
    // Cleared after the list is filled, so every tick starts off and any placeholder left from an
    // earlier Edit is removed.
    clearFields();
    if (mode == Mode::New) {
        m_id = 0;
        edtName->setFocus();
        return true;
    }
    // The key is read from the list's current row; without a dataset it is 0.
    m_id = m_operators ? m_operators->fieldValue(IdField).toLongLong() : 0;
    const std::optional<OperatorForm> stored = OperatorAccounts::load(dm().db(), m_id, &error);
    if (!stored) {
        ShowMess(this, DataModule::OpenFailed, MessageKind::Error);
        return false;
    }
    showForm(*stored);
    // Placed after showForm and clearFields, since clearFields erases placeholders; New mode keeps
    // none.
    edtPassword->setPlaceholderText(KeepPasswordHint);
    edtConfirm->setPlaceholderText(KeepPasswordHint);
    edtName->setFocus();
    return true;
}

OperatorForm OperatorEditor::form() const
{
    OperatorForm f;
    // A new operator always goes to save with id 0, whatever m_id holds.
    f.id = m_mode == Mode::Edit ? m_id : 0;
    f.name = edtName->text();
    f.password = edtPassword->text();
    f.confirmation = edtConfirm->text();
    f.description = mmoMem->toPlainText();
    f.unitScope = rgpCLflag->index();
    f.units = edtCarS->text();
    // The ticked names are gathered in the list's order, which is the offered order.
    for (int i = 0; i < clbLimits->count(); ++i)
        if (clbLimits->item(i)->checkState() == Qt::Checked)
            f.permissions << clbLimits->item(i)->text();
    return f;
}

void OperatorEditor::btnSaveClick()
{
    const OperatorOutcome outcome = OperatorAccounts::save(dm().db(), form());
    if (!outcome.ok) {
        ShowMess(this, outcome.message, outcome.kind);
        focusField(outcome.focus);
        return;
    }
    // The saved operator is looked for only when the requery succeeded.
    if (m_operators && dm().Requery(*m_operators))
        m_operators->locate(IdField, outcome.id);
    // An edit closes the dialog with accept, while New mode stays open, cleared for the next
    // operator.
    if (m_mode == Mode::Edit) {
        accept();
        return;
    }
    clearFields();
    edtName->setFocus();
}

void OperatorEditor::btnAllClick()
{
    tickAll(true);
}

void OperatorEditor::btnClearClick()
{
    tickAll(false);
}

void OperatorEditor::btnCarSClick()
{
    // The picker is started from the field's current text, and the field then takes whatever
    // PickUnits leaves in units.
    UnitPickDialog dialog(this);
    dialog.setWindowTitle(UnitsCaption);
    DispFormPos(&dialog, 1);
    QString units;
    dialog.PickUnits(edtCarS->text(), units);
    edtCarS->setText(units);
    edtCarS->setFocus();
}

void OperatorEditor::clearFields()
{
    // The placeholders are cleared as well, so the keep-password hint never carries over into New
    // mode.
    for (QLineEdit *edit : {edtName, edtPassword, edtConfirm, edtCarS}) {
        edit->clear();
        edit->setPlaceholderText(QString());
    }
    mmoMem->clear();
    chkFlag->setChecked(false);
    tickAll(false);
    // The scope goes back to 0 and the unit panel is hidden along with it.
    rgpCLflag->setIndex(0);
    pnlCarS->hide();
}

void OperatorEditor::showForm(const OperatorForm &form)
{
    edtName->setText(form.name);
    // load leaves both password fields empty, so an edit starts with them blank.
    edtPassword->setText(form.password);
    edtConfirm->setText(form.confirmation);
    mmoMem->setPlainText(form.description);
    for (int i = 0; i < clbLimits->count(); ++i)
        clbLimits->item(i)->setCheckState(
            form.permissions.contains(clbLimits->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    edtCarS->setText(form.units);
    rgpCLflag->setIndex(form.unitScope);
    // The panel's visibility follows the index as set here, the same rule as the scope choice's
    // handler in the constructor.
    pnlCarS->setVisible(rgpCLflag->index() == 1);
}

void OperatorEditor::tickAll(bool ticked)
{
    for (int i = 0; i < clbLimits->count(); ++i)
        clbLimits->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Field::None leaves the focus where it is.
void OperatorEditor::focusField(OperatorOutcome::Field field)
{
    switch (field) {
    case OperatorOutcome::Field::Name:
        edtName->setFocus();
        break;
    case OperatorOutcome::Field::Confirmation:
        edtConfirm->setFocus();
        break;
    case OperatorOutcome::Field::Units:
        edtCarS->setFocus();
        break;
    case OperatorOutcome::Field::None:
        break;
    }
}
