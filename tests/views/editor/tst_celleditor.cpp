// The cell editor over an outline view: where it lies, how an edit opens and
// ends, the keys it takes, and the rich text (images, wrapping, formats and
// search marks) it gives back, driven through real key presses.

#include "outlinefixture.h"
#include "support/viewhoststub.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkoutlineview.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMainWindow>
#include <QMimeData>
#include <QRect>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <QVariant>

namespace {

// The indent makes A1 a child of A. The texts also serve as the names by which the fixture looks
// up items.
const char *const kOutline = R"(A
  A1
B
C
)";

// Gives real image data, 4 by 3 pixels. Different colours give different bytes, so attachments can
// be told apart by their data.
QByteArray pngBytes(QColor colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A notepad view of two folders (A and B in F1, C in F2) inside a main
// window, whose commands the editor's keys reach through a recorder.
struct EditorFixture
{
    // Members are destroyed last to first, so the window takes the view and editor down while the
    // model in f and the host still exist. The view belongs to the window once it is the central
    // widget, so neither pointer is deleted here.
    OutlineFixture f{QString::fromLatin1(kOutline), {"F1", "F2"}};
    ViewHostStub host; // outlives the window and the editor in it
    QMainWindow window;
    LarkOutlineView *view = new LarkOutlineView;
    LarkCellEditor *editor = new LarkCellEditor(view);
    QList<int> dispatched;

    EditorFixture()
    {
        // Only the top items are put in folders. A1 is not, yet it gets a row under A, which the
        // tests of Return and Shift+Down count on.
        f.model.appendTliItem(f.folder["F1"], f.gid["A"]);
        f.model.appendTliItem(f.folder["F1"], f.gid["B"]);
        f.model.appendTliItem(f.folder["F2"], f.gid["C"]);
        window.setCentralWidget(view);
        window.resize(500, 400);
        view->setModel(&f.model);
        view->setViewFolders({f.folder["F1"], f.folder["F2"]});
        // Notes the command's id instead of running it. Returning true tells the editor that the
        // command was handled.
        host.command = [this](int id) {
            dispatched.append(id);
            return true;
        };
        editor->setViewHost(&host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    LarkGid gid(const char *text) const { return f.gid.value(QString::fromLatin1(text)); }

    // Opens the text editor on an item's own column, which is what the folder argument 0 means. A
    // null value stands for the item's stored text, so a test that wants an empty text must pass
    // QString(""), which is empty but not null. The item needs a row in the view, as the cell is
    // looked up through it.
    void open(const char *item, const QString &value = QString())
    {
        const LarkGid g = gid(item);
        const QString text = value.isNull() ? f.model.item(g)->text : value;
        editor->beginEdit(g, 0, 3, text, view->cellTextRect(view->rowOf(g), 0));
        QVERIFY(editor->isEditing());
    }

    // Null when no edit is open, and each edit may bring another widget, so ask again after every
    // open() rather than keeping the pointer.
    LarkTextEditImpl *text() const { return editor->richTextEditor(); }
};

} // namespace

class TestCellEditor : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void followsItsRowWhenScrolled();
    void openingAndEnding();
    void keys();
    void enterInsertsAtSectionEnd();
    void shiftDownExtendsThenLeaves();
    void controlLetters();
    void pastedImagesBecomeAttachments();
    void storedImagesGetTemporaryIds();
    void wrapMode_data();
    void wrapMode();
    void plainFlag();
    void searchMarksAreCapped();
    void growsButNeverShrinksBelowOpening();
    void makeLinkPlainText();
};

void TestCellEditor::geometry_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<bool>("itemColumn");
    QTest::addColumn<QRect>("expected");
    // An item's editor starts 4 pixels left of the cell and is 3 wider: 100 becomes 96 and 200
    // becomes 203, so its right edge lies one pixel inside the cell's.
    QTest::newRow("item text") << QRect(100, 50, 200, 20) << true << QRect(96, 50, 203, 20);
    // A folder value is inset by one pixel at the left, top and right: x 101, y 51, width 200 - 2
    // = 198, height 20 - 1 = 19.
    QTest::newRow("folder value") << QRect(100, 50, 200, 20) << false << QRect(101, 51, 198, 19);
    QTest::newRow("item, no height") << QRect(100, 50, 200, 0) << true << QRect(96, 50, 203, 1);
    // The inset would make the height -1 here. Both kinds keep at least 1.
    QTest::newRow("folder, no height") << QRect(100, 50, 200, 0) << false << QRect(101, 51, 198, 1);
}

