/*
 * Checks the file window against real document files: which tabs and panels it shows, how it adds,
 * renames and reorders notepads, and what it writes back. A test first prepares its own file
 * through DocumentFile, then opens a window on it, then acts by direct calls, emitted signals or
 * simulated mouse and key input. Results are read from the window, and often from the file as well
 * through a second LarkDocument, which shows that a change was stored and not just held in memory.
 * The tests share only constants, mainly the five-notepad list and the folder gids, so none
 * depends on what another left behind.
 */
#include "filewindowfixture.h"
#include "support/viewhoststub.h"

#include "model/blankitem.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larknotepadbar.h"
#include "storage/larkdocumentaccess.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>

#include <climits>

namespace {

// Folders of every new document.
constexpr quint64 StartDates = 11;
constexpr quint64 DueDates = 12;
constexpr quint64 ToDos = 15;
// A check-mark folder of every new document, with no item in it.
constexpr quint64 Instructions = 35;

// Ids run from 2 in list order, so with nothing hidden the tab index is the id minus 2: id 5,
// Projects, is tab 3. The highest id is 6, which is why several tests expect the next notepad to
// get 7. Changing the order, the ids or the length shifts expected numbers throughout the tests.
const QList<LarkNotepad> kFiveTabs = {
    makeNotepad(2, QStringLiteral("Calendar"), {4}),   makeNotepad(3, QStringLiteral("PhoneBook"), {13}),
    makeNotepad(4, QStringLiteral("Notebook")),        makeNotepad(5, QStringLiteral("Projects"), {ToDos}),
    makeNotepad(6, QStringLiteral("Dates"), {StartDates, DueDates}),
};

// The gids of the rows the file holds for the folder in a table of folder
// rows, in gid order.
QList<LarkGid> folderRowsIn(LarkDocument *doc, const char *table, LarkGid folder)
{
    QList<LarkGid> gids;
    sqlite3_stmt *st = nullptr;
    // A table name cannot be a bound parameter in SQL, so it is put into the text; the callers
    // pass fixed literals.
    const QByteArray sql =
        QStringLiteral("SELECT item_gid FROM %1 WHERE folder_gid=%2 ORDER BY item_gid").arg(QLatin1String(table)).arg(folder).toUtf8();
    // A statement that cannot be prepared, say for a misspelt table, gives a list with the single
    // gid 0. An empty list would let the isEmpty() checks of the callers pass for the wrong
    // reason.
    if (sqlite3_prepare_v2(LarkDocumentAccess::db(*doc).connection(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return {LarkGid(0)};
    while (sqlite3_step(st) == SQLITE_ROW)
        gids.append(LarkGid(sqlite3_column_int64(st, 0)));
    // SQLite cannot fully close a connection while one of its statements is still unfinalized.
    sqlite3_finalize(st);
    return gids;
}

// The point a user aims at to hit the folder's row in the folder window.
QPoint folderRowPoint(const LarkFolderTree *tree, LarkGid folder)
{
    // The folder must be listed in the tree: the row is used as an index below without a check.
    // doubleClickFolder waits for that before it calls here.
    const int row = tree->rowOf(folder);
    const int h = tree->rowHeight();
    // The x grows by 16 pixels for each depth level, so depth 1 gives 56. The y is the middle of
    // the row, counted from the first visible one: with rows 20 high, row 5 and first visible row
    // 2 it is 3 * 20 + 10 = 70.
    return QPoint(tree->rows().at(row).depth * 16 + 40, h * (row - tree->firstVisibleRow()) + h / 2);
}

// Shows the folder the way a user does, by a double-click on its row in the
// folder window; the panel that then shows it.
LarkViewPanel *doubleClickFolder(LarkFileWindow &window, LarkGid folder)
{
    LarkViewPanel *panel = window.currentViewPanel();
    panel->setFolderPanelVisible(true);
    LarkFolderTree *tree = panel->folderTree();
    // Both conditions are needed before the point can be worked out: the tree has to be on screen
    // and has to list the folder. If the wait runs out the result is null, which the tests check
    // through the panel.
    if (!QTest::qWaitFor([&] { return tree->isVisible() && tree->rowOf(folder) >= 0; }))
        return nullptr;
    const QPoint at = folderRowPoint(tree, folder);
    // A row scrolled out or cut off by the window's height has its point outside the tree; a click
    // there would not hit the folder, so the helper gives up instead.
    if (!tree->rect().contains(at))
        return nullptr;
    QTest::mouseDClick(tree, Qt::LeftButton, Qt::NoModifier, at);
    // The double-click can switch the window to another tab, so the panel fetched at the start may
    // no longer be the shown one.
    panel = window.currentViewPanel();
    // The panel counts only if its main view shows exactly this folder and no other; anything else
    // is reported as null.
    return panel && panel->mainView()->viewFolders() == QList<LarkGid>({folder}) ? panel : nullptr;
}

// A new document's window on "Instructions", shown as a user shows it.
struct InstructionsShown
{
    // The order of these members matters. The window's initializer uses the file, so the file
    // comes first, and since members are destroyed in reverse, the window is gone before the
    // temporary folder is removed.
    DocumentFile file;
    std::unique_ptr<LarkFileWindow> window = file.openWindow();
    LarkViewPanel *panel = nullptr;

    InstructionsShown()
    {
        // The height gives the folder window room for the row of Instructions, which has to lie
        // inside the tree to be clicked. The panel stays null when the double-click did not lead
        // to the folder, so a test checks it before use.
        window->resize(1000, 1600);
        panel = doubleClickFolder(*window, Instructions);
    }
};

// The blank item rows of the folder's section, in row order.
QList<LarkGid> blankRowsOf(const LarkOutlineView *view, const LarkModel &model, LarkGid folder)
{
    QList<LarkGid> blanks;
    for (int row = 0; row < view->rowCount(); ++row) {
        const LarkRowId id = view->rowId(row);
        // A row id need not belong to an item, so the model is asked for the item before
        // isBlankItem gets the id. The folder comparison keeps out blank rows of other sections in
        // the same view.
        if (view->folderOfRow(row) == folder && model.item(LarkGid(id)) && isBlankItem(model, LarkGid(id)))
            blanks.append(LarkGid(id));
    }
    return blanks;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once for each row, and initTestCase runs once before the first
// test.
class TestFileWindow : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can only record an argument whose type is registered, and viewAboutToChange
    // carries a LarkViewPanel pointer that a test reads back from the spy.
    void initTestCase() { qRegisterMetaType<LarkViewPanel *>(); }
    void defaultsOfADocumentWithoutViewState();
    void viewStateKeys_data();
    void viewStateKeys();
    void hiddenCalendarAloneGivesTheDefaultPanel();
    void lastActiveNotepad_data();
    void lastActiveNotepad();
    void firstLoadRunsTheTabChangeOnlyAwayFromTabZero();
    void panelsAreBuiltWhenTheirTabIsFirstShown();
    void firstBuildOfATabGivesTheRowsOfAFreshBuild();
    void notepadOutlineStylesFollowTheTab();
    void tabChangesStoreTheActiveNotepad();
    void tabPositionMovesTheBarAndIsStored();
    void scratchIsMadeOnceThenRefilled();
    void notepadsFollowTheirFolderName();
    void nextNotepadId_data();
    void nextNotepadId();
    void findNotepadByNameIgnoresSpacesAndCase();
    void replaceNotepadsKeepsTheTabPosition();
    void editedBuiltinNotepadRestylesItsViews();
    void movedColumnStaysMovedAfterReopening();
    void appendedNotepadHasNoTabUntilTheListIsGiven();
    void failedNotepadSaveIsReportedAndKeepsTheLists();
    void closeRunsTheCloseSequence();
    void folderViewWritesNoMembersAndADropOne();
    void typingIntoABlankRowMakesThatRowAMember();
};

// With no stored tab and no view-state key set by the test, the window has to fall back on its
// defaults: tabs at the bottom, folder window shown, tickler not on top, first tab selected.
void TestFileWindow::defaultsOfADocumentWithoutViewState()
{
    DocumentFile file;
    file.forgetActiveNotepad();
    auto window = file.openWindow();
    QCOMPARE(window->notepadPosition(), int(LarkFileWindow::TabsBottom));
    QVERIFY(window->showFolderWindow());
    QVERIFY(!window->ticklerOnTop());
    QCOMPARE(namesOf(window->openNotepads()),
             QStringList({QStringLiteral("Calendar"), QStringLiteral("PhoneBook"), QStringLiteral("Notebook")}));
    QCOMPARE(window->notepadBar()->count(), 3);
    QCOMPARE(window->currentNotepadIndex(), 0);
    QVERIFY(window->currentViewPanel());
    QCOMPARE(window->currentViewPanel(), window->panelAt(0));
    QVERIFY(!window->notepadBar()->atTop() && !window->notepadBar()->sideMode());
    QVERIFY(window->notepadBar()->isVisible());
    // The bar lives inside the shown panel, not beside the panels, so it has to move along
    // whenever the tab changes.
    QVERIFY(window->currentViewPanel()->isAncestorOf(window->notepadBar()));
    QVERIFY(window->currentViewPanel()->isFolderPanelVisible());
}

// Each row stores one key and states the whole expected view state, so a key that also disturbed
// another setting would be noticed.
void TestFileWindow::viewStateKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("folderWindow");
    QTest::addColumn<bool>("ticklerOnTop");

    const QStringList both = {QStringLiteral("Calendar"), QStringLiteral("PhoneBook"), QStringLiteral("Notebook"),
                              QStringLiteral("Projects"), QStringLiteral("Dates")};
    QStringList noCalendar = both;
    noCalendar.removeFirst();
    QStringList noPhoneBook = both;
    noPhoneBook.removeAt(1);
    QTest::newRow("ShowCalendar 1") << "ShowCalendar"
                                    << "1" << both << 0 << true << false;
    // The flag is not read as a general boolean: the word "true" hides the Calendar tab just as a
    // 0 would.
    QTest::newRow("ShowCalendar the word true") << "ShowCalendar"
                                                << "true" << noCalendar << 0 << true << false;
    QTest::newRow("ShowPhonebook 0") << "ShowPhonebook"
                                     << "0" << noPhoneBook << 0 << true << false;
    QTest::newRow("NotepadPosition 1") << "NotepadPosition"
                                       << "1" << both << 1 << true << false;
    QTest::newRow("NotepadPosition 2") << "NotepadPosition"
                                       << "2" << both << 2 << true << false;
    // An unknown number is kept as the position, here 7, although the bar then stays at the
    // bottom. Text that is no number, and a number too big for an int such as 99999999999, give 0.
    QTest::newRow("NotepadPosition 7") << "NotepadPosition"
                                       << "7" << both << 7 << true << false;
    QTest::newRow("NotepadPosition no number") << "NotepadPosition"
                                               << "top" << both << 0 << true << false;
    QTest::newRow("NotepadPosition too big") << "NotepadPosition"
                                             << "99999999999" << both << 0 << true << false;
    QTest::newRow("ShowFolderWindow 0") << "ShowFolderWindow"
                                        << "0" << both << 0 << false << false;
    // The value has to be exactly "1"; with a space before it the folder window is off.
    QTest::newRow("ShowFolderWindow with a space") << "ShowFolderWindow"
                                                   << " 1" << both << 0 << false << false;
    QTest::newRow("TicklerOnTop 1") << "TicklerOnTop"
                                    << "1" << both << 0 << true << true;
}

void TestFileWindow::viewStateKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, tabs);
    QFETCH(int, position);
    QFETCH(bool, folderWindow);
    QFETCH(bool, ticklerOnTop);
    DocumentFile file;
    // The notepads are replaced first and the key is added afterwards, both before the window
    // opens, because the window reads its view state on loading.
    file.setNotepads(kFiveTabs);
    file.setMetadata({{key, value}});
    auto window = file.openWindow();
    QCOMPARE(namesOf(window->openNotepads()), tabs);
    QCOMPARE(namesOf(window->notepadBar()->tabs()), tabs);
    // A key that hides a notepad takes away its tab only. The notepad itself remains in the full
    // list, so its size is five in each row of the table.
    QCOMPARE(window->allNotepads().size(), kFiveTabs.size());
    QCOMPARE(window->notepadPosition(), position);
    // Only 1 and 2 move the tabs; every other value leaves them at the bottom.
    QCOMPARE(window->notepadBar()->atTop(), position == 1);
    QCOMPARE(window->notepadBar()->sideMode(), position == 2);
    // With the tabs at the sides the bar itself is hidden and its two strips stand in for it, so
    // those are looked for in the shown panel instead.
    QCOMPARE(window->notepadBar()->isVisible(), position != 2);
    if (position == 2) {
        QVERIFY(window->notepadBar()->leadingStrip()->isVisible());
        QVERIFY(window->currentViewPanel()->isAncestorOf(window->notepadBar()->leadingStrip()));
        QVERIFY(window->currentViewPanel()->isAncestorOf(window->notepadBar()->trailingStrip()));
    }
    QCOMPARE(window->showFolderWindow(), folderWindow);
    QCOMPARE(window->currentViewPanel()->isFolderPanelVisible(), folderWindow);
    QCOMPARE(window->ticklerOnTop(), ticklerOnTop);
}

// Calendar is hidden by its key and PhoneBook by its own flag, which leaves a file with notepads
// but no tab. The window must still have something to show.
void TestFileWindow::hiddenCalendarAloneGivesTheDefaultPanel()
{
    DocumentFile file;
    file.setNotepads({makeNotepad(2, QStringLiteral("Calendar"), {4}),
                      makeNotepad(3, QStringLiteral("PhoneBook"), {13}, false)});
    file.setMetadata({{QStringLiteral("ShowCalendar"), QStringLiteral("0")}});
    auto window = file.openWindow();
    QVERIFY(window->openNotepads().isEmpty());
    QCOMPARE(window->allNotepads().size(), 2);
    QCOMPARE(window->notepadBar()->count(), 0);
    // An index of -1 means that no tab is selected, which callers have to expect even while a
    // panel is shown.
    QCOMPARE(window->currentNotepadIndex(), -1);
    LarkViewPanel *panel = window->currentViewPanel();
    QVERIFY(panel);
    // The default panel is not one of the tabs' panels, so the list stays empty although
    // currentViewPanel() gives a panel.
    QVERIFY(window->panels().isEmpty());
    QVERIFY(panel->mainView()->showAllWithoutFolder());
    QVERIFY(panel->currentView()->headerTitle().isEmpty());
    // Asking again gives the same panel.
    QCOMPARE(window->showDefaultPanel(), panel);
}

// The stored id decides when it is a number other than 0; only otherwise is the name tried. Id 6
// is tab 4 and wins over the name Projects, which would be tab 3.
void TestFileWindow::lastActiveNotepad_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("id present") << "6"
                                << "Projects" << 4;
    QTest::newRow("id 0 falls back to the name") << "0"
                                                 << "Projects" << 3;
    QTest::newRow("id no number falls back to the name") << "six"
                                                         << "Projects" << 3;
    // A valid id that matches no notepad does not fall back to the name: the result is tab 0, not
    // tab 3.
    QTest::newRow("id gone selects the first tab") << "77"
                                                   << "Projects" << 0;
    // A null string here means that the test leaves the key out of the file altogether, rather
    // than storing an empty value.
    QTest::newRow("name only") << QString() << "Notebook" << 2;
    // The stored name is compared with case, so "notebook" misses Notebook at tab 2 and the first
    // tab is chosen.
    QTest::newRow("name in another case") << QString() << "notebook" << 0;
    QTest::newRow("nothing stored") << QString() << QString() << 0;
}

