/*
 * Drives a real MainWindow over temporary document files and checks that its menus, commands,
 * panels and stored settings follow the active document. A typical test creates a file with
 * makeDocument(), shows it through open(), acts by dispatching commands or emitting widget
 * signals, and then compares the widgets, the model in memory and the values read back from the
 * SQLite file. Some of the window's updates run from the event loop, so events are processed
 * between an action and the checks that depend on it. The ini files and the temporary directory
 * are shared by the tests and are renewed before each one. What a window reads at start, such as
 * the toolbar rows, has to be written before the MainWindow is constructed.
 */
#include "app/mainwindow.h"
#include "filevalue.h"
#include "commands/larktoolbar.h"
#include "model/larkfolder.h"
#include "platform/settingspaths.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larknotepadbar.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Finds the action of a command by its table name. Callers dereference the result at once, so the
// name has to be one the window has an action for.
QAction *command(MainWindow &w, const char *name)
{
    return w.commandAction(commandIdByName(QLatin1String(name)));
}

// What a user sees when opening a menu: its about-to-show handlers run.
void openMenu(MainWindow &w, const char *path)
{
    // QVERIFY2 returns from this helper only: with a missing menu the test is marked as failed,
    // but the calling function goes on with its next line.
    QMenu *menu = w.menuByPath(QLatin1String(path));
    QVERIFY2(menu, path);
    // Emitting the signal runs the handlers without popping the menu up, so no popup window takes
    // the keyboard or the mouse from the widgets under test.
    Q_EMIT menu->aboutToShow();
}

// A peek at how many connections a document's change signal has. QObject keeps
// the count protected; a member pointer taken through a subclass reaches it
// on the document itself, which is no SignalPeek.
struct SignalPeek : LarkDocument
{
    static int dataChangedReceivers(const LarkDocument *document)
    {
        // receivers() counts every connection made to the signal, whoever made it, so the figure
        // is only useful compared with an earlier one from the same document.
        return (document->*(&SignalPeek::receivers))(SIGNAL(dataChanged()));
    }
};

int dataChangedReceivers(LarkDocument *document)
{
    return SignalPeek::dataChangedReceivers(document);
}

// Walks the outline order and returns the first folder that is neither a system folder nor the
// root. The result depends only on the model, so two documents with the same folders give the same
// gid.
LarkGid firstUserFolder(const LarkModel &model)
{
    for (LarkGid gid : model.foldersInOutlineOrder())
        if (const LarkFolder *f = model.folder(gid); f && !f->system && gid != model.rootFolderGid)
            return gid;
    // 0 stands for "no such folder"; a test that goes on to look the folder up in a model should
    // check for it first.
    return 0;
}

// Plain notepads (outline views, mode 0) beside the Calendar and PhoneBook of a new
// document; the last one added is current.
void addPlainNotepads(LarkFileWindow *file, const QStringList &names)
{
    // All the notepads are opened on the same folder, so they differ by name and tab index alone.
    // The names are added in order, which lets tests count back from the last index.
    const LarkGid folder = firstUserFolder(file->document()->model());
    for (const QString &name : names)
        file->addNotepad(name, folder, QColor(Qt::yellow), -1);
    // Work queued while the notepads were added runs here, before a test asks for the current
    // panel.
    QCoreApplication::processEvents();
}

} // namespace

// The main window following the active document: the document commands, the
// Calendar and Phone menus, the menu states, the binding to the active panel and
// the folder writes of its folder window, the side views, the view switches and
// the Folder menu.
class TestActiveDocument : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once before the tests, and init() and cleanup() around each
    // test function, once more for each data row.
    void initTestCase();
    void init();
    void cleanup();

    void noDocumentDisablesDocumentCommands();
    void folderRenameWritesTheSendersDocument();
    void folderAddedIsStoredOrPutBack();
    // A slot whose name ends in _data is not a test of its own: Qt Test runs it first to fill the
    // rows for the slot with the same name without the suffix.
    void showCalendarMetadata_data();
    void showCalendarMetadata();
    void addViewMenuAndRemoveView();
    void toolbarNotchHidesAndRestoresRows_data();
    void toolbarNotchHidesAndRestoresRows();
    void notepadTabsOnTheSidesSurviveReopening();
    void readOnlyAndFolderWindowToggles();
    void paneKeyWorksRightAfterOpening();
    void firstKeysGoToTheOutline();
    void folderMenuEntryText_data();
    void folderMenuEntryText();
    void folderMenuListsTheFolders();
    void itemMenuFollowsTheItem();
    void columnAlignmentIsStored();
    void columnMenuFollowsItsTarget();
    // the right-side panels and the folder panel's width
    void removeViewClosesNotepadsThenNotes();
    void rightNotepadsFollowTheNotepadList();
    void folderSplitterStoresTheWidth();

