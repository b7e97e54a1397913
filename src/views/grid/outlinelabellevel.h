#pragma once

#include <QList>
#include <QString>

class QFont;
struct OutlineLabel;

// One level of numbering labels as a view draws them: the scheme ("1,2,3",
// "a,b,c", "A,B,C", "i,ii,iii", "I,II,III"), the texts around the number and
// whether the level repeats its ancestors' parts before its own.
struct OutlineLabelLevel
{
    QString label;
    QString prefix;
    QString suffix;
    QString text;
    QString fontStyle;
    bool cumulative = false;

    friend bool operator==(const OutlineLabelLevel &, const OutlineLabelLevel &) = default;
};

// Whether the levels number or name any row: one empty level, or none, draws
// no label.
inline bool showsOutlineLabels(const QList<OutlineLabelLevel> &levels)
{
    for (const OutlineLabelLevel &level : levels)
        if (!level.label.isEmpty() || !level.text.isEmpty())
            return true;
    return false;
}

// The levels of a stored label set, in order; names and indents stay with the set.
QList<OutlineLabelLevel> toOutlineLabelLevels(const QList<OutlineLabel> &labels);

// A number in a scheme: decimal, letters (1 a, 27 aa) or Roman numerals; an
// empty scheme gives an empty text and an unknown one decimal.
QString formatLabelNumber(const QString &scheme, int number);

// Makes a font bold, italic or underlined as a level's font style names them
// ("Bold", "Italic", "Underline", in any case).
void applyLabelFontStyle(QFont &font, const QString &style);
