/*
 * Checks what the main window takes from its INI files when it is built and what it writes back on
 * closing or saving. A typical test stores values with writeSettings(), constructs a MainWindow,
 * inspects the window and its parts, and reads the files again through a new QSettings. The order
 * matters: values written after construction would come too late for the settings read there. The
 * calculations behind the window geometry are also tested directly, with tables of screens and
 * sizes. The tests share the INI files and the QApplication object, so init() deletes those files
 * and resets the layout direction before each test and each data row.
 */
#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "commands/larktoolbar.h"
#include "holidays/holidayengine.h"
#include "platform/settingspaths.h"
#include "widgets/theme.h"
#include "settings/uistrings.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// The main window as it is built, restored and closed: its widget tree, the window
// geometry in the settings file, the language direction, the tray decisions, the
// timers and the options it hands to its parts.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void widgetTree();
    void closesCleanly();
    void restoredGeometry_data();
    void restoredGeometry();
    void storedGeometryIsApplied_data();
    void storedGeometryIsApplied();
    void firstStartFitsTheScreen_data();
    void firstStartFitsTheScreen();
    void firstStartSaysHowToBegin();
    void maximisedCloseKeepsNormalGeometry();
    void normalCloseWritesGeometry();
    void toolbarAlignmentIsStoredAsWord_data();
    void toolbarAlignmentIsStoredAsWord();
    void layoutDirection_data();
    void layoutDirection();
    void hebrewStatusBar();
    void closeToTrayWithoutTrayQuits();
    void timers_data();
    void timers();
    void loadingOptionsTwiceKeepsOneAlarmTimer();
    void activeFilesOnClose_data();
    void activeFilesOnClose();
    void themeFromOptions();
    void partsGetTheirOptions();
    void saveOptionsWritesWholeSet();
    void windowShortcuts();
    void toggleScriptLog();
    void restoreAlerts();

private:
    void writeSettings(const QString &file, const QList<QPair<QString, QVariant>> &values);
    // QSettings cannot be copied, but returning the unnamed object works because C++17 builds it
    // directly in the caller. Each call gives a new object on the same file.
    QSettings mainSettings() const { return QSettings(MainWindow::settingsIniPath(), QSettings::IniFormat); }
};

// Test mode sends QStandardPaths to separate test locations. It is switched on before the first
// path is requested, and init() deletes files at such paths.
void TestMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    // settingsFilePath() hands out a reference, so this assignment points its other users at the
    // same settings file as the window.
    settingsFilePath() = MainWindow::settingsIniPath();
}

// Qt Test calls this before each test and also before each row of a data-driven one, so a row
// never sees the settings of the row before. A file that does not exist makes remove() return
// false, which is fine here.
void TestMainWindow::init()
{
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath(), MainWindow::launchIniPath(),
                                MainWindow::toolbarIniPath()})
        QFile::remove(path);
    // The Hebrew tests turn the whole application right to left, and without this reset the tests
    // after them would inherit that.
    qApp->setLayoutDirection(Qt::LeftToRight);
}

