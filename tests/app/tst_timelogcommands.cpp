// Tools > Time Logger, Time & Expenses and Phone / Time Log in the real main
// window: the stopwatch writing hours, the billing set-up and run, the log
// notepad, and Undo.

#include "alarms/alarmclock.h"
#include "alarms/timelog.h"
#include "alarms/ui/dialogphonetimelog.h"
#include "alarms/ui/dialogtimeexpenses.h"
#include "alarms/ui/dialogtimelogger.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Each test gets a new main window, a temporary folder and a fixed clock from init(). A test then
// calls openDocument() first, which fills m_file, m_doc and m_item; dispatch(), status() and
// hours() work on that state.
class TestTimeLogCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loggerLogsAndUndoes();
    void loggerSetsUpTheBillingView();
    void billingRun();
    void phoneTimeLog();

private:
    void openDocument();
    void dispatch(const char *name) { m_window->dispatchCommand(commandIdByName(QLatin1String(name))); }
    QString status() const { return m_window->statusBarWidget()->currentMessage(); }
    // Reads the stored text of the item's Billable Hours value, so the tests can tell "1.5" from
    // "1.50".
    QString hours() const
    {
        return m_doc->model().folderValue(m_item, timeLogFolder(m_doc->model(), TimeLogFolders::BillableHours)).toString();
    }

    // Declared before m_window so that, even without cleanup(), the window is destroyed before the
    // folder holding its open file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Not owned: the file window and its document belong to the main window. These pointers are
    // valid only from openDocument() until cleanup() resets that window.
    LarkFileWindow *m_file = nullptr;
    LarkDocument *m_doc = nullptr;
    LarkGid m_item = 0;
};

