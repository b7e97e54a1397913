#include "interchange/maintenance/archive.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/db/larkdb.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "storage/stagedfile.h"

#include <QDir>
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
    // A subitem of an archived item that stays moves up to the nearest
    // ancestor that stays.
    LarkEdit edit(document);
    return edit.removeItemsKeepingSubitems(items) && edit.commit();
}
