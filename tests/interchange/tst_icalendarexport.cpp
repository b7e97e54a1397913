// The calendar file: every event line for its value, the details that become alarm
// and recurrence lines, the content-line rules, and libical reading a varied export.

#include "interchange/icalendarexport.h"
#include "model/calendarentries.h"
#include "modelfixture.h"

#include <QTemporaryDir>
#include <QMap>
#include <QTest>

extern "C" {
#include <libical/ical.h>
}

using fixture::addFolder;
using fixture::addItem;

namespace {

// Pins the three values that would differ from one run or machine to the next, so whole lines can
// be compared. The version shows up in PRODID, the host after the @ of each UID, and the UTC time
// as DTSTAMP: 08:30:15 on 1 February 2024 becomes 20240201T083015Z.
ICalendarStamp fixedStamp()
{
    ICalendarStamp s;
    s.version = QStringLiteral("9.8.7");
    s.host = QStringLiteral("deskhost");
    s.stamp = QDateTime(QDate(2024, 2, 1), QTime(8, 30, 15), Qt::UTC);
    return s;
}

// The physical lines of the file; every one must end with CR LF.
QStringList linesOf(const QByteArray &bytes)
{
    // Decoding comes before any unfolding, so a character cut in two by a fold would already be
    // spoiled here and the later text comparisons would fail. A bare line feed is no separator and
    // stays inside its line.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    // The split leaves an empty piece after the final CR LF, which is dropped. Text after the last
    // CR LF would remain as one more line and upset an exact comparison.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The content lines, continuation lines joined back.
QStringList unfolded(const QByteArray &bytes)
{
    // Undoes the folding by dropping exactly one leading space from a continuation, so a second
    // space belongs to the text. A first line that starts with a space has nothing to join and is
    // kept as it is.
    QStringList out;
    for (const QString &line : linesOf(bytes)) {
        if (line.startsWith(QLatin1Char(' ')) && !out.isEmpty())
            out.last() += line.mid(1);
        else
            out.append(line);
    }
    return out;
}

// The content lines of the events only, BEGIN:VEVENT to END:VEVENT of each.
QStringList eventLines(const QByteArray &bytes)
{
    QStringList out;
    bool inside = false;
    // The flag is set before the append and cleared after it, which keeps both the BEGIN and the
    // END line. An alarm nested in an event stays in the list, while the calendar header and any
    // VTODO fall out.
    for (const QString &line : unfolded(bytes)) {
        if (line == QLatin1String("BEGIN:VEVENT"))
            inside = true;
        if (inside)
            out.append(line);
        if (line == QLatin1String("END:VEVENT"))
            inside = false;
    }
    return out;
}

// Returns every match in file order, so comparing the result with a one-element list also proves
// that the line was not written twice.
QStringList linesStarting(const QStringList &lines, const QString &prefix)
{
    QStringList out;
    for (const QString &line : lines)
        if (line.startsWith(prefix))
            out.append(line);
    return out;
}

// One item in the Appointments folder with the value and details.
LarkModel appointment(const QString &value, const FolderValueDetails &details = {}, const QString &text = "Dentist")
{
    // Folder 4 and item 7 are fixed, which is why tests built on this model expect the UID
    // larkspan-7-4. Empty details are not stored at all, so a plain value is exported from a node
    // without a details entry.
    LarkModel m;
    addFolder(m, 4, QStringLiteral("Appointments"));
    LarkNode &n = addItem(m, 7, text);
    n.folderValues.insert(4, value);
    if (!details.isEmpty())
        n.valueDetails.insert(4, details);
    return m;
}

// Slots count five-minute steps from 1 at midnight, and 0 stands for no slot. Slot 109 is 108 * 5
// = 540 minutes, or 09:00, and slot 127 is 126 * 5 = 630 minutes, or 10:30.
FolderValueDetails timeSlots(int start, int end)
{
    FolderValueDetails d;
    d.start_time = start;
    d.end_time = end;
    return d;
}

// The type codes, as the tests below use them: 0 none, 1 daily, 2 weekly, 3 monthly on the date, 4
// monthly on a weekday such as the first Tuesday, 5 monthly on a business day, 6 yearly. An empty
// end means the recurrence has no last day.
FolderValueDetails recurrence(int type, int interval, const QString &end)
{
    FolderValueDetails d;
    d.recurring_type = type;
    d.recurring_interval = interval;
    d.recurring_end = end;
    return d;
}

// Copies the text out of the buffer libical manages, so the result outlives the component the time
// came from. A plain date gives eight digits and a date with a time adds T and six more, so
// comparing these texts also tells all-day from timed.
QString icalTimeText(icaltimetype t)
{
    return QString::fromLatin1(icaltime_as_ical_string(t));
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once for each row.
class TestICalendarExport : public QObject
{
    Q_OBJECT
private slots:
    void dentistEvent();
    void eventDates_data();
    void eventDates();
    void recurrenceAndAlarm_data();
    void recurrenceAndAlarm();
    void summaryAndDescription();
    void oneEventPerCalendarFolder();
    void emptyDocument();
    void dueDatesAreTasks();
    void folding_data();
    void folding();
    void escaping();
    void libicalReadsVariedExport();
    void recurrencesRepeatOnTheSameDays_data();
    void recurrencesRepeatOnTheSameDays();
};

void TestICalendarExport::dentistEvent()
{
    // The whole event is compared, so the order of the lines counts as well as their text. Other
    // tests rely on that order when they look at a fixed distance from the UID line.
    const QByteArray out = buildICalendarText(appointment(QStringLiteral("2024-03-05 10:00-11:00")), fixedStamp());
    QCOMPARE(eventLines(out), (QStringList{"BEGIN:VEVENT", "UID:larkspan-7-4@deskhost", "DTSTAMP:20240201T083015Z",
                                           "DTSTART:20240305T100000", "DTEND:20240305T110000", "SUMMARY:Dentist",
                                           "CATEGORIES:Appointments", "END:VEVENT"}));
    QVERIFY(!out.contains("\n\n"));
    QCOMPARE(out.count("\n"), out.count("\r\n")); // no bare line feed anywhere
    // eventLines drops the calendar around the events, so its opening and closing lines are
    // checked on the raw bytes, line ends included.
    QVERIFY(out.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Larkspan//9.8.7//EN\r\n"));
    QVERIFY(out.endsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
}

void TestICalendarExport::eventDates_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("endSlot");
    QTest::addColumn<QString>("start"); // empty: no event
    QTest::addColumn<QString>("end");
    const QString none;
    QTest::newRow("timed") << "2024-03-05 09:00-10:30" << 0 << 0 << "DTSTART:20240305T090000"
                           << "DTEND:20240305T103000";
    // DTEND is exclusive in iCalendar: the end is the first day no longer covered. A single day on
    // the 5th therefore ends on the 6th, and the range from the 5th to the 7th in the next row
    // ends on the 8th.
    QTest::newRow("all day") << "2024-03-05" << 0 << 0 << "DTSTART;VALUE=DATE:20240305"
                             << "DTEND;VALUE=DATE:20240306";
    QTest::newRow("range") << "2024-03-05 to 2024-03-07" << 0 << 0 << "DTSTART;VALUE=DATE:20240305"
                           << "DTEND;VALUE=DATE:20240308";
    // April has no 31st, so the end is ignored and the value counts as the single day of the 29th.
    // A range that runs backwards, in the next row, shrinks to its first day in the same way.
    QTest::newRow("range ending on no real day") << "2024-04-29 to 2024-04-31" << 0 << 0
                                                 << "DTSTART;VALUE=DATE:20240429" << "DTEND;VALUE=DATE:20240430";
    QTest::newRow("range ending before its start") << "2024-03-07 to 2024-03-05" << 0 << 0
                                                   << "DTSTART;VALUE=DATE:20240307" << "DTEND;VALUE=DATE:20240308";
    // Text after a good date that is neither a range nor a time range is ignored, and the day is
    // still exported.
    QTest::newRow("date and other text") << "2024-03-05 later" << 0 << 0 << "DTSTART;VALUE=DATE:20240305"
                                         << "DTEND;VALUE=DATE:20240306";
    // The date must be a real day written year first. Otherwise there is no event at all, rather
    // than one on a guessed day.
    QTest::newRow("month first") << "3/5/2024" << 0 << 0 << none << none;
    QTest::newRow("no such day") << "2024-02-30" << 0 << 0 << none << none;
    // A time range of the right shape with an impossible hour or minute drops the whole event. It
    // does not fall back to an all-day one, unlike the other trailing text above.
    QTest::newRow("hour out of range") << "2024-03-05 25:00-26:00" << 0 << 0 << none << none;
    QTest::newRow("minute out of range") << "2024-03-05 10:00-10:61" << 0 << 0 << none << none;
    // An end that is not later than the start belongs to the next day: 22:00-01:00 ends on the 6th
    // at 01:00. An end equal to the start follows the same rule, so 10:00-10:00 lasts a full 24
    // hours.
    QTest::newRow("end past midnight") << "2024-03-05 22:00-01:00" << 0 << 0 << "DTSTART:20240305T220000"
                                       << "DTEND:20240306T010000";
    QTest::newRow("end at the start") << "2024-03-05 10:00-10:00" << 0 << 0 << "DTSTART:20240305T100000"
                                      << "DTEND:20240306T100000";
    QTest::newRow("slots") << "2024-03-05" << 109 << 127 << "DTSTART:20240305T090000" << "DTEND:20240305T103000";
    // A start slot without an end slot gives an event of one hour. Slot 283 is 282 * 5 = 1410
    // minutes, or 23:30, so in the next row that hour runs over into the following day.
    QTest::newRow("start slot alone") << "2024-03-05" << 109 << 0 << "DTSTART:20240305T090000"
                                      << "DTEND:20240305T100000";
    QTest::newRow("late start slot alone") << "2024-03-05" << 283 << 0 << "DTSTART:20240305T233000"
                                           << "DTEND:20240306T003000";
    // The last slot of a day is 288, at 23:55. Slot 289 would be minute 1440, which is no time of
    // this day, so it is ignored and the event stays all-day.
    QTest::newRow("slot past the day") << "2024-03-05" << 289 << 0 << "DTSTART;VALUE=DATE:20240305"
                                       << "DTEND;VALUE=DATE:20240306";
    // Slots only fill in for a value that has no times of its own. They also leave a range of days
    // alone, as the next row shows.
    QTest::newRow("text times win over slots") << "2024-03-05 14:00-15:00" << 109 << 127
                                               << "DTSTART:20240305T140000" << "DTEND:20240305T150000";
    QTest::newRow("range keeps its days over slots") << "2024-03-05 to 2024-03-06" << 109 << 127
                                                     << "DTSTART;VALUE=DATE:20240305" << "DTEND;VALUE=DATE:20240307";
}

void TestICalendarExport::eventDates()
{
    QFETCH(QString, value);
    QFETCH(int, startSlot);
    QFETCH(int, endSlot);
    QFETCH(QString, start);
    QFETCH(QString, end);
    const QStringList lines = eventLines(buildICalendarText(appointment(value, timeSlots(startSlot, endSlot)), fixedStamp()));
    // A row without a start expects no event lines whatsoever. The lines found are joined into the
    // failure message so that an unwanted event can be seen there.
    if (start.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('|')));
        return;
    }
    QCOMPARE(linesStarting(lines, "DTSTART"), QStringList{start});
    QCOMPARE(linesStarting(lines, "DTEND"), QStringList{end});
}

void TestICalendarExport::recurrenceAndAlarm_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("recurrenceEnd");
    QTest::addColumn<int>("warningDays");
    QTest::addColumn<QString>("rule"); // empty: no RRULE line
    QTest::addColumn<QString>("trigger"); // empty: no alarm
    const QString day = QStringLiteral("2024-03-05");
    const QString timed = QStringLiteral("2024-03-05 10:00-11:00");
    // The warning is given in days and written in minutes: 2 * 1440 = 2880. The yearly row below
    // has one day and so 1440.
    QTest::newRow("two days' warning") << day << 0 << 0 << "" << 2 << "" << "TRIGGER:-PT2880M";
    QTest::newRow("weekly, all day") << day << 2 << 3 << "2025-01-01" << 0
                                     << "RRULE:FREQ=WEEKLY;INTERVAL=3;UNTIL=20250101" << "";
    // UNTIL has to be of the same kind as DTSTART, a date for all-day events and a date with a
    // time for timed ones. The time is the last second of the end day, so an occurrence on that
    // day at 10:00 is still included.
    QTest::newRow("weekly, timed") << timed << 2 << 3 << "2025-01-01" << 0
                                   << "RRULE:FREQ=WEEKLY;INTERVAL=3;UNTIL=20250101T235959" << "";
    // The value itself has no time here; the test function adds the start slot for this row,
    // recognised by its name. UNTIL must then take the timed form even though the text is a bare
    // date.
    QTest::newRow("timed by slots") << day << 1 << 0 << "2025-01-01" << 0 << "RRULE:FREQ=DAILY;UNTIL=20250101T235959"
                                    << "";
    // An interval of 0 or 1 writes no INTERVAL part, since 1 is what iCalendar assumes without it.
    QTest::newRow("interval 1") << day << 1 << 1 << "" << 0 << "RRULE:FREQ=DAILY" << "";
    QTest::newRow("monthly") << day << 3 << 2 << "" << 0 << "RRULE:FREQ=MONTHLY;INTERVAL=2" << "";
    QTest::newRow("yearly") << day << 6 << 0 << "" << 1 << "RRULE:FREQ=YEARLY" << "TRIGGER:-PT1440M";
    // An end that is not a real date written year first is left out, and the rule goes on without
    // UNTIL. The recurrence itself is kept.
    QTest::newRow("end month first") << day << 1 << 0 << "3/5/2025" << 0 << "RRULE:FREQ=DAILY" << "";
    QTest::newRow("end no real day") << day << 1 << 0 << "2025-02-30" << 0 << "RRULE:FREQ=DAILY" << "";
    // Type 0 means no recurrence, so an interval and an end left in the details have no effect.
    QTest::newRow("not recurring") << day << 0 << 3 << "2025-01-01" << 0 << "" << "";
    // 2024-03-05 is the first Tuesday of its month and its third business day.
    QTest::newRow("weekday of month") << day << 4 << 1 << "" << 0 << "RRULE:FREQ=MONTHLY;BYDAY=1TU" << "";
    // BYDAY lists all five weekdays and BYSETPOS picks the third of them in the month. For March
    // 2024 these are Friday the 1st, Monday the 4th and Tuesday the 5th, so the start is the
    // third.
    QTest::newRow("business day") << day << 5 << 2 << "" << 0
                                  << "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=3;INTERVAL=2" << "";
    // 2 March 2024 is a Saturday, so the count stops at the business day before it, Friday the
    // 1st, which is number 1.
    QTest::newRow("business day, start on a weekend") << "2024-03-02" << 5 << 1 << "" << 0
                                                      << "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1" << "";
    // 1 June 2024 is a Saturday with no business day before it in the month. The position would be
    // 0, which BYSETPOS does not allow, so no rule is written; the event itself is not what this
    // row checks.
    QTest::newRow("business day, no business day before a weekend start")
        << "2024-06-01" << 5 << 1 << "" << 0 << "" << "";
}

void TestICalendarExport::recurrenceAndAlarm()
{
    QFETCH(QString, value);
    QFETCH(int, type);
    QFETCH(int, interval);
    QFETCH(QString, recurrenceEnd);
    QFETCH(int, warningDays);
    QFETCH(QString, rule);
    QFETCH(QString, trigger);
    FolderValueDetails d = recurrence(type, interval, recurrenceEnd);
    d.advance_warning = warningDays;
    // The table has no column for slots, so this row is picked out by its tag. Renaming the row
    // without changing this line would turn it into an all-day case and its expected UNTIL would
    // no longer match.
    if (QTest::currentDataTag() == QByteArray("timed by slots"))
        d.start_time = 109;
    const QStringList lines = eventLines(buildICalendarText(appointment(value, d), fixedStamp()));
    QCOMPARE(linesStarting(lines, "RRULE"), rule.isEmpty() ? QStringList() : QStringList{rule});
    if (trigger.isEmpty()) {
        QVERIFY(!lines.contains("BEGIN:VALARM"));
        return;
    }
    const qsizetype at = lines.indexOf("BEGIN:VALARM");
    // A missing alarm gives -1, and index 0 is the BEGIN:VEVENT line, so a nested alarm must lie
    // beyond both.
    QVERIFY(at > 0);
    // Six lines are taken, one more than the alarm has, to show that the alarm comes last inside
    // its event.
    QCOMPARE(lines.mid(at, 6), (QStringList{"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Dentist", trigger,
                                            "END:VALARM", "END:VEVENT"}));
}

void TestICalendarExport::summaryAndDescription()
{
    LarkModel m;
    addFolder(m, 4, QStringLiteral("Appointments"));
    addFolder(m, 20, QStringLiteral("Place"), false, LarkFolder::Text);
    // Eight more text folders, 30 to 37, are more than a description takes. Folder 31 gets an
    // empty value below and is skipped without using up a place.
    for (LarkGid g = 30; g < 38; ++g)
        addFolder(m, g, QStringLiteral("F%1").arg(g), false, LarkFolder::Text);
    LarkNode &empty = addItem(m, 7, QString());
    empty.folderValues.insert(4, QStringLiteral("2024-03-05"));
    LarkNode &rich = addItem(m, 8, QStringLiteral("Check-up\nbring the card"));
    rich.folderValues.insert(4, QStringLiteral("2024-03-06"));
    rich.folderValues.insert(20, QStringLiteral("Main St, 4"));
    // Folder 25 is never added to the model, so this value has no name to stand under and must not
    // appear in the description.
    rich.folderValues.insert(25, QStringLiteral("in a folder the document lacks"));
    for (LarkGid g = 30; g < 38; ++g)
        rich.folderValues.insert(g, g == 31 ? QString() : QStringLiteral("v%1").arg(g));
    const QStringList lines = eventLines(buildICalendarText(m, fixedStamp()));

    // The empty item takes the folder name, and nothing describes it.
    const qsizetype first = lines.indexOf("UID:larkspan-7-4@deskhost");
    QVERIFY(first > 0);
    // Counting from the UID line, DTSTAMP, DTSTART and DTEND come first, then SUMMARY at 4 and
    // CATEGORIES at 5. CATEGORIES following directly shows that no DESCRIPTION was written between
    // them.
    QCOMPARE(lines.at(first + 4), QStringLiteral("SUMMARY:Appointments"));
    QCOMPARE(lines.at(first + 5), QStringLiteral("CATEGORIES:Appointments"));

    // The first line is the summary; the whole text and six other values describe it.
    const QStringList all = lines;
    QVERIFY(all.contains("SUMMARY:Check-up"));
    const QStringList described = linesStarting(all, "DESCRIPTION:");
    QCOMPARE(described.size(), 1);
    // Place and folders 30, 32, 33, 34 and 35 make up the six values, so 36 and 37 are left out.
    // The calendar folder's own value is not repeated. Line breaks are written as a backslash and
    // n, and the comma in the address is escaped.
    QCOMPARE(described.first(),
             QStringLiteral("DESCRIPTION:Check-up\\nbring the card\\nPlace: Main St\\, 4\\nF30: v30\\nF32: v32\\nF33: "
                            "v33\\nF34: v34\\nF35: v35"));
}

void TestICalendarExport::oneEventPerCalendarFolder()
{
    LarkModel m;
    addFolder(m, 4, QStringLiteral("Appointments"));
    addFolder(m, 12, QStringLiteral("Follow Up"), true);
    addFolder(m, 13, QStringLiteral("Due"), false); // not shown in the tickler: not exported
    // One item with values in three folders. The folder number is part of the UID, so the two
    // exported events of item 7 remain distinct to a program that imports them.
    LarkNode &n = addItem(m, 7, QStringLiteral("Call back"));
    n.folderValues.insert(4, QStringLiteral("2024-03-05"));
    n.folderValues.insert(12, QStringLiteral("2024-03-08"));
    n.folderValues.insert(13, QStringLiteral("2024-03-09"));
    // A document without folder 4 still exports its values, under a made-up name.
    LarkModel orphan;
    addItem(orphan, 9, QStringLiteral("Lost")).folderValues.insert(4, QStringLiteral("2024-03-05"));

    const QStringList lines = eventLines(buildICalendarText(m, fixedStamp()));
    QCOMPARE(linesStarting(lines, "UID:"),
             (QStringList{"UID:larkspan-7-4@deskhost", "UID:larkspan-7-12@deskhost"}));
    QCOMPARE(linesStarting(lines, "CATEGORIES:"), (QStringList{"CATEGORIES:Appointments", "CATEGORIES:Follow Up"}));
    QCOMPARE(linesStarting(eventLines(buildICalendarText(orphan, fixedStamp())), "CATEGORIES:"),
             QStringList{"CATEGORIES:Folder 4"});
}

// A to-do's due date goes out as a task that other calendars list as one:
// libical reads a VTODO with its DUE day (or time) and whether it is done.
void TestICalendarExport::dueDatesAreTasks()
{
    LarkModel m;
    addFolder(m, 4, QStringLiteral("Appointments"));
    addFolder(m, 12, QStringLiteral("Due Dates"));
    addItem(m, 7, QStringLiteral("Pay the rent")).folderValues.insert(12, QStringLiteral("2026-12-22"));
    LarkNode &done = addItem(m, 8, QStringLiteral("Send cards\nto the family"));
    // The time range has a start and an end, but a task has only one due time: the start, 09:30,
    // is expected below. The summary is again just the first line of the text.
    done.folderValues.insert(12, QStringLiteral("2026-12-20 09:30-10:00"));
    done.done = true;
    // An empty value gives no task, so two tasks are expected from three items.
    addItem(m, 9, QStringLiteral("Someday")).folderValues.insert(12, QString());

    const QByteArray out = buildICalendarText(m, fixedStamp());
    icalcomponent *calendar = icalparser_parse_string(out.constData());
    QVERIFY(calendar);
    // libical does not reject a file over a bad line; it puts an error property into the component
    // instead. A parsed calendar alone proves little, so the errors are counted too.
    QCOMPARE(icalcomponent_count_errors(calendar), 0);
    QCOMPARE(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 0);
    QMap<QString, QString> tasks;
    for (icalcomponent *todo = icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT); todo;
         todo = icalcomponent_get_next_component(calendar, ICAL_VTODO_COMPONENT)) {
        icalproperty *status = icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
        // A missing STATUS counts as open, which is why the pointer is tested first. The texts are
        // copied into the map because the component that owns them is freed before the
        // comparisons.
        tasks.insert(QString::fromUtf8(icalcomponent_get_summary(todo)),
                     icalTimeText(icalcomponent_get_due(todo)) + QLatin1Char(' ')
                         + (status && icalproperty_get_status(status) == ICAL_STATUS_COMPLETED ? "done" : "open"));
    }
    icalcomponent_free(calendar);
    QCOMPARE(tasks.size(), 2);
    QCOMPARE(tasks.value(QStringLiteral("Pay the rent")), icalTimeText(icaltime_from_string("20261222")) + " open");
    QCOMPARE(tasks.value(QStringLiteral("Send cards")), icalTimeText(icaltime_from_string("20261220T093000")) + " done");
}

