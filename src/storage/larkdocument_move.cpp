/*
 * Gives the item list to use for a folder: a stored list is returned as it is, otherwise one is
 * built from the model in outline order.
 */
#include "storage/larkdocument.h"

#include "storage/datevalue.h"
#include "storage/larkdocument_p.h"

#include <QSet>

QList<LarkGid> effectiveTliItems(const LarkModel &model, LarkGid folder, const QList<LarkGid> &folderItems,
                                 const QList<LarkGid> &storedList)
{
    if (!storedList.isEmpty())
        return storedList;
    const QSet<LarkGid> listed(folderItems.cbegin(), folderItems.cend());
    QList<LarkGid> result;
    model.forEachItemInOutlineOrder(
        [&](const LarkNode &n) {
            // An item whose value here is null gets in only if it is listed or has the folder as
            // its home.
            const auto v = n.folderValues.constFind(folder);
            if (listed.contains(n.gid) || n.home_folder == folder
                || (v != n.folderValues.constEnd() && !v.value().isNull()))
                result.append(n.gid);
            return true;
        },
        false);
    return result;
}
