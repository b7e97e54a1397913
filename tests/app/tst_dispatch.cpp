/*
 * Checks how commands travel in the main window: from a menu action, a shortcut or a direct call,
 * through the gates, to the row registered for the command id. Most tests replace rows with small
 * recorders and compare what ran, while others watch the status bar, the settings file or the
 * addresses handed to the external URL hook. That hook is shared by the whole run and collects
 * into one list, so the list and the settings file are reset before each test. Commands that
 * depend on a document need a window opened first by one of the two helpers.
 */
#include "app/desktopservices.h"
#include "app/mainwindow.h"
#include "nextmodal.h"
#include "model/larkmodel.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// These ids are matched against the "IDM" property of the actions and are also what
// dispatchCommand() takes.
constexpr int kCopy = 1153;
constexpr int kCut = 1152;
constexpr int kPaste = 1154;

// The command actions of a menu and its submenus whose "IDM" is `id`.
QList<QAction *> actionsOf(QMenu *menu, int id)
{
    QList<QAction *> found;
    for (QAction *a : menu->actions()) {
        // An action that opens a submenu is searched, not matched itself. Results follow menu
        // order, so a row standing before a submenu is listed before that submenu's rows.
        if (a->menu())
            found += actionsOf(a->menu(), id);
        else if (a->property("IDM").toInt() == id)
            found.append(a);
    }
    return found;
}

// Finds an action by its "SPECIAL" property, going into a submenu where it meets one. The first
// match ends the search, and null means the name is nowhere below this menu.
QAction *specialAction(QMenu *menu, const QString &name)
{
    for (QAction *a : menu->actions()) {
        if (a->menu()) {
            if (QAction *inner = specialAction(a->menu(), name))
                return inner;
        } else if (a->property("SPECIAL").toString() == name) {
            return a;
        }
    }
    return nullptr;
}

// A plain document window: enough for the document commands to be wanted.
void openDocumentWindow(MainWindow &w)
{
    QMdiSubWindow *sub = w.mdiArea()->addSubWindow(new QWidget);
    sub->show();
    w.mdiArea()->setActiveSubWindow(sub);
    // The refresh is asked for directly, so callers can check the enabled state at once without
    // running the event loop.
    w.updateDocumentActions();
}

// A real document whose notepad view has a current item, as the Edit menu wants
// for Cut, Copy and Paste.
void openDocumentWithCurrentItem(MainWindow &w, const QTemporaryDir &dir)
{
    // The item is check-marked in this folder and the notepad below is opened on the same folder.
    // Both must use one id, or the view would not hold the item that is made current.
    constexpr LarkGid checkFolder = 34;
    const QString path = dir.filePath(QStringLiteral("dispatch.lkb"));
    LarkGid item = 0;
    {
        // The block ends the document's life before the window opens the same file.
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        item = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("an item"));
        QVERIFY(item && document.setCheckMark(item, checkFolder, true));
    }
    w.openFile(path);
    LarkFileWindow *file = w.activeFileWindow();
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Plain"), checkFolder, QColor(Qt::yellow), -1);
    QCoreApplication::processEvents();
    LarkGridCore *view = file->currentViewPanel()->currentView();
    // The view is refreshed before the item is made current, and the comparison after it proves
    // that the view accepted the item.
    view->refresh();
    view->setCurrentItem(item);
    QCOMPARE(view->currentItem(), item);
}

// Looks for a running one-shot timer with exactly this interval among the status bar's children.
// It shows how long a message is due to stay without the test waiting for it: 3000 means three
// seconds.
bool messageTimerRunsFor(MainWindow &w, int ms)
{
    for (QTimer *t : w.statusBarWidget()->findChildren<QTimer *>())
        if (t->isActive() && t->interval() == ms && t->isSingleShot())
            return true;
    return false;
}

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void copyReachesTheDispatcherOnceFromEveryRoute();
    void copyAndPasteShowTheirKeysOnTheEditMenu();
    void actionsWithoutCommandDispatchNothing();
    void commandWithoutRowStaysDisabled();
    void gatesRefuseWithTheirMessage();
    void toolsFormCommandsRunThePhoneRows();
    void builtInRowsAreEnabled();
    void helpCommandsOpenTheirPages_data();
    void helpCommandsOpenTheirPages();
    void webPageWithoutBrowserShowsItsAddress();
    void openLogsFolderCreatesTheFolder();
    void sidebarChoiceWithoutCalendar();
    void persistentSortEndsTheColumnMenu();