// Stores the pairs and checks that they reached the file. A slash in a key separates group and
// name, so "MainWindow/X" ends up as X in the group MainWindow. A key without a slash stands
// outside the named groups.
void TestMainWindow::writeSettings(const QString &file, const QList<QPair<QString, QVariant>> &values)
{
    QSettings settings(file, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    // sync() writes at once, so that status() can report a failed write before a window is built
    // on the file.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

// Looks at a window that is built but not shown. The inner block destroys it before the last
// check, which needs the window gone.
void TestMainWindow::widgetTree()
{
    {
        MainWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Larkspan"));
        QVERIFY(!window.isVisible());

        auto *area = window.findChild<QMdiArea *>(QStringLiteral("DocumentArea"));
        QVERIFY(area);
        QCOMPARE(area, window.mdiArea());
        QVERIFY(window.centralWidget()->isAncestorOf(area));

        auto *dock = window.findChild<QDockWidget *>(QStringLiteral("ScriptLogDock"));
        QVERIFY(dock);
        QCOMPARE(dock->windowTitle(), QStringLiteral("Script Log"));
        // isHidden() is used because isVisible() is false for any part of a window not yet shown
        // and would prove nothing.
        QVERIFY(dock->isHidden());
        QCOMPARE(window.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        QCOMPARE(dock->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
        auto *pane = qobject_cast<LarkLogPane *>(dock->widget());
        QVERIFY(pane);
        QCOMPARE(LarkLogPane::instance(), pane);

        // Top to bottom: toolbar, document area, separator line, status bar.
        auto *layout = qobject_cast<QVBoxLayout *>(window.centralWidget()->layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 4);
        QCOMPARE(layout->itemAt(0)->widget(), window.toolbarWidget());
        QCOMPARE(layout->itemAt(1)->widget(), area);
        QCOMPARE(layout->itemAt(2)->widget(), window.findChild<QWidget *>(QStringLiteral("StatusSeparator")));
        QCOMPARE(layout->itemAt(3)->widget(), window.statusBarWidget());
        // Only the document area is checked for a stretch, so that it takes the height the other
        // rows leave free.
        QCOMPARE(layout->stretch(1), 1);
        QCOMPARE(layout->contentsMargins(), QMargins());
        // QMainWindow's own status bar must stay hidden, as the visible one is the widget in the
        // layout above.
        QVERIFY(window.statusBar()->isHidden());
    }
    // The log pane clears its global pointer when it is destroyed, so a late caller finds null and
    // not a dead widget.
    QCOMPARE(LarkLogPane::instance(), nullptr);
}

void TestMainWindow::closesCleanly()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    // init() removed the settings file, so this key can only come from the window, which writes it
    // on closing.
    QVERIFY(mainSettings().contains(QStringLiteral("MainWindow/Maximized")));
}

// Each row gives the stored position and size, the free area of the screen and the expected
// result. In the row where move is false the position is left empty, because the test does not
// compare it.
void TestMainWindow::restoredGeometry_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    const QRect hd(0, 0, 1920, 1080);
    // QRect::right() is the last column inside, 1919 for a width of 1920. The largest x is
    // therefore 1919 - 800 = 1119, not 1120.
    QTest::newRow("far right pulled back") << 5000 << 100 << 800 << 600 << hd << true << QPoint(1119, 100) << QSize(800, 600);
    // The value -1 means "not stored" only when x and y both have it. Alone it is an ordinary
    // negative position and is raised to 0.
    QTest::newRow("x -1 with y") << -1 << 300 << 800 << 600 << hd << true << QPoint(0, 300) << QSize(800, 600);
    QTest::newRow("first start") << -1 << -1 << 800 << 600 << hd << false << QPoint() << QSize(800, 600);
    // The least size is 200 by 150, so 100 by 100 grows in both directions.
    QTest::newRow("too small") << 10 << 10 << 100 << 100 << hd << true << QPoint(10, 10) << QSize(200, 150);
    // The size is first cut to the screen. The upper limit for x would then be 1919 - 1920 = -1,
    // but the lower bound of 0 wins.
    QTest::newRow("too large") << 0 << 0 << 4000 << 3000 << hd << true << QPoint(0, 0) << QSize(1920, 1080);
    QTest::newRow("negative raised to 0") << -300 << -20 << 800 << 600 << hd << true << QPoint(0, 0) << QSize(800, 600);
    // The same rule holds downwards: the last row is 1079, and 1079 - 600 = 479.
    QTest::newRow("bottom pulled back") << 0 << 2000 << 800 << 600 << hd << true << QPoint(0, 479) << QSize(800, 600);
    // The lower bound is 0 even on a second screen that starts right of the first.
    QTest::newRow("second screen") << 100 << 50 << 800 << 600 << QRect(1920, 0, 1280, 1024) << true << QPoint(100, 50)
                                   << QSize(800, 600);
}

void TestMainWindow::restoredGeometry()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, available);
    QFETCH(bool, move);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    const RestoredWindowGeometry g = restoredWindowGeometry(x, y, width, height, available);
    QCOMPARE(g.clientSize, size);
    QCOMPARE(g.move, move);
    if (move)
        QCOMPARE(g.framePosition, position);
}

// The unknown screen must give the same result as the named primary one, which shows that a
// monitor that is gone falls back to the primary screen.
void TestMainWindow::storedGeometryIsApplied_data()
{
    QTest::addColumn<QString>("monitor");
    QTest::newRow("primary screen named") << QGuiApplication::primaryScreen()->name();
    QTest::newRow("unknown screen") << QStringLiteral("no such screen");
}

