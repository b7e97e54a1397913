#pragma once

#include "commands/commandtable.h"

#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
struct MenuTableRow;

// What building a menu bar from a menu table leaves behind. Nothing here owns: the
// menus and actions belong to the menu bar.
struct MenuBuild
{
    // Every MENU and SUBMENU built, by its exact path ("File", "File/Recent").
    QHash<QString, QPointer<QMenu>> menus;
    // The action of each command; when a table offers a command twice, the later row's.
    QHash<CommandId, QAction *> commandActions;
    // The shortcuts the table gave, for resetting customised ones.
    QHash<CommandId, QKeySequence> defaultShortcuts;
    // Enabled only while a document is open.
    QList<QAction *> documentActions;
    QList<QMenu *> documentMenus;
    // Hidden separators in front of which the recent and favourite files are listed.
    QAction *recentAnchor = nullptr;
    QAction *favoritesAnchor = nullptr;
    QAction *calendarToggle = nullptr;     // VI_CALENDAR
    QAction *phoneBookToggle = nullptr;    // VI_PHONEBOOK
    QAction *folderWindowToggle = nullptr; // VI_FOLDERWND, built checked

    QMenu *menu(const QString &path) const;
};

// Appends a command action: "IDM" carries the id, and the shortcut is set when given.
// A null icon adds the text alone.
QAction *addCommandAction(QMenu *menu, CommandId id, const QString &text, const QIcon &icon,
                          const QKeySequence &shortcut);

// The registry turned round: each command action to its id.
QHash<QAction *, CommandId> commandIdsByAction(const QHash<CommandId, QAction *> &commands);
// The command id of a menu action: the registry's, else the "IDM" it carries (0 when
// none). A command offered in two menus is registered once, yet both entries are its own.
CommandId menuActionCommandId(QAction *action, const QHash<QAction *, CommandId> &ids);

// Visits the command entries of the bar's menus: each menu's own commands in order
// (no separators, submenus, entries without a positive command id or without text),
// then its submenus. `path` is the menu's titles without "&", joined by " > "; a menu
// whose title is empty is skipped with its submenus.
using MenuCommandVisitor = std::function<void(QAction *action, CommandId id, const QString &path, QMenu *menu)>;
void visitMenuCommands(QMenuBar *bar, const QHash<CommandId, QAction *> &commands, const MenuCommandVisitor &visit);

class MenuBuilder
{
public:
    using IconLookup = std::function<QIcon(const QString &sheet, int index)>;

    // Appends the menus of `rows` to `bar`, in table order. Rows addressed to a menu
    // that no earlier row created are skipped, as are rows of an unknown type.
    static MenuBuild build(QMenuBar *bar, const QList<MenuTableRow> &rows, const IconLookup &icon);

    // Opens and builds the table at `path`. When it cannot be opened, logs why and
    // leaves the bar as it was; returns false.
    static bool buildFromFile(QMenuBar *bar, const QString &path, const IconLookup &icon,
                              MenuBuild *result);

    // Pairs of command actions that share one non-empty shortcut: the window would
    // then trigger neither of them.
    static QList<QPair<QAction *, QAction *>> conflictingShortcuts(const MenuBuild &build);
};
