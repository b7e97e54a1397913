// File > Database's Test, Compact, Recover, Archive and Scramble, picked from
// the menu of the main window on an opened document (Recover also with none):
// what each dialog offers, what it reports, and what the document and the
// files hold afterwards.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "interchange/maintenance/ui/dialogarchive.h"
#include "interchange/maintenance/ui/dialogcompact.h"
#include "interchange/maintenance/ui/dialogrecover.h"
#include "interchange/maintenance/ui/dialogtestdatabase.h"
#include "model/larkfolder.h"
#include "nextmodal.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

// Keeps one main window and the sample document opened in it for the length of a test. The fixture
// owns the window through the unique_ptr, while files only points to a window inside it and stays
// null when open() was given an empty path. The gids noted at creation let a test find an item
// again after its text has changed or the item has left the document.
struct MaintenanceFixture
{
    std::unique_ptr<MainWindow> window;
    LarkFileWindow *files = nullptr;
    QString path;
    QHash<QString, LarkGid> gid;

    // A document with an old appointment, a finished item and a plain one,
    // opened in a main window; an empty path opens the window alone.
    bool open(const QString &documentPath, int extraItems = 0)
    {
        path = documentPath;
        if (!path.isEmpty()) {
            // This document lives only inside the if block, so it is destroyed before the main
            // window opens the same path.
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            // Each item is placed after the one before it, starting from 0, so the items keep the
            // order of the list. After the loop last is the gid of "Ordinary note", and the
            // fillers carry on from there.
            LarkGid last = 0;
            for (const char *text : {"Dentist 2020", "Finished chores", "Ordinary note"}) {
                last = d.insertItem(last, LarkDocument::InsertPlace::After, QString::fromUtf8(text));
                gid.insert(QString::fromUtf8(text), last);
            }
            // The value, the done flag and the fillers go through one LarkEdit. Its commit() must
            // succeed before the window opens the file, or open() reports failure.
            LarkEdit edit(d);
            edit.setFolderValue(gid["Dentist 2020"], 4, QStringLiteral("2020-02-03 09:00-10:00"));
            edit.setItemFlag(gid["Finished chores"], LarkEdit::Done, true);
            // Repeating the text 20 times makes the file grow quickly: "Filler 0 " has 9
            // characters and gives 180, "Filler 2999 " has 12 and gives 240.
            for (int i = 0; i < extraItems; ++i)
                last = edit.insertItem(last, LarkEdit::After, QStringLiteral("Filler %1 ").arg(i).repeated(20));
            if (!edit.commit())
                return false;
        }
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        if (path.isEmpty())
            return true;
        window->openFile(path);
        files = window->activeFileWindow();
        // A file window alone is not enough: its document must also be there and open, because the
        // tests go straight to document() afterwards.
        return files && files->document() && files->document()->isOpen();
    }

    // Call this only after open() succeeded with a real path, since files is null otherwise.
    LarkDocument *document() const { return files->document(); }

    // Looks the command up by name and triggers its action as the menu would, failing with the
    // command name when the action is missing or disabled. Where the command opens a dialog, the
    // call is wrapped in answerNextModal() or answerModals(), whose handlers receive that dialog.
    // A failed check here leaves only pick(), so the calling test runs on.
    void pick(const char *command)
    {
        QAction *action = window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }

    QString status() const { return window->statusBarWidget()->currentMessage(); }
};

// Joins title and body with a bar so that one comparison covers both, for example "Archive|No
// items match the archive criteria." The body is read as plain text, and it is empty when the
// modal has no text browser.
QString messageTextMaintenanceCommands(QWidget *modal)
{
    auto *browser = modal->findChild<QTextBrowser *>();
    return modal->windowTitle() + '|' + (browser ? browser->toPlainText() : QString());
}

// Answers Qt's own file dialog with a path.
void choose(QWidget *modal, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY2(dialog, qPrintable(modal->metaObject()->className()));
    dialog->selectFile(path);
    // QFileDialog declares accept() as protected while QDialog has it public, so the call goes
    // through the base class. It is virtual, so the file dialog's own accept() still runs.
    static_cast<QDialog *>(dialog)->accept();
}

void clickButton(QWidget *modal, const QString &text)
{
    clickButtonLabelled(modal, text);
}

} // namespace

