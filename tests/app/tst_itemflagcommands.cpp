// Item > Mark as Done, Lock/Unlock Item, Mark/Unmark, Gather Marked, Unmark
// All, Select > Stick Select and Show Item Info in the main window, through
// their keys, menu entries and the mouse: what the view, the file and the
// status bar hold afterwards, what one Undo brings back, and that a refused
// or failed command leaves the file as it was.

#include "itemsfixture.h"
#include "filevalue.h"
#include "nextmodal.h"

#include "model/treeintegrity.h"
#include "platform/settingspaths.h"
#include "storage/larkdocumentaccess.h"

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Id that undo() hands to commandAction. The tests find Undo by this number and not by a name, so
// it has to match the program's own id for that command.
constexpr int kUndoItemFlagCommands = 1151;
// Compared character for character with the status bar, so a change of wording in the program
// needs the same change here. Of the two flag commands tested for a failed write, Mark reports
// this text, while Mark as Done has its own in the data row.
const QString kFlagsFailed = QStringLiteral("Could not save item flags. No items were changed.");
const QString kGatherFailed =
    QStringLiteral("Could not gather items. No items were changed; check for locked items or database errors.");
// The two gate texts belong to commands refused before anything is written. Mark as Done meets
// both; Gather Marked shows the read-only one, but answers a locked item with kGatherFailed.
const QString kReadOnlyGate = QStringLiteral("Read-only mode — editing is disabled");
const QString kLockGate = QStringLiteral("An affected item is locked — unlock it first");

// Counts the statements the program runs on its connection whose SQL starts
// with a prefix, from start() until the counter goes.
class StatementCounter
{
public:
    // Registers this object's own address with SQLite, so it must stay in place while tracing runs
    // and must go before the connection closes. A connection has one trace callback: a second
    // counter on the same connection would displace the first.
    StatementCounter(sqlite3 *db, const char *prefix) : m_db(db), m_prefix(prefix)
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCounter::onStatement, this);
    }
    // An empty event mask switches tracing off. Without it SQLite would go on calling onStatement
    // with the address of a destroyed counter.
    ~StatementCounter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int count() const { return m_count; }
    // Starts the count afresh in the middle of a test, so that the setup steps before it do not
    // weigh on the next comparison.
    void reset() { m_count = 0; }

private:
    // Static because SQLite takes a plain C function; the counter comes back through the context
    // pointer given at registration. The unnamed third argument is the prepared statement, the
    // last one its SQL text.
    static int onStatement(unsigned, void *self, void *, void *sql)
    {
        auto *counter = static_cast<StatementCounter *>(self);
        // The match is exact in case and spacing and holds only at the start of the text. If the
        // program's UPDATE were worded differently the count would stay 0 and the comparisons
        // would fail.
        if (QByteArray(static_cast<const char *>(sql)).startsWith(counter->m_prefix))
            ++counter->m_count;
        return 0;
    }
    // Borrowed from the open document, never closed here.
    sqlite3 *m_db;
    QByteArray m_prefix;
    int m_count = 0;
};

} // namespace

