/*
 * Opens small documents in a real MainWindow and checks the submenus that are filled when they are
 * about to show. A test usually goes from makeDocument through open and menuByPath to openMenu,
 * then reads the actions and triggers some to see what changes in the window, the document or the
 * file. Entries must be read after openMenu, and fetched again after a further opening, because
 * that replaces them. Content beyond notepads is often written by a separate LarkDocument in a
 * block that closes before the window opens the path.
 */
#include "app/mainwindow.h"
#include "model/larkmodel.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// The id is set as a field after construction; pass false to get a notepad that the menu is
// expected to leave out.
LarkNotepad notepad(int id, const QString &name, bool visible = true)
{
    LarkNotepad n(name, QColor(), -1);
    n.id = id;
    n.visible = visible;
    return n;
}

// The entries the last opening added (those that carry data).
QList<QAction *> addedEntries(QMenu *menu)
{
    // Separators count too when they carry data, which is why two phone forms give three entries
    // and the first filter entry has an empty text.
    QList<QAction *> added;
    for (QAction *action : menu->actions())
        if (action->data().isValid())
            added.append(action);
    return added;
}

QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *a : actions)
        list.append(a->text());
    return list;
}

// A file that cannot be opened gives an empty array, which no real digest equals, as those have 32
// bytes.
QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// The submenus that list the active document's notepads, phone forms and
// bookmarks, opened as the menu bar opens them.
class TestListMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notepadMenuListsTheOpenNotepads();
    void notepadAtTabNineHasNoShortcut();
    void phoneFormMenu();
    void phoneFormPickThatTheFileRefuses();
    void bookmarksWithoutDocument();
    void fileBookmarkCaptions_data();
    void fileBookmarkCaptions();
    void globalBookmarkSlots();
    void globalBookmarkCaptionsFromTheStore();
    void filterMenuAppliesAndClears();
    void outlineLabelMenu();

private:
    QString makeDocument(const QString &name, const QList<LarkNotepad> &notepads);
    LarkFileWindow *open(MainWindow &window, const QString &path);
    static void openMenu(QMenu *menu) { emit menu->aboutToShow(); }

    // A pointer, so that init can give each test a new directory. A test's local windows and
    // documents are already destroyed when cleanup deletes it with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestListMenus::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_listmenus"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestListMenus::init()
{
    // Settings saved by one test must not reach the next through this file.
    QFile::remove(MainWindow::settingsIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestListMenus::cleanup()
{
    m_dir.reset();
}

// Returns an empty string when a step fails. The local document is destroyed on return, so the
// caller can open the path again.
QString TestListMenus::makeDocument(const QString &name, const QList<LarkNotepad> &notepads)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    // An empty list skips the save and leaves the notepads createNew made.
    if (!notepads.isEmpty() && !document.saveNotepads(notepads))
        return QString();
    return path;
}

LarkFileWindow *TestListMenus::open(MainWindow &window, const QString &path)
{
    window.openFile(path);
    const QList<LarkFileWindow *> windows = window.fileWindows();
    // Takes the last window in the list for the one just opened; null means there is no file
    // window at all.
    return windows.isEmpty() ? nullptr : windows.last();
}

void TestListMenus::notepadMenuListsTheOpenNotepads()
{
    // Of these five, two are expected in the menu: Calendar, PhoneBook and the hidden Appointments
    // stay out.
    const QString path = makeDocument(QStringLiteral("tabs.lkb"),
                                      {notepad(2, QStringLiteral("Calendar")), notepad(3, QStringLiteral("PhoneBook")),
                                       notepad(10, QStringLiteral("Notebook")), notepad(11, QStringLiteral("Scratch")),
                                       notepad(12, QStringLiteral("Appointments"), false)});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    file->selectNotepadByName(QStringLiteral("Notebook"));
    QMenu *menu = window.menuByPath(QStringLiteral("View/Notepads"));
    QVERIFY(menu);
    // Counted before the first opening, so the menu's fixed entries need no number in the test.
    const int staticEntries = int(menu->actions().size());

    openMenu(menu);
    openMenu(menu); // a second opening replaces the entries
    const QList<QAction *> added = addedEntries(menu);
    QCOMPARE(texts(added), (QStringList{QStringLiteral("Notebook"), QStringLiteral("Scratch")}));
    QCOMPARE(menu->actions().size(), staticEntries + 2);
    // The digit follows the place among the document's notepads, not the place in the menu:
    // Calendar and PhoneBook come first, so Notebook gets Alt+3 and Scratch Alt+4.
    QCOMPARE(added.at(0)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_3));
    QCOMPARE(added.at(1)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_4));
    QVERIFY(added.at(0)->isChecked());
    QVERIFY(!added.at(1)->isChecked());

    // Triggering an entry must switch the notepad, which is read back by name from the file
    // window.
    added.at(1)->trigger();
    QCOMPARE(file->notepadName(file->currentNotepadIndex()), QStringLiteral("Scratch"));
}

