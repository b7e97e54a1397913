/*
 * Drives two dialogs through clicks, typed names and dispatched commands, then checks the result
 * in the main window, in the ini files and on disk. Before each test the ini files are removed and
 * PUBLIC is pointed into a new temporary folder, so lists and templates start out empty. A modal
 * dialog blocks whoever opens it, so answerNextModal takes one function that opens the dialog and
 * another that works on it while it is up. File dialogs opened from inside are answered by a
 * runner, which has to be set before the click that needs it.
 */
#include "app/desktopservices.h"
#include "app/dialogmrumanage.h"
#include "app/dialogtemplates.h"
#include "app/mainwindow.h"
#include "app/templategenerator.h"
#include "nextmodal.h"
#include "commands/commandtable.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "platform/settingstext.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same. A test that compares two readings should first make sure that the earlier one is not
// empty.
QByteArray bytesOfManageDialogs(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList textsOf(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Separators are left out, so the expected lists name the entries alone and do not depend on how
// the menu groups them.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

} // namespace

// The two file-management dialogs as the user drives them: the manage dialog of the
// recent files, favourites and start-up files, and the templates dialog.
class TestManageDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cancelLeavesTheListFileAlone();
    void okKeepsNineRecentFiles();
    void openSelectedFilesAtStartup();
    void buttonStatesAndPreview();
    void contextMenus();

    void templatesFolderChoice_data();
    void templatesFolderChoice();
    void emptyTemplatesFolder();
    void starterTemplatesForAFreshProfile();
    void newFromReadOnlyTemplate();
    void newFromTemplateWithABareName();
    void templatesNeverChangeUnderAnOpenWindow();
    void saveCurrentAsTemplateHoldsTheEdit();
    void deleteTemplate();

private:
    QString makeDocument(const QString &path);
    // The next file dialog picks path (typed into its name field) and confirms.
    static void answerFileDialog(const QString &path);
    static QString statusText(MainWindow &window) { return window.statusBarWidget()->currentMessage(); }
    // Looks up by object name, not by the visible label, and gives null for an unknown name.
    // Callers use the result unchecked.
    static QPushButton *button(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(QLatin1String(name));
    }
    static QListWidget *list(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QListWidget *>(QLatin1String(name));
    }

    // Held by pointer so that init() can make a new folder for each test and cleanup() can delete
    // it with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A path inside m_dir that init() names but does not create; the tests or the dialogs make the
    // folders below it.
    QString m_public;
};

void TestManageDialogs::initTestCase()
{
    // QStandardPaths derives its application folders from the test mode and from the two names, so
    // all three are set before a settings path is asked for. Test mode also keeps the run away
    // from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_managedialogs"));
    // The function returns a reference, and assigning through it makes its readers use the same
    // ini path as MainWindow.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestManageDialogs::init()
{
    // A file that does not exist yet makes remove() return false, which is fine here and is
    // ignored.
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
    m_public = m_dir->filePath(QStringLiteral("Public"));
    qputenv("PUBLIC", QFile::encodeName(m_public));
}

// The runner and the hooks outlast a single test, and some of them refer to local variables of the
// test that set them. They are therefore replaced by empty functions before the next test starts.
void TestManageDialogs::cleanup()
{
    setFileDialogRunner({});
    setFileManagerHook({});
    setExternalUrlHook({});
    qunsetenv("PUBLIC");
    m_dir.reset();
}

// Creates the parent folders and a new document, and returns the path, or a null string if the
// document could not be created. The document object is gone on return, so the caller gets a file
// and not an open document.
QString TestManageDialogs::makeDocument(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    LarkDocument document;
    return document.createNew(path, QStringLiteral("en")) ? path : QString();
}

void TestManageDialogs::answerFileDialog(const QString &path)
{
    // The path is captured by value because the runner is called later, after this function has
    // returned.
    setFileDialogRunner([path](QFileDialog &dialog) {
        dialog.setDirectory(QFileInfo(path).absolutePath());
        // This is the object name of the name field in Qt's own file dialog; a native dialog has
        // no such child. The field is cleared first because the dialog may open with a suggested
        // name.
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->clear();
        QTest::keyClicks(name, QFileInfo(path).fileName());
        // A file that exists: the dialog's own question whether to replace it, Yes.
        QTimer yes;
        // If the replace question appears, accept() does not return until it is answered, so the
        // answer has to come from a timer that fires inside the question's event loop. Without a
        // question the timer finds no message box and ends with the runner.
        yes.setInterval(10);
        QObject::connect(&yes, &QTimer::timeout, &yes, [&yes] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Stopped before the click, so that no further tick can press a button on a later
                // box.
                yes.stop();
                box->button(QMessageBox::Yes)->click();
            }
        });
        yes.start();
        // QFileDialog declares accept() protected while QDialog has it public. The cast gets past
        // that, and the virtual call still runs the file dialog's own version.
        static_cast<QDialog &>(dialog).accept();
        // If the file dialog refuses the name, accept() leaves it unfinished and result() stays at
        // Rejected, so the caller sees a cancelled dialog.
        return dialog.result();
    });
}

