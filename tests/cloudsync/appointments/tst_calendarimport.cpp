// A run's import into a document: where new appointments go, what an update keeps,
// that the file holds what the model shows, and that a failed write changes nothing.

#include "cloudsync/appointments/calendarimport.h"
#include "cloudsync/appointments/calendarlinks.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// Every event lies in April 2026 and lasts 5400 seconds, so hour 10 gives 10:00 to 11:30. The
// times are local, which keeps the expected texts the same in every time zone.
RemoteCalendarEvent timedEvent(const QString &id, const QString &title, const QString &location, int day, int hour)
{
    RemoteCalendarEvent e;
    e.id = id;
    e.title = title;
    e.location = location;
    e.start = QDateTime(QDate(2026, 4, day), QTime(hour, 0), Qt::LocalTime);
    e.end = e.start.addSecs(5400);
    return e;
}

// Works on the document's own database connection and goes past the model. After a change to items
// made this way, the model is out of date until it is loaded again.
bool exec(LarkDocument &doc, const char *sql)
{
    return sqlite3_exec(LarkDocumentAccess::db(doc).connection(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Returns the first column of the first row, or -1 when the statement cannot be prepared or gives
// no row, so a failed query is not mistaken for a count of 0. Finalizing a null statement does
// nothing.
int count(LarkDocument &doc, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return n;
}

// What a reader of the outline sees of every item, in outline order.
QStringList outline(const LarkModel &model)
{
    QStringList lines;
    for (LarkGid gid : model.itemsInOutlineOrder(false)) {
        const LarkNode *n = model.item(gid);
        const FolderValueDetails d = model.folderValueDetails(gid, CalendarLink::AppointmentsFolder);
        // One line holds text, level, parent, date text, start/end/days, recurrence and the three
        // link values, for example "Lunch|1|par 0|2026-04-03 12:00-13:30|145/163/0 rec 0|e2 google
        // team@x". An item without links therefore ends in a bar and two spaces.
        lines.append(QStringLiteral("%1|%2|par %3|%4|%5/%6/%7 rec %8|%9 %10 %11")
                         .arg(n->text)
                         .arg(n->lvl)
                         .arg(n->par)
                         .arg(model.folderValue(gid, CalendarLink::AppointmentsFolder).toString())
                         .arg(d.start_time)
                         .arg(d.end_time)
                         .arg(d.multi_days)
                         .arg(d.recurring_type)
                         .arg(model.folderValue(gid, CalendarLink::EventIdFolder).toString(),
                              model.folderValue(gid, CalendarLink::ProviderFolder).toString(),
                              model.folderValue(gid, CalendarLink::CalendarIdFolder).toString()));
    }
    return lines;
}

} // namespace

class TestCalendarImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void intoAnEmptyOutlineTheFirstItemIsMade();
    void afterADeepLastItemASiblingIsMade();
    void aSecondDownloadKeepsTheUsersLinesAndSettings();
    void refusedEventsAreCountedAndChangeNothing();
    void aFailedWriteLeavesFileAndModelAsTheyWere();
    void clearingLinksIsUndoable();

private:
    QStringList reopened();
    // Declared before the document, so that when the test object goes, the document is destroyed
    // first and its directory afterwards.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path;
};

// Qt Test calls this before each test function, so every test starts with a new file and a new
// document.
void TestCalendarImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("sync.lkb"));
    m_doc = std::make_unique<LarkDocument>();
    QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
    QVERIFY(m_doc->open(m_path));
}

// Opens the file a second time while the first document is still open, so it shows what has been
// written and not what the first model holds. A failed open gives a line that matches no expected
// outline.
QStringList TestCalendarImport::reopened()
{
    LarkDocument again;
    if (!again.open(m_path))
        return {QStringLiteral("could not reopen")};
    return outline(again.model());
}

