/*
 * Implements a table of cards that fill columns from top to bottom and scroll sideways. The list
 * owns the cards, and a card reaches the table through its list. relayout() gives the cards a
 * column and a top, then adjusts the scroll range; itemRect() turns these and m_scrollX into the
 * rectangle used for painting, hit tests and the editor. Between beginUpdate() and endUpdate() the
 * list holds layout back, so a batch costs one pass. The table points at cards as selected,
 * current, anchor, edited and hinted, and these pointers must be dropped before a card dies.
 */
#include "widgets/kwcontactstable.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>

// ---- KwContactsTableItem ------------------------------------------------------

KwContactsTableItem::KwContactsTableItem(KwContactsTableItemList *list, const QString &text, quint64 data)
    : data(data)
    , m_list(list)
    , m_text(text)
{
}

// A card may be deleted directly and then takes itself out of its list and table. One that is not
// attached, or has no list, has nothing to undo.
KwContactsTableItem::~KwContactsTableItem()
{
    if (!m_attached || !m_list)
        return;
    KwContactsTable *t = m_list->m_table;
    // itemDeleted() must run while the card is still in m_items, because it uses the card's index
    // to pick a neighbour as the new current card. During clear() the table has already let go of
    // its cards and the list is emptied afterwards, so just the signal remains.
    if (!m_list->m_clearing) {
        t->itemDeleted(this);
        emit t->deletion(this);
        m_list->m_items.removeOne(this);
        m_attached = false;
        if (!m_list->isLocked())
            t->relayout();
    } else {
        emit t->deletion(this);
    }
}

void KwContactsTableItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (!m_attached)
        return;
    // Sorting can move cards and brings its own layout, so it replaces the repaint. Without it the
    // card keeps its place and its own rectangle is enough.
    if (table()->autoSort())
        m_list->sort();
    else if (!m_list->isLocked())
        table()->repaintItem(this);
}

int KwContactsTableItem::index() const
{
    return m_attached ? m_list->indexOf(this) : -1;
}

KwContactsTable *KwContactsTableItem::table() const
{
    return m_list ? m_list->m_table : nullptr;
}

QRect KwContactsTableItem::cardRect() const
{
    return table()->itemRect(this);
}

// Adds the header and one line per sub item: a header of 20 and three lines of 16 give 68. The
// itemHeightRequested signal is not asked here, so with owner drawing use cardRect() for the
// height in the layout. Without a table the answer is 16.
int KwContactsTableItem::cardHeight() const
{
    const KwContactsTable *t = table();
    if (!t)
        return 16;
    return t->headerHeight() + t->lineHeight() * int(subItems.size());
}

QRect KwContactsTableItem::lineRect(int subItem) const
{
    const QRect card = cardRect();
    const KwContactsTable *t = table();
    return QRect(card.left(), card.top() + t->headerHeight() + subItem * t->lineHeight(), card.width(),
                 t->lineHeight());
}

// Without a label the whole line is returned. Otherwise the label is a strip at the leading edge
// and valueRect() takes the rest. QRect::right() is the last pixel inside, hence the + 1: for a
// line from 0 to 99 and a width of 30, the right-to-left label covers 70 to 99 and the value 0 to
// 69.
QRect KwContactsTableItem::labelRect(int subItem) const
{
    QRect line = lineRect(subItem);
    if (!hasLabel(subItem))
        return line;
    const int w = std::min(table()->labelWidth(), table()->columnWidth());
    if (table()->isRightToLeft())
        line.setLeft(line.right() - w + 1);
    else
        line.setWidth(w);
    return line;
}

QRect KwContactsTableItem::valueRect(int subItem) const
{
    QRect line = lineRect(subItem);
    if (!hasLabel(subItem))
        return line.adjusted(3, 0, -3, 0);
    // The width is limited in the same way as in labelRect(), so that label and value meet without
    // overlapping.
    const int w = std::min(table()->labelWidth(), table()->columnWidth());
    if (table()->isRightToLeft())
        line.setRight(line.right() - w);
    else
        line.setLeft(line.left() + w);
    return line;
}

// Also checks the range, so labelRect() and valueRect() treat an index outside subItems as a line
// without a label instead of reading past the end.
bool KwContactsTableItem::hasLabel(int subItem) const
{
    return subItem >= 0 && subItem < subItems.size() && !subItems[subItem].label.isEmpty();
}

bool KwContactsTableItem::isCurrent() const
{
    return table() && table()->currentItem() == this;
}

// A card counts as selected if it is the single selected item or a member of the multiple
// selection. The cast is needed because the set stores non-const pointers.
bool KwContactsTableItem::isSelected() const
{
    const KwContactsTable *t = table();
    return t && (t->selectedItem() == this || t->m_selection.contains(const_cast<KwContactsTableItem *>(this)));
}

void KwContactsTableItem::makeCurrent()
{
    if (m_attached)
        table()->setCurrentItem(this);
}

void KwContactsTableItem::select()
{
    if (m_attached)
        table()->setSelectedItem(this);
}

void KwContactsTableItem::editSubItem(int subItem)
{
    if (m_attached && subItem >= 0 && subItem < subItems.size())
        table()->beginEdit(this, subItem);
}

