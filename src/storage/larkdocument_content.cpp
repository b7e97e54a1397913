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

bool LarkDocument::saveFormatRuns(quint64 itemGid, const QList<FormatRun> &runs)
{
    if (!db.isOpen())
        return false;
    return db.transaction([&] { return db.deleteFormatRunsOfItem(itemGid) && insertRuns(db, itemGid, runs); });
}

bool LarkDocument::saveFolderValueRuns(quint64 itemGid, quint64 folderGid, const QList<FormatRun> &runs)
{
    if (!db.isOpen())
        return false;
    return db.transaction([&] {
        if (!db.deleteFolderValueRuns(itemGid, folderGid))
            return false;
        for (const FormatRun &r : runs) {
            if (!db.insertFolderValueRun(itemGid, folderGid, r.charPos, r.styleMask, textOrEmpty(r.fontFamily),
                                         r.fontSize, r.styleFlags, r.colorR, r.colorG, r.colorB))
                return false;
        }
        return true;
    });
}

bool LarkDocument::saveAllFormatRuns()
{
    if (!db.isOpen())
        return false;
    return db.transaction([this] {
        if (!db.clearFormatRuns())
            return false;
        for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
            if (!insertRuns(db, it.key(), it->formatRuns))
                return false;
        }
        return true;
    });
}

bool LarkDocument::saveAttachments(quint64 itemGid, const QList<Attachment> &attachments)
{
    if (!db.isOpen())
        return false;
    return db.transaction([&] {
        if (!db.deleteAttachmentsOfItem(itemGid))
            return false;
        for (const Attachment &a : attachments) {
            if (!db.saveAttachment(itemGid, a.id, textOrEmpty(a.mimeType), a.data, a.width, a.height))
                return false;
        }
        return true;
    });
}

void LarkDocument::loadAttachments(quint64 itemGid)
{
    if (!db.isOpen())
        return;
    LarkNode *node = model.mutableItem(itemGid);
    if (!node)
        return;
    node->attachments.clear();
    db.forEachAttachmentOfItem(itemGid, [node](int id, const QString &mimeType, const QByteArray &data, int width,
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
    if (db.isOpen())
        return db.nextAttachmentId(itemGid);
    const LarkNode *node = model.item(itemGid);
    if (!node)
        return 1;
    int highest = 0;
    for (const Attachment &a : node->attachments)
        highest = std::max(highest, a.id);
    return highest + 1;
}

bool LarkDocument::saveItemLinks()
{
    if (!db.isOpen())
        return false;
    // Inside an edit that logs the items it writes, only those items and the
    // folder lists that are no longer the ones the edit started from can differ
    // from the file: a paste into a big outline looks at what it touched.
    const QSet<LarkGid> *touched = model.writeLog();
    if (!touched || !m_openEdit)
        return db.saveStructure(model);
    const LarkModel &before = m_openEdit->before();
    QSet<LarkGid> folders;
    const auto changedLists = [&folders](const QHash<LarkGid, QList<LarkGid>> &now,
                                         const QHash<LarkGid, QList<LarkGid>> &was) {
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto old = was.constFind(it.key());
            if (old == was.cend() || (!old->isSharedWith(*it) && *old != *it))
                folders.insert(it.key());
        }
        for (auto it = was.cbegin(); it != was.cend(); ++it)
            if (!now.contains(it.key()))
                folders.insert(it.key());
    };
    changedLists(model.folderItemLists, before.folderItemLists);
    changedLists(model.tliLists, before.tliLists);
    return db.saveStructureOf(model, *touched, folders);
}

bool LarkDocument::saveAllFolderItems()
{
    if (!db.isOpen())
        return false;
    return db.transaction([this] {
        if (!db.clearFolderItems())
            return false;
        int pk = 0;
        for (auto it = model.folderItemLists.cbegin(); it != model.folderItemLists.cend(); ++it) {
            for (LarkGid itemGid : it.value()) {
                if (!db.insertFolderItem(pk++, it.key(), itemGid))
                    return false;
            }
        }
        return true;
    });
}

bool LarkDocument::saveTliItemsOfFolder(quint64 folderGid)
{
    if (folderGid == 0)
        return true;
    return db.saveTliItemsOfFolder(folderGid, model.tliItems(folderGid));
}

bool LarkDocument::saveTliItemsOfFolders(const QSet<quint64> &folderGids)
{
    if (!db.isOpen())
        return false;
    return db.transaction([&] {
        for (quint64 folderGid : folderGids) {
            if (!saveTliItemsOfFolder(folderGid))
                return false;
        }
        return true;
    });
}
