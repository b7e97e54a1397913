/*
 * Places clipboard content in the document at a position worked out from the last cut, the
 * selection or the current item. Each command checks its document and view, gathers the position,
 * the home folder and the view's filing, passes them to a function that makes the edit, and ends
 * in pasteShowResult on success. The gathering comes before the edit because it reads the view's
 * current row and item. The three view helpers stand outside the unnamed namespace because the
 * structured pastes use them too.
 */
#include "clipboard/ui/clipboardcommands.h"
#include "clipboard/ui/clipboardpasteview.h"

#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardpaste.h"
#include "items/membership.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>

namespace {

// The data belongs to the clipboard and can be null. Fetch it when needed and do not hold the
// pointer across work that may change the clipboard.
const QMimeData *pasteClipboardData()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

// Blank: nothing but white space, and no children.
bool pasteIsBlank(const LarkModel &model, LarkGid gid)
{
    const LarkNode *node = model.item(gid);
    if (!node || !node->text.trimmed().isEmpty())
        return false;
    // Items are chained through nex with lvl as their depth, so a first child directly follows its
    // parent at a greater lvl. A blank item at level 2 followed by one at level 3 has a child and
    // does not count; followed by level 2 or 1, or by nothing, it does.
    const LarkNode *next = model.item(node->nex);
    return !next || next->lvl <= node->lvl;
}

QList<LarkGid> pasteSelected(const LarkGridCore *view)
{
    QList<LarkGid> out;
    for (LarkRowId id : view->selectedItems())
        if (!isSentinelRowId(id))
            out.append(LarkGid(id));
    return out;
}

// Where the paste goes when no cut position applies: before selected blank items
// (replacing them) or before the first of several selected, else after the current
// item, the cell's last item, the view's last item row or the outline's last item.
bool pasteChoosePlace(const LarkModel &model, const LarkGridCore *view, const LarkViewPanel *panel, ItemPaste &paste)
{
    // A successful return has set either beforeItem or anchor, and replace only goes with
    // beforeItem. A false return means there is no item to paste next to.
    const QList<LarkGid> selected = pasteSelected(view);
    if (!selected.isEmpty()) {
        bool allBlank = true;
        for (LarkGid gid : selected)
            allBlank = allBlank && pasteIsBlank(model, gid);
        if (allBlank) {
            paste.beforeItem = selected.first();
            paste.replace = selected;
            return true;
        }
        // Reached when at least one selected item is not blank. Of three such items the paste goes
        // before the first the model knows and replaces none; a single one is passed over, and the
        // current item decides.
        if (selected.size() > 1) {
            for (LarkGid gid : selected)
                if (model.item(gid)) {
                    paste.beforeItem = gid;
                    return true;
                }
        }
    }
    if (model.item(view->currentItem())) {
        paste.anchor = view->currentItem();
        return true;
    }
    if (const LarkCellEditor *editor = panel->cellEditor(); editor && model.item(editor->editedItem())) {
        paste.anchor = editor->editedItem();
        return true;
    }
    // Searches upwards from the bottom row, since the last row may be a sentinel or have no item
    // in the model.
    for (int row = view->rowCount() - 1; row >= 0; --row) {
        const LarkRowId id = view->rowId(row);
        if (!isSentinelRowId(id) && model.item(LarkGid(id))) {
            paste.anchor = LarkGid(id);
            return true;
        }
    }
    // The end of the outline's chain; a damaged chain that loops ends at the repeat.
    paste.anchor = model.lastChainItem();
    return paste.anchor != 0;
}

} // namespace

// The view's primary folder wins over the current row's section, the reverse of the order in
// pasteViewFiling. With primary folder 7 and the current row in a section of folder 9, the home
// folder is 7 while the filing names 9.
LarkGid pasteHomeFolder(const LarkGridCore *view)
{
    const auto *outline = qobject_cast<const LarkOutlineView *>(view);
    if (!outline)
        return 0;
    if (outline->primaryFolder())
        return outline->primaryFolder();
    // The current row can be -1 or lie past the end after rows have gone, so it is checked before
    // it is used as an index.
    if (outline->currentRow() >= 0 && outline->currentRow() < outline->rowCount())
        return outline->folderOfRow(outline->currentRow());
    return 0;
}

