/*
 * Runs scripts stored in a document's folder rules inside a real main window and reads the results
 * from the Script Log, the document model and the file. Each test first writes a document with its
 * rules into a fresh temporary folder, closes it, then opens it in the window, where the question
 * about scripts comes up as a modal box answered by a callback or a timer. Open rules run after a
 * Yes, and close rules run when the window is closed. The settings file lies in the same temporary
 * folder, so answers remembered by one test do not reach the next.
 */
#include "nextmodal.h"

#include "app/desktopservices.h"
#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"

#include <sqlite3.h>

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

// A document's scripts in the running program: the question when its window
// shows, the open and close rules, and the Script Log.
class TestDocumentScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void yesRunsTheRulesAndIsRemembered();
    void everyOtherAnswerIsNo_data();
    void everyOtherAnswerIsNo();
    void restoringAlertsForgetsTrustedFiles();
    void timerTicksAndLinksAreAsked();
    void openRuleChangesAreOneUndo();

private:
    // A document whose root folder logs when it opens and when it closes.
    QString makeDocument(const QString &name);
    // A document whose root folder has the given rows of rules (SQL values).
    QString makeDocumentWithRules(const QString &name, const QByteArray &values);
    // Opens the file; the question, when it comes, goes to answer. False when
    // no question came.
    bool open(MainWindow &window, const QString &path, const std::function<void(QWidget *)> &answer);
    // The whole log as plain text. Tests that compare it exactly switch the timestamps off first.
    static QString logText(MainWindow &window) { return window.logPane()->textArea()->toPlainText(); }
    static QPushButton *button(QWidget *box, const QString &text);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDocumentScripts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestDocumentScripts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // settingsFilePath() returns a reference, so this assignment redirects the settings for the
    // whole program. It must come before a window is made.
    settingsFilePath() = m_dir->filePath(QStringLiteral("larkspan.ini"));
}

void TestDocumentScripts::cleanup()
{
    // The path is cleared before the folder is deleted, so it does not go on pointing into a
    // folder that is gone.
    settingsFilePath().clear();
    m_dir.reset();
}

QString TestDocumentScripts::makeDocument(const QString &name)
{
    // The values follow the column list in makeDocumentWithRules(): folder 2, sequence, name,
    // script, trigger type, enabled. Trigger type 4 runs on opening and 5 on closing.
    return makeDocumentWithRules(
        name, "(2, 0, 'greet', 'Log(\"opened\")', 4, 1), (2, 1, 'bye', 'Log(\"closing\")', 5, 1)");
}

QString TestDocumentScripts::makeDocumentWithRules(const QString &name, const QByteArray &values)
{
    const QString path = m_dir->filePath(name);
    {
        // The document only creates the file and its tables. It is destroyed before SQLite opens
        // the file directly, so the two do not hold it together.
        LarkDocument document;
        if (!document.createNew(path, QStringLiteral("en")))
            return QString();
    }
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    const QByteArray sql =
        "INSERT INTO folder_rules (folder_gid, seq, name, script, trigger_type, enabled) VALUES " + values;
    // The insert is skipped when opening failed, and an empty path tells the caller of either
    // failure.
    ok = ok && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing is right after a failed open too: SQLite normally hands out a handle even then, and
    // closing a null one does nothing.
    sqlite3_close(db);
    return ok ? path : QString();
}

bool TestDocumentScripts::open(MainWindow &window, const QString &path, const std::function<void(QWidget *)> &answer)
{
    return answerNextModal(
        [&] {
            window.openFile(path);
            // The question may come only once the window has been shown and events run, so the
            // wait gives it 150 ms. When none comes, the same wait lets the open rules of an
            // already trusted document finish.
            QTest::qWait(150);
        },
        answer);
}

