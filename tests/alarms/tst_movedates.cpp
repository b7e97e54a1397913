// Moving the dates of items: reading dates written in many ways, counting
// business days, and the move itself as one undoable edit.

#include "alarms/movedates.h"
#include "model/larkfolder.h"
#include "storage/documentfixture.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

// Tests the date reader and the day counter alone, then moveItemsDates(), which uses a real
// document. Those tests put values into both the model and the database, move them, and then
// compare the model through valueIn() and the stored rows through SQL, since the two must agree
// after a move, an undo or a refusal.
class TestMoveDates : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    QList<LarkGid> m_folders; // three date folders of the test's own
    LarkGid m_item = 0;
    // A fixed day, so that two-digit years resolve the same way whenever the tests run.
    const QDate m_today{2026, 5, 4};

    // Reads the model in memory; what is stored is checked separately with rows().
    QString valueIn(int folder) const { return m_doc->model().folderValue(m_item, m_folders.at(folder)).toString(); }

private slots:
    // QTest calls this before each test and each data row, so no value carries over from one row
    // to the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("dates.lkb")), QStringLiteral("en")));
        // One test object serves the whole run, so the gids of the previous document must go.
        // Afterwards at(0), at(1) and at(2) are Start, Due and Review.
        m_folders.clear();
        for (const char *name : {"Start", "Due", "Review"}) {
            const LarkGid folder = LarkDocumentAccess::model(*m_doc).createFolder(QLatin1String(name), LarkFolder::Date);
            QVERIFY(persistNewFolder(m_doc.get(), folder));
            m_folders.append(folder);
        }
        m_item = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Project"));
        QVERIFY(m_item);
    }

    // The document goes first, because destroying the QTemporaryDir deletes the directory with the
    // document's file in it.
    void cleanup()
    {
        m_doc.reset();
        m_dir.reset();
    }

    // Text that cannot be read gives an invalid QDateTime, and a date without a time reads as
    // midnight.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("read");
        QTest::addRow("iso date") << "2026-03-02" << QDateTime(QDate(2026, 3, 2), QTime(0, 0));
        QTest::addRow("iso date and time") << "2026-03-02T09:15:00" << QDateTime(QDate(2026, 3, 2), QTime(9, 15));
        // Only the start of a range comes back; the reader has no place for the end.
        QTest::addRow("start and end") << "2026-03-02 09:00-10:30" << QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        // 25 cannot be a month, so the day is taken to come first. A year written in full is not
        // shifted to a nearer century.
        QTest::addRow("four-digit year kept") << "25/12/1950" << QDateTime(QDate(1950, 12, 25), QTime(0, 0));
        // The century nearer to 2026 wins: 2050 is 24 years ahead, 1950 is 76 back.
        QTest::addRow("two digits, nearer ahead") << "12/25/50" << QDateTime(QDate(2050, 12, 25), QTime(0, 0));
        // Here 1990 is 36 years back while 2090 would be 64 ahead.
        QTest::addRow("two digits, nearer behind") << "12/25/90" << QDateTime(QDate(1990, 12, 25), QTime(0, 0));
        // Both numbers could be a month; the first is taken, giving 2 March and not 3 February.
        QTest::addRow("month first, four digits") << "3/2/2026" << QDateTime(QDate(2026, 3, 2), QTime(0, 0));
        QTest::addRow("with a clock time") << "3/2/2026 9:30 PM" << QDateTime(QDate(2026, 3, 2), QTime(21, 30));
        QTest::addRow("empty") << "" << QDateTime();
        QTest::addRow("words") << "next week" << QDateTime();
    }

    void reading()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, read);
        QCOMPARE(parseDateTimeTolerant(text, m_today), read);
    }

    void businessDays_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("business");
        QTest::addColumn<QDate>("to");
        // 8 May 2026 is a Friday, so the weekend is skipped and the move ends on Monday.
        QTest::addRow("friday +1") << QDate(2026, 5, 8) << 1 << true << QDate(2026, 5, 11);
        // Starting on a weekend, Monday is the first day counted, so Saturday and Friday end on
        // the same date.
        QTest::addRow("saturday +1") << QDate(2026, 5, 9) << 1 << true << QDate(2026, 5, 11);
        QTest::addRow("monday -1") << QDate(2026, 5, 11) << -1 << true << QDate(2026, 5, 8);
        // Ten business days are two full weeks, from Monday the 4th to Monday the 18th.
        QTest::addRow("ten business days") << QDate(2026, 5, 4) << 10 << true << QDate(2026, 5, 18);
        // With the flag off, weekend days count and a move may end on a Saturday.
        QTest::addRow("calendar") << QDate(2026, 5, 8) << 1 << false << QDate(2026, 5, 9);
    }

    void businessDays()
    {
        QFETCH(QDate, from);
        QFETCH(int, days);
        QFETCH(bool, business);
        QFETCH(QDate, to);
        QCOMPARE(moveDateBy(from, days, business), to);
    }

    void everyDateMovesInOneUndoableEdit()
    {
        FolderValueDetails times;
        times.start_time = 108; // 09:00
        times.end_time = 126;   // 10:30
        QVERIFY(LarkDocumentAccess::db(*m_doc).transaction([&] {
            // The three texts differ in form on purpose: a bare date, a range, and a two-digit
            // year that needs m_today.
            const QStringList texts{QStringLiteral("2026-03-02"), QStringLiteral("2026-03-02 09:00-10:30"),
                                    QStringLiteral("12/25/50")};
            for (int i = 0; i < 3; ++i) {
                LarkDocumentAccess::model(*m_doc).setFolderValue(m_item, m_folders.at(i), texts.at(i));
                // Only the range gets start and end slots; the other two are saved with default
                // details.
                if (!LarkDocumentAccess::db(*m_doc).saveFolderValue(m_item, m_folders.at(i), texts.at(i),
                                               i == 1 ? times : FolderValueDetails()))
                    return false;
            }
            return true;
        }));
        // The slots were saved to the database above; the model needs them as well, or the two
        // would disagree before the move.
        LarkDocumentAccess::model(*m_doc).setFolderValueDetails(m_item, m_folders.at(1), times);
        const MoveDatesResult result = moveItemsDates(*m_doc, {m_item}, 7, false, m_today);
        QCOMPARE(result.found, 3);
        QCOMPARE(result.moved, 3);
        // Whatever form a value had, it is written back as ISO date and time, so a bare date gains
        // midnight.
        QCOMPARE(valueIn(0), QStringLiteral("2026-03-09T00:00:00"));
        QCOMPARE(valueIn(1), QStringLiteral("2026-03-09T09:00:00"));
        // "12/25/50" is read as 25 December 2050, and seven days later is a new year.
        QCOMPARE(valueIn(2), QStringLiteral("2051-01-01T00:00:00"));
        // The new text holds the start alone, so the end of the range survives only in its slot. A
        // move by whole days leaves both slots as they were.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT value, start_time, end_time FROM item_folder_values "
                                             "WHERE item_gid=%1 AND folder_gid=%2")
                                  .arg(m_item)
                                  .arg(m_folders.at(1))),
                 QStringList{"'2026-03-09T09:00:00'|108|126"});
        // One undo puts every date back.
        QVERIFY(m_doc->performUndo());
        // Undo brings back the texts as they were typed, not the ISO form of the same dates.
        QCOMPARE(valueIn(0), QStringLiteral("2026-03-02"));
        QCOMPARE(valueIn(1), QStringLiteral("2026-03-02 09:00-10:30"));
        QCOMPARE(valueIn(2), QStringLiteral("12/25/50"));
    }

    // A dated value keeps its time of day, wherever the value holds it: in
    // its text, or, as a loaded one, in its start slot beside a bare date.
    void timeOfDayIsKept_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("reopened"); // written with no slots, then the file opened again
        QTest::addColumn<QString>("row");   // value|start|end as stored after moving three days on
        // The time comes from the text, and the move does not fill the empty slots from it.
        QTest::addRow("time in the text") << "2026-03-06T14:30:00" << 0 << 0 << false << "2026-03-09T14:30:00|0|0";
        // Slots are five minutes long and count from 1, with 0 for no time: 14:30 is 870 minutes,
        // 870 / 5 + 1 = 175. The move writes that time into the text.
        QTest::addRow("time in the start slot") << "2026-03-06" << 175 << 0 << false << "2026-03-09T14:30:00|175|0";
        QTest::addRow("start and end slots") << "2026-03-06" << 175 << 187 << false << "2026-03-09T14:30:00|175|187";
        // Opening the file fills the start slot from the text, so a row saved with 0 is stored
        // with 175 after the move.
        QTest::addRow("as an opened file holds it") << "2026-03-06T14:30:00" << 0 << 0 << true
                                                    << "2026-03-09T14:30:00|175|0";
        QTest::addRow("midnight in the text") << "2026-03-06T00:00:00" << 0 << 0 << false << "2026-03-09T00:00:00|0|0";
        QTest::addRow("no time at all") << "2026-03-06" << 0 << 0 << false << "2026-03-09T00:00:00|0|0";
        // Slot 288 is 23:55, the last of the day; 289 would be 24:00. The date therefore moves as
        // if it had no time, yet the slot is stored back unchanged.
        QTest::addRow("a slot past the day is no time") << "2026-03-06" << 289 << 0 << false
                                                         << "2026-03-09T00:00:00|289|0";
    }

    void timeOfDayIsKept()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, reopened);
        QFETCH(QString, row);
        FolderValueDetails details;
        details.start_time = start;
        details.end_time = end;
        QVERIFY(LarkDocumentAccess::db(*m_doc).saveFolderValue(m_item, m_folders.at(0), text, details));
        LarkDocumentAccess::model(*m_doc).setFolderValue(m_item, m_folders.at(0), text);
        LarkDocumentAccess::model(*m_doc).setFolderValueDetails(m_item, m_folders.at(0), details);
        if (reopened) {
            const QString path = m_dir->filePath(QStringLiteral("dates.lkb"));
            // The assignment destroys the old document before open() runs, so the values now come
            // from the file and not from the model set above.
            m_doc = std::make_unique<LarkDocument>();
            QVERIFY(m_doc->open(path));
        }
        const MoveDatesResult result = moveItemsDates(*m_doc, {m_item}, 3, false, m_today);
        QCOMPARE(result.moved, 1);
        // SQL joins the three columns into one text, which rows() shows in quotes; hence the
        // quotes around the expected row.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT value||'|'||start_time||'|'||end_time FROM item_folder_values "
                                             "WHERE item_gid=%1 AND folder_gid=%2")
                                  .arg(m_item)
                                  .arg(m_folders.at(0))),
                 QStringList{"'" + row + "'"});
    }

    void unreadableValuesStay()
    {
        LarkDocumentAccess::model(*m_doc).setFolderValue(m_item, m_folders.at(0), QString(QLatin1String("")));
        QVERIFY(LarkDocumentAccess::db(*m_doc).saveFolderValueText(m_item, m_folders.at(0), QString(QLatin1String(""))));
        // Must be announced before the move. The text has to match exactly, and QTest fails the
        // test if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[MoveDates] could not parse item=%1 folder=%2 value=")
                                                          .arg(m_item)
                                                          .arg(m_folders.at(0))));
        const MoveDatesResult result = moveItemsDates(*m_doc, {m_item}, 7, false, m_today);
        // An unreadable value still counts as found, so found is the sum of moved and unreadable:
        // 1 = 0 + 1.
        QCOMPARE(result.found, 1);
        QCOMPARE(result.moved, 0);
        QCOMPARE(result.unreadable, 1);
    }

    void refusedWriteChangesNothing()
    {
        LarkDocumentAccess::model(*m_doc).setFolderValue(m_item, m_folders.at(0), QStringLiteral("2026-03-02"));
        QVERIFY(LarkDocumentAccess::db(*m_doc).saveFolderValueText(m_item, m_folders.at(0), QStringLiteral("2026-03-02")));
        LarkDocumentAccess::model(*m_doc).setFolderValue(m_item, m_folders.at(1), QStringLiteral("2026-04-02"));
        QVERIFY(LarkDocumentAccess::db(*m_doc).saveFolderValueText(m_item, m_folders.at(1), QStringLiteral("2026-04-02")));
        // Refuses one of the two writes: 2 March moves to 2026-03-09 and passes, 2 April moves to
        // 2026-04-09 and is aborted. The trigger must come after the saves above, or it would
        // refuse the 2 April value itself.
        QVERIFY(exec(*m_doc, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON item_folder_values WHEN NEW.value "
                                            "LIKE '2026-04%' BEGIN SELECT RAISE(ABORT, 'no'); END")));
        const MoveDatesResult result = moveItemsDates(*m_doc, {m_item}, 7, false, m_today);
        QVERIFY(result.failed);
        // The March date could have moved by itself, but one refused write holds back the whole
        // edit, in the model as well as in the table.
        QCOMPARE(valueIn(0), QStringLiteral("2026-03-02"));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 ORDER BY value")
                                  .arg(m_item)),
                 (QStringList{"'2026-03-02'", "'2026-04-02'"}));
    }
};

QTEST_GUILESS_MAIN(TestMoveDates)
#include "tst_movedates.moc"