void TestManageDialogs::cancelLeavesTheListFileAlone()
{
    MainWindow window;
    for (int i = 1; i <= 3; ++i)
        window.addRecentFile(m_dir->filePath(QStringLiteral("r%1.lkb").arg(i)));
    // Comparing raw bytes is stricter than comparing values: a rewrite with the same entries in
    // another form would be noticed too.
    const QByteArray before = bytesOfManageDialogs(MainWindow::mruIniPath());
    QVERIFY(!before.isEmpty());

    QVERIFY(answerNextModal([&] { window.dispatchCommand(commandIdByName(QStringLiteral("FI_MRU_MANAGE"))); },
                  [&](QWidget *dialog) {
                      QVERIFY(qobject_cast<DialogMruManage *>(dialog));
                      QListWidget *recent = list(dialog, "listMRU");
                      // The loop ends only if each click removes a row, so the dialog has to
                      // select another row after every removal. Once the list is empty the button
                      // must be disabled.
                      while (recent->count() > 0)
                          QTest::mouseClick(button(dialog, "btnMruRemove"), Qt::LeftButton);
                      QVERIFY(!button(dialog, "btnMruRemove")->isEnabled());
                      QTest::mouseClick(button(dialog, "btnCancel"), Qt::LeftButton);
                  }));
    QCOMPARE(bytesOfManageDialogs(MainWindow::mruIniPath()), before);
    QCOMPARE(window.recentFiles().size(), 3);
}

void TestManageDialogs::okKeepsNineRecentFiles()
{
    MainWindow window;
    QStringList nine;
    // The latest addition goes to the front, so counting down from 9 leaves r1.lkb first and
    // r9.lkb in ninth place.
    for (int i = 9; i >= 1; --i)
        window.addRecentFile(makeDocument(m_dir->filePath(QStringLiteral("r%1.lkb").arg(i))));
    nine = window.recentFiles();
    QCOMPARE(nine.size(), 9);
    const QString tenth = makeDocument(m_dir->filePath(QStringLiteral("tenth.lkb")));
    answerFileDialog(tenth);
    QVERIFY(answerNextModal([&] { window.dispatchCommand(commandIdByName(QStringLiteral("FI_FAV_MANAGE"))); },
                  [&](QWidget *dialog) {
                      QTest::mouseClick(button(dialog, "btnMruAdd"), Qt::LeftButton);
                      // The dialog itself shows more than nine rows; the cut comes with OK. The
                      // added file is in row 9, counted from 0, which makes it the tenth entry and
                      // the one that is dropped.
                      QCOMPARE(list(dialog, "listMRU")->count(), 10);
                      QCOMPARE(list(dialog, "listMRU")->item(9)->text(), QDir::toNativeSeparators(tenth));
                      QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
                  }));
    QCOMPARE(window.recentFiles(), nine);
    // Keys in the file count from 1, so File9 holds the last kept path, and a File10 would mean
    // that the limit was not applied on saving.
    QSettings saved(MainWindow::mruIniPath(), QSettings::IniFormat);
    QCOMPARE(unquotedSettingText(saved.value(QStringLiteral("MRU/File9")).toString()), nine.last());
    QVERIFY(!saved.contains(QStringLiteral("MRU/File10")));
}