// Each test builds a small outline in a file of its own through ItemsFixture, sets flags, runs one
// command by key, menu or mouse, and then compares three places: the model in memory, the file
// read by its path, and the status bar. Tests of a refusal take a fileDump after the setup and
// before the command, so that equal dumps show the command itself wrote nothing.
class TestItemFlagCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts up across all tests and data rows, since they share one temporary directory. No test
    // then meets a file left by an earlier one.
    int m_files = 0;

    // Increments before use: the first call gives flags1.lkb, the second flags2.lkb. Each call
    // yields a new name, so keep the result, or use f.path, to reach the same file again.
    QString nextPath() { return m_dir.filePath(QStringLiteral("flags%1.lkb").arg(++m_files)); }

    // Triggers the window's own Undo action instead of calling the document, so the tests cover
    // the way a user takes.
    void undo(ItemsFixture &f) { f.window->commandAction(kUndoItemFlagCommands)->trigger(); }

    // One flag column of the named items in the file, in the order given.
    static QString stored(const ItemsFixture &f, const char *column, const QStringList &words)
    {
        // Runs one query per word and joins the answers with blanks, so A not done and B done
        // reads "0 1". The column name goes into the SQL as text because an identifier cannot be
        // bound as a parameter.
        QStringList values;
        for (const QString &w : words)
            values.append(fileValue(f.path, QStringLiteral("SELECT %1 FROM items WHERE gid = %2")
                                                .arg(QLatin1String(column))
                                                .arg(f.gid.value(w))));
        return values.join(QLatin1Char(' '));
    }

    // The pointer to member picks which flag to read, for example &LarkNode::done. The result has
    // the same form as that of stored(), so one expected string serves both the model and the
    // file. Every word must name an item of the open document, as the node is used without a null
    // check.
    static QString inModel(const ItemsFixture &f, bool LarkNode::*flag, const QStringList &words)
    {
        QStringList values;
        for (const QString &w : words)
            values.append(f.doc->model().item(f.gid.value(w))->*flag ? QStringLiteral("1") : QStringLiteral("0"));
        return values.join(QLatin1Char(' '));
    }

    // Opens the outline with the given marks and locks already in the file.
    bool openWith(ItemsFixture &f, const QString &outline, const QStringList &marked, const QStringList &locked = {})
    {
        // In the outline text blanks separate the items and each leading > means one level deeper:
        // "A >A1 B" is A with the sub-item A1, followed by B. A false return means the setup
        // failed, so callers wrap this in QVERIFY.
        if (!f.create(nextPath(), outline) || !f.open())
            return false;
        for (const QString &w : marked)
            if (!f.setFlag(w, LarkEdit::Marked, true))
                return false;
        // Locks come after marks, so an item in both lists is still unlocked when its mark is set.
        // unmarkAllWithALockedMarkedItem relies on this for A.
        for (const QString &w : locked)
            if (!f.setFlag(w, LarkEdit::Locked, true))
                return false;
        // Lets events queued by the setup run before the test selects items or presses keys.
        QTest::qWait(0);
        return true;
    }

