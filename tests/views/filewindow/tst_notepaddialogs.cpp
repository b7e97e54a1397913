/*
 * Exercises creating, editing and copying notepads through the dialogs' real widgets. Each test
 * builds a dialog from plain values or an open fixture document, finds its controls through
 * accessors or by their text, acts on them, and reads the outcome from the dialog's result
 * methods. Dialogs that open on top are answered by a callback registered before the click that
 * opens them, and colour choices by a function set on a stub host that the window is given. Both
 * have to be in place before the click, because the checks that follow it read the finished
 * result.
 */
#include "filewindowfixture.h"
#include "../window/foldertreefixture.h"

#include "model/larkmodel.h"
#include "support/viewhoststub.h"
#include "views/filewindow/dialogcopynotepads.h"
#include "views/filewindow/dialogeditnotepad.h"
#include "views/filewindow/dialognewnotepad.h"
#include "views/window/dialogfolderpicker.h"
#include "views/window/larkfoldertree.h"
#include "widgets/colorswatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// Searches all descendants of the row and returns the first match, or null if there is none.
// Callers use the result directly, so a row without this label would crash the test and not merely
// fail it.
QLabel *notSetLabelOf(QWidget *row)
{
    for (QLabel *label : row->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("Not Set"))
            return label;
    return nullptr;
}

