#pragma once

#include <QPushButton>

// A push button with an object name, by which tests and style sheets find it.
inline QPushButton *namedButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}