void TestCellEditor::geometry()
{
    QFETCH(QRect, cell);
    QFETCH(bool, itemColumn);
    QFETCH(QRect, expected);
    // The calculation is checked by itself first, then on a live editor.
    QCOMPARE(LarkCellEditor::editorGeometry(cell, itemColumn), expected);

    EditorFixture fx;
    fx.editor->beginEdit(fx.gid("B"), itemColumn ? 0 : fx.f.folder["F1"], 3, QStringLiteral("b"), cell);
    QCOMPARE(fx.editor->geometry().topLeft(), expected.topLeft());
    QCOMPARE(fx.editor->width(), expected.width());
    // The open editor may be taller than the cell, since it makes room for its text; only position
    // and width must match exactly.
    QVERIFY(fx.editor->height() >= expected.height());
}

void TestCellEditor::followsItsRowWhenScrolled()
{
    EditorFixture fx;
    // Enough rows to scroll the edited one under the header and out of sight.
    LarkGid last = fx.gid("B");
    // Each new row follows the one before it. Creating the item is not enough: it shows in the
    // view only once it is in the folder too.
    for (int i = 0; i < 60; ++i) {
        last = fx.f.model.createSiblingItem(last, QStringLiteral("row %1").arg(i));
        fx.f.model.appendTliItem(fx.f.folder["F1"], last);
    }
    // The rows were added behind the view's back, so it has to rebuild them before rowOf() and the
    // scroll range can be relied on.
    fx.view->refresh();
    const LarkGid b = fx.gid("B");
    QVERIFY(fx.view->rowOf(b) >= 0);
    fx.open("B");
    const int header = fx.view->headerHeight();
    const int top = fx.view->cellTextRect(fx.view->rowOf(b), 0).top();

    // Scrolled by part of a row: the row's top lies under the header, masked.
    fx.view->scrollByPixels(top - header + 3);
    fx.editor->repositionToCell();
    QVERIFY(fx.editor->geometry().top() < header);
    QVERIFY(!fx.editor->mask().isEmpty());
    QCOMPARE(fx.editor->mask().boundingRect().top(), header - fx.editor->geometry().top());

    // Out of sight: parked above the view, still open.
    fx.view->scrollByPixels(400);
    // QRect::bottom() is the last row of pixels inside, so -5 puts the whole editor above the
    // view. It followed the scroll without a call to repositionToCell().
    QCOMPARE(fx.editor->geometry().bottom(), -5);
    QVERIFY(fx.editor->isEditing());
    QVERIFY(fx.editor->mask().isEmpty());

    // Scrolls back by far more than the way down, which brings the row into full view. The mask
    // must go, or part of the editor would stay cut off.
    fx.view->scrollByPixels(-2000);
    QVERIFY(fx.editor->geometry().top() >= header);
    QVERIFY(fx.editor->mask().isEmpty());
}

void TestCellEditor::openingAndEnding()
{
    EditorFixture fx;
    QSignalSpy committed(fx.editor, &LarkCellEditor::editCommitted);
    QSignalSpy cancelled(fx.editor, &LarkCellEditor::editCancelled);

    // Cancelling with no edit open must not emit anything, or listeners would see an end without a
    // beginning.
    fx.editor->cancelEdit();
    QCOMPARE(cancelled.count(), 0);

    fx.open("A");
    // Opening fills in the text, and that must not count as a step the user can undo.
    QVERIFY(!fx.editor->hasUndoableEdit());
    QTest::keyClicks(fx.text(), QStringLiteral("xy"));
    QVERIFY(fx.editor->hasUndoableEdit());
    QTest::keyClick(fx.text(), Qt::Key_Backspace);
    QTest::keyClick(fx.text(), Qt::Key_Backspace);
    QCOMPARE(fx.editor->currentValue().toString(), QStringLiteral("A"));
    QVERIFY(fx.editor->hasUndoableEdit()); // the document still has undo steps

    // A second edit commits the first, once, with what was typed.
    fx.open("B");
    QCOMPARE(committed.count(), 1);
    // The signal's first argument is the item and its third the value. The item must be A, though
    // the editor is already on B when this is checked.
    QCOMPARE(committed.at(0).at(0).value<LarkGid>(), fx.gid("A"));
    QCOMPARE(committed.at(0).at(2).toString(), QStringLiteral("A"));
    QVERIFY(fx.editor->isEditing());
    QCOMPARE(fx.editor->editedItem(), fx.gid("B"));

    fx.editor->cancelEdit();
    // An edit ends with one signal or the other, never both.
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(committed.count(), 1);
    QVERIFY(!fx.editor->isEditing());
    QVERIFY(fx.editor->isHidden());
    QVERIFY(!fx.text());

    // A kind without an editor opens nothing and emits nothing.
    fx.editor->beginEdit(fx.gid("B"), fx.f.folder["F1"], 0, QString(), QRect(0, 40, 100, 20));
    // Kind 0 is the one without an editor; the rich text edits in these tests use kind 3.
    QVERIFY(!fx.editor->isEditing());
    QCOMPARE(committed.count(), 1);
    QCOMPARE(cancelled.count(), 1);
}

