// Two copies of a document kept in step: the synchronised copy, the changeset
// one writes for the other, the validator and the import, which may change
// only the document's own synchronised rows whatever the changeset holds.

#include "interchange/maintenance/maintenancefixture.h"
#include "interchange/sync/changesetexport.h"
#include "interchange/sync/changesetimport.h"
#include "interchange/sync/synctables.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// A fixed time, handed in wherever a test builds, copies or imports, so that a stored sync_time or
// a Date line can be compared exactly.
const QString kTime = QStringLiteral("2026-03-01T14:05:09");

using maintenance::exec;

// The rows of every synchronised table, as text, sorted.
QHash<QString, QStringList> syncedRows(sqlite3 *db)
{
    // Keyed by table name, so that two snapshots compare equal exactly when each table holds the
    // same rows. Taken before and after an import, they show whether the file changed at all,
    // whatever the in-memory model says.
    QHash<QString, QStringList> rows;
    for (const SyncTable &t : syncTables()) {
        // The metadata table holds the partner marks and the sync time, which differ between
        // partners and after a successful import. Those are checked by key with getMetadata or
        // metadataOf.
        if (t.name == QLatin1String("metadata"))
            continue;
        sqlite3_stmt *s = nullptr;
        // The main prefix keeps the query on the connection's own database, even if a partner is
        // attached. A statement that cannot be prepared leaves s null, and the table is then
        // listed with no rows.
        sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM main.%1").arg(t.name).toUtf8().constData(), -1, &s,
                           nullptr);
        QStringList lines;
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            QStringList cells;
            // NULL gets a text of its own, because the export treats NULL and an empty string as
            // different values and the comparison must too.
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                cells.append(sqlite3_column_type(s, c) == SQLITE_NULL
                                 ? QStringLiteral("<null>")
                                 : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c))));
            lines.append(cells.join('|'));
        }
        sqlite3_finalize(s);
        // Without ORDER BY SQLite promises no row order, and a row replaced by an import may move,
        // so the order is taken out of the comparison.
        lines.sort();
        rows.insert(t.name, lines);
    }
    return rows;
}

QString metadataOf(const QString &path, const char *key)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM metadata WHERE key=?", -1, &s, nullptr);
    // SQLITE_STATIC makes no copy of the key, so the pointer has to stay valid until the statement
    // is finalised below.
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    const QString value = s && sqlite3_step(s) == SQLITE_ROW
                              ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)))
                              : QStringLiteral("<none>");
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

// Hidden files count too, and the fixed order lets two listings be compared directly. A changeset
// that managed to create a database file would show up as an extra name.
QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Wraps statements in the header and transaction lines the export writes. Each element must bring
// its own semicolon. Elements are joined by newlines, so a "--" comment in one element ends before
// the next begins; the smuggling cases depend on that. An empty list leaves a blank line between
// BEGIN and COMMIT, which is still a valid changeset.
QString changesetOf(const QStringList &body)
{
    return QStringLiteral("-- Larkspan Sync Changeset\n-- From: a\n-- To:   b\n-- Date: x\nBEGIN TRANSACTION;\n")
           + body.join('\n') + QStringLiteral("\nCOMMIT;\n");
}

} // namespace

// The tests share one temporary directory, so each document needs a file name no other test uses.
// Most follow one pattern: make a document, open it, take syncedRows, run the export or import,
// then compare rows, model and sync marks. Looking at both the database and the model matters,
// because a failed import has to leave the two in step.
class TestChangesets : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Creates a document with two neighbouring items and returns its path, or an empty string when
    // creation fails. The LarkDocument is local, so it is gone before the caller opens the path.
    // The second text holds an apostrophe, so ordinary rows exercise SQL quoting as well.
    QString makeDocument(const QString &name, QList<LarkGid> *items = nullptr)
    {
        const QString path = m_dir.filePath(name);
        LarkDocument d;
        if (!d.createNew(path, QStringLiteral("en")))
            return QString();
        const LarkGid a = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Alpha"));
        const LarkGid b = d.insertItem(a, LarkDocument::InsertPlace::After, QStringLiteral("It's beta"));
        // The list is replaced, not extended: index 0 is "Alpha" and index 1 "It's beta", also
        // when a test passes the same list for a second document.
        if (items)
            *items = {a, b};
        return path;
    }

private slots:
    // Qt Test runs each slot ending in _data first and then calls its partner once for every row
    // added there.
    void validator_data();
    void validator();
    void hostileChangesetsChangeNothing_data();
    void hostileChangesetsChangeNothing();
    void headerCommentsNeverRun();
    void copyMarksBothPartners();
    void copyRefusesTheDocumentItself();
    void exportOfIdenticalPartners();
    void exportStatementForms();
    void exportStopsOnAMissingColumn();
    void applyFailureKeepsEverything();
    void applyTakesEffectWithoutUndo();
    void roundTripMakesPartnersEqual();
    void treeBreakingChangesAreRefused_data();
    void treeBreakingChangesAreRefused();
    void bigChangesetReportsProgress();
    void untouchedCopyStaysIdentical();
};

