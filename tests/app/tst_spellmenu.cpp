// The item menu's spelling section in the running main window: which words get it,
// what it offers, and what its three kinds of entry do.

#include "app/mainwindow.h"
#include "app/spellcheckitems.h"
#include "filevalue.h"
#include "spellwindow.h"
#include "platform/settingspaths.h"
#include "spelling/larkspellchecker.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

namespace {

// Flattens one level of a menu into strings, with "-" for a separator, so that a section can be
// compared with a plain list. A submenu shows up only as its title.
QStringList captions(const QMenu *menu)
{
    QStringList out;
    for (const QAction *action : menu->actions())
        out.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return out;
}

// Gives the spelling submenu only when it is the very first action and is titled "Spell"; a
// section further down counts as missing. Null, also for an empty menu, is how the tests recognise
// that no section was offered.
QMenu *spellMenu(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    return !actions.isEmpty() && actions.first()->menu() && actions.first()->text() == QLatin1String("Spell")
        ? actions.first()->menu()
        : nullptr;
}

// Compares the whole text, so a caption with an ampersand or a shortcut after a tab has to be
// given with them. The first match wins; null when there is none.
QAction *entry(QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// The words of the editor that carry the red spell-check underline.
QStringList underlinedSpellMenu(QTextEdit *edit)
{
    QStringList words;
    // Only the first block is read, which is enough for one-line items. The formats come from the
    // block's layout, where a syntax highlighter puts its formats, and not from the document's own
    // character formats.
    const QTextBlock block = edit->document()->firstBlock();
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            words.append(block.text().mid(range.start, range.length));
    return words;
}

// The runs made here differ only in charPos, so the tests can follow each of them by its position
// alone.
FormatRun boldAt(int pos)
{
    FormatRun r;
    r.charPos = pos;
    r.styleMask = 4;
    r.styleFlags = 1;
    return r;
}

} // namespace

// A test opens a fresh file with open(), builds the item menu with menuAt(pointAt(...)), and then
// reads its captions or triggers an entry. The menu is not shown for this, so the document can be
// changed between building it and choosing from it. Results are checked in the model and often in
// the file as well.
class TestSpellMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counted up before use, so the first file is menu1.lkb and no two tests share one.
    int m_files = 0;
    SpellWindow m_spell;
    // The three references look into m_spell and therefore have to be declared after it. They
    // follow it when open() puts in a new window, so the tests need not fetch anything again.
    std::unique_ptr<MainWindow> &m_window = m_spell.window;
    const QString &m_path = m_spell.path;
    const QList<LarkGid> &m_gids = m_spell.gids;

    // The window, document and view are looked up on every call and not kept, because each open()
    // and cleanup() replaces them.
    LarkFileWindow *files() const { return m_spell.files(); }
    LarkDocument *doc() const { return m_spell.document(); }
    LarkGridCore *view() const { return files()->currentViewPanel()->currentView(); }
    QString text(int i) const { return m_spell.text(i); }

    void open(const QStringList &texts)
    {
        QVERIFY(m_spell.open(m_dir.filePath(QStringLiteral("menu%1.lkb").arg(++m_files)), texts));
        view()->setFocus();
    }

    // The point of the view over character pos of item i's text (pos may be the
    // text's length: just after its last letter), made the current cell as a right
    // click does; in global coordinates.
    QPoint pointAt(int i, int pos, int column = 0)
    {
        LarkGridCore *v = view();
        const int row = v->rowOf(m_gids.at(i));
        // QVERIFY leaves its function with a plain return, which a function returning a QPoint
        // cannot do, hence the lambda. A failure is recorded, but does not end pointAt itself.
        [&] { QVERIFY(row >= 0); }();
        v->setCurrentCell(m_gids.at(i), row, column);
        // The point is always looked for in column 0; the column argument decides only which cell
        // is current. The "folder column" row thus clicks over "teh" and still expects no spelling
        // section.
        const QRect cell = v->cellRect(row, 0);
        // The scan runs along the middle line of the cell, pixel by pixel from the left. The point
        // returned is one pixel to the right of the first hit, away from the border with the
        // position before.
        const int y = cell.center().y();
        // The first x that the view reads as character position pos.
        for (int x = cell.left(); x < cell.right(); ++x)
            if (v->textPositionAt(row, QPoint(x, y)) == pos)
                return v->mapToGlobal(QPoint(x + 1, y));
        [] { QFAIL("no point shows that position"); }();
        return {};
    }

