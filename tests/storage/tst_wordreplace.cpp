// The spelling correction of one word in an item's text: the range check, the runs,
// the file, undo and a refused write.

#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/wordreplacement.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;
using Result = WordReplacement;

namespace {

FormatRun bold(int pos)
{
    FormatRun r;
    r.charPos = pos;
    r.styleMask = 4;
    r.styleFlags = 1;
    return r;
}

} // namespace

class TestWordReplace : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    // A new document whose one item reads text with bold runs at the positions.
    LarkGid makeItem(LarkDocument &doc, const QString &text, const QList<int> &runs)
    {
        [&] { QVERIFY(doc.createNew(m_dir.filePath(QStringLiteral("w%1.lkb").arg(++m_files)), QStringLiteral("en"))); }();
        const LarkGid gid = doc.insertItem(0, LarkDocument::InsertPlace::After, text);
        QList<FormatRun> list;
        for (int pos : runs)
            list.append(bold(pos));
        [&] { QVERIFY(doc.saveItemContent(gid, text, list, {})); }();
        return gid;
    }

    static QList<int> positions(const QList<FormatRun> &runs)
    {
        QList<int> out;
        for (const FormatRun &r : runs)
            out.append(r.charPos);
        return out;
    }

private slots:
    void replacement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("runsBefore");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("runsAfter");

        const QString fox = QStringLiteral("the quik brwon fox");
        const QList<int> runs{0, 4, 9, 15};
        QTest::newRow("longer word") << fox << runs << 4 << 8 << "quik" << "quick" << int(Result::Replaced)
                                     << "the quick brwon fox" << QList<int>{0, 4, 10, 16};
        const QList<int> two{0, 4};
        QTest::newRow("last word") << QStringLiteral("the brwon") << two << 4 << 9 << "brwon" << "brownie"
                                   << int(Result::Replaced) << "the brownie" << two;
        QTest::newRow("end beyond the text") << QStringLiteral("the brwon") << two << 4 << 10 << "brwon" << "brown"
                                             << int(Result::Stale) << "the brwon" << two;
        QTest::newRow("text changed under the word") << fox << runs << 4 << 8 << "qiuk" << "quick" << int(Result::Stale)
                                                     << fox << runs;
        QTest::newRow("empty range") << fox << runs << 4 << 4 << "" << "quick" << int(Result::Stale) << fox << runs;
        QTest::newRow("negative start") << fox << runs << -1 << 3 << "the" << "a" << int(Result::Stale) << fox << runs;
    }

    void replacement()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, runsBefore);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, expected);
        QFETCH(QString, replacement);
        QFETCH(int, result);
        QFETCH(QString, after);
        QFETCH(QList<int>, runsAfter);
        LarkDocument doc;
        const LarkGid gid = makeItem(doc, text, runsBefore);
        QSignalSpy changed(&doc, &LarkDocument::dataChanged);
        QCOMPARE(int(replaceItemWord(doc, gid, start, end, expected, replacement)), result);
        QCOMPARE(changed.size(), result == int(Result::Replaced) ? 1 : 0);
        QCOMPARE(doc.model().item(gid)->text, after);
        QCOMPARE(positions(doc.model().item(gid)->formatRuns), runsAfter);
        // The file holds what the model holds.
        QCOMPARE(rows(doc, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(gid)),
                 QStringList{QLatin1Char('\'') + after + QLatin1Char('\'')});
        QStringList stored;
        for (int pos : runsAfter)
            stored.append(QString::number(pos));
        QCOMPARE(rows(doc, QStringLiteral("SELECT char_pos FROM format_runs WHERE item_gid = %1 ORDER BY char_pos")
                               .arg(gid)),
                 stored);
        if (result == int(Result::Replaced))
            QCOMPARE(doc.lastChange().itemsWritten, QSet<LarkGid>{gid});
    }

    void lockedItemIsRefused()
    {
        LarkDocument doc;
        const LarkGid gid = makeItem(doc, QStringLiteral("teh"), {});
        LarkDocumentAccess::model(doc).mutableItem(gid)->locked = true;
        QCOMPARE(replaceItemWord(doc, gid, 0, 3, QStringLiteral("teh"), QStringLiteral("the")), Result::Locked);
        QCOMPARE(doc.model().item(gid)->text, QStringLiteral("teh"));
    }

    void undoTakesBackTheLastCorrection()
    {
        LarkDocument doc;
        const LarkGid gid = makeItem(doc, QStringLiteral("teh brwon fox"), {4});
        QCOMPARE(replaceItemWord(doc, gid, 0, 3, QStringLiteral("teh"), QStringLiteral("the")), Result::Replaced);
        QCOMPARE(replaceItemWord(doc, gid, 4, 9, QStringLiteral("brwon"), QStringLiteral("brown")), Result::Replaced);
        QVERIFY(doc.performUndo());
        QCOMPARE(doc.model().item(gid)->text, QStringLiteral("the brwon fox"));
        QCOMPARE(rows(doc, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(gid)),
                 QStringList{"'the brwon fox'"});
    }

    void refusedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("text") << "CREATE TEMP TRIGGER no_text BEFORE UPDATE ON items "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("runs") << "CREATE TEMP TRIGGER no_runs BEFORE INSERT ON format_runs "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    }

    void refusedWriteChangesNothing()
    {
        QFETCH(QString, trigger);
        LarkDocument doc;
        const LarkGid gid = makeItem(doc, QStringLiteral("teh fox"), {0, 4});
        const QList<FormatRun> runsBefore = doc.model().item(gid)->formatRuns;
        const QStringList fileBefore = dumpAll(LarkDocumentAccess::db(doc).connection());
        QVERIFY(exec(doc, trigger));
        QCOMPARE(replaceItemWord(doc, gid, 0, 3, QStringLiteral("teh"), QStringLiteral("there")), Result::Failed);
        QCOMPARE(doc.model().item(gid)->text, QStringLiteral("teh fox"));
        QCOMPARE(doc.model().item(gid)->formatRuns, runsBefore);
        QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), fileBefore);
    }
};

QTEST_GUILESS_MAIN(TestWordReplace)
#include "tst_wordreplace.moc"
