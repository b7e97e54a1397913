/*
 * Keeps the Column menu in step with the column it acts on. The target is either the view and
 * column recorded when the menu was popped up over a grid, or else the view in use and its current
 * column. The refresh derives states, check marks and the Format submenu from that target, the
 * panel mode and the folder behind the column. A chosen format is written to the folder through
 * the document, after which the panels reload. The recorded target is dropped shortly after the
 * menu hides.
 */
#include "app/mainwindow.h"

#include "app/columnplacement.h"

#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <iterator>

// The Column menu: its target column, the states of its entries, and its Format
// submenu of date formats, number formats or pop-up choices.

namespace {

// Stands in folderGid for a column that has no folder behind it. Being negative, it never reaches
// the folder lookup in refreshColumnMenu, which takes only gids above zero.
constexpr qint64 kGanttColumn = -4;

// The order matters: a folder's fmt holds the position in this list counted from 1, so choosing
// "m/d" stores 2. Inserting or moving an entry would change what stored values mean; new ones
// belong at the end.
const char *const kDateFormats[] = {
    "m/d/yy",    "m/d",       "mm/dd/yy",  "mmm/dd",      "mmm/dd/yy",    "m-d-yy",      "m-d",
    "mm-dd-yy",  "mmm-dd",    "mmm-dd-yy", "m.d.yy",      "m.d",          "mm.dd.yy",    "mmm.dd",
    "mmm.dd.yy", "mmm d, yyyy", "mmmm d, yyyy", "d-mmm-yyyy", "d mmmm yyyy", "m/d/yy hh:mm", "m/d/yy hh:mm hh:mm"};

// Follows the same rule as the date list: fmt is the position counted from 1, so "Integer" is 2
// and "Currency" is 7.
const char *const kNumberFormats[] = {"General (%.7G)",   "Integer",          "2 decimals",     "4 decimals",
                                      "Thousands, integer", "Thousands, 2 dec", "Currency",       "Currency, integer",
                                      "Percent, 1 dec",   "Percent, 2 dec",   "Scientific",     "Accounting (neg parens)",
                                      "Accounting, integer"};

// Looks at visibility, not at whether entries are enabled, and ignores separators; a submenu
// holding nothing but separators counts as empty.
bool hasVisibleEntry(const QMenu *menu)
{
    for (const QAction *action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            return true;
    return false;
}

} // namespace

LarkGridCore *MainWindow::columnMenuView() const
{
    return m_columnMenuView.data();
}

// popup() returns at once, without waiting for a choice, so the target is kept in members, and set
// before the menu opens.
void MainWindow::popupColumnMenu(LarkGridCore *view, int column, QPoint globalPos)
{
    QMenu *menu = m_menus.menu(QStringLiteral("Column"));
    if (!menu)
        return;
    m_columnMenuView = view;
    m_columnMenuColumn = column;
    menu->popup(globalPos);
}

// Stores a display format chosen in the Format submenu. The type passed in is the one the menu was
// built for, so a date format number cannot end up on a folder that has since become a number
// folder.
void MainWindow::setFolderFormat(LarkGid gid, int type, int format)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    const LarkFolder *folder = document ? document->model().folder(gid) : nullptr;
    // The folder may have gone or changed type since the menu was built.
    if (!folder || folder->type != type)
        return;
    // The model hands out a const folder, so the change is made on a copy and takes effect only if
    // updateFolder accepts it.
    LarkFolder formatted = *folder;
    formatted.fmt = quint8(format);
    if (!document->updateFolder(formatted)) {
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    // Other panels of the file may show the same folder, so all of them are reloaded, not just the
    // one the menu was opened on.
    window->reloadAllPanels();
}

// Recomputes the entire menu from the present target. Later steps override earlier ones on
// purpose, so the order of the blocks counts: submenus are enabled broadly first, then Insert, the
// sort menu and Format are narrowed, and the delete entry is settled last.
void MainWindow::refreshColumnMenu()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    LarkGridCore *view = nullptr;
    if (panel && document) {
        // A view recorded by popupColumnMenu wins; then comes the focused view, and last the
        // panel's current view, so the menu also works when focus is elsewhere.
        view = m_columnMenuView ? m_columnMenuView.data() : panel->focusedView();
        if (!view)
            view = panel->currentView();
    }
    if (!view) {
        // Every entry acts on a column of a view: with none, the menu offers nothing
        // (what the last document left enabled would otherwise stay so).
        if (QMenu *columnMenu = m_menus.menu(QStringLiteral("Column")))
            for (QAction *entry : columnMenu->actions())
                if (!entry->isSeparator())
                    entry->setEnabled(false);
        return;
    }
    // The recorded column is used only together with its recorded view. If column 2 was clicked in
    // that view, index is 2 whatever its current column is; without a recorded target the current
    // column decides.
    const int index = m_columnMenuView && m_columnMenuView == view && m_columnMenuColumn >= 0 ? m_columnMenuColumn
                                                                                               : view->currentColumn();
    const int count = view->columnCount();
    // Column 0 is the item column and shows no folder, so it is out of range here: with three
    // columns, only 1 and 2 qualify. The width entry further down tests the index itself because
    // it accepts column 0.
    const bool inRange = index > 0 && index < count;
    const qint64 folderGid = inRange ? view->columns().at(index).folderGid : 0;
    // Both 0 and the negative Gantt marker give a null folder, so the code below must test folder
    // before reading its type or format.
    const LarkFolder *folder = folderGid > 0 ? document->model().folder(LarkGid(folderGid)) : nullptr;
    const bool shown = view->folderColumnsShown();
    const int notepadIndex = window->currentNotepadIndex();
    const LarkNotepad *current = window->openNotepadAt(notepadIndex);
    bool notepadColumns = current && !current->columns.isEmpty();

