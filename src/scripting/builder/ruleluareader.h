#pragma once

#include "scripting/builder/rulestep.h"

#include <QList>
#include <QString>

// Reads a rule's Lua back into builder steps, line by line: the forms that
// generateRuleLua writes become their operations again, with the loops'
// item lines left out and every closer named by the block it closes; any
// other line becomes an assignment, a function call or a Lua Expression
// holding the line. Never fails; every step's depth is 0 (the builder
// computes depths). Quoted texts are decoded as Lua decodes them.
QList<RuleStep> parseRuleLua(const QString &text);

// Reads the comparison of an If or Else If condition into step (condOp,
// folder and, for the operators that have one, value); false, with step
// unchanged, when the text has none of the forms buildConditionLua writes.
bool parseConditionLua(const QString &condition, RuleStep &step);

// Appends one generic step for a statement: Set Variable, Increment
// Variable, Math Expression, Function Call or Lua Expression. False, with
// nothing appended, for a blank text.
bool parseStatementLua(const QString &statement, QList<RuleStep> &steps);

// Whether opening text in the builder and pressing OK would give it back:
// the Lua of its steps equals text line by line, each line trimmed, blank
// lines left out.
bool ruleLuaRoundTrips(const QString &text);
