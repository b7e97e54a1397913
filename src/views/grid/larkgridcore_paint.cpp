// The paint pass of LarkGridCore: background, title band, column titles and
// header buttons, then the shown rows, ruled lines, column lines and guides.

#include "views/grid/larkgridcore.h"
#include "views/grid/ganttcolumn.h"

#include "model/larkmodel.h"
#include "views/grid/gridcolorsource.h"
#include "views/grid/thinline.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

// Selects a line edit's whole text on a click, so a search can be retyped at once.
class ClickSelectAllFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                edit->selectAll();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The line edit answers Return with returnPressed and passes the key on; the
// box stops it there, so that the grid under it never takes it for an insert.
class SearchReturnStop : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

const GridColorSource *colorSourceOf(const QWidget *w)
{
    return dynamic_cast<const GridColorSource *>(w->window());
}

} // namespace

QColor LarkGridCore::effectiveBackgroundColor() const
{
    if (m_backgroundColor.isValid())
        return m_backgroundColor;
    if (m_defaultBackgroundColor.isValid())
        return m_defaultBackgroundColor;
    return QColor(255, 255, 224);
}

QColor LarkGridCore::effectiveGridLineColor() const
{
    return m_gridLineColor.isValid() ? m_gridLineColor : QColor(0, 255, 255);
}

QColor LarkGridCore::selectedTextColor() const
{
    if (const GridColorSource *source = colorSourceOf(this)) {
        const QColor c = source->gridSelectTextColor();
        if (c.isValid() && c.rgb() != qRgb(255, 255, 255))
            return c;
    }
    const QColor text = palette().color(QPalette::Text);
    return QColor(255 - text.red(), 255 - text.green(), 255 - text.blue());
}

QColor LarkGridCore::dragBarColor() const
{
    if (const GridColorSource *source = colorSourceOf(this)) {
        const QColor c = source->gridDragBarColor();
        if (c.isValid())
            return c;
    }
    return Qt::black;
}

