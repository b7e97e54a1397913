/*
 * Evaluates scripts in the engine of one document and checks their effect on that document's
 * window or on another one. Documents are built on disk, then opened with the question about
 * scripts answered Yes. Several tests open two files, so that the second window is active while
 * the script belongs to the first: the notepad functions act on the active window, the item
 * functions on the script's own document. New columns and a requested close wait until the script
 * has returned, so the tests poll the event loop for them and then read the file again.
 */
#include "nextmodal.h"

#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "model/larkrule.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larknotepadbar.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

// A script reaching the main window's file windows: the titles, switching
// to another file, the notepads and their columns, and closing its own file
// once it ends.
class TestScriptFileWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesAndReadsItsOwnDocument();
    void closeFileWaitsForTheScript();
    void notepadFunctionsAnswer_data();
    void notepadFunctionsAnswer();
    void viewTlisAreTheTopLevelItemsShown();
    void notepadChangesShowAndAreKept_data();
    void notepadChangesShowAndAreKept();
    void showPhonebookItemMakesItCurrent();
    void closingWaitsForTheDocumentsScript_data();
    void closingWaitsForTheDocumentsScript();
    void ruleOfOneDocumentReachesTheOther();

private:
    // Opens a new document named name in the window; its file window. Without
    // tabs, every notepad of the file is hidden.
    LarkFileWindow *openNew(MainWindow &window, const QString &name, const QString &closeRule = QString(),
                            bool withoutTabs = false);
    // Opens the document at path again; its file window.
    static LarkFileWindow *reopen(MainWindow &window, const QString &path);
    // The gid of the folder of that name in the window's document.
    static LarkGid folderNamed(LarkFileWindow *fileWindow, const QString &name);
    static QList<LarkGid> columnsOf(const LarkNotepad &notepad);
    static QString run(LarkFileWindow *fileWindow, const QString &script);
    // Opens path, answering Yes to the question whether its scripts may run.
    static LarkFileWindow *openTrusted(MainWindow &window, const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestScriptFileWindows::initTestCase()
{
    // From here on QStandardPaths gives out test locations, not the user's own folders. It is set
    // once, before the first window.
    QStandardPaths::setTestModeEnabled(true);
}

void TestScriptFileWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Each test function, and each row of a data table, starts with an empty folder and its own
    // settings path. The path is set before the test builds its MainWindow.
    settingsFilePath() = m_dir->filePath(QStringLiteral("larkspan.ini"));
}

void TestScriptFileWindows::cleanup()
{
    // QtTest also calls cleanup() after a failed check, so a runner that one test installed cannot
    // answer the file dialogs of the next.
    setFileDialogRunner({});
    settingsFilePath().clear();
    m_dir.reset();
}

// Any step that fails gives null, so callers check the result before they use it. The document is
// built in an inner block and destroyed there, before openTrusted() opens the same path in the
// window.
LarkFileWindow *TestScriptFileWindows::openNew(MainWindow &window, const QString &name, const QString &closeRule,
                                               bool withoutTabs)
{
    const QString path = m_dir->filePath(name);
    {
        LarkDocument document;
        if (!document.createNew(path, QStringLiteral("en")))
            return nullptr;
        if (!closeRule.isEmpty() && !LarkDocumentAccess::db(document).saveFolderRule(2, 0, QStringLiteral("bye"), closeRule, 5, 1))
            return nullptr;
        if (withoutTabs) {
            // The loaded list is a copy: hiding the notepads in it has no effect on the file until
            // saveNotepads() writes the whole list back.
            QList<LarkNotepad> notepads = document.loadNotepads();
            for (LarkNotepad &notepad : notepads)
                notepad.visible = false;
            if (!document.saveNotepads(notepads))
                return nullptr;
        }
    }
    return openTrusted(window, path);
}

// The number of answered boxes is not compared here, so a document that brings up no question
// passes too. The result is found by comparing paths exactly, and is null when no window holds the
// file.
LarkFileWindow *TestScriptFileWindows::openTrusted(MainWindow &window, const QString &path)
{
    const auto yes = [](QWidget *box) {
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("&Yes"))
                QTest::mouseClick(b, Qt::LeftButton);
    };
    answerModals(
        [&] {
            window.openFile(path);
            // Keeps the event loop running inside answerModals(), so that a question or a rule
            // that comes up shortly after openFile() returns is still handled there.
            QTest::qWait(100);
        },
        {yes});
    for (LarkFileWindow *fileWindow : window.fileWindows()) {
        if (fileWindow->document() && fileWindow->filePath() == path)
            return fileWindow;
    }
    return nullptr;
}

// Unlike openTrusted(), this supplies no answer to a modal question and does not wait. It suits a
// file that opens without asking and whose window exists when openFile() returns.
LarkFileWindow *TestScriptFileWindows::reopen(MainWindow &window, const QString &path)
{
    window.openFile(path);
    for (LarkFileWindow *fileWindow : window.fileWindows()) {
        if (fileWindow->document() && fileWindow->filePath() == path)
            return fileWindow;
    }
    return nullptr;
}

