// Column > Properties and Column > Transfer Column Values in the main window:
// the folder's properties stored as one undoable edit, all or nothing, with the
// rules and pop-up choices written anew; the value transfer between folders as
// one undoable edit, with the values' date details.

#include "app/dialogfolderproperties.h"
#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "filevalue.h"
#include "nextmodal.h"
#include "commands/commandtable.h"
#include "items/dialogs/dialogmergevalues.h"
#include "items/dialogs/dialognewgantt.h"
#include "items/dialogs/dialognewlookup.h"
#include "items/valuetransfer.h"
#include "model/larkfolder.h"
#include "model/larknode.h"
#include "model/treeintegrity.h"
#include "platform/settingspaths.h"
#include "scripting/ui/rulelisteditor.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextBrowser>

#include <sqlite3.h>

#include <memory>

namespace {

// The id of the notepad whose columns makeDocument() replaces and whose rows in notepad_columns
// the Gantt and lookup tests read back. It has to name the notepad that open() expects as the
// current tab, or those tests would look at the columns of another one.
constexpr int kNotebookIdColumnProperties = 4;
constexpr LarkGid kPriority = 44; // the pop-up folder of a new document
// Two date folders that a new document already has. The Gantt dialog is expected to preselect them
// as start and end, and the second one also serves as the target when a date value with details is
// moved.
constexpr LarkGid kStartDatesColumnProperties = 11;
constexpr LarkGid kDueDates = 12;

// Sends a command to the window by its name, as the menu would. A command that opens a modal
// dialog does not return until the dialog is closed, so such calls are passed as a lambda to
// answerNextModal() or answerModals(), which run the handler meanwhile.
void runColumnProperties(MainWindow &w, const char *name)
{
    w.dispatchCommand(commandIdByName(QLatin1String(name)));
}

// Runs the event loop twice, so that work queued while the first pass was handling events gets its
// turn in the second. It is called after opening a file, switching tabs and undoing, before the
// results are compared.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Notes the title and the text of the message box it is given.
std::function<void(QWidget *)> noteMessage(ShownMessage &message)
{
    // The returned function keeps a reference to the message, so the variable must live until the
    // modal was answered. Without a text browser in the window the text stays as it was, which is
    // empty for a fresh ShownMessage and makes the later comparison fail.
    return [&message](QWidget *modal) {
        message.title = modal->windowTitle();
        if (auto *browser = modal->findChild<QTextBrowser *>())
            message.text = browser->toPlainText();
    };
}

// Turns a one-column result into a single string such as "A,B,C", so that number, order and
// content of the rows are checked by one comparison. The order is that of the query, hence the
// ORDER BY in the callers. No rows and one empty row both give an empty string.
QString joinedColumn(const QString &path, const QString &sql)
{
    return columnOf(path, sql).join(QLatin1Char(','));
}

// The value the file holds for the item in the folder; "-" for no row.
QString storedValueColumnProperties(const QString &path, LarkGid item, LarkGid folder)
{
    // An item can belong to a folder with an empty value, so "no row" needs a mark of its own. An
    // empty string means the row exists and holds nothing, while "-" means the item has no row for
    // that folder.
    const QStringList v = columnOf(
        path, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2").arg(item).arg(folder));
    return v.isEmpty() ? QStringLiteral("-") : v.first();
}

// Lists the model's rules for one folder as "seq:name", for example "5:R5,7:R7,9:R9". The rules
// are taken in the order the model keeps them, without sorting, so a comparison also catches rules
// that sit in the wrong order.
QString rulesOf(const LarkModel &model, LarkGid folder)
{
    QStringList parts;
    for (const LarkRule &rule : model.folderRules)
        if (rule.folderGid == folder)
            parts.append(QStringLiteral("%1:%2").arg(rule.seq).arg(rule.name));
    return parts.join(QLatin1Char(','));
}

// Chooses an entry by the gid stored as its data rather than by its text or position. The gid is
// wrapped as qulonglong to match the type of the stored data. A failed check returns from this
// helper and not from the calling test, which is marked as failed but carries on.
void selectData(QComboBox *box, LarkGid gid)
{
    const int row = box->findData(QVariant::fromValue(qulonglong(gid)));
    QVERIFY2(row >= 0, qPrintable(QStringLiteral("no entry for %1").arg(gid)));
    box->setCurrentIndex(row);
}

// A statement on the document's own connection (a temporary trigger, say).
void execOn(LarkDocument *document, const char *sql)
{
    // Temporary tables and triggers belong to the connection that made them: they fire for its
    // statements alone and are not written to the document's file. A trigger made on a second
    // connection would therefore see nothing of what the window does.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document).connection(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
}

} // namespace

// init() builds a new document before each test and each data row, so the gids in the members
// belong to the current m_path. The window tests share one pattern: open the file, put the current
// cell on a column, dispatch a command, answer the dialog in a lambda, then compare the file and
// the model. A few tests leave out the window and use a dialog or transferFolderValues() directly.
// The "refused" tests make SQLite fail halfway with a temporary trigger and expect file and model
// to be as before.
class TestColumnProperties : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void okUnchangedRewritesRulesAndChoices();
    void changesAreOneUndoableEdit();
    void parentChildIsItsOwnSource();
    void ticklerSwitchReloadsEveryCalendar();
    void columnsWithoutFolderOpenNothing_data();
    void columnsWithoutFolderOpenNothing();
    void secondRequestWhileOpenDoesNothing();
    void refusedRuleChangesNothing();

    void transferTable_data();
    void transferTable();
    void transferThroughTheMenuIsUndone_data();
    void transferThroughTheMenuIsUndone();
    void emptyWithoutValuesFromTheFolderMenu();
    void toListOffersTheSameType();
    void moveKeepsDateDetails();
    void refusedTransferChangesNothing();

    void ganttRangeIsChecked_data();
    void ganttRangeIsChecked();
    void ganttPreselectsFolders();
    void ganttColumnStoredAndReopened();

    void lookupColumnThroughTheWindow_data();
    void lookupColumnThroughTheWindow();
    void lookupWithoutOtherFolderIsItsOwnSource();
    void refusedLookupChangesNothing();

private:
    // A new document with the folders Link (lookup), F and G (number), Other
    // (text) and Deadline (date); x holds F=1 and G=5, y holds F=2. The
    // Notebook shows Priority, Link, F, G and Deadline. Priority has three
    // rules stored with the numbers 5, 7 and 9 (disabled, so that opening the
    // file asks nothing about scripts) and the choices High and Low.
    QString makeDocument();
    LarkFileWindow *open(MainWindow &w, const QString &path);
    // This is the Notebook's view just as long as its tab is the current one. open() makes sure of
    // that, and a test that switches tabs has to switch back before it calls this.
    LarkGridCore *notebookView(LarkFileWindow *file) { return file->currentViewPanel()->currentView(); }
    // Puts the current cell in x's row, because the column commands act on the current column.
    // Column 0 is the item column, and the folder columns follow in the order makeDocument()
    // inserts them: 1 Priority, 2 Link, 3 F, 4 G, 5 Deadline.
    void pickColumn(LarkGridCore *view, int column) { view->setCurrentCell(m_x, view->rowOf(m_x), column); }

