/*
 * Judges words and offers corrections from a dictionary that a background thread loads when it is
 * first needed. Until the load is done each word counts as correct and there are no suggestions;
 * the ready signal tells callers to ask again. The worker fills a LoadResult of its own, and the
 * checker takes it over only if the language has not changed since the start. Verdicts are cached
 * by the word as typed, while the word sets hold normalized forms, so each change to the words,
 * the language or the on/off switch has to clear the cache.
 */
#include "spelling/larkspellchecker.h"

#include "spelling/spellwords.h"
#include "spelling/symspell.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace {
// The category the log file keeps to itself (by name, so this library needs no
// link to the platform layer): what the loader reports is for the log, not the terminal.
Q_LOGGING_CATEGORY(lcSpellLog, "larkspan.logfile")
} // namespace

// Filled by the worker and read by the checker only after the thread has finished, so it needs no
// lock. The shared pointer keeps it alive for whichever side lets go last.
struct LarkSpellChecker::LoadResult
{
    std::unique_ptr<yams::symspell::SymSpell> engine;
    int wordCount = 0;
    bool dictionaryFound = false;
    QSet<QString> words;
    FoldedWords byFolded;
    qint64 elapsedMs = 0;
};

namespace {

// The custom word file holds no frequencies, so its words enter the index with this count.
constexpr int64_t kUserWordCount = 500;
constexpr int kMaxSuggestions = 10;
// Each cached verdict costs 1 whatever its length, so longer words are judged afresh each time
// instead of filling the cache with huge keys.
constexpr qsizetype kMaxCachedWordLength = 128;

} // namespace

LarkSpellChecker &LarkSpellChecker::instance()
{
    static LarkSpellChecker checker;
    return checker;
}

// The shutdown hooks are set only if the application object already exists, so the first call of
// instance() has to come after it.
LarkSpellChecker::LarkSpellChecker()
{
    // Threads must not outlive the event loop: the process-wide checker is destroyed only
    // after the application object.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &LarkSpellChecker::stopLoaders);
        // A program that never enters the event loop gets no aboutToQuit; stop the loaders
        // when the application object goes, before static data they read is destroyed.
        qAddPostRoutine([] { instance().stopLoaders(); });
    }
}

LarkSpellChecker::~LarkSpellChecker()
{
    stopLoaders();
}

// All loaders are asked to stop before the first wait, so they wind down side by side. The request
// only sets a flag; wait() lasts until the loader returns. A second call is harmless, since
// waiting for a finished thread returns at once.
void LarkSpellChecker::stopLoaders()
{
    const QList<QThread *> threads = findChildren<QThread *>(Qt::FindDirectChildrenOnly);
    for (QThread *thread : threads)
        thread->requestInterruption();
    for (QThread *thread : threads)
        thread->wait();
}

// The path does not depend on the language, so a word added under one language is also accepted
// under the others.
QString LarkSpellChecker::userDictionaryPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Larkspan");
    return folder + QStringLiteral("/spelling/custom.dic");
}

void LarkSpellChecker::setProgramFolder(const QString &folder)
{
    m_programFolder = folder;
}

