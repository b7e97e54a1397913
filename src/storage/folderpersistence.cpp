/*
 * Carries folder records between the model and the document's database, in both directions. The
 * two save functions take the model as already changed and write it inside one transaction,
 * sharing writeAllFolderLinks for the tree links. restoreFoldersFromFile goes the other way after
 * a failed save: it reads the stored rows, drops the folders that have none and copies the stored
 * fields over the rest.
 */
#include "storage/folderpersistence.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QHash>
#include <QSet>

namespace {

bool writeAllFolderLinks(LarkDocument &document)
{
    for (auto it = document.model().folders.cbegin(); it != document.model().folders.cend(); ++it) {
        const LarkFolder &f = it.value();
        // Stopping at the first failure hands false to the enclosing transaction, so no partly
        // linked tree is kept.
        if (!LarkDocumentAccess::db(document).updateFolderLinks(f.gid, f.nex, f.prv, f.par, f.sis))
            return false;
    }
    return true;
}

} // namespace

bool saveFolderTreeLinks(LarkDocument *document)
{
    if (!document || !document->isOpen())
        return false;
    return LarkDocumentAccess::db(*document).transaction([document] { return writeAllFolderLinks(*document); });
}

bool persistNewFolder(LarkDocument *document, LarkGid folder)
{
    if (!document || !document->isOpen())
        return false;
    const LarkFolder *f = document->model().folder(folder);
    if (!f)
        return false;
    const LarkFolder record = *f;
    return LarkDocumentAccess::db(*document).transaction([document, &record] {
        // The row goes in first because the link pass at the end updates every folder of the
        // model, the new one included. That pass also stores the links of the neighbours that now
        // point to it.
        return LarkDocumentAccess::db(*document).insertFolder(record.gid, record.name, record.type, record.nex, record.prv, record.par,
                                         record.sis, 0, QString(), 0, 0)
            && LarkDocumentAccess::db(*document).setNextGid(document->model().nextGid) && writeAllFolderLinks(*document);
    });
}

void restoreFoldersFromFile(LarkDocument &document)
{
    if (!document.isOpen())
        return;
    struct StoredFolder
    {
        LarkGid nex, prv, par, sis;
        QString name;
        int type;
    };
    QHash<LarkGid, StoredFolder> stored;
    LarkDocumentAccess::db(document).forEachFolderRow([&stored](LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis,
                                           const QString &name, int type, int, int, const QString &, int, int, int,
                                           const QString &, LarkGid, int, LarkGid, LarkGid, LarkGid, int, int) {
        stored.insert(gid, StoredFolder{nex, prv, par, sis, name, type});
    });
    // A folder the file never took has no items, values or rules yet: only its
    // record and its place in the tree go.
    QList<LarkGid> unknown;
    // The gids are collected first and removed afterwards, since removing from the hash during
    // this loop would invalidate its iterator.
    for (auto it = document.model().folders.cbegin(); it != document.model().folders.cend(); ++it)
        if (!stored.contains(it.key()))
            unknown.append(it.key());
    for (LarkGid gid : std::as_const(unknown)) {
        LarkDocumentAccess::model(document).folders.remove(gid);
        LarkDocumentAccess::model(document).folderItemLists.remove(gid);
        LarkDocumentAccess::model(document).tliLists.remove(gid);
        LarkDocumentAccess::model(document).linkMap.remove(gid);
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        LarkFolder *f = LarkDocumentAccess::model(document).mutableFolder(it.key());
        // A stored folder that the model lacks is passed over: this loop corrects records and
        // creates none.
        if (!f)
            continue;
        f->nex = it->nex;
        f->prv = it->prv;
        f->par = it->par;
        f->sis = it->sis;
        f->name = it->name;
        f->type = quint8(it->type);
    }
}
