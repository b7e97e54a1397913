/*
 * Checks the spelling index by what its lookups return: which terms lie within a distance bound,
 * how they are ranked, and the counts and deletes stored behind them. The lookup tests add terms
 * with counts to an engine and compare the result as "term/distance" strings made by terms(), so
 * one comparison covers choice, order and distance. Slots ending in _data supply the rows for the
 * slot of the same name, which Qt Test runs once per row. Tests share no state; those that need an
 * engine or a store build their own.
 */
#include "spelling/symspell.h"

#include <QTest>

#include <limits>

using yams::symspell::editDistance;
using yams::symspell::Suggestion;
using yams::symspell::SymSpell;

class TestSymSpell : public QObject
{
    Q_OBJECT

private slots:
    void closestTermOnly();
    void equalDistanceByCount();
    void distances_data();
    void distances();
    void addingCounts();
    void nothingToFind_data();
    void nothingToFind();
    void deletesOfATerm();
    void folding_data();
    void folding();
    void accentsAreNearMisses_data();
    void accentsAreNearMisses();
    void storeKeepsFilingAfterAFlush();
};

// Keeps the order it is given, so a comparison also fails on a wrong ranking. Counts are left out
// and need a check of their own, as in closestTermOnly().
static QStringList terms(const QList<Suggestion> &suggestions)
{
    QStringList out;
    for (const Suggestion &s : suggestions)
        out.append(QString::fromUtf8(s.term) + '/' + QString::number(s.distance));
    return out;
}

void TestSymSpell::closestTermOnly()
{
    SymSpell engine(2, 5);
    QVERIFY(engine.addTerm("the", 500));
    QVERIFY(engine.addTerm("then", 100));
    // "then" is two edits from "teh", so the closer "the" shuts it out.
    QCOMPARE(terms(engine.lookup("teh", 2)), QStringList{"the/1"});
    // "then" is only one insertion from "the" and within the bound of 2, but an exact hit at
    // distance 0 still shuts it out.
    const QList<Suggestion> exact = engine.lookup("the", 2);
    QCOMPARE(terms(exact), QStringList{"the/0"});
    QCOMPARE(exact.first().count, 500);
}

void TestSymSpell::equalDistanceByCount()
{
    SymSpell engine(2, 5);
    engine.addTerm("cart", 10);
    engine.addTerm("card", 900);
    engine.addTerm("care", 50);
    // The unknown last letter puts all three terms at distance 1, so the counts decide: 900, 50,
    // 10. They were added in a different order, which must not show.
    QCOMPARE(terms(engine.lookup("carx", 2)), (QStringList{"card/1", "care/1", "cart/1"}));
}

void TestSymSpell::distances_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("distance");
    // Swapping two neighbours counts as one edit; as plain substitutions it would be two.
    QTest::newRow("exchange") << QByteArray("teh") << QByteArray("the") << 2 << 1;
    QTest::newRow("lengths too far apart") << QByteArray("ab") << QByteArray("abcd") << 1 << 2;
    // C3 A9 is the UTF-8 form of one letter. Counted in bytes, the distance would be 2.
    QTest::newRow("an accented letter is one letter") << QByteArray("e") << QByteArray("\xC3\xA9") << 2 << 1;
    QTest::newRow("equal") << QByteArray("word") << QByteArray("word") << 2 << 0;
    // Six substitutions are needed, but the result stops at max + 1 = 3. It says that the bound
    // was passed, not by how much.
    QTest::newRow("above the bound") << QByteArray("abcdef") << QByteArray("uvwxyz") << 2 << 3;
    // k to s, e to i and an added g make 3, exactly the bound, so the true distance is still
    // reported.
    QTest::newRow("insert and delete") << QByteArray("kitten") << QByteArray("sitting") << 3 << 3;
}

void TestSymSpell::distances()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, max);
    QFETCH(int, distance);
    QCOMPARE(editDistance(a, b, max), distance);
}

