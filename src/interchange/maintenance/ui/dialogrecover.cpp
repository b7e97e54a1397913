/*
 * Asks what to recover and leaves the work to the caller. Recover and the CSV button both close
 * the dialog as accepted, so the caller has to check csvDumpChosen before it relies on
 * isOpenFileChosen. Without an open document only the file on disk can be chosen.
 */
#include "interchange/maintenance/ui/dialogrecover.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DialogRecover::DialogRecover(bool documentOpen, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Recover Database"));
    setFixedSize(420, 200);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("This process will recover data from a Larkspan file that has been damaged. It will "
                                "not be possible to recover all the data."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addSpacing(8);
    m_openFile = new QRadioButton(tr("Recover contents of an actively open file"), this);
    // With no document this choice is disabled and the file on disk is preselected, so the dialog
    // never starts on a choice that cannot be used.
    m_openFile->setEnabled(documentOpen);
    m_diskFile = new QRadioButton(tr("Recover contents of a file on disk"), this);
    (documentOpen ? m_openFile : m_diskFile)->setChecked(true);
    layout->addWidget(m_openFile);
    layout->addWidget(m_diskFile);
    layout->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_recover = buttons->button(QDialogButtonBox::Ok);
    m_recover->setText(tr("&Recover"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    m_csv = buttons->addButton(tr("Dump to &CSV..."), QDialogButtonBox::ActionRole);
    m_csv->setEnabled(documentOpen);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A button with the action role does not close the box by itself, so the handler notes the
    // choice and then accepts.
    connect(m_csv, &QPushButton::clicked, this, [this] {
        m_csvDump = true;
        accept();
    });
    layout->addWidget(buttons);
}

DialogRecover::~DialogRecover() = default;

// The two radio buttons share a parent and exclude each other, so false means the file on disk.
bool DialogRecover::isOpenFileChosen() const
{
    return m_openFile->isChecked();
}
