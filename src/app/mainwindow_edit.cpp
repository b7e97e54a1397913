// The Edit menu's commands that act on the open cell edit or the document's
// undo state.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "commands/datestamp.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QDateTime>
#include <QTextCursor>

namespace {

constexpr CommandId kUndo = 1151;
constexpr CommandId kInsertDateStamp = 1178;
constexpr CommandId kInsertNewLine = 1162;
constexpr CommandId kInsertTab = 1163;

LarkCellEditor *openEditorOf(LarkFileWindow *window)
{
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    return editor && editor->isEditing() ? editor : nullptr;
}

} // namespace

void MainWindow::registerEditCommandRows()
{
    m_dispatcher.setRow(kUndo, [this] { onUndo(); });
    m_dispatcher.setRow(kInsertDateStamp, [this] { onInsertDateStamp(); });
    // Tab and new line reach an open cell editor from the menu, where the keys
    // themselves would move the cursor or end the edit.
    m_dispatcher.setRow(kInsertNewLine, [this] {
        if (LarkCellEditor *editor = openEditorOf(activeFileWindow()))
            editor->insertLineBreak();
    });
    m_dispatcher.setRow(kInsertTab, [this] {
        if (LarkCellEditor *editor = openEditorOf(activeFileWindow()))
            if (LarkTextEditImpl *text = editor->richTextEditor()) {
                QTextCursor cursor = text->textCursor();
                cursor.insertText(QStringLiteral("\t"));
                text->setTextCursor(cursor);
            }
    });
    // Keys typed in a cell editor reach the commands through this window.
    LarkCellEditor::setCommandDispatch([](QMainWindow *window, int id) {
        auto *main = qobject_cast<MainWindow *>(window);
        if (!main)
            return false;
        main->dispatchCommand(id);
        return true;
    });
}

void MainWindow::onUndo()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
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
        window->reloadAllPanels();
    }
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
