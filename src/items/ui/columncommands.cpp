// The Column menu's commands on one column of the acting view. Alignment is
// stored on the folder; word wrap, width, title wrap and grid lines are kept
// in the view and its notepad. The commands that change which columns a notepad
// shows (a new folder as a column, existing folders as columns, removing and
// moving a column, the persistent sort, a Gantt or a lookup column) write the
// notepads first, as one undoable edit that also holds the folders, and the
// view follows only once the file took the change.

#include "items/ui/columncommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandgates.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "items/dialogs/dialognewgantt.h"
#include "items/dialogs/dialognewlookup.h"
#include "items/lookupvalues.h"
#include "items/ui/columnplacement.h"
#include "items/ui/columntarget.h"
#include "items/ui/dialoginsertcolumn.h"
#include "items/ui/dialogmovecolumn.h"
#include "items/ui/itemcommandhost.h"
#include "model/larkfolder.h"
#include "settings/options.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"
#include "widgets/inputdialogs.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("MainWindow", text); }

// How wide a new Gantt column is.
constexpr int kGanttColumnWidth = 320;

// True, after saying so, when the view takes no stored changes.
bool refusedAsReadOnly(CommandHost &host, const LarkGridCore *view)
{
    // A missing view counts as not refused. Callers that cannot work without one test for it
    // themselves, while the new-column commands go on and pass the empty view along.
    if (!view || !view->isReadOnly())
        return false;
    host.showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
    return true;
}

// A modal number question; *ok tells whether it was accepted.
int promptInteger(QWidget *parent, const QString &title, const QString &label, int value, int minimum, int maximum,
                  int step, bool *ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::IntInput);
    // The range is set before the value because the number box holds a value within the range it
    // has at that moment; set the other way round, a large width could be cut to the default
    // maximum.
    dialog.setIntRange(minimum, maximum);
    dialog.setIntStep(step);
    dialog.setIntValue(value);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // Cancelling gives back the value passed in, so the result is usable even for a caller that
    // passes no ok pointer.
    return accepted ? dialog.intValue() : value;
}

