#pragma once

#include "model/larkgid.h"

#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class LarkSpellChecker;

// One item handed to the scan: its text and a value of the supplier's (-1: none) that
// comes back unchanged in each of the item's hits.
struct LarkSpellScanItem
{
    LarkGid gid = 0;
    int context = -1;
    QString text;
};

// One misspelt word: [start, end) in UTF-16 code units of the item's text.
struct LarkSpellHit
{
    LarkGid gid = 0;
    int start = 0;
    int end = 0;
    int context = -1;
    QString word;

    friend bool operator==(const LarkSpellHit &, const LarkSpellHit &) = default;
};

// Finds the misspelt words of many item texts without freezing the window: the work
// runs in slices on the GUI thread, driven by a zero-interval timer, each slice ending
// after 256 steps or once 7 ms have passed. The items are pulled one at a time from
// the supplier, so the owner decides what is checked and can look each item up as it
// is now. Ends with exactly one of finished, cancelled or failed; a scan never starts
// again. Any change of the checker (language, ignored words, the user dictionary)
// while it runs cancels it, as its answers would no longer hold.
class LarkSpellScan : public QObject
{
    Q_OBJECT

public:
    using Supplier = std::function<std::optional<LarkSpellScanItem>()>;

    // How long the scan waits for the dictionary before it gives up, and the limits of
    // one slice.
    static constexpr int kDictionaryWaitMs = 10000;
    static constexpr int kSliceSteps = 256;
    static constexpr int kSliceMs = 7;

    LarkSpellScan(LarkSpellChecker *checker, Supplier next, const QRegularExpression &wordPattern,
                  QObject *parent = nullptr);

    void start();
    void cancel();

    bool isDone() const { return m_done; }
    const QList<LarkSpellHit> &hits() const { return m_hits; }
    // Called at the end of each slice that scanned, with its number of steps, when its
    // last step started and how long it took, in microseconds after its start; for
    // measuring only.
    using SliceObserver = std::function<void(int steps, qint64 lastStepStartUsec, qint64 sliceUsec)>;
    void setSliceObserver(SliceObserver observer) { m_observer = std::move(observer); }

signals:
    void progress(int itemsScanned);
    void finished(const QList<LarkSpellHit> &hits);
    void cancelled();
    void failed(const QString &reason);

private:
    void runSlice();
    // One step: take the next item, test the next word, or close the item.
    void step();

    QPointer<LarkSpellChecker> m_checker;
    Supplier m_next;
    QRegularExpression m_wordPattern;
    QTimer m_timer;
    QElapsedTimer m_waitTimer;
    LarkSpellScanItem m_item;
    QRegularExpressionMatchIterator m_matches;
    QList<LarkSpellHit> m_hits;
    int m_itemsScanned = 0;
    bool m_haveItem = false;
    bool m_done = false;
    SliceObserver m_observer;
};

Q_DECLARE_METATYPE(LarkSpellHit)
