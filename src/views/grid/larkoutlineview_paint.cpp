// What the outline view paints into the grid's pass: the item column of item
// and time-slot rows (label, bullet, markers and text), folder-header and
// day-header rows, the label column and the separator lines.

#include "views/grid/larkoutlineview.h"

#include "model/larkmodel.h"
#include "views/grid/gridimages.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Draws the outline's rows in two entry points: paintCell sends a row to the time-slot or item
// painter, and paintDayHeader sends it to the day or folder header painter. paintItemRow first
// works out link state, colours, style, bullet and label, because the positions it then draws at
// depend on them. The setters above the painters store values that are read at the next paint, so
// most of them request a repaint. Painting also leaves results behind: the first folder header row
// records its button rectangles, and text measuring and styled text share one text document, which
// each use refills.
const QColor kContextColor(0, 128, 128);
const QColor kDimLabelColor(160, 160, 160);
const QColor kBarFrameColor(128, 128, 128);

// Colours of the day view's bar, by an appointment's colour index.
QColor appointmentColor(int index)
{
    // The table has eight entries, so an index outside 0 to 7 falls back to entry 0, blue.
    static const QColor table[] = {
        QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(0, 128, 0),   QColor(255, 255, 0),
        QColor(128, 0, 128), QColor(255, 128, 0), QColor(0, 255, 255), QColor(128, 128, 128),
    };
    return table[index >= 0 && index <= 7 ? index : 0];
}

// Both corners belong to the rectangle, so box(0, 0, 9, 9) is 10 pixels wide. Callers therefore
// pass "width - 1" for a right edge, and an x2 below x1 gives an empty box.
QRect box(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Black is the unset colour here: a style that holds nothing but black has no setting, and
// paintItemRow then leaves the row's font and pen alone.
bool styleHasSetting(const OutlineLevelStyle &s)
{
    return !s.font.isEmpty() || s.size > 0 || s.bold || s.italic || s.underline
        || s.colorR != 0 || s.colorG != 0 || s.colorB != 0;
}

} // namespace

// ---- settings ------------------------------------------------------------------------------

void LarkOutlineView::setLabelBackgroundColor(const QColor &c)
{
    // An invalid colour turns the separate background off, since paintLabelColumn and
    // paintFolderHeaderRow both test isValid() before they fill.
    m_labelBackgroundColor = c;
    update();
}

void LarkOutlineView::setLabelLineColor(const QColor &c)
{
    m_labelLineColor = c;
    update();
}

// Bit 0 of the mask is Sunday and bit 6 is Saturday, so a Saturday and Sunday weekend is 1 + 64 =
// 65.
void LarkOutlineView::setWeekendDays(int mask, const QColor &color)
{
    m_weekendDays = mask;
    m_weekendColor = color;
    update();
}

// The test gets the date and its weekday from 0 (Sunday) to 6. It runs while day headers are
// painted, so it should be quick. An empty function or an invalid colour switches holiday
// colouring off.
void LarkOutlineView::setHolidays(std::function<bool(const QDate &, int)> test, const QColor &color)
{
    m_holidayTest = std::move(test);
    m_holidayColor = color;
    update();
}

// A holiday wins over a weekend day, and a rule whose colour is invalid is passed over, so the
// header falls through to the next rule and at last to the palette.
QColor LarkOutlineView::dayHeaderTextColor(const QDate &date) const
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 and leaves the
    // others as they are, which is the bit order of m_weekendDays.
    const int weekday = date.isValid() ? date.dayOfWeek() % 7 : 0;
    if (m_holidayTest && m_holidayColor.isValid() && m_holidayTest(date, weekday))
        return m_holidayColor;
    if ((m_weekendDays & (1 << weekday)) && m_weekendColor.isValid())
        return m_weekendColor;
    return palette().color(QPalette::ButtonText);
}

void LarkOutlineView::setHeaderButtonsShown(bool shown)
{
    m_headerButtonsShown = shown;
    // These rectangles are filled in when the first header row is painted with its buttons.
    // Without the reset they would keep the last painted positions after the buttons are gone.
    if (!shown)
        m_headerTitleRect = m_headerCloseRect = m_headerAcceptRect = m_headerHiliteRect = m_headerFilterRect = QRect();
    update();
}

void LarkOutlineView::setHeaderToggles(bool hiliteOn, bool filterOn)
{
    m_hiliteOn = hiliteOn;
    m_filterOn = filterOn;
    update();
}

// A folder of 0 means that no header is current; paintFolderHeaderRow checks for it before it
// highlights a title.
void LarkOutlineView::setCurrentHeaderFolder(LarkGid folder)
{
    m_currentHeaderFolder = folder;
    update();
}

// The two ends may come in either order, as paintDropIndicator sorts them. A negative value at
// either end means there is no range to paint.
void LarkOutlineView::setTimeRange(int startMinute, int endMinute)
{
    m_rangeStartMinute = startMinute;
    m_rangeEndMinute = endMinute;
    update();
}

