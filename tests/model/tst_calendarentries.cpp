// Which items the calendar shows on which days: the recurrence test, the times
// of a date value, the lenient date reading, entries of a range and their
// order within a day.

#include "model/calendarentries.h"
#include "model/larkchange.h"
#include "model/larkmodel.h"

#include <QElapsedTimer>
#include <QTest>

#include <climits>
#include <functional>
#include <ctime>

Q_DECLARE_METATYPE(FolderValueDetails)
Q_DECLARE_METATYPE(CalendarEntry)

namespace {

FolderValueDetails recurring(int type, int interval = 0, int pattern = 0, const QString &end = QString())
{
    FolderValueDetails d;
    d.recurring_type = type;
    d.recurring_interval = interval;
    d.recurring_pattern = pattern;
    d.recurring_end = end;
    return d;
}

QDate day(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

void setTimeZone(const QByteArray &tz)
{
    if (tz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", tz);
    tzset();
}

// A model with date folders and top-level items, built in code.
struct CalendarFixture
{
    LarkModel m;

    LarkGid folder(LarkGid gid, const QString &name, bool tickler = false, int type = LarkFolder::Date)
    {
        LarkFolder f;
        f.gid = gid;
        f.name = name;
        f.type = quint8(type);
        f.show_in_tickler = tickler;
        m.folders.insert(gid, f);
        return gid;
    }
    LarkGid item(const QString &text) { return m.appendTopLevelItem(text, 1); }
    void value(LarkGid item, LarkGid folder, const QString &text, const FolderValueDetails &d = {})
    {
        m.setFolderValue(item, folder, text);
        m.setFolderValueDetails(item, folder, d);
    }
};

// What the index counts from, as sorted lines: every value based in 2024.
QStringList indexedValues(const CalendarValueIndex &index)
{
    QStringList out;
    index.forEachValueBasedIn(QDate(2024, 1, 1), 366,
                              [&](int k, LarkGid item, LarkGid folder, const QString &text, const QString &itemText,
                                  const FolderValueDetails &) {
                                  out << QStringLiteral("%1|%2|%3|%4|%5").arg(k).arg(item).arg(folder).arg(text,
                                                                                                          itemText);
                              });
    out.sort();
    return out;
}

QList<QDate> datesOf(const QList<CalendarEntry> &entries)
{
    QList<QDate> out;
    for (const CalendarEntry &e : entries)
        out.append(e.date);
    return out;
}

} // namespace

class TestCalendarEntries : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setTimeZone(m_savedTz); }
    void initTestCase() { m_savedTz = qgetenv("TZ"); }

    void recurrence_data();
    void recurrence();
    void appointmentTimesOfValue_data();
    void appointmentTimesOfValue();
    void baseDateReading_data();
    void baseDateReading();
    void entryOfPlainDueDate();
    void slotThroughTheSpringGap();
    void multiDaySpanIntoTheRange();
    void recurringSpanFromBeforeTheRange();
    void collectionOrderAndTicklerFirst();
    void keptIndexFollowsEdits();
    void damagedValuesAreBoundedAndQuick();
    void emptyResults();
    void entryOrderWithinADay_data();
    void entryOrderWithinADay();
    void weekStart_data();
    void weekStart();
    void clockTexts_data();
    void clockTexts();

private:
    QByteArray m_savedTz;
};

