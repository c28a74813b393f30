/*
 * Two exclusive radio buttons with ids 0 and 1 inside a group box, read and set as an index that
 * is always 0 or 1, with a signal on each new choice.
 */
#include "UnitScopeChoice.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

UnitScopeChoice::UnitScopeChoice(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("rgpCLflag"));
    m_items = new QButtonGroup(this);
    auto *layout = new QVBoxLayout(this);
    const QString names[] = {QStringLiteral("rbAllUnits"), QStringLiteral("rbOwnUnits")};
    const QString texts[] = {AllUnits, OwnUnits};
    for (int i = 0; i < 2; ++i) {
        auto *item = new QRadioButton(texts[i], this);
        item->setObjectName(names[i]);
        m_items->addButton(item, i);
        layout->addWidget(item);
    }
    // Item 0 starts checked, so a button is checked from the moment the box is built.
    item(0)->setChecked(true);
    // Only the button being turned on emits, so one change gives one signal instead of one for
    // each button.
    connect(m_items, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit indexChanged(id);
    });
}

int UnitScopeChoice::index() const
{
    // Any id other than 1 reads as 0, including -1 when no button is checked.
    return m_items->checkedId() == 1 ? 1 : 0;
}

void UnitScopeChoice::setIndex(int index)
{
    // Every index except 1 selects item 0.
    item(index == 1 ? 1 : 0)->setChecked(true);
}

void UnitScopeChoice::setShowOnly()
{
    for (QAbstractButton *button : m_items->buttons()) {
        // The buttons still look enabled, but mouse clicks pass through them and they never take
        // keyboard focus.
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        button->setFocusPolicy(Qt::NoFocus);
    }
}

QRadioButton *UnitScopeChoice::item(int index) const
{
    return static_cast<QRadioButton *>(m_items->button(index));
}
