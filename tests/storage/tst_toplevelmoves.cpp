// Moving items between folders with long top-level lists: the stored lists
// keep their rows numbered from 0 in list order, whatever part of a list the
// move renumbers, and its undo, its redo and opening the file again give back
// exactly the rows each state had.

#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

constexpr LarkGid kShort = 22; // a text folder
constexpr LarkGid kLong = 23;  // a pop-up folder
constexpr int kLongCount = 70;
constexpr int kShortCount = 10;

// The rows the file must hold for these lists: one per position, numbered
// from 0, in the order the table's key gives.
QStringList rowsOf(const QMap<LarkGid, QList<LarkGid>> &lists)
{
    QStringList result;
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        for (qsizetype i = 0; i < it->size(); ++i)
            result << QStringLiteral("%1|%2|%3").arg(it.key()).arg(i).arg(it->at(i));
    }
    return result;
}

QStringList storedRows(LarkDocument &doc)
{
    return rows(doc, QStringLiteral("SELECT folder_gid,seq,item_gid FROM tli_items ORDER BY folder_gid,seq"));
}

// Where a move puts its items, given as the position in the destination's
// list after which they go.
enum class Place { Front, Middle, End };

} // namespace

Q_DECLARE_METATYPE(Place)

class TestTopLevelMoves : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path;
    int m_fileNumber = 0;
    QList<LarkGid> m_items;                    // the top-level items in outline order
    QMap<LarkGid, QList<LarkGid>> m_lists;     // the two folders' lists as stored

    // The first kLongCount items hold a value in kLong, the other ones in
    // kShort; each folder keeps its items in outline order as its stored list.
    void buildDocument()
    {
        LarkDocument &d = *m_doc;
        m_items.clear();
        LarkGid after = 0;
        for (int i = 0; i < kLongCount + kShortCount; ++i) {
            after = d.insertItem(after, LarkDocument::InsertPlace::After, QStringLiteral("item %1").arg(i));
            QVERIFY(after != 0);
            m_items << after;
        }
        QList<LarkGid> longList = m_items.first(kLongCount);
        QList<LarkGid> shortList = m_items.sliced(kLongCount);
        for (LarkGid gid : std::as_const(longList))
            QVERIFY(d.setFolderValueText(gid, kLong, QStringLiteral("one")));
        for (LarkGid gid : std::as_const(shortList))
            QVERIFY(d.setFolderValueText(gid, kShort, QStringLiteral("text")));
        LarkDocumentAccess::model(d).tliLists.insert(kLong, longList);
        LarkDocumentAccess::model(d).tliLists.insert(kShort, shortList);
        QVERIFY(d.saveTliItemsOfFolders({kLong, kShort}));
        m_lists = {{kLong, longList}, {kShort, shortList}};
        QCOMPARE(storedRows(d), rowsOf(m_lists));
    }

    // Moves items from one folder to the other at place, checking the stored
    // rows and the model's lists against the lists the move must give.
    void move(LarkGid from, LarkGid to, const QList<LarkGid> &items, Place place)
    {
        QList<LarkGid> &source = m_lists[from];
        QList<LarkGid> &destination = m_lists[to];
        qsizetype at = 0;
        LarkGid after = 0;
        if (place == Place::Middle) {
            after = destination.at(destination.size() / 2);
            at = destination.size() / 2 + 1;
        } else if (place == Place::End) {
            after = destination.constLast();
            at = destination.size();
        }
        for (LarkGid gid : items) {
            source.removeAll(gid);
            destination.insert(at++, gid);
        }
        QVERIFY(m_doc->moveItemsToFolder(from, to, items, after));
        QCOMPARE(storedRows(*m_doc), rowsOf(m_lists));
        QCOMPARE(m_doc->model().tliItems(from), m_lists.value(from));
        QCOMPARE(m_doc->model().tliItems(to), m_lists.value(to));
    }

private slots:
    void init()
    {
        m_doc = std::make_unique<LarkDocument>();
        m_path = m_dir.filePath(QStringLiteral("moves%1.lkb").arg(++m_fileNumber));
        QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
        QCOMPARE(m_doc->model().folder(kShort)->type, quint8(LarkFolder::Text));
        QCOMPARE(m_doc->model().folder(kLong)->type, quint8(LarkFolder::PopUp));
        buildDocument();
    }

    void cleanup() { m_doc.reset(); }

    void rowsFollowEveryState_data()
    {
        QTest::addColumn<bool>("intoTheLongList");
        QTest::addColumn<QList<int>>("moved"); // indexes into the list the items leave
        QTest::addColumn<Place>("place");
        QTest::newRow("one item to the front") << true << QList<int>{5} << Place::Front;
        QTest::newRow("one item into the middle") << true << QList<int>{5} << Place::Middle;
        QTest::newRow("one item to the end") << true << QList<int>{5} << Place::End;
        QTest::newRow("three items to the front") << true << QList<int>{1, 4, 7} << Place::Front;
        QTest::newRow("the short list's first item to the front") << true << QList<int>{0} << Place::Front;
        QTest::newRow("the long list's first item out") << false << QList<int>{0} << Place::Front;
        QTest::newRow("items from all over the long list out") << false << QList<int>{0, 20, 21, 69} << Place::End;
    }

    void rowsFollowEveryState()
    {
        QFETCH(bool, intoTheLongList);
        QFETCH(QList<int>, moved);
        QFETCH(Place, place);
        const LarkGid from = intoTheLongList ? kShort : kLong;
        const LarkGid to = intoTheLongList ? kLong : kShort;
        QList<LarkGid> items;
        for (int i : std::as_const(moved))
            items << m_lists.value(from).at(i);

        const QStringList before = storedRows(*m_doc);
        move(from, to, items, place);
        const QStringList after = storedRows(*m_doc);

        QVERIFY(m_doc->performUndo());
        QCOMPARE(storedRows(*m_doc), before);
        QVERIFY(m_doc->performUndo()); // the redo
        QCOMPARE(storedRows(*m_doc), after);

        // A second move to the front renumbers rows the first one wrote.
        const LarkGid next = m_lists.value(kShort).constLast();
        move(kShort, kLong, {next}, Place::Front);
        const QStringList second = storedRows(*m_doc);
        QVERIFY(m_doc->performUndo());
        QCOMPARE(storedRows(*m_doc), after);
        QVERIFY(m_doc->performUndo());
        QCOMPARE(storedRows(*m_doc), second);

        // What the file holds is what a fresh open reads.
        m_doc.reset();
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QCOMPARE(storedRows(reopened), second);
        QCOMPARE(reopened.model().tliItems(kLong), m_lists.value(kLong));
        QCOMPARE(reopened.model().tliItems(kShort), m_lists.value(kShort));
    }
};

QTEST_GUILESS_MAIN(TestTopLevelMoves)
#include "tst_toplevelmoves.moc"
