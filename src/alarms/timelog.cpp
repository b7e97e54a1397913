/*
 * Turns folder values into numbers and dates, books stopwatch time on items and prices items for a
 * bill. Folders are looked up by name at each call, and a gid of 0 stands for a folder the
 * document lacks. Billing runs in two steps: calculateExpenses only reads the model and fills an
 * ExpenseTotals, which addExpenseTotalsItem then writes into the outline. Both writing functions
 * collect their changes in one LarkEdit and commit it last, once every step has succeeded.
 */
#include "alarms/timelog.h"

#include "model/blankitem.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QLocale>
#include <QSet>

#include <optional>

LarkGid timeLogFolder(const LarkModel &model, const char *name)
{
    return model.findFolderByName(QString::fromLatin1(name));
}

QString timeLoggerClockText(int seconds)
{
    // A negative count would put minus signs into the fields, so it reads as zero.
    seconds = qMax(0, seconds);
    // Hours are not wrapped at a day: 3725 s give "01:02:05" and 360000 s give "100:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString twoDecimals(double value)
{
    // QString::number never uses the locale's separators.
    return QString::number(value, 'f', 2);
}

double valueAsNumber(const QVariant &value)
{
    if (value.isNull())
        return 0;
    bool ok = false;
    const QString text = value.toString();
    const double number = QStringView(text).trimmed().toDouble(&ok);
    return ok ? number : 0;
}

namespace {

// Digits at [from, from + count) as a number, -1 when one is no digit.
int digitsAt(QStringView text, qsizetype from, int count)
{
    // The caller makes sure that the range lies within the text; nothing here checks it. "09" goes
    // from 0 to 0 to 9.
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// "yyyy-MM-dd" and "yyyy-MM-ddTHH:mm:ss" read without the general parser,
// which is what the log and billing loops meet almost always. Null when the
// text has another form.
std::optional<QDate> quickIsoDate(QStringView text)
{
    // The length is tested first, so that the fixed positions below exist. An empty optional means
    // another form, which the caller gives to the general parser; a null QDate means this form
    // with impossible contents, which ends the reading.
    if ((text.size() != 10 && text.size() != 19) || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    if (text.size() == 19) {
        if (text[10] != u'T' || text[13] != u':' || text[16] != u':')
            return std::nullopt;
        const int h = digitsAt(text, 11, 2), m = digitsAt(text, 14, 2), sec = digitsAt(text, 17, 2);
        // The time is checked although only the date is returned: "2026-03-02T25:00:00" must not
        // pass as a date.
        if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59)
            return QDate();
    }
    const int y = digitsAt(text, 0, 4), mo = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
    if (y < 0 || mo < 0 || d < 0)
        return QDate();
    return QDate(y, mo, d); // invalid for a day that does not exist
}

} // namespace

QDate valueAsDate(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // The test asks whether the optional holds something, not whether the date is valid, so an
        // invalid date is returned here without a second try.
        if (const std::optional<QDate> quick = quickIsoDate(QStringView(text).trimmed()))
            return *quick;
    }
    return valueAsDateTime(value).date();
}

QDateTime valueAsDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    // Typed values are taken as they are; only the rest goes through text.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    // startOfDay gives the first moment that exists on that day, which is later than 00:00 where a
    // clock change skips midnight.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    const QDateTime both = QDateTime::fromString(text, Qt::ISODate);
    if (both.isValid())
        return both;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? date.startOfDay() : QDateTime();
}

