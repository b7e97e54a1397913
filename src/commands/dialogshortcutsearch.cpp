/*
 * Collects the menu commands once into a sorted list and shows those that match the search text.
 * The constructor reads captions, shortcuts and paths as plain strings, so later changes to the
 * actions do not show in an open dialog. Each change of the text or the case option empties the
 * tree and builds it again from that list. The context menu works on the strings of the clicked
 * row alone.
 */
#include "commands/dialogshortcutsearch.h"

#include "commands/menubuilder.h"
#include "commands/menukeys.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

DialogShortcutSearch::DialogShortcutSearch(QMenuBar *menuBar, const QHash<CommandId, QAction *> &commands,
                                           QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Keyboard Shortcuts"));
    resize(520, 480);

    m_filter = new QLineEdit;
    m_filter->setPlaceholderText(tr("Search commands..."));
    m_filter->setClearButtonEnabled(true);
    auto *label = new QLabel(tr("Enter a &string to search for:"));
    label->setBuddy(m_filter);
    m_caseSensitive = new QCheckBox(tr("Use &case sensitive search"));

    m_tree = new QTreeWidget;
    m_tree->setHeaderLabels({tr("Command"), tr("Shortcut"), tr("Category")});
    m_tree->setRootIsDecorated(false);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSortingEnabled(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto *close = new QPushButton(tr("Cl&ose"));
    close->setMinimumSize(72, 26);
    close->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(m_filter, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_caseSensitive);
    layout->addWidget(m_tree, 1);
    layout->addLayout(bottom);

    // The dynamic lists (recent files and the like) carry no command id and are left out.
    visitMenuCommands(menuBar, commands, [this](QAction *action, CommandId, const QString &path, QMenu *) {
        m_entries.append({menuCaptionText(action->text()), action->shortcut().toString(QKeySequence::NativeText), path});
    });
    // Orders by category with case and then by command without it, so "copy" comes before "Paste"
    // within one menu. Commands that compare equal keep their menu order, because the sort is
    // stable.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        const int byCategory = a.category.compare(b.category, Qt::CaseSensitive);
        if (byCategory != 0)
            return byCategory < 0;
        return a.command.compare(b.command, Qt::CaseInsensitive) < 0;
    });

    connect(m_filter, &QLineEdit::textChanged, this, &DialogShortcutSearch::onFilterChanged);
    // The option changes what matches but not the text, so the filter is run again with the text
    // as it stands.
    connect(m_caseSensitive, &QCheckBox::toggled, this, [this] { onFilterChanged(m_filter->text()); });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &DialogShortcutSearch::showCopyMenu);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_filter->setObjectName(QStringLiteral("filter"));
    m_tree->setObjectName(QStringLiteral("shortcutList"));
    // Fills the tree for the first time: an empty text matches every entry, and no signal has
    // asked for a fill yet.
    onFilterChanged(QString());
    m_tree->sortByColumn(2, Qt::AscendingOrder);
    m_filter->setFocus();
}

void DialogShortcutSearch::onFilterChanged(const QString &text)
{
    m_tree->clear();
    const Qt::CaseSensitivity cs = m_caseSensitive->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A match in one of the three columns is enough, so a search can go by name, key or menu.
    // Without the case option "edit" finds the commands under "Edit"; with it, it does not.
    for (const Entry &e : std::as_const(m_entries))
        if (text.isEmpty() || e.command.contains(text, cs) || e.shortcut.contains(text, cs)
            || e.category.contains(text, cs))
            new QTreeWidgetItem(m_tree, {e.command, e.shortcut, e.category});
}

QString DialogShortcutSearch::rowText(const QStringList &cells)
{
    // Missing cells come out empty, so the line has two tabs whatever the list holds. The single
    // arg call also leaves a caption that contains "%2" as it is.
    return QStringLiteral("%1\t%2\t%3").arg(cells.value(0), cells.value(1), cells.value(2));
}

void DialogShortcutSearch::showCopyMenu(const QPoint &pos)
{
    QTreeWidgetItem *item = m_tree->itemAt(pos);
    if (!item)
        return;
    QMenu menu(this);
    // Taken as a string before the menu opens, so the Copy action does not depend on the tree
    // item.
    const QString text = rowText({item->text(0), item->text(1), item->text(2)});
    connect(menu.addAction(tr("Copy")), &QAction::triggered, this,
            [text] { QApplication::clipboard()->setText(text); });
    // The position is relative to the viewport, not the whole tree with its header, and has to be
    // mapped from there. The call returns once the menu closes, so the menu can live on the stack.
    menu.exec(m_tree->viewport()->mapToGlobal(pos));
}
