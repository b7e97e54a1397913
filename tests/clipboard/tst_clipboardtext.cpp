// The texts written from copied items: which items a copy takes, CSV, tab-separated
// text, Markdown, the HTML page with its Windows envelope, and RTF.

#include "clipboard/clipboardhtml.h"
#include "clipboard/clipboardrtf.h"
#include "clipboard/clipboardtext.h"
#include "model/larkmodel.h"
#include "model/outlinefixture.h"

#include <QFont>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Walks the items in container order and returns the first one whose text matches exactly, or 0
// when none does. The outlines built here give every item its own text, so the container's order
// does not matter.
LarkGid gidOfClipboardText(const LarkModel &m, const QString &text)
{
    for (auto it = m.items.cbegin(); it != m.items.cend(); ++it)
        if (it->text == text)
            return it->gid;
    return 0;
}

QFont segoe9()
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSize(9);
    return f;
}

// The mask names what the run sets and the flags give the styles. In the expectations below, mask
// 1 brings the run's own font family, 2 its size and 8 its colour. With mask 2, a size of 0 falls
// back to the view's font size.
FormatRun textRun(int pos, int mask, int flags, int size = 0)
{
    FormatRun r;
    r.charPos = pos;
    r.styleMask = mask;
    r.styleFlags = flags;
    r.fontSize = size;
    return r;
}

// Only the colour bit is set, so a run made here must not bring a font size into the output. A red
// of -1 stands for no colour.
FormatRun colourRun(int pos, int red, int green, int blue)
{
    FormatRun r = textRun(pos, 8, 0);
    r.colorR = red;
    r.colorG = green;
    r.colorB = blue;
    return r;
}

} // namespace

class TestClipboardText : public QObject
{
    Q_OBJECT

private slots:
    void itemsToCopy_data();
    void itemsToCopy();
    void csvAndTsv();
    void markdownAndIndentedText();
    void htmlRows();
    void htmlPageUnderAnotherLocale();
    void htmlFontSize_data();
    void htmlFontSize();
    void cfHtmlEnvelope();
    void rtfDocument();
    void rtfRunsAndEscapes();
    void rtfReadByAnotherReader();
};

// Each row names items by their text, because gids are not known until the outline is built. An
// empty current text means that there is no current item.
void TestClipboardText::itemsToCopy_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("expected");
    // a(b(c) d) e(f)
    QTest::newRow("item and its selected descendant") << QStringList{"a", "c"} << "a"
                                                      << QStringList{"a", "b", "c", "d"};
    QTest::newRow("two subtrees in reverse row order, listed in row order")
        << QStringList{"b", "e"} << "e" << QStringList{"b", "c", "e", "f"};
    // The current item counts only when the selection is empty: b then brings its child c, but
    // neither its parent a nor its sibling d.
    QTest::newRow("nothing selected: the current item's subtree") << QStringList{} << "b" << QStringList{"b", "c"};
    QTest::newRow("nothing selected, no current item") << QStringList{} << "" << QStringList{};
}

void TestClipboardText::itemsToCopy()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, current);
    QFETCH(QStringList, expected);
    const LarkModel m = outline::build("a(b(c) d) e(f)");
    QList<LarkGid> gids;
    for (const QString &s : selected)
        gids.append(gidOfClipboardText(m, s));
    // Rows come in row order: the view sorts them so.
    std::sort(gids.begin(), gids.end());
    QStringList texts;
    // The leading :: is needed: this slot has the same name as the function under test, and
    // without it the call would resolve to the slot. The gids are turned back into texts so that a
    // failure shows readable names.
    for (LarkGid g : ::itemsToCopy(m, gids, current.isEmpty() ? 0 : gidOfClipboardText(m, current)))
        texts.append(m.item(g)->text);
    QCOMPARE(texts, expected);
}