    // Owns the directory that holds the document. Resetting it deletes the file, which is why
    // windows and documents are locals of the tests and are gone before cleanup() runs.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    LarkGid m_link = 0, m_f = 0, m_g = 0, m_other = 0, m_deadline = 0, m_x = 0, m_y = 0;
};

void TestColumnProperties::initTestCase()
{
    // Test mode makes QStandardPaths return separate locations, which keeps the tests away from
    // the user's own settings. It and the two names come first because the settings path is asked
    // for right after them.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_columnproperties"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestColumnProperties::init()
{
    // Settings written by an earlier test, such as the recent files or the toolbar, would
    // otherwise carry over into the next window. A file that does not exist makes remove() return
    // false, which does not matter here.
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath(), MainWindow::toolbarIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = makeDocument();
    // makeDocument() reports any failed step with an empty path. Failing here, in init(), keeps Qt
    // Test from running the test function on a half-built document.
    QVERIFY(!m_path.isEmpty());
}

void TestColumnProperties::cleanup()
{
    m_dir.reset();
}

// Fills the gid members as a side effect while building the file. Failures are reported through an
// empty result rather than QVERIFY, because the test macros return without a value and cannot be
// used in a function that returns a string.
QString TestColumnProperties::makeDocument()
{
    const QString path = m_dir->filePath(QStringLiteral("props.lkb"));
    {
        // The document lives in a scope of its own, so that it is closed and destroyed before the
        // path is handed out and a test opens the same file.
        LarkDocument document;
        if (!document.createNew(path, QStringLiteral("en")))
            return QString();
        LarkModel &model = LarkDocumentAccess::model(document);
        m_link = model.createFolder(QStringLiteral("Link"), LarkFolder::Lookup);
        m_f = model.createFolder(QStringLiteral("F"), LarkFolder::Number);
        m_g = model.createFolder(QStringLiteral("G"), LarkFolder::Number);
        m_other = model.createFolder(QStringLiteral("Other"), LarkFolder::Text);
        m_deadline = model.createFolder(QStringLiteral("Deadline"), LarkFolder::Date);
        // The folders were created directly in the model. Each one is then passed to
        // persistNewFolder(), because the tests open the document anew and see what the file
        // holds.
        for (LarkGid gid : {m_link, m_f, m_g, m_other, m_deadline})
            if (!persistNewFolder(&document, gid))
                return QString();
        // The items are inserted in a chain, x first and y after it. A gid of 0 stands for a
        // failed insertion. G gets no value for y on purpose: the transfer tests need one item
        // with a value in both folders and one with a value in F alone.
        m_x = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("x"));
        m_y = document.insertItem(m_x, LarkDocument::InsertPlace::After, QStringLiteral("y"));
        if (!m_x || !m_y || !document.setFolderValueText(m_x, m_f, QStringLiteral("1"))
            || !document.setFolderValueText(m_x, m_g, QStringLiteral("5"))
            || !document.setFolderValueText(m_y, m_f, QStringLiteral("2")))
            return QString();
        // A copy is changed and given to updateFolder(), so the choices go through the document's
        // own way of storing a folder instead of being written into the model behind its back.
        LarkFolder priority = *model.folder(kPriority);
        priority.popupChoices = {QStringLiteral("High"), QStringLiteral("Low")};
        if (!document.updateFolder(priority))
            return QString();
        // The numbers have gaps so that a rewrite can be recognised: rules written anew are
        // numbered 0, 1, 2, while untouched or restored ones still read 5, 7, 9. The rules go
        // straight to the database and reach a model when the file is opened later.
        for (int seq : {5, 7, 9})
            if (!LarkDocumentAccess::db(document).saveFolderRule(kPriority, seq, QStringLiteral("R%1").arg(seq), QStringLiteral("-- %1").arg(seq),
                                            LarkRule::OnColumnChange, 0))
                return QString();
        // The whole list is loaded and saved again, with just the one notepad altered, so the
        // other notepads of the new document keep their columns.
        QList<LarkNotepad> notepads = document.loadNotepads();
        for (LarkNotepad &notepad : notepads) {
            if (notepad.id != kNotebookIdColumnProperties)
                continue;
            // The default columns are dropped first, so that column positions in the tests depend
            // on this list alone. The folder Other is left out on purpose, and it can be reached
            // through a folder request but not through a column of this view.
            notepad.columns.clear();
            int k = 0;
            for (LarkGid gid : {kPriority, m_link, m_f, m_g, m_deadline})
                notepad.insertColumn(k++, gid, 100, true, 0, 0, false, 0, 0, {}, {}, {});
        }
        if (!document.saveNotepads(notepads))
            return QString();
        document.close();
    }
    return path;
}

// Gives back the open file's window, or null if no file is active or if the current tab is not the
// Notebook. The callers check for null, so a changed start tab shows up as a failed opening rather
// than as odd column numbers.
LarkFileWindow *TestColumnProperties::open(MainWindow &w, const QString &path)
{
    // Timestamps would make the log text differ from run to run. The transfer tests compare the
    // whole log text exactly.
    w.logPane()->timestampsBox()->setChecked(false);
    w.openFile(path);
    settle();
    LarkFileWindow *file = w.activeFileWindow();
    return file && file->notepadName(file->currentNotepadIndex()) == QLatin1String("Notebook") ? file : nullptr;
}

// Presses OK without changing anything and watches what is written meanwhile. The rules and
// choices are expected to be written anew even so, while the row in the folders table stays
// untouched.
void TestColumnProperties::okUnchangedRewritesRulesAndChoices()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    QCOMPARE(rulesOf(document->model(), kPriority), QStringLiteral("5:R5,7:R7,9:R9"));
    // What the file is asked to do, noted as it happens.
    execOn(document, "CREATE TEMP TABLE noted (what TEXT)");
    // The triggers write a line for every update of a folder, every new choice and every new rule.
    // Comparing the tables before and after would not tell a choice written again with the same
    // content from one that was left alone.
    execOn(document, "CREATE TEMP TRIGGER note_update AFTER UPDATE ON folders "
                     "BEGIN INSERT INTO noted VALUES ('folder ' || old.gid); END");
    execOn(document, "CREATE TEMP TRIGGER note_choice AFTER INSERT ON popup_choices "
                     "BEGIN INSERT INTO noted VALUES ('choice ' || new.label); END");
    execOn(document, "CREATE TEMP TRIGGER note_rule AFTER INSERT ON folder_rules "
                     "BEGIN INSERT INTO noted VALUES ('rule ' || new.name); END");
    LarkGridCore *view = notebookView(file);
    pickColumn(view, 1);

    QString title;
    // answerNextModal() gives true if a modal window came up. The handler runs while that window
    // is open, and a failed check inside it leaves the lambda alone, so the comparisons below
    // still run.
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_PROPERTIES"); },
                            [&](QWidget *modal) {
                                QVERIFY(qobject_cast<DialogFolderProperties *>(modal));
                                title = modal->windowTitle();
                                keepPicture(modal, QStringLiteral("folder-properties"));
                                clickButtonLabelled(modal, QStringLiteral("&OK"));
                            }));
    QCOMPARE(title, QStringLiteral("Folder Properties - Priority"));
    // The rules keep their order but take their position as number: 5 becomes 0, 7 becomes 1 and 9
    // becomes 2. The file and the model are both compared, since they have to agree on the new
    // numbers.
    QCOMPARE(joinedColumn(m_path, QStringLiteral("SELECT seq || ':' || name FROM folder_rules WHERE folder_gid=44 ORDER BY seq")),
             QStringLiteral("0:R5,1:R7,2:R9"));
    QCOMPARE(joinedColumn(m_path, QStringLiteral("SELECT seq || ':' || label FROM popup_choices WHERE folder_gid=44 ORDER BY seq")),
             QStringLiteral("0:High,1:Low"));
    QCOMPARE(rulesOf(document->model(), kPriority), QStringLiteral("0:R5,1:R7,2:R9"));
    // The choices and rules written again as they were, the folder's row not at all.
    QStringList noted;
    sqlite3_stmt *st = nullptr;
    // The notes are in a temporary table, so they have to be read on the same connection that
    // wrote them. Ordering by rowid gives the order in which the triggers fired.
    QCOMPARE(sqlite3_prepare_v2(LarkDocumentAccess::db(*document).connection(), "SELECT what FROM noted ORDER BY rowid", -1, &st, nullptr),
             SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW)
        noted.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    // The order is part of the check: both choices are written before the first rule. An update of
    // the folders table would show up here as an entry "folder 44".
    QCOMPARE(noted, (QStringList{"choice High", "choice Low", "rule R5", "rule R7", "rule R9"}));
}

