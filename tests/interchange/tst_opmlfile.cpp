// OPML files: the file an outline becomes, the outline a file becomes, and the
// damaged and hostile files that must leave the model as it was.

#include "interchange/opmlfile.h"
#include "interchange/outlinexml.h"
#include "model/outlinefixture.h"
#include "outlinefiles.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using outlinefile::readFile;
using outlinefile::tree;
using outlinefile::writeFile;

namespace {

// Exercises writeOpml and importOpmlFile in both directions: models are written and compared as
// text or read back, and hand-made bytes are imported into a small model whose tree is then
// compared. The import's answer is the number of items it added, with 0 for a readable file that
// has none and -1 for a refusal, so most tests check that count before the tree. Most imports
// start from a model that already holds an item, which shows whether the new ones are appended and
// the old one left alone. The tests share a temporary folder, but each builds its own model and
// writes the files it reads, so they depend on no order.
QByteArray opml(const QByteArray &body)
{
    // The line break after the root's end tag matters to refusesEveryCutOfASample, which treats it
    // as the part of the file that may be lost.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\"><head><title>t</title></head><body>"
           + body + "</body></opml>\n";
}

LarkModel modelWithTexts(const QStringList &texts)
{
    LarkModel m;
    for (const QString &text : texts)
        m.appendTopLevelItem(text, 1);
    return m;
}

} // namespace

class TestOpmlFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The same file name is passed on each call, so import the returned path before asking for
    // another one.
    QString file(const QByteArray &bytes) { return outlinefile::fileWith(m_dir, bytes, QStringLiteral("in.opml")); }

private slots:
    void writesTheOutlineAsOpml2();
    void writesAnEmptyBodyForAnEmptyDocument();
    void textsReadBackUnchanged_data();
    void textsReadBackUnchanged();
    void charactersXmlCannotHoldBecomeReplacements();
    void exportIntoAMissingFolderFails();
    void roundTripAppendsACopy();
    void readsOutlines_data();
    void readsOutlines();
    void nestingLimit_data();
    void nestingLimit();
    void refusesBadInput_data();
    void refusesBadInput();
    void refusesEveryCutOfASample();
    void readsRealFiles_data();
    void readsRealFiles();
    void readsABigFile();
};

void TestOpmlFile::writesTheOutlineAsOpml2()
{
    // In this notation parentheses hold an item's children and a space separates siblings: a has
    // the children b and d, b has the child c, and e stands beside a.
    const LarkModel m = outline::build(QStringLiteral("a(b(c) d) e"));
    const QString path = m_dir.filePath(QStringLiteral("out.opml"));
    QVERIFY(writeOpml(m, path));
    // The whole text is compared, so the two-space indent, the self-closed leaves, the fixed title
    // and the final line break are all part of what is pinned down here. A change to the writer's
    // layout has to change this string too.
    QCOMPARE(QString::fromUtf8(readFile(path)), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                              "<opml version=\"2.0\">\n"
                                                              "  <head>\n"
                                                              "    <title>Larkspan Export</title>\n"
                                                              "  </head>\n"
                                                              "  <body>\n"
                                                              "    <outline text=\"a\">\n"
                                                              "      <outline text=\"b\">\n"
                                                              "        <outline text=\"c\"/>\n"
                                                              "      </outline>\n"
                                                              "      <outline text=\"d\"/>\n"
                                                              "    </outline>\n"
                                                              "    <outline text=\"e\"/>\n"
                                                              "  </body>\n"
                                                              "</opml>\n"));
}

void TestOpmlFile::writesAnEmptyBodyForAnEmptyDocument()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.opml"));
    QVERIFY(writeOpml(LarkModel(), path));
    // Parsing the file instead of comparing its text lets the body be written either as one empty
    // tag or as a start and an end tag.
    QXmlStreamReader reader(readFile(path));
    QStringList elements;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            elements << reader.name().toString();
    // The loop also stops at a parse error, because atEnd() is true then as well, so the error has
    // to be asked for separately.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(elements, QStringList({"opml", "head", "title", "body"}));
    QVERIFY(readFile(path).contains("<title>Larkspan Export</title>"));

    LarkModel back;
    // A file without outlines is a success with nothing added, hence 0 and not -1.
    QCOMPARE(importOpmlFile(back, path), 0);
    QCOMPARE(back.items.size(), 0);
}

