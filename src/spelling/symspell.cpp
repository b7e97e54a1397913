#include "spelling/symspell.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace yams::symspell {

int editDistance(const QByteArray &a, const QByteArray &b, int max)
{
    const int n = int(a.size()), m = int(b.size());
    if (std::abs(n - m) > max)
        return max + 1;
    // Three rows: two back (for the exchange), the last and the current.
    std::vector<int> twoBack(m + 1), previous(m + 1), current(m + 1);
    for (int j = 0; j <= m; ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int rowMin = i;
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int value = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, twoBack[j - 2] + 1);
            current[j] = value;
            rowMin = std::min(rowMin, value);
        }
        if (rowMin > max)
            return max + 1;
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    const int result = previous[m];
    return result > max ? max + 1 : result;
}

uint32_t deleteHash(const QByteArray &bytes)
{
    uint32_t hash = 2166136261u;
    for (char c : bytes) {
        hash ^= uint32_t(int32_t(static_cast<signed char>(c)));
        hash *= 16777619u;
    }
    return hash | uint32_t(std::min<qsizetype>(bytes.size(), 3));
}

SymSpell::SymSpell(int maxEditDistance, int prefixLength, std::unique_ptr<ISymSpellStore> store)
    : m_store(store ? std::move(store) : std::make_unique<MemoryStore>()),
      m_maxEditDistance(maxEditDistance),
      m_prefixLength(prefixLength)
{
}

QSet<QByteArray> SymSpell::prefixDeletes(const QByteArray &term) const
{
    QSet<QByteArray> deletes;
    if (term.size() <= m_maxEditDistance)
        deletes.insert(QByteArray());
    const QByteArray key = term.left(m_prefixLength);
    deletes.insert(key);
    // Breadth first: each level deletes one more byte from the strings of the last.
    QList<QByteArray> level{key};
    for (int distance = 1; distance <= m_maxEditDistance && !level.isEmpty(); ++distance) {
        QList<QByteArray> next;
        for (const QByteArray &s : std::as_const(level)) {
            for (qsizetype i = 0; i < s.size(); ++i) {
                QByteArray shorter = s;
                shorter.remove(i, 1);
                if (!deletes.contains(shorter)) {
                    deletes.insert(shorter);
                    next.append(shorter);
                }
            }
        }
        level = std::move(next);
    }
    return deletes;
}

bool SymSpell::addTerm(const QByteArray &term, int64_t count)
{
    if (count <= 0)
        return false;
    if (const std::optional<int64_t> old = m_store->termCount(term)) {
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        const int64_t sum = *old > kMax - count ? kMax : *old + count;
        m_store->setTermCount(term, sum);
        return false;
    }
    m_maxTermLength = std::max(m_maxTermLength, int(term.size()));
    const QSet<QByteArray> deletes = prefixDeletes(term);
    QList<uint32_t> hashes;
    hashes.reserve(deletes.size());
    for (const QByteArray &d : deletes)
        hashes.append(deleteHash(d));
    return m_store->addTermEntry(term, count, hashes).ok();
}

QList<Suggestion> SymSpell::lookup(const QByteArray &input, int maxEditDistance) const
{
    const int d = maxEditDistance < 0 ? m_maxEditDistance : std::min(maxEditDistance, m_maxEditDistance);
    QList<Suggestion> results;
    const int inputLength = int(input.size());
    if (m_maxTermLength >= 1 && inputLength - d > m_maxTermLength)
        return results;
    if (const std::optional<int64_t> count = m_store->termCount(input)) {
        results.append({input, 0, *count});
        return results;
    }
    if (d == 0)
        return results;

    int best = d;
    QSet<QByteArray> seenTerms{input};
    QSet<QByteArray> seenDeletes;
    const int inputPrefixLength = std::min(inputLength, m_prefixLength);
    QList<QByteArray> candidates{input.left(inputPrefixLength)};
    for (qsizetype k = 0; k < candidates.size(); ++k) {
        const QByteArray c = candidates.at(k);
        const int candidateLength = int(c.size());
        const int lengthDiff = inputPrefixLength - candidateLength;
        if (lengthDiff > best)
            break;
        for (const QByteArray &t : m_store->termsForDelete(deleteHash(c))) {
            const int termLength = int(t.size());
            if (t == input || std::abs(termLength - inputLength) > best || termLength < candidateLength
                || (termLength == candidateLength && t != c))
                continue;
            const int termPrefixLength = std::min(termLength, m_prefixLength);
            if (termPrefixLength > inputPrefixLength && termPrefixLength - candidateLength > best)
                continue;
            if (!c.isEmpty()) {
                // The bytes of the candidate must appear in order among the term's first bytes,
                // which throws out most of a bucket's unrelated terms before any distance.
                const int limit = std::min(termLength, 7);
                int cursor = 0;
                bool inOrder = true;
                for (char byte : c) {
                    while (cursor < limit && t[cursor] != byte)
                        ++cursor;
                    if (cursor >= limit) {
                        inOrder = false;
                        break;
                    }
                }
                if (!inOrder)
                    continue;
            }
            if (seenTerms.contains(t))
                continue;
            seenTerms.insert(t);
            const int dist = editDistance(input, t, best);
            if (dist > best)
                continue;
            const int64_t count = m_store->termCount(t).value_or(0);
            if (dist < best) {
                results.clear();
                best = dist;
            }
            results.append({t, dist, count});
        }
        if (lengthDiff < m_maxEditDistance && candidateLength <= m_prefixLength && lengthDiff < best) {
            for (int i = 0; i < candidateLength; ++i) {
                QByteArray shorter = c;
                shorter.remove(i, 1);
                if (!seenDeletes.contains(shorter)) {
                    seenDeletes.insert(shorter);
                    candidates.append(shorter);
                }
            }
        }
    }
    std::sort(results.begin(), results.end(), [](const Suggestion &x, const Suggestion &y) {
        return x.distance != y.distance ? x.distance < y.distance : x.count > y.count;
    });
    // Only the closest distance survives (the bound may have shrunk after some were kept).
    if (!results.isEmpty()) {
        const int closest = results.first().distance;
        results.erase(std::remove_if(results.begin(), results.end(),
                                     [closest](const Suggestion &s) { return s.distance != closest; }),
                      results.end());
    }
    return results;
}

} // namespace yams::symspell
