#pragma once

#include <QString>
#include <QVariant>

// The outcome of evaluating one rule. truthy is Lua's truth of the first value
// the script returned; it stays true when nothing was returned or the script
// failed. Callers test ok and show error.
struct RuleResult
{
    bool ok = false;
    QVariant value; // null, bool, double or text
    bool truthy = true;
    QString error;
};
