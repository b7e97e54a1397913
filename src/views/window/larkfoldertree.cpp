// The folder window's rows, painting, selection, collapse state, scrolling and
// keyboard navigation.

#include "views/window/larkfoldertree.h"
#include "widgets/focusframe.h"

#include "model/larkchange.h"
#include "model/larkmodel.h"
#include "views/grid/thinline.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// The program's bitmaps use magenta as the transparent colour.
QImage loadKeyedImage(const QString &path)
{
    QImage img(path);
    if (img.isNull())
        return img;
    // Format_ARGB32 gives one 32-bit QRgb per pixel, which the cast of the scan line below depends
    // on, and an alpha channel for the cleared pixels.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The mask drops the alpha byte, so an opaque magenta pixel, 0xffff00ff after the
            // conversion, matches on its colour alone. Writing 0 makes it fully transparent.
            if ((line[x] & 0xffffff) == 0xff00ff)
                line[x] = 0;
        }
    }
    return img;
}

// A bitmap that cannot be loaded comes out as a null pixmap, which loadCursor tests for.
QPixmap loadKeyedPixmap(const QString &path)
{
    return QPixmap::fromImage(loadKeyedImage(path));
}

// A cursor whose hot spot is its horizontal centre, 2 pixels from the top: the
// tip of every pointer the tree draws.
QCursor loadCursor(const QString &path, QPixmap *pixmapOut = nullptr)
{
    const QPixmap pix = loadKeyedPixmap(path);
    // Handed out before the null test, so the caller's pixmap is set even when the arrow is
    // returned as the cursor.
    if (pixmapOut)
        *pixmapOut = pix;
    if (pix.isNull())
        return QCursor(Qt::ArrowCursor);
    // For a pointer 32 pixels wide the hot spot is (16, 2).
    return QCursor(pix, pix.width() / 2, 2);
}

} // namespace

QString folderTypeName(quint8 type)
{
    switch (type) {
    case LarkFolder::Check:
        return QStringLiteral("Check");
    case LarkFolder::Date:
        return QStringLiteral("Date");
    case LarkFolder::Number:
        return QStringLiteral("Number");
    case LarkFolder::PopUp:
        return QStringLiteral("Pop-Up");
    case LarkFolder::Lookup:
        return QStringLiteral("Lookup");
    // Text folders land here together with any type value that has no case above.
    default:
        return QStringLiteral("Text");
    }
}

LarkFolderTree::LarkFolderTree(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would arrive only while a button is held down.
    setMouseTracking(true);
    setMinimumWidth(120);
    setAcceptDrops(true);
    QFont f(QStringLiteral("Segoe UI"), 8);
    // exactMatch is false when the system substitutes another font, so Arial is chosen here rather
    // than left to the font matcher.
    if (!QFontInfo(f).exactMatch())
        f = QFont(QStringLiteral("Arial"), 8);
    setFont(f);

    m_folderPixmap = loadKeyedPixmap(QStringLiteral(":/img/folder.bmp"));
    m_folderOpenPixmap = loadKeyedPixmap(QStringLiteral(":/img/folderopen.bmp"));
    m_folderHoistPixmap = loadKeyedPixmap(QStringLiteral(":/img/folderhoist.bmp"));
    m_plusPixmap = loadKeyedPixmap(QStringLiteral(":/img/plus.bmp"));
    m_minusPixmap = loadKeyedPixmap(QStringLiteral(":/img/minus.bmp"));
    m_moveCursor = loadCursor(QStringLiteral(":/img/treemove.cur"));
    m_editCursor = loadCursor(QStringLiteral(":/img/treedit.cur"));
    m_addCursor = loadCursor(QStringLiteral(":/img/treefolderadd.cur"), &m_addCursorPixmap);
    m_removeCursor = loadCursor(QStringLiteral(":/img/treefolderremove.cur"));

    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    m_scrollBar->setRange(0, 0);
    // Scrolling by the bar, the wheel or setFirstVisibleRow passes through this handler whenever
    // the value really changes, so the first row, the rename editor and the painting stay in step.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int v) {
        m_firstVisibleRow = v;
        placeEditor(); // a running rename stays on its row
        update();
    });
}

LarkFolderTree::~LarkFolderTree() = default;

// ---- model and rows --------------------------------------------------------------------

void LarkFolderTree::setModel(const LarkModel *model)
{
    // The collapsed set is filled once from the folders' own flags. From then on the tree works
    // from its own set and reports changes through folderCollapsedChanged. The counter is cleared
    // first because its counts belong to the model before.
    m_model = model;
    m_counter.clear();
    m_collapsedFolders.clear();
    if (m_model) {
        for (auto it = m_model->folders.constBegin(); it != m_model->folders.constEnd(); ++it) {
            if (it.value().collapsed)
                m_collapsedFolders.insert(it.key());
        }
    }
    reload();
}

// Own count: entries of the folder's item list that are items, or, for a folder
// whose list has none, the items holding a value for it. Totals add each folder's
// own count to every ancestor once. Counts are kept by position in order.
void LarkFolderTree::countItems(const QList<LarkGid> &order, const QHash<LarkGid, int> &index,
                                QList<int> &own, QList<int> &totals)
{
    // The refresh has to come before ownCountOf, which only reads what the counter last counted.
    m_counter.refresh(*m_model);
    const qsizetype n = order.size();
    own.fill(0, n);
    totals.fill(0, n);
    for (qsizetype i = 0; i < n; ++i)
        own[i] = ownCountOf(order.at(i));
    for (qsizetype i = 0; i < n; ++i) {
        const int count = own.at(i);
        if (count == 0)
            continue;
        // With A over B over C, where B has 2 of its own and C has 3, the totals become 5 for A, 3
        // for B and 0 for C: a total leaves out the folder's own count.
        forEachAncestor(order.at(i), [&](LarkGid up) {
            const auto at = index.constFind(up);
            // An ancestor outside the order has no slot in totals, so the climb ends there.
            if (at == index.constEnd())
                return false;
            totals[*at] += count;
            return true;
        });
    }
}

// Used by countItems and by refreshFor, so a full reload and a step by differences agree. A folder
// with 2 listed and 5 valued counts 2; with none listed and 5 valued it counts 5.
int LarkFolderTree::ownCountOf(LarkGid folder) const
{
    const int listed = m_counter.listedCount(folder);
    return listed > 0 ? listed : m_counter.valuedCount(folder);
}

