#include "ecotestsupport.h"

#include <QTest>

#include <cmath>
#include <limits>

// Folders, their outline and the values they hold, and the placeholders for
// folders that other records name but the file lacks.
class TestEcoFolders : public QObject
{
    Q_OBJECT
private slots:
    void folders_data();
    void folders();
    void nameWarning();
    void outline_data();
    void outline();
    void numberValues_data();
    void numberValues();
    void dateValues_data();
    void dateValues();
    void otherValues_data();
    void otherValues();
    void placeholders();
    void mergingOutlineStarts();
};

namespace {

// "number level type name created rule link tickler colour system"
QString describeEcoFolders(const EcoFolder &folder)
{
    return QStringLiteral("%1 L%2 T%3 %4 |%5| r%6 k%7 t%8 c%9 s%10")
        .arg(folder.number)
        .arg(folder.level)
        .arg(folder.typeCode)
        .arg(folder.name, folder.createdDate)
        .arg(folder.ruleId)
        .arg(folder.linkFolder)
        .arg(int(folder.showInTickler))
        .arg(folder.ticklerColor)
        .arg(int(folder.isSystem));
}

QStringList describeAll(const QList<EcoFolder> &folders)
{
    QStringList list;
    for (const EcoFolder &folder : folders)
        list.append(describeEcoFolders(folder));
    return list;
}

// "index=text" of one folder's values, by ascending index.
QStringList valueList(const EcoBinaryImport &reader, int folder)
{
    const QHash<int, QString> values = reader.valueTexts().value(folder);
    QList<int> indexes = values.keys();
    std::sort(indexes.begin(), indexes.end());
    QStringList list;
    for (const int index : indexes)
        list.append(QStringLiteral("%1=%2").arg(index).arg(values.value(index)));
    return list;
}

} // namespace

void TestEcoFolders::folders_data()
{
    QTest::addColumn<QByteArray>("record"); // heap-3 record 5
    QTest::addColumn<QStringList>("folders");

    const QByteArray twoTexts = ecorec::textEntry(0) + ecorec::textEntry(0);
    QTest::newRow("17 bytes is no folder") << QByteArray(17, '\x01') << QStringList();
    // A record too short to reach its name is a nameless folder.
    QTest::newRow("18 bytes is one") << EcoBytes(18).u16(2, 3 << 5).append(ecoenc::countedText("Short")).bytes()
                                     << QStringList{"5 L0 T4 Imported Folder 5 || r5 k0 t0 c0 s0"};
    QTest::newRow("name after the entries") << ecorec::folder(4, "Alpha", twoTexts).bytes()
                                            << QStringList{"5 L0 T4 Alpha || r0 k0 t0 c0 s0"};
    QTest::newRow("name at 50 when the entries are missing")
        << ecorec::folder(4, "Beta", {}, 3).bytes() << QStringList{"5 L0 T4 Beta || r0 k0 t0 c0 s0"};
    QTest::newRow("an embedded counted text")
        << (ecorec::folder(4, QString(), twoTexts).bytes() + ecoenc::countedText("Gamma"))
        << QStringList{"5 L0 T4 Gamma || r0 k0 t0 c0 s0"};
    QTest::newRow("a counted text before the entries' end")
        << EcoBytes(ecorec::folder(4, QString())).u16(48, 9).put(50, ecoenc::countedText("Delta")).bytes()
        << QStringList{"5 L0 T4 Delta || r0 k0 t0 c0 s0"};
    QTest::newRow("created field 1") << EcoBytes(ecorec::folder(4, "A")).u32(6, 1).bytes()
                                     << QStringList{"5 L0 T4 A |1940-01-01| r0 k0 t0 c0 s0"};
    QTest::newRow("created 59999 is a day number") << EcoBytes(ecorec::folder(4, "A")).u32(6, 59999).bytes()
                                                   << QStringList{"5 L0 T4 A |2104-04-08| r0 k0 t0 c0 s0"};
    QTest::newRow("created 60000 with day field 0") << EcoBytes(ecorec::folder(4, "A")).u32(6, 60000).bytes()
                                                    << QStringList{"5 L0 T4 A || r0 k0 t0 c0 s0"};
    QTest::newRow("created packed")
        << EcoBytes(ecorec::folder(4, "A")).u32(6, ecoenc::packedDate(QDate(2003, 7, 4))).bytes()
        << QStringList{"5 L0 T4 A |2003-07-04| r0 k0 t0 c0 s0"};
    QTest::newRow("rule number and system bit")
        << EcoBytes(ecorec::folder(1, "Done")).u16(19, 33).u16(2, (0 << 5) | 0x8).bytes()
        << QStringList{"5 L0 T1 Done || r33 k0 t0 c0 s1"};
    QTest::newRow("tickler of a date folder")
        << EcoBytes(ecorec::folder(2, "Due")).u32(26, 0x2 | (5 << 14)).bytes()
        << QStringList{"5 L0 T2 Due || r0 k0 t1 c5 s0"};
    QTest::newRow("tickler of date type 12")
        << EcoBytes(ecorec::folder(12, "Due")).u32(26, 0x2 | (15 << 14) | 0xFF000000).bytes()
        << QStringList{"5 L0 T12 Due || r0 k0 t1 c15 s0"};
    QTest::newRow("the same bits on a text folder")
        << EcoBytes(ecorec::folder(4, "Note")).u32(26, 0x2 | (5 << 14)).bytes()
        << QStringList{"5 L0 T4 Note || r0 k0 t0 c0 s0"};
    QTest::newRow("link folder with byte 27 set") << EcoBytes(ecorec::folder(3, "Cost")).u8(27, 1).u16(28, 7).bytes()
                                                  << QStringList{"5 L0 T3 Cost || r0 k7 t0 c0 s0"};
    QTest::newRow("no link folder without it") << EcoBytes(ecorec::folder(3, "Cost")).u16(28, 7).bytes()
                                               << QStringList{"5 L0 T3 Cost || r0 k0 t0 c0 s0"};
    QTest::newRow("link folder on a text folder") << EcoBytes(ecorec::folder(4, "Cost")).u8(27, 1).u16(28, 7).bytes()
                                                  << QStringList{"5 L0 T4 Cost || r0 k0 t0 c0 s0"};
    QTest::newRow("an odd type code is kept") << ecorec::folder(7, "Odd").bytes()
                                              << QStringList{"5 L0 T7 Odd || r0 k0 t0 c0 s0"};
}

