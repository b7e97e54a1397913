/*
 * Runs the print command in a real window and follows it through the print dialog to a PDF file or
 * the preview. The open() helper fills a file and closes it before the window loads it; the tests
 * that print then choose a panel mode and set the focus, because these decide which kind of
 * printout the dialog offers. Modal dialogs are handled by answerNextModal, which gets the action
 * that opens one and the steps to take in it, and tells whether one appeared. File dialogs go to a
 * replaceable runner, and exported PDFs are read back as text with pdftotext.
 */
#include "app/mainwindow.h"
#include "nextmodal.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "printing/ui/dialogheaderfooter.h"
#include "printing/ui/dialogprint.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The folder that open() files phone book entries under, and that it leaves out when it looks for
// a notepad folder.
constexpr LarkGid kPhoneBookPrintCommand = 13;

CommandId commandPrintCommand(const char *name)
{
    return commandIdByName(QLatin1String(name));
}

QPushButton *buttonByText(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Gives the window the activation back that a closed dialog took.
bool reactivate(QWidget *window)
{
    // Setting the focus inside an inactive window does not make that widget the application's
    // focus widget, and key shortcuts need an active window as well. Tests therefore call this
    // before setFocus() once a dialog has been closed.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// File > Print... as the user reaches it: the mode follows the focus, the dialog
// remembers its choices, and the notepad goes to a PDF file or the preview.
class TestPrintCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void withoutADocumentNothingHappens();
    void modeFollowsTheFocus();
    void notepadToPdfAndBack();
    void calendarWeekToPdf();
    void phoneBookCardsToPdf();

private:
    QString exportThroughPrint(const QString &pdf, const std::function<void(DialogPrint *)> &check);
    LarkViewPanel *open(const QStringList &items, bool inPhoneBook);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir so that it is destroyed first, the same order cleanup() uses: the
    // window lets go of the document before its directory is removed.
    std::unique_ptr<MainWindow> m_window;
};

void TestPrintCommand::initTestCase()
{
    // Keeps the test away from the user's own settings. The names have to be in place before
    // settingsIniPath() is called, because Qt derives application paths from them.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_printcommand"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestPrintCommand::init()
{
    // The print dialog keeps its choices in a settings file of its own. Both files go, or a header
    // typed in one test would turn up in the next.
    for (const QString &path : {MainWindow::settingsIniPath(), DialogPrint::settingsPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPrintCommand::cleanup()
{
    m_window.reset();
    m_dir.reset();
    // The runner may hold references to locals of the test that has just ended, so it is replaced
    // by an empty function.
    setFileDialogRunner({});
}

LarkViewPanel *TestPrintCommand::open(const QStringList &items, bool inPhoneBook)
{
    // The extra dot in the name matters for the PDF proposal: only the last suffix may be
    // replaced, giving Plan.2024.pdf and not Plan.pdf.
    const QString path = m_dir->filePath(QStringLiteral("Plan.2024.lkb"));
    LarkGid folder = kPhoneBookPrintCommand;
    {
        // This document lives only in the inner block, so it is closed before the window opens the
        // same file.
        LarkDocument document;
        if (!document.createNew(path, QStringLiteral("en")))
            return nullptr;
        // The notepad shows the items of its folders: each item goes into the
        // phone book, or else into the first check-mark folder.
        if (!inPhoneBook) {
            QList<LarkGid> checks;
            for (auto it = document.model().folders.cbegin(); it != document.model().folders.cend(); ++it)
                if (it->type == LarkFolder::Check && it.key() != kPhoneBookPrintCommand)
                    checks.append(it.key());
            // Sorting makes the choice independent of the order in which the container yields its
            // folders: the lowest gid is taken.
            std::sort(checks.begin(), checks.end());
            folder = checks.value(0);
        }
        LarkGid after = 0;
        for (const QString &text : items) {
            // Each new item becomes the anchor for the next, which keeps the order of the list.
            // For Ann and Bob, Ann goes in after 0 and Bob after Ann.
            after = document.insertItem(after, LarkDocument::InsertPlace::After, text);
            if (!document.setCheckMark(after, folder, true))
                return nullptr;
        }
    }
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    // Focus and key presses in the tests reach the window only once it is active.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    m_window->openFile(path);
    LarkFileWindow *fileWindow = m_window->activeFileWindow();
    LarkViewPanel *panel = fileWindow ? fileWindow->currentViewPanel() : nullptr;
    if (panel && !inPhoneBook) {
        // The panel is narrowed to the folder the items were checked into, and the refresh makes
        // the view pick up that change.
        panel->setViewFolders({folder});
        panel->mainView()->refresh();
    }
    return panel;
}

void TestPrintCommand::withoutADocumentNothingHappens()
{
    m_window = std::make_unique<MainWindow>();
    QAction *print = m_window->commandAction(commandPrintCommand("FI_PRINT"));
    QVERIFY(print);
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QVERIFY(!print->isEnabled());
    // dispatchCommand() is called directly, past the disabled action, so the command itself also
    // has to do nothing without a document.
    QVERIFY(!answerNextModal([&] { m_window->dispatchCommand(commandPrintCommand("FI_PRINT")); }, [](QWidget *) {}));
}

void TestPrintCommand::modeFollowsTheFocus()
{
    LarkViewPanel *panel = open({QStringLiteral("Ann"), QStringLiteral("Bob")}, true);
    QVERIFY(panel);
    // Opens the dialog with the given command, reads what is asked for and cancels it. The title
    // stays empty when no print dialog appeared, so the comparison with the expected title fails.
    // The date and format are read only when a pointer is given.
    auto titleOfPrint = [&](CommandId id, QDate *from = nullptr, int *format = nullptr) {
        QString title;
        answerNextModal([&] { m_window->dispatchCommand(id); },
                        [&](QWidget *modal) {
                            auto *dialog = qobject_cast<DialogPrint *>(modal);
                            if (!dialog)
                                return;
                            title = dialog->windowTitle();
                            if (from)
                                *from = dialog->fromDate();
                            if (format)
                                *format = dialog->calendarFormat();
                            dialog->reject();
                        });
        return title;
    };
    panel->currentView()->setFocus();
    QCOMPARE(titleOfPrint(commandPrintCommand("FI_PRINT")), QStringLiteral("Print Notepad"));

    // The mode is switched before the panel is fetched, and the focus is set last, just before the
    // command reads it.
    panel->setPanelMode(PanelPhonebook);
    QVERIFY(panel->phonebookPanel());
    QVERIFY(reactivate(m_window.get()));
    panel->phonebookPanel()->view()->setFocus();
    // Mail merge is expected to open the same dialog, in its phone book mode.
    QCOMPARE(titleOfPrint(commandPrintCommand("PHN_MAIL_MERGE")), QStringLiteral("Print PhoneBook View"));

    panel->setPanelMode(PanelCalendar);
    LarkCalendarView *calendar = panel->calendarView();
    QVERIFY(calendar);
    calendar->setViewMode(0);
    calendar->setCurrentDate(QDate(2026, 12, 16));
    // A hidden widget cannot take the focus, so the test waits for the view to show up.
    QTRY_VERIFY(calendar->ticklerView()->isVisible());
    QVERIFY(reactivate(m_window.get()));
    calendar->ticklerView()->setFocus();
    QDate from;
    // Starts at -1 so that the expected format 0 can only come from the dialog.
    int format = -1;
    QCOMPARE(titleOfPrint(commandPrintCommand("FI_PRINT"), &from, &format), QStringLiteral("Print Calendar View"));
    QCOMPARE(format, 0);
    QCOMPARE(from, QDate(2026, 12, 16));
}

void TestPrintCommand::notepadToPdfAndBack()
{
    LarkViewPanel *panel = open({QStringLiteral("Buy paper"), QStringLiteral("Call the printer man")}, false);
    QVERIFY(panel);
    panel->currentView()->setFocus();
    const QString pdf = m_dir->filePath(QStringLiteral("Plan.2024.pdf"));
    QString proposed;
    setFileDialogRunner([&](QFileDialog &dialog) {
        // Read before selectFile() overwrites it, since this is the name the program itself
        // suggests.
        proposed = dialog.selectedFiles().value(0);
        dialog.selectFile(pdf);
        // Stands in for the result of exec(); the dialog is never run for a user.
        return int(QDialog::Accepted);
    });

    // Ctrl+P, a header, then Export PDF.
    QVERIFY(answerNextModal([&] { QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogPrint *>(modal);
                                QVERIFY(dialog);
                                // Nested, because the header dialog opens on top of the print
                                // dialog and has to be answered before the outer steps can go on
                                // to Export PDF.
                                QVERIFY(answerNextModal(
                                    [&] { buttonByText(dialog, QStringLiteral("Header/Footer..."))->click(); },
                                    [](QWidget *sub) {
                                        auto *hf = qobject_cast<DialogHeaderFooter *>(sub);
                                        QVERIFY(hf);
                                        hf->headerTextEdit()->setText(QStringLiteral("Weekly plan"));
                                        hf->accept();
                                    }));
                                dialog->pdfButton()->click();
                            }));
    // Only the end is compared, as the folder offered is not what matters here.
    QVERIFY(proposed.endsWith(QStringLiteral("/Plan.2024.pdf")));
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), QStringLiteral("Exported PDF: Plan.2024.pdf"));
    // Without pdftotext only the contents go unchecked; the file, its proposed name and the status
    // message have been tested above.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess text;
        // The "-" sends the text to standard output instead of a file.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(content.contains(QStringLiteral("Weekly plan")));
        QVERIFY(content.contains(QStringLiteral("Buy paper")));
        QVERIFY(content.indexOf(QStringLiteral("Buy paper")) < content.indexOf(QStringLiteral("Call the printer man")));
    }

    // Ctrl+P again: the header is remembered, and the preview opens.
    QVERIFY(reactivate(m_window.get()));
    panel->currentView()->setFocus();
    QString header;
    QString previewTitle;
    QSize previewSize;
    QVERIFY(answerNextModal([&] { QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogPrint *>(modal);
                                QVERIFY(dialog);
                                // Nothing was typed this time, so the text can only come from the
                                // choices saved by the first export.
                                header = dialog->headerText();
                                QVERIFY(answerNextModal([&] { dialog->previewButton()->click(); },
                                                        [&](QWidget *preview) {
                                                            // Title and size are copied out while the preview
                                                            // exists and compared after both dialogs have
                                                            // closed.
                                                            previewTitle = preview->windowTitle();
                                                            previewSize = preview->size();
                                                            preview->close();
                                                        }));
                                // The dialog is still open behind the preview.
                                QCOMPARE(QApplication::activeModalWidget(), dialog);
                                dialog->reject();
                            }));
    QCOMPARE(header, QStringLiteral("Weekly plan"));
    QCOMPARE(previewTitle, QStringLiteral("Print Preview"));
    QCOMPARE(previewSize, QSize(1100, 800));
}

// File > Print..., checks the dialog, then Export PDF; the PDF's text, or
// empty when it was not written or pdftotext is missing.
QString TestPrintCommand::exportThroughPrint(const QString &pdf, const std::function<void(DialogPrint *)> &check)
{
    // The path is captured by value because the runner stays installed after this function
    // returns, until cleanup() replaces it.
    setFileDialogRunner([pdf](QFileDialog &dialog) {
        dialog.selectFile(pdf);
        return int(QDialog::Accepted);
    });
    const bool shown = answerNextModal([&] { m_window->dispatchCommand(commandPrintCommand("FI_PRINT")); },
                                       [&](QWidget *modal) {
                                           auto *dialog = qobject_cast<DialogPrint *>(modal);
                                           if (!dialog)
                                               return;
                                           // The caller looks at the dialog before the export is
                                           // started, while its initial choices are untouched.
                                           check(dialog);
                                           dialog->pdfButton()->click();
                                       });
    if (!shown || !QFile::exists(pdf) || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QString();
    QProcess text;
    // With -layout the text keeps its arrangement on the page, so pieces printed side by side stay
    // on one line.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

void TestPrintCommand::calendarWeekToPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    LarkViewPanel *panel = open({QStringLiteral("Plan the week")}, false);
    QVERIFY(panel);
    LarkDocument *document = panel->document();
    // Sixty minutes from 9:00 gives the range 9:00a - 10:00a that is looked for in the PDF.
    const LarkGid appointment = document->createAppointmentItem(QDate(2026, 12, 16), QTime(9, 0), 60);
    QVERIFY(appointment);
    QVERIFY(document->setItemText(appointment, QStringLiteral("Budget review")));
    panel->setPanelMode(PanelCalendar);
    LarkCalendarView *calendar = panel->calendarView();
    QVERIFY(calendar);
    calendar->setViewMode(1);
    // December 16, 2026 is a Wednesday. The dialog has to widen it to the whole week, from Monday
    // the 14th to Sunday the 20th.
    calendar->setCurrentDate(QDate(2026, 12, 16));
    QVERIFY(reactivate(m_window.get()));
    calendar->setFocus();
    QString title;
    QString format;
    QDate from;
    QDate to;
    const QString text = exportThroughPrint(m_dir->filePath(QStringLiteral("week.pdf")), [&](DialogPrint *dialog) {
        title = dialog->windowTitle();
        format = dialog->formatList()->currentText();
        from = dialog->fromDate();
        to = dialog->toDate();
    });
    QCOMPARE(title, QStringLiteral("Print Calendar View"));
    QCOMPARE(format, QStringLiteral("Week at a Glance"));
    QCOMPARE(from, QDate(2026, 12, 14));
    QCOMPARE(to, QDate(2026, 12, 20));
    // On failure the extracted text is printed, which shows whether the export was empty or only
    // worded differently.
    QVERIFY2(text.contains(QStringLiteral("Week of Dec 14 - Dec 20, 2026")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Budget review")));
    QVERIFY(text.contains(QStringLiteral("9:00a - 10:00a")));
}

void TestPrintCommand::phoneBookCardsToPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    LarkViewPanel *panel = open({QStringLiteral("Ann Archer"), QStringLiteral("Bob Baker")}, true);
    QVERIFY(panel);
    // The test relies on a newly created document already having an active phone form.
    QVERIFY(panel->document()->model().activePhoneForm());
    panel->setPanelMode(PanelPhonebook);
    QVERIFY(panel->phonebookPanel());
    QVERIFY(reactivate(m_window.get()));
    panel->phonebookPanel()->view()->setFocus();
    QString title;
    const QString text = exportThroughPrint(m_dir->filePath(QStringLiteral("cards.pdf")),
                                            [&](DialogPrint *dialog) { title = dialog->windowTitle(); });
    QCOMPARE(title, QStringLiteral("Print PhoneBook View"));
    // Exactly one hit: none would mean a missing card or a failed export, which returns empty
    // text, and two a card printed twice.
    QCOMPARE(text.count(QStringLiteral("Ann Archer")), 1);
    QCOMPARE(text.count(QStringLiteral("Bob Baker")), 1);
    QVERIFY(text.indexOf(QStringLiteral("Ann Archer")) < text.indexOf(QStringLiteral("Bob Baker")));
}

QTEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
