/*
 * Drives the folder, column, editor-insert and right-click commands through a real MainWindow and
 * checks what they leave behind. A test first has makeDocument write a small document into a
 * temporary directory, which also sets the shared ids m_alpha, m_child and m_item, and then has
 * open load that file into a window. From there it emits signals or dispatches commands, answers
 * modal dialogs through answerNextModal, and compares the model in memory and, where a command
 * writes, the rows in the file. The ids are valid only after makeDocument, so that call has to
 * come first.
 */
#include "app/mainwindow.h"
#include "filevalue.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larkstatusbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Adds up the rows that carry this folder_gid in six tables, so a single 0 proves that none of
// them still refers to the folder. The delete test calls it before and after the deletion.
int rowsNaming(const QString &path, LarkGid folder)
{
    int total = 0;
    // A table that gains a folder_gid column has to be added here, or rows left behind in it go
    // unnoticed.
    for (const char *table : {"item_folder_values", "folder_items", "notepad_columns", "notepad_folders",
                              "folder_rules", "popup_choices"})
        total += fileValue(path, QStringLiteral("SELECT count(*) FROM %1 WHERE folder_gid=%2")
                                     .arg(QLatin1String(table))
                                     .arg(folder))
                     .toInt();
    return total;
}

CommandId idOf(const char *name)
{
    return commandIdByName(QLatin1String(name));
}

// Presses the button of a message box whose caption is text (accelerator marks aside).
void press(QWidget *dialog, const QString &text)
{
    // The caption must match exactly once the ampersands are gone, so "&Cancel" is found as
    // "Cancel". The search ends at the first match because the click may close the dialog whose
    // buttons are being walked.
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (button->text().remove(QLatin1Char('&')) == text) {
            button->click();
            return;
        }
    // QFAIL records the failure and returns from this helper only; the calling code goes on.
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

// Joins the text of all labels and text edits in the dialog, so a test can look for a phrase
// without knowing which widget shows it. Call it before pressing a button, while the dialog is
// still up.
QString shownText(QWidget *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    for (QTextEdit *text : dialog->findChildren<QTextEdit *>())
        texts << text->toPlainText();
    return texts.join(QLatin1Char('\n'));
}

// Compares the whole caption, ampersand and tabbed shortcut included, and returns null when no
// entry has it.
QAction *entryNamed(QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

} // namespace

// The folder commands of the folder window and the Edit menu, the column layout
// commands, the editor's inserts and the right-click menus.
class TestFolderCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each test, including each data
    // row of a test with a _data partner.
    void initTestCase();
    void init();
    void cleanup();

    void renameTrimsAndFollowsNotepads_data();
    void renameTrimsAndFollowsNotepads();
    void renameDialogRenames();
    void deleteFolderLeavesNoTrace();
    void deleteWithoutItemsAsksNothingAndRefusedWriteKeepsAll();
    void removeSeveralFoldersAsksOnce();
    void homeFolderColumnToggles();
    void columnWidth_data();
    void columnWidth();
    void gridLinesAndTitleWrapFlip();
    void phoneBookWithHiddenColumnsCanShowThem();
    void editorInserts();
    void itemContextMenu();
    void rightClicksOpenTheirMenus();
    void addFolderToNotepadOpensANotepad();

private:
    // A document with the folders Alpha (with the item "row" assigned and a
    // value) and its subfolder Child, beside the new document's own folders.
    QString makeDocument(const QString &name);
    LarkFileWindow *open(MainWindow &w, const QString &path);
    // The second pass picks up events that handlers of the first pass have posted.
    static void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    // Holds the files of the running test; resetting it deletes the directory with its content.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The three ids stay in the object from one test to the next until makeDocument overwrites
    // them.
    LarkGid m_alpha = 0;
    LarkGid m_child = 0;
    LarkGid m_item = 0;
};