void LarkOutlineView::setSlotMinutes(int minutes)
{
    // Values are pulled into 10 to 60: 5 becomes 10 and 90 becomes 60.
    m_slotMinutes = std::clamp(minutes, 10, 60);
}

// ---- item state ----------------------------------------------------------------------------

void LarkOutlineView::rebuildFolderItemNames()
{
    // This is a cache of folder names for isFolderItem, so it has to be rebuilt after folders are
    // added, removed or renamed. Without a model it stays empty.
    m_folderItemNames.clear();
    if (const LarkModel *m = model()) {
        for (auto it = m->folders.cbegin(); it != m->folders.cend(); ++it)
            m_folderItemNames.insert(it->name);
    }
}

// The match is by name and not by id: a top-level item whose text equals a folder's name exactly,
// case included, counts as a folder item.
bool LarkOutlineView::isFolderItem(const LarkNode *node) const
{
    return node && node->lvl == 0 && m_folderItemNames.contains(node->text);
}

bool LarkOutlineView::isCheckValueTrue(const QVariant &value)
{
    return LarkModel::isTrueValue(value);
}

// Decides whether an item without text still has something to show. Values kept for folders that
// the model no longer finds are skipped, and the first visible value ends the search.
bool LarkOutlineView::hasVisibleValue(const LarkModel *model, const LarkNode &node)
{
    if (!model)
        return false;
    for (auto it = node.folderValues.constBegin(); it != node.folderValues.constEnd(); ++it) {
        const LarkFolder *f = model->folder(it.key());
        if (!f)
            continue;
        const QVariant &v = it.value();
        // Check folders must be handled before the general tests: an unticked box stored as false
        // is a valid, non-null value and would otherwise count as visible.
        if (f->effectiveType() == LarkFolder::Check) {
            if (isCheckValueTrue(v))
                return true;
        } else if (v.typeId() == QMetaType::QString) {
            if (!v.toString().isEmpty())
                return true;
        } else if (v.isValid() && !v.isNull()) {
            // Other types count as soon as they hold a value, so a number 0 is visible.
            return true;
        }
    }
    return false;
}

// ---- metrics of painted rows ----------------------------------------------------------------

QRect LarkOutlineView::folderTitleRect(int row) const
{
    // Returns a null rectangle unless the row is a folder header whose folder the model knows.
    const LarkModel *m = model();
    const LarkGid folder = m_headerRowFolders.value(row, 0);
    if (!m || rowKind(row) != RowKindFolderHeader || !m->folder(folder))
        return QRect();
    const QRect cell = cellRect(row, 0);
    const int x = m_labelColumnWidth > 0 ? m_labelColumnWidth + 4 : cell.left() + 34;
    const QScrollBar *bar = verticalScrollBar();
    const int barWidth = bar && bar->isVisibleTo(this) ? bar->width() : 0;
    // Room is kept free at the right edge. With a width of 400, no scroll bar and a label column
    // of 100, x is 104 and 270 pixels remain; a folder outside m_viewFolders gets 24 of the
    // reserved pixels back, which makes 294.
    int available = width() - barWidth - x - 26;
    if (!m_viewFolders.contains(folder))
        available += 24;
    // The title stays at least 40 pixels wide, even if that takes it past the edge of a very
    // narrow view.
    return QRect(QPoint(x, cell.top()), QPoint(x + std::max(40, available) - 1, cell.bottom()));
}

// The result is a row height, not a position: the default height, or more when the folder's name
// wraps onto several lines.
int LarkOutlineView::folderHeaderOffset(int row, int defaultHeight) const
{
    const LarkModel *m = model();
    const LarkFolder *f = m && rowKind(row) == RowKindFolderHeader ? m->folder(m_headerRowFolders.value(row, 0))
                                                                   : nullptr;
    if (!f || f->name.isEmpty())
        return defaultHeight;
    const int x = m_labelColumnWidth > 0 ? m_labelColumnWidth + 4 : 34;
    const QScrollBar *bar = verticalScrollBar();
    const int barWidth = bar && bar->isVisibleTo(this) ? bar->width() : 0;
    const int w = std::max(40, width() - barWidth - x - 2);
    // The height of 10000 only leaves room for wrapping. The wrap flags have to agree with those
    // used to draw the title in paintFolderHeaderRow, or the measured lines would differ from the
    // painted ones.
    const QRect measured = fontMetrics().boundingRect(QRect(0, 0, w, 10000),
                                                      Qt::AlignLeft | Qt::TextWordWrap | Qt::TextWrapAnywhere, f->name);
    // Four pixels are added around the text: 32 measured pixels give a row of 36 where the default
    // is 20.
    return std::max(defaultHeight, measured.height() + 4);
}

