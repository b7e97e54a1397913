/*
 * Shows named entries in a list and lets the user rename, add, edit, delete, tick and reorder
 * them. m_entries holds the truth and the list widget mirrors it, an entry's index being its row.
 * Adding, deleting and moving go through rebuildList(), which redraws the rows, picks the current
 * one and refreshes the buttons. The caller's handlers run before m_entries changes, so both sides
 * still agree on row numbers. Without a new or edit handler those actions do nothing, but deleting
 * and moving still change m_entries.
 */
#include "widgets/dialogmanagelist.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

DialogManageList::DialogManageList(const Config &config, const QStringList &names, QWidget *parent)
    : DialogManageList(config, names, QList<bool>(), parent)
{
}

DialogManageList::DialogManageList(const Config &config, const QStringList &names, const QList<bool> &checked,
                                   QWidget *parent)
    : QDialog(parent)
    , m_config(config)
{
    for (int i = 0; i < names.size(); ++i) {
        Entry entry;
        entry.name = names.at(i);
        // Missing flags count as ticked: three names with {false} give false, true, true, and the
        // shorter constructor's empty list ticks all.
        entry.checked = checked.value(i, true);
        m_entries.append(entry);
    }
    build();
    rebuildList(m_entries.isEmpty() ? -1 : 0);
    if (m_rename)
        m_rename->setText(m_entries.isEmpty() ? QString() : m_entries.first().name);
}

DialogManageList::~DialogManageList() = default;

void DialogManageList::build()
{
    setWindowTitle(m_config.title);
    setFixedSize(m_config.width, m_config.height);

    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    main->addLayout(left, 1);
    main->addLayout(right, 0);

    left->addWidget(new QLabel(m_config.prompt, this));
    // Without canRename m_rename stays null, and later code tests the pointer instead of the
    // option; m_new and m_edit work the same way.
    if (m_config.canRename) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(tr("&Rename:"), this);
        m_rename = new QLineEdit(this);
        if (m_config.renameMaxLength > 0)
            m_rename->setMaxLength(m_config.renameMaxLength);
        label->setBuddy(m_rename);
        row->addWidget(label);
        row->addWidget(m_rename, 1);
        left->addLayout(row);
    }
    m_list = new QListWidget(this);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(m_config.multiSelect ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
    left->addWidget(m_list, 1);

    const int width = m_config.canNew || m_config.canEdit ? 65 : 60;
    auto button = [this, width](const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setFixedWidth(width);
        // An auto-default button takes over Return while it has the focus; switched off here so
        // that Return keeps meaning OK.
        b->setAutoDefault(false);
        return b;
    };
    m_ok = button(tr("&OK"));
    m_ok->setDefault(true);
    m_cancel = button(tr("&Cancel"));
    right->addWidget(m_ok);
    right->addSpacing(4);
    right->addWidget(m_cancel);
    right->addSpacing(12);
    if (m_config.canNew) {
        m_new = button(tr("&New..."));
        right->addWidget(m_new);
    }
    if (m_config.canEdit) {
        m_edit = button(tr("&Edit..."));
        right->addWidget(m_edit);
    }
    m_delete = button(tr("De&lete"));
    right->addWidget(m_delete);
    m_extraButtons = new QVBoxLayout;
    m_extraButtons->setContentsMargins(0, 0, 0, 0);
    right->addLayout(m_extraButtons);
    right->addStretch(1);
    right->addWidget(new QLabel(tr("Reorder"), this), 0, Qt::AlignHCenter);
    auto *reorder = new QHBoxLayout;
    m_up = new QPushButton(QIcon(QStringLiteral(":/img/taskup.png")), tr("&Up"), this);
    m_down = new QPushButton(QIcon(QStringLiteral(":/img/taskdown.png")), tr("&Dn"), this);
    for (QPushButton *b : {m_up, m_down}) {
        b->setFixedWidth(40);
        b->setAutoDefault(false);
        reorder->addWidget(b);
    }
    right->addLayout(reorder);

    connect(m_list, &QListWidget::currentRowChanged, this, &DialogManageList::onCurrentRowChanged);
    // With multiple selection the selected rows can change while the current row stays, so
    // currentRowChanged alone would leave the buttons stale.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_rebuilding)
            updateButtons(currentRow());
    });
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // A toggled check box is kept at once, so later rebuilds show it.
        if (m_rebuilding || !m_config.checkable)
            return;
        const int row = m_list->row(item);
        if (row >= 0 && row < m_entries.size())
            m_entries[row].checked = item->checkState() == Qt::Checked;
    });
    if (m_rename) {
        connect(m_rename, &QLineEdit::editingFinished, this, &DialogManageList::applyRename);
        connect(m_rename, &QLineEdit::returnPressed, this, &DialogManageList::applyRename);
    }
    if (m_config.editOnDoubleClick)
        connect(m_list, &QListWidget::itemDoubleClicked, this, &DialogManageList::onDoubleClick);
    // Text still waiting in the rename field is applied before closing, so that names() read after
    // OK includes it.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        applyRename();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (m_new)
        connect(m_new, &QPushButton::clicked, this, &DialogManageList::onNew);
    if (m_edit)
        connect(m_edit, &QPushButton::clicked, this, &DialogManageList::onEdit);
    connect(m_delete, &QPushButton::clicked, this, &DialogManageList::onDelete);
    connect(m_up, &QPushButton::clicked, this, [this] { moveBy(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveBy(1); });
}

