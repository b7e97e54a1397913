// File and global bookmarks, the rename dialog, and the calendar, phone-book
// and tooltip toggles that reach every open panel, in a main window with real
// documents.

#include "app/mainwindow.h"
#include "app/nextmodal.h"
#include "commands/commandtable.h"
#include "items/dialogs/dialogrenamebookmark.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "platform/settingspaths.h"
#include "storage/bookmark.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Looks the id up by command name, so the tests need no numbers for named commands. Bookmark slots
// are reached differently, as an offset from the first id of a block in CommandBlocks.
int commandBookmarkCommands(const char *name)
{
    return commandIdByName(QLatin1String(name));
}

// The stored row of a slot as "gid|notepad|name", or "<none>".
QString storedBookmark(LarkDocument *doc, int slot)
{
    // Uses the document's own connection, so the row can be set against the bookmarks the document
    // holds in memory at the same moment. A NULL name comes out as nothing after the last bar.
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(*doc).connection(), "SELECT item_gid, notepad_id, name FROM bookmarks WHERE slot=?", -1,
                       &statement, nullptr);
    sqlite3_bind_int(statement, 1, slot);
    QString row = QStringLiteral("<none>");
    // The name goes in last, because a later arg() would replace a "%1" that happened to be part
    // of the name.
    if (sqlite3_step(statement) == SQLITE_ROW)
        row = QStringLiteral("%1|%2|%3")
                  .arg(sqlite3_column_int64(statement, 0))
                  .arg(sqlite3_column_int(statement, 1))
                  .arg(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 2))));
    sqlite3_finalize(statement);
    return row;
}

// Answers the rename dialog: picks the row of the slot's position, types the name.
std::function<void(QWidget *)> renameRow(int row, const QString &name, QStringList *labels = nullptr)
{
    // The row and the name are copied because the function runs later, while the dialog is open.
    // The labels pointer is kept as it is, so the list behind it must live until the dialog has
    // been answered.
    return [row, name, labels](QWidget *w) {
        auto *dialog = qobject_cast<DialogRenameBookmark *>(w);
        if (!dialog)
            return;
        // Collected before anything is changed and before the cancel branch, so the labels show
        // the dialog as it opened, even when it is then dismissed.
        if (labels)
            for (int k = 0; k < dialog->list()->count(); ++k)
                labels->append(dialog->list()->item(k)->text());
        // A negative row means cancel: the dialog is only read, and the test can check that
        // nothing was written.
        if (row < 0) {
            dialog->reject();
            return;
        }
        // The row is picked before the text is set, so a name field that refills itself on a
        // change of row cannot overwrite the new name.
        dialog->list()->setCurrentRow(row);
        dialog->nameEdit()->setText(name);
        dialog->changeButton()->click();
    };
}

} // namespace

// Every test works on a fresh m_window that is shown and active. The helpers panel(), doc(),
// status() and gidOf() ask for the active window at each call, so their answers change as soon as
// another document is activated.
class TestBookmarkCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labelsAreCut_data();
    void labelsAreCut();
    void fileBookmarks();
    void refusedBookmarkWriteChangesNothing();
    void globalBookmarkOpensItsDocument();
    void globalBookmarksFile();
    void globalBookmarkFindsTheSameFile();
    void renameDialog();
    void pairingReachesEveryPanel();
    void ticklerOnTopIsPerDocument();
    void tooltipOptionsReachEveryView();

private:
    // A document with "Quarterly plan" and "Other", in the folder.
    QString makeDocument(const QString &name);
    LarkFileWindow *open(const QString &path);
    // Needs an open document: the active window is used without a null check, which is why tests
    // verify open() first.
    LarkViewPanel *panel() const { return m_window->activeFileWindow()->currentViewPanel(); }
    LarkDocument *doc() const { return m_window->activeFileWindow()->document(); }
    QString status() const { return m_window->statusBarWidget()->currentMessage(); }
    LarkGid gidOf(const QString &text) const;

    // Declared before the window, and members are destroyed in reverse order, so the window goes
    // first and the folder with its files last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

// The organization name is this program's own. As in any test that touches settings, it has to be
// in place before the path of the settings file is asked for.
void TestBookmarkCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_bookmarkcommands"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

