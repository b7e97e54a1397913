// Launching from the real main window: a tool's menu action, Launch Current Item,
// a double-click on an item and Add File as Item. The launch hook records what
// the desktop would be asked to do; a small helper program stands in where a
// real program must run.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "items/dialogs/dialogitemnotafile.h"
#include "model/larkfolder.h"
#include "nextmodal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/launcher.h"
#include "platform/settingspaths.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

// The path comes from the build as a string macro; without that definition the file does not
// compile.
const QString kHelper = QStringLiteral(LARK_LAUNCH_HELPER);

// A tool tied to the folder "File": where its command says <launch-string>, the item's value in
// that folder is put in. It is not always available, so it needs an item to work on.
LaunchEntry fileTool(const QString &name, const QString &command)
{
    LaunchEntry tool;
    tool.name = name;
    tool.command = command;
    tool.folderName = QStringLiteral("File");
    tool.availableAlways = false;
    return tool;
}

// A file that cannot be opened gives the same empty result as an empty one, so the tests wait for
// the record to exist before they read it.
QByteArray bytesOfLaunchItems(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text a message box shows.
QString messageText(QWidget *box)
{
    auto *text = box->findChild<QTextBrowser *>();
    return text ? text->toPlainText() : QString();
}

// Matches the full label with its mnemonic ampersand, as in "&Yes", and gives nullptr when no
// button has it.
QPushButton *buttonNamedLaunchItems(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// init() gives every test and data row a fresh directory and window; openDocument() then writes a
// file and shows it in that window. Most tests call recordLaunches() first, so that a launch ends
// as a LaunchPlan in m_launched and nothing runs. Tests that skip it start the real helper and
// read the arguments it wrote to m_record. Dialogs block the command that opens them, so they are
// answered from callbacks.
class TestLaunchItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolActionPassesTheValueAsOneArgument();
    void toolActionWithoutADocument();
    void launchCurrentItem_data();
    void launchCurrentItem();
    void launchCurrentItemAsksBeforeAProgram();
    void programAndArgumentsRunOnYes();
    void browsedFileReplacesTheText_data();
    void browsedFileReplacesTheText();
    void readOnlyViewKeepsTheText();
    void doubleClick_data();
    void doubleClick();
    void doubleClickFailureWarns();
    void addFileAsItem();

private:
    // A document with a folder "Notes" that the view shows and a text folder "File";
    // items by text, each with its File value (none when empty).
    void openDocument(const QList<QPair<QString, QString>> &items, bool lockFirst = false);
    // Rebuilding the menu is part of the change: toolAction() looks for its entries there and
    // would otherwise find the old ones.
    void setTools(const QList<LaunchEntry> &tools)
    {
        m_window->options().launchEntries = tools;
        m_window->rebuildLaunchMenu();
    }
    void makeCurrent(const QString &text) { m_view->setCurrentItem(m_gid.value(text)); }
    // The key is the text the item was created with. It still finds the item after a command has
    // replaced its text, which is how the tests compare old and new.
    QString itemText(const QString &key) const
    {
        const LarkNode *node = m_doc->model().item(m_gid.value(key));
        return node ? node->text : QString();
    }
    // The check for an action makes a misspelt command name fail with that name. A failure leaves
    // only this helper, not the test that called it.
    void pick(const char *command)
    {
        QAction *action = m_window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action, command);
        m_window->dispatchCommand(commandIdByName(QLatin1String(command)));
    }
    // Searches the menu as last built, so call setTools() first. Gives nullptr when no entry has
    // that name.
    QAction *toolAction(const QString &name) const
    {
        for (QAction *action : m_window->menuByPath(QStringLiteral("Tools/Launch"))->actions())
            if (action->text() == name)
                return action;
        return nullptr;
    }
    // Also empties the record, so a test can call it again for a second phase. The plan is stored
    // even when succeed is false; the launch is then merely reported to the program as failed.
    void recordLaunches(bool succeed = true)
    {
        m_launched.clear();
        setLaunchHook([this, succeed](const LaunchPlan &plan) {
            m_launched.append(plan);
            return succeed;
        });
    }
    // Data functions run before init() has made the directory, so their rows carry $DIR and
    // $HELPER, and the real paths are filled in here. "$DIR/a b.txt" becomes the path of that file
    // in the current temporary directory.
    QString dir(const QString &text) const
    {
        QString t = text;
        return t.replace(QStringLiteral("$DIR"), m_dir->path()).replace(QStringLiteral("$HELPER"), kHelper);
    }
    QString status() const { return m_window->statusBarWidget()->currentMessage(); }
    // Hits the middle of the text in the first column, so the click counts as one on the item.
    void doubleClickOn(const QString &text)
    {
        const int row = m_view->rowOf(m_gid.value(text));
        QVERIFY(row >= 0);
        QTest::mouseDClick(m_view, Qt::LeftButton, {}, m_view->cellTextRect(row, 0).center());
    }

    // Declared before the window and therefore destroyed after it, so the files outlast the window
    // that uses them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // This pointer and the two below belong to the window. They are set by openDocument() and mean
    // nothing after cleanup() has destroyed the window.
    LarkDocument *m_doc = nullptr;
    LarkViewPanel *m_panel = nullptr;
    LarkOutlineView *m_view = nullptr;
    // Keyed by the text as written in the test, with $DIR and $HELPER not yet replaced.
    QHash<QString, LarkGid> m_gid;
    QList<LaunchPlan> m_launched;
    QString m_record;
};

