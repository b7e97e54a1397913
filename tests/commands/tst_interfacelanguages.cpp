/*
 * Checks translation catalogues and menu tables, mostly with one test row per catalogue or
 * language. Catalogues go through readCatalogue into CatalogueMessage records, which are judged by
 * translationFault and compared with the source texts that initTestCase extracts into
 * m_sourceKeys. Menu tables are read from the resources with parseMenuTable, and their captions
 * are turned into key sequences to find two holders of one key. The catalogue and key tests
 * collect their findings in a list and fail once at the end, so one run shows many of them.
 */
#include "commands/menutable.h"
#include "settings/uistrings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// What the program's interface texts must be in every language that has a
// catalogue, and what its menu tables must keep free: the keys of the menu
// bar. A language without a catalogue yet shows the English texts and is not
// a fault here.
class TestInterfaceLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cataloguesAreNamedByLanguage();
    void textRules_data();
    void textRules();
    void catalogueIsFinished_data();
    void catalogueIsFinished();
    void catalogueHasEverySourceText_data();
    void catalogueHasEverySourceText();
    void menuKeysAreFree_data();
    void menuKeysAreFree();
    void menuEntriesHaveTheirOwnKeys_data();
    void menuEntriesHaveTheirOwnKeys();
    void viewButtonKeysAreFree_data();
    void viewButtonKeysAreFree();

private:
    // CatalogueMessage::key() of each text found in the sources, filled by initTestCase and read
    // by catalogueHasEverySourceText.
    QSet<QString> m_sourceKeys;
    // Empty after a successful extraction, otherwise the reason it failed. Only
    // catalogueHasEverySourceText turns it into a failure.
    QString m_extractError;
};

namespace {

// The codes used in catalogue file names. Chinese and Japanese are "cn" and "jp" here, not the ISO
// codes "zh" and "ja".
const QStringList &interfaceLanguageCodes()
{
    static const QStringList codes = {"en", "de", "es", "fr", "pt", "uk", "he", "cn", "jp", "ko"};
    return codes;
}

// One message element of a catalogue, as readCatalogue collects it.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or one per plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    // Identifies a message: the same source under another context or comment is a different text.
    // Character 4 is not allowed in XML 1.0, so it cannot occur in the parts, and "ab" + "c" stays
    // distinct from "a" + "bc".
    QString key() const { return context + QChar(4) + source + QChar(4) + comment; }
};

// Streams through the XML and appends to *messages without clearing it. On false, *error holds the
// reason and the list may already contain the messages read before the error.
bool readCatalogue(const QString &path, QList<CatalogueMessage> *messages, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    // Outlives the single message: a context's name comes once, ahead of all its messages.
    QString context;
    CatalogueMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("message")) {
                // Starting from an empty record keeps the comment or translations of the previous
                // message from leaking into one that has none.
                message = CatalogueMessage();
                message.context = context;
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // A finished translation has no type attribute, which gives an empty string here.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // A plural message holds its forms as children, a plain one its text.
                QString text;
                // Reads on to the closing translation tag by hand, because readElementText() by
                // default raises an error when it meets a child element such as numerusform.
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.translations.append(xml.readElementText());
                    else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                }
                // A plain message gets exactly one entry, even an empty one, so that
                // translationFault can report it as "empty". With plural forms, text holds only
                // what stood between them and is dropped.
                if (message.translations.isEmpty())
                    message.translations.append(text);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored at the end tag, when all child elements have been read.
            messages->append(message);
        }
    }
    // atEnd() is also true after a parse error, so broken XML leaves the loop in the ordinary way
    // and has to be told apart here.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// Full paths of the catalogues, sorted by name so that test rows come in a stable order.
QStringList catalogueFiles()
{
    const QDir dir(QStringLiteral(LARK_TRANSLATIONS_DIR));
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("larkspan_*.ts")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

// The part between "larkspan_" and ".ts": ".../larkspan_de.ts" gives "de". A path that does not
// match gives an empty string.
QString catalogueLanguage(const QString &path)
{
    static const QRegularExpression name(QStringLiteral("larkspan_([^/]+)\\.ts$"));
    return name.match(path).captured(1);
}

// The %1 … %99 and %n of a text, as a set: a translation may reorder them.
QSet<QString> placeholders(const QString &text)
{
    // "%1" and "%L1" both count as "1", and "%12" is read as 12, not as 1. "%.7G" does not match,
    // since a dot follows the percent sign.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

// The mnemonic letters of a text: "&&" is an ampersand, "& " a word, and
// "&gt;" or "&#38;" a character of rich text.
QStringList mnemonics(const QString &text)
{
    // Anchored at the start, so it only matches an entity that begins at the ampersand being
    // looked at.
    static const QRegularExpression entity(QStringLiteral("^&(#\\d+|[a-zA-Z]+);"));
    QStringList found;
    // Stops one short of the end: an ampersand in last place has no letter after it.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('&')) {
            // Steps over the second ampersand too. Otherwise "&&A" would count A as a mnemonic.
            ++i;
            continue;
        }
        if (next.isSpace() || entity.match(QStringView(text).mid(i)).hasMatch())
            continue;
        found.append(QString(next).toUpper());
    }
    return found;
}