// Both files are removed before the window is built, so it cannot start from options or global
// bookmarks of an earlier test. If the window does not become active, the check fails here and the
// test function is skipped.
void TestBookmarkCommands::init()
{
    QFile::remove(MainWindow::settingsIniPath());
    QFile::remove(MainWindow::globalBookmarksIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The order matters: the window closes its documents before the folder that holds them is deleted.
void TestBookmarkCommands::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

QString TestBookmarkCommands::makeDocument(const QString &name)
{
    const QString path = m_dir->filePath(name);
    LarkDocument d;
    if (!d.createNew(path, QStringLiteral("en")))
        return QString();
    // Both items go into one edit, and the path is returned only if its commit succeeds. The gid
    // of the first item serves as the anchor for the second, which puts "Other" right after it.
    LarkEdit edit(d, LarkEdit::ClearsUndo);
    const LarkGid plan = edit.insertItem(0, LarkEdit::End, QStringLiteral("Quarterly plan"));
    edit.insertItem(plan, LarkEdit::After, QStringLiteral("Other"));
    return edit.commit() ? path : QString();
}

LarkFileWindow *TestBookmarkCommands::open(const QString &path)
{
    m_window->openFile(path);
    // Handles the events already queued, so that work put off until after opening is done before
    // the active window is asked for.
    QTest::qWait(0);
    LarkFileWindow *window = m_window->activeFileWindow();
    // When opening fails, an earlier document may still be active. Comparing the path turns that
    // case into null, so a test cannot go on with the wrong document.
    return window && window->filePath() == path ? window : nullptr;
}

// Returns the first item in outline order whose text matches exactly, or 0. It searches the active
// document only, so the right window must be in front when it is called.
LarkGid TestBookmarkCommands::gidOf(const QString &text) const
{
    for (LarkGid gid : doc()->model().itemsInOutlineOrder(false))
        if (doc()->model().item(gid)->text == text)
            return gid;
    return 0;
}

// The limit is 40 UTF-16 units. In "pair across the cut" 39 letters and a two-unit character make
// 41; a cut at 40 would split the pair, so the whole character goes and 39 units remain. In "pair
// before the cut" 38 + 2 fills the 40 exactly, and only the "b" is dropped.
void TestBookmarkCommands::labelsAreCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    const QString forty(40, QLatin1Char('a'));
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    QTest::newRow("short") << "Quarterly plan" << "Quarterly plan";
    QTest::newRow("forty") << forty << forty;
    QTest::newRow("longer") << forty + "bc" << forty;
    QTest::newRow("pair across the cut") << QString(39, QLatin1Char('a')) + smile << QString(39, QLatin1Char('a'));
    QTest::newRow("pair before the cut") << QString(38, QLatin1Char('a')) + smile + "b"
                                         << QString(38, QLatin1Char('a')) + smile;
}

void TestBookmarkCommands::labelsAreCut()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QCOMPARE(MainWindow::cutBookmarkLabel(text), label);
}