void TestListMenus::notepadAtTabNineHasNoShortcut()
{
    QList<LarkNotepad> notepads;
    // Ids run from 10 to 19, and all ten notepads are visible, so menu index and tab index agree
    // here.
    for (int i = 0; i < 10; ++i)
        notepads.append(notepad(10 + i, QStringLiteral("Pad %1").arg(i)));
    const QString path = makeDocument(QStringLiteral("ten.lkb"), notepads);
    MainWindow window;
    QVERIFY(open(window, path));
    QMenu *menu = window.menuByPath(QStringLiteral("View/Notepads"));
    openMenu(menu);
    const QList<QAction *> added = addedEntries(menu);
    QCOMPARE(added.size(), 10);
    // Tabs count from 0 and the digit is one higher: index 8 has Alt+9, and index 9 would need a
    // tenth digit. Index 1 is expected to have no shortcut either, although Alt+2 would be its
    // turn.
    QVERIFY(added.at(1)->shortcut().isEmpty());
    QCOMPARE(added.at(8)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_9));
    QVERIFY(added.at(9)->shortcut().isEmpty());
}

void TestListMenus::phoneFormMenu()
{
    const QString path = makeDocument(QStringLiteral("forms.lkb"), {});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    // A reference to the window's own document, so changes made through the model are what the
    // next opening of the menu reads.
    LarkDocument &document = *file->document();
    QMenu *menu = window.menuByPath(QStringLiteral("Phone/ChangeForm"));
    QVERIFY(menu);
    const int staticEntries = int(menu->actions().size());

    // Without forms only the menu's own entries, and no separator of its own.
    LarkDocumentAccess::model(document).phoneForms.clear();
    openMenu(menu);
    QCOMPARE(menu->actions().size(), staticEntries);

    // The ids 1 and 4 differ from the places in the list. Code that took the place of "Work" for
    // its id would make the wrong form active.
    PhoneForm home;
    home.id = 1;
    home.name = QStringLiteral("Home");
    PhoneForm work;
    work.id = 4;
    work.name = QStringLiteral("Work");
    LarkDocumentAccess::model(document).phoneForms = {home, work};
    LarkDocumentAccess::model(document).activePhoneFormId = 1;
    // The forms must be in the file as well, since a second document reads them from there below.
    QVERIFY(document.savePhoneForms());
    openMenu(menu);
    const QList<QAction *> added = addedEntries(menu);
    // One separator and two forms; the separator carries data, so it is counted and then skipped
    // with mid(1).
    QCOMPARE(added.size(), 3);
    QVERIFY(added.at(0)->isSeparator());
    QCOMPARE(texts(added.mid(1)), (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));
    QVERIFY(added.at(1)->isChecked() && !added.at(2)->isChecked());

    // The pick must show in memory and on disk. The second document reads the file while the
    // window still has it open, so the write cannot have waited for closing.
    added.at(2)->trigger();
    QCOMPARE(document.model().activePhoneFormId, 4);
    LarkDocument reopened;
    QVERIFY(reopened.open(path));
    QCOMPARE(reopened.model().activePhoneFormId, 4);

    // A form that is gone is never made the active one.
    QVERIFY(!window.setActivePhoneForm(9));
    QCOMPARE(document.model().activePhoneFormId, 4);
}

