// The Format menu's character commands and touch-ups driven through the main
// window on an opened document: what the file holds afterwards, what Undo
// brings back, and what the menus list.

#include "app/mainwindow.h"
#include "app/touchupeditor.h"
#include "commands/commandtable.h"
#include "formatting/characterformat.h"
#include "formatting/dialogs/dialogcharacterformat.h"
#include "formatting/richtext.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/touchup.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmanagelist.h"

#include "filevalue.h"
#include "nextmodal.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>

#include <sqlite3.h>

#include <memory>

namespace {

// Three top-level items A, B, C; B is bold and has two runs.
struct FormatFixture
{
    // Declared first and therefore destroyed last: the window lets go of the file before the
    // directory is deleted.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<MainWindow> window;
    // The document, panel and view belong to the window and are set by open(); they must not be
    // used after a false return.
    LarkDocument *doc = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkOutlineView *view = nullptr;
    LarkGid a = 0, b = 0, c = 0, empty = 0;

    // Writes the three items with one document, then opens the file in a shown window. It reports
    // failure as a bool because QVERIFY would only leave this helper, so each test wraps the call
    // in QVERIFY.
    bool open()
    {
        path = dir.filePath(QStringLiteral("f.lark"));
        {
            // Destroyed at the end of the scope, before the window opens the same path.
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            // Each item is inserted after the one before it, so the rows run A, B, C, which
            // selectAllThree() relies on.
            a = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Alpha"));
            b = d.insertItem(a, LarkDocument::InsertPlace::After, QStringLiteral("Bravo item"));
            c = d.insertItem(b, LarkDocument::InsertPlace::After, QStringLiteral("Charlie"));
            FormatRun second;
            // Character 6 of "Bravo item" is the "i" of "item". The run sets only the family, so a
            // style command has to add its own style bit without losing the font.
            second.charPos = 6;
            second.styleMask = RunSetsFamily;
            second.fontFamily = QStringLiteral("Mono");
            FormatRun base;
            // Flag 1 is bold. Item flags and runs are stored separately, so both calls are needed
            // for a bold item with two runs.
            if (!LarkDocumentAccess::db(d).updateItemFormatFlags(b, 1) || !d.saveFormatRuns(b, {base, second}))
                return false;
        }
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        // Focus and editing need a window that is really on screen; the wait gives up with false
        // after its timeout.
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->openFile(path);
        LarkFileWindow *files = window->activeFileWindow();
        doc = files ? files->document() : nullptr;
        panel = files ? files->currentViewPanel() : nullptr;
        // Each pointer is taken only if the one before it exists, so the single check of view
        // below covers the whole chain.
        view = panel ? panel->mainView() : nullptr;
        if (!view)
            return false;
        view->setFocus();
        closeEditor();
        return true;
    }

    // What the editor holds is saved when a command formats the items; the
    // tests start from what the file holds then.
    void closeEditor()
    {
        // There may be no editor yet, so the pointer is tested first.
        if (LarkCellEditor *editor = panel->cellEditor())
            editor->commit(true);
    }

    // Triggers a command through its action, as the menu does, and fails if the action is missing
    // or disabled. QVERIFY2 leaves only this helper: the failure is recorded, but the calling test
    // runs on.
    void pick(const char *command)
    {
        QAction *action = window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }

    // Selects A to C with the given item as the current one. The choice matters for toggles: with
    // bold B as current, Bold switches the style off for all three.
    void selectAllThree(LarkGid current)
    {
        view->setCurrentItem(current);
        view->selectRange(view->rowOf(a), view->rowOf(c), false);
    }

    // format_flags as the file holds them.
    int storedFlags(LarkGid gid) const
    {
        // A failed read gives -1, which cannot be mistaken for the flag value 0 of a plain item.
        bool ok = false;
        const QString sql = QStringLiteral("SELECT format_flags FROM items WHERE gid = %1").arg(gid);
        const int value = fileValue(path, sql).toInt(&ok);
        return ok ? value : -1;
    }

