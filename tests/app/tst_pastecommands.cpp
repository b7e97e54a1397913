// Edit > Paste, One Item Block and With Column in the main window: where the items
// land (after the current item, over blank items, where a Cut took them from), what
// travels between two documents, what the status bar says, the open cell, and Undo.

#include "app/mainwindow.h"
#include "clipboard/clipboardblock.h"
#include "clipboard/ui/dialogpastespecial.h"
#include "commands/commandids.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "model/larknotepad.h"
#include "model/treeintegrity.h"
#include "nextmodal.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "support/xvfbchild.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <sqlite3.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// A value of the current data row, inside an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

#include <algorithm>
#include <memory>

namespace {

// Folder gids used without a lookup: makeDocument() sets an Appointments value without creating
// that folder, and the tests read it in the second document under the same gid.
constexpr LarkGid kAppointments = 4;
constexpr LarkGid kStartDates = 11;

// Replaces the whole clipboard, including an item block left by an earlier Copy, so the next paste
// sees plain text alone.
void putText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// One document on disk:
// Dentist            (Appointments "2024-03-05 10:00-11:00", Notes "teeth")
//   Bring card
// Shopping           (Phone "555")
//   Milk
//   Eggs
// Call Ann
// in a notepad that shows the items ticked in its check folder, with the
// Appointments and Start Dates columns. phoneName names the Phone folder.
bool makeDocument(const QString &path, const QString &phoneName, QHash<QString, LarkGid> *gid)
{
    // The document object ends with this function, before PasteFixture opens the same path in the
    // main window.
    LarkDocument d;
    if (!d.createNew(path, QStringLiteral("en")))
        return false;
    // Records each new gid under the item's text. The texts double as keys, so they have to be
    // unique within the document.
    const auto add = [&](LarkGid anchor, LarkDocument::InsertPlace place, const QString &text) {
        gid->insert(text, d.insertItem(anchor, place, text));
        return gid->value(text);
    };
    // The document is still empty, so there is no item to name as the anchor and 0 is passed.
    const LarkGid dentist = add(0, LarkDocument::InsertPlace::After, "Dentist");
    add(dentist, LarkDocument::InsertPlace::FirstChild, "Bring card");
    const LarkGid shopping = add(dentist, LarkDocument::InsertPlace::After, "Shopping");
    const LarkGid milk = add(shopping, LarkDocument::InsertPlace::FirstChild, "Milk");
    add(milk, LarkDocument::InsertPlace::After, "Eggs");
    // After means the next sibling, past the anchor's whole subtree: Call Ann lands behind Eggs,
    // on the same level as Shopping.
    const LarkGid ann = add(shopping, LarkDocument::InsertPlace::After, "Call Ann");
    LarkGid check = 0;
    {
        // Folders, values and check marks go into one edit that counts once commit() succeeds. The
        // scope ends the edit before the notepad is saved.
        LarkEdit edit(d);
        const LarkGid notes = edit.createFolder(QStringLiteral("Notes"), LarkFolder::Text);
        const LarkGid phone = edit.createFolder(phoneName, LarkFolder::Text);
        if (!notes || !phone || !edit.setFolderValue(dentist, notes, QStringLiteral("teeth"))
            || !edit.setFolderValue(shopping, phone, QStringLiteral("555"))
            || !edit.setFolderValue(dentist, kAppointments, QStringLiteral("2024-03-05 10:00-11:00")))
            return false;
        // Picks the check folder with the lowest gid that is not a system folder. Sorting keeps
        // the choice independent of the order in which the container is walked.
        QList<LarkGid> checks;
        for (auto it = d.model().folders.cbegin(); it != d.model().folders.cend(); ++it)
            if (it->type == LarkFolder::Check && !it->system)
                checks.append(it.key());
        std::sort(checks.begin(), checks.end());
        if (checks.isEmpty())
            return false;
        check = checks.first();
        // Only the top-level items are ticked. Bring card, Milk and Eggs show as subitems of a
        // ticked parent, which attach() relies on when it looks for the row of Eggs.
        for (LarkGid top : {dentist, shopping, ann})
            if (!edit.setCheckMark(top, check, true))
                return false;
        if (!edit.commit())
            return false;
    }
    LarkNotepad notepad(QStringLiteral("My Notes"), QColor(), -1);
    notepad.id = 1;
    // This check folder is what the notepad shows, so an item needs a tick in it, or a parent that
    // has one, to get a row.
    notepad.folderGids = {check};
    for (LarkGid column : {kAppointments, kStartDates}) {
        NotepadColumn c;
        c.folderGid = column;
        c.widthPx = 100;
        notepad.columns.append(c);
    }
    return d.saveNotepads({notepad});
}

// One open document as the tests see it. The pointers belong to the main window and are good as
// long as the file stays open there. `gid` maps an item's text to its gid; looking up an unknown
// text with [] gives 0 and adds it to the map.
struct Window
{
    LarkFileWindow *files = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkOutlineView *view = nullptr;
    QHash<QString, LarkGid> gid;
    LarkModel &model() const { return LarkDocumentAccess::model(*files->document()); }
};

// Members are destroyed in reverse order, so the window closes its files before the temporary
// folder under them is deleted. Keep `dir` declared above `window`.
struct PasteFixture
{
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    Window a, b;

    // Opens a.lkb and, if asked, b.lkb. The second document calls its folder Telephone instead of
    // Phone, so that a copied Phone value finds no match there. The file opened last is the active
    // one, which is why tests with two documents call activate() before they start on `a`.
    bool open(bool second = false)
    {
        if (!makeDocument(dir.filePath("a.lkb"), QStringLiteral("Phone"), &a.gid)
            || (second && !makeDocument(dir.filePath("b.lkb"), QStringLiteral("Telephone"), &b.gid)))
            return false;
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        // Focus and key events need a window that is really on screen.
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        if (!attach(dir.filePath("a.lkb"), a))
            return false;
        return !second || attach(dir.filePath("b.lkb"), b);
    }

