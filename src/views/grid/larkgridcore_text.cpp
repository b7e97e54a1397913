// Laying out and painting item text in LarkGridCore's one
// reusable text document.

#include "views/grid/larkgridcore.h"

#include "formatting/richtext.h"
#include "model/larkmodel.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

// Every caller starts here because the shared document still holds the last cell's text and
// formats. Colours and format runs go on afterwards, since setting the text replaces the content
// they would apply to.
void LarkGridCore::prepareTextDocument(QTextDocument &doc, const QFont &font, const QString &text, double width)
{
    doc.clear();
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrapModeForText(text));
    doc.setDefaultTextOption(option);
    // Narrow cells can ask for zero or less: a 3 pixel cell with 4 pixels of padding gives -1,
    // which QTextDocument reads as no width limit. One pixel is the least used.
    doc.setTextWidth(std::max(width, 1.0));
    doc.setPlainText(text);
}

// Merging changes only the foreground, so fonts, strikeout and backgrounds stay. It also replaces
// colours set by earlier runs, so whether this is called before or after applyFormatRuns decides
// which colour wins.
void LarkGridCore::setDocumentTextColor(QTextDocument &doc, const QColor &color)
{
    QTextCursor cursor(&doc);
    cursor.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setForeground(QBrush(color, Qt::SolidPattern));
    cursor.mergeCharFormat(f);
}

void LarkGridCore::layoutItemText(QTextDocument &doc, const QFont &font, const LarkNode &item, double width,
                                  const QColor &baseColor)
{
    prepareTextDocument(doc, font, item.text, width);
    insertAttachmentImages(doc, item.text, item.attachments, attachmentResourceName, true);
    // The cell's colour goes under the runs, so coloured runs keep their colour.
    if (baseColor.isValid())
        setDocumentTextColor(doc, baseColor);
    applyFormatRuns(doc, item.text, item.formatRuns, font, item.done);
}

QFont LarkGridCore::rowFont(int) const
{
    return font();
}

// Colours are laid down in layers and the last one wins: base colour, the item's runs, the done
// colour, then the selected colour. The font is taken from the painter, so the caller sets it
// first.
void LarkGridCore::drawFormattedText(QPainter &painter, QRect rect, const LarkNode *item, bool selected,
                                     QColor selectedTextColor, QColor textColor)
{
    if (!item)
        return;
    layoutItemText(m_textDocument, painter.font(), *item, rect.width(), textColor);
    if (item->done) {
        QTextCursor cursor(&m_textDocument);
        cursor.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setFontStrikeOut(true);
        f.setForeground(QBrush(palette().color(QPalette::Mid), Qt::SolidPattern));
        cursor.mergeCharFormat(f);
    }
    // Coming after the done step, this replaces its grey but leaves the strikeout. An invalid
    // colour leaves the text as the earlier layers made it.
    if (selected && selectedTextColor.isValid())
        setDocumentTextColor(m_textDocument, selectedTextColor);

    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    // The clip is in document coordinates, which start at 0,0 because the painter is moved to the
    // cell's corner before drawing.
    context.clip = QRectF(0, 0, rect.width(), rect.height());
    if (hasCrossItemTextSelection()) {
        // No row is passed in, so it is looked up from the middle of the rectangle. The id check
        // below drops the highlight when that row belongs to another item.
        const int row = rowAt(rect.center().y());
        int first = 0;
        int last = 0;
        if (row >= 0 && textSelectionRange(&first, &last) && row >= first && row <= last
            && rowId(row) == item->gid) {
            const QPair<int, int> span = rowTextSelectionSpan(row, int(item->text.size()));
            if (span.first != span.second) {
                QAbstractTextDocumentLayout::Selection selection;
                selection.cursor = QTextCursor(&m_textDocument);
                // The first call moves anchor and position together; the second keeps the anchor,
                // so the characters between them are selected. The offsets count characters of
                // item->text, so the document must keep the same positions.
                selection.cursor.setPosition(span.first);
                selection.cursor.setPosition(span.second, QTextCursor::KeepAnchor);
                selection.format.setBackground(palette().color(QPalette::Highlight));
                context.selections.append(selection);
            }
        }
    }
    painter.save();
    painter.translate(rect.topLeft());
    m_textDocument.documentLayout()->draw(&painter, context);
    painter.restore();
}