    QList<FormatRun> storedRuns(LarkGid gid) const
    {
        // A second document reads the file afresh, so the result shows what was saved and not what
        // the window holds in memory. The gid must exist in the file, since the item pointer is
        // not tested.
        LarkDocument reader;
        return reader.open(path) ? reader.model().item(gid)->formatRuns : QList<FormatRun>();
    }

    bool refuseWrites()
    {
        // A TEMP trigger belongs to this connection alone and is not stored in the file. It aborts
        // each UPDATE that names format_flags, while reading through storedFlags() goes on
        // working.
        return sqlite3_exec(LarkDocumentAccess::db(*doc).connection(),
                            "CREATE TEMP TRIGGER refuse BEFORE UPDATE OF format_flags ON items "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                            nullptr, nullptr, nullptr)
            == SQLITE_OK;
    }

    // Separators are written as "|" so that one list comparison also checks the grouping. A path
    // without a menu gives an empty list.
    QStringList menuTexts(const char *path) const
    {
        QStringList out;
        if (QMenu *menu = window->menuByPath(QLatin1String(path)))
            for (QAction *entry : menu->actions())
                out.append(entry->isSeparator() ? QStringLiteral("|") : entry->text());
        return out;
    }

    // Finds the first entry whose text matches exactly, or returns null, so callers test the
    // result before triggering it.
    QAction *menuEntry(const char *path, const QString &text) const
    {
        if (QMenu *menu = window->menuByPath(QLatin1String(path)))
            for (QAction *entry : menu->actions())
                if (entry->text() == text)
                    return entry;
        return nullptr;
    }
};

} // namespace

