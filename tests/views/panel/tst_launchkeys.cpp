// Launching from an outline: only a double-click launches an item that a
// launch tool takes, on its bullet as on its text, and once; the arrow keys
// and F2 move the caret and open the editor, and never launch.

#include "support/viewhoststub.h"

#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The item gets its check mark in this folder and the panel shows the same one, so the item has a
// row to click and type on.
constexpr LarkGid LaunchCheckFolder = 34;

} // namespace

// Each data row runs against a fresh document and panel from build(). The launcher in the host
// stub records every gid it is handed in m_launched, and the tests judge a launch by comparing
// that whole list.
class TestLaunchKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNumber = 0;
    ViewHostStub m_host;
    QList<LarkGid> m_launched;
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;
    LarkGid m_item = 0;

    // One item, "https://example.invalid/x", that the stand-in launcher takes.
    void build()
    {
        // The panel works on a raw pointer to the document, so it goes before the document it
        // points to is replaced.
        m_panel.reset();
        m_launched.clear();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("launch%1.lkb").arg(++m_fileNumber)),
                                 QStringLiteral("en")));
        m_item = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("https://example.invalid/x"));
        QVERIFY(m_item);
        QVERIFY(m_doc->setCheckMark(m_item, LaunchCheckFolder, true));
        // The gid is appended on each call without a check for duplicates, so launching twice
        // shows as two entries.
        m_host.itemLauncher = [this](LarkDocument *, LarkGid gid) {
            m_launched.append(gid);
            return true;
        };
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->setViewHost(&m_host);
        m_panel->resize(800, 500);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->setViewFolders({LaunchCheckFolder});
        m_panel->refreshAll();
    }

    LarkOutlineView *view() const { return m_panel->mainView(); }
    LarkCellEditor *editor() const { return m_panel->cellEditor(); }

private slots:
    void keysNeverLaunch_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Right") << int(Qt::Key_Right);
        QTest::newRow("F2") << int(Qt::Key_F2);
    }

    void keysNeverLaunch()
    {
        QFETCH(int, key);
        build();
        view()->setCurrentItem(m_item);
        // Selecting an item can open the editor by itself. Closing it puts the outline back in
        // charge of the first key.
        editor()->cancelEdit();
        view()->setFocus();
        QTRY_VERIFY(view()->hasFocus());
        QVERIFY(!editor()->isEditing());
        QTest::keyClick(view(), Qt::Key(key));
        // The wait runs the event loop, so a launch that was only queued by the key would also be
        // in the list by now.
        QTest::qWait(50);
        QCOMPARE(m_launched, QList<LarkGid>());
        // The key opened the editor on the item, and the next one moves its caret.
        QTRY_VERIFY(editor()->isEditing());
        QCOMPARE(editor()->editedItem(), m_item);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(m_launched, QList<LarkGid>());
    }

    void doubleClickLaunchesOnce_data()
    {
        QTest::addColumn<bool>("onText");
        QTest::addColumn<bool>("editorOpen"); // the item was selected first
        QTest::newRow("on the text") << true << false;
        QTest::newRow("on the row beside the text") << false << false;
        QTest::newRow("on the text in the open editor") << true << true;
    }

    void doubleClickLaunchesOnce()
    {
        QFETCH(bool, onText);
        QFETCH(bool, editorOpen);
        build();
        const int row = view()->rowOf(m_item);
        const QRect cell = view()->cellTextRect(row, 0);
        // With a cell whose left edge is at 40, the click lands at x 48, inside the text, or at x
        // 36, on the row just before it.
        const QPoint at = onText ? QPoint(cell.left() + 8, cell.center().y())
                                 : QPoint(cell.left() - 4, cell.center().y());
        if (editorOpen) {
            view()->setCurrentItem(m_item);
            QTRY_VERIFY(editor()->isEditing());
            // QTest delivers the event straight to the widget it is given, so with the editor open
            // the click has to go to the child lying over that point, in that child's own
            // coordinates.
            QWidget *under = view()->childAt(at);
            QVERIFY(under);
            QTest::mouseDClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(view(), at));
        } else {
            QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QTest::qWait(50);
        // An empty list would mean no launch, and the same gid twice a launch by both halves of
        // the double-click.
        QCOMPARE(m_launched, QList<LarkGid>{m_item});
    }
};

QTEST_MAIN(TestLaunchKeys)
#include "tst_launchkeys.moc"
