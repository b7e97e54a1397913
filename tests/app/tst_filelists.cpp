/*
 * Drives real MainWindow objects against list files that init() deletes before every test run.
 * Lists get in either through addRecentFile() or by writing the INI keys directly, and are checked
 * through a window built afterwards or through QSettings itself. The menu tests emit
 * aboutToShow(), as an opening menu does, and tell file entries from the fixed rows by the data
 * their actions carry.
 */
#include "app/mainwindow.h"
#include "platform/settingspaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The recent and favourite files: the rule that puts a file at the head of the recent
// list, their form in the list file, and the submenus that show them.
class TestFileLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void addRecent_data();
    void addRecent();
    void pathWithQuotesRoundTrips();
    void loadStopsAtGapAndSkipsEmptyFavourite();
    void recentMenuEntries();
    void favouritesMenuEntriesComeFirst();

private:
    static QStringList entriesOf(QMenu *menu);
    QTemporaryDir m_dir;
};

void TestFileLists::initTestCase()
{
    // Test mode moves the standard locations to folders of their own, so the user's real settings
    // and lists are neither read nor deleted. It must be on before the first path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    // A settings folder of this program's own: the other test programs run beside it.
    QCoreApplication::setOrganizationName(QStringLiteral("tst_filelists"));
    // Comes after the test mode and both names, because those decide the folder the path lies in.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestFileLists::init()
{
    // Runs before each data row too, so a row of addRecent() never sees the list its predecessor
    // left. A file that is not there makes remove() return false, which does not matter here.
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath()})
        QFile::remove(path);
}

QStringList TestFileLists::entriesOf(QMenu *menu)
{
    // Valid data marks an entry that stands for a file. The marker and the rows of the menu table
    // have none, so an empty list gives an empty result even though the menu still has rows.
    QStringList texts;
    for (QAction *action : menu->actions())
        if (action->data().isValid())
            texts.append(action->text());
    return texts;
}

void TestFileLists::addRecent_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten.append(QStringLiteral("/d/f%1.lkb").arg(i));
    // Newest first: adding f1 to f10 leaves f10 down to f2. The list holds nine, so f1, the first
    // added, falls out.
    QStringList lastNine;
    for (int i = 10; i >= 2; --i)
        lastNine.append(QStringLiteral("/d/f%1.lkb").arg(i));
    QTest::newRow("tenth drops the oldest") << ten << lastNine;
    // After three additions the list reads c, b, a. Adding a again takes it from the end to the
    // head, giving a, c, b with no second entry for it.
    QTest::newRow("re-adding moves to the top")
        << QStringList{"/a.lkb", "/b.lkb", "/c.lkb", "/a.lkb"} << QStringList{"/a.lkb", "/c.lkb", "/b.lkb"};
    // File names differ in letter case on this system: two files, two entries.
    QTest::newRow("letter case makes two files")
        << QStringList{"/d/Notes.lkb", "/d/notes.lkb"} << QStringList{"/d/notes.lkb", "/d/Notes.lkb"};
    QTest::newRow("empty path ignored") << QStringList{"/a.lkb", ""} << QStringList{"/a.lkb"};
}

void TestFileLists::addRecent()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    {
        MainWindow window;
        for (const QString &path : added)
            window.addRecentFile(path);
        QCOMPARE(window.recentFiles(), expected);
    }
    // Each change is in the file at once, in order, without gaps.
    MainWindow reread;
    // The first window is gone by now, so this list can only have come from the file.
    QCOMPARE(reread.recentFiles(), expected);
    const QSettings list(MainWindow::mruIniPath(), QSettings::IniFormat);
    QVERIFY(!list.contains(QStringLiteral("MRU/Count")));
    // Entries count from 1, so the key after the last must be absent: with nine expected paths
    // that is File10, with two it is File3. A leftover there would be read back as one more entry.
    QVERIFY(!list.contains(QStringLiteral("MRU/File%1").arg(expected.size() + 1)));
}

void TestFileLists::pathWithQuotesRoundTrips()
{
    const QString odd = QStringLiteral("/docs/the \"big\" plan.lkb");
    {
        MainWindow window;
        window.addRecentFile(odd);
    }
    const QSettings list(MainWindow::mruIniPath(), QSettings::IniFormat);
    // The stored text has quotes around the whole path and a backslash before each inner quote.
    // QSettings adds and removes its own escaping, so what is compared here is the quoting the
    // window applied.
    QCOMPARE(list.value(QStringLiteral("MRU/File1")).toString(), QStringLiteral("\"/docs/the \\\"big\\\" plan.lkb\""));
    MainWindow reread;
    QCOMPARE(reread.recentFiles(), QStringList{odd});
}