// The name is compared exactly, case included, although the script functions tested below accept
// "due DATES" for "Due Dates". 0 means that no folder has the name, so callers check for it before
// they put the gid into a script.
LarkGid TestScriptFileWindows::folderNamed(LarkFileWindow *fileWindow, const QString &name)
{
    const LarkModel &model = fileWindow->document()->model();
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it) {
        if (it->name == name)
            return it.key();
    }
    return 0;
}

// Keeps the order of the columns and any folder that occurs twice, so a comparison of two such
// lists also notices a moved or doubled column.
QList<LarkGid> TestScriptFileWindows::columnsOf(const LarkNotepad &notepad)
{
    QList<LarkGid> gids;
    for (const NotepadColumn &column : notepad.columns)
        gids.append(column.folderGid);
    return gids;
}

// The engine comes from the given window's document, so that document stays the script's own
// whichever window is active. A failure comes back as text starting with "error: ", which makes a
// failed comparison print the script's message. A script that returns nothing gives an empty
// string.
QString TestScriptFileWindows::run(LarkFileWindow *fileWindow, const QString &script)
{
    const RuleResult r = fileWindow->document()->scriptEngine.evaluate(script, 0, 0);
    return r.ok ? r.value.toString() : QStringLiteral("error: ") + r.error;
}

void TestScriptFileWindows::switchesAndReadsItsOwnDocument()
{
    MainWindow window;
    window.show();
    LarkFileWindow *first = openNew(window, QStringLiteral("first.lkb"));
    LarkFileWindow *second = openNew(window, QStringLiteral("Second.lkb"));
    QVERIFY(first && second);
    QVERIFY(first->document()->scriptEngine.scriptsAllowed());
    // The window opened last is the active one. The other tests with two files build on this when
    // they run a script in the first and look for its effect in the second.
    QCOMPARE(window.activeFileWindow(), second);
    // Both new documents have an item under this gid, but only the first document's gets the text
    // 'mine'. That difference tells below which document a script has read.
    const LarkGid item = first->document()->model().firstItemGid;
    QVERIFY(run(first, QStringLiteral("set_item_text(%1, 'mine') return 1").arg(item)) == QLatin1String("1"));

    // Titles in the order the windows were made, each with its notepad.
    const QString titles = run(first, QStringLiteral("return table.concat(get_open_files(), '|')"));
    // The expected text is taken from the sub-windows in creation order, not in stacking order,
    // since activating a window changes the latter.
    const QStringList expected = {window.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(0)->windowTitle(),
                                  window.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(1)->windowTitle()};
    QCOMPARE(titles, expected.join(QLatin1Char('|')));
    QVERIFY2(titles.startsWith(QLatin1String("first.lkb - ")), qPrintable(titles));

    // 'FIRST' finds "first.lkb", so the search ignores case and accepts a part of the title. The
    // id is asked for after the switch and so belongs to the first window: with its tab 0 current
    // the answer is "true0".
    QCOMPARE(run(first, QStringLiteral("return tostring(change_file('FIRST')) .. get_current_notepad_id()")),
             QStringLiteral("true%1").arg(first->currentNotepadIndex()));
    QCOMPARE(window.activeFileWindow(), first);
    // The answer is "true" for the switch, "false" for the name that matches nothing, then the
    // empty text of the second document's item. Reading the first document instead would give
    // "truefalsemine".
    QCOMPARE(run(second, QStringLiteral("local ok = change_file('second.LKB') return tostring(ok) .. "
                                        "tostring(change_file('nothing like it')) .. get_item_text(%1)")
                             .arg(item)),
             QStringLiteral("truefalse"));
    QCOMPARE(window.activeFileWindow(), second);
    // The first document's script still reads its own document.
    QCOMPARE(run(first, QStringLiteral("return get_item_text(%1)").arg(item)), QStringLiteral("mine"));
    QStringList names;
    for (int i = 0; i < int(second->openNotepads().size()); ++i)
        names.append(second->notepadName(i));
    // The script belongs to the first document, yet the names are those of the second window,
    // which the previous script made active.
    QCOMPARE(run(first, QStringLiteral("return table.concat(get_view_names(), '|')")), names.join(QLatin1Char('|')));
    // Lua's pcall() catches the error of the call without a path and hands the message back as an
    // ordinary value, so run() returns it without its own "error: " prefix.
    QVERIFY(run(first, QStringLiteral("local ok, e = pcall(function() local x = open_file() return x end) "
                                      "return e"))
                .contains(QLatin1String("bad argument #1 to 'open_file'")));
}

