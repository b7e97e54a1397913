// Mind maps: the map an outline becomes, the outline a map becomes (the
// central topic as the top item, the export's own root standing for the
// document), and maps as other programs write them.

#include "interchange/freemindfile.h"
#include "model/outlinefixture.h"
#include "outlinefiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using outlinefile::readFile;
using outlinefile::tree;
using outlinefile::writeFile;

namespace {

// Adds no XML declaration, so that a row can put a DOCTYPE with its entities in front of the
// result.
QByteArray map(const QByteArray &content)
{
    return "<map version=\"1.0.1\">" + content + "</map>";
}

// The item x is there before each import, which shows that imported items are appended after it
// and that a refused file leaves the model as it was.
LarkModel modelWithX()
{
    LarkModel m;
    m.appendTopLevelItem(QStringLiteral("x"), 1);
    return m;
}

} // namespace

// Checks the writer against exact text and the reader against small maps made for one rule each,
// against files it must refuse, and against longer maps in the style of other programs. A result
// of -1 means refused; 0 means a readable file that yields no items.
class TestFreeMindFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString file(const QByteArray &bytes) { return outlinefile::fileWith(m_dir, bytes, QStringLiteral("in.mm")); }

private slots:
    void writesTheOutlineAsAMap();
    void writesOneEmptyNodeForAnEmptyDocument();
    void roundTripAppendsACopy();
    void readsNodes_data();
    void readsNodes();
    void nestingLimit_data();
    void nestingLimit();
    void refusesBadInput_data();
    void refusesBadInput();
    void readsRealMaps_data();
    void readsRealMaps();
};

void TestFreeMindFile::writesTheOutlineAsAMap()
{
    LarkModel m = outline::build(QStringLiteral("a(b) c"));
    // A gid of ten digits is written whole, without padding.
    const LarkGid c = outline::gidOf(m, QStringLiteral("c"));
    // Gives c a new gid by hand. The node is copied before its entry is removed, and then the two
    // links that held the old gid are set anew: the nex of b, as the next item in reading order,
    // and the sis of a, as its next sibling. With either left as it was, a walk over the outline
    // would look for an item that is gone.
    LarkNode moved = *m.item(c);
    m.items.remove(c);
    moved.gid = 1234567890;
    m.items.insert(moved.gid, moved);
    m.mutableItem(outline::gidOf(m, QStringLiteral("b")))->nex = moved.gid;
    m.mutableItem(outline::gidOf(m, QStringLiteral("a")))->sis = moved.gid;
    // An ampersand and quotes in the text show that attribute values are escaped in the file.
    m.mutableItem(moved.gid)->text = QStringLiteral("c & \"d\"");

    const QString path = m_dir.filePath(QStringLiteral("out.mm"));
    QVERIFY(writeFreeMind(m, path));
    // The items' IDs are "ID_" and the gid. The outermost node is the writer's own, and its
    // ID_root is what lets the import leave it out again.
    QCOMPARE(QString::fromUtf8(readFile(path)), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                              "<map version=\"1.0.1\">\n"
                                                              "  <node TEXT=\"Root\" ID=\"ID_root\">\n"
                                                              "    <node TEXT=\"a\" ID=\"ID_1\">\n"
                                                              "      <node TEXT=\"b\" ID=\"ID_2\"/>\n"
                                                              "    </node>\n"
                                                              "    <node TEXT=\"c &amp; &quot;d&quot;\" "
                                                              "ID=\"ID_1234567890\"/>\n"
                                                              "  </node>\n"
                                                              "</map>\n"));
}

void TestFreeMindFile::writesOneEmptyNodeForAnEmptyDocument()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.mm"));
    // An empty document still gets one node, but one without an ID, which the import below takes
    // for the sign of no items.
    QVERIFY(writeFreeMind(LarkModel(), path));
    const QString text = QString::fromUtf8(readFile(path));
    QCOMPARE(text.count(QStringLiteral("<node")), 1);
    QVERIFY(text.contains(QStringLiteral("<node TEXT=\"Empty\"/>")));
    QVERIFY(!text.contains(QStringLiteral("ID=")));
    LarkModel back;
    QCOMPARE(importFreeMindFile(back, path), 0);
}

