/*
 * Runs the spell checker against word files written to a temporary folder. A typical test sets the
 * program folder, may choose a language, starts a load through requestLoad or a first isCorrect,
 * and waits for the ready signal before it trusts an answer. That wait matters because an unloaded
 * checker calls every word it is asked about here correct, so a positive answer proves little
 * without a negative one beside it. The user dictionary is a real file shared by all checkers, so
 * it is removed before each test. The slot that quits the event loop has to stay last.
 */
#include "spelling/larkspellchecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the parent folders first, since QFile does not. A failed open or a short write gives
// false; the file is closed when f goes out of scope.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so callers compare with content that
// is not empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Words one edit from "teh", and a few others.
const QByteArray kEnglish = "the 500\ntea 90\nten 80\ntee 70\nted 60\ntel 50\ntex 40\ntem 30\ntek 20\nteg 15\n"
                            "tew 12\ntez 11\nthen 100\nhello 40\nword 30\n";

} // namespace

// The checker against small word files of its own: loading on its thread, the user
// dictionary, ignored words and language changes.
class TestLarkSpellChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function, while initTestCase runs once before them all.
    void init();
    void correctUntilReady();
    void suggestionsFollowTheCase();
    void userDictionary();
    void unwritableUserDictionary();
    void ignoredWordsStayInMemory();
    void sameLanguageDoesNothing();
    void languageWithoutDictionary();
    void onlyTheLastLanguageActivates();
    void languageLoadsOnFirstCheck();
    void missingPrimaryFileIsReported();
    void disabledCheckerLoadsNothing();
    // Last: it runs the application's event loop to its end.
    void quittingWaitsForTheLoader();

private:
    // Starts a load if needed and returns true once the checker is ready, or false after ten
    // seconds.
    bool waitReady(LarkSpellChecker &checker);
    // Holds the English and French word files for the whole run and is deleted with the test
    // object. It has no German file, so German loads from here have only the built-in words and
    // the user's own.
    QTemporaryDir m_folder;
};

void TestLarkSpellChecker::initTestCase()
{
    // The user dictionary lies in the data folder named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    // An invalid temporary folder gives empty paths, so this must hold before the files are
    // written.
    QVERIFY(m_folder.isValid());
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("spell/frequency_dictionary_en_82_765.txt")), kEnglish));
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("spell/fr-100k.txt")), "bonjour 50\nmaison 40\n"));
}

void TestLarkSpellChecker::init()
{
    const QString path = LarkSpellChecker::userDictionaryPath();
    // A file may lie at this path, or the folder that unwritableUserDictionary puts there. The
    // first call removes a file, the second a folder, and each leaves the other kind alone.
    QFile::remove(path);
    QDir(path).removeRecursively();
}

bool TestLarkSpellChecker::waitReady(LarkSpellChecker &checker)
{
    // The spy must exist before the load is requested. If the checker is already loaded, the wait
    // is skipped, because no further signal might come and the wait would time out. Otherwise wait
    // runs the event loop, which the loading thread's result needs to arrive.
    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    checker.requestLoad();
    return checker.isLoaded() || ready.wait(10000);
}

void TestLarkSpellChecker::correctUntilReady()
{
    LarkSpellChecker checker;
    checker.setProgramFolder(m_folder.path());
    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    QVERIFY(checker.isCorrect(QStringLiteral("teh"))); // and starts the load
    QVERIFY(ready.wait(10000));
    QVERIFY(checker.isLoaded());
    QVERIFY(!checker.isCorrect(QStringLiteral("teh")));
    // Neither the capital nor the trailing comma counts against a known word.
    QVERIFY(checker.isCorrect(QStringLiteral("Hello,")));
    QVERIFY(checker.isCorrect(QStringLiteral("hello")));
    // Words the checker never judges.
    for (const char *word : {"x", "a1b", "me@home", "https://teh"})
        QVERIFY2(checker.isCorrect(QString::fromLatin1(word)), word);
    // The 255 built-in words and the 15 lines of kEnglish make 270, so adding a word to kEnglish
    // changes this number.
    QCOMPARE(checker.wordCount(), 255 + 15);
    QVERIFY(checker.dictionaryFound());
}