// Why a translation does not fit its source, or empty when it does.
QString translationFault(const QString &source, const QString &translation)
{
    // The checks run in this order and the first that fails is returned, so a text with several
    // faults reports one at a time.
    if (translation.isEmpty())
        return QStringLiteral("empty");
    if (placeholders(source) != placeholders(translation))
        return QStringLiteral("placeholders differ");
    // Only the number of mnemonics matters. The letter itself may change, as from "&Add" to
    // "&Hinzufügen".
    const qsizetype keys = mnemonics(translation).size();
    if (keys > 1)
        return QStringLiteral("more than one mnemonic");
    // Both texts must have a mnemonic or neither. For "&Cancel" and "Abbrechen" the left side is
    // false and the right side true, so they differ.
    if (mnemonics(source).isEmpty() != (keys == 0))
        return QStringLiteral("mnemonic lost or added");
    return QString();
}

QString describe(const CatalogueMessage &m, const QString &why)
{
    // All three values go into one arg() call, which replaces them in a single pass. Chained calls
    // would also fill in a "%1" that belongs to the quoted source text.
    return QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, why);
}

// Keys the main window takes for itself, outside the menu tables: the folder menu.
const char *const kWindowKeys[] = {"Alt+L"};

} // namespace

void TestInterfaceLanguages::initTestCase()
{
    // The texts the sources hand to tr(), found the way the catalogues are
    // brought up to date, written to a scratch file so the catalogues of the
    // checkout stay as they are.
    QTemporaryDir scratch;
    // The directory is removed when this function returns, so the extracted file has to be read
    // before then.
    QVERIFY(scratch.isValid());
    const QString ts = scratch.filePath(QStringLiteral("larkspan_en.ts"));
    const QString root = QStringLiteral(LARK_SOURCE_DIR);
    QProcess lupdate;
    // Puts the error output into readAll() as well, so that the failure text below can show it.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LARK_PYTHON),
                  {root + QStringLiteral("/tools/translations/lupdate_sources.py"), QStringLiteral(LARK_LUPDATE), root, ts});
    // Waits up to two minutes. waitForFinished() also returns false when the program could not be
    // started.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        m_extractError = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAll()).left(2000);
        // Returns without failing, because a failed initTestCase makes Qt Test skip all the other
        // tests, including those that need no extraction.
        return;
    }
    QList<CatalogueMessage> english;
    if (!readCatalogue(ts, &english, &m_extractError))
        return;
    for (const CatalogueMessage &m : english)
        m_sourceKeys.insert(m.key());
}

void TestInterfaceLanguages::cataloguesAreNamedByLanguage()
{
    // A catalogue under another name ("larkspan_ja.ts") would never be loaded.
    const QStringList files = catalogueFiles();
    // An empty list would let the loop below pass without checking anything.
    QVERIFY2(!files.isEmpty(), LARK_TRANSLATIONS_DIR);
    for (const QString &file : files) {
        const QString code = catalogueLanguage(file);
        // English is the language of the source texts themselves, so a catalogue for it is
        // refused.
        QVERIFY2(interfaceLanguageCodes().contains(code) && code != QLatin1String("en"), qPrintable(file));
    }
}

void TestInterfaceLanguages::textRules_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("fits");
    QTest::newRow("placeholders reordered") << "%1 of %2" << "%2 中 %1" << true;
    QTest::newRow("placeholder lost") << "Copied: %1" << "Kopiert" << false;
    // The number of placeholders is the same, but the sets {1} and {2} differ.
    QTest::newRow("placeholder renumbered") << "Level %1" << "Ebene %2" << false;
    QTest::newRow("plural count kept") << "%n item(s)" << "%n Einträge" << true;
    QTest::newRow("format code is not a placeholder") << "General (%.7G)" << "Allgemein (%.7G)" << true;
    QTest::newRow("mnemonic moved") << "&Add" << "&Hinzufügen" << true;
    QTest::newRow("mnemonic as suffix") << "&Add" << "追加(&A)" << true;
    QTest::newRow("mnemonic lost") << "&Cancel" << "Abbrechen" << false;
    QTest::newRow("mnemonic added") << "Cancel" << "&Abbrechen" << false;
    // S and F both count, and a text may have only one mnemonic.
    QTest::newRow("two mnemonics") << "&Find" << "&Suchen (&F)" << false;
    QTest::newRow("literal ampersand") << "Items && Subs" << "Einträge && Untereinträge" << true;
    // "&&" is no mnemonic, so neither text has one and the ampersand may be translated away.
    QTest::newRow("literal ampersand dropped") << "Items && Subs" << "項目と子項目" << true;
    QTest::newRow("ampersand as a word") << "Recent & Favorites" << "最近使ったファイルとお気に入り" << true;
    QTest::newRow("rich text entity") << "<b>File &gt; Print</b>" << "<b>ファイル &gt; 印刷</b>" << true;
    QTest::newRow("empty") << "Close" << "" << false;
}

