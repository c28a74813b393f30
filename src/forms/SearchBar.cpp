/*
 * Builds one horizontal row of search inputs, with each add call appending its widgets to m_row in
 * the order the calls are made. The trigger chosen at construction decides how the text inputs
 * raise searchRequested: through their change signals, through an event filter that catches Enter,
 * or not at all. The button and the check box request a search whatever the trigger.
 * addSearchTypes creates the type box, Edit1 and the value list together. ComboBox1Change needs
 * those three widgets to exist, and it swaps Edit1 for the value list according to the chosen
 * ListSearch.
 */
#include "SearchBar.h"

#include "widgets/PickList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

SearchBar::SearchBar(Trigger trigger, QWidget *parent) : QWidget(parent), m_trigger(trigger)
{
    setObjectName(QStringLiteral("Panel1"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(4, 2, 4, 2);
}

QToolButton *SearchBar::addPanelToggle(const QString &objectName)
{
    auto *toggle = new QToolButton(this);
    toggle->setObjectName(objectName);
    toggle->setText(QStringLiteral("<>"));
    m_row->addWidget(toggle);
    // The bar only forwards the click; whatever the toggle shows or hides is wired by the code
    // that receives panelToggleClicked.
    connect(toggle, &QToolButton::clicked, this, &SearchBar::panelToggleClicked);
    return toggle;
}

void SearchBar::addSearchTypes(QList<ListSearch> searches)
{
    // The items are added in the order of m_searches, so a ComboBox1 index is also an index into
    // m_searches, which ComboBox1Change relies on.
    m_searches = std::move(searches);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const ListSearch &search : std::as_const(m_searches))
        ComboBox1->addItem(search.caption);
    // No type is chosen at first, so searchType() returns -1 until the operator picks one.
    ComboBox1->setCurrentIndex(-1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    makeEditablePickBox(ComboBox2);
    // Stays hidden until a type with a value list is chosen; Edit1 and the value list share one
    // stretch slot and only one of them shows at a time.
    ComboBox2->setVisible(false);

    m_row->addWidget(new QLabel(QStringLiteral("查询类型："), this));
    m_row->addWidget(ComboBox1);
    m_row->addWidget(new QLabel(QStringLiteral("查询内容："), this));
    m_row->addWidget(Edit1, 1);
    m_row->addWidget(ComboBox2, 1);

    // Connected only after the items are added and the index is reset, so filling the box does not
    // run ComboBox1Change.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &SearchBar::ComboBox1Change);
    watchText(Edit1);
    if (m_trigger == WhileTyping) {
        // The value list is not a QLineEdit, so it is wired here by its current text instead of
        // through watchText.
        connect(ComboBox2, &QComboBox::currentTextChanged, this, &SearchBar::searchRequested);
    } else if (m_trigger == OnEnter) {
        // Typing in an editable combo box goes to its inner line edit, so both the box and that
        // line edit are filtered to catch Enter wherever it lands.
        ComboBox2->installEventFilter(this);
        ComboBox2->lineEdit()->installEventFilter(this);
        m_enterInputs << ComboBox2;
    }
}

QLineEdit *SearchBar::addFilterBox(const QString &label, const QString &objectName)
{
    m_row->addWidget(new QLabel(label, this));
    auto *box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setMaximumWidth(110);
    m_row->addWidget(box);
    // Filter boxes follow the same trigger as Edit1.
    watchText(box);
    return box;
}

QToolButton *SearchBar::addSearchButton(const QString &caption, const QString &objectName)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(caption);
    m_row->addWidget(button);
    connect(button, &QToolButton::clicked, this, &SearchBar::searchRequested);
    return button;
}

QCheckBox *SearchBar::addCheck(const QString &caption)
{
    CheckBox2 = new QCheckBox(caption, this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    m_row->addWidget(CheckBox2);
    connect(CheckBox2, &QCheckBox::toggled, this, &SearchBar::searchRequested);
    return CheckBox2;
}

void SearchBar::addWidget(QWidget *widget, int stretch)
{
    // Reparenting makes the bar own the widget and delete it along with itself.
    widget->setParent(this);
    m_row->addWidget(widget, stretch);
}

void SearchBar::addStretch()
{
    m_row->addStretch();
}

void SearchBar::watchText(QLineEdit *box)
{
    // OnButton connects nothing and adds nothing to m_enterInputs.
    if (m_trigger == WhileTyping) {
        connect(box, &QLineEdit::textChanged, this, &SearchBar::searchRequested);
    } else if (m_trigger == OnEnter) {
        box->installEventFilter(this);
        m_enterInputs << box;
    }
}

int SearchBar::searchType() const
{
    // -1 both before addSearchTypes and while no type is chosen.
    return ComboBox1 ? ComboBox1->currentIndex() : -1;
}

QString SearchBar::searchText() const
{
    // The value list is created in the same call as Edit1, so this one check also covers the
    // dereference below.
    if (!Edit1)
        return {};
    // isVisibleTo(this) still tells which input is in use while the bar itself is hidden; for
    // example, "  abc " gives "abc".
    return (ComboBox2->isVisibleTo(this) ? ComboBox2->currentText() : Edit1->text()).trimmed();
}

bool SearchBar::includesOutOfUse() const
{
    return CheckBox2 && CheckBox2->isChecked();
}

QList<QWidget *> SearchBar::enterInputs() const
{
    return m_enterInputs;
}

void SearchBar::ComboBox1Change()
{
    // Read before the inputs are emptied further down, so it reflects the old text.
    const bool hadText = !searchText().isEmpty();
    const int type = ComboBox1->currentIndex();
    const bool valueList = type >= 0 && m_searches.at(type).usesValueList();
    if (valueList) {
        const ListSearch &search = m_searches.at(type);
        // With a codeType, the value list is filled with F_name from the t_code rows of that type;
        // otherwise it takes the search's fixed values.
        if (!search.codeType.isEmpty()) {
            FillPickList(SqlStatement(QStringLiteral("select F_name from t_code where F_type = "
                                                     ":codeType "),
                                      {{QStringLiteral("codeType"), search.codeType}}),
                         ComboBox2);
        } else {
            // Blocked so that clearing and refilling the list does not emit currentTextChanged,
            // and with it searchRequested, under WhileTyping.
            const QSignalBlocker blocker(ComboBox2);
            ComboBox2->clear();
            ComboBox2->addItems(search.values);
        }
    }
    ComboBox2->setVisible(valueList);
    Edit1->setVisible(!valueList);
    {
        // Both inputs are emptied under blockers, so neither one fires its own search; the single
        // emit below decides instead.
        const QSignalBlocker blockText(Edit1);
        const QSignalBlocker blockValue(ComboBox2);
        Edit1->clear();
        ComboBox2->setCurrentIndex(-1);
        ComboBox2->setEditText(QString());
    }
    // An empty text searches nothing, so only emptying a text changes what the list shows.
    if (m_trigger == WhileTyping && hadText)
        emit searchRequested();
}

bool SearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // The type check guarantees the event is a QKeyEvent.
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Covers both the main Return key and the keypad Enter key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit searchRequested();
            // Returning true consumes the key, so the watched input never handles it itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
