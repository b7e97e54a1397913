// File > Database > Import... in the main window: the file chosen, the
// "Import Wizard" driven through its pages, the rows becoming items with
// their values in the folders the header names, the status bar, one Edit >
// Undo for the whole import, and the failures that leave the document as it
// was.

#include "app/mainwindow.h"
#include "fileanswer.h"
#include "commands/commandtable.h"
#include "interchange/ui/csvimportwizard.h"
#include "model/larkfolder.h"
#include "nextmodal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// The folder tree in order, each folder's name after its depth.
QString folderTree(const LarkModel &m)
{
    QStringList names;
    for (LarkGid g : m.foldersInOutlineOrder())
        names << QString::number(m.folderDepth(g)) + m.folder(g)->name;
    return names.join('|');
}

// The folders of one notepad's columns as the file holds them, in order.
QList<LarkGid> storedColumns(const QString &path, int notepadId)
{
    QList<LarkGid> gids;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT folder_gid FROM notepad_columns WHERE notepad_id=? ORDER BY pk", -1, &st,
                               nullptr)
            == SQLITE_OK) {
            sqlite3_bind_int(st, 1, notepadId);
            while (sqlite3_step(st) == SQLITE_ROW)
                gids.append(LarkGid(sqlite3_column_int64(st, 0)));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return gids;
}

// The folders of a view's columns, the item column left out.
QList<LarkGid> viewColumns(const LarkGridCore *view)
{
    QList<LarkGid> gids;
    for (int c = 1; c < view->columnCount(); ++c)
        gids.append(LarkGid(view->columns().at(c).folderGid));
    return gids;
}

} // namespace

