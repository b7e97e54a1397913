// Calendar > Navigate by day, month and year, and Calendar > Sidebar Shows,
// through the keys and the menu of the real main window.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "commands/menubuilder.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The tests share one window and one document, and Qt Test runs them in the order of their
// declaration, so the sidebar mode and the stored options carry over. Each test therefore selects
// the notepad it needs first.
class TestCalendarNav : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<MainWindow> m_window;

    LarkFileWindow *fileWindow() const { return m_window->activeFileWindow(); }
    // Needs an open file window. initTestCase verifies that there is one, and Qt Test skips the
    // test functions when that fails.
    LarkViewPanel *panel() const { return fileWindow()->currentViewPanel(); }

    int storedSidebarMode() const
    {
        QSettings settings(MainWindow::settingsIniPath(), QSettings::IniFormat);
        // The default -1 keeps a setting that was never written apart from mode 0, which hides the
        // sidebar.
        return settings.value(QStringLiteral("Options-Calendar/CalSidebarMode"), -1).toInt();
    }

    // Gives the calendar the keyboard focus as well. The result is null when the panel has no
    // calendar, so callers verify it.
    LarkCalendarView *showCalendarNotepad()
    {
        fileWindow()->selectNotepadByName(QStringLiteral("Calendar"));
        LarkCalendarView *calendar = panel()->calendarView();
        if (calendar)
            calendar->setFocus();
        return calendar;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_calendarnav"));
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("calendar.lkb"));
        {
            // The inner block destroys the document before the window opens the same file.
            LarkDocument document;
            QVERIFY(document.createNew(m_path, QStringLiteral("en")));
        }
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1100, 750);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->openFile(m_path);
        QVERIFY(fileWindow());
    }

    // Destroys the window before m_dir removes the directory with its document.
    void cleanupTestCase() { m_window.reset(); }

    void stepKeys_data()
    {
        // The column names and types must match the QFETCH lines in stepKeys. Keys are carried as
        // int and cast back there.
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("to");
        // A day the target month lacks becomes that month's last day: 31 January goes to 29
        // February in the leap year 2024, and 29 February 2024 goes to the 28th in 2025 and 2023.
        QTest::newRow("F8 next month keeps the last day") << QDate(2024, 1, 31) << int(Qt::Key_F8) << QDate(2024, 2, 29);
        QTest::newRow("F7 previous month") << QDate(2024, 3, 31) << int(Qt::Key_F7) << QDate(2024, 2, 29);
        QTest::newRow("F6 next year from a leap day") << QDate(2024, 2, 29) << int(Qt::Key_F6) << QDate(2025, 2, 28);
        QTest::newRow("F5 previous year from a leap day") << QDate(2024, 2, 29) << int(Qt::Key_F5) << QDate(2023, 2, 28);
        QTest::newRow("F10 into the next year") << QDate(2024, 12, 31) << int(Qt::Key_F10) << QDate(2025, 1, 1);
        QTest::newRow("F9 back to a leap day") << QDate(2024, 3, 1) << int(Qt::Key_F9) << QDate(2024, 2, 29);
    }

    void stepKeys()
    {
        QFETCH(QDate, from);
        QFETCH(int, key);
        QFETCH(QDate, to);
        LarkCalendarView *calendar = showCalendarNotepad();
        QVERIFY(calendar);
        calendar->setViewMode(CalendarDay);
        calendar->setCurrentDate(from);
        QTest::keyClick(calendar, Qt::Key(key));
        QCOMPARE(calendar->currentDate(), to);
        // The day's list follows the calendar.
        QCOMPARE(calendar->appointmentView()->viewDate(), to);
    }

    void keysWithoutCalendarDoNothing()
    {
        LarkCalendarView *calendar = showCalendarNotepad();
        QVERIFY(calendar);
        // F10 would lead to 2 June 2024 and F6 to 1 June 2025. Both go forward, so together they
        // could not cancel out and hide a move.
        calendar->setCurrentDate(QDate(2024, 6, 1));
        fileWindow()->selectNotepadByName(QStringLiteral("Notebook"));
        QVERIFY(panel()->panelMode() != PanelCalendar);
        panel()->mainView()->setFocus();
        QTest::keyClick(panel()->mainView(), Qt::Key_F10);
        QTest::keyClick(panel()->mainView(), Qt::Key_F6);
        QCOMPARE(calendar->currentDate(), QDate(2024, 6, 1));
    }

    void sidebarChoiceReachesTheCalendar()
    {
        LarkCalendarView *calendar = showCalendarNotepad();
        QVERIFY(calendar);
        QAction *none = m_window->sidebarChoice(0);
        QAction *week = m_window->sidebarChoice(3);
        QVERIFY(none && week);
        // Starts from a visible sidebar, so that mode 0 below is a real change and the width has
        // something to lose.
        calendar->setSidebarMode(2);
        QVERIFY(calendar->sidebarWidth() > 0);

        none->trigger();
        QCOMPARE(calendar->sidebarMode(), 0);
        QCOMPARE(calendar->sidebarWidth(), 0);
        QVERIFY(none->isChecked() && !week->isChecked());
        QCOMPARE(storedSidebarMode(), 0);

        // The calendar's own buttons and the menu agree when the menu opens next.
        calendar->grab();
        // The button rectangles are read after grab() has painted the calendar, and an empty one
        // would give the click no target.
        const QRect button = calendar->sidebarModeButtonRects[4];
        QVERIFY(!button.isEmpty());
        QTest::mouseClick(calendar, Qt::LeftButton, Qt::NoModifier, button.center());
        QCOMPARE(calendar->sidebarMode(), 4);
        QMenu *menu = m_window->menuBuild().menu(QStringLiteral("Calendar"));
        QVERIFY(menu);
        // Stands in for opening the menu: the check marks are brought up to date on this signal,
        // without a popup that would have to be closed.
        emit menu->aboutToShow();
        QVERIFY(m_window->sidebarChoice(4)->isChecked());
        QVERIFY(!none->isChecked());
    }

    void sidebarChoiceReachesTheRightSideCalendar()
    {
        fileWindow()->selectNotepadByName(QStringLiteral("Notebook"));
        // The Notebook has no calendar as its main view, so the menu choice has to reach the one
        // at the right side.
        panel()->addRightCalendarPanel();
        QVERIFY(panel()->isRightCalendarShown());
        LarkCalendarView *right = panel()->rightCalendarView();
        QVERIFY(right);
        right->setSidebarMode(2);
        m_window->sidebarChoice(1)->trigger();
        QCOMPARE(right->sidebarMode(), 1);
        QCOMPARE(storedSidebarMode(), 1);
        // Closed again because the next test requires that no calendar is active.
        panel()->closeRightCalendarPanel();
    }

    void sidebarChoiceWithoutCalendarIsStored()
    {
        fileWindow()->selectNotepadByName(QStringLiteral("Notebook"));
        QVERIFY(!m_window->activeCalendar());
        QAction *week = m_window->sidebarChoice(3);
        // With no calendar to change, the choice still has to reach the options and the settings
        // file. Mode 3 differs from the 1 stored by the test before, so an old value cannot pass.
        week->trigger();
        QVERIFY(week->isChecked());
        QCOMPARE(m_window->options().calSidebarMode, 3);
        QCOMPARE(storedSidebarMode(), 3);
    }
};

QTEST_MAIN(TestCalendarNav)
#include "tst_calendarnav.moc"
