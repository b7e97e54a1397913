#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace yams::symspell {

// The outcome of a store operation: success, or an error code with its message.
struct Status
{
    int code = 0;
    QString message;

    bool ok() const { return code == 0; }
    static Status success() { return {}; }
};

// Where a spelling index keeps its term counts and the terms filed under each delete
// hash. Terms are the UTF-8 bytes of normalised words.
class ISymSpellStore
{
public:
    virtual ~ISymSpellStore() = default;

    virtual Status addDelete(uint32_t deleteHash, const QByteArray &term) = 0;
    // A copy of the terms filed under the hash; empty when the hash is unknown.
    virtual QList<QByteArray> termsForDelete(uint32_t deleteHash) const = 0;
    virtual Status setTermCount(const QByteArray &term, int64_t count) = 0;
    // Sets the count, then files the term under each hash in order; the first failure
    // ends it and is the result.
    virtual Status addTermEntry(const QByteArray &term, int64_t count, const QList<uint32_t> &deleteHashes);
    virtual std::optional<int64_t> termCount(const QByteArray &term) const = 0;
    virtual bool containsTerm(const QByteArray &term) const = 0;
    // Hooks for stores that batch their writes; an in-memory store has nothing to do.
    virtual Status beginBatch() { return Status::success(); }
    virtual Status commitBatch() { return Status::success(); }
    virtual Status flush() { return Status::success(); }
    virtual Status clear() = 0;
};

// The in-memory store, never an error. The terms are numbered and each delete hash with
// a term's number is one 64-bit entry of a sorted array: a term filed under 16 deletes
// costs 128 bytes there, where a hash map of lists costs several times that. Entries
// added after the last flush wait in a short list and are merged in by the next lookup.
class MemoryStore final : public ISymSpellStore
{
public:
    Status addDelete(uint32_t deleteHash, const QByteArray &term) override;
    QList<QByteArray> termsForDelete(uint32_t deleteHash) const override;
    Status setTermCount(const QByteArray &term, int64_t count) override;
    std::optional<int64_t> termCount(const QByteArray &term) const override;
    bool containsTerm(const QByteArray &term) const override;
    Status flush() override;
    Status clear() override;

private:
    struct Term
    {
        int64_t count = 0;
        uint32_t id = 0;
        bool counted = false; // filed under a delete before its count was set
    };
    void mergePending() const;

    QHash<QByteArray, Term> m_terms;
    QList<QByteArray> m_byId;
    mutable std::vector<uint64_t> m_sorted;
    mutable std::vector<uint64_t> m_pending;
};

} // namespace yams::symspell
