#include "items/relevelitems.h"

#include "model/blankitem.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace {

// The row above an item that ends the search for its previous sibling in the
// view: the nearest item row of the same folder section at the item's level or
// above, passing over deeper rows and blank rows (a blank row is a place to
// type, never anyone's parent); 0 when the section, the outline or a row
// without an item ends the search first.
LarkGid relevelShownStop(const ShownRows &rows, const LarkModel &model, int row, const LarkNode &item)
{
    const LarkGid section = rows.folderOfRow(row);
    for (int r = row - 1; r >= 0; --r) {
        const LarkGid id = rows.itemAt(r);
        const LarkNode *above = id != 0 ? model.item(id) : nullptr;
        if (!above || rows.folderOfRow(r) != section)
            return 0;
        if (above->lvl > item.lvl || isBlankItem(model, *above))
            continue;
        return above->gid;
    }
    return 0;
}

} // namespace

bool indentItems(LarkEdit &edit, const ItemSelection &selection)
{
    if (!selection.rows)
        return false;
    const ShownRows &rows = *selection.rows;
    const LarkModel &model = edit.model();
    const QList<LarkGid> list = selection.itemsOrAnchor();
    const bool notepad = selection.view == ViewKind::Notepad;

    // Where each item's search for its previous sibling stops, as the view
    // shows the rows before anything moves. An item indented on the way goes
    // one level deeper, so a later item at its level passes over it to where
    // its own search stopped: each item costs the rows up to its stop once.
    QHash<LarkGid, LarkGid> stopOf;
    if (notepad) {
        for (LarkGid x : list) {
            const int row = rows.rowOf(x);
            const LarkNode *node = model.item(x);
            if (node && row >= 1)
                stopOf.insert(x, relevelShownStop(rows, model, row, *node));
        }
    }
    // An item the view shows on its first row, or not at all, has nothing
    // above it to go under.
    QList<LarkGid> movable;
    movable.reserve(list.size());
    for (LarkGid x : list)
        if (rows.rowOf(x) >= 1)
            movable.append(x);
    return !edit.indentItems(movable, notepad ? &stopOf : nullptr).isEmpty() && edit.isOk();
}

bool outdentItems(LarkEdit &edit, const ItemSelection &selection)
{
    const LarkModel &model = edit.model();
    const QList<LarkGid> list = selection.itemsOrAnchor();
    // Items that reach the top stay in the section they were in: each joins
    // the section's top-level list after its old top-level ancestor. The lists
    // are written once at the end, not once per item.
    struct SectionList
    {
        QSet<LarkGid> listed;                   // what the list held before
        QHash<LarkGid, QList<LarkGid>> after;   // new entries by the entry they follow
        QList<LarkGid> atEnd;                   // new entries whose anchor is not listed
    };
    QHash<LarkGid, SectionList> sections;
    QList<LarkGid> sectionOrder;
    // Where each item stood before anything moved: its section and top-level ancestor.
    struct Place
    {
        LarkGid section = 0;
        LarkGid oldTop = 0;
    };
    QHash<LarkGid, Place> places;
    for (LarkGid x : list) {
        const int row = selection.rows ? selection.rows->rowOf(x) : -1;
        places.insert(x, {row >= 0 ? selection.rows->folderOfRow(row) : 0, model.item(x) ? model.topLevelAncestor(x) : 0});
    }
    // Bottom up, all in one step of the edit.
    const QList<LarkGid> outdented = edit.outdentItems(list);
    if (!edit.isOk())
        return false;
    const bool moved = !outdented.isEmpty();
    QList<std::pair<LarkGid, LarkGid>> joins; // item, section it joins
    for (LarkGid x : std::as_const(outdented)) {
        const Place place = places.value(x);
        const LarkGid section = place.section;
        if (section == 0 || model.item(x)->par != 0)
            continue;
        auto found = sections.find(section);
        if (found == sections.end()) {
            const QList<LarkGid> &top = model.tliItems(section);
            found = sections.insert(section, SectionList{QSet<LarkGid>(top.cbegin(), top.cend()), {}, {}});
            sectionOrder.append(section);
        }
        if (found->listed.contains(x))
            continue;
        if (!model.isItemInFolder(x, section))
            joins.append({x, section});
        // Later in the loop means higher in the view: it goes nearer the anchor.
        if (found->listed.contains(place.oldTop))
            found->after[place.oldTop].prepend(x);
        else
            found->atEnd.append(x);
        found->listed.insert(x);
    }
    if (!joins.isEmpty()) {
        for (const auto &[x, section] : std::as_const(joins)) {
            const LarkFolder *f = model.folder(section);
            const bool check = f && f->effectiveType() == LarkFolder::Check;
            if (!edit.setFolderValue(x, section, check ? QVariant(true) : QVariant(QString(QLatin1String("")))))
                break;
        }
        if (!edit.isOk())
            return false;
    }
    for (LarkGid section : std::as_const(sectionOrder)) {
        const SectionList &added = sections.value(section);
        if (added.after.isEmpty() && added.atEnd.isEmpty())
            continue;
        const QList<LarkGid> &old = model.tliItems(section);
        QList<LarkGid> top;
        top.reserve(old.size() + added.listed.size());
        for (LarkGid gid : old) {
            top.append(gid);
            if (const auto it = added.after.constFind(gid); it != added.after.cend())
                top.append(*it);
        }
        top.append(added.atEnd);
        if (!edit.setTopLevelItems(section, top))
            return false;
    }
    return moved;
}
