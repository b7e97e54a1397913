// A notepad view as text: the proposed name, each layout's lines and quoting, the
// header, the encodings, the items of the subtree scope, and a CSV import of the
// file giving the same texts and values.

#include "interchange/notepadexport.h"
#include "model/outlinefixture.h"
#include "modelfixture.h"

#include <QStringDecoder>
#include <QTest>

using NotepadExport::build;

namespace {

// The three-level outline "One(Two(Three)) Four" with a date and a text folder.
struct Fixture
{
    // build() numbers the items from 1 in outline order, which is what the four gids below rely
    // on. Another outline text would need other numbers.
    LarkModel model = outline::build(QStringLiteral("One(Two(Three)) Four"));
    LarkGid one = 1, two = 2, three = 3, four = 4;
    Fixture()
    {
        fixture::addFolder(model, 50, QStringLiteral("Due"));
        fixture::addFolder(model, 51, QStringLiteral("Note"), false, LarkFolder::Text);
        // One item has only a date and another only a text, so each row has an empty cell to keep
        // its columns in place. The comma in the text makes the comma layout quote a cell that the
        // tab layouts leave bare.
        model.mutableItem(two)->folderValues.insert(50, QStringLiteral("2024-03-05"));
        model.mutableItem(four)->folderValues.insert(51, QStringLiteral("left, right"));
    }
    QList<quint64> all() const { return {one, two, three, four}; }
};

// Fits only text built with the Utf8 encoding; the tests of other encodings compare the bytes
// themselves.
QString utf8(const NotepadExport::Text &t)
{
    return QString::fromUtf8(t.bytes);
}

// Reads CSV as an import with a header row does: quoted fields may hold the
// delimiter, doubled quotes and line breaks.
QList<QStringList> readCsv(const QString &text)
{
    // A row is stored when its line feed is met, so the text has to end with one, as the exported
    // file does. A carriage return would stay in the field.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes inside a quoted field stand for one, and the second is skipped so that it
            // does not close the field. "say ""hi""" reads as say "hi": the first two pairs give a
            // quote each and the single one left at the end closes.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

class TestNotepadExport : public QObject
{
    Q_OBJECT
private slots:
    void proposedFileName_data();
    void proposedFileName();
    void layouts_data();
    void layouts();
    void quoting_data();
    void quoting();
    void header();
    void encodings_data();
    void encodings();
    void rowsThatAreNoItems();
    void descendants_data();
    void descendants();
    void csvImportGivesTextsAndValues();
};

void TestNotepadExport::proposedFileName_data()
{
    QTest::addColumn<QString>("notepad");
    QTest::addColumn<QString>("file");
    QTest::newRow("two words") << "My Notes" << "MY_NOTES.TXT";
    QTest::newRow("one word") << "Scratch" << "SCRATCH.TXT";
    // Spaces at the ends are dropped and a run of blanks inside becomes one underscore. An empty
    // name leaves just the extension.
    QTest::newRow("spaces around and between") << "  Two  Words " << "TWO_WORDS.TXT";
    QTest::newRow("tab inside") << "a\tb" << "A_B.TXT";
    QTest::newRow("no name") << "" << ".TXT";
}

void TestNotepadExport::proposedFileName()
{
    QFETCH(QString, notepad);
    QFETCH(QString, file);
    QCOMPARE(NotepadExport::proposedFileName(notepad), file);
}

void TestNotepadExport::layouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("expected");
    // This layout carries the depth as leading tabs: none for One, one for Two, two for Three. The
    // tab is also the delimiter here, so the indented texts have to be quoted.
    QTest::newRow("Larkspan to Larkspan") << int(NotepadExport::LarkspanToLarkspan)
                                          << "Item Text\tDue\tNote\nOne\t\t\n\"\tTwo\"\t2024-03-05\t\n"
                                             "\"\t\tThree\"\t\t\nFour\t\tleft, right\n";
    // The depth is lost in this layout and the next. Dates are written as they are stored,
    // 2024-03-05, and not in the display form the Markdown file uses.
    QTest::newRow("tab delimited") << int(NotepadExport::TabDelimited)
                                   << "Item Text\tDue\tNote\nOne\t\t\nTwo\t2024-03-05\t\nThree\t\t\nFour\t\tleft, right\n";
    QTest::newRow("comma delimited") << int(NotepadExport::CommaDelimited)
                                     << "Item Text,Due,Note\nOne,,\nTwo,2024-03-05,\nThree,,\nFour,,\"left, right\"\n";
}

void TestNotepadExport::layouts()
{
    QFETCH(int, layout);
    QFETCH(QString, expected);
    Fixture f;
    const NotepadExport::Text t = build(f.model, f.all(), {50, 51}, layout, NotepadExport::Utf8);
    QCOMPARE(utf8(t), expected);
    // The heading line is not counted: five lines, four items.
    QCOMPARE(t.itemCount, 4);
}

void TestNotepadExport::quoting_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    // A cell is quoted for the delimiter of its own layout only: layout 1 quotes a tab and leaves
    // a comma, layout 2 the other way round. Quotes and line breaks force quoting whatever the
    // delimiter.
    QTest::newRow("tab in layout 1") << 1 << "a\tb" << "\"a\tb\"";
    QTest::newRow("comma in layout 1") << 1 << "a,b" << "a,b";
    QTest::newRow("comma in layout 2") << 2 << "a,b" << "\"a,b\"";
    QTest::newRow("tab in layout 2") << 2 << "a\tb" << "a\tb";
    QTest::newRow("line break") << 2 << "a\nb" << "\"a\nb\"";
    QTest::newRow("quote in layout 0") << 0 << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("quote in layout 1") << 1 << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("quote in layout 2") << 2 << "say \"hi\"" << "\"say \"\"hi\"\"\"";
}

