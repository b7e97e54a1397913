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
    QList<LarkGid> topLevel = model.tliItems(source);
    int made = 0;
    for (const QString &typed : values) {
        const QString value = typed.trimmed();
        const QString key = value.toCaseFolded();
        if (value.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        const LarkGid item = edit.insertItem(0, LarkEdit::End, value, source);
        if (item == 0 || !edit.setFolderValue(item, source, QVariant(QStringLiteral("")))) {
            edit.fail();
            return -1;
        }
        topLevel.append(item);
        ++made;
    }
    if (made > 0 && !edit.setTopLevelItems(source, topLevel)) {
        edit.fail();
        return -1;
    }
    return made;
}