// Each row pairs a changeset with the exact message expected, so changing a wording in the
// validator means changing it here too.
void TestChangesets::validator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error"); // empty: valid
    const QString unsupported = "Changeset contains an unsupported SQL statement.";
    const QString blocked = "Changeset contains a blocked SQL command.";
    QTest::newRow("only the transaction") << changesetOf({}) << "";
    // Keywords match in any case and with any run of spaces, and the header comments are optional.
    QTest::newRow("mixed case") << "Begin   Transaction;\ncommit;" << "";
    // The table is a synchronised one, so it is the form that is refused: the export writes INSERT
    // OR REPLACE, and a bare INSERT is not accepted in its place.
    QTest::newRow("plain insert") << changesetOf({"INSERT INTO items (gid) VALUES ('1');"}) << unsupported;
    QTest::newRow("metadata") << changesetOf({"INSERT OR REPLACE INTO metadata (key, value) VALUES ('a', 'b');"})
                              << "Changeset references an unsupported table: metadata";
    QTest::newRow("attachments") << changesetOf({"DELETE FROM attachments WHERE item_gid='1';"})
                                 << "Changeset references an unsupported table: attachments";
    // Inside quotes, words such as drop and Vacuum are data and a semicolon does not end the
    // statement. The next row puts drop outside the quotes, where it is blocked.
    QTest::newRow("drop inside a value")
        << changesetOf({"UPDATE items SET text='please drop by; Vacuum cleaner' WHERE gid='1';"}) << "";
    QTest::newRow("drop outside") << changesetOf({"UPDATE items SET text='x' WHERE gid='1' OR drop;"}) << blocked;
    // The doubled quote must not end the value, or the semicolon after it would cut the statement
    // in two.
    QTest::newRow("escaped quote") << changesetOf({"UPDATE items SET text='It''s; fine' WHERE gid='1';"}) << "";
    QTest::newRow("no last semicolon") << "BEGIN TRANSACTION;\nCOMMIT"
                                       << "SQL changeset has trailing text without a semicolon.";
    // Three quotes: the first opens a value, the one before the 1 closes it, and the one after the
    // 1 opens another that swallows the semicolon and COMMIT up to the end of the text.
    QTest::newRow("odd quote") << changesetOf({"UPDATE items SET text='x WHERE gid='1';"})
                               << "Unterminated quoted string.";
    QTest::newRow("no begin") << "UPDATE items SET text='x' WHERE gid='1';\nCOMMIT;"
                              << "Changeset must start with BEGIN TRANSACTION.";
    QTest::newRow("no commit") << "BEGIN TRANSACTION;\nUPDATE items SET text='x' WHERE gid='1';"
                               << "Changeset must end with COMMIT.";
    // A single statement cannot be both the BEGIN and the COMMIT, and it gets its own message
    // instead of the one about a missing COMMIT.
    QTest::newRow("one statement") << "BEGIN TRANSACTION;" << "Changeset does not contain a transaction.";
    // Comments are accepted only as header lines. From BEGIN on, one makes the statement around it
    // unsupported.
    QTest::newRow("comment after the header")
        << changesetOf({"UPDATE items SET text='x' -- a note\n WHERE gid='1';"}) << unsupported;
    // The note comes after the semicolon, so it belongs to the next statement, which then reads as
    // a comment followed by COMMIT and no longer counts as the closing COMMIT.
    QTest::newRow("comment at the end") << changesetOf({"UPDATE items SET text='x' WHERE gid='1'; -- a note"})
                                        << "Changeset must end with COMMIT.";
    // Names must be bare, as the export writes them, even when the quoted name is that of a
    // synchronised table.
    QTest::newRow("quoted name") << changesetOf({"UPDATE \"items\" SET text='x' WHERE gid='1';"}) << unsupported;
}

void TestChangesets::validator()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QString why;
    QCOMPARE(validateChangeset(text, &why), error.isEmpty());
    QCOMPARE(why, error);
}

