/*
 * Exercises the Manage Page Sizes list and the page setup dialog through a real menu entry and
 * button clicks, then compares places that have to agree: the rows of the list, the setups held by
 * the main window and the paper ini file. The helpers open a modal dialog, drive it and close it,
 * and they can be nested, because the list opens the setup dialog on top of itself. A change is
 * expected on disk at once, even if the list is cancelled afterwards. The ini file links one main
 * window to the next, so a second window plays the part of a restart.
 */
#include "app/mainwindow.h"
#include "nextmodal.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "printing/pagesetup.h"
#include "printing/ui/dialogpagesetup.h"
#include "printing/ui/printcommands.h"
#include "widgets/dialogmanagelist.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// Copies the texts out, so that a test can still compare them once the dialog has closed.
QStringList rowsOfPageSetups(const DialogManageList *dialog)
{
    QStringList rows;
    for (int i = 0; i < dialog->listWidget()->count(); ++i)
        rows.append(dialog->listWidget()->item(i)->text());
    return rows;
}

QStringList namesOfPageSetups(const QList<PageSetup> &setups)
{
    QStringList names;
    for (const PageSetup &s : setups)
        names.append(s.name);
    return names;
}

// A missing key or file gives an invalid QVariant, which toInt() turns into 0 and toString() into
// an empty string.
QVariant paperValue(const QString &key)
{
    return QSettings(PrintCommands::paperIniPath(), QSettings::IniFormat).value(key);
}

// Runs File > Manage Page Sizes... through its menu entry and hands the list
// dialog to `drive`; the dialog is then closed with `ok` (else cancelled).
bool manage(MainWindow &window, const std::function<void(DialogManageList *)> &drive, bool ok = true)
{
    // A missing or disabled entry returns false here, before anything waits for a dialog.
    QAction *action = window.commandAction(commandIdByName(QStringLiteral("FI_PAGESETUPS")));
    if (!action || !action->isEnabled())
        return false;
    // The trigger is passed as a callable because the dialog has to be answered while the trigger
    // is still running.
    return answerNextModal([action] { action->trigger(); },
                           [&](QWidget *modal) {
                               // If another kind of dialog comes up, `drive` does not run and no
                               // button is clicked here, so variables the caller fills in `drive`
                               // keep their old values.
                               auto *dialog = qobject_cast<DialogManageList *>(modal);
                               if (!dialog)
                                   return;
                               drive(dialog);
                               (ok ? dialog->okButton() : dialog->cancelButton())->click();
                           });
}

// Clicks `button` and fills the page setup dialog it opens: name, width and
// height, then OK (or Cancel when `ok` is false).
bool fillPageSetup(QPushButton *button, const QString &name, const QString &width, const QString &height,
                   bool ok = true)
{
    // Meant to be called from inside a `drive` callback: the list dialog is still open and this
    // one comes up above it.
    return answerNextModal([button] { button->click(); },
                           [&](QWidget *modal) {
                               auto *dialog = qobject_cast<DialogPageSetup *>(modal);
                               if (!dialog)
                                   return;
                               // Null and empty differ here: `{}` passes a null string and leaves
                               // the field as the dialog filled it, while an empty but non-null
                               // string would clear it.
                               if (!name.isNull())
                                   dialog->nameEdit()->setText(name);
                               if (!width.isNull())
                                   dialog->widthEdit()->setText(width);
                               if (!height.isNull())
                                   dialog->heightEdit()->setText(height);
                               (ok ? dialog->okButton() : dialog->cancelButton())->click();
                           });
}

void selectRow(DialogManageList *dialog, int row)
{
    dialog->listWidget()->setCurrentRow(row);
}

} // namespace

// Each test builds its own MainWindow, so the settings files are the state that init() and
// cleanup() have to reset between tests.
class TestPageSetupsCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listsTheBuiltInsWithoutADocument();
    void aNewEntryIsStoredAtOnceAndKept();
    void cancellingTheNewSetupAddsNothing();
    void editRenamesTheRowAndTheEntry();
    void deletingEveryEntryBringsTheBuiltInsBack();
    void reorderAndDeleteKeepTheFileOrder();
    void editPageSetupChecksTheIndex();
    void aFailedSaveWarnsAndKeepsTheChange();
};