private:
    // Addresses caught by the hook instead of reaching a browser. init() empties the list, so a
    // test may expect exactly one entry.
    QList<QUrl> m_urls;
};

void TestDispatch::initTestCase()
{
    // A folder of its own: the test removes what it finds there while other tests run.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanDispatchTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
    // Returning true reports the address as opened, so the program shows no failure message.
    setExternalUrlHook([this](const QUrl &url) {
        m_urls.append(url);
        return true;
    });
}

void TestDispatch::init()
{
    // The file goes both before and after each test: the sidebar test stores a choice that would
    // otherwise become the starting state of the next window.
    QFile::remove(MainWindow::settingsIniPath());
    m_urls.clear();
}

void TestDispatch::cleanup()
{
    QFile::remove(MainWindow::settingsIniPath());
}

void TestDispatch::copyReachesTheDispatcherOnceFromEveryRoute()
{
    MainWindow w;
    int copies = 0;
    // The row only counts, so each route can be checked by the total rising by exactly one: 1, 2,
    // then 3.
    w.registerCommandRow(kCopy, [&copies] { ++copies; });
    w.show();
    // The window has to be active for the Ctrl+C at the end to be matched as a shortcut.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTemporaryDir dir;
    openDocumentWithCurrentItem(w, dir);

    QMenu *edit = w.menuByPath(QStringLiteral("Edit"));
    QMenu *extendCopy = w.menuByPath(QStringLiteral("Edit/ExtendCopy"));
    const QList<QAction *> main = actionsOf(edit, kCopy);
    QCOMPARE(main.size(), 2); // the Edit row and the Extend Copy row
    QVERIFY(main.at(0)->isEnabled());

    // Edit > Copy chosen with the mouse.
    edit->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    // The click needs the popup on screen, as actionGeometry() gives the row's place inside the
    // laid-out menu. Index 0 is the row on the Edit menu itself.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(main.at(0)).center());
    QTRY_COMPARE(copies, 1);
    QTRY_VERIFY(!edit->isVisible());

    // Edit > Extend Copy > Copy.
    QAction *inner = actionsOf(extendCopy, kCopy).value(0);
    QVERIFY(inner);
    inner->trigger();
    QCOMPARE(copies, 2);

    // Ctrl+C with every menu closed.
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, 3);
}

void TestDispatch::copyAndPasteShowTheirKeysOnTheEditMenu()
{
    MainWindow w;
    QMenu *edit = w.menuByPath(QStringLiteral("Edit"));
    for (const auto &[id, key, sub] : {std::tuple{kCopy, "Ctrl+C", "Edit/ExtendCopy"},
                                       std::tuple{kPaste, "Ctrl+V", "Edit/ExtendPaste"}}) {
        QAction *onEdit = nullptr;
        // Only direct entries are looked at here, since actionsOf() would also return the
        // submenu's copy of the command.
        for (QAction *a : edit->actions())
            if (!a->menu() && a->property("IDM").toInt() == id)
                onEdit = a;
        QVERIFY(onEdit);
        QCOMPARE(onEdit->shortcut(), QKeySequence(QLatin1String(key)));
        const QList<QAction *> second = actionsOf(w.menuByPath(QLatin1String(sub)), id);
        QCOMPARE(second.size(), 1);
        // The second action must not have the key as well: Qt treats a shortcut shared by two
        // enabled actions in one window as ambiguous and triggers neither.
        QVERIFY(second.at(0)->shortcut().isEmpty());
        QCOMPARE(second.at(0)->property("IDM").toInt(), id);
    }
}

