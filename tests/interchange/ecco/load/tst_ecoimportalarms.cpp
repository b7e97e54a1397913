/*
 * Tests what becomes of alarms when an Ecco file is imported. Each case has alarmFile sketch the
 * bytes of a small file, imports them through ImportFixture, and compares rows read back by SQL
 * with the expected text. The moments test varies one definition and one dated value from row to
 * row; namedAlarms takes three definitions with names for some of them. The time zone is set
 * first, because Qt Test runs initTestCase before the tests.
 */
#include "ecoimportfixture.h"

#include <QTest>

#include <ctime>

// Ecco's alarm definitions as named alarms, and each alarm reference of a
// dated value as the item alarms of the moments it rings at.
class TestEcoImportAlarms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void moments_data();
    void moments();
    void namedAlarms();
};

namespace {

// One date folder (4) holding one value with that alarm reference, on item 1
// (gid 5), and the definitions 1, 2, ...
QByteArray alarmFile(const QList<ecorec::AlarmDefinition> &definitions, const QDate &date, int startSlot,
                     int reference, const QList<QPair<int, QString>> &named = {})
{
    EcoSketch sketch;
    // A slot counts five-minute steps, with 1 at midnight: 109 is 108 x 5 = 540 minutes, so 09:00.
    // Slot 0 stands for a value without a time.
    sketch.addFolder(appointmentsFolder(date, startSlot, reference));
    SketchItem item;
    item.number = 1;
    item.text = QStringLiteral("Dentist");
    item.refs = {{4, 0}};
    sketch.addItem(item);
    QList<QByteArray> packed;
    const int note = sketch.general(QByteArray("Bring the card"));
    for (ecorec::AlarmDefinition definition : definitions) {
        // The loop works on a copy, so the note a caller gives is replaced here and the caller's
        // definition keeps its own.
        definition.note = note;
        packed.append(ecorec::alarmDefinition(definition));
    }
    // The settings refer to the packed definitions by the number general() returned, as each
    // definition does to its note.
    sketch.settings.u16(190, sketch.general(ecorec::alarmDefinitions(0, packed)));
    if (!named.isEmpty()) {
        QStringList names;
        QList<QPair<int, int>> entries;
        for (const auto &alarm : named) {
            // The index is taken before the name is appended: {3, Later}, {1, Morning}, {3,
            // Latest} become the entries {3, 0}, {1, 1}, {3, 2}.
            entries.append({alarm.first, int(names.size())});
            names.append(alarm.second);
        }
        sketch.settings.u16(192, sketch.general(ecorec::namedAlarmList(8, sketch.builder.addStringList(names), entries)));
    }
    return sketch.build();
}

} // namespace

// Moments are wall-clock times, in a zone with daylight saving.
void TestEcoImportAlarms::initTestCase()
{
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read TZ again; setting the variable alone need not change a zone it has
    // already loaded.
    tzset();
}

void TestEcoImportAlarms::moments_data()
{
    QTest::addColumn<ecorec::AlarmDefinition>("definition");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("reference");
    QTest::addColumn<QStringList>("alarms"); // trigger|fired|named alarm|note
    QTest::addColumn<QString>("warning");

    const QDate march10(2024, 3, 10);
    const QString dentist = QStringLiteral("|1|1|Bring the card");
    // In the fourth field bit 0 is five minutes before and bit 6 an hour before; flag 0x04 adds
    // the event itself. From 09:00 that gives 08:00, 08:55 and 09:00, earliest first.
    QTest::newRow("five minutes, an hour and the event")
        << ecorec::AlarmDefinition{0, 0, 0x04, 1u | (1u << 6), 0, 0, 0, 0} << march10 << 109 << 1
        << QStringList{"2024-03-10T08:00:00" + dentist, "2024-03-10T08:55:00" + dentist,
                       "2024-03-10T09:00:00" + dentist}
        << QString();
    // Fired depends on the import's clock, which moments() sets to noon on 1 January 2026, so 2070
    // still lies ahead.
    QTest::newRow("moments to come are not fired")
        << ecorec::AlarmDefinition{0, 0, 0x04, 1u, 0, 0, 0, 0} << QDate(2070, 3, 10) << 109 << 1
        << QStringList{"2070-03-10T08:55:00|0|1|Bring the card", "2070-03-10T09:00:00|0|1|Bring the card"}
        << QString();
    // Bit 12 is a day before. The time comes from the second field, slot 97 or 08:00, and not from
    // the value's own slot 200, which is 16:35.
    QTest::newRow("a day ahead at the other-days time")
        << ecorec::AlarmDefinition{0, 97, 0, 1u << 12, 0, 0, 0, 0} << march10 << 200 << 1
        << QStringList{"2024-03-09T08:00:00" + dentist} << QString();
    QTest::newRow("a day ahead at midnight without one")
        << ecorec::AlarmDefinition{0, 0, 0, 1u << 12, 0, 0, 0, 0} << march10 << 200 << 1
        << QStringList{"2024-03-09T00:00:00" + dentist} << QString();
    // Slot 25 is 02:00. Bit 9, four hours before, gives 22:00 on the 9th, and so does bit 12 with
    // slot 265 (264 x 5 = 1320 minutes).
    QTest::newRow("two reminders on one moment ring once")
        << ecorec::AlarmDefinition{0, 265, 0, (1u << 9) | (1u << 12), 0, 0, 0, 0} << march10 << 25 << 1
        << QStringList{"2024-03-09T22:00:00" + dentist} << QString();
    // The first field, slot 121, supplies 10:00. The fifth field holds the reminders after the
    // event, where bit 2 is fifteen minutes.
    QTest::newRow("a value without a time takes the definition's")
        << ecorec::AlarmDefinition{121, 0, 0x04, 0, 1u << 2, 0, 0, 0} << march10 << 0 << 1
        << QStringList{"2024-03-10T10:00:00" + dentist, "2024-03-10T10:15:00" + dentist} << QString();
    // Bit 19 is two weeks after. With no time for other days it rings at midnight.
    QTest::newRow("weeks after")
        << ecorec::AlarmDefinition{0, 0, 0, 0, 1u << 19, 0, 0, 0} << march10 << 109 << 1
        << QStringList{"2024-03-24T00:00:00" + dentist} << QString();
    // Clocks in Berlin jump from 02:00 to 03:00 that night, so 02:30 does not exist; it must be
    // stored as written and not moved by an hour.
    QTest::newRow("a moment in the spring gap is kept")
        << ecorec::AlarmDefinition{0, 0, 0x04, 0, 0, 0, 0, 0} << QDate(2024, 3, 31) << 31 << 1
        << QStringList{"2024-03-31T02:30:00" + dentist} << QString();
    QTest::newRow("a missing definition")
        << ecorec::AlarmDefinition{0, 0, 0x04, 0, 0, 0, 0, 0} << march10 << 109 << 12 << QStringList()
        << "Item 1 references missing alarm 12; reference retained";
}