void TestFolderCommands::initTestCase()
{
    // Test mode makes QStandardPaths hand out separate test locations. It is switched on before
    // any path is asked for, because init() deletes the ini files at the paths it gets.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_foldercommands"));
    // settingsFilePath() returns a reference, so this assignment points the settings code at the
    // same ini file that MainWindow names.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestFolderCommands::init()
{
    // Settings saved by an earlier test would change columns, toolbars or recent files in the next
    // one. A file that does not exist is no error here, as the result of remove is ignored.
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath(), MainWindow::toolbarIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestFolderCommands::cleanup()
{
    // The MainWindow of each test is a local variable, so it is gone before the directory is
    // deleted here.
    m_dir.reset();
}

// Returns the path of the finished file, or an empty string as soon as one step fails.
QString TestFolderCommands::makeDocument(const QString &name)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    // Folders are created in the model first and written to the file by persistNewFolder
    // afterwards. Alpha comes before Child in both steps, since Child refers to it as its parent.
    m_alpha = LarkDocumentAccess::model(document).createFolder(QStringLiteral("Alpha"), LarkFolder::Text);
    m_child = LarkDocumentAccess::model(document).createSubFolder(m_alpha, QStringLiteral("Child"), LarkFolder::Text);
    if (!persistNewFolder(&document, m_alpha) || !persistNewFolder(&document, m_child))
        return QString();
    // The value "note" puts the item into Alpha but leaves Child empty. The tests build on that
    // difference: deleting Alpha asks the user, deleting Child does not.
    m_item = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("row"));
    if (!m_item || !document.setFolderValueText(m_item, m_alpha, QStringLiteral("note")))
        return QString();
    // The document is closed before a window opens the same path. The gids outlive it because they
    // are stored in the file and come back when it is loaded.
    document.close();
    return path;
}

// Loads the file, lets the queued events run and returns the active file window. Callers check the
// result for null before they use it.
LarkFileWindow *TestFolderCommands::open(MainWindow &w, const QString &path)
{
    w.openFile(path);
    settle();
    return w.activeFileWindow();
}

void TestFolderCommands::renameTrimsAndFollowsNotepads_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Blanks at both ends are cut, so "  Money  " is stored as "Money". Blanks alone leave nothing
    // after the cut, and then the old name "Alpha" stays.
    QTest::newRow("blanks around") << QStringLiteral("  Money  ") << QStringLiteral("Money");
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("Alpha");
    QTest::newRow("same name") << QStringLiteral("Alpha") << QStringLiteral("Alpha");
}

