// Tools > Sum, Magic > Cross Tab and Calendar > See All Recurring Notes in the
// real main window: the dialogs driven through their widgets, the totals item
// with its undo and a refused write, the live table and the report box.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "find/ui/dialogcalcsum.h"
#include "find/ui/dialogcrosstab.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/treeintegrity.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

// Drives the sum, cross tab and recurring notes commands through the actions and dialogs of a real
// main window, then checks both the widgets and the document model. Qt Test runs init before and
// cleanup after each test slot, so every test gets its own temporary directory, window and
// document. openDocument writes the file through a short-lived LarkDocument and then opens it in
// the window, and the gids noted while writing are used against the opened copy. Tests that change
// data go through LarkEdit, undo or the dialogs, so what they check afterwards is committed state.
class TestAnalysisCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sumAddsTotalsItems();
    void sumInReadOnlyViewWritesNothing();
    void refusedTotalsItem();
    void crossTabWindow();
    void crossTabClosesWithDocument();
    void crossTabSizedAsContents();
    void crossTabHiddenCatchesUpWhenShown();
    void recurringNotes();

private:
    // Helpers stay outside the slots section, since Qt Test would run a private slot without
    // arguments as a test.
    void openDocument();
    // A failed QVERIFY2 returns from this helper only. The failure is recorded, but the calling
    // test goes on to its next statement.
    void trigger(const char *name)
    {
        QAction *action = m_window->commandAction(commandIdByName(QLatin1String(name)));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }
    // Looked up on each call rather than kept, so it follows the panel that is current. It needs
    // m_file to be set.
    LarkGridCore *view() const { return m_file->currentViewPanel()->currentView(); }
    // The outline without the blank lines the Notebook keeps to type on.
    QList<LarkGid> filledItems() const
    {
        QList<LarkGid> items;
        for (const LarkGid gid : m_doc->model().itemsInOutlineOrder(false))
            if (!m_doc->model().item(gid)->text.isEmpty())
                items.append(gid);
        return items;
    }
    // Runs Tools > Sum and hands the dialog to answer.
    void withSumDialog(const std::function<void(DialogCalcSum *)> &answer)
    {
        // The command goes in as a callback, so the answer works on the dialog while it is open.
        // Results have to be copied out inside the answer.
        QVERIFY(answerNextModal([&] { trigger("TL_SUM"); },
                                [&](QWidget *modal) {
                                    // The cast gives null for any other kind of modal, which fails
                                    // here before the answer can use the pointer.
                                    auto *dialog = qobject_cast<DialogCalcSum *>(modal);
                                    QVERIFY(dialog);
                                    answer(dialog);
                                }));
    }
    // Chooses the folder in the sum chooser.
    static void chooseSumFolder(DialogCalcSum *dialog, LarkGid folder)
    {
        // The position in folderList doubles as the combo index, so the two must list folders in
        // the same order. A folder that is not offered gives -1.
        const qsizetype index = dialog->folderList().indexOf(folder);
        QVERIFY(index >= 0);
        dialog->sumCombo()->setCurrentIndex(int(index));
    }
    // Returns 0 when either the creation or the commit fails, so callers can test the gid alone.
    LarkGid makeFolder(LarkDocument &doc, const QString &name, int type)
    {
        LarkEdit edit(doc);
        const LarkGid gid = edit.createFolder(name, type);
        return gid && edit.commit() ? gid : 0;
    }
    // Each call is an edit and commit of its own, so a loop of ten calls makes ten separate
    // document changes. Values are passed as text even for number and date folders, and recurrence
    // 0 is the plain, non-recurring case.
    bool setValue(LarkDocument &doc, LarkGid item, LarkGid folder, const QString &value, int recurrence = 0)
    {
        FolderValueDetails details;
        details.recurring_type = recurrence;
        LarkEdit edit(doc);
        return edit.setFolderValue(item, folder, QVariant(value), details) && edit.commit();
    }

    // Declared ahead of the window because members are destroyed in reverse order: the window then
    // lets go of the document before its directory is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Neither pointer is owned here. Both come from the window in openDocument and must not be
    // used once the document is closed or the window is reset.
    LarkFileWindow *m_file = nullptr;
    LarkDocument *m_doc = nullptr;
    // The outline: parent (Amount 12.5) with child (1) and grandchild (2),
    // then next.
    LarkGid m_parent = 0, m_child = 0, m_grandchild = 0, m_next = 0;
    LarkGid m_amount = 0, m_status = 0, m_kind = 0, m_f1 = 0, m_f2 = 0;
};

void TestAnalysisCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_analysiscommands"));
    // settingsFilePath returns a reference, so this sets the path in place. Test mode and the two
    // names are set first because QStandardPaths builds application locations from them.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestAnalysisCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    openDocument();
}

void TestAnalysisCommands::cleanup()
{
    // The window goes first, since it still has the file in the temporary directory open, and some
    // platforms refuse to delete an open file.
    m_window.reset();
    m_dir.reset();
}

void TestAnalysisCommands::openDocument()
{
    const QString path = m_dir->filePath(QStringLiteral("analysis.lkb"));
    {
        // The inner scope ends this document before the window opens the same path, so the two
        // never hold the file together.
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
        // Items that come with a new document are removed, so that the outline holds just the four
        // items inserted below and positions can be compared exactly.
        const QList<LarkGid> present = doc.model().itemsInOutlineOrder(false);
        if (!present.isEmpty()) {
            LarkEdit edit(doc);
            QVERIFY(edit.deleteItems(present) && edit.commit());
        }
        m_amount = makeFolder(doc, QStringLiteral("Amount"), LarkFolder::Number);
        m_status = makeFolder(doc, QStringLiteral("Status"), LarkFolder::PopUp);
        m_kind = makeFolder(doc, QStringLiteral("Kind"), LarkFolder::Text);
        m_f1 = makeFolder(doc, QStringLiteral("F1"), LarkFolder::Date);
        m_f2 = makeFolder(doc, QStringLiteral("F2"), LarkFolder::Date);
        QVERIFY(m_amount && m_status && m_kind && m_f1 && m_f2);
        LarkEdit edit(doc);
        m_parent = edit.insertItem(0, LarkEdit::End, QStringLiteral("parent"));
        m_child = edit.insertItem(m_parent, LarkEdit::FirstChild, QStringLiteral("child"));
        m_grandchild = edit.insertItem(m_child, LarkEdit::FirstChild, QStringLiteral("grandchild"));
        // Inserting after the parent makes a sibling, which in outline order comes behind the
        // whole subtree: parent, child, grandchild, next.
        m_next = edit.insertItem(m_parent, LarkEdit::After, QStringLiteral("next"));
        QVERIFY(edit.commit());
        // The amounts add up to 12.5 + 1 + 2 = 15.5. The item next gets none, which lets the tests
        // tell a missing value from a number.
        QVERIFY(setValue(doc, m_parent, m_amount, QStringLiteral("12.5")));
        QVERIFY(setValue(doc, m_child, m_amount, QStringLiteral("1")));
        QVERIFY(setValue(doc, m_grandchild, m_amount, QStringLiteral("2")));
        // Cross tab: rows by Status, columns by Kind.
        QVERIFY(setValue(doc, m_parent, m_status, QStringLiteral("open")));
        QVERIFY(setValue(doc, m_parent, m_kind, QStringLiteral("task")));
        QVERIFY(setValue(doc, m_child, m_status, QStringLiteral("done")));
        QVERIFY(setValue(doc, m_child, m_kind, QStringLiteral("call")));
        QVERIFY(setValue(doc, m_next, m_status, QStringLiteral("open")));
        QVERIFY(setValue(doc, m_next, m_kind, QStringLiteral("task")));
    }
    m_window->openFile(path);
    m_file = m_window->activeFileWindow();
    QVERIFY(m_file);
    m_doc = m_file->document();
    m_file->selectNotepadByName(QStringLiteral("Notebook"));
    QCoreApplication::processEvents();
    QVERIFY(m_file->currentViewPanel() && view());
    // The sum dialog starts on the selected items, so the current item decides what is added up by
    // default.
    view()->setCurrentItem(m_parent);
}