// An unknown text gives index -1, which the overload taking an index ignores.
void KwContactsTableItem::editSubItem(const QString &text)
{
    editSubItem(indexOfSubItem(text));
}

// Matches the label, or the value where the label is empty. The comparison is exact, and the first
// match wins if two lines share a text.
int KwContactsTableItem::indexOfSubItem(const QString &text) const
{
    for (int i = 0; i < subItems.size(); ++i) {
        const KwContactsTableSubItem &s = subItems[i];
        if ((s.label.isEmpty() ? s.value : s.label) == text)
            return i;
    }
    return -1;
}

void KwContactsTableItem::endEdit(bool cancel)
{
    // The flag means the opposite in the table, where true commits. The test for m_editItem keeps
    // this card from ending the edit of another one.
    if (m_attached && table()->m_editItem == this)
        table()->endEdit(!cancel);
}

// Copies content and leaves list membership and position alone. Nothing is laid out or repainted,
// so call refreshLayout() afterwards unless an update block is open.
void KwContactsTableItem::assign(const KwContactsTableItem *other)
{
    if (!other || other == this)
        return;
    m_text = other->m_text;
    data = other->data;
    subItems = other->subItems;
}

// The height of a card depends on the number of its sub items, and changing them does not tell the
// table. Call this after such a change; inside an update block endUpdate() does the work.
void KwContactsTableItem::refreshLayout()
{
    if (m_attached && !m_list->isLocked())
        table()->relayout();
}

// ---- KwContactsTableItemList --------------------------------------------------------

KwContactsTableItemList::KwContactsTableItemList(KwContactsTable *table)
    : m_table(table)
{
}

// clear() calls back into the table, including its scroll bar, so the list must be deleted while
// the table still exists. The table's destructor does that.
KwContactsTableItemList::~KwContactsTableItemList()
{
    clear();
}

int KwContactsTableItemList::indexOf(const KwContactsTableItem *item) const
{
    return int(m_items.indexOf(const_cast<KwContactsTableItem *>(item)));
}

KwContactsTableItem *KwContactsTableItemList::addItem(const QString &text, quint64 data)
{
    return insertItemAt(count(), text, data);
}

// The index is clamped, so -5 inserts at the front and too large a value appends. With automatic
// sorting the card may move at once, so do not rely on the index afterwards. The list owns the
// returned card.
KwContactsTableItem *KwContactsTableItemList::insertItemAt(int index, const QString &text, quint64 data)
{
    auto *item = new KwContactsTableItem(this, text, data);
    item->m_attached = true;
    m_items.insert(std::clamp(index, 0, count()), item);
    added(item);
    return item;
}

void KwContactsTableItemList::added(KwContactsTableItem *item)
{
    // The first card becomes current (not selected) so the keys work at once.
    if (m_items.size() == 1)
        m_table->m_current = item;
    // In an update block both sorting and layout are skipped, and endUpdate() makes up for the
    // layout alone. A batch that needs order has to call sort() itself, as copyFrom() does.
    if (isLocked())
        return;
    if (m_table->autoSort())
        sort();
    else
        m_table->relayout();
}

// The lock keeps the deletions from causing layouts, and m_clearing tells the card destructors to
// leave m_items alone.
void KwContactsTableItemList::clear()
{
    ++m_updateLock;
    m_clearing = true;
    // Has to come before the deletions, because ending an edit still writes to the edited card.
    m_table->listCleared();
    // The loop walks a copy, so code run by the deletion signal cannot disturb the iteration.
    const QList<KwContactsTableItem *> items = m_items;
    for (KwContactsTableItem *item : items)
        delete item;
    m_items.clear();
    m_clearing = false;
    // Reset directly, so clearing the list sends no changed() signal.
    m_table->m_selected = nullptr;
    m_table->m_current = nullptr;
    endUpdate();
}

void KwContactsTableItemList::beginUpdate()
{
    ++m_updateLock;
}

// Update blocks nest: the layout runs when the count returns to 0. A call without a matching
// beginUpdate() does nothing.
void KwContactsTableItemList::endUpdate()
{
    if (m_updateLock > 0 && --m_updateLock == 0)
        m_table->relayout();
}

// The order changes at once even in an update block; the layout alone waits.
void KwContactsTableItemList::sort()
{
    m_table->sortList();
    if (!isLocked())
        m_table->relayout();
}

void KwContactsTableItemList::copyFrom(const KwContactsTableItemList *other)
{
    if (!other || other == this)
        return;
    // The outer lock covers the nested one in clear(): the count goes 1, 2, 1, so neither clear()
    // nor addItem() lays out, and the final endUpdate() does it once. The copy is sorted whether
    // or not autoSort is on.
    beginUpdate();
    clear();
    for (const KwContactsTableItem *source : other->m_items) {
        KwContactsTableItem *item = addItem(source->text());
        item->assign(source);
    }
    sort();
    endUpdate();
}

// ---- KwContactsTable ------------------------------------------------------------

