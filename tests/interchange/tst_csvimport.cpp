// Tables of text read and imported: the splitter's quoting rules, the reading
// of the file's lines and their encodings, and the rows becoming items,
// folders and values in a model.

#include "clipboard/clipboardtext.h"
#include "interchange/csvimport.h"
#include "interchange/notepadexport.h"
#include "model/larkfolder.h"
#include "model/outlinefixture.h"
#include "outlinefiles.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using outlinefile::tree;

namespace {

// A document holding just the system root folder, so that a test can count the folders an import
// makes from one. The gid comes from the model's own allocator and is set in three places, the
// folder, its key in the map and rootFolderGid, which must agree for parent checks such as the one
// in importsRows() to mean anything.
LarkModel modelWithRoot()
{
    LarkModel m;
    LarkFolder root;
    root.gid = m.allocateGid();
    root.name = QStringLiteral("Root");
    root.type = LarkFolder::Text;
    root.system = true;
    m.folders.insert(root.gid, root);
    m.rootFolderGid = root.gid;
    return m;
}

// Looks an item and a folder up by text and name and gives the value as text. A missing value and
// an empty one both come back as an empty string, so tests that must tell them apart call
// isValid() on folderValue() instead. Texts looked up this way should occur once in the model.
QString valueOf(const LarkModel &m, const QString &itemText, const QString &folderName)
{
    const LarkGid item = outline::gidOf(m, itemText);
    const LarkGid folder = m.findFolderByName(folderName);
    return m.folderValue(item, folder).toString();
}

} // namespace

// Goes from the smallest step to the largest: one line into cells, bytes into lines, lines into
// records, rows into a model, and at the end a table written by the program's own exporters and
// read back. Files go through the one temporary directory, which is removed with the test object.
class TestCsvImport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The same path is used on each call, so a test has to finish reading one file before it
    // writes the next.
    QString file(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("in.csv"));
        // QVERIFY returns without a value and so cannot be used in a function that returns a path;
        // qFatal ends the run instead.
        if (!outlinefile::writeFile(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the
    // rows for the test of the same name.
    void splitsLines_data();
    void splitsLines();
    void readsLines_data();
    void readsLines();
    void readsEveryLine();
    void splitsRecords_data();
    void splitsRecords();
    void unreadableFilesGiveNoLines();
    void roundTripsWrittenTables_data();
    void roundTripsWrittenTables();
    void importsRows_data();
    void importsRows();
    void matchesFoldersWithoutRegardToCase();
    void appendsAfterTheLastTopLevelItem();
};

void TestCsvImport::splitsLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("quoted comma") << "a,\"b,c\",d" << "," << QStringList{"a", "b,c", "d"};
    // A quote opens a quoted stretch even inside a cell: the comma between c and d is then text,
    // both quote marks drop out, and one cell is left.
    QTest::newRow("quotes in mid-cell") << "ab\"c,d\"e" << "," << QStringList{"abc,de"};
    // There is one cell more than there are delimiters, so two commas give three empty cells.
    QTest::newRow("two commas") << ",," << "," << QStringList{"", "", ""};
    QTest::newRow("doubled quote") << "\"x\"\"y\"" << "," << QStringList{"x\"y"};
    // An empty line is a row of one empty cell, not of none; importsRows_data() relies on that
    // form for its blank lines.
    QTest::newRow("empty line") << "" << "," << QStringList{""};
    QTest::newRow("spaces around quotes") << "  \"x\"  " << "," << QStringList{"x"};
    // Trimming comes after the quotes are taken off, so quoting does not keep spaces at the ends
    // of a cell.
    QTest::newRow("spaces inside quotes") << "\" x \"" << "," << QStringList{"x"};
    // With no closing quote the rest of the line, its commas included, belongs to the open cell.
    QTest::newRow("unclosed quote") << "a,\"b,c" << "," << QStringList{"a", "b,c"};
    QTest::newRow("lone quote is never text") << "a\"b" << "," << QStringList{"ab"};
    QTest::newRow("tab inside quotes") << "a\t\"b\tc\"\td" << "\t" << QStringList{"a", "b\tc", "d"};
    // Four tabs make five cells. A tab that delimits is not taken for white space, so the tabs at
    // both ends yield empty cells, and just the spaces around y go.
    QTest::newRow("tabs at the ends are trimmed") << "\t\"x\"\t\t y \t" << "\t" << QStringList{"", "x", "", "y", ""};
    QTest::newRow("no-break space trimmed") << QStringLiteral("a\u00a0,\u00a0b") << "," << QStringList{"a", "b"};
    QTest::newRow("other delimiters are text") << "a;b|c,d" << ";" << QStringList{"a", "b|c,d"};
}