    // Opens the file and takes its window, panel and view from whichever file window is then
    // active. It fails unless Eggs has a row, which proves that the notepad came up with its items
    // and subitems.
    bool attach(const QString &path, Window &w)
    {
        window->openFile(path);
        w.files = window->activeFileWindow();
        w.panel = w.files ? w.files->currentViewPanel() : nullptr;
        w.view = w.panel ? w.panel->mainView() : nullptr;
        return w.view && w.view->rowOf(w.gid["Eggs"]) >= 0;
    }

    void activate(const Window &w)
    {
        // The file window may be the subwindow's own widget or sit deeper inside it, so both cases
        // are tried.
        for (QMdiSubWindow *sub : window->mdiArea()->subWindowList())
            if (sub->widget() == w.files || sub->isAncestorOf(w.files))
                window->mdiArea()->setActiveSubWindow(sub);
        // On a mismatch this returns from the helper alone; the test is marked as failed but
        // carries on in the caller.
        QCOMPARE(window->activeFileWindow(), w.files);
    }

    // Selects the given items and leaves the keyboard focus in the view. The list must not be
    // empty. The first gid replaces the old selection, and each later one is added as a range of
    // one row, so the items need not be neighbours.
    void select(const Window &w, const QList<LarkGid> &gids)
    {
        w.view->setFocus();
        w.view->selectOnly(gids.first(), w.view->rowOf(gids.first()), 0);
        for (LarkGid g : gids.mid(1))
            w.view->selectRange(w.view->rowOf(g), w.view->rowOf(g), true);
    }

    // The cell of item open in the first window, its text field focused.
    void openCell(LarkGid item, LarkCellEditor **editor, LarkTextEditImpl **text)
    {
        // Another cell of the view may be current, so the item is selected before its editor is
        // opened.
        select(a, {item});
        a.panel->openEditorOnItem(item, a.view);
        *editor = a.panel->cellEditor();
        // The editor may open a moment later, so this waits for it. If it does not come, the
        // helper returns with *text not set, and callers have to check currentTestFailed() before
        // they use the pointer.
        QTRY_VERIFY(*editor && (*editor)->isEditing());
        *text = (*editor)->richTextEditor();
        (*text)->setFocus();
        // Paste acts on the cell's text or on whole items depending on this focus, so it has to be
        // in place before a key is sent.
        QTRY_VERIFY(ClipboardCommands::isFocusInCellEditor(*editor));
    }

    // As the user does: the Edit menu is opened (which sets what it offers for the
    // active window), then the entry is chosen.
    void pick(const char *command)
    {
        window->refreshEditMenu();
        QAction *action = window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action, command);
        // An action that was explicitly disabled ignores trigger(). Without the refresh above, a
        // state left over from the other document could swallow the command.
        action->trigger();
    }

    QString status() const { return window->statusBarWidget()->currentMessage(); }
    int statusTimeout() const { return window->statusBarWidget()->messageTimeoutMs(); }
};

// The texts of the items after `from` in outline order, each with its level below
// from's parent level as leading tabs, up to count of them.
QStringList itemsAfter(const LarkModel &model, LarkGid from, int count)
{
    // An item two levels below `from` gets two tabs. One on the same level gets none, and neither
    // does one above it, because QString makes an empty string from a negative length.
    QStringList out;
    const int base = model.item(from)->lvl;
    // `nex` is the next item in outline order, not the next sibling: from Dentist it leads to
    // Bring card, which gives "\tBring card". The walk ends at gid 0 or after `count` items.
    for (LarkGid g = model.item(from)->nex; g && out.size() < count; g = model.item(g)->nex)
        out << QString(model.item(g)->lvl - base, QLatin1Char('\t')) + model.item(g)->text;
    return out;
}

} // namespace

// Each test starts from a fresh PasteFixture with its own files. The last one runs this program
// again on an X display, where TestPasteOnX takes over.
class TestPasteCommands : public QObject
{
    Q_OBJECT
private slots:
    void pasteAfterCurrentThenUndoAndRedo();
    void placement_data();
    void placement();
    void pasteRightAfterCut();
    void cutInOneDocumentPasteInAnother();
    void valuesIntoAnotherDocument();
    void oneItemBlock();
    void withColumns();
    void failedWrite();
    void insideAnOpenCell();
    void emptyClipboardPastesNothing_data();
    void emptyClipboardPastesNothing();
    void structuredFromTheMenu();
    void structuredFailureWarning();
    void pasteSpecialChoices_data();
    void pasteSpecialChoices();
    void pasteSpecialRunsTheChoice();
    void onARealXDisplay();
};

namespace {

// Environment variable that marks the child process. main() looks for it and then runs
// TestPasteOnX, so the child does not start a child of its own.
const char *const kXChildVariable = "LARK_PASTE_X_CHILD";

// Hands text to another program that owns the X clipboard, as a user's editor
// would, and waits until this program sees it.
bool clipboardFromXclip(const QByteArray &bytes, const QString &target = QString())
{
    QStringList args{QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!target.isEmpty())
        args << QStringLiteral("-t") << target;
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), args);
    if (!xclip.waitForStarted())
        return false;
    xclip.write(bytes);
    // xclip reads its input to the end before it offers anything, so the channel has to be closed.
    xclip.closeWriteChannel();
    // xclip stays behind in the background to serve the clipboard.
    xclip.waitForFinished(5000);
    const QString format = target.isEmpty() ? QStringLiteral("text/plain") : target;
    // Up to 100 tries, 50 ms apart, so about five seconds. The bytes are compared as well as the
    // format, because older contents may offer the same format.
    for (int i = 0; i < 100; ++i) {
        // Asked for anew in each round, since the object behind the pointer is replaced when the
        // clipboard changes owner.
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        if (data && data->formats().contains(format) && data->data(format) == bytes)
            return true;
        // Waits with the event loop running; news of the new clipboard owner arrives through it.
        QTest::qWait(50);
    }
    return false;
}

} // namespace

