// The notes pane beside a grid: when its text is written back, what a change
// made elsewhere does to it, its title, its column chooser and its character
// formats.

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/form/larknotesview.h"
#include "views/grid/larkoutlineview.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <memory>

namespace {

constexpr LarkGid NotesViewJobTitle = 116; // text folders of every new document
constexpr LarkGid NotesViewCompany = 117;
constexpr LarkGid Email = 18;
constexpr LarkGid NotesViewQuickNotes = 34; // a check-mark folder

// Folder 0 stands for a column without a folder. makeFixture() puts one first in each grid, and
// the notes pane's chooser offers no entry for it.
GridColumn column(qint64 folder)
{
    GridColumn c;
    c.folderGid = folder;
    c.width = 80;
    return c;
}

} // namespace

class TestLarkNotesView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNumber = 0;

    // A document with two items, a grid over them with the given folder
    // columns, and the pane beside it in a shown window.
    struct Fixture
    {
        // Declared before the window, so it is destroyed after it: the grid and the pane inside
        // the window point to this document.
        std::unique_ptr<LarkDocument> doc = std::make_unique<LarkDocument>();
        QWidget window;
        // The window owns the grid, the pane and the line edit as its children; these pointers
        // must not be deleted by hand.
        LarkOutlineView *grid = nullptr;
        LarkNotesView *notes = nullptr;
        QLineEdit *elsewhere = nullptr; // somewhere else to put the focus
        LarkGid a = 0;
        LarkGid b = 0;
        // Kept so that a test can open the file again once the fixture and its document are gone.
        QString path;
    };

    // Pass false for show when a test needs neither focus nor key presses; it then skips the wait
    // for an active window.
    std::unique_ptr<Fixture> makeFixture(const QList<qint64> &folders, bool show = true)
    {
        auto f = std::make_unique<Fixture>();
        f->path = m_dir.filePath(QStringLiteral("notes%1.lkb").arg(++m_fileNumber));
        if (!f->doc->createNew(f->path, QStringLiteral("en")))
            qFatal("cannot create a document");
        f->a = f->doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("First"));
        f->b = f->doc->insertItem(f->a, LarkDocument::InsertPlace::After, QStringLiteral("Second"));
        auto *layout = new QVBoxLayout(&f->window);
        f->grid = new LarkOutlineView(&f->window);
        f->grid->setModel(&f->doc->model());
        f->grid->setShowAllWithoutFolder(true);
        QList<GridColumn> columns{column(0)};
        for (qint64 g : folders)
            columns << column(g);
        f->grid->setColumns(columns);
        f->grid->refresh();
        f->notes = new LarkNotesView(&f->window);
        f->elsewhere = new QLineEdit(&f->window);
        layout->addWidget(f->grid);
        layout->addWidget(f->notes);
        layout->addWidget(f->elsewhere);
        f->notes->setDocument(f->doc.get());
        // Comes after the grid has its columns, so the chooser offers their folders from the
        // start. After a later setColumns() the tests call fillFolderChooser() themselves.
        f->notes->setGrid(f->grid);
        f->window.resize(500, 500);
        if (show) {
            f->window.show();
            // A widget has the keyboard focus only while its window is active, and the tests of
            // saving depend on focus coming and going.
            QApplication::setActiveWindow(&f->window);
            if (!QTest::qWaitForWindowActive(&f->window))
                qWarning("the window did not become active");
        }
        return f;
    }

    // The focus may arrive only after events have been processed, so the check is repeated for a
    // while instead of being made once.
    static void focusEditor(Fixture &f)
    {
        f.notes->editor()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(f.notes->editor()->hasFocus());
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void anotherItemSavesThePreviousNotesFirst();
    void changeElsewhereWaitsWhileThePaneHasFocus();
    void contextMenuDoesNotSave();
    void titleOfAnItemWithoutText();
    void chooserKeepsItsFolderAfterAColumnChange();
    void refusedSaveShowsTheStoredText();
    void toggleFormatFlag_data();
    void toggleFormatFlag();
};

