#include "interchange/modelimport.h"

#include "model/larkchange.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

namespace {

QSet<quint64> itemGids(const LarkModel &model)
{
    QSet<quint64> gids;
    gids.reserve(model.items.size());
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
        gids.insert(it.key());
    return gids;
}

QSet<quint64> folderGids(const LarkModel &model)
{
    QSet<quint64> gids;
    gids.reserve(model.folders.size());
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        gids.insert(it.key());
    return gids;
}

QString textOrEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool sameLinks(const LarkNode &a, const LarkNode &b)
{
    return a.nex == b.nex && a.prv == b.prv && a.par == b.par && a.sis == b.sis && a.lvl == b.lvl;
}

bool sameLinks(const LarkFolder &a, const LarkFolder &b)
{
    return a.nex == b.nex && a.prv == b.prv && a.par == b.par && a.sis == b.sis;
}

bool writeNewFolders(LarkDB &db, const LarkModel &model, const QSet<quint64> &foldersBefore)
{
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it) {
        if (foldersBefore.contains(it.key()))
            continue;
        const LarkFolder &f = it.value();
        if (!db.insertFolder(f.gid, textOrEmpty(f.name), f.type, f.nex, f.prv, f.par, f.sis, f.system ? 1 : 0,
                             textOrEmpty(f.column_name), 0, 0))
            return false;
    }
    return true;
}

// The new items with their values; the count, or -1 when a write failed.
int writeNewItems(LarkDB &db, const LarkModel &model, const QSet<quint64> &itemsBefore)
{
    int count = 0;
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        if (itemsBefore.contains(it.key()))
            continue;
        const LarkNode &n = it.value();
        if (!db.insertItem(n.gid, n.nex, n.prv, n.par, n.sis, n.lvl, textOrEmpty(n.text), n.done ? 1 : 0,
                           n.format_flags, n.home_folder))
            return -1;
        for (auto v = n.folderValues.constBegin(); v != n.folderValues.constEnd(); ++v) {
            const QString text = textOrEmpty(v.value().toString());
            const auto details = n.valueDetails.constFind(v.key());
            const bool ok = details != n.valueDetails.constEnd()
                                ? db.saveFolderValue(n.gid, v.key(), text, details.value())
                                : db.saveFolderValueText(n.gid, v.key(), text);
            if (!ok)
                return -1;
        }
        ++count;
    }
    return count;
}

} // namespace

int persistNewModelRows(LarkDocument *document, const QSet<quint64> &itemsBefore, const QSet<quint64> &foldersBefore)
{
    const LarkEdit *edit = document ? document->openEdit() : nullptr;
    if (!edit)
        return -1;
    LarkDB &db = document->db;
    const LarkModel &model = document->model;
    const LarkModel &before = edit->before();

    if (!writeNewFolders(db, model, foldersBefore))
        return -1;
    const int count = writeNewItems(db, model, itemsBefore);
    if (count < 0)
        return -1;

    // Only the shards and lists the importer wrote are compared, so an import
    // into a big outline writes what it changed, not every link it holds.
    const LarkChange change = LarkChange::between(before, model);
    QSet<LarkGid> placed;
    for (LarkGid gid : change.itemsWritten) {
        const LarkNode *was = before.item(gid);
        const LarkNode *now = model.item(gid);
        if (was && now && !sameLinks(*was, *now))
            placed.insert(gid);
    }
    for (LarkGid gid : change.folders) {
        const LarkFolder *was = before.folder(gid);
        const LarkFolder *now = model.folder(gid);
        if (was && now && !sameLinks(*was, *now) && !db.updateFolderLinks(gid, now->nex, now->prv, now->par, now->sis))
            return -1;
    }
    // The new items' own rows already hold their links; the existing items
    // whose links moved, the lists that changed and the gid counter follow.
    if (!db.saveStructureOf(model, placed, change.folderLists))
        return -1;
    return count;
}

int runModelImport(LarkDocument *document, const ModelImporter &importer)
{
    if (!document || !document->db.isOpen())
        return -2;
    int result = -2;
    const bool held = document->runUndoableEdit(
        [&] {
            const QSet<quint64> itemsBefore = itemGids(document->model);
            const QSet<quint64> foldersBefore = folderGids(document->model);
            result = importer(document->model);
            if (result < 0)
                return false;
            if (!document->db.isOpen()) {
                result = -2;
                return false;
            }
            int written = -1;
            const bool stored = document->db.transaction([&] {
                written = persistNewModelRows(document, itemsBefore, foldersBefore);
                return written >= 0;
            });
            if (!stored || written < 0) {
                result = -2;
                return false;
            }
            return true;
        },
        true);
    if (held)
        return result;
    return result < 0 ? result : -2;
}
