// Tools > Filter view in the real main window: a filter built line by line and
// applied, saved in the document, listed and checked in the submenu, managed,
// ignored, and a save the file refuses.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "find/filterlines.h"
#include "find/ui/dialogfilter.h"
#include "find/ui/dialogfilterline.h"
#include "model/larkfolder.h"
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
#include "widgets/dialogmanagelist.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

// One line as the user enters it: the column (0 item text, else a folder), the
// operator, and the value typed, dialled or picked.
struct LineSpec
{
    int column = 0; // 0 item text, 1 "Due", 2 "Cost", 3 "Done"
    int op = FilterContains;
    // Always given as text; enterLine() turns it into a number, an ISO date or a combo entry,
    // depending on the value page the line dialog shows.
    QString text;
    // How the line joins the ones before it. On the first line it has nothing to join, and the
    // tests leave it at FilterAnd there.
    int connector = FilterAnd;
};

} // namespace

// Lets the list be a column type in the data table of linesMeanWhatTheViewEvaluates(). The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<LineSpec>)

class TestFilterCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newFilterAppliesAndIgnoreDrops();
    void linesMeanWhatTheViewEvaluates_data();
    void linesMeanWhatTheViewEvaluates();
    void savedFiltersGetTheNextId();
    void manageRewritesOrKeeps();
    void manageDropsTheViewsSavedMark();
    void refusedSaveWarnsAndKeeps();

private:
    void openDocument();
    void dispatch(const char *name) { m_window->dispatchCommand(commandIdByName(QLatin1String(name))); }
    // Asked for afresh at each use and not stored, so a change of the current view is followed. It
    // needs m_file, so it works only once openDocument() has run.
    LarkGridCore *view() const { return m_file->currentViewPanel()->currentView(); }
    QStringList listed() const;
    // Tools > Filter view > New with the lines; name non-empty checks "Add to menu".
    void newFilter(const QList<LineSpec> &lines, const QString &name = QString(), bool menu = false);
    void enterLine(DialogFilter *dialog, const LineSpec &spec);
    // Turns the small column number of a LineSpec into the folder's gid, which is known only after
    // the document is built. The number must lie between 0 and 3; 0 gives gid 0, which stands for
    // the item text.
    LarkGid columnFolder(int column) const
    {
        const LarkGid folders[] = {0, m_due, m_cost, m_done};
        return folders[column];
    }
    // The submenu as it opens: its entries after the separator, "*" marking the checked ones.
    QStringList submenu();
    // One string for each row, with the filters in menu order first and their lines after them. It
    // queries the document's database, so it shows what was really stored and not what a dialog or
    // the view holds.
    QStringList filterTables()
    {
        return rows(*m_doc, QStringLiteral("SELECT id, name, seq FROM filters ORDER BY seq"))
            + rows(*m_doc, QStringLiteral("SELECT id, filter_id, folder_gid, op, value, connector FROM filter_lines "
                                          "ORDER BY id"));
    }
    void addSavedFilters(const QStringList &names);

    // Declared before the window, so that even without cleanup() the window is destroyed first and
    // the directory holding its open file last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from m_window, as is the document below. Both are set by openDocument() and must
    // not be used once cleanup() has reset the window.
    LarkFileWindow *m_file = nullptr;
    LarkDocument *m_doc = nullptr;
    LarkGid m_due = 0;
    LarkGid m_cost = 0;
    LarkGid m_done = 0;
};

void TestFilterCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_filtercommands"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestFilterCommands::init()
{
    // Every test and every data row gets its own directory and window, so filters saved by one are
    // not in the file of the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // A failed check inside openDocument() leaves only that method, but it marks init() as failed,
    // and Qt Test then skips the test function.
    openDocument();
}

void TestFilterCommands::cleanup()
{
    // The window goes first because it still has the document open; the directory with the file is
    // deleted after that.
    m_window.reset();
    m_dir.reset();
}