void TestListMenus::phoneFormPickThatTheFileRefuses()
{
    const QString path = makeDocument(QStringLiteral("refuse.lkb"), {});
    {
        // The forms are saved before the trigger exists; afterwards this save would be refused as
        // well.
        LarkDocument document;
        QVERIFY(document.open(path));
        PhoneForm a;
        a.id = 1;
        a.name = QStringLiteral("A");
        PhoneForm b;
        b.id = 2;
        b.name = QStringLiteral("B");
        LarkDocumentAccess::model(document).phoneForms = {a, b};
        LarkDocumentAccess::model(document).activePhoneFormId = 1;
        QVERIFY(document.savePhoneForms());
    }
    // A plain SQLite connection adds a trigger that aborts every insert into the forms table. It
    // is stored in the file's schema, so it also binds the connection the window opens later,
    // while reading still works.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db,
                          "CREATE TRIGGER refuse_forms BEFORE INSERT ON phonebook_forms BEGIN SELECT RAISE(ABORT, 'no'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);

    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    LarkDocument &document = *file->document();
    QCOMPARE(document.model().phoneForms.size(), 2);
    // Hashed after the window has opened the file, so anything written by the opening is not taken
    // for a change made by the pick.
    const QByteArray before = sha256Of(path);
    int changes = 0;
    connect(&document, &LarkDocument::dataChanged, this, [&changes] { ++changes; });
    // Form 2 exists, so the refusal here comes from the failed save, unlike that of an unknown id.
    QVERIFY(!window.setActivePhoneForm(2));
    // A failed pick must leave no trace: the old form is still active, no dataChanged was emitted,
    // and the file has the same bytes.
    QCOMPARE(document.model().activePhoneFormId, 1);
    QCOMPARE(changes, 0);
    QCOMPARE(sha256Of(path), before);
}

void TestListMenus::bookmarksWithoutDocument()
{
    MainWindow window;
    QMenu *set = window.menuByPath(QStringLiteral("View/SetBookmark"));
    QMenu *go = window.menuByPath(QStringLiteral("View/GotoBookmark"));
    QVERIFY(set && go);
    openMenu(set);
    openMenu(go);
    openMenu(go);
    // Still nine after the second opening of the go menu, so its entries were replaced and not
    // added again.
    QCOMPARE(set->actions().size(), 9);
    QCOMPARE(go->actions().size(), 9);
    // Captions count from 1 and actions from 0. Without a document the set entries stay enabled,
    // while the go entries are disabled for lack of a target.
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(set->actions().at(n - 1)->text(), QStringLiteral("Bookmark &%1").arg(n));
        QVERIFY(set->actions().at(n - 1)->isEnabled());
        QVERIFY(!go->actions().at(n - 1)->isEnabled());
    }
}

void TestListMenus::fileBookmarkCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("itemText");
    QTest::addColumn<QString>("caption");
    // Forty characters, so the expected left(30) ends with the T and drops the last ten.
    const QString forty = QStringLiteral("0123456789abcdefghijKLMNOPQRSTuvwxyz!?#+");
    // The item has a text as well, which shows that the bookmark's own name wins over it.
    QTest::newRow("named") << QStringLiteral("Budget") << QStringLiteral("Plan") << QStringLiteral("Bookmark &4 - Budget");
    QTest::newRow("long item text") << QString() << forty << QStringLiteral("Bookmark &4 - ") + forty.left(30);
    QTest::newRow("short item text") << QString() << QStringLiteral("Plan") << QStringLiteral("Bookmark &4 - Plan");
    // A cut through a surrogate pair keeps the pair whole by leaving it out.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // After 29 letters the emoji takes the two UTF-16 units at 29 and 30. A cut after 30 units
    // would keep only its first half, so the caption is expected to end after 29.
    const QString split = QString(29, QLatin1Char('x')) + emoji + QStringLiteral("yz");
    QTest::newRow("surrogate at the cut") << QString() << split << QStringLiteral("Bookmark &4 - ") + split.left(29);
}