void TestCalendarEntries::recurrence_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QDate>("base");
    QTest::addColumn<FolderValueDetails>("details");
    QTest::addColumn<QDate>("candidate");
    QTest::addColumn<bool>("occurs");

    struct Row
    {
        const char *name;
        const char *base;
        FolderValueDetails details;
        const char *candidate;
        bool occurs;
    };
    using D = FolderValueDetails;
    const QList<Row> rows = {
        {"not recurring, even on the base", "2024-03-01", recurring(D::NotRecurring), "2024-03-01", false},
        {"unknown type", "2024-03-01", recurring(7), "2024-03-02", false},
        {"before the base", "2024-03-01", recurring(D::Daily), "2024-02-29", false},
        {"base past its end", "2024-03-01", recurring(D::Daily, 1, 0, "2024-02-01"), "2024-03-01", true},
        {"daily/3 on 4th", "2024-03-01", recurring(D::Daily, 3), "2024-03-04", true},
        {"daily/3 on 7th", "2024-03-01", recurring(D::Daily, 3), "2024-03-07", true},
        {"daily/3 on 10th", "2024-03-01", recurring(D::Daily, 3), "2024-03-10", true},
        {"daily/3 not 5th", "2024-03-01", recurring(D::Daily, 3), "2024-03-05", false},
        {"daily/3 on its end", "2024-03-01", recurring(D::Daily, 3, 0, "2024-03-07"), "2024-03-07", true},
        {"daily/3 past its end", "2024-03-01", recurring(D::Daily, 3, 0, "2024-03-07"), "2024-03-10", false},
        {"end as M/d/yyyy", "2024-03-01", recurring(D::Daily, 3, 0, "3/7/2024"), "2024-03-10", false},
        {"unreadable end is no end", "2024-03-01", recurring(D::Daily, 1, 0, "soon"), "2030-01-01", true},
        {"interval 0 is every day", "2024-03-01", recurring(D::Daily, 0), "2024-03-02", true},
        {"negative interval is every day", "2024-03-01", recurring(D::Daily, -3), "2024-03-02", true},
        {"daily INT_MAX", "2024-03-01", recurring(D::Daily, INT_MAX), "2024-03-02", false},
        {"weekly Mon+Wed/2 Monday 18th", "2024-03-06", recurring(D::Weekly, 2, 5), "2024-03-18", true},
        {"weekly Mon+Wed/2 Wednesday 20th", "2024-03-06", recurring(D::Weekly, 2, 5), "2024-03-20", true},
        {"weekly Mon+Wed/2 not Monday 11th", "2024-03-06", recurring(D::Weekly, 2, 5), "2024-03-11", false},
        {"weekly Mon+Wed/2 not Tuesday 19th", "2024-03-06", recurring(D::Weekly, 2, 5), "2024-03-19", false},
        {"weekly Sunday/2 on 17th", "2024-03-03", recurring(D::Weekly, 2, 64), "2024-03-17", true},
        {"weekly Sunday/2 not 10th", "2024-03-03", recurring(D::Weekly, 2, 64), "2024-03-10", false},
        {"weekly empty mask, base", "2024-03-06", recurring(D::Weekly, 1, 0), "2024-03-06", true},
        {"weekly empty mask recurs on the base's weekday", "2024-03-06", recurring(D::Weekly, 1, 0), "2024-03-13", true},
        {"weekly empty mask, not another weekday", "2024-03-06", recurring(D::Weekly, 1, 0), "2024-03-14", false},
        {"weekly INT_MAX", "2024-03-06", recurring(D::Weekly, INT_MAX, 127), "2024-03-13", false},
        {"monthly 31st to Feb 29", "2024-01-31", recurring(D::MonthlyByDate), "2024-02-29", true},
        {"monthly 31st to Mar 31", "2024-01-31", recurring(D::MonthlyByDate), "2024-03-31", true},
        {"monthly 31st to Apr 30", "2024-01-31", recurring(D::MonthlyByDate), "2024-04-30", true},
        {"monthly 31st to Feb 28 2025", "2024-01-31", recurring(D::MonthlyByDate), "2025-02-28", true},
        {"monthly 31st not Feb 28 2024", "2024-01-31", recurring(D::MonthlyByDate), "2024-02-28", false},
        {"monthly 31st not Apr 29", "2024-01-31", recurring(D::MonthlyByDate), "2024-04-29", false},
        {"monthly 30th to Feb 28", "2025-01-30", recurring(D::MonthlyByDate), "2025-02-28", true},
        {"monthly 30th not Mar 31", "2025-01-30", recurring(D::MonthlyByDate), "2025-03-31", false},
        {"monthly/2 skips a month", "2024-01-15", recurring(D::MonthlyByDate, 2), "2024-02-15", false},
        {"monthly/2 every other", "2024-01-15", recurring(D::MonthlyByDate, 2), "2024-03-15", true},
        {"second Tuesday in Feb", "2024-01-09", recurring(D::MonthlyByWeekday), "2024-02-13", true},
        {"second Tuesday not first", "2024-01-09", recurring(D::MonthlyByWeekday), "2024-02-06", false},
        {"fifth Friday in May", "2024-03-29", recurring(D::MonthlyByWeekday), "2024-05-31", true},
        {"fifth Friday in Aug", "2024-03-29", recurring(D::MonthlyByWeekday), "2024-08-30", true},
        {"fifth Friday not fourth", "2024-03-29", recurring(D::MonthlyByWeekday), "2024-04-26", false},
        {"third business day", "2024-01-03", recurring(D::MonthlyByBusinessDay), "2024-02-05", true},
        {"third business day not 2nd", "2024-01-03", recurring(D::MonthlyByBusinessDay), "2024-02-02", false},
        {"Saturday base is Friday's K", "2024-06-15", recurring(D::MonthlyByBusinessDay), "2024-07-12", true},
        {"Saturday base not K+1", "2024-06-15", recurring(D::MonthlyByBusinessDay), "2024-07-15", false},
        {"business day never a weekend", "2024-06-15", recurring(D::MonthlyByBusinessDay), "2024-07-13", false},
        {"yearly leap day to Feb 28", "2024-02-29", recurring(D::Yearly), "2025-02-28", true},
        {"yearly leap day not Feb 28 of a leap year", "2024-02-29", recurring(D::Yearly), "2028-02-28", false},
        {"yearly leap day on Feb 29", "2024-02-29", recurring(D::Yearly), "2028-02-29", true},
        {"yearly/4 leap day", "2024-02-29", recurring(D::Yearly, 4), "2028-02-29", true},
        {"yearly/4 not a year on", "2024-02-29", recurring(D::Yearly, 4), "2025-02-28", false},
        {"yearly INT_MAX", "2024-02-29", recurring(D::Yearly, INT_MAX), "2028-02-29", false},
        // Days on which clocks change: date arithmetic must not drift by an hour.
        {"daily over spring change", "2026-03-28", recurring(D::Daily), "2026-03-29", true},
        {"daily after spring change", "2026-03-28", recurring(D::Daily), "2026-03-30", true},
        {"daily on autumn change", "2026-03-28", recurring(D::Daily), "2026-10-25", true},
        {"daily after autumn change", "2026-03-28", recurring(D::Daily), "2026-10-26", true},
        {"daily/7 over spring change", "2026-03-01", recurring(D::Daily, 7), "2026-03-08", true},
        {"daily/7 into November", "2026-03-01", recurring(D::Daily, 7), "2026-11-01", true},
    };
    for (const QByteArray &tz : {QByteArray(), QByteArray("Europe/Berlin"), QByteArray("America/New_York")}) {
        for (const Row &r : rows) {
            QTest::addRow("%s%s%s", r.name, tz.isEmpty() ? "" : " @", tz.constData())
                << tz << day(r.base) << r.details << day(r.candidate) << r.occurs;
        }
    }
}

