/*
 * Checks the operations that cut, join, wrap and re-space an item's rich content, where text,
 * format runs and attachments must stay in step. Most cases are table rows: a compact run spec is
 * turned into format runs, placed in a node, passed to the operation, and the result is turned
 * back into the same kind of spec for comparison. Two rules run through the tables: a run holds
 * from its position until the next one takes over, and attachments are matched to placeholder
 * characters by their order in the text. No state is shared between tests, so rows can be added or
 * reordered freely.
 */
#include "formatting/itemcontentops.h"

#include "model/larknode.h"

#include <QTest>

namespace {

// U+FFFC, the object replacement character, marks the place of an image. The nth one in a text
// belongs to the nth attachment in the list, whatever that attachment's id is.
const QChar obj(0xFFFC);

// Runs written as "pos:family" (plain style), or "pos:mask:flags:family"
// when the style matters, so tables and failures stay readable.
FormatRun run(const QString &spec)
{
    // Splitting keeps empty parts, so "0:4:1:" gives four fields with an empty family. The
    // two-part form leaves mask and flags at their defaults, even though it names a family. A
    // three-part spec would fail at the last index.
    const QStringList f = spec.split(u':');
    FormatRun r;
    r.charPos = f.at(0).toInt();
    if (f.size() == 2) {
        r.fontFamily = f.at(1);
    } else {
        r.styleMask = f.at(1).toInt();
        r.styleFlags = f.at(2).toInt();
        r.fontFamily = f.at(3);
    }
    return r;
}

// Keeps the order given and does not sort; one slicing row depends on runs that are out of
// position order.
QList<FormatRun> runs(const QStringList &specs)
{
    QList<FormatRun> out;
    for (const QString &s : specs)
        out.append(run(s));
    return out;
}

// Turns runs back into the notation run() reads. A run whose size or colour changed adds an extra
// entry, so the list comparison fails with a readable message.
QStringList described(const QList<FormatRun> &list, bool withStyle)
{
    QStringList out;
    for (const FormatRun &r : list) {
        out.append(withStyle ? QStringLiteral("%1:%2:%3:%4").arg(r.charPos).arg(r.styleMask).arg(r.styleFlags).arg(r.fontFamily)
                             : QStringLiteral("%1:%2").arg(r.charPos).arg(r.fontFamily));
        // Nothing but the position and the style may change on the way.
        if (r.fontSize != 0 || r.colorR != -1 || r.colorG != -1 || r.colorB != -1)
            out.append(QStringLiteral("unexpected size or colour"));
    }
    return out;
}

// The size is fixed at 16 by 8, so a test can check that the dimensions travel with the data.
Attachment attachment(qint32 id, const QByteArray &data)
{
    Attachment a;
    a.id = id;
    a.data = data;
    a.width = 16;
    a.height = 8;
    return a;
}

LarkNode node(const QString &text, const QStringList &runSpecs = {}, quint8 flags = 0,
              const QList<Attachment> &attachments = {})
{
    LarkNode n;
    n.text = text;
    n.formatRuns = runs(runSpecs);
    n.format_flags = flags;
    n.attachments = attachments;
    return n;
}

// Data and ids are compared apart because joining gives attachments new ids while their bytes must
// stay the same.
QList<QByteArray> dataOf(const QList<Attachment> &list)
{
    QList<QByteArray> out;
    for (const Attachment &a : list)
        out.append(a.data);
    return out;
}

QList<qint32> idsOf(const QList<Attachment> &list)
{
    QList<qint32> out;
    for (const Attachment &a : list)
        out.append(a.id);
    return out;
}

} // namespace

class TestItemContentOps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two names must be changed together.
    void sliceRuns_data();
    void sliceRuns();
    void sliceAttachments_data();
    void sliceAttachments();
    void splitAlphaBeta();
    void joinRuns_data();
    void joinRuns();
    void joinRenumbersAttachments();
    void affix_data();
    void affix();
    void joinOfNothing();
    void runsAfterReplacement_data();
    void runsAfterReplacement();
};

