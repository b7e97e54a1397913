// The Edit menu's commands that act on the open cell edit or the document's
// undo state.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "commands/datestamp.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QDateTime>
#include <QTextCursor>

namespace {

LarkCellEditor *openEditorOf(LarkFileWindow *window)
{
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    return editor && editor->isEditing() ? editor : nullptr;
}

// An undo is shown as any edit is, from its record of what it changed: each
// panel on screen updates the rows the record names now, and a panel out of
// sight, which noted the change as it came, when it is shown again.
void showUndoneChange(LarkFileWindow *window)
{
    for (LarkViewPanel *panel : window->panels()) {
        if (panel && panel->isVisible())
            panel->refreshAll();
    }
}

} // namespace

void MainWindow::registerEditCommandRows()
{
    m_dispatcher.setContextRow(CommandIds::ED_UNDO, [this](const CommandContext &context) { undo(context); });
    m_dispatcher.setRow(CommandIds::ED_INS_DATESTAMP, [this] { onInsertDateStamp(); });
    // Tab and new line reach an open cell editor from the menu, where the keys
    // themselves would move the cursor or end the edit.
    m_dispatcher.setRow(CommandIds::ED_INS_NEWLINE, [this] {
        if (LarkCellEditor *editor = openEditorOf(activeFileWindow()))
            editor->insertLineBreak();
    });
    m_dispatcher.setRow(CommandIds::ED_INS_TAB, [this] {
        if (LarkCellEditor *editor = openEditorOf(activeFileWindow()))
            if (LarkTextEditImpl *text = editor->richTextEditor()) {
                QTextCursor cursor = text->textCursor();
                cursor.insertText(QStringLiteral("\t"));
                text->setTextCursor(cursor);
            }
    });
}

void MainWindow::onUndo()
{
    undo(commandContext());
}

void MainWindow::undo(const CommandContext &context)
{
    LarkFileWindow *window = context.window;
    LarkDocument *document = context.document;
    if (!window || !document)
        return;
    // Undo changes the document as much as the edit it takes back: a read-only view
    // keeps the document as it is.
    if (context.readOnly) {
        showStatusMessage(LarkGridCore::readOnlyViewText(), 3000);
        return;
    }
    if (LarkCellEditor *editor = openEditorOf(window)) {
        const bool changed = editor->hasUndoableEdit();
        editor->cancelEdit();
        if (changed) {
            showStatusMessage(tr("Undo"), 2000);
            return;
        }
    }
    if (!document->undoAvailable) {
        showStatusMessage(LarkDocument::nothingToUndoText(), 2000);
        return;
    }
    const bool withFolders = document->undoSnapshot.includesFolders;
    if (!document->performUndo()) {
        DialogMessage::warning(this, tr("Undo"), LarkDocument::undoFailedText(), DialogMessage::Ok);
        return;
    }
    if (withFolders) {
        window->reloadFromDocument();
        // The reload may have made new panels, and the folders came back.
        bindActiveViewPanel(activeViewPanel());
        rebuildFolderMenu();
        pushTooltipPrefsToViews();
        updateTitle();
    } else {
        showUndoneChange(window);
    }
    keepKeyboardInView(window);
    showStatusMessage(tr("Undo"), 2000);
}

void MainWindow::onInsertDateStamp()
{
    LarkCellEditor *editor = openEditorOf(activeFileWindow());
    if (!editor || !editor->richTextEditor())
        return;
    insertDateStampText(editor->richTextEditor(),
                        dateStampText(QDateTime::currentDateTime(), m_options.dateStampFormat));
}