QString LarkSpellChecker::programFolder() const
{
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

bool LarkSpellChecker::isCorrect(const QString &word)
{
    if (!m_enabled)
        return true;
    if (const bool *cached = m_cache.object(word))
        return *cached;
    const QString w = normalizeWord(word);
    if (!passesWordRule(w))
        return true;
    // Not cached, as this is no verdict yet. For a language without a dictionary m_loaded stays
    // false and each word passes here.
    if (!m_loaded) {
        beginLoad();
        return true;
    }
    // Custom words need their own lookup: they go into the suggestion index but not into m_words.
    const bool correct = m_ignored.contains(w) || m_custom.contains(w) || m_words.contains(w);
    if (word.size() <= kMaxCachedWordLength)
        m_cache.insert(word, new bool(correct), 1);
    return correct;
}

bool LarkSpellChecker::isCheckableWord(const QString &word)
{
    return passesWordRule(normalizeWord(word));
}

QStringList LarkSpellChecker::suggestions(const QString &word, int maxCount)
{
    const QString w = normalizeWord(word);
    if (!passesWordRule(w))
        return {};
    if (!m_loaded) {
        beginLoad();
        return {};
    }
    if (!m_engine)
        return {};
    // A larger wish is cut to 10; zero or less gives an empty list.
    const int limit = qMin(maxCount, kMaxSuggestions);
    QStringList result;
    if (limit < 1)
        return result;
    QList<yams::symspell::Suggestion> found = m_engine->lookup(w.toUtf8(), kSpellMaxEditDistance);
    found.removeIf([](const yams::symspell::Suggestion &s) { return s.term.isEmpty(); });
    // Distance 0 alone does not mean the same word; letterDistance must be 0 as well. Taking only
    // the first entry relies on lookup() putting the closest first.
    const bool exact = !found.isEmpty() && found.first().distance == 0 && found.first().letterDistance == 0;
    if (!exact) {
        // The index holds the most frequent words only; the rest of the language's words
        // come in when they differ in accents alone, and one edit away when the index has
        // nothing as close (the closer and more frequent words of the index come first).
        const int nearDistance = !found.isEmpty() && found.first().distance <= 1 ? 0 : 1;
        for (yams::symspell::Suggestion &near : nearWordsInSet(w, m_words, m_byFolded, nearDistance)) {
            const bool known = std::any_of(found.cbegin(), found.cend(), [&near](const yams::symspell::Suggestion &s) {
                return s.term == near.term;
            });
            if (known)
                continue;
            // A word missing from the index has no frequency and counts as 0 in the sort below.
            near.count = m_engine->store().termCount(near.term).value_or(0);
            found.append(near);
        }
        std::sort(found.begin(), found.end(), yams::symspell::suggestionBefore);
        if (!found.isEmpty()) {
            // The added words were appended at the end, so the closest is known only after the
            // sort. Distances 1, 1, 2 leave the two at 1.
            const int closest = found.first().distance;
            found.removeIf([closest](const yams::symspell::Suggestion &s) { return s.distance != closest; });
        }
    }
    for (const yams::symspell::Suggestion &s : std::as_const(found)) {
        if (s.distance == 0 && s.letterDistance == 0)
            continue;
        result.append(matchCase(word, QString::fromUtf8(s.term)));
        if (result.size() >= limit)
            break;
    }
    // Different terms can read the same once matchCase has adapted them. The limit was applied
    // before this, so the list may end up shorter.
    result.removeDuplicates();
    return result;
}

// False means either that the word was refused or that it could not be stored; in the second case
// it is still accepted until the language changes or the program ends.
bool LarkSpellChecker::addToDictionary(const QString &word)
{
    const QString w = normalizeWord(word);
    if (!passesWordRule(w))
        return false;
    m_custom.insert(w);
    m_cache.clear();
    emit changed();
    // Without a loaded engine there is nothing to index into; the load started here reads the
    // custom file when it finishes and indexes the word then.
    if (m_loaded)
        indexWord(w, kUserWordCount);
    else
        beginLoad();
    const QString path = userDictionaryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray line = w.toUtf8() + '\n';
    // A short write leaves the word known for this run only, as an unwritable file does.
    return file.write(line) == line.size() && file.flush();
}

void LarkSpellChecker::indexWord(const QString &word, int64_t count)
{
    const QString w = normalizeWord(word);
    if (m_engine && passesWordRule(w))
        m_engine->addTerm(w.toUtf8(), count);
}

// Ignored words are not written to a file, and setLanguage leaves them in place, so they hold for
// the whole run.
void LarkSpellChecker::ignore(const QString &word)
{
    const QString w = normalizeWord(word);
    if (w.isEmpty())
        return;
    m_ignored.insert(w);
    m_cache.clear();
    emit changed();
}

// Only isCorrect heeds this switch; suggestions and loading work the same when it is off.
void LarkSpellChecker::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    m_cache.clear();
    emit changed();
}