void TestLarkSpellChecker::suggestionsFollowTheCase()
{
    LarkSpellChecker checker;
    checker.setProgramFolder(m_folder.path());
    QVERIFY(checker.suggestions(QStringLiteral("teh"), 6).isEmpty()); // not loaded yet
    QVERIFY(waitReady(checker));
    // Twelve words of kEnglish are one edit from "teh": "the" by swapping two letters and eleven
    // by replacing the last. The limit of 6 therefore cuts the list, and "the", with the highest
    // count of 500, comes first.
    const QStringList six = checker.suggestions(QStringLiteral("Teh"), 6);
    QCOMPARE(six.size(), 6);
    QCOMPARE(six.first(), QStringLiteral("The"));
    QVERIFY(!six.contains(QStringLiteral("Teh")));
    for (const QString &s : six)
        QVERIFY2(s.at(0).isUpper(), qPrintable(s));
    // A word all in capitals gets suggestions all in capitals; one with only a first capital, as
    // above, gets that.
    QCOMPARE(checker.suggestions(QStringLiteral("TEH"), 1), QStringList{"THE"});
    // Asking for 50 still gives 10 of the twelve candidates, so the checker has a ceiling of its
    // own.
    QCOMPARE(checker.suggestions(QStringLiteral("teh"), 50).size(), 10);
    // A correct word gets no suggestions.
    QVERIFY(checker.suggestions(QStringLiteral("the"), 6).isEmpty());
}

void TestLarkSpellChecker::userDictionary()
{
    const QString path = LarkSpellChecker::userDictionaryPath();
    {
        // The block ends this checker's life before the next one starts, so only the file can
        // carry the word over.
        LarkSpellChecker checker;
        checker.setProgramFolder(m_folder.path());
        QVERIFY(waitReady(checker));
        QVERIFY(!checker.isCorrect(QStringLiteral("Zyxx")));
        QSignalSpy changed(&checker, &LarkSpellChecker::changed);
        QVERIFY(checker.addToDictionary(QStringLiteral("Zyxx")));
        QCOMPARE(changed.size(), 1);
        QVERIFY(checker.isCorrect(QStringLiteral("Zyxx")));
        // An added word also serves as a suggestion at once: "zyxxq" is "zyxx" with one letter too
        // many.
        QVERIFY(checker.suggestions(QStringLiteral("zyxxq"), 6).contains(QStringLiteral("zyxx")));
        // The word is stored in lower case, one to a line, whatever case it was added in.
        QCOMPARE(readFile(path), QByteArray("zyxx\n"));
        // A refused word returns false and leaves the file as it was.
        QVERIFY(!checker.addToDictionary(QStringLiteral("7")));
        QCOMPARE(readFile(path), QByteArray("zyxx\n"));
    }
    // A checker of its own reads the file again, as the next run of the program does,
    // and again after a language change and back.
    LarkSpellChecker later;
    later.setProgramFolder(m_folder.path());
    QVERIFY(waitReady(later));
    QVERIFY(later.isCorrect(QStringLiteral("zyxx")));
    later.setLanguage(QStringLiteral("de"));
    QVERIFY(waitReady(later));
    QVERIFY(later.isCorrect(QStringLiteral("zyxx")));
    later.setLanguage(QStringLiteral("en"));
    QVERIFY(waitReady(later));
    QVERIFY(later.isCorrect(QStringLiteral("zyxx")));
    // One letter off is still wrong, which shows that the checker is loaded and that the positive
    // answers above come from the dictionary.
    QVERIFY(!later.isCorrect(QStringLiteral("zyxy")));
}

void TestLarkSpellChecker::unwritableUserDictionary()
{
    // A folder where the file should be: it cannot be opened for writing, even by root.
    QVERIFY(QDir().mkpath(LarkSpellChecker::userDictionaryPath()));
    LarkSpellChecker checker;
    checker.setProgramFolder(m_folder.path());
    QVERIFY(waitReady(checker));
    // The result tells whether the word was saved, not whether it is accepted: it counts as
    // correct in this checker even though the file could not be written.
    QVERIFY(!checker.addToDictionary(QStringLiteral("Zyxx")));
    QVERIFY(checker.isCorrect(QStringLiteral("zyxx")));
}