KwContactsTable::KwContactsTable(QWidget *parent)
    : QWidget(parent)
{
    // The static makes the registration run once per process. It lets Qt handle the pointer type
    // by name, for instance in queued signals.
    static const int registered = qRegisterMetaType<KwContactsTableItem *>("KwContactsTableItem*");
    Q_UNUSED(registered);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and the cursor shapes and
    // hints would not work on plain hovering.
    setMouseTracking(true);
    // Promises Qt that paintEvent() covers the widget, so no background is erased first. The strip
    // it leaves out is the one under the visible scroll bar.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_highlightColor = palette().color(QPalette::Highlight);
    m_highlightedTextColor = palette().color(QPalette::HighlightedText);
    // The list and the scroll bar must both exist before layoutItems(), which reads the cards from
    // one and the reserved height from the other.
    m_list = new KwContactsTableItemList(this);
    m_scrollBar = new QScrollBar(Qt::Horizontal, this);
    m_scrollBar->setRange(0, 0);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &KwContactsTable::onScrollBar);
    layoutItems();
    rescroll(0);
}

// The editor goes first, so that clear(), run by the list's destructor, finds no edit to end. The
// list is deleted here and not left for later because its clear() still uses the scroll bar, a
// child that QWidget's destructor removes.
KwContactsTable::~KwContactsTable()
{
    m_hintTimer.stop();
    m_hideTimer.stop();
    delete m_editor;
    m_editor = nullptr;
    m_editItem = nullptr;
    m_editingActive = false;
    delete m_list;
    m_list = nullptr;
}

// ---- settings ----------------------------------------------------------------

void KwContactsTable::setSpacing(int v)
{
    if (v == m_spacing)
        return;
    m_spacing = v;
    relayout();
}

// The lower limit of 40 also stops a separator being dragged until the columns vanish.
void KwContactsTable::setColumnWidth(int v)
{
    v = std::max(40, v);
    if (v == m_columnWidth)
        return;
    m_columnWidth = v;
    relayout();
}

void KwContactsTable::setHeaderHeight(int v)
{
    if (v == m_headerHeight)
        return;
    m_headerHeight = v;
    layoutItems();
    update();
}

void KwContactsTable::setLineHeight(int v)
{
    if (v == m_lineHeight)
        return;
    m_lineHeight = v;
    relayout();
}

void KwContactsTable::setLabelWidth(int v)
{
    // The column may become narrower later, so labelRect() and valueRect() limit the width again.
    v = std::min(v, m_columnWidth);
    if (v == m_labelWidth)
        return;
    m_labelWidth = v;
    update();
}

void KwContactsTable::setHeaderColor(const QColor &c) { if (c != m_headerColor) { m_headerColor = c; update(); } }
void KwContactsTable::setHeaderFont(const QFont &f) { if (f != m_headerFont) { m_headerFont = f; update(); } }
void KwContactsTable::setSeparatorColor(const QColor &c) { if (c != m_separatorColor) { m_separatorColor = c; update(); } }
void KwContactsTable::setHighlightColor(const QColor &c) { if (c != m_highlightColor) { m_highlightColor = c; update(); } }
void KwContactsTable::setHighlightedTextColor(const QColor &c)
{
    if (c != m_highlightedTextColor) {
        m_highlightedTextColor = c;
        update();
    }
}
void KwContactsTable::setEmptyText(const QString &t) { if (t != m_emptyText) { m_emptyText = t; update(); } }
void KwContactsTable::setShowSeparators(bool on) { if (on != m_showSeparators) { m_showSeparators = on; update(); } }

void KwContactsTable::setOwnerDraw(bool on)
{
    if (on == m_ownerDraw)
        return;
    m_ownerDraw = on;
    // Card heights now come from another source, because itemHeight() asks the owner only in this
    // mode.
    relayout();
}

void KwContactsTable::setHideSelectionWithoutFocus(bool on)
{
    if (on != m_hideSelectionWithoutFocus) {
        m_hideSelectionWithoutFocus = on;
        update();
    }
}

void KwContactsTable::setAutoSort(bool on)
{
    if (on == m_autoSort)
        return;
    m_autoSort = on;
    if (on)
        m_list->sort();
}

void KwContactsTable::setReadOnly(bool on)
{
    if (on == m_readOnly)
        return;
    m_readOnly = on;
    // An edit that is open when the setting changes is discarded, not committed.
    endEdit(false);
}

void KwContactsTable::setHintWidth(int v)
{
    m_hintWidth = std::max(20, v);
}

// ---- layout and scrolling -------------------------------------------------------

int KwContactsTable::barHeight() const
{
    // Uses the size hint because the bar may be hidden.
    return m_scrollBar->sizeHint().height();
}

// The standard height is passed as the starting value, so an owner that does not answer keeps it.
int KwContactsTable::itemHeight(KwContactsTableItem *item)
{
    int h = m_headerHeight + m_lineHeight * int(item->subItems.size());
    if (m_ownerDraw)
        emit itemHeightRequested(item, h);
    return h;
}