// Visits the parent first and then upwards until visit returns false or the top is reached. The
// set starts with the folder itself, so a parent chain that runs in a circle ends instead of
// looping, and no folder is visited twice.
void LarkFolderTree::forEachAncestor(LarkGid gid, const std::function<bool(LarkGid)> &visit) const
{
    QSet<LarkGid> seen{gid};
    for (LarkGid up = parentOf(gid); up != 0 && !seen.contains(up); up = parentOf(up)) {
        seen.insert(up);
        if (!visit(up))
            return;
    }
}

// The folder must exist in the model, since it is used without a test. A system check folder with
// 3 of its own and 6 below reads "Name [Check,S] (3/6)"; with nothing below it ends in "(3)", and
// with nothing of its own in "(0/6)".
QString LarkFolderTree::rowText(LarkGid gid, int own, int total) const
{
    const LarkFolder *f = m_model->folder(gid);
    QString text = f->name;
    if (showFolderTypes) {
        text += QStringLiteral(" [") + folderTypeName(f->type);
        if (f->system)
            text += QStringLiteral(",S");
        text += QLatin1Char(']');
    }
    if (showItemCounts && (own > 0 || total > 0)) {
        text += QStringLiteral(" (") + QString::number(own);
        if (total > 0)
            text += QLatin1Char('/') + QString::number(total);
        text += QLatin1Char(')');
    }
    return text;
}

// Returns 0 for a top-level folder, an unknown folder and a missing model alike, which is what
// ends the walks up the tree.
LarkGid LarkFolderTree::parentOf(LarkGid gid) const
{
    const LarkFolder *f = m_model ? m_model->folder(gid) : nullptr;
    return f ? f->par : 0;
}

