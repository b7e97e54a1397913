#include "ecotestsupport.h"

#include "interchange/ecco/ecodecode.h"

#include <QTest>

// Alarm definitions (their packed bytes decoded, the lead times as text) and
// the named alarms that pick them.
class TestEcoAlarms : public QObject
{
    Q_OBJECT
private slots:
    void leadTimes_data();
    void leadTimes();
    void definitions_data();
    void definitions();
    void definitionTexts();
    void namedAlarms();
};

namespace {

QString describe(const EcoAlarmDefinition &d)
{
    return QStringLiteral("event %1 other %2 flags %3 before '%4' after '%5'%6%7%8%9%10")
        .arg(d.eventSlot)
        .arg(d.otherDaysSlot)
        .arg(d.flags, 2, 16, QLatin1Char('0'))
        .arg(d.beforeText, d.afterText, d.ringsAtEvent() ? QStringLiteral(" ring") : QString(),
             d.showsMessage() ? QStringLiteral(" message") : QString(),
             d.playsSound() ? QStringLiteral(" sound") : QString(),
             d.launchesFile() ? QStringLiteral(" launch") : QString(),
             d.confirmsLaunch() ? QStringLiteral(" confirm") : QString());
}

// Record 7 naming the definition table 30 and the named-alarm list 31.
EcoFileBuilder withSettings(int settingsSize = 200)
{
    EcoBytes settings(settingsSize);
    if (settingsSize >= 192)
        settings.u16(190, 30);
    if (settingsSize >= 194)
        settings.u16(192, 31);
    EcoFileBuilder builder;
    builder.setGeneral(7, settings);
    return builder;
}

} // namespace

void TestEcoAlarms::leadTimes_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("bit 0") << 0x01u << "5 min";
    QTest::newRow("bits 0, 6, 12, 18") << ((1u << 0) | (1u << 6) | (1u << 12) | (1u << 18))
                                       << "5 min, 60 min, 1440 min, 10080 min";
    QTest::newRow("none") << 0u << "";
    QTest::newRow("bits 24 to 31 add nothing") << 0xFF000000u << "";
    QTest::newRow("every bit") << 0xFFFFFFFFu
                               << "5 min, 10 min, 15 min, 30 min, 45 min, 90 min, 60 min, 120 min, 180 min, 240 min, "
                                  "300 min, 360 min, 1440 min, 2880 min, 4320 min, 5760 min, 7200 min, 8640 min, "
                                  "10080 min, 20160 min, 30240 min, 40320 min, 50400 min, 60480 min";
}

void TestEcoAlarms::leadTimes()
{
    QFETCH(quint32, mask);
    QFETCH(QString, text);
    QCOMPARE(eccoLeadTimesText(mask), text);
}

void TestEcoAlarms::definitions_data()
{
    QTest::addColumn<int>("settingsSize");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("definitions"); // "k: description"
    QTest::addColumn<QStringList>("warnings");

    const QByteArray raw = QByteArray("\x0d\x02\x01", 3) + QByteArray(18, '\0');
    QTest::newRow("0D 02 01") << 200 << ecorec::alarmDefinitions(0, {raw}).bytes()
                              << QStringList{"1: event 13 other 129 flags 01 before '' after ''"} << QStringList();
    const QByteArray flags = ecorec::alarmDefinition({97, 265, 0x7C, 0, 0, 0, 0, 0});
    QTest::newRow("every flag") << 200 << ecorec::alarmDefinitions(0, {flags}).bytes()
                                << QStringList{"1: event 97 other 265 flags 7e before '' after '' ring message sound "
                                               "launch confirm"}
                                << QStringList();
    const QByteArray unknown = ecorec::alarmDefinition({109, 0, 0x04, 1u | (1u << 24), 1u << 6, 0, 0, 0});
    QTest::newRow("unknown reminder bits") << 200 << ecorec::alarmDefinitions(0, {unknown}).bytes()
                                           << QStringList{"1: event 109 other 0 flags 04 before '5 min' after '60 min' "
                                                          "ring"}
                                           << QStringList{"Alarm 1 has unknown reminder bits; packed definition "
                                                          "retained"};
    const QByteArray plain = ecorec::alarmDefinition({1, 0, 0, 0, 0, 0, 0, 0});
    const QByteArray second = ecorec::alarmDefinition({2, 0, 0, 0, 0, 0, 0, 0});
    QTest::newRow("slot count 1 holds none")
        << 200 << EcoBytes(ecorec::alarmDefinitions(0, {plain, second})).u16(1, 1).bytes() << QStringList()
        << QStringList();
    QTest::newRow("slot count 3 holds two")
        << 200 << EcoBytes(ecorec::alarmDefinitions(0, {plain, second, plain, plain})).u16(1, 3).bytes()
        << QStringList{"1: event 1 other 0 flags 00 before '' after ''", "2: event 2 other 0 flags 00 before '' after ''"}
        << QStringList();
    QTest::newRow("a base offset")
        << 200 << ecorec::alarmDefinitions(5, {plain, second}).bytes()
        << QStringList{"1: event 1 other 0 flags 00 before '' after ''", "2: event 2 other 0 flags 00 before '' after ''"}
        << QStringList();
    QTest::newRow("a definition past the end")
        << 200 << ecorec::alarmDefinitions(0, {plain, second}).bytes().left(8 + 21 * 3 - 1)
        << QStringList{"1: event 1 other 0 flags 00 before '' after ''"} << QStringList();
    QTest::newRow("record 7 of 191 bytes")
        << 191 << ecorec::alarmDefinitions(0, {plain}).bytes() << QStringList() << QStringList();
    QTest::newRow("another type") << 200 << EcoBytes(ecorec::alarmDefinitions(0, {plain})).u8(0, 22).bytes()
                                  << QStringList() << QStringList();
}