void TestFileWindow::lastActiveNotepad()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, expected);
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    QList<QPair<QString, QString>> rows;
    if (!id.isNull())
        rows.append({QStringLiteral("LastActiveNotepadId"), id});
    if (!name.isNull())
        rows.append({QStringLiteral("LastActiveNotepadName"), name});
    // This has to come after setNotepads, which deletes the LastActiveNotepad keys as its last
    // step and would take these rows with it.
    file.setMetadata(rows);
    auto window = file.openWindow();
    QCOMPARE(window->currentNotepadIndex(), expected);
    QCOMPARE(window->currentViewPanel(), window->panelAt(expected));
}

// The bar already stands on tab 0 after opening, so restoring tab 0 is no change and emits
// nothing, while restoring tab 3 goes through the normal tab change once.
void TestFileWindow::firstLoadRunsTheTabChangeOnlyAwayFromTabZero()
{
    for (const int last : {0, 3}) {
        DocumentFile file;
        file.setNotepads(kFiveTabs);
        file.setMetadata({{QStringLiteral("LastActiveNotepadId"), QString::number(kFiveTabs.at(last).id)}});
        // The view state is left unloaded so that the spies can be attached first; signals sent
        // during the load would otherwise be missed.
        auto window = file.openWindow(false);
        QSignalSpy changed(window->notepadBar(), &LarkNotepadBar::tabChanged);
        QSignalSpy active(window.get(), &LarkFileWindow::activeViewChanged);
        window->loadViewState();
        QCOMPARE(changed.count(), last == 0 ? 0 : 1);
        if (last == 3) {
            QCOMPARE(changed.first().first().toInt(), 3);
            QCOMPARE(active.count(), 1);
        }
        QCOMPARE(window->currentNotepadIndex(), last);
    }
}