void TestListMenus::fileBookmarkCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, itemText);
    QFETCH(QString, caption);
    // The same file name serves every data row, because init and cleanup run around each row and
    // give it a directory of its own.
    const QString path = makeDocument(QStringLiteral("marks.lkb"), {});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    LarkDocument &document = *file->document();
    const LarkGid item = document.insertItem(0, LarkDocument::InsertPlace::After, itemText);
    // An id of 0 means that no item was inserted.
    QVERIFY(item != 0);
    Bookmark bookmark;
    bookmark.itemGid = item;
    bookmark.name = name;
    QVERIFY(document.setBookmark(4, bookmark));

    // The handlers only record what was run. The block is captured by value, since the loop
    // variable is gone when an action is triggered.
    QList<std::pair<CommandDispatcher::Block, int>> ran;
    for (const auto block : {CommandDispatcher::Block::SetFileBookmark, CommandDispatcher::Block::GotoFileBookmark})
        window.registerCommandBlockRow(block, [&ran, block](int slot) { ran.append({block, slot}); });

    QMenu *set = window.menuByPath(QStringLiteral("View/SetBookmark"));
    QMenu *go = window.menuByPath(QStringLiteral("View/GotoBookmark"));
    openMenu(set);
    openMenu(go);
    // Bookmark 4 is the action at index 3. Its neighbour at index 2 was never set, so it keeps the
    // bare caption and cannot be gone to.
    QCOMPARE(set->actions().at(3)->text(), caption);
    QCOMPARE(go->actions().at(3)->text(), caption);
    QVERIFY(go->actions().at(3)->isEnabled());
    QVERIFY(!go->actions().at(2)->isEnabled());
    QCOMPARE(set->actions().at(2)->text(), QStringLiteral("Bookmark &3"));

    go->actions().at(3)->trigger();
    set->actions().at(0)->trigger();
    QCOMPARE(ran.size(), 2);
    QVERIFY(ran.at(0).first == CommandDispatcher::Block::GotoFileBookmark);
    // The expected slot is decoded from the command number, so the test does not fix how slots are
    // counted inside a block. The number must belong to a block, as the result is dereferenced
    // unchecked.
    QCOMPARE(CommandDispatcher::decodeBlock(5064)->slot, ran.at(0).second);
    QVERIFY(ran.at(1).first == CommandDispatcher::Block::SetFileBookmark);
    QCOMPARE(CommandDispatcher::decodeBlock(5051)->slot, ran.at(1).second);
}

void TestListMenus::globalBookmarkSlots()
{
    MainWindow window;
    QList<std::pair<CommandDispatcher::Block, int>> ran;
    for (const auto block : {CommandDispatcher::Block::SetGlobalBookmark, CommandDispatcher::Block::GotoGlobalBookmark})
        window.registerCommandBlockRow(block, [&ran, block](int slot) { ran.append({block, slot}); });
    QMenu *set = window.menuByPath(QStringLiteral("View/SetGlobalBookmark"));
    QMenu *go = window.menuByPath(QStringLiteral("View/GotoGlobalBookmark"));
    QVERIFY(set && go);
    openMenu(set);
    openMenu(go);
    // Each menu has 26 slots. Those from 1 to 9 have an ampersand before the digit, which makes it
    // the access key; from 10 on the number stands plain.
    QCOMPARE(set->actions().size(), 26);
    QCOMPARE(go->actions().size(), 26);
    QCOMPARE(set->actions().at(0)->text(), QStringLiteral("Bookmark &1"));
    QCOMPARE(set->actions().at(8)->text(), QStringLiteral("Bookmark &9"));
    QCOMPARE(set->actions().at(9)->text(), QStringLiteral("Bookmark 10"));
    QCOMPARE(set->actions().at(12)->text(), QStringLiteral("Bookmark 13"));
    QVERIFY(!go->actions().at(0)->isEnabled()); // nothing is set

    // Index 12 is the entry "Bookmark 13", past the slots with an access key.
    set->actions().at(12)->trigger();
    QCOMPARE(ran.size(), 1);
    QVERIFY(ran.at(0).first == CommandDispatcher::Block::SetGlobalBookmark);
    QCOMPARE(CommandDispatcher::decodeBlock(5082)->slot, ran.at(0).second);
}

