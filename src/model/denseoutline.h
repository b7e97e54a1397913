#pragma once

#include "model/larkgid.h"
#include "model/larkitemtable.h"

#include <QList>

// A read-only picture of the item links of a table, for passes over the whole
// outline. Every item gets an index in the table's storage order, and each of
// its links is kept as the index of the item it names. Finding an item goes
// through a compact table that stays in the processor's cache, where the item
// table, a few hundred bytes per item, does not: a pass over 100,000 items
// takes milliseconds instead of a tenth of a second. The picture is not
// updated: build it again after changing links.
class DenseOutline
{
public:
    static constexpr qint32 NoItem = -1;      // the link is 0
    static constexpr qint32 MissingItem = -2; // the link names no item

    struct Links
    {
        qint32 nex = NoItem;
        qint32 prv = NoItem;
        qint32 par = NoItem;
        qint32 sis = NoItem;
    };

    explicit DenseOutline(const LarkItemTable &items);
    ~DenseOutline();
    DenseOutline(const DenseOutline &) = delete;
    DenseOutline &operator=(const DenseOutline &) = delete;

    qint32 size() const { return qint32(m_gids.size()); }
    LarkGid gid(qint32 index) const { return m_gids.at(index); }
    const Links &links(qint32 index) const { return m_links.at(index); }
    // The item's stored level.
    int level(qint32 index) const { return m_levels.at(index); }
    // NoItem for 0, MissingItem for a gid without an item.
    qint32 indexOf(LarkGid gid) const;

    // Work arrays for the passes that use the picture, one per number below
    // ScratchCount, set to size entries of value. They are reused from one
    // picture to the next like the picture's own arrays.
    static constexpr int ScratchCount = 3;
    QList<qint32> &scratch(int which, qsizetype size, qint32 value);

private:
    struct RawLinks
    {
        LarkGid nex, prv, par, sis;
    };
    // The arrays of the last picture of this thread, handed on to the next
    // one: building pictures of a big outline again and again then reuses
    // memory the process already has instead of having the system clear
    // fresh pages each time.
    struct Buffers;
    static Buffers &spare();

    QList<LarkGid> m_gids;
    QList<RawLinks> m_raw;
    QList<Links> m_links;
    QList<quint8> m_levels;
    // Open addressing: each slot holds an index plus one, 0 when free.
    QList<qint32> m_slots;
    QList<qint32> m_scratch[ScratchCount];
    quint64 m_mask = 0;
    int m_shift = 64;
};