void LarkGridCore::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const int viewport = width() - scrollBarWidthIfVisible();
    painter.fillRect(rect(), effectiveBackgroundColor());
    paintLabelColumn(painter, viewport);
    if (!m_notepadHeaderMode && m_searchCombo)
        m_searchCombo->hide();
    paintHeader(painter, viewport);

    measureVisibleRows();
    const int band = titleBandHeight();
    const int header = headerHeight();
    const int h = height();
    painter.save();
    painter.setClipRect(QRect(QPoint(0, header), QPoint(width() - 1, h - 1)));
    paintRows(painter, viewport);

    const QColor gridLine = effectiveGridLineColor();
    if (m_leftMargin == 0 && m_gridLinesShown && trailingEmptyItemCount() < 1) {
        const int r = defaultRowHeight();
        const int bottom = rowCount() > 0 ? header + contentHeight() - scrollOffset() : header;
        painter.setPen(gridLine);
        for (int y = bottom - 1 + r; y < h; y += r)
            drawThinLine(painter, 0, y, viewport, y);
    }
    paintDropIndicator(painter, viewport);
    painter.restore();

    if (m_folderColumnsShown && columnCount() >= 2) {
        int bottom = h;
        if (m_columnLinesToLastRow && rowCount() > 0)
            bottom = header + contentHeight() - scrollOffset();
        if (bottom > header) {
            painter.setPen(palette().color(QPalette::Text));
            const int last = m_gridLinesShown ? columnCount() - 1 : 1;
            for (int c = 0; c < last; ++c) {
                const int w = columnWidth(c);
                if (w <= 0)
                    continue;
                const int x = columnX(c) + w;
                if (x > 0 && x < viewport)
                    drawThinLine(painter, x, header, x, bottom);
            }
        }
    }
    if (m_resizingColumn >= 0 && m_resizeGuideX >= 0) {
        QPen pen(dragBarColor(), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        drawThinLine(painter, m_resizeGuideX, band, m_resizeGuideX, h);
    }
    // The outline itself holding the keys (no cell editor open) shows the
    // style's focus frame round its rows.
    if (hasFocus()) {
        painter.setClipping(false);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(QPoint(1, header + 1), QPoint(viewport - 2, h - 2));
        focus.backgroundColor = effectiveBackgroundColor();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void LarkGridCore::paintHeader(QPainter &painter, int viewport)
{
    const int band = titleBandHeight();
    const int titles = columnTitleRowHeight();
    const int header = band + titles;
    const QPalette &pal = palette();
    if (band > 0) {
        painter.fillRect(QRect(QPoint(0, 0), QPoint(width() - 1, band - 1)), pal.color(QPalette::Button));
        painter.setPen(pal.color(QPalette::ButtonText));
        m_filterButtonRect = QRect();
        painter.drawText(QRect(QPoint(10, 0), QPoint(viewport - 1 - 10, band - 1)), Qt::AlignLeft | Qt::AlignVCenter,
                         m_headerTitle);
        if (m_filterButtonShown) {
            const QString label = m_filterActive ? tr("Filtered") : tr("Filter");
            const QFontMetrics fm = painter.fontMetrics();
            const int t = fm.horizontalAdvance(m_headerTitle);
            const int f = fm.horizontalAdvance(label);
            m_filterButtonRect = QRect(QPoint(t + 18, 2), QPoint(t + f + 29, band - 4));
            const QRect r = m_filterButtonRect;
            painter.fillRect(r, pal.color(m_filterActive ? QPalette::Highlight : QPalette::Button));
            painter.setPen(pal.color(QPalette::Light));
            drawThinLine(painter, r.left(), r.top(), r.right() - 1, r.top());
            drawThinLine(painter, r.left(), r.top(), r.left(), r.bottom() - 1);
            painter.setPen(pal.color(QPalette::Mid));
            drawThinLine(painter, r.right(), r.top(), r.right(), r.bottom());
            drawThinLine(painter, r.left(), r.bottom(), r.right(), r.bottom());
            painter.setPen(pal.color(m_filterActive ? QPalette::HighlightedText : QPalette::ButtonText));
            painter.drawText(r, Qt::AlignCenter, label);
        }
        painter.setPen(Qt::black);
        drawThinLine(painter, 0, band - 1, viewport, band - 1);
    }
    if (titles <= 0)
        return;

    painter.fillRect(QRect(QPoint(0, band), QPoint(viewport - 1, band + titles - 1)), pal.color(QPalette::Button));
    painter.setFont(font());
    painter.setPen(pal.color(QPalette::ButtonText));
    m_hiliteButtonRect = m_acceptButtonRect = m_cancelButtonRect = QRect();
    if (!m_notepadHeaderMode && m_searchCombo)
        m_searchCombo->hide();
    for (int c = 0; c < columnCount(); ++c)
        paintColumnTitle(painter, c, band, titles, 0, viewport, viewport);
    painter.setFont(font());
    painter.setPen(Qt::black);
    drawThinLine(painter, 0, header - 1, viewport, header - 1);
    for (int c = 0; c + 1 < columnCount(); ++c) {
        const int w = columnWidth(c);
        if (w <= 0)
            continue;
        const int x = columnX(c) + w;
        if (x > 0 && x < viewport)
            drawThinLine(painter, x, band, x, header);
    }

    if (isColumnScrolling()) {
        const int visible = visibleFolderColumnCount();
        const QRect left(QPoint(viewport - 33, band + 1), QPoint(viewport - 18, band + titles - 2));
        const QRect right(QPoint(viewport - 17, band + 1), QPoint(viewport - 2, band + titles - 2));
        const bool canLeft = m_firstScrolledColumn >= 1;
        const bool canRight = m_firstScrolledColumn < columnCount() - visible - 1;
        for (int i = 0; i < 2; ++i) {
            const QRect &r = i == 0 ? left : right;
            painter.fillRect(r, pal.color(QPalette::Button));
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            const QPoint c = r.center();
            const int dir = i == 0 ? 1 : -1;
            const QPolygon arrow{QPoint(c.x() - 3 * dir, c.y()), QPoint(c.x() + 2 * dir, c.y() - 4),
                                 QPoint(c.x() + 2 * dir, c.y() + 4)};
            const bool enabled = i == 0 ? canLeft : canRight;
            painter.setPen(enabled ? QColor(Qt::black) : pal.color(QPalette::Mid));
            painter.setBrush(enabled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            painter.drawPolygon(arrow);
        }
        painter.setBrush(Qt::NoBrush);
    }
    if (m_columnDropActive && m_columnDropIndex >= 1) {
        const int x = m_columnDropIndex < columnCount()
                          ? columnX(m_columnDropIndex)
                          : columnX(columnCount() - 1) + columnWidth(columnCount() - 1);
        painter.setPen(QPen(dragBarColor(), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        drawThinLine(painter, x, band, x, header);
    }
}

void LarkGridCore::paintColumnTitle(QPainter &painter, int column, int top, int height, int minLeft, int clipRight,
                                    int viewportRight)
{
    const GridColumn &col = m_columns.at(column);
    const int x = columnX(column);
    const int w = columnWidth(column);
    if (w <= 0 || x == -9999)
        return;
    const int textLeft = std::max(x + (column == 0 ? 10 : 4), minLeft);
    const int textRight = std::min(x + w - 2, clipRight);
    const bool collapsed = column > 0 && col.isFolderColumn() && !m_expandedColumns.contains(LarkGid(col.folderGid));
    const bool marker = collapsed && w > 11;
    if (textRight <= textLeft && !marker)
        return;

    QString title;
    if (col.folderGid == GridColumn::GanttColumn && col.ganttChartStart.isValid() && col.ganttChartEnd.isValid()) {
        if (textRight > textLeft)
            paintGanttScale(painter, QRect(QPoint(x, top), QPoint(x + w - 1, top + height - 1)), col);
    } else {
        title = columnTitle(column);
        if (collapsed)
            title = title.left(1);
    }
    if (!title.isEmpty() && textRight > textLeft) {
        const QRect r(QPoint(textLeft, top), QPoint(std::max(textRight, textLeft) - 1, top + height - 1));
        int flags = column == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
        QString shown = title;
        if (m_wrapColumnTitles && !m_compactHeader) {
            flags |= Qt::TextWordWrap | Qt::TextWrapAnywhere;
        } else {
            shown = painter.fontMetrics().elidedText(title, Qt::ElideRight, r.width());
            if (shown.isEmpty() && r.width() > 0)
                shown = title.left(1);
        }
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
        painter.drawText(r, flags, shown);
        painter.restore();
    }
    if (marker) {
        const int right = std::min(x + w, clipRight) - 3;
        const int left = std::min(x + w, clipRight) - 11;
        const int mTop = top + std::max(1, height - 9);
        const int bottom = mTop + 7;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::ButtonText));
        painter.drawPolygon(QPolygon{QPoint(right, mTop), QPoint(right, bottom), QPoint(left, bottom)});
        painter.restore();
    }
    if (m_notepadHeaderMode && column == 0 && top == 0) {
        const int titleWidth = painter.fontMetrics().horizontalAdvance(title) + 8;
        const int right = std::min(viewportRight, x + w) - 2;
        // Right to left the title stands at the right end (its left alignment
        // turns round), so the buttons start at the left and stop short of it.
        if (painter.layoutDirection() == Qt::RightToLeft)
            paintHeaderButtons(painter, textLeft, 0, height, std::min(right, textRight - titleWidth));
        else
            paintHeaderButtons(painter, titleWidth + textLeft, 0, height, right);
    }
}

void LarkGridCore::ensureSearchCombo()
{
    if (m_searchCombo)
        return;
    m_searchCombo = new QComboBox(this);
    m_searchCombo->setEditable(true);
    m_searchCombo->setInsertPolicy(QComboBox::NoInsert);
    m_searchCombo->setFocusPolicy(Qt::ClickFocus);
    QLineEdit *edit = m_searchCombo->lineEdit();
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->installEventFilter(new ClickSelectAllFilter(edit));
    connect(edit, &QLineEdit::returnPressed, this, &LarkGridCore::searchComboReturnPressed);
    m_searchCombo->installEventFilter(new SearchReturnStop(m_searchCombo));
    connect(m_searchCombo, &QComboBox::editTextChanged, this, [this] {
        if (m_searchHighlightOn && m_searchPattern.isValid())
            clearSearchHighlight();
        update();
    });
}

void LarkGridCore::paintHeaderButtons(QPainter &painter, int x, int top, int height, int right)
{
    const int b = std::max(14, height - 4);
    const int buttonTop = top + 2;
    const QFontMetrics fm = painter.fontMetrics();
    m_addButtonRect = m_addButtonShown
                          ? drawHeaderTextButton(painter, x, buttonTop, b, right, m_addButtonText, false)
                          : QRect();
    // The two icon buttons with their gaps, the gap before Hilite, and Hilite
    // itself with its padding, so the search box leaves room for all of them.
    int needed = fm.horizontalAdvance(tr("Hilite")) + 12 + 2 * b + 18;
    if (m_filterButtonShown)
        needed += fm.horizontalAdvance(tr("Filter")) + 15;
    if (right - x <= 99) {
        if (m_searchCombo)
            m_searchCombo->hide();
        m_cancelButtonRect = m_acceptButtonRect = m_hiliteButtonRect = m_filterButtonRect = QRect();
        return;
    }
    ensureSearchCombo();
    const int comboWidth = std::clamp(right - (needed + x + 3), 100, 240);
    m_searchCombo->setGeometry(x, buttonTop, comboWidth, std::max(20, b));
    m_searchCombo->show();
    m_searchCombo->raise();
    x = m_searchCombo->geometry().right() + 1 + 3;

    const bool enabled = !m_searchCombo->currentText().isEmpty();
    if (m_cancelPixmap.isNull())
        m_cancelPixmap = QPixmap(QStringLiteral(":/img/taskcancel.png"));
    if (m_acceptPixmap.isNull())
        m_acceptPixmap = QPixmap(QStringLiteral(":/img/taskdone.png"));
    m_cancelButtonRect = drawHeaderIconButton(painter, x, buttonTop, b, right, m_cancelPixmap, enabled);
    m_acceptButtonRect = drawHeaderIconButton(painter, x, buttonTop, b, right, m_acceptPixmap, enabled);
    x += 12;
    m_hiliteButtonRect = drawHeaderTextButton(painter, x, buttonTop, b, right, tr("Hilite"), m_hiliteOn);
    if (m_filterButtonShown)
        m_filterButtonRect = drawHeaderTextButton(painter, x, buttonTop, b, right,
                                                  m_filterActive ? tr("Filtered") : tr("Filter"), m_filterActive);
}

QRect LarkGridCore::drawHeaderTextButton(QPainter &painter, int &x, int top, int height, int right,
                                         const QString &text, bool pressed)
{
    const int w = painter.fontMetrics().horizontalAdvance(text) + 12;
    if (x + w > right)
        return QRect();
    const QRect r(x, top, w, height);
    draw3DFrame(painter, r, pressed);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(r, Qt::AlignCenter, text);
    x += w + 3;
    return r;
}

QRect LarkGridCore::drawHeaderIconButton(QPainter &painter, int &x, int top, int height, int right,
                                         const QPixmap &pixmap, bool enabled)
{
    if (x + height > right)
        return QRect();
    const QRect r(x, top, height, height);
    draw3DFrame(painter, r, false);
    if (!pixmap.isNull()) {
        const int side = std::max(8, height - 6);
        const QRect target(r.left() + (height - side) / 2, r.top() + (height - side) / 2, side, side);
        painter.save();
        if (!enabled)
            painter.setOpacity(0.35);
        painter.drawPixmap(target, pixmap);
        painter.restore();
    }
    x += height + 3;
    return r;
}

void LarkGridCore::draw3DFrame(QPainter &painter, QRect r, bool pressed)
{
    const QPalette &pal = palette();
    painter.fillRect(r, pressed ? QColor(204, 228, 247) : pal.color(QPalette::Button));
    const QColor topLeft = pal.color(pressed ? QPalette::Shadow : QPalette::Light);
    const QColor bottomRight = pal.color(pressed ? QPalette::Light : QPalette::Shadow);
    const int x1 = r.left();
    const int y1 = r.top();
    const int x2 = r.right();
    const int y2 = r.bottom();
    painter.setPen(topLeft);
    drawThinLine(painter, x1, y1, x2 - 1, y1);
    drawThinLine(painter, x1, y1, x1, y2 - 1);
    painter.setPen(bottomRight);
    drawThinLine(painter, x2, y1, x2, y2);
    drawThinLine(painter, x1, y2, x2, y2);
}

QRect LarkGridCore::selectionFillRect(int row, QRect cell, const QFont &rowFontUsed)
{
    QRect fill = cellTextRect(row, m_currentColumn) & cell;
    if (m_currentColumn != 0 || fill.isEmpty())
        return fill;
    QString text;
    const LarkRowId id = m_rowIds.at(row);
    if (const LarkNode *item = m_model && !isSentinelRowId(id) ? m_model->item(id) : nullptr)
        text = item->text;
    while (!text.isEmpty() && (text.endsWith(u'\n') || text.endsWith(u'\r')))
        text.chop(1);
    prepareTextDocument(m_textDocument, rowFontUsed, text, fill.width() - 4);
    const int textHeight = std::max(int(std::lround(m_textDocument.size().height())),
                                    QFontMetrics(rowFontUsed).height());
    fill.setHeight(std::min(cell.height(), textHeight + 4));
    return fill;
}

void LarkGridCore::paintRows(QPainter &painter, int viewport)
{
    const int header = headerHeight();
    const int h = height();
    const int offset = scrollOffset();
    const QColor gridLine = effectiveGridLineColor();
    const QColor textColor = palette().color(QPalette::Text);
    const QColor selectedText = selectedTextColor();
    const QColor highlight = palette().color(QPalette::Highlight);
    const bool searchFill = m_searchHighlightOn && m_searchPattern.isValid() && !m_searchPattern.pattern().isEmpty();
    const QFont baseFont = painter.font();

    // Column geometry is the same for every row: work it out once per paint.
    QList<int> lefts(columnCount());
    QList<int> widths(columnCount());
    for (int c = 0; c < columnCount(); ++c) {
        widths[c] = columnWidth(c);
        lefts[c] = columnX(c);
    }

    for (int row = std::max(0, m_firstVisibleRow); row < rowCount(); ++row) {
        const int top = rowTop(row) + header - offset;
        if (top >= h)
            break;
        const int rh = rowHeight(row);
        if (top + rh <= header)
            continue;
        if (isFolderHeaderRow(row)) {
            paintDayHeader(painter, row, top, rh, viewport);
            painter.setPen(gridLine);
            drawThinLine(painter, 0, top + rh - 1, viewport, top + rh - 1);
            continue;
        }
        const LarkRowId id = m_rowIds.at(row);
        const bool selected = m_selectedGids.contains(id);
        const QFont f = rowFont(row);
        const bool ownFont = f != baseFont;
        if (ownFont)
            painter.setFont(f);
        const QFontMetrics metrics(painter.font());
        const bool itemExists = m_model && !isSentinelRowId(id) && m_model->item(id);
        for (int c = 0; c < columnCount(); ++c) {
            if (widths.at(c) <= 0)
                continue;
            const QRect cell(lefts.at(c), top, widths.at(c), rh);
            const bool current = id == m_currentItemGid && m_currentItemGid != 0 && c == m_currentColumn;
            bool filled = false;
            if ((selected || current) && c == m_currentColumn && !m_textSelectionActive) {
                const QRect fill = selectionFillRect(row, cell, painter.font());
                QColor color = highlight;
                if (searchFill && id == m_searchMatchGid)
                    color.setAlpha(135);
                painter.fillRect(fill, color);
                filled = true;
            } else if (c > 0 && m_columns.at(c).isFolderColumn() && m_model) {
                const LarkFolder *folder = m_model->folder(LarkGid(m_columns.at(c).folderGid));
                if (folder && folder->bg_color.isValid())
                    painter.fillRect(cell, folder->bg_color);
            }
            painter.save();
            painter.setClipRect(cell, Qt::IntersectClip);
            const bool selectedLook = current || filled;
            if (c == 0)
                paintCell(painter, row, cell, selectedLook, textColor, selectedText, metrics);
            else if (itemExists)
                paintFolderValue(painter, row, c, cell, selectedLook, textColor, selectedText);
            painter.restore();
        }
        if (m_gridLinesShown && m_leftMargin == 0 && drawsRowLine(row)) {
            painter.setPen(gridLine);
            drawThinLine(painter, 0, top + rh - 1, viewport, top + rh - 1);
        }
        if (ownFont)
            painter.setFont(baseFont);
    }
}
