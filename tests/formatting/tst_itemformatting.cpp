// What the formatting commands do to an item's flags and runs, and to the
// recent fonts, before anything is written.

#include "formatting/characterformat.h"
#include "formatting/itemformatting.h"
#include "formatting/richtext.h"
#include "model/larknode.h"

#include <QTest>

using namespace itemformatting;

namespace {

// The mask leaves out RunSetsStyle, so a test can see whether a command adds it. Green and blue
// are fixed at 0, and only red tells the runs apart.
FormatRun runItemFormatting(int pos, const QString &family, int size, int r)
{
    FormatRun f;
    f.charPos = pos;
    f.styleMask = RunSetsFamily | RunSetsSize | RunSetsColor;
    f.fontFamily = family;
    f.fontSize = size;
    f.colorR = r;
    f.colorG = 0;
    f.colorB = 0;
    return f;
}

} // namespace

class TestItemFormatting : public QObject
{
    Q_OBJECT

private slots:
    void toggledFlags_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("expected");
        QTest::newRow("bold on") << 0 << 1 << 1;
        QTest::newRow("bold off keeps italic") << 3 << 1 << 2;
        // Superscript (32) and subscript (64) exclude each other: turning one on clears the other,
        // and turning it off does not bring the other back.
        QTest::newRow("superscript over subscript") << 64 << 32 << 32;
        QTest::newRow("subscript over superscript") << 32 << 64 << 64;
        QTest::newRow("superscript off leaves subscript off") << 32 << 32 << 0;
        // The value 255 is not toggled bit by bit but clears all styles; 0x77 would otherwise
        // leave other bits set.
        QTest::newRow("plain") << 0x77 << 255 << 0;
        QTest::newRow("strike-out") << 1 << 16 << 17;
    }
    void toggledFlags()
    {
        QFETCH(int, current);
        QFETCH(int, flag);
        QFETCH(int, expected);
        QCOMPARE(int(itemformatting::toggledFlags(quint8(current), flag)), expected);
    }

    void plainCarriesIntoEveryRunAndKeepsTheRest()
    {
        LarkNode node;
        node.text = QStringLiteral("Hello world");
        node.format_flags = 3;
        node.formatRuns = {runItemFormatting(0, QStringLiteral("Serif"), 12, 200), runItemFormatting(6, QStringLiteral("Mono"), 9, 10)};
        // This run carries italic in its flags without the mask bit that sets a style. The command
        // has to overwrite the flags and add the bit, so that the run says plain for itself.
        node.formatRuns[1].styleFlags = 2;
        setStyleFlags(node, itemformatting::toggledFlags(node.format_flags, kPlain));
        QCOMPARE(int(node.format_flags), 0);
        QCOMPARE(node.formatRuns.size(), 2);
        for (const FormatRun &r : std::as_const(node.formatRuns)) {
            QCOMPARE(r.styleFlags, 0);
            QVERIFY(r.styleMask & RunSetsStyle);
            QVERIFY(r.styleMask & RunSetsFamily);
        }
        // Only the style is rewritten; the family and the red of 200 show that the rest of each
        // run stays.
        QCOMPARE(node.formatRuns[1].fontFamily, QStringLiteral("Mono"));
        QCOMPARE(node.formatRuns[0].colorR, 200);
    }

    void stylesOnItemsWithAndWithoutText()
    {
        // Without text the flags alone are stored. With text and no runs, a run is created at 0
        // whose mask sets the style and nothing else, so family, size and colour stay unset.
        LarkNode empty;
        setStyleFlags(empty, 1);
        QCOMPARE(int(empty.format_flags), 1);
        QVERIFY(empty.formatRuns.isEmpty());

        LarkNode text;
        text.text = QStringLiteral("x");
        setStyleFlags(text, 2);
        QCOMPARE(text.formatRuns.size(), 1);
        QCOMPARE(text.formatRuns[0].charPos, 0);
        QCOMPARE(text.formatRuns[0].styleFlags, 2);
        QCOMPARE(text.formatRuns[0].styleMask, int(RunSetsStyle));
    }

    void baseRunAttributes()
    {
        // Unlike setStyleFlags(), these setters create a run at 0 even for an empty item. The
        // later calls reuse that run and add their own bit to its mask.
        LarkNode node; // no text, no runs: the Font command still gives it a base run
        setBaseFamily(node, QStringLiteral("Serif"));
        QCOMPARE(node.formatRuns.size(), 1);
        QCOMPARE(node.formatRuns[0].fontFamily, QStringLiteral("Serif"));
        QCOMPARE(node.formatRuns[0].styleMask, int(RunSetsFamily));
        // Black set through this call is a real colour, 0 for red and blue, with its mask bit on.
        // The character dialog's path treats black differently.
        setBaseColor(node, QColor(Qt::black));
        QCOMPARE(node.formatRuns[0].colorR, 0);
        QCOMPARE(node.formatRuns[0].colorB, 0);
        QVERIFY(node.formatRuns[0].styleMask & RunSetsColor);
        setBaseSize(node, 14);
        QCOMPARE(node.formatRuns[0].fontSize, 14);
    }

    void dialogChoiceRewritesTheBaseRunOnly()
    {
        LarkNode node;
        node.text = QStringLiteral("Hello world");
        node.formatRuns = {runItemFormatting(0, QStringLiteral("Serif"), 12, 200), runItemFormatting(6, QStringLiteral("Mono"), 9, 10)};
        // Has to be a copy taken before the call; a reference would follow any change and the
        // comparison below could not fail.
        const FormatRun second = node.formatRuns[1];
        CharacterFormat chosen;
        chosen.font = QFont(QStringLiteral("Sans"), 14);
        chosen.bold = true;
        chosen.superscript = true;
        chosen.color = QColor(Qt::black);
        applyCharacterFormat(node, chosen);
        // Bold is 1 and superscript 32, so both the item's flags and the base run's must come out
        // as 33.
        QCOMPARE(int(node.format_flags), 1 | 32);
        const FormatRun &base = node.formatRuns[0];
        QCOMPARE(base.fontFamily, QStringLiteral("Sans"));
        QCOMPARE(base.fontSize, 14);
        QCOMPARE(base.styleFlags, 33);
        // Black from the dialog takes the colour away.
        QCOMPARE(base.colorR, -1);
        QCOMPARE(base.colorG, -1);
        QCOMPARE(base.colorB, -1);
        QVERIFY(!(base.styleMask & RunSetsColor));
        // Here the later run keeps its own style, in contrast to setStyleFlags(), which writes
        // into all runs.
        QCOMPARE(node.formatRuns[1], second);

        // Even with font and size chosen, an item without text takes only the flags and gets no
        // base run.
        LarkNode empty;
        applyCharacterFormat(empty, chosen);
        QCOMPARE(int(empty.format_flags), 33);
        QVERIFY(empty.formatRuns.isEmpty());
    }

    void dialogStartsFromTheItem()
    {
        LarkNode node;
        node.text = QStringLiteral("x");
        node.format_flags = 2 | 16;
        node.formatRuns = {runItemFormatting(0, QStringLiteral("Serif"), 12, 300)};
        // The font passed in is a fallback. The run at 0 sets family and size, so Serif 12 wins
        // over Sans 9.
        const CharacterFormat f = characterFormatOf(node, QFont(QStringLiteral("Sans"), 9));
        QVERIFY(f.italic && f.strikeOut && !f.bold);
        QCOMPARE(f.font.family(), QStringLiteral("Serif"));
        QCOMPARE(f.font.pointSize(), 12);
        QVERIFY(!f.color.isValid()); // a component above 255 is no colour
    }

    void touchedUpFlags_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("both");
        QTest::addColumn<int>("expected");
        // The mask says which styles are touched and the booleans say what they become. Here only
        // bold is masked, with the value off, so 3 loses bit 1 and italic stays as 2.
        QTest::newRow("bold only, off") << (1 | 2) << 0x4 << false << false << 2;
        // Superscript and subscript are both asked for, but with an empty mask the values are
        // ignored.
        QTest::newRow("nothing masked") << 1 << 0 << false << true << 1;
        // When both are masked and both wanted, superscript wins, since the two can't stand
        // together.
        QTest::newRow("superscript and subscript") << 0 << (0x80 | 0x100) << false << true << 32;
        // All styles are masked and only bold is on, so 0x77 shrinks to 1.
        QTest::newRow("all styles") << 0x77 << 0x1BC << true << false << 1;
    }
    void touchedUpFlags()
    {
        QFETCH(int, current);
        QFETCH(int, mask);
        QFETCH(bool, bold);
        QFETCH(bool, both);
        QFETCH(int, expected);
        TouchUpStyles t;
        t.mask = mask;
        t.bold = bold;
        t.superscript = t.subscript = both;
        QCOMPARE(int(itemformatting::touchedUpFlags(quint8(current), t)), expected);
    }

    void recentFonts()
    {
        QStringList recent;
        for (int k = 0; k < 11; ++k)
            recent = withRecentFont(recent, QStringLiteral("F%1").arg(k));
        // Eleven fonts went in, newest first, and the list holds ten, so the oldest, F0, fell off
        // the end.
        QCOMPARE(recent.size(), 10);
        QCOMPARE(recent.first(), QStringLiteral("F10"));
        QVERIFY(!recent.contains(QStringLiteral("F0")));
        // Names match without regard to case: "f5" takes the place of "F5" at the front, so the
        // size stays 10. The count below is case-sensitive and shows the old spelling is gone.
        recent = withRecentFont(recent, QStringLiteral("f5"));
        QCOMPARE(recent.size(), 10);
        QCOMPARE(recent.first(), QStringLiteral("f5"));
        QCOMPARE(recent.count(QStringLiteral("F5")), 0);
        // An empty family is ignored and leaves the list as it was.
        QCOMPARE(withRecentFont(recent, QString()), recent);
    }

    void menuLists()
    {
        const QList<int> sizes = menuFontSizes();
        QCOMPARE(sizes.size(), 25);
        QCOMPARE(sizes.first(), 6);
        QCOMPARE(sizes.last(), 96);
        const QList<NamedColor> colors = menuColors();
        QCOMPARE(colors.size(), 14);
        for (const NamedColor &c : colors) {
            // The menu offers neither white nor 0x00FFFF. The colours are compared without an
            // alpha byte, so entries have to be written as plain 0xRRGGBB values.
            QVERIFY(c.rgb != 0xFFFFFF && c.rgb != 0x00FFFF);
            // "Gray" is the lighter of the two greys, 0xC0C0C0, and "Dark Gray" is 0x808080; the
            // names must not be swapped or matched to other colour tables.
            if (qstrcmp(c.name, "Gray") == 0)
                QCOMPARE(c.rgb, QRgb(0xC0C0C0));
            if (qstrcmp(c.name, "Dark Gray") == 0)
                QCOMPARE(c.rgb, QRgb(0x808080));
        }
    }
};

QTEST_GUILESS_MAIN(TestItemFormatting)
#include "tst_itemformatting.moc"
