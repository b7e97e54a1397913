/*
 * Turns parsed menu table rows into live menus in one pass, filing what it makes in a MenuBuild.
 * Row order matters: a row finds its menu by path in the map that earlier rows filled, so a menu
 * has to come before its contents. Command actions carry their id in the "IDM" property and are
 * also kept in a registry with one action per command. The functions that walk finished menus rely
 * on these to tell commands from other entries.
 */
#include "commands/menubuilder.h"

#include "commands/menukeys.h"
#include "commands/menutable.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace {


void applyTooltip(QAction *action, const QString &tip)
{
    if (tip.isEmpty())
        return;
    action->setToolTip(tip);
    action->setStatusTip(tip);
}

// The table's shortcut text in the platform's form. Text that names no key ("Ctrl+1..9")
// parses to the unknown key, which no key press matches and no dialog can show: treat
// it as no shortcut rather than registering it as a default.
QKeySequence parseShortcut(const QString &text)
{
    if (text.isEmpty())
        return QKeySequence();
    const QKeySequence seq = QKeySequence::fromString(text, QKeySequence::NativeText);
    // A sequence may hold several chords, and one unknown chord discards the whole sequence, since
    // the rest alone would be a different shortcut.
    for (int i = 0; i < seq.count(); ++i)
        if (seq[i].key() == Qt::Key_unknown)
            return QKeySequence();
    return seq;
}

QAction *addPlainAction(QMenu *menu, const QString &caption, const QIcon &icon)
{
    return icon.isNull() ? menu->addAction(caption) : menu->addAction(icon, caption);
}

} // namespace

// Null both for a path that was not built and for a menu deleted since, because the QPointer
// clears itself; callers need one test for both.
QMenu *MenuBuild::menu(const QString &path) const
{
    return menus.value(path).data();
}

QAction *addCommandAction(QMenu *menu, CommandId id, const QString &text, const QIcon &icon,
                          const QKeySequence &shortcut)
{
    QAction *action = addPlainAction(menu, text, icon);
    // Kept on the action itself because the registry holds one action per command: an earlier
    // duplicate can be traced to its command only through this.
    action->setProperty("IDM", id);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QHash<QAction *, CommandId> commandIdsByAction(const QHash<CommandId, QAction *> &commands)
{
    QHash<QAction *, CommandId> ids;
    for (auto it = commands.cbegin(); it != commands.cend(); ++it)
        if (it.value())
            ids.insert(it.value(), it.key());
    return ids;
}

CommandId menuActionCommandId(QAction *action, const QHash<QAction *, CommandId> &ids)
{
    const auto it = ids.constFind(action);
    if (it != ids.constEnd())
        return it.value();
    const QVariant idm = action->property("IDM");
    return idm.isValid() ? idm.toInt() : 0;
}

// Recurses with the path extended by one title per level: a submenu captioned "&Recent" under
// "File" is visited as "File > Recent".
static void visitMenu(QMenu *menu, const QString &path, const QHash<QAction *, CommandId> &ids,
                      const MenuCommandVisitor &visit)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || action->menu() || action->text().isEmpty())
            continue;
        const CommandId id = menuActionCommandId(action, ids);
        if (id > 0)
            visit(action, id, path, menu);
    }
    for (QAction *action : menu->actions()) {
        if (!action->menu())
            continue;
        const QString title = menuCaptionText(action->text());
        if (!title.isEmpty())
            visitMenu(action->menu(), path + QStringLiteral(" > ") + title, ids, visit);
    }
}

void visitMenuCommands(QMenuBar *bar, const QHash<CommandId, QAction *> &commands, const MenuCommandVisitor &visit)
{
    if (!bar)
        return;
    const QHash<QAction *, CommandId> ids = commandIdsByAction(commands);
    for (QAction *top : bar->actions()) {
        QMenu *menu = top->menu();
        const QString title = menuCaptionText(top->text());
        if (menu && !title.isEmpty())
            visitMenu(menu, title, ids, visit);
    }
}