void TestManageDialogs::openSelectedFilesAtStartup()
{
    const QString a = makeDocument(m_dir->filePath(QStringLiteral("a.lkb")));
    const QString b = makeDocument(m_dir->filePath(QStringLiteral("b.lkb")));
    MainWindow window;
    QVERIFY(answerNextModal([&] { window.onManageRecentFiles(); },
                  [&](QWidget *dialog) {
                      auto *mode = dialog->findChild<QComboBox *>(QStringLiteral("comboStartupMode"));
                      // Index 3 is the mode that opens a chosen list of files, and it is the one
                      // that brings up listStartup. With no entry in that list yet, its remove
                      // button is disabled.
                      mode->setCurrentIndex(3);
                      QVERIFY(!list(dialog, "listStartup")->isHidden());
                      QVERIFY(!button(dialog, "btnStartupRemove")->isEnabled());
                      for (const QString &path : {a, b}) {
                          // A runner answers with one fixed path, so it is set anew before each
                          // click on the add button.
                          answerFileDialog(path);
                          QTest::mouseClick(button(dialog, "btnStartupAdd"), Qt::LeftButton);
                      }
                      QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
                  }));
    QCOMPARE(window.options().startupMode, 3);
    QCOMPARE(window.options().startupFiles, (QStringList{QDir::toNativeSeparators(a), QDir::toNativeSeparators(b)}));
    // The outcome is split over two ini files: the mode and its two switches are in the settings
    // file, the paths in the list file. Paths are stored as a count and keys numbered from 1, so
    // two files give Count 2 and File2 is b.lkb.
    const QSettings options(MainWindow::settingsIniPath(), QSettings::IniFormat);
    QCOMPARE(options.value(QStringLiteral("Options/StartupMode")).toInt(), 3);
    QCOMPARE(options.value(QStringLiteral("Options/OpenLastFile")).toString(), boolSettingText(false));
    QCOMPARE(options.value(QStringLiteral("Options/RestoreAllFiles")).toString(), boolSettingText(false));
    const QSettings lists(MainWindow::mruIniPath(), QSettings::IniFormat);
    QCOMPARE(lists.value(QStringLiteral("StartupFiles/Count")).toInt(), 2);
    QCOMPARE(unquotedSettingText(lists.value(QStringLiteral("StartupFiles/File2")).toString()),
             QDir::toNativeSeparators(b));
}

