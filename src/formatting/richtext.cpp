/*
 * Carries formatting between stored runs and a QTextDocument, in both directions, and puts images
 * where the text has U+FFFC. Everything rests on index i of the text being position i of the
 * document, so images replace placeholders one character for one. A run has no length: it reaches
 * to the start of the next run, which shapes both the applying and the collecting. The last
 * functions choose a wrap mode from the longest stretch without a break.
 */
#include "formatting/richtext.h"

#include <QFont>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace {

constexpr QChar placeholder(0xFFFC);

bool isBreakCharacter(QChar c)
{
    return c.isSpace() || c == u'-' || c == u'/' || c == u'\\';
}

// A stored colour, or an invalid one when a channel is outside 0..255.
QColor runColor(const FormatRun &run)
{
    auto inRange = [](qint32 v) { return v >= 0 && v <= 255; };
    if (!inRange(run.colorR) || !inRange(run.colorG) || !inRange(run.colorB))
        return QColor();
    return QColor(run.colorR, run.colorG, run.colorB);
}

// Only properties whose mask bit is set go into the format. The caller merges it, and a merge
// leaves absent properties alone, so a run that sets just a colour keeps the font already there.
QTextCharFormat formatOfRun(const FormatRun &run, const QFont &baseFont, bool strikeAll)
{
    QTextCharFormat f;
    if (run.styleMask & RunSetsFamily)
        f.setFontFamilies(QStringList{run.fontFamily});
    // A run that claims a size but holds 0 or less gets the base font's size.
    if (run.styleMask & RunSetsSize)
        f.setFontPointSize(run.fontSize > 0 ? run.fontSize : baseFont.pointSizeF());
    if (run.styleMask & RunSetsStyle) {
        // The normal weight is written out as well, so a run can switch off a bold that the
        // document already has; the other styles work the same way.
        f.setFontWeight(run.styleFlags & RunBold ? 700 : 400);
        f.setFontItalic(run.styleFlags & RunItalic);
        f.setFontUnderline(run.styleFlags & RunUnderline);
        f.setFontStrikeOut((run.styleFlags & RunStrikeOut) || strikeAll);
        // Superscript wins if a run carries both flags.
        if (run.styleFlags & RunSuperscript)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (run.styleFlags & RunSubscript)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else
            f.setVerticalAlignment(QTextCharFormat::AlignNormal);
    }
    // A channel out of range would paint as black; such a colour is left out
    // so the text keeps the colour it has.
    if ((run.styleMask & RunSetsColor) && run.colorR >= 0) {
        const QColor c = runColor(run);
        if (c.isValid())
            f.setForeground(QBrush(c, Qt::SolidPattern));
    }
    return f;
}

} // namespace

void applyFormatRuns(QTextDocument &doc, const QString &text, const QList<FormatRun> &runs,
                     const QFont &baseFont, bool strikeAll)
{
    const qsizetype length = text.size();
    const int last = doc.characterCount() - 1; // the final paragraph mark is not text
    // The text and the document may differ in length; the smaller bound keeps the cursor on
    // existing characters. A document holding "abc" counts 4 characters, so last is 3.
    const qsizetype end = std::min<qsizetype>(length, last);
    QTextCursor cursor(&doc);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const FormatRun &run = runs.at(i);
        // Stopping here relies on the runs being in ascending order.
        if (run.charPos >= length)
            break;
        const qsizetype from = std::max<qsizetype>(0, run.charPos);
        // Runs at 0 and 5 over eight characters cover [0, 5) and [5, 8). Of two runs at one
        // position the first gets an empty stretch and is skipped, so the later one takes effect.
        qsizetype to = i + 1 < runs.size() ? runs.at(i + 1).charPos : length;
        to = std::min(to, end);
        if (to <= from)
            continue;
        // The first call drops any earlier selection and sets the anchor; the second extends the
        // selection from there.
        cursor.setPosition(int(from));
        cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formatOfRun(run, baseFont, strikeAll));
    }
}

