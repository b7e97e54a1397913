/*
 * Checks the main window's menus from the outside: titles, shortcuts, icons, right-to-left layout
 * and the hint shown for a hovered entry. The tests build their own MainWindow and, where menu
 * content matters, pick the language before createMenus(); entries are then looked up by command
 * number and menus by path. Hover tests call QAction::hover() directly and read the outcome from
 * the status bar, the menuCommandHovered signal, or both. Layout direction belongs to the whole
 * application, so it is put back before and after each test.
 */
#include "app/mainwindow.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList menuBarTitles(MainWindow &w)
{
    QStringList t;
    // actions() also lists hidden entries, so Calendar and Phone appear here although their menus
    // are invisible. The texts keep their "&" mnemonic marks.
    for (QAction *a : w.menuBar()->actions())
        t.append(a->text());
    return t;
}

QString statusText(MainWindow &w)
{
    // A window without a status bar reads as empty text, so a test for an empty hint should first
    // have seen a non-empty one.
    return w.statusBarWidget() ? w.statusBarWidget()->currentMessage() : QString();
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void englishMenuBar();
    void buildingTwiceKeepsOneBar();
    void noClashingShortcutsInShippedTables_data();
    void noClashingShortcutsInShippedTables();
    void unknownLanguageUsesEnglish();
    void hebrewIsRightToLeft();
    void menuIconKeysOutMagenta();
    void hoverShowsTheCaption();
    void hoverOnDisabledEntryChangesNothing();
    void hoverWithoutIconTakesTheMenusIcon();
    void closingAMenuClearsTheHint();
};

void TestMenus::init()
{
    qApp->setLayoutDirection(Qt::LeftToRight);
}

void TestMenus::cleanup()
{
    qApp->setLayoutDirection(Qt::LeftToRight);
}

void TestMenus::englishMenuBar()
{
    MainWindow w;
    w.setLanguageCode(QStringLiteral("en"));
    w.createMenus();
    QCOMPARE(menuBarTitles(w), (QStringList{"&File", "&Edit", "&View", "&Item", "F&ormat", "Ma&gic", "&Tools",
                                            "Col&umn", "&Calendar", "&Phone", "&Window", "&Help"}));
    QAction *fiNew = w.commandAction(1001);
    QVERIFY(fiNew);
    QCOMPARE(fiNew->property("IDM").toInt(), 1001);
    QCOMPARE(fiNew->property("IDM_NAME").toString(), QStringLiteral("FI_NEW"));
    QCOMPARE(fiNew->text(), QStringLiteral("New Larkspan &Database..."));
    QCOMPARE(fiNew->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QVERIFY(!fiNew->icon().isNull());
    QCOMPARE(w.defaultShortcuts().value(1001), QKeySequence(QStringLiteral("Ctrl+N")));
    QVERIFY(w.documentActions().contains(w.commandAction(1006)));
    QVERIFY(!w.documentActions().contains(fiNew));
    // Calendar and Phone wait for a panel that shows their views.
    QVERIFY(!w.menuByPath(QStringLiteral("Calendar"))->menuAction()->isVisible());
    QVERIFY(!w.menuByPath(QStringLiteral("Phone"))->menuAction()->isVisible());
    QVERIFY(w.menuByPath(QStringLiteral("File"))->menuAction()->isVisible());
}

void TestMenus::buildingTwiceKeepsOneBar()
{
    MainWindow w;
    w.setLanguageCode(QStringLiteral("en"));
    w.createMenus();
    // QPointer turns null when its menu is destroyed. The check below runs without a return to the
    // event loop in this function, so the second createMenus() itself has to get rid of the old
    // menus.
    QPointer<QMenu> oldFile = w.menuByPath(QStringLiteral("File"));
    w.createMenus();
    QCOMPARE(w.menuBar()->actions().size(), 12);
    QVERIFY(oldFile.isNull());
    // The number must now lead to the action of the second build, owned by the new submenu, and
    // not to one left from the first.
    QCOMPARE(w.commandAction(1001)->parent(), w.menuByPath(QStringLiteral("File/New")));
}

void TestMenus::noClashingShortcutsInShippedTables_data()
{
    QTest::addColumn<QString>("lang");
    // The language code doubles as the row name, so a failure names the language that clashed.
    for (const char *lang : {"en", "de", "es", "fr", "pt", "uk", "he", "cn", "jp", "ko"})
        QTest::newRow(lang) << lang;
}

void TestMenus::noClashingShortcutsInShippedTables()
{
    QFETCH(QString, lang);
    // Has to be set before createMenus(), because the clash is reported as a warning while the
    // menus are built. A warning that matches the pattern then fails the row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("shortcut of both")));
    MainWindow w;
    w.setLanguageCode(lang);
    w.createMenus();
    QCOMPARE(w.menuBar()->actions().size(), 12);
    // These two shortcuts are expected to be the same in every language.
    QCOMPARE(w.commandAction(1317)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    QCOMPARE(w.commandAction(9083)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+D")));
}

void TestMenus::unknownLanguageUsesEnglish()
{
    MainWindow w;
    w.setLanguageCode(QStringLiteral("xx"));
    w.createMenus();
    QCOMPARE(menuBarTitles(w).first(), QStringLiteral("&File"));
    QCOMPARE(w.commandAction(1600)->text(), QStringLiteral("&About Larkspan..."));
    QCOMPARE(qApp->layoutDirection(), Qt::LeftToRight);
}

void TestMenus::hebrewIsRightToLeft()
{
    MainWindow w;
    w.setLanguageCode(QStringLiteral("he"));
    // The direction follows setLanguageCode() at once, before any menu exists, and switching to
    // "de" below turns it back.
    QCOMPARE(qApp->layoutDirection(), Qt::RightToLeft);
    w.createMenus();
    QVERIFY(menuBarTitles(w).first() != QLatin1String("&File"));
    w.setLanguageCode(QStringLiteral("de"));
    QCOMPARE(qApp->layoutDirection(), Qt::LeftToRight);
}

void TestMenus::menuIconKeysOutMagenta()
{
    MainWindow w;
    w.loadIconSheets();
    // RGB32 drops any alpha of the sheet, so the comparison rests on colour alone.
    const QImage sheet = QImage(QStringLiteral(":/img/gfx_file.bmp")).convertToFormat(QImage::Format_RGB32);
    const QImage icon = w.menuIcon(QStringLiteral("file"), 8).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(16, 16));
    int keyed = 0, ink = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Icon 8 is the square at x 0, y 16, which fits rows of eight icons counted from zero.
            // Magenta pixels must come out fully transparent and the others fully opaque.
            const bool key = sheet.pixelColor(x, 16 + y) == QColor(255, 0, 255);
            QCOMPARE(icon.pixelColor(x, y).alpha(), key ? 0 : 255);
            (key ? keyed : ink)++;
        }
    }
    // Without both kinds of pixel the loop would pass on a blank or an unkeyed square.
    QVERIFY(keyed > 0 && ink > 0);
    // An index past the sheet, a sheet name with no such icon and an empty name give a null icon.
    QVERIFY(w.menuIcon(QStringLiteral("file"), 32).isNull());
    QVERIFY(w.menuIcon(QStringLiteral("view"), 8).isNull());
    QVERIFY(w.menuIcon(QString(), 0).isNull());
}

