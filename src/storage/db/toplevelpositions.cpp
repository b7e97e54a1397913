#include "storage/db/toplevelpositions.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace larkdb {

namespace {

// Seqs stay far inside 32 bits, so spreading a stretch never overflows.
constexpr qint64 kLowestSeq = -(qint64(1) << 30);
constexpr qint64 kHighestSeq = qint64(1) << 30;
// The room a spread stretch leaves between its rows towards an open end.
constexpr qint64 kSpread = 16;
// The entries a stretch reaches past the crowded ones on each side at first.
constexpr qsizetype kFirstReach = 4;

// The candidates, given in wanted order, of a longest run whose old indices
// ascend: the entries that can keep their rows.
std::vector<qsizetype> longestAscending(const std::vector<std::pair<qsizetype, qsizetype>> &candidates)
{
    std::vector<qsizetype> tails; // per run length, the candidate with the smallest last old index
    std::vector<qsizetype> before(candidates.size(), -1);
    for (qsizetype i = 0; i < qsizetype(candidates.size()); ++i) {
        const qsizetype value = candidates[std::size_t(i)].second;
        const auto at = std::lower_bound(tails.begin(), tails.end(), value, [&](qsizetype t, qsizetype v) {
            return candidates[std::size_t(t)].second < v;
        });
        if (at != tails.begin())
            before[std::size_t(i)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<qsizetype> run(tails.size());
    qsizetype at = tails.empty() ? -1 : tails.back();
    for (qsizetype k = qsizetype(run.size()) - 1; k >= 0; --k) {
        run[std::size_t(k)] = at;
        at = before[std::size_t(at)];
    }
    return run;
}

enum class Fit { Placed, Crowded, OutOfRange };

enum State : char { Unplaced, KeepsRow, NewRow };

struct Placer
{
    std::vector<qint64> &seq;
    std::vector<char> &state;
    qsizetype size;

    // Gives the entries [lo, hi) seqs between their neighbours' (an open end
    // has no bound); a stretch spread again keeps room between its rows.
    Fit spread(qsizetype lo, qsizetype hi, bool again)
    {
        const bool openLow = lo == 0;
        const bool openHigh = hi == size;
        const qint64 count = hi - lo;
        const qint64 low = openLow ? 0 : seq[std::size_t(lo - 1)];
        const qint64 high = openHigh ? 0 : seq[std::size_t(hi)];
        const qint64 step = again ? kSpread : 1;
        qint64 first = 0;
        qint64 gap = 0;
        if (openLow && openHigh) {
            first = 0;
        } else if (openLow) {
            first = high - count * step;
        } else if (openHigh) {
            first = low + step;
        } else {
            gap = high - low;
            if (gap - 1 < (again ? 2 * count : count))
                return Fit::Crowded;
        }
        for (qint64 j = 0; j < count; ++j) {
            const qint64 s = gap != 0 ? low + (j + 1) * gap / (count + 1) : first + j * step;
            if (s < kLowestSeq || s > kHighestSeq)
                return Fit::OutOfRange;
            seq[std::size_t(lo + j)] = s;
            state[std::size_t(lo + j)] = NewRow;
        }
        return Fit::Placed;
    }

    // The first entry from at on that has a seq, or the end.
    qsizetype nextPlaced(qsizetype at) const
    {
        while (at < size && state[std::size_t(at)] == Unplaced)
            ++at;
        return at;
    }

    // Places the new entries [a, b): between their neighbours when there is
    // room, else in a stretch around them that doubles until it has room.
    // An end of the list always has room, so a stretch that reaches one
    // runs from the entries to that end only.
    bool place(qsizetype a, qsizetype b)
    {
        Fit fit = spread(a, b, false);
        for (qsizetype reach = std::max(b - a, kFirstReach); fit == Fit::Crowded; reach *= 2) {
            const bool lowReached = a - reach <= 0;
            const bool highReached = b + reach >= size;
            if (lowReached && (!highReached || a <= size - b))
                fit = spread(0, nextPlaced(b), true);
            else if (highReached)
                fit = spread(a, size, true);
            else
                fit = spread(a - reach, nextPlaced(b + reach), true);
        }
        return fit == Fit::Placed;
    }
};

} // namespace

bool planTopLevelRows(const QList<LarkGid> &old, const QList<qint32> &oldSeqs, const QList<LarkGid> &wanted,
                      TopLevelRows *plan)
{
    const qsizetype oldSize = old.size();
    const qsizetype size = wanted.size();
    const auto oldSeq = [&](qsizetype i) { return oldSeqs.isEmpty() ? qint64(i) : qint64(oldSeqs.at(i)); };

    qsizetype head = 0;
    while (head < oldSize && head < size && old.at(head) == wanted.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < oldSize - head && tail < size - head && old.at(oldSize - 1 - tail) == wanted.at(size - 1 - tail))
        ++tail;

    // from[w]: the old entry whose row wanted entry w keeps, or -1. Between
    // the common ends, the entries that keep their order are a longest
    // ascending run of old indices; a gid listed twice keeps no row there.
    std::vector<qsizetype> from(std::size_t(size), -1);
    for (qsizetype i = 0; i < head; ++i)
        from[std::size_t(i)] = i;
    for (qsizetype k = 0; k < tail; ++k)
        from[std::size_t(size - tail + k)] = oldSize - tail + k;
    {
        QHash<LarkGid, qsizetype> oldAt;
        oldAt.reserve(oldSize - tail - head);
        for (qsizetype i = head; i < oldSize - tail; ++i) {
            const auto found = oldAt.find(old.at(i));
            if (found == oldAt.end())
                oldAt.insert(old.at(i), i);
            else
                found.value() = -1;
        }
        std::vector<std::pair<qsizetype, qsizetype>> candidates;
        for (qsizetype w = head; w < size - tail; ++w) {
            const auto found = oldAt.find(wanted.at(w));
            if (found != oldAt.end() && found.value() >= 0) {
                candidates.emplace_back(w, found.value());
                found.value() = -1;
            }
        }
        for (qsizetype c : longestAscending(candidates))
            from[std::size_t(candidates[std::size_t(c)].first)] = candidates[std::size_t(c)].second;
    }

    std::vector<qint64> seq(std::size_t(size), 0);
    std::vector<char> state(std::size_t(size), Unplaced);
    for (qsizetype w = 0; w < size; ++w) {
        if (from[std::size_t(w)] >= 0) {
            seq[std::size_t(w)] = oldSeq(from[std::size_t(w)]);
            state[std::size_t(w)] = KeepsRow;
        }
    }
    Placer placer{seq, state, size};
    for (qsizetype w = 0; w < size;) {
        if (state[std::size_t(w)] != Unplaced) {
            ++w;
            continue;
        }
        const qsizetype a = w;
        while (w < size && state[std::size_t(w)] == Unplaced)
            ++w;
        if (!placer.place(a, w))
            return false;
    }

    TopLevelRows rows;
    std::vector<char> rowStays(std::size_t(oldSize), 0);
    rows.seqs.reserve(size);
    for (qsizetype w = 0; w < size; ++w) {
        rows.seqs.append(qint32(seq[std::size_t(w)]));
        if (state[std::size_t(w)] == KeepsRow)
            rowStays[std::size_t(from[std::size_t(w)])] = 1;
        else
            rows.inserts.append({qint32(seq[std::size_t(w)]), w});
    }
    for (qsizetype i = 0; i < oldSize; ++i) {
        if (!rowStays[std::size_t(i)])
            rows.deletes.append(qint32(oldSeq(i)));
    }
    *plan = std::move(rows);
    return true;
}

} // namespace larkdb
