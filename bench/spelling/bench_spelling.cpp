// The spell checker's costs: loading the shipped word files on the loader's thread (and
// the heap an active dictionary of each language holds), suggestions for misspellings
// one or two edits from English words and for German words written without their
// accents or with a letter changed (median and 99th percentile), a word
// check from the cache and without it, and underlining a block of 200 words.

#include "shippeddictionary.h"
#include "spelling/larkspellchecker.h"
#include "spelling/spellwords.h"
#include "spelling/symspell.h"
#include "views/editor/larkspellhighlighter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <vector>

namespace {

// Times the spell checker from word file to painted underline and reports heap use, medians and
// 99th percentiles as benchmark counters. The load benchmarks build and drop the dictionary
// structures on every pass, while the suggestion and word-check benchmarks share checkers that are
// loaded once and kept for the life of the process. Misspelled input comes from the same shipped
// word files, changed with fixed random seeds so that runs can be compared. A checker loads
// through its ready signal, so the application object in main must exist before any benchmark
// runs.
const QString kProgramDir = QStringLiteral(LARK_SPELL_PROGRAM_DIR);

// Adds the blocks malloc serves by mmap (hblkhd) to those in its arenas (uordblks), because large
// tables usually land in the former and would be missed by uordblks alone.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

QString wordFile(const char *name)
{
    return kProgramDir + QStringLiteral("/spell/") + QString::fromLatin1(name);
}

// The heap counts what an active checker of the language holds: the index, the known
// words and those words by their unaccented form.
void loadFile(benchmark::State &state, const char *name, const QString &language)
{
    int words = 0;
    std::size_t heap = 0;
    for (auto _ : state) {
        // Taken inside the loop, after the previous pass has destroyed its structures, so the
        // difference at the end of the pass belongs to this load alone.
        const std::size_t before = heapInUse();
        int wordCount = 0;
        bool found = false;
        QSet<QString> known;
        auto engine = loadDictionaries(wordFile(name), {}, wordCount, found, known, usesBuiltInSpellWords(language),
                                       suggestibleWordsForLanguage(language));
        const FoldedWords byFolded = wordsByFoldedForm(known);
        // Read while engine, known and byFolded are all still alive; moving it past the scope of
        // any of them would leave that part out. The counter shows the last pass.
        heap = heapInUse() - before;

        words = wordCount;
        if (!found)
            state.SkipWithError("word file missing: build the program first");
        benchmark::DoNotOptimize(engine.get());
    }
    state.counters["indexed"] = words;
    state.counters["heap_MiB"] = double(heap) / (1024.0 * 1024.0);
}

void BM_LoadEnglish(benchmark::State &state)
{
    loadFile(state, "frequency_dictionary_en_82_765.txt", QStringLiteral("en"));
}

void BM_LoadGerman(benchmark::State &state)
{
    loadFile(state, "de-100k.txt", QStringLiteral("de"));
}

void BM_LoadFrench(benchmark::State &state)
{
    loadFile(state, "fr-100k.txt", QStringLiteral("fr"));
}

void BM_LoadSpanish(benchmark::State &state)
{
    loadFile(state, "es-100l.txt", QStringLiteral("es"));
}

// Creates a checker for the language and runs a local event loop until it reports ready or a
// minute has passed. The caller owns the result; the German benchmark keeps it in a static so the
// load is paid once and stays outside the timing.
LarkSpellChecker *activeChecker(const QString &language)
{
    auto *c = new LarkSpellChecker;
    c->setProgramFolder(kProgramDir);
    c->setLanguage(language);
    QEventLoop loop;
    // Connected before requestLoad so that the signal cannot be missed.
    QObject::connect(c, &LarkSpellChecker::ready, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    c->requestLoad();
    // A quit that arrives before exec has no effect, so the loop is entered only if the load did
    // not finish inside requestLoad; otherwise it would sit until the timer fires.
    if (!c->isLoaded())
        loop.exec();
    return c;
}

LarkSpellChecker &activeEnglishChecker()
{
    static LarkSpellChecker *checker = [] {
        auto *c = new LarkSpellChecker;
        c->setProgramFolder(kProgramDir);
        QEventLoop loop;
        QObject::connect(c, &LarkSpellChecker::ready, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        c->requestLoad();
        loop.exec();
        return c;
    }();
    return *checker;
}

// Dictionary words with one or two bytes changed.
QStringList misspellings(int n)
{
    QFile file(wordFile("frequency_dictionary_en_82_765.txt"));
    QStringList words;
    if (file.open(QIODevice::ReadOnly)) {
        // Samples from the first 20,000 words that are long enough, not from the whole file.
        while (!file.atEnd() && words.size() < 20000) {
            const QByteArray line = file.readLine();
            const QString w = QString::fromUtf8(line.left(line.indexOf(' ')));
            if (w.size() >= 5)
                words.append(w);
        }
    }
    // The fixed seed gives the same list on every run and for every caller asking for the same n.
    QRandomGenerator random(7);
    QStringList out;
    while (out.size() < n && !words.isEmpty()) {
        QString w = words.at(int(random.bounded(words.size())));
        // bounded(2) yields 0 or 1, so a word gets one or two replacements, each a letter from a
        // to z at a random position. The length never changes: no letters are inserted or dropped.
        const int edits = 1 + int(random.bounded(2));
        for (int e = 0; e < edits; ++e)
            w[int(random.bounded(w.size()))] = QChar(u'a' + int(random.bounded(26)));
        out.append(w);
    }
    return out;
}

// German words of the file with their accents and ß written plainly, or one letter
// changed when they have none.
QStringList germanMisspellings(int n)
{
    QFile file(wordFile("de-100k.txt"));
    QStringList words;
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd() && words.size() < 20000) {
            const QByteArray line = file.readLine();
            const QString w = QString::fromUtf8(line.left(line.indexOf(' ')));
            if (w.size() >= 4)
                words.append(w);
        }
    }
    QRandomGenerator random(11);
    QStringList out;
    while (out.size() < n && !words.isEmpty()) {
        QString w = words.at(int(random.bounded(words.size())));
        // The folded form serves as the misspelling when it differs from the word; a word that
        // folding leaves alone gets one random letter instead, so both kinds appear in the list.
        const QString plain = yams::symspell::foldedText(w);
        if (plain != w)
            w = plain;
        else
            w[int(random.bounded(w.size()))] = QChar(u'a' + int(random.bounded(26)));
        out.append(w);
    }
    return out;
}

// Times each call on its own, since the benchmark's own figure covers the whole list and cannot
// show the slow tail. Needs at least one word, as the percentiles index into the results.
void timeSuggestions(benchmark::State &state, LarkSpellChecker &checker, const QStringList &words)
{
    std::vector<double> micros;
    for (auto _ : state) {
        // Cleared on every pass, so the percentiles describe the last pass only.
        micros.clear();
        for (const QString &w : words) {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(checker.suggestions(w, 6));
            micros.push_back(double(t.nsecsElapsed()) / 1000.0);
        }
    }
    std::sort(micros.begin(), micros.end());
    // With 1,000 words these are the sorted entries 500 and 990; the division turns microseconds
    // into milliseconds.
    state.counters["median_ms"] = micros[micros.size() / 2] / 1000.0;
    state.counters["p99_ms"] = micros[micros.size() * 99 / 100] / 1000.0;
}

void BM_Suggestions(benchmark::State &state)
{
    timeSuggestions(state, activeEnglishChecker(), misspellings(1000));
}

void BM_SuggestionsGerman(benchmark::State &state)
{
    static LarkSpellChecker *checker = activeChecker(QStringLiteral("de"));
    timeSuggestions(state, *checker, germanMisspellings(1000));
}

void BM_IsCorrectCached(benchmark::State &state)
{
    LarkSpellChecker &checker = activeEnglishChecker();
    const QString word = QStringLiteral("receive");
    // Asked once before the timing starts, so that the timed calls find the answer in the cache.
    checker.isCorrect(word);
    for (auto _ : state)
        benchmark::DoNotOptimize(checker.isCorrect(word));
}

void BM_IsCorrectUncached(benchmark::State &state)
{
    LarkSpellChecker &checker = activeEnglishChecker();
    // More distinct words than the cache holds, so every answer is worked out.
    const QStringList words = misspellings(20000);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(checker.isCorrect(words.at(i)));
        // Walks the list in order and wraps round, so an entry is asked again only after all the
        // others have been.
        i = (i + 1) % words.size();
    }
}