// The text has to match exactly, so a button whose caption carries a mnemonic ampersand would not
// be found. Returns null when nothing matches.
QPushButton *buttonOf(QWidget *parent, const QString &text)
{
    for (QPushButton *b : parent->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A null list gives an empty result, because the loop condition tests the pointer before asking
// for the count.
QStringList textsOf(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; list && i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// The three notepad dialogs driven with keys and clicks: what they show, what
// they allow, and the results the notepad commands read from them.
class TestNotepadDialogs : public QObject
{
    Q_OBJECT
private slots:
    void newNotepadNameAndButtons();
    void newNotepadLabelSets();
    void newNotepadOptionsPage();

    void editSystemNotepadIsFixed();
    void editColorRowsNotSetAndClear();
    void editTabColorDefault();
    void editLabelSetAndFolderLists();
    void editWithoutDocumentHasNoLists();

    void copyWizardPages();
    void copyWizardDestination();
};

void TestNotepadDialogs::newNotepadNameAndButtons()
{
    DialogNewNotepad dialog(nullptr, QStringLiteral("Notepad 3"), {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Notepad"));
    QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Notepad 3"));
    // The suggested name starts out fully selected, so the first key typed replaces it.
    QCOMPARE(dialog.nameEdit()->selectedText(), QStringLiteral("Notepad 3"));
    QVERIFY(dialog.okButton()->isEnabled());

    // The dialog has to be on screen here, as the test later tells an ignored Return from an
    // accepted one by whether it is still visible.
    dialog.show();
    dialog.nameEdit()->clear();
    // A name made only of blanks counts as empty: OK goes off, and Return must not get around the
    // disabled button.
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("   "));
    QVERIFY(!dialog.okButton()->isEnabled());
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // A QDialog that has not finished also reports Rejected, so this line rules out acceptance
    // while the visibility check above shows that the dialog is still open.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // The three blanks are still in the field, so the text is now "   Ideas  ". The result comes
    // back trimmed at both ends as "Ideas".
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("Ideas  "));
    QVERIFY(dialog.okButton()->isEnabled());
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), QStringLiteral("Ideas"));
    // These are the defaults for someone who never opens the options page: create a new folder,
    // with no existing ones chosen.
    QVERIFY(dialog.createNewFolder());
    QVERIFY(dialog.chosenFolders().isEmpty());
}

void TestNotepadDialogs::newNotepadLabelSets()
{
    DialogNewNotepad none(nullptr, QStringLiteral("N"), {});
    QCOMPARE(none.labelSetBox()->count(), 0);
    // Without any label sets the box has no current entry, and the id falls back to 0.
    QCOMPARE(none.labelSetId(), 0);

    OutlineLabelSet legal;
    // The ids 7 and 9 differ from the box positions 0 and 1, so returning the index in place of
    // the id would be noticed.
    legal.id = 7;
    legal.name = QStringLiteral("Legal");
    OutlineLabelSet plain;
    plain.id = 9;
    plain.name = QStringLiteral("Plain");
    DialogNewNotepad two(nullptr, QStringLiteral("N"), {legal, plain});
    QCOMPARE(two.labelSetBox()->itemText(0), QStringLiteral("Legal"));
    QCOMPARE(two.labelSetId(), 7);
    two.labelSetBox()->setCurrentIndex(1);
    QCOMPARE(two.labelSetId(), 9);
}

void TestNotepadDialogs::newNotepadOptionsPage()
{
    DocumentFile file;
    auto window = file.openWindow();
    const LarkModel &model = window->document()->model();
    // Takes the first two folders with a gid above 2 in outline order; the size check below guards
    // the later accesses to positions 0 and 1.
    QList<LarkGid> some;
    for (const LarkGid gid : model.foldersInOutlineOrder())
        if (gid > 2 && some.size() < 2)
            some.append(gid);
    QCOMPARE(some.size(), 2);

    DialogNewNotepad dialog(window.get(), QStringLiteral("Notepad 1"), {}, window.get());
    // The blanks around the name are deliberate: the options page has to show it trimmed, as
    // "Travel" inside the quotes.
    dialog.nameEdit()->setText(QStringLiteral(" Travel "));

    // First visit: the typed name in the first choice; the lists are off until
    // existing folders are chosen; two folders are picked and OK pressed.
    QString firstChoice;
    bool listsOffAtFirst = false;
    onNextModal([&](QWidget *w) {
        auto *picker = qobject_cast<DialogFolderPicker *>(w);
        // A failing QVERIFY leaves only this lambda, not the test. That is why the values seen
        // here are copied to locals and compared again after the click.
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("New Notepad Options"));
        const QList<QRadioButton *> radios = picker->findChildren<QRadioButton *>();
        QCOMPARE(radios.size(), 2);
        // Position 0 is the choice of a new folder and position 1 the choice of existing folders;
        // the callbacks below rely on the same order.
        firstChoice = radios.at(0)->text();
        listsOffAtFirst = !picker->folderTree()->isEnabled() && !picker->selectedList()->isEnabled();
        radios.at(1)->click();
        QVERIFY(picker->folderTree()->isEnabled());
        // Picked in reverse outline order, so the comparison after the click shows that the order
        // of picking is kept and not sorted.
        picker->pickedFolders = {some.at(1), some.at(0)};
        // The picks were assigned to the member directly, so the visible list has to be brought up
        // to date by hand.
        picker->refreshSelectedList();
        picker->okButton()->click();
    });
    QTest::mouseClick(dialog.optionsButton(), Qt::LeftButton);
    QCOMPARE(firstChoice,
             QStringLiteral("Create a new folder called \"Travel\",\nto store items typed into this notepad."));
    QVERIFY(listsOffAtFirst);
    QVERIFY(!dialog.createNewFolder());
    QCOMPARE(dialog.chosenFolders(), (QList<LarkGid>{some.at(1), some.at(0)}));

    // Second visit starts from those values; going back to a new folder keeps
    // the chosen folders but says to create one.
    QList<LarkGid> shownAgain;
    onNextModal([&](QWidget *w) {
        auto *picker = qobject_cast<DialogFolderPicker *>(w);
        QVERIFY(picker);
        // Copied out here so that it can be compared once the picker has been closed.
        shownAgain = picker->pickedFolders;
        const QList<QRadioButton *> radios = picker->findChildren<QRadioButton *>();
        QVERIFY(radios.at(1)->isChecked());
        radios.at(0)->click();
        // Choosing a new folder switches off the controls for existing ones, yet the picks behind
        // them survive until OK.
        QVERIFY(!picker->folderTree()->isEnabled());
        QVERIFY(!picker->removeButton()->isEnabled());
        picker->okButton()->click();
    });
    QTest::mouseClick(dialog.optionsButton(), Qt::LeftButton);
    QCOMPARE(shownAgain, (QList<LarkGid>{some.at(1), some.at(0)}));
    QVERIFY(dialog.createNewFolder());
    QCOMPARE(dialog.chosenFolders(), (QList<LarkGid>{some.at(1), some.at(0)}));

    // Cancel leaves both as they were.
    onNextModal([](QWidget *w) {
        const QList<QRadioButton *> radios = w->findChildren<QRadioButton *>();
        // Switches to existing folders before rejecting, so a choice that took effect without OK
        // would turn createNewFolder to false below.
        radios.at(1)->click();
        qobject_cast<QDialog *>(w)->reject();
    });
    QTest::mouseClick(dialog.optionsButton(), Qt::LeftButton);
    QVERIFY(dialog.createNewFolder());
}

