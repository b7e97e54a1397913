// Tools > Move Items' Dates in the real main window: the dialog, the status
// texts, the calendar after the move, and Undo.

#include "alarms/alarmclock.h"
#include "alarms/ui/dialogmovedates.h"
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Folder whose value holds the appointment's date and time.
constexpr LarkGid kAppointmentsMoveDates = 4;

} // namespace

// Each test gets a fresh window and directory from init(), then calls openAppointment() to fill
// m_doc, m_view and m_appointment. moveBy() and the read helpers depend on those being set.
class TestMoveDatesCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void movesAndUndoes();
    void nothingToMove_data();
    void nothingToMove();
    void refusedWriteSaysSo();

private:
    void openAppointment();
    QString status() const { return m_window->statusBarWidget()->currentMessage(); }
    QString appointmentValue() const
    {
        // Reads through the open document's model and not through SQL, so it shows what the
        // application itself sees after a move, an undo or a refused write.
        return m_doc->model().folderValue(m_appointment, kAppointmentsMoveDates).toString();
    }
    // Runs the command; the dialog, when shown, gets days and OK.
    bool moveBy(int days, bool business = false)
    {
        // The first function starts the command, the second fills in the dialog it brings up. The
        // result tells whether a dialog appeared, not whether anything moved: it is true for a
        // move of zero days and for a refused write.
        return answerNextModal(
            [this] { m_window->dispatchCommand(commandIdByName(QStringLiteral("TL_MOVEDATES"))); },
            [&](QWidget *modal) {
                // A failed check in here leaves just this function, so the failure is recorded
                // while moveBy() still returns to its caller.
                auto *dialog = qobject_cast<DialogMoveDates *>(modal);
                QVERIFY(dialog);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Move Items' Dates"));
                dialog->daysBox()->setValue(days);
                dialog->businessBox()->setChecked(business);
                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            });
    }

    // Declared before the window so that, on destruction too, the window goes first and the
    // directory with its file last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the open file window. Both pointers are stale once cleanup() has reset
    // m_window, until openAppointment() sets them again.
    LarkDocument *m_doc = nullptr;
    LarkGridCore *m_view = nullptr;
    LarkGid m_appointment = 0;
};

void TestMoveDatesCommand::initTestCase()
{
    // Test mode redirects the standard paths away from the user's own, and the names set next are
    // part of many of them, so all three come before the settings path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_movedatescommand"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestMoveDatesCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A fixed clock, Monday 4 May 2026 at 8:00, four days before the appointment. It is set before
    // the window is built, so the window starts with it.
    setAlarmClock([] { return QDateTime(QDate(2026, 5, 4), QTime(8, 0)); });
    m_window = std::make_unique<MainWindow>();
    // Keeps a periodic alarm check from running in the middle of a test.
    m_window->alarmCheckTimer()->stop();
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMoveDatesCommand::cleanup()
{
    // The window goes before the directory, so the file is no longer in use by it when the
    // directory is removed. The fixed clock is dropped in between.
    m_window.reset();
    setAlarmClock({});
    m_dir.reset();
}

void TestMoveDatesCommand::openAppointment()
{
    const QString path = m_dir->filePath(QStringLiteral("dates.lkb"));
    {
        // The inner block ends this document before the window opens the same path. The item's
        // number is kept, since it names the same item in the reopened file.
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
        m_appointment = doc.createAppointmentItem(QDate(2026, 5, 8), QTime(9, 0), 30);
        QVERIFY(m_appointment);
        QVERIFY(doc.setItemText(m_appointment, QStringLiteral("Dentist")));
    }
    m_window->openFile(path);
    LarkFileWindow *window = m_window->activeFileWindow();
    QVERIFY(window);
    m_doc = window->document();
    window->selectNotepadByName(QStringLiteral("Calendar"));
    // Lets pending events from the tab change run before the current panel and its view are
    // fetched.
    QCoreApplication::processEvents();
    LarkViewPanel *panel = window->currentViewPanel();
    QVERIFY(panel);
    m_view = panel->currentView();
    QVERIFY(m_view);
}

void TestMoveDatesCommand::movesAndUndoes()
{
    openAppointment();
    m_view->setCurrentItem(m_appointment);
    QVERIFY(moveBy(1, true));
    // Friday 8 May, one business day on: Monday 11 May, the time kept.
    QCOMPARE(appointmentValue(), QStringLiteral("2026-05-11T09:00:00"));
    QCOMPARE(status(), QStringLiteral("Moved 1 date(s) by 1 days"));
    QVERIFY(moveBy(7));
    QCOMPARE(appointmentValue(), QStringLiteral("2026-05-18T09:00:00"));
    // One undo takes back the last move, all of it.
    m_window->dispatchCommand(commandIdByName(QStringLiteral("ED_UNDO")));
    // The date returns to the 11th and not to the 8th, so the two moves are separate undo steps.
    QCOMPARE(appointmentValue(), QStringLiteral("2026-05-11T09:00:00"));
}

void TestMoveDatesCommand::nothingToMove_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("days");
    // Whether the dialog should appear: without a current item the command stops before asking,
    // while zero days can only be known after the answer.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("message");
    QTest::addRow("no item") << false << 7 << false << "No item selected";
    QTest::addRow("zero days") << true << 0 << true << "";
}

void TestMoveDatesCommand::nothingToMove()
{
    QFETCH(bool, current);
    QFETCH(int, days);
    QFETCH(bool, asked);
    QFETCH(QString, message);
    openAppointment();
    if (current)
        m_view->setCurrentItem(m_appointment);
    else
        m_view->setCurrentItem(0);
    const QString before = appointmentValue();
    // Clears text left from opening the file, so that the empty message expected for zero days
    // means the command said nothing.
    m_window->showStatusMessage(QString(), 0);
    QCOMPARE(moveBy(days), asked);
    QCOMPARE(appointmentValue(), before);
    QCOMPARE(status(), message);
}

void TestMoveDatesCommand::refusedWriteSaysSo()
{
    openAppointment();
    m_view->setCurrentItem(m_appointment);
    // The trigger makes SQLite abort an INSERT into this table, so the failure is reached as long
    // as the move stores its dates that way. It is added after the appointment was written, which
    // therefore stays.
    QVERIFY(sqlite3_exec(LarkDocumentAccess::db(*m_doc).connection(),
                         "CREATE TRIGGER refuse BEFORE INSERT ON item_folder_values BEGIN SELECT RAISE(ABORT,'no'); END",
                         nullptr, nullptr, nullptr)
            == SQLITE_OK);
    // The dialog is still shown and answered; the refusal comes when the new date is written.
    QVERIFY(moveBy(7));
    QCOMPARE(status(), QStringLiteral("Could not move the dates. The file was not changed."));
    QVERIFY(appointmentValue().startsWith(QLatin1String("2026-05-08")));
}

QTEST_MAIN(TestMoveDatesCommand)
#include "tst_movedatescommand.moc"
