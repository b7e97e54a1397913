/*
 * Asks which items to export, in what format and encoding, to which file and with which columns;
 * it writes no file itself. The caller reads most answers through the getters after the dialog
 * closes, with scope, format and encoding given as positions in their lists. The columns take
 * another path: they live in the caller's list, which is updated when the folder picker is
 * accepted, not when this dialog is.
 */
#include "interchange/ui/dialogexportnotepad.h"

#include "platform/dialogs/nativefiledialog.h"
#include "views/window/dialogfolderpicker.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonWidth = 72;

QPushButton *fixedButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setFixedWidth(kButtonWidth);
    return button;
}

} // namespace

// columns is kept as a pointer and dereferenced in chooseColumns() without a test, so it must not
// be null and must outlive the dialog.
DialogExportNotepad::DialogExportNotepad(const LarkModel *model, const QString &proposedFileName,
                                         QList<LarkGid> *columns, QWidget *parent)
    : QDialog(parent), m_model(model), m_columns(columns)
{
    setWindowTitle(tr("Export Notepad"));
    setFixedSize(310, 200);

    auto *top = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    top->addLayout(left, 1);

    auto *scopes = new QGroupBox(tr("Items To Export:"), this);
    auto *scopeLayout = new QVBoxLayout(scopes);
    // The order fixes the numbers exportScope() returns: 0 for all items, 1 for the selected ones,
    // 2 for those with their subs. The doubled && shows as a single ampersand.
    const QString scopeNames[] = {tr("All Items in View"), tr("Selected Items"), tr("Selected Items && Subs")};
    for (int i = 0; i < 3; ++i) {
        m_scope[i] = new QRadioButton(scopeNames[i], scopes);
        scopeLayout->addWidget(m_scope[i]);
    }
    m_scope[0]->setChecked(true);
    left->addWidget(scopes);

    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(tr("Format:"), this));
    m_format = new QComboBox(this);
    // exportFormat() returns the position in this list, so Tab Delimited is 1; reordering the
    // entries changes what the caller gets. The first entry is current from the start.
    m_format->addItems({tr("Larkspan to Larkspan"), tr("Tab Delimited"), tr("Comma Delimited (CSV)")});
    formatRow->addWidget(m_format, 1);
    left->addLayout(formatRow);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(tr("Export to file:"), this));
    fileRow->addStretch();
    m_encoding = new QComboBox(this);
    // Positions count here too: exportEncoding() gives 2 for UTF-16.
    m_encoding->addItems({tr("UTF-8"), tr("ANSI"), tr("UTF-16")});
    fileRow->addWidget(m_encoding);
    left->addLayout(fileRow);

    m_fileName = new QLineEdit(proposedFileName, this);
    left->addWidget(m_fileName);

    auto *right = new QVBoxLayout;
    m_ok = fixedButton(tr("&OK"), this);
    m_ok->setDefault(true);
    m_cancel = fixedButton(tr("&Cancel"), this);
    m_columnsButton = fixedButton(tr("Columns..."), this);
    m_browse = fixedButton(tr("&."), this);
    m_browse->setIcon(QIcon(QStringLiteral(":/img/filesave.png")));
    right->addWidget(m_ok);
    right->addWidget(m_cancel);
    right->addSpacing(8);
    right->addWidget(m_columnsButton);
    right->addStretch();
    right->addWidget(m_browse);
    top->addLayout(right);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_columnsButton, &QPushButton::clicked, this, &DialogExportNotepad::chooseColumns);
    connect(m_browse, &QPushButton::clicked, this, &DialogExportNotepad::browse);
}

DialogExportNotepad::~DialogExportNotepad() = default;

int DialogExportNotepad::exportScope() const
{
    for (int i = 0; i < 3; ++i)
        if (m_scope[i]->isChecked())
            return i;
    return 0;
}

int DialogExportNotepad::exportFormat() const
{
    return m_format->currentIndex();
}

int DialogExportNotepad::exportEncoding() const
{
    return m_encoding->currentIndex();
}

QString DialogExportNotepad::exportFileName() const
{
    // A name of nothing but spaces comes back empty.
    return m_fileName->text().trimmed();
}

void DialogExportNotepad::chooseColumns()
{
    FolderPickerOptions options;
    options.title = tr("Export Columns");
    options.prompt = tr("Choose folders to export as columns:");
    options.availableLabel = tr("Available folders:");
    options.selectedLabel = tr("Columns to export:");
    options.showReorder = true;
    options.clickToAdd = true;
    options.showName = false;
    options.minWidth = 400;
    options.minHeight = 280;
    DialogFolderPicker picker(m_model, options, this);
    // The picker works on a copy, so cancelling it leaves the caller's list alone.
    picker.pickedFolders = *m_columns;
    // The picker was built before pickedFolders was filled, so its list has to be refreshed to
    // show the columns chosen so far.
    picker.refreshSelectedList();
    if (picker.exec() == QDialog::Accepted)
        *m_columns = picker.pickedFolders;
}

void DialogExportNotepad::browse()
{
    // Only fills in the name field, which the user can still edit before pressing OK.
    const QString path = chooseSaveFileName(this, tr("Export to File"), m_fileName->text(),
                                            tr("Text Files (*.txt);;CSV Files (*.csv);;All Files (*)"));
    // An empty path keeps the name already typed.
    if (!path.isEmpty())
        m_fileName->setText(path);
}
