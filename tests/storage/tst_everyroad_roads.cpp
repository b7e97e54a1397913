#include "documentfixture.h"

#include "alarms/alarmcreation.h"
#include "alarms/movedates.h"
#include "cloudsync/appointments/calendarimport.h"
#include "cloudsync/appointments/calendarlinks.h"
#include "interchange/maintenance/archive.h"
#include "interchange/maintenance/scramble.h"
#include "interchange/sync/changesetimport.h"
#include "items/lookupvalues.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace fixture;

// The roads into a document that start outside the views: calendar sync,
// changesets, alarms and maintenance. Each goes through the edit's own
// operations, so the rules of every edit run for it, it announces itself once,
// its undo puts back exactly what it changed, and a write that fails leaves
// everything as it was.

namespace {

constexpr LarkGid kRoadCheckFolder = 34;
constexpr LarkGid kRoadTextFolder = 22;

enum Road { CalendarImport, ChangesetImport };
enum FailingRoad {
    FailCalendarNew,
    FailCalendarUpdate,
    FailChangeset,
    FailAlarms,
    FailMoveDates,
    FailArchive,
    FailScramble,
    FailLookup,
    FailClearLinks
};

RemoteCalendarEvent roadEvent(const QString &id, const QString &title, int day)
{
    RemoteCalendarEvent e;
    e.id = id;
    e.title = title;
    e.start = QDateTime(QDate(2026, 5, day), QTime(9, 0), Qt::LocalTime);
    e.end = e.start.addSecs(3600);
    return e;
}

// Everything of the model a user could see or the file holds, one line per
// item and list, in gid order.
QStringList modelDump(const LarkModel &model)
{
    QStringList out;
    QList<LarkGid> gids = model.items.keys();
    std::sort(gids.begin(), gids.end());
    for (LarkGid gid : std::as_const(gids)) {
        const LarkNode &n = *model.item(gid);
        QStringList values;
        QList<LarkGid> folders = n.folderValues.keys();
        std::sort(folders.begin(), folders.end());
        for (LarkGid f : std::as_const(folders))
            values << QStringLiteral("%1=%2").arg(f).arg(n.folderValues.value(f).toString());
        out << QStringLiteral("%1|%2|%3/%4/%5/%6/%7|home %8|link %9|%10|%11")
                   .arg(gid)
                   .arg(n.text)
                   .arg(n.nex)
                   .arg(n.prv)
                   .arg(n.par)
                   .arg(n.sis)
                   .arg(n.lvl)
                   .arg(n.home_folder)
                   .arg(n.linked_to)
                   .arg(n.done ? 1 : 0)
                   .arg(values.join(QLatin1Char(',')));
    }
    const auto lists = [&out](const char *kind, const QHash<LarkGid, QList<LarkGid>> &all) {
        QList<LarkGid> keys = all.keys();
        std::sort(keys.begin(), keys.end());
        for (LarkGid key : std::as_const(keys)) {
            QStringList members;
            for (LarkGid g : all.value(key))
                members << QString::number(g);
            if (!members.isEmpty())
                out << QStringLiteral("%1 %2: %3").arg(QLatin1String(kind)).arg(key).arg(members.join(QLatin1Char(' ')));
        }
    };
    lists("items of", model.folderItemLists);
    lists("top of", model.tliLists);
    out << QStringLiteral("first %1").arg(model.firstItemGid);
    return out;
}

// The file's rows an undo puts back: every table but the settings, which keep
// the sync states and the gid counter as they are. A folder's item list is
// compared in its order, not by the numbers its rows happen to get.
QStringList undoneTables(LarkDocument &doc)
{
    sqlite3 *db = LarkDocumentAccess::db(doc).connection();
    QStringList out;
    const QStringList tables =
        rows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    for (QString table : tables) {
        table = table.mid(1, table.size() - 2);
        if (table == QLatin1String("metadata"))
            continue;
        out << QStringLiteral("== ") + table;
        if (table == QLatin1String("folder_items"))
            out << rows(db, QStringLiteral("SELECT folder_gid, item_gid FROM folder_items ORDER BY folder_gid, pk"));
        else
            out << dump(db, table);
    }
    return out;
}

} // namespace

class TestEveryRoadRoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    int m_files = 0;
    LarkGid m_source = 0; // an appointment linked to the event "e1"
    LarkGid m_copy = 0;   // a linked copy of it
    LarkGid m_plain = 0;  // an item with a text value and an alarm

    // The document every row starts from: an appointment that came from the
    // calendar, a linked copy of it, and a check folder whose rule files every
    // item that mentions "urgent" (stored in the file, so a changeset's read
    // keeps it).
    void makeDocument()
    {
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("roads%1.lkb").arg(++m_files)), QStringLiteral("en")));
        LarkDocument &d = *m_doc;
        QVERIFY(LarkDocumentAccess::db(d).saveFolderRule(kRoadCheckFolder, 0, QStringLiteral("urgent"), QStringLiteral("urgent"),
                                    LarkRule::AutoAssign, 1));
        d.loadFromDB();
        QVERIFY(importRemoteCalendarEvents(d, QStringLiteral("primary"), {roadEvent("e1", "Review", 4)}, nullptr,
                                           nullptr));
        m_source = d.model().lastChainItem();
        QCOMPARE(d.model().item(m_source)->text, QStringLiteral("Review"));
        LarkEdit edit(d);
        m_copy = edit.insertItem(0, LarkEdit::End, QStringLiteral("Review"));
        m_plain = edit.insertItem(0, LarkEdit::End, QStringLiteral("Plain"));
        QVERIFY(m_copy != 0 && m_plain != 0);
        QVERIFY(edit.setLinkedItem(m_copy, m_source));
        QVERIFY(edit.setFolderValue(m_plain, kRoadTextFolder, QStringLiteral("blue")));
        QVERIFY(edit.commit());
        ItemAlarm alarm;
        alarm.id = 1;
        alarm.itemGid = m_plain;
        alarm.trigger = QDateTime(QDate(2026, 5, 1), QTime(8, 0));
        QVERIFY(addItemAlarms(d, {alarm}));
    }

    // A changeset as another copy of the document writes it.
    static QString changeset(const QStringList &body)
    {
        return QStringLiteral("-- Larkspan Sync Changeset\n-- From: a\n-- To:   b\n-- Date: x\nBEGIN TRANSACTION;\n")
               + body.join(QLatin1Char('\n')) + QStringLiteral("\nCOMMIT;\n");
    }

    // Runs the road; the item whose text it changed to an "urgent" one.
    bool runRoad(Road road, LarkGid *changed)
    {
        LarkDocument &d = *m_doc;
        *changed = m_source;
        switch (road) {
        case CalendarImport:
            // The linked event got a new title, and a new one came.
            return importRemoteCalendarEvents(d, QStringLiteral("primary"),
                                              {roadEvent("e1", "urgent review", 4), roadEvent("e2", "Lunch", 5)},
                                              nullptr, nullptr);
        case ChangesetImport: {
            QString error;
            const bool ok = applyChangeset(
                d,
                changeset({QStringLiteral("UPDATE items SET text='urgent review' WHERE gid=%1;").arg(m_source),
                           QStringLiteral("UPDATE item_folder_values SET value='green' WHERE item_gid=%1 AND "
                                          "folder_gid=%2;")
                               .arg(m_plain)
                               .arg(kRoadTextFolder)}),
                QStringLiteral("2026-05-01T10:00:00"), &error);
            if (!ok)
                qWarning("%s", qPrintable(error));
            return ok;
        }
        }
        return false;
    }

    bool runFailing(FailingRoad road)
    {
        LarkDocument &d = *m_doc;
        switch (road) {
        case FailCalendarNew:
        case FailCalendarUpdate:
            return importRemoteCalendarEvents(d, QStringLiteral("primary"),
                                              {roadEvent("e1", "urgent review", 4), roadEvent("e2", "Lunch", 5)},
                                              nullptr, nullptr);
        case FailChangeset: {
            QString error;
            return applyChangeset(
                d, changeset({QStringLiteral("UPDATE items SET text='urgent review' WHERE gid=%1;").arg(m_source)}),
                QStringLiteral("2026-05-01T10:00:00"), &error);
        }
        case FailAlarms: {
            ItemAlarm alarm;
            alarm.id = 7;
            alarm.itemGid = m_source;
            alarm.trigger = QDateTime(QDate(2026, 5, 2), QTime(8, 0));
            return addItemAlarms(d, {alarm});
        }
        case FailMoveDates:
            return !moveItemsDates(d, {m_source}, 3, false, QDate(2026, 5, 1)).failed;
        case FailArchive:
            return deleteArchivedItems(d, {m_source, m_plain});
        case FailScramble: {
            ScrambleResult result;
            return scrambleDocument(d, result);
        }
        case FailLookup: {
            LarkEdit edit(d);
            return addLookupValueItems(edit, kRoadTextFolder, {QStringLiteral("Fresh")}) > 0 && edit.commit();
        }
        case FailClearLinks:
            return clearCalendarSyncLinks(d, nullptr, nullptr);
        }
        return false;
    }

