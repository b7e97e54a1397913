/*
 * Lets the user choose a source folder, a mode and, unless the source is just emptied, a target.
 * The From list is filled once from the model; each change of it rebuilds the To list with folders
 * of the same type, and updateEnabled() then decides what can be used and whether OK can be
 * pressed. Folder ids are kept as quint64 item data, which the accessors read back. The model is
 * held by reference and must outlive the dialog.
 */
#include "items/dialogs/dialogmergevalues.h"

#include "model/larkcodes.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

DialogMergeValues::DialogMergeValues(const LarkModel &model, const TransferRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_folders(request.folders)
{
    setWindowTitle(request.title);
    setFixedSize(580, 100);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(8);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    auto *modes = new QHBoxLayout;
    modes->setSpacing(12);
    m_empty = new QRadioButton(tr("&Empty"), this);
    m_copy = new QRadioButton(tr("Co&py"), this);
    m_move = new QRadioButton(tr("&Move"), this);
    m_copy->setChecked(true);
    modes->addWidget(m_empty);
    modes->addWidget(m_copy);
    modes->addWidget(m_move);
    modes->addStretch(1);
    left->addLayout(modes);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto *fromLabel = new QLabel(tr("&From:"), this);
    m_toLabel = new QLabel(tr("&To:"), this);
    m_from = new QComboBox(this);
    m_to = new QComboBox(this);
    m_from->setMinimumWidth(120);
    m_to->setMinimumWidth(120);
    fromLabel->setBuddy(m_from);
    m_toLabel->setBuddy(m_to);
    grid->addWidget(fromLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_toLabel, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_from, 1, 0);
    grid->addWidget(m_to, 1, 1);
    m_replace = new QCheckBox(tr("&Replace existing values"), this);
    grid->addWidget(m_replace, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    left->addLayout(grid);
    outer->addLayout(left, 1);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    m_ok = new QPushButton(tr("&OK"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    m_ok->setFixedWidth(70);
    cancel->setFixedWidth(70);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The null test matters because entryText() dereferences the folder unchecked. The first entry
    // added becomes the current one by itself.
    for (LarkGid gid : m_model.foldersInOutlineOrder())
        if (m_model.folder(gid) && offered(gid))
            m_from->addItem(entryText(gid), QVariant::fromValue(quint64(gid)));
    // Nothing is connected yet, so filling the From list triggered neither call. The target list
    // comes first because updateEnabled() reads its current row.
    rebuildTargetList();
    updateEnabled();

    for (QRadioButton *button : {m_empty, m_copy, m_move})
        connect(button, &QRadioButton::toggled, this, &DialogMergeValues::updateEnabled);
    // rebuildTargetList() blocks the signals of the To box, so updateEnabled() must be called here
    // or OK would keep its old state.
    connect(m_from, &QComboBox::currentIndexChanged, this, [this] {
        rebuildTargetList();
        updateEnabled();
    });
    connect(m_to, &QComboBox::currentIndexChanged, this, &DialogMergeValues::updateEnabled);
}

DialogMergeValues::~DialogMergeValues() = default;

// An empty list sets no limit; otherwise the id must be in it.
bool DialogMergeValues::offered(LarkGid folder) const
{
    return m_folders.isEmpty() || m_folders.contains(quint64(folder));
}

// The folder must exist in the model. Two blanks per level show the outline, and a negative depth
// counts as 0: a system folder Inbox at depth 2 with the type name Text reads "    Inbox
// [Text,S]".
QString DialogMergeValues::entryText(LarkGid gid) const
{
    const LarkFolder *f = m_model.folder(gid);
    QString text = QString(2 * std::max(0, m_model.folderDepth(gid)), QLatin1Char(' '));
    text += f->name + QStringLiteral(" [") + LarkCodes::folderTypeName(f->type);
    if (f->system)
        text += QStringLiteral(",S");
    return text + QLatin1Char(']');
}

void DialogMergeValues::selectSource(LarkGid folder)
{
    // The id is wrapped as quint64, just as it was stored, so that the values compare equal. A hit
    // on another row rebuilds the target list through the signal.
    const int row = m_from->findData(QVariant::fromValue(quint64(folder)));
    if (row >= 0)
        m_from->setCurrentIndex(row);
}

LarkGid DialogMergeValues::fromFolder() const
{
    // An empty list has no current data, and the invalid variant converts to 0.
    return LarkGid(m_from->currentData().toULongLong());
}

LarkGid DialogMergeValues::toFolder() const
{
    return LarkGid(m_to->currentData().toULongLong());
}

TransferMode DialogMergeValues::mode() const
{
    if (m_empty->isChecked())
        return TransferMode::Empty;
    return m_move->isChecked() ? TransferMode::Move : TransferMode::Copy;
}

bool DialogMergeValues::replaceExisting() const
{
    return m_replace->isChecked();
}

// Refills the To box for the current source and keeps the old target if it still qualifies.
void DialogMergeValues::rebuildTargetList()
{
    const QVariant kept = m_to->currentData();
    // Otherwise clear() and the first addItem() would each report a change of row while the list
    // is half built.
    const QSignalBlocker blocker(m_to);
    m_to->clear();
    // The blank entry takes row 0 and becomes current, so a target has to be chosen deliberately
    // before OK is enabled for a copy or move.
    m_to->addItem(QString(), QVariant::fromValue(quint64(0)));
    const LarkGid from = fromFolder();
    const LarkFolder *source = m_model.folder(from);
    const int type = source ? int(source->type) : int(LarkFolder::Text);
    for (LarkGid gid : m_model.foldersInOutlineOrder()) {
        const LarkFolder *f = m_model.folder(gid);
        if (f && gid != from && f->type == type && offered(gid))
            m_to->addItem(entryText(gid), QVariant::fromValue(quint64(gid)));
    }
    // Row 0 is the blank and -1 means not found; both leave the blank selected. If the target was
    // folder 7 and the source now becomes 7, it is left out above, the search gives -1 and OK goes
    // off.
    const int row = kept.isValid() ? m_to->findData(kept) : -1;
    if (row > 0)
        m_to->setCurrentIndex(row);
}

void DialogMergeValues::updateEnabled()
{
    const bool emptying = m_empty->isChecked();
    m_toLabel->setEnabled(!emptying);
    m_to->setEnabled(!emptying);
    m_replace->setEnabled(!emptying);
    // Emptying needs only a source; copying and moving need a target below the blank row.
    m_ok->setEnabled(emptying ? m_from->count() > 0 : m_to->currentIndex() > 0);
}
