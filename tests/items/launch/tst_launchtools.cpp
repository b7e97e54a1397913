// The launch tool list without a window: the fields of a legacy tool's data, the
// tool made of them, and merging imported tools by name.

#include "items/launch/launchtools.h"
#include "settings/options.h"

#include <QTest>

class TestLaunchTools : public QObject
{
    Q_OBJECT
private slots:
    void legacyFields_data();
    void legacyFields();
    void legacyTool_data();
    void legacyTool();
    void mergeByExactName();
};

void TestLaunchTools::legacyFields_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("fields");
    // An empty text has no comma and so one field, which is empty, rather than an empty list.
    QTest::newRow("empty") << QString() << QStringList{QString()};
    QTest::newRow("n commas, n + 1 fields") << QStringLiteral(",a,,") << QStringList{"", "a", "", ""};
    QTest::newRow("quoted comma stays, quotes go")
        << QStringLiteral("x,\"/usr/bin/x, y\",z") << QStringList{"x", "/usr/bin/x, y", "z"};
    QTest::newRow("quotes inside a field") << QStringLiteral("a\"b\"c,d") << QStringList{"abc", "d"};
    // A quote that is not closed runs to the end of the text: of the three commas only the first
    // splits, which leaves two fields.
    QTest::newRow("lone quote swallows later commas")
        << QStringLiteral("a,\"b,c,d") << QStringList{"a", "b,c,d"};
    QTest::newRow("blanks kept") << QStringLiteral(" a , b ") << QStringList{" a ", " b "};
}

void TestLaunchTools::legacyFields()
{
    QFETCH(QString, data);
    QFETCH(QStringList, fields);
    QCOMPARE(parseLegacyLaunchFields(data), fields);
}

void TestLaunchTools::legacyTool_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<bool>("always");
    // Counting from 0, the command is field 5, the folder 7, the prefix 8, the suffix 9 and the
    // contained text 10. A tool that names a folder is not available always.
    QTest::newRow("every field") << QStringLiteral("a,b,c,d,e,\"/usr/bin/x, y\",g,Phone,tel:,,call")
                                 << "/usr/bin/x, y" << "Phone" << "tel:" << "" << "call" << false;
    QTest::newRow("five fields") << QStringLiteral("a,b,c,d,e") << "" << "" << "" << "" << "" << true;
    // The blanks round the command go when the tool is made, since parseLegacyLaunchFields() keeps
    // them.
    QTest::newRow("six fields") << QStringLiteral("a,b,c,d,e, run.exe ") << "run.exe" << "" << "" << "" << ""
                                << true;
    // A folder of one blank counts as none after trimming, so the tool stays available always.
    // Fields 11 and 12 leave the tool as it is.
    QTest::newRow("empty folder") << QStringLiteral("0,1,2,3,4,cmd,6, ,p,s,c,11,12") << "cmd" << "" << "p" << "s"
                                  << "c" << true;
    // The open quote takes the rest of the data into field 5, so no folder is left to read.
    QTest::newRow("lone quote") << QStringLiteral("0,1,2,3,4,\"cmd,6,Phone") << "cmd,6,Phone" << "" << "" << ""
                                << "" << true;
}

void TestLaunchTools::legacyTool()
{
    QFETCH(QString, data);
    const LaunchEntry tool = legacyLaunchEntry(QStringLiteral("Dial"), data);
    QCOMPARE(tool.name, QStringLiteral("Dial"));
    QTEST(tool.command, "command");
    QTEST(tool.folderName, "folder");
    QTEST(tool.prefix, "prefix");
    QTEST(tool.suffix, "suffix");
    QTEST(tool.contains, "contains");
    QTEST(tool.availableAlways, "always");
    // Everything else is a new tool's.
    LaunchEntry fresh = tool;
    // The fields read from the data are set back to a new tool's values, so the comparison of
    // whole entries below shows a change in a field that none of the columns names.
    fresh.command = fresh.folderName = fresh.prefix = fresh.suffix = fresh.contains = QString();
    fresh.availableAlways = true;
    LaunchEntry expected;
    expected.name = QStringLiteral("Dial");
    QCOMPARE(fresh, expected);
}

void TestLaunchTools::mergeByExactName()
{
    LaunchEntry kept;
    kept.name = QStringLiteral("Web");
    kept.command = QStringLiteral("old");
    // These settings differ from those of an imported tool. A merge that went field by field would
    // leave them behind in the first entry.
    kept.launchAsProgram = true;
    kept.useDefaultIcons = false;
    kept.iconFile = QStringLiteral("/i.png");
    LaunchEntry other = kept;
    other.name = QStringLiteral("web");
    QList<LaunchEntry> tools{kept, other};

    const LaunchEntry sameName = legacyLaunchEntry(QStringLiteral("Web"), QStringLiteral("0,1,2,3,4,first"));
    const LaunchEntry again = legacyLaunchEntry(QStringLiteral("Web"), QStringLiteral("0,1,2,3,4,second"));
    const LaunchEntry otherCase = legacyLaunchEntry(QStringLiteral("WEB"), QStringLiteral("0,1,2,3,4,third"));
    // Each of the three imported entries counts, the repeated "Web" too, though the list grows by
    // just one.
    QCOMPARE(mergeImportedLaunchEntries(tools, {sameName, otherCase, again}), 3);
    // The first "Web" is replaced whole (flags and icon reset) and then by the later
    // data; "web" stays; "WEB" is new.
    QCOMPARE(tools.size(), 3);
    QCOMPARE(tools.at(0), again);
    QCOMPARE(tools.at(1), other);
    QCOMPARE(tools.at(2), otherCase);
    QCOMPARE(mergeImportedLaunchEntries(tools, {}), 0);
}

QTEST_GUILESS_MAIN(TestLaunchTools)
#include "tst_launchtools.moc"