void TestTimeLogCommands::initTestCase()
{
    // Test mode and both names come before the settings path is asked for, so that whatever part
    // of it depends on them is already settled.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_timelogcommands"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestTimeLogCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The last day of a 31-day month is chosen on purpose: phoneTimeLog() needs a date whose day
    // does not exist one month earlier.
    setAlarmClock([] { return QDateTime(QDate(2026, 3, 31), QTime(10, 30)); });
    m_window = std::make_unique<MainWindow>();
    // Stopped so that no periodic alarm check can run in the middle of a test.
    m_window->alarmCheckTimer()->stop();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTimeLogCommands::cleanup()
{
    // The window goes first, while the clock it may ask and the folder with its open file still
    // exist.
    m_window.reset();
    setAlarmClock({});
    m_dir.reset();
}

void TestTimeLogCommands::openDocument()
{
    const QString path = m_dir->filePath(QStringLiteral("time.lkb"));
    {
        // The file is prepared through a document of its own. The inner scope ends that document
        // before the window opens the same path.
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
        m_item = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Call with Ann"));
        // A gid of 0 means that no item was inserted. The gid is kept past this document, since it
        // names the same item once the window has loaded the file.
        QVERIFY(m_item);
        const LarkGid hoursFolder = timeLogFolder(doc.model(), TimeLogFolders::BillableHours);
        // The starting value behind the figures below: one more hour makes 2.50, and at a rate of
        // 50 it bills 75.00.
        QVERIFY(doc.setFolderValueText(m_item, hoursFolder, QStringLiteral("1.5")));
    }
    m_window->openFile(path);
    m_file = m_window->activeFileWindow();
    QVERIFY(m_file);
    m_doc = m_file->document();
    m_file->selectNotepadByName(QStringLiteral("Notebook"));
    // Lets the work queued by the notepad switch run before the panel and its view are fetched.
    QCoreApplication::processEvents();
    LarkViewPanel *panel = m_file->currentViewPanel();
    QVERIFY(panel && panel->currentView());
    // The logger and the log act on the selected item, so the one with the hours has to be
    // current.
    panel->currentView()->setCurrentItem(m_item);
}

void TestTimeLogCommands::loggerLogsAndUndoes()
{
    openDocument();
    dispatch("TL_TIMELOGGER");
    // A QPointer turns null when the dialog is deleted, which is how the test notices below that
    // Done has closed it.
    QPointer<DialogTimeLogger> logger = m_window->timeLogger();
    QVERIFY(logger && logger->isVisible());
    QVERIFY(!logger->isModal());
    // With this target Begin starts the clock at once. loggerSetsUpTheBillingView() leaves the
    // target as it is and gets a question first.
    logger->targetButton(BelowSelectedItem)->setChecked(true);
    QTest::mouseClick(logger->beginButton(), Qt::LeftButton);
    QVERIFY(logger->clockRunning());
    // The seconds are counted by hand, one per tick, so the test has its full hour without waiting
    // for it.
    for (int i = 0; i < 3600; ++i)
        logger->tick();
    QCOMPARE(logger->clockText(), QStringLiteral("01:00:00"));
    QCoreApplication::processEvents();
    keepPicture(logger, QStringLiteral("timelogger"));
    // A second Time Logger brings this one forward, clock and all.
    dispatch("TL_TIMELOGGER");
    QCOMPARE(m_window->timeLogger(), logger.data());
    QCOMPARE(logger->elapsedSeconds(), 3600);

    QTest::mouseClick(logger->doneButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The dialog is deleted some time after the click, so this keeps running the event loop until
    // the pointer is null.
    QTRY_VERIFY(!logger);
    // 1.5 hours were stored and 3600 seconds add 1, written back with two decimals.
    QCOMPARE(hours(), QStringLiteral("2.50"));
    QCOMPARE(status(), QStringLiteral("Logged 2.50 hours to item"));
    dispatch("ED_UNDO");
    // Undo brings back the old text itself, not the same number in the new format, which would
    // read "1.50".
    QCOMPARE(hours(), QStringLiteral("1.5"));

    // Done before the first tick logs nothing.
    dispatch("TL_TIMELOGGER");
    logger = m_window->timeLogger();
    logger->targetButton(BelowSelectedItem)->setChecked(true);
    QTest::mouseClick(logger->beginButton(), Qt::LeftButton);
    QTest::mouseClick(logger->doneButton(), Qt::LeftButton);
    QTRY_VERIFY(!logger);
    // Still without the second decimal, so the value was not even rewritten with zero hours added.
    QCOMPARE(hours(), QStringLiteral("1.5"));
}

void TestTimeLogCommands::loggerSetsUpTheBillingView()
{
    openDocument();
    // Counted before the logger opens; the two answers below must leave this number as it is and
    // then raise it by one.
    const qsizetype notepads = m_file->openNotepads().size();
    dispatch("TL_TIMELOGGER");
    QPointer<DialogTimeLogger> logger = m_window->timeLogger();
    QVERIFY(logger);
    // Cancel in the question keeps the page where the target is chosen.
    QVERIFY(answerNextModal([&] { QTest::mouseClick(logger->beginButton(), Qt::LeftButton); },
                            [](QWidget *modal) {
                                // The question blocks inside the click on Begin, so it has to be
                                // answered from a function that runs while it is open.
                                QCOMPARE(modal->windowTitle(), QStringLiteral("Set Up Time Expense Billing"));
                                clickButtonLabelled(modal, QStringLiteral("&Cancel"));
                            }));
    // The button still exists, so the dialog has not moved on to its running clock, and no notepad
    // was added either.
    QVERIFY(logger->beginButton());
    QCOMPARE(m_file->openNotepads().size(), notepads);
    QVERIFY(answerNextModal([&] { QTest::mouseClick(logger->beginButton(), Qt::LeftButton); },
                            [](QWidget *modal) { clickButtonLabelled(modal, QStringLiteral("&OK")); }));
    QVERIFY(logger->clockRunning());
    QCOMPARE(m_file->openNotepads().size(), notepads + 1);
    const LarkNotepad &added = m_file->openNotepads().last();
    QCOMPARE(added.name, QStringLiteral("Time & Expenses"));
    QStringList columns;
    // A column holds only the gid of its folder; the name is looked up in the model. The
    // comparison below covers the order of the columns as well.
    for (const NotepadColumn &column : added.columns)
        columns.append(m_doc->model().folder(column.folderGid)->name);
    QCOMPARE(columns, (QStringList{QStringLiteral("Billable Hours"), QStringLiteral("Billing Code"),
                                   QStringLiteral("Hourly Rate"), QStringLiteral("Expense Type"),
                                   QStringLiteral("Expense Amount"), QStringLiteral("Expense Date"),
                                   QStringLiteral("Appointments"), QStringLiteral("Phone / Time Log")}));
    // The clock is still running here, so the logger is closed before cleanup() destroys the
    // window.
    logger->close();
}

void TestTimeLogCommands::billingRun()
{
    openDocument();
    QString resultTitle;
    QString counted;
    // Three modal dialogs follow each other within this one command: the set-up question, the form
    // with the rate, and the result. Each function answers one, in that order.
    const int answered = answerModals([&] { dispatch("TL_TIMEX"); },
                                      {[](QWidget *modal) { clickButtonLabelled(modal, QStringLiteral("&OK")); },
                                       [](QWidget *modal) {
                                           auto *dialog = qobject_cast<DialogTimeExpenses *>(modal);
                                           QVERIFY(dialog);
                                           // Nothing can be calculated without a rate; typing one
                                           // is what enables the button.
                                           QVERIFY(!dialog->calculateButton()->isEnabled());
                                           QTest::keyClicks(dialog->rateEdit(), QStringLiteral("50"));
                                           QVERIFY(dialog->calculateButton()->isEnabled());
                                           dialog->totalsBox()->setChecked(false);
                                           keepPicture(dialog, QStringLiteral("timeexpenses"));
                                           QTest::mouseClick(dialog->calculateButton(), Qt::LeftButton);
                                       },
                                       [&](QWidget *modal) {
                                           resultTitle = modal->windowTitle();
                                           keepPicture(modal, QStringLiteral("calculatedexpenses"));
                                           clickButtonLabelled(modal, QStringLiteral("&Done"));
                                       }});
    // Checked before the texts, since a dialog that never appeared would leave resultTitle empty
    // and hide the real cause.
    QCOMPARE(answered, 3);
    QCOMPARE(resultTitle, QStringLiteral("Calculated Expenses"));
    QCOMPARE(m_file->notepadName(m_file->currentNotepadIndex()), QStringLiteral("Time & Expenses"));
    QVERIFY2(status().startsWith(QLatin1String("Time & Expenses: ")), qPrintable(status()));
    // The one item; the blank rows below it are not counted.
    QCOMPARE(status(), QStringLiteral("Time & Expenses: 1 items, Time: $75.00, Expenses: $0.00, Total: $75.00"));
}

void TestTimeLogCommands::phoneTimeLog()
{
    openDocument();
    const LarkGid log = timeLogFolder(m_doc->model(), TimeLogFolders::PhoneTimeLog);
    // The 30th of March lies between the proposed start and the fixed today, so exactly this entry
    // is expected in the result.
    QVERIFY(m_doc->setFolderValueText(m_item, log, QStringLiteral("2026-03-30T09:00:00")));
    // Copied out while the dialog is open, because the comparison comes after the command has
    // returned.
    QDate proposed;
    QVERIFY(answerNextModal([&] { dispatch("TL_PHONETIMELOG"); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogPhoneTimeLog *>(modal);
                                QVERIFY(dialog);
                                proposed = dialog->fromDate();
                                // Accepted with the proposed dates unchanged, so the range in the
                                // status message below is the default one. One month back from 31
                                // March would be 31 February; 2026 is not a leap year, which
                                // leaves the 28th.
                                dialog->accept();
                            }));
    // The 31st of March proposes the last day of February.
    QCOMPARE(proposed, QDate(2026, 2, 28));
    QCOMPARE(m_file->notepadName(m_file->currentNotepadIndex()), QStringLiteral("Phone / Time Log"));
    QCOMPARE(status(), QStringLiteral("Showing 1 Phone / Time Log entries (2/28/26 to 3/31/26)"));
    // A second run uses the same notepad.
    const qsizetype notepads = m_file->openNotepads().size();
    QVERIFY(answerNextModal([&] { dispatch("TL_PHONETIMELOG"); },
                            [](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); }));
    QCOMPARE(m_file->openNotepads().size(), notepads);
}

// The real main window needs a full QApplication, not the guiless variant.
QTEST_MAIN(TestTimeLogCommands)
#include "tst_timelogcommands.moc"