void TestSymSpell::addingCounts()
{
    SymSpell engine(2, 5);
    QVERIFY(engine.addTerm("word", 40));
    // The result tells whether the word is new, not whether the count was taken: this call gives
    // false, yet 40 + 2 = 42 is stored.
    QVERIFY(!engine.addTerm("word", 2));
    QCOMPARE(engine.store().termCount("word").value_or(-1), 42);
    QCOMPARE(engine.lookup("wrd", 2).size(), 1); // filed once, found once

    // A count of zero or less is refused and must not leave an entry behind.
    QVERIFY(!engine.addTerm("zero", 0));
    QVERIFY(!engine.addTerm("minus", -5));
    QVERIFY(!engine.store().containsTerm("zero"));
    QVERIFY(!engine.store().containsTerm("minus"));

    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The sum saturates: kMax - 1 + 10 would overflow a signed 64-bit integer, so the count stops
    // at kMax.
    QVERIFY(engine.addTerm("big", kMax - 1));
    engine.addTerm("big", 10);
    QCOMPARE(engine.store().termCount("big").value_or(0), kMax);
}

void TestSymSpell::nothingToFind_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("empty store") << true << QByteArray("anything");
    QTest::newRow("empty store, empty word") << true << QByteArray();
    QTest::newRow("three bytes longer than the longest term") << false << QByteArray("abcdefgh");
    QTest::newRow("far from every term") << false << QByteArray("zzzzz");
}

void TestSymSpell::nothingToFind()
{
    QFETCH(bool, empty);
    QFETCH(QByteArray, word);
    SymSpell engine(2, 5);
    if (!empty) {
        // With 5 bytes this is the longest term, so the 8 bytes of "abcdefgh" are already 3 apart
        // from it, more than the bound of 2.
        engine.addTerm("abcde", 10);
        engine.addTerm("abc", 10);
    }
    QVERIFY(engine.lookup(word, 2).isEmpty());
}

void TestSymSpell::deletesOfATerm()
{
    SymSpell engine(2, 5);
    // Five bytes of prefix: itself, five single and ten double deletes.
    QCOMPARE(engine.prefixDeletes("abcdefgh").size(), 16);
    // Two deletes use up "ab" entirely but leave one letter of "abc".
    QVERIFY(engine.prefixDeletes("ab").contains(QByteArray()));
    QVERIFY(!engine.prefixDeletes("abc").contains(QByteArray()));
    // A long word finds a term through its prefix.
    engine.addTerm("understanding", 10);
    // Both spellings share the prefix "under". The swapped letters lie behind it, so the distance
    // of 1 has to come from comparing the whole words.
    QCOMPARE(terms(engine.lookup("understandnig", 2)), QStringList{"understanding/1"});
}

void TestSymSpell::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // One letter can fold to two: six letters become seven, so positions in the folded text do not
    // match those in the original.
    QTest::newRow("sharp s") << QString::fromUtf8("Straße") << "strasse";
    QTest::newRow("capital sharp s") << QString::fromUtf8("STRAẞE") << "strasse";
    QTest::newRow("acute and tilde") << QString::fromUtf8("Éxito mañana") << "exito manana";
    QTest::newRow("ligatures") << QString::fromUtf8("cœur Æther") << "coeur aether";
    QTest::newRow("plain stays") << "plain" << "plain";
    QTest::newRow("other script keeps its letters") << QString::fromUtf8("Слово") << QString::fromUtf8("слово");
}

void TestSymSpell::folding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(yams::symspell::foldedText(text), folded);
    // The UTF-8 route must fold exactly like the QString one, so the same expected text serves
    // both.
    const std::u32string fromBytes = yams::symspell::foldLetters(QByteArrayView(text.toUtf8()));
    QCOMPARE(QString::fromUcs4(fromBytes.data(), qsizetype(fromBytes.size())), folded);
}

