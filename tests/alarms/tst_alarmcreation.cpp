// Reading lead times and expanding a new alarm with its template's lead-time
// and follow-up alarms, without any window.

#include "alarms/alarmcreation.h"

#include <QTest>

#include <ctime>

namespace {

// Builds a template with id 4, the id the tests put in their requests. The two lists go in as raw
// text, so splitting and reading them is left to the code under test.
NamedAlarm templateWith(bool invoke, const QString &before, const QString &after)
{
    NamedAlarm templ;
    templ.id = 4;
    templ.name = QStringLiteral("Meeting");
    templ.invokeAtEvent = invoke;
    templ.alarmsBefore = before;
    templ.alarmsAfter = after;
    return templ;
}

// Flattens each alarm to "id trigger note template item", so one comparison covers the number of
// alarms, their order and these five fields.
QStringList described(const QList<ItemAlarm> &alarms)
{
    QStringList lines;
    for (const ItemAlarm &alarm : alarms)
        lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(alarm.id)
                         .arg(alarmTriggerText(alarm.trigger), alarm.note)
                         .arg(alarm.namedAlarmId)
                         .arg(alarm.itemGid));
    return lines;
}

} // namespace

// The parser is checked first on its own, then through requestedAlarms(), which gets a request and
// a template and hands back the alarms. Functions ending in _data supply the rows for the test of
// the same name.
class TestAlarmCreation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Berlin's clock, for a real spring-forward night.
        qputenv("TZ", "Europe/Berlin");
        // qputenv() only changes the environment; tzset() makes the C library read it. It runs
        // once, before a test builds a local QDateTime.
        tzset();
    }

    // 0 doubles as the answer for text that cannot be read, so an unknown unit, rubbish and
    // overflow all expect it.
    void offsetMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::addRow("bare minutes") << "90" << 90;
        QTest::addRow("hours short") << "2h" << 120;
        QTest::addRow("a day") << "1 day" << 1440;
        QTest::addRow("hours and minutes") << "2 hours 30 min" << 150;
        QTest::addRow("decimal hours") << "1.5 hours" << 90;
        // No space is needed between number and unit: 1 × 60 + 30 = 90.
        QTest::addRow("run together") << "1h30m" << 90;
        QTest::addRow("mins") << "5 mins" << 5;
        QTest::addRow("the import's form") << " 15 Min " << 15;
        QTest::addRow("days and hours") << "1d 2hrs" << 1560;
        // Rounded to the nearest minute; cutting it off would give 0, the same as unreadable text.
        QTest::addRow("rounded") << "0.75 min" << 1;
        QTest::addRow("month") << "1 month" << 0;
        QTest::addRow("words") << "abc" << 0;
        // The whole text must make sense; the readable "5 min" in front is not kept.
        QTest::addRow("unit and rubbish") << "5 min later" << 0;
        QTest::addRow("beyond 32 bits") << "99999999999" << 0;
        // The number fits 32 bits but the product does not: 2000000 × 1440 = 2880000000, above
        // 2147483647.
        QTest::addRow("total beyond 32 bits") << "2000000 days" << 0;
        QTest::addRow("largest") << "2147483647" << 2147483647;
        // A negative offset passes here; the list parser is what drops it.
        QTest::addRow("negative") << "-5" << -5;
        QTest::addRow("empty") << "" << 0;
    }

    void offsetMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(parseAlarmOffsetMinutes(text), minutes);
    }

    void offsetList()
    {
        // Entries that come out as zero or less are left out, whether written so or unreadable;
        // only 10 remains.
        QCOMPARE(parseAlarmOffsetList(QStringLiteral("0, -5, abc, 10")), QList<int>{10});
        // Repeats and order are kept, and the gap between two commas adds nothing.
        QCOMPARE(parseAlarmOffsetList(QStringLiteral("5 min, 5 min,,1 hour")), (QList<int>{5, 5, 60}));
        QCOMPARE(parseAlarmOffsetList(QStringLiteral("  ")), QList<int>{});
    }

    void expanding_data()
    {
        QTest::addColumn<bool>("hasTemplate");
        QTest::addColumn<bool>("invoke");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("alarms");
        QTest::addRow("simple") << false << true << "" << ""
                                << QStringList{"0 2026-05-04T10:00:00 Call 0 77"};
        // Without invokeAtEvent the event itself gets no alarm. Lead times keep the list's order,
        // not the clock's, and notes give minutes: "1 hour" becomes 60 min.
        QTest::addRow("lead times only")
            << true << false << "15 min, 1 hour" << ""
            << QStringList{"0 2026-05-04T09:45:00 Call (15 min before) 4 77",
                           "1 2026-05-04T09:00:00 Call (60 min before) 4 77"};
        QTest::addRow("at the event first")
            << true << true << "15 min" << ""
            << QStringList{"0 2026-05-04T10:00:00 Call 4 77", "1 2026-05-04T09:45:00 Call (15 min before) 4 77"};
        QTest::addRow("follow-ups") << true << false << "" << "10"
                                    << QStringList{"0 2026-05-04T10:10:00 Call (10 min after) 4 77"};
        // A template that asks for nothing yields no alarm, not a fallback at the event.
        QTest::addRow("nothing to add") << true << false << "" << "" << QStringList{};
    }

    void expanding()
    {
        QFETCH(bool, hasTemplate);
        QFETCH(bool, invoke);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, alarms);
        const NamedAlarm templ = templateWith(invoke, before, after);
        NewAlarmRequest request;
        request.templateId = hasTemplate ? 4 : 0;
        request.item = 77;
        request.event = QDateTime(QDate(2026, 5, 4), QTime(10, 0));
        request.text = QStringLiteral("Call");
        QCOMPARE(described(requestedAlarms(0, request, hasTemplate ? &templ : nullptr)), alarms);
    }

    void gapEventKeepsItsTimes()
    {
        // 02:30 does not exist on 29 March 2026 here; what was set is kept and
        // rings after the gap.
        const NamedAlarm templ = templateWith(true, QStringLiteral("15 min"), QStringLiteral("1 hour"));
        NewAlarmRequest request;
        request.templateId = 4;
        request.event = QDateTime(QDate(2026, 3, 29), QTime(2, 30));
        // Guards the premise: in a zone without this gap 02:30 would be valid and the test would
        // prove nothing.
        QVERIFY(!request.event.isValid());
        request.text = QStringLiteral("Early");
        // The offsets count from the 02:30 that was set: less 15 minutes is 02:15, plus 60 is
        // 03:30. The last field is 0 as the request names no item.
        QCOMPARE(described(requestedAlarms(0, request, &templ)), (QStringList{"0 2026-03-29T02:30:00 Early 4 0",
                                               "1 2026-03-29T02:15:00 Early (15 min before) 4 0",
                                               "2 2026-03-29T03:30:00 Early (60 min after) 4 0"}));
    }

};

QTEST_GUILESS_MAIN(TestAlarmCreation)
#include "tst_alarmcreation.moc"
