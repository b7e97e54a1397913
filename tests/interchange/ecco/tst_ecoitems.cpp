#include "ecotestsupport.h"

#include <QTest>

// The item outline: links cleaned of damage, depths, preorder, and the body of
// each record (text, folder references and character formats).
class TestEcoItems : public QObject
{
    Q_OBJECT
private slots:
    void outline_data();
    void outline();
    void body_data();
    void body();
    void createdDates_data();
    void createdDates();
    void deepChainAndLoop_data();
    void deepChainAndLoop();
};

namespace {

using Links = QList<QList<int>>; // number, parent, next

QByteArray itemRecord(int parent, int next, const QString &text = QStringLiteral("x"))
{
    ecorec::Item item;
    item.parent = parent;
    item.next = next;
    item.text = text;
    return ecorec::item(item);
}

QString refs(const EcoItem &item)
{
    QStringList list;
    for (const EcoValueRef &ref : item.valueRefs)
        list.append(QStringLiteral("%1/%2").arg(ref.folder).arg(ref.valueIndex));
    return list.join(QLatin1Char(' '));
}

} // namespace

void TestEcoItems::outline_data()
{
    QTest::addColumn<Links>("links");
    QTest::addColumn<QString>("order"); // "number:depth" in outline order

    QTest::newRow("nested with sibling chains")
        << Links{{1, 0, 4}, {2, 1, 0}, {3, 1, 2}, {4, 0, 0}, {5, 3, 0}} << "1:0 3:1 5:2 2:1 4:0";
    QTest::newRow("a self-parent is top-level") << Links{{1, 1, 2}, {2, 0, 0}} << "1:0 2:0";
    QTest::newRow("a missing parent: top-level, siblings keep their chain")
        << Links{{1, 0, 0}, {2, 9, 0}, {3, 9, 2}} << "1:0 3:0 2:0";
    QTest::newRow("two items naming each other follow the rest")
        << Links{{1, 0, 0}, {2, 3, 0}, {3, 2, 0}, {4, 0, 1}} << "4:0 1:0 2:2 3:2";
    QTest::newRow("what hangs from a loop follows it, deeper")
        << Links{{1, 2, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}} << "4:0 1:2 2:2 3:2";
    QTest::newRow("a next-sibling loop") << Links{{1, 0, 2}, {2, 0, 3}, {3, 0, 1}} << "1:0 2:0 3:0";
    QTest::newRow("a next to itself or a missing item") << Links{{1, 0, 1}, {2, 0, 7}} << "1:0 2:0";
    QTest::newRow("a next that leaves its parent") << Links{{1, 0, 0}, {2, 1, 3}, {3, 0, 0}} << "1:0 2:1 3:0";
    QTest::newRow("a short record is no item")
        << Links{{1, 0, 0}, {2, 1, 0}, {3, 2, 0, 11}} << "1:0 2:1";
}

void TestEcoItems::outline()
{
    QFETCH(Links, links);
    QFETCH(QString, order);
    EcoFileBuilder builder;
    for (const QList<int> &link : links) {
        QByteArray record = itemRecord(link.at(1), link.at(2));
        if (link.size() > 3)
            record = EcoBytes(record.left(link.at(3))).u16(6, link.at(1));
        builder.setRecord(4, link.at(0), record);
    }
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList walked;
    for (const EcoItem &item : reader.ecoItems())
        walked.append(QStringLiteral("%1:%2").arg(item.number).arg(item.depth));
    QCOMPARE(walked.join(QLatin1Char(' ')), order);
}

