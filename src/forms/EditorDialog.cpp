/*
 * Builds the shared editor dialog and runs its open and save cycle from the field table and check
 * list that a derived editor supplies. OpenEditor sets the mode, lets the subclass fill its
 * drop-downs, loads or clears the inputs, chains the Tab order and focuses the first reachable
 * input before showing the dialog modally. save runs the checks and asks confirmSave outside any
 * transaction. It then settles values, executes the bound INSERT or UPDATE and commits inside one
 * Transaction block, and reports a refusal or a failure only after that block ends. After a
 * success it requeries the source, moves to the saved row, writes the log entry, and either closes
 * or clears the inputs for the next record.
 */
#include "EditorDialog.h"

#include "FieldInputs.h"

#include "app/DataModule.h"
#include "app/Messages.h"
#include "grids/BrowseButtons.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/WindowKeys.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes one flat navigator button with an icon from the bar's style, named so that findChild can
// reach it.
QToolButton *navigatorButton(QWidget *bar, const char *name, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(bar->style()->standardIcon(icon));
    button->setAutoRaise(true);
    // A stop of Tab after 连续新增; a click leaves the focus in the input.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

// Only the close button and the fixed-size hint are asked for on the caption.
EditorDialog::EditorDialog(const QString &objectName, const QString &table, Texts texts,
                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_table(table), m_texts(std::move(texts))
{
    setObjectName(objectName);
    setWindowTitle(m_texts.title);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("GroupBox1"));

    CheckBox1 = new QCheckBox(QStringLiteral("连续新增"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *first = navigatorButton(DBNavigator1, "nbFirst", QStyle::SP_MediaSkipBackward);
    auto *prior = navigatorButton(DBNavigator1, "nbPrior", QStyle::SP_MediaSeekBackward);
    auto *next = navigatorButton(DBNavigator1, "nbNext", QStyle::SP_MediaSeekForward);
    auto *last = navigatorButton(DBNavigator1, "nbLast", QStyle::SP_MediaSkipForward);
    auto *navigation = new QHBoxLayout(DBNavigator1);
    navigation->setContentsMargins(0, 0, 0, 0);
    navigation->setSpacing(0);
    // The buttons move the source first (BrowseButtons), then the inputs follow the new row.
    m_navigator = new BrowseButtons(nullptr, first, prior, next, last, this);
    // Kept in order so that applyTabOrder can chain the four buttons after 连续新增.
    m_navigatorButtons = {first, prior, next, last};
    for (QToolButton *button : std::as_const(m_navigatorButtons)) {
        navigation->addWidget(button);
        // Each click reloads the inputs from the source's current row (navigate calls
        // LoadFields(true)).
        connect(button, &QToolButton::clicked, this, &EditorDialog::navigate);
    }

    Button1 = new QPushButton(QStringLiteral("确定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("取消"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Auto-default is off, so no button becomes the dialog's default for Enter; saving goes by
    // click or Ctrl+S.
    for (QPushButton *button : {Button1, Button2})
        button->setAutoDefault(false);

    auto *strip = new QHBoxLayout;
    strip->addWidget(CheckBox1);
    strip->addWidget(DBNavigator1);
    strip->addStretch();
    strip->addWidget(Button1);
    strip->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_body, 1);
    layout->addLayout(strip);

    connect(Button1, &QPushButton::clicked, this, &EditorDialog::save);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto *keys = new WindowKeys(this);
    keys->bind(Qt::CTRL | Qt::Key_S, Button1).bind(Qt::Key_Escape, Button2);
    EnterMovesFocus::install(this);
}

// The order matters: the mode binds the navigator and sets the title before loading, the lists are
// filled before LoadFields so loading goes into filled drop-downs, and the Tab chain exists before
// the focus is set. Returns 0 whatever the dialog's result.
int EditorDialog::OpenEditor(bool change)
{
    SetEditMode(change);
    fillLists();
    LoadFields(change);
    applyTabOrder();
    focusInput({});
    exec();
    return 0;
}

void EditorDialog::SetEditMode(bool change)
{
    // Add mode shows 连续新增 and hides the navigator, and change mode does the reverse. For example,
    // the title 车辆 in change mode becomes "车辆 - 修改".
    EditMode = change;
    CheckBox1->setVisible(!change);
    DBNavigator1->setVisible(change);
    m_navigator->setDataSet(m_source);
    setWindowTitle(m_texts.title + (change ? ChangeSuffix : AddSuffix));
}

QWidget *EditorDialog::input(const QString &control) const
{
    // An empty name returns null instead of searching, since findChild with an empty name matches
    // any child.
    return control.isEmpty() ? nullptr : findChild<QWidget *>(control);
}

QStringList EditorDialog::inputOrder() const
{
    // An explicit order wins. Otherwise the field table's controls are taken in row order,
    // skipping empty names (Value rows) and repeats such as a picture's bytes and name rows that
    // share one slot.
    if (!m_inputOrder.isEmpty())
        return m_inputOrder;
    QStringList order;
    for (const EditorField &row : m_fields)
        if (!row.control.isEmpty() && !order.contains(row.control))
            order << row.control;
    return order;
}

void EditorDialog::applyTabOrder()
{
    // The inputs were made before or after the bottom strip, as each editor builds them; the
    // chain is set here once for all, so that the strip comes after the last input.
    QList<QWidget *> chain;
    for (const QString &control : inputOrder())
        if (QWidget *widget = input(control); widget && !chain.contains(widget))
            chain << widget;
    chain << CheckBox1;
    for (QToolButton *button : std::as_const(m_navigatorButtons))
        chain << button;
    chain << Button1 << Button2;
    // setTabOrder links each widget to the next; for a chain A, B, C this gives A→B, then B→C.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

// Skips disabled, hidden or click-only inputs. When none qualifies it returns null, and focusInput
// then leaves the focus where it is.
QWidget *EditorDialog::firstInput() const
{
    for (const QString &control : inputOrder()) {
        QWidget *widget = input(control);
        if (widget && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isVisibleTo(this))
            return widget;
    }
    return nullptr;
}

void EditorDialog::focusInput(const QString &control)
{
    // Falls back to the first reachable input when the name is empty or unknown, or when the
    // widget is hidden or cannot take Tab focus.
    QWidget *widget = input(control);
    if (!widget || !(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(this))
        widget = firstInput();
    if (widget)
        widget->setFocus(Qt::TabFocusReason);
}

void EditorDialog::LoadFields(bool change)
{
    // Loads only when changing and the source has a current row. Otherwise every input is cleared,
    // even in change mode, for example on an empty source.
    const bool fromRow = change && m_source && m_source->currentRow() >= 0;
    // Picture names follow their bytes (a name without a picture is no picture).
    for (const bool names : {false, true}) {
        for (const EditorField &row : std::as_const(m_fields)) {
            // The first pass handles every row that is not a name; the second handles only
            // PictureName rows.
            if ((row.kind == FieldKind::PictureName) != names)
                continue;
            // When clearing, Value rows get a null value, so their load callback can reset the
            // editor's own state.
            const QVariant value = fromRow ? m_source->fieldValue(row.field) : QVariant();
            if (row.kind == FieldKind::Value) {
                if (row.load)
                    row.load(value);
                continue;
            }
            QWidget *widget = input(row.control);
            if (!widget)
                continue;
            if (fromRow)
                FieldInputs::load(widget, row.kind, value);
            else
                FieldInputs::clear(widget, row.kind);
        }
    }
    afterLoad(change);
}

bool EditorDialog::runChecks()
{
    // Stops at the first failing check in list order: one message, the focus on its control if
    // that control is found, and false. A Custom check without passes() counts as passed.
    for (const EditorCheck &check : std::as_const(m_checks)) {
        QWidget *widget = input(check.control);
        bool passed = true;
        switch (check.rule) {
        case EditorCheck::Rule::NotEmpty:
            passed = !FieldInputs::text(widget).trimmed().isEmpty();
            break;
        case EditorCheck::Rule::Positive:
            passed = FieldInputs::number(widget) > 0;
            break;
        case EditorCheck::Rule::Custom:
            passed = !check.passes || check.passes();
            break;
        }
        if (!passed) {
            ShowMess(this, check.message, MessageKind::Information);
            if (widget)
                widget->setFocus();
            return false;
        }
    }
    return true;
}

QVariantMap EditorDialog::storedValues() const
{
    QVariantMap values;
    for (const EditorField &row : m_fields) {
        const QWidget *widget = input(row.control);
        // Value rows are stored with a null widget, since they have no control. Other rows whose
        // control is not found are left out of the map, and paramsOf then binds them as an empty
        // QVariant.
        if (row.kind == FieldKind::Value || widget)
            values.insert(row.param, FieldInputs::stored(widget, row));
    }
    return values;
}

bool EditorDialog::save()
{
    if (!runChecks())
        return false;
    const bool change = EditMode;
    // The F_ID is read before anything can move the source's current row; it is 0 for a new
    // record, as confirmSave expects.
    qint64 id = change && m_source ? m_source->fieldValue(u"F_ID").toLongLong() : 0;
    if (!confirmSave(id))
        return false;
    QVariantMap values = storedValues();
    Db &db = dm().db();
    // Starts as Failed, so a transaction that did not begin leaves it Failed and nothing is
    // written.
    Settled settled{Settled::Outcome::Failed, {}, {}};
    {
        Transaction transaction(db);
        if (transaction.isActive())
            settled = settleInSave(db, values);
        // Only a Yes from settleInSave writes; a Refused result keeps its message and control for
        // use after the block.
        if (settled.outcome == Settled::Outcome::Yes) {
            const SqlStatement statement =
                change ? EditorStatements::update(m_table, m_fields, values, id)
                       : EditorStatements::insert(m_table, m_fields, values);
            const DbResult done = db.exec(statement.sql, statement.params);
            // A failed statement and a failed commit both end as Failed. For an insert, the new id
            // comes from lastInsertId, which moveToSaved then locates.
            if (!done.ok || !transaction.commit())
                settled.outcome = Settled::Outcome::Failed;
            else if (!change)
                id = done.lastInsertId;
        }
    }
    // Told after the rollback, so that no other copy waits for the file while a message shows;
    // every input stays as typed.
    if (settled.outcome == Settled::Outcome::Refused) {
        ShowMess(this, settled.message, MessageKind::Information);
        if (QWidget *widget = input(settled.control))
            widget->setFocus();
        return false;
    }
    if (settled.outcome == Settled::Outcome::Failed) {
        ShowMess(this, SaveFailedMessage, MessageKind::Error);
        return false;
    }
    // The move happens only when the requery succeeds; a failed refresh still counts as a save.
    if (m_source && dm().Requery(*m_source))
        moveToSaved(*m_source, id);

    // Editors without log texts write no entry.
    if (const QString &entry = change ? m_texts.logChange : m_texts.logAdd; !entry.isEmpty())
        dm().WriteLog(entry);
    // A change always closes the dialog. An add closes unless keepsOpenForNext is true; then the
    // inputs are cleared and the focus goes to m_nextFocus, or to the first input.
    if (change || !keepsOpenForNext()) {
        accept();
        return true;
    }
    LoadFields(false);
    focusInput(m_nextFocus);
    return true;
}

void EditorDialog::moveToSaved(DataSet &source, qint64 id)
{
    // Falls back to the last row only for an add whose id was not found; a change leaves the row
    // wherever the requery put it.
    if (!source.locate(u"F_ID", id) && !EditMode)
        source.last();
}

bool EditorDialog::keepsOpenForNext() const
{
    return CheckBox1->isChecked();
}

void EditorDialog::navigate()
{
    LoadFields(true);
}
