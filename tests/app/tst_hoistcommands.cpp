// Item > Hoist and Item > Select driven through the main window's menu on an
// opened document: what the view shows and selects afterwards.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A
//   A1
//     A1a
//   A2
// B
// C          (A and B in the first folder, C in the second)
struct HoistFixture
{
    // Owns the window; doc, panel and view are borrowed from it by open() and must not be used
    // once it is gone. They stay null until open() succeeds, and the helpers below use them
    // unchecked.
    std::unique_ptr<MainWindow> window;
    LarkDocument *doc = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkOutlineView *view = nullptr;
    // Maps an item's first text to its id. The key does not follow later edits: "B" still finds
    // the item after it is renamed to "Beta".
    QHash<QString, LarkGid> gid;

    // Builds the file with a document of its own, then opens it in a window showing two folders.
    // Returns false as soon as a step fails, so tests wrap it in QVERIFY before they touch
    // anything else.
    bool open(const QString &path)
    {
        QList<LarkGid> folders;
        {
            // The inner block destroys this document before the window opens the same path; only
            // the folder ids and the gid map outlive it.
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            const auto add = [&](LarkGid anchor, LarkDocument::InsertPlace place, const QString &text) {
                gid.insert(text, d.insertItem(anchor, place, text));
                return gid.value(text);
            };
            const LarkGid a = add(0, LarkDocument::InsertPlace::After, "A");
            const LarkGid a1 = add(a, LarkDocument::InsertPlace::FirstChild, "A1");
            add(a1, LarkDocument::InsertPlace::FirstChild, "A1a");
            // "After" means after the whole subtree of the anchor: A2 follows A1a in the outline,
            // and B below follows A2.
            add(a1, LarkDocument::InsertPlace::After, "A2");
            const LarkGid b = add(a, LarkDocument::InsertPlace::After, "B");
            add(b, LarkDocument::InsertPlace::After, "C");
            for (auto it = d.model().folders.cbegin(); it != d.model().folders.cend(); ++it)
                if (it->type == LarkFolder::Check)
                    folders.append(it.key());
            // Sorting by id fixes which folder is first, whatever order the container yields.
            std::sort(folders.begin(), folders.end());
            // The size test comes first because it guards both indexes. Only the top-level items
            // get a mark; A1, A1a and A2 still show in the first section, beneath A.
            if (folders.size() < 2 || !d.setCheckMark(gid["A"], folders[0], true)
                || !d.setCheckMark(gid["B"], folders[0], true) || !d.setCheckMark(gid["C"], folders[1], true))
                return false;
        }
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->openFile(path);
        // Each step passes a null on to the next, so the single test of view covers a missing
        // window, document or panel as well.
        LarkFileWindow *files = window->activeFileWindow();
        doc = files ? files->document() : nullptr;
        panel = files ? files->currentViewPanel() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        if (!view)
            return false;
        // The order given here is the order of the sections: folders[0] with A and B on top,
        // folders[1] with C below.
        panel->setViewFolders({folders[0], folders[1]});
        view->refresh();
        return true;
    }

    // The menu entry of a command, as a user picks it.
    void pick(const char *command)
    {
        QAction *action = window->commandAction(commandIdByName(QLatin1String(command)));
        // A failure here leaves only pick(): it is recorded and the action is not triggered, but
        // the calling test continues with its next line.
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }

    QString text(LarkGid g) const
    {
        // An id without an item gives "-", which is how the tables below write "no current item".
        const LarkNode *n = doc->model().item(g);
        return n ? n->text : QStringLiteral("-");
    }

    // Item rows, "|" for each folder header.
    QString rows() const
    {
        QStringList out;
        // Reads the visible rows from top to bottom, so folded or hoisted-away items are absent
        // and the string shows both the content and the order of the view.
        for (int r = 0; r < view->rowCount(); ++r)
            out.append(view->rowId(r) == kFolderHeaderRowId ? QStringLiteral("|") : text(view->rowId(r)));
        return out.join(QLatin1Char(' '));
    }

    QString selection() const
    {
        QStringList out;
        for (LarkRowId id : view->selectedItems())
            out.append(text(id));
        return out.join(QLatin1Char(' '));
    }
};

} // namespace

class TestHoistCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Incremented before use, so the files are hoist1.lkb, hoist2.lkb and so on, and no test opens
    // a file left by another one in the shared directory.
    int m_files = 0;

    QString nextPath() { return m_dir.filePath(QStringLiteral("hoist%1.lkb").arg(++m_files)); }

