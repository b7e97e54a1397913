#include "storage/larkedit.h"

#include "model/larkfolder.h"
#include "model/larkfragment.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit_p.h"

// Outline fragments: the items a paste or an import brings, placed, filed and
// written as one change of the model.

namespace {

// The level byte ends at 255: an item there has no deeper children.
constexpr int kFragmentDeepest = 255;

// The fragment's folders in the document: found by name or made under the
// root folder. False when one could not be made.
bool fragmentFolders(LarkModel &m, const LarkFragment &fragment, QList<LarkGid> *folders)
{
    folders->clear();
    for (const LarkFragmentFolder &wanted : fragment.folders) {
        LarkGid gid = m.findFolderByName(wanted.name);
        if (gid == 0)
            gid = m.createSubFolder(m.rootFolderGid, wanted.name, wanted.type);
        if (gid == 0)
            return false;
        folders->append(gid);
    }
    return true;
}

LarkGid fragmentFolderOf(const QList<LarkGid> &folders, LarkGid folder, int index)
{
    if (index < 0)
        return folder;
    return index < folders.size() ? folders.at(index) : 0;
}

// The first item of level 0, where the place puts it.
LarkGid fragmentPlaceFirst(LarkModel &m, const LarkEdit::FragmentPlace &place, const QString &text)
{
    switch (place.place) {
    case LarkEdit::After:
        return place.anchor != 0 ? m.createSiblingItem(place.anchor, text) : m.appendTopLevelItem(text, 1);
    case LarkEdit::Before:
        return m.createItemBefore(place.anchor, text);
    case LarkEdit::FirstChild:
        return m.createChildItem(place.anchor, text);
    case LarkEdit::End:
        break;
    }
    return m.appendTopLevelItem(text, 1);
}

// Makes one item at level (relative to the place) given the items last made
// at each level above it; 0 when it could not be made.
LarkGid fragmentPlaceItem(LarkModel &m, const LarkEdit::FragmentPlace &place, QList<LarkGid> &open, int level,
                          const QString &text)
{
    LarkGid gid = 0;
    if (open.isEmpty() && level > 0 && place.place != LarkEdit::End && place.place != LarkEdit::FirstChild) {
        // A first item one deeper than the place: the last child of the item
        // before it, where there is one.
        gid = fragmentPlaceFirst(m, place, text);
        if (gid == 0)
            return 0;
        open = {gid};
        if (m.indentItem(gid))
            open = {m.item(gid)->par, gid};
        return gid;
    }
    level = qBound(0, level, int(open.size()));
    if (level > 0) {
        const LarkNode *parent = m.item(open.at(level - 1));
        if (parent && parent->lvl >= kFragmentDeepest)
            --level;
    }
    if (level < open.size()) {
        gid = m.createSiblingItem(open.at(level), text);
    } else if (level > 0) {
        gid = m.createChildItem(open.at(level - 1), text);
    } else {
        gid = fragmentPlaceFirst(m, place, text);
    }
    if (gid == 0)
        return 0;
    open.resize(level + 1);
    open[level] = gid;
    return gid;
}

// Gives a new item its content and values; the item is in no folder list yet.
void fragmentFill(LarkModel &m, LarkGid gid, const LarkFragmentItem &item, LarkGid homeFolder,
                  const QList<LarkGid> &folders)
{
    LarkNode *node = m.mutableItem(gid);
    node->format_flags = item.formatFlags;
    node->done = item.done;
    node->home_folder = homeFolder;
    node->formatRuns = item.runs;
    if (!item.attachments.isEmpty()) {
        node->attachments = item.attachments;
        for (qsizetype i = 0; i < node->attachments.size(); ++i)
            node->attachments[i].id = qint32(i + 1);
    }
    for (const LarkFragmentValue &value : item.values) {
        const LarkGid folder = fragmentFolderOf(folders, value.folder, value.newFolder);
        if (folder == 0 || !m.folder(folder))
            continue;
        if (!node->folderValues.contains(folder))
            m.folderItemLists[folder].append(gid);
        node->folderValues.insert(folder, QVariant(value.text));
        if (value.hasDetails && !value.details.isEmpty())
            node->valueDetails.insert(folder, value.details);
        else
            node->valueDetails.remove(folder);
        if (!value.runs.isEmpty())
            node->valueFormatRuns.insert(folder, value.runs);
    }
}

} // namespace

bool LarkEdit::insertFragment(const LarkFragment &fragment, const FragmentPlace &place, FragmentResult *result)
{
    if (result)
        *result = FragmentResult();
    if (!isOk())
        return false;
    const LarkModel &now = model();
    const bool anchored = place.place != End && !(place.place == After && place.anchor == 0);
    if (anchored && !now.item(place.anchor))
        return false;
    if (place.viewFolder != 0 && !now.folder(place.viewFolder))
        return false;
    if (fragment.isEmpty() && fragment.folders.isEmpty())
        return true;

    QList<LarkGid> made;
    QList<LarkGid> folders;
    made.reserve(fragment.items.size());
    const bool ok = step([&](LarkModel &m) {
        made.clear();
        if (!fragmentFolders(m, fragment, &folders))
            return false;
        QList<LarkGid> open;
        LarkGid filedAfter = place.viewFolderAfter;
        const bool listed = place.viewFolder != 0 && !m.tliItems(place.viewFolder).isEmpty();
        for (const LarkFragmentItem &item : fragment.items) {
            const LarkGid gid = fragmentPlaceItem(m, place, open, item.level, item.text);
            if (gid == 0)
                return false;
            fragmentFill(m, gid, item, place.homeFolder, folders);
            if (place.viewFolder != 0) {
                LarkNode *node = m.mutableItem(gid);
                if (!node->folderValues.contains(place.viewFolder))
                    m.folderItemLists[place.viewFolder].append(gid);
                node->folderValues.insert(place.viewFolder, place.joiningValue);
                node->valueDetails.remove(place.viewFolder);
                if (listed) {
                    // The folder keeps its own order: the new item joins it
                    // where the view stands, else where its rules put it.
                    if (filedAfter != 0 && m.tliItems(place.viewFolder).contains(filedAfter))
                        m.insertTliItemAfter(place.viewFolder, filedAfter, gid);
                    else
                        m.addTliItem(place.viewFolder, gid);
                    if (place.inOrder)
                        filedAfter = gid;
                }
            }
            made.append(gid);
        }
        for (const LarkFragmentLink &link : fragment.links) {
            const LarkGid folder = fragmentFolderOf(folders, link.folder, link.newFolder);
            if (folder == 0 || !m.folder(folder) || link.item == link.other || link.item < 0 || link.other < 0
                || link.item >= made.size() || link.other >= made.size())
                continue;
            m.addLink(folder, made.at(link.item), made.at(link.other));
        }
        return true;
    });
    if (!ok)
        return false;
    for (qsizetype i = 0; i < made.size(); ++i)
        if (!fragment.items.at(i).text.isEmpty())
            d->noteTextChange(made.at(i));
    if (!place.replace.isEmpty()) {
        QList<LarkGid> blanks;
        for (LarkGid gid : place.replace)
            if (model().item(gid))
                blanks.append(gid);
        // A blank item deleteItems refuses (a locked one) stays where it is.
        QList<LarkGid> removed;
        if (!blanks.isEmpty() && !deleteItems(blanks, &removed) && !isOk())
            return false;
        // The dates a blank item held in its detail list go with it.
        for (LarkGid gid : std::as_const(removed))
            if (!d->doc.deleteRelatedDatesOfItem(gid))
                return writeFailed();
    }
    if (result) {
        result->items = made;
        result->folders = folders;
    }
    return true;
}
