#include "model/calendarentries.h"

#include "model/larkchange.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// A recurring value whose span runs longer than this overlaps itself more than
// a year deep; its occurrences are cut there so that a damaged span cannot make
// every day of the range carry millions of entries.
constexpr qint64 kMaxRecurringSpanDays = 366;
constexpr qsizetype kMaxSplicedItems = 64;

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int digits(const QString &s, int at, int count)
{
    int v = 0;
    for (int i = at; i < at + count; ++i)
        v = v * 10 + (s.at(i).unicode() - '0');
    return v;
}

// "HH:mm" at index at of text, or an invalid time.
QTime timeAt(const QString &text, int at)
{
    if (isDigit(text.at(at)) && isDigit(text.at(at + 1)) && text.at(at + 2) == QLatin1Char(':')
        && isDigit(text.at(at + 3)) && isDigit(text.at(at + 4))) {
        const int h = digits(text, at, 2);
        const int m = digits(text, at + 3, 2);
        return QTime::isValid(h, m, 0) ? QTime(h, m) : QTime();
    }
    return QTime::fromString(text.mid(at, 5), QStringLiteral("HH:mm"));
}

QDate recurrenceEnd(const QString &text)
{
    if (text.isEmpty())
        return QDate();
    QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(text, QStringLiteral("M/d/yyyy"));
    return d;
}

// A date taken apart once: a QDate computes its year, month and day from its
// day number on every call, and the recurrence test asks for them many times
// per candidate day.
struct DayParts
{
    qint64 jd = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int dayOfWeek = 0; // 1 Monday .. 7 Sunday
    int daysInMonth = 0;

    DayParts() = default;
    explicit DayParts(const QDate &d)
        : jd(d.toJulianDay())
        , dayOfWeek(d.dayOfWeek())
        , daysInMonth(d.daysInMonth())
    {
        d.getDate(&year, &month, &day);
    }
};

int monthsBetween(const DayParts &from, const DayParts &to)
{
    return (to.year - from.year) * 12 + (to.month - from.month);
}

// Monday-to-Friday days from the first of d's month through d.
int businessDayIndex(const DayParts &d)
{
    const int firstDow = int((d.dayOfWeek - 1 - (d.day - 1) % 7 + 7) % 7) + 1; // of the 1st
    const int fullWeeks = d.day / 7;
    int count = fullWeeks * 5;
    for (int i = 0; i < d.day % 7; ++i) {
        const int dow = (firstDow - 1 + i) % 7 + 1;
        if (dow <= 5)
            ++count;
    }
    return count;
}

// The recurrence test with the end date read already; D differs from B.
// endJd is the end's day number, 0 for none.
bool recursOn(const DayParts &b, const FolderValueDetails &details, qint64 endJd, const DayParts &d)
{
    if (d.jd < b.jd)
        return false;
    const qint64 n = details.recurring_interval >= 2 ? details.recurring_interval : 1;
    if (endJd != 0 && d.jd > endJd)
        return false;
    switch (details.recurring_type) {
    case FolderValueDetails::Daily:
        return (d.jd - b.jd) % n == 0;
    case FolderValueDetails::Weekly: {
        if (!(details.weeklyPattern(b.dayOfWeek) & (1 << (d.dayOfWeek - 1))))
            return false;
        // Weeks count from the Monday of the base's week, whatever the
        // calendar's first day of the week.
        const qint64 monday = b.jd - (b.dayOfWeek - 1);
        return ((d.jd - monday) / 7) % n == 0;
    }
    case FolderValueDetails::MonthlyByDate: {
        const bool sameDay = d.day == b.day;
        const bool shortMonthEnd = d.day == d.daysInMonth && d.daysInMonth < b.day;
        if (!sameDay && !shortMonthEnd)
            return false;
        const int m = monthsBetween(b, d);
        return m > 0 && m % n == 0;
    }
    case FolderValueDetails::MonthlyByWeekday: {
        if (d.dayOfWeek != b.dayOfWeek || (d.day - 1) / 7 != (b.day - 1) / 7)
            return false;
        const int m = monthsBetween(b, d);
        return m > 0 && m % n == 0;
    }
    case FolderValueDetails::MonthlyByBusinessDay: {
        if (d.dayOfWeek > 5 || businessDayIndex(d) != businessDayIndex(b))
            return false;
        const int m = monthsBetween(b, d);
        return m > 0 && m % n == 0;
    }
    case FolderValueDetails::Yearly: {
        if (d.month != b.month)
            return false;
        const bool leapDayInCommonYear = b.month == 2 && b.day == 29 && d.day == 28 && !QDate::isLeapYear(d.year);
        if (d.day != b.day && !leapDayInCommonYear)
            return false;
        const int y = d.year - b.year;
        return y > 0 && y % n == 0;
    }
    default:
        return false;
    }
}

