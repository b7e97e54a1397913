#pragma once

#include <QColor>
#include <QFont>

// A character format as the Character dialog shows and returns it: the font
// carries the family and the point size; an invalid colour means no colour.
struct CharacterFormat
{
    QFont font;
    QColor color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool superscript = false;
    bool subscript = false;
};