// Panels are built lazily. After loading, only tab 0 has one, and panelAt() gives null for a tab
// that has not been shown yet.
void TestFileWindow::panelsAreBuiltWhenTheirTabIsFirstShown()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    auto window = file.openWindow();
    QVERIFY(window->panelAt(0));
    for (int i = 1; i < 5; ++i)
        QVERIFY(!window->panelAt(i));

    QSignalSpy leaving(window.get(), &LarkFileWindow::viewAboutToChange);
    window->setCurrentNotepadIndex(4);
    LarkViewPanel *dates = window->panelAt(4);
    QVERIFY(dates);
    QCOMPARE(window->currentViewPanel(), dates);
    QCOMPARE(leaving.count(), 1);
    // The signal carries the panel being left, not the one about to be shown.
    QCOMPARE(leaving.first().first().value<LarkViewPanel *>(), window->panelAt(0));
    QCOMPARE(dates->viewFolders(), QList<LarkGid>({StartDates, DueDates}));
    QCOMPARE(dates->currentView()->headerTitle(), QStringLiteral("Dates"));
    // The view carries its tab index as a dynamic property, which has to agree with the tab it was
    // built for.
    QCOMPARE(dates->currentView()->property("larkNotepadIndex").toInt(), 4);
    QVERIFY(dates->isAncestorOf(window->notepadBar()));

    // Notebook lists every item while it shows no folder; other notepads do not.
    window->setCurrentNotepadIndex(2);
    QVERIFY(window->panelAt(2)->mainView()->showAllWithoutFolder());
    QVERIFY(!dates->mainView()->showAllWithoutFolder());

    // Coming back reuses the panel; leaving a tab whose panel exists is announced.
    leaving.clear();
    window->setCurrentNotepadIndex(4);
    QCOMPARE(window->panelAt(4), dates);
    // The tab left here is Notebook, whose panel was built by the visit just before, so there is a
    // panel to announce.
    QCOMPARE(leaving.count(), 1);
    // Valid indexes are 0 to 4 here. One past the end and -1 give null, and the name of such a tab
    // is empty, so callers need no range check of their own.
    QCOMPARE(window->ensurePanel(5), nullptr);
    QCOMPARE(window->ensurePanel(-1), nullptr);
    QCOMPARE(window->notepadName(5), QString());
}

