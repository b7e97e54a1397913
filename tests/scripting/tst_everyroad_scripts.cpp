// Scripts as one road into a document among the others: what a script
// changes obeys the rules of every edit (linked copies follow, auto-assign
// files), is announced once, comes back whole with one Undo and goes again
// with Redo; a failed or refused run, and one that only read, leave the file,
// the model, the undo state and the record as they were.

#include "model/larkchange.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "scriptfixture.h"
#include "scripting/scripteditfailure.h"
#include "storage/larkedit.h"
#include "storage/larkdocumentaccess.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <sqlite3.h>

namespace {

// Every row of every table of the file, sorted within its table. The gid
// counter is left out: it never goes back, not even with an undo.
QStringList everyRow(LarkDocument &doc)
{
    QStringList tables;
    sqlite3 *db = LarkDocumentAccess::db(doc).connection();
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    QStringList all;
    for (const QString &table : std::as_const(tables)) {
        QStringList rows;
        // A list row's pk only orders the list: the file says the same with
        // other numbers in the same order.
        const bool list = table == QLatin1String("folder_items") || table == QLatin1String("notepad_folders");
        const QString sql = list ? QStringLiteral("SELECT * FROM \"%1\" ORDER BY 2, 1").arg(table)
                                 : QStringLiteral("SELECT * FROM \"%1\"").arg(table);
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList columns;
            for (int c = list ? 1 : 0; c < sqlite3_column_count(s); ++c) {
                const char *text = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
                columns << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            const QString row = table + QLatin1Char(':') + columns.join(QLatin1Char('|'));
            if (!(table == QLatin1String("metadata") && columns.value(0) == QLatin1String("next_gid")))
                rows << row;
        }
        sqlite3_finalize(s);
        if (!list)
            rows.sort();
        all << rows;
    }
    return all;
}

bool roadSql(LarkDocument &doc, const QString &sql)
{
    return sqlite3_exec(LarkDocumentAccess::db(doc).connection(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool modelsAgree(const LarkModel &a, const LarkModel &b)
{
    const LarkChange change = LarkChange::between(a, b);
    if (!change.isEmpty())
        qWarning("models differ: items %s written, %s inserted, %s removed, %s folders, %s lists",
                 qPrintable(QString::number(change.itemsWritten.size())),
                 qPrintable(QString::number(change.itemsInserted.size())),
                 qPrintable(QString::number(change.itemsRemoved.size())),
                 qPrintable(QString::number(change.folders.size())),
                 qPrintable(QString::number(change.folderLists.size())));
    return change.isEmpty() && a.globalRules.size() == b.globalRules.size();
}

} // namespace

class TestEveryRoadScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installScriptApi(); }
    void init();
    void cleanup();

    void scriptRoads_data();
    void scriptRoads();
    void failedRunsLeaveEverything_data();
    void failedRunsLeaveEverything();
    void readingScriptLeavesUndoAlone();
    void rulesAndFileVariablesThroughTheEdit();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkDocument> m_doc;
    // A with its linked copy C; B plain; Urgent files what says "urgent".
    LarkGid m_a = 0, m_b = 0, m_c = 0, m_urgent = 0;
};

void TestEveryRoadScripts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
    m_doc = std::make_unique<LarkDocument>();
    QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("roads.lkb")), QStringLiteral("en")));
    m_doc->scriptEngine.start();
    QVERIFY(m_doc->scriptEngine.scriptsAllowed());
    LarkEdit edit(*m_doc, LarkEdit::UndoableWithFolders);
    m_a = edit.insertItem(0, LarkEdit::End, QStringLiteral("a"));
    m_b = edit.insertItem(m_a, LarkEdit::After, QStringLiteral("b"));
    m_c = edit.insertItem(m_b, LarkEdit::After, QString());
    m_urgent = edit.createFolder(QStringLiteral("Urgent"), LarkFolder::Check);
    LarkRule rule;
    rule.name = QStringLiteral("urgent");
    rule.script = QStringLiteral("urgent");
    rule.triggerType = LarkRule::AutoAssign;
    rule.enabled = true;
    QVERIFY(m_a && m_b && m_c && m_urgent);
    QVERIFY(edit.setFolderRules(m_urgent, {rule}));
    QVERIFY(edit.setLinkedItem(m_c, m_a));
    QVERIFY(edit.updateLinkedCopy(m_a, m_c));
    QVERIFY(edit.commit());
    QCOMPARE(m_doc->model().item(m_c)->text, QStringLiteral("a"));
    QVERIFY(m_doc->scriptEngine
                .evaluate(QStringLiteral("A, B, C, Urgent = %1, %2, %3, %4").arg(m_a).arg(m_b).arg(m_c).arg(m_urgent),
                          0, 0)
                .ok);
    m_doc->clearUndoSnapshot();
}

void TestEveryRoadScripts::cleanup()
{
    m_doc.reset();
    m_host.reset();
    m_dir.reset();
}

