/*
 * Checks the plain records and code tables that the model rests on: the defaults of new records,
 * the packing of node flags into a number, the predicates and time slots of FolderValueDetails,
 * and the texts LarkCodes gives for numeric codes. No model is built; records are filled in
 * directly. Many rows use bare numbers instead of enum names, so renumbering a code or changing a
 * text makes a test fail. Several cases show that unknown codes fall back to a default.
 */
#include "model/foldervaluedetails.h"
#include "model/larkcodes.h"
#include "model/larkfolder.h"
#include "model/larknode.h"

#include <QTest>

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void nodeDefaults();
    void folderDefaults();
    void extFlags_data();
    void extFlags();
    void setExtFlags_data();
    void setExtFlags();
    void detailsPredicates_data();
    void detailsPredicates();
    void timeSlots_data();
    void timeSlots();
    void folderTypeFallback();
    void relModeFallback();
    void recurrenceTexts_data();
    void recurrenceTexts();
    void ticklerChoices();
};

void TestRecords::nodeDefaults()
{
    // Nothing is assigned before the checks, so they see the initial values of the record itself.
    const LarkNode n;
    QCOMPARE(n.gid, LarkGid(0));
    QCOMPARE(n.gantt_color, -1);
    QCOMPARE(n.lvl, quint8(0));
    QVERIFY(!n.collapsed && !n.done && !n.locked && !n.marked && !n.skipLabel && !n.restartSequence);
    QVERIFY(n.text.isEmpty() && n.folderValues.isEmpty());
    // The three flags that go into this number are all off, so it has to be 0.
    QCOMPARE(n.extFlags(), quint8(0));
}

void TestRecords::folderDefaults()
{
    const LarkFolder f;
    QCOMPARE(f.type, quint8(LarkFolder::Text));
    QVERIFY(!f.bg_color.isValid());
    QCOMPARE(f.rel_mode, quint8(0));
    QVERIFY(!f.system && !f.collapsed && !f.show_in_tickler);
    QVERIFY(f.popupChoices.isEmpty());

    const Attachment a;
    QCOMPARE(a.mimeType, QStringLiteral("image/png"));
    const FormatRun r;
    // -1 lies outside the range 0 to 255 of a colour channel, so a new run can be told from one
    // coloured black.
    QCOMPARE(r.colorR, -1);
    QCOMPARE(r.colorG, -1);
    QCOMPARE(r.colorB, -1);
}

void TestRecords::extFlags_data()
{
    QTest::addColumn<bool>("skipLabel");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<int>("flags");
    // Each flag has its own bit: skipLabel is 1, restartSequence 2 and collapsed 4. All three
    // together give 1 + 2 + 4 = 7.
    QTest::newRow("none") << false << false << false << 0;
    QTest::newRow("collapsed only") << false << false << true << 4;
    QTest::newRow("skip label only") << true << false << false << 1;
    QTest::newRow("restart only") << false << true << false << 2;
    QTest::newRow("all") << true << true << true << 7;
}

void TestRecords::extFlags()
{
    QFETCH(bool, skipLabel);
    QFETCH(bool, restart);
    QFETCH(bool, collapsed);
    QFETCH(int, flags);
    LarkNode n;
    n.skipLabel = skipLabel;
    n.restartSequence = restart;
    n.collapsed = collapsed;
    QCOMPARE(int(n.extFlags()), flags);
}

void TestRecords::setExtFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("skipLabel");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("collapsed");
    QTest::newRow("7 sets all") << 7 << true << true << true;
    // 8 is the first bit above the three flags, so all of them are read as off.
    QTest::newRow("8 clears all") << 8 << false << false << false;
    // 0xF0 | 2 is 242; its low three bits are 010, which leaves only restartSequence on.
    QTest::newRow("high bits ignored") << (0xF0 | 2) << false << true << false;
    // 5 is 4 + 1, hence collapsed and skipLabel without restartSequence.
    QTest::newRow("5") << 5 << true << false << true;
}

