#include "app/mainwindow.h"

#include "app/columntarget.h"
#include "app/larklogpane.h"
#include "items/dialogs/dialogmergevalues.h"
#include "items/valuetransfer.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QPointer>

// Column > Transfer Column Values and the folder window's Transfer Folder
// Values: a folder emptied, or its values copied or moved into another folder
// of its type, for the whole document as one undoable edit.

QString MainWindow::transferFailedText()
{
    return tr("Could not transfer the values. Nothing was changed.");
}

void MainWindow::onMergeColumnValues()
{
    const ColumnTarget t = columnTarget(*this);
    if (!t.window || !t.window->document())
        return;
    TransferRequest request;
    request.title = tr("Transfer Column Values");
    LarkGid source = 0;
    if (t.grid) {
        // The view's folder columns, in their order; a view without any
        // offers every folder.
        for (int c = 1; c < t.grid->columnCount(); ++c) {
            const qint64 gid = t.grid->columns().at(c).folderGid;
            if (gid > 0)
                request.folders.append(quint64(gid));
        }
        if (t.column > 0 && t.column < t.grid->columnCount() && t.grid->columns().at(t.column).folderGid > 0)
            source = LarkGid(t.grid->columns().at(t.column).folderGid);
    }
    runTransferDialog(t.window, request, source);
}

void MainWindow::transferFolderValuesIn(LarkFileWindow *window, LarkGid folder)
{
    if (!window || !window->document())
        return;
    TransferRequest request;
    request.title = tr("Transfer Folder Values");
    runTransferDialog(window, request, folder);
}

void MainWindow::runTransferDialog(LarkFileWindow *window, const TransferRequest &request, LarkGid source)
{
    const QPointer<LarkFileWindow> guarded(window);
    DialogMergeValues dialog(window->document()->model(), request, this);
    if (source != 0)
        dialog.selectSource(source);
    if (dialog.exec() == QDialog::Accepted && guarded && guarded->document())
        executeTransfer(guarded, dialog);
}

void MainWindow::executeTransfer(LarkFileWindow *window, const DialogMergeValues &dialog)
{
    LarkDocument *document = window ? window->document() : nullptr;
    const LarkGid from = dialog.fromFolder();
    if (!document || !document->model().folder(from))
        return;
    const TransferMode mode = dialog.mode();
    LarkEdit edit(*document);
    const int count = transferFolderValues(edit, from, dialog.toFolder(), mode, dialog.replaceExisting());
    if (count < 0 || !edit.commit()) {
        DialogMessage::warning(this, tr("Transfer Folder Values"), transferFailedText());
        return;
    }
    if (m_logPane)
        m_logPane->appendLine(QStringLiteral("[Transfer] %1: %2 item(s) from folder %3")
                                  .arg(transferModeWord(mode))
                                  .arg(count)
                                  .arg(from));
}

void MainWindow::registerTransferRows()
{
    registerCommandRow(CommandIds::CO_MERGE, [this] { onMergeColumnValues(); });
}
