// The rich-text side of the cell editor: building and dressing the text edit,
// the stored runs and images going in and coming back out, growing with the
// text, the search marks and the formatting commands.

#include "views/editor/larkcelleditor.h"

#include "formatting/richtext.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "views/editor/larkspellhighlighter.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// applySearchHighlight runs again on each change of the text, so a pattern that matches almost
// everywhere must not build an unlimited number of marks at every keystroke.
constexpr int kMaxSearchMarks = 500;

// The name is the link between an image in the document and its entry in pendingAttachments.
// setupTextEditor and registerPastedImage hand it out, and collectCommittedContent builds it again
// from the id, so the format must be the same for all three.
QString temporaryName(int id)
{
    return QStringLiteral("attachment://temp-%1").arg(id);
}

// What the editor shows for a stored image it cannot decode: a framed grey
// box of the image's size. The image itself stays one of the editor's
// attachments, so saving the item keeps it as the file holds it.
QImage unreadableImageStandIn(const Attachment &stored)
{
    // Each side is limited on its own: 600 by 100 becomes 256 by 100, and a missing size of 0
    // becomes 24. Both sides are at least 1, which keeps w - 1 and h - 1 below valid pixels.
    const int w = stored.width > 0 ? std::min(stored.width, 256) : 24;
    const int h = stored.height > 0 ? std::min(stored.height, 256) : 24;
    QImage box(w, h, QImage::Format_RGB32);
    box.fill(QColor(0xd0, 0xd0, 0xd0));
    for (int x = 0; x < w; ++x) {
        box.setPixel(x, 0, 0xff808080);
        box.setPixel(x, h - 1, 0xff808080);
    }
    for (int y = 0; y < h; ++y) {
        box.setPixel(0, y, 0xff808080);
        box.setPixel(w - 1, y, 0xff808080);
    }
    return box;
}

} // namespace

// The wrap mode is chosen from the text, so this has to run again after the text changes. The
// mode, the default option and the width are written only where they differ, because
// updateEditorHeight calls this on each change and writing them can lay out the whole document
// again.
void LarkCellEditor::applyWrapRule()
{
    if (!textEdit)
        return;
    textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    const QTextOption::WrapMode mode = wrapModeForText(textEdit->toPlainText());
    if (textEdit->wordWrapMode() != mode)
        textEdit->setWordWrapMode(mode);
    QTextDocument *doc = textEdit->document();
    QTextOption option = doc->defaultTextOption();
    if (option.wrapMode() != mode || option.alignment() != Qt::AlignLeft) {
        option.setWrapMode(mode);
        option.setAlignment(Qt::AlignLeft);
        doc->setDefaultTextOption(option);
    }
    const int viewportWidth = std::max(1, textEdit->viewport()->width());
    if (int(std::lround(doc->textWidth())) != viewportWidth)
        doc->setTextWidth(viewportWidth);
}