void TestCalendarEntries::recurrence()
{
    QFETCH(QByteArray, tz);
    QFETCH(QDate, base);
    QFETCH(FolderValueDetails, details);
    QFETCH(QDate, candidate);
    QFETCH(bool, occurs);
    setTimeZone(tz);
    QCOMPARE(recurrenceOccursOn(base, details, candidate), occurs);

    // The range scan must agree with the single-day test.
    CalendarFixture f;
    const LarkGid folder = f.folder(10, QStringLiteral("Dates"));
    const LarkGid item = f.item(QStringLiteral("r"));
    f.value(item, folder, base.toString(Qt::ISODate), details);
    const QList<QDate> shown = datesOf(entriesInRange(f.m, candidate, candidate));
    const bool onBase = candidate == base;
    QCOMPARE(!shown.isEmpty(), occurs || onBase);
}

void TestCalendarEntries::appointmentTimesOfValue_data()
{
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("endSlot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<bool>("hasTime");

    const QString plain = QStringLiteral("2024-03-10");
    const QString timed = QStringLiteral("2024-03-10 08:15-09:45");
    QTest::newRow("no details") << 0 << 0 << plain << QTime() << QTime() << false;
    QTest::newRow("slots 97 and 109") << 97 << 109 << plain << QTime(8, 0) << QTime(9, 0) << true;
    QTest::newRow("slots win over text") << 97 << 109 << timed << QTime(8, 0) << QTime(9, 0) << true;
    QTest::newRow("first and last slot") << 1 << 288 << plain << QTime(0, 0) << QTime(23, 55) << true;
    QTest::newRow("slot 289 lets the text speak") << 289 << 0 << timed << QTime(8, 15) << QTime(9, 45) << true;
    QTest::newRow("text replaces the end slot") << 0 << 109 << timed << QTime(8, 15) << QTime(9, 45) << true;
    QTest::newRow("text start only") << 0 << 0 << QStringLiteral("2024-03-10 08:15") << QTime(8, 15) << QTime()
                                     << true;
    QTest::newRow("end slot without a start") << 0 << 109 << plain << QTime() << QTime(9, 0) << false;
    QTest::newRow("unreadable text time") << 0 << 0 << QStringLiteral("2024-03-10 xx:yy-09:45") << QTime()
                                          << QTime(9, 45) << false;
    QTest::newRow("hour 25") << 0 << 0 << QStringLiteral("2024-03-10 25:00") << QTime() << QTime() << false;
    QTest::newRow("spring gap slot 31") << 31 << 0 << QStringLiteral("2026-03-29") << QTime(2, 30) << QTime()
                                        << true;
}

void TestCalendarEntries::appointmentTimesOfValue()
{
    QFETCH(int, startSlot);
    QFETCH(int, endSlot);
    QFETCH(QString, text);
    FolderValueDetails d;
    d.start_time = startSlot;
    d.end_time = endSlot;
    QFETCH(bool, hasTime);
    // Outputs start out wrong so that a missed write shows.
    QTime start(1, 1), end(1, 1);
    bool timed = !hasTime;
    appointmentTimes(d, text, &start, &end, &timed);
    QTEST(start, "start");
    QTEST(end, "end");
    QCOMPARE(timed, hasTime);
    appointmentTimes(d, text, nullptr, nullptr, nullptr); // any output may be left out
}

void TestCalendarEntries::baseDateReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("program's form") << QStringLiteral("2024-05-01") << QDate(2024, 5, 1);
    QTest::newRow("with times") << QStringLiteral("2024-05-01 09:00-10:30") << QDate(2024, 5, 1);
    QTest::newRow("M/d/yyyy") << QStringLiteral("5/1/2024") << QDate(2024, 5, 1);
    QTest::newRow("MM/dd/yyyy") << QStringLiteral("05/01/2024") << QDate(2024, 5, 1);
    QTest::newRow("ISO with time") << QStringLiteral("2024-05-01T09:00:00") << QDate(2024, 5, 1);
    QTest::newRow("month 13") << QStringLiteral("2024-13-45") << QDate();
    QTest::newRow("Feb 30") << QStringLiteral("2023-02-30") << QDate();
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("words") << QStringLiteral("next Tuesday") << QDate();
    QTest::newRow("long junk") << QString(10000, QLatin1Char('7')) << QDate();
}

