#pragma once

#include "spelling/symspellstore.h"

#include <QSet>

#include <memory>
#include <string>
#include <string_view>

namespace yams::symspell {

// One answer of a lookup: a dictionary term, its edit distance to the word looked up, the
// edits as written and its count. The distance counts a letter and its accented or plain
// form, "ß" and "ss", and a capital and its small letter as the same; letterDistance counts
// every code point that differs, so of two terms equally far the one that only differs in
// accents comes first.
struct Suggestion
{
    QByteArray term;
    int distance = 0;
    int64_t count = 0;
    int letterDistance = 0;
};

// The code points of UTF-8 text; a malformed byte stands for itself.
std::u32string decodeUtf8(QByteArrayView bytes);
// The code points of UTF-8 text in small letters without their accents: "Straße" gives
// "strasse", "éxito" "exito", "cœur" "coeur". Letters of other scripts stay as they are.
std::u32string foldLetters(QByteArrayView bytes);
// The same on text, for word sets keyed by their folded form.
QString foldedText(const QString &text);

// The optimal-string-alignment distance of two code-point strings (an exchange of two
// adjacent letters costs 1), or max + 1 as soon as it is known to exceed max.
int editDistance(std::u32string_view a, std::u32string_view b, int max);
// The same over the code points of two UTF-8 strings.
int editDistance(const QByteArray &a, const QByteArray &b, int max);

// FNV-1a over the code points, with the length (up to 3) in the low bits.
uint32_t deleteHash(std::u32string_view codePoints);

// A symmetric-delete spelling index: every term is filed under the strings that arise
// from the first prefixLength letters of its folded form by deleting up to
// maxEditDistance letters, so a lookup only computes distances to terms that share such a
// string with the word, and a word missing only its accents finds them at distance 0.
class SymSpell
{
public:
    SymSpell(int maxEditDistance, int prefixLength, std::unique_ptr<ISymSpellStore> store = nullptr);

    // True when the term was new. A count of 0 or less is refused (false); a known term
    // only has its count raised, saturating at the largest signed 64-bit value (false).
    bool addTerm(const QByteArray &term, int64_t count);
    // The closest terms within the distance (a negative one means the engine's): those
    // that differ in fewer letters as written first, then the most frequent. A known word
    // gives itself alone.
    QList<Suggestion> lookup(const QByteArray &input, int maxEditDistance) const;

    // Lets the store settle what it batched (the loader calls it when the words are in).
    Status flush() { return m_store->flush(); }

    // The deletes a term is filed under, as UTF-8.
    QSet<QByteArray> prefixDeletes(const QByteArray &term) const;

    int maxEditDistance() const { return m_maxEditDistance; }
    int prefixLength() const { return m_prefixLength; }
    int maxTermLength() const { return m_maxTermLength; }
    const ISymSpellStore &store() const { return *m_store; }

private:
    std::unique_ptr<ISymSpellStore> m_store;
    int m_maxEditDistance;
    int m_prefixLength;
    // In folded letters.
    int m_maxTermLength = 0;
};

// Orders suggestions as lookup() does: distance, then letters as written, then count.
bool suggestionBefore(const Suggestion &x, const Suggestion &y);

} // namespace yams::symspell