// Replaces just the stretch that differs, so formats and images on either side of it survive. From
// "red car" to "red bar" the prefix is 4 and the suffix 2, so only the "c" at position 4 is
// replaced. Returns false when no text field is being edited.
bool LarkCellEditor::adoptChangedText(const QString &text, int cursor)
{
    if (!editing || !textEdit)
        return false;
    QTextDocument *doc = textEdit->document();
    const bool wasBlocked = doc->blockSignals(true);
    const QString old = doc->toPlainText();
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(old.size(), text.size());
    while (prefix < shorter && old.at(prefix) == text.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The limit keeps the two ends from overlapping: from "aa" to "aaa" the prefix is 2, nothing
    // is left for the suffix, and one "a" is inserted at position 2.
    while (suffix < shorter - prefix && old.at(old.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    // Not one of the user's own edits: Ctrl+Z in the editor must not take it back.
    doc->setUndoRedoEnabled(false);
    QTextCursor change(doc);
    // The new characters take the format of the first one they replace.
    change.setPosition(int(std::min<qsizetype>(prefix + 1, old.size() - suffix)));
    // charFormat() describes the character before the cursor, hence prefix + 1 above. In a pure
    // insertion nothing is replaced; the position is then held at the insertion point, and the
    // character before it gives the format.
    const QTextCharFormat format = change.charFormat();
    change.setPosition(int(prefix));
    change.setPosition(int(old.size() - suffix), QTextCursor::KeepAnchor);
    change.insertText(text.mid(prefix, text.size() - suffix - prefix), format);
    // Switching undo off also emptied the undo stack, so Ctrl+Z reaches back to the adopted text
    // and no further.
    doc->setUndoRedoEnabled(true);
    QTextCursor at(doc);
    at.setPosition(std::clamp(cursor, 0, int(text.size())));
    textEdit->setTextCursor(at);
    // The highlighters follow the document's signals, which are blocked here, so they have to be
    // run by hand.
    for (QSyntaxHighlighter *highlighter : doc->findChildren<QSyntaxHighlighter *>())
        highlighter->rehighlight();
    doc->blockSignals(wasBlocked);
    // From here on originalValue is the adopted text, not the value the edit began with.
    originalValue = currentValue();
    textEdit->viewport()->update();
    return true;
}

// The order matters: the plain text goes in first, then runs, images and whole-item flags. The
// event filter and the contentsChanged connection come last, so loading does not set off
// updateEditorHeight. Without an outline, a model or the item, the text stays plain.
void LarkCellEditor::setupTextEditor(const QVariant &value, const QRect &cellRect)
{
    Q_UNUSED(cellRect);
    textEdit = new LarkTextEditImpl(this);
    new LarkSpellHighlighter(textEdit->document());
    textEdit->setFrameShape(QFrame::Box);
    textEdit->setContentsMargins(0, 0, 0, 0);
    textEdit->setGeometry(0, 0, width(), height());
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyWrapRule();
    textEdit->setTabChangesFocus(false);
    textEdit->setAcceptRichText(true);

    QWidget *parent = parentWidget();
    auto *grid = qobject_cast<LarkGridCore *>(parent);
    auto *outline = qobject_cast<LarkOutlineView *>(parent);
    const QFont font = grid ? grid->fontForItem(itemGid) : (parent ? parent->font() : QFont());
    textEdit->setFont(font);
    textEdit->document()->setDefaultFont(font);
    textEdit->document()->setDocumentMargin(0);

    const QPalette parentPalette = parent ? parent->palette() : QPalette();
    const QColor textColour = parentPalette.color(QPalette::Text);
    QColor background(255, 255, 224);
    if (outline && outline->effectiveBackgroundColor().isValid())
        background = outline->effectiveBackgroundColor();
    textEdit->setStyleSheet(QStringLiteral("QTextEdit { border: 1px solid black; background-color: %1; color: %2; "
                                           "padding-left: 3px; padding-top: 1px; }")
                                .arg(background.name(), textColour.name()));
    QPalette pal = textEdit->palette();
    pal.setColor(QPalette::Base, background);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, textColour);
        pal.setColor(group, QPalette::WindowText, textColour);
    }
    // The selection keeps its colours while the editor is not focused.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, parentPalette.color(QPalette::Highlight));
        pal.setColor(group, QPalette::HighlightedText, parentPalette.color(QPalette::HighlightedText));
    }
    textEdit->setPalette(pal);

    const QString text = value.toString();
    textEdit->setPlainText(text);
    // Needed a second time, because at the first call the text that decides the wrap mode was
    // still empty.
    applyWrapRule();
    applySearchHighlight();

    QTextCharFormat typing;
    typing.setFontFamilies({font.family()});
    // A font sized in pixels reports a point size of -1, which must not get into the format.
    if (font.pointSizeF() > 0)
        typing.setFontPointSize(font.pointSizeF());
    typing.setFontWeight(font.weight());
    typing.setFontItalic(font.italic());
    typing.setUnderlineStyle(font.underline() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    typing.setFontStrikeOut(font.strikeOut());
    textEdit->setCurrentCharFormat(typing);

    const LarkNode *node = outline && outline->model() ? outline->model()->item(itemGid) : nullptr;
    if (node) {
        QTextDocument *doc = textEdit->document();
        const QList<FormatRun> runs =
            folderGid != 0 ? outline->model()->folderValueFormatRuns(itemGid, folderGid) : node->formatRuns;
        applyFormatRuns(*doc, text, runs, font, false);
        if (folderGid == 0 && !node->attachments.isEmpty()) {
            insertAttachmentImages(
                *doc, text, node->attachments,
                [this](int, const Attachment &stored, QImage &image) {
                    if (image.isNull())
                        image = unreadableImageStandIn(stored);
                    // The stored attachment stays as it is. Its copy takes a number from the
                    // counter that registerPastedImage also uses, so a loaded and a pasted image
                    // cannot end up with the same name.
                    Attachment copy = stored;
                    copy.id = ++tempAttachmentId;
                    pendingAttachments.append(copy);
                    return temporaryName(copy.id);
                },
                true);
        }
        // The item's flags count only when it has no runs. They are merged, so family and size
        // stay, and superscript wins if both script flags are set.
        if (folderGid == 0 && node->format_flags != 0 && runs.isEmpty()) {
            QTextCharFormat whole;
            if (node->format_flags & LarkNode::Bold)
                whole.setFontWeight(700);
            if (node->format_flags & LarkNode::Italic)
                whole.setFontItalic(true);
            if (node->format_flags & LarkNode::Underline)
                whole.setUnderlineStyle(QTextCharFormat::SingleUnderline);
            if (node->format_flags & LarkNode::Strikethrough)
                whole.setFontStrikeOut(true);
            if (node->format_flags & LarkNode::Superscript)
                whole.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            else if (node->format_flags & LarkNode::Subscript)
                whole.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            QTextCursor all(doc);
            all.select(QTextCursor::Document);
            all.mergeCharFormat(whole);
        }
    }

    QTextCursor end = textEdit->textCursor();
    end.movePosition(QTextCursor::End);
    textEdit->setTextCursor(end);

    // Keys and focus changes arrive at the text field, mouse events at its viewport, so both need
    // the filter.
    textEdit->installEventFilter(this);
    textEdit->viewport()->installEventFilter(this);
    // The lower limit in updateEditorHeight, so it must be set before the first call.
    initialHeight = height();

    connect(textEdit->document(), &QTextDocument::contentsChanged, this, &LarkCellEditor::updateEditorHeight);
    updateEditorHeight();
    QTimer::singleShot(0, this, [guard = QPointer<LarkCellEditor>(this)] {
        if (guard)
            guard->updateEditorHeight();
    });
    textEdit->show();
    textEdit->setFocus(Qt::OtherFocusReason);
}

// The editor follows its text but does not shrink below initialHeight. With an initial height of
// 20, a document 33.6 high needs 34 + 4 = 38 and the editor grows; cut back to 12 high, it needs
// 16 and the editor returns to 20.
void LarkCellEditor::updateEditorHeight()
{
    if (!textEdit)
        return;
    applyWrapRule();
    applySearchHighlight();
    const int needed = int(std::lround(textEdit->document()->size().height())) + 4;
    const int newHeight = std::max(initialHeight, needed);
    // A keystroke that changes no height repaints only the editor itself: the
    // rows beneath stay where they are.
    bool moved = false;
    if (newHeight != height()) {
        resize(width(), newHeight);
        textEdit->resize(width(), newHeight);
        moved = true;
    }
    auto *grid = qobject_cast<LarkGridCore *>(parentWidget());
    // A row that already has the right height is not set again. An item without a row gives a
    // negative rowOf and is passed over.
    if (grid && itemGid != 0 && grid->rowOf(itemGid) >= 0
        && grid->rowHeight(grid->rowOf(itemGid)) != std::max(height(), grid->defaultRowHeight())) {
        grid->setItemRowHeight(itemGid, height());
        moved = true;
    }
    if (auto *outline = qobject_cast<LarkOutlineView *>(parentWidget()); outline && folderGid == 0) {
        // Blank text leaves the outline's setting as it was instead of switching it off.
        if (!textEdit->toPlainText().trimmed().isEmpty())
            outline->setItemFullText(itemGid, true);
        if (moved)
            outline->update();
    }
}

// The bytes are kept as they come and labelled PNG, so the caller must pass PNG data. The image
// has to go into the document under the returned name, or collectCommittedContent finds no match
// and drops it.
QString LarkCellEditor::registerPastedImage(const QByteArray &data, int imageWidth, int imageHeight)
{
    ++tempAttachmentId;
    Attachment a;
    a.id = tempAttachmentId;
    a.mimeType = QStringLiteral("image/png");
    a.data = data;
    a.width = imageWidth;
    a.height = imageHeight;
    pendingAttachments.append(a);
    return temporaryName(a.id);
}

// The runs of the text as it now is, and only the images it still holds, in
// the order they stand in the text.
void LarkCellEditor::collectCommittedContent()
{
    // Needs an existing text field. With images 1, 2 and 3 pending and a text that holds 3 and
    // then 1, pendingAttachments becomes 3, 1. Names that are not pending are skipped.
    const QTextDocument *doc = textEdit->document();
    committedRuns = collectFormatRuns(*doc, textEdit->font());
    QHash<QString, int> byName;
    for (int i = 0; i < pendingAttachments.size(); ++i)
        byName.insert(temporaryName(pendingAttachments.at(i).id), i);
    QList<Attachment> kept;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const auto found = byName.constFind(format.toImageFormat().name());
            // One fragment may hold several copies of the same image.
            if (found != byName.constEnd())
                for (int k = 0; k < it.fragment().length(); ++k)
                    kept.append(pendingAttachments.at(*found));
        }
    pendingAttachments = kept;
}

