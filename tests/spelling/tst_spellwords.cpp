/*
 * Checks the functions that clean words, judge them, load them from files, find them in text and
 * fit a replacement's case. Most tests are tables of input and exact answer; the loading tests
 * write their own file into a temporary folder and compare the engine's store with the separate
 * word set, which may hold more. Two tests read every line of built dictionary files, so they need
 * LARK_BUILD_DIR to point at a finished build. The tests share no state and can run in any order.
 */
#include "spelling/spellwords.h"
#include "spelling/symspell.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

QString shippedFolder()
{
    return qEnvironmentVariable("LARK_BUILD_DIR") + QStringLiteral("/src/app/spell");
}

bool writeFileSpellWords(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A word of letters only for a number, so that a long file holds no digits.
QByteArray letterWord(int n)
{
    // Writes n in base 26, lowest digit first: 0 gives "zqa", 26 gives "zqab" and 27 gives "zqbb".
    // Different numbers give different words, and the prefix keeps each one longer than a single
    // letter.
    QByteArray w("zq");
    // The loop body runs once even for 0, which would otherwise get no letter of its own.
    do {
        w.append(char('a' + n % 26));
        n /= 26;
    } while (n);
    return w;
}

} // namespace

class TestSpellWords : public QObject
{
    Q_OBJECT

private slots:
    void normalizing_data();
    void normalizing();
    void wordRule_data();
    void wordRule();
    void asciiPathAgreesWithText();
    void wordFileFormat();
    void builtInWordsAlone();
    void primaryCap();
    void stopRequestGivesNoEngine();
    void dictionaryFiles_data();
    void dictionaryFiles();
    void patternTakesWholeWords_data();
    void patternTakesWholeWords();
    void caseOfReplacement_data();
    void caseOfReplacement();
    void nearWordsOutsideTheIndex_data();
    void nearWordsOutsideTheIndex();
    void shippedFilesHoldOnlyCheckableWords();
};

void TestSpellWords::normalizing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    // Marks and digits are removed only at the edges, while apostrophes and hyphens between
    // letters stay, as the rows below show.
    QTest::newRow("quotes and mark") << "'Hello!'" << "hello";
    QTest::newRow("leading digit") << "2nd" << "nd";
    QTest::newRow("trailing digit") << "abc1" << "abc";
    QTest::newRow("inner apostrophe") << "don't" << "don't";
    QTest::newRow("inner hyphen") << "e-mail" << "e-mail";
    QTest::newRow("accented capital") << QString::fromUtf8("Über") << QString::fromUtf8("über");
    // When no letter is left the result is an empty string, so callers have to expect one.
    QTest::newRow("no letters") << "123-!" << "";
}

void TestSpellWords::normalizing()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(normalizeWord(text), word);
}

void TestSpellWords::wordRule_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("passes");
    QTest::newRow("one letter") << "x" << false;
    QTest::newRow("inner digit") << "a1b" << false;
    QTest::newRow("at sign") << "me@home" << false;
    // Refused as whole words although they consist of letters only.
    QTest::newRow("http") << "http" << false;
    QTest::newRow("https") << "https" << false;
    // The two bytes are one character, a digit outside ASCII, so a test for 0 to 9 alone would let
    // this word through.
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("ab\xD9\xA3") << false;
    QTest::newRow("plain word") << "word" << true;
    QTest::newRow("two letters") << "an" << true;
    QTest::newRow("contraction") << "don't" << true;
}

void TestSpellWords::wordRule()
{
    QFETCH(QString, word);
    QFETCH(bool, passes);
    QCOMPARE(passesWordRule(word), passes);
}

