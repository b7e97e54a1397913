/*
 * Shows one item of a document as a two-column form: its text in the first row, then one row per
 * folder with the folder's name and the item's value there. The item comes from setCurrentItem(),
 * called directly or by the connected grid's selection; the form choice and the document's change
 * signal also lead to a rebuild. Each of these paths commits the open editor first and then lets
 * rebuild() work out m_rows anew from the model. Geometry, scrolling and painting read only that
 * row list together with m_topRow, so model values reach the screen through rebuild(). The view
 * runs embedded in a parent or, without one, as a tool window that paints its own heading.
 */
#include "views/form/larkformview.h"

#include "storage/larkdocument.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The folder that holds the contacts of every new document.
constexpr LarkGid kPhonebookFolder = 13;

QFont formFont()
{
    // Asking for a missing family does not fail, Qt substitutes another font. QFontInfo reports
    // what was really matched, which is how the fallback to Arial is decided.
    QFont font(QStringLiteral("Segoe UI"), 8);
    if (!QFontInfo(font).exactMatch())
        font = QFont(QStringLiteral("Arial"), 8);
    return font;
}

} // namespace

// The parent given here fixes the mode for the life of the view: m_embedded is not derived again
// if the widget is reparented later.
LarkFormView::LarkFormView(QWidget *parent)
    : QWidget(parent)
    , m_embedded(parent != nullptr)
    , m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    if (m_embedded) {
        setMinimumSize(140, 60);
    } else {
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setWindowTitle(tr("Form"));
        setMinimumSize(300, 200);
        resize(360, 400);
    }
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFont(formFont());
    m_scrollBar->hide();
    // valueChanged also fires when the code itself moves the bar. m_syncingScrollBar marks those
    // moves, so that only scrolling from outside this class's own updates sets m_topRow and
    // commits the open editor.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_syncingScrollBar)
            return;
        m_topRow = value;
        commitEditor();
        placeEditor();
        update();
    });
}

LarkFormView::~LarkFormView()
{
    // The base class's teardown takes the focus from the editors, which would
    // commit into a form that is half gone.
    for (QLineEdit *editor : findChildren<QLineEdit *>()) {
        editor->disconnect(this);
        editor->removeEventFilter(this);
    }
    for (const auto &c : std::as_const(m_gridConnections))
        disconnect(c);
    disconnect(m_documentConnection);
}

LarkGridCore *LarkFormView::grid() const
{
    return m_grid.data();
}

QLineEdit *LarkFormView::editor() const
{
    return m_editor.data();
}

void LarkFormView::setDocument(LarkDocument *document)
{
    disconnect(m_documentConnection);
    m_document = document;
    if (m_document) {
        // When the form follows the active phone form and that has changed, setFormFolder()
        // already rebuilds, hence the early return. Otherwise a change signalled while
        // m_committing is set is skipped, so a commit does not rebuild the rows it is still
        // working with.
        m_documentConnection = connect(m_document, &LarkDocument::dataChanged, this, [this] {
            if (m_followsActiveForm && m_document->model().activePhoneFormId != m_formId) {
                setFormFolder(m_document->model().activePhoneFormId);
                return;
            }
            if (!m_committing && m_currentItem != 0)
                refresh();
        });
    }
    commitAndRebuild();
}

void LarkFormView::setGrid(LarkGridCore *grid)
{
    // The old grid's connections go first, or its selection would keep driving this form beside
    // the new one. The new grid's current item is taken over at once, because itemSelected only
    // reports later changes.
    for (const auto &c : std::as_const(m_gridConnections))
        disconnect(c);
    m_gridConnections.clear();
    m_grid = grid;
    if (!grid)
        return;
    m_gridConnections.append(connect(grid, &LarkGridCore::itemSelected, this, &LarkFormView::setCurrentItem));
    if (grid->currentItem() != 0)
        setCurrentItem(grid->currentItem());
}

