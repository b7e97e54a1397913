// Calendar > Go to Date and Type a Date in the running main window: the
// calendar of the document moves, and a typed appointment lands in the file
// with its times and goes again on undo.

#include "app/mainwindow.h"
#include "items/values/naturaldate.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/calendar/dialoggotodate.h"
#include "views/calendar/dialognlpdate.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"

#include <QApplication>
#include <QMenu>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <functional>

namespace {

// Command id that opens DialogGoToDate when dispatched.
constexpr int kGoToDate = 9076;

// Runs drive on the first modal dialog of type T as soon as it shows.
template <typename T>
void whenDialogShows(std::function<void(T *)> drive, bool *seen)
{
    // Has to be armed before the dialog opens, because opening it blocks the test; the timer still
    // fires, as a modal dialog runs an event loop of its own. The timer has no parent and frees
    // itself once it has found its dialog.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, drive, seen] {
        // A modal widget of another type gives a null cast, and the polling goes on.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Polling stops before drive runs, since drive may let events through and another tick
            // would call it again. deleteLater is needed because the timer is still emitting the
            // signal that runs this code.
            poll->stop();
            poll->deleteLater();
            *seen = true;
            // seen is already true here, so it records that the dialog appeared, whatever drive
            // does. It is written long after whenDialogShows has returned, so the caller's
            // variable must still exist.
            drive(dialog);
        }
    });
    poll->start(10);
}

// "value start end" of every value in folder 4, read straight from the file.
QStringList appointmentRows(const QString &path)
{
    // Stays empty when the open or the prepare fails. The order by item gid makes two reads of
    // unchanged data equal, so whole lists can be compared. A NULL in one of the three columns
    // makes the SQL concatenation NULL, which arrives as an empty string.
    QStringList rows;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT value || ' ' || start_time || ' ' || end_time FROM item_folder_values "
                               "WHERE folder_gid = 4 ORDER BY item_gid",
                               -1, &st, nullptr)
            == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                rows.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
        sqlite3_finalize(st);
    }
    // Comes after the finalize, because sqlite3_close refuses a connection that still has
    // statements. It also releases the handle of a failed open.
    sqlite3_close(db);
    return rows;
}

} // namespace

class TestCalendarCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void goToDateMovesTheCalendar();
    void typedAppointmentIsWrittenShownAndUndone();
    void refusedWriteSaysSoAndChangesNothing();

private:
    // Opens a new document in w and shows its calendar notepad in Month mode.
    LarkCalendarView *openCalendar(MainWindow &w);
    // init puts a new directory here before each test, and the previous one is removed as it is
    // replaced, so no cleanup slot is needed.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestCalendarCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_calendarcommands"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestCalendarCommands::init()
{
    QFile::remove(MainWindow::settingsIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("cal.lkb"));
    LarkDocument document;
    QVERIFY(document.createNew(m_path, QStringLiteral("en")));
    // Closed before the test opens the same file in its window.
    document.close();
}

LarkCalendarView *TestCalendarCommands::openCalendar(MainWindow &w)
{
    w.openFile(m_path);
    LarkFileWindow *file = w.activeFileWindow();
    if (!file)
        return nullptr;
    for (int i = 0; i < file->openNotepads().size(); ++i)
        if (file->openNotepads().at(i).isNamed(u"Calendar"))
            file->setCurrentNotepadIndex(i);
    LarkViewPanel *panel = file->currentViewPanel();
    // The loop above may have found no notepad of that name, so the panel's mode is checked before
    // its calendar is used.
    if (!panel || panel->panelMode() != PanelCalendar)
        return nullptr;
    LarkCalendarView *view = panel->calendarView();
    view->setViewMode(CalendarMonth);
    // The window takes the new document as active once the events of the
    // open have run; then the Calendar menu and its shortcuts are there.
    QMenu *calendar = w.menuByPath(QStringLiteral("Calendar"));
    // qWaitFor runs the event loop until the menu is visible or the time is up. Without the wait,
    // the Ctrl+Alt+D of the typed appointment could be sent before the shortcut works.
    if (!calendar || !QTest::qWaitFor([calendar] { return calendar->menuAction()->isVisible(); }))
        return nullptr;
    return view;
}

