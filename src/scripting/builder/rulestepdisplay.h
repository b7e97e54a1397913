#pragma once

#include <QString>

struct RuleStep;

// The one-line text of a step in the builder's list: indented three blanks
// per depth level, folders in square brackets, entered values in double
// quotes, variables after a "$". Fields enter as stored; for reading only.
QString stepDisplayText(const RuleStep &step);
