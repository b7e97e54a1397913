#include "storage/larkdocument.h"

#include "storage/larkdocument_p.h"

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

bool LarkDocument::writeForSnapshot(LarkUndoSnapshot &pending, const std::function<bool()> &write)
{
    // While the edit runs, the file's lists from before it go to the snapshot
    // it will leave; afterwards the installed snapshot watches them again,
    // the old one when the edit did not hold (its writes are rolled back).
    watchUndoFileLists(&pending);
    bool written = false;
    try {
        written = db.transaction(write);
    } catch (...) {
        watchUndoFileLists(undoAvailable ? &undoSnapshot : nullptr);
        throw;
    }
    watchUndoFileLists(undoAvailable ? &undoSnapshot : nullptr);
    return written;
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
    // Both copies share every container with the live model; only what the
    // edit changes gets copied.
    const LarkModel saved = model;
    LarkUndoSnapshot snapshot;
    startUndoSnapshot(snapshot, includeFolders);
    bool committed = false;
    try {
        committed = writeForSnapshot(snapshot, edit);
    } catch (...) {
        model = saved;
        throw;
    }
    if (!committed) {
        model = saved;
        return false;
    }
    adoptUndoSnapshot(std::move(snapshot));
    recordChange(saved);
    return true;
}

bool LarkDocument::performUndo()
{
    if (!undoAvailable || !db.isOpen())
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
        restored.rootFolderGid = model.rootFolderGid;
    }
    // Never part of an undo: what the rest of the model holds stays as it is now.
    restored.globalRules = model.globalRules;
    restored.phoneForms = model.phoneForms;
    restored.activePhoneFormId = model.activePhoneFormId;

    if (!writeForSnapshot(redo, [this, &restored] { return rewriteFromUndoSnapshot(restored); }))
        return false;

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