void TestEcoItems::body_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refs");
    QTest::addColumn<int>("formats");

    ecorec::Item plain;
    plain.text = QStringLiteral("Call Anna");
    plain.refs = {{7, 2}, {0, 5}};
    QTest::newRow("text and references") << ecorec::item(plain).bytes() << "Call Anna" << "7/2 0/5" << 0;

    ecorec::Item lines = plain;
    lines.text = QStringLiteral("a\tb\nc\rd");
    QTest::newRow("tab and line breaks stay") << ecorec::item(lines).bytes() << "a\tb\nc\rd" << "7/2 0/5" << 0;
    ecorec::Item bell = plain;
    bell.text = QStringLiteral("ring\u0007");
    QTest::newRow("a byte 7 empties the text, references stay")
        << ecorec::item(bell).bytes() << "" << "7/2 0/5" << 0;

    ecorec::Item longHeader = plain;
    longHeader.longTextHeader = true;
    QTest::newRow("bit 7 moves the length on") << ecorec::item(longHeader).bytes() << "Call Anna" << "7/2 0/5" << 0;
    QTest::newRow("the same record without the bit")
        << EcoBytes(ecorec::item(longHeader)).u8(35 + 8, 0).bytes() << "" << "7/2 0/5" << 0;

    ecorec::Item formatted = plain;
    formatted.formats = {{0, 1}, {4, 3}};
    QTest::newRow("two formats") << ecorec::item(formatted).bytes() << "Call Anna" << "7/2 0/5" << 2;
    for (int i = 2; i < 200; ++i)
        formatted.formats.append({i, 1});
    QTest::newRow("count byte 199 gives 200") << ecorec::item(formatted).bytes() << "Call Anna" << "7/2 0/5" << 200;
    formatted.formats.append({300, 1});
    QTest::newRow("201 formats are too many") << ecorec::item(formatted).bytes() << "Call Anna" << "7/2 0/5" << 0;

    // g at the text's end says how many 4-byte groups precede the formats.
    ecorec::Item skip = plain;
    skip.formats = {{1, 2}};
    const int end = 39 + 8 + int(plain.text.size());
    const auto withGroups = [&](int g) {
        EcoBytes record(ecorec::item(skip).bytes().left(end));
        record.u16(end, g);
        const int p = end + 4 * (g + 1);
        record.u8(p + 2, 0).u16(p + 3, 1).u16(p + 5, 2);
        return record.bytes();
    };
    QTest::newRow("g 499 is read") << withGroups(499) << "Call Anna" << "7/2 0/5" << 1;
    QTest::newRow("g 500 ends the body") << withGroups(500) << "Call Anna" << "7/2 0/5" << 0;
    QTest::newRow("g 65535 in a short record")
        << EcoBytes(ecorec::item(skip)).u16(end, 65535).bytes() << "Call Anna" << "7/2 0/5" << 0;

    // A damaged reference count: the text comes from the fallback scan.
    EcoBytes damaged(40);
    damaged.u16(32, 201).u16(40, 6).put(42, "Agenda").resize(60);
    QTest::newRow("b 201 gives the fallback text") << damaged.bytes() << "Agenda" << "" << 0;
    QTest::newRow("b 65535 in a short record") << EcoBytes(damaged).u16(32, 65535).bytes() << "Agenda" << "" << 0;
    QTest::newRow("references past the record's end")
        << EcoBytes(damaged).u16(32, 3).resize(45).bytes() << "" << "" << 0;
    QTest::newRow("a fallback too short so late")
        << EcoBytes(60).u16(32, 201).u16(47, 2).put(49, "ab").bytes() << "" << "" << 0;
    QTest::newRow("fewer than 34 bytes") << QByteArray(33, '\0') << "" << "" << 0;
    QTest::newRow("a header past the record") << EcoBytes(38).u16(32, 1).u16(34, 4).bytes() << "" << "4/0" << 0;
    QTest::newRow("a text running past the record")
        << ecorec::item(plain).bytes().left(39 + 8 + 4) << "" << "7/2 0/5" << 0;
    QTest::newRow("Windows-1252 text") << EcoBytes(ecorec::item(plain)).put(39 + 8, "Caf\xe9 \x96 ").bytes()
                                       << "Caf\u00E9 \u2013 na" << "7/2 0/5" << 0;
}

void TestEcoItems::body()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, text);
    QFETCH(QString, refs);
    QFETCH(int, formats);
    EcoFileBuilder builder;
    builder.setRecord(4, 3, record);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoItems().size(), 1);
    const EcoItem &item = reader.ecoItems().first();
    QCOMPARE(item.text, text);
    QCOMPARE(::refs(item), refs);
    QList<int> folders;
    for (const EcoValueRef &ref : item.valueRefs)
        folders.append(ref.folder);
    QCOMPARE(item.folders(), folders);
    QCOMPARE(item.formatRefs.size(), formats);
    if (formats == 2)
        QCOMPARE(item.formatRefs.at(1), (EcoFormatRef{4, 3}));
}

void TestEcoItems::createdDates_data()
{
    QTest::addColumn<quint32>("created");
    QTest::addColumn<QString>("date");
    QTest::newRow("0") << 0u << "";
    QTest::newRow("70000 is packed") << 70000u << "1940-01-01";
    QTest::newRow("30000 is a day number") << 30000u << "2022-02-18";
    QTest::newRow("packed") << ecoenc::packedDate(QDate(2011, 9, 30)) << "2011-09-30";
    QTest::newRow("65535 is a day number") << 65535u << "2119-06-05";
    QTest::newRow("65536 is packed") << 65536u << "1940-01-01";
    QTest::newRow("packed without a day, too big for a day number") << (1u << 21) << "";
}

void TestEcoItems::createdDates()
{
    QFETCH(quint32, created);
    QFETCH(QString, date);
    ecorec::Item item;
    item.created = created;
    item.homeFolder = 17;
    EcoFileBuilder builder;
    builder.setRecord(4, 1, ecorec::item(item));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoItems().value(0).createdDate, date);
    QCOMPARE(reader.ecoItems().value(0).homeFolder, 17);
}

void TestEcoItems::deepChainAndLoop_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("a parent chain 65535 deep") << false;
    QTest::newRow("a parent loop of 65535 items") << true;
}

void TestEcoItems::deepChainAndLoop()
{
    QFETCH(bool, loop);
    constexpr int Count = 65535;
    EcoFileBuilder builder;
    for (int number = 1; number <= Count; ++number)
        builder.setRecord(4, number, itemRecord(loop ? number % Count + 1 : number - 1, 0));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    const QList<EcoItem> &items = reader.ecoItems();
    QCOMPARE(items.size(), Count);
    // Each item once; along the chain each is one deeper, in a loop all reach the whole loop.
    for (int i = 0; i < Count; ++i) {
        QCOMPARE(items.at(i).number, i + 1);
        QCOMPARE(items.at(i).depth, loop ? Count : i);
    }
}

QTEST_GUILESS_MAIN(TestEcoItems)
#include "tst_ecoitems.moc"