void TestDispatch::actionsWithoutCommandDispatchNothing()
{
    MainWindow w;
    // Each command in the table gets a recording row, so whichever one an action wrongly
    // dispatched would show up in the list.
    QList<int> ran;
    for (const CommandTableEntry &e : commandTableEntries())
        w.registerCommandRow(e.id, [&ran, id = e.id] { ran.append(id); });
    openDocumentWindow(w);
    // This action is known by its "SPECIAL" name and carries no command, and the one added below
    // has neither property. A missing "IDM" reads as 0, which must not be dispatched.
    QAction *week = specialAction(w.menuByPath(QStringLiteral("Calendar")), QStringLiteral("CAL_WEEK_SIDEBAR"));
    QVERIFY(week);
    QVERIFY(week->isEnabled());
    week->trigger();
    QAction *plain = w.menuByPath(QStringLiteral("Edit"))->addAction(QStringLiteral("plain"));
    plain->trigger();
    QCOMPARE(ran, QList<int>());
    // The counter-check: a real command action does get recorded, so the empty list above means
    // something.
    w.commandAction(1423)->trigger();
    QCOMPARE(ran, QList<int>{1423});
}

void TestDispatch::commandWithoutRowStaysDisabled()
{
    MainWindow w;
    // Cut has a row of its own; taking it away makes it the command without one.
    w.registerCommandRow(kCut, {});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    openDocumentWindow(w);
    QAction *cut = w.commandAction(kCut);
    QVERIFY(cut);
    QVERIFY(!cut->isEnabled());
    // A document-action refresh does not turn it on.
    w.updateDocumentActions();
    QVERIFY(!cut->isEnabled());
    // Even a direct request to enable the action is refused while the command has no row.
    w.setCommandActionEnabled(cut, true);
    QVERIFY(!cut->isEnabled());

    int cuts = 0;
    w.registerCommandRow(kCut, [&cuts] { ++cuts; });
    // Registering the row enables the action at once, with no refresh in between, because a
    // document window is already open.
    QVERIFY(cut->isEnabled());
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(cuts, 1);

    // Without a document window the document rule still holds.
    w.mdiArea()->closeAllSubWindows();
    w.updateDocumentActions();
    // Both conditions must hold. Here the row exists but the document is gone; further down the
    // document is back but the row is gone.
    QVERIFY(!cut->isEnabled());
    w.registerCommandRow(kCut, {});
    openDocumentWindow(w);
    QVERIFY(!cut->isEnabled());
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    // The count stays at 1, so the key does nothing while the action is disabled.
    QCOMPARE(cuts, 1);
}

void TestDispatch::gatesRefuseWithTheirMessage()
{
    MainWindow w;
    LarkModel model;
    const LarkGid item = model.appendTopLevelItem(QStringLiteral("a"), 1);
    model.mutableItem(item)->locked = true;
    CommandGateInput input;
    input.hasActingView = true;
    input.readOnly = true;
    // The provider captures input by reference, so changes made to it further down apply from the
    // next dispatch on.
    w.setGateInputProvider([&input] { return input; });
    QList<int> ran;
    for (int id : {kPaste, kCopy, 1308})
        w.registerCommandRow(id, [&ran, id] { ran.append(id); });

    w.dispatchCommand(kPaste);
    QCOMPARE(w.statusBarWidget()->currentMessage(), QStringLiteral("Read-only mode — editing is disabled"));
    QVERIFY(messageTimerRunsFor(w, 3000));
    w.dispatchCommand(kCopy);
    // Copy changes nothing in the document and passes the same gate that has just refused Paste.
    QCOMPARE(ran, QList<int>{kCopy});

    input.readOnly = false;
    input.model = &model;
    input.current = item;
    // The old message is cleared first, so the text compared next must come from the second
    // refusal.
    w.showStatusMessage(QString(), 0);
    w.dispatchCommand(1308);
    QCOMPARE(w.statusBarWidget()->currentMessage(), QStringLiteral("An affected item is locked — unlock it first"));
    QVERIFY(messageTimerRunsFor(w, 3000));
    // Command 1308 has a row but is missing from the list: a refused command never reaches its
    // row.
    QCOMPARE(ran, QList<int>{kCopy});
}

