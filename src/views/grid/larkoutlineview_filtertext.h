#pragma once

// How a filter line compares a lower-cased text with its lower-cased value,
// shared by the filter pass over built rows and the build from kept texts.

#include <QStringView>

namespace filtertext {

enum Op { Contains = 0, NotContains, BeginsWith, Equals, NotEqual, IsEmpty, IsNotEmpty, Greater, Less };

inline bool knownOp(int op)
{
    return op >= Contains && op <= Less;
}

// False for an operator this program does not know: it never matches.
inline bool matches(int op, QStringView text, QStringView value)
{
    switch (op) {
    case Contains: return text.contains(value);
    case NotContains: return !text.contains(value);
    case BeginsWith: return text.startsWith(value);
    case Equals: return text == value;
    case NotEqual: return text != value;
    case IsEmpty: return text.isEmpty();
    case IsNotEmpty: return !text.isEmpty();
    // Text order, also for numbers and dates: "10" comes before "9".
    case Greater: return text.compare(value, Qt::CaseSensitive) > 0;
    case Less: return text.compare(value, Qt::CaseSensitive) < 0;
    default: return false;
    }
}

} // namespace filtertext
