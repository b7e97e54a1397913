/*
 * Finds the dictionary terms nearest to a word without measuring the whole dictionary. addTerm()
 * folds a term, takes its first letters and has the store file it under the hash of each string
 * they give by deletion. lookup() shortens the word in the same way, reads the terms under those
 * hashes and measures only the ones that pass a few cheap checks. Both sides must fold, cut and
 * hash alike, or a term is filed where no lookup searches.
 */
#include "spelling/symspell.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace yams::symspell {

namespace {

// Up to two letters that a code point folds to; the second is 0 for one.
using Folded = std::array<char32_t, 2>;

constexpr char32_t kFoldTableSize = 0x2000;

// Worked out once from the Unicode decompositions for the Latin, Greek and Cyrillic
// blocks, which hold every letter a word file of ours has; letters beyond stay as they are.
const std::vector<Folded> &foldTable()
{
    static const std::vector<Folded> table = [] {
        std::vector<Folded> t(kFoldTableSize);
        for (char32_t cp = 0; cp < kFoldTableSize; ++cp) {
            char32_t c = QChar::toLower(cp);
            // Canonical decompositions put the base letter first: é is e and an acute.
            for (int depth = 0; depth < 4 && c >= 0x80 && QChar::decompositionTag(c) == QChar::Canonical; ++depth) {
                // One round takes off one mark: ế gives ê, and ê gives e.
                const QString parts = QChar::decomposition(c);
                if (parts.isEmpty() || !parts.at(0).isLetter())
                    break;
                c = parts.at(0).unicode();
            }
            Folded f{c, 0};
            // Letters such as ø and ł have no canonical decomposition and are mapped by hand.
            // Coming after the loop, the mapping also serves accented forms: ǿ loses its acute
            // first, then becomes o.
            switch (c) {
            case U'ß':
            case U'ẞ':
                f = {U's', U's'};
                break;
            case U'æ':
                f = {U'a', U'e'};
                break;
            case U'œ':
                f = {U'o', U'e'};
                break;
            case U'ø':
                f = {U'o', 0};
                break;
            case U'ł':
                f = {U'l', 0};
                break;
            case U'đ':
                f = {U'd', 0};
                break;
            case U'ı':
                f = {U'i', 0};
                break;
            case U'\u2019':
                f = {U'\'', 0};
                break;
            default:
                break;
            }
            t[cp] = f;
        }
        return t;
    }();
    return table;
}

// A byte that starts no complete sequence is passed on alone and moves the walk by one, so good
// text right after it is still read.
template<typename Emit>
void decodeEach(QByteArrayView bytes, Emit sink)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            sink(char32_t(b));
            ++p;
            continue;
        }
        // A continuation byte in leading position gets 0 and counts as malformed. For C3 A9 one
        // byte follows: 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9, é.
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : b & 0x1F;
        // The following bytes must all lie before the end, so p[i] never reads past it.
        bool ok = extra > 0 && end - p > extra;
        for (int i = 1; ok && i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (!ok) {
            sink(char32_t(b));
            ++p;
            continue;
        }
        sink(cp);
        p += extra + 1;
    }
}

void appendFolded(std::u32string &out, char32_t cp)
{
    if (cp >= U'A' && cp <= U'Z') {
        out.push_back(cp + 32);
        return;
    }
    if (cp < 0x80 || cp >= kFoldTableSize) {
        out.push_back(cp);
        return;
    }
    const Folded &f = foldTable()[cp];
    out.push_back(f[0]);
    if (f[1])
        out.push_back(f[1]);
}

QByteArray utf8Of(std::u32string_view s)
{
    return QString::fromUcs4(s.data(), qsizetype(s.size())).toUtf8();
}

// Whether the letters of the candidate appear in order among the term's first letters.
bool inOrderWithin(std::u32string_view candidate, std::u32string_view term, size_t span)
{
    const size_t limit = std::min(term.size(), span);
    // Taking the earliest match for each letter leaves the most room for the rest, so a failure
    // means there is no match. "hlo" passes for "hello" at positions 0, 2 and 4.
    size_t cursor = 0;
    for (char32_t c : candidate) {
        while (cursor < limit && term[cursor] != c)
            ++cursor;
        if (cursor >= limit)
            return false;
        ++cursor;
    }
    return true;
}

} // namespace

std::u32string decodeUtf8(QByteArrayView bytes)
{
    std::u32string out;
    out.reserve(size_t(bytes.size()));
    decodeEach(bytes, [&out](char32_t cp) { out.push_back(cp); });
    return out;
}

std::u32string foldLetters(QByteArrayView bytes)
{
    std::u32string out;
    out.reserve(size_t(bytes.size()) + 2);
    decodeEach(bytes, [&out](char32_t cp) { appendFolded(out, cp); });
    return out;
}

