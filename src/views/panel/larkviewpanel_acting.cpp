/*
 * Works out what a panel command acts on: the view, its current item, the folder a new entry
 * belongs to, and the notepad a view stands for. editContext gathers view, item and candidate
 * folders into one snapshot, from which targetFolder and hasCurrentItem take their answers. A gid
 * of 0 stands for no item or no folder.
 */
#include "views/panel/larkviewpanel.h"

#include "views/calendar/larkcalendarview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/window/larkfoldertree.h"

#include <QVariant>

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

// A view's own larkNotepadIndex wins over currentIndex, but only if it converts to an int and lies
// below count. With count 3 and currentIndex 1, a property of 2 gives 2 and a property of 5 gives
// 1; with count 0 the result is -1.
int notepadIndexForView(const QObject *view, int currentIndex, int count)
{
    const auto open = [count](int index) { return index >= 0 && index < count; };
    int index = currentIndex;
    if (const QVariant own = view ? view->property("larkNotepadIndex") : QVariant(); own.isValid()) {
        bool ok = false;
        const int shown = own.toInt(&ok);
        if (ok && open(shown))
            index = shown;
    }
    return open(index) ? index : -1;
}

LarkNotepad *LarkViewPanel::notepadIdentity(LarkGridCore *view) const
{
    LarkNotepadHost *host = view ? notepadHost() : nullptr;
    if (!host)
        return nullptr;
    // The embedded phone-book and calendar views, which keep their layout in
    // the built-in notepads of their names, come with those surfaces; every
    // view of the panel now is a notepad view.
    int count = 0;
    // Probing stops at the first null, so a gap in the host's numbering would hide the notepads
    // after it.
    while (host->hostOpenNotepad(count))
        ++count;
    return host->hostOpenNotepad(notepadIndexForView(view, host->hostCurrentNotepadIndex(), count));
}

LarkGridCore *LarkViewPanel::viewShowingItem(LarkGid gid)
{
    LarkGridCore *view = currentView();
    if (view)
        view->refresh();
    // In the calendar a new appointment shows in the day's list, a dated
    // to-do in the tickler list: the one whose rows hold the item.
    if (m_calendarView) {
        LarkOutlineView *appointments = m_calendarView->appointmentView();
        LarkOutlineView *ticklers = m_calendarView->ticklerView();
        // The lists must be refreshed before rowOf is asked, or a new item may have no row yet;
        // the current view was refreshed above.
        for (LarkOutlineView *list : {appointments, ticklers})
            if (list && list != view)
                list->refresh();
        if (appointments && appointments->rowOf(gid) >= 0)
            return appointments;
        if (ticklers && ticklers->rowOf(gid) >= 0)
            return ticklers;
    }
    // This fallback may be null, and it is not checked for holding the item.
    return view;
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
    // Column 0 never supplies a folder, nor does a column whose folderGid is zero or negative.
    if (column > 0 && column < context.view->columnCount()) {
        const qint64 gid = context.view->columns().at(column).folderGid;
        context.columnFolder = gid > 0 ? LarkGid(gid) : 0;
    }
    // A selected folder header outranks the folder tree: header 7 with tree 4 gives 7, and an
    // ordinary row gives 4.
    context.folder = context.pendingInsertFolder ? context.pendingInsertFolder : context.folderTreeFolder;
    return context;
}

LarkGid LarkViewPanel::targetFolder(bool usePrimaryFolder, bool useColumnFolder, bool useFocusedView) const
{
    const PanelEditContext context = editContext(useFocusedView);
    // The flags only open later fallbacks; they cannot override a header or tree folder.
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
