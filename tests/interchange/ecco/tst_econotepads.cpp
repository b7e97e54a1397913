#include "ecotestsupport.h"

#include <QTest>

// Notepads: their names from the best name list or from a scan of the file,
// their order, kinds, columns and level styles, and the view roots that hold
// their items.
class TestEcoNotepads : public QObject
{
    Q_OBJECT
private slots:
    void withoutHeaps();
    void names_data();
    void names();
    void nameScan();
    void nameScanIsBounded();
    void order();
    void kinds_data();
    void kinds();
    void columns_data();
    void columns();
    void layoutWarning();
    void viewRoots();
    void damagedRecords();
};

namespace {

using NameList = QList<QPair<QString, int>>; // (name, notepad) per entry
using NameLists = QList<NameList>;

void addNotepads(EcoFileBuilder &builder, const QList<int> &numbers, int kind = 1)
{
    for (const int number : numbers)
        builder.setRecord(6, number, ecorec::notepad(kind));
}

// Name lists as general records 20, 21, ... with their string lists.
void addNameLists(EcoFileBuilder &builder, const NameLists &lists)
{
    for (int l = 0; l < lists.size(); ++l) {
        QStringList texts;
        QList<QPair<int, int>> entries;
        for (const auto &entry : lists.at(l)) {
            entries.append({int(texts.size()), entry.second});
            texts.append(entry.first);
        }
        builder.setGeneral(20 + l, ecorec::nameList(builder.addStringList(texts), entries));
    }
}

QString namesOf(const EcoBinaryImport &reader)
{
    QStringList names;
    for (const EcoNotepad &notepad : reader.ecoNotepads())
        names.append(QStringLiteral("%1:%2").arg(notepad.id).arg(notepad.name));
    return names.join(QLatin1String(", "));
}

QString columnsOf(const EcoNotepad &notepad)
{
    QStringList columns;
    for (const EcoNotepadColumn &c : notepad.columns)
        columns.append(QStringLiteral("f%1 w%2 s%3%4%5%6%7%8")
                           .arg(c.folderId)
                           .arg(c.width)
                           .arg(c.sortMode)
                           .arg(c.isTextColumn ? " text" : "", c.displayMode ? " display" : "",
                                c.suppressed ? " suppressed" : "", c.visible ? "" : " hidden",
                                c.wordWrap ? " wrap" : ""));
    return columns.join(QLatin1String("; "));
}

QString intList(const QList<int> &numbers)
{
    QStringList list;
    for (const int number : numbers)
        list.append(QString::number(number));
    return list.join(QLatin1Char(' '));
}

} // namespace

void TestEcoNotepads::withoutHeaps()
{
    EcoFileBuilder none;
    none.setGeneral(7, EcoBytes(600));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, none));
    QVERIFY(reader.ecoNotepads().isEmpty());
    QVERIFY(reader.ecoViewRoots().isEmpty());

    // A notepad with a content root but no heap 2: no roots and no warning.
    EcoFileBuilder noViews;
    noViews.setRecord(6, 1, ecorec::notepad(3, 40));
    QVERIFY(parseBuilt(reader, noViews));
    QCOMPARE(namesOf(reader), QStringLiteral("1:Folder"));
    QVERIFY(reader.ecoViewRoots().isEmpty());
    QVERIFY(reader.warnings().isEmpty());
}

