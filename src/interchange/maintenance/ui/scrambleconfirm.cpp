/*
 * Assembles the dialog with its wiring and returns it without showing it.
 */
#include "interchange/maintenance/ui/scrambleconfirm.h"

#include "interchange/maintenance/scramble.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QDialog *createScrambleConfirmation(QWidget *parent)
{
    // Texts are looked up in the "MainWindow" translation context; under another context name they
    // would fall back to English.
    const auto tr = [](const char *text) { return QCoreApplication::translate("MainWindow", text); };
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(tr("Scramble Database"));
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(tr("This will irreversibly replace ALL item text\nwith random characters. This "
                                    "cannot be undone.\n\nType YES to confirm:"),
                                 dialog));
    auto *edit = new QLineEdit(dialog);
    layout->addWidget(edit);
    // Made without a parent: addLayout below hands the row to the dialog's layout.
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *ok = new QPushButton(tr("&OK"), dialog);
    // textChanged is not emitted for the field's initial empty text, so OK has to start out
    // disabled here.
    ok->setEnabled(false);
    auto *cancel = new QPushButton(tr("&Cancel"), dialog);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    // With ok as the context object the connection ends with the button, so the captured pointer
    // is not used after it.
    QObject::connect(edit, &QLineEdit::textChanged, ok,
                     [ok](const QString &text) { ok->setEnabled(isScrambleConfirmation(text)); });
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return dialog;
}