void KwContactsTable::layoutItems()
{
    // Room for the scroll bar is reserved even while it is hidden. Otherwise showing it would
    // shorten the columns and could change their number, which decides whether it is shown.
    const int bottom = height() - barHeight() - m_spacing;
    int y = m_spacing;
    int column = 0;
    for (KwContactsTableItem *item : std::as_const(m_list->m_items)) {
        const int h = itemHeight(item);
        // With bottom 179, spacing 5 and cards of 80, the tops are 5 and 90; the third would start
        // at 175 and end at 255, so it opens a new column. The first test keeps a card taller than
        // the widget at the top of its column instead of leaving an empty one before it.
        if (y > m_spacing && y + h > bottom) {
            ++column;
            y = m_spacing;
        }
        item->m_column = column;
        item->m_top = y;
        y += h + m_spacing;
    }
    m_columnCount = m_list->m_items.isEmpty() ? 0 : column + 1;
    // Two columns of 170 with spacing 5 need 3 * 10 + 340 = 370. The widget's width is the
    // minimum, so that in right-to-left mode, where cards are placed from the right end of this
    // width, a few cards still sit at the right edge.
    m_totalWidth = std::max((m_columnCount + 1) * 2 * m_spacing + m_columnCount * m_columnWidth, width());
}

int KwContactsTable::scrollMax() const
{
    return std::max(0, m_totalWidth - width());
}

// Fits the scroll bar and m_scrollX to the current total width. delta is the growth of that width
// and counts in right-to-left mode alone: there a growth of 180 moves the cards 180 to the right,
// and the same amount of scrolling cancels it.
void KwContactsTable::rescroll(int delta)
{
    if (width() < m_totalWidth) {
        m_scrollBar->setRange(0, m_totalWidth - width());
        m_scrollBar->setPageStep(width());
        m_scrollBar->show();
    } else {
        m_scrollBar->setRange(0, 0);
        m_scrollBar->hide();
        m_scrollX = 0;
    }
    int x = m_scrollX;
    if (isRightToLeft())
        x += delta;  // keeps the view in place as columns grow to the left
    x = std::clamp(x, 0, scrollMax());
    if (x != m_scrollX) {
        m_scrollX = x;
        update();
    }
    // Setting the value would otherwise run onScrollBar(), which ends an open edit.
    const QSignalBlocker block(m_scrollBar);
    m_scrollBar->setValue(m_scrollX);
}

void KwContactsTable::relayout()
{
    const int old = m_totalWidth;
    layoutItems();
    rescroll(m_totalWidth - old);
    update();
}

void KwContactsTable::onScrollBar(int value)
{
    // The editor is a separate widget that does not move with the cards, so the edit is committed
    // before they shift.
    endEdit(true);
    m_scrollX = value;
    update();
}

void KwContactsTable::setScrollPosition(int x)
{
    x = std::clamp(x, 0, scrollMax());
    if (x == m_scrollX)
        return;
    m_scrollX = x;
    const QSignalBlocker block(m_scrollBar);
    m_scrollBar->setValue(x);
    update();
}

// Scrolls just far enough to show the card and its margin. In a view of 300 with spacing 5, a card
// from 250 to 349 needs 349 + 5 - 300 = 54. If the card does not fit, its left edge gets priority.
// setScrollPosition() limits the result.
void KwContactsTable::ensureVisible(const KwContactsTableItem *item)
{
    if (!item || !item->m_attached)
        return;
    const QRect r = itemRect(item);
    int move = 0;
    if (r.left() - m_spacing < 0)
        move = r.left() - m_spacing;
    else if (r.right() + m_spacing > width())
        move = r.width() + 2 * m_spacing > width() ? r.left() - m_spacing : r.right() + m_spacing - width();
    if (move)
        setScrollPosition(m_scrollX + move);
}

QRect KwContactsTable::itemRect(const KwContactsTableItem *item) const
{
    if (!item)
        return QRect();
    // A column occupies its width plus spacing on both sides: 170 and 5 give a stride of 180, so
    // column 2 starts at 5 + 360 = 365 before scrolling. In right-to-left mode columns count from
    // the right end of m_totalWidth.
    const int stride = m_columnWidth + 2 * m_spacing;
    const int left = isRightToLeft() ? m_spacing + m_totalWidth - stride * (item->m_column + 1) - m_scrollX
                                     : m_spacing + item->m_column * stride - m_scrollX;
    int h = m_headerHeight + m_lineHeight * int(item->subItems.size());
    // The height is asked for again instead of being stored. The owner must give the same answer
    // as during layout, or the cards overlap, and should answer quickly, since painting and hit
    // tests come through here too.
    if (m_ownerDraw)
        emit const_cast<KwContactsTable *>(this)->itemHeightRequested(const_cast<KwContactsTableItem *>(item), h);
    return QRect(left, item->m_top, m_columnWidth, h);
}

// The line lies in the middle of the gap between two columns. With width 170 and spacing 5, column
// 0 ends at 174, separator 1 is at 180 and column 1 starts at 185.
int KwContactsTable::separatorX(int i) const
{
    const int stride = m_columnWidth + 2 * m_spacing;
    return isRightToLeft() ? m_totalWidth - i * stride - m_scrollX : i * stride - m_scrollX;
}

// Separators count from 1, so 0 means none. A hit is up to 3 pixels off on either side.
int KwContactsTable::separatorAt(int x) const
{
    int found = 0;
    for (int i = 1; i <= m_columnCount; ++i)
        if (qAbs(x - separatorX(i)) < 4)
            found = i;
    return found;
}

KwContactsTableItem *KwContactsTable::itemAt(int x, int y) const
{
    for (KwContactsTableItem *item : std::as_const(m_list->m_items))
        if (item->m_attached && itemRect(item).contains(x, y))
            return item;
    return nullptr;
}