void TestDispatch::toolsFormCommandsRunThePhoneRows()
{
    MainWindow w;
    QList<int> ran;
    w.registerCommandRow(4180, [&ran] { ran.append(4180); });
    w.registerCommandRow(1305, [&ran] { ran.append(1305); }); // never reached: redirected first
    CommandGateInput input;
    w.setGateInputProvider([&input] { return input; });

    w.dispatchCommand(1305);
    // Dispatching 1305 runs the row of 4180, although 1305 has a row of its own.
    QCOMPARE(ran, QList<int>{4180});
    // The Tools entry is gated as itself; the phone book entry is not.
    input.hasActingView = true;
    input.readOnly = true;
    w.dispatchCommand(1305);
    // In read-only mode 1305 is refused before it is redirected, so the list does not grow. The
    // direct 4180 below still runs and makes it two.
    QCOMPARE(ran, QList<int>{4180});
    QCOMPARE(w.statusBarWidget()->currentMessage(), QStringLiteral("Read-only mode — editing is disabled"));
    w.dispatchCommand(4180);
    QCOMPARE(ran, (QList<int>{4180, 4180}));

    // The bookmark blocks carry their slot; ids that stand for nothing do nothing and
    // say nothing, even with every block taken.
    QStringList bookmarks;
    using B = CommandDispatcher::Block;
    for (const auto &[block, name] : {std::pair{B::SetFileBookmark, "set file"}, std::pair{B::GotoFileBookmark, "goto file"},
                                      std::pair{B::SetGlobalBookmark, "set global"},
                                      std::pair{B::GotoGlobalBookmark, "goto global"}})
        w.registerCommandBlockRow(block, [&bookmarks, name = name](int slot) {
            bookmarks.append(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(slot));
        });
    input.readOnly = false;
    w.showStatusMessage(QString(), 0);
    // The row receives the slot within its block, not the id: 5052 arrives as slot 2 of its block
    // and 5068 as slot 8 of the next.
    for (int id : {5052, 5068, 5071, 5124})
        w.dispatchCommand(id);
    QCOMPARE(bookmarks, (QStringList{"set file 2", "goto file 8", "set global 1", "goto global 24"}));
    // Among these are zero, a negative id and numbers next to the blocks: 5068 is slot 8, yet 5060
    // belongs to no slot. None may run a row or leave a message.
    for (int id : {0, -3, 5060, 5096, 5126, 1424, 1604, 1607, 99999})
        w.dispatchCommand(id);
    QCOMPARE(ran.size(), 2);
    QCOMPARE(bookmarks.size(), 4);
    QCOMPARE(w.statusBarWidget()->currentMessage(), QString());
}

void TestDispatch::builtInRowsAreEnabled()
{
    MainWindow w;
    for (int id : {1001, 1002, 1012, 1423, 1600, 1601, 1603, 1606, 1613, 1614, 9040, 4194, 9050, 9095, 9116})
        QVERIFY2(w.commandAction(id) && w.commandAction(id)->isEnabled(), qPrintable(QString::number(id)));
    // For these the test asks only whether a row exists, not whether the action is enabled, as no
    // document is open here.
    for (int id : {1011, 1204, 1408})
        QVERIFY(w.commandHasRow(id));
}

void TestDispatch::helpCommandsOpenTheirPages_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("path");
    QTest::newRow("help") << 1601 << "/introduction";
    QTest::newRow("contents") << 1603 << "/introduction";
    QTest::newRow("menu help") << 1605 << "/larkspan/ui-elements";
    QTest::newRow("report issue") << 1614 << "/contact-us";
}

void TestDispatch::helpCommandsOpenTheirPages()
{
    QFETCH(int, id);
    QFETCH(QString, path);
    MainWindow w;
    w.dispatchCommand(id);
    QCOMPARE(m_urls.size(), 1);
    // Only the end of the address is compared, so the host may change without breaking the test;
    // the scheme is checked apart.
    QVERIFY2(m_urls.at(0).toString().endsWith(path), qPrintable(m_urls.at(0).toString()));
    QCOMPARE(m_urls.at(0).scheme(), QStringLiteral("https"));
}

// Without a browser the address is not lost in silence: the message names it
// so that the user can copy it.
void TestDispatch::webPageWithoutBrowserShowsItsAddress()
{
    MainWindow w;
    setExternalUrlHook([this](const QUrl &url) {
        m_urls.append(url);
        // False reports that nothing could open the address, which leads to the message.
        return false;
    });
    const ShownMessage message = nextMessage([&w] { w.dispatchCommand(1614); });
    // The hook outlives this test, so the accepting one is put back before the checks, as a failed
    // check returns at once.
    setExternalUrlHook([this](const QUrl &url) {
        m_urls.append(url);
        return true;
    });
    QCOMPARE(m_urls.size(), 1);
    QVERIFY2(message.text.contains(m_urls.at(0).toString()), qPrintable(message.text));
    QVERIFY(message.text.contains(QLatin1String("could not be opened")));
}