void TestFileLists::loadStopsAtGapAndSkipsEmptyFavourite()
{
    {
        // The closing brace destroys this object, which writes pending changes to disk before the
        // window is built.
        QSettings list(MainWindow::mruIniPath(), QSettings::IniFormat);
        list.setValue(QStringLiteral("MRU/File1"), QStringLiteral("\"/one.lkb\""));
        list.setValue(QStringLiteral("MRU/File2"), QStringLiteral("/two.lkb")); // an older unquoted entry
        // With no File3 the recent list ends after File2, and this entry is never reached.
        list.setValue(QStringLiteral("MRU/File4"), QStringLiteral("\"/four.lkb\""));
        // Favourites are read by count, unlike the recent list, so File2 yields nothing and yet
        // File3 is still loaded.
        list.setValue(QStringLiteral("Favorites/Count"), 3);
        list.setValue(QStringLiteral("Favorites/File1"), QStringLiteral("\"/fa.lkb\""));
        list.setValue(QStringLiteral("Favorites/File2"), QStringLiteral("\"\""));
        list.setValue(QStringLiteral("Favorites/File3"), QStringLiteral("\"/fc.lkb\""));
    }
    MainWindow window;
    QCOMPARE(window.recentFiles(), (QStringList{"/one.lkb", "/two.lkb"}));
    QCOMPARE(window.favoriteFiles(), (QStringList{"/fa.lkb", "/fc.lkb"}));
}

void TestFileLists::recentMenuEntries()
{
    const QString present = m_dir.filePath(QStringLiteral("here.lkb"));
    const QString gone = m_dir.filePath(QStringLiteral("gone.lkb"));
    QFile f(present);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    MainWindow window;
    QMenu *recent = window.menuByPath(QStringLiteral("File/Recent"));
    QVERIFY(recent);
    QAction *marker = window.menuBuild().recentAnchor;
    QVERIFY(marker);
    // Taken before any entry exists, so later sizes can be checked as this number plus two.
    const int tableRows = int(recent->actions().size());

    // An empty list: no entries and the marker hidden.
    window.rebuildRecentMenu();
    QVERIFY(entriesOf(recent).isEmpty());
    QVERIFY(!marker->isVisible());

    window.addRecentFile(present);
    window.addRecentFile(gone);
    Q_EMIT recent->aboutToShow();
    QCOMPARE(entriesOf(recent), (QStringList{"&1  gone.lkb  [missing]", "&2  here.lkb"}));
    QVERIFY(marker->isVisible());
    // The entries stand between the marker and the rest of the menu table's rows.
    const QList<QAction *> actions = recent->actions();
    QCOMPARE(actions.size(), tableRows + 2);
    QVERIFY(actions.at(actions.indexOf(marker) + 1)->data().isValid());
    QAction *missing = actions.at(actions.indexOf(marker) + 1);
    QVERIFY(!missing->isEnabled());
    // The entry's text has just the file name; the tooltip gives the whole path.
    QCOMPARE(missing->toolTip(), gone);
    QVERIFY(actions.last()->property("IDM").isValid()); // "Manage..." stays last

    // The file comes back: the next opening shows it enabled, without the mark.
    QVERIFY(QFile::copy(present, gone));
    Q_EMIT recent->aboutToShow();
    QCOMPARE(entriesOf(recent), (QStringList{"&1  gone.lkb", "&2  here.lkb"}));
    // Still two entries more than the table: the second opening replaced the old ones and did not
    // add to them.
    QCOMPARE(recent->actions().size(), tableRows + 2);
    for (QAction *action : recent->actions())
        if (action->data().isValid())
            QVERIFY(action->isEnabled());
}

void TestFileLists::favouritesMenuEntriesComeFirst()
{
    {
        QSettings list(MainWindow::mruIniPath(), QSettings::IniFormat);
        list.setValue(QStringLiteral("Favorites/Count"), 10);
        for (int i = 1; i <= 10; ++i)
            list.setValue(QStringLiteral("Favorites/File%1").arg(i), QStringLiteral("\"/nowhere/f%1.lkb\"").arg(i));
    }
    MainWindow window;
    QMenu *favourites = window.menuByPath(QStringLiteral("File/Favorites"));
    QVERIFY(favourites);
    Q_EMIT favourites->aboutToShow();
    const QList<QAction *> actions = favourites->actions();
    QVERIFY(actions.first()->data().isValid());
    // Index 9 is the tenth entry. The ampersand stands before the whole number, so the shortcut
    // key is its first digit.
    QCOMPARE(actions.at(9)->text(), QStringLiteral("&10  f10.lkb  [missing]"));
    // The marker follows the favourites, at index 10 after ten entries, whereas in the recent menu
    // it stands before them.
    QCOMPARE(actions.at(10), window.menuBuild().favoritesAnchor);
    QVERIFY(window.menuBuild().favoritesAnchor->isVisible());
}

QTEST_MAIN(TestFileLists)
#include "tst_filelists.moc"