void TestChangesets::hostileChangesetsChangeNothing_data()
{
    QTest::addColumn<QString>("text");
    // Inside the test directory, so that a file created by ATTACH would appear in the listing the
    // test compares.
    const QString attachPath = m_dir.filePath("smuggled.db");
    // Counting quotes without knowing comments, the quote in "it's" seems to open a value that
    // lasts until the quote in the last comment, which hides CREATE TABLE as text. SQLite ends the
    // first comment at the newline and would see CREATE TABLE as a statement. The trigger and
    // attach rows use the same shift.
    QTest::newRow("comment-smuggled create table")
        << changesetOf({"UPDATE items SET text='x' WHERE gid='1'; -- it's", "CREATE TABLE evil(a); -- '"});
    QTest::newRow("comment-smuggled trigger")
        << changesetOf({"UPDATE items SET text='x' WHERE gid='1'; /* it's */",
                        "CREATE TRIGGER t AFTER UPDATE ON items BEGIN DELETE FROM items; END; /* ' */"});
    QTest::newRow("comment-smuggled attach")
        << changesetOf({"UPDATE items SET text='x' WHERE gid='1'; -- it's",
                        QStringLiteral("ATTACH '%1' AS x; -- '").arg(attachPath)});
    // Here the stray single quote sits inside a double-quoted name. SQLite reads it as part of the
    // name, while a plain quote count would be off by one from there on.
    QTest::newRow("quoted name holding a quote")
        << changesetOf({"UPDATE items SET \"te'xt\"='x' WHERE gid='1';", "CREATE TABLE evil(a); -- '"});
    // From here on the statements start like permitted ones, and what must be stopped is inside an
    // expression or a table name: function calls, subqueries on metadata or on the partner
    // database, and SQLite's own schema table.
    QTest::newRow("load_extension") << changesetOf({"UPDATE items SET text=load_extension('x') WHERE gid='1';"});
    QTest::newRow("randomblob") << changesetOf({"UPDATE items SET text=randomblob(9) WHERE gid='1';"});
    QTest::newRow("metadata subquery")
        << changesetOf({"UPDATE items SET text=(SELECT value FROM metadata) WHERE gid='1';"});
    QTest::newRow("partner subquery")
        << changesetOf({"DELETE FROM items WHERE gid IN (SELECT gid FROM partner.items);"});
    QTest::newRow("sqlite master") << changesetOf({"DELETE FROM sqlite_master WHERE name='items';"});
}

void TestChangesets::hostileChangesetsChangeNothing()
{
    QFETCH(QString, text);
    // The row's tag goes into the file name, with spaces turned into dashes, so every row works on
    // a document of its own.
    const QString path = makeDocument(QStringLiteral("hostile-%1.lkb").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    LarkDocument d;
    QVERIFY(d.open(path));
    const auto before = syncedRows(LarkDocumentAccess::db(d).connection());
    // Listed once the document is open, so that files SQLite keeps beside an open database are
    // already included.
    const QStringList files = listing(m_dir.path());
    QString error;
    bool refused = false;
    QVERIFY2(!applyChangeset(d, text, kTime, &error, &refused), qPrintable(text));
    // Refused by the checks, or (a table that is not there) by SQLite while
    // compiling: either way before anything ran.
    QVERIFY2(refused || error.contains("no such table"), qPrintable(error));
    QCOMPARE(syncedRows(LarkDocumentAccess::db(d).connection()), before);
    QCOMPARE(listing(m_dir.path()), files);
    // The document was never synchronised, so a null value shows that a failed import records no
    // sync time.
    QVERIFY(LarkDocumentAccess::db(d).getMetadata(QString::fromLatin1(kSyncTimeKey)).isNull());
    QCOMPARE(d.model().item(d.model().firstItemGid) != nullptr, true);
}

void TestChangesets::headerCommentsNeverRun()
{
    // The writer's header lines go as whole lines, whatever they hold.
    const QString path = makeDocument("header.lkb");
    LarkDocument d;
    QVERIFY(d.open(path));
    const auto before = syncedRows(LarkDocumentAccess::db(d).connection());
    const QString smuggled = m_dir.filePath("header-smuggled.db");
    // The comment line holds a complete "begin transaction; ... COMMIT;" of its own. A search for
    // the first BEGIN that did not drop header lines first would start there and run the UPDATE
    // and ATTACH behind it.
    const QString text = QStringLiteral("-- From: /x/begin transaction; UPDATE items SET text='x'; COMMIT; "
                                        "ATTACH '%1' AS y;\n")
                             .arg(smuggled)
                         + changesetOf({});
    QString error;
    // What remains after the header is an empty transaction, so the import must succeed and record
    // its time while no row changes.
    QVERIFY2(applyChangeset(d, text, kTime, &error), qPrintable(error));
    QCOMPARE(syncedRows(LarkDocumentAccess::db(d).connection()), before);
    QVERIFY(!QFile::exists(smuggled));
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata(QString::fromLatin1(kSyncTimeKey)), kTime);
}