void TestFreeMindFile::roundTripAppendsACopy()
{
    LarkModel m = outline::build(QStringLiteral("a(b(c) d) e"));
    // A line feed and a control character that XML 1.0 does not allow; they fare differently on
    // the way through the file.
    m.mutableItem(outline::gidOf(m, QStringLiteral("d")))->text = QStringLiteral("two\nlines \x01");
    const QString path = m_dir.filePath(QStringLiteral("round.mm"));
    QVERIFY(writeFreeMind(m, path));
    // The map is read back into the model it was written from, so its five items are appended
    // after the five already there.
    QCOMPARE(importFreeMindFile(m, path), 5);
    // The line feed survives, which it would not if written raw, since XML turns a raw line feed
    // in an attribute into a space. The control character comes back as U+FFFD, while the original
    // item keeps it.
    QCOMPARE(tree(m), QStringLiteral("a(b(c) two\nlines \x01) e a(b(c) two\nlines \uFFFD) e"));
    QCOMPARE(outline::verify(m), QString());
}

void TestFreeMindFile::readsNodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected"); // after the item "x" already there

    // The count includes the central topic: R and a make two.
    QTest::newRow("the central topic is the top item")
        << map("<node TEXT=\"R\"><node TEXT=\"a\"/></node>") << 2 << "x R(a)";
    QTest::newRow("a map of only its centre") << map("<node TEXT=\"Idea\" ID=\"ID_1\"/>") << 1 << "x Idea";
    QTest::newRow("the export's root makes no item")
        << map("<node TEXT=\"Root\" ID=\"ID_root\"><node TEXT=\"a\"/><node TEXT=\"b\"/></node>") << 2
        << "x a b";
    QTest::newRow("the export's empty document") << map("<node TEXT=\"Empty\"/>") << 0 << "x";
    // The text Root is not enough to mark the export's root. With another ID the node is an
    // ordinary centre and becomes an item, so the count is 2.
    QTest::newRow("a centre named Root by its user")
        << map("<node TEXT=\"Root\" ID=\"ID_1723\"><node TEXT=\"a\"/></node>") << 2 << "x Root(a)";
    // Both roots become top items after x. The six items are R1, a, b, R2, c and d.
    QTest::newRow("two root nodes, in file order")
        << map("<node TEXT=\"R1\"><node TEXT=\"a\"/><node TEXT=\"b\"/></node>"
               "<node TEXT=\"R2\"><node TEXT=\"c\"><node TEXT=\"d\"/></node></node>")
        << 6 << "x R1(a b) R2(c(d))";
    // TEXT is used when it is not empty, then the lower-case attribute. The centre has neither and
    // becomes an item with empty text, shown as an underscore.
    QTest::newRow("text when TEXT is missing or empty")
        << map("<node><node text=\"lower\"/><node TEXT=\"\" text=\"fallback\"/><node TEXT=\"upper\" text=\"no\"/>"
               "</node>")
        << 4 << "x _(lower fallback upper)";
    QTest::newRow("a node without text keeps its children")
        << map("<node TEXT=\"R\"><node><node TEXT=\"k\"/></node><node TEXT=\"n\"/></node>") << 4 << "x R(_(k) n)";
    // What lies inside richcontent is passed over as a whole, so the node element within its HTML
    // makes no item and the paragraph gives no text. Reading goes on after it, and the child is
    // still found: R, the empty item and the child make three.
    QTest::newRow("rich content, icons and hooks are skipped")
        << map("<node TEXT=\"R\"><node><richcontent TYPE=\"NODE\"><html><body><p>rich</p>"
               "<node TEXT=\"no\"/></body></html></richcontent><icon BUILTIN=\"idea\"/>"
               "<font NAME=\"SansSerif\" SIZE=\"12\"/><edge COLOR=\"#808080\"/><cloud/>"
               "<arrowlink DESTINATION=\"ID_2\"/><attribute NAME=\"k\" VALUE=\"v\"/><hook NAME=\"accessories\"/>"
               "<node TEXT=\"child\"/></node></node>")
        << 3 << "x R(_(child))";
    // The map element need not be the outermost one; nodes are looked for wherever it stands.
    QTest::newRow("map inside another element")
        << QByteArray("<wrap><map><node TEXT=\"R\"><node TEXT=\"a\"/></node></map></wrap>") << 2 << "x R(a)";
    // An entity may refer to another one: two expands to co twice, and the result is used as plain
    // text.
    QTest::newRow("entities within the limit")
        << QByteArray("<!DOCTYPE map [<!ENTITY co \"Larkspan &amp; Co\"><!ENTITY two \"&co;, &co;\">]>")
               + map("<node TEXT=\"&two;\"><node TEXT=\"&co;\"/></node>")
        << 2 << "x Larkspan & Co, Larkspan & Co(Larkspan & Co)";
    // Well-formed XML without a map is no error. Its nodes are ignored and the result is 0, not
    // -1.
    QTest::newRow("no map") << QByteArray("<mindmap><node TEXT=\"R\"><node TEXT=\"a\"/></node></mindmap>") << 0
                            << "x";
}

