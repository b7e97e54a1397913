#include "model/denseoutline.h"

namespace {

constexpr quint64 kFibonacci = 0x9E3779B97F4A7C15ull;

} // namespace

struct DenseOutline::Buffers
{
    QList<LarkGid> gids;
    QList<RawLinks> raw;
    QList<Links> links;
    QList<qint32> slotTable;
    QList<qint32> scratch[DenseOutline::ScratchCount];
};

DenseOutline::Buffers &DenseOutline::spare()
{
    thread_local Buffers buffers;
    return buffers;
}

DenseOutline::~DenseOutline()
{
    // clear() keeps the capacity of an array nobody else holds.
    Buffers &b = spare();
    m_gids.clear();
    m_raw.clear();
    m_links.clear();
    m_slots.clear();
    b.gids = std::move(m_gids);
    b.raw = std::move(m_raw);
    b.links = std::move(m_links);
    b.slotTable = std::move(m_slots);
    for (int i = 0; i < ScratchCount; ++i) {
        m_scratch[i].clear();
        b.scratch[i] = std::move(m_scratch[i]);
    }
}

DenseOutline::DenseOutline(const LarkItemTable &items)
{
    Buffers &b = spare();
    m_gids = std::move(b.gids);
    m_raw = std::move(b.raw);
    m_links = std::move(b.links);
    m_slots = std::move(b.slotTable);
    for (int i = 0; i < ScratchCount; ++i)
        m_scratch[i] = std::move(b.scratch[i]);

    // One walk over the table, which is the costly part: the items are big
    // and spread out, the copies of their links small and side by side.
    const qsizetype n = items.size();
    m_raw.reserve(n);
    m_gids.reserve(n);
    m_levels.reserve(n);
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const LarkNode &node = it.value();
        m_gids.append(it.key());
        m_raw.append(RawLinks{node.nex, node.prv, node.par, node.sis});
        m_levels.append(node.lvl);
    }

    // At most half full, so a lookup rarely looks at more than two slots.
    int bits = 4;
    while ((qsizetype(1) << bits) < 2 * n)
        ++bits;
    m_mask = (quint64(1) << bits) - 1;
    m_shift = 64 - bits;
    m_slots.fill(0, qsizetype(1) << bits);
    for (qint32 i = 0; i < qint32(n); ++i) {
        quint64 slot = (quint64(m_gids.at(i)) * kFibonacci) >> m_shift;
        while (m_slots.at(qsizetype(slot)) != 0)
            slot = (slot + 1) & m_mask;
        m_slots[qsizetype(slot)] = i + 1;
    }

    m_links.reserve(n);
    for (const RawLinks &r : std::as_const(m_raw))
        m_links.append(Links{indexOf(r.nex), indexOf(r.prv), indexOf(r.par), indexOf(r.sis)});
}

qint32 DenseOutline::indexOf(LarkGid gid) const
{
    if (gid == 0)
        return NoItem;
    quint64 slot = (quint64(gid) * kFibonacci) >> m_shift;
    for (;;) {
        const qint32 stored = m_slots.at(qsizetype(slot));
        if (stored == 0)
            return MissingItem;
        if (m_gids.at(stored - 1) == gid)
            return stored - 1;
        slot = (slot + 1) & m_mask;
    }
}

QList<qint32> &DenseOutline::scratch(int which, qsizetype size, qint32 value)
{
    QList<qint32> &array = m_scratch[which];
    array.fill(value, size);
    return array;
}