void TestICalendarExport::emptyDocument()
{
    LarkModel m;
    addFolder(m, 4, QStringLiteral("Appointments"));
    // The item is in the calendar folder but has no date. The calendar must still be complete,
    // with its header and END line and nothing between them.
    addItem(m, 7, QStringLiteral("Undated")).folderValues.insert(4, QString());
    QCOMPARE(linesOf(buildICalendarText(m, fixedStamp())),
             (QStringList{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Larkspan//9.8.7//EN", "CALSCALE:GREGORIAN",
                          "X-WR-CALNAME:Larkspan", "END:VCALENDAR"}));
}

void TestICalendarExport::folding_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("folded");
    // No physical line holds more than 75 octets, a continuation's space included.
    const QByteArray a75(75, 'a');
    const QByteArray a74(74, 'a');
    QTest::newRow("75 octets") << QString(75, 'a') << a75 + "\r\n";
    QTest::newRow("76 octets") << QString(76, 'a') << a75 + "\r\n a\r\n";
    // The first line takes 75 octets and a continuation only 74, its space being the 75th. So 160
    // splits into 75 + 74 + 11.
    QTest::newRow("three lines") << QString(160, 'a')
                                 << a75 + "\r\n " + a74 + "\r\n " + QByteArray(11, 'a') + "\r\n";
    QTest::newRow("continuation full") << QString(75 + 74, 'a') << a75 + "\r\n " + a74 + "\r\n";
    // é is two octets; its first would be octet 75.
    QTest::newRow("character across the fold") << QString(74, 'a') + QString::fromUtf8("é") + "z"
                                                << QByteArray(74, 'a') + "\r\n " + "\xc3\xa9z\r\n";
    // Here 73 + 2 octets fill the line exactly, so the character stays and only the z moves on.
    QTest::newRow("character ending at the fold") << QString(73, 'a') + QString::fromUtf8("é") + "z"
                                                  << QByteArray(73, 'a') + "\xc3\xa9\r\n z\r\n";
    // The second line holds its space and 73 letters, 74 octets in all. The two octets of the
    // character would make 76, so it moves whole to a third line.
    QTest::newRow("character across a continuation's fold")
        << QString(75 + 73, 'a') + QString::fromUtf8("é")
        << a75 + "\r\n " + QByteArray(73, 'a') + "\r\n \xc3\xa9\r\n";
    QTest::newRow("empty") << QString() << QByteArray("\r\n");
}