void TestItemContentOps::sliceRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("itemRuns");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("sliceText");
    QTest::addColumn<QStringList>("sliceRuns");

    const QString hello = QStringLiteral("Hello brave world");
    const QStringList three{"0:A", "6:B", "12:C"};
    QTest::newRow("whole text") << hello << three << 0 << 17 << hello << three;
    // B starts at 6 and still holds at 8, so it opens the slice at 0. C moves from 12 to 12 - 8 =
    // 4.
    QTest::newRow("run in force comes first") << hello << three << 8 << 6 << "ave wo" << QStringList{"0:B", "4:C"};
    QTest::newRow("run at the start is in force") << hello << three << 6 << 5 << "brave" << QStringList{"0:B"};
    // The range is half open: it covers 0 to 5, and B at 6 would format nothing in the slice.
    QTest::newRow("run at the end is left out") << hello << three << 0 << 6 << "Hello " << QStringList{"0:A"};
    // The start is raised to 0 but the length stays 5; the five positions below zero are not taken
    // off it.
    QTest::newRow("start below zero") << hello << three << -5 << 5 << "Hello" << QStringList{"0:A"};
    QTest::newRow("length past the end") << hello << three << 12 << 99 << "world" << QStringList{"0:C"};
    QTest::newRow("start past the end") << hello << three << 40 << 3 << "" << QStringList{};
    QTest::newRow("empty range") << hello << three << 3 << 0 << "" << QStringList{};
    QTest::newRow("negative length") << hello << three << 3 << -2 << "" << QStringList{};
    // Nothing holds at position 1, so no run is invented at 0. The slice's first run is X at 2 - 1
    // = 1.
    QTest::newRow("no run in force")
        << "abcdef" << QStringList{"2:X", "4:Y"} << 1 << 4 << "bcde" << QStringList{"1:X", "3:Y"};
    // Both runs lie before position 5. X wins as the later list entry, although Y at 4 is nearer.
    QTest::newRow("last in list order is in force")
        << "abcdef" << QStringList{"4:Y", "1:X"} << 5 << 1 << "f" << QStringList{"0:X"};
    QTest::newRow("no runs") << "abc" << QStringList{} << 1 << 1 << "b" << QStringList{};
}

void TestItemContentOps::sliceRuns()
{
    QFETCH(QString, text);
    QFETCH(QStringList, itemRuns);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, sliceText);
    QFETCH(QStringList, sliceRuns);

    const ItemContent c = extractItemContent(node(text, itemRuns), start, length);
    QCOMPARE(c.text, sliceText);
    QCOMPARE(described(c.runs, false), sliceRuns);
}

void TestItemContentOps::sliceAttachments_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<qint32>>("ids");

    // "a#b#c#" with attachments 1 and 2: the third placeholder has none.
    QTest::newRow("all") << 0 << 6 << QList<qint32>{1, 2};
    // Placeholders sit at 1, 3 and 5. Positions 2 to 4 contain the one at 3, which is the second
    // in the text, so attachment 2 is taken. Counting must start at the beginning of the item, not
    // of the slice.
    QTest::newRow("second keeps its id") << 2 << 3 << QList<qint32>{2};
    QTest::newRow("first only") << 1 << 1 << QList<qint32>{1};
    QTest::newRow("placeholder without attachment") << 5 << 1 << QList<qint32>{};
    QTest::newRow("between placeholders") << 2 << 1 << QList<qint32>{};
    QTest::newRow("empty range on a placeholder") << 1 << 0 << QList<qint32>{};
}

void TestItemContentOps::sliceAttachments()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QList<qint32>, ids);

    const QString text = QStringLiteral("a%1b%1c%1").arg(obj);
    const LarkNode item = node(text, {}, 0, {attachment(1, "one"), attachment(2, "two")});
    const ItemContent c = extractItemContent(item, start, length);
    QCOMPARE(idsOf(c.attachments), ids);
    // The ids here equal list position plus one, so each id leads back to the original, and the
    // whole attachment must be equal to it.
    for (const Attachment &a : c.attachments)
        QCOMPARE(a, item.attachments.at(a.id - 1));
}

