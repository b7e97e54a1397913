/*
 * Converts stored outline labels into the levels a view draws, formats numbers in a level's scheme
 * and applies its font style; no state is shared, and the letter and Roman helpers give lower
 * case, which formatLabelNumber raises where needed.
 */
#include "views/grid/outlinelabellevel.h"

#include "storage/outlinelabelset.h"

#include <QFont>

QList<OutlineLabelLevel> toOutlineLabelLevels(const QList<OutlineLabel> &labels)
{
    QList<OutlineLabelLevel> levels;
    levels.reserve(labels.size());
    for (const OutlineLabel &l : labels)
        levels.append(OutlineLabelLevel{l.label, l.prefix, l.suffix, l.text, l.fontStyle, l.cumulative});
    return levels;
}

namespace {

QString letters(int n)
{
    if (n <= 0)
        return QString();
    QString out;
    int k = n - 1;
    for (;;) {
        out.prepend(QChar(u'a' + k % 26));
        if (k / 26 == 0)
            break;
        // A higher place has no zero letter, hence the minus one: for 28, k = 27 gives "b", then k
        // = 0 gives "a", so "ab".
        k = k / 26 - 1;
    }
    return out;
}

QString roman(int n)
{
    static const struct { int value; const char *digits; } table[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"},
    };
    QString out;
    // Values fall and the subtractive pairs are entries themselves: 14 takes x, then iv. Zero or
    // less gives an empty text.
    for (const auto &entry : table) {
        while (n >= entry.value) {
            out += QLatin1String(entry.digits);
            n -= entry.value;
        }
    }
    return out;
}

} // namespace

QString formatLabelNumber(const QString &scheme, int number)
{
    if (scheme.isEmpty())
        return QString();
    if (scheme == u"a,b,c")
        return letters(number);
    if (scheme == u"A,B,C")
        return letters(number).toUpper();
    if (scheme == u"i,ii,iii")
        return roman(number);
    if (scheme == u"I,II,III")
        return roman(number).toUpper();
    return QString::number(number);
}

void applyLabelFontStyle(QFont &font, const QString &style)
{
    // Each word is looked for separately, so "Bold Italic" sets both; nothing already set is
    // switched off.
    if (style.contains(QLatin1String("Bold"), Qt::CaseInsensitive))
        font.setWeight(QFont::Bold);
    if (style.contains(QLatin1String("Italic"), Qt::CaseInsensitive))
        font.setItalic(true);
    if (style.contains(QLatin1String("Underline"), Qt::CaseInsensitive))
        font.setUnderline(true);
}
