#pragma once

#include <QString>

// The font style of one outline level (0 to 8), file-wide or for one notepad.
struct OutlineLevelStyle
{
    int level = 0;
    QString font;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;

    friend bool operator==(const OutlineLevelStyle &, const OutlineLevelStyle &) = default;
};