// The marks are extra selections laid over the view. They leave the document unchanged, so they
// stay out of the undo stack and the saved runs, and do not lead back here through
// contentsChanged.
void LarkCellEditor::applySearchHighlight()
{
    if (!textEdit)
        return;
    auto *grid = qobject_cast<LarkGridCore *>(parentWidget());
    // A search item of 0 puts marks in whichever item is open; any other value limits them to that
    // item.
    const bool on = grid && grid->isSearchHighlightOn() && grid->searchHighlightPattern().isValid()
        && (grid->searchHighlightItem() == 0 || grid->searchHighlightItem() == itemGid);
    if (!on || grid->searchHighlightPattern().pattern().isEmpty()) {
        if (!textEdit->extraSelections().isEmpty())
            textEdit->setExtraSelections({});
        return;
    }
    QList<QTextEdit::ExtraSelection> marks;
    const QString text = textEdit->toPlainText();
    QRegularExpressionMatchIterator it = grid->searchHighlightPattern().globalMatch(text);
    while (it.hasNext() && marks.size() < kMaxSearchMarks) {
        const QRegularExpressionMatch m = it.next();
        // A pattern such as x* also matches with no length at all. Such a match has nothing to
        // paint and does not count towards the limit.
        if (m.capturedStart() < 0 || m.capturedLength() <= 0)
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(textEdit->document());
        mark.cursor.setPosition(int(m.capturedStart()));
        mark.cursor.setPosition(int(m.capturedEnd()), QTextCursor::KeepAnchor);
        mark.format.setBackground(QColor(255, 235, 120));
        marks.append(mark);
    }
    textEdit->setExtraSelections(marks);
}