void TestInterfaceLanguages::textRules()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, fits);
    const QString why = translationFault(source, translation);
    // Works both ways: a fault where none is expected fails, and so does a missing one.
    QVERIFY2(why.isEmpty() == fits, qPrintable(why));
}

// One row per catalogue, named by its language. catalogueHasEverySourceText uses the same rows.
void TestInterfaceLanguages::catalogueIsFinished_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &file : catalogueFiles())
        QTest::newRow(qPrintable(catalogueLanguage(file))) << file;
}

void TestInterfaceLanguages::catalogueIsFinished()
{
    QFETCH(QString, path);
    QList<CatalogueMessage> messages;
    QString error;
    QVERIFY2(readCatalogue(path, &messages, &error), qPrintable(error));
    // A catalogue without messages would otherwise pass as finished.
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const CatalogueMessage &m : messages) {
        // Any type at all is a fault, and the text of such a message is not judged further.
        if (!m.type.isEmpty()) {
            faults.append(describe(m, m.type));
            continue;
        }
        // Each plural form has to fit the source by itself, including its %n.
        for (const QString &t : m.translations) {
            const QString why = translationFault(m.source, t);
            if (!why.isEmpty())
                faults.append(describe(m, why + QStringLiteral(" in \"") + t + QLatin1Char('"')));
        }
    }
    // Gives the full count but prints only the first 40, to keep the output readable.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size()) + faults.mid(0, 40).join('\n')));
}

void TestInterfaceLanguages::catalogueHasEverySourceText_data()
{
    catalogueIsFinished_data();
}

void TestInterfaceLanguages::catalogueHasEverySourceText()
{
    QFETCH(QString, path);
    // Raises the extraction failure that initTestCase only stored.
    QVERIFY2(m_extractError.isEmpty(), qPrintable(m_extractError));
    // An extraction that ran but found next to nothing would make every catalogue look complete.
    QVERIFY2(m_sourceKeys.size() > 100, "the sources gave almost no texts");
    QList<CatalogueMessage> messages;
    QString error;
    QVERIFY2(readCatalogue(path, &messages, &error), qPrintable(error));
    QSet<QString> present;
    for (const CatalogueMessage &m : messages)
        present.insert(m.key());
    QStringList missing;
    for (const QString &key : m_sourceKeys)
        if (!present.contains(key))
            missing.append(QString(key).replace(QChar(4), QLatin1Char(' ')));
    // A QSet has no fixed order. Sorting keeps the report, and which 40 texts it shows, the same
    // from run to run.
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts missing; run scripts/update-translations and translate them:\n")
                            .arg(missing.size()) +
                        missing.mid(0, 40).join('\n')));
}