void TestMainWindow::storedGeometryIsApplied()
{
    QFETCH(QString, monitor);
    // The values are out of range on purpose, so the test sees that the window applies the limits
    // and does not just copy the file. The monitor name is stored inside double quotes, as the
    // window itself writes it.
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("MainWindow/X"), 5000},
                                                  {QStringLiteral("MainWindow/Y"), 20},
                                                  {QStringLiteral("MainWindow/Width"), 100},
                                                  {QStringLiteral("MainWindow/Height"), 100},
                                                  {QStringLiteral("MainWindow/MonitorId"), QString(QLatin1Char('"') + monitor + QLatin1Char('"'))}});
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    MainWindow window;
    QCOMPARE(window.size(), QSize(200, 150));
    // The expected x follows from the real screen. If its free area were 1920 wide and started at
    // 0, x would be 1919 - 200 = 1719.
    QCOMPARE(window.pos(), QPoint(available.right() - 200, 20));
    QVERIFY(!window.isMaximized());
}

// The window gets nine tenths of the free area, rounded down, and is centred in it. For the laptop
// that is 1280 * 0.9 = 1152 and 800 * 0.9 = 720, with margins of 64 and 40.
void TestMainWindow::firstStartFitsTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("laptop") << QRect(0, 0, 1280, 800) << QSize(1152, 720) << QPoint(64, 40);
    // The offset of the free area is added after centring: 1366 * 0.9 is cut to 1229, the left
    // margin 68.5 to 68, and the top is 28 + 37 = 65.
    QTest::newRow("below a top panel") << QRect(0, 28, 1366, 740) << QSize(1229, 666) << QPoint(68, 65);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(1152, 921) << QPoint(1984, 51);
    // Nine tenths would be 144 by 90, so the least size takes over. Centring a window larger than
    // the screen gives negative positions: (160 - 200) / 2 = -20 and (100 - 150) / 2 = -25.
    QTest::newRow("tiny screen keeps the least size") << QRect(0, 0, 160, 100) << QSize(200, 150) << QPoint(-20, -25);
}

void TestMainWindow::firstStartFitsTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    const RestoredWindowGeometry g = firstWindowGeometry(available);
    QCOMPARE(g.clientSize, size);
    QVERIFY(g.move);
    QCOMPARE(g.framePosition, position);
}

void TestMainWindow::firstStartSaysHowToBegin()
{
    // No stored size: the window fits the screen and, with no document, says
    // how to begin in the words of the menus.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MainWindow window;
    QCOMPARE(window.size(), firstWindowGeometry(screen).clientSize);
    QVERIFY(!(window.windowState() & Qt::WindowMaximized));
    window.show();
    auto *hint = window.mdiArea()->viewport()->findChild<QLabel *>(QStringLiteral("EmptyAreaHint"));
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().contains(QLatin1String("File > New > New Larkspan Database... (Ctrl+N)")),
             qPrintable(hint->text()));
    QVERIFY(hint->text().contains(QLatin1String("File > New > Manage Templates...")));
    QVERIFY(hint->text().contains(QLatin1String("File > Open... (Ctrl+O)")));
    // The hint must lie wholly inside the area, or part of its text would be cut off.
    QVERIFY(window.mdiArea()->viewport()->rect().contains(hint->geometry()));

    // A document window hides it; closing the last one shows it again.
    QMdiSubWindow *sub = window.mdiArea()->addSubWindow(new QWidget);
    sub->show();
    // The hint may react only after pending events have been handled, so the macro runs the event
    // loop and checks again until the condition holds or time runs out.
    QTRY_VERIFY(!hint->isVisible());
    sub->close();
    // Deleting the subwindow removes it from the area at once, together with the widget inside it.
    // The hint has to return when the area is empty again.
    delete sub;
    QTRY_VERIFY(hint->isVisible());
}