void TestListMenus::globalBookmarkCaptionsFromTheStore()
{
    MainWindow window;
    // Global slots count from 0, so slot 0 appears as "Bookmark &1", whereas file bookmark 4
    // appears as "&4". With no name given, the caption falls back to the file name without its
    // folder.
    window.setGlobalBookmark(0, MainWindow::GlobalBookmark{7, QStringLiteral("/any/folder/Plans.lkb"), -1, QString()});
    window.setGlobalBookmark(1, MainWindow::GlobalBookmark{});
    // Here both a name and a path are given, and the name is the one shown.
    window.setGlobalBookmark(11, MainWindow::GlobalBookmark{9, QStringLiteral("/a.lkb"), -1, QStringLiteral("Trip")});
    QMenu *set = window.menuByPath(QStringLiteral("View/SetGlobalBookmark"));
    QMenu *go = window.menuByPath(QStringLiteral("View/GotoGlobalBookmark"));
    openMenu(set);
    openMenu(go);
    QCOMPARE(set->actions().at(0)->text(), QStringLiteral("Bookmark &1 - Plans.lkb"));
    QCOMPARE(go->actions().at(0)->text(), QStringLiteral("Bookmark &1 - Plans.lkb"));
    QVERIFY(go->actions().at(0)->isEnabled());
    // Neither name nor path: setting shows the bare dash, going shows nothing after it.
    QCOMPARE(set->actions().at(1)->text(), QStringLiteral("Bookmark &2 - "));
    QCOMPARE(go->actions().at(1)->text(), QStringLiteral("Bookmark &2"));
    QVERIFY(!go->actions().at(1)->isEnabled());
    QCOMPARE(set->actions().at(11)->text(), QStringLiteral("Bookmark 12 - Trip"));
    // Slot 2 was never stored, and it looks the same in the go menu as the empty one in slot 1.
    QCOMPARE(go->actions().at(2)->text(), QStringLiteral("Bookmark &3"));
}

void TestListMenus::filterMenuAppliesAndClears()
{
    const QString path = makeDocument(QStringLiteral("filters.lkb"), {});
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        FilterLine line;
        line.folderGid = 0;
        line.value = QStringLiteral("x");
        // The ids 4 and 7 differ from the menu places, so the check on appliedSavedFilterId shows
        // that the id was passed on. The second filter has no lines on purpose.
        QVERIFY(document.saveFilters({SavedFilter{4, QStringLiteral("Urgent"), {line}},
                                      SavedFilter{7, QStringLiteral("Nothing"), {}}}));
    }
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    // Lets events queued by the opening run before the view is fetched.
    QCoreApplication::processEvents();
    const CommandId ignoreId = commandIdByName(QStringLiteral("TL_FILTER_IGN"));
    // An empty handler is enough, as the test reads only the action's enabled and checked state.
    window.registerCommandRow(ignoreId, [] {});
    QMenu *menu = window.menuByPath(QStringLiteral("Tools/Filter"));
    QVERIFY(menu);
    LarkGridCore *view = file->currentViewPanel()->currentView();
    QVERIFY(view);

    openMenu(menu);
    // The empty first text is the separator, so "Urgent" is at index 1 and "Nothing" at index 2.
    QCOMPARE(texts(addedEntries(menu)), (QStringList{QString(), QStringLiteral("Urgent"), QStringLiteral("Nothing")}));
    QVERIFY(!menu->menuAction()->isChecked());
    QVERIFY(!window.commandAction(ignoreId)->isEnabled());
    addedEntries(menu).at(1)->trigger();
    QVERIFY(view->filteredMark());
    QCOMPARE(view->appliedSavedFilterId(), 4);

    // Opening again brings the check marks up to date with the filter just applied. The entries
    // are fetched anew each time, since the old ones have been replaced.
    openMenu(menu);
    QCOMPARE(addedEntries(menu).size(), 3); // one set of entries, not two
    QVERIFY(menu->menuAction()->isChecked());
    QVERIFY(addedEntries(menu).at(1)->isChecked());
    QVERIFY(!addedEntries(menu).at(2)->isChecked());
    QVERIFY(window.commandAction(ignoreId)->isEnabled());
    QVERIFY(!window.commandAction(ignoreId)->isChecked());

    // A saved filter without lines clears the view's filters.
    addedEntries(menu).at(2)->trigger();
    QVERIFY(!view->filteredMark());
}