// Changes the name, the choices and the rules in one go, and expects a single undo to bring all
// three back.
void TestColumnProperties::changesAreOneUndoableEdit()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    LarkGridCore *view = notebookView(file);
    pickColumn(view, 1);
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_PROPERTIES"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogFolderProperties *>(modal);
                                QVERIFY(dialog);
                                // The old name is selected first, so that typing replaces it.
                                // Without that the new text would be added to "Priority".
                                dialog->nameEdit()->selectAll();
                                QTest::keyClicks(dialog->nameEdit(), QStringLiteral("Urgency"));
                                dialog->choicesEdit()->setPlainText(QStringLiteral("A\nB\nC"));
                                // The rule editor is on the second tab. It is asked for after that
                                // tab was shown, and checked for null before it is used.
                                dialog->tabs()->setCurrentIndex(1);
                                QVERIFY(dialog->ruleEditor());
                                dialog->ruleEditor()->addRule();
                                clickButtonLabelled(modal, QStringLiteral("&OK"));
                            }));
    QCOMPARE(fileValue(m_path, QStringLiteral("SELECT name FROM folders WHERE gid=44")), QStringLiteral("Urgency"));
    QCOMPARE(joinedColumn(m_path, QStringLiteral("SELECT label FROM popup_choices WHERE folder_gid=44 ORDER BY seq")),
             QStringLiteral("A,B,C"));
    // The three old rules are renumbered and the added one follows as number 3. Its name is made
    // of the stored folder name and its place, "Priority_4", although the name field already reads
    // "Urgency" when the rule is added.
    QCOMPARE(joinedColumn(m_path, QStringLiteral("SELECT seq || ':' || name FROM folder_rules WHERE folder_gid=44 ORDER BY seq")),
             QStringLiteral("0:R5,1:R7,2:R9,3:Priority_4"));
    QCOMPARE(document->model().folder(kPriority)->name, QStringLiteral("Urgency"));

    runColumnProperties(w, "ED_UNDO");
    settle();
    QCOMPARE(fileValue(m_path, QStringLiteral("SELECT name FROM folders WHERE gid=44")), QStringLiteral("Priority"));
    QCOMPARE(joinedColumn(m_path, QStringLiteral("SELECT label FROM popup_choices WHERE folder_gid=44 ORDER BY seq")),
             QStringLiteral("High,Low"));
    // Undo brings back the rows as they were, including the numbers 5, 7 and 9. Rules that were
    // merely written again would read 0, 1 and 2 here.
    QCOMPARE(joinedColumn(m_path, QStringLiteral("SELECT seq || ':' || name FROM folder_rules WHERE folder_gid=44 ORDER BY seq")),
             QStringLiteral("5:R5,7:R7,9:R9"));
    QCOMPARE(document->model().folder(kPriority)->popupChoices, (QList<QString>{QStringLiteral("High"), QStringLiteral("Low")}));
    QCOMPARE(rulesOf(document->model(), kPriority), QStringLiteral("5:R5,7:R7,9:R9"));
}

// With the parent-child relation a folder is stored as its own source, whatever the source box
// says. The test picks another source on purpose to see that it does not get through.
void TestColumnProperties::parentChildIsItsOwnSource()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    pickColumn(notebookView(file), 2);
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_PROPERTIES"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogFolderProperties *>(modal);
                                QVERIFY(dialog);
                                QCOMPARE(dialog->windowTitle(), QStringLiteral("Folder Properties - Link"));
                                dialog->relationBox()->setCurrentIndex(
                                    dialog->relationBox()->findData(int(LarkFolder::ParentChild)));
                                dialog->sourceBox()->setCurrentIndex(dialog->sourceBox()->findData(
                                    QVariant::fromValue(qulonglong(m_other))));
                                // The dialog still reports the folder that was picked. The change
                                // to the folder's own gid therefore shows up only in what is
                                // stored after OK, in the file as well as in the model.
                                QCOMPARE(dialog->sourceFolder(), m_other);
                                clickButtonLabelled(modal, QStringLiteral("&OK"));
                            }));
    const QString stored =
        fileValue(m_path, QStringLiteral("SELECT rel_mode || ',' || source_folder_gid FROM folders WHERE gid=%1").arg(m_link));
    QCOMPARE(stored, QStringLiteral("5,%1").arg(m_link));
    QCOMPARE(file->document()->model().folder(m_link)->source_folder_gid, m_link);
}

// Turns on the tickler switch of a date folder and expects the calendars that are already open to
// show it at once, without the file being opened again.
void TestColumnProperties::ticklerSwitchReloadsEveryCalendar()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    // The Calendar's panel is built once its tab was shown.
    const int notebook = file->currentNotepadIndex();
    for (int k = 0; k < file->openNotepads().size(); ++k)
        if (file->notepadName(k) == QLatin1String("Calendar"))
            file->setCurrentNotepadIndex(k);
    settle();
    // Back to the Notebook, because notebookView() and the column command work on the current tab.
    file->setCurrentNotepadIndex(notebook);
    settle();
    QList<LarkCalendarView *> calendars;
    // A tab that was not shown yet can have a null entry in the list, and most panels need not
    // have a calendar, so both are checked before the view is collected.
    for (LarkViewPanel *panel : file->panels())
        if (panel && panel->calendarView())
            calendars.append(panel->calendarView());
    // Without this check an empty list would let both loops pass without comparing anything.
    QVERIFY(!calendars.isEmpty());
    for (LarkCalendarView *calendar : calendars)
        QVERIFY(!calendar->ticklerView()->viewFolders().contains(m_deadline));

    pickColumn(notebookView(file), 5);
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_PROPERTIES"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogFolderProperties *>(modal);
                                QVERIFY(dialog);
                                // The click toggles the box, so it has to be off beforehand for
                                // the click to turn the switch on.
                                QVERIFY(!dialog->ticklerCheck()->isChecked());
                                dialog->ticklerCheck()->click();
                                clickButtonLabelled(modal, QStringLiteral("&OK"));
                            }));
    QCOMPARE(fileValue(m_path, QStringLiteral("SELECT show_in_tickler FROM folders WHERE gid=%1").arg(m_deadline)),
             QStringLiteral("1"));
    // The same view objects are asked again as before the edit, so it is the open calendars
    // themselves that must have taken up the folder.
    for (LarkCalendarView *calendar : calendars)
        QVERIFY(calendar->ticklerView()->viewFolders().contains(m_deadline));
}

