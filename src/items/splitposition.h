#pragma once

#include <QString>

// Where Split Item cuts a text, as a UTF-16 index. With a cursor of 0 or more
// (the editor's cursor at the edit just made) the cut is there, at most the
// text's length; otherwise just after the blank nearest the middle (the
// earlier of two equally near), or the middle itself when that blank is the
// first or last character or there is none. A cut never falls between the
// two halves of a surrogate pair: it moves one unit earlier instead.
int splitItemPosition(const QString &text, int cursor);