void LarkGridCore::drawFormattedValue(QPainter &painter, QRect rect, const QString &text,
                                      const QList<FormatRun> &runs, int alignment, bool wrap, bool selected,
                                      QColor textColor, QColor selectedTextColor)
{
    prepareTextDocument(m_textDocument, painter.font(), text, rect.width() - 4);
    QTextOption option(Qt::Alignment(alignment & Qt::AlignHorizontal_Mask));
    option.setWrapMode(!wrap ? QTextOption::NoWrap : wrapModeForText(text));
    // This replaces the left alignment set by prepareTextDocument. The text width stays, which
    // gives centred and right-aligned values an edge to align to.
    m_textDocument.setDefaultTextOption(option);
    setDocumentTextColor(m_textDocument, selected ? selectedTextColor : textColor);
    applyFormatRuns(m_textDocument, text, runs, painter.font(), false);
    // The runs may have brought their own colours over the first colouring, so a selected value is
    // coloured once more.
    if (selected)
        setDocumentTextColor(m_textDocument, selectedTextColor);

    const int docHeight = int(m_textDocument.size().height());
    int offset = 0;
    // With a height of 21 and text 14 high, the offset is (21 - 1 - 14) / 2 = 3. Text taller than
    // the cell gets 0, so its beginning stays visible.
    if (alignment & Qt::AlignVCenter)
        offset = std::max(0, (rect.height() - 1 - docHeight) / 2);

    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.clip = QRectF(0, 0, rect.width() - 4, rect.height() - 1);
    painter.save();
    // Unwrapped text can be wider than the cell; intersecting cuts it there while still respecting
    // a clip the caller has set.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.left() + 2, rect.top() + offset + 1);
    m_textDocument.documentLayout()->draw(&painter, context);
    painter.restore();
}

void LarkGridCore::paintCell(QPainter &painter, int row, QRect rect, bool selected, QColor textColor,
                             QColor selectedTextColor, const QFontMetrics &)
{
    if (!m_model || row < 0 || row >= rowCount())
        return;
    const LarkRowId id = m_rowIds.at(row);
    const LarkNode *item = isSentinelRowId(id) ? nullptr : m_model->item(id);
    if (!item)
        return;
    const QColor pen = selected ? selectedTextColor : textColor;
    // The highlight goes under the text, so it is painted first. QRect corners are inclusive: a
    // cell from 0 to 99 gives 2 to 97, or 96 pixels, the same width the text is wrapped to below.
    paintTextSelectionBackground(painter, row, QRect(QPoint(rect.left() + 2, rect.top() + 2),
                                                     QPoint(rect.right() - 2, rect.bottom())),
                                 item->text);
    prepareTextDocument(m_textDocument, painter.font(), item->text, rect.width() - 4);
    setDocumentTextColor(m_textDocument, pen);
    painter.save();
    painter.translate(rect.left() + 2, rect.top() + 2);
    m_textDocument.drawContents(&painter, QRectF(0, 0, rect.width() - 4, rect.height() - 2));
    painter.restore();
}

void LarkGridCore::drawPlainText(QPainter &painter, QRect rect, const QString &text, int indent, bool selected,
                                 QColor textColor, QColor selectedTextColor)
{
    const QColor pen = selected ? selectedTextColor : textColor;
    // The indent comes off the wrap width as well as moving the text: 200 pixels with an indent of
    // 20 leaves 176, starting at 22.
    prepareTextDocument(m_textDocument, painter.font(), text, rect.width() - indent - 4);
    setDocumentTextColor(m_textDocument, pen);
    painter.save();
    painter.translate(rect.left() + indent + 2, rect.top() + 2);
    m_textDocument.drawContents(&painter, QRectF(0, 0, rect.width() - indent - 4, rect.height() - 2));
    painter.restore();
}

void LarkGridCore::paintTextSelectionBackground(QPainter &painter, int row, QRect textRect, const QString &text)
{
    if (!hasCrossItemTextSelection() || text.isEmpty() || textRect.width() <= 0)
        return;
    // A negative row means the caller does not know it, so it is found from the rectangle's
    // middle.
    if (row < 0)
        row = rowAt(textRect.center().y());
    if (row < 0 || row >= rowCount())
        return;
    int first = 0;
    int last = 0;
    if (!textSelectionRange(&first, &last) || row < first || row > last)
        return;
    const QPair<int, int> span = rowTextSelectionSpan(row, int(text.size()));
    if (span.first != span.second)
        paintRangeBackgrounds(painter, textRect, text, {span}, palette().color(QPalette::Highlight));
}

// Ranges are character offsets with the end excluded. The text is laid out again here to find its
// lines, so wrap mode, font and width must agree with those of the drawn text or the backgrounds
// shift.
void LarkGridCore::paintRangeBackgrounds(QPainter &painter, QRect rect, const QString &text,
                                         const QList<QPair<int, int>> &ranges, QColor color)
{
    if (rect.width() <= 0)
        return;
    QTextLayout layout(text, painter.font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrapModeForText(text));
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        // QTextLayout does not stack its lines, so each is placed below the heights added up so
        // far.
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        for (const auto &range : ranges) {
            const int lo = std::max(range.first, line.textStart());
            const int hi = std::min(range.second, line.textStart() + line.textLength());
            if (lo >= hi)
                continue;
            const qreal a = line.cursorToX(lo);
            const qreal b = line.cursorToX(hi);
            // In right-to-left text the end lies left of the start, hence the minimum and the
            // absolute width. One pixel is the least drawn.
            painter.drawRect(QRectF(rect.left() + std::min(a, b), rect.top() + line.y(),
                                    std::max<qreal>(1, std::abs(b - a)), line.height()));
        }
    }
    painter.restore();
}