void TestOpmlFile::textsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ampersand and quotes") << QStringLiteral("a & \"b\" 'c'");
    QTest::newRow("markup") << QStringLiteral("<c> </outline>");
    // An XML parser turns a literal line break or tab inside an attribute into a space, so this
    // row and the next pass only if the writer puts such characters out as character references.
    QTest::newRow("line break") << QStringLiteral("first\nsecond");
    QTest::newRow("carriage return and tab") << QStringLiteral("a\r\nb\tc");
    QTest::newRow("spaces at the ends") << QStringLiteral("  padded  ");
    QTest::newRow("beyond the basic plane") << QStringLiteral("note \U0001F600 é €");
    // The text already looks escaped. Its ampersands must be escaped once more on writing, or the
    // reader would hand back a plain ampersand and a line break.
    QTest::newRow("entity-like text") << QStringLiteral("&amp; &#10;");
}

void TestOpmlFile::textsReadBackUnchanged()
{
    QFETCH(QString, text);
    LarkModel m;
    // The text under test sits on a child, so the trip also covers a nested outline; parent and
    // child make the count of 2.
    const LarkGid parent = m.appendTopLevelItem(QStringLiteral("p"), 1);
    m.createChildItem(parent, text);
    const QString path = m_dir.filePath(QStringLiteral("texts.opml"));
    QVERIFY(writeOpml(m, path));
    LarkModel back;
    QCOMPARE(importOpmlFile(back, path), 2);
    const LarkNode *p = back.item(back.firstItemGid);
    QVERIFY(p);
    // The chain through nex is expected to lead from the parent to its child. The par check is
    // needed because a sibling placed after p would be reached in the same way.
    const LarkNode *child = back.item(p->nex);
    QVERIFY(child && child->par == p->gid);
    QCOMPARE(child->text, text);
}

void TestOpmlFile::charactersXmlCannotHoldBecomeReplacements()
{
    // Half of a surrogate pair: a QString can hold it, but it is no character by itself and cannot
    // be stored in XML.
    const QChar lone = QChar(0xD800);
    // The z after \x01 also ends the escape, since a hex escape takes in every hex digit that
    // follows; a letter from a to f there would become part of the number.
    const LarkModel m = modelWithTexts({QStringLiteral("a\x01z"), QString(QStringLiteral("b")) + lone + 'z',
                                        QString(QStringLiteral("c")) + QChar(0xFFFE) + 'z'});
    const QString path = m_dir.filePath(QStringLiteral("controls.opml"));
    QVERIFY(writeOpml(m, path));
    LarkModel back;
    QCOMPARE(importOpmlFile(back, path), 3);
    // Each bad character gives exactly one replacement, and the letters on both sides stay, so the
    // length of the text does not change.
    QCOMPARE(tree(back), QStringLiteral("a\uFFFDz b\uFFFDz c\uFFFDz"));
    // A pair of surrogates is a character like any other.
    QCOMPARE(xmlSafeText(QStringLiteral("\U0001F600")), QStringLiteral("\U0001F600"));
    // The two halves stand in the wrong order, low before high, so they form no pair and each is
    // replaced on its own.
    QCOMPARE(xmlSafeText(QString(QChar(0xDC00)) + QChar(0xD800)), QStringLiteral("\uFFFD\uFFFD"));
}

void TestOpmlFile::exportIntoAMissingFolderFails()
{
    // The writer does not create the folder; it reports the failure by returning false.
    QVERIFY(!writeOpml(outline::build(QStringLiteral("a")), m_dir.filePath(QStringLiteral("missing/out.opml"))));
}