// A tab's panel builds its rows once, after its notepad's folders, columns,
// sort and labels are set; what it shows must be what a build from scratch
// of the finished view gives.
void TestFileWindow::firstBuildOfATabGivesTheRowsOfAFreshBuild()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    {
        // The block closes this document before the window opens the same file, so the window
        // finds the items already stored.
        LarkDocument doc;
        QVERIFY(doc.open(file.path));
        LarkGid last = 0;
        for (int i = 0; i < 6; ++i) {
            // Each item goes after the previous one, starting from gid 0. The child's gid is not
            // kept in last, so item 4 follows item 3 as a sibling instead of landing beside the
            // child.
            last = doc.insertItem(last, LarkDocument::InsertPlace::After, QStringLiteral("item %1").arg(i));
            QVERIFY(last);
            if (i % 2)
                QVERIFY(doc.setFolderValueText(last, ToDos, QStringLiteral("1")));
            if (i == 3)
                QVERIFY(doc.insertItem(last, LarkDocument::InsertPlace::FirstChild, QStringLiteral("child")));
        }
        doc.close();
    }
    auto window = file.openWindow();
    const auto rowsOf = [](const LarkGridCore *view) {
        QList<LarkRowId> ids;
        for (int r = 0; r < view->rowCount(); ++r)
            ids.append(view->rowId(r));
        return ids;
    };
    for (int i = 0; i < window->openNotepads().size(); ++i) {
        window->setCurrentNotepadIndex(i);
        LarkViewPanel *panel = window->panelAt(i);
        QVERIFY(panel);
        LarkGridCore *view = panel->currentView();
        QVERIFY(view);
        // The rows have to be copied before refresh(), which replaces what the first build
        // produced.
        const QList<LarkRowId> shown = rowsOf(view);
        const QString name = window->openNotepads().at(i).name;
        if (name == QStringLiteral("Notebook") || name == QStringLiteral("Projects"))
            QVERIFY2(!shown.isEmpty(), qPrintable(name));
        view->refresh();
        QCOMPARE(shown, rowsOf(view));
        // A second release does nothing.
        panel->releaseMainViewBuild();
        QCOMPARE(rowsOf(view), shown);
    }
}

// Outline styles belong to a notepad, so the view of one tab must take them while that of another
// stays unaffected.
void TestFileWindow::notepadOutlineStylesFollowTheTab()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    {
        LarkDocument doc;
        QVERIFY(doc.open(file.path));
        OutlineLevelStyle bold;
        bold.level = 1;
        bold.bold = true;
        bold.size = 14;
        // The second argument is the notepad's id, not its tab: id 5 is Projects, shown at tab 3.
        QVERIFY(doc.saveOutlineStyles({bold}, 5));
        doc.close();
    }
    auto window = file.openWindow();
    window->setCurrentNotepadIndex(3);
    QVERIFY(window->panelAt(3)->mainView()->outlineLevelStyles().value(1).bold);
    QCOMPARE(window->panelAt(3)->mainView()->outlineLevelStyles().value(1).size, 14);
    window->setCurrentNotepadIndex(2);
    // Notebook has no styles of its own in this file, so bold at level 1 here would mean that
    // those of Projects had leaked over.
    QVERIFY(!window->panelAt(2)->mainView()->outlineLevelStyles().value(1).bold);
}

// The active tab is stored as both id and name, 5 and Projects for tab 3, and the second window
// has to come back to the same tab from these.
void TestFileWindow::tabChangesStoreTheActiveNotepad()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    {
        auto window = file.openWindow();
        window->setCurrentNotepadIndex(3);
        window->closeFile();
    }
    QCOMPARE(file.metadata(QStringLiteral("LastActiveNotepadId")), QStringLiteral("5"));
    QCOMPARE(file.metadata(QStringLiteral("LastActiveNotepadName")), QStringLiteral("Projects"));
    auto window = file.openWindow();
    QCOMPARE(window->currentNotepadIndex(), 3);
}