// Test mode comes first, so that the standard paths lead away from the user's real settings. The
// application and organization names follow before any path is asked for, because Qt builds its
// per-application locations from them.
void TestPageSetupsCommand::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_pagesetupscommand"));
    // settingsFilePath() returns a reference, and assigning to it points the settings at the
    // test's own file.
    settingsFilePath() = MainWindow::settingsIniPath();
}

// Without a paper file the window starts from the built-in setups. The tests that count 23
// entries, or expect that no file exists, depend on this.
void TestPageSetupsCommand::init()
{
    QFile::remove(MainWindow::settingsIniPath());
    QFile::remove(PrintCommands::paperIniPath());
}

// aFailedSaveWarnsAndKeepsTheChange() leaves a folder at the ini path, which QFile::remove()
// cannot delete. removeRecursively() takes the folder and does nothing if the path is a plain
// file, which the second call then removes.
void TestPageSetupsCommand::cleanup()
{
    QDir(PrintCommands::paperIniPath()).removeRecursively();
    QFile::remove(PrintCommands::paperIniPath());
}

void TestPageSetupsCommand::listsTheBuiltInsWithoutADocument()
{
    MainWindow window;
    QCOMPARE(window.pageSetups(), builtInPageSetups());
    QAction *action = window.commandAction(commandIdByName(QStringLiteral("FI_PAGESETUPS")));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Manage Pa&ge Sizes..."));
    QStringList rows;
    QString title;
    QString prompt;
    QVERIFY(manage(window, [&](DialogManageList *dialog) {
        rows = rowsOfPageSetups(dialog);
        title = dialog->windowTitle();
        // A failing check inside the callback returns from the callback alone; manage() still
        // clicks OK afterwards, so the dialog does not stay open.
        QCOMPARE(dialog->size(), QSize(380, 280));
        // This list has no field for renaming in place; names are changed through Edit and the
        // page setup dialog.
        QVERIFY(!dialog->renameEdit());
    }));
    QCOMPARE(title, QStringLiteral("Manage Page Setups"));
    QCOMPARE(rows, namesOfPageSetups(builtInPageSetups()));
    // Looking is no change: still no file.
    QVERIFY(!QFile::exists(PrintCommands::paperIniPath()));
}

// The inner scope destroys the first window before the second one reads the file. The list is
// closed with Cancel, which must not take back an entry that was already stored.
void TestPageSetupsCommand::aNewEntryIsStoredAtOnceAndKept()
{
    {
        MainWindow window;
        QStringList rows;
        QString proposed;
        QVERIFY(manage(
            window,
            [&](DialogManageList *dialog) {
                QVERIFY(answerNextModal([dialog] { dialog->newButton()->click(); },
                                        [&](QWidget *modal) {
                                            auto *setup = qobject_cast<DialogPageSetup *>(modal);
                                            QVERIFY(setup);
                                            // Read before it is overwritten, to check the name the
                                            // dialog proposes for a new setup.
                                            proposed = setup->nameEdit()->text();
                                            setup->nameEdit()->setText(QStringLiteral("Index card"));
                                            setup->widthEdit()->setText(QStringLiteral("5"));
                                            setup->heightEdit()->setText(QStringLiteral("3"));
                                            setup->okButton()->click();
                                        }));
                rows = rowsOfPageSetups(dialog);
                // Stored before the list is closed.
                QCOMPARE(paperValue(QStringLiteral("PageSetups/size")).toInt(), 24);
            },
            false));
        QCOMPARE(proposed, QStringLiteral("New Page Setup"));
        QCOMPARE(rows.size(), 24);
        QCOMPARE(rows.last(), QStringLiteral("Index card"));
        // The ini array counts its entries from 1, so the 24th entry, at index 23 in memory, is
        // stored under PageSetups/24.
        QCOMPARE(paperValue(QStringLiteral("PageSetups/24/name")).toString(), QStringLiteral("Index card"));
        QCOMPARE(window.pageSetups().size(), 24);
    }
    MainWindow restarted;
    QCOMPARE(restarted.pageSetups().size(), 24);
    const PageSetup card = restarted.pageSetups().last();
    QCOMPARE(card.name, QStringLiteral("Index card"));
    // The width was typed as a bare "5" and is kept as 5.0, on the same scale as the "8 in" that
    // editRenamesTheRowAndTheEntry() finds stored as 8.0.
    QCOMPARE(card.paperWidth, 5.0);
    QCOMPARE(card.paperHeight, 3.0);
}