void TestDispatch::openLogsFolderCreatesTheFolder()
{
    const QString logs = logsDirectory();
    // The folder is removed first, so finding it afterwards proves that the command created it.
    QDir(logs).removeRecursively();
    MainWindow w;
    w.commandAction(1613)->trigger();
    // The folder goes through the same hook as web pages, but as a local file URL.
    QCOMPARE(m_urls.size(), 1);
    QVERIFY(m_urls.at(0).isLocalFile());
    QCOMPARE(m_urls.at(0).toLocalFile(), logs);
    QVERIFY(QFileInfo(logs).isDir());
    QVERIFY(logs.endsWith(QLatin1String("/log")));
}

void TestDispatch::sidebarChoiceWithoutCalendar()
{
    MainWindow w;
    openDocumentWindow(w);
    QAction *week = w.sidebarChoice(3);
    QVERIFY(week);
    QCOMPARE(week->text(), QStringLiteral("Show &Week"));
    QVERIFY(!week->icon().isNull());
    // The stored mode (2, the day bar) is the one checked at start.
    QVERIFY(w.sidebarChoice(2)->isChecked());
    week->trigger();
    // The choices exclude each other: after mode 3 is triggered, modes 0, 1, 2 and 4 must be
    // unchecked.
    for (int mode = 0; mode < 5; ++mode)
        QCOMPARE(w.sidebarChoice(mode)->isChecked(), mode == 3);
    QCOMPARE(w.options().calSidebarMode, 3);
    // The file is read while the first window still exists, so the choice must be stored when it
    // is made, not at closing.
    const QSettings ini(MainWindow::settingsIniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Options-Calendar/CalSidebarMode")).toInt(), 3);
    QVERIFY(MainWindow::settingsIniPath().endsWith(QLatin1String("larkspan.ini")));

    // The next window starts with the stored choice.
    MainWindow next;
    QVERIFY(next.sidebarChoice(3)->isChecked());
    QVERIFY(!next.sidebarChoice(2)->isChecked());
}

void TestDispatch::persistentSortEndsTheColumnMenu()
{
    MainWindow w;
    // Without a handler the choices are off (the window installs its own).
    w.setPersistentColumnSortHandler({});
    QMenu *column = w.menuByPath(QStringLiteral("Column"));
    QVERIFY(column);
    QAction *last = column->actions().constLast();
    QVERIFY(last->menu());
    QCOMPARE(last->menu(), w.persistentSortMenu());
    QCOMPARE(last->text(), QStringLiteral("Persistent &Sort"));
    const QList<QAction *> choices = last->menu()->actions();
    QStringList texts;
    for (QAction *c : choices) {
        texts.append(c->text());
        QVERIFY(c->isCheckable());
        // Without a handler the three choices are listed but cannot be picked.
        QVERIFY(!c->isEnabled());
        QVERIFY(c->actionGroup() && c->actionGroup()->isExclusive());
    }
    QCOMPARE(texts, (QStringList{"Sort &None", "Sort &Up", "Sort &Down"}));

    QList<int> values;
    w.setPersistentColumnSortHandler([&values](int v) { values.append(v); });
    // Setting the handler enables the existing actions; the menu is not built again for it.
    QVERIFY(choices.at(2)->isEnabled());
    choices.at(2)->trigger();
    choices.at(0)->trigger();
    // The handler gets the position in the menu: Sort Down gives 2 and Sort None gives 0.
    QCOMPARE(values, (QList<int>{2, 0}));
    QVERIFY(choices.at(0)->isChecked() && !choices.at(2)->isChecked());
    // Building the menus again makes one submenu, not two.
    w.createMenus();
    int sorts = 0;
    for (QAction *a : w.menuByPath(QStringLiteral("Column"))->actions())
        sorts += a->text() == QLatin1String("Persistent &Sort");
    QCOMPARE(sorts, 1);
}

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
