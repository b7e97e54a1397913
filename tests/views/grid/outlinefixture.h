#pragma once

// Outlines for view tests, written as indented text: one item per line, two
// spaces per level below the top, so a fixture reads like the outline it builds.

#include "model/larkmodel.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

struct OutlineFixture
{
    LarkModel model;
    QHash<QString, LarkGid> gid;    // item text -> gid
    QHash<QString, LarkGid> folder; // folder name -> gid

    // Shows the fixture's model in a view whose folds go into the model, as a
    // document keeps them for the views of its own.
    template <typename View>
    void showIn(View &view)
    {
        view.setModel(&model);
        view.setDisplayCollapseHandler([this](const QList<QPair<LarkGid, bool>> &changes) {
            bool changed = false;
            for (const auto &[g, collapsed] : changes)
                if (const LarkNode *n = model.item(g); n && n->collapsed != collapsed) {
                    model.mutableItem(g)->collapsed = collapsed;
                    changed = true;
                }
            return changed;
        });
    }

    explicit OutlineFixture(const QString &outline, const QStringList &folders = {})
    {
        model.createFolder(QStringLiteral("Root"), 3);
        for (const QString &name : folders)
            folder.insert(name, model.createFolder(name, 3));
        QList<LarkGid> lastAtLevel; // lastAtLevel[l]: the last item of level l + 1
        for (const QString &line : outline.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const int indent = int(line.size() - QString(line).remove(QRegularExpression("^ +")).size());
            const int level = indent / 2 + 1;
            const QString text = line.trimmed() == u"_" ? QString() : line.trimmed();
            LarkGid g = 0;
            if (level == 1) {
                g = model.appendTopLevelItem(text, 1);
            } else if (lastAtLevel.size() > level - 1 && lastAtLevel.at(level - 1) != 0
                       && model.item(lastAtLevel.at(level - 1))->par == lastAtLevel.at(level - 2)) {
                g = model.createSiblingItem(lastAtLevel.at(level - 1), text);
            } else {
                g = model.createChildItem(lastAtLevel.at(level - 2), text);
            }
            lastAtLevel.resize(level);
            lastAtLevel[level - 1] = g;
            gid.insert(text.isEmpty() ? QStringLiteral("_%1").arg(g) : text, g);
        }
    }

    QList<LarkGid> gids(const QStringList &texts) const
    {
        QList<LarkGid> out;
        for (const QString &t : texts)
            out.append(gid.value(t, folder.value(t, 9999)));
        return out;
    }
};
