// Deleting and dragging items in a panel of a real document: one question for
// a whole selection, removal from the view's folder or deletion from the
// file in one transaction, a locked item refusing the batch, and Undo after
// a delete or a drag putting the outline back.

#include "model/larkmodel.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/form/larkformview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"

#include "storedlinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <sqlite3.h>

#include <memory>

namespace {

// The folder a test shows decides the question: with this one the tests expect deletion from the
// file, with QuickNotes a window whose preset choice is removal from the folder.
constexpr LarkGid SearchResults = 135; // a system check-mark folder
constexpr LarkGid QuickNotes = 34;     // an ordinary check-mark folder

// What the modal windows said while an action ran; each is answered with the
// button whose text is `button` (without its mnemonic), or rejected.
struct ModalLog
{
    QStringList texts;
    QStringList checkedRadios;
};

// A modal window blocks `action` in an event loop of its own, so a timer that fires inside that
// loop finds the window and answers it. The log is complete once `action` returns; a window opened
// later is not recorded, because the timer ends with this function.
ModalLog answerModals(const std::function<void()> &action, const QString &button)
{
    ModalLog log;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->property("_seen").toBool())
            return;
        // The timer may fire again before an answered window is gone. The mark on the window keeps
        // it from being logged and answered twice, while a second window has no mark yet and gets
        // its own entry.
        modal->setProperty("_seen", true);
        QString text;
        if (auto *browser = modal->findChild<QTextBrowser *>())
            text = browser->toPlainText();
        // Texts are joined without a separator, so a test that compares the whole string also
        // shows that the window has no other label with text.
        for (QLabel *label : modal->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                text += label->text();
        log.texts.append(text);
        // Read before any button is pressed, so the log holds the choice the window offered by
        // itself.
        for (QRadioButton *radio : modal->findChildren<QRadioButton *>())
            if (radio->isChecked())
                log.checkedRadios.append(radio->text());
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>()) {
            // `text()` returns a copy, so removing the mnemonic leaves the button as it was. Radio
            // buttons are passed over: clicking one would only change the choice and leave the
            // window open.
            if (b->text().remove(QLatin1Char('&')) == button && !qobject_cast<QRadioButton *>(b)) {
                b->click();
                return;
            }
        }
        // Without a matching button the dialog is rejected, otherwise `action` would not return
        // and the test would hang.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    watch.start();
    action();
    return log;
}

// Runs the query on the document's own connection and returns the first column of the first row. A
// query that fails to prepare or gives no row yields -1, which no count can equal, so a broken
// statement fails the comparison.
int storedCount(LarkDocument &doc, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql, -1, &st, nullptr);
    int n = -1;
    if (sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

// Items with text: the blank rows a notepad keeps to type into come and go.
const char *const kTextItems = "SELECT count(*) FROM items WHERE text <> ''";

const char *const kBatchProperties[] = {"_lkDeleteBatchActive", "_lkDeleteBatchRemaining", "_lkDeleteBatchCanceled",
                                        "_lkPhoneDeleteBatchActive", "_lkPhoneDeleteBatchRemaining"};

// True when no trace of a batch delete is left on the view. A property that was not set reads as 0
// or as empty and counts as idle, so the same check serves the outline and the phone book,
// whichever of the names they use.
bool batchIdle(const QObject *view)
{
    for (const char *p : kBatchProperties)
        if (view->property(p).toInt() != 0)
            return false;
    return view->property("_lkDeleteBatchMode").toString().isEmpty()
        && view->property("_lkDeleteBatchRequestedGids").toStringList().isEmpty();
}

} // namespace

