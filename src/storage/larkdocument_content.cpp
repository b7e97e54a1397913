/*
 * Moves format runs, attachments and folder lists between the document's model and its database.
 * The savers for runs, attachments and folder items replace rather than merge: within one
 * transaction they delete the old rows, then insert the current ones, and the first database call
 * that returns false ends the work with false. Item links go a different way: the model is handed
 * to the database layer, narrowed to what an open edit touched. With the database closed,
 * attachments cannot be read, but the next attachment id can still be worked out from the model.
 */
#include "storage/larkdocument.h"

#include "storage/larkedit.h"
#include "storage/larkdocument_p.h"

#include <algorithm>

using namespace larkdoc;

namespace {

bool insertRuns(LarkDB &db, LarkGid itemGid, const QList<FormatRun> &runs)
{
    for (const FormatRun &r : runs) {
        if (!db.insertFormatRun(itemGid, r.charPos, r.styleMask, textOrEmpty(r.fontFamily), r.fontSize,
                                r.styleFlags, r.colorR, r.colorG, r.colorB))
            return false;
    }
    return true;
}

} // namespace

// An empty list is valid and just clears the item's runs. The delete must stay on the left of the
// &&: the other way round it would remove the rows just inserted.
bool LarkDocument::saveFormatRuns(quint64 itemGid, const QList<FormatRun> &runs)
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([&] { return m_db.deleteFormatRunsOfItem(itemGid) && insertRuns(m_db, itemGid, runs); });
}

bool LarkDocument::saveFolderValueRuns(quint64 itemGid, quint64 folderGid, const QList<FormatRun> &runs)
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([&] {
        if (!m_db.deleteFolderValueRuns(itemGid, folderGid))
            return false;
        for (const FormatRun &r : runs) {
            if (!m_db.insertFolderValueRun(itemGid, folderGid, r.charPos, r.styleMask, textOrEmpty(r.fontFamily),
                                         r.fontSize, r.styleFlags, r.colorR, r.colorG, r.colorB))
                return false;
        }
        return true;
    });
}

bool LarkDocument::saveAllFormatRuns()
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([this] {
        if (!m_db.clearFormatRuns())
            return false;
        // Calls insertRuns directly: the table is already empty, and saveFormatRuns would delete
        // again for each item and ask for a transaction of its own.
        for (auto it = m_model.items.cbegin(); it != m_model.items.cend(); ++it) {
            if (!insertRuns(m_db, it.key(), it->formatRuns))
                return false;
        }
        return true;
    });
}

bool LarkDocument::saveAttachments(quint64 itemGid, const QList<Attachment> &attachments)
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([&] {
        if (!m_db.deleteAttachmentsOfItem(itemGid))
            return false;
        for (const Attachment &a : attachments) {
            if (!m_db.saveAttachment(itemGid, a.id, textOrEmpty(a.mimeType), a.data, a.width, a.height))
                return false;
        }
        return true;
    });
}

void LarkDocument::loadAttachments(quint64 itemGid)
{
    if (!m_db.isOpen())
        return;
    LarkNode *node = m_model.mutableItem(itemGid);
    if (!node)
        return;
    // Cleared first, because the callback only appends; a second load would otherwise list each
    // attachment twice.
    node->attachments.clear();
    m_db.forEachAttachmentOfItem(itemGid, [node](int id, const QString &mimeType, const QByteArray &data, int width,
                                               int height) {
        Attachment a;
        a.id = id;
        if (!mimeType.isNull())
            a.mimeType = mimeType;
        a.data = data;
        a.width = width;
        a.height = height;
        node->attachments.append(a);
    });
}

int LarkDocument::nextAttachmentId(quint64 itemGid)
{
    if (m_db.isOpen())
        return m_db.nextAttachmentId(itemGid);
    const LarkNode *node = m_model.item(itemGid);
    if (!node)
        return 1;
    // Gaps are not filled: ids 1, 2 and 5 give 6, and an item without attachments gives 1.
    int highest = 0;
    for (const Attachment &a : node->attachments)
        highest = std::max(highest, a.id);
    return highest + 1;
}

bool LarkDocument::saveItemLinks()
{
    if (!m_db.isOpen())
        return false;
    // Inside an edit that logs the items it writes, only those items and the
    // folder lists that are no longer the ones the edit started from can differ
    // from the file: a paste into a big outline looks at what it touched.
    const QSet<LarkGid> *touched = m_model.writeLog();
    if (!touched || !m_openEdit)
        return m_db.saveStructure(m_model);
    const LarkModel &before = m_openEdit->before();
    QSet<LarkGid> folders;
    const auto changedLists = [&folders](const QHash<LarkGid, QList<LarkGid>> &now,
                                         const QHash<LarkGid, QList<LarkGid>> &was) {
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto old = was.constFind(it.key());
            // isSharedWith is the cheap test: two lists that still share their data cannot differ,
            // so elements are compared only for lists that have been detached.
            if (old == was.cend() || (!old->isSharedWith(*it) && *old != *it))
                folders.insert(it.key());
        }
        // The first pass cannot see a folder whose list is gone. With now {4: [10, 11], 5: [12]}
        // and was {4: [10], 6: [13]}, it finds 4 and 5, and this one adds 6.
        for (auto it = was.cbegin(); it != was.cend(); ++it)
            if (!now.contains(it.key()))
                folders.insert(it.key());
    };
    changedLists(m_model.folderItemLists, before.folderItemLists);
    changedLists(m_model.tliLists, before.tliLists);
    return m_db.saveStructureOf(m_model, *touched, folders);
}

bool LarkDocument::saveAllFolderItems()
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([this] {
        if (!m_db.clearFolderItems())
            return false;
        // One counter runs through all folders, so lists of three and two items take the keys 0 to
        // 4. Within a folder the keys rise in list order; the folders themselves come in hash
        // order.
        int pk = 0;
        for (auto it = m_model.folderItemLists.cbegin(); it != m_model.folderItemLists.cend(); ++it) {
            for (LarkGid itemGid : it.value()) {
                if (!m_db.insertFolderItem(pk++, it.key(), itemGid))
                    return false;
            }
        }
        return true;
    });
}

bool LarkDocument::saveTliItemsOfFolder(quint64 folderGid)
{
    // Gid 0 counts as done, so a 0 in the set given to saveTliItemsOfFolders does not stop the
    // other folders from being saved.
    if (folderGid == 0)
        return true;
    return m_db.saveTliItemsOfFolder(folderGid, m_model.tliItems(folderGid));
}

bool LarkDocument::saveTliItemsOfFolders(const QSet<quint64> &folderGids)
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([&] {
        for (quint64 folderGid : folderGids) {
            if (!saveTliItemsOfFolder(folderGid))
                return false;
        }
        return true;
    });
}