// Works on a dialog that is never shown. Children of an unshown window are not visible in any
// case, so the checks use isHidden(), which tells whether a widget was hidden explicitly.
void TestManageDialogs::buttonStatesAndPreview()
{
    const QString present = makeDocument(m_dir->filePath(QStringLiteral("here.lkb")));
    const QString missing = m_dir->filePath(QStringLiteral("gone.lkb"));
    MainWindow window;
    // Added first and therefore listed second: row 0 is here.lkb and row 1 is gone.lkb, which was
    // never created and is drawn in grey.
    window.addRecentFile(missing);
    window.addRecentFile(present);
    DialogMruManage dialog(&window);
    QListWidget *recent = list(&dialog, "listMRU");
    QCOMPARE(textsOf(recent), window.recentFiles());
    QCOMPARE(recent->currentRow(), 0);
    QCOMPARE(recent->item(1)->foreground().color(), QColor(153, 153, 153));
    // Row 0 of two is current, so it can go down but not up. The favourites are empty, which
    // disables everything that needs an entry there.
    QVERIFY(!button(&dialog, "btnMruUp")->isEnabled());
    QVERIFY(button(&dialog, "btnMruDown")->isEnabled());
    QVERIFY(!button(&dialog, "btnFavRemove")->isEnabled());
    QVERIFY(!button(&dialog, "btnFavClean")->isEnabled());
    QVERIFY(!button(&dialog, "btnMoveUp")->isEnabled());
    QVERIFY(button(&dialog, "btnClose")->isHidden());

    // Up at the top changes nothing; Dn moves the row and keeps it current.
    button(&dialog, "btnMruUp")->click();
    QCOMPARE(recent->item(0)->text(), QDir::toNativeSeparators(present));
    QTest::mouseClick(button(&dialog, "btnMruDown"), Qt::LeftButton);
    QCOMPARE(recent->currentRow(), 1);
    QVERIFY(!button(&dialog, "btnMruDown")->isEnabled());
    // The missing file goes with Remove Invalid; the moved one loses nothing.
    QTest::mouseClick(button(&dialog, "btnMruClean"), Qt::LeftButton);
    QCOMPARE(textsOf(recent), QStringList{QDir::toNativeSeparators(present)});
    // Moves the current recent file to the favourites. That empties the upper list, so the two
    // move buttons swap their states.
    QTest::mouseClick(button(&dialog, "btnMoveDown"), Qt::LeftButton);
    QCOMPARE(textsOf(list(&dialog, "listFAV")), QStringList{QDir::toNativeSeparators(present)});
    QCOMPARE(recent->count(), 0);
    QVERIFY(!button(&dialog, "btnMoveDown")->isEnabled());
    QVERIFY(button(&dialog, "btnMoveUp")->isEnabled());

    // The preview shows the lists as they were when the dialog opened.
    auto *mode = dialog.findChild<QComboBox *>(QStringLiteral("comboStartupMode"));
    QListWidget *preview = list(&dialog, "listPreview");
    // Mode 0 needs neither list, so both are hidden.
    mode->setCurrentIndex(0);
    QVERIFY(preview->isHidden());
    QVERIFY(list(&dialog, "listStartup")->isHidden());
    mode->setCurrentIndex(1);
    QVERIFY(!preview->isHidden());
    // The recent list has been emptied above, yet the preview still names here.lkb. Of the two
    // files listed at opening it shows only the first.
    QCOMPARE(textsOf(preview), QStringList{QDir::toNativeSeparators(present)});
    mode->setCurrentIndex(2);
    // With nothing to preview the list holds one row of explanation, so its count is 1 and not 0.
    QCOMPARE(textsOf(preview), QStringList{QStringLiteral("(no active files saved yet)")});
    keepPicture(&dialog, QStringLiteral("manage-recent"));
    dialog.findChild<QTabWidget *>(QStringLiteral("manageTabs"))->setCurrentIndex(1);
    keepPicture(&dialog, QStringLiteral("manage-startup"));

    // With the list file gone, the second window starts without recent files although the first
    // window is still alive.
    QFile::remove(MainWindow::mruIniPath());
    MainWindow empty;
    DialogMruManage fresh(&empty);
    fresh.findChild<QComboBox *>(QStringLiteral("comboStartupMode"))->setCurrentIndex(1);
    QCOMPARE(textsOf(list(&fresh, "listPreview")), QStringList{QStringLiteral("(no recent files)")});
}

