// File > Synchronize picked from the menu: a synchronised copy, the changes
// of the master exported, and their import into the copy's own window, with
// the refusals a user meets on the way.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "nextmodal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

// Answers the program's file dialogs in turn with the paths given (an empty
// one cancels), keeping each dialog's caption.
struct FileAnswers
{
    // Captions pile up across install() calls on the same object, so a test that compares the
    // whole list does so after its first dialog.
    QStringList captions;

    // The installed runner keeps a pointer to this object, so the object has to outlive every
    // dialog the test opens. Calling install() again replaces the runner and starts with a new
    // list of answers.
    void install(QStringList paths)
    {
        // The lambda is mutable because takeFirst() eats its own copy of the list. With one path
        // given, the first dialog gets it and a second finds the list empty and is cancelled.
        setFileDialogRunner([this, paths](QFileDialog &dialog) mutable {
            captions.append(dialog.windowTitle());
            const QString path = paths.isEmpty() ? QString() : paths.takeFirst();
            if (path.isEmpty()) {
                static_cast<QDialog &>(dialog).reject();
            } else {
                dialog.selectFile(path);
                // Accepting a save dialog on an existing file would otherwise raise an overwrite
                // question, a further modal that nothing here answers.
                dialog.setOption(QFileDialog::DontConfirmOverwrite);
                // QFileDialog redeclares accept() as protected, so the call goes through QDialog;
                // being virtual, it still runs the file dialog's own version.
                static_cast<QDialog &>(dialog).accept();
            }
            return dialog.result();
        });
    }
};

// Title and body are joined with a bar so that one comparison covers both. A modal without a text
// browser yields the title and a bare bar.
QString messageTextSyncCommands(QWidget *modal)
{
    auto *browser = modal->findChild<QTextBrowser *>();
    return modal->windowTitle() + '|' + (browser ? browser->toPlainText() : QString());
}

// False means a failed open or a short write. The file is closed on return, so the text is on disk
// before the program reads it.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TestSyncCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Id of the one item openWindow() inserts. It also finds the same item in the synchronised
    // copy.
    LarkGid m_first = 0;

    bool openWindow(const QString &path)
    {
        {
            // The inner scope destroys this document before the main window opens the same path.
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            m_first = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Plan the trip"));
        }
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1000, 700);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        m_window->openFile(path);
        return m_window->activeFileWindow() != nullptr;
    }

    // Goes through the menu action, so a missing or disabled command fails the test. The failed
    // check returns from this helper only, and the calling test carries on with its next line.
    void pick(const char *command)
    {
        QAction *action = m_window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }

    QString status() const { return m_window->statusBarWidget()->currentMessage(); }

private slots:
    // Qt Test runs this after each test function, including one that a failed check ended early.
    // The runner goes first, as it still points at that test's local FileAnswers.
    void cleanup()
    {
        setFileDialogRunner({});
        m_window.reset();
    }
    void copyExportAndImport();
    void exportAsksForAMissingPartner();
    void importRefusals();
    void importAnnouncesScriptRules();
};

void TestSyncCommands::copyExportAndImport()
{
    const QString path = m_dir.filePath("A.lkb");
    const QString copy = m_dir.filePath("A_sync.lkb");
    const QString changes = m_dir.filePath("A_changes.lkd");
    QVERIFY(openWindow(path));
    FileAnswers answers;
    answers.install({copy});
    pick("FI_SYNCCOPY");
    QCOMPARE(answers.captions, QStringList{"Create Synchronized Copy"});
    QCOMPARE(status(), QStringLiteral("Synchronized copy created: A_sync.lkb"));

    LarkDocument *master = m_window->activeFileWindow()->document();
    // Edited after the copy was made, so the export has exactly one change to report.
    QVERIFY(master->setItemText(m_first, QStringLiteral("Plan the trip to Oslo")));
    answers.install({changes});
    pick("FI_SYNCEXPORT");
    QCOMPARE(status(), QStringLiteral("Exported 1 changes to A_changes.lkd"));

    m_window->openFile(copy);
    LarkFileWindow *copyWindow = m_window->activeFileWindow();
    // Confirms that the copy is now the active window; the import picked next must land there and
    // not in the master.
    QCOMPARE(copyWindow->filePath(), copy);
    answers.install({changes});
    QString question;
    // The text is read before the click, while the message is still open.
    answerModals([&] { pick("FI_SYNCIMPORT"); }, {[&](QWidget *w) {
                     question = messageTextSyncCommands(w);
                     clickButtonLabelled(w, QStringLiteral("&Yes"));
                 }});
    QCOMPARE(question, QStringLiteral("Import Changes|Apply changes from:\nA_changes.lkd\n\nThis will modify your "
                                      "database. Continue?"));
    QCOMPARE(status(), QStringLiteral("Changes imported from A_changes.lkd"));
    LarkDocument *replica = copyWindow->document();
    QCOMPARE(replica->model().item(m_first)->text, QStringLiteral("Plan the trip to Oslo"));
    LarkOutlineView *view = copyWindow->currentViewPanel()->mainView();
    QVERIFY(view->rowOf(m_first) >= 0);
    keepPicture(m_window.get(), "sync-imported");
    // The import leaves no undo step in the copy: undo is enabled but only reports that there is
    // nothing to undo.
    pick("ED_UNDO");
    QCOMPARE(status(), LarkDocument::nothingToUndoText());
}