void TestNotepadDialogs::editSystemNotepadIsFixed()
{
    OutlineLabelSet set;
    set.id = 1;
    set.name = QStringLiteral("Phone");
    set.system = true;
    LarkNotepad phoneBook = makeNotepad(3, QStringLiteral("PhoneBook"));
    // The same system label set is offered to this dialog and to the one for Ideas. The name and
    // label set are therefore locked because of the notepad, not because of the set.
    DialogEditNotepad dialog(phoneBook, 0, {set}, QColor(219, 244, 253), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Notepad: PhoneBook"));
    QVERIFY(dialog.nameEdit()->isReadOnly());
    QCOMPARE(dialog.nameEdit()->toolTip(), QStringLiteral("System notepad — name cannot be changed."));
    QVERIFY(!dialog.labelSetBox()->isEnabled());
    QCOMPARE(dialog.labelSetBox()->toolTip(), QStringLiteral("System notepad — label set is fixed."));
    // A system set has its name extended in the box, from "Phone" to "Phone [System]".
    QCOMPARE(dialog.labelSetBox()->itemText(0), QStringLiteral("Phone [System]"));

    LarkNotepad ideas = makeNotepad(8, QStringLiteral("Ideas"));
    DialogEditNotepad user(ideas, 0, {set}, QColor(Qt::green), nullptr);
    QVERIFY(!user.nameEdit()->isReadOnly());
    QVERIFY(user.labelSetBox()->isEnabled());
    // Besides the name there is at least one more line edit; the loop below looks among them for a
    // read-only one showing the notepad's id, 8.
    QVERIFY(user.findChildren<QLineEdit *>().size() >= 2);
    bool idShown = false;
    for (QLineEdit *edit : user.findChildren<QLineEdit *>())
        idShown = idShown || (edit->text() == QStringLiteral("8") && edit->isReadOnly());
    QVERIFY(idShown);
}

void TestNotepadDialogs::editColorRowsNotSetAndClear()
{
    LarkNotepad notepad = makeNotepad(5, QStringLiteral("Ideas"));
    // An invalid QColor stands for "not set", both in the notepad and in the dialog's results.
    notepad.bgColor = QColor();
    notepad.gridColor = QColor(10, 20, 30);
    QColor offered(200, 100, 50);
    QStringList titles;
    // The swatches open the program's colour chooser, reached through the window.
    ViewHostStub host;
    // The function captures the colour by reference, so changing the variable later changes the
    // chooser's next answer. The recorded titles show how often it was opened and with what
    // caption.
    host.colorPicker = [&](const QColor &, const QString &title, QWidget *) {
        titles.append(title);
        return offered;
    };
    // Declared after the host and before the dialog. Locals are destroyed in reverse order, so the
    // dialog goes first, then the window, and the host they reach outlives both.
    LarkFileWindow program;
    program.setViewHost(&host);
    DialogEditNotepad dialog(notepad, 0, {}, QColor(Qt::green), &program);
    // isVisible is true only when the parents are shown too, so the checks on the "Not Set" label
    // need the dialog on screen.
    dialog.show();

    // Row 0 holds the background colour and row 1 the grid colour.
    QWidget *background = dialog.colorRow(0);
    QPushButton *clear = buttonOf(background, QStringLiteral("Clear"));
    QVERIFY(clear);
    QVERIFY(notSetLabelOf(background)->isVisible());
    // With no colour set there is nothing to clear, so the button is off until a colour is chosen.
    QVERIFY(!clear->isEnabled());
    QVERIFY(!dialog.backgroundColor().isValid());
    QCOMPARE(dialog.gridColor(), QColor(10, 20, 30));

    // A chosen colour, then Clear: not set again.
    auto *swatch = qobject_cast<QPushButton *>(background->property("_swBtn").value<QObject *>());
    // The row keeps its swatch button in a dynamic property as a QObject pointer. If the property
    // is missing or of another type the cast gives null, which is caught here before the click.
    QVERIFY(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(titles, QStringList{QStringLiteral("Choose Color")});
    QCOMPARE(swatchColor(swatch), offered);
    QCOMPARE(dialog.backgroundColor(), offered);
    QVERIFY(!notSetLabelOf(background)->isVisible());
    QVERIFY(clear->isEnabled());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(!dialog.backgroundColor().isValid());
    QVERIFY(notSetLabelOf(background)->isVisible());

    // Cancelling the chooser changes nothing.
    offered = QColor();
    QWidget *grid = dialog.colorRow(1);
    QTest::mouseClick(qobject_cast<QPushButton *>(grid->property("_swBtn").value<QObject *>()), Qt::LeftButton);
    QCOMPARE(dialog.gridColor(), QColor(10, 20, 30));
}

void TestNotepadDialogs::editTabColorDefault()
{
    const QColor fallback(0, 255, 0);
    LarkNotepad notepad = makeNotepad(5, QStringLiteral("Ideas"));
    notepad.tabColor = QColor();
    {
        // Accepted without Default: the shown default becomes the notepad's own.
        DialogEditNotepad dialog(notepad, 0, {}, fallback, nullptr);
        // The notepad has no tab colour, so the swatch shows the fallback, and the result is that
        // same fallback and not "not set". After a click on Default the swatch looks the same but
        // the result is invalid.
        QCOMPARE(swatchColor(dialog.tabSwatch()), fallback);
        QCOMPARE(dialog.tabColor(), fallback);
    }
    notepad.tabColor = QColor(1, 2, 3);
    ViewHostStub host;
    LarkFileWindow program;
    program.setViewHost(&host);
    DialogEditNotepad dialog(notepad, 0, {}, fallback, &program);
    QCOMPARE(dialog.tabColor(), QColor(1, 2, 3));
    // Replaces the notepad's own colour (1, 2, 3) on the swatch with the fallback, while the
    // result becomes invalid.
    QTest::mouseClick(dialog.defaultButton(), Qt::LeftButton);
    QCOMPARE(swatchColor(dialog.tabSwatch()), fallback);
    QVERIFY(!dialog.tabColor().isValid()); // the tab follows the default from now on

    // Answers with a new colour only if the chooser is opened on the fallback, and otherwise acts
    // as cancelled. The result is invalid at this point, so the start colour has to come from what
    // the swatch shows.
    host.colorPicker = [](const QColor &start, const QString &, QWidget *) {
        return start == QColor(0, 255, 0) ? QColor(9, 9, 9) : QColor();
    };
    QTest::mouseClick(dialog.tabSwatch(), Qt::LeftButton);
    // Choosing a colour after Default gives the notepad a colour of its own again.
    QCOMPARE(dialog.tabColor(), QColor(9, 9, 9));
}

void TestNotepadDialogs::editLabelSetAndFolderLists()
{
    DocumentFile file;
    auto window = file.openWindow();
    const LarkModel &model = window->document()->model();
    // Holds the first folder in outline order with a gid above 2; 0 means none was found, which
    // the check below rejects.
    LarkGid folder = 0;
    for (const LarkGid gid : model.foldersInOutlineOrder())
        if (gid > 2 && folder == 0)
            folder = gid;
    QVERIFY(folder != 0);

    OutlineLabelSet a;
    a.id = 4;
    a.name = QStringLiteral("A");
    OutlineLabelSet b;
    b.id = 6;
    b.name = QStringLiteral("B");
    // One folder exists in the document and 99999 does not, so the list has to show a name for the
    // first and a placeholder for the second.
    LarkNotepad notepad = makeNotepad(5, QStringLiteral("Ideas"), {folder, 99999});
    // No offered set has the id 42, so the dialog falls back to the first entry. Its result is
    // then 4, not the stored 42.
    notepad.outlineLabelSetId = 42;
    DialogEditNotepad dialog(notepad, 0, {a, b}, QColor(Qt::green), window.get());
    QCOMPARE(dialog.labelSetBox()->currentIndex(), 0);
    QCOMPARE(dialog.labelSetId(), 4);
    QCOMPARE(textsOf(dialog.folderList()), (QStringList{model.folder(folder)->name, QStringLiteral("GID 99999")}));
    QCOMPARE(textsOf(dialog.columnList()), QStringList{QStringLiteral("(None)")});
    // The "(None)" entry is a grey placeholder, shown when the notepad has no columns to list.
    QCOMPARE(dialog.columnList()->item(0)->foreground().color(), QColor(136, 136, 136));

    // An empty folder list means no restriction, so the dialog shows "(All Items)" for it and not
    // "(None)". The changed notepad is passed to a new dialog.
    notepad.folderGids.clear();
    notepad.outlineLabelSetId = 6;
    DialogEditNotepad all(notepad, 0, {a, b}, QColor(Qt::green), window.get());
    // This time the stored id matches the second set, so it is kept and the first entry is not
    // chosen.
    QCOMPARE(all.labelSetId(), 6);
    QCOMPARE(textsOf(all.folderList()), QStringList{QStringLiteral("(All Items)")});
}

void TestNotepadDialogs::editWithoutDocumentHasNoLists()
{
    LarkFileWindow window; // no file open
    // The notepad does name a folder, but without an open document the list widgets are not
    // created at all. Code that calls folderList has to expect null.
    DialogEditNotepad dialog(makeNotepad(5, QStringLiteral("Ideas"), {12}), 0, {}, QColor(Qt::green), &window);
    QVERIFY(!dialog.folderList());
    QVERIFY(dialog.findChildren<QListWidget *>().isEmpty());
}

void TestNotepadDialogs::copyWizardPages()
{
    DialogCopyNotepads dialog({"Notebook", "Ideas", "Plans"}, {"/tmp/a.lkb"});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy Notepads"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The results are positions in the list of names passed in, and the first notepad is selected
    // from the start.
    QCOMPARE(dialog.selectedNotepads(), QList<int>{0});
    QVERIFY(!dialog.backButton()->isEnabled());
    // isHidden is about the button itself, while isVisible would also depend on the parents being
    // shown.
    QVERIFY(dialog.finishButton()->isHidden());
    QVERIFY(dialog.copyItemsBox()->isChecked());

    // With nothing selected, Next must stay on the first page, so the second page is never reached
    // with an empty choice.
    dialog.notepadList()->clearSelection();
    QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    QVERIFY(dialog.finishButton()->isHidden());

    dialog.notepadList()->item(1)->setSelected(true);
    QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
    QCOMPARE(dialog.pages()->currentIndex(), 1);
    QVERIFY(dialog.backButton()->isEnabled());
    // Next and Finish take turns: the last page hides Next and shows Finish.
    QVERIFY(dialog.nextButton()->isHidden());
    QVERIFY(!dialog.finishButton()->isHidden());

    QTest::mouseClick(dialog.backButton(), Qt::LeftButton);
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    // Going back allows a new selection. Item 2 is selected before item 0, yet the result is
    // expected as 0, 2, in list order and not in the order of selection.
    dialog.notepadList()->item(1)->setSelected(false);
    dialog.notepadList()->item(2)->setSelected(true);
    dialog.notepadList()->item(0)->setSelected(true);
    QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.finishButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedNotepads(), (QList<int>{0, 2}));
}

void TestNotepadDialogs::copyWizardDestination()
{
    // Without recent files there is nothing to suggest, so the destination stays empty and is not
    // filled with a made-up path.
    DialogCopyNotepads empty({"Notebook"}, {});
    QVERIFY(empty.destinationBox()->currentText().isEmpty());
    QVERIFY(empty.destination().isEmpty());

    DialogCopyNotepads dialog({"Notebook"}, {"/tmp/recent.lkb", "/tmp/older.lkb"});
    // The first path in the list is the default.
    QCOMPARE(dialog.destination(), QStringLiteral("/tmp/recent.lkb"));
    QLineEdit *edit = dialog.destinationBox()->lineEdit();
    edit->clear();
    // Blanks around a typed path are trimmed from the result, and a path that is not among the
    // recent ones is accepted.
    QTest::keyClicks(edit, QStringLiteral("  /tmp/other.lkt  "));
    QCOMPARE(dialog.destination(), QStringLiteral("/tmp/other.lkt"));
    dialog.copyItemsBox()->setChecked(false);
    QVERIFY(!dialog.copyItems());

    // A path that differs from a recent one only in letter case is another file
    // and stays as typed, also once Finish takes the focus.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Moves to the second page first, since the path field has to be visible before it can take
    // the focus.
    QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
    edit->setFocus();
    edit->clear();
    // An editable QComboBox completes without regard to letter case by default, so this text could
    // be swapped for "/tmp/recent.lkb" when editing ends. The click on Finish ends it, and the
    // result must still be in capitals.
    QTest::keyClicks(edit, QStringLiteral("/tmp/RECENT.lkb"));
    QTest::mouseClick(dialog.finishButton(), Qt::LeftButton);
    QCOMPARE(dialog.destination(), QStringLiteral("/tmp/RECENT.lkb"));
}

// Builds a main function that creates the application object before the slots run; the widgets
// made in the tests cannot exist without it.
QTEST_MAIN(TestNotepadDialogs)
#include "tst_notepaddialogs.moc"
