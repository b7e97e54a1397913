#pragma once

// Small models for the writer tests, built field by field so that a test can give
// an item or a folder the gid the case is about.

#include "model/larkmodel.h"

#include <QFile>
#include <QString>

namespace fixture {

inline LarkFolder &addFolder(LarkModel &model, LarkGid gid, const QString &name, bool tickler = false,
                             quint8 type = LarkFolder::Date)
{
    LarkFolder f;
    f.gid = gid;
    f.name = name;
    f.type = type;
    f.show_in_tickler = tickler;
    model.folders.insert(gid, f);
    return model.folders[gid];
}

// An item in no outline chain: enough for writers that walk the item table.
inline LarkNode &addItem(LarkModel &model, LarkGid gid, const QString &text)
{
    LarkNode n;
    n.gid = gid;
    n.lvl = 1;
    n.text = text;
    model.items.insert(gid, n);
    return *model.mutableItem(gid);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace fixture