void TestCsvImport::splitsLines()
{
    QFETCH(QString, line);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, cells);
    // The column holds a string but the splitter takes a single character, so each row needs a
    // delimiter of at least one character.
    QCOMPARE(parseCsvLine(line, delimiter.at(0)), cells);
}

void TestCsvImport::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Each encoder puts its byte order mark before the first text it encodes and not again, so one
    // encoder serves one row here.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QStringEncoder utf32(QStringEncoder::Utf32BE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-8") << QByteArray("a,b\nc\u00e9,d") << QStringList{"a,b", QStringLiteral("cé,d")};
    QTest::newRow("UTF-8 mark dropped") << QByteArray("\xEF\xBB\xBFName\n") << QStringList{"Name"};
    // A CR is dropped just where a line feed follows it; the one between c and d stays in the
    // text. The last line feed ends line four and starts no empty fifth.
    QTest::newRow("CRLF loses its CR") << QByteArray("a\r\nb\r\n\r\nc\rd\n") << QStringList{"a", "b", "", "c\rd"};
    QTest::newRow("UTF-16LE with mark") << QByteArray(utf16(QStringLiteral("été,x\r\n2,y\n")))
                                        << QStringList{QStringLiteral("été,x"), "2,y"};
    QTest::newRow("UTF-32BE with mark") << QByteArray(utf32(QStringLiteral("ß\n€")))
                                        << QStringList{QStringLiteral("ß"), QStringLiteral("€")};
    // Neither byte is valid UTF-8 where it stands, and without a mark the file is read as UTF-8,
    // so each becomes U+FFFD. There is no fallback to a Windows code page.
    QTest::newRow("windows-1252 bytes") << QByteArray("caf\xe9,\x80\n")
                                        << QStringList{QStringLiteral("caf\uFFFD,\uFFFD")};
    // No bytes mean no lines at all, unlike an empty line, which counts as one.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestCsvImport::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(readCsvLines(file(bytes)), lines);
}

// No line limit: a file far past the old cut of 10,000 lines arrives whole,
// its last line without a line feed too.
void TestCsvImport::readsEveryLine()
{
    QByteArray bytes;
    for (int i = 1; i <= 12000; ++i)
        bytes += QByteArray::number(i) + (i == 12000 ? ",x" : ",x\n");
    const QStringList lines = readCsvLines(file(bytes));
    QCOMPARE(lines.size(), 12000);
    QCOMPARE(lines.at(10000), QStringLiteral("10001,x"));
    QCOMPARE(lines.last(), QStringLiteral("12000,x"));
    QCOMPARE(parseCsvRecords(lines, QLatin1Char(',')).size(), 12000);
}