// The tests share one temporary directory, which is removed with the object. Each test therefore
// uses file names of its own; reusing one would let a test meet what another left behind.
class TestMaintenanceCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void testReportsHealthAndRunsAgain();
    void compactWithReindexOnly();
    void compactShrinksTheFile();
    void recoverWithoutDocument();
    void recoverOpenDocumentToCsv();
    void archiveCompletedAndUndo();
    void archiveRefusals();
    void scrambleNeedsTheWordAndCannotBeUndone();
};

// Runs the check twice in the same dialog and compares the two results. The texts are copied into
// locals inside the handler, so they can be checked after the dialog has gone.
void TestMaintenanceCommands::testReportsHealthAndRunsAgain()
{
    MaintenanceFixture f;
    QVERIFY(f.open(m_dir.filePath("test.lkb")));
    QString first, second;
    QVERIFY(answerNextModal([&] { f.pick("FI_DBTEST"); }, [&](QWidget *w) {
        auto *dialog = qobject_cast<DialogTestDatabase *>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Test Database"));
        QCOMPARE(dialog->resultsEdit()->toPlainText(), QStringLiteral("Test Results"));
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("&Cancel"));
        QTest::mouseClick(dialog->runButton(), Qt::LeftButton);
        // The button changes from "&Cancel" to "&Close" once a check has run.
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("&Close"));
        first = dialog->resultsEdit()->toPlainText();
        keepPicture(dialog, "dbtest");
        QTest::mouseClick(dialog->runButton(), Qt::LeftButton);
        second = dialog->resultsEdit()->toPlainText();
    }));
    // Only the start and the end of the report are fixed, because the table summary between them
    // depends on the tables in the file.
    QVERIFY2(first.startsWith("Running integrity check...\nok\n\nRunning foreign key check...\n"
                              "  No foreign key violations.\n\nTable summary:\n  [index] "),
             qPrintable(first));
    QVERIFY(first.endsWith("\n\nDatabase is healthy."));
    // Equal texts show that the second run replaces the first report instead of adding to it.
    QCOMPARE(second, first);
}

// Follows the two option boxes, the button states and the log through a run without VACUUM. The
// dialog has to stay open after the run, so that the log can be read and cleared.
void TestMaintenanceCommands::compactWithReindexOnly()
{
    MaintenanceFixture f;
    QVERIFY(f.open(m_dir.filePath("compact.lkb")));
    // With checkpoints switched off for the document there is no backup line.
    QVERIFY(f.document()->setMetadata(QStringLiteral("BackupKeepCount"), QStringLiteral("0")));
    QVERIFY(answerNextModal([&] { f.pick("FI_DBCOMPACT"); }, [&](QWidget *w) {
        auto *dialog = qobject_cast<DialogCompact *>(w);
        QVERIFY(dialog);
        const QString size = dialog->sizeLabel()->text();
        // The size is a whole number of KB, rounded down by the integer division: 45567 bytes are
        // shown as 44 KB.
        QCOMPARE(size, QStringLiteral("Current size: %1 KB").arg(QFileInfo(f.path).size() / 1024));
        // Both boxes start ticked, so one click on each clears them, and with nothing left to do
        // the Compact button is disabled. The second click on the reindex box brings back that
        // step alone, which is why the log below names only REINDEX.
        dialog->vacuumBox()->click();
        dialog->reindexBox()->click();
        QVERIFY(!dialog->compactButton()->isEnabled());
        dialog->reindexBox()->click();
        QVERIFY(dialog->compactButton()->isEnabled());
        QTest::mouseClick(dialog->compactButton(), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        // The file size is read again here, after the run, because the log reports the new size
        // while the label above keeps the old one.
        QCOMPARE(dialog->log()->toPlainText(), QStringLiteral("REINDEX completed successfully.\nNew size: %1 KB")
                                                   .arg(QFileInfo(f.path).size() / 1024));
        QVERIFY(!dialog->compactButton()->isEnabled());
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Close"));
        QCOMPARE(dialog->sizeLabel()->text(), size);
        keepPicture(dialog, "compact");
        // Clearing the log hides it and enables Compact for another run. The other button keeps
        // "Close", since a run has already taken place.
        QTest::mouseClick(dialog->clearLogButton(), Qt::LeftButton);
        QVERIFY(dialog->log()->isHidden());
        QVERIFY(dialog->log()->toPlainText().isEmpty());
        QVERIFY(dialog->compactButton()->isEnabled());
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Close"));
    }));
}

// Fills a document with 3000 long items, deletes 1500 of them and checks that compacting gives the
// freed space back to the file system. Deleting alone would not do, as SQLite by default keeps
// emptied pages in the file for reuse.
void TestMaintenanceCommands::compactShrinksTheFile()
{
    MaintenanceFixture f;
    QVERIFY(f.open(m_dir.filePath("shrink.lkb"), 3000));
    QList<LarkGid> half;
    // Takes the first 1500 fillers in the order of the item map. The three named items do not
    // start with "Filler", so "Ordinary note" is still there for the write at the end.
    for (auto it = f.document()->model().items.constBegin(); it != f.document()->model().items.constEnd(); ++it)
        if (it.value().text.startsWith("Filler") && half.size() < 1500)
            half.append(it.key());
    QVERIFY(f.document()->deleteItems(half));
    QString error;
    // Recent changes may still sit in SQLite's write-ahead file, so its size is counted too.
    // QFileInfo gives 0 when that file does not exist.
    const qint64 before = QFileInfo(f.path).size() + QFileInfo(f.path + "-wal").size();
    QString log;
    QVERIFY(answerNextModal([&] { f.pick("FI_DBCOMPACT"); }, [&](QWidget *w) {
        auto *dialog = qobject_cast<DialogCompact *>(w);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->compactButton(), Qt::LeftButton);
        log = dialog->log()->toPlainText();
    }));
    const qint64 after = QFileInfo(f.path).size();
    QVERIFY2(log.contains("VACUUM completed successfully.\nREINDEX completed successfully.\n"), qPrintable(log));
    QVERIFY2(log.endsWith(QStringLiteral("New size: %1 KB").arg(after / 1024)), qPrintable(log));
    // Half of the items are gone, so the file must fall below half of its former size, with 4096
    // bytes of slack. With 2000000 bytes before, the limit is 1004096.
    QVERIFY2(after < before / 2 + 4096 && after < QFileInfo(f.path).size() + 1, qPrintable(log));
    // The document still reads and writes after its statements were rebuilt.
    QVERIFY(f.document()->setItemText(f.gid["Ordinary note"], QStringLiteral("still here")));
}

