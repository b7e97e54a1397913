// File > Database > Export OPML and Import OPML in the main window, picked from
// the menu, and the mind-map import from a toolbar button: the file written,
// the copy the outline shows, the status bar, one Edit > Undo for the whole
// import, and the failures that leave the document and the file as they were.

#include "app/mainwindow.h"
#include "fileanswer.h"
#include "commands/commandtable.h"
#include "commands/larktoolbar.h"
#include "nextmodal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "support/filesizelimit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Reads the raw bytes, with no text translation, so two results can be compared byte for byte. A
// file that cannot be opened gives "<missing>" rather than an empty array, which keeps a file that
// is gone apart from one that is there but empty.
QByteArray bytesOfOutlineFileCommands(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test calls open() first, then works through pick() or a toolbar button and checks three
// places: the status bar, the rows on screen and the stored file. What is stored is read through a
// second LarkDocument on the same path or as plain bytes, so a change that lives only in the
// window's memory does not pass for a saved one.
class TestOutlineFileCommands : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is destroyed before the directory that holds its document.
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from m_window; cleanup() sets it to null once the window is gone.
    LarkFileWindow *m_files = nullptr;
    QString m_path;
    // Tests count from this baseline instead of from five, because rows() hides the blank items
    // while the model counts them.
    qsizetype m_itemsAtOpen = 0; // the window adds blank items to type into

    // Opens a document holding Plan(Garden(Beds) Café & "more") and Notes.
    bool open()
    {
        m_path = m_dir->filePath(QStringLiteral("Plans.lkb"));
        {
            // The block closes this document before the window opens the same path.
            LarkDocument d;
            if (!d.createNew(m_path, QStringLiteral("en")))
                return false;
            // The empty item a new document starts with is left out.
            const LarkGid blank = d.model().firstItemGid;
            // Each insert names an item already there as its anchor. Beds goes under Garden, and
            // the Café item after Garden, which makes it a second child of Plan. Read depth first
            // this gives Plan, Garden, Beds, Café, Notes, the order rows() is compared with.
            const LarkGid plan = d.insertItem(blank, LarkDocument::InsertPlace::After, QStringLiteral("Plan"));
            const LarkGid garden = d.insertItem(plan, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Garden"));
            d.insertItem(garden, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Beds"));
            d.insertItem(garden, LarkDocument::InsertPlace::After, QStringLiteral("Café & \"more\""));
            d.insertItem(plan, LarkDocument::InsertPlace::After, QStringLiteral("Notes"));
            // Deleted last, because Plan needed the blank item as its anchor.
            if (!d.deleteItems({blank}))
                return false;
        }
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1000, 700);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        m_window->openFile(m_path);
        m_files = m_window->activeFileWindow();
        // The result of openFile() shows here: without an active file window, a panel or a main
        // view, open() returns false before anything is read through them.
        LarkViewPanel *panel = m_files ? m_files->currentViewPanel() : nullptr;
        if (!panel || !panel->mainView())
            return false;
        m_itemsAtOpen = m_files->document()->model().items.size();
        // Checks the starting rows as well, so a test that gets past open() knows what the outline
        // showed before its own command.
        return rows() == QStringLiteral("Plan|Garden|Beds|Café & \"more\"|Notes");
    }

    void pick(const char *command)
    {
        // The name leads to an id and the id to the action. The check for an enabled action comes
        // first because trigger() does nothing on a disabled one, and a later comparison would
        // then fail without naming the command.
        QAction *action = m_window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }

    // The texts of the main view's rows, top to bottom (the view of the
    // moment: an undo may build a new one); the blank items a new document's
    // window adds to type into are left out.
    QString rows() const
    {
        QStringList texts;
        const LarkModel &model = m_files->document()->model();
        const LarkOutlineView *view = m_files->currentViewPanel()->mainView();
        for (int row = 0; row < view->rowCount(); ++row) {
            const LarkNode *n = model.item(view->rowId(row));
            // A row whose id has no item in the model becomes "?", so it breaks the comparison
            // instead of being skipped like a blank.
            if (!n || !n->text.isEmpty())
                texts << (n ? n->text : QStringLiteral("?"));
        }
        // The string is flat: it shows order and text but not depth, so it cannot tell a child
        // from a sibling.
        return texts.join('|');
    }

    QString status() const { return m_window->statusBarWidget()->currentMessage(); }
    LarkDocument *document() const { return m_files->document(); }

private slots:
    void initTestCase()
    {
        // Test mode and both names are set before settingsIniPath() is called, since
        // QStandardPaths builds its application locations from them.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_outlinefilecommands"));
        settingsFilePath() = MainWindow::settingsIniPath();
    }
    void init()
    {
        // Runs before each test, so settings or toolbar buttons left by one do not reach the next.
        // A test that wants its own toolbar has to write it after this and before open().
        for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::toolbarIniPath()})
            QFile::remove(path);
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // Runs after a failed test too. The empty runner replaces whatever was set for file
        // dialogs, and the window goes before the directory its document lies in.
        setFileDialogRunner({});
        m_window.reset();
        m_files = nullptr;
        m_dir.reset();
    }

    void exportThenImportThenUndo();
    void brokenFilesChangeNothing_data();
    void brokenFilesChangeNothing();
    void failedStoreShowsTheWarning();
    void failedExportKeepsTheEarlierFile();
    void toolbarButtonRunsTheMindMapCommands();
};

