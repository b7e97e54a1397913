// Adding, applying and querying by phone form in a main window with a real
// document: Tools > Add New Item by Form and Apply Form to Items, Phone > New
// Name, and the phone book's "&Query..." button.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "find/ui/dialogaddbyform.h"
#include "find/ui/dialogquerybyform.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/phoneform.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "storage/savedfilter.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/kwbuttonsbar.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Gid of the folder that holds the contacts: open() checks each contact into it, and
// newNameTakesTheDisplayName reads its item list to find the new one.
constexpr LarkGid kPhoneBook = 13;

int commandFormCommands(const char *name)
{
    return commandIdByName(QLatin1String(name));
}

// One column of a stored row, as text; "<none>" when there is no such row.
QString storedText(LarkDocument *doc, const char *sql, LarkGid a, LarkGid b)
{
    // Both queries put the item in ?1 and the folder in ?2, and the result is the first column of
    // the first row.
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(*doc).connection(), sql, -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, qint64(a));
    sqlite3_bind_int64(statement, 2, qint64(b));
    // The marker survives only when no row comes back. A row whose column is NULL gives an empty
    // string instead, so callers can tell a missing row from an empty value.
    QString text = QStringLiteral("<none>");
    if (sqlite3_step(statement) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    // The text must be copied before this point, because the pointer from sqlite3_column_text dies
    // with the statement.
    sqlite3_finalize(statement);
    return text;
}

QString storedValueFormCommands(LarkDocument *doc, LarkGid item, LarkGid folder)
{
    // Reads the database, not the model, so a test can check that an edit reached storage as well
    // as memory.
    return storedText(doc, "SELECT value FROM item_folder_values WHERE item_gid=?1 AND folder_gid=?2", item, folder);
}

bool storedInFolder(LarkDocument *doc, LarkGid item, LarkGid folder)
{
    // Selects a constant, so the answer depends only on whether the pair has a row in
    // folder_items.
    return storedText(doc, "SELECT 'yes' FROM folder_items WHERE item_gid=?1 AND folder_gid=?2", item, folder)
           == QLatin1String("yes");
}

// Clicks the value cell of a row. Column 0 carries the field's name and column 1 its value. On a
// text field the click opens an editor, on a check field it toggles the mark.
void clickCell(QTableWidget *table, int row)
{
    // visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to
    // the table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 1)).center());
}

// The line editor open in the table, once the event loop placed it.
QLineEdit *openEditor(QTableWidget *table)
{
    // The editor is recognised by keyboard focus: a line edit that has focus and lies inside the
    // table. A focused name field outside the table doesn't count. The result is null if none
    // appears within a second.
    QLineEdit *editor = nullptr;
    const bool open = QTest::qWaitFor([&] {
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return editor && table->isAncestorOf(editor);
    }, 1000);
    return open ? editor : nullptr;
}

// Replaces the text of a row through its editor and leaves that editor open and focused. The value
// is not committed here; a later key or click elsewhere has to do that.
void typeIntoRow(QTableWidget *table, int row, const QString &text)
{
    clickCell(table, row);
    QLineEdit *editor = openEditor(table);
    // A failure here returns from this helper only; the test is marked as failed but the caller
    // goes on.
    QVERIFY(editor);
    // Typing over a selection replaces it; without this, "NewCo" would be mixed into a value such
    // as "Smithers".
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

} // namespace

// Every test gets its own document and main window from init(), so edits, filters and open dialogs
// can't leak from one test into the next. Tests drive the dialogs with real clicks and keys, then
// compare the model, the database and the widgets.
class TestFormCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addFromTheToolsMenu();
    void emptyNameAddsNothing();
    void newNameTakesTheDisplayName();
    void tableKeysMoveBetweenRows();
    void basedOnLastRefillsTheValues();
    void applyReplacesValues();
    void applyOnALockedItemWritesNothing();
    void queryBuildsTheFilter_data();
    void queryBuildsTheFilter();
    void queryAndTheLetterFilter();
    void queryCancelKeepsTheView();

