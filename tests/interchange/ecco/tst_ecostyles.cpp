#include "ecotestsupport.h"

#include <QRegularExpression>
#include <QTest>

// Font names, the text-style table, touch-ups and the document's layout
// settings with its default font and outline-level styles.
class TestEcoStyles : public QObject
{
    Q_OBJECT
private slots:
    void fontNames_data();
    void fontNames();
    void textStyles_data();
    void textStyles();
    void touchUps_data();
    void touchUps();
    void layout_data();
    void layout();
    void outlineStyles_data();
    void outlineStyles();
};

namespace {

using Styles = QList<ecorec::StyleEntry>;
using TouchUps = QList<QPair<int, int>>; // name index, style

constexpr int Bold = 0x01;
constexpr int Italic = 0x02;
constexpr int Underline = 0x04;
constexpr int FontSet = 0x08;
constexpr int SizeSet = 0x10;

QString describeEcoStyles(const EcoTextStyle &s)
{
    QStringList parts;
    if (s.hasFont)
        parts.append(QStringLiteral("font %1").arg(s.fontIndex));
    if (s.hasSize)
        parts.append(QStringLiteral("size %1").arg(s.size));
    if (s.hasColour)
        parts.append(QStringLiteral("colour %1").arg(s.colourIndex));
    if (s.bold)
        parts.append(QStringLiteral("bold"));
    if (s.italic)
        parts.append(QStringLiteral("italic"));
    if (s.underline)
        parts.append(QStringLiteral("underline"));
    if (s.superscript)
        parts.append(QStringLiteral("superscript"));
    if (s.subscript)
        parts.append(QStringLiteral("subscript"));
    if (s.size && !s.hasSize)
        parts.append(QStringLiteral("stray size"));
    return parts.join(QLatin1Char(' '));
}

// "key=value" of a map, sorted, only the keys starting with prefix.
QStringList keys(const QHash<QString, QString> &map, const QString &prefix = QString())
{
    QStringList list;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().startsWith(prefix))
            list.append(it.key() + QLatin1Char('=') + it.value());
    }
    list.sort();
    return list;
}

// Record 7 naming the style table 30 and the font table 31.
EcoBytes settings(int size = 600)
{
    EcoBytes record(size);
    if (size >= 147)
        record.u16(145, 30);
    if (size >= 149)
        record.u16(147, 31);
    return record;
}

// A notepad whose item-text column has that text style.
void addNotepad(EcoFileBuilder &builder, int id, int textStyle, const QList<int> &levels = {}, int kind = 1)
{
    const int layout = 100 + 2 * id;
    builder.setRecord(6, id, ecorec::notepad(kind, 0, layout, layout + 1, levels));
    builder.setGeneral(layout, ecorec::columnLayout({{0x83, 0, 0, false, textStyle}}));
    builder.setGeneral(layout + 1, ecorec::columnOrder({{0, 200}}));
}

// The keys of style 3 of outlineStyles_data (italic, size 12, colour 8)
// for the first levels of a prefix.
QStringList italicLevels(const QString &prefix, int levels)
{
    QStringList list;
    for (int level = 0; level < levels; ++level) {
        const QString p = prefix + QString::number(level) + QLatin1Char('_');
        list << p + "bold=0" << p + "colorB=255" << p + "colorG=0" << p + "colorR=0" << p + "italic=1" << p + "size=12"
             << p + "underline=0";
    }
    list.sort();
    return list;
}

} // namespace

