// The Markdown file of an outline: the entries, their emphasis and escapes, the
// nested values, the task boxes, and a paste of the file giving the outline back.

#include "interchange/markdownexport.h"
#include "model/outlinefixture.h"
#include "modelfixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A run has a start but no length: it holds until the next run begins or the text ends. So run(0,
// kStyle, 1) followed by run(3, kStyle, 0) on "abcdef" makes "abc" bold and "def" plain.
FormatRun run(int pos, int mask, int flags)
{
    FormatRun r;
    r.charPos = pos;
    r.styleMask = mask;
    r.styleFlags = flags;
    return r;
}

constexpr int kStyle = 4; // the run sets style flags
constexpr int kFont = 1;  // the run sets only a font

// Finds an item by its current text and gives nullptr when none has it. The tests use the result
// unchecked, so the name must be one the outline was built with and must not have been changed
// yet.
LarkNode *named(LarkModel &m, const QString &text)
{
    for (auto it = m.items.begin(); it != m.items.end(); ++it)
        if (it->text == text)
            return &*it;
    return nullptr;
}

// The body between the heading and the footer.
QString entries(const LarkModel &m)
{
    // Head and tail are cut by length without being compared; wholeFile() is the test that checks
    // their wording. The title "T" has nothing to escape, so the heading is exactly as long as the
    // string removed. The line feed that opens the footer is the blank line, so the last entry
    // keeps its own.
    QString out = buildMarkdownOutline(m, QStringLiteral("T"));
    out.remove(0, QStringLiteral("# T\n\n").size());
    out.chop(QStringLiteral("\n---\n_Exported from Larkspan._\n").size());
    return out;
}

// Reads list entries and headings back as a Markdown paste with its outline does:
// two spaces of indent make one level, a heading of n hashes is level n - 1.
QList<QPair<QString, int>> pastedItems(const QString &markdown)
{
    // Group 1 is the indent and group 2 the entry's text. The match runs on the untrimmed line,
    // since trimming would lose the level.
    static const QRegularExpression listItem(QStringLiteral("^(\\s*)(?:[-*]|\\d+\\.)\\s+(.*)$"));
    QList<QPair<QString, int>> out;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // The rule and the footer must be dropped here: neither matches the list pattern, so they
        // would otherwise come back as items of level 0.
        if (trimmed.isEmpty() || trimmed == QLatin1String("---") || trimmed == QLatin1String("_Exported from Larkspan._"))
            continue;
        if (trimmed.startsWith(QLatin1String("# "))) {
            out.append({trimmed.mid(2), 0});
            continue;
        }
        const QRegularExpressionMatch m = listItem.match(line);
        // Four spaces before the dash give 4 / 2 = level 2. A line that is no list entry becomes
        // an item of level 0.
        if (m.hasMatch())
            out.append({m.captured(2), int(m.captured(1).size()) / 2});
        else
            out.append({trimmed, 0});
    }
    return out;
}

} // namespace

class TestMarkdownExport : public QObject
{
    Q_OBJECT
private slots:
    void wholeFile();
    void taskBoxesAndCollapsedBranches_data();
    void taskBoxesAndCollapsedBranches();
    void linesOfOneItem();
    void itemText_data();
    void itemText();
    void nestedValues();
    void firstEmptyItem();
    void pasteGivesTheOutlineBack();
};