void TestScriptFileWindows::closeFileWaitsForTheScript()
{
    MainWindow window;
    window.show();
    window.logPane()->timestampsBox()->setChecked(false);
    LarkFileWindow *closing = openNew(window, QStringLiteral("closing.lkb"), QStringLiteral("Log('closed')"));
    QVERIFY(closing);
    QCOMPARE(window.activeFileWindow(), closing);
    const LarkGid item = closing->document()->model().firstItemGid;
    // The rule goes on reading its document after asking for the close.
    QCOMPARE(run(closing, QStringLiteral("local asked = close_file() set_item_text(%1, 'after') "
                                         "return tostring(asked) .. get_item_text(%1)")
                              .arg(item)),
             QStringLiteral("trueafter"));
    // The close happens in the event loop after run() has returned, so the check polls instead of
    // looking once.
    QTRY_VERIFY(window.fileWindows().isEmpty());
    // The word comes from the document's close rule, so a delayed close still runs that rule.
    QVERIFY(window.logPane()->textArea()->toPlainText().contains(QLatin1String("closed")));
    LarkDocument reopened;
    QVERIFY(reopened.open(m_dir->filePath(QStringLiteral("closing.lkb"))));
    // The text was set after the close was asked for; finding it in the file shows that the late
    // change was saved too.
    QCOMPARE(reopened.model().item(item)->text, QStringLiteral("after"));
}

// What the notepad functions give back, with the second window active or
// none. In the scripts $N is the number of open notepads of the second
// window, $F a folder of both documents that no open notepad shows, $DI the
// first of its notepads that shows folders and $DF those folders.
void TestScriptFileWindows::notepadFunctionsAnswer_data()
{
    // Each row gives a script and the text it returns. Both may hold the placeholders, which the
    // test fills in once the two documents are open and their gids and counts are known.
    QTest::addColumn<bool>("activeWindow");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    // The count before the call is also the index of the new notepad, as indexes start at 0. With
    // 3 open notepads the answer is "3|X"; names[#names] is the last entry of a Lua table, which
    // counts from 1.
    QTest::newRow("create_view gives the count before, named last")
        << true << "local n = create_view('X') local names = get_view_names() return n .. '|' .. names[#names]"
        << "$N|X";
    // The folder is named once by its gid and once by its name in another case. Both must come
    // down to the same folder for the second call to add nothing.
    QTest::newRow("a column added twice is one column")
        << true
        << "local n = create_view('Fresh') add_folder_to_notepad($F, n) add_folder_to_notepad('due DATES', n) "
           "return table.concat(get_view_columns(n), ',')"
        << "$F";
    // The unmatched name still makes a column, with 0 as its folder. Removing $F, which this
    // notepad does not have, leaves that column in place, so the list reads "0".
    QTest::newRow("a folder name that matches nothing is column 0")
        << true
        << "local n = create_view('Fresh') add_folder_to_notepad('no such folder', n) "
           "remove_folder_from_notepad($F, n) return table.concat(get_view_columns(n), ',')"
        << "0";
    // Here "0" is the number of columns left, because of the # in the script, not a folder gid as
    // in the row before.
    QTest::newRow("removing takes the column away")
        << true
        << "local n = create_view('Fresh') add_folder_to_notepad($F, n) remove_folder_from_notepad('Due Dates', n) "
           "return #get_view_columns(n)"
        << "0";
    QTest::newRow("the notepad's folders")
        << true << "return table.concat(get_view_folders($DI), ',')" << "$DF";
    // Five empty lists give five zeros. $N is one past the last index. 2^40 does not fit in 32
    // bits, and its low 32 bits are all zero: cut down to an int it would turn into index 0 and
    // read a real notepad.
    QTest::newRow("an index at the count or below 0 reads nothing")
        << true
        << "return #get_view_columns($N) .. #get_view_folders($N) .. #get_view_tlis($N) .. #get_view_columns(-1) "
           ".. #get_view_tlis(2^40)"
        << "00000";
    // These calls raise no error; the script runs on to its last statement and finds as many
    // notepads as before.
    QTest::newRow("columns out of range change nothing")
        << true
        << "add_folder_to_notepad($F, $N) add_folder_to_notepad($F, -1) remove_folder_from_notepad($F, 2^40) "
           "return #get_view_names()"
        << "$N";
    QTest::newRow("the column functions need the index")
        << true
        << "local ok, e = pcall(function() add_folder_to_notepad($F) end) "
           "return tostring(ok) .. ' ' .. tostring(e:find(\"bad argument #2 to 'add_folder_to_notepad'\", 1, true) ~= nil)"
        << "false true";
    // The first zero is the current notepad id, the next four are the lengths of empty lists, then
    // come -1 from create_view() and false. An active window without tabs gives -1 as its current
    // id instead, as a later test shows.
    QTest::newRow("without an active window")
        << false
        << "return get_current_notepad_id() .. #get_view_names() .. #get_view_columns(0) .. #get_view_folders(0) "
           ".. #get_view_tlis(0) .. create_view('Y') .. tostring(show_phonebook_item(1))"
        << "00000-1false";
    // The argument is checked before the window is looked for: with a gid the same call quietly
    // returns false, as the row above shows, and without one it raises an error.
    QTest::newRow("show_phonebook_item without a gid raises even so")
        << false
        << "local ok, e = pcall(function() show_phonebook_item() end) "
           "return tostring(ok) .. ' ' .. tostring(e:find(\"bad argument #1 to 'show_phonebook_item'\", 1, true) ~= nil)"
        << "false true";
    QTest::newRow("create_view without a name raises even so")
        << false
        << "local ok, e = pcall(function() create_view() end) "
           "return tostring(ok) .. ' ' .. tostring(e:find(\"bad argument #1 to 'create_view'\", 1, true) ~= nil)"
        << "false true";
}