class TestCsvImportCommand : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    LarkFileWindow *m_files = nullptr;
    QString m_path;
    LarkGid m_tag = 0;
    LarkGid m_phone = 0;
    static constexpr int kNotebookId = 4;

    bool open()
    {
        m_path = m_dir->filePath(QStringLiteral("Contacts.lkb"));
        {
            LarkDocument d;
            if (!d.createNew(m_path, QStringLiteral("en")))
                return false;
            d.insertItem(d.model().firstItemGid, LarkDocument::InsertPlace::After, QStringLiteral("Existing"));
        }
        return openWindow();
    }

    // The main window on m_path.
    bool openWindow()
    {
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1000, 700);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        m_window->openFile(m_path);
        m_files = m_window->activeFileWindow();
        return m_files && m_files->document();
    }

    // A document whose "Notebook" shows a column of the text folder "Tag" and
    // also holds a date folder "Phone" that it does not show; the window shows
    // the Notebook.
    bool openWithColumns()
    {
        m_path = m_dir->filePath(QStringLiteral("Columns.lkb"));
        {
            LarkDocument d;
            if (!d.createNew(m_path, QStringLiteral("en")))
                return false;
            d.insertItem(d.model().firstItemGid, LarkDocument::InsertPlace::After, QStringLiteral("Existing"));
            m_tag = LarkDocumentAccess::model(d).createSubFolder(LarkDocumentAccess::model(d).rootFolderGid, QStringLiteral("Tag"), LarkFolder::Text);
            m_phone = LarkDocumentAccess::model(d).createSubFolder(LarkDocumentAccess::model(d).rootFolderGid, QStringLiteral("Phone"), LarkFolder::Date);
            if (!persistNewFolder(&d, m_tag) || !persistNewFolder(&d, m_phone))
                return false;
            QList<LarkNotepad> notepads = d.loadNotepads();
            for (LarkNotepad &notepad : notepads)
                if (notepad.id == kNotebookId)
                    notepad.insertColumn(0, m_tag, 100, true, 0, 0, false, 0, 0, {}, {}, {});
            if (!d.saveNotepads(notepads))
                return false;
            d.clearUndoSnapshot();
        }
        if (!openWindow())
            return false;
        for (int k = 0; k < m_files->openNotepads().size(); ++k)
            if (m_files->notepadName(k) == QLatin1String("Notebook"))
                m_files->setCurrentNotepadIndex(k);
        QCoreApplication::processEvents();
        return m_files->notepadName(m_files->currentNotepadIndex()) == QLatin1String("Notebook");
    }
    LarkGridCore *shownView() const { return m_files->currentViewPanel()->currentView(); }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // Picks Import..., chooses path in the file dialog and walks the wizard:
    // the delimiter, the header box, then Next and Finish.
    void importThroughWizard(const QString &path, CsvImportWizard::Delimiter delimiter, bool header)
    {
        FileAnswer answer;
        answer.install(path);
        const bool shown = answerNextModal(
            [&] {
                QAction *action = m_window->commandAction(CommandIds::FI_DBIMPORT);
                QVERIFY(action && action->isEnabled());
                action->trigger();
            },
            [&](QWidget *w) {
                auto *wizard = qobject_cast<CsvImportWizard *>(w);
                QVERIFY(wizard);
                wizard->delimiterButton(delimiter)->click();
                wizard->headerBox()->setChecked(header);
                QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
                QCOMPARE(wizard->pageIndex(), 2);
                QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
            });
        QVERIFY(shown);
        QCOMPARE(answer.caption, QStringLiteral("Import CSV / Text File"));
        QCOMPARE(answer.filter, QStringLiteral("CSV Files (*.csv *.txt *.tsv);;All Files (*)"));
    }

    // Picks Import..., chooses path, takes the wizard's first choices with
    // Next and Finish, and keeps the title and text of the warning that follows.
    ShownMessage importExpectingWarning(const QString &path)
    {
        ShownMessage box;
        FileAnswer answer;
        answer.install(path);
        const int handled = answerModals([&] { m_window->commandAction(CommandIds::FI_DBIMPORT)->trigger(); },
                                         {[](QWidget *w) {
                                              auto *wizard = qobject_cast<CsvImportWizard *>(w);
                                              QVERIFY(wizard);
                                              QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
                                              QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
                                          },
                                          [&](QWidget *w) {
                                              box.title = w->windowTitle();
                                              if (auto *browser = w->findChild<QTextBrowser *>())
                                                  box.text = browser->toPlainText();
                                          }},
                                         false);
        // The wizard comes first, then the warning.
        if (handled != 2)
            box.title = QStringLiteral("%1 windows answered").arg(handled);
        return box;
    }

    LarkDocument *document() const { return m_files->document(); }
    LarkModel &model() const { return LarkDocumentAccess::model(*m_files->document()); }
    QString status() const { return m_window->statusBarWidget()->currentMessage(); }
    LarkGid itemNamed(const QString &text) const
    {
        for (auto it = model().items.cbegin(); it != model().items.cend(); ++it)
            if (it->text == text)
                return it.key();
        return 0;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_csvimportcommand"));
        settingsFilePath() = MainWindow::settingsIniPath();
    }
    void init()
    {
        QFile::remove(MainWindow::settingsIniPath());
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        setFileDialogRunner({});
        m_window.reset();
        m_files = nullptr;
        m_dir.reset();
    }

    void importsRowsAndUndoesThem();
    void withoutHeaderNoFolders();
    void failedStoreShowsTheWarning();
    void nothingToImport();
    void noDocument();
    void foldersBecomeColumnsOfTheNotepad();
    void failureKeepsTheNotepad_data();
    void failureKeepsTheNotepad();
    void readOnlyViewRefusesTheImport();
};

void TestCsvImportCommand::importsRowsAndUndoesThem()
{
    QVERIFY(open());
    const QString folderTreeBefore = folderTree(model());
    const qsizetype itemsBefore = model().items.size();
    const QString csv = writeFile(QStringLiteral("people.csv"),
                                  "Name;Phone;Email\nAnn;555-1;ann@example.org\n\nBob;\"555;2\";\nCy;;cy@example.org\n");
    importThroughWizard(csv, CsvImportWizard::Semicolon, true);
    QCOMPARE(status(), QStringLiteral("Imported 3 items with 3 columns from people.csv"));
    QCOMPARE(model().items.size(), itemsBefore + 3);
    const LarkGid phone = model().findFolderByName(u"Phone");
    const LarkGid email = model().findFolderByName(u"Email");
    QVERIFY(phone && email);
    QCOMPARE(int(model().folder(phone)->type), int(LarkFolder::Text));
    QCOMPARE(model().folder(phone)->par, model().rootFolderGid);
    QCOMPARE(model().folderValue(itemNamed("Bob"), phone).toString(), QStringLiteral("555;2"));
    QCOMPARE(model().folderValue(itemNamed("Cy"), email).toString(), QStringLiteral("cy@example.org"));
    // They follow the last top-level item, at the top level.
    const LarkNode *ann = model().item(itemNamed("Ann"));
    QCOMPARE(int(ann->lvl), 1);
    QCOMPARE(ann->par, LarkGid(0));
    {
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QCOMPARE(reopened.model().folderValue(itemNamed("Ann"), phone).toString(), QStringLiteral("555-1"));
        QCOMPARE(folderTree(reopened.model()), folderTree(model()));
    }

    QAction *undo = m_window->commandAction(commandIdByName(QStringLiteral("ED_UNDO")));
    QVERIFY(undo && undo->isEnabled());
    undo->trigger();
    QCOMPARE(model().items.size(), itemsBefore);
    QVERIFY(!model().findFolderByName(u"Phone"));
    QCOMPARE(folderTree(model()), folderTreeBefore);
    LarkDocument reopened;
    QVERIFY(reopened.open(m_path));
    QCOMPARE(reopened.model().items.size(), itemsBefore);
    QCOMPARE(folderTree(reopened.model()), folderTreeBefore);
}

