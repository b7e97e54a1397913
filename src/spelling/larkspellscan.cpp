/*
 * Runs a spell check as a small state machine on a repeating timer: start() arms it, each timeout
 * runs one slice, and a slice calls step() until a limit is reached. The position is kept in
 * m_item, m_matches and m_haveItem, so a slice can stop between two words and the next one resumes
 * there. m_done is set before an ending signal goes out and blocks further work.
 */
#include "spelling/larkspellscan.h"

#include "spelling/larkspellchecker.h"

#include <QCoreApplication>

LarkSpellScan::LarkSpellScan(LarkSpellChecker *checker, Supplier next, const QRegularExpression &wordPattern,
                             QObject *parent)
    : QObject(parent), m_checker(checker), m_next(std::move(next)), m_wordPattern(wordPattern)
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &LarkSpellScan::runSlice);
    if (checker) {
        connect(checker, &LarkSpellChecker::changed, this, &LarkSpellScan::cancel);
        connect(checker, &QObject::destroyed, this, &LarkSpellScan::cancel);
    }
}

void LarkSpellScan::start()
{
    if (m_done || m_timer.isActive())
        return;
    if (m_checker)
        m_checker->requestLoad();
    m_waitTimer.start();
    // Until the dictionary is loaded the timer only polls, every 20 ms; runSlice drops the
    // interval to 0 once it can scan.
    m_timer.start(m_checker && m_checker->isLoaded() ? 0 : 20);
}

void LarkSpellScan::cancel()
{
    if (m_done)
        return;
    m_done = true;
    m_timer.stop();
    m_hits.clear();
    emit cancelled();
}

void LarkSpellScan::runSlice()
{
    if (m_done)
        return;
    if (!m_checker || !m_checker->isLoaded()) {
        if (m_waitTimer.elapsed() >= kDictionaryWaitMs) {
            m_done = true;
            m_timer.stop();
            emit failed(QCoreApplication::translate("LarkSpellScan",
                                                    "The dictionary could not be loaded, so spell check cannot run."));
        }
        return;
    }
    if (m_timer.interval() != 0)
        m_timer.setInterval(0);
    QElapsedTimer slice;
    slice.start();
    int steps = 0;
    qint64 lastStart = 0;
    constexpr qint64 sliceNs = qint64(kSliceMs) * 1000 * 1000;
    // m_done is tested again after each step, as a step may end the scan or a slot on progress may
    // call cancel().
    while (steps < kSliceSteps && !m_done) {
        const qint64 now = slice.nsecsElapsed();
        // The time is checked between steps, so a slice can overrun by the length of its last
        // step.
        if (now > sliceNs)
            break;
        lastStart = now;
        step();
        ++steps;
    }
    if (m_observer)
        m_observer(steps, lastStart / 1000, slice.nsecsElapsed() / 1000);
}

void LarkSpellScan::step()
{
    if (!m_haveItem) {
        std::optional<LarkSpellScanItem> item = m_next ? m_next() : std::nullopt;
        if (!item) {
            m_done = true;
            m_timer.stop();
            emit finished(m_hits);
            return;
        }
        m_item = std::move(*item);
        m_matches = m_wordPattern.globalMatch(m_item.text);
        m_haveItem = true;
        return;
    }
    if (m_matches.hasNext()) {
        const QRegularExpressionMatch match = m_matches.next();
        const QString word = match.captured(0);
        if (!m_checker->isCorrect(word))
            m_hits.append(LarkSpellHit{m_item.gid, int(match.capturedStart(0)), int(match.capturedEnd(0)),
                                       m_item.context, word});
        return;
    }
    m_haveItem = false;
    ++m_itemsScanned;
    emit progress(m_itemsScanned);
}
