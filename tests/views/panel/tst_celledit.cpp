// Editing in place in a view panel: selecting an item opens the editor on it,
// what is typed is saved with its formatting and images, a refused write keeps
// file and model as they were, and Up and Down carry the edit along.

#include "model/larkfolder.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <sqlite3.h>

#include <memory>

namespace {

// Check-mark folders of every new document.
constexpr LarkGid CheckFolder = 34;

// Runs one statement on the document's own SQLite connection. That matters because temporary
// triggers and the max_page_count limit belong to a connection, so set anywhere else they would
// not touch the document's writes. The error text is dropped; callers get only success or failure.
bool exec(LarkDocument &doc, const char *sql)
{
    return sqlite3_exec(LarkDocumentAccess::db(doc).connection(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The title and text of the next message box, which is closed with its first button.
struct MessageCatcher
{
    // Both strings stay empty when no box turned up, so a comparison with the expected title fails
    // instead of hanging.
    QString title;
    QString text;
    // Call this before the key press that brings up the box. The callers read the strings right
    // after keyClick returns, so the timer has to fire inside that call, from the event loop the
    // box runs while it is open. It fires once, and it captures this, so the catcher has to
    // outlive it.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            title = box->windowTitle();
            if (auto *browser = box->findChild<QTextBrowser *>())
                text = browser->toPlainText();
            box->close();
        });
    }
};

} // namespace