// A gid the model does not know counts as 0, which empties the form. The commit must run while
// m_currentItem still names the old item, so that the typed text is not taken for the new one.
void LarkFormView::setCurrentItem(LarkGid gid)
{
    if (!m_document || !m_document->model().item(gid))
        gid = 0;
    if (gid == m_currentItem || m_navigating)
        return;
    commitEditor();
    m_currentItem = gid;
    m_currentRow = -1;
    updateTitle();
    rebuild();
    update();
}

// An id without a phone form is accepted: the title then stays as it was and rebuild() falls back
// to its other folder sources.
void LarkFormView::setFormFolder(int formId)
{
    m_formId = formId;
    if (m_document) {
        if (const PhoneForm *form = m_document->model().phoneFormById(formId))
            setWindowTitle(QStringLiteral("View by Form: %1").arg(form->name));
    }
    commitAndRebuild();
}

void LarkFormView::setFollowsActivePhoneForm(bool on)
{
    m_followsActiveForm = on;
    if (on && m_document && m_document->model().activePhoneFormId != m_formId)
        setFormFolder(m_document->model().activePhoneFormId);
}

void LarkFormView::refresh()
{
    commitAndRebuild();
}

// The order matters. The commit needs the rows and the item as they were when editing began, and
// rebuild() clears the rows and cancels the editor. The item is checked after the commit and
// before the rebuild, so that no rows are built for a gid that has left the model.
void LarkFormView::commitAndRebuild()
{
    commitEditor();
    dropVanishedItem();
    rebuild();
    update();
}

void LarkFormView::dropVanishedItem()
{
    if (m_currentItem != 0 && (!m_document || !m_document->model().item(m_currentItem)))
        m_currentItem = 0;
}

void LarkFormView::updateTitle()
{
    // A phone form's title names the form; it stays while the items change.
    if (m_embedded || (m_document && m_document->model().phoneFormById(m_formId)))
        return;
    const LarkNode *node = m_document ? m_document->model().item(m_currentItem) : nullptr;
    setWindowTitle(node && !node->text.isEmpty() ? tr("Form - %1").arg(node->text) : tr("Form"));
}

LarkOutlineView *LarkFormView::outlineGrid() const
{
    return qobject_cast<LarkOutlineView *>(m_grid.data());
}

// Either of two things makes this a phone form: the connected outline is in phone book mode, or at
// least one folder of the chosen form is a direct child of the phone book folder. Gids in the form
// that no longer name a folder are passed over.
bool LarkFormView::isPhoneForm() const
{
    if (!m_document)
        return false;
    if (const LarkOutlineView *view = outlineGrid(); view && view->outlineMode() == OutlinePhonebook)
        return true;
    const LarkModel &model = m_document->model();
    const PhoneForm *form = model.phoneFormById(m_formId);
    if (!form)
        return false;
    return std::any_of(form->folderGids.cbegin(), form->folderGids.cend(), [&](LarkGid g) {
        const LarkFolder *f = model.folder(g);
        return f && f->par == kPhonebookFolder;
    });
}

// The item whose values fill the rows. On a phone form it can differ from m_currentItem, which
// stays the selected item and is still the one named in the heading.
LarkGid LarkFormView::shownItem() const
{
    if (!m_document || m_currentItem == 0)
        return 0;
    return isPhoneForm() ? m_document->model().phonebookEntryItem(m_currentItem) : m_currentItem;
}