void TestNotepadExport::quoting()
{
    QFETCH(int, layout);
    QFETCH(QString, text);
    QFETCH(QString, line);
    Fixture f;
    f.model.mutableItem(f.one)->text = text;
    // The item is on the top level, so layout 0 adds no tabs and the same expected line form
    // serves all layouts.
    QCOMPARE(utf8(build(f.model, {f.one}, {}, layout, NotepadExport::Utf8)), "Item Text\n" + line + "\n");
}

void TestNotepadExport::header()
{
    Fixture f;
    // A folder the document lacks heads its column with its gid; its stale values stay out.
    f.model.mutableItem(f.one)->folderValues.insert(777, QStringLiteral("stale"));
    // A folder name follows the quoting rules of a value, so this one is wrapped for its comma and
    // has its quotes doubled.
    fixture::addFolder(f.model, 52, QStringLiteral("Who, \"really\""), false, LarkFolder::Text);
    QCOMPARE(utf8(build(f.model, {f.one}, {777, 52}, 2, NotepadExport::Utf8)),
             QStringLiteral("Item Text,777,\"Who, \"\"really\"\"\"\nOne,,\n"));
    // Without folders there is only the text column, and no delimiter trails the lines.
    QCOMPARE(utf8(build(f.model, {f.one, f.four}, {}, 1, NotepadExport::Utf8)), QStringLiteral("Item Text\nOne\nFour\n"));
}

void TestNotepadExport::encodings_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << int(NotepadExport::Utf8)
                           << QByteArray("Item Text\ncaf\xc3\xa9 \xe2\x82\xac \xe2\x9c\x93 \xf0\x9f\x98\x80\n");
    // ANSI lines end in CR LF while the other two encodings keep a bare line feed. The euro sign
    // has a byte of its own, 0x80, but the check mark and the emoji have none. Each becomes one
    // question mark, even though the emoji takes two UTF-16 units.
    QTest::newRow("ANSI") << int(NotepadExport::Ansi) << QByteArray("Item Text\r\ncaf\xe9 \x80 ? ?\r\n");
    // The expected bytes start with the little-endian byte order mark, then give each code unit
    // low byte first. The emoji is the pair D83D DE00 and comes out as 3d d8 00 de. Adding the
    // bytes as arrays of length 1 keeps the zero ones.
    QByteArray utf16("\xff\xfe", 2);
    for (QChar c : QString::fromUtf8("Item Text\ncaf\xc3\xa9 \xe2\x82\xac \xe2\x9c\x93 \xf0\x9f\x98\x80\n"))
        utf16 += QByteArray(1, char(c.unicode() & 0xff)) + QByteArray(1, char(c.unicode() >> 8));
    QTest::newRow("UTF-16") << int(NotepadExport::Utf16) << utf16;
}

void TestNotepadExport::encodings()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    Fixture f;
    f.model.mutableItem(f.one)->text = QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xe2\x9c\x93 \xf0\x9f\x98\x80");
    QCOMPARE(build(f.model, {f.one}, {}, 1, encoding).bytes, bytes);
}