void TestBookmarkCommands::fileBookmarks()
{
    QVERIFY(open(makeDocument(QStringLiteral("plans.lkb"))));
    const LarkGid plan = gidOf(QStringLiteral("Quarterly plan"));
    LarkGridCore *view = panel()->currentView();
    view->setCurrentItem(plan);
    const int tab = m_window->activeFileWindow()->currentNotepadIndex();

    // The offset counts from 0 and the slots from 1, so First + 1 sets slot 2, the number shown in
    // the status text and used as the key in the table.
    m_window->dispatchCommand(CommandBlocks::SetFileBookmarkFirst + 1);
    QCOMPARE(status(), QStringLiteral("File bookmark 2 set → Quarterly plan"));
    QCOMPARE(storedBookmark(doc(), 2), QStringLiteral("%1|%2|").arg(plan).arg(tab));

    // Row 2 of the list is slot 3, which was never set. The blanks around " Q " are trimmed, and
    // the name is stored without a target: gid 0 and notepad -1.
    answerModals([&] { m_window->dispatchCommand(commandBookmarkCommands("BK_NAME_FILE")); }, {renameRow(2, QStringLiteral(" Q "))});
    QCOMPARE(status(), QStringLiteral("File bookmark 3 renamed"));
    QCOMPARE(storedBookmark(doc(), 3), QStringLiteral("0|-1|Q"));
    // Slot 3 has a row, but its gid 0 matches no item, so the message speaks of a lost item. Slot
    // 5 has no row at all and is reported as not set.
    m_window->dispatchCommand(CommandBlocks::GotoFileBookmarkFirst + 2);
    QCOMPARE(status(), QStringLiteral("Bookmarked item no longer exists"));
    m_window->dispatchCommand(CommandBlocks::GotoFileBookmarkFirst + 4);
    QCOMPARE(status(), QStringLiteral("File bookmark 5 is not set"));

    QStringList labels;
    answerModals([&] { m_window->dispatchCommand(commandBookmarkCommands("BK_NAME_FILE")); }, {renameRow(-1, {}, &labels)});
    // The list index is one less than the slot. Slot 2 has no name of its own and shows the text
    // of its item, while slot 3 shows the name it was given.
    QCOMPARE(labels.value(1), QStringLiteral("Bookmark 2 - Quarterly plan"));
    QCOMPARE(labels.value(2), QStringLiteral("Bookmark 3 - Q"));
    QCOMPARE(storedBookmark(doc(), 3), QStringLiteral("0|-1|Q")); // Cancel changed nothing

    // Setting a named slot keeps its name.
    m_window->dispatchCommand(CommandBlocks::SetFileBookmarkFirst + 2);
    QCOMPARE(storedBookmark(doc(), 3), QStringLiteral("%1|%2|Q").arg(plan).arg(tab));

    // Going to one makes its item current; a tab that is gone keeps the current one.
    view->setCurrentItem(gidOf(QStringLiteral("Other")));
    // Planted directly, since the command would store the tab that is really open. With "Other"
    // current beforehand, only the jump itself can bring the plan item back.
    QVERIFY(doc()->setBookmark(6, Bookmark{plan, 99, QString()}));
    m_window->dispatchCommand(CommandBlocks::GotoFileBookmarkFirst + 5);
    QCOMPARE(m_window->activeFileWindow()->currentNotepadIndex(), tab);
    QCOMPARE(panel()->currentView()->currentItem(), plan);
}

void TestBookmarkCommands::refusedBookmarkWriteChangesNothing()
{
    QVERIFY(open(makeDocument(QStringLiteral("plans.lkb"))));
    const LarkGid plan = gidOf(QStringLiteral("Quarterly plan"));
    panel()->currentView()->setCurrentItem(plan);
    // Stored before the trigger exists, so slot 4 has a known row that the refused write below
    // must leave alone.
    QVERIFY(doc()->setBookmark(4, Bookmark{0, -1, QStringLiteral("Kept")}));
    // A TEMP trigger belongs to this connection and is not saved in the file. It fires on INSERT
    // only, so the check on slot 4 relies on an existing bookmark also being rewritten by way of
    // an INSERT.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*doc()).connection(),
                          "CREATE TEMP TRIGGER refuse_new BEFORE INSERT ON bookmarks BEGIN SELECT RAISE(ABORT, 'no'); "
                          "END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    m_window->dispatchCommand(CommandBlocks::SetFileBookmarkFirst + 4); // slot 5, never set
    QCOMPARE(status(), QStringLiteral("File bookmark 5 could not be saved; the document was not changed."));
    // The write was refused, so the copy in memory must not have the bookmark either; otherwise
    // the document would show a slot that is gone after reopening.
    QVERIFY(!doc()->bookmarks.contains(5));
    QCOMPARE(storedBookmark(doc(), 5), QStringLiteral("<none>"));
    m_window->dispatchCommand(CommandBlocks::SetFileBookmarkFirst + 3); // slot 4, named
    // The extra parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators between macro arguments.
    QCOMPARE(doc()->bookmarks.value(4), (Bookmark{0, -1, QStringLiteral("Kept")}));
    QCOMPARE(storedBookmark(doc(), 4), QStringLiteral("0|-1|Kept"));
}

