#include "spelling/symspellstore.h"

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
    m_deletes[deleteHash].append(term);
    return Status::success();
}

QList<QByteArray> MemoryStore::termsForDelete(uint32_t deleteHash) const
{
    return m_deletes.value(deleteHash);
}

Status MemoryStore::setTermCount(const QByteArray &term, int64_t count)
{
    m_terms.insert(term, count);
    return Status::success();
}

std::optional<int64_t> MemoryStore::termCount(const QByteArray &term) const
{
    const auto it = m_terms.constFind(term);
    if (it == m_terms.cend())
        return std::nullopt;
    return *it;
}

bool MemoryStore::containsTerm(const QByteArray &term) const
{
    return m_terms.contains(term);
}

Status MemoryStore::clear()
{
    m_terms.clear();
    m_deletes.clear();
    return Status::success();
}

} // namespace yams::symspell
