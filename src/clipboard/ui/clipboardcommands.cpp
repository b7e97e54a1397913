/*
 * Turns a view's selection into clipboard content, a saved file or a deletion. The commands
 * resolve a model and a view, let itemsToCopy settle the items from the selection and the current
 * item, render them, and hand one fully filled QMimeData to the clipboard. copy and cut act on the
 * panel's focused view and first consider text in an open cell; the other commands act on the
 * panel's current view. cut runs copy before it deletes, since the copy reads the live model, and
 * leaves the neighbours of the removed rows in a CutMemory for the next paste.
 */
#include "clipboard/ui/clipboardcommands.h"

#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardfields.h"
#include "clipboard/clipboardhtml.h"
#include "clipboard/clipboardrtf.h"
#include "clipboard/clipboardtext.h"
#include "interchange/exportfile.h"
#include "platform/clipboardentries.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QTextEdit>

namespace {

// Null without a window or a document. The pointer leads into the document's own model, so use it
// within the command and do not keep it.
const LarkModel *clipModel(LarkFileWindow *window)
{
    LarkDocument *document = window ? window->document() : nullptr;
    return document ? &document->model() : nullptr;
}

// The view's selected item gids in row order, sentinel rows left out.
QList<LarkGid> clipSelected(const LarkGridCore *view)
{
    QList<LarkGid> out;
    if (!view)
        return out;
    for (LarkRowId id : view->selectedItems())
        if (!isSentinelRowId(id))
            out.append(LarkGid(id));
    return out;
}

// One entry for each column in view order, the item column included, so that an index here matches
// the index in view->columns(). Unlike clipSelected, this needs a view that is not null.
QList<qint64> clipColumns(const LarkGridCore *view)
{
    QList<qint64> out;
    for (const GridColumn &column : view->columns())
        out.append(column.folderGid);
    return out;
}

// The clipboard takes ownership of data: callers must not delete it, and must have added every
// format before this call.
void clipHandOver(QMimeData *data)
{
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void clipSetText(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    clipHandOver(data);
}

// Copies (or cuts) the selected text of the open cell's text widget; false when the
// focus is in none of them or, for a copy, nothing is selected.
bool clipEditorText(bool cut)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // Generic because QTextEdit and QLineEdit share no base class that declares cut and copy.
    const auto run = [cut](auto *edit) {
        if (cut)
            edit->cut();
        else
            edit->copy();
        return true;
    };
    // The focus can sit on a child of the text edit, such as its viewport, so the parent is tried
    // too. A cut is taken by the widget even with nothing selected, which keeps the caller from
    // going on to whole items.
    if (auto *te = qobject_cast<QTextEdit *>(focus->parentWidget()); te && (cut || te->textCursor().hasSelection()))
        return run(te);
    if (auto *te = qobject_cast<QTextEdit *>(focus); te && (cut || te->textCursor().hasSelection()))
        return run(te);
    if (auto *le = qobject_cast<QLineEdit *>(focus); le && (cut || le->hasSelectedText()))
        return run(le);
    return false;
}

// An open cell is not enough: with the focus elsewhere, for example on the grid, this is false and
// the commands work on items. panel must not be null.
bool clipCellEditorHasFocus(const LarkViewPanel *panel)
{
    LarkCellEditor *editor = panel->cellEditor();
    return editor && editor->isEditing() && editor->isVisible() && ClipboardCommands::isFocusInCellEditor(editor);
}

// Ends an open edit before the model is read, so that items are not copied or cut while their text
// is still in the editor.
void clipCommitCell(const LarkViewPanel *panel)
{
    LarkCellEditor *editor = panel->cellEditor();
    if (editor && editor->isEditing())
        editor->commit(true);
}

// The texts go through tr() where they are used. The %1 stands for the path in savedMessage and
// for the number of items in copiedMessage.
struct ClipPageKind
{
    const char *title;
    const char *filter;
    const char *savedMessage;
    const char *copiedMessage;
};

// Markdown leaves the switch and shares the last return, so each path returns a value. Without a
// default label a compiler can warn when Page gains a value; clipPageText is built the same way.
ClipPageKind clipPageKind(ClipboardCommands::Page page)
{
    switch (page) {
    case ClipboardCommands::Page::Html:
        return {"Save HTML", "HTML Files (*.html)", "Saved HTML to %1", "Copied %1 item(s) as HTML"};
    case ClipboardCommands::Page::Rtf:
        return {"Save RTF", "RTF Files (*.rtf)", "Saved RTF to %1", "Copied %1 item(s) as RTF"};
    case ClipboardCommands::Page::Markdown:
        break;
    }
    return {"Save Markdown", "Markdown Files (*.md)", "Saved Markdown to %1", "Copied %1 item(s) as Markdown"};
}

// The font matters to HTML and RTF only; Markdown ignores it.
QString clipPageText(ClipboardCommands::Page page, const LarkModel &model, const QList<LarkGid> &items,
                     const QFont &font)
{
    switch (page) {
    case ClipboardCommands::Page::Html:
        return itemsToHtmlDocument(model, items, font);
    case ClipboardCommands::Page::Rtf:
        return itemsToRtf(model, items, font);
    case ClipboardCommands::Page::Markdown:
        break;
    }
    return itemsToMarkdown(model, items);
}

} // namespace