int KwContactsTable::subItemAt(const KwContactsTableItem *item, int y) const
{
    if (!item)
        return -1;
    const int rel = y - item->m_top - m_headerHeight;
    if (rel < 0 || m_lineHeight <= 0)
        return -1;
    const int index = rel / m_lineHeight;
    return index < item->subItems.size() ? index : -1;
}

// Finds the card in the preceding column whose top is closest, the earlier one on a tie. Columns
// fill in list order, so looking at smaller indexes is enough. An item outside the list has index
// -1 and yields null.
KwContactsTableItem *KwContactsTable::itemLeftOf(const KwContactsTableItem *item) const
{
    const int index = m_list->indexOf(item);
    KwContactsTableItem *best = nullptr;
    for (int i = 0; i < index; ++i) {
        KwContactsTableItem *c = m_list->m_items[i];
        if (c->m_column != item->m_column - 1)
            continue;
        if (!best || qAbs(c->m_top - item->m_top) < qAbs(best->m_top - item->m_top))
            best = c;
    }
    return best;
}

KwContactsTableItem *KwContactsTable::itemRightOf(const KwContactsTableItem *item) const
{
    const int index = m_list->indexOf(item);
    // Needed here, because with -1 the loop would start at 0 and search the whole list.
    if (index < 0)
        return nullptr;
    KwContactsTableItem *best = nullptr;
    for (int i = index + 1; i < m_list->count(); ++i) {
        KwContactsTableItem *c = m_list->m_items[i];
        if (c->m_column != item->m_column + 1)
            continue;
        if (!best || qAbs(c->m_top - item->m_top) < qAbs(best->m_top - item->m_top))
            best = c;
    }
    return best;
}

// Walks the list instead of the set, because the set has no order and callers get the cards in the
// order shown.
QList<KwContactsTableItem *> KwContactsTable::selection() const
{
    QList<KwContactsTableItem *> out;
    for (KwContactsTableItem *item : std::as_const(m_list->m_items))
        if (m_selection.contains(item))
            out << item;
    return out;
}

void KwContactsTable::repaintItem(const KwContactsTableItem *item)
{
    if (item && item->m_attached)
        update(itemRect(item).adjusted(-3, -3, 3, 3));
}

// ---- selection ----------------------------------------------------------------

void KwContactsTable::setSelectedItem(KwContactsTableItem *item)
{
    if (item == m_selected)
        return;
    // Slots of changing() can refuse by clearing allow. Then nothing changes and changed() is not
    // sent. Null is a valid item and means no selection.
    bool allow = true;
    emit changing(item, allow);
    if (!allow)
        return;
    KwContactsTableItem *old = m_selected;
    m_selected = item;
    repaintItem(old);
    repaintItem(item);
    // During an update block the card may not have its final position yet, so scrolling to it
    // would use stale numbers.
    if (item && !m_list->isLocked())
        ensureVisible(item);
    emit changed(item);
}

void KwContactsTable::setCurrentItem(KwContactsTableItem *item)
{
    if (item == m_current)
        return;
    KwContactsTableItem *old = m_current;
    m_current = item;
    repaintItem(old);
    repaintItem(item);
}

// Selects the first card whose initial is the letter or a later one, so the list should be sorted.
// With Adams, Lee and Novak, M goes to Novak. If no card qualifies, nothing changes.
void KwContactsTable::goToLetter(QChar c)
{
    const char16_t wanted = c.toUpper().unicode();
    for (KwContactsTableItem *item : std::as_const(m_list->m_items)) {
        if (!item->m_text.isEmpty() && item->m_text.at(0).toUpper().unicode() >= wanted) {
            setSelectedItem(item);
            setCurrentItem(item);
            return;
        }
    }
}

void KwContactsTable::goToFirstItem()
{
    if (KwContactsTableItem *item = m_list->firstItem()) {
        setSelectedItem(item);
        setCurrentItem(item);
    }
}

// An item is going away: nothing may keep pointing at it.
void KwContactsTable::itemDeleted(KwContactsTableItem *item)
{
    if (m_editItem == item)
        endEdit(false);
    if (m_selected == item) {
        setSelectedItem(nullptr);
        if (m_selected == item) {  // a veto cannot keep a card that is gone
            m_selected = nullptr;
            emit changed(nullptr);
        }
    }
    if (m_current == item) {
        const int index = m_list->indexOf(item);
        if (m_list->count() <= 1)
            m_current = nullptr;
        else
            m_current = m_list->at(index > 0 ? index - 1 : 1);
    }
    m_selection.remove(item);
    if (m_anchor == item)
        m_anchor = nullptr;
    if (m_hintItem == item) {
        m_hintItem = nullptr;
        m_hintTimer.stop();
    }
}

void KwContactsTable::listCleared()
{
    endEdit(false);
    m_selection.clear();
    m_anchor = nullptr;
    m_hintItem = nullptr;
    m_hintTimer.stop();
    m_resizing = false;
}