void TestLaunchItems::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_launchitems"));
    settingsFilePath() = MainWindow::settingsIniPath();
    // Fails at once and with the path if the helper was not built. Otherwise the tests that start
    // it would just wait in vain for a record.
    QVERIFY2(QFileInfo(kHelper).isExecutable(), qPrintable(kHelper));
}

void TestLaunchItems::init()
{
    // Has to happen before the window is made, so that tools saved by an earlier test are not
    // there when it starts.
    QFile::remove(MainWindow::launchIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
    m_record = m_dir->filePath(QStringLiteral("record.txt"));
    // A started program inherits the environment, so the helper learns from this variable where to
    // write. It must be set before any launch.
    qputenv("LARK_LAUNCH_RECORD", QFile::encodeName(m_record));
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    // Simulated mouse clicks and text rectangles need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("folder"))));
    // Opening for writing is enough to create the files, which stay empty. missing.txt, named in
    // one data row, is deliberately not among them.
    for (const char *name : {"notes.txt", "a b.txt"}) {
        QFile f(m_dir->filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void TestLaunchItems::cleanup()
{
    // Both hooks are global to the program and could hold references into this test, so they are
    // taken away before the window goes.
    setLaunchHook({});
    setFileDialogRunner({});
    m_window.reset();
    m_doc = nullptr;
    m_gid.clear();
    qunsetenv("LARK_LAUNCH_RECORD");
}

// Builds the file with a document of its own, then opens it in the window. Failed checks in here
// return only to the calling test.
void TestLaunchItems::openDocument(const QList<QPair<QString, QString>> &items, bool lockFirst)
{
    const QString path = m_dir->filePath(QStringLiteral("launch.lkb"));
    LarkGid notes = 0;
    {
        // The block ends this document's life before the window opens the same path, so the two
        // never have the file open together.
        LarkDocument d;
        QVERIFY(d.createNew(path, QStringLiteral("en")));
        notes = LarkDocumentAccess::model(d).createFolder(QStringLiteral("Notes"), LarkFolder::Text);
        const LarkGid file = LarkDocumentAccess::model(d).createFolder(QStringLiteral("File"), LarkFolder::Text);
        // createFolder() puts the folders into the model; this step writes them to the file, where
        // the window will later read them.
        QVERIFY(persistNewFolder(&d, notes) && persistNewFolder(&d, file));
        LarkGid after = 0;
        for (const auto &[text, value] : items) {
            // Each item goes after the one before it, starting from 0 for the first, so the
            // outline has the order of the list.
            after = d.insertItem(after, LarkDocument::InsertPlace::After, dir(text));
            QVERIFY(after != 0);
            m_gid.insert(text, after);
            // Membership in "Notes" is what makes the item appear in the view opened below.
            QVERIFY(d.addTopLevelItemToFolder(after, notes));
            if (!value.isEmpty())
                QVERIFY(d.setFolderValueText(after, file, dir(value)));
        }
        if (lockFirst) {
            const LarkGid first = m_gid.value(items.first().first);
            // The lock is set last, when the first item already has its value, and in both the
            // model and its row. The window then reads it from the file like any other lock.
            LarkDocumentAccess::model(d).mutableItem(first)->locked = true;
            QVERIFY(LarkDocumentAccess::db(d).updateItemLocked(first, 1));
        }
    }
    m_window->openFile(path);
    LarkFileWindow *files = m_window->activeFileWindow();
    QVERIFY(files);
    m_doc = files->document();
    QVERIFY(m_doc);
    // A notepad of its own, as a user would make one for the folder.
    files->addNotepad(QStringLiteral("Launch"), notes, QColor(Qt::yellow), -1);
    QCoreApplication::processEvents();
    m_panel = files->currentViewPanel();
    QVERIFY(m_panel);
    m_view = qobject_cast<LarkOutlineView *>(m_panel->currentView());
    QVERIFY(m_view && m_view->isVisible());
    // Stops here with the item's name if the view does not show it; a later click would fail with
    // less to go on.
    for (const auto &[text, value] : items)
        QVERIFY2(m_view->rowOf(m_gid.value(text)) >= 0, qPrintable(text));
}

void TestLaunchItems::toolActionPassesTheValueAsOneArgument()
{
    // Holds a blank and quotes, the characters at which a command line would be split.
    openDocument({{"item", "x y \"z\""}});
    // No hook is set in this test, so the helper really runs.
    setTools({fileTool(QStringLiteral("Helper"), kHelper + QStringLiteral(" <launch-string>"))});
    makeCurrent(QStringLiteral("item"));
    QAction *action = toolAction(QStringLiteral("Helper"));
    QVERIFY(action);
    action->trigger();
    // The helper is a separate process, so its record turns up some time after the trigger.
    QTRY_VERIFY(QFile::exists(m_record));
    // A single line with blank and quotes intact shows the value arrived whole, as one argument.
    QCOMPARE(bytesOfLaunchItems(m_record), QByteArray("x y \"z\"\n"));
}

void TestLaunchItems::toolActionWithoutADocument()
{
    recordLaunches();
    LaunchEntry bare;
    bare.name = QStringLiteral("Bare");
    // The blanks at both ends must vanish: the plan has the target "prog" and the single argument
    // "--x", with no empty argument around them.
    bare.command = QStringLiteral(" prog --x ");
    LaunchEntry needsItem = bare;
    needsItem.name = QStringLiteral("Needs");
    needsItem.command = QStringLiteral("prog <launch-string>");
    setTools({bare, needsItem});
    toolAction(QStringLiteral("Bare"))->trigger();
    QCOMPARE(m_launched.size(), 1);
    QCOMPARE(m_launched.first().target, QStringLiteral("prog"));
    QCOMPARE(m_launched.first().arguments, QStringList{QStringLiteral("--x")});
    toolAction(QStringLiteral("Needs"))->trigger();
    // Still the one launch from before. Without a document there is no value for <launch-string>,
    // so the tool is refused and not run with an empty argument.
    QCOMPARE(m_launched.size(), 1);
    QCOMPARE(status(), QStringLiteral("Select an item first"));
}

void TestLaunchItems::launchCurrentItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("action"); // -1: the dialog "Selected Item Not a File"
    QTest::addColumn<QString>("target");
    QTest::newRow("existing folder") << "$DIR/folder" << int(LaunchAction::OpenPath) << "$DIR/folder";
    QTest::newRow("file with a blank") << "$DIR/a b.txt" << int(LaunchAction::OpenPath) << "$DIR/a b.txt";
    QTest::newRow("mail address") << "mailto:a@example.org" << int(LaunchAction::OpenUrl) << "mailto:a@example.org";
    QTest::newRow("plain words") << "plain words" << -1 << "";
    // The colon makes this look like an address with a scheme, but it must be treated as plain
    // text.
    QTest::newRow("a word and a colon") << "Note: call back" << -1 << "";
    // Has the form of an address, yet is not handed to the desktop.
    QTest::newRow("script address") << "javascript:alert(1)" << -1 << "";
    QTest::newRow("missing file") << "$DIR/missing.txt" << -1 << "";
}

void TestLaunchItems::launchCurrentItem()
{
    QFETCH(QString, text);
    QFETCH(int, action);
    QFETCH(QString, target);
    openDocument({{text, ""}});
    recordLaunches();
    makeCurrent(text);
    QString dialogTitle;
    // Tells whether a modal dialog came up at all, so the same call serves the rows that launch
    // and those that ask.
    const bool dialog = answerNextModal([this] { pick("TL_LAUNCH_CUR"); },
                                        [&dialogTitle](QWidget *modal) {
                                            dialogTitle = modal->windowTitle();
                                            auto *choice = qobject_cast<DialogItemNotAFile *>(modal);
                                            QVERIFY(choice);
                                            QVERIFY(choice->replaceBox()->isChecked());
                                            keepPicture(choice, QStringLiteral("selecteditemnotafile"));
                                            QTest::mouseClick(choice->cancelButton(), Qt::LeftButton);
                                        });
    // Cancel must leave no trace: nothing launched, and the item's text as it was.
    if (action < 0) {
        QVERIFY(dialog);
        QCOMPARE(dialogTitle, QStringLiteral("Selected Item Not a File"));
        QVERIFY(m_launched.isEmpty());
        QCOMPARE(itemText(text), dir(text));
        return;
    }
    QVERIFY(!dialog);
    QCOMPARE(m_launched.size(), 1);
    QCOMPARE(int(m_launched.first().action), action);
    QCOMPARE(m_launched.first().target, dir(target));
    QCOMPARE(status(), QStringLiteral("Launched: %1").arg(dir(text)));

    // The same item a second time with a hook that reports failure. The status bar must say so and
    // not repeat the message of success.
    recordLaunches(false);
    pick("TL_LAUNCH_CUR");
    QCOMPARE(status(), QStringLiteral("Cannot launch: %1").arg(dir(text)));
}

void TestLaunchItems::launchCurrentItemAsksBeforeAProgram()
{
    openDocument({{"$HELPER", ""}});
    recordLaunches();
    makeCurrent(QStringLiteral("$HELPER"));
    // No comes first, then Yes. The record is not emptied in between, so its size goes from 0 to 1
    // only if the refusal launched nothing.
    for (const bool yes : {false, true}) {
        QString title, text;
        QVERIFY(answerNextModal([this] { pick("TL_LAUNCH_CUR"); },
                                [&](QWidget *box) {
                                    title = box->windowTitle();
                                    text = messageText(box);
                                    // No is the default: Return never runs it by accident.
                                    QPushButton *no = buttonNamedLaunchItems(box, QStringLiteral("&No"));
                                    QVERIFY(no && no->isDefault());
                                    if (!yes) {
                                        QTest::keyClick(box, Qt::Key_Return);
                                        return;
                                    }
                                    keepPicture(box, QStringLiteral("launchquestion"));
                                    QTest::mouseClick(buttonNamedLaunchItems(box, QStringLiteral("&Yes")), Qt::LeftButton);
                                }));
        QCOMPARE(title, QStringLiteral("Launch"));
        // The question shows the full path, so the user sees which program the document names.
        QCOMPARE(text, QStringLiteral("Run this program named in the document?\n\n%1").arg(kHelper));
        QCOMPARE(m_launched.size(), yes ? 1 : 0);
    }
    QCOMPARE(m_launched.first().action, LaunchAction::StartProgram);
    QCOMPARE(m_launched.first().target, kHelper);
    QVERIFY(m_launched.first().arguments.isEmpty());
}

void TestLaunchItems::programAndArgumentsRunOnYes()
{
    // Uses the real helper again, without a hook, to show that the argument reaches the program.
    openDocument({{"$HELPER --flag", ""}});
    makeCurrent(QStringLiteral("$HELPER --flag"));
    QString text;
    QVERIFY(answerNextModal([this] { pick("TL_LAUNCH_CUR"); },
                            [&text](QWidget *box) {
                                text = messageText(box);
                                QTest::mouseClick(buttonNamedLaunchItems(box, QStringLiteral("&Yes")), Qt::LeftButton);
                            }));
    // The argument must be in the question too, so that the user agrees to the whole command and
    // not just to the program.
    QVERIFY2(text.endsWith(kHelper + QStringLiteral(" --flag")), qPrintable(text));
    QTRY_VERIFY(QFile::exists(m_record));
    QCOMPARE(bytesOfLaunchItems(m_record), QByteArray("--flag\n"));
}

void TestLaunchItems::browsedFileReplacesTheText_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("writable item") << false;
    QTest::newRow("locked item") << true;
}

void TestLaunchItems::browsedFileReplacesTheText()
{
    QFETCH(bool, locked);
    openDocument({{"plain words", ""}}, locked);
    recordLaunches();
    makeCurrent(QStringLiteral("plain words"));
    const QString chosen = m_dir->filePath(QStringLiteral("notes.txt"));
    // Stands in for running the file dialog. The path is captured by value because the runner
    // stays installed until cleanup(), after this function's variables are gone.
    setFileDialogRunner([chosen](QFileDialog &dialog) {
        dialog.selectFile(chosen);
        // Called through QDialog because QFileDialog declares its own accept() as protected; the
        // virtual call still reaches it.
        static_cast<QDialog &>(dialog).accept(); // as its Open button does
        return dialog.result();
    });
    // Set up after the document is open, so that only signals from the command are counted.
    QSignalSpy changed(m_doc, &LarkDocument::dataChanged);
    QVERIFY(answerNextModal([this] { pick("TL_LAUNCH_CUR"); },
                            [](QWidget *modal) {
                                auto *choice = qobject_cast<DialogItemNotAFile *>(modal);
                                QVERIFY(choice);
                                QTest::mouseClick(choice->browseButton(), Qt::LeftButton);
                            }));
    // The file is launched either way.
    QCOMPARE(m_launched.size(), 1);
    // The launch gets the path with forward slashes, as the dialog gave it, while the status bar
    // and the item's text show it with the platform's separators.
    QCOMPARE(m_launched.first().target, chosen);
    QCOMPARE(status(), QStringLiteral("Launched: %1").arg(QDir::toNativeSeparators(chosen)));
    // A locked item keeps its text, and no change is announced, since there was none.
    if (locked) {
        QCOMPARE(itemText(QStringLiteral("plain words")), QStringLiteral("plain words"));
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(itemText(QStringLiteral("plain words")), QDir::toNativeSeparators(chosen));
    // Announced once, so every view refreshes; one Undo brings the old text back.
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_doc->lastChange().itemsWritten.contains(m_gid.value(QStringLiteral("plain words"))));
    pick("ED_UNDO");
    QCOMPARE(itemText(QStringLiteral("plain words")), QStringLiteral("plain words"));
}

void TestLaunchItems::readOnlyViewKeepsTheText()
{
    openDocument({{"plain words", ""}});
    m_view->setReadOnly(true);
    makeCurrent(QStringLiteral("plain words"));
    // Starts as true, so the test cannot pass unless the callback really looked at the box.
    bool offered = true;
    QVERIFY(answerNextModal([this] { pick("TL_LAUNCH_CUR"); },
                            [&offered](QWidget *modal) {
                                auto *choice = qobject_cast<DialogItemNotAFile *>(modal);
                                QVERIFY(choice);
                                // The box must be both unchecked and disabled. Were it merely
                                // unchecked, the user could still ask for a change that the view
                                // forbids.
                                offered = choice->replaceBox()->isChecked() || choice->replaceBox()->isEnabled();
                            }));
    QVERIFY(!offered);
}

void TestLaunchItems::doubleClick_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("asked");
    QTest::newRow("a document opens unasked") << "$DIR/notes.txt" << false;
    QTest::newRow("a program is asked about") << "$HELPER" << true;
}

void TestLaunchItems::doubleClick()
{
    QFETCH(QString, value);
    QFETCH(bool, asked);
    openDocument({{"item", value}});
    // Both tools take the item's File value, so either could answer the double-click; their order
    // in the list decides.
    LaunchEntry first = fileTool(QStringLiteral("First"), QStringLiteral("<launch-string>"));
    LaunchEntry second = fileTool(QStringLiteral("Second"), QStringLiteral("other <launch-string>"));
    setTools({first, second});
    recordLaunches();
    QString title;
    const bool question = answerNextModal([this] { doubleClickOn(QStringLiteral("item")); },
                                          [&title](QWidget *box) {
                                              title = box->windowTitle();
                                              QTest::mouseClick(buttonNamedLaunchItems(box, QStringLiteral("&Yes")),
                                                                Qt::LeftButton);
                                          });
    // The question depends on the value and not on the tool: the same tool opens notes.txt unasked
    // but asks before the helper.
    QCOMPARE(question, asked);
    if (asked)
        QCOMPARE(title, QStringLiteral("Launch"));
    // Only the first tool that applies, and no editor opens.
    QCOMPARE(m_launched.size(), 1);
    QCOMPARE(m_launched.first().target, dir(value));
    // A command that consists of <launch-string> alone makes the value itself the target, so no
    // argument is left. A launch by the second tool would have had "other" as its target.
    QVERIFY(m_launched.first().arguments.isEmpty());
    QVERIFY(!m_panel->cellEditor()->isEditing());
    QCOMPARE(status(), QStringLiteral("Launched: %1").arg(dir(value)));

    // An item no tool takes opens its editor as before.
    setTools({});
    doubleClickOn(QStringLiteral("item"));
    QTRY_VERIFY(m_panel->cellEditor()->isEditing());
    QCOMPARE(m_launched.size(), 1);
}

void TestLaunchItems::doubleClickFailureWarns()
{
    openDocument({{"item", "$DIR/notes.txt"}});
    setTools({fileTool(QStringLiteral("Open"), QStringLiteral("<launch-string>"))});
    recordLaunches(false);
    QString title, text;
    // The value is a document, so no question comes first and the one dialog answered here is the
    // warning. Both have the title "Launch", which is why the text is compared too.
    QVERIFY(answerNextModal([this] { doubleClickOn(QStringLiteral("item")); },
                            [&](QWidget *box) {
                                title = box->windowTitle();
                                text = messageText(box);
                            }));
    QCOMPARE(title, QStringLiteral("Launch"));
    QCOMPARE(text, QStringLiteral("Cannot launch:\n%1").arg(dir("$DIR/notes.txt")));
    // The tool had taken the double-click, so a failed launch must not fall back to opening the
    // editor.
    QVERIFY(!m_panel->cellEditor()->isEditing());
}

void TestLaunchItems::addFileAsItem()
{
    openDocument({{"first", ""}, {"second", ""}});
    makeCurrent(QStringLiteral("first"));
    const QString chosen = m_dir->filePath(QStringLiteral("a b.txt"));
    setFileDialogRunner([chosen](QFileDialog &dialog) {
        dialog.selectFile(chosen);
        static_cast<QDialog &>(dialog).accept(); // as its Open button does
        return dialog.result();
    });
    pick("TL_LAUNCH_ITEM");
    // The new item is found as the current one, since the command moves there. The check below
    // against "first" makes sure that it did move.
    const LarkGid added = m_view->currentItem();
    const LarkNode *node = m_doc->model().item(added);
    QVERIFY(node && added != m_gid.value(QStringLiteral("first")));
    QCOMPARE(node->text, QDir::toNativeSeparators(chosen));
    // The new item alone is selected; "first" has lost its place.
    QCOMPARE(m_view->selectedItems(), QList<LarkRowId>{LarkRowId(added)});
    // It goes directly below the item that was current, and so before "second".
    QCOMPARE(m_view->rowOf(added), m_view->rowOf(m_gid.value(QStringLiteral("first"))) + 1);
    // The message has just the file name, whereas the item's text has the whole path.
    QCOMPARE(status(), QStringLiteral("Added file item: a b.txt"));
}

// Supplies main() with a QApplication, which the real window needs.
QTEST_MAIN(TestLaunchItems)
#include "tst_launchitems.moc"