// The pastes on an X display, with the clipboard filled by another program.
class TestPasteOnX : public QObject
{
    Q_OBJECT
private slots:
    void plainTextFromAnotherProgram()
    {
        PasteFixture f;
        QVERIFY(f.open(true));
        f.activate(f.a);
        // The tab makes "b" a child of "a".
        QVERIFY(clipboardFromXclip(QByteArray("a\n\tb")));
        f.select(f.a, {f.a.gid["Call Ann"]});
        f.pick("ED_PASTE");
        QCOMPARE(itemsAfter(f.a.model(), f.a.gid["Call Ann"], 2), (QStringList{"a", "\tb"}));

        // The cell that opens on the pasted item in its own time is closed first.
        QTest::qWait(300);
        if (LarkCellEditor *editor = f.a.panel->cellEditor(); editor && editor->isEditing())
            editor->commit(true);
        // Three items with values from A into B.
        f.select(f.a, {f.a.gid["Dentist"], f.a.gid["Shopping"], f.a.gid["Call Ann"]});
        f.pick("ED_COPY");
        // The X clipboard changes hands from xclip to this program.
        QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(kClipboardItemBlockMime)));
        f.activate(f.b);
        f.select(f.b, {f.b.gid["Call Ann"]});
        f.pick("ED_PASTE");
        // Copying a parent brings its subitems along, so the block after Call Ann reads Dentist,
        // Bring card, Shopping, and so on.
        const LarkGid dentist = f.b.model().item(f.b.gid["Call Ann"])->nex;
        QCOMPARE(f.b.model().item(dentist)->text, QStringLiteral("Dentist"));
        QCOMPARE(f.b.model().folderValue(dentist, f.b.model().findFolderByName(u"Notes")).toString(),
                 QStringLiteral("teeth"));
        // Shopping's Phone value found no folder in B.
        const LarkGid shopping = f.b.model().item(f.b.model().item(dentist)->nex)->nex;
        QCOMPARE(f.b.model().item(shopping)->text, QStringLiteral("Shopping"));
        // Check marks are kept in folderValues too, so one entry is allowed; a Phone value beside
        // it would make two.
        QVERIFY(f.b.model().item(shopping)->folderValues.size() <= 1);
        keepPicture(f.window.get(), QStringLiteral("paste-into-b"));
        // One Ctrl+Z takes back the paste in B, values included.
        QTest::keyClick(f.b.view, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f.b.model().item(dentist));
    }

    void rtfFromAnotherProgram()
    {
        PasteFixture f;
        QVERIFY(f.open());
        const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\n"
                               "\\li0 Trip to Lyon\\par\n\\li400 Caf\\'e9 list\\par\n"
                               "\\li800 Croissants \\u8364?2\\par\n\\li400 Museum\\par\\pard\n}";
        QVERIFY(clipboardFromXclip(rtf, QStringLiteral("text/rtf")));
        f.select(f.a, {f.a.gid["Call Ann"]});
        f.pick("ED_PASTE_RTF_OUTLINE");
        QCOMPARE(itemsAfter(f.a.model(), f.a.gid["Call Ann"], 4),
                 (QStringList{"Trip to Lyon", QStringLiteral("\tCaf\u00e9 list"), QStringLiteral("\t\tCroissants \u20ac2"),
                              "\tMuseum"}));
        QTest::qWait(200);
        keepPicture(f.window.get(), QStringLiteral("rtf-with-outline"));

        QStringList captions;
        // The clipboard holds RTF and no plain text, so the list offers the two RTF choices and
        // the normal paste, but none of the text, Markdown or OPML rows.
        QVERIFY(answerNextModal([&] { f.window->dispatchCommand(CommandIds::PASTE_SPECIAL); }, [&](QWidget *w) {
            auto *list = w->findChild<QListWidget *>();
            for (int i = 0; i < list->count(); ++i)
                captions << list->item(i)->text();
            keepPicture(w, QStringLiteral("paste-special"));
        }));
        QCOMPARE(captions, (QStringList{"Normal Paste", "RTF Text", "RTF Text with Outline"}));
    }
};

// Copies one parent, pastes it after the last item and then steps back and forth over the paste.
// Subitems and the Phone value have to come along although only Shopping was selected.
void TestPasteCommands::pasteAfterCurrentThenUndoAndRedo()
{
    PasteFixture f;
    QVERIFY(f.open());
    f.select(f.a, {f.a.gid["Shopping"]});
    f.pick("ED_COPY");
    f.select(f.a, {f.a.gid["Call Ann"]});
    // The key, as the user presses it in the outline.
    QTest::keyClick(f.a.view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(itemsAfter(f.a.model(), f.a.gid["Call Ann"], 3), (QStringList{"Shopping", "\tMilk", "\tEggs"}));
    // The first pasted item becomes the current one and has a row in the notepad.
    const LarkGid made = f.a.model().item(f.a.gid["Call Ann"])->nex;
    QCOMPARE(f.a.view->currentItem(), made);
    QVERIFY(f.a.view->rowOf(made) >= 0);
    QCOMPARE(f.a.model().folderValue(made, f.a.model().findFolderByName(u"Phone")).toString(), QStringLiteral("555"));
    QString problem;
    // The texts alone would not show a broken link between items, so the tree is checked as a
    // whole.
    QVERIFY2(checkTreeIntegrity(f.a.model(), &problem), qPrintable(problem));

    QTest::keyClick(f.a.view, Qt::Key_Z, Qt::ControlModifier);
    // (The notepad keeps blank rows below its last item; they are no edit.)
    QVERIFY(!f.a.model().item(made));
    QVERIFY(f.a.model().item(f.a.model().item(f.a.gid["Call Ann"])->nex)->text.isEmpty());
    // A second Undo takes back the first: the item returns under its old gid, with its children.
    f.pick("ED_UNDO");
    QVERIFY(f.a.model().item(made));
    QCOMPARE(itemsAfter(f.a.model(), f.a.gid["Call Ann"], 3), (QStringList{"Shopping", "\tMilk", "\tEggs"}));
}

void TestPasteCommands::placement_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("before");        // the pasted item's previous item in outline order
    // The blank items expected to be gone after the paste; the others have to stay.
    QTest::addColumn<QStringList>("removed");

    // Dentist has a child, so "after it" means after Bring card, the end of its subtree.
    QTest::newRow("one item selected: after it") << QStringList{"Dentist"} << "Bring card" << QStringList{};
    QTest::newRow("two blanks: before the first, both replaced")
        << QStringList{"blank1", "blank2"} << "Eggs" << QStringList{"blank1", "blank2"};
    // A single item with text among the selected ones is enough to keep the blanks.
    QTest::newRow("a blank and a text: before the first, nothing removed")
        << QStringList{"blank1", "Call Ann"} << "Eggs" << QStringList{};
}

