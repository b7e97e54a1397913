#include "ecotestsupport.h"

#include "interchange/ecco/ecodecode.h"

#include <QTest>

// The decoders every pass over an Ecco file shares: texts, dates, string lists
// through their pools, length-prefixed runs, text blocks, counted texts, chains
// of "next" links and the layout keys of a text style.
class TestEcoDecode : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void textRoundTrip();
    void dates_data();
    void dates();
    void stringList_data();
    void stringList();
    void pascalStrings_data();
    void pascalStrings();
    void textBlock_data();
    void textBlock();
    void embeddedText_data();
    void embeddedText();
    void nextLinks_data();
    void nextLinks();
    void styleKeys_data();
    void styleKeys();
    void levelStylesAndNames();
    void shortReadsGiveZero();
};

using NumberLinks = QHash<int, int>;
Q_DECLARE_METATYPE(EcoTextStyle)

void TestEcoDecode::text_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("euro, Y diaeresis, unassigned, e acute")
        << QByteArray("\x80\x9f\x81\xe9") << QStringLiteral("\u20AC\u0178\u0081\u00E9");
    QTest::newRow("all five unassigned") << QByteArray("\x81\x8d\x8f\x90\x9d")
                                         << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("quotes and dashes") << QByteArray("\x93" "a\x94\x96\x97")
                                       << QStringLiteral("\u201Ca\u201D\u2013\u2014");
    QTest::newRow("zero bytes are kept") << QByteArray("a\0b", 3) << QStringLiteral("a\u0000b");
    QTest::newRow("Latin-1 range") << QByteArray("\xa0\xff") << QStringLiteral("\u00A0\u00FF");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestEcoDecode::text()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeEccoText(bytes), text);
    QCOMPARE(decodeEccoText(bytes.constData(), -1), QString());
}

void TestEcoDecode::textRoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QByteArray back;
    QVERIFY(encodeEccoText(decodeEccoText(all), &back));
    QCOMPARE(back, all);
    QVERIFY(!encodeEccoText(QStringLiteral("\u0080"), &back)); // the euro sign owns byte 0x80
    QVERIFY(!encodeEccoText(QStringLiteral("\u4E2D"), &back));
    QCOMPARE(back, all);
}

void TestEcoDecode::dates_data()
{
    QTest::addColumn<bool>("packed");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("day 0") << false << 0u << QString();
    QTest::newRow("day 1") << false << 1u << QStringLiteral("1940-01-01");
    QTest::newRow("day 366") << false << 366u << QStringLiteral("1940-12-31");
    QTest::newRow("day 30000") << false << 30000u << QStringLiteral("2022-02-18");
    QTest::newRow("day 65535") << false << 65535u << QStringLiteral("2119-06-05");
    QTest::newRow("packed 0") << true << 0u << QString();
    QTest::newRow("packed 2024-01-01") << true << ((84u << 25) | (0u << 21) | (1u << 16)) << QStringLiteral("2024-01-01");
    QTest::newRow("packed 2000-02-29") << true << ((60u << 25) | (1u << 21) | (29u << 16)) << QStringLiteral("2000-02-29");
    QTest::newRow("packed month field 11") << true << ((84u << 25) | (11u << 21) | (31u << 16))
                                           << QStringLiteral("2024-12-31");
    QTest::newRow("packed month field 12") << true << ((84u << 25) | (12u << 21) | (1u << 16)) << QString();
    QTest::newRow("packed 31 February") << true << ((84u << 25) | (1u << 21) | (31u << 16)) << QString();
    QTest::newRow("packed 2023-02-29") << true << ((83u << 25) | (1u << 21) | (29u << 16)) << QString();
    QTest::newRow("packed day 0") << true << ((84u << 25) | (3u << 21)) << QString();
    QTest::newRow("packed low bits ignored") << true << ((84u << 25) | (1u << 16) | 0xFFFFu)
                                             << QStringLiteral("2024-01-01");
    QTest::newRow("packed largest year") << true << ((127u << 25) | (1u << 16)) << QStringLiteral("2067-01-01");
}

void TestEcoDecode::dates()
{
    QFETCH(bool, packed);
    QFETCH(quint32, value);
    QFETCH(QString, text);
    QCOMPARE(packed ? eccoPackedDateToText(value) : eccoDayToText(quint16(value)), text);
    if (!packed && value)
        QCOMPARE(ecoenc::dayNumber(QDate::fromString(text, Qt::ISODate)), quint16(value));
}