// Rebuilds the rows from the model: drops folders that are gone from the tree's sets, counts, lays
// out the rows, then repaints only if something drawn differs. Callers change the collapsed set or
// the model first and call this afterwards.
void LarkFolderTree::reload()
{
    const QList<FolderTreeRow> rowsBefore = std::exchange(m_rows, {});
    m_rowOfGid.clear();
    if (!m_model) {
        m_hiddenAssignments.clear();
        m_foldersShown.clear();
        m_ownCounts.clear();
        m_totalCounts.clear();
        m_countsShown = false;
        updateScrollBar();
        update();
        return;
    }
    // A folder dropped from a selection or mark set can change the painting while the rows compare
    // equal, so it is noted separately and forces a repaint.
    bool pruned = false;
    const auto prune = [this, &pruned](QSet<LarkGid> &set) {
        for (auto it = set.begin(); it != set.end();) {
            if (m_model->folder(*it)) {
                ++it;
            } else {
                // erase returns the iterator to the next element, so this branch must not advance
                // it as well.
                it = set.erase(it);
                pruned = true;
            }
        }
    };
    prune(m_collapsedFolders);
    prune(markedFolders);
    prune(m_shownFolders);
    prune(hoistedFolders);
    prune(m_assignedFolders);
    prune(m_multiSelection);
    if (!m_model->folder(m_anchor)) {
        // An anchor of 0 means none is set, so clearing it again is no change.
        pruned = pruned || m_anchor != 0;
        m_anchor = 0;
    }

    // The row loop below looks up the parent's depth and hidden state, so it needs parents to come
    // before their children in this order.
    const QList<LarkGid> order = m_model->foldersInOutlineOrder();
    QSet<LarkGid> parents;
    parents.reserve(order.size());
    for (LarkGid g : order) {
        if (const LarkGid p = m_model->folder(g)->par)
            parents.insert(p);
    }
    QHash<LarkGid, int> index; // position in order
    index.reserve(order.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        index.insert(order.at(i), int(i));
    QList<int> own;
    QList<int> totals;
    m_ownCounts.clear();
    m_totalCounts.clear();
    // Remembers the setting the rows were built with, so refreshFor notices when showItemCounts
    // has been switched since and reloads.
    m_countsShown = showItemCounts;
    if (showItemCounts) {
        countItems(order, index, own, totals);
        m_ownCounts.reserve(order.size());
        m_totalCounts.reserve(order.size());
        // Counts are kept for folders inside collapsed branches too. They have no row now, but
        // refreshFor adjusts them and their ancestors' totals.
        for (qsizetype i = 0; i < order.size(); ++i) {
            m_ownCounts.insert(order.at(i), own.at(i));
            m_totalCounts.insert(order.at(i), totals.at(i));
        }
    }

    QHash<LarkGid, int> depth;
    depth.reserve(order.size());
    QSet<LarkGid> hidden; // folders whose children have no rows
    m_rows.reserve(order.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        const LarkGid g = order.at(i);
        const LarkFolder *f = m_model->folder(g);
        const bool hasChildren = parents.contains(g);
        // Hiding is passed down level by level. If A is collapsed, its child B gets no row and,
        // having children, joins the set, so B's child C is skipped as well. Depths are still
        // recorded for them.
        if (f->par != 0 && hidden.contains(f->par)) {
            depth.insert(g, depth.value(f->par) + 1);
            if (hasChildren)
                hidden.insert(g);
            continue;
        }
        // A folder whose parent has no recorded depth is placed at depth 1, as if that parent were
        // at the top.
        const int d = f->par == 0 ? 0 : depth.value(f->par, 0) + 1;
        depth.insert(g, d);
        m_rowOfGid.insert(g, int(m_rows.size()));
        // With counts switched off both lists are empty and value(i) yields 0, which rowText
        // leaves out.
        m_rows.append(FolderTreeRow{g, rowText(g, own.value(i), totals.value(i)), d, hasChildren});
        if (hasChildren && m_collapsedFolders.contains(g))
            hidden.insert(g);
    }
    // Copied before the recomputation clears the set, for the comparison that decides on the
    // repaint.
    const QSet<LarkGid> hiddenBefore = m_hiddenAssignments;
    recomputeHiddenAssignments();
    updateScrollBar();
    // An edit of items that changed no count, no folder and no mark leaves
    // every row as it is painted.
    const bool same = !pruned && rowsBefore == m_rows && hiddenBefore == m_hiddenAssignments
                      && m_model->folders.isSharedWith(m_foldersShown);
    // The copy shares its data with the model until the model's folders are written, when they
    // detach. That makes isSharedWith a cheap test for "no folder edited", here and in refreshFor.
    // It has to be replaced after the comparison above, not before.
    m_foldersShown = m_model->folders;
    if (!same)
        update();
}

// Brings the tree up to date after a change, with a full reload unless only item counts can
// differ. A null change asks for the reload outright.
void LarkFolderTree::refreshFor(const LarkChange *change)
{
    // The rows' order, depths and names come from the folders alone; while
    // the model still shares them with the rows shown, only counts can differ.
    if (!change || change->everything || !m_model || !change->folders.isEmpty()
        || !m_model->folders.isSharedWith(m_foldersShown) || showItemCounts != m_countsShown) {
        reload();
        return;
    }
    if (!showItemCounts)
        return;
    // The counter finds what changed since it last counted from what the
    // model no longer shares with it, so edits made while the tree was out
    // of sight are counted too.
    m_counter.refresh(*m_model);
    // After a fresh count there is no list of changed folders to step through, so the counts are
    // rebuilt as a whole.
    if (m_counter.countedAfresh()) {
        reload();
        return;
    }
    // A folder's own count moved by delta: its total stays, each ancestor's
    // total moves by the same, as countItems adds them up.
    QSet<LarkGid> touched;
    // The changed folders are a superset, so some turn out to have the same own count and are
    // skipped at delta 0.
    for (LarkGid g : m_counter.changedFolders()) {
        const auto own = m_ownCounts.find(g);
        if (own == m_ownCounts.end())
            continue;
        const int now = ownCountOf(g);
        const int delta = now - own.value();
        if (delta == 0)
            continue;
        own.value() = now;
        touched.insert(g);
        // If C under B under A goes from 3 to 5, delta is 2: C's own count becomes 5 and the
        // totals of B and A rise by 2. C's own total is left alone.
        forEachAncestor(g, [&](LarkGid up) {
            const auto total = m_totalCounts.find(up);
            if (total == m_totalCounts.end())
                return false;
            total.value() += delta;
            touched.insert(up);
            return true;
        });
    }
    bool changed = false;
    // Texts are rebuilt after all the deltas are in, so a folder reached from several changed
    // descendants is worked out once, from its final numbers.
    for (LarkGid g : std::as_const(touched)) {
        const int row = rowOf(g);
        // A folder inside a collapsed branch has no row, but its counts were updated above and are
        // ready for when it gets one.
        if (row < 0)
            continue;
        QString text = rowText(g, m_ownCounts.value(g), m_totalCounts.value(g));
        // Counts can move without the text changing, as when a gain and a loss below the same
        // ancestor cancel out; then nothing is repainted for it.
        if (text != m_rows.at(row).text) {
            m_rows[row].text = std::move(text);
            changed = true;
        }
    }
    if (changed)
        update();
}

// Collects the collapsed folders that have an assigned folder somewhere beneath them, which
// paintRow ticks in red. The result depends on both the assigned and the collapsed set, so it is
// recomputed when either changes.
void LarkFolderTree::recomputeHiddenAssignments()
{
    m_hiddenAssignments.clear();
    if (!m_model || m_assignedFolders.isEmpty())
        return;
    for (LarkGid g : std::as_const(m_assignedFolders)) {
        LarkGid up = parentOf(g);
        // The step limit ends the walk if the parent chain runs in a circle.
        for (int steps = 0; up != 0 && steps < 1024; ++steps) {
            if (m_collapsedFolders.contains(up))
                m_hiddenAssignments.insert(up);
            up = parentOf(up);
        }
    }
}

// The text height plus 6 pixels. Hit testing, painting, scrolling and the text rectangle all take
// their row height from here, so a change to it moves them together.
int LarkFolderTree::rowHeight() const
{
    return fontMetrics().height() + 6;
}

int LarkFolderTree::rowAt(int y) const
{
    const int h = rowHeight();
    if (h <= 0)
        return -1;
    // With rows 20 pixels high and row 10 at the top, y = 45 gives 45 / 20 + 10 = row 12. A point
    // below the last row gives -1.
    const int row = y / h + m_firstVisibleRow;
    return row >= 0 && row < m_rows.size() ? row : -1;
}

int LarkFolderTree::scrollBarWidth() const
{
    // isHidden tells whether the bar itself was hidden, so its width also counts while the tree as
    // a whole is not on the screen yet.
    return m_scrollBar->isHidden() ? 0 : m_scrollBar->width();
}

QRect LarkFolderTree::rowTextRect(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QRect();
    const int h = rowHeight();
    const int top = h * (row - m_firstVisibleRow);
    // At depth 2 the text starts at x = 68, past the icon. The corners are inclusive, hence the -
    // 1 on the bottom. paintRow computes the same rectangle for its text, and the two must stay
    // equal.
    return QRect(QPoint(m_rows.at(row).depth * 16 + 36, top),
                 QPoint(width() - 3 - scrollBarWidth(), top + h - 1));
}

// ---- selection and markers -------------------------------------------------------------

void LarkFolderTree::setCurrentFolder(LarkGid gid)
{
    m_currentFolder = gid;
    m_multiSelection.clear();
    update();
}

// Makes the folder the only selected one and forgets the range anchor. Repainting and emitting
// folderSelected are left to the caller.
void LarkFolderTree::makeCurrent(LarkGid gid)
{
    m_currentFolder = gid;
    m_multiSelection.clear();
    m_anchor = 0;
}

// The current folder comes first, even if it has no row because a branch above it is collapsed;
// the others follow in row order.
QList<LarkGid> LarkFolderTree::selectedFolderGids() const
{
    QList<LarkGid> result;
    if (m_currentFolder != 0)
        result.append(m_currentFolder);
    for (const FolderTreeRow &r : m_rows) {
        if (r.gid != m_currentFolder && m_multiSelection.contains(r.gid))
            result.append(r.gid);
    }
    return result;
}

// Unlike selectedFolderGids, this leaves out a current folder that has no row.
QList<LarkGid> LarkFolderTree::selectedFolderGidsInRowOrder() const
{
    QList<LarkGid> result;
    for (const FolderTreeRow &r : m_rows) {
        if (r.gid == m_currentFolder || m_multiSelection.contains(r.gid))
            result.append(r.gid);
    }
    return result;
}

bool LarkFolderTree::isSelected(LarkGid gid) const
{
    return gid == m_currentFolder || m_multiSelection.contains(gid);
}

// The row must be a valid one; callers check it. When extending, the anchor is taken from the
// current folder before that moves, and stays put through further extensions, so the range can
// grow and shrink around it.
void LarkFolderTree::moveCurrentTo(int row, bool extend)
{
    if (extend) {
        if (m_anchor == 0)
            m_anchor = m_currentFolder;
        m_currentFolder = m_rows.at(row).gid;
        selectRangeTo(row);
    } else {
        makeCurrent(m_rows.at(row).gid);
    }
}

// Replaces the multi-selection by the rows between the anchor and this row, whichever lies higher.
// The target row is left out because it is the current folder, which isSelected tests separately:
// from anchor row 2 to row 5 the set holds rows 2, 3 and 4. Without an anchor row the selection
// stays as it was.
void LarkFolderTree::selectRangeTo(int row)
{
    const int anchorRow = rowOf(m_anchor);
    if (anchorRow < 0 || row < 0 || row >= m_rows.size())
        return;
    m_multiSelection.clear();
    for (int r = std::min(anchorRow, row); r <= std::max(anchorRow, row); ++r) {
        if (r != row)
            m_multiSelection.insert(m_rows.at(r).gid);
    }
}

void LarkFolderTree::setAssignedFolders(LarkGid itemGid, const QSet<LarkGid> &folders)
{
    if (itemGid == m_assignedItem && folders == m_assignedFolders)
        return;
    // Another item in the same folders is drawn the same.
    const bool drawnAlike = folders == m_assignedFolders && (itemGid == 0) == (m_assignedItem == 0);
    // Stored even when nothing is redrawn, so the next call compares against the latest item. Only
    // whether the item is 0 matters to the painting, because without an item no assignment ticks
    // are drawn.
    m_assignedItem = itemGid;
    m_assignedFolders = folders;
    if (drawnAlike)
        return;
    recomputeHiddenAssignments();
    update();
}

void LarkFolderTree::setShownFolderMarks(const QSet<LarkGid> &folders)
{
    if (folders == m_shownFolders)
        return;
    m_shownFolders = folders;
    update();
}

// ---- scrolling and navigation ----------------------------------------------------------

void LarkFolderTree::updateScrollBar()
{
    const int h = rowHeight();
    const int v = h > 0 ? height() / h : 0;
    // Leaves some empty space after the last row. With 50 rows and room for 20 the maximum is 50 +
    // 8 - 20 = 38, so at the end 12 rows and 8 blank ones show. With 10 rows the sum is negative
    // and the maximum is 0.
    const int maximum = std::max(0, int(m_rows.size()) + int(v * 0.4) - v);
    m_scrollBar->setRange(0, maximum);
    m_scrollBar->setPageStep(std::max(1, v));
    m_scrollBar->show();
    // Narrowing the range may have pulled the value in, so the first row is read back from the
    // bar.
    m_firstVisibleRow = m_scrollBar->value();
}

void LarkFolderTree::setFirstVisibleRow(int row)
{
    row = std::clamp(row, 0, m_scrollBar->maximum());
    // A changed value reaches the handler set in the constructor, which moves the rename editor
    // and repaints; an unchanged one emits nothing.
    m_scrollBar->setValue(row);
    m_firstVisibleRow = m_scrollBar->value();
}

void LarkFolderTree::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int sw = m_scrollBar->sizeHint().width();
    // The bar is not in a layout, so it is placed by hand at the right edge before the visible
    // rows are worked out again.
    m_scrollBar->setGeometry(width() - sw, 0, sw, height());
    updateScrollBar();
    placeEditor();
}

