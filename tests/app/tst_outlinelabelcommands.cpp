// Format > Outline Labels and Outline Styles driven through the main window:
// what the document and the notepad hold afterwards and what the user is told.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "formatting/dialogs/dialogoutlinelabels.h"
#include "formatting/dialogs/dialogoutlinestyles.h"
#include "model/larknotepad.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/outlinelabelset.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmanagelist.h"

#include "filevalue.h"
#include "nextmodal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Each test makes its own fixture and calls open() before anything else, because the other methods
// use the pointers it sets. Those pointers are borrowed from the window and last only as long as
// it does.
struct LabelFixture
{
    QTemporaryDir dir;
    QString path;
    // Declared after dir, so the window is destroyed before the directory with its document is
    // removed.
    std::unique_ptr<MainWindow> window;
    LarkFileWindow *files = nullptr;
    LarkDocument *doc = nullptr;
    LarkOutlineView *view = nullptr;
    // The item "Alpha", noted while the document is built; the gid still finds it after the window
    // has opened the file.
    LarkGid a = 0;

    // sets: what the document holds before it opens (none by default).
    bool open(const QList<OutlineLabelSet> &sets = {})
    {
        path = dir.filePath(QStringLiteral("l.lark"));
        {
            // Closed at the end of the block, before the window opens the same path.
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            a = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Alpha"));
            d.insertItem(a, LarkDocument::InsertPlace::After, QStringLiteral("Bravo"));
            // Called even with the default empty list, and before the window exists, so the window
            // finds these sets when it loads the document.
            if (!d.saveOutlineLabelSets(sets))
                return false;
        }
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->openFile(path);
        files = window->activeFileWindow();
        doc = files ? files->document() : nullptr;
        LarkViewPanel *panel = files ? files->currentViewPanel() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        // A cell editor that came up with the window is committed, so the commands do not start in
        // the middle of an edit.
        if (view && panel->cellEditor())
            panel->cellEditor()->commit(true);
        // One check is enough: without a file window or a panel the view is null too.
        return view != nullptr;
    }

    void pick(const char *command)
    {
        // A disabled action is reported by name here, since trigger() would pass over it in
        // silence.
        QAction *action = window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }

    // The value in the window's memory; whether it was also saved takes a second LarkDocument on
    // the path.
    int notepadSet() { return files->openNotepadAt(files->currentNotepadIndex())->outlineLabelSetId; }
    bool showChecked() { return window->commandAction(commandIdByName(QStringLiteral("FO_SHOWLABELS")))->isChecked(); }

    // Asks the file by SQL instead of the model, so it sees only what was stored. A missing row or
    // a value that is not a number gives -1, which keeps it apart from an item whose flags are 0.
    int storedExtFlags(LarkGid gid) const
    {
        bool ok = false;
        const QString sql = QStringLiteral("SELECT ext_flags FROM items WHERE gid = %1").arg(gid);
        const int value = fileValue(path, sql).toInt(&ok);
        return ok ? value : -1;
    }

    // Makes every later insert into the table fail on the document's own connection, until that
    // connection closes. Updates still pass. The trigger's name is fixed, so a second call on the
    // same document returns false, and the table name goes into the SQL as it is, so it must be a
    // plain identifier.
    bool refuse(const char *table)
    {
        const QByteArray sql = QByteArray("CREATE TEMP TRIGGER refuse BEFORE INSERT ON ") + table
            + " BEGIN SELECT RAISE(ABORT, 'refused'); END";
        return sqlite3_exec(LarkDocumentAccess::db(*doc).connection(), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};

// The caller picks the id, so a test can find its set again wherever it lands in the list.
OutlineLabelSet labelSet(int id, const QString &name, bool system)
{
    OutlineLabelSet set;
    set.id = id;
    set.name = name;
    set.system = system;
    OutlineLabel level;
    level.name = QStringLiteral("Level 1");
    level.label = QStringLiteral("1,2,3");
    set.labels.append(level);
    return set;
}

} // namespace

// There is no init() or cleanup(): the fixture is local to each test, and its destructor closes
// the window and removes the directory even when a check returns early.
class TestOutlineLabelCommands : public QObject
{
    Q_OBJECT

private slots:
    void showLabelsTakesTheFirstSetAndChoosingSaves()
    {
        LabelFixture f;
        QVERIFY(f.open({labelSet(4, QStringLiteral("Sys"), true), labelSet(7, QStringLiteral("Mine"), false)}));
        // Read back instead of assumed, because the first set is compared by its id and the list
        // need not start with the ones given above.
        const QList<OutlineLabelSet> sets = f.doc->loadOutlineLabelSets();
        QVERIFY(!sets.isEmpty());
        // Starts from "no set chosen", so the first pick has to find a set by itself.
        f.window->onLabelSetChosen(-1);
        f.pick("FO_SHOWLABELS");
        QCOMPARE(f.notepadSet(), sets.first().id);
        QVERIFY(f.showChecked());
        // Turned off is a choice of its own, kept apart from "no set chosen",
        // where the notepad numbers its rows in the standard way.
        f.pick("FO_SHOWLABELS");
        QCOMPARE(f.notepadSet(), LarkNotepad::LabelsOff);
        QVERIFY(!f.showChecked());

        // 7 is the id given to "Mine" above.
        f.window->onLabelSetChosen(7);
        QVERIFY(f.showChecked());
        LarkDocument reader;
        QVERIFY(reader.open(f.path));
        bool found = false;
        // Any notepad holding the set will do, so the result is gathered over all of them.
        for (const LarkNotepad &n : reader.loadNotepads(nullptr))
            found = found || n.outlineLabelSetId == 7;
        QVERIFY(found);
        f.window->onLabelSetChosen(-1);
        QVERIFY(!f.showChecked());
    }