void TestEcoDecode::stringList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("pool"); // general record 300; empty: no pool record
    QTest::addColumn<QStringList>("texts");

    const QByteArray pool = QByteArray(1, '\0') + ecoenc::pascalStrings({"Home", "Work", "Misc"});
    const auto list = [](int count, const QList<int> &offsets, int size = 0) {
        EcoBytes record(12);
        record.u16(0, 300).u16(8, count);
        for (int i = 0; i < offsets.size(); ++i)
            record.u16(10 + 2 * i, offsets.at(i));
        if (size)
            record.resize(size);
        return QByteArray(record);
    };
    QTest::newRow("three strings") << list(3, {1, 6, 11}) << pool
                                   << QStringList{"Home", "Work", "Misc"};
    QTest::newRow("eleven bytes") << list(1, {1}, 11) << pool << QStringList();
    QTest::newRow("count 201") << list(201, {1, 6}) << pool << QStringList();
    QTest::newRow("count 65535") << list(65535, {1, 6}) << pool << QStringList();
    QTest::newRow("count 200 in a short record") << list(200, {1, 6, 11}) << pool
                                                 << QStringList{"Home", "Work", "Misc"};
    QTest::newRow("count 3 in 14 bytes") << list(3, {1, 6, 11}, 14) << pool << QStringList{"Home", "Work"};
    QTest::newRow("count 0") << list(0, {}) << pool << QStringList();
    QTest::newRow("missing pool") << list(2, {1, 6}) << QByteArray() << QStringList();
    QTest::newRow("offset outside the pool keeps its place")
        << list(3, {1, 400, 11}) << pool << QStringList{"Home", "", "Misc"};
    QTest::newRow("string cut short by the pool's end")
        << list(2, {1, 6}) << QByteArray("\0\x04Home\x0aWork!!", 13) << QStringList{"Home", ""};
    QTest::newRow("three dots and two zeros")
        << list(1, {1}) << QByteArray("\0\x09Home...\0\0", 11) << QStringList{"Home"};
    QTest::newRow("six dots keep three")
        << list(1, {1}) << QByteArray("\0\x0aHome......", 12) << QStringList{"Home..."};
    QTest::newRow("an empty string") << list(2, {1, 2}) << QByteArray("\0\0\x01x", 4) << QStringList{"", "x"};
    QTest::newRow("Windows-1252") << list(1, {1}) << QByteArray("\0\x04" "Caf\xe9", 6) << QStringList{"Café"};
}

void TestEcoDecode::stringList()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, pool);
    QFETCH(QStringList, texts);
    EcoFileBuilder builder;
    builder.setGeneral(301, list);
    if (!pool.isEmpty())
        builder.setGeneral(300, pool);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.readStringList(reader.generalRecords().record(301)), texts);
    QCOMPARE(reader.readStringList(list), texts);
}

void TestEcoDecode::pascalStrings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<QByteArray>>("strings");
    QTest::newRow("abc, de, then 0") << QByteArray("\x03" "abc\x02" "de\0", 8) << 0
                                     << QList<QByteArray>{"abc", "de"};
    QTest::newRow("a byte 7 ends the whole list") << QByteArray("\x02" "ab\x03" "c\x07" "d") << 0
                                                  << QList<QByteArray>{"ab"};
    QTest::newRow("length 61 ends it") << QByteArray("\x01" "a\x3d") + QByteArray(61, 'x') << 0
                                       << QList<QByteArray>{"a"};
    QTest::newRow("length 60 is read") << QByteArray("\x3c") + QByteArray(60, 'x') << 0
                                       << QList<QByteArray>{QByteArray(60, 'x')};
    QTest::newRow("zero bytes inside are kept") << QByteArray("\x03" "a\0b", 4) << 0
                                                << QList<QByteArray>{QByteArray("a\0b", 3)};
    QTest::newRow("an all-zero string stops") << QByteArray("\x01" "a\x02\0\0\x01" "b", 7) << 0
                                              << QList<QByteArray>{"a"};
    QTest::newRow("a string past the end stops") << QByteArray("\x01" "a\x05" "bc") << 0 << QList<QByteArray>{"a"};
    QTest::newRow("byte 127 ends the list") << QByteArray("\x01" "a\x01\x7f") << 0 << QList<QByteArray>{"a"};
    QTest::newRow("from a start") << QByteArray("zz\x01" "a") << 2 << QList<QByteArray>{"a"};
    QTest::newRow("a start past the end") << QByteArray("\x01" "a") << 9 << QList<QByteArray>{};
    QByteArray many;
    for (int i = 0; i < 200; ++i)
        many.append("\x02xy");
    QList<QByteArray> withinLimit;
    for (int i = 0; i < 170; ++i) // 170 strings of 3 bytes fill 510 of the 512 bytes
        withinLimit.append("xy");
    QTest::newRow("512 bytes from the start") << many << 0 << withinLimit;
}

