#pragma once

#include "model/larkfolder.h"
#include "model/larkgid.h"
#include "model/larknode.h"
#include "model/larkrule.h"
#include "model/phoneform.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

// The whole content of one open document in memory. Every container is
// implicitly shared, so copying a model (for an edit's working copy or the undo
// snapshot) costs a few reference counts; the first write on either side copies
// only the container it touches. The model never touches the file.
//
// Operations report refusal by returning 0, false or null and change nothing
// then; lookups of gid 0 or of a gid without a record give null or empty.
class LarkModel
{
public:
    using Entry = QPair<LarkGid, QString>;

    LarkModel();
    LarkModel(const LarkModel &) = default;
    LarkModel(LarkModel &&) noexcept = default;
    LarkModel &operator=(const LarkModel &) = default;
    LarkModel &operator=(LarkModel &&) noexcept = default;
    ~LarkModel() = default;

    // ---- container ----------------------------------------------------------
    void clear();
    void clearFolderItemLists();

    // The current nextGid, then the counter grows. Skips the reserved ids that
    // carry cloud-sync values.
    LarkGid allocateGid();
    // A new item in no chain, with no parent and no siblings.
    LarkGid newItem(const QString &text, quint8 level);

    const LarkNode *item(LarkGid gid) const;
    LarkNode *mutableItem(LarkGid gid);
    const LarkFolder *folder(LarkGid gid) const;
    LarkFolder *mutableFolder(LarkGid gid);
    const QList<LarkGid> &folderItems(LarkGid folder) const;
    const QList<LarkGid> &tliItems(LarkGid folder) const;
    bool isCollapsed(LarkGid item) const;
    QList<LarkGid> ticklerFolderGids() const;
    LarkGid resolveItemGid(LarkGid item, bool calendarMode) const;

    // ---- folder values and membership --------------------------------------
    QVariant folderValue(LarkGid item, LarkGid folder) const;
    void setFolderValue(LarkGid item, LarkGid folder, const QVariant &value);
    FolderValueDetails folderValueDetails(LarkGid item, LarkGid folder) const;
    void setFolderValueDetails(LarkGid item, LarkGid folder, const FolderValueDetails &details);
    QList<FormatRun> folderValueFormatRuns(LarkGid item, LarkGid folder) const;
    void setFolderValueFormatRuns(LarkGid item, LarkGid folder, const QList<FormatRun> &runs);
    void clearFolderValue(LarkGid item, LarkGid folder);
    void appendFolderItem(LarkGid folder, LarkGid item);
    void removeFolderItem(LarkGid folder, LarkGid item);

    static bool isTrueValue(const QVariant &value);
    // Blank: missing, null, of an invalid type, or only white space.
    static bool isBlankValue(const QVariant &value);
    bool isItemInFolder(LarkGid item, LarkGid folder) const;
    bool hasDateValue(LarkGid item, LarkGid folder) const;
    LarkGid nearestAncestorWithValue(LarkGid item, LarkGid folder) const;
    bool isTopLevelInFolder(LarkGid item, LarkGid folder) const;

    void appendTliItem(LarkGid folder, LarkGid item);
    void addTliItem(LarkGid folder, LarkGid item);
    void insertTliItemAfter(LarkGid folder, LarkGid after, LarkGid item);
    bool normalizeTliItems(LarkGid folder);
    bool refreshTliItems(LarkGid folder);

    // ---- links, relations and lookups ---------------------------------------
    void addLink(LarkGid folder, LarkGid a, LarkGid b);
    void removeLink(LarkGid folder, LarkGid a, LarkGid b);
    QList<LarkGid> links(LarkGid folder, LarkGid item) const;
    bool hasLink(LarkGid folder, LarkGid a, LarkGid b) const;
    void removeItemLinks(LarkGid item);
    QList<LarkGid> linkedItemGids(LarkGid item, LarkGid folder) const;
    void setLinkedItemGids(LarkGid item, LarkGid folder, const QList<LarkGid> &gids);
    QString itemTextOrDeleted(LarkGid item) const;
    QString linkedItemsText(LarkGid item, LarkGid folder) const;
    QList<Entry> referencingItems(LarkGid item, LarkGid folder) const;
    QString lookupDisplayText(LarkGid item, LarkGid via, LarkGid valueFolder) const;
    QList<Entry> folderItemEntries(LarkGid folder) const;

    // ---- members --------------------------------------------------------------
    QHash<LarkGid, LarkNode> items;
    QHash<LarkGid, LarkFolder> folders;
    QList<LarkRule> folderRules;
    QList<LarkRule> globalRules;
    QList<PhoneForm> phoneForms;
    qint32 activePhoneFormId = -1;
    QHash<LarkGid, QList<LarkGid>> folderItemLists;
    QHash<LarkGid, QList<LarkGid>> tliLists;
    QHash<LarkGid, QHash<LarkGid, QSet<LarkGid>>> linkMap;
    LarkGid firstItemGid = 0;
    LarkGid rootFolderGid = 0;
    LarkGid nextGid = 1;
};