void TestEcoNotepads::names_data()
{
    QTest::addColumn<QList<int>>("notepads");
    QTest::addColumn<NameLists>("lists");
    QTest::addColumn<QString>("names");

    const QList<int> five = {1, 2, 3, 4, 5};
    QTest::newRow("built-in names") << QList<int>{1, 2, 3, 4} << NameLists{}
                                    << "1:Folder, 2:Calendar, 3:PhoneBook, 4:Appointments";
    QTest::newRow("a list naming a missing notepad is ignored whole")
        << five << NameLists{{{"Projects", 5}, {"Other", 9}}}
        << "1:Folder, 2:Calendar, 3:PhoneBook, 4:Appointments, 5:Notepad 5";
    QTest::newRow("more user notepads win") << QList<int>{1, 2, 3, 4, 5, 6}
                                            << NameLists{{{"Alpha", 5}, {"Home", 1}}, {{"Beta", 5}, {"Gamma", 6}}}
                                            << "1:Folder, 2:Calendar, 3:PhoneBook, 4:Appointments, 5:Beta, 6:Gamma";
    QTest::newRow("then more notepads") << five << NameLists{{{"Beta", 5}}, {{"Alpha", 5}, {"Root", 1}}}
                                        << "1:Root, 2:Calendar, 3:PhoneBook, 4:Appointments, 5:Alpha";
    QTest::newRow("then the longer list") << five << NameLists{{{"Alpha", 5}}, {{"Beta", 5}, {"2", 2}}}
                                          << "1:Folder, 2:Calendar, 3:PhoneBook, 4:Appointments, 5:Beta";
    QTest::newRow("equal lists: the lower record") << five << NameLists{{{"Alpha", 5}}, {{"Beta", 5}}}
                                                   << "1:Folder, 2:Calendar, 3:PhoneBook, 4:Appointments, 5:Alpha";
    QTest::newRow("built-in notepads renamed") << QList<int>{1, 2, 3, 4}
                                               << NameLists{{{"Outline", 1}, {"Diary", 2}}}
                                               << "1:Outline, 2:Diary, 3:PhoneBook, 4:Appointments";
    QTest::newRow("a name that is the number") << QList<int>{1, 12} << NameLists{{{"12", 12}}}
                                               << "1:Folder, 12:Notepad 12";
    QTest::newRow("trailing dots dropped") << QList<int>{5} << NameLists{{{"Ideas...", 5}}} << "5:Ideas";
}

void TestEcoNotepads::names()
{
    QFETCH(QList<int>, notepads);
    QFETCH(NameLists, lists);
    QFETCH(QString, names);
    EcoFileBuilder builder;
    addNotepads(builder, notepads);
    addNameLists(builder, lists);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(namesOf(reader), names);
    QVERIFY(reader.warnings().isEmpty());
}

void TestEcoNotepads::nameScan()
{
    // An archive without name records: a name list and its strings lie
    // elsewhere in the file, and the scan finds them.
    EcoFileBuilder builder;
    addNotepads(builder, {1, 2, 3, 4, 5, 6});
    EcoBytes lookAlike(8);
    lookAlike.u8(0, 5).u16(1, 2);
    lookAlike.append(EcoBytes(5).u8(0, 1).u16(1, 5)).append(EcoBytes(5).u8(0, 0).u16(1, 6));
    lookAlike.append(QByteArray("\x05" "Plans" "\x0b" "Journal...\0" "\x04" "Misc", 23)).resize(60);
    builder.addSegment(900, lookAlike);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(namesOf(reader),
             QStringLiteral("1:Folder, 2:Calendar, 3:PhoneBook, 4:Appointments, 5:Journal, 6:Plans"));
}

void TestEcoNotepads::nameScanIsBounded()
{
    // Thousands of look-alike name lists, none with a proper name: the scan
    // stops after its limit with a note in the log.
    EcoFileBuilder builder;
    addNotepads(builder, {1, 2, 3, 4, 5});
    const int strings = builder.addStringList({QStringLiteral("5")});
    for (int i = 0; i < 6000; ++i) {
        EcoBytes list = ecorec::nameList(strings, {{0, 5}});
        list.append("\x02" "ab" "\x02" "cd");
        builder.setGeneral(2000 + i, list);
    }
    EcoBinaryImport reader;
    QTest::ignoreMessage(QtWarningMsg, "[import] notepad name scan stopped after 4096 candidate lists");
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoNotepads().size(), 5);
    // Each look-alike's own strings are "ab" and "cd": index 0 names notepad 5.
    QCOMPARE(reader.ecoNotepads().last().name, QStringLiteral("ab"));
}

void TestEcoNotepads::order()
{
    EcoFileBuilder builder;
    addNotepads(builder, {1, 2, 7, 8, 9});
    builder.setGeneral(7, EcoBytes(600).u16(162, 30));
    builder.setGeneral(30, ecorec::nameList(0, {{0, 7}, {0, 2}, {0, 9}, {0, 7}, {0, 40}}));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(namesOf(reader), QStringLiteral("1:Folder, 2:Calendar, 7:Notepad 7, 9:Notepad 9, 8:Notepad 8"));

    // A record of 215 bytes is no notepad, and says nothing.
    builder.setRecord(6, 8, QByteArray(215, '\0'));
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(namesOf(reader), QStringLiteral("1:Folder, 2:Calendar, 7:Notepad 7, 9:Notepad 9"));
    QVERIFY(reader.warnings().isEmpty());
}