// Each script changes the document in one run; source names the item whose
// text changes (0: the item the script makes, returned by it), copied
// whether the linked copy C must follow it.
void TestEveryRoadScripts::scriptRoads_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("onA");
    QTest::newRow("set_item_text") << "set_item_text(A, 'urgent: call') return A" << true;
    QTest::newRow("SetText on the rule's item") << "SetText('urgent: call') return A" << true;
    QTest::newRow("create_item") << "return create_item('urgent: new')" << false;
    QTest::newRow("create_sub_item") << "return create_sub_item(B, 'urgent: below')" << false;
    QTest::newRow("text and a value in one run")
        << "set_item_text(A, 'urgent: call') set_folder_value(Urgent, B, true) return A" << true;
}

void TestEveryRoadScripts::scriptRoads()
{
    QFETCH(QString, script);
    QFETCH(bool, onA);
    LarkDocument &d = *m_doc;
    const QStringList fileBefore = everyRow(d);
    const LarkModel modelBefore = d.model();
    QSignalSpy changed(&d, &LarkDocument::dataChanged);

    const RuleResult result = d.scriptEngine.evaluate(script, m_a, 0);
    QVERIFY2(result.ok, qPrintable(result.error));
    const LarkGid item = LarkGid(result.value.toDouble());
    QVERIFY(d.model().item(item));
    QCOMPARE(changed.count(), 1);

    // The rules of every edit ran for it.
    QVERIFY(LarkModel::isTrueValue(d.model().folderValue(item, m_urgent)));
    QVERIFY(d.model().folderItems(m_urgent).contains(item));
    if (onA)
        QCOMPARE(d.model().item(m_c)->text, QStringLiteral("urgent: call"));
    else
        QVERIFY(!d.model().isItemInFolder(m_a, m_urgent));
    QVERIFY(d.lastChange().touchesItem(item));
    const QStringList fileAfter = everyRow(d);
    const LarkModel modelAfter = d.model();
    QVERIFY(fileAfter != fileBefore);

    // What was written is what a reader of the file finds.
    {
        LarkDocument reread;
        QVERIFY(reread.open(LarkDocumentAccess::db(d).path()));
        // Opening a file puts a folder's item list in its own order.
        const LarkChange change = LarkChange::between(reread.model(), d.model());
        QVERIFY(change.itemsWritten.isEmpty() && change.itemsInserted.isEmpty() && change.itemsRemoved.isEmpty());
        QVERIFY(change.folders.isEmpty());
        for (LarkGid folder : change.folderLists) {
            QList<LarkGid> read = reread.model().folderItems(folder);
            QList<LarkGid> held = d.model().folderItems(folder);
            std::sort(read.begin(), read.end());
            std::sort(held.begin(), held.end());
            QCOMPARE(read, held);
            QCOMPARE(reread.model().tliItems(folder), d.model().tliItems(folder));
        }
    }

    // One undo takes all of it back, file and model; the next brings it again.
    QVERIFY(d.undoAvailable);
    QVERIFY(d.performUndo());
    QCOMPARE(everyRow(d), fileBefore);
    QVERIFY(modelsAgree(d.model(), modelBefore));
    QVERIFY(d.performUndo());
    QCOMPARE(everyRow(d), fileAfter);
    QVERIFY(modelsAgree(d.model(), modelAfter));
}

// A run that fails, by its own error or because the file refuses a write,
// leaves file, model, undo state and record as they were, and says so.
void TestEveryRoadScripts::failedRunsLeaveEverything_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("error");
    QTest::newRow("script error after changes")
        << "set_item_text(A, 'urgent: call') create_item('x') error('stop here')" << QString() << "stop here";
    QTest::newRow("file refuses the new item")
        << "set_item_text(A, 'urgent: call') create_item('x')" << "BEFORE INSERT ON items" << "";
    QTest::newRow("file refuses the linked copy")
        << "set_item_text(A, 'urgent: call')" << QStringLiteral("BEFORE UPDATE OF text ON items WHEN NEW.gid=%1")
        << "";
    QTest::newRow("file refuses the auto-assigned value")
        << "set_item_text(B, 'urgent too')" << "BEFORE INSERT ON item_folder_values" << "";
    QTest::newRow("file refuses a file variable")
        << "set_item_text(B, 'changed') SetFileVar('k', 'v')" << "BEFORE INSERT ON metadata" << "";
}

