/*
 * Hands small pieces of comma-separated text to parseMenuTable and compares the rows that come
 * back, then checks the path and caption helpers on their own. A slot with a partner ending in
 * _data runs once for each row the partner adds, and QFETCH reads the columns by name. The class
 * holds no state, so the tests do not depend on each other's order.
 */
#include "commands/menutable.h"

#include <QTest>

// The parser alone: what a row of text becomes.
class TestMenuTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void headerIsTheFirstNonCommentLine_data();
    void headerIsTheFirstNonCommentLine();
    void fieldCount_data();
    void fieldCount();
    void iconIndex_data();
    void iconIndex();
    void productNameAndFlags();
    void commaMovesTextIntoTheNextColumn();
    void parentPath_data();
    void parentPath();
    void unknownLanguageFallsBackToEnglish();
    void captionWithoutMnemonic_data();
    void captionWithoutMnemonic();
};

// The parser drops the first line that is neither blank nor a comment, so the tests put this in
// front of their rows. Wrapping it in QString makes the following + join text.
static const char kHeaderMenuTable[] = "Type,MenuPath,IDM,SpriteSheet,IconIdx,Caption,Shortcut,DocAction,Checkable,Tooltip\n";

void TestMenuTable::headerIsTheFirstNonCommentLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("with header") << QString(kHeaderMenuTable) + "MENU,File,,,,&File,,0,0\nMENU,Edit,,,,&Edit,,0,0\n"
                                 << QStringList{"&File", "&Edit"};
    // The header is known by its position, not its content: the File row is taken for it and only
    // Edit is left.
    QTest::newRow("without header the first row is lost")
        << "MENU,File,,,,&File,,0,0\nMENU,Edit,,,,&Edit,,0,0\n" << QStringList{"&Edit"};
    // The line of three blanks must be skipped too. If it counted as the header, the real header
    // would be read as a row with the caption "Caption".
    QTest::newRow("comments and blank lines before the header")
        << QString("# menus\n\n   \n") + kHeaderMenuTable + "# File\nMENU,File,,,,&File,,0,0\n" << QStringList{"&File"};
    QTest::newRow("CR LF line ends")
        << QString(kHeaderMenuTable).replace("\n", "\r\n") + "MENU,File,,,,&File,,0,0\r\n" << QStringList{"&File"};
    // Without its # this line would be a complete row, so "&File" would show up if leading blanks
    // hid the comment mark.
    QTest::newRow("indented comment") << QString(kHeaderMenuTable) + "   # MENU,File,,,,&File,,0,0\nMENU,Edit,,,,&Edit,,0,0\n"
                                      << QStringList{"&Edit"};
}

void TestMenuTable::headerIsTheFirstNonCommentLine()
{
    QFETCH(QString, text);
    QFETCH(QStringList, captions);
    // Comparing the whole list of captions catches lost, extra and reordered rows at once.
    QStringList got;
    for (const MenuTableRow &r : parseMenuTable(text))
        got.append(r.caption);
    QCOMPARE(got, captions);
}

void TestMenuTable::fieldCount_data()
{
    QTest::addColumn<QString>("row");
    // When this is false the row must vanish entirely, and the tooltip column is not looked at.
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("8 fields") << "ACTION,File,FI_NEW,file,0,New,Ctrl+N,0" << false << "";
    // Nine fields are the minimum. The tooltip is the tenth and reads as empty when it is absent.
    QTest::newRow("9 fields") << "ACTION,File,FI_NEW,file,0,New,Ctrl+N,0,0" << true << "";
    QTest::newRow("10 fields") << "ACTION,File,FI_NEW,file,0,New,Ctrl+N,0,0,Tip" << true << "Tip";
    QTest::newRow("11 fields use the first 10") << "ACTION,File,FI_NEW,file,0,New,Ctrl+N,0,0,Tip,extra" << true << "Tip";
    // A split that threw away empty parts would find just two fields here and lose the separator.
    QTest::newRow("empty trailing fields count") << "SEPARATOR,File,,,,,,," << true << "";
}

void TestMenuTable::fieldCount()
{
    QFETCH(QString, row);
    QFETCH(bool, kept);
    QFETCH(QString, tooltip);
    const QList<MenuTableRow> rows = parseMenuTable(QString(kHeaderMenuTable) + row + "\n");
    // A failed QCOMPARE returns from the function, so first() below is not reached with an empty
    // list.
    QCOMPARE(rows.size(), kept ? 1 : 0);
    if (kept)
        QCOMPARE(rows.first().tooltip, tooltip);
}

void TestMenuTable::iconIndex_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("index");
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("minus one") << "-1" << -1;
    QTest::newRow("number") << "17" << 17;
    QTest::newRow("blanks around") << "  5 " << 5;
    // Unreadable text gives 0, unlike an empty field, which gives -1.
    QTest::newRow("not a number") << "x" << 0;
}

void TestMenuTable::iconIndex()
{
    QFETCH(QString, field);
    QFETCH(int, index);
    // The field lands in the fifth column, IconIdx, so a test value must not contain a comma.
    const QList<MenuTableRow> rows = parseMenuTable(QString(kHeaderMenuTable) + "ACTION,File,FI_NEW,file," + field + ",New,,0,0\n");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().iconIndex, index);
}

