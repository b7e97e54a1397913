#ifndef LARK_TESTS_FOLDERTREEFIXTURE_H
#define LARK_TESTS_FOLDERTREEFIXTURE_H

#include "model/larkmodel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// One folder of a test tree: its gid, its parent's gid (0 at the top level) and
// its name. Listed in preorder, children after their parent.
struct FolderEntry
{
    LarkGid gid;
    LarkGid parent;
    QString name;
};

// Fills the model's folders with a sound tree: one preorder chain, parents and
// next-sibling links that agree, the first top-level folder as the root.
inline void buildFolders(LarkModel &model, const QList<FolderEntry> &entries)
{
    model.folders.clear();
    LarkGid prev = 0;
    QHash<LarkGid, LarkGid> lastChildOf; // parent -> last child so far
    for (const FolderEntry &s : entries) {
        LarkFolder f;
        f.gid = s.gid;
        f.name = s.name;
        f.par = s.parent;
        f.prv = prev;
        model.folders.insert(f.gid, f);
        if (prev)
            model.folders[prev].nex = f.gid;
        if (const LarkGid before = lastChildOf.value(s.parent))
            model.folders[before].sis = f.gid;
        lastChildOf.insert(s.parent, f.gid);
        prev = f.gid;
        model.nextGid = std::max(model.nextGid, f.gid + 1);
    }
    model.rootFolderGid = entries.isEmpty() ? 0 : entries.first().gid;
}

// The folders' gids in preorder along the nex links from the root.
inline QList<LarkGid> chainOrder(const LarkModel &model)
{
    QList<LarkGid> order;
    for (LarkGid g = model.rootFolderGid; g != 0 && order.size() <= model.folders.size();) {
        order.append(g);
        const LarkFolder *f = model.folder(g);
        g = f ? f->nex : 0;
    }
    return order;
}

// Runs fn on the next modal window once it is up (the program's message boxes
// and dialogs run modally, so a test answers them from the event loop). The
// watcher deletes itself once it has run; a test that expects no modal window
// deletes it itself.
inline QTimer *onNextModal(const std::function<void(QWidget *)> &fn)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            fn(w);
        }
    });
    timer->start();
    return timer;
}

// Clicks the button of a box whose text, without its mnemonic, is label.
inline bool clickButton(QWidget *box, const QString &label)
{
    for (QAbstractButton *b : box->findChildren<QAbstractButton *>()) {
        if (b->text().remove(QLatin1Char('&')) == label) {
            b->click();
            return true;
        }
    }
    return false;
}

#endif