// Each test starts with build() and so has its own file, document and panel. The tests that check
// what was stored drop the panel and the document first, then read the file through a second
// LarkDocument.
class TestCellEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before use, so the files are edit1.lkb, edit2.lkb and so on in the one directory the
    // tests share.
    int m_fileNumber = 0;
    // Kept so that a test can open the file again after m_doc is gone.
    QString m_path;
    // Declared before the panel, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the panel goes first.
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;

    // Alpha, Beta, Gamma in the check-mark folder, shown by a panel on screen.
    void build()
    {
        // The old panel still points at the old document, so it has to go before the next line
        // replaces that document.
        m_panel.reset();
        m_doc = std::make_unique<LarkDocument>();
        m_path = m_dir.filePath(QStringLiteral("edit%1.lkb").arg(++m_fileNumber));
        QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
        // Starts at 0, as there is no item to follow yet; then each item is placed after the one
        // before. The tests with Up and Down rely on the resulting order Alpha, Beta, Gamma.
        LarkGid after = 0;
        for (const char *text : {"Alpha", "Beta", "Gamma twelve chars here"}) {
            after = m_doc->insertItem(after, LarkDocument::InsertPlace::After, QString::fromLatin1(text));
            QVERIFY(after);
            QVERIFY(m_doc->setCheckMark(after, CheckFolder, true));
        }
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->resize(800, 500);
        m_panel->show();
        // Many tests wait for keyboard focus, which needs a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->setViewFolders({CheckFolder});
        m_panel->refreshAll();
    }

    // Finds an item by its exact text and returns 0 when there is none. Ask before typing: once an
    // edit is saved, the old text no longer matches.
    LarkGid gidOf(const QString &text) const
    {
        for (auto it = m_doc->model().items.constBegin(); it != m_doc->model().items.constEnd(); ++it)
            if (it->text == text)
                return it.key();
        return 0;
    }
    LarkOutlineView *view() const { return m_panel->mainView(); }
    LarkCellEditor *editor() const { return m_panel->cellEditor(); }
    // Asked for anew on each call, not stored. Several tests check it for null before they ask for
    // its focus.
    LarkTextEditImpl *text() const { return editor()->richTextEditor(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The message box texts are compared word for word in English.
        initUiStrings(QStringLiteral("en"));
    }

    void selectingOneItemOpensTheEditor()
    {
        build();
        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        view()->setCurrentItem(beta);
        QVERIFY(editor()->isEditing());
        QCOMPARE(editor()->editedItem(), beta);
        QCOMPARE(editor()->parentWidget(), view());
        QCOMPARE(view()->editingItem(), beta);
        QTRY_VERIFY(text()->hasFocus());
        // The editor is drawn over the item's cell, in its own background.
        QTest::keyClicks(text(), QStringLiteral(" typed"));
        const QImage shot = m_panel->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("LARK_TEST_SHOTS"))
            shot.save(qEnvironmentVariable("LARK_TEST_SHOTS") + QStringLiteral("/celledit.png"));
        // A point six pixels from the editor's right edge, at half height, where the short text
        // "Beta typed" does not reach, so the pixel shows plain background. It is mapped to the
        // panel because the picture is of the whole panel.
        const QPoint inside = editor()->mapTo(m_panel.get(), QPoint(editor()->width() - 6, editor()->height() / 2));
        // Without a valid background colour of its own, the view is expected to show the light
        // yellow (255, 255, 224).
        const QColor background = view()->effectiveBackgroundColor().isValid() ? view()->effectiveBackgroundColor()
                                                                                 : QColor(255, 255, 224);
        QCOMPARE(shot.pixelColor(inside).rgb(), background.rgb());
        QCOMPARE(editor()->currentValue().toString(), QStringLiteral("Beta typed"));

        // Two selected items open nothing (the open edit is left alone).
        editor()->cancelEdit();
        view()->selectItems({gidOf(QStringLiteral("Alpha")), beta}, beta);
        // Sent by hand, so the handler is put to the test with two items selected whether or not
        // selectItems emits the signal itself.
        emit view()->itemSelected(beta);
        QVERIFY(!editor()->isEditing());
        view()->clearSelection();

        // The one-shot mark stops one opening and is used up by it.
        view()->setProperty("_lkSuppressNextSelectionAutoOpen", true);
        view()->setCurrentItem(gidOf(QStringLiteral("Alpha")));
        QVERIFY(!editor()->isEditing());
        QCOMPARE(view()->property("_lkSuppressNextSelectionAutoOpen").toBool(), false);
        view()->setCurrentItem(beta);
        QVERIFY(editor()->isEditing());

        // A locked item gets no editor.
        editor()->cancelEdit();
        LarkDocumentAccess::model(*m_doc).mutableItem(beta)->locked = true;
        // Beta is current already, so the test goes to Alpha and back to make selecting it a real
        // change. Alpha's editor is cancelled in between, or the last check would see that one.
        view()->setCurrentItem(gidOf(QStringLiteral("Alpha")));
        editor()->cancelEdit();
        view()->setCurrentItem(beta);
        QVERIFY(!editor()->isEditing());
    }

    void clickPutsTheCursorWhereClicked()
    {
        build();
        const LarkGid gamma = gidOf(QStringLiteral("Gamma twelve chars here"));
        const int row = view()->rowOf(gamma);
        const QRect cell = view()->cellTextRect(row, 0);
        QPoint at;
        // Tries the cell pixel by pixel from the left until the view reports text position 12, the
        // place just after "twelve" (5 letters, a space, 6 letters). This keeps the test
        // independent of font widths.
        for (int x = cell.left(); x < cell.right() && at.isNull(); ++x)
            if (view()->textPositionAt(row, QPoint(x, cell.center().y())) == 12)
                at = QPoint(x, cell.center().y());
        QVERIFY(!at.isNull());
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(editor()->isEditing());
        QCOMPARE(editor()->editedItem(), gamma);
        QCOMPARE(text()->textCursor().position(), 12);
    }

    void typedTextIsSavedWithFormatsAndImages()
    {
        build();
        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        view()->setCurrentItem(beta);
        QTRY_VERIFY(text() && text()->hasFocus());
        QTest::keyClicks(text(), QStringLiteral(" bold"));
        QTextCursor cursor = text()->textCursor();
        // The cursor stands at 9, the end of "Beta bold"; four steps left select positions 5 to 9,
        // the word "bold". This is why the format run is looked for at position 5 below.
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 4);
        text()->setTextCursor(cursor);
        editor()->toggleFormatFlag(1);
        // Moving without KeepAnchor drops the selection. Otherwise the pasted image would replace
        // "bold".
        cursor.movePosition(QTextCursor::End);
        text()->setTextCursor(cursor);
        // Width and height differ, so the width of 3 checked at the end cannot be a mixed-up
        // height.
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        QApplication::clipboard()->setImage(image);
        text()->paste();
        QTest::keyClick(text(), Qt::Key_Escape);
        QVERIFY(m_panel->commitSaved());
        QVERIFY(!editor()->isEditing());

        // The image takes up one character in the text, the object replacement character, which
        // makes ten in all.
        const QString expected = QStringLiteral("Beta bold") + QChar(0xFFFC);
        QCOMPARE(m_doc->model().item(beta)->text, expected);
        // Panel and document are closed first, so what follows is read from the file and not from
        // memory.
        m_panel.reset();
        m_doc.reset();
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        const LarkNode *node = reopened.model().item(beta);
        QVERIFY(node);
        QCOMPARE(node->text, expected);
        bool boldRun = false;
        for (const FormatRun &run : node->formatRuns)
            boldRun = boldRun || (run.charPos == 5 && (run.styleFlags & 1));
        QVERIFY(boldRun);
        // The attachments are asked for explicitly before they are counted.
        reopened.loadAttachments(beta);
        QCOMPARE(reopened.model().item(beta)->attachments.size(), 1);
        QCOMPARE(reopened.model().item(beta)->attachments.at(0).id, 1);
        QCOMPARE(reopened.model().item(beta)->attachments.at(0).width, 3);
    }

    void refusedWriteKeepsFileAndModel()
    {
        build();
        const LarkGid alpha = gidOf(QStringLiteral("Alpha"));
        // The trigger aborts any update of the text column on this connection. Being temporary, it
        // is not stored in the document file.
        QVERIFY(exec(*m_doc, "CREATE TEMP TRIGGER no_text BEFORE UPDATE OF text ON items "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        view()->setCurrentItem(alpha);
        QTRY_VERIFY(text() && text()->hasFocus());
        QTest::keyClicks(text(), QStringLiteral(" changed"));
        MessageCatcher box;
        box.arm();
        QTest::keyClick(text(), Qt::Key_Escape);
        QCOMPARE(box.title, QStringLiteral("Save edit"));
        QCOMPARE(box.text,
                 QStringLiteral("Could not save the edit. The previously saved text and images were kept. Please retry."));
        // The commit has to report failure as well as show the message, so a caller can tell that
        // nothing was saved.
        QVERIFY(!m_panel->commitSaved());
        QCOMPARE(m_doc->model().item(alpha)->text, QStringLiteral("Alpha"));
        QVERIFY(exec(*m_doc, "DROP TRIGGER no_text"));
        m_panel.reset();
        m_doc.reset();
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QCOMPARE(reopened.model().item(alpha)->text, QStringLiteral("Alpha"));
    }

    // A full disk refuses the commit: the message says so, and what was typed
    // is still in the editor, open on the item, to be committed once there
    // is room, whichever key ended the edit.
    void fullDiskKeepsTheTypedText_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Down, to the next item") << int(Qt::Key_Down);
    }
    void fullDiskKeepsTheTypedText()
    {
        QFETCH(int, key);
        build();
        const LarkGid alpha = gidOf(QStringLiteral("Alpha"));
        view()->setCurrentItem(alpha);
        QTRY_VERIFY(text() && text()->hasFocus());
        QTest::keyClicks(text(), QStringLiteral(" typed"));
        // More than the file's free pages hold.
        text()->textCursor().insertText(QString(30000, QLatin1Char('x')));
        // "Alpha typed" and 30000 more characters, 30011 in all; kept for comparison with the
        // editor and later with the file.
        const QString typed = text()->toPlainText();
        // The page count at this moment becomes the upper limit, so the file cannot grow: a write
        // may use free pages but gets no new ones. SQLite then reports a full database without the
        // real disk being filled.
        sqlite3_stmt *count = nullptr;
        QCOMPARE(sqlite3_prepare_v2(LarkDocumentAccess::db(*m_doc).connection(), "PRAGMA page_count", -1, &count, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(count), SQLITE_ROW);
        const QByteArray full = "PRAGMA max_page_count=" + QByteArray::number(sqlite3_column_int(count, 0));
        // Finalized before the limit is set, so that no read is left open on the connection.
        sqlite3_finalize(count);
        QVERIFY(exec(*m_doc, full.constData()));

        MessageCatcher box;
        box.arm();
        QTest::keyClick(text(), Qt::Key(key));
        QCOMPARE(box.title, QStringLiteral("Save edit"));
        QVERIFY2(box.text.contains(QLatin1String("is full")), qPrintable(box.text));
        QVERIFY(!m_panel->commitSaved());
        QCOMPARE(m_doc->model().item(alpha)->text, QStringLiteral("Alpha"));
        // Waits, since the editor may come back only from the event loop. For the Down key this
        // also shows that the edit did not move on to Beta.
        QTRY_VERIFY(editor()->isEditing() && editor()->editedItem() == alpha);
        QCOMPARE(text()->toPlainText(), typed);

        // Room again: the same text is committed from the editor.
        QVERIFY(exec(*m_doc, "PRAGMA max_page_count=1073741823"));
        QTest::keyClick(text(), Qt::Key_Escape);
        QVERIFY(m_panel->commitSaved());
        QCOMPARE(m_doc->model().item(alpha)->text, typed);
        m_panel.reset();
        m_doc.reset();
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QCOMPARE(reopened.model().item(alpha)->text, typed);
    }

    void downCommitsAndMovesOn()
    {
        build();
        const LarkGid alpha = gidOf(QStringLiteral("Alpha"));
        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        view()->setCurrentItem(alpha);
        QTRY_VERIFY(text() && text()->hasFocus());
        QTest::keyClicks(text(), QStringLiteral("!"));
        QTest::keyClick(text(), Qt::Key_Down);
        // Checked right after the key press without waiting: the commit is done by the time the
        // key has been handled.
        QCOMPARE(m_doc->model().item(alpha)->text, QStringLiteral("Alpha!"));
        QVERIFY(editor()->isEditing());
        QCOMPARE(editor()->editedItem(), beta);
        QCOMPARE(view()->currentItem(), beta);
        // Arriving from above puts the cursor at the start of a multi-line
        // text; a one-line text keeps the cursor at its end.
        QCOMPARE(text()->textCursor().position(), 4);

        QTest::keyClick(text(), Qt::Key_Up);
        QCOMPARE(editor()->editedItem(), alpha);
        // Nothing typed: nothing written, the undo state is still Alpha's edit.
        QVERIFY(m_doc->undoAvailable);
        // The snapshot holds the state before the last write. Had leaving Beta written anything,
        // Alpha would already read "Alpha!" in it.
        QCOMPARE(m_doc->undoSnapshot.model.item(alpha)->text, QStringLiteral("Alpha"));
    }

    // However the edit ends from the keyboard, the keys go on in the view at once.
    void keysReachTheViewWhenTheEditEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("cancelled, as Undo does") << QStringLiteral("cancel");
    }
    void keysReachTheViewWhenTheEditEnds()
    {
        QFETCH(QString, end);
        build();
        const LarkGid alpha = gidOf(QStringLiteral("Alpha"));
        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        view()->setCurrentItem(alpha);
        QTRY_VERIFY(text() && text()->hasFocus());
        QTest::keyClicks(text(), QStringLiteral("!"));
        if (end == QLatin1String("escape"))
            QTest::keyClick(text(), Qt::Key_Escape);
        else
            editor()->cancelEdit();
        // Gives queued events time to run, so an editor that reopened late would be caught by the
        // next check.
        QTest::qWait(20);
        QVERIFY(!editor()->isEditing());
        QVERIFY(view()->hasFocus());
        // Sent to whichever widget has the focus, not straight to the view, so the key takes the
        // way a user's key would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(view()->currentItem(), beta);
    }

    // A view that gets the keyboard with nothing current starts at its first item.
    void firstKeyFindsTheFirstItem()
    {
        build();
        const LarkGid alpha = gidOf(QStringLiteral("Alpha"));
        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        view()->resetSelection();
        QCOMPARE(view()->currentItem(), LarkGid(0));
        // Focus arrives as if by the Tab key, with no click that could choose an item.
        view()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view()->hasFocus());
        QCOMPARE(view()->currentItem(), alpha);
        QVERIFY(!editor()->isEditing());
        QTest::keyClick(view(), Qt::Key_Down);
        QCOMPARE(view()->currentItem(), beta);
    }

    // PageDown moves the current item a page on each time, though the editor
    // opens on every new one.
    void pageDownPagesEveryTime()
    {
        build();
        LarkGid after = gidOf(QStringLiteral("Gamma twelve chars here"));
        {
            // One edit gathers the 200 rows and their check marks into a single commit. With the
            // three items from build() the view then has 203 rows, plenty for four pages.
            LarkEdit edit(*m_doc);
            for (int i = 0; i < 200; ++i) {
                after = edit.insertItem(after, LarkEdit::After, QStringLiteral("row %1").arg(i));
                QVERIFY(after && edit.setCheckMark(after, CheckFolder, true));
            }
            QVERIFY(edit.commit());
        }
        m_panel->refreshAll();
        view()->setCurrentItem(gidOf(QStringLiteral("Alpha")));
        QTRY_VERIFY(text() && text()->hasFocus());
        int row = view()->currentRow();
        for (int page = 0; page < 4; ++page) {
            // The editor has the focus here, so the key has to get from there to the view.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            // The next page may start only once the editor is open again with the focus; otherwise
            // the key would go elsewhere and the test would miss the case it is about.
            QTRY_VERIFY(editor()->isEditing() && text() && text()->hasFocus());
            // Each page has to advance at least ten rows from the last position, which a step of a
            // single row would fail.
            QVERIFY2(view()->currentRow() >= row + 10, qPrintable(QStringLiteral("page %1").arg(page)));
            QCOMPARE(editor()->editedItem(), view()->currentItem());
            row = view()->currentRow();
        }
    }

    void forcedCommitReopensOnTheCurrentItem()
    {
        build();
        const LarkGid alpha = gidOf(QStringLiteral("Alpha"));
        view()->setCurrentItem(alpha);
        QTRY_VERIFY(text() && text()->hasFocus());
        QTest::keyClicks(text(), QStringLiteral("?"));
        editor()->commit(true);
        // Closed at once, open again only after the event loop has run; hence a plain check here
        // and a waiting one next.
        QVERIFY(!editor()->isEditing());
        QTRY_VERIFY(editor()->isEditing());
        QCOMPARE(editor()->editedItem(), alpha);
        QCOMPARE(editor()->currentValue().toString(), QStringLiteral("Alpha?"));

        // The view's mark keeps the editor closed after a commit.
        view()->setProperty("_lkSuppressCommitAutoReopen", true);
        editor()->commit(true);
        // Time for a reopening to happen, as it did above, before the check that it did not.
        QTest::qWait(20);
        QVERIFY(!editor()->isEditing());
    }

    void textFolderValueIsSaved()
    {
        build();
        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        // The folder is created directly in the model, through the test's access class.
        const LarkGid textFolder = LarkDocumentAccess::model(*m_doc).createFolder(QStringLiteral("Notes"), LarkFolder::Text);
        editor()->beginEdit(beta, textFolder, 3, QString(), QRect(100, 50, 120, 20));
        QTest::keyClicks(text(), QStringLiteral("note"));
        editor()->commit(true);
        QVERIFY(m_panel->commitSaved());
        // The typed text belongs under the folder's id among the item's folder values, not in the
        // item's own text.
        QCOMPARE(m_doc->model().item(beta)->folderValues.value(textFolder).toString(), QStringLiteral("note"));
    }
};

// Supplies main() with the QApplication that the widgets, focus and clipboard need. The moc file
// has to be included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCellEdit)
#include "tst_celledit.moc"