void TestNotepadExport::rowsThatAreNoItems()
{
    Fixture f;
    // Folder headers, the insert row and time slots, as a view lists them.
    const QList<quint64> rows{quint64(-1), f.one, quint64(-2), 0xFFFFFFFE00000000ULL + 540, f.four, 999};
    // Rows that name no item of the model are passed over without a line, including 999, which
    // looks like an ordinary gid. The count covers the two items written.
    const NotepadExport::Text t = build(f.model, rows, {}, 1, NotepadExport::Ansi);
    QCOMPARE(t.bytes, QByteArray("Item Text\r\nOne\r\nFour\r\n"));
    QCOMPARE(t.itemCount, 2);
}

void TestNotepadExport::descendants_data()
{
    // A(B(C D(E)) F) G: the rows a view shows, and what the subtree of an item gives.
    QTest::addColumn<QList<quint64>>("rows");
    QTest::addColumn<quint64>("root");
    QTest::addColumn<QList<quint64>>("list");
    // The gids follow the outline order, so A to G are 1 to 7. G is a row of the view but lies
    // outside the branch of A.
    QTest::newRow("whole branch") << QList<quint64>{1, 2, 3, 4, 5, 6, 7} << quint64(1)
                                  << QList<quint64>{1, 2, 3, 4, 5, 6};
    // Only rows of the view can be added: the children of B are in the model but not among the
    // rows, so B stays alone.
    QTest::newRow("collapsed children are no rows") << QList<quint64>{1, 2, 6, 7} << quint64(2)
                                                    << QList<quint64>{2};
    QTest::newRow("filtered grandchild") << QList<quint64>{1, 2, 3, 4, 6, 7} << quint64(1)
                                         << QList<quint64>{1, 2, 3, 4, 6};
    // The order is taken from the rows and not from the outline, so F (6) comes before B (2).
    QTest::newRow("view order wins") << QList<quint64>{1, 6, 2, 4, 5, 3, 7} << quint64(1)
                                     << QList<quint64>{1, 6, 2, 4, 5, 3};
    // The second 3 must not be added again, and the header row between them names no item.
    QTest::newRow("repeated rows once") << QList<quint64>{1, 2, 3, quint64(-1), 3, 4} << quint64(2)
                                        << QList<quint64>{2, 3, 4};
    QTest::newRow("leaf") << QList<quint64>{1, 2, 3} << quint64(3) << QList<quint64>{3};
}

void TestNotepadExport::descendants()
{
    QFETCH(QList<quint64>, rows);
    QFETCH(quint64, root);
    QFETCH(QList<quint64>, list);
    const LarkModel m = outline::build(QStringLiteral("A(B(C D(E)) F) G"));
    // The root is put in by the caller; the function appends only what lies below it.
    QList<quint64> got{root};
    NotepadExport::appendDescendants(m, rows, root, got);
    QCOMPARE(got, list);
}

void TestNotepadExport::csvImportGivesTextsAndValues()
{
    // The letters only make four items with the gids 1 to 4; the loop replaces their texts, using
    // g - 1 as the index into the lists.
    LarkModel m = outline::build(QStringLiteral("a b c d"));
    fixture::addFolder(m, 60, QStringLiteral("When"));
    fixture::addFolder(m, 61, QStringLiteral("Who"), false, LarkFolder::Text);
    const QStringList texts{"plain", "with, comma", "say \"hi\"", "two\nlines"};
    const QStringList whens{"2024-03-05", "", "2024-03-07 10:00-11:00", "2024-03-08"};
    const QStringList whos{"Ann", "Bo, \"the\" elder", "", "Cy\nDee"};
    QList<quint64> rows;
    for (LarkGid g = 1; g <= 4; ++g) {
        LarkNode *n = m.mutableItem(g);
        n->text = texts.at(g - 1);
        // An empty cell of the lists means no value is stored at all. The export writes an empty
        // field for it, so the text read back still equals the list.
        if (!whens.at(g - 1).isEmpty())
            n->folderValues.insert(60, whens.at(g - 1));
        if (!whos.at(g - 1).isEmpty())
            n->folderValues.insert(61, whos.at(g - 1));
        rows.append(g);
    }
    const QList<QStringList> read =
        readCsv(utf8(build(m, rows, {60, 61}, NotepadExport::CommaDelimited, NotepadExport::Utf8)));
    // One heading and four items. The line breaks inside "two\nlines" and "Cy\nDee" are quoted, so
    // they must not add rows.
    QCOMPARE(read.size(), 5);
    QCOMPARE(read.first(), (QStringList{"Item Text", "When", "Who"}));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(read.at(i + 1), (QStringList{texts.at(i), whens.at(i), whos.at(i)}));
}

QTEST_GUILESS_MAIN(TestNotepadExport)
#include "tst_notepadexport.moc"
