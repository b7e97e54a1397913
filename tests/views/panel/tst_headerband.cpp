// The header band of a notepad, driven as a user does: typing into the search
// box and pressing Return finds and continues, the close and Hilite buttons
// clear and mark, the Filter button narrows the notepad; and a click in a
// check-mark cell moves the item into or out of the folder as one undo step.

#include "model/larkfolder.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <sqlite3.h>

#include <memory>

namespace {

// A check-mark folder of every new document.
constexpr LarkGid HeaderBandCheckFolder = 34;

// Runs SQL on the document's own connection rather than a second one. This matters for temporary
// objects, which SQLite shows only to the connection that created them. The result is true only
// for SQLITE_OK, and no error text is fetched.
bool execHeaderBand(LarkDocument &doc, const QString &sql)
{
    return sqlite3_exec(LarkDocumentAccess::db(doc).connection(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString storedValue(LarkDocument &doc, LarkGid item, LarkGid folder)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), "SELECT value FROM item_folder_values WHERE item_gid=? AND folder_gid=?",
                       -1, &st, nullptr);
    // Bind positions count from 1, while the result columns read below count from 0.
    sqlite3_bind_int64(st, 1, sqlite3_int64(item));
    sqlite3_bind_int64(st, 2, sqlite3_int64(folder));
    QString value = QStringLiteral("<none>");
    if (sqlite3_step(st) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    // The text was copied into a QString above, because SQLite's pointer to it does not outlive
    // the statement.
    sqlite3_finalize(st);
    return value;
}

// Counts the item's rows in the folder's list, which is a different table from the one
// storedValue() reads. count(*) gives one row even when nothing matches, so 0 means the item is
// not listed, and a duplicate would show as 2.
int folderItemRows(LarkDocument &doc, LarkGid item, LarkGid folder)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), "SELECT count(*) FROM folder_items WHERE item_gid=? AND folder_gid=?", -1,
                       &st, nullptr);
    sqlite3_bind_int64(st, 1, sqlite3_int64(item));
    sqlite3_bind_int64(st, 2, sqlite3_int64(folder));
    sqlite3_step(st);
    const int n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

// Answers the message boxes that come up, in order, with the given buttons,
// and keeps their titles and texts.
struct MessageAnswers
{
    QList<int> buttons; // DialogMessage::Yes, No, Ok ...
    QStringList seen;
    QObject guard;      // the waits end with the catcher
    // Must be called before the action that opens the box, since that action may not return until
    // the box is answered. The timer then fires in the box's own event loop. With guard as
    // context, a pending timer is dropped when this object is destroyed.
    void arm() { QTimer::singleShot(0, &guard, [this] { answer(); }); }
    // Handles one box per call. While no DialogMessage is up and answers remain, it looks again
    // every 5 ms; once the answers are used up it stops.
    void answer()
    {
        // Null both when no modal widget is up and when the active one is of another type.
        auto *box = qobject_cast<DialogMessage *>(QApplication::activeModalWidget());
        if (!box) {
            if (!buttons.isEmpty())
                QTimer::singleShot(5, &guard, [this] { answer(); });
            return;
        }
        const auto *text = box->findChild<QTextBrowser *>();
        // Recorded before the click, while the box still has its contents. An entry reads "title:
        // text", for example "Find: No match found."
        seen.append(box->windowTitle() + QLatin1String(": ") + (text ? text->toPlainText() : QString()));
        // Answers are consumed from the front; a box that finds the list empty gets OK.
        const int button = buttons.isEmpty() ? int(DialogMessage::Ok) : buttons.takeFirst();
        // The labels keep their '&' because text() returns the mnemonic marker too, and the
        // comparison below is exact.
        const QString label = button == DialogMessage::Yes ? QStringLiteral("&Yes")
                            : button == DialogMessage::No  ? QStringLiteral("&No")
                                                           : QStringLiteral("&OK");
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == label) {
                // The click may close the box, so the loop stops here and does not go on through
                // its buttons.
                b->click();
                break;
            }
        // A following box can open only after this call has returned, so the next answer waits for
        // a new timer. With {Yes, Ok} the first call takes Yes and arms again; the second takes Ok
        // and ends the chain.
        if (!buttons.isEmpty())
            QTimer::singleShot(0, &guard, [this] { answer(); });
    }
};

} // namespace