// std::sort does not keep the order of equal cards and requires a consistent comparison. A slot of
// sortItems should set result below 0 when a comes first, leave 0 for equal cards and not touch
// the list meanwhile.
void KwContactsTable::sortList()
{
    QList<KwContactsTableItem *> &items = m_list->m_items;
    if (m_customSort) {
        std::sort(items.begin(), items.end(), [this](KwContactsTableItem *a, KwContactsTableItem *b) {
            int result = 0;
            emit sortItems(a, b, result);
            return result < 0;
        });
    } else {
        std::sort(items.begin(), items.end(), [](const KwContactsTableItem *a, const KwContactsTableItem *b) {
            return QString::compare(a->m_text, b->m_text, Qt::CaseInsensitive) < 0;
        });
    }
}

// ---- editing ----------------------------------------------------------------

bool KwContactsTable::canEditSubItem(KwContactsTableItem *item, int subItem)
{
    if (m_readOnly)
        return false;
    bool can = true;
    emit editingSubItem(item, subItem, can);
    return can;
}

bool KwContactsTable::beginEdit(KwContactsTableItem *item, int subItem)
{
    // One editor serves the whole table, so an open edit is committed first. The checks follow
    // because a slot reacting to that commit may have changed the lines or the read-only setting.
    endEdit(true);
    if (!item || !item->m_attached || m_readOnly || subItem < 0 || subItem >= item->subItems.size())
        return false;
    bool allow = true;
    emit editingSubItem(item, subItem, allow);
    if (!allow)
        return false;
    auto *editor = new QLineEdit(this);
    editor->setFrame(false);
    editor->setFont(font());
    QPalette pal = editor->palette();
    pal.setColor(QPalette::Base, palette().color(QPalette::Base));
    editor->setPalette(pal);
    const QRect r = item->valueRect(subItem);
    editor->setGeometry(QRect(QPoint(r.left() - 2, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1)));
    editor->setText(item->subItems[subItem].value);
    // The filter brings Escape, Tab and the loss of focus to eventFilter(). Enter arrives through
    // returnPressed.
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::returnPressed, this, [this] { endEdit(true); });
    // These members are set before setFocus() below, since focusOutEvent() compares the newly
    // focused widget with m_editor to see that the edit should stay open.
    m_editor = editor;
    m_editItem = item;
    m_editSubItem = subItem;
    item->m_editing = true;
    m_editingActive = true;
    editor->show();
    editor->selectAll();
    editor->setFocus();
    update();
    return true;
}

void KwContactsTable::endEdit(bool commit)
{
    m_editingActive = false;
    if (!m_editor)
        return;
    // The members are cleared before the editor is hidden. Hiding a focused editor moves the focus
    // and can lead back here, and that second call then finds no editor and returns.
    QLineEdit *editor = m_editor;
    m_editor = nullptr;
    KwContactsTableItem *item = m_editItem;
    const int sub = m_editSubItem;
    m_editItem = nullptr;
    m_editSubItem = -1;
    const bool hadFocus = editor->hasFocus();
    editor->removeEventFilter(this);
    editor->hide();
    // The editor may be ending from inside one of its own handlers.
    editor->deleteLater();
    if (item) {
        if (commit && sub >= 0 && sub < item->subItems.size()) {
            QString text = editor->text();
            emit editedSubItem(item, sub, text);
            // Checked a second time because a slot of editedSubItem may have detached the card or
            // removed lines.
            if (item->m_attached && sub < item->subItems.size())
                item->subItems[sub].value = text;
        }
        item->m_editing = false;
        repaintItem(item);
    }
    // The focus returns to the table only if the editor still had it. When the edit ends because
    // another widget took the focus, it stays there.
    if (hadFocus)
        setFocus();
}