// The exported file is fed straight back to the import, so the five items come in a second time
// and the rows appear twice over.
void TestOutlineFileCommands::exportThenImportThenUndo()
{
    QVERIFY(open());
    const QString out = m_dir->filePath(QStringLiteral("plans.opml"));
    FileAnswer answer;
    answer.install(out);
    pick("FI_EXPORT_OPML");
    QCOMPARE(answer.caption, QStringLiteral("Export as OPML"));
    QCOMPARE(answer.filter, QStringLiteral("OPML (*.opml);;All Files (*)"));
    // The dialog starts beside the document, with its name.
    QCOMPARE(answer.proposedFolder, QFileInfo(m_path).absolutePath());
    // For Plans.lkb the base name is "Plans", so "Plans.opml" is proposed.
    QCOMPARE(answer.proposedName, QFileInfo(m_path).completeBaseName() + QStringLiteral(".opml"));
    QCOMPARE(status(), QStringLiteral("Exported to plans.opml"));
    // The text holds an ampersand and quotation marks, which must be escaped inside an attribute.
    // The element closes itself because the item has no children.
    QVERIFY(bytesOfOutlineFileCommands(out).contains("<outline text=\"Café &amp; &quot;more&quot;\"/>"));

    answer.install(out);
    pick("FI_IMPORT_OPML");
    QCOMPARE(answer.caption, QStringLiteral("Import OPML"));
    QCOMPARE(status(), QStringLiteral("Imported 5 items from plans.opml"));
    QCOMPARE(rows(), QStringLiteral("Plan|Garden|Beds|Café & \"more\"|Notes|Plan|Garden|Beds|Café & \"more\"|Notes"));
    {
        // Read from the file while the window still has it open: the import must be stored by the
        // time the command returns, with no separate save.
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QCOMPARE(reopened.model().items.size(), m_itemsAtOpen + 5);
    }

    pick("ED_UNDO");
    // Retries while events are processed, because the undo may still be building a new view;
    // rows() fetches the current view on each try.
    QTRY_COMPARE(rows(), QStringLiteral("Plan|Garden|Beds|Café & \"more\"|Notes"));
    LarkDocument reopened;
    QVERIFY(reopened.open(m_path));
    QCOMPARE(reopened.model().items.size(), m_itemsAtOpen);
}

// A depth of 0 means the bytes are used as they stand; a positive depth makes the test build that
// many nested outline elements instead.
void TestOutlineFileCommands::brokenFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("depth");
    QTest::newRow("truncated") << QByteArray("<opml><body><outline text=\"a\">") << 0;
    // This file is well formed, so only its nesting can be the reason for refusing it.
    QTest::newRow("129 levels") << QByteArray() << 129;
}

void TestOutlineFileCommands::brokenFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, depth);
    QVERIFY(open());
    if (depth > 0) {
        // All the opening tags come first and then as many closing ones, so each element lies
        // inside the one before: one chain of 129, not 129 siblings.
        bytes = "<opml><body>";
        for (int i = 0; i < depth; ++i)
            bytes += "<outline text=\"d\">";
        for (int i = 0; i < depth; ++i)
            bytes += "</outline>";
        bytes += "</body></opml>";
    }
    const QString in = m_dir->filePath(QStringLiteral("broken.opml"));
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    // Taken after open(), because the window adds its blank items while opening.
    const QByteArray documentBytes = bytesOfOutlineFileCommands(m_path);
    FileAnswer answer;
    answer.install(in);
    pick("FI_IMPORT_OPML");
    QCOMPARE(status(), QStringLiteral("Import failed — invalid OPML file"));
    QCOMPARE(rows(), QStringLiteral("Plan|Garden|Beds|Café & \"more\"|Notes"));
    QCOMPARE(document()->model().items.size(), m_itemsAtOpen);
    // Catches a change in the file that the row and item counts would miss.
    QCOMPARE(bytesOfOutlineFileCommands(m_path), documentBytes);
}