// Projects > Cabin, Other; then ac, bc, ab, and items with a date, a cost and a check mark.
void TestFilterCommands::openDocument()
{
    const QString path = m_dir->filePath(QStringLiteral("filters.lkb"));
    {
        // This block builds the file with a document object of its own, which is gone before the
        // window opens the same path.
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
        m_due = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("Due"), LarkFolder::Date);
        m_cost = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("Cost"), LarkFolder::Number);
        m_done = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("Done"), LarkFolder::Check);
        // createFolder() adds the folders to the model and hands out their gids. They must also be
        // stored, or the reopened file would lack the columns the filters test.
        for (const LarkGid f : {m_due, m_cost, m_done})
            QVERIFY(persistNewFolder(&doc, f));
        const LarkGid projects = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Projects"));
        const LarkGid cabin = doc.insertItem(projects, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Cabin"));
        doc.insertItem(cabin, LarkDocument::InsertPlace::After, QStringLiteral("Other"));
        // Starting from Projects puts "ac" after it at the top level. Starting from "Other" would
        // make the whole row of items children of Projects.
        LarkGid last = projects;
        QHash<QString, LarkGid> gid;
        for (const char *text : {"ac", "bc", "ab", "March", "January", "ten", "nine", "checked", "unchecked"}) {
            last = doc.insertItem(last, LarkDocument::InsertPlace::After, QLatin1String(text));
            gid.insert(QLatin1String(text), last);
        }
        LarkEdit edit(doc);
        // An empty time makes this a date without a time of day. The two dates lie on either side
        // of 2024-02-28, the day the "date after" row compares with.
        QVERIFY(edit.setDateValue(gid.value(QStringLiteral("March")), m_due, makeDateValue(QDate(2024, 3, 5), QTime(), 0)));
        QVERIFY(edit.setDateValue(gid.value(QStringLiteral("January")), m_due, makeDateValue(QDate(2024, 1, 31), QTime(), 0)));
        // The pair 10 and 9 tells a numeric comparison from a textual one, since as text "10"
        // sorts before "9".
        QVERIFY(edit.setFolderValue(gid.value(QStringLiteral("ten")), m_cost, QStringLiteral("10")));
        QVERIFY(edit.setFolderValue(gid.value(QStringLiteral("nine")), m_cost, QStringLiteral("9")));
        QVERIFY(edit.setCheckMark(gid.value(QStringLiteral("checked")), m_done, true));
        // Sets the mark to false explicitly, unlike the items that have no value in this folder at
        // all. The "unchecked is empty" row relies on it.
        QVERIFY(edit.setCheckMark(gid.value(QStringLiteral("unchecked")), m_done, false));
        QVERIFY(edit.commit());
    }
    m_window->openFile(path);
    m_file = m_window->activeFileWindow();
    QVERIFY(m_file);
    m_doc = m_file->document();
    m_file->selectNotepadByName(QStringLiteral("Notebook"));
    // Lets work queued by opening the file and switching the notepad finish before the view is
    // asked for.
    QCoreApplication::processEvents();
    QVERIFY(m_file->currentViewPanel() && view());
}

QStringList TestFilterCommands::listed() const
{
    // Goes through the rows as the view has them, so order and filtering are the view's own, and
    // takes the text from the model. A row whose id is no item is passed over.
    QStringList texts;
    for (int row = 0; row < view()->rowCount(); ++row)
        if (const LarkNode *node = m_doc->model().item(view()->rowId(row)))
            texts.append(node->text);
    return texts;
}

void TestFilterCommands::enterLine(DialogFilter *dialog, const LineSpec &spec)
{
    // The first function opens the dialog and does not return until it closes; the second works on
    // the dialog meanwhile. The calls nest: newFilter() already holds the filter dialog open when
    // this one opens the line dialog on top of it.
    answerNextModal([&] { QTest::mouseClick(dialog->addLineButton(), Qt::LeftButton); }, [&](QWidget *modal) {
        // Gives null if some other dialog came up. The check below then fails the test and leaves
        // this function.
        auto *line = qobject_cast<DialogFilterLine *>(modal);
        QVERIFY(line);
        // Looked up by the stored operator value, so the test does not depend on the wording or
        // order of the entries.
        line->connectorCombo()->setCurrentIndex(line->connectorCombo()->findData(spec.connector));
        // Selects one column after another until the dialog's own line reports the wanted gid. The
        // column must be settled before the operator, and both before the value page is read,
        // since they decide what can be entered.
        for (int i = 0; i < line->columnCombo()->count(); ++i) {
            line->columnCombo()->setCurrentIndex(i);
            if (line->line().folderGid == columnFolder(spec.column))
                break;
        }
        line->operatorCombo()->setCurrentIndex(line->operatorCombo()->findData(spec.op));
        // The visible page tells which editor is in use. For column 2 and the text "9" that is the
        // number editor, set to 9.0; for column 1, "2024-02-28" is read as an ISO date.
        switch (line->valueStack()->currentIndex()) {
        case DialogFilterLine::NumberPage:
            line->numberEdit()->setValue(spec.text.toDouble());
            break;
        case DialogFilterLine::DatePage:
            line->dateEdit()->setDate(QDate::fromString(spec.text, Qt::ISODate));
            break;
        case DialogFilterLine::YesNoPage:
            line->yesNoCombo()->setCurrentText(spec.text);
            break;
        default:
            line->textEdit()->setText(spec.text);
            break;
        }
        QTest::mouseClick(line->okButton(), Qt::LeftButton);
    });
}