MenuBuild MenuBuilder::build(QMenuBar *bar, const QList<MenuTableRow> &rows, const IconLookup &icon)
{
    MenuBuild b;
    for (const MenuTableRow &row : rows) {
        // Calling an empty std::function throws, so without a lookup the rows get null icons,
        // which add text alone.
        const QIcon rowIcon = icon ? icon(row.spriteSheet, row.iconIndex) : QIcon();

        if (row.type == QLatin1String("MENU")) {
            QMenu *menu = bar->addMenu(row.caption);
            // A later row with the same path replaces this entry, and rows after it then go to the
            // newer menu.
            b.menus.insert(row.menuPath, menu);
        } else if (row.type == QLatin1String("SUBMENU")) {
            QMenu *parent = b.menu(row.parentPath());
            // Skipping also leaves the path out of the map, so rows addressed to this submenu or
            // below it are skipped in turn.
            if (!parent)
                continue;
            // addMenu(QString) makes the parent menu the submenu's parent widget, which
            // carries the submenu's triggered actions up to the top-level menu.
            QMenu *menu = rowIcon.isNull() ? parent->addMenu(row.caption)
                                           : parent->addMenu(rowIcon, row.caption);
            b.menus.insert(row.menuPath, menu);
            if (row.menuPath == QLatin1String("Tools/Filter"))
                menu->menuAction()->setCheckable(true);
            if (row.docAction) {
                b.documentActions.append(menu->menuAction());
                b.documentMenus.append(menu);
            }
            applyTooltip(menu->menuAction(), row.tooltip);
        } else if (row.type == QLatin1String("SEPARATOR")) {
            QMenu *menu = b.menu(row.menuPath);
            if (!menu)
                continue;
            QAction *separator = menu->addSeparator();
            // On a separator row the shortcut column holds a marker, not a key. If a marker comes
            // twice, the later separator becomes the anchor and both are hidden.
            if (row.shortcut == QLatin1String("MRU")) {
                b.recentAnchor = separator;
                separator->setVisible(false);
            } else if (row.shortcut == QLatin1String("FAV")) {
                b.favoritesAnchor = separator;
                separator->setVisible(false);
            }
        } else if (row.type == QLatin1String("ACTION")) {
            QMenu *menu = b.menu(row.menuPath);
            if (!menu)
                continue;
            const CommandId id = commandIdByName(row.idm);
            QAction *action = nullptr;
            // A name that yields no positive id still gives a visible entry, but one without
            // "IDM", shortcut or place in the registry, so menuActionCommandId() returns 0 for it.
            if (id < 1) {
                action = addPlainAction(menu, row.caption, rowIcon);
            } else {
                const QKeySequence shortcut = parseShortcut(row.shortcut);
                action = addCommandAction(menu, id, row.caption, rowIcon, shortcut);
                action->setProperty("IDM_NAME", row.idm);
                b.commandActions.insert(id, action);
                // Read back from the action, so text that parseShortcut() refused leaves no
                // default. When a command comes twice and the later row has no shortcut, the
                // earlier row's default stays while the registry moves to the later action.
                if (!action->shortcut().isEmpty())
                    b.defaultShortcuts.insert(id, action->shortcut());
                // Only these three move on macOS; the text heuristic would move others.
                switch (id) {
                case CommandIds::FI_EXIT: action->setMenuRole(QAction::QuitRole); break;
                case CommandIds::HLP_ABOUT: action->setMenuRole(QAction::AboutRole); break;
                case CommandIds::TL_OPTIONS: action->setMenuRole(QAction::PreferencesRole); break;
                default: action->setMenuRole(QAction::NoRole); break;
                }
            }
            // Has to come before setChecked() below, as a check mark shows on checkable actions
            // alone.
            if (row.checkable)
                action->setCheckable(true);
            if (row.docAction)
                b.documentActions.append(action);
            applyTooltip(action, row.tooltip);
            if (id == CommandIds::VI_CALENDAR) {
                b.calendarToggle = action;
            } else if (id == CommandIds::VI_PHONEBOOK) {
                b.phoneBookToggle = action;
            } else if (id == CommandIds::VI_FOLDERWND) {
                b.folderWindowToggle = action;
                action->setChecked(true); // the folder window shows at first
            }
        } else if (row.type == QLatin1String("SPECIAL")) {
            QMenu *menu = b.menu(row.menuPath);
            if (!menu)
                continue;
            QAction *action = menu->addAction(row.caption);
            if (row.checkable)
                action->setCheckable(true);
            if (row.docAction)
                b.documentActions.append(action);
            applyTooltip(action, row.tooltip);
            // No "IDM" is set, so visitMenuCommands() and conflictingShortcuts() pass over these
            // entries; the name is what identifies them.
            action->setProperty("SPECIAL", row.idm);
        }
    }
    return b;
}

// True says that the file was opened, not that it held menus: a table without usable rows gives
// true and an empty MenuBuild. A null result is allowed, since the bar keeps the menus alive
// without it.
bool MenuBuilder::buildFromFile(QMenuBar *bar, const QString &path, const IconLookup &icon,
                                MenuBuild *result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("MainWindow::createMenus: cannot open %s", qPrintable(path));
        return false;
    }
    const MenuBuild built = build(bar, parseMenuTable(&file), icon);
    if (result)
        *result = built;
    return true;
}

QList<QPair<QAction *, QAction *>> MenuBuilder::conflictingShortcuts(const MenuBuild &build)
{
    // Walk every command action in the bar, not only the registry: a command offered
    // twice keeps both actions, and either may hold the key.
    QList<QAction *> actions;
    QList<QMenu *> pending;
    // Submenus have entries of their own in this map, so a flat pass reaches their actions without
    // recursion. Menus deleted since read as null.
    for (const QPointer<QMenu> &m : build.menus)
        if (m)
            pending.append(m.data());
    for (QMenu *menu : pending)
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && !a->menu() && a->property("IDM").isValid() && !a->shortcut().isEmpty())
                actions.append(a);

    // The first action met with a shortcut is paired with each later one: A, B and C on one key
    // give A-B and A-C, not B-C. The map of menus is a hash, so which action counts as first is
    // not fixed.
    QHash<QKeySequence, QAction *> first;
    QList<QPair<QAction *, QAction *>> clashes;
    for (QAction *a : actions) {
        const auto it = first.constFind(a->shortcut());
        if (it == first.constEnd())
            first.insert(a->shortcut(), a);
        else
            clashes.append(qMakePair(it.value(), a));
    }
    return clashes;
}