// Gives the height of the selection bar, so that it follows the text instead of a taller row. It
// refills m_textDocument, so whatever a caller had prepared there is lost.
int LarkOutlineView::measureCellTextHeight(int row, QRect cell, const QFont &font)
{
    QString text;
    const LarkRowId id = rowId(row);
    if (const LarkNode *node = model() && !isSentinelRowId(id) ? model()->item(id) : nullptr)
        text = node->text;
    // Line breaks at the end would add empty lines to the measured height and stretch the bar
    // below the last visible text.
    while (!text.isEmpty() && (text.endsWith(u'\n') || text.endsWith(u'\r')))
        text.chop(1);
    prepareTextDocument(m_textDocument, font, text,
                        std::max(40, cell.right() - (cell.left() + textIndent(row) + 1)));
    const int h = int(std::lround(m_textDocument.size().height())) + 4;
    // The cell's height has the last word: text of 34 pixels with a default of 20 in a cell of 28
    // gives 28.
    return std::min(std::max(h, defaultRowHeight()), cell.height());
}

// Tells whether a separator goes under the row. Outside notepad and tickler mode an item and the
// rows of its own subtree run together without a line, and a line closes the group.
bool LarkOutlineView::drawsRowLine(int row) const
{
    if (m_outlineMode == OutlineNotepad || m_outlineMode == OutlineTickler)
        return true;
    const auto isHeader = [this](int r) {
        const int kind = rowKind(r);
        return kind == RowKindFolderHeader || kind == RowKindDayHeader;
    };
    // The last row and both sides of a header always get a line; this test also makes sure that
    // row + 1 exists before it is looked up below.
    if (row + 1 >= rowCount() || isHeader(row) || isHeader(row + 1))
        return true;
    const LarkModel *m = model();
    const LarkRowId nextId = rowId(row + 1);
    const LarkNode *next = m && !isSentinelRowId(nextId) ? m->item(nextId) : nullptr;
    if (!next)
        return true;
    const LarkRowId id = rowId(row);
    const LarkNode *item = m && !isSentinelRowId(id) ? m->item(id) : nullptr;
    // In the phonebook, a nested item drops its line only when the next row is nested too and
    // deeper than level 1.
    if (m_outlineMode == OutlinePhonebook && item && item->par != 0)
        return !(next->par != 0 && next->lvl > 1);
    // The next row lies in this item's subtree when one of its parents shown
    // at or above this row is this item.
    int steps = 0;
    // Climbs from the next row towards its root. If row 3 holds A and row 4 its child B, the first
    // parent is A itself and no line is drawn; if row 4 holds a sibling of A, the climb passes A
    // by and the line stays. The step limit ends the loop should the parent links form a circle.
    for (LarkGid p = next->par; p != 0 && steps < 1024; ++steps) {
        const int pr = rowOf(p);
        // A parent that is not shown, or is shown below this row, ends the climb, and the row gets
        // its line.
        if (pr < 0 || pr > row)
            break;
        if (p == id)
            return false;
        const LarkNode *pn = m->item(p);
        p = pn ? pn->par : 0;
    }
    return true;
}

// ---- item column -------------------------------------------------------------------------

void LarkOutlineView::paintCell(QPainter &painter, int row, QRect rect, bool selected, QColor textColor,
                                QColor selectedTextColor, const QFontMetrics &)
{
    if (!model() || row < 0 || row >= rowCount())
        return;
    const LarkRowId id = rowId(row);
    // Sentinel ids have no item behind them. Of these rows only time slots are painted here.
    if (isSentinelRowId(id)) {
        if (rowKind(row) == RowKindTimeSlot)
            paintTimeSlotRow(painter, row, rect);
        return;
    }
    paintItemRow(painter, row, rect, selected, textColor, selectedTextColor);
}

// The two lines enclose the bar: it fills w - 8 to w - 1, eight pixels, with the frame at w - 9
// and w.
void LarkOutlineView::drawDayViewBarLines(QPainter &painter, int top, int bottom) const
{
    const int w = m_labelColumnWidth;
    painter.save();
    painter.setPen(kBarFrameColor);
    painter.drawLine(w - 9, top, w - 9, bottom);
    painter.drawLine(w, top, w, bottom);
    painter.restore();
}

void LarkOutlineView::paintTimeSlotRow(QPainter &painter, int row, QRect cell)
{
    const int w = m_labelColumnWidth;
    const bool day = m_outlineMode == OutlineDay;
    const QString label = w > 0 ? rowLabel(rowId(row)) : QString();
    if (!label.isEmpty()) {
        const QRect r = day ? box(0, cell.top() + 2, w - 9, cell.bottom() - 2)
                            : box(2, cell.top() + 2, w - 5, cell.bottom() - 2);
        // The limit is one past the box's right edge, so the label is skipped when the column is
        // too narrow. Outside the day view a column of 6 would give a box from 2 to 1, and 2 < 2
        // fails.
        if (r.left() < (day ? w - 8 : w - 4)) {
            painter.setPen(kDimLabelColor);
            painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter, label);
        }
    }
    if (day && w > 9)
        drawDayViewBarLines(painter, cell.top(), cell.bottom());
}