void TestManageDialogs::contextMenus()
{
    // The space in the name shows that paths pass through the menu actions whole.
    const QString favourite = makeDocument(m_dir->filePath(QStringLiteral("fav one.lkb")));
    MainWindow window;
    window.addRecentFile(favourite);
    window.onAddCurrentFileToFavorites(); // no active document: nothing
    DialogMruManage dialog(&window);
    QListWidget *recent = list(&dialog, "listMRU");
    QTest::mouseClick(button(&dialog, "btnMoveDown"), Qt::LeftButton);
    QListWidget *favourites = list(&dialog, "listFAV");
    QListWidget *startup = list(&dialog, "listStartup");
    QCOMPARE(favourites->count(), 1);
    QCOMPARE(recent->count(), 0);
    // A click beside the entries gives a null item, for which no menu is made.
    QVERIFY(dialog.createContextMenu(favourites, nullptr) == nullptr);

    // The test takes ownership of the returned menu; the pointer deletes it at the end.
    std::unique_ptr<QMenu> menu(dialog.createContextMenu(favourites, favourites->item(0)));
    QCOMPARE(actionTexts(menu.get()),
             (QStringList{"Copy full path to clipboard", "Copy filename to clipboard", "Show in Explorer",
                          "Move to Startup"}));
    QString shown;
    // Records the path that the action hands on, so that it can be compared with the native form
    // of the favourite's path.
    setFileManagerHook([&shown](const QString &path) {
        shown = path;
        return true;
    });
    const QList<QAction *> actions = menu->actions();
    const auto find = [&actions](const QString &text) {
        for (QAction *action : actions)
            if (action->text() == text)
                return action;
        // The cast gives both return statements the same type, which a lambda without a declared
        // return type requires.
        return static_cast<QAction *>(nullptr);
    };
    find(QStringLiteral("Show in Explorer"))->trigger();
    QCOMPARE(shown, QDir::toNativeSeparators(favourite));
    find(QStringLiteral("Copy filename to clipboard"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("fav one.lkb"));
    // The entry moves and is not copied: it leaves the favourites and appears among the start-up
    // files.
    find(QStringLiteral("Move to Startup"))->trigger();
    QCOMPARE(favourites->count(), 0);
    QCOMPARE(textsOf(startup), QStringList{QDir::toNativeSeparators(favourite)});

    // A start-up file cannot be moved to where it already is, so of the four entries three remain.
    std::unique_ptr<QMenu> startupMenu(dialog.createContextMenu(startup, startup->item(0)));
    QVERIFY(!actionTexts(startupMenu.get()).contains(QStringLiteral("Move to Startup")));
    QCOMPARE(actionTexts(startupMenu.get()).size(), 3);
}

void TestManageDialogs::templatesFolderChoice_data()
{
    QTest::addColumn<QStringList>("files"); // relative to the base folder
    QTest::addColumn<QString>("shown");
    QTest::newRow("de and en: de") << QStringList{"de/Notiz.lkt", "en/Notes.lkt"} << "/de";
    QTest::newRow("en only") << QStringList{"en/Notes.lkt"} << "/en";
    QTest::newRow("a text file does not count") << QStringList{"de/readme.txt", "en/Notes.lkb"} << "/en";
    QTest::newRow("base only") << QStringList{"Base.lkt"} << "";
    QTest::newRow("none: the starter templates of the language") << QStringList{} << "/de";
}

void TestManageDialogs::templatesFolderChoice()
{
    QFETCH(QStringList, files);
    QFETCH(QString, shown);
    const QString base = m_public + QStringLiteral("/Documents/Larkspan/Templates");
    for (const QString &file : files) {
        const QString path = base + QLatin1Char('/') + file;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // The files stay empty, since the choice of folder goes by their names and not by their
        // contents.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
    }
    MainWindow window;
    // The language has to be set before the dialog is constructed, because the folder is already
    // chosen when the constructor returns.
    window.setLanguageCode(QStringLiteral("de"));
    DialogTemplates dialog(&window);
    QCOMPARE(dialog.templatesFolder(), base + shown);
    // In the row without files nothing here created the base folder, so there the dialog must have
    // done it.
    QVERIFY(QFileInfo(base).isDir());
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("templatesLocation"));
    // The label holds the folder as an encoded URL, so the expected text is built the same way and
    // not from the plain path.
    QVERIFY2(label->text().contains(QUrl::fromLocalFile(base + shown).toString(QUrl::FullyEncoded)),
             qPrintable(label->text()));
}

