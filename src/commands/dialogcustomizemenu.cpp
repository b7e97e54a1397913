/*
 * Shows the menu commands by category and lets the user change, remove or reset their shortcuts on
 * entries held in memory. The constructor takes a snapshot of the menus, builds the widgets and
 * connects them. From then on the category and command lists act as indexes into m_categories, and
 * each edit changes an entry there and rebuilds the command list from it. That works only while
 * the rows stand in the same order as the entries, so code that reorders entries must refill the
 * list. The menu actions are read while the snapshot is taken and are not written to here.
 */
#include "commands/dialogcustomizemenu.h"

#include "commands/menubuilder.h"
#include "commands/menukeys.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The mnemonic in the text, such as the "t" of "Ca&tegory:", moves the focus to the buddy. The
// label starts without a parent and gets one from the layout it is added to.
QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

DialogCustomizeMenu::DialogCustomizeMenu(QMenuBar *menuBar, const QHash<CommandId, QAction *> &commands,
                                         QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Customize Menu"));
    setMinimumSize(520, 420);
    // Has to run before the category list is filled, since its rows are made from m_categories.
    collectCategories(menuBar, commands);

    m_categoryList = new QListWidget;
    m_categoryList->setAlternatingRowColors(true);
    for (const CustomizeCategory &category : std::as_const(m_categories))
        m_categoryList->addItem(category.name);

    m_commandList = new QTreeWidget;
    m_commandList->setHeaderLabels({tr("Command"), tr("Shortcut")});
    m_commandList->setRootIsDecorated(false);
    m_commandList->setAllColumnsShowFocus(true);
    m_commandList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_commandList->setAlternatingRowColors(true);
    m_commandList->header()->setStretchLastSection(false);
    m_commandList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_commandList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    m_moveUp = new QPushButton(QIcon(QStringLiteral(":/img/taskup.png")), tr("Move &Up"));
    m_moveDown = new QPushButton(QIcon(QStringLiteral(":/img/taskdown.png")), tr("Move &Down"));
    for (QPushButton *b : {m_moveUp, m_moveDown}) {
        b->setEnabled(false);
        // A click on a move button leaves the focus where it was, so the user can go on working in
        // the command list with the keyboard.
        b->setFocusPolicy(Qt::NoFocus);
    }

    m_currentKeys = new QListWidget;
    m_currentKeys->setAlternatingRowColors(true);
    m_keyEdit = new QKeySequenceEdit;
    m_assignedTo = new QLineEdit;
    m_assignedTo->setReadOnly(true);

    m_assign = new QPushButton(tr("&Assign"));
    m_remove = new QPushButton(tr("&Remove"));
    m_resetAll = new QPushButton(tr("Rese&t All"));
    m_assign->setEnabled(false);
    m_remove->setEnabled(false);
    auto *ok = new QPushButton(tr("&OK"));
    auto *cancel = new QPushButton(tr("&Cancel"));
    ok->setDefault(true);

    auto *column1 = new QVBoxLayout;
    column1->addWidget(buddyLabel(tr("Ca&tegory:"), m_categoryList));
    column1->addWidget(m_categoryList);
    auto *moveRow = new QHBoxLayout;
    moveRow->addWidget(m_moveUp);
    moveRow->addWidget(m_moveDown);
    moveRow->addStretch();
    auto *column2 = new QVBoxLayout;
    column2->addWidget(buddyLabel(tr("C&ommands:"), m_commandList));
    column2->addWidget(m_commandList);
    column2->addLayout(moveRow);
    auto *column3 = new QVBoxLayout;
    column3->addWidget(buddyLabel(tr("Current &Keys:"), m_currentKeys));
    column3->addWidget(m_currentKeys);
    auto *columns = new QHBoxLayout;
    columns->addLayout(column1, 1);
    columns->addLayout(column2, 2);
    columns->addLayout(column3, 1);

    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(buddyLabel(tr("&New shortcut key:"), m_keyEdit));
    keyRow->addWidget(m_keyEdit, 1);
    auto *assignedRow = new QHBoxLayout;
    assignedRow->addWidget(new QLabel(tr("Currently assigned to:")));
    assignedRow->addWidget(m_assignedTo, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_assign);
    buttonRow->addWidget(m_remove);
    buttonRow->addWidget(m_resetAll);
    buttonRow->addStretch();
    auto *okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);
    okRow->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(keyRow);
    layout->addLayout(assignedRow);
    layout->addLayout(buttonRow);
    layout->addSpacing(8);
    layout->addLayout(okRow);

    connect(m_categoryList, &QListWidget::currentRowChanged, this, &DialogCustomizeMenu::onCategoryChanged);
    connect(m_commandList, &QTreeWidget::currentItemChanged, this, &DialogCustomizeMenu::onCommandChanged);
    connect(m_keyEdit, &QKeySequenceEdit::keySequenceChanged, this, &DialogCustomizeMenu::onKeySequenceChanged);
    connect(m_assign, &QPushButton::clicked, this, &DialogCustomizeMenu::onAssign);
    connect(m_remove, &QPushButton::clicked, this, &DialogCustomizeMenu::onRemove);
    connect(m_resetAll, &QPushButton::clicked, this, &DialogCustomizeMenu::onResetAll);
    connect(m_moveUp, &QPushButton::clicked, this, &DialogCustomizeMenu::onMoveUp);
    connect(m_moveDown, &QPushButton::clicked, this, &DialogCustomizeMenu::onMoveDown);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_categoryList->setObjectName(QStringLiteral("categoryList"));
    m_commandList->setObjectName(QStringLiteral("commandList"));
    m_currentKeys->setObjectName(QStringLiteral("currentKeys"));
    m_keyEdit->setObjectName(QStringLiteral("keyEdit"));
    m_assignedTo->setObjectName(QStringLiteral("assignedTo"));

    if (!m_categories.isEmpty()) {
        // The signals are connected by now, so selecting the first row also goes through
        // onCategoryChanged.
        m_categoryList->setCurrentRow(0);
        fillCommands();
    }
}