void TestOpmlFile::roundTripAppendsACopy()
{
    // The same model is exported and then imported into, so it is not const and the copy lands
    // behind the original.
    LarkModel m = outline::build(QStringLiteral("a(b(c) d) e"));
    const QString path = m_dir.filePath(QStringLiteral("round.opml"));
    QVERIFY(writeOpml(m, path));
    // The count covers just the five new items, not the ten the model now holds.
    QCOMPARE(importOpmlFile(m, path), 5);
    QCOMPARE(tree(m), QStringLiteral("a(b(c) d) e a(b(c) d) e"));
    QCOMPARE(outline::shape(m), QStringLiteral("a(b(c) d) e a(b(c) d) e"));
    // verify answers with a text, and an empty one means that it found nothing wrong with the
    // model's links.
    QCOMPARE(outline::verify(m), QString());
}

void TestOpmlFile::readsOutlines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected"); // after the item "x" already there

    // The three outlines cover a missing text, an empty text and a text beside a title. The title
    // is used in the first two cases, while in the third v wins over w.
    QTest::newRow("title when text is missing")
        << opml("<outline title=\"t\"/><outline text=\"\" title=\"u\"/><outline text=\"v\" title=\"w\"/>") << 3
        << "x t u v";
    // Neither attribute of the first outline matches in lower case, so it has no text and adds no
    // item, which leaves a count of 1.
    QTest::newRow("names are compared exactly") << opml("<outline TEXT=\"no\" Title=\"no\"/><outline text=\"yes\"/>")
                                                << 1 << "x yes";
    // The unnamed outline adds no item itself, so the five are p, q, r, s and t. Its children r
    // and s move up to p and come before q, although q stands first in the file; t stays below s.
    QTest::newRow("an empty outline's children go to the enclosing item")
        << opml("<outline text=\"p\"><outline text=\"q\"/><outline><outline text=\"r\"/><outline text=\"s\">"
                "<outline text=\"t\"/></outline></outline></outline>")
        << 5 << "x p(r s(t) q)";
    // At the top level there is no enclosing item, and the order differs from the nested case: r
    // and s come after b, the last named outline, even though b follows them in the file.
    QTest::newRow("an empty top-level outline's children follow the last top-level item")
        << opml("<outline text=\"a\"/><outline><outline text=\"r\"/><outline text=\"s\"/></outline>"
                "<outline text=\"b\"/>")
        << 4 << "x a b r s";
    // Only outlines below body count: the one directly under opml and the one in head are both
    // passed over.
    QTest::newRow("outline outside body is skipped")
        << QByteArray("<opml><outline text=\"no\"/><head><outline text=\"no\"/></head>"
                      "<body><outline text=\"yes\"/></body></opml>")
        << 1 << "x yes";
    // Well-formed XML of another kind is not an error. A body without an opml element around it
    // yields no items, so the answer is 0 and the model keeps just x.
    QTest::newRow("no opml element")
        << QByteArray("<?xml version=\"1.0\"?><rss><body><outline text=\"no\"/></body></rss>") << 0 << "x";
    QTest::newRow("opml inside another element")
        << QByteArray("<wrap><opml><body><outline text=\"a\"/></body></opml></wrap>") << 1 << "x a";
    QTest::newRow("two bodies follow each other")
        << QByteArray("<opml><body><outline text=\"a\"/></body><body><outline text=\"b\"/></body></opml>") << 2
        << "x a b";
    // Skipping covers the whole element with its contents, so the outline inside the group is not
    // picked up, and reading goes on with b.
    QTest::newRow("other elements in body are skipped whole")
        << opml("<group/><outline text=\"a\"/><group><outline text=\"no\"/></group><outline text=\"b\"/>") << 2
        << "x a b";
    QTest::newRow("other content inside outlines is skipped")
        << opml("<outline text=\"a\"><note><outline text=\"no\"/></note>text<!-- c --><outline text=\"b\"/>"
                "</outline>")
        << 2 << "x a(b)";
    // The entity's value contains an escaped ampersand, which is resolved when the entity is
    // expanded inside the attribute. The count of 1 shows that the three words are one item and
    // not three siblings.
    QTest::newRow("internal entities within the limit expand")
        << QByteArray("<!DOCTYPE opml [<!ENTITY co \"Acme &amp; Co\">]><opml><body><outline text=\"&co;\"/>"
                      "</body></opml>")
        << 1 << "x Acme & Co";
}

