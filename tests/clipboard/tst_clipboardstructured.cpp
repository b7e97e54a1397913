// The Markdown, indented-text, RTF and OPML readers of structured paste, and the
// placement of their levelled items after an anchor in a document.

#include "clipboard/clipboardrtf.h"
#include "clipboard/clipboardstructured.h"
#include "clipboard/clipboardtext.h"
#include "model/larkmodel.h"
#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QMimeData>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// A value of the current data row, inside an expression.
#define StructuredFETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

using Items = QList<StructuredPasteItem>;
// Data columns store their values by meta-type id, so the item type is declared to the meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(StructuredPasteItem)

namespace QTest {
// A failed QCOMPARE prints items through this specialization as text, level, format flags. The
// test library frees the result with delete[], which is why the string is made by qstrdup. It has
// to be declared before the first comparison that uses it.
template <>
char *toString(const StructuredPasteItem &item)
{
    return qstrdup(QStringLiteral("(\"%1\", %2, %3)").arg(item.text).arg(item.level).arg(item.formatFlags).toUtf8());
}
} // namespace QTest

namespace {

// The parentheses of this call let a braced list be one argument of QCOMPARE. The preprocessor
// splits macro arguments at commas inside bare braces.
Items items(std::initializer_list<StructuredPasteItem> list)
{
    return Items(list);
}

// A document on disk holding Anchor with its child Kid, then After as Anchor's sibling. Call
// make() and check it before anything else. The directory is declared before the document, so the
// document is destroyed first, while the folder of its file still exists.
struct StructuredDoc
{
    QTemporaryDir dir;
    LarkDocument doc;
    LarkGid anchor = 0, kid = 0, after = 0;

    // Returns false when the file cannot be created or an insertion gives gid 0. Kid gives the
    // anchor a subtree, so a paste has to land behind that subtree and not merely behind the
    // anchor itself.
    bool make()
    {
        if (!doc.createNew(dir.filePath(QStringLiteral("s.lark")), QStringLiteral("en")))
            return false;
        anchor = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Anchor"));
        kid = doc.insertItem(anchor, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Kid"));
        after = doc.insertItem(anchor, LarkDocument::InsertPlace::After, QStringLiteral("After"));
        return anchor && kid && after;
    }

    // Texts of the items between the anchor's subtree and "After", with their levels
    // below the anchor's as leading tabs.
    QStringList pasted() const
    {
        QStringList out;
        const int base = doc.model().item(anchor)->lvl;
        // The nex links run in document order, children before the next sibling, so the walk
        // starts right behind Kid and stops at After or at the end of the chain. An item pasted
        // before Kid would not be listed, and the comparison would fail.
        for (LarkGid g = doc.model().item(kid)->nex; g && g != after; g = doc.model().item(g)->nex)
            out << QString(doc.model().item(g)->lvl - base, QLatin1Char('\t')) + doc.model().item(g)->text;
        return out;
    }
};

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name without the ending, which
// then runs once per row. Some tests compare only what a reader returns; others paste into a fresh
// StructuredDoc and compare the resulting tree.
class TestClipboardStructured : public QObject
{
    Q_OBJECT
private slots:
    void markdown_data();
    void markdown();
    void nestedLists_data();
    void nestedLists();
    void indentedText();
    void rtf_data();
    void rtf();
    void rtfBoundsIndent();
    void rtfSources();
    void opml_data();
    void opml();
    void opmlOfferedAsXml_data();
    void opmlOfferedAsXml();
    void opmlHostile_data();
    void opmlHostile();
    void placement_data();
    void placement();
    void nothingToPasteKeepsUndo();
    void failedWriteKeepsEverything();
    void roundTrips();
};

void TestClipboardStructured::markdown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withOutline");
    QTest::addColumn<Items>("expected");

