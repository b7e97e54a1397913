/*
 * Turns formatting choices into changes of an item and reads them back for the Character dialog.
 * Style lives in two places, the item's flags byte and the styleFlags of its runs, while family,
 * size and colour live in runs alone. A run's value counts only when its bit in styleMask is set,
 * so the setters write the value and the bit together. The toggle and touch-up functions only
 * compute a flags byte; setStyleFlags puts such a byte into the item. The lists at the end feed
 * the menus.
 */
#include "formatting/itemformatting.h"

#include "formatting/characterformat.h"
#include "formatting/richtext.h"
#include "model/larknode.h"

namespace itemformatting {

quint8 toggledFlags(quint8 current, int flag)
{
    // Tested first because 255 has every bit set: the XOR below would invert the flags instead of
    // clearing them.
    if (flag == kPlain)
        return 0;
    quint8 flags = current ^ quint8(flag);
    // After the XOR a set bit means this call turned it on. With superscript on, toggling
    // subscript gives both bits, and the next test then removes superscript.
    if (flag == LarkNode::Superscript && (flags & LarkNode::Superscript))
        flags &= ~quint8(LarkNode::Subscript);
    if (flag == LarkNode::Subscript && (flags & LarkNode::Subscript))
        flags &= ~quint8(LarkNode::Superscript);
    return flags;
}

void setStyleFlags(LarkNode &node, quint8 flags)
{
    node.format_flags = flags;
    if (node.formatRuns.isEmpty() && !node.text.isEmpty())
        node.formatRuns.append(FormatRun());
    // Every run gets the same flags, so style differences between runs are lost; family, size and
    // colour stay as they were.
    for (FormatRun &run : node.formatRuns) {
        run.styleMask |= RunSetsStyle;
        run.styleFlags = flags;
    }
}

// The reference points into node.formatRuns and is valid only until that list is changed.
FormatRun &baseRun(LarkNode &node)
{
    if (node.formatRuns.isEmpty())
        node.formatRuns.append(FormatRun());
    return node.formatRuns.first();
}

void setBaseFamily(LarkNode &node, const QString &family)
{
    FormatRun &run = baseRun(node);
    run.fontFamily = family;
    // Without this bit characterFormatOf and the painting of runs would ignore the family; the
    // size and colour setters set their bits for the same reason.
    run.styleMask |= RunSetsFamily;
}

void setBaseSize(LarkNode &node, int points)
{
    FormatRun &run = baseRun(node);
    run.fontSize = points;
    run.styleMask |= RunSetsSize;
}

void setBaseColor(LarkNode &node, const QColor &color)
{
    FormatRun &run = baseRun(node);
    run.colorR = color.red();
    run.colorG = color.green();
    run.colorB = color.blue();
    run.styleMask |= RunSetsColor;
}

quint8 flagsOf(const CharacterFormat &format)
{
    return quint8((format.bold ? LarkNode::Bold : 0) | (format.italic ? LarkNode::Italic : 0)
                  | (format.underline ? LarkNode::Underline : 0) | (format.strikeOut ? LarkNode::Strikethrough : 0)
                  | (format.superscript ? LarkNode::Superscript : 0) | (format.subscript ? LarkNode::Subscript : 0));
}

void applyCharacterFormat(LarkNode &node, const CharacterFormat &format)
{
    const quint8 flags = flagsOf(format);
    node.format_flags = flags;
    // Leaves before baseRun, which would otherwise insert a run into an item that has no
    // characters for it.
    if (node.text.isEmpty())
        return;
    FormatRun &run = baseRun(node);
    const QString family = format.font.family();
    run.fontFamily = family;
    // An empty family clears the bit, so the run goes back to the surrounding font. Only the base
    // run is written here; later runs keep their values.
    run.styleMask = family.isEmpty() ? run.styleMask & ~RunSetsFamily : run.styleMask | RunSetsFamily;
    // pointSize() is -1 for a font sized in pixels; that is stored as 0 with the bit cleared,
    // meaning no size of its own.
    const int size = format.font.pointSize();
    run.fontSize = size > 0 ? size : 0;
    run.styleMask = size > 0 ? run.styleMask | RunSetsSize : run.styleMask & ~RunSetsSize;
    run.styleFlags = flags;
    run.styleMask |= RunSetsStyle;
    // Black is the text's own colour: choosing it in the dialog takes the colour away.
    if (format.color.isValid() && format.color.rgb() != QColor(Qt::black).rgb()) {
        run.colorR = format.color.red();
        run.colorG = format.color.green();
        run.colorB = format.color.blue();
        run.styleMask |= RunSetsColor;
    } else {
        // -1 marks the absence of a colour, since 0 is a valid channel; readers test colorR >= 0
        // along with the mask bit.
        run.colorR = run.colorG = run.colorB = -1;
        run.styleMask &= ~RunSetsColor;
    }
}

CharacterFormat characterFormatOf(const LarkNode &node, const QFont &viewFont)
{
    CharacterFormat format;
    format.font = viewFont;
    const quint8 f = node.format_flags;
    format.bold = f & LarkNode::Bold;
    format.italic = f & LarkNode::Italic;
    format.underline = f & LarkNode::Underline;
    format.strikeOut = f & LarkNode::Strikethrough;
    format.superscript = f & LarkNode::Superscript;
    format.subscript = f & LarkNode::Subscript;
    // Black stands for no colour in the dialog. applyCharacterFormat turns it back into a cleared
    // colour, so an item without one stays that way when the choice is not touched.
    format.color = QColor(Qt::black);
    if (!node.formatRuns.isEmpty()) {
        const FormatRun &run = node.formatRuns.first();
        if ((run.styleMask & RunSetsFamily) && !run.fontFamily.isEmpty())
            format.font.setFamily(run.fontFamily);
        if ((run.styleMask & RunSetsSize) && run.fontSize > 0)
            format.font.setPointSize(run.fontSize);
        if ((run.styleMask & RunSetsColor) && run.colorR >= 0) {
            // A channel outside 0..255 gives an invalid colour, which applyCharacterFormat also
            // treats as none.
            if (run.colorR > 255 || run.colorG > 255 || run.colorB > 255 || run.colorG < 0 || run.colorB < 0)
                format.color = QColor();
            else
                format.color = QColor(run.colorR, run.colorG, run.colorB);
        }
    }
    return format;
}

quint8 touchedUpFlags(quint8 current, const TouchUpStyles &t)
{
    quint8 flags = current;
    // The mask bit decides whether a style changes and the bool decides to what. Mask 0x4 with
    // bold false removes bold; mask 0 changes nothing even with bold true. Mask bits and flag bits
    // are numbered differently, so each call names both.
    const auto take = [&](int maskBit, bool on, quint8 flag) {
        if (!(t.mask & maskBit))
            return;
        flags = on ? flags | flag : flags & ~flag;
    };
    take(0x4, t.bold, LarkNode::Bold);
    take(0x8, t.italic, LarkNode::Italic);
    take(0x10, t.underline, LarkNode::Underline);
    take(0x20, t.strikethrough, LarkNode::Strikethrough);
    take(0x80, t.superscript, LarkNode::Superscript);
    take(0x100, t.subscript, LarkNode::Subscript);
    // Superscript wins even if it was there before and the touch-up has just added subscript,
    // unlike toggledFlags, where the newer one wins.
    if ((flags & LarkNode::Superscript) && (flags & LarkNode::Subscript))
        flags &= ~quint8(LarkNode::Subscript);
    return flags;
}

QStringList withRecentFont(QStringList recent, const QString &family)
{
    if (family.isEmpty())
        return recent;
    // Old entries go before the new one is added, or it would be removed as well. The list is a
    // copy, so the caller's stays unchanged. "arial" on Arial, Courier New gives arial, Courier
    // New.
    recent.removeIf([&](const QString &name) { return name.compare(family, Qt::CaseInsensitive) == 0; });
    recent.prepend(family);
    // A loop rather than a single removal, so a longer list passed in is also cut to the limit.
    while (recent.size() > kRecentFontsMax)
        recent.removeLast();
    return recent;
}

QStringList baseFontFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New")};
}

QList<int> menuFontSizes()
{
    return {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 44, 48, 54, 60, 72, 80, 96};
}

QList<NamedColor> menuColors()
{
    // The values carry no alpha byte, which a QColor built from a QRgb ignores. The names are
    // string literals, so the pointers stay valid after the list is gone.
    return {{"Black", 0x000000},      {"Dark Red", 0x800000}, {"Dark Green", 0x008000}, {"Dark Yellow", 0x808000},
            {"Dark Blue", 0x000080},  {"Dark Magenta", 0x800080}, {"Dark Cyan", 0x008080}, {"Gray", 0xC0C0C0},
            {"Dark Gray", 0x808080},  {"Red", 0xFF0000},      {"Green", 0x00FF00},      {"Yellow", 0xFFFF00},
            {"Blue", 0x0000FF},       {"Magenta", 0xFF00FF}};
}

} // namespace itemformatting
