/*
 * Checks that the lists a document keeps beside its items, such as filters, bookmarks, alarms,
 * phone-book forms, related dates and touch-ups, survive the way into the SQLite file and back.
 * Each test gets a new file in a new directory from init. Most save through LarkDocument, read the
 * raw rows with SQL and load the list again. Where a test needs rows or a state that saving would
 * not produce, it plants them through LarkDocumentAccess. Several tests close the document first
 * and expect saves to return false and loads to come back empty.
 */
#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

// Sets four fields and leaves the others at their defaults, extraFlag among them.
FilterLine line(quint64 folder, int op, const QString &value, int connector)
{
    FilterLine l;
    l.folderGid = folder;
    l.op = op;
    l.value = value;
    l.connector = connector;
    return l;
}

// Only id and name differ from a default alarm, so tests can add just the fields they are about.
NamedAlarm namedAlarm(int id, const QString &name)
{
    NamedAlarm a;
    a.id = id;
    a.name = name;
    return a;
}

} // namespace

class TestLists : public QObject
{
    Q_OBJECT

private:
    // Declared before m_doc and therefore destroyed after it, the same order cleanup follows.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;

private slots:
    void init()
    {
        // With a new directory for each test, the fixed name lists.lkb never meets a file left by
        // an earlier one.
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(openFile(*m_doc, m_dir->filePath(QStringLiteral("lists.lkb"))));
    }

    void cleanup()
    {
        // The document goes first, so its file is closed before the directory that holds it is
        // removed.
        m_doc.reset();
        m_dir.reset();
    }

    // ---- saved filters ----------------------------------------------------------

