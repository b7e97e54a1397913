/*
 * Moves the dates that items hold in date folders by a number of days. moveItemsDates first reads
 * every value, with parseDateTimeTolerant for texts in other forms, shifts it with moveDateBy and
 * collects the new texts. Only then does it open one edit and write them all, so unreadable values
 * are counted and left alone without holding up the others. Moved values are written in ISO form,
 * whatever form they had.
 */
#include "alarms/movedates.h"

#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QLocale>

#include <cstdlib>

namespace {

// A two-digit year read as 19yy moves a hundred years on when that is nearer to today.
QDate nearestCentury(const QDate &date, const QDate &today)
{
    // With today in 2025, "25" read as 1925 becomes 2025, while "80" stays 1980, 45 years away
    // against 55 for 2080. At equal distance the earlier year stays.
    if (date.year() < 1900 || date.year() > 1999)
        return date;
    const QDate later = date.addYears(100);
    return std::llabs(later.daysTo(today)) < std::llabs(date.daysTo(today)) ? later : date;
}

bool shortFormatHasTwoDigitYear(const QString &format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

} // namespace

QDateTime parseDateTimeTolerant(const QString &input, const QDate &today)
{
    if (input.isEmpty())
        return QDateTime();
    QString text = input;
    // "yyyy-MM-dd HH:mm-HH:mm": the start alone.
    if (text.size() >= 22 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u' ' && text.at(13) == u':'
        && text.at(16) == u'-' && text.at(19) == u':')
        text = text.left(16);

    QDateTime read = QDateTime::fromString(text, Qt::ISODate);
    if (read.isValid())
        return read;
    // The first form that fits wins, so the order decides ambiguous texts: "3/4/2025" is the 4th
    // of March. "25/12/2025" fits no month-first form and is read further down as day first.
    for (const char *format : {"yyyy-MM-dd HH:mm", "M/d/yyyy h:mm AP", "M/d/yyyy"}) {
        read = QDateTime::fromString(text, QLatin1String(format));
        if (read.isValid())
            return read;
    }
    for (const char *format : {"M/d/yy", "MM/dd/yy"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return QDateTime(nearestCentury(date, today), QTime(0, 0));
    }
    // Years written with four digits are meant as written.
    for (const QString &format : {QStringLiteral("d/M/yyyy")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return QDateTime(iso, QTime(0, 0));
    // Tried last because the result depends on the user's locale, while the forms above read the
    // same everywhere.
    const QLocale locale;
    const QString shortFormat = locale.dateTimeFormat(QLocale::ShortFormat);
    read = locale.toDateTime(text, QLocale::ShortFormat);
    if (read.isValid()) {
        // Only a format with a two-digit year can have lost its century; a year written in full
        // stays as written.
        if (shortFormatHasTwoDigitYear(shortFormat))
            read.setDate(nearestCentury(read.date(), today));
        return read;
    }
    return QDateTime();
}

QDate moveDateBy(const QDate &date, int days, bool businessDaysOnly)
{
    if (!businessDaysOnly || days == 0)
        return date.addDays(days);
    const int step = days > 0 ? 1 : -1;
    int counted = 0;
    QDate day = date;
    // One business day after a Friday is Monday: Saturday and Sunday are stepped over without
    // being counted. Wednesday plus 3 counts Thursday, Friday and Monday. The loop stops on a
    // counted day, so the result falls on a weekday even when the start does not; holidays are not
    // considered.
    while (counted < std::abs(days)) {
        day = day.addDays(step);
        if (day.dayOfWeek() <= 5)
            ++counted;
    }
    return day;
}

MoveDatesResult moveItemsDates(LarkDocument &document, const QList<LarkGid> &items, int days, bool businessDaysOnly,
                               const QDate &today)
{
    MoveDatesResult result;
    QList<LarkGid> dateFolders;
    for (auto it = document.model().folders.cbegin(); it != document.model().folders.cend(); ++it)
        if (it->type == LarkFolder::Date)
            dateFolders.append(it.key());

    // Worked out first, so that an edit runs only when something moves.
    struct Move
    {
        LarkGid item;
        LarkGid folder;
        QString text;
    };
    QList<Move> moves;
    for (LarkGid item : items) {
        for (LarkGid folder : std::as_const(dateFolders)) {
            const QVariant value = document.model().folderValue(item, folder);
            // An item without a value in this folder is passed over and does not count as found.
            if (!value.isValid() || value.isNull())
                continue;
            ++result.found;
            // Covers values that already are date-times or convert directly; other texts take the
            // tolerant path.
            QDateTime when = value.toDateTime();
            if (!when.isValid())
                when = parseDateTimeTolerant(value.toString(), today);
            if (!when.isValid()) {
                ++result.unreadable;
                qWarning("[MoveDates] could not parse item=%llu folder=%llu value=%s", qulonglong(item),
                         qulonglong(folder), qUtf8Printable(value.toString()));
                continue;
            }
            // A loaded value keeps its time of day in its start slot and only
            // the date in its text; the time is the value's all the same.
            if (!value.toString().contains(QLatin1Char(':'))) {
                const int slot = document.model().folderValueDetails(item, folder).start_time;
                // Slots are five minutes long and start at 1 for midnight: slot 115 is 114 * 300 =
                // 34200 seconds, or 09:30. A slot outside the range leaves the time as read.
                if (slot >= 1 && slot <= FolderValueDetails::LastTimeSlot)
                    when.setTime(QTime(0, 0).addSecs(qint64(slot - 1) * 300));
            }
            const QDate moved = moveDateBy(when.date(), days, businessDaysOnly);
            const QTime time = when.time();
            // Joined from date and time as text, with no date-time in between, so that a time
            // falling in a daylight-saving gap on the new day is kept as it is.
            moves.append(Move{item, folder,
                              moved.toString(Qt::ISODate) + QLatin1Char('T')
                                  + QTime(time.hour(), time.minute(), time.second()).toString(QStringLiteral("HH:mm:ss"))});
        }
    }
    if (moves.isEmpty())
        return result;
    LarkEdit edit(document);
    for (const Move &move : std::as_const(moves)) {
        // The value moves; its times, recurrence and warnings stay.
        const FolderValueDetails details = edit.model().folderValueDetails(move.item, move.folder);
        if (!edit.setFolderValue(move.item, move.folder, move.text, details))
            break;
    }
    // The loop above may have stopped early, so the commit is tried only while the edit still
    // reports itself in order.
    const bool held = edit.isOk() && edit.commit();
    if (!held) {
        result.failed = true;
        return result;
    }
    // Counts values, not items: an item with dates in two folders adds two. After a failure this
    // is not set, though found and unreadable are already filled in.
    result.moved = int(moves.size());
    return result;
}
