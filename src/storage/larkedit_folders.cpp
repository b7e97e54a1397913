/*
 * Folder creation, tree moves and record updates are changes of the model made inside a step, and
 * the moves hand their arguments straight to the model's own methods. rewriteFolder and
 * removeFolder also work on the file directly, so both call writePending first and report a
 * failure through writeFailed.
 */
#include "storage/larkedit.h"

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit_p.h"

// The operations on the folder tree and on a folder's own record.

LarkGid LarkEdit::createFolder(const QString &name, int type, LarkGid after)
{
    // Zero for after means no anchor; any other gid has to exist.
    if (!isOk() || (after != 0 && !model().folder(after)))
        return 0;
    LarkGid created = 0;
    // The lambda fills created by reference. It is returned only if the step succeeds, since a gid
    // may have been given out before a later failure.
    const bool ok = step([&](LarkModel &m) {
        // Every folder of a document lives under its root folder.
        if (after != 0)
            created = m.createFolderAfter(after, name, type);
        else if (m.folder(m.rootFolderGid))
            created = m.createSubFolder(m.rootFolderGid, name, type);
        else
            created = m.createFolder(name, type);
        return created != 0;
    });
    return ok ? created : 0;
}

LarkGid LarkEdit::createSubFolder(LarkGid parent, const QString &name, int type)
{
    if (!isOk() || !model().folder(parent))
        return 0;
    LarkGid created = 0;
    const bool ok = step([&](LarkModel &m) {
        created = m.createSubFolder(parent, name, type);
        return created != 0;
    });
    return ok ? created : 0;
}

bool LarkEdit::moveFolder(LarkGid folder, LarkGid target, bool asFirstChild)
{
    return step([=](LarkModel &m) { return m.moveFolder(folder, target, asFirstChild); });
}

bool LarkEdit::moveFolders(const QList<LarkGid> &folders, LarkGid target, bool asFirstChild)
{
    return step([&](LarkModel &m) { return m.moveFolders(folders, target, asFirstChild); });
}

bool LarkEdit::indentFolder(LarkGid folder)
{
    return step([=](LarkModel &m) { return m.indentFolder(folder); });
}

bool LarkEdit::outdentFolder(LarkGid folder)
{
    return step([=](LarkModel &m) { return m.outdentFolder(folder); });
}

bool LarkEdit::moveFolderAmongSiblings(LarkGid folder, bool up)
{
    return step([=](LarkModel &m) { return m.moveFolderAmongSiblings(folder, up); });
}

bool LarkEdit::updateFolder(const LarkFolder &folder)
{
    const LarkFolder *now = model().folder(folder.gid);
    if (!isOk() || !now)
        return false;
    // The whole record is prepared before the step, so now is no longer read once the lambda
    // starts changing the model.
    LarkFolder wanted = folder;
    // The place in the tree is the tree operations' to change.
    wanted.nex = now->nex;
    wanted.prv = now->prv;
    wanted.par = now->par;
    wanted.sis = now->sis;
    // The system mark is kept as well: removeFolder relies on it to refuse such folders.
    wanted.system = now->system;
    return step([&](LarkModel &m) {
        *m.mutableFolder(folder.gid) = wanted;
        return true;
    });
}

bool LarkEdit::rewriteFolder(LarkGid folder)
{
    const LarkFolder *f = model().folder(folder);
    if (!isOk() || !f)
        return false;
    LarkDocument &doc = d->doc;
    // Earlier changes have to reach the file before this folder's rows are written directly.
    if (!d->writePending())
        return writeFailed();
    // The same record stands on both sides because nothing in the model changes here. If the head
    // fails, the body is not attempted.
    if (!doc.writeFolderHead(*f, *f, true) || !doc.writeFolderBody(*f, *f, true))
        return writeFailed();
    // With no difference in the model to find, the change has to name the folder itself.
    LarkChange change;
    change.folders.insert(folder);
    d->noteUnmodelled(change);
    return true;
}

bool LarkEdit::removeFolder(LarkGid folder)
{
    const LarkFolder *f = model().folder(folder);
    if (!isOk() || !f || f->system)
        return false;
    LarkDocument &doc = d->doc;
    // Pending changes go out first, so that the direct deletes below act on a file that already
    // has them.
    if (!d->writePending())
        return writeFailed();
    return step([&](LarkModel &m) {
        // The notepads' columns of the folder are rows of the file only; the
        // rest goes with the folder's records below.
        if (!doc.m_db.deleteNotepadColumnsOfFolder(folder) || !doc.m_db.deleteNotepadFoldersOfFolder(folder))
            return writeFailed();
        m.removeFolder(folder);
        // Runs backwards because removeAt shifts later entries down. With rules for folders 7, 7,
        // 3 and 7 being removed, a forward loop would step over the second 7.
        for (qsizetype k = m.folderRules.size() - 1; k >= 0; --k)
            if (m.folderRules.at(k).folderGid == folder)
                m.folderRules.removeAt(k);
        return true;
    });
}
