/*
 * Turns raw text and word files into normalised lower-case terms, and finds known words close to a
 * misspelt one. loadDictionaries fills an engine and a word set, mainly through loadWordFile; the
 * index may stop at a cap while the set goes on growing. wordsByFoldedForm keys the words of a set
 * that folding changes, and nearWordsInSet probes the set and those keys together. The loaders
 * poll the current thread's interruption request, so a long load can stop between two lines.
 */
#include "spelling/spellwords.h"

#include "spelling/symspell.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <limits>

namespace {

bool isInterrupted()
{
    return QThread::currentThread()->isInterruptionRequested();
}

// Compares byte ranges, so the C locale has no influence and bytes of a multi-byte UTF-8 character
// never count as letters.
bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The newline is missing because loadWordFile splits lines at it; the carriage return is here so
// that lines ending in CR LF are trimmed clean.
bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The word rule on lower-case ASCII bytes.
bool asciiPassesWordRule(const char *begin, const char *end)
{
    if (end - begin < 2)
        return false;
    bool letter = false;
    for (const char *p = begin; p < end; ++p) {
        if (*p >= '0' && *p <= '9')
            return false;
        if (*p == '@')
            return false;
        letter = letter || isAsciiLetter(*p);
    }
    // The length test must come first, as std::equal reads four bytes. "http" itself is refused as
    // well as anything that starts with it.
    return letter && !(end - begin >= 4 && std::equal(begin, begin + 4, "http"));
}

// Trims first, then lowers a copy, so the caller's bytes stay as they are. "'Don't2" becomes
// "don't"; "R2D2" is trimmed to "R2D" and refused for the digit inside; "123" is trimmed to
// nothing and refused as too short.
std::optional<QByteArray> normalizeAscii(const char *begin, const char *end)
{
    while (begin < end && !isAsciiLetter(*begin))
        ++begin;
    while (end > begin && !isAsciiLetter(end[-1]))
        --end;
    QByteArray term(begin, end - begin);
    for (char &c : term) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    if (!asciiPassesWordRule(term.cbegin(), term.cend()))
        return std::nullopt;
    return term;
}

bool isAscii(const char *begin, const char *end)
{
    for (const char *p = begin; p < end; ++p) {
        // Where char is signed, bytes from 0x80 up are negative, and without the cast this
        // comparison would never be true.
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    }
    return true;
}

std::optional<QByteArray> normalizeTerm(const char *begin, const char *end)
{
    if (isAscii(begin, end))
        return normalizeAscii(begin, end);
    // The bytes are wrapped without a copy, so they must stay alive during the call; the returned
    // term has storage of its own.
    return normalizeDictionaryTermAsText(QByteArray::fromRawData(begin, end - begin));
}

// The count after a term: digits alone above 0, saturating past the signed 64-bit range;
// anything else is the file's default.
int64_t parseCount(const char *p, const char *end, int64_t defaultCount)
{
    while (p < end && isAsciiSpace(*p))
        ++p;
    if (p == end)
        return defaultCount;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; p < end; ++p) {
        // A second number after the count also ends here, at the space between them: "house 12 7"
        // gets the default count, not 12.
        if (*p < '0' || *p > '9')
            return defaultCount;
        const int digit = *p - '0';
        // Tested before multiplying, since signed overflow is undefined. With 922337203685477580
        // read so far, a 7 still fits and gives exactly the maximum, while an 8 saturates.
        if (value > (kMax - digit) / 10)
            return kMax;
        value = value * 10 + digit;
    }
    return value > 0 ? value : defaultCount;
}

} // namespace

QString normalizeWord(const QString &text)
{
    // The ends are measured on the lowered copy because lower-casing can change the number of code
    // units. A text without letters comes out empty.
    const QString lower = text.toLower();
    qsizetype begin = 0, end = lower.size();
    while (begin < end && !lower.at(begin).isLetter())
        ++begin;
    while (end > begin && !lower.at(end - 1).isLetter())
        --end;
    return lower.mid(begin, end - begin);
}

bool passesWordRule(const QString &word)
{
    if (word.size() < 2)
        return false;
    bool letter = false;
    for (const QChar c : word) {
        if (c.isDigit() || c == QLatin1Char('@'))
            return false;
        letter = letter || c.isLetter();
    }
    return letter && !word.startsWith(QLatin1String("http"));
}

std::optional<QByteArray> normalizeDictionaryTerm(const QByteArray &bytes)
{
    return normalizeTerm(bytes.cbegin(), bytes.cend());
}

