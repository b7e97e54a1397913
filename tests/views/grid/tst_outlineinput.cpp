// Keys and the mouse in an outline view: folder headers made current and
// renamed in place, the requests the keys raise, and collapsing a subtree by
// double-clicking its bullet, on small outlines built in code.

#include "outlinefixture.h"
#include "views/grid/larkoutlineview.h"

#include <QApplication>
#include <QRect>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

const char *const kOutlineOutlineInput = R"(A
  A1
    A1a
  A2
B
  B1
C
)";

// A notepad view of folders F1 (A, B) and, when asked, F2 (C).
struct ViewFixture
{
    OutlineFixture f{QString::fromLatin1(kOutlineOutlineInput), {"F1", "F2"}};
    LarkOutlineView view;

    explicit ViewFixture(bool twoFolders = true)
    {
        f.model.appendTliItem(f.folder["F1"], f.gid["A"]);
        f.model.appendTliItem(f.folder["F1"], f.gid["B"]);
        f.model.appendTliItem(f.folder["F2"], f.gid["C"]);
        view.resize(400, 300);
        f.showIn(view);
        QList<LarkGid> folders{f.folder["F1"]};
        if (twoFolders)
            folders.append(f.folder["F2"]);
        view.setViewFolders(folders);
    }

    int headerRow(const char *folder) const
    {
        for (auto it = view.headerRowFolders().cbegin(); it != view.headerRowFolders().cend(); ++it) {
            if (it.value() == f.folder.value(QString::fromLatin1(folder)))
                return it.key();
        }
        return -1;
    }

    int row(const char *text) const { return view.rowOf(f.gid.value(QString::fromLatin1(text))); }

    // A plain click on a header's title makes the header row current.
    void clickTitle(const char *folder)
    {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.renameRect(headerRow(folder)).center());
    }

    void select(const QStringList &texts)
    {
        const QList<LarkGid> gids = f.gids(texts);
        view.selectItems(gids, gids.first());
    }

    // The middle of an item's bullet.
    QPoint bulletPoint(const char *text) const
    {
        // The middle of the toggle area, wherever the label column puts it.
        const int y = view.cellRect(row(text), 0).center().y();
        for (int x = 0; x < view.width(); ++x)
            if (view.hitInfoAt(QPoint(x, y)).overToggle)
                return QPoint(x + 8, y);
        return QPoint(-1, y);
    }
};

} // namespace

class TestOutlineInput : public QObject
{
    Q_OBJECT

private slots:
    void clickOnTitleMakesHeaderCurrent();
    void typingOnHeaderRenames_data();
    void typingOnHeaderRenames();
    void downOntoNextHeaderOpensItsRename();
    void deleteOnHeader_data();
    void deleteOnHeader();
    void itemKeyRequests_data();
    void itemKeyRequests();
    void deleteRaisesLastFirst_data();
    void deleteRaisesLastFirst();
    void backspaceInPhoneBookDeletesNothing();
    void arrowsOpenEditorUnlessLocked();
    void bulletDoubleClickCollapses();
    void headerDoubleClickCollapsesSection();
};

void TestOutlineInput::clickOnTitleMakesHeaderCurrent()
{
    ViewFixture v;
    v.view.setCurrentItem(v.f.gid["A1"]);
    QCOMPARE(v.view.pendingInsertFolder(), LarkGid(0));
    v.clickTitle("F2");
    QCOMPARE(v.view.currentHeaderFolder(), v.f.folder["F2"]);
    QCOMPARE(v.view.pendingInsertFolder(), v.f.folder["F2"]);
    QCOMPARE(v.view.currentRow(), v.headerRow("F2"));
    QCOMPARE(v.view.currentItem(), LarkGid(0));
    QVERIFY(v.view.selectedGids().isEmpty());
    // An item row made current again drops the header.
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.view.cellRect(v.row("C"), 0).center());
    QCOMPARE(v.view.currentItem(), v.f.gid["C"]);
    QCOMPARE(v.view.pendingInsertFolder(), LarkGid(0));
}