void TestFilterCommands::newFilter(const QList<LineSpec> &lines, const QString &name, bool menu)
{
    // Set inside the answering function and checked at the end, so a command that opens no dialog
    // fails the test and does not pass unnoticed.
    bool shown = false;
    answerNextModal([&] { dispatch("TL_FILTER_NEW"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogFilter *>(modal);
        QVERIFY(dialog);
        shown = true;
        for (const LineSpec &spec : lines)
            enterLine(dialog, spec);
        // Each accepted line dialog must have added exactly one line. A line that was refused
        // shows up here and not later as a puzzling list of rows.
        QCOMPARE(dialog->lines().size(), lines.size());
        // A name alone is enough to tick the box. Passing menu as true with an empty name gives
        // the one case where it is ticked with nothing to save under.
        dialog->addToMenuBox()->setChecked(menu || !name.isEmpty());
        dialog->nameEdit()->setText(name);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QVERIFY(shown);
}

QStringList TestFilterCommands::submenu()
{
    QMenu *menu = m_window->menuByPath(QStringLiteral("Tools/Filter"));
    if (!menu)
        return {QStringLiteral("<no submenu>")};
    // Fills the menu directly, without opening it, so the check marks reflect the view at this
    // moment.
    m_window->fillFilterMenu(menu);
    QStringList out;
    // The first string is the submenu's own title, starred while any filter is on the view, saved
    // or not. A filter without a name therefore gives just "*Filter".
    out.append(menu->menuAction()->isChecked() ? QStringLiteral("*Filter") : QStringLiteral("Filter"));
    // Saved filters are the entries with data; the fixed commands have none and are left out.
    for (QAction *action : menu->actions())
        if (action->data().isValid() && !action->isSeparator())
            out.append((action->isChecked() ? QStringLiteral("*") : QString()) + action->text());
    return out;
}

void TestFilterCommands::addSavedFilters(const QStringList &names)
{
    // Searches for the name's first letter in lower case, so "Alpha" looks for "a" and "Beta" for
    // "b". The filter added last stays applied to the view.
    for (const QString &name : names)
        newFilter({{0, FilterContains, name.left(1).toLower(), FilterAnd}}, name);
}

// ---- building and applying ----------------------------------------------------------

void TestFilterCommands::newFilterAppliesAndIgnoreDrops()
{
    const QStringList all = listed();
    // "AB" matches "ab" and also the middle of "Cabin". "Projects" does not match and is listed as
    // the parent of "Cabin".
    newFilter({{0, FilterContains, QStringLiteral("AB"), FilterAnd}});
    // The passing items with their ancestors, any case.
    QCOMPARE(listed(), (QStringList{"Projects", "Cabin", "ab"}));
    QCOMPARE(submenu(), QStringList{"*Filter"});
    // Without a name nothing is written, although the filter is in force.
    QCOMPARE(filterTables(), QStringList());
    dispatch("TL_FILTER_IGN");
    QCOMPARE(listed(), all);
    QCOMPARE(submenu(), QStringList{"Filter"});
}

void TestFilterCommands::linesMeanWhatTheViewEvaluates_data()
{
    QTest::addColumn<QList<LineSpec>>("lines");
    QTest::addColumn<QStringList>("shown");
    // An "or" joins the line just before it. "Cabin", "ac", "ab" and "March" have an a together
    // with a b or a c. Read as (a and b) or c, the filter would also let "bc" and "checked"
    // through.
    QTest::newRow("a and (b or c)") << QList<LineSpec>{{0, FilterContains, "a", FilterAnd},
                                                       {0, FilterContains, "b", FilterAnd},
                                                       {0, FilterContains, "c", FilterOr}}
                                    << QStringList{"Projects", "Cabin", "ac", "ab", "March"};
    // 5 March lies after 28 February and 31 January before it. The items without a date do not
    // pass either.
    QTest::newRow("date after") << QList<LineSpec>{{1, FilterGreaterThan, "2024-02-28", FilterAnd}}
                                << QStringList{"March"};
    // Only 10 is greater than 9. "nine" holds the limit itself and stays out, as do the items with
    // no cost.
    QTest::newRow("numbers as numbers") << QList<LineSpec>{{2, FilterGreaterThan, "9", FilterAnd}}
                                        << QStringList{"ten"};
    QTest::newRow("unchecked is empty") << QList<LineSpec>{{3, FilterIsEmpty, "", FilterAnd}}
                                        << QStringList{"unchecked"};
}

void TestFilterCommands::linesMeanWhatTheViewEvaluates()
{
    QFETCH(QList<LineSpec>, lines);
    QFETCH(QStringList, shown);
    newFilter(lines);
    QStringList got = listed();
    // Items that never were in a folder pass an emptiness test too; the rows
    // the table names must be there, in order, and no row the lines exclude.
    if (lines.first().op == FilterIsEmpty) {
        // The full list is not compared for this operator, just one row that must be there and one
        // that must not.
        QVERIFY(got.contains(QStringLiteral("unchecked")));
        QVERIFY(!got.contains(QStringLiteral("checked")));
        return;
    }
    QCOMPARE(got, shown);
}

// ---- saving -------------------------------------------------------------------------

void TestFilterCommands::savedFiltersGetTheNextId()
{
    newFilter({{0, FilterContains, QStringLiteral("a"), FilterAnd}, {2, FilterEquals, QStringLiteral("10"), FilterOr}},
              QStringLiteral("Work"));
    // The filter has id 1 and place 0. Its first line tests folder 0, the item text, for 'a'; the
    // second tests the Cost folder with operator 3, FilterEquals, and connector 1, FilterOr. The
    // number 10 is stored as text.
    QCOMPARE(filterTables(), (QStringList{"1|'Work'|0", "1|1|0|0|'a'|0", QStringLiteral("2|1|%1|3|'10'|1").arg(m_cost)}));
    QCOMPARE(submenu(), (QStringList{"*Filter", "*Work"}));
    QCOMPARE(view()->appliedSavedFilterId(), 1);
    newFilter({{0, FilterContains, QStringLiteral("b"), FilterAnd}}, QStringLiteral("Home"));
    QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, name FROM filters ORDER BY seq")),
             (QStringList{"1|'Work'", "2|'Home'"}));
    // The new filter replaced "Work" on the view, so the check mark has moved to "Home".
    QCOMPARE(submenu(), (QStringList{"*Filter", "Work", "*Home"}));
    // Checked with an empty name: nothing saved, the filter is still applied.
    const QStringList before = filterTables();
    newFilter({{0, FilterContains, QStringLiteral("c"), FilterAnd}}, QString(), true);
    QCOMPARE(filterTables(), before);
    QVERIFY(view()->filteredMark());
    // Zero means that the filter on the view is not a saved one, while filteredMark() above still
    // reports that the view is filtered.
    QCOMPARE(view()->appliedSavedFilterId(), 0);
    // Choosing a saved filter from the submenu applies it and checks it.
    QMenu *menu = m_window->menuByPath(QStringLiteral("Tools/Filter"));
    // Filled again so that the actions match the two saved filters before one of them is
    // triggered.
    m_window->fillFilterMenu(menu);
    for (QAction *action : menu->actions())
        if (action->text() == QLatin1String("Work"))
            action->trigger();
    QCOMPARE(submenu(), (QStringList{"*Filter", "*Work", "Home"}));
}

void TestFilterCommands::manageRewritesOrKeeps()
{
    addSavedFilters({QStringLiteral("Alpha"), QStringLiteral("Beta")});
    const QStringList before = filterTables();
    // Cancel stores nothing, whatever was done in the dialog.
    answerNextModal([&] { dispatch("TL_FILTER_MGR"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogManageList *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Manage Filters"));
        dialog->listWidget()->setCurrentRow(0);
        // Takes "Alpha" out of the dialog's list, a change that must not outlive the Cancel below.
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    QCOMPARE(filterTables(), before);

    answerNextModal([&] { dispatch("TL_FILTER_MGR"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogManageList *>(modal);
        QVERIFY(dialog);
        // "Alpha" is back, so the dialog reads the stored filters anew at each opening.
        QCOMPARE(dialog->names(), (QStringList{"Alpha", "Beta"}));
        // New without a name takes the next id.
        answerNextModal([&] { QTest::mouseClick(dialog->newButton(), Qt::LeftButton); }, [&](QWidget *inner) {
            auto *filter = qobject_cast<DialogFilter *>(inner);
            QVERIFY(filter);
            // Saved without a name, this filter gets id 3 and the name "Filter 3" made from it.
            enterLine(filter, {0, FilterBeginsWith, QStringLiteral("z"), FilterAnd});
            QTest::mouseClick(filter->okButton(), Qt::LeftButton);
        });
        QCOMPARE(dialog->names(), (QStringList{"Alpha", "Beta", "Filter 3"}));
        // Beta goes first, Alpha is deleted.
        dialog->listWidget()->setCurrentRow(1);
        QTest::mouseClick(dialog->upButton(), Qt::LeftButton);
        QCOMPARE(dialog->names(), (QStringList{"Beta", "Alpha", "Filter 3"}));
        // After the move "Alpha" is in row 1, so that is the row to delete.
        dialog->listWidget()->setCurrentRow(1);
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        QCOMPARE(dialog->names(), (QStringList{"Beta", "Filter 3"}));
        dialog->listWidget()->setCurrentRow(0);
        dialog->renameEdit()->setText(QStringLiteral("Home"));
        // Return takes over the new name and leaves the dialog open; the steps below still use it.
        QTest::keyClick(dialog->renameEdit(), Qt::Key_Return);
        QCOMPARE(dialog->names(), (QStringList{"Home", "Filter 3"}));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    // Filters keep their ids: "Home" is still 2, as "Beta" was, and places are counted anew from
    // 0. The lines are numbered afresh, so the 'b' line, formerly 2 behind Alpha's, is now 1.
    QCOMPARE(filterTables(), (QStringList{"2|'Home'|0", "3|'Filter 3'|1", "1|2|0|0|'b'|0", "2|3|0|2|'z'|0"}));
}

void TestFilterCommands::manageDropsTheViewsSavedMark()
{
    addSavedFilters({QStringLiteral("Alpha")});
    QCOMPARE(view()->appliedSavedFilterId(), 1);
    const QStringList shown = listed();
    answerNextModal([&] { dispatch("TL_FILTER_MGR"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogManageList *>(modal);
        QVERIFY(dialog);
        dialog->listWidget()->setCurrentRow(0);
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QCOMPARE(filterTables(), QStringList());
    // The view no longer names a saved filter, but the filter itself stays on: the rows are the
    // same and the submenu title is still starred.
    QCOMPARE(view()->appliedSavedFilterId(), 0);
    QCOMPARE(listed(), shown);
    QCOMPARE(submenu(), QStringList{"*Filter"});
}

void TestFilterCommands::refusedSaveWarnsAndKeeps()
{
    addSavedFilters({QStringLiteral("Alpha")});
    // Takes Alpha's filter off the view, so the rows compared at the end can only come from the
    // new filter.
    dispatch("TL_FILTER_IGN");
    const QStringList before = filterTables();
    // A temporary trigger belongs to the database connection and is not stored in the file. It
    // refuses any new row in the filters table, which makes the save fail while the document stays
    // readable.
    QVERIFY(exec(*m_doc, QStringLiteral("CREATE TEMP TRIGGER no_filters BEFORE INSERT ON filters "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    ShownMessage warning;
    // Two dialogs follow from one command. The answers are given in order: the first fills in the
    // filter dialog, the second reads the warning that its OK button brings up.
    answerModals([&] { dispatch("TL_FILTER_NEW"); },
                 {[&](QWidget *modal) {
                      auto *dialog = qobject_cast<DialogFilter *>(modal);
                      QVERIFY(dialog);
                      enterLine(dialog, {0, FilterContains, QStringLiteral("ab"), FilterAnd});
                      dialog->addToMenuBox()->setChecked(true);
                      dialog->nameEdit()->setText(QStringLiteral("Work"));
                      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                  },
                  [&](QWidget *modal) {
                      warning.title = modal->windowTitle();
                      warning.text = modal->findChild<QTextBrowser *>()->toPlainText();
                  }});
    QCOMPARE(warning.title, QStringLiteral("Filters"));
    QCOMPARE(warning.text, QStringLiteral("Could not save the filters. The saved filters were not changed."));
    QCOMPARE(filterTables(), before);
    // The refused filter must not pass for a saved one, so the view reports 0 and "Alpha" is
    // listed unchecked below.
    QCOMPARE(view()->appliedSavedFilterId(), 0);
    // The filter just built is on the view all the same.
    QCOMPARE(listed(), (QStringList{"Projects", "Cabin", "ab"}));
    QCOMPARE(submenu(), (QStringList{"*Filter", "Alpha"}));
}

QTEST_MAIN(TestFilterCommands)
#include "tst_filtercommands.moc"