void TestCalendarEntries::baseDateReading()
{
    QFETCH(QString, text);
    QTEST(calendarBaseDate(text), "date");
}

void TestCalendarEntries::entryOfPlainDueDate()
{
    CalendarFixture f;
    const LarkGid due = f.folder(12, QStringLiteral("Due Dates"));
    const LarkGid item = f.item(QStringLiteral("File taxes"));
    f.value(item, due, QStringLiteral("2024-03-10"));
    const QList<CalendarEntry> entries = entriesInRange(f.m, QDate(2024, 3, 1), QDate(2024, 3, 31));
    QCOMPARE(entries.size(), 1);
    const CalendarEntry &e = entries.first();
    QCOMPARE(e.itemGid, item);
    QCOMPARE(e.folderGid, due);
    QCOMPARE(e.date, QDate(2024, 3, 10));
    QCOMPARE(e.itemText, QStringLiteral("File taxes"));
    QCOMPARE(e.folderName, QStringLiteral("Due Dates"));
    QVERIFY(!e.hasTime);
    QVERIFY(!e.startTime.isValid());
    QVERIFY(!e.endTime.isValid());
    QVERIFY(!e.inTicklerFolder);

    // A value in a folder that is not a date folder is no entry, nor is a
    // value of a date folder whose record is gone.
    const LarkGid text = f.folder(13, QStringLiteral("Notes"), false, LarkFolder::Text);
    f.value(item, text, QStringLiteral("2024-03-11"));
    QCOMPARE(entriesInRange(f.m, QDate(2024, 3, 1), QDate(2024, 3, 31)).size(), 1);
}

