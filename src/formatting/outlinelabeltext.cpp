/*
 * Builds the sample labels of outline levels and supplies the choices offered for them.
 * levelLabelText puts a level's parts together and takes each number from formatLevelLabel, which
 * picks a numbering by comparing the scheme key. The number comes from the level's position alone,
 * so nothing is counted or remembered between calls. The key and text lists are parallel and have
 * to be changed together.
 */
#include "formatting/outlinelabeltext.h"

#include "storage/outlinelabelset.h"

#include <QCoreApplication>

namespace outlinelabeltext {

namespace {

QString fromTable(const char16_t *const table[], int position)
{
    return QString::fromUtf16(table[position]);
}

// Works only where the characters follow one another in Unicode: 'a' with position 2 gives "c".
QString offset(char16_t first, int position)
{
    return QString(QChar(char16_t(first + position)));
}

} // namespace

QString formatLevelLabel(int p, const QString &k)
{
    static const char16_t *const lowerRoman[] = {u"i", u"ii", u"iii", u"iv", u"v", u"vi", u"vii", u"viii", u"ix"};
    static const char16_t *const upperRoman[] = {u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX"};
    static const char16_t *const cjk[] = {u"\u4E00", u"\u4E8C", u"\u4E09", u"\u56DB", u"\u4E94",
                                          u"\u516D", u"\u4E03", u"\u516B", u"\u4E5D"};
    static const char16_t *const korean[] = {u"\uAC00", u"\uB098", u"\uB2E4", u"\uB77C", u"\uB9C8",
                                             u"\uBC14", u"\uC0AC", u"\uC544", u"\uC790"};
    const QString decimal = QString::number(p + 1);
    // Positions count from 0, so 8 is the ninth and last entry. Beyond that the table schemes fall
    // back to decimal: position 9 in "i,ii,iii" gives "10".
    const bool inTable = p >= 0 && p <= 8;
    if (k.isEmpty())
        return QString();
    if (k == QLatin1String("1,2,3"))
        return decimal;
    if (k == QLatin1String("a,b,c"))
        return offset(u'a', p);
    if (k == QLatin1String("A,B,C"))
        return offset(u'A', p);
    if (k == QLatin1String("i,ii,iii"))
        return inTable ? fromTable(lowerRoman, p) : decimal;
    if (k == QLatin1String("I,II,III"))
        return inTable ? fromTable(upperRoman, p) : decimal;
    if (k == QLatin1String("hebrew"))
        return offset(u'\u05D0', p);
    // The Arabic and Persian rows start at the digit one, not zero, so position 0 reads as 1.
    if (k == QLatin1String("arabic"))
        return offset(u'\u0661', p);
    if (k == QLatin1String("persian"))
        return offset(u'\u06F1', p);
    if (k == QLatin1String("cjk"))
        return inTable ? fromTable(cjk, p) : decimal;
    if (k == QLatin1String("greek"))
        return offset(u'\u03B1', p);
    if (k == QLatin1String("GREEK"))
        return offset(u'\u0391', p);
    // The letters are taken in code point order, so position 8 gives U+0438.
    if (k == QLatin1String("cyrillic"))
        return inTable ? offset(u'\u0430', p) : decimal;
    if (k == QLatin1String("CYRILLIC"))
        return inTable ? offset(u'\u0410', p) : decimal;
    // These syllables are far apart in Unicode, as are the CJK numerals above, so they need a
    // table instead of an offset.
    if (k == QLatin1String("korean"))
        return inTable ? fromTable(korean, p) : decimal;
    return decimal;
}

QString levelLabelText(const QList<OutlineLabel> &levels, int i)
{
    if (i < 0 || i >= levels.size())
        return QString();
    const OutlineLabel &level = levels.at(i);
    // Without a number and a text the prefix and suffix are dropped too, so a level with nothing
    // to show leaves no stray brackets.
    if (level.label.isEmpty() && level.text.isEmpty())
        return QString();
    QString out = level.prefix + level.text;
    if (!level.label.isEmpty()) {
        // The space only separates text from number. Prefix "(", text "Chapter", key "1,2,3" and
        // suffix ")" at level 0 give "(Chapter 1)"; without the text the result is "(1)".
        if (!level.text.isEmpty())
            out += QLatin1Char(' ');
        if (!level.cumulative) {
            out += formatLevelLabel(i, level.label);
        } else {
            QStringList pieces;
            // Levels without a key are skipped, so no empty piece leaves a double dot. Keys
            // "I,II,III", none and "1,2,3" give "I.3" at level 2. The upper levels add only their
            // numbers, not their prefix, text or suffix.
            for (int j = 0; j <= i; ++j)
                if (!levels.at(j).label.isEmpty())
                    pieces.append(formatLevelLabel(j, levels.at(j).label));
            out += pieces.join(QLatin1Char('.'));
        }
    }
    return out + level.suffix;
}

QStringList schemeKeys()
{
    // The order must match schemeTexts entry by entry, and each key must be spelled as
    // formatLevelLabel compares it, or the scheme would number in decimal.
    return {QString(),          QStringLiteral("1,2,3"),   QStringLiteral("i,ii,iii"), QStringLiteral("I,II,III"),
            QStringLiteral("a,b,c"), QStringLiteral("A,B,C"), QStringLiteral("hebrew"), QStringLiteral("arabic"),
            QStringLiteral("persian"), QStringLiteral("cjk"),  QStringLiteral("greek"),  QStringLiteral("GREEK"),
            QStringLiteral("cyrillic"), QStringLiteral("CYRILLIC"), QStringLiteral("korean")};
}

QStringList schemeTexts()
{
    // Free functions have no tr() of their own, so the context is named here. The lookup happens
    // on each call and follows the translators installed at that time. The samples in other
    // scripts are not translated.
    const auto tr = [](const char *text) { return QCoreApplication::translate("DialogOutlineLabels", text); };
    return {tr("<none>"),
            tr("1, 2, 3, 4"),
            tr("i, ii, iii"),
            tr("I, II, III"),
            tr("a, b, c"),
            tr("A, B, C"),
            QStringLiteral(u"\u05D0, \u05D1, \u05D2, \u05D3"),
            QStringLiteral(u"\u0661, \u0662, \u0663, \u0664"),
            QStringLiteral(u"\u06F1, \u06F2, \u06F3, \u06F4"),
            QStringLiteral(u"\u4E00, \u4E8C, \u4E09, \u56DB"),
            QStringLiteral(u"\u03B1, \u03B2, \u03B3, \u03B4"),
            QStringLiteral(u"\u0391, \u0392, \u0393, \u0394"),
            QStringLiteral(u"\u0430, \u0431, \u0432, \u0433"),
            QStringLiteral(u"\u0410, \u0411, \u0412, \u0413"),
            QStringLiteral(u"\uAC00, \uB098, \uB2E4, \uB77C")};
}

QStringList prefixes()
{
    return {QString(), QStringLiteral("("), QStringLiteral("["), QStringLiteral("<"),
            QStringLiteral("."), QStringLiteral("*"), QStringLiteral("-")};
}

QStringList suffixes()
{
    // The first seven entries mirror prefixes() in order, so an opening bracket and its closing
    // one share an index; ".)" has no counterpart there.
    return {QString(),          QStringLiteral(")"), QStringLiteral("]"), QStringLiteral(">"),
            QStringLiteral("."), QStringLiteral("*"), QStringLiteral("-"), QStringLiteral(".)")};
}

QStringList fontStyles()
{
    return {QString(), QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Bold Italic"),
            QStringLiteral("Underline")};
}

bool isRightToLeftScheme(const QString &key)
{
    // A key that is empty or differs in case counts as left to right.
    return key == QLatin1String("hebrew") || key == QLatin1String("arabic") || key == QLatin1String("persian");
}

} // namespace outlinelabeltext