void TestEcoImportAlarms::moments()
{
    QFETCH(ecorec::AlarmDefinition, definition);
    QFETCH(QDate, date);
    QFETCH(int, startSlot);
    QFETCH(int, reference);
    QFETCH(QStringList, alarms);
    QFETCH(QString, warning);
    ImportFixture fixture;
    QVERIFY(fixture.import(alarmFile({definition}, date, startSlot, reference),
                           QDateTime(QDate(2026, 1, 1), QTime(12, 0))));
    QCOMPARE(fixture.rows("SELECT trigger_dt, fired, named_alarm_id, note FROM item_alarms ORDER BY id"), alarms);
    QCOMPARE(fixture.rows("SELECT DISTINCT item_gid FROM item_alarms"),
             alarms.isEmpty() ? QStringList() : QStringList{"5"});
    // The number as the file has it is kept in the metadata, even when no definition answers to
    // it.
    QCOMPARE(fixture.value("SELECT value FROM metadata WHERE key='ecco_item_1_folder_4_alarm'"),
             QString::number(reference));
    if (!warning.isEmpty())
        QVERIFY2(fixture.reader.warnings().contains(warning), qPrintable(fixture.reader.warnings().join('\n')));
    if (reference == 12)
        QCOMPARE(fixture.rows("SELECT id, name FROM named_alarms"), QStringList{"12|Imported alarm 12"});
}

// Named alarms in ascending definition number, the later of two names for one
// number winning; a number only values name gets a name of its own. None may
// launch a program without asking.
void TestEcoImportAlarms::namedAlarms()
{
    // The four flags add up to 60, the value expected in the flags column below. The plain
    // definition has only 0x08, yet its confirm_launch must be 1 as well.
    const ecorec::AlarmDefinition launches{109, 0, 0x04 | 0x08 | 0x10 | 0x20, 1u, 0, 0, 0, 0};
    const ecorec::AlarmDefinition plain{97, 0, 0x08, 0, 0, 0, 0, 0};
    ImportFixture fixture;
    QVERIFY(fixture.import(alarmFile({launches, plain, plain}, QDate(2024, 3, 10), 109, 2,
                                     {{3, "Later"}, {1, "Morning"}, {3, "Latest"}})));
    QCOMPARE(fixture.rows("SELECT id, name, seq, invoke_at_event, dialog_message, play_sound, launch_file, "
                          "confirm_launch, repeat_type, repeat_value, flags, alarms_before, note FROM named_alarms "
                          "ORDER BY seq"),
             QStringList({"1|Morning|0|1|1|1|1|1|0|0|60|5 min|Bring the card",
                          "2|Imported alarm 2|1|0|1|0|0|1|0|0|8||Bring the card",
                          "3|Latest|2|0|1|0|0|1|0|0|8||Bring the card"}));
    const QString packed = fixture.value("SELECT value FROM metadata WHERE key='ecco_alarm_1_definition'");
    // Only the first 22 hex digits, or 11 bytes, are really compared; the rest is taken from the
    // value itself. The imported definition carries the note number alarmFile put in, while
    // launches still has 0.
    QCOMPARE(packed, QString::fromLatin1(ecorec::alarmDefinition(launches).toHex()).left(22) + packed.mid(22));
    QCOMPARE(packed.size(), 42);
    QCOMPARE(packed, packed.toLower());
}

QTEST_GUILESS_MAIN(TestEcoImportAlarms)
#include "tst_ecoimportalarms.moc"
