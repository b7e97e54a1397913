#include "spelling/larkspellchecker.h"

#include "spelling/spellwords.h"
#include "spelling/symspell.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

struct LarkSpellChecker::LoadResult
{
    std::unique_ptr<yams::symspell::SymSpell> engine;
    int wordCount = 0;
    bool dictionaryFound = false;
    QSet<QString> words;
    qint64 elapsedMs = 0;
};

namespace {

constexpr int64_t kUserWordCount = 500;
constexpr int kMaxSuggestions = 10;
constexpr qsizetype kMaxCachedWordLength = 128;

} // namespace

LarkSpellChecker &LarkSpellChecker::instance()
{
    static LarkSpellChecker checker;
    return checker;
}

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

void LarkSpellChecker::stopLoaders()
{
    const QList<QThread *> threads = findChildren<QThread *>(Qt::FindDirectChildrenOnly);
    for (QThread *thread : threads)
        thread->requestInterruption();
    for (QThread *thread : threads)
        thread->wait();
}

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
    if (!m_loaded) {
        beginLoad();
        return true;
    }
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
    const int limit = qMin(maxCount, kMaxSuggestions);
    QStringList result;
    if (limit < 1)
        return result;
    for (const yams::symspell::Suggestion &s : m_engine->lookup(w.toUtf8(), kSpellMaxEditDistance)) {
        if (s.distance == 0)
            continue;
        result.append(matchCase(word, QString::fromUtf8(s.term)));
        if (result.size() >= limit)
            break;
    }
    result.removeDuplicates();
    return result;
}

bool LarkSpellChecker::addToDictionary(const QString &word)
{
    const QString w = normalizeWord(word);
    if (!passesWordRule(w))
        return false;
    m_custom.insert(w);
    m_cache.clear();
    emit changed();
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

void LarkSpellChecker::ignore(const QString &word)
{
    const QString w = normalizeWord(word);
    if (w.isEmpty())
        return;
    m_ignored.insert(w);
    m_cache.clear();
    emit changed();
}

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
    ++m_generation;
    for (QThread *thread : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        thread->requestInterruption();
    m_cache.clear();
    m_words.clear();
    m_loaded = false;
    m_loadStarted = false;
    m_engine.reset();
    m_pendingEngine.reset();
    m_custom.clear();
    const QString file = dictionaryFileForLanguage(c);
    qInfo("[spell] language set to '%s' (%s)", c.toLocal8Bit().constData(),
          file.isEmpty() ? "no dictionary shipped — spell check disabled" : file.toLocal8Bit().constData());
    emit changed();
    if (!file.isEmpty())
        beginLoad();
    else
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
        qInfo("[spell] no dictionary for language '%s' — spell check inactive", m_language.toLocal8Bit().constData());
        return;
    }
    m_loadStarted = true;
    const QString folder = programFolder();
    const QString primary = folder + QStringLiteral("/spell/") + file;
    const QString extraName = QStringLiteral("data/spelling/en_US.txt");
    const QStringList extras{folder + QLatin1Char('/') + extraName, QDir::currentPath() + QLatin1Char('/') + extraName,
                             QDir(folder).filePath(QStringLiteral("../") + extraName)};
    qInfo("[spell] loading dictionary in background (maxEditDistance=%d prefix=%d cap=%d)", kSpellMaxEditDistance,
          kSpellPrefixLength, kSpellPrimaryCap);
    auto result = std::make_shared<LoadResult>();
    const quint64 generation = m_generation;
    QThread *thread = QThread::create([primary, extras, result] {
        QElapsedTimer timer;
        timer.start();
        result->engine = loadDictionaries(primary, extras, result->wordCount, result->dictionaryFound, result->words);
        result->elapsedMs = timer.elapsed();
    });
    thread->setParent(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, result, generation] { onLoadFinished(result, generation); });
    thread->start(QThread::LowPriority);
}

void LarkSpellChecker::onLoadFinished(const std::shared_ptr<LoadResult> &result, quint64 generation)
{
    if (generation != m_generation)
        return;
    m_pendingEngine = std::move(result->engine);
    m_words = std::move(result->words);
    m_wordCount = result->wordCount;
    m_dictionaryFound = result->dictionaryFound;
    m_loadMs = result->elapsedMs;
    m_engine = std::move(m_pendingEngine);
    m_loaded = true;
    m_cache.clear();
    loadUserDictionary();
    if (m_dictionaryFound)
        qInfo("[spell] ACTIVE — %d words indexed in %lld ms", m_wordCount, static_cast<long long>(m_loadMs));
    else
        qWarning("[spell] ACTIVE but the frequency dictionary was NOT found — running on %d built-in words only, so "
                 "most real words will be underlined. Expected it beside the executable at "
                 "spell/frequency_dictionary_en_82_765.txt",
                 m_wordCount);
    emit ready();
}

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
