/*
 * Asks the user for a file to run in place of an item's text. Browse opens the file chooser; a
 * chosen path is stored and closes the dialog as accepted, while an empty choice leaves it open.
 */
#include "items/dialogs/dialogitemnotafile.h"

#include "platform/dialogs/nativefiledialog.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogItemNotAFile::DialogItemNotAFile(const QString &startFolder, bool canReplace, QWidget *parent)
    : QDialog(parent)
    , m_startFolder(startFolder)
{
    setWindowTitle(tr("Selected Item Not a File"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Selected Item's text is not a file name.\nChoose a file to run:"), this));
    m_replace = new QCheckBox(tr("&Replace item text with file name"), this);
    m_replace->setChecked(canReplace);
    m_replace->setEnabled(canReplace);
    layout->addWidget(m_replace);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_browse = new QPushButton(tr("&Browse..."), this);
    m_browse->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    // A push button in a dialog is auto-default unless told otherwise, and would take Enter from
    // Browse once focused.
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_browse);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_browse, &QPushButton::clicked, this, &DialogItemNotAFile::onBrowse);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DialogItemNotAFile::~DialogItemNotAFile() = default;

bool DialogItemNotAFile::replaceItemText() const
{
    // A disabled box counts as off even if code has ticked it, so a forbidden replacement is not
    // reported as wanted.
    return m_replace->isEnabled() && m_replace->isChecked();
}

void DialogItemNotAFile::onBrowse()
{
    const QString path = chooseOpenFileName(this, tr("Choose a file to run"), m_startFolder, tr("All Files (*)"));
    // Choosing nothing leaves the question open.
    if (path.isEmpty())
        return;
    // Set before accept(), so that path() is filled when the opener learns of the acceptance.
    m_path = QDir::toNativeSeparators(path);
    accept();
}