void TestOpmlFile::readsOutlines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // The x already there shows that new items go behind the existing ones, and that the count
    // leaves x out.
    LarkModel m = modelWithTexts({QStringLiteral("x")});
    QCOMPARE(importOpmlFile(m, file(bytes)), count);
    QCOMPARE(tree(m), expected);
    QCOMPARE(outline::verify(m), QString());
}

void TestOpmlFile::nestingLimit_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("count");
    // The limit is inclusive: 128 nested outlines are read in full, and one more makes the import
    // refuse the whole file instead of dropping the deepest item.
    QTest::newRow("128 levels") << 128 << 128;
    QTest::newRow("129 levels") << 129 << -1;
}

void TestOpmlFile::nestingLimit()
{
    QFETCH(int, depth);
    QFETCH(int, count);
    LarkModel m = modelWithTexts({QStringLiteral("x")});
    QCOMPARE(importOpmlFile(m, file(opml(outlinefile::nested("outline", "text", depth)))), count);
    if (count < 0) {
        // After a refusal only x may be left: none of the first 128 levels may have been added.
        QCOMPARE(m.items.size(), 1);
        return;
    }
    // The innermost outline is looked up by its text, d128. Its level equals the nesting depth, so
    // a top-level item has level 1.
    const LarkNode *deepest = m.item(outline::gidOf(m, QStringLiteral("d128")));
    QVERIFY(deepest);
    QCOMPARE(int(deepest->lvl), 128);
    QCOMPARE(outline::verify(m), QString());
}

void TestOpmlFile::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("unclosed tags") << QByteArray("<opml><body><outline text=\"a\"><outline text=\"b\"></body></opml>");
    // Each of the two documents is well-formed by itself. The error comes only after a complete
    // first root, when its items have already been seen, so nothing may reach the model before the
    // end of the input is read.
    QTest::newRow("two root elements") << opml("<outline text=\"a\"/>") + "<opml><body/></opml>";
    QTest::newRow("bytes invalid in UTF-8") << opml("<outline text=\"a\xff\xfe\"/>");
    // The literal is split after \x7f because the E that follows is a hex digit and would join the
    // escape. The length is given because the bytes contain zeros, at which a plain C string would
    // end.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0", 24);
    // The first entity holds 10 characters and each later one repeats its predecessor ten times,
    // so b gives 100, c gives 1,000, and i would give 1,000,000,000.
    QTest::newRow("billion laughs")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
                      "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\"><!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>"
                      "<opml><body><outline text=\"&i;\"/></body></opml>");
    // 130 KB of references to one 4,000-character entity: each within the XML
    // reader's own limit, some 100 million characters all together.
    QTest::newRow("entities expanding too far in total")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY big \"" + QByteArray(4000, 'x') + "\">]>")
               + opml("<outline text=\"" + QByteArray("&big;").repeated(26000) + "\"/>");
    QTest::newRow("external entity in an attribute")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                      "<opml><body><outline text=\"&x;\"/></body></opml>");
    // Plain text inside an outline is normally skipped, but a reference to an external entity in
    // the same place still makes the import fail.
    QTest::newRow("external entity in content")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE opml [<!ENTITY x SYSTEM \"/etc/hostname\">]>"
                      "<opml><body><outline text=\"a\">&x;</outline></body></opml>");
    QTest::newRow("undeclared entity") << opml("<outline text=\"&nothere;\"/>");
    QTest::newRow("text after the root") << opml("<outline text=\"a\"/>") + "trailing";
}