void TestOutlineInput::typingOnHeaderRenames_data()
{
    QTest::addColumn<QString>("typed"); // after the first "Q"
    QTest::addColumn<int>("endKey");    // 0: the editor loses the focus
    QTest::addColumn<QString>("committed"); // empty: no signal

    QTest::newRow("escape keeps the old name") << QString() << int(Qt::Key_Escape) << QString();
    QTest::newRow("return commits") << QString("ux") << int(Qt::Key_Return) << QString("Qux");
    QTest::newRow("up commits") << QString() << int(Qt::Key_Up) << QString("Q");
    QTest::newRow("down commits") << QString("z") << int(Qt::Key_Down) << QString("Qz");
    QTest::newRow("leaving the editor commits") << QString("r") << 0 << QString("Qr");
    QTest::newRow("an empty name raises nothing") << QString("\b") << int(Qt::Key_Return) << QString();
}

void TestOutlineInput::typingOnHeaderRenames()
{
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(QString, committed);

    ViewFixture v;
    QWidget other;
    v.view.show();
    other.show();
    v.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v.view));
    v.clickTitle("F1");
    QSignalSpy renamed(&v.view, &LarkOutlineView::folderRenameCommitted);
    QTest::keyClick(&v.view, 'Q');
    QTextEdit *editor = v.view.renameEditor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->toPlainText(), QString("Q"));
    QCOMPARE(v.view.renamingFolder(), v.f.folder["F1"]);
    for (QChar c : typed) {
        if (c == u'\b')
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, QString(c));
    }
    if (endKey == 0) {
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!v.view.isRenamingFolder());
    } else {
        QTest::keyClick(editor, Qt::Key(endKey));
    }
    QVERIFY(!v.view.isRenamingFolder());
    QVERIFY(!editor->isVisible());
    QCOMPARE(renamed.count(), committed.isEmpty() ? 0 : 1);
    if (!committed.isEmpty()) {
        QCOMPARE(renamed.at(0).at(0).value<LarkGid>(), v.f.folder["F1"]);
        QCOMPARE(renamed.at(0).at(1).toString(), committed);
    }
    QCOMPARE(v.f.model.folder(v.f.folder["F1"])->name, QString("F1")); // the view renames nothing itself
    if (endKey == Qt::Key_Down) {
        // The arrow goes on from the header to the first item below it.
        QCOMPARE(v.view.currentItem(), v.f.gid["A"]);
    }
}

void TestOutlineInput::downOntoNextHeaderOpensItsRename()
{
    ViewFixture v;
    QSignalSpy renamed(&v.view, &LarkOutlineView::folderRenameCommitted);
    v.view.setCurrentItem(v.f.gid["B1"]); // the last item of the first section
    QTest::keyClick(&v.view, Qt::Key_Down);
    QCOMPARE(v.view.renamingFolder(), v.f.folder["F2"]);
    QCOMPARE(v.view.renameEditor()->toPlainText(), QString("F2"));
    QCOMPARE(v.view.renameEditor()->textCursor().position(), 2);
    QCOMPARE(v.view.currentItem(), LarkGid(0));
    QCOMPARE(v.view.currentRow(), v.headerRow("F2"));
    // Return in the editor steps on to the first item of the section.
    QTest::keyClick(v.view.renameEditor(), Qt::Key_Return);
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(v.view.currentItem(), v.f.gid["C"]);
}

void TestOutlineInput::deleteOnHeader_data()
{
    QTest::addColumn<bool>("twoFolders");
    QTest::newRow("one folder: consumed, nothing happens") << false;
    QTest::newRow("two folders: the section closes") << true;
}