void TestClipboardText::csvAndTsv()
{
    // The fixture numbers its items from 1 in outline order, so a, b and c are 1, 2 and 3. Their
    // texts are replaced below with ones that need special care in a cell.
    LarkModel m = outline::build("a b c");
    LarkFolder phone;
    phone.gid = 30;
    phone.name = QStringLiteral("Phone");
    m.folders.insert(30, phone);
    m.mutableItem(1)->text = QStringLiteral("He said \"hi\"");
    m.mutableItem(2)->text = QStringLiteral("two\nlines");
    m.mutableItem(3)->text = QStringLiteral("=SUM(1)");
    m.setFolderValue(1, 30, QStringLiteral("+49 30"));
    m.setFolderValue(2, 30, QStringLiteral("a,b"));

    // Column 0 is the item's text, any other number is the gid of a folder, and the list's order
    // is the order of the cells.
    const QList<qint64> columns{0, 30};
    // A quote is doubled inside a quoted cell, and a line break or comma only puts quotes around
    // the cell. Item 3 has no phone value, so its row ends with a bare comma. Rows end in CR LF,
    // the last one too, while the break inside a text stays a plain LF.
    QCOMPARE(itemsToCsv(m, {1, 2, 3}, columns),
             QStringLiteral("ItemText,Phone\r\n\"He said \"\"hi\"\"\",+49 30\r\n\"two\nlines\",\"a,b\"\r\n=SUM(1),\r\n"));
    // Tab-separated cells are not quoted: the line break in "two\nlines" becomes a space so that
    // the row stays on one line, and the comma in "a,b" needs no care.
    QCOMPARE(itemsToTsvWithColumns(m, {2, 3}, columns), QStringLiteral("ItemText\tPhone\r\ntwo lines\ta,b\r\n=SUM(1)\t\r\n"));
    // A deleted folder's column is headed "?" with empty cells; only the item column gives the bare header.
    QCOMPARE(itemsToCsv(m, {1}, {0, 99}), QStringLiteral("ItemText,?\r\n\"He said \"\"hi\"\"\",\r\n"));
    QCOMPARE(itemsToCsv(m, {3}, {0}), QStringLiteral("ItemText\r\n=SUM(1)\r\n"));
    // Without items the header is still written.
    QCOMPARE(itemsToCsv(m, {}, {0}), QStringLiteral("ItemText\r\n"));
}

void TestClipboardText::markdownAndIndentedText()
{
    LarkModel m = outline::build("A(B(C))");
    // Two spaces of indent for each level below the first: A is on level 1 and gets none, C on
    // level 3 gets four.
    QCOMPARE(itemsToMarkdown(m, {1, 2, 3}), QStringLiteral("- A\n  - B\n    - C\n"));
    // Level 0 turns the item into a heading followed by an empty line, in place of a list entry.
    m.mutableItem(1)->lvl = 0;
    QCOMPARE(itemsToMarkdown(m, {1}), QStringLiteral("# A\n\n"));
    QCOMPARE(itemsToMarkdown(m, {}), QString());

    const LarkModel deep = outline::build("x(y(Parent(Child)))");
    // Indentation is relative to the copied items: Parent is on level 3 and Child on level 4 of
    // the outline, yet they get no tab and one tab. The last line has no line break after it.
    QCOMPARE(itemsToIndentedText(deep, {gidOfClipboardText(deep, "Parent"), gidOfClipboardText(deep, "Child")}),
             QStringLiteral("Parent\n\tChild"));
}

