#include "model/larkexpr.h"

#include "model/larkexpr_p.h"
#include "model/larkmodel.h"

#include <QSet>

#include <algorithm>

namespace larkexpr {
namespace {

// The ancestors of the item, nearest first. The walk stops at an ancestor
// missing from the model, and after as many steps as there are items (a
// damaged parent chain that loops).
void appendAncestors(const LarkModel *model, LarkGid gid, QList<LarkGid> &out)
{
    const LarkNode *node = model && gid ? model->item(gid) : nullptr;
    if (!node)
        return;
    qsizetype steps = model->items.size();
    for (LarkGid p = node->par; p != 0 && steps-- > 0; p = node->par) {
        out.append(p);
        node = model->item(p);
        if (!node)
            return;
    }
}

enum class Operation { Count, Any, All, Sum, Avg, Min, Max };

Operation operationOf(QStringView upperName)
{
    if (upperName.startsWith(u"COUNT"))
        return Operation::Count;
    if (upperName.startsWith(u"ANY"))
        return Operation::Any;
    if (upperName.startsWith(u"ALL"))
        return Operation::All;
    if (upperName.startsWith(u"SUM"))
        return Operation::Sum;
    if (upperName.startsWith(u"AVG"))
        return Operation::Avg;
    if (upperName.startsWith(u"MIN"))
        return Operation::Min;
    return Operation::Max;
}

} // namespace

bool isAggregateName(const QString &upperName)
{
    static const QSet<QString> names = {
        QStringLiteral("COUNTC"), QStringLiteral("COUNTP"), QStringLiteral("COUNTD"), QStringLiteral("ANYC"),
        QStringLiteral("ANYP"),   QStringLiteral("ANYD"),   QStringLiteral("ALLC"),   QStringLiteral("ALLP"),
        QStringLiteral("ALLD"),   QStringLiteral("SUMC"),   QStringLiteral("SUMD"),   QStringLiteral("MINC"),
        QStringLiteral("MINP"),   QStringLiteral("MIND"),   QStringLiteral("MAXC"),   QStringLiteral("MAXP"),
        QStringLiteral("MAXD"),   QStringLiteral("AVGC"),   QStringLiteral("AVGD"),
    };
    return names.contains(upperName);
}

void appendChildren(const LarkModel *model, LarkGid gid, QList<LarkGid> &out)
{
    // A child is every item that names the item as its parent, whether or not
    // the sibling links reach it: a damaged file counts its strays here just
    // as the tree check reports them. That costs one pass over the document,
    // in the table's own order, not the outline's.
    if (!model || !gid)
        return;
    for (auto it = model->items.cbegin(); it != model->items.cend(); ++it) {
        if (it->par == gid)
            out.append(it.key());
    }
}

void appendDependencies(const LarkModel *model, LarkGid gid, QList<LarkGid> &out)
{
    if (!model || !gid)
        return;
    QList<LarkGid> folders;
    for (QStringView name : {u"Dependencies", u"Depends", u"Dependent", u"Dependents"}) {
        const LarkGid f = findFolder(model, name);
        if (f && !folders.contains(f))
            folders.append(f);
    }
    if (folders.isEmpty()) {
        for (auto it = model->folders.cbegin(); it != model->folders.cend(); ++it) {
            if (it->type == LarkFolder::Lookup && it->rel_mode == LarkFolder::LinkedItems)
                folders.append(it.key());
        }
        std::sort(folders.begin(), folders.end());
    }
    QSet<LarkGid> seen;
    for (LarkGid f : std::as_const(folders)) {
        for (LarkGid linked : model->links(f, gid)) {
            if (!seen.contains(linked)) {
                seen.insert(linked);
                out.append(linked);
            }
        }
    }
}

ExprValue aggregate(Context &ctx, const QString &upperName, const QList<QStringView> &args, const LarkNode &item)
{
    if (ctx.aborted || upperName.isEmpty())
        return {};
    QList<QStringView> a = args;
    if (a.size() == 1 && a.front().trimmed().isEmpty())
        a.clear();

    QList<LarkGid> members;
    switch (upperName.back().unicode()) {
    case u'C': appendChildren(ctx.model, item.gid, members); break;
    case u'P': appendAncestors(ctx.model, item.gid, members); break;
    default: appendDependencies(ctx.model, item.gid, members); break;
    }

    // Every condition and value is evaluated for the member, not the item.
    auto memberNode = [&](LarkGid gid) { return ctx.model ? ctx.model->item(gid) : nullptr; };
    auto countHolding = [&](QStringView c) {
        int n = 0;
        for (LarkGid gid : std::as_const(members)) {
            if (ctx.aborted)
                break;
            if (const LarkNode *m = memberNode(gid); m && condition(ctx, c, *m))
                ++n;
        }
        return n;
    };

    const Operation op = operationOf(upperName);
    switch (op) {
    case Operation::Count:
        return numberValue(a.isEmpty() ? members.size() : countHolding(a.front()));
    case Operation::Any:
    case Operation::All: {
        if (members.isEmpty())
            return numberValue(0);
        const int n = countHolding(a.isEmpty() ? QStringView(u"TRUE") : a.front());
        const bool holds = op == Operation::Any ? n > 0 : n == members.size();
        return numberValue(holds ? 1 : 0);
    }
    default:
        break;
    }

    if (a.isEmpty())
        return {};
    const QStringView value = a.front();
    const QStringView filter = a.size() > 1 ? a.at(1) : QStringView();
    double sum = 0;
    double lowest = 0;
    double highest = 0;
    int collected = 0;
    for (LarkGid gid : std::as_const(members)) {
        const LarkNode *m = memberNode(gid);
        if (!m || ctx.aborted)
            continue;
        if (!filter.isEmpty() && !condition(ctx, filter, *m))
            continue;
        const ExprValue v = evaluate(ctx, value, *m);
        if (!v.valid || !v.isNumber)
            continue;
        sum += v.number;
        lowest = collected == 0 ? v.number : std::min(lowest, v.number);
        highest = collected == 0 ? v.number : std::max(highest, v.number);
        ++collected;
    }
    if (collected == 0)
        return numberValue(0);
    switch (op) {
    case Operation::Sum: return numberValue(sum);
    case Operation::Avg: return numberValue(sum / collected);
    case Operation::Min: return numberValue(lowest);
    default: return numberValue(highest);
    }
}

} // namespace larkexpr

using namespace larkexpr;

QList<LarkGid> childItemGids(const LarkModel *model, LarkGid gid)
{
    QList<LarkGid> out;
    appendChildren(model, gid, out);
    return out;
}

QList<LarkGid> collectDependencyItems(const LarkModel *model, LarkGid gid)
{
    QList<LarkGid> out;
    appendDependencies(model, gid, out);
    return out;
}

ExprValue evaluateAggregate(const QString &upperName, const QStringList &args, const LarkModel *model,
                            const LarkNode &item)
{
    if (!isAggregateName(upperName))
        return {};
    return evaluateExprFunction(upperName, args, model, item);
}
