#pragma once

#include "interchange/ecco/ecobinaryimport.h"
#include "platform/wholefile.h"
#include "support/ecofilebuilder.h"

// Parses bytes as though they were the file at path: the reader's file access
// is replaced by one that hands them over, so a test needs no file on disk.
inline bool parseBytes(EcoBinaryImport &reader, const QByteArray &bytes,
                       const QString &path = QStringLiteral("/tmp/built.eco"))
{
    reader.setFileReader([bytes](const QString &, qint64) {
        WholeFileRead read;
        read.bytes = bytes;
        return read;
    });
    return reader.parse(path);
}

inline bool parseBuilt(EcoBinaryImport &reader, const EcoFileBuilder &builder)
{
    return parseBytes(reader, builder.build());
}

// A small file holding every kind of record the reader decodes, each once or
// twice, with one trigger for each warning the passes give.
inline EcoFileBuilder everyKindFixture()
{
    EcoFileBuilder builder;
    builder.version = 4;
    builder.flags = 1;
    EcoBytes settings(600);
    settings.u16(131, 5).u16(133, 2).u32(139, 0x5).u16(145, 30).u16(147, 31).u16(162, 32);
    settings.u16(190, 33).u16(192, 34).u16(541, 35).u16(572, 2);
    builder.setGeneral(7, settings);
    builder.setGeneral(35, EcoBinaryImport::makePasswordBlock(QStringLiteral("pw")));

    // Styles and fonts: 0 plain, 1 Arial bold, 2 size 10, 3 italic red.
    builder.setGeneral(30, ecorec::styleTable({{}, {0, 0x01, 0, 0, 0x09, false}, {0, 0, 10, 0, 0x10, false},
                                               {1, 0x02, 0, 11, 0x02, true}}));
    builder.setStringList(31, 241, {QStringLiteral("Arial"), QStringLiteral("Courier New")});
    builder.setGeneral(20, ecorec::touchUpList(12, 0, builder.addStringList({"Highlight", "Quote"}), {{0, 1}, {1, 3}}));

    // Filters: two lines on folders 2 and 3, one on a folder the file lacks.
    builder.setGeneral(21, ecorec::filterDirectory(builder.addStringList({"Open", "Mine"}), {{0, 40}, {1, 41}}));
    builder.setGeneral(40, ecorec::conditions(12, {{2, 3, 50}, {3, 6, 51}}));
    builder.setGeneral(41, ecorec::conditions(12, {{77, 10, 0}}));
    builder.setGeneral(50, ecoenc::u16(30000));
    builder.setGeneral(51, QByteArray("abc"));
    builder.setGeneral(22, ecorec::formList(builder.addStringList({"Phone Book"}), {{0, 42}}));
    builder.setGeneral(42, ecorec::fieldList({3, 4}));
    builder.setGeneral(23, ecorec::nameList(builder.addStringList({"Projects"}), {{0, 5}}));
    builder.setGeneral(32, ecorec::nameList(0, {{0, 5}}));

    // Alarms: definition 1 with an unknown reminder bit, 2 plain; the second
    // named alarm names a definition the file lacks.
    builder.setGeneral(33, ecorec::alarmDefinitions(0, {ecorec::alarmDefinition({109, 97, 0x0C, 1u | (1u << 24), 0, 52, 0, 0}),
                                                        ecorec::alarmDefinition({1, 0, 0, 0, 0, 0, 0, 0})}));
    builder.setGeneral(52, QByteArray("Bring notes"));
    builder.setGeneral(34, ecorec::namedAlarmList(8, builder.addStringList({"Meeting", "Lost"}), {{1, 0}, {3, 1}}));

    // Folders: check mark, date, text with a rule, pop-up, and one nameless.
    builder.setRecord(3, 1, ecorec::folder(1, "Done", ecorec::checkEntry()));
    ecorec::DateValue due;
    due.date = QDate(2022, 2, 18);
    due.startSlot = 109;
    due.alarm = 1;
    builder.setGeneral(43, ecoenc::u16(44));
    builder.setGeneral(44, ecorec::dateRecord(due));
    builder.setRecord(3, 2, EcoBytes(ecorec::folder(2, "Due", ecorec::dateEntry(0))).u16(38, 43));
    builder.setGeneral(53, QByteArray("hello"));
    builder.setRecord(3, 3, EcoBytes(ecorec::folder(4, "Notes", ecorec::textEntry(53))).u16(19, 45));
    builder.setGeneral(45, builder.record(1, builder.addStringList({"++1:FL:x", "Auto*"})));
    builder.setRecord(3, 4, EcoBytes(ecorec::folder(5, "Status", ecorec::popupEntry(1)))
                                .u16(26, builder.addStringList({"Open", "Closed"})));
    builder.setRecord(3, 5, QByteArray(60, '\0'));
    builder.setRecord(2, 1, ecorec::treeNode(2, 0, 1));
    builder.setRecord(2, 2, ecorec::treeNode(3, 1, 2));
    builder.setRecord(2, 3, ecorec::treeNode(4, 1, 3));
    builder.setRecord(2, 4, ecorec::treeNode(0, 0, 4));

    // Items: a parent with a child, a top-level item, one naming a missing folder.
    builder.setRecord(4, 1, ecorec::item({0, 3, 1, ecoenc::packedDate(QDate(2021, 5, 4)), {{2, 0}, {3, 0}},
                                          QStringLiteral("Call Anna"), false, {{0, 1}}}));
    builder.setRecord(4, 2, ecorec::item({1, 0, 4, 0, {{4, 0}}, QStringLiteral("Agenda"), false, {}}));
    builder.setRecord(4, 3, ecorec::item({0, 4, 3, 0, {{1, 0}}, QStringLiteral("Notes"), false, {}}));
    builder.setRecord(4, 4, ecorec::item({0, 0, 0, 0, {{88, 0}}, QStringLiteral("Stray"), false, {}}));

    // Notepads: the folder view, the calendar (its content root is missing)
    // and a user notepad with columns and a view of two items.
    builder.setRecord(6, 1, ecorec::notepad(3));
    builder.setRecord(6, 2, ecorec::notepad(0, 200));
    builder.setRecord(6, 5, ecorec::notepad(1, 100, 46, 47, {1, 3}));
    builder.setGeneral(46, ecorec::columnLayout({{0x83, 0, 0, false, 2}, {3, 2, 0, false, 0}, {3, 3, 1, false, 0}}));
    builder.setGeneral(47, ecorec::columnOrder({{0, 300}, {1, 90}, {2, 80}}));
    builder.setRecord(2, 100, ecorec::viewRoot(0, 3, 5));
    builder.setRecord(2, 101, ecorec::viewEntry(100, 102, 1));
    builder.setRecord(2, 102, ecorec::viewEntry(100, 0, 3));
    return builder;
}