void TestClipboardText::htmlRows()
{
    LarkModel m = outline::build("p(c) last");
    m.mutableItem(1)->text = QStringLiteral("A & B");
    // Item 1 has a child in the model, but only item 1 is copied, so it gets the empty toggle. The
    // margin is 0.45 cm for each level, and the font size is left out because no run asks for it.
    QCOMPARE(itemsToHtmlRows(m, {1}, segoe9()),
             QStringLiteral("<div class=\"lk-row\" data-level=\"1\" style=\"margin-left:0.45cm;\">"
                            "<button class=\"lk-toggle lk-toggle-empty\" type=\"button\" aria-expanded=\"true\">"
                            "</button><span class=\"lk-text\"><span style=\"font-family:'Segoe UI';\">A &amp; B"
                            "</span></span></div>\n"));
    // A parent shows "-"; its child and the list's last item the hidden empty toggle,
    // even when the model gives that last item children that were not copied.
    const QStringList rows = itemsToHtmlRows(m, {1, 2, 3}, segoe9()).split('\n', Qt::SkipEmptyParts);
    // Each row is a single line of HTML, so splitting at line breaks gives one entry per item.
    QCOMPARE(rows.size(), 3);
    QVERIFY(rows[0].contains("<button class=\"lk-toggle\" type=\"button\" aria-expanded=\"true\">-</button>"));
    QVERIFY(rows[1].contains("lk-toggle lk-toggle-empty"));
    QVERIFY(itemsToHtmlRows(m, {1}, segoe9()).contains("lk-toggle-empty"));

    LarkNode text;
    text.text = QStringLiteral("a\tb\nc");
    QCOMPARE(escapeHtmlText(text.text), QStringLiteral("a&nbsp;&nbsp;&nbsp;&nbsp;b<br>c"));
    // Runs: size 0 takes the view's size, a colour in hex, no colour for red -1, and
    // characters before a late first run are kept.
    text.text = QStringLiteral("xyz\"<");
    // Each run reaches to the start of the next: "x" has none and stays bare, "y" gets the first,
    // "z" the second and the last two characters the third. Flags 1 and 64 are bold and subscript,
    // and 0, 128, 255 is written as #0080ff.
    text.formatRuns = {textRun(1, 2, 1 | 64), colourRun(2, 0, 128, 255), colourRun(3, -1, 0, 0)};
    QCOMPARE(itemTextToHtml(text, segoe9()),
             QStringLiteral("x<span style=\"font-family:'Segoe UI';font-size:9pt;font-weight:bold;"
                            "vertical-align:sub;font-size:smaller;\">y</span>"
                            "<span style=\"font-family:'Segoe UI';color:#0080ff;\">z</span>"
                            "<span style=\"font-family:'Segoe UI';\">&quot;&lt;</span>"));
    // A family name passes through two kinds of escaping: the quote and the backslash get a
    // backslash for the CSS string, and the angle brackets become entities because the CSS sits in
    // an HTML attribute.
    QFont odd(QStringLiteral("O'Neil \\ <Sans>"));
    QCOMPARE(itemStyleToCss(LarkNode::Underline | LarkNode::Strikethrough, odd),
             QStringLiteral("font-family:'O\\'Neil \\\\ &lt;Sans&gt;';text-decoration:underline;"
                            "text-decoration:line-through;"));
}

// German writes decimals with a comma, which CSS does not accept as a length. The page is
// therefore built with German as the default locale, and its margins must still have a point: 2 x
// 0.45 gives 0.90cm and 3 x 0.45 gives 1.35cm.
void TestClipboardText::htmlPageUnderAnotherLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const LarkModel m = outline::build("a(b(c))");
    const QString page = itemsToHtmlDocument(m, {1, 2, 3}, segoe9());
    // The locale is put back before the first check, because a failing QVERIFY leaves the function
    // at once and later tests would run under German.
    QLocale::setDefault(before);
    QVERIFY(page.startsWith("<!doctype html>\n<html><head><meta charset=\"utf-8\">\n\n<style>\nbody { margin: 16px;"));
    QVERIFY(page.contains(".lk-outline { font-family: 'Segoe UI'; font-size: 9pt; line-height: 1.35; }\n"));
    QVERIFY(page.contains("style=\"margin-left:0.90cm;\""));
    QVERIFY(page.contains("style=\"margin-left:1.35cm;\""));
    QVERIFY(page.contains("</head><body>\n<div class=\"lk-outline\">\n<div class=\"lk-row\""));
    QVERIFY(page.endsWith("</script>\n</body></html>\n"));
    QVERIFY(page.contains("'DOMContentLoaded'"));
}