void TestEcoNotepads::kinds_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("kind");
    QTest::newRow("0") << 0 << "Calendar";
    QTest::newRow("1") << 1 << "Notepad";
    QTest::newRow("2") << 2 << "PhoneBook";
    QTest::newRow("3") << 3 << "Folder";
    QTest::newRow("9") << 9 << "type9";
}

void TestEcoNotepads::kinds()
{
    QFETCH(int, code);
    QFETCH(QString, kind);
    EcoFileBuilder builder;
    builder.setRecord(6, 5, ecorec::notepad(code, 0, 0, 0, {4, 4, 0, 7}));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoNotepads().value(0).kind, kind);
    QCOMPARE(reader.ecoNotepads().value(0).levelStyles, (std::array<int, 9>{4, 4, 0, 7, 0, 0, 0, 0, 0}));
}

void TestEcoNotepads::columns_data()
{
    using Layout = QList<ecorec::LayoutEntry>;
    using Order = QList<QPair<int, int>>;
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("folders");
    QTest::addColumn<int>("textStyle");

    QTest::newRow("text column and two folders")
        << Layout{{0x83, 0, 0, false, 6}, {3, 12, 2, true, 0}, {0x07, 13, 1, false, 0}}
        << Order{{0, 300}, {1, 100}, {2, 80}} << "f0 w300 s0 text; f12 w100 s2 wrap; f13 w80 s1 display" << "12 13"
        << 6;
    QTest::newRow("hidden, suppressed and missing entries")
        << Layout{{0x01, 12, 0, false, 3}, {0x13, 13, 0, false, 0}, {0x83, 14, 0, false, 0}}
        << Order{{0, 50}, {1, 60}, {2, 70}, {9, 40}}
        << "f12 w50 s0 hidden; f13 w60 s0 suppressed; f14 w70 s0 text; f0 w40 s0" << "" << 3;
    QTest::newRow("the first text column gives the style")
        << Layout{{3, 12, 0, false, 4}, {0x83, 0, 0, false, 8}, {0x83, 0, 0, false, 9}} << Order{{0, 10}}
        << "f12 w10 s0" << "12" << 8;
    QTest::newRow("a folder shown twice") << Layout{{3, 12, 0, false, 0}} << Order{{0, 10}, {0, 20}}
                                          << "f12 w10 s0; f12 w20 s0" << "12 12" << 0;
}

void TestEcoNotepads::columns()
{
    using Layout = QList<ecorec::LayoutEntry>;
    using Order = QList<QPair<int, int>>;
    QFETCH(Layout, layout);
    QFETCH(Order, order);
    QFETCH(QString, columns);
    QFETCH(QString, folders);
    QFETCH(int, textStyle);
    EcoFileBuilder builder;
    builder.setRecord(6, 5, ecorec::notepad(1, 0, 40, 41));
    builder.setGeneral(40, ecorec::columnLayout(layout));
    builder.setGeneral(41, ecorec::columnOrder(order));
    for (const int folder : {12, 13, 14})
        builder.setRecord(3, folder, ecorec::folder(4, QStringLiteral("F%1").arg(folder)));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    const EcoNotepad notepad = reader.ecoNotepads().value(0);
    QCOMPARE(columnsOf(notepad), columns);
    QCOMPARE(intList(notepad.folderIds), folders);
    QCOMPARE(notepad.textStyle, textStyle);
    QVERIFY(reader.warnings().isEmpty());
}

void TestEcoNotepads::layoutWarning()
{
    EcoFileBuilder builder;
    builder.setRecord(6, 5, ecorec::notepad(1, 0, 40, 41));
    builder.setGeneral(41, ecorec::columnOrder({{0, 300}, {1, 90}}));
    addNameLists(builder, {{{"Projects", 5}}});
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    const EcoNotepad notepad = reader.ecoNotepads().value(0);
    QCOMPARE(columnsOf(notepad), QStringLiteral("f0 w300 s0; f0 w90 s0"));
    QVERIFY(notepad.folderIds.isEmpty());
    QCOMPARE(reader.warnings(),
             QStringList{"Notepad \"Projects\": its column layout (record 40) is missing from the file — this is "
                         "normal for Ecco archive files — so it was imported with no columns and they need to be "
                         "re-added."});

    // A record of another type in its place: the same columns, no warning.
    builder.setGeneral(40, EcoBytes(40).u8(0, 30).u16(1, 1));
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(columnsOf(reader.ecoNotepads().value(0)), QStringLiteral("f0 w300 s0; f0 w90 s0"));
    QVERIFY(reader.warnings().isEmpty());
}

