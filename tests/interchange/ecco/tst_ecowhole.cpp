#include "ecotestsupport.h"

#include <QTest>

// The whole reader on one file holding every kind of record: each collection
// as expected and the warnings in the order the passes raise them; and the
// searches by shape on a file where several shapes collide.
class TestEcoWhole : public QObject
{
    Q_OBJECT
private slots:
    void everyKindOfRecord();
    void collidingShapes();
};

namespace {

QString join(const QList<int> &numbers)
{
    QStringList list;
    for (const int number : numbers)
        list.append(QString::number(number));
    return list.join(QLatin1Char(' '));
}

template <typename Map>
QStringList sortedPairs(const Map &map)
{
    QStringList list;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        list.append(QStringLiteral("%1=%2").arg(it.key()).arg(it.value()));
    list.sort();
    return list;
}

} // namespace

void TestEcoWhole::everyKindOfRecord()
{
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, everyKindFixture()));
    QCOMPARE(reader.warnings(),
             QStringList({"Folder 5 had no recoverable name; imported as \"Imported Folder 5\".",
                          "Notepad \"Calendar\": its content root (view 200) is missing from the file — this is normal "
                          "for Ecco archive files — so it was imported empty. Re-import from a non-archive .eco to "
                          "recover its rows.",
                          "Alarm 1 has unknown reminder bits; packed definition retained",
                          "Named alarm 3 has no valid definition",
                          "Referenced folder 77 was missing from the folder outline; imported as \"Imported Folder "
                          "77\".",
                          "Referenced folder 88 was missing from the folder outline; imported as \"Imported Folder "
                          "88\"."}));

    QStringList folders;
    for (const EcoFolder &f : reader.ecoFolders())
        folders.append(QStringLiteral("%1 %2 L%3 T%4 rule %5 [%6]")
                           .arg(f.number)
                           .arg(f.name)
                           .arg(f.level)
                           .arg(f.typeCode)
                           .arg(f.ruleId)
                           .arg(f.choices.join(QLatin1Char('/'))));
    QCOMPARE(folders, QStringList({"1 Done L0 T1 rule 0 []", "2 Due L1 T2 rule 0 []", "3 Notes L1 T4 rule 45 []",
                                   "4 Status L0 T5 rule 0 [Open/Closed]", "5 Imported Folder 5 L0 T1 rule 0 []",
                                   "77 Imported Folder 77 L0 T4 rule 0 []", "88 Imported Folder 88 L0 T4 rule 0 []"}));
    QCOMPARE(reader.valueTexts().value(2).value(0), QStringLiteral("2022-02-18"));
    QCOMPARE(reader.valueDetails().value(2).value(0).start_time, 109);
    QCOMPARE(reader.valueAlarmRefs().value(2).value(0), 1);
    QCOMPARE(reader.valueTexts().value(3).value(0), QStringLiteral("hello"));
    QCOMPARE(reader.valueTexts().value(4).value(0), QStringLiteral("Closed"));
    QCOMPARE(sortedPairs(reader.folderTypeCodes()), QStringList({"1=1", "2=2", "3=4", "4=5", "5=1"}));

    QStringList items;
    for (const EcoItem &item : reader.ecoItems())
        items.append(QStringLiteral("%1:%2 %3 |%4| home %5 folders %6 formats %7")
                         .arg(item.number)
                         .arg(item.depth)
                         .arg(item.text, item.createdDate)
                         .arg(item.homeFolder)
                         .arg(join(item.folders()))
                         .arg(item.formatRefs.size()));
    QCOMPARE(items, QStringList({"1:0 Call Anna |2021-05-04| home 1 folders 2 3 formats 1", "2:1 Agenda || home 4 folders 4 formats 0",
                                 "3:0 Notes || home 3 folders 1 formats 0", "4:0 Stray || home 0 folders 88 formats 0"}));

    QStringList notepads;
    for (const EcoNotepad &n : reader.ecoNotepads())
        notepads.append(QStringLiteral("%1 %2 %3 root %4 style %5 folders %6 columns %7")
                            .arg(n.id)
                            .arg(n.name, n.kind)
                            .arg(n.contentRoot)
                            .arg(n.textStyle)
                            .arg(join(n.folderIds))
                            .arg(n.columns.size()));
    QCOMPARE(notepads, QStringList({"1 Folder Folder root 0 style 0 folders  columns 0",
                                    "2 Calendar Calendar root 200 style 0 folders  columns 0",
                                    "5 Projects Notepad root 100 style 2 folders 2 3 columns 3"}));
    QCOMPARE(reader.ecoViewRoots().value(100).notepadId, 5);
    QCOMPARE(join(reader.ecoViewRoots().value(100).itemIds), QStringLiteral("1 3"));
    QCOMPARE(reader.ecoViewRoots().value(1).notepadId, 1); // the folder outline's own nodes

    QCOMPARE(reader.ecoFilters().size(), 2);
    QCOMPARE(reader.ecoFilters().at(0).name, QStringLiteral("Open"));
    QCOMPARE(reader.ecoFilters().at(0).lines.at(0).value, QStringLiteral("2022-02-18"));
    QCOMPARE(reader.ecoFilters().at(0).lines.at(1).value, QStringLiteral("abc"));
    QCOMPARE(reader.ecoFilters().at(1).lines.at(0).folderId, 77);
    QCOMPARE(reader.ecoFolderRules().size(), 2);
    QCOMPARE(reader.ecoFolderRules().at(0).text, QStringLiteral("++:FL:x"));
    QCOMPARE(reader.ecoPhoneForms().size(), 1);
    QCOMPARE(join(reader.ecoPhoneForms().first().folderIds), QStringLiteral("3 4"));

    QCOMPARE(reader.ecoFontNames(), QStringList({"Arial", "Courier New"}));
    QCOMPARE(reader.ecoTextStyles().size(), 4);
    QCOMPARE(reader.ecoTouchUps().size(), 2);
    QCOMPARE(reader.ecoTouchUps().at(1).name, QStringLiteral("Quote"));
    QCOMPARE(reader.ecoAlarmDefinitions().size(), 2);
    QCOMPARE(reader.ecoAlarmDefinitions().value(1).note, QStringLiteral("Bring notes"));
    QCOMPARE(reader.ecoNamedAlarms().size(), 2);
    QCOMPARE(reader.ecoNamedAlarms().at(0).name, QStringLiteral("Meeting"));
    QCOMPARE(reader.ecoNamedAlarms().at(0).eventSlot, 109);

    QCOMPARE(sortedPairs(reader.ecoLayoutKeys()),
             QStringList({"DefaultFont=Arial", "DefaultFontSize=10", "active_notepad=5", "calendar_folder_id=2",
                          "flags=1", "open_views=1;3", "secondary_view=2", "version=4"}));
    QCOMPARE(sortedPairs(reader.ecoStyleKeys()),
             QStringList({"notepad_5_outline_style_0_bold=1", "notepad_5_outline_style_0_font=Arial",
                          "notepad_5_outline_style_0_italic=0", "notepad_5_outline_style_0_underline=0",
                          "notepad_5_outline_style_1_bold=0", "notepad_5_outline_style_1_colorB=0",
                          "notepad_5_outline_style_1_colorG=0", "notepad_5_outline_style_1_colorR=255",
                          "notepad_5_outline_style_1_italic=1", "notepad_5_outline_style_1_underline=0",
                          "outline_style_0_bold=1", "outline_style_0_font=Arial", "outline_style_0_italic=0",
                          "outline_style_0_underline=0", "outline_style_1_bold=0", "outline_style_1_colorB=0",
                          "outline_style_1_colorG=0", "outline_style_1_colorR=255", "outline_style_1_italic=1",
                          "outline_style_1_underline=0"}));
    QVERIFY(reader.hasPassword());
    QVERIFY(reader.checkPassword(QStringLiteral("pw")));
}

