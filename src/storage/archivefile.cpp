/*
 * Writes chosen items of a model, along with its folders, into a database file of their own. The
 * database is built at a staged path: the schema first, then folders, items and the next gid
 * inside one savepoint. It is committed to the requested path only after it has been closed. A
 * failure or a cancel before that returns without a commit.
 */
#include "storage/archivefile.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/db/larkdb.h"
#include "storage/stagedfile.h"

#include <QFileInfo>

namespace {

bool writeArchiveFolders(LarkDB &db, const LarkModel &model)
{
    bool ok = true;
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it) {
        const LarkFolder &f = it.value();
        // The call stands before && ok, so one failed folder does not keep the others from being
        // tried, yet the result stays false.
        ok = db.insertFolder(f.gid, f.name, f.type, f.nex, f.prv, f.par, f.sis, f.system ? 1 : 0, f.column_name, 0,
                             0)
             && ok;
        db.updateFolderAlign(f.gid, f.align);
        db.updateFolderVAlign(f.gid, f.valign);
        db.updateFolderFormat(f.gid, f.fmt);
        for (qsizetype i = 0; i < f.popupChoices.size(); ++i)
            ok = db.insertPopupChoice(f.gid, int(i), f.popupChoices.at(i)) && ok;
    }
    return ok;
}

bool writeArchiveItem(LarkDB &db, const LarkNode &n, LarkGid nex, LarkGid prv)
{
    // The archive is a flat list: every item top-level, next sibling = next item.
    bool ok = db.insertItem(n.gid, nex, prv, 0, nex, 1, n.text.isNull() ? QStringLiteral("") : n.text, n.done ? 1 : 0,
                            n.format_flags, 0);
    for (auto v = n.folderValues.constBegin(); ok && v != n.folderValues.constEnd(); ++v) {
        QString text = v.value().toString();
        // An empty string takes the place of a null one, so the save calls below never get null.
        if (text.isNull())
            text = QStringLiteral("");
        // Details are optional for a value; without them only its text is saved.
        const auto details = n.valueDetails.constFind(v.key());
        ok = details != n.valueDetails.constEnd() ? db.saveFolderValue(n.gid, v.key(), text, details.value())
                                                   : db.saveFolderValueText(n.gid, v.key(), text);
    }
    for (const FormatRun &r : n.formatRuns) {
        if (!ok)
            break;
        ok = db.insertFormatRun(n.gid, r.charPos, r.styleMask, r.fontFamily, r.fontSize, r.styleFlags, r.colorR,
                                r.colorG, r.colorB);
    }
    for (auto runs = n.valueFormatRuns.constBegin(); ok && runs != n.valueFormatRuns.constEnd(); ++runs)
        for (const FormatRun &r : runs.value()) {
            if (!ok)
                break;
            ok = db.insertFolderValueRun(n.gid, runs.key(), r.charPos, r.styleMask, r.fontFamily, r.fontSize,
                                         r.styleFlags, r.colorR, r.colorG, r.colorB);
        }
    return ok;
}

} // namespace

ArchiveOutcome writeArchiveFile(const LarkModel &model, const QList<LarkGid> &items, const QString &path,
                                const std::function<bool(int)> &progress)
{
    StagedFile staged(path);
    if (!staged.begin())
        return ArchiveOutcome::OpenFailed;
    // Declared after staged, so it is destroyed first on every return.
    LarkDB db;
    // The file stays in its rollback-journal mode while it is built: it is
    // complete once closed, with no log beside it to carry along.
    if (!db.open(staged.path(), false))
        return ArchiveOutcome::OpenFailed;
    if (!db.createSchema()) {
        db.close();
        return ArchiveOutcome::SchemaFailed;
    }
    bool ok = db.beginSavepoint() && writeArchiveFolders(db, model);
    // Only the items the model still has are written, and linked to each other.
    QList<const LarkNode *> nodes;
    // The pointers lead into the model, so progress() must not change its items during the loop.
    nodes.reserve(items.size());
    for (LarkGid gid : items)
        if (const LarkNode *n = model.item(gid))
            nodes.append(n);
    for (qsizetype i = 0; ok && i < nodes.size(); ++i) {
        // Gets the index of the item about to be written, so false at 0 stops before the first.
        if (progress && !progress(int(i))) {
            db.rollbackSavepoint();
            db.close();
            return ArchiveOutcome::Cancelled;
        }
        // For items 4, 9 and 7 the middle one gets nex 7 and prv 4, and 0 marks either end. If the
        // model no longer has 9, then 4 and 7 become neighbours.
        const LarkGid nex = i + 1 < nodes.size() ? nodes.at(i + 1)->gid : 0;
        const LarkGid prv = i > 0 ? nodes.at(i - 1)->gid : 0;
        ok = writeArchiveItem(db, *nodes.at(i), nex, prv);
    }
    // The next gid belongs to the same savepoint, whose release comes last and is skipped once ok
    // is false.
    ok = ok && db.setNextGid(model.nextGid) && db.releaseSavepoint();
    if (!ok) {
        db.rollbackSavepoint();
        db.close();
        return ArchiveOutcome::WriteFailed;
    }
    db.close();
    // Asked only now, since a file may have appeared at the path during the build.
    const bool replacing = QFileInfo::exists(path);
    if (!(replacing ? staged.commitOverDatabase() : staged.commit(false)))
        return ArchiveOutcome::WriteFailed;
    return ArchiveOutcome::Written;
}