    void skipLabelOnACollapsedRestartedItem()
    {
        LabelFixture f;
        QVERIFY(f.open());
        // The flags are set in the model and then written to the file, so both agree before the
        // first command. Otherwise the stored number could not show whether the command kept the
        // two other flags.
        LarkNode *node = LarkDocumentAccess::model(*f.doc).mutableItem(f.a);
        node->collapsed = true;
        node->restartSequence = true;
        QVERIFY(LarkDocumentAccess::db(*f.doc).updateItemExtFlags(f.a, node->extFlags()));
        f.view->setCurrentItem(f.a);
        f.pick("FO_SKIPLABEL");
        // The flags add up: skipping the label is 1, restarting 2 and collapsed 4. All three make
        // 7; taking the skip away leaves 6, and taking the restart away leaves 4.
        QCOMPARE(f.storedExtFlags(f.a), 7);
        f.pick("FO_SKIPLABEL");
        QCOMPARE(f.storedExtFlags(f.a), 6);
        f.pick("FO_RESTARTSEQ");
        QCOMPARE(f.storedExtFlags(f.a), 4);
        f.pick("ED_UNDO");
        // One undo takes back only the last command, so the restart returns (4 to 6) while the
        // skip stays off.
        QCOMPARE(f.storedExtFlags(f.a), 6);
        QVERIFY(f.doc->model().item(f.a)->restartSequence);
    }

    void manageKeepsSystemSets()
    {
        LabelFixture f;
        QVERIFY(f.open());
        // Whatever system sets the document made, each is listed with the suffix
        // and stays; OK stores every name without it, a renamed one too.
        const QList<OutlineLabelSet> before = f.doc->loadOutlineLabelSets();
        // Filled while the dialog is open and compared after it has closed.
        QStringList shown;
        answerNextModal([&] { f.pick("FO_LABEL_MGR"); }, [&](QWidget *modal) {
            auto *list = qobject_cast<DialogManageList *>(modal);
            QVERIFY(list);
            for (int r = 0; r < list->listWidget()->count(); ++r)
                shown.append(list->listWidget()->item(r)->text());
            if (list->listWidget()->count() > 0) {
                // The first row is expected to be a system set, for which Delete must be disabled.
                list->listWidget()->setCurrentRow(0);
                QVERIFY(!list->deleteButton()->isEnabled());
            }
            // Accepting ends the modal dialog, which lets the command that opened it return.
            list->accept();
        });
        // Comes before the loop, which uses the same index in both lists.
        QCOMPARE(shown.size(), before.size());
        for (int k = 0; k < before.size(); ++k)
            if (before[k].system)
                QCOMPARE(shown[k], before[k].name + QStringLiteral(" [System]"));
        QCOMPARE(f.doc->loadOutlineLabelSets(), before);
    }

    void renamingToTheSuffixStoresThePlainName()
    {
        LabelFixture f;
        QVERIFY(f.open({labelSet(3, QStringLiteral("Mine"), false)}));
        const QList<OutlineLabelSet> before = f.doc->loadOutlineLabelSets();
        // The row is looked up by id, because the document may list other sets ahead of this one.
        // It relies on the dialog keeping the stored order.
        int row = -1;
        for (int k = 0; k < before.size(); ++k)
            if (before[k].id == 3)
                row = k;
        QVERIFY(row >= 0);
        answerNextModal([&] { f.pick("FO_LABEL_MGR"); }, [&](QWidget *modal) {
            auto *list = qobject_cast<DialogManageList *>(modal);
            QVERIFY(list);
            list->listWidget()->setCurrentRow(row);
            list->renameEdit()->setText(QStringLiteral("X [System]"));
            // The new text is entered with Return before the dialog is accepted.
            QTest::keyClick(list->renameEdit(), Qt::Key_Return);
            list->accept();
        });
        // Typed as "X [System]", stored as "X". The set is found by its id, since its name is what
        // changes.
        for (const OutlineLabelSet &set : f.doc->loadOutlineLabelSets())
            if (set.id == 3)
                QCOMPARE(set.name, QStringLiteral("X"));
    }

