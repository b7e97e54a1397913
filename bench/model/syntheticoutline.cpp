/*
 * Generates a pseudo-random outline in a single pre-order pass, in which a stack of the latest
 * item per level supplies each new item's parent and previous sibling without a search.
 */
#include "syntheticoutline.h"

#include <QList>
#include <QString>

#include <random>

LarkModel buildSyntheticOutline(int count, unsigned seed)
{
    LarkModel m;
    const LarkGid firstFolder = m.allocateGid();
    constexpr int folderCount = 4;
    for (int i = 0; i < folderCount; ++i) {
        LarkFolder f;
        f.gid = i == 0 ? firstFolder : m.allocateGid();
        f.name = QStringLiteral("Folder %1").arg(i);
        m.folders.insert(f.gid, f);
    }
    m.items.reserve(count);

    std::mt19937 rng(seed);
    // stack[d] is the last item seen at level d + 1.
    QList<LarkGid> stack;
    LarkGid prev = 0;
    for (int i = 0; i < count; ++i) {
        int level = 1;
        if (!stack.isEmpty()) {
            // Go one deeper, stay, or climb back: average fan-out of about three.
            const int r = int(rng() % 6);
            const int cur = int(stack.size());
            // With cur at 3, r of 0 or 1 goes down to level 4, 2 or 3 stays, and 4 or 5 lands on
            // level 1 to 3.
            level = r < 2 ? std::min(cur + 1, 4) : (r < 4 ? cur : std::max(1, cur - int(rng() % cur)));
        }
        const LarkGid gid = m.newItem(QStringLiteral("Item %1").arg(i), quint8(level));
        LarkNode &node = *m.mutableItem(gid);
        // Climbing cuts off the deeper levels, so a later child is not linked as sibling to one
        // under another parent; descending adds a 0, meaning no sibling yet.
        stack.resize(level - 1 + 1);
        const LarkGid sibling = stack.at(level - 1);
        if (sibling)
            m.mutableItem(sibling)->sis = gid;
        node.par = level > 1 ? stack.at(level - 2) : 0;
        stack[level - 1] = gid;
        node.prv = prev;
        if (prev)
            m.mutableItem(prev)->nex = gid;
        else
            m.firstItemGid = gid;
        prev = gid;
        // The sum names an existing folder only as long as the folder gids allocated above are
        // consecutive.
        m.setFolderValue(gid, firstFolder + LarkGid(i % folderCount), QStringLiteral("v%1").arg(i));
    }
    return m;
}