QList<FormatRun> collectFormatRuns(const QTextDocument &doc, const QFont &baseFont)
{
    const QString baseFamily = baseFont.family();
    // Sizes are compared and stored as whole points, so 10.5 over a base of 10 does not count as
    // different.
    const int baseSize = int(baseFont.pointSizeF());
    const bool baseBold = baseFont.weight() >= QFont::Bold;
    const bool baseItalic = baseFont.italic();
    const bool baseUnderline = baseFont.underline();
    const bool baseStrike = baseFont.strikeOut();

    QList<FormatRun> runs;
    // Runs are collected for every text fragment and kept only if at least one of them differs
    // from the base font.
    bool formatted = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            // An image gets no run of its own; its position falls under the run before it.
            if (f.isImageFormat())
                continue;
            // A property missing from the fragment means the text shows the base font's value, not
            // Qt's default for that property. The flags have to give the full style, because every
            // collected run sets the style bit.
            const bool bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= 700 : baseBold;
            const bool italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : baseItalic;
            const bool underline = f.hasProperty(QTextFormat::TextUnderlineStyle)
                                           || f.hasProperty(QTextFormat::FontUnderline)
                                       ? f.fontUnderline()
                                       : baseUnderline;
            const bool strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : baseStrike;
            const auto align = f.hasProperty(QTextFormat::TextVerticalAlignment) ? f.verticalAlignment()
                                                                                 : QTextCharFormat::AlignNormal;
            const QStringList families = f.fontFamilies().toStringList();
            const QString family = families.isEmpty() ? QString() : families.first();
            const bool familyDiffers = !family.isEmpty() && family != baseFamily;
            const double size = f.fontPointSize();
            const bool sizeDiffers = size > 0 && int(size) != baseSize;
            QColor color;
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = f.foreground().color();
                // Black counts as the text's own colour and is not stored, so text painted black
                // explicitly still counts as plain.
                if (c.isValid() && c.rgb() != QColor(Qt::black).rgb())
                    color = c;
            }

            FormatRun run;
            // The position is counted in the whole document, with one character for each break
            // between blocks.
            run.charPos = fragment.position();
            run.styleMask = RunSetsStyle;
            if (familyDiffers) {
                run.styleMask |= RunSetsFamily;
                run.fontFamily = family;
            }
            if (sizeDiffers) {
                run.styleMask |= RunSetsSize;
                run.fontSize = int(size);
            }
            run.styleFlags = (bold ? RunBold : 0) | (italic ? RunItalic : 0) | (underline ? RunUnderline : 0)
                             | (strike ? RunStrikeOut : 0)
                             | (align == QTextCharFormat::AlignSuperScript ? RunSuperscript : 0)
                             | (align == QTextCharFormat::AlignSubScript ? RunSubscript : 0);
            if (color.isValid()) {
                run.styleMask |= RunSetsColor;
                run.colorR = color.red();
                run.colorG = color.green();
                run.colorB = color.blue();
            }
            const bool alignDiffers = align == QTextCharFormat::AlignSuperScript
                                      || align == QTextCharFormat::AlignSubScript;
            if (bold != baseBold || italic != baseItalic || underline != baseUnderline || strike != baseStrike
                || alignDiffers || familyDiffers || sizeDiffers || color.isValid())
                formatted = true;
            runs.append(run);
        }
    }
    // Plain text gets no runs at all. Once one fragment differs, the plain ones must stay too:
    // with "ab" bold and "cd" plain, dropping the run at 2 would let the bold reach the end.
    if (!formatted)
        runs.clear();
    return runs;
}

void insertAttachmentImages(QTextDocument &doc, const QString &text, const QList<Attachment> &attachments,
                            const AttachmentNamer &name, bool blankMissing)
{
    if (attachments.isEmpty() && !blankMissing)
        return;
    QTextCursor cursor(&doc);
    // Can be read once, before the loop, because each replacement puts in exactly one character
    // and the length never changes.
    const int last = doc.characterCount() - 1;
    qsizetype k = 0;
    for (qsizetype i = 0; i < text.size() && i < last; ++i) {
        if (text.at(i) != placeholder)
            continue;
        const bool exists = k < attachments.size();
        // No attachments are left, so later placeholders would find none either and stay as they
        // are.
        if (!exists && !blankMissing)
            break;
        QImage image;
        QString resource;
        if (exists) {
            const Attachment &a = attachments.at(k);
            // Data that cannot be decoded gives a null image, which is tested below.
            image = QImage::fromData(a.data);
            // The name must be settled first, as it serves both as the resource's URL and as the
            // name the image format looks up. Without a namer the default by id is used.
            resource = name ? name(int(k), a, image) : attachmentResourceName(int(k), a, image);
            if (!image.isNull())
                doc.addResource(QTextDocument::ImageResource, QUrl(resource), image);
        }
        cursor.setPosition(int(i));
        cursor.setPosition(int(i + 1), QTextCursor::KeepAnchor);
        // A blank is used for a missing attachment, and for an undecodable one only when
        // blankMissing is set. Otherwise the undecodable one still gets an image format, which
        // keeps its stored width and height.
        if (!exists || (image.isNull() && blankMissing)) {
            cursor.insertText(QStringLiteral(" "));
        } else {
            const Attachment &a = attachments.at(k);
            QTextImageFormat f;
            f.setName(resource);
            // A size of 0 or less is left unset, so the image's own size applies.
            if (a.width > 0)
                f.setWidth(a.width);
            if (a.height > 0)
                f.setHeight(a.height);
            cursor.insertImage(f);
        }
        // An attachment that could not be decoded uses up its index as well, which keeps the
        // following images with their own placeholders.
        if (exists)
            ++k;
    }
}

// The id alone makes the name, so ids must differ within a document: a second resource added under
// the same name replaces the first.
QString attachmentResourceName(int, const Attachment &attachment, QImage &)
{
    return QStringLiteral("attachment://%1").arg(attachment.id);
}

bool hasLongUnbrokenRun(const QString &text)
{
    int run = 0;
    for (QChar c : text) {
        if (isBreakCharacter(c)) {
            // The limit is 48 characters without a break; the 49th returns true. Counting is in
            // UTF-16 units, so a character outside the basic plane counts as two.
            run = 0;
        } else if (++run > 48) {
            return true;
        }
    }
    return false;
}

QTextOption::WrapMode wrapModeForText(const QString &text)
{
    // Plain word wrap would let a long path or key run past the edge. The other mode still prefers
    // word boundaries and breaks inside a word only when it has to.
    return hasLongUnbrokenRun(text) ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
}
