#pragma once

#include "model/larkgid.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class LarkDocument;
class LarkModel;

// The folders that time logging and billing work with, found by these English
// names: a document made in another language has none of them and takes no
// part.
namespace TimeLogFolders {
inline constexpr char BillableHours[] = "Billable Hours";
inline constexpr char PhoneTimeLog[] = "Phone / Time Log";
inline constexpr char ExpensesDue[] = "Expenses Due";
inline constexpr char BillingCode[] = "Billing Code";
inline constexpr char HourlyRate[] = "Hourly Rate";
inline constexpr char ExpenseType[] = "Expense Type";
inline constexpr char ExpenseAmount[] = "Expense Amount";
inline constexpr char ExpenseDate[] = "Expense Date";
inline constexpr char Appointments[] = "Appointments";
inline constexpr char Company[] = "Company";
} // namespace TimeLogFolders

// The gid of the folder of that English name, 0 when the document has none.
LarkGid timeLogFolder(const LarkModel &model, const char *name);

// A stopwatch reading: hours (as many digits as they take), minutes and
// seconds, each at least two digits: 3,599 s read "00:59:59".
QString timeLoggerClockText(int seconds);

// Money and hours as every text shows them: two decimals, "." as the decimal
// point and no grouping, whatever the locale.
QString twoDecimals(double value);

// A folder value as a number: a text that is no number counts as 0.
double valueAsNumber(const QVariant &value);
// A folder value as a date and time: its own, else its text read as ISO 8601
// (a date alone counts from midnight). Invalid when it is neither.
QDateTime valueAsDateTime(const QVariant &value);
// Its date alone; the same reading, quicker for the stored forms.
QDate valueAsDate(const QVariant &value);

// What logging time to an item did.
struct TimeLogOutcome
{
    enum Result {
        Logged,
        NothingToLog,  // no time, or no "Billable Hours" folder: nothing written
        ItemGone,      // the item was deleted while the clock ran
        Failed,        // the file refused the writes: nothing changed
    };
    Result result = NothingToLog;
    LarkGid item = 0;   // the item the hours went to
    QString hours;      // its whole Billable Hours after the addition
};

// Adds seconds as hours to the item's "Billable Hours" (a value that is no
// number counts as 0) and stamps its "Phone / Time Log" with now, to the
// second. Without an item a "Time Logged" item is made after the last item
// of the outline, at its level; an item without text is given that text.
// One undoable edit: all of it or nothing.
TimeLogOutcome logTimeToItem(LarkDocument &document, LarkGid item, int seconds, const QDateTime &now,
                             const QString &timeLoggedText);

// Which items a billing run counts.
enum class ExpenseScope { AllItemsInView = 0, SelectedItemsOnly = 1, ItemsMatching = 2 };

struct ExpenseCriteria
{
    ExpenseScope scope = ExpenseScope::AllItemsInView;
    bool useDateRange = false;
    QDate from;
    QDate to;
    bool useBillingCode = false;
    QString billingCode;
    bool useExpenseType = false;
    QString expenseType;
    double defaultRate = 0;
};

struct ExpenseTotals
{
    double hourly = 0;  // rate times hours
    double other = 0;   // expense amounts
    int counted = 0;    // items in scope that passed the criteria
    LarkGid lastCounted = 0; // the last of them in scope order
    bool subItemAmountDropped = false; // an ancestor in scope had an amount too
    bool bothKinds = false;            // an item had hours and an amount
    double total() const { return hourly + other; }
};

// Prices the items of scope (a view's rows in order; entries that are no items
// and blank items, such as the rows a notepad keeps below its items to type
// into, are passed over and not counted). An item's amount gives way to the first ancestor in scope
// that has one; its hours are priced at its own rate when that is above 0,
// else at the default rate.
ExpenseTotals calculateExpenses(const LarkModel &model, const QList<LarkGid> &scope, const ExpenseCriteria &criteria);

// Adds the "Totals" item after the last counted item (totals.lastCounted, else
// the last item of scope that is not blank), with the grand, other
// and hourly totals as its three children, all four in "Expenses Due" when the
// document has it. One undoable edit; false when the file refused it.
bool addExpenseTotalsItem(LarkDocument &document, const QList<LarkGid> &scope, const ExpenseTotals &totals,
                          const QString &scopeName, const QDate &today);

// "Phone / Time Log" or "Time Logging", in any case.
bool isPhoneTimeLogName(const QString &name);

// The items of the log folder whose value is a date within from..to, both
// days included.
int countPhoneTimeLogEntries(const LarkModel &model, LarkGid logFolder, const QDate &from, const QDate &to);