void TestPasteCommands::placement()
{
    QFETCH(QStringList, selected);
    PasteFixture f;
    QVERIFY(f.open());
    LarkDocument *doc = f.a.files->document();
    // Two blank top-level items between Shopping's subtree and Call Ann.
    const LarkGid check = doc->model().item(f.a.gid["Call Ann"])->folderValues.keys().first();
    // One text is a single space and the other is empty; both have to count as blank. The order
    // becomes Eggs, blank1, blank2, Call Ann.
    f.a.gid["blank1"] = doc->insertItem(f.a.gid["Shopping"], LarkDocument::InsertPlace::After, QStringLiteral(" "));
    f.a.gid["blank2"] = doc->insertItem(f.a.gid["blank1"], LarkDocument::InsertPlace::After, QString());
    // Without a tick the blanks would not show in the notepad, and there would be no row to
    // select.
    QVERIFY(doc->setCheckMark(f.a.gid["blank1"], check, true));
    QVERIFY(doc->setCheckMark(f.a.gid["blank2"], check, true));
    // The items were added straight to the document, so the view is brought up to date before rows
    // are looked up.
    f.a.view->refresh();
    putText(QStringLiteral("Pasted"));
    QList<LarkGid> gids;
    for (const QString &name : selected)
        gids << f.a.gid[name];
    f.select(f.a, gids);
    f.pick("ED_PASTE");
    const LarkGid made = f.a.view->currentItem();
    QCOMPARE(f.a.model().item(made)->text, QStringLiteral("Pasted"));
    // FETCHED() reads the column by its name inside the expression, with no local variable needed.
    QCOMPARE(f.a.model().item(f.a.model().item(made)->prv)->text, FETCHED(QString, before));
    // The macro turns its second argument into a string, so this reads the column called
    // "removed", not the variable being declared.
    const QStringList removed = FETCHED(QStringList, removed);
    // A gid whose item was deleted gives a null pointer, so this compares "is gone" with "should
    // be gone" for each blank.
    for (const QString &name : {QStringLiteral("blank1"), QStringLiteral("blank2")})
        QCOMPARE(f.a.model().item(f.a.gid[name]) == nullptr, removed.contains(name));
}

// A Cut remembers where the block stood, and the next paste goes back to that place. The place
// serves once; after that the current item decides again.
void TestPasteCommands::pasteRightAfterCut()
{
    PasteFixture f;
    QVERIFY(f.open());
    f.select(f.a, {f.a.gid["Shopping"]});
    QCOMPARE(cutAnsweringOk([&] { f.pick("ED_CUT"); }), 2);
    QVERIFY(!f.a.model().item(f.a.gid["Shopping"]));
    // Whatever is current, the paste goes where the block stood: after Bring card.
    f.select(f.a, {f.a.gid["Call Ann"]});
    f.pick("ED_PASTE");
    // Shopping used to follow Bring card in outline order, so that is where it has to turn up,
    // although Call Ann is selected.
    const LarkGid first = f.a.model().item(f.a.gid["Bring card"])->nex;
    QCOMPARE(f.a.model().item(first)->text, QStringLiteral("Shopping"));
    // 0 means that no place is remembered any more.
    QCOMPARE(f.window->cutPrecedingItem(), LarkGid(0));
    // The next paste follows the ordinary rules: after the current (pasted) item.
    QCOMPARE(f.a.view->currentItem(), first);
    f.pick("ED_PASTE");
    // After the first pasted Shopping come its own Milk and Eggs. mid(2, 3) skips these two and
    // leaves the second copy, which went in behind the subtree.
    QCOMPARE(itemsAfter(f.a.model(), first, 6).mid(2, 3), (QStringList{"Shopping", "\tMilk", "\tEggs"}));
}

void TestPasteCommands::cutInOneDocumentPasteInAnother()
{
    PasteFixture f;
    QVERIFY(f.open(true));
    f.activate(f.a);
    f.select(f.a, {f.a.gid["Shopping"]});
    QCOMPARE(cutAnsweringOk([&] { f.pick("ED_CUT"); }), 2);
    // Taken after the cut, so the comparison at the end shows whether the paste into B changed
    // anything in A.
    const qsizetype itemsInA = f.a.model().items.size();
    const QStringList outlineOfA = itemsAfter(f.a.model(), f.a.gid["Dentist"], 10);
    // A place in A is remembered now; the paste below goes into another document and must not use
    // it.
    QVERIFY(f.window->cutPrecedingItem() != 0);

    f.activate(f.b);
    // Both documents are built by the same steps, so a gid remembered from A can name an item in B
    // as well. Pasting at Milk shows that B's own current item decides.
    f.select(f.b, {f.b.gid["Milk"]});
    f.pick("ED_PASTE");
    // B's rules: after B's current item, whatever gid A's cut remembered.
    QCOMPARE(itemsAfter(f.b.model(), f.b.gid["Milk"], 3), (QStringList{"Shopping", "\tMilk", "\tEggs"}));
    // Both ends of the remembered place are cleared by a paste, even by one that did not use them.
    QCOMPARE(f.window->cutPrecedingItem(), LarkGid(0));
    QCOMPARE(f.window->cutFollowingItem(), LarkGid(0));
    QCOMPARE(f.a.model().items.size(), itemsInA);
    QCOMPARE(itemsAfter(f.a.model(), f.a.gid["Dentist"], 10), outlineOfA);
}

