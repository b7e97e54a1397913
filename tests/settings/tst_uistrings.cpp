/*
 * Checks the texts that initUiStrings fills in for a language code and that uiText then hands out
 * by id, along with the localized notepad names and the list of language commands. The filled
 * texts outlive the test that asked for them, so the later tests that depend on a language call
 * initUiStrings themselves. Qt Test runs the slots in the order they are declared, which is what
 * lets the first one see the unfilled state. Rows with an unknown code pin down the fallback to
 * English.
 */
#include "settings/uistrings.h"

#include <QTest>

// The built-in texts of the views in the ten languages, and the language commands.
class TestUiStrings : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: nothing is filled before initUiStrings.
    void emptyBeforeFilling();
    void textsOfLanguage_data();
    void textsOfLanguage();
    void idsOutsideTheTable_data();
    void idsOutsideTheTable();
    void refillingReplacesTheLanguage();
    void systemNotepadNames_data();
    void systemNotepadNames();
    void languageCommands();
    void notepadDisplayNames_data();
    void notepadDisplayNames();
};

void TestUiStrings::emptyBeforeFilling()
{
    // Ids 0 to 28 are the whole range in use; idsOutsideTheTable checks the neighbours -1 and 29.
    for (int id = 0; id <= 28; ++id)
        QVERIFY(uiText(id).isEmpty());
    // QString() equals any empty string here, so a null and an empty result both pass.
    QCOMPARE(localizedSystemNotepadName(QStringLiteral("Calendar")), QString());
    // What tabs and headers show keeps the document's name meanwhile.
    QCOMPARE(notepadDisplayName(QStringLiteral("Calendar")), QStringLiteral("Calendar"));
}

// Qt Test calls this before textsOfLanguage and runs that method once for each row. A row must
// stream its values in the order and types of the columns; a literal streamed with << is stored as
// a QString.
void TestUiStrings::textsOfLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("de calendar") << "de" << 0 << "Kalender";
    QTest::newRow("de english-only 28") << "de" << 28 << "Tile Calendar and PhoneBook";
    QTest::newRow("de 27") << "de" << 27 << "Dial Phone";
    QTest::newRow("de folder and folders alike") << "de" << 5 << "Ordner";
    QTest::newRow("de query mnemonic") << "de" << 24 << "S&uchabfrage...";
    QTest::newRow("en default") << "en" << 0 << "Calendar";
    QTest::newRow("upper-case EN") << "EN" << 1 << "PhoneBook";
    // Codes are matched by case: "DE" does not select German, so id 0 gives "Calendar" and not
    // "Kalender". The "EN" row above would pass through the same fallback.
    QTest::newRow("upper-case DE is unknown") << "DE" << 0 << "Calendar";
    QTest::newRow("unknown xx") << "xx" << 26 << "Select a contact to view details.";
    QTest::newRow("empty code") << "" << 9 << "Untitled";
    QTest::newRow("fr") << "fr" << 1 << "Carnet d'adresses";
    QTest::newRow("he") << "he" << 0 << QString::fromUtf8("לוח שנה");
    QTest::newRow("cn") << "cn" << 24 << QString::fromUtf8("查询(&Q)...");
    QTest::newRow("jp") << "jp" << 15 << QString::fromUtf8("&日");
    QTest::newRow("ko") << "ko" << 26 << QString::fromUtf8("연락처를 선택하세요.");
    QTest::newRow("pt") << "pt" << 14 << "Novo...";
    QTest::newRow("es") << "es" << 18 << QString::fromUtf8("A&ñ");
    QTest::newRow("uk last translated") << "uk" << 26 << QString::fromUtf8("Оберіть контакт для перегляду.");
    QTest::newRow("uk 28 stays English") << "uk" << 28 << "Tile Calendar and PhoneBook";
}

void TestUiStrings::textsOfLanguage()
{
    QFETCH(QString, code);
    QFETCH(int, id);
    QFETCH(QString, text);
    // Refilling for each row keeps the rows independent of their order.
    initUiStrings(code);
    QCOMPARE(uiText(id), text);
}

void TestUiStrings::idsOutsideTheTable_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("29") << 29;
    QTest::newRow("-1") << -1;
}

void TestUiStrings::idsOutsideTheTable()
{
    QFETCH(int, id);
    // With German filled in, an empty result must come from the id and not from an unfilled table.
    initUiStrings(QStringLiteral("de"));
    QVERIFY(uiText(id).isEmpty());
}

void TestUiStrings::refillingReplacesTheLanguage()
{
    initUiStrings(QStringLiteral("fr"));
    QCOMPARE(uiText(2), QStringLiteral("Carnet"));
    // An unknown code must overwrite too: if the French text were left standing, id 2 would still
    // read "Carnet".
    initUiStrings(QStringLiteral("xx"));
    QCOMPARE(uiText(2), QStringLiteral("Notebook"));
}

void TestUiStrings::systemNotepadNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fr Calendar") << "fr" << "Calendar" << "Calendrier";
    // Only the exact spelling is translated. Any other name comes back unchanged, whereas before
    // filling the result is empty.
    QTest::newRow("fr lower-case calendar") << "fr" << "calendar" << "calendar";
    QTest::newRow("de Scratch") << "de" << "Scratch" << "Notizen";
    QTest::newRow("de scratch") << "de" << "scratch" << "scratch";
    QTest::newRow("es PhoneBook") << "es" << "PhoneBook" << "Agenda";
    QTest::newRow("uk Notebook") << "uk" << "Notebook" << QString::fromUtf8("Зошит");
    QTest::newRow("user notepad") << "de" << "Projects" << "Projects";
    QTest::newRow("Notepad is not built in") << "de" << "Notepad" << "Notepad";
}

void TestUiStrings::systemNotepadNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    initUiStrings(code);
    QCOMPARE(localizedSystemNotepadName(name), shown);
}

void TestUiStrings::languageCommands()
{
    // The lists are compared element by element, so the order counts as well as the pairs. The
    // command numbers run from 9110 to 9119 without a gap, and a language put in the middle would
    // shift those after it.
    const QList<QPair<QString, int>> expected{
        {QStringLiteral("en"), 9110}, {QStringLiteral("cn"), 9111}, {QStringLiteral("he"), 9112},
        {QStringLiteral("fr"), 9113}, {QStringLiteral("jp"), 9114}, {QStringLiteral("es"), 9115},
        {QStringLiteral("de"), 9116}, {QStringLiteral("ko"), 9117}, {QStringLiteral("pt"), 9118},
        {QStringLiteral("uk"), 9119},
    };
    QCOMPARE(languageCommandList(), expected);
}

void TestUiStrings::notepadDisplayNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German system notepad") << "de" << "PhoneBook" << "Telefonbuch";
    QTest::newRow("Japanese system notepad") << "jp" << "Notebook" << QString::fromUtf8("ノート");
    QTest::newRow("user's notepad keeps its name") << "de" << "Projects" << "Projects";
    QTest::newRow("names are exact") << "de" << "calendar" << "calendar";
    QTest::newRow("English") << "en" << "Calendar" << "Calendar";
}

void TestUiStrings::notepadDisplayNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // Unlike in emptyBeforeFilling, the table is filled here, so system names appear translated
    // and other names stay as they are.
    initUiStrings(code);
    QCOMPARE(notepadDisplayName(name), shown);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUiStrings)
#include "tst_uistrings.moc"