void TestEcoAlarms::definitions()
{
    QFETCH(int, settingsSize);
    QFETCH(QByteArray, table);
    QFETCH(QStringList, definitions);
    QFETCH(QStringList, warnings);
    EcoFileBuilder builder = withSettings(settingsSize);
    builder.setGeneral(30, table);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QList<int> numbers = reader.ecoAlarmDefinitions().keys();
    std::sort(numbers.begin(), numbers.end());
    QStringList read;
    for (const int k : std::as_const(numbers))
        read.append(QStringLiteral("%1: %2").arg(k).arg(describe(reader.ecoAlarmDefinitions().value(k))));
    QCOMPARE(read, definitions);
    QCOMPARE(reader.warnings(), warnings);
    for (const int k : std::as_const(numbers)) {
        const qsizetype base = quint8(table[3]);
        QCOMPARE(reader.ecoAlarmDefinitions().value(k).packed, table.mid(base + 8 + 21 * k, 21));
    }
}

void TestEcoAlarms::definitionTexts()
{
    EcoFileBuilder builder = withSettings();
    builder.setGeneral(40, QByteArray("Call back\0ignored", 17));
    builder.setGeneral(41, QByteArray("C:\\Sounds\\d\xe9j\xe0.wav"));
    builder.setGeneral(42, QByteArray("C:\\Tools\\app.exe"));
    builder.setGeneral(30, ecorec::alarmDefinitions(0, {ecorec::alarmDefinition({1, 0, 0x30, 0, 0, 40, 41, 42}),
                                                        ecorec::alarmDefinition({1, 0, 0, 0, 0, 99, 0, 0})}));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    const EcoAlarmDefinition first = reader.ecoAlarmDefinitions().value(1);
    QCOMPARE(first.note, QStringLiteral("Call back"));
    QCOMPARE(first.soundFile, QStringLiteral("C:\\Sounds\\d\u00E9j\u00E0.wav"));
    QCOMPARE(first.launchFile, QStringLiteral("C:\\Tools\\app.exe"));
    QVERIFY(first.playsSound() && first.launchesFile() && !first.confirmsLaunch());
    QCOMPARE(reader.ecoAlarmDefinitions().value(2).note, QString());
}

void TestEcoAlarms::namedAlarms()
{
    EcoFileBuilder builder = withSettings();
    QList<QByteArray> definitions;
    for (int k = 1; k <= 4; ++k)
        definitions.append(ecorec::alarmDefinition({k * 12, 0, 0x0C, 1u << k, 0, 0, 0, 0}));
    builder.setGeneral(30, ecorec::alarmDefinitions(0, definitions));
    builder.setGeneral(31, ecorec::namedAlarmList(8, builder.addStringList({"Morning", "Evening"}),
                                                  {{2, 0}, {9, 1}, {2, 7}, {9, 5}}));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList alarms;
    for (const EcoNamedAlarm &alarm : reader.ecoNamedAlarms())
        alarms.append(QStringLiteral("%1 (%2): %3").arg(alarm.name).arg(alarm.definitionNumber).arg(describe(alarm)));
    QCOMPARE(alarms, QStringList({"Morning (2): event 24 other 0 flags 0c before '15 min' after '' ring message",
                                  "Evening (9): event 0 other 0 flags 00 before '' after ''",
                                  "Alarm 2 (2): event 24 other 0 flags 0c before '15 min' after '' ring message",
                                  "Alarm 9 (9): event 0 other 0 flags 00 before '' after ''"}));
    QCOMPARE(reader.warnings(),
             QStringList({"Named alarm 9 has no valid definition", "Named alarm 9 has no valid definition"}));
    // Each named alarm holds its own copy of the definition it shares.
    QCOMPARE(static_cast<const EcoAlarmDefinition &>(reader.ecoNamedAlarms().at(0)),
             reader.ecoAlarmDefinitions().value(2));
    QCOMPARE(reader.ecoNamedAlarms().at(2).packed, reader.ecoAlarmDefinitions().value(2).packed);

    // A list cut short ends at its last whole alarm; record 7 of 193 bytes names no list.
    builder.setGeneral(31, builder.record(1, 31).left(8 + 28 + 20 * 1));
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.ecoNamedAlarms().size(), 2);
    builder.setGeneral(7, EcoBytes(193).u16(190, 30));
    QVERIFY(parseBuilt(reader, builder));
    QVERIFY(reader.ecoNamedAlarms().isEmpty());
    QCOMPARE(reader.ecoAlarmDefinitions().size(), 4);
}

QTEST_GUILESS_MAIN(TestEcoAlarms)
#include "tst_ecoalarms.moc"
