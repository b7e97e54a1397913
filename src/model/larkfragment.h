#pragma once

// An outline fragment: items with their levels, text, formatting, images and
// folder values, the folders their values need and the links between them, as
// a paste or an import brings them. A plain value: the readers that make one
// know nothing of the document it will go into; LarkEdit::insertFragment
// places it.

#include "model/attachment.h"
#include "model/foldervaluedetails.h"
#include "model/formatrun.h"
#include "model/larkgid.h"

#include <QList>
#include <QString>

// A folder the fragment's values go to that the document may not have yet:
// the folder of that name when there is one (names compared without regard to
// case), else a new folder of the type under the root folder.
struct LarkFragmentFolder
{
    QString name;
    int type = 0;
};

// One value of a fragment item: in the document's folder gid, or, when
// newFolder is not -1, in the fragment's folder of that index.
struct LarkFragmentValue
{
    LarkGid folder = 0;
    int newFolder = -1;
    QString text;
    bool hasDetails = false;
    FolderValueDetails details;
    QList<FormatRun> runs; // a text folder's formatting
};

struct LarkFragmentItem
{
    // Relative to the place the fragment goes (0: the anchor's level); an item
    // deeper than one below the item before it goes one below it.
    int level = 0;
    QString text;
    quint8 formatFlags = 0;
    bool done = false;
    QList<FormatRun> runs;
    QList<Attachment> attachments; // ids are given anew, 1 upwards
    QList<LarkFragmentValue> values;
};

// A link of a linked-items folder between two items of the fragment, by index.
struct LarkFragmentLink
{
    LarkGid folder = 0;
    int newFolder = -1;
    int item = 0;
    int other = 0;
};

struct LarkFragment
{
    QList<LarkFragmentItem> items;
    QList<LarkFragmentFolder> folders;
    QList<LarkFragmentLink> links;

    bool isEmpty() const { return items.isEmpty(); }
};