void TestEcoDecode::pascalStrings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, start);
    QFETCH(QList<QByteArray>, strings);
    QCOMPARE(readPascalStrings(bytes, start), strings);
}

void TestEcoDecode::textBlock_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    const QByteArray block = ecoenc::textBlock(QStringLiteral("Clients"));
    QTest::newRow("at 0") << block << 0 << QStringLiteral("Clients");
    QTest::newRow("further on") << QByteArray("xyz") + block << 3 << QStringLiteral("Clients");
    QTest::newRow("head byte 0xB6") << QByteArray(block).replace(1, 1, "\xb6") << 0 << QString();
    QTest::newRow("length 1001") << EcoBytes(block).u16(7, 1001).resize(9 + 1001).bytes() << 0 << QString();
    QTest::newRow("length 1000") << EcoBytes(9).u8(1, 0xB7).u16(7, 1000).append(QByteArray(1000, 'a')).bytes() << 0
                                 << QString(1000, QLatin1Char('a'));
    QTest::newRow("length 0") << EcoBytes(block).u16(7, 0).bytes() << 0 << QString();
    QTest::newRow("text past the record") << block.left(block.size() - 1) << 0 << QString();
    QTest::newRow("leading 01 02 skipped") << ecoenc::textBlock(QStringLiteral("\u0001\u0002Name")) << 0
                                           << QStringLiteral("Name");
    QTest::newRow("leading tab kept") << ecoenc::textBlock(QStringLiteral("\tName")) << 0 << QStringLiteral("\tName");
    QTest::newRow("only control bytes") << ecoenc::textBlock(QStringLiteral("\u0001\u0002")) << 0 << QString();
    QTest::newRow("0x0E inside") << ecoenc::textBlock(QStringLiteral("Na\u000Eme")) << 0 << QString();
    QTest::newRow("line breaks inside") << ecoenc::textBlock(QStringLiteral("a\r\nb")) << 0 << QStringLiteral("a\r\nb");
    QTest::newRow("negative position") << block << -1 << QString();
    QTest::newRow("position past the end") << block << 100 << QString();
}

void TestEcoDecode::textBlock()
{
    QFETCH(QByteArray, record);
    QFETCH(int, pos);
    QFETCH(QString, text);
    QCOMPARE(readTextBlockAt(record, pos), text);
}

void TestEcoDecode::embeddedText_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    const QByteArray name = ecoenc::countedText(QStringLiteral("Projects"));
    QTest::newRow("at the start") << name + "tail" << 0 << QStringLiteral("Projects");
    QTest::newRow("count 1 is skipped")
        << QByteArray("\0\x01\0x", 4) + name + "tail" << 0 << QStringLiteral("Projects");
    QTest::newRow("a byte 7 is skipped")
        << QByteArray("\0\x03\0a\x07" "b", 6) + name + "tail" << 0 << QStringLiteral("Projects");
    QTest::newRow("high bytes are text") << ecoenc::countedText(QStringLiteral("Caf\u00E9s")) + "tail" << 0
                                         << QStringLiteral("Caf\u00E9s");
    QTest::newRow("from a later start") << name + "tail" + ecoenc::countedText(QStringLiteral("Other")) + "tail" << 2
                                        << QStringLiteral("Other");
    QTest::newRow("count 201") << EcoBytes(3).u16(1, 201).append(QByteArray(201, 'a')).append("tail").bytes() << 0
                               << QString();
    QTest::newRow("count 200") << EcoBytes(3).u16(1, 200).append(QByteArray(200, 'a')).append("tail").bytes() << 0
                               << QString(200, QLatin1Char('a'));
    QTest::newRow("text reaching the end") << name << 0 << QStringLiteral("Projects");
    QTest::newRow("text past the end") << name.left(name.size() - 1) << 0 << QString();
    QTest::newRow("start past the end") << name << 500 << QString();
    QTest::newRow("negative start") << name + "tail" << -5 << QStringLiteral("Projects");
}

void TestEcoDecode::embeddedText()
{
    QFETCH(QByteArray, record);
    QFETCH(int, start);
    QFETCH(QString, text);
    QCOMPARE(findEmbeddedText(record, start), text);
}