void TestSpellWords::asciiPathAgreesWithText()
{
    QFile file(shippedFolder() + QStringLiteral("/frequency_dictionary_en_82_765.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    int lines = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const QByteArray term = line.left(line.indexOf(' '));
        const auto fast = normalizeDictionaryTerm(term);
        const auto text = normalizeDictionaryTermAsText(term);
        // Compares optional results, so the two ways must agree on refusing a term as well as on
        // its normalized form.
        QVERIFY2(fast == text, term.constData());
        ++lines;
    }
    // Without a lower limit, an empty or shortened file would pass after few comparisons or none.
    QVERIFY(lines > 90000);
}

void TestSpellWords::wordFileFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.txt"));
    // Mixes line endings and puts a byte order mark before the first word. The mark is a literal
    // of its own because the "A" of "Alpha" would otherwise be read as part of the last hex
    // escape.
    QVERIFY(writeFileSpellWords(path, "\xEF\xBB\xBF"
                            "Alpha 123\r\n"
                            "# comment 999\r\n"
                            "\r\n"
                            "   \t \r\n"
                            "Beta\r\n"
                            "gamma 12x\r\n"
                            "delta 0\n"
                            "epsilon 99999999999999999999999\n"
                            "x 500\n"
                            "caf\xC3\xA9 7\n"));
    yams::symspell::SymSpell engine(2, 5);
    QSet<QString> words;
    // Six words count: alpha, beta, gamma, delta, epsilon and café. The comment and blank lines
    // are skipped, and "x" fails the rule against single letters.
    QCOMPARE(loadWordFile(&engine, path, 100, 0, words), 6);
    // Gives -1 for a term that is not stored, which matches none of the expected counts.
    const auto count = [&engine](const char *term) { return engine.store().termCount(term).value_or(-1); };
    QCOMPARE(count("alpha"), 123);
    // A missing count, one with other characters in it such as "12x", and zero all fall back to
    // the default of 100 passed to the loader.
    QCOMPARE(count("beta"), 100);
    QCOMPARE(count("gamma"), 100);
    QCOMPARE(count("delta"), 100);
    // A number too large for 64 bits is held at the maximum instead of wrapping round or taking
    // the default.
    QCOMPARE(count("epsilon"), std::numeric_limits<int64_t>::max());
    QCOMPARE(count("caf\xC3\xA9"), 7);
    QVERIFY(!words.contains(QStringLiteral("x")));
    QVERIFY(!words.contains(QStringLiteral("#")));
    QCOMPARE(words.size(), 6);
    // A file that does not exist adds nothing and is reported as 0 words.
    QCOMPARE(loadWordFile(&engine, dir.filePath(QStringLiteral("missing.txt")), 100, 0, words), 0);
}

void TestSpellWords::builtInWordsAlone()
{
    // Both start with values opposite to the expected ones, so the checks pass only if
    // loadDictionaries() has set them.
    int wordCount = -1;
    bool found = true;
    QSet<QString> words;
    const auto engine = loadDictionaries(QStringLiteral("/nonexistent/words.txt"), {}, wordCount, found, words);
    QVERIFY(engine);
    QCOMPARE(wordCount, 255);
    QVERIFY(!found);
    QCOMPARE(words.size(), 255);
    // One more than was loaded, because the list contains "a", which is too short for the word
    // rule.
    QCOMPARE(builtInSpellWords().size(), std::size_t(256));
    // The two counts are 254 apart, just as 255 words counted downwards one by one would be.
    QCOMPARE(engine->store().termCount("able").value_or(0), 9999);
    QCOMPARE(engine->store().termCount("your").value_or(0), 9745);
    QVERIFY(!engine->store().containsTerm("a"));
}

void TestSpellWords::primaryCap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    QByteArray data;
    // The counts fall from 40000 to 1, so the order in the file is also the order of frequency.
    for (int i = 0; i < 40000; ++i)
        data += letterWord(i) + ' ' + QByteArray::number(40000 - i) + '\n';
    QVERIFY(writeFileSpellWords(path, data));
    int wordCount = 0;
    bool found = false;
    QSet<QString> words;
    const auto engine = loadDictionaries(path, {}, wordCount, found, words);
    QVERIFY(found);
    // The limit of 30000 applies to the words indexed from the file; the built-in ones come on
    // top.
    QCOMPARE(wordCount, 255 + 30000);
    // The word set takes all 40000, so words beyond the limit can still be recognised although the
    // engine does not index them.
    QCOMPARE(words.size(), 255 + 40000);
    QVERIFY(words.contains(QString::fromLatin1(letterWord(39999))));
    // Index 29999 is the last word inside the limit and 30000 the first outside it.
    QVERIFY(engine->store().containsTerm(letterWord(29999)));
    QVERIFY(!engine->store().containsTerm(letterWord(30000)));
}

void TestSpellWords::stopRequestGivesNoEngine()
{
    // Starts as true, so the test fails if the thread never gets as far as storing a result.
    bool gaveEngine = true;
    // An interruption request has no effect on the main thread, so loading is tried on a thread of
    // its own, with the request made beforehand.
    std::unique_ptr<QThread> thread(QThread::create([&gaveEngine] {
        QThread::currentThread()->requestInterruption();
        int wordCount = 0;
        bool found = false;
        QSet<QString> words;
        gaveEngine = loadDictionaries(QString(), {}, wordCount, found, words) != nullptr;
    }));
    thread->start();
    // Must come before gaveEngine is read, as the thread may still be writing to it until then.
    QVERIFY(thread->wait(10000));
    QVERIFY(!gaveEngine);
}

void TestSpellWords::nearWordsOutsideTheIndex_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("near");
    // The number after the slash is the distance between the folded forms, so a missing accent
    // alone costs nothing.
    QTest::newRow("accent missing") << "kuhlschrank" << QStringList{QString::fromUtf8("kühlschrank/0")};
    QTest::newRow("ss for sharp s") << "fussball" << QStringList{QString::fromUtf8("fußball/0")};
    QTest::newRow("letter dropped") << "rythmus" << QStringList{QString::fromUtf8("rhythmus/1")};
    // The accent is free and the last letter is wrong, which leaves a distance of 1.
    QTest::newRow("letters exchanged and an accent") << "kuhlschranl" << QStringList{QString::fromUtf8("kühlschrank/1")};
    // "rhythmus" has two more letters than this, one beyond the limit.
    QTest::newRow("two edits is too far") << "rytmus" << QStringList{};
    // Its distance would be 0, but the typed word is never offered as its own neighbour.
    QTest::newRow("the word itself is left out") << "rhythmus" << QStringList{};
}

