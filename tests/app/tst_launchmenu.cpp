// Tools > Launch through the real main window: the tool actions after the menu
// table's entries, Add File to Menu, and Manage Launch Menu with its tool editor
// and the legacy import.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "items/dialogs/dialogimportlaunch.h"
#include "items/dialogs/dialoglaunchtool.h"
#include "nextmodal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmanagelist.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The fixed entries of the submenu, as the menu table has them.
const QStringList kFixedEntries{QStringLiteral("Add File as &Item..."), QStringLiteral("Add File to &Menu..."),
                                QStringLiteral("Manage Launch Men&u..."), QStringLiteral("-"),
                                QStringLiteral("Launch &Current Item"), QStringLiteral("&Email...")};

// Only name and command are set, every other field keeps the default of LaunchEntry. Since the
// tests compare whole entries, an expected value built here also checks that nothing else was
// filled in.
LaunchEntry tool(const QString &name, const QString &command)
{
    LaunchEntry e;
    e.name = name;
    e.command = command;
    return e;
}

// Writes the tools to the launch ini, which has to happen before newWindow() in a test that wants
// the window to start with them. The QSettings object writes its changes out when it goes out of
// scope, so the file is complete once this returns.
void writeTools(const QList<LaunchEntry> &tools)
{
    LarkOptions options;
    options.launchEntries = tools;
    QSettings file(MainWindow::launchIniPath(), QSettings::IniFormat);
    options.saveLaunchEntries(file);
}

// Loads into fresh options, so the result shows what was saved and not what the window holds in
// memory.
QList<LaunchEntry> storedTools()
{
    LarkOptions options;
    const QSettings file(MainWindow::launchIniPath(), QSettings::IniFormat);
    options.loadLaunchEntries(file);
    return options.launchEntries;
}

// Raw bytes, so that even a rewrite with equal tools but another layout would show. A file that
// cannot be opened gives an empty array, the same as an empty file.
QByteArray bytesOfLaunchMenu(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Separators become "-", so a comparison checks their place and number too. Texts are taken raw,
// with the ampersands that mark shortcuts.
QStringList entriesOf(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The next file dialog chooses path.
void answerFileDialog(const QString &path)
{
    // The path is captured by value because the dialog opens only later, after this function has
    // returned. The runner stays set until a test replaces it or cleanup() clears it.
    setFileDialogRunner([path](QFileDialog &dialog) {
        dialog.selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own accept() still runs.
        static_cast<QDialog &>(dialog).accept(); // as its Open button does
        return dialog.result();
    });
}

// Runs one button of the manage dialog whose click opens the tool editor, and
// answers the editor.
void editInToolDialog(QPushButton *button, const std::function<void(DialogLaunchTool *)> &answer)
{
    // The answer is held by reference, so it has to run before this function returns. A failing
    // QVERIFY here marks the test as failed but leaves only this helper or the lambda, and the
    // caller goes on.
    QVERIFY(answerNextModal([button] { QTest::mouseClick(button, Qt::LeftButton); },
                            [&answer](QWidget *modal) {
                                // The cast gives null when some other modal comes up, such as a
                                // message box, and the check then stops before the answer uses it.
                                auto *editor = qobject_cast<DialogLaunchTool *>(modal);
                                QVERIFY(editor);
                                answer(editor);
                            }));
}

// The manage dialog's own button for the legacy tools.
QPushButton *importButton(QWidget *dialog)
{
    // The button is found by its exact label, ampersand included, so a changed label has to be
    // changed here as well. Callers check for the null that stands for no match.
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("&Import..."))
            return button;
    return nullptr;
}

} // namespace

// Lets QList<LaunchEntry> travel through QVariant, which addColumn and QFETCH need. The macro
// specializes a Qt template and therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(LaunchEntry)

class TestLaunchMenu : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test function, once
    // per data row where there are rows.
    void initTestCase();
    void init();
    void cleanup();

    void toolsFollowTheFixedEntries_data();
    void toolsFollowTheFixedEntries();
    void addFileToMenu();
    void newToolNeedsACommand();
    void editKeepsIconAndMenus();
    void deletingTheLastToolRemovesTheSeparator();
    void cancelChangesNothing();
    void importClosesTheDialogKeepingItsChanges();
    void importWithNothingFoundStaysOpen();