// The setup dialog is cancelled but the list is closed with OK, so this also checks that OK on an
// unchanged list writes no file.
void TestPageSetupsCommand::cancellingTheNewSetupAddsNothing()
{
    MainWindow window;
    QStringList rows;
    QVERIFY(manage(window, [&](DialogManageList *dialog) {
        QVERIFY(fillPageSetup(dialog->newButton(), QStringLiteral("Dropped"), {}, {}, false));
        rows = rowsOfPageSetups(dialog);
        QVERIFY(!QFile::exists(PrintCommands::paperIniPath()));
    }));
    QCOMPARE(rows.size(), 23);
    QCOMPARE(window.pageSetups(), builtInPageSetups());
    QVERIFY(!QFile::exists(PrintCommands::paperIniPath()));
}

void TestPageSetupsCommand::editRenamesTheRowAndTheEntry()
{
    MainWindow window;
    QStringList rows;
    QVERIFY(manage(window, [&](DialogManageList *dialog) {
        selectRow(dialog, 1);
        // Row 1 is Legal, 8.5 x 14 in. The width is typed with its unit and becomes 8.0; the null
        // height leaves the field alone, so 14.0 has to survive.
        QVERIFY(fillPageSetup(dialog->editButton(), QStringLiteral("Legal, narrow"), QStringLiteral("8 in"), {}));
        rows = rowsOfPageSetups(dialog);
    }));
    QCOMPARE(rows.at(1), QStringLiteral("Legal, narrow"));
    QCOMPARE(window.pageSetups().at(1).paperWidth, 8.0);
    QCOMPARE(window.pageSetups().at(1).paperHeight, 14.0);
    QCOMPARE(readPageSetups(PrintCommands::paperIniPath()), window.pageSetups());
}

// An empty list holds for the running window, but a window that starts with a stored size of 0
// falls back to the built-in setups.
void TestPageSetupsCommand::deletingEveryEntryBringsTheBuiltInsBack()
{
    {
        MainWindow window;
        QVERIFY(manage(window, [&](DialogManageList *dialog) {
            // The loop ends because each click removes a row. If the button were disabled, the
            // check inside would leave the callback instead of looping forever.
            while (dialog->listWidget()->count() > 0) {
                selectRow(dialog, 0);
                QVERIFY(dialog->deleteButton()->isEnabled());
                dialog->deleteButton()->click();
            }
        }));
        QVERIFY(window.pageSetups().isEmpty());
        // Compared as text, since toInt() would give 0 for a missing key as well; "0" shows that
        // the empty list was really written.
        QCOMPARE(paperValue(QStringLiteral("PageSetups/size")).toString(), QStringLiteral("0"));
    }
    MainWindow restarted;
    QCOMPARE(restarted.pageSetups(), builtInPageSetups());
}

// Starting from Letter, Legal, Tabloid, Statement, moving row 0 down gives Legal, Letter, Tabloid,
// and deleting row 2 leaves Legal, Letter, Statement. The window, the file and a second window
// must all show that order.
void TestPageSetupsCommand::reorderAndDeleteKeepTheFileOrder()
{
    QStringList after;
    {
        MainWindow window;
        QVERIFY(manage(
            window,
            [&](DialogManageList *dialog) {
                selectRow(dialog, 0);
                dialog->downButton()->click(); // Legal, Letter, Tabloid, ...
                selectRow(dialog, 2);
                dialog->deleteButton()->click(); // Tabloid goes
                after = rowsOfPageSetups(dialog);
            },
            false));
        QCOMPARE(namesOfPageSetups(window.pageSetups()), after);
    }
    QCOMPARE(after.mid(0, 3), (QStringList{QStringLiteral("Legal, 8.5 x 14 in."), QStringLiteral("Letter, 8.5 x 11 in."),
                                           QStringLiteral("Statement, 5.5 x 8.5 in.")}));
    MainWindow restarted;
    QStringList reopened;
    QVERIFY(manage(restarted, [&](DialogManageList *dialog) { reopened = rowsOfPageSetups(dialog); }));
    QCOMPARE(reopened, after);
    QCOMPARE(namesOfPageSetups(readPageSetups(PrintCommands::paperIniPath())), after);
}

