// Gathering items under one as one operation of the edit, checked against
// the moves the command made one by one on the model before: the same model,
// the same rows in the file (read back by a new document), one announcement,
// and one undo that puts file and model back, with its redo.

#include "documentfixture.h"

#include "model/folderlistmoves.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"
#include "storage/larkdocumentaccess.h"

#include <QSignalSpy>
#include <QTest>

using namespace fixture;

namespace {

// Builds one string per row, in the form table:column|column, with each value written as a literal
// by columnText. It covers the tables a gather can touch, so two snapshots compare equal only when
// items, folder membership, folder order and folder values all match.
QStringList gatherRows(LarkDocument &doc)
{
    QStringList all;
    for (const char *table : {"items", "folder_items", "tli_items", "item_folder_values"}) {
        QStringList rows;
        sqlite3_stmt *s = nullptr;
        // SQLite cannot bind a table name as a parameter, so it is joined into the text; the names
        // come from the fixed list above.
        const QByteArray sql = QByteArray("SELECT * FROM ") + table;
        sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql.constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                columns << columnText(s, c, ColumnStyle::Literal);
            rows << QString::fromLatin1(table) + QLatin1Char(':') + columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(s);
        // The SELECT has no ORDER BY, so SQLite promises no row order. Sorting within each table
        // makes snapshots comparable, and an item's place still counts through its column values.
        rows.sort();
        all << rows;
    }
    return all;
}

// The marked items in outline order, target left out, as the command asks.
QList<LarkGid> markedInOrder(const LarkModel &model, LarkGid target)
{
    QList<LarkGid> marked;
    model.forEachItemInOutlineOrder(
        [&](const LarkNode &node) {
            if (node.marked && node.gid != target)
                marked.append(node.gid);
            return true;
        },
        false);
    return marked;
}

// The gather as the command made it item by item on the model: false where
// it refused.
bool gatherOneByOne(LarkModel &model, LarkGid target, const QList<LarkGid> &marked)
{
    // An unknown or locked target is refused before anything in the model is changed.
    const LarkNode *t = model.item(target);
    if (!t || t->locked)
        return false;
    // A set, because the walk below asks for membership at each step up from every locked item.
    const QSet<LarkGid> moving(marked.cbegin(), marked.cend());
    // Climbs from each locked item through its parents and refuses if it meets a moving item. With
    // "a1 D" marked, the locked d1 leads up to D, which is moving, so the whole gather is refused.
    // The climb starts at the locked item itself, which also covers a mark on d1.
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        if (!it.value().locked)
            continue;
        for (const LarkNode *n = &it.value(); n; n = model.item(n->par))
            if (moving.contains(n->gid))
                return false;
    }
    // Goes through the list from its end: for "a1 c2", c2 is moved first and a1 after it.
    for (auto it = marked.crbegin(); it != marked.crend(); ++it) {
        // A refusal here can leave earlier moves in the model. With "A c1" going under a3, c1 has
        // moved by the time A is refused, so a caller must throw the model away on false.
        if (!model.moveItem(*it, target, true))
            return false;
        model.mutableItem(*it)->marked = false;
    }
    // Runs once, after every parent has changed, and takes the marked items in outline order
    // rather than in the reversed order of the moves.
    moveFolderListMembers(model, marked);
    return true;
}

} // namespace