// Copies items with values from A to B. Folders are matched by name, so Notes and Appointments
// find their counterparts, and the Phone value is dropped and counted in the status bar.
void TestPasteCommands::valuesIntoAnotherDocument()
{
    PasteFixture f;
    QVERIFY(f.open(true));
    f.activate(f.a);
    f.select(f.a, {f.a.gid["Dentist"], f.a.gid["Shopping"], f.a.gid["Call Ann"]});
    f.pick("ED_COPY");
    f.activate(f.b);
    f.select(f.b, {f.b.gid["Call Ann"]});
    f.pick("ED_PASTE");
    // Shopping's Phone value has no folder in B ("Telephone" there).
    QCOMPARE(f.status(),
             QStringLiteral("Pasted items; skipped 1 field values without a unique compatible destination field."));
    QCOMPARE(f.statusTimeout(), 8000);
    const LarkModel &b = f.b.model();
    const LarkGid dentist = b.item(f.b.gid["Call Ann"])->nex;
    QCOMPARE(b.item(dentist)->text, QStringLiteral("Dentist"));
    QCOMPARE(b.folderValue(dentist, b.findFolderByName(u"Notes")).toString(), QStringLiteral("teeth"));
    QCOMPARE(b.folderValue(dentist, kAppointments).toString(), QStringLiteral("2024-03-05 10:00-11:00"));
    // The appointment also has details besides its text, and they have to arrive with it.
    QCOMPARE(b.folderValueDetails(dentist, kAppointments).start_time, 121);
    // The Call Ann at the end is the pasted copy, as the list starts behind the original.
    QCOMPARE(itemsAfter(b, f.b.gid["Call Ann"], 6),
             (QStringList{"Dentist", "\tBring card", "Shopping", "\tMilk", "\tEggs", "Call Ann"}));
    // The copy also has a row, so it fits what B's notepad shows.
    QVERIFY(f.b.view->rowOf(dentist) >= 0);

    // Selected Items Only carries no values, so nothing is said of skipped ones.
    f.window->statusBarWidget()->showMessage(QString(), 0);
    f.activate(f.a);
    f.select(f.a, {f.a.gid["Shopping"]});
    f.pick("ED_COPY_NOSUBITEM");
    f.activate(f.b);
    f.select(f.b, {f.b.gid["Milk"]});
    f.pick("ED_PASTE");
    QCOMPARE(b.item(b.item(f.b.gid["Milk"])->nex)->text, QStringLiteral("Shopping"));
    // The message of the first paste was cleared before this one, so it cannot be what is read
    // here.
    QVERIFY(!f.status().startsWith(QStringLiteral("Pasted items; skipped")));

    // B is the active window, so this takes back the paste there and Milk is followed by Eggs
    // again.
    f.pick("ED_UNDO");
    QCOMPARE(b.item(f.b.gid["Milk"])->nex, f.b.gid["Eggs"]);
}

