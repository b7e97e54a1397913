#include "commands/commandtable.h"

#include <QSet>
#include <QTest>

class TestCommandTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lookup_data();
    void lookup();
    void everyNameMapsToItsRow();
    void aliasesAreTheOnlySharedIds();
    void noNameTakesAComputedBookmarkId();
};

void TestCommandTable::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("first of the table") << "FI_NEW" << 1001;
    QTest::newRow("last of the file block") << "FI_EXPORT_MD" << 9206;
    QTest::newRow("add right") << "IT_ADDRIGHT" << 1302;
    QTest::newRow("calendar alias of add right") << "CAL_ADD_OUTLINE" << 1302;
    QTest::newRow("phone alias of add right") << "PHN_ADD_OUTLINE" << 1302;
    QTest::newRow("delete") << "ED_DELETE" << 1157;
    QTest::newRow("phone alias of delete") << "PHN_DELETE_NAME" << 1157;
    QTest::newRow("select alias") << "IT_SELECT_ALL_NOTEPAD" << 5149;
    QTest::newRow("language command") << "TL_LANG_UK" << 9119;
    QTest::newRow("offered by no menu") << "FI_PRINTERSETUP" << 1011;
    QTest::newRow("lower case") << "fi_new" << 0;
    QTest::newRow("leading blank") << " FI_NEW" << 0;
    QTest::newRow("trailing blank") << "FI_NEW " << 0;
    QTest::newRow("prefix only") << "FI_NE" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("sidebar special name") << "CAL_NO_SIDEBAR" << 0;
    QTest::newRow("folder special name") << "FOLDER_NEW" << 0;
}

void TestCommandTable::lookup()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(commandIdByName(name), id);
}

void TestCommandTable::everyNameMapsToItsRow()
{
    QSet<QString> names;
    for (const CommandTableEntry &e : commandTableEntries()) {
        const QString name = QString::fromLatin1(e.name);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QCOMPARE(commandIdByName(name), e.id);
        QVERIFY2(e.id >= 1001 && e.id <= 9206, qPrintable(name));
    }
    QCOMPARE(names.size(), 254);
}

void TestCommandTable::aliasesAreTheOnlySharedIds()
{
    QHash<CommandId, QStringList> byId;
    for (const CommandTableEntry &e : commandTableEntries())
        byId[e.id].append(QString::fromLatin1(e.name));
    QCOMPARE(byId.size(), 250);
    QHash<CommandId, QStringList> shared;
    for (auto it = byId.cbegin(); it != byId.cend(); ++it)
        if (it->size() > 1)
            shared.insert(it.key(), *it);
    QCOMPARE(shared.keys().size(), 3);
    QCOMPARE(shared.value(1157), QStringList({"ED_DELETE", "PHN_DELETE_NAME"}));
    QCOMPARE(shared.value(1302), QStringList({"IT_ADDRIGHT", "CAL_ADD_OUTLINE", "PHN_ADD_OUTLINE"}));
    QCOMPARE(shared.value(5149), QStringList({"IT_SELECT_ALL_NOT_FILTERED", "IT_SELECT_ALL_NOTEPAD"}));
}

void TestCommandTable::noNameTakesAComputedBookmarkId()
{
    // The bookmark submenus compute these ids from the slot; a name there would collide.
    for (const CommandTableEntry &e : commandTableEntries()) {
        QVERIFY2(e.id < CommandBlocks::SetFileBookmarkFirst
                     || e.id >= CommandBlocks::GotoGlobalBookmarkFirst + CommandBlocks::GlobalBookmarkCount,
                 e.name);
    }
}

QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