void TestRecords::setExtFlags()
{
    QFETCH(int, flags);
    QFETCH(bool, skipLabel);
    QFETCH(bool, restart);
    QFETCH(bool, collapsed);
    LarkNode n;
    // All three start as true, so the rows also prove that setExtFlags() clears flags that are
    // missing from the number and doesn't merely add new ones.
    n.skipLabel = n.restartSequence = n.collapsed = true;
    n.setExtFlags(flags);
    QCOMPARE(n.skipLabel, skipLabel);
    QCOMPARE(n.restartSequence, restart);
    QCOMPARE(n.collapsed, collapsed);
}

void TestRecords::detailsPredicates_data()
{
    QTest::addColumn<FolderValueDetails>("details");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("dateDetails");

    // One variable serves all rows: the stream operator copies it into the row, and the reset to
    // {} before each later row makes sure that a single field differs from the defaults.
    FolderValueDetails d;
    QTest::newRow("default") << d << true << false;
    d = {};
    // The two predicates differ in scope. Any changed field makes isEmpty() false, but
    // hasDateDetails() looks only at times, recurrence and multi-day spans, so a colour doesn't
    // count.
    d.tickler_color = 3;
    QTest::newRow("tickler colour only") << d << false << false;
    d = {};
    // An end date without a recurring type repeats nothing, so it isn't a date detail.
    d.recurring_end = QStringLiteral("2025-01-01");
    QTest::newRow("recurrence end only") << d << false << false;
    d = {};
    d.show_in_tickler = true;
    QTest::newRow("shown in tickler only") << d << false << false;
    d = {};
    d.carry_forward = FolderValueDetails::CarryForwardUntilDone;
    QTest::newRow("carry forward only") << d << false << false;
    d = {};
    d.start_time = 1;
    QTest::newRow("start time") << d << false << true;
    d = {};
    d.end_time = 288;
    QTest::newRow("end time") << d << false << true;
    d = {};
    d.recurring_type = FolderValueDetails::Yearly;
    QTest::newRow("recurring") << d << false << true;
    d = {};
    d.multi_days = 2;
    QTest::newRow("multi-day") << d << false << true;
    d = {};
    // A negative start differs from the default, so the record isn't empty, but it is no valid
    // slot either. A test for "not 0" in hasDateDetails() would get this row wrong.
    d.start_time = -5;
    QTest::newRow("negative start") << d << false << false;
}

void TestRecords::detailsPredicates()
{
    QFETCH(FolderValueDetails, details);
    QFETCH(bool, empty);
    QFETCH(bool, dateDetails);
    QCOMPARE(details.isEmpty(), empty);
    QCOMPARE(details.hasDateDetails(), dateDetails);
}

void TestRecords::timeSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QTime>("time");
    // Slots are five minutes long and count from 1, so a slot starts (slot - 1) * 5 minutes after
    // midnight. 110 gives 545 minutes, which is 9:05, and the last one, 288, gives 1435 minutes,
    // which is 23:55.
    QTest::newRow("1") << 1 << QTime(0, 0);
    QTest::newRow("13") << 13 << QTime(1, 0);
    QTest::newRow("110") << 110 << QTime(9, 5);
    QTest::newRow("288") << 288 << QTime(23, 55);
    // 0 and 289 lie just outside the range 1 to 288, and the expected QTime is an invalid one.
    QTest::newRow("0 is no time") << 0 << QTime();
    QTest::newRow("289 is no time") << 289 << QTime();
    QTest::newRow("negative is no time") << -1 << QTime();
}

void TestRecords::timeSlots()
{
    QFETCH(int, slot);
    QFETCH(QTime, time);
    const QTime got = FolderValueDetails::slotToTime(slot);
    QCOMPARE(got.isValid(), time.isValid());
    // The way back is checked only for valid times, since an invalid row has no time to convert.
    if (time.isValid()) {
        QCOMPARE(got, time);
        QCOMPARE(FolderValueDetails::timeToSlot(time), slot);
    }
}