// Recovers a file that no window has open and saves it as SQL. The handlers answer four modals in
// order: the options, the file to read, the file to write and the closing message.
void TestMaintenanceCommands::recoverWithoutDocument()
{
    const QString source = m_dir.filePath("ondisk.lkb");
    {
        // The block ends the document's life before the recovery reads its file.
        LarkDocument d;
        QVERIFY(d.createNew(source, QStringLiteral("en")));
        QVERIFY(d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("It's on disk")));
    }
    MaintenanceFixture f;
    QVERIFY(f.open(QString()));
    const QString out = m_dir.filePath("ondisk_recovered.sql");
    QString proposed, shown;
    answerModals([&] { f.pick("FI_DBRECOVER"); },
                 {[&](QWidget *w) {
                      auto *dialog = qobject_cast<DialogRecover *>(w);
                      QVERIFY(dialog);
                      // With no document open, the choice of the open file and the CSV button are
                      // disabled, and the file on disk is already selected.
                      QVERIFY(!dialog->openFileButton()->isEnabled());
                      QVERIFY(!dialog->csvButton()->isEnabled());
                      QVERIFY(dialog->diskFileButton()->isChecked());
                      keepPicture(dialog, "recover");
                      QTest::mouseClick(dialog->recoverButton(), Qt::LeftButton);
                  },
                  [&](QWidget *w) { choose(w, source); },
                  [&](QWidget *w) {
                      // The proposed name has to be read before choose() selects another path in
                      // the same dialog.
                      proposed = qobject_cast<QFileDialog *>(w)->selectedFiles().value(0);
                      choose(w, out);
                  },
                  [&](QWidget *w) { shown = messageTextMaintenanceCommands(w); }});
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("ondisk_recovered.sql"));
    QCOMPARE(shown, QStringLiteral("Recovery|Recovery complete. Data saved to:\n%1").arg(out));
    QFile dump(out);
    QVERIFY(dump.open(QIODevice::ReadOnly));
    // SQL doubles a quote inside a text, so "It's on disk" must appear as 'It''s on disk' in the
    // dump.
    QVERIFY(dump.readAll().contains("'It''s on disk'"));
}

