#pragma once

#include "scripting/builder/rulestep.h"

#include <QList>
#include <QString>

#include <span>

// How a field enters the Lua: as a quoted string literal, as a local name,
// or raw (the user's text becomes Lua source as it stands).
enum class RuleParamKind { String, Name, Raw };

struct RuleLuaParam
{
    RuleField field;
    RuleParamKind kind;
    const char *whenEmpty = nullptr; // written in place of an empty raw field
};

// The Lua of a rule made of steps: one line per step (the loop steps write
// two or three), each indented by two spaces per depth level, joined by line
// feeds, no line feed at the end. Depths are read as they are (see
// updateRuleStepDepths). Steps of unknown codes write nothing. Nothing is
// checked: unpaired blocks, empty raw fields or bad names give Lua that fails
// to compile, which the engine reports when the rule runs.
QString generateRuleLua(const QList<RuleStep> &steps);

// The placeholders %1, %2, ... of an operation's Lua, in order; empty for
// the conditions of If and Else If (see stepConditionLua), for operations
// without parameters and for unknown codes.
std::span<const RuleLuaParam> ruleLuaParameters(int type);

// The condition of an If or Else If step: its value as written when the
// condition is raw Lua, else the comparison buildConditionLua makes.
QString stepConditionLua(const RuleStep &step);
// One comparison of a folder's value of the current item; "true" for an
// operator code outside the fourteen.
QString buildConditionLua(const QString &folder, int condOp, const QString &value);

// A double-quoted Lua string that reads back as text: backslash, double
// quote, line feed and carriage return escaped by letter, the other control
// characters but tab as three-digit decimal escapes.
QString luaStringLiteral(const QString &text);
// A Lua local name made of text: trimmed, inner blanks as underscores, an
// underscore in front when it would begin with other than a letter or an
// underscore; "_v" when nothing is left. Other characters stay as they are.
QString luaIdentifier(const QString &text);
