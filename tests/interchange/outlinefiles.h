#pragma once

// Helpers for the outline file tests: the tree a model holds, read along the
// parent and sibling links, and files written from text.

#include "model/larkmodel.h"
#include "model/larknode.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace outlinefile {

// "a(b c) d": each item's text (an empty one as "_"), its children in
// parentheses, siblings by their sibling links from the first item.
inline QString children(const LarkModel &m, LarkGid first, int depth)
{
    QString out;
    int guard = 0;
    for (LarkGid g = first; const LarkNode *n = m.item(g); g = n->sis) {
        if (++guard > m.items.size() || depth > 300)
            return out + QStringLiteral("<loop>");
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += n->text.isEmpty() ? QStringLiteral("_") : n->text;
        const LarkNode *child = m.item(n->nex);
        if (child && child->par == g)
            out += QLatin1Char('(') + children(m, n->nex, depth + 1) + QLatin1Char(')');
    }
    return out;
}

inline QString tree(const LarkModel &m)
{
    return children(m, m.firstItemGid, 0);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file of the given bytes in dir under name; the test stops when it
// cannot be written.
inline QString fileWith(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!writeFile(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Elements named element nested depth deep, each with the attribute text="d<n>".
inline QByteArray nested(const char *element, const char *attribute, int depth)
{
    QByteArray open, close;
    for (int i = 1; i <= depth; ++i) {
        open += QByteArray("<") + element + ' ' + attribute + "=\"d" + QByteArray::number(i) + "\">";
        close += QByteArray("</") + element + '>';
    }
    return open + close;
}

} // namespace outlinefile