void TestBookmarkCommands::globalBookmarkOpensItsDocument()
{
    const QString path = makeDocument(QStringLiteral("plans.lkb"));
    QVERIFY(open(path));
    const LarkGid plan = gidOf(QStringLiteral("Quarterly plan"));
    panel()->currentView()->setCurrentItem(plan);
    // Global slots count from 0: this is slot 0, called "Global bookmark 1" in the messages and
    // stored under the letter A.
    m_window->dispatchCommand(CommandBlocks::SetGlobalBookmarkFirst);
    QCOMPARE(status(), QStringLiteral("Global bookmark 1 set → Quarterly plan"));
    {
        // The block ends the life of this QSettings before the window works with the same file
        // again.
        QSettings file(MainWindow::globalBookmarksIniPath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("GlobalBookmarks"));
        QCOMPARE(file.childKeys(), (QStringList{"A_file", "A_gid", "A_name", "A_notepad"}));
        QCOMPARE(file.value("A_gid").toULongLong(), plan);
        QCOMPARE(file.value("A_file").toString(), path);
    }
    // Closed, the document opens again on its item.
    m_window->mdiArea()->closeAllSubWindows();
    // Lets the closed windows finish their deferred deletion; the check after it needs them to be
    // gone.
    QTest::qWait(0);
    QVERIFY(!m_window->activeFileWindow());
    m_window->dispatchCommand(CommandBlocks::GotoGlobalBookmarkFirst);
    QVERIFY(m_window->activeFileWindow());
    QCOMPARE(m_window->activeFileWindow()->filePath(), path);
    QCOMPARE(panel()->currentView()->currentItem(), plan);

    // The file exists but has no item with this gid. The document can be opened, so the message
    // names the lost item and gives just the file name, unlike the case of a missing file below,
    // which shows the full path.
    MainWindow::GlobalBookmark gone{987654, path, -1, QString()};
    m_window->setGlobalBookmark(1, gone);
    m_window->dispatchCommand(CommandBlocks::GotoGlobalBookmarkFirst + 1);
    QCOMPARE(status(), QStringLiteral("Bookmarked item no longer exists in plans.lkb"));

    const QString missing = m_dir->filePath(QStringLiteral("missing.lkb"));
    m_window->setGlobalBookmark(2, MainWindow::GlobalBookmark{plan, missing, -1, QString()});
    answerModals([&] { m_window->dispatchCommand(CommandBlocks::GotoGlobalBookmarkFirst + 2); }, {});
    QCOMPARE(status(), QStringLiteral("Could not open file: %1").arg(missing));
}

void TestBookmarkCommands::globalBookmarksFile()
{
    // Slot 3 becomes letter D in the file and "Bookmark 4" in the list; slot 5 becomes F. One has
    // a name and no target, the other nothing at all.
    m_window->setGlobalBookmark(3, MainWindow::GlobalBookmark{0, QString(), -1, QStringLiteral("Later")});
    m_window->setGlobalBookmark(5, MainWindow::GlobalBookmark{0, QString(), -1, QString()});
    QVERIFY(m_window->saveGlobalBookmarks());
    {
        QSettings file(MainWindow::globalBookmarksIniPath(), QSettings::IniFormat);
        QVERIFY(file.contains(QStringLiteral("GlobalBookmarks/D_name")));
        QVERIFY(file.contains(QStringLiteral("GlobalBookmarks/F_gid"))); // written...
    }
    // The old window is destroyed first. Assigning the new one directly would build it, and let it
    // read the file, while the old one was still alive.
    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    const QHash<int, MainWindow::GlobalBookmark> *store = m_window->globalBookmarks();
    QVERIFY(store);
    QCOMPARE(store->value(3).name, QStringLiteral("Later"));
    QVERIFY(!store->contains(5)); // ...and dropped when read
    // A global bookmark with a name but no file counts as not set, whereas a file bookmark in the
    // same state reports that its item no longer exists.
    m_window->dispatchCommand(CommandBlocks::GotoGlobalBookmarkFirst + 3);
    QCOMPARE(status(), QStringLiteral("Global bookmark 4 is not set"));

    QStringList labels;
    answerModals([&] { m_window->dispatchCommand(commandBookmarkCommands("BK_NAME_GLOBAL")); },
                 {renameRow(0, QStringLiteral("First"), &labels)});
    // One row for each letter from A to Z, whether the slot is set or not.
    QCOMPARE(labels.size(), 26);
    QCOMPARE(labels.value(3), QStringLiteral("Bookmark 4 - Later"));
    QCOMPARE(status(), QStringLiteral("Bookmark 1 renamed"));
    // Read from the file without a call to saveGlobalBookmarks(), so renaming has to store the
    // change by itself.
    QCOMPARE(QSettings(MainWindow::globalBookmarksIniPath(), QSettings::IniFormat)
                 .value(QStringLiteral("GlobalBookmarks/A_name"))
                 .toString(),
             QStringLiteral("First"));
}