void TestEcoFolders::folders()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, folders);
    EcoFileBuilder builder;
    builder.setRecord(3, 5, record);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(describeAll(reader.ecoFolders()), folders);
    QCOMPARE(reader.warnings().size(), folders.filter("Imported Folder").size());
}

void TestEcoFolders::nameWarning()
{
    EcoFileBuilder builder;
    builder.setRecord(3, 12, ecorec::folder(4, QString()));
    builder.setRecord(3, 13, ecorec::folder(4, "Named"));
    EcoBinaryImport reader;
    QTest::ignoreMessage(QtWarningMsg, "[import] folder 12 has no recoverable name; preserving as \"Imported Folder 12\"");
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(describeAll(reader.ecoFolders()),
             QStringList({"12 L0 T4 Imported Folder 12 || r0 k0 t0 c0 s0", "13 L0 T4 Named || r0 k0 t0 c0 s0"}));
    QCOMPARE(reader.warnings(),
             QStringList{"Folder 12 had no recoverable name; imported as \"Imported Folder 12\"."});
}

void TestEcoFolders::outline_data()
{
    QTest::addColumn<QList<QList<int>>>("nodes"); // number, next, level, folder; kind 0x21 unless a fifth value
    QTest::addColumn<QStringList>("order");       // "folder:level"

    QTest::newRow("chains of 3 and 5")
        << QList<QList<int>>{{20, 21, 0, 1}, {21, 22, 1, 2}, {22, 0, 1, 3}, {30, 31, 0, 6}, {31, 32, 1, 5},
                             {32, 33, 2, 4}, {33, 34, 1, 7}, {34, 0, 0, 8}}
        << QStringList{"6:0", "5:1", "4:2", "7:1", "8:0", "1:0", "2:0", "3:0", "9:0", "10:0"};
    // The node of the missing folder is a view root naming it: a placeholder
    // keeps it, after all the others.
    QTest::newRow("a missing folder is skipped, a repeated one placed first")
        << QList<QList<int>>{{20, 21, 0, 3}, {21, 22, 1, 99}, {22, 23, 1, 2}, {23, 0, 2, 3}}
        << QStringList{"3:0", "2:1", "1:0", "4:0", "5:0", "6:0", "7:0", "8:0", "9:0", "10:0", "99:0"};
    QTest::newRow("a loop without a start is no outline")
        << QList<QList<int>>{{40, 41, 1, 1}, {41, 42, 1, 2}, {42, 40, 1, 3}, {50, 51, 3, 9}, {51, 0, 4, 10}}
        << QStringList{"9:3", "10:4", "1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "8:0"};
    QTest::newRow("a shared tail: the lower start wins")
        << QList<QList<int>>{{61, 62, 5, 1}, {60, 62, 6, 2}, {62, 63, 0, 3}, {63, 0, 0, 4}}
        << QStringList{"2:6", "3:0", "4:0", "1:0", "5:0", "6:0", "7:0", "8:0", "9:0", "10:0"};
    QTest::newRow("a tail into a loop counts the loop once")
        << QList<QList<int>>{{70, 71, 0, 5}, {71, 72, 1, 6}, {72, 71, 2, 7}, {80, 81, 0, 1}, {81, 0, 0, 2}}
        << QStringList{"5:0", "6:1", "7:2", "1:0", "2:0", "3:0", "4:0", "8:0", "9:0", "10:0"};
    QTest::newRow("a next to a self is a loop of one")
        << QList<QList<int>>{{20, 21, 2, 4}, {21, 21, 3, 3}}
        << QStringList{"4:2", "3:3", "1:0", "2:0", "5:0", "6:0", "7:0", "8:0", "9:0", "10:0"};
    QTest::newRow("records of other notepads are no nodes")
        << QList<QList<int>>{{20, 21, 0, 2, 0x22}, {21, 0, 1, 3, 0x01}, {30, 0, 4, 8}}
        << QStringList{"8:4", "1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "9:0", "10:0"};
    QTest::newRow("no nodes") << QList<QList<int>>{}
                              << QStringList{"1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "8:0", "9:0", "10:0"};
}

void TestEcoFolders::outline()
{
    QFETCH(QList<QList<int>>, nodes);
    QFETCH(QStringList, order);
    EcoFileBuilder builder;
    for (int folder = 1; folder <= 10; ++folder)
        builder.setRecord(3, folder, ecorec::folder(4, QStringLiteral("F%1").arg(folder)));
    for (const QList<int> &node : nodes) {
        EcoBytes record = ecorec::treeNode(node.at(1), node.at(2), node.at(3));
        if (node.size() > 4)
            record.u8(22, node.at(4));
        builder.setRecord(2, node.at(0), record);
    }
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList placed;
    for (const EcoFolder &folder : reader.ecoFolders())
        placed.append(QStringLiteral("%1:%2").arg(folder.number).arg(folder.level));
    QCOMPARE(placed, order);
}

void TestEcoFolders::numberValues_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("3") << 3.0f << "3";
    QTest::newRow("2.5") << 2.5f << "2.5";
    QTest::newRow("1e10") << 1e10f << "1e+10";
    QTest::newRow("-0.25") << -0.25f << "-0.25";
    QTest::newRow("1e9 is not whole here") << 1e9f << "1e+09";
    QTest::newRow("999999936, the float below 1e9") << 999999936.0f << "999999936";
    QTest::newRow("-123456") << -123456.0f << "-123456";
    QTest::newRow("six digits") << 123456.7f << "123457";
    QTest::newRow("minus zero") << -0.0f << "0";
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << "nan";
    QTest::newRow("negative nan") << -std::numeric_limits<float>::quiet_NaN() << "nan";
    QTest::newRow("inf") << std::numeric_limits<float>::infinity() << "inf";
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << "-inf";
    QTest::newRow("tiny") << 1.5e-7f << "1.5e-07";
}

void TestEcoFolders::numberValues()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    EcoFileBuilder builder;
    builder.setRecord(3, 5, ecorec::folder(3, "Amount", ecorec::numberEntry(value)));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(valueList(reader, 5), QStringList{"0=" + text});
    QCOMPARE(reader.folderTypeCodes().value(5), 3);
}

void TestEcoFolders::dateValues_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("advance");
    QTest::addColumn<quint32>("timeBits");   // the u32 at offset 4
    QTest::addColumn<int>("recurrence");
    QTest::addColumn<quint32>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details"); // start end multi carry advance type interval end pattern colour tickler

    const quint32 nineToTen = (109u << 6) | (121u << 15);
    QTest::newRow("day 365 is none") << 365 << 0 << 0u << 0 << 0u << "" << "";
    QTest::newRow("day 366") << 366 << 0 << 0u << 0 << 0u << "1940-12-31" << "";
    QTest::newRow("day 49999") << 49999 << 0 << 0u << 0 << 0u << "2076-11-20" << "";
    QTest::newRow("day 50000 is none") << 50000 << 0 << 0u << 0 << 0u << "" << "";
    QTest::newRow("advance days") << 400 << 3 << 0u << 0 << 0u << "1941-02-06" << "0 0 0 0 3 0 0 || 0 0 0";
    QTest::newRow("times and multi-day") << 30000 << (2 << 7) << nineToTen << 0 << 0u << "2022-02-18"
                                         << "109 121 2 0 0 0 0 || 0 0 0";
    QTest::newRow("slot 289 is none") << 30000 << 0 << ((289u << 6) | (290u << 15)) << 0 << 0u << "2022-02-18" << "";
    QTest::newRow("carry forward, tickler and colour")
        << 30000 << 0 << (31u | 0x20u | (9u << 24)) << 0 << 0u << "2022-02-18" << "0 0 0 31 0 0 0 || 0 9 1";
    QTest::newRow("weekly Sunday") << 30000 << 0 << 0u << 2 << 1u << "2022-02-18" << "0 0 0 0 0 2 1 || 64 0 0";
    QTest::newRow("weekly Monday") << 30000 << 0 << 0u << 2 << 2u << "2022-02-18" << "0 0 0 0 0 2 1 || 1 0 0";
    // 2022-02-16 is a Wednesday.
    QTest::newRow("weekly without days") << 29998 << 0 << 0u << 2 << 0u << "2022-02-16" << "0 0 0 0 0 2 1 || 4 0 0";
    QTest::newRow("weekly without days on a Sunday")
        << 30002 << 0 << 0u << 2 << 0u << "2022-02-20" << "0 0 0 0 0 2 1 || 64 0 0";
    QTest::newRow("monthly keeps its pattern") << 30000 << 0 << 0u << 3 << 0x80000015u << "2022-02-18"
                                               << "0 0 0 0 0 3 1 || 21 0 0";
    QTest::newRow("no recurrence keeps a pattern") << 30000 << 0 << 0u << 0 << 5u << "2022-02-18"
                                                   << "0 0 0 0 0 0 0 || 5 0 0";
}

