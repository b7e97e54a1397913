#include "app/mainwindow.h"

#include "app/columnplacement.h"
#include "app/columntarget.h"
#include "items/dialogs/dialognewlookup.h"
#include "items/lookupvalues.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QPointer>

// Column > Insert > New Lookup: a lookup folder under "New Columns" whose
// values are items of its source folder (itself, or another folder), made
// with those items and a column in the acting view's notepad as one undoable
// edit: all of it, or nothing.

QString MainWindow::lookupFailedText()
{
    return tr("Could not create the lookup column. Nothing was changed.");
}

void MainWindow::onInsertColumnRel()
{
    const ColumnTarget t = columnTarget(*this, true);
    if (!t.window || !t.window->document() || refusedAsReadOnly(t.grid))
        return;
    const QPointer<LarkFileWindow> window(t.window);
    const QPointer<LarkViewPanel> panel(t.panel);
    const QPointer<LarkGridCore> view(t.grid);
    const int column = t.column;
    if (!newColumnsFolderOrWarn(this, t.window))
        return;
    DialogNewLookup dialog(window->document()->model(), this);
    if (dialog.exec() != QDialog::Accepted || !window || !window->document())
        return;
    const QString header = dialog.header();
    LarkDocument *document = window->document();
    if (header.isEmpty() || !document->model().folder(kNewColumnsFolder))
        return;

    const auto fill = [&dialog](LarkEdit &edit, LarkGid folder) {
        const LarkGid other = dialog.useSelf() ? 0 : dialog.otherFolder();
        LarkFolder lookup = *edit.model().folder(folder);
        lookup.source_folder_gid = other != 0 ? other : folder;
        return edit.updateFolder(lookup)
               && addLookupValueItems(edit, lookup.source_folder_gid, dialog.lookupValues()) >= 0;
    };
    if (insertNewColumnFolder(*this, window, panel, view, column, header, LarkFolder::Lookup, fill)
        != NewColumnFolder::Made)
        DialogMessage::warning(this, tr("New Lookup Column"), lookupFailedText());
}

void MainWindow::registerLookupRows()
{
    registerCommandRow(CommandIds::CO_INS_REL, [this] { onInsertColumnRel(); });
}