void TestCalendarImport::intoAnEmptyOutlineTheFirstItemIsMade()
{
    // Whatever a new document starts with goes, so the outline is empty.
    for (LarkGid gid : m_doc->model().itemsInOutlineOrder(false))
        QVERIFY(exec(*m_doc, QStringLiteral("DELETE FROM items WHERE gid=%1").arg(gid).toUtf8().constData()));
    // The rows were deleted behind the model's back, so it has to be read again before the import
    // looks for a last item.
    m_doc->loadFromDB();
    QVERIFY(m_doc->model().items.isEmpty());

    // Two events are imported, but listeners must be told once, after the whole run.
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    CalendarImportCounts counts;
    QString error;
    // The calendar id comes with spaces around it and has to be stored as "team@x".
    QVERIFY(importRemoteCalendarEvents(*m_doc, QStringLiteral(" team@x "),
                                       {timedEvent("e1", "Dentist", "Main St", 2, 10),
                                        timedEvent("e2", "Lunch", "", 3, 12)},
                                       &counts, &error));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(counts.imported, 2);
    QCOMPARE(counts.updatedLocally, 0);
    // Times are stored as five-minute slots counted from 1: 10:00 is 600 / 5 + 1 = 121 and 11:30
    // is 690 / 5 + 1 = 139. A location becomes a second line that starts with "@ ".
    const QStringList expected{QStringLiteral("Dentist\n@ Main St|1|par 0|2026-04-02 10:00-11:30|121/139/0 rec 0|e1 google team@x"),
                               QStringLiteral("Lunch|1|par 0|2026-04-03 12:00-13:30|145/163/0 rec 0|e2 google team@x")};
    QCOMPARE(outline(m_doc->model()), expected);
    // The first item made in an empty outline must also become the model's first item, and its
    // home is the appointments folder.
    QCOMPARE(m_doc->model().item(m_doc->model().firstItemGid)->text, QStringLiteral("Dentist\n@ Main St"));
    QCOMPARE(m_doc->model().item(m_doc->model().firstItemGid)->home_folder, CalendarLink::AppointmentsFolder);
    QCOMPARE(reopened(), expected);
}

