// The look of many items in one batch, checked against the operations the
// Format commands ran item by item before: two documents made alike, one
// changed each way, give the same rows in the file, the same model and the
// same undo and redo.

#include "documentfixture.h"

#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkedit.h"
#include "storage/larkdocumentaccess.h"

#include <QSignalSpy>
#include <QTest>

using namespace fixture;

namespace {

QStringList formatRows(LarkDocument &doc)
{
    QStringList all;
    for (const char *table : {"items", "format_runs"}) {
        QStringList rows;
        sqlite3_stmt *s = nullptr;
        const QByteArray sql = QByteArray("SELECT * FROM ") + table;
        sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql.constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                columns << columnText(s, c, ColumnStyle::Literal);
            rows << QString::fromLatin1(table) + QLatin1Char(':') + columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(s);
        rows.sort();
        all << rows;
    }
    return all;
}

enum FormatCase { FlagsOnly, RunsToo, RunsTakenAway, SameLook };

} // namespace

class TestLarkEditFormat : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    // Six items, the third locked, the second with a run; a linked copy of
    // the first; gids alike in every document made this way.
    std::unique_ptr<LarkDocument> make(QList<LarkGid> *items, LarkGid *copy)
    {
        auto doc = std::make_unique<LarkDocument>();
        if (!doc->createNew(m_dir.filePath(QStringLiteral("f%1.lkb").arg(++m_files)), QStringLiteral("en")))
            return nullptr;
        LarkEdit edit(*doc);
        LarkGid after = 0;
        for (int i = 0; i < 6; ++i) {
            after = edit.insertItem(after, LarkEdit::After, QStringLiteral("item %1").arg(i));
            items->append(after);
        }
        edit.setItemContent(items->at(1), QStringLiteral("item 1"), {FormatRun{0, 2, QString(), 0, 2}}, {});
        *copy = edit.insertItem(after, LarkEdit::After);
        edit.setLinkedItem(*copy, items->first());
        edit.updateLinkedCopy(items->first(), *copy);
        edit.setItemFlag(items->at(2), LarkEdit::Locked, true);
        if (!edit.commit())
            return nullptr;
        doc->clearUndoSnapshot();
        return doc;
    }

    // What the command asks of each item: its flags and runs as they are to be.
    static QList<LarkEdit::FormatChange> changesFor(const LarkModel &m, const QList<LarkGid> &items, int which)
    {
        QList<LarkEdit::FormatChange> changes;
        for (LarkGid gid : items) {
            const LarkNode *n = m.item(gid);
            if (!n)
                continue;
            LarkEdit::FormatChange c{gid, n->format_flags, n->formatRuns};
            switch (FormatCase(which)) {
            case FlagsOnly:
                c.flags |= LarkNode::Bold;
                break;
            case RunsToo:
                c.flags |= LarkNode::Italic;
                c.runs = {FormatRun{0, 1, QString(), 0, 1}};
                break;
            case RunsTakenAway:
                c.runs.clear();
                break;
            case SameLook:
                break;
            }
            changes.append(c);
        }
        return changes;
    }

private slots:
    void batchMatchesOneByOne_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("bold") << int(FlagsOnly);
        QTest::newRow("italic with new runs") << int(RunsToo);
        QTest::newRow("runs taken away") << int(RunsTakenAway);
        QTest::newRow("the look they have") << int(SameLook);
    }
    void batchMatchesOneByOne()
    {
        QFETCH(int, which);
        QList<LarkGid> items;
        QList<LarkGid> itemsToo;
        LarkGid copy = 0;
        LarkGid copyToo = 0;
        const auto single = make(&items, &copy);
        const auto batch = make(&itemsToo, &copyToo);
        QVERIFY(single && batch);
        QCOMPARE(items, itemsToo);
        const QStringList fileBefore = formatRows(*single);
        QCOMPARE(formatRows(*batch), fileBefore);
        // Every item, one unknown gid and one listed twice.
        const QList<LarkGid> asked = items + QList<LarkGid>{999999, items.at(3)};
        const QList<LarkEdit::FormatChange> changes = changesFor(single->model(), asked, which);

        // The operations one item at a time, as the command ran them.
        {
            LarkEdit edit(*single);
            for (const LarkEdit::FormatChange &c : changes) {
                const LarkNode *n = edit.model().item(c.item);
                if (!n || n->locked)
                    continue;
                const QString text = n->text;
                const QList<Attachment> attachments = n->attachments;
                const bool runsChange = n->formatRuns != c.runs;
                QVERIFY(edit.setFormatFlags(c.item, c.flags));
                if (runsChange)
                    QVERIFY(edit.setItemContent(c.item, text, c.runs, attachments));
            }
            QVERIFY(edit.commit());
        }
        QSignalSpy changed(batch.get(), &LarkDocument::dataChanged);
        {
            LarkEdit edit(*batch);
            QVERIFY(edit.setItemsFormatting(changes));
            QVERIFY(edit.commit());
        }
        QCOMPARE(changed.count(), which == SameLook ? 0 : 1);
        const QStringList fileAfter = formatRows(*single);
        QCOMPARE(formatRows(*batch), fileAfter);
        QVERIFY(LarkChange::between(single->model(), batch->model()).isEmpty());
        QCOMPARE(fileAfter == fileBefore, which == SameLook);
        // The locked item keeps its look; the linked copy takes the first's runs.
        QCOMPARE(batch->model().item(items.at(2))->format_flags, quint8(0));
        QCOMPARE(batch->model().item(copy)->formatRuns, batch->model().item(items.first())->formatRuns);
        if (which == SameLook) {
            QVERIFY(!batch->undoAvailable);
            return;
        }
        QVERIFY(batch->performUndo());
        QCOMPARE(formatRows(*batch), fileBefore);
        QVERIFY(single->performUndo());
        QVERIFY(LarkChange::between(single->model(), batch->model()).isEmpty());
        QVERIFY(batch->performUndo());
        QCOMPARE(formatRows(*batch), fileAfter);
    }

    // A row the file refuses in the middle of the batch fails the edit.
    void refusedRowLeavesEverything()
    {
        QList<LarkGid> items;
        LarkGid copy = 0;
        const auto doc = make(&items, &copy);
        QVERIFY(doc);
        QVERIFY(exec(*doc, QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON items WHEN NEW.gid=%1 "
                                          "BEGIN SELECT RAISE(ABORT, 'no'); END")
                               .arg(items.at(4))));
        const QStringList fileBefore = formatRows(*doc);
        const LarkModel modelBefore = doc->model();
        {
            LarkEdit edit(*doc);
            edit.setItemsFormatting(changesFor(doc->model(), items, RunsToo));
            QVERIFY(!edit.commit());
        }
        QCOMPARE(formatRows(*doc), fileBefore);
        QVERIFY(LarkChange::between(doc->model(), modelBefore).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLarkEditFormat)
#include "tst_larkeditformat.moc"