private:
    // Creates an empty document in this test's directory and returns its full path, or a null
    // string if it could not be created.
    QString makeDocument(const QString &name);
    // Opens path in the window and lets the activation that follows run.
    LarkFileWindow *open(MainWindow &w, const QString &path);
    // Two passes, so that work started by the events of the first gets another turn before the
    // test looks at the result.
    static void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    // Holds the files of the running test. The directory is deleted from disk with the object, so
    // a path from makeDocument() is good only until cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestActiveDocument::initTestCase()
{
    // Test mode makes QStandardPaths answer with separate test locations, which keeps the user's
    // own files out of the run. It has to be on before any path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_activedocument"));
    // settingsFilePath() hands out a reference, so this assignment makes code that asks for that
    // path use the same ini file as the main window.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestActiveDocument::init()
{
    // Removes what an earlier test or run stored, so each test starts from the defaults. A file
    // that does not exist makes remove() return false, which is of no interest here.
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath(), MainWindow::toolbarIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestActiveDocument::cleanup()
{
    // The windows and documents of a test are locals of its function and are destroyed before this
    // runs, so the directory goes last.
    m_dir.reset();
}

QString TestActiveDocument::makeDocument(const QString &name)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    // createNew() may fail, and then the null string is passed on to openFile() by the caller; the
    // checks on the returned window are where that shows.
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    // Closed before the path is handed out, so the main window opens a finished file and not one
    // this object still works on.
    document.close();
    return path;
}

LarkFileWindow *TestActiveDocument::open(MainWindow &w, const QString &path)
{
    // The return value is whichever file window is active once the events have run, not one looked
    // up by path. That is why a test opening two documents also checks that the two windows
    // differ.
    w.openFile(path);
    settle();
    return w.activeFileWindow();
}

// Goes through three stages with one window: no document, one document, and none again after
// closing. The last stage shows that the states are worked out anew and do not just start out
// disabled.
void TestActiveDocument::noDocumentDisablesDocumentCommands()
{
    {
        // The inner scope matters: the QSettings destructor writes the entries to the file, and
        // the window built after it reads its toolbar from there.
        QSettings toolbar(MainWindow::toolbarIniPath(), QSettings::IniFormat);
        toolbar.setValue(QStringLiteral("Toolbar/Button1"), QStringLiteral("FI_SAVEAS"));
        toolbar.setValue(QStringLiteral("Toolbar/Button2"), QStringLiteral("FI_OPEN"));
    }
    MainWindow w;
    // Searches the toolbar entries on each call and keeps no pointer, so a toolbar rebuilt between
    // two checks is looked at in its present form.
    const auto saveAsButton = [&w]() -> QWidget * {
        for (const ToolbarButton &entry : w.toolbarWidget()->entries())
            if (entry.idmName == QLatin1String("FI_SAVEAS"))
                return entry.widget;
        return nullptr;
    };
    QVERIFY(saveAsButton());
    QVERIFY(!saveAsButton()->isEnabled());

    for (QAction *action : w.documentActions())
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    for (QMenu *menu : w.documentMenus())
        QVERIFY2(!menu->isEnabled(), qPrintable(menu->title()));
    QVERIFY(!w.menuByPath(QStringLiteral("Calendar"))->menuAction()->isVisible());
    QVERIFY(!w.menuByPath(QStringLiteral("Phone"))->menuAction()->isVisible());
    QVERIFY(!command(w, "VI_CALENDAR")->isVisible());
    QVERIFY(!command(w, "VI_PHONEBOOK")->isVisible());

    openMenu(w, "View");
    // These states are set while the View menu opens, hence the openMenu() call before the loop.
    for (const char *name : {"VI_CHOOSEFLD", "VI_ADDVIEW_CAL", "VI_ADDVIEW_PHN", "VI_REMOVEVIEW"})
        QVERIFY2(!command(w, name)->isEnabled(), name);
    QVERIFY(!command(w, "VI_FOLDERWND")->isChecked());

    // Nothing of the Column menu works without a view: no entry, no submenu is live.
    const auto columnMenuIsDead = [&w] {
        // Returns the texts of the entries that are still enabled; an empty list is the good
        // result, and a non-empty one names the culprits in the failure message.
        openMenu(w, "Column");
        QStringList live;
        for (QAction *entry : w.menuByPath(QStringLiteral("Column"))->actions())
            if (!entry->isSeparator() && entry->isEnabled())
                live.append(entry->text());
        return live;
    };
    QVERIFY2(columnMenuIsDead().isEmpty(), qPrintable(columnMenuIsDead().join(", ")));

    // A document makes them live, the toolbar button with them.
    LarkFileWindow *file = open(w, makeDocument(QStringLiteral("a.lkb")));
    QVERIFY(file);
    QVERIFY(saveAsButton()->isEnabled());
    QVERIFY(command(w, "VI_CALENDAR")->isVisible());
    // A plain notepad becomes current, so the commands for adding a calendar or phone view have a
    // main view to put it beside.
    addPlainNotepads(file, {QStringLiteral("Plain")});
    openMenu(w, "View");
    // VI_CHOOSEFLD may also stay disabled, but only while no command row is registered for it;
    // with a row it has to be enabled here.
    QVERIFY(command(w, "VI_CHOOSEFLD")->isEnabled() || !w.commandHasRow(commandIdByName(QStringLiteral("VI_CHOOSEFLD"))));
    QVERIFY(command(w, "VI_ADDVIEW_CAL")->isEnabled());
    // Nothing has been added on the right yet, so there is no view to remove even though a
    // document is open.
    QVERIFY(!command(w, "VI_REMOVEVIEW")->isEnabled());
    QVERIFY(command(w, "VI_FOLDERWND")->isChecked());
    openMenu(w, "Column");
    QVERIFY(w.menuByPath(QStringLiteral("Column/Insert"))->menuAction()->isEnabled());

    // Closing the last document takes them away again.
    file->close();
    settle();
    QVERIFY2(columnMenuIsDead().isEmpty(), qPrintable(columnMenuIsDead().join(", ")));
}

// Guards the link between a folder window and its own document: a rename has to reach the file of
// the document that sent it, even when another one is active. It also checks that switching back
// and forth does not pile up connections.
void TestActiveDocument::folderRenameWritesTheSendersDocument()
{
    const QString pathA = makeDocument(QStringLiteral("a.lkb"));
    const QString pathB = makeDocument(QStringLiteral("b.lkb"));
    MainWindow w;
    LarkFileWindow *a = open(w, pathA);
    LarkFileWindow *b = open(w, pathB);
    QVERIFY(a && b && a != b);
    QCOMPARE(w.activeFileWindow(), b);
    // Taken after B was bound for the first time, so it already includes the window's connection.
    // A later rise means that a switch connected again without disconnecting.
    const int receiversOnce = dataChangedReceivers(b->document());

    // Twice to A and back: the binding runs each time and connects once.
    QMdiSubWindow *subA = w.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(0);
    // Creation order keeps index 0 for A and 1 for B, whatever window is on top; stacking or
    // activation order would change with the switches below.
    QMdiSubWindow *subB = w.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(1);
    for (int round = 0; round < 2; ++round) {
        w.mdiArea()->setActiveSubWindow(subA);
        settle();
        QCOMPARE(w.boundViewPanel(), a->currentViewPanel());
        w.mdiArea()->setActiveSubWindow(subB);
        settle();
        QCOMPARE(w.boundViewPanel(), b->currentViewPanel());
    }
    QCOMPARE(dataChangedReceivers(b->document()), receiversOnce);

    // B's folder window renames while A is the active document.
    LarkFolderTree *treeB = b->currentViewPanel()->folderTree();
    // Both files come from the same createNew() call with the same language, so this gid also
    // names a folder in A. A write sent to the active document by mistake would therefore hit a
    // real row there and be noticed.
    const LarkGid gid = firstUserFolder(b->document()->model());
    QVERIFY(gid != 0);
    const QString before = a->document()->model().folder(gid)->name;
    w.mdiArea()->setActiveSubWindow(subA);
    settle();
    // The model is changed first and the signal sent second, as the handler's task under test is
    // the write to the file. A is active at this moment, B is the sender.
    LarkDocumentAccess::model(*b->document()).mutableFolder(gid)->name = QStringLiteral("Renamed in B");
    Q_EMIT treeB->folderRenamed(gid, QStringLiteral("Renamed in B"));

    const QString sql = QStringLiteral("SELECT name FROM folders WHERE gid=%1").arg(gid);
    // Three places are compared: B's file has the new name, while A's file and A's model still
    // have the name read before the rename.
    QCOMPARE(fileValue(pathB, sql), QStringLiteral("Renamed in B"));
    QCOMPARE(fileValue(pathA, sql), before);
    QCOMPARE(a->document()->model().folder(gid)->name, before);
}

// Covers both outcomes of adding a folder: stored with its links and the gid counter, or, when the
// database refuses the row, taken out of the model and the tree again.
void TestActiveDocument::folderAddedIsStoredOrPutBack()
{
    const QString path = makeDocument(QStringLiteral("add.lkb"));
    LarkGid added = 0;
    {
        MainWindow w;
        LarkFileWindow *file = open(w, path);
        QVERIFY(file);
        LarkFolderTree *tree = file->currentViewPanel()->folderTree();
        tree->setCurrentFolder(firstUserFolder(file->document()->model()));
        // addFolder() is called without using a result, so the new folder is found by difference:
        // the gid that is in the model afterwards but not in this set.
        const QSet<LarkGid> known(file->document()->model().folders.keyBegin(), file->document()->model().folders.keyEnd());
        tree->addFolder();
        for (auto it = file->document()->model().folders.cbegin(); it != file->document()->model().folders.cend(); ++it)
            if (!known.contains(it.key()))
                added = it.key();
        QVERIFY(added != 0);
        // Named, so it stays: a brand-new folder left without a name is discarded.
        QVERIFY(tree->renameEditor());
        tree->renameEditor()->setText(QStringLiteral("Added"));
        // Passing true keeps the typed name; the window is then destroyed at the end of the scope,
        // so the check below reads the file through a fresh document.
        tree->finishRename(true);
    }
    {
        LarkDocument reopened;
        QVERIFY(reopened.open(path));
        const LarkFolder *folder = reopened.model().folder(added);
        QVERIFY(folder);
        // The new folder was added with another one current, so it must have a predecessor; 0
        // would mean that it was stored without its place in the chain.
        QVERIFY(folder->prv != 0);
        // Its neighbour points back at it: the links of the other folders were written too.
        QCOMPARE(reopened.model().folder(folder->prv)->nex, added);
        // The counter has to be stored past the new gid. If it fell behind, a folder created after
        // reopening could be given a gid that is already taken.
        QVERIFY(reopened.model().nextGid > added);
    }

    // The file refuses the new row: the model and the folder window are as before.
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    LarkDocument *document = file->document();
    // A TEMP trigger belongs to this connection and is never written to the document file.
    // RAISE(ABORT) makes the INSERT fail with an error, which stands in for a file that cannot
    // take the row.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document).connection(),
                          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON folders BEGIN SELECT RAISE(ABORT, 'refused'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    LarkFolderTree *tree = file->currentViewPanel()->folderTree();
    const LarkGid current = firstUserFolder(document->model());
    tree->setCurrentFolder(current);
    // Order, size and the neighbour's link are recorded separately: a folder could be gone from
    // the outline and still be left in the table or in its neighbour's nex.
    const QList<LarkGid> orderBefore = document->model().foldersInOutlineOrder();
    const qsizetype foldersBefore = document->model().folders.size();
    const LarkGid nextBefore = document->model().folder(current)->nex;
    tree->addFolder();
    QCOMPARE(w.statusBarWidget()->currentMessage(), MainWindow::folderWriteFailedText());
    QCOMPARE(document->model().foldersInOutlineOrder(), orderBefore);
    QCOMPARE(document->model().folder(current)->nex, nextBefore);
    QCOMPARE(document->model().folders.size(), foldersBefore);
    // Each row left in the folder window must still have its folder in the model, otherwise the
    // tree would show an entry that leads nowhere.
    for (const FolderTreeRow &row : tree->rows())
        QVERIFY(document->model().folder(row.gid));
}

void TestActiveDocument::showCalendarMetadata_data()
{
    QTest::addColumn<QString>("value"); // null: no key
    QTest::addColumn<bool>("shown");
    QTest::newRow("0 hides") << QStringLiteral("0") << false;
    QTest::newRow("1 shows") << QStringLiteral("1") << true;
    // A null string, not an empty one, marks the row without a key, and the calendar is shown in
    // that case: only a stored "0" among these rows hides it.
    QTest::newRow("no key shows") << QString() << true;
}

void TestActiveDocument::showCalendarMetadata()
{
    QFETCH(QString, value);
    QFETCH(bool, shown);
    const QString path = makeDocument(QStringLiteral("meta.lkb"));
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        // isNull() tells "write nothing" from a value. The key is stored through a document of its
        // own, which is destroyed before the window opens the same file.
        if (!value.isNull())
            QVERIFY(LarkDocumentAccess::db(document).setMetadata(QStringLiteral("ShowCalendar"), value));
    }
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    // The calendar notepad is what would show the Calendar menu.
    // A calendar beside whatever notepad is current wants the Calendar menu.
    file->currentViewPanel()->addRightCalendarPanel();
    // Called directly so that the result does not hang on when the panel change would trigger it.
    // With "0" stored, both the command and the menu stay hidden although a calendar is now on
    // screen.
    w.updateCalendarPhoneMenus();
    QCOMPARE(command(w, "VI_CALENDAR")->isVisible(), shown);
    QCOMPARE(w.menuByPath(QStringLiteral("Calendar"))->menuAction()->isVisible(), shown);
}

void TestActiveDocument::addViewMenuAndRemoveView()
{
    MainWindow w;
    LarkFileWindow *file = open(w, makeDocument(QStringLiteral("views.lkb")));
    QVERIFY(file);
    // A plain notepad is current: neither side view shows yet.
    addPlainNotepads(file, {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    // The notepad added last, "Three", has the highest index. It serves as the main view and is
    // the one the Add View menu must not offer.
    const int notebook = int(file->openNotepads().size()) - 1;
    file->setCurrentNotepadIndex(notebook);
    settle();
    LarkViewPanel *panel = file->currentViewPanel();
    QCOMPARE(panel->panelMode(), int(PanelNotepad));
    QVERIFY(!w.menuByPath(QStringLiteral("Calendar"))->menuAction()->isVisible());

    QMenu *addView = w.menuByPath(QStringLiteral("View/AddView"));
    // The handler brings the entries up to date each time the menu is about to show, so the list
    // is fetched again after each change and old action pointers are not used further.
    const auto entries = [&] {
        Q_EMIT addView->aboutToShow();
        return addView->actions();
    };
    QList<QAction *> list = entries();
    QCOMPARE(list.size(), file->openNotepads().size());
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list.at(i)->text(), file->notepadName(i));
        // Entry i belongs to notepad i. With no side view open, each notepad can be added except
        // the one already in the main view.
        QCOMPARE(list.at(i)->isEnabled(), i != notebook);
    }

    // Two other notepads and the calendar beside the main view: three panes.
    QList<int> others;
    // Collects plain notepads only, since Calendar and PhoneBook have side views of their own and
    // would not appear in rightNotepadIndexes() in the way tested here.
    for (int i = 0; i < file->openNotepads().size(); ++i)
        if (i != notebook && !file->openNotepads().at(i).isNamed(u"Calendar")
            && !file->openNotepads().at(i).isNamed(u"PhoneBook"))
            others.append(i);
    QVERIFY(others.size() >= 2);
    for (int k = 0; k < 2; ++k) {
        // Fetched anew before each trigger, because the first added view changes the menu's state
        // for the second.
        list = entries();
        list.at(others.at(k))->trigger();
    }
    QCOMPARE(panel->rightNotepadIndexes(), (QList<int>{others.at(0), others.at(1)}));
    w.dispatchCommand(commandIdByName(QStringLiteral("VI_ADDVIEW_CAL")));
    QVERIFY(panel->isRightCalendarShown());
    QVERIFY(w.menuByPath(QStringLiteral("Calendar"))->menuAction()->isVisible());
    // The count covers the panes beside the main view and not the main view itself: two notepads
    // and one calendar make three.
    QCOMPARE(panel->visiblePaneCount(), 3);
    list = entries();
    for (int i = 0; i < list.size(); ++i) {
        // With three panes open, nothing more can be added. What is on screen stays enabled and
        // checked; the others, the main view's own notepad among them, are disabled.
        const bool onScreen = i == others.at(0) || i == others.at(1) || file->openNotepads().at(i).isNamed(u"Calendar");
        QCOMPARE(list.at(i)->isEnabled(), onScreen);
        QCOMPARE(list.at(i)->isChecked(), onScreen);
    }

    // Remove takes the most recently added notepad view first, then the older one,
    // then the calendar.
    settle();
    // Read without opening the View menu, so the enabled state must have been updated by the
    // events that ran just before.
    QVERIFY(command(w, "VI_REMOVEVIEW")->isEnabled());
    w.dispatchCommand(commandIdByName(QStringLiteral("VI_REMOVEVIEW")));
    // The steps run from two notepads and the calendar to one notepad and the calendar, then the
    // calendar alone, then nothing, when the command itself is disabled.
    QCOMPARE(panel->rightNotepadIndexes(), QList<int>{others.at(0)});
    w.dispatchCommand(commandIdByName(QStringLiteral("VI_REMOVEVIEW")));
    QVERIFY(panel->rightNotepadIndexes().isEmpty());
    QVERIFY(panel->isRightCalendarShown());
    w.dispatchCommand(commandIdByName(QStringLiteral("VI_REMOVEVIEW")));
    QVERIFY(!panel->isRightCalendarShown());
    QVERIFY(!w.menuByPath(QStringLiteral("Calendar"))->menuAction()->isVisible());
    settle();
    QVERIFY(!command(w, "VI_REMOVEVIEW")->isEnabled());

    // The notes pane comes and goes with its own command.
    w.dispatchCommand(1219);
    QVERIFY(panel->isRightNotesShown());
    w.dispatchCommand(1219);
    QVERIFY(!panel->isRightNotesShown());
}

void TestActiveDocument::toolbarNotchHidesAndRestoresRows_data()
{
    QTest::addColumn<int>("startRows");
    QTest::addColumn<int>("restoredRows");
    QTest::newRow("two rows") << 2 << 2;
    // Started with no rows there is no earlier count to go back to, so a click brings up one row;
    // started with two, hiding and restoring ends at two again.
    QTest::newRow("hidden at start") << 0 << 1;
}

void TestActiveDocument::toolbarNotchHidesAndRestoresRows()
{
    QFETCH(int, startRows);
    QFETCH(int, restoredRows);
    {
        QSettings toolbar(MainWindow::toolbarIniPath(), QSettings::IniFormat);
        // Written before the window exists, because the row count is read when the toolbar is
        // built. The scope ends here so that the value is on disk by then.
        toolbar.setValue(QStringLiteral("Toolbar/RowCount"), startRows);
    }
    MainWindow w;
    const auto storedRows = [] {
        // A short-lived QSettings for each call, so the value is looked up when asked for and not
        // kept from before the click.
        return QSettings(MainWindow::toolbarIniPath(), QSettings::IniFormat).value(QStringLiteral("Toolbar/RowCount")).toInt();
    };
    QCOMPARE(w.toolbarWidget()->rowCount(), startRows);
    // A click hides visible rows, so this half only makes sense with rows to hide. The rows run 2,
    // 0, 2 in the first case and 0, 1 in the second, where the click below is the only one.
    if (startRows > 0) {
        Q_EMIT w.statusBarWidget()->toolbarNotchClicked();
        QCOMPARE(w.toolbarWidget()->rowCount(), 0);
        QCOMPARE(storedRows(), 0);
    }
    Q_EMIT w.statusBarWidget()->toolbarNotchClicked();
    QCOMPARE(w.toolbarWidget()->rowCount(), restoredRows);
    QCOMPARE(storedRows(), restoredRows);
}

void TestActiveDocument::notepadTabsOnTheSidesSurviveReopening()
{
    const QString path = makeDocument(QStringLiteral("tabs.lkb"));
    {
        MainWindow w;
        QVERIFY(open(w, path));
        w.dispatchCommand(commandIdByName(QStringLiteral("VI_NPTAB_SIDE")));
        // The three positions exclude one another: choosing one has to clear the check marks of
        // the other two.
        QVERIFY(command(w, "VI_NPTAB_SIDE")->isChecked());
        QVERIFY(!command(w, "VI_NPTAB_BOT")->isChecked());
        QVERIFY(!command(w, "VI_NPTAB_TOP")->isChecked());
        QCOMPARE(fileValue(path, QStringLiteral("SELECT value FROM metadata WHERE key='NotepadPosition'")),
                 QStringLiteral("2"));
        // The first window goes through its close handling and is destroyed with the scope, so the
        // second one can know the tab position only from what was stored.
        w.onClose();
        settle();
    }
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    QCOMPARE(file->notepadPosition(), int(LarkFileWindow::TabsSides));
    QVERIFY(command(w, "VI_NPTAB_SIDE")->isChecked());
    QVERIFY(!command(w, "VI_NPTAB_BOT")->isChecked());
}

void TestActiveDocument::readOnlyAndFolderWindowToggles()
{
    const QString path = makeDocument(QStringLiteral("toggles.lkb"));
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window is on screen by now, so the folder panel's visibility is tested in a window that
    // is really shown.
    LarkFileWindow *file = open(w, path);
    addPlainNotepads(file, {QStringLiteral("Plain")});
    LarkViewPanel *panel = file->currentViewPanel();
    LarkGridCore *view = panel->currentView();
    QCOMPARE(panel->panelMode(), int(PanelNotepad));
    view->setCurrentItem(0);

    w.dispatchCommand(commandIdByName(QStringLiteral("VI_READONLY")));
    QVERIFY(view->isReadOnly());
    QVERIFY(command(w, "VI_READONLY")->isChecked());
    // Read-only shows in four places that must agree: the view, the command's check mark, the
    // window title and the hint, which the status bar repeats.
    QVERIFY(w.mdiArea()->activeSubWindow()->windowTitle().endsWith(QLatin1String(" [Read-Only]")));
    QVERIFY(panel->statusHint().endsWith(QLatin1String(" [Read-Only]")));
    QCOMPARE(w.statusBarWidget()->hintText(), panel->statusHint());
    w.dispatchCommand(commandIdByName(QStringLiteral("VI_READONLY")));
    QVERIFY(!view->isReadOnly());
    QVERIFY(!w.mdiArea()->activeSubWindow()->windowTitle().contains(QLatin1String("[Read-Only]")));

    // The key may be missing in a new document, in which case this is empty; the last check of the
    // test allows for that.
    const QString stored = fileValue(path, QStringLiteral("SELECT value FROM metadata WHERE key='ShowFolderWindow'"));
    const bool shownBefore = panel->isFolderPanelVisible();
    w.dispatchCommand(commandIdByName(QStringLiteral("VI_FOLDERWND")));
    QCOMPARE(panel->isFolderPanelVisible(), !shownBefore);
    QCOMPARE(command(w, "VI_FOLDERWND")->isChecked(), !shownBefore);
    // The file holds the new state as "0" or "1", so a panel that was shown before the command
    // leaves a "0" here.
    QCOMPARE(fileValue(path, QStringLiteral("SELECT value FROM metadata WHERE key='ShowFolderWindow'")),
             shownBefore ? QStringLiteral("0") : QStringLiteral("1"));
    w.dispatchCommand(commandIdByName(QStringLiteral("VI_FOLDERWND")));
    QCOMPARE(panel->isFolderPanelVisible(), shownBefore);
    QCOMPARE(command(w, "VI_FOLDERWND")->isChecked(), shownBefore);
    const QString after = fileValue(path, QStringLiteral("SELECT value FROM metadata WHERE key='ShowFolderWindow'"));
    // Two toggles should lead back to the stored value. If there was no key at first, the toggles
    // have created it: a shown panel goes from no value to "0" and then "1", and that "1" is
    // accepted.
    QVERIFY(after == stored || (stored.isEmpty() && after == QLatin1String("1")));
}

void TestActiveDocument::paneKeyWorksRightAfterOpening()
{
    MainWindow w;
    w.show();
    // Waits for the window to be active and not merely exposed, because only widgets in an active
    // window get the keyboard focus that F11 moves around.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Edit opened with no document leaves the pane keys disabled ...
    openMenu(w, "Edit");
    QVERIFY(!command(w, "ED_GOPANE_LR")->isEnabled());
    // ... and a document opened without any menu opening makes F11 work at once.
    LarkFileWindow *file = open(w, makeDocument(QStringLiteral("keys.lkb")));
    QVERIFY(file);
    // No menu is opened between the document and this check, so the state has to change through
    // the activation alone. QTRY_VERIFY keeps running the event loop until it does.
    QTRY_VERIFY(command(w, "ED_GOPANE_LR")->isEnabled());
    addPlainNotepads(file, {QStringLiteral("Plain")});
    LarkViewPanel *panel = file->currentViewPanel();
    panel->currentView()->setFocus();
    QTRY_VERIFY(panel->currentView()->hasFocus());
    // Sent to the focus widget, which the wait above has made certain to be the outline. The first
    // F11 goes to the folder window and the second one back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY(panel->folderTree()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY(panel->currentView()->hasFocus());
}

// A document just opened takes the keyboard in its outline: the first keys
// type items, with no click first. A tab switch gives the new outline the
// keyboard too.
void TestActiveDocument::firstKeysGoToTheOutline()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString path = makeDocument(QStringLiteral("keys.lkb"));
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    // Counts as focus in the outline when the view itself or a widget inside it has the keyboard,
    // since typing puts the focus into an editor within the view. A missing panel or focus widget
    // gives false.
    const auto focusInView = [file] {
        LarkGridCore *view = file->currentViewPanel() ? file->currentViewPanel()->currentView() : nullptr;
        QWidget *focus = QApplication::focusWidget();
        return view && focus && (focus == view || view->isAncestorOf(focus));
    };
    QTRY_VERIFY(focusInView());
    const int notebook = file->currentNotepadIndex();
    // The focus widget is asked for again on each call, because the keys typed before may have
    // moved the focus from the view to an editor or on to the next one.
    const auto type = [](const QString &text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QCoreApplication::processEvents();
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        QCoreApplication::processEvents();
    };
    key(Qt::Key_End, Qt::ControlModifier);
    type(QStringLiteral("Probe alpha"));
    key(Qt::Key_Return);
    type(QStringLiteral("Probe beta"));
    // Tab moves the second item under the first one, which the parent check against the file
    // confirms below.
    key(Qt::Key_Tab);
    key(Qt::Key_Escape);
    settle();
    {
        // Read from the file itself, beside the open document.
        sqlite3 *db = nullptr;
        // A second, read-only connection sees only what has been committed, so this shows that the
        // typed items are in the file and not just in the open document's memory.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT gid, par, text FROM items WHERE text LIKE 'Probe %'", -1, &st, nullptr),
                 SQLITE_OK);
        QHash<QString, QPair<qint64, qint64>> rows;
        // Maps each text to its gid and parent gid. The LIKE pattern limits the rows to the items
        // typed here, whatever else a new document contains.
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 2))),
                        {sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1)});
        sqlite3_finalize(st);
        sqlite3_close(db);
        QVERIFY2(rows.contains(QStringLiteral("Probe alpha")), qPrintable(QStringList(rows.keys()).join(u'|')));
        QVERIFY(rows.contains(QStringLiteral("Probe beta")));
        // second is the parent of "Probe beta" and first the gid of "Probe alpha": they are equal
        // when beta is alpha's child.
        QCOMPARE(rows.value(QStringLiteral("Probe beta")).second, rows.value(QStringLiteral("Probe alpha")).first);
    }
    addPlainNotepads(file, {QStringLiteral("Plain")});
    file->setCurrentNotepadIndex(notebook);
    settle();
    QTRY_VERIFY(focusInView());
    // The keyboard is put on the tab bar first, so that the outline can have it afterwards only if
    // the switch itself hands it over.
    file->notepadBar()->setFocus();
    file->setCurrentNotepadIndex(int(file->openNotepads().size()) - 1);
    settle();
    QTRY_VERIFY(focusInView());
}

