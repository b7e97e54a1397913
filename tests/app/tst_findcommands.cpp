// Edit > Find, Find Next and Find/Replace in the real main window: what is found,
// what each view remembers, what a replacement writes, and what it leaves alone.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "find/ui/dialogfind.h"
#include "find/ui/dialogfindreplace.h"
#include "model/formatrun.h"
#include "model/larkfolder.h"
#include "model/larknotepad.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "storage/datevalue.h"
#include "storage/documentfixture.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "storage/savedfilter.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

// Unlike a fixture with one fixed document, init() prepares only the window here, and each test
// opens a document with the texts it needs. After that, the model, the view and the database are
// compared separately, since a replacement has to reach all three or none.
class TestFindCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void find_data();
    void find();
    void findNextRemembersEachView();
    void findDialogFolds();
    void replaceAll_data();
    void replaceAll();
    void replaceMovesOnAndKeepsDateDetails();
    void replaceAllUndoesAsOne();
    void refusedWriteLeavesEverything();
    void readOnlyViewOnlyFinds();

private:
    // A file of the items (top level, in order), each filed in a text folder
    // "Notes" that a second notepad "Ideas" shows, opened on the Notebook.
    void openDocument(const QStringList &texts);
    void dispatch(const char *name) { m_window->dispatchCommand(commandIdByName(QLatin1String(name))); }
    LarkGridCore *view() const { return m_file->currentViewPanel()->currentView(); }
    // The index is the position in the list given to openDocument(), which stays the same whatever
    // the view filters or shows.
    LarkGid item(int i) const { return m_items.at(i); }
    // Reads the model in memory; fileDump() is the counterpart for what is stored. The item must
    // exist, as the result is not checked for null.
    QString textOf(int i) const { return m_doc->model().item(item(i))->text; }
    QString currentText() const
    {
        // Null when no item is current, which gives an empty text and so a readable failure in a
        // comparison.
        const LarkNode *node = m_doc->model().item(view()->currentItem());
        return node ? node->text : QString();
    }
    // Takes in formatting and folder values along with the items, so two equal dumps mean that a
    // command left none of these tables changed.
    QStringList fileDump()
    {
        return dump(*m_doc, QStringLiteral("items")) + dump(*m_doc, QStringLiteral("format_runs"))
            + dump(*m_doc, QStringLiteral("item_folder_values"));
    }
    // Runs Find/Replace with the texts and options, clicks the button, and
    // returns the message shown (empty when none).
    ShownMessage replaceThroughDialog(const QString &find, const QString &replacement, const char *button,
                                      bool entireFile = false, const char *match = "item");

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    LarkFileWindow *m_file = nullptr;
    LarkDocument *m_doc = nullptr;
    // In the order of the texts. openDocument() appends to it and does not clear it, so cleanup()
    // has to empty it for the next test.
    QList<LarkGid> m_items;
    LarkGid m_notes = 0;
    // Created with the document but left without values; replaceMovesOnAndKeepsDateDetails() files
    // an item in it.
    LarkGid m_due = 0;
};

void TestFindCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_findcommands"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestFindCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestFindCommands::cleanup()
{
    // The window holds the document open, so it is closed before the directory is removed.
    m_window.reset();
    m_dir.reset();
    m_items.clear();
}

void TestFindCommands::openDocument(const QStringList &texts)
{
    const QString path = m_dir->filePath(QStringLiteral("find.lkb"));
    {
        // The document made here is closed at the end of the block, so the window opens the
        // finished file and shares no state with it.
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
        m_notes = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("Notes"), LarkFolder::Text);
        QVERIFY(persistNewFolder(&doc, m_notes));
        m_due = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("Due"), LarkFolder::Date);
        QVERIFY(persistNewFolder(&doc, m_due));
        // Zero places the first item, and each later one goes after its predecessor, so the file
        // has the items in the order of the texts.
        LarkGid last = 0;
        for (const QString &text : texts) {
            last = doc.insertItem(last, LarkDocument::InsertPlace::After, text);
            QVERIFY(last);
            m_items.append(last);
        }
        {
            // Every item is filed in "Notes", which the second notepad shows.
            LarkEdit edit(doc);
            for (const LarkGid gid : std::as_const(m_items))
                QVERIFY(edit.setFolderValue(gid, m_notes, QStringLiteral("-")));
            QVERIFY(edit.commit());
        }
        // The notepads already in the file are loaded first because the whole list is saved back.
        // Saving "Ideas" alone would leave out the Notebook that the tests open.
        QList<LarkNotepad> notepads = doc.loadNotepads();
        LarkNotepad ideas(QStringLiteral("Ideas"), QColor(), -1);
        ideas.id = 20;
        // Showing the "Notes" folder makes this notepad list the same items as the Notebook, but
        // in a view of its own.
        ideas.folderGids = {m_notes};
        notepads.append(ideas);
        QVERIFY(doc.saveNotepads(notepads));
    }
    m_window->openFile(path);
    m_file = m_window->activeFileWindow();
    QVERIFY(m_file);
    m_doc = m_file->document();
    m_file->selectNotepadByName(QStringLiteral("Notebook"));
    QCoreApplication::processEvents();
    QVERIFY(m_file->currentViewPanel() && view());
}