    void filterLinesAreNumberedAcrossTheFile()
    {
        // The ids 4, 9, 2 are out of numeric order on purpose: the list position has to be stored
        // in seq, since sorting by id would not bring the order back. The middle filter has no
        // lines and must still survive.
        const QList<SavedFilter> filters{
            {4, QStringLiteral("Due this week"),
             {line(12, 3, QStringLiteral("+7"), 0), line(0, 1, QStringLiteral("report"), 1)}},
            {9, QStringLiteral("Nothing yet"), {}},
            {2, QStringLiteral("Calls"), {line(16, 0, QString(), 2)}},
        };
        QVERIFY(m_doc->saveFilters(filters));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, seq FROM filters ORDER BY seq")),
                 (QStringList{"4|0", "9|1", "2|2"}));
        // Line ids run on through the whole file instead of starting again for each filter. Filter
        // 4 takes 1 and 2, the empty filter 9 takes none, and filter 2 gets 3.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, filter_id, folder_gid, op, value, connector "
                                             "FROM filter_lines ORDER BY id")),
                 (QStringList{"1|4|12|3|'+7'|0", "2|4|0|1|'report'|1", "3|2|16|0|''|2"}));
        QCOMPARE(m_doc->loadFilters(), filters);
    }

    void filterLinesOfMissingFiltersAreDropped()
    {
        // Planted row by row, because saveFilters writes lines only along with the filter that
        // holds them, and the second line here names filter 77, which has no row.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertFilter(1, QStringLiteral("Kept"), 0));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertFilterLine(1, 1, 5, 0, QStringLiteral("a"), 0));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertFilterLine(2, 77, 5, 0, QStringLiteral("orphan"), 0));
        const QList<SavedFilter> loaded = m_doc->loadFilters();
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().lines.size(), 1);
        QVERIFY(!loaded.first().lines.first().extraFlag);
        // Saving rewrites the lines from what was loaded, so the orphan disappears from the file
        // as well.
        QVERIFY(m_doc->saveFilters(loaded));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT filter_id, value FROM filter_lines")), QStringList{"1|'a'"});
    }

    // ---- bookmarks ----------------------------------------------------------------

    void setBookmarkReplacesSlotInMemoryAndFile()
    {
        QVERIFY(m_doc->setBookmark(1, Bookmark{101, 5, QStringLiteral("Trip")}));
        // The same slot again: the second bookmark takes the place of the first, leaving one row
        // for slot 1.
        QVERIFY(m_doc->setBookmark(1, Bookmark{202, -1, QStringLiteral("Taxes")}));
        QVERIFY(m_doc->setBookmark(3, Bookmark{303, 2, QString()}));
        QCOMPARE(m_doc->bookmarks.value(1), (Bookmark{202, -1, QStringLiteral("Taxes")}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT slot, item_gid, notepad_id, name FROM bookmarks ORDER BY slot")),
                 (QStringList{"1|202|-1|'Taxes'", "3|303|2|''"}));

        // Slot 9 is put in memory only. Loading must replace the whole map; if it merely added the
        // rows of the file, the stale slot would remain.
        m_doc->bookmarks.clear();
        m_doc->bookmarks.insert(9, Bookmark{1, 1, QStringLiteral("stale")});
        m_doc->loadBookmarks();
        QCOMPARE(m_doc->bookmarks.keys().size(), 2);
        QCOMPARE(m_doc->bookmarks.value(3).itemGid, LarkGid(303));
        QVERIFY(!m_doc->bookmarks.contains(9));
    }

    // ---- alarms -------------------------------------------------------------------

    void itemAlarmsRoundTrip()
    {
        // The alarms are saved as 3, 1 and come back as 1, 3: unlike filters, they load in id
        // order and not in list order.
        ItemAlarm due;
        due.id = 3;
        due.namedAlarmId = 2;
        due.itemGid = 140;
        due.trigger = QDateTime(QDate(2026, 3, 9), QTime(8, 45));
        due.note = QStringLiteral("bring the forms");
        // Has no trigger; an unset time is stored as empty text, and loading turns that into an
        // unset time again.
        ItemAlarm fired;
        fired.id = 1;
        fired.itemGid = 141;
        fired.fired = true;
        QVERIFY(m_doc->saveItemAlarms({due, fired}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, trigger_dt, fired FROM item_alarms ORDER BY id")),
                 (QStringList{"1|''|1", "3|'2026-03-09T08:45:00'|0"}));
        QCOMPARE(m_doc->loadItemAlarms(), (QList<ItemAlarm>{fired, due}));
    }

    void unreadableTriggerLoadsUnsetAndSavesEmpty()
    {
        // The text is no date, so the alarm is kept but its trigger loads as invalid. Saving then
        // writes empty text, and the original wording is not preserved.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertItemAlarm(1, 0, 140, QStringLiteral("next tuesday"), 0, QString()));
        const QList<ItemAlarm> alarms = m_doc->loadItemAlarms();
        QVERIFY(!alarms.first().trigger.isValid());
        QVERIFY(alarms.first().note.isEmpty());
        QVERIFY(m_doc->saveItemAlarms(alarms));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT trigger_dt, note FROM item_alarms")), QStringList{"''|''"});
    }

    // Each row holds an id the save must refuse: one used twice, zero, or a negative one. In two
    // of them a valid id comes first, so a check made only while writing would already have
    // touched the table.
    void namedAlarmsNeedRealUniqueIds_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addRow("id twice") << QList<int>{1, 2, 2};
        QTest::addRow("id 0") << QList<int>{0};
        QTest::addRow("negative id") << QList<int>{4, -3};
    }

    void namedAlarmsNeedRealUniqueIds()
    {
        QFETCH(QList<int>, ids);
        QVERIFY(m_doc->saveNamedAlarms({namedAlarm(8, QStringLiteral("Kept"))}));
        // The whole table is compared, so the refused save may neither add a row nor remove the
        // alarm stored before.
        const QStringList before = dump(*m_doc, QStringLiteral("named_alarms"));
        QList<NamedAlarm> alarms;
        for (int id : ids)
            alarms << namedAlarm(id, QStringLiteral("New %1").arg(id));
        QVERIFY(!m_doc->saveNamedAlarms(alarms));
        QCOMPARE(dump(*m_doc, QStringLiteral("named_alarms")), before);
    }

    void namedAlarmsKeepListOrder()
    {
        // Fills in the fields one by one, so that a column left out or mixed up on the way shows
        // in the final comparison; the second alarm covers the defaults. Id 5 stands before id 1
        // to show that seq, not id, sets the order.
        NamedAlarm full = namedAlarm(5, QStringLiteral("Meeting"));
        full.invokeAtEvent = false;
        full.alarmsBefore = QStringLiteral("15m,1h");
        full.alarmsAfter = QStringLiteral("5m");
        full.dialogMessage = false;
        full.playSound = true;
        full.soundFile = QStringLiteral("/usr/share/sounds/bell.wav");
        full.launchFile = true;
        full.launchFilePath = QStringLiteral("/home/me/agenda.pdf");
        full.confirmLaunch = true;
        full.repeatType = 2;
        full.repeatValue = 3;
        full.flags = 6;
        full.note = QStringLiteral("weekly");
        const QList<NamedAlarm> alarms{full, namedAlarm(1, QStringLiteral("Default"))};
        QVERIFY(m_doc->saveNamedAlarms(alarms));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, seq FROM named_alarms ORDER BY seq")),
                 (QStringList{"5|0", "1|1"}));
        QCOMPARE(m_doc->loadNamedAlarms(), alarms);

        // An empty list is a valid save on an open document: it returns true and clears the table.
        QVERIFY(m_doc->saveNamedAlarms({}));
        QVERIFY(dump(*m_doc, QStringLiteral("named_alarms")).isEmpty());
    }

    // The next id is one above the highest found among the named alarms and the item alarms'
    // references together, or 1 when there are none.
    void nextNamedAlarmId_data()
    {
        QTest::addColumn<QList<int>>("namedIds");
        QTest::addColumn<QList<int>>("referredIds"); // named_alarm_id of item alarms
        QTest::addColumn<int>("next");
        QTest::addRow("empty file") << QList<int>{} << QList<int>{} << 1;
        // 9 exists only as a reference from an item alarm. Giving out 6 and counting on would in
        // time reach 9, and that item alarm would then point to an unrelated named alarm.
        QTest::addRow("item alarm refers higher") << QList<int>{5} << QList<int>{9} << 10;
        QTest::addRow("named alarm highest") << QList<int>{3, 12} << QList<int>{4} << 13;
        // 2147483647 is the largest 32-bit int, so nothing higher can be given out and 0 reports
        // that; one below it, a single id is still left.
        QTest::addRow("no id left") << QList<int>{2147483647} << QList<int>{} << 0;
        QTest::addRow("last id left") << QList<int>{2147483646} << QList<int>{} << 2147483647;
    }

    void nextNamedAlarmId()
    {
        QFETCH(QList<int>, namedIds);
        QFETCH(QList<int>, referredIds);
        for (int i = 0; i < namedIds.size(); ++i)
            QVERIFY(LarkDocumentAccess::db(*m_doc).insertNamedAlarm(namedIds.at(i), QString(), i, 1, QString(), QString(), 1, 0, QString(),
                                               0, QString(), 0, 0, 1, 0, QString()));
        // The item alarms get ids of their own from 1 up; the second argument is the reference
        // that counts here.
        for (int i = 0; i < referredIds.size(); ++i)
            QVERIFY(LarkDocumentAccess::db(*m_doc).insertItemAlarm(i + 1, referredIds.at(i), 140, QString(), 0, QString()));
        // QTEST compares with the column "next" of the current data row.
        QTEST(m_doc->nextNamedAlarmId(), "next");
    }

    void nextNamedAlarmIdOfClosedDocumentIsZero()
    {
        m_doc->close();
        // Zero also means that no id is left, and saveNamedAlarms refuses it as an id, so it
        // cannot be mistaken for a usable one.
        QCOMPARE(m_doc->nextNamedAlarmId(), 0);
        QVERIFY(!m_doc->saveNamedAlarms({namedAlarm(1, QStringLiteral("x"))}));
        // Even an empty list fails here, though on an open document it would be a valid save.
        QVERIFY(!m_doc->saveItemAlarms({}));
    }

    // ---- phone-book forms ------------------------------------------------------------

    void phoneFormGidsAreReadTolerantly()
    {
        // The text splits at commas into " 12", " ", "x" and "7". The first loses its space, the
        // blank and the non-number are skipped, and 12 and 7 stay in their order; saving then
        // writes the tidy "12,7".
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertPhoneForm(1, QStringLiteral("Contact"), QStringLiteral(" 12, ,x,7"), 1));
        m_doc->loadPhoneForms();
        QCOMPARE(m_doc->model().phoneForms.size(), 1);
        QCOMPARE(m_doc->model().phoneForms.first().folderGids, (QList<LarkGid>{12, 7}));
        QVERIFY(m_doc->savePhoneForms());
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, name, folder_gids, is_active FROM phonebook_forms")),
                 QStringList{"1|'Contact'|'12,7'|1"});
    }

    // At most one form is active after loading, whatever the file says, and saving writes that
    // choice back as 1 for that form and 0 for the others.
    void activePhoneForm_data()
    {
        QTest::addColumn<QList<int>>("storedActive"); // is_active of forms 3, 5, 8
        QTest::addColumn<int>("activeId");
        QTest::addColumn<QStringList>("savedActive");
        // With no form marked, loading picks the first by id, and the next save makes that choice
        // permanent.
        QTest::addRow("none active: the first") << QList<int>{0, 0, 0} << 3 << QStringList{"3|1", "5|0", "8|0"};
        QTest::addRow("two active: the later") << QList<int>{0, 1, 1} << 8 << QStringList{"3|0", "5|0", "8|1"};
        // The stored 2 counts as active and is written back as 1.
        QTest::addRow("any non-zero is active") << QList<int>{0, 2, 0} << 5 << QStringList{"3|0", "5|1", "8|0"};
    }

    void activePhoneForm()
    {
        QFETCH(QList<int>, storedActive);
        // The position in ids matches the position in storedActive, so each form keeps its own
        // flag although the rows are inserted out of order.
        const int ids[3] = {3, 5, 8};
        // Stored out of id order: the forms load by id.
        for (int i : {2, 0, 1})
            QVERIFY(LarkDocumentAccess::db(*m_doc).insertPhoneForm(ids[i], QStringLiteral("F%1").arg(ids[i]), QStringLiteral("13"),
                                              storedActive.at(i)));
        m_doc->loadPhoneForms();
        QCOMPARE(m_doc->model().phoneForms.first().id, 3);
        QTEST(m_doc->model().activePhoneFormId, "activeId");
        QVERIFY(m_doc->savePhoneForms());
        QTEST(rows(*m_doc, QStringLiteral("SELECT id, is_active FROM phonebook_forms ORDER BY id")), "savedActive");
    }

    void noPhoneFormsMeansNoActiveForm()
    {
        // Planted in memory with no row in the file, so the load has to clear both the old form
        // and the old active id; -1 stands for no active form.
        LarkDocumentAccess::model(*m_doc).phoneForms = {PhoneForm{1, QStringLiteral("old"), {}}};
        LarkDocumentAccess::model(*m_doc).activePhoneFormId = 1;
        m_doc->loadPhoneForms();
        QVERIFY(m_doc->model().phoneForms.isEmpty());
        QCOMPARE(m_doc->model().activePhoneFormId, -1);
    }

    void phoneFormWithoutFoldersSavesEmptyText()
    {
        LarkDocumentAccess::model(*m_doc).phoneForms = {PhoneForm{4, QStringLiteral("Blank"), {}}};
        // 99 matches no form, so the saved flag is 0: saving does not pick a replacement, which
        // happens only on loading.
        LarkDocumentAccess::model(*m_doc).activePhoneFormId = 99;
        QVERIFY(m_doc->savePhoneForms());
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT folder_gids, is_active FROM phonebook_forms")),
                 QStringList{"''|0"});
    }

    // ---- related dates ------------------------------------------------------------

    void relatedDatesOfOneItem()
    {
        // Two dates belong to item 140, with one of item 150 between them, so the lookup has to
        // select by item and not by neighbouring rows.
        const RelatedDate birthday{1, 140, QStringLiteral("Birthday"), QStringLiteral("1980-05-17"), QString(),
                                   QString(), QStringLiteral("call")};
        const RelatedDate renewal{2, 150, QStringLiteral("Renewal"), QStringLiteral("2026-01-01"),
                                  QStringLiteral("09:00"), QStringLiteral("09:30"), QString()};
        const RelatedDate review{3, 140, QStringLiteral("Review"), QStringLiteral("2026-06-30"), QString(), QString(),
                                 QString()};
        for (const RelatedDate &d : {birthday, renewal, review})
            QVERIFY(m_doc->saveRelatedDate(d));
        QCOMPARE(m_doc->relatedDatesOf(140), (QList<RelatedDate>{birthday, review}));
        QVERIFY(m_doc->relatedDatesOf(999).isEmpty());
        // The highest stored id is 3, so the next is 4.
        QCOMPARE(LarkDocumentAccess::db(*m_doc).nextRelatedDateId(), 4);

        RelatedDate moved = renewal;
        moved.date = QStringLiteral("2026-02-01");
        QVERIFY(m_doc->saveRelatedDate(moved)); // same id: replaced
        QCOMPARE(m_doc->relatedDatesOf(150), QList<RelatedDate>{moved});

        // One date is removed by its own id and the rest by their item; the date of item 150 must
        // outlast both.
        QVERIFY(m_doc->deleteRelatedDate(3));
        QCOMPARE(m_doc->relatedDatesOf(140), QList<RelatedDate>{birthday});
        QVERIFY(m_doc->deleteRelatedDatesOfItem(140));
        QCOMPARE(m_doc->loadRelatedDates(), QList<RelatedDate>{moved});
    }

    void relatedDatesOfClosedDocument()
    {
        // Stored before closing, so the empty results below come from the closed document and not
        // from an empty table.
        QVERIFY(m_doc->saveRelatedDate(RelatedDate{1, 140, QStringLiteral("x"), {}, {}, {}, {}}));
        m_doc->close();
        QVERIFY(m_doc->relatedDatesOf(140).isEmpty());
        QVERIFY(m_doc->loadRelatedDates().isEmpty());
        QVERIFY(!m_doc->saveRelatedDate(RelatedDate{}));
        QVERIFY(!m_doc->deleteRelatedDate(1));
    }

    // ---- touch-ups ----------------------------------------------------------------

    void touchUpsRoundTripInListOrder()
    {
        // Between them the two touch-ups set six style flags, each flag in just one of them, so a
        // value landing in the other's row would show. Ids 7 and 2 are in falling order to prove
        // that list order is kept, and the mask 0x1f appears as 31 in the raw row.
        TouchUp heading;
        heading.id = 7;
        heading.name = QStringLiteral("Heading");
        heading.fontFamily = QStringLiteral("DejaVu Serif");
        heading.fontSize = 14;
        heading.bold = true;
        heading.underline = true;
        heading.colorR = 10;
        heading.colorG = 20;
        heading.colorB = 30;
        heading.formatMask = 0x1f;
        TouchUp footnote;
        footnote.id = 2;
        footnote.name = QStringLiteral("Footnote");
        footnote.italic = true;
        footnote.strikethrough = true;
        footnote.superscript = true;
        footnote.subscript = true;
        QVERIFY(m_doc->saveTouchUps({heading, footnote}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, seq, bold, superscript, subscript, format_mask "
                                             "FROM touch_ups ORDER BY seq")),
                 (QStringList{"7|0|1|0|0|31", "2|1|0|1|1|0"}));
        QCOMPARE(m_doc->loadTouchUps(), (QList<TouchUp>{heading, footnote}));
    }

    void closedDocumentSavesNoList()
    {
        m_doc->close();
        QVERIFY(!m_doc->saveFilters({}));
        QVERIFY(!m_doc->saveTouchUps({}));
        QVERIFY(!m_doc->savePhoneForms());
        // Returns false because the file was not written, yet the slot in memory is set.
        QVERIFY(!m_doc->setBookmark(1, Bookmark{1, -1, QStringLiteral("x")}));
        QCOMPARE(m_doc->bookmarks.value(1).itemGid, LarkGid(1)); // memory follows the caller anyway
        QVERIFY(m_doc->loadFilters().isEmpty());
    }
};

// No window is needed, so the tests run under a QCoreApplication.
QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