// Records as RFC 4180 quotes them: a field that begins with a quote may hold
// line breaks; quotes later in a field, and files whose quote never closes,
// keep to their line.
void TestCsvImport::splitsRecords_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QList<QStringList>>("records");

    // The lines arrive without their ends, so a record that spans several has them joined by a
    // single line feed, whatever ended them in the file.
    QTest::newRow("quoted line break")
        << QStringList{"Title,A,B", "\"Once upon", "a time\",5,6", "Next,7,8"} << ","
        << QList<QStringList>{{"Title", "A", "B"}, {"Once upon\na time", "5", "6"}, {"Next", "7", "8"}};
    // The empty line inside the quotes counts as a line of its own, which leaves two line feeds
    // between a and b.
    QTest::newRow("blank line inside quotes")
        << QStringList{"\"a", "", "b\",1"} << "," << QList<QStringList>{{"a\n\nb", "1"}};
    // A space before the opening quote does not stop the field from counting as quoted. The
    // doubled quotes around 2 become text and leave the field open, so it closes on the third
    // line.
    QTest::newRow("several lines, later field, doubled quote")
        << QStringList{"x, \"one", "two \"\"2\"\"", "three\"", "y,z"} << ","
        << QList<QStringList>{{"x", "one\ntwo \"2\"\nthree"}, {"y", "z"}};
    QTest::newRow("tab-separated")
        << QStringList{"a\t\"b", "c\"\td"} << "\t" << QList<QStringList>{{"a", "b\nc", "d"}};
    // The quote after 12 does not begin its field, so it cannot pull in the next line; it merely
    // drops out as it does in parseCsvLine().
    QTest::newRow("quote mid-field keeps to its line")
        << QStringList{"Ruler,12\" long", "Tape,3"} << ","
        << QList<QStringList>{{"Ruler", "12 long"}, {"Tape", "3"}};
    // The quote on the second line finds no partner before the end, so that line is split alone
    // and gives the single cell "b,2". Otherwise one stray quote would swallow the remaining rows.
    QTest::newRow("never closed: read by line")
        << QStringList{"a,1", "\"b,2", "c,3"} << ","
        << QList<QStringList>{{"a", "1"}, {"b,2"}, {"c", "3"}};
    QTest::newRow("unclosed on the last line") << QStringList{"a,\"b"} << "," << QList<QStringList>{{"a", "b"}};
}

void TestCsvImport::splitsRecords()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, delimiter);
    using Records = QList<QStringList>;
    QFETCH(Records, records);
    QCOMPARE(parseCsvRecords(lines, delimiter.at(0)), records);
}

void TestCsvImport::unreadableFilesGiveNoLines()
{
    // A directory and an absent file give the same empty list as an empty file, so the list alone
    // does not tell a caller that reading failed.
    QCOMPARE(readCsvLines(m_dir.path()), QStringList());
    QCOMPARE(readCsvLines(m_dir.filePath(QStringLiteral("absent.csv"))), QStringList());
    // Binary bytes are garbage cells, not a crash.
    QByteArray binary(4096, '\0');
    // 37 is odd, so i * 37 runs through all 256 byte values before it repeats, 16 times in 4096
    // bytes. Zeros, quotes, commas, CR and LF therefore all occur.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37) & 0xff);
    const QStringList lines = readCsvLines(file(binary));
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines)
        parseCsvLine(line, u',');
}

// The outline column is in the notation of tree(): siblings stand side by side, children in
// parentheses, and an item without text shows as an underscore.
void TestCsvImport::importsRows_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QStringList>("newFolders");

    const QList<QStringList> people{{"Ann", "555-1", "ann@x"}, {"Bob", "555-2", "bob@x"}, {"Cy", "", "cy@x"}};
    // The first column gives the items their texts, so its header "Name" makes no folder; the
    // other headers do.
    QTest::newRow("header names the folders") << QStringList{"Name", "Phone", "Email"} << people << 3 << "Ann Bob Cy"
                                              << QStringList{"Phone", "Email"};
    // Without headers the first row is data too, giving 1 + 3 = 4 items. No folders are made, so
    // cells after the first have nowhere to go.
    QTest::newRow("no header") << QStringList() << (QList<QStringList>{{"Name", "Phone"}} + people) << 4
                               << "Name Ann Bob Cy" << QStringList();
    // A column without a name is called after its position counted from one, the item column
    // included, hence "Column 2".
    QTest::newRow("empty header cell") << QStringList{"Name", "", "Mail"} << people << 3 << "Ann Bob Cy"
                                       << QStringList{"Column 2", "Mail"};
    // {""} and {} are blank lines and are skipped. {"", "", ""} came from a line with delimiters
    // and makes an item without text. {"Bob"} is shorter than the header and just has no phone, so
    // three items result.
    QTest::newRow("blank lines make no item, commas an empty one")
        << QStringList{"Name", "Phone"} << QList<QStringList>{{"Ann", "1"}, {""}, {}, {"", "", ""}, {"Bob"}} << 3
        << "Ann _ Bob" << QStringList{"Phone"};
    // Folders come from the header, so they are made even when no row yields an item.
    QTest::newRow("header over blank lines only")
        << QStringList{"Name", "Phone", "Email"} << QList<QStringList>{{""}, {""}} << 0 << "" << QStringList{"Phone", "Email"};
}