// Typed notes are not saved with each key. Moving to another item has to write them to the item
// they were typed for before the pane loads the next one.
void TestLarkNotesView::anotherItemSavesThePreviousNotesFirst()
{
    auto f = makeFixture({NotesViewJobTitle});
    f->grid->setCurrentItem(f->a);
    QCOMPARE(f->notes->currentItem(), f->a);
    QCOMPARE(f->notes->currentFolder(), NotesViewJobTitle);
    QVERIFY(f->notes->editor()->isEnabled());
    focusEditor(*f);
    QTest::keyClicks(f->notes->editor(), QStringLiteral("plain "));
    // Nothing is selected, so this sets the format of what is typed next. "plain " has six
    // characters, which is why a format run has to start at position 6.
    f->notes->toggleFormatFlag(1);
    QTest::keyClicks(f->notes->editor(), QStringLiteral("bold"));

    f->grid->setCurrentItem(f->b);
    QCOMPARE(f->doc->model().folderValue(f->a, NotesViewJobTitle).toString(), QStringLiteral("plain bold"));
    const QList<FormatRun> runs = f->doc->model().folderValueFormatRuns(f->a, NotesViewJobTitle);
    QVERIFY(std::any_of(runs.cbegin(), runs.cend(), [](const FormatRun &r) { return r.charPos == 6; }));
    // The second item has no notes, so text left over here would be saved to the wrong item later.
    QVERIFY(f->notes->editor()->toPlainText().isEmpty());
    QVERIFY(f->doc->undoAvailable);

    // The text and its formatting are in the file.
    const QString path = f->path;
    const LarkGid a = f->a;
    // Closes the first document, so the text and runs compared below can only come from the file.
    // The path and the gid were copied out beforehand for this reason.
    f.reset();
    LarkDocument again;
    QVERIFY(again.open(path));
    QCOMPARE(again.model().folderValue(a, NotesViewJobTitle).toString(), QStringLiteral("plain bold"));
    QCOMPARE(again.model().folderValueFormatRuns(a, NotesViewJobTitle), runs);
}

// While the user is typing, changes from outside must not replace the text in the editor, neither
// for another item nor for this very value.
void TestLarkNotesView::changeElsewhereWaitsWhileThePaneHasFocus()
{
    auto f = makeFixture({NotesViewJobTitle});
    f->grid->setCurrentItem(f->a);
    focusEditor(*f);
    QTest::keyClicks(f->notes->editor(), QStringLiteral("draft"));
    QVERIFY(f->notes->isEditorActive());
    QVERIFY(f->doc->setFolderValueText(f->b, NotesViewJobTitle, QStringLiteral("elsewhere")));
    // This hits the same item and folder that the pane is editing. The model takes the new value,
    // but the editor goes on showing "draft".
    QVERIFY(f->doc->setFolderValueText(f->a, NotesViewJobTitle, QStringLiteral("overwritten?")));
    QCOMPARE(f->notes->editor()->toPlainText(), QStringLiteral("draft"));

    // Leaving the pane saves what was typed; afterwards changes show at once.
    f->elsewhere->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!f->notes->isEditorActive());
    // The pane is the last to write, so its "draft" replaces "overwritten?".
    QCOMPARE(f->doc->model().folderValue(f->a, NotesViewJobTitle).toString(), QStringLiteral("draft"));
    QVERIFY(f->doc->setFolderValueText(f->a, NotesViewJobTitle, QStringLiteral("from the grid")));
    QCOMPARE(f->notes->editor()->toPlainText(), QStringLiteral("from the grid"));
}