AddToViewFolder pasteViewFiling(LarkViewPanel *panel, LarkGridCore *view)
{
    AddToViewFolder filing;
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    LarkDocument *document = panel ? panel->document() : nullptr;
    if (!outline || !document)
        return filing;
    // The folder of the section the current row stands in, else the view's own.
    if (outline->currentRow() >= 0 && outline->currentRow() < outline->rowCount())
        filing.folder = outline->folderOfRow(outline->currentRow());
    if (filing.folder == 0)
        filing.folder = outline->primaryFolder();
    // Without a folder the filing is returned as constructed, with no joining value and no current
    // item.
    if (filing.folder == 0)
        return filing;
    filing.joiningValue = joiningValue(document->model(), filing.folder, outline->outlineMode() == OutlineTickler,
                                       panel->calendarDateForView(outline));
    filing.currentItem = outline->currentItem();
    return filing;
}

void pasteShowResult(LarkGridCore *view, LarkGid current)
{
    // The rows the paste made, at once, so the cursor can go to its first item;
    // the panel's other views follow the paste's record.
    view->refresh();
    if (current)
        view->setCurrentItem(current);
    view->update();
}

QString ClipboardCommands::pasteFailedText()
{
    return tr("Could not paste items. No items were pasted.");
}

void ClipboardCommands::paste(LarkFileWindow *window, LarkViewPanel *panel, CutMemory &memory,
                              const StatusMessage &status)
{
    const QMimeData *data = pasteClipboardData();
    const bool internal = data && data->hasFormat(QString::fromLatin1(kClipboardItemBlockMime));
    const QString clipText = data && data->hasText() ? data->text() : QString();
    // Text counts as items once it holds a line break; a single line is plain text that a cell's
    // line edit can take. The item block counts as items whatever its text looks like.
    const bool items = internal || clipText.contains(QLatin1Char('\n')) || clipText.contains(QLatin1Char('\r'));

    if (panel) {
        if (LarkCellEditor *editor = panel->cellEditor(); editor && editor->isEditing()) {
            QWidget *focus = QApplication::focusWidget();
            QTextEdit *text = qobject_cast<QTextEdit *>(focus);
            if (!text && focus)
                text = qobject_cast<QTextEdit *>(focus->parentWidget());
            // With a cell open, a text edit takes any clipboard without an item block, line breaks
            // included. A line edit takes only a single line: "a" goes into the cell, while "a"
            // and "b" on two lines close the cell and become items.
            if (text && !internal) {
                text->paste();
                return;
            }
            if (!items) {
                if (auto *line = qobject_cast<QLineEdit *>(focus))
                    line->paste();
                // Ends the command even if the focus is not in a line edit, so a single line never
                // becomes an item while a cell is open.
                return;
            }
            // The edit has to be finished before the model is read and changed below.
            editor->commit(true);
        }
    }
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !panel)
        return;

    // The cut memory speaks of its own document only: gids repeat across files.
    const bool ownCut = memory.document && memory.document == document;
    // memory is the caller's, so a position from another document is dropped for later pastes as
    // well.
    if (!ownCut) {
        memory.precedingItem = 0;
        memory.followingItem = 0;
    }
    LarkGridCore *acting = panel->focusedView();
    LarkGridCore *view = acting;
    // The paste goes back to the view the cut ran in, but only if the focused view is also the
    // panel's current one. sourceView is a QPointer and turns null when that view is destroyed.
    if (ownCut && memory.sourceView && acting && acting == panel->currentView() && memory.sourceView != acting)
        view = memory.sourceView;
    if (!view)
        return;

    const LarkModel &model = document->model();
    ItemPaste paste;
    // The item above the cut block is preferred and pasted after; if it is gone, the item below is
    // used and pasted before. Either way both gids are cleared, so the position serves one paste
    // and the next one goes by pasteChoosePlace.
    if (model.item(memory.precedingItem)) {
        paste.anchor = memory.precedingItem;
        memory.precedingItem = memory.followingItem = 0;
    } else if (model.item(memory.followingItem)) {
        paste.beforeItem = memory.followingItem;
        memory.precedingItem = memory.followingItem = 0;
    } else if (!pasteChoosePlace(model, view, panel, paste)) {
        return;
    }
    // Fetched again, since committing the cell came in between and the first pointer may no longer
    // hold.
    data = pasteClipboardData();
    if (!data)
        return;
    paste.homeFolder = pasteHomeFolder(view);
    if (const auto *outline = qobject_cast<const LarkOutlineView *>(view); outline && outline->outlineMode() == OutlineDay) {
        paste.dayView = true;
        paste.viewDate = panel->calendarDateForView(view);
    }
    paste.addToViewFolder = pasteViewFiling(panel, view);

    // paste is also read after the call, for skipped and firstNew. Failed leaves the view as it
    // is; Nothing still refreshes it.
    switch (pasteItems(*document, data, paste)) {
    case PasteResult::Failed:
        status(pasteFailedText(), 8000);
        return;
    case PasteResult::Nothing:
        break;
    case PasteResult::Pasted:
        if (paste.skipped > 0)
            status(tr("Pasted items; skipped %1 field values without a unique compatible destination field.")
                       .arg(paste.skipped),
                   8000);
        break;
    }
    // The cursor goes to the first new item, or to the anchor when there is none.
    pasteShowResult(view, paste.firstNew ? paste.firstNew : paste.anchor);
}