void LarkFolderTree::wheelEvent(QWheelEvent *event)
{
    // One event scrolls one row, however large its angle is.
    const int step = event->angleDelta().y() > 0 ? -1 : 1;
    setFirstVisibleRow(m_firstVisibleRow + step);
    update();
    event->accept();
}

void LarkFolderTree::ensureCurrentVisible()
{
    const int r = rowOf(m_currentFolder);
    if (r < 0)
        return;
    const int h = std::max(1, rowHeight());
    // Rounded up, so a row cut off at the bottom counts as visible. At 310 pixels and 20 per row
    // that is 16 rows.
    const int v = std::max(1, (height() + h - 1) / h);
    if (r >= m_firstVisibleRow && r < m_firstVisibleRow + v)
        return;
    // A row out of sight is brought to about the middle: row 40 with 16 visible rows puts row 32
    // at the top, as far as the scroll range allows.
    setFirstVisibleRow(std::max(0, r - v / 2));
}

// Expands the collapsed ancestors, not the folder itself, and tells whether there were any. When
// it returns true the rows have been rebuilt, so row numbers taken earlier no longer hold.
bool LarkFolderTree::revealFolder(LarkGid gid)
{
    QList<LarkGid> expanded;
    QSet<LarkGid> seen{gid};
    for (LarkGid up = parentOf(gid); up != 0 && !seen.contains(up); up = parentOf(up)) {
        seen.insert(up);
        if (m_collapsedFolders.remove(up))
            expanded.append(up);
    }
    if (expanded.isEmpty())
        return false;
    // The signals wait until the walk is over, so listeners run when all the ancestors are already
    // expanded and cannot disturb the walk.
    for (LarkGid g : std::as_const(expanded))
        Q_EMIT folderCollapsedChanged(g, false);
    reload();
    return true;
}

// The set is changed before the signal and the reload, so both see the new state.
void LarkFolderTree::toggleCollapsed(LarkGid gid)
{
    const bool collapse = !m_collapsedFolders.contains(gid);
    if (collapse)
        m_collapsedFolders.insert(gid);
    else
        m_collapsedFolders.remove(gid);
    Q_EMIT folderCollapsedChanged(gid, collapse);
    reload();
}

