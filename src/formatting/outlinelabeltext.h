#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct OutlineLabel;

// The number texts of the outline label schemes and the label a level shows
// in the label editor's preview, where each level is numbered by its own
// position (one sample line per level, not a counted outline).
namespace outlinelabeltext {

// The number of level position p (0 = top) in the scheme key; keys compare
// case-sensitively, and a key of no scheme numbers in decimal.
QString formatLevelLabel(int position, const QString &key);

// Level i's label from all levels: prefix, text, the number (the keys of
// levels 0..i joined by "." when cumulative), suffix; empty without a key or text.
QString levelLabelText(const QList<OutlineLabel> &levels, int i);

// The stored values the editor offers, the empty "none" first.
QStringList schemeKeys();
QStringList schemeTexts(); // what the editor shows for each key
QStringList prefixes();
QStringList suffixes();
QStringList fontStyles(); // "" then "Bold", "Italic", "Bold Italic", "Underline"
// The schemes whose labels stand on the right of the text.
bool isRightToLeftScheme(const QString &key);

} // namespace outlinelabeltext
