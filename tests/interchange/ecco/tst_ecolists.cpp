#include "ecotestsupport.h"

#include "interchange/ecco/ecodecode.h"

#include <QTest>

// The lists of the general heap: saved filters and Ecco's operators, folder
// rules, phone forms, and the placeholders for the folders they all name.
class TestEcoLists : public QObject
{
    Q_OBJECT
private slots:
    void filterOperator_data();
    void filterOperator();
    void filterDirectory();
    void filterValues_data();
    void filterValues();
    void slangLines_data();
    void slangLines();
    void scriptMarks_data();
    void scriptMarks();
    void ruleRecords();
    void phoneForms_data();
    void phoneForms();
    void placeholdersFromEverySource();
};

namespace {

using Forms = QList<QPair<QStringList, QList<int>>>; // per list: names, forms' name indexes

QString filterText(const EcoFilter &filter)
{
    QStringList lines;
    for (const EcoFilterLine &line : filter.lines)
        lines.append(QStringLiteral("%1 op%2 '%3'%4")
                         .arg(line.folderId)
                         .arg(line.operatorCode)
                         .arg(line.value, line.valueUnreadable ? QStringLiteral(" unreadable") : QString()));
    return filter.name + QLatin1String(": ") + lines.join(QLatin1String("; "));
}

} // namespace

void TestEcoLists::filterOperator_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("note");
    const QString unknown = QStringLiteral("an unrecognised comparison operator was imported as \"is not empty\"");
    QTest::newRow("0") << 0 << 6 << "";
    QTest::newRow("1") << 1 << 3 << "";
    QTest::newRow("2") << 2 << 7 << "";
    QTest::newRow("3") << 3 << 7 << "\"greater or equal\" imported as \"greater than\"";
    QTest::newRow("4") << 4 << 8 << "";
    QTest::newRow("5") << 5 << 8 << "\"less or equal\" imported as \"less than\"";
    QTest::newRow("6") << 6 << 0 << "";
    QTest::newRow("7") << 7 << 2 << "";
    QTest::newRow("8") << 8 << 6 << "\"in folder\" imported as \"is not empty\"";
    QTest::newRow("9") << 9 << 6
                       << "\"or filter\" (nested filter reference) cannot be represented and was imported as \"is "
                          "not empty\"";
    QTest::newRow("10") << 10 << 6 << unknown;
    QTest::newRow("11") << 11 << 5 << "";
    QTest::newRow("12") << 12 << 4 << "";
    QTest::newRow("13") << 13 << 1 << "";
    QTest::newRow("99") << 99 << 6 << unknown;
    QTest::newRow("-1") << -1 << 6 << unknown;
}

void TestEcoLists::filterOperator()
{
    QFETCH(int, code);
    QFETCH(int, op);
    QFETCH(QString, note);
    QString written = QStringLiteral("left over");
    QCOMPARE(ecoFilterOperator(code, &written), op);
    QCOMPARE(written, note);
    QCOMPARE(ecoFilterOperator(code), op);
}

void TestEcoLists::filterDirectory()
{
    EcoFileBuilder builder;
    const int names = builder.addStringList({"Open tasks", "Calls"});
    // Not directories: counts 0 and 51. Then the lower of two valid ones.
    builder.setGeneral(20, EcoBytes(ecorec::filterDirectory(names, {{0, 30}})).u16(1, 0));
    builder.setGeneral(21, EcoBytes(ecorec::filterDirectory(names, {{0, 30}})).u16(1, 51).resize(1000));
    builder.setGeneral(22, ecorec::filterDirectory(names, {{1, 30}, {7, 31}, {0, 32}, {0, 99}}));
    builder.setGeneral(23, ecorec::filterDirectory(names, {{0, 30}}));
    builder.setGeneral(30, ecorec::conditions(12, {{5, 1, 0}, {6, 11, 0}}));
    builder.setGeneral(31, ecorec::conditions(10, {{5, 1, 0}}));
    builder.setGeneral(32, EcoBytes(ecorec::conditions(12, {{5, 2, 0}, {6, 3, 0}})).resize(16 + 12 + 5));
    builder.setRecord(3, 5, ecorec::folder(4, "Status"));
    builder.setRecord(3, 6, ecorec::folder(4, "Owner"));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList filters;
    for (const EcoFilter &filter : reader.ecoFilters())
        filters.append(filterText(filter));
    QCOMPARE(filters, QStringList({"Calls: 5 op1 ''; 6 op11 ''", "Filter 1: ", "Open tasks: 5 op2 ''", "Open tasks: "}));
    QVERIFY(reader.warnings().isEmpty());

    // The directory's last filter cut by the record's end ends the list.
    builder.setGeneral(22, ecorec::filterDirectory(names, {{1, 30}, {0, 30}}).bytes().left(19 + 27 - 1));
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoFilters().size(), 1);
}

