#pragma once

#include "model/formatrun.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

struct CharacterFormat;
struct LarkNode;
class QFont;

// How the formatting commands change an item: its format flags byte and its
// runs, the first of which (the base run) carries the family, size and colour
// given to the whole item. Each function changes the node in memory only; the
// caller writes what changed in one edit.
namespace itemformatting {

// The flags byte's style bits, in the order the menus list them.
inline constexpr int kStyleBits = 1 | 2 | 4 | 16 | 32 | 64;
inline constexpr int kPlain = 255;

// The new flags of a toggle from the current item's flags: 255 clears all,
// any other flag flips; superscript and subscript never stay on together, the
// one just turned on wins.
quint8 toggledFlags(quint8 current, int flag);

// Gives the node the flags and carries them into every run (bit 4 of the
// mask set); an item with text and no runs gets the default run first.
void setStyleFlags(LarkNode &node, quint8 flags);

// The base run, inserted as the default run when the item has none.
FormatRun &baseRun(LarkNode &node);
void setBaseFamily(LarkNode &node, const QString &family);
void setBaseSize(LarkNode &node, int points);
// Black is a colour here: the Color menu stores it as 0, 0, 0.
void setBaseColor(LarkNode &node, const QColor &color);

// The flags a Character dialog choice gives.
quint8 flagsOf(const CharacterFormat &format);
// The dialog's choice over an item: the flags always; the base run only when the
// item has text (black and an invalid colour both clear the run's colour).
void applyCharacterFormat(LarkNode &node, const CharacterFormat &format);
// What the dialog starts from for an item: the view's font, then the item's
// flags and what its base run sets.
CharacterFormat characterFormatOf(const LarkNode &node, const QFont &viewFont);

// A touch-up's styles over an item's flags: only the styles its mask names
// change; superscript wins over subscript.
struct TouchUpStyles
{
    int mask = 0;
    bool bold = false, italic = false, underline = false, strikethrough = false, superscript = false,
         subscript = false;
};
quint8 touchedUpFlags(quint8 current, const TouchUpStyles &touchUp);

// The recent fonts after using family: case variants go, the family leads,
// at most ten stay.
QStringList withRecentFont(QStringList recent, const QString &family);
inline constexpr int kRecentFontsMax = 10;

// The base families the Font menu always lists; fontconfig stands in for any
// that is not installed.
QStringList baseFontFamilies();

// The Size menu's points and the Color menu's named colours, in menu order.
QList<int> menuFontSizes();
struct NamedColor
{
    const char *name;
    QRgb rgb;
};
QList<NamedColor> menuColors();

} // namespace itemformatting
