#include "ecoimportfixture.h"

#include "model/treeintegrity.h"
#include "support/ecosynthetic.h"
#include "storage/larkdocumentaccess.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

// An import is all or nothing, and a damaged file still gives a sound
// document; what the import builds is what opening the file builds.
class TestEcoImportFailure : public QObject
{
    Q_OBJECT
private slots:
    void failedWrite_data();
    void failedWrite();
    void noDocument();
    void damagedFiles_data();
    void damagedFiles();
    void modelIsWhatOpenBuilds_data();
    void modelIsWhatOpenBuilds();
};

namespace {

// Every row of every table, sorted: what "the file holds".
QStringList wholeFile(const ImportFixture &fixture)
{
    QStringList all;
    for (const QString &table : fixture.rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
        QStringList rows = fixture.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8());
        rows.sort();
        for (const QString &row : std::as_const(rows))
            all.append(table + QLatin1Char(':') + row);
    }
    return all;
}

QByteArray itemsFile(int count)
{
    EcoSketch sketch;
    sketch.addFolder(appointmentsFolder(QDate(2024, 3, 10), 109, 1));
    for (int number = 1; number <= count; ++number) {
        SketchItem item;
        item.number = number;
        item.text = QStringLiteral("item %1").arg(number);
        if (number == count)
            item.refs = {{4, 0}};
        sketch.addItem(item);
    }
    sketch.settings.u16(190, sketch.general(ecorec::alarmDefinitions(0, {ecorec::alarmDefinition({0, 0, 0x04, 1, 0, 0, 0, 0})})));
    return sketch.build();
}

QString describe(const LarkNode &n)
{
    QStringList values;
    for (auto it = n.folderValues.cbegin(); it != n.folderValues.cend(); ++it) {
        const FolderValueDetails d = n.valueDetails.value(it.key());
        values.append(QStringLiteral("%1=%2/%3/%4/%5/%6/%7/%8/%9")
                          .arg(it.key())
                          .arg(it.value().toString())
                          .arg(d.start_time)
                          .arg(d.end_time)
                          .arg(d.multi_days)
                          .arg(d.advance_warning)
                          .arg(d.recurring_type)
                          .arg(d.recurring_pattern)
                          .arg(d.recurring_end + QLatin1Char('/') + QString::number(d.tickler_color)
                               + (d.show_in_tickler ? "t" : "f")));
    }
    QStringList runs;
    for (const FormatRun &r : n.formatRuns)
        runs.append(QStringLiteral("%1:%2:%3:%4:%5:%6,%7,%8")
                        .arg(r.charPos)
                        .arg(r.styleMask)
                        .arg(r.fontFamily)
                        .arg(r.fontSize)
                        .arg(r.styleFlags)
                        .arg(r.colorR)
                        .arg(r.colorG)
                        .arg(r.colorB));
    return QStringLiteral("%1 %2,%3,%4,%5 l%6 h%7 f%8 [%9] {%10} {%11}")
        .arg(n.gid)
        .arg(n.nex)
        .arg(n.prv)
        .arg(n.par)
        .arg(n.sis)
        .arg(n.lvl)
        .arg(n.home_folder)
        .arg(n.format_flags)
        .arg(n.text, values.join(' '), runs.join(' '));
}

QString describe(const LarkFolder &f)
{
    return QStringLiteral("%1 %2,%3,%4,%5 %6 t%7 s%8 k%9 c%10 f%11 [%12]")
        .arg(f.gid)
        .arg(f.nex)
        .arg(f.prv)
        .arg(f.par)
        .arg(f.sis)
        .arg(f.name)
        .arg(f.type)
        .arg(f.system)
        .arg(f.show_in_tickler)
        .arg(f.tickler_color)
        .arg(f.fmt)
        .arg(f.popupChoices.join('/'));
}

template <typename Lists>
QStringList describeLists(const Lists &lists)
{
    QStringList out;
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        QStringList gids;
        for (const LarkGid gid : it.value())
            gids.append(QString::number(gid));
        out.append(QStringLiteral("%1: %2").arg(it.key()).arg(gids.join(' ')));
    }
    out.sort();
    return out;
}

