/*
 * Runs a real main window over a document whose stored rule creates an item and a folder when the
 * file is opened, and compares the model, the visible grid and the database file at each stage.
 * The document is first built and closed with no window, then opened through the window while a
 * click answers the modal question. A single undo has to take both creations back everywhere. The
 * last part closes, reopens and closes the file, then counts the rule's items in it.
 */
#include "nextmodal.h"

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "model/treeintegrity.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <sqlite3.h>

#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What a document's open rule changes, in the running program: the outline
// shows it when the rule ends, the file holds it, and Edit > Undo takes it
// back as one step.
class TestScriptEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openRuleItemIsShownSavedAndUndone();

private:
    static QPushButton *button(QWidget *box, const QString &text);
    // Items of the file whose text is text, read through a connection of its own.
    static int fileCount(const QString &path, const QString &text);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestScriptEdits::initTestCase()
{
    // QStandardPaths now gives out test locations instead of the user's own folders, so this comes
    // before any window is built.
    QStandardPaths::setTestModeEnabled(true);
}

void TestScriptEdits::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The function returns a reference, so the assignment itself redirects the settings. It has to
    // come before a MainWindow exists.
    settingsFilePath() = m_dir->filePath(QStringLiteral("larkspan.ini"));
}

void TestScriptEdits::cleanup()
{
    settingsFilePath().clear();
    m_dir.reset();
}

// The text is compared whole, with the mnemonic ampersand: "&Yes" matches, "Yes" does not. Without
// a match the result is null.
QPushButton *TestScriptEdits::button(QWidget *box, const QString &text)
{
    for (QPushButton *b : box->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

int TestScriptEdits::fileCount(const QString &path, const QString &text)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
    // Stays -1 when a step below fails, so that an unreadable file is not taken for one with 0
    // matches.
    int count = -1;
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT count(*) FROM items WHERE text = ?", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    // The statement goes first, because sqlite3_close() refuses to close a connection with an
    // unfinalized statement. Both calls accept null, so they also serve the failed paths.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

void TestScriptEdits::openRuleItemIsShownSavedAndUndone()
{
    const QString path = m_dir->filePath(QStringLiteral("inbox.lkb"));
    {
        // The block ends the document's life before the window opens the same file.
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        QVERIFY(LarkDocumentAccess::db(document).saveFolderRule(2, 0, QStringLiteral("inbox"),
                                           QStringLiteral("create_item(\"Inbox check\"); create_folder(3, \"Made by rule\")"),
                                           4, 1));
    }
    MainWindow window;
    window.show();
    const auto yes = [](QWidget *box) { QTest::mouseClick(button(box, QStringLiteral("&Yes")), Qt::LeftButton); };
    QCOMPARE(answerModals(
                 [&] {
                     window.openFile(path);
                     QTest::qWait(150);
                 },
                 {yes}),
             1);
    QCOMPARE(window.fileWindows().size(), 1);
    LarkFileWindow *fileWindow = window.fileWindows().first();
    LarkDocument *document = fileWindow->document();
    QVERIFY(document);
    // 0 means not found, which the check after the loop relies on.
    LarkGid item = 0;
    for (auto it = document->model().items.constBegin(); it != document->model().items.constEnd(); ++it) {
        if (it.value().text == QLatin1String("Inbox check"))
            item = it.key();
    }
    QVERIFY(item);
    QVERIFY(document->model().findFolderByName(u"Made by rule"));
    QApplication::processEvents();
    // The panels may be built again after an undo: the view is asked for anew.
    const auto shows = [&](LarkGid gid) {
        LarkViewPanel *panel = fileWindow->currentViewPanel();
        LarkGridCore *view = panel ? panel->currentView() : nullptr;
        return view && view->rowOf(gid) >= 0;
    };
    QTRY_VERIFY(shows(item));
    // The window still has the file open, so a second connection sees the item only if it was
    // already committed.
    QCOMPARE(fileCount(path, QStringLiteral("Inbox check")), 1);
    keepPicture(&window, QStringLiteral("open-rule-item"));

    // Ctrl+Z is Edit > Undo; one step takes the rule's item and folder back.
    QAction *undo = nullptr;
    // A disabled action with the same shortcut is passed over.
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+Z")) && action->isEnabled())
            undo = action;
    }
    QVERIFY(undo);
    undo->trigger();
    QApplication::processEvents();
    QVERIFY(!document->model().item(item));
    QVERIFY(!document->model().findFolderByName(u"Made by rule"));
    QTRY_VERIFY(!shows(item));
    QCOMPARE(fileCount(path, QStringLiteral("Inbox check")), 0);
    QString problem;
    QVERIFY2(checkTreeIntegrity(document->model(), &problem), qPrintable(problem));

    // Opened again, the rule runs again: one new item, kept in the file after
    // the window closes.
    window.onClose();
    QApplication::processEvents();
    QVERIFY(window.fileWindows().isEmpty());
    window.openFile(path);
    QTest::qWait(150);
    QCOMPARE(window.fileWindows().size(), 1);
    window.onClose();
    QApplication::processEvents();
    LarkDocument reopened;
    QVERIFY(reopened.open(path));
    // Counting shows more than a search would: had the undone item stayed in the file, the second
    // run of the rule would make this 2.
    int found = 0;
    for (auto it = reopened.model().items.constBegin(); it != reopened.model().items.constEnd(); ++it)
        found += it.value().text == QLatin1String("Inbox check") ? 1 : 0;
    QCOMPARE(found, 1);
    QVERIFY2(checkTreeIntegrity(reopened.model(), &problem), qPrintable(problem));
}

QTEST_MAIN(TestScriptEdits)
#include "tst_scriptedits.moc"
