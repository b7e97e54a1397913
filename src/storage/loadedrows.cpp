#include "storage/loadedrows.h"

#include "items/values/datetimevalue.h"
#include "model/foldervaluedetails.h"

#include <QDate>
#include <QTime>

bool isFolderRowKeptOutOfModel(LarkGid gid)
{
    return gid == 5 || gid == 6 || gid == 7 || gid == 9;
}

QString loadedFolderName(LarkGid gid, const QString &storedName)
{
    // Files made by the program this one replaces name their root so; the
    // file keeps the old name until the user renames it.
    if (gid == 2 && storedName == QLatin1String("Ecco Folders"))
        return QStringLiteral("Larkspan Folders");
    return storedName;
}

namespace {

int slotOfTime(const QTime &time)
{
    return time.hour() * 12 + time.minute() / 5 + 1;
}

bool isTimeSlot(int slot)
{
    return slot >= 1 && slot <= FolderValueDetails::LastTimeSlot;
}

int twoDigits(const QString &text, qsizetype at, bool *ok)
{
    const QChar a = text.at(at);
    const QChar b = text.at(at + 1);
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9') {
        *ok = false;
        return 0;
    }
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

// Reads the two forms in which almost every stored date comes, "yyyy-MM-dd"
// and "yyyy-MM-dd HH:mm-HH:mm", without the general reader's regular
// expression and format parsing; gives the same result as parseDateTimeValue
// for them. Returns false for any other text, which then goes to the general
// reader.
bool readCanonicalDate(const QString &text, bool *parsed, QDate &date, QTime &start, QTime &end)
{
    const qsizetype n = text.size();
    if (n != 10 && n != 22)
        return false;
    if (text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return false;
    bool ok = true;
    const int year = twoDigits(text, 0, &ok) * 100 + twoDigits(text, 2, &ok);
    const int month = twoDigits(text, 5, &ok);
    const int day = twoDigits(text, 8, &ok);
    int h1 = 0, m1 = 0, h2 = 0, m2 = 0;
    if (n == 22) {
        if (text.at(10) != QLatin1Char(' ') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char('-')
            || text.at(19) != QLatin1Char(':'))
            return false;
        h1 = twoDigits(text, 11, &ok);
        m1 = twoDigits(text, 14, &ok);
        h2 = twoDigits(text, 17, &ok);
        m2 = twoDigits(text, 20, &ok);
    }
    if (!ok)
        return false;
    date = QDate(year, month, day);
    start = QTime();
    end = QTime();
    *parsed = date.isValid();
    if (!*parsed) {
        date = QDate();
        return true;
    }
    if (n == 22) {
        start = QTime(h1, m1); // stays invalid for an impossible time such as 25:00
        end = QTime(h2, m2);
    }
    return true;
}

} // namespace

bool normalizeStoredDateValue(QString &text, FolderValueDetails &details, bool *touchesFormat)
{
    *touchesFormat = false;
    if (details.start_time != 0 || details.end_time != 0)
        return false;
    QDate date;
    QTime start;
    QTime end;
    bool parsed = false;
    if (!readCanonicalDate(text, &parsed, date, start, end))
        parsed = parseDateTimeValue(text, date, start, end);
    if (!parsed || !date.isValid())
        return false;
    if (!start.isValid() && !end.isValid())
        return false;

    bool changed = false;
    if (details.start_time == 0 && start.isValid()) {
        details.start_time = slotOfTime(start);
        changed = true;
    }
    if (details.end_time == 0 && end.isValid()) {
        details.end_time = slotOfTime(end);
        changed = true;
    }

    // Written by hand into a buffer and compared before anything is made: a
    // big file has a hundred thousand dates, nearly all canonical already,
    // and the formatting functions of QDate and QString allocate each time.
    char buf[24];
    int n = 0;
    auto put2 = [&](int v) {
        buf[n++] = char('0' + v / 10 % 10);
        buf[n++] = char('0' + v % 10);
    };
    const int year = date.year();
    if (year < 0 || year > 9999) {
        // No four-digit form; the text is kept as the user wrote it.
        *touchesFormat = true;
        return changed;
    }
    put2(year / 100);
    put2(year % 100);
    buf[n++] = '-';
    put2(date.month());
    buf[n++] = '-';
    put2(date.day());
    // Slots past the last one of the day are no time; writing them out would
    // give hours such as 24:55 that no reader accepts.
    if (isTimeSlot(details.start_time) && isTimeSlot(details.end_time)) {
        const int startMinutes = (details.start_time - 1) * 5;
        const int endMinutes = (details.end_time - 1) * 5;
        if (endMinutes > startMinutes) {
            buf[n++] = ' ';
            put2(startMinutes / 60);
            buf[n++] = ':';
            put2(startMinutes % 60);
            buf[n++] = '-';
            put2(endMinutes / 60);
            buf[n++] = ':';
            put2(endMinutes % 60);
        }
    }
    const QLatin1StringView canonical(buf, n);
    if (text != canonical) {
        text = QString(canonical);
        changed = true;
    }
    *touchesFormat = true;
    return changed;
}

