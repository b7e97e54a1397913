/*
 * Asks for a folder name, starting from the current one, and leaves the renaming to the caller,
 * who reads newName after the dialog is accepted.
 */
#include "app/dialogrenamefolder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogRenameFolder::DialogRenameFolder(const QString &currentName, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Rename Folder"));
    resize(300, 100);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Folder name:"), this));
    m_edit = new QLineEdit(currentName, this);
    layout->addWidget(m_edit);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::returnPressed, this, &QDialog::accept);
    // With the old name selected, typing replaces it at once.
    m_edit->selectAll();
    m_edit->setFocus();
}

// Blanks at both ends are dropped, so a name of blanks only comes back empty; the dialog accepts
// that too, and the caller has to handle it.
QString DialogRenameFolder::newName() const
{
    return m_edit->text().trimmed();
}