void TestManageDialogs::emptyTemplatesFolder()
{
    // The starter templates cannot be written: their folder's name is taken by a
    // file. The dialog says so and leaves the folder as it was.
    const QString base = m_public + QStringLiteral("/Documents/Larkspan/Templates");
    QVERIFY(QDir().mkpath(base));
    {
        // No language is set in this test and the folder wanted is en, so a file of that name
        // stands in its way. The scope closes the file, so its content is written before the
        // dialog looks.
        QFile blocker(base + QStringLiteral("/en"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
    }
    MainWindow window;
    DialogTemplates dialog(&window);
    auto *notice = dialog.findChild<QLabel *>(QStringLiteral("templatesNotice"));
    QVERIFY(notice);
    QVERIFY2(notice->text().startsWith(QStringLiteral("The starter templates could not be written here")),
             qPrintable(notice->text()));
    // Hidden entries are listed as well, so a half-written leftover would be found too.
    QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"en"});
    QCOMPARE(bytesOfManageDialogs(base + QStringLiteral("/en")), QByteArray("not a folder"));
    QListWidget *entries = list(&dialog, "templatesList");
    // The single row is a notice and not a template, which is why it must not be selectable and
    // why the buttons are off.
    QCOMPARE(entries->count(), 1);
    QCOMPARE(entries->item(0)->text(), QStringLiteral("(No templates found — copy .lkb files here)"));
    QVERIFY(!(entries->item(0)->flags() & Qt::ItemIsSelectable));
    for (const char *name : {"btnNewFromTemplate", "btnOpenTemplate", "btnDeleteTemplate", "btnSaveCurrentAsTemplate"})
        QVERIFY2(!button(&dialog, name)->isEnabled(), name);
    // Double-clicking the grey entry does nothing.
    setFileDialogRunner([](QFileDialog &) {
        // qFail() records the failure and returns, so the runner still has to give a result.
        QTest::qFail("no file dialog may open", __FILE__, __LINE__);
        return int(QDialog::Rejected);
    });
    // Emitted directly, so the handler runs even though the row cannot be selected. The dialog was
    // never executed, and its result stays Rejected unless the handler accepts it.
    emit entries->itemDoubleClicked(entries->item(0));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestManageDialogs::starterTemplatesForAFreshProfile()
{
    // Nothing in the templates folder: the dialog fills it with the starter
    // templates of the interface language, and one of them makes a document that
    // opens on its Notebook with the template's lines.
    const QString target = m_dir->filePath(QStringLiteral("mine/Welcome.lkb"));
    // The file dialog is sent to this folder, so it has to exist beforehand.
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    MainWindow window;
    window.setLanguageCode(QStringLiteral("fr"));
    window.resize(900, 600);
    window.show();
    answerFileDialog(target);
    QVERIFY(answerNextModal([&] { window.dispatchCommand(commandIdByName(QStringLiteral("FI_TEMPLATES"))); },
                            [&](QWidget *dialog) {
                                QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("templatesNotice")));
                                QCOMPARE(static_cast<DialogTemplates *>(dialog)->templatesFolder(),
                                         m_public + QStringLiteral("/Documents/Larkspan/Templates/fr"));
                                QListWidget *entries = list(dialog, "templatesList");
                                // The entries come sorted by name, which makes row 1 Notepad.lkt.
                                QCOMPARE(textsOf(entries), (QStringList{"Diary.lkt", "Notepad.lkt", "ToDo.lkt"}));
                                entries->setCurrentRow(1);
                                QTest::mouseClick(button(dialog, "btnNewFromTemplate"), Qt::LeftButton);
                            }));
    LarkFileWindow *opened = window.activeFileWindow();
    QVERIFY(opened);
    QCOMPARE(opened->filePath(), target);
    QCOMPARE(opened->openNotepads().value(opened->currentNotepadIndex()).name, QStringLiteral("Notebook"));
    // The template's lines on the Notebook's rows, and blank ones below to type on.
    const QStringList lines = TemplateGenerator::readTemplateBlocks(QStringLiteral("fr")).value(0);
    QVERIFY(!lines.isEmpty());
    LarkGridCore *view = opened->currentViewPanel()->currentView();
    // The Notebook tops the outline up with blank lines to type on.
    QTRY_VERIFY2(view->rowCount() >= 20, qPrintable(QString::number(view->rowCount())));
    QStringList shown;
    int blank = 0;
    // Sorts the rows into those with text and those without; a row whose id finds no item counts
    // as blank. The comparison below then checks the order of the template's lines as well as
    // their text.
    for (int row = 0; row < view->rowCount(); ++row) {
        const LarkNode *node = opened->document()->model().item(LarkGid(view->rowId(row)));
        if (node && !node->text.isEmpty())
            shown.append(node->text);
        else
            ++blank;
    }
    QCOMPARE(shown, lines);
    QCOMPARE(blank, view->rowCount() - int(lines.size()));
    // With 20 rows, for example, 5 template lines leave exactly 15 blank ones.
    QVERIFY(blank >= 15);
}

