/*
 * Turns a request for an alarm into records and writes or deletes them in the document.
 * nextItemAlarmId supplies the first id, requestedAlarms builds the records from the event and the
 * template's lead-time texts, and addItemAlarms stores them. Building touches no file, so an id
 * found free may be taken by the time of the write, which then fails as a whole.
 */
#include "alarms/alarmcreation.h"

#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <sqlite3.h>

#include <cmath>
#include <limits>

int parseAlarmOffsetMinutes(const QString &text)
{
    const QString piece = text.trimmed().toLower();
    if (piece.isEmpty())
        return 0;
    // Totals are compared with this before the cast to int, because converting a double beyond the
    // range of int is undefined.
    constexpr double kMax = double(std::numeric_limits<int>::max());

    static const QRegularExpression bare(QStringLiteral("^[+-]?\\d+$"));
    // A sign is accepted here only: "-15" gives -15, which parseAlarmOffsetList then drops. Digits
    // too many for an int make toInt fail and give 0.
    if (bare.match(piece).hasMatch()) {
        bool ok = false;
        const int minutes = piece.toInt(&ok);
        return ok ? minutes : 0;
    }

    // Pairs follow one another with blanks at most between them; a unit must
    // not run on into more letters ("1 month" is no "1 m").
    static const QRegularExpression pair(QStringLiteral(
        "\\G\\s*(\\d+(?:\\.\\d+)?)\\s*(minutes|minute|mins|min|m|hours|hour|hrs|hr|h|days|day|d)(?![a-z])\\s*"));
    // "1h30m" is read in two rounds: "1h" adds 1 * 60, the next match starts at the 3 and adds 30,
    // total 90. The \G in the pattern ties each match to the current position, so stray text
    // cannot be skipped.
    double total = 0;
    qsizetype at = 0;
    while (at < piece.size()) {
        const QRegularExpressionMatch m = pair.match(piece, at);
        // One unreadable part voids the whole text: "2h abc" gives 0, not 120.
        if (!m.hasMatch() || m.capturedLength(0) == 0)
            return 0;
        const double number = m.captured(1).toDouble();
        if (number > kMax)
            return 0;
        const QString unit = m.captured(2);
        // The first letter is enough, as the pattern lets through only units of minutes, hours and
        // days.
        const double factor = unit.startsWith(u'm') ? 1 : unit.startsWith(u'h') ? 60 : 1440;
        total += number * factor;
        at = m.capturedEnd(0);
    }
    const double rounded = std::round(total);
    if (rounded > kMax)
        return 0;
    return int(rounded);
}

QList<int> parseAlarmOffsetList(const QString &text)
{
    QList<int> minutes;
    if (text.trimmed().isEmpty())
        return minutes;
    const QStringList pieces = text.split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        const int m = parseAlarmOffsetMinutes(piece);
        if (m > 0)
            minutes.append(m);
    }
    return minutes;
}

int nextItemAlarmId(LarkDocument &document)
{
    sqlite3 *connection = document.connection();
    if (!connection)
        return -1;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(connection, "SELECT MAX(id) FROM item_alarms WHERE id>=0", -1, &statement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        return -1;
    }
    int next = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // MAX over no rows still yields one row, holding NULL, which is how a document without
        // alarms gets id 0. A highest id of 41 gives 42; 2147483647 leaves next at -1.
        if (sqlite3_column_type(statement, 0) == SQLITE_NULL)
            next = 0;
        else if (const sqlite3_int64 highest = sqlite3_column_int64(statement, 0); highest < 2147483647)
            next = int(highest + 1);
    }
    sqlite3_finalize(statement);
    return next;
}

namespace {

// The event moved by minutes. A valid event moves in real time, as a clock
// does; one in a daylight-saving gap, which Qt cannot place, moves by its wall
// reading, so that the alarm keeps a date and time to ring at.
QDateTime movedBy(const QDateTime &event, int minutes)
{
    if (event.isValid())
        return event.addSecs(qint64(minutes) * 60);
    const qint64 wall = alarmWallTime(event);
    if (wall == kNoAlarmWallTime)
        return QDateTime();
    // Widened to 64 bits first, since the milliseconds of more than 35791 minutes overflow an int.
    // The wall reading is the Julian day times 86400000 plus the milliseconds of the day: 02:30 is
    // 9000000, and 60 minutes less leaves 5400000, or 01:30.
    const qint64 moved = wall + qint64(minutes) * 60000;
    const qint64 day = moved / 86400000;
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(moved - day * 86400000)));
}

} // namespace

QList<ItemAlarm> requestedAlarms(int firstId, const NewAlarmRequest &request, const NamedAlarm *templ)
{
    QList<ItemAlarm> alarms;
    int id = firstId;
    const auto append = [&](const QDateTime &trigger, const QString &note) {
        ItemAlarm alarm;
        alarm.id = id++;
        alarm.namedAlarmId = request.templateId;
        alarm.itemGid = request.item;
        alarm.trigger = trigger;
        alarm.note = note;
        alarms.append(alarm);
    };
    // A chosen template that no longer exists still gives the alarm at the event, so a request
    // never comes out empty for that reason.
    if (request.templateId <= 0 || !templ || templ->invokeAtEvent)
        append(request.event, request.text);
    if (!templ)
        return alarms;
    // With firstId 7, an alarm at the event and "1 day, 30 min" before it, the event takes id 7,
    // the alarm 1440 minutes before it 8 and the one 30 minutes before it 9. Follow-up alarms
    // continue the count.
    for (int m : parseAlarmOffsetList(templ->alarmsBefore))
        append(movedBy(request.event, -m),
               QCoreApplication::translate("MainWindow", "%1 (%2 min before)").arg(request.text).arg(m));
    for (int m : parseAlarmOffsetList(templ->alarmsAfter))
        append(movedBy(request.event, m),
               QCoreApplication::translate("MainWindow", "%1 (%2 min after)").arg(request.text).arg(m));
    return alarms;
}

bool addItemAlarms(LarkDocument &document, const QList<ItemAlarm> &alarms)
{
    // Tested before the empty list, so a closed document gives false even when there is nothing to
    // add.
    if (!document.isOpen())
        return false;
    if (alarms.isEmpty())
        return true;
    // Alarms stand beside the outline: setting one leaves the user's last
    // undo where it was.
    LarkEdit edit(document, LarkEdit::KeepsUndo);
    return edit.addItemAlarms(alarms) && edit.commit();
}

bool deleteItemAlarms(LarkDocument &document, const QList<int> &ids)
{
    if (!document.isOpen())
        return false;
    LarkEdit edit(document, LarkEdit::KeepsUndo);
    return edit.deleteItemAlarms(ids) && edit.commit();
}