void BM_HighlightBlock(benchmark::State &state)
{
    // Loads the process-wide checker, a different object from the ones the other benchmarks
    // create.
    waitForShippedDictionary(kProgramDir);
    const QStringList some = misspellings(100);
    QStringList text;
    // Even places hold a correct word and odd places a changed one: i = 1 takes some.at(0) and i =
    // 199 takes some.at(99), so each of the 100 is used once. Joined by spaces without a line
    // break, all 200 words fall into the document's first block.
    for (int i = 0; i < 200; ++i)
        text.append(i % 2 ? some.at(i / 2) : QStringLiteral("receive"));
    QTextDocument document(text.join(QLatin1Char(' ')));
    LarkSpellHighlighter highlighter(&document);
    for (auto _ : state)
        highlighter.rehighlightBlock(document.firstBlock());
}

} // namespace

BENCHMARK(BM_LoadEnglish)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadGerman)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadFrench)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadSpanish)->Unit(benchmark::kMillisecond)->Iterations(3);
// One pass is enough because it already times 1,000 separate calls.
BENCHMARK(BM_Suggestions)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SuggestionsGerman)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IsCorrectCached);
BENCHMARK(BM_IsCorrectUncached);
BENCHMARK(BM_HighlightBlock)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Runs without a display by default, but a platform already chosen in the environment is kept.
    // It must be set before QApplication is constructed, which is when Qt picks the platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