void TestActiveDocument::folderMenuEntryText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("text");
    // Two spaces for each level of depth, then the name, then a mark for the type: depth 2 gives
    // four spaces and a number folder adds " (#)".
    QTest::newRow("number at depth 2") << int(LarkFolder::Number) << 2 << QStringLiteral("    Price (#)");
    QTest::newRow("check mark") << int(LarkFolder::Check) << 0 << QStringLiteral("Price");
    QTest::newRow("date") << int(LarkFolder::Date) << 1 << QStringLiteral("  Price (D)");
    QTest::newRow("text") << int(LarkFolder::Text) << 0 << QStringLiteral("Price (T)");
    QTest::newRow("pop-up") << int(LarkFolder::PopUp) << 0 << QStringLiteral("Price (P)");
    QTest::newRow("lookup") << int(LarkFolder::Lookup) << 0 << QStringLiteral("Price (R)");
    // The value 9 is none of the types named above. It must give the plain name with no mark, the
    // same result as for a check mark folder.
    QTest::newRow("unknown type") << 9 << 0 << QStringLiteral("Price");
}

void TestActiveDocument::folderMenuEntryText()
{
    QFETCH(int, type);
    QFETCH(int, depth);
    QFETCH(QString, text);
    LarkFolder folder;
    folder.name = QStringLiteral("Price");
    folder.type = quint8(type);
    QCOMPARE(MainWindow::folderMenuEntryText(folder, depth), text);
}