private:
    // The menu is looked up anew on each call, so no pointer is kept across a rebuild. It needs a
    // window, so newWindow() comes first.
    QMenu *launchMenu() const { return m_window->menuByPath(QStringLiteral("Tools/Launch")); }
    void newWindow()
    {
        // Tests write their ini and legacy settings before this, so that the new window finds
        // them.
        m_window = std::make_unique<MainWindow>();
        QVERIFY(launchMenu());
    }
    // Opens Manage Launch Menu and hands it to answer.
    bool manage(const std::function<void(DialogManageList *)> &answer)
    {
        // The result goes to QVERIFY in the test. A check that fails inside the answer leaves only
        // that lambda, and the lines after manage() still run.
        return answerNextModal([this] { m_window->dispatchCommand(commandIdByName(QStringLiteral("TL_LAUNCH_MGRMENU"))); },
                               [&answer](QWidget *modal) {
                                   auto *dialog = qobject_cast<DialogManageList *>(modal);
                                   QVERIFY(dialog);
                                   answer(dialog);
                               });
    }
    QString status() const { return m_window->statusBarWidget()->currentMessage(); }

    // Null until newWindow() and again after cleanup(), so no window carries over from one test to
    // the next.
    std::unique_ptr<MainWindow> m_window;
    // Replaced in init(), which also deletes the previous test's directory with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLaunchMenu::initTestCase()
{
    // Test mode and the two names are set before any path is asked for, so that a path derived
    // from them is the test's own and not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_launchmenu"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestLaunchMenu::init()
{
    // Tools left by the previous test would otherwise appear in the next window. A file that is
    // not there is no error, so the result is ignored.
    QFile::remove(MainWindow::launchIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestLaunchMenu::cleanup()
{
    // The window goes first, while the runner and the settings it may use are still in place.
    m_window.reset();
    setFileDialogRunner({});
    // The import test leaves a legacy store behind, and importWithNothingFoundStaysOpen() depends
    // on there being none. The QSettings object serves only to give the file name, for both
    // application names. Qt Test also runs this after a failed test.
    for (const char *application : {"EccoPro", "Ecco"})
        QFile::remove(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("NetManage"),
                                QLatin1String(application))
                          .fileName());
}

void TestLaunchMenu::toolsFollowTheFixedEntries_data()
{
    QTest::addColumn<QList<LaunchEntry>>("tools");
    QTest::addColumn<QStringList>("added");
    // With no tools there must be no separator either, so nothing at all is added.
    QTest::newRow("no tools") << QList<LaunchEntry>() << QStringList();
    QTest::newRow("same name twice, an ampersand shown as typed")
        << QList<LaunchEntry>{tool("Same", "a"), tool("Same", "b"), tool("R&D notes", "c")}
        << QStringList{"-", "Same", "Same", "R&&D notes"};
}

void TestLaunchMenu::toolsFollowTheFixedEntries()
{
    // For the second row the menu has 6 fixed entries and 4 added ones, a separator and three
    // tools. A single ampersand in an action's text would mark a shortcut letter, so "R&D notes"
    // has to appear as "R&&D notes".
    QFETCH(QList<LaunchEntry>, tools);
    QFETCH(QStringList, added);
    writeTools(tools);
    newWindow();
    QCOMPARE(entriesOf(launchMenu()), kFixedEntries + added);
    // Tool actions carry no icon and no shortcut, and the window rebuilt on a second
    // build of the menus has them once.
    for (QAction *action : launchMenu()->actions().mid(kFixedEntries.size()))
        QVERIFY(action->icon().isNull() && action->shortcut().isEmpty());
    // The rebuild has to remove the old tool entries before it adds them. If it only appended, the
    // second row would give 14 entries instead of 10.
    m_window->rebuildLaunchMenu();
    QCOMPARE(entriesOf(launchMenu()), kFixedEntries + added);
}

void TestLaunchMenu::addFileToMenu()
{
    newWindow();
    // The space in the folder name checks that the path is stored as it is, without quotes or
    // escapes.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("My Apps"))));
    const QString file = m_dir->filePath(QStringLiteral("My Apps/tool.sh"));
    QFile f(file);
    // The file only has to exist, since a QFileDialog that asks for an existing file does not
    // accept a missing one. Its content does not matter.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    answerFileDialog(file);
    // No document is open.
    QAction *add = m_window->commandAction(commandIdByName(QStringLiteral("TL_LAUNCH_MENU")));
    QVERIFY(add && add->isEnabled());
    add->trigger();

    // The tool's name is the file name with its extension, and the command is the full path with
    // native separators.
    LaunchEntry expected = tool(QStringLiteral("tool.sh"), QDir::toNativeSeparators(file));
    QCOMPARE(m_window->options().launchEntries, QList<LaunchEntry>{expected});
    // Pins the defaults that the comparison above relies on: the added tool is always available
    // and lies in no folder.
    QVERIFY(expected.availableAlways && expected.folderName.isEmpty());
    QCOMPARE(storedTools(), QList<LaunchEntry>{expected});
    QCOMPARE(entriesOf(launchMenu()), kFixedEntries + QStringList({"-", "tool.sh"}));
    QCOMPARE(status(), QStringLiteral("Added to Launch menu: tool.sh"));

    // Cancelling the file dialog adds nothing.
    setFileDialogRunner([](QFileDialog &) { return int(QDialog::Rejected); });
    add->trigger();
    QCOMPARE(m_window->options().launchEntries.size(), 1);
}

void TestLaunchMenu::newToolNeedsACommand()
{
    newWindow();
    QVERIFY(manage([](DialogManageList *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Manage Launch Menu"));
        // A name without a command must not make a tool, so the list is still empty after this OK.
        editInToolDialog(dialog->newButton(), [](DialogLaunchTool *editor) {
            QTest::keyClicks(editor->nameEdit(), QStringLiteral("Nameless command"));
            QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        });
        QCOMPARE(dialog->listWidget()->count(), 0);
        editInToolDialog(dialog->newButton(), [](DialogLaunchTool *editor) {
            QTest::keyClicks(editor->nameEdit(), QStringLiteral("Grep"));
            QTest::keyClicks(editor->commandEdit(), QStringLiteral("grep <launch-string>"));
            keepPicture(editor, QStringLiteral("definelaunchabletool"));
            QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        });
        QCOMPARE(dialog->listWidget()->count(), 1);
        keepPicture(dialog, QStringLiteral("managelaunchmenu"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    // The placeholder in angle brackets is kept exactly as typed.
    QCOMPARE(m_window->options().launchEntries,
             QList<LaunchEntry>{tool(QStringLiteral("Grep"), QStringLiteral("grep <launch-string>"))});
    QCOMPARE(storedTools(), m_window->options().launchEntries);
    QCOMPARE(entriesOf(launchMenu()), kFixedEntries + QStringList({"-", "Grep"}));
}

void TestLaunchMenu::editKeepsIconAndMenus()
{
    LaunchEntry before = tool(QStringLiteral("Old"), QStringLiteral("prog"));
    // The test changes only the name in the editor, so these values must come through from the old
    // entry. An editor that built a new entry from its own fields alone would lose them.
    before.iconFile = QStringLiteral("/icons/old.png");
    before.useDefaultIcons = false;
    before.showOnMenus = {QStringLiteral("Item"), QStringLiteral("Context")};
    writeTools({before});
    newWindow();
    QVERIFY(manage([](DialogManageList *dialog) {
        dialog->listWidget()->setCurrentRow(0);
        editInToolDialog(dialog->editButton(), [](DialogLaunchTool *editor) {
            // setText replaces the whole name, whereas typed keys would depend on the cursor and
            // the selection.
            editor->nameEdit()->setText(QStringLiteral("New"));
            QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        });
        QCOMPARE(dialog->listWidget()->item(0)->text(), QStringLiteral("New"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    LaunchEntry after = before;
    after.name = QStringLiteral("New");
    QCOMPARE(m_window->options().launchEntries, QList<LaunchEntry>{after});
    QCOMPARE(storedTools(), QList<LaunchEntry>{after});
}

void TestLaunchMenu::deletingTheLastToolRemovesTheSeparator()
{
    writeTools({tool(QStringLiteral("Only"), QStringLiteral("x"))});
    newWindow();
    // The two extra entries are the separator and the one tool.
    QCOMPARE(entriesOf(launchMenu()).size(), kFixedEntries.size() + 2);
    QVERIFY(manage([](DialogManageList *dialog) {
        dialog->listWidget()->setCurrentRow(0);
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        QCOMPARE(dialog->listWidget()->count(), 0);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    QVERIFY(m_window->options().launchEntries.isEmpty());
    QCOMPARE(entriesOf(launchMenu()), kFixedEntries);
    // toInt() also gives 0 for a missing key, so both a stored zero and a removed count pass.
    const QSettings file(MainWindow::launchIniPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("LaunchCount")).toInt(), 0);
}

void TestLaunchMenu::cancelChangesNothing()
{
    const QList<LaunchEntry> tools{tool(QStringLiteral("One"), QStringLiteral("1")),
                                   tool(QStringLiteral("Two"), QStringLiteral("2")),
                                   tool(QStringLiteral("Three"), QStringLiteral("3"))};
    writeTools(tools);
    // Read before the window exists, so a rewrite at startup would show as well as one on cancel.
    const QByteArray file = bytesOfLaunchMenu(MainWindow::launchIniPath());
    newWindow();
    const QStringList menu = entriesOf(launchMenu());
    QVERIFY(manage([](DialogManageList *dialog) {
        editInToolDialog(dialog->newButton(), [](DialogLaunchTool *editor) {
            QTest::keyClicks(editor->nameEdit(), QStringLiteral("Four"));
            QTest::keyClicks(editor->commandEdit(), QStringLiteral("4"));
            QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        });
        dialog->listWidget()->setCurrentRow(0);
        editInToolDialog(dialog->editButton(), [](DialogLaunchTool *editor) {
            editor->commandEdit()->setText(QStringLiteral("changed"));
            QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        });
        dialog->listWidget()->setCurrentRow(1);
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        dialog->listWidget()->setCurrentRow(1);
        QTest::mouseClick(dialog->upButton(), Qt::LeftButton);
        // Three tools, one added and one deleted make three, and the move leaves the count alone.
        // This shows that the edits did reach the dialog's list before Cancel drops them.
        QCOMPARE(dialog->listWidget()->count(), 3);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    }));
    QCOMPARE(m_window->options().launchEntries, tools);
    QCOMPARE(entriesOf(launchMenu()), menu);
    QCOMPARE(bytesOfLaunchMenu(MainWindow::launchIniPath()), file);
}

void TestLaunchMenu::importClosesTheDialogKeepingItsChanges()
{
    {
        // The inner block ends the life of the settings object, which writes the value out before
        // the window looks for it.
        QSettings legacy(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("NetManage"),
                         QStringLiteral("EccoPro"));
        // The key gives the tool's name, Dial. The eighth comma field gives the folder, Phone, and
        // the ninth the prefix, tel:.
        legacy.setValue(QStringLiteral("Tools/Dial"), QStringLiteral("0,1,2,3,4,,6,Phone,tel:"));
    }
    // This tool is deleted in the dialog before the import. OK is never clicked there, so its
    // absence afterwards shows that the import applied the pending changes too.
    writeTools({tool(QStringLiteral("Gone"), QStringLiteral("g"))});
    newWindow();
    // Starts as true so that the test fails if the answer never gets as far as setting it.
    bool stillOpen = true;
    QVERIFY(manage([&stillOpen](DialogManageList *dialog) {
        dialog->listWidget()->setCurrentRow(0);
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        QPushButton *import = importButton(dialog);
        QVERIFY(import);
        QVERIFY(answerNextModal([import] { QTest::mouseClick(import, Qt::LeftButton); },
                                [](QWidget *modal) {
                                    auto *choice = qobject_cast<DialogImportLaunch *>(modal);
                                    QVERIFY(choice);
                                    QTest::mouseClick(choice->buttonBox()->button(QDialogButtonBox::Ok),
                                                      Qt::LeftButton);
                                }));
        stillOpen = dialog->isVisible();
    }));
    QVERIFY(!stillOpen);
    LaunchEntry dial;
    dial.name = QStringLiteral("Dial");
    dial.folderName = QStringLiteral("Phone");
    dial.prefix = QStringLiteral("tel:");
    dial.availableAlways = false;
    QCOMPARE(m_window->options().launchEntries, QList<LaunchEntry>{dial});
    QCOMPARE(storedTools(), QList<LaunchEntry>{dial});
    QCOMPARE(entriesOf(launchMenu()), kFixedEntries + QStringList({"-", "Dial"}));
    // The message has no singular form, so one tool also reads "1 launch tools".
    QCOMPARE(status(), QStringLiteral("Imported 1 launch tools from registry"));
}

void TestLaunchMenu::importWithNothingFoundStaysOpen()
{
    newWindow();
    QString title;
    // Starts as false, the opposite of the import test, so that an answer cut short cannot pass.
    bool stillOpen = false;
    QVERIFY(manage([&](DialogManageList *dialog) {
        QPushButton *import = importButton(dialog);
        QVERIFY(import);
        QVERIFY(answerNextModal([import] { QTest::mouseClick(import, Qt::LeftButton); },
                                [&title](QWidget *modal) { title = modal->windowTitle(); }));
        // Read before the click on OK, which closes the dialog itself.
        stillOpen = dialog->isVisible();
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    QCOMPARE(title, QStringLiteral("Import from Registry"));
    QVERIFY(stillOpen);
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestLaunchMenu)
#include "tst_launchmenu.moc"