// Moves by one row in the direction of delta, whatever its size. Returns false when there is
// nowhere to go, with nothing selected or signalled by this method.
bool LarkFolderTree::moveCursor(int delta, bool extend, bool renameAfter, bool keepCaret)
{
    if (delta == 0 || m_rows.isEmpty())
        return false;
    int current = rowOf(m_currentFolder);
    if (keepCaret && m_renamingFolder != 0 && m_renameEditor) {
        // The caret column and the row are read before endRename, which closes the rename and may
        // remove the folder and its row.
        m_caretColumn = m_renameEditor->cursorPosition();
        const int oldRow = rowOf(m_renamingFolder);
        const LarkGid edited = m_renamingFolder;
        endRename(true);
        if (!m_model || !m_model->folder(edited) || rowOf(edited) < 0) {
            // The edited folder went away (an empty new folder): resume at the row
            // that took its place.
            if (m_rows.isEmpty())
                return false;
            // If the folder at row 5 vanished, the one after it is now row 5: moving down takes
            // row 5, moving up takes row 4. The clamp covers the first and last rows.
            const int at = std::clamp(delta < 0 ? oldRow - 1 : oldRow, 0, int(m_rows.size()) - 1);
            makeCurrent(m_rows.at(at).gid);
            ensureCurrentVisible();
            update();
            Q_EMIT folderSelected(m_currentFolder);
            if (m_editMode && renameAfter)
                startRename(m_currentFolder, false);
            return true;
        }
        // Finishing the rename may have rebuilt the rows, so the earlier row number cannot be
        // trusted.
        current = rowOf(m_currentFolder);
    }
    // Without a current row, moving down starts at the first row and moving up at the last.
    if (current < 0) {
        makeCurrent(m_rows.at(delta < 0 ? m_rows.size() - 1 : 0).gid);
        ensureCurrentVisible();
    } else {
        const int target = current + (delta < 0 ? -1 : 1);
        if (target < 0 || target >= m_rows.size())
            return false;
        moveCurrentTo(target, extend);
        const int h = std::max(1, rowHeight());
        const int v = std::max(1, (height() - 1 + h) / h);
        // Scrolls only as far as needed to bring the target in at the edge, where
        // ensureCurrentVisible would jump to the middle.
        if (delta > 0 && target >= m_firstVisibleRow + v)
            setFirstVisibleRow(target - v + 1);
        else if (delta < 0 && target < m_firstVisibleRow)
            setFirstVisibleRow(target);
    }
    update();
    Q_EMIT folderSelected(m_currentFolder);
    if (m_editMode && renameAfter)
        startRename(m_currentFolder, false);
    return true;
}

// ---- mouse -----------------------------------------------------------------------------

void LarkFolderTree::mousePressEvent(QMouseEvent *event)
{
    // Any press ends the highlight of the last find hit.
    m_findHitGid = 0;
    m_findHitPos = -1;
    m_findHitLength = 0;
    // The editor loses the focus to this press; finish its rename first so the
    // press sees the rows as they are after it.
    if (m_renamingFolder != 0)
        onEditorEditingFinished(event->button() == Qt::LeftButton);
    const bool leftPress = event->button() == Qt::LeftButton;
    // Read and cleared in one go, so it holds for this press only. At the end it keeps a left
    // click on the folder just renamed from making it a rename candidate again.
    const LarkGid justRenamed = m_justRenamed;
    m_justRenamed = 0;
    const int row = rowAt(qRound(event->position().y()));
    const int x = qRound(event->position().x());
    if (row < 0) {
        // A right click below the rows asks for a menu with folder 0, meaning no folder; other
        // buttons do nothing there.
        if (event->button() == Qt::RightButton)
            Q_EMIT contextMenuRequested(event->globalPosition().toPoint(), 0);
        return;
    }
    // A copy, not a reference, because toggling or a slot reached by a signal can rebuild m_rows.
    const FolderTreeRow r = m_rows.at(row);
    if (event->button() == Qt::RightButton) {
        // A right click inside the selection keeps it, so the menu can act on all the selected
        // folders; outside it, the clicked folder alone is selected.
        if (!isSelected(r.gid)) {
            m_multiSelection.clear();
            m_anchor = 0;
            m_currentFolder = r.gid;
        }
        setFocus(Qt::MouseFocusReason);
        update();
        Q_EMIT contextMenuRequested(event->globalPosition().toPoint(), r.gid);
        return;
    }
    // The 16-pixel strip at the left works as a tick box, but only with an item set and for
    // folders below the top level that have no children. The selection does not change.
    if (leftPress && x < 16 && r.depth > 0 && !r.hasChildren && m_assignedItem != 0) {
        Q_EMIT folderAssignmentToggled(r.gid);
        return;
    }
    // At depth 2 this is x from 34 to 49, exactly where paintRow draws the 16-pixel plus or minus
    // image.
    if (r.hasChildren && r.depth > 0 && x >= 2 + r.depth * 16 && x < 18 + r.depth * 16) {
        toggleCollapsed(r.gid);
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ControlModifier) {
        if (r.gid != m_currentFolder) {
            // remove returns false when the folder was not in the set, which turns this into a
            // toggle. The current folder stays current throughout, so a Ctrl click on it changes
            // nothing in the set.
            if (!m_multiSelection.remove(r.gid))
                m_multiSelection.insert(r.gid);
        }
        m_anchor = 0;
    } else if ((mods & Qt::ShiftModifier) && m_currentFolder != 0) {
        // The first Shift click fixes the anchor at the current folder. Starting from row 3, Shift
        // clicks on row 6 and then row 4 select rows 3 to 6 and then 3 to 4.
        if (m_anchor == 0)
            m_anchor = m_currentFolder;
        m_currentFolder = r.gid;
        selectRangeTo(row);
        m_rangeDrag = true;
    } else if (isSelected(r.gid) && selectedFolderGids().size() >= 2) {
        // A plain click on one of several selected folders keeps them all selected, so that they
        // can be dragged together. The clicked folder becomes current and the former one takes its
        // place in the set, which never holds the current folder here.
        if (r.gid != m_currentFolder) {
            m_multiSelection.remove(r.gid);
            m_multiSelection.insert(m_currentFolder);
            m_currentFolder = r.gid;
        }
    } else {
        makeCurrent(r.gid);
    }
    setFocus(Qt::MouseFocusReason);
    armDrag(event, row, leftPress);
    update();
    Q_EMIT folderSelected(m_currentFolder);
    if (m_editMode) {
        m_caretColumn = 0;
        if (!(leftPress && m_currentFolder == justRenamed))
            m_renameCandidate = m_currentFolder;
    }
}

void LarkFolderTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int row = rowAt(qRound(event->position().y()));
    if (row < 0)
        return;
    const FolderTreeRow r = m_rows.at(row);
    const int x = qRound(event->position().x());
    // The first press of the double click has already toggled the branch; acting again would do
    // more than the click on the expander asked for.
    if (r.hasChildren && r.depth > 0 && x >= 2 + r.depth * 16 && x < 18 + r.depth * 16)
        return;
    m_currentFolder = r.gid;
    update();
    Q_EMIT folderSelected(r.gid);
    if (m_editMode)
        startRename(r.gid, true);
    else
        Q_EMIT folderDoubleClicked(r.gid);
}

void LarkFolderTree::leaveEvent(QEvent *event)
{
    // While a drag runs or the tree holds the mouse, the cursor shown belongs to that action and
    // is left alone.
    if (!m_dragging && QWidget::mouseGrabber() != this)
        applyModeCursor();
    QWidget::leaveEvent(event);
}

void LarkFolderTree::applyModeCursor()
{
    if (m_editMode)
        setCursor(m_editCursor);
    else
        setCursor(Qt::ArrowCursor);
}

// ---- keyboard navigation ---------------------------------------------------------------

void LarkFolderTree::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Edit mode takes its keys first, so Enter, Tab and Escape are dealt with before the general
    // keys below.
    if (m_editMode && !readOnly) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A running rename is finished before the new folder is added, so the name typed so
            // far is settled first.
            if (m_renamingFolder != 0)
                endRename(true);
            addFolder();
            return;
        }
        if (m_renamingFolder == 0 && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
            // Shift+Tab may arrive as Backtab or as Tab with Shift held; both outdent.
            if (key == Qt::Key_Tab && !(mods & Qt::ShiftModifier))
                indentCurrentFolder();
            else
                outdentCurrentFolder();
            startRename(m_currentFolder, false);
            return;
        }
    }
    if (m_editMode && key == Qt::Key_Escape) {
        // Escape works in two steps: the first cancels a running rename, the next leaves edit
        // mode. In a read-only tree the second step does nothing, but the key is still consumed.
        if (m_renamingFolder != 0) {
            cancelRename();
        } else if (!readOnly) {
            if (m_renameEditor)
                m_renameEditor->hide();
            reload();
            m_editMode = false;
            applyModeCursor();
            Q_EMIT editModeChanged(false);
            update();
        }
        return;
    }
    if ((mods & Qt::AltModifier) && handleAltArrow(key))
        return;
    if (key == Qt::Key_F2) {
        // In edit mode the tree acts itself; otherwise F2, like Delete below, only emits a request
        // and leaves the work to whoever is connected.
        if (m_editMode)
            startRename(m_currentFolder, true);
        else
            Q_EMIT renameRequested(m_currentFolder);
        return;
    }
    if (key == Qt::Key_Delete) {
        if (m_editMode)
            deleteCurrentFolder();
        else
            Q_EMIT deleteRequested(m_currentFolder);
        return;
    }
    if (key == Qt::Key_F && (mods & Qt::ControlModifier)) {
        findFolder();
        return;
    }
    if (key == Qt::Key_F3) {
        if (!m_lastFindText.isEmpty() && searchFolders(m_lastFindText, false, false, -1) == 0)
            searchFolders(m_lastFindText, false, false, 0);
        return;
    }
    const bool shift = mods & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveCursor(key == Qt::Key_Up ? -1 : 1, shift, true, true);
        return;
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (m_rows.isEmpty())
            return;
        const int target = key == Qt::Key_Home ? 0 : int(m_rows.size()) - 1;
        moveCurrentTo(target, shift);
        ensureCurrentVisible();
        update();
        Q_EMIT folderSelected(m_currentFolder);
        return;
    }
    case Qt::Key_Left: {
        // Left closes an open branch first and goes to the parent on the next press. parentOf
        // returns 0 without a model, so the model is not touched in that case.
        const int r = rowOf(m_currentFolder);
        if (r >= 0 && m_rows.at(r).hasChildren && !m_collapsedFolders.contains(m_currentFolder)) {
            toggleCollapsed(m_currentFolder);
        } else if (const LarkGid p = parentOf(m_currentFolder); p != 0 && m_model->folder(p)) {
            makeCurrent(p);
            ensureCurrentVisible();
            update();
            Q_EMIT folderSelected(m_currentFolder);
        }
        return;
    }
    case Qt::Key_Right: {
        // Right opens a collapsed branch first and steps into it on the next press. In outline
        // order a deeper row directly below is the first child.
        const int r = rowOf(m_currentFolder);
        if (r >= 0 && m_collapsedFolders.contains(m_currentFolder)) {
            toggleCollapsed(m_currentFolder);
        } else if (r >= 0 && r + 1 < m_rows.size() && m_rows.at(r + 1).depth > m_rows.at(r).depth) {
            makeCurrent(m_rows.at(r + 1).gid);
            ensureCurrentVisible();
            update();
            Q_EMIT folderSelected(m_currentFolder);
        }
        return;
    }
    default:
        break;
    }
    // Keys not handled above are offered to the type-ahead and then to QWidget, whose default
    // passes them on to the parent widget.
    typeAhead(event->text());
    QWidget::keyPressEvent(event);
}

// ---- painting --------------------------------------------------------------------------

void LarkFolderTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const int h = rowHeight();
    const int H = height();
    // Painted from back to front: the background, the 16-pixel strip, the rows, then the markers
    // and frames, which must lie on top of the rows.
    p.fillRect(rect(), backgroundColor.isValid() ? backgroundColor : pal.color(QPalette::Base));
    p.fillRect(QRect(0, 0, 16, H), pal.color(QPalette::Button));
    if (h <= 0)
        return;

    QSet<LarkGid> ruleFolders;
    if (m_model) {
        // Gathered once per paint, so a row needs only a lookup instead of a walk through the
        // rules.
        for (const LarkRule &rule : std::as_const(m_model->folderRules))
            ruleFolders.insert(rule.folderGid);
    }
    // During a rename the editor holds the focus, and the other selected rows should still look
    // focused.
    const bool focused = hasFocus() || (m_renameEditor && m_renameEditor->hasFocus());
    // One row more than fits whole, for the one cut off at the bottom: 310 pixels at 20 per row
    // give 15 + 1 = 16 rows.
    const int last = std::min(int(m_rows.size()), m_firstVisibleRow + H / h + 1);
    for (int row = m_firstVisibleRow; row < last; ++row)
        paintRow(p, row, ruleFolders, focused);
    // Below the last row the strip has no row boxes, so its right edge is continued as a plain
    // line down to the bottom.
    const int rowsEnd = h * (last - m_firstVisibleRow);
    if (rowsEnd < H) {
        p.setPen(pal.color(QPalette::Mid));
        drawThinLine(p, 15, rowsEnd, 15, H);
    }
    paintMarkers(p);
    if (drawFrame) {
        const int w = width();
        p.setPen(QColor(128, 128, 128));
        drawThinLine(p, 0, 0, w - 1, 0);
        drawThinLine(p, 0, 0, 0, H - 1);
        p.setPen(Qt::white);
        drawThinLine(p, w - 1, 0, w - 1, H - 1);
        drawThinLine(p, 0, H - 1, w - 1, H - 1);
        p.setPen(Qt::black);
        drawThinLine(p, 1, 1, w - 2, 1);
        drawThinLine(p, 1, 1, 1, H - 2);
        p.setPen(QColor(192, 192, 192));
        drawThinLine(p, w - 2, 1, w - 2, H - 2);
        drawThinLine(p, 1, H - 2, w - 2, H - 2);
    }
    paintFocusFrame(p, this, rect().adjusted(2, 2, -3, -3));
}

