#pragma once

#include <QString>

// The result of every evaluation of the rule-line expression language. A
// failure anywhere yields the invalid value (every field cleared); it is false
// as a condition, makes arithmetic invalid and comparisons false.
struct ExprValue
{
    bool valid = false;
    bool isNumber = false; // takes part in arithmetic and numeric comparison
    double number = 0;     // 0 unless isNumber
    QString text;          // the text form; null for the invalid value
};

// A number with its text as QString::number(x, 'g', 15): at most 15
// significant digits, so 0.1 + 0.2 reads "0.3".
ExprValue makeNumberValue(double x);
// A text; when it reads as a number (C locale, white space at either end
// ignored) it is a number too, so '12' computes and compares as 12.
ExprValue makeTextValue(const QString &text);

// The truth of a value: invalid is false, a number is true when not 0 (a NaN
// is true), any other value when its text is not empty.
bool isExprValueTrue(const ExprValue &value);