QStringList describeModel(const LarkModel &m)
{
    QStringList out;
    QStringList items;
    for (auto it = m.items.constBegin(); it != m.items.constEnd(); ++it)
        items.append(describe(it.value()));
    items.sort();
    out += items;
    QStringList folders;
    for (const LarkFolder &f : m.folders)
        folders.append(describe(f));
    folders.sort();
    out += folders;
    out += describeLists(m.folderItemLists);
    out += describeLists(m.tliLists);
    for (const LarkRule &r : m.folderRules)
        out.append(QStringLiteral("rule %1 %2 %3 %4 %5 %6").arg(r.folderGid).arg(r.seq).arg(r.name, r.script).arg(r.triggerType).arg(r.enabled));
    for (const PhoneForm &f : m.phoneForms) {
        QStringList gids;
        for (const LarkGid gid : f.folderGids)
            gids.append(QString::number(gid));
        out.append(QStringLiteral("form %1 %2 %3").arg(f.id).arg(f.name, gids.join(',')));
    }
    out.append(QStringLiteral("active %1 first %2 root %3 next %4")
                   .arg(m.activePhoneFormId)
                   .arg(m.firstItemGid)
                   .arg(m.rootFolderGid)
                   .arg(m.nextGid));
    return out;
}

} // namespace

void TestEcoImportFailure::failedWrite_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<QString>("error");

    QTest::newRow("the 50th item")
        << QByteArray("CREATE TEMP TRIGGER boom BEFORE INSERT ON main.items WHEN (SELECT COUNT(*) FROM main.items) "
                      ">= 49 BEGIN SELECT RAISE(ABORT, 'the disk said no'); END")
        << "Could not write the imported data: the disk said no";
    QTest::newRow("the 50th item, rolling back everything")
        << QByteArray("CREATE TEMP TRIGGER boom BEFORE INSERT ON main.items WHEN (SELECT COUNT(*) FROM main.items) "
                      ">= 49 BEGIN SELECT RAISE(ROLLBACK, 'gone'); END")
        << "Could not write the imported data: gone";
    QTest::newRow("an item alarm")
        << QByteArray("CREATE TEMP TRIGGER boom BEFORE INSERT ON main.item_alarms BEGIN SELECT RAISE(ABORT, 'no'); END")
        << "Could not persist imported alarms";
    QTest::newRow("a folder membership")
        << QByteArray("CREATE TEMP TRIGGER boom BEFORE INSERT ON main.folder_items BEGIN SELECT RAISE(ABORT, 'full'); END")
        << "Could not write the imported data: full";
}

// A write that fails leaves the file as the import found it and the model
// empty, and the document still opens.
void TestEcoImportFailure::failedWrite()
{
    QFETCH(QByteArray, trigger);
    QFETCH(QString, error);
    ImportFixture fixture;
    QVERIFY(fixture.create());
    const QStringList before = wholeFile(fixture);
    QVERIFY(fixture.exec(trigger.constData()));
    QVERIFY(parseBytes(fixture.reader, itemsFile(60)));
    QVERIFY(!EcoImportLoader::importInto(fixture.reader, fixture.document.get()));
    QCOMPARE(fixture.reader.errorText(), error);
    QCOMPARE(fixture.reader.importedValueCount(), 0);
    QVERIFY(fixture.exec("DROP TRIGGER temp.boom"));
    QCOMPARE(wholeFile(fixture), before);
    QVERIFY(fixture.document->model().items.isEmpty());
    QVERIFY(fixture.document->model().folders.isEmpty());
    QCOMPARE(LarkDocumentAccess::db(*fixture.document).savepointDepth(), 0);

    fixture.document->close();
    LarkDocument reopened;
    QString why;
    QVERIFY2(reopened.open(fixture.path, &why), qPrintable(why));
    QVERIFY(reopened.model().items.isEmpty());
}

void TestEcoImportFailure::noDocument()
{
    EcoBinaryImport reader;
    QVERIFY(parseBytes(reader, itemsFile(1)));
    QVERIFY(!EcoImportLoader::importInto(reader, nullptr));
    QCOMPARE(reader.errorText(), QStringLiteral("No document"));
}