void TestSpellWords::nearWordsOutsideTheIndex()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, near);
    const QSet<QString> words{QStringLiteral("rhythmus"), QString::fromUtf8("kühlschrank"), QString::fromUtf8("fußball"),
                              QStringLiteral("ball")};
    QStringList found;
    // The folded index is built from the same set that is searched, so the two cannot disagree
    // about the words.
    for (const yams::symspell::Suggestion &s : nearWordsInSet(typed, words, wordsByFoldedForm(words)))
        found.append(QString::fromUtf8(s.term) + QLatin1Char('/') + QString::number(s.distance));
    QCOMPARE(found, near);
}

void TestSpellWords::shippedFilesHoldOnlyCheckableWords()
{
    // Every line of the generated files is a word the checker can meet, as the checker
    // writes it: the generator applies the same word rule.
    for (const char *name : {"frequency_dictionary_en_82_765.txt", "de-100k.txt", "es-100l.txt", "fr-100k.txt"}) {
        QFile file(shippedFolder() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        QStringList refused;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            const QByteArray term = line.left(line.indexOf(' '));
            // A term must come back exactly as it stands. Both a refusal and a changed form, such
            // as a lowered capital, count against the file.
            if (normalizeDictionaryTerm(term) != std::optional<QByteArray>(term))
                refused.append(QString::fromUtf8(term));
        }
        // Reports up to 20 terms, enough to show a pattern without flooding the message.
        QVERIFY2(refused.isEmpty(), qPrintable(QLatin1String(name) + QLatin1String(": ") + refused.mid(0, 20).join(u' ')));
    }
}

void TestSpellWords::dictionaryFiles_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    // The code is matched without regard to case.
    QTest::newRow("EN") << "EN" << "frequency_dictionary_en_82_765.txt";
    QTest::newRow("de") << "de" << "de-100k.txt";
    QTest::newRow("es") << "es" << "es-100l.txt";
    QTest::newRow("fr") << "fr" << "fr-100k.txt";
    QTest::newRow("pt") << "pt" << "";
    // A code with a region is not cut down to its language; like an unknown one it gives an empty
    // name.
    QTest::newRow("en_US") << "en_US" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSpellWords::dictionaryFiles()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QCOMPARE(dictionaryFileForLanguage(code), file);
}

void TestSpellWords::patternTakesWholeWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("accented letters") << QString::fromUtf8("über café été")
                                      << QStringList{QString::fromUtf8("über"), QString::fromUtf8("café"),
                                                     QString::fromUtf8("été")};
    QTest::newRow("inner marks") << "don't e-mail rock'n'roll" << QStringList{"don't", "e-mail", "rock'n'roll"};
    QTest::newRow("marks at the edges") << "'quoted' -dash-" << QStringList{"quoted", "dash"};
    // A word touching a digit is skipped entirely, not shortened to its letters, whereas
    // normalizeWord() turns "abc1" into "abc".
    QTest::newRow("glued to digits") << "abc1 x2y" << QStringList{};
}

void TestSpellWords::patternTakesWholeWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList found;
    QRegularExpressionMatchIterator it = spellWordPattern().globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    QCOMPARE(found, words);
}

void TestSpellWords::caseOfReplacement_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("capitals") << "WORD" << "word" << "WORD";
    QTest::newRow("initial capital") << "Teh" << "the" << "The";
    QTest::newRow("lower case") << "teh" << "the" << "the";
    // A single capital is both all capitals and an initial capital; with a one-letter replacement
    // either reading gives "A".
    QTest::newRow("one capital letter") << "I" << "a" << "A";
    // The first character has no case to copy, so the replacement stays as it is.
    QTest::newRow("digit first") << "3d" << "x" << "x";
    QTest::newRow("accented initial") << QString::fromUtf8("Éte") << QString::fromUtf8("été") << QString::fromUtf8("Été");
    // Only the first letter is raised. The others keep their case, so "tHE" becomes "THE" and not
    // "The".
    QTest::newRow("rest unchanged") << "Teh" << "tHE" << "THE";
    QTest::newRow("empty word") << "" << "the" << "the";
    QTest::newRow("empty replacement") << "Teh" << "" << "";
}

void TestSpellWords::caseOfReplacement()
{
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(matchCase(word, replacement), expected);
}

QTEST_GUILESS_MAIN(TestSpellWords)
#include "tst_spellwords.moc"