bool ClipboardCommands::isFocusInCellEditor(const LarkCellEditor *editor)
{
    QWidget *focus = QApplication::focusWidget();
    // isAncestorOf is false for the widget itself, hence the separate comparison.
    return editor && focus && (focus == editor || editor->isAncestorOf(focus));
}

void ClipboardCommands::copy(LarkFileWindow *window, LarkViewPanel *panel)
{
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    // Read before the cell is committed, so the choice between text and items rests on the
    // selection as the user left it. A null view gives an empty list.
    const QList<LarkGid> selected = clipSelected(view);
    if (view && view->hasCrossItemTextSelection()) {
        const QString text = view->crossItemSelectedText();
        // An empty text selection does not end the command; it falls through to the cell text and
        // then to the items.
        if (!text.isEmpty()) {
            clipSetText(text);
            return;
        }
    }
    // With two or more items selected the items win, even if a cell has the focus. With one or
    // none, a cell without selected text makes clipEditorText return false, and the item is copied
    // instead.
    if (panel && clipCellEditorHasFocus(panel) && selected.size() <= 1 && clipEditorText(false))
        return;
    if (panel)
        clipCommitCell(panel);
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !panel || !view)
        return;
    const LarkModel &model = document->model();
    const QList<LarkGid> items = itemsToCopy(model, selected, view->currentItem());
    if (items.isEmpty())
        return;

    bool withColumns = false;
    // A single selected item stays indented text whatever the columns are. Two selected items in a
    // view whose second column has folderGid 12 give the table; if the columns after the first all
    // have 0, an outline showing any folder other than 0 still gives it.
    if (selected.size() > 1) {
        // Every column after the item column names a folder, or stands for one (the
        // home folder): the table heads those it cannot name with "?".
        for (const GridColumn &column : view->columns().mid(1))
            withColumns = withColumns || column.folderGid != 0;
        if (auto *outline = qobject_cast<LarkOutlineView *>(view))
            for (LarkGid folder : outline->viewFolders())
                withColumns = withColumns || folder != 0;
    }
    const QString text =
        withColumns ? itemsToTsvWithColumns(model, items, clipColumns(view)) : itemsToIndentedText(model, items);

    auto *data = new QMimeData;
    data->setText(text);
    // A copy the block cannot describe goes on as text alone, whole.
    QByteArray block;
    if (buildClipboardItemBlock(model, items, true, &block)) {
        // The fields document is built from the finished block, so the two formats are added
        // together or not at all.
        data->setData(QString::fromLatin1(kClipboardItemBlockMime), block);
        data->setData(QString::fromLatin1(kClipboardFieldsMime), buildClipboardFieldsDocument(document, block));
    }
    clipHandOver(data);
}