void TestCsvImport::importsRows()
{
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, count);
    QFETCH(QString, outline);
    QFETCH(QStringList, newFolders);
    LarkModel m = modelWithRoot();
    QCOMPARE(importCsvRows(m, headers, rows), count);
    QCOMPARE(tree(m), outline);
    QCOMPARE(m.folders.size(), 1 + newFolders.size());
    for (const QString &name : newFolders) {
        const LarkFolder *f = m.folder(m.findFolderByName(name));
        QVERIFY2(f, qPrintable(name));
        QCOMPARE(int(f->type), int(LarkFolder::Text));
        QCOMPARE(f->par, m.rootFolderGid);
    }
    // Picks out the table of people under its full header. The row of blank lines names the same
    // two folders but has a count of 0, and so no Bob to look up.
    if (newFolders == QStringList{"Phone", "Email"} && count == 3) {
        QCOMPARE(valueOf(m, "Bob", "Phone"), QStringLiteral("555-2"));
        QCOMPARE(valueOf(m, "Cy", "Email"), QStringLiteral("cy@x"));
        // Cy's phone cell is empty, so no value is stored and the folder holds two of the three
        // items.
        QVERIFY(!m.folderValue(outline::gidOf(m, "Cy"), m.findFolderByName(u"Phone")).isValid());
        QCOMPARE(m.folderItems(m.findFolderByName(u"Phone")).size(), 2);
    }
}

// An existing folder of another type takes the column's cells as text; two
// columns naming one folder write the later one's value; extra cells drop.
void TestCsvImport::matchesFoldersWithoutRegardToCase()
{
    LarkModel m = modelWithRoot();
    const LarkGid phone = m.createSubFolder(m.rootFolderGid, QStringLiteral("Phone"), LarkFolder::Date);
    const QList<QStringList> rows{{"Ann", "555-1", "x", "first", "extra"}, {"Bob", "", "", "only"}};
    QList<LarkGid> mapped;
    QCOMPARE(importCsvRows(m, {"Name", "phone", "Tag", "TAG"}, rows, &mapped), 2);
    // The columns' folders, each once, the one found and the one made alike.
    QCOMPARE(mapped, (QList<LarkGid>{phone, m.findFolderByName(u"Tag")}));
    // Root, Phone and a single Tag: "phone" matched the folder already there, and "TAG" the one
    // made for the column before it.
    QCOMPARE(m.folders.size(), 3);
    QCOMPARE(m.folderValue(outline::gidOf(m, "Ann"), phone), QVariant(QStringLiteral("555-1")));
    QCOMPARE(valueOf(m, "Ann", "Tag"), QStringLiteral("first"));
    QCOMPARE(valueOf(m, "Bob", "Tag"), QStringLiteral("only"));
    QCOMPARE(m.folderItems(m.findFolderByName(u"Tag")).size(), 2);
    QVERIFY(!m.findFolderByName(u"extra"));
}

void TestCsvImport::appendsAfterTheLastTopLevelItem()
{
    LarkModel m = modelWithRoot();
    // Here b is the last item in reading order but lies a level deeper. New items must follow a as
    // its siblings, not b.
    const LarkGid a = m.appendTopLevelItem(QStringLiteral("a"), 1);
    m.createChildItem(a, QStringLiteral("b"));
    QCOMPARE(importCsvRows(m, {}, {{"x"}, {"y"}}), 2);
    QCOMPARE(tree(m), QStringLiteral("a(b) x y"));
    QCOMPARE(int(m.item(outline::gidOf(m, "y"))->lvl), 1);
    QCOMPARE(outline::verify(m), QString());
}

// Items with values in two folders, copied as CSV or exported in the comma
// layout, written to a file and imported into an empty document: the same
// texts and the same values come back, in folders of the same names.
void TestCsvImport::roundTripsWrittenTables_data()
{
    QTest::addColumn<bool>("copied");
    QTest::newRow("Copy as CSV") << true;
    QTest::newRow("notepad export, comma delimited") << false;
}

