/*
 * Makes each listed saver fail partway through against a SQLite trigger, then checks that the
 * database is unchanged and that the same save succeeds once the trigger is gone. saverCases
 * supplies the savers, and the data function pairs each with three ways of raising the refusal.
 * Within a run the order matters: seed old rows, create the triggers, dump the tables, fail,
 * compare, drop the triggers, save again. The save step of a case therefore runs twice on one
 * document and has to work both times.
 */
#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace fixture;

// Every saver that rewrites a list must leave the file exactly as it was when
// any of its writes fails, so that its caller can tell the user nothing was
// changed. A trigger refuses one row in the middle of each rewrite, after the
// old rows were already deleted and some new ones written.

namespace {

// Runs made here differ only in position, which is the column the format run triggers test.
FormatRun runAt(int pos)
{
    FormatRun r;
    r.charPos = pos;
    r.styleMask = 1;
    r.styleFlags = 1;
    return r;
}

Attachment attachment(int id)
{
    Attachment a;
    a.id = id;
    a.data = QByteArray("img");
    return a;
}

struct SaverCase
{
    const char *name;
    const char *table;       // the table the trigger refuses a row of
    // This is pasted into the WHEN clause of both an INSERT and an UPDATE trigger, so it can't use
    // OLD, which an INSERT trigger doesn't have.
    const char *refusedWhen; // which row, in terms of NEW
    // A QVERIFY that fails in here returns from the lambda alone, so the test has to ask
    // afterwards whether seeding failed.
    std::function<void(LarkDocument &)> seed;
    std::function<bool(LarkDocument &)> save;
};

// The list is built once and stays alive, so an index stored in a test row still finds the same
// case when the test runs.
const QList<SaverCase> &saverCases()
{
    static const QList<SaverCase> cases{
        {"saveFilters", "filter_lines", "NEW.id = 2",
         [](LarkDocument &d) {
             QVERIFY(d.saveFilters({{1, QStringLiteral("Old"), {FilterLine{5, 1, QStringLiteral("x"), 0, false}}}}));
         },
         [](LarkDocument &d) {
             const FilterLine l{12, 2, QStringLiteral("y"), 1, false};
             return d.saveFilters({{1, QStringLiteral("A"), {l, l}}, {2, QStringLiteral("B"), {}}});
         }},
        {"saveNamedAlarms", "named_alarms", "NEW.id = 4",
         [](LarkDocument &d) {
             NamedAlarm a;
             a.id = 1;
             a.name = QStringLiteral("Old");
             QVERIFY(d.saveNamedAlarms({a}));
         },
         [](LarkDocument &d) {
             NamedAlarm a, b;
             a.id = 3;
             b.id = 4;
             // Alarm 1 is to be replaced by 3 and 4. The refusal of 4 must bring 1 back and leave
             // no trace of 3.
             return d.saveNamedAlarms({a, b});
         }},
        {"saveItemAlarms", "item_alarms", "NEW.id = 6",
         [](LarkDocument &d) {
             ItemAlarm a;
             a.id = 1;
             a.itemGid = 140;
             QVERIFY(d.saveItemAlarms({a}));
         },
         [](LarkDocument &d) {
             ItemAlarm a, b;
             a.id = 5;
             b.id = 6;
             return d.saveItemAlarms({a, b});
         }},
        {"savePhoneForms", "phonebook_forms", "NEW.id = 3",
         [](LarkDocument &d) {
             LarkDocumentAccess::model(d).phoneForms = {PhoneForm{1, QStringLiteral("Old"), {13}}};
             LarkDocumentAccess::model(d).activePhoneFormId = 1;
             QVERIFY(d.savePhoneForms());
         },
         [](LarkDocument &d) {
             // savePhoneForms takes no list and writes what the model holds, so the new forms are
             // put in the model first.
             LarkDocumentAccess::model(d).phoneForms = {PhoneForm{2, QStringLiteral("A"), {12}}, PhoneForm{3, QStringLiteral("B"), {}}};
             return d.savePhoneForms();
         }},
        {"saveTouchUps", "touch_ups", "NEW.id = 3",
         [](LarkDocument &d) {
             TouchUp t;
             t.id = 1;
             QVERIFY(d.saveTouchUps({t}));
         },
         [](LarkDocument &d) {
             TouchUp a, b;
             a.id = 2;
             b.id = 3;
             return d.saveTouchUps({a, b});
         }},
        {"saveNotepads", "notepad_columns", "NEW.pk = 1",
         [](LarkDocument &d) {
             LarkNotepad old(QStringLiteral("Old"), QColor(1, 2, 3), -1);
             old.id = 1;
             old.columns = {NotepadColumn{}};
             old.folderGids = {15};
             QVERIFY(d.saveNotepads({old}));
         },
         [](LarkDocument &d) {
             LarkNotepad a(QStringLiteral("A"), QColor(), -1), b(QStringLiteral("B"), QColor(), -1);
             a.id = 2;
             a.columns = {NotepadColumn{}, NotepadColumn{}};
             b.id = 3;
             return d.saveNotepads({a, b});
         }},
        {"saveOutlineLabelSets", "outline_labels", "NEW.set_id = 10 AND NEW.id = 1",
         [](LarkDocument &d) { d.loadOutlineLabelSets(); },
         [](LarkDocument &d) {
             OutlineLabelSet set{10, QStringLiteral("Legal"), false, {OutlineLabel{}, OutlineLabel{}}};
             // The trigger matches label 1 of set 10. Testing the set as well keeps it from
             // refusing a label 1 that belongs to another set.
             set.labels[1].id = 1;
             return d.saveOutlineLabelSets({set});
         }},
        {"saveOutlineStyles", "metadata", "NEW.key = 'notepad_4_outline_style_2_bold'",
         [](LarkDocument &d) {
             OutlineLevelStyle s;
             s.level = 2;
             s.font = QStringLiteral("Old");
             QVERIFY(d.saveOutlineStyles({s}, 4));
         },
         [](LarkDocument &d) {
             QList<OutlineLevelStyle> styles(3);
             // Gives levels 0, 1 and 2. The trigger picks out a single metadata key, the bold
             // setting of level 2 in notepad 4, so the other levels' settings are not refused.
             for (int i = 0; i < 3; ++i) {
                 styles[i].level = i;
                 styles[i].font = QStringLiteral("New");
                 styles[i].bold = true;
             }
             return d.saveOutlineStyles(styles, 4);
         }},
        {"saveFormatRuns", "format_runs", "NEW.char_pos = 5",
         [](LarkDocument &d) { QVERIFY(d.saveFormatRuns(140, {runAt(0), runAt(2)})); },
         [](LarkDocument &d) { return d.saveFormatRuns(140, {runAt(0), runAt(5), runAt(9)}); }},
        {"saveFolderValueRuns", "folder_value_format_runs", "NEW.char_pos = 5",
         [](LarkDocument &d) { QVERIFY(d.saveFolderValueRuns(140, 12, {runAt(0), runAt(2)})); },
         [](LarkDocument &d) { return d.saveFolderValueRuns(140, 12, {runAt(0), runAt(5)}); }},
        {"saveAllFormatRuns", "format_runs", "NEW.char_pos = 5",
         [](LarkDocument &d) { QVERIFY(d.saveFormatRuns(999, {runAt(0)})); },
         [](LarkDocument &d) {
             // Each call adds another item to the model, and the test calls this twice.
             const LarkGid item = LarkDocumentAccess::model(d).newItem(QStringLiteral("formatted"), 1);
             LarkDocumentAccess::model(d).mutableItem(item)->formatRuns = {runAt(0), runAt(5)};
             return d.saveAllFormatRuns();
         }},
        {"saveAttachments", "attachments", "NEW.id = 2",
         [](LarkDocument &d) { QVERIFY(d.saveAttachments(140, {attachment(1)})); },
         [](LarkDocument &d) { return d.saveAttachments(140, {attachment(1), attachment(2)}); }},
        {"saveAllFolderItems", "folder_items", "NEW.item_gid = 3",
         [](LarkDocument &d) {
             LarkDocumentAccess::model(d).folderItemLists.insert(15, {1});
             QVERIFY(d.saveAllFolderItems());
         },
         [](LarkDocument &d) {
             // The order counts: 7 comes before the refused 3, so there is a new row to take back
             // as well as the old item 1 to restore.
             LarkDocumentAccess::model(d).folderItemLists.insert(15, {7, 3});
             return d.saveAllFolderItems();
         }},
        {"saveTliItemsOfFolders", "tli_items", "NEW.item_gid = 3",
         [](LarkDocument &d) {
             LarkDocumentAccess::model(d).tliLists.insert(15, {1});
             LarkDocumentAccess::model(d).tliLists.insert(12, {8});
             QVERIFY(d.saveTliItemsOfFolders({15, 12}));
         },
         [](LarkDocument &d) {
             LarkDocumentAccess::model(d).tliLists.insert(15, {7, 3});
             // Only folder 15 contains the refused item 3. Folder 12 would save without trouble
             // alone, yet its old item 8 must survive too, because both folders are saved in one
             // call.
             LarkDocumentAccess::model(d).tliLists.insert(12, {9});
             return d.saveTliItemsOfFolders({15, 12});
         }},
    };
    return cases;
}

} // namespace