// The stored values are read through a second document while the window is still open, so each
// setter has to write at once and not wait for the close.
void TestFileWindow::tabPositionMovesTheBarAndIsStored()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    auto window = file.openWindow();
    LarkNotepadBar *bar = window->notepadBar();
    LarkViewPanel *panel = window->currentViewPanel();

    window->setNotepadPosition(LarkFileWindow::TabsSides);
    QVERIFY(bar->sideMode() && !bar->isVisible());
    QVERIFY(panel->isAncestorOf(bar->leadingStrip()) && bar->leadingStrip()->isVisible());
    QVERIFY(panel->isAncestorOf(bar->trailingStrip()) && bar->trailingStrip()->isVisible());
    QCOMPARE(file.metadata(QStringLiteral("NotepadPosition")), QStringLiteral("2"));

    // A tab picked on a strip moves the strips to that tab's panel.
    QTest::mouseClick(bar->trailingStrip(), Qt::LeftButton, {}, QPoint(10, bar->sideTabY(4) + 5));
    // The click landed 5 pixels below the upper edge of tab 4 on the trailing strip, which has to
    // select that tab just as the bar would.
    QCOMPARE(window->currentNotepadIndex(), 4);
    QVERIFY(window->currentViewPanel()->isAncestorOf(bar->trailingStrip()));

    window->setNotepadPosition(LarkFileWindow::TabsTop);
    QVERIFY(bar->isVisible() && bar->atTop());
    QVERIFY(!bar->leadingStrip()->isVisible());
    // Layout changes are applied through posted events, so they have to be processed before
    // positions on screen mean anything.
    QCoreApplication::processEvents();
    // The bar and the view stack have different coordinate systems, so both origins are turned
    // into global ones before they are compared.
    QVERIFY(bar->mapToGlobal(QPoint()).y() < window->currentViewPanel()->viewStack()->mapToGlobal(QPoint()).y());
    QCOMPARE(file.metadata(QStringLiteral("NotepadPosition")), QStringLiteral("1"));

    window->setTicklerOnTop(true);
    QCOMPARE(file.metadata(QStringLiteral("TicklerOnTop")), QStringLiteral("1"));
    window->setShowFolderWindow(false);
    QVERIFY(!window->currentViewPanel()->isFolderPanelVisible());
    QCOMPARE(file.metadata(QStringLiteral("ShowFolderWindow")), QStringLiteral("0"));
}

// Showing a folder from the folder window uses one notepad named Scratch. The first request
// creates it behind the last tab; later ones only replace its folder.
void TestFileWindow::scratchIsMadeOnceThenRefilled()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    auto window = file.openWindow();
    QSignalSpy active(window.get(), &LarkFileWindow::activeViewChanged);

    // A double-click in the folder window of the shown panel asks for Scratch.
    emit window->currentViewPanel()->folderTree()->folderDoubleClicked(ToDos);
    QCOMPARE(window->openNotepads().size(), 6);
    QCOMPARE(window->openNotepads().last().name, QStringLiteral("Scratch"));
    QCOMPARE(window->openNotepads().last().folderGids, QList<quint64>({ToDos}));
    // The highest id in the file is 6, so the new notepad gets 7.
    QCOMPARE(window->openNotepads().last().id, 7);
    QCOMPARE(window->currentNotepadIndex(), 5);
    QCOMPARE(window->notepadBar()->count(), 6);
    QVERIFY(active.count() >= 1);
    QCOMPARE(window->currentViewPanel()->mainView()->viewFolders(), QList<LarkGid>({ToDos}));
    QCOMPARE(namesOf(file.storedNotepads()).count(QStringLiteral("Scratch")), 1);

    // Another tab is shown first, so that the next request has to find Scratch again and return to
    // it, not merely change the tab already in front.
    window->setCurrentNotepadIndex(2);
    window->showFolderInScratch(StartDates);
    QCOMPARE(window->openNotepads().size(), 6);
    QCOMPARE(window->currentNotepadIndex(), 5);
    QCOMPARE(window->openNotepads().last().folderGids, QList<quint64>({StartDates}));
    QCOMPARE(window->currentViewPanel()->mainView()->viewFolders(), QList<LarkGid>({StartDates}));
    const QList<LarkNotepad> stored = file.storedNotepads();
    // The refill has to change the stored notepad too, without adding a second one of the same
    // name.
    QCOMPARE(namesOf(stored).count(QStringLiteral("Scratch")), 1);
    QCOMPARE(stored.last().folderGids, QList<quint64>({StartDates}));

    // Folder 0 (no folder under the pointer) is no request.
    emit window->currentViewPanel()->folderTree()->folderDoubleClicked(0);
    QCOMPARE(window->openNotepads().last().folderGids, QList<quint64>({StartDates}));
}

// A notepad takes the new name of a folder when that folder is the only one it shows. Calendar,
// Notebook and Scratch style names are left alone here, in whatever case they are written.
void TestFileWindow::notepadsFollowTheirFolderName()
{
    DocumentFile file;
    file.setNotepads({makeNotepad(2, QStringLiteral("Calendar"), {4}), makeNotepad(4, QStringLiteral("notebook"), {ToDos}),
                      makeNotepad(5, QStringLiteral("Projects"), {ToDos}),
                      makeNotepad(6, QStringLiteral("Two"), {ToDos, StartDates}),
                      makeNotepad(7, QStringLiteral("Hidden"), {ToDos}, false),
                      makeNotepad(8, QStringLiteral("SCRATCH"), {ToDos})});
    auto window = file.openWindow();
    window->setCurrentNotepadIndex(2);
    // Three requests that rename nothing and return false: folder 0, an empty name, and a folder
    // that no notepad here shows.
    QVERIFY(!window->renameNotepad(0, QStringLiteral("Plans")));
    QVERIFY(!window->renameNotepad(ToDos, QString()));
    QVERIFY(!window->renameNotepad(DueDates, QStringLiteral("Plans")));

    QVERIFY(window->renameNotepad(ToDos, QStringLiteral("Plans")));
    QCOMPARE(namesOf(window->openNotepads()),
             QStringList({QStringLiteral("Calendar"), QStringLiteral("notebook"), QStringLiteral("Plans"),
                          QStringLiteral("Two"), QStringLiteral("SCRATCH")}));
    QCOMPARE(namesOf(window->notepadBar()->tabs()), namesOf(window->openNotepads()));
    // The panel of tab 2 was already built, so its title has to be updated in place.
    QCOMPARE(window->panelAt(2)->currentView()->headerTitle(), QStringLiteral("Plans"));
    QStringList stored = namesOf(file.storedNotepads());
    QVERIFY(stored.contains(QStringLiteral("Plans")));
    // The hidden notepad follows too: it is one of the document's notepads.
    QVERIFY(!stored.contains(QStringLiteral("Hidden")));
    // The two are the former Projects, id 5, and the former Hidden, id 7.
    QCOMPARE(stored.count(QStringLiteral("Plans")), 2);
    // The same name again renames nothing.
    QVERIFY(!window->renameNotepad(ToDos, QStringLiteral("Plans")));
}

