#pragma once

#include "model/larkgid.h"
#include "model/larkitemtable.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <memory>
#include <optional>
#include <vector>

class LarkModel;

// The item counts of the folder window: per folder, the entries of its item list
// that are items, and the items that hold a value for it. It keeps the tables it
// counted (implicitly shared, so keeping them costs a reference count) and on the
// next refresh recounts only the item shards and item lists written since, so a
// reload after a folder edit or a few item edits does not walk every item again.
class FolderItemCounter
{
public:
    FolderItemCounter() = default;
    FolderItemCounter(const FolderItemCounter &) = delete;
    FolderItemCounter &operator=(const FolderItemCounter &) = delete;
    ~FolderItemCounter();

    // A counter that has not counted yet starts from what another counter of
    // the same model counted last (every view panel has a folder tree of its
    // own), so a panel shown for the first time counts only what changed.
    void refresh(const LarkModel &model);
    void clear();

    int listedCount(LarkGid folder) const { return m_listed.value(folder); }
    int valuedCount(LarkGid folder) const { return m_valued.value(folder); }
    // Whether the last refresh counted everything afresh; otherwise the
    // folders whose listed or valued count it changed (a superset).
    bool countedAfresh() const { return m_countedAfresh; }
    const QSet<LarkGid> &changedFolders() const { return m_changed; }

private:
    using Shard = LarkItemTable::Shard;
    static void countExisting(const QList<const QList<LarkGid> *> &lists, const LarkItemTable &items,
                              QList<int> &counts);
    std::optional<int> countChangedList(const QList<LarkGid> &was, const QList<LarkGid> &now, int wasCount,
                                        const LarkItemTable &items, const QSet<LarkGid> &cameOrWent) const;

    struct Shared;
    static QHash<const LarkModel *, Shared> &sharedCounts();
    void takeCountsOf(const FolderItemCounter &other);
    void countModel(const LarkModel &model);
    void release();

    // The model whose shared counts this counter keeps up to date.
    const LarkModel *m_sharedModel = nullptr;
    bool m_counted = false;
    bool m_countedAfresh = false;
    QSet<LarkGid> m_changed;
    LarkItemTable m_items;
    QHash<LarkGid, QList<LarkGid>> m_lists;
    // Per unchanged list, its entries sorted; dropped when the list changes.
    // Never written once made, so the copy another counter keeps shares them
    // and a refresh copies no entries.
    QHash<LarkGid, std::shared_ptr<const std::vector<LarkGid>>> m_sorted;
    QHash<LarkGid, int> m_listed;
    QHash<LarkGid, int> m_valued;
};
