#pragma once

#include <QString>

// Lengths as the page setup fields show them: a number of inches, with or
// without the unit.

// The number a length field holds: the text trimmed, a trailing "in" (any case,
// with the blanks around it) removed, the rest read with a decimal point
// whatever the locale. Text that is no number, or is not finite, gives 0.
double parseInches(const QString &text);

// The text a length field shows: the value with `decimals` decimals, then
// " in" (0.5 with one decimal gives "0.5 in").
QString inchesText(double value, int decimals);

// The same, but with as many more decimals (up to 6) as it takes to show the
// value without rounding it, so that a field opened on a stored value and
// accepted unchanged gives that value back (0.125 with one decimal gives
// "0.125 in", 11 gives "11.0 in").
QString exactInchesText(double value, int minimumDecimals);

// x rounded to the nearest whole number, halves away from zero. Values far
// outside any sheet are held to +-10,000,000 first, so that pixel arithmetic
// on a hand-edited size never overflows.
int nearestPixel(double x);
