// Item > Move Items > Up and Down through Alt+Up and Alt+Down in the main
// window: a block of siblings, the folder groups of a notepad, and the
// appointments of the calendar's day, read back from the view and the file.

#include "itemsfixture.h"
#include "filevalue.h"
#include "nextmodal.h"

#include "model/wellknownfolders.h"
#include "platform/settingspaths.h"
#include "storage/datevalue.h"
#include "views/calendar/larkcalendarview.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kUndoMoveItemCommands = 1151;
const QDate kDayMoveItemCommands(2024, 3, 5);
constexpr LarkGid kStartDatesMoveItemCommands = 11; // a date folder of every new document

// The stored date value as "text slot slot".
QString storedDate(const QString &path, LarkGid item, LarkGid folder)
{
    // The slots count five-minute steps from midnight, starting at 1. For 09:30 that is 570 / 5 +
    // 1 = 115, and for 10:30 it is 630 / 5 + 1 = 127. In SQLite a NULL in one of the columns makes
    // the whole joined text NULL.
    return fileValue(path, QStringLiteral("SELECT value || ' ' || start_time || ' ' || end_time FROM "
                                          "item_folder_values WHERE item_gid = %1 AND folder_gid = %2")
                               .arg(item)
                               .arg(folder));
}

QString topLevelList(const QString &path, LarkGid folder)
{
    // The inner query sorts by seq before the numbers are joined, so the text gives the order of
    // the folder's list, as in "12 15 13".
    return fileValue(path, QStringLiteral("SELECT group_concat(item_gid, ' ') FROM (SELECT item_gid FROM tli_items "
                                          "WHERE folder_gid = %1 ORDER BY seq)")
                               .arg(folder));
}

} // namespace