void TestClipboardText::htmlFontSize_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("points");
    QFont pixels;
    // A font sized in pixels reports -1 as its point size, so the size has to be converted. At 96
    // dots per inch, 13 pixels are 9.75 points, which round to 10.
    pixels.setPixelSize(13);
    QFont fractional;
    fractional.setPointSizeF(10.5);
    QTest::newRow("pixels") << pixels << 10;
    QTest::newRow("fractional rounds half away from zero") << fractional << 11;
    QTest::newRow("points") << segoe9() << 9;
}

void TestClipboardText::htmlFontSize()
{
    QFETCH(QFont, font);
    QFETCH(int, points);
    QCOMPARE(viewFontPointSize(font), points);
    LarkNode item;
    item.text = QStringLiteral("t");
    // A run with the size bit and size 0 makes the view's own size appear in the HTML, so the
    // rounded value is checked there as well.
    item.formatRuns = {textRun(0, 2, 0)};
    QCOMPARE(itemTextToHtml(item, font), QStringLiteral("<span style=\"font-family:'%1';font-size:%2pt;\">t</span>")
                                             .arg(font.family()).arg(points));
}

// The header's offsets count bytes from the start of the envelope. The header is 105 bytes long,
// so the HTML starts at 105. The opening tags take 12 bytes and the start marker 20, which puts
// the fragment at 137. The 1000 bytes of the page and 38 of markers bring the end to 1143.
void TestClipboardText::cfHtmlEnvelope()
{
    const QString head = QStringLiteral("<html><body>");
    const QString tail = QStringLiteral("</body></html>");
    const QString page = head + QString(1000 - head.size() - tail.size(), QLatin1Char('x')) + tail;
    QCOMPARE(page.toUtf8().size(), 1000);
    const QByteArray wrapped = wrapCfHtml(page);
    QVERIFY(wrapped.startsWith("Version:0.9\r\nStartHTML:0000000105\r\nEndHTML:0000001143\r\n"
                               "StartFragment:0000000137\r\nEndFragment:"));
    // Skips the 12 characters of the label and reads its ten digits. The first match is the
    // header's, as the marker in the page has no colon.
    const int fragmentEnd = wrapped.mid(wrapped.indexOf("EndFragment:") + 12, 10).toInt();
    QCOMPARE(wrapped.mid(fragmentEnd, 18), QByteArray("<!--EndFragment-->"));
    QCOMPARE(wrapped.mid(137, 3), QByteArray("xxx"));
    QCOMPARE(wrapped.size(), 1143);

    // A page that already holds both markers is wrapped unchanged; a reversed pair is
    // not taken as markers.
    const QString marked = QStringLiteral("<p><!--startfragment-->é<!--EndFragment--></p>");
    // The start marker is recognised in lower case too. It follows the 105 header bytes and "<p>",
    // so the fragment starts at 105 + 3 + 20 = 128.
    QCOMPARE(wrapCfHtml(marked).mid(105), marked.toUtf8());
    QCOMPARE(wrapCfHtml(marked).mid(wrapCfHtml(marked).indexOf("StartFragment:") + 14, 10), QByteArray("0000000128"));
    // This page has no body tag, so the new start marker goes to its very front, directly before
    // the page's own end marker.
    const QString reversed = QStringLiteral("<!--EndFragment--><!--StartFragment-->");
    QVERIFY(wrapCfHtml(reversed).mid(105).startsWith("<!--StartFragment--><!--EndFragment-->"));
}

void TestClipboardText::rtfDocument()
{
    // The smallest document: font 0 is the view's font, and the colour table keeps its empty first
    // entry even when no colour is used.
    const LarkModel m = outline::build("Hi");
    QCOMPARE(itemsToRtf(m, {1}, segoe9()),
             QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720\n{\\fonttbl{\\f0\\fnil Segoe UI;}}\n{\\colortbl;}\n"
                            "\\li400 Hi\\par\\pard\n}"));
}