void TestCsvImport::roundTripsWrittenTables()
{
    QFETCH(bool, copied);
    LarkModel source = modelWithRoot();
    const LarkGid phone = source.createSubFolder(source.rootFolderGid, QStringLiteral("Phone"), LarkFolder::Text);
    // The comma in the name makes the header cell need quoting as well; the folder is later looked
    // up under the full name.
    const LarkGid note = source.createSubFolder(source.rootFolderGid, QStringLiteral("Note, short"), LarkFolder::Text);
    struct Row
    {
        const char *text, *phone, *note;
    };
    // Delimiters, quotes, a semicolon and non-ASCII text inside cells, and
    // empty values on either side.
    const Row table[] = {
        {"Ann", "555-1", "first"},
        {"Bob, the builder", "", "says \"hi\", then \"\"bye\"\""},
        {"\"Quoted\" item", "+44 (0)20; ext. 7", ""},
        {"Zoë – Ünïcode", "☎ 1", "a,b,c"},
        {"", "only a phone", ""},
    };
    QList<LarkGid> items;
    for (const Row &row : table) {
        // Each item is made as the sibling of the one before, so the order in the model is that of
        // the table and items.at(k) belongs to row k.
        const LarkGid item = items.isEmpty() ? source.appendTopLevelItem(QString::fromUtf8(row.text), 1)
                                             : source.createSiblingItem(items.last(), QString::fromUtf8(row.text));
        QVERIFY(item != 0);
        // The first pair is spelled out because braces alone give the list no type to deduce. An
        // empty string sets no value, so the source has no membership there for the import to
        // match.
        for (const auto &[folder, value] : {std::pair{phone, row.phone}, {note, row.note}})
            if (*value)
                source.setFolderValue(item, folder, QVariant(QString::fromUtf8(value)));
        items.append(item);
    }
    // The copy lists column 0, the item text, ahead of the folders, since the import takes texts
    // from the first cell. It yields a QString still to be encoded, while the export returns
    // finished bytes.
    const QByteArray bytes =
        copied ? itemsToCsv(source, items, {0, qint64(phone), qint64(note)}).toUtf8()
               : NotepadExport::build(source, QList<quint64>(items.cbegin(), items.cend()), {phone, note},
                                      NotepadExport::CommaDelimited, NotepadExport::Utf8)
                     .bytes;

    // The file read as the wizard reads it: the first line is the header.
    const QStringList lines = readCsvLines(file(bytes));
    QVERIFY(!lines.isEmpty());
    const QStringList headers = parseCsvLine(lines.first(), QLatin1Char(','));
    QList<QStringList> rows;
    // Splitting line by line is enough because no cell of the table holds a line break.
    for (qsizetype k = 1; k < lines.size(); ++k)
        rows.append(parseCsvLine(lines.at(k), QLatin1Char(',')));
    LarkModel imported = modelWithRoot();
    // The item without text counts too: its row has three cells and so is not a blank line.
    QCOMPARE(importCsvRows(imported, headers, rows), int(std::size(table)));

    const LarkGid phoneBack = imported.findFolderByName(u"Phone");
    const LarkGid noteBack = imported.findFolderByName(u"Note, short");
    QVERIFY(phoneBack && noteBack);
    QList<LarkGid> back;
    // Follows nex, the next item in reading order. All items are at the top level here, so this is
    // also the order of the siblings.
    for (LarkGid gid = imported.firstItemGid; gid != 0 && imported.item(gid); gid = imported.item(gid)->nex)
        back.append(gid);
    QCOMPARE(back.size(), qsizetype(std::size(table)));
    for (qsizetype k = 0; k < back.size(); ++k) {
        // The two models number their items independently, so items are paired by position and not
        // by gid.
        const LarkNode *was = source.item(items.at(k));
        const LarkNode *now = imported.item(back.at(k));
        QCOMPARE(now->text, was->text);
        QCOMPARE(imported.folderValue(now->gid, phoneBack).toString(), source.folderValue(was->gid, phone).toString());
        QCOMPARE(imported.folderValue(now->gid, noteBack).toString(), source.folderValue(was->gid, note).toString());
        // An empty cell makes no membership.
        QCOMPARE(imported.folderValue(now->gid, noteBack).isValid(), source.folderValue(was->gid, note).isValid());
    }
}

QTEST_GUILESS_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