// Each test opens its own FormatFixture, so no test depends on what another left in the file.
class TestFormatCommands : public QObject
{
    Q_OBJECT

private slots:
    void toggles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("startB");
        QTest::addColumn<int>("expected");
        QTest::newRow("bold from the bold current item") << "FO_BOLD" << 1 << 0;
        // Superscript is 32 and subscript 64, and the two exclude each other: setting one on an
        // item that has the other must clear it, not give 96.
        QTest::newRow("superscript on subscript") << "FO_SUPERSCRIPT" << 64 << 32;
        QTest::newRow("subscript on superscript") << "FO_SUBSCRIPT" << 32 << 64;
        QTest::newRow("plain") << "FO_PLAIN" << 3 << 0;
    }
    void toggles()
    {
        QFETCH(QString, command);
        QFETCH(int, startB);
        QFETCH(int, expected);
        FormatFixture f;
        QVERIFY(f.open());
        // Model and file are set to the same start value, so the command and the later Undo begin
        // from a consistent item.
        LarkDocumentAccess::model(*f.doc).mutableItem(f.b)->format_flags = quint8(startB);
        QVERIFY(LarkDocumentAccess::db(*f.doc).updateItemFormatFlags(f.b, startB));
        f.selectAllThree(f.b);
        f.closeEditor();
        // Kept as a copy to compare with after Undo, because the command rewrites the runs.
        const QList<FormatRun> runsBefore = f.doc->model().item(f.b)->formatRuns;
        // The temporary byte array lives until the end of this statement, long enough for pick()
        // to use its pointer.
        f.pick(command.toLatin1().constData());
        keepPicture(f.window.get(), QStringLiteral("format-") + command);
        // All three items end alike although they started differently: for superscript, B goes
        // from 64 to 32 and A and C from 0 to 32.
        for (LarkGid gid : {f.a, f.b, f.c}) {
            QCOMPARE(int(f.doc->model().item(gid)->format_flags), expected);
            QCOMPARE(f.storedFlags(gid), expected);
        }
        const QList<FormatRun> runs = f.storedRuns(f.b);
        // Both runs survive, and each one now carries the style itself; otherwise the text from
        // character 6 on could keep its old look.
        QCOMPARE(runs.size(), 2);
        for (const FormatRun &r : runs) {
            QCOMPARE(r.styleFlags, expected);
            QVERIFY(r.styleMask & RunSetsStyle);
        }
        QCOMPARE(runs[1].fontFamily, QStringLiteral("Mono"));
        // One Undo step brings every item back.
        f.pick("ED_UNDO");
        // Checked in the file as well as in the model, since an Undo that restored only one would
        // leave them apart until the next opening.
        QCOMPARE(f.storedFlags(f.a), 0);
        QCOMPARE(f.storedFlags(f.b), startB);
        QCOMPARE(f.doc->model().item(f.b)->formatRuns, runsBefore);
        QCOMPARE(f.storedRuns(f.b), runsBefore);
        QVERIFY(f.doc->model().item(f.a)->formatRuns.isEmpty());
    }

    void boldOverManyItems()
    {
        // Enough items that the edit's writes move the model's item records
        // while the command still walks the selection.
        FormatFixture f;
        QVERIFY(f.open());
        LarkGid last = f.c;
        // Adds 400 items in a chain behind Charlie, which makes 403 rows with "Item 399" last.
        for (int k = 0; k < 400; ++k)
            last = f.doc->insertItem(last, LarkDocument::InsertPlace::After, QStringLiteral("Item %1").arg(k));
        // The items were inserted through the document directly, so the view is refreshed before
        // rows are selected.
        f.view->refresh();
        // Alpha is not bold, so the command switches bold on for the whole selection; Bravo,
        // already bold, stays at 1.
        f.view->setCurrentItem(f.a);
        f.view->selectRange(0, f.view->rowCount() - 1, false);
        f.pick("FO_BOLD");
        QCOMPARE(f.storedFlags(last), 1);
        QCOMPARE(f.storedFlags(f.b), 1);
        QCOMPARE(f.doc->model().item(last)->text, QStringLiteral("Item 399"));
    }

    void refusedWriteChangesNothing()
    {
        FormatFixture f;
        QVERIFY(f.open());
        // With plain Alpha as current item the command would set bold, so an unchanged 0 shows
        // that the write was refused.
        f.selectAllThree(f.a);
        QVERIFY(f.refuseWrites());
        f.pick("FO_BOLD");
        for (LarkGid gid : {f.a, f.b, f.c})
            QCOMPARE(f.storedFlags(gid), gid == f.b ? 1 : 0);
        // The model must stay as it was too, or the window would show formatting that the file
        // does not hold.
        QCOMPARE(int(f.doc->model().item(f.a)->format_flags), 0);
        QVERIFY(f.doc->model().item(f.a)->formatRuns.isEmpty());
        QCOMPARE(f.window->statusBarWidget()->currentMessage(),
                 QStringLiteral("Could not save the formatting. The previously saved formatting was kept."));
    }

    void colorMenuAndDialogStoreBlackDifferently()
    {
        FormatFixture f;
        QVERIFY(f.open());
        f.view->setCurrentItem(f.a);
        QAction *black = f.menuEntry("Format/Color", QStringLiteral("Black"));
        QVERIFY(black);
        black->trigger();
        // value(0) gives a default run if none was stored, so a missing run fails the comparisons
        // instead of reading past the list.
        FormatRun base = f.storedRuns(f.a).value(0);
        QCOMPARE(base.colorR, 0);
        QCOMPARE(base.colorB, 0);
        // Black from the menu is a real colour, 0 with the colour bit set. The dialog below treats
        // black as no colour: -1 with the bit cleared.
        QVERIFY(base.styleMask & RunSetsColor);

        // The dialog with black takes the colour away again, keeping the family.
        QVERIFY(answerNextModal([&] { f.pick("FO_CHARACTER"); }, [](QWidget *modal) {
            auto *dialog = qobject_cast<DialogCharacterFormat *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Character"));
            // Only the size is edited; the colour stays at the black the menu command stored.
            dialog->sizeEdit()->setText(QStringLiteral("14"));
            dialog->accept();
        }));
        keepPicture(f.window.get(), QStringLiteral("format-character-14"));
        base = f.storedRuns(f.a).value(0);
        QCOMPARE(base.colorR, -1);
        QVERIFY(!(base.styleMask & RunSetsColor));
        QCOMPARE(base.fontSize, 14);
        QVERIFY(base.styleMask & RunSetsFamily);
    }

    void fontWithoutCurrentItemChangesTheViewOnly()
    {
        FormatFixture f;
        QVERIFY(f.open());
        // With neither a current item nor a selection there is nothing to format, so the font goes
        // to the view.
        f.view->setCurrentItem(0);
        f.view->clearSelection();
        f.window->applyFontFamily(QStringLiteral("Courier New"));
        QCOMPARE(f.view->font().family(), QStringLiteral("Courier New"));
        // Bravo is left out because the fixture already gave it runs.
        for (LarkGid gid : {f.a, f.c})
            QVERIFY(f.storedRuns(gid).isEmpty());
        QCOMPARE(f.window->options().fontMru.value(0), QStringLiteral("Courier New"));
    }

    void fontMenuListsBaseThenRecent()
    {
        FormatFixture f;
        QVERIFY(f.open());
        // Emptied first, since recent fonts from the settings would change the expected list.
        f.window->options().fontMru = {};
        for (const char *family : {"arial", "Times New Roman", "Serif"})
            f.window->addRecentFont(QLatin1String(family));
        // The newest font comes first, so Serif stands before arial. Times New Roman is already in
        // the base group and is not repeated, while "arial" differs from "Arial" by case and is
        // listed. The comparison is retried because the menu may be updated later.
        QTRY_COMPARE(f.menuTexts("Format/Font"),
                     QStringList({"Arial", "Times New Roman", "Courier New", "|", "Serif", "arial", "|",
                                  "More Fonts..."}));
        QCOMPARE(f.menuTexts("Format/Size").size(), 25);
        QCOMPARE(f.menuTexts("Format/Size").first(), QStringLiteral("6"));
        const QStringList colors = f.menuTexts("Format/Color");
        QCOMPARE(colors.size(), 16);
        QCOMPARE(colors.at(7), QStringLiteral("Gray"));
        QCOMPARE(colors.last(), QStringLiteral("More Colors..."));
        QAction *more = f.menuEntry("Format/Color", QStringLiteral("More Colors..."));
        QString title;
        // The title is copied while the dialog is open, as the dialog may be gone once the trigger
        // returns.
        QVERIFY(answerNextModal([&] { more->trigger(); }, [&](QWidget *modal) { title = modal->windowTitle(); }));
        QCOMPARE(title, QStringLiteral("Text Color"));
    }

    void touchUps_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<int>("expected");
        // The item starts at 3. Mask 0x4 applies bold, here off, so 3 loses bit 1 and 2 remains.
        QTest::newRow("bold off, no editor") << 0x4 << false << false << 2;
        // Both scripts are asked for at once and superscript wins: 3 plus 32 gives 35, without 64.
        QTest::newRow("superscript and subscript") << (0x80 | 0x100) << false << false << (1 | 2 | 32);
    }
    void touchUps()
    {
        QFETCH(int, mask);
        QFETCH(bool, bold);
        QFETCH(bool, editorOpen);
        QFETCH(int, expected);
        Q_UNUSED(editorOpen);
        FormatFixture f;
        QVERIFY(f.open());
        LarkDocumentAccess::model(*f.doc).mutableItem(f.c)->format_flags = 3;
        QVERIFY(LarkDocumentAccess::db(*f.doc).updateItemFormatFlags(f.c, 3));
        f.view->setCurrentItem(f.c);
        f.closeEditor();
        const QList<FormatRun> runsBefore = f.storedRuns(f.c);
        TouchUp t;
        t.formatMask = mask;
        t.bold = bold;
        // Both styles follow the superscript bit: on for the second data row, off for the first,
        // where the mask does not apply them anyway.
        t.superscript = t.subscript = mask & 0x80;
        f.window->applyTouchUp(t);
        QCOMPARE(f.storedFlags(f.c), expected);
        const QList<FormatRun> runs = f.storedRuns(f.c);
        // Charlie had no runs, so the touch-up creates one that starts at character 0 and carries
        // the same flags as the item.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].charPos, 0);
        QCOMPARE(runs[0].styleFlags, expected);
        f.pick("ED_UNDO");
        QCOMPARE(f.storedFlags(f.c), 3);
        QCOMPARE(f.storedRuns(f.c), runsBefore);
    }

    void touchUpInTheEditorSetsOnlyItsStyles()
    {
        FormatFixture f;
        QVERIFY(f.open());
        f.view->setCurrentItem(f.b);
        // Sends the view's own double-click signal to open the editor the way a user would;
        // editing may begin later, hence the wait below.
        emit f.view->itemDoubleClicked(f.b, f.view->currentColumn());
        LarkCellEditor *editor = f.panel->cellEditor();
        QTRY_VERIFY(editor->isEditing());
        LarkTextEditImpl *edit = editor->richTextEditor();
        QTextCursor cursor = edit->textCursor();
        cursor.select(QTextCursor::Document);
        QTextCharFormat on;
        on.setFontWeight(QFont::Bold);
        on.setFontItalic(true);
        cursor.mergeCharFormat(on);
        // textCursor() returns a copy, so the selection reaches the editor only when the cursor is
        // set again. The touch-up then works on the whole text.
        edit->setTextCursor(cursor);
        // Bold off is applied; the underline it holds but does not apply, and
        // the italic it does not name, stay as they are.
        TouchUp t;
        t.formatMask = 0x4;
        t.underline = true;
        f.window->applyTouchUp(t);
        const QTextCharFormat now = edit->textCursor().charFormat();
        QVERIFY(now.fontWeight() < QFont::Bold);
        QVERIFY(now.fontItalic());
        QVERIFY(!now.fontUnderline());
        QCOMPARE(f.storedFlags(f.b), 1); // nothing written until the editor commits
    }

    // The dialog first showed Serif 10, regular, no effects, black.
    void editorRecordsTheMask_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("strikeOut");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("oldMask");
        QTest::addColumn<int>("mask");
        QTest::newRow("nothing changed") << 10 << false << false << QColor(Qt::black) << 0 << 0;
        QTest::newRow("strikeout ticked") << 10 << false << true << QColor(Qt::black) << 0 << 0x20;
        // The bits add up: 0x4 for bold and 0x40 for colour give 0x44.
        QTest::newRow("bold and red") << 10 << true << false << QColor(Qt::red) << 0 << 0x44;
        QTest::newRow("size changed") << 12 << false << false << QColor(Qt::black) << 0 << 0x2;
        // 0x1C was recorded earlier and nothing differs from what the dialog first showed, so the
        // bits are kept.
        QTest::newRow("kept from before") << 10 << false << false << QColor(Qt::black) << 0x1C << 0x1C;
        // Black clears the colour bit even though the colour did not change while the dialog was
        // open.
        QTest::newRow("black drops colour") << 10 << false << false << QColor(Qt::black) << 0x40 << 0;
    }
    void editorRecordsTheMask()
    {
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, strikeOut);
        QFETCH(QColor, color);
        QFETCH(int, oldMask);
        QFETCH(int, mask);
        CharacterFormat shown;
        shown.font = QFont(QStringLiteral("Serif"), 10);
        shown.color = QColor(Qt::black);
        // Starts as a copy, so only the columns that differ from the first state can add a bit to
        // the mask.
        CharacterFormat format = shown;
        format.font.setPointSize(size);
        format.bold = bold;
        format.strikeOut = strikeOut;
        format.color = color;
        TouchUp t;
        t.formatMask = oldMask;
        takeCharacterFormat(t, format, shown);
        QCOMPARE(t.formatMask, mask);
        QCOMPARE(t.strikethrough, strikeOut);
    }

    void newTouchUpFromTheMenuAppliesToTheCurrentItem()
    {
        FormatFixture f;
        QVERIFY(f.open());
        QVERIFY(answerNextModal([&] { f.pick("FO_TOUCHUP_NEW"); }, [](QWidget *modal) {
            auto *dialog = qobject_cast<DialogCharacterFormat *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Touch Up — New Touch Up"));
            // Adds its own "Bold" entry and selects it, so the test does not depend on the styles
            // the font offers.
            dialog->styleList()->addItem(QStringLiteral("Bold"));
            dialog->styleList()->setCurrentRow(dialog->styleList()->count() - 1);
            dialog->accept();
        }));
        QCOMPARE(f.doc->loadTouchUps().size(), 1);
        QMenu *menu = f.window->menuByPath(QStringLiteral("Format/Touch Ups"));
        QVERIFY(menu);
        // The menu is never opened here, so the signal is sent by hand to have its entries brought
        // up to date.
        emit menu->aboutToShow();
        QAction *entry = f.menuEntry("Format/Touch Ups", QStringLiteral("New Touch Up"));
        QVERIFY(entry && entry->isEnabled());
        f.view->setCurrentItem(f.a);
        entry->trigger();
        // Triggering the entry writes flag 1, which shows that the bold chosen in the dialog was
        // saved with the touch-up.
        QCOMPARE(f.storedFlags(f.a), 1);
    }

    void manageKeepsADeletionSavedByNew()
    {
        FormatFixture f;
        QVERIFY(f.open());
        TouchUp one;
        one.id = 0;
        one.name = QStringLiteral("One");
        TouchUp two = one;
        two.id = 1;
        two.name = QStringLiteral("Two");
        // Saved before the manager opens, so its list starts with One in row 0 and Two in row 1.
        QVERIFY(f.doc->saveTouchUps({one, two}));
        answerNextModal([&] { f.pick("FO_TOUCHUP_MGR"); }, [&](QWidget *modal) {
            auto *list = qobject_cast<DialogManageList *>(modal);
            QVERIFY(list);
            list->listWidget()->setCurrentRow(0);
            list->deleteButton()->click();
            // A second modal opens from inside the first one's handler, so the waiting is nested:
            // New blocks until its editor is accepted, and only then is the manager rejected.
            QVERIFY(answerNextModal([&] { list->newButton()->click(); },
                                    [](QWidget *editor) { qobject_cast<QDialog *>(editor)->accept(); }));
            list->reject();
        });
        QStringList names;
        for (const TouchUp &t : f.doc->loadTouchUps())
            names.append(t.name);
        // Rejecting the manager does not bring One back, because New had already saved the list
        // with the deletion in it.
        QCOMPARE(names, QStringList({"Two", "New Touch Up"}));
    }

    void characterMapWithoutAnEditorInsertsNothing()
    {
        FormatFixture f;
        QVERIFY(f.open());
        // open() has closed the editor, so there is no text cursor to insert at and the item's
        // text must stay equal to this copy.
        const QString before = f.doc->model().item(f.a)->text;
        answerNextModal([&] { f.pick("ED_INS_CHARMAP"); }, [](QWidget *modal) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->accept();
        });
        QCOMPARE(f.doc->model().item(f.a)->text, before);
        QVERIFY(!f.panel->cellEditor() || !f.panel->cellEditor()->isEditing());
    }

    void characterMapReopensAClosedEditor()
    {
        FormatFixture f;
        QVERIFY(f.open());
        f.view->setCurrentItem(f.c);
        emit f.view->itemDoubleClicked(f.c, f.view->currentColumn());
        LarkCellEditor *editor = f.panel->cellEditor();
        // The editor must really be open here, or closing it in the handler below would not test
        // the reopening.
        QTRY_VERIFY(editor->isEditing());
        editor->moveCursorToTextEdge(true);
        QVERIFY(answerNextModal([&] { f.pick("ED_INS_CHARMAP"); }, [&](QWidget *modal) {
            // The editor closes while the picker runs.
            editor->commit(true);
            // The picker's widgets are looked up by object name, so renaming them there makes this
            // test fail at the check below.
            auto *chars = modal->findChild<QLineEdit *>(QStringLiteral("charactersEdit"));
            auto *insert = modal->findChild<QPushButton *>(QStringLiteral("insertButton"));
            QVERIFY(chars && insert);
            chars->setText(QStringLiteral(u"\u00A9\u00AE"));
            insert->click();
        }));
        // The same editor object is open again on Charlie, and the two characters are in its text
        // rather than lost with the closed editor.
        QVERIFY(editor->isEditing());
        QCOMPARE(editor->editedItem(), f.c);
        QVERIFY(editor->richTextEditor()->toPlainText().contains(QStringLiteral(u"\u00A9\u00AE")));
    }
};

QTEST_MAIN(TestFormatCommands)
#include "tst_formatcommands.moc"