void TestCalendarEntries::slotThroughTheSpringGap()
{
    for (const QByteArray &tz : {QByteArray("Europe/Berlin"), QByteArray("America/New_York")}) {
        setTimeZone(tz);
        CalendarFixture f;
        const LarkGid appts = f.folder(4, QStringLiteral("Appointments"));
        const LarkGid item = f.item(QStringLiteral("Night train"));
        FolderValueDetails d;
        d.start_time = 31;
        f.value(item, appts, QStringLiteral("2026-03-29"), d);
        const QList<CalendarEntry> entries = entriesInRange(f.m, QDate(2026, 3, 29), QDate(2026, 3, 29));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().startTime, QTime(2, 30));
        QCOMPARE(formatTime(entries.first().startTime), QStringLiteral("2:30a"));
    }
}

void TestCalendarEntries::multiDaySpanIntoTheRange()
{
    CalendarFixture f;
    const LarkGid dates = f.folder(10, QStringLiteral("Dates"));
    const LarkGid item = f.item(QStringLiteral("Conference"));
    FolderValueDetails d;
    d.multi_days = 2;
    f.value(item, dates, QStringLiteral("2024-04-30"), d);
    QCOMPARE(datesOf(entriesInRange(f.m, QDate(2024, 5, 1), QDate(2024, 5, 31))),
             (QList<QDate>{QDate(2024, 5, 1), QDate(2024, 5, 2)}));
    QCOMPARE(datesOf(entriesInRange(f.m, QDate(2024, 4, 1), QDate(2024, 5, 31))),
             (QList<QDate>{QDate(2024, 4, 30), QDate(2024, 5, 1), QDate(2024, 5, 2)}));
    QVERIFY(entriesInRange(f.m, QDate(2024, 5, 3), QDate(2024, 5, 31)).isEmpty());
    d.multi_days = -5; // a negative span is a one-day entry
    f.m.setFolderValueDetails(item, dates, d);
    QCOMPARE(datesOf(entriesInRange(f.m, QDate(2024, 4, 1), QDate(2024, 5, 31))), QList<QDate>{QDate(2024, 4, 30)});
}

void TestCalendarEntries::recurringSpanFromBeforeTheRange()
{
    // A weekly three-day stay from Friday: the occurrence that starts on the
    // Friday before the range still covers its first days; base days come
    // before recurring ones.
    CalendarFixture f;
    const LarkGid dates = f.folder(10, QStringLiteral("Dates"));
    const LarkGid item = f.item(QStringLiteral("Weekend away"));
    FolderValueDetails d = recurring(FolderValueDetails::Weekly, 1, 1 << 4);
    d.multi_days = 2;
    f.value(item, dates, QStringLiteral("2024-03-01"), d);
    QCOMPARE(datesOf(entriesInRange(f.m, QDate(2024, 3, 2), QDate(2024, 3, 9))),
             (QList<QDate>{QDate(2024, 3, 2), QDate(2024, 3, 3), QDate(2024, 3, 8), QDate(2024, 3, 9)}));
    QCOMPARE(datesOf(entriesInRange(f.m, QDate(2024, 3, 10), QDate(2024, 3, 10))), QList<QDate>{QDate(2024, 3, 10)});
}