void TestLarkSpellChecker::ignoredWordsStayInMemory()
{
    LarkSpellChecker checker;
    checker.setProgramFolder(m_folder.path());
    QVERIFY(waitReady(checker));
    QVERIFY(!checker.isCorrect(QStringLiteral("qwzx")));
    // Ignoring a word covers its other cases too, and the word must survive the load of another
    // language below.
    checker.ignore(QStringLiteral("Qwzx"));
    QVERIFY(checker.isCorrect(QStringLiteral("qwzx")));
    checker.setLanguage(QStringLiteral("fr"));
    QVERIFY(waitReady(checker));
    QVERIFY(checker.isCorrect(QStringLiteral("qwzx")));
    // Shows that French is loaded and judging, so "qwzx" passes because it is ignored.
    QVERIFY(!checker.isCorrect(QStringLiteral("qwzy")));
    QVERIFY(!QFile::exists(LarkSpellChecker::userDictionaryPath()));
}

void TestLarkSpellChecker::sameLanguageDoesNothing()
{
    LarkSpellChecker checker;
    QSignalSpy changed(&checker, &LarkSpellChecker::changed);
    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    // The code is compared without regard to case, and "en" is the default, so nothing changes and
    // neither signal is sent.
    checker.setLanguage(QStringLiteral("EN"));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(ready.size(), 0);
    QCOMPARE(checker.language(), QStringLiteral("en"));
}

void TestLarkSpellChecker::languageWithoutDictionary()
{
    LarkSpellChecker checker;
    checker.setProgramFolder(m_folder.path());
    // Both signals write to one list because two separate spies could not show which came first.
    QStringList signalOrder;
    connect(&checker, &LarkSpellChecker::changed, this, [&] { signalOrder.append(QStringLiteral("changed")); });
    connect(&checker, &LarkSpellChecker::ready, this, [&] { signalOrder.append(QStringLiteral("ready")); });
    // An expected message must be registered before the call that prints it, and the test fails if
    // it never comes.
    QTest::ignoreMessage(QtInfoMsg, "[spell] language set to 'pt' (no dictionary shipped — spell check disabled)");
    checker.setLanguage(QStringLiteral("pt"));
    // Both signals have arrived by the time setLanguage returns, with no event loop run: without a
    // dictionary there is no load to wait for.
    QCOMPARE(signalOrder, (QStringList{"changed", "ready"}));
    QTest::ignoreMessage(QtInfoMsg, "[spell] no dictionary for language 'pt' — spell check inactive");
    QVERIFY(checker.isCorrect(QStringLiteral("teh")));
    QVERIFY(!checker.isLoaded());
}

void TestLarkSpellChecker::onlyTheLastLanguageActivates()
{
    // The German file is a pipe: its load waits until the test writes it, long after
    // French has taken over.
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("spell/de-100k.txt"));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("spell"))));
    // Opening a pipe for reading blocks until something opens it for writing, which holds the
    // German load in place without any timing tricks.
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(QFile::copy(m_folder.filePath(QStringLiteral("spell/fr-100k.txt")),
                        folder.filePath(QStringLiteral("spell/fr-100k.txt"))));
    LarkSpellChecker checker;
    checker.setProgramFolder(folder.path());
    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    checker.setLanguage(QStringLiteral("de"));
    checker.requestLoad();
    QThread::msleep(200); // past the built-in words, into the pipe
    checker.setLanguage(QStringLiteral("fr"));
    checker.requestLoad();
    QVERIFY(ready.wait(10000));
    QCOMPARE(checker.language(), QStringLiteral("fr"));
    QVERIFY(checker.isCorrect(QStringLiteral("maison")));
    // "maison" stands in both files, so only "strasse" can show that the German words were not
    // taken over.
    QVERIFY(!checker.isCorrect(QStringLiteral("strasse")));

    // Read and write at once: opening never waits, whether or not the load reads yet.
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    const char german[] = "strasse 50\nmaison 10\n";
    // The size less one leaves out the closing zero byte: 21 of the 22 bytes are written.
    QCOMPARE(::write(fd, german, sizeof german - 1), ssize_t(sizeof german - 1));
    ::close(fd);
    // This comes after the write because a load still blocked on the pipe could not end. The short
    // wait then lets late signals arrive, and the count of ready must still be 1.
    checker.stopLoaders();
    QTest::qWait(50);
    QCOMPARE(ready.size(), 1);
    QVERIFY(!checker.isCorrect(QStringLiteral("strasse")));
}