void TestMenus::hoverShowsTheCaption()
{
    MainWindow w;
    w.setLanguageCode(QStringLiteral("en"));
    w.createMenus();
    QSignalSpy spy(&w, &MainWindow::menuCommandHovered);
    QAction *fiNew = w.commandAction(1001);
    // Enabled by hand: the command has no row in the dispatch table yet.
    fiNew->setEnabled(true);
    fiNew->hover();
    QCOMPARE(statusText(w), QStringLiteral("New Larkspan Database..."));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("New Larkspan Database..."));
    QCOMPARE(spy.first().at(2).value<QAction *>(), fiNew);
    // QIcon has no equality operator; equal cache keys show that the signal carries the action's
    // own icon.
    QCOMPARE(spy.first().at(1).value<QIcon>().cacheKey(), fiNew->icon().cacheKey());
}

void TestMenus::hoverOnDisabledEntryChangesNothing()
{
    MainWindow w;
    w.setLanguageCode(QStringLiteral("en"));
    w.createMenus();
    w.commandAction(1001)->setEnabled(true);
    w.commandAction(1001)->hover();
    // Created after the first hover, so it counts signals from the disabled entry alone. QAction
    // emits hovered() even when disabled, which leaves it to the window to ignore it.
    QSignalSpy spy(&w, &MainWindow::menuCommandHovered);
    QAction *save = w.commandAction(1006);
    save->setEnabled(false);
    save->hover();
    QCOMPARE(statusText(w), QStringLiteral("New Larkspan Database..."));
    QCOMPARE(spy.size(), 0);
}

void TestMenus::hoverWithoutIconTakesTheMenusIcon()
{
    MainWindow w;
    w.setLanguageCode(QStringLiteral("en"));
    w.createMenus();
    // "Set Read-Only" has no icon and its menu none either; a submenu with an icon lends
    // its icon to entries without one.
    QMenu *recent = w.menuByPath(QStringLiteral("File/Recent"));
    QVERIFY(!recent->icon().isNull());
    QAction *plain = new QAction(QStringLiteral("&Plain && Simple"), recent);
    recent->addAction(plain);
    // The new entry was added after createMenus(), so the hints are installed again. The icon
    // passed in is null, which means the one expected below comes from the submenu itself.
    w.installMenuHoverHints(recent, QIcon());
    QSignalSpy spy(&w, &MainWindow::menuCommandHovered);
    plain->hover();
    QCOMPARE(spy.size(), 1);
    // The mnemonic goes; the doubled ampersand is the caption's own "&".
    QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Plain & Simple"));
    QCOMPARE(spy.first().at(1).value<QIcon>().cacheKey(), recent->icon().cacheKey());

    QAction *readOnly = w.commandAction(9090);
    QVERIFY(readOnly->icon().isNull());
    readOnly->setEnabled(true);
    readOnly->hover();
    QCOMPARE(spy.size(), 2);
    QVERIFY(spy.last().at(1).value<QIcon>().isNull());
    QCOMPARE(statusText(w), QStringLiteral("Set Read-Only"));
}

void TestMenus::closingAMenuClearsTheHint()
{
    MainWindow w;
    w.setLanguageCode(QStringLiteral("en"));
    w.createMenus();
    QAction *copy = w.commandAction(1153); // in Edit/ExtendCopy
    copy->setEnabled(true);
    copy->hover();
    QCOMPARE(statusText(w), QStringLiteral("Copy"));
    // Emits the signal through the meta-object, so the menu need not be popped up and closed on
    // screen.
    QMetaObject::invokeMethod(w.menuByPath(QStringLiteral("Edit/ExtendCopy")), "aboutToHide");
    QCOMPARE(statusText(w), QString());
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