void TestCalendarEntries::collectionOrderAndTicklerFirst()
{
    CalendarFixture f;
    const LarkGid start = f.folder(10, QStringLiteral("Start Dates"));
    const LarkGid due = f.folder(12, QStringLiteral("Due Dates"));
    const LarkGid tickler = f.folder(14, QStringLiteral("Follow Up"), true);
    const LarkGid a = f.item(QStringLiteral("A"));
    const LarkGid b = f.item(QStringLiteral("B"));
    const LarkGid c = f.item(QStringLiteral("C"));
    f.value(a, due, QStringLiteral("2024-03-05"));
    f.value(a, start, QStringLiteral("2024-03-04"));
    f.value(b, tickler, QStringLiteral("2024-03-06"));
    f.value(c, tickler, QStringLiteral("2024-03-02"));
    f.value(c, start, QStringLiteral("2024-03-01"));

    const QList<CalendarEntry> entries = entriesInRange(f.m, QDate(2024, 3, 1), QDate(2024, 3, 31));
    QList<QPair<LarkGid, LarkGid>> order;
    for (const CalendarEntry &e : entries)
        order.append({e.itemGid, e.folderGid});
    // Tickler entries first in collection order, then the rest: items in
    // outline order, each item's folders in folder-table order.
    const QList<QPair<LarkGid, LarkGid>> expected = {{b, tickler}, {c, tickler}, {a, start}, {a, due}, {c, start}};
    QCOMPARE(order, expected);
    QVERIFY(entries.at(0).inTicklerFolder && entries.at(1).inTicklerFolder && !entries.at(2).inTicklerFolder);
}

// The index kept from edit to edit holds what one read afresh holds, however
// the records of the last item in it come and go, and the items after an edit
// are found where the one before left them.
void TestCalendarEntries::keptIndexFollowsEdits()
{
    CalendarFixture f;
    const LarkGid start = f.folder(10, QStringLiteral("Start Dates"));
    const LarkGid due = f.folder(12, QStringLiteral("Due Dates"));
    const LarkGid a = f.item(QStringLiteral("A"));
    const LarkGid b = f.item(QStringLiteral("B"));
    f.value(a, due, QStringLiteral("2024-03-05"));
    f.value(b, due, QStringLiteral("2024-03-06"));
    f.value(b, start, QStringLiteral("2024-03-01"));
    CalendarValueIndex kept;
    kept.rebuild(f.m);

    LarkGid d = 0;
    LarkGid e = 0;
    const QList<QPair<const char *, std::function<void()>>> edits = {
        {"a new item dated", [&] { d = f.item(QStringLiteral("D")); f.value(d, due, QStringLiteral("2024-04-01")); }},
        {"its value edited", [&] { f.value(d, due, QStringLiteral("2024-04-02")); }},
        {"its text edited", [&] { f.m.mutableItem(d)->text = QStringLiteral("D2"); }},
        {"a second value for it", [&] { f.value(d, start, QStringLiteral("2024-03-30")); }},
        {"one of its values cleared", [&] { f.m.clearFolderValue(d, start); }},
        {"all its values cleared", [&] { f.m.clearFolderValue(d, due); }},
        {"dated again", [&] { f.value(d, start, QStringLiteral("2024-05-01")); }},
        {"an earlier item given a second value", [&] { f.value(a, start, QStringLiteral("2024-02-01")); }},
        {"the new item edited after that", [&] { f.value(d, start, QStringLiteral("2024-05-02")); }},
        {"another new item and the last removed",
         [&] {
             e = f.item(QStringLiteral("E"));
             f.value(e, due, QStringLiteral("2024-06-01"));
             f.m.removeItem(d);
         }},
        {"the newest edited", [&] { f.value(e, due, QStringLiteral("2024-06-02")); }},
    };
    for (const auto &[what, edit] : edits) {
        const LarkModel before = f.m;
        edit();
        kept.applyValues(f.m, LarkChange::between(before, f.m));
        CalendarValueIndex fresh;
        fresh.rebuild(f.m);
        QVERIFY2(indexedValues(kept) == indexedValues(fresh), what);
        QCOMPARE(kept.valueCount(), fresh.valueCount());
    }
    // Put back in outline order, the kept index lists the entries as a fresh one.
    kept.apply(f.m, LarkChange());
    CalendarValueIndex fresh;
    fresh.rebuild(f.m);
    const QDate from(2024, 1, 1), to(2024, 12, 31);
    QCOMPARE(datesOf(kept.entriesInRange(from, to)), datesOf(fresh.entriesInRange(from, to)));
}