// The values come from the command rows below: 1 is left, 2 right and 3 centre.
void setColumnAlignment(CommandHost &host, const ItemCommandHost &items, const CommandContext &context, int align)
{
    const ColumnTarget t = columnTarget(context, items);
    if (!t.folder)
        return;
    // A copy takes the change, so the target's folder is left alone until updateFolder has been
    // asked to store it.
    LarkFolder aligned = *t.folder;
    aligned.align = quint8(align);
    if (!t.window->document()->updateFolder(aligned)) {
        host.showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    // Alignment belongs to the folder, and more than one panel can show that folder as a column,
    // so reloading just the acting view could leave others out of date.
    t.window->reloadAllPanels();
}

// Stores 1 for centred and 0 otherwise. The Top and Default commands both pass false, so they
// store the same value and cannot be told apart afterwards.
void setColumnVerticalCentre(CommandHost &host, const ItemCommandHost &items, const CommandContext &context,
                             bool centre)
{
    const ColumnTarget t = columnTarget(context, items);
    if (!t.folder)
        return;
    LarkFolder aligned = *t.folder;
    aligned.valign = quint8(centre ? 1 : 0);
    if (!t.window->document()->updateFolder(aligned)) {
        host.showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    t.window->reloadAllPanels();
}

// Works on text folders alone; for another type the command does nothing. The view is changed
// first and the flag is then copied to the notepad, so a view without a notepad still wraps but
// keeps the flag only in itself.
void toggleColumnWordWrap(const ItemCommandHost &items, const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items);
    if (!t.view || !t.folder || t.folder->type != LarkFolder::Text)
        return;
    QList<GridColumn> columns = t.view->columns();
    // This refers into the local list, so the new flag reaches the view only through setColumns
    // below.
    GridColumn &column = columns[t.column];
    column.wordWrap = !column.wordWrap;
    const bool wrap = column.wordWrap;
    t.view->setColumns(columns);
    t.view->refresh();
    t.view->update();
    // The notepad keeps the flag when it lists the folder.
    if (LarkNotepad *notepad = t.panel->notepadOfView(t.view)) {
        // Entries are matched by folder and not by position: the view's list starts with the item
        // column, which the notepad's list does not hold, so the indexes differ by one.
        for (NotepadColumn &entry : notepad->columns) {
            if (entry.folderGid == t.folder->gid) {
                entry.wordWrap = wrap;
                t.window->saveNotepads();
                break;
            }
        }
    }
}

// Asks for a width, applies it to the view and then copies the view's columns into its notepad.
// The column is identified by index and folder gid together, because the view's columns can change
// while the question is open.
void columnWidth(CommandHost &host, const ItemCommandHost &items, const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items);
    if (!t.grid || t.column < 0 || t.column >= t.grid->columnCount())
        return;
    // The modal question runs its own event loop, in which the window or view can be closed. The
    // guarded pointers turn null then, where the plain ones in the target would dangle.
    const QPointer<LarkGridCore> view(t.grid);
    const QPointer<LarkFileWindow> guardedWindow(t.window);
    const int c = t.column;
    // A quarter of the free part of the screen that shows the view.
    int quarter = 0;
    if (const QScreen *screen = view->screen())
        quarter = screen->availableGeometry().width() / 4;
    if (quarter <= 0)
        quarter = view->width() / 4;
    // Folder columns range from 20 pixels to a quarter of the screen; the item column may also
    // reach the view's width less 75. With a free screen width of 1920 and a view of 1000, that is
    // 20 to 480 for a folder column and up to 925 for the item column.
    int minimum = 20;
    int maximum = std::max(quarter, 25);
    if (c == 0) {
        minimum = view->minimumItemColumnWidth();
        maximum = std::max({quarter, view->width() - 75, 25});
    }
    // The view's own minimum for the item column may exceed the maximum just worked out. Raising
    // the upper bound keeps the range valid, as std::clamp requires a lower bound not above the
    // upper one.
    const int upper = std::max(minimum, maximum);
    const qint64 folderGid = view->columns().at(c).folderGid;
    const int width = view->columns().at(c).width;
    const int start = width <= 0 ? 0 : std::clamp(width, minimum, upper);

    bool ok = false;
    // The question accepts values from 0, not from the minimum, so that 0 can be entered for
    // auto-fill. Entries that are too small are corrected afterwards.
    int chosen = promptInteger(host.commandDialogParent(), tr("Column Width"),
                               c == 0 ? tr("Item width (pixels, 0 = auto-fill):") : tr("Width (pixels):"), start, 0,
                               upper, 10, &ok);
    // The view may have gone, or taken other columns, while the question was open.
    if (!ok || !view || c >= view->columnCount() || view->columns().at(c).folderGid != folderGid)
        return;
    // In a folder column both 5 and 0 become 20. In the item column 5 becomes the view's minimum,
    // while 0 stays 0 and means auto-fill.
    if (chosen > 0)
        chosen = std::clamp(chosen, minimum, upper);
    else if (c != 0)
        chosen = minimum; // only the item column fills what is left
    QList<GridColumn> columns = view->columns();
    columns[c].width = chosen;
    view->setColumns(columns);
    if (folderGid > 0) {
        // The folder is added to the set the view already has, so other expanded columns stay
        // expanded.
        QSet<LarkGid> expanded = view->expandedColumns();
        expanded.insert(LarkGid(folderGid));
        view->setExpandedColumns(expanded);
    }
    view->update();

    // The panel is asked for again through the guarded window, since the one in the target may
    // have gone during the question.
    LarkFileWindow *window = guardedWindow;
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    auto *outline = qobject_cast<LarkOutlineView *>(view.data());
    if (!panel || !outline)
        return;
    if (LarkNotepad *notepad = panel->notepadOfView(outline)) {
        // Reads the columns back from the view, so it has to follow setColumns; before it, the
        // notepad would be saved with the old width.
        LarkViewPanel::captureNotepadColumns(outline, *notepad);
        window->saveNotepads();
    }
}