void TestCalendarImport::afterADeepLastItemASiblingIsMade()
{
    // Builds a chain of three levels, so the last item in the outline is a nested one.
    const LarkGid top = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Projects"));
    const LarkGid two = m_doc->insertItem(top, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Garden"));
    const LarkGid three = m_doc->insertItem(two, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Seeds"));
    QVERIFY(three != 0);
    QCOMPARE(m_doc->model().item(three)->lvl, 3);

    // Both result pointers may be null when the caller does not need the counts or the error text.
    QVERIFY(importRemoteCalendarEvents(*m_doc, QStringLiteral("primary"),
                                       {timedEvent("e1", "Sow", "", 5, 9), timedEvent("e2", "Water", "", 6, 9)},
                                       nullptr, nullptr));
    const QList<LarkGid> order = m_doc->model().itemsInOutlineOrder(false);
    // New appointments follow the last item and take over its level and parent. "Sow" comes
    // directly after "Seeds" under "Garden", and "Water" follows "Sow" rather than nesting below
    // it.
    const LarkNode *sow = m_doc->model().item(order.at(order.indexOf(three) + 1));
    QCOMPARE(sow->text, QStringLiteral("Sow"));
    QCOMPARE(int(sow->lvl), 3);
    QCOMPARE(sow->par, two);
    QCOMPARE(m_doc->model().item(order.last())->text, QStringLiteral("Water"));
    QCOMPARE(m_doc->model().item(order.last())->par, two);
    QCOMPARE(reopened(), outline(m_doc->model()));
}

void TestCalendarImport::aSecondDownloadKeepsTheUsersLinesAndSettings()
{
    QVERIFY(importRemoteCalendarEvents(*m_doc, QStringLiteral("primary"), {timedEvent("e1", "Standup", "Room 1", 6, 9)},
                                       nullptr, nullptr));
    // The appointment was placed at the end of the outline, so the last item is the one just
    // imported.
    const LarkGid gid = m_doc->model().itemsInOutlineOrder(false).last();
    // The user adds a note and makes it weekly.
    {
        // The edit lives in its own block, so it is gone before the next import starts on the same
        // document.
        LarkEdit edit(*m_doc);
        QVERIFY(edit.setItemText(gid, QStringLiteral("Standup\n@ Room 1\nbring the notes")));
        FolderValueDetails d = edit.model().folderValueDetails(gid, CalendarLink::AppointmentsFolder);
        d.recurring_type = FolderValueDetails::Weekly;
        d.recurring_interval = 1;
        d.recurring_pattern = 1;
        // The value and its details are stored together, so the present date text is read and
        // passed back unchanged with the weekly recurrence.
        const QString value = edit.model().folderValue(gid, CalendarLink::AppointmentsFolder).toString();
        QVERIFY(edit.setFolderValue(gid, CalendarLink::AppointmentsFolder, value, d));
        QVERIFY(edit.commit());
    }
    const qsizetype items = m_doc->model().items.size();

    CalendarImportCounts counts;
    // The same event id comes with a new title, no location and another time. The title line is
    // replaced and the "@ Room 1" line dropped, while the user's note and the weekly recurrence
    // stay.
    RemoteCalendarEvent moved = timedEvent("e1", "Stand-up", "", 7, 10);
    // The run names another calendar, yet the item is found: it was stored under "primary", which
    // matches every calendar.
    QVERIFY(importRemoteCalendarEvents(*m_doc, QStringLiteral("other@x"), {moved}, &counts, nullptr));
    QCOMPARE(counts.updatedLocally, 1);
    QCOMPARE(counts.imported, 0);
    QCOMPARE(m_doc->model().items.size(), items);
    QCOMPARE(m_doc->model().item(gid)->text, QStringLiteral("Stand-up\nbring the notes"));
    const FolderValueDetails d = m_doc->model().folderValueDetails(gid, CalendarLink::AppointmentsFolder);
    QCOMPARE(d.recurring_type, qint32(FolderValueDetails::Weekly));
    QCOMPARE(d.recurring_pattern, 1);
    QCOMPARE(d.start_time, 121);
    QCOMPARE(m_doc->model().folderValue(gid, CalendarLink::AppointmentsFolder).toString(),
             QStringLiteral("2026-04-07 10:00-11:30"));
    QCOMPARE(reopened(), outline(m_doc->model()));
}

void TestCalendarImport::refusedEventsAreCountedAndChangeNothing()
{
    const qsizetype items = m_doc->model().items.size();
    RemoteCalendarEvent noId = timedEvent("", "No id", "", 2, 9);
    RemoteCalendarEvent noStart = timedEvent("e9", "No start", "", 2, 9);
    // A default-constructed date is invalid. The end stays valid, so the missing start alone is
    // the reason to skip this event.
    noStart.start = QDateTime();
    CalendarImportCounts counts;
    // Skipped events do not make the run fail: it still returns true and imports the third event.
    QVERIFY(importRemoteCalendarEvents(*m_doc, QString(), {noId, noStart, timedEvent("e1", "Kept", "", 2, 9)}, &counts,
                                       nullptr));
    QCOMPARE(counts.skipped, 2);
    QCOMPARE(counts.imported, 1);
    QCOMPARE(m_doc->model().items.size(), items + 1);
}

void TestCalendarImport::aFailedWriteLeavesFileAndModelAsTheyWere()
{
    QVERIFY(importRemoteCalendarEvents(*m_doc, QString(), {timedEvent("e1", "Linked", "", 2, 9)}, nullptr, nullptr));
    const QStringList before = outline(m_doc->model());
    const int rows = count(*m_doc, "SELECT COUNT(*) FROM item_folder_values");
    // The trigger refuses new rows in items only. Updating e1 needs no such row, but e2 does, so
    // the run fails halfway. ABORT undoes just the failing statement and leaves earlier changes of
    // the transaction in place, so the import itself has to roll back the renaming of e1.
    QVERIFY(exec(*m_doc, "CREATE TRIGGER refuse BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    CalendarImportCounts counts;
    QString error;
    // The update of e1 comes first and would succeed on its own.
    QVERIFY(!importRemoteCalendarEvents(*m_doc, QString(),
                                        {timedEvent("e1", "Renamed", "", 3, 9), timedEvent("e2", "New", "", 4, 9)},
                                        &counts, &error));
    QCOMPARE(error, QStringLiteral("Could not store the downloaded events. Nothing was imported."));
    // Nothing changed, so listeners must not be told anything.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(outline(m_doc->model()), before);
    // Asks the database through the same connection, which would still show rows left over from an
    // unfinished transaction.
    QCOMPARE(count(*m_doc, "SELECT COUNT(*) FROM item_folder_values"), rows);
    QVERIFY(exec(*m_doc, "DROP TRIGGER refuse"));
    QCOMPARE(reopened(), before);
}

void TestCalendarImport::clearingLinksIsUndoable()
{
    // Starts at -1, so the 0 below proves that the function wrote the count even though there was
    // nothing to clear.
    int cleared = -1;
    QVERIFY(clearCalendarSyncLinks(*m_doc, &cleared, nullptr));
    QCOMPARE(cleared, 0);
    QVERIFY(importRemoteCalendarEvents(*m_doc, QString(),
                                       {timedEvent("e1", "A", "", 2, 9), timedEvent("e2", "B", "", 3, 9),
                                        timedEvent("e3", "C", "Here", 4, 9)},
                                       nullptr, nullptr));
    const QStringList linked = outline(m_doc->model());
    QVERIFY(clearCalendarSyncLinks(*m_doc, &cleared, nullptr));
    // The count is of items, not of stored values: each of the three items held an event id, a
    // provider and a calendar id.
    QCOMPARE(cleared, 3);
    QCOMPARE(count(*m_doc, "SELECT COUNT(*) FROM item_folder_values WHERE folder_gid BETWEEN 910001 AND 910003"), 0);
    for (const QString &line : outline(m_doc->model()))
        QVERIFY2(line.endsWith(QLatin1String("|  ")), qPrintable(line));
    QCOMPARE(reopened(), outline(m_doc->model()));
    // Only the links go; the items themselves stay in the outline.
    QCOMPARE(m_doc->model().items.size(), linked.size());

    // A single undo step brings back the links of all three items, in the model and in the file.
    QVERIFY(m_doc->performUndo());
    QCOMPARE(outline(m_doc->model()), linked);
    QCOMPARE(reopened(), linked);
}

// The document and the import are tested without a display, under a core application.
QTEST_GUILESS_MAIN(TestCalendarImport)
#include "tst_calendarimport.moc"