void TestEcoStyles::fontNames_data()
{
    QTest::addColumn<bool>("table");           // record 31 is a string list, its pool 32
    QTest::addColumn<QStringList>("pool");     // texts of pool 32; none: the pool is missing
    QTest::addColumn<QStringList>("elsewhere"); // another string list in the file
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("warned");

    const QString missing = QStringLiteral(
        "[import] extractFontNames: font table found, but its string data (record 32) is missing from the file — this "
        "is normal for Ecco archive files. Format runs keep bold/italic/size/colour but have empty FontName values.");
    const QString none =
        QStringLiteral("[import] extractFontNames: no font-name array found — format runs will have empty FontName "
                       "values");
    QTest::newRow("the table") << true << QStringList{"Arial", "Times New Roman"} << QStringList()
                               << QStringList{"Arial", "Times New Roman"} << "" << false;
    QTest::newRow("the table's pool missing") << true << QStringList() << QStringList() << QStringList() << missing
                                              << true;
    QTest::newRow("a font-like list elsewhere")
        << true << QStringList() << QStringList{"Normal", "Heading", "Arial Narrow"}
        << QStringList{"Normal", "Heading", "Arial Narrow"} << "" << false;
    QTest::newRow("a list without fonts elsewhere") << true << QStringList() << QStringList{"Work", "Home"}
                                                    << QStringList() << missing << true;
    QTest::newRow("neither table nor pool") << false << QStringList() << QStringList() << QStringList() << none
                                            << false;
}

void TestEcoStyles::fontNames()
{
    QFETCH(bool, table);
    QFETCH(QStringList, pool);
    QFETCH(QStringList, elsewhere);
    QFETCH(QStringList, names);
    QFETCH(QString, log);
    QFETCH(bool, warned);
    EcoFileBuilder builder;
    builder.setGeneral(7, EcoBytes(settings()).u16(147, table ? 31 : 0));
    if (table) {
        builder.setStringList(31, 32, pool.isEmpty() ? QStringList{"lost"} : pool);
        if (pool.isEmpty())
            builder.removeRecord(1, 32);
    }
    if (!elsewhere.isEmpty())
        builder.addStringList(elsewhere);
    EcoBinaryImport reader;
    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoFontNames(), names);
    QCOMPARE(reader.warnings(),
             warned ? QStringList{"Font names could not be imported: the font table's string data (record 32) is "
                                  "missing from the file, which is normal for Ecco archive files. Text keeps its "
                                  "bold/italic/size/colour but falls back to the default typeface."}
                    : QStringList());
}

void TestEcoStyles::textStyles_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("styles");
    QTest::newRow("mask 03, flags 01 is bold only")
        << ecorec::styleTable({{0, 0x03, 0, 0, 0x01, false}}).bytes() << QStringList{"bold"};
    QTest::newRow("size 12 without its flag") << ecorec::styleTable({{0, 0, 12, 0, 0, false}}).bytes()
                                              << QStringList{""};
    QTest::newRow("font, size, colour, every style")
        << ecorec::styleTable({{2, 0x67, 14, 11, 0x7F, true}}).bytes()
        << QStringList{"font 2 size 14 colour 11 bold italic underline superscript subscript"};
    QTest::newRow("44 bytes hold two") << ecorec::styleTable({{}, {1, 0, 9, 0, SizeSet, false}}).bytes()
                                       << QStringList{"", "size 9"};
    QTest::newRow("43 bytes hold one") << ecorec::styleTable({{}, {1, 0, 9, 0, SizeSet, false}}).bytes().left(43)
                                       << QStringList{""};
    QTest::newRow("22 bytes hold none") << QByteArray(22, '\0') << QStringList();
}

void TestEcoStyles::textStyles()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, styles);
    EcoFileBuilder builder;
    builder.setGeneral(7, settings(149));
    builder.setGeneral(30, table);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList read;
    for (const EcoTextStyle &style : reader.ecoTextStyles())
        read.append(describeEcoStyles(style));
    QCOMPARE(read, styles);

    // Record 7 one byte short names no style table.
    builder.setGeneral(7, settings(148));
    QVERIFY(parseBuilt(reader, builder));
    QVERIFY(reader.ecoTextStyles().isEmpty());
}