void TestCellEditor::keys()
{
    EditorFixture fx;
    QSignalSpy committed(fx.editor, &LarkCellEditor::editCommitted);

    // Escape keeps what was typed.
    fx.open("A");
    // The cursor starts behind the stored text, so what is typed lands after the A.
    QTest::keyClicks(fx.text(), QStringLiteral(" more"));
    QTest::keyClick(fx.text(), Qt::Key_Escape);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(committed.at(0).at(2).toString(), QStringLiteral("A more"));
    QVERIFY(!fx.editor->isEditing());

    // Backspace in an empty text does nothing at all.
    fx.open("B", QString(""));
    QTest::keyClick(fx.text(), Qt::Key_Backspace);
    QVERIFY(fx.editor->isEditing());
    QCOMPARE(committed.count(), 1);
    fx.editor->cancelEdit();

    // In a text of spaces it commits and hands the key to the view.
    QSignalSpy deleted(fx.view, &LarkOutlineView::requestDelete);
    // The view needs B as its current item, since the key pressed below is passed on to it.
    fx.view->setCurrentItem(fx.gid("B"));
    fx.open("B", QStringLiteral("   "));
    QTest::keyClick(fx.text(), Qt::Key_Backspace);
    QVERIFY(!fx.editor->isEditing());
    QCOMPARE(committed.count(), 2);
    // The spaces are committed as typed, not trimmed away.
    QCOMPARE(committed.at(1).at(2).toString(), QStringLiteral("   "));
    QVERIFY(fx.view->hasFocus());
}

