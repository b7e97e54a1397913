#pragma once

#include <QList>
#include <QString>

#include <array>

// The plain records an Ecco file decodes into. They hold copies of what was
// read, never pointers into the file, so they outlive the reader's buffers.

// One entry of the file's text-style table: a font, a size, a colour and the
// usual character styles, each of which may be left unset.
struct EcoTextStyle
{
    int fontIndex = 0; // into the font-name list
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool superscript = false;
    bool subscript = false;
    int size = 0;        // 0 when the style sets none
    int colourIndex = 0; // into the 14-colour palette; 0 when the style sets none
    bool hasFont = false;
    bool hasSize = false;
    bool hasColour = false;

    friend bool operator==(const EcoTextStyle &, const EcoTextStyle &) = default;
};

// One column of a notepad, in column order.
struct EcoNotepadColumn
{
    int folderId = 0;
    int width = 0;
    int sortMode = 0;
    bool isTextColumn = false; // the column showing the item text itself
    bool displayMode = false;
    bool suppressed = false;
    bool visible = true;
    bool wordWrap = false;

    friend bool operator==(const EcoNotepadColumn &, const EcoNotepadColumn &) = default;
};

// A notepad: a saved view with its folders, columns and outline-level styles.
struct EcoNotepad
{
    int id = 0;
    QString name;
    QString kind; // "Calendar", "Notepad", "PhoneBook", "Folder" or "type<code>"
    QList<int> folderIds;
    int textStyle = 0;   // text style of the item-text column, 0 for none
    int contentRoot = 0; // first view root, 0 for none
    std::array<int, 9> levelStyles{}; // text style of outline levels 0 to 8, 0 for none
    QList<EcoNotepadColumn> columns;

    friend bool operator==(const EcoNotepad &, const EcoNotepad &) = default;
};
