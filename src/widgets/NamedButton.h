#pragma once
#include <QPushButton>

// A push button found by its name that Enter in an edit does not press.
inline QPushButton *namedButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
