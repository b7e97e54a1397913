/*
 * Turns typed lines into distinct values and adds those a source folder lacks as new items. Both
 * steps compare trimmed, case-folded text but keep the spelling of the first form. The edit's
 * state is checked before the model is read and again after the write, so a failed edit gives -1
 * while having nothing to add gives 0.
 */
#include "items/lookupvalues.h"

#include "model/larkmodel.h"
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
        // Remembering each accepted value also catches repeats within the list: with "Red" in the
        // folder, "red", "Blue" and "BLUE" add only "Blue".
        seen.insert(key);
        fresh.append(value);
    }
    if (fresh.isEmpty())
        return 0;
    // One operation for all of them, written once: the rows of the new
    // items, the links of the item they follow and the folder's lists.
    const QList<LarkGid> made = edit.appendFolderItems(source, fresh);
    if (!edit.isOk())
        return -1;
    return int(made.size());
}