DialogCustomizeMenu::~DialogCustomizeMenu() = default;

void DialogCustomizeMenu::collectCategories(QMenuBar *menuBar, const QHash<CommandId, QAction *> &commands)
{
    // The visitor supplies each command with its menu and the path of that menu; the path becomes
    // the category name.
    visitMenuCommands(menuBar, commands, [this](QAction *action, CommandId id, const QString &path, QMenu *menu) {
        addCommand(action, id, path, menu);
    });
}

// Appends the command to the newest category, opening a new one whenever the menu differs from
// that of the previous call. Grouping therefore depends on the order of the calls: commands from
// menu A, then B, then A again give three categories, two of them with the same name. Menus are
// compared by pointer, so two menus with equal paths stay apart.
void DialogCustomizeMenu::addCommand(QAction *action, CommandId id, const QString &path, QMenu *menu)
{
    if (menu != m_lastMenu || m_categories.isEmpty()) {
        m_categories.append({path, {}});
        m_lastMenu = menu;
    }
    const QKeySequence shortcut = action->shortcut();
    // Both shortcuts start out equal. The first is kept as the baseline for changedShortcuts and
    // onResetAll, and only the second is edited.
    m_categories.last().commands.append({id, menuCaptionText(action->text()), shortcut, shortcut});
}

// Compares each entry with its own baseline and collects the differences. A removed shortcut
// counts as a change: an entry that went from Ctrl+K to nothing is reported with an empty
// sequence, so the caller must take an empty value as "no key" and not as "no change". Unchanged
// entries are not inserted, so an untouched second listing of a command does not hide a change
// made to the first.
QHash<CommandId, QKeySequence> DialogCustomizeMenu::changedShortcuts() const
{
    QHash<CommandId, QKeySequence> changed;
    for (const CustomizeCategory &category : m_categories)
        for (const CustomizeCommandEntry &entry : category.commands)
            if (entry.shortcut != entry.initialShortcut)
                changed.insert(entry.id, entry.shortcut);
    return changed;
}

QString DialogCustomizeMenu::findAssignedCommand(const QKeySequence &seq, CommandId id) const
{
    // Without this test an empty sequence would match the first other command that has no shortcut
    // and report it as a holder.
    if (seq.isEmpty())
        return QString();
    // Searches all categories, not just the one on show. Entries with the given id are passed
    // over, so a command listed in two menus does not conflict with itself.
    for (const CustomizeCategory &category : m_categories)
        for (const CustomizeCommandEntry &entry : category.commands)
            if (entry.id != id && entry.shortcut == seq)
                return entry.caption;
    return QString();
}