void TestCalendarEntries::damagedValuesAreBoundedAndQuick()
{
    CalendarFixture f;
    const LarkGid dates = f.folder(10, QStringLiteral("Dates"));
    const auto add = [&](const QString &text, const FolderValueDetails &d) {
        f.value(f.item(QStringLiteral("x")), dates, text, d);
    };
    add(QStringLiteral("2024-13-45"), {});
    add(QString(), {});
    add(QString(10240, QLatin1Char('9')), {});
    add(QStringLiteral("2024-03-01") + QString(10240, QLatin1Char(' ')), {}); // still a date
    FolderValueDetails huge;
    huge.multi_days = 2000000000;
    add(QStringLiteral("2024-03-01"), huge);
    FolderValueDetails hugeDaily = recurring(FolderValueDetails::Daily);
    hugeDaily.multi_days = 2000000000;
    add(QStringLiteral("1900-01-01"), hugeDaily);
    add(QStringLiteral("2024-03-01"), recurring(FolderValueDetails::Daily, INT_MAX));
    add(QStringLiteral("2024-03-01"), recurring(FolderValueDetails::Yearly, INT_MAX));
    f.m.setFolderValue(f.item(QStringLiteral("null")), dates, QVariant());

    QElapsedTimer timer;
    timer.start();
    const QList<CalendarEntry> entries = entriesInRange(f.m, QDate(2024, 3, 1), QDate(2024, 4, 11));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    qsizetype perDay[42] = {};
    for (const CalendarEntry &e : entries)
        ++perDay[QDate(2024, 3, 1).daysTo(e.date)];
    // The long text on 1 March; the huge span every day; the daily value with
    // a huge span its base and the 367 occurrences that reach the day when each
    // is cut a year deep; the INT_MAX intervals their base only.
    QCOMPARE(perDay[0], 1 + 1 + (1 + 367) + 1 + 1);
    QCOMPARE(perDay[41], 1 + (1 + 367));
}

void TestCalendarEntries::emptyResults()
{
    CalendarFixture f;
    const LarkGid dates = f.folder(10, QStringLiteral("Dates"));
    f.value(f.item(QStringLiteral("x")), dates, QStringLiteral("2024-03-01"));
    QVERIFY(entriesInRange(f.m, QDate(2024, 3, 2), QDate(2024, 3, 1)).isEmpty());
    QVERIFY(entriesInRange(f.m, QDate(), QDate(2024, 3, 1)).isEmpty());
    f.m.folders[dates].type = LarkFolder::Text;
    QVERIFY(entriesInRange(f.m, QDate(2024, 3, 1), QDate(2024, 3, 1)).isEmpty());
}