void TestEcoFolders::dateValues()
{
    QFETCH(int, day);
    QFETCH(int, advance);
    QFETCH(quint32, timeBits);
    QFETCH(int, recurrence);
    QFETCH(quint32, pattern);
    QFETCH(QString, text);
    QFETCH(QString, details);
    EcoBytes date(24);
    date.u16(0, day).u16(2, advance).u32(4, timeBits).u8(10, recurrence).u32(18, pattern);
    EcoFileBuilder builder;
    builder.setGeneral(300, ecoenc::u16(301));
    builder.setGeneral(301, EcoBytes(24).append(date).bytes());
    builder.setRecord(3, 5, EcoBytes(ecorec::folder(2, "Due", ecorec::dateEntry(1))).u16(38, 300));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(valueList(reader, 5), text.isEmpty() ? QStringList() : QStringList{"0=" + text});
    const auto found = reader.valueDetails().value(5).constFind(0);
    QString described;
    if (found != reader.valueDetails().value(5).cend()) {
        const FolderValueDetails &d = found.value();
        described = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 |%8| %9 %10 %11")
                        .arg(d.start_time)
                        .arg(d.end_time)
                        .arg(d.multi_days)
                        .arg(d.carry_forward)
                        .arg(d.advance_warning)
                        .arg(d.recurring_type)
                        .arg(d.recurring_interval)
                        .arg(d.recurring_end)
                        .arg(d.recurring_pattern)
                        .arg(d.tickler_color)
                        .arg(int(d.show_in_tickler));
    }
    QCOMPARE(described, details);
}