    // The level is one less than the number of hashes, so two give level 1. A heading carries
    // format flag 1, the same flag the bold row expects; italics carry flag 2.
    QTest::newRow("heading") << "## word" << true << items({{"word", 1, 1}});
    QTest::newRow("heading flat") << "## word" << false << items({{"## word", 0, 0}});
    // Markdown headings end at six hashes, so a seventh makes the line plain text with its hashes
    // kept. The next row does the same for a hash without a space behind it.
    QTest::newRow("seven hashes") << "####### w" << true << items({{"####### w", 0, 0}});
    QTest::newRow("hash tag") << "#tag" << true << items({{"#tag", 0, 0}});
    // Two spaces make a level, so four spaces give level 2, while a single tab gives level 1.
    QTest::newRow("four spaces") << "    - a" << true << items({{"a", 2, 0}});
    QTest::newRow("one tab") << "\t- a" << true << items({{"a", 1, 0}});
    QTest::newRow("numbered") << "1. x" << true << items({{"x", 0, 0}});
    QTest::newRow("parenthesis is no list") << "1) x" << true << items({{"1) x", 0, 0}});
    QTest::newRow("bold") << "**x**" << true << items({{"x", 0, 1}});
    QTest::newRow("italic stars") << "*x*" << true << items({{"x", 0, 2}});
    QTest::newRow("italic underscores") << "_x_" << true << items({{"x", 0, 2}});
    // There is nothing between a pair of double stars here, so the line is not bold. One star is
    // taken from each end as italics, leaving two stars as the text with flag 2.
    QTest::newRow("four stars") << "****" << true << items({{"**", 0, 2}});
    // The rule, the placeholder for an empty export and the closing line are dropped along with
    // the blank line, so no item remains.
    QTest::newRow("export filler only") << "---\n_(empty)_\n\n_Exported from Larkspan._" << true << Items();
    // The carriage return has to go before the closing marks are looked for, since a line ending
    // in a return would not end in stars.
    QTest::newRow("crlf keeps bold") << "- **b**\r\n  - *c*\r\n" << true << items({{"b", 0, 1}, {"c", 1, 2}});
    QTest::newRow("list keeps trailing spaces") << "- a  " << true << items({{"a  ", 0, 0}});
    // Without an outline the list marks are still removed, but the levels become 0 and the heading
    // line keeps its hash as text.
    QTest::newRow("flat list") << "- a\n    - b\n# H" << false << items({{"a", 0, 0}, {"b", 0, 0}, {"# H", 0, 0}});
}

void TestClipboardStructured::markdown()
{
    QCOMPARE(parseMarkdownItems(StructuredFETCHED(QString, text), StructuredFETCHED(bool, withOutline)), StructuredFETCHED(Items, expected));
}

namespace {

// An unreadable file gives an empty string. nestedLists() rejects empty text, so a missing fixture
// fails its row instead of passing unnoticed.
QString structuredFixture(const char *name)
{
    QFile file(QStringLiteral(LARK_TEST_DATA_DIR "/clipboard/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Lists nested as other programs write them, read and pasted after an anchor:
// the outline (text and level, so parent, under the anchor's level) as it lands.
void TestClipboardStructured::nestedLists_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("outline");

    // Shared by three rows whose indents differ, namely four spaces, one tab and two tabs a level.
    // All have to land as the same outline.
    const QStringList packing{"Packing", "\tClothes", "\t\tSocks", "\t\tJacket", "\tDocuments"};
    QTest::newRow("markdown four spaces")
        << "markdown" << "- Packing\n    - Clothes\n        - Socks\n        - Jacket\n    - Documents" << packing;
    QTest::newRow("markdown numbered sub-list, three spaces")
        << "markdown" << "- Cities\n   1. Z\u00fcrich\n   2. Caf\u00e9\n- Rivers"
        << QStringList{"Cities", "\tZ\u00fcrich", "\tCaf\u00e9", "Rivers"};
    QTest::newRow("markdown tabs")
        << "markdown" << "- Packing\n\t- Clothes\n\t\t- Socks\n\t\t- Jacket\n\t- Documents" << packing;
    // With two spaces a level the lines read as levels 0, 2, 1, 0. The first child comes up to one
    // below its parent, and the next line, still deeper than the parent, becomes its sibling.
    QTest::newRow("markdown outdent between two indents")
        << "markdown" << "- a\n    - b\n  - c\n- d" << QStringList{"a", "\tb", "\tc", "d"};
    // The levels read are 0, 4, 4, 2. The two deep lines become children of the first item, and
    // the last one, shallower than they are but deeper than the first item, joins them.
    QTest::newRow("markdown first child jumps two steps")
        << "markdown" << "- a\n        - b\n        - c\n    - d" << QStringList{"a", "\tb", "\tc", "\td"};
    QTest::newRow("markdown from pandoc")
        << "markdown" << structuredFixture("nested-list-pandoc.md")
        << QStringList{"Trip", "Packing", "\tClothes", "\t\tSocks", "\t\tJacket", "\tDocuments",
                       "Cities", "\tZ\u00fcrich", "\tCaf\u00e9"};
    QTest::newRow("indented text two tabs a level")
        << "indented" << "Packing\n\t\tClothes\n\t\t\t\tSocks\n\t\t\t\tJacket\n\t\tDocuments" << packing;
    QTest::newRow("rtf from a word processor")
        << "rtf" << structuredFixture("nested-list-wordprocessor.rtf")
        << QStringList{"Trip", "\tPacking", "\t\tClothes", "\t\t\tSocks", "\t\t\tJacket", "\t\tDocuments",
                       "\tCities", "\t\tZ\u00fcrich", "\t\tCaf\u00e9"};
    QTest::newRow("rtf from pandoc")
        << "rtf" << structuredFixture("nested-list-pandoc.rtf")
        << QStringList{"Trip", "\tPacking", "\t\tClothes", "\t\t\tSocks", "\t\t\tJacket", "\t\tDocuments",
                       "\tCities", "\t\tZ\u00fcrich", "\t\tCaf\u00e9"};
    // The numbering groups and the typed marker of the \ls paragraph are all left out of the text.
    // Only the larger \li of the last paragraph makes it a child.
    QTest::newRow("rtf old-style numbering")
        << "rtf"
        << "{\\rtf1{\\*\\pnseclvl1\\pnucrm\\pnstart1{\\pntxta .}}\\pard\\li720{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}"
           "{\\pntext 1.\\tab}One\\par{\\pntext 2.\\tab}Two\\par\\pard\\li1440\\ls1 a)\\tab Sub\\par}"
        << QStringList{"One", "Two", "\tSub"};
    // This paragraph has no \ls, so its leading number and tab are ordinary text and stay.
    QTest::newRow("rtf marker kept outside a list")
        << "rtf" << "{\\rtf1 \\pard 1.\\tab Not a list\\par}" << QStringList{"1.\tNot a list"};
}

void TestClipboardStructured::nestedLists()
{
    QFETCH(QString, reader);
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    QMimeData data;
    data.setText(text);
    Items read;
    // The "indented" rows go to the RTF reader as well, because it falls back to tab-indented text
    // when the plain text does not start as RTF.
    if (reader == QLatin1String("markdown"))
        QVERIFY(readMarkdownFromClipboard(&data, true, &read));
    else
        QVERIFY(readRtfFromClipboard(&data, true, &read));
    StructuredDoc d;
    QVERIFY(d.make());
    int count = 0;
    QVERIFY(pasteStructuredItems(d.doc, d.anchor, read, 0, {}, &count));
    QString problem;
    // The tree's links are checked before the texts, so a broken tree is reported with its own
    // reason and not as a puzzling difference between outlines.
    QVERIFY2(checkTreeIntegrity(d.doc.model(), &problem), qPrintable(problem));
    QCOMPARE(d.pasted(), StructuredFETCHED(QStringList, outline));
}

void TestClipboardStructured::indentedText()
{
    // The reader keeps raw tab counts, so a jump from 0 to 2 survives here and is closed only when
    // the items are placed. Trailing space is trimmed, and a line of tabs alone or an empty line
    // gives no item.
    QCOMPARE(parseIndentedTextItems(QStringLiteral("a\n\t\tb \n\t\t\n\n\tc"), true),
             items({{"a", 0, 0}, {"b", 2, 0}, {"c", 1, 0}}));
    QCOMPARE(parseIndentedTextItems(QStringLiteral("a\n\t\tb"), false), items({{"a", 0, 0}, {"b", 0, 0}}));
}

void TestClipboardStructured::rtf_data()
{
    // The text column is the form between RTF and items: leading tabs for the indent and a newline
    // for each paragraph that ends with text.
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("text");

    // Indents count in steps of 400 twips, rounded to the nearest step. So 200 gives one tab, 199
    // gives none, and 720, at 1.8 steps, gives two.
    QTest::newRow("li200") << "{\\rtf1 \\li200 a\\par}" << "\ta\n";
    QTest::newRow("li199") << "{\\rtf1 \\li199 a\\par}" << "a\n";
    QTest::newRow("li720") << "{\\rtf1 \\li720 a\\par}" << "\t\ta\n";
    QTest::newRow("font table skipped") << "{\\rtf1{\\fonttbl{\\f0 Arial;}}Hello\\par}" << "Hello\n";
    QTest::newRow("unicode with fallback") << "{\\rtf1 \\u8364?}" << QString(QChar(0x20AC));
    QTest::newRow("fallback that is an escape")
        << "{\\rtf1 \\u8364\\'80}" << QString(QChar(0x20AC)) + QChar(0x80);
    // RTF writes code units above 32767 as negative numbers: -3 plus 65536 is 65533, which is
    // U+FFFD.
    QTest::newRow("negative unicode") << "{\\rtf1 \\u-3?}" << QString(QChar(0xFFFD));
    // Two paragraph ends in a row give a single newline, and the last paragraph gets none because
    // no \par closes it.
    QTest::newRow("empty paragraphs vanish") << "{\\rtf1 a\\par\\par b}" << "a\nb";
    // An ignorable destination is none of the text, whatever its name.
    QTest::newRow("ignorable destination skipped") << "{\\rtf1{\\*\\expandedcolortbl;;}x}" << "x";
    QTest::newRow("list text skipped")
        << "{\\rtf1 \\pard\\li400\\ls1{\\listtext \\u8226 ?\\tab}a\\par}" << "\ta\n";
    // An escaped brace must not count as opening a group. If it did, the skipped group would seem
    // to run on past its end and swallow the b.
    QTest::newRow("escaped brace in a skipped group")
        << "{\\rtf1{\\*\\x \\{ not text}b}" << "b";
    // Control words are obeyed even without an enclosing group. One space after a control word
    // belongs to it, so only the second of the two spaces behind \b0 reaches the text.
    QTest::newRow("no braces") << "plain \\b bold\\b0  text" << "plain bold text";
    QTest::newRow("escapes and symbols")
        << "{\\rtf1 \\{a\\}\\\\ \\'e9\\emdash\\tab x}" << QString("{a}\\ ") + QChar(0xE9) + QChar(0x2014) + "\tx";
    QTest::newRow("too many digits") << "{\\rtf1 \\li12345678901 a\\u12345678901?b}" << "ab";
    // Both values lie outside what a 16-bit unit can hold, signed or unsigned. The negative one
    // would become 25536 if 65536 were simply added, yet it has to give no character.
    QTest::newRow("unicode out of range") << "{\\rtf1 \\u70000?b\\u-40000?c}" << "bc";
    QTest::newRow("pard resets the indent") << "{\\rtf1 \\li800 a\\par\\pard b\\par}" << "\t\ta\nb\n";
    // Input that stops right after a backslash ends quietly with the text read so far.
    QTest::newRow("trailing backslash") << "{\\rtf1 a\\" << "a";
}

void TestClipboardStructured::rtf()
{
    QCOMPARE(rtfToIndentedText(StructuredFETCHED(QString, rtf)), StructuredFETCHED(QString, text));
}

// The parameter is the largest 32-bit signed integer, so adding to it for rounding could overflow.
// Without the cap of 255 tabs each short paragraph would grow to over five million characters.
void TestClipboardStructured::rtfBoundsIndent()
{
    QString rtf = QStringLiteral("{\\rtf1 ");
    for (int i = 0; i < 100; ++i)
        rtf += QStringLiteral("\\li2147483647 p\\par ");
    rtf += '}';
    const QStringList lines = rtfToIndentedText(rtf).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 100);
    for (const QString &line : lines)
        QCOMPARE(line, QString(255, '\t') + "p");
}

// Fixes the order of the sources: text/rtf, then application/rtf, then plain text that starts as
// RTF, then tab-indented text. The same list is reused for every read, so the reader has to
// replace its contents, not append to them.
void TestClipboardStructured::rtfSources()
{
    const QString rtf = QStringLiteral("{\\rtf1 a\\par\\li400 b\\par}");
    Items got;
    QMimeData both;
    both.setData(QStringLiteral("text/rtf"), rtf.toLatin1());
    both.setData(QStringLiteral("application/rtf"), QByteArray("{\\rtf1 other\\par}"));
    both.setText(QStringLiteral("plain"));
    QVERIFY(readRtfFromClipboard(&both, true, &got));
    QCOMPARE(got, items({{"a", 0, 0}, {"b", 1, 0}}));

    QMimeData application;
    application.setData(QStringLiteral("application/rtf"), QByteArray("{\\rtf1 caf\\'e9\\par}"));
    QVERIFY(readRtfFromClipboard(&application, false, &got));
    QCOMPARE(got, items({{QStringLiteral("caf\u00e9"), 0, 0}}));

    QMimeData signature;
    // Leading white space and capitals in the signature do not stop plain text from being taken as
    // RTF. The indent of 800 gives level 2.
    signature.setText(QStringLiteral(" \n {\\RTF1 x\\par\\li800 y\\par}"));
    QVERIFY(readRtfFromClipboard(&signature, true, &got));
    QCOMPARE(got, items({{"x", 0, 0}, {"y", 2, 0}}));

    QMimeData tabs;
    tabs.setText(QStringLiteral("a\n\tb\n\t\tc"));
    QVERIFY(readRtfFromClipboard(&tabs, true, &got));
    QCOMPARE(got, items({{"a", 0, 0}, {"b", 1, 0}, {"c", 2, 0}}));
    QVERIFY(readRtfFromClipboard(&tabs, false, &got));
    QCOMPARE(got, items({{"a", 0, 0}, {"b", 0, 0}, {"c", 0, 0}}));

    // With no format at all the reader returns false, which tells the caller there was nothing it
    // could read.
    QMimeData empty;
    QVERIFY(!readRtfFromClipboard(&empty, true, &got));
}

void TestClipboardStructured::opml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withOutline");
    QTest::addColumn<int>("result");
    QTest::addColumn<Items>("expected");

    // Covers the choice of an item's text: title serves when text is missing, as for b, or empty,
    // as for c, and text wins when both are filled, as for d. The outline inside the head is not
    // an item.
    const QString nested = "<opml version=\"2.0\"><head><outline text=\"in head\"/></head><body>"
                           "<outline text=\"a\"><outline title=\"b\"><outline text=\"\" title=\"c\"/></outline>"
                           "</outline><outline text=\"d\" title=\"not this\"/></body></opml>";
    QTest::newRow("nested") << nested << true << int(OpmlRead::Read)
                            << items({{"a", 0, 0}, {"b", 1, 0}, {"c", 2, 0}, {"d", 0, 0}});
    QTest::newRow("nested flat") << nested << false << int(OpmlRead::Read)
                                 << items({{"a", 0, 0}, {"b", 0, 0}, {"c", 0, 0}, {"d", 0, 0}});
    QTest::newRow("no opml") << "just <b>text</b>" << true << int(OpmlRead::NotOpml) << Items();
    // Well-formed XML with an outline element but no opml body gives NoItems. Two outlines side by
    // side, as in the next row, have no single root, so they are not valid XML and give Unparsed.
    QTest::newRow("outline without root") << "<outline text=\"a\"/>" << true << int(OpmlRead::NoItems) << Items();
    QTest::newRow("two top-level outlines")
        << "<outline text=\"a\"/><outline text=\"b\"/>" << true << int(OpmlRead::Unparsed) << Items();
    // The outline is seen before the input breaks off, yet no partial list may come back.
    QTest::newRow("unclosed") << "<opml><body><outline text=\"a\">" << true << int(OpmlRead::Unparsed) << Items();
    // Only the text becomes the item, with its entity decoded. The differing title and the
    // addresses of the feed are left out.
    QTest::newRow("feed list")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"1.0\"><head><title>Subs</title></head>"
           "<body><outline text=\"Tech\" title=\"Tech\"><outline type=\"rss\" text=\"Blog &amp; News\" "
           "title=\"Blog\" xmlUrl=\"https://example.org/feed\" htmlUrl=\"https://example.org/\"/></outline>"
           "</body></opml>"
        << true << int(OpmlRead::Read) << items({{"Tech", 0, 0}, {"Blog & News", 1, 0}});
    QTest::newRow("notes of an outliner")
        << "<opml version=\"2.0\"><body><outline text=\"Plan\" _note=\"long note\"><outline text=\"Step 1\" "
           "_note=\"x\"/></outline></body></opml>"
        << true << int(OpmlRead::Read) << items({{"Plan", 0, 0}, {"Step 1", 1, 0}});
}

void TestClipboardStructured::opml()
{
    Items got;
    QCOMPARE(int(readOpmlItems(StructuredFETCHED(QString, text), StructuredFETCHED(bool, withOutline), &got)), StructuredFETCHED(int, result));
    QCOMPARE(got, StructuredFETCHED(Items, expected));
}

// Outliners and browsers that offer an outline only as XML, or beside a text
// that is not the outline.
void TestClipboardStructured::opmlOfferedAsXml_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("text"); // the clipboard's text, none when empty
    QTest::addColumn<int>("result");
    QTest::addColumn<Items>("expected");

