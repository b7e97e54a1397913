#pragma once

#include "model/larkgid.h"

#include <QString>

// One numbered bookmark of a file. The slot number is the key the document
// keeps it under, not a field.
struct Bookmark
{
    LarkGid itemGid = 0;
    qint32 notepadId = -1; // -1 = no notepad
    QString name;

    friend bool operator==(const Bookmark &, const Bookmark &) = default;
};