// Needs an open document and an existing folder, neither is checked here; rebuild() makes sure of
// both. For lookups that are worked out from the model the value argument is ignored.
QString LarkFormView::displayText(LarkGid item, LarkGid folderGid, const QVariant &value) const
{
    const LarkModel &model = m_document->model();
    const LarkFolder *f = model.folder(folderGid);
    switch (f->effectiveType()) {
    case LarkFolder::Check:
        return LarkModel::isTrueValue(value) ? tr("Yes") : tr("No");
    case LarkFolder::Lookup: {
        QStringList texts;
        switch (f->effectiveRelMode()) {
        case LarkFolder::MultiSelect:
            return model.linkedItemsText(item, folderGid);
        case LarkFolder::BackReference:
            for (const auto &entry : model.referencingItems(item, f->reverse_lookup_folder_gid))
                texts << entry.second;
            return texts.join(QStringLiteral(", "));
        case LarkFolder::LinkedItems:
            for (LarkGid g : model.links(folderGid, item))
                texts << model.itemTextOrDeleted(g);
            return texts.join(QStringLiteral(", "));
        case LarkFolder::ComputedLookup:
            return model.lookupDisplayText(item, f->lookup_via_folder_gid, f->lookup_value_folder_gid);
        default: {
            // A single link is stored as a gid in text form. " 42 " gives the text of item 42,
            // while empty or non-numeric text converts to 0 and shows as an empty cell.
            const LarkGid target = value.toString().trimmed().toULongLong();
            return target == 0 ? QString() : model.itemTextOrDeleted(target);
        }
        }
    }
    default:
        return value.toString();
    }
}

// Starts from nothing each time: scroll position, current row and editor are all reset. The
// folders come from the phone form if there is one, else for an embedded view from the phone
// book's children, else from the whole outline. The flag listed records whether folders without a
// value still get a row.
void LarkFormView::rebuild()
{
    m_rows.clear();
    m_widestLabel = 0;
    m_topRow = 0;
    m_currentRow = -1;
    cancelEditor();
    if (!m_document) {
        updateScrollBar();
        return;
    }
    const bool phoneMode = isPhoneForm();
    // A phone form without an item goes on and lists its fields with empty values; any other form
    // stays without rows.
    if (m_currentItem == 0 && !phoneMode) {
        updateScrollBar();
        return;
    }

    const LarkModel &model = m_document->model();
    const LarkGid shown = shownItem();
    const LarkGid book = model.phonebookFolderGid();
    const bool inBook = book != 0 && shown != 0 && model.isItemInFolder(shown, book);

    FormRow first;
    first.label = phoneMode ? tr("Name (Last, First)") : tr("Item Text");
    if (const LarkNode *node = model.item(shown))
        first.value = node->text;
    m_rows.append(first);

    QList<LarkGid> folders;
    bool listed = false;
    const PhoneForm *form = model.phoneFormById(m_formId);
    if (form) {
        folders = form->folderGids;
        listed = true;
    } else if (m_embedded && book != 0) {
        // The phone book's fields in their sibling order, then any the chain missed.
        QList<LarkGid> children;
        for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
            if (it.value().par == book && it.key() != book)
                children.append(it.key());
        // Sorting by gid makes the result independent of the container's order, both for the
        // choice of the chain's start and for the children appended after it.
        std::sort(children.begin(), children.end());
        LarkGid start = 0;
        for (LarkGid g : std::as_const(children)) {
            const LarkGid prv = model.folder(g)->prv;
            if (prv == book || prv == 0) {
                start = g;
                break;
            }
        }
        QSet<LarkGid> seen;
        // Follows the sibling links from the first child. The seen set ends the walk if the links
        // form a loop, and a folder outside the book ends it too. With children 20, 21 and 22
        // where 21 comes first and links to 20, which links to nothing, the order is 21, 20, then
        // 22 as the one the chain missed.
        for (LarkGid g = start; g != 0 && !seen.contains(g); g = model.folder(g) ? model.folder(g)->sis : 0) {
            const LarkFolder *f = model.folder(g);
            if (!f || f->par != book)
                break;
            seen.insert(g);
            folders.append(g);
        }
        for (LarkGid g : std::as_const(children))
            if (!seen.contains(g))
                folders.append(g);
        listed = !folders.isEmpty();
    }
    if (folders.isEmpty()) {
        folders = model.foldersInOutlineOrder();
        // A phone form that names no folders gets the whole outline with empty rows included;
        // without a form, only folders that have something to show appear.
        listed = form != nullptr;
    }

    for (LarkGid g : std::as_const(folders)) {
        const LarkFolder *f = model.folder(g);
        if (!f)
            continue;
        LarkGid holder = shown;
        QVariant value = shown != 0 ? model.folderValue(shown, g) : QVariant();
        // On a phone form, an item outside the phone book borrows a field it leaves empty from its
        // nearest ancestor that has one. The holder moves along with the value, so that
        // displayText() works out linked texts for the ancestor and not for the shown item.
        if (phoneMode && !inBook && shown != 0 && (value.isNull() || value.toString().isEmpty())) {
            if (const LarkGid ancestor = model.nearestAncestorWithValue(shown, g)) {
                holder = ancestor;
                value = model.folderValue(ancestor, g);
            }
        }
        FormRow row;
        row.label = f->name;
        row.folderGid = g;
        // Back-references, linked items and computed lookups hold no value of
        // their own: their text is worked out whether or not one is stored.
        const int mode = f->effectiveType() == LarkFolder::Lookup ? f->effectiveRelMode() : -1;
        const bool computed = mode == LarkFolder::BackReference || mode == LarkFolder::LinkedItems
                              || mode == LarkFolder::ComputedLookup;
        if (computed && shown != 0) {
            row.value = displayText(holder, g, value);
            if (value.isNull() && row.value.isEmpty() && !listed)
                continue;
        } else if (value.isNull()) {
            if (!listed)
                continue;
        } else {
            row.value = displayText(holder, g, value);
        }
        m_rows.append(row);
    }
    // Measured as the paint measures it (the widget's own device), with the four
    // pixels of padding on each side and two for rounding.
    const QFontMetrics metrics = fontMetrics();
    for (const FormRow &row : std::as_const(m_rows))
        m_widestLabel = std::max(m_widestLabel, metrics.horizontalAdvance(row.label) + 10);
    updateScrollBar();
}