    const QByteArray outline = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><opml version=\"2.0\"><body>"
                               "<outline text=\"Caf\xc3\xa9\"><outline text=\"b\"/></outline></body></opml>";
    const Items read = items({{QStringLiteral("Caf\u00e9"), 0, 0}, {"b", 1, 0}});
    QTest::newRow("application/xml only") << "application/xml" << outline << "" << int(OpmlRead::Read) << read;
    QTest::newRow("beside a plain text") << "application/xml" << outline << "Caf\u00e9\n\tb" << int(OpmlRead::Read)
                                         << read;
    QTest::newRow("its own type") << "text/x-opml+xml" << outline << "" << int(OpmlRead::Read) << read;
    // The encoder puts a byte order mark in front, and the declaration is rewritten to match, so
    // the mark and the declared encoding agree.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 with a mark")
        << "application/xml" << QByteArray(utf16(QString::fromUtf8(outline).replace("UTF-8", "UTF-16")))
                                        << "" << int(OpmlRead::Read) << read;
    // A lone 0xE9 byte is not valid UTF-8, so the letter is right only if the encoding named in
    // the declaration is used.
    QTest::newRow("Latin-1 as declared")
        << "application/xml"
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><opml><body><outline text=\"Caf\xe9\"/>"
                      "</body></opml>")
        << "" << int(OpmlRead::Read) << items({{QStringLiteral("Caf\u00e9"), 0, 0}});
    QTest::newRow("XML that is no outline") << "application/xml" << QByteArray("<svg><g/></svg>") << ""
                                            << int(OpmlRead::NotOpml) << Items();
    QTest::newRow("malformed XML") << "application/xml" << QByteArray("<opml><body><outline text=\"a\">") << ""
                                   << int(OpmlRead::Unparsed) << Items();
}

