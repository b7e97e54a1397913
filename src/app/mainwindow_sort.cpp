// Tools > Sort view... and Tools > Sort Sub-Items: the outline order itself
// is sorted, so every view of the document shows it. Each sort is one
// undoable edit that writes the links and the folders' top-level lists that
// changed, all or nothing.

#include "app/mainwindow.h"

#include "commands/commandgates.h"
#include "commands/commandids.h"
#include "commands/commandtable.h"
#include "items/dialogs/dialogsortitems.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

// The keys the dialog offers: the view's folder columns, or every folder
// when the view has no column list.
QList<QPair<quint64, QString>> sortKeyChoices(const LarkModel &model, const LarkGridCore *view)
{
    QList<QPair<quint64, QString>> keys;
    const QList<GridColumn> columns = view ? view->columns() : QList<GridColumn>();
    if (columns.isEmpty()) {
        for (LarkGid gid : model.foldersInOutlineOrder())
            if (const LarkFolder *f = model.folder(gid))
                keys.append({gid, f->name});
        return keys;
    }
    for (qsizetype i = 1; i < columns.size(); ++i) {
        if (!columns.at(i).isFolderColumn())
            continue;
        const LarkGid gid = LarkGid(columns.at(i).folderGid);
        const LarkFolder *f = model.folder(gid);
        keys.append({gid, f ? f->name : QObject::tr("Folder %1").arg(gid)});
    }
    return keys;
}

// An open text edit put aside while the outline is sorted under it.
struct SortHeldEdit
{
    LarkGid item = 0;
    int cursor = -1;
    QTextDocumentFragment text;
};

// The acting view shows the new order at once; the other views follow the
// edit's announcement.
void sortShowIn(LarkGridCore *view, const LarkDocument &document)
{
    if (auto *outline = qobject_cast<LarkOutlineView *>(view))
        outline->refreshForChange(document.lastChange());
    else
        view->refresh();
}

} // namespace

void MainWindow::registerSortCommandRows()
{
    registerCommandRow(CommandIds::TL_SORT, [this] { onSortView(); });
    registerCommandRow(CommandIds::TL_SORT_SUB_UP, [this] { onSortSubItems(true); });
    registerCommandRow(CommandIds::TL_SORT_SUB_DOWN, [this] { onSortSubItems(false); });
}

bool MainWindow::sortOutline(LarkDocument &document, LarkGid parent, LarkGid key1, bool ascending1, LarkGid key2,
                             bool ascending2, bool recursive)
{
    LarkEdit edit(document);
    // The folders' own top-level lists follow a new top-level order.
    edit.sortChildren(parent, key1, ascending1, key2, ascending2, recursive);
    if (edit.commit())
        return true;
    DialogMessage::warning(this, tr("Sort Items"), tr("Could not sort the items. The outline was not changed."),
                           DialogMessage::Ok);
    return false;
}

void MainWindow::onSortView()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    LarkViewPanel *panel = activeViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (view && view->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    const bool calendarMode = panel && panel->panelMode() == PanelCalendar;
    const bool several = view && view->selectedItems().size() > 1;
    DialogSortItems dialog(sortKeyChoices(document->model(), view), calendarMode, several, this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    panel = activeViewPanel();
    view = panel ? panel->currentView() : nullptr;
    const bool entire = dialog.entireView();
    LarkGid parent = 0;
    if (!entire && view)
        if (const LarkNode *node = document->model().item(view->currentItem()))
            parent = node->par;

    // The typed text and its cursor survive the sort; a commit now would
    // write it into an outline about to change.
    SortHeldEdit held;
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    if (editor && editor->isEditing() && editor->editedFolder() == 0 && editor->richTextEditor()) {
        held.item = editor->editedItem();
        held.cursor = editor->richTextEditor()->textCursor().position();
        held.text = QTextDocumentFragment(editor->richTextEditor()->document());
        editor->cancelEdit();
    }
    if (!sortOutline(*document, parent, dialog.firstKey(), dialog.firstAscending(), dialog.secondKey(),
                     dialog.secondAscending(), entire))
        return;
    if (!view)
        return;
    sortShowIn(view, *document);
    if (held.item != 0 && document->model().item(held.item) && view->rowOf(held.item) >= 0) {
        panel->openEditorOnItem(held.item, view);
        if (editor->isEditing() && editor->editedItem() == held.item) {
            LarkTextEditImpl *text = editor->richTextEditor();
            if (!held.text.isEmpty()) {
                QTextCursor all(text->document());
                all.select(QTextCursor::Document);
                all.insertFragment(held.text);
            }
            editor->setCursorPosition(qMin(held.cursor, text->document()->characterCount() - 1));
        }
    }
    view->setFocus(Qt::OtherFocusReason);
    view->update();
}

void MainWindow::onSortSubItems(bool ascending)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    LarkViewPanel *panel = activeViewPanel();
    if (!document || !panel)
        return;
    LarkGridCore *view = panel->focusedView();
    if (!view || !document->model().item(view->currentItem()))
        return;
    if (view->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return;
    }
    const LarkGid current = view->currentItem();
    if (!sortOutline(*document, current, 0, ascending, 0, ascending, false))
        return;
    sortShowIn(view, *document);
    if (view->rowOf(current) >= 0) {
        const QSignalBlocker blocker(view);
        view->setCurrentItem(current);
    }
    view->update();
}