// m_rebuilding must be set while rows are filled: setText() already emits itemChanged before the
// check state is set, and the handler would then store the entry as unticked. It is cleared before
// setCurrentRow() so that onCurrentRowChanged() can fill the rename field. The widget's earlier
// selection is lost; only current is selected again.
void DialogManageList::rebuildList(int current)
{
    m_rebuilding = true;
    m_list->clear();
    for (const Entry &entry : std::as_const(m_entries)) {
        auto *item = new QListWidgetItem(m_list);
        if (entry.system) {
            item->setText(tr("%1 (System)").arg(entry.name));
            QFont font = item->font();
            font.setItalic(true);
            item->setFont(font);
            item->setForeground(QColor(96, 96, 96));
        } else {
            item->setText(entry.name);
        }
        if (m_config.checkable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_rebuilding = false;
    if (current >= 0 && current < m_list->count())
        m_list->setCurrentRow(current);
    else if (m_rename)
        m_rename->clear();
    updateButtons(currentRow());
}

int DialogManageList::currentRow() const
{
    return m_list->currentRow();
}

// Sorted because selectedItems() promises no row order.
QList<int> DialogManageList::selectedRows() const
{
    QList<int> rows;
    for (const QListWidgetItem *item : m_list->selectedItems())
        rows.append(m_list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Edit, Up, Down and Rename need one target row, so they go off when several rows are selected; a
// current row with nothing selected still counts as one. Delete instead counts the deletable rows
// among those selected.
void DialogManageList::updateButtons(int row)
{
    const bool valid = row >= 0 && row < m_entries.size();
    const bool system = valid && m_entries.at(row).system;
    const QList<int> selected = selectedRows();
    const bool single = valid && selected.size() <= 1;

    int nonSystem = 0;
    for (const Entry &entry : std::as_const(m_entries))
        nonSystem += entry.system ? 0 : 1;
    auto deletable = [this](int r) {
        return r >= 0 && r < m_entries.size() && !m_entries.at(r).system && !m_entries.at(r).undeletable;
    };
    int deletableCount = 0;
    if (m_config.multiSelect && !selected.isEmpty()) {
        for (int r : selected)
            deletableCount += deletable(r) ? 1 : 0;
    } else {
        deletableCount = valid && deletable(row) ? 1 : 0;
    }

    if (m_edit)
        m_edit->setEnabled(single && (!system || m_config.editSystemEntries));
    // Without allowDeleteAll at least one non-system row must remain: of three such rows two may
    // be deleted (2 < 3), but not all three (3 < 3 fails).
    m_delete->setEnabled(!m_entries.isEmpty() && deletableCount > 0
                         && (m_config.allowDeleteAll || deletableCount < nonSystem));
    m_up->setEnabled(single && !system && row > 0 && !m_entries.at(row - 1).system);
    m_down->setEnabled(single && !system && row < m_entries.size() - 1);
    if (m_rename) {
        const bool enabled = single && !system;
        m_rename->setEnabled(enabled);
        m_rename->setReadOnly(system);
        QPalette pal = m_rename->palette();
        pal.setColor(QPalette::Base, enabled ? palette().color(QPalette::Base) : palette().color(QPalette::Window));
        m_rename->setPalette(pal);
    }
}

void DialogManageList::onCurrentRowChanged(int row)
{
    if (m_rebuilding)
        return;
    if (m_rename)
        m_rename->setText(row >= 0 && row < m_entries.size() ? m_entries.at(row).name : QString());
    updateButtons(row);
}

// Can run more than once for one edit, as Return emits both connected signals and OK calls it
// again; the later calls find the name unchanged and return. A blank name is ignored and the entry
// keeps its old one, though the field is not reset.
void DialogManageList::applyRename()
{
    if (!m_rename)
        return;
    const int row = currentRow();
    if (row < 0 || row >= m_entries.size() || selectedRows().size() > 1 || m_entries.at(row).system)
        return;
    const QString name = m_rename->text().trimmed();
    if (name.isEmpty() || name == m_entries.at(row).name)
        return;
    m_entries[row].name = name;
    if (QListWidgetItem *item = m_list->item(row))
        item->setText(name);
}

// The new entry goes last, where the handler adds its record, and becomes the current row. It
// starts ticked and non-system by Entry's defaults.
void DialogManageList::onNew()
{
    if (!newHandler)
        return;
    const QString name = newHandler();
    if (name.isEmpty())
        return;
    Entry entry;
    entry.name = name;
    m_entries.append(entry);
    rebuildList(int(m_entries.size()) - 1);
}

void DialogManageList::onEdit()
{
    const int row = currentRow();
    if (row < 0 || row >= m_entries.size() || !editHandler)
        return;
    if (m_entries.at(row).system && !m_config.editSystemEntries)
        return;
    const QString name = editHandler(row, m_entries.at(row).name);
    if (name.isEmpty() || row >= m_entries.size())
        return;
    m_entries[row].name = name;
    if (QListWidgetItem *item = m_list->item(row))
        item->setText(m_entries.at(row).system ? tr("%1 (System)").arg(name) : name);
    // Without this the field would keep the old name, and the next applyRename(), at the latest on
    // OK, would write it back over the edit.
    if (m_rename && currentRow() == row)
        m_rename->setText(name);
}

void DialogManageList::onDoubleClick()
{
    onEdit();
}

void DialogManageList::onDelete()
{
    QList<int> rows;
    if (m_config.multiSelect)
        rows = selectedRows();
    // In single selection, or when nothing is selected, the current row is the one to delete.
    if (rows.isEmpty() && currentRow() >= 0)
        rows = {currentRow()};
    if (rows.isEmpty())
        return;
    // A choice that covers every non-system row is refused as a whole, not trimmed: with two such
    // rows both chosen, 2 >= 2 returns before the handler is called.
    if (!m_config.allowDeleteAll) {
        int nonSystemAll = 0;
        for (const Entry &entry : std::as_const(m_entries))
            nonSystemAll += entry.system ? 0 : 1;
        int nonSystemChosen = 0;
        for (int r : std::as_const(rows))
            nonSystemChosen += r >= 0 && r < m_entries.size() && !m_entries.at(r).system ? 1 : 0;
        if (nonSystemChosen >= nonSystemAll)
            return;
    }
    // Highest row first, so a removal never shifts a row still to come, here or in the caller's
    // copy. Deleting rows 1 and 3 of five removes 3, then 1; the current row becomes min(1, 2) =
    // 1, the entry that was row 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    const int lowest = rows.last();
    for (int r : std::as_const(rows)) {
        if (r < 0 || r >= m_entries.size() || m_entries.at(r).system)
            continue;
        // A refused row stays and the others are still tried.
        if (deleteHandler && !deleteHandler(r))
            continue;
        m_entries.removeAt(r);
    }
    rebuildList(m_entries.isEmpty() ? -1 : std::min(lowest, int(m_entries.size()) - 1));
}

void DialogManageList::moveBy(int step)
{
    const int row = currentRow();
    const int target = row + step;
    if (row < 0 || row >= m_entries.size() || target < 0 || target >= m_entries.size())
        return;
    if (m_entries.at(row).system || (step < 0 && m_entries.at(target).system))
        return;
    if (moveHandler)
        moveHandler(row, target);
    m_entries.swapItemsAt(row, target);
    // The moved entry stays current, so repeated clicks carry it further.
    rebuildList(target);
}

// The rebuild is needed because the flag changes a row's text and font. It also resets the rename
// field to the stored name of the current row.
void DialogManageList::setSystemFlags(const QList<bool> &flags)
{
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries[i].system = flags.value(i, false);
    rebuildList(currentRow());
}

// This flag does not show in the rows, so refreshing the buttons is enough.
void DialogManageList::setUndeletableFlags(const QList<bool> &flags)
{
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries[i].undeletable = flags.value(i, false);
    updateButtons(currentRow());
}

// The flag is stored even when the list shows no check boxes, and checkedFlags() returns it either
// way.
void DialogManageList::setChecked(int row, bool checked)
{
    if (row < 0 || row >= m_entries.size())
        return;
    m_entries[row].checked = checked;
    if (m_config.checkable)
        if (QListWidgetItem *item = m_list->item(row))
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void DialogManageList::addButton(QWidget *button)
{
    // OK has its fixed width from build(), 65 or 60 pixels, so a push button lines up with the
    // column. Other widgets keep their own width.
    if (auto *push = qobject_cast<QPushButton *>(button))
        push->setFixedWidth(m_ok->width());
    button->setParent(this);
    m_extraButtons->addWidget(button);
}

// Taken from the entries and not from the row texts, so the "(System)" suffix is not part of a
// name.
QStringList DialogManageList::names() const
{
    QStringList list;
    for (const Entry &entry : m_entries)
        list.append(entry.name);
    return list;
}

QList<bool> DialogManageList::checkedFlags() const
{
    QList<bool> list;
    for (const Entry &entry : m_entries)
        list.append(entry.checked);
    return list;
}
