// Plain clicks in a notepad and in the phone book, through the real panel of
// the main window: the selection changes at the release and the editor opens
// at the clicked character; a drag from the text moves the item.

#include "app/mainwindow.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QFile>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Sends a mouse event with the left button held where Qt Test would not
// carry it (a move between press and release).
void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // In Qt a move has no button of its own, and the one kept down shows only in the held set.
    // Press and release name the left button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The point over the row's text just after the given character.
QPoint pointAfterCharacter(LarkGridCore *view, int row, int position)
{
    // Tries the pixels of one line from left to right and returns the first that textPositionAt
    // maps to the position. When none matches the result is (-1, -1), so callers check x() >= 0
    // before they click.
    const QRect text = view->cellTextRect(row, 0);
    // The smaller half keeps the point near the top of a tall text: with a text 60 high and a
    // default row of 20, min(30, 10) puts it 10 pixels below the top.
    const int y = text.top() + std::min(text.height() / 2, view->defaultRowHeight() / 2);
    for (int x = text.left(); x < text.right(); ++x)
        if (view->textPositionAt(row, QPoint(x, y)) == position)
            return QPoint(x, y);
    return QPoint(-1, -1);
}

} // namespace

// openNotebook must succeed before a test touches the members below, as it fills them anew for
// that test.
class TestListClicks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counted up before use, so the files are clicks1.lkb, clicks2.lkb and so on; the directory is
    // shared by all tests here.
    int m_files = 0;
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the window, like m_panel: both are usable only while m_window lives.
    LarkDocument *m_doc = nullptr;
    LarkViewPanel *m_panel = nullptr;
    // Ids in the order of the texts, so m_items[1] is the second text.
    QList<LarkGid> m_items;

    // A new document whose Notebook lists three items, shown in the window.
    bool openNotebook(const QStringList &texts)
    {
        const QString path = m_dir.filePath(QStringLiteral("clicks%1.lkb").arg(++m_files));
        m_items.clear();
        {
            // The block ends the life of this document before the window opens the same path.
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            // The first insert is anchored at 0, and each returned id anchors the next, which puts
            // the items in the order of the texts.
            LarkGid last = 0;
            for (const QString &text : texts)
                m_items.append(last = d.insertItem(last, LarkDocument::InsertPlace::After, text));
        }
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1000, 700);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        m_window->openFile(path);
        LarkFileWindow *files = m_window->activeFileWindow();
        m_doc = files ? files->document() : nullptr;
        if (!m_doc)
            return false;
        files->selectNotepadByName(QStringLiteral("Notebook"));
        m_panel = files->currentViewPanel();
        // Success also means that the first item has a row, so texts must not be empty.
        return m_panel && m_panel->mainView() && m_panel->mainView()->rowOf(m_items.first()) >= 0;
    }

    // Reads the rows from top to bottom and keeps those this test inserted. An item shown in two
    // rows would be listed twice, which the size check after a drag relies on.
    QList<LarkGid> itemOrder(LarkGridCore *view) const
    {
        QList<LarkGid> order;
        for (int r = 0; r < view->rowCount(); ++r)
            if (m_items.contains(view->rowId(r)))
                order.append(view->rowId(r));
        return order;
    }