void TestEcoStyles::touchUps_data()
{
    QTest::addColumn<int>("styleCount");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("entrySize");
    QTest::addColumn<int>("base");
    QTest::addColumn<TouchUps>("entries");
    QTest::addColumn<QStringList>("touchUps"); // "name:style"

    const QStringList four = {"Highlight", "Quote", "Code", "Note"};
    QTest::newRow("four entries, two valid") << 3 << four << 12 << 0 << TouchUps{{0, 1}, {1, 2}, {2, 9}, {3, 9}}
                                             << QStringList{"Highlight:1", "Quote:2", "Code:9", "Note:9"};
    QTest::newRow("four entries, one valid") << 3 << four << 12 << 0 << TouchUps{{0, 1}, {1, 9}, {2, 9}, {3, 9}}
                                             << QStringList();
    QTest::newRow("three entries, one valid") << 3 << four.mid(0, 3) << 12 << 0 << TouchUps{{0, 1}, {1, 9}, {2, 9}}
                                              << QStringList{"Highlight:1", "Quote:9", "Code:9"};
    QTest::newRow("an empty name is not valid") << 3 << QStringList{"", "Quote"} << 12 << 0
                                                << TouchUps{{0, 1}, {1, 9}} << QStringList();
    QTest::newRow("a name index past the list") << 3 << QStringList{"Quote", "Code"} << 12 << 4
                                                << TouchUps{{7, 1}, {1, 2}} << QStringList{"Touchup 0:1", "Code:2"};
    QTest::newRow("two fonts of four names") << 3 << QStringList{"Arial", "Courier New", "Quote", "Code"} << 12 << 0
                                             << TouchUps{{2, 1}, {3, 2}} << QStringList();
    QTest::newRow("one font of four names") << 3 << QStringList{"Arial", "Red", "Quote", "Code"} << 12 << 0
                                            << TouchUps{{2, 1}, {3, 2}} << QStringList{"Quote:1", "Code:2"};
    QTest::newRow("a single name") << 3 << QStringList{"Quote"} << 12 << 0 << TouchUps{{0, 1}} << QStringList();
    QTest::newRow("without text styles") << 0 << four << 12 << 0 << TouchUps{{0, 0}, {1, 0}} << QStringList();
    QTest::newRow("the named-alarm shape") << 3 << four << 20 << 8 << TouchUps{{0, 1}, {1, 2}} << QStringList();
    QTest::newRow("entries of 20 bytes elsewhere") << 3 << four << 20 << 4 << TouchUps{{0, 1}, {1, 2}}
                                                   << QStringList{"Highlight:1", "Quote:2"};
    QTest::newRow("entries of 3 bytes") << 3 << four << 3 << 0 << TouchUps{{0, 1}} << QStringList();
}

void TestEcoStyles::touchUps()
{
    QFETCH(int, styleCount);
    QFETCH(QStringList, names);
    QFETCH(int, entrySize);
    QFETCH(int, base);
    QFETCH(TouchUps, entries);
    QFETCH(QStringList, touchUps);
    EcoFileBuilder builder;
    builder.setGeneral(7, settings());
    if (styleCount)
        builder.setGeneral(30, ecorec::styleTable(Styles(styleCount)));
    builder.setGeneral(40, ecorec::touchUpList(entrySize, base, builder.addStringList(names), entries));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList read;
    for (const EcoTouchUp &touchUp : reader.ecoTouchUps())
        read.append(QStringLiteral("%1:%2").arg(touchUp.name).arg(touchUp.style));
    QCOMPARE(read, touchUps);
}

