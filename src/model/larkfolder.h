#pragma once

#include "model/larkgid.h"

#include <QColor>
#include <QList>
#include <QString>

// One folder: a column of the outline and a node of the folder tree
// (nex/prv/par/sis as for items).
struct LarkFolder
{
    enum Type : quint8 {
        Check = 0,
        Date = 1,
        Number = 2,
        Text = 3,
        PopUp = 4,
        Lookup = 5,
    };

    enum RelMode : quint8 {
        SingleLookup = 0,
        MultiSelect = 1,
        BackReference = 2,
        LinkedItems = 3,
        ComputedLookup = 4,
        ParentChild = 5,
    };

    LarkGid gid = 0;
    LarkGid nex = 0;
    LarkGid prv = 0;
    LarkGid par = 0;
    LarkGid sis = 0;
    QString name;
    QString column_name;
    quint8 type = Text;
    bool system = false;
    bool collapsed = false;
    bool show_in_tickler = false;
    quint8 tickler_color = 0;
    quint8 align = 0;
    quint8 valign = 0;
    quint8 fmt = 0;
    QColor bg_color; // invalid = none
    QList<QString> popupChoices;
    LarkGid source_folder_gid = 0; // own gid = "<Self>"
    quint8 rel_mode = SingleLookup;
    LarkGid reverse_lookup_folder_gid = 0;
    LarkGid lookup_via_folder_gid = 0;
    LarkGid lookup_value_folder_gid = 0;

    // The type the folder behaves as: codes outside the table act as Text.
    Type effectiveType() const;
    // The relation mode a lookup folder behaves as: codes above 5 act as 0.
    RelMode effectiveRelMode() const;
};
