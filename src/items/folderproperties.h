#pragma once

#include "model/larkfolder.h"
#include "model/larkrule.h"

#include <QList>
#include <QString>
#include <QStringList>

class LarkEdit;

// What the user chose for a folder in its properties window, and how that
// becomes the folder's record.
struct FolderPropertyChoices
{
    QString name;          // trimmed; empty keeps the stored name
    QString columnName;    // empty: no caption of its own
    bool typeEditable = false;
    int type = LarkFolder::Text;
    int alignment = 0;
    int format = 0;
    QStringList popupChoices;
    LarkGid sourceFolder = 0;
    int relationMode = 0;
    LarkGid reverseOfFolder = 0;
    LarkGid viaFolder = 0;
    LarkGid valueFolder = 0;
    bool showInTickler = false;
    int ticklerColor = 0;
    QList<LarkRule> rules;
};

// The stored folder with the choices applied. The type changes only while it
// is editable; the choices count for a pop-up folder and the lookup settings
// for a lookup folder (by the type chosen). A change of the relation settings
// to Parent-Child makes the folder its own source, whatever source was picked.
LarkFolder folderWithProperties(const LarkFolder &stored, const FolderPropertyChoices &choices);

// Writes the choices for the folder in the edit: the fields that differ, the
// pop-up choices of a pop-up folder and the folder's rules anew. tickler gets
// whether the folder's tickler display changed. False when the folder is
// unknown or the file refused a write (the edit has then failed).
bool storeFolderProperties(LarkEdit &edit, LarkGid folder, const FolderPropertyChoices &choices,
                           bool *ticklerChanged = nullptr);
