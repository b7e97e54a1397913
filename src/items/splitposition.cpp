/*
 * Holds one function that works from its arguments alone and keeps no state between calls.
 */
#include "items/splitposition.h"

int splitItemPosition(const QString &text, int cursor)
{
    const int length = int(text.size());
    int position = 0;
    if (cursor >= 0) {
        position = qMin(cursor, length);
    } else {
        const int middle = length / 2;
        int nearest = -1;
        for (int i = 0; i < length; ++i) {
            if (text.at(i) != QLatin1Char(' '))
                continue;
            // The strict comparison keeps the earlier of two equally near blanks. "ab cd ef" has
            // middle 4 and blanks at 2 and 5, so 5 wins and the cut is 6.
            if (nearest < 0 || qAbs(i - middle) < qAbs(nearest - middle))
                nearest = i;
        }
        position = nearest > 0 && nearest < length - 1 ? nearest + 1 : middle;
    }
    if (position > 0 && position < length && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate())
        --position;
    return position;
}