bool recursOn(const QDate &b, const FolderValueDetails &details, const QDate &endDate, const QDate &d)
{
    return recursOn(DayParts(b), details, endDate.isValid() ? endDate.toJulianDay() : 0, DayParts(d));
}

} // namespace

void appointmentTimes(const FolderValueDetails &details, const QString &valueText, QTime *start, QTime *end,
                      bool *hasTime)
{
    QTime s;
    QTime e;
    bool timed = false;
    if (details.start_time >= 1 && details.start_time <= FolderValueDetails::LastTimeSlot) {
        s = FolderValueDetails::slotToTime(details.start_time);
        timed = true;
    }
    if (details.end_time >= 1 && details.end_time <= FolderValueDetails::LastTimeSlot)
        e = FolderValueDetails::slotToTime(details.end_time);
    if (!timed && valueText.size() >= 16 && valueText.at(4) == QLatin1Char('-')
        && valueText.at(10) == QLatin1Char(' ') && valueText.at(13) == QLatin1Char(':')) {
        s = timeAt(valueText, 11);
        timed = s.isValid();
        if (valueText.size() >= 22 && valueText.at(16) == QLatin1Char('-') && valueText.at(19) == QLatin1Char(':'))
            e = timeAt(valueText, 17);
    }
    if (start)
        *start = s;
    if (end)
        *end = e;
    if (hasTime)
        *hasTime = timed;
}