void TestSyncCommands::exportAsksForAMissingPartner()
{
    const QString path = m_dir.filePath("lonely.lkb");
    QVERIFY(openWindow(path));
    LarkDocument *document = m_window->activeFileWindow()->document();
    const QString gone = m_dir.filePath("gone.lkb");
    // The partner is a path where no file was ever created, which makes the export ask for its
    // location.
    QVERIFY(document->setMetadata(QStringLiteral("sync_partner"), gone));
    FileAnswers answers;
    answers.install({QString()});
    pick("FI_SYNCEXPORT");
    QCOMPARE(answers.captions, QStringList{"Locate Sync Partner"});
    // Cancelling the dialog leaves the stored partner as it was.
    QCOMPARE(LarkDocumentAccess::db(*document).getMetadata(QStringLiteral("sync_partner")), gone);
}

void TestSyncCommands::importRefusals()
{
    const QString path = m_dir.filePath("refuse.lkb");
    QVERIFY(openWindow(path));
    const QString blank = m_dir.filePath("blank.lkd");
    // Whitespace alone counts as an empty changeset and is reported in the status bar, with no
    // question asked.
    QVERIFY(writeText(blank, "  \n\n"));
    FileAnswers answers;
    answers.install({blank});
    pick("FI_SYNCIMPORT");
    QCOMPARE(status(), QStringLiteral("No changes to import."));

    const QString plain = m_dir.filePath("plain.lkd");
    // A plain INSERT is refused in the first message shown, before any request to confirm.
    QVERIFY(writeText(plain, "BEGIN TRANSACTION;\nINSERT INTO items (gid) VALUES ('9');\nCOMMIT;\n"));
    answers.install({plain});
    const ShownMessage shown = nextMessage([&] { pick("FI_SYNCIMPORT"); });
    QCOMPARE(shown.title, QStringLiteral("Import Changes"));
    QCOMPARE(shown.text, QStringLiteral("This changeset is not a valid Larkspan sync delta:\n\nChangeset contains an "
                                        "unsupported SQL statement."));

    const QString function = m_dir.filePath("function.lkd");
    QVERIFY(writeText(function, "BEGIN TRANSACTION;\nUPDATE items SET text=randomblob(9) WHERE gid='1';\nCOMMIT;\n"));
    answers.install({function});
    QString refused;
    // Two modals are expected here: the function call in the UPDATE gets past the first check, so
    // the confirmation appears, and the refusal follows only after Yes.
    answerModals([&] { pick("FI_SYNCIMPORT"); },
                 {[&](QWidget *w) { clickButtonLabelled(w, QStringLiteral("&Yes")); },
                  [&](QWidget *w) { refused = messageTextSyncCommands(w); }});
    QCOMPARE(refused, QStringLiteral("Import Changes|This changeset is not a valid Larkspan sync delta:\n\nChangeset "
                                     "contains a blocked SQL command."));
    // The refused UPDATE has left the item's text unchanged.
    QCOMPARE(m_window->activeFileWindow()->document()->model().item(m_first)->text, QStringLiteral("Plan the trip"));
}

void TestSyncCommands::importAnnouncesScriptRules()
{
    const QString path = m_dir.filePath("rules.lkb");
    QVERIFY(openWindow(path));
    const QString rules = m_dir.filePath("rules.lkd");
    // One statement on folder_rules gives the "1 script rule(s)" in the question below.
    QVERIFY(writeText(rules, "BEGIN TRANSACTION;\nINSERT OR REPLACE INTO folder_rules (folder_gid, seq, name, script, "
                             "trigger_type, enabled) VALUES ('2', '0', 'r', 'print(1)', '4', '1');\nCOMMIT;\n"));
    FileAnswers answers;
    answers.install({rules});
    QString question;
    answerModals([&] { pick("FI_SYNCIMPORT"); }, {[&](QWidget *w) {
                     question = messageTextSyncCommands(w);
                     clickButtonLabelled(w, QStringLiteral("&No"));
                 }});
    QCOMPARE(question, QStringLiteral("Import Changes|Apply changes from:\nrules.lkd\n\nThis changeset adds or changes "
                                      "1 script rule(s).\n\nThis will modify your database. Continue?"));
    // Answering No must leave the model without the rule.
    QVERIFY(m_window->activeFileWindow()->document()->model().folderRules.isEmpty());
}

QTEST_MAIN(TestSyncCommands)
#include "tst_synccommands.moc"
