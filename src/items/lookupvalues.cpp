#include "items/lookupvalues.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"

#include <QSet>

QStringList lookupValueLines(const QString &text)
{
    QStringList values;
    QSet<QString> seen;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString value = line.trimmed();
        if (value.isEmpty())
            continue;
        const QString key = value.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        values.append(value);
    }
    return values;
}

int addLookupValueItems(LarkEdit &edit, LarkGid source, const QStringList &values)
{
    if (!edit.isOk())
        return -1;
    const LarkModel &model = edit.model();
    if (source == 0 || values.isEmpty() || !model.folder(source))
        return 0;
    QSet<QString> seen;
    for (const LarkModel::Entry &entry : model.folderItemEntries(source))
        seen.insert(entry.second.trimmed().toCaseFolded());
    QStringList fresh;
    for (const QString &typed : values) {
        const QString value = typed.trimmed();
        const QString key = value.toCaseFolded();
        if (value.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        fresh.append(value);
    }
    if (fresh.isEmpty())
        return 0;
    // One change of the model for all of them, written once: the rows of the
    // new items, the links of the item they follow and the folder's lists.
    QList<LarkGid> made;
    bool exhausted = false;
    edit.apply([&](LarkModel &m) {
        LarkGid previous = 0;
        for (const QString &value : std::as_const(fresh)) {
            // The first goes after the last top-level item; each next one
            // follows the one before, which ends the outline and has no
            // children, without another walk along the outline.
            const LarkGid gid = previous == 0 ? m.appendTopLevelItem(value, 1) : m.newItem(value, 1);
            LarkNode *node = m.mutableItem(gid);
            if (!node) {
                exhausted = true; // no gid left: nothing is made
                return false;
            }
            if (previous != 0) {
                LarkNode *before = m.mutableItem(previous);
                before->nex = gid;
                before->sis = gid;
                node = m.mutableItem(gid);
                node->prv = previous;
            }
            previous = gid;
            node->home_folder = source;
            node->folderValues.insert(source, QVariant(QStringLiteral("")));
            made.append(node->gid);
        }
        m.folderItemLists[source].append(made);
        m.tliLists[source].append(made);
        return true;
    });
    if (exhausted)
        edit.fail();
    if (!edit.isOk())
        return -1;
    return int(made.size());
}