// The painting order matters: colour bar, selection bar, label and bullet, search matches, then
// text. State is settled before the parts that use it, and a style font set on the way stays on
// the painter for the measuring that follows.
void LarkOutlineView::paintItemRow(QPainter &painter, int row, QRect cell, bool selected, QColor textColor,
                                   QColor selectedTextColor)
{
    const LarkModel *m = model();
    const LarkRowId id = rowId(row);
    const LarkNode *item = m->item(id);
    if (!item)
        return;
    const int w = m_labelColumnWidth;
    const int top = cell.top();
    const int bottom = cell.bottom();
    const int level = item->lvl;
    const int indentStep = baseIndent();
    const int levelIndent = levelIndentWidth();
    const bool day = m_outlineMode == OutlineDay;
    // Row details may cover fewer rows than the grid has; a row beyond them is treated with
    // default details.
    const RowInfo info = row < m_rowInfo.size() ? m_rowInfo.at(row) : RowInfo();

    // 1. Linked, by the item or one of its ancestors.
    bool linked = false;
    {
        int steps = 0;
        // Walks up until a linked node or the root is found. A node that is its own parent ends
        // the walk, and the step limit covers longer circles.
        for (const LarkNode *x = item; x && steps < 1024; ++steps) {
            if (x->linked_to != 0) {
                linked = true;
                break;
            }
            if (x->par == 0 || x->par == x->gid)
                break;
            x = m->item(x->par);
        }
    }
    const bool editing = item->gid == m_editingItem;

    // 3. The colour bar of the day view.
    if (day && w >= 10 && (!item->text.isEmpty() || editing)) {
        // The item's own colour in a view folder comes first, then that folder's colour. An own
        // value of 0 means not set: with own 0 and folder colour 2 the bar is green. The search
        // moves on to the next folder only if this one gives neither.
        int index = -1;
        for (LarkGid f : m_viewFolders) {
            const LarkFolder *folder = m->folder(f);
            const int own = m->folderValueDetails(item->gid, f).tickler_color;
            if (own > 0) {
                index = own;
                break;
            }
            if (folder) {
                index = folder->tickler_color;
                break;
            }
        }
        if (index < 0) {
            // Folder 4 supplies the colour when no view folder did. If that fails too, the index
            // stays negative and the bar is not filled.
            if (const LarkFolder *appointments = m->folder(4))
                index = appointments->tickler_color;
        }
        if (index >= 0) {
            painter.fillRect(box(w - 8, top, w - 1, bottom), appointmentColor(index));
            drawDayViewBarLines(painter, top, bottom);
        }
    }

    // 4. to 6. Pen, shown text and level style.
    QColor pen = !selected && info.contextOnly ? kContextColor : textColor;
    // This copy is what gets drawn. The phonebook may replace it with a contact's name, while the
    // tests for a blank item below still look at the item's own text.
    QString text = item->text;
    if (m_outlineMode == OutlinePhonebook && (text.isEmpty() || LarkModel::isNoNameText(text)))
        text = m->contactDisplayNameOfItem(item->gid);
    QColor styleColor;
    bool styleFont = false;
    if (m_levelStylesSet) {
        // Levels 0 and 1 share the first style, levels 2 to 9 use entries 1 to 8, and deeper
        // levels keep entry 8.
        const int index = level <= 1 ? 0 : level <= 9 ? level - 1 : 8;
        if (index < m_levelStyles.size() && styleHasSetting(m_levelStyles.at(index))) {
            const OutlineLevelStyle &s = m_levelStyles.at(index);
            QFont f = painter.font();
            if (!s.font.isEmpty())
                f.setFamily(s.font);
            if (s.size > 0)
                f.setPointSize(s.size);
            if (s.bold)
                f.setWeight(QFont::Bold);
            f.setItalic(s.italic);
            f.setUnderline(s.underline);
            // Set on the painter itself, so that the selection bar, the label, the bullet's
            // position and the text all measure with the styled font.
            painter.setFont(f);
            styleFont = true;
            const QColor c(s.colorR, s.colorG, s.colorB);
            // A black style colour counts as unset and leaves the pen as it was. A selected row
            // also keeps its pen, so that the style cannot clash with the highlight.
            if (!selected && c != QColor(Qt::black)) {
                styleColor = c;
                pen = c;
            }
        }
    }

    // 7. to 9. The bullet.
    const bool folderItem = isFolderItem(item);
    // Children follow their parent directly in the nex chain, so one look at the next node shows
    // whether there are any.
    const LarkNode *next = item->nex != 0 ? m->item(item->nex) : nullptr;
    const bool hasChildren = next && next->par == item->gid;
    const bool blank = item->text.isEmpty() && item->attachments.isEmpty() && !hasVisibleValue(m, *item);
    // A blank item normally has no bullet, but it keeps one while it is edited or current, and in
    // the modes listed here.
    bool bullet = !blank || editing || item->gid == currentItem() || m_outlineMode == OutlineTickler || day
        || (m_outlineMode == OutlinePhonebook && m_fullTextItems.contains(item->gid));
    // In the day view an untexted item with a start time is shown by its time label alone, unless
    // it is being edited.
    if (day && item->text.isEmpty() && !editing && info.folder != 0
        && m->folderValueDetails(item->gid, info.folder).start_time > 0)
        bullet = false;
    // The order of the tests is the priority: a folder item shows the folder picture even if it
    // has children, and the collapsed state matters only for items that have some.
    const QPixmap &bulletPixmap =
        gridKeyedPixmap(folderItem    ? QStringLiteral(":/img/folder.bmp")
                        : !hasChildren ? QStringLiteral(":/img/ball.bmp")
                        : item->collapsed ? QStringLiteral(":/img/ballplus.bmp")
                                          : QStringLiteral(":/img/ballminus.bmp"));

    // 12. The label, where the row has one.
    QString label;
    if (w > 0) {
        label = rowLabel(id);
        if (blank)
            label.clear();
        // A child whose parent is shown as a row goes without a label of its own in the day view.
        if (day && item->par != 0 && rowOf(item->par) >= 0)
            label.clear();
    }

    // 10. The selection bar beside the bullet.
    if (selected && bullet) {
        int x = 0;
        if (w <= 0) {
            // The bar is 3 pixels wide and ends just before the bullet, which starts at + 10: at
            // level 2 with a step of 16 the bar covers 38 to 40 and the bullet begins at 42.
            x = std::max(cell.left() + 1, cell.left() + level * indentStep + 6);
        } else if (level < 2) {
            // At the top levels the bar stands left of the right-aligned label. With w = 100 and a
            // label of 30 pixels it starts at 61, or at 52 in the day view, where the colour bar
            // takes another 9.
            const int labelWidth = painter.fontMetrics().horizontalAdvance(label);
            x = label.isEmpty() ? w - 7 : w - 9 - labelWidth - (day ? 9 : 0);
            x = std::max(cell.left() + 1, x);
        } else {
            // Deeper levels carry their label beside the bullet. With an indent of 20, level 3 and
            // w = 100, the label starts at 128 and the bar at 123; without a label the bar moves
            // to 141, before the bullet at 148.
            x = std::max(cell.left() + 1, label.isEmpty() ? levelIndent * (level - 1) + w + 1
                                                          : levelIndent * (level - 1) + w - levelIndent + 3);
        }
        // Must run before the text step, because it refills the shared text document.
        const int barHeight = measureCellTextHeight(row, cell, painter.font());
        painter.fillRect(QRect(x, top, 3, barHeight), palette().color(QPalette::Highlight));
    }

    int textStart = 0;
    if (w <= 0) {
        // 11. Without a label column.
        if (bullet) {
            const int bx = cell.left() + level * indentStep + 10;
            // Centres the 16-pixel bullet in the row: with top 0 and bottom 20 it lands at 3.
            const int by = top + (bottom - top - 15) / 2 + 1;
            painter.drawPixmap(QRect(bx, by, 16, 16), bulletPixmap);
            drawItemMarkers(painter, *item, bx, by, linked);
        }
        textStart = level * indentStep + 34;
    } else {
        // Levels 0 and 1 share the first text column, so the indent starts at level 2.
        const int g = levelIndent * std::max(level - 1, 0);
        if (!label.isEmpty() && day) {
            const QRect r = box(std::max(cell.left(), cell.left() + level * indentStep - 8), top + 2, w - 9, bottom - 2);
            if (r.left() < w - 8) {
                painter.save();
                // An untexted item's time label gets the same grey as the labels of empty time
                // slots.
                painter.setPen(item->text.isEmpty() ? kDimLabelColor
                                   : info.contextOnly ? pen
                                   : styleColor.isValid() ? styleColor
                                                          : pen);
                painter.drawText(r, Qt::AlignRight | Qt::AlignTop, label);
                painter.restore();
            }
        } else if (!label.isEmpty()) {
            painter.save();
            if (!m_outlineLabels.isEmpty()) {
                // Levels beyond the last label style reuse it: with three styles, level 5 takes
                // index 2. The save and restore around this keep the label's font away from the
                // bullet and text.
                const int labelLevel = int(std::min<qsizetype>(m_outlineLabels.size() - 1, std::max(level - 1, 0)));
                QFont f = painter.font();
                applyLabelFontStyle(f, m_outlineLabels.at(labelLevel).fontStyle);
                painter.setFont(f);
            }
            painter.setPen(info.contextOnly ? pen : styleColor.isValid() ? styleColor : pen);
            if (level > 1) {
                // The label gets one indent step of room and ends right before the bullet at w + g
                // + 8.
                painter.drawText(box(w + g - levelIndent + 8, top + 2, w + g + 7, bottom - 2),
                                 Qt::AlignLeft | Qt::AlignTop, label);
            } else {
                const QRect r = box(cell.left() + level * indentStep + 2, top + 2, w - 5, bottom - 2);
                if (r.left() < w - 4)
                    painter.drawText(r, Qt::AlignRight | Qt::AlignTop, label);
            }
            painter.restore();
        }
        if (bullet) {
            const int bx = w + g + 8;
            // Lines the bullet up with the first text line instead of the row's middle. A font
            // height of 20 gives top + 4; for a small font of height 10 the sum is top - 1, and
            // the minimum of top + 1 holds.
            const int by = std::max(top + 1, top + (painter.fontMetrics().height() - 16) / 2 + 2);
            painter.drawPixmap(QRect(bx, by, 16, 16), bulletPixmap);
            drawItemMarkers(painter, *item, bx, by, linked);
        }
        textStart = w + g + 30;
    }

    // 13. and 14. The text area and search matches behind it.
    const QRect textRect = box(cell.left() + textStart + 2, top + 2, cell.right() - 2, bottom);
    // A match item of 0 highlights matches in all item rows, any other value just in that one.
    if (searchHighlightOn() && searchPattern().isValid()
        && (searchMatchItem() == 0 || searchMatchItem() == item->gid))
        paintSearchMatches(painter, textRect, text, selected);

    // 15. The text itself.
    if (!item->formatRuns.isEmpty() || !item->attachments.isEmpty()) {
        drawFormattedText(painter, textRect, item, selected, selectedTextColor,
                          info.contextOnly ? pen : QColor());
    } else if (item->format_flags == 0 && !item->done && !styleFont) {
        // Plain text takes this path only without item-wide format flags, done state or style
        // font. The other cases need the font that is built in the last branch.
        paintTextSelectionBackground(painter, row, textRect, text);
        // The plain painter adds its own 2-pixel margin.
        drawPlainText(painter, box(textRect.left() - 2, textRect.top() - 2, textRect.right() + 2, textRect.bottom()),
                      text, 0, selected, pen, selectedTextColor);
    } else {
        QFont f = painter.font();
        const int flags = item->format_flags;
        // The flags only add to the font: bold that came from the level style survives an item
        // without the bold flag.
        f.setBold((flags & LarkNode::Bold) || f.bold());
        if (flags & LarkNode::Italic)
            f.setItalic(true);
        if (flags & LarkNode::Underline)
            f.setUnderline(true);
        if ((flags & LarkNode::Strikethrough) || item->done)
            f.setStrikeOut(true);
        QRect r = textRect;
        if (flags & (LarkNode::Superscript | LarkNode::Subscript)) {
            // A font sized in pixels reports a point size of -1, so the unit in use has to be
            // found first. Raised and lowered text shrinks to about two thirds: 12 becomes 8 and
            // 10 becomes 7.
            if (f.pointSize() > 0)
                f.setPointSize(std::max(1, (2 * f.pointSize() + 1) / 3));
            else
                f.setPixelSize(std::max(1, (2 * f.pixelSize() + 1) / 3));
            // The shift comes from the painter's font, which is still full size: a height of 20
            // moves the text by 5 pixels.
            const int shift = std::max(2, painter.fontMetrics().height() / 4);
            r.translate(0, (flags & LarkNode::Superscript) ? -shift : shift);
        }
        // Done items turn grey whatever the style says, but selection comes first, so that the
        // text stays readable on the highlight.
        QColor color = item->done ? (selected ? selectedTextColor : palette().color(QPalette::Mid))
                       : selected ? selectedTextColor
                       : styleColor.isValid() ? styleColor
                                              : pen;
        paintTextSelectionBackground(painter, row, textRect, text);
        prepareTextDocument(m_textDocument, f, text, r.width());
        setDocumentTextColor(m_textDocument, color);
        painter.save();
        // The document draws from its own origin, so the painter is moved instead and the clip
        // rectangle starts at 0, 0.
        painter.translate(r.topLeft());
        m_textDocument.drawContents(&painter, QRectF(0, 0, r.width(), r.height()));
        painter.restore();
    }

    // 16. The day view's bar frame stays on top of the text.
    if (day && w > 9)
        drawDayViewBarLines(painter, top, bottom);
}

