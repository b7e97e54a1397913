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
    target.itemAlarms = db.isOpen() ? loadItemAlarms() : QList<ItemAlarm>();
    target.plainDependencies = db.plainDependencies();
    target.fileListsRead = true;
}

void LarkDocument::startUndoSnapshot(LarkUndoSnapshot &target, bool includeFolders)
{
    target.model = model;
    target.includesFolders = includeFolders;
    target.itemAlarms.clear();
    target.plainDependencies.clear();
    target.fileListsRead = false;
}

void LarkDocument::watchUndoFileLists(LarkUndoSnapshot *target)
{
    if (!target || target->fileListsRead) {
        db.setBeforeUndoListsWrite(nullptr);
        return;
    }
    db.setBeforeUndoListsWrite([this, target] { readUndoFileLists(*target); });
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
    if (!db.isOpen())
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
    if (!db.isOpen())
        return false;
    LarkEdit undoable(*this, includeFolders ? LarkEdit::UndoableWithFolders : LarkEdit::Undoable);
    // The callable writes the file itself, so the commit counts it as a
    // change even where the model came out the same, and announces it.
    undoable.d->loggedWrites = true;
    QSet<LarkGid> *const enclosing = model.writeLog();
    model.setWriteLog(&undoable.d->touched);
    bool ok = false;
    {
        // The log goes back however the edit ends, an exception included.
        const auto restoreLog = qScopeGuard([&] { model.setWriteLog(enclosing); });
        ok = edit();
    }
    return ok && undoable.commit();
}

bool LarkDocument::performUndo()
{
    // An undo puts back the state before the last edit; the one open now
    // would lose its changes to it.
    if (!undoAvailable || !db.isOpen() || m_openEdit)
        return false;
    const bool withFolders = undoSnapshot.includesFolders;
    const bool withNotepads = undoSnapshot.includesNotepads;

    // What is there now becomes the snapshot, so undoing again redoes.
    LarkUndoSnapshot redo;
    startUndoSnapshot(redo, withFolders);
    redo.includesNotepads = withNotepads;
    if (withNotepads)
        redo.notepads = loadNotepads(nullptr);

    // The model as it will be; the gid counter never goes back, so a gid
    // handed out since the snapshot is never handed out again.
    LarkModel restored = undoSnapshot.model;
    restored.nextGid = std::max(model.nextGid, undoSnapshot.model.nextGid);
    if (!withFolders) {
        restored.folders = model.folders;
        restored.folderRules = model.folderRules;
        restored.globalRules = model.globalRules;
        restored.rootFolderGid = model.rootFolderGid;
    }
    // Never part of an undo: what the rest of the model holds stays as it is now.
    restored.phoneForms = model.phoneForms;
    restored.activePhoneFormId = model.activePhoneFormId;

    // While the rewrite runs, the file's lists from before it go to the
    // snapshot it will leave; afterwards the installed snapshot watches them
    // again, the old one when the rewrite did not hold.
    watchUndoFileLists(&redo);
    bool written = false;
    try {
        written = db.transaction([this, &restored] { return rewriteFromUndoSnapshot(restored); });
    } catch (...) {
        watchUndoFileLists(&undoSnapshot);
        throw;
    }
    if (!written) {
        watchUndoFileLists(&undoSnapshot);
        return false;
    }

    const LarkModel before = std::exchange(model, std::move(restored));
    recordChange(before);
    m_lastChange.notepadsChanged = withNotepads;
    lastUndoRestoredNotepads = withNotepads;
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