// Closes a maximised window and starts another from the same file. The stored position and size
// must be those of the normal state; writing the maximised size would leave nothing sensible to
// return to.
void TestMainWindow::maximisedCloseKeepsNormalGeometry()
{
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("MainWindow/X"), 10},
                                                  {QStringLiteral("MainWindow/Y"), 20},
                                                  {QStringLiteral("MainWindow/Width"), 400},
                                                  {QStringLiteral("MainWindow/Height"), 300}});
    {
        // The block ends the first window before the file is read and before the second window is
        // built.
        MainWindow window;
        window.showMaximized();
        QVERIFY(window.isMaximized());
        QVERIFY(window.close());
    }
    {
        const QSettings s = mainSettings();
        QCOMPARE(s.value(QStringLiteral("MainWindow/Maximized")).toString(), QStringLiteral("1"));
        QCOMPARE(s.value(QStringLiteral("MainWindow/X")).toInt(), 10);
        QCOMPARE(s.value(QStringLiteral("MainWindow/Y")).toInt(), 20);
        QCOMPARE(s.value(QStringLiteral("MainWindow/Width")).toInt(), 400);
        QCOMPARE(s.value(QStringLiteral("MainWindow/Height")).toInt(), 300);
        // The screen name is written with double quotes around it, so the comparison includes
        // them.
        QCOMPARE(s.value(QStringLiteral("MainWindow/MonitorId")).toString(),
                 QStringLiteral("\"%1\"").arg(QGuiApplication::primaryScreen()->name()));
    }
    // The next start restores the normal size and then maximises.
    MainWindow again;
    // The second window is not shown, so its state already says maximised while size() and pos()
    // still give the normal geometry.
    QVERIFY(again.windowState() & Qt::WindowMaximized);
    QCOMPARE(again.size(), QSize(400, 300));
    QCOMPARE(again.pos(), QPoint(10, 20));
}

// The counterpart for a window in its normal state: what was set by resize() and move() must come
// back from the file unchanged, with Maximized stored as "0".
void TestMainWindow::normalCloseWritesGeometry()
{
    {
        MainWindow window;
        window.resize(500, 400);
        window.move(30, 40);
        window.show();
        // The window system may still adjust a window that has just been shown, so the test waits
        // for it to appear before closing it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.close());
    }
    const QSettings s = mainSettings();
    QCOMPARE(s.value(QStringLiteral("MainWindow/Maximized")).toString(), QStringLiteral("0"));
    QCOMPARE(s.value(QStringLiteral("MainWindow/X")).toInt(), 30);
    QCOMPARE(s.value(QStringLiteral("MainWindow/Y")).toInt(), 40);
    QCOMPARE(s.value(QStringLiteral("MainWindow/Width")).toInt(), 500);
    QCOMPARE(s.value(QStringLiteral("MainWindow/Height")).toInt(), 400);
}

// The middle column is the alignment the toolbar must use after loading, and the last one is the
// word it must store on saving. What is written follows the alignment in use and not the old
// entry, so "Middle" and 7 are both replaced by "Center".
void TestMainWindow::toolbarAlignmentIsStoredAsWord_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no key
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("written");
    QTest::newRow("no key") << QVariant() << int(ToolbarAlignment::Center) << QStringLiteral("Center");
    QTest::newRow("Left") << QVariant(QStringLiteral("Left")) << int(ToolbarAlignment::Left) << QStringLiteral("Left");
    QTest::newRow("Right") << QVariant(QStringLiteral("Right")) << int(ToolbarAlignment::Right)
                           << QStringLiteral("Right");
    QTest::newRow("Center") << QVariant(QStringLiteral("Center")) << int(ToolbarAlignment::Center)
                            << QStringLiteral("Center");
    // The words are compared exactly, so "right" counts as unknown and falls back to the centre.
    QTest::newRow("case matters") << QVariant(QStringLiteral("right")) << int(ToolbarAlignment::Center)
                                  << QStringLiteral("Center");
    QTest::newRow("unknown word") << QVariant(QStringLiteral("Middle")) << int(ToolbarAlignment::Center)
                                  << QStringLiteral("Center");
    // Files written before kept the number.
    QTest::newRow("older 0") << QVariant(0) << int(ToolbarAlignment::Left) << QStringLiteral("Left");
    QTest::newRow("older 1") << QVariant(1) << int(ToolbarAlignment::Center) << QStringLiteral("Center");
    QTest::newRow("older 2") << QVariant(2) << int(ToolbarAlignment::Right) << QStringLiteral("Right");
    QTest::newRow("number out of range") << QVariant(7) << int(ToolbarAlignment::Center) << QStringLiteral("Center");
}