void TestEcoFolders::otherValues_data()
{
    QTest::addColumn<QByteArray>("record"); // heap-3 record 5
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("choices");

    QTest::newRow("text up to its zero byte")
        << ecorec::folder(4, "Note", ecorec::textEntry(400)).bytes() << QStringList{"0=abc"} << QStringList();
    QTest::newRow("text starting with zero")
        << ecorec::folder(4, "Note", ecorec::textEntry(401)).bytes() << QStringList() << QStringList();
    QTest::newRow("text of a missing record")
        << ecorec::folder(4, "Note", ecorec::textEntry(499) + ecorec::textEntry(0) + ecorec::textEntry(402)).bytes()
        << QStringList{"2=Caf\u00E9 \u2013 ok"} << QStringList();
    const QByteArray popups = ecorec::popupEntry(1) + ecorec::popupEntry(0) + ecorec::popupEntry(7);
    QTest::newRow("pop-up choices skip empty texts")
        << EcoBytes(ecorec::folder(5, "Pick", popups)).u16(26, 410).bytes()
        << QStringList{"0=B", "1=A", "2=popup[7]"} << QStringList{"A", "B"};
    QTest::newRow("pop-up without a choice list")
        << ecorec::folder(5, "Pick", popups).bytes() << QStringList{"0=popup[1]", "1=popup[0]", "2=popup[7]"}
        << QStringList();
    QTest::newRow("pop-up folder without entries gets no choices")
        << EcoBytes(ecorec::folder(5, "Pick")).u16(26, 410).bytes() << QStringList() << QStringList();
    QTest::newRow("entries cut by the record's end keep the whole ones")
        << ecorec::folder(4, QString(), ecorec::textEntry(400) + ecorec::textEntry(400) + "\x90", 3).bytes()
        << QStringList{"0=abc", "1=abc"} << QStringList();
    QTest::newRow("65535 entries in a 60-byte record")
        << EcoBytes(ecorec::folder(4, QString(), ecorec::textEntry(400) + ecorec::textEntry(400) + "xy"))
               .u16(48, 65535)
               .bytes()
        << QStringList{"0=abc", "1=abc"} << QStringList();
    QTest::newRow("check marks have no values")
        << ecorec::folder(1, "Done", ecorec::checkEntry() + ecorec::checkEntry()).bytes() << QStringList()
        << QStringList();
}

