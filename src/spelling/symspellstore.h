#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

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

// The in-memory store: two hash maps, never an error.
class MemoryStore final : public ISymSpellStore
{
public:
    Status addDelete(uint32_t deleteHash, const QByteArray &term) override;
    QList<QByteArray> termsForDelete(uint32_t deleteHash) const override;
    Status setTermCount(const QByteArray &term, int64_t count) override;
    std::optional<int64_t> termCount(const QByteArray &term) const override;
    bool containsTerm(const QByteArray &term) const override;
    Status clear() override;

private:
    QHash<QByteArray, int64_t> m_terms;
    // The same term may stand twice in one list when two of its deletes share a hash.
    QHash<uint32_t, QList<QByteArray>> m_deletes;
};

} // namespace yams::symspell