void TestMainWindow::toolbarAlignmentIsStoredAsWord()
{
    QFETCH(QVariant, stored);
    QFETCH(int, alignment);
    QFETCH(QString, written);
    // For an invalid variant nothing is written, which gives the case of a missing file and key.
    if (stored.isValid())
        writeSettings(MainWindow::toolbarIniPath(), {{QStringLiteral("Toolbar/Alignment"), stored}});
    {
        MainWindow window;
        QCOMPARE(int(window.toolbarWidget()->alignment()), alignment);
        // The toolbar writes its layout itself, with the path it was loaded from.
        QVERIFY(window.toolbarWidget()->saveSettings());
    }
    const QSettings toolbar(MainWindow::toolbarIniPath(), QSettings::IniFormat);
    QCOMPARE(toolbar.value(QStringLiteral("Toolbar/Alignment")).toString(), written);
}

// An invalid variant in one of the first two columns leaves that key out of the file. The columns
// after them hold the language the options must end up with and the resulting direction.
void TestMainWindow::layoutDirection_data()
{
    QTest::addColumn<QVariant>("topLevel");
    QTest::addColumn<QVariant>("inOptions");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("he") << QVariant() << QVariant(QStringLiteral("he")) << "he" << true;
    // An unknown code is no language: the default one is used.
    QTest::newRow("HE is not Hebrew") << QVariant() << QVariant(QStringLiteral("HE")) << "en" << false;
    QTest::newRow("nothing stored") << QVariant() << QVariant() << "en" << false;
    // One key for the language: the one outside any group, read first, is it.
    QTest::newRow("top-level key wins") << QVariant(QStringLiteral("he")) << QVariant(QStringLiteral("de")) << "he"
                                        << true;
}

void TestMainWindow::layoutDirection()
{
    QFETCH(QVariant, topLevel);
    QFETCH(QVariant, inOptions);
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    QList<QPair<QString, QVariant>> values;
    if (topLevel.isValid())
        values.append({QStringLiteral("Language"), topLevel});
    if (inOptions.isValid())
        values.append({QStringLiteral("Options/Language"), inOptions});
    writeSettings(MainWindow::settingsIniPath(), values);

    MainWindow window;
    // Loading the options reads "Options/Language" again; the direction stays the one
    // construction took from the key it read first.
    QCOMPARE(window.options().language, language);
    // The direction is set on the application and not just on the window, so it is read from qApp.
    QCOMPARE(qApp->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// Checks the mirrored status bar by position, by mouse and by picture. From left to right the
// order must be toolbar notch, folder notch and clock.
void TestMainWindow::hebrewStatusBar()
{
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("Language"), QStringLiteral("he")}});
    MainWindow window;
    window.resize(700, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LarkStatusBar *bar = window.statusBarWidget();
    QVERIFY(bar->isRightToLeft());

    // The notches move to the right-hand side, just inside the clock, and still answer.
    const QRect folder = bar->folderNotchRect();
    const QRect toolbar = bar->toolbarNotchRect();
    const QRect clock = bar->clockRect();
    // With a bar 700 pixels wide, the toolbar notch must start right of 350 and the clock must
    // reach at least 692.
    QVERIFY(toolbar.left() > bar->width() / 2);
    QVERIFY(toolbar.right() < folder.left());
    QVERIFY(folder.right() < clock.left());
    QVERIFY(clock.right() >= bar->width() - 8);
    // Clicking the centre of each rectangle shows that mouse handling was mirrored together with
    // the drawing. If only one had moved, the click would miss or reach the wrong notch.
    QSignalSpy folderClicks(bar, &LarkStatusBar::folderNotchClicked);
    QSignalSpy toolbarClicks(bar, &LarkStatusBar::toolbarNotchClicked);
    QTest::mouseClick(bar, Qt::LeftButton, {}, folder.center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, toolbar.center());
    QCOMPARE(folderClicks.count(), 1);
    QCOMPARE(toolbarClicks.count(), 1);

    // The clock looks exactly as it does left to right: date first, "AM"/"PM" last.
    // (A new minute between the two pictures changes the text: try again.)
    bool same = false;
    for (int attempt = 0; attempt < 3 && !same; ++attempt) {
        // The same widget is pictured in both directions and the images are compared pixel by
        // pixel. clockRect() is requested again each time because the clock changes its place with
        // the direction.
        const QImage rightToLeft = bar->grab(bar->clockRect()).toImage();
        bar->setLayoutDirection(Qt::LeftToRight);
        const QImage leftToRight = bar->grab(bar->clockRect()).toImage();
        // The direction is set back before a possible next attempt, which must start from right to
        // left again.
        bar->setLayoutDirection(Qt::RightToLeft);
        same = rightToLeft == leftToRight;
    }
    QVERIFY(same);
}