// Maps the current category row and command row straight to an entry, or gives null when either is
// missing. The pointer leads into m_categories, so it must not be kept across anything that adds,
// removes or reorders entries.
CustomizeCommandEntry *DialogCustomizeMenu::currentEntry()
{
    const int category = m_categoryList->currentRow();
    if (category < 0 || category >= m_categories.size() || !m_commandList->currentItem())
        return nullptr;
    const int row = m_commandList->indexOfTopLevelItem(m_commandList->currentItem());
    QList<CustomizeCommandEntry> &commands = m_categories[category].commands;
    return row >= 0 && row < commands.size() ? &commands[row] : nullptr;
}

// Rebuilds the command list for the current category and puts the key controls back to their idle
// state. The reset comes before the category check, so that with no valid category the dialog is
// left empty and disabled instead of showing data of the previous one.
void DialogCustomizeMenu::fillCommands()
{
    // Clearing the list would report each row change on the way; the fill ends with
    // no current row, and the controls are set for that below.
    {
        const QSignalBlocker block(m_commandList);
        m_commandList->clear();
    }
    m_currentKeys->clear();
    {
        // Keeps onKeySequenceChanged from running halfway through the reset; the field and buttons
        // it would update are set just below.
        const QSignalBlocker block(m_keyEdit);
        m_keyEdit->clear();
    }
    m_assignedTo->clear();
    for (QPushButton *b : {m_assign, m_remove, m_moveUp, m_moveDown})
        b->setEnabled(false);
    const int category = m_categoryList->currentRow();
    if (category < 0 || category >= m_categories.size())
        return;
    // Stays in force to the end of the function, so neither adding rows nor clearing the current
    // item calls onCommandChanged.
    const QSignalBlocker block(m_commandList);
    for (const CustomizeCommandEntry &entry : std::as_const(m_categories.at(category).commands))
        new QTreeWidgetItem(m_commandList, {entry.caption, entry.shortcut.toString(QKeySequence::NativeText)});
    m_commandList->setCurrentItem(nullptr);
}

// Refills the list and makes the given row current again. The blocker in fillCommands is gone by
// then, so setting the item runs onCommandChanged, which fills the current key and enables the
// buttons that apply. A row out of range, such as -1, leaves no command selected.
void DialogCustomizeMenu::refillKeeping(int row)
{
    fillCommands();
    if (row >= 0 && row < m_commandList->topLevelItemCount())
        m_commandList->setCurrentItem(m_commandList->topLevelItem(row));
}

void DialogCustomizeMenu::onCategoryChanged(int index)
{
    if (index >= 0 && index < m_categories.size())
        fillCommands();
}

void DialogCustomizeMenu::onCommandChanged()
{
    // Cleared before the lookup, so that losing the current command leaves no old key on show and
    // Remove disabled.
    m_currentKeys->clear();
    m_remove->setEnabled(false);
    const CustomizeCommandEntry *entry = currentEntry();
    if (!entry)
        return;
    if (!entry->shortcut.isEmpty()) {
        m_currentKeys->addItem(entry->shortcut.toString(QKeySequence::NativeText));
        m_currentKeys->setCurrentRow(0);
        m_remove->setEnabled(true);
    }
    // The first row cannot go up and the last cannot go down: of five rows, row 0 enables only
    // Move Down, row 4 only Move Up, and a single row neither.
    const int row = m_commandList->indexOfTopLevelItem(m_commandList->currentItem());
    m_moveUp->setEnabled(row > 0);
    m_moveDown->setEnabled(row < m_commandList->topLevelItemCount() - 1);
}

