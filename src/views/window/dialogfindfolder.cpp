/*
 * Lays out a fixed-size search box and turns Find or the Return key into findRequested, leaving
 * the search to whoever is connected. The enabled state of the Find button is the one gate: it
 * follows the text as it is edited, and the key handler asks it before clicking.
 */
#include "views/window/dialogfindfolder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DialogFindFolder::DialogFindFolder(const QString &initialText, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Find Folder"));
    setFixedSize(340, 80);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *first = new QHBoxLayout;
    auto *label = new QLabel(tr("F&ind:"), this);
    m_text = new QComboBox(this);
    m_text->setEditable(true);
    m_text->setSizePolicy(QSizePolicy::Expanding, m_text->sizePolicy().verticalPolicy());
    m_text->setEditText(initialText);
    label->setBuddy(m_text);
    m_find = new QPushButton(tr("&Find"), this);
    m_find->setDefault(true);
    m_find->setFixedWidth(55);
    first->addWidget(label);
    first->addWidget(m_text, 1);
    first->addWidget(m_find);
    layout->addLayout(first);

    auto *second = new QHBoxLayout;
    m_matchCase = new QCheckBox(tr("&Match case"), this);
    m_wholeWords = new QCheckBox(tr("&Whole words"), this);
    second->addWidget(m_matchCase);
    second->addWidget(m_wholeWords);
    second->addStretch();
    layout->addLayout(second);

    connect(m_find, &QPushButton::clicked, this, &DialogFindFolder::findRequested);
    connect(m_text, &QComboBox::editTextChanged, this, &DialogFindFolder::updateFindButton);
    // The initial text went in before editTextChanged was connected, so the button's state has to
    // be set once by hand.
    updateFindButton();
}

QString DialogFindFolder::searchText() const
{
    return m_text->currentText();
}

bool DialogFindFolder::matchCase() const
{
    return m_matchCase->isChecked();
}

bool DialogFindFolder::wholeWords() const
{
    return m_wholeWords->isChecked();
}

// Text of spaces alone trims to nothing and disables Find. The trimming serves only this test;
// searchText returns the text with its spaces.
void DialogFindFolder::updateFindButton()
{
    m_find->setEnabled(!m_text->currentText().trimmed().isEmpty());
}

// Return clicks Find (the combo box hands the key on to the dialog); the dialog
// stays open either way.
void DialogFindFolder::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_find->isEnabled())
            m_find->click();
        // Accepted even with Find disabled, so the key goes no further.
        event->accept();
        return;
    }
    // Other keys keep the dialog's own handling, such as Escape to reject.
    QDialog::keyPressEvent(event);
}
