#include "storage/larkdocument.h"

#include "storage/larkdocument_p.h"
#include "storage/larkedit.h"
#include "storage/larkedit_p.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <utility>

void LarkDocument::readUndoFileLists(LarkUndoSnapshot &target)
{
    target.itemAlarms = m_db.isOpen() ? loadItemAlarms() : QList<ItemAlarm>();
    target.plainDependencies = m_db.plainDependencies();
    target.fileListsRead = true;
}

void LarkDocument::startUndoSnapshot(LarkUndoSnapshot &target, bool includeFolders)
{
    target.model = m_model;
    target.includesFolders = includeFolders;
    target.itemAlarms.clear();
    target.plainDependencies.clear();
    target.fileListsRead = false;
    target.changedSince = LarkChange();
    target.changeKnown = false;
}

void LarkDocument::watchUndoFileLists(LarkUndoSnapshot *target)
{
    if (!target || target->fileListsRead) {
        m_db.setBeforeUndoListsWrite(nullptr);
        return;
    }
    m_db.setBeforeUndoListsWrite([this, target] { readUndoFileLists(*target); });
}

void LarkDocument::fillUndoSnapshot(LarkUndoSnapshot &target, bool includeFolders)
{
    startUndoSnapshot(target, includeFolders);
    readUndoFileLists(target);
}

void LarkDocument::adoptUndoSnapshot(LarkUndoSnapshot &&snapshot)
{
    undoSnapshot = std::move(snapshot);
    undoAvailable = true;
    watchUndoFileLists(&undoSnapshot);
}

void LarkDocument::captureUndoSnapshot(const QList<LarkNotepad> *notepadsBefore)
{
    startUndoSnapshot(undoSnapshot, notepadsBefore != nullptr);
    undoSnapshot.includesNotepads = notepadsBefore != nullptr;
    undoSnapshot.notepads = notepadsBefore ? *notepadsBefore : QList<LarkNotepad>();
    undoAvailable = true;
    watchUndoFileLists(&undoSnapshot);
}

void LarkDocument::clearUndoSnapshot()
{
    undoSnapshot = LarkUndoSnapshot();
    undoAvailable = false;
    watchUndoFileLists(nullptr);
}

bool LarkDocument::runUndoableEdit(const std::function<bool()> &edit, bool includeFolders)
{
    if (!m_db.isOpen())
        return false;
    LarkEdit undoable(*this, includeFolders ? LarkEdit::UndoableWithFolders : LarkEdit::Undoable);
    // The callable writes the model and the file itself; an exception from it
    // leaves through the edit, which rolls back on the way. The record is
    // kept, and announcing it is the caller's.
    undoable.noteDirectWrites();
    undoable.d->announce = false;
    return edit() && undoable.commit();
}

bool LarkDocument::runLoggedUndoableEdit(const std::function<bool()> &edit, bool includeFolders)
{
    if (!m_db.isOpen())
        return false;
    LarkEdit undoable(*this, includeFolders ? LarkEdit::UndoableWithFolders : LarkEdit::Undoable);
    // The callable writes the file itself, so the commit counts it as a
    // change even where the model came out the same, and announces it.
    undoable.d->loggedWrites = true;
    QSet<LarkGid> *const enclosing = m_model.writeLog();
    m_model.setWriteLog(&undoable.d->touched);
    bool ok = false;
    {
        // The log goes back however the edit ends, an exception included.
        const auto restoreLog = qScopeGuard([&] { m_model.setWriteLog(enclosing); });
        ok = edit();
    }
    return ok && undoable.commit();
}

namespace {

// The model with what scope names put back as before holds it: the items
// named, their links, the lists named and the first item; with folders,
// the folders named and the rules and root folder as well. The rest stays
// as it is in now, shared with it.
LarkModel patchedModel(const LarkModel &now, const LarkModel &before, const LarkChange &scope, bool withFolders)
{
    LarkModel patched = now;
    const QSet<LarkGid> items = scope.touchedItems();
    for (LarkGid gid : items) {
        if (const LarkNode *was = before.item(gid))
            patched.items.insert(gid, *was);
        else
            patched.items.remove(gid);
    }
    patched.firstItemGid = before.firstItemGid;

    if (!now.linkMap.isSharedWith(before.linkMap)) {
        const QSet<LarkGid> linkFolders = keysOfEither(now.linkMap, before.linkMap);
        // Scope names every item whose links differ, so a folder's table
        // that differs in a named item differs in nothing else: the table
        // from before is put back whole, shared, instead of being copied to
        // change a few entries.
        for (LarkGid folder : linkFolders) {
            const auto was = before.linkMap.constFind(folder);
            const QHash<LarkGid, QSet<LarkGid>> held = now.linkMap.value(folder);
            if (was != before.linkMap.constEnd() && was.value().isSharedWith(held))
                continue;
            const bool differs = std::any_of(items.cbegin(), items.cend(), [&](LarkGid gid) {
                return (was == before.linkMap.constEnd() ? QSet<LarkGid>() : was.value().value(gid)) != held.value(gid);
            });
            if (!differs)
                continue;
            if (was != before.linkMap.constEnd())
                patched.linkMap.insert(folder, was.value());
            else
                patched.linkMap.remove(folder);
        }
    }

    const auto putBack = [](QHash<LarkGid, QList<LarkGid>> &lists, const QHash<LarkGid, QList<LarkGid>> &from,
                            LarkGid folder) {
        const auto was = from.constFind(folder);
        if (was != from.constEnd())
            lists.insert(folder, was.value());
        else
            lists.remove(folder);
    };
    for (LarkGid folder : scope.folderLists) {
        putBack(patched.folderItemLists, before.folderItemLists, folder);
        putBack(patched.tliLists, before.tliLists, folder);
    }

    if (withFolders) {
        for (LarkGid gid : scope.folders) {
            if (const LarkFolder *was = before.folder(gid))
                patched.folders.insert(gid, *was);
            else
                patched.folders.remove(gid);
        }
        patched.folderRules = before.folderRules;
        patched.globalRules = before.globalRules;
        patched.rootFolderGid = before.rootFolderGid;
    }
    return patched;
}

template<typename Set>
bool setsMeet(const Set &a, const Set &b)
{
    return a.size() < b.size() ? a.intersects(b) : b.intersects(a);
}

} // namespace