void TestScriptFileWindows::notepadFunctionsAnswer()
{
    QFETCH(bool, activeWindow);
    QFETCH(QString, script);
    QFETCH(QString, expected);

    MainWindow window;
    window.show();
    LarkFileWindow *first = openNew(window, QStringLiteral("first.lkb"));
    LarkFileWindow *second = openNew(window, QStringLiteral("second.lkb"));
    QVERIFY(first && second);
    const LarkGid folder = folderNamed(first, QStringLiteral("Due Dates"));
    QVERIFY(folder != 0);
    // The script runs in the first document but changes notepads of the second window, so one gid
    // has to stand for the same folder in both. The loop below makes sure that no open notepad has
    // that column beforehand.
    QCOMPARE(folderNamed(second, QStringLiteral("Due Dates")), folder);
    for (const LarkNotepad &notepad : second->openNotepads())
        QVERIFY(!notepad.hasColumn(folder));
    // Passing null leaves the area without an active sub-window while both files stay open, so the
    // functions cannot fall back on the script's own window unnoticed.
    if (!activeWindow)
        window.mdiArea()->setActiveSubWindow(nullptr);
    QCOMPARE(window.activeFileWindow(), activeWindow ? second : nullptr);

    // Finds the notepad for $DI. The size is compared before at() is called, and running off the
    // end means that none has folders, which the check after the loop reports.
    int withFolders = 0;
    while (withFolders < second->openNotepads().size()
           && second->openNotepads().at(withFolders).folderGids.isEmpty())
        ++withFolders;
    QVERIFY(withFolders < second->openNotepads().size());
    QStringList folders;
    for (const quint64 gid : second->openNotepads().at(withFolders).folderGids)
        folders.append(QString::number(gid));
    // The script and its expected answer go through the same replacement. The folder gids are
    // joined with commas because the scripts join theirs that way with table.concat().
    const auto substituted = [&](QString text) {
        return text.replace(QLatin1String("$N"), QString::number(second->openNotepads().size()))
            .replace(QLatin1String("$DI"), QString::number(withFolders))
            .replace(QLatin1String("$DF"), folders.join(QLatin1Char(',')))
            .replace(QLatin1String("$F"), QString::number(folder));
    };
    // Counted before the script runs. Without an active window create_view('Y') has to answer -1
    // and also leave this number as it was.
    const int countBefore = int(second->openNotepads().size());
    QCOMPARE(run(first, substituted(script)), substituted(expected));
    // The calls changed nothing of the script's own document's window.
    if (!activeWindow)
        QCOMPARE(int(second->openNotepads().size()), countBefore);
}

// get_view_tlis gives the top-level items the notepad shows, in their order:
// the Notebook's top-level items (not the child), a notepad of one folder
// only that folder's, also a notepad whose tab was never shown.
void TestScriptFileWindows::viewTlisAreTheTopLevelItemsShown()
{
    const QString path = m_dir->filePath(QStringLiteral("tlis.lkb"));
    QStringList shown;
    QString child;
    QString filed;
    {
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        LarkEdit edit(document);
        // Builds Alpha with one child, and Beta after it on the same level. The expected list is
        // therefore Alpha, Beta, without the item between them.
        const LarkGid a = edit.insertItem(0, LarkEdit::End, QStringLiteral("Alpha"));
        QVERIFY(edit.insertItem(a, LarkEdit::FirstChild, QStringLiteral("child")) != 0);
        const LarkGid b = edit.insertItem(a, LarkEdit::After, QStringLiteral("Beta"));
        const LarkGid folder = edit.createFolder(QStringLiteral("Chosen"), 0);
        // Only Beta gets a value in the folder "Chosen", so a notepad limited to that folder lists
        // Beta alone while the Notebook lists both.
        QVERIFY(a && b && folder && edit.setFolderValue(b, folder, QVariant(true)));
        QVERIFY(edit.commit());
        shown = {QString::number(a), QString::number(b)};
        child = QString::number(document.model().item(a)->nex);
        filed = QString::number(b);
        QList<LarkNotepad> notepads = document.loadNotepads();
        LarkNotepad chosen(QStringLiteral("Chosen only"), QColor(Qt::yellow), -1);
        chosen.id = 100;
        chosen.folderGids = {folder};
        notepads.append(chosen);
        QVERIFY(document.saveNotepads(notepads));
    }
    MainWindow window;
    window.show();
    LarkFileWindow *fileWindow = openTrusted(window, path);
    QVERIFY(fileWindow);
    // -1 means not found. The index is looked up in the open notepads because the script functions
    // count those.
    int chosenIndex = -1;
    for (int i = 0; i < fileWindow->openNotepads().size(); ++i)
        if (fileWindow->openNotepads().at(i).name == QLatin1String("Chosen only"))
            chosenIndex = i;
    QVERIFY(chosenIndex >= 0);
    // A notepad that was never shown has no panel yet, so get_view_tlis() has to find its items
    // without a grid to read them from.
    QVERIFY(!fileWindow->panelAt(chosenIndex));
    // The Notebook lists the two items first, then its blank ruled rows.
    const QStringList notebook =
        run(fileWindow, QStringLiteral("return table.concat(get_view_tlis(get_current_notepad_id()), ',')"))
            .split(QLatin1Char(','));
    QCOMPARE(notebook.mid(0, 2), shown);
    // The blank rows count as top-level items too, which makes the list longer than the two items
    // inserted. That is why only its first two entries are compared with them.
    QVERIFY(notebook.size() > 2);
    QVERIFY(!notebook.contains(child));
    QCOMPARE(run(fileWindow, QStringLiteral("return table.concat(get_view_tlis(%1), ',')").arg(chosenIndex)), filed);
}