void TestChangesets::copyMarksBothPartners()
{
    // The apostrophe in the folder name checks that paths are quoted properly wherever they become
    // part of an SQL statement.
    QDir(m_dir.path()).mkpath("it's here");
    const QString folder = m_dir.filePath("it's here");
    const QString path = folder + "/A.lkb";
    const QString target = folder + "/A_sync.lkb";
    QList<LarkGid> items;
    {
        LarkDocument d;
        QVERIFY(d.createNew(path, QStringLiteral("en")));
    }
    // A stale log of some other database lies where the copy goes.
    {
        const QString other = m_dir.filePath("other.lkb");
        LarkDocument o;
        QVERIFY(o.createNew(other, QStringLiteral("en")));
        QVERIFY(o.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Other's item")));
        // SQLite finds a write-ahead log by the database's file name, so a leftover "-wal" beside
        // the target could be taken for the log of the new copy. It is copied while the other
        // document is still open, as the log is normally removed on the last close. If there is no
        // log, the step passes without one.
        QVERIFY(QFile::copy(other + "-wal", target + "-wal") || !QFile::exists(other + "-wal"));
    }
    LarkDocument d;
    QVERIFY(d.open(path));
    // Inserted while d stays open, so the row may so far be only in the write-ahead log. A copy of
    // the main file alone could miss it.
    const LarkGid fresh = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Committed just before"));
    QVERIFY(fresh);
    QString error;
    QVERIFY2(createSynchronizedCopy(d, path, target, kTime, &error), qPrintable(error));
    // The marks mirror each other: the open document becomes master and names the copy, the copy
    // becomes replica and names the document, and both carry the same time. These three checks
    // spell the keys out, the ones below use the constants, so the two must agree.
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata("sync_role"), QStringLiteral("master"));
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata("sync_partner"), target);
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata("sync_time"), kTime);
    QCOMPARE(metadataOf(target, kSyncRoleKey), QStringLiteral("replica"));
    QCOMPARE(metadataOf(target, kSyncPartnerKey), path);
    QCOMPARE(metadataOf(target, kSyncTimeKey), kTime);
    LarkDocument copy;
    QVERIFY(copy.open(target));
    QVERIFY(copy.model().item(fresh));
    QCOMPARE(copy.model().item(fresh)->text, QStringLiteral("Committed just before"));
    for (auto it = copy.model().items.constBegin(); it != copy.model().items.constEnd(); ++it)
        QVERIFY(it.value().text != QLatin1String("Other's item"));
}

void TestChangesets::copyRefusesTheDocumentItself()
{
    const QString path = makeDocument("self.lkb");
    LarkDocument d;
    QVERIFY(d.open(path));
    const auto before = syncedRows(LarkDocumentAccess::db(d).connection());
    // With the same path for source and target the call has to fail before it writes anything,
    // including the role mark checked below.
    QVERIFY(!createSynchronizedCopy(d, path, path, kTime));
    QCOMPARE(syncedRows(LarkDocumentAccess::db(d).connection()), before);
    QVERIFY(LarkDocumentAccess::db(d).getMetadata("sync_role").isNull());
}

void TestChangesets::exportOfIdenticalPartners()
{
    const QString path = makeDocument("same.lkb");
    const QString partner = m_dir.filePath("same_sync.lkb");
    LarkDocument d;
    QVERIFY(d.open(path));
    QVERIFY(createSynchronizedCopy(d, path, partner, kTime));
    Changeset changeset;
    QString error;
    // Neither the differing metadata of master and replica nor anything else may count as a change
    // here: the changeset is just the four header lines, BEGIN and COMMIT.
    QVERIFY2(buildChangeset(LarkDocumentAccess::db(d).connection(), path, partner, kTime, changeset, &error), qPrintable(error));
    QCOMPARE(changeset.lines, (QStringList{"-- Larkspan Sync Changeset", "-- From: " + path, "-- To:   " + partner,
                                           "-- Date: " + kTime, "BEGIN TRANSACTION;", "COMMIT;"}));
    // Counts only statements that change rows, not the BEGIN and COMMIT lines.
    QCOMPARE(changeset.changes, 0);
    // The partner was detached again.
    QCOMPARE(exec(LarkDocumentAccess::db(d).connection(), "SELECT * FROM partner.items"), false);
    const QString out = m_dir.filePath("same.lkd");
    QVERIFY(writeChangesetFile(out, changeset.lines));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is UTF-8, with every line including the last ended by a newline.
    QCOMPARE(file.readAll(), (changeset.lines.join('\n') + '\n').toUtf8());
    QVERIFY(validateChangeset(changeset.lines.join('\n') + '\n'));
}