// ---- find ---------------------------------------------------------------------------

void TestFindCommands::find_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("noteOfSecond"); // the second item's value in "Notes"
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("pattern");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("current"); // the item current before the search
    QTest::addColumn<int>("found");   // the item made current, -1: "Text not found."
    const QStringList abc{QStringLiteral("start"), QStringLiteral("abc")};
    const QStringList xabcx{QStringLiteral("start"), QStringLiteral("xabcx")};
    QTest::newRow("pattern") << abc << "" << "a.c" << true << false << 0 << 1;
    // Without the pattern option the dot is an ordinary character, and "abc" has none.
    QTest::newRow("pattern text as text") << abc << "" << "a.c" << false << false << 0 << -1;
    QTest::newRow("any case") << xabcx << "" << "ABC" << false << false << 0 << 1;
    QTest::newRow("match case") << xabcx << "" << "ABC" << false << true << 0 << -1;
    // The search goes right round and comes back to where it began: an item that is current and
    // the sole match counts as found, with no message.
    QTest::newRow("only the current item") << QStringList{QStringLiteral("abc"), QStringLiteral("zzz")} << ""
                                           << "abc" << false << false << 0 << 0;
    // The word is in the second item's "Notes" value but not in its text, and Find looks at the
    // text alone.
    QTest::newRow("value is not the text") << QStringList{QStringLiteral("start"), QStringLiteral("plain")}
                                           << "needle" << "needle" << false << false << 0 << -1;
    // From the last item the search continues at the top and stops at item 0, before it gets to
    // the other match in item 1.
    QTest::newRow("wraps to the top") << QStringList{QStringLiteral("one cat"), QStringLiteral("a cat"),
                                                     QStringLiteral("start")}
                                      << "" << "cat" << false << false << 2 << 0;
}

void TestFindCommands::find()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, noteOfSecond);
    QFETCH(QString, search);
    QFETCH(bool, pattern);
    QFETCH(bool, matchCase);
    QFETCH(int, current);
    QFETCH(int, found);
    openDocument(texts);
    if (!noteOfSecond.isEmpty()) {
        // Replaces the "-" that openDocument() filed for the second item.
        LarkEdit edit(*m_doc);
        QVERIFY(edit.setFolderValue(item(1), m_notes, noteOfSecond));
        QVERIFY(edit.commit());
    }
    view()->setCurrentItem(item(current));
    ShownMessage message;
    bool highlighted = false;
    answerNextModal([&] { dispatch("ED_FIND"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogFind *>(modal);
        QVERIFY(dialog);
        dialog->searchTextCombo()->lineEdit()->setText(search);
        dialog->regularExpressionBox()->setChecked(pattern);
        dialog->matchCaseBox()->setChecked(matchCase);
        dialog->highlightBox()->setChecked(true);
        // Return in the edit starts the search. The result is the message that came up, or an
        // empty one if the text was found.
        message = nextMessage([&] { QTest::keyClick(dialog->searchTextCombo()->lineEdit(), Qt::Key_Return); });
        // Has to be read while the dialog is open, because the highlight goes off when it closes;
        // the two checks below cover both states.
        highlighted = view()->isSearchHighlightOn();
    });
    QVERIFY(highlighted);
    QVERIFY(!view()->isSearchHighlightOn());
    if (found < 0) {
        QCOMPARE(message.title, QStringLiteral("Find"));
        QCOMPARE(message.text, QStringLiteral("Text not found."));
        // A failed search leaves the current item where it was.
        QCOMPARE(view()->currentItem(), item(current));
        return;
    }
    QVERIFY(message.title.isEmpty());
    QCOMPARE(view()->currentItem(), item(found));
    // Find Next repeats the search, the pattern and the case included.
    view()->setCurrentItem(item(current));
    // Starts from the same item again and opens no dialog. The "pattern" row would fail here if
    // the search were repeated as plain text, and "any case" if the case were taken as given.
    const ShownMessage again = nextMessage([&] { dispatch("ED_FINDNEXT"); });
    QVERIFY(again.title.isEmpty());
    QCOMPARE(view()->currentItem(), item(found));
}

