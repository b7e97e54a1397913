#pragma once

// The sort keys an outline view keeps between builds, and the sorted rows it
// keeps with them so that a new direction or an edit of one value reorders
// rows instead of building them again. Private to the view's sort files.

#include "model/larkitemtable.h"
#include "views/grid/larkoutlineview.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QString>
#include <QVariant>

#include <optional>
#include <unordered_map>
#include <vector>

class LarkModel;
struct LarkNode;

enum LarkSortKind : quint8 { SortKindEmpty = 0, SortKindNumber = 1, SortKindDate = 2, SortKindText = 3 };

// One item's key in the sort folder, made from the value it was read from.
struct SortKey
{
    QVariant source;
    quint8 kind = SortKindEmpty; // numbers and dates also have a text
    double number = 0;
    qint64 seconds = 0;
    std::optional<QCollatorSortKey> text; // made when text is first compared
    quint32 textRank = 0;                  // the text's place among all texts, see SortKeys::rankTexts
};

struct LarkOutlineView::SortKeys
{
    LarkGid folder = 0;
    int folderType = -1;
    QString localeName;
    QCollator collator;
    // Node-based, so a key stays where it is while others are added during
    // a build (the sort and the kept rows hold pointers to them).
    std::unordered_map<LarkGid, SortKey> keys;

    // The item's text for folder 0, else its value in the folder (invalid
    // for a missing item or one without a value).
    static QVariant sourceOf(const LarkNode *node, LarkGid folder);
    static QVariant sourceOf(const LarkModel *m, LarkGid item, LarkGid folder);
    static QString textOf(const QVariant &source);
    // Whether a key made from a still holds for b.
    static bool sameSource(const QVariant &a, const QVariant &b);

    void fill(SortKey &key, const QVariant &source) const;
    const QCollatorSortKey &textKey(SortKey &key) const;
    // -1, 0 or 1; both keys are not empty.
    int compare(SortKey &a, SortKey &b) const;
    // Starts over when the folder, its type or the user's locale changed;
    // true when the kept keys still hold.
    bool prepare(const LarkModel *m, LarkGid sortFolder);

    // The item table against which every key was last checked: while the
    // model's table shares a shard with it, the keys of that shard's items
    // hold without reading their values again.
    LarkItemTable checked;
    // Text keys in one order, so that a sort of texts compares two integers:
    // equal texts get equal ranks. Made again once a text key was made since.
    mutable quint64 textEpoch = 0;
    quint64 rankedEpoch = ~quint64(0);
    void rankTexts();
};

// What a row of a sorted section keeps: its key, its place in the section's
// outline order (equal values keep it) and a digest of the item's links, so
// an edit that moved the item is told from one that only wrote a value.
struct SortedRowEntry
{
    SortKey *key = nullptr;
    quint64 shape = 0;
    int rank = 0;
};

// The rows of one section of a sorted build.
struct SortedSectionRows
{
    LarkGid folder = 0;
    std::vector<SortedRowEntry> entries; // in row order
    std::vector<LarkGid> gids;           // the section's sorted items, before the later passes
    // The lists the section was built from, shared: an edit of either parts them.
    QList<LarkGid> tli;
    QList<LarkGid> listed;
    int kindCount[4] = {0, 0, 0, 0}; // keys of the section's items by kind
    int header = -1;                 // the section's header row and its first item row
    int first = -1;
    bool collapsedItem = false;      // a collapsed item hides what sorts after it
    bool aligned = false;            // entries match the section's rows

    // Numbers, dates or texts alone have one order; a mix is compared as the
    // sort found it and is left to a build.
    bool oneKind() const { return (kindCount[1] != 0) + (kindCount[2] != 0) + (kindCount[3] != 0) <= 1; }
};

struct LarkOutlineView::SortedRows
{
    const LarkModel *model = nullptr;
    LarkGid folder = 0;
    int mode = 0;
    qsizetype itemCount = 0;
    // The rows the record describes, shared: any write of the view's rows
    // parts the two, and then the record no longer holds.
    QList<LarkRowId> rows;
    std::vector<SortedSectionRows> sections;
    bool valid = false;
    // What the build in progress learns, section by section.
    std::vector<SortedSectionRows> pending;
    bool building = false;
    // The item table the record was made from, for the links of items whose
    // entry kept no digest (shape 0).
    LarkItemTable items;

    // The rows of the last unsorted build, with what they were built from,
    // so that a first sort choice can put them in order instead of building.
    struct Unsorted
    {
        const LarkModel *model = nullptr;
        QList<LarkRowId> rows;
        LarkItemTable items;
        QList<LarkGid> folders;
        std::vector<QList<LarkGid>> tli;
        std::vector<QList<LarkGid>> listed;
        LarkGid editing = 0;
        bool valid = false;
    } unsorted;
};

// A digest of what places an item in the outline.
quint64 sortedRowShape(const LarkNode &node);