void TestOutlineInput::deleteOnHeader()
{
    QFETCH(bool, twoFolders);
    ViewFixture v(twoFolders);
    v.clickTitle("F1");
    QCOMPARE(v.view.currentHeaderFolder(), v.f.folder["F1"]);
    QSignalSpy closed(&v.view, qOverload<LarkGid>(&LarkOutlineView::headerCloseClicked));
    QSignalSpy deletes(&v.view, &LarkOutlineView::requestDelete);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&v.view, &key);
    QVERIFY(key.isAccepted());
    QCOMPARE(deletes.count(), 0);
    QCOMPARE(closed.count(), twoFolders ? 1 : 0);
    if (twoFolders)
        QCOMPARE(closed.at(0).at(0).value<LarkGid>(), v.f.folder["F1"]);
}

void TestOutlineInput::itemKeyRequests_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("request");

    QTest::newRow("tab indents") << int(Qt::Key_Tab) << 0 << "indent";
    QTest::newRow("shift+tab outdents") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << "outdent";
    QTest::newRow("backtab outdents") << int(Qt::Key_Backtab) << 0 << "outdent";
    QTest::newRow("return inserts a sibling") << int(Qt::Key_Return) << 0 << "sibling";
}

void TestOutlineInput::itemKeyRequests()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, request);

    ViewFixture v;
    v.view.setCurrentItem(v.f.gid["A1"]);
    QSignalSpy indent(&v.view, &LarkOutlineView::requestIndent);
    QSignalSpy outdent(&v.view, &LarkOutlineView::requestOutdent);
    QSignalSpy sibling(&v.view, &LarkOutlineView::requestInsertSibling);
    QTest::keyClick(&v.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QSignalSpy &raised = request == u"indent" ? indent : request == u"outdent" ? outdent : sibling;
    QCOMPARE(indent.count() + outdent.count() + sibling.count(), 1);
    QCOMPARE(raised.count(), 1);
    QCOMPARE(raised.at(0).at(0).value<LarkGid>(), v.f.gid["A1"]);
}

void TestOutlineInput::deleteRaisesLastFirst_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("delete") << int(Qt::Key_Delete);
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
}

void TestOutlineInput::deleteRaisesLastFirst()
{
    QFETCH(int, key);
    ViewFixture v;
    v.select({"A1", "A2", "B1"});
    QSignalSpy deletes(&v.view, &LarkOutlineView::requestDelete);
    QTest::keyClick(&v.view, Qt::Key(key));
    QCOMPARE(v.view.property("_lkDeleteBatchRequestedGids").toStringList(),
             QStringList({QString::number(v.f.gid["A1"]), QString::number(v.f.gid["A2"]),
                          QString::number(v.f.gid["B1"])}));
    QCOMPARE(deletes.count(), 3);
    QCOMPARE(deletes.at(0).at(0).value<LarkGid>(), v.f.gid["B1"]);
    QCOMPARE(deletes.at(1).at(0).value<LarkGid>(), v.f.gid["A2"]);
    QCOMPARE(deletes.at(2).at(0).value<LarkGid>(), v.f.gid["A1"]);

    // Backspace over a selection with an item deleted meanwhile asks for nothing.
    if (key == Qt::Key_Backspace) {
        v.select({"A1", "A2"});
        v.f.model.removeItem(v.f.gid["A2"]);
        deletes.clear();
        QTest::keyClick(&v.view, Qt::Key_Backspace);
        QCOMPARE(deletes.count(), 0);
    }
}

void TestOutlineInput::backspaceInPhoneBookDeletesNothing()
{
    OutlineFixture f(QString::fromLatin1(kOutlineOutlineInput), {"Phone"});
    const LarkGid phone = f.folder["Phone"];
    f.model.setFolderValue(f.gid["C"], phone, QStringLiteral("556"));
    LarkOutlineView view;
    view.resize(400, 300);
    f.showIn(view);
    view.setOutlineMode(OutlinePhonebook);
    view.setViewFolders({phone});
    view.setCurrentItem(f.gid["C"]);
    QCOMPARE(view.currentItem(), f.gid["C"]);
    QSignalSpy deletes(&view, &LarkOutlineView::requestDelete);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QCOMPARE(deletes.count(), 0);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(deletes.count(), 1);
}

