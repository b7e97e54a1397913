// The alarms' headless side: which rows are due at a wall-clock reading, the
// schedule that says when to look, daylight-saving nights, and what an
// announcement may open. The clock is Berlin's, so the spring and autumn nights
// of 2026 are real.

#include "alarms/alarmcheck.h"
#include "alarms/alarmschedule.h"
#include "storage/documentfixture.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <memory>

using namespace fixture;

namespace {

// Gives the wall-clock number the alarm code compares, read from ISO text by the same function the
// tests use for "now". Expected and actual times therefore share one scale.
qint64 wall(const char *text)
{
    return alarmWallTimeOfText(QString::fromLatin1(text));
}

// Builds an alarm in memory; nothing is stored until a test saves it. The trigger goes through the
// program's own parser, so unreadable text such as "never" can be passed to get an alarm without a
// usable time. An item of 0 means the alarm belongs to no item.
ItemAlarm alarmAt(int id, LarkGid item, const char *trigger, bool fired = false)
{
    ItemAlarm alarm;
    alarm.id = id;
    alarm.itemGid = item;
    alarm.trigger = alarmTriggerFromText(QString::fromLatin1(trigger));
    alarm.fired = fired;
    alarm.note = QStringLiteral("alarm %1").arg(id);
    return alarm;
}

} // namespace

// Runs the alarm code against a real document file. Each test function, and each data row of one,
// starts from a new directory and document holding two items and no alarms, so ids can be reused
// freely between tests.
class TestAlarmCheck : public QObject
{
    Q_OBJECT

private:
    // Declared before the document so that it is destroyed after it: members go in reverse order,
    // and the file must be closed before its directory is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    // Set anew by init(), so a value must not be kept from one test to the next.
    LarkGid m_item = 0;
    LarkGid m_other = 0;