void TestCalendarEntries::entryOrderWithinADay_data()
{
    QTest::addColumn<CalendarEntry>("a");
    QTest::addColumn<CalendarEntry>("b");
    QTest::addColumn<bool>("aFirst");
    QTest::addColumn<bool>("bFirst");

    const auto entry = [](bool tickler, QTime start, LarkGid folder, const char *text, LarkGid gid) {
        CalendarEntry e;
        e.inTicklerFolder = tickler;
        e.startTime = start;
        e.hasTime = start.isValid();
        e.folderGid = folder;
        e.itemText = QString::fromLatin1(text);
        e.itemGid = gid;
        return e;
    };
    const QTime none;
    QTest::newRow("tickler before timed") << entry(true, none, 9, "z", 9) << entry(false, QTime(7, 0), 1, "a", 1)
                                          << true << false;
    QTest::newRow("timed before untimed") << entry(false, QTime(23, 0), 9, "z", 9) << entry(false, none, 1, "a", 1)
                                          << true << false;
    QTest::newRow("earlier start first") << entry(false, QTime(8, 0), 9, "z", 9)
                                         << entry(false, QTime(9, 0), 1, "a", 1) << true << false;
    QTest::newRow("equal starts compare equal") << entry(false, QTime(8, 0), 9, "z", 9)
                                                << entry(false, QTime(8, 0), 1, "a", 1) << false << false;
    QTest::newRow("untimed by folder") << entry(false, none, 1, "z", 9) << entry(false, none, 2, "a", 1) << true
                                       << false;
    QTest::newRow("then text, case-sensitive") << entry(false, none, 1, "Zebra", 9) << entry(false, none, 1, "apple", 1)
                                               << true << false;
    QTest::newRow("then gid") << entry(false, none, 1, "a", 1) << entry(false, none, 1, "a", 2) << true << false;
    QTest::newRow("tickler with times by time") << entry(true, QTime(8, 0), 9, "z", 9)
                                                << entry(true, QTime(9, 0), 1, "a", 1) << true << false;
}

void TestCalendarEntries::entryOrderWithinADay()
{
    QFETCH(CalendarEntry, a);
    QFETCH(CalendarEntry, b);
    QTEST(calendarEntryLess(a, b), "aFirst");
    QTEST(calendarEntryLess(b, a), "bFirst");
}

void TestCalendarEntries::weekStart_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("start");
    QTest::newRow("Sunday, weeks from Sunday") << QDate(2024, 3, 3) << 7 << QDate(2024, 3, 3);
    QTest::newRow("Saturday, weeks from Sunday") << QDate(2024, 3, 9) << 7 << QDate(2024, 3, 3);
    QTest::newRow("stored 0 is Sunday too") << QDate(2024, 3, 9) << 0 << QDate(2024, 3, 3);
    QTest::newRow("Sunday, weeks from Monday") << QDate(2024, 3, 3) << 1 << QDate(2024, 2, 26);
    QTest::newRow("Monday, weeks from Monday") << QDate(2024, 3, 4) << 1 << QDate(2024, 3, 4);
    QTest::newRow("Friday, weeks from Saturday") << QDate(2024, 3, 8) << 6 << QDate(2024, 3, 2);
}

void TestCalendarEntries::weekStart()
{
    QFETCH(QDate, date);
    QFETCH(int, firstDay);
    QTEST(weekStartOf(date, firstDay), "start");
}

void TestCalendarEntries::clockTexts_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("9:05") << QTime(9, 5) << QTime() << QStringLiteral("9:05a");
    QTest::newRow("12:30") << QTime(12, 30) << QTime() << QStringLiteral("12:30p");
    QTest::newRow("0:15") << QTime(0, 15) << QTime() << QStringLiteral("12:15a");
    QTest::newRow("23:59") << QTime(23, 59) << QTime() << QStringLiteral("11:59p");
    QTest::newRow("range") << QTime(12, 0) << QTime(13, 30) << QStringLiteral("12:00p-1:30p");
    QTest::newRow("invalid end") << QTime(9, 0) << QTime() << QStringLiteral("9:00a");
}

void TestCalendarEntries::clockTexts()
{
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QTEST(formatTimeRange(start, end), "text");
}

QTEST_GUILESS_MAIN(TestCalendarEntries)
#include "tst_calendarentries.moc"