void TestPageSetupsCommand::editPageSetupChecksTheIndex()
{
    MainWindow window;
    const int size = int(window.pageSetups().size());
    // The valid range is 0 to size - 1, so these are the nearest values outside it on either side.
    for (int index : {size, -1}) {
        // Starts as true, so that a false afterwards must have come from the call.
        bool result = true;
        // answerNextModal() returning false means that no dialog appeared: the index is checked
        // before one is opened.
        QVERIFY(!answerNextModal([&] { result = window.editPageSetup(index, nullptr, false); }, [](QWidget *) {}));
        QVERIFY(!result);
    }
    bool edited = false;
    QVERIFY(answerNextModal([&] { edited = window.editPageSetup(6, nullptr, false); },
                            [](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogPageSetup *>(modal);
                                QVERIFY(dialog);
                                QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("A4, 210 x 297 mm"));
                                QVERIFY(!dialog->envelopeCheck()->isEnabled());
                                dialog->marginTopEdit()->setText(QStringLiteral("1"));
                                dialog->okButton()->click();
                            }));
    QVERIFY(edited);
    // Only the top margin was typed. 210 mm / 25.4 is 8.2677 in, held as 8.268, so a width taken
    // again from a more coarsely rounded text would no longer match below.
    QCOMPARE(window.pageSetups().at(6).marginTop, 1.0);
    // Nothing else moved: A4's stored sizes are still exact.
    QCOMPARE(window.pageSetups().at(6).paperWidth, 8.268);
    QCOMPARE(readPageSetups(PrintCommands::paperIniPath()), window.pageSetups());
    // Cancel: false and no save.
    QFile::remove(PrintCommands::paperIniPath());
    // The file was removed just before, so a save on Cancel would show up as a new file; `edited`
    // is still true from the call above and has to be set back.
    QVERIFY(answerNextModal([&] { edited = window.editPageSetup(0, &window, true); },
                            [](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); }));
    QVERIFY(!edited);
    QVERIFY(!QFile::exists(PrintCommands::paperIniPath()));
}

// The window is built before the folder is put in the file's place, so it starts with the 23
// built-in setups and it is the saving that fails.
void TestPageSetupsCommand::aFailedSaveWarnsAndKeepsTheChange()
{
    MainWindow window;
    // A folder in place of the file: no user can write it.
    QVERIFY(QDir().mkpath(PrintCommands::paperIniPath()));
    ShownMessage warning;
    QVERIFY(manage(
        window,
        [&](DialogManageList *dialog) {
            selectRow(dialog, 0);
            // The click runs inside nextMessage(), which hands back the title and text of the
            // warning that the failed save raises.
            warning = nextMessage([dialog] { dialog->deleteButton()->click(); });
            // 23 - 1: the row goes although nothing could be written.
            QCOMPARE(dialog->listWidget()->count(), 22);
        },
        false));
    QCOMPARE(warning.title, QStringLiteral("Page Setup"));
    QCOMPARE(warning.text, QStringLiteral("Could not save the page sizes to %1. The changes stay until Larkspan closes.")
                          .arg(QDir::toNativeSeparators(PrintCommands::paperIniPath())));
    QCOMPARE(window.pageSetups().size(), 22);
    QCOMPARE(window.pageSetups().first().name, QStringLiteral("Legal, 8.5 x 14 in."));
}

// The test class is declared in this .cpp file, so the moc output has to be included below for its
// Q_OBJECT code to be built.
QTEST_MAIN(TestPageSetupsCommand)
#include "tst_pagesetupscommand.moc"