void TestMenuTable::productNameAndFlags()
{
    // The first row has blanks around many fields to show that they are trimmed. The second has
    // words in both flag columns.
    const QList<MenuTableRow> rows = parseMenuTable(
        QString(kHeaderMenuTable) + "  ACTION , File/New ,FI_NEW, file ,0, New %APP% &Database... ,Ctrl+N, 1 ,1,About %APP% and %APP%\n"
        + "ACTION,File,FI_OPEN,,,Open,,true,yes\n");
    QCOMPARE(rows.size(), 2);
    const MenuTableRow &r = rows.first();
    QCOMPARE(r.type, QStringLiteral("ACTION"));
    QCOMPARE(r.menuPath, QStringLiteral("File/New"));
    QCOMPARE(r.idm, QStringLiteral("FI_NEW"));
    QCOMPARE(r.spriteSheet, QStringLiteral("file"));
    // Trimming touches only the ends: the inner blanks and the ampersand stay, while %APP% is
    // replaced.
    QCOMPARE(r.caption, QStringLiteral("New Larkspan &Database..."));
    QCOMPARE(r.shortcut, QStringLiteral("Ctrl+N"));
    QVERIFY(r.docAction);
    QVERIFY(r.checkable);
    // Both placeholders are replaced, not just the first.
    QCOMPARE(r.tooltip, QStringLiteral("About Larkspan and Larkspan"));
    // Only "1" switches a flag on.
    QVERIFY(!rows.at(1).docAction);
    QVERIFY(!rows.at(1).checkable);
}

void TestMenuTable::commaMovesTextIntoTheNextColumn()
{
    // Quoting is not involved: "New, old" is cut at the comma, and each later field moves one
    // column to the right. The last 0 becomes the tenth field, so the row is still kept.
    const QList<MenuTableRow> rows = parseMenuTable(QString(kHeaderMenuTable) + "ACTION,File,FI_NEW,file,0,New, old,Ctrl+N,0,0\n");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().caption, QStringLiteral("New"));
    QCOMPARE(rows.first().shortcut, QStringLiteral("old"));
    QVERIFY(!rows.first().docAction); // "Ctrl+N" landed here
}

void TestMenuTable::parentPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parent");
    QTest::newRow("top level") << "File" << "";
    QTest::newRow("submenu") << "File/Recent" << "File";
    QTest::newRow("blank in a name") << "Format/Touch Ups" << "Format";
    // The cut is at the last slash, so the result is "A/B" and not "A".
    QTest::newRow("two levels") << "A/B/C" << "A/B";
}

void TestMenuTable::parentPath()
{
    QFETCH(QString, path);
    QFETCH(QString, parent);
    // A row built by hand is enough, since the expected parent follows from menuPath alone.
    MenuTableRow r;
    r.menuPath = path;
    QCOMPARE(r.parentPath(), parent);
}

void TestMenuTable::unknownLanguageFallsBackToEnglish()
{
    QCOMPARE(menuTablePath(QStringLiteral("xx")), QStringLiteral(":/data/menu_en.csv"));
    QCOMPARE(menuTablePath(QString()), QStringLiteral(":/data/menu_en.csv"));
    // A listed language that fell back to English would fail here, because its own code is
    // expected in the path. Only the path text is compared; no file is opened.
    for (const QString &lang : menuTableLanguages())
        QCOMPARE(menuTablePath(lang), QStringLiteral(":/data/menu_%1.csv").arg(lang));
}

void TestMenuTable::captionWithoutMnemonic_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    QTest::newRow("inside a word") << "Ö&ffnen..." << "Öffnen...";
    // The bracketed mnemonic goes as a whole, but the ellipsis behind it stays.
    QTest::newRow("suffix before an ellipsis") << "新しい Larkspan データベース(&D)..." << "新しい Larkspan データベース...";
    QTest::newRow("suffix at the end") << "ファイル(&F)" << "ファイル";
    // The blank before the bracket goes with it, so no trailing blank is left.
    QTest::newRow("suffix after a blank") << "検索 (&Q)" << "検索";
    QTest::newRow("suffix before a colon") << "名前(&N):" << "名前:";
    // A doubled ampersand stands for one literal ampersand, so dropping every & would be wrong.
    QTest::newRow("ampersand kept") << "Recent && Favorites" << "Recent & Favorites";
    QTest::newRow("parenthesised word kept") << "Export (.ics)..." << "Export (.ics)...";
    QTest::newRow("no mnemonic") << "Alle Untereinträge" << "Alle Untereinträge";
    // An ampersand with nothing after it is dropped, while the blank before it stays.
    QTest::newRow("trailing ampersand") << "Save &" << "Save ";
}

void TestMenuTable::captionWithoutMnemonic()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    // The leading :: is needed because this slot has the same name as the free function and hides
    // it inside the class.
    QCOMPARE(::captionWithoutMnemonic(caption), plain);
}

QTEST_GUILESS_MAIN(TestMenuTable)
#include "tst_menutable.moc"