void TestColumnProperties::columnsWithoutFolderOpenNothing_data()
{
    QTest::addColumn<bool>("homeColumn");
    QTest::newRow("item column") << false;
    QTest::newRow("home-folder column") << true;
}

// The properties command has nothing to show on a column that stands for no folder of its own, so
// no window may open on the item column or the home-folder column.
void TestColumnProperties::columnsWithoutFolderOpenNothing()
{
    QFETCH(bool, homeColumn);
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkGridCore *view = notebookView(file);
    int column = 0;
    if (homeColumn) {
        view->setFocus();
        pickColumn(view, 1);
        runColumnProperties(w, "CO_SHOWHOME");
        // The home-folder column is added behind the others. Its marker is compared as well, so
        // the test cannot go on with an ordinary folder column at the end.
        column = view->columnCount() - 1;
        QCOMPARE(view->columns().at(column).folderGid, GridColumn::HomeFolderColumn);
    }
    pickColumn(view, column);
    // Makes sure the current cell really is in that column. If it had stayed elsewhere, the
    // missing dialog would prove nothing about this one.
    QCOMPARE(view->currentColumn(), column);
    QVERIFY(!answerNextModal([&] { runColumnProperties(w, "CO_PROPERTIES"); }, [](QWidget *) {}));
}

// While the properties of F are open, the same request comes again in two ways: as a signal for
// another folder and as the menu command. Neither may open a second window.
void TestColumnProperties::secondRequestWhileOpenDoesNothing()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkViewPanel *panel = file->currentViewPanel();
    pickColumn(notebookView(file), 3);
    bool second = false;
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_PROPERTIES"); },
                            [&](QWidget *modal) {
                                // Whatever opens over the first window is noted and closed.
                                QTimer watch;
                                // If a second window did open, the call that opened it would block
                                // until it was closed. The timer still runs inside that window's
                                // event loop, so it can note the window and reject it, and the
                                // test fails instead of hanging.
                                QObject::connect(&watch, &QTimer::timeout, [&] {
                                    QWidget *now = QApplication::activeModalWidget();
                                    if (now && now != modal) {
                                        second = true;
                                        if (auto *d = qobject_cast<QDialog *>(now))
                                            d->reject();
                                    }
                                });
                                watch.start(10);
                                emit panel->folderPropertiesRequested(m_g);
                                runColumnProperties(w, "CO_PROPERTIES");
                                // Leaves time for a window whose opening was queued rather than
                                // done at once. With the timer at 10 ms it is looked for several
                                // times in these 100 ms.
                                QTest::qWait(100);
                                qobject_cast<QDialog *>(modal)->reject();
                            }));
    QVERIFY(!second);
    // Once it closed, the next request opens it again.
    QVERIFY(answerNextModal([&] { emit panel->folderPropertiesRequested(m_g); }, [](QWidget *) {}));
}

// The edit is refused while the rules are being written. The choices are written before the rules,
// so the failure comes when a part of the edit is already done and has to be taken back.
void TestColumnProperties::refusedRuleChangesNothing()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    const QStringList tables{QStringLiteral("folders"), QStringLiteral("popup_choices"), QStringLiteral("folder_rules")};
    QList<QStringList> before;
    for (const QString &table : tables)
        before.append(dumpTables(m_path, table));
    const QString rulesBefore = rulesOf(document->model(), kPriority);
    // RAISE(ABORT) undoes the statement that fired the trigger and leaves the transaction open
    // with its earlier changes. That the tables end up unchanged is therefore the work of the
    // edit, not of the trigger.
    execOn(document, "CREATE TEMP TRIGGER refuse BEFORE INSERT ON folder_rules BEGIN SELECT RAISE(ABORT, 'no'); END");

    pickColumn(notebookView(file), 1);
    ShownMessage warning;
    // The handlers are used in the order the windows appear, first the dialog and then the
    // warning. The count of 2 shows that the warning came and that nothing followed it.
    const int shown = answerModals([&] { runColumnProperties(w, "CO_PROPERTIES"); },
                                   {[&](QWidget *modal) {
                                        auto *dialog = qobject_cast<DialogFolderProperties *>(modal);
                                        QVERIFY(dialog);
                                        dialog->nameEdit()->selectAll();
                                        QTest::keyClicks(dialog->nameEdit(), QStringLiteral("Changed"));
                                        dialog->choicesEdit()->setPlainText(QStringLiteral("X"));
                                        clickButtonLabelled(modal, QStringLiteral("&OK"));
                                    },
                                    noteMessage(warning)});
    QCOMPARE(shown, 2);
    QCOMPARE(warning.title, QStringLiteral("Folder Properties"));
    QCOMPARE(warning.text, MainWindow::folderPropertiesFailedText());
    for (int k = 0; k < tables.size(); ++k)
        QCOMPARE(dumpTables(m_path, tables.at(k)), before.at(k));
    // The model is compared too: the name and the choices entered in the dialog must not remain in
    // memory when the file refused them.
    QCOMPARE(rulesOf(document->model(), kPriority), rulesBefore);
    QCOMPARE(document->model().folder(kPriority)->name, QStringLiteral("Priority"));
    QCOMPARE(document->model().folder(kPriority)->popupChoices, (QList<QString>{QStringLiteral("High"), QStringLiteral("Low")}));
}

// ---- the value transfer ----------------------------------------------------------------------

void TestColumnProperties::transferTable_data()
{
    // Every row starts from x with 1 in F and 5 in G, and y with 2 in F and nothing in G. The
    // expected lists give x in F, y in F, x in G, y in G.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("replace");
    // x's and y's values in F and in G afterwards ("-": none).
    QTest::addColumn<QStringList>("values");
    // Without replacing, x keeps its 5 in G, while y has no value there and receives 2. With
    // replacing, the 5 becomes 1.
    QTest::newRow("copy") << int(TransferMode::Copy) << false << QStringList{"1", "2", "5", "2"};
    QTest::newRow("copy, replacing") << int(TransferMode::Copy) << true << QStringList{"1", "2", "1", "2"};
    // A move clears the source in both cases. Without replacing, x still keeps 5 in G, so its 1
    // from F ends up in neither folder.
    QTest::newRow("move") << int(TransferMode::Move) << false << QStringList{"-", "-", "5", "2"};
    QTest::newRow("move, replacing") << int(TransferMode::Move) << true << QStringList{"-", "-", "1", "2"};
    // Emptying clears F and leaves G as it is, although the test hands over G as the target and
    // sets the replace flag.
    QTest::newRow("empty") << int(TransferMode::Empty) << true << QStringList{"-", "-", "5", "-"};
}