TimeLogOutcome logTimeToItem(LarkDocument &document, LarkGid item, int seconds, const QDateTime &now,
                             const QString &timeLoggedText)
{
    TimeLogOutcome outcome;
    const LarkModel &model = document.model();
    const LarkGid hoursFolder = timeLogFolder(model, TimeLogFolders::BillableHours);
    // The outcome starts as NothingToLog, so returning it untouched reports just that. Only the
    // hours folder is required; the log folder may be missing.
    if (seconds <= 0 || hoursFolder == 0)
        return outcome;
    if (item != 0 && !model.item(item)) {
        outcome.result = TimeLogOutcome::ItemGone;
        return outcome;
    }

    LarkEdit edit(document);
    if (item == 0) {
        // The new item goes after the last one of the outline; an empty outline has no such
        // neighbour, so there it is inserted under 0, the top level.
        const QList<LarkGid> all = model.itemsInOutlineOrder(false);
        item = all.isEmpty() ? edit.insertItem(0, LarkEdit::End, timeLoggedText)
                             : edit.insertItem(all.last(), LarkEdit::After, timeLoggedText);
    } else if (model.item(item)->text.isEmpty()) {
        edit.setItemText(item, timeLoggedText);
    }
    // The node is looked up after the insertion because item may have changed. A refused insertion
    // leaves item at 0, hence node null and ok false.
    const LarkNode *node = item != 0 ? model.item(item) : nullptr;
    bool ok = node != nullptr && edit.isOk();
    // 5400 s on an item that holds "2.25" make 1.5 + 2.25 = 3.75. The sum is stored with two
    // decimals, and a hundredth of an hour is 36 s.
    const double hours = seconds / 3600.0 + (node ? valueAsNumber(model.folderValue(item, hoursFolder)) : 0);
    const QString hoursText = twoDecimals(hours);
    ok = ok && edit.setFolderValue(item, hoursFolder, hoursText);
    const LarkGid logFolder = timeLogFolder(model, TimeLogFolders::PhoneTimeLog);
    if (ok && logFolder != 0)
        ok = edit.setFolderValue(item, logFolder, now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    // The commit is tried only when every write went through. Item and hours are filled in after
    // it, so a failed outcome carries neither.
    if (!ok || !edit.commit()) {
        outcome.result = TimeLogOutcome::Failed;
        return outcome;
    }
    outcome.result = TimeLogOutcome::Logged;
    outcome.item = item;
    outcome.hours = hoursText;
    return outcome;
}

namespace {

QVariant valueIn(const LarkNode &node, LarkGid folder)
{
    // A missing folder gives a null value, which valueAsNumber takes as 0 and valueAsDate as no
    // date, so callers need no test of their own.
    return folder != 0 ? node.folderValues.value(folder) : QVariant();
}

bool sameText(const LarkNode &node, LarkGid folder, const QString &wanted)
{
    // The whole text must agree, apart from case; spaces count. An empty wanted text matches items
    // without a value.
    return valueIn(node, folder).toString().compare(wanted, Qt::CaseInsensitive) == 0;
}

bool matchesCriteria(const LarkNode &node, const ExpenseCriteria &criteria, LarkGid dateFolder, LarkGid codeFolder,
                     LarkGid typeFolder)
{
    // The criteria in use must all hold, but one whose folder the document lacks is passed over.
    // With a date range, an item without a readable date drops out; both end days belong to the
    // range.
    if (criteria.useDateRange && dateFolder != 0) {
        const QDate when = valueAsDate(valueIn(node, dateFolder));
        if (!when.isValid() || when < criteria.from || when > criteria.to)
            return false;
    }
    if (criteria.useBillingCode && codeFolder != 0 && !sameText(node, codeFolder, criteria.billingCode))
        return false;
    if (criteria.useExpenseType && typeFolder != 0 && !sameText(node, typeFolder, criteria.expenseType))
        return false;
    return true;
}

} // namespace

ExpenseTotals calculateExpenses(const LarkModel &model, const QList<LarkGid> &scope, const ExpenseCriteria &criteria)
{
    using namespace TimeLogFolders;
    ExpenseTotals totals;
    const LarkGid hoursFolder = timeLogFolder(model, BillableHours);
    const LarkGid rateFolder = timeLogFolder(model, HourlyRate);
    const LarkGid codeFolder = timeLogFolder(model, BillingCode);
    const LarkGid typeFolder = timeLogFolder(model, ExpenseType);
    const LarkGid amountFolder = timeLogFolder(model, ExpenseAmount);
    const LarkGid dateFolder = timeLogFolder(model, ExpenseDate);
    // A set keeps the ancestor test below quick, since it runs for each step up from each item
    // with an amount.
    const QSet<LarkGid> inScope(scope.cbegin(), scope.cend());

    for (const LarkGid gid : scope) {
        const LarkNode *node = model.item(gid);
        // Rows that are no items, and the blank rows a view keeps to type on.
        if (!node || isBlankItem(model, *node) || (node->skipLabel && node->text.isEmpty()))
            continue;
        // The other two scopes apply no criteria: the caller has already chosen the items by what
        // it put into the list.
        if (criteria.scope == ExpenseScope::ItemsMatching
            && !matchesCriteria(*node, criteria, dateFolder, codeFolder, typeFolder))
            continue;
        double amount = valueAsNumber(valueIn(*node, amountFolder));
        if (amount != 0) {
            // The parent's amount stands for its sub-items'; ancestors outside
            // the scope are passed over. The walk stops at a cycle.
            QSet<LarkGid> seen{gid};
            for (LarkGid up = node->par; up != 0 && !seen.contains(up);) {
                seen.insert(up);
                const LarkNode *ancestor = model.item(up);
                if (!ancestor)
                    break;
                // With 100 on a parent and 30 on its child, both in scope, the bill gets 100 and
                // not 130. Only the child's amount is dropped; its hours are still priced below.
                if (inScope.contains(up) && valueAsNumber(valueIn(*ancestor, amountFolder)) != 0) {
                    amount = 0;
                    totals.subItemAmountDropped = true;
                    break;
                }
                up = ancestor->par;
            }
        }
        const double hours = valueAsNumber(valueIn(*node, hoursFolder));
        if (hours != 0) {
            double rate = criteria.defaultRate;
            if (rateFolder != 0) {
                const double own = valueAsNumber(valueIn(*node, rateFolder));
                // An own rate of 0, a negative one or a text that is no number leaves the default
                // rate in force. 2.5 hours at 40 add 100.
                if (own > 0)
                    rate = own;
            }
            totals.hourly += rate * hours;
        }
        totals.other += amount;
        // The amount is tested after the walk above, so an item whose amount gave way to an
        // ancestor's does not count as having both kinds.
        if (hours != 0 && amount != 0)
            totals.bothKinds = true;
        ++totals.counted;
        // Tells addExpenseTotalsItem where to put its item.
        totals.lastCounted = gid;
    }
    return totals;
}

bool addExpenseTotalsItem(LarkDocument &document, const QList<LarkGid> &scope, const ExpenseTotals &totals,
                          const QString &scopeName, const QDate &today)
{
    const LarkModel &model = document.model();
    // Below what was counted, above the blank rows a notepad keeps under it.
    LarkGid last = totals.lastCounted != 0 && model.item(totals.lastCounted) ? totals.lastCounted : 0;
    // Used only when nothing was counted or the counted item no longer exists: the scope is
    // searched from its end for an item that is not blank.
    for (auto it = scope.crbegin(); it != scope.crend() && last == 0; ++it)
        if (model.item(*it) && !isBlankItem(model, *it))
            last = *it;
    if (last == 0)
        return false;
    const LarkGid dueFolder = timeLogFolder(model, TimeLogFolders::ExpensesDue);
    const LarkFolder *due = dueFolder != 0 ? model.folder(dueFolder) : nullptr;

    LarkEdit edit(document);
    // Both texts go in through one arg call, so a "%1" inside the scope name stays as it is. The C
    // locale gives the date as "3/2/26" on every system.
    const QString heading = QObject::tr("Totals calculated on %1\n%2")
                                .arg(QLocale::c().toString(today, QStringLiteral("M/d/yy")), scopeName);
    const LarkGid head = edit.insertItem(last, LarkEdit::After, heading);
    // Holds the gids of all inserted items; a 0 among them marks a refused insertion and stops the
    // commit.
    QList<LarkGid> made{head};
    // Each line goes in as the first child, so they read grand total first.
    const QString lines[] = {QObject::tr("Total Hourly Expenses: $%1").arg(twoDecimals(totals.hourly)),
                             QObject::tr("Total Other Expenses: $%1").arg(twoDecimals(totals.other)),
                             QObject::tr("Total Expenses: $%1").arg(twoDecimals(totals.total()))};
    for (const QString &line : lines)
        made.append(head != 0 ? edit.insertItem(head, LarkEdit::FirstChild, line) : 0);
    bool ok = edit.isOk() && !made.contains(0);
    for (const LarkGid gid : std::as_const(made)) {
        // A document without the due folder leaves the loop with ok still true, so the totals are
        // committed all the same.
        if (!ok || !due)
            break;
        // A check folder takes a check mark, a folder of another type the value true.
        ok = due->effectiveType() == LarkFolder::Check ? edit.setCheckMark(gid, dueFolder, true)
                                                        : edit.setFolderValue(gid, dueFolder, QVariant(true));
    }
    return ok && edit.commit();
}

bool isPhoneTimeLogName(const QString &name)
{
    return name.compare(QLatin1String("Phone / Time Log"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("Time Logging"), Qt::CaseInsensitive) == 0;
}

int countPhoneTimeLogEntries(const LarkModel &model, LarkGid logFolder, const QDate &from, const QDate &to)
{
    int count = 0;
    // A reversed range holds no day, and without a log folder there is nothing to count.
    if (logFolder == 0 || from > to)
        return 0;
    for (const LarkGid gid : model.folderItems(logFolder)) {
        const LarkNode *node = model.item(gid);
        const QDate when = node ? valueAsDate(valueIn(*node, logFolder)) : QDate();
        // Only the date is compared, so an entry made at 23:59 on the last day still counts.
        if (when.isValid() && when >= from && when <= to)
            ++count;
    }
    return count;
}
