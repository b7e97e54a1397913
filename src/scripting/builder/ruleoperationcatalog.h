#pragma once

#include <QString>

#include <span>

// The type codes that the builder's code names; every other code is only
// data of the catalog.
namespace RuleOp {
enum : int {
    Comment = 0,
    If = 1,
    ElseIf = 2,
    Else = 3,
    EndIf = 4,
    SetValue = 5,
    SetText = 6,
    ClearValue = 7,
    Return = 8,
    Switch = 15,
    Case = 16,
    DefaultCase = 17,
    EndSwitch = 18,
    ForEachChild = 19,
    EndFor = 20,
    ForEachInFolder = 21,
    EndForFolder = 22,
    SetVariable = 23,
    IncrementVariable = 24,
    MathExpression = 25,
    LuaExpression = 26,
    FunctionCall = 27,
    Log = 43,
    SetMonthWeekday = 65,
    GetFolderItems = 60,
    MoveItem = 86,
    Start = 178,
};
// Codes run from 0 to Last.
constexpr int Last = 178;
constexpr int Count = 179;
} // namespace RuleOp

// One operation of the rule builder. The texts are the builder's fixed
// vocabulary and are not translated.
struct RuleOperation
{
    int type;
    const char *name;
    const char *category;
    const char *description;
};

// The fixed table of the builder's operations, in the order the picker lists
// them (which is not the order of the codes).
class RuleOperationCatalog
{
public:
    static std::span<const RuleOperation> entries();
    // The entry of a code, or null.
    static const RuleOperation *find(int type);

    // The task group the picker files the operation under ("Set a value",
    // "Work with dates", ...); every code has one.
    static QString groupLabel(int type);
    // The everyday operations listed while the picker shows no more than
    // those.
    static bool isBasic(int type);
};

// The name of the operation with that code, or "?".
QString operationName(int type);