void TestCsvImportCommand::withoutHeaderNoFolders()
{
    QVERIFY(open());
    const qsizetype folders = model().folders.size();
    const QString csv = writeFile(QStringLiteral("x.csv"), "Name,Phone\nAnn,1\nBob,2\nCy,3\n");
    importThroughWizard(csv, CsvImportWizard::Comma, false);
    QCOMPARE(status(), QStringLiteral("Imported 4 items with 0 columns from x.csv"));
    QCOMPARE(model().folders.size(), folders);
    QVERIFY(itemNamed("Name"));
}

void TestCsvImportCommand::failedStoreShowsTheWarning()
{
    QVERIFY(open());
    const qsizetype items = model().items.size();
    const qsizetype folders = model().folders.size();
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document()).connection(),
                          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON items WHEN NEW.text = 'Bob' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^LarkDB::insertItem failed"));
    const QString csv = writeFile(QStringLiteral("x.csv"), "Name,Tag\nAnn,a\nBob,b\n");
    const ShownMessage box = importExpectingWarning(csv);
    QCOMPARE(box.title, QStringLiteral("Import failed"));
    QCOMPARE(box.text, QStringLiteral("The CSV import could not be saved. No changes were made."));
    QCOMPARE(model().items.size(), items);
    QCOMPARE(model().folders.size(), folders);
    QVERIFY(!model().findFolderByName(u"Tag"));
    LarkDocument reopened;
    QVERIFY(reopened.open(m_path));
    QCOMPARE(reopened.model().folders.size(), folders);
    QCOMPARE(reopened.model().items.size(), items);
}

void TestCsvImportCommand::nothingToImport()
{
    QVERIFY(open());
    const qsizetype items = model().items.size();
    importThroughWizard(writeFile(QStringLiteral("empty.csv"), QByteArray()), CsvImportWizard::Comma, true);
    QCOMPARE(status(), QStringLiteral("No data to import"));
    // A header over blank lines makes its folders and no item.
    importThroughWizard(writeFile(QStringLiteral("blank.csv"), "Name,Colour\n\n\n"), CsvImportWizard::Comma, true);
    QCOMPARE(status(), QStringLiteral("Imported 0 items with 2 columns from blank.csv"));
    QVERIFY(model().findFolderByName(u"Colour"));
    QCOMPARE(model().items.size(), items);
}

void TestCsvImportCommand::noDocument()
{
    MainWindow window;
    window.onImportCsv();
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("No file open — open or create a file first"));
}