void toggleColumnTitleWrap(const ItemCommandHost &items, const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items);
    if (t.grid)
        t.grid->setWrapColumnTitles(!t.grid->wrapColumnTitles());
}

void toggleGridLines(const ItemCommandHost &items, const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items);
    if (!t.grid)
        return;
    t.grid->setGridLinesShown(!t.grid->gridLinesShown());
    t.grid->update();
}

// Asks for a header and makes a folder of the type under "New Columns" with a
// column in the acting view's notepad.
void insertNewColumn(CommandHost &host, ItemCommandHost &items, const CommandContext &context, int folderType)
{
    const ColumnTarget t = columnTarget(context, items, true);
    if (!t.window || !t.window->document() || refusedAsReadOnly(host, t.grid))
        return;
    // The menu's target is gone once the question is up; keep what it named.
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkViewPanel> panel(t.panel);
    const QPointer<LarkGridCore> view(t.grid);
    const int column = t.column;
    // Asked before the header question, so that the user does not type a name for a column that
    // cannot be made.
    if (!newColumnsFolderOrWarn(host.commandDialogParent(), t.window))
        return;
    bool ok = false;
    const QString header =
        DialogStringInput::getText(host.commandDialogParent(), QStringLiteral("New Column"), tr("&Header:"), QString(), &ok);
    if (!ok || header.isEmpty() || !window || !window->document())
        return;
    LarkDocument *document = window->document();
    // Looked up a second time because the document can change while the header question is open.
    if (!document->model().folder(kNewColumnsFolder))
        return;

    // Only a refused write is reported here; another outcome that made no column ends without a
    // message from this function.
    if (insertNewColumnFolder(items, window, panel, view, column, header, folderType) == NewColumnFolder::Refused)
        host.showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
}

// Changes the notepad in memory, commits it as an edit and updates the view last. Should the
// commit fail, the saved copy is put back and the view has not been touched.
void insertExistingColumn(CommandHost &host, const ItemCommandHost &items, const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items, true);
    if (!t.window || !t.panel || !t.grid || refusedAsReadOnly(host, t.grid) || !t.panel->notepadIdentity(t.grid))
        return;
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkViewPanel> panel(t.panel);
    const QPointer<LarkGridCore> view(t.grid);
    const int column = t.column;
    DialogInsertColumn dialog(window, host.commandDialogParent());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFolders().isEmpty() || !window || !panel || !view)
        return;
    // The notepad is fetched after the dialog and not kept across it, since a pointer taken
    // earlier might no longer be valid.
    LarkNotepad *notepad = panel->notepadIdentity(view);
    LarkDocument *document = window->document();
    if (!notepad || !document)
        return;

    const LarkNotepad kept = *notepad;
    // Collected before the first column goes in, because the edit needs the notepads as they were.
    // Taken later, the state before the change would already contain the new columns.
    const QList<LarkNotepad> before = collectFileNotepads(window);
    int at = columnInsertPosition(column, int(notepad->columns.size()));
    // Side by side in the order chosen; folders the notepad shows already stay
    // where they are.
    for (quint64 folder : dialog.selectedFolders()) {
        // The position moves on only for folders really inserted. With columns A and B, position 1
        // and the choice B, C, D, folder B is skipped, C goes to 1 and D to 2, giving A, C, D, B.
        if (folder == 0 || notepad->hasColumn(folder))
            continue;
        insertPlainColumn(*notepad, std::min(at, int(notepad->columns.size())), folder);
        ++at;
    }
    // When the notepad already showed the chosen folders, nothing is committed, which avoids an
    // undo step that changes nothing.
    if (notepad->columns == kept.columns)
        return;
    LarkEdit edit(*document, before);
    if (!commitNotepadEdit(edit, window)) {
        *notepad = kept;
        host.showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    showInsertedColumns(view, *notepad);
}