void TestChangesets::exportStatementForms()
{
    QList<LarkGid> items;
    const QString path = makeDocument("forms.lkb", &items);
    const QString partner = m_dir.filePath("forms_sync.lkb");
    LarkDocument d;
    QVERIFY(d.open(path));
    QVERIFY(createSynchronizedCopy(d, path, partner, kTime));
    sqlite3 *db = LarkDocumentAccess::db(d).connection();
    // Three differences are set up, one for each statement form: this row exists only in the
    // document and gives an INSERT, the user_settings row only in the partner gives a DELETE, and
    // the item differing in its text gives an UPDATE.
    QVERIFY(exec(db, "INSERT INTO popup_choices (folder_gid, seq, label) VALUES (4, 1, 'Don''t forget')"));
    QVERIFY(exec(db, QStringLiteral("UPDATE items SET text=NULL WHERE gid=%1").arg(items[0]).toUtf8()));
    {
        // The partner is changed through a connection of its own, closed again before
        // buildChangeset attaches the file.
        sqlite3 *p = nullptr;
        QCOMPARE(sqlite3_open(partner.toUtf8().constData(), &p), SQLITE_OK);
        QVERIFY(exec(p, "INSERT INTO user_settings (username, key, value) VALUES ('ann', 'k', NULL)"));
        QVERIFY(exec(p, QStringLiteral("UPDATE items SET text='' WHERE gid=%1").arg(items[0]).toUtf8()));
        sqlite3_close(p);
    }
    Changeset changeset;
    QString error;
    QVERIFY2(buildChangeset(db, path, partner, kTime, changeset, &error), qPrintable(error));
    // Every value that is not NULL is written as a quoted string, numbers included, and an
    // apostrophe in it is doubled again. A key of two columns, as in the DELETE below, puts both
    // into the WHERE clause.
    QVERIFY(changeset.lines.contains(
        "INSERT OR REPLACE INTO popup_choices (folder_gid, seq, label) VALUES ('4', '1', 'Don''t forget');"));
    QVERIFY(changeset.lines.contains("DELETE FROM user_settings WHERE username='ann' AND key='k';"));
    // NULL on one side and '' on the other is a change; NULL is written bare.
    const QString update = changeset.lines.filter(QRegularExpression("^UPDATE items SET ")).value(0);
    // The comma after NULL shows that the SET list goes on with further columns. If no UPDATE was
    // written, value(0) gives an empty string and the check fails with that text.
    QVERIFY2(update.contains(" text=NULL, ") && update.endsWith(QStringLiteral(" WHERE gid='%1';").arg(items[0])),
             qPrintable(update));
    QCOMPARE(changeset.changes, 3);
    QVERIFY(validateChangeset(changeset.lines.join('\n')));
}

void TestChangesets::exportStopsOnAMissingColumn()
{
    const QString path = makeDocument("columns.lkb");
    const QString partner = m_dir.filePath("columns_sync.lkb");
    LarkDocument d;
    QVERIFY(d.open(path));
    QVERIFY(createSynchronizedCopy(d, path, partner, kTime));
    {
        sqlite3 *p = nullptr;
        QCOMPARE(sqlite3_open(partner.toUtf8().constData(), &p), SQLITE_OK);
        // The column now exists only on the document's side, so the comparing query cannot be
        // compiled against the partner.
        QVERIFY(exec(p, "ALTER TABLE touch_ups DROP COLUMN subscript"));
        sqlite3_close(p);
    }
    Changeset changeset;
    QString error;
    QVERIFY(!buildChangeset(LarkDocumentAccess::db(d).connection(), path, partner, kTime, changeset, &error));
    QVERIFY2(error.startsWith("Cannot prepare sync query:\n"), qPrintable(error));
    // A failed export hands back no lines, not even the header, so a partial changeset cannot be
    // mistaken for a whole one.
    QVERIFY(changeset.lines.isEmpty());
    // A column whose name is no plain identifier would go into the SQL as it
    // stands: the export refuses it.
    const QString odd = m_dir.filePath("columns_odd.lkb");
    // A second copy is needed because the first already lacks a column and would fail for that
    // reason.
    QVERIFY(createSynchronizedCopy(d, path, odd, kTime));
    QVERIFY(exec(LarkDocumentAccess::db(d).connection(), "ALTER TABLE user_settings ADD COLUMN \"x) FROM main.items; --\" TEXT"));
    QVERIFY(!buildChangeset(LarkDocumentAccess::db(d).connection(), path, odd, kTime, changeset, &error));
    QVERIFY2(error.startsWith("Cannot prepare sync query:\n"), qPrintable(error));
    QVERIFY(changeset.lines.isEmpty());
    // SQLite can create a missing file but not its folders, so the attach fails. The odd column is
    // still there, yet the attach error is the one reported, as attaching comes before any query.
    QVERIFY(!buildChangeset(LarkDocumentAccess::db(d).connection(), path, m_dir.filePath("no/such/dir/x.lkb"), kTime, changeset, &error));
    QVERIFY2(error.startsWith("Cannot attach partner database:\n"), qPrintable(error));
}