// x and y are the bullet's top left corner. The lock sits in the bullet's lower right, the mark
// dot outside its left edge, and the link sign reaches 2 pixels past its right edge. The link
// state is passed in because it may come from an ancestor.
void LarkOutlineView::drawItemMarkers(QPainter &painter, const LarkNode &item, int x, int y, bool linked) const
{
    if (item.locked) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_lockMarkColor);
        painter.drawRect(box(x + 11, y + 12, x + 15, y + 15));
        painter.setPen(QPen(m_lockMarkColor, 1));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half circle, the
        // lock's shackle.
        painter.drawArc(QRect(x + 12, y + 10, 3, 4), 0, 180 * 16);
        painter.restore();
    }
    if (item.marked) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_markDotColor);
        painter.drawEllipse(box(x - 5, y + 5, x - 1, y + 9));
        painter.restore();
    }
    if (linked) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 96, 192), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(x + 8, y + 11, 6, 4), 2, 2);
        painter.drawRoundedRect(QRect(x + 12, y + 8, 6, 4), 2, 2);
        painter.drawLine(x + 12, y + 12, x + 13, y + 10);
        painter.restore();
    }
}

void LarkOutlineView::paintSearchMatches(QPainter &painter, QRect rect, const QString &text, bool selected) const
{
    const QRegularExpression &pattern = searchPattern();
    if (text.isEmpty() || !pattern.isValid() || pattern.pattern().isEmpty())
        return;
    QList<QPair<int, int>> ranges;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // A pattern such as "a*" also matches empty stretches, which have nothing to colour.
        // Ranges end one past the last character: "lark" in "skylark" gives 3 to 7.
        if (match.capturedLength() > 0)
            ranges.append({int(match.capturedStart()), int(match.capturedEnd())});
    }
    if (ranges.isEmpty())
        return;
    QColor color(255, 235, 120);
    // Unselected rows get a translucent marker. On a selected row it is opaque, except in the
    // phonebook, where more of the highlight shows through.
    color.setAlpha(!selected ? 170 : isPhonebookMode() ? 135 : 255);
    paintRangeBackgrounds(painter, rect, text, ranges, color);
}

