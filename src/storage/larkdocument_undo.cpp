#include "storage/larkdocument.h"

#include "storage/larkdocument_p.h"

#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace {

QList<QPair<LarkGid, LarkGid>> readPlainDependencies(sqlite3 *db)
{
    QList<QPair<LarkGid, LarkGid>> pairs;
    if (!db)
        return pairs;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT item_gid,depends_on_gid FROM item_dependencies WHERE folder_gid=0", -1, &s,
                           nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW)
            pairs.append({LarkGid(sqlite3_column_int64(s, 0)), LarkGid(sqlite3_column_int64(s, 1))});
    }
    sqlite3_finalize(s);
    return pairs;
}

} // namespace

void LarkDocument::fillUndoSnapshot(LarkUndoSnapshot &target, bool includeFolders)
{
    target.itemAlarms = db.isOpen() ? loadItemAlarms() : QList<ItemAlarm>();
    target.plainDependencies = readPlainDependencies(db.connection());
    target.model = model;
    target.includesFolders = includeFolders;
}

void LarkDocument::captureUndoSnapshot(const QList<LarkNotepad> *notepadsBefore)
{
    fillUndoSnapshot(undoSnapshot, notepadsBefore != nullptr);
    undoSnapshot.includesNotepads = notepadsBefore != nullptr;
    undoSnapshot.notepads = notepadsBefore ? *notepadsBefore : QList<LarkNotepad>();
    undoAvailable = true;
}

void LarkDocument::clearUndoSnapshot()
{
    undoSnapshot = LarkUndoSnapshot();
    undoAvailable = false;
}

bool LarkDocument::runUndoableEdit(const std::function<bool()> &edit, bool includeFolders)
{
    if (!db.isOpen())
        return false;
    // Both copies share every container with the live model; only what the
    // edit changes gets copied.
    const LarkModel saved = model;
    LarkUndoSnapshot snapshot;
    fillUndoSnapshot(snapshot, includeFolders);
    bool committed = false;
    try {
        committed = db.transaction(edit);
    } catch (...) {
        model = saved;
        throw;
    }
    if (!committed) {
        model = saved;
        return false;
    }
    undoSnapshot = std::move(snapshot);
    undoAvailable = true;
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
    fillUndoSnapshot(redo, withFolders);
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

    if (!db.transaction([this, &redo, &restored] { return rewriteFromUndoSnapshot(redo, restored); }))
        return false;

    const LarkModel before = std::exchange(model, std::move(restored));
    recordChange(before);
    m_lastChange.notepadsChanged = withNotepads;
    lastUndoRestoredNotepads = withNotepads;
    undoSnapshot = std::move(redo);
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