void TestAnalysisCommands::sumAddsTotalsItems()
{
    // The title becomes part of the totals text checked below, so it is pinned down first.
    QCOMPARE(view()->headerTitle(), QStringLiteral("Notebook"));
    const LarkGid gidBefore = m_doc->model().nextGid;
    QString firstResult;
    withSumDialog([&](DialogCalcSum *dialog) {
        QVERIFY(dialog->scopeButton(DialogCalcSum::SelectedItems)->isChecked());
        QVERIFY(dialog->totalsBox()->isChecked() && dialog->totalsBox()->isEnabled());
        chooseSumFolder(dialog, m_amount);
        keepPicture(dialog, QStringLiteral("calcsum"));
        QTest::mouseClick(dialog->calculateButton(), Qt::LeftButton);
        firstResult = dialog->resultField()->text();
        // The dialog stays open for another run.
        QVERIFY(dialog->isVisible());
    });
    // Only the selected item counts, not its children.
    QCOMPARE(firstResult, QStringLiteral("12.50"));
    const QList<LarkGid> order = filledItems();
    QCOMPARE(order.size(), qsizetype(5));
    // Index 3 is the place right behind the parent's subtree (0 to 2) and ahead of next (4). The
    // level and parent checks below confirm a sibling of the selected item, not a child.
    const LarkGid made = order.at(3);
    QCOMPARE(order, (QList<LarkGid>{m_parent, m_child, m_grandchild, made, m_next}));
    const LarkNode *node = m_doc->model().item(made);
    QCOMPARE(node->text, QStringLiteral("Sum of 'Notebook' is 12.50."));
    QCOMPARE(node->lvl, m_doc->model().item(m_parent)->lvl);
    QCOMPARE(node->par, m_doc->model().item(m_parent)->par);
    QCOMPARE(m_doc->model().folderValue(made, m_amount).toString(), QStringLiteral("12.50"));
    QString problem;
    QVERIFY2(checkTreeIntegrity(m_doc->model(), &problem), qPrintable(problem));
    QVERIFY(m_doc->model().nextGid > gidBefore);
    // The model is checked directly above, but the view may take up the row only after events have
    // run, hence the polling.
    QTRY_VERIFY(view()->rowOf(made) >= 0);

    trigger("ED_UNDO");
    QCOMPARE(filledItems(), (QList<LarkGid>{m_parent, m_child, m_grandchild, m_next}));

    // Without a header title the text names "the view"; each press adds one.
    view()->setHeaderTitle(QString());
    view()->setCurrentItem(m_parent);
    withSumDialog([&](DialogCalcSum *dialog) {
        chooseSumFolder(dialog, m_amount);
        QTest::mouseClick(dialog->calculateButton(), Qt::LeftButton);
        // The second press gives 12.50 again, not 25.00: the totals item carries an Amount of its
        // own but lies outside the selected scope.
        QTest::mouseClick(dialog->calculateButton(), Qt::LeftButton);
    });
    QStringList texts;
    for (const LarkGid gid : filledItems())
        texts.append(m_doc->model().item(gid)->text);
    QCOMPARE(texts, (QStringList{"parent", "child", "grandchild", "Sum of 'the view' is 12.50.",
                                 "Sum of 'the view' is 12.50.", "next"}));
}

void TestAnalysisCommands::sumInReadOnlyViewWritesNothing()
{
    // Set before the dialog opens, because the state of the totals box is read as soon as it
    // appears.
    view()->setReadOnly(true);
    QString result;
    // Both flags start as true, so the check after the dialog fails if the answer never ran.
    bool boxChecked = true;
    bool boxEnabled = true;
    withSumDialog([&](DialogCalcSum *dialog) {
        boxChecked = dialog->totalsBox()->isChecked();
        boxEnabled = dialog->totalsBox()->isEnabled();
        chooseSumFolder(dialog, m_amount);
        // The whole file gives 12.5 + 1 + 2 = 15.50, so calculating still works where writing is
        // barred.
        dialog->scopeButton(DialogCalcSum::ItemsInFile)->setChecked(true);
        QTest::mouseClick(dialog->calculateButton(), Qt::LeftButton);
        result = dialog->resultField()->text();
    });
    QVERIFY(!boxChecked && !boxEnabled);
    QCOMPARE(result, QStringLiteral("15.50"));
    QCOMPARE(filledItems().size(), qsizetype(4));
}