// After the rule the window shows and keeps what it changed: a new tab, a
// new column at the view's standard width, columns taken away. A window
// that had no tab shows its first notepad.
void TestScriptFileWindows::notepadChangesShowAndAreKept_data()
{
    // A row with an empty addedTab expects the same tabs as before. columnShown tells whether the
    // "Due Dates" column is there at the end, and answer is the script's return value, empty when
    // it returns nothing.
    QTest::addColumn<bool>("withoutTabs");
    QTest::addColumn<bool>("duplicates");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("addedTab");
    QTest::addColumn<bool>("columnShown");
    QTest::addColumn<QString>("answer");

    QTest::newRow("a new notepad") << false << false << "local n = create_view('Review')" << "Review" << false << "";
    QTest::newRow("a column added twice")
        << false << false
        << "add_folder_to_notepad('Due Dates', get_current_notepad_id()) "
           "add_folder_to_notepad($F, get_current_notepad_id())"
        << "" << true << "";
    QTest::newRow("a notepad and a column at once")
        << false << false << "local n = create_view('Review') add_folder_to_notepad($F, get_current_notepad_id())"
        << "Review" << true << "";
    // The test first puts the folder's column into the notepad twice; a single call has to take
    // both away.
    QTest::newRow("every duplicate column removed")
        << false << true << "remove_folder_from_notepad($F, get_current_notepad_id())" << "" << false << "";
    // Until the script ends, the window has no current tab.
    QTest::newRow("the first tab of a window without tabs")
        << true << false
        << "local before = get_current_notepad_id() local n = create_view('Review') add_folder_to_notepad($F, n) "
           "return before .. ' ' .. n .. ' ' .. get_current_notepad_id()"
        << "Review" << true << "-1 0 -1";
}