// The next id is normally one above the highest in use, where ids found in metadata keys count as
// used too.
void TestFileWindow::nextNotepadId_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("metadataKey");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty document") << QList<int>() << QString() << 1;
    // The notepads reach only 5, but a style key still names 9, so the result is 10. Handing out 9
    // would tie the leftover style to the new notepad.
    QTest::newRow("style key of a gone notepad") << QList<int>({1, 2, 5}) << "notepad_9_level3_font" << 10;
    QTest::newRow("key with no number") << QList<int>({1, 2, 5}) << "notepad_x_font" << 6;
    // The key prefix is matched with case, so the 40 after a capital N is ignored and the result
    // is 5 + 1.
    QTest::newRow("key of another kind") << QList<int>({1, 2, 5}) << "Notepad_40_font" << 6;
    // One above INT_MAX would overflow an int, so the lowest free id is taken instead: 1 and 2 are
    // used, which leaves 3.
    QTest::newRow("largest id taken") << QList<int>({INT_MAX, 1, 2}) << QString() << 3;
}

void TestFileWindow::nextNotepadId()
{
    QFETCH(QList<int>, ids);
    QFETCH(QString, metadataKey);
    QFETCH(int, expected);
    DocumentFile file;
    if (!metadataKey.isEmpty())
        file.setMetadata({{metadataKey, QStringLiteral("Arial")}});
    auto window = file.openWindow(false);
    QList<LarkNotepad> notepads;
    for (int id : ids)
        notepads.append(makeNotepad(id, QStringLiteral("N%1").arg(id), {}, false));
    // The row's ids replace the notepads that the new document came with, so those cannot
    // influence the result.
    window->setAllNotepads(notepads);
    QCOMPARE(window->nextNotepadId(), expected);
}

// Names are compared without spaces and case, so "MyNotes", "My Notes" and "  my  notes " share
// one key.
void TestFileWindow::findNotepadByNameIgnoresSpacesAndCase()
{
    DocumentFile file;
    file.setNotepads({makeNotepad(4, QStringLiteral("MyNotes"), {}, false), makeNotepad(5, QStringLiteral("My Notes")),
                      makeNotepad(6, QStringLiteral("Archive"), {}, false)});
    auto window = file.openWindow();
    // The open notepad wins over the hidden one of the same key.
    LarkNotepad *found = window->findNotepadByName(QStringLiteral("  my  notes "));
    QVERIFY(found);
    // Id 4 comes first in the list and has the same key, but it is hidden, so the open notepad
    // with id 5 is returned.
    QCOMPARE(found->id, 5);
    found = window->findNotepadByName(QStringLiteral("ARCHIVE"));
    QVERIFY(found);
    QCOMPARE(found->id, 6);
    // The whole key has to match; the beginning of a name finds nothing and gives null.
    QCOMPARE(window->findNotepadByName(QStringLiteral("Arch")), nullptr);

    // A backing notepad is made hidden, once.
    const int before = int(window->allNotepads().size());
    LarkNotepad *tickler = window->backingNotepad(QStringLiteral("Tickler"));
    QVERIFY(tickler && !tickler->visible);
    QCOMPARE(tickler->id, 7);
    QCOMPARE(window->allNotepads().size(), before + 1);
    // The lookup ignores case here as well, so the second request finds the notepad made by the
    // first and the list does not grow again.
    QCOMPARE(window->backingNotepad(QStringLiteral("tickler"))->id, 7);
    QCOMPARE(window->allNotepads().size(), before + 1);
}

// Replacing the list keeps the selected index, not the selected notepad: position 3 stays current
// even though another notepad now stands there.
void TestFileWindow::replaceNotepadsKeepsTheTabPosition()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    auto window = file.openWindow();
    window->setCurrentNotepadIndex(3);
    LarkViewPanel *projectsPanel = window->panelAt(3);
    LarkViewPanel *firstPanel = window->panelAt(0);

    // Projects moves from tab 3 to tab 0; its panel goes with it.
    QList<LarkNotepad> reordered = window->openNotepads();
    reordered.move(3, 0);
    // The panel list runs parallel to the notepads. Null marks a tab without a panel, to be built
    // when shown; Projects and Calendar take their existing panels along to tabs 0 and 1.
    window->replaceNotepads(reordered, {projectsPanel, firstPanel, nullptr, nullptr, nullptr});
    QCOMPARE(window->currentNotepadIndex(), 3);
    QCOMPARE(window->notepadName(3), QStringLiteral("Notebook"));
    QCOMPARE(window->panelAt(0), projectsPanel);
    QCOMPARE(window->currentViewPanel(), window->panelAt(3));
    QCOMPARE(namesOf(window->notepadBar()->tabs()), namesOf(reordered));
    // The file's order is not the tab order: Projects is the first tab but the third stored
    // notepad.
    QCOMPARE(namesOf(file.storedNotepads()).mid(2, 1), QStringList({QStringLiteral("Projects")}));

    // A shorter list clamps the position; an invisible notepad there yields to the first visible one.
    QList<LarkNotepad> shorter = reordered.mid(0, 3);
    // Three notepads remain, so position 3 is clamped to 2. That one is hidden, as is the one at
    // 0, which leaves index 1, Calendar.
    shorter[2].visible = false;
    shorter[0].visible = false;
    window->replaceNotepads(shorter, {});
    QCOMPARE(window->currentNotepadIndex(), 1);

    // An empty list leaves no tab, yet the window still has to provide a panel.
    window->replaceNotepads({}, {});
    QVERIFY(window->currentViewPanel());
    QCOMPARE(window->notepadBar()->count(), 0);
}