void TestFreeMindFile::readsNodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QString, expected);
    LarkModel m = modelWithX();
    QCOMPARE(importFreeMindFile(m, file(bytes)), count);
    QCOMPARE(tree(m), expected);
    QCOMPARE(outline::verify(m), QString());
}

// The limit is 128 levels of items. The export's root makes no item and so does not count, which
// leaves room for 128 levels below it; an ordinary centre is itself the first level and leaves
// room for 127.
void TestFreeMindFile::nestingLimit_data()
{
    QTest::addColumn<QByteArray>("root"); // the root node's attributes
    QTest::addColumn<int>("levels");      // below the root
    QTest::addColumn<int>("count");
    const QByteArray exported = "TEXT=\"Root\" ID=\"ID_root\"";
    QTest::newRow("128 levels below the export's root") << exported << 128 << 128;
    QTest::newRow("129 levels below the export's root") << exported << 129 << -1;
    QTest::newRow("a centre and 127 levels") << QByteArray("TEXT=\"R\"") << 127 << 128;
    QTest::newRow("a centre and 128 levels") << QByteArray("TEXT=\"R\"") << 128 << -1;
}

void TestFreeMindFile::nestingLimit()
{
    QFETCH(QByteArray, root);
    QFETCH(int, levels);
    QFETCH(int, count);
    LarkModel m = modelWithX();
    // One chain of nodes, each inside the one before, so the number of levels is also the number
    // of items, plus one where the centre counts.
    const QByteArray nodes = outlinefile::nested("node", "TEXT", levels);
    QCOMPARE(importFreeMindFile(m, file(map("<node " + root + ">" + nodes + "</node>"))), count);
    // A refused map leaves x alone in the model: none of the 128 levels that would have been
    // allowed stay behind.
    QCOMPARE(m.items.size(), count < 0 ? 1 : 1 + count);
}

void TestFreeMindFile::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    // Cuts the end tag of the map to "</m". All nodes are complete by then, yet the file is still
    // refused.
    QTest::newRow("truncated") << map("<node TEXT=\"R\"><node TEXT=\"a\"/></node>").chopped(3);
    // The one end tag closes a, so the map's end tag arrives while R is still open.
    QTest::newRow("unclosed node") << map("<node TEXT=\"R\"><node TEXT=\"a\"></node>");
    // An entity defined by reference to a file makes the whole import fail, not just the node that
    // uses it.
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE map [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>") + map("<node TEXT=\"&x;\"/>");
    // Each entity within the XML reader's own limit, all their references
    // together some 1.2 million characters from a file of 4 KB.
    const QByteArray repeated = QByteArray("&big;").repeated(300);
    // 300 references of 4000 characters each come to 1,200,000 in a single attribute.
    QTest::newRow("entities expanding too far in total")
        << QByteArray("<!DOCTYPE map [<!ENTITY big \"" + QByteArray(4000, 'x') + "\">]>")
               + map("<node TEXT=\"" + repeated + "\"/>");
    // The same total, but with just 4000 characters in each of 300 nodes, so the expansion has to
    // be counted over the file and not for each attribute.
    QTest::newRow("entities expanding too far across nodes")
        << QByteArray("<!DOCTYPE map [<!ENTITY big \"" + QByteArray(4000, 'x') + "\">]>")
               + map("<node TEXT=\"R\">" + QByteArray("<node TEXT=\"&big;\"/>").repeated(300) + "</node>");
    // The entities a and b contain each other, so there is no finite text to expand to.
    QTest::newRow("entity naming itself")
        << QByteArray("<!DOCTYPE map [<!ENTITY a \"x&b;\"><!ENTITY b \"&a;\">]>") + map("<node TEXT=\"&a;\"/>");
}

void TestFreeMindFile::refusesBadInput()
{
    QFETCH(QByteArray, bytes);
    LarkModel m = modelWithX();
    QCOMPARE(importFreeMindFile(m, file(bytes)), -1);
    // Refusal must leave the outline unchanged, whether the fault shows at the start of the file
    // or after nodes have been read.
    QCOMPARE(tree(m), QStringLiteral("x"));
}