// Takes the column out of the view's list and has storeViewColumns store the result; nothing here
// deletes the folder itself. Column 0, the item column, is refused.
void deleteColumn(CommandHost &host, const ItemCommandHost &items, const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items);
    if (!t.grid || t.column <= 0 || t.column >= t.grid->columnCount() || refusedAsReadOnly(host, t.grid))
        return;
    const qint64 gid = t.grid->columns().at(t.column).folderGid;
    // The home-folder column shows no folder of the model and stays; a Gantt
    // column goes like a folder's.
    if (gid == 0 || (gid != GridColumn::GanttColumn && !t.folder))
        return;
    // Read while the column is still in the view. For example, an item column of 300 grows to 420
    // when a column of 120 goes, while one set to auto-fill stays at 0.
    const int width = t.grid->columnWidth(t.column);
    QList<GridColumn> columns = t.grid->columns();
    columns.removeAt(t.column);
    // The item column takes the room, unless it fills whatever is left anyway.
    if (!columns.isEmpty() && columns.first().width > 0 && width > 0)
        columns.first().width += width;
    storeViewColumns(host, t.window, t.grid, columns);
}

// Moves a column among positions 1 to the last; position 0 belongs to the item column and is
// accepted neither as source nor as target.
void moveColumn(CommandHost &host, const ItemCommandHost &items, const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items);
    if (!t.grid || !t.grid->folderColumnsShown() || t.column <= 0 || t.column >= t.grid->columnCount()
        || refusedAsReadOnly(host, t.grid))
        return;
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkGridCore> view(t.grid);
    const int from = t.column;
    // Remembered so that, after the dialog, the column at this index can be checked to be the same
    // one. The index alone could by then mean another folder.
    const qint64 gid = t.grid->columns().at(from).folderGid;
    DialogMoveColumn dialog(from, t.grid->columnCount(), host.commandDialogParent());
    if (dialog.exec() != QDialog::Accepted || !window || !view)
        return;
    const int to = dialog.position();
    // The view may have changed its columns while the dialog was open.
    if (to == from || from >= view->columnCount() || to <= 0 || to >= view->columnCount()
        || view->columns().at(from).folderGid != gid)
        return;
    QList<GridColumn> columns = view->columns();
    // The target is the column's final index. Moving 1 to 3 in Item, A, B, C gives Item, B, C, A.
    columns.move(from, to);
    storeViewColumns(host, window, view, columns);
}

// Follows the same order as insertExistingColumn: keep a copy, open the edit, change the notepad,
// commit, then show. The dialog has to supply both a start and an end folder, or nothing is
// inserted.
void insertColumnGantt(CommandHost &host, const ItemCommandHost &items, const LarkOptions &options,
                       const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items, true);
    if (!t.window || !t.window->document() || !t.panel || !t.grid || refusedAsReadOnly(host, t.grid))
        return;
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkViewPanel> panel(t.panel);
    const QPointer<LarkGridCore> view(t.grid);
    const int column = t.column;
    DialogNewGantt dialog(window->document()->model(), options.firstDayOfWeek, host.commandDialogParent());
    if (dialog.exec() != QDialog::Accepted || dialog.startFolder() == 0 || dialog.endFolder() == 0 || !window
        || !panel || !view || !window->document())
        return;
    LarkNotepad *notepad = panel->notepadIdentity(view);
    if (!notepad)
        return;

    const LarkNotepad kept = *notepad;
    // The edit takes its notepads here, ahead of insertColumn, so it starts from the state without
    // the new column.
    LarkEdit edit(*window->document(), collectFileNotepads(window));
    // Holds the position between 0 and the number of columns, where the upper end means appending
    // after the last one.
    const int at = std::clamp(columnInsertPosition(column, int(notepad->columns.size())), 0,
                              int(notepad->columns.size()));
    // The fixed GanttColumn marker stands where other columns have their folder's gid; the two
    // date folders travel in fields of their own. Code that expects a real folder behind the gid
    // has to test for the marker first, as persistentColumnSort does.
    notepad->insertColumn(at, quint64(GridColumn::GanttColumn), kGanttColumnWidth, true, 0, 0, false,
                          dialog.startFolder(), dialog.endFolder(), dialog.chartStart(), dialog.chartEnd(),
                          dialog.barColor());
    if (!commitNotepadEdit(edit, window)) {
        *notepad = kept;
        host.showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    showInsertedColumns(view, *notepad);
    view->refresh();
}