void TestActiveDocument::folderMenuListsTheFolders()
{
    // The shipped tables have no Folder menu: the navigator's empty click does nothing.
    {
        MainWindow w;
        // The window has no Folder menu with its own tables, and a click on the navigator button
        // must then leave no popup open.
        QVERIFY(!w.folderMenu());
        Q_EMIT w.toolbarWidget()->navigatorButtonClicked();
        QVERIFY(!QApplication::activePopupWidget());
    }

    QFile shipped(QStringLiteral(":/data/menu_en.csv"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray table = shipped.readAll();
    // Without a newline at the end of the shipped table the first added row would run on from its
    // last line and be lost.
    if (!table.endsWith('\n'))
        table += '\n';
    // One menu row and two fixed entries are added; the folders are expected to be listed after
    // those two.
    table += "MENU,Folder,,,,F&older,,0,0\n"
             "ACTION,Folder,FOLDER_FIXED_ONE,,-1,First fixed,,0,0\n"
             "ACTION,Folder,FOLDER_FIXED_TWO,,-1,Second fixed,,0,0\n";
    const QString tablePath = m_dir->filePath(QStringLiteral("menu_folder.csv"));
    QFile custom(tablePath);
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.write(table);
    // Closed before the window reads it, so that buffered bytes are in the file.
    custom.close();

    MainWindow w;
    w.createMenusFrom(tablePath);
    QMenu *menu = w.folderMenu();
    QVERIFY(menu);
    // With no document open there are no folders to list, which leaves the two fixed entries.
    w.rebuildFolderMenu();
    QCOMPARE(menu->actions().size(), 2);

    LarkFileWindow *file = open(w, makeDocument(QStringLiteral("folders.lkb")));
    QVERIFY(file);
    const LarkModel &model = file->document()->model();
    const QList<QAction *> entries = menu->actions();
    // No rebuild is asked for after opening: the new document has to fill the menu by itself, with
    // one entry for each folder in outline order.
    QCOMPARE(entries.size(), 2 + int(model.foldersInOutlineOrder().size()));
    QCOMPARE(entries.at(0)->text(), QStringLiteral("First fixed"));
    // A folder below the root is indented one level and carries its type.
    const LarkGid appointments = 4;
    const QString expected = MainWindow::folderMenuEntryText(*model.folder(appointments), model.folderDepth(appointments));
    // Makes sure that the gid chosen above really names an indented date folder in a new document,
    // before the menu is searched for its text.
    QVERIFY(expected.startsWith(QLatin1String("  ")) && expected.endsWith(QLatin1String(" (D)")));
    bool listed = false;
    for (QAction *entry : entries)
        listed = listed || entry->text() == expected;
    QVERIFY(listed);

    // Choosing an entry makes that folder current in the active folder window.
    LarkFolderTree *tree = file->currentViewPanel()->folderTree();
    // The two fixed entries come first, so a folder at position 3 in the outline order would be
    // entry 5.
    int row = 2 + int(model.foldersInOutlineOrder().indexOf(appointments));
    entries.at(row)->trigger();
    QCOMPARE(tree->currentFolder(), appointments);
}

void TestActiveDocument::itemMenuFollowsTheItem()
{
    MainWindow w;
    // Recording rows stand in for the item commands, so their states show.
    const char *const names[] = {"IT_ADD", "IT_ADDRIGHT", "IT_ADDLEFT", "IT_MOVEUP", "IT_MOVEDOWN",
                                 "IT_MOVELEFT", "IT_MOVERIGHT", "IT_SPLIT", "IT_JOIN", "IT_INFO"};
    for (const char *name : names)
        w.registerCommandRow(commandIdByName(QLatin1String(name)), [] {});
    // The rows are registered but no document is open, so it is the missing item that disables the
    // commands and not a missing handler.
    openMenu(w, "Item");
    for (const char *name : names)
        QVERIFY2(!command(w, name)->isEnabled(), name);

    // Two text folders, each with its own section in one notepad: A holds a1, a2;
    // B holds b1 with a child.
    const QString path = makeDocument(QStringLiteral("items.lkb"));
    LarkGid a1 = 0, a2 = 0, b1 = 0, child = 0, folderA = 0, folderB = 0;
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        folderA = LarkDocumentAccess::model(document).createFolder(QStringLiteral("A"), LarkFolder::Text);
        folderB = LarkDocumentAccess::model(document).createFolder(QStringLiteral("B"), LarkFolder::Text);
        // The folders are created in the model and then passed to persistNewFolder(), so that the
        // window finds them when it opens the file afterwards.
        QVERIFY(persistNewFolder(&document, folderA) && persistNewFolder(&document, folderB));
        // Each item is placed after the one before, which fixes the order a1, a2, b1; the checks
        // on moving up and down rely on it.
        a1 = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("a1"));
        a2 = document.insertItem(a1, LarkDocument::InsertPlace::After, QStringLiteral("a2"));
        b1 = document.insertItem(a2, LarkDocument::InsertPlace::After, QStringLiteral("b1"));
        child = document.insertItem(b1, LarkDocument::InsertPlace::FirstChild, QStringLiteral("child"));
        QVERIFY(document.addTopLevelItemToFolder(a1, folderA) && document.addTopLevelItemToFolder(a2, folderA));
        // The child is not given a folder of its own. It appears in section B because it hangs
        // below b1.
        QVERIFY(document.addTopLevelItemToFolder(b1, folderB));
    }
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Sections"), folderA, QColor(Qt::yellow), -1);
    settle();
    // The notepad was opened on folder A alone and gets its second section by changing the open
    // notepad directly, so the window has to be told to refresh before the view shows both.
    file->openNotepadAt(file->currentNotepadIndex())->folderGids = {folderA, folderB};
    w.refreshActiveNotepad(QStringLiteral("test"), true, true);
    // Fetched after the refresh, so the pointer belongs to the view that is on screen with the two
    // sections.
    auto *view = qobject_cast<LarkOutlineView *>(file->currentViewPanel()->currentView());
    QVERIFY(view);
    view->refresh();
    // A row number below 0 means that the item is not shown. The order is checked too, since the
    // tests below need a1 and a2 above section B.
    QVERIFY(view->rowOf(a1) >= 0 && view->rowOf(b1) > view->rowOf(a2));

    // Clears the selection first, because several selected items give other states than one
    // current item, then runs the menu's handlers and reads a single command.
    const auto state = [&](LarkGid current, const char *name) {
        view->clearSelection();
        view->setCurrentItem(current);
        openMenu(w, "Item");
        return command(w, name)->isEnabled();
    };
    QVERIFY(state(a1, "IT_ADD"));
    // A level-1 item cannot go left; the first item under its own header cannot go up.
    QVERIFY(!state(a1, "IT_ADDLEFT"));
    QVERIFY(!state(a1, "IT_MOVELEFT"));
    QVERIFY(!state(a1, "IT_MOVEUP"));
    // Moving right would make an item the child of the one above it at its level; a1 has none in
    // its section, while a2 has a1.
    QVERIFY(!state(a1, "IT_MOVERIGHT"));
    QVERIFY(state(a2, "IT_MOVEUP"));
    QVERIFY(state(a2, "IT_MOVERIGHT"));
    // The last item of a section followed by another folder's header can go down;
    // the last item of the last section cannot.
    QVERIFY(state(a2, "IT_MOVEDOWN"));
    QVERIFY(!state(b1, "IT_MOVEDOWN"));
    // The child is at level 2, so unlike a1 it has a level to its left to go to.
    QVERIFY(state(child, "IT_ADDLEFT"));
    QVERIFY(state(child, "IT_MOVELEFT"));
    QVERIFY(state(a1, "IT_SPLIT"));
    // One item joins its next sibling.
    QVERIFY(state(a1, "IT_JOIN"));

    // Two selected items: join, but neither split nor information.
    view->setCurrentItem(a1);
    view->selectRange(view->rowOf(a1), view->rowOf(a2), false);
    // a1 and a2 are neighbouring rows without children, so the range holds exactly these two.
    QCOMPARE(view->selectedGids().size(), qsizetype(2));
    openMenu(w, "Item");
    QVERIFY(command(w, "IT_JOIN")->isEnabled());
    QVERIFY(!command(w, "IT_SPLIT")->isEnabled());
    QVERIFY(!command(w, "IT_INFO")->isEnabled());
}