void ClipboardCommands::copyItemOnly(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status)
{
    const LarkModel *model = clipModel(window);
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    const LarkNode *node = model && view ? model->item(view->currentItem()) : nullptr;
    if (!node)
        return;
    auto *data = new QMimeData;
    data->setText(node->text);
    QByteArray block;
    // The false asks for the item without its children, where copy passes true. If no block can be
    // built, the text set above still goes to the clipboard, and no fields document is added in
    // either case.
    if (buildClipboardItemBlock(*model, {node->gid}, false, &block))
        data->setData(QString::fromLatin1(kClipboardItemBlockMime), block);
    clipHandOver(data);
    status(tr("Copied item (no children)"), 2000);
}

int ClipboardCommands::copySelectionAsText(LarkFileWindow *window, LarkViewPanel *panel, const TextBuilder &builder)
{
    const LarkModel *model = clipModel(window);
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!model || !view)
        return 0;
    // The current item is passed along with the selection, so the command can still have something
    // to copy when no row is selected.
    const QList<LarkGid> items = itemsToCopy(*model, clipSelected(view), view->currentItem());
    if (items.isEmpty())
        return 0;
    clipSetText(builder(*model, items, clipColumns(view)));
    return int(items.size());
}

void ClipboardCommands::copyAsCsv(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status)
{
    // Zero means the clipboard was left untouched, so no message is shown.
    if (const int n = copySelectionAsText(window, panel, itemsToCsv); n > 0)
        status(tr("Copied %1 item(s) as CSV").arg(n), 2000);
}

void ClipboardCommands::copyWithColumns(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status)
{
    if (const int n = copySelectionAsText(window, panel, itemsToTsvWithColumns); n > 0)
        status(tr("Copied %1 item(s) with columns").arg(n), 2000);
}

void ClipboardCommands::copyAs(Page page, LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status)
{
    const LarkModel *model = clipModel(window);
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!model || !view)
        return;
    const QList<LarkGid> items = itemsToCopy(*model, clipSelected(view), view->currentItem());
    if (items.isEmpty())
        return;
    const QString text = clipPageText(page, *model, items, view->font());
    auto *data = new QMimeData;
    if (page == Page::Html) {
        data->setHtml(text);
        // The second argument carries HTML and the third RTF; the one that does not apply is
        // passed as an empty array.
        addNativeClipboardEntries(data, wrapCfHtml(text), QByteArray());
    } else if (page == Page::Rtf) {
        // Programs look for RTF under either MIME name, so the same bytes are offered under both.
        const QByteArray bytes = text.toUtf8();
        data->setData(QStringLiteral("text/rtf"), bytes);
        data->setData(QStringLiteral("application/rtf"), bytes);
        addNativeClipboardEntries(data, QByteArray(), bytes);
    }
    // Set for every page kind. For HTML and RTF the plain text is therefore the markup source
    // itself; for Markdown it is the only format.
    data->setText(text);
    clipHandOver(data);
    status(tr(clipPageKind(page).copiedMessage).arg(items.size()), 2000);
}

QString ClipboardCommands::saveSelectionAs(Page page, QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel)
{
    const LarkModel *model = clipModel(window);
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!model || !view)
        return QString();
    const ClipPageKind kind = clipPageKind(page);
    const QString path = chooseSaveFileName(parent, tr(kind.title), QString(), tr(kind.filter));
    if (path.isEmpty())
        return QString();
    // The items are gathered after the dialog closes. If there are none, no file is written even
    // though a name was picked, and the caller gets the same empty path as for a cancel.
    const QList<LarkGid> items = itemsToCopy(*model, clipSelected(view), view->currentItem());
    if (items.isEmpty())
        return QString();
    // The file is replaced whole or not at all.
    if (!writeBytesToFile(path, clipPageText(page, *model, items, view->font()).toUtf8(), "ClipboardSave")) {
        DialogMessage::warning(parent, tr(kind.title),
                               tr("Cannot write file:\n%1\n\nAn earlier file of that name is left as it was.")
                                   .arg(DialogMessage::escaped(path)));
        return QString();
    }
    return path;
}

void ClipboardCommands::saveAs(Page page, QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel,
                               const StatusMessage &status)
{
    const QString path = saveSelectionAs(page, parent, window, panel);
    // An empty path needs no message here: a failed write has already been reported, and a cancel
    // is the user's own doing.
    if (!path.isEmpty())
        status(tr(clipPageKind(page).savedMessage).arg(path), 3000);
}