std::optional<QByteArray> normalizeDictionaryTermAsText(const QByteArray &bytes)
{
    // Bytes that are not valid UTF-8 decode to a replacement character, which is no letter, so at
    // either end of the term they are trimmed like punctuation.
    const QString word = normalizeWord(QString::fromUtf8(bytes));
    if (!passesWordRule(word))
        return std::nullopt;
    return word.toUtf8();
}

QString dictionaryFileForLanguage(const QString &code)
{
    // The whole code is compared, so "DE" finds its file but "de-AT" gets the empty name.
    const QString c = code.toLower();
    if (c == QLatin1String("en"))
        return QStringLiteral("frequency_dictionary_en_82_765.txt");
    if (c == QLatin1String("de"))
        return QStringLiteral("de-100k.txt");
    if (c == QLatin1String("es"))
        return QStringLiteral("es-100l.txt");
    if (c == QLatin1String("fr"))
        return QStringLiteral("fr-100k.txt");
    return {};
}

bool usesBuiltInSpellWords(const QString &code)
{
    return code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0;
}

int suggestibleWordsForLanguage(const QString &code)
{
    // The files list the words their language's text holds first, by count, then the
    // rest (shortest first in German, French and Spanish). English keeps the size its
    // suggestions were tuned on; German and French index every word their texts hold and
    // about 45,000 more of the rest, Spanish all its 86,000 words: each under 60 MB with
    // the whole word list. Beyond the index every word is still suggested one edit away.
    const QString c = code.toLower();
    if (c == QLatin1String("de") || c == QLatin1String("fr"))
        return 2 * kSpellPrimaryCap;
    // 0 means no limit, as loadWordFile takes a cap below 1 to index every accepted line.
    if (c == QLatin1String("es"))
        return 0;
    return kSpellPrimaryCap;
}

// Storing and probing must both use this function. Cutting the hash to 32 bits keeps the keys
// small, but equal keys do not prove equal words, so a hit still has to be compared.
quint32 foldedWordKey(const QString &folded)
{
    return quint32(qHash(folded));
}

FoldedWords wordsByFoldedForm(const QSet<QString> &words)
{
    FoldedWords byFolded;
    for (const QString &w : words) {
        const QString folded = yams::symspell::foldedText(w);
        // A word that folds to itself is left out, since a probe finds it in the set directly.
        // "groß" is stored under the key of "gross".
        if (folded != w)
            byFolded.insert(foldedWordKey(folded), w);
    }
    return byFolded;
}

// Builds every text one edit away from the folded word and looks each one up, so the cost grows
// with the length of the word and not with the size of the set. Five different Latin letters take
// 1 probe as they are, 125 with one letter changed, 4 swaps, 5 removals and 156 insertions. Words
// that differ only in accents come first in the result.
QList<yams::symspell::Suggestion> nearWordsInSet(const QString &word, const QSet<QString> &words,
                                                 const FoldedWords &byFolded, int maxDistance)
{
    using yams::symspell::Suggestion;
    const QString folded = yams::symspell::foldedText(word);
    // Distances are measured on decoded characters; on UTF-8 bytes one accented letter would count
    // as more than one.
    const std::u32string foldedInput = yams::symspell::foldLetters(QByteArrayView(folded.toUtf8()));
    const std::u32string written = yams::symspell::decodeUtf8(QByteArrayView(word.toUtf8()));
    QList<Suggestion> out;
    QSet<QString> found;
    const auto take = [&](const QString &candidate) {
        if (candidate == word || found.contains(candidate))
            return;
        // Marked before the distance is known, so a candidate reached by several probes is
        // measured once, even when it is then refused.
        found.insert(candidate);
        const QByteArray term = candidate.toUtf8();
        const std::u32string termFolded = yams::symspell::foldLetters(QByteArrayView(term));
        const std::u32string termWritten = yams::symspell::decodeUtf8(QByteArrayView(term));
        const int distance = yams::symspell::editDistance(foldedInput, termFolded, 1);
        if (distance > 1)
            return;
        // The second distance compares the words as written: for "uber" the candidate "über" has a
        // folded distance of 0 but 1 here. The limit is the longer length, which no edit distance
        // exceeds, so the value is not cut short.
        const int letters =
            yams::symspell::editDistance(written, termWritten, int(std::max(written.size(), termWritten.size())));
        out.append({term, distance, 0, letters});
    };
    const auto probe = [&](const QString &candidate) {
        // Both lookups are needed: the set answers for words that equal their folded form, the
        // hash for those that do not.
        if (words.contains(candidate))
            take(candidate);
        if (byFolded.isEmpty())
            return;
        // A hash shared by chance brings a word whose distance take() finds too far.
        const quint32 key = foldedWordKey(candidate);
        // Entries with the same key lie next to each other in a QMultiHash, so the walk ends at
        // the first different key.
        for (auto it = byFolded.constFind(key); it != byFolded.cend() && it.key() == key; ++it)
            take(it.value());
    };
    probe(folded);
    if (maxDistance < 1)
        return out;
    // The letters an edit may bring in: the Latin ones (folded words have no accents)
    // and those of the word itself, for other scripts.
    QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (const QChar c : folded) {
        if (c.isLetter() && !alphabet.contains(c))
            alphabet.append(c);
    }
    const qsizetype n = folded.size();
    QString edit = folded;
    for (qsizetype i = 0; i < n; ++i) {
        // One letter changed, in place and put back.
        const QChar own = folded.at(i);
        for (const QChar c : std::as_const(alphabet)) {
            if (c == own)
                continue;
            edit[i] = c;
            probe(edit);
        }
        edit[i] = own;
        // Swapping two equal neighbours would only give the word back.
        if (i + 1 < n && own != folded.at(i + 1)) {
            std::swap(edit[i], edit[i + 1]);
            probe(edit);
            std::swap(edit[i], edit[i + 1]);
        }
    }
    QString shorter;
    for (qsizetype i = 0; i < n; ++i) {
        shorter = folded;
        // In a doubled letter either removal gives the same text, as "hello" gives "helo" twice;
        // the found set in take() drops the repeat.
        shorter.remove(i, 1);
        probe(shorter);
    }
    QString longer;
    // Runs to n inclusive, so that a letter can also be added after the last one. The null
    // character only holds the place that each letter of the alphabet then fills.
    for (qsizetype i = 0; i <= n; ++i) {
        longer = folded.left(i) + QChar() + folded.mid(i);
        for (const QChar c : std::as_const(alphabet)) {
            longer[i] = c;
            probe(longer);
        }
    }
    return out;
}