void TestEcoStyles::layout_data()
{
    QTest::addColumn<QByteArray>("settings"); // empty: no record 7
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("no record 7") << QByteArray() << QStringList{"flags=3", "version=7"};
    QTest::newRow("record 7 of 132 bytes") << QByteArray(132, '\x05') << QStringList{"flags=3", "version=7"};
    QTest::newRow("every field")
        << EcoBytes(574).u16(131, 5).u16(133, 2).u32(139, 0x5).u16(572, 12).bytes()
        << QStringList{"active_notepad=5", "calendar_folder_id=12", "flags=3", "open_views=1;3", "secondary_view=2",
                       "version=7"};
    QTest::newRow("bit 31 alone") << EcoBytes(143).u32(139, 0x80000000u).bytes()
                                  << QStringList{"active_notepad=0", "flags=3", "open_views=", "secondary_view=0",
                                                 "version=7"};
    QTest::newRow("bits 0 to 30") << EcoBytes(143).u32(139, 0xFFFFFFFFu).bytes()
                                  << QStringList{"active_notepad=0", "flags=3",
                                                 "open_views=1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;"
                                                 "23;24;25;26;27;28;29;30;31",
                                                 "secondary_view=0", "version=7"};
}

void TestEcoStyles::layout()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, keys);
    EcoFileBuilder builder;
    builder.version = 7;
    builder.flags = 3;
    if (!settings.isEmpty())
        builder.setGeneral(7, settings);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(::keys(reader.ecoLayoutKeys()), keys);
}

void TestEcoStyles::outlineStyles_data()
{
    QTest::addColumn<Styles>("styles");
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QList<QList<int>>>("notepads"); // id, kind, text style, level styles...
    QTest::addColumn<QStringList>("defaults");      // DefaultFont and DefaultFontSize keys
    QTest::addColumn<QStringList>("outline");       // outline_style_ keys of level 0 and 1
    QTest::addColumn<QStringList>("notepad9");      // notepad_9_outline_style_ keys

    const ecorec::StyleEntry plain;
    const ecorec::StyleEntry timesBold{1, Bold, 0, 0, Bold | FontSet, false};
    const ecorec::StyleEntry size11{0, 0, 11, 0, SizeSet, false};
    const ecorec::StyleEntry italic12{0, Italic, 12, 8, Italic | SizeSet, true};
    const QStringList fonts = {"", "Times New Roman", "Arial"};
    // Styles 0 to 5; the table has six, so 6 is no style.
    const Styles styles = {plain, timesBold, plain, italic12, plain, size11};

    QTest::newRow("first notepad without font or size, second with size 11")
        << styles << fonts << QList<QList<int>>{{1, 3, 2}, {2, 1, 5}} << QStringList{"DefaultFont=Times New Roman", "DefaultFontSize=11"}
        << QStringList() << QStringList();
    QTest::newRow("without text styles, the first font name")
        << Styles() << fonts << QList<QList<int>>{{1, 3, 2}} << QStringList{"DefaultFont=Times New Roman"}
        << QStringList() << QStringList();
    QTest::newRow("levels 3, 3, 5 make notepad 9 the source")
        << styles << fonts << QList<QList<int>>{{1, 3, 0, 1, 3}, {9, 1, 0, 3, 3, 5}}
        << QStringList{"DefaultFont=Times New Roman"}
        << QStringList{"outline_style_0_bold=0", "outline_style_0_colorB=255", "outline_style_0_colorG=0",
                       "outline_style_0_colorR=0", "outline_style_0_italic=1", "outline_style_0_size=12",
                       "outline_style_0_underline=0", "outline_style_1_bold=0", "outline_style_1_colorB=255",
                       "outline_style_1_colorG=0", "outline_style_1_colorR=0", "outline_style_1_italic=1",
                       "outline_style_1_size=12", "outline_style_1_underline=0"}
        << QStringList{"notepad_9_outline_style_0_bold=0", "notepad_9_outline_style_0_colorB=255",
                       "notepad_9_outline_style_0_colorG=0", "notepad_9_outline_style_0_colorR=0",
                       "notepad_9_outline_style_0_italic=1", "notepad_9_outline_style_0_size=12",
                       "notepad_9_outline_style_0_underline=0", "notepad_9_outline_style_1_bold=0",
                       "notepad_9_outline_style_1_colorB=255", "notepad_9_outline_style_1_colorG=0",
                       "notepad_9_outline_style_1_colorR=0", "notepad_9_outline_style_1_italic=1",
                       "notepad_9_outline_style_1_size=12", "notepad_9_outline_style_1_underline=0",
                       "notepad_9_outline_style_2_bold=0", "notepad_9_outline_style_2_italic=0",
                       "notepad_9_outline_style_2_size=11", "notepad_9_outline_style_2_underline=0"};
    // Levels 3, 3, 3 are one style: the first notepad not of kind Folder is
    // the source (there is no active notepad).
    QTest::newRow("levels 3, 3, 3 cannot be the source")
        << styles << fonts << QList<QList<int>>{{1, 3, 0, 1, 5}, {4, 1, 0, 1}, {9, 1, 0, 3, 3, 3}}
        << QStringList{"DefaultFont=Times New Roman"}
        << QStringList{"outline_style_0_bold=1", "outline_style_0_font=Times New Roman", "outline_style_0_italic=0",
                       "outline_style_0_underline=0"}
        << italicLevels(QStringLiteral("notepad_9_outline_style_"), 3);
    QTest::newRow("a notepad of kind Folder cannot be the source")
        << styles << fonts << QList<QList<int>>{{1, 3, 0, 3, 5}, {9, 1, 0, 1}}
        << QStringList{"DefaultFont=Times New Roman"}
        << QStringList{"outline_style_0_bold=1", "outline_style_0_font=Times New Roman", "outline_style_0_italic=0",
                       "outline_style_0_underline=0"}
        << QStringList{"notepad_9_outline_style_0_bold=1", "notepad_9_outline_style_0_font=Times New Roman",
                       "notepad_9_outline_style_0_italic=0", "notepad_9_outline_style_0_underline=0"};
    QTest::newRow("a level style equal to the table's length is skipped")
        << styles << fonts << QList<QList<int>>{{9, 1, 0, 6, 1}} << QStringList{"DefaultFont=Times New Roman"}
        << QStringList{"outline_style_1_bold=1", "outline_style_1_font=Times New Roman", "outline_style_1_italic=0",
                       "outline_style_1_underline=0"}
        << QStringList{"notepad_9_outline_style_1_bold=1", "notepad_9_outline_style_1_font=Times New Roman",
                       "notepad_9_outline_style_1_italic=0", "notepad_9_outline_style_1_underline=0"};
}