private slots:
    void initTestCase()
    {
        // Test mode has to be on, and both names set, before settingsIniPath() is asked, because
        // standard paths depend on them. Otherwise the run could work on the user's real settings.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_itemflagcommands"));
        settingsFilePath() = MainWindow::settingsIniPath();
        // Settings left by an earlier run would carry over into this one.
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    // ---- Mark as Done ---------------------------------------------------------------------

    void markDoneTogglesTheSelection()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B C")));
        QVERIFY(f.open());
        QVERIFY(f.setFlag(QStringLiteral("B"), LarkEdit::Done, true));
        const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
        // Created after B was set, so that write is not counted. Being declared after the fixture,
        // it is also destroyed before it, while the connection is still there.
        StatementCounter updates(LarkDocumentAccess::db(*f.doc).connection(), "UPDATE items SET done");

        // A mixed selection is set everywhere first: only A's row changes.
        f.select(ab);
        f.press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(inModel(f, &LarkNode::done, ab), QStringLiteral("1 1"));
        QCOMPARE(stored(f, "done", ab), QStringLiteral("1 1"));
        QCOMPARE(updates.count(), 1);
        // C lies outside the selection and must not be touched.
        QCOMPARE(stored(f, "done", {QStringLiteral("C")}), QStringLiteral("0"));

        // Undo restores each item's own earlier value: A returns to 0, while B keeps the 1 it had
        // before the command. Clearing both would be wrong.
        undo(f);
        QCOMPARE(inModel(f, &LarkNode::done, ab), QStringLiteral("0 1"));
        QCOMPARE(stored(f, "done", ab), QStringLiteral("0 1"));

        // Brings both items to done again, as the start for the clearing press.
        f.select(ab);
        f.press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        // Drops what the first two presses and the Undo added, so the 2 expected below stands for
        // the clearing press alone: one row each for A and B.
        updates.reset();
        // All done: a second press clears both.
        f.press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(inModel(f, &LarkNode::done, ab), QStringLiteral("0 0"));
        QCOMPARE(stored(f, "done", ab), QStringLiteral("0 0"));
        QCOMPARE(updates.count(), 2);
    }

    void markDoneFromTheContextMenu()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B")));
        QVERIFY(f.open());
        f.setCurrentQuietly(QStringLiteral("B"));
        QTest::qWait(0);
        // The caller owns the menu it gets. It is never shown; its entry is found by its exact
        // text, mnemonic ampersand included, and triggered directly.
        std::unique_ptr<QMenu> menu(f.window->createItemContextMenu());
        QAction *entry = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("&Mark as Done"))
                entry = a;
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        // With no selection made, the command acts on the current item B and leaves A alone.
        QCOMPARE(stored(f, "done", {QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("0 1"));
    }

    void markDoneRefused_data()
    {
        QTest::addColumn<bool>("readOnlyView");
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only view") << true << kReadOnlyGate;
        QTest::newRow("locked item") << false << kLockGate;
    }

    void markDoneRefused()
    {
        QFETCH(bool, readOnlyView);
        QFETCH(QString, message);
        ItemsFixture f;
        // Only the second row locks B. The read-only row has no lock at all, so its message can
        // come only from the state of the view.
        QVERIFY(openWith(f, QStringLiteral("A B"), {}, readOnlyView ? QStringList() : QStringList{"B"}));
        if (readOnlyView)
            f.view->setReadOnly(true);
        // Taken after the lock was written, so a difference later could stem only from the
        // command.
        const QString before = fileDump(f.path);
        f.select({QStringLiteral("A"), QStringLiteral("B")});
        f.press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.status(), message);
        // A is not locked, yet it must stay undone as well: one locked item refuses the command
        // for the whole selection.
        QCOMPARE(inModel(f, &LarkNode::done, {QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("0 0"));
        QCOMPARE(fileDump(f.path), before);
    }

    // ---- Mark and Lock ----------------------------------------------------------------------

    void markToggles_data()
    {
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("after"); // A B C in the file
        // Number of rows the command may write, which is the number of items whose mark really
        // changes. With only B marked, A alone is written, hence 1; with both or neither marked,
        // 2.
        QTest::addColumn<int>("written");
        QTest::newRow("all marked: every mark goes") << QStringList{"A", "B"} << "0 0 0" << 2;
        QTest::newRow("mixed: every item marked") << QStringList{"B"} << "1 1 0" << 1;
        QTest::newRow("none marked") << QStringList{} << "1 1 0" << 2;
    }

    void markToggles()
    {
        QFETCH(QStringList, marked);
        QFETCH(QString, after);
        QFETCH(int, written);
        ItemsFixture f;
        QVERIFY(openWith(f, QStringLiteral("A B C"), marked));
        const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        // Kept for the Undo check at the end. In the mixed row it is "0 1 0": the command makes it
        // "1 1 0", and Undo must return to "0 1 0", not to all zeros.
        const QString modelBefore = inModel(f, &LarkNode::marked, abc);
        StatementCounter updates(LarkDocumentAccess::db(*f.doc).connection(), "UPDATE items SET marked");
        f.select({QStringLiteral("A"), QStringLiteral("B")});
        f.press(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(stored(f, "marked", abc), after);
        QCOMPARE(inModel(f, &LarkNode::marked, abc), after);
        QCOMPARE(updates.count(), written);
        undo(f);
        QCOMPARE(inModel(f, &LarkNode::marked, abc), modelBefore);
    }

    void lockEntryUnlocksALockedItem()
    {
        ItemsFixture f;
        QVERIFY(openWith(f, QStringLiteral("A B"), {}, {QStringLiteral("B")}));
        f.setCurrentQuietly(QStringLiteral("B"));
        // The lock that stops Mark as Done must not stop this command, or a locked item could
        // never be unlocked. The first pick clears the lock, the second sets it again.
        f.pick("IT_LOCK");
        QCOMPARE(stored(f, "locked", {QStringLiteral("B")}), QStringLiteral("0"));
        QVERIFY(!f.doc->model().item(f.gid.value(QStringLiteral("B")))->locked);
        f.pick("IT_LOCK");
        QCOMPARE(stored(f, "locked", {QStringLiteral("B")}), QStringLiteral("1"));
    }

    void failedWriteKeepsEveryFlag_data()
    {
        QTest::addColumn<QString>("column");
        // The key travels as an int in the test data and is turned back into Qt::Key when pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("Mark") << "marked" << int(Qt::Key_M) << kFlagsFailed;
        QTest::newRow("Mark as Done") << "done" << int(Qt::Key_D)
                                      << QStringLiteral("Could not save completion status. No items were changed.");
    }

    void failedWriteKeepsEveryFlag()
    {
        QFETCH(QString, column);
        QFETCH(int, key);
        QFETCH(QString, message);
        ItemsFixture f;
        QVERIFY(openWith(f, QStringLiteral("A B C"), {}));
        // The second item's row refuses, after the first was written.
        const QByteArray trigger = QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF %1 ON items "
                                                  "WHEN NEW.gid = %2 BEGIN SELECT RAISE(ABORT, 'no'); END")
                                       .arg(column)
                                       .arg(f.gid.value(QStringLiteral("B")))
                                       .toUtf8();
        QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*f.doc).connection(), trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        const QString before = fileDump(f.path);
        f.select({QStringLiteral("A"), QStringLiteral("B")});
        // Done is Ctrl+Shift+D and Mark is Ctrl+M, so Shift depends on the row.
        const Qt::KeyboardModifiers shift = key == Qt::Key_D ? Qt::ShiftModifier : Qt::NoModifier;
        f.press(Qt::Key(key), Qt::ControlModifier | shift);
        QCOMPARE(f.status(), message);
        // The failure messages tested here stay up for eight seconds.
        QCOMPARE(f.window->statusBarWidget()->messageTimeoutMs(), 8000);
        // Checks the model for both flags in either row. A must not keep a value in memory that
        // the file never got.
        for (bool LarkNode::*flag : {&LarkNode::marked, &LarkNode::done})
            QCOMPARE(inModel(f, flag, {QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("0 0"));
        QCOMPARE(fileDump(f.path), before);
    }

    // ---- Gather Marked -----------------------------------------------------------------------

    void gatherMovesTheMarkedItems_data()
    {
        QTest::addColumn<bool>("ownOrder");
        QTest::newRow("folder in outline order") << false;
        // The folder keeps its own list of top-level items (as after a drag);
        // the gathered ones take their new place in it.
        QTest::newRow("folder with its own order") << true;
    }

    void gatherMovesTheMarkedItems()
    {
        QFETCH(bool, ownOrder);
        ItemsFixture f;
        // Covers the different starting places: A with two levels below it, B1 already one level
        // deep under another parent, and D after the target with a sub-item of its own.
        const QString outline = QStringLiteral("A >A1 >>A1a B >B1 C D >D1");
        // A top-level item before the target, a sub-item and a top-level item
        // after it, two of them with sub-items.
        const QStringList marked{QStringLiteral("A"), QStringLiteral("B1"), QStringLiteral("D")};
        QVERIFY(openWith(f, outline, marked));
        if (ownOrder) {
            // Lives in its own block, so this edit is over before the command starts its own.
            LarkEdit edit(*f.doc, LarkEdit::KeepsUndo);
            // Lists the items in the same order as the outline, so both rows share one expected
            // result and only the way the order is kept differs.
            QList<LarkGid> top;
            for (const char *w : {"A", "B", "C", "D"})
                top.append(f.gid.value(QLatin1String(w)));
            QVERIFY(edit.setTopLevelItems(f.folders.first(), top));
            QVERIFY(edit.commit());
        }
        // C is the target. A, B1 and D become its sub-items in outline order and bring their own
        // sub-items along, so A1a goes from level two to level three. B1 stays at level one but
        // changes its parent from B to C, and B remains where it was.
        const QString gathered = QStringLiteral("B C >A >>A1 >>>A1a >B1 >D >>D1");
        const LarkGid c = f.gid.value(QStringLiteral("C"));

        f.setCurrentQuietly(QStringLiteral("C"));
        f.press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.outline(), gathered);
        // Counts the marked items only. A1, A1a and D1 move too, but come along with their
        // parents.
        QCOMPARE(f.status(), QStringLiteral("Gathered 3 items"));
        QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM items WHERE marked <> 0")), QStringLiteral("0"));
        // The view may catch up only after events have run, so this comparison retries, whereas
        // the file and the model are compared at once.
        QTRY_COMPARE(f.rows(), QStringLiteral("| B C A A1 A1a B1 D D1"));
        // The target remains the current item although the rows around it have moved.
        QCOMPARE(f.view->currentItem(), c);

        // One Undo puts all three back, marks and all.
        undo(f);
        QCOMPARE(f.outline(), outline);
        QCOMPARE(inModel(f, &LarkNode::marked, marked), QStringLiteral("1 1 1"));
        QTRY_COMPARE(f.rows(), QStringLiteral("| A A1 A1a B B1 C D D1"));

        // Gathers once more after the Undo, then closes and reopens, so that the outline and rows
        // below come from the file and not from what memory still held.
        f.setCurrentQuietly(QStringLiteral("C"));
        f.press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        f.close();
        QVERIFY(f.open());
        QCOMPARE(f.outline(), gathered);
        QCOMPARE(f.rows(), QStringLiteral("| B C A A1 A1a B1 D D1"));
        QString problem;
        // An outline that reads correctly could still have broken links between its nodes, so the
        // reloaded tree is checked as well.
        QVERIFY2(checkTreeIntegrity(f.doc->model(), &problem), qPrintable(problem));
    }

    void gatherWithNothingElseMarked()
    {
        ItemsFixture f;
        // The only marked item is the current one, which is the target itself, so nothing is left
        // to move. That is reported as nothing to do, not as a failure, and B keeps its mark.
        QVERIFY(openWith(f, QStringLiteral("A B"), {QStringLiteral("B")}));
        const QString before = fileDump(f.path);
        f.setCurrentQuietly(QStringLiteral("B"));
        f.press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.status(), QStringLiteral("No marked items to gather"));
        QCOMPARE(fileDump(f.path), before);
    }

    void gatherRefused_data()
    {
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QStringList>("locked");
        QTest::addColumn<QString>("current");
        // C could be moved by itself, but the locked A must stop the whole gathering.
        QTest::newRow("a locked marked item") << QStringList{"A", "C"} << QStringList{"A"} << "B";
        // A itself is free; its locked sub-item would have to move with it.
        QTest::newRow("a locked sub-item of a marked item") << QStringList{"A"} << QStringList{"A1"} << "B";
        // The target is locked, so it may not receive sub-items.
        QTest::newRow("a locked current item") << QStringList{"A"} << QStringList{"B"} << "B";
        // A would have to become a sub-item of its own sub-item A1, which would make a loop in the
        // tree.
        QTest::newRow("a marked ancestor of the current item") << QStringList{"A"} << QStringList{} << "A1";
    }

    void gatherRefused()
    {
        QFETCH(QStringList, marked);
        QFETCH(QStringList, locked);
        QFETCH(QString, current);
        ItemsFixture f;
        const QString outline = QStringLiteral("A >A1 B C");
        QVERIFY(openWith(f, outline, marked, locked));
        const QString before = fileDump(f.path);
        f.setCurrentQuietly(current);
        f.press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        // Every row ends in this one message, the locked ones too; kLockGate is not used for
        // gathering.
        QCOMPARE(f.status(), kGatherFailed);
        QCOMPARE(f.window->statusBarWidget()->messageTimeoutMs(), 8000);
        QCOMPARE(f.outline(), outline);
        QCOMPARE(fileDump(f.path), before);
    }

    void gatherInAReadOnlyView()
    {
        ItemsFixture f;
        // A is marked and B is the target, so the command would have work to do if the view were
        // writable.
        QVERIFY(openWith(f, QStringLiteral("A B"), {QStringLiteral("A")}));
        f.view->setReadOnly(true);
        const QString before = fileDump(f.path);
        f.setCurrentQuietly(QStringLiteral("B"));
        f.press(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.status(), kReadOnlyGate);
        QCOMPARE(fileDump(f.path), before);
    }

    // ---- Unmark All --------------------------------------------------------------------------

    void unmarkAllClearsEveryMark()
    {
        ItemsFixture f;
        QVERIFY(openWith(f, QStringLiteral("A >A1 B"), {QStringLiteral("A1"), QStringLiteral("B")}));
        // The current item is unmarked, and the marked ones are a sub-item and another top-level
        // item. The command must therefore reach the whole outline, not just the current item.
        f.setCurrentQuietly(QStringLiteral("A"));
        f.pick("IT_UNMARKALL");
        QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM items WHERE marked <> 0")), QStringLiteral("0"));
        undo(f);
        QCOMPARE(stored(f, "marked", {QStringLiteral("A1"), QStringLiteral("B")}), QStringLiteral("1 1"));
    }

    void unmarkAllWithALockedMarkedItem()
    {
        ItemsFixture f;
        QVERIFY(openWith(f, QStringLiteral("A B"), {QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("A")}));
        const QString before = fileDump(f.path);
        // B is current and unlocked, so nothing but the marked and locked A can cause the refusal.
        // B must keep its mark as well.
        f.setCurrentQuietly(QStringLiteral("B"));
        f.pick("IT_UNMARKALL");
        QCOMPARE(f.status(), QStringLiteral("Could not clear item marks. No items were changed."));
        QCOMPARE(f.window->statusBarWidget()->messageTimeoutMs(), 8000);
        QCOMPARE(inModel(f, &LarkNode::marked, {QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("1 1"));
        QCOMPARE(fileDump(f.path), before);
    }

    void unmarkAllWithoutMarksKeepsTheUndo()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B")));
        QVERIFY(f.open());
        f.setCurrentQuietly(QStringLiteral("A"));
        // Leaves one step on the undo stack for the check at the end.
        f.press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(stored(f, "done", {QStringLiteral("A")}), QStringLiteral("1"));
        const QString before = fileDump(f.path);
        f.pick("IT_UNMARKALL");
        QCOMPARE(fileDump(f.path), before);
        // Had the empty Unmark All added a step of its own, this Undo would take back that step
        // and A would still be done.
        undo(f);
        QCOMPARE(stored(f, "done", {QStringLiteral("A")}), QStringLiteral("0"));
    }

    // ---- Stick Select ------------------------------------------------------------------------

    void stickySelectToggles()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B C")));
        QVERIFY(f.open());
        const LarkGid a = f.gid.value(QStringLiteral("A"));
        const LarkGid c = f.gid.value(QStringLiteral("C"));
        // On the item's text: a press before it, on the bullet, takes the
        // item alone as the start of a drag.
        const auto click = [&](LarkOutlineView *view, LarkGid gid) {
            const QRect text = view->cellTextRect(view->rowOf(gid), 0);
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(text.left() + 4, text.center().y()));
        };
        // Sorted so that a comparison does not depend on the order in which the view hands out its
        // selection. The expected {a, c} relies on A having the smaller gid.
        const auto selected = [](LarkOutlineView *view) {
            QList<LarkGid> gids = view->selectedGids().values();
            std::sort(gids.begin(), gids.end());
            return gids;
        };
        f.setCurrentQuietly(QStringLiteral("A"));
        f.view->selectItems({a}, a);
        f.pick("IT_SELECT_STICKY");
        QVERIFY(f.view->stickySelect());
        QVERIFY(f.action("IT_SELECT_STICKY")->isChecked());

        // While sticky, a plain click on C adds it to the selection, and one on the already
        // selected A takes only A out.
        click(f.view, c);
        QCOMPARE(selected(f.view), (QList<LarkGid>{a, c}));
        click(f.view, a);
        QCOMPARE(selected(f.view), (QList<LarkGid>{c}));

        // Another view of the panel keeps plain clicks as they were, and the
        // check mark follows the view the command acts on.
        f.panel->addRightNotepadPanel(f.window->activeFileWindow()->currentNotepadIndex());
        LarkOutlineView *right = f.panel->rightNotepadViews().value(0);
        QVERIFY(right);
        right->setViewFolders(f.folders);
        right->refresh();
        QTest::qWait(0);
        right->setFocus(Qt::OtherFocusReason);
        // Asked for directly, so that the check mark is worked out for the view that has just
        // received the focus.
        f.window->refreshMenuStates();
        QVERIFY(!f.action("IT_SELECT_STICKY")->isChecked());
        // Starts from A alone, so a selection of just C afterwards shows that the click replaced
        // it and did not add to it.
        right->selectItems({a}, a);
        click(right, c);
        QCOMPARE(selected(right), (QList<LarkGid>{c}));
        f.view->setFocus(Qt::OtherFocusReason);
        f.window->refreshMenuStates();
        QVERIFY(f.action("IT_SELECT_STICKY")->isChecked());
    }

    // ---- Show Item Info ----------------------------------------------------------------------

    void itemInfoDialog()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B")));
        QVERIFY(f.open());
        // Read again after the dialog closes for the expected numbers; the dialog only shows the
        // item, so the node stays the same.
        const LarkNode *b = f.doc->model().item(f.gid.value(QStringLiteral("B")));
        const QString folder = f.doc->model().folder(f.folders.first())->name;
        f.setCurrentQuietly(QStringLiteral("B"));

        QString title;
        QString shown;
        QSize size;
        int okWidth = 0;
        // The pick does not return while the dialog is open, so the checks run inside the
        // callback. It copies title, size and text out by reference, since the dialog may be gone
        // afterwards.
        const int handled = answerModals([&] { f.pick("IT_INFO"); },
                                         {[&](QWidget *modal) {
                                             title = modal->windowTitle();
                                             size = modal->size();
                                             if (auto *text = modal->findChild<QPlainTextEdit *>()) {
                                                 shown = text->toPlainText();
                                                 QVERIFY(text->isReadOnly());
                                             }
                                             for (auto *button : modal->findChildren<QPushButton *>())
                                                 if (button->text() == QStringLiteral("&OK")) {
                                                     // The width is taken before the click that closes
                                                     // the dialog.
                                                     okWidth = button->width();
                                                     button->click();
                                                 }
                                         }});
        QCOMPARE(handled, 1);
        QCOMPARE(title, QStringLiteral("Item Information — GID %1").arg(b->gid));
        QCOMPARE(size, QSize(480, 400));
        QVERIFY(okWidth >= 75);
        // Gid, links and folder name come from the model, so the test does not depend on how ids
        // are given out. B is at top level, which gives Level 1 and par=0. The folder name fills
        // %5 in two places, as value and as membership.
        QCOMPARE(shown, QStringLiteral("Item GID: %1\nText: B\nLevel: 1\nDone: No\nMarked: No\nFormat: 0x00\n"
                                       "\nTree Links:\n  nex=%2  prv=%3  par=0  sis=%4\n"
                                       "\nFolder Values (1):\n  %5 = true\n"
                                       "\nMember of folders (1): %5\n")
                            .arg(b->gid)
                            .arg(b->nex)
                            .arg(b->prv)
                            .arg(b->sis)
                            .arg(folder));

        // With two items selected the entry is off.
        f.select({QStringLiteral("A"), QStringLiteral("B")});
        QTest::qWait(0);
        f.window->refreshMenuStates();
        QVERIFY(!f.action("IT_INFO")->isEnabled());
    }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestItemFlagCommands)
#include "tst_itemflagcommands.moc"