// The three tray options are on, yet without a tray the window must neither disappear when
// minimised nor refuse to close. On a desktop that has a tray the test is skipped, as the
// situation cannot arise there.
void TestMainWindow::closeToTrayWithoutTrayQuits()
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("this desktop offers a tray");
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("Options/CloseToTray"), QStringLiteral("1")},
                                                  {QStringLiteral("Options/ShowTrayIcon"), QStringLiteral("1")},
                                                  {QStringLiteral("Options/MinimizeToTray"), QStringLiteral("1")}});
    MainWindow window;
    // The option keeps its stored value. Only trayIconActive() tells whether a tray icon can
    // really be used, and the icon object exists without being shown.
    QVERIFY(window.options().showTrayIcon);
    QVERIFY(!window.trayIconActive());
    QVERIFY(window.trayIcon());
    QVERIFY(!window.trayIcon()->isVisible());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Minimising keeps the window: with no tray it could never come back.
    window.showMinimized();
    // A short wait lets the events of the minimising arrive; a window that hid itself in response
    // would be caught by the next line.
    QTest::qWait(20);
    QVERIFY(window.isVisible());
    window.showNormal();
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

// The interval is stored in minutes and the timer runs in milliseconds: 5 * 60 * 1000 = 300000.
// Zero and negative values turn the backup off, and the -1 in those rows is never compared.
void TestMainWindow::timers_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<bool>("backupRuns");
    QTest::addColumn<int>("backupMs");
    QTest::newRow("five minutes") << "5" << true << 300000;
    QTest::newRow("zero") << "0" << false << -1;
    QTest::newRow("negative") << "-3" << false << -1;
}

void TestMainWindow::timers()
{
    QFETCH(QString, interval);
    QFETCH(bool, backupRuns);
    QFETCH(int, backupMs);
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("Options/BackupInterval"), interval}});
    MainWindow window;
    QVERIFY(window.alarmCheckTimer());
    QVERIFY(window.alarmCheckTimer()->isActive());
    QCOMPARE(window.alarmCheckTimer()->interval(), 1000);
    QVERIFY(!window.alarmCheckTimer()->isSingleShot());
    // The backup timer exists even when backups are off; it just does not run.
    QVERIFY(window.autoBackupTimer());
    QCOMPARE(window.autoBackupTimer()->isActive(), backupRuns);
    if (backupRuns)
        QCOMPARE(window.autoBackupTimer()->interval(), backupMs);
}

// loadOptions() runs again on a finished window. It must reuse the alarm timer, because a second
// one would make the check run twice a second. Searching by object name would find such an extra
// timer even though the accessor returns only one.
void TestMainWindow::loadingOptionsTwiceKeepsOneAlarmTimer()
{
    MainWindow window;
    QTimer *first = window.alarmCheckTimer();
    window.loadOptions();
    QCOMPARE(window.alarmCheckTimer(), first);
    QCOMPARE(window.findChildren<QTimer *>(QStringLiteral("alarmCheckTimer")), QList<QTimer *>{first});
}

// The list of open files is written for mode 2, and for mode 1 when the older RestoreAllFiles
// switch is on. In the other two rows it is only cleared.
void TestMainWindow::activeFilesOnClose_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("restoreAll");
    QTest::addColumn<bool>("written");
    QTest::newRow("all files") << "2" << "0" << true;
    QTest::newRow("legacy restore all") << "1" << "1" << true;
    QTest::newRow("last file") << "1" << "0" << false;
    QTest::newRow("nothing") << "0" << "0" << false;
}