// Makes the folder, its link to a source folder and the lookup values through one call to
// insertNewColumnFolder, with the lookup part passed in as a callback.
void insertColumnRel(CommandHost &host, ItemCommandHost &items, const CommandContext &context)
{
    const ColumnTarget t = columnTarget(context, items, true);
    if (!t.window || !t.window->document() || refusedAsReadOnly(host, t.grid))
        return;
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkViewPanel> panel(t.panel);
    const QPointer<LarkGridCore> view(t.grid);
    const int column = t.column;
    if (!newColumnsFolderOrWarn(host.commandDialogParent(), t.window))
        return;
    DialogNewLookup dialog(window->document()->model(), host.commandDialogParent());
    if (dialog.exec() != QDialog::Accepted || !window || !window->document())
        return;
    const QString header = dialog.header();
    LarkDocument *document = window->document();
    if (header.isEmpty() || !document->model().folder(kNewColumnsFolder))
        return;

    // The callback is needed because the new folder's gid exists only once the folder has been
    // made. With another folder 7 chosen, a new folder 12 gets source 7; with none, it gets 12 and
    // is its own source. The values go to that source folder. They are added only if the folder
    // update succeeded, and a negative result from adding them counts as failure.
    const auto fill = [&dialog](LarkEdit &edit, LarkGid folder) {
        const LarkGid other = dialog.useSelf() ? 0 : dialog.otherFolder();
        LarkFolder lookup = *edit.model().folder(folder);
        lookup.source_folder_gid = other != 0 ? other : folder;
        return edit.updateFolder(lookup)
               && addLookupValueItems(edit, lookup.source_folder_gid, dialog.lookupValues()) >= 0;
    };
    // Warns on whatever is not Made, where insertNewColumn reports just a refusal, and uses a
    // dialog box in place of the status bar.
    if (insertNewColumnFolder(items, window, panel, view, column, header, LarkFolder::Lookup, fill)
        != NewColumnFolder::Made)
        DialogMessage::warning(host.commandDialogParent(), tr("New Lookup Column"), lookupFailedText());
}

} // namespace

// Prepares the sort in two places, the view's columns and the notepad's entries, and lets
// storeViewColumns store both. The view is told to sort only once that has succeeded.
void persistentColumnSort(CommandHost &host, const ItemCommandHost &items, const CommandContext &context, int mode)
{
    const ColumnTarget t = columnTarget(context, items, true);
    if (!t.window || !t.grid || !t.grid->folderColumnsShown() || t.column <= 0 || t.column >= t.grid->columnCount())
        return;
    if (refusedAsReadOnly(host, t.grid))
        return;
    const qint64 gid = t.grid->columns().at(t.column).folderGid;
    // The home-folder and Gantt columns have no folder of their own to sort by.
    if (gid == 0 || gid == GridColumn::GanttColumn)
        return;
    const LarkNotepad *notepad = t.window->openNotepadAt(notepadIndexOfView(t.grid, t.window));
    // The index is searched by folder because notepad entries do not line up with view columns. A
    // column the notepad does not list has nowhere to keep the sort, so the command ends.
    const int k = notepad ? notepad->columnIndexOf(quint64(gid)) : -1;
    if (k < 0)
        return;
    // Modes 1 and 2 pass through and anything else, such as 5, becomes 0, which means no sort.
    const int m = mode == 1 || mode == 2 ? mode : 0;
    // One column of a notepad sorts it at a time.
    QList<GridColumn> columns = t.grid->columns();
    for (GridColumn &c : columns)
        c.sortMode = c.folderGid == gid ? m : 0;
    // The callback makes the same change on the notepad: the old sort is cleared from the other
    // entries before the chosen one is set, so two columns cannot both carry a mode.
    const bool stored = storeViewColumns(host, t.window, t.grid, columns, [k, m](LarkNotepad &sorted) {
        for (NotepadColumn &c : sorted.columns)
            c.sortMode = 0;
        sorted.columns[k].sortMode = m;
    });
    // With mode 0 the view is given folder 0 as well, which clears its sort column.
    if (stored)
        t.grid->setSortColumn(m == 0 ? 0 : LarkGid(gid), m);
}