void TestListMenus::outlineLabelMenu()
{
    LarkNotepad plain = notepad(5, QStringLiteral("Projects"));
    // Set 2 is the one named "Legal" below, so that entry must carry the check mark at first.
    plain.outlineLabelSetId = 2;
    const QString path = makeDocument(QStringLiteral("labels.lkb"), {});
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        QList<OutlineLabelSet> sets = document.loadOutlineLabelSets();
        OutlineLabelSet system;
        system.id = 1;
        system.name = QStringLiteral("Built In");
        // The system set is saved with the others but is expected to be missing from the menu.
        system.system = true;
        OutlineLabelSet legal;
        legal.id = 2;
        legal.name = QStringLiteral("Legal");
        OutlineLabelSet plainSet;
        plainSet.id = 3;
        plainSet.name = QStringLiteral("Plain");
        QVERIFY(document.saveOutlineLabelSets({system, legal, plainSet}));
        // The existing notepads are loaded and saved back together with the new one.
        QList<LarkNotepad> notepads = document.loadNotepads();
        // This replaces the id 5 from above; the notepad is stored as 50.
        plain.id = 50;
        notepads.append(plain);
        QVERIFY(document.saveNotepads(notepads));
    }
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    QCoreApplication::processEvents();
    file->selectNotepadByName(QStringLiteral("Projects"));
    QCoreApplication::processEvents();
    QMenu *menu = window.menuByPath(QStringLiteral("Format/Outline Labels"));
    QVERIFY(menu);
    // Returns the texts after the last separator, with a star on checked ones. Without a separator
    // last stays -1 and reading starts at the first action. The menu is read at each call, so the
    // result fits the latest opening.
    const auto listed = [menu] {
        QStringList names;
        const QList<QAction *> actions = menu->actions();
        qsizetype last = -1;
        for (qsizetype k = 0; k < actions.size(); ++k)
            if (actions.at(k)->isSeparator())
                last = k;
        for (qsizetype k = last + 1; k < actions.size(); ++k)
            names << actions.at(k)->text() + (actions.at(k)->isChecked() ? QStringLiteral("*") : QString());
        return names;
    };
    openMenu(menu);
    openMenu(menu);
    QCOMPARE(listed(), (QStringList{QStringLiteral("Legal*"), QStringLiteral("Plain")}));
    QVERIFY(window.commandAction(commandIdByName(QStringLiteral("FO_SHOWLABELS")))->isChecked());

    // The last entry is "Plain", whose id is 3; both the open notepad and the stored one must take
    // it.
    menu->actions().last()->trigger();
    QCOMPARE(file->openNotepadAt(file->currentNotepadIndex())->outlineLabelSetId, 3);
    LarkDocument reread;
    QVERIFY(reread.open(path));
    // Without this flag the test would pass with nothing compared if the notepad were missing from
    // the file.
    bool found = false;
    for (const LarkNotepad &n : reread.loadNotepads())
        if (n.name == QLatin1String("Projects")) {
            found = true;
            QCOMPARE(n.outlineLabelSetId, 3);
        }
    QVERIFY(found);
}

// Supplies main() with a QApplication, which the windows need, and runs the private slots as
// tests, with init and cleanup around each.
QTEST_MAIN(TestListMenus)
#include "tst_listmenus.moc"