    void newSetIsSavedAndARefusalIsTold()
    {
        LabelFixture f;
        QVERIFY(f.open());
        // The document may bring sets of its own, so the new one is counted from here.
        const int before = int(f.doc->loadOutlineLabelSets().size());
        QVERIFY(answerNextModal([&] { f.pick("FO_LABEL_NEW"); }, [](QWidget *modal) {
            auto *dialog = qobject_cast<DialogOutlineLabels *>(modal);
            QVERIFY(dialog);
            QVERIFY(!dialog->idField());
            // Column 3 of the first row holds the scheme, and its entry 4 is the one stored as
            // "a,b,c" below. Level 2 is left alone, so its suffix shows what a new set starts
            // with.
            auto *scheme = qobject_cast<QComboBox *>(dialog->table()->cellWidget(0, 3));
            scheme->setCurrentIndex(4);
            dialog->accept();
        }));
        const QList<OutlineLabelSet> sets = f.doc->loadOutlineLabelSets();
        QCOMPARE(int(sets.size()), before + 1);
        QCOMPARE(sets.last().name, QStringLiteral("New Label Set"));
        QCOMPARE(sets.last().labels.size(), 9);
        QCOMPARE(sets.last().labels[0].label, QStringLiteral("a,b,c"));
        QCOMPARE(sets.last().labels[1].suffix, QStringLiteral("."));
        f.window->onLabelSetChosen(sets.last().id);
        QVERIFY(f.showChecked());
        keepPicture(f.window.get(), QStringLiteral("labels-abc"));

        // Set only now, after the first save has gone through; "sets" is the state that must
        // survive the refusal.
        QVERIFY(f.refuse("outline_label_sets"));
        // The editor is accepted, then the warning that follows is read and closed.
        QString warning;
        // The command blocks until its dialogs are closed, so a timer answers them from inside
        // their event loops. It fires repeatedly because two come in turn: the editor, which is
        // accepted, and then the warning.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal)
                return;
            if (qobject_cast<DialogOutlineLabels *>(modal)) {
                modal->accept();
                return;
            }
            warning = modal->windowTitle();
            modal->reject();
        });
        watch.start();
        f.pick("FO_LABEL_NEW");
        watch.stop();
        QCOMPARE(warning, QStringLiteral("Outline Labels"));
        QCOMPARE(f.doc->loadOutlineLabelSets(), sets);
    }

    void outlineStylesBecomeTheNotepadsOwn()
    {
        LabelFixture f;
        QVERIFY(f.open());
        OutlineLevelStyle wide;
        wide.level = 1;
        wide.italic = true;
        // Saved under -1, not under the notepad's id. The notepad has no styles of its own yet, so
        // the dialog is expected to start from these.
        QVERIFY(f.doc->saveOutlineStyles({wide}, -1));
        const int notepadId = f.files->openNotepadAt(f.files->currentNotepadIndex())->id;
        QString title;
        QVERIFY(answerNextModal([&] { f.pick("FO_OUTLINESTYLE"); }, [&](QWidget *modal) {
            auto *dialog = qobject_cast<DialogOutlineStyles *>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            // Column 4 is italic and column 3 bold, and the row is the level. The tick in row 1
            // comes from the styles saved above; the one in row 2 is the user's change.
            QVERIFY(qobject_cast<QCheckBox *>(dialog->table()->cellWidget(1, 4))->isChecked());
            qobject_cast<QCheckBox *>(dialog->table()->cellWidget(2, 3))->setChecked(true);
            dialog->accept();
        }));
        QVERIFY(title.startsWith(QStringLiteral("Outline Styles — ")));
        const QList<OutlineLevelStyle> own = f.doc->loadOutlineStyles(notepadId);
        // Saving stores all nine levels for the notepad, not just the changed one, so the italic
        // taken over at level 1 becomes its own as well.
        QCOMPARE(own.size(), 9);
        QVERIFY(own[1].italic);
        QVERIFY(own[2].bold);

        // A refused save is told, and what the notepad had stays.
        QVERIFY(f.refuse("metadata"));
        // refuse() stops inserts only. The notepad's styles are already stored by now, so a save
        // might update them instead, and both ways have to be closed.
        QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*f.doc).connection(),
                              "CREATE TEMP TRIGGER refuseupdate BEFORE UPDATE ON metadata "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QString warning;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // With no dialog open the cast gives null and neither branch runs. Ticking bold at
            // level 3 gives the refused save a real change to lose.
            if (auto *styles = qobject_cast<DialogOutlineStyles *>(modal)) {
                qobject_cast<QCheckBox *>(styles->table()->cellWidget(3, 3))->setChecked(true);
                styles->accept();
            } else if (modal) {
                warning = modal->windowTitle();
                modal->reject();
            }
        });
        watch.start();
        f.pick("FO_OUTLINESTYLE");
        watch.stop();
        QCOMPARE(warning, QStringLiteral("Outline Styles"));
        // Equal to the list read after the first save, so the bold just ticked at level 3 did not
        // reach the document.
        QCOMPARE(f.doc->loadOutlineStyles(notepadId), own);
    }
};

QTEST_MAIN(TestOutlineLabelCommands)
#include "tst_outlinelabelcommands.moc"