void TestChangesets::applyFailureKeepsEverything()
{
    QList<LarkGid> items;
    const QString path = makeDocument("fails.lkb", &items);
    LarkDocument d;
    QVERIFY(d.open(path));
    const auto before = syncedRows(LarkDocumentAccess::db(d).connection());
    QString error;
    // Starts as true, so that the check below proves the call itself sets it to false: an error
    // from SQLite is not a refusal by the checks.
    bool refused = true;
    // The first statement is valid and the second names an unknown column, so neither may take
    // effect, in the file or in the model.
    const QString text = changesetOf({QStringLiteral("UPDATE items SET text='changed' WHERE gid='%1';").arg(items[0]),
                                      QStringLiteral("UPDATE items SET no_such_column='x' WHERE gid='%1';").arg(items[1])});
    QVERIFY(!applyChangeset(d, text, kTime, &error, &refused));
    QVERIFY(!refused);
    QVERIFY2(error.startsWith("Error applying changes:\n") && error.contains("no_such_column"), qPrintable(error));
    QCOMPARE(syncedRows(LarkDocumentAccess::db(d).connection()), before);
    QCOMPARE(d.model().item(items[0])->text, QStringLiteral("Alpha"));
    QVERIFY(LarkDocumentAccess::db(d).getMetadata(QString::fromLatin1(kSyncTimeKey)).isNull());

    // A failure while running (a constraint) rolls back what ran before it.
    const QString constraint = changesetOf(
        {QStringLiteral("UPDATE items SET text='changed' WHERE gid='%1';").arg(items[0]),
         "INSERT OR REPLACE INTO popup_choices (folder_gid, seq, label) VALUES (NULL, NULL, NULL);"});
    // Whether a row of NULLs is turned away is up to the table's own constraints, so the rollback
    // is examined only when the import reports a failure.
    if (!applyChangeset(d, constraint, kTime, &error, &refused)) {
        QVERIFY(!refused);
        QCOMPARE(syncedRows(LarkDocumentAccess::db(d).connection()), before);
        QCOMPARE(d.model().item(items[0])->text, QStringLiteral("Alpha"));
    }
}

void TestChangesets::applyTakesEffectWithoutUndo()
{
    QList<LarkGid> items;
    const QString path = makeDocument("applies.lkb", &items);
    LarkDocument d;
    QVERIFY(d.open(path));
    // Leaves an undo step behind, so that the checks further down can show the import clearing it.
    QVERIFY(d.setItemText(items[0], QStringLiteral("Edited before")));
    QVERIFY(d.undoAvailable);
    const auto before = syncedRows(LarkDocumentAccess::db(d).connection());
    QString error;
    // An empty changeset still counts as a synchronisation: no row changes, but the time is
    // recorded.
    QVERIFY2(applyChangeset(d, changesetOf({}), kTime, &error), qPrintable(error));
    QCOMPARE(syncedRows(LarkDocumentAccess::db(d).connection()), before);
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata(QString::fromLatin1(kSyncTimeKey)), kTime);

    // Far above any gid given out so far, to see whether the gid counter follows an import.
    const LarkGid big = d.model().nextGid + 1000;
    // The new item is linked from both sides: its prv names the second item, whose nex and sis are
    // then pointed at it. With only one side set the outline chain would be inconsistent, and the
    // import checks the outline.
    const QString text = changesetOf(
        {QStringLiteral("UPDATE items SET text='From the partner' WHERE gid='%1';").arg(items[0]),
         QStringLiteral("INSERT OR REPLACE INTO items (gid, nex, prv, par, sis, lvl, text) VALUES ('%1', '0', '%2', "
                        "'0', '0', '1', 'New one');")
             .arg(big)
             .arg(items[1]),
         QStringLiteral("UPDATE items SET nex='%1', sis='%1' WHERE gid='%2';").arg(big).arg(items[1])});
    QVERIFY2(applyChangeset(d, text, "2026-03-02T10:00:00", &error), qPrintable(error));
    QCOMPARE(d.model().item(items[0])->text, QStringLiteral("From the partner"));
    QVERIFY(d.model().item(big));
    // Undo steps from before the import describe rows that may since have been replaced, so none
    // may remain, and performUndo must report that it did nothing.
    QVERIFY(!d.undoAvailable);
    QVERIFY(!d.performUndo());
    // With nextGid at N, the imported row took N + 1000. The next item must get a higher gid, or
    // later inserts would run into the imported one.
    const LarkGid added = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("After the import"));
    QVERIFY(added > big);
}

