#include "model/larkexpr.h"

#include "model/larkexpr_p.h"
#include "model/larkmodel.h"

#include <QHash>
#include <QPair>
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

namespace {

// Who names whom as parent, for the item table last asked about. A child is
// every item that names its parent, whether or not the sibling links reach it,
// so a damaged file counts its strays just as the tree check reports them.
// Finding them means reading every item; the aggregates over children run once
// per item of a filter or a column, and a pass over the table for each would
// make those quadratic. So the index keeps a copy of the table it describes
// (one reference count): a shard still shared with the table asked about holds
// the same items, and after an edit only the shards written since are read.
class ChildIndex
{
public:
    const QList<LarkGid> &childrenOf(const LarkItemTable &items, LarkGid parent)
    {
        refresh(items);
        static const QList<LarkGid> none;
        const auto it = m_children.constFind(parent);
        return it == m_children.cend() ? none : *it;
    }

private:
    using Shard = LarkItemTable::Shard;
    // Past this many written shards a fresh build is as cheap as patching.
    static constexpr int kMostPatchedShards = LarkItemTable::ShardCount / 8;

    void refresh(const LarkItemTable &items)
    {
        if (m_built && items.isSharedWith(m_table))
            return;
        QList<QPair<const Shard *, const Shard *>> changed;
        if (m_built) {
            items.forEachChangedShard(m_table, [&changed](const Shard &now, const Shard &before) {
                changed.append(qMakePair(&now, &before));
                return changed.size() <= kMostPatchedShards;
            });
        }
        if (!m_built || changed.size() > kMostPatchedShards) {
            rebuild(items);
        } else {
            for (const auto &[now, before] : std::as_const(changed))
                patch(*now, *before);
        }
        m_table = items;
        m_built = true;
    }

    void rebuild(const LarkItemTable &items)
    {
        m_children.clear();
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            if (it->par)
                m_children[it->par].append(it.key());
        }
        for (QList<LarkGid> &children : m_children)
            std::sort(children.begin(), children.end());
    }

    // Moves the items of one shard whose parent changed between its two versions.
    void patch(const Shard &now, const Shard &before)
    {
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const auto still = now.constFind(it.key());
            const LarkGid parent = still == now.cend() ? 0 : still->par;
            if (it->par && it->par != parent)
                remove(it->par, it.key());
        }
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto was = before.constFind(it.key());
            const LarkGid parent = was == before.cend() ? 0 : was->par;
            if (it->par && it->par != parent)
                insert(it->par, it.key());
        }
    }

    // Each list is kept in gid order, so the members of an aggregate come in
    // the same order however the index got there.
    void insert(LarkGid parent, LarkGid child)
    {
        QList<LarkGid> &children = m_children[parent];
        children.insert(std::lower_bound(children.begin(), children.end(), child) - children.begin(), child);
    }
    void remove(LarkGid parent, LarkGid child)
    {
        const auto list = m_children.find(parent);
        if (list == m_children.end())
            return;
        const auto at = std::lower_bound(list->begin(), list->end(), child);
        if (at != list->end() && *at == child)
            list->erase(at);
        if (list->isEmpty())
            m_children.erase(list);
    }

    LarkItemTable m_table;
    QHash<LarkGid, QList<LarkGid>> m_children;
    bool m_built = false;
};

} // namespace

void appendChildren(const LarkModel *model, LarkGid gid, QList<LarkGid> &out)
{
    if (!model || !gid)
        return;
    thread_local ChildIndex index;
    out.append(index.childrenOf(model->items, gid));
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