QPushButton *TestDocumentScripts::button(QWidget *box, const QString &text)
{
    for (QPushButton *b : box->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void TestDocumentScripts::yesRunsTheRulesAndIsRemembered()
{
    const QString path = makeDocument(QStringLiteral("greeting.lkb"));
    QVERIFY(!path.isEmpty());
    MainWindow window;
    window.show();
    window.logPane()->timestampsBox()->setChecked(false);

    QString title;
    QString text;
    bool noIsDefault = false;
    bool documentShown = false;
    // The callback runs while the box is up. It only collects what it sees and clicks Yes; the
    // comparisons follow once the box is closed.
    QVERIFY(open(window, path, [&](QWidget *box) {
        keepPicture(box, QStringLiteral("allow-scripts"));
        title = box->windowTitle();
        if (auto *browser = box->findChild<QTextBrowser *>(QStringLiteral("messageText")))
            text = browser->toPlainText();
        noIsDefault = button(box, QStringLiteral("&No")) && button(box, QStringLiteral("&No"))->isDefault();
        // The document's window must already be visible behind the question.
        documentShown = window.fileWindows().size() == 1 && window.fileWindows().first()->isVisible();
        QTest::mouseClick(button(box, QStringLiteral("&Yes")), Qt::LeftButton);
    }));
    QCOMPARE(title, QStringLiteral("Document contains scripts"));
    QVERIFY2(text.startsWith(QStringLiteral("This document contains 2 active script(s).")), qPrintable(text));
    QVERIFY(text.contains(path));
    QVERIFY(text.endsWith(QStringLiteral("Allow the scripts of this document to run?")));
    QVERIFY(noIsDefault);
    QVERIFY(documentShown);
    // Just the open rule has run; the close rule adds its line after the window is closed.
    QCOMPARE(logText(window), QStringLiteral("opened"));

    window.onClose();
    QApplication::processEvents();
    QVERIFY(window.fileWindows().isEmpty());
    QCOMPARE(logText(window), QStringLiteral("opened\nclosing"));

    // Asked once: the same file with the same rules runs at once.
    QVERIFY(!open(window, path, [](QWidget *) {}));
    QCOMPARE(logText(window), QStringLiteral("opened\nclosing\nopened"));
}

void TestDocumentScripts::everyOtherAnswerIsNo_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("No") << "no";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("title bar") << "close";
}

void TestDocumentScripts::everyOtherAnswerIsNo()
{
    QFETCH(QString, how);
    const QString path = makeDocument(QStringLiteral("refused.lkb"));
    MainWindow window;
    window.show();
    const auto answer = [how](QWidget *box) {
        if (how == QLatin1String("no"))
            QTest::mouseClick(button(box, QStringLiteral("&No")), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    };
    QVERIFY(open(window, path, answer));
    QVERIFY(logText(window).isEmpty());
    window.onClose();
    QApplication::processEvents();
    QVERIFY(logText(window).isEmpty()); // no close rule either

    // A refusal is not remembered: the same file asks again, whereas a Yes would have let it open
    // without a question.
    QVERIFY(open(window, path, answer));
    QVERIFY(logText(window).isEmpty());
}

void TestDocumentScripts::restoringAlertsForgetsTrustedFiles()
{
    const QString path = makeDocument(QStringLiteral("forgotten.lkb"));
    MainWindow window;
    window.show();
    const auto yes = [](QWidget *box) { QTest::mouseClick(button(box, QStringLiteral("&Yes")), Qt::LeftButton); };
    QVERIFY(open(window, path, yes));
    window.onClose();
    QApplication::processEvents();
    window.onRestoreAlerts();
    // open() returns true only when a question came, so this proves that the earlier Yes has been
    // forgotten.
    QVERIFY(open(window, path, yes));
}

// A trusted document's open rules start a timer that logs, and ask before
// opening a link; closing the window stops the timer.
void TestDocumentScripts::timerTicksAndLinksAreAsked()
{
    // Quotes are doubled for SQL: ''tick'' is stored as 'tick', so the timer's script reads
    // Log('tick'). It runs every 200 ms.
    const QString path = makeDocumentWithRules(
        QStringLiteral("ticking.lkb"), "(2, 0, 'clock', 'set_timer(\"clock\", 200, \"Log(''tick'')\")', 4, 1), "
                                       "(2, 1, 'link', 'start(\"https://x.invalid/\")', 4, 1)");
    QVERIFY(!path.isEmpty());
    QList<QUrl> opened;
    // The hook refers to a local list, so it must be taken away again before the test ends.
    setExternalUrlHook([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    MainWindow window;
    window.show();
    window.logPane()->timestampsBox()->setChecked(false);

    // Every box that comes up is answered in turn: the trust question with
    // Yes, the link's question with No.
    QStringList titles;
    // A timer answers here because two boxes come one after the other. It keeps firing inside a
    // modal box's own event loop, and a tick that finds no box does nothing.
    QTimer answering;
    answering.setInterval(10);
    connect(&answering, &QTimer::timeout, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        titles.append(box->windowTitle());
        if (titles.size() == 2)
            keepPicture(box, QStringLiteral("open-link"));
        // The title has just been added, so a count of 1 means the first box, which gets Yes;
        // later ones get No.
        QPushButton *answer = button(box, titles.size() == 1 ? QStringLiteral("&Yes") : QStringLiteral("&No"));
        if (answer)
            QTest::mouseClick(answer, Qt::LeftButton);
        else if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->reject();
    });
    answering.start();
    window.openFile(path);
    QTRY_COMPARE(titles.size(), 2);
    QCOMPARE(titles, (QStringList{QStringLiteral("Document contains scripts"), QStringLiteral("Open link")}));
    QVERIFY(opened.isEmpty());
    // Two ticks, not one, show that the timer repeats.
    QTRY_VERIFY_WITH_TIMEOUT(logText(window).count(QLatin1String("tick")) >= 2, 3000);
    // The refused link leaves a line in the log, while the hook's list stays empty.
    QVERIFY(logText(window).contains(QLatin1String("lk.start declined: https://x.invalid/")));

    window.onClose();
    QApplication::processEvents();
    const qsizetype ticks = logText(window).count(QLatin1String("tick"));
    // Half a second covers two intervals of 200 ms, so a timer still running would raise the
    // count.
    QTest::qWait(500);
    QCOMPARE(logText(window).count(QLatin1String("tick")), ticks);
    setExternalUrlHook(nullptr);
}

// An open rule that marks an appointment done and gives it warning days: the
// document shows both, they are in the file, and Edit > Undo takes both back.
void TestDocumentScripts::openRuleChangesAreOneUndo()
{
    const QString path = m_dir->filePath(QStringLiteral("dated.lkb"));
    LarkGid item = 0;
    {
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        item = document.createAppointmentItem(QDate(2024, 3, 4), QTime(9, 30), 30);
        QVERIFY(item);
        // The arguments follow the same order as the columns of folder_rules. The item's id fills
        // both places marked %1, so the two calls change the same item.
        QVERIFY(LarkDocumentAccess::db(document).saveFolderRule(
            2, 0, QStringLiteral("mark"),
            QStringLiteral("set_item_done(%1, true); set_advance_warning_days('Appointments', %1, 3)").arg(item), 4,
            1));
    }
    MainWindow window;
    window.show();
    QVERIFY(open(window, path, [](QWidget *box) { QTest::mouseClick(button(box, QStringLiteral("&Yes")), Qt::LeftButton); }));
    QCOMPARE(window.fileWindows().size(), 1);
    LarkDocument *document = window.fileWindows().first()->document();
    // The rule has already run by the time open() returns, so the model can be checked directly.
    QVERIFY(document->model().item(item)->done);
    // The rule names the folder 'Appointments'; the model is asked for the same folder by its id,
    // 4.
    QCOMPARE(document->model().folderValueDetails(item, 4).advance_warning, 3);

    // One dispatch must take back both changes, so the whole rule has to count as a single undo
    // step.
    window.dispatchCommand(commandIdByName(QStringLiteral("ED_UNDO")));
    QApplication::processEvents();
    QVERIFY(!document->model().item(item)->done);
    QCOMPARE(document->model().folderValueDetails(item, 4).advance_warning, 0);
    window.onClose();
    QApplication::processEvents();
    // The file is read afresh after the window has closed, which shows that the undo reached the
    // file and not just the model in memory.
    LarkDocument reopened;
    QVERIFY(reopened.open(path));
    QVERIFY(!reopened.model().item(item)->done);
}

QTEST_MAIN(TestDocumentScripts)
#include "tst_documentscripts.moc"