void LarkFolderTree::paintRow(QPainter &p, int row, const QSet<LarkGid> &ruleFolders, bool focused)
{
    const FolderTreeRow &r = m_rows.at(row);
    const LarkFolder *f = m_model ? m_model->folder(r.gid) : nullptr;
    if (!f)
        return; // vanished since the last reload
    const QPalette &pal = palette();
    const int h = rowHeight();
    // Centres the 16-pixel images in the row; at a height of 20 they start 2 pixels down.
    const int t = (h - 16) / 2;
    const int R = width() - 1 - scrollBarWidth();
    const int y = h * (row - m_firstVisibleRow);
    // The row being renamed is not painted as selected and gets no text, because the editor stands
    // in its place.
    const bool editing = m_editMode && r.gid == m_renamingFolder;
    const bool findHitHere = r.gid == m_currentFolder && r.gid == m_findHitGid;
    const bool selected = isSelected(r.gid) && !editing;

    // The current find hit is highlighted even when the tree does not have the focus. A selected
    // row without either looks like an unselected one.
    if (selected && (focused || findHitHere)) {
        const QRect box(0, y, 16, h);
        p.setPen(QColor(128, 128, 128));
        drawThinLine(p, box.left(), box.top(), box.right(), box.top());
        drawThinLine(p, box.left(), box.top(), box.left(), box.bottom());
        p.setPen(Qt::black);
        drawThinLine(p, box.right(), box.top(), box.right(), box.bottom());
        drawThinLine(p, box.left(), box.bottom(), box.right(), box.bottom());
        const QRect in = box.adjusted(1, 1, -1, -1);
        p.setPen(QColor(128, 128, 128));
        drawThinLine(p, in.left(), in.top(), in.right(), in.top());
        drawThinLine(p, in.left(), in.top(), in.left(), in.bottom());
        p.setPen(Qt::white);
        drawThinLine(p, in.right(), in.top(), in.right(), in.bottom());
        drawThinLine(p, in.left(), in.bottom(), in.right(), in.bottom());
        p.fillRect(QRect(QPoint(16, y), QPoint(R, y + h - 1)), pal.color(QPalette::Highlight));
        p.setPen(pal.color(QPalette::HighlightedText));
    } else {
        QRect box(0, y, 16, h);
        // Three one-pixel frames, each set one pixel inside the last, give the box its raised
        // edge; only the outermost has a black right and bottom side.
        for (int i = 0; i < 3; ++i) {
            p.setPen(Qt::white);
            drawThinLine(p, box.left(), box.top(), box.right(), box.top());
            drawThinLine(p, box.left(), box.top(), box.left(), box.bottom());
            p.setPen(i == 0 ? QColor(Qt::black) : QColor(128, 128, 128));
            drawThinLine(p, box.right(), box.top(), box.right(), box.bottom());
            drawThinLine(p, box.left(), box.bottom(), box.right(), box.bottom());
            box.adjust(1, 1, -1, -1);
        }
        p.setPen(pal.color(QPalette::Text));
    }
    // Whichever branch ran has set the pen to the text colour that suits its background. It is
    // kept here and set again just before the text is drawn.
    const QPen textPen = p.pen();

    if (r.hasChildren && r.depth > 0) {
        const QPixmap &pix = m_collapsedFolders.contains(r.gid) ? m_plusPixmap : m_minusPixmap;
        // The 16-pixel image sits in the middle of the 18-pixel expander box.
        p.drawPixmap(r.depth * 16 + 1 + 1, y + t, pix);
    }

    // Black marks an assigned folder, red a collapsed one that hides an assigned folder, and green
    // a marked folder. The first that applies wins, and top-level folders never get the black or
    // red tick.
    QColor check;
    if (m_assignedItem != 0 && r.depth > 0 && m_assignedFolders.contains(r.gid))
        check = Qt::black;
    else if (m_assignedItem != 0 && r.depth > 0 && m_hiddenAssignments.contains(r.gid))
        check = Qt::red;
    else if (markedAsChecks && markedFolders.contains(r.gid))
        check = QColor(30, 142, 62);
    if (check.isValid()) {
        // Centres a tick 11 pixels high: in a row of 21 pixels it starts 5 down. Two strokes meet
        // at its lowest point.
        const int c = (h - 11) / 2;
        p.save();
        p.setPen(QPen(check, 2));
        drawThinLine(p, 4, y + c + 5, 7, y + c + 8);
        drawThinLine(p, 7, y + c + 8, 11, y + c + 2);
        p.restore();
    }

    // Hoisted comes before collapsed, and collapsed before shown. The collapsed case picks the
    // default icon again so that a collapsed folder in the shown set does not get the open one.
    const QPixmap *icon = &m_folderPixmap;
    if (hoistedFolders.contains(r.gid))
        icon = &m_folderHoistPixmap;
    else if (m_collapsedFolders.contains(r.gid))
        icon = &m_folderPixmap;
    else if (m_shownFolders.contains(r.gid))
        icon = &m_folderOpenPixmap;
    p.drawPixmap(r.depth * 16 + 18, y + t, *icon);

    if (editing)
        return;
    QString text = r.text;
    // The star goes at the end, so find positions, which count from the start of the row's text,
    // still fit.
    if (ruleFolders.contains(r.gid))
        text += QStringLiteral(" *");
    const QRect textRect(QPoint(r.depth * 16 + 36, y), QPoint(R - 2, y + h - 1));
    // The hit is checked against the row's present text, since a rename or new counts may have
    // shortened it after the search.
    const bool hitShown = findHitHere && m_findHitLength > 0 && m_findHitPos >= 0
                          && m_findHitPos + m_findHitLength <= r.text.size();
    QRect hitRect;
    if (hitShown) {
        const QFontMetrics fm = fontMetrics();
        const int left = textRect.left() + fm.horizontalAdvance(text.left(m_findHitPos));
        hitRect = QRect(left, y, fm.horizontalAdvance(text.mid(m_findHitPos, m_findHitLength)), h);
        p.fillRect(hitRect, QColor(255, 241, 118));
    }
    p.setPen(textPen);
    // With a hit the text is drawn whole rather than shortened, because the highlight was measured
    // on the full text and would not line up with an elided one.
    if (hitShown)
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    else
        drawRowText(p, textRect, fittedRowText(p.fontMetrics(), text, textRect.width()));
    if (hitShown) {
        // The found characters are drawn again in black, as the colour for selected text may be
        // hard to read on the yellow.
        p.setPen(Qt::black);
        p.drawText(QRect(hitRect.left(), y, hitRect.width() + 1, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   text.mid(m_findHitPos, m_findHitLength));
    }
}

// A row too long for the window loses the end of its name, not its counts:
// "PhoneBook (3/6)" becomes "PhoneB… (3/6)" rather than "PhoneBook (3/6".
QString LarkFolderTree::fittedRowText(const QFontMetrics &fm, const QString &text, int width)
{
    if (width <= 0 || fm.horizontalAdvance(text) <= width)
        return text;
    // The first group is greedy, so only the last bracketed count is split off: "Docs (2) (3/6) *"
    // gives "Docs (2)" and " (3/6) *". Being static, the pattern is built once.
    static const QRegularExpression counted(QStringLiteral("^(.*)( \\(\\d+(?:/\\d+)?\\)(?: \\*)?)$"));
    const QRegularExpressionMatch match = counted.match(text);
    if (!match.hasMatch())
        return fm.elidedText(text, Qt::ElideRight, width);
    const QString tail = match.captured(2);
    const int room = width - fm.horizontalAdvance(tail);
    // If the counts leave no more room than the ellipsis needs, the whole text is shortened from
    // the end, counts included.
    if (room <= fm.horizontalAdvance(QChar(0x2026)))
        return fm.elidedText(text, Qt::ElideRight, width);
    return fm.elidedText(match.captured(1), Qt::ElideRight, room) + tail;
}

// Draws the text as drawText would in the rect, left and vertically centred on
// one line. Laying a name out is most of what painting it costs, so each name's
// layout is kept for the font it was made with; a name whose glyphs would reach
// past the rect is drawn clipped as before.
void LarkFolderTree::drawRowText(QPainter &p, const QRect &rect, const QString &text)
{
    constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (!keepTextLayouts || text.isEmpty()) {
        p.drawText(rect, flags, text);
        return;
    }
    // Layouts fit only the font they were made with. The size limit keeps texts of past counts and
    // names from piling up: with 100 rows the store is emptied once it holds more than 464.
    if (m_keptTextsFont != p.font() || m_keptTexts.size() > 4 * m_rows.size() + 64) {
        m_keptTexts.clear();
        m_keptTextsFont = p.font();
    }
    auto kept = m_keptTexts.find(text);
    if (kept == m_keptTexts.end()) {
        KeptText k;
        // Plain text is set because the default would detect markup and could render a name
        // containing tags as rich text.
        k.layout.setTextFormat(Qt::PlainText);
        k.layout.setText(text);
        // Lays the text out now, with the painter's font, so that the first draw does not have to.
        k.layout.prepare(QTransform(), p.font());
        const QFontMetrics fm(p.font());
        // The glyphs' box from the top of the line (whole pixels, rounded out).
        k.ink = fm.boundingRect(text).translated(0, fm.ascent());
        kept = m_keptTexts.insert(text, k);
    }
    const QFontMetricsF fm(p.font());
    // drawStaticText takes the top left corner, not the baseline. With a row of 20 pixels and a
    // font height of 14 the text starts 3 pixels down.
    const QPointF at(rect.left(), rect.top() + (rect.height() - fm.height()) / 2);
    const QRectF ink = QRectF(kept->ink).translated(at);
    // drawStaticText does not clip to a rectangle, so a text whose glyphs would reach outside goes
    // through drawText instead.
    if (!QRectF(rect).contains(ink)) {
        p.drawText(rect, flags, text);
        return;
    }
    p.drawStaticText(at, kept->layout);
}

void LarkFolderTree::paintMarkers(QPainter &p)
{
    const int h = rowHeight();
    const int sb = scrollBarWidth();
    const int visible = h > 0 ? height() / h + 1 : 0;
    // The row under an item being dropped gets a frame, but only if it is in view and still
    // exists.
    if (m_itemDropRow >= m_firstVisibleRow && m_itemDropRow < m_firstVisibleRow + visible
        && m_itemDropRow < m_rows.size()) {
        const int y = h * (m_itemDropRow - m_firstVisibleRow);
        p.save();
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(16, y), QPoint(width() - 2 - sb, y + h - 2)));
        p.restore();
    }
    if (m_dragging && m_moveTarget >= 0 && m_moveTarget < m_rows.size()) {
        // The bar is indented to the level the folder would land on: below a target at depth 1 it
        // starts at x = 34, or at 50 when dropping as a child.
        const int x = (m_rows.at(m_moveTarget).depth + (m_moveAsChild ? 1 : 0)) * 16 + 18;
        // The lower edge of the target row. The bar reaches 2 pixels to either side of it, so it
        // is 5 pixels high and 10 wide.
        const int yb = h * (m_moveTarget - m_firstVisibleRow + 1);
        p.fillRect(QRect(QPoint(x, yb - 2), QPoint(x + 9, yb + 2)),
                   dragBarColor.isValid() ? dragBarColor : QColor(Qt::black));
    }
}