void TestICalendarExport::folding()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, folded);
    // The buffer already holds a line, to show that the new one is appended and that its width is
    // counted from its own start and not from the start of the buffer.
    QByteArray out = "X\r\n";
    appendFoldedLine(out, line);
    QCOMPARE(out, "X\r\n" + folded);
}

void TestICalendarExport::escaping()
{
    // A CR LF in the text becomes a single escaped line break, not two. The backslash must be
    // doubled without doubling those added for the comma and semicolon.
    QCOMPARE(escapeICalText(QStringLiteral("a,b;c\\d\r\ne")), QStringLiteral("a\\,b\\;c\\\\d\\ne"));
    const QStringList lines =
        eventLines(buildICalendarText(appointment("2024-03-05", {}, QStringLiteral("Lunch; Anna, Bo\\")), fixedStamp()));
    QVERIFY(lines.contains("SUMMARY:Lunch\\; Anna\\, Bo\\\\"));
}

// A hundred values of every kind, with long and non-ASCII texts that fold, read back
// by libical: as many events as values, each with the start, end and rule written.
void TestICalendarExport::libicalReadsVariedExport()
{
    // What libical should read back for one event. The defaults stand for an event that does not
    // recur; the empty until stands for a rule without an end.
    struct Expected
    {
        QString start, end, summary;
        icalrecurrencetype_frequency freq = ICAL_NO_RECURRENCE;
        int interval = 1;
        QString until;
    };
    LarkModel m;
    addFolder(m, 4, QStringLiteral("Appointments"));
    addFolder(m, 12, QStringLiteral("Tickler; one, two"), true);
    QHash<QString, Expected> expected;
    const QDate base(2024, 1, 1);
    // Kept in step with types below, entry by entry, so that one index gives both the stored code
    // and the frequency libical should report. Types 4 and 5 are missing here and are covered by
    // the recurrence tests.
    const icalrecurrencetype_frequency freqs[] = {ICAL_DAILY_RECURRENCE, ICAL_WEEKLY_RECURRENCE,
                                                  ICAL_MONTHLY_RECURRENCE, ICAL_YEARLY_RECURRENCE};
    const int types[] = {1, 2, 3, 6};
    for (int i = 0; i < 100; ++i) {
        const LarkGid gid = 100 + i;
        const LarkGid folder = i % 2 ? 12 : 4;
        const QDate d = base.addDays(i * 3);
        const QString ds = d.toString("yyyy-MM-dd");
        // Hours run from 6 to 22, so the end one hour later is at most 23:45 and stays on the same
        // day.
        const int hour = 6 + i % 17;
        QString text = QStringLiteral("Event %1, with; marks\\ and é ✓").arg(i);
        // The 120 accented letters take 240 octets, enough to force several folds through
        // two-octet characters. The second line must not reach the summary.
        if (i % 7 == 0)
            text += QStringLiteral(" and a long tail") + QString(120, QChar(0x00e9)) + QStringLiteral("\nsecond line");
        LarkNode &n = addItem(m, gid, text);
        Expected e;
        e.summary = text.section('\n', 0, 0);
        FolderValueDetails details;
        bool timed = true;
        switch (i % 5) {
        case 0:
            n.folderValues.insert(folder, QStringLiteral("%1 %2:15-%3:45").arg(ds).arg(hour, 2, 10, QChar('0')).arg(hour + 1, 2, 10, QChar('0')));
            e.start = d.toString("yyyyMMdd") + QStringLiteral("T%1%2").arg(hour, 2, 10, QChar('0')).arg("1500");
            e.end = d.toString("yyyyMMdd") + QStringLiteral("T%1%2").arg(hour + 1, 2, 10, QChar('0')).arg("4500");
            break;
        case 1:
            n.folderValues.insert(folder, ds);
            e.start = d.toString("yyyyMMdd");
            // The expected ends are exclusive, one day after the last day covered. The range case
            // below ends 1 + i % 4 days after its start and so expects 2 + i % 4.
            e.end = d.addDays(1).toString("yyyyMMdd");
            timed = false;
            break;
        case 2:
            n.folderValues.insert(folder, ds + QStringLiteral(" to ") + d.addDays(1 + i % 4).toString("yyyy-MM-dd"));
            e.start = d.toString("yyyyMMdd");
            e.end = d.addDays(2 + i % 4).toString("yyyyMMdd");
            timed = false;
            break;
        case 3:
            n.folderValues.insert(folder, ds);
            // Twelve slots make an hour, counted from 1, so hour 9 gives slot 109. Six more slots
            // are half an hour, matched by adding 3000 to the hhmmss number: 90000 becomes 93000,
            // padded to 093000.
            details.start_time = 1 + hour * 12; // on the hour
            details.end_time = 1 + hour * 12 + 6;
            e.start = d.toString("yyyyMMdd") + QStringLiteral("T%1").arg(hour * 10000, 6, 10, QChar('0'));
            e.end = d.toString("yyyyMMdd") + QStringLiteral("T%1").arg(hour * 10000 + 3000, 6, 10, QChar('0'));
            break;
        default:
            n.folderValues.insert(folder, ds + QStringLiteral(" (moved)"));
            e.start = d.toString("yyyyMMdd");
            e.end = d.addDays(1).toString("yyyyMMdd");
            timed = false;
        }
        if (i % 3 == 0) {
            details.recurring_type = types[(i / 3) % 4];
            details.recurring_interval = 1 + i % 4;
            e.freq = freqs[(i / 3) % 4];
            e.interval = 1 + i % 4;
            if (i % 2 == 0) {
                const QDate until = d.addYears(1);
                details.recurring_end = until.toString("yyyy-MM-dd");
                // The until text follows the event's kind, so timed has to be settled by the
                // switch above before this line uses it.
                e.until = until.toString("yyyyMMdd") + (timed ? QStringLiteral("T235959") : QString());
            }
        }
        details.advance_warning = i % 4;
        if (!details.isEmpty())
            n.valueDetails.insert(folder, details);
        // Keyed by the full UID, since the events are looked up by what libical reads and not by
        // their order in the file.
        expected.insert(QStringLiteral("larkspan-%1-%2@deskhost").arg(gid).arg(folder), e);
    }
    const QByteArray out = buildICalendarText(m, fixedStamp());

    icalcomponent *calendar = icalparser_parse_string(out.constData());
    QVERIFY(calendar);
    QCOMPARE(icalcomponent_count_errors(calendar), 0);
    int events = 0;
    for (icalcomponent *ev = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); ev;
         ev = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ++events;
        const QString uid = QString::fromUtf8(icalcomponent_get_uid(ev));
        // value() would return a default Expected for an unknown UID, so the key is checked first
        // to give a clear failure.
        QVERIFY2(expected.contains(uid), qPrintable(uid));
        const Expected &e = expected.value(uid);
        QCOMPARE(icalTimeText(icalcomponent_get_dtstart(ev)), e.start);
        QCOMPARE(icalTimeText(icalcomponent_get_dtend(ev)), e.end);
        QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(ev)), e.summary);
        icalproperty *rule = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
        // An event without a recurrence must have no rule at all, and there is nothing further to
        // compare for it.
        if (e.freq == ICAL_NO_RECURRENCE) {
            QVERIFY2(!rule, qPrintable(uid));
            continue;
        }
        QVERIFY2(rule, qPrintable(uid));
        const icalrecurrencetype r = icalproperty_get_rrule(rule);
        QCOMPARE(r.freq, e.freq);
        // The cast gives QCOMPARE two operands of the same type. Where the file has no INTERVAL,
        // libical reports 1, which matches the expected 1.
        QCOMPARE(int(r.interval), e.interval);
        QCOMPARE(icaltime_is_null_time(r.until) ? QString() : icalTimeText(r.until), e.until);
    }
    icalcomponent_free(calendar);
    // The loop only sees events that are there; this count is what catches one that was lost.
    QCOMPARE(events, 100);
}