void TestEcoDecode::nextLinks_data()
{
    QTest::addColumn<NumberLinks>("next");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("ordered");
    QTest::newRow("a chain") << NumberLinks{{3, 5}, {5, 9}} << QList<int>{5, 3, 9} << QList<int>{3, 5, 9};
    QTest::newRow("a loop without a head") << NumberLinks{{5, 3}, {3, 5}} << QList<int>{5, 3} << QList<int>{5, 3};
    QTest::newRow("a next outside the list") << NumberLinks{{1, 7}, {7, 2}} << QList<int>{2, 1} << QList<int>{2, 1};
    QTest::newRow("two chains") << NumberLinks{{4, 1}, {2, 3}} << QList<int>{1, 2, 3, 4} << QList<int>{2, 3, 4, 1};
    QTest::newRow("a tail into a loop") << NumberLinks{{1, 2}, {2, 3}, {3, 2}} << QList<int>{3, 2, 1}
                                        << QList<int>{1, 2, 3};
    QTest::newRow("next 0 ends a chain") << NumberLinks{{1, 0}, {0, 2}} << QList<int>{1, 2} << QList<int>{1, 2};
    QTest::newRow("one number") << NumberLinks{{1, 1}} << QList<int>{1} << QList<int>{1};
    QTest::newRow("none") << NumberLinks{} << QList<int>{} << QList<int>{};
}

void TestEcoDecode::nextLinks()
{
    QFETCH(NumberLinks, next);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, ordered);
    QCOMPARE(orderByNextLinks(next, numbers), ordered);
}

void TestEcoDecode::styleKeys_data()
{
    QTest::addColumn<EcoTextStyle>("style");
    QTest::addColumn<QStringList>("keys"); // "key=value", sorted
    EcoTextStyle red;
    red.hasColour = true;
    red.colourIndex = 11;
    red.bold = true;
    QTest::newRow("colour 11 is red") << red
                                      << QStringList{"p_bold=1", "p_colorB=0", "p_colorG=0", "p_colorR=255",
                                                     "p_italic=0", "p_underline=0"};
    EcoTextStyle outside = red;
    outside.colourIndex = 14;
    QTest::newRow("colour 14 has none") << outside << QStringList{"p_bold=1", "p_italic=0", "p_underline=0"};
    EcoTextStyle noSize;
    noSize.hasSize = true;
    noSize.size = 0;
    noSize.italic = true;
    QTest::newRow("size 0 writes none") << noSize << QStringList{"p_bold=0", "p_italic=1", "p_underline=0"};
    EcoTextStyle sized;
    sized.hasSize = true;
    sized.size = 12;
    sized.underline = true;
    sized.superscript = true;
    QTest::newRow("size 12, superscript not written")
        << sized << QStringList{"p_bold=0", "p_italic=0", "p_size=12", "p_underline=1"};
    EcoTextStyle unsetSize;
    unsetSize.size = 12;
    unsetSize.hasFont = true; // no font names in this file
    QTest::newRow("size without its flag, font without names")
        << unsetSize << QStringList{"p_bold=0", "p_italic=0", "p_underline=0"};
}

void TestEcoDecode::styleKeys()
{
    QFETCH(EcoTextStyle, style);
    QFETCH(QStringList, keys);
    EcoBinaryImport reader;
    reader.storeTextStyleKeys(QStringLiteral("p_"), style);
    QStringList written;
    for (auto it = reader.ecoStyleKeys().cbegin(); it != reader.ecoStyleKeys().cend(); ++it)
        written.append(it.key() + QLatin1Char('=') + it.value());
    written.sort();
    QCOMPARE(written, keys);
}

void TestEcoDecode::levelStylesAndNames()
{
    EcoNotepad notepad;
    notepad.levelStyles = {4, 4, 0, 7, 0, 0, 0, 0, 0};
    QCOMPARE(countDistinctLevelStyles(notepad), 2);
    notepad.levelStyles = {};
    QCOMPARE(countDistinctLevelStyles(notepad), 0);
    notepad.levelStyles = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    QCOMPARE(countDistinctLevelStyles(notepad), 9);

    QVERIFY(!isProperName(12, QStringLiteral("12")));
    QVERIFY(isProperName(12, QStringLiteral("012")));
    QVERIFY(isProperName(12, QStringLiteral("Projects")));
    QVERIFY(!isProperName(12, QString()));

    QCOMPARE(eccoPalette.size(), size_t(14));
    QCOMPARE(eccoPalette[7].red, 192);
    QCOMPARE(eccoPalette[13].blue, 255);
}

void TestEcoDecode::shortReadsGiveZero()
{
    const QByteArray bytes("\x01\x02\x03", 3);
    QCOMPARE(ecoU16(bytes, 1), quint16(0x0302));
    QCOMPARE(ecoU16(bytes, 2), quint16(0));
    QCOMPARE(ecoU32(bytes, 0), quint32(0));
    QCOMPARE(ecoU8(bytes, 3), quint8(0));
    QCOMPARE(ecoU8(bytes, -1), quint8(0));
    QCOMPARE(ecoF32(bytes, 0), 0.0f);
    QCOMPARE(ecoU16(bytes, qint64(1) << 40), quint16(0));
}

QTEST_GUILESS_MAIN(TestEcoDecode)
#include "tst_ecodecode.moc"
