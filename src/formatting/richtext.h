#pragma once

#include "model/attachment.h"
#include "model/formatrun.h"

#include <QList>
#include <QString>
#include <QTextOption>

#include <functional>

class QFont;
class QImage;
class QTextDocument;

// The stored form of item text (plain text, format runs, attachments whose
// images stand in the text as U+FFFC) carried into a QTextDocument and back.
// Painting, the cell editor and the notes view all lay text out through these,
// so an item looks the same wherever it is shown.

// Bits of FormatRun::styleMask.
enum FormatRunMask : qint32 {
    RunSetsFamily = 1,
    RunSetsSize = 2,
    RunSetsStyle = 4,
    RunSetsColor = 8,
};

// Bits of FormatRun::styleFlags (the same values as an item's format flags).
enum FormatRunStyle : qint32 {
    RunBold = 1,
    RunItalic = 2,
    RunUnderline = 4,
    RunStrikeOut = 16,
    RunSuperscript = 32,
    RunSubscript = 64,
};

// Merges one character format per run over the document, which already holds
// text. A run reaches to the next run's start, the last one to the end of the
// text; runs from the text's end on are ignored. A run sets only what its mask
// names. strikeAll strikes out every run that sets the style bits (a done item).
void applyFormatRuns(QTextDocument &doc, const QString &text, const QList<FormatRun> &runs,
                     const QFont &baseFont, bool strikeAll);

// One run per text fragment of the document (images make none), or nothing at
// all when no fragment differs from the base font.
QList<FormatRun> collectFormatRuns(const QTextDocument &doc, const QFont &baseFont);

// Names the image resource of the ordinal-th placeholder; may replace the
// decoded image (a null one adds no resource).
using AttachmentNamer = std::function<QString(int ordinal, const Attachment &, QImage &image)>;

// Puts the k-th attachment's image at the k-th U+FFFC of the text, one
// character for one, so run positions stay valid. With blankMissing a
// placeholder that has no attachment, or whose image does not decode, becomes
// a space; without it the walk stops at the first placeholder past the
// attachments and an undecodable image is still inserted under its name.
void insertAttachmentImages(QTextDocument &doc, const QString &text, const QList<Attachment> &attachments,
                            const AttachmentNamer &name, bool blankMissing);

// "attachment://<id>": the resource name painting uses.
QString attachmentResourceName(int ordinal, const Attachment &attachment, QImage &image);

// True when the text holds more than 48 characters in a row none of which is
// white space, '-', '/' or '\\': such a run (a path, a link) cannot wrap at
// word boundaries.
bool hasLongUnbrokenRun(const QString &text);

// WrapAtWordBoundaryOrAnywhere for a text with a long unbroken run, else WordWrap.
QTextOption::WrapMode wrapModeForText(const QString &text);