void TestClipboardText::rtfRunsAndEscapes()
{
    LarkModel m = outline::build("a b");
    LarkNode *a = m.mutableItem(1);
    a->text = QStringLiteral("boldrest");
    // The first run ends where the second starts, at 4, so "bold" and "rest" are styled apart. RTF
    // counts font sizes in half points, so the view's 9 points become fs18. After each run its
    // styles are switched off and font, size and colour go back to the defaults.
    a->formatRuns = {textRun(0, 2, 1, 0), colourRun(4, 10, 20, 30)};
    LarkNode *b = m.mutableItem(2);
    // RTF writes a character outside ASCII as a signed 16-bit number with "?" as the fallback.
    // U+FFFD is 65533 - 65536 = -3, and the emoji becomes its two surrogates, -10179 and -8704.
    // Braces and backslashes are escaped, a tab becomes \tab and a line break \par.
    b->text = QStringLiteral("é\uFFFD") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("{\\}\tx\ny");
    FormatRun font = textRun(0, 1, 0);
    font.fontFamily = QStringLiteral("Br{a}ce\\é");
    // Both runs start at 0, so the first covers no text and only its codes appear. Its colour is
    // the one item 1 uses, and the table must list it once, as colour 1.
    b->formatRuns = {colourRun(0, 10, 20, 30), font};
    b->format_flags = LarkNode::Bold; // runs win over the item's own flags
    const QString rtf = itemsToRtf(m, {1, 2}, segoe9());
    QVERIFY2(rtf.contains("{\\colortbl;\\red10\\green20\\blue30;}\n"), qPrintable(rtf));
    QVERIFY2(rtf.contains("{\\f1\\fnil Br\\{a\\}ce\\\\\\u233?;}"), qPrintable(rtf));
    QVERIFY2(rtf.contains("\\li400 \\fs18 \\b bold\\b0\\f0\\fs18\\cf0 \\cf1 rest\\f0\\fs18\\cf0 \\par\\pard\n"),
             qPrintable(rtf));
    QVERIFY2(rtf.contains("\\li400 \\cf1 \\f0\\fs18\\cf0 \\f1 \\u233?\\u-3?\\u-10179?\\u-8704?\\{\\\\\\}\\tab x\\par\ny"
                          "\\f0\\fs18\\cf0 \\par\\pard\n}"),
             qPrintable(rtf));

    // The item's own flags when it has no runs.
    b->formatRuns.clear();
    b->text = QStringLiteral("w");
    b->format_flags = LarkNode::Bold | LarkNode::Italic | LarkNode::Underline | LarkNode::Strikethrough;
    // Without runs there is no reset of font, size or colour at the end, only the closing code of
    // each style.
    QVERIFY(itemsToRtf(m, {2}, segoe9()).contains("\\li400 \\b \\i \\ul \\strike w\\b0\\i0\\ulnone\\strike0\\par"));
}

void TestClipboardText::rtfReadByAnotherReader()
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        QSKIP("unrtf is not installed");
    const LarkModel m = outline::build("one(two(three))");
    QTemporaryDir dir;
    const QString path = dir.filePath("outline.rtf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(itemsToRtf(m, {1, 2, 3}, segoe9()).toUtf8());
    // Closing flushes the file, so the other program reads all of it.
    file.close();
    QProcess p;
    p.start(unrtf, {QStringLiteral("--text"), path});
    QVERIFY(p.waitForFinished(10000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype one = out.indexOf("one"), two = out.indexOf("two"), three = out.indexOf("three");
    // indexOf gives -1 for a missing word, so the first test and the rising positions together
    // prove that all three words are there and in outline order.
    QVERIFY2(one >= 0 && one < two && two < three, qPrintable(out));
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestClipboardText)
#include "tst_clipboardtext.moc"