// With a document open, the dialog starts on that document and offers CSV. No source file is asked
// for, so only the folder dialog and the message follow.
void TestMaintenanceCommands::recoverOpenDocumentToCsv()
{
    // The folder is made first, because it has to exist before it can be selected in the dialog.
    QDir(m_dir.path()).mkpath("csv");
    MaintenanceFixture f;
    QVERIFY(f.open(m_dir.filePath("csvdoc.lkb")));
    const QString folder = m_dir.filePath("csv");
    QString shown;
    answerModals([&] { f.pick("FI_DBRECOVER"); },
                 {[&](QWidget *w) {
                      auto *dialog = qobject_cast<DialogRecover *>(w);
                      QVERIFY(dialog);
                      QVERIFY(dialog->openFileButton()->isChecked());
                      QTest::mouseClick(dialog->csvButton(), Qt::LeftButton);
                  },
                  [&](QWidget *w) { choose(w, folder); },
                  [&](QWidget *w) { shown = messageTextMaintenanceCommands(w); }});
    // The number of exported rows stands between these two pieces and is left open, so the test
    // does not depend on it.
    QVERIFY2(shown.startsWith("Dump Database|Exported "), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral(" total rows) to:\n%1").arg(folder)), qPrintable(shown));
    // Each file name starts with the base name of the document: csvdoc.lkb gives csvdoc_items.csv
    // for the items.
    QFile items(folder + "/csvdoc_items.csv");
    QVERIFY(items.open(QIODevice::ReadOnly));
    const QByteArray csv = items.readAll();
    QVERIFY(csv.startsWith("gid,"));
    QVERIFY(csv.contains("Finished chores"));
}

// Archives the finished item with deletion turned on, then undoes the deletion. The item is
// followed through the model, the visible outline and the archive file.
void TestMaintenanceCommands::archiveCompletedAndUndo()
{
    MaintenanceFixture f;
    QVERIFY(f.open(m_dir.filePath("plan.final.lkb")));
    const QString target = m_dir.filePath("done-items.lkb");
    QString proposed, question, report;
    answerModals([&] { f.pick("FI_DBARCHIVE"); },
                 {[&](QWidget *w) {
                      auto *dialog = qobject_cast<DialogArchive *>(w);
                      QVERIFY(dialog);
                      proposed = dialog->pathEdit()->text();
                      // The date criterion starts ticked. Clearing it leaves no criterion, which
                      // disables OK and the date field; ticking the completed box is then enough
                      // to enable OK again.
                      dialog->dateBox()->click();
                      QVERIFY(!dialog->okButton()->isEnabled());
                      QVERIFY(!dialog->dateEdit()->isEnabled());
                      dialog->completedBox()->click();
                      QVERIFY(dialog->okButton()->isEnabled());
                      dialog->deleteBox()->click();
                      // The spaces around the path are there on purpose: the report must name the
                      // target without them.
                      dialog->pathEdit()->setText("  " + target + " ");
                      keepPicture(dialog, "archive");
                      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                  },
                  [&](QWidget *w) {
                      question = messageTextMaintenanceCommands(w);
                      clickButton(w, QStringLiteral("&Yes"));
                  },
                  [&](QWidget *w) { report = messageTextMaintenanceCommands(w); }});
    // Only the last suffix is cut from the document name, so "plan.final.lkb" becomes
    // "plan.final_archive_" followed by the current day.
    QCOMPARE(proposed, m_dir.filePath(QStringLiteral("plan.final_archive_%1.lkb")
                                          .arg(QDate::currentDate().toString("yyyyMMdd"))));
    // The count is 1 because the date criterion is off and a single item carries the done flag.
    QCOMPARE(question, QStringLiteral("Archive|1 item(s) will be archived.\nProceed?"));
    QCOMPARE(report, QStringLiteral("Archive|Archived 1 item(s) to:\n%1").arg(target));
    QVERIFY(!f.document()->model().item(f.gid["Finished chores"]));
    LarkOutlineView *view = f.files->currentViewPanel()->mainView();
    // rowOf() gives -1 for an item the view does not show, so the outline must have followed the
    // deletion without being reopened.
    QCOMPARE(view->rowOf(f.gid["Finished chores"]), -1);
    {
        LarkDocument archive;
        QVERIFY(archive.open(target));
        // The archived item keeps the gid it had in the source document.
        QVERIFY(archive.model().item(f.gid["Finished chores"]));
    }
    f.pick("ED_UNDO");
    QVERIFY(f.document()->model().item(f.gid["Finished chores"]));
    QVERIFY(view->rowOf(f.gid["Finished chores"]) >= 0);
}