// Each recurrence as libical expands the exported rule, against the days the
// program's own calendar shows it on, over more than a year.
void TestICalendarExport::recurrencesRepeatOnTheSameDays_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("value"); // after the date: a time range, or nothing

    const QDate monday(2024, 1, 8);
    // The pattern has one bit for each weekday from Monday as 1 to Sunday as 64, so 1 | 4 is
    // Monday and Wednesday. The parentheses are needed because | binds more loosely than <<.
    QTest::newRow("weekly Monday and Wednesday") << monday << 2 << 1 << (1 | 4) << "";
    QTest::newRow("every other week, Tuesday to Friday, timed") << monday.addDays(1) << 2 << 2 << (2 | 4 | 8 | 16)
                                                                << " 09:00-10:00";
    QTest::newRow("weekly weekend, from a Saturday") << QDate(2024, 1, 13) << 2 << 3 << (32 | 64) << "";
    QTest::newRow("second Tuesday") << QDate(2024, 1, 9) << 4 << 1 << 0 << "";
    // 29 February 2024 is the fifth Thursday of its month, and many months have no fifth one. Both
    // sides must treat those months alike. The next row starts on a fifth Wednesday, 31 January.
    QTest::newRow("fifth Thursday, timed") << QDate(2024, 2, 29) << 4 << 1 << 0 << " 18:30-19:00";
    QTest::newRow("last days' weekday every third month") << QDate(2024, 1, 31) << 4 << 3 << 0 << "";
    QTest::newRow("first business day") << QDate(2024, 6, 3) << 5 << 1 << 0 << "";
    QTest::newRow("tenth business day, every second month") << QDate(2024, 1, 12) << 5 << 2 << 0 << " 08:00-08:30";
    // 29 February 2024 is the 21st business day of its month. Some later months have more than 21,
    // so a rule for the 21st and one for the last would part ways there.
    QTest::newRow("last business day of a short month") << QDate(2024, 2, 29) << 5 << 1 << 0 << "";
    QTest::newRow("daily every third day") << monday << 1 << 3 << 0 << "";
    QTest::newRow("monthly on the date") << QDate(2024, 1, 15) << 3 << 1 << 0 << "";
}