private slots:
    void initTestCase()
    {
        // Test mode sends QStandardPaths to test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_listclicks"));
        // The call returns a reference, so this assignment changes the path later callers get.
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    void cleanup() { m_window.reset(); }

    void clickOpensEditorAtTheCharacter()
    {
        QVERIFY(openNotebook({QStringLiteral("Groceries for the week"), QStringLiteral("Call the plumber about it"),
                              QStringLiteral("Third")}));
        LarkOutlineView *view = m_panel->mainView();
        view->setCurrentItem(m_items[0]);
        // A known start: with the first item selected, a change to the second can be seen.
        view->selectOnly(m_items[0], view->rowOf(m_items[0]), 0);
        const int row = view->rowOf(m_items[1]);
        // Position 12 lies after "Call the plu", well inside the text, so an editor that opened at
        // the start or the end would fail.
        const QPoint at = pointAfterCharacter(view, row, 12);
        QVERIFY(at.x() >= 0);

        // Press and release are sent apart, because mouseClick would leave no moment to look at
        // the selection in between.
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at);
        // Nothing changes until the button comes up.
        QCOMPARE(view->selectedGids(), QSet<LarkRowId>({m_items[0]}));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(view->selectedGids(), QSet<LarkRowId>({m_items[1]}));
        LarkCellEditor *editor = m_panel->cellEditor();
        // Polled, since the editor may open only after the event loop has run.
        QTRY_VERIFY(editor->isEditing());
        QCOMPARE(editor->editedItem(), m_items[1]);
        QCOMPARE(editor->richTextEditor()->textCursor().position(), 12);
    }

    void dragFromTheTextMovesTheItem()
    {
        QVERIFY(openNotebook({QStringLiteral("Groceries for the week"), QStringLiteral("Call the plumber about it"),
                              QStringLiteral("Third item")}));
        LarkOutlineView *view = m_panel->mainView();
        const QList<LarkGid> before = itemOrder(view);
        const QPoint from = pointAfterCharacter(view, view->rowOf(m_items[0]), 4);
        QVERIFY(from.x() >= 0);
        // The path is the second row's height plus 20 pixels: with a height of 24 the release
        // comes 44 pixels below the press.
        const QPoint to = from + QPoint(0, 20 + view->rowHeight(view->rowOf(m_items[1])));
        sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Many small moves stand for a real drag. The last may stop up to 3 pixels short, and the
        // release then lands on the end point itself.
        for (int dy = 4; dy <= to.y() - from.y(); dy += 4)
            sendMouse(view, QEvent::MouseMove, from + QPoint(0, dy), Qt::LeftButton);
        // At a release the held set no longer contains the button that came up.
        sendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QVERIFY(!view->hasTextSelection());
        QTRY_VERIFY(itemOrder(view) != before);
        // The order check alone would also pass if an item were lost; the equal count rules that
        // out.
        QCOMPARE(itemOrder(view).size(), before.size());
    }

    void lockedItemSelectsWithoutEditor()
    {
        QVERIFY(openNotebook({QStringLiteral("Open item"), QStringLiteral("Locked item text")}));
        // The flag is set straight in the model, after the window has opened the file.
        LarkDocumentAccess::model(*m_doc).mutableItem(m_items[1])->locked = true;
        LarkOutlineView *view = m_panel->mainView();
        view->setCurrentItem(m_items[0]);
        LarkCellEditor *editor = m_panel->cellEditor();
        // An edit already open is ended first, so that one found later can only come from the
        // click.
        if (editor->isEditing())
            editor->commit(true);
        QVERIFY(!editor->isEditing());
        const QPoint at = pointAfterCharacter(view, view->rowOf(m_items[1]), 3);
        QVERIFY(at.x() >= 0);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at);
        // A locked item is taken at once: there is no edit to wait for.
        QCOMPARE(view->selectedGids(), QSet<LarkRowId>({m_items[1]}));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at);
        // That nothing opens cannot be polled for, since a QTRY check would pass at once. The wait
        // runs the event loop for 50 ms to let a late editor appear.
        QTest::qWait(50);
        QVERIFY2(!editor->isEditing(), qPrintable(QString::number(editor->editedItem())));
    }

    void phoneBookClickOpensAndPressBelowAdds()
    {
        QVERIFY(openNotebook({QStringLiteral("Smith, Ann")}));
        constexpr LarkGid phoneBook = 13;
        // The mark is what the test counts on to list the item in the phone book; the row check
        // below fails without it.
        QVERIFY(m_doc->setCheckMark(m_items[0], phoneBook, true));
        m_window->activeFileWindow()->selectNotepadByName(QStringLiteral("PhoneBook"));
        // The panel fetched by openNotebook belongs to the other notepad, so it is asked for again
        // after the switch.
        m_panel = m_window->activeFileWindow()->currentViewPanel();
        LarkGridCore *view = m_panel->currentView();
        QVERIFY(view);
        view->refresh();
        const int row = view->rowOf(m_items[0]);
        QVERIFY(row >= 0);
        const QPoint at = pointAfterCharacter(view, row, 3);
        QVERIFY(at.x() >= 0);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(m_panel->cellEditor()->isEditing());
        QCOMPARE(m_panel->cellEditor()->editedItem(), m_items[0]);

        const int contacts = view->rowCount();
        const QRect last = view->cellRect(view->rowCount() - 1, 0);
        // The next click goes 8 pixels below the last row and needs blank space there, still
        // inside the view.
        QVERIFY(last.bottom() + 10 < view->height());
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(last.center().x(), last.bottom() + 8));
        QTRY_COMPARE(view->rowCount(), contacts + 1);
    }
};

QTEST_MAIN(TestListClicks)
#include "tst_listclicks.moc"
