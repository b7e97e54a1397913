#pragma once

// A long rule for the builder's benchmarks: every operation in turn, block
// steps with what they need around them, until the Lua holds the lines asked
// for.

#include "scripting/builder/ruleluagenerator.h"
#include "scripting/builder/ruleoperationcatalog.h"
#include "scripting/builder/rulestep.h"

#include <QList>
#include <QString>

namespace builderbench {

inline RuleStep filled(int type, int n)
{
    RuleStep step;
    step.type = type;
    for (const RuleLuaParam &param : ruleLuaParameters(type)) {
        QString text;
        if (param.kind == RuleParamKind::Name)
            text = QStringLiteral("value_%1").arg(n % 7);
        else if (param.kind == RuleParamKind::Raw)
            text = QString::number(n % 30);
        else if (param.field == RuleField::Folder || param.field == RuleField::TargetFolder)
            text = QStringLiteral("Folder %1").arg(n % 80);
        else
            text = QStringLiteral("text \"%1\" with a \\ and more").arg(n);
        ruleStepField(step, param.field) = text;
    }
    if (type == RuleOp::If || type == RuleOp::ElseIf) {
        step.folder = QStringLiteral("Status");
        step.condOp = n % RuleConditionOperatorCount;
        step.value = QString::number(n);
    }
    if (type == RuleOp::LuaExpression)
        step.value = QStringLiteral("x = x + %1").arg(n);
    if (type == RuleOp::FunctionCall)
        step.variable = QStringLiteral("print");
    return step;
}

// Steps whose Lua has at least lines lines, or at least count steps when
// lines is 0.
inline QList<RuleStep> longRule(int lines, int count = 0)
{
    QList<RuleStep> steps;
    int written = 0;
    for (int n = 0; (lines && written < lines) || (count && steps.size() < count); ++n) {
        const int type = n % RuleOp::Count;
        const qsizetype before = steps.size();
        // Branches and closers are written with their openers.
        if (type == RuleOp::ElseIf || type == RuleOp::Else || type == RuleOp::EndIf || type == RuleOp::Case
            || type == RuleOp::DefaultCase || type == RuleOp::EndSwitch || type == RuleOp::EndFor
            || type == RuleOp::EndForFolder)
            continue;
        switch (type) {
        case RuleOp::If:
            steps << filled(RuleOp::If, n) << filled(RuleOp::SetValue, n) << filled(RuleOp::ElseIf, n)
                  << filled(RuleOp::Log, n) << filled(RuleOp::Else, n) << filled(RuleOp::EndIf, n);
            break;
        case RuleOp::Switch:
            steps << filled(RuleOp::Switch, n) << filled(RuleOp::Case, n) << filled(RuleOp::SetText, n)
                  << filled(RuleOp::DefaultCase, n) << filled(RuleOp::EndSwitch, n);
            break;
        case RuleOp::ForEachChild:
            steps << filled(type, n) << filled(RuleOp::SetValue, n) << filled(RuleOp::EndFor, n);
            break;
        case RuleOp::ForEachInFolder:
            steps << filled(type, n) << filled(RuleOp::SetValue, n) << filled(RuleOp::EndForFolder, n);
            break;
        default:
            steps << filled(type, n);
            break;
        }
        for (qsizetype i = before; i < steps.size(); ++i)
            written += int(generateRuleLua({steps.at(i)}).count(QLatin1Char('\n'))) + 1;
    }
    updateRuleStepDepths(steps);
    return steps;
}

} // namespace builderbench