void TestActiveDocument::columnAlignmentIsStored()
{
    const QString path = makeDocument(QStringLiteral("columns.lkb"));
    LarkGid folder = 0;
    LarkGid item = 0;
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        folder = LarkDocumentAccess::model(document).createFolder(QStringLiteral("Notes"), LarkFolder::Text);
        QVERIFY(persistNewFolder(&document, folder));
        item = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("row"));
        // The item gets a value in the folder, so that the column shown later has content in its
        // row.
        QVERIFY(item && document.setFolderValueText(item, folder, QStringLiteral("note")));
    }
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Columns"), folder, QColor(Qt::yellow), -1);
    settle();
    LarkGridCore *view = file->currentViewPanel()->currentView();
    GridColumn itemColumn;
    GridColumn notes;
    notes.folderGid = qint64(folder);
    notes.width = 100;
    // Column 0 is the item column, a GridColumn left at its defaults, and column 1 shows the
    // folder. These numbers are used for the current cell below.
    view->setColumns({itemColumn, notes});
    view->refresh();
    // The alignment commands work on the column of the current cell, so it is set again before
    // each command instead of trusting it to survive the one before.
    const auto target = [&] { view->setCurrentCell(item, view->rowOf(item), 1); };
    // The column name is placed in the statement as text, since SQL takes bound values but not
    // bound identifiers; it comes from literals in this test.
    const auto stored = [&](const char *column) {
        return fileValue(path, QStringLiteral("SELECT %1 FROM folders WHERE gid=%2").arg(QLatin1String(column)).arg(folder));
    };

    target();
    w.dispatchCommand(commandIdByName(QStringLiteral("CO_ALIGN_RIGHT")));
    // Right alignment is stored as 2 and centred vertical alignment as 1; these numbers are part
    // of the file's contents and cannot be changed freely.
    QCOMPARE(stored("align"), QStringLiteral("2"));
    target();
    w.dispatchCommand(commandIdByName(QStringLiteral("CO_VALIGN_CENTER")));
    QCOMPARE(stored("valign"), QStringLiteral("1"));
    QCOMPARE(int(file->document()->model().folder(folder)->valign), 1);

    // The item column shows no folder: nothing to align.
    view->setCurrentCell(item, view->rowOf(item), 0);
    w.dispatchCommand(commandIdByName(QStringLiteral("CO_ALIGN_LEFT")));
    QCOMPARE(stored("align"), QStringLiteral("2"));

    // A refused write leaves the folder and says so.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*file->document()).connection(),
                          "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON folders BEGIN SELECT RAISE(ABORT, 'no'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    target();
    w.dispatchCommand(commandIdByName(QStringLiteral("CO_ALIGN_CENTER")));
    QCOMPARE(w.statusBarWidget()->currentMessage(), MainWindow::columnChangeFailedText());
    // The refused value must not stay in memory either: model and file both keep 2, so what is
    // shown matches what is stored.
    QCOMPARE(int(file->document()->model().folder(folder)->align), 2);
    QCOMPARE(stored("align"), QStringLiteral("2"));
}