// Calls the transfer without a window, once for each mode, and compares the model after the commit
// and then the file after the document was closed.
void TestColumnProperties::transferTable()
{
    QFETCH(int, mode);
    QFETCH(bool, replace);
    QFETCH(QStringList, values);
    {
        LarkDocument document;
        QVERIFY(document.open(m_path));
        LarkEdit edit(document);
        // The result is 2 in every row, because it counts the items that had a value in the
        // source. In a plain copy x is counted even though its value in G stays 5.
        QCOMPARE(transferFolderValues(edit, m_f, m_g, TransferMode(mode), replace), 2);
        QVERIFY(edit.commit());
        // Looks whether there is an entry before reading it, so that a missing value gives "-" as
        // storedValueColumnProperties() does. Both results can then be compared with the same
        // expected list.
        const auto modelValue = [&](LarkGid item, LarkGid folder) {
            const LarkNode *node = document.model().item(item);
            return node->folderValues.contains(folder) ? node->folderValues.value(folder).toString()
                                                       : QStringLiteral("-");
        };
        QCOMPARE((QStringList{modelValue(m_x, m_f), modelValue(m_y, m_f), modelValue(m_x, m_g), modelValue(m_y, m_g)}),
                 values);
        // The folder's list of items is kept apart from the values in the items. It has to follow
        // the transfer: y leaves F after a move or an emptying, and joins G once it has a value
        // there.
        QCOMPARE(document.model().folderItems(m_f).contains(m_y), values.at(1) != QLatin1String("-"));
        QCOMPARE(document.model().folderItems(m_g).contains(m_y), values.at(3) != QLatin1String("-"));
    }
    QCOMPARE((QStringList{storedValueColumnProperties(m_path, m_x, m_f), storedValueColumnProperties(m_path, m_y, m_f), storedValueColumnProperties(m_path, m_x, m_g),
                          storedValueColumnProperties(m_path, m_y, m_g)}),
             values);
}

void TestColumnProperties::transferThroughTheMenuIsUndone_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("copy") << "Co&py" << "Copy" << QStringList{"1", "2", "5", "2"};
    QTest::newRow("move") << "&Move" << "Move" << QStringList{"-", "-", "5", "2"};
    QTest::newRow("empty") << "&Empty" << "Empty" << QStringList{"-", "-", "5", "-"};
}

// Does the transfer by clicking through the dialog, with F as the current column, and then undoes
// it. The log line and the stored values are checked between the two.
void TestColumnProperties::transferThroughTheMenuIsUndone()
{
    QFETCH(QString, button);
    QFETCH(QString, log);
    QFETCH(QStringList, values);
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    pickColumn(notebookView(file), 3);
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_MERGE"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogMergeValues *>(modal);
                                QVERIFY(dialog);
                                QCOMPARE(dialog->windowTitle(), QStringLiteral("Transfer Column Values"));
                                // The view's folder columns, with the current one chosen.
                                QCOMPARE(dialog->fromBox()->count(), 5);
                                QCOMPARE(dialog->fromFolder(), m_f);
                                QCOMPARE(dialog->fromBox()->currentText(), QStringLiteral("  F [Number]"));
                                keepPicture(dialog, QStringLiteral("transfer-values"));
                                // The radio button is found by its label with the mnemonic and
                                // clicked near its left edge, at half its height. That point lies
                                // on the indicator, whereas the middle of a widget wider than its
                                // label might not react.
                                for (QRadioButton *radio : dialog->findChildren<QRadioButton *>())
                                    if (radio->text() == button)
                                        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
                                // Emptying needs no target, so the target list and the replace box
                                // are disabled and OK is available at once. For copy and move, OK
                                // stays disabled until a target is chosen.
                                const bool emptying = button == QLatin1String("&Empty");
                                QCOMPARE(dialog->toBox()->isEnabled(), !emptying);
                                QCOMPARE(dialog->replaceBox()->isEnabled(), !emptying);
                                if (!emptying) {
                                    QVERIFY(!dialog->okButton()->isEnabled());
                                    selectData(dialog->toBox(), m_g);
                                }
                                QVERIFY(dialog->okButton()->isEnabled());
                                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                            }));
    QCOMPARE((QStringList{storedValueColumnProperties(m_path, m_x, m_f), storedValueColumnProperties(m_path, m_y, m_f), storedValueColumnProperties(m_path, m_x, m_g),
                          storedValueColumnProperties(m_path, m_y, m_g)}),
             values);
    // The whole log is compared, so the transfer must leave exactly one line. The count is that of
    // the items with a value in F, also for the copy that leaves x's value in G alone.
    QCOMPARE(w.logPane()->textArea()->toPlainText().trimmed(),
             QStringLiteral("[Transfer] %1: 2 item(s) from folder %2").arg(log).arg(m_f));

    runColumnProperties(w, "ED_UNDO");
    settle();
    // After undo, y has no row in G again, shown by the "-", rather than an empty value. Restoring
    // the row in F is checked for the copy as well, where it was not touched.
    QCOMPARE((QStringList{storedValueColumnProperties(m_path, m_x, m_f), storedValueColumnProperties(m_path, m_y, m_f), storedValueColumnProperties(m_path, m_x, m_g),
                          storedValueColumnProperties(m_path, m_y, m_g)}),
             (QStringList{"1", "2", "5", "-"}));
    QCOMPARE(file->document()->model().folderValue(m_y, m_f).toString(), QStringLiteral("2"));
}

// Comes in through the panel's signal instead of the column command. The window then has another
// title and lists all folders of the document, so Other can be chosen though the view has no
// column for it.
void TestColumnProperties::emptyWithoutValuesFromTheFolderMenu()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    QVERIFY(answerNextModal([&] { emit file->currentViewPanel()->folderMergeRequested(m_other); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogMergeValues *>(modal);
                                QVERIFY(dialog);
                                QCOMPARE(dialog->windowTitle(), QStringLiteral("Transfer Folder Values"));
                                // Every folder of the document.
                                QCOMPARE(dialog->fromBox()->count(),
                                         int(file->document()->model().foldersInOutlineOrder().size()));
                                QCOMPARE(dialog->fromFolder(), m_other);
                                dialog->emptyButton()->click();
                                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                            }));
    // A folder without values is no error: the transfer goes through with a count of 0 and is
    // still logged.
    QCOMPARE(w.logPane()->textArea()->toPlainText().trimmed(),
             QStringLiteral("[Transfer] Empty: 0 item(s) from folder %1").arg(m_other));
}