void TestEcoLists::filterValues_data()
{
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<QByteArray>("value"); // general record 40; empty: none
    QTest::addColumn<QString>("line");

    QTest::newRow("text up to a zero") << 4 << QByteArray("abc\0x", 5) << "5 op6 'abc'";
    QTest::newRow("text with a byte 1") << 4 << QByteArray("ab\x01") << "5 op6 '' unreadable";
    QTest::newRow("text starting with zero") << 4 << QByteArray("\0ab", 3) << "5 op6 '' unreadable";
    QTest::newRow("Windows-1252 text") << 4 << QByteArray("Caf\xe9\t\r\n") << "5 op6 'Caf\u00E9\t\r\n'";
    QTest::newRow("pop-up choice") << 5 << QByteArray("\x01") << "5 op6 'B'";
    QTest::newRow("pop-up index past the choices") << 5 << QByteArray("\x07") << "5 op6 '7'";
    QTest::newRow("date") << 2 << ecoenc::u16(30000) << "5 op6 '2022-02-18'";
    QTest::newRow("date of type 13") << 13 << ecoenc::u16(366) << "5 op6 '1940-12-31'";
    QTest::newRow("date of day 0") << 2 << ecoenc::u16(0) << "5 op6 '' unreadable";
    QTest::newRow("a one-byte date is text") << 2 << QByteArray("7") << "5 op6 '7'";
    QTest::newRow("no value record") << 4 << QByteArray() << "5 op6 ''";
    QTest::newRow("a number folder reads text") << 3 << QByteArray("12.5") << "5 op6 '12.5'";
}

void TestEcoLists::filterValues()
{
    QFETCH(int, typeCode);
    QFETCH(QByteArray, value);
    QFETCH(QString, line);
    EcoFileBuilder builder;
    builder.setGeneral(20, ecorec::filterDirectory(builder.addStringList({"F"}), {{0, 30}}));
    builder.setGeneral(30, ecorec::conditions(12, {{5, 6, value.isEmpty() ? 0 : 40}}));
    if (!value.isEmpty())
        builder.setGeneral(40, value);
    EcoBytes folder = ecorec::folder(typeCode, "Field", ecorec::popupEntry(0));
    if (typeCode == 5)
        folder.u16(26, builder.addStringList({"A", "B", "C"}));
    builder.setRecord(3, 5, folder);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoFilters().size(), 1);
    QCOMPARE(filterText(reader.ecoFilters().first()), QStringLiteral("F: ") + line);
}

void TestEcoLists::slangLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("number and colon") << QStringList{"++12:FL:x"} << QStringList{"++:FL:x"};
    QTest::newRow("no colon") << QStringList{"++12FL"} << QStringList{"++:FL"};
    QTest::newRow("just the marks") << QStringList{"++"} << QStringList{"++:"};
    QTest::newRow("already a rule line") << QStringList{"++:abc"} << QStringList{"++:abc"};
    QTest::newRow("other digits") << QStringList{"++\u0663\u0664:x"} << QStringList{"++:x"};
    QTest::newRow("a continued line")
        << QStringList{"++1:a and \\\\", "++2:b"} << QStringList{"++:a and b"};
    QTest::newRow("a continued line before a plain one")
        << QStringList{"++1:a\\\\", "Auto text"} << QStringList{"++:a", "Auto text"};
    QTest::newRow("a continued last line") << QStringList{"x", "++1:a\\\\"} << QStringList{"x", "++:a"};
    QTest::newRow("empty lines skipped") << QStringList{"", "a", "", "b"} << QStringList{"a", "b"};
    QTest::newRow("one backslash is kept") << QStringList{"++1:a\\"} << QStringList{"++:a\\"};
}

void TestEcoLists::slangLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, texts);
    QCOMPARE(joinSlangLines(lines), texts);
}

void TestEcoLists::scriptMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("script");
    QTest::newRow("rule line") << "++:FL:x" << true;
    QTest::newRow("Lua marker with blanks") << "-- [ LUA ]\nprint(1)" << true;
    QTest::newRow("Lua marker tight") << "--[lua]" << true;
    QTest::newRow("a leading blank") << " -- [ LUA ]" << false;
    QTest::newRow("plus signs, a blank and a colon") << "++ :x" << false;
    QTest::newRow("plain text") << "Call*" << false;
    QTest::newRow("another bracket word") << "-- [luaz]" << false;
}

void TestEcoLists::scriptMarks()
{
    QFETCH(QString, text);
    QFETCH(bool, script);
    QCOMPARE(isScriptRuleText(text), script);
}