void TestCalendarCommands::goToDateMovesTheCalendar()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    LarkCalendarView *view = openCalendar(w);
    QVERIFY(view);
    view->setCurrentDate(QDate(2026, 3, 4));

    bool seen = false;
    whenDialogShows<DialogGoToDate>(
        [](DialogGoToDate *d) {
            // The dialog starts on the calendar's date, not on today, and Cancel leaves that date
            // alone.
            QCOMPARE(d->selectedDate(), QDate(2026, 3, 4));
            d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        },
        &seen);
    w.dispatchCommand(kGoToDate);
    QVERIFY(seen);
    QCOMPARE(view->currentDate(), QDate(2026, 3, 4));

    // Reset so that the second check cannot pass on the strength of the first dialog.
    seen = false;
    whenDialogShows<DialogGoToDate>(
        [](DialogGoToDate *d) {
            // Searches the first month shown, six weeks of seven days, for 19 March. cells is
            // indexed by row and then column, while cellRect takes the column first. The click on
            // the day is enough to close the dialog and move the calendar; no OK follows.
            const KwCMonth &m = d->calendar()->monthAt(0, 0);
            for (int row = 0; row < 6; ++row)
                for (int k = 0; k < 7; ++k)
                    if (m.cells[row][k].date == QDate(2026, 3, 19))
                        QTest::mouseClick(d->calendar(), Qt::LeftButton, Qt::NoModifier,
                                          d->calendar()->cellRect(0, 0, k, row).center());
        },
        &seen);
    w.dispatchCommand(kGoToDate);
    QVERIFY(seen);
    QCOMPARE(view->currentDate(), QDate(2026, 3, 19));
}

void TestCalendarCommands::typedAppointmentIsWrittenShownAndUndone()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    LarkCalendarView *view = openCalendar(w);
    QVERIFY(view);
    LarkDocument *document = w.activeFileWindow()->document();
    // Serves two checks: one row more after the dialog, and the same list again after the undo.
    const QStringList before = appointmentRows(m_path);

    const QString line = QStringLiteral("Dentist 12/25 at 9:30am");
    bool seen = false;
    whenDialogShows<DialogNlpDate>(
        [line](DialogNlpDate *d) {
            QTest::keyClicks(d->lineEdit(), line);
            d->createButton()->click();
            d->buttonBox()->button(QDialogButtonBox::Ok)->click();
        },
        &seen);
    // The menu's shortcut, as the user presses it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_D,
                    Qt::ControlModifier | Qt::AltModifier);
    QVERIFY2(seen, "Ctrl+Alt+D opened the dialog");

    // The text names no year, so the expected date comes from the same parser with today as
    // reference. Month and day are checked separately, which keeps the test from relying on the
    // parser alone.
    const QDate day = NaturalDateParser::parse(line, QDate::currentDate()).date;
    QCOMPARE(day.month(), 12);
    QCOMPARE(day.day(), 25);
    QCOMPARE(view->currentDate(), day);
    // With no end typed, the appointment lasts an hour. In five-minute slots counted from 1, 9:30
    // is 114 + 1 = 115 and 10:30 is 126 + 1 = 127.
    const QString dayText = day.toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList after = appointmentRows(m_path);
    QCOMPARE(after.size(), before.size() + 1);
    QVERIFY2(after.contains(dayText + QStringLiteral(" 09:30-10:30 115 127")), qPrintable(after.join(u'|')));

    // The Month view shows it on the day, at its time.
    view->grab();
    // The hit areas are read after grab() has rendered the view. The item is recognized by day and
    // start time, and 0 means that none matched.
    LarkGid shown = 0;
    for (const CalendarHitArea &a : view->hitAreas())
        if (a.date == day && a.startTime == QTime(9, 30))
            shown = a.itemGid;
    QVERIFY(shown != 0);
    QCOMPARE(document->model().item(shown)->text, QStringLiteral("Dentist"));

    QVERIFY(document->performUndo());
    QCOMPARE(appointmentRows(m_path), before);
    QVERIFY(!document->model().item(shown));
}

void TestCalendarCommands::refusedWriteSaysSoAndChangesNothing()
{
    MainWindow w;
    LarkDocument closed; // no file behind it: every write is refused
    const qsizetype items = closed.model().items.size();
    LarkCalendarView view;
    view.setCurrentDate(QDate(2026, 3, 4));
    // A fixed reference date keeps the result independent of the day the test runs.
    const NaturalDateResult parsed = NaturalDateParser::parse(QStringLiteral("Dentist 12/25 at 9:30am"),
                                                              QDate(2026, 3, 4));
    bool seen = false;
    QString text;
    whenDialogShows<DialogMessage>(
        [&text](DialogMessage *m) {
            text = m->windowTitle();
            m->accept();
        },
        &seen);
    // Called directly, since neither the document nor the view belongs to a window of w. The
    // message box is modal, so the handler armed above closes it during this call.
    QVERIFY(!w.addNaturalDateAppointment(&closed, &view, parsed));
    QVERIFY(seen);
    QCOMPARE(text, QStringLiteral("Natural Date"));
    // The failed write must not leave an item behind in the model either.
    QCOMPARE(closed.model().items.size(), items);
    QCOMPARE(view.currentDate(), QDate(2026, 3, 4)); // the calendar stays where it was
}

QTEST_MAIN(TestCalendarCommands)
#include "tst_calendarcommands.moc"
