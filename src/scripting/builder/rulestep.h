#pragma once

#include <QList>
#include <QString>

// One step of the visual rule builder: an operation of the catalog by its
// type code and the few texts it is filled in with. Which field means what
// depends on the operation (see RuleOperationCatalog and the parameter
// layouts); folders are held by name and matched to the document's folders
// only when the rule runs.
struct RuleStep
{
    int type = 0;
    int condOp = 0; // If and Else If: a RuleConditionOperator; 0 elsewhere
    QString folder;
    QString targetFolder;
    QString value;
    QString extra;
    QString variable;
    bool rawCondition = false; // If and Else If: value is the condition, as Lua
    int depth = 0;             // nesting level, kept by updateRuleStepDepths

    friend bool operator==(const RuleStep &, const RuleStep &) = default;
};

// A text field of a step, by the letter the builder's tables use for it.
enum class RuleField : char {
    Folder = 'f',
    TargetFolder = 't',
    Value = 'v',
    Extra = 'e',
    Variable = 'x',
};
QString &ruleStepField(RuleStep &step, RuleField field);
const QString &ruleStepField(const RuleStep &step, RuleField field);

// The operator of an If or Else If step's comparison.
enum RuleConditionOperator {
    CondEquals = 0,
    CondNotEquals,
    CondLess,
    CondGreater,
    CondLessOrEqual,
    CondGreaterOrEqual,
    CondContains,
    CondNotContains,
    CondEmpty,
    CondNotEmpty,
    CondChecked,
    CondNotChecked,
    CondBefore,
    CondAfter,
    RuleConditionOperatorCount
};

// The label of a condition operator ("equals", "is empty", ...); "?" for a
// code outside the fourteen.
QString conditionOperatorLabel(int condOp);

// Gives every step its nesting depth, in list order: the block closers and
// the branches (Else If, Else, Case, Default Case) step out one level, the
// openers and the branches step in one. Closers are not matched against
// their openers; any closer closes the innermost open level, and a closer
// with nothing open stays at 0.
void updateRuleStepDepths(QList<RuleStep> &steps);