void TestColumnProperties::toListOffersTheSameType()
{
    LarkDocument document;
    QVERIFY(document.open(m_path));
    const LarkModel &model = document.model();
    // An empty request leaves the choice of folders to the calls below. The dialog is used without
    // being shown, since its lists follow selectSource() directly.
    DialogMergeValues dialog(model, TransferRequest());
    dialog.selectSource(m_deadline);
    // The first entry is blank and stands for "no target yet", which is why the loops below start
    // at row 1.
    QCOMPARE(dialog.toBox()->itemText(0), QString());
    // More than two entries means at least two date folders besides the blank one, so the loop has
    // something to compare. The source itself must not be among them.
    QVERIFY(dialog.toBox()->count() > 2);
    for (int row = 1; row < dialog.toBox()->count(); ++row) {
        const LarkGid gid = LarkGid(dialog.toBox()->itemData(row).toULongLong());
        QVERIFY(gid != m_deadline);
        QCOMPARE(int(model.folder(gid)->type), int(LarkFolder::Date));
    }
    selectData(dialog.toBox(), kDueDates);
    // A number folder offers the other number folder; the date folder chosen
    // is no longer listed.
    dialog.selectSource(m_f);
    // A position of 0 would be the blank entry and -1 a missing one, so the comparison with 0
    // rules out both.
    QVERIFY(dialog.toBox()->findText(QStringLiteral("  G [Number]")) > 0);
    for (int row = 1; row < dialog.toBox()->count(); ++row)
        QCOMPARE(int(model.folder(LarkGid(dialog.toBox()->itemData(row).toULongLong()))->type), int(LarkFolder::Number));
    // The list is filled anew for the new type and the earlier choice goes with it. The target is
    // back to 0, and OK is disabled until another one is picked.
    QCOMPARE(dialog.toFolder(), LarkGid(0));
    QVERIFY(!dialog.okButton()->isEnabled());
}

// Stores a repeating date with a start and end time, moves it to another date folder and reads it
// back. The three steps each open the file anew, so the details have to survive in the file and
// not just in a model.
void TestColumnProperties::moveKeepsDateDetails()
{
    FolderValueDetails details;
    details.start_time = FolderValueDetails::timeToSlot(QTime(9, 0));
    details.end_time = FolderValueDetails::timeToSlot(QTime(10, 0));
    details.recurring_type = FolderValueDetails::Weekly;
    details.recurring_interval = 1;
    details.recurring_pattern = 2;
    // The text names the same times as the slots in the details, 9:00 and 10:00. The value and its
    // details are moved together and compared separately below.
    const QString text = QStringLiteral("2024-03-05 09:00-10:00");
    {
        LarkDocument document;
        QVERIFY(document.open(m_path));
        LarkEdit edit(document);
        QVERIFY(edit.setFolderValue(m_x, m_deadline, QVariant(text), details));
        QVERIFY(edit.commit());
    }
    {
        LarkDocument document;
        QVERIFY(document.open(m_path));
        LarkEdit edit(document);
        QCOMPARE(transferFolderValues(edit, m_deadline, kDueDates, TransferMode::Move, false), 1);
        QVERIFY(edit.commit());
    }
    LarkDocument reopened;
    QVERIFY(reopened.open(m_path));
    QCOMPARE(reopened.model().folderValue(m_x, kDueDates).toString(), text);
    QCOMPARE(reopened.model().folderValueDetails(m_x, kDueDates), details);
    // The source must be left without a value and also without details. Details that stayed behind
    // would belong to a date the item no longer has.
    QVERIFY(!reopened.model().item(m_x)->folderValues.contains(m_deadline));
    QVERIFY(reopened.model().folderValueDetails(m_x, m_deadline).isEmpty());
}

// Lets a move fail at the point where values are removed from the source. File, model and log must
// then look as if the command had not been given.
void TestColumnProperties::refusedTransferChangesNothing()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    const QStringList before = dumpTables(m_path, QStringLiteral("item_folder_values"));
    // The trigger refuses deletions, because a move has to take the source rows away.
    execOn(document, "CREATE TEMP TRIGGER refuse BEFORE DELETE ON item_folder_values BEGIN SELECT RAISE(ABORT, 'no'); END");
    pickColumn(notebookView(file), 3);
    ShownMessage warning;
    QCOMPARE(answerModals([&] { runColumnProperties(w, "CO_MERGE"); },
                          {[&](QWidget *modal) {
                               auto *dialog = qobject_cast<DialogMergeValues *>(modal);
                               QVERIFY(dialog);
                               dialog->moveButton()->click();
                               selectData(dialog->toBox(), m_g);
                               QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                           },
                           noteMessage(warning)}),
             2);
    QCOMPARE(warning.title, QStringLiteral("Transfer Folder Values"));
    QCOMPARE(warning.text, MainWindow::transferFailedText());
    QCOMPARE(dumpTables(m_path, QStringLiteral("item_folder_values")), before);
    QCOMPARE(document->model().folderValue(m_x, m_f).toString(), QStringLiteral("1"));
    // y had no value in G before, so an entry here would be the part of a move that was done
    // before the refusal.
    QVERIFY(!document->model().item(m_y)->folderValues.contains(m_g));
    // A line in the log would claim a transfer that did not happen. A refused one is reported by
    // the warning alone.
    QVERIFY(w.logPane()->textArea()->toPlainText().trimmed().isEmpty());
}

// ---- Gantt columns ----------------------------------------------------------------------------

void TestColumnProperties::ganttRangeIsChecked_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("warning");
    // An end on the same day as the start counts as invalid, so the range has to span at least one
    // day. The years are typed with two digits, and the warning shows them with four: 5/1/25
    // becomes 5/1/2025.
    QTest::newRow("the same day") << "5/1/25" << "5/1/25"
                                  << "The end date must be later than the start date.\n\nStart: 5/1/2025\nEnd: 5/1/2025";
    QTest::newRow("backwards") << "6/2/25" << "5/1/25"
                               << "The end date must be later than the start date.\n\nStart: 6/2/2025\nEnd: 5/1/2025";
    QTest::newRow("no start") << "" << "5/1/25" << "Please enter a valid start and end date.";
}

// Enters a range that cannot be used and presses OK. The dialog has to warn and stay open, and the
// view must not get a column.
void TestColumnProperties::ganttRangeIsChecked()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, warning);
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkGridCore *view = notebookView(file);
    pickColumn(view, 1);
    const int columns = view->columnCount();
    ShownMessage shown;
    bool stayedOpen = false;
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_INS_GANTT"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogNewGantt *>(modal);
                                QVERIFY(dialog);
                                QCOMPARE(dialog->windowTitle(), QStringLiteral("Create New Gantt Column"));
                                for (const auto &[edit, text] :
                                     {std::pair{dialog->startEdit(), start}, {dialog->endEdit(), end}}) {
                                    // The date fields come filled in, so the old text is deleted
                                    // before typing. For the row without a start nothing is typed,
                                    // which leaves that field empty.
                                    edit->lineEdit()->selectAll();
                                    edit->lineEdit()->del();
                                    QTest::keyClicks(edit->lineEdit(), text);
                                }
                                // The warning comes over the dialog, from its OK.
                                QTimer watch;
                                // The click on OK below does not return while the warning is open.
                                // The timer runs in the warning's own event loop, notes its title
                                // and text and closes it, which lets the click return.
                                QObject::connect(&watch, &QTimer::timeout, [&] {
                                    QWidget *over = QApplication::activeModalWidget();
                                    if (!over || over == modal)
                                        return;
                                    noteMessage(shown)(over);
                                    if (auto *box = qobject_cast<QDialog *>(over))
                                        box->reject();
                                });
                                watch.start(10);
                                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                                // Stopped as soon as the click is done, so the watcher does not
                                // close any window that appears later.
                                watch.stop();
                                // Both are looked at: the dialog must still be visible and must
                                // not carry the accepted result, since a hidden or accepted dialog
                                // would go on to create the column.
                                stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
                            }));
    QCOMPARE(shown.title, QStringLiteral("Invalid Chart Range"));
    QCOMPARE(shown.text, warning);
    QVERIFY(stayedOpen);
    QCOMPARE(view->columnCount(), columns);
}