// Looks at the second window at three moments: right after the script returns, when the grid still
// has its old columns; after the event loop has caught up; and after the file was closed, read
// from disk and opened again. The script runs in the first document throughout.
void TestScriptFileWindows::notepadChangesShowAndAreKept()
{
    QFETCH(bool, withoutTabs);
    QFETCH(bool, duplicates);
    QFETCH(QString, script);
    QFETCH(QString, addedTab);
    QFETCH(bool, columnShown);
    QFETCH(QString, answer);

    const QString secondName = QStringLiteral("second.lkb");
    auto window = std::make_unique<MainWindow>();
    window->show();
    LarkFileWindow *first = openNew(*window, QStringLiteral("first.lkb"));
    LarkFileWindow *second = openNew(*window, secondName, QString(), withoutTabs);
    QVERIFY(first && second);
    const LarkGid folder = folderNamed(first, QStringLiteral("Due Dates"));
    QVERIFY(folder != 0);
    QCOMPARE(second->notepadBar()->count(), withoutTabs ? 0 : int(second->openNotepads().size()));
    QCOMPARE(second->currentNotepadIndex(), withoutTabs ? -1 : second->currentNotepadIndex());
    if (duplicates) {
        // A file may hold the same folder twice in one notepad.
        LarkNotepad *notepad = second->openNotepadAt(second->currentNotepadIndex());
        QVERIFY(notepad);
        // The two columns differ in position, width and flags and share only the folder, so
        // removal has to go by the folder. They are saved and reloaded before the script runs, so
        // that the grid shows them first.
        notepad->insertColumn(0, folder, 80, false, 0, 0, false, 0, 0, {}, {}, {});
        notepad->insertColumn(int(notepad->columns.size()), folder, 0, true, 0, 0, true, 0, 0, {}, {}, {});
        QVERIFY(second->saveNotepads());
        second->reloadFromDocument();
        QVERIFY(second->currentViewPanel());
    }
    const QStringList namesBefore = [&] {
        QStringList names;
        for (int i = 0; i < int(second->openNotepads().size()); ++i)
            names.append(second->notepadName(i));
        return names;
    }();
    // The new notepad is expected behind all the others, so its name goes at the end of the list.
    const QStringList expectedNames = addedTab.isEmpty() ? namesBefore : namesBefore + QStringList{addedTab};
    // A window without tabs has no current index, but the first notepad the script creates gets
    // index 0 and becomes the current one after the script.
    const int current = withoutTabs ? 0 : second->currentNotepadIndex();
    QList<LarkGid> expectedColumns;
    // Skipped without tabs, where the current index was -1 and the new notepad starts with no
    // columns.
    if (!withoutTabs)
        expectedColumns = columnsOf(second->openNotepads().at(current));
    // Taking the folder out first and adding it once at the end covers all rows. With F for the
    // folder, F, a, b, F becomes a, b after a removal; a, b becomes a, b, F after one or two
    // additions.
    expectedColumns.removeAll(folder);
    if (columnShown)
        expectedColumns.append(folder);

    const auto shownColumns = [&] {
        QList<LarkGid> shown;
        // The panel and its grid are asked for at each call, as the script may lead to new ones. A
        // window without a panel gives an empty list, which is the state before the first tab
        // exists.
        LarkViewPanel *panel = second->currentViewPanel();
        if (panel && panel->currentView()) {
            for (const GridColumn &column : panel->currentView()->columns()) {
                // Columns without a positive folder gid stand for no folder and have no
                // counterpart in the notepad's column list.
                if (column.folderGid > 0)
                    shown.append(LarkGid(column.folderGid));
            }
        }
        return shown;
    };
    const QList<LarkGid> shownBefore = shownColumns();
    // replace() changes the string it is called on, so it works on a copy of the fetched script.
    QCOMPARE(run(first, QString(script).replace(QLatin1String("$F"), QString::number(folder))), answer);
    QCOMPARE(window->activeFileWindow(), second);
    // A new column waits for the end of the script.
    QCOMPARE(shownColumns(), shownBefore);

    // Shown once the rule has ended.
    QTRY_COMPARE(shownColumns(), expectedColumns);
    // Read only after the columns have settled, so the tab bar is compared in its final state,
    // names and order included.
    QCOMPARE(second->notepadBar()->count(), int(expectedNames.size()));
    for (int i = 0; i < int(expectedNames.size()); ++i)
        QCOMPARE(second->notepadBar()->tabs().at(i).name, expectedNames.at(i));
    QCOMPARE(second->currentNotepadIndex(), current);
    // The grid shows the standard width although the file holds 0 for this column, as the check on
    // the stored notepad below confirms.
    for (const GridColumn &column : second->currentViewPanel()->currentView()->columns()) {
        if (column.folderGid == qint64(folder))
            QCOMPARE(column.width, GridColumn::DefaultFolderWidth);
    }

    // Kept in the file: closed and opened again, the window shows the same.
    const QString path = second->filePath();
    window->dispatchCommand(commandIdByName(QStringLiteral("FI_CLOSE")));
    QTRY_COMPARE(window->fileWindows().size(), 1);
    {
        LarkDocument reopened;
        QVERIFY(reopened.open(path));
        const QList<LarkNotepad> stored = reopened.loadNotepads();
        QStringList storedOpen;
        // The file also holds notepads that are not open. Only visible ones have a tab, so the
        // others are left out before the names are compared.
        for (const LarkNotepad &notepad : stored) {
            if (notepad.visible)
                storedOpen.append(notepad.name);
        }
        QCOMPARE(storedOpen, expectedNames);
        const auto notepad = std::find_if(stored.cbegin(), stored.cend(), [&](const LarkNotepad &n) {
            return n.visible && n.name == expectedNames.at(current);
        });
        QVERIFY(notepad != stored.cend());
        QCOMPARE(columnsOf(*notepad), expectedColumns);
        if (columnShown) {
            // The script's column: the standard width, expanded, no word wrap.
            const NotepadColumn &added = notepad->columns.constLast();
            QCOMPARE(added.widthPx, 0);
            QVERIFY(added.expanded);
            QVERIFY(!added.wordWrap);
        }
    }
    LarkFileWindow *again = reopen(*window, path);
    QVERIFY(again);
    QCOMPARE(again->notepadBar()->count(), int(expectedNames.size()));
    // The last tab is compared by name because a notepad added by the script stands there.
    QCOMPARE(again->notepadBar()->tabs().constLast().name, expectedNames.constLast());
}