void TestOutlineInput::arrowsOpenEditorUnlessLocked()
{
    ViewFixture v;
    // The arrows ask for the editor, never for what a double click may do
    // (launch the item).
    QSignalSpy edits(&v.view, &LarkGridCore::editRequested);
    QSignalSpy doubleClicks(&v.view, &LarkGridCore::itemDoubleClicked);
    v.view.setCurrentItem(v.f.gid["A1"]);
    QTest::keyClick(&v.view, Qt::Key_Right);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(v.view.takeEditorOpenHint(), 1);
    QTest::keyClick(&v.view, Qt::Key_Left);
    QCOMPARE(v.view.takeEditorOpenHint(), -1);
    QCOMPARE(edits.count(), 2);
    v.f.model.mutableItem(v.f.gid["A1"])->locked = true;
    QTest::keyClick(&v.view, Qt::Key_Right);
    v.f.model.mutableItem(v.f.gid["A1"])->locked = false;
    v.view.setReadOnly(true);
    QTest::keyClick(&v.view, Qt::Key_Left);
    QCOMPARE(edits.count(), 2);
    QCOMPARE(v.view.takeEditorOpenHint(), 0);
    QCOMPARE(doubleClicks.count(), 0);
}

void TestOutlineInput::bulletDoubleClickCollapses()
{
    ViewFixture v;
    QSignalSpy collapse(&v.view, &LarkOutlineView::itemCollapseChanged);
    const LarkGid a = v.f.gid["A"];
    QVERIFY(v.row("A1a") >= 0);
    QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.bulletPoint("A"));
    QVERIFY(v.f.model.item(a)->collapsed);
    QCOMPARE(collapse.count(), 1);
    QCOMPARE(collapse.at(0).at(0).value<LarkGid>(), a);
    QCOMPARE(collapse.at(0).at(1).toBool(), true);
    QCOMPARE(v.row("A1"), -1);
    QCOMPARE(v.row("A1a"), -1);
    QCOMPARE(v.view.currentItem(), a);
    QCOMPARE(v.view.currentRow(), v.row("A"));
    QCOMPARE(v.view.currentRow() + 1, v.row("B"));

    QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.bulletPoint("A"));
    QVERIFY(!v.f.model.item(a)->collapsed);
    QCOMPARE(collapse.count(), 2);
    QCOMPARE(collapse.at(1).at(1).toBool(), false);
    QVERIFY(v.row("A1a") > v.row("A"));

    // The bullet of an item without children, and the text of one with
    // children, collapse nothing.
    QSignalSpy edits(&v.view, &LarkGridCore::itemDoubleClicked);
    QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.bulletPoint("A2"));
    QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.bulletPoint("A1") + QPoint(60, 0));
    QCOMPARE(collapse.count(), 2);
    QVERIFY(!v.f.model.item(v.f.gid["A1"])->collapsed);
    QCOMPARE(edits.count(), 2); // a double click elsewhere asks for the editor
}

void TestOutlineInput::headerDoubleClickCollapsesSection()
{
    ViewFixture v;
    const int header = v.headerRow("F1");
    const QRect cell = v.view.cellRect(header, 0);
    // Left of the title: the section folds, the header stays current.
    QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 10, cell.center().y()));
    QVERIFY(v.view.collapsedFolders().contains(v.f.folder["F1"]));
    QCOMPARE(v.row("A"), -1);
    QCOMPARE(v.view.currentRow(), header);
    QCOMPARE(v.view.currentHeaderFolder(), v.f.folder["F1"]);
    QVERIFY(!v.view.isRenamingFolder());
    // On the title: the rename opens and nothing folds.
    QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.view.renameRect(v.headerRow("F2")).center());
    QCOMPARE(v.view.renamingFolder(), v.f.folder["F2"]);
    QVERIFY(!v.view.collapsedFolders().contains(v.f.folder["F2"]));
}

QTEST_MAIN(TestOutlineInput)
#include "tst_outlineinput.moc"