// ---- header rows -------------------------------------------------------------------------

void LarkOutlineView::paintDayHeader(QPainter &painter, int row, int top, int height, int width)
{
    // Rows of any other kind go to the folder painter, which draws nothing if it finds no folder
    // for the row.
    if (rowKind(row) == RowKindDayHeader)
        paintDayHeaderRow(painter, row, top, height, width);
    else
        paintFolderHeaderRow(painter, row, top, height, width);
}

QString LarkOutlineView::dayHeaderText(const QDate &date, const QFontMetrics &metrics, int maxWidth)
{
    // Day and month names are English whatever the user's locale.
    const QLocale c = QLocale::c();
    const QString text = c.toString(date, QStringLiteral("MMM dd yyyy (dddd)"));
    // The long form writes the fifth as "05" with the full weekday name, the short one as "5" with
    // three letters. The short form is not measured again and may still be too wide.
    if (metrics.horizontalAdvance(text) > maxWidth)
        return c.toString(date, QStringLiteral("MMM d yyyy (ddd)"));
    return text;
}

void LarkOutlineView::paintDayHeaderRow(QPainter &painter, int row, int top, int height, int width)
{
    const QDate date = m_dayHeaderDates.value(row);
    const int bottom = top + height - 1;
    const QPalette &pal = palette();
    painter.fillRect(box(0, top, width - 1, bottom), pal.color(QPalette::Button));
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawLine(0, top, width - 1, top);
    painter.drawLine(0, bottom, width - 1, bottom);

    const QFont viewFont = painter.font();
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    // The bold font must be set before dayHeaderText gets the metrics, or the text would be fitted
    // to the narrower regular font.
    painter.setFont(bold);
    painter.setPen(dayHeaderTextColor(date));
    const int indentStep = baseIndent();
    // This is exactly the width of the text box below: from indentStep + 10 to width - 3, both
    // included.
    const QString text = dayHeaderText(date, painter.fontMetrics(), width - indentStep - 12);
    painter.drawText(box(indentStep + 10, top, width - 3, bottom), Qt::AlignLeft | Qt::AlignVCenter, text);
    // Puts back the font the painter came with, so that rows painted after this one are not bold.
    painter.setFont(viewFont);
}