void TestICalendarExport::recurrencesRepeatOnTheSameDays()
{
    QFETCH(QDate, start);
    QFETCH(int, type);
    QFETCH(int, interval);
    QFETCH(int, pattern);
    QFETCH(QString, value);
    FolderValueDetails details = recurrence(type, interval, QString());
    details.recurring_pattern = pattern;
    const QByteArray out = buildICalendarText(appointment(start.toString("yyyy-MM-dd") + value, details), fixedStamp());

    const QDate last = start.addDays(420);
    // The start day is put in without asking, and the search begins on the day after it.
    QList<QDate> shown{start};
    for (QDate d = start.addDays(1); d <= last; d = d.addDays(1))
        if (recurrenceOccursOn(start, details, d))
            shown.append(d);
    // Guards against a comparison that passes with hardly any days in it, for instance if nothing
    // but the start were found.
    QVERIFY(shown.size() > 3);

    icalcomponent *calendar = icalparser_parse_string(out.constData());
    QVERIFY(calendar);
    QCOMPARE(icalcomponent_count_errors(calendar), 0);
    icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    QVERIFY(event);
    icalproperty *rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    QVERIFY(rule);
    icalrecur_iterator *it = icalrecur_iterator_new(icalproperty_get_rrule(rule), icalcomponent_get_dtstart(event));
    QVERIFY(it);
    QList<QDate> expanded;
    // The rule has no UNTIL and could go on without end, so the loop stops at the first day past
    // the 420-day window. A null time is how libical reports that there are no more occurrences.
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it)) {
        const QDate d(t.year, t.month, t.day);
        if (d > last)
            break;
        expanded.append(d);
    }
    icalrecur_iterator_free(it);
    icalcomponent_free(calendar);
    // Both lists are in ascending order, so a day missing, added or repeated on either side makes
    // them differ.
    QCOMPARE(expanded, shown);
}

// The tests need no window system, so the main function creates only a core application. The moc
// file is included after it because the class with Q_OBJECT is declared in a source file and not
// in a header.
QTEST_GUILESS_MAIN(TestICalendarExport)
#include "tst_icalendarexport.moc"