void LarkSpellChecker::setLanguage(const QString &code)
{
    const QString c = code.toLower();
    if (c == m_language)
        return;
    m_language = c;
    // Marks loads already under way as outdated. A loader started at generation 4 finds 5 when it
    // finishes, and its result is dropped, so there is no need to wait for it here.
    ++m_generation;
    for (QThread *thread : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        thread->requestInterruption();
    m_cache.clear();
    m_words.clear();
    m_byFolded.clear();
    m_loaded = false;
    m_loadStarted = false;
    m_engine.reset();
    m_pendingEngine.reset();
    m_custom.clear();
    const QString file = dictionaryFileForLanguage(c);
    qCInfo(lcSpellLog, "[spell] language set to '%s' (%s)", c.toLocal8Bit().constData(),
          file.isEmpty() ? "no dictionary shipped — spell check disabled" : file.toLocal8Bit().constData());
    emit changed();
    // The dictionary loads when a word is first checked (an editor opens), not here:
    // choosing a language at start-up costs nothing.
    if (file.isEmpty())
        emit ready();
}

void LarkSpellChecker::requestLoad()
{
    beginLoad();
}

void LarkSpellChecker::beginLoad()
{
    if (m_loadStarted)
        return;
    const QString file = dictionaryFileForLanguage(m_language);
    if (file.isEmpty()) {
        qCInfo(lcSpellLog, "[spell] no dictionary for language '%s' — spell check inactive", m_language.toLocal8Bit().constData());
        return;
    }
    m_loadStarted = true;
    const QString folder = programFolder();
    const QString primary = folder + QStringLiteral("/spell/") + file;
    // The built-in words and the American extra list are English; another language would
    // take their words as its own.
    const bool english = usesBuiltInSpellWords(m_language);
    const QString extraName = QStringLiteral("data/spelling/en_US.txt");
    const QStringList extras = english ? QStringList{folder + QLatin1Char('/') + extraName,
                                                     QDir::currentPath() + QLatin1Char('/') + extraName,
                                                     QDir(folder).filePath(QStringLiteral("../") + extraName)}
                                       : QStringList{};
    const int cap = suggestibleWordsForLanguage(m_language);
    qCInfo(lcSpellLog, "[spell] loading dictionary in background (maxEditDistance=%d prefix=%d cap=%d)", kSpellMaxEditDistance,
          kSpellPrefixLength, cap);
    auto result = std::make_shared<LoadResult>();
    const quint64 generation = m_generation;
    // The worker gets copies and touches no member, so language and program folder may change
    // while it runs.
    QThread *thread = QThread::create([primary, extras, result, english, cap] {
        QElapsedTimer timer;
        timer.start();
        result->engine = loadDictionaries(primary, extras, result->wordCount, result->dictionaryFound, result->words,
                                          english, cap);
        if (result->engine)
            result->byFolded = wordsByFoldedForm(result->words);
        result->elapsedMs = timer.elapsed();
    });
    // Being a direct child is what lets stopLoaders and setLanguage find the thread.
    thread->setParent(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Passing this as the context makes the handler run in the checker's thread, where the members
    // may be changed without a lock.
    connect(thread, &QThread::finished, this, [this, result, generation] { onLoadFinished(result, generation); });
    thread->start(QThread::LowPriority);
}

void LarkSpellChecker::onLoadFinished(const std::shared_ptr<LoadResult> &result, quint64 generation)
{
    if (generation != m_generation)
        return;
    m_pendingEngine = std::move(result->engine);
    m_words = std::move(result->words);
    m_byFolded = std::move(result->byFolded);
    m_wordCount = result->wordCount;
    m_dictionaryFound = result->dictionaryFound;
    m_loadMs = result->elapsedMs;
    m_engine = std::move(m_pendingEngine);
    // Set even when no engine came back; suggestions then returns nothing while words are still
    // judged by the sets.
    m_loaded = true;
    m_cache.clear();
    // Has to follow the engine's handover, because indexWord drops words while there is no engine,
    // and precede ready, so that listeners who check again find the custom words.
    loadUserDictionary();
    if (m_dictionaryFound)
        qCInfo(lcSpellLog, "[spell] ACTIVE — %d words indexed in %lld ms", m_wordCount, static_cast<long long>(m_loadMs));
    else
        qCWarning(lcSpellLog, "[spell] ACTIVE but the frequency dictionary was NOT found — running on %d built-in words only, so "
                 "most real words will be underlined. Expected it beside the executable at "
                 "spell/frequency_dictionary_en_82_765.txt",
                 m_wordCount);
    emit ready();
}

// Adds to m_custom without clearing it, so a word added during the load stays known even if it
// could not be written to the file.
void LarkSpellChecker::loadUserDictionary()
{
    QFile file(userDictionaryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        const QString w = normalizeWord(QString::fromUtf8(file.readLine()));
        if (w.isEmpty())
            continue;
        indexWord(w, kUserWordCount);
        m_custom.insert(w);
    }
}
