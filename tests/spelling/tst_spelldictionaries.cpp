/*
 * Loads the built word files language by language and checks which words are accepted and how well
 * the suggestions are ranked. Each test row makes its own checker, and activate() has to succeed
 * before a word is asked about, since it chooses the folder and language and waits for the load.
 * Single-word rows demand an exact answer, while the long misspelling lists are scored as a whole
 * against two minimum rates. The files are found through LARK_BUILD_DIR, so the tests depend on a
 * finished build.
 */
#include "spelling/larkspellchecker.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <span>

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
    void commonMisspellings_data();
    void commonMisspellings();
    void englishWordsOnlyInEnglish_data();
    void englishWordsOnlyInEnglish();

private:
    bool activate(LarkSpellChecker &checker, const QString &language);
};

// Returns true only when loading has ended and the language's own word file was found. Both are
// asked because a load can succeed on the built-in words alone, and the tests would then judge the
// wrong dictionary.
bool TestSpellDictionaries::activate(LarkSpellChecker &checker, const QString &language)
{
    checker.setProgramFolder(qEnvironmentVariable("LARK_BUILD_DIR") + QStringLiteral("/src/app"));
    // Attached before the language is set and the load requested, so a signal sent during either
    // call is still counted.
    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    checker.setLanguage(language);
    checker.requestLoad();
    // The size is looked at before waiting, because wait() would miss a signal that has already
    // arrived and use up its 30 seconds.
    return (ready.size() > 0 || ready.wait(30000)) && checker.isLoaded() && checker.dictionaryFound();
}

void TestSpellDictionaries::firstSuggestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first");
    // Plain literals can go into a QString column, since QTest converts them from UTF-8.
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
    // If the word file ever came to accept the typed word, the row would no longer say anything
    // about correcting it, so this is checked before the suggestions.
    QVERIFY(!checker.isCorrect(word));
    const QStringList suggestions = checker.suggestions(word, 6);
    // first() must not be called on an empty list, so the test stops here with the word in its
    // message.
    QVERIFY2(!suggestions.isEmpty(), qPrintable(word));
    QCOMPARE(suggestions.first(), first);
}

void TestSpellDictionaries::knownWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    // Words are passed as a user types them, with capitals and apostrophes in place, so
    // isCorrect() has to accept these forms without help from the caller.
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

