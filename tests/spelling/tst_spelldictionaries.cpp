#include "spelling/larkspellchecker.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

// The word files built beside the program from Debian's word lists, as a user of each
// language meets them.
class TestSpellDictionaries : public QObject
{
    Q_OBJECT

private slots:
    void firstSuggestion_data();
    void firstSuggestion();
    void knownWords_data();
    void knownWords();

private:
    bool activate(LarkSpellChecker &checker, const QString &language);
};

bool TestSpellDictionaries::activate(LarkSpellChecker &checker, const QString &language)
{
    checker.setProgramFolder(qEnvironmentVariable("LARK_BUILD_DIR") + QStringLiteral("/src/app"));
    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    checker.setLanguage(language);
    checker.requestLoad();
    return (ready.size() > 0 || ready.wait(30000)) && checker.isLoaded() && checker.dictionaryFound();
}

void TestSpellDictionaries::firstSuggestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first");
    QTest::newRow("recieve") << "en" << "recieve" << "receive";
    QTest::newRow("teh") << "en" << "teh" << "the";
    QTest::newRow("seperate") << "en" << "seperate" << "separate";
    QTest::newRow("calender") << "en" << "calender" << "calendar";
    QTest::newRow("nähmlich") << "de" << QString::fromUtf8("nähmlich") << QString::fromUtf8("nämlich");
    QTest::newRow("beacoup") << "fr" << "beacoup" << "beaucoup";
    QTest::newRow("sigiente") << "es" << "sigiente" << "siguiente";
}

void TestSpellDictionaries::firstSuggestion()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(QString, first);
    LarkSpellChecker checker;
    QVERIFY(activate(checker, language));
    QVERIFY(!checker.isCorrect(word));
    const QStringList suggestions = checker.suggestions(word, 6);
    QVERIFY2(!suggestions.isEmpty(), qPrintable(word));
    QCOMPARE(suggestions.first(), first);
}

void TestSpellDictionaries::knownWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::newRow("don't") << "en" << "don't";
    QTest::newRow("Monday") << "en" << "Monday";
    QTest::newRow("Larkspan") << "en" << "Larkspan";
    QTest::newRow("l'homme") << "fr" << "l'homme";
    QTest::newRow("Geschäft") << "de" << QString::fromUtf8("Geschäft");
    QTest::newRow("über") << "de" << QString::fromUtf8("über");
    QTest::newRow("año") << "es" << QString::fromUtf8("año");
    QTest::newRow("été") << "fr" << QString::fromUtf8("été");
}

void TestSpellDictionaries::knownWords()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    LarkSpellChecker checker;
    QVERIFY(activate(checker, language));
    QVERIFY2(checker.isCorrect(word), qPrintable(word));
}

QTEST_GUILESS_MAIN(TestSpellDictionaries)
#include "tst_spelldictionaries.moc"