void TestCsvImportCommand::foldersBecomeColumnsOfTheNotepad()
{
    QVERIFY(openWithColumns());
    const QList<LarkGid> columnsBefore{m_tag};
    QCOMPARE(viewColumns(shownView()), columnsBefore);
    const qsizetype itemsBefore = model().items.size();
    // "phone" finds the date folder, "Email" is new, "Tag" is shown already
    // and "EMAIL" names the new folder again: each folder is one column.
    const QString csv = writeFile(QStringLiteral("people.csv"),
                                  "Name;phone;Email;Tag;EMAIL\nAnn;555-1;ann@example.org;friend;\nBob;555-2;;;b@x.org\n");
    importThroughWizard(csv, CsvImportWizard::Semicolon, true);
    QCOMPARE(status(), QStringLiteral("Imported 2 items with 5 columns from people.csv"));
    const LarkGid email = model().findFolderByName(u"Email");
    QVERIFY(email != 0);
    const QList<LarkGid> columnsAfter{m_tag, m_phone, email};
    QCOMPARE(viewColumns(shownView()), columnsAfter);
    QCOMPARE(storedColumns(m_path, kNotebookId), columnsAfter);
    // The view shows the new items, and the columns under the folders' names.
    LarkGridCore *view = shownView();
    QList<LarkGid> shown;
    for (int row = 0; row < view->rowCount(); ++row)
        shown.append(LarkGid(view->rowId(row)));
    QVERIFY(shown.contains(itemNamed("Ann")) && shown.contains(itemNamed("Bob")));
    QCOMPARE(view->columnTitle(2), QStringLiteral("Phone"));
    QCOMPARE(view->columnTitle(3), QStringLiteral("Email"));
    QCOMPARE(model().folderValue(itemNamed("Bob"), email).toString(), QStringLiteral("b@x.org"));

    // One Undo takes back the columns with the items and the new folder.
    QAction *undo = m_window->commandAction(commandIdByName(QStringLiteral("ED_UNDO")));
    QVERIFY(undo && undo->isEnabled());
    undo->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(model().items.size(), itemsBefore);
    QVERIFY(!model().folder(email));
    QVERIFY(model().folder(m_phone));
    QCOMPARE(viewColumns(shownView()), columnsBefore);
    QCOMPARE(storedColumns(m_path, kNotebookId), columnsBefore);
}

void TestCsvImportCommand::failureKeepsTheNotepad_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("warning");
    QTest::newRow("an item refused")
        << "CREATE TEMP TRIGGER refuse BEFORE INSERT ON items WHEN NEW.text = 'Bob' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END"
        << "^LarkDB::insertItem failed";
    QTest::newRow("the notepad's columns refused")
        << "CREATE TEMP TRIGGER refuse BEFORE INSERT ON notepad_columns BEGIN SELECT RAISE(ABORT, 'refused'); END"
        << "";
}

void TestCsvImportCommand::failureKeepsTheNotepad()
{
    QFETCH(QString, trigger);
    QFETCH(QString, warning);
    QVERIFY(openWithColumns());
    const qsizetype items = model().items.size();
    const qsizetype folders = model().folders.size();
    const QString tree = folderTree(model());
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document()).connection(), trigger.toUtf8().constData(), nullptr, nullptr, nullptr),
             SQLITE_OK);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    const QString csv = writeFile(QStringLiteral("x.csv"), "Name,Phone,Colour\nAnn,1,red\nBob,2,blue\n");
    const ShownMessage box = importExpectingWarning(csv);
    QCOMPARE(box.title, QStringLiteral("Import failed"));
    QCOMPARE(box.text, QStringLiteral("The CSV import could not be saved. No changes were made."));
    QCOMPARE(model().items.size(), items);
    QCOMPARE(model().folders.size(), folders);
    QCOMPARE(folderTree(model()), tree);
    const QList<LarkGid> columns{m_tag};
    QCOMPARE(m_files->openNotepadAt(m_files->currentNotepadIndex())->columns.size(), qsizetype(1));
    QCOMPARE(viewColumns(shownView()), columns);
    QCOMPARE(storedColumns(m_path, kNotebookId), columns);
    LarkDocument reopened;
    QVERIFY(reopened.open(m_path));
    QCOMPARE(reopened.model().items.size(), items);
    QCOMPARE(folderTree(reopened.model()), tree);
}

// View > Read Only keeps the document as it is: no file is asked for.
void TestCsvImportCommand::readOnlyViewRefusesTheImport()
{
    QVERIFY(openWithColumns());
    m_window->commandAction(CommandIds::VI_READONLY)->trigger();
    QVERIFY(shownView()->isReadOnly());
    const qsizetype items = model().items.size();
    FileAnswer answer;
    answer.install(writeFile(QStringLiteral("x.csv"), "Name,Colour\nAnn,red\n"));
    // Any window that opens all the same is turned away, and counted.
    QCOMPARE(answerModals([&] { m_window->commandAction(CommandIds::FI_DBIMPORT)->trigger(); }, {}), 0);
    QCOMPARE(status(), QStringLiteral("Read-only mode — editing is disabled"));
    QVERIFY(answer.caption.isEmpty());
    QCOMPARE(model().items.size(), items);
    QVERIFY(!model().findFolderByName(u"Colour"));
}

QTEST_MAIN(TestCsvImportCommand)
#include "tst_csvimportcommand.moc"
