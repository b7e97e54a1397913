/*
 * Picks the items of a document that are finished or old enough to archive, and removes a given
 * list of items from it. Selection only reads the model and returns gids, while deletion takes
 * such a list and hands it to a single edit on the document. The proposed path and the default
 * cut-off date both take the current day as a parameter instead of reading the clock.
 */
#include "interchange/maintenance/archive.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

QString defaultArchivePath(const QString &documentPath, const QDate &today)
{
    const QFileInfo info(documentPath);
    // "/a/my.notes.db" on 5 March 2024 gives "/a/my.notes_archive_20240305.db".
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_archive_")
           + today.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('.') + info.suffix();
}

// From 31 May 2024 this gives 29 February 2024.
QDate defaultArchiveBeforeDate(const QDate &today)
{
    // QDate clamps the day to the length of the month it lands in.
    return today.addMonths(-3);
}

QDate archiveValueDate(const QVariant &value)
{
    const QString text = value.toString();
    // The size test must come first, since at() needs an index inside the text. "2024-03-05 14:00"
    // passes and gives 5 March, while "2024-13-01" passes too but gives an invalid date, which
    // selectArchiveItems ignores.
    if (text.size() >= 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-'))
        return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return value.toDate();
}

QList<LarkGid> selectArchiveItems(const LarkModel &model, const ArchiveCriteria &criteria)
{
    // Gathered once, so that the test of each item's values is a plain lookup.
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
            // An invalid QDate sorts before every valid one, so without isValid() a value that is
            // no date would match. With a limit of 2024-03-01, 2024-02-29 matches and 2024-03-01
            // does not.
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
        // Recorded whether it matched or not: a gid met twice in the chain is selected once, and
        // the pass below tests only what the chain missed.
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

bool deleteArchivedItems(LarkDocument &document, const QList<LarkGid> &items)
{
    // A subitem of an archived item that stays moves up to the nearest
    // ancestor that stays.
    LarkEdit edit(document);
    // The commit runs only when the removal succeeded.
    return edit.removeItemsKeepingSubitems(items) && edit.commit();
}