// The notepad commands hand the window an edited list: the phone book's view
// takes the PhoneBook notepad's label colours at once, without a tab change.
void TestFileWindow::editedBuiltinNotepadRestylesItsViews()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    auto window = file.openWindow();
    window->setCurrentNotepadIndex(1);
    LarkViewPanel *panel = window->panelAt(1);
    QVERIFY(panel && panel->phonebookPanel());
    LarkOutlineView *phoneView = panel->phonebookPanel()->view();
    const QColor line(12, 34, 56);
    // The view must not have this colour beforehand, or the comparison at the end would hold
    // without anything being applied.
    QVERIFY(phoneView->labelLineColor() != line);

    QList<LarkNotepad> edited = window->openNotepads();
    edited[1].labelLineColor = line;
    // The existing panels are handed back at their own positions, so the view checked below is the
    // same one and not a freshly built replacement.
    window->replaceNotepads(edited, {window->panelAt(0), panel, nullptr, nullptr, nullptr});
    QCOMPARE(phoneView->labelLineColor(), line);
}

// A column title dragged onto the middle of the one before it goes before
// that one, and the notepad keeps the order in the file.
void TestFileWindow::movedColumnStaysMovedAfterReopening()
{
    DocumentFile file;
    QList<LarkNotepad> notepads = kFiveTabs;
    for (quint64 folder : {ToDos, StartDates, DueDates}) {
        NotepadColumn column;
        column.folderGid = folder;
        column.widthPx = 80;
        column.expanded = true;
        notepads[4].columns.append(column);
    }
    file.setNotepads(notepads);
    {
        auto window = file.openWindow();
        window->setCurrentNotepadIndex(4);
        LarkGridCore *view = window->currentViewPanel()->currentView();
        // The view has one column more than the notepad stores, ahead of the stored ones.
        // StartDates is therefore column 2 and DueDates column 3.
        QCOMPARE(view->columnCount(), 4);
        // This height is the middle of the column title row, which lies below the title band.
        const int y = view->titleBandHeight() + view->columnTitleRowHeight() / 2;
        const QPoint start(view->columnX(3) + 20, y);
        // The point is one pixel left of the middle of column 2, so it falls in the left half and
        // the drop goes before that column.
        const QPoint end(view->columnX(2) + view->columnWidth(2) / 2 - 1, y);
        QTest::mousePress(view, Qt::LeftButton, {}, start);
        // The event names the left button as held, which makes the move part of a drag; the button
        // that caused it is none, as for any mouse move.
        QMouseEvent move(QEvent::MouseMove, QPointF(end), view->mapToGlobal(QPointF(end)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, {}, end);
        QCOMPARE(view->columns().at(2).folderGid, qint64(DueDates));
        window->closeFile();
    }
    // The list is kept: a loop over a member of the returned temporary
    // would read it after it is gone.
    const QList<LarkNotepad> stored = file.storedNotepads();
    QList<quint64> order;
    for (const NotepadColumn &c : stored.at(4).columns)
        order.append(c.folderGid);
    QCOMPARE(order, (QList<quint64>{ToDos, DueDates, StartDates}));
}

// appendNotepad only extends the list and returns the new index. The bar and the file learn of the
// notepad when a later step hands on the whole list.
void TestFileWindow::appendedNotepadHasNoTabUntilTheListIsGiven()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    auto window = file.openWindow();
    QCOMPARE(window->appendNotepad(QStringLiteral("From a script")), 5);
    QCOMPARE(window->openNotepads().size(), 6);
    QCOMPARE(window->notepadBar()->count(), 5);
    QVERIFY(!namesOf(file.storedNotepads()).contains(QStringLiteral("From a script")));

    window->addNotepad(QStringLiteral("Added"), ToDos, QColor(Qt::green), -1);
    // The bar goes from 5 to 7 tabs because addNotepad passes on the full list, including the
    // notepad appended before.
    QCOMPARE(window->notepadBar()->count(), 7);
    QCOMPARE(window->currentNotepadIndex(), 6);
    QCOMPARE(window->openNotepads().at(5).id, 7);
    QCOMPARE(window->openNotepads().at(6).id, 8);
    // The green passed in does not become the background; the new notepad has this pale yellow.
    QCOMPARE(window->openNotepads().at(6).bgColor, QColor(255, 255, 224));
    QCOMPARE(window->currentViewPanel()->viewFolders(), QList<LarkGid>({ToDos}));
    const QStringList stored = namesOf(file.storedNotepads());
    QVERIFY(stored.contains(QStringLiteral("From a script")) && stored.contains(QStringLiteral("Added")));
}

// Closing the document behind the window's back makes the save fail. The error has to reach both
// the caller and the status message, and the notepads in memory must survive.
void TestFileWindow::failedNotepadSaveIsReportedAndKeepsTheLists()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    auto window = file.openWindow();
    QSignalSpy status(window.get(), &LarkFileWindow::statusMessage);
    window->document()->close();
    QString error;
    QVERIFY(!window->saveNotepads(&error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.first().first().toString(), QStringLiteral("Could not save the notepads: %1").arg(error));
    QCOMPARE(window->openNotepads().size(), 5);
    // A tab change goes on without an open file, and writes nothing.
    window->setCurrentNotepadIndex(4);
    QCOMPARE(window->currentNotepadIndex(), 4);
}

