// The item, column, filter and format commands do what their names say, each
// tried in the real main window and checked in the file afterwards.

#include "itemsfixture.h"
#include "filevalue.h"
#include "nextmodal.h"

#include "find/ui/dialogcalcsum.h"
#include "formatting/dialogs/dialogcharacterformat.h"
#include "find/filterlines.h"
#include "model/larkfolder.h"
#include "storage/savedfilter.h"
#include "platform/settingspaths.h"
#include "storage/touchup.h"
#include "views/grid/outlinelabellevel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QTextBrowser>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

using CommandFault = std::function<void(ItemsFixture &)>;
// Registers the function type with QVariant, which QTest::addColumn and QFETCH need to carry it.
// Each data row pairs an outline with a function; the test body builds a fresh document from the
// outline, opens it and hands the fixture to that function, which drives the window and then reads
// the file.
Q_DECLARE_METATYPE(CommandFault)

namespace {

// Returns 0 when either the creation or the commit fails, so a caller needs only one check before
// using the gid.
LarkGid commandFaultFolder(ItemsFixture &f, const QString &name, int type)
{
    LarkEdit edit(*f.doc);
    const LarkGid folder = edit.createFolder(name, type);
    return folder != 0 && edit.commit() ? folder : 0;
}

// The word is an outline word, looked up in the fixture's map to get the item's gid. Each call is
// an edit and a commit of its own, so the value counts as set only when both succeed.
bool commandFaultValue(ItemsFixture &f, const QString &word, LarkGid folder, const QString &value)
{
    LarkEdit edit(*f.doc);
    return edit.setFolderValue(f.gid.value(word), folder, value) && edit.commit();
}

// The item texts of the view's rows, blank rows left out.
QStringList commandFaultRows(ItemsFixture &f)
{
    // Rows are taken in view order and a row whose id resolves to no item is skipped too. Joined
    // with blanks, the list lets one string comparison check order, hidden items and unexpected
    // extras together.
    QStringList out;
    for (int r = 0; r < f.view->rowCount(); ++r)
        if (const LarkNode *n = f.doc->model().item(f.view->rowId(r)); n && !n->text.isEmpty())
            out.append(n->text);
    return out;
}

} // namespace

class TestCommandFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the document files, so that every data row works on a file of its own and sees
    // nothing an earlier row changed.
    int m_files = 0;