void TestEcoFolders::otherValues()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, values);
    QFETCH(QStringList, choices);
    EcoFileBuilder builder;
    builder.setGeneral(400, QByteArray("abc\0def", 7));
    builder.setGeneral(401, QByteArray("\0abc", 4));
    builder.setGeneral(402, ecoenc::cp1252(QStringLiteral("Caf\u00E9 \u2013 ok")));
    builder.setStringList(410, 456, {"A", "", "B"});
    builder.setRecord(3, 5, record);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(valueList(reader, 5), values);
    QCOMPARE(reader.valueTexts().contains(5), !values.isEmpty());
    QCOMPARE(reader.popupChoicesByFolder().value(5), choices);
    QCOMPARE(reader.popupChoicesByFolder().contains(5), !choices.isEmpty());
    QCOMPARE(reader.ecoFolders().value(0).choices, choices);
}

void TestEcoFolders::placeholders()
{
    EcoFileBuilder builder;
    builder.setRecord(3, 5, QByteArray(17, 'x'));
    builder.setRecord(3, 6, ecorec::folder(4, "Kept"));
    ecorec::Item item;
    item.text = "one";
    item.refs = {{5, 0}, {6, 0}, {0, 3}, {5, 1}};
    builder.setRecord(4, 1, ecorec::item(item));
    item.refs = {{5, 2}, {21, 0}};
    builder.setRecord(4, 2, ecorec::item(item));
    EcoBinaryImport reader;
    QTest::ignoreMessage(QtWarningMsg, "[import] referenced folder 5 was missing from folder outline; preserving as "
                                       "\"Imported Folder 5\"");
    QTest::ignoreMessage(QtWarningMsg, "[import] referenced folder 21 was missing from folder outline; preserving as "
                                       "\"Imported Folder 21\"");
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(describeAll(reader.ecoFolders()),
             QStringList({"6 L0 T4 Kept || r0 k0 t0 c0 s0", "5 L0 T4 Imported Folder 5 || r0 k0 t0 c0 s0",
                          "21 L0 T4 Imported Folder 21 || r0 k0 t0 c0 s0"}));
    QCOMPARE(reader.warnings(),
             QStringList({"Referenced folder 5 was missing from the folder outline; imported as \"Imported Folder 5\".",
                          "Referenced folder 21 was missing from the folder outline; imported as \"Imported Folder "
                          "21\"."}));
}

void TestEcoFolders::mergingOutlineStarts()
{
    // 10,000 starts merge into one chain of 50,000 nodes.
    EcoFileBuilder builder;
    for (int folder = 1; folder <= 300; ++folder)
        builder.setRecord(3, folder, ecorec::folder(4, QStringLiteral("F%1").arg(folder)));
    for (int node = 1; node <= 50000; ++node)
        builder.setRecord(2, node, ecorec::treeNode(node < 50000 ? node + 1 : 0, node % 7, 1 + (node * 37) % 300));
    for (int start = 0; start < 10000; ++start)
        builder.setRecord(2, 50001 + start, ecorec::treeNode(1 + start * 5, 9, 300));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoFolders().size(), 300);
    // The start onto node 1 has the longest chain; its own folder comes first.
    QCOMPARE(reader.ecoFolders().first().number, 300);
    QCOMPARE(reader.ecoFolders().first().level, 9);
    QCOMPARE(reader.ecoFolders().at(1).number, 1 + 37 % 300);
    QCOMPARE(reader.ecoFolders().at(1).level, 1);
}

QTEST_GUILESS_MAIN(TestEcoFolders)
#include "tst_ecofolders.moc"
