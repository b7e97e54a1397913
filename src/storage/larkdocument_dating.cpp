/*
 * Builds the dated values that the edits store and decides which items a dating action applies to.
 * makeDateValue turns a date, an optional time and a length into both the text and the slot
 * numbers of a DateValue. collectDateTargets reduces a selection to distinct existing items, in
 * selection order.
 */
#include "storage/larkdocument.h"

#include "storage/datevalue.h"
#include "storage/larkdocument_p.h"
#include "model/calendarentries.h"

#include <QSet>

DateValue makeDateValue(const QDate &date, const QTime &time, int minutes)
{
    DateValue value;
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (!time.isValid()) {
        value.text = day;
        return value;
    }
    const int h = time.hour();
    const int m = time.minute();
    // A length of zero or less becomes an hour, so 9:30 with 0 minutes ends at 10:30.
    const int length = minutes > 0 ? minutes : 60;
    // Held within the day: the latest slot starts at 23:55.
    const int end = qMin(h * 60 + m + length, 23 * 60 + 55);
    const int eh = end / 60;
    const int em = end % 60;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    value.text = QStringLiteral("%1 %2:%3-%4:%5").arg(day, two(h), two(m), two(eh), two(em));
    // Slots are five minutes long and count from 1: 9:30 gives 9 * 12 + 6 + 1 = 115. Odd minutes
    // round down, so 9:33 is also 115.
    value.details.start_time = h * 12 + m / 5 + 1;
    value.details.end_time = eh * 12 + em / 5 + 1;
    value.hasDetails = true;
    return value;
}

QVariant defaultValueForFolderType(int folderType)
{
    switch (folderType) {
    case LarkFolder::Check:
        return true;
    case LarkFolder::Date:
        return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        return QString(QLatin1String(""));
    }
}

QList<LarkGid> LarkDocument::collectDateTargets(const QList<LarkGid> &items, bool keepSubItems) const
{
    QList<LarkGid> targets;
    QSet<LarkGid> seen;
    for (LarkGid gid : items) {
        if (!m_model.item(gid))
            continue;
        if (!keepSubItems) {
            // A line of a contact stands for the contact: dating it dates the
            // whole entry.
            const LarkGid top = m_model.topLevelAncestor(gid);
            if (top != 0 && top != gid && m_model.item(top) && m_model.isPhonebookItem(top))
                gid = top;
        }
        // Checked after the swap to the contact, so two lines of one contact yield one target.
        if (seen.contains(gid))
            continue;
        seen.insert(gid);
        targets.append(gid);
    }
    return targets;
}