// Opening a context menu takes the focus from the editor for a moment, which must not count as
// leaving the pane.
void TestLarkNotesView::contextMenuDoesNotSave()
{
    auto f = makeFixture({NotesViewJobTitle});
    f->grid->setCurrentItem(f->a);
    focusEditor(*f);
    QTest::keyClicks(f->notes->editor(), QStringLiteral("typed"));
    // Sent by hand, so only the reason differs between this event and the later one. sendEvent()
    // returns after the pane has handled it, and no waiting is needed.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(f->notes->editor(), &toMenu);
    QVERIFY(f->notes->isEditorActive());
    // A null value shows that nothing was written, not even an empty text.
    QVERIFY(f->doc->model().folderValue(f->a, NotesViewJobTitle).isNull());

    QFocusEvent away(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(f->notes->editor(), &away);
    QVERIFY(!f->notes->isEditorActive());
    QCOMPARE(f->doc->model().folderValue(f->a, NotesViewJobTitle).toString(), QStringLiteral("typed"));

    // Hiding the pane saves too.
    focusEditor(*f);
    QTest::keyClicks(f->notes->editor(), QStringLiteral(" more"));
    f->notes->hide();
    QCOMPARE(f->doc->model().folderValue(f->a, NotesViewJobTitle).toString(), QStringLiteral("typed more"));
}

void TestLarkNotesView::titleOfAnItemWithoutText()
{
    auto f = makeFixture({NotesViewJobTitle});
    // No item is current yet, so the title says so and there is nothing to type into.
    QCOMPARE(f->notes->titleLabel()->text(), QStringLiteral("(no selection)"));
    QVERIFY(!f->notes->editor()->isEnabled());
    QVERIFY(f->doc->setItemText(f->a, QStringLiteral("Two\n  lines")));
    f->grid->refresh();
    f->grid->setCurrentItem(f->a);
    // The line break and the two spaces after it become one space, so a text of several lines fits
    // a title of one line.
    QCOMPARE(f->notes->titleLabel()->toolTip(), QStringLiteral("Two lines"));
    QCOMPARE(f->notes->titleLabel()->text(), QStringLiteral("Two lines"));
    QVERIFY(f->doc->setItemText(f->b, QString()));
    f->grid->refresh();
    f->grid->setCurrentItem(f->b);
    // An item with empty text gets the same title as no item at all, though it is the current one.
    QCOMPARE(f->notes->titleLabel()->text(), QStringLiteral("(no selection)"));
    QVERIFY(f->notes->titleLabel()->toolTip().isEmpty());
}

// The chosen folder is kept as long as the grid has a column for it. After that the first suitable
// column takes over, and without one the pane has no folder.
void TestLarkNotesView::chooserKeepsItsFolderAfterAColumnChange()
{
    auto f = makeFixture({NotesViewQuickNotes, NotesViewJobTitle, NotesViewCompany});
    QComboBox *chooser = f->notes->folderChooser();
    QCOMPARE(chooser->count(), 2); // the check-mark column offers no notes
    QCOMPARE(chooser->itemText(0), QStringLiteral("Job Title"));
    QVERIFY(f->doc->setFolderValueText(f->a, NotesViewCompany, QStringLiteral("Acme")));
    f->grid->setCurrentItem(f->a);
    // Entry 1 is Company, as the check-mark column takes no place in the list and Job Title is
    // entry 0.
    chooser->setCurrentIndex(1);
    QCOMPARE(f->notes->currentFolder(), NotesViewCompany);
    QCOMPARE(f->notes->editor()->toPlainText(), QStringLiteral("Acme"));

    f->grid->setColumns({column(0), column(Email), column(NotesViewCompany)});
    f->notes->fillFolderChooser();
    QCOMPARE(f->notes->currentFolder(), NotesViewCompany);
    QCOMPARE(chooser->currentText(), QStringLiteral("Company"));

    f->grid->setColumns({column(0), column(Email)});
    f->notes->fillFolderChooser();
    // Company has lost its column, so the choice falls to the only notes column left.
    QCOMPARE(f->notes->currentFolder(), Email);
    QVERIFY(chooser->isEnabled());

    f->grid->setColumns({column(0), column(NotesViewQuickNotes)});
    f->notes->fillFolderChooser();
    // Only a check-mark column remains: folder 0 means there is nowhere to write, and the chooser
    // is disabled.
    QCOMPARE(f->notes->currentFolder(), LarkGid(0));
    QVERIFY(!chooser->isEnabled());
}

void TestLarkNotesView::refusedSaveShowsTheStoredText()
{
    auto f = makeFixture({NotesViewJobTitle});
    QVERIFY(f->doc->setFolderValueText(f->a, NotesViewJobTitle, QStringLiteral("stored")));
    f->grid->setCurrentItem(f->a);
    // Refuses INSERT alone, so the test relies on the pane's save reaching the table by way of an
    // INSERT. It is created after "stored" was written, which would have been refused too.
    QVERIFY(sqlite3_exec(LarkDocumentAccess::db(*f->doc).connection(),
                         "CREATE TEMP TRIGGER refuse BEFORE INSERT ON item_folder_values BEGIN SELECT RAISE(ABORT, 'no'); END",
                         nullptr, nullptr, nullptr)
            == SQLITE_OK);
    QSignalSpy messages(f->notes, &LarkNotesView::statusMessage);
    focusEditor(*f);
    QTest::keyClicks(f->notes->editor(), QStringLiteral(" and more"));
    // Saves while the focus stays in the editor, so the pane must show the stored text again even
    // though it is active.
    f->notes->commitPending();
    QCOMPARE(messages.count(), 1);
    QCOMPARE(f->doc->model().folderValue(f->a, NotesViewJobTitle).toString(), QStringLiteral("stored"));
    QCOMPARE(f->notes->editor()->toPlainText(), QStringLiteral("stored"));
}

// The flags are 1 for bold, 2 for italic, 32 for superscript and 64 for subscript; 255 removes all
// formats at once, and 8 changes nothing. Weight 400 is normal and 700 is bold.
void TestLarkNotesView::toggleFormatFlag_data()
{
    QTest::addColumn<bool>("startBold");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("alignment");
    QTest::newRow("bold off") << true << 1 << 400 << true << true << int(QTextCharFormat::AlignSuperScript);
    QTest::newRow("bold on") << false << 1 << 700 << true << true << int(QTextCharFormat::AlignSuperScript);
    QTest::newRow("italic off") << true << 2 << 700 << false << true << int(QTextCharFormat::AlignSuperScript);
    QTest::newRow("superscript off") << true << 32 << 700 << true << true << int(QTextCharFormat::AlignNormal);
    // A character has one vertical alignment, so turning subscript on replaces the superscript.
    QTest::newRow("subscript over superscript") << true << 64 << 700 << true << true
                                                << int(QTextCharFormat::AlignSubScript);
    QTest::newRow("plain") << true << 255 << 400 << false << false << int(QTextCharFormat::AlignNormal);
    QTest::newRow("no such flag") << true << 8 << 700 << true << true << int(QTextCharFormat::AlignSuperScript);
}

void TestLarkNotesView::toggleFormatFlag()
{
    QFETCH(bool, startBold);
    QFETCH(int, flag);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(int, alignment);
    auto f = makeFixture({NotesViewJobTitle}, false);
    f->grid->setCurrentItem(f->a);
    QTextEdit *editor = f->notes->editor();
    editor->setPlainText(QStringLiteral("word"));
    editor->selectAll();
    // Apart from bold, which the data row decides, the word starts italic, underlined, struck out
    // and in superscript, so a toggle that disturbs another format is noticed.
    f->notes->applyCharacterFormat(startBold, true, true, true, true, false);
    f->notes->toggleFormatFlag(flag);

    QTextCursor inside(editor->document());
    // Between "o" and "r" of "word", well inside the text, where charFormat() gives the format of
    // the "o".
    inside.setPosition(2);
    const QTextCharFormat selected = inside.charFormat();
    const QTextCharFormat next = editor->currentCharFormat();
    // The selected text and the format for the next typed character must agree, or typing on after
    // a toggle would look different.
    for (const QTextCharFormat &format : {selected, next}) {
        QCOMPARE(format.fontWeight(), weight);
        QCOMPARE(format.fontItalic(), italic);
        // fontUnderline() is true for a single underline only; comparing the style accepts the
        // other kinds as well.
        QCOMPARE(format.underlineStyle() != QTextCharFormat::NoUnderline, underline);
        // No row toggles strike-out by itself, so it has to survive each flag except 255.
        QCOMPARE(format.fontStrikeOut(), flag != 255);
        QCOMPARE(int(format.verticalAlignment()), alignment);
    }
}

// Supplies main(); the moc output follows because the test class is defined in this source file.
QTEST_MAIN(TestLarkNotesView)
#include "tst_larknotesview.moc"