    // The item menu for a right click at the point.
    std::unique_ptr<QMenu> menuAt(QPoint global)
    {
        // The context is worked out from the point first and the menu is built from it. The caller
        // owns the menu and has to keep it alive while it uses the entries.
        return std::unique_ptr<QMenu>(m_window->createItemContextMenu(m_window->buildSpellMenuContext(global)));
    }

private slots:
    // The list also serves the other tests: "quick" is the correction of "qick", and "brown" and
    // "browns" belong to the replacement test. Of the eight words near "teh", the one with the
    // largest number, "the 500", is expected first.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Eight words one edit from "teh", so the menu has more than six to offer.
        QVERIFY(startSpellTests("tst_spellmenu", m_dir.filePath(QStringLiteral("prog")),
                                "the 500\ntea 90\nten 80\ntee 70\nted 60\ntel 50\ntex 40\ntem 30\nword 30\n"
                                "quick 60\nbrown 40\nbrowns 30\nfox 40\nwords 20\n"));
    }

    // Qt Test calls this after every test and every data row, failed ones too. The checker is
    // shared by the whole process, so the "checker off" row would otherwise leave it off for all
    // tests that follow.
    void cleanup()
    {
        m_window.reset();
        LarkSpellChecker::instance().setEnabled(true);
    }

    // Positions count from 0: in "quick teh fox" the word "teh" covers 6 to 8, so 7 is its middle
    // letter, while 2 falls in the correct word "quick".
    void spellingSection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("checkerOn");
        QTest::addColumn<QString>("word");       // empty: no spelling section
        QTest::addColumn<QString>("firstEntry"); // the first suggestion

        QTest::newRow("misspelt") << "quick teh fox" << 7 << 0 << true << "teh" << "the";
        QTest::newRow("capitals") << "quick TEH fox" << 7 << 0 << true << "TEH" << "THE";
        QTest::newRow("initial capital") << "Teh fox" << 1 << 0 << true << "Teh" << "The";
        // The text is nine characters long, so 9 is the place behind the last letter, which still
        // counts as a click on the word.
        QTest::newRow("just after the word") << "quick teh" << 9 << 0 << true << "teh" << "the";
        // The ending 's is no part of the word that is corrected: the first suggestion is "word",
        // not "word's".
        QTest::newRow("apostrophe s") << "wordd's fox" << 2 << 0 << true << "wordd" << "word";
        QTest::newRow("correct word") << "quick teh fox" << 2 << 0 << true << "" << "";
        QTest::newRow("word with a digit") << "teh2 fox" << 1 << 0 << true << "" << "";
        QTest::newRow("folder column") << "quick teh fox" << 7 << 1 << true << "" << "";
        QTest::newRow("checker off") << "quick teh fox" << 7 << 0 << false << "" << "";
    }

    // The word column works as a switch: empty means that no section may appear, "teh" adds the
    // check on the number of suggestions, and a word all in capitals adds the check on their case.
    void spellingSection()
    {
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(int, column);
        QFETCH(bool, checkerOn);
        QFETCH(QString, word);
        QFETCH(QString, firstEntry);
        open({text});
        // Set before the menu is built, because the section is decided at that moment.
        LarkSpellChecker::instance().setEnabled(checkerOn);
        std::unique_ptr<QMenu> menu = menuAt(pointAt(0, pos, column));
        QMenu *spell = spellMenu(menu.get());
        if (word.isEmpty()) {
            QVERIFY(!spell);
            // Without a spelling section the menu begins directly with Cut. The text is compared
            // raw: the ampersand marks the access key and the part after the tab is the shortcut.
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("Cu&t\tCtrl+X"));
            return;
        }
        QVERIFY(spell);
        const QStringList entries = captions(spell);
        // Four is the least a section can hold: one suggestion, the separator and the two fixed
        // entries. The check also keeps the index sums below from going wrong on a shorter list.
        QVERIFY2(entries.size() >= 4, qPrintable(entries.join(u'|')));
        QCOMPARE(entries.first(), firstEntry);
        QCOMPARE(entries.mid(entries.size() - 3), (QStringList{"-", "Ignore Spelling", "Add to Dictionary"}));
        QCOMPARE(menu->actions().at(1)->isSeparator(), true);
        QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("Cu&t\tCtrl+X"));
        if (word == QLatin1String("teh"))
            QCOMPARE(entries.size() - 3, 6); // eight corrections, six shown
        // Only the "TEH" row takes the inner check; "Teh" differs from its upper-case form, so
        // there just the first suggestion is compared.
        for (const QString &suggestion : entries.mid(0, entries.size() - 3))
            if (word == word.toUpper())
                QCOMPARE(suggestion, suggestion.toUpper());
    }

    // Without a correction a disabled line takes the place of the suggestions, so it cannot be
    // chosen, while ignoring and adding stay on offer.
    void noSuggestions()
    {
        open({QStringLiteral("qqxzv fox")});
        std::unique_ptr<QMenu> menu = menuAt(pointAt(0, 1));
        QMenu *spell = spellMenu(menu.get());
        QVERIFY(spell);
        QCOMPARE(captions(spell), (QStringList{"No spelling suggestions", "-", "Ignore Spelling", "Add to Dictionary"}));
        QVERIFY(!spell->actions().first()->isEnabled());
    }

    // Follows one replacement through the model, the file, an open editor and undo. The new word
    // is two characters longer, so everything behind it has to move: the run at 9 goes to 11,
    // while the runs at 0 and 4, at or before the start of the word, stay.
    void suggestionReplacesTheWord()
    {
        // A four-letter word becomes a six-letter one.
        open({QStringLiteral("the brwn fox"), QStringLiteral("other")});
        // The runs begin at the line, at "brwn" and at "fox". They are put straight into the
        // model, so the save on the next line is needed to have them in the file too.
        LarkDocumentAccess::model(*doc()).mutableItem(m_gids.at(0))->formatRuns = {boldAt(0), boldAt(4), boldAt(9)};
        QVERIFY(doc()->saveFormatRuns(m_gids.at(0), doc()->model().item(m_gids.at(0))->formatRuns));
        // An editor open on the item follows the change and keeps its place after it.
        LarkCellEditor *editor = files()->currentViewPanel()->cellEditor();
        std::unique_ptr<QMenu> menu = menuAt(pointAt(0, 5));
        editor->beginEdit(m_gids.at(0), 0, 3, text(0), QRect(40, 60, 400, 20));
        QVERIFY(editor->isEditing());
        // The suggestions are one edit away; the entry's correction is the shared one.
        QVERIFY(entry(spellMenu(menu.get()), QStringLiteral("brown")));
        // 4 and 8 enclose "brwn", the end not included. The call is made directly because "browns"
        // is two edits from "brwn" and so is not among the menu's suggestions.
        QVERIFY(m_window->replaceSpellingWord(doc(), view(), m_gids.at(0), 4, 8, QStringLiteral("brwn"),
                                              QStringLiteral("browns")));
        QCOMPARE(text(0), QStringLiteral("the browns fox"));
        QList<int> positions;
        for (const FormatRun &r : doc()->model().item(m_gids.at(0))->formatRuns)
            positions.append(r.charPos);
        QCOMPARE(positions, (QList<int>{0, 4, 11}));
        // Read from the file itself, so a change made only in memory would fail here.
        QCOMPARE(fileValue(m_path, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(m_gids.at(0))),
                 QStringLiteral("the browns fox"));
        QCOMPARE(fileValue(m_path, QStringLiteral("SELECT group_concat(char_pos) FROM format_runs WHERE item_gid = %1")
                                       .arg(m_gids.at(0))),
                 QStringLiteral("0,4,11"));
        QVERIFY(editor->isEditing());
        QCOMPARE(editor->richTextEditor()->toPlainText(), QStringLiteral("the browns fox"));
        // 10 is the end of the new word: start 4 plus the six letters of "browns".
        QCOMPARE(editor->richTextEditor()->textCursor().position(), 10);
        // The editor's own Ctrl+Z has nothing to take back; Edit > Undo brings the old
        // word back.
        QTest::keyClick(editor->richTextEditor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(0), QStringLiteral("the brwn fox"));
        // Undo has to bring back the runs together with the text; the last one returns from 11 to
        // 9.
        QCOMPARE(fileValue(m_path, QStringLiteral("SELECT group_concat(char_pos) FROM format_runs WHERE item_gid = %1")
                                       .arg(m_gids.at(0))),
                 QStringLiteral("0,4,9"));
    }

    // The correction goes to item 0 while item 1 is being edited with text not yet stored. The
    // edit must stay open, on the same item, and keep what was typed.
    void editorOnAnotherItemIsLeftAlone()
    {
        open({QStringLiteral("the qick fox"), QStringLiteral("other words")});
        std::unique_ptr<QMenu> menu = menuAt(pointAt(0, 5));
        LarkCellEditor *editor = files()->currentViewPanel()->cellEditor();
        editor->beginEdit(m_gids.at(1), 0, 3, text(1), QRect(40, 80, 400, 20));
        QTest::keyClicks(editor->richTextEditor(), QStringLiteral(" typed"));
        entry(spellMenu(menu.get()), QStringLiteral("quick"))->trigger();
        QCOMPARE(text(0), QStringLiteral("the quick fox"));
        QVERIFY(editor->isEditing());
        QCOMPARE(editor->editedItem(), m_gids.at(1));
        QVERIFY(editor->richTextEditor()->toPlainText().endsWith(QStringLiteral(" typed")));
        editor->cancelEdit();
    }

    // The number picks the case in the test's switch. An empty message means that the entry gives
    // up without a word, as it does when its target is gone or has changed; a refusal is told in
    // the status bar.
    void staleOrRefusedReplacementChangesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("item deleted") << 0 << "";
        QTest::newRow("text shortened") << 1 << "";
        QTest::newRow("document closed") << 2 << "";
        QTest::newRow("read-only view") << 3 << "Read-only mode — editing is disabled";
        QTest::newRow("locked item") << 4 << "An affected item is locked — unlock it first";
        QTest::newRow("write refused") << 5 << "Could not replace the word. Nothing was changed.";
    }

    void staleOrRefusedReplacementChangesNothing()
    {
        QFETCH(int, how);
        QFETCH(QString, message);
        open({QStringLiteral("the qick fox"), QStringLiteral("other")});
        // The menu is built while the word can still be replaced. The state changes only
        // afterwards, so the entry has to check again when it is triggered.
        std::unique_ptr<QMenu> menu = menuAt(pointAt(0, 5));
        QAction *quick = entry(spellMenu(menu.get()), QStringLiteral("quick"));
        QVERIFY(quick);
        const LarkGid gid = m_gids.at(0);
        QString expected = QStringLiteral("the qick fox");
        switch (how) {
        case 0:
            QVERIFY(doc()->deleteItems({gid}));
            break;
        case 1:
            // "the q" has five characters, while the word found by the click reached from 4 to 8,
            // so its old range now runs past the end of the text.
            expected = QStringLiteral("the q");
            QVERIFY(doc()->setItemText(gid, expected));
            break;
        case 2:
            files()->closeFile();
            break;
        case 3:
            view()->setReadOnly(true);
            break;
        case 4:
            // The flag is set in the model only, which is enough for the check made before the
            // replacement.
            LarkDocumentAccess::model(*doc()).mutableItem(gid)->locked = true;
            break;
        case 5:
            // The trigger makes SQLite abort each UPDATE of the items table. The replacement thus
            // fails at the write, and the text in memory must still be the old one afterwards.
            QVERIFY(execOnFile(m_path, "CREATE TRIGGER no_update BEFORE UPDATE ON items "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
            break;
        }
        // Clears the status bar, so that a message found below can only come from the triggered
        // entry.
        m_window->showStatusMessage(QString(), 0);
        quick->trigger();
        QCOMPARE(m_window->statusBarWidget()->currentMessage(), message);
        // A deleted item and a closed document leave no text to compare.
        if (how != 0 && how != 2) {
            QCOMPARE(text(0), expected);
            QCOMPARE(fileValue(m_path, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(gid)), expected);
        }
    }

    void ignoreAndAddTakeTheUnderlineAway_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("ignore") << "Ignore Spelling";
        QTest::newRow("add") << "Add to Dictionary";
    }

    void ignoreAndAddTakeTheUnderlineAway()
    {
        QFETCH(QString, caption);
        // Each row needs a word of its own: the shared checker outlives the window, so a word
        // accepted in the first row would get no underline in the second.
        const QString word = caption.startsWith(u'I') ? QStringLiteral("zqvi") : QStringLiteral("zqva");
        open({QStringLiteral("the ") + word + QStringLiteral(" fox"), QStringLiteral("other")});
        LarkCellEditor *editor = files()->currentViewPanel()->cellEditor();
        std::unique_ptr<QMenu> menu = menuAt(pointAt(0, 5));
        editor->beginEdit(m_gids.at(0), 0, 3, text(0), QRect(40, 60, 400, 20));
        auto *rich = qobject_cast<QTextEdit *>(editor->richTextEditor());
        // The underline may come only after the event loop has run, so this waits for it. Its
        // removal after the trigger is checked at once, without waiting.
        QTRY_COMPARE(underlinedSpellMenu(rich), QStringList{word});
        entry(spellMenu(menu.get()), caption)->trigger();
        QCOMPARE(underlinedSpellMenu(rich), QStringList());
        QVERIFY(LarkSpellChecker::instance().isCorrect(word));
        editor->cancelEdit();
        if (caption.startsWith(u'A')) {
            // A new run of the program reads the word back from the user dictionary.
            LarkSpellChecker later;
            later.setProgramFolder(m_dir.filePath(QStringLiteral("prog")));
            // The spy has to exist before the load is requested, or the signal could be missed.
            QSignalSpy ready(&later, &LarkSpellChecker::ready);
            later.requestLoad();
            QVERIFY(ready.wait(10000));
            QVERIFY(later.isCorrect(word));
            // Takes the added word off the disk again, so that it does not carry over into a later
            // run.
            QFile::remove(LarkSpellChecker::userDictionaryPath());
        }
    }

    // Checks both ways of collecting: all notepads, where each item goes to the first notepad that
    // reaches it, and the current view alone. With the outline a, b, c, d and notepads starting at
    // c and b, the order is c, d, any blank lines, then b, then a.
    void spellCheckItemsFollowTheNotepads()
    {
        open({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        const LarkGid a = m_gids.at(0), b = m_gids.at(1), c = m_gids.at(2), d = m_gids.at(3);
        LarkFileWindow *window = files();
        QVERIFY(window->openNotepads().size() >= 2);
        // The first notepad starts at c, the second at b; no other notepad starts
        // anywhere new.
        for (int i = 0; i < window->openNotepads().size(); ++i)
            window->openNotepadAt(i)->tliGids = i == 0 ? QList<LarkGid>{c} : i == 1 ? QList<LarkGid>{b, d}
                                                                              : QList<LarkGid>{c};
        QHash<LarkGid, int> notepadOf;
        QList<int> byPosition;
        const QList<LarkGid> all =
            collectSpellCheckItems(doc()->model(), window, nullptr, true, &notepadOf, &byPosition);
        // c and everything after it in the outline (the blank lines to type on
        // among them), then b up to c, then the items no notepad reaches, a among
        // them, unmapped.
        QCOMPARE(all.size(), doc()->model().items.size());
        // Together with the size check this shows that every item is listed exactly once: a
        // duplicate would make the set smaller than the list.
        QCOMPARE(QSet<LarkGid>(all.cbegin(), all.cend()).size(), all.size());
        QCOMPARE(all.mid(0, 2), (QList<LarkGid>{c, d}));
        const qsizetype atB = all.indexOf(b);
        QVERIFY(atB > 1);
        QVERIFY(all.indexOf(a) > atB);
        // The position of b is the border: everything before it belongs to notepad 0, b itself to
        // notepad 1, and what follows has no entry, read here as -1.
        for (qsizetype i = 0; i < all.size(); ++i)
            QCOMPARE(notepadOf.value(all.at(i), -1), i < atB ? 0 : i == atB ? 1 : -1);
        QCOMPARE(byPosition.size(), all.size());
        // The list by position has to agree with the hash, with -1 written out for items that no
        // notepad reaches.
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(byPosition.at(i), notepadOf.value(all.at(i), -1));

        // The current notepad: the view's item rows in row order, each once.
        const QList<LarkGid> rows = collectSpellCheckItems(doc()->model(), window, view(), false, &notepadOf);
        // The expected list is built from the rows themselves: a row whose id has no item in the
        // model is left out, and so is a repeated item.
        QList<LarkGid> itemRows;
        for (int row = 0; row < view()->rowCount(); ++row)
            if (doc()->model().item(view()->rowId(row)) && !itemRows.contains(view()->rowId(row)))
                itemRows.append(view()->rowId(row));
        QCOMPARE(rows, itemRows);
        QCOMPARE(rows.mid(0, 4), (QList<LarkGid>{a, b, c, d}));
        // The first call left a without a notepad, so this value has to come from the second call.
        QCOMPARE(notepadOf.value(a), window->currentNotepadIndex());
    }

    // Tests the way in two halves: the mouse click must make the panel ask for the menu at that
    // very point, and showItemContextMenu, called directly, must show the spelling section first.
    void rightClickOpensTheMenuWithSpellFirst()
    {
        open({QStringLiteral("quick teh fox")});
        const QPoint global = pointAt(0, 7);
        // A right click on the word asks for the item menu there.
        QSignalSpy asked(files()->currentViewPanel(), &LarkViewPanel::outlineContextMenuRequested);
        QTest::mousePress(view(), Qt::RightButton, {}, view()->mapFromGlobal(global));
        QTest::mouseRelease(view(), Qt::RightButton, {}, view()->mapFromGlobal(global));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toPoint(), global);
        // The menu runs modally: it is read and closed from the event loop.
        QStringList shown;
        QTimer watch;
        watch.setInterval(10);
        // showItemContextMenu returns only after its menu has closed, so the timer does the
        // reading and closing while the call is still running. The test on the parent picks the
        // window's own menu and passes over its submenus.
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible() && menu->parent() == m_window.get()) {
                    shown = captions(menu);
                    menu->close();
                }
        });
        watch.start();
        m_window->showItemContextMenu(global);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first(), QStringLiteral("Spell"));
        QCOMPARE(shown.at(2), QStringLiteral("Cu&t\tCtrl+X"));
    }

    void rightClickInTheOpenEditorReadsTheTypedWord()
    {
        open({QStringLiteral("quick fox")});
        LarkCellEditor *editor = files()->currentViewPanel()->cellEditor();
        view()->setCurrentCell(m_gids.at(0), view()->rowOf(m_gids.at(0)), 0);
        editor->beginEdit(m_gids.at(0), 0, 3, text(0), QRect(40, 60, 400, 20));
        QTextEdit *rich = editor->richTextEditor();
        QTextCursor end = rich->textCursor();
        end.movePosition(QTextCursor::End);
        rich->setTextCursor(end);
        QTest::keyClicks(rich, QStringLiteral(" teh"));
        QCOMPARE(text(0), QStringLiteral("quick fox")); // typed, not stored yet
        QTextCursor onWord(rich->document());
        // In "quick fox teh" the word "teh" begins at 10, so 11 lies between its first two
        // letters.
        onWord.setPosition(11);
        const QPoint inViewport = rich->cursorRect(onWord).center();
        const QPoint global = rich->viewport()->mapToGlobal(inViewport);

        // The press stays with the text field; only its context menu event opens a menu.
        QSignalSpy asked(files()->currentViewPanel(), &LarkViewPanel::outlineContextMenuRequested);
        QTest::mousePress(rich->viewport(), Qt::RightButton, {}, inViewport);
        QTest::mouseRelease(rich->viewport(), Qt::RightButton, {}, inViewport);
        QCOMPARE(asked.size(), 0);

        QList<QStringList> menus;
        QStringList spellEntries;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *menu = qobject_cast<QMenu *>(top);
                // Skips menus without a parent and submenus of another menu, so that each menu
                // opened is counted once.
                if (!menu || !menu->isVisible() || menu->parent() == nullptr || qobject_cast<QMenu *>(menu->parent()))
                    continue;
                menus.append(captions(menu));
                if (QMenu *spell = spellMenu(menu)) {
                    spellEntries = captions(spell);
                    if (QAction *the = entry(spell, QStringLiteral("the")))
                        the->trigger();
                }
                menu->close();
            }
        });
        watch.start();
        // The text field's context menu event asks for the item menu instead of its own.
        QContextMenuEvent click(QContextMenuEvent::Mouse, inViewport, global);
        // Sent by hand, because QTest's mouse calls on a widget deliver mouse events and no
        // context menu event.
        QApplication::sendEvent(rich->viewport(), &click);
        // Any menu of the text field's own would have been caught by the timer; the field may only
        // pass the request on.
        QVERIFY(menus.isEmpty());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toPoint(), global);
        m_window->showItemContextMenu(global);
        watch.stop();
        // One menu, the item menu, with the suggestions for the word as typed.
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus.first().first(), QStringLiteral("Spell"));
        QVERIFY2(!spellEntries.isEmpty() && spellEntries.first() == QLatin1String("the"),
                 qPrintable(spellEntries.join(u'|')));
        // The typed text went in first (which ends the edit), then the correction.
        QCOMPARE(text(0), QStringLiteral("quick fox the"));
        QVERIFY(!editor->isEditing());
        // One undo takes the correction back and leaves the word as it was typed.
        QWidget *focus = QApplication::focusWidget();
        // The edit has ended, so the focus may have moved or be gone; the grid then takes the key.
        QTest::keyClick(focus ? focus : view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(0), QStringLiteral("quick fox teh"));
    }
};

QTEST_MAIN(TestSpellMenu)
#include "tst_spellmenu.moc"