// Each test calls build() first, because the helpers use m_panel and m_doc unchecked. The order of
// the members matters: they are destroyed in reverse, so the panel goes before the document it
// points to, and the directory is removed last.
class TestHeaderBand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised on every build, so each test and each data row gets a file of its own: band1.lkb,
    // band2.lkb and so on.
    int m_fileNumber = 0;
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;

    // Replaces document and panel with new ones holding the given texts as items, in that order.
    // It returns void because QVERIFY leaves the function with a plain return.
    void build(const QStringList &texts)
    {
        // The old panel has to go before its document is replaced, as it was given a raw pointer
        // to it.
        m_panel.reset();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("band%1.lkb").arg(++m_fileNumber)),
                                 QStringLiteral("en")));
        LarkGid after = 0;
        for (const QString &text : texts) {
            // Each item goes after the one before it, which keeps the rows in the order of the
            // list; rowTexts() comparisons depend on that.
            after = m_doc->insertItem(after, LarkDocument::InsertPlace::After, text);
            QVERIFY(after);
        }
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->resize(820, 420);
        // The new items are put in no folder, so the view is told to list items without one.
        m_panel->setShowAllWithoutFolder(true);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->refreshAll();
        // repaint() draws at once, whereas update() would wait for the event loop, so the header
        // is painted before its search box is asked for.
        view()->repaint();
        QVERIFY(view()->searchCombo());
    }

    LarkOutlineView *view() const { return m_panel->mainView(); }
    QLineEdit *searchEdit() const { return view()->searchCombo()->lineEdit(); }
    // Finds an item by exact, case-sensitive text, so the texts given to build() should differ. 0
    // means not found, and is also what the view reports when no item is current.
    LarkGid gidOf(const QString &text) const
    {
        for (auto it = m_doc->model().items.constBegin(); it != m_doc->model().items.constEnd(); ++it)
            if (it->text == text)
                return it.key();
        return 0;
    }
    // The texts of the visible rows from top to bottom. Rows with no item or with blank text are
    // skipped, so filler rows do not count.
    QStringList rowTexts() const
    {
        QStringList out;
        for (int r = 0; r < view()->rowCount(); ++r)
            if (const LarkNode *node = m_doc->model().item(view()->rowId(r)); node && !node->text.isEmpty())
                out.append(node->text);
        return out;
    }
    // Clears the box directly, then clicks it for focus and sends the text key by key, so the view
    // gets the same events as from a user.
    void typeSearch(const QString &text)
    {
        searchEdit()->clear();
        QTest::mouseClick(searchEdit(), Qt::LeftButton);
        QTest::keyClicks(searchEdit(), text);
    }
    void pressReturn() { QTest::keyClick(searchEdit(), Qt::Key_Return); }
    // Clicks the middle of a rectangle given in the view's coordinates. The validity check catches
    // a button that has no place in the header, and the repaint brings the header up to date
    // before the next rectangle is read.
    void clickHeader(QRect r)
    {
        QVERIFY(r.isValid());
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, r.center());
        view()->repaint();
    }

