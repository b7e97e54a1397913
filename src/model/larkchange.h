#pragma once

#include "model/larkgid.h"

#include <QSet>

class LarkModel;

// The keys found in either of two maps keyed by gid, as when two states of
// one table are compared key by key.
template<typename Map>
QSet<LarkGid> keysOfEither(const Map &a, const Map &b)
{
    QSet<LarkGid> keys;
    keys.reserve(a.size() + b.size());
    for (auto it = a.constBegin(); it != a.constEnd(); ++it)
        keys.insert(it.key());
    for (auto it = b.constBegin(); it != b.constEnd(); ++it)
        keys.insert(it.key());
    return keys;
}

// What one committed edit changed, for readers that refresh only what an edit
// touched: the items whose stored rows were written, inserted or removed, the
// folders whose own rows changed, the folders whose item or top-level lists
// changed, and whether items moved in the outline. A change it cannot
// describe (a reload, a rewrite behind the model) is recorded as "everything
// changed", so a reader that honours that flag never misses an edit.
//
// A plain value; copying it copies its sets (implicitly shared).
struct LarkChange
{
    QSet<LarkGid> itemsWritten;  // in the document before and after, stored rows differ
    QSet<LarkGid> itemsInserted; // new in the document
    QSet<LarkGid> itemsRemoved;  // gone from the document
    QSet<LarkGid> folders;       // folders added, removed, or whose own values changed
    QSet<LarkGid> folderLists;   // folders whose item list or top-level list changed
    bool structureMoved = false; // an item's place in the outline (chain, parent, level) changed
    bool notepadsChanged = false;
    bool everything = false;

    static LarkChange everythingChanged();

    // The difference between two states of one document's model, at the cost
    // of the item shards the two no longer share and one look at each folder
    // list: an edit of a big outline costs what it changed.
    static LarkChange between(const LarkModel &before, const LarkModel &after);
    // The same, when every item that may differ is named in touched (an
    // edit's write log): the items part costs what touched holds.
    static LarkChange between(const LarkModel &before, const LarkModel &after, const QSet<LarkGid> *touched);
    // The same, when scope names everything that may differ: every item whose
    // rows or links may have changed (both items of a changed link), every
    // folder and every list, as the records of the edits between the two
    // states do. It costs what scope names; a scope of "everything" compares
    // all.
    static LarkChange between(const LarkModel &before, const LarkModel &after, const LarkChange &scope);

    // Every item the change names, written, inserted or removed.
    QSet<LarkGid> touchedItems() const;
    // Whether a reader showing this item has to read it again.
    bool touchesItem(LarkGid item) const;
    bool touchesFolder(LarkGid folder) const;
    bool isEmpty() const;
    // Adds what other changed, as when two edits are shown as one.
    void merge(const LarkChange &other);

    friend bool operator==(const LarkChange &, const LarkChange &) = default;
};
