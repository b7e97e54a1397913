// Item > Show Levels, Ctrl+digit, Show Sub-Items > All Subs and 1 Level Only,
// and Column > Show Columns, driven through the main window on an opened
// document: which rows the view shows, and that the file is left alone.

#include "app/dialogshowlevels.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "filevalue.h"
#include "model/larkfolder.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A             level 1
//   A1          level 2
//     A1a       level 3
//       A1a1    level 4
//   A2          level 2
// B             level 1
//   B1          level 2
struct LevelsFixture
{
    std::unique_ptr<MainWindow> window;
    QString path;
    // These three pointers are borrowed from the window and are set by open(). The other methods
    // use them unchecked, so a test has to verify open() before anything else.
    LarkDocument *doc = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkOutlineView *view = nullptr;
    // Maps an item's text at creation to its id. The key stays the same when a test edits the text
    // later.
    QHash<QString, LarkGid> gid;
    // Ids of the check folders in ascending order. The first one fills the view, the next two
    // serve as columns in showColumnsHidesAndBringsBack().
    QList<LarkGid> checkFolders;

    // Builds the file with a document of its own, then opens it in a real window. The inner block
    // destroys that document first, so the window does not open a file that is still in use here.
    bool open(const QString &file)
    {
        path = file;
        {
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            // Records the new id under its text and returns it, so that the next call can use it
            // as an anchor.
            const auto add = [&](LarkGid anchor, LarkDocument::InsertPlace place, const QString &text) {
                gid.insert(text, d.insertItem(anchor, place, text));
                return gid.value(text);
            };
            const LarkGid a = add(0, LarkDocument::InsertPlace::After, "A");
            const LarkGid a1 = add(a, LarkDocument::InsertPlace::FirstChild, "A1");
            const LarkGid a1a = add(a1, LarkDocument::InsertPlace::FirstChild, "A1a");
            add(a1a, LarkDocument::InsertPlace::FirstChild, "A1a1");
            add(a1, LarkDocument::InsertPlace::After, "A2");
            const LarkGid b = add(a, LarkDocument::InsertPlace::After, "B");
            add(b, LarkDocument::InsertPlace::FirstChild, "B1");
            for (auto it = d.model().folders.cbegin(); it != d.model().folders.cend(); ++it)
                if (it->type == LarkFolder::Check)
                    checkFolders.append(it.key());
            // Sorting makes the indexes independent of the order in which the container hands out
            // its folders.
            std::sort(checkFolders.begin(), checkFolders.end());
            // Only A and B get the mark of the view's folder. Their sub-items appear in the view
            // through their parents, which is why all seven rows are expected.
            if (checkFolders.size() < 3 || !d.setCheckMark(a, checkFolders[0], true)
                || !d.setCheckMark(b, checkFolders[0], true))
                return false;
        }
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        // Key presses and cell rectangles need a window that is really on screen.
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->openFile(path);
        LarkFileWindow *files = window->activeFileWindow();
        // Each step passes a null on to the next, so one check of the view covers a file that did
        // not open, a missing panel and a missing view.
        doc = files ? files->document() : nullptr;
        panel = files ? files->currentViewPanel() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        if (!view)
            return false;
        panel->setViewFolders({checkFolders[0]});
        view->refresh();
        view->setFocus();
        return true;
    }

    void pick(const char *command)
    {
        // Triggering a disabled action does nothing and reports nothing, so the state is checked
        // first. A failure prints the command name, but it leaves only this helper and not the
        // test.
        QAction *action = window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }

    QString text(LarkGid g) const
    {
        // An unknown id gives "-" and not an empty text, since rows() drops empty texts and would
        // hide the stray row.
        const LarkNode *n = doc->model().item(g);
        return n ? n->text : QStringLiteral("-");
    }

    // The item rows in order, without the blank rows a notepad keeps at its end.
    QString rows() const
    {
        // Reads what the view shows, while collapsed() reads the flags in the model. The tests
        // compare both, because a flag may change without the rows being rebuilt.
        QStringList out;
        for (int r = 0; r < view->rowCount(); ++r)
            if (view->rowId(r) != kFolderHeaderRowId && !text(view->rowId(r)).isEmpty())
                out.append(text(view->rowId(r)));
        return out.join(QLatin1Char(' '));
    }

    // The items whose flag is folded, in name order.
    QString collapsed() const
    {
        QStringList out;
        for (auto it = gid.cbegin(); it != gid.cend(); ++it)
            if (doc->model().item(it.value())->collapsed)
                out.append(it.key());
        // The hash has no fixed order, so the names are sorted to compare with a constant text.
        out.sort();
        return out.join(QLatin1Char(' '));
    }

    void setCollapsed(const QStringList &names)
    {
        // Sets the flag of every fixture item, so items that are not named are unfolded and an
        // empty list unfolds them all. The write goes straight to the model without a command, so
        // the view has to be refreshed by hand.
        for (auto it = gid.cbegin(); it != gid.cend(); ++it)
            LarkDocumentAccess::model(*doc).mutableItem(it.value())->collapsed = names.contains(it.key());
        view->refresh();
    }