bool KwContactsTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Escape) {
                endEdit(false);
                // Returning true keeps the key from the editor and from any further handling, so
                // Tab ends the edit without moving the focus.
                return true;
            }
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                endEdit(true);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Focus leaving for another widget keeps what was typed.
            QWidget *to = QApplication::focusWidget();
            // A popup such as the editor's context menu borrows the focus for a moment, so the
            // edit survives it. If no widget has the focus, to is null and the text is committed.
            if (to != this && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                endEdit(true);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- hints and timers -----------------------------------------------------------

void KwContactsTable::stopHint()
{
    m_hintTimer.stop();
    QToolTip::hideText();
    // Forgetting the card lets the next mouse move over it start the delay again, because
    // mouseMoveEvent() compares with this pointer.
    m_hintItem = nullptr;
}

void KwContactsTable::timerEvent(QTimerEvent *e)
{
    if (e->timerId() == m_hintTimer.timerId()) {
        // Basic timers repeat until stopped, so each one is stopped on its first tick. The first
        // shows the hint after the delay, the second hides it 3 seconds later.
        m_hintTimer.stop();
        if (m_hintItem && !m_editingActive) {
            QString text = m_hintItem->hint;
            int maxWidth = m_hintWidth;
            bool show = m_hintItem->showHint;
            emit itemHint(m_hintItem, text, maxWidth, show);
            if (!text.isEmpty() && show) {
                QToolTip::showText(QCursor::pos(), text, this);
                m_hideTimer.start(3000, this);
            }
        }
        return;
    }
    if (e->timerId() == m_hideTimer.timerId()) {
        m_hideTimer.stop();
        QToolTip::hideText();
        return;
    }
    QWidget::timerEvent(e);
}

void KwContactsTable::leaveEvent(QEvent *e)
{
    m_hideTimer.stop();
    QToolTip::hideText();
    // A delay that is still running does no harm, since timerEvent() shows nothing without a card.
    m_hintItem = nullptr;
    QWidget::leaveEvent(e);
}

// ---- mouse and keys -----------------------------------------------------------

void KwContactsTable::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pt = e->position().toPoint();
    if (m_resizing) {
        const int i = m_separatorIndex;
        if (i > 0) {
            // Solves separatorX() for the column width. Dragging separator 2 to x 420 with spacing
            // 5 and no scrolling gives (420 - 20) / 2 = 200, and 2 * (200 + 10) puts the line back
            // under the mouse.
            if (isRightToLeft())
                setColumnWidth((m_totalWidth - m_scrollX - 2 * m_spacing * i - pt.x()) / i);
            else
                setColumnWidth((pt.x() + m_scrollX - 2 * m_spacing * i) / i);
        }
        return;
    }
    const int sep = m_columnResizing ? separatorAt(pt.x()) : 0;
    m_overSeparator = sep > 0;
    if (m_overSeparator) {
        m_separatorIndex = sep;
        setCursor(Qt::SplitHCursor);
        return;
    }
    KwContactsTableItem *item = itemAt(pt.x(), pt.y());
    if (!item) {
        m_hintItem = nullptr;
        QToolTip::hideText();
        m_hintTimer.stop();
        setCursor(Qt::ArrowCursor);
        return;
    }
    // The delay starts when the mouse enters another card, not on each move within it.
    if (item != m_hintItem && m_showHints) {
        QToolTip::hideText();
        m_hintTimer.start(500, this);
    }
    m_hintItem = item;
    const int sub = subItemAt(item, pt.y());
    if (sub >= 0) {
        bool can = !m_readOnly;
        // Emitted just to choose the cursor. Slots of editingSubItem therefore run while the mouse
        // moves and should be quick and free of side effects.
        emit editingSubItem(item, sub, can);
        setCursor(can ? Qt::IBeamCursor : Qt::ArrowCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void KwContactsTable::mousePressEvent(QMouseEvent *e)
{
    stopHint();
    endEdit(true);
    // Qt passes a double click to this handler by default. The first press has already done the
    // selecting, so the second one only commits the edit that the first release may have opened.
    if (e->type() == QEvent::MouseButtonDblClick && e->button() == Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::LeftButton && m_columnResizing) {
        const int sep = separatorAt(pt.x());
        if (sep > 0) {
            m_separatorIndex = sep;
            m_resizing = true;
            return;
        }
    }
    if (e->button() != Qt::LeftButton && !(e->button() == Qt::RightButton && m_rightButtonSelects))
        return;
    KwContactsTableItem *p = itemAt(pt.x(), pt.y());
    if (p) {
        // Selects the block between the anchor and the clicked card in either direction: anchor 4
        // and a click on 1 give 1 to 4. The anchor stays, so a further Shift click measures from
        // the same card. This path and the Ctrl path set m_selected directly and do not ask
        // changing().
        if ((e->modifiers() & Qt::ShiftModifier) && m_anchor) {
            const int a = std::max(0, m_list->indexOf(m_anchor));
            const int b = m_list->indexOf(p);
            m_selection.clear();
            for (int i = std::min(a, b); i <= std::max(a, b); ++i)
                m_selection.insert(m_list->m_items[i]);
            m_selected = p;
            update();
            emit changed(p);
        } else if (e->modifiers() & Qt::ControlModifier) {
            if (m_selection.contains(p))
                m_selection.remove(p);
            else
                m_selection.insert(p);
            m_anchor = p;
            m_selected = p;
            update();
            emit changed(p);
        } else {
            m_selection = {p};
            m_anchor = p;
            setSelectedItem(p);
            // setSelectedItem() repaints at most two cards and returns early if the card was
            // selected already, so cards that just left m_selection need this.
            update();
        }
    } else {
        m_selection.clear();
        m_anchor = nullptr;
        setSelectedItem(nullptr);
        update();
    }
    if (m_selected && m_selected != m_current)
        setCurrentItem(m_selected);
}

void KwContactsTable::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_resizing) {
        m_resizing = false;
        // Sent once when the drag ends, while the columns follow the mouse during it.
        emit columnSized(m_columnWidth);
        return;
    }
    if (e->button() == Qt::LeftButton && m_selected && !m_readOnly) {
        // The press has already settled m_selected, so the release just finds the line. On the
        // header the result is -1 and no editor opens.
        const int sub = subItemAt(m_selected, e->position().toPoint().y());
        if (sub >= 0)
            beginEdit(m_selected, sub);
    }
}

void KwContactsTable::keyPressEvent(QKeyEvent *e)
{
    stopHint();
    // Without an attached current card there is no starting point for moving, and the key goes on
    // to the base class.
    if (m_list->count() == 0 || !m_current || !m_current->m_attached) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int index = m_list->indexOf(m_current);
    const int last = m_list->count() - 1;
    KwContactsTableItem *target = nullptr;
    switch (e->key()) {
    case Qt::Key_Escape:
        endEdit(false);
        return;
    case Qt::Key_Tab:
        endEdit(true);
        return;
    case Qt::Key_Home: target = m_list->firstItem(); break;
    case Qt::Key_End: target = m_list->lastItem(); break;
    case Qt::Key_Up: target = m_list->at(std::max(0, index - 1)); break;
    case Qt::Key_Down: target = m_list->at(std::min(last, index + 1)); break;
    // Page keys move by three cards and stop at the ends: from index 1, Page Up gives max(0, -2) =
    // 0.
    case Qt::Key_PageUp: target = m_list->at(std::max(0, index - 3)); break;
    case Qt::Key_PageDown: target = m_list->at(std::min(last, index + 3)); break;
    case Qt::Key_Left: target = itemLeftOf(m_current); break;
    case Qt::Key_Right: target = itemRightOf(m_current); break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    if (!target)
        return;
    setSelectedItem(target);
    // A slot may have refused the selection. Following m_selected instead of target keeps the
    // current card where the selection stayed.
    if (m_selected)
        setCurrentItem(m_selected);
}

bool KwContactsTable::focusNextPrevChild(bool next)
{
    // Tab belongs to the table while it edits (it commits the edit).
    if (m_editingActive)
        return false;
    return QWidget::focusNextPrevChild(next);
}

void KwContactsTable::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    // An empty table shows its focus frame around the text instead of a card, so the whole widget
    // is repainted.
    if (m_list->count() == 0) {
        update();
        return;
    }
    repaintItem(m_selected);
    repaintItem(m_current);
}

void KwContactsTable::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    // Focus moving into the table's own editor must not end the edit. The second test covers the
    // case where both pointers are null, which would otherwise look like a match.
    if (QApplication::focusWidget() != m_editor || !m_editor)
        endEdit(true);
    if (m_list->count() == 0) {
        update();
        return;
    }
    repaintItem(m_selected);
    repaintItem(m_current);
}