void TestEcoLists::ruleRecords()
{
    EcoFileBuilder builder;
    const int lines = builder.addStringList({"++1:FL:a\\\\", "++2:b", "Auto*", "", "x"});
    // Folder 5: indexed entries of 12 bytes from offset 8, one past the list.
    builder.setGeneral(30, ecorec::indexedRules(12, 8, lines, {0, 1, 9, 2, 3, 4}));
    // Folder 6: the record is itself a string list.
    builder.setGeneral(31, EcoBytes(builder.record(1, lines)));
    // Folder 7: an indexed record whose string list is empty reads as a string list.
    builder.setGeneral(32, ecorec::indexedRules(12, 8, builder.addStringList({}), {0}));
    // Folder 8: lines a, "", b.
    builder.setGeneral(33, builder.record(1, builder.addStringList({"a", "", "b"})));
    const QList<QPair<int, int>> folders = {{5, 30}, {6, 31}, {7, 32}, {8, 33}, {9, 34}, {10, 0}};
    for (const auto &folder : folders)
        builder.setRecord(3, folder.first, EcoBytes(ecorec::folder(4, QStringLiteral("F%1").arg(folder.first)))
                                               .u16(19, folder.second));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList rules;
    for (const EcoFolderRule &rule : reader.ecoFolderRules())
        rules.append(QStringLiteral("%1/%2 #%3 %4%5")
                         .arg(rule.folderId)
                         .arg(rule.ruleRecord)
                         .arg(rule.seq)
                         .arg(rule.text, rule.isScript ? QStringLiteral(" (script)") : QString()));
    QCOMPARE(rules, QStringList({"5/30 #1 ++:FL:ab (script)", "5/30 #2 Auto*", "5/30 #3 x",
                                 "6/31 #1 ++:FL:ab (script)", "6/31 #2 Auto*", "6/31 #3 x", "8/33 #1 a",
                                 "8/33 #2 b"}));
    QCOMPARE(reader.readRuleLines(0), QStringList());
    QCOMPARE(reader.readRuleLines(32), QStringList());
}

void TestEcoLists::phoneForms_data()
{
    QTest::addColumn<Forms>("lists");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("no name with the words") << Forms{{{"Contacts", "Company"}, {0, 1}}} << QStringList();
    QTest::newRow("lower-case phone") << Forms{{{"phone list"}, {0}}} << QStringList();
    QTest::newRow("Phone Book qualifies") << Forms{{{"Phone Book", "Short"}, {1, 0, 5}}}
                                          << QStringList{"Short: 12 15", "Phone Book: 12 15", "Phone Form 2: 12 15"};
    QTest::newRow("the higher record wins")
        << Forms{{{"Entry Form"}, {0}}, {{"Other"}, {0}}, {{"Phone"}, {0}}} << QStringList{"Phone: 12 15"};
}

void TestEcoLists::phoneForms()
{
    QFETCH(Forms, lists);
    QFETCH(QStringList, forms);
    EcoFileBuilder builder;
    builder.setGeneral(40, ecorec::fieldList({12, 0, 15}));
    for (int l = 0; l < lists.size(); ++l) {
        QList<QPair<int, int>> entries;
        for (const int index : lists.at(l).second)
            entries.append({index, 40});
        builder.setGeneral(20 + l, ecorec::formList(builder.addStringList(lists.at(l).first), entries));
    }
    for (const int folder : {12, 15})
        builder.setRecord(3, folder, ecorec::folder(4, QStringLiteral("F%1").arg(folder)));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList read;
    for (const EcoPhoneForm &form : reader.ecoPhoneForms()) {
        QStringList folders;
        for (const int folder : form.folderIds)
            folders.append(QString::number(folder));
        read.append(form.name + QLatin1String(": ") + folders.join(QLatin1Char(' ')));
    }
    QCOMPARE(read, forms);
}

void TestEcoLists::placeholdersFromEverySource()
{
    // Folder 70 is named by a filter line, a phone form and a notepad
    // column; the form names 73 as well. (A rule's folder always has its
    // record: rules are read from the folders.)
    EcoFileBuilder builder;
    builder.setGeneral(20, ecorec::filterDirectory(builder.addStringList({"F"}), {{0, 30}}));
    builder.setGeneral(30, ecorec::conditions(12, {{70, 1, 0}}));
    builder.setGeneral(21, ecorec::formList(builder.addStringList({"Phone"}), {{0, 40}}));
    builder.setGeneral(40, ecorec::fieldList({70, 73}));
    builder.setRecord(6, 5, ecorec::notepad(1, 0, 50, 51));
    builder.setGeneral(50, ecorec::columnLayout({{3, 70, 0, false, 0}}));
    builder.setGeneral(51, ecorec::columnOrder({{0, 10}}));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList placeholders;
    for (const EcoFolder &folder : reader.ecoFolders())
        placeholders.append(QStringLiteral("%1 %2").arg(folder.number).arg(folder.name));
    QCOMPARE(placeholders, QStringList({"70 Imported Folder 70", "73 Imported Folder 73"}));
    QCOMPARE(reader.warnings().size(), 2);
}

QTEST_GUILESS_MAIN(TestEcoLists)
#include "tst_ecolists.moc"
