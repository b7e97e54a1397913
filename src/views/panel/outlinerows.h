#pragma once

#include "items/shownrows.h"
#include "views/grid/larkoutlineview.h"

// The rows of an outline view as the item operations read them.
class OutlineRows : public ShownRows
{
public:
    explicit OutlineRows(const LarkOutlineView *view)
        : m_view(view)
    {
    }
    int rowCount() const override { return m_view ? m_view->rowCount() : 0; }
    LarkGid itemAt(int row) const override
    {
        const LarkRowId id = m_view ? m_view->rowId(row) : 0;
        return id != 0 && !isSentinelRowId(id) ? LarkGid(id) : 0;
    }
    LarkGid folderOfRow(int row) const override { return m_view ? m_view->folderOfRow(row) : 0; }
    int rowOf(LarkGid item) const override { return m_view && item != 0 ? m_view->rowOf(item) : -1; }
    bool isFolderHeader(int row) const override { return m_view && m_view->rowId(row) == kFolderHeaderRowId; }

private:
    const LarkOutlineView *m_view;
};

// The kind of view the operations see in an outline mode.
inline ViewKind viewKindOf(const LarkOutlineView *view)
{
    switch (view ? view->outlineMode() : OutlineNotepad) {
    case OutlinePhonebook:
        return ViewKind::Phonebook;
    case OutlineTickler:
        return ViewKind::Tickler;
    case OutlineDay:
        return ViewKind::Day;
    default:
        return ViewKind::Notepad;
    }
}

// The selection of an outline view for an operation the anchor asked for.
inline ItemSelection selectionOf(const LarkOutlineView *view, const ShownRows &rows, LarkGid anchor)
{
    ItemSelection selection;
    if (view)
        for (LarkRowId id : view->selectedItems())
            selection.items.append(LarkGid(id));
    selection.anchor = anchor;
    selection.rows = &rows;
    selection.view = viewKindOf(view);
    return selection;
}