class TestDocumentSavers : public QObject
{
    Q_OBJECT

private slots:
    void failedRewriteLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<int>("saver");
        QTest::addColumn<QString>("raise");
        const QList<SaverCase> &cases = saverCases();
        // ABORT and FAIL end one statement; ROLLBACK makes SQLite end the whole
        // transaction by itself.
        for (const char *raise : {"ABORT", "FAIL", "ROLLBACK"}) {
            // With 14 savers and three kinds of refusal this gives 42 rows, named like
            // saveFilters/ABORT.
            for (int i = 0; i < cases.size(); ++i)
                QTest::addRow("%s/%s", cases.at(i).name, raise) << i << QString::fromLatin1(raise);
        }
    }

    void failedRewriteLeavesTheFileAsItWas()
    {
        QFETCH(int, saver);
        QFETCH(QString, raise);
        const SaverCase &c = saverCases().at(saver);

        // Declared before doc and so destroyed after it, which keeps the folder in place for as
        // long as the document exists.
        QTemporaryDir dir;
        LarkDocument doc;
        QVERIFY(openFile(doc, dir.filePath(QStringLiteral("savers.lkb"))));
        c.seed(doc);
        if (QTest::currentTestFailed())
            return;
        // A saver may write the chosen row by inserting or by updating it, so both are refused.
        // For saveFormatRuns the first trigger reads BEFORE INSERT ON format_runs WHEN
        // NEW.char_pos = 5.
        for (const char *event : {"INSERT", "UPDATE"}) {
            QVERIFY(exec(doc, QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 WHEN %3 "
                                             "BEGIN SELECT RAISE(%4, 'refused'); END")
                                  .arg(QLatin1String(event), QLatin1String(c.table), QLatin1String(c.refusedWhen),
                                       raise)));
        }
        // Read through the document's own connection, which also sees its uncommitted changes, so
        // a half-finished rewrite left in an open transaction would show up in the comparison.
        const QStringList before = dumpAll(LarkDocumentAccess::db(doc).connection());

        QVERIFY(!c.save(doc));
        QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), before);
        // With ROLLBACK, SQLite discards the savepoints along with the transaction, and the depth
        // counted on this side must still come back to zero.
        QCOMPARE(LarkDocumentAccess::db(doc).savepointDepth(), 0);

        // Nothing is left half-open: once the refusal is gone the same save works.
        QVERIFY(exec(doc, QStringLiteral("DROP TRIGGER refuse_INSERT; DROP TRIGGER refuse_UPDATE")));
        QVERIFY(c.save(doc));
        // Shows that the save really changes the tables. Without this, a saver that wrote nothing
        // could pass the unchanged check above.
        QVERIFY(dumpAll(LarkDocumentAccess::db(doc).connection()) != before);
    }
};

QTEST_GUILESS_MAIN(TestDocumentSavers)
#include "tst_documentsavers.moc"
