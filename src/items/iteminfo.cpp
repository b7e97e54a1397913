/*
 * Builds a plain-text report of one stored item and supplies the cut that keeps long texts short
 * in it. The item is looked up first, and an unknown gid ends the work with an empty string. The
 * report then grows section by section in a fixed order, from the node's own fields and from the
 * model's folder records and item lists. Home folder, folder values, memberships and format runs
 * appear only when there is something to show.
 */
#include "items/iteminfo.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"

#include <QStringList>

#include <algorithm>

namespace {

QString itemInfoFolderName(const LarkModel &model, LarkGid folder)
{
    // A gid without a folder record still gets a label: 42 reads "GID 42".
    const LarkFolder *f = model.folder(folder);
    return f ? f->name : QStringLiteral("GID %1").arg(folder);
}

QString yesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

QString leadingCharacters(const QString &text, qsizetype count)
{
    if (count <= 0)
        return QString();
    if (text.size() <= count)
        return text;
    // The text is longer than count here, so a high surrogate in the last kept place has its
    // partner beyond the cut. With count 2 and "a" followed by an emoji, count drops to 1 and the
    // result is "a".
    if (text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

QString itemInfoReport(const LarkModel &model, LarkGid gid)
{
    const LarkNode *node = model.item(gid);
    if (!node)
        return QString();
    QString report;
    report += QStringLiteral("Item GID: %1\n").arg(node->gid);
    report += QStringLiteral("Text: %1\n").arg(leadingCharacters(node->text, 200));
    report += QStringLiteral("Level: %1\n").arg(int(node->lvl));
    report += QStringLiteral("Done: %1\n").arg(yesNo(node->done));
    report += QStringLiteral("Marked: %1\n").arg(yesNo(node->marked));
    // Padded to at least two hex digits, so flags of 5 read 0x05.
    report += QStringLiteral("Format: 0x%1\n").arg(int(node->format_flags), 2, 16, QLatin1Char('0'));
    if (node->home_folder != 0) {
        const LarkFolder *home = model.folder(node->home_folder);
        // One arg() for both, so a folder name holding "%2" stays as it is.
        report += QStringLiteral("Home Folder: %1 (GID %2)\n")
                      .arg(home ? home->name : QStringLiteral("(unknown)"), QString::number(node->home_folder));
    }
    report += QStringLiteral("\nTree Links:\n");
    report += QStringLiteral("  nex=%1  prv=%2  par=%3  sis=%4\n")
                  .arg(node->nex)
                  .arg(node->prv)
                  .arg(node->par)
                  .arg(node->sis);

    if (!node->folderValues.isEmpty()) {
        report += QStringLiteral("\nFolder Values (%1):\n").arg(node->folderValues.size());
        for (auto it = node->folderValues.cbegin(); it != node->folderValues.cend(); ++it)
            report += QStringLiteral("  %1 = %2\n")
                          .arg(itemInfoFolderName(model, it.key()), leadingCharacters(it.value().toString(), 100));
    }

    // Memberships come from the folders' item lists, not from the item's own values, so this
    // section can differ from the one above.
    QList<LarkGid> memberOf;
    for (auto it = model.folderItemLists.cbegin(); it != model.folderItemLists.cend(); ++it)
        if (it.value().contains(gid))
            memberOf.append(it.key());
    if (!memberOf.isEmpty()) {
        std::sort(memberOf.begin(), memberOf.end());
        QStringList names;
        for (LarkGid folder : std::as_const(memberOf))
            names.append(itemInfoFolderName(model, folder));
        report += QStringLiteral("\nMember of folders (%1): %2\n")
                      .arg(QString::number(memberOf.size()), names.join(QStringLiteral(", ")));
    }

    if (!node->formatRuns.isEmpty())
        report += QStringLiteral("\nFormat runs: %1\n").arg(node->formatRuns.size());
    return report;
}