void TestInterfaceLanguages::menuKeysAreFree_data()
{
    QTest::addColumn<QString>("language");
    // The rows are the languages that have a menu table, not those that have a catalogue. The
    // other two menu tests reuse them.
    for (const QString &code : menuTableLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

namespace {

// The keys a language's menu table gives away: every command's shortcut, the
// window's own keys, and Alt plus each menu's letter, with who holds each.
QHash<QKeySequence, QString> takenKeys(const QList<MenuTableRow> &rows, QStringList *clashes)
{
    QHash<QKeySequence, QString> owners;
    for (const char *key : kWindowKeys)
        owners.insert(QKeySequence::fromString(QLatin1String(key), QKeySequence::PortableText),
                      QStringLiteral("the window"));
    // All commands are entered before the first menu is looked at, so a clash is found wherever
    // the rows stand in the table.
    for (const MenuTableRow &row : rows)
        if (row.type == QLatin1String("ACTION") && !row.shortcut.isEmpty())
            owners.insert(QKeySequence::fromString(row.shortcut, QKeySequence::PortableText), row.idm);
    for (const MenuTableRow &row : rows) {
        if (row.type != QLatin1String("MENU"))
            continue;
        // "&File" gives Alt+F, and a caption without a mnemonic gives an empty sequence. For a
        // menu in the menu bar that is reported as well.
        const QKeySequence key = QKeySequence::mnemonic(row.caption);
        if (key.isEmpty()) {
            clashes->append(row.caption + QStringLiteral(" has no mnemonic"));
            continue;
        }
        // value() returns an empty string for a key that nobody holds.
        const QString owner = owners.value(key);
        if (!owner.isEmpty())
            clashes->append(QStringLiteral("%1 (%2) and %3").arg(row.caption, key.toString(), owner));
        // Entering the menu lets a later menu with the same letter clash with it.
        owners.insert(key, row.caption);
    }
    return owners;
}

} // namespace

void TestInterfaceLanguages::menuKeysAreFree()
{
    // Alt plus a menu's letter opens the menu only while no command holds that
    // key; where one does, Qt calls the key ambiguous and neither happens.
    QFETCH(QString, language);
    QFile file(QStringLiteral(":/data/menu_%1.csv").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QList<MenuTableRow> rows = parseMenuTable(&file);

    QStringList clashes;
    takenKeys(rows, &clashes);
    int menus = 0;
    for (const MenuTableRow &row : rows)
        menus += row.type == QLatin1String("MENU");
    // Guards the check below: a table that yielded no menus would have no clashes either.
    QCOMPARE(menus, 12);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
}

void TestInterfaceLanguages::menuEntriesHaveTheirOwnKeys_data()
{
    menuKeysAreFree_data();
}

void TestInterfaceLanguages::menuEntriesHaveTheirOwnKeys()
{
    // Within an open menu a letter shared by two entries only moves between
    // them; each entry's letter should choose it at once.
    QFETCH(QString, language);
    QFile file(QStringLiteral(":/data/menu_%1.csv").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // Keys are kept per menu, so the same letter in two different menus is no clash.
    QHash<QString, QHash<QKeySequence, QString>> menus;
    QStringList clashes;
    for (const MenuTableRow &row : parseMenuTable(&file)) {
        QString menu;
        // A command is an entry of the menu it names, while a submenu's caption is an entry of its
        // parent.
        if (row.type == QLatin1String("ACTION"))
            menu = row.menuPath;
        else if (row.type == QLatin1String("SUBMENU"))
            menu = row.parentPath();
        else
            continue;
        const QKeySequence key = QKeySequence::mnemonic(row.caption);
        // Unlike the menus in takenKeys, an entry may go without a mnemonic.
        if (key.isEmpty())
            continue;
        // A reference into the map, created empty the first time a menu is met.
        QHash<QKeySequence, QString> &keys = menus[menu];
        const QString other = keys.value(key);
        if (!other.isEmpty())
            clashes.append(QStringLiteral("%1: %2 and %3").arg(menu, other, row.caption));
        keys.insert(key, row.caption);
    }
    static const QStringList stillClashing = {"en"};
    // The expected failure applies to the QVERIFY2 below. Should that check start to pass for a
    // listed language, Qt Test reports an unexpected pass as a failure, and the language has to
    // leave the list.
    if (stillClashing.contains(language))
        QEXPECT_FAIL("", "this language's menu table still gives one letter to two entries of a menu", Continue);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
}

void TestInterfaceLanguages::viewButtonKeysAreFree_data()
{
    menuKeysAreFree_data();
}

void TestInterfaceLanguages::viewButtonKeysAreFree()
{
    // The calendar's Day/Week/Month/Year buttons and the phone book's Query
    // button carry mnemonics of their own, in the same window as the menus.
    QFETCH(QString, language);
    QFile file(QStringLiteral(":/data/menu_%1.csv").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QStringList menuClashes;
    // takenKeys needs a list for the clashes among the menus. It is not looked at here, since
    // menuKeysAreFree reports them.
    QHash<QKeySequence, QString> owners = takenKeys(parseMenuTable(&file), &menuClashes);
    // Switches the texts uiText returns to the language under test, so it has to come before the
    // loop.
    initUiStrings(language);
    QStringList clashes;
    for (int id : {15, 16, 17, 18, 24}) {
        const QString caption = uiText(id);
        const QKeySequence key = QKeySequence::mnemonic(caption);
        const QString owner = owners.value(key);
        if (!key.isEmpty() && !owner.isEmpty())
            clashes.append(QStringLiteral("%1 (%2) and %3").arg(caption, key.toString(), owner));
        // Entered so that the buttons are compared with one another too. A caption without a
        // mnemonic goes in under the empty key, which the check above skips.
        owners.insert(key, caption);
    }
    // Back to English before the verification, because a failing QVERIFY2 returns from the
    // function at once.
    initUiStrings(QStringLiteral("en"));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
}

// Creates only a core application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestInterfaceLanguages)
#include "tst_interfacelanguages.moc"