private slots:
    // Qt Test runs this once before the tests. The English strings are needed because the tests
    // compare message texts, and MessageAnswers finds buttons by their English labels.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        initUiStrings(QStringLiteral("en"));
    }

    void returnFindsAndContinues()
    {
        build({"apple pie", "banana", "apple tart", "cherry"});
        typeSearch(QStringLiteral("apple"));
        pressReturn();
        QCOMPARE(view()->currentItem(), gidOf(QStringLiteral("apple pie")));
        QVERIFY(view()->isSearchHighlightOn());
        // The same text again goes on from the current item.
        pressReturn();
        QCOMPARE(view()->currentItem(), gidOf(QStringLiteral("apple tart")));
        // Past the last match the user is asked, and Yes starts from the top.
        MessageAnswers answers;
        answers.buttons = {DialogMessage::Yes};
        answers.arm();
        pressReturn();
        // Compared without waiting: the question has to be answered before pressReturn() comes
        // back.
        QCOMPARE(answers.seen, QStringList{QStringLiteral("Confirmation: No match, search from start?")});
        QCOMPARE(view()->currentItem(), gidOf(QStringLiteral("apple pie")));
        // The box keeps the text among its recent searches.
        QCOMPARE(view()->searchCombo()->itemText(0), QStringLiteral("apple"));
    }

    // Each row pairs the answer to the first question with all the boxes expected in order. No
    // ends the search after one box; Yes leads to a second one.
    void noMatchAtAll_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("no: nothing more") << int(DialogMessage::No)
                                          << QStringList{QStringLiteral("Confirmation: No match, search from start?")};
        QTest::newRow("yes: still none") << int(DialogMessage::Yes)
                                         << QStringList{QStringLiteral("Confirmation: No match, search from start?"),
                                                        QStringLiteral("Find: No match found.")};
    }

    void noMatchAtAll()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, boxes);
        build({"apple pie", "banana"});
        // The last item is made current, so the search starts at the end of the list.
        view()->setCurrentItem(gidOf(QStringLiteral("banana")));
        typeSearch(QStringLiteral("zebra"));
        MessageAnswers answers;
        answers.buttons = {answer};
        // Yes brings up the second box, which needs an answer of its own; without it answer()
        // would not arm again.
        if (answer == DialogMessage::Yes)
            answers.buttons.append(DialogMessage::Ok);
        answers.arm();
        pressReturn();
        QTRY_COMPARE(answers.seen, boxes);
        // No leaves the current item as it was, while a full search without a match leaves none
        // current.
        QCOMPARE(view()->currentItem(), answer == DialogMessage::No ? gidOf(QStringLiteral("banana")) : LarkGid(0));
    }

    void closeAndHiliteButtons()
    {
        build({"apple pie", "banana"});
        typeSearch(QStringLiteral("apple"));
        pressReturn();
        QVERIFY(view()->isSearchHighlightOn());
        // Hilite off takes the marks away, on again marks the box's text.
        clickHeader(view()->hiliteButtonRect());
        QVERIFY(!view()->isSearchHighlightOn());
        clickHeader(view()->hiliteButtonRect());
        QVERIFY(view()->isSearchHighlightOn());
        // The box holds "apple" in small letters, so a match on "APPLE" shows that the marks
        // ignore case.
        QVERIFY(view()->searchHighlightPattern().match(QStringLiteral("APPLE")).hasMatch());
        // The filter set before stays when the search is closed.
        clickHeader(view()->filterButtonRect());
        QVERIFY(view()->filterActive());
        clickHeader(view()->cancelButtonRect());
        QVERIFY(searchEdit()->text().isEmpty());
        QVERIFY(!view()->isSearchHighlightOn());
        QVERIFY(view()->filterActive());
        QCOMPARE(rowTexts(), QStringList{QStringLiteral("apple pie")});
    }

    void filterButtonTogglesTheQuickFilter()
    {
        build({"apple pie", "banana", "Apple tart", "cherry"});
        typeSearch(QStringLiteral("apple"));
        const QStringList all{"apple pie", "banana", "Apple tart", "cherry"};
        const QStringList apples{"apple pie", "Apple tart"};
        clickHeader(view()->filterButtonRect());
        QCOMPARE(view()->filterCriteria().size(), 1);
        QCOMPARE(view()->filterCriteria().first().value, QStringLiteral("apple"));
        // "Apple tart" stays in the list, so the filter ignores case as well.
        QCOMPARE(rowTexts(), apples);
        clickHeader(view()->filterButtonRect());
        QVERIFY(!view()->filterActive());
        QCOMPARE(rowTexts(), all);
        clickHeader(view()->filterButtonRect());
        QVERIFY(view()->filterActive());
        QCOMPARE(rowTexts(), apples);

        const QImage shot = view()->grab().toImage();
        // The picture is written only when the environment variable names a directory.
        if (!qEnvironmentVariableIsEmpty("LARK_TEST_SHOTS"))
            shot.save(QStringLiteral("%1/headerband_filtered.png").arg(qEnvironmentVariable("LARK_TEST_SHOTS")));

        // Another text replaces the line.
        typeSearch(QStringLiteral("an"));
        clickHeader(view()->filterButtonRect());
        // The filter is on when this click comes, yet it is not switched off, because the box's
        // text differs from the filter's. Of the four items only "banana" contains "an".
        QCOMPARE(rowTexts(), QStringList{QStringLiteral("banana")});
    }

    void savedFilterIsOnlySwitched()
    {
        build({"apple pie", "banana", "cherry"});
        FilterLine saved;
        saved.value = QStringLiteral("err");
        // The filter is on from here: the first click below turns it off and the second turns it
        // on again. "err" matches only "cherry", so the final row shows that "apple" in the box
        // did not replace the saved line.
        view()->setFilterCriteria({saved}, true);
        view()->setAppliedSavedFilterId(7);
        typeSearch(QStringLiteral("apple"));
        clickHeader(view()->filterButtonRect());
        QVERIFY(!view()->filterActive());
        QCOMPARE(rowTexts().size(), 3);
        clickHeader(view()->filterButtonRect());
        QVERIFY(view()->filterActive());
        QCOMPARE(view()->filterCriteria(), QList<FilterLine>{saved});
        QCOMPARE(rowTexts(), QStringList{QStringLiteral("cherry")});
    }

    // Without a tab above it the first folder header carries the buttons;
    // they act as the band's do.
    void folderHeaderButtons()
    {
        build({"apple pie", "banana", "apple tart"});
        // The view is about to show this one folder, so the items have to belong to it to appear.
        for (const char *t : {"apple pie", "banana", "apple tart"})
            QVERIFY(m_doc->setCheckMark(gidOf(QString::fromLatin1(t)), HeaderBandCheckFolder, true));
        m_panel->setViewFolders({HeaderBandCheckFolder});
        view()->setHeaderButtonsShown(true);
        m_panel->refreshAll();
        view()->repaint();
        typeSearch(QStringLiteral("apple"));
        clickHeader(view()->headerFilterButtonRect());
        QVERIFY(view()->filterActive());
        QVERIFY(view()->headerRowFilterOn());
        // The list is in parentheses because the preprocessor would otherwise split the macro's
        // arguments at the comma inside the braces.
        QCOMPARE(rowTexts(), (QStringList{"apple pie", "apple tart"}));
        // The accept button does what Return does in the box: it finds the first match and turns
        // the marks on.
        clickHeader(view()->headerAcceptButtonRect());
        QCOMPARE(view()->currentItem(), gidOf(QStringLiteral("apple pie")));
        QVERIFY(view()->isSearchHighlightOn());
        clickHeader(view()->headerHiliteButtonRect());
        QVERIFY(!view()->isSearchHighlightOn());
        clickHeader(view()->headerFilterButtonRect());
        QVERIFY(!view()->filterActive());
        QCOMPARE(rowTexts().size(), 3);
    }

    void checkMarkClickJoinsAndLeaves()
    {
        build({"Alpha", "Beta", "Gamma"});
        m_panel->setViewFolders({});
        GridColumn item;
        item.folderGid = GridColumn::ItemColumn;
        item.width = 300;
        GridColumn check;
        check.folderGid = qint64(HeaderBandCheckFolder);
        check.width = 60;
        // The order sets the column numbers: the item text is column 0 and the check mark column
        // 1, which clickCheck uses.
        view()->setColumns({item, check});
        view()->setFolderColumnsShown(true);
        m_panel->refreshAll();
        view()->repaint();
        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        // Looks the row up anew on every call, since a refresh between clicks can move it.
        const auto clickCheck = [&] {
            const int row = view()->rowOf(beta);
            QVERIFY(row >= 0);
            QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->cellTextRect(row, 1).center());
        };
        clickCheck();
        QVERIFY(m_doc->model().isItemInFolder(beta, HeaderBandCheckFolder));
        QCOMPARE(storedValue(*m_doc, beta, HeaderBandCheckFolder), QStringLiteral("1"));
        // The refresh keeps the row the user clicked current and selected.
        QCOMPARE(view()->currentItem(), beta);
        QCOMPARE(view()->selectedGids(), QSet<LarkGid>{beta});
        // One undo step takes it back.
        QVERIFY(m_doc->performUndo());
        QVERIFY(!m_doc->model().isItemInFolder(beta, HeaderBandCheckFolder));
        QCOMPARE(storedValue(*m_doc, beta, HeaderBandCheckFolder), QStringLiteral("<none>"));
        QVERIFY(m_doc->performUndo()); // and again: redo

        // The redo put Beta back in the folder. The view is refreshed to show that, so the next
        // click takes the item out.
        m_panel->refreshAll();
        clickCheck();
        QVERIFY(!m_doc->model().isItemInFolder(beta, HeaderBandCheckFolder));
        QCOMPARE(storedValue(*m_doc, beta, HeaderBandCheckFolder), QStringLiteral("<none>"));
        QCOMPARE(folderItemRows(*m_doc, beta, HeaderBandCheckFolder), 0);

        // A refused write changes nothing and says so.
        QVERIFY(execHeaderBand(*m_doc, QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON item_folder_values "
                                            "BEGIN SELECT RAISE(ABORT, 'no'); END")));
        // Beta is outside the folder now, so the click tries to insert a value and the trigger
        // aborts it.
        MessageAnswers answers;
        answers.buttons = {DialogMessage::Ok};
        answers.arm();
        clickCheck();
        QTRY_COMPARE(answers.seen,
                     QStringList{QStringLiteral("Folders: Could not change the folder value. Nothing was changed.")});
        QVERIFY(!m_doc->model().isItemInFolder(beta, HeaderBandCheckFolder));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHeaderBand)
#include "tst_headerband.moc"