void TestActiveDocument::columnMenuFollowsItsTarget()
{
    const QString path = makeDocument(QStringLiteral("columnmenu.lkb"));
    LarkGid date = 0, choices = 0, item = 0;
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        date = LarkDocumentAccess::model(document).createFolder(QStringLiteral("When"), LarkFolder::Date);
        choices = LarkDocumentAccess::model(document).createFolder(QStringLiteral("Colour"), LarkFolder::PopUp);
        QVERIFY(persistNewFolder(&document, date) && persistNewFolder(&document, choices));
        // Format 20 is stored while the menu entries count from 0, so the entry to be checked is
        // the one at index 19.
        QVERIFY(LarkDocumentAccess::db(document).updateFolderFormat(date, 20));
        item = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("row"));
        QVERIFY(item && document.setFolderValueText(item, date, QStringLiteral("2026-03-01")));
    }
    MainWindow w;
    for (const char *name : {"CO_WIDTH", "CO_DELETE", "CO_PROPERTIES"})
        w.registerCommandRow(commandIdByName(QLatin1String(name)), [] {});
    // An empty handler is enough for the sort menu to have something to call, so that its disabled
    // state on the item column comes from the column alone.
    w.setPersistentColumnSortHandler([](int) {});
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    // Set in the open document's model only. The empty middle choice is there for the "(Blank)"
    // entry.
    LarkDocumentAccess::model(*file->document()).mutableFolder(choices)->popupChoices = {QStringLiteral("Red"), QString(), QStringLiteral("Blue")};
    file->addNotepad(QStringLiteral("Dates"), date, QColor(Qt::yellow), -1);
    settle();
    LarkGridCore *view = file->currentViewPanel()->currentView();
    GridColumn itemColumn;
    GridColumn when;
    when.folderGid = qint64(date);
    GridColumn colour;
    colour.folderGid = qint64(choices);
    // Set again before each case: a reload of the panels gives the view its notepad's.
    const auto columnsOn = [&] {
        // The date folder appears twice, as columns 1 and 3, with the pop-up folder as column 2
        // and the item column as 0.
        view->setColumns({itemColumn, when, colour, when});
        view->refresh();
    };
    columnsOn();
    QMenu *format = w.menuByPath(QStringLiteral("Column/Format"));
    // Kept before any column is targeted, because the menu's title changes with the column and has
    // to return to this text for the item column.
    const QString tableTitle = format->title();

    // The date column: its formats, the stored one checked; a pick stores another.
    view->setCurrentCell(item, view->rowOf(item), 1);
    openMenu(w, "Column");
    QCOMPARE(format->title(), QStringLiteral("Date &Formats"));
    QCOMPARE(format->actions().size(), 21);
    QCOMPARE(format->actions().at(19)->text(), QStringLiteral("m/d/yy hh:mm"));
    // Exactly one format is checked, the stored one; the loop also catches a mark left on another
    // entry.
    for (int k = 0; k < 21; ++k)
        QCOMPARE(format->actions().at(k)->isChecked(), k == 19);
    QAction *pick = format->actions().at(17);
    QCOMPARE(pick->text(), QStringLiteral("d-mmm-yyyy"));
    pick->trigger();
    // Choosing index 17 stores 18, again one more than the index, and the model in memory has to
    // follow the file.
    QCOMPARE(fileValue(path, QStringLiteral("SELECT fmt FROM folders WHERE gid=%1").arg(date)), QStringLiteral("18"));
    QCOMPARE(int(file->document()->model().folder(date)->fmt), 18);

    // The pop-up column: its choices, disabled, an empty one shown as "(Blank)".
    columnsOn();
    view->setCurrentCell(item, view->rowOf(item), 2);
    openMenu(w, "Column");
    QCOMPARE(format->title(), QStringLiteral("Drop Down &Values"));
    QCOMPARE(format->actions().size(), 3);
    QCOMPARE(format->actions().at(1)->text(), QStringLiteral("(Blank)"));
    for (QAction *entry : format->actions())
        QVERIFY(!entry->isEnabled());

    // The item column: a width, but nothing of a folder's.
    view->setCurrentCell(item, view->rowOf(item), 0);
    openMenu(w, "Column");
    // The width belongs to the column itself, so it stays available where there is no folder to
    // delete, align, sort by or format.
    QVERIFY(command(w, "CO_WIDTH")->isEnabled());
    QVERIFY(!command(w, "CO_DELETE")->isEnabled());
    QVERIFY(!command(w, "CO_ALIGN_LEFT")->isEnabled());
    QVERIFY(!w.persistentSortMenu()->menuAction()->isEnabled());
    QVERIFY(!format->menuAction()->isEnabled());
    QVERIFY(format->actions().isEmpty());
    QCOMPARE(format->title(), tableTitle);

    // Popped up from the title of column 3 it targets column 3 (a date column again);
    // once the menu has closed, the menu bar's Column targets the current column.
    columnsOn();
    // The current cell is in the item column while the title clicked is that of column 3. The two
    // would give different titles, so the check shows which one the menu went by.
    view->setCurrentCell(item, view->rowOf(item), 0);
    QMenu *column = w.menuByPath(QStringLiteral("Column"));
    Q_EMIT view->columnTitleClicked(QPoint(10, 10), 3);
    QCOMPARE(w.columnMenuView(), view);
    QCOMPARE(w.columnMenuColumn(), 3);
    QCOMPARE(format->title(), QStringLiteral("Date &Formats"));
    column->hide();
    // The target set by the click is dropped once the hiding has been handled; if it stayed, the
    // menu bar would go on working on column 3.
    settle();
    QVERIFY(!w.columnMenuView());
    openMenu(w, "Column");
    QCOMPARE(format->title(), tableTitle);
}

