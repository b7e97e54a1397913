#pragma once

// Shared by the rule-builder tests: steps filled for an operation, the
// smallest list in which an operation's Lua stands balanced, and steps
// written out readably for comparisons.

#include "scripting/builder/ruleluagenerator.h"
#include "scripting/builder/ruleoperationcatalog.h"
#include "scripting/builder/rulestep.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

Q_DECLARE_METATYPE(RuleStep)

inline RuleStep makeStep(int type, const QString &folder = QString(), const QString &value = QString(), int depth = 0)
{
    RuleStep step;
    step.type = type;
    step.folder = folder;
    step.value = value;
    step.depth = depth;
    return step;
}

// The fields an operation's Lua takes, each filled by kind; the other
// fields stay empty, since the Lua does not carry them.
inline RuleStep filledStep(int type, const std::function<QString(const RuleLuaParam &)> &text)
{
    RuleStep step = makeStep(type);
    for (const RuleLuaParam &param : ruleLuaParameters(type))
        ruleStepField(step, param.field) = text(param);
    return step;
}

// The step in the smallest list whose Lua is a balanced chunk: block steps
// with the opener, the branch and the closer they need.
inline QList<RuleStep> balancedSteps(const RuleStep &step)
{
    const auto s = [](int type) { return makeStep(type); };
    QList<RuleStep> steps;
    switch (step.type) {
    case RuleOp::If:
        steps = {step, s(RuleOp::EndIf)};
        break;
    case RuleOp::ElseIf:
    case RuleOp::Else:
        steps = {s(RuleOp::If), step, s(RuleOp::EndIf)};
        break;
    case RuleOp::EndIf:
        steps = {s(RuleOp::If), step};
        break;
    case RuleOp::Switch:
        steps = {step, s(RuleOp::Case), s(RuleOp::EndSwitch)};
        break;
    case RuleOp::Case:
        steps = {s(RuleOp::Switch), step, s(RuleOp::EndSwitch)};
        break;
    case RuleOp::DefaultCase:
        steps = {s(RuleOp::Switch), s(RuleOp::Case), step, s(RuleOp::EndSwitch)};
        break;
    case RuleOp::EndSwitch:
        steps = {s(RuleOp::Switch), s(RuleOp::Case), step};
        break;
    case RuleOp::ForEachChild:
        steps = {step, s(RuleOp::EndFor)};
        break;
    case RuleOp::EndFor:
        steps = {s(RuleOp::ForEachChild), step};
        break;
    case RuleOp::ForEachInFolder:
        steps = {step, s(RuleOp::EndForFolder)};
        break;
    case RuleOp::EndForFolder:
        steps = {s(RuleOp::ForEachInFolder), step};
        break;
    default:
        steps = {step};
        break;
    }
    updateRuleStepDepths(steps);
    return steps;
}

inline QList<RuleStep> withoutDepths(QList<RuleStep> steps)
{
    for (RuleStep &step : steps)
        step.depth = 0;
    return steps;
}

// One line per step: the operation's name, then the fields that are set.
inline QStringList describeSteps(const QList<RuleStep> &steps)
{
    QStringList lines;
    for (const RuleStep &step : steps) {
        QString line = operationName(step.type);
        if (step.rawCondition)
            line += QStringLiteral(" raw");
        if (step.condOp)
            line += QStringLiteral(" op=%1").arg(step.condOp);
        const struct {
            const char *name;
            const QString &text;
        } fields[] = {
            {"folder", step.folder},   {"target", step.targetFolder}, {"value", step.value},
            {"extra", step.extra},     {"variable", step.variable},
        };
        for (const auto &f : fields)
            if (!f.text.isEmpty())
                line += QStringLiteral(" %1='%2'").arg(QLatin1String(f.name), f.text);
        if (step.depth)
            line += QStringLiteral(" depth=%1").arg(step.depth);
        lines.append(line);
    }
    return lines;
}