QDate calendarBaseDate(const QString &text)
{
    if (text.size() >= 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        // The program's own form, read without the format parser: a month
        // paint reads thousands of these.
        bool plain = true;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            plain = plain && isDigit(text.at(i));
        if (plain) {
            const int y = digits(text, 0, 4);
            const int m = digits(text, 5, 2);
            const int d = digits(text, 8, 2);
            if (QDate::isValid(y, m, d))
                return QDate(y, m, d);
        } else {
            const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
            if (d.isValid())
                return d;
        }
    }
    // Nothing below reads more than a date's worth of characters; a long text
    // is no date and need not go through the parsers.
    if (text.isEmpty() || text.size() > 64)
        return QDate();
    for (const char *format : {"yyyy-MM-dd", "M/d/yyyy", "MM/dd/yyyy"}) {
        const QDate d = QDate::fromString(text, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return QDate::fromString(text, Qt::ISODate);
}

bool recurrenceOccursOn(const QDate &base, const FolderValueDetails &details, const QDate &candidate)
{
    if (details.recurring_type == FolderValueDetails::NotRecurring || !base.isValid() || !candidate.isValid())
        return false;
    if (candidate == base)
        return true;
    return recursOn(base, details, recurrenceEnd(details.recurring_end), candidate);
}

void CalendarValueIndex::clear()
{
    m_folders.clear();
    m_values.clear();
    m_firstValue.clear();
    m_built = false;
    m_orderStale = false;
}

void CalendarValueIndex::readItem(const LarkNode &node, std::vector<Value> &out) const
{
    std::size_t fi = 0;
    for (auto it = node.folderValues.constBegin(); it != node.folderValues.constEnd(); ++it) {
        // Both sequences ascend by gid: walk them together.
        while (fi < m_folders.size() && m_folders[fi].gid < it.key())
            ++fi;
        if (fi == m_folders.size())
            break;
        if (m_folders[fi].gid != it.key())
            continue;
        const QVariant &value = it.value();
        if (!value.isValid() || value.isNull())
            continue;
        Value v;
        v.text = value.toString();
        const QDate base = calendarBaseDate(v.text);
        if (!base.isValid())
            continue;
        v.item = node.gid;
        v.folder = int(fi);
        v.baseDay = base.toJulianDay();
        v.details = node.valueDetails.value(it.key());
        v.span = std::max<qint64>(0, v.details.multi_days);
        if (v.details.recurring_type > 0)
            v.end = recurrenceEnd(v.details.recurring_end);
        v.itemText = node.text;
        out.push_back(std::move(v));
    }
}

void CalendarValueIndex::reindex()
{
    m_firstValue.clear();
    m_firstValue.reserve(qsizetype(m_values.size()));
    for (int i = int(m_values.size()) - 1; i >= 0; --i)
        m_firstValue.insert(m_values[std::size_t(i)].item, i);
}

void CalendarValueIndex::rebuild(const LarkModel &model)
{
    clear();
    const QList<LarkGid> ticklerList = model.ticklerFolderGids();
    for (auto it = model.folders.constBegin(); it != model.folders.constEnd(); ++it) {
        if (it.value().type == LarkFolder::Date)
            m_folders.push_back({it.key(), it.value().name, ticklerList.contains(it.key())});
    }
    std::sort(m_folders.begin(), m_folders.end(), [](const Folder &a, const Folder &b) { return a.gid < b.gid; });
    if (!m_folders.empty()) {
        model.forEachItemInOutlineOrder(
            [&](const LarkNode &node) {
                readItem(node, m_values);
                return true;
            },
            false);
    }
    reindex();
    m_built = true;
}

void CalendarValueIndex::apply(const LarkModel &model, const LarkChange &change)
{
    if (!m_built || m_orderStale || change.everything || change.structureMoved || !change.folders.isEmpty()
        || !splice(model, change, false))
        rebuild(model);
}

void CalendarValueIndex::applyValues(const LarkModel &model, const LarkChange &change)
{
    if (!m_built || change.everything || !change.folders.isEmpty() || !splice(model, change, true)) {
        rebuild(model);
        return;
    }
    if (change.structureMoved)
        m_orderStale = true;
}

bool CalendarValueIndex::splice(const LarkModel &model, const LarkChange &change, bool appendNew)
{
    // Records of one item are contiguous: replace each touched item's run.
    QSet<LarkGid> touched = change.itemsWritten;
    touched.unite(change.itemsRemoved);
    touched.unite(change.itemsInserted);
    // A splice that changes the number of records re-reads the gid table; past
    // a few dozen items one walk is cheaper.
    if (touched.size() > kMaxSplicedItems)
        return false;
    for (LarkGid gid : std::as_const(touched)) {
        std::vector<Value> fresh;
        if (const LarkNode *node = model.item(gid))
            readItem(*node, fresh);
        const auto first = m_firstValue.constFind(gid);
        if (first == m_firstValue.constEnd()) {
            if (fresh.empty())
                continue;
            // A newly dated item: its place in the list is its place in the
            // outline, which only a walk tells.
            if (!appendNew)
                return false;
            // At the end no other record moves: only its own first is new.
            m_firstValue.insert(gid, int(m_values.size()));
            m_values.insert(m_values.end(), std::make_move_iterator(fresh.begin()),
                            std::make_move_iterator(fresh.end()));
            m_orderStale = true;
            continue;
        }
        const std::size_t from = std::size_t(first.value());
        std::size_t to = from;
        while (to < m_values.size() && m_values[to].item == gid)
            ++to;
        if (fresh.size() == to - from) {
            // The usual edit: the same values, changed. Nothing moves.
            std::move(fresh.begin(), fresh.end(), m_values.begin() + qsizetype(from));
            continue;
        }
        const bool last = to == m_values.size();
        m_values.erase(m_values.begin() + qsizetype(from), m_values.begin() + qsizetype(to));
        m_values.insert(m_values.begin() + qsizetype(from), std::make_move_iterator(fresh.begin()),
                        std::make_move_iterator(fresh.end()));
        if (!last) {
            reindex();
        } else if (fresh.empty()) {
            // The run that ends the list moves no other record; undoing an
            // appointment just made takes its records off the end.
            m_firstValue.remove(gid);
        }
    }
    return true;
}

QList<CalendarEntry> CalendarValueIndex::entriesInRange(const QDate &from, const QDate &to) const
{
    if (!from.isValid() || !to.isValid() || to < from)
        return {};
    const qint64 fromDay = from.toJulianDay();
    const qint64 toDay = to.toJulianDay();
    QList<CalendarEntry> tickler;
    QList<CalendarEntry> others;
    tickler.reserve(m_lastTicklerCount + m_lastOtherCount);
    others.reserve(m_lastOtherCount);
    // Every day a recurrence may start on, taken apart once for all values.
    const qint64 firstCandidate = fromDay - kMaxRecurringSpanDays;
    std::vector<DayParts> candidates;

    for (const Value &v : m_values) {
        const bool recurring = v.details.recurring_type > 0;
        if (!recurring && (v.baseDay > toDay || v.baseDay + v.span < fromDay))
            continue;
        if (recurring && v.end.isValid() && v.end.toJulianDay() < fromDay - kMaxRecurringSpanDays
            && v.baseDay + v.span < fromDay)
            continue;
        const Folder &folder = m_folders[std::size_t(v.folder)];
        QList<CalendarEntry> &out = folder.tickler ? tickler : others;
        CalendarEntry proto;
        bool prepared = false;
        const auto add = [&](qint64 day) {
            if (!prepared) {
                proto.itemGid = v.item;
                proto.folderGid = folder.gid;
                proto.itemText = v.itemText;
                proto.folderName = folder.name;
                proto.inTicklerFolder = folder.tickler;
                appointmentTimes(v.details, v.text, &proto.startTime, &proto.endTime, &proto.hasTime);
                prepared = true;
            }
            proto.date = QDate::fromJulianDay(day);
            out.append(proto);
        };
        // Only the days of the span that lie in the range are visited.
        const qint64 firstK = std::max<qint64>(0, fromDay - v.baseDay);
        const qint64 lastK = std::min<qint64>(v.span, toDay - v.baseDay);
        for (qint64 k = firstK; k <= lastK; ++k)
            add(v.baseDay + k);
        if (!recurring)
            continue;

        if (candidates.empty()) {
            candidates.reserve(std::size_t(toDay - firstCandidate + 1));
            for (qint64 q = firstCandidate; q <= toDay; ++q)
                candidates.emplace_back(QDate::fromJulianDay(q));
        }
        const DayParts base(QDate::fromJulianDay(v.baseDay));
        const qint64 endJd = v.end.isValid() ? v.end.toJulianDay() : 0;
        const qint64 recurSpan = std::min(v.span, kMaxRecurringSpanDays);
        const qint64 scanEnd = endJd != 0 ? std::min(toDay, endJd) : toDay;
        for (qint64 q = std::max(fromDay - recurSpan, v.baseDay + 1); q <= scanEnd; ++q) {
            if (!recursOn(base, v.details, endJd, candidates[std::size_t(q - firstCandidate)]))
                continue;
            const qint64 lo = std::max<qint64>(0, fromDay - q);
            const qint64 hi = std::min(recurSpan, toDay - q);
            for (qint64 k = lo; k <= hi; ++k)
                add(q + k);
        }
    }

    m_lastTicklerCount = tickler.size();
    m_lastOtherCount = others.size();
    if (tickler.isEmpty())
        return others;
    tickler.append(std::move(others));
    return tickler;
}

QList<CalendarEntry> entriesInRange(const LarkModel &model, const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return {};
    CalendarValueIndex index;
    index.rebuild(model);
    return index.entriesInRange(from, to);
}

bool calendarEntryLess(const CalendarEntry &a, const CalendarEntry &b)
{
    const auto rank = [](const CalendarEntry &e) { return e.inTicklerFolder ? 0 : e.hasTime ? 1 : 2; };
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra != rb)
        return ra < rb;
    if (a.hasTime && b.hasTime)
        return a.startTime < b.startTime;
    if (a.folderGid != b.folderGid)
        return a.folderGid < b.folderGid;
    if (a.itemText != b.itemText)
        return a.itemText < b.itemText;
    return a.itemGid < b.itemGid;
}

QDate weekStartOf(const QDate &d, int firstDay)
{
    if (!d.isValid())
        return QDate();
    return d.addDays(-((d.dayOfWeek() % 7 - firstDay % 7 + 7) % 7));
}

QString formatTime(const QTime &time)
{
    // English keeps its short "8:00a"; another interface language shows the
    // time the way its locale writes it ("08:00" in German).
    const QLocale locale;
    if (locale.language() != QLocale::C && locale.language() != QLocale::English)
        return locale.toString(time, QLocale::ShortFormat);
    const int h = time.hour() % 12;
    return QStringLiteral("%1:%2%3")
        .arg(h == 0 ? 12 : h)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QLatin1Char('a') : QLatin1Char('p'));
}

QString formatTimeRange(const QTime &start, const QTime &end)
{
    // An end equal to the start is an appointment at a point in time.
    return end.isValid() && end != start ? formatTime(start) + QLatin1Char('-') + formatTime(end) : formatTime(start);
}