void TestFileWindow::closeRunsTheCloseSequence()
{
    DocumentFile file;
    file.setNotepads(kFiveTabs);
    auto window = file.openWindow();
    QStringList steps;
    ViewHostStub host;
    // The hook notes what is true at the moment it is called, which is how the order of the close
    // steps becomes visible from outside.
    host.closeRules = [&](LarkDocument &doc) {
        steps << QStringLiteral("rules, file open %1, ini %2")
                     .arg(doc.isOpen())
                     .arg(QFileInfo::exists(LarkFileWindow::folderStateFilePath(file.path))); };
    window->setViewHost(&host);
    window->setCurrentNotepadIndex(2);
    window->closeFile();
    // The host is declared after the window and so is destroyed first; it has to be detached, or
    // the window would keep a pointer to a dead object.
    window->setViewHost(nullptr);
    // A single entry means the rules ran once. At that time the file was still open and the folder
    // state file already existed.
    QCOMPARE(steps, QStringList({QStringLiteral("rules, file open 1, ini 1")}));
    QVERIFY(!window->document()->isOpen());
    QVERIFY(window->filePath().isEmpty());
    QVERIFY(window->openNotepads().isEmpty());
    QVERIFY(window->panels().isEmpty());
    QCOMPARE(window->notepadBar()->count(), 0);
    // The stack is emptied as well, so closing does not leave a default panel behind.
    QCOMPARE(window->panelStack()->count(), 0);
}

// A folder shown from the folder window gets blank rows to type into, and the
// file's lists of the folder stay as they were: a new document's "Instructions"
// still counts no item. A drop of one item makes exactly that one a member.
void TestFileWindow::folderViewWritesNoMembersAndADropOne()
{
    InstructionsShown shown;
    LarkDocument *doc = shown.window->document();
    LarkViewPanel *panel = shown.panel;
    QVERIFY(panel);
    // The section shows 20 blank rows, which exist as items in the model although none is a member
    // of the folder.
    QCOMPARE(blankRowsOf(panel->mainView(), doc->model(), Instructions).size(), 20);
    for (const char *table : {"folder_items", "item_folder_values", "tli_items"})
        QVERIFY2(folderRowsIn(doc, table, Instructions).isEmpty(), table);
    QVERIFY(doc->model().folderItems(Instructions).isEmpty());
    // The folder window counts no item in the folder.
    panel->refreshAll();
    LarkFolderTree *tree = panel->folderTree();
    // A folder with members shows their number after its name, so the bare name means a count of
    // zero.
    QCOMPARE(tree->rows().at(tree->rowOf(Instructions)).text, QStringLiteral("Instructions"));

    const LarkGid item = doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Read the manual"));
    QVERIFY(item);
    // The drag events only refer to this data and do not own it, so it has to outlive the last of
    // them.
    std::unique_ptr<QMimeData> mime(LarkGridCore::makeItemsMimeData({item}, &doc->model()));
    const QPoint at = folderRowPoint(tree, Instructions);
    // Enter, move and drop are sent in the order in which Qt delivers a real drag, all at the same
    // point over the folder's row.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree, &drop);
    QVERIFY(drop.isAccepted());

    // Exactly one gid in each table shows that the drop did not turn the section's blank rows into
    // members along with the item.
    QCOMPARE(folderRowsIn(doc, "folder_items", Instructions), QList<LarkGid>({item}));
    QCOMPARE(folderRowsIn(doc, "item_folder_values", Instructions), QList<LarkGid>({item}));
    // The row's text may be updated only after control returns to the event loop, so the
    // comparison is repeated until it holds or times out.
    QTRY_COMPARE(tree->rows().at(tree->rowOf(Instructions)).text, QStringLiteral("Instructions (1)"));
    // The section still ends in its blank rows, and the file still lists none.
    QVERIFY(panel->mainView()->rowOf(item) >= 0);
    QVERIFY(!blankRowsOf(panel->mainView(), doc->model(), Instructions).isEmpty());
}

// Typing into one of those blank rows makes that row, and no other, a member
// of the folder, in one step that Undo takes back.
void TestFileWindow::typingIntoABlankRowMakesThatRowAMember()
{
    InstructionsShown shown;
    LarkDocument *doc = shown.window->document();
    LarkViewPanel *panel = shown.panel;
    QVERIFY(panel);
    LarkOutlineView *view = panel->mainView();
    const QList<LarkGid> blanks = blankRowsOf(view, doc->model(), Instructions);
    QCOMPARE(blanks.size(), 20);
    // The third blank row is used, not the first, so that code which always took the first one
    // would be caught.
    const LarkGid typed = blanks.at(2);
    const int row = view->rowOf(typed);

    LarkCellEditor *editor = panel->cellEditor();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->cellTextRect(row, 0).center());
    // Editing may begin only after the click has been processed, so the state is polled. Checking
    // the item as well makes sure that the keys below go to the intended row.
    QTRY_VERIFY(editor->isEditing() && editor->editedItem() == typed);
    QTest::keyClicks(editor->richTextEditor(), QStringLiteral("Call the bank"));
    // Escape ends the editing but does not discard the text, as the comparison below shows.
    QTest::keyClick(editor->richTextEditor(), Qt::Key_Escape);
    QTRY_VERIFY(!editor->isEditing());

    QCOMPARE(doc->model().item(typed)->text, QStringLiteral("Call the bank"));
    QCOMPARE(folderRowsIn(doc, "folder_items", Instructions), QList<LarkGid>({typed}));
    QCOMPARE(folderRowsIn(doc, "item_folder_values", Instructions), QList<LarkGid>({typed}));
    QVERIFY(doc->model().isItemInFolder(typed, Instructions));
    // Becoming a member must not move the row away from where the user typed.
    QCOMPARE(view->rowOf(typed), row);
    QVERIFY(!doc->model().item(typed)->skipLabel);

    // A single undo has to take back both the text and the membership, in the model as well as in
    // the two tables.
    QVERIFY(doc->performUndo());
    QVERIFY(doc->model().item(typed)->text.isEmpty());
    QVERIFY(folderRowsIn(doc, "folder_items", Instructions).isEmpty());
    QVERIFY(folderRowsIn(doc, "item_folder_values", Instructions).isEmpty());
    QVERIFY(!doc->model().isItemInFolder(typed, Instructions));
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(TestFileWindow)
#include "tst_filewindow.moc"
