#include "storage/larkedit.h"

#include "model/foldervaluedetails.h"
#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "storage/larkdocument.h"
#include "storage/larkedit_p.h"

#include <algorithm>

// The operations scripts need beyond the everyday ones, the rules of folders
// and of the document, and the file variables scripts keep.

namespace {

bool sameStoredRules(const QList<LarkRule> &a, const QList<LarkRule> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const LarkRule &x, const LarkRule &y) { return x.sameStoredRule(y); });
}

} // namespace

QString LarkEdit::fileErrorText() const
{
    return d->fileError;
}

bool LarkEdit::removeItemKeepingChildren(LarkGid item)
{
    const LarkNode *node = model().item(item);
    if (!isOk() || !node || node->locked)
        return false;
    return checkedStep([item](LarkModel &m) {
        m.removeItem(item);
        return true;
    });
}

LarkGid LarkEdit::createTopLevelFolder(const QString &name, int type)
{
    if (!isOk())
        return 0;
    LarkGid created = 0;
    const bool ok = step([&](LarkModel &m) {
        created = m.createFolder(name, type);
        return created != 0;
    });
    return ok ? created : 0;
}

bool LarkEdit::setFolderValueDetails(LarkGid item, LarkGid folder, const FolderValueDetails &details)
{
    if (!isOk() || !model().item(item) || !model().folder(folder))
        return false;
    if (model().folderValueDetails(item, folder) == details)
        return true;
    const bool holdsValue = model().item(item)->folderValues.contains(folder);
    // Details without a value are a row of the file the item's rows do not
    // name: written here, after what the edit has not written yet.
    if (!holdsValue && !d->writePending())
        return writeFailed();
    const bool ok = checkedStep([&](LarkModel &m) {
        m.setFolderValueDetails(item, folder, details);
        return true;
    });
    if (ok && !holdsValue && !d->doc.m_db.saveFolderValue(item, folder, QStringLiteral(""), details))
        return writeFailed();
    return ok;
}

bool LarkEdit::setLinkedItemGids(LarkGid item, LarkGid folder, const QList<LarkGid> &gids)
{
    if (!isOk() || !model().item(item) || folder == 0)
        return false;
    // Written even when the gids read the same: a value that was no pure
    // list keeps only its gids.
    return checkedStep([&](LarkModel &m) {
        m.setLinkedItemGids(item, folder, gids);
        return true;
    });
}

bool LarkEdit::setPlainDependency(LarkGid item, LarkGid dependsOn, bool linked)
{
    if (!isOk() || item == 0 || dependsOn == 0)
        return false;
    LarkDB &db = d->doc.m_db;
    const QPair<LarkGid, LarkGid> pair(item, dependsOn);
    if (db.plainDependencies().contains(pair) == linked)
        return true;
    if (!(linked ? db.insertDependency(item, dependsOn) : db.deleteDependency(item, dependsOn)))
        return writeFailed();
    // The model holds no plain dependency: the record names the two items,
    // whose views show it.
    LarkChange change;
    for (LarkGid gid : {item, dependsOn}) {
        if (model().item(gid))
            change.itemsWritten.insert(gid);
    }
    d->noteUnmodelled(change);
    return true;
}

bool LarkEdit::setFolderRules(LarkGid folder, const QList<LarkRule> &rules)
{
    if (!isOk() || !model().folder(folder))
        return false;
    QList<LarkRule> wanted = model().folderRules;
    wanted.removeIf([folder](const LarkRule &rule) { return rule.folderGid == folder; });
    for (qsizetype i = 0; i < rules.size(); ++i) {
        LarkRule rule = rules.at(i);
        rule.folderGid = folder;
        rule.seq = qint32(i);
        wanted.append(rule);
    }
    if (sameStoredRules(wanted, model().folderRules))
        return true;
    return checkedStep([&](LarkModel &m) {
        m.folderRules = wanted;
        return true;
    });
}

bool LarkEdit::setGlobalRules(const QList<LarkRule> &rules)
{
    if (!isOk())
        return false;
    QList<LarkRule> wanted = rules;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        wanted[i].seq = qint32(i);
        wanted[i].folderGid = 0;
    }
    LarkDocument &doc = d->doc;
    if (sameStoredRules(wanted, doc.m_model.globalRules))
        return true;
    if (!doc.m_db.clearGlobalRules())
        return writeFailed();
    for (const LarkRule &rule : std::as_const(wanted)) {
        if (!doc.m_db.saveGlobalRule(rule.seq, rule.name, rule.script, rule.triggerType, rule.enabled ? 1 : 0))
            return writeFailed();
    }
    doc.m_model.globalRules = wanted;
    // No item or folder row changed, but the commit has a change to keep.
    d->noteUnmodelled(LarkChange());
    return true;
}

QString LarkEdit::fileVariableKey(const QString &name)
{
    return QStringLiteral("fvar:") + name;
}

bool LarkEdit::setFileVariable(const QString &name, const QString &value)
{
    if (!isOk())
        return false;
    LarkDB &db = d->doc.m_db;
    const QString key = fileVariableKey(name);
    const QString now = db.getMetadata(key);
    if (!now.isNull() && now == value)
        return true;
    return db.setMetadata(key, value) || writeFailed();
}

bool LarkEdit::removeFileVariable(const QString &name)
{
    if (!isOk())
        return false;
    return d->doc.m_db.deleteMetadata(fileVariableKey(name)) || writeFailed();
}

bool LarkEdit::removeFileVariables()
{
    if (!isOk())
        return false;
    // The prefix ignores case, so "FVAR:x" goes too.
    return d->doc.m_db.deleteMetadataWithPrefix(fileVariableKey(QString())) || writeFailed();
}