void TestScriptFileWindows::showPhonebookItemMakesItCurrent()
{
    MainWindow window;
    window.show();
    LarkFileWindow *first = openNew(window, QStringLiteral("first.lkb"));
    LarkFileWindow *second = openNew(window, QStringLiteral("second.lkb"));
    QVERIFY(first && second);
    bool ok = false;
    // The gid comes back as text. Had the script failed, run() would return "error: ..." and the
    // conversion would leave ok false, so the next check stops the test.
    const LarkGid target = run(second, QStringLiteral("return create_item('target')")).toULongLong(&ok);
    QVERIFY(ok && target != 0);
    LarkGridCore *view = second->currentViewPanel() ? second->currentViewPanel()->currentView() : nullptr;
    QVERIFY(view);
    // Another item is made current first; otherwise the target could already be current and the
    // last check would prove nothing.
    view->setCurrentItem(second->document()->model().firstItemGid);
    QVERIFY(view->currentItem() != target);
    // The second window's view, whichever document the script is in.
    QCOMPARE(run(first, QStringLiteral("return tostring(show_phonebook_item(%1))").arg(target)),
             QStringLiteral("true"));
    QCOMPARE(view->currentItem(), target);
}

// Closing a document whose script waits in a dialog: the script goes on
// with its document, and the file closes, with its close rules, once the
// script returned.
void TestScriptFileWindows::closingWaitsForTheDocumentsScript_data()
{
    // The column how selects one of three ways to ask for the close. After closeFile() the file
    // window stays and only its document is closed; the other two remove the window.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("windowCloses");

    QTest::newRow("File > Close") << "command" << true;
    QTest::newRow("the sub-window's close") << "sub-window" << true;
    QTest::newRow("the file window's closeFile") << "closeFile" << false;
}