// The clipboard text becomes one item with its line breaks kept, where an ordinary paste would
// make an item of each line.
void TestPasteCommands::oneItemBlock()
{
    PasteFixture f;
    QVERIFY(f.open());
    putText(QStringLiteral("first\nsecond\nthird"));
    f.select(f.a, {f.a.gid["Call Ann"]});
    const qsizetype items = f.a.model().items.size();
    f.pick("ED_PASTE_BLOCK");
    // Three lines, but one item more.
    QCOMPARE(f.a.model().items.size(), items + 1);
    const LarkGid made = f.a.view->currentItem();
    QCOMPARE(f.a.model().item(made)->text, QStringLiteral("first\nsecond\nthird"));
    QCOMPARE(f.a.model().item(made)->prv, f.a.gid["Call Ann"]);

    // A read-only view takes nothing, by the menu or by the key.
    f.a.view->setReadOnly(true);
    // Three ways in are tried on the read-only view: the menu entry for the block, its key and the
    // ordinary paste. The item count has to stand still through all of them.
    f.pick("ED_PASTE_BLOCK");
    QTest::keyClick(f.a.view, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    f.pick("ED_PASTE");
    QCOMPARE(f.a.model().items.size(), items + 1);
    QCOMPARE(f.status(), QStringLiteral("Read-only mode — editing is disabled"));
}

// The first line names the columns: ItemText is the item's own text, and "phone" finds the folder
// Phone in spite of the small letter.
void TestPasteCommands::withColumns()
{
    PasteFixture f;
    QVERIFY(f.open());
    LarkGid email = 0;
    {
        // The Email folder is made directly in the document, and the scope ends the edit before
        // the paste begins one.
        LarkEdit edit(*f.a.files->document());
        email = edit.createFolder(QStringLiteral("Email"), LarkFolder::Text);
        QVERIFY(edit.commit());
    }
    putText(QStringLiteral("ItemText\tphone\temail\nBob\t555\tb@x\n\t1\t2"));
    f.select(f.a, {f.a.gid["Call Ann"]});
    QTest::keyClick(f.a.view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    const LarkGid bob = f.a.model().item(f.a.gid["Call Ann"])->nex;
    QCOMPARE(f.a.model().item(bob)->text, QStringLiteral("Bob"));
    // The third line has values but no item text, so nothing is made from it and Bob stays the
    // last item.
    QCOMPARE(f.a.model().item(bob)->nex, LarkGid(0));
    QCOMPARE(f.a.model().folderValue(bob, f.a.model().findFolderByName(u"Phone")).toString(), QStringLiteral("555"));
    QCOMPARE(f.a.model().folderValue(bob, email).toString(), QStringLiteral("b@x"));
    QCOMPARE(f.a.view->currentItem(), bob);
    QCOMPARE(f.status(), QStringLiteral("Pasted items with column values"));
    QCOMPARE(f.statusTimeout(), 2000);
}

// Makes each insert of an item fail in the database and checks that a failed paste leaves no
// trace: the outline is unchanged, the status bar says so, and the undo history still ends at the
// last good edit.
void TestPasteCommands::failedWrite()
{
    PasteFixture f;
    QVERIFY(f.open());
    LarkDocument *doc = f.a.files->document();
    // An edit that succeeds before the failures, so that there is something for Undo to reach at
    // the end.
    QVERIFY(doc->setItemText(f.a.gid["Milk"], QStringLiteral("Oat milk")));
    // A temporary trigger belongs to this one connection and is not stored in the file.
    // RAISE(ABORT) undoes the failing statement and returns an error to the code that ran it.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*doc).connection(),
                          "CREATE TEMP TRIGGER no_items BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT,'no'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    f.select(f.a, {f.a.gid["Shopping"]});
    f.pick("ED_COPY");
    const QStringList before = itemsAfter(doc->model(), f.a.gid["Dentist"], 20);
    for (const char *command : {"ED_PASTE", "ED_PASTE_BLOCK"}) {
        // Clears the message, so that the second command cannot pass on what the first one left
        // behind.
        f.window->statusBarWidget()->showMessage(QString(), 0);
        f.select(f.a, {f.a.gid["Call Ann"]});
        f.pick(command);
        QCOMPARE(f.status(), QStringLiteral("Could not paste items. No items were pasted."));
        QCOMPARE(f.statusTimeout(), 8000);
        // The model in memory has to match too, not just the database.
        QCOMPARE(itemsAfter(doc->model(), f.a.gid["Dentist"], 20), before);
    }
    putText(QStringLiteral("x\t1"));
    f.pick("ED_PASTE_COLS");
    QCOMPARE(f.status(), QStringLiteral("Could not paste items. No items were pasted."));
    QCOMPARE(itemsAfter(doc->model(), f.a.gid["Dentist"], 20), before);
    // Undo still takes back the edit from before the failures.
    f.pick("ED_UNDO");
    // Back from "Oat milk" to "Milk": the failed pastes added no undo steps of their own.
    QCOMPARE(doc->model().item(f.a.gid["Milk"])->text, QStringLiteral("Milk"));
}

// What Ctrl+V does in an open cell depends on the clipboard. Plain text goes into the cell at the
// cursor, while items close the cell and are pasted after it.
void TestPasteCommands::insideAnOpenCell()
{
    PasteFixture f;
    QVERIFY(f.open());
    const LarkGid milk = f.a.gid["Milk"];
    LarkCellEditor *editor = nullptr;
    LarkTextEditImpl *text = nullptr;
    f.openCell(milk, &editor, &text);
    // The checks inside openCell() return from the helper alone, so the test has to stop here
    // before it uses pointers that may still be null.
    if (QTest::currentTestFailed())
        return;
    QTextCursor cursor = text->textCursor();
    // The cursor goes behind "Milk", so that " one\ntwo" is added and nothing is replaced.
    cursor.movePosition(QTextCursor::End);
    text->setTextCursor(cursor);
    putText(QStringLiteral(" one\ntwo"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    // The cell stays open, and the line break goes into its text instead of starting a new item.
    QVERIFY(editor->isEditing());
    QCOMPARE(text->toPlainText(), QStringLiteral("Milk one\ntwo"));

    // With items on the clipboard the cell is committed first, then the items come.
    auto *data = new QMimeData;
    QByteArray block;
    // Builds the same kind of block that a Copy puts on the clipboard, here for Call Ann.
    QVERIFY(buildClipboardItemBlock(f.a.model(), {f.a.gid["Call Ann"]}, false, &block));
    data->setData(QString::fromLatin1(kClipboardItemBlockMime), block);
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    // (The cell may open again on the pasted item, which is now current.)
    QVERIFY(!editor->isEditing() || editor->editedItem() != milk);
    // The typed text must be saved before the items arrive, or the paste would lose it.
    QCOMPARE(f.a.model().item(milk)->text, QStringLiteral("Milk one\ntwo"));
    const LarkGid pasted = f.a.model().item(milk)->nex;
    QCOMPARE(f.a.model().item(pasted)->text, QStringLiteral("Call Ann"));

    // Undo with an open cell that has changes cancels only the edit.
    f.a.panel->openEditorOnItem(milk, f.a.view);
    QTRY_VERIFY(editor->isEditing());
    // Gives the cell an unsaved change, so that Undo has something to cancel there.
    editor->richTextEditor()->insertPlainText(QStringLiteral("!"));
    // The first Undo closes the cell and leaves the pasted item alone; the second one below
    // reaches the paste itself.
    f.pick("ED_UNDO");
    QVERIFY(!editor->isEditing());
    QVERIFY(f.a.model().item(pasted));
    f.pick("ED_UNDO");
    QVERIFY(!f.a.model().item(pasted));
}

// Select All and Copy in an open cell, Down to the next item, Paste: the text
// copied comes into the next cell as typed text.
// Under X a clipboard no program owns offers data without a single format; the
// text controls' own paste read its first format and crashed. Pasting it is
// pasting nothing, in a cell and in any other text field.
void TestPasteCommands::emptyClipboardPastesNothing_data()
{
    // The number picks the case in the switch of emptyClipboardPastesNothing().
    QTest::addColumn<int>("route");
    QTest::newRow("Ctrl+V in an open cell") << 0;
    QTest::newRow("the key straight to the cell's text") << 1;
    QTest::newRow("Edit > Paste with a cell open") << 2;
    QTest::newRow("Ctrl+V in a plain text field") << 3;
}

void TestPasteCommands::emptyClipboardPastesNothing()
{
    QFETCH(int, route);
    PasteFixture f;
    QVERIFY(f.open());
    const LarkGid milk = f.a.gid["Milk"];
    const qsizetype items = f.a.model().items.size();
    LarkCellEditor *editor = nullptr;
    LarkTextEditImpl *text = nullptr;
    f.openCell(milk, &editor, &text);
    if (QTest::currentTestFailed())
        return;
    // An object without a single format stands for a clipboard that no program owns. The clipboard
    // takes ownership of it.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    // A text field outside the main window, which shows that the rule does not hang on the cell
    // editor.
    QTextEdit field;
    field.setPlainText(QStringLiteral("note"));
    switch (route) {
    case 0:
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        break;
    case 1: {
        // sendEvent() hands the press straight to the widget. keyClick() gives shortcuts a chance
        // first, so the menu's own handling could hide what the text control does.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(text, &press);
        break;
    }
    case 2:
        f.pick("ED_PASTE");
        break;
    default:
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    // The last four checks hold for all routes: the field, the open cell, its text and the number
    // of items stay as they were.
    QCOMPARE(field.toPlainText(), QStringLiteral("note"));
    QVERIFY(editor->isEditing());
    QCOMPARE(text->toPlainText(), QStringLiteral("Milk"));
    QCOMPARE(f.a.model().items.size(), items);
}

// Runs the Markdown, OPML and RTF entries of the Edit menu. The ones ending in OUTLINE keep the
// nesting; plain ED_PASTE_RTF puts its lines on one level.
void TestPasteCommands::structuredFromTheMenu()
{
    PasteFixture f;
    QVERIFY(f.open());
    const LarkGid ann = f.a.gid["Call Ann"];
    // Four items come out of this. The heading and the list entries start on the same level, the
    // indented entry becomes a child of "first", and the rule at the end makes nothing. The line
    // ends are CR LF, and no CR may be left in the texts.
    putText(QStringLiteral("# Plan\r\n- **first**\r\n    - nested\r\n1. second\r\n\r\n---\r\n"));
    f.select(f.a, {ann});
    f.pick("ED_PASTE_MD_OUTLINE");
    QCOMPARE(itemsAfter(f.a.model(), ann, 4), (QStringList{"Plan", "first", "\tnested", "second"}));
    const LarkGid plan = f.a.model().item(ann)->nex;
    // The heading and the `**first**` entry both carry the flag, while the marks themselves are
    // gone from the text.
    QCOMPARE(f.a.model().item(plan)->format_flags, quint8(1));
    QCOMPARE(f.a.model().item(f.a.model().item(plan)->nex)->format_flags, quint8(1));
    // The last item made is current; one Undo takes the whole paste back.
    QCOMPARE(f.a.model().item(f.a.view->currentItem())->text, QStringLiteral("second"));
    f.pick("ED_UNDO");
    QVERIFY(!f.a.model().item(plan));

    f.select(f.a, {ann});
    putText(QStringLiteral("<opml><body><outline text=\"x\"><outline text=\"y\"/></outline></body></opml>"));
    f.pick("ED_PASTE_OPML_OUTLINE");
    QCOMPARE(itemsAfter(f.a.model(), ann, 2), (QStringList{"x", "\ty"}));
    QCOMPARE(f.status(), QStringLiteral("Pasted 2 items from OPML"));
    QCOMPARE(f.statusTimeout(), 5000);
    putText(QStringLiteral("no outline here"));
    // Counted after the OPML paste that worked, so it shows that the refused one below added
    // nothing.
    const qsizetype items = f.a.model().items.size();
    f.pick("ED_PASTE_OPML");
    QCOMPARE(f.status(), QStringLiteral("Clipboard does not contain OPML data"));
    QCOMPARE(f.statusTimeout(), 3000);
    QCOMPARE(f.a.model().items.size(), items);

    f.select(f.a, {ann});
    putText(QStringLiteral("r0\n\tr1\n\t\tr2"));
    // The clipboard has plain text and no RTF, yet the command still pastes. The leading tabs are
    // dropped and give no levels.
    f.pick("ED_PASTE_RTF");
    QCOMPARE(itemsAfter(f.a.model(), ann, 3), (QStringList{"r0", "r1", "r2"}));
}

// The structured pastes report a failed write in a message box, unlike the plain ones in
// failedWrite(), which use the status bar.
void TestPasteCommands::structuredFailureWarning()
{
    PasteFixture f;
    QVERIFY(f.open());
    LarkDocument *doc = f.a.files->document();
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*doc).connection(),
                          "CREATE TEMP TRIGGER no_items BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT,'no'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const QStringList before = itemsAfter(doc->model(), f.a.gid["Dentist"], 20);
    putText(QStringLiteral("- a\n  - b"));
    f.select(f.a, {f.a.gid["Call Ann"]});
    // The paste runs inside nextMessage(), which returns what the box said.
    const ShownMessage shown = nextMessage([&] { f.pick("ED_PASTE_MD_OUTLINE"); });
    QCOMPARE(shown.title, QStringLiteral("Paste"));
    QCOMPARE(shown.text, QStringLiteral("Could not paste items. No items were pasted."));
    QCOMPARE(itemsAfter(doc->model(), f.a.gid["Dentist"], 20), before);
}

void TestPasteCommands::pasteSpecialChoices_data()
{
    // `kind` selects the clipboard contents that pasteSpecialChoices() builds.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("formats");

    // The choices for plain text. An item block alongside it adds no row of its own, only an entry
    // in the line of formats.
    const QStringList text{"Normal Paste",  "As Single Item Block",       "With Column Values (TSV)",
                           "Markdown Text", "Markdown Text with Outline", "OPML Outline",
                           "OPML with Hierarchy"};
    QTest::newRow("empty") << "empty" << QStringList{"Normal Paste"} << "Available formats: (none)";
    QTest::newRow("this program's copy") << "items" << text << "Available formats: Ecco, Plain text";
    QTest::newRow("rtf alone") << "rtf" << QStringList{"Normal Paste", "RTF Text", "RTF Text with Outline"}
                               << "Available formats: RTF";
    QTest::newRow("opml xml") << "opml" << QStringList{"Normal Paste", "OPML Outline", "OPML with Hierarchy"}
                              << "Available formats: XML/OPML";
}

void TestPasteCommands::pasteSpecialChoices()
{
    QFETCH(QString, kind);
    QMimeData data;
    // "empty" matches none of the branches, so the data has no format at all; the dialog still
    // offers Normal Paste.
    if (kind == "items") {
        data.setText(QStringLiteral("a"));
        // "x" is no real item block. The dialog goes by the formats on offer, so the contents do
        // not matter here.
        data.setData(QString::fromLatin1(kClipboardItemBlockMime), QByteArray("x"));
    } else if (kind == "rtf") {
        data.setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1 a}"));
    } else if (kind == "opml") {
        data.setData(QStringLiteral("text/x-opml+xml"), QByteArray("<opml/>"));
    }
    // The dialog gets a pointer to `data`, which is declared first and therefore outlives it.
    DialogPasteSpecial dialog(&data);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Paste Special"));
    QCOMPARE(dialog.size(), QSize(340, 280));
    QStringList captions;
    for (int i = 0; i < dialog.list()->count(); ++i)
        captions << dialog.list()->item(i)->text();
    QCOMPARE(captions, FETCHED(QStringList, captions));
    // The first row is preselected, so OK without a choice means Normal Paste.
    QCOMPARE(dialog.list()->currentRow(), 0);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("formats"))->text(), FETCHED(QString, formats));
}

void TestPasteCommands::pasteSpecialRunsTheChoice()
{
    PasteFixture f;
    QVERIFY(f.open());
    const int pasteSpecial = CommandIds::PASTE_SPECIAL;
    const LarkGid ann = f.a.gid["Call Ann"];
    QGuiApplication::clipboard()->clear();
    f.select(f.a, {ann});
    // With an empty clipboard the command stops at a status message and opens no dialog, so there
    // is none to answer.
    f.window->dispatchCommand(pasteSpecial);
    QCOMPARE(f.status(), QStringLiteral("Clipboard is empty"));

    putText(QStringLiteral("a\n\tb"));
    // Cancel does nothing.
    QVERIFY(answerNextModal([&] { f.window->dispatchCommand(pasteSpecial); },
                            [](QWidget *w) { clickButtonLabelled(w, QStringLiteral("Cancel")); }));
    // Call Ann is the last item of the document and still has nothing after it.
    QCOMPARE(f.a.model().item(ann)->nex, LarkGid(0));
    // Normal Paste is Ctrl+V: "a" with the child "b".
    QVERIFY(answerNextModal([&] { f.window->dispatchCommand(pasteSpecial); },
                            [](QWidget *w) { clickButtonLabelled(w, QStringLiteral("OK")); }));
    QCOMPARE(itemsAfter(f.a.model(), ann, 2), (QStringList{"a", "\tb"}));
    // A row picked by Enter runs its own command.
    f.select(f.a, {ann});
    // Call Ann is selected again, so the new item goes right behind it and pushes the earlier "a"
    // further down.
    QVERIFY(answerNextModal([&] { f.window->dispatchCommand(pasteSpecial); }, [](QWidget *w) {
        auto *list = w->findChild<QListWidget *>();
        list->setCurrentRow(1); // As Single Item Block
        // Sends the signal that Enter on a row gives; it closes the dialog with that row's
        // command, without a click on OK.
        emit list->itemActivated(list->currentItem());
    }));
    QCOMPARE(f.a.model().item(f.a.model().item(ann)->nex)->text, QStringLiteral("a\n\tb"));

    // A read-only view refuses before any dialog opens.
    f.a.view->setReadOnly(true);
    // False means that no dialog came up, so nothing had to be closed.
    QVERIFY(!answerNextModal([&] { f.window->dispatchCommand(pasteSpecial); }, [](QWidget *) {}));
    QCOMPARE(f.status(), QStringLiteral("Read-only mode — editing is disabled"));
}

// Starts this same program again on a virtual X display, because another program has to own the
// clipboard there. The child runs TestPasteOnX, and its exit code and printed totals decide the
// result.
void TestPasteCommands::onARealXDisplay()
{
    // xclip is looked for as well: without it the child could not fill the clipboard.
    if (!xvfbAvailable() || QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("xvfb-run or xclip is not installed");
    const XvfbChildRun run = runSelfOnXvfb(kXChildVariable, QStringLiteral("1280x800x24"), 120000);
    QVERIFY2(run.finished, ("the child on the X display did not finish\n" + run.output).constData());
    // The child's report ends with what went wrong.
    const QByteArray failures = run.output.right(3000);
    QVERIFY2(run.exitCode == 0, failures.constData());
    // Qt Test counts initTestCase() and cleanupTestCase() as passes, so two tests make 4. Another
    // test in TestPasteOnX raises this number.
    QVERIFY2(run.output.contains("Totals: 4 passed, 0 failed"), failures.constData());
}

// Written out instead of QTEST_MAIN because the program holds two test classes, and the
// environment decides which of them runs.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kXChildVariable)) {
        TestPasteOnX onX;
        return QTest::qExec(&onX, argc, argv);
    }
    TestPasteCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pastecommands.moc"
