#pragma once

#include <QByteArray>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

class QRegularExpression;

namespace yams::symspell {
class SymSpell;
struct Suggestion;
}

// What counts as a word for spell checking, and where the words of a dictionary come
// from. Everything here is pure or works only on its arguments, so the loader can run on
// a thread of its own.

// Lower-cases the text and strips everything but letters from both ends: "'Hello!'"
// gives "hello", "2nd" gives "nd"; apostrophes and hyphens between letters stay.
QString normalizeWord(const QString &text);
// Whether a normalised word is checked at all: two code units or more, no digit, a
// letter, no "@", not a link.
bool passesWordRule(const QString &word);
// The UTF-8 form of the normalised word, or nothing when the word rule refuses it. ASCII
// bytes are normalised in place; anything else goes through normalizeWord.
std::optional<QByteArray> normalizeDictionaryTerm(const QByteArray &bytes);
// The same through the text functions whatever the bytes are: the reference that the
// ASCII path must agree with.
std::optional<QByteArray> normalizeDictionaryTermAsText(const QByteArray &bytes);
// The word file of a language ("en", "de", "es", "fr", in any case), or "" for none.
QString dictionaryFileForLanguage(const QString &code);

// The words of the pattern that the highlighter, the scan and the spell-check run share:
// letters with apostrophes and hyphens inside, Unicode-aware, compiled once.
const QRegularExpression &spellWordPattern();

// The replacement written in the case of the word it replaces: all capitals when the
// word equals its upper-case form, a leading capital when the word starts with an
// upper-case letter, else as it is. Either text empty: the replacement unchanged.
QString matchCase(const QString &word, const QString &replacement);

// The words the English dictionary knows, even without a word file: the program's own
// words among them. Other languages leave them out, so an English word is not taken
// for a French or Spanish one.
std::span<const char *const> builtInSpellWords();
// Whether a language (its code in any case) starts from the built-in words.
bool usesBuiltInSpellWords(const QString &code);

constexpr int kSpellMaxEditDistance = 2;
constexpr int kSpellPrefixLength = 5;
constexpr int kSpellPrimaryCap = 30000;
constexpr int kSpellDefaultCount = 100;

// How many of a language's most frequent words are indexed for suggestions two edits
// away; every other word of its file is still suggested one edit away (accents aside).
int suggestibleWordsForLanguage(const QString &code);

// The words of a set whose folded form differs from them, under a 32-bit hash of that
// form: a word costs a hash node and shares its text with the set.
using FoldedWords = QMultiHash<quint32, QString>;
FoldedWords wordsByFoldedForm(const QSet<QString> &words);
quint32 foldedWordKey(const QString &folded);

// The words of the set whose folded letters are at most one edit from the word's,
// counting a letter and its accented form, "ß" and "ss" as the same: the known words
// that the index leaves out still come back for a near miss. With maxDistance 0 only
// those differing in accents alone. The word itself is left out; the counts are 0.
QList<yams::symspell::Suggestion> nearWordsInSet(const QString &word, const QSet<QString> &words,
                                                 const FoldedWords &byFolded, int maxDistance = 1);

// Reads one word file into the engine and the word set: every accepted line becomes a
// known word; the first `cap` of them (all when cap < 1) are indexed for suggestions.
// Returns the number indexed; 0 when the file cannot be read. Stops early when the
// current thread is asked to.
int loadWordFile(yams::symspell::SymSpell *engine, const QString &path, int64_t defaultCount, int cap,
                 QSet<QString> &words);
// Builds an engine from the built-in words (unless left out), the primary file (its
// first cap words indexed) and the extra files, in that order. Null when the current
// thread was asked to stop on the way.
std::unique_ptr<yams::symspell::SymSpell> loadDictionaries(const QString &primary, const QStringList &extras,
                                                           int &wordCount, bool &primaryFound, QSet<QString> &words,
                                                           bool withBuiltInWords = true, int cap = kSpellPrimaryCap);