void TestClipboardStructured::opmlOfferedAsXml()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, xml);
    QFETCH(QString, text);
    QMimeData data;
    data.setData(format, xml);
    // An empty column leaves the text format off the clipboard data altogether, which is not the
    // same as offering an empty text.
    if (!text.isEmpty())
        data.setText(text);
    Items got;
    QCOMPARE(int(readOpmlFromClipboard(&data, true, &got)), StructuredFETCHED(int, result));
    QCOMPARE(got, StructuredFETCHED(Items, expected));
}

void TestClipboardStructured::opmlHostile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");

    // Opening and closing tags match at any depth, so depth alone decides the result. The limit is
    // 128 nested outlines: 128 are read and 129 are refused.
    const auto nest = [](int depth) {
        return QStringLiteral("<opml><body>") + QString("<outline text=\"x\">").repeated(depth)
               + QString("</outline>").repeated(depth) + QStringLiteral("</body></opml>");
    };
    QTest::newRow("128 deep") << nest(128) << int(OpmlRead::Read);
    QTest::newRow("129 deep") << nest(129) << int(OpmlRead::Unparsed);
    QTest::newRow("100000 deep") << nest(100000) << int(OpmlRead::Unparsed);
    // Each entity holds ten of the one before it, so &l9; stands for a thousand million copies of
    // "lol", about 3 GB of characters from a document of well under a thousand.
    QString laughs = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY l0 \"lol\">");
    for (int i = 1; i <= 9; ++i)
        laughs += QStringLiteral("<!ENTITY l%1 \"%2\">").arg(i).arg(QString("&l%1;").arg(i - 1).repeated(10));
    laughs += QStringLiteral("]><opml><body><outline text=\"&l9;\"/></body></opml>");
    QTest::newRow("billion laughs") << laughs << int(OpmlRead::Unparsed);
    // No entity is nested or large here: 26000 uses of 4000 characters add up to 104 million. A
    // limit on each single entity would not catch it, so the total has to be bounded.
    QTest::newRow("entities expanding too far in total")
        << QStringLiteral("<!DOCTYPE opml [<!ENTITY big \"%1\">]><opml><body><outline text=\"%2\"/></body></opml>")
               .arg(QString(4000, 'x'), QString("&big;").repeated(26000))
        << int(OpmlRead::Unparsed);
    // An entity that names a local file ends in Unparsed, so no item can carry the contents of
    // that file.
    QTest::newRow("system entity")
        << "<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
           "<opml><body><outline text=\"&x;\"/></body></opml>"
        << int(OpmlRead::Unparsed);
}