private slots:
    void initTestCase()
    {
        // From here QStandardPaths answers with test locations instead of the user's own. This and
        // the two names are set before the settings path is asked for.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_commandfaults"));
        settingsFilePath() = MainWindow::settingsIniPath();
        // Settings left by an earlier run would otherwise decide how the window starts.
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    // Checks inside a row's function return from that function only. The same holds for the nested
    // functions that answer a dialog: a failed check there marks the test as failed but does not
    // by itself leave the outer function.
    void commandDoesWhatItsNameSays_data()
    {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<CommandFault>("fault");

        // A new touch-up opens regular and unitalic at the default size, and
        // one with only Strikeout ticked strikes the item out and nothing more.
        QTest::newRow("new touch-up applies only what was ticked") << "Alpha Beta" << CommandFault([](ItemsFixture &f) {
            // The first function opens the dialog and the second gets the modal widget, so
            // everything that reads or sets the dialog has to happen inside the second.
            QVERIFY(answerNextModal([&] { f.pick("FO_TOUCHUP_NEW"); }, [](QWidget *modal) {
                auto *dialog = qobject_cast<DialogCharacterFormat *>(modal);
                QVERIFY(dialog);
                const QString family = dialog->familyList()->currentItem() ? dialog->familyList()->currentItem()->text()
                                                                           : QString();
                const QString style = dialog->styleEdit()->text();
                // The style's name is examined as well as the font database's answer, so a style
                // called Bold or Oblique fails even if the database does not report it as such.
                QVERIFY2(!QFontDatabase::bold(family, style) && !QFontDatabase::italic(family, style)
                             && !style.contains(QLatin1String("Oblique")) && !style.contains(QLatin1String("Bold")),
                         qPrintable(family + QLatin1Char('/') + style));
                QVERIFY(!dialog->characterFormat().italic && !dialog->characterFormat().bold);
                // The expected size is that of the font the application font resolves to, not a
                // fixed number, so the check holds on machines with other default fonts.
                QCOMPARE(dialog->sizeEdit()->text().toInt(), QFontInfo(QApplication::font()).pointSize());
                dialog->strikeOutBox()->setChecked(true);
                dialog->accept();
            }));
            // Read from the file, so accepting the dialog must already have stored the touch-up.
            QCOMPARE(fileValue(f.path, QStringLiteral("SELECT format_mask FROM touch_ups")), QStringLiteral("32"));
            QMenu *menu = f.window->menuByPath(QStringLiteral("Format/Touch Ups"));
            QVERIFY(menu);
            // Nothing opens the menu on screen here, so the signal is emitted by hand for the code
            // that reacts to it, before the entries are searched.
            emit menu->aboutToShow();
            QAction *entry = nullptr;
            for (QAction *a : menu->actions())
                if (a->text() == QLatin1String("New Touch Up"))
                    entry = a;
            QVERIFY(entry);
            // The entry acts on the current item, so Beta has to be current before it is
            // triggered.
            f.setCurrentQuietly(QStringLiteral("Beta"));
            entry->trigger();
            const LarkGid beta = f.gid.value(QStringLiteral("Beta"));
            QCOMPARE(fileValue(f.path, QStringLiteral("SELECT format_flags FROM items WHERE gid = %1").arg(beta)),
                     QStringLiteral("16"));
            // A run with a font size or family would mean that the touch-up also applied the font
            // the dialog merely displayed.
            QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM format_runs WHERE item_gid = %1 "
                                                      "AND (font_size > 0 OR font_family <> '')")
                                           .arg(beta)),
                     QStringLiteral("0"));
        });

        // A click into the text and Escape choose no place: the cut goes
        // after the blank nearest the middle, the split is one undo step and
        // the new item holds only the check mark, stored as the first's.
        QTest::newRow("split after a click and Escape") << "Paint_fence Mow" << CommandFault([](ItemsFixture &f) {
            // The fixture knows the item by its outline word, and that stays the key after the
            // text below is changed.
            const LarkGid paint = f.gid.value(QStringLiteral("Paint_fence"));
            {
                // Blanks separate the items of an outline, so a text with a blank in it has to be
                // set afterwards. The braces end this edit before the editor and the split command
                // work on the document.
                LarkEdit edit(*f.doc);
                QVERIFY(edit.setItemText(paint, QStringLiteral("Paint fence")) && edit.commit());
            }
            // Taken after the rename, so that it differs later only if opening the editor,
            // clicking and Escape wrote something.
            const QString before = fileDump(f.path);
            f.setCurrent(QStringLiteral("Paint_fence"));
            f.panel->openEditorOnItem(paint, f.view);
            QVERIFY(f.editor()->isEditing());
            // Position 10 lies before the last letter of "Paint fence". If the split used it, the
            // texts would be "Paint fenc" and "e"; the blank at index 5 gives "Paint" and "fence"
            // instead.
            f.editor()->setCursorPosition(10);
            QTest::keyClick(f.editor()->richTextEditor(), Qt::Key_Escape);
            QCOMPARE(fileDump(f.path), before);
            // The shortcut is meant for the view, so the focus is moved there from the editor
            // first.
            f.view->setFocus(Qt::OtherFocusReason);
            f.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(f.text(paint), QStringLiteral("Paint"));
            // The new item is expected as the next sibling of the one that was split.
            const LarkGid made = f.doc->model().item(paint)->sis;
            QCOMPARE(f.text(made), QStringLiteral("fence"));
            const QString values = QStringLiteral("SELECT group_concat(folder_gid || '=' || value) FROM "
                                                  "item_folder_values WHERE item_gid = %1");
            // Both items' folder values are joined into one string of folder=value pairs, so a
            // missing, extra or differently stored value on either side makes them unequal.
            QCOMPARE(fileValue(f.path, values.arg(made)), fileValue(f.path, values.arg(paint)));
            // A single undo has to do both: give the first item its whole text back and remove the
            // second from the file.
            f.window->dispatchCommand(commandIdByName(QStringLiteral("ED_UNDO")));
            QCOMPARE(f.text(paint), QStringLiteral("Paint fence"));
            QCOMPARE(fileValue(f.path, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(paint)),
                     QStringLiteral("Paint fence"));
            QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM items WHERE gid = %1").arg(made)),
                     QStringLiteral("0"));
        });

        // A notepad without folder sections sorted by a number column: the
        // top-level items and each item's children, and a new item joins
        // its place.
        QTest::newRow("persistent sort without sections") << "C30 >c2 >c1 A5 B12" << CommandFault([](ItemsFixture &f) {
            const LarkGid cost = commandFaultFolder(f, QStringLiteral("Cost"), LarkFolder::Number);
            QVERIFY(cost);
            // Only the first pair spells out its type; the list takes its element type from it and
            // the other braces follow.
            for (const auto &[word, value] : {std::pair{"C30", "30"}, {"c2", "2"}, {"c1", "1"}, {"A5", "5"},
                                              {"B12", "12"}})
                QVERIFY(commandFaultValue(f, QLatin1String(word), cost, QLatin1String(value)));
            // An empty folder list leaves the view without sections.
            f.panel->setViewFolders({});
            f.view->refresh();
            f.view->setSortColumn(cost, 1);
            f.view->refresh();
            // By number the top level runs 5, 12, 30, where text order would give 12, 30, 5. The
            // children c1 and c2 have the smallest values but stay below C30, sorted between
            // themselves.
            QCOMPARE(commandFaultRows(f).join(QLatin1Char(' ')), QStringLiteral("A5 B12 C30 c1 c2"));
            LarkGid added = 0;
            {
                LarkEdit edit(*f.doc);
                // D7 is inserted after B12 on purpose: its value 7 belongs between 5 and 12, so
                // only the sort can bring it before B12. Text and value go into one edit, so the
                // change reported to the view contains both.
                added = edit.insertItem(f.gid.value(QStringLiteral("B12")), LarkEdit::After, QStringLiteral("D7"));
                QVERIFY(added && edit.setFolderValue(added, cost, QStringLiteral("7")) && edit.commit());
            }
            // Here the view is given the last change instead of the plain refresh used above.
            f.view->refreshForChange(f.doc->lastChange());
            QCOMPARE(commandFaultRows(f).join(QLatin1Char(' ')), QStringLiteral("A5 D7 B12 C30 c1 c2"));
        });

        // "Cost Greater Than 5" keeps 12.5, 30 and 100 and hides 4 and a text
        // that is no number; dates compare as dates.
        QTest::newRow("number and date filters") << "P4 P12 P30 P100 Px D1 D2" << CommandFault([](ItemsFixture &f) {
            const LarkGid cost = commandFaultFolder(f, QStringLiteral("Cost"), LarkFolder::Number);
            const LarkGid due = commandFaultFolder(f, QStringLiteral("Due"), LarkFolder::Date);
            QVERIFY(cost && due);
            // These values tell number from text comparison: as text, "12.5", "30" and "100" all
            // come before "5", while "lots" comes after it, which would turn the result around.
            for (const auto &[word, value] : {std::pair{"P4", "4"}, {"P12", "12.5"}, {"P30", "30"}, {"P100", "100"},
                                              {"Px", "lots"}})
                QVERIFY(commandFaultValue(f, QLatin1String(word), cost, QLatin1String(value)));
            QVERIFY(commandFaultValue(f, QStringLiteral("D1"), due, QStringLiteral("2026-02-09")));
            QVERIFY(commandFaultValue(f, QStringLiteral("D2"), due, QStringLiteral("2026-10-01")));
            f.panel->setViewFolders({});
            FilterLine greater;
            greater.folderGid = cost;
            greater.op = FilterGreaterThan;
            greater.value = QStringLiteral("5");
            f.view->setFilterCriteria({greater}, true);
            f.view->setFilterActive(true);
            f.view->refresh();
            // D1 and D2 have no cost at all and are hidden along with P4 and Px.
            QCOMPARE(commandFaultRows(f).join(QLatin1Char(' ')), QStringLiteral("P12 P30 P100"));
            FilterLine later;
            later.folderGid = due;
            later.op = FilterGreaterThan;
            later.value = QStringLiteral("2026-03-01");
            // The new criteria take the place of the cost filter while the filter stays active. Of
            // the two dates only 2026-10-01 is later than 2026-03-01, and the P items, which have
            // no date, are hidden.
            f.view->setFilterCriteria({later}, true);
            f.view->refresh();
            QCOMPARE(commandFaultRows(f).join(QLatin1Char(' ')), QStringLiteral("D2"));
        });

        // Tools > Sum over the view puts its totals line right after the last
        // item summed, above the blank rows kept to type into, and writes no
        // value into a date column.
        QTest::newRow("sum totals after the last item") << "A B C" << CommandFault([](ItemsFixture &f) {
            const LarkGid cost = commandFaultFolder(f, QStringLiteral("Cost"), LarkFolder::Number);
            const LarkGid due = commandFaultFolder(f, QStringLiteral("Due"), LarkFolder::Date);
            QVERIFY(cost && due);
            QVERIFY(commandFaultValue(f, QStringLiteral("A"), cost, QStringLiteral("2")));
            QVERIFY(commandFaultValue(f, QStringLiteral("B"), cost, QStringLiteral("3")));
            QVERIFY(commandFaultValue(f, QStringLiteral("C"), due, QStringLiteral("2026-05-01")));
            f.view->refresh();
            // Lets the event loop run briefly so that work the view has queued is done before its
            // rows are read.
            QTest::qWait(20);
            const LarkGid c = f.gid.value(QStringLiteral("C"));
            const LarkNode *last = f.doc->model().item(f.view->rowId(f.view->rowCount() - 1));
            // A precondition: without blank rows at the end, a totals line after C could not be
            // told from one simply appended to the view.
            QVERIFY2(last && last->text.isEmpty(), "the view keeps blank rows after its items");
            // The first pass sums the number column and the second the date column. Both must
            // place the line after C and leave its date empty.
            for (const LarkGid folder : {cost, due}) {
                QVERIFY(answerNextModal([&] { f.pick("TL_SUM"); }, [&](QWidget *modal) {
                    auto *dialog = qobject_cast<DialogCalcSum *>(modal);
                    QVERIFY(dialog);
                    dialog->scopeButton(DialogCalcSum::ItemsInView)->setChecked(true);
                    dialog->sumTypeButton(DialogCalcSum::SumOfValues)->setChecked(true);
                    dialog->sumCombo()->setCurrentIndex(int(dialog->folderList().indexOf(folder)));
                    dialog->totalsBox()->setChecked(true);
                    // Calculating creates the totals line; the reject afterwards only closes the
                    // dialog and must not take the line back.
                    dialog->calculateButton()->click();
                    dialog->reject();
                }));
                const LarkGid totals = f.doc->model().item(c)->sis;
                const LarkNode *line = f.doc->model().item(totals);
                QVERIFY(line && line->text.startsWith(QLatin1String("Sum of")));
                // The position is checked in the file too, where the line must name C as its
                // predecessor.
                QCOMPARE(fileValue(f.path, QStringLiteral("SELECT prv FROM items WHERE gid = %1").arg(totals)),
                         QString::number(c));
                QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM item_folder_values WHERE "
                                                          "item_gid = %1 AND folder_gid = %2")
                                               .arg(totals)
                                               .arg(due)),
                         QStringLiteral("0"));
                // A has 2, B has 3 and C has no cost, so the total is 5.00.
                if (folder == cost)
                    QCOMPARE(f.doc->model().folderValue(totals, cost).toString(), QStringLiteral("5.00"));
                // Removes the line again, so that the second pass starts from A, B and C alone and
                // cannot mistake the old line for its own.
                LarkEdit edit(*f.doc);
                QVERIFY(edit.deleteItems({totals}) && edit.commit());
            }
        });

        // Column > New Number in a document without the "New Columns" folder
        // says why no column was made.
        QTest::newRow("new column without its folder") << "A" << CommandFault([](ItemsFixture &f) {
            // A document made by an older program or another language's
            // template, without the folder.
            f.close();
            // The file is changed while the document is closed. The values go first, because their
            // subquery looks up the folder rows that the second statement deletes.
            QVERIFY(execOnFile(f.path, "DELETE FROM item_folder_values WHERE folder_gid IN "
                                       "(SELECT gid FROM folders WHERE gid = 115 OR par = 115);"
                                       "DELETE FROM folders WHERE gid = 115 OR par = 115;"));
            QVERIFY(f.open());
            // Confirms that reopening did not bring the folder back, without which the rest would
            // prove nothing.
            QVERIFY(!f.doc->model().folder(115));
            const QString before = fileDump(f.path);
            QString said;
            // The message is collected from every text browser in the dialog, so the check does
            // not depend on which of them shows it.
            QVERIFY(answerNextModal([&] { f.run("CO_INS_NUMBER"); }, [&](QWidget *modal) {
                for (QTextBrowser *text : modal->findChildren<QTextBrowser *>())
                    said += text->toPlainText();
            }));
            QVERIFY2(said.contains(QLatin1String("New Columns")), qPrintable(said));
            QCOMPARE(fileDump(f.path), before);
        });

        // Show Labels is checked while the view shows labels, a notepad's own
        // numbering included, and the command turns off what shows.
        QTest::newRow("show labels follows the labels shown") << "A B" << CommandFault([](ItemsFixture &f) {
            QMenu *labels = f.window->menuByPath(QStringLiteral("Format/Outline Labels"));
            QVERIFY(labels);
            QAction *show = f.action("FO_SHOWLABELS");
            const bool shownAtOpen = showsOutlineLabels(f.view->outlineLabels());
            QVERIFY2(shownAtOpen, "a new document's notepad numbers its items");
            // Each round checks the state and then toggles it, so the rounds expect on, off and on
            // again. The check mark and the view must agree every time.
            for (const bool expected : {shownAtOpen, !shownAtOpen, shownAtOpen}) {
                emit labels->aboutToShow();
                QCOMPARE(showsOutlineLabels(f.view->outlineLabels()), expected);
                QCOMPARE(show->isChecked(), expected);
                // The menu is signalled as closed before the command runs, completing the pair
                // begun with aboutToShow.
                emit labels->aboutToHide();
                f.pick("FO_SHOWLABELS");
                // Panel and view are fetched again after the command, so the next round reads the
                // ones the window shows now.
                f.panel = f.window->activeFileWindow()->currentViewPanel();
                f.view = f.panel->mainView();
            }
        });

        // Show Labels turned off in a notepad that chose no set stays off when
        // the document is opened again, and turned on again stays on.
        QTest::newRow("show labels off survives a reopen") << "A B" << CommandFault([](ItemsFixture &f) {
            QVERIFY2(showsOutlineLabels(f.view->outlineLabels()), "a new document's notepad numbers its items");
            // Closes and reopens the document, then compares three things with the expected state:
            // the view's label setting, the menu's check mark and the label drawn for A.
            const auto labelsAfterReopen = [&f](bool expected) {
                f.close();
                QVERIFY(f.open());
                QMenu *labels = f.window->menuByPath(QStringLiteral("Format/Outline Labels"));
                QVERIFY(labels);
                emit labels->aboutToShow();
                QCOMPARE(showsOutlineLabels(f.view->outlineLabels()), expected);
                QCOMPARE(f.action("FO_SHOWLABELS")->isChecked(), expected);
                emit labels->aboutToHide();
                // The label must be blank exactly when labels are off: with expected false,
                // isEmpty() has to be true.
                QCOMPARE(f.view->rowLabel(f.gid.value(QStringLiteral("A"))).trimmed().isEmpty(), !expected);
            };
            f.pick("FO_SHOWLABELS");
            QVERIFY(!showsOutlineLabels(f.view->outlineLabels()));
            labelsAfterReopen(false);
            f.pick("FO_SHOWLABELS");
            QVERIFY(showsOutlineLabels(f.view->outlineLabels()));
            labelsAfterReopen(true);
        });

        // Restart Sequence starts the numbering again at the flagged item.
        QTest::newRow("restart sequence at the item") << "A B C" << CommandFault([](ItemsFixture &f) {
            // The command toggles, so it is picked only when labels are off; picking it regardless
            // could hide the numbers this row reads.
            if (!showsOutlineLabels(f.view->outlineLabels()))
                f.pick("FO_SHOWLABELS");
            QMenu *labels = f.window->menuByPath(QStringLiteral("Format/Outline Labels"));
            QVERIFY(labels);
            emit labels->aboutToShow();
            QVERIFY(f.action("FO_SHOWLABELS")->isChecked());
            f.setCurrentQuietly(QStringLiteral("B"));
            f.pick("FO_RESTARTSEQ");
            const LarkGid b = f.gid.value(QStringLiteral("B"));
            QVERIFY(f.doc->model().item(b)->restartSequence);
            // Only this one bit is tested, so other flags stored in the same column do not matter.
            QVERIFY(fileValue(f.path, QStringLiteral("SELECT ext_flags FROM items WHERE gid = %1").arg(b)).toInt() & 2);
            f.view->refresh();
            const auto number = [&f](const char *word) {
                return f.view->rowLabel(f.gid.value(QLatin1String(word))).trimmed();
            };
            // Without the restart the three labels would begin with 1, 2 and 3; with B flagged
            // they begin with 1, 1 and 2. Only the beginning is compared, so punctuation after the
            // number is free to vary.
            QVERIFY2(number("A").startsWith(QLatin1Char('1')), qPrintable(number("A")));
            QVERIFY2(number("B").startsWith(QLatin1Char('1')), qPrintable(number("B")));
            QVERIFY2(number("C").startsWith(QLatin1Char('2')), qPrintable(number("C")));
        });
    }
    // Runs once per data row. The fixture is local, so each row gets a new one, and the file has
    // to be created before it can be opened.
    void commandDoesWhatItsNameSays()
    {
        QFETCH(QString, outline);
        QFETCH(CommandFault, fault);
        ItemsFixture f;
        // The counter is raised before use, so the names run fault1.lkb, fault2.lkb and so on,
        // inside the temporary directory that is removed with the test object.
        QVERIFY(f.create(m_dir.filePath(QStringLiteral("fault%1.lkb").arg(++m_files)), outline));
        QVERIFY(f.open());
        // Comes last because a failed check inside the row's function returns here, not out of the
        // test.
        fault(f);
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestCommandFaults)
#include "tst_commandfaults.moc"