// Each test starts with build(), which replaces the document and panel of the test before. A
// delete then runs inside answerModals(), and the model, the stored rows or the batch properties
// are checked after it returns.
class TestPanelDelete : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The panel is given a raw pointer to this document. Members are destroyed in reverse order,
    // so m_panel has to stay declared after m_doc, and both after the directory that holds the
    // file.
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;
    QList<LarkGid> m_items; // "one", "two" (with the child "two.a"), "three", "four"
    // Not ticked in the folder and not selected by selectFirstThree(); it goes only because its
    // parent goes.
    LarkGid m_child = 0;

    // Asks the panel at each call, since build() makes a new one.
    LarkOutlineView *view() const { return m_panel->mainView(); }

    // Four top-level items in the folder, the second with a child.
    void build(LarkGid folder)
    {
        // The old panel goes first, because the next line destroys the document it was made with.
        m_panel.reset();
        m_doc = std::make_unique<LarkDocument>();
        const QString path = m_dir.filePath(QStringLiteral("delete.lkb"));
        // Every build uses the same file name, so the file of the previous test has to go before a
        // new one is created.
        QFile::remove(path);
        QVERIFY(m_doc->createNew(path, QStringLiteral("en")));
        m_items.clear();
        LarkGid last = 0;
        for (const char *text : {"one", "two", "three", "four"}) {
            // The first item is inserted with 0 as its neighbour and each later one after the item
            // before it, so m_items is in outline order.
            last = m_doc->insertItem(last, LarkDocument::InsertPlace::After, QString::fromLatin1(text));
            QVERIFY(last != 0);
            QVERIFY(m_doc->setCheckMark(last, folder, true));
            m_items.append(last);
        }
        m_child = m_doc->insertItem(m_items[1], LarkDocument::InsertPlace::FirstChild, QStringLiteral("two.a"));
        QVERIFY(m_child != 0);
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->resize(800, 600);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->setViewFolders({folder});
        m_panel->refreshAll();
        // Makes sure the view lists the items before a test selects them.
        QVERIFY(view()->rowOf(m_items[2]) >= 0);
    }

    void selectFirstThree()
    {
        view()->selectItems({m_items[0], m_items[1], m_items[2]}, m_items[0]);
        view()->setFocus();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The tests compare questions and button texts word for word, so the language is fixed to
        // English.
        initUiStrings(QStringLiteral("en"));
    }

    void deleteFromFileAsksOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK") << QStringLiteral("OK");
        QTest::newRow("Cancel") << QStringLiteral("Cancel");
    }
    void deleteFromFileAsksOnce()
    {
        QFETCH(QString, answer);
        build(SearchResults);
        selectFirstThree();
        const int itemRows = storedCount(*m_doc, kTextItems);
        const ModalLog log = answerModals([&] { QTest::keyClick(view(), Qt::Key_Delete); }, answer);
        // Comparing the whole list checks the wording and the number of questions together: one
        // question for three items.
        QCOMPARE(log.texts, QStringList{QStringLiteral("Delete selected items entirely from file (all Views)?")});
        QVERIFY(batchIdle(view()));
        const bool deleted = answer == QLatin1String("OK");
        for (LarkGid g : {m_items[0], m_items[1], m_child, m_items[2]})
            QCOMPARE(m_doc->model().item(g) == nullptr, deleted);
        QVERIFY(m_doc->model().item(m_items[3]));
        // Three selected items and "two.a" make the 4 rows that go with OK.
        QCOMPARE(storedCount(*m_doc, kTextItems), deleted ? itemRows - 4 : itemRows);
        if (!deleted)
            return;
        // The current item moves on to the one that followed the deleted block.
        QCOMPARE(view()->currentItem(), m_items[3]);
        QVERIFY(m_doc->undoAvailable);
        // A single undo has to bring back all four items, which shows that the batch was written
        // as one step.
        QVERIFY(m_doc->performUndo());
        for (LarkGid g : {m_items[0], m_items[1], m_child, m_items[2]})
            QVERIFY(m_doc->model().item(g));
        QCOMPARE(storedCount(*m_doc, kTextItems), itemRows);
    }

    // A Cancel keeps what the user was typing in an item of the selection.
    void cancelKeepsTypedText()
    {
        build(SearchResults);
        m_panel->openEditorOnItem(m_items[1], view());
        QVERIFY(m_panel->cellEditor()->isEditing());
        QWidget *text = m_panel->cellEditor()->richTextEditor();
        QTest::keyClicks(text, QStringLiteral(" typed"));
        selectFirstThree();
        answerModals([&] { view()->requestDeleteOfSelection(); }, QStringLiteral("Cancel"));
        QVERIFY(m_doc->model().item(m_items[1]));
        QVERIFY(m_panel->cellEditor()->isEditing());
        QCOMPARE(m_panel->cellEditor()->editedItem(), m_items[1]);
        // The text is looked for in the widget fetched before the question, so the same editor has
        // to outlive the Cancel, not just a new one on the same item.
        auto *edit = qobject_cast<LarkTextEditImpl *>(text);
        QVERIFY(edit);
        QVERIFY(edit->toPlainText().contains(QStringLiteral("typed")));
    }

    void removeFromOwnFolder()
    {
        build(QuickNotes);
        selectFirstThree();
        const ModalLog log = answerModals([&] { QTest::keyClick(view(), Qt::Key_Delete); }, QStringLiteral("OK"));
        QCOMPARE(log.texts.size(), 1);
        QVERIFY(log.texts.first().startsWith(QStringLiteral("Delete selected items from the current view")));
        // Nothing here clicks a radio button, so this is the preset choice, and OK accepts it.
        QCOMPARE(log.checkedRadios, QStringList{QStringLiteral("From Folder: \"Quick Notes\"")});
        QVERIFY(batchIdle(view()));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(m_doc->model().item(m_items[i]));
            QVERIFY(!m_doc->model().isItemInFolder(m_items[i], QuickNotes));
            QCOMPARE(view()->rowOf(m_items[i]), -1);
        }
        QVERIFY(m_doc->model().isItemInFolder(m_items[3], QuickNotes));
        // 34 is QuickNotes. Only "four" is left to count: "two.a" was not ticked in the folder,
        // and blank rows are filtered out.
        QCOMPARE(storedCount(*m_doc, "SELECT count(*) FROM item_folder_values v JOIN items i ON i.gid = v.item_gid "
                                         "WHERE v.folder_gid = 34 AND i.text <> ''"), 1);
    }

    void lockedItemRefusesTheBatch()
    {
        build(SearchResults);
        // The lock sits on the child, which is not itself selected: a locked item below a selected
        // one is enough to stop the batch.
        LarkDocumentAccess::model(*m_doc).mutableItem(m_child)->locked = true;
        selectFirstThree();
        const ModalLog log = answerModals([&] { QTest::keyClick(view(), Qt::Key_Delete); }, QStringLiteral("OK"));
        // Both windows have an OK button, so the refusal that follows the question is answered and
        // logged as well.
        QCOMPARE(log.texts, (QStringList{QStringLiteral("Delete selected items entirely from file (all Views)?"),
                                         QStringLiteral("Could not delete the items. No items were deleted.")}));
        for (LarkGid g : m_items)
            QVERIFY(m_doc->model().item(g));
        QVERIFY(batchIdle(view()));
    }

    // Blank items go without a question, but not when text would go with them.
    void blankItemsOnlySkipTheQuestion_data()
    {
        QTest::addColumn<bool>("childHasText");
        QTest::addColumn<int>("questions");
        QTest::newRow("all blank") << false << 0;
        QTest::newRow("a child with text") << true << 1;
    }
    void blankItemsOnlySkipTheQuestion()
    {
        QFETCH(bool, childHasText);
        QFETCH(int, questions);
        build(SearchResults);
        for (LarkGid g : {m_items[0], m_items[1], m_items[2]})
            QVERIFY(m_doc->setItemText(g, QString()));
        // In the other data row the child keeps "two.a", so deleting its blank parent would lose
        // text and one question is expected.
        if (!childHasText)
            QVERIFY(m_doc->setItemText(m_child, QString()));
        m_panel->refreshAll();
        selectFirstThree();
        const ModalLog log = answerModals([&] { view()->requestDeleteOfSelection(); }, QStringLiteral("OK"));
        QCOMPARE(log.texts.size(), questions);
        QVERIFY(!m_doc->model().item(m_items[1]));
    }

    // A burst cut short does not swallow the next delete of the view.
    void shortBurstEndsWithTheTurn()
    {
        build(SearchResults);
        selectFirstThree();
        // Announces three requests, but only one follows, so the batch is still open when the
        // signal returns.
        view()->setDeleteBatchRequestedGids({m_items[0], m_items[1], m_items[2]});
        answerModals([&] { emit view()->requestDelete(m_items[2]); }, QStringLiteral("Cancel"));
        QVERIFY(!batchIdle(view()));
        // QTRY_VERIFY runs the event loop while it waits, and that is what lets the unfinished
        // batch end.
        QTRY_VERIFY(batchIdle(view()));
        view()->selectItems({m_items[3]}, m_items[3]);
        const ModalLog log = answerModals([&] { view()->requestDeleteOfSelection(); }, QStringLiteral("OK"));
        // The wording for a single item, not the one for selected items, shows that this delete is
        // not counted into the earlier burst.
        QCOMPARE(log.texts, QStringList{QStringLiteral("Delete Items entirely from file (all Views)?")});
        QVERIFY(!m_doc->model().item(m_items[3]));
    }

    // Several contacts of the phone book: one question of its own, then all
    // of them go, or none.
    void phonebookRecordsAskOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK") << QStringLiteral("OK");
        QTest::newRow("Cancel") << QStringLiteral("Cancel");
    }
    void phonebookRecordsAskOnce()
    {
        QFETCH(QString, answer);
        constexpr LarkGid PhoneBook = 13;
        build(PhoneBook);
        m_panel->setPanelMode(PanelPhonebook);
        QVERIFY(m_panel->phonebookPanel());
        LarkOutlineView *phone = m_panel->phonebookPanel()->view();
        phone->refresh();
        for (int i = 0; i < 3; ++i)
            QVERIFY(phone->rowOf(m_items[i]) >= 0);
        // The selection leaves out "two", so the check below can show that a record between
        // deleted ones stays.
        phone->selectItems({m_items[0], m_items[2], m_items[3]}, m_items[0]);
        const ModalLog log = answerModals([&] { phone->requestDeleteOfSelection(); }, answer);
        QCOMPARE(log.texts, QStringList{QStringLiteral("Delete selected PhoneBook records entirely from file (all Views)?")});
        const bool deleted = answer == QLatin1String("OK");
        for (LarkGid g : {m_items[0], m_items[2], m_items[3]})
            QCOMPARE(m_doc->model().item(g) == nullptr, deleted);
        QVERIFY(m_doc->model().item(m_items[1]));
        QVERIFY(batchIdle(phone));
    }

    // What was typed in a form's value editor survives the question: it is in
    // the item that stays, and a Cancel keeps it in an item of the selection.
    void formValueEditorsBeforeADelete()
    {
        constexpr LarkGid JobTitle = 116; // a text folder of every new document
        build(SearchResults);
        // Both items start with "old", so a later "typed" can only have come from the form
        // editors.
        for (LarkGid g : {m_items[1], m_items[3]})
            QVERIFY(m_doc->setFolderValueText(g, JobTitle, QStringLiteral("old")));
        LarkFormView *staying = nullptr;
        LarkFormView *going = nullptr;
        // Looping over the addresses of the two pointers sets up both forms alike, and the address
        // tells which item and place each gets. The panel is their parent and deletes them.
        for (LarkFormView **form : {&staying, &going}) {
            *form = new LarkFormView(m_panel.get());
            (*form)->setGeometry(form == &staying ? QRect(0, 300, 380, 200) : QRect(400, 300, 380, 200));
            (*form)->setDocument(m_doc.get());
            (*form)->setCurrentItem(form == &staying ? m_items[3] : m_items[1]);
            (*form)->show();
            int row = -1;
            for (int r = 0; r < (*form)->rows().size(); ++r)
                if ((*form)->rows().at(r).folderGid == JobTitle)
                    row = r;
            QVERIFY(row >= 0);
            QTest::mouseClick(*form, Qt::LeftButton, {}, (*form)->valueCellRect(row).center());
            QVERIFY((*form)->editor());
            (*form)->editor()->selectAll();
            QTest::keyClicks((*form)->editor(), QStringLiteral("typed"));
        }
        selectFirstThree();
        answerModals([&] { view()->requestDeleteOfSelection(); }, QStringLiteral("Cancel"));
        // This item is outside the selection, so its value is written and its editor closed even
        // though the question was cancelled.
        QCOMPARE(m_doc->model().folderValue(m_items[3], JobTitle).toString(), QStringLiteral("typed"));
        QVERIFY(!staying->editor());
        QVERIFY(m_doc->model().item(m_items[1]));
        QCOMPARE(m_doc->model().folderValue(m_items[1], JobTitle).toString(), QStringLiteral("typed"));

        // The selection made before the Cancel still stands, so the same request is repeated and
        // accepted this time.
        answerModals([&] { view()->requestDeleteOfSelection(); }, QStringLiteral("OK"));
        QVERIFY(!m_doc->model().item(m_items[1]));
        QVERIFY(!going->editor());
        QCOMPARE(m_doc->model().folderValue(m_items[3], JobTitle).toString(), QStringLiteral("typed"));
    }

    // A drag is one undo step, written as the model holds it.
    void dragIsOneUndoStep()
    {
        build(SearchResults);
        const QStringList linksBefore = storedLinks(*m_doc);
        const QList<LarkGid> orderBefore = m_doc->model().itemsInOutlineOrder(false);
        ItemDragMove move;
        move.items = {m_items[3]};
        move.pressed = m_items[3];
        move.target = m_items[0];
        move.before = true;
        ItemDragResult result;
        QVERIFY(m_panel->applyItemDrag(view(), move, &result));
        QVERIFY(result.moved && result.rowsRebuilt);
        const QList<LarkGid> order = m_doc->model().itemsInOutlineOrder(false);
        // "four" now stands directly before "one": its index plus one is the index of "one".
        QCOMPARE(order.indexOf(m_items[3]) + 1, order.indexOf(m_items[0]));
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
        QCOMPARE(view()->rowOf(m_items[3]) + 1, view()->rowOf(m_items[0]));
        QVERIFY(m_doc->performUndo());
        QCOMPARE(m_doc->model().itemsInOutlineOrder(false), orderBefore);
        QCOMPARE(storedLinks(*m_doc), linksBefore);

        // Nothing to move is no edit: the undo state stays the previous one.
        move.target = m_items[1];
        // After the undo "one" is directly before "two" again, and `before` is still true, so this
        // move asks for the place the item already has.
        move.items = move.pressed == m_items[0] ? move.items : QList<LarkGid>{m_items[0]};
        move.pressed = m_items[0];
        QVERIFY(!m_panel->applyItemDrag(view(), move, &result));
    }
};

// Generates a main() with the application object that widgets need. The include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPanelDelete)
#include "tst_paneldelete.moc"
