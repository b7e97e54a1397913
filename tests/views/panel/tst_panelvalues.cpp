// Folder values edited from a view panel: the editor each column opens, the
// Gantt dates dialog, date commits with times, folder membership toggles and
// drops, the Folder menu and the item tooltip.

#include "model/blankitem.h"
#include "model/foldervalueindex.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

// Gid of a folder that createNew() already provides: build() sets check marks in it without adding
// it, and itemTooltip() reads its name from the model.
constexpr LarkGid PanelValuesCheckFolder = 34;

// Polls every 10 ms for a modal dialog and hands the first one found to the action, once. Call it
// before the code that opens the dialog, because that call does not return until the dialog closes
// and the timer fires inside the dialog's own event loop. With 200 tries left it looks 201 times,
// about two seconds, then gives up silently, so callers check something the action recorded.
// Locals captured by reference must outlive the wait.
void onNextDialog(std::function<void(QDialog *)> action, int triesLeft = 200)
{
    // The lambda keeps its own copies of the action and the count, since this function has
    // returned by the time the timer fires.
    QTimer::singleShot(10, [action, triesLeft] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            action(dialog);
        else if (triesLeft > 0)
            onNextDialog(action, triesLeft - 1);
    });
}

// Runs a one-number query on the document's own connection, so a test can compare the file with
// the model. A statement that does not prepare or gives no row returns -1, which cannot be
// mistaken for a count of 0.
int countRows(LarkDocument &doc, const QString &sql)
{
    sqlite3_stmt *st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    // Also reached when the prepare failed; SQLite accepts a null statement here.
    sqlite3_finalize(st);
    return n;
}

} // namespace

