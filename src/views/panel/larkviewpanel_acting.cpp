#include "views/panel/larkviewpanel.h"

#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/window/larkfoldertree.h"

LarkGid LarkViewPanel::pendingInsertFolder(const LarkGridCore *view)
{
    const auto *outline = qobject_cast<const LarkOutlineView *>(view);
    if (!outline)
        return 0;
    const int row = outline->currentRow();
    if (row < 0 || row >= outline->rowCount() || outline->rowKind(row) != RowKindFolderHeader)
        return 0;
    return outline->folderOfRow(row);
}

LarkNotepad *LarkViewPanel::notepadIdentity(LarkGridCore *view) const
{
    LarkNotepadHost *host = view ? notepadHost() : nullptr;
    if (!host)
        return nullptr;
    // The embedded phone-book and calendar views, which keep their layout in
    // the built-in notepads of their names, come with those surfaces; every
    // view of the panel now is a notepad view.
    const QVariant index = view->property("larkNotepadIndex");
    bool ok = false;
    const int own = index.isValid() ? index.toInt(&ok) : -1;
    if (ok && own >= 0)
        if (LarkNotepad *notepad = host->hostOpenNotepad(own))
            return notepad;
    return host->hostOpenNotepad(host->hostCurrentNotepadIndex());
}

PanelEditContext LarkViewPanel::editContext(bool useFocusedView) const
{
    PanelEditContext context;
    context.view = useFocusedView ? focusedView() : currentView();
    if (!context.view)
        context.view = currentView();
    if (!context.view)
        return context;
    context.currentItem = context.view->currentItem();
    context.pendingInsertFolder = pendingInsertFolder(context.view);
    context.folderTreeFolder = m_folderTree ? m_folderTree->currentFolder() : 0;
    const int column = context.view->currentColumn();
    if (column > 0 && column < context.view->columnCount()) {
        const qint64 gid = context.view->columns().at(column).folderGid;
        context.columnFolder = gid > 0 ? LarkGid(gid) : 0;
    }
    context.folder = context.pendingInsertFolder ? context.pendingInsertFolder : context.folderTreeFolder;
    return context;
}

LarkGid LarkViewPanel::targetFolder(bool usePrimaryFolder, bool useColumnFolder, bool useFocusedView) const
{
    const PanelEditContext context = editContext(useFocusedView);
    if (context.folder)
        return context.folder;
    if (useColumnFolder && context.columnFolder)
        return context.columnFolder;
    if (usePrimaryFolder)
        if (const auto *outline = qobject_cast<const LarkOutlineView *>(context.view))
            return outline->primaryFolder();
    return 0;
}

bool LarkViewPanel::hasCurrentItem(bool useFocusedView) const
{
    return editContext(useFocusedView).currentItem != 0;
}