void TestFindCommands::findNextRemembersEachView()
{
    openDocument({QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry")});
    // Begins at the last item, so the search for "an" has to wrap before it reaches "banana".
    view()->setCurrentItem(item(2));
    // Never searched: Find Next asks what to find.
    bool asked = false;
    answerNextModal([&] { dispatch("ED_FINDNEXT"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogFind *>(modal);
        QVERIFY(dialog);
        asked = true;
        dialog->searchTextCombo()->lineEdit()->setText(QStringLiteral("an"));
        // An empty text means that no "Text not found." message came up.
        QCOMPARE(nextMessage([&] { QTest::mouseClick(dialog->findTextButton(), Qt::LeftButton); }).text, QString());
    });
    QVERIFY(asked);
    QCOMPARE(currentText(), QStringLiteral("banana"));
    // Kept so that the test can tell whether coming back to this notepad brings the same view
    // object.
    LarkGridCore *notebook = view();

    m_file->selectNotepadByName(QStringLiteral("Ideas"));
    QCoreApplication::processEvents();
    QVERIFY(view() != notebook);
    view()->setCurrentItem(item(0));
    answerNextModal([&] { dispatch("ED_FIND"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogFind *>(modal);
        QVERIFY(dialog);
        // A view of its own starts with no search.
        QCOMPARE(dialog->searchTextCombo()->currentText(), QString());
        dialog->searchTextCombo()->lineEdit()->setText(QStringLiteral("rr"));
        QCOMPARE(nextMessage([&] { QTest::mouseClick(dialog->findTextButton(), Qt::LeftButton); }).text, QString());
    });
    QCOMPARE(currentText(), QStringLiteral("cherry"));

    m_file->selectNotepadByName(QStringLiteral("Notebook"));
    QCoreApplication::processEvents();
    // The search is remembered by the view, so the later checks depend on getting this very object
    // back.
    QCOMPARE(view(), notebook);
    view()->setCurrentItem(item(0));
    // From "apple", the Notebook's "an" leads to "banana". The search made last, "rr" in the other
    // view, would have led to "cherry".
    QVERIFY(nextMessage([&] { dispatch("ED_FINDNEXT"); }).title.isEmpty());
    QCOMPARE(currentText(), QStringLiteral("banana"));
    // The dialog starts with the view's last search.
    answerNextModal([&] { dispatch("ED_FIND"); }, [&](QWidget *modal) {
        QCOMPARE(qobject_cast<DialogFind *>(modal)->searchTextCombo()->currentText(), QStringLiteral("an"));
    });
}

void TestFindCommands::findDialogFolds()
{
    openDocument({QStringLiteral("one")});
    answerNextModal([&] { dispatch("ED_FIND"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogFind *>(modal);
        QVERIFY(dialog);
        QVERIFY(!dialog->isExpanded());
        QVERIFY(!dialog->optionsPanelWidget()->isVisible());
        QVERIFY(dialog->height() >= 40);
        // The first row is shown whole.
        const QRect row = dialog->searchTextCombo()->geometry().united(dialog->findTextButton()->geometry());
        QVERIFY(dialog->rect().contains(row));
        // With no text to look for there is nothing to start; typing a single character enables
        // the button.
        QVERIFY(!dialog->findTextButton()->isEnabled());
        dialog->searchTextCombo()->lineEdit()->setText(QStringLiteral("x"));
        QVERIFY(dialog->findTextButton()->isEnabled());
        keepPicture(dialog, QStringLiteral("find-folded"));
        QTest::mouseClick(dialog->moreOptionsButton(), Qt::LeftButton);
        QVERIFY(dialog->isExpanded());
        QCOMPARE(dialog->moreOptionsButton()->text(), QStringLiteral("<<"));
        QVERIFY(dialog->optionsPanelWidget()->isVisible());
        QVERIFY(dialog->height() > dialog->collapsedHeight());
        // The box lies inside the options panel, so its corner is converted to dialog coordinates
        // first. Its being inside shows that the dialog grew enough to show the box whole.
        QVERIFY(dialog->rect().contains(dialog->highlightBox()->mapTo(dialog, dialog->highlightBox()->rect().bottomRight())));
        // Only the options a search honours are offered: no scope, match,
        // action or filter choice that Find would leave unread.
        QList<QWidget *> offered;
        // Searches the panel at any depth. Check boxes and radio buttons count as buttons, so
        // another option added to the panel would raise the count of three.
        for (QWidget *w : dialog->optionsPanelWidget()->findChildren<QWidget *>())
            if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w))
                offered.append(w);
        QCOMPARE(offered.size(), 3);
        QVERIFY(offered.contains(dialog->matchCaseBox()) && offered.contains(dialog->regularExpressionBox())
                && offered.contains(dialog->highlightBox()));
        keepPicture(dialog, QStringLiteral("find-unfolded"));
        QTest::mouseClick(dialog->moreOptionsButton(), Qt::LeftButton);
        QCOMPARE(dialog->moreOptionsButton()->text(), QStringLiteral(">>"));
        // Folding again has to give back exactly the first height, with no growth from one round
        // to the next.
        QCOMPARE(dialog->height(), dialog->collapsedHeight());
    });
}

// ---- replace ------------------------------------------------------------------------

ShownMessage TestFindCommands::replaceThroughDialog(const QString &find, const QString &replacement,
                                                    const char *button, bool entireFile, const char *match)
{
    ShownMessage message;
    answerNextModal([&] { dispatch("ED_FINDREPLACE"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogFindReplace *>(modal);
        QVERIFY(dialog);
        dialog->findTextCombo()->lineEdit()->setText(find);
        dialog->replaceTextCombo()->lineEdit()->setText(replacement);
        (entireFile ? dialog->scopeEntireFileButton() : dialog->scopeCurrentViewButton())->setChecked(true);
        // As a byte array the name is compared by content; comparing the bare pointers would not
        // do that. Any name other than "column" and "all" selects the item text.
        const QByteArray m(match);
        (m == "column"  ? dialog->matchSelectedColumnButton()
         : m == "all" ? dialog->matchItemTextAndColumnsButton()
                      : dialog->matchItemTextButton())
            ->setChecked(true);
        // The message comes up while Find/Replace is still open, so it is caught here, inside the
        // outer answer. The label must include the ampersand, as in "Repl &All".
        message = nextMessage([&] { clickButtonLabelled(modal, QString::fromLatin1(button)); });
    });
    return message;
}

void TestFindCommands::replaceAll_data()
{
    QTest::addColumn<bool>("entireFile");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("count");
    // The view lists the items holding "keep"; the third is locked.
    QTest::newRow("current view") << false << "cat"
                                  << QStringList{"keep dog dog dog", "cat alone", "keep cat", "keep"} << 1;
    // Takes in "cat alone", which the filter hides, but still not the locked item. The count is of
    // items: three cats in the first and one in the second make 2, not 4.
    QTest::newRow("entire file") << true << "cat" << QStringList{"keep dog dog dog", "dog alone", "keep cat", "keep"}
                                 << 2;
    // With nothing to replace, the message still comes and reports 0.
    QTest::newRow("no match") << true << "cow" << QStringList{"keep cat cat cat", "cat alone", "keep cat", "keep"}
                              << 0;
}

void TestFindCommands::replaceAll()
{
    QFETCH(bool, entireFile);
    QFETCH(QString, find);
    QFETCH(QStringList, after);
    QFETCH(int, count);
    openDocument({QStringLiteral("keep cat cat cat"), QStringLiteral("cat alone"), QStringLiteral("keep cat"),
                  QStringLiteral("keep")});
    {
        LarkEdit edit(*m_doc);
        // Locks "keep cat". It is in the view and matches, yet its text has to survive both
        // scopes.
        QVERIFY(edit.setItemFlag(item(2), LarkEdit::Locked, true));
        QVERIFY(edit.commit());
    }
    FilterLine keep;
    keep.value = QStringLiteral("keep");
    // Only lines with "keep" stay listed, so "cat alone" is out of the view; that is what
    // separates the current view from the entire file.
    view()->setFilterCriteria({keep}, true);
    // Minus one means not listed. Without this check the "current view" row could pass or fail for
    // the wrong reason.
    QCOMPARE(view()->rowOf(item(1)), -1);
    const ShownMessage message = replaceThroughDialog(find, QStringLiteral("dog"), "Repl &All", entireFile);
    QCOMPARE(message.title, QStringLiteral("Find and Replace"));
    QCOMPARE(message.text, QStringLiteral("Replaced %1 occurrence(s).").arg(count));
    QStringList texts;
    for (int i = 0; i < m_items.size(); ++i)
        texts.append(textOf(i));
    QCOMPARE(texts, after);
    // Asks the database as well, since the texts above come from the model. rows() puts text
    // values in single quotes, so the expected text gets them too.
    QCOMPARE(rows(*m_doc, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(item(0))),
             QStringList{QLatin1Char('\'') + after.at(0) + QLatin1Char('\'')});
}

void TestFindCommands::replaceMovesOnAndKeepsDateDetails()
{
    openDocument({QStringLiteral("Review"), QStringLiteral("other"), QStringLiteral("next review")});
    // Nine o'clock and 60 minutes give the range 09:00-10:00 that the texts below show.
    DateValue due = makeDateValue(QDate(2024, 3, 5), QTime(9, 0), 60);
    // The recurrence is not part of the value's text, so a replacement that rebuilt the value from
    // its text alone would lose these fields.
    due.details.recurring_type = FolderValueDetails::Weekly;
    due.details.recurring_interval = 2;
    due.details.recurring_pattern = 4;
    {
        LarkEdit edit(*m_doc);
        QVERIFY(edit.setDateValue(item(0), m_due, due));
        QVERIFY(edit.commit());
    }
    QList<GridColumn> columns = view()->columns();
    GridColumn dueColumn;
    dueColumn.folderGid = qint64(m_due);
    columns.append(dueColumn);
    // Puts the Due column at the end, so its index is the number of columns less one. The
    // "selected column" choice needs a visible column to stand on.
    view()->setColumns(columns);
    // "Selected column" on the item column replaces in the text; then the next
    // match is current.
    int itemColumn = -1;
    for (int c = 0; c < columns.size() && itemColumn < 0; ++c)
        if (columns.at(c).folderGid == GridColumn::ItemColumn)
            itemColumn = c;
    QVERIFY(itemColumn >= 0);
    // The current cell decides which column the "column" choice works on, so it is set before the
    // dialog opens.
    view()->setCurrentCell(item(0), view()->rowOf(item(0)), itemColumn);
    // "review" finds "Review" because case is ignored by default. An empty title means that a next
    // match was there: "other" is passed over and "next review" becomes current.
    QVERIFY(replaceThroughDialog(QStringLiteral("review"), QStringLiteral("Check"), "&Replace", false, "column")
                .title.isEmpty());
    QCOMPARE(textOf(0), QStringLiteral("Check"));
    QCOMPARE(currentText(), QStringLiteral("next review"));
    // On the date column: the value's text changes, its times and recurrence stay.
    view()->setCurrentCell(item(0), view()->rowOf(item(0)), int(columns.size()) - 1);
    // No item text holds the year, so nothing is found after it.
    QCOMPARE(replaceThroughDialog(QStringLiteral("2024"), QStringLiteral("2025"), "&Replace", false, "column").text,
             QStringLiteral("Text not found."));
    // The year was changed in the text and the result read back as a date, with the hours
    // untouched.
    QCOMPARE(m_doc->model().folderValue(item(0), m_due).toString(), QStringLiteral("2025-03-05 09:00-10:00"));

    const QString path = m_dir->filePath(QStringLiteral("find.lkb"));
    // Closes the file in the window, so the document below reads what was stored. m_file and m_doc
    // are no longer valid from here on; m_items still holds the gids.
    m_window.reset();
    LarkDocument reopened;
    QVERIFY(reopened.open(path));
    QCOMPARE(reopened.model().folderValue(item(0), m_due).toString(), QStringLiteral("2025-03-05 09:00-10:00"));
    const FolderValueDetails kept = reopened.model().folderValueDetails(item(0), m_due);
    // The times and the recurrence must equal what was set at the start, although the date itself
    // has moved by a year.
    QCOMPARE(kept.start_time, due.details.start_time);
    QCOMPARE(kept.end_time, due.details.end_time);
    QCOMPARE(kept.recurring_type, qint32(FolderValueDetails::Weekly));
    QCOMPARE(kept.recurring_interval, 2);
    QCOMPARE(kept.recurring_pattern, 4);
}

void TestFindCommands::replaceAllUndoesAsOne()
{
    QStringList texts;
    for (int i = 0; i < 500; ++i)
        texts.append(QStringLiteral("line %1 has a cat").arg(i));
    openDocument(texts);
    for (int i = 0; i < 500; i += 7) {
        FormatRun bold;
        bold.charPos = 13;
        bold.styleMask = 4;
        bold.styleFlags = 1;
        LarkEdit edit(*m_doc);
        // Each of these is an edit of its own, made before the first dump. An undo that went back
        // too far would take away a run and make the dumps differ.
        QVERIFY(edit.setItemContent(item(i), textOf(i), {bold}, {}));
        QVERIFY(edit.commit());
    }
    const QStringList before = fileDump();
    const ShownMessage message = replaceThroughDialog(QStringLiteral("a cat"), QStringLiteral("no dog"), "Repl &All", true);
    QCOMPARE(message.text, QStringLiteral("Replaced 500 occurrence(s)."));
    const QStringList after = fileDump();
    QCOMPARE(textOf(7), QStringLiteral("line 7 has no dog"));
    // One undo has to bring back all 500 texts together with their format runs.
    dispatch("ED_UNDO");
    QCOMPARE(fileDump(), before);
    QCOMPARE(textOf(7), QStringLiteral("line 7 has a cat"));
    // A second undo does not go on to the earlier formatting edits; it reverses the first one and
    // brings the replacement back.
    dispatch("ED_UNDO");
    QCOMPARE(fileDump(), after);
}

void TestFindCommands::refusedWriteLeavesEverything()
{
    QStringList texts;
    for (int i = 0; i < 20; ++i)
        texts.append(QStringLiteral("row %1 cat").arg(i));
    openDocument(texts);
    const QStringList before = fileDump();
    // Refuses the one text "row 11 dog", so the write fails partway through the twenty items and
    // changes already made to others have to be taken back. The trigger is temporary and is not
    // stored in the file.
    QVERIFY(exec(*m_doc, QStringLiteral("CREATE TEMP TRIGGER no_write BEFORE UPDATE ON items WHEN NEW.text = "
                                        "'row 11 dog' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // Row ids and not texts, so that a changed order or a missing row would show as well.
    QStringList shown;
    for (int row = 0; row < view()->rowCount(); ++row)
        shown.append(QString::number(view()->rowId(row)));
    const ShownMessage message = replaceThroughDialog(QStringLiteral("cat"), QStringLiteral("dog"), "Repl &All", true);
    QCOMPARE(message.title, QStringLiteral("Find and Replace"));
    QCOMPARE(message.text, QStringLiteral("Could not replace the text. Nothing was changed."));
    QCOMPARE(fileDump(), before);
    // The model is checked apart from the file: a text changed in memory before the refused write
    // must be put back too.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(textOf(i), QStringLiteral("row %1 cat").arg(i));
    // Lets any refresh still queued run, so the rows compared are those the view settles on.
    QCoreApplication::processEvents();
    QStringList rowsAfter;
    for (int row = 0; row < view()->rowCount(); ++row)
        rowsAfter.append(QString::number(view()->rowId(row)));
    QCOMPARE(rowsAfter, shown);

}

void TestFindCommands::readOnlyViewOnlyFinds()
{
    openDocument({QStringLiteral("start"), QStringLiteral("a cat")});
    // Set on the view before the dialog opens, since the buttons are checked as soon as it is up.
    view()->setReadOnly(true);
    view()->setCurrentItem(item(0));
    const QStringList before = fileDump();
    answerNextModal([&] { dispatch("ED_FINDREPLACE"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogFindReplace *>(modal);
        QVERIFY(dialog);
        QVERIFY(!dialog->replaceButton()->isEnabled());
        QVERIFY(!dialog->replaceAllButton()->isEnabled());
        keepPicture(dialog, QStringLiteral("findreplace-readonly"));
        dialog->findTextCombo()->lineEdit()->setText(QStringLiteral("cat"));
        dialog->replaceTextCombo()->lineEdit()->setText(QStringLiteral("dog"));
        // Calls the two methods directly, past the disabled buttons, so the refusal has to be in
        // the methods themselves.
        dialog->doReplace();
        dialog->doReplaceAll();
        QTest::mouseClick(dialog->findButton(), Qt::LeftButton);
    });
    // Find still works and has moved on from "start", while the dump below shows that neither
    // replacement wrote anything.
    QCOMPARE(currentText(), QStringLiteral("a cat"));
    QCOMPARE(fileDump(), before);
}

QTEST_MAIN(TestFindCommands)
#include "tst_findcommands.moc"