void TestClipboardStructured::opmlHostile()
{
    Items got;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(readOpmlItems(StructuredFETCHED(QString, text), true, &got)), StructuredFETCHED(int, result));
    // The limit is 1000 ms. Refusing the input is not enough; the reader has to give up before it
    // has done the expansion.
    QVERIFY2(clock.elapsed() < 50 * 20, "far slower than a clipboard reader should be");
}

void TestClipboardStructured::placement_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<QStringList>("expected");

    // Levels count relative to the first item, which lands at the anchor's level. So 1, 2, 2, 1
    // becomes 0, 1, 1, 0.
    QTest::newRow("1 2 2 1") << items({{"a", 1}, {"b", 2}, {"c", 2}, {"d", 1}})
                             << QStringList{"a", "\tb", "\tc", "d"};
    QTest::newRow("0 3") << items({{"a", 0}, {"b", 3}}) << QStringList{"a", "\tb"};
    // Siblings of a first child that came up to one below its parent stay its siblings.
    QTest::newRow("0 3 3") << items({{"a", 0}, {"b", 3}, {"c", 3}}) << QStringList{"a", "\tb", "\tc"};
    // Each jump of two closes to one on the way down, and the way back finds the matching
    // ancestors: 0, 2, 4, 4, 2, 0 lands as 0, 1, 2, 2, 1, 0.
    QTest::newRow("0 2 4 4 2 0") << items({{"a", 0}, {"b", 2}, {"c", 4}, {"d", 4}, {"e", 2}, {"f", 0}})
                                 << QStringList{"a", "\tb", "\t\tc", "\t\td", "\te", "f"};
    QTest::newRow("outdent between two levels") << items({{"a", 0}, {"b", 3}, {"c", 1}})
                                                << QStringList{"a", "\tb", "\tc"};
    // An item shallower than the first one still lands at the anchor's level and does not climb
    // above it.
    QTest::newRow("first deep, then 0") << items({{"a", 2}, {"b", 0}}) << QStringList{"a", "b"};
    // The blank item is skipped before it can become a parent, and a negative level acts as an
    // ordinary step back to the anchor's level.
    QTest::newRow("blank skipped, texts trimmed")
        << items({{" a ", 0}, {" \t ", 1}, {"\tb", 1}, {"c", -4}}) << QStringList{"a", "\tb", "c"};
    QTest::newRow("children keep their order")
        << items({{"p", 0}, {"1", 1}, {"2", 1}, {"3", 1}, {"q", 0}}) << QStringList{"p", "\t1", "\t2", "\t3", "q"};
}

