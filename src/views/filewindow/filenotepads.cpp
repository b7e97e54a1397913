/*
 * Carries notepads between a file window and an edit, and puts new folder columns into a notepad
 * and its grid. The list for editing lays the open notepads over the window's full list, and a
 * commit gives the saved list back to the window.
 */
#include "views/filewindow/filenotepads.h"

#include "model/larknotepad.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkgridcore.h"
#include "views/window/notepadgrid.h"

#include <QColor>
#include <QDate>

#include <algorithm>

QList<LarkNotepad> fileNotepadsForEdit(const LarkFileWindow *window)
{
    if (!window)
        return {};
    QList<LarkNotepad> all = window->allNotepads();
    for (const LarkNotepad &open : window->openNotepads()) {
        // An open notepad replaces the entry with its id in place, keeping the order; one without
        // an entry goes last.
        auto same = std::find_if(all.begin(), all.end(), [&open](const LarkNotepad &n) { return n.id == open.id; });
        if (same != all.end())
            *same = open;
        else
            all.append(open);
    }
    return all;
}

bool commitNotepadEdit(LarkEdit &edit, LarkFileWindow *window)
{
    const QList<LarkNotepad> list = window->notepadsInSaveOrder();
    // A failed save skips the commit, and either failure leaves the window's list unchanged.
    if (!edit.saveNotepads(list) || !edit.commit())
        return false;
    window->setAllNotepads(list);
    return true;
}

void insertPlainColumn(LarkNotepad &notepad, int position, LarkGid folder)
{
    notepad.insertColumn(position, folder, GridColumn::DefaultFolderWidth, true, 0, 0, false, 0, 0, QDate(), QDate(),
                         QColor());
}

void showInsertedColumns(LarkGridCore *view, const LarkNotepad &notepad)
{
    if (!view)
        return;
    if (!view->folderColumnsShown())
        view->setFolderColumnsShown(true);
    applyNotepadColumns(view, notepad);
    view->update();
}
