#include "app/touchupeditor.h"

#include "formatting/characterformat.h"
#include "formatting/dialogs/dialogcharacterformat.h"
#include "storage/touchup.h"

#include <QObject>

namespace {

bool inByteRange(int c)
{
    return c >= 0 && c <= 255;
}

} // namespace

CharacterFormat characterFormatOfTouchUp(const TouchUp &t)
{
    CharacterFormat format;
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

void takeCharacterFormat(TouchUp &t, const CharacterFormat &format)
{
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
    t.formatMask = 0x1BC;
    if (format.color.rgb() != QColor(Qt::black).rgb())
        t.formatMask |= 0x40;
    if (!t.fontFamily.isEmpty())
        t.formatMask |= 0x1;
    if (t.fontSize > 0)
        t.formatMask |= 0x2;
}

bool editTouchUp(QWidget *parent, TouchUp &touchUp)
{
    DialogCharacterFormat dialog(parent);
    dialog.setWindowTitle(QObject::tr("Edit Touch Up — %1").arg(touchUp.name));
    dialog.setCharacterFormat(characterFormatOfTouchUp(touchUp));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    takeCharacterFormat(touchUp, dialog.characterFormat());
    return true;
}