void KwContactsTable::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The bar gets its place even while hidden, so rescroll() can simply show it. The layout
    // follows because the number of columns depends on the height.
    m_scrollBar->setGeometry(0, height() - barHeight(), width(), barHeight());
    relayout();
}

// ---- painting ----------------------------------------------------------------

void KwContactsTable::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int hb = m_scrollBar->isVisible() ? m_scrollBar->height() : 0;
    // Built from corner points, which QRect treats as inside, hence the - 1 in both directions.
    const QRect area(QPoint(0, 0), QPoint(width() - 1, height() - 1 - hb));
    p.fillRect(area, palette().base());
    p.setPen(palette().color(QPalette::WindowText));

    if (m_list->count() == 0) {
        p.setFont(font());
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, m_emptyText);
        if (hasFocus() && !m_emptyText.isEmpty()) {
            const QFontMetrics fm(font());
            const int w = fm.horizontalAdvance(m_emptyText);
            const int h = fm.height();
            const int x = (width() - w) / 2;
            const int y = (height() - hb - h) / 2;
            QStyleOptionFocusRect opt;
            opt.initFrom(this);
            opt.rect = QRect(QPoint(x - 2, y - 2), QPoint(x + w + 1, y + h + 1));
            opt.backgroundColor = palette().color(QPalette::Window);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
        }
        return;
    }

    for (KwContactsTableItem *item : std::as_const(m_list->m_items)) {
        const QRect r = itemRect(item);
        // Skips cards scrolled out of sight on either side.
        if (r.right() < 0 || r.left() > width())
            continue;
        paintCard(p, item, r);
    }
    if (m_showSeparators) {
        p.setPen(QPen(m_separatorColor, 1));
        for (int i = 1; i <= m_columnCount; ++i) {
            const int x = separatorX(i);
            if (x >= 0 && x < width())
                p.drawLine(x, m_spacing, x, height() - hb - m_spacing);
        }
    }
}

// Draws one card: header, lines, then the focus frame on top. In owner-draw mode the slot is
// responsible for everything, including the selection colours and the frame.
void KwContactsTable::paintCard(QPainter &p, KwContactsTableItem *item, const QRect &r)
{
    if (m_ownerDraw) {
        emit drawItem(&p, item, r);
        return;
    }
    const int align = (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine;
    const bool selected = (m_selection.contains(item) || item == m_selected)
                          && (hasFocus() || !m_hideSelectionWithoutFocus);
    // The corner points make this one pixel taller than m_headerHeight: top 5 and height 20 cover
    // rows 5 to 25. The first line starts at row 25 and paints over the extra one.
    const QRect header(QPoint(r.left(), r.top()), QPoint(r.right(), r.top() + m_headerHeight));
    if (selected) {
        p.fillRect(header, m_highlightColor);
        p.setPen(m_highlightedTextColor);
    } else {
        p.fillRect(header, m_headerColor);
    }
    p.setFont(m_headerFont);
    p.drawText(header.adjusted(2, 0, -2, 0), align, item->m_text);

    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    for (int i = 0; i < item->subItems.size(); ++i) {
        const QRect line = item->lineRect(i);
        p.fillRect(line, palette().base());
        const KwContactsTableSubItem &s = item->subItems[i];
        if (!s.label.isEmpty())
            p.drawText(item->labelRect(i).adjusted(3, 0, -3, 0), align, s.label);
        p.drawText(item->valueRect(i), align, s.value);
    }
    if (hasFocus() && item == m_current) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        // Lies 2 pixels outside the card, so a larger frame would also need a larger margin in
        // repaintItem().
        opt.rect = r.adjusted(-2, -2, 2, 2);
        opt.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}