namespace {

using MisspellingCases = QList<QPair<QString, QString>>;

// One pair of a test list. Plain pointers to UTF-8 literals keep the tables simple arrays; they
// become QStrings only when the rows are built.
struct Misspelling
{
    // Must be unknown to the checker in the list's language, or the whole row for that language
    // fails.
    const char *typed;
    // Must be a known word, written exactly as it is suggested: the comparison heeds case and
    // accents, which is why the German nouns here are in lower case like their typed forms.
    const char *meant;
};

// Misspellings people make: accents and "ß" left out, letters doubled or not, two
// letters exchanged, a letter dropped or added, a word spelt as it sounds.
const Misspelling kMisspeltEnglish[]{
    {"recieve", "receive"},       {"seperate", "separate"},     {"definately", "definitely"},
    {"occured", "occurred"},      {"untill", "until"},          {"wich", "which"},
    {"beleive", "believe"},       {"accomodate", "accommodate"}, {"adress", "address"},
    {"begining", "beginning"},    {"calender", "calendar"},     {"comming", "coming"},
    {"tommorow", "tomorrow"},     {"goverment", "government"},  {"enviroment", "environment"},
    {"freind", "friend"},         {"wierd", "weird"},           {"truely", "truly"},
    {"neccessary", "necessary"},  {"occassion", "occasion"},    {"publically", "publicly"},
    {"reccomend", "recommend"},   {"refered", "referred"},      {"remeber", "remember"},
    {"succesful", "successful"},  {"suprise", "surprise"},      {"thier", "their"},
    {"tounge", "tongue"},         {"writting", "writing"},      {"becuase", "because"},
    {"knowlege", "knowledge"},    {"libary", "library"},        {"noticable", "noticeable"},
    {"persue", "pursue"},         {"posession", "possession"},  {"realy", "really"},
    {"sentance", "sentence"},     {"existance", "existence"},   {"independant", "independent"},
    {"arguement", "argument"},    {"embarass", "embarrass"},    {"foriegn", "foreign"},
    {"grammer", "grammar"},       {"teh", "the"},               {"adn", "and"},
    {"taht", "that"},             {"waht", "what"},
};

// Several pairs need more than a plain letter change: in "strasse" two letters stand for one "ß",
// and "strase" lacks an "s" as well. "grüsse" keeps its umlaut, so only the "ß" is in question
// there.
const Misspelling kMisspeltGerman[]{
    {"fur", "für"},               {"uber", "über"},             {"strasse", "straße"},
    {"grosse", "große"},          {"heiss", "heiß"},            {"weiss", "weiß"},
    {"mussen", "müssen"},         {"konnen", "können"},         {"moglich", "möglich"},
    {"spater", "später"},         {"naturlich", "natürlich"},   {"madchen", "mädchen"},
    {"gemuse", "gemüse"},         {"kuche", "küche"},           {"zuruck", "zurück"},
    {"fruh", "früh"},             {"hubsch", "hübsch"},       {"ungefahr", "ungefähr"},
    {"gross", "groß"},            {"fussball", "fußball"},      {"schliesslich", "schließlich"},
    {"ausserdem", "außerdem"},    {"grüsse", "grüße"},          {"strase", "straße"},
    {"rythmus", "rhythmus"},      {"ingeneur", "ingenieur"},    {"vieleicht", "vielleicht"},
    {"addresse", "adresse"},      {"komission", "kommission"},  {"aggresiv", "aggressiv"},
    {"gallerie", "galerie"},      {"hoffendlich", "hoffentlich"},      {"interresant", "interessant"},
    {"nähmlich", "nämlich"},      {"maschiene", "maschine"},    {"reperatur", "reparatur"},
    {"wiederspruch", "widerspruch"}, {"vorraussetzung", "voraussetzung"}, {"standart", "standard"},
    {"wiel", "weil"},             {"nciht", "nicht"},           {"uach", "auch"},
    {"abre", "aber"},             {"wnen", "wenn"},             {"shcon", "schon"},
    {"packet", "paket"},
};

// "example", "language" and "addresse" look like words of other languages. They belong here only
// as long as the French word file does not hold them.
const Misspelling kMisspeltFrench[]{
    {"etait", "était"},           {"ecole", "école"},           {"tres", "très"},
    {"deja", "déjà"},             {"francais", "français"},     {"probleme", "problème"},
    {"interessant", "intéressant"}, {"telephone", "téléphone"}, {"premiere", "première"},
    {"apres", "après"},           {"etre", "être"},             {"fenetre", "fenêtre"},
    {"hopital", "hôpital"},       {"theatre", "théâtre"},           {"lecon", "leçon"},
    {"bientot", "bientôt"},       {"pere", "père"},             {"frere", "frère"},
    {"numero", "numéro"},         {"reponse", "réponse"},       {"societe", "société"},
    {"generalement", "généralement"}, {"garcon", "garçon"},        {"fete", "fête"},
    {"meme", "même"},            {"ingenieur", "ingénieur"},   {"resoudre", "résoudre"},
    {"acceuil", "accueil"},       {"dévelopement", "développement"}, {"addresse", "adresse"},
    {"apeller", "appeler"},       {"personel", "personnel"},    {"parmis", "parmi"},
    {"malgrés", "malgré"},        {"beacoup", "beaucoup"},      {"baucoup", "beaucoup"},
    {"bonjuor", "bonjour"},       {"maintenat", "maintenant"},  {"souvant", "souvent"},
    {"vraiement", "vraiment"},    {"rapeler", "rappeler"},      {"nouriture", "nourriture"},
    {"tojours", "toujours"},      {"pourqoui", "pourquoi"},     {"example", "exemple"},
    {"language", "langage"},
};

// Some pairs combine faults: "tambein" has two letters exchanged and an accent missing, and
// "desicion" differs from "decisión" in three places. Such cases may rank lower, which the rates
// in the test allow for.
const Misspelling kMisspeltSpanish[]{
    {"pais", "país"},             {"exito", "éxito"},           {"informacion", "información"},
    {"tambien", "también"},       {"despues", "después"},       {"facil", "fácil"},
    {"dificil", "difícil"},       {"arbol", "árbol"},           {"musica", "música"},
    {"rapido", "rápido"},         {"telefono", "teléfono"},     {"espanol", "español"},
    {"manana", "mañana"},         {"nino", "niño"},             {"corazon", "corazón"},
    {"cancion", "canción"},       {"educacion", "educación"},   {"sabado", "sábado"},
    {"miercoles", "miércoles"},   {"jamas", "jamás"},       {"lapiz", "lápiz"},
    {"aqui", "aquí"},             {"asi", "así"},               {"cafe", "café"},
    {"pequeno", "pequeño"},       {"senor", "señor"},           {"electronico", "electrónico"},
    {"accion", "acción"},         {"ocasion", "ocasión"},       {"neccesario", "necesario"},
    {"ocurir", "ocurrir"},        {"desicion", "decisión"},     {"exelente", "excelente"},
    {"hechar", "echar"},          {"berdad", "verdad"},         {"imajen", "imagen"},
    {"recivir", "recibir"},       {"siguente", "siguiente"},    {"trabjo", "trabajo"},
    {"ciudda", "ciudad"},         {"jardin", "jardín"},       {"ablar", "hablar"},
    {"ejenplo", "ejemplo"},       {"escrivir", "escribir"},     {"tambein", "también"},
    {"porqe", "porque"},
};

} // namespace