QString foldedText(const QString &text)
{
    // Most words have nothing to fold; they come back sharing the text's data.
    bool plain = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    // Going through UTF-8 gives the text the same folding as the terms. The temporary bytes live
    // until the call has returned.
    const std::u32string folded = foldLetters(QByteArrayView(text.toUtf8()));
    return QString::fromUcs4(folded.data(), qsizetype(folded.size()));
}

int editDistance(std::u32string_view a, std::u32string_view b, int max)
{
    const int n = int(a.size()), m = int(b.size());
    // One edit changes the length by one at most, so the length difference is a lower bound.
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
            // For "teh" and "the" at i = 3, j = 3 the last two letters are crossed, so the value
            // is twoBack[1] + 1 = 1; without this step it would be 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, twoBack[j - 2] + 1);
            current[j] = value;
            rowMin = std::min(rowMin, value);
        }
        // No later row can come back within max. An exchange reads two rows back, but the row
        // between holds a value at most one above the cell it reads.
        if (rowMin > max)
            return max + 1;
        // The row just filled moves to previous, the one before it to twoBack, and the oldest is
        // left to be overwritten. With an empty a, previous is still the starting row.
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    const int result = previous[m];
    return result > max ? max + 1 : result;
}

int editDistance(const QByteArray &a, const QByteArray &b, int max)
{
    return editDistance(decodeUtf8(a), decodeUtf8(b), max);
}

// Different strings can share a hash, so lookup() has to check the terms it gets. The length is
// OR-ed in and only sets bits: three letters or more leave both low bits set.
uint32_t deleteHash(std::u32string_view codePoints)
{
    uint32_t hash = 2166136261u;
    for (char32_t c : codePoints) {
        hash ^= uint32_t(c);
        hash *= 16777619u;
    }
    return hash | uint32_t(std::min<size_t>(codePoints.size(), 3));
}

bool suggestionBefore(const Suggestion &x, const Suggestion &y)
{
    if (x.distance != y.distance)
        return x.distance < y.distance;
    if (x.letterDistance != y.letterDistance)
        return x.letterDistance < y.letterDistance;
    if (x.count != y.count)
        return x.count > y.count;
    // Different terms never tie here, so the order does not depend on how the store returns them.
    return x.term < y.term;
}

// A null store is replaced by a MemoryStore. The two numbers decide which hashes a term is filed
// under, so they must stay the same once terms are in.
SymSpell::SymSpell(int maxEditDistance, int prefixLength, std::unique_ptr<ISymSpellStore> store)
    : m_store(store ? std::move(store) : std::make_unique<MemoryStore>()),
      m_maxEditDistance(maxEditDistance),
      m_prefixLength(prefixLength)
{
}

namespace {

// The deletes of a folded prefix, breadth first: each level deletes one more letter from
// the strings of the last.
std::vector<std::u32string> deletesOf(const std::u32string &key, int maxEditDistance, bool withEmpty)
{
    // The key comes first, as the string with no deletes. "abc" with a distance of 2 then gives
    // bc, ac, ab and, from these, c, b, a.
    std::vector<std::u32string> deletes{key};
    if (withEmpty && !key.empty())
        deletes.emplace_back();
    size_t levelBegin = 0;
    for (int distance = 1; distance <= maxEditDistance; ++distance) {
        const size_t levelEnd = deletes.size();
        for (size_t k = levelBegin; k < levelEnd; ++k) {
            // A copy, because push_back() may move the vector's strings.
            const std::u32string s = deletes[k];
            for (size_t i = 0; i < s.size(); ++i) {
                std::u32string shorter = s;
                shorter.erase(i, 1);
                if (std::find(deletes.begin(), deletes.end(), shorter) == deletes.end())
                    deletes.push_back(std::move(shorter));
            }
        }
        levelBegin = levelEnd;
    }
    return deletes;
}

} // namespace

QSet<QByteArray> SymSpell::prefixDeletes(const QByteArray &term) const
{
    // Must follow the steps of addTerm() to show what a term is filed under. The empty string
    // depends on the whole folded length, not on the prefix.
    const std::u32string folded = foldLetters(term);
    const std::u32string key = folded.substr(0, size_t(m_prefixLength));
    QSet<QByteArray> out;
    for (const std::u32string &d : deletesOf(key, m_maxEditDistance, int(folded.size()) <= m_maxEditDistance))
        out.insert(utf8Of(d));
    return out;
}

