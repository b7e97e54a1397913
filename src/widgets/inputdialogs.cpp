/*
 * Asks the user for a line of text, several lines or an integer in small modal dialogs. Each
 * getter builds its dialog on the stack, blocks in exec(), reports acceptance through the optional
 * `ok`, and reads the field before the dialog destroys its child widgets. A cancelled text request
 * returns a null string, and a cancelled getInt returns the value it was given.
 */
#include "widgets/inputdialogs.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DialogStringInput::DialogStringInput(QWidget *parent, const QString &title, const QString &label,
                                     const QString &text)
    : QDialog(parent)
{
    setWindowTitle(title);
    resize(300, 100);

    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(label, this);
    m_edit = new QLineEdit(text, this);
    // With a buddy set, a mnemonic in the label moves the focus to the field.
    caption->setBuddy(m_edit);
    layout->addWidget(caption);
    layout->addWidget(m_edit);

    auto *row = new QHBoxLayout;
    row->addStretch();
    m_ok = new QPushButton(tr("&OK"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    m_ok->setDefault(true);
    row->addWidget(m_ok);
    row->addWidget(cancel);
    layout->addLayout(row);

    // A text of blanks counts at first, so a caller's suggestion can be taken as it is.
    m_ok->setEnabled(!text.isEmpty());
    connect(m_edit, &QLineEdit::textChanged, this,
            [this](const QString &now) { m_ok->setEnabled(!now.trimmed().isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Return accepts through the field itself, so it works while OK is disabled.
    connect(m_edit, &QLineEdit::returnPressed, this, &QDialog::accept);

    m_edit->setFocus();
    // With the suggestion selected, typing replaces it at once.
    m_edit->selectAll();
}

QString DialogStringInput::text() const
{
    return m_edit->text();
}

QString DialogStringInput::getText(QWidget *parent, const QString &title, const QString &label,
                                   const QString &text, bool *ok)
{
    DialogStringInput dialog(parent, title, label, text);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // Trims here, while text() returns the field as typed. Return can accept a blank field, so an
    // accepted result may be empty; `ok` tells that apart from a cancel.
    return accepted ? dialog.text().trimmed() : QString();
}

// Call it after adding the other widgets, as the row goes to the end of `layout`. The dialog owns
// both buttons; the returned OK button lets a caller adjust it.
QPushButton *addOkCancelButtons(QDialog *dialog, QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    // A free function has no tr() of its own, so the translation context is named explicitly.
    auto *ok = new QPushButton(QCoreApplication::translate("QObject", "&OK"), dialog);
    auto *cancel = new QPushButton(QCoreApplication::translate("QObject", "&Cancel"), dialog);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}

QString getMultiLineText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                         bool *ok)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.resize(350, 200);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label, &dialog));
    auto *editor = new QPlainTextEdit(&dialog);
    editor->setPlainText(text);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The stretch factor gives the editor the spare height when the dialog grows.
    layout->addWidget(editor, 1);
    addOkCancelButtons(&dialog, layout);
    editor->setFocus();

    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // Returned untrimmed, unlike getText, so leading and trailing blanks and newlines survive.
    return accepted ? editor->toPlainText() : QString();
}

int getInt(QWidget *parent, const QString &title, const QString &label, int value, int minimum, int maximum,
           int step, bool *ok)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.resize(280, 100);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label, &dialog));
    auto *spin = new QSpinBox(&dialog);
    // The range must precede setValue, which clamps to the range in force: under the default 0 to
    // 99, a value of 500 would become 99.
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setValue(value);
    layout->addWidget(spin);
    addOkCancelButtons(&dialog, layout);
    spin->setFocus();
    spin->selectAll();

    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // Cancelling returns the caller's value unclamped: with 150 and a maximum of 100, OK gives 100
    // but Cancel gives 150.
    return accepted ? spin->value() : value;
}