    QPushButton *levelButton(const QString &name) const
    {
        // Gives null while no Show Levels window exists. The tests use the result unchecked, so
        // IT_SHOWLEVELS has to be picked first.
        DialogShowLevels *dialog = window->showLevelsDialog();
        return dialog ? dialog->findChild<QPushButton *>(QStringLiteral("level") + name) : nullptr;
    }
};

const QString kAllRows = QStringLiteral("A A1 A1a A1a1 A2 B B1");

} // namespace

class TestLevelCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the files, as all tests and data rows share one directory. The first is levels1.lkb.
    int m_files = 0;

    QString nextPath() { return m_dir.filePath(QStringLiteral("levels%1.lkb").arg(++m_files)); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_levelcommands"));
        settingsFilePath() = MainWindow::settingsIniPath();
        // Settings kept from an earlier run could change how the window comes up.
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    void showLevelsWindow()
    {
        LevelsFixture f;
        QVERIFY(f.open(nextPath()));
        QCOMPARE(f.rows(), kAllRows);
        const QStringList before = dumpTables(f.path);

        f.pick("IT_SHOWLEVELS");
        // A QPointer turns null when the dialog is deleted, which the end of this test waits for.
        QPointer<DialogShowLevels> dialog = f.window->showLevelsDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Show Levels"));
        QCOMPARE(f.levelButton("2")->size(), QSize(29, 24));

        // Level 2 and deeper fold: levels 1 and 2 show.
        f.levelButton("2")->click();
        QCOMPARE(f.rows(), QStringLiteral("A A1 A2 B B1"));
        // Items without children get the flag too, so A2 and B1 are listed although folding them
        // hides nothing.
        QCOMPARE(f.collapsed(), QStringLiteral("A1 A1a A1a1 A2 B1"));
        QVERIFY(dialog->isVisible());

        // With "Selected" only the current item changes.
        f.levelButton("All")->click();
        QCOMPARE(f.collapsed(), QString());
        // With "Selected" set, level 1 folds A alone. Without it the button would act on the whole
        // tree and fold B as well.
        for (QRadioButton *radio : dialog->findChildren<QRadioButton *>())
            if (radio->text() == QLatin1String("Selected"))
                radio->setChecked(true);
        f.view->setCurrentItem(f.gid["A"]);
        f.levelButton("1")->click();
        QCOMPARE(f.collapsed(), QStringLiteral("A"));
        QCOMPARE(f.rows(), QStringLiteral("A B B1"));

        // A second pick raises the same window.
        f.pick("IT_SHOWLEVELS");
        QCOMPARE(f.window->showLevelsDialog(), dialog.data());

        // Levels are shown, not stored.
        QCOMPARE(dumpTables(f.path), before);

        // An open edit is kept before the rows change.
        f.view->setCurrentItem(f.gid["B"]);
        LarkCellEditor *editor = f.panel->cellEditor();
        // The rectangle comes from the current row, so B has to be made current before this.
        editor->beginEdit(f.gid["B"], 0, 3, QStringLiteral("B"), f.view->cellRect(f.view->currentRow(), 0));
        QVERIFY(editor->isEditing());
        QTest::keyClicks(editor->richTextEditor(), QStringLiteral("abc"));
        f.levelButton("3")->click();
        QVERIFY(!editor->isEditing());
        // The edit starts with "B" and the typed "abc" goes after it. This part stands after the
        // comparison of the tables because it does change the document.
        QCOMPARE(f.text(f.gid["B"]), QStringLiteral("Babc"));

        dialog->close();
        // The dialog may be deleted only once the event loop runs, so the check is repeated until
        // then.
        QTRY_VERIFY(!dialog);
        QVERIFY(!f.window->showLevelsDialog());
    }

    void ctrlDigit_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("rows");
        QTest::newRow("Ctrl+1: the top level") << 1 << "A B";
        QTest::newRow("Ctrl+2: two levels") << 2 << "A A1 A2 B B1";
        // A1a1 on level 4 is the only item left out.
        QTest::newRow("Ctrl+3") << 3 << "A A1 A1a A2 B B1";
        QTest::newRow("Ctrl+9: everything") << 9 << kAllRows;
    }

    void ctrlDigit()
    {
        QFETCH(int, digit);
        QFETCH(QString, rows);
        LevelsFixture f;
        QVERIFY(f.open(nextPath()));
        // B starts folded, so from Ctrl+2 on the command has to unfold items as well as fold them,
        // or B1 would be missing.
        f.setCollapsed({QStringLiteral("B")});
        const QStringList before = dumpTables(f.path);
        // The key codes of the digits follow each other, so Key_0 plus 3 is Key_3.
        QTest::keyClick(f.view, Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
        QCOMPARE(f.rows(), rows);
        QCOMPARE(dumpTables(f.path), before);

        // The dialog's button of the same number shows the same rows.
        f.setCollapsed({});
        f.pick("IT_SHOWLEVELS");
        f.levelButton(QString::number(digit))->click();
        QCOMPARE(f.rows(), rows);
    }

    void allSubsExpandsGrandchildren()
    {
        LevelsFixture f;
        QVERIFY(f.open(nextPath()));
        // Folds A at three depths, so unfolding only A or its children would not bring A1a1 into
        // view. B is folded to show that items outside the current one are left alone.
        f.setCollapsed({QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("A1a"), QStringLiteral("B")});
        QCOMPARE(f.rows(), QStringLiteral("A B"));
        const QStringList before = dumpTables(f.path);
        f.view->setCurrentItem(f.gid["A"]);
        QTest::keyClick(f.view, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(f.rows(), QStringLiteral("A A1 A1a A1a1 A2 B"));
        QCOMPARE(f.collapsed(), QStringLiteral("B"));
        QCOMPARE(f.view->currentItem(), f.gid["A"]);
        QCOMPARE(dumpTables(f.path), before);
    }

    void oneLevelOnly()
    {
        LevelsFixture f;
        QVERIFY(f.open(nextPath()));

        // Already one level: nothing changes and the rows are not built again,
        // which the stale row of B1 (folded behind the view's back) shows.
        f.setCollapsed({QStringLiteral("A1"), QStringLiteral("A2")});
        LarkDocumentAccess::model(*f.doc).mutableItem(f.gid["B"])->collapsed = true;
        f.view->setCurrentItem(f.gid["A"]);
        QTest::keyClick(f.view, Qt::Key_J, Qt::ControlModifier);
        // Had the rows been built again, B1 would be gone and the result would be "A A1 A2 B".
        QCOMPARE(f.rows(), QStringLiteral("A A1 A2 B B1"));

        // A folded item with unfolded children: it opens, they fold.
        f.setCollapsed({QStringLiteral("A")});
        f.view->setCurrentItem(f.gid["A"]);
        const QStringList before = dumpTables(f.path);
        QTest::keyClick(f.view, Qt::Key_J, Qt::ControlModifier);
        // Only the direct children fold. A1a keeps its open flag and is hidden by A1.
        QCOMPARE(f.collapsed(), QStringLiteral("A1 A2"));
        QCOMPARE(f.rows(), QStringLiteral("A A1 A2 B B1"));
        QCOMPARE(f.view->currentItem(), f.gid["A"]);
        QCOMPARE(dumpTables(f.path), before);
    }

    void lockedItemRefusesSubItemCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("All Subs") << int(Qt::Key_G);
        QTest::newRow("1 Level Only") << int(Qt::Key_J);
    }

    void lockedItemRefusesSubItemCommands()
    {
        QFETCH(int, key);
        LevelsFixture f;
        QVERIFY(f.open(nextPath()));
        // Both commands would have something to unfold here, so unchanged flags mean a refusal and
        // not an idle command.
        f.setCollapsed({QStringLiteral("A"), QStringLiteral("A1")});
        LarkDocumentAccess::model(*f.doc).mutableItem(f.gid["A"])->locked = true;
        f.view->setCurrentItem(f.gid["A"]);
        QTest::keyClick(f.view, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(f.window->statusBarWidget()->currentMessage(),
                 QStringLiteral("An affected item is locked — unlock it first"));
        QCOMPARE(f.collapsed(), QStringLiteral("A A1"));
    }

    void showColumnsHidesAndBringsBack()
    {
        LevelsFixture f;
        QVERIFY(f.open(nextPath()));
        // Leaves out the first folder, which open() already uses for the view.
        const QList<quint64> folders{f.checkFolders[1], f.checkFolders[2]};
        // The two folder columns and the item column make three. The widths differ, so swapped
        // columns would show up when they come back.
        f.view->applyColumnLayout(folders, {70, 90}, {true, true}, {0, 0}, {0, 0}, 300, {false, false});
        QCOMPARE(f.view->columnCount(), 3);
        // Taken after the layout is applied, so only a write made by hiding or showing the columns
        // counts as a change.
        const QStringList notepadColumns = dumpTables(f.path, QStringLiteral("notepad_columns"));
        QAction *action = f.window->commandAction(CommandIds::CO_SHOWCOLS);
        QVERIFY(action);

        QTest::keyClick(f.view, Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(f.view->columnCount(), 1);
        // The column that stays is the item column, which has no folder and so a folder id of 0.
        QCOMPARE(f.view->columns().at(0).folderGid, 0);
        QVERIFY(!action->isChecked());

        QTest::keyClick(f.view, Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(f.view->columnCount(), 3);
        // Index 0 is the item column, so the folder columns start at 1. Their widths must survive
        // the time they were hidden.
        QCOMPARE(f.view->storedColumnWidth(1), 70);
        QCOMPARE(f.view->storedColumnWidth(2), 90);
        QVERIFY(action->isChecked());
        QCOMPARE(dumpTables(f.path, QStringLiteral("notepad_columns")), notepadColumns);
    }
};

QTEST_MAIN(TestLevelCommands)
#include "tst_levelcommands.moc"