    // Reads the table itself, past any state held in memory. A row comes back as
    // "1|'2026-06-01T09:00:00'|0": id, quoted trigger text, fired flag.
    QStringList alarmRows() { return rows(*m_doc, QStringLiteral("SELECT id, trigger_dt, fired FROM item_alarms ORDER BY id")); }

private slots:
    // Runs once before the first test. The zone must be set before any local time is computed, and
    // tzset() makes the C library read it again; on a machine in another zone the two
    // daylight-saving nights would otherwise not occur.
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // Qt Test calls this before each test function and data row. A failed check here skips that
    // test, so the bodies can rely on both items existing.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("alarms.lkb")), QStringLiteral("en")));
        m_item = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Call"));
        m_other = m_doc->insertItem(m_item, LarkDocument::InsertPlace::After, QStringLiteral("Write"));
        // A gid of 0 stands for "no item" in an alarm, so both must be non-zero or the tests would
        // check the wrong case.
        QVERIFY(m_item && m_other);
    }

    void cleanup()
    {
        // The document goes first so that its file is closed when the directory is deleted.
        m_doc.reset();
        m_dir.reset();
    }

    // ---- trigger texts --------------------------------------------------------------

    void gapTimesKeepTheirText()
    {
        // 02:30 does not exist on the spring-forward night: Qt holds it invalid,
        // yet the file keeps what was set and it rings by that wall time.
        const QDateTime gap = alarmTriggerFromText(QStringLiteral("2026-03-29T02:30:00"));
        QVERIFY(!gap.isValid());
        QCOMPARE(alarmTriggerText(gap), QStringLiteral("2026-03-29T02:30:00"));
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_item, "2026-03-29T02:30:00")}));
        QCOMPARE(alarmRows(), QStringList{"1|'2026-03-29T02:30:00'|0"});
        // Saves what was just loaded, to show that the missing hour survives a full read and
        // write, not just the first save.
        QVERIFY(m_doc->saveItemAlarms(m_doc->loadItemAlarms()));
        QCOMPARE(alarmRows(), QStringList{"1|'2026-03-29T02:30:00'|0"});
        QCOMPARE(alarmScheduledText(gap), QStringLiteral("2026-03-29 02:30 AM"));
    }

    // ---- the due rule -------------------------------------------------------------

    void dueRule_data()
    {
        // Each row describes one stored alarm and one clock reading. The rows cover both sides of
        // the boundary, where equal counts as due, then the reasons an alarm that is past its time
        // stays silent: already fired, a trigger that cannot be read, or an item that does not
        // exist.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("fired");
        QTest::addColumn<int>("item"); // 0 none, 1 an existing item, 2 a gid no item has
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("due");
        QTest::addRow("equal to now") << "2026-05-04T10:00:00" << false << 1 << "2026-05-04T10:00:00" << true;
        QTest::addRow("a second later") << "2026-05-04T10:00:01" << false << 1 << "2026-05-04T10:00:00" << false;
        QTest::addRow("long past") << "2025-01-01T00:00:00" << false << 1 << "2026-05-04T10:00:00" << true;
        QTest::addRow("fired") << "2026-05-04T09:00:00" << true << 1 << "2026-05-04T10:00:00" << false;
        QTest::addRow("unreadable") << "next tuesday" << false << 1 << "2026-05-04T10:00:00" << false;
        QTest::addRow("empty") << "" << false << 1 << "2026-05-04T10:00:00" << false;
        // An alarm tied to no item is due like any other; the "item missing" row differs in naming
        // an item that cannot be found.
        QTest::addRow("no item") << "2026-05-04T09:00:00" << false << 0 << "2026-05-04T10:00:00" << true;
        QTest::addRow("item missing") << "2026-05-04T09:00:00" << false << 2 << "2026-05-04T10:00:00" << false;
        // The clock jumps from 01:59:59 to 03:00:00 that night. 02:30 lies between the two as a
        // wall time, so the alarm is not due at the first reading and is due at the next.
        QTest::addRow("spring gap, before") << "2026-03-29T02:30:00" << false << 1 << "2026-03-29T01:59:59" << false;
        QTest::addRow("spring gap, after") << "2026-03-29T02:30:00" << false << 1 << "2026-03-29T03:00:00" << true;
        QTest::addRow("autumn hour, first") << "2026-10-25T02:30:00" << false << 1 << "2026-10-25T02:30:00" << true;
    }

    // Asks the same question twice, through a direct search of the document and through its
    // schedule, and expects one answer from both.
    void dueRule()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, fired);
        QFETCH(int, item);
        QFETCH(QString, now);
        QFETCH(bool, due);
        const LarkGid gid = item == 0 ? 0 : item == 1 ? m_item : 999999;
        // Writes the row straight to the database, so that texts such as "next tuesday" reach the
        // table unchanged instead of passing through the trigger parser.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertItemAlarm(5, 0, gid, trigger, fired ? 1 : 0, QStringLiteral("n")));
        const qint64 at = alarmWallTimeOfText(now);
        const DueAlarms found = collectDueAlarms(*m_doc, at);
        QCOMPARE(found.due.size(), due ? 1 : 0);
        AlarmSchedule *schedule = AlarmSchedule::of(m_doc.get());
        QCOMPARE(schedule->isDue(at), due);
        // Reading writes nothing.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT fired FROM item_alarms")), QStringList{fired ? "1" : "0"});
    }

    // A file whose alarms cannot be marked fired still rings them, each once:
    // the fired state is kept for the session, and the user told once.
    void unwritableFileRingsEachAlarmOnce_data()
    {
        QTest::addColumn<bool>("readOnlyFile"); // else the file refuses the one write
        QTest::newRow("a read-only file") << true;
        QTest::newRow("a refused write") << false;
    }

    // Three alarms are stored, the third already fired. The clock then moves through 09:00, 09:30,
    // 12:00 and 13:00: alarm 1 rings, nothing, alarm 2 rings, nothing. Both ways of refusing the
    // write must behave alike.
    void unwritableFileRingsEachAlarmOnce()
    {
        QFETCH(bool, readOnlyFile);
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_item, "2026-06-01T09:00:00"),
                                       alarmAt(2, m_other, "2026-06-01T10:00:00"),
                                       alarmAt(3, 0, "2026-06-01T11:00:00", true)}));
        const QString path = m_dir->filePath(QStringLiteral("alarms.lkb"));
        if (readOnlyFile) {
            // Assigning a new document destroys the old one and closes its file, so the file is
            // opened again only after it has become read-only.
            m_doc = std::make_unique<LarkDocument>();
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            QVERIFY(m_doc->open(path));
        } else {
            // This SQLite trigger aborts updates of the alarm table, while reading still works.
            // Marking an alarm fired is thus refused although the file itself is writable.
            QVERIFY(exec(*m_doc, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON item_alarms BEGIN "
                                                "SELECT RAISE(ABORT, 'no'); END")));
        }
        // Reduces the rung alarms to their ids in the order returned, which makes the comparisons
        // below short.
        const auto ids = [](const RungAlarms &rung) {
            QList<int> list;
            for (const ItemAlarm &alarm : rung.due)
                list.append(alarm.id);
            return list;
        };

        RungAlarms rung = ringDueAlarms(*m_doc, wall("2026-06-01T09:00:00"));
        QCOMPARE(ids(rung), QList<int>{1});
        // Two separate answers: firedStateLost says the mark could not be stored,
        // tellFiredStateLost that the user should hear of it now. The first is true again for
        // alarm 2, the second is not.
        QVERIFY(rung.firedStateLost);
        QVERIFY(rung.tellFiredStateLost);
        // Nothing rings twice, though the file still holds it unfired.
        rung = ringDueAlarms(*m_doc, wall("2026-06-01T09:30:00"));
        QVERIFY(rung.due.isEmpty());
        QVERIFY(collectDueAlarms(*m_doc, wall("2026-06-01T09:30:00")).due.isEmpty());
        QCOMPARE(AlarmSchedule::of(m_doc.get())->nextDue(), wall("2026-06-01T10:00:00"));
        // The next one rings, and the user is not told again.
        rung = ringDueAlarms(*m_doc, wall("2026-06-01T12:00:00"));
        QCOMPARE(ids(rung), QList<int>{2});
        QVERIFY(rung.firedStateLost);
        QVERIFY(!rung.tellFiredStateLost);
        QVERIFY(ringDueAlarms(*m_doc, wall("2026-06-01T13:00:00")).due.isEmpty());
        // Alarms 1 and 2 are still unfired in the file, so the silence checked above cannot have
        // come from the table.
        QCOMPARE(alarmRows(), (QStringList{"1|'2026-06-01T09:00:00'|0", "2|'2026-06-01T10:00:00'|0",
                                           "3|'2026-06-01T11:00:00'|1"}));
        // A schedule read again from the table still knows them fired.
        AlarmSchedule::of(m_doc.get())->rebuild();
        // Alarm 3 is fired in the table, and 1 and 2 only in the session's memory. All three must
        // be left out, or the rebuilt schedule would offer 09:00 again.
        QCOMPARE(AlarmSchedule::of(m_doc.get())->nextDue(), kNoAlarmWallTime);
        if (readOnlyFile)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }

    // The counterpart to the test above: when the write succeeds, the row's flag turns to 1 and
    // neither warning is raised.
    void writableFileKeepsTheFiredState()
    {
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_item, "2026-06-01T09:00:00")}));
        const RungAlarms rung = ringDueAlarms(*m_doc, wall("2026-06-01T09:00:00"));
        QCOMPARE(rung.due.size(), 1);
        QVERIFY(!rung.firedStateLost);
        QVERIFY(!rung.tellFiredStateLost);
        QCOMPARE(alarmRows(), QStringList{"1|'2026-06-01T09:00:00'|1"});
    }

    void autumnHourRingsOnce()
    {
        // Rung at the first 02:30; when the clock falls back to 02:00 and passes
        // 02:30 again, the fired flag in the file keeps it quiet.
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_item, "2026-10-25T02:30:00")}));
        // 00:30 UTC is 02:30 in Berlin while summer time, UTC+2, still holds. fromMSecsSinceEpoch
        // yields local time, which is what the wall-clock conversion needs.
        const qint64 first = alarmWallTime(QDateTime::fromMSecsSinceEpoch(QDateTime::fromString(
            QStringLiteral("2026-10-25T00:30:00Z"), Qt::ISODate).toMSecsSinceEpoch()));
        QCOMPARE(first, wall("2026-10-25T02:30:00"));
        const DueAlarms found = collectDueAlarms(*m_doc, first);
        QCOMPARE(found.dueIds(), QList<int>{1});
        QVERIFY(m_doc->setItemAlarmsFired(found.dueIds()));
        // An hour later, at 01:30 UTC, the offset is UTC+1 and the clock shows 02:30 again. Both
        // readings give the same number, so the time alone cannot tell them apart and the fired
        // flag has to.
        const qint64 second = alarmWallTime(QDateTime::fromString(QStringLiteral("2026-10-25T01:30:00Z"), Qt::ISODate)
                                                .toLocalTime());
        QCOMPARE(second, wall("2026-10-25T02:30:00"));
        QVERIFY(collectDueAlarms(*m_doc, second).due.isEmpty());
    }

    // ---- the schedule ---------------------------------------------------------------

    void scheduleOrdersByWallTime()
    {
        // Alarms 1 and 2 are pending. Alarm 3 has fired, alarm 4 names an item that does not exist
        // and is counted as waiting, and alarm 5 has no readable time and is in neither count.
        // Alarm 4 has an earlier time than both pending ones, so the next due time also proves
        // that waiting alarms are ignored.
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_item, "2026-06-01T12:00:00"),
                                       alarmAt(2, 0, "2026-06-01T08:00:00"),
                                       alarmAt(3, m_other, "2026-05-01T08:00:00", true),
                                       alarmAt(4, 424242, "2026-04-01T08:00:00"),
                                       alarmAt(5, m_item, "never")}));
        AlarmSchedule *schedule = AlarmSchedule::of(m_doc.get());
        // A document has one schedule: asking again returns the same object, so a pointer taken
        // once can be kept while the document lives.
        QCOMPARE(schedule, AlarmSchedule::of(m_doc.get()));
        QCOMPARE(schedule->pendingCount(), 2);
        QCOMPARE(schedule->waitingCount(), 1);
        QCOMPARE(schedule->nextDue(), wall("2026-06-01T08:00:00"));
        QVERIFY(!schedule->isDue(wall("2026-06-01T07:59:59")));
        QVERIFY(schedule->isDue(wall("2026-06-01T08:00:00")));
    }

    // Holds one schedule pointer through a save, a delete and an undo, and expects nextDue() to
    // move from 12:00 to 09:00, back to 12:00 and to 09:00 again.
    void scheduleFollowsWritesAndDeletes()
    {
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_item, "2026-06-01T12:00:00")}));
        AlarmSchedule *schedule = AlarmSchedule::of(m_doc.get());
        QCOMPARE(schedule->nextDue(), wall("2026-06-01T12:00:00"));

        // Any write of the table, here an earlier alarm, is seen at once.
        QList<ItemAlarm> alarms = m_doc->loadItemAlarms();
        alarms.append(alarmAt(2, m_other, "2026-06-01T09:00:00"));
        QVERIFY(m_doc->saveItemAlarms(alarms));
        // Checked before nextDue(): the write has marked the schedule as out of date, and the call
        // below then answers from the new rows without an explicit rebuild.
        QVERIFY(!schedule->isCurrent());
        QCOMPARE(schedule->nextDue(), wall("2026-06-01T09:00:00"));

        // Deleting the item takes its alarm along; undo brings it back.
        QVERIFY(m_doc->deleteItems({m_other}));
        emit m_doc->dataChanged();
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id FROM item_alarms")), QStringList{"1"});
        QCOMPARE(schedule->nextDue(), wall("2026-06-01T12:00:00"));
        QVERIFY(m_doc->performUndo());
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id FROM item_alarms ORDER BY id")), (QStringList{"1", "2"}));
        QCOMPARE(schedule->nextDue(), wall("2026-06-01T09:00:00"));
    }

    void scheduleSetsAsideAlarmsOfRemovedItems()
    {
        // Rows whose item goes without them (a file written elsewhere) wait
        // aside and come back with the item.
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_other, "2026-06-01T09:00:00")}));
        AlarmSchedule *schedule = AlarmSchedule::of(m_doc.get());
        QCOMPARE(schedule->pendingCount(), 1);
        // The copy has to be taken before the item is removed, because it is what brings the item
        // back further down.
        const LarkModel before = m_doc->model();
        // Takes the item out of the model in memory only. Its alarm row stays in the table, which
        // a normal delete would not allow.
        LarkDocumentAccess::model(*m_doc).items.remove(m_other);
        LarkChange removed;
        removed.itemsRemoved.insert(m_other);
        // lastChange() hands out a const reference, so the cast is what lets the test plant its
        // own change record. It must be in place before dataChanged is emitted, so that a receiver
        // finds the removal there.
        const_cast<LarkChange &>(m_doc->lastChange()) = removed;
        emit m_doc->dataChanged();
        QCOMPARE(schedule->pendingCount(), 0);
        QCOMPARE(schedule->waitingCount(), 1);
        QCOMPARE(schedule->nextDue(), kNoAlarmWallTime);
        LarkDocumentAccess::model(*m_doc) = before;
        LarkChange inserted;
        inserted.itemsInserted.insert(m_other);
        const_cast<LarkChange &>(m_doc->lastChange()) = inserted;
        emit m_doc->dataChanged();
        QCOMPARE(schedule->pendingCount(), 1);
        QCOMPARE(schedule->nextDue(), wall("2026-06-01T09:00:00"));
    }

    // ---- the storage calls the check relies on ---------------------------------------

    void savingWritesOnlyChangedRows()
    {
        QList<ItemAlarm> alarms;
        for (int id = 1; id <= 50; ++id)
            alarms.append(alarmAt(id, m_item, "2026-06-01T09:00:00"));
        QVERIFY(m_doc->saveItemAlarms(alarms));
        // Index 7 holds id 8 and index 20 holds id 21. One changed row and one removed row make
        // the two writes expected below.
        alarms[7].fired = true;
        alarms.removeAt(20);
        sqlite3 *db = LarkDocumentAccess::db(*m_doc).connection();
        // SQLite counts the rows written since the connection was opened, so only the difference
        // between two readings says what this save did. Rewriting the whole list would show far
        // more than 2.
        const qint64 before = sqlite3_total_changes64(db);
        QVERIFY(m_doc->saveItemAlarms(alarms));
        QCOMPARE(sqlite3_total_changes64(db) - before, 2);
        QCOMPARE(m_doc->loadItemAlarms(), alarms);
        // A list naming an id twice is refused whole.
        alarms.append(alarms.first());
        // The list now has 50 entries with id 1 twice. The save fails and the 49 stored rows
        // remain, so nothing of a refused list is written.
        QVERIFY(!m_doc->saveItemAlarms(alarms));
        QCOMPARE(m_doc->loadItemAlarms().size(), 49);
    }

    void alarmWritesAreReportedOnCommit()
    {
        // The running count is the whole test: 1 after the save, still 1 after the rollback, 2
        // after the committed edit, 3 after deleting the item that has an alarm.
        QSignalSpy changed(m_doc.get(), &LarkDocument::itemAlarmsChanged);
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_item, "2026-06-01T09:00:00")}));
        QCOMPARE(changed.size(), 1);
        // Rolled back: nothing to report.
        QVERIFY(!LarkDocumentAccess::db(*m_doc).transaction([&] {
            // The insert itself succeeds; "&& false" makes the function report failure, which
            // rolls the transaction back.
            return LarkDocumentAccess::db(*m_doc).insertItemAlarm(2, 0, 0, QString(), 0, QString()) && false;
        }));
        QCOMPARE(changed.size(), 1);
        // Inside an edit, reported once it commits, whoever wrote the row.
        QVERIFY(LarkDocumentAccess::db(*m_doc).transaction([&] {
            const bool ok = exec(*m_doc, QStringLiteral("INSERT INTO item_alarms (id) VALUES (3)"));
            // Read inside the transaction, where the count must still be 1: the row is written but
            // not yet committed.
            return ok && changed.size() == 1;
        }));
        QCOMPARE(changed.size(), 2);
        // Other tables, and an item without alarms, say nothing.
        QVERIFY(m_doc->setItemText(m_other, QStringLiteral("Write more")));
        QVERIFY(m_doc->deleteItems({m_other}));
        QCOMPARE(changed.size(), 2);
        // This item still owns alarm 1, so deleting it removes a row from the alarm table, and
        // that is reported.
        QVERIFY(m_doc->deleteItems({m_item}));
        QCOMPARE(changed.size(), 3);
    }

    void firedAndSnoozedWritesTouchOneRow()
    {
        QVERIFY(m_doc->saveItemAlarms({alarmAt(1, m_item, "2026-06-01T09:00:00"),
                                       alarmAt(2, m_item, "2026-06-01T10:00:00")}));
        QVERIFY(m_doc->setItemAlarmsFired({2}));
        // Id 7 does not exist, so the call fails as a whole and alarm 1 keeps its 0. A partial
        // success would leave a caller unsure which alarms were marked.
        QVERIFY(!m_doc->setItemAlarmsFired({1, 7}));
        QCOMPARE(alarmRows(), (QStringList{"1|'2026-06-01T09:00:00'|0", "2|'2026-06-01T10:00:00'|1"}));
        ItemAlarm alarm;
        QVERIFY(m_doc->loadItemAlarm(2, &alarm));
        // Snoozing is an ordinary save: the fired flag is cleared and the trigger moved to 11:00.
        // The row of alarm 1 must not change.
        alarm.fired = false;
        alarm.trigger = alarmTriggerFromText(QStringLiteral("2026-06-01T11:00:00"));
        QVERIFY(m_doc->saveItemAlarm(alarm));
        QCOMPARE(alarmRows(), (QStringList{"1|'2026-06-01T09:00:00'|0", "2|'2026-06-01T11:00:00'|0"}));
        alarm.id = 9;
        // Saving a single alarm updates an existing row and does not create one, so the unknown id
        // 9 is refused and cannot be loaded afterwards.
        QVERIFY(!m_doc->saveItemAlarm(alarm));
        QVERIFY(!m_doc->loadItemAlarm(9, &alarm));
    }

    // ---- what an announcement says and opens -------------------------------------------

    void announcementTexts()
    {
        NamedAlarm meeting;
        meeting.id = 4;
        meeting.name = QStringLiteral("Meeting");
        ItemAlarm plain = alarmAt(1, 0, "2026-06-01T09:00:00");
        ItemAlarm named = alarmAt(2, m_item, "2026-06-01T09:00:00");
        named.namedAlarmId = 4;
        ItemAlarm gone = alarmAt(3, m_item, "2026-06-01T09:00:00");
        // No named alarm has id 8, so the title falls back to the general one and the alarm still
        // shows its dialog.
        gone.namedAlarmId = 8;
        // One character over the limit: the balloon body is cut to 120 characters, while itemText
        // keeps all 121.
        const QString longText(121, QLatin1Char('x'));
        LarkDocumentAccess::model(*m_doc).mutableItem(m_other)->text = longText;
        ItemAlarm wordy = alarmAt(4, m_other, "2026-06-01T09:00:00");
        const QList<AlarmAnnouncement> list =
            prepareAlarmAnnouncements(m_doc->model(), {plain, named, gone, wordy}, {meeting});
        QCOMPARE(alarmBalloonTitle(list.at(0)), QStringLiteral("Larkspan Alarm"));
        QCOMPARE(alarmBalloonBody(list.at(0)), QStringLiteral("(untitled item)"));
        QCOMPARE(alarmBalloonTitle(list.at(1)), QStringLiteral("Alarm — Meeting"));
        QCOMPARE(alarmBalloonBody(list.at(1)), QStringLiteral("Call"));
        QCOMPARE(alarmBalloonTitle(list.at(2)), QStringLiteral("Larkspan Alarm"));
        QVERIFY(alarmShowsDialog(list.at(2)));
        QCOMPARE(alarmBalloonBody(list.at(3)), longText.left(120));
        QCOMPARE(list.at(3).itemText, longText);
    }

    // Anything that could run code must ask first, whether it is recognised by its execute bit or
    // by its content. The desktop entry and the program have no execute bit here and are still
    // expected to ask.
    void launchPlan_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("plan");
        const int missing = int(AlarmLaunch::Missing), open = int(AlarmLaunch::Open), ask = int(AlarmLaunch::Ask);
        QTest::addRow("missing") << "gone.pdf" << QByteArray() << false << false << missing;
        QTest::addRow("document") << "notes.txt" << QByteArray("agenda\n") << false << false << open;
        QTest::addRow("document, confirm") << "notes.txt" << QByteArray("agenda\n") << false << true << ask;
        QTest::addRow("script") << "run.sh" << QByteArray("#!/bin/sh\nexit 0\n") << true << false << ask;
        QTest::addRow("desktop entry") << "app.desktop"
                                       << QByteArray("[Desktop Entry]\nType=Application\nExec=true\n") << false
                                       << false << ask;
        // The literal is split after \x7f because E is a hex digit and would be read as part of
        // the escape. The length is given as 7 to match the bytes.
        QTest::addRow("program") << "tool" << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << false << false << ask;
    }

    void launchPlan()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, executable);
        QFETCH(bool, confirm);
        QFETCH(int, plan);
        const QString path = m_dir->filePath(file);
        // Empty content means that no file is created, which is how the "missing" row gets its
        // path to nothing.
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            if (executable)
                QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        }
        QCOMPARE(int(alarmLaunchPlan(path, confirm)), plan);
    }

    void soundMustBeAudio()
    {
        const QString wav = m_dir->filePath(QStringLiteral("ring.wav"));
        QFile f(wav);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The length is needed because the header contains zero bytes; without it the array would
        // end at the first one, after five bytes.
        f.write(QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
        f.close();
        const QString text = m_dir->filePath(QStringLiteral("ring.txt"));
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("not a sound");
        t.close();
        QVERIFY(isAlarmSoundFile(wav));
        QVERIFY(!isAlarmSoundFile(text));
        // The name ends in .wav but the file does not exist, so the extension alone must not be
        // enough.
        QVERIFY(!isAlarmSoundFile(m_dir->filePath(QStringLiteral("none.wav"))));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include has to follow
// the class, because Q_OBJECT is used inside this source file.
QTEST_GUILESS_MAIN(TestAlarmCheck)
#include "tst_alarmcheck.moc"