// ---- formatting commands -------------------------------------------------------------

void LarkCellEditor::mergeFormat(const QTextCharFormat &format)
{
    // A merge changes just the properties set in the format. With a selection it changes the
    // selected text, otherwise the format of what is typed next.
    if (!editing || !textEdit)
        return;
    QTextCursor cursor = textEdit->textCursor();
    if (cursor.hasSelection()) {
        cursor.mergeCharFormat(format);
        textEdit->setTextCursor(cursor);
    } else {
        textEdit->mergeCurrentCharFormat(format);
    }
}

void LarkCellEditor::applyTextColor(const QColor &colour)
{
    QTextCharFormat f;
    f.setForeground(colour);
    mergeFormat(f);
}

void LarkCellEditor::applyFontFamily(const QString &family)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    mergeFormat(f);
}

void LarkCellEditor::applyFontSize(int size)
{
    QTextCharFormat f;
    f.setFontPointSize(size);
    mergeFormat(f);
}

void LarkCellEditor::applyCharacterFormat(bool bold, bool italic, quint8 underlineStyle, bool strikeOut,
                                          bool superscript, bool subscript)
{
    // The false values are written too, so this replaces the earlier style instead of adding to
    // it. underlineStyle is cast unchecked and must be a value of the Qt enum.
    QTextCharFormat f;
    f.setFontWeight(bold ? 700 : 400);
    f.setFontItalic(italic);
    f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(underlineStyle));
    f.setFontStrikeOut(strikeOut);
    f.setVerticalAlignment(superscript ? QTextCharFormat::AlignSuperScript
                                       : subscript ? QTextCharFormat::AlignSubScript
                                                   : QTextCharFormat::AlignNormal);
    mergeFormat(f);
}

