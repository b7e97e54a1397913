/*
 * Gives one item the folder values that matching rules call for. Each enabled rule is tested
 * against the item, and on a match assignItemToRuleFolder picks a value by folder type, stores it
 * in the item and appends the item to the folder's list. The state before and after is compared,
 * so the result names only folders where something changed. Values land in the model at once, so
 * later rules see what earlier ones stored.
 */
#include "model/larkexpr.h"
#include "model/larkmodel.h"

#include <algorithm>

QList<LarkModel::AutoAssignedValue> LarkModel::applyAutoAssignRules(LarkGid gid)
{
    QList<AutoAssignedValue> assigned;
    for (qsizetype i = 0; i < folderRules.size(); ++i) {
        // Read through a const reference: most edits match nothing, and then
        // neither the rule list nor the item table is detached from a snapshot.
        const LarkRule &rule = std::as_const(folderRules).at(i);
        if (!rule.enabled)
            continue;
        // Looked up again for each rule, because mutableItem in an earlier round may have detached
        // the item table and left an older pointer stale.
        const LarkNode *node = item(gid);
        if (!node)
            break;

        bool matches = false;
        if (rule.triggerType == LarkRule::AutoAssign) {
            // Compiled on first use and again once the script differs from the compiled pattern;
            // an invalid pattern matches nothing.
            if (!rule.regexCompiled || rule.compiledRegex.pattern() != rule.script) {
                LarkRule &writable = folderRules[i];
                writable.compiledRegex =
                    QRegularExpression(writable.script, QRegularExpression::CaseInsensitiveOption);
                writable.regexCompiled = true;
            }
            const QRegularExpression &re = std::as_const(folderRules).at(i).compiledRegex;
            matches = re.isValid() && re.match(node->text).hasMatch();
        } else if (rule.triggerType == LarkRule::ExpressionRule) {
            matches = matchesExpressionFilterLine(rule.script, this, *node);
        } else {
            continue;
        }
        if (!matches)
            continue;

        const LarkGid folderGid = std::as_const(folderRules).at(i).folderGid;
        const auto oldValue = node->folderValues.constFind(folderGid);
        const bool hadValue = oldValue != node->folderValues.cend();
        const QVariant before = hadValue ? oldValue.value() : QVariant();
        const bool wasListed = folderItems(folderGid).contains(gid);

        LarkNode *target = mutableItem(gid);
        if (!assignItemToRuleFolder(*target, folderGid))
            continue;
        const QVariant after = target->folderValues.value(folderGid);
        // Membership counts too: an item that held the same value but was missing from the
        // folder's list is still reported, with newlyListed true.
        if (hadValue && wasListed && before == after)
            continue;

        auto entry = std::find_if(assigned.begin(), assigned.end(),
                                  [&](const AutoAssignedValue &a) { return a.folder == folderGid; });
        // A second change in the same folder replaces only the value; newlyListed stays as the
        // first change set it.
        if (entry == assigned.end())
            assigned.append({folderGid, after, !wasListed});
        else
            entry->value = after;
    }
    return assigned;
}

bool LarkModel::assignItemToRuleFolder(LarkNode &node, LarkGid folderGid)
{
    const LarkFolder *f = folder(folderGid);
    if (!f)
        return false;
    QVariant value;
    switch (f->effectiveType()) {
    case LarkFolder::Check:
        value = true;
        break;
    case LarkFolder::Date: {
        const QDate today = expressionToday();
        if (!today.isValid())
            return false;
        value = today.toString(QStringLiteral("yyyy-MM-dd"));
        break;
    }
    case LarkFolder::Number:
    case LarkFolder::Lookup:
        // The item's text is neither a number nor a gid: storing it would
        // only put a value there that the folder cannot show or use.
        return false;
    default:
        value = node.text;
        break;
    }
    node.folderValues.insert(folderGid, value);
    appendFolderItem(folderGid, node.gid);
    return true;
}