// Changes an existing Gantt column in place: the dialog is filled from the column, and the answers
// go to the view's column and the matching notepad entry.
void editGanttColumn(CommandHost &host, const LarkOptions &options, LarkFileWindow *window, LarkGridCore *view,
                     int column)
{
    if (!window || !window->document() || !view || column <= 0 || column >= view->columnCount())
        return;
    const QPointer<LarkFileWindow> guardedWindow(window);
    const QPointer<LarkGridCore> guardedView(view);
    // A copy, so the values that fill the dialog do not depend on the view's list staying as it
    // is.
    const GridColumn shown = view->columns().at(column);
    DialogNewGantt dialog(window->document()->model(), options.firstDayOfWeek, host.commandDialogParent());
    dialog.setWindowTitle(tr("Gantt Column Properties"));
    dialog.setValues(shown.ganttChartStart, shown.ganttChartEnd, shown.ganttStartFolder, shown.ganttEndFolder,
                     shown.ganttBarColor);
    if (dialog.exec() != QDialog::Accepted || dialog.startFolder() == 0 || dialog.endFolder() == 0
        || !guardedWindow || !guardedView)
        return;
    // The view may have changed its columns while the dialog was open.
    if (column >= view->columnCount() || view->columns().at(column).folderGid != GridColumn::GanttColumn)
        return;
    QList<GridColumn> columns = view->columns();
    GridColumn &gantt = columns[column];
    gantt.ganttChartStart = dialog.chartStart();
    gantt.ganttChartEnd = dialog.chartEnd();
    gantt.ganttStartFolder = dialog.startFolder();
    gantt.ganttEndFolder = dialog.endFolder();
    gantt.ganttBarColor = dialog.barColor();
    // Copied out of the list so that the callback owns its values and holds no reference into the
    // local columns.
    const GridColumn changed = gantt;
    const bool stored = storeViewColumns(host, window, view, columns, [column, changed](LarkNotepad &notepad) {
        // Folder column i of the notepad is view column i + 1.
        const int k = column - 1;
        // The entry is found by position because Gantt columns share one marker, which could not
        // tell two of them apart. View column 3 is entry 2; if that entry is not a Gantt column,
        // it is left unchanged.
        if (k < 0 || k >= notepad.columns.size()
            || qint64(notepad.columns.at(k).folderGid) != GridColumn::GanttColumn)
            return;
        NotepadColumn &c = notepad.columns[k];
        c.ganttStartFolder = changed.ganttStartFolder;
        c.ganttEndFolder = changed.ganttEndFolder;
        c.ganttChartStart = changed.ganttChartStart;
        c.ganttChartEnd = changed.ganttChartEnd;
        c.ganttBarColor = changed.ganttBarColor;
    });
    if (stored)
        view->refresh();
}

// The text promises that nothing was changed, so it fits only where the edit was not kept.
QString lookupFailedText()
{
    return tr("Could not create the lookup column. Nothing was changed.");
}