void TestItemContentOps::splitAlphaBeta()
{
    // "alpha be#ta" cut around its space, as splitting at 5 or 6 does: bold
    // from 0, italic from 3, mono from 7, one image in the second word.
    const QString text = QStringLiteral("alpha be%1ta").arg(obj);
    const LarkNode item = node(text, {"0:Bold", "3:Italic", "7:Mono"}, 0, {attachment(1, "img")});
    // The left part ends before the space at 5 and the right part starts after it, so the space
    // belongs to neither. Italic from 3 is in force at 6 and opens the right part; Mono moves from
    // 7 to 1.
    const ItemContent left = extractItemContent(item, 0, 5);
    const ItemContent right = extractItemContent(item, 6, int(text.size()) - 6);

    QCOMPARE(left.text, QStringLiteral("alpha"));
    QCOMPARE(described(left.runs, false), (QStringList{"0:Bold", "3:Italic"}));
    QVERIFY(left.attachments.isEmpty());

    QCOMPARE(right.text, QStringLiteral("be%1ta").arg(obj));
    QCOMPARE(described(right.runs, false), (QStringList{"0:Italic", "1:Mono"}));
    QCOMPARE(dataOf(right.attachments), QList<QByteArray>{"img"});
}

void TestItemContentOps::joinRuns_data()
{
    QTest::addColumn<QList<LarkNode>>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("joinedRuns");

    const quint8 bold = LarkNode::Bold;
    const quint8 italic = LarkNode::Italic;

    // Parts are joined by one space, so "beta" starts at 5 + 1 = 6. The empty item adds neither a
    // second space nor a run. Each part opens with a run of its own, which keeps the previous
    // part's style from spilling over.
    QTest::newRow("empty item between contributes nothing")
        << QList<LarkNode>{node("alpha"), node(""), node("beta")} << "alpha beta"
        << QStringList{"0:0:0:", "6:0:0:"};
    // The flags of a bold item become an opening run with mask 4 and flags 1. The plain item after
    // it opens with an empty run that ends the bold.
    QTest::newRow("item flags open its part")
        << QList<LarkNode>{node("alpha", {}, bold), node("beta")} << "alpha beta"
        << QStringList{"0:4:1:", "6:0:0:"};
    // Serif at 0 has no style of its own, so it takes the item's italic: mask 1 becomes 5 and
    // flags become 2. The run at 3 already sets a style and keeps its 8. Mono moves from 2 to 6 +
    // 2 = 8.
    QTest::newRow("own run at start replaces the opening run")
        << QList<LarkNode>{node("alpha", {"0:1:0:Serif", "3:4:8:"}, italic), node("beta", {"2:1:0:Mono"})}
        << "alpha beta" << QStringList{"0:5:2:Serif", "3:4:8:", "6:0:0:", "8:1:0:Mono"};
    // Only the run past the end, at 9, disappears. The one at -3 is in force at the start and so
    // moves to 0, taking the place of the opening run.
    QTest::newRow("runs outside the text are dropped")
        << QList<LarkNode>{node("ab", {"-3:1:0:Lead", "9:1:0:Stale"}), node("cd")} << "ab cd"
        << QStringList{"0:1:0:Lead", "3:0:0:"};
    // A single item goes through the same steps: it gets its opening run, and X at 1 takes over
    // the item's bold, so its mask goes from 1 to 5.
    QTest::newRow("single item")
        << QList<LarkNode>{node("only", {"1:1:0:X"}, bold)} << "only" << QStringList{"0:4:1:", "1:5:1:X"};
}

void TestItemContentOps::joinRuns()
{
    QFETCH(QList<LarkNode>, items);
    QFETCH(QString, text);
    QFETCH(QStringList, joinedRuns);

    const ItemContent c = joinItemContents(items);
    QCOMPARE(c.text, text);
    QCOMPARE(described(c.runs, true), joinedRuns);
}