void TestBookmarkCommands::globalBookmarkFindsTheSameFile()
{
    // The two names differ only in case, so the test needs a file system that keeps them apart. A
    // path comparison that ignored case would jump to the wrong window.
    const QString upper = makeDocument(QStringLiteral("Notes.lkb"));
    const QString lower = makeDocument(QStringLiteral("notes.lkb"));
    LarkFileWindow *upperWindow = open(upper);
    LarkFileWindow *lowerWindow = open(lower);
    QVERIFY(upperWindow && lowerWindow);
    const LarkGid other = gidOf(QStringLiteral("Other"));
    panel()->currentView()->setCurrentItem(other);
    m_window->dispatchCommand(CommandBlocks::SetGlobalBookmarkFirst + 7);
    // Brings the other document to the front, so the jump has to switch windows to succeed. The
    // file window sits inside its QMdiSubWindow, hence the step to the parent.
    m_window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(upperWindow->parentWidget()));
    QCOMPARE(m_window->activeFileWindow(), upperWindow);
    m_window->dispatchCommand(CommandBlocks::GotoGlobalBookmarkFirst + 7);
    QCOMPARE(m_window->activeFileWindow(), lowerWindow);
    // Still two windows: the jump reused the open document and did not open it a second time.
    QCOMPARE(m_window->fileWindows().size(), 2);
}

void TestBookmarkCommands::renameDialog()
{
    // Each row holds the slot, the label shown in the list and the present name. The dialog is
    // tried on its own here, with no main window or document behind it.
    const QList<BookmarkRenameRow> rows{{1, QStringLiteral("Bookmark 1 - A"), QStringLiteral("A")},
                                        {2, QStringLiteral("Bookmark 2"), QString()}};
    {
        DialogRenameBookmark dialog(nullptr, QStringLiteral("Change File Bookmark Name"),
                                    QStringLiteral("&File Bookmarks:"), rows);
        QCOMPARE(dialog.list()->currentRow(), 0);
        QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("A"));
        // The whole name is selected, so typing replaces it at once.
        QCOMPARE(dialog.nameEdit()->selectedText(), QStringLiteral("A"));
        QVERIFY(dialog.changeButton()->isEnabled());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidgetItem *second = dialog.list()->item(1);
        // visualItemRect() answers in viewport coordinates, so the mouse events go to the viewport
        // and not to the list itself. The dialog has to be shown first for the layout to be real.
        const QPoint at = dialog.list()->visualItemRect(second).center();
        QTest::mouseClick(dialog.list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dialog.list()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The slot number of the second row, not its index, which would be 1.
        QCOMPARE(dialog.chosenSlot(), 2);
    }
    {
        DialogRenameBookmark dialog(nullptr, QStringLiteral("t"), QStringLiteral("c"), {});
        QVERIFY(!dialog.changeButton()->isEnabled());
        // Called directly, past the disabled button: without a row there is nothing to choose, and
        // the slot stays at -1.
        dialog.onChange();
        QCOMPARE(dialog.chosenSlot(), -1);
    }
    {
        DialogRenameBookmark dialog(nullptr, QStringLiteral("t"), QStringLiteral("c"), rows);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Row 0 was current when Escape was pressed, yet no slot is reported; callers can rely on
        // -1 after a cancel.
        QCOMPARE(dialog.chosenSlot(), -1);
    }
}

