// The notes pane on the right of a view panel: made on first use, following
// the main view, and writing pending notes when it closes.

#include "storage/larkdocument.h"
#include "views/form/larknotesview.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// One test walks the pane through its whole life in a fixed order: absent, first shown, following
// the selection, typed into, closed, shown again. Each stage relies on the state left by the one
// before.
class TestPanelNotes : public QObject
{
    Q_OBJECT

private slots:
    void notesPaneFollowsTheMainViewAndSavesOnClose();
};

void TestPanelNotes::notesPaneFollowsTheMainViewAndSavesOnClose()
{
    constexpr LarkGid JobTitle = 116; // a text folder of every new document
    QTemporaryDir dir;
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("notes.lkb")), QStringLiteral("en")));
    const LarkGid item = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Call Ann"));
    QVERIFY(doc.setFolderValueText(item, JobTitle, QStringLiteral("first")));

    LarkViewPanel panel(&doc);
    panel.resize(800, 500);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    GridColumn itemColumn;
    GridColumn notes;
    // The same folder feeds this column and the pane; the width of 100 is the figure the pane's
    // own width must exceed below.
    notes.folderGid = JobTitle;
    notes.width = 100;
    panel.mainView()->setShowAllWithoutFolder(true);
    panel.mainView()->setColumns({itemColumn, notes});
    panel.mainView()->refresh();
    QVERIFY(!panel.isRightNotesShown());
    // A null pointer here shows that the pane is built by the first toggle, not with the panel.
    QVERIFY(!panel.rightNotesView());

    panel.toggleRightNotesPanel();
    QVERIFY(panel.isRightNotesShown());
    LarkNotesView *pane = panel.rightNotesView();
    QVERIFY(pane && pane->isVisible());
    QVERIFY(pane->width() > 100);
    panel.mainView()->setCurrentItem(item);
    QCOMPARE(pane->currentItem(), item);
    QCOMPARE(pane->editor()->toPlainText(), QStringLiteral("first"));

    // The cursor goes to the end first, so that typing extends "first" to "first, second".
    pane->editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane->editor(), QStringLiteral(", second"));
    // No explicit save comes between the typing and the model check, so closing has to write the
    // text.
    panel.toggleRightNotesPanel();
    QVERIFY(!panel.isRightNotesShown());
    QCOMPARE(doc.model().folderValue(item, JobTitle).toString(), QStringLiteral("first, second"));

    // Shown again, it is the same pane.
    panel.toggleRightNotesPanel();
    QCOMPARE(panel.rightNotesView(), pane);
    QVERIFY(pane->isVisible());
}

QTEST_MAIN(TestPanelNotes)
#include "tst_panelnotes.moc"