private slots:
    void init() { makeDocument(); }

    // Each road: the linked copy takes the new text, the folder rule files the
    // item, the document announces once, Undo puts the file and the model back
    // as they were, and Redo gives back the file after the road (a road that
    // cannot be undone leaves no undo at all, and the file as the road left it).
    void everyRoadKeepsTheRulesOfEveryEdit_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("undoable");
        QTest::newRow("calendar sync import") << int(CalendarImport) << true;
        QTest::newRow("changeset import") << int(ChangesetImport) << false;
    }
    void everyRoadKeepsTheRulesOfEveryEdit()
    {
        QFETCH(int, road);
        QFETCH(bool, undoable);
        LarkDocument &d = *m_doc;
        const QStringList fileBefore = undoneTables(d);
        const QStringList modelBefore = modelDump(d.model());
        QSignalSpy announced(&d, &LarkDocument::dataChanged);

        LarkGid changed = 0;
        QVERIFY(runRoad(Road(road), &changed));
        QCOMPARE(announced.count(), 1);
        QCOMPARE(d.model().item(changed)->text, QStringLiteral("urgent review"));
        QCOMPARE(d.model().item(m_copy)->text, QStringLiteral("urgent review"));
        QVERIFY(LarkModel::isTrueValue(d.model().folderValue(changed, kRoadCheckFolder)));
        QCOMPARE(rows(d, QStringLiteral("SELECT text FROM items WHERE gid=%1").arg(m_copy)),
                 QStringList{QStringLiteral("'urgent review'")});
        QCOMPARE(rows(d, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                             .arg(changed)
                             .arg(kRoadCheckFolder)),
                 QStringList{QStringLiteral("'true'")});
        QVERIFY(d.lastChange().touchesItem(m_copy));
        const QStringList fileAfter = undoneTables(d);
        const QStringList modelAfter = modelDump(d.model());

        QCOMPARE(d.undoAvailable, undoable);
        if (!undoable) {
            QVERIFY(!d.performUndo());
            QCOMPARE(undoneTables(d), fileAfter);
            QCOMPARE(modelDump(d.model()), modelAfter);
            return;
        }
        QVERIFY(d.performUndo());
        QCOMPARE(undoneTables(d), fileBefore);
        QCOMPARE(modelDump(d.model()), modelBefore);
        QVERIFY(d.performUndo()); // the undo of the undo: the road again
        QCOMPARE(undoneTables(d), fileAfter);
        QCOMPARE(modelDump(d.model()), modelAfter);
    }

    // A write the file refuses in the middle of a road leaves the file, the
    // model, the undo state and the record of the last edit as they were, and
    // the document says nothing.
    void aFailedRoadChangesNothing_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("trigger");
        const QString abort = QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QTest::newRow("calendar import, a new appointment")
            << int(FailCalendarNew) << QStringLiteral("BEFORE INSERT ON items") + abort;
        QTest::newRow("calendar import, a linked one")
            << int(FailCalendarUpdate) << QStringLiteral("BEFORE UPDATE OF text ON items") + abort;
        QTest::newRow("changeset") << int(FailChangeset) << QStringLiteral("BEFORE UPDATE ON items") + abort;
        QTest::newRow("alarm") << int(FailAlarms) << QStringLiteral("BEFORE INSERT ON item_alarms") + abort;
        QTest::newRow("move dates") << int(FailMoveDates)
                                    << QStringLiteral("BEFORE INSERT ON item_folder_values") + abort;
        QTest::newRow("archive deletion") << int(FailArchive) << QStringLiteral("BEFORE DELETE ON items") + abort;
        QTest::newRow("scramble") << int(FailScramble)
                                  << QStringLiteral("BEFORE UPDATE ON item_folder_values") + abort;
        QTest::newRow("lookup values") << int(FailLookup) << QStringLiteral("BEFORE INSERT ON items") + abort;
        QTest::newRow("clearing sync links")
            << int(FailClearLinks) << QStringLiteral("BEFORE DELETE ON item_folder_values") + abort;
    }
    void aFailedRoadChangesNothing()
    {
        QFETCH(int, road);
        QFETCH(QString, trigger);
        LarkDocument &d = *m_doc;
        // An undo state to keep: the last edit before the road.
        QVERIFY(d.setItemText(m_plain, QStringLiteral("Plain, typed")));
        const QStringList fileBefore = dumpAll(LarkDocumentAccess::db(d).connection());
        const QStringList modelBefore = modelDump(d.model());
        const LarkChange recordBefore = d.lastChange();
        const quint64 serialBefore = d.changeSerial();
        QVERIFY(d.undoAvailable);
        QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER refuse ") + trigger));
        QSignalSpy announced(&d, &LarkDocument::dataChanged);

        QVERIFY(!runFailing(FailingRoad(road)));
        QCOMPARE(announced.count(), 0);
        QVERIFY(exec(d, QStringLiteral("DROP TRIGGER temp.refuse")));
        QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), fileBefore);
        QCOMPARE(modelDump(d.model()), modelBefore);
        QCOMPARE(d.changeSerial(), serialBefore);
        QCOMPARE(d.lastChange(), recordBefore);
        QVERIFY(d.undoAvailable);
        // The undo kept is still the one of the edit before.
        QVERIFY(d.performUndo());
        QCOMPARE(d.model().item(m_plain)->text, QStringLiteral("Plain"));
    }
};

QTEST_GUILESS_MAIN(TestEveryRoadRoads)
#include "tst_everyroad_roads.moc"
