/*
 * Keeps the index in memory. A term's number is its place in m_byId, and addDelete() queues hash
 * and number as one entry in m_pending. Reading a bucket first merges the queue into m_sorted,
 * then finds the run of entries by binary search. Even a const lookup may therefore write, so
 * lookups from several threads need a lock while entries are pending.
 */
#include "spelling/symspellstore.h"

#include <algorithm>

namespace yams::symspell {

Status ISymSpellStore::addTermEntry(const QByteArray &term, int64_t count, const QList<uint32_t> &deleteHashes)
{
    Status status = setTermCount(term, count);
    if (!status.ok())
        return status;
    for (uint32_t hash : deleteHashes) {
        status = addDelete(hash, term);
        if (!status.ok())
            return status;
    }
    return Status::success();
}

Status MemoryStore::addDelete(uint32_t deleteHash, const QByteArray &term)
{
    auto it = m_terms.find(term);
    if (it == m_terms.end())
        it = m_terms.insert(term, Term{0, uint32_t(m_byId.size()), false});
    // Only a number just given out equals the size; older ones are smaller.
    if (it->id == uint32_t(m_byId.size()))
        m_byId.append(it.key());
    // Hash 5 and number 3 give 0x0000000500000003, so sorting groups the entries by hash.
    m_pending.push_back(uint64_t(deleteHash) << 32 | it->id);
    return Status::success();
}

void MemoryStore::mergePending() const
{
    if (m_pending.empty())
        return;
    std::sort(m_pending.begin(), m_pending.end());
    // The first new entry is the seam between the two sorted runs that inplace_merge() needs.
    const auto middle = m_sorted.insert(m_sorted.end(), m_pending.begin(), m_pending.end());
    std::inplace_merge(m_sorted.begin(), middle, m_sorted.end());
    m_pending.clear();
    m_pending.shrink_to_fit();
}

QList<QByteArray> MemoryStore::termsForDelete(uint32_t deleteHash) const
{
    mergePending();
    // The lowest entry the hash can have, with number 0.
    const uint64_t first = uint64_t(deleteHash) << 32;
    const auto begin = std::lower_bound(m_sorted.cbegin(), m_sorted.cend(), first);
    QList<QByteArray> out;
    for (auto it = begin; it != m_sorted.cend() && (*it >> 32) == deleteHash; ++it)
        out.append(m_byId.at(qsizetype(*it & 0xFFFFFFFFu)));
    return out;
}

Status MemoryStore::setTermCount(const QByteArray &term, int64_t count)
{
    auto it = m_terms.find(term);
    if (it == m_terms.end()) {
        m_terms.insert(term, Term{count, uint32_t(m_byId.size()), true});
        m_byId.append(term);
    } else {
        it->count = count;
        // A term that addDelete() met first keeps its number and now becomes visible to
        // termCount().
        it->counted = true;
    }
    return Status::success();
}

std::optional<int64_t> MemoryStore::termCount(const QByteArray &term) const
{
    const auto it = m_terms.constFind(term);
    if (it == m_terms.cend() || !it->counted)
        return std::nullopt;
    return it->count;
}

bool MemoryStore::containsTerm(const QByteArray &term) const
{
    const auto it = m_terms.constFind(term);
    return it != m_terms.cend() && it->counted;
}

Status MemoryStore::flush()
{
    mergePending();
    m_sorted.shrink_to_fit();
    return Status::success();
}

Status MemoryStore::clear()
{
    // The entries hold numbers that index m_byId, so all four are emptied together.
    m_terms.clear();
    m_byId.clear();
    m_sorted.clear();
    m_pending.clear();
    return Status::success();
}

} // namespace yams::symspell
