#pragma once

struct CharacterFormat;
struct TouchUp;
class QWidget;

// What the Character dialog shows of a touch-up (every style, whatever its mask
// applies), and the touch-up the dialog's choice gives when the dialog first
// showed `shown`: it applies what it applied before, the styles ticked and
// what the user changed; the colour unless it is black.
CharacterFormat characterFormatOfTouchUp(const TouchUp &touchUp);
void takeCharacterFormat(TouchUp &touchUp, const CharacterFormat &format, const CharacterFormat &shown);

// "Edit Touch Up — <name>": edits touchUp in place; true after OK.
bool editTouchUp(QWidget *parent, TouchUp &touchUp);