void TestFreeMindFile::readsRealMaps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Items follow the order in the file, whatever side POSITION names. The node with ID_5 has its
    // text in richcontent alone, so it becomes an empty item, but it keeps "Under rich" as its
    // child.
    QTest::newRow("FreeMind 1.0.1")
        << QByteArray(
               "<map version=\"1.0.1\">\n"
               "<!-- To view this file, download free mind mapping software FreeMind from "
               "http://freemind.sourceforge.net -->\n"
               "<node CREATED=\"1709550000000\" ID=\"ID_1\" MODIFIED=\"1709550100000\" TEXT=\"Project\">\n"
               "<node CREATED=\"1709550000001\" FOLDED=\"true\" ID=\"ID_2\" MODIFIED=\"1709550000001\" "
               "POSITION=\"right\" TEXT=\"Plan\">\n"
               "<edge STYLE=\"bezier\" WIDTH=\"thin\"/>\n<font BOLD=\"true\" NAME=\"SansSerif\" SIZE=\"12\"/>\n"
               "<icon BUILTIN=\"yes\"/>\n<arrowlink DESTINATION=\"ID_3\" ENDARROW=\"Default\" ID=\"Arrow_1\" "
               "STARTARROW=\"None\"/>\n"
               "<node CREATED=\"1709550000002\" ID=\"ID_4\" LINK=\"http://example.org/\" MODIFIED=\"1\" "
               "TEXT=\"Site &amp; docs\"/>\n"
               "<node CREATED=\"1709550000003\" ID=\"ID_5\" MODIFIED=\"1\">\n"
               "<richcontent TYPE=\"NODE\"><html>\n  <head>\n\n  </head>\n  <body>\n    <p>\n      Rich <b>text</b>\n"
               "    </p>\n  </body>\n</html>\n</richcontent>\n"
               "<richcontent TYPE=\"NOTE\"><html><head/><body><p>A note</p></body></html></richcontent>\n"
               "<node ID=\"ID_6\" TEXT=\"Under rich\"/>\n"
               "</node>\n"
               "</node>\n"
               "<node CREATED=\"1709550000004\" ID=\"ID_3\" MODIFIED=\"1\" POSITION=\"left\" TEXT=\"Budget\">\n"
               "<attribute_layout NAME_WIDTH=\"80\" VALUE_WIDTH=\"80\"/>\n"
               "<attribute NAME=\"cost\" VALUE=\"100\"/>\n<cloud COLOR=\"#f0f0f0\"/>\n"
               "</node>\n"
               "</node>\n"
               "</map>\n")
        << "x Project(Plan(Site & docs _(Under rich)) Budget)";
    // Elements before the first node and inside hooks make no items: a stylenode is not a node,
    // even when nested like one. The hook inside Stove leaves that item and its place unchanged.
    QTest::newRow("another mind-map program with style hooks")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<map version=\"freeplane 1.9.13\">\n"
                      "<!--To view this file, download a mind mapping program-->\n"
                      "<attribute_registry SHOW_ATTRIBUTES=\"hide\"/>\n"
                      "<node TEXT=\"Trip\" LOCALIZED_STYLE_REF=\"AutomaticLayout.level.root\" FOLDED=\"false\" "
                      "ID=\"ID_100\">\n"
                      "<hook NAME=\"MapStyle\">\n"
                      "    <properties fit_to_viewport=\"false\" show_icon_for_attributes=\"true\"/>\n"
                      "    <map_styles>\n"
                      "        <stylenode LOCALIZED_TEXT=\"styles.root_node\" STYLE=\"oval\">\n"
                      "            <stylenode LOCALIZED_TEXT=\"styles.predefined\" POSITION=\"right\">\n"
                      "                <stylenode LOCALIZED_TEXT=\"default\" ICON_SIZE=\"12 pt\"/>\n"
                      "            </stylenode>\n"
                      "        </stylenode>\n"
                      "    </map_styles>\n"
                      "</hook>\n"
                      "<hook NAME=\"AutomaticEdgeColor\" COUNTER=\"2\" RULE=\"ON_BRANCH_CREATION\"/>\n"
                      "<node TEXT=\"Packing\" POSITION=\"right\" ID=\"ID_101\">\n"
                      "<edge COLOR=\"#ff0000\"/>\n"
                      "<node TEXT=\"Tent\" ID=\"ID_102\"/>\n"
                      "<node TEXT=\"Stove\" ID=\"ID_103\"><hook URI=\"stove.png\" SIZE=\"1.0\" NAME=\"ExternalObject\"/>"
                      "</node>\n"
                      "</node>\n"
                      "<node TEXT=\"Route\" POSITION=\"left\" ID=\"ID_104\"/>\n"
                      "</node>\n"
                      "</map>\n")
        << "x Trip(Packing(Tent Stove) Route)";
}

void TestFreeMindFile::readsRealMaps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    LarkModel m = modelWithX();
    // A positive count is enough here, since the comparison of the whole tree settles which items
    // were made.
    QVERIFY(importFreeMindFile(m, file(bytes)) > 0);
    QCOMPARE(tree(m), expected);
    QCOMPARE(outline::verify(m), QString());
}

QTEST_GUILESS_MAIN(TestFreeMindFile)
#include "tst_freemindfile.moc"