void TestSymSpell::accentsAreNearMisses_data()
{
    QTest::addColumn<QByteArrayList>("entries");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QStringList>("expected");
    // "nur" is far more frequent, yet the word that only lacks its accent comes first.
    QTest::newRow("missing umlaut") << QByteArrayList{"nur 900", "zur 800", "für 10"} << QByteArray("fur")
                                    << QStringList{QString::fromUtf8("für/0")};
    // "straße" folds to "strasse" and so has distance 0. The other two are one deletion away and
    // drop out despite their higher counts.
    QTest::newRow("ss for sharp s") << QByteArrayList{"strass 900", "trasse 900", "straße 5"}
                                    << QByteArray("strasse") << QStringList{QString::fromUtf8("straße/0")};
    // "éxito" folds to "exito", one insertion from "exit". "editor" would need three edits, beyond
    // the bound.
    QTest::newRow("accent and a letter") << QByteArrayList{"editor 900", "éxito 5"} << QByteArray("exit")
                                         << QStringList{QString::fromUtf8("éxito/1")};
    // Equally far once folded: fewer letters changed as written first, then frequency.
    QTest::newRow("fewer written changes first")
        << QByteArrayList{"elève 100", "élève 10", "élevé 900"} << QByteArray("eleve")
        << QStringList{QString::fromUtf8("elève/0"), QString::fromUtf8("élevé/0"), QString::fromUtf8("élève/0")};
    QTest::newRow("an accented letter is one edit away")
        << QByteArrayList{"cafés 10"} << QByteArray("cafs") << QStringList{QString::fromUtf8("cafés/1")};
}

void TestSymSpell::accentsAreNearMisses()
{
    QFETCH(QByteArrayList, entries);
    QFETCH(QByteArray, typed);
    QFETCH(QStringList, expected);
    SymSpell engine(2, 5);
    for (const QByteArray &line : std::as_const(entries)) {
        const QList<QByteArray> parts = line.split(' ');
        // Entries must be distinct within a row, because addTerm() returns false for a repeated
        // word and would fail the check.
        QVERIFY(engine.addTerm(parts.at(0), parts.at(1).toLongLong()));
    }
    // For "eleve", "elève" changes one written letter, "élevé" and "élève" two each; between those
    // two, 900 against 10 decides.
    QCOMPARE(terms(engine.lookup(typed, 2)), expected);
}

void TestSymSpell::storeKeepsFilingAfterAFlush()
{
    yams::symspell::MemoryStore store;
    QVERIFY(store.addTermEntry("alpha", 5, {7u, 9u}).ok());
    QVERIFY(store.addTermEntry("beta", 6, {9u}).ok());
    QVERIFY(store.flush().ok());
    // Key 9 was filed for both terms, so its list holds both, in the order of filing.
    QCOMPARE(store.termsForDelete(9u), (QList<QByteArray>{"alpha", "beta"}));
    // Filed after the flush (a word added to the user dictionary): found at once.
    QVERIFY(store.addTermEntry("gamma", 1, {9u, 0xFFFFFFFFu}).ok());
    QCOMPARE(store.termsForDelete(9u), (QList<QByteArray>{"alpha", "beta", "gamma"}));
    // The largest 32-bit value is a key like any other, not a reserved marker.
    QCOMPARE(store.termsForDelete(0xFFFFFFFFu), QList<QByteArray>{"gamma"});
    // 8 lies between the filed keys 7 and 9; a missing key gives an empty list, not a neighbour's
    // terms.
    QVERIFY(store.termsForDelete(8u).isEmpty());
    // A delete filed for a term without a count does not make it a term.
    QVERIFY(store.addDelete(3u, "delta").ok());
    QVERIFY(!store.containsTerm("delta"));
    QVERIFY(!store.termCount("delta"));
    // Setting a count is what makes "delta" a term; the delete filed before it stays valid and is
    // not doubled.
    QVERIFY(store.setTermCount("delta", 4).ok());
    QCOMPARE(store.termCount("delta").value_or(0), 4);
    QCOMPARE(store.termsForDelete(3u), QList<QByteArray>{"delta"});
    // Clearing has to drop both the deletes and the counts.
    QVERIFY(store.clear().ok());
    QVERIFY(store.termsForDelete(9u).isEmpty());
    QVERIFY(!store.containsTerm("alpha"));
}

QTEST_APPLESS_MAIN(TestSymSpell)
#include "tst_symspell.moc"