void TestLarkSpellChecker::languageLoadsOnFirstCheck()
{
    LarkSpellChecker checker;
    checker.setProgramFolder(m_folder.path());
    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    checker.setLanguage(QStringLiteral("fr"));
    // Choosing the language, as the start-up does, reads nothing yet.
    QVERIFY(checker.findChildren<QThread *>().isEmpty());
    QVERIFY(!checker.isLoaded());
    QVERIFY(checker.isCorrect(QStringLiteral("maisn"))); // not loaded: correct for now
    // Loading threads are children of the checker, so counting them shows that the first check
    // started exactly one load.
    QCOMPARE(checker.findChildren<QThread *>().size(), 1);
    QVERIFY(ready.wait(10000));
    QVERIFY(!checker.isCorrect(QStringLiteral("maisn")));
}

void TestLarkSpellChecker::missingPrimaryFileIsReported()
{
    QTemporaryDir empty;
    LarkSpellChecker checker;
    checker.setProgramFolder(empty.path());
    // The pattern is anchored at the start only, so whatever follows the last comma is free.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\\[spell\\] ACTIVE but the frequency dictionary was NOT "
                                                           "found — running on 255 built-in words only, ")));
    QVERIFY(waitReady(checker));
    // The load still succeeds without the file: "calendar" is one of the built-in words, while
    // "hello" is known only from kEnglish.
    QVERIFY(!checker.dictionaryFound());
    QVERIFY(checker.isCorrect(QStringLiteral("calendar")));
    QVERIFY(!checker.isCorrect(QStringLiteral("hello")));
}

void TestLarkSpellChecker::disabledCheckerLoadsNothing()
{
    LarkSpellChecker checker;
    checker.setProgramFolder(m_folder.path());
    QSignalSpy changed(&checker, &LarkSpellChecker::changed);
    checker.setEnabled(false);
    QVERIFY(checker.isCorrect(QStringLiteral("teh")));
    // In languageLoadsOnFirstCheck the same kind of call starts a thread; while disabled it must
    // not.
    QVERIFY(checker.findChildren<QThread *>().isEmpty());
    checker.setEnabled(true);
    // Switching off and switching on send one signal each.
    QCOMPARE(changed.size(), 2);
}

void TestLarkSpellChecker::quittingWaitsForTheLoader()
{
    QTemporaryDir folder;
    QByteArray words;
    for (int i = 0; i < 300000; ++i) {
        QByteArray w("wort");
        // Appends i in base 26, lowest digit first: 0 gives "wort", 26 gives "wortab" and 27 gives
        // "wortbb". The last digit is never zero, so all 300000 words differ, and their number
        // keeps the loader busy when the program quits.
        for (int n = i; n; n /= 26)
            w += char('a' + n % 26);
        words += w + " 5\n";
    }
    QVERIFY(writeFile(folder.filePath(QStringLiteral("spell/de-100k.txt")), words));
    LarkSpellChecker checker;
    checker.setProgramFolder(folder.path());
    checker.setLanguage(QStringLiteral("de"));
    checker.requestLoad();
    const QList<QThread *> loaders = checker.findChildren<QThread *>();
    QCOMPARE(loaders.size(), 1);
    // The quit is queued because calling it before exec has started would have no effect.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    // The loader was asked to stop and waited for before the loop's end came back here.
    for (QThread *thread : checker.findChildren<QThread *>())
        QVERIFY(thread->isFinished());
    // A load cut short must not leave its partial word list in use.
    QVERIFY(!checker.isLoaded());
}

// Provides the QCoreApplication whose event loop the last test runs and quits.
QTEST_GUILESS_MAIN(TestLarkSpellChecker)
#include "tst_larkspellchecker.moc"
