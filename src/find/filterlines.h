#pragma once

#include <QString>

class LarkModel;
struct FilterLine;

// The tests a filter line can make, by the code stored with it.
enum FilterOperator {
    FilterContains = 0,
    FilterDoesNotContain = 1,
    FilterBeginsWith = 2,
    FilterEquals = 3,
    FilterNotEqual = 4,
    FilterIsEmpty = 5,
    FilterIsNotEmpty = 6,
    FilterGreaterThan = 7,
    FilterLessThan = 8,
};
constexpr int kFilterOperatorCount = 9;

// How a line joins the one before it: "or" joins its group, anything else
// starts a new group that must pass as well.
enum FilterConnector { FilterAnd = 0, FilterOr = 1 };

// The operator's label, "?" for a code that names none.
QString filterOperatorLabel(int op);

// A line as the filter dialog lists it: the connector word (never on row 0),
// the column ("Item Text", the folder's name, or "(unknown)" for a folder the
// model lacks), the operator and, unless it tests emptiness, the value in
// single quotes.
QString describeFilterLine(const LarkModel &model, const FilterLine &line, int row);