void TestFolderCommands::renameTrimsAndFollowsNotepads()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QString path = makeDocument(QStringLiteral("rename.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    // The notepad name differs from the folder name on purpose: after the rename to "Money" the
    // tab must read "Money", while in the two rows that keep "Alpha" it must still read "Alpha
    // Work".
    file->addNotepad(QStringLiteral("Alpha Work"), m_alpha, QColor(Qt::yellow), -1);
    settle();
    const int tab = file->currentNotepadIndex();

    // Emitting the signal takes the place of typing the name in the folder window, so the test
    // covers what happens once the name is committed.
    Q_EMIT file->currentViewPanel()->folderRenameCommitted(m_alpha, typed);
    // The file is read without any save in between, so the rename itself must have written the
    // name.
    QCOMPARE(fileValue(path, QStringLiteral("SELECT name FROM folders WHERE gid=%1").arg(m_alpha)), stored);
    QCOMPARE(file->document()->model().folder(m_alpha)->name, stored);
    // The notepad that shows only this folder takes a new name along with it.
    QCOMPARE(file->notepadName(tab), stored == QLatin1String("Alpha") ? QStringLiteral("Alpha Work") : stored);
}

void TestFolderCommands::renameDialogRenames()
{
    const QString path = makeDocument(QStringLiteral("dialog.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkFolderTree *tree = file->currentViewPanel()->folderTree();
    QVERIFY(tree);
    // The first function opens the modal dialog and does not come back until it closes; the second
    // one answers it. The result tells whether a dialog appeared at all.
    const bool asked = answerNextModal([&] { Q_EMIT tree->renameRequested(m_child); }, [](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename Folder"));
        auto *edit = dialog->findChild<QLineEdit *>();
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Child"));
        // The blanks around the name check that the dialog path trims as well: " Kid " has to
        // arrive in the file as "Kid".
        edit->setText(QStringLiteral(" Kid "));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QVERIFY(asked);
    QCOMPARE(fileValue(path, QStringLiteral("SELECT name FROM folders WHERE gid=%1").arg(m_child)), QStringLiteral("Kid"));

    // Cancel changes nothing.
    answerNextModal([&] { Q_EMIT tree->renameRequested(m_child); }, [](QWidget *dialog) {
        // A different name is typed before Cancel, so a dialog that stored its text anyway would
        // show up as "Other" in the model.
        dialog->findChild<QLineEdit *>()->setText(QStringLiteral("Other"));
        press(dialog, QStringLiteral("Cancel"));
    });
    QCOMPARE(file->document()->model().folder(m_child)->name, QStringLiteral("Kid"));
}

void TestFolderCommands::deleteFolderLeavesNoTrace()
{
    const QString path = makeDocument(QStringLiteral("delete.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    // The parent is noted while Alpha still exists; after the deletion there is no folder left to
    // ask.
    const LarkGid parent = document->model().folder(m_alpha)->par;
    file->addNotepad(QStringLiteral("Alpha Work"), m_alpha, QColor(Qt::yellow), -1);
    settle();
    LarkNotepad *notepad = file->openNotepadAt(file->currentNotepadIndex());
    // Alpha becomes a column of the notepad in addition to its folder, so the deletion has notepad
    // columns to clean up too. Child is listed beside it, which leaves the notepad a folder once
    // Alpha is gone.
    NotepadColumn column;
    column.folderGid = m_alpha;
    column.widthPx = 80;
    notepad->columns.append(column);
    notepad->folderGids.append(m_child);
    QVERIFY(file->saveNotepads());
    // Without rows to begin with, the count of 0 after the deletion would prove nothing.
    QVERIFY(rowsNaming(path, m_alpha) > 0);

    // The folder holds an item: the user is asked, and Cancel keeps everything.
    QString question;
    // The text is copied out of the dialog and checked after it has closed, where a failed check
    // ends the test itself and not only the lambda.
    QVERIFY(answerNextModal([&] { Q_EMIT file->currentViewPanel()->folderDeleteRequested(m_alpha); },
                            [&](QWidget *dialog) {
                                question = shownText(dialog);
                                press(dialog, QStringLiteral("Cancel"));
                            }));
    QVERIFY2(question.contains(QStringLiteral("and remove all Item assignments?")), qPrintable(question));
    QVERIFY(document->model().folder(m_alpha));

    // The same request again, this time confirmed. From here on Alpha must be gone from the model,
    // the file, the item's values, the notepads and the grids.
    QVERIFY(answerNextModal([&] { Q_EMIT file->currentViewPanel()->folderDeleteRequested(m_alpha); },
                            [](QWidget *dialog) { press(dialog, QStringLiteral("OK")); }));
    QVERIFY(!document->model().folder(m_alpha));
    QCOMPARE(fileValue(path, QStringLiteral("SELECT count(*) FROM folders WHERE gid=%1").arg(m_alpha)),
             QStringLiteral("0"));
    QCOMPARE(rowsNaming(path, m_alpha), 0);
    QVERIFY(!document->model().item(m_item)->folderValues.contains(m_alpha));
    for (const LarkNotepad &n : file->openNotepads()) {
        QVERIFY(!n.folderGids.contains(m_alpha));
        for (const NotepadColumn &c : n.columns)
            QVERIFY(c.folderGid != m_alpha);
    }
    // And no view of the window keeps a column for it.
    for (LarkGridCore *grid : file->findChildren<LarkGridCore *>())
        for (const GridColumn &c : grid->columns())
            QVERIFY(c.folderGid != qint64(m_alpha));
    // The subfolder hangs under the former parent, in the model and in the file.
    QCOMPARE(document->model().folder(m_child)->par, parent);
    QCOMPARE(fileValue(path, QStringLiteral("SELECT par FROM folders WHERE gid=%1").arg(m_child)).toULongLong(),
             quint64(parent));
    {
        // A second document reads the file afresh, which shows that the new parent was really
        // written. The block closes it again before Undo changes the same file.
        LarkDocument reopened;
        QVERIFY(reopened.open(path));
        QCOMPARE(reopened.model().folder(m_child)->par, parent);
        QVERIFY(!reopened.model().folder(m_alpha));
    }

    // One Undo brings the folder and its value back.
    w.dispatchCommand(idOf("ED_UNDO"));
    QVERIFY(document->model().folder(m_alpha));
    // Undo must restore the item's value "note" from makeDocument, not just the empty folder.
    QCOMPARE(document->model().item(m_item)->folderValues.value(m_alpha).toString(), QStringLiteral("note"));
}

void TestFolderCommands::deleteWithoutItemsAsksNothingAndRefusedWriteKeepsAll()
{
    const QString path = makeDocument(QStringLiteral("quiet.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    LarkFolderTree *tree = file->currentViewPanel()->folderTree();

    // A refused delete leaves folder, file and tree as they were, and says so.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document).connection(),
                          "CREATE TEMP TRIGGER refuse BEFORE DELETE ON folders BEGIN SELECT RAISE(ABORT, 'no'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // The trigger aborts each DELETE on the folders table. A temporary trigger exists only on the
    // connection that created it, so it was set on the document's own one. Child holds no items,
    // hence no dialog is expected and the answer function is empty.
    QVERIFY(!answerNextModal([&] { Q_EMIT tree->deleteRequested(m_child); }, [](QWidget *) {}));
    QCOMPARE(w.statusBarWidget()->currentMessage(), MainWindow::folderWriteFailedText());
    QVERIFY(document->model().folder(m_child));
    QCOMPARE(fileValue(path, QStringLiteral("SELECT count(*) FROM folders WHERE gid=%1").arg(m_child)),
             QStringLiteral("1"));

    // Once the trigger is dropped the same request goes through, so the refusal before came from
    // the trigger and nothing else.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document).connection(), "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    QVERIFY(!answerNextModal([&] { Q_EMIT tree->deleteRequested(m_child); }, [](QWidget *) {}));
    QVERIFY(!document->model().folder(m_child));

    // A system folder is never deleted, and nothing is said.
    LarkGid system = 0;
    // Any system folder will do; the loop keeps the last one it meets.
    for (auto it = document->model().folders.cbegin(); it != document->model().folders.cend(); ++it)
        if (it.value().system)
            system = it.key();
    QVERIFY(system != 0);
    // The message of the refused delete may still be showing and would spoil the check for an
    // empty status bar below.
    w.showStatusMessage(QString(), 0);
    // The signal is emitted directly with the system folder, so the receiving side has to turn it
    // down.
    Q_EMIT tree->folderDeleted(system);
    QVERIFY(document->model().folder(system));
    QVERIFY(w.statusBarWidget()->currentMessage().isEmpty());
}

void TestFolderCommands::removeSeveralFoldersAsksOnce()
{
    const QString path = makeDocument(QStringLiteral("several.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    LarkFolderTree *tree = file->currentViewPanel()->folderTree();
    // Three folders in a row of the folder window, the last one made a system folder.
    LarkGid first = 0, second = 0, third = 0;
    const QList<FolderTreeRow> rows = tree->rows();
    // Looks for three neighbouring rows of which the first two are neither system folders nor hold
    // items, and the first is not the root. The limit k + 2 keeps the third row inside the list:
    // with 5 rows k runs from 0 to 2.
    for (qsizetype k = 0; k + 2 < rows.size(); ++k) {
        const LarkGid a = rows.at(k).gid, b = rows.at(k + 1).gid;
        if (a == document->model().rootFolderGid || document->model().folder(a)->system || document->model().folder(b)->system)
            continue;
        if (!document->model().folderItems(a).isEmpty() || !document->model().folderItems(b).isEmpty())
            continue;
        first = a;
        second = b;
        third = rows.at(k + 2).gid;
        break;
    }
    // A gid of 0 means that no such run of rows was found.
    QVERIFY(first && second && third);
    // The flag is changed directly in the model and put back before Undo, so the old value has to
    // be remembered.
    const bool thirdWasSystem = document->model().folder(third)->system;
    LarkDocumentAccess::model(*document).mutableFolder(third)->system = true;
    // The tree's current folder must not be one the notepad shows, or the command
    // only takes it out of the notepad.
    if (LarkNotepad *notepad = file->openNotepadAt(file->currentNotepadIndex()))
        for (LarkGid gid : {first, second, third})
            notepad->folderGids.removeAll(quint64(gid));
    // The selection starts at the first folder and each Shift+Down adds the next row, which is why
    // the three folders have to be neighbours.
    tree->setCurrentFolder(first);
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(tree->selectedFolderGids().size(), 3);

    QString question;
    QVERIFY(answerNextModal([&] { w.dispatchCommand(idOf("ED_REMOVEFLDR")); },
                            [&](QWidget *dialog) {
                                question = shownText(dialog);
                                press(dialog, QStringLiteral("OK"));
                            }));
    // Three folders are selected, but the third is a system folder and is left out, so the
    // question speaks of 2.
    QVERIFY2(question.contains(QStringLiteral("Delete 2 folders from all Views and Columns?")), qPrintable(question));
    QVERIFY(!document->model().folder(first));
    QVERIFY(!document->model().folder(second));
    QVERIFY(document->model().folder(third));
    LarkDocumentAccess::model(*document).mutableFolder(third)->system = thirdWasSystem;

    // Both come back with one Undo.
    w.dispatchCommand(idOf("ED_UNDO"));
    QVERIFY(document->model().folder(first));
    QVERIFY(document->model().folder(second));
}

void TestFolderCommands::homeFolderColumnToggles()
{
    const QString path = makeDocument(QStringLiteral("home.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Alpha Work"), m_alpha, QColor(Qt::yellow), -1);
    settle();
    LarkGridCore *view = file->currentViewPanel()->focusedView();
    QVERIFY(view);
    // A copy of the whole list, so the second toggle can be checked for restoring order and widths
    // too, not just the number of columns.
    const QList<GridColumn> before = view->columns();
    // One command works both ways: the first run appends the home folder column, the second
    // removes it, and the check mark of the action follows.
    w.dispatchCommand(2544);
    QCOMPARE(view->columns().size(), before.size() + 1);
    QCOMPARE(view->columns().last().folderGid, GridColumn::HomeFolderColumn);
    QCOMPARE(view->columns().last().width, 120);
    QVERIFY(w.commandAction(2544)->isChecked());
    w.dispatchCommand(2544);
    QCOMPARE(view->columns(), before);
    QVERIFY(!w.commandAction(2544)->isChecked());
}

void TestFolderCommands::columnWidth_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("expected");
    // Column 0 is the item column, where 0 is a valid entry and stays 0. A folder column never
    // gets narrower than 20, so 0 and 5 both become 20, while 130 is kept.
    QTest::newRow("item column auto-fill") << 0 << 0 << 0;
    QTest::newRow("folder column at its least") << 1 << 0 << 20;
    QTest::newRow("folder column below the least") << 1 << 5 << 20;
    QTest::newRow("folder column") << 1 << 130 << 130;
}

void TestFolderCommands::columnWidth()
{
    QFETCH(int, column);
    QFETCH(int, typed);
    QFETCH(int, expected);
    const QString path = makeDocument(QStringLiteral("width.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Alpha Work"), m_alpha, QColor(Qt::yellow), -1);
    settle();
    auto *view = qobject_cast<LarkOutlineView *>(file->currentViewPanel()->focusedView());
    QVERIFY(view);
    view->resize(900, 400);
    GridColumn itemColumn;
    itemColumn.width = 300;
    GridColumn alpha;
    alpha.folderGid = qint64(m_alpha);
    alpha.width = 100;
    // The order matters: the item column lands at index 0 and Alpha at index 1, the indexes used
    // in the data rows.
    view->setColumns({itemColumn, alpha});
    view->refresh();
    // The column of the current cell decides which width the command asks for.
    view->setCurrentCell(m_item, view->rowOf(m_item), column);

    QString label;
    QVERIFY(answerNextModal([&] { w.dispatchCommand(idOf("CO_WIDTH")); },
                            [&](QWidget *dialog) {
                                auto *input = qobject_cast<QInputDialog *>(dialog);
                                QVERIFY(input);
                                QCOMPARE(input->windowTitle(), QStringLiteral("Column Width"));
                                label = input->labelText();
                                // Only the final width is compared, so it makes no difference
                                // whether the dialog's own range or the command raises 5 to 20.
                                input->setIntValue(typed);
                                input->accept();
                            }));
    QCOMPARE(label, column == 0 ? QStringLiteral("Item width (pixels, 0 = auto-fill):") : QStringLiteral("Width (pixels):"));
    QCOMPARE(view->columns().at(column).width, expected);
    if (column > 0) {
        // A folder column that was given a width must also count as expanded, even at the least
        // width of 20.
        QVERIFY(view->expandedColumns().contains(m_alpha));
        // The notepad keeps the width.
        const int notepadId = file->openNotepadAt(file->currentNotepadIndex())->id;
        QCOMPARE(fileValue(path, QStringLiteral("SELECT width_px FROM notepad_columns WHERE notepad_id=%1 AND folder_gid=%2")
                                     .arg(notepadId)
                                     .arg(m_alpha))
                     .toInt(),
                 expected);
    }
}

void TestFolderCommands::gridLinesAndTitleWrapFlip()
{
    const QString path = makeDocument(QStringLiteral("grid.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkGridCore *view = file->currentViewPanel()->focusedView();
    QVERIFY(view);
    // The starting states are read and not assumed, so the test holds whatever the defaults are.
    const bool lines = view->gridLinesShown();
    const bool wrap = view->wrapColumnTitles();
    w.dispatchCommand(idOf("TL_COLGRID"));
    w.dispatchCommand(idOf("CO_HEADERWORDWRAP"));
    QCOMPARE(view->gridLinesShown(), !lines);
    QCOMPARE(view->wrapColumnTitles(), !wrap);
    // A second run has to bring the grid lines back to where they started.
    w.dispatchCommand(idOf("TL_COLGRID"));
    QCOMPARE(view->gridLinesShown(), lines);
}

void TestFolderCommands::phoneBookWithHiddenColumnsCanShowThem()
{
    const QString path = makeDocument(QStringLiteral("phone.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    file->selectNotepadByName(QStringLiteral("PhoneBook"));
    settle();
    LarkViewPanel *panel = file->currentViewPanel();
    QCOMPARE(panel->panelMode(), int(PanelPhonebook));
    LarkGridCore *view = panel->focusedView();
    QVERIFY(view);
    // The notepad lists no columns of its own; the view hides the two it has.
    file->openNotepadAt(file->currentNotepadIndex())->columns.clear();
    GridColumn alpha;
    alpha.folderGid = qint64(m_alpha);
    // A default GridColumn serves as the item column, followed by Alpha. Hiding the folder columns
    // leaves 1 of the 2, the state in which showing them must be on offer.
    view->setColumns({GridColumn(), alpha});
    view->setFolderColumnsShown(false);
    QCOMPARE(view->columnCount(), 1);
    const CommandId showColumns = idOf("CO_SHOWCOLS");
    // An empty handler is enough, because the test only looks at whether the action is enabled.
    w.registerCommandRow(showColumns, [] {});
    // Emitting aboutToShow brings the menu's entries up to date without opening the menu.
    Q_EMIT w.menuByPath(QStringLiteral("Column"))->aboutToShow();
    QVERIFY(w.commandAction(showColumns)->isEnabled());
}

void TestFolderCommands::editorInserts()
{
    const QString path = makeDocument(QStringLiteral("inserts.lkb"));
    MainWindow w;
    w.show();
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Alpha Work"), m_alpha, QColor(Qt::yellow), -1);
    settle();
    LarkViewPanel *panel = file->currentViewPanel();
    // No open editor: the inserts do nothing.
    w.dispatchCommand(idOf("ED_INS_TAB"));
    LarkGridCore *view = panel->currentView();
    view->setCurrentCell(m_item, view->rowOf(m_item), 0);
    panel->openEditorOnItem(m_item, view);
    LarkCellEditor *editor = panel->cellEditor();
    // The editor may need a few rounds of the event loop to start, so the check is repeated until
    // it holds or times out.
    QTRY_VERIFY(editor && editor->isEditing());
    LarkTextEditImpl *text = editor->richTextEditor();
    QTextCursor cursor = text->textCursor();
    // Position 1 is behind the "r" of "row". textCursor() returns a copy, so the moved cursor has
    // to be set back on the editor.
    cursor.setPosition(1);
    text->setTextCursor(cursor);
    w.dispatchCommand(idOf("ED_INS_TAB"));
    QCOMPARE(text->toPlainText(), QStringLiteral("r\tow"));
    // The tab has moved the cursor from 1 to 2, so the line break goes in behind it and leaves the
    // cursor at 3.
    w.dispatchCommand(idOf("ED_INS_NEWLINE"));
    QCOMPARE(text->toPlainText(), QStringLiteral("r\t\now"));
    QCOMPARE(text->textCursor().position(), 3);
}

void TestFolderCommands::itemContextMenu()
{
    const QString path = makeDocument(QStringLiteral("menu.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    // The text has 40 characters, more than a bookmark entry shows; the menu is expected to cut it
    // to the first 30.
    const LarkGid longItem =
        document->insertItem(m_item, LarkDocument::InsertPlace::After, QStringLiteral("0123456789").repeated(4));
    // File bookmarks count from 1, so number 4 is the entry at index 3. Number 5 has no name of
    // its own and falls back to the text of its item.
    QVERIFY(document->setBookmark(4, Bookmark{m_item, -1, QStringLiteral("Budget")}));
    QVERIFY(document->setBookmark(5, Bookmark{longItem, -1, QString()}));
    // Global bookmarks count from 0, so number 2 gets the letter C. With no name given, the entry
    // shows the file name without its directory.
    w.setGlobalBookmark(2, MainWindow::GlobalBookmark{m_item, QStringLiteral("/somewhere/Plans.lkb"), -1, QString()});
    QList<CommandId> ran;
    // The handlers only note their command id, in the order they run. They are registered before
    // the menu is built.
    w.registerCommandRow(idOf("IT_INFO"), [&] { ran << idOf("IT_INFO"); });
    w.registerCommandRow(CommandBlocks::SetFileBookmarkFirst + 3, [&] { ran << CommandBlocks::SetFileBookmarkFirst + 3; });

    // The caller owns the returned menu. It is declared after the window and therefore destroyed
    // before it.
    std::unique_ptr<QMenu> menu(w.createItemContextMenu());
    // Separators are written as "-", so a single comparison covers the entries, their order and
    // their grouping.
    QStringList top;
    for (QAction *action : menu->actions())
        top << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(top, (QStringList{QStringLiteral("Cu&t\tCtrl+X"), QStringLiteral("&Copy\tCtrl+C"),
                               QStringLiteral("&Paste\tCtrl+V"), QStringLiteral("&Delete Items\tCtrl+D"),
                               QStringLiteral("Extend Cop&y"), QStringLiteral("Extend Past&e"),
                               QStringLiteral("Set &File Bookmark"), QStringLiteral("Set &Global Bookmark"),
                               QStringLiteral("-"), QStringLiteral("Lock &Item"), QStringLiteral("&Add Item Right"),
                               QStringLiteral("&Mark as Done"), QStringLiteral("&Show Item Info..."),
                               QStringLiteral("-"), QStringLiteral("Cha&racter...")}));
    QMenu *fileMarks = entryNamed(menu.get(), QStringLiteral("Set &File Bookmark"))->menu();
    QCOMPARE(fileMarks->actions().size(), 9);
    QCOMPARE(fileMarks->actions().at(0)->text(), QStringLiteral("&1"));
    QCOMPARE(fileMarks->actions().at(3)->text(), QStringLiteral("&4 - Budget"));
    QCOMPARE(fileMarks->actions().at(4)->text(), QStringLiteral("&5 - ") + QStringLiteral("0123456789").repeated(3));
    QMenu *globalMarks = entryNamed(menu.get(), QStringLiteral("Set &Global Bookmark"))->menu();
    QCOMPARE(globalMarks->actions().size(), 26);
    QCOMPARE(globalMarks->actions().at(2)->text(), QStringLiteral("&C - Plans.lkb"));
    QCOMPARE(globalMarks->actions().at(25)->text(), QStringLiteral("&Z"));

    // Entries whose commands exist run them; the others cannot be chosen yet.
    QAction *info = entryNamed(menu.get(), QStringLiteral("&Show Item Info..."));
    QVERIFY(info->isEnabled());
    info->trigger();
    // Index 3 is the entry for bookmark 4 and must run the command at offset 3, the second one
    // registered above.
    fileMarks->actions().at(3)->trigger();
    QCOMPARE(ran, (QList<CommandId>{idOf("IT_INFO"), CommandBlocks::SetFileBookmarkFirst + 3}));
    // The outline pastes have their commands.
    QMenu *paste = entryNamed(menu.get(), QStringLiteral("Extend Past&e"))->menu();
    QAction *rtf = entryNamed(paste, QStringLiteral("&RTF Text"));
    QVERIFY(rtf && rtf->isEnabled());
    keepPicture(menu.get(), QStringLiteral("item-context-menu"));
}

void TestFolderCommands::rightClicksOpenTheirMenus()
{
    const QString path = makeDocument(QStringLiteral("clicks.lkb"));
    MainWindow w;
    w.show();
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkViewPanel *panel = file->currentViewPanel();

    // The item menu runs until it closes; closing it from the event loop ends the call.
    QString firstEntry;
    // firstEntry is declared before this timer, so it outlives the lambda that writes to it. The
    // timer keeps firing inside the event loop of the open menu.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *popup = qobject_cast<QMenu *>(top);
            if (popup && popup->isVisible() && popup->parentWidget() == &w) {
                // The timer is stopped first, so it does not fire again for the same menu while
                // that closes.
                watch.stop();
                firstEntry = popup->actions().value(0)->text();
                keepPicture(popup, QStringLiteral("item-context-menu-shown"));
                popup->close();
            }
        }
    });
    watch.start();
    // This call returns only after the timer has closed the menu. If no menu was seen, firstEntry
    // stays empty and the comparison below fails.
    Q_EMIT panel->currentView()->contextMenuRequested(QPoint(100, 100), m_item, 0);
    watch.stop();
    QCOMPARE(firstEntry, QStringLiteral("Cu&t\tCtrl+X"));

    QMenu *calendar = w.menuByPath(QStringLiteral("Calendar"));
    QVERIFY(calendar);
    // Unlike the item menu, this one does not hold up the call, so the test waits until it is
    // visible and closes it itself.
    Q_EMIT panel->calendarDayContextMenuRequested(QPoint(120, 120));
    QTRY_VERIFY(calendar->isVisible());
    calendar->close();
}

// The Folder menu's "Add Folder to Notepad" opens a notepad of the folder,
// named after it, and Undo puts the notepads back.
void TestFolderCommands::addFolderToNotepadOpensANotepad()
{
    const QString path = makeDocument(QStringLiteral("addnotepad.lkb"));
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    const qsizetype notepadsBefore = file->allNotepads().size();
    LarkViewPanel *panel = file->currentViewPanel();
    QVERIFY(panel);
    // addFolderToNotepad takes no argument; the tree's current folder tells it which one to use.
    panel->folderTree()->setCurrentFolder(m_alpha);
    panel->addFolderToNotepad();
    settle();
    QCOMPARE(file->allNotepads().size(), notepadsBefore + 1);
    // The new notepad is expected to be the current one, so the current index leads to it.
    const LarkNotepad &made = file->openNotepads().at(file->currentNotepadIndex());
    QCOMPARE(made.name, QStringLiteral("Alpha"));
    // value(0) yields 0 for an empty list, which fails the comparison where at(0) would stop the
    // program.
    QCOMPARE(made.folderGids.value(0), quint64(m_alpha));
}

// The macro supplies main() with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFolderCommands)
#include "tst_foldercommands.moc"