void ClipboardCommands::cut(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel, CutMemory &memory)
{
    if (!panel)
        return;
    LarkGridCore *view = panel->focusedView();
    const QList<LarkGid> selected = clipSelected(view);
    if (clipCellEditorHasFocus(panel) && selected.size() <= 1) {
        // The result is ignored on purpose of control flow: once a cell has the focus and at most
        // one item is selected, the command ends here and never goes on to delete items.
        clipEditorText(true);
        return;
    }
    clipCommitCell(panel);
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    // Only an outline view takes delete requests, and it needs a current item even when other rows
    // are selected.
    if (!outline || outline->currentItem() == 0)
        return;
    if (DialogMessage::question(parent, tr("Cut Items"), tr("Cut Items entirely from file (all Views)?"),
                                DialogMessage::Ok | DialogMessage::Cancel)
        != DialogMessage::Ok)
        return;
    memory.sourceView = view;
    // The copy has to come first, because the requests below take the items out of the model.
    copy(window, panel);

    const LarkModel *model = clipModel(window);
    if (!model) {
        outline->setDeleteBatchRequestedGids({outline->currentItem()});
        emit outline->requestDelete(outline->currentItem());
        return;
    }
    const QList<LarkGid> requested = selected.isEmpty() ? QList<LarkGid>{outline->currentItem()} : selected;
    const QSet<LarkGid> requestedSet(requested.cbegin(), requested.cend());
    QList<LarkGid> tops;
    const qsizetype bound = model->items.size();
    // Keeps only the items that have no requested ancestor; the others are left to the ancestor's
    // request. Say 5, 6 and 9 are requested, 6 has parent 5 and 9 has none: the walk from 6 finds
    // 5 in the set and drops 6, so tops becomes 5 and 9.
    for (LarkGid gid : requested) {
        bool under = false;
        const LarkNode *n = model->item(gid);
        // The number of items in the model bounds the walk, so a chain of parents that loops
        // cannot hang it. A gid the model does not know skips the loop and counts as a top.
        for (qsizetype steps = 0; n && n->par && steps <= bound && !under; ++steps) {
            under = requestedSet.contains(n->par);
            n = model->item(n->par);
        }
        if (!under)
            tops.append(gid);
    }

    int first = -1, last = -1;
    for (LarkGid gid : std::as_const(tops)) {
        // A top without a row in this view does not take part in the span. If none has a row,
        // first stays -1 and both neighbours become 0.
        const int row = outline->rowOf(gid);
        if (row < 0)
            continue;
        first = first < 0 ? row : qMin(first, row);
        last = qMax(last, row);
    }
    // Walks from a row in steps of -1 or 1 past sentinel rows, requested items and rows the model
    // has no item for, and gives 0 when it runs off the view. With tops at rows 4 and 7 the
    // searches start at row 3 upwards and row 8 downwards; rows between the two are not looked at.
    const auto neighbour = [&](int from, int step) -> LarkGid {
        for (int row = from; row >= 0 && row < outline->rowCount(); row += step) {
            const LarkRowId id = outline->rowId(row);
            if (isSentinelRowId(id) || requestedSet.contains(LarkGid(id)) || !model->item(LarkGid(id)))
                continue;
            return LarkGid(id);
        }
        return 0;
    };
    // Both neighbours are looked up before the deletes, while the row numbers and the model still
    // describe the block.
    const LarkGid preceding = first >= 0 ? neighbour(first - 1, -1) : 0;
    const LarkGid following = first >= 0 ? neighbour(last + 1, 1) : 0;

    // The view is told the whole batch before the first request arrives; the requests then run
    // from the last top to the first.
    outline->setDeleteBatchRequestedGids(tops);
    for (qsizetype i = tops.size() - 1; i >= 0; --i)
        emit outline->requestDelete(tops.at(i));
    // window cannot be null here, since clipModel found the model through it. The document is
    // stored with the gids so that paste can tell whether they belong to its own document.
    memory.document = window->document();
    memory.precedingItem = preceding;
    memory.followingItem = following;
}