// ---- geometry -----------------------------------------------------------------------------

int LarkFormView::usableWidth() const
{
    return width() - (m_scrollBar->isVisible() ? m_scrollBar->width() : 0);
}

int LarkFormView::labelWidth() const
{
    const int u = usableWidth();
    // The label column takes 30 percent of the width, more if a label needs it, but the widest
    // label cannot push it past half. At 300 pixels a widest label of 40 gives 90, one of 120
    // gives 120 and one of 200 gives 150.
    return std::max(u * 30 / 100, std::min(m_widestLabel, u / 2));
}

int LarkFormView::visibleRowCount() const
{
    // Counts whole rows only, and at least one, so that the page step and the scroll arithmetic
    // still work in a view too low for a single row.
    return std::max(1, (height() - headingHeight()) / RowPitch);
}

// Gives -1 for the heading, but does not check the lower end: below the last row the result is
// past the end of m_rows, and a caller must test for that before indexing.
int LarkFormView::rowAt(int y) const
{
    const int h = headingHeight();
    if (y < h)
        return -1;
    return (y - h) / RowPitch + m_topRow;
}

QRect LarkFormView::valueCellRect(int row) const
{
    const int l = labelWidth();
    return QRect(l, headingHeight() + RowPitch * (row - m_topRow), usableWidth() - l, RowPitch);
}

void LarkFormView::updateScrollBar()
{
    const int count = int(m_rows.size());
    const int visible = visibleRowCount();
    m_syncingScrollBar = true;
    if (visible < count) {
        // The range ends where the last row sits at the bottom: 12 rows with 5 visible give 0 to
        // 7. Changing the range can move the value by itself, so this too has to happen under
        // m_syncingScrollBar.
        m_scrollBar->setRange(0, count - visible);
        m_scrollBar->setPageStep(visible);
        m_scrollBar->setValue(m_topRow);
        m_scrollBar->setGeometry(width() - 17, headingHeight(), 17, height() - headingHeight());
        m_scrollBar->show();
    } else {
        m_scrollBar->hide();
    }
    m_syncingScrollBar = false;
}