void TestOpmlFile::refusesBadInput()
{
    QFETCH(QByteArray, bytes);
    LarkModel m = outline::build(QStringLiteral("x(y)"));
    // The copy shares its item container with m until one of them is changed, which is what the
    // last check of this test relies on.
    const LarkModel before = m;
    QCOMPARE(importOpmlFile(m, file(bytes)), -1);
    QCOMPARE(tree(m), QStringLiteral("x(y)"));
    // A refused import must not use up ids either, so the next id is compared as well as the
    // items.
    QCOMPARE(m.nextGid, before.nextGid);
    // Stricter than comparing contents: a container that was changed and then restored would have
    // detached from the copy, so sharing proves that the import never wrote to it.
    QVERIFY(m.items.isSharedWith(before.items));
}

void TestOpmlFile::refusesEveryCutOfASample()
{
    // The sample has an escaped character, a nested outline and an item named by its title, so the
    // cuts fall inside each of these. Read whole, it gives three items.
    const QByteArray sample = opml("<outline text=\"a &amp; b\"><outline text=\"c\"/></outline><outline title=\"d\"/>");
    // Whitespace after the root end tag is all a cut may drop and stay whole.
    const qsizetype whole = sample.lastIndexOf("</opml>") + 7;
    const QString path = m_dir.filePath(QStringLiteral("cut.opml"));
    // The cuts run from the empty file to the one that lacks just the final angle bracket of the
    // root's end tag.
    for (qsizetype cut = 0; cut < whole; ++cut) {
        QVERIFY(writeFile(path, sample.left(cut)));
        // A new model for each cut keeps anything added by one import from blurring the check of
        // the next.
        LarkModel m = modelWithTexts({QStringLiteral("x")});
        QVERIFY2(importOpmlFile(m, path) == -1, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        QCOMPARE(m.items.size(), 1);
    }
    LarkModel m;
    QVERIFY(writeFile(path, sample.left(whole)));
    QCOMPARE(importOpmlFile(m, path), 3);
    QCOMPARE(importOpmlFile(m, m_dir.path()), -1); // a folder is no file
    QCOMPARE(importOpmlFile(m, m_dir.filePath(QStringLiteral("absent.opml"))), -1);
}

void TestOpmlFile::readsRealFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Ars has both attributes and shows its text; LWN.net and News have only a title and show
    // that. The addresses and the type add nothing to the tree.
    QTest::newRow("feed reader subscriptions")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<opml version=\"1.0\">\n"
                      "  <head>\n    <title>Subscriptions in Feedly</title>\n"
                      "    <dateCreated>Mon, 04 Mar 2024 10:00:00 GMT</dateCreated>\n  </head>\n"
                      "  <body>\n"
                      "    <outline text=\"Tech\" title=\"Tech\">\n"
                      "      <outline type=\"rss\" text=\"Ars\" title=\"Ars Technica\" "
                      "xmlUrl=\"https://feeds.example.org/ars?a=1&amp;b=2\" htmlUrl=\"https://example.org\"/>\n"
                      "      <outline type=\"rss\" title=\"LWN.net\" xmlUrl=\"https://lwn.example/rss\"/>\n"
                      "    </outline>\n"
                      "    <outline title=\"News\">\n"
                      "      <outline type=\"rss\" text=\"Daily\" xmlUrl=\"https://daily.example/feed\"/>\n"
                      "    </outline>\n"
                      "  </body>\n</opml>\n")
        << "x Tech(Ars LWN.net) News(Daily)";
    // The byte \xe9 is é in the declared encoding but would be invalid as UTF-8, so the
    // declaration has to be followed. Attributes other than the text, such as the note and the
    // status, leave no trace.
    QTest::newRow("outliner export")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                      "<!-- OPML generated by an outliner -->\n"
                      "<opml version=\"2.0\">\n<head>\n<title>plans.opml</title>\n"
                      "<dateModified>Tue, 05 Mar 2024 08:00:00 GMT</dateModified>\n"
                      "<ownerName>Ann</ownerName>\n<expansionState>1, 3</expansionState>\n"
                      "<vertScrollState>1</vertScrollState>\n<windowTop>61</windowTop>\n</head>\n"
                      "<body>\n"
                      "<outline text=\"Plans\" _note=\"for the year&#10;two lines\" created=\"Mon, 04 Mar 2024\">\n"
                      "<outline text=\"Garden\" _status=\"checked\" isComment=\"false\"/>\n"
                      "<outline text=\"Caf\xe9\" isBreakpoint=\"true\"><outline text=\"Menu\"/></outline>\n"
                      "</outline>\n</body>\n</opml>\n")
        << "x Plans(Garden Café(Menu))";
    QTest::newRow("OPML 1.0 without declaration")
        << QByteArray("<opml version=\"1.0\"><head><title>Old</title><dateCreated>Thu, 01 Jan 2004</dateCreated>"
                      "</head><body><outline text=\"One\" type=\"link\" url=\"http://example.com/\"/>"
                      "<outline text=\"Two\"><outline text=\"Three\"/></outline></body></opml>")
        << "x One Two(Three)";
    // The byte \x80 is the euro sign in windows-1252 but a control character in ISO-8859-1, so
    // this row fails if the two encodings are treated as one.
    QTest::newRow("windows-1252")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<opml version=\"2.0\"><head/><body>"
                      "<outline text=\"caf\xe9 \x80 5\"/></body></opml>\n")
        << QStringLiteral("x café € 5");
    // XML in UTF-16 has to begin with a byte-order mark, and the encoder writes one only when
    // given this flag.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray(utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                           "<opml><body><outline text=\"été\"/></body></opml>")))
        << QStringLiteral("x été");
}