private slots:
    void initTestCase()
    {
        // Test mode and the two names come before the settings path is asked for, since Qt's
        // standard locations depend on them. The settings of an earlier run are then removed so
        // that the tests start from the defaults.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_hoistcommands"));
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    void hoistThroughTheMenu()
    {
        HoistFixture f;
        QVERIFY(f.open(nextPath()));
        // Kept as the reference for every later check that hoisting has ended.
        const QString all = f.rows();
        QCOMPARE(all, QStringLiteral("| A A1 A1a A2 B | C"));

        // Nothing kept yet: switching hoisting on does nothing.
        f.pick("IT_REHOIST");
        QVERIFY(!f.view->hoistActive());

        // Onto an item of one section: the other sections go.
        f.view->setCurrentItem(f.gid["A1"]);
        f.pick("IT_HOIST");
        QCOMPARE(f.rows(), QStringLiteral("| A1 A1a"));

        // Moves the hoist from A1 to its parent A, so A2 comes back while B and the second section
        // stay hidden.
        f.pick("IT_HOISTUP");
        QCOMPARE(f.rows(), QStringLiteral("| A A1 A1a A2"));
        // Above a top-level item is the whole outline: hoisting ends, the set stays.
        f.pick("IT_HOISTUP");
        QVERIFY(!f.view->hoistActive());
        QCOMPARE(f.rows(), all);
        f.pick("IT_REHOIST");
        QCOMPARE(f.rows(), QStringLiteral("| A A1 A1a A2"));
        f.pick("IT_UNHOIST");
        QCOMPARE(f.rows(), all);
        // Unhoisting only switches the display back; the set {A} is kept for the next rehoist.
        QCOMPARE(f.view->hoistedItems(), QSet<LarkGid>({f.gid["A"]}));

        // Two hoisted siblings hoist their common parent once.
        f.view->setHoistedItems({f.gid["A1"], f.gid["A2"]}, true);
        f.pick("IT_HOISTUP");
        QCOMPARE(f.view->hoistedItems(), QSet<LarkGid>({f.gid["A"]}));
        QVERIFY(f.view->hoistActive());
    }

    void hoistFromTheCellEditorCommitsIt()
    {
        HoistFixture f;
        QVERIFY(f.open(nextPath()));
        f.view->setCurrentItem(f.gid["B"]);
        LarkCellEditor *editor = f.panel->cellEditor();
        editor->beginEdit(f.gid["B"], 0, 3, QStringLiteral("B"), f.view->cellRect(f.view->currentRow(), 0));
        QVERIFY(editor->isEditing());
        QTest::keyClicks(editor->richTextEditor(), QStringLiteral("eta"));
        // The shortcut is sent to the editor's own widget, so it has to work from inside an open
        // edit. The typed text must be stored before the outline is reduced, or the hoisted row
        // would still read "B".
        QTest::keyClick(editor->richTextEditor(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!editor->isEditing());
        QCOMPARE(f.text(f.gid["B"]), QStringLiteral("Beta"));
        QVERIFY(f.view->hoistActive());
        QCOMPARE(f.rows(), QStringLiteral("| Beta"));
    }

    void selectThroughTheMenu_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("selectAllFirst");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("currentAfter");

        // A1a is on the third and deepest level, so nothing lies below it: the selection ends up
        // empty and no item is current.
        QTest::newRow("bigger level of the deepest") << "IT_SELECT_BIGGER_LEVEL" << "A1a" << false << "" << "-";
        QTest::newRow("invert everything") << "IT_SELECT_INVERT" << "A" << true << "" << "-";
        // C is a top-level item too, but it stands in the other section and is left out.
        QTest::newRow("siblings of one section") << "IT_SELECT_ALL_SIBLING" << "B" << false << "A B" << "B";
        QTest::newRow("all items") << "IT_SELECT_VISIBLE" << "C" << false << "A A1 A1a A2 B C" << "A";
        QTest::newRow("children") << "IT_SELECT_ALL_CHILDREN" << "A1" << false << "A1 A1a" << "A1";
        QTest::newRow("current folder") << "IT_SELECT_ALL_ITEM" << "C" << false << "C" << "C";
        QTest::newRow("same level") << "IT_SELECT_SAME_LEVEL" << "A1" << false << "A1 A2" << "A1";
        // From level 3 this takes levels 1 and 2 in both sections. A1a itself is not among them,
        // so the current item moves to the first selected one, A.
        QTest::newRow("smaller level") << "IT_SELECT_SMALLER_LEVEL" << "A1a" << false << "A A1 A2 B C" << "A";
        QTest::newRow("not filtered") << "IT_SELECT_ALL_NOT_FILTERED" << "C" << false << "C" << "C";
    }

    void selectThroughTheMenu()
    {
        QFETCH(QString, command);
        QFETCH(QString, current);
        QFETCH(bool, selectAllFirst);
        QFETCH(QString, selected);
        QFETCH(QString, currentAfter);

        HoistFixture f;
        QVERIFY(f.open(nextPath()));
        f.view->setFocus();
        f.view->setCurrentItem(f.gid[current]);
        // Inverting needs a full selection to start from; only then is the expected result empty.
        if (selectAllFirst)
            f.pick("IT_SELECT_VISIBLE");
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid throughout pick().
        f.pick(command.toLatin1().constData());
        QCOMPARE(f.selection(), selected);
        QCOMPARE(f.text(f.view->currentItem()), currentAfter);
    }
};

QTEST_MAIN(TestHoistCommands)
#include "tst_hoistcommands.moc"