void TestEcoStyles::outlineStyles()
{
    QFETCH(Styles, styles);
    QFETCH(QStringList, fonts);
    QFETCH(QList<QList<int>>, notepads);
    QFETCH(QStringList, defaults);
    QFETCH(QStringList, outline);
    QFETCH(QStringList, notepad9);
    EcoFileBuilder builder;
    builder.setGeneral(7, settings());
    if (!styles.isEmpty())
        builder.setGeneral(30, ecorec::styleTable(styles));
    builder.setStringList(31, 32, fonts);
    for (const QList<int> &notepad : notepads)
        addNotepad(builder, notepad.at(0), notepad.at(2), notepad.mid(3), notepad.at(1));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList defaultKeys = keys(reader.ecoLayoutKeys(), QStringLiteral("Default"));
    QCOMPARE(defaultKeys, defaults);
    QStringList outlineKeys = keys(reader.ecoStyleKeys(), QStringLiteral("outline_style_"));
    outlineKeys = outlineKeys.filter(QRegularExpression(QStringLiteral("^outline_style_[01]_")));
    QCOMPARE(outlineKeys, outline);
    QCOMPARE(keys(reader.ecoStyleKeys(), QStringLiteral("notepad_9_")), notepad9);
}

QTEST_GUILESS_MAIN(TestEcoStyles)
#include "tst_ecostyles.moc"