bool SymSpell::addTerm(const QByteArray &term, int64_t count)
{
    if (count <= 0)
        return false;
    if (const std::optional<int64_t> old = m_store->termCount(term)) {
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        // Compared before adding, since the sum itself could overflow; count is above 0, so kMax -
        // count cannot.
        const int64_t sum = *old > kMax - count ? kMax : *old + count;
        m_store->setTermCount(term, sum);
        return false;
    }
    const std::u32string folded = foldLetters(term);
    // Raised even if the store then fails: a value too large only makes lookup() search more,
    // while one too small would hide terms.
    m_maxTermLength = std::max(m_maxTermLength, int(folded.size()));
    const std::u32string key = folded.substr(0, size_t(m_prefixLength));
    const std::vector<std::u32string> deletes =
        deletesOf(key, m_maxEditDistance, int(folded.size()) <= m_maxEditDistance);
    QList<uint32_t> hashes;
    hashes.reserve(qsizetype(deletes.size()));
    for (const std::u32string &d : deletes) {
        const uint32_t h = deleteHash(d);
        // Two deletes with one hash would file the term twice under it.
        if (!hashes.contains(h))
            hashes.append(h);
    }
    return m_store->addTermEntry(term, count, hashes).ok();
}

QList<Suggestion> SymSpell::lookup(const QByteArray &input, int maxEditDistance) const
{
    // Terms are filed for m_maxEditDistance deletes only, so a wider search could miss some.
    const int d = maxEditDistance < 0 ? m_maxEditDistance : std::min(maxEditDistance, m_maxEditDistance);
    QList<Suggestion> results;
    const std::u32string folded = foldLetters(input);
    const int inputLength = int(folded.size());
    // Even after d deletions the word would be longer than the longest term. At 0 no term was
    // added through this object, and the check is left out.
    if (m_maxTermLength >= 1 && inputLength - d > m_maxTermLength)
        return results;
    // Matches the bytes as written: "exito" does not stop here for "éxito" but can find it below,
    // with distance 0 and letterDistance 1.
    if (const std::optional<int64_t> count = m_store->termCount(input)) {
        results.append({input, 0, *count, 0});
        return results;
    }

    const std::u32string written = decodeUtf8(input);
    int best = d;
    QSet<QByteArray> seenTerms{input};
    const int inputPrefixLength = std::min(inputLength, m_prefixLength);
    std::vector<std::u32string> candidates{folded.substr(0, size_t(inputPrefixLength))};
    std::u32string termFolded;
    // The list grows while it is walked, hence the index and the copied string. Shorter strings go
    // to the end, so once one has lost too many letters, the later ones have too.
    for (size_t k = 0; k < candidates.size(); ++k) {
        const std::u32string c = candidates[k];
        const int candidateLength = int(c.size());
        const int lengthDiff = inputPrefixLength - candidateLength;
        if (lengthDiff > best)
            break;
        for (const QByteArray &t : m_store->termsForDelete(deleteHash(c))) {
            if (t == input || seenTerms.contains(t))
                continue;
            termFolded.clear();
            decodeEach(t, [&termFolded](char32_t cp) { appendFolded(termFolded, cp); });
            const int termLength = int(termFolded.size());
            // The length difference alone can rule a term out. A term shorter than the candidate,
            // or as long but different, merely shares its hash.
            if (std::abs(termLength - inputLength) > best || termLength < candidateLength
                || (termLength == candidateLength && termFolded != c))
                continue;
            const int termPrefixLength = std::min(termLength, m_prefixLength);
            if (termPrefixLength > inputPrefixLength && termPrefixLength - candidateLength > best)
                continue;
            // The letters of the candidate must appear in order among the term's first
            // letters, which throws out most of a bucket's unrelated terms before any distance.
            if (!c.empty() && !inOrderWithin(c, termFolded, 7))
                continue;
            // Marked only after the checks, since a term turned down for one candidate may pass
            // with another. Once measured it needs no second try, because best never rises.
            seenTerms.insert(t);
            const int dist = editDistance(folded, termFolded, best);
            if (dist > best)
                continue;
            const std::u32string termWritten = decodeUtf8(t);
            // The distance cannot exceed the longer length, so with that as max the result is
            // exact.
            const int letters = editDistance(written, termWritten, int(std::max(written.size(), termWritten.size())));
            const int64_t count = m_store->termCount(t).value_or(0);
            if (dist < best) {
                results.clear();
                best = dist;
            }
            results.append({t, dist, count, letters});
        }
        // One more delete must still fit within best: at 1 only the full prefix is shortened, at 0
        // nothing is.
        if (lengthDiff < m_maxEditDistance && candidateLength <= m_prefixLength && lengthDiff < best) {
            for (int i = 0; i < candidateLength; ++i) {
                std::u32string shorter = c;
                shorter.erase(size_t(i), 1);
                if (std::find(candidates.begin(), candidates.end(), shorter) == candidates.end())
                    candidates.push_back(std::move(shorter));
            }
        }
    }
    std::sort(results.begin(), results.end(), suggestionBefore);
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