void TestOpmlFile::readsRealFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    LarkModel m = modelWithTexts({QStringLiteral("x")});
    QVERIFY(importOpmlFile(m, file(bytes)) > 0);
    QCOMPARE(tree(m), expected);
}

// 200,000 outlines in some 50 MB: ten levels deep in runs, texts of 240 characters.
void TestOpmlFile::readsABigFile()
{
    const QString path = m_dir.filePath(QStringLiteral("big.opml"));
    {
        // The file object lives in its own block so that it is closed, and its buffer written out,
        // before the size is checked and the import opens the path.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray pad(228, 'p');
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\"><head/><body>\n");
        // Each run opens ten outlines and only then closes them, which makes a chain ten levels
        // deep below the body. The number run * 10 + level gives each item a text of its own, from
        // 00000000 to 00199999.
        for (int run = 0; run < 20000; ++run) {
            QByteArray block;
            for (int level = 0; level < 10; ++level)
                block += "<outline text=\"" + QByteArray::number(run * 10 + level).rightJustified(8, '0') + " " + pad
                         + "\">\n";
            for (int level = 0; level < 10; ++level)
                block += "</outline>\n";
            out.write(block);
        }
        out.write("</body></opml>\n");
    }
    // An outline takes 266 bytes with its tags and line breaks, so 200,000 of them come to about
    // 53 million.
    QVERIFY(QFileInfo(path).size() > 50'000'000);
    LarkModel m;
    QCOMPARE(importOpmlFile(m, path), 200000);
    QCOMPARE(m.items.size(), 200000);
    // The last text belongs to run 19999 at level 9, since 19999 * 10 + 9 = 199999. Levels in the
    // file start at 0 and those in the model at 1, hence the 10 below.
    const LarkNode *last = m.item(outline::gidOf(m, QStringLiteral("00199999 ") + QString(228, 'p')));
    QVERIFY(last);
    QCOMPARE(int(last->lvl), 10);
}

QTEST_GUILESS_MAIN(TestOpmlFile)
#include "tst_opmlfile.moc"