// Each test calls build() for a fresh document and panel, adds the folders it needs with
// addFolder(), puts one in column 1 with showColumn() or showFolderColumn(), and then acts through
// the panel. Results are read twice where it matters: from the model, and from the file's tables
// with countRows() or rowsOfFolder(), since the two are separate stores that must agree.
class TestPanelValues : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised by each build(), giving v1.lkb, v2.lkb and so on in the shared directory, so a test
    // or data row never meets the file of an earlier one.
    int m_fileNumber = 0;
    std::unique_ptr<LarkDocument> m_doc;
    // Declared after m_doc so that it is destroyed first: the panel is built on a raw pointer to
    // the document.
    std::unique_ptr<LarkViewPanel> m_panel;
    // Gids from the last build() in row order: 0 is Alpha, 1 is Beta, 2 is Gamma.
    QList<LarkGid> m_items;

    // Creates the folder in the model, then writes a row under the same gid to the file. Neither
    // step goes through LarkDocument, so a test that needs the folder tree to list the folder
    // reloads the tree itself.
    LarkGid addFolder(const QString &name, int type)
    {
        const LarkGid gid = LarkDocumentAccess::model(*m_doc).createFolder(name, type);
        // QVERIFY expands to a plain return, which would not compile in a function that returns a
        // gid; the lambda gives it a void function to leave. A failed insert is therefore
        // recorded, but the gid is still returned.
        [&] { QVERIFY(LarkDocumentAccess::db(*m_doc).insertFolder(gid, name, type, 0, 0, 0, 0, 0, QString(), 0, 0)); }();
        return gid;
    }

    // Three items in the check-mark folder, shown by a panel on screen.
    void build()
    {
        // The old panel goes before the document it points to is replaced.
        m_panel.reset();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("v%1.lkb").arg(++m_fileNumber)), QStringLiteral("en")));
        m_items.clear();
        LarkGid after = 0;
        for (const char *text : {"Alpha", "Beta", "Gamma"}) {
            // Each item goes in after the previous one, which keeps the order Alpha, Beta, Gamma;
            // inserting after 0 starts the list.
            after = m_doc->insertItem(after, LarkDocument::InsertPlace::After, QString::fromLatin1(text));
            QVERIFY(after);
            // The check mark puts the item in the folder the view is set to below; without it the
            // panel would not list the item there.
            QVERIFY(m_doc->setCheckMark(after, PanelValuesCheckFolder, true));
            m_items.append(after);
        }
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->resize(800, 500);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->setViewFolders({PanelValuesCheckFolder});
        m_panel->refreshAll();
    }

    // Shows the folder as column 1 of the main view.
    void showColumn(const GridColumn &column)
    {
        LarkOutlineView *view = m_panel->mainView();
        QList<GridColumn> columns = view->columns();
        // Keeps the item column and drops whatever else was shown, so the new column has index 1,
        // the index the tests pass to openColumnEditor(). Calling this again replaces the column
        // instead of adding another.
        columns = {columns.first(), column};
        view->setColumns(columns);
        view->refresh();
    }
    void showFolderColumn(LarkGid folder)
    {
        GridColumn column;
        column.folderGid = qint64(folder);
        column.width = 120;
        showColumn(column);
    }

    // Rows of a table of the file that belong to a folder.
    qint64 rowsOfFolder(const char *table, LarkGid folder)
    {
        sqlite3_stmt *st = nullptr;
        // SQL parameters cannot stand for a table name, so the name is joined into the text and
        // only the gid is bound. Pass literal table names.
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table + " WHERE folder_gid=?";
        if (sqlite3_prepare_v2(LarkDocumentAccess::db(*m_doc).connection(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return -1;
        sqlite3_bind_int64(st, 1, qint64(folder));
        // As in countRows(), -1 marks a failure and 0 an empty result.
        const qint64 rows = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return rows;
    }

private slots:
    void dateCommitSplitsTimes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("startSlot");
        QTest::addColumn<int>("endSlot");
        // The expected slots fit five-minute steps counted from 1: 09:00 is 540 minutes, 540 / 5 +
        // 1 = 109, and 10:30 is 630 minutes, 630 / 5 + 1 = 127.
        QTest::newRow("date with times") << "2024-03-05 09:00-10:30" << "2024-03-05" << 109 << 127;
        // No time is typed, so the slots 5 and 6 that the test stores beforehand must survive
        // while the date moves to seven days from today.
        QTest::newRow("words for a date") << "next week" << QDate::currentDate().addDays(7).toString(Qt::ISODate) << 5
                                          << 6;
    }
    // Starts from a value that already has a date and both times, so the test can tell times that
    // were replaced from times that were kept.
    void dateCommitSplitsTimes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, startSlot);
        QFETCH(int, endSlot);
        build();
        const LarkGid due = addFolder(QStringLiteral("Due"), LarkFolder::Date);
        const LarkGid item = m_items.at(0);
        FolderValueDetails details;
        details.start_time = 5;
        details.end_time = 6;
        // Written straight to the model; the refresh in showFolderColumn() comes afterwards, so
        // the view is built with the value in place.
        LarkDocumentAccess::model(*m_doc).setFolderValue(item, due, QStringLiteral("2024-01-01"));
        LarkDocumentAccess::model(*m_doc).setFolderValueDetails(item, due, details);
        showFolderColumn(due);
        m_panel->openColumnEditor(item, 1, m_panel->mainView());
        LarkCellEditor *editor = m_panel->cellEditor();
        QVERIFY(editor->isEditing());
        QVERIFY(editor->valueDateEdit());
        editor->valueDateEdit()->lineEdit()->setText(typed);
        // Commits directly instead of pressing a key, so the result does not depend on where a key
        // would take the editor next.
        editor->commit(true);
        QCOMPARE(m_doc->model().folderValue(item, due).toString(), stored);
        QCOMPARE(m_doc->model().folderValueDetails(item, due).start_time, startSlot);
        QCOMPARE(m_doc->model().folderValueDetails(item, due).end_time, endSlot);
    }

    // Keys that leave a date cell of an item without a value, pressed without
    // typing anything: no value is written and no item joins the folder.
    // (Enter stores the date the cell shows: see enterStoresTheShownDate.)
    void emptyDateCellsPassedThroughStayEmpty_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void emptyDateCellsPassedThroughStayEmpty()
    {
        QFETCH(int, key);
        build();
        const LarkGid due = addFolder(QStringLiteral("Due"), LarkFolder::Date);
        showFolderColumn(due);
        LarkCellEditor *editor = m_panel->cellEditor();
        // Ten rounds over three items visit each cell several times, so a value written by merely
        // passing through would show up even if it needed a second visit.
        for (int i = 0; i < 10; ++i) {
            // A key may close the editor or carry it to a cell without a date field. In either
            // case the loop commits what is open and reopens the date column on item i % 3; if a
            // date editor is still open, the next key goes to that one.
            if (!editor->isEditing() || !editor->valueDateEdit()) {
                if (editor->isEditing())
                    editor->commit(true);
                m_panel->openColumnEditor(m_items.at(i % m_items.size()), 1, m_panel->mainView());
            }
            QVERIFY(editor->valueDateEdit());
            QTest::keyClick(editor->valueDateEdit()->lineEdit(), Qt::Key(key));
        }
        // The last key may have left an editor open; committing it untouched must not store
        // anything either.
        if (editor->isEditing())
            editor->commit(true);
        for (const LarkGid item : std::as_const(m_items))
            QVERIFY(!m_doc->model().isItemInFolder(item, due));
        // The file is counted as well, since a stray row there would not show in the model's
        // membership test.
        QCOMPARE(rowsOfFolder("item_folder_values", due), qint64(0));
    }

    // Enter on a date cell stores what it shows: an empty cell shows today,
    // and Enter makes it today, as does typing today's date; a value the cell
    // already holds is kept as it is.
    void enterStoresTheShownDate()
    {
        build();
        const LarkGid due = addFolder(QStringLiteral("Due"), LarkFolder::Date);
        showFolderColumn(due);
        LarkCellEditor *editor = m_panel->cellEditor();
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // A null string means press Enter on the cell as it stands; other text is typed over the
        // current content. A QVERIFY that fails in here leaves only the lambda, and the checks
        // after the call still run.
        const auto enterOn = [&](LarkGid item, const QString &typed) {
            m_panel->openColumnEditor(item, 1, m_panel->mainView());
            QVERIFY(editor->valueDateEdit());
            QLineEdit *line = editor->valueDateEdit()->lineEdit();
            if (!typed.isNull()) {
                line->selectAll();
                QTest::keyClicks(line, typed);
            }
            QTest::keyClick(line, Qt::Key_Return);
            // Enter may have moved the editor to another row. Closing it there must leave that row
            // without a value, which the final row count confirms.
            if (editor->isEditing())
                editor->commit(true);
        };
        enterOn(m_items.at(0), QString());
        QCOMPARE(m_doc->model().folderValue(m_items.at(0), due).toString(), today);
        QVERIFY(m_doc->model().isItemInFolder(m_items.at(0), due));
        // Typing the very text the cell showed is the same as leaving it.
        m_panel->openColumnEditor(m_items.at(1), 1, m_panel->mainView());
        // Taken from the cell itself because the display form need not match the stored yyyy-MM-dd
        // form.
        const QString shown = editor->valueDateEdit()->lineEdit()->text();
        // Commits with no key pressed and no text changed: the date on show is not stored. The
        // same text typed and confirmed with Enter, just below, is.
        editor->commit(true);
        QVERIFY(!m_doc->model().isItemInFolder(m_items.at(1), due));
        enterOn(m_items.at(1), shown);
        QCOMPARE(m_doc->model().folderValue(m_items.at(1), due).toString(), today);
        // Two rows, for Alpha and Beta. A third would mean that Gamma, or a cell Enter moved on
        // to, had picked up a date.
        QCOMPARE(rowsOfFolder("item_folder_values", due), qint64(2));
    }

    // What a date cell reads besides its own forms, and what it refuses: an
    // unreadable date keeps the cell open, red, with the reason, and stores
    // nothing; Escape then gives it up.
    void dateCellReadsWordsAndRefusesNonsense_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("tomorrow") << "tomorrow" << QDate::currentDate().addDays(1).toString(Qt::ISODate);
        QTest::newRow("no such day") << "31/02/2026" << "";
        QTest::newRow("nonsense") << "zzz" << "";
        // The whole text has to read as a date; a valid word inside it is not enough.
        QTest::newRow("words around a date") << "zzz tomorrow" << "";
    }
    void dateCellReadsWordsAndRefusesNonsense()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        build();
        const LarkGid due = addFolder(QStringLiteral("Due"), LarkFolder::Date);
        showFolderColumn(due);
        const LarkGid item = m_items.at(0);
        m_panel->openColumnEditor(item, 1, m_panel->mainView());
        LarkCellEditor *editor = m_panel->cellEditor();
        QVERIFY(editor->valueDateEdit());
        QLineEdit *line = editor->valueDateEdit()->lineEdit();
        line->setText(typed);
        QTest::keyClick(line, Qt::Key_Return);
        // Rows with an expected date end here; the rest of the test follows a refused text.
        if (!stored.isEmpty()) {
            QCOMPARE(m_doc->model().folderValue(item, due).toString(), stored);
            return;
        }
        QVERIFY(editor->isEditing());
        // The reason quotes the typed text, so each refused row checks its own message, for
        // instance "Not a date: zzz".
        QCOMPARE(line->toolTip(), QStringLiteral("Not a date: %1").arg(typed));
        QVERIFY(line->styleSheet().contains(QLatin1String("red")));
        QCOMPARE(line->text(), typed);
        // Tab leaves an untouched empty cell, but not one with unreadable text: only the Escape
        // below closes this editor.
        QTest::keyClick(line, Qt::Key_Tab);
        QVERIFY(editor->isEditing());
        QTest::keyClick(line, Qt::Key_Escape);
        QVERIFY(!editor->isEditing());
        QVERIFY(!m_doc->model().isItemInFolder(item, due));
        QCOMPARE(rowsOfFolder("item_folder_values", due), qint64(0));
    }

    // Leaving a date cell that cannot read its text by the mouse loses nothing:
    // a press on another row, a double click or the focus going to another
    // widget keeps the editor open on the typed text with its reason, and the
    // press neither moves the selection nor opens another editor.
    void unreadableDateSurvivesLeavingByMouse_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("press on another row") << "press";
        QTest::newRow("double click on another row") << "double";
        QTest::newRow("right click on another row") << "right";
        QTest::newRow("focus to another widget") << "focus";
    }
    void unreadableDateSurvivesLeavingByMouse()
    {
        QFETCH(QString, how);
        build();
        const LarkGid due = addFolder(QStringLiteral("Due"), LarkFolder::Date);
        showFolderColumn(due);
        const LarkGid item = m_items.at(0);
        LarkGridCore *view = m_panel->mainView();
        // Focus is part of what is tested, and QApplication::focusWidget() reports a widget only
        // while one of the application's windows is active.
        m_panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
        m_panel->openColumnEditor(item, 1, m_panel->mainView());
        LarkCellEditor *editor = m_panel->cellEditor();
        QVERIFY(editor->valueDateEdit());
        QLineEdit *line = editor->valueDateEdit()->lineEdit();
        line->setText(QStringLiteral("zzz"));
        // A second widget in the same window that can take the focus. It is a local, so it leaves
        // the panel's children when the test ends, before the panel is destroyed.
        QLineEdit elsewhere(m_panel.get());
        elsewhere.show();
        // The middle of Gamma's item cell in the view's own coordinates, which QTest expects for
        // events sent to the view. The edited cell is in Alpha's row, so the press lands outside
        // the editor.
        const QPoint other = view->cellRect(view->rowOf(m_items.at(2)), 0).center();
        if (how == QLatin1String("press"))
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, other);
        else if (how == QLatin1String("double"))
            QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, other);
        else if (how == QLatin1String("right"))
            QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, other);
        else
            elsewhere.setFocus(Qt::MouseFocusReason);
        // Lets queued calls and posted events run, so an editor that closes or reopens a moment
        // later is caught by the checks below.
        QTest::qWait(20);
        QVERIFY(editor->isEditing());
        QCOMPARE(editor->editedItem(), item);
        QCOMPARE(line->text(), QStringLiteral("zzz"));
        QCOMPARE(line->toolTip(), QStringLiteral("Not a date: zzz"));
        // Only the press cases can change the selection, and only they are checked for the focus
        // being back in the line; in the focus case no row was pressed.
        if (how != QLatin1String("focus")) {
            QVERIFY(!view->selectedGids().contains(m_items.at(2)));
            QCOMPARE(QApplication::focusWidget(), line);
        }
        QVERIFY(!m_doc->model().isItemInFolder(item, due));
        // Put right, the same press stores it and goes on to the other row.
        line->setText(QStringLiteral("3/7/24"));
        // Nothing was pressed in this case, so the focus is put back and Enter commits. In the
        // others the repeated press on Gamma must do the commit by itself.
        if (how == QLatin1String("focus")) {
            line->setFocus();
            QTest::keyClick(line, Qt::Key_Return);
        } else {
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, other);
        }
        // The text is read as month, day, two-digit year: 3/7/24 becomes 2024-03-07.
        QCOMPARE(m_doc->model().folderValue(item, due).toString(), QStringLiteral("2024-03-07"));
        // One row, Alpha's: the press that went on to Gamma must not have given it a date.
        QCOMPARE(rowsOfFolder("item_folder_values", due), qint64(1));
    }

    // Clearing the value of an item that is in a folder takes it out of the
    // folder, in the file as in the model.
    void clearedValueLeavesTheFolder()
    {
        build();
        const LarkGid colour = addFolder(QStringLiteral("Colour"), LarkFolder::Text);
        const LarkGid item = m_items.at(1);
        // Goes through the document instead of the model alone, so there is a value in both stores
        // to clear.
        QVERIFY(m_doc->setFolderValueText(item, colour, QStringLiteral("Blue")));
        QVERIFY(m_doc->model().isItemInFolder(item, colour));
        showFolderColumn(colour);
        m_panel->openColumnEditor(item, 1, m_panel->mainView());
        LarkCellEditor *editor = m_panel->cellEditor();
        QVERIFY(editor->isEditing());
        // The keys go to whichever widget has the focus, so the test does not depend on the kind
        // of editor a text column opens.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Delete);
        editor->commit(true);
        QVERIFY(!m_doc->model().isItemInFolder(item, colour));
        QVERIFY(!m_doc->model().folderItems(colour).contains(item));
        QCOMPARE(rowsOfFolder("item_folder_values", colour), qint64(0));
        // Membership has its own table beside the values, so deleting the value row alone would
        // leave the item listed in the folder.
        QCOMPARE(rowsOfFolder("folder_items", colour), qint64(0));
    }

    // The choices are the folder's own list in its order, followed by values in use that the list
    // lacks. With Red and Blue defined and Blue, Green and an empty text stored, the offer is Red,
    // Blue, Green: Blue is not repeated and the empty text is left out.
    void popupChoicesFromFolderAndValues()
    {
        build();
        const LarkGid colour = addFolder(QStringLiteral("Colour"), LarkFolder::PopUp);
        LarkDocumentAccess::model(*m_doc).mutableFolder(colour)->popupChoices = {QStringLiteral("Red"), QStringLiteral("Blue")};
        QVERIFY(m_doc->setFolderValueText(m_items.at(0), colour, QStringLiteral("Blue")));
        QVERIFY(m_doc->setFolderValueText(m_items.at(1), colour, QStringLiteral("Green")));
        QVERIFY(m_doc->setFolderValueText(m_items.at(2), colour, QString()));
        const QList<QString> offered{QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Green")};
        QCOMPARE(m_panel->popupChoicesOf(colour), offered);
        // Three, because the index counts the empty text although it is not offered as a choice.
        QCOMPARE(m_panel->folderValueIndex().valueCount(colour), 3);
        // An edit keeps the index in step: the last holder of Green changes.
        QVERIFY(m_doc->setFolderValueText(m_items.at(1), colour, QStringLiteral("Amber")));
        // Green was never in the folder's own list, so it goes with its last holder and Amber
        // takes its place; Red stays although no item holds it.
        QCOMPARE(m_panel->popupChoicesOf(colour),
                 (QList<QString>{QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Amber")}));
        QVERIFY(m_doc->clearFolderValue(m_items.at(2), colour));
        // Clearing differs from storing an empty text: the entry leaves the index, and Blue and
        // Amber remain.
        QCOMPARE(m_panel->folderValueIndex().valueCount(colour), 2);
    }

    void ganttDialog()
    {
        build();
        const LarkGid start = addFolder(QStringLiteral("Begins"), LarkFolder::Date);
        const LarkGid end = addFolder(QStringLiteral("Ends"), LarkFolder::Date);
        GridColumn gantt;
        // A special id in place of a folder: the column has no value of its own and draws on the
        // two date folders named below.
        gantt.folderGid = GridColumn::GanttColumn;
        gantt.width = 320;
        gantt.ganttStartFolder = start;
        gantt.ganttEndFolder = end;
        // An item without dates is offered this day as its start, hence 1/1/24, and a day one week
        // later as its end, hence 1/8/24.
        gantt.ganttChartStart = QDate(2024, 1, 1);
        gantt.ganttChartEnd = QDate(2024, 12, 31);
        showColumn(gantt);
        const LarkGid item = m_items.at(1);
        // No dates: the range start and a week later; an end before the start is swapped.
        QString title;
        QString shownStart;
        QString shownEnd;
        // Armed before openColumnEditor(), which blocks while the dialog is open. The texts are
        // copied out and checked afterwards, so if no dialog appears the empty title fails the
        // test.
        onNextDialog([&](QDialog *dialog) {
            title = dialog->windowTitle();
            auto *s = dialog->findChild<KwDateEdit *>(QStringLiteral("ganttStart"));
            auto *e = dialog->findChild<KwDateEdit *>(QStringLiteral("ganttEnd"));
            shownStart = s->lineEdit()->text();
            shownEnd = e->lineEdit()->text();
            s->lineEdit()->setText(QStringLiteral("3/20/24"));
            e->lineEdit()->setText(QStringLiteral("3/10/24"));
            dialog->accept();
        });
        m_panel->openColumnEditor(item, 1, m_panel->mainView());
        QCOMPARE(title, QStringLiteral("Gantt Bar Dates"));
        QCOMPARE(shownStart, QStringLiteral("1/1/24"));
        QCOMPARE(shownEnd, QStringLiteral("1/8/24"));
        // The dialog was given 3/20 as start and 3/10 as end; the earlier date lands in the start
        // folder and the later one in the end folder.
        QCOMPARE(m_doc->model().folderValue(item, start).toString(), QStringLiteral("2024-03-10"));
        QCOMPARE(m_doc->model().folderValue(item, end).toString(), QStringLiteral("2024-03-20"));
        QVERIFY(!m_panel->cellEditor()->isEditing());
    }

    void folderWindowCheckBoxToggles()
    {
        build();
        const LarkGid due = addFolder(QStringLiteral("Due"), LarkFolder::Date);
        const LarkGid item = m_items.at(0);
        // Puts a different item in the folder's tliLists entry, so the check at the end can show
        // that toggling Alpha on and off leaves that list alone.
        LarkDocumentAccess::model(*m_doc).tliLists[due] = {m_items.at(2)};
        m_panel->showItemFolderAssignments(item);
        QCOMPARE(m_panel->folderTree()->assignedItem(), item);
        // The first toggle adds: a date folder takes today as the value. The second, below,
        // removes the value and the membership from the model and from both tables.
        m_panel->onFolderAssignmentToggled(due);
        QCOMPARE(m_doc->model().folderValue(item, due).toString(), QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(countRows(*m_doc, QStringLiteral("SELECT COUNT(*) FROM item_folder_values WHERE folder_gid=%1").arg(due)),
                 1);
        m_panel->onFolderAssignmentToggled(due);
        QVERIFY(m_doc->model().folderValue(item, due).isNull());
        QVERIFY(!m_doc->model().folderItems(due).contains(item));
        QCOMPARE(countRows(*m_doc, QStringLiteral("SELECT COUNT(*) FROM item_folder_values WHERE folder_gid=%1").arg(due)),
                 0);
        QCOMPARE(countRows(*m_doc, QStringLiteral("SELECT COUNT(*) FROM folder_items WHERE folder_gid=%1").arg(due)),
                 0);
        QCOMPARE(m_doc->model().tliItems(due), QList<LarkGid>{m_items.at(2)});
    }

    void addToFolderValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::newRow("check mark") << int(LarkFolder::Check) << "1";
        QTest::newRow("date") << int(LarkFolder::Date) << QDate::currentDate().toString(Qt::ISODate);
        // A text folder has no natural default, so joining it stores an empty text, which still
        // counts as a value.
        QTest::newRow("text") << int(LarkFolder::Text) << "";
    }
    void addToFolderValues()
    {
        QFETCH(int, type);
        QFETCH(QString, value);
        build();
        const LarkGid folder = addFolder(QStringLiteral("Target"), type);
        const LarkGid item = m_items.at(1);
        // Created after the setup, so it counts only the signals of the toggle.
        QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
        // The last argument is the item's present state, not the wanted one: false adds the item,
        // and true, further down, takes it out.
        m_panel->toggleItemInFolder(item, folder, false);
        QCOMPARE(m_doc->model().folderValue(item, folder).toString(), value);
        // A null value also turns into an empty string, so for the text row this is the check that
        // proves something was stored.
        QVERIFY(!m_doc->model().folderValue(item, folder).isNull());
        // Joining a folder announces itself once; a second signal would make listeners do their
        // work again.
        QCOMPARE(changed.size(), 1);
        m_panel->toggleItemInFolder(item, folder, true);
        QVERIFY(m_doc->model().folderValue(item, folder).isNull());
    }

    // The link list of a linked-items cell: the wanted items only, both ways,
    // whatever junk the text holds; a refused write keeps the old links.
    void linkedItemsCommit()
    {
        build();
        const LarkGid rel = addFolder(QStringLiteral("Related"), LarkFolder::Lookup);
        LarkDocumentAccess::model(*m_doc).mutableFolder(rel)->rel_mode = LarkFolder::LinkedItems;
        // The file holds a link as two rows, one in each direction, so the setup writes both. The
        // model is given the same link, to be replaced by the commit below.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertFolderLink(rel, m_items.at(0), m_items.at(2)));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertFolderLink(rel, m_items.at(2), m_items.at(0)));
        LarkDocumentAccess::model(*m_doc).addLink(rel, m_items.at(0), m_items.at(2));
        const LarkGid b = m_items.at(1);
        const LarkGid c = m_doc->insertItem(m_items.at(2), LarkDocument::InsertPlace::After, QStringLiteral("Delta"));
        // Counts one direction only, so a link stored one way shows up as a missing row in the
        // sums below.
        const auto links = [&](LarkGid a, LarkGid z) {
            return countRows(*m_doc, QStringLiteral("SELECT COUNT(*) FROM item_dependencies WHERE folder_gid=%1 AND "
                                                    "item_gid=%2 AND depends_on_gid=%3")
                                         .arg(rel)
                                         .arg(a)
                                         .arg(z));
        };
        const LarkGid item = m_items.at(0);
        showFolderColumn(rel);
        // Emits the editor's signal directly, which tests the panel's handling without driving the
        // link editor. Between the two real gids, the blank, the 0 and the word abc must all be
        // dropped.
        emit m_panel->cellEditor()->editCommitted(item, rel, QStringLiteral("link:%1,,0,abc,%2").arg(b).arg(c));
        QCOMPARE(m_doc->model().links(rel, item), (QList<LarkGid>{b, c}));
        QCOMPARE(m_doc->model().links(rel, m_items.at(2)), QList<LarkGid>{});
        // Two links, each stored in both directions, make four rows.
        QCOMPARE(links(item, b) + links(b, item) + links(item, c) + links(c, item), 4);
        QCOMPARE(links(item, m_items.at(2)) + links(m_items.at(2), item), 0);
        // No value is kept for a link list.
        QVERIFY(m_doc->model().folderValue(item, rel).isNull());

        // Makes the next removal of a link fail. Being a TEMP trigger, it exists for this
        // connection only and is not saved in the document.
        QVERIFY(sqlite3_exec(LarkDocumentAccess::db(*m_doc).connection(),
                             "CREATE TEMP TRIGGER refuse BEFORE DELETE ON item_dependencies "
                             "BEGIN SELECT RAISE(ABORT, 'no'); END",
                             nullptr, nullptr, nullptr)
                == SQLITE_OK);
        // A modal dialog raised by the failed write would otherwise hold up the test.
        onNextDialog([](QDialog *dialog) { dialog->reject(); });
        // The prefix with no gids asks for all links to be removed. The delete is refused, so the
        // model must still list both, in step with the row left in the file.
        emit m_panel->cellEditor()->editCommitted(item, rel, QStringLiteral("link:"));
        QCOMPARE(m_doc->model().links(rel, item), (QList<LarkGid>{b, c}));
        QCOMPARE(links(item, b), 1);
    }

    // Down from the last blank row adds blank rows and goes on in the next one.
    void downFromLastRowTopsUpBlankRows()
    {
        build();
        LarkOutlineView *view = m_panel->mainView();
        m_panel->ensureTrailingEmptyItems(view, 20);
        QCOMPARE(view->rowCount(), 1 + 20); // header, 3 items and 17 blank rows
        // Remembered by id instead of by row number, because the move below adds rows.
        const LarkGid last = LarkGid(view->rowId(view->rowCount() - 1));
        view->setCurrentItem(last);
        m_panel->openEditorOnItem(last, view);
        QVERIFY(m_panel->cellEditor()->isEditing());
        m_panel->moveEditorToAdjacentRow(1);
        // Moving down from the end adds twenty more rows: the header, 3 items and now 37 blank
        // rows.
        QCOMPARE(view->rowCount(), 1 + 40);
        const int row = view->rowOf(last);
        // The cursor and the editor must both be on the row after the old last one; topping up
        // without moving, or moving only one of them, fails here.
        QCOMPARE(view->currentItem(), LarkGid(view->rowId(row + 1)));
        QCOMPARE(m_panel->cellEditor()->editedItem(), view->currentItem());
    }

    // Items dropped on a folder in the folder window join it, and nothing else
    // does: no blank items are written into its list. The section keeps its
    // blank rows below them, still no members.
    void itemsDroppedOnFolderJoinItAlone()
    {
        build();
        const LarkGid todo = addFolder(QStringLiteral("To do"), LarkFolder::Check);
        m_panel->setViewFolders({todo});
        m_panel->refreshAll();
        // Read after the refresh, so the blank rows already shown are in the count and any growth
        // comes from the drop.
        const qsizetype itemsBefore = m_doc->model().items.size();
        const qint64 listBefore = rowsOfFolder("folder_items", todo);
        // With no members yet, the section's item count is the number of its blank rows.
        const int blankRows = m_panel->sectionCensus(m_panel->mainView(), todo).itemCount;
        QCOMPARE(blankRows, 20);
        m_panel->onItemsDroppedOnFolder(todo, {m_items.at(0), m_items.at(2)});
        QVERIFY(m_doc->model().isItemInFolder(m_items.at(0), todo));
        QVERIFY(m_doc->model().isItemInFolder(m_items.at(2), todo));
        QCOMPARE(m_doc->model().items.size(), itemsBefore);
        // The blank rows are kept in addition to the members: 2 + 20 = 22 rows counted, of which 2
        // have content.
        QCOMPARE(m_panel->sectionCensus(m_panel->mainView(), todo).itemCount, 2 + blankRows);
        QCOMPARE(m_panel->sectionCensus(m_panel->mainView(), todo).contentCount, 2);
        QCOMPARE(rowsOfFolder("folder_items", todo), listBefore + 2);
        QCOMPARE(listBefore, qint64(0));
        QCOMPARE(rowsOfFolder("item_folder_values", todo), qint64(2));
        const LarkOutlineView *view = m_panel->mainView();
        for (int row = 0; row < view->rowCount(); ++row) {
            const LarkGid gid = LarkGid(view->rowId(row));
            // Skips rows of other sections, rows that stand for no item, and the two dropped
            // items; what is left must be blank rows.
            if (view->folderOfRow(row) != todo || !m_doc->model().item(gid) || gid == m_items.at(0) || gid == m_items.at(2))
                continue;
            QVERIFY(isBlankItem(m_doc->model(), gid));
            // Asks both the membership test and the folder's list, since a blank row could leak
            // into either.
            QVERIFY(!m_doc->model().isItemInFolder(gid, todo) && !m_doc->model().folderItems(todo).contains(gid));
        }
    }

    // A "Phone / Time Log" cell opens the appointment dialog, not an editor.
    void timeLogCellOpensTheAppointmentDialog()
    {
        build();
        // Lower case on purpose here: the dialog must open whatever the case of the folder's name.
        const LarkGid log = addFolder(QStringLiteral("phone / time log"), LarkFolder::Date);
        const LarkGid item = m_items.at(1);
        // Stored in a form other than yyyy-MM-dd. Accepting the dialog rewrites it as 2025-03-14,
        // and the undo has to bring back this exact text.
        QVERIFY(m_doc->setFolderValueText(item, log, QStringLiteral("3/14/2025")));
        showFolderColumn(log);
        QString title;
        onNextDialog([&](QDialog *dialog) {
            title = dialog->windowTitle();
            dialog->accept();
        });
        m_panel->openColumnEditor(item, 1, m_panel->mainView());
        QVERIFY(!title.isEmpty());
        QVERIFY(!m_panel->cellEditor()->isEditing());
        // Compares the start only, so a time following the date is accepted.
        QVERIFY2(m_doc->model().folderValue(item, log).toString().startsWith(QLatin1String("2025-03-14")),
                 qPrintable(m_doc->model().folderValue(item, log).toString()));
        // A single undo must reverse everything that accepting the dialog wrote to the value.
        QVERIFY(m_doc->performUndo());
        QCOMPARE(m_doc->model().folderValue(item, log).toString(), QStringLiteral("3/14/2025"));
    }

    void foldersDroppedOnItemRow()
    {
        build();
        const LarkGid a = addFolder(QStringLiteral("A"), LarkFolder::Check);
        const LarkGid b = addFolder(QStringLiteral("B"), LarkFolder::Text);
        LarkOutlineView *view = m_panel->mainView();
        const int row = view->rowOf(m_items.at(1));
        QVERIFY(row >= 0);
        QSignalSpy asked(m_panel.get(), &LarkViewPanel::addFoldersToViewRequested);
        // On a row with an item, the folders are assigned to that item, which becomes the current
        // one, and no column is requested.
        m_panel->onFoldersDroppedOnView({a, b}, row);
        QVERIFY(!m_doc->model().folderValue(m_items.at(1), a).isNull());
        QVERIFY(!m_doc->model().folderValue(m_items.at(1), b).isNull());
        QCOMPARE(view->currentItem(), m_items.at(1));
        // Without a notepad the columns are asked for where the window chooses.
        QCOMPARE(asked.size(), 0);
        // A row beyond the last one means the drop hit no item. The panel then emits the request
        // once per folder, with -1 as the second argument.
        m_panel->onFoldersDroppedOnView({a, b}, view->rowCount() + 3);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).at(1).toInt(), -1);
    }

    void folderMenuTypeAndFormats()
    {
        build();
        const LarkGid due = addFolder(QStringLiteral("Due"), LarkFolder::Date);
        const LarkGid colour = addFolder(QStringLiteral("Colour"), LarkFolder::PopUp);
        // addFolder() bypasses the document, so the tree must be reloaded before either folder can
        // be made current in it.
        m_panel->folderTree()->reload();
        QMenu *types = m_panel->folderMenu()->findChild<QMenu *>(QStringLiteral("folderTypeMenu"));
        QMenu *formats = m_panel->folderMenu()->findChild<QMenu *>(QStringLiteral("folderFormatMenu"));
        QVERIFY(types && formats);

        m_panel->folderTree()->setCurrentFolder(due);
        m_panel->updateFolderTypeMenu();
        // While the folder holds no values its type may still be changed. One stored value, set
        // just below, locks every entry and leaves the check on Date.
        for (QAction *entry : types->actions())
            QVERIFY(entry->isEnabled());
        QVERIFY(m_doc->setFolderValueText(m_items.at(0), due, QStringLiteral("2024-03-07")));
        m_panel->updateFolderTypeMenu();
        for (QAction *entry : types->actions()) {
            QVERIFY(!entry->isEnabled());
            QCOMPARE(entry->isChecked(), entry->data().toInt() == LarkFolder::Date);
        }

        m_panel->rebuildFormatMenu();
        QCOMPARE(formats->actions().size(), 21);
        QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
        // Entries count from 0 and the stored format from 1, so entry 16 gives format 17, in the
        // model and in the file.
        formats->actions().at(16)->trigger();
        QCOMPARE(int(m_doc->model().folder(due)->fmt), 17);
        QCOMPARE(countRows(*m_doc, QStringLiteral("SELECT fmt FROM folders WHERE gid=%1").arg(due)), 17);
        QCOMPARE(changed.size(), 1);

        m_panel->folderTree()->setCurrentFolder(colour);
        m_panel->rebuildFormatMenu();
        // A pop-up folder gets a single disabled placeholder in place of the list of formats.
        QCOMPARE(formats->actions().size(), 1);
        QCOMPARE(formats->actions().first()->text(), QStringLiteral("(No values)"));
        QVERIFY(!formats->actions().first()->isEnabled());
    }

    void showFolderColumnsWhenAllShown()
    {
        build();
        const LarkGid folder = addFolder(QStringLiteral("Owner"), LarkFolder::Text);
        m_panel->folderTree()->reload();
        // The column has to be in the view before the command runs: the test covers the case with
        // nothing left to add, where the columns stay as they are and no signal is sent.
        showFolderColumn(folder);
        m_panel->folderTree()->setCurrentFolder(folder);
        const QList<GridColumn> before = m_panel->mainView()->columns();
        QSignalSpy added(m_panel.get(), &LarkViewPanel::showFolderColumnAdded);
        m_panel->showSelectedFolderColumns();
        QCOMPARE(m_panel->mainView()->columns(), before);
        QCOMPARE(added.size(), 0);
    }

    void itemTooltip()
    {
        build();
        const LarkGid owner = addFolder(QStringLiteral("Owner"), LarkFolder::Text);
        // Builds the chain Alpha, Child, then an item with no text, so the tooltip has two parents
        // to number and an empty text to stand in for.
        const LarkGid child = m_doc->insertItem(m_items.at(0), LarkDocument::InsertPlace::FirstChild,
                                                QStringLiteral("Child"));
        const LarkGid grandchild = m_doc->insertItem(child, LarkDocument::InsertPlace::FirstChild, QString());
        QVERIFY(child && grandchild);
        // An unchecked mark is still a value: the folder is listed, with a dash in the brackets.
        QVERIFY(m_doc->setCheckMark(grandchild, PanelValuesCheckFolder, false));
        QVERIFY(m_doc->setFolderValueText(grandchild, owner, QStringLiteral("Ann")));
        const QString sep = QString(25, QChar(0x2500));
        const QString checkName = m_doc->model().folder(PanelValuesCheckFolder)->name;
        QStringList folders{QStringLiteral("    Owner: [Ann]"), QStringLiteral("    %1: [\u2014]").arg(checkName)};
        // The folder lines are expected in sorted order; sorting here spares the test from knowing
        // where the check folder's name falls beside Owner.
        std::sort(folders.begin(), folders.end());
        // Parents are numbered from the top level down, so Parent 1 is Alpha and Parent 2 the
        // direct parent.
        const QString expected = QStringLiteral("Item text:\n    (empty)\n\n") + sep
            + QStringLiteral("\nParent 1:\n    Alpha\nParent 2:\n    Child\n\n") + sep + QStringLiteral("\nFolders:\n")
            + folders.join(QLatin1Char('\n'));
        QCOMPARE(m_panel->itemTooltipText(grandchild), expected);
        // Gid 0 stands for no item and gives an empty text.
        QCOMPARE(m_panel->itemTooltipText(0), QString());
    }
};

// Supplies a main() with the QApplication that the widgets need and runs the private slots. The
// .moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPanelValues)
#include "tst_panelvalues.moc"