void TestCellEditor::enterInsertsAtSectionEnd()
{
    EditorFixture fx;
    QSignalSpy insert(fx.view, &LarkOutlineView::requestInsertSibling);
    QSignalSpy down(fx.editor, &LarkCellEditor::navigateDown);

    // B is the last item of F1's section: the next row is F2's header.
    fx.open("B");
    // Return goes down when an item follows in the same section. Here none does, so the view is
    // asked for a new sibling of B instead.
    QTest::keyClick(fx.text(), Qt::Key_Return);
    QCOMPARE(insert.count(), 1);
    QCOMPARE(insert.at(0).at(0).value<LarkGid>(), fx.gid("B"));
    QCOMPARE(down.count(), 0);

    // A1 comes after A, so this time Return moves down. The count of inserts is still the one from
    // B.
    fx.open("A");
    QTest::keyClick(fx.text(), Qt::Key_Return);
    QCOMPARE(insert.count(), 1);
    QCOMPARE(down.count(), 1);

    // Shift+Return is a line break inside the text.
    fx.open("A");
    // The new paragraph comes back as a plain "\n" in the value, and the edit stays open.
    QTest::keyClick(fx.text(), Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(fx.editor->isEditing());
    QCOMPARE(fx.editor->currentValue().toString(), QStringLiteral("A\n"));
}

void TestCellEditor::shiftDownExtendsThenLeaves()
{
    EditorFixture fx;
    // Setting an invalid QVariant removes a dynamic property, so the test starts with it absent
    // and can check at the end that it was put back so.
    fx.view->setProperty("_lkSuppressCommitAutoReopen", QVariant());
    fx.view->setCurrentItem(fx.gid("A"));
    // The text is 3 + 1 + 3 + 1 + 5 = 13 characters long, counting the line breaks, so 13 is the
    // position behind its last letter.
    fx.open("A", QStringLiteral("one\ntwo\nthree"));
    QTextCursor start = fx.text()->textCursor();
    start.movePosition(QTextCursor::Start);
    start.movePosition(QTextCursor::Right);
    // textCursor() returns a copy, so moving it does nothing to the editor until it is set back.
    // The cursor now stands behind the "o" at position 1.
    fx.text()->setTextCursor(start);

    QTest::keyClick(fx.text(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(fx.text()->textCursor().block().blockNumber(), 1);
    QTest::keyClick(fx.text(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(fx.text()->textCursor().block().blockNumber(), 2);
    // The cursor has reached the last line but not its end, so there is still something left to
    // select.
    QVERIFY(fx.text()->textCursor().position() < 13);
    // With no line below, the key selects the rest of the last line first. The anchor stays at 1.
    QTest::keyClick(fx.text(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(fx.text()->textCursor().position(), 13); // the end of the text
    QCOMPARE(fx.text()->textCursor().anchor(), 1);
    QVERIFY(fx.editor->isEditing());

    // Now nothing is left to select, so the edit closes and the selection carries on in the view,
    // from A to the row below it, A1.
    QTest::keyClick(fx.text(), Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(!fx.editor->isEditing());
    QCOMPARE(fx.view->selectedGids().size(), 2);
    QVERIFY(fx.view->selectedGids().contains(fx.gid("A1")));
    // The property is back as it was: absent.
    QVERIFY(!fx.view->property("_lkSuppressCommitAutoReopen").isValid());
}

void TestCellEditor::controlLetters()
{
    EditorFixture fx;
    QSignalSpy committed(fx.editor, &LarkCellEditor::editCommitted);

    // Items selected and no text selected: Ctrl+C copies the items.
    fx.view->setCurrentItem(fx.gid("A"));
    fx.open("A");
    QTest::keyClick(fx.text(), Qt::Key_C, Qt::ControlModifier);
    // The editor passes Ctrl+C on as command 1153 and ends the edit, so the items are copied with
    // their text up to date.
    QCOMPARE(fx.dispatched, QList<int>{1153});
    QCOMPARE(committed.count(), 1);

    // With text selected the editor copies its own text.
    fx.dispatched.clear();
    // The same key on the same item, but now there is a text selection, which takes precedence
    // over the selected item.
    fx.open("A");
    fx.text()->selectAll();
    QTest::keyClick(fx.text(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(fx.dispatched.isEmpty());
    QVERIFY(fx.editor->isEditing());

    // The date stamp and Undo leave the edit open.
    QTest::keyClick(fx.text(), Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(fx.text(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Q arrives as 1178 and Ctrl+Z as 1151, in the order pressed.
    QCOMPARE(fx.dispatched, (QList<int>{1178, 1151}));
    QVERIFY(fx.editor->isEditing());
    QCOMPARE(committed.count(), 1);
}

void TestCellEditor::pastedImagesBecomeAttachments()
{
    EditorFixture fx;
    QSignalSpy committed(fx.editor, &LarkCellEditor::editCommitted);
    fx.open("A", QString(""));
    // The two images differ in width, 5 and 6, so the width shows later which of them was kept.
    QImage red(5, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage blue(6, 2, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    QApplication::clipboard()->setImage(red);
    fx.text()->paste();
    QApplication::clipboard()->setImage(blue);
    fx.text()->paste();
    QCOMPARE(fx.editor->attachments().size(), 2);
    // Pasted images are numbered from 1 in the order they arrive.
    QCOMPARE(fx.editor->attachments().at(0).id, 1);
    QCOMPARE(fx.editor->attachments().at(1).id, 2);
    // The text refers to a picture by this address, so the document must hold the image under it
    // or nothing would be drawn.
    QVERIFY(fx.text()->document()->resource(QTextDocument::ImageResource, QUrl("attachment://temp-1")).isValid());
    QVERIFY(fx.text()->document()->resource(QTextDocument::ImageResource, QUrl("attachment://temp-2")).isValid());

    // Deleting the first image leaves only the second to commit.
    QTextCursor cursor(fx.text()->document());
    // A new cursor stands at position 0, and an image takes up a single character, so this removes
    // exactly the first image.
    cursor.deleteChar();
    fx.editor->commit(true);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(fx.editor->attachments().size(), 1);
    QCOMPARE(fx.editor->attachments().at(0).width, 6);
    // The image that is left keeps its id 2. Numbering it anew would break the address in the
    // text.
    QCOMPARE(fx.editor->attachments().at(0).id, 2);
    // U+FFFC is the character that holds an image's place in the text, so one image alone gives a
    // value of one character.
    QCOMPARE(committed.at(0).at(2).toString(), QString(QChar(0xFFFC)));
}

void TestCellEditor::storedImagesGetTemporaryIds()
{
    EditorFixture fx;
    LarkNode *a = fx.f.model.mutableItem(fx.gid("A"));
    // arg() fills in all three %1, giving one placeholder per attachment; the first placeholder
    // belongs to the first attachment, and so on.
    a->text = QStringLiteral("x%1y%1z%1").arg(QChar(0xFFFC));
    // The ids are out of order on purpose: they must become 1, 2, 3 by place in the list, not by
    // size.
    for (int id : {7, 3, 9}) {
        Attachment at;
        at.id = id;
        // The ids give reds of 140, 60 and 180, so the data differs and a mix-up of the three
        // would show.
        at.data = pngBytes(QColor(id * 20, 0, 0));
        at.width = 4;
        at.height = 3;
        a->attachments.append(at);
    }
    fx.open("A");
    QCOMPARE(fx.editor->attachments().size(), 3);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(fx.editor->attachments().at(k).id, k + 1);
        QCOMPARE(fx.editor->attachments().at(k).data, a->attachments.at(k).data);
    }
    QImage green(2, 2, QImage::Format_ARGB32);
    green.fill(Qt::green);
    QApplication::clipboard()->setImage(green);
    fx.text()->paste();
    QCOMPARE(fx.editor->attachments().size(), 4);
    // The count goes on from the three temporary ids, not from the largest stored one, which would
    // have given 10.
    QCOMPARE(fx.editor->attachments().last().id, 4);
}

void TestCellEditor::wrapMode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    // The limit lies between these two rows: 48 characters without a break still wrap at words, 49
    // may be broken anywhere.
    QTest::newRow("49 in a row") << QString(49, QLatin1Char('w')) << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("48 in a row") << QString(48, QLatin1Char('w')) << int(QTextOption::WordWrap);
    // With 61 characters this is longer than the limit, but the slash splits it into runs of 30,
    // and it is the longest run that counts.
    QTest::newRow("broken by a slash")
        << QString(30, QLatin1Char('w')) + QLatin1Char('/') + QString(30, QLatin1Char('w')) << int(QTextOption::WordWrap);
}

void TestCellEditor::wrapMode()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    EditorFixture fx;
    fx.open("A", text);
    QCOMPARE(int(fx.text()->wordWrapMode()), mode);
    // The widget and its document each hold a wrap mode, and the two must agree.
    QCOMPARE(int(fx.text()->document()->defaultTextOption().wrapMode()), mode);
    // There is no sideways scrolling, so text that did not wrap would be out of reach.
    QCOMPARE(fx.text()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestCellEditor::plainFlag()
{
    EditorFixture fx;
    fx.open("A", QStringLiteral("styled"));
    fx.text()->selectAll();
    fx.editor->applyCharacterFormat(true, true, QTextCharFormat::SingleUnderline, true, true, false);
    fx.editor->applyTextColor(Qt::red);
    fx.editor->applyFontSize(30);
    QTextCursor probe(fx.text()->document());
    // charFormat() describes the character before the cursor, so position 2 reads the "t" of
    // "styled", well inside the formatted text.
    probe.setPosition(2);
    QVERIFY(probe.charFormat().fontWeight() >= 700);
    QCOMPARE(probe.charFormat().fontPointSize(), 30.0);

    // 255 clears the lot at once, including colour and size, which have no flag of their own in
    // this test.
    fx.editor->toggleFormatFlag(255);
    probe.setPosition(2);
    const QTextCharFormat plain = probe.charFormat();
    QCOMPARE(plain.fontWeight(), 400);
    QVERIFY(!plain.fontItalic());
    QCOMPARE(plain.underlineStyle(), QTextCharFormat::NoUnderline);
    QVERIFY(!plain.fontStrikeOut());
    QCOMPARE(plain.verticalAlignment(), QTextCharFormat::AlignNormal);
    // No brush means the text has no colour of its own and follows the palette, which is not the
    // same as being set to black.
    QCOMPARE(plain.foreground().style(), Qt::NoBrush);
    // Size and family are not left open but set to those of the editor's font.
    QCOMPARE(plain.fontPointSize(), fx.text()->font().pointSizeF());
    QCOMPARE(plain.fontFamilies().toStringList(), QStringList{fx.text()->font().family()});

    // Superscript twice is normal again; subscript over superscript is subscript.
    fx.editor->toggleFormatFlag(32);
    fx.editor->toggleFormatFlag(32);
    probe.setPosition(2);
    QCOMPARE(probe.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
    // 32 is superscript and 64 subscript. A character has one vertical alignment, so the second
    // replaces the first instead of adding to it.
    fx.editor->toggleFormatFlag(32);
    fx.editor->toggleFormatFlag(64);
    probe.setPosition(2);
    QCOMPARE(probe.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
}

void TestCellEditor::searchMarksAreCapped()
{
    EditorFixture fx;
    // 0 as the item means the marks are not limited to one item.
    fx.view->setSearchHighlight(0, QRegularExpression(QStringLiteral("a")));
    fx.open("A", QString(600, QLatin1Char('a')));
    // There are 600 matches, but marking stops at 500, which bounds the work on a long text.
    QCOMPARE(fx.text()->extraSelections().size(), 500);
    QCOMPARE(fx.text()->extraSelections().first().format.background().color(), QColor(255, 235, 120));

    // Limited to another item: nothing is marked here.
    fx.view->setSearchHighlight(fx.gid("B"), QRegularExpression(QStringLiteral("a")));
    // The editor is still open on A, so a changed search has to reach it at once and take the old
    // marks away.
    QVERIFY(fx.text()->extraSelections().isEmpty());
}

void TestCellEditor::growsButNeverShrinksBelowOpening()
{
    EditorFixture fx;
    const LarkGid a = fx.gid("A");
    fx.open("A", QStringLiteral("short"));
    // This height is the floor for the rest of the edit, whatever happens to the text.
    const int opening = fx.editor->height();
    QCOMPARE(fx.editor->openingHeight(), opening);
    // Long enough to wrap in the narrowest font a machine may give the cell.
    QTest::keyClicks(fx.text(), QStringLiteral(" and a text long enough to wrap over several lines in this cell").repeated(4));
    QVERIFY(fx.editor->height() > opening);
    // The row under the editor grows with it, so the rows below move away.
    QCOMPARE(fx.view->rowHeight(fx.view->rowOf(a)), fx.editor->height());
    fx.text()->selectAll();
    QTest::keyClick(fx.text(), Qt::Key_Delete);
    // Emptied, the text needs less room than "short" did at most, yet the editor goes back to
    // exactly its opening height.
    QCOMPARE(fx.editor->height(), opening);
}

void TestCellEditor::makeLinkPlainText()
{
    EditorFixture fx;
    fx.open("A", QString(""));
    // The plain text is "see the link here". The link covers "the link", positions 4 to 12, and
    // the bold word splits it into two fragments, "the " and "link".
    fx.text()->insertHtml(QStringLiteral("see <a href=\"https://x.test/\">the <b>link</b></a> here"));
    const QRect r = fx.text()->cursorRect(QTextCursor(fx.text()->document()->findBlockByNumber(0)));
    QTextCursor at(fx.text()->document());
    at.setPosition(6);
    // linkRangeAt() wants a point, not a text position, so the middle of the cursor's rectangle at
    // position 6, within "the", is used.
    const LinkRange range = fx.text()->linkRangeAt(fx.text()->cursorRect(at).center());
    Q_UNUSED(r);
    QCOMPARE(range.start, 4);
    // The end is the position behind the last letter: 4 + 8 = 12. Stopping at the first fragment
    // would give 8.
    QCOMPARE(range.end, 12); // both fragments of the one target
    QCOMPARE(range.key, QStringLiteral("https://x.test/"));
    // Takes the link off the whole range and leaves the words themselves as they were.
    fx.text()->makeLinkPlainText(range);
    at.setPosition(6);
    QVERIFY(!at.charFormat().isAnchor());
    QCOMPARE(fx.text()->toPlainText(), QStringLiteral("see the link here"));
}

QTEST_MAIN(TestCellEditor)
#include "tst_celleditor.moc"
