#pragma once

#include <QColor>

// The eleven colours from which the application palette and the themed style sheets
// are built. A default-constructed record holds the program's standard colours.
struct ThemeColors
{
    QColor btnFace{0xF0, 0xF0, 0xF0};
    QColor surface0{0xC0, 0xC0, 0xC0};
    QColor surface1{0xB8, 0xB8, 0xB8};
    QColor surface2{0x00, 0x78, 0xD7};
    QColor tooltip{0xFF, 0xFF, 0xE1};
    QColor text{0x00, 0x00, 0x00};
    QColor subtext{0x60, 0x60, 0x60};
    QColor brightText{0xFF, 0x00, 0x00};
    QColor link{0x00, 0x00, 0xFF};
    QColor altRow{0xDB, 0xF0, 0xDB};
    QColor editorBg{0xFF, 0xFF, 0xFF};

    bool operator==(const ThemeColors &other) const = default;
};
