#pragma once

#include "model/attachment.h"
#include "model/foldervaluedetails.h"
#include "model/formatrun.h"
#include "model/gidmap.h"
#include "model/larkgid.h"

#include <QList>
#include <QString>
#include <QVariant>

// One outline item. nex/prv chain every item in outline order, par names the
// parent (0 at top level), sis the next sibling; lvl is 1 at top level and the
// parent's level plus one below it.
struct LarkNode
{
    // Bits of format_flags: the style of the whole item text.
    enum FormatFlag : quint8 {
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Strikethrough = 16,
        Superscript = 32,
        Subscript = 64,
    };

    // Bits of the stored ext_flags column.
    enum ExtFlag : quint8 {
        ExtSkipLabel = 1,
        ExtRestartSequence = 2,
        ExtCollapsed = 4,
    };

    LarkGid gid = 0;
    LarkGid nex = 0;
    LarkGid prv = 0;
    LarkGid par = 0;
    LarkGid sis = 0;
    quint8 lvl = 0;
    quint8 format_flags = 0;
    LarkGid home_folder = 0;
    LarkGid linked_to = 0;
    QString text;
    QList<FormatRun> formatRuns;
    QList<Attachment> attachments;
    GidMap<QVariant> folderValues;
    GidMap<FolderValueDetails> valueDetails;      // empty records are not stored
    GidMap<QList<FormatRun>> valueFormatRuns;     // empty lists are not stored
    qint32 gantt_color = -1;
    bool collapsed = false;
    bool done = false;
    bool locked = false;
    bool marked = false;
    bool skipLabel = false;
    bool restartSequence = false;

    // The stored form of skipLabel, restartSequence and collapsed, always
    // computed from all three so writing one flag keeps the others.
    quint8 extFlags() const;
    // Reads bits 0, 1 and 2; the other bits are ignored.
    void setExtFlags(int flags);
};

// Every member moves by its bytes, so the item table's spans grow by copying
// memory instead of moving each item member by member.
Q_DECLARE_TYPEINFO(LarkNode, Q_RELOCATABLE_TYPE);