void TestEcoWhole::collidingShapes()
{
    EcoFileBuilder builder;
    builder.setGeneral(7, EcoBytes(600).u16(145, 30));
    builder.setGeneral(30, ecorec::styleTable({{}, {}, {}}));
    // Record 20 is a filter directory whose bytes are also those of a
    // touch-up list: both searches take it, being the first of their shape.
    const int filterNames = builder.addStringList({"Open tasks", "Calls"});
    builder.setGeneral(20, ecorec::filterDirectory(filterNames, {{0, 60}, {1, 61}}));
    builder.setGeneral(21, ecorec::touchUpList(12, 0, builder.addStringList({"Highlight", "Quote"}), {{0, 1}, {1, 2}}));
    builder.setGeneral(22, ecorec::filterDirectory(builder.addStringList({"Later"}), {{0, 60}}));
    // Of two phone-form lists the later is used.
    builder.setGeneral(23, ecorec::formList(builder.addStringList({"Phone Book"}), {{0, 0}}));
    builder.setGeneral(24, ecorec::formList(builder.addStringList({"Entry Form"}), {{0, 0}}));
    // A named-alarm list comes first but is never a touch-up list.
    builder.setGeneral(19, ecorec::namedAlarmList(8, builder.addStringList({"Wake", "Sleep"}), {{1, 0}, {1, 1}}));
    builder.setGeneral(60, ecorec::conditions(12, {}));
    builder.setGeneral(61, ecorec::conditions(12, {}));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QStringList filters;
    for (const EcoFilter &filter : reader.ecoFilters())
        filters.append(filter.name);
    QCOMPARE(filters, QStringList({"Open tasks", "Calls"}));
    QStringList touchUps;
    for (const EcoTouchUp &touchUp : reader.ecoTouchUps())
        touchUps.append(QStringLiteral("%1:%2").arg(touchUp.name).arg(touchUp.style));
    QCOMPARE(touchUps, QStringList({"Open tasks:0", "Calls:0"}));
    QCOMPARE(reader.ecoPhoneForms().size(), 1);
    QCOMPARE(reader.ecoPhoneForms().first().name, QStringLiteral("Entry Form"));
}

QTEST_GUILESS_MAIN(TestEcoWhole)
#include "tst_ecowhole.moc"