// Binds the menu commands to the functions above through one table. The handlers keep pointers to
// the host, the item host and the options, so these three have to live as long as the dispatcher's
// rows.
void registerColumnCommands(CommandDispatcher &dispatcher, CommandHost &host, ItemCommandHost &items,
                            const LarkOptions &options)
{
    CommandHost *h = &host;
    ItemCommandHost *ih = &items;
    // Held by pointer, not copied, so a changed first day of the week is seen the next time the
    // Gantt dialog opens.
    const LarkOptions *o = &options;
    using Row = std::function<void(const CommandContext &)>;
    const std::pair<CommandId, Row> rows[] = {
        {CommandIds::CO_ALIGN_LEFT, [h, ih](const CommandContext &c) { setColumnAlignment(*h, *ih, c, 1); }},
        {CommandIds::CO_ALIGN_RIGHT, [h, ih](const CommandContext &c) { setColumnAlignment(*h, *ih, c, 2); }},
        {CommandIds::CO_ALIGN_CENTER, [h, ih](const CommandContext &c) { setColumnAlignment(*h, *ih, c, 3); }},
        {CommandIds::CO_VALIGN_CENTER, [h, ih](const CommandContext &c) { setColumnVerticalCentre(*h, *ih, c, true); }},
        {CommandIds::CO_VALIGN_DEFAULT, [h, ih](const CommandContext &c) { setColumnVerticalCentre(*h, *ih, c, false); }},
        {CommandIds::CO_VALIGN_TOP, [h, ih](const CommandContext &c) { setColumnVerticalCentre(*h, *ih, c, false); }},
        {CommandIds::CO_WORDWRAP, [ih](const CommandContext &c) { toggleColumnWordWrap(*ih, c); }},
        {CommandIds::CO_WIDTH, [h, ih](const CommandContext &c) { columnWidth(*h, *ih, c); }},
        {CommandIds::CO_HEADERWORDWRAP, [ih](const CommandContext &c) { toggleColumnTitleWrap(*ih, c); }},
        {CommandIds::TL_COLGRID, [ih](const CommandContext &c) { toggleGridLines(*ih, c); }},
        {CommandIds::CO_INS_TEXT, [h, ih](const CommandContext &c) { insertNewColumn(*h, *ih, c, LarkFolder::Text); }},
        {CommandIds::CO_INS_NUMBER, [h, ih](const CommandContext &c) { insertNewColumn(*h, *ih, c, LarkFolder::Number); }},
        {CommandIds::CO_INS_CHECK, [h, ih](const CommandContext &c) { insertNewColumn(*h, *ih, c, LarkFolder::Check); }},
        {CommandIds::CO_INS_DATE, [h, ih](const CommandContext &c) { insertNewColumn(*h, *ih, c, LarkFolder::Date); }},
        {CommandIds::CO_INS_POPUP, [h, ih](const CommandContext &c) { insertNewColumn(*h, *ih, c, LarkFolder::PopUp); }},
        {CommandIds::CO_INS_EXIST, [h, ih](const CommandContext &c) { insertExistingColumn(*h, *ih, c); }},
        {CommandIds::CO_DELETE, [h, ih](const CommandContext &c) { deleteColumn(*h, *ih, c); }},
        {CommandIds::CO_MOVECOL, [h, ih](const CommandContext &c) { moveColumn(*h, *ih, c); }},
        {CommandIds::CO_INS_GANTT, [h, ih, o](const CommandContext &c) { insertColumnGantt(*h, *ih, *o, c); }},
        {CommandIds::CO_INS_REL, [h, ih](const CommandContext &c) { insertColumnRel(*h, *ih, c); }},
    };
    // The table is local and ends with this function; what remains are the handlers given to the
    // dispatcher.
    for (const auto &[id, handler] : rows)
        dispatcher.setContextRow(id, handler);
}