// Builds the dialog on its own to look at its first values: the two date folders, the colour, and
// a range from today to three months later.
void TestColumnProperties::ganttPreselectsFolders()
{
    LarkDocument document;
    QVERIFY(document.open(m_path));
    {
        DialogNewGantt dialog(document.model(), 1);
        QCOMPARE(dialog.startFolder(), kStartDatesColumnProperties);
        QCOMPARE(dialog.endFolder(), kDueDates);
        QCOMPARE(dialog.startFolderBox()->count(), dialog.endFolderBox()->count());
        QCOMPARE(dialog.colorBox()->count(), 15);
        QCOMPARE(dialog.colorBox()->currentText(), QStringLiteral("Dk Red"));
        QCOMPARE(dialog.startEdit()->date(), QDate::currentDate());
        QCOMPARE(dialog.endEdit()->date(), QDate::currentDate().addMonths(3));
        QCOMPARE(dialog.startEdit()->lineEdit()->text(), QDate::currentDate().toString(QStringLiteral("M/d/yy")));
    }
    // A date folder whose name holds "end", listed before the due dates.
    const LarkGid weekend = LarkDocumentAccess::model(document).createFolderAfter(kStartDatesColumnProperties, QStringLiteral("Weekend"), LarkFolder::Date);
    QVERIFY(weekend);
    // A second dialog is built because the folders are chosen when it is made. The new folder
    // exists in the model alone, which is enough for a dialog that reads from the model.
    DialogNewGantt dialog(document.model(), 1);
    QCOMPARE(dialog.endFolder(), weekend);
    QCOMPARE(dialog.startFolder(), kStartDatesColumnProperties);
}

// Follows one Gantt column through its life: created from the dialog, stored, shown again in the
// properties dialog, changed, and changed back by undo.
void TestColumnProperties::ganttColumnStoredAndReopened()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkGridCore *view = notebookView(file);
    pickColumn(view, 1);
    const int columns = view->columnCount();
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_INS_GANTT"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogNewGantt *>(modal);
                                QVERIFY(dialog);
                                dialog->startEdit()->lineEdit()->setText(QStringLiteral("3/1/24"));
                                dialog->endEdit()->lineEdit()->setText(QStringLiteral("6/30/24"));
                                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                            }));
    // A Gantt column is stored with -4 where other columns have the gid of their folder. The
    // notebook gets just one such column here, so the query finds a single row, and stored() fills
    // in the field to read.
    const QString row = QStringLiteral("SELECT %1 FROM notepad_columns WHERE notepad_id=%2 AND folder_gid=-4");
    const auto stored = [&](const char *field) {
        return fileValue(m_path, row.arg(QLatin1String(field)).arg(kNotebookIdColumnProperties));
    };
    QCOMPARE(stored("width_px"), QStringLiteral("320"));
    QCOMPARE(stored("gantt_bar_color"), QStringLiteral("#800000"));
    QCOMPARE(stored("gantt_start_folder"), QString::number(kStartDatesColumnProperties));
    QCOMPARE(stored("gantt_end_folder"), QString::number(kDueDates));
    // The dates are typed as month, day and two-digit year and stored in ISO form, so 3/1/24
    // becomes 2024-03-01.
    QCOMPARE(stored("gantt_chart_start"), QStringLiteral("2024-03-01"));
    QCOMPARE(stored("gantt_chart_end"), QStringLiteral("2024-06-30"));
    // In the place of the current column.
    QCOMPARE(view->columnCount(), columns + 1);
    QCOMPARE(view->columns().at(1).folderGid, GridColumn::GanttColumn);
    QCOMPARE(view->columns().at(1).width, 320);

    // A colour that is none of the fifteen shows the first; OK stores the choice.
    QList<GridColumn> odd = view->columns();
    // The colour is changed in the view's columns and not through an edit, so the file still has
    // #800000. The cell is then put on column 1, which is now the Gantt column.
    odd[1].ganttBarColor = QColor(1, 2, 3);
    view->setColumns(odd);
    pickColumn(view, 1);
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_PROPERTIES"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogNewGantt *>(modal);
                                QVERIFY(dialog);
                                QCOMPARE(dialog->windowTitle(), QStringLiteral("Gantt Column Properties"));
                                QCOMPARE(dialog->colorBox()->currentText(), QStringLiteral("Dk Red"));
                                QCOMPARE(dialog->startEdit()->date(), QDate(2024, 3, 1));
                                dialog->colorBox()->setCurrentIndex(3);
                                keepPicture(dialog, QStringLiteral("gantt-properties"));
                                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                            }));
    // The fourth entry of the list is stored as plain blue, in the file and in the view.
    QCOMPARE(stored("gantt_bar_color"), QStringLiteral("#0000ff"));
    QCOMPARE(view->columns().at(1).ganttBarColor, QColor(0, 0, 255));

    // Undo takes the colour back.
    runColumnProperties(w, "ED_UNDO");
    settle();
    // Undo returns to the colour the file had before the edit, #800000. The colour (1, 2, 3) was
    // set in the view alone.
    QCOMPARE(stored("gantt_bar_color"), QStringLiteral("#800000"));
}

// ---- lookup columns ---------------------------------------------------------------------------

void TestColumnProperties::lookupColumnThroughTheWindow_data()
{
    QTest::addColumn<bool>("other");
    QTest::addColumn<QStringList>("made");
    // The same values are typed in both rows. In the second row an item "blue" already belongs to
    // the source folder, so "Blue" counts as present despite its capital letter and only "Red" is
    // made.
    QTest::newRow("its own values") << false << QStringList{"Red", "Blue"};
    QTest::newRow("another folder that holds blue") << true << QStringList{"Red"};
}