void LarkOutlineView::paintFolderHeaderRow(QPainter &painter, int row, int top, int height, int width)
{
    const LarkModel *m = model();
    const LarkGid folderGid = m_headerRowFolders.value(row, 0);
    const LarkFolder *folder = m ? m->folder(folderGid) : nullptr;
    if (!folder)
        return;
    const int w = m_labelColumnWidth;
    const int bottom = top + height - 1;
    const QPalette &pal = palette();
    // Folders do not collapse in the phonebook, so a remembered collapsed state is ignored there.
    const bool collapsed = !isPhonebookMode() && m_collapsedFolders.contains(folderGid);

    int backgroundLeft = 0;
    // The label strip keeps its own colour through the header row, and the row's background then
    // starts to the right of it.
    if (w > 0 && m_labelBackgroundColor.isValid()) {
        painter.fillRect(box(0, top, w - 1, bottom), m_labelBackgroundColor);
        backgroundLeft = w;
    }
    painter.fillRect(box(backgroundLeft, top, width - 1, bottom), effectiveBackgroundColor());
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(0, bottom, width - 1, bottom);

    const bool current = folderGid == m_currentHeaderFolder && m_currentHeaderFolder != 0;
    const QColor titlePen = current ? selectedTextColor() : pal.color(QPalette::Text);

    // Holds from a column width of 7 on, the least that leaves the label box a pixel of room.
    if (w > 0 && 2 < w - 4) {
        const LarkGid labelItem = headerLabelItem(row);
        const QString label = labelItem != 0 ? outlineLabelFor(labelItem) : QString();
        if (!label.isEmpty()) {
            painter.setPen(pal.color(QPalette::Text));
            painter.drawText(box(2, top + 2, w - 5, bottom - 2), Qt::AlignRight | Qt::AlignVCenter, label);
        }
    }

    const QPixmap &icon = gridKeyedPixmap(collapsed ? QStringLiteral(":/img/folderminus.bmp")
                                                    : QStringLiteral(":/img/folder.bmp"));
    painter.drawPixmap(QRect(w > 0 ? w - 20 : 10, top + (height - 16) / 2, 16, 16), icon);

    const QRect title = folderTitleRect(row);
    if (current)
        painter.fillRect(title.adjusted(-2, 2, 2, -2), pal.color(QPalette::Highlight));
    // The label may have changed the pen, so the title's colour is set only now.
    painter.setPen(titlePen);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere,
                     folder->name);

    // Buttons appear only when the very first row is a folder header. The title's rectangle is
    // recorded next to theirs, so all of them describe the last paint.
    if (m_headerButtonsShown && row == 0) {
        m_headerTitleRect = title;
        paintHeaderRowButtons(painter, title.right() + 8, top, height);
    }
}