class TestLarkEditGather : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    // The directory is shared by all tests of the class, so the counter gives each its own file:
    // g1.lkb, g2.lkb and so on.
    int m_files = 0;
    QHash<QString, LarkGid> m_gid; // the fixture's items by their text
    LarkGid m_folder = 0;          // keeps its own order of top-level items

    // A      B      C       D
    //   a1     b1     c1      d1 (locked)
    //   a2            c2
    //     a2x
    //     a2y
    //   a3
    // The folder holds A, C, a2, c1 and D, in its own order D, c1, a2, C, A.
    void build(LarkEdit &edit)
    {
        // A parent must stand above its children, because its gid is looked up in m_gid while they
        // are inserted.
        const struct
        {
            const char *text;
            const char *parent;
        } outline[] = {{"A", nullptr}, {"a1", "A"},   {"a2", "A"},   {"a2x", "a2"}, {"a2y", "a2"},
                       {"a3", "A"},    {"B", nullptr}, {"b1", "B"},   {"C", nullptr}, {"c1", "C"},
                       {"c2", "C"},    {"D", nullptr}, {"d1", "D"}};
        // The latest child inserted under each parent, so siblings end up in table order even when
        // deeper items stand between them.
        QHash<QString, LarkGid> lastChild;
        for (const auto &entry : outline) {
            const QString parent = QString::fromLatin1(entry.parent);
            LarkGid gid = 0;
            // a1 finds no earlier child of A and becomes its first child; a2 then goes after a1,
            // and a3 after a2 although a2x and a2y were inserted in between.
            if (!entry.parent)
                gid = edit.insertItem(0, LarkEdit::End, QString::fromLatin1(entry.text));
            else if (const LarkGid before = lastChild.value(parent))
                gid = edit.insertItem(before, LarkEdit::After, QString::fromLatin1(entry.text));
            else
                gid = edit.insertItem(m_gid.value(parent), LarkEdit::FirstChild, QString::fromLatin1(entry.text));
            QVERIFY(gid != 0);
            // Replaces the gid left from the previous test, whose document is gone.
            m_gid.insert(QString::fromLatin1(entry.text), gid);
            lastChild.insert(parent, gid);
        }
        QVERIFY(edit.setItemFlag(m_gid.value(QStringLiteral("d1")), LarkEdit::Locked, true));
        m_folder = edit.createFolder(QStringLiteral("Own order"), LarkFolder::Text);
        // The order differs from the outline's A, a2, C, c1, D, so a list rebuilt from the outline
        // would not pass for the folder's own.
        QList<LarkGid> own;
        for (const char *text : {"D", "c1", "a2", "C", "A"}) {
            const LarkGid gid = m_gid.value(QString::fromLatin1(text));
            QVERIFY(edit.setFolderValue(gid, m_folder, QStringLiteral("in")));
            own.append(gid);
        }
        QVERIFY(edit.setTopLevelItems(m_folder, own));
    }

    // Looks up a space-separated list of texts and keeps the order written; "C A" gives C first,
    // whereas markedInOrder gives A first. A text not in the outline gives 0.
    QList<LarkGid> gids(const QString &texts) const
    {
        QList<LarkGid> result;
        for (const QString &text : texts.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            result.append(m_gid.value(text));
        return result;
    }

private slots:
    void init()
    {
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("g%1.lkb").arg(++m_files)), QStringLiteral("en")));
        LarkEdit edit(*m_doc, LarkEdit::UndoableWithFolders);
        build(edit);
        QVERIFY(edit.commit());
        // The tests start with nothing to undo; otherwise the check that a refused gather leaves
        // undoAvailable false would see the setup.
        m_doc->clearUndoSnapshot();
    }
    void cleanup() { m_doc.reset(); }

    void gather_data()
    {
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("held");
        QTest::newRow("leaves of two parents") << "a1 c2" << "B" << true;
        // a2y is marked both for itself and inside a2, so it is moved under B on its own instead
        // of staying below a2.
        QTest::newRow("a subtree and a mark inside it") << "a2 a2y C" << "B" << true;
        QTest::newRow("members of the folder's own list") << "C A" << "B" << true;
        QTest::newRow("under a sub-item, from above and below") << "a1 c1" << "b1" << true;
        QTest::newRow("the target's own children") << "a1 a3" << "A" << true;
        QTest::newRow("a locked target") << "a1" << "d1" << false;
        // D is not locked, but d1 below it is and would move along.
        QTest::newRow("a locked item moving along") << "a1 D" << "B" << false;
        QTest::newRow("a locked item marked itself") << "d1" << "B" << false;
        // c1 could move by itself; the gather is all or nothing, so it stays too.
        QTest::newRow("the target inside a marked subtree") << "A c1" << "a3" << false;
    }
    void gather()
    {
        QFETCH(QString, marks);
        QFETCH(QString, target);
        QFETCH(bool, held);
        LarkDocument &d = *m_doc;
        {
            LarkEdit edit(d, LarkEdit::KeepsUndo);
            for (LarkGid gid : gids(marks))
                QVERIFY(edit.setItemFlag(gid, LarkEdit::Marked, true));
            QVERIFY(edit.commit());
        }
        // The undo checked further down must take back the gather alone, with the marks still set,
        // so no earlier snapshot may remain.
        d.clearUndoSnapshot();
        const LarkGid to = m_gid.value(target);
        const QList<LarkGid> marked = markedInOrder(d.model(), to);
        const QStringList fileBefore = gatherRows(d);
        const LarkModel modelBefore = d.model();
        // A second copy, which the one-by-one moves change; modelBefore stays untouched for the
        // checks after a refusal and after the undo.
        LarkModel expected = d.model();
        QCOMPARE(gatherOneByOne(expected, to, marked), held);
        // Created after the marks are committed, so it counts only what the gather announces.
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            LarkEdit edit(d);
            // A refused gather returns false without failing the edit: isOk stays true and the
            // commit succeeds with nothing to write.
            QCOMPARE(edit.gatherItems(to, marked), held);
            QVERIFY(edit.isOk());
            QVERIFY(edit.commit());
        }
        if (!held) {
            QCOMPARE(changed.count(), 0);
            QCOMPARE(gatherRows(d), fileBefore);
            QVERIFY(LarkChange::between(d.model(), modelBefore).isEmpty());
            QVERIFY(!d.undoAvailable);
            return;
        }
        QCOMPARE(changed.count(), 1);
        QVERIFY(LarkChange::between(d.model(), expected).isEmpty());
        QCOMPARE(d.model().tliItems(m_folder), expected.tliItems(m_folder));
        QCOMPARE(d.model().item(marked.first())->par, to);
        const QStringList fileAfter = gatherRows(d);
        {
            // A second document on the same path has only the file to go by, so it shows what was
            // really written. Its scope ends before the undo writes to that file.
            LarkDocument reread;
            QVERIFY(reread.open(LarkDocumentAccess::db(d).path()));
            // The rows read back give the outline, the marks and the
            // folder's own order the one-by-one moves gave.
            const LarkChange differs = LarkChange::between(reread.model(), expected);
            QVERIFY(differs.itemsWritten.isEmpty() && differs.itemsInserted.isEmpty()
                    && differs.itemsRemoved.isEmpty() && !differs.structureMoved);
            QCOMPARE(reread.model().tliItems(m_folder), expected.tliItems(m_folder));
        }
        QVERIFY(d.performUndo());
        QCOMPARE(gatherRows(d), fileBefore);
        QVERIFY(LarkChange::between(d.model(), modelBefore).isEmpty());
        QCOMPARE(d.model().tliItems(m_folder), modelBefore.tliItems(m_folder));
        // The second call works as the redo: it swaps the gathered state back in.
        QVERIFY(d.performUndo());
        QCOMPARE(gatherRows(d), fileAfter);
        QVERIFY(LarkChange::between(d.model(), expected).isEmpty());
    }

    // A row the file refuses in the middle of the moves fails the edit:
    // nothing of the gather is in the file or the model.
    void refusedRowLeavesEverything()
    {
        LarkDocument &d = *m_doc;
        {
            LarkEdit edit(d, LarkEdit::KeepsUndo);
            for (LarkGid gid : gids(QStringLiteral("a1 a2 c2")))
                QVERIFY(edit.setItemFlag(gid, LarkEdit::Marked, true));
            QVERIFY(edit.commit());
        }
        const LarkGid to = m_gid.value(QStringLiteral("B"));
        // Created after the marks are committed, since setting the mark on c2 also changes its
        // row. A TEMP trigger belongs to this connection and is not stored in the document's file.
        QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON items WHEN NEW.gid=%1 "
                                       "BEGIN SELECT RAISE(ABORT, 'no'); END")
                            .arg(m_gid.value(QStringLiteral("c2")))));
        const QStringList fileBefore = gatherRows(d);
        const LarkModel modelBefore = d.model();
        QSignalSpy changed(&d, &LarkDocument::dataChanged);
        {
            LarkEdit edit(d);
            // The result is not looked at here; what the test demands is that the commit fails.
            edit.gatherItems(to, markedInOrder(d.model(), to));
            QVERIFY(!edit.commit());
        }
        QCOMPARE(changed.count(), 0);
        QCOMPARE(gatherRows(d), fileBefore);
        QVERIFY(LarkChange::between(d.model(), modelBefore).isEmpty());
        QCOMPARE(d.model().tliItems(m_folder), modelBefore.tliItems(m_folder));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLarkEditGather)
#include "tst_larkeditgather.moc"
