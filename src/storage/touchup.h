#pragma once

#include <QString>

// A named character-format preset. The bits of formatMask belong to the
// formatting code; storage keeps the integer unchanged.
struct TouchUp
{
    int id = 0;
    QString name;
    QString fontFamily;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool superscript = false;
    bool subscript = false;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int formatMask = 0;

    friend bool operator==(const TouchUp &, const TouchUp &) = default;
};