void LarkOutlineView::paintHeaderRowButtons(QPainter &painter, int x, int top, int height)
{
    // Buttons are 4 pixels lower than the row but at least 12 high, and centred: a row of 24 gives
    // 20, starting 2 pixels down.
    const int e = std::max(height - 4, 12);
    const int buttonTop = top + (height - e) / 2;
    const QFontMetrics fm = painter.fontMetrics();
    struct Button
    {
        QString text;
        QColor pen;
        bool checked;
        // Points to the member that receives the button's rectangle as it is painted, which ties
        // the position on screen to the stored one.
        QRect *rect;
    };
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const Button buttons[] = {
        {QStringLiteral("\u2715"), QColor(192, 48, 48), false, &m_headerCloseRect},
        {QStringLiteral("\u2713"), QColor(32, 128, 32), false, &m_headerAcceptRect},
        {tr("Hilite"), buttonText, m_hiliteOn, &m_headerHiliteRect},
        {tr("Filter"), buttonText, m_filterOn, &m_headerFilterRect},
    };
    for (const Button &b : buttons) {
        const QRect r(x, buttonTop, fm.horizontalAdvance(b.text) + 10, e);
        drawButtonFrame(painter, r, b.checked);
        painter.setPen(b.pen);
        painter.drawText(r, Qt::AlignCenter, b.text);
        *b.rect = r;
        // QRect::right() is the last pixel inside, so 1 steps past it and 2 is the gap: a button
        // from 100 to 129 puts the next at 132.
        x = r.right() + 1 + 2;
    }
}

// ---- label column and marks over the rows ------------------------------------------------

void LarkOutlineView::paintLabelColumn(QPainter &painter, int)
{
    // Fills the whole height, so the column also shows below the last row. The pixel at
    // m_labelColumnWidth is left for the separator line.
    if (m_labelColumnWidth > 0 && m_labelBackgroundColor.isValid())
        painter.fillRect(box(0, 0, m_labelColumnWidth - 1, height() - 1), m_labelBackgroundColor);
}

void LarkOutlineView::paintDropIndicator(QPainter &painter, int viewportWidth)
{
    const int w = m_labelColumnWidth;
    if (m_outlineMode == OutlineDay && m_rangeStartMinute >= 0 && m_rangeEndMinute >= 0 && w >= 10) {
        const int lo = std::min(m_rangeStartMinute, m_rangeEndMinute);
        // The end is exclusive and includes the later slot in full: 540 and 600 with slots of 30
        // give 540 up to 630, so the slot at 600 is still covered.
        const int hi = std::max(m_rangeStartMinute, m_rangeEndMinute) + std::max(std::min(m_slotMinutes, 60), 10);
        int first = -1;
        int last = -1;
        for (int r = 0; r < rowCount(); ++r) {
            if (rowKind(r) != RowKindTimeSlot)
                continue;
            // The low 32 bits of a time-slot row's id hold its minute of the day.
            const int minute = int(rowId(r) & 0xFFFFFFFFULL);
            // The range needs a slot row that starts exactly at its first minute; without one,
            // nothing is painted. The end is looser and takes the last slot row before hi, which
            // relies on slots being in time order.
            if (minute == lo && first < 0)
                first = r;
            if (minute < hi)
                last = r;
        }
        if (first >= 0 && last >= first) {
            // Row tops count from the start of the content. With a header of 24 and a scroll
            // offset of 100, a row at 140 is painted at 64.
            const int offset = headerHeight() - scrollOffset();
            const int y1 = rowTop(first) + offset;
            const int y2 = rowTop(last) + rowHeight(last) - 1 + offset;
            // One fill runs from the first to the last slot, so item rows between them are covered
            // as well.
            painter.fillRect(box(w - 8, y1, w - 1, y2), QColor(0, 0, 128));
            drawDayViewBarLines(painter, y1, y2);
        }
    }
    // The day view has its own pair of frame lines at this place, so the single separator is left
    // out there.
    if (w > 0 && m_outlineMode != OutlineDay) {
        painter.setPen(m_labelLineColor);
        painter.drawLine(w, headerHeight(), w, height());
    }
    // Drag marks come last so that they lie on top of the range bar and the separator.
    paintDragMarks(painter, viewportWidth);
}
