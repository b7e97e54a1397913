#pragma once

#include "model/larkmodel.h"

#include <QHash>
#include <QList>
#include <QString>

// A small outline for the expression tests:
//
//   1 Parent
//     2 a            Hours 2, X 2, Y 2, Status open
//       5 grandchild
//     3 A            Hours 3
//     4 x            (no Hours), Status " "
//   6 Leaf           Priority 3, Done true; depends on 2 and 3
//
// Folders: Hours (number), Status (text), Done (check), Due Dates (date),
// X and Y (number), Priority (number), Depends and Dependencies (lookup).
namespace exprfixture {

enum : LarkGid {
    Parent = 1,
    ChildA = 2,
    ChildB = 3,
    ChildX = 4,
    Grandchild = 5,
    Leaf = 6,
};

enum : LarkGid {
    HoursF = 100,
    StatusF = 101,
    DoneF = 102,
    DueF = 103,
    XF = 104,
    YF = 105,
    PriorityF = 106,
    DependsF = 107,
    DependenciesF = 108,
};

inline void addFolder(LarkModel &m, LarkGid gid, const QString &name, quint8 type, quint8 relMode = 0)
{
    LarkFolder f;
    f.gid = gid;
    f.name = name;
    f.type = type;
    f.rel_mode = relMode;
    m.folders.insert(gid, f);
}

// Items given in outline order as (gid, text, parent gid); sets every link.
struct Row
{
    LarkGid gid;
    QString text;
    LarkGid parent;
};

inline void addOutline(LarkModel &m, const QList<Row> &rows)
{
    QHash<LarkGid, LarkGid> lastChild; // parent -> its last child so far
    LarkGid previous = 0;
    for (const Row &r : rows) {
        LarkNode n;
        n.gid = r.gid;
        n.text = r.text;
        n.par = r.parent;
        n.lvl = r.parent ? quint8(m.items.value(r.parent).lvl + 1) : 1;
        n.prv = previous;
        m.items.insert(r.gid, n);
        if (previous)
            m.mutableItem(previous)->nex = r.gid;
        else
            m.firstItemGid = r.gid;
        if (const LarkGid sibling = lastChild.value(r.parent))
            m.mutableItem(sibling)->sis = r.gid;
        lastChild.insert(r.parent, r.gid);
        previous = r.gid;
        m.nextGid = std::max(m.nextGid, r.gid + 1);
    }
}

inline LarkModel model()
{
    LarkModel m;
    addFolder(m, HoursF, QStringLiteral("Hours"), LarkFolder::Number);
    addFolder(m, StatusF, QStringLiteral("Status"), LarkFolder::Text);
    addFolder(m, DoneF, QStringLiteral("Done"), LarkFolder::Check);
    addFolder(m, DueF, QStringLiteral("Due Dates"), LarkFolder::Date);
    addFolder(m, XF, QStringLiteral("X"), LarkFolder::Number);
    addFolder(m, YF, QStringLiteral("Y"), LarkFolder::Number);
    addFolder(m, PriorityF, QStringLiteral("Priority"), LarkFolder::Number);
    addFolder(m, DependsF, QStringLiteral("Depends"), LarkFolder::Lookup);
    addFolder(m, DependenciesF, QStringLiteral("Dependencies"), LarkFolder::Lookup);
    addOutline(m, {
                      {Parent, QStringLiteral("Parent"), 0},
                      {ChildA, QStringLiteral("a"), Parent},
                      {Grandchild, QStringLiteral("grandchild"), ChildA},
                      {ChildB, QStringLiteral("A"), Parent},
                      {ChildX, QStringLiteral("x"), Parent},
                      {Leaf, QStringLiteral("Leaf"), 0},
                  });
    m.setFolderValue(ChildA, HoursF, QStringLiteral("2"));
    m.setFolderValue(ChildA, XF, QStringLiteral("2"));
    m.setFolderValue(ChildA, YF, QStringLiteral("2"));
    m.setFolderValue(ChildA, StatusF, QStringLiteral("open"));
    m.setFolderValue(ChildB, HoursF, QStringLiteral("3"));
    m.setFolderValue(ChildX, StatusF, QStringLiteral(" "));
    m.setFolderValue(Leaf, PriorityF, QStringLiteral("3"));
    m.setFolderValue(Leaf, DoneF, true);
    m.addLink(DependsF, Leaf, ChildA);
    m.addLink(DependenciesF, Leaf, ChildA);
    m.addLink(DependenciesF, Leaf, ChildB);
    return m;
}

} // namespace exprfixture