void TestBookmarkCommands::pairingReachesEveryPanel()
{
    QList<LarkViewPanel *> calendars;
    for (const char *name : {"a.lkb", "b.lkb"}) {
        QVERIFY(open(makeDocument(QLatin1String(name))));
        LarkViewPanel *p = panel();
        p->setPanelMode(PanelCalendar);
        // Each calendar starts with a phone book opened by hand on its right, so the test can see
        // the command replace it with the paired panel.
        p->addRightPhonePanel();
        QVERIFY(p->isRightPhonebookShown());
        calendars.append(p);
    }
    // Only b.lkb is active now, yet the panels of both documents must change. The two menu
    // commands share one state, so both show a check mark, and running the command again switches
    // pairing off everywhere.
    m_window->dispatchCommand(commandBookmarkCommands("CAL_USE_PHONE"));
    for (LarkViewPanel *p : calendars) {
        QVERIFY(!p->isRightPhonebookShown());
        QVERIFY(p->isPairedPanelVisible());
    }
    QVERIFY(m_window->commandAction(commandBookmarkCommands("CAL_USE_PHONE"))->isChecked());
    QVERIFY(m_window->commandAction(commandBookmarkCommands("PHN_USE_CALENDAR"))->isChecked());
    m_window->dispatchCommand(commandBookmarkCommands("CAL_USE_PHONE"));
    for (LarkViewPanel *p : calendars)
        QVERIFY(!p->isPairedPanelVisible());
    QVERIFY(!m_window->commandAction(commandBookmarkCommands("PHN_USE_CALENDAR"))->isChecked());
}

void TestBookmarkCommands::ticklerOnTopIsPerDocument()
{
    const QString pathA = makeDocument(QStringLiteral("a.lkb"));
    LarkFileWindow *a = open(pathA);
    QVERIFY(a);
    a->currentViewPanel()->setPanelMode(PanelCalendar);
    LarkFileWindow *b = open(makeDocument(QStringLiteral("b.lkb")));
    QVERIFY(b);
    b->currentViewPanel()->setPanelMode(PanelCalendar);
    // The command acts on the active document, and opening b.lkb had put that one in front.
    m_window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(a->parentWidget()));
    QCOMPARE(m_window->activeFileWindow(), a);

    m_window->dispatchCommand(commandBookmarkCommands("CAL_TICKLER_TOP"));
    QCOMPARE(LarkDocumentAccess::db(*a->document()).getMetadata(QStringLiteral("TicklerOnTop")), QStringLiteral("1"));
    QVERIFY(a->currentViewPanel()->calendarView()->ticklerOnTop);
    // Index 0 is the first pane of the splitter, so this checks the actual order of the widgets
    // and not merely the flag.
    QCOMPARE(a->currentViewPanel()->calendarView()->splitter()->widget(0),
             a->currentViewPanel()->calendarView()->ticklerPane());
    QVERIFY(!b->currentViewPanel()->calendarView()->ticklerOnTop);
    QVERIFY(m_window->commandAction(commandBookmarkCommands("CAL_TICKLER_TOP"))->isChecked());

    // The pointers to the first windows must not be used after this. The document is opened anew
    // by its path, so the setting can only come from the file.
    m_window->mdiArea()->closeAllSubWindows();
    QTest::qWait(0);
    LarkFileWindow *again = open(pathA);
    QVERIFY(again);
    again->currentViewPanel()->setPanelMode(PanelCalendar);
    QVERIFY(again->currentViewPanel()->calendarView()->ticklerOnTop);
}

void TestBookmarkCommands::tooltipOptionsReachEveryView()
{
    QVERIFY(open(makeDocument(QStringLiteral("a.lkb"))));
    LarkViewPanel *p = panel();
    // Passing through phone-book mode first gives phonebookPanel() a view to check, although the
    // panel ends up showing a notepad.
    p->setPanelMode(PanelPhonebook);
    p->setPanelMode(PanelNotepad);
    p->addRightNotepadPanel(0);
    p->addRightPhonePanel();
    m_window->pushTooltipPrefsToViews();
    // Establishes that tooltips are on to begin with; without it, views that never had them would
    // pass the checks below.
    QVERIFY(p->phonebookPanel()->view()->itemToolTipsEnabled());
    m_window->options().tipNotepad = false;
    m_window->pushTooltipPrefsToViews();
    QList<LarkGridCore *> views{p->mainView(), p->phonebookPanel()->view()};
    for (LarkOutlineView *side : p->rightNotepadViews())
        views.append(side);
    for (PhonebookPanel *phonebook : p->findChildren<PhonebookPanel *>())
        views.append(phonebook->view());
    // A lower bound, since the panel's own phone book can be found twice, by name and again among
    // the children. It guards against a loop that passes because it had too few views to look at.
    QVERIFY(views.size() >= 4);
    for (LarkGridCore *view : views)
        QVERIFY(!view->itemToolTipsEnabled());
}

QTEST_MAIN(TestBookmarkCommands)
#include "tst_bookmarkcommands.moc"