void TestClipboardStructured::placement()
{
    StructuredDoc d;
    QVERIFY(d.make());
    int count = -1;
    // The return value is the gid of the last item pasted. The count starts at -1, so a paste that
    // never sets it is noticed.
    const LarkGid last = pasteStructuredItems(d.doc, d.anchor, StructuredFETCHED(Items, items), 0, {}, &count);
    const QStringList expected = StructuredFETCHED(QStringList, expected);
    QCOMPARE(d.pasted(), expected);
    QCOMPARE(count, int(expected.size()));
    QCOMPARE(d.doc.model().item(last)->text, expected.last().trimmed());
    QString problem;
    QVERIFY2(checkTreeIntegrity(d.doc.model(), &problem), qPrintable(problem));
    // Reading the document back from its database shows that the stored rows agree with the model
    // in memory. The anchor's and Kid's gids have to survive this, since pasted() looks items up
    // by them.
    d.doc.loadFromDB();
    QCOMPARE(d.pasted(), expected);
    // One undo takes the whole paste back.
    QVERIFY(d.doc.performUndo());
    QCOMPARE(d.pasted(), QStringList());
}

void TestClipboardStructured::nothingToPasteKeepsUndo()
{
    StructuredDoc d;
    QVERIFY(d.make());
    // The renaming is the newest undo step. If the empty paste added a step of its own, the undo
    // below would use that up and the item would still be called "Renamed".
    QVERIFY(d.doc.setItemText(d.after, QStringLiteral("Renamed")));
    int count = -1;
    // A lone rule parses to no items. The paste then returns the anchor itself, which sets it
    // apart from a failure, where it returns 0.
    QCOMPARE(pasteStructuredItems(d.doc, d.anchor, parseMarkdownItems(QStringLiteral("---\n"), true), 0, {}, &count),
             d.anchor);
    QCOMPARE(count, 0);
    QVERIFY(d.doc.performUndo());
    QCOMPARE(d.doc.model().item(d.after)->text, QStringLiteral("After"));
}

