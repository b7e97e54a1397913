#include "app/touchupeditor.h"

#include "formatting/characterformat.h"
#include "formatting/dialogs/dialogcharacterformat.h"
#include "storage/touchup.h"

#include <QApplication>
#include <QFontInfo>
#include <QObject>

namespace {

bool inByteRange(int c)
{
    return c >= 0 && c <= 255;
}

} // namespace

CharacterFormat characterFormatOfTouchUp(const TouchUp &t)
{
    // A touch-up without a family or size opens on the program's default
    // font, in its regular style.
    CharacterFormat format;
    format.font = QApplication::font();
    // The family the default font stands for, as the dialog lists it.
    format.font.setFamily(QFontInfo(format.font).family());
    if (!t.fontFamily.isEmpty())
        format.font.setFamily(t.fontFamily);
    if (t.fontSize > 0)
        format.font.setPointSize(t.fontSize);
    format.font.setWeight(t.bold ? QFont::Bold : QFont::Normal);
    format.font.setItalic(t.italic);
    format.font.setUnderline(t.underline);
    format.font.setStrikeOut(t.strikethrough);
    format.bold = t.bold;
    format.italic = t.italic;
    format.underline = t.underline;
    format.strikeOut = t.strikethrough;
    format.superscript = t.superscript;
    format.subscript = t.subscript;
    if (inByteRange(t.colorR) && inByteRange(t.colorG) && inByteRange(t.colorB))
        format.color = QColor(t.colorR, t.colorG, t.colorB);
    return format;
}

void takeCharacterFormat(TouchUp &t, const CharacterFormat &format, const CharacterFormat &shown)
{
    // What the touch-up applies: what it applied before, the styles ticked,
    // and whatever the user changed from what the dialog first showed. An
    // attribute the user left alone is not forced onto the text.
    int mask = t.formatMask;
    const auto style = [&mask](bool now, bool was, int bit) {
        if (now || now != was)
            mask |= bit;
    };
    style(format.bold, shown.bold, 0x4);
    style(format.italic, shown.italic, 0x8);
    style(format.underline, shown.underline, 0x10);
    style(format.strikeOut, shown.strikeOut, 0x20);
    style(format.superscript, shown.superscript, 0x80);
    style(format.subscript, shown.subscript, 0x100);
    t.fontFamily = format.font.family();
    t.fontSize = format.font.pointSize();
    t.bold = format.bold;
    t.italic = format.italic;
    t.underline = format.underline;
    t.strikethrough = format.strikeOut;
    t.superscript = format.superscript;
    t.subscript = format.subscript;
    t.colorR = format.color.red();
    t.colorG = format.color.green();
    t.colorB = format.color.blue();
    if (!t.fontFamily.isEmpty() && t.fontFamily.compare(shown.font.family(), Qt::CaseInsensitive) != 0)
        mask |= 0x1;
    if (t.fontSize > 0 && t.fontSize != shown.font.pointSize())
        mask |= 0x2;
    // Black counts as no colour.
    if (format.color.isValid() && format.color.rgb() != QColor(Qt::black).rgb())
        mask |= 0x40;
    else
        mask &= ~0x40;
    if (t.fontFamily.isEmpty())
        mask &= ~0x1;
    if (t.fontSize <= 0)
        mask &= ~0x2;
    t.formatMask = mask;
}

bool editTouchUp(QWidget *parent, TouchUp &touchUp)
{
    DialogCharacterFormat dialog(parent);
    dialog.setWindowTitle(QObject::tr("Edit Touch Up — %1").arg(touchUp.name));
    const CharacterFormat shown = characterFormatOfTouchUp(touchUp);
    dialog.setCharacterFormat(shown);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    takeCharacterFormat(touchUp, dialog.characterFormat(), shown);
    return true;
}
