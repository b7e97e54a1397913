/*
 * Turns the numeric codes of item and folder records into translated names, and supplies the value
 * and text pairs for the tickler choices. Each function is a fixed table that keeps no state, so a
 * code added to the records needs its own case here or it gets the fallback.
 */
#include "model/larkcodes.h"

#include <QCoreApplication>

namespace LarkCodes {

namespace {
// Translates at each call rather than once, so the names follow the translators installed at that
// moment. Without a translation Qt returns the source text.
QString tr(const char *text)
{
    return QCoreApplication::translate("LarkCodes", text);
}
} // namespace

// Code 3 has no case, so it reads as "Text" like any unknown code.
QString folderTypeName(int type)
{
    switch (type) {
    case 0: return tr("Check");
    case 1: return tr("Date");
    case 2: return tr("Number");
    case 4: return tr("Pop-Up");
    case 5: return tr("Lookup");
    default: return tr("Text");
    }
}

QString relModeName(int relMode)
{
    switch (relMode) {
    case 1: return tr("Multi-Select");
    case 2: return tr("Back-Reference");
    case 3: return tr("Linked Items");
    case 4: return tr("Computed Lookup");
    case 5: return tr("Parent-Child");
    default: return tr("Single Lookup");
    }
}

// The fallback is empty rather than a colour, because 0 is itself a real code, "Blue".
QString ticklerColorName(int code)
{
    switch (code) {
    case 0: return tr("Blue");
    case 1: return tr("Red");
    case 2: return tr("Green");
    case 3: return tr("Yellow");
    case 4: return tr("Purple");
    case 5: return tr("Orange");
    case 6: return tr("Cyan");
    case 7: return tr("Gray");
    default: return QString();
    }
}

QString alignName(int code)
{
    switch (code) {
    case 1: return tr("Left");
    case 2: return tr("Right");
    case 3: return tr("Center");
    default: return tr("Default");
    }
}

QString recurrenceText(int recurringType, int interval, const QString &weekdays)
{
    // Intervals of 1, 0 or less take the plain wording: type 1 gives "Daily" for 1 and "Every 3
    // days" for 3.
    const bool every = interval >= 2;
    switch (recurringType) {
    case 1: return every ? tr("Every %1 days").arg(interval) : tr("Daily");
    case 2:
        return every ? tr("Every %1 weeks: %2").arg(interval).arg(weekdays)
                     : tr("Weekly: %1").arg(weekdays);
    case 3: return every ? tr("Every %1 months").arg(interval) : tr("Monthly");
    case 4:
        return every ? tr("Every %1 months (by weekday)").arg(interval) : tr("Monthly (by weekday)");
    case 5:
        return every ? tr("Every %1 months (business day)").arg(interval)
                     : tr("Monthly (business day)");
    case 6: return every ? tr("Every %1 years").arg(interval) : tr("Yearly");
    default: return QString();
    }
}

// The list order is the order of display.
QList<QPair<int, QString>> advanceWarningChoices()
{
    return {
        {0, tr("None")},
        {1, tr("1 day before")},
        {2, tr("2 days before")},
        {3, tr("3 days before")},
        {5, tr("5 days before")},
        {7, tr("1 week before")},
        {14, tr("2 weeks before")},
        {21, tr("3 weeks before")},
        {30, tr("30 days before")},
        {60, tr("60 days before")},
        {90, tr("90 days before")},
        {120, tr("120 days before")},
    };
}

// The value 31 stands for "Until marked Done" and is not a day count, which is why it sits second,
// out of numeric order. Code that reads these values as days has to treat it apart.
QList<QPair<int, QString>> carryForwardChoices()
{
    return {
        {0, tr("None")},
        {31, tr("Until marked Done")},
        {1, tr("1 day after")},
        {2, tr("2 days after")},
        {3, tr("3 days after")},
        {5, tr("5 days after")},
        {7, tr("1 week after")},
        {14, tr("2 weeks after")},
        {21, tr("3 weeks after")},
        {30, tr("30 days after")},
        {60, tr("60 days after")},
        {90, tr("90 days after")},
        {120, tr("120 days after")},
    };
}

} // namespace LarkCodes