void TestManageDialogs::newFromReadOnlyTemplate()
{
    const QString base = m_public + QStringLiteral("/Documents/Larkspan/Templates/en");
    const QString templatePath = makeDocument(base + QStringLiteral("/Plan.lkt"));
    {
        // The scope ends the document before the file is made read-only and its bytes are read, so
        // the reading covers the finished template.
        LarkDocument document;
        QVERIFY(document.open(templatePath));
        QVERIFY(document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("from the template")));
    }
    QVERIFY(QFile::setPermissions(templatePath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray templateBytes = bytesOfManageDialogs(templatePath);
    // An older file at the target is replaced whole.
    const QString target = makeDocument(m_dir->filePath(QStringLiteral("mine/Plan.lkb")));

    MainWindow window;
    answerFileDialog(target);
    QVERIFY(answerNextModal([&] { window.dispatchCommand(commandIdByName(QStringLiteral("FI_TEMPLATES"))); },
                  [&](QWidget *dialog) {
                      QVERIFY(qobject_cast<DialogTemplates *>(dialog));
                      QCOMPARE(textsOf(list(dialog, "templatesList")), QStringList{QStringLiteral("Plan.lkt")});
                      keepPicture(dialog, QStringLiteral("templates"));
                      QTest::mouseClick(button(dialog, "btnNewFromTemplate"), Qt::LeftButton);

                  }));
    // A plain file copy would take over the template's read-only permissions, so the new document
    // needs the write bits set. The mask keeps the four groups of three bits for owner, user,
    // group and other; the expected value is 0x6644, which is read and write for the first two and
    // read for the others.
    QCOMPARE(QFile::permissions(target) & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
                 | QFile::ReadOther);
    QCOMPARE(bytesOfManageDialogs(templatePath), templateBytes);
    LarkFileWindow *opened = window.activeFileWindow();
    QVERIFY(opened);
    QCOMPARE(opened->filePath(), target);
    QVERIFY(!window.commandAction(commandIdByName(QStringLiteral("VI_READONLY")))->isChecked());
    // A successful edit proves more than the unchecked command: the document really accepts
    // changes.
    QVERIFY(opened->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("my own")));
    bool found = false;
    // The older file did not contain this text, so finding it shows that the template's content
    // took its place.
    for (const auto &node : opened->document()->model().items)
        found = found || node.text == QStringLiteral("from the template");
    QVERIFY(found);
    // No temporary file may be left beside the new document.
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList({QStringLiteral("*.tmp*")}, QDir::Files),
             QStringList());
}

// A name typed without an extension makes a ".lkb" document, which opens.
void TestManageDialogs::newFromTemplateWithABareName()
{
    const QString base = m_public + QStringLiteral("/Documents/Larkspan/Templates/en");
    makeDocument(base + QStringLiteral("/Plan.lkt"));
    QDir().mkpath(m_dir->filePath(QStringLiteral("bare")));
    const QString bare = m_dir->filePath(QStringLiteral("bare/Holiday"));
    MainWindow window;
    answerFileDialog(bare);
    QVERIFY(answerNextModal([&] { window.dispatchCommand(commandIdByName(QStringLiteral("FI_TEMPLATES"))); },
                            [&](QWidget *dialog) {
                                // The test selects no row, so the dialog has to start with its
                                // only template current.
                                QTest::mouseClick(button(dialog, "btnNewFromTemplate"), Qt::LeftButton);
                            }));
    // The name as typed must not appear as a second file beside the one with the extension.
    QVERIFY(!QFileInfo::exists(bare));
    QVERIFY(QFileInfo::exists(bare + QStringLiteral(".lkb")));
    QVERIFY(window.activeFileWindow());
    QCOMPARE(window.activeFileWindow()->filePath(), bare + QStringLiteral(".lkb"));
}

void TestManageDialogs::templatesNeverChangeUnderAnOpenWindow()
{
    const QString base = m_public + QStringLiteral("/Documents/Larkspan/Templates");
    const QString templatePath = makeDocument(base + QStringLiteral("/Open.lkt"));
    const QString target = makeDocument(m_dir->filePath(QStringLiteral("busy.lkb")));
    MainWindow window;
    window.openFile(target);
    // Read after opening, so that anything the opening itself writes is not taken for a change
    // made by the dialog.
    const QByteArray targetBytes = bytesOfManageDialogs(target);

    answerFileDialog(target);
    QVERIFY(answerNextModal([&] { window.onManageTemplates(); },
                  [&](QWidget *dialog) {
                      QTest::mouseClick(button(dialog, "btnNewFromTemplate"), Qt::LeftButton);
                      // Checked while the dialog is still up. The file dialog has accepted the
                      // path by then, so the refusal comes from the window's list of open files,
                      // and the dialog stays for another try.
                      QCOMPARE(statusText(window), QStringLiteral("File is already open at that path"));
                      QVERIFY(dialog->isVisible());
                  }));
    QCOMPARE(bytesOfManageDialogs(target), targetBytes);

    window.openFile(templatePath);
    QVERIFY(answerNextModal([&] { window.onManageTemplates(); },
                  [&](QWidget *dialog) {
                      // The first half left the same text in the status bar. Without clearing it,
                      // the check below would pass on the old message.
                      window.showStatusMessage(QString(), 0);
                      // No answer to a delete question is prepared here, since the refusal has to
                      // come before any question is asked.
                      QTest::mouseClick(button(dialog, "btnDeleteTemplate"), Qt::LeftButton);
                      QCOMPARE(statusText(window), QStringLiteral("File is already open at that path"));
                  }));
    QVERIFY(QFileInfo::exists(templatePath));
}