void TestItemContentOps::joinRenumbersAttachments()
{
    const LarkNode first = node(QStringLiteral("x%1").arg(obj), {}, 0, {attachment(7, "p")});
    // An item without text is passed over whole, together with its attachment: with no placeholder
    // in the text, "lost" would shift the matching of all later images.
    const LarkNode empty = node(QString(), {}, 0, {attachment(1, "lost")});
    const LarkNode second = node(QStringLiteral("%1y%1").arg(obj), {}, 0, {attachment(3, "q"), attachment(9, "r")});
    const ItemContent c = joinItemContents({first, empty, second});

    // The placeholders end up at 1, 3 and 5. Slicing one character at 3 therefore has to find the
    // second attachment, "q".
    QCOMPARE(c.text, QStringLiteral("x%1 %1y%1").arg(obj));
    // The old ids 7, 3 and 9 could clash between items, so the joined ones are numbered from 1 in
    // text order.
    QCOMPARE(idsOf(c.attachments), (QList<qint32>{1, 2, 3}));
    QCOMPARE(dataOf(c.attachments), (QList<QByteArray>{"p", "q", "r"}));
    QCOMPARE(c.attachments.at(0).width, 16);
    // The joined attachments are again found by their placeholders.
    QCOMPARE(dataOf(extractItemContent(node(c.text, {}, 0, c.attachments), 3, 1).attachments),
             QList<QByteArray>{"q"});
}

void TestItemContentOps::joinOfNothing()
{
    QCOMPARE(joinItemContents({}), ItemContent());
    // Runs and flags alone do not count as content; without text the result equals a default one.
    QCOMPARE(joinItemContents({node(QString()), node(QString(), {"0:1:0:X"}, LarkNode::Bold)}), ItemContent());
}

void TestItemContentOps::affix_data()
{
    QTest::addColumn<LarkNode>("item");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("affixedRuns");
    QTest::addColumn<int>("attachments");

    const quint8 bold = LarkNode::Bold;
    // The item's outer spaces go, and each of the three parts opens with its own run at 0, 1 and
    // 2. The affixes thus stay plain whatever the item's style.
    QTest::newRow("trimmed between plain prefix and suffix")
        << node("  x  ") << "p" << "s" << "pxs" << QStringList{"0:0:0:", "1:0:0:", "2:0:0:"} << 0;
    QTest::newRow("item flags carry the trimmed text")
        << node("  x  ", {}, bold) << "p" << "s" << "pxs" << QStringList{"0:0:0:", "1:4:1:", "2:0:0:"} << 0;
    // Trimming moves the Serif run from 1 to 0, and the one-character prefix moves it back to 1.
    // It replaces the opening run there, so the position holds a single run.
    QTest::newRow("own run at the text start is kept")
        << node(" ab", {"1:1:0:Serif"}) << "[" << "" << "[ab" << QStringList{"0:0:0:", "1:1:0:Serif"} << 0;
    // An empty prefix adds no run. The suffix starts at 5, the trimmed length, with a plain run
    // that ends the style set at 3.
    QTest::newRow("run in force continues into the slice")
        << node("ab cd ", {"0:4:2:", "3:4:1:"}) << "" << "!" << "ab cd!"
        << QStringList{"0:4:2:", "3:4:1:", "5:0:0:"} << 0;
    // With no text to wrap, the suffix is dropped, the prefix is trimmed at both ends, and no runs
    // are left.
    QTest::newRow("empty text gives the trimmed prefix only")
        << node("", {"0:4:1:"}) << " see " << "end" << "see" << QStringList{} << 0;
    // The no-break space counts as white space too, so this text trims to nothing.
    QTest::newRow("white space only likewise")
        << node(" \t\u00a0 ") << "pre " << "suf" << "pre" << QStringList{} << 0;
    // The prefix is trimmed only when it stands alone. Before text it keeps its space, and x
    // starts at 4.
    QTest::newRow("prefix ending in a space keeps it before text")
        << node("x") << "re: " << "" << "re: x" << QStringList{"0:0:0:", "4:0:0:"} << 0;
    // Two empty affixes mean no change at all: the outer spaces stay and no opening run is added
    // at 0.
    QTest::newRow("no affixes: content unchanged, untrimmed")
        << node(QStringLiteral(" a%1 ").arg(obj), {"1:4:1:"}, 0, {attachment(4, "i")}) << "" << ""
        << QStringLiteral(" a%1 ").arg(obj) << QStringList{"1:4:1:"} << 1;
    // The placeholder moves from 1 to 0 by trimming and back to 1 behind the prefix. The suffix
    // run sits at 3, after the two characters of the trimmed text.
    QTest::newRow("attachments inside the trimmed text come along")
        << node(QStringLiteral(" %1a ").arg(obj), {}, 0, {attachment(4, "i")}) << "<" << ">"
        << QStringLiteral("<%1a>").arg(obj) << QStringList{"0:0:0:", "1:0:0:", "3:0:0:"} << 1;
}