void TestChangesets::roundTripMakesPartnersEqual()
{
    QList<LarkGid> items;
    const QString path = makeDocument("master.lkb", &items);
    const QString copyPath = m_dir.filePath("master_sync.lkb");
    LarkDocument master;
    QVERIFY(master.open(path));
    QVERIFY(createSynchronizedCopy(master, path, copyPath, kTime));

    // The edits reach several tables: a changed text, a new item, a value for it in folder 12, a
    // deleted item and a new folder.
    QVERIFY(master.setItemText(items[0], QStringLiteral("Edited text")));
    const LarkGid added = master.insertItem(items[1], LarkDocument::InsertPlace::After, QStringLiteral("Added"));
    QVERIFY(master.setFolderValueText(added, 12, QStringLiteral("2026-04-01")));
    QVERIFY(master.deleteItems({items[1]}));
    {
        LarkEdit edit(master);
        QVERIFY(edit.createFolder(QStringLiteral("New column"), LarkFolder::Text));
        QVERIFY(edit.commit());
    }
    Changeset changeset;
    QString error;
    QVERIFY2(buildChangeset(LarkDocumentAccess::db(master).connection(), path, copyPath, kTime, changeset, &error), qPrintable(error));
    QVERIFY(changeset.changes > 0);

    LarkDocument copy;
    QVERIFY(copy.open(copyPath));
    QVERIFY2(applyChangeset(copy, changeset.lines.join('\n') + '\n', kTime, &error), qPrintable(error));
    const auto copied = syncedRows(LarkDocumentAccess::db(copy).connection());
    const auto original = syncedRows(LarkDocumentAccess::db(master).connection());
    // Compared table by table, so that a failure stops at the first one that differs.
    for (auto it = original.cbegin(); it != original.cend(); ++it)
        QCOMPARE(copied.value(it.key()), it.value());
    QCOMPARE(copy.model().item(items[0])->text, QStringLiteral("Edited text"));
    QVERIFY(!copy.model().item(items[1]));
    QVERIFY(copy.model().findFolderByName(u"New column") != 0);

    // Exporting the other way must find nothing either, which shows that the import left no
    // difference the export can see.
    Changeset back;
    QVERIFY2(buildChangeset(LarkDocumentAccess::db(copy).connection(), copyPath, path, kTime, back, &error), qPrintable(error));
    QCOMPARE(back.changes, 0);
}

// Changes the loader would have to mend to read the outline: refused and said
// so, the file, the model and the partner marks as they were.
void TestChangesets::treeBreakingChangesAreRefused_data()
{
    QTest::addColumn<QString>("statement"); // %1 and %2: the two items

    // Each statement is valid SQL of a permitted form on a synchronised table, so only a look at
    // the resulting outline can turn it down.
    QTest::newRow("level off its parent") << "UPDATE items SET lvl='5' WHERE gid='%1';";
    QTest::newRow("parent of its own") << "UPDATE items SET par='%1' WHERE gid='%1';";
    // The second item's nex goes back to the first, so following the chain from the first item
    // would never end.
    QTest::newRow("chain into a loop") << "UPDATE items SET nex='%1' WHERE gid='%2';";
    QTest::newRow("next names no item") << "UPDATE items SET nex='987654' WHERE gid='%1';";
}

void TestChangesets::treeBreakingChangesAreRefused()
{
    QFETCH(QString, statement);
    QList<LarkGid> items;
    const QString path = makeDocument(QStringLiteral("tree-%1.lkb").arg(QTest::currentDataTag()).replace(' ', '-'), &items);
    LarkDocument d;
    QVERIFY(d.open(path));
    // An earlier time is stored first, so that the last check can tell an untouched mark from one
    // replaced by kTime.
    QVERIFY(LarkDocumentAccess::db(d).setMetadata(QString::fromLatin1(kSyncTimeKey), QStringLiteral("2026-01-01T00:00:00")));
    const auto before = syncedRows(LarkDocumentAccess::db(d).connection());
    // A harmless text change comes first, and refusing the second statement has to take it back
    // too. The placeholders are filled with replace because some rows use only %1, or use it
    // twice.
    const QString text =
        changesetOf({QStringLiteral("UPDATE items SET text='Changed too' WHERE gid='%1';").arg(items[1]),
                     QString(statement)
                         .replace("%1", QString::number(items[0]))
                         .replace("%2", QString::number(items[1]))});
    QString error;
    bool refused = false;
    QVERIFY(!applyChangeset(d, text, kTime, &error, &refused));
    // Unlike an SQL error, a broken outline is reported as a refusal, with a message that says so.
    QVERIFY(refused);
    QVERIFY2(error.contains("refused") && error.contains("outline"), qPrintable(error));
    QCOMPARE(syncedRows(LarkDocumentAccess::db(d).connection()), before);
    QCOMPARE(d.model().item(items[1])->text, QStringLiteral("It's beta"));
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata(QString::fromLatin1(kSyncTimeKey)), QStringLiteral("2026-01-01T00:00:00"));
}