private:
    bool open();
    PhonebookPanel *showPhonebook();
    DialogAddByForm *pickForm(const char *menuPath, const QString &formName);
    QString statusText() const { return m_window->statusBarWidget()->currentMessage(); }

    // Declared before the window, so that the window also goes first if the members are destroyed
    // without cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the window's file window. Both pointers are stale once cleanup() resets the
    // window, until open() sets them again.
    LarkDocument *m_doc = nullptr;
    LarkViewPanel *m_panel = nullptr;
    // Gids of the folders, then of the items, assigned anew by each open().
    LarkGid m_projects = 0, m_name = 0, m_company = 0, m_vip = 0, m_city = 0;
    LarkGid m_plan = 0, m_smith = 0, m_jones = 0, m_small = 0;
};

void TestFormCommands::initTestCase()
{
    // Sends QStandardPaths to test locations, away from the user's own files. This and the names
    // come before the settings path is asked for, since Qt builds application paths from them.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_formcommands"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestFormCommands::init()
{
    // Settings left by an earlier test or run would otherwise be there when the new MainWindow
    // starts.
    QFile::remove(MainWindow::settingsIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(open());
}

void TestFormCommands::cleanup()
{
    // The window has the document open, so it must go before the directory holding the file is
    // deleted.
    m_window.reset();
    m_dir.reset();
}

// A notepad of projects with "Quarterly plan", and three contacts with a
// company and a city; the form "Person" (Contact Name, Company, VIP) is the
// active one, "Place" (Company, City) the other.
bool TestFormCommands::open()
{
    const QString path = m_dir->filePath(QStringLiteral("forms.lkb"));
    {
        // The inner block ends this document's life before the window opens the same file.
        LarkDocument d;
        if (!d.createNew(path, QStringLiteral("en")))
            return false;
        LarkEdit edit(d, LarkEdit::ClearsUndo);
        m_projects = edit.createFolder(QStringLiteral("Projects"), LarkFolder::Check);
        m_name = edit.createFolder(QStringLiteral("Contact Name"), LarkFolder::Text);
        m_company = edit.createFolder(QStringLiteral("Company"), LarkFolder::Text);
        m_vip = edit.createFolder(QStringLiteral("VIP"), LarkFolder::Check);
        m_city = edit.createFolder(QStringLiteral("City"), LarkFolder::Text);
        m_plan = edit.insertItem(0, LarkEdit::End, QStringLiteral("Quarterly plan"));
        // This mark files the plan under Projects, which is the folder the main view is set to
        // below.
        edit.setCheckMark(m_plan, m_projects, true);
        // Makes one contact: the phone book mark puts it on the phone list, the two values fill
        // the fields of the form "Place".
        const auto contact = [&](const QString &text, const QString &company, const QString &city) {
            const LarkGid gid = edit.insertItem(0, LarkEdit::End, text);
            edit.setCheckMark(gid, kPhoneBook, true);
            edit.setFolderValue(gid, m_company, company);
            edit.setFolderValue(gid, m_city, city);
            return gid;
        };
        // The values are chosen for the prefix "sm". Smith has it in name and company but not in
        // Paris, Jones only in Smallville, Small in name, company and city. The query tests rely
        // on exactly this spread.
        m_smith = contact(QStringLiteral("Smith, Bob"), QStringLiteral("Smithers"), QStringLiteral("Paris"));
        m_jones = contact(QStringLiteral("Jones, Sam"), QStringLiteral("Acme"), QStringLiteral("Smallville"));
        m_small = contact(QStringLiteral("Small, Eve"), QStringLiteral("Smart"), QStringLiteral("Smyrna"));
        // Only Smith is a VIP, which lets applyReplacesValues see a check mark being taken away.
        edit.setCheckMark(m_smith, m_vip, true);
        // The first number in each form is its id, and the closing 1 makes "Person" active. The
        // order of the gids is the order of the table rows: in "Person", row 1 is Company and row
        // 2 is VIP.
        edit.setPhoneForms({PhoneForm{1, QStringLiteral("Person"), {m_name, m_company, m_vip}},
                            PhoneForm{2, QStringLiteral("Place"), {m_company, m_city}}},
                           1);
        if (!edit.commit())
            return false;
    }
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    // The helpers find editors through the focus widget, which needs an active window.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return false;
    m_window->openFile(path);
    LarkFileWindow *files = m_window->activeFileWindow();
    m_doc = files ? files->document() : nullptr;
    m_panel = files ? files->currentViewPanel() : nullptr;
    if (!m_panel)
        return false;
    // The tests that use the main view depend on this state: the plan is listed, current and
    // focused, so a new item lands after it and Apply Form acts on it.
    m_panel->setViewFolders({m_projects});
    m_panel->mainView()->refresh();
    m_panel->mainView()->setCurrentItem(m_plan);
    m_panel->mainView()->setFocus(Qt::OtherFocusReason);
    // Lets events already queued run before a test starts to click.
    QTest::qWait(0);
    return true;
}

// Switches the panel to the phone book and moves the focus there, which also makes its current
// item the target for Apply Form. May return null, so most callers check the result.
PhonebookPanel *TestFormCommands::showPhonebook()
{
    m_panel->setPanelMode(PanelPhonebook);
    PhonebookPanel *phonebook = m_panel->phonebookPanel();
    if (phonebook)
        phonebook->view()->setFocus(Qt::OtherFocusReason);
    QTest::qWait(0);
    return phonebook;
}

// Opens the submenu as the menu bar would and picks the form's entry.
DialogAddByForm *TestFormCommands::pickForm(const char *menuPath, const QString &formName)
{
    QMenu *menu = m_window->menuByPath(QLatin1String(menuPath));
    if (!menu)
        return nullptr;
    // The menu is never shown on screen; the signal runs whatever is connected to it, and only
    // then are the actions read.
    emit menu->aboutToShow();
    for (QAction *entry : menu->actions())
        if (entry->text() == formName && entry->isEnabled())
            entry->trigger();
    // Found by type among all descendants of the window. Since each test has a fresh window and
    // picks a form once, this can only be the dialog just opened. If no enabled entry matched, the
    // result is null.
    auto *dialog = m_window->findChild<DialogAddByForm *>();
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

void TestFormCommands::addFromTheToolsMenu()
{
    DialogAddByForm *dialog = pickForm("Tools/AddByForm", QStringLiteral("Person"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add by Form: Person"));
    QVERIFY(dialog->addToActiveViewBox()->isVisible());
    QTableWidget *table = dialog->table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Company"));

    // The name goes into its own edit above the table; row 0, Contact Name, is left blank here.
    QTest::keyClicks(dialog->nameEdit(), QStringLiteral("Smith, Ann"));
    typeIntoRow(table, 1, QStringLiteral("Acme"));
    clickCell(table, 2); // the check mark toggles on a click
    QCOMPARE(table->item(2, 1)->checkState(), Qt::Checked);
    const qsizetype before = m_doc->model().items.size();
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);

    QCOMPARE(m_doc->model().items.size(), before + 1);
    // The new item is the next sibling of the plan, which was current when the form was added.
    const LarkGid made = m_doc->model().item(m_plan)->sis;
    const LarkNode *node = m_doc->model().item(made);
    QVERIFY(node);
    QCOMPARE(node->text, QStringLiteral("Smith, Ann"));
    QCOMPARE(m_doc->model().folderValue(made, m_company).toString(), QStringLiteral("Acme"));
    QVERIFY(m_doc->model().folderValue(made, m_vip).toBool());
    QCOMPARE(storedValueFormCommands(m_doc, made, m_company), QStringLiteral("Acme"));
    // Only the presence of the value is checked, so the test doesn't depend on how a check mark is
    // written as text.
    QVERIFY(storedValueFormCommands(m_doc, made, m_vip) != QLatin1String("<none>"));
    QVERIFY(storedInFolder(m_doc, made, m_company));
    QVERIFY(storedInFolder(m_doc, made, m_vip));
    // "Add to active View" files it in the notepad's folder too.
    QVERIFY(storedInFolder(m_doc, made, m_projects));
    QCOMPARE(m_panel->mainView()->currentItem(), made);
    // Ready for the next one.
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->nameEdit()->text().isEmpty());
    QVERIFY(dialog->nameEdit()->hasFocus());
    QCOMPARE(table->item(1, 1)->text(), QString());

    // One undo has to take back the item, its values and its folder marks together, so the add
    // must be a single step.
    m_window->dispatchCommand(commandFormCommands("ED_UNDO"));
    QVERIFY(!m_doc->model().item(made));
    QCOMPARE(m_doc->model().items.size(), before);
    QCOMPARE(storedValueFormCommands(m_doc, made, m_company), QStringLiteral("<none>"));
}

void TestFormCommands::emptyNameAddsNothing()
{
    DialogAddByForm *dialog = pickForm("Tools/AddByForm", QStringLiteral("Person"));
    QVERIFY(dialog);
    QCOMPARE(dialog->homeFolder, LarkGid(0)); // a notepad, not the phone book
    // Company is filled in, so the blank name is the only reason left for refusing the add.
    typeIntoRow(dialog->table(), 1, QStringLiteral("Acme"));
    const qsizetype before = m_doc->model().items.size();
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    QCOMPARE(m_doc->model().items.size(), before);
    QVERIFY(dialog->nameEdit()->hasFocus());
}

void TestFormCommands::newNameTakesTheDisplayName()
{
    PhonebookPanel *phonebook = showPhonebook();
    QVERIFY(phonebook);
    // The command uses the active form, "Person", without a submenu, hence the title below.
    m_window->dispatchCommand(commandFormCommands("PHN_NEW_NAME"));
    auto *dialog = m_window->findChild<DialogAddByForm *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("New Name: Person"));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QVERIFY(!dialog->addToActiveViewBox()->isVisible());
    // Both the name edit and the Contact Name row are filled, with different texts. The item must
    // end up as "Smith, Ann", so the row wins over "No Name".
    QTest::keyClicks(dialog->nameEdit(), QStringLiteral("No Name"));
    typeIntoRow(dialog->table(), 0, QStringLiteral("Smith, Ann"));
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);

    const QList<LarkGid> &list = m_doc->model().tliItems(kPhoneBook);
    QVERIFY(!list.isEmpty());
    // The new contact is expected at the head of the phone list, ahead of the three from open().
    const LarkGid made = list.first();
    QCOMPARE(m_doc->model().item(made)->text, QStringLiteral("Smith, Ann"));
    QVERIFY(list.contains(m_smith) && list.contains(m_jones)); // the others stay listed
    QVERIFY(m_doc->model().isPhonebookItem(made));
    // The cell editor may open only after the dialog has closed, so its state is polled instead of
    // read once.
    QVERIFY(QTest::qWaitFor([&] { return m_panel->cellEditor()->isEditing(); }, 1000));
    QCOMPARE(m_panel->cellEditor()->editedItem(), made);
}

void TestFormCommands::tableKeysMoveBetweenRows()
{
    // "Place" has two rows, Company in 0 and City in 1, so row 1 is the last.
    DialogAddByForm *dialog = pickForm("Tools/AddByForm", QStringLiteral("Place"));
    QVERIFY(dialog);
    QTableWidget *table = dialog->table();
    // Tab on the last row commits and edits the same row again.
    typeIntoRow(table, 1, QStringLiteral("Paris"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Paris"));
    QCOMPARE(table->currentRow(), 1);
    // The editor is looked up again after each move, because the earlier pointer belongs to an
    // editing session that has ended.
    QLineEdit *again = openEditor(table);
    QVERIFY(again);
    QCOMPARE(again->text(), QStringLiteral("Paris"));
    // Shift+Tab goes up and stays on the first row.
    QTest::keyClick(again, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(table->currentRow(), 0);
    QTest::keyClicks(openEditor(table), QStringLiteral("Acme"));
    // Shift+Tab can arrive either as Tab with Shift or as Backtab, so both forms are tried. Here
    // it is pressed on the first row: "Acme" is committed and the row stays 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Acme"));
    QVERIFY(openEditor(table));
    // Return moves down like Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // From row 0 down to row 1, where the "Paris" committed at the start must still be.
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Paris"));
}

void TestFormCommands::basedOnLastRefillsTheValues()
{
    DialogAddByForm *dialog = pickForm("Tools/AddByForm", QStringLiteral("Person"));
    QVERIFY(dialog);
    QTableWidget *table = dialog->table();
    QVERIFY(dialog->basedOnLastButton()->isHidden()); // nothing added yet
    QTest::keyClicks(dialog->nameEdit(), QStringLiteral("Smith, Ann"));
    typeIntoRow(table, 1, QStringLiteral("Acme"));
    clickCell(table, 2);
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    QVERIFY(dialog->basedOnLastButton()->isVisible());
    // The add emptied the fields; turning the option on brings back the values of the item just
    // added, its name included.
    QTest::mouseClick(dialog->basedOnLastButton(), Qt::LeftButton);
    QCOMPARE(dialog->basedOnLastButton()->text(), QStringLiteral("[x] Based on &Last"));
    QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Smith, Ann"));

    // Only the name is changed. The Acme stored for Bea below can therefore come only from the
    // refilled row.
    dialog->nameEdit()->setText(QStringLiteral("Smith, Bea"));
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    // With the option on, an add clears the name but keeps the other values ready for the next
    // item.
    QVERIFY(dialog->nameEdit()->text().isEmpty());
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Acme"));
    QCOMPARE(table->item(2, 1)->checkState(), Qt::Checked);
    const LarkGid bea = dialog->lastItem();
    QCOMPARE(m_doc->model().item(bea)->text, QStringLiteral("Smith, Bea"));
    QCOMPARE(storedValueFormCommands(m_doc, bea, m_company), QStringLiteral("Acme"));

    // Clears the values even while the option is still on.
    QTest::mouseClick(dialog->clearAllButton(), Qt::LeftButton);
    QCOMPARE(table->item(1, 1)->text(), QString());
    QCOMPARE(table->item(2, 1)->checkState(), Qt::Unchecked);
}

void TestFormCommands::applyReplacesValues()
{
    showPhonebook();
    // Focus and current item are now in the phone book, so the form opens on Smith and not on the
    // plan.
    m_panel->phonebookPanel()->view()->setCurrentItem(m_smith);
    DialogAddByForm *dialog = pickForm("Tools/ApplyForm", QStringLiteral("Person"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Apply Form: Person"));
    QCOMPARE(dialog->addButton()->text(), QStringLiteral("&Apply"));
    QVERIFY(dialog->addAsSubButton()->isHidden());
    QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Smith, Bob"));
    QCOMPARE(dialog->table()->item(1, 1)->text(), QStringLiteral("Smithers"));
    QCOMPARE(dialog->table()->item(2, 1)->checkState(), Qt::Checked);

    // A blank name means "leave the text alone": the item must still be "Smith, Bob" after
    // applying.
    dialog->nameEdit()->clear();
    typeIntoRow(dialog->table(), 1, QStringLiteral("NewCo"));
    // Smith's VIP mark was loaded as checked, so this click removes it.
    clickCell(dialog->table(), 2);
    // Applying closes and deletes the dialog. The guarded pointer turns null when that happens;
    // the plain one must not be used after the click.
    QPointer<DialogAddByForm> guard(dialog);
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);

    QCOMPARE(m_doc->model().item(m_smith)->text, QStringLiteral("Smith, Bob"));
    QCOMPARE(storedValueFormCommands(m_doc, m_smith, m_company), QStringLiteral("NewCo"));
    // Unchecking has to remove the value altogether, from the model, from the stored values and
    // from the folder's items.
    QVERIFY(!m_doc->model().item(m_smith)->folderValues.contains(m_vip));
    QCOMPARE(storedValueFormCommands(m_doc, m_smith, m_vip), QStringLiteral("<none>"));
    QVERIFY(!storedInFolder(m_doc, m_smith, m_vip));
    QVERIFY(QTest::qWaitFor([&] { return guard.isNull(); }, 1000));
    // A single undo restores both the company and the VIP mark.
    m_window->dispatchCommand(commandFormCommands("ED_UNDO"));
    QCOMPARE(storedValueFormCommands(m_doc, m_smith, m_company), QStringLiteral("Smithers"));
    QVERIFY(m_doc->model().folderValue(m_smith, m_vip).toBool());
}

void TestFormCommands::applyOnALockedItemWritesNothing()
{
    {
        // The block ends the edit before the dialog starts one of its own.
        LarkEdit edit(*m_doc);
        QVERIFY(edit.setItemFlag(m_plan, LarkEdit::Locked, true));
        QVERIFY(edit.commit());
    }
    DialogAddByForm *dialog = pickForm("Tools/ApplyForm", QStringLiteral("Person"));
    QVERIFY(dialog);
    typeIntoRow(dialog->table(), 1, QStringLiteral("NewCo"));
    dialog->nameEdit()->setText(QStringLiteral("Renamed"));
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    // Unlike a successful apply, a refused one keeps the dialog open and explains itself in the
    // status bar. Neither the new name nor the company may be written.
    QCOMPARE(statusText(), QStringLiteral("An affected item is locked — unlock it first"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_doc->model().item(m_plan)->text, QStringLiteral("Quarterly plan"));
    QCOMPARE(storedValueFormCommands(m_doc, m_plan, m_company), QStringLiteral("<none>"));
}

void TestFormCommands::queryBuildsTheFilter_data()
{
    QTest::addColumn<QString>("everyText");
    QTest::addColumn<QString>("city");
    QTest::addColumn<bool>("anyField");
    QTest::addColumn<QList<quint64>>("folders"); // 0: the item text
    QTest::addColumn<int>("connector");
    // Numbers 1, 2 and 3 stand for Smith, Jones and Small. With "sm" in every field only 3
    // matches, as Smith fails on Paris and Jones on name and company.
    QTest::addColumn<QList<LarkGid>>("shown");
    // Rows are built from the gids once the document exists; 1 and 2 stand
    // for Company and City here.
    QTest::newRow("every field, begins with") << "sm" << "" << false << QList<quint64>{0, 1, 2} << 0
                                              << QList<LarkGid>{3};
    // One matching field is enough here: Smith passes by name, Jones by Smallville, Small by all
    // three.
    QTest::newRow("any field") << "sm" << "" << true << QList<quint64>{0, 1, 2} << 1 << QList<LarkGid>{1, 2, 3};
    // A field left blank adds no line, so the filter has City alone.
    QTest::newRow("one city") << "" << "Paris" << false << QList<quint64>{2} << 0 << QList<LarkGid>{1};
    // Nothing typed means no lines at all, and every contact is shown.
    QTest::newRow("nothing filled") << "" << "" << false << QList<quint64>{} << 0 << QList<LarkGid>{1, 2, 3};
}

void TestFormCommands::queryBuildsTheFilter()
{
    QFETCH(QString, everyText);
    QFETCH(QString, city);
    QFETCH(bool, anyField);
    QFETCH(QList<quint64>, folders);
    QFETCH(int, connector);
    QFETCH(QList<LarkGid>, shown);
    // Turn the small numbers of the data rows into this document's gids; index 0 is the item text
    // in the first list and a filler in the second.
    const QList<LarkGid> folderOf{0, m_company, m_city};
    const QList<LarkGid> contactOf{0, m_smith, m_jones, m_small};
    // Set straight in the model, before the dialog reads it, so that the query shows "Place" in
    // place of "Person".
    LarkDocumentAccess::model(*m_doc).activePhoneFormId = 2;
    PhonebookPanel *phonebook = showPhonebook();
    QVERIFY(phonebook);
    LarkOutlineView *view = phonebook->view();
    view->setFilterCriteria({FilterLine{m_city, 0, QStringLiteral("zz"), 0, false}}, true); // replaced or cleared

    QTest::mouseClick(phonebook->queryButton(), Qt::LeftButton);
    auto *dialog = m_panel->findChild<DialogQueryByForm *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The name row comes first, followed by the form's two fields, which puts City in row 2.
    QCOMPARE(dialog->table()->rowCount(), 3);
    QCOMPARE(dialog->table()->item(0, 0)->text(), QStringLiteral("Name (Last, First)"));
    QCOMPARE(dialog->table()->item(2, 0)->text(), QStringLiteral("City"));
    QTest::keyClicks(dialog->everyFieldEdit(), everyText);
    if (!city.isEmpty())
        typeIntoRow(dialog->table(), 2, city);
    if (anyField)
        dialog->anyFieldButton()->click();
    QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);

    const QList<FilterLine> &lines = view->filterCriteria();
    QCOMPARE(lines.size(), folders.size());
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QCOMPARE(lines[k].folderGid, folderOf.at(folders[k]));
        QCOMPARE(lines[k].op, 2);
        // Each data row fills either the common text or the city, never both, so one expected
        // value serves all lines.
        QCOMPARE(lines[k].value, city.isEmpty() ? everyText : city);
        QCOMPARE(lines[k].connector, k == 0 && !anyField ? 0 : connector);
    }
    QCOMPARE(view->filterActive(), !lines.isEmpty());
    // The rows are looked up only after the view has been rebuilt with the new filter.
    view->refresh();
    for (LarkGid contact : {1, 2, 3}) {
        const LarkGid gid = contactOf.at(contact);
        // A contact counts as shown only if its row leads back to the same gid. The sign test runs
        // first, so a negative row is never passed to rowId.
        QCOMPARE(view->rowOf(gid) >= 0 && view->rowId(view->rowOf(gid)) == gid, shown.contains(contact));
    }
}

void TestFormCommands::queryAndTheLetterFilter()
{
    LarkDocumentAccess::model(*m_doc).activePhoneFormId = 2;
    PhonebookPanel *phonebook = showPhonebook();
    QVERIFY(phonebook);
    KwButtonsBar *tabs = phonebook->indexTabs();
    // The letter's position is searched by caption. It must be above 0, because button 0 is "All".
    int letterS = -1;
    for (int k = 0; k < tabs->visibleCount(); ++k)
        if (tabs->buttonCaption(k) == QLatin1String("S"))
            letterS = k;
    QVERIFY(letterS > 0);
    const auto pressLetter = [&] {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->buttonRect(letterS).center());
        QCOMPARE(tabs->currentButton(), letterS);
    };
    // Runs a whole query with one text for every field; the wait lets pending events finish before
    // the tabs are checked.
    const auto query = [&](const QString &text) {
        QTest::mouseClick(phonebook->queryButton(), Qt::LeftButton);
        auto *dialog = m_panel->findChild<DialogQueryByForm *>();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->everyFieldEdit(), text);
        QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
        QTest::qWait(0);
    };

    pressLetter();
    // An empty query leaves the chosen letter in force.
    query(QString());
    QCOMPARE(tabs->currentButton(), letterS);

    pressLetter();
    query(QStringLiteral("sm"));
    // A real query takes over from the letter: the tabs return to "All", the row predicate is
    // gone, and "sm" yields one line each for name, Company and City.
    QCOMPARE(tabs->currentButton(), 0);
    QCOMPARE(tabs->buttonCaption(0), QStringLiteral("All"));
    QVERIFY(!phonebook->view()->hasRowPredicate());
    QCOMPARE(phonebook->view()->filterCriteria().size(), 3);
    QVERIFY(phonebook->unQueryButton()->isVisible());
}

void TestFormCommands::queryCancelKeepsTheView()
{
    LarkDocumentAccess::model(*m_doc).activePhoneFormId = 2;
    PhonebookPanel *phonebook = showPhonebook();
    QVERIFY(phonebook);
    LarkOutlineView *view = phonebook->view();
    // This filter differs from what typing "sm" would build, so a query applied by mistake would
    // show up in the comparison.
    const QList<FilterLine> filter{FilterLine{m_company, 0, QStringLiteral("a"), 0, false}};
    view->setFilterCriteria(filter, true);
    view->refresh();
    view->setCurrentItem(m_jones);
    QTest::mouseClick(phonebook->queryButton(), Qt::LeftButton);
    auto *dialog = m_panel->findChild<DialogQueryByForm *>();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->everyFieldEdit(), QStringLiteral("sm"));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    QTest::qWait(0);
    // Cancel must drop the typed text and leave both the filter and the current contact as they
    // were.
    QCOMPARE(view->filterCriteria(), filter);
    QCOMPARE(view->currentItem(), m_jones);
}

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests.
QTEST_MAIN(TestFormCommands)
#include "tst_formcommands.moc"