// Shows who holds the typed key, if anyone. A key that is taken still enables Assign, because
// onAssign asks about the conflict itself. An empty key or no selected command leaves the field
// blank and the button disabled.
void DialogCustomizeMenu::onKeySequenceChanged(const QKeySequence &seq)
{
    m_assignedTo->clear();
    m_assign->setEnabled(false);
    const CustomizeCommandEntry *entry = currentEntry();
    if (seq.isEmpty() || !entry)
        return;
    const QString holder = findAssignedCommand(seq, entry->id);
    m_assignedTo->setText(holder.isEmpty() ? tr("[Unassigned]") : holder);
    m_assign->setEnabled(true);
}

void DialogCustomizeMenu::onAssign()
{
    CustomizeCommandEntry *entry = currentEntry();
    const QKeySequence seq = m_keyEdit->keySequence();
    if (!entry || seq.isEmpty())
        return;
    const CommandId id = entry->id;
    // Only the first holder is found here, so the question names one command even when several
    // share the key.
    const QString conflict = findAssignedCommand(seq, id);
    if (!conflict.isEmpty()) {
        const QString text = tr("The shortcut %1 is currently assigned to \"%2\".")
                                 .arg(seq.toString(QKeySequence::NativeText), conflict)
                             + QStringLiteral("\n\n") + tr("Do you want to reassign it?");
        // Any answer other than Yes leaves before an entry is touched, and the typed key stays in
        // the field.
        if (DialogMessage::question(this, tr("Shortcut Conflict"), text, DialogMessage::Yes | DialogMessage::No)
            != DialogMessage::Yes)
            return;
        // One answer takes the key from every other holder.
        for (CustomizeCategory &category : m_categories)
            for (CustomizeCommandEntry &other : category.commands)
                if (other.id != id && other.shortcut == seq)
                    other.shortcut = QKeySequence();
    }
    // The entry pointer survives: the lists themselves were not resized.
    entry->shortcut = seq;
    // The row number is worked out before the refill deletes the item it is looked up from. The
    // refill also empties the key field, ready for the next shortcut.
    refillKeeping(m_commandList->indexOfTopLevelItem(m_commandList->currentItem()));
}

void DialogCustomizeMenu::onRemove()
{
    CustomizeCommandEntry *entry = currentEntry();
    if (!entry)
        return;
    // Only the edited shortcut is emptied; the baseline stays, which lets changedShortcuts see the
    // removal.
    entry->shortcut = QKeySequence();
    refillKeeping(m_commandList->indexOfTopLevelItem(m_commandList->currentItem()));
}

void DialogCustomizeMenu::onResetAll()
{
    if (DialogMessage::question(this, tr("Reset All Shortcuts"), tr("Reset all keyboard shortcuts to their defaults?"),
                                DialogMessage::Yes | DialogMessage::No)
        != DialogMessage::Yes)
        return;
    // The entries return below to what they were on opening, so they no longer show any
    // difference. This flag is what tells the caller that a reset was confirmed.
    m_resetAllRequested = true;
    for (CustomizeCategory &category : m_categories)
        for (CustomizeCommandEntry &entry : category.commands)
            entry.shortcut = entry.initialShortcut;
    // Without a current command there is no row to restore, and -1 tells refillKeeping so.
    refillKeeping(m_commandList->currentItem() ? m_commandList->indexOfTopLevelItem(m_commandList->currentItem())
                                               : -1);
}

void DialogCustomizeMenu::onMoveUp()
{
    moveCommand(-1);
}

void DialogCustomizeMenu::onMoveDown()
{
    moveCommand(1);
}

// Swaps the current command with its neighbour, above for -1 and below for 1. Row 2 with step -1
// gives target 1; row 0 with step -1 gives -1 and nothing happens.
void DialogCustomizeMenu::moveCommand(int step)
{
    // The order lives in the dialog alone: the menus keep theirs.
    const int category = m_categoryList->currentRow();
    if (category < 0 || category >= m_categories.size() || !m_commandList->currentItem())
        return;
    QList<CustomizeCommandEntry> &commands = m_categories[category].commands;
    const int row = m_commandList->indexOfTopLevelItem(m_commandList->currentItem());
    const int target = row + step;
    if (row < 0 || row >= commands.size() || target < 0 || target >= commands.size())
        return;
    // Whole entries change places, so edited shortcuts move with their commands. Refilling at the
    // target keeps the moved command selected, and repeated clicks carry it further.
    commands.swapItemsAt(row, target);
    refillKeeping(target);
}