// Creates a lookup column with typed values and follows the result through the folder, the new
// items, the stored rows and the view.
void TestColumnProperties::lookupColumnThroughTheWindow()
{
    QFETCH(bool, other);
    QFETCH(QStringList, made);
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    if (other) {
        // The item is put into Other with an empty text. Belonging to the folder is what counts
        // for a lookup value, and the item's own text is the value that is compared.
        const LarkGid blue = document->insertItem(m_y, LarkDocument::InsertPlace::After, QStringLiteral("blue"));
        QVERIFY(blue && document->setFolderValueText(blue, m_other, QString()));
    }
    settle();
    const LarkModel &model = document->model();
    // Taken after "blue" was inserted, so that it counts among the old items. The number for the
    // next gid is noted as well, because the folder and the items use up gids.
    const QList<LarkGid> before = model.itemsInOutlineOrder(false);
    const qint64 nextGid = fileValue(m_path, QStringLiteral("SELECT value FROM metadata WHERE key='next_gid'")).toLongLong();
    pickColumn(notebookView(file), 1);
    QVERIFY(answerNextModal([&] { runColumnProperties(w, "CO_INS_REL"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogNewLookup *>(modal);
                                QVERIFY(dialog);
                                QCOMPARE(dialog->windowTitle(), QStringLiteral("New Lookup Column"));
                                QTest::keyClicks(dialog->headerEdit(), QStringLiteral("Colour"));
                                QVERIFY(dialog->selfButton()->isChecked());
                                QVERIFY(!dialog->folderBox()->isEnabled());
                                if (other) {
                                    dialog->otherButton()->click();
                                    QVERIFY(dialog->folderBox()->isEnabled());
                                    selectData(dialog->folderBox(), m_other);
                                }
                                // The field is cleaned up line by line: blanks around a value are
                                // cut off, the empty line is skipped, and "red" is dropped as a
                                // repetition of "Red" whatever its case. The first spelling stays.
                                dialog->valuesEdit()->setPlainText(QStringLiteral("Red\n  red  \n\nBlue"));
                                QCOMPARE(dialog->lookupValues(), (QStringList{"Red", "Blue"}));
                                keepPicture(dialog, QStringLiteral("new-lookup"));
                                dialog->accept();
                            }));
    LarkGid colour = 0;
    // The command gives no gid back, so the new folder is looked up by the header that was typed.
    for (LarkGid gid : model.foldersInOutlineOrder())
        if (model.folder(gid)->name == QLatin1String("Colour"))
            colour = gid;
    QVERIFY(colour != 0);
    const LarkGid source = other ? m_other : colour;
    const auto stored = [&](const char *field) {
        return fileValue(m_path, QStringLiteral("SELECT %1 FROM folders WHERE gid=%2").arg(QLatin1String(field)).arg(colour));
    };
    QCOMPARE(stored("type"), QStringLiteral("5"));
    QCOMPARE(stored("par"), QStringLiteral("115"));
    QCOMPARE(stored("source_folder_gid"), QString::number(source));

    // The new items close the outline, in the order typed.
    const QList<LarkGid> after = model.itemsInOutlineOrder(false);
    // The old items must come first and in their old order, and the new ones after them. The loop
    // relies on that when it takes the new gids from the end of the list.
    QCOMPARE(after.size(), before.size() + made.size());
    QCOMPARE(after.mid(0, before.size()), before);
    for (int k = 0; k < made.size(); ++k) {
        const LarkGid gid = after.at(before.size() + k);
        const LarkNode *node = model.item(gid);
        QCOMPARE(node->text, made.at(k));
        // The new items stand at the top level, with no parent. Their home folder is the source,
        // which is the new folder itself or the other one that was chosen.
        QCOMPARE(int(node->lvl), 1);
        QCOMPARE(node->par, LarkGid(0));
        QCOMPARE(node->home_folder, source);
        QVERIFY(model.folderItems(source).contains(gid));
        QVERIFY(model.tliItems(source).contains(gid));
        QCOMPARE(fileValue(m_path, QStringLiteral("SELECT text FROM items WHERE gid=%1").arg(gid)), made.at(k));
        QCOMPARE(fileValue(m_path, QStringLiteral("SELECT home_folder FROM items WHERE gid=%1").arg(gid)),
                 QString::number(source));
        // An empty string means that the row is there with an empty value. A missing row would
        // give "-" and fail.
        QCOMPARE(storedValueColumnProperties(m_path, gid, source), QString());
    }
    QString problem;
    QVERIFY2(checkTreeIntegrity(model, &problem), qPrintable(problem));
    // The stored number must have moved on past the gids just used. If it had stayed, the next
    // session could give the same gid to something else.
    QVERIFY(fileValue(m_path, QStringLiteral("SELECT value FROM metadata WHERE key='next_gid'")).toLongLong() > nextGid);
    // Its column, where the current one was.
    QCOMPARE(columnOf(m_path, QStringLiteral("SELECT folder_gid FROM notepad_columns WHERE notepad_id=%1 ORDER BY pk")
                                  .arg(kNotebookIdColumnProperties))
                 .value(0),
             QString::number(colour));
    // Compared as a signed number, because a column's folder gid can also be one of the negative
    // markers, such as the one for Gantt columns.
    QCOMPARE(notebookView(file)->columns().at(1).folderGid, qint64(colour));
    // The file holds what the model holds.
    LarkDocument reopened;
    // Opened as a second document while the window still has the file, so what is compared has
    // been written already and is not left until the window closes.
    QVERIFY(reopened.open(m_path, nullptr));
    QVERIFY(checkTreeIntegrity(reopened.model()));
    QCOMPARE(reopened.model().itemsInOutlineOrder(false), after);
}

// Builds a model by hand with a single system folder. The list of other folders then has no entry,
// and choosing "other" all the same has to give gid 0 instead of reading a missing entry.
void TestColumnProperties::lookupWithoutOtherFolderIsItsOwnSource()
{
    // Only system folders: the other-folder list stays empty.
    LarkModel model;
    LarkFolder system;
    system.gid = 2;
    system.name = QStringLiteral("Root");
    system.system = true;
    model.folders.insert(system.gid, system);
    DialogNewLookup dialog(model);
    QCOMPARE(dialog.folderBox()->count(), 0);
    dialog.otherButton()->click();
    // The choice of the button and the folder are reported separately, so the dialog can say "not
    // itself" and still have no folder to name.
    QVERIFY(!dialog.useSelf());
    QCOMPARE(dialog.otherFolder(), LarkGid(0));
}

void TestColumnProperties::refusedLookupChangesNothing()
{
    MainWindow w;
    LarkFileWindow *file = open(w, m_path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    const QStringList tables{QStringLiteral("folders"), QStringLiteral("items"), QStringLiteral("item_folder_values"),
                             QStringLiteral("notepad_columns")};
    QList<QStringList> before;
    for (const QString &table : tables)
        before.append(dumpTables(m_path, table));
    const int items = int(document->model().items.size());
    const int folders = int(document->model().folders.size());
    // Only "Blue" is refused. The values are made in the order typed, so the new folder's first
    // item "Red" is already inserted when the failure comes, and it has to disappear again with
    // the rest of the edit.
    execOn(document, "CREATE TEMP TRIGGER refuse BEFORE INSERT ON items WHEN new.text = 'Blue' "
                     "BEGIN SELECT RAISE(ABORT, 'no'); END");
    pickColumn(notebookView(file), 1);
    const int viewColumns = notebookView(file)->columnCount();
    ShownMessage warning;
    QCOMPARE(answerModals([&] { runColumnProperties(w, "CO_INS_REL"); },
                          {[&](QWidget *modal) {
                               auto *dialog = qobject_cast<DialogNewLookup *>(modal);
                               QVERIFY(dialog);
                               dialog->headerEdit()->setText(QStringLiteral("Colour"));
                               dialog->valuesEdit()->setPlainText(QStringLiteral("Red\nBlue"));
                               dialog->accept();
                           },
                           noteMessage(warning)}),
             2);
    QCOMPARE(warning.title, QStringLiteral("New Lookup Column"));
    QCOMPARE(warning.text, MainWindow::lookupFailedText());
    for (int k = 0; k < tables.size(); ++k)
        QCOMPARE(dumpTables(m_path, tables.at(k)), before.at(k));
    // The number of items and folders in the model is compared as well, because an item or folder
    // that stayed in memory would not show in the tables.
    QCOMPARE(int(document->model().items.size()), items);
    QCOMPARE(int(document->model().folders.size()), folders);
    // The view must not have gained a column for a folder that does not exist.
    QCOMPARE(notebookView(file)->columnCount(), viewColumns);
}

// Supplies main() with an application object, which the widgets need. The generated file below it
// is included because the test class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestColumnProperties)
#include "tst_columnproperties.moc"