// Goes through three ways in which no archive is made: the target is the document itself, the path
// is blank, and no item matches.
void TestMaintenanceCommands::archiveRefusals()
{
    MaintenanceFixture f;
    QVERIFY(f.open(m_dir.filePath("refusals.lkb")));
    const QByteArray before = [&] {
        QFile file(f.path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The document's own file is never the archive.
    QString shown;
    answerModals([&] { f.pick("FI_DBARCHIVE"); },
                 {[&](QWidget *w) {
                      auto *dialog = qobject_cast<DialogArchive *>(w);
                      dialog->completedBox()->click();
                      dialog->pathEdit()->setText(f.path);
                      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                  },
                  [&](QWidget *w) { shown = messageTextMaintenanceCommands(w); }});
    // The refusal is the first message after OK; the question whether to proceed is not asked.
    QCOMPARE(shown, QStringLiteral("Archive|Cannot replace the existing target file:\n%1\n\nClose any open copy of "
                                   "the file and try again.")
                        .arg(f.path));
    QVERIFY(f.document()->model().item(f.gid["Finished chores"]));

    // An empty path keeps the dialog open; a date before everything matches nothing.
    answerModals([&] { f.pick("FI_DBARCHIVE"); },
                 {[&](QWidget *w) {
                      auto *dialog = qobject_cast<DialogArchive *>(w);
                      // The new dialog starts with the date criterion on and the completed box
                      // off, so the finished item does not count here. The appointment dates from
                      // 2020, well after the 1990 limit.
                      dialog->dateEdit()->setDate(QDate(1990, 1, 1));
                      dialog->pathEdit()->setText("   ");
                      // The warning opens on top of the archive dialog, so it is answered by a
                      // nested call while the outer handler is still running. The same dialog is
                      // then used again with a real path.
                      answerNextModal([&] { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); },
                                      [&](QWidget *box) { shown = messageTextMaintenanceCommands(box); });
                      QCOMPARE(shown, QStringLiteral("Archive|Please specify a destination file."));
                      QVERIFY(dialog->isVisible());
                      dialog->pathEdit()->setText(m_dir.filePath("never.lkb"));
                      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                  },
                  [&](QWidget *w) { shown = messageTextMaintenanceCommands(w); }});
    QCOMPARE(shown, QStringLiteral("Archive|No items match the archive criteria."));
    // When nothing matches, no empty archive file may be left behind.
    QVERIFY(!QFile::exists(m_dir.filePath("never.lkb")));
}

// Checks the typed confirmation, then what scrambling changes and what it keeps, and finally that
// undo has nothing to take back.
void TestMaintenanceCommands::scrambleNeedsTheWordAndCannotBeUndone()
{
    MaintenanceFixture f;
    QVERIFY(f.open(m_dir.filePath("scramble.lkb")));
    answerModals([&] { f.pick("FI_DBSCRAMBLE"); }, {[&](QWidget *w) {
                     QCOMPARE(w->windowTitle(), QStringLiteral("Scramble Database"));
                     auto *edit = w->findChild<QLineEdit *>();
                     QPushButton *ok = nullptr;
                     // The dialog is reached only through its generic widgets, so the OK button is
                     // found by its label, which includes the ampersand.
                     for (QPushButton *b : w->findChildren<QPushButton *>())
                         if (b->text() == QLatin1String("&OK"))
                             ok = b;
                     QVERIFY(edit && ok);
                     QVERIFY(!ok->isEnabled());
                     // Letters with spaces between them do not count as the word, while "yes" in
                     // lower case does. The field is cleared in between, or the second entry would
                     // be added to the first.
                     QTest::keyClicks(edit, "Y E S");
                     QVERIFY(!ok->isEnabled());
                     edit->clear();
                     QTest::keyClicks(edit, "yes");
                     QVERIFY(ok->isEnabled());
                     keepPicture(w, "scramble");
                     QTest::mouseClick(ok, Qt::LeftButton);
                 }});
    // The three named items are counted; the value put into folder 4 of the appointment does not
    // count as a column value.
    QCOMPARE(f.status(), QStringLiteral("Scrambled 3 item(s) and 0 column value(s)"));
    const LarkNode *note = f.document()->model().item(f.gid["Ordinary note"]);
    QVERIFY(note->text != QStringLiteral("Ordinary note"));
    // The text changes but keeps its length, here 13 characters.
    QCOMPARE(note->text.size(), QStringLiteral("Ordinary note").size());
    LarkOutlineView *view = f.files->currentViewPanel()->mainView();
    QVERIFY(view->rowOf(note->gid) >= 0);
    f.pick("ED_UNDO");
    QCOMPARE(f.status(), LarkDocument::nothingToUndoText());
    QCOMPARE(f.document()->model().item(f.gid["Ordinary note"])->text, note->text);
}

QTEST_MAIN(TestMaintenanceCommands)
#include "tst_maintenancecommands.moc"