void TestMarkdownExport::wholeFile()
{
    const LarkModel m = outline::build(QStringLiteral("Alpha(Beta(Gamma) Delta) Omega"));
    const QString expected = QStringLiteral(
        "# Notes\n\n- Alpha\n  - Beta\n    - Gamma\n  - Delta\n- Omega\n\n---\n_Exported from Larkspan._\n");
    QCOMPARE(buildMarkdownOutline(m, QStringLiteral("Notes")), expected);
    // An empty title falls back to a default heading, and a given title is escaped just as item
    // text is.
    QVERIFY(buildMarkdownOutline(m, QString()).startsWith(QStringLiteral("# Larkspan outline\n\n- Alpha\n")));
    QVERIFY(buildMarkdownOutline(m, QStringLiteral("a_b")).startsWith(QStringLiteral("# a\\_b\n")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Notes.md"));
    QVERIFY(writeMarkdownFile(m, path, QStringLiteral("Notes")));
    // The comparison is by bytes, so the file must be UTF-8 with bare line feeds and no byte order
    // mark.
    QCOMPARE(fixture::fileBytes(path), expected.toUtf8());
}

void TestMarkdownExport::taskBoxesAndCollapsedBranches_data()
{
    QTest::addColumn<QString>("collapsed");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing done") << "" << "" << "- Alpha\n  - Beta\n    - Gamma\n- Omega\n";
    // One done item is enough to give every entry a box, ticked or not; with none done the list
    // stays plain.
    QTest::newRow("one done") << "" << "Beta" << "- [ ] Alpha\n  - [x] Beta\n    - [ ] Gamma\n- [ ] Omega\n";
    QTest::newRow("collapsed") << "Beta" << "" << "- Alpha\n  - Beta\n- Omega\n";
    // Gamma is not written because Beta is collapsed, yet its done mark still turns the boxes on
    // for the entries that are.
    QTest::newRow("done inside a collapsed branch") << "Beta" << "Gamma" << "- [ ] Alpha\n  - [ ] Beta\n- [ ] Omega\n";
    QTest::newRow("collapsed top") << "Alpha" << "" << "- Alpha\n- Omega\n";
}

void TestMarkdownExport::taskBoxesAndCollapsedBranches()
{
    QFETCH(QString, collapsed);
    QFETCH(QString, done);
    QFETCH(QString, expected);
    LarkModel m = outline::build(QStringLiteral("Alpha(Beta(Gamma)) Omega"));
    // An empty cell means there is no item to change; looking up an empty name would give nullptr
    // here.
    if (!collapsed.isEmpty())
        named(m, collapsed)->collapsed = true;
    if (!done.isEmpty())
        named(m, done)->done = true;
    QCOMPARE(entries(m), expected);
}

void TestMarkdownExport::linesOfOneItem()
{
    LarkModel m = outline::build(QStringLiteral("A(B(C))"));
    // Each line but the last ends in two spaces, the Markdown hard break, and the following lines
    // are indented to stand under the text after "- ". At level 2 that is six spaces, so the empty
    // third line is those six plus the two of the break.
    named(m, "C")->text = QStringLiteral("one\ntwo\n\nfour");
    named(m, "B")->text = QString();
    QCOMPARE(entries(m), QStringLiteral("- A\n  - _(empty)_\n    - one  \n      two  \n        \n      four\n"));
}

void TestMarkdownExport::itemText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<FormatRun>>("runs");
    QTest::addColumn<QString>("markdown");
    const QList<FormatRun> none;
    QTest::newRow("escapes") << "a_b 2*3" << none << "a\\_b 2\\*3";
    QTest::newRow("every special") << "#*<>[\\]_`|" << none << "\\#\\*\\<\\>\\[\\\\\\]\\_\\`\\|";
    // The literal is split before "c" because a hex escape takes every hex digit that follows, and
    // "\x1fc" would be read as one character. The tab becomes four spaces and both control
    // characters vanish.
    QTest::newRow("tab and controls") << QString::fromUtf8("a\tb\x01\x1f" "c") << none << "a    bc";
    QTest::newRow("image") << QString::fromUtf16(u"see \uFFFC here") << none << "see [image] here";
    QTest::newRow("bold then plain") << "abcdef" << QList<FormatRun>{run(0, kStyle, 1), run(3, kStyle, 0)}
                                     << "**abc**def";
    // The second run does not set style flags, so bold goes on. The markers are still closed and
    // reopened at its start, which gives the four stars in the middle.
    QTest::newRow("font run keeps bold") << "abcdef" << QList<FormatRun>{run(0, kStyle, 1), run(2, kFont, 0)}
                                         << "**ab****cdef**";
    QTest::newRow("plain before the first run") << "abcdef" << QList<FormatRun>{run(2, kStyle, 2)} << "ab*cdef*";
    QTest::newRow("bold italic") << "xy" << QList<FormatRun>{run(0, kStyle, 3)} << "***xy***";
    // Flags add up: 17 is 16 for strikeout plus 1 for bold, with the tildes outside the stars.
    QTest::newRow("strikeout bold") << "xy" << QList<FormatRun>{run(0, kStyle, 17)} << "~~**xy**~~";
    QTest::newRow("underline and colour dropped") << "xy" << QList<FormatRun>{run(0, kStyle | 8, 4 | 32)} << "xy";
    QTest::newRow("escapes inside emphasis") << "a*b" << QList<FormatRun>{run(0, kStyle, 1)} << "**a\\*b**";
    QTest::newRow("run past the end") << "abc" << QList<FormatRun>{run(10, kStyle, 1)} << "abc";
    // Nothing is left of the text once the control character is dropped, so no markers may be
    // written around it.
    QTest::newRow("only a control character bold") << QString::fromUtf8("\x01") << QList<FormatRun>{run(0, kStyle, 1)}
                                                    << "";
}

void TestMarkdownExport::itemText()
{
    QFETCH(QString, text);
    QFETCH(QList<FormatRun>, runs);
    QFETCH(QString, markdown);
    LarkNode n;
    n.text = text;
    n.formatRuns = runs;
    QCOMPARE(itemTextAsMarkdown(n), markdown);
}

void TestMarkdownExport::nestedValues()
{
    LarkModel m = outline::build(QStringLiteral("Top(Sub)"));
    LarkNode *sub = named(m, "Sub");
    fixture::addFolder(m, 500, QStringLiteral("Due_date"));
    sub->folderValues.insert(500, QStringLiteral("2024-03-05"));
    // No folder 501 is ever added, and 502 gets an empty value; neither may produce a line.
    sub->folderValues.insert(501, QStringLiteral("in a folder the document lacks"));
    sub->folderValues.insert(502, QString());
    fixture::addFolder(m, 502, QStringLiteral("Empty"));
    for (int f = 0; f < 10; ++f) {
        fixture::addFolder(m, 510 + f, QStringLiteral("F%1").arg(f), false, LarkFolder::Text);
        sub->folderValues.insert(510 + f, QStringLiteral("v*%1").arg(f));
    }
    // Added last but expected second, in line with its gid 503 lying below the 510 of F0.
    fixture::addFolder(m, 503, QStringLiteral("Born")).fmt = 17;
    sub->folderValues.insert(503, QStringLiteral("1990-07-14"));
    // Dates read as their folders show them: the default format in the
    // interface language's short form (English here), others in their own.
    QString expected = QStringLiteral("- Top\n  - Sub\n    - _Due\\_date_: 3/5/24\n    - _Born_: July 14, 1990\n");
    // Ten text folders are filled but six appear: together with the two dates the entry stops at
    // eight values.
    for (int f = 0; f < 6; ++f)
        expected += QStringLiteral("    - _F%1_: v\\*%1\n").arg(f);
    QCOMPARE(entries(m), expected);
}

void TestMarkdownExport::firstEmptyItem()
{
    LarkModel m = outline::build(QStringLiteral("first second"));
    LarkNode *first = m.mutableItem(1);
    first->text = QString();
    // An empty first item without values is left out altogether. Once it has a value, as below, it
    // is written as _(empty)_ so that the value has an entry to stand under.
    QCOMPARE(entries(m), QStringLiteral("- second\n"));
    first->text = QStringLiteral("back");
    QCOMPARE(entries(m), QStringLiteral("- back\n- second\n"));
    first->text = QString();
    fixture::addFolder(m, 40, QStringLiteral("Tag"), false, LarkFolder::Text);
    first->folderValues.insert(40, QStringLiteral("x"));
    QCOMPARE(entries(m), QStringLiteral("- _(empty)_\n  - _Tag_: x\n- second\n"));
}

void TestMarkdownExport::pasteGivesTheOutlineBack()
{
    const LarkModel m = outline::build(QStringLiteral("Plan(Budget(Rent Food(Market)) Trips) Later(Soon)"));
    // The heading is read back as an item too, so it leads the expected list. The model counts
    // levels from 1 and the paste from 0, hence the lvl - 1 below.
    QList<QPair<QString, int>> outline{{QStringLiteral("Notes"), 0}};
    for (LarkGid g : m.itemsInOutlineOrder(false))
        outline.append({m.item(g)->text, m.item(g)->lvl - 1});
    QCOMPARE(pastedItems(buildMarkdownOutline(m, QStringLiteral("Notes"))), outline);
}

// The .moc include has to follow because a class with Q_OBJECT is defined in this .cpp file and
// not in a header.
QTEST_GUILESS_MAIN(TestMarkdownExport)
#include "tst_markdownexport.moc"