void TestEveryRoadScripts::failedRunsLeaveEverything()
{
    QFETCH(QString, script);
    QFETCH(QString, refusal);
    QFETCH(QString, error);
    LarkDocument &d = *m_doc;
    // An earlier edit the user may still undo.
    QVERIFY(d.setItemText(m_b, QStringLiteral("typed")));
    QVERIFY(d.undoAvailable);
    if (!refusal.isEmpty())
        QVERIFY(roadSql(d, QStringLiteral("CREATE TEMP TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'disk says no'); END")
                                   .arg(refusal.contains(QLatin1String("%1")) ? refusal.arg(m_c) : refusal)));
    const QStringList fileBefore = everyRow(d);
    const LarkModel modelBefore = d.model();
    const quint64 serial = d.changeSerial();
    QSignalSpy changed(&d, &LarkDocument::dataChanged);

    const RuleResult result = d.scriptEngine.evaluate(script, m_a, 0);
    QVERIFY(!result.ok);
    if (error.isEmpty()) {
        QCOMPARE(result.error, scriptSaveFailedText());
        QVERIFY2(m_host->lines.join(QLatin1Char('\n')).contains(QLatin1String("disk says no")),
                 qPrintable(m_host->lines.join(QLatin1Char('\n'))));
    } else {
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(d.changeSerial(), serial);
    QCOMPARE(everyRow(d), fileBefore);
    QVERIFY(modelsAgree(d.model(), modelBefore));
    QVERIFY(!d.isWriting());
    QVERIFY(roadSql(d, QStringLiteral("DROP TRIGGER IF EXISTS refuse")));
    // The user's own undo is still the one there.
    QVERIFY(d.undoAvailable);
    QVERIFY(d.performUndo());
    QCOMPARE(d.model().item(m_b)->text, QStringLiteral("b"));
}

void TestEveryRoadScripts::readingScriptLeavesUndoAlone()
{
    LarkDocument &d = *m_doc;
    QVERIFY(d.setItemText(m_b, QStringLiteral("typed")));
    const QStringList fileBefore = everyRow(d);
    const quint64 serial = d.changeSerial();
    QSignalSpy changed(&d, &LarkDocument::dataChanged);
    const RuleResult result = d.scriptEngine.evaluate(
        QStringLiteral("local t = get_item_text(A) .. GetFileVar('none') set_item_text(B, get_item_text(B)) "
                       "return t .. #get_item_children(0)"),
        m_a, 0);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.value.toString().startsWith(QLatin1String("a")));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(d.changeSerial(), serial);
    QVERIFY(!d.scriptEngine.hasOpenEdit());
    QCOMPARE(everyRow(d), fileBefore);
    QVERIFY(d.performUndo());
    QCOMPARE(d.model().item(m_b)->text, QStringLiteral("b"));
}

// Rules a script saves, and its file variables, are rows of its edit: gone
// with a failed run, kept with a good one; Undo takes the rule back and
// leaves the variables, which no view shows.
void TestEveryRoadScripts::rulesAndFileVariablesThroughTheEdit()
{
    LarkDocument &d = *m_doc;
    QVERIFY(!d.scriptEngine.evaluate(QStringLiteral("set_folder_rule(Urgent, 'return 1') SetFileVar('n', '1') "
                                                    "error('no')"),
                                     0, 0)
                 .ok);
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata(LarkEdit::fileVariableKey(QStringLiteral("n"))), QString());
    QCOMPARE(d.model().folderRules.size(), 1);

    const RuleResult kept = d.scriptEngine.evaluate(
        QStringLiteral("set_folder_rule(Urgent, 'return 1') SetFileVar('n', '1') SetFileVar('m', '2') "
                       "DeleteFileVar('m') return tostring(HasFileVar('m')) .. GetFileVar('n')"),
        0, 0);
    QVERIFY2(kept.ok, qPrintable(kept.error));
    QCOMPARE(kept.value.toString(), QStringLiteral("false1"));
    QCOMPARE(d.model().folderRules.size(), 1);
    QCOMPARE(d.model().folderRules.first().script, QStringLiteral("return 1"));
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(d).connection(), "SELECT script FROM folder_rules WHERE folder_gid=?", -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, sqlite3_int64(m_urgent));
    QCOMPARE(sqlite3_step(s), SQLITE_ROW);
    QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))), QStringLiteral("return 1"));
    sqlite3_finalize(s);

    QVERIFY(d.performUndo());
    QCOMPARE(d.model().folderRules.first().script, QStringLiteral("urgent"));
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata(LarkEdit::fileVariableKey(QStringLiteral("n"))), QStringLiteral("1"));

    // Deleting every variable, whatever the case of its prefix.
    QVERIFY(roadSql(d, QStringLiteral("INSERT INTO metadata (key, value) VALUES ('FVAR:x', 'y')")));
    QVERIFY(d.scriptEngine.evaluate(QStringLiteral("DeleteFileVars() return 1"), 0, 0).ok);
    QVERIFY(LarkDocumentAccess::db(d).getMetadata(QStringLiteral("FVAR:x")).isNull());
    QVERIFY(LarkDocumentAccess::db(d).getMetadata(LarkEdit::fileVariableKey(QStringLiteral("n"))).isNull());
}

QTEST_GUILESS_MAIN(TestEveryRoadScripts)
#include "tst_everyroad_scripts.moc"