void TestManageDialogs::saveCurrentAsTemplateHoldsTheEdit()
{
    const QString path = makeDocument(m_dir->filePath(QStringLiteral("Project.lkb")));
    MainWindow window;
    window.openFile(path);
    LarkFileWindow *fileWindow = window.activeFileWindow();
    // The edit is made in the open document and not followed by a save command, so the template
    // must include the latest state all the same.
    QVERIFY(fileWindow->document()->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("latest edit")));
    // The starter templates were written for the interface language on the way in.
    const QString folder = m_public + QStringLiteral("/Documents/Larkspan/Templates/en");
    QString suggested;
    // Unlike answerFileDialog(), this runner types nothing: it notes the proposed name and accepts
    // it. The proposal is the document's own name with .lkt in place of .lkb.
    setFileDialogRunner([&suggested](QFileDialog &dialog) {
        suggested = dialog.selectedFiles().value(0);
        static_cast<QDialog &>(dialog).accept();
        return dialog.result();
    });
    QVERIFY(answerNextModal([&] { window.onManageTemplates(); },
                  [&](QWidget *dialog) {
                      QTest::mouseClick(button(dialog, "btnSaveCurrentAsTemplate"), Qt::LeftButton);
                      QCOMPARE(textsOf(list(dialog, "templatesList")),
                               (QStringList{"Diary.lkt", "Notepad.lkt", "Project.lkt", "ToDo.lkt"}));
                      QVERIFY(button(dialog, "btnNewFromTemplate")->isEnabled());
                  }));
    QCOMPARE(suggested, folder + QStringLiteral("/Project.lkt"));
    QCOMPARE(statusText(window), QStringLiteral("Template saved: Project.lkt"));
    // A separate document object reads the template back, so the check covers what is on disk and
    // not what the window holds in memory.
    LarkDocument saved;
    QVERIFY(saved.open(folder + QStringLiteral("/Project.lkt")));
    bool found = false;
    for (const auto &node : saved.model().items)
        found = found || node.text == QStringLiteral("latest edit");
    QVERIFY(found);
}

void TestManageDialogs::deleteTemplate()
{
    const QString base = m_public + QStringLiteral("/Documents/Larkspan/Templates");
    // The templates lie in the base folder with no language folder beside them, so the dialog
    // lists the base folder itself.
    const QString first = makeDocument(base + QStringLiteral("/A.lkt"));
    const QString second = makeDocument(base + QStringLiteral("/B.lkb"));
    MainWindow window;
    DialogTemplates dialog(&window);
    QListWidget *entries = list(&dialog, "templatesList");
    QCOMPARE(textsOf(entries), (QStringList{"A.lkt", "B.lkb"}));
    QVERIFY(entries->item(1)->toolTip().startsWith(QDir::toNativeSeparators(second) + QStringLiteral("\nSize: ")));
    entries->setCurrentRow(0);
    QString question;
    QVERIFY(answerNextModal([&] { dialog.deleteTemplate(); },
                  [&](QWidget *box) {
                      question = box->windowTitle();
                      // Escape counts as No, so the file must still be there afterwards.
                      QTest::keyClick(box, Qt::Key_Escape); // No
                  }));
    QCOMPARE(question, QStringLiteral("Delete Template"));
    QVERIFY(QFileInfo::exists(first));
    QVERIFY(answerNextModal([&] { dialog.deleteTemplate(); },
                  [&](QWidget *box) {
                      // The button is found by its label without the mnemonic sign. text() returns
                      // a copy, so removing the sign does not alter the button.
                      for (QPushButton *candidate : box->findChildren<QPushButton *>())
                          if (candidate->text().remove(QLatin1Char('&')) == QStringLiteral("Yes"))
                              candidate->click();
                  }));
    QVERIFY(!QFileInfo::exists(first));
    // The entry has to leave the list together with the file, without the dialog being opened
    // again.
    QCOMPARE(textsOf(entries), QStringList{QStringLiteral("B.lkb")});
}

// Supplies a main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestManageDialogs)
#include "tst_managedialogs.moc"
