/*
 * Provides what the builder needs to work on its steps: access to a text field by its letter, the
 * wording of condition operators, and the nesting depth of a whole list. The depth pass rests on
 * two tests of the type code, one for leaving a level and one for entering it; branches such as
 * Else pass both.
 */
#include "scripting/builder/rulestep.h"

#include "scripting/builder/ruleoperationcatalog.h"

namespace {

// Indexed by RuleConditionOperator, so the order must follow that enum.
const char *const ConditionLabels[RuleConditionOperatorCount] = {
    "equals",       "does not equal", "is less than", "is greater than", "is less or equal",
    "is greater or equal", "contains", "does not contain", "is empty", "is not empty",
    "is checked",   "is not checked", "is before",    "is after",
};

bool closesLevel(int type)
{
    switch (type) {
    case RuleOp::ElseIf:
    case RuleOp::Else:
    case RuleOp::EndIf:
    case RuleOp::Case:
    case RuleOp::DefaultCase:
    case RuleOp::EndSwitch:
    case RuleOp::EndFor:
    case RuleOp::EndForFolder:
        return true;
    default:
        return false;
    }
}

bool opensLevel(int type)
{
    switch (type) {
    case RuleOp::If:
    case RuleOp::ElseIf:
    case RuleOp::Else:
    case RuleOp::Switch:
    case RuleOp::Case:
    case RuleOp::DefaultCase:
    case RuleOp::ForEachChild:
    case RuleOp::ForEachInFolder:
        return true;
    default:
        return false;
    }
}

} // namespace

QString &ruleStepField(RuleStep &step, RuleField field)
{
    switch (field) {
    case RuleField::Folder:
        return step.folder;
    case RuleField::TargetFolder:
        return step.targetFolder;
    case RuleField::Value:
        return step.value;
    case RuleField::Extra:
        return step.extra;
    case RuleField::Variable:
        break;
    }
    // Variable ends here, and so does any value outside the enum.
    return step.variable;
}

const QString &ruleStepField(const RuleStep &step, RuleField field)
{
    // Nothing is written through the cast; it only lets both overloads share one switch.
    return ruleStepField(const_cast<RuleStep &>(step), field);
}

QString conditionOperatorLabel(int condOp)
{
    if (condOp < 0 || condOp >= RuleConditionOperatorCount)
        return QStringLiteral("?");
    return QString::fromLatin1(ConditionLabels[condOp]);
}

void updateRuleStepDepths(QList<RuleStep> &steps)
{
    int level = 0;
    for (RuleStep &step : steps) {
        // A branch steps out before its depth is taken and in again afterwards: If, Set Value,
        // Else, Set Value, End If get 0, 1, 0, 1, 0.
        if (closesLevel(step.type) && level > 0)
            --level;
        step.depth = level;
        if (opensLevel(step.type))
            ++level;
    }
}