    bool base = false;
    // base says whether this kind of panel offers folder columns at all; modes not named here
    // leave it false.
    switch (panel->panelMode()) {
    case PanelNotepad:
    case PanelNotepadAlt:
        base = true;
        break;
    case PanelPhonebook:
        base = true;
        // A phone book's columns may be hidden: the ones it keeps aside count too.
        notepadColumns = notepadColumns || count > 1 || view->savedColumns().size() > 1;
        break;
    case PanelCalendar:
        // In a calendar panel, only the tickler and appointment views count; another view of the
        // same panel leaves base false.
        if (LarkCalendarView *calendar = panel->calendarView())
            base = view == calendar->ticklerView() || view == calendar->appointmentView();
        break;
    default:
        break;
    }

    const auto action = [this](CommandId id) { return commandAction(id); };
    // Commands without an action are skipped, so the lists below may name ids that have no menu
    // entry.
    const auto enable = [this, &action](CommandId id, bool on) {
        if (QAction *a = action(id))
            setCommandActionEnabled(a, on);
    };
    const auto check = [&action](CommandId id, bool on) {
        if (QAction *a = action(id))
            a->setChecked(on);
    };
    check(CommandIds::CO_SHOWCOLS, shown);
    enable(CommandIds::CO_SHOWCOLS, base && notepadColumns);
    enable(CommandIds::TL_COLGRID, base);
    check(CommandIds::CO_WORDWRAP, shown && inRange && view->columns().at(index).wordWrap);
    // Word wrap needs a real text folder under the target column, whereas the header variant below
    // needs just one column beyond the item column.
    enable(CommandIds::CO_WORDWRAP, base && shown && inRange && folder && folder->type == LarkFolder::Text);
    enable(CommandIds::CO_HEADERWORDWRAP, base && shown && count > 1);

    bool insertAllowed = true;
    // A calendar accepts new columns only in view mode 0; other panel modes do not restrict
    // inserting.
    if (panel->panelMode() == PanelCalendar)
        insertAllowed = panel->calendarView() && panel->calendarView()->viewMode() == 0;
    for (CommandId id : {CommandIds::CO_INS_TEXT, CommandIds::CO_INS_NUMBER, CommandIds::CO_INS_CHECK,
                         CommandIds::CO_INS_DATE, CommandIds::CO_INS_POPUP, CommandIds::CO_INS_REL,
                         CommandIds::CO_INS_EXIST, CommandIds::CO_INS_GANTT})
        enable(id, insertAllowed);
    enable(CommandIds::CO_SHOWHOME, true);
    QMenu *columnMenu = m_menus.menu(QStringLiteral("Column"));
    // Undoes the blanket disabling done when there was no view. It has to precede the Insert, sort
    // and Format blocks, which may switch their own submenus off again.
    if (columnMenu)
        for (QAction *entry : columnMenu->actions())
            if (QMenu *sub = entry->menu(); sub && hasVisibleEntry(sub))
                entry->setEnabled(true);
    if (QMenu *insert = m_menus.menu(QStringLiteral("Column/Insert")))
        insert->menuAction()->setEnabled(insertAllowed);

    // A nonzero gid already implies a column in range, as folderGid is 0 otherwise. A Gantt column
    // counts as selected although folder is null.
    const bool selected = shown && folderGid != 0;
    for (CommandId id : {CommandIds::CO_DELETE, CommandIds::CO_MERGE, CommandIds::CO_PROPERTIES,
                         CommandIds::CO_ALIGN_LEFT, CommandIds::CO_ALIGN_RIGHT, CommandIds::CO_ALIGN_CENTER,
                         CommandIds::CO_VALIGN_DEFAULT, CommandIds::CO_VALIGN_TOP, CommandIds::CO_VALIGN_CENTER,
                         CommandIds::CO_MOVECOL})
        enable(id, selected);
    enable(CommandIds::CO_WIDTH, shown && index >= 0 && index < count);