void TestEcoImportFailure::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("deepest"); // the deepest level written; 0: any

    // Levels are a byte: the items below level 255 become children of the
    // item at level 254, each one level below its parent.
    QTest::newRow("a parent chain 65,535 deep") << parentChainFile(65535, false).build() << 255;
    QTest::newRow("a parent loop of 65,535 items") << parentChainFile(65535, true).build() << 0;

    // Numbers that name nothing: folders, values, items of views, alarms.
    EcoSketch dangling;
    SketchFolder folder;
    folder.number = 3;
    folder.name = QStringLiteral("Notes");
    folder.level = 4;
    dangling.addFolder(folder);
    SketchItem item;
    item.number = 1;
    item.parent = 77;
    item.text = QStringLiteral("stray");
    item.homeFolder = 99;
    item.refs = {{88, 3}, {3, 40}, {0, 0}};
    item.formats = {{2, 40}};
    dangling.addItem(item);
    dangling.builder.setRecord(6, 5, ecorec::notepad(1, 500, 4000, 4001));
    dangling.builder.setRecord(2, 500, ecorec::viewRoot(0, 66, 5));
    dangling.builder.setRecord(2, 501, ecorec::viewEntry(500, 0, 1234));
    QTest::newRow("dangling numbers") << dangling.build() << 0;

    // Counts far beyond what the records hold.
    EcoSketch huge;
    huge.builder.setRecord(3, 1, EcoBytes(ecorec::folder(4, "Big")).u16(48, 65535));
    huge.builder.setRecord(4, 1, EcoBytes(ecorec::item({0, 0, 1, 0, {{1, 0}}, "x", false, {}})).u16(32, 65535));
    huge.builder.setGeneral(21, EcoBytes(ecorec::nameList(huge.builder.addStringList({"Bigger"}), {{0, 5}})).u16(1, 65535));
    huge.builder.setRecord(6, 5, ecorec::notepad(1));
    huge.settings.u16(190, huge.general(EcoBytes(8).u8(0, 21).u16(1, 65535)));
    QTest::newRow("huge counts") << huge.build() << 0;

    QTest::newRow("every kind of record") << everyKindFixture().build() << 0;
}

void TestEcoImportFailure::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, deepest);
    ImportFixture fixture;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(fixture.import(file));
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
    QString problem;
    QVERIFY2(checkTreeIntegrity(fixture.document->model(), &problem), qPrintable(problem));
    const qsizetype items = fixture.document->model().items.size();
    if (deepest > 0) {
        int level = 0;
        for (const LarkNode &node : fixture.document->model().items)
            level = std::max(level, int(node.lvl));
        QCOMPARE(level, deepest);
    }

    fixture.document->close();
    LarkDocument reopened;
    QString why;
    QVERIFY2(reopened.open(fixture.path, &why), qPrintable(why));
    QCOMPARE(reopened.model().items.size(), items);
    QVERIFY2(reopened.openNotice().isEmpty(), qPrintable(reopened.openNotice()));
    QVERIFY2(checkTreeIntegrity(reopened.model(), &problem), qPrintable(problem));
}

void TestEcoImportFailure::modelIsWhatOpenBuilds_data()
{
    QTest::addColumn<QByteArray>("file");
    SyntheticEcoOptions options;
    options.items = 3000;
    options.folders = 60;
    options.dates = 600;
    QTest::newRow("a well-used file") << syntheticEcoFile(options).build();
    QTest::newRow("every kind of record") << everyKindFixture().build();
}

// The model the import leaves is the one opening the file gives, once the
// folders without a parent are put under the root as opening does.
void TestEcoImportFailure::modelIsWhatOpenBuilds()
{
    QFETCH(QByteArray, file);
    ImportFixture fixture;
    QVERIFY(fixture.import(file));
    LarkModel imported = fixture.document->model();
    QVERIFY(!imported.items.isEmpty());
    imported.adoptOrphanFolders(false);

    fixture.document->close();
    LarkDocument reopened;
    QString why;
    QVERIFY2(reopened.open(fixture.path, &why), qPrintable(why));
    const QStringList expected = describeModel(reopened.model());
    const QStringList actual = describeModel(imported);
    for (qsizetype i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
}

QTEST_GUILESS_MAIN(TestEcoImportFailure)
#include "tst_ecoimportfailure.moc"