void TestOutlineFileCommands::failedStoreShowsTheWarning()
{
    QVERIFY(open());
    const QString in = m_dir->filePath(QStringLiteral("two.opml"));
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<opml><body><outline text=\"one\"/><outline text=\"two\"/></body></opml>");
    file.close();
    // The trigger refuses only "two", so "one" ahead of it in the file can already be inserted
    // when the failure comes. ABORT undoes just the failing statement; taking "one" back is left
    // to the import. A TEMP trigger belongs to this connection and is not stored in the document.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document()).connection(),
                          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON items WHEN NEW.text = 'two' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // Has to be registered before the command runs; the test also fails if the warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^LarkDB::insertItem failed"));
    FileAnswer answer;
    answer.install(in);
    const ShownMessage shown = nextMessage([&] { pick("FI_IMPORT_OPML"); });
    QCOMPARE(shown.title, QStringLiteral("Import failed"));
    QCOMPARE(shown.text, QStringLiteral("The imported items could not be saved. No changes were made."));
    QCOMPARE(rows(), QStringLiteral("Plan|Garden|Beds|Café & \"more\"|Notes"));
    LarkDocument reopened;
    QVERIFY(reopened.open(m_path));
    QCOMPARE(reopened.model().items.size(), m_itemsAtOpen);
}

void TestOutlineFileCommands::failedExportKeepsTheEarlierFile()
{
    QVERIFY(open());
    LarkNode *notes = LarkDocumentAccess::model(*document()).mutableItem(LarkDocumentAccess::model(*document()).firstItemGid);
    // Changed in memory only. At 4000 characters this one text is larger than the 1024 bytes
    // allowed, whatever else the export writes.
    notes->text = QString(4000, 'x'); // past the limit below
    const QString out = m_dir->filePath(QStringLiteral("earlier.opml"));
    const QByteArray earlier("an earlier export\n");
    QFile file(out);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^OPML export: (short write|cannot finish)"));
    {
        // Without a limit in force the export would succeed and prove nothing, hence the check.
        // The object ends with the block, after the earlier file has been written and before it is
        // read back.
        const FileSizeLimit limit(1024);
        QVERIFY(limit.isSet());
        FileAnswer answer;
        answer.install(out);
        pick("FI_EXPORT_OPML");
    }
    QCOMPARE(status(), QStringLiteral("Export failed"));
    QCOMPARE(bytesOfOutlineFileCommands(out), earlier);
}

void TestOutlineFileCommands::toolbarButtonRunsTheMindMapCommands()
{
    {
        // The block destroys the QSettings object, which writes the ini file, before open()
        // creates the window.
        QSettings toolbar(MainWindow::toolbarIniPath(), QSettings::IniFormat);
        toolbar.setValue(QStringLiteral("Toolbar/Button1"), QStringLiteral("FI_IMPORT_FREEMIND"));
        toolbar.setValue(QStringLiteral("Toolbar/Button2"), QStringLiteral("FI_EXPORT_FREEMIND"));
    }
    QVERIFY(open());
    // No menu carries them.
    for (const QMenu *menu : m_window->findChildren<QMenu *>())
        for (const QAction *action : menu->actions())
            QVERIFY2(!QList<int>({9201, 9202}).contains(action->property("IDM").toInt()), qPrintable(action->text()));
    // Gives null both when no entry has the name and when its widget is not a button, so the check
    // below covers the two cases.
    const auto button = [this](const char *name) -> QAbstractButton * {
        for (const ToolbarButton &entry : m_window->toolbarWidget()->entries())
            if (entry.idmName == QLatin1String(name))
                return qobject_cast<QAbstractButton *>(entry.widget);
        return nullptr;
    };
    QVERIFY(button("FI_IMPORT_FREEMIND") && button("FI_EXPORT_FREEMIND"));

    const QString map = m_dir->filePath(QStringLiteral("plans.mm"));
    FileAnswer answer;
    answer.install(map);
    button("FI_EXPORT_FREEMIND")->click();
    QCOMPARE(answer.caption, QStringLiteral("Export as FreeMind"));
    QCOMPARE(status(), QStringLiteral("Exported to plans.mm"));
    // The file wraps the items in a root node of its own. The import below reports five items, not
    // six, so that node does not become an item.
    QVERIFY(bytesOfOutlineFileCommands(map).contains("<node TEXT=\"Root\" ID=\"ID_root\">"));

    answer.install(map);
    button("FI_IMPORT_FREEMIND")->click();
    QCOMPARE(answer.caption, QStringLiteral("Import FreeMind"));
    QCOMPARE(answer.filter, QStringLiteral("FreeMind (*.mm);;All Files (*)"));
    // Blank items hold nothing and are not exported: the five items with text come back.
    QCOMPARE(status(), QStringLiteral("Imported 5 items from plans.mm"));
    QCOMPARE(rows(), QStringLiteral("Plan|Garden|Beds|Café & \"more\"|Notes|Plan|Garden|Beds|Café & \"more\"|Notes"));

    const QString broken = m_dir->filePath(QStringLiteral("broken.mm"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("<map><node TEXT=\"R\">") > 0);
    file.close();
    answer.install(broken);
    button("FI_IMPORT_FREEMIND")->click();
    QCOMPARE(status(), QStringLiteral("Import failed — invalid .mm file"));
    // The five are from the good import above; the unclosed file adds none.
    QCOMPARE(document()->model().items.size(), m_itemsAtOpen + 5);
}

QTEST_MAIN(TestOutlineFileCommands)
#include "tst_outlinefilecommands.moc"