void LarkFormView::setTopRow(int top)
{
    m_topRow = top;
    m_syncingScrollBar = true;
    m_scrollBar->setValue(top);
    m_syncingScrollBar = false;
}

// Scrolls no further than needed. With 5 visible rows from row 0, asking for row 7 makes row 3 the
// top one, so that 7 is the last visible.
void LarkFormView::makeRowVisible(int row)
{
    if (row < 0 || m_rows.isEmpty())
        return;
    const int visible = visibleRowCount();
    if (row < m_topRow)
        setTopRow(row);
    else if (row >= m_topRow + visible)
        setTopRow(row - visible + 1);
}

void LarkFormView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bar comes before the editor, because showing or hiding it changes usableWidth() and with
    // it the cell the editor is placed in.
    updateScrollBar();
    placeEditor();
}

void LarkFormView::closeEvent(QCloseEvent *event)
{
    commitEditor();
    // A closed form stops following the grid's selection; setGrid() has to be called again to
    // reconnect it. The document connection is kept.
    for (const auto &c : std::as_const(m_gridConnections))
        disconnect(c);
    m_gridConnections.clear();
    event->accept();
}

// ---- painting -------------------------------------------------------------------------------

QString LarkFormView::noteText() const
{
    // Only the item's own text: say why the form is otherwise empty.
    if (m_currentItem != 0 && m_rows.size() <= 1)
        return tr("No folder values for this item.");
    return QString();
}

void LarkFormView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    const int w = width();
    const int h = headingHeight();
    const int u = usableWidth();
    const int l = labelWidth();

    if (!m_embedded) {
        p.fillRect(QRect(0, 0, w, 22), palette().button());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 21, w - 1, 21);
        p.setPen(Qt::white);
        p.drawLine(0, 0, w - 1, 0);
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        p.setFont(bold);
        p.setPen(Qt::black);
        const LarkNode *node = m_document ? m_document->model().item(m_currentItem) : nullptr;
        const QString title = node && !node->text.isEmpty() ? node->text : tr("Form");
        p.drawText(QRect(4, 0, w - 8, 22), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
        p.setFont(font());
    }

    p.fillRect(QRect(0, h, w, height() - h), Qt::white);
    for (int r = m_topRow; r < m_rows.size(); ++r) {
        const int top = h + RowPitch * (r - m_topRow);
        if (top >= height())
            break;
        const bool current = r == m_currentRow;
        if (current)
            p.fillRect(QRect(0, top, u, RowPitch), QColor(232, 240, 255));
        // Painted after the tint of the whole row, so the label cell covers it with its own shade.
        p.fillRect(QRect(0, top, l, RowPitch), current ? QColor(216, 228, 248) : QColor(240, 240, 240));
        p.setPen(Qt::black);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        // A label that still does not fit ends in an ellipsis rather than mid-letter.
        const int labelRoom = std::max(l - 8, 0);
        p.drawText(QRect(4, top, labelRoom, RowPitch), flags,
                   p.fontMetrics().elidedText(m_rows[r].label, Qt::ElideRight, labelRoom));
        // The row being edited leaves its value out, so the old text does not show around the
        // editor.
        if (r != m_editRow)
            p.drawText(QRect(l + 4, top, std::max(u - l - 8, 0), RowPitch), flags, m_rows[r].value);
        p.setPen(QColor(224, 224, 224));
        p.drawLine(0, top + RowPitch - 1, u, top + RowPitch - 1);
        p.setPen(QColor(208, 208, 208));
        p.drawLine(l, top, l, top + RowPitch - 1);
    }

    const QString note = noteText();
    if (!note.isEmpty()) {
        // The note starts below the last row, or directly under the heading when there are no
        // rows.
        const int top = h + RowPitch * std::max(0, int(m_rows.size()) - m_topRow);
        p.setPen(QColor(128, 128, 128));
        p.drawText(QRect(0, top, w, height() - top).adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop, note);
    }
}