void TestAnalysisCommands::refusedTotalsItem()
{
    // A temporary trigger exists only on the connection that made it, so it has to go through the
    // document's own. It aborts each insert into items and leaves nothing behind in the file.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*m_doc).connection(),
                          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'no'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // A refused insert must not use up a gid, so the counter is compared again at the end.
    const LarkGid counter = m_doc->model().nextGid;
    ShownMessage warning;
    QString result;
    withSumDialog([&](DialogCalcSum *dialog) {
        chooseSumFolder(dialog, m_amount);
        // The warning comes up during the click, on top of the open sum dialog, so the two waits
        // are nested. The sum itself is still shown, as only the write is refused.
        warning = nextMessage([&] { QTest::mouseClick(dialog->calculateButton(), Qt::LeftButton); });
        result = dialog->resultField()->text();
    });
    QCOMPARE(warning.title, QStringLiteral("Calculate Sum"));
    QCOMPARE(warning.text, QStringLiteral("Could not add the totals item. Nothing was changed."));
    QCOMPARE(result, QStringLiteral("12.50"));
    QCOMPARE(filledItems(), (QList<LarkGid>{m_parent, m_child, m_grandchild, m_next}));
    QCOMPARE(m_doc->model().nextGid, counter);
}

void TestAnalysisCommands::crossTabWindow()
{
    QAction *action = m_window->commandAction(commandIdByName(QStringLiteral("MG_CROSSTAB")));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    trigger("MG_CROSSTAB");
    // QPointer turns null when the window is deleted, so a lost window shows up as a failed check
    // and not as a stale pointer.
    QPointer<DialogCrossTab> tab = m_window->crossTab();
    QVERIFY(tab && tab->isVisible() && !tab->isModal());
    QVERIFY(QTest::qWaitForWindowExposed(tab));
    QCOMPARE(tab->windowTitle(), QStringLiteral("Cross Tab"));
    // A second run brings the same window forward.
    trigger("MG_CROSSTAB");
    QCOMPARE(m_window->crossTab(), tab.data());

    // findData gives -1 for a folder that is not offered, which clears the combo. The checks below
    // catch that for rows and columns.
    tab->rowCombo()->setCurrentIndex(tab->rowCombo()->findData(QVariant::fromValue(m_status)));
    tab->columnCombo()->setCurrentIndex(tab->columnCombo()->findData(QVariant::fromValue(m_kind)));
    tab->valueCombo()->setCurrentIndex(tab->valueCombo()->findData(QVariant::fromValue(m_amount)));
    QVERIFY(tab->rowCombo()->currentData().value<LarkGid>() == m_status);
    QVERIFY(tab->columnCombo()->currentData().value<LarkGid>() == m_kind);
    tab->aggregateCombo()->setCurrentIndex(tab->aggregateCombo()->findText(QStringLiteral("Sum")));
    QTableWidget *table = tab->table();
    const auto header = [table](Qt::Orientation o) {
        QStringList labels;
        const int n = o == Qt::Horizontal ? table->columnCount() : table->rowCount();
        for (int i = 0; i < n; ++i) {
            // A header section without an item gives null, which becomes an empty label so that
            // the comparison fails readably.
            QTableWidgetItem *item = o == Qt::Horizontal ? table->horizontalHeaderItem(i) : table->verticalHeaderItem(i);
            labels.append(item ? item->text() : QString());
        }
        return labels;
    };
    // The labels stand in the order the outline first meets them, not alphabetically: parent
    // brings task and open, then child brings call and done.
    QCOMPARE(header(Qt::Horizontal), (QStringList{"task", "call", "TOTAL"}));
    QCOMPARE(header(Qt::Vertical), (QStringList{"open", "done", "TOTAL"}));
    // parent and next share open / task. next has no amount yet, so it is listed without brackets.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("parent  [12.5]\nnext"));
    QCOMPARE(table->item(0, 0)->toolTip(), QStringLiteral("2 item(s)"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("12.50"));
    // 12.5 + 1 = 13.50. The grandchild's 2 is left out because that item has neither a Status nor
    // a Kind.
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("13.50"));
    QVERIFY(table->item(2, 2)->font().bold());
    keepPicture(tab, QStringLiteral("crosstab"));

    // A burst of edits costs one computation, once the edits pause.
    const int before = tab->computations();
    // All ten commits are made before the test waits for events, so the computation is still
    // pending afterwards. The last value written is 9, which is what the cell must show in the
    // end.
    for (int i = 0; i < 10; ++i)
        QVERIFY(setValue(*m_doc, m_next, m_amount, QString::number(i)));
    QCOMPARE(tab->computations(), before);
    QVERIFY(tab->recomputePending());
    QTRY_COMPARE(tab->computations(), before + 1);
    // Waiting twice the delay leaves room for a second computation, which must not come.
    QTest::qWait(2 * DialogCrossTab::RecomputeDelayMs);
    QCOMPARE(tab->computations(), before + 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("parent  [12.5]\nnext  [9]"));

    const auto doubleClick = [table](int row, int column) {
        QTableWidgetItem *item = table->item(row, column);
        // visualItemRect is in viewport coordinates, so a cell scrolled out of sight would give a
        // point the click cannot reach.
        table->scrollToItem(item);
        const QPoint at = table->visualItemRect(item).center();
        QCOMPARE(table->itemAt(at), item);
        // As the mouse makes it: a click, then the press read as a double click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    };
    // The grandchild is in no cell, so a jump from any double click would show. Totals and empty
    // cells must leave it current.
    view()->setCurrentItem(m_grandchild);
    doubleClick(2, 2); // TOTAL
    doubleClick(1, 0); // done / task: empty
    QCOMPARE(view()->currentItem(), m_grandchild);
    // The cell lists parent and next, and the jump goes to the first of them.
    doubleClick(0, 0);
    QCOMPARE(view()->currentItem(), m_parent);
    doubleClick(1, 1);
    QCOMPARE(view()->currentItem(), m_child);
}

void TestAnalysisCommands::crossTabClosesWithDocument()
{
    trigger("MG_CROSSTAB");
    QPointer<DialogCrossTab> tab = m_window->crossTab();
    QVERIFY(tab);
    answerModals([&] { trigger("FI_CLOSE"); }, {});
    // The window may be deleted only after events have run, hence the polling. The main window
    // must then also report null, not the deleted pointer.
    QTRY_VERIFY(!tab);
    QVERIFY(!m_window->crossTab());
}

void TestAnalysisCommands::crossTabSizedAsContents()
{
    // The sizes the window takes from line counts and sampled lines are the
    // ones the table gets when it lays out every cell itself: multi-line
    // cells, empty cells and the bold totals.
    trigger("MG_CROSSTAB");
    QPointer<DialogCrossTab> tab = m_window->crossTab();
    QVERIFY(tab);
    tab->rowCombo()->setCurrentIndex(tab->rowCombo()->findData(QVariant::fromValue(m_status)));
    tab->columnCombo()->setCurrentIndex(tab->columnCombo()->findData(QVariant::fromValue(m_kind)));
    tab->valueCombo()->setCurrentIndex(tab->valueCombo()->findData(QVariant::fromValue(m_amount)));
    tab->aggregateCombo()->setCurrentIndex(tab->aggregateCombo()->findText(QStringLiteral("Average")));
    QTableWidget *table = tab->table();
    // Makes sure the data really has a two-line cell, without which the height comparison would
    // prove little.
    QCOMPARE(table->item(0, 0)->text().count(QLatin1Char('\n')), 1);
    const auto sizes = [table] {
        QList<int> list;
        for (int c = 0; c + 1 < table->columnCount(); ++c) // the last one stretches
            list.append(table->columnWidth(c));
        for (int r = 0; r < table->rowCount(); ++r)
            list.append(table->rowHeight(r));
        return list;
    };
    // Taken before the table resizes itself, or the comparison would set the table against itself.
    // With three columns and three rows the list holds two widths and three heights.
    const QList<int> sized = sizes();
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    QCOMPARE(sized, sizes());
}

void TestAnalysisCommands::crossTabHiddenCatchesUpWhenShown()
{
    trigger("MG_CROSSTAB");
    QPointer<DialogCrossTab> tab = m_window->crossTab();
    QVERIFY(tab);
    tab->hide();
    const int before = tab->computations();
    QVERIFY(setValue(*m_doc, m_next, m_amount, QStringLiteral("4")));
    // A hidden window does not even schedule a computation, so the wait below must leave the count
    // alone.
    QVERIFY(!tab->recomputePending());
    QTest::qWait(2 * DialogCrossTab::RecomputeDelayMs);
    QCOMPARE(tab->computations(), before);
    tab->show();
    // Compared without waiting, so showing the window has to compute at once, not after the delay.
    QCOMPARE(tab->computations(), before + 1);
}

void TestAnalysisCommands::recurringNotes()
{
    const LarkGid f1 = m_f1;
    const LarkGid f2 = m_f2;
    // Has to run before any recurring value is written, as the values from openDocument all have
    // recurrence 0.
    const ShownMessage none = nextMessage([&] { trigger("CAL_SHOW_RECURRING"); });
    QCOMPARE(none.title, QStringLiteral("Recurring Notes"));
    QCOMPARE(none.text, QStringLiteral("No recurring items in this document."));

    // The names test sorting and markup. The list is expected in character code order, with <
    // before Z before a, so apple comes after Zebra, and the tag must appear as plain text.
    LarkGid zebra = 0, apple = 0, bold = 0;
    {
        LarkEdit edit(*m_doc);
        zebra = edit.insertItem(0, LarkEdit::End, QStringLiteral("Zebra"));
        apple = edit.insertItem(0, LarkEdit::End, QStringLiteral("apple"));
        bold = edit.insertItem(0, LarkEdit::End, QStringLiteral("<b>bold"));
        QVERIFY(edit.commit());
    }
    // Zebra recurs in two folders and gets a line for each, so three items make four entries in
    // the report.
    QVERIFY(setValue(*m_doc, zebra, f1, QStringLiteral("2024-05-01"), FolderValueDetails::Weekly));
    QVERIFY(setValue(*m_doc, zebra, f2, QStringLiteral("2024-05-02"), FolderValueDetails::Daily));
    QVERIFY(setValue(*m_doc, apple, f1, QStringLiteral("2024-05-03"), FolderValueDetails::Yearly));
    QVERIFY(setValue(*m_doc, bold, f2, QStringLiteral("2024-05-04"), FolderValueDetails::Daily));
    const ShownMessage shown = nextMessage([&] { trigger("CAL_SHOW_RECURRING"); });
    // The two Zebra lines may come in either order, so the F2-first form is turned into the
    // F1-first form. Text already in that order has no match and stays as it is.
    QString text = shown.text;
    text.replace(QStringLiteral("• Zebra  [F2: 2024-05-02]\n• Zebra  [F1: 2024-05-01]"),
                 QStringLiteral("• Zebra  [F1: 2024-05-01]\n• Zebra  [F2: 2024-05-02]"));
    QCOMPARE(text, QStringLiteral("4 recurring item(s):\n\n• <b>bold  [F2: 2024-05-04]\n• Zebra  [F1: 2024-05-01]\n"
                                  "• Zebra  [F2: 2024-05-02]\n• apple  [F1: 2024-05-03]\n"));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestAnalysisCommands)
#include "tst_analysiscommands.moc"