void TestMainWindow::activeFilesOnClose()
{
    QFETCH(QString, mode);
    QFETCH(QString, restoreAll);
    QFETCH(bool, written);
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("Options/StartupMode"), mode},
                                                  {QStringLiteral("Options/RestoreAllFiles"), restoreAll}});
    // A list from an earlier session is put in place, together with a recent file from another
    // group that closing must not touch.
    writeSettings(MainWindow::mruIniPath(), {{QStringLiteral("ActiveFiles/Count"), 1},
                                             {QStringLiteral("ActiveFiles/File1"), QStringLiteral("\"/old.lkb\"")},
                                             {QStringLiteral("MRU/File1"), QStringLiteral("\"/recent.lkb\"")}});
    {
        MainWindow window;
        QVERIFY(window.close());
    }
    const QSettings list(MainWindow::mruIniPath(), QSettings::IniFormat);
    QCOMPARE(list.value(QStringLiteral("MRU/File1")).toString(), QStringLiteral("\"/recent.lkb\""));
    // The old entry must go in every row, or the next start could open a file that was not open at
    // the last close.
    QVERIFY(!list.contains(QStringLiteral("ActiveFiles/File1")));
    QCOMPARE(list.contains(QStringLiteral("ActiveFiles/Count")), written);
    // No document was open, so a written list has the count 0.
    if (written)
        QCOMPARE(list.value(QStringLiteral("ActiveFiles/Count")).toInt(), 0);
}

// Follows four stored colours into the style sheet, the application palette and the options.
// UiBase colours the document area and the palette's window role, BgEditor the input fields,
// BgAltRow the alternate rows and ColorSelectBg the focus border.
void TestMainWindow::themeFromOptions()
{
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("Options-Color/UiBase"), QStringLiteral("#102030")},
                                                  {QStringLiteral("Options-Color/BgEditor"), QStringLiteral("#fefefd")},
                                                  {QStringLiteral("Options-Color/BgAltRow"), QStringLiteral("#010101")},
                                                  {QStringLiteral("Options-Color/ColorSelectBg"), QStringLiteral("#abcdef")}});
    MainWindow window;
    const QString sheet = qApp->styleSheet();
    // The rules are compared as exact text, including spaces and line ends, so a change in how the
    // sheet is put together shows up here.
    QVERIFY(sheet.contains(QLatin1String("QMdiArea { background-color: #102030; }\n")));
    QVERIFY(sheet.contains(QLatin1String("QLineEdit { background-color: #fefefd; color: #000000; }\n")));
    QVERIFY(sheet.contains(QLatin1String("QDateTimeEdit:focus { border: 1px solid #abcdef; background-color: palette(alternate-base); }")));
    // The position at the end matters, since among equally specific style sheet rules the last one
    // wins.
    QVERIFY(sheet.endsWith(QLatin1String("QPlainTextEdit:focus, QTextEdit:focus { border: 1px solid #abcdef; }")));
    QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(0xfe, 0xfe, 0xfd));
    QCOMPARE(QApplication::palette().color(QPalette::AlternateBase), QColor(1, 1, 1));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    QCOMPARE(window.options().theme.editorBg, QColor(0xfe, 0xfe, 0xfd));
}

// Checks that the options reach the status bar, the holidays, the interface texts and the menu,
// not just the options structure.
void TestMainWindow::partsGetTheirOptions()
{
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("Options/Language"), QStringLiteral("de")},
                                                  {QStringLiteral("Options/ClockFormat"), QStringLiteral("\"HH:mm\"")},
                                                  {QStringLiteral("Options-Calendar/CalShowIslamicCal"), QStringLiteral("1")},
                                                  {QStringLiteral("Options-Calendar/HolidayCountry"), QStringLiteral("de")},
                                                  {QStringLiteral("Options-Calendar/HolShowSikh"), QStringLiteral("0")}});
    MainWindow window;
    // The format is stored inside double quotes and must arrive without them.
    QCOMPARE(window.statusBarWidget()->clockFormat(), QStringLiteral("HH:mm"));
    QCOMPARE(window.statusBarWidget()->language(), QStringLiteral("de"));
    QVERIFY(window.statusBarWidget()->showIslamic);
    QVERIFY(!window.statusBarWidget()->showChinese);
    // The country is stored in lower case and handed on in upper case.
    QCOMPARE(window.holidayEngine()->country(), QStringLiteral("DE"));
    const QSet<QString> types = window.holidayEngine()->enabledTypes();
    // Only the Sikh holidays were switched off. The other two types have no entry in the file, so
    // they show that a missing key leaves a type enabled.
    QVERIFY(types.contains(QStringLiteral("custom")));
    QVERIFY(types.contains(QStringLiteral("christian")));
    QVERIFY(!types.contains(QStringLiteral("sikh")));
    QCOMPARE(uiText(0), QStringLiteral("Kalender"));
    // The menu is checked only if the command has an action. The German entry must be ticked and
    // the other one not.
    if (QAction *german = window.commandAction(9116)) {
        QVERIFY(german->isChecked());
        QVERIFY(!window.commandAction(9110)->isChecked());
    }
}