void ClipboardCommands::pasteBlock(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status)
{
    LarkDocument *document = window ? window->document() : nullptr;
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    // Unlike paste, this has no fallback position: without a current item in a writable view
    // nothing happens.
    if (!document || !view || view->isReadOnly() || !document->model().item(view->currentItem()))
        return;
    const QMimeData *data = pasteClipboardData();
    const QString text = data && data->hasText() ? data->text() : QString();
    // Trimming only serves the test; the text is pasted with its outer white space.
    if (text.trimmed().isEmpty())
        return;
    const LarkGid made =
        pasteTextAsOneItem(*document, text, view->currentItem(), pasteHomeFolder(view), pasteViewFiling(panel, view));
    if (!made) {
        status(pasteFailedText(), 8000);
        return;
    }
    pasteShowResult(view, made);
}

void ClipboardCommands::pasteWithColumns(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status)
{
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !panel)
        return;
    const QMimeData *data = pasteClipboardData();
    if (!data || !data->hasText())
        return;
    QList<LarkGid> columns;
    // The columns come from the panel's current view, while the position below comes from its
    // focused view. Without a current view the list stays empty, and the plan is made from the
    // text alone.
    if (const LarkGridCore *current = panel->currentView())
        for (const GridColumn &column : current->columns())
            columns.append(LarkGid(column.folderGid));
    ColumnPaste paste = planColumnPaste(*document, data->text(), columns);
    // Text that yields no lines ends the command quietly, before the target view is even looked
    // at.
    if (paste.lines.isEmpty())
        return;
    LarkGridCore *view = panel->focusedView();
    if (!view || view->isReadOnly() || !document->model().item(view->currentItem()))
        return;
    paste.anchor = view->currentItem();
    paste.homeFolder = pasteHomeFolder(view);
    paste.addToViewFolder = pasteViewFiling(panel, view);
    if (pasteColumns(*document, paste) == PasteResult::Failed) {
        status(pasteFailedText(), 8000);
        return;
    }
    // Unlike paste, this puts the cursor on the anchor and not on the first new item.
    pasteShowResult(view, paste.anchor);
    status(tr("Pasted items with column values"), 2000);
}
