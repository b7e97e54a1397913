/*
 * Runs the scan against a seven-word dictionary and short texts, and checks which signals it
 * sends, which hits it keeps and how it divides its work. The word file is written once, then a
 * new checker is loaded before each test, and the test builds a scan from that checker, a supplier
 * and the word pattern. Scanning goes on in the event loop after start(), so signal spies are
 * attached first and the waits on them are what let the scan advance. The scan holds a plain
 * pointer to the checker, which therefore has to outlive it.
 */
#include "spelling/larkspellchecker.h"
#include "spelling/larkspellscan.h"
#include "spelling/spellwords.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

namespace {

// Creates the parent folders first, because opening a file for writing does not create them. A
// short write counts as failure.
bool writeFileSpellScan(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A supplier over a fixed list that counts its calls.
struct ListSupplier
{
    // Held by shared pointer so that each copy of the supplier works on the same queue and counter
    // the test looks at.
    std::shared_ptr<std::deque<LarkSpellScanItem>> items = std::make_shared<std::deque<LarkSpellScanItem>>();
    std::shared_ptr<int> calls = std::make_shared<int>(0);

    LarkSpellScan::Supplier supplier() const
    {
        return [items = items, calls = calls]() -> std::optional<LarkSpellScanItem> {
            // Counted before the empty check, so the call that finds nothing left counts too:
            // three items make four calls.
            ++*calls;
            if (items->empty())
                return std::nullopt;
            // Copied out before the pop, which would leave a reference to the front item dangling.
            LarkSpellScanItem item = items->front();
            items->pop_front();
            return item;
        };
    }
};

} // namespace

// The background scan against a small word file: its signals, its hits and its slices.
class TestLarkSpellScan : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Replaced before each test, so a language or ignored word set on one checker is not carried
    // into the next test.
    std::unique_ptr<LarkSpellChecker> m_checker;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tst_larkspellscan"));
        QVERIFY(m_folder.isValid());
        QVERIFY(writeFileSpellScan(m_folder.filePath(QStringLiteral("spell/frequency_dictionary_en_82_765.txt")),
                          "the 500\nquick 90\nfox 80\nbrown 70\nuber 10\ncafe 10\nword 30\n"));
        // A user dictionary left by an earlier run could add known words and change the hits. The
        // result is ignored because the file is often absent.
        QFile::remove(LarkSpellChecker::userDictionaryPath());
    }

    void init()
    {
        m_checker = std::make_unique<LarkSpellChecker>();
        m_checker->setProgramFolder(m_folder.path());
        QSignalSpy ready(m_checker.get(), &LarkSpellChecker::ready);
        m_checker->requestLoad();
        // Asks isLoaded() first: wait() reacts only to a signal sent after it begins, so a load
        // already complete would run into the timeout.
        QVERIFY(m_checker->isLoaded() || ready.wait(10000));
    }

    void emptySupplierFinishesWithoutProgress()
    {
        ListSupplier list;
        LarkSpellScan scan(m_checker.get(), list.supplier(), spellWordPattern());
        QSignalSpy progress(&scan, &LarkSpellScan::progress);
        QSignalSpy finished(&scan, &LarkSpellScan::finished);
        scan.start();
        // Passes only if the signal comes after start() has returned, even with nothing to scan.
        QVERIFY(finished.wait(5000));
        QCOMPARE(progress.size(), 0);
        QVERIFY(finished.first().first().value<QList<LarkSpellHit>>().isEmpty());
    }

    void hitsComeInItemAndTextOrder()
    {
        ListSupplier list;
        list.items->push_back({11, 0, QStringLiteral("the quick fox")});
        list.items->push_back({12, 1, QStringLiteral("teh brwon fox")});
        list.items->push_back({13, -1, QStringLiteral("😀 teh")});
        LarkSpellScan scan(m_checker.get(), list.supplier(), spellWordPattern());
        QSignalSpy progress(&scan, &LarkSpellScan::progress);
        QSignalSpy finished(&scan, &LarkSpellScan::finished);
        scan.start();
        QVERIFY(finished.wait(5000));
        QCOMPARE(progress.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(progress.at(i).first().toInt(), i + 1);
        const QList<LarkSpellHit> hits = finished.first().first().value<QList<LarkSpellHit>>();
        // The emoji before "teh" is two code units.
        const QList<LarkSpellHit> expected{{12, 0, 3, 1, QStringLiteral("teh")},
                                           {12, 4, 9, 1, QStringLiteral("brwon")},
                                           {13, 3, 6, -1, QStringLiteral("teh")}};
        // Ends are exclusive and positions count UTF-16 units: "brwon" covers 4 to 9, and the last
        // "teh" starts at 3, after two units of emoji and a space. The item's id and second value
        // come back unchanged in its hits.
        QCOMPARE(hits, expected);
        QCOMPARE(scan.hits(), expected);
        QCOMPARE(*list.calls, 4); // never again after the empty answer
    }

    void noDictionaryFailsOnceAfterTheWait()
    {
        m_checker->setLanguage(QStringLiteral("pt"));
        ListSupplier list;
        list.items->push_back({1, -1, QStringLiteral("teh")});
        LarkSpellScan scan(m_checker.get(), list.supplier(), spellWordPattern());
        QSignalSpy failed(&scan, &LarkSpellScan::failed);
        QSignalSpy finished(&scan, &LarkSpellScan::finished);
        QElapsedTimer clock;
        clock.start();
        scan.start();
        QVERIFY(failed.wait(15000));
        // The failure has to come about ten seconds after start(), neither at once nor much later.
        QVERIFY2(clock.elapsed() >= 9900 && clock.elapsed() < 12000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("The dictionary could not be loaded, so spell check cannot run."));
        // Keeps the event loop running a little longer, so a second failure or a late finish would
        // be recorded.
        QTest::qWait(100);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(*list.calls, 0);
    }

    void cancelEndsTheScanOnce_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("cancel") << 0;
        QTest::newRow("ignoring a word") << 1;
        QTest::newRow("adding a word") << 2;
    }

    void cancelEndsTheScanOnce()
    {
        QFETCH(int, how);
        ListSupplier list;
        // Enough items that the scan should still be under way when the first progress signal is
        // seen.
        for (int i = 0; i < 2000; ++i)
            list.items->push_back({LarkGid(i + 1), -1, QStringLiteral("teh brwon fox")});
        LarkSpellScan scan(m_checker.get(), list.supplier(), spellWordPattern());
        QSignalSpy progress(&scan, &LarkSpellScan::progress);
        QSignalSpy cancelled(&scan, &LarkSpellScan::cancelled);
        QSignalSpy finished(&scan, &LarkSpellScan::finished);
        scan.start();
        scan.start(); // a second start starts nothing
        QTRY_VERIFY(progress.size() > 0);
        QVERIFY(!scan.hits().isEmpty());
        // "zzzq" occurs in none of the texts, so in the last two rows it is the change to the
        // checker's words that has to end the scan, whatever the word.
        if (how == 0)
            scan.cancel();
        else if (how == 1)
            m_checker->ignore(QStringLiteral("zzzq"));
        else
            m_checker->addToDictionary(QStringLiteral("zzzq"));
        // No event loop runs between the call and this check, so the signal must be sent, and the
        // hits cleared, before the call returns.
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(scan.hits().isEmpty());
        // The count at the moment of cancelling; a further cancel() or start() must not raise it.
        const int reached = int(progress.size());
        scan.cancel();
        scan.start();
        QTest::qWait(50);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(int(progress.size()), reached);
        QFile::remove(LarkSpellChecker::userDictionaryPath());
    }

    void cancelAfterFinishedDoesNothing()
    {
        ListSupplier list;
        list.items->push_back({5, -1, QStringLiteral("teh")});
        LarkSpellScan scan(m_checker.get(), list.supplier(), spellWordPattern());
        QSignalSpy finished(&scan, &LarkSpellScan::finished);
        QSignalSpy cancelled(&scan, &LarkSpellScan::cancelled);
        scan.start();
        QVERIFY(finished.wait(5000));
        scan.cancel();
        QCOMPARE(cancelled.size(), 0);
        QCOMPARE(scan.hits().size(), 1);
    }

    void slicesStayShort()
    {
        QStringList words;
        // Every third word is wrong, beginning with index 0 and ending with 9999, which makes 3334
        // hits.
        for (int i = 0; i < 10000; ++i)
            words.append(i % 3 ? QStringLiteral("fox") : QStringLiteral("teh"));
        ListSupplier list;
        list.items->push_back({1, -1, words.join(QLatin1Char(' '))});
        LarkSpellScan scan(m_checker.get(), list.supplier(), spellWordPattern());
        int slices = 0;
        int maxSteps = 0;
        qint64 latestStepStart = 0;
        scan.setSliceObserver([&](int steps, qint64 lastStepStartUsec, qint64) {
            ++slices;
            maxSteps = std::max(maxSteps, steps);
            latestStepStart = std::max(latestStepStart, lastStepStartUsec);
        });
        QSignalSpy finished(&scan, &LarkSpellScan::finished);
        scan.start();
        QVERIFY(finished.wait(30000));
        // All the words are in one item, so the scan must be able to pause inside an item and
        // resume there.
        QVERIFY(slices > 1);
        QVERIFY(maxSteps <= LarkSpellScan::kSliceSteps);
        QCOMPARE(scan.hits().size(), 3334);
        // Bounds when a slice's last step begins, not when it ends, so the length of that step
        // itself is not measured.
        QVERIFY2(latestStepStart <= 7000, qPrintable(QString::number(latestStepStart)));
    }
};

QTEST_MAIN(TestLarkSpellScan)
#include "tst_larkspellscan.moc"