void TestEcoNotepads::viewRoots()
{
    EcoFileBuilder builder;
    // Notepad 5 owns 10 -> 12 -> back to 10; notepads 6 and 8 both reach 11,
    // which goes to 8, the later. Notepad 7's root is missing.
    for (const int notepad : {5, 6, 7, 8})
        builder.setRecord(6, notepad, ecorec::notepad(1, QList<int>{10, 20, 99, 30}.at(notepad - 5)));
    addNameLists(builder, {{{"Work", 5}, {"Home", 6}, {"Lost", 7}, {"Far", 8}}});
    for (int folder = 31; folder <= 35; ++folder)
        builder.setRecord(3, folder, ecorec::folder(4, QStringLiteral("F%1").arg(folder)));
    builder.setRecord(2, 10, EcoBytes(23).u16(0, 12).u16(14, 31)); // a plain record becomes a root
    builder.setRecord(2, 12, ecorec::viewRoot(10, 34, 3));
    builder.setRecord(2, 20, EcoBytes(23).u16(0, 11).u16(14, 33));
    builder.setRecord(2, 11, ecorec::viewRoot(0, 32, 3));
    builder.setRecord(2, 30, EcoBytes(23).u16(0, 11).u16(14, 35));
    // Under root 10: chain 40 -> 42, a second head 41, an entry naming itself
    // as next whose item is already listed, and one naming the root only once.
    builder.setRecord(2, 40, ecorec::viewEntry(10, 42, 100));
    builder.setRecord(2, 41, ecorec::viewEntry(10, 0, 101));
    builder.setRecord(2, 42, ecorec::viewEntry(10, 0, 102));
    builder.setRecord(2, 43, ecorec::viewEntry(10, 43, 100));
    builder.setRecord(2, 44, EcoBytes(ecorec::viewEntry(10, 0, 103)).u16(18, 0));
    // Under root 12, a loop of entries with no head.
    builder.setRecord(2, 50, ecorec::viewEntry(12, 51, 200));
    builder.setRecord(2, 51, ecorec::viewEntry(12, 50, 201));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList roots;
    QList<int> numbers = reader.ecoViewRoots().keys();
    std::sort(numbers.begin(), numbers.end());
    for (const int number : std::as_const(numbers)) {
        const EcoViewRoot root = reader.ecoViewRoots().value(number);
        roots.append(QStringLiteral("%1: n%2 f%3 [%4]").arg(number).arg(root.notepadId).arg(root.folderId).arg(
            intList(root.itemIds)));
    }
    QCOMPARE(roots, QStringList({"10: n5 f31 [100 102 101]", "11: n8 f32 []", "12: n5 f34 [200 201]",
                                 "20: n6 f33 []", "30: n8 f35 []"}));
    QCOMPARE(reader.warnings(),
             QStringList{"Notepad \"Lost\": its content root (view 99) is missing from the file — this is normal for "
                         "Ecco archive files — so it was imported empty. Re-import from a non-archive .eco to recover "
                         "its rows."});
}

void TestEcoNotepads::damagedRecords()
{
    EcoFileBuilder builder;
    builder.setRecord(6, 5, ecorec::notepad(1, 1, 40, 41));
    // Name lists claiming 33 and 65,535 entries, and layout and order records
    // claiming 65,535 in 20 bytes.
    builder.setGeneral(20, EcoBytes(ecorec::nameList(builder.addStringList({"Big"}), {{0, 5}})).u16(1, 33));
    builder.setGeneral(21, EcoBytes(ecorec::nameList(builder.addStringList({"Bigger"}), {{0, 5}})).u16(1, 65535));
    builder.setGeneral(40, EcoBytes(20).u8(0, 31).u16(1, 65535));
    builder.setGeneral(41, EcoBytes(20).u8(0, 4).u16(1, 65535));
    // A chain of 60,000 view records in one loop.
    for (int view = 1; view <= 60000; ++view)
        builder.setRecord(2, view, EcoBytes(23).u16(0, view % 60000 + 1));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    const EcoNotepad notepad = reader.ecoNotepads().value(0);
    QCOMPARE(notepad.columns.size(), 3); // the order entries the 20 bytes hold
    QCOMPARE(reader.ecoViewRoots().size(), 60000);
    QVERIFY(notepad.name != QLatin1String("Big") && notepad.name != QLatin1String("Bigger"));
}

QTEST_GUILESS_MAIN(TestEcoNotepads)
#include "tst_econotepads.moc"
