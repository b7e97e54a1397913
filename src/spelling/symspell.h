#pragma once

#include "spelling/symspellstore.h"

#include <QSet>

#include <memory>

namespace yams::symspell {

// One answer of a lookup: a dictionary term, its edit distance to the word looked up and
// its count.
struct Suggestion
{
    QByteArray term;
    int distance = 0;
    int64_t count = 0;
};

// The optimal-string-alignment distance of two byte strings (an exchange of two adjacent
// bytes costs 1), or max + 1 as soon as it is known to exceed max.
int editDistance(const QByteArray &a, const QByteArray &b, int max);

// FNV-1a over the bytes, with the length (up to 3) in the low bits.
uint32_t deleteHash(const QByteArray &bytes);

// A symmetric-delete spelling index: every term is filed under the strings that arise
// from its first prefixLength bytes by deleting up to maxEditDistance bytes, so a lookup
// only computes distances to terms that share such a string with the word.
class SymSpell
{
public:
    SymSpell(int maxEditDistance, int prefixLength, std::unique_ptr<ISymSpellStore> store = nullptr);

    // True when the term was new. A count of 0 or less is refused (false); a known term
    // only has its count raised, saturating at the largest signed 64-bit value (false).
    bool addTerm(const QByteArray &term, int64_t count);
    // The closest terms within the distance (a negative one means the engine's), the
    // most frequent first among equally close ones. A known word gives itself alone.
    QList<Suggestion> lookup(const QByteArray &input, int maxEditDistance) const;

    QSet<QByteArray> prefixDeletes(const QByteArray &term) const;

    int maxEditDistance() const { return m_maxEditDistance; }
    int prefixLength() const { return m_prefixLength; }
    int maxTermLength() const { return m_maxTermLength; }
    const ISymSpellStore &store() const { return *m_store; }

private:
    std::unique_ptr<ISymSpellStore> m_store;
    int m_maxEditDistance;
    int m_prefixLength;
    int m_maxTermLength = 0;
};

} // namespace yams::symspell