void LarkDocument::keepUndoBeside(const LarkChange &change, bool followsUndo)
{
    LarkUndoSnapshot &u = undoSnapshot;
    if (followsUndo) {
        // The undo puts back the whole state from before its own edit, and
        // so takes this one back with it.
        u.changedSince.merge(change);
        return;
    }
    // An undo that also put back what this edit changed would take this edit
    // back, or bring back a state older than it: the undo ends instead.
    const LarkChange &own = u.changedSince;
    const bool meets = !u.changeKnown || change.everything || own.everything
        || setsMeet(change.touchedItems(), own.touchedItems()) || setsMeet(change.folderLists, own.folderLists)
        || (change.structureMoved && own.structureMoved) || (u.includesFolders && !change.folders.isEmpty())
        || (u.includesNotepads && change.notepadsChanged);
    if (meets) {
        clearUndoSnapshot();
        return;
    }
    // Otherwise the snapshot takes this edit on, so the undo leaves it as it is.
    const LarkGid first = u.model.firstItemGid;
    u.model = patchedModel(u.model, m_model, change, false);
    if (!change.structureMoved)
        u.model.firstItemGid = first;
}

bool LarkDocument::performUndo()
{
    // An undo puts back the state before the last edit; the one open now
    // would lose its changes to it.
    if (!undoAvailable || !m_db.isOpen() || m_openEdit)
        return false;
    const bool withFolders = undoSnapshot.includesFolders;
    const bool withNotepads = undoSnapshot.includesNotepads;

    // What is there now becomes the snapshot, so undoing again redoes.
    LarkUndoSnapshot redo;
    startUndoSnapshot(redo, withFolders);
    redo.includesNotepads = withNotepads;
    if (withNotepads)
        redo.notepads = loadNotepads(nullptr);

    // The model as it will be. Where the records since the snapshot name
    // what changed, only that is put back and compared, so an undo costs
    // what the edit changed; otherwise the snapshot's model is taken whole.
    const LarkModel &was = undoSnapshot.model;
    LarkModel restored;
    if (undoSnapshot.changeKnown && !undoSnapshot.changedSince.everything) {
        restored = patchedModel(m_model, was, undoSnapshot.changedSince, withFolders);
    } else {
        restored = was;
        if (!withFolders) {
            restored.folders = m_model.folders;
            restored.folderRules = m_model.folderRules;
            restored.globalRules = m_model.globalRules;
            restored.rootFolderGid = m_model.rootFolderGid;
        }
        // Never part of an undo: what the rest of the model holds stays as it is now.
        restored.phoneForms = m_model.phoneForms;
        restored.activePhoneFormId = m_model.activePhoneFormId;
    }
    // The gid counter never goes back, so a gid handed out since the
    // snapshot is never handed out again.
    restored.nextGid = std::max(m_model.nextGid, was.nextGid);
    const LarkChange change = undoSnapshot.changeKnown ? LarkChange::between(m_model, restored, undoSnapshot.changedSince)
                                                       : LarkChange::between(m_model, restored);

    // While the rewrite runs, the file's lists from before it go to the
    // snapshot it will leave; afterwards the installed snapshot watches them
    // again, the old one when the rewrite did not hold.
    watchUndoFileLists(&redo);
    bool written = false;
    try {
        written = m_db.transaction([this, &restored, &change] { return rewriteFromUndoSnapshot(restored, change); });
    } catch (...) {
        watchUndoFileLists(&undoSnapshot);
        throw;
    }
    if (!written) {
        watchUndoFileLists(&undoSnapshot);
        return false;
    }

    const LarkModel before = std::exchange(m_model, std::move(restored));
    recordChange(before, change);
    m_lastChange.notepadsChanged = withNotepads;
    lastUndoRestoredNotepads = withNotepads;
    // Undoing again puts back exactly what this undo changed.
    redo.changedSince = change;
    redo.changeKnown = true;
    adoptUndoSnapshot(std::move(redo));
    emit dataChanged();
    return true;
}

QString LarkDocument::nothingToUndoText()
{
    return QStringLiteral("Nothing to undo");
}

QString LarkDocument::undoFailedText()
{
    return QStringLiteral("Could not undo because the database could not save the changes. Please retry.");
}