void TestRecords::folderTypeFallback()
{
    LarkFolder f;
    // 9 is no known type. effectiveType() and folderTypeName() must fall back to the same type, or
    // the name shown would not fit how the folder is treated.
    f.type = 9;
    QCOMPARE(f.effectiveType(), LarkFolder::Text);
    QCOMPARE(LarkCodes::folderTypeName(f.type), QStringLiteral("Text"));
    QCOMPARE(LarkCodes::folderTypeName(4), QStringLiteral("Pop-Up"));
    QCOMPARE(LarkCodes::folderTypeName(0), QStringLiteral("Check"));
    // A known type passes through unchanged.
    f.type = LarkFolder::Lookup;
    QCOMPARE(f.effectiveType(), LarkFolder::Lookup);
}

void TestRecords::relModeFallback()
{
    LarkFolder f;
    // An unknown mode falls back to the single lookup, and relModeName() has to agree with that
    // for the same number.
    f.rel_mode = 6;
    QCOMPARE(f.effectiveRelMode(), LarkFolder::SingleLookup);
    QCOMPARE(LarkCodes::relModeName(6), QStringLiteral("Single Lookup"));
    QCOMPARE(LarkCodes::relModeName(4), QStringLiteral("Computed Lookup"));
    QCOMPARE(LarkCodes::ticklerColorName(7), QStringLiteral("Gray"));
    QCOMPARE(LarkCodes::alignName(3), QStringLiteral("Center"));
}

void TestRecords::recurrenceTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("text");
    QTest::newRow("daily") << 1 << 1 << "Daily";
    // An interval below one is read as one, so the short form appears instead of "Every 0 days".
    QTest::newRow("interval 0 reads as one") << 1 << 0 << "Daily";
    QTest::newRow("every 3 days") << 1 << 3 << "Every 3 days";
    // Interval 1 gives the short form and a larger one "Every n". The weekday list is added for
    // the weekly type.
    QTest::newRow("weekly") << 2 << 1 << "Weekly: Mon, Fri";
    QTest::newRow("every 2 weeks") << 2 << 2 << "Every 2 weeks: Mon, Fri";
    QTest::newRow("by weekday") << 4 << 1 << "Monthly (by weekday)";
    // Type 5 counts in months, so interval 6 reads "Every 6 months", with the kind of day in
    // brackets.
    QTest::newRow("business day") << 5 << 6 << "Every 6 months (business day)";
    QTest::newRow("yearly") << 6 << 1 << "Yearly";
    QTest::newRow("none") << 0 << 1 << "";
}

void TestRecords::recurrenceTexts()
{
    QFETCH(int, type);
    QFETCH(int, interval);
    QFETCH(QString, text);
    // The weekday text is passed for each row, which shows that the other types leave it out.
    QCOMPARE(LarkCodes::recurrenceText(type, interval, QStringLiteral("Mon, Fri")), text);
}

void TestRecords::ticklerChoices()
{
    const auto carry = LarkCodes::carryForwardChoices();
    // Each entry pairs a stored code with its text. value() returns a default pair for an index
    // past the end, so a list that is too short fails the comparison instead of reading out of
    // range.
    QCOMPARE(carry.value(0), qMakePair(0, QStringLiteral("None")));
    // The list is in display order, not sorted by code: 31 comes second, ahead of 1. Position and
    // code must not be mixed up.
    QCOMPARE(carry.value(1), qMakePair(31, QStringLiteral("Until marked Done")));
    QCOMPARE(carry.value(2), qMakePair(1, QStringLiteral("1 day after")));
    // A failed QCOMPARE leaves the function, so last() is reached only when the list is known to
    // have entries.
    QCOMPARE(carry.last(), qMakePair(120, QStringLiteral("120 days after")));
    const auto advance = LarkCodes::advanceWarningChoices();
    // Here too the position isn't the code: index 5 holds 7, shown as a week and not as days.
    QCOMPARE(advance.value(5), qMakePair(7, QStringLiteral("1 week before")));
    QCOMPARE(advance.last(), qMakePair(120, QStringLiteral("120 days before")));
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