void TestClipboardStructured::failedWriteKeepsEverything()
{
    StructuredDoc d;
    QVERIFY(d.make());
    // The trigger aborts every later insertion into the items table. A temporary trigger exists
    // only on its own connection, so it is created on the document's, and only after make() has
    // inserted its items.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(d.doc).connection(),
                          "CREATE TEMP TRIGGER no_items BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT,'no'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const qsizetype before = d.doc.model().items.size();
    int count = -1;
    QCOMPARE(pasteStructuredItems(d.doc, d.anchor, items({{"a", 0}, {"b", 1}}), 0, {}, &count), LarkGid(0));
    QCOMPARE(count, 0);
    // The model must not keep items the database refused, so its size is compared as well as the
    // range behind the anchor.
    QCOMPARE(d.doc.model().items.size(), before);
    QCOMPARE(d.pasted(), QStringList());
}

void TestClipboardStructured::roundTrips()
{
    StructuredDoc d;
    QVERIFY(d.make());
    // The source tree stands after After, outside the range pasted() walks, so only the copies are
    // compared.
    const LarkGid top = d.doc.insertItem(d.after, LarkDocument::InsertPlace::After, QStringLiteral("Top"));
    const LarkGid mid = d.doc.insertItem(top, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Middle"));
    d.doc.insertItem(mid, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Deep caf\u00e9"));
    d.doc.insertItem(mid, LarkDocument::InsertPlace::After, QStringLiteral("Second"));
    const QList<LarkGid> copied = itemsToCopy(d.doc.model(), {top}, top);
    const QStringList expected{"Top", "\tMiddle", "\t\tDeep caf\u00e9", "\tSecond"};

    QCOMPARE(pasteStructuredItems(d.doc, d.anchor, parseMarkdownItems(itemsToMarkdown(d.doc.model(), copied), true), 0,
                                  {}, nullptr)
                 != 0,
             true);
    QCOMPARE(d.pasted(), expected);
    // Takes the Markdown paste back so the RTF paste starts from the same state; otherwise both
    // copies would be listed. The source items were inserted earlier and are untouched, so the
    // copied gids stay valid.
    QVERIFY(d.doc.performUndo());

    QMimeData rtf;
    rtf.setData(QStringLiteral("text/rtf"), itemsToRtf(d.doc.model(), copied, QFont()).toUtf8());
    Items fromRtf;
    QVERIFY(readRtfFromClipboard(&rtf, true, &fromRtf));
    QVERIFY(pasteStructuredItems(d.doc, d.anchor, fromRtf, 0, {}, nullptr));
    QCOMPARE(d.pasted(), expected);
}

// Runs without a GUI application, which suffices because the tests build their own QMimeData and
// do not use the system clipboard. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestClipboardStructured)
#include "tst_clipboardstructured.moc"
