#include "interchange/maintenance/archive.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/db/larkdb.h"
#include "storage/larkdocument.h"
#include "storage/stagedfile.h"

#include <QDir>
#include <sqlite3.h>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

QString defaultArchivePath(const QString &documentPath, const QDate &today)
{
    const QFileInfo info(documentPath);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_archive_")
           + today.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('.') + info.suffix();
}

QDate defaultArchiveBeforeDate(const QDate &today)
{
    // QDate clamps the day to the length of the month it lands in.
    return today.addMonths(-3);
}

QDate archiveValueDate(const QVariant &value)
{
    const QString text = value.toString();
    if (text.size() >= 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-'))
        return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return value.toDate();
}

QList<LarkGid> selectArchiveItems(const LarkModel &model, const ArchiveCriteria &criteria)
{
    QSet<LarkGid> dateFolders;
    if (criteria.byDate)
        for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
            if (it->type == LarkFolder::Date)
                dateFolders.insert(it.key());
    const auto matches = [&](const LarkNode &node) {
        if (node.text.isEmpty())
            return false;
        if (criteria.completed && node.done)
            return true;
        if (!criteria.byDate || !criteria.before.isValid())
            return false;
        for (auto v = node.folderValues.constBegin(); v != node.folderValues.constEnd(); ++v) {
            if (!dateFolders.contains(v.key()))
                continue;
            const QDate date = archiveValueDate(v.value());
            if (date.isValid() && date < criteria.before)
                return true;
        }
        return false;
    };

    QList<LarkGid> selected;
    QSet<LarkGid> seen;
    const QList<LarkGid> order = model.preorderChain();
    for (LarkGid gid : order) {
        const LarkNode *node = model.item(gid);
        if (node && !seen.contains(gid) && matches(*node))
            selected.append(gid);
        seen.insert(gid);
    }
    // Items a damaged chain does not reach still count, after the others.
    QList<LarkGid> unreached;
    for (auto it = model.items.constBegin(); it != model.items.constEnd(); ++it)
        if (!seen.contains(it.key()) && matches(it.value()))
            unreached.append(it.key());
    std::sort(unreached.begin(), unreached.end());
    return selected + unreached;
}

namespace {

bool writeFolders(LarkDB &db, const LarkModel &model)
{
    bool ok = true;
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it) {
        const LarkFolder &f = it.value();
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

bool writeItem(LarkDB &db, const LarkNode &n, LarkGid nex, LarkGid prv)
{
    // The archive is a flat list: every item top-level, next sibling = next item.
    bool ok = db.insertItem(n.gid, nex, prv, 0, nex, 1, n.text.isNull() ? QStringLiteral("") : n.text, n.done ? 1 : 0,
                            n.format_flags, 0);
    for (auto v = n.folderValues.constBegin(); ok && v != n.folderValues.constEnd(); ++v) {
        QString text = v.value().toString();
        if (text.isNull())
            text = QStringLiteral("");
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

// Runs one statement of SQL on the connection; false when it fails.
bool runSql(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Deletes every row the items own, inside the caller's savepoint. Items with
// alarms or plain dependencies go one by one through the document's own
// deletion, which lets the undo state keep those lists; the rest, nearly
// always all of them, go table by table in one statement each, since a
// statement per row and table would cost seconds for ten thousand items.
bool deleteOwnedRows(LarkDB &db, const QList<LarkGid> &gids)
{
    sqlite3 *c = db.connection();
    const QSet<LarkGid> gone(gids.cbegin(), gids.cend());
    QSet<LarkGid> withLists;
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(c,
                               "SELECT item_gid FROM item_alarms UNION SELECT item_gid FROM item_dependencies "
                               "WHERE folder_gid=0 UNION SELECT depends_on_gid FROM item_dependencies WHERE folder_gid=0",
                               -1, &s, nullptr)
            != SQLITE_OK) {
            sqlite3_finalize(s);
            return false;
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const LarkGid g = LarkGid(sqlite3_column_int64(s, 0));
            if (gone.contains(g))
                withLists.insert(g);
        }
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE)
            return false;
    }
    for (LarkGid g : std::as_const(withLists))
        if (!db.deleteItemRows(g))
            return false;

    if (!runSql(c, "CREATE TEMP TABLE IF NOT EXISTS lk_archived(gid INTEGER PRIMARY KEY)")
        || !runSql(c, "DELETE FROM temp.lk_archived"))
        return false;
    sqlite3_stmt *add = nullptr;
    if (sqlite3_prepare_v2(c, "INSERT OR IGNORE INTO temp.lk_archived(gid) VALUES(?)", -1, &add, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(add);
        return false;
    }
    bool ok = true;
    for (LarkGid g : gids) {
        if (withLists.contains(g))
            continue;
        sqlite3_reset(add);
        sqlite3_bind_int64(add, 1, sqlite3_int64(g));
        if (sqlite3_step(add) != SQLITE_DONE) {
            ok = false;
            break;
        }
    }
    sqlite3_finalize(add);
    static const char *const kOwned[] = {
        "DELETE FROM item_folder_values WHERE item_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM folder_value_format_runs WHERE item_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM format_runs WHERE item_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM attachments WHERE item_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM folder_items WHERE item_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM tli_items WHERE item_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM item_dependencies WHERE item_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM item_dependencies WHERE depends_on_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM related_dates WHERE parent_item_gid IN (SELECT gid FROM temp.lk_archived)",
        "DELETE FROM items WHERE gid IN (SELECT gid FROM temp.lk_archived)",
    };
    for (const char *sql : kOwned)
        ok = ok && runSql(c, sql);
    runSql(c, "DELETE FROM temp.lk_archived");
    if (!ok)
        return false;
    // The related dates of the items deleted one by one.
    for (LarkGid g : std::as_const(withLists))
        if (!db.deleteRelatedDatesOfItem(g))
            return false;
    return true;
}

} // namespace

ArchiveOutcome writeArchiveFile(const LarkModel &model, const QList<LarkGid> &items, const QString &path,
                                const std::function<bool(int)> &progress)
{
    StagedFile staged(path);
    if (!staged.begin())
        return ArchiveOutcome::OpenFailed;
    LarkDB db;
    // The file stays in its rollback-journal mode while it is built: it is
    // complete once closed, with no log beside it to carry along.
    if (!db.open(staged.path(), false))
        return ArchiveOutcome::OpenFailed;
    if (!db.createSchema()) {
        db.close();
        return ArchiveOutcome::SchemaFailed;
    }
    bool ok = db.beginSavepoint() && writeFolders(db, model);
    // Only the items the model still has are written, and linked to each other.
    QList<const LarkNode *> nodes;
    nodes.reserve(items.size());
    for (LarkGid gid : items)
        if (const LarkNode *n = model.item(gid))
            nodes.append(n);
    for (qsizetype i = 0; ok && i < nodes.size(); ++i) {
        if (progress && !progress(int(i))) {
            db.rollbackSavepoint();
            db.close();
            return ArchiveOutcome::Cancelled;
        }
        const LarkGid nex = i + 1 < nodes.size() ? nodes.at(i + 1)->gid : 0;
        const LarkGid prv = i > 0 ? nodes.at(i - 1)->gid : 0;
        ok = writeItem(db, *nodes.at(i), nex, prv);
    }
    ok = ok && db.setNextGid(model.nextGid) && db.releaseSavepoint();
    if (!ok) {
        db.rollbackSavepoint();
        db.close();
        return ArchiveOutcome::WriteFailed;
    }
    db.close();
    const bool replacing = QFileInfo::exists(path);
    if (!(replacing ? staged.commitOverDatabase() : staged.commit(false)))
        return ArchiveOutcome::WriteFailed;
    return ArchiveOutcome::Written;
}

bool deleteArchivedItems(LarkDocument &document, const QList<LarkGid> &items)
{
    const QSet<LarkGid> gone(items.cbegin(), items.cend());
    // The model's own accessors note every item written, so the record of the
    // edit costs what it touched, not a comparison of the whole outline.
    return document.runLoggedUndoableEdit([&] {
        LarkModel &model = document.model;
        // The survivors in outline order; a subitem of an archived item moves
        // up to the nearest ancestor that stays.
        const QList<LarkGid> order = model.preorderChain();
        QList<LarkGid> kept;
        kept.reserve(order.size());
        QHash<LarkGid, LarkGid> keptParent; // archived item -> the ancestor that stays
        for (LarkGid gid : order) {
            const LarkNode *node = model.item(gid);
            LarkGid parent = node->par;
            const auto moved = keptParent.constFind(parent);
            if (moved != keptParent.constEnd())
                parent = moved.value();
            if (gone.contains(gid)) {
                keptParent.insert(gid, parent);
                continue;
            }
            kept.append(gid);
            if (node->par != parent)
                model.mutableItem(gid)->par = parent;
        }
        QList<LarkGid> removed;
        removed.reserve(items.size());
        for (LarkGid gid : items) {
            if (!model.mutableItem(gid))
                continue;
            model.removeItemLinks(gid);
            model.items.remove(gid);
            removed.append(gid);
        }
        // Drops the archived items from the lists; the folders whose lists held
        // one are returned.
        const auto dropGone = [&](QHash<LarkGid, QList<LarkGid>> &lists) {
            QList<LarkGid> touched;
            for (auto it = lists.begin(); it != lists.end(); ++it) {
                const QList<LarkGid> &list = it.value();
                if (std::any_of(list.cbegin(), list.cend(), [&](LarkGid g) { return gone.contains(g); })) {
                    it.value().removeIf([&](LarkGid g) { return gone.contains(g); });
                    touched.append(it.key());
                }
            }
            return touched;
        };
        dropGone(model.folderItemLists);
        const QList<LarkGid> tliTouched = dropGone(model.tliLists);
        if (!model.relinkChain(kept))
            return false;
        model.relevelFromParents(kept);
        // A subitem that moved up may now be the outermost item of the folder
        // its archived parent was listed in.
        for (LarkGid folder : tliTouched)
            model.refreshTliItems(folder);
        if (!deleteOwnedRows(document.db, removed))
            return false;
        if (!document.db.saveStructure(model))
            return false;
        return true;
    });
}