// Saves after changing one option and checks that changed, loaded and default values all end up in
// the file.
void TestMainWindow::saveOptionsWritesWholeSet()
{
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("Options/WindowAlpha"), QStringLiteral("180")},
                                                  {QStringLiteral("MainWindow/X"), 7}});
    MainWindow window;
    // The opacity is a fraction, 180 / 255 or about 0.706, so it is scaled back and rounded before
    // it is compared.
    QCOMPARE(qRound(window.windowOpacity() * 255), 180);
    // options() gives access to the window's own options, so the assignment changes what
    // saveOptions() writes.
    window.options().folderListWidth = 321;
    QVERIFY(window.saveOptions());
    const QSettings s = mainSettings();
    QCOMPARE(s.value(QStringLiteral("Options/FolderListWidth")).toInt(), 321);
    QCOMPARE(s.value(QStringLiteral("Options/WindowAlpha")).toInt(), 180);
    // The test never set this colour or the phone book option below; both are defaults that were
    // written along.
    QCOMPARE(s.value(QStringLiteral("Options-Color/BgEditor")).toString(), QStringLiteral("#ffffff"));
    QCOMPARE(s.value(QStringLiteral("Options-PhoneBook/PhnSearchNotes")).toString(), QStringLiteral("1"));
    // The stored window position is not part of the options and must survive the saving.
    QCOMPARE(s.value(QStringLiteral("MainWindow/X")).toInt(), 7);
    const QSettings launch(MainWindow::launchIniPath(), QSettings::IniFormat);
    QCOMPARE(launch.value(QStringLiteral("LaunchCount")).toString(), QStringLiteral("0"));
}

// Collects the shortcuts found below the window and looks for a sample of them. The window context
// keeps them working whichever child has the focus, but not in other windows.
void TestMainWindow::windowShortcuts()
{
    MainWindow window;
    QStringList keys;
    for (QShortcut *shortcut : window.findChildren<QShortcut *>()) {
        QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        keys.append(shortcut->key().toString(QKeySequence::PortableText));
    }
    for (const char *key : {"Alt+L", "Ctrl+W", "Ctrl+1", "Ctrl+5", "Ctrl+9"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    // The Close action must have no keys of its own. In Qt, keys given to both an action and a
    // QShortcut of the same window become ambiguous, and neither is carried out.
    if (QAction *close = window.commandAction(commandIdByName(QStringLiteral("FI_CLOSE"))))
        QVERIFY(close->shortcut().isEmpty());
}

// A line logged while the dock is hidden must be there when it opens. Only the end of the text is
// compared, because other lines may stand before it.
void TestMainWindow::toggleScriptLog()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    appendScriptLogLine(QStringLiteral("written while hidden"));
    QVERIFY(window.logDock()->isHidden());
    window.onToggleScriptLog();
    QVERIFY(window.logDock()->isVisible());
    QVERIFY(window.logPane()->textArea()->toPlainText().endsWith(QLatin1String("written while hidden")));
    window.onToggleScriptLog();
    QVERIFY(window.logDock()->isHidden());
}

// Suppressed messages are kept in two places: one key per alert in a group of its own, and a
// comma-separated list in the options. Restoring must clear both, or some dialogs would stay
// silent.
void TestMainWindow::restoreAlerts()
{
    writeSettings(MainWindow::settingsIniPath(), {{QStringLiteral("SuppressedAlerts/backup|failed"), true},
                                                  {QStringLiteral("Options/SuppressedDialogs"), QStringLiteral("a,b")}});
    MainWindow window;
    // The stored text "a,b" is split at the comma into a list of two names.
    QCOMPARE(window.options().suppressedDialogs, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    window.onRestoreAlerts();
    QVERIFY(window.options().suppressedDialogs.isEmpty());
    // The file is read while the window is still open, so onRestoreAlerts() itself must have saved
    // the change, without waiting for the close.
    const QSettings s = mainSettings();
    QVERIFY(!s.contains(QStringLiteral("SuppressedAlerts/backup|failed")));
    QCOMPARE(s.value(QStringLiteral("Options/SuppressedDialogs")).toString(), QString());
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("All dialog alerts restored"));
}

// QTEST_MAIN supplies main() with the QApplication the windows need. The .moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