// One state, read at the cursor, decides for the whole selection, so a mix of bold and plain text
// comes out uniform. A flag without a case, such as 8, changes nothing.
void LarkCellEditor::toggleFormatFlag(quint8 flag)
{
    if (!editing || !textEdit)
        return;
    const QTextCharFormat at = textEdit->textCursor().charFormat();
    QTextCharFormat f;
    switch (flag) {
    case 1: {
        // A weight of 600 still becomes 700; from 700 up it goes back to 400.
        const int weight = at.hasProperty(QTextFormat::FontWeight) ? at.fontWeight() : 400;
        f.setFontWeight(weight >= 700 ? 400 : 700);
        break;
    }
    case 2:
        f.setFontItalic(!at.fontItalic());
        break;
    case 4:
        // Any underline style counts as on, so a wavy one is removed, not turned into a single
        // line.
        f.setUnderlineStyle(at.underlineStyle() == QTextCharFormat::NoUnderline ? QTextCharFormat::SingleUnderline
                                                                                 : QTextCharFormat::NoUnderline);
        break;
    case 16:
        f.setFontStrikeOut(!at.fontStrikeOut());
        break;
    case 32:
        // Superscript and subscript share one property, so switching one on switches the other
        // off.
        f.setVerticalAlignment(at.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                   ? QTextCharFormat::AlignNormal
                                   : QTextCharFormat::AlignSuperScript);
        break;
    case 64:
        f.setVerticalAlignment(at.verticalAlignment() == QTextCharFormat::AlignSubScript
                                   ? QTextCharFormat::AlignNormal
                                   : QTextCharFormat::AlignSubScript);
        break;
    // A merge cannot take a property away, so the reset writes neutral values and the family and
    // size of the editor's own font.
    case 255: {
        const QFont base = textEdit->font();
        f.setFontWeight(400);
        f.setFontItalic(false);
        f.setUnderlineStyle(QTextCharFormat::NoUnderline);
        f.setFontStrikeOut(false);
        f.setVerticalAlignment(QTextCharFormat::AlignNormal);
        f.setForeground(QBrush());
        if (base.pointSizeF() > 0)
            f.setFontPointSize(base.pointSizeF());
        f.setFontFamilies({base.family()});
        break;
    }
    default:
        return;
    }
    mergeFormat(f);
}

void LarkCellEditor::insertLineBreak()
{
    if (!editing || !textEdit)
        return;
    QTextCursor cursor = textEdit->textCursor();
    // The newline starts a new block in the document, and toPlainText gives it back as a newline.
    // Selected text is replaced.
    cursor.insertText(QStringLiteral("\n"));
    textEdit->setTextCursor(cursor);
}