void TestItemContentOps::affix()
{
    QFETCH(LarkNode, item);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, text);
    QFETCH(QStringList, affixedRuns);
    QFETCH(int, attachments);

    const ItemContent c = affixItemContent(item, prefix, suffix);
    QCOMPARE(c.text, text);
    QCOMPARE(described(c.runs, true), affixedRuns);
    QCOMPARE(c.attachments.size(), attachments);
}


// Characters from start up to, but not including, end give way to newLength new ones. Runs up to
// the start stay, runs from the end onward shift by the change in length, and runs inside move in
// proportion.
void TestItemContentOps::runsAfterReplacement_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("newLength");
    QTest::addColumn<QStringList>("after");

    const QStringList three{"4:A", "5:B", "10:C"};
    // Three characters become five. B lies 1 into the word, and 1 * 5 / 3 rounds to 2, giving 6. C
    // shifts by 2 to 12.
    QTest::newRow("longer word") << three << 4 << 7 << 5 << QStringList{"4:A", "6:B", "12:C"};
    QTest::newRow("four letters to six") << QStringList{"0:A", "2:B", "9:C", "15:D"} << 5 << 9 << 6
                                         << QStringList{"0:A", "2:B", "11:C", "17:D"};
    // Four characters become one. B gives 2 / 4 and C gives 3 / 4, and both round to 1, so they
    // meet at 3. The earlier entry, B, is kept. D shifts from 9 to 6.
    QTest::newRow("shorter word joins inner runs") << QStringList{"0:A", "4:B", "5:C", "9:D"} << 2 << 6 << 1
                                                   << QStringList{"0:A", "3:B", "6:D"};
    // B lies halfway: 1 * 1 / 2 is 0.5, which rounds up to 1 and keeps it at 3 instead of merging
    // it into A.
    QTest::newRow("inner run rounds half up") << QStringList{"2:A", "3:B"} << 2 << 4 << 1 << QStringList{"2:A", "3:B"};
    // With nothing left of the word, B falls back to position 1, where A already stands, and is
    // dropped. C shifts from 5 to 2.
    QTest::newRow("deleted word drops inner runs") << QStringList{"1:A", "2:B", "5:C"} << 1 << 4 << 0
                                                   << QStringList{"1:A", "2:C"};
    // A run exactly at the end is outside the word, so it is shifted, not scaled: 7 + 2 = 9.
    QTest::newRow("run at the end lands on the shifted end") << QStringList{"0:A", "7:B"} << 4 << 7 << 5
                                                             << QStringList{"0:A", "9:B"};
    QTest::newRow("no runs") << QStringList() << 0 << 3 << 5 << QStringList();
}

void TestItemContentOps::runsAfterReplacement()
{
    QFETCH(QStringList, before);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, newLength);
    QFETCH(QStringList, after);
    QCOMPARE(described(adjustFormatRunsForReplacement(runs(before), start, end, newLength), false), after);
}

QTEST_GUILESS_MAIN(TestItemContentOps)
#include "tst_itemcontentops.moc"
