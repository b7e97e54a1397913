/*
 * Shows slots in a list beside a name field and keeps the two in step: a change of the current row
 * loads that row's name into the field, selected so that typing replaces it. The Change button,
 * Enter in the field and activating a row lead to onChange(), which records the slot and accepts.
 * List lines are matched to m_rows by index, so both must keep the same order.
 */
#include "items/dialogs/dialogrenamebookmark.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DialogRenameBookmark::DialogRenameBookmark(QWidget *parent, const QString &title, const QString &listCaption,
                                           const QList<BookmarkRenameRow> &rows)
    : QDialog(parent), m_rows(rows)
{
    setWindowTitle(title);
    resize(500, 320);
    auto *layout = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    auto *caption = new QLabel(listCaption, this);
    m_list = new QListWidget(this);
    caption->setBuddy(m_list);
    for (const BookmarkRenameRow &row : rows)
        m_list->addItem(row.label);
    left->addWidget(caption);
    left->addWidget(m_list, 1);
    layout->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto *nameLabel = new QLabel(tr("Input &name:"), this);
    m_name = new QLineEdit(this);
    nameLabel->setBuddy(m_name);
    m_change = new QPushButton(tr("&Change"), this);
    m_change->setDefault(true);
    m_change->setEnabled(false);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    right->addWidget(nameLabel);
    right->addWidget(m_name);
    right->addSpacing(12);
    right->addWidget(m_change);
    right->addWidget(cancel);
    right->addStretch(1);
    layout->addLayout(right);

    connect(m_list, &QListWidget::currentRowChanged, this, &DialogRenameBookmark::onRowChanged);
    connect(m_list, &QListWidget::itemActivated, this, [this] {
        if (m_change->isEnabled())
            onChange();
    });
    connect(m_name, &QLineEdit::returnPressed, this, &DialogRenameBookmark::onChange);
    connect(m_change, &QPushButton::clicked, this, &DialogRenameBookmark::onChange);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The signals are connected by now, so choosing row 0 runs onRowChanged() and fills the field.
    // Without rows the field stays empty and Change disabled.
    if (!rows.isEmpty())
        m_list->setCurrentRow(0);
    m_list->setFocus(Qt::OtherFocusReason);
}

DialogRenameBookmark::~DialogRenameBookmark() = default;

QString DialogRenameBookmark::newName() const
{
    // Read from the live field: "  Home " gives "Home", and blanks alone give an empty name.
    return m_name->text().trimmed();
}

void DialogRenameBookmark::onRowChanged(int row)
{
    if (row < 0 || row >= m_rows.size()) {
        m_name->clear();
        m_change->setEnabled(false);
        return;
    }
    m_name->setText(m_rows.at(row).currentName);
    m_name->selectAll();
    m_change->setEnabled(true);
}

void DialogRenameBookmark::onChange()
{
    const int row = m_list->currentRow();
    // Enter in the field arrives here even while Change is disabled. Without a valid row the
    // dialog stays open and chosenSlot() keeps its value.
    if (row < 0 || row >= m_rows.size())
        return;
    m_chosenSlot = m_rows.at(row).slot;
    accept();
}