void TestSpellDictionaries::commonMisspellings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<MisspellingCases>("cases");
    // Takes a span so that one lambda serves arrays of different lengths. The pairs are copied
    // into a QList because a test column needs a value type that Qt can store.
    const auto rows = [](std::span<const Misspelling> list) {
        MisspellingCases out;
        for (const Misspelling &m : list)
            out.append({QString::fromUtf8(m.typed), QString::fromUtf8(m.meant)});
        return out;
    };
    // One row for each language, so its word file is loaded once for the whole list and not once
    // per word.
    QTest::newRow("en") << "en" << rows(kMisspeltEnglish);
    QTest::newRow("de") << "de" << rows(kMisspeltGerman);
    QTest::newRow("fr") << "fr" << rows(kMisspeltFrench);
    QTest::newRow("es") << "es" << rows(kMisspeltSpanish);
}

// Asks for six suggestions per typed word and notes the place of the meant one. The places feed
// two totals, first and among the first three, and the limits apply to these totals, so single
// misses are tolerated.
void TestSpellDictionaries::commonMisspellings()
{
    QFETCH(QString, language);
    QFETCH(MisspellingCases, cases);
    // Keeps the rates meaningful: with an empty list both checks at the end would compare 0 with 0
    // and pass.
    QVERIFY(cases.size() >= 40);
    LarkSpellChecker checker;
    QVERIFY(activate(checker, language));
    int first = 0, amongThree = 0;
    QStringList misses;
    for (const auto &[typed, meant] : std::as_const(cases)) {
        // These two checks are strict, unlike the ranking. A pair that breaks either one cannot
        // measure suggestions, so it ends the row at once.
        QVERIFY2(!checker.isCorrect(typed), qPrintable(typed));
        QVERIFY2(checker.isCorrect(meant), qPrintable(meant));
        const QStringList suggestions = checker.suggestions(typed, 6);
        // The index is -1 when the meant word is not suggested at all. Place 0 raises both totals,
        // places 1 and 2 only the second, and -1 or a place from 3 on neither.
        const qsizetype at = suggestions.indexOf(meant);
        first += at == 0;
        amongThree += at >= 0 && at < 3;
        // Words in second or third place are listed too, with the three suggestions that were
        // offered, so the report shows what pushed them down.
        if (at != 0)
            misses.append(typed + QStringLiteral(" → ") + suggestions.mid(0, 3).join(QLatin1Char(',')));
    }
    // Built before the checks, so the same text is logged on success and shown on failure. The
    // word list is filled in last because each arg() searches the text as filled so far.
    const QString report = QStringLiteral("%1: first %2, among three %3 of %4; not first: %5")
                               .arg(language)
                               .arg(first)
                               .arg(amongThree)
                               .arg(cases.size())
                               .arg(misses.join(QStringLiteral("; ")));
    qInfo("%s", qPrintable(report));
    // Nine in ten, in whole numbers to avoid rounding: for 46 cases the product must reach 414, so
    // 42 are needed and 41 are too few.
    QVERIFY2(amongThree * 10 >= cases.size() * 9, qPrintable(report));
    // Eight in ten must come first: for 46 cases that is 368, reached with 37.
    QVERIFY2(first * 10 >= cases.size() * 8, qPrintable(report));
}

void TestSpellDictionaries::englishWordsOnlyInEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("known");
    QTest::newRow("en example") << "en" << "example" << true;
    QTest::newRow("en notepad") << "en" << "notepad" << true;
    QTest::newRow("fr example") << "fr" << "example" << false;
    QTest::newRow("es delete") << "es" << "delete" << false;
    // Shows that the rule concerns what each language's file holds: an English word stays known
    // where the other language has it too.
    QTest::newRow("es editor") << "es" << "editor" << true; // a Spanish word too
    QTest::newRow("fr notepad") << "fr" << "notepad" << false;
}

void TestSpellDictionaries::englishWordsOnlyInEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(bool, known);
    LarkSpellChecker checker;
    QVERIFY(activate(checker, language));
    QCOMPARE(checker.isCorrect(word), known);
    // Rejecting the word is not enough. It must not come back as a suggestion for itself either,
    // which would show that it is still among the words searched.
    if (!known)
        QVERIFY(!checker.suggestions(word, 6).contains(word));
}

// Creates a QCoreApplication, which gives the signal waits their event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestSpellDictionaries)
#include "tst_spelldictionaries.moc"