// The first alternative needs a letter at both ends, the second takes a single letter. "don't" is
// one match and "dogs'" gives "dogs"; "Mp3" gives none, as there is no word boundary between a
// letter and a digit.
const QRegularExpression &spellWordPattern()
{
    // Without Unicode properties \b knows only ASCII word characters, and "über" would be
    // checked as "ber".
    static const QRegularExpression pattern(QStringLiteral(R"(\b[\p{L}][\p{L}'-]*[\p{L}]\b|\b[\p{L}]\b)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QString matchCase(const QString &word, const QString &replacement)
{
    // Also guards the at(0) calls below, which need a text that is not empty.
    if (word.isEmpty() || replacement.isEmpty())
        return replacement;
    // Must come before the test of the first letter, which a word in capitals passes too: "TEH"
    // with "the" gives "THE", "Teh" gives "The".
    if (word == word.toUpper())
        return replacement.toUpper();
    // QChar::isUpper is the Unicode upper-case letter category, A to Z among ASCII.
    if (word.at(0).isUpper())
        return replacement.at(0).toUpper() + replacement.mid(1);
    return replacement;
}

// The order matters: loadDictionaries gives earlier entries higher counts, so a new word's place
// in the list sets its count and shifts those after it.
std::span<const char *const> builtInSpellWords()
{
    // A plain constant array: it is never destroyed, so a dictionary loader still
    // running while the program exits reads valid memory.
    static constexpr const char *words[]{
        "a", "able", "about", "above", "account", "across", "action", "add", "after", "again", "against", "all",
        "allow", "almost", "along", "also", "always", "am", "an", "and", "another", "any", "application", "are",
        "area", "around", "as", "ask", "at", "available", "back", "be", "because", "been", "before", "being",
        "below", "best", "better", "between", "big", "book", "both", "build", "business", "but", "by", "calendar",
        "call", "can", "case", "change", "check", "child", "clear", "click", "close", "code", "column", "come",
        "command", "company", "complete", "contact", "copy", "correct", "could", "create", "current", "custom",
        "data", "database", "date", "day", "delete", "detail", "did", "different", "display", "do", "document",
        "does", "done", "down", "edit", "editor", "email", "empty", "end", "entry", "error", "event", "every",
        "example", "file", "filter", "find", "first", "fix", "folder", "for", "form", "format", "from", "full",
        "get", "go", "good", "grid", "group", "had", "has", "have", "help", "hide", "history", "home", "how", "if",
        "ignore", "import", "in", "include", "information", "insert", "is", "it", "item", "its", "keep", "key",
        "label", "last", "left", "like", "line", "list", "load", "local", "make", "many", "may", "menu", "more",
        "move", "name", "new", "no", "not", "note", "notepad", "now", "number", "of", "off", "on", "one", "open",
        "option", "or", "order", "other", "outline", "page", "panel", "part", "phone", "phonebook", "place",
        "please", "press", "print", "project", "query", "read", "record", "redo", "release", "remove", "replace",
        "right", "roadmap", "row", "rule", "run", "same", "save", "screen", "search", "select", "selection",
        "server", "set", "setting", "should", "show", "side", "simple", "since", "small", "sort", "spell",
        "spelling", "start", "status", "larkspan", "sub", "suggest", "support", "system", "tab", "table",
        "template", "text", "than", "that", "the", "their", "then", "there", "these", "thing", "this", "time", "to",
        "today", "toggle", "tool", "top", "type", "undo", "update", "up", "use", "user", "value", "version",
        "view", "visible", "was", "way", "week", "when", "where", "which", "while", "will", "with", "word", "work",
        "would", "write", "year", "yes", "you", "your",
    };
    return words;
}

int loadWordFile(yams::symspell::SymSpell *engine, const QString &path, int64_t defaultCount, int cap,
                 QSet<QString> &words)
{
    if (!engine)
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = file.readAll();
    const char *p = data.cbegin();
    const char *const end = data.cend();
    // Skips a UTF-8 byte order mark. Left in place, it would hide a "#" at the start of the first
    // line, and that comment would be read as a term.
    if (end - p >= 3 && std::equal(p, p + 3, "\xEF\xBB\xBF"))
        p += 3;
    int indexed = 0;
    while (p < end) {
        if (isInterrupted())
            break;
        const char *lineEnd = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
        // The last line may have no newline.
        if (!lineEnd)
            lineEnd = end;
        const char *b = p, *e = lineEnd;
        // Moved on before any of the skips below, so that each pass through the loop makes
        // progress.
        p = lineEnd < end ? lineEnd + 1 : end;
        while (b < e && isAsciiSpace(*b))
            ++b;
        while (e > b && isAsciiSpace(e[-1]))
            --e;
        if (b == e || *b == '#')
            continue;
        // The term ends at the first space and the rest is the count: "house 250" gives "house"
        // and 250.
        const char *termEnd = b;
        while (termEnd < e && !isAsciiSpace(*termEnd))
            ++termEnd;
        const std::optional<QByteArray> term = normalizeTerm(b, termEnd);
        if (!term)
            continue;
        // Inserted before the cap is looked at, so words past it still count as correct although
        // they are not indexed.
        words.insert(QString::fromUtf8(*term));
        if (cap < 1 || indexed < cap) {
            engine->addTerm(*term, parseCount(termEnd, e, defaultCount));
            // Counts accepted lines and not distinct words: a word listed twice uses two places
            // under the cap.
            ++indexed;
        }
    }
    return indexed;
}

std::unique_ptr<yams::symspell::SymSpell> loadDictionaries(const QString &primary, const QStringList &extras,
                                                           int &wordCount, bool &primaryFound, QSet<QString> &words,
                                                           bool withBuiltInWords, int cap)
{
    auto engine = std::make_unique<yams::symspell::SymSpell>(kSpellMaxEditDistance, kSpellPrefixLength);
    int count = 0;
    // Counts fall by one from entry to entry, so among these words the earlier ones weigh more.
    int64_t builtInCount = 10000;
    const std::span<const char *const> builtIn =
        withBuiltInWords ? builtInSpellWords() : std::span<const char *const>();
    for (const char *entry : builtIn) {
        if (isInterrupted())
            return nullptr;
        // The list goes through the same word rule as the files, so the one-letter "a" is dropped
        // here.
        if (const std::optional<QByteArray> term = normalizeDictionaryTerm(QByteArray(entry))) {
            engine->addTerm(*term, builtInCount);
            words.insert(QString::fromUtf8(*term));
            ++count;
        }
        // Lowered for refused entries too: "a" uses up 10000 and "able" gets 9999.
        --builtInCount;
    }
    // Asked separately because loadWordFile returns 0 both for a file it cannot open and for one
    // without an accepted line.
    primaryFound = QFileInfo::exists(primary);
    count += loadWordFile(engine.get(), primary, kSpellDefaultCount, cap, words);
    for (const QString &extra : extras) {
        if (isInterrupted())
            return nullptr;
        // A cap of 0 indexes every word of the extra files, however low the cap of the primary
        // file is.
        count += loadWordFile(engine.get(), extra, kSpellDefaultCount, 0, words);
    }
    // Set only on the way to a returned engine; after a null return it keeps the caller's value,
    // while the word set may already be partly filled. A word found in two sources is counted
    // twice.
    wordCount = count;
    engine->flush();
    return engine;
}