    if (QMenu *sort = persistentSortMenu()) {
        const bool sortable = selected && folder;
        sort->menuAction()->setEnabled(sortable);
        // The mode comes from the notepad's stored column, not from the view. It stays 0 when the
        // notepad or the column is not found, which ticks the choice whose data is 0.
        int mode = 0;
        if (selected) {
            if (const LarkNotepad *notepad = window->openNotepadAt(notepadIndexOfView(view, window))) {
                for (const NotepadColumn &entry : notepad->columns) {
                    if (qint64(entry.folderGid) == folderGid) {
                        mode = entry.sortMode;
                        break;
                    }
                }
            }
        }
        for (QAction *choice : sort->actions()) {
            choice->setEnabled(sortable);
            choice->setChecked(choice->data().toInt() == mode);
        }
    }

    if (QMenu *format = m_menus.menu(QStringLiteral("Column/Format"))) {
        // The original title is kept once, on the first refresh, because setTitle below overwrites
        // it; reading it again later would pick up a title such as the one for dates.
        if (m_columnFormatTitle.isEmpty())
            m_columnFormatTitle = format->title();
        // Clearing deletes the entries that the menu owns, and their connections with them, so
        // repeated refreshes do not pile up handlers.
        format->clear();
        QString title = m_columnFormatTitle;
        bool offered = false;
        if (selected && folder) {
            const LarkGid gid = folder->gid;
            // Counts k from 1 to match fmt and reads the caption at k - 1, so a folder with fmt 3
            // gets a tick on the third caption. A fmt outside 1 to n ticks nothing.
            const auto addFormats = [&](const char *const *captions, int n, int type) {
                for (int k = 1; k <= n; ++k) {
                    QAction *entry = format->addAction(QLatin1String(captions[k - 1]));
                    entry->setCheckable(true);
                    entry->setChecked(k == folder->fmt);
                    // Captures the gid and type rather than the folder pointer, which may be stale
                    // by the time the entry is chosen; setFolderFormat looks the folder up again.
                    connect(entry, &QAction::triggered, this, [this, gid, type, k] { setFolderFormat(gid, type, k); });
                }
                offered = true;
            };
            if (folder->type == LarkFolder::Date) {
                title = tr("Date &Formats");
                addFormats(kDateFormats, int(std::size(kDateFormats)), LarkFolder::Date);
            } else if (folder->type == LarkFolder::Number) {
                title = tr("Number &Formats");
                addFormats(kNumberFormats, int(std::size(kNumberFormats)), LarkFolder::Number);
            } else if (folder->type == LarkFolder::PopUp) {
                title = tr("Drop Down &Values");
                // The choices are listed for information only, hence disabled. The submenu itself
                // still opens, as offered is set even for an empty list.
                for (const QString &choice : std::as_const(folder->popupChoices))
                    format->addAction(choice.isEmpty() ? tr("(Blank)") : choice)->setEnabled(false);
                if (folder->popupChoices.isEmpty())
                    format->addAction(tr("(No values)"))->setEnabled(false);
                offered = true;
            }
        }
        format->setTitle(title);
        format->menuAction()->setEnabled(offered);
    }

    // Passing false for any clears every alignment tick, so none lingers from the column targeted
    // before.
    const auto alignChecks = [&check](int a, int v, bool any) {
        check(CommandIds::CO_ALIGN_LEFT, any && a == 1);
        check(CommandIds::CO_ALIGN_RIGHT, any && a == 2);
        check(CommandIds::CO_ALIGN_CENTER, any && a == 3);
        check(CommandIds::CO_VALIGN_DEFAULT, any && v == 0);
        check(CommandIds::CO_VALIGN_TOP, any && v == 0);
        check(CommandIds::CO_VALIGN_CENTER, any && v == 1);
    };
    if (selected) {
        alignChecks(folder ? folder->align : 0, folder ? folder->valign : 0, true);
        // Narrows what the loop above enabled: a column whose gid no longer finds a folder cannot
        // be deleted, but a Gantt column can. onDeleteColumn applies the same test when the
        // command runs.
        enable(CommandIds::CO_DELETE, folderGid == kGanttColumn || folder);
    } else {
        alignChecks(0, 0, false);
    }
}

void MainWindow::wireColumnMenu()
{
    QMenu *column = m_menus.menu(QStringLiteral("Column"));
    if (!column)
        return;
    // Qt hides a menu before the chosen entry triggers: the target must outlive that.
    connect(column, &QMenu::aboutToHide, this, [this] {
        // A zero timeout runs on the next pass of the event loop, after the triggered entry has
        // been handled. Once the view is null and the column -1, refreshColumnMenu falls back to
        // the focused view and its current column.
        QTimer::singleShot(0, this, [this] {
            m_columnMenuView = nullptr;
            m_columnMenuColumn = -1;
        });
    });
}