// The script is held in the middle by its InputBox. The dialog's handler asks for the close, notes
// whether the document is still open, and only then answers the box, so the script reads its
// document after the close was requested.
void TestScriptFileWindows::closingWaitsForTheDocumentsScript()
{
    QFETCH(QString, how);
    QFETCH(bool, windowCloses);

    MainWindow window;
    window.show();
    window.logPane()->timestampsBox()->setChecked(false);
    LarkFileWindow *closing = openNew(window, QStringLiteral("closing.lkb"), QStringLiteral("Log('closed')"));
    QVERIFY(closing);
    // A QPointer turns null when the window is destroyed, so the checks below can ask whether it
    // still exists without using a dangling pointer.
    const QPointer<LarkFileWindow> guarded(closing);
    QMdiSubWindow *sub = window.mdiArea()->activeSubWindow();
    QVERIFY(sub && sub->widget() == closing);
    const LarkGid item = closing->document()->model().firstItemGid;
    QVERIFY(run(closing, QStringLiteral("set_item_text(%1, 'kept') return 1").arg(item)) == QLatin1String("1"));

    QString result;
    bool stayedOpen = false;
    answerModals(
        [&] {
            result = run(closing, QStringLiteral("local typed = InputBox('wait') "
                                                 "return tostring(typed) .. get_item_text(%1)")
                                      .arg(item));
        },
        {[&](QWidget *input) {
            if (how == QLatin1String("command"))
                window.dispatchCommand(commandIdByName(QStringLiteral("FI_CLOSE")));
            else if (how == QLatin1String("sub-window"))
                sub->close();
            else
                closing->closeFile();
            // Gives a close that was put into the event loop the chance to happen. Without this
            // wait, an open document would not show that the close is being held back.
            QTest::qWait(50);
            // The pointer is tested first, so the document is not touched if the window has gone.
            stayedOpen = guarded && closing->document()->isOpen();
            if (auto *line = input->findChild<QLineEdit *>())
                line->setText(QStringLiteral("typed"));
            // The ampersand is removed before comparing, so the button is found with or without a
            // mnemonic.
            for (QPushButton *b : input->findChildren<QPushButton *>())
                if (b->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                    QTest::mouseClick(b, Qt::LeftButton);
        }});
    // The handler only records the value, because a failed QVERIFY inside a lambda would leave
    // just the lambda and let the test run on.
    QVERIFY(stayedOpen);
    // "typed" is what InputBox() returned, "kept" the item's text read after the close was asked
    // for.
    QCOMPARE(result, QStringLiteral("typedkept"));
    if (windowCloses)
        QTRY_VERIFY(window.fileWindows().isEmpty());
    else
        QTRY_VERIFY(guarded && !closing->document()->isOpen());
    QVERIFY(window.logPane()->textArea()->toPlainText().contains(QLatin1String("closed")));
}

// The whole path as a user meets it: two documents opened with File > Open,
// the second one's open rule, once allowed, brings the other window to the
// front, adds a notepad there and says so in a message shown over it.
void TestScriptFileWindows::ruleOfOneDocumentReachesTheOther()
{
    const QString plain = m_dir->filePath(QStringLiteral("Plans.lkb"));
    const QString ruled = m_dir->filePath(QStringLiteral("Review Rules.lkb"));
    // Both files are made alike and only one gets the rule. Each document is destroyed at the end
    // of its turn, before the window opens the files.
    for (const QString &path : {plain, ruled}) {
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        if (path == ruled) {
            QVERIFY(LarkDocumentAccess::db(document).saveFolderRule(2, 0, QStringLiteral("review"),
                                               QStringLiteral("change_file('plans') create_view('Review') "
                                                              "ShowMessage('<b>Review</b> is ready in Plans.')"),
                                               LarkRule::OnFileOpen, 1));
        }
    }
    MainWindow window;
    window.resize(1100, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *open = window.commandAction(commandIdByName(QStringLiteral("FI_OPEN")));
    QVERIFY(open);
    const auto openThroughMenu = [&](const QString &path) {
        // The runner takes the place of showing the dialog: it fills in the name, accepts and
        // returns the result. It holds its own copy of the path because it stays installed after
        // this lambda has returned.
        setFileDialogRunner([path](QFileDialog &dialog) {
            dialog.setDirectory(QFileInfo(path).absolutePath());
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->clear();
            QTest::keyClicks(name, QFileInfo(path).fileName());
            // QFileDialog declares accept() as protected. The call through the public QDialog
            // method is virtual, so it still runs the file dialog's own version, which takes over
            // the typed name.
            static_cast<QDialog &>(dialog).accept();
            return dialog.result();
        });
        open->trigger();
    };
    openThroughMenu(plain);
    QCOMPARE(window.fileWindows().size(), 1);
    LarkFileWindow *plans = window.activeFileWindow();
    QVERIFY(plans);
    const int tabsBefore = plans->notepadBar()->count();

    QString trustTitle;
    QString messageTitle;
    QString messageText;
    LarkFileWindow *frontDuringMessage = nullptr;
    QString lastTabDuringMessage;
    // The two handlers answer in turn, first the question about scripts and then the rule's
    // message. They store what they see in variables declared outside, and the checks follow once
    // both boxes are gone.
    answerModals(
        [&] {
            openThroughMenu(ruled);
            // The rule runs once the new window shows.
            QTRY_VERIFY(!messageTitle.isEmpty());
        },
                 {[&](QWidget *question) {
                      trustTitle = question->windowTitle();
                      for (QPushButton *b : question->findChildren<QPushButton *>())
                          if (b->text() == QLatin1String("&Yes"))
                              QTest::mouseClick(b, Qt::LeftButton);
                  },
                  [&](QWidget *message) {
                      // Lets the main window catch up with the rule before its tabs are read and
                      // the screen may be pictured.
                      QTest::qWait(100);
                      messageTitle = message->windowTitle();
                      // The plain text has no markup left: "<b>Review</b> is ready in Plans." is
                      // read as "Review is ready in Plans."
                      if (auto *browser = message->findChild<QTextBrowser *>())
                          messageText = browser->toPlainText();
                      // Taken while the rule still waits in its message. The other window is
                      // already in front and its new tab already in the bar, although the rule has
                      // not ended.
                      frontDuringMessage = window.activeFileWindow();
                      lastTabDuringMessage = plans->notepadBar()->tabs().constLast().name;
                      // A picture of the screen when LARK_SHOT_DIR names a folder.
                      if (const QString shots = qEnvironmentVariable("LARK_SHOT_DIR"); !shots.isEmpty())
                          QGuiApplication::primaryScreen()->grabWindow(0).save(shots
                                                                               + QStringLiteral("/rule.png"));
                      for (QPushButton *b : message->findChildren<QPushButton *>())
                          if (b->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                              QTest::mouseClick(b, Qt::LeftButton);
                  }});
    QVERIFY2(!trustTitle.isEmpty(), "the rule ran without asking");
    QCOMPARE(window.fileWindows().size(), 2);
    QCOMPARE(frontDuringMessage, plans);
    QCOMPARE(lastTabDuringMessage, QStringLiteral("Review"));
    QCOMPARE(messageTitle, QStringLiteral("Larkspan Rule"));
    QCOMPARE(messageText, QStringLiteral("Review is ready in Plans."));
    // Answering the message does not bring the rule's own window back to the front.
    QCOMPARE(window.activeFileWindow(), plans);
    QCOMPARE(plans->notepadBar()->count(), tabsBefore + 1);
    // Written to the file once the rule ended.
    const auto stored = [&] {
        // The list is loaded anew at each call, so the polling below notices the moment the
        // notepad has been saved.
        const QList<LarkNotepad> notepads = plans->document()->loadNotepads();
        return std::any_of(notepads.cbegin(), notepads.cend(), [](const LarkNotepad &n) {
            return n.visible && n.name == QLatin1String("Review");
        });
    };
    QTRY_VERIFY(stored());
}

QTEST_MAIN(TestScriptFileWindows)
#include "tst_scriptfilewindows.moc"