// Notepads are opened on the right by the add-view entries; Remove View takes
// the newest first, then the notes.
void TestActiveDocument::removeViewClosesNotepadsThenNotes()
{
    MainWindow w;
    LarkFileWindow *file = open(w, makeDocument(QStringLiteral("remove.lkb")));
    QVERIFY(file);
    addPlainNotepads(file, {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    // "Three" is last and becomes the main view, which leaves "One" at three - 2 and "Two" at
    // three - 1 for the right side.
    const int three = int(file->openNotepads().size()) - 1;
    file->setCurrentNotepadIndex(three);
    settle();
    LarkViewPanel *panel = file->currentViewPanel();
    QMenu *addView = w.menuByPath(QStringLiteral("View/AddView"));
    // Add View entries are in notepad order, so a notepad's index also picks its entry. The
    // handler runs before each pick to bring the entries up to date.
    for (int index : {three - 2, three - 1}) {
        Q_EMIT addView->aboutToShow();
        addView->actions().at(index)->trigger();
    }
    w.dispatchCommand(1219);
    QCOMPARE(panel->rightNotepadIndexes(), (QList<int>{three - 2, three - 1}));
    QVERIFY(panel->isRightNotesShown());
    // The notes count as a pane just like the two notepads, which makes three and fills the right
    // side.
    QCOMPARE(panel->visiblePaneCount(), 3);
    // Saves a picture of the window only when the variable names a folder for it; in an ordinary
    // run the window is not shown at all.
    if (!qEnvironmentVariableIsEmpty("LARK_TEST_SHOTS")) {
        w.resize(1280, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        settle();
        w.grab().save(qEnvironmentVariable("LARK_TEST_SHOTS") + QStringLiteral("/rightpanels.png"));
    }
    // Three panes: the other notepads cannot be added.
    Q_EMIT addView->aboutToShow();
    for (int i = 0; i < addView->actions().size(); ++i) {
        const bool shown = i == three - 2 || i == three - 1;
        // Calendar and PhoneBook are left out because their entries are not what this test is
        // about. The main view's own notepad is included and must be disabled as well.
        if (!shown && !file->openNotepads().at(i).isNamed(u"Calendar") && !file->openNotepads().at(i).isNamed(u"PhoneBook"))
            QVERIFY2(!addView->actions().at(i)->isEnabled(), qPrintable(file->notepadName(i)));
    }

    const CommandId remove = commandIdByName(QStringLiteral("VI_REMOVEVIEW"));
    w.dispatchCommand(remove);
    QCOMPARE(panel->rightNotepadIndexes(), QList<int>{three - 2});
    w.dispatchCommand(remove);
    QVERIFY(panel->rightNotepadIndexes().isEmpty());
    QVERIFY(panel->isRightNotesShown());
    // With both notepads gone the third call reaches the notes. They were opened last and still go
    // last, so the kind of view counts before the order of opening.
    w.dispatchCommand(remove);
    QVERIFY(!panel->isRightNotesShown());
}

// After the notepad list changed, each notepad open on the right follows its
// notepad to its new tab, and the panel of a removed one closes.
void TestActiveDocument::rightNotepadsFollowTheNotepadList()
{
    MainWindow w;
    LarkFileWindow *file = open(w, makeDocument(QStringLiteral("remap.lkb")));
    QVERIFY(file);
    addPlainNotepads(file, {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Main")});
    const int count = int(file->openNotepads().size());
    file->setCurrentNotepadIndex(count - 1);
    settle();
    LarkViewPanel *panel = file->currentViewPanel();
    // Four notepads were added, so "One" is at count - 4, "Two" and "Three" follow, and "Main" at
    // count - 1 is the current one.
    const int one = count - 4;
    for (int index : {one, one + 1, one + 2})
        panel->addRightNotepadPanel(index);
    QCOMPARE(panel->rightNotepadIndexes(), (QList<int>{one, one + 1, one + 2}));

    // The notepads and their panels are parallel lists: entry i of one belongs to entry i of the
    // other. The same index has to be removed from both, or each later notepad would be paired
    // with the wrong panel.
    QList<LarkNotepad> list = file->openNotepads();
    list.removeAt(one + 1);
    QList<LarkViewPanel *> panels = file->panels();
    panels.removeAt(one + 1);
    file->replaceNotepads(list, panels);
    settle();
    // "Two" is gone from one + 1 and its pane has closed; "Three" has moved up from one + 2 to one
    // + 1 and its pane must carry the new number.
    QCOMPARE(panel->rightNotepadIndexes(), (QList<int>{one, one + 1}));
    // The view keeps its notepad index as a property as well, and this must be renumbered along
    // with the panel's list.
    QCOMPARE(panel->rightNotepadViews().at(1)->property("larkNotepadIndex").toInt(), one + 1);
    QCOMPARE(file->notepadName(one + 1), QStringLiteral("Three"));
}

void TestActiveDocument::folderSplitterStoresTheWidth()
{
    MainWindow w;
    LarkFileWindow *file = open(w, makeDocument(QStringLiteral("width.lkb")));
    QVERIFY(file);
    LarkViewPanel *panel = file->currentViewPanel();
    QVERIFY(panel);
    // 600 pixels for the two sides beside the handle.
    QSplitter *splitter = panel->mainSplitter();
    // The handle takes its own width out of the splitter, so it is added to leave exactly 600
    // pixels to be shared.
    splitter->resize(600 + splitter->handleWidth(), splitter->height());
    splitter->setSizes({400, 200});
    // Called directly because setSizes() does not emit splitterMoved(), the signal QSplitter sends
    // when the handle is moved.
    panel->onSplitterMoved();
    QSettings ini(MainWindow::settingsIniPath(), QSettings::IniFormat);
    // The width stored is 360 and not the 400 asked for above, so the handler does not simply save
    // the size of the first side.
    QCOMPARE(ini.value(QStringLiteral("Options/FolderListWidth")).toInt(), 360);
}

// Supplies main() with a QApplication and runs the private slots. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestActiveDocument)
#include "tst_activedocument.moc"