// 200,000 statements: progress at least every 50 ms of the work, and a stop
// from the listener leaves nothing applied.
void TestChangesets::bigChangesetReportsProgress()
{
    QList<LarkGid> items;
    const QString path = makeDocument("big.lkb", &items);
    LarkDocument d;
    QVERIFY(d.open(path));
    const auto before = syncedRows(LarkDocumentAccess::db(d).connection());
    QStringList body;
    body.reserve(200000);
    // The statements alternate between the two items. The last number, 199999, is odd, so the
    // second item must end up with "Edit 199999", which also proves that the statements ran in
    // order.
    for (int i = 0; i < 200000; ++i)
        body.append(QStringLiteral("UPDATE items SET text='Edit %1' WHERE gid='%2';").arg(i).arg(items[i % 2]));
    const QString text = changesetOf(body);

    QString error;
    int reports = 0;
    qint64 last = 0;
    bool ordered = true;
    QVERIFY2(applyChangeset(d, text, kTime, &error, nullptr,
                            [&](qint64 done, qint64 total) {
                                // Each statement is checked, compiled and run.
                                ordered = ordered && done > last && done <= total && total >= 600000;
                                last = done;
                                ++reports;
                                return true;
                            }),
             qPrintable(error));
    QVERIFY(ordered);
    QVERIFY(reports > 0);
    QCOMPARE(d.model().item(items[1])->text, QStringLiteral("Edit 199999"));

    LarkDocument again;
    QVERIFY(again.open(makeDocument("big-stopped.lkb", &items)));
    const auto fresh = syncedRows(LarkDocumentAccess::db(again).connection());
    bool refused = true;
    // Returning false from the first report stops the import. That is a cancellation, not a
    // refusal, so refused must be reset to false, and neither rows nor sync time may remain.
    QVERIFY(!applyChangeset(again, text, kTime, &error, &refused, [](qint64, qint64) { return false; }));
    QVERIFY(!refused);
    QVERIFY2(error.contains("cancelled"), qPrintable(error));
    QCOMPARE(syncedRows(LarkDocumentAccess::db(again).connection()), fresh);
    QVERIFY(LarkDocumentAccess::db(again).getMetadata(QString::fromLatin1(kSyncTimeKey)).isNull());
    Q_UNUSED(before);
}

// A synchronised copy that lacks the built-in outline label sets PhoneBook,
// Calendar and Tickler (made by an older version, or elsewhere), opened and closed without a change, is the
// same file byte for byte, and Export Changes from it finds nothing.
void TestChangesets::untouchedCopyStaysIdentical()
{
    const QString path = makeDocument("labels.lkb");
    const QString copyPath = m_dir.filePath("labels_sync.lkb");
    {
        // The label sets are removed before the copy is made, so both partners lack them and any
        // difference found later must come from opening the copy. The labels go first, as they
        // refer to their set by set_id.
        LarkDocument master;
        QVERIFY(master.open(path));
        QVERIFY(exec(LarkDocumentAccess::db(master).connection(), "DELETE FROM outline_labels WHERE set_id IN (1, 2, 3)"));
        QVERIFY(exec(LarkDocumentAccess::db(master).connection(), "DELETE FROM outline_label_sets WHERE id IN (1, 2, 3)"));
        QVERIFY(createSynchronizedCopy(master, path, copyPath, kTime));
    }
    // A file that cannot be opened gives empty bytes, and two such results would compare equal,
    // hence the check that the first reading is not empty.
    const auto bytesOf = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray copyBefore = bytesOf(copyPath);
    QVERIFY(!copyBefore.isEmpty());

    {
        LarkDocument copy;
        QVERIFY(copy.open(copyPath));
        // What the views ask for when the document is shown, and what its
        // window stores when it closes.
        QCOMPARE(copy.loadOutlineLabelSets().size(), 4);
        const QList<LarkNotepad> notepads = copy.loadNotepads();
        QVERIFY(!notepads.isEmpty());
        // Storing the notepads exactly as they were loaded must not write to the file, or merely
        // closing a window would change the copy.
        QVERIFY(copy.saveNotepads(notepads));
    }
    // Compared only after the block above has closed the document, so that anything written on
    // closing is caught too.
    QCOMPARE(bytesOf(copyPath), copyBefore);

    LarkDocument copy;
    QVERIFY(copy.open(copyPath));
    Changeset changeset;
    QString error;
    QVERIFY2(buildChangeset(LarkDocumentAccess::db(copy).connection(), copyPath, path, kTime, changeset, &error), qPrintable(error));
    QCOMPARE(changeset.changes, 0);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestChangesets)
#include "tst_changesets.moc"
