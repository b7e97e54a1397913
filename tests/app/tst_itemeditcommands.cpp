// The Item menu's editing commands through their keys in the main window:
// adding beside, under and left of the current item, folding, indenting,
// splitting and joining, and Delete in the calendar; what the outline, the
// file and the status bar hold afterwards.

#include "itemsfixture.h"
#include "filevalue.h"
#include "nextmodal.h"

#include "model/wellknownfolders.h"
#include "platform/settingspaths.h"
#include "storage/datevalue.h"

#include <QFile>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kUndoItemEditCommands = 1151;
constexpr LarkGid kToDos = 15; // a tickler folder of every new document
// A fixed day keeps the calendar test independent of the date it runs on.
const QDate kDay(2024, 3, 5);

} // namespace

// Each test writes a small outline into a new file, opens it in a window and presses the real
// keys. In the outline strings the number of ">" before a name is its depth below the top level.
class TestItemEditCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString nextPath() { return m_dir.filePath(QStringLiteral("items%1.lkb").arg(++m_files)); }

    // Triggers the action directly, so an undo works the same whether the focus is in the outline
    // or in an editor. One call is one undo step, which the tests rely on to show that a command
    // is undone as a whole.
    void undo(ItemsFixture &f) { f.window->commandAction(kUndoItemEditCommands)->trigger(); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_itemeditcommands"));
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    void addBesideUnderAndLeft_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after"); // "*" is the new item; empty: nothing added

        QTest::newRow("Ctrl+Return: next sibling") << "A1" << int(Qt::Key_Return) << "A >A1 >* >A2 B";
        QTest::newRow("Ctrl+R: first child") << "A1" << int(Qt::Key_R) << "A >A1 >>* >A2 B";
        // The new item becomes the next sibling of the parent A. It therefore lands behind A2,
        // which still belongs to A, and not directly behind A1.
        QTest::newRow("Ctrl+L: after the parent's subtree") << "A1" << int(Qt::Key_L) << "A >A1 >A2 * B";
        // B has no parent to be placed beside, so the command must leave the outline as it is.
        QTest::newRow("Ctrl+L on a top-level item") << "B" << int(Qt::Key_L) << "";
    }

    void addBesideUnderAndLeft()
    {
        QFETCH(QString, current);
        QFETCH(int, key);
        QFETCH(QString, after);
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A >A1 >A2 B")));
        QVERIFY(f.open());
        const QString before = f.outline();
        // Ids are compared in the refused case rather than texts, so that even a new item with an
        // empty text would be noticed.
        const QList<LarkGid> itemsBefore = f.doc->model().itemsInOutlineOrder(false);
        f.setCurrent(current);
        f.press(Qt::Key(key), Qt::ControlModifier);
        if (after.isEmpty()) {
            QCOMPARE(f.doc->model().itemsInOutlineOrder(false), itemsBefore);
            return;
        }
        // The new item is current, with the editor coming up on it.
        const LarkGid made = f.view->currentItem();
        // Checks that the current item is none of those the fixture made; otherwise the "*" below
        // could mark an old item.
        QVERIFY(!f.gid.values().contains(made));
        QCOMPARE(f.outline(made), after);
        undo(f);
        QCOMPARE(f.outline(), before);
        QVERIFY(!f.doc->model().item(made));
    }

    void addFirstItemOfEmptyNotepad()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QString()));
        QVERIFY(f.open());
        // Without a current item the command has no neighbour to add beside, and must fall back to
        // the top level of the notepad.
        f.view->resetSelection();
        QCOMPARE(f.view->currentItem(), LarkGid(0));
        f.press(Qt::Key_Return, Qt::ControlModifier);
        const LarkGid made = f.view->currentItem();
        QVERIFY(f.doc->model().item(made));
        QCOMPARE(f.doc->model().item(made)->lvl, quint8(1));
        // The new item also has to be marked in the folder; its place in the outline alone does
        // not give it that value.
        QVERIFY(f.doc->model().folderValue(made, f.folders.first()).toBool());
    }

    void hideAndExpandKeepTheFold()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A >A1 >A2 B")));
        QVERIFY(f.open());
        f.setCurrent(QStringLiteral("A"));
        // The id is stored with the item, so it still finds A after the file has been closed and
        // opened again.
        const LarkGid a = f.gid.value(QStringLiteral("A"));

        // Expand on an expanded item changes nothing.
        f.press(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(f.rows(), QStringLiteral("| A A1 A2 B"));
        f.press(Qt::Key_H, Qt::ControlModifier);
        // The flag in the model and the visible rows are checked separately: the first is what
        // gets saved, the second shows that the view followed.
        QVERIFY(f.doc->model().item(a)->collapsed);
        QCOMPARE(f.rows(), QStringLiteral("| A B"));
        // Hide on a folded item stays folded.
        f.press(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(f.doc->model().item(a)->collapsed);
        f.press(Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!f.doc->model().item(a)->collapsed);
        QCOMPARE(f.rows(), QStringLiteral("| A A1 A2 B"));

        // The fold is in the file: it opens folded.
        f.press(Qt::Key_H, Qt::ControlModifier);
        f.close();
        QVERIFY(f.open());
        QVERIFY(f.doc->model().item(a)->collapsed);
        QCOMPARE(f.rows(), QStringLiteral("| A B"));
    }

    void indentAndOutdent_data()
    {
        QTest::addColumn<QStringList>("selected"); // empty: only the current item
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("indented");

        // The three move as a block, each one level to the right under A. Handled one after the
        // other without regard to the rest, C could end up beneath B.
        QTest::newRow("three selected") << QStringList{"B", "C", "D"} << "B" << "" << "A >B >C >D";
        // C goes under its previous sibling B, and D, which was not selected, keeps its level.
        QTest::newRow("the current item alone") << QStringList() << "C" << "" << "A B >C D";
        QTest::newRow("an open edit is kept") << QStringList() << "C" << "++" << "A B >C++ D";
    }

    void indentAndOutdent()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, current);
        QFETCH(QString, typed);
        QFETCH(QString, indented);
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B C D")));
        QVERIFY(f.open());
        // Typed text takes precedence: that row starts from an open edit, the others from a
        // current item or from a selection of several.
        if (!typed.isEmpty())
            QVERIFY(f.typeInto(current, typed));
        else if (selected.isEmpty())
            f.setCurrent(current);
        else
            f.select(selected);
        f.press(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f.outline(), indented);
        // For the row with "++" this shows that the move stored the open edit: the text is "C++",
        // not "C".
        QCOMPARE(f.text(f.gid.value(current)), current + typed);
        if (!typed.isEmpty()) {
            // The editor is open again on the moved item, as after Tab.
            QVERIFY(QTest::qWaitFor([&f, &current] {
                return f.editor()->isEditing() && f.editor()->editedItem() == f.gid.value(current);
            }));
        }
        // The starting point is set again so that the outdent does not depend on what the indent
        // left selected or in edit.
        if (selected.isEmpty())
            f.setCurrent(current);
        else
            f.select(selected);
        f.press(Qt::Key_Left, Qt::AltModifier);
        // All items are back on the top level, but the typed text stays: with "++" on C the
        // outline is "A B C++ D". With nothing typed the replacement changes nothing.
        QCOMPARE(f.outline(), QStringLiteral("A B C D").replace(current, current + typed));
    }

    void indentAndOutdentRefusedWhenReadOnly()
    {
        ItemsFixture f;
        // Both moves would be possible here, B under A and C out from under B, so a refusal can
        // only come from the read-only mode.
        QVERIFY(f.create(nextPath(), QStringLiteral("A B >C D")));
        QVERIFY(f.open());
        f.run("VI_READONLY");
        // Taken after the mode is switched, so that anything the switch itself writes does not
        // count as a change.
        const QString dump = fileDump(f.path);
        for (const auto &[current, key] : {std::pair{"B", Qt::Key_Right}, std::pair{"C", Qt::Key_Left}}) {
            // Clears the status bar first; otherwise the message of the first round would satisfy
            // the check in the second.
            f.window->showStatusMessage(QString(), 0);
            f.setCurrent(QLatin1String(current));
            f.press(key, Qt::AltModifier);
            QCOMPARE(f.outline(), QStringLiteral("A B >C D"));
            QCOMPARE(f.status(), QStringLiteral("Read-only mode — editing is disabled"));
        }
        QCOMPARE(fileDump(f.path), dump);
    }

    void keyRepeatDuringAMoveIsDropped()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B C")));
        QVERIFY(f.open());
        f.setCurrent(QStringLiteral("C"));
        // The repeat arrives while the first indent announces its change.
        int repeats = 0;
        // The slot runs inside the first indent, at the moment the change is announced. Only the
        // first announcement runs the command again, so a change made by that nested call could
        // not recurse without end.
        const auto connection = QObject::connect(f.doc, &LarkDocument::dataChanged, f.window.get(), [&] {
            if (repeats++ == 0)
                f.run("IT_MOVERIGHT");
        });
        f.press(Qt::Key_Right, Qt::AltModifier);
        // The slot refers to the local counter, so it is taken off before later changes or the
        // teardown could call it.
        QObject::disconnect(connection);
        // Proves that the repeat was really sent; without an announcement the outline check would
        // say nothing about it.
        QVERIFY(repeats >= 1);
        QCOMPARE(f.outline(), QStringLiteral("A B >C"));
    }

    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor"); // -1: no edit before the split
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        // The text has 22 characters and its middle is 11. Of the blanks at 5, 10 and 16 the one
        // at 10 is nearest, and it belongs to neither half.
        QTest::newRow("blank nearest the middle") << "alpha beta gamma delta" << -1 << "alpha beta" << "gamma delta";
        // Position 4 is just before "milk". The blank ahead of the cursor is dropped from the
        // first half.
        QTest::newRow("at the cursor of the edit") << "Buy milk" << 4 << "Buy" << "milk";
        QTest::newRow("one word at its middle") << "abcdefgh" << -1 << "abcd" << "efgh";
        // Nine characters put the middle at 4, and the blanks at 3 and 5 are both one away; the
        // one at 3 wins.
        QTest::newRow("two blanks as near: the earlier") << "abc d efg" << -1 << "abc" << "d efg";
        // Cutting at the blank at 6 would leave the second half empty, so the text is cut at its
        // middle, 7 / 2 = 3, and the blank stays at the end.
        QTest::newRow("only blank is the last character") << "abcdef " << -1 << "abc" << "def ";
        // Each emoji takes two UTF-16 units, so the middle of the six units, 3, falls inside the
        // second one. The cut moves back to 2, giving one emoji and then two.
        QTest::newRow("no half of an emoji") << QString::fromUtf8("\U0001F600\U0001F601\U0001F602") << -1
                                             << QString::fromUtf8("\U0001F600")
                                             << QString::fromUtf8("\U0001F601\U0001F602");
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, first);
        QFETCH(QString, second);
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("X Z")));
        QVERIFY(f.open());
        const LarkGid x = f.gid.value(QStringLiteral("X"));
        const LarkGid z = f.gid.value(QStringLiteral("Z"));
        if (cursor >= 0) {
            // Typed over the item's text, the cursor put back after the blank.
            QVERIFY(f.typeInto(QStringLiteral("X"), QString()));
            // Selecting everything makes the typed text replace "X". Typing leaves the cursor at
            // the end, so it is then moved to the position the row asks for.
            f.editor()->richTextEditor()->selectAll();
            QTest::keyClicks(f.editor()->richTextEditor(), text);
            f.editor()->setCursorPosition(cursor);
        } else {
            // Here the text is committed before the key is pressed, so the split finds no open
            // edit and has to choose the place itself.
            LarkEdit edit(*f.doc);
            QVERIFY(edit.setItemText(x, text) && edit.commit());
            f.setCurrent(QStringLiteral("X"));
        }
        f.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.text(x), first);
        // sis links to the next sibling. The new item must stand between X and Z, so X may no
        // longer point to Z, and the new item must.
        const LarkGid made = f.doc->model().item(x)->sis;
        QVERIFY(made != z);
        QCOMPARE(f.text(made), second);
        QCOMPARE(f.doc->model().item(made)->sis, z);
        QCOMPARE(f.view->currentItem(), made);
        // Read from the file itself, which shows that the split was saved and not merely made in
        // memory.
        QCOMPARE(fileValue(f.path, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(made)), second);
        // The split is one undo step: the item is whole again, the new one gone.
        undo(f);
        // In the cursor row this is the typed "Buy milk", not the original "X": storing the edit
        // is not part of the step that is undone.
        QCOMPARE(f.text(x), text);
        QVERIFY(!f.doc->model().item(made));
        QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM items WHERE gid = %1").arg(made)),
                 QStringLiteral("0"));
    }

    void splitOfAnEmptyItemDoesNothing()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("X Z")));
        QVERIFY(f.open());
        LarkEdit edit(*f.doc);
        QVERIFY(edit.setItemText(f.gid.value(QStringLiteral("X")), QString()) && edit.commit());
        f.setCurrent(QStringLiteral("X"));
        // The order of ids is compared because an extra empty item might not be visible in a text.
        const QList<LarkGid> before = f.doc->model().itemsInOutlineOrder(false);
        f.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.doc->model().itemsInOutlineOrder(false), before);
    }

    void join()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("P >a >blank >c >d")));
        QVERIFY(f.open());
        const LarkGid a = f.gid.value(QStringLiteral("a"));
        const LarkGid blank = f.gid.value(QStringLiteral("blank"));
        const LarkGid c = f.gid.value(QStringLiteral("c"));
        {
            // The block ends this edit before the join begins one of its own.
            LarkEdit edit(*f.doc);
            QVERIFY(edit.setItemText(blank, QString()) && edit.commit());
        }
        f.select({QStringLiteral("a"), QStringLiteral("blank"), QStringLiteral("c")});
        f.press(Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        // The parts are joined with one blank, and the empty item adds none: "a", "" and "c" give
        // "a c" with a single space.
        QCOMPARE(f.text(a), QStringLiteral("a c"));
        QCOMPARE(f.outline(), QStringLiteral("P >a c >d"));
        QVERIFY(!f.doc->model().item(blank) && !f.doc->model().item(c));
        QCOMPARE(f.rows(), QStringLiteral("| P a c d"));
        QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM items WHERE gid IN (%1, %2)").arg(blank).arg(c)),
                 QStringLiteral("0"));
        QCOMPARE(f.view->currentItem(), a);
        undo(f);
        // The emptied item does not appear in this string, so the next two checks look for it by
        // its id and by its place right behind a.
        QCOMPARE(f.outline(), QStringLiteral("P >a >c >d"));
        QVERIFY(f.doc->model().item(blank));
        QCOMPARE(f.doc->model().item(a)->sis, blank);

        // One item joins its next sibling; the last sibling has none.
        f.setCurrent(QStringLiteral("c"));
        f.press(Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.outline(), QStringLiteral("P >a >c d"));
        // After the first join c is the last sibling. A second press must neither change it nor
        // reach for anything outside its parent.
        f.setCurrent(QStringLiteral("c"));
        f.press(Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.outline(), QStringLiteral("P >a >c d"));
        QCOMPARE(f.text(c), QStringLiteral("c d"));
    }

    void joinWithALockedItemChangesNothing()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("a b")));
        QVERIFY(f.open());
        // The lock is set before the dump is taken, so it is part of the state that has to survive
        // unchanged.
        QVERIFY(f.setFlag(QStringLiteral("b"), LarkEdit::Locked, true));
        f.setCurrent(QStringLiteral("a"));
        const QString dump = fileDump(f.path);
        // The key press is passed in as a callback because a modal message holds up press() until
        // it is answered.
        const ShownMessage shown = nextMessage([&f] { f.press(Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier); });
        QCOMPARE(shown.title, QStringLiteral("Join Items"));
        QCOMPARE(shown.text, QStringLiteral("Could not join the items. The original items were preserved."));
        // The whole file is compared: a join that cannot remove b must not leave its text added to
        // a either.
        QCOMPARE(fileDump(f.path), dump);
        QCOMPARE(f.outline(), QStringLiteral("a b"));
    }

    // With the focus outside both sections, Delete takes the one holding a
    // selection, the tickler before the appointments.
    void deleteInTheCalendarTakesTheSelectedSection()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QString()));
        LarkGid bills = 0;
        LarkGid rent = 0;
        LarkGid dentist = 0;
        {
            // A separate document writes the dated items and is destroyed at the end of the block,
            // before the window opens the file.
            LarkDocument d;
            QVERIFY(d.open(f.path));
            LarkEdit edit(d);
            DateValue due;
            due.text = kDay.toString(Qt::ISODate);
            bills = edit.createDatedItem(QStringLiteral("Pay bills"), kToDos, due, true);
            rent = edit.createDatedItem(QStringLiteral("Pay rent"), kToDos, due, true);
            dentist = edit.createDatedItem(QStringLiteral("Dentist"), LarkFolders::Appointments,
                                           makeDateValue(kDay, QTime(9, 0), 60), true);
            // An id of 0 means that an item was not created. The ids are tested ahead of commit(),
            // so nothing is stored unless all three exist.
            QVERIFY(bills && rent && dentist && edit.commit());
        }
        QVERIFY(f.open());
        LarkCalendarView *calendar = f.showCalendarDay(kDay);
        QVERIFY(calendar);
        LarkOutlineView *tickler = calendar->ticklerView();
        QVERIFY(tickler->rowOf(bills) >= 0 && tickler->rowOf(rent) >= 0);
        // The appointments were worked in last, and hold no selection now.
        f.view->setFocus(Qt::OtherFocusReason);
        f.view->resetSelection();
        // Both to-dos are selected with bills as the current one, which makes the tickler the only
        // section holding a selection.
        tickler->selectItems({bills, rent}, bills);
        QApplication::focusWidget()->clearFocus();
        // The situation under test: either nothing has the focus, or something outside the panel
        // does, so the focus cannot decide which section is meant.
        QVERIFY(!QApplication::focusWidget() || !f.panel->isAncestorOf(QApplication::focusWidget()));

        // One question for the pair; the user takes them out of the file.
        QString asked;
        // The dialog blocks the command until it is closed, so the answer is handed over
        // beforehand. The choice to delete from the file has to be made before OK is clicked.
        const int shown = answerModals([&f] { f.run("ED_DELETE"); }, {[&asked](QWidget *modal) {
                                           asked = modal->windowTitle();
                                           auto *fromFile = modal->findChild<QRadioButton *>(QStringLiteral("fromFile"));
                                           QVERIFY(fromFile);
                                           fromFile->click();
                                           clickButtonLabelled(modal, QStringLiteral("OK"));
                                       }});
        // Two items are deleted with a single question; asking for each one would give 2.
        QCOMPARE(shown, 1);
        QCOMPARE(asked, QStringLiteral("Delete Items"));
        QVERIFY(!f.doc->model().item(bills) && !f.doc->model().item(rent));
        // The appointment is the control: it lies on the same day in the other section and must
        // survive.
        QVERIFY(f.doc->model().item(dentist));
        QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM items WHERE gid IN (%1, %2)").arg(bills).arg(rent)),
                 QStringLiteral("0"));
    }
};

QTEST_MAIN(TestItemEditCommands)
#include "tst_itemeditcommands.moc"