// Moves are started by key or by command name and then checked in two places: the rows of the view
// and the values in the file. ItemsFixture holds the window, document and current view. Outlines
// are written as short text, where ">" marks a sub-item and "@2" the second folder; in the rows
// read back, "|" stands for a folder heading.
class TestMoveItemCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before use, giving moves1.lkb, moves2.lkb and so on, so data rows and tests that
    // share the directory don't meet each other's files.
    int m_files = 0;

    QString nextPath() { return m_dir.filePath(QStringLiteral("moves%1.lkb").arg(++m_files)); }

    // The calendar's day view on the test day, with the appointments made
    // first in the file (text, value); the view is returned current.
    LarkOutlineView *openDay(ItemsFixture &f, const QList<QPair<QString, DateValue>> &appointments,
                             QList<LarkGid> *made)
    {
        // Failure is returned as null for the caller to check, because QVERIFY can't be used in a
        // function that returns a value.
        if (!f.create(nextPath(), QString()))
            return nullptr;
        {
            // This document is gone by the end of the block, before the fixture opens the same
            // file. The edit is declared after it and so ends first.
            LarkDocument d;
            if (!d.open(f.path))
                return nullptr;
            LarkEdit edit(d);
            // The new numbers are appended in the order of the appointments, so made->at(0)
            // belongs to the first pair.
            for (const auto &[text, value] : appointments)
                made->append(edit.createDatedItem(text, LarkFolders::Appointments, value, true));
            // A zero number means an item could not be made; the edit is then left without a
            // commit.
            if (made->contains(0) || !edit.commit())
                return nullptr;
        }
        // Once the day is shown, f.view is the calendar's view and no longer the one the file
        // opened with.
        if (!f.open() || !f.showCalendarDay(kDayMoveItemCommands))
            return nullptr;
        return f.view;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_moveitemcommands"));
        settingsFilePath() = MainWindow::settingsIniPath();
        // Settings kept from an earlier run could change how the window opens or how long a
        // calendar slot is.
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    void blockOfSiblings_data()
    {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("shown"); // the rows before the five
        // Here the five rows follow a heading and their parent P; in the second row of data they
        // come straight after the heading. The same steps thus cover both sub-items and a folder's
        // top-level items.
        QTest::newRow("sub-items") << "P >1 >2 >3 >4 >5" << "| P ";
        QTest::newRow("top-level items of one folder") << "1 2 3 4 5" << "| ";
    }

    void blockOfSiblings()
    {
        QFETCH(QString, outline);
        QFETCH(QString, shown);
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), outline));
        QVERIFY(f.open());
        QCOMPARE(f.rows(), shown + QStringLiteral("1 2 3 4 5"));
        // The first of the two selected items becomes the current one, and it must stay current
        // through the moves.
        f.select({QStringLiteral("2"), QStringLiteral("3")});
        const LarkGid current = f.view->currentItem();
        QCOMPARE(current, f.gid.value(QStringLiteral("2")));

        // The block steps over one neighbour at a time and keeps its inner order: 1 leaves its
        // place above 2 3 and lands below them.
        f.press(Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(f.rows(), shown + QStringLiteral("2 3 1 4 5"));
        QCOMPARE(f.view->currentItem(), current);
        // Focus has to stay in the view, or the next key press would not reach it.
        QVERIFY(f.view->hasFocus());
        f.press(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(f.rows(), shown + QStringLiteral("1 2 3 4 5"));
        // The first Down only undid the Up. This one takes the block past 4, giving an order that
        // differs from the start and so proves something after the reopening.
        f.press(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(f.rows(), shown + QStringLiteral("1 4 2 3 5"));
        QCOMPARE(f.view->currentItem(), current);

        // The same order after opening the file again.
        f.close();
        QVERIFY(f.open());
        QCOMPARE(f.rows(), shown + QStringLiteral("1 4 2 3 5"));

        // Up on a first sibling is no change at all.
        f.setCurrentQuietly(QStringLiteral("1"));
        // Gives pending work time to finish before the spy exists, so that its changes are not
        // counted against the command.
        QTest::qWait(50);
        QSignalSpy changes(f.doc, &LarkDocument::dataChanged);
        f.run("IT_MOVEUP");
        QCOMPARE(changes.count(), 0);
        QCOMPARE(f.rows(), shown + QStringLiteral("1 4 2 3 5"));
    }

    void intoTheNextFolderGroup()
    {
        ItemsFixture f;
        // With two folders in the notepad both groups are shown, and a2 is the last row of the
        // first one.
        QVERIFY(f.create(nextPath(), QStringLiteral("a1 a2 b1@2 b2@2"), 2));
        QVERIFY(f.open());
        QCOMPARE(f.rows(), QStringLiteral("| a1 a2 | b1 b2"));
        const LarkGid a2 = f.gid.value(QStringLiteral("a2"));
        f.setCurrent(QStringLiteral("a2"));
        // There is no sibling below a2 to pass, so it changes folder and becomes the first item of
        // the next group.
        f.press(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(f.rows(), QStringLiteral("| a1 | a2 b1 b2"));
        // The group it joined lists it first in the file.
        QVERIFY(topLevelList(f.path, f.folders.at(1)).startsWith(QString::number(a2) + QLatin1Char(' ')));
        // A single undo has to take back both halves of the move: leaving the first folder's list
        // and joining the second's.
        f.window->commandAction(kUndoMoveItemCommands)->trigger();
        QCOMPARE(f.rows(), QStringLiteral("| a1 a2 | b1 b2"));
    }

    // An undo made while a tab is out of sight shows there when the tab is
    // shown again.
    void undoShowsOnATabOutOfSight()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("a1 a2 a3"), 1));
        QVERIFY(f.open());
        // Kept because showing the calendar replaces f.view, while the test needs this same view
        // again at the end.
        LarkOutlineView *outline = f.view;
        f.setCurrent(QStringLiteral("a1"));
        f.press(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(f.rows(), QStringLiteral("| a2 a1 a3"));
        LarkFileWindow *files = f.window->activeFileWindow();
        const int outlineTab = files->currentNotepadIndex();
        QVERIFY(f.showCalendarDay(QDate(2024, 3, 5)));
        QVERIFY(!outline->isVisible());
        // The undo runs while the calendar is in front. The outline is checked first, then the
        // hidden tab is brought back to see that its rows caught up.
        f.window->commandAction(kUndoMoveItemCommands)->trigger();
        QCOMPARE(f.outline(), QStringLiteral("a1 a2 a3"));
        files->setCurrentNotepadIndex(outlineTab);
        // Switching tabs directly doesn't go through the fixture, so its view is set back by hand
        // before the rows are read.
        f.view = outline;
        QVERIFY(outline->isVisible());
        // The tab shows its notepad's own layout again: the whole outline.
        QCOMPARE(f.rows(), QStringLiteral("a1 a2 a3"));
    }

    void lastOfTheOnlyFolderStays()
    {
        ItemsFixture f;
        // b1 sits in the second folder, but the notepad has just the first, so there is no group
        // below to move into.
        QVERIFY(f.create(nextPath(), QStringLiteral("a1 a2 b1@2"), 1));
        QVERIFY(f.open());
        QCOMPARE(f.rows(), QStringLiteral("| a1 a2"));
        // The last row of the group: the notepad keeps blank items below a2.
        const QString list = topLevelList(f.path, f.folders.first());
        // Walks up from the bottom past sentinel rows, which stand for no item, to the last row
        // that has one. It stops at row 0, and the check after the loop rejects that case.
        int last = f.view->rowCount() - 1;
        while (last > 0 && isSentinelRowId(f.view->rowId(last)))
            --last;
        QVERIFY(last > 0 && f.doc->model().item(f.view->rowId(last)));
        f.view->setFocus(Qt::OtherFocusReason);
        {
            // Blocks the view's signals so that the change of current item alone sets nothing else
            // off.
            const QSignalBlocker blocker(f.view);
            f.view->setCurrentItem(f.view->rowId(last));
        }
        QSignalSpy changes(f.doc, &LarkDocument::dataChanged);
        f.press(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(f.rows(), QStringLiteral("| a1 a2"));
        // The rows read back leave out the blank items, so the list in the file is compared as
        // well.
        QCOMPARE(topLevelList(f.path, f.folders.first()), list);
    }

    void appointmentTimes_data()
    {
        // The interval is the calendar's slot length in minutes and sets how far one step goes;
        // firstHour is where the day begins.
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("firstHour");
        QTest::addColumn<QString>("start"); // "hh:mm", or empty for a date with the slots below
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("stored"); // text and slots afterwards; empty: as before

        // The step is the interval and not the appointment's length: 09:00 plus 30 minutes is
        // 09:30, and the 60 minutes are kept, so it ends at 10:30.
        QTest::newRow("half an hour later") << 30 << 8 << "09:00" << 60 << false << "2024-03-05 09:30-10:30 115 127";
        // A date without a time in its text, but with slots 109 to 121, counts as 09:00 to 10:00.
        // After the move the text carries the time too.
        QTest::newRow("slots of a plain date") << 60 << 8 << "" << 60 << false << "2024-03-05 10:00-11:00 121 133";
        QTest::newRow("an hour earlier") << 60 << 8 << "23:00" << 30 << true << "2024-03-05 22:00-22:30 265 271";
        // One hour on from 23:00 would start at midnight, which is already the next day, so
        // nothing is stored.
        QTest::newRow("not past the day") << 60 << 8 << "23:00" << 30 << false << "";
        // The start would be 23:30, still within the day, but the end would fall on 24:00. That is
        // slot 289, one more than the day has.
        QTest::newRow("not to midnight") << 30 << 8 << "23:00" << 30 << false << "";
        // The latest end that is accepted: 22:55 becomes 23:25, and the end at 23:55 is slot 288,
        // the last of 24 * 12.
        QTest::newRow("up to the last slot") << 30 << 8 << "22:55" << 30 << false << "2024-03-05 23:25-23:55 282 288";
        // Half an hour back from 09:00 is 08:30, before a day that begins at 9.
        QTest::newRow("not before the first hour") << 30 << 9 << "09:00" << 60 << true << "";
    }

    void appointmentTimes()
    {
        QFETCH(int, interval);
        QFETCH(int, firstHour);
        QFETCH(QString, start);
        QFETCH(int, minutes);
        QFETCH(bool, up);
        QFETCH(QString, stored);
        // An empty start parses to an invalid QTime, so the value is a plain date. The slots are
        // then filled in by hand: 109 is 09:00 and 121 is 10:00.
        DateValue value = makeDateValue(kDayMoveItemCommands, QTime::fromString(start, QStringLiteral("HH:mm")), minutes);
        if (start.isEmpty()) {
            value.details.start_time = 109;
            value.details.end_time = 121;
            value.hasDetails = true;
        }
        ItemsFixture f;
        QList<LarkGid> made;
        LarkOutlineView *day = openDay(f, {{QStringLiteral("Dentist"), value}}, &made);
        QVERIFY(day);
        // Set once the window exists and before the command runs, since the expected times depend
        // on both options.
        f.window->options().calSlotInterval = interval;
        f.window->options().startOfDay = QTime(firstHour, 0);
        // Taken from the file and not built from the data row, so a refused move is compared with
        // exactly what was stored.
        const QString before = storedDate(f.path, made.first(), LarkFolders::Appointments);
        day->setFocus(Qt::OtherFocusReason);
        day->setCurrentItem(made.first());
        f.run(up ? "IT_MOVEUP" : "IT_MOVEDOWN");
        QCOMPARE(storedDate(f.path, made.first(), LarkFolders::Appointments), stored.isEmpty() ? before : stored);
    }

    void datedInTwoFoldersMovesInBoth()
    {
        ItemsFixture f;
        QList<LarkGid> made;
        const DateValue nine = makeDateValue(kDayMoveItemCommands, QTime(9, 0), 60);
        LarkOutlineView *day = openDay(f, {{QStringLiteral("Review"), nine}}, &made);
        QVERIFY(day);
        {
            // Gives the item the same date in a second folder through the open document. The block
            // ends the edit before the command starts.
            LarkEdit edit(*f.doc);
            QVERIFY(edit.setDateValue(made.first(), kStartDatesMoveItemCommands, nine) && edit.commit());
        }
        f.window->options().calSlotInterval = 60;
        day->setFocus(Qt::OtherFocusReason);
        day->setCurrentItem(made.first());
        f.run("IT_MOVEDOWN");
        // The calendar shows the item through one folder, yet both stored dates must move from
        // 10:00-less-one-hour to 10:00, with slots 121 to 133.
        for (LarkGid folder : {LarkGid(LarkFolders::Appointments), LarkGid(kStartDatesMoveItemCommands)})
            QCOMPARE(storedDate(f.path, made.first(), folder), QStringLiteral("2024-03-05 10:00-11:00 121 133"));
    }

    void sameTimeAppointmentsSwapBeforeMoving()
    {
        ItemsFixture f;
        QList<LarkGid> made;
        const DateValue ten = makeDateValue(kDayMoveItemCommands, QTime(10, 0), 60);
        LarkOutlineView *day = openDay(f, {{QStringLiteral("First"), ten}, {QStringLiteral("Second"), ten}}, &made);
        QVERIFY(day);
        f.window->options().calSlotInterval = 60;
        const LarkGid first = made.at(0);
        const LarkGid second = made.at(1);
        // The swap means nothing unless First starts above Second, so that order is checked
        // beforehand.
        QVERIFY(day->rowOf(first) >= 0 && day->rowOf(first) < day->rowOf(second));
        day->setFocus(Qt::OtherFocusReason);
        day->setCurrentItem(first);

        // Next to one at the same time it only changes places.
        f.press(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(day->rowOf(second) < day->rowOf(first));
        for (LarkGid g : made)
            QCOMPARE(storedDate(f.path, g, LarkFolders::Appointments), QStringLiteral("2024-03-05 10:00-11:00 121 133"));
        // The new order is held by the folder's list in the file, since the two equal times can't
        // tell which comes first.
        QCOMPARE(topLevelList(f.path, LarkFolders::Appointments), QStringLiteral("%1 %2").arg(second).arg(first));

        // With none left beside it, the next step is in time.
        f.press(Qt::Key_Down, Qt::AltModifier);
        // First is now the lower of the two, so Down moves it by the interval: 11:00 is 660 / 5 +
        // 1 = 133 and 12:00 is 145. Second keeps its time.
        QCOMPARE(storedDate(f.path, first, LarkFolders::Appointments), QStringLiteral("2024-03-05 11:00-12:00 133 145"));
        QCOMPARE(storedDate(f.path, second, LarkFolders::Appointments), QStringLiteral("2024-03-05 10:00-11:00 121 133"));
        QCOMPARE(day->currentItem(), first);
    }

    // A place change in the day drops the blank entries the folder's list
    // collected (an emptied appointment), as every move by time does.
    void placingDropsBlankEntries()
    {
        ItemsFixture f;
        QList<LarkGid> made;
        const DateValue ten = makeDateValue(kDayMoveItemCommands, QTime(10, 0), 60);
        // The file is built here and not through openDay(), because the folder's list needs an
        // extra blank entry before the window opens it.
        QVERIFY(f.create(nextPath(), QString()));
        LarkGid blank = 0;
        {
            LarkDocument d;
            QVERIFY(d.open(f.path));
            LarkEdit edit(d);
            for (const QString &text : {QStringLiteral("First"), QStringLiteral("Second")})
                made.append(edit.createDatedItem(text, LarkFolders::Appointments, ten, true));
            blank = edit.insertItem(0, LarkEdit::End, QString());
            QVERIFY(blank != 0 && !made.contains(0));
            // Puts the blank entry first in the list, ahead of the two appointments, so that a
            // swap of those two alone would leave it in place.
            QVERIFY(edit.setTopLevelItems(LarkFolders::Appointments, {blank, made.at(0), made.at(1)}));
            QVERIFY(edit.commit());
        }
        QVERIFY(f.open() && f.showCalendarDay(kDayMoveItemCommands));
        LarkOutlineView *day = f.view;
        f.window->options().calSlotInterval = 60;
        day->setFocus(Qt::OtherFocusReason);
        day->setCurrentItem(made.at(0));
        f.press(Qt::Key_Down, Qt::AltModifier);
        // Exactly two numbers are expected, in swapped order; a blank entry left behind would show
        // up as a third.
        QCOMPARE(topLevelList(f.path, LarkFolders::Appointments),
                 QStringLiteral("%1 %2").arg(made.at(1)).arg(made.at(0)));
    }

    void failedWriteChangesNothing()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("P >1 >2 >3")));
        QVERIFY(f.open());
        // Refuses any UPDATE of the items table, where the links between siblings are stored, so
        // the move fails while writing.
        QVERIFY(execOnFile(f.path, "CREATE TRIGGER refuse_links BEFORE UPDATE ON items "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        const QString rows = f.rows();
        // Joins the link columns of the items into one text, so that a change to even one link
        // shows up in the comparison at the end.
        const QString stored = fileValue(f.path, QStringLiteral("SELECT group_concat(gid || ':' || nex || ':' || "
                                                                "prv || ':' || sis, ' ') FROM items"));
        f.setCurrent(QStringLiteral("2"));
        // Runs the key press and catches the message it brings up, so the box doesn't wait for a
        // user.
        const ShownMessage shown = nextMessage([&f] { f.press(Qt::Key_Down, Qt::AltModifier); });
        QCOMPARE(shown.title, QStringLiteral("Move Items"));
        QCOMPARE(shown.text, QStringLiteral("Could not move the items. Nothing was changed."));
        // The outline, the rows on screen and the links in the file are checked separately,
        // because a failed move could leave one of them changed and the others not.
        QCOMPARE(f.outline(), QStringLiteral("P >1 >2 >3"));
        QCOMPARE(f.rows(), rows);
        QCOMPARE(fileValue(f.path, QStringLiteral("SELECT group_concat(gid || ':' || nex || ':' || prv || ':' || sis, "
                                                  "' ') FROM items")),
                 stored);
    }
};

QTEST_MAIN(TestMoveItemCommands)
#include "tst_moveitemcommands.moc"
