/*
 * Models a contact view as three linked levels: the table widget owns a list, the list owns its
 * cards, and raw back pointers lead from card to list to table. The list and card constructors are
 * private, so code outside these friends gets cards through addItem or insertItemAt. The table
 * also keeps non-owning card pointers for selection, focus, editing and hints, and these have to
 * be dropped when a card is destroyed. Decisions flow outward through signals whose reference
 * parameters are read back once the connected slots return.
 */
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QList>
// Signals carry a QPainter*, which Qt needs complete wherever they are connected.
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QWidget>

class QLineEdit;
class QScrollBar;
class KwContactsTable;
class KwContactsTableItemList;

// One line of a card: a plain value, or a label followed by a value.
struct KwContactsTableSubItem
{
    QString label;
    QString value;
};

// One card of the table. Items are created by the table's item list, which
// owns them; deleting one removes it from the list and the table.
class KwContactsTableItem
{
public:
    // Public, so a caller may delete a card directly. Pointers obtained earlier, for example from
    // at() or selection(), dangle afterwards.
    ~KwContactsTableItem();
    // A copy would carry the same m_list pointer without being an entry of that list, which would
    // break the ownership rule.
    KwContactsTableItem(const KwContactsTableItem &) = delete;
    KwContactsTableItem &operator=(const KwContactsTableItem &) = delete;

    // This is a plain public member, so an edit to it gives the table no notice by itself.
    QList<KwContactsTableSubItem> subItems;  // call refreshLayout after changing them
    quint64 data = 0;
    bool showHint = true;
    QString hint;

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Reads a stored number and computes nothing. m_column and m_top both start at 0, so the
    // result means something only once a layout has placed the card.
    int column() const { return m_column; }
    int top() const { return m_top; }
    bool isAttached() const { return m_attached; }
    bool isEditing() const { return m_editing; }
    KwContactsTableItemList *list() const { return m_list; }
    int index() const;
    KwContactsTable *table() const;
    QRect cardRect() const;
    int cardHeight() const;
    QRect lineRect(int subItem) const;
    QRect labelRect(int subItem) const;
    QRect valueRect(int subItem) const;
    bool hasLabel(int subItem) const;
    bool isCurrent() const;
    bool isSelected() const;
    void makeCurrent();
    void select();
    void editSubItem(int subItem);
    void editSubItem(const QString &text);
    int indexOfSubItem(const QString &text) const;
    // The flag has the opposite sense to KwContactsTable::endEdit: true here asks to cancel, while
    // true there asks to commit. Invert the value when passing it from one to the other.
    void endEdit(bool cancel);
    void assign(const KwContactsTableItem *other);
    void refreshLayout();

private:
    // The list needs access to the private constructor, and the position and state fields below
    // have no public setters.
    friend class KwContactsTableItemList;
    friend class KwContactsTable;
    KwContactsTableItem(KwContactsTableItemList *list, const QString &text, quint64 data);

    int m_column = 0;
    int m_top = 0;
    KwContactsTableItemList *m_list = nullptr;
    bool m_attached = false;
    QString m_text;
    bool m_editing = false;
};

// The items of one table, in display order. Owned by the table.
class KwContactsTableItemList
{
public:
    ~KwContactsTableItemList();
    KwContactsTableItemList(const KwContactsTableItemList &) = delete;
    KwContactsTableItemList &operator=(const KwContactsTableItemList &) = delete;

    KwContactsTableItem *addItem(const QString &text, quint64 data = 0);
    // index is clamped to 0..count.
    KwContactsTableItem *insertItemAt(int index, const QString &text, quint64 data = 0);
    void clear();
    void beginUpdate();
    void endUpdate();
    // The lock is a count, not a flag: it reads as locked at 2 and at 1, and as open at 0. Each
    // beginUpdate therefore needs its own endUpdate, on early returns too.
    bool isLocked() const { return m_updateLock > 0; }
    void sort();
    void copyFrom(const KwContactsTableItemList *other);
    // Gives null for an empty list, because QList::first must not be called on one.
    KwContactsTableItem *firstItem() const { return m_items.isEmpty() ? nullptr : m_items.first(); }
    KwContactsTableItem *lastItem() const { return m_items.isEmpty() ? nullptr : m_items.last(); }
    // QList::size is wider than int in Qt 6, so the cast keeps counts in the same type as the
    // indexes used throughout.
    int count() const { return int(m_items.size()); }
    // Out-of-range indexes give null instead of failing. With three cards, at(2) is the last one,
    // while at(-1) and at(3) are null.
    KwContactsTableItem *at(int index) const { return index >= 0 && index < m_items.size() ? m_items[index] : nullptr; }
    int indexOf(const KwContactsTableItem *item) const;
    KwContactsTable *table() const { return m_table; }

private:
    friend class KwContactsTable;
    friend class KwContactsTableItem;
    explicit KwContactsTableItemList(KwContactsTable *table);
    void added(KwContactsTableItem *item);

    // QList does not delete what its pointers refer to, so taking an entry out and destroying the
    // card are separate steps.
    QList<KwContactsTableItem *> m_items;
    bool m_clearing = false;
    int m_updateLock = 0;
    KwContactsTable *m_table = nullptr;
};

// A card-style list of contacts laid out in fixed-width columns that scroll
// horizontally, with single, Ctrl and Shift selection, in-place editing of a
// line's value, column resizing by the separators and hint tooltips. Owners
// decide through signals with out-parameters.
class KwContactsTable : public QWidget
{
    Q_OBJECT
public:
    explicit KwContactsTable(QWidget *parent = nullptr);
    ~KwContactsTable() override;

    KwContactsTableItemList *items() const { return m_list; }

    int spacing() const { return m_spacing; }
    void setSpacing(int v);
    int columnWidth() const { return m_columnWidth; }
    void setColumnWidth(int v);
    int headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(int v);
    int lineHeight() const { return m_lineHeight; }
    void setLineHeight(int v);
    int labelWidth() const { return m_labelWidth; }
    void setLabelWidth(int v);
    QColor headerColor() const { return m_headerColor; }
    void setHeaderColor(const QColor &c);
    QFont headerFont() const { return m_headerFont; }
    void setHeaderFont(const QFont &f);
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &c);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &c);
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(const QColor &c);
    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString &t);
    bool showSeparators() const { return m_showSeparators; }
    void setShowSeparators(bool on);
    bool columnResizing() const { return m_columnResizing; }
    // Stores the flag without a repaint or layout, and leaves a drag already marked by m_resizing
    // as it is.
    void setColumnResizing(bool on) { m_columnResizing = on; }
    bool ownerDraw() const { return m_ownerDraw; }
    void setOwnerDraw(bool on);
    bool hideSelectionWithoutFocus() const { return m_hideSelectionWithoutFocus; }
    void setHideSelectionWithoutFocus(bool on);
    bool customSort() const { return m_customSort; }
    // Does not reorder anything; cards keep their present order until a sort runs.
    void setCustomSort(bool on) { m_customSort = on; }
    bool autoSort() const { return m_autoSort; }
    void setAutoSort(bool on);
    bool rightButtonSelects() const { return m_rightButtonSelects; }
    void setRightButtonSelects(bool on) { m_rightButtonSelects = on; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    int hintWidth() const { return m_hintWidth; }
    void setHintWidth(int v);
    bool showHints() const { return m_showHints; }
    void setShowHints(bool on) { m_showHints = on; }

    KwContactsTableItem *selectedItem() const { return m_selected; }
    KwContactsTableItem *currentItem() const { return m_current; }
    KwContactsTableItem *anchorItem() const { return m_anchor; }
    // Returned by value, so the result is a snapshot that does not follow later selection changes.
    // The underlying QSet has no useful order, which is why list order has to be restored here.
    QList<KwContactsTableItem *> selection() const;  // the Ctrl/Shift set, in list order
    int columnCount() const { return m_columnCount; }
    int totalWidth() const { return m_totalWidth; }
    int scrollPosition() const { return m_scrollX; }
    QScrollBar *horizontalScrollBar() const { return m_scrollBar; }
    QLineEdit *editor() const { return m_editor; }
    // Answers from its own flag, not from whether the editor pointer is set.
    bool isEditing() const { return m_editingActive; }

    KwContactsTableItem *itemAt(int x, int y) const;
    QRect itemRect(const KwContactsTableItem *item) const;
    int itemHeight(KwContactsTableItem *item);
    int separatorX(int i) const;
    KwContactsTableItem *itemLeftOf(const KwContactsTableItem *item) const;
    KwContactsTableItem *itemRightOf(const KwContactsTableItem *item) const;
    int subItemAt(const KwContactsTableItem *item, int y) const;
    bool canEditSubItem(KwContactsTableItem *item, int subItem);
    // Check the result: false means no edit was started.
    bool beginEdit(KwContactsTableItem *item, int subItem);
    void endEdit(bool commit);
    void setSelectedItem(KwContactsTableItem *item);
    void setCurrentItem(KwContactsTableItem *item);
    void ensureVisible(const KwContactsTableItem *item);
    void setScrollPosition(int x);
    void repaintItem(const KwContactsTableItem *item);
    void goToLetter(QChar c);
    void goToFirstItem();

signals:
    void deletion(KwContactsTableItem *item);
    // The reference parameters in these signals need direct connections. A queued slot could not
    // write its answer before the emit returns.
    void itemHeightRequested(KwContactsTableItem *item, int &height);
    void changed(KwContactsTableItem *item);
    // With several slots connected, they run in connection order on the same variable, so a later
    // slot can overwrite an earlier answer.
    void changing(KwContactsTableItem *item, bool &allowChange);
    // The painter is borrowed for the duration of the call; a slot must not keep it or end it.
    void drawItem(QPainter *painter, KwContactsTableItem *item, QRect rect);
    void sortItems(KwContactsTableItem *item1, KwContactsTableItem *item2, int &compareResult);
    void columnSized(int newSize);
    void editingSubItem(KwContactsTableItem *item, int subItem, bool &canEdit);
    // newText is writable, so a slot can replace what the user typed.
    void editedSubItem(KwContactsTableItem *item, int subItem, QString &newText);
    void itemHint(KwContactsTableItem *item, QString &hintText, int &maxWidth, bool &show);

protected:
    // QBasicTimer has no timeout signal and reports here, so the hint and hide timers must be told
    // apart by timer id.
    void timerEvent(QTimerEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // Returning true stops the event from reaching the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Qt calls this for Tab and Shift+Tab, with next false for the latter. Returning false lets
    // the key go on to keyPressEvent.
    bool focusNextPrevChild(bool next) override;

private:
    friend class KwContactsTableItem;
    friend class KwContactsTableItemList;
    void layoutItems();
    void rescroll(int delta);
    void relayout();
    void itemDeleted(KwContactsTableItem *item);
    void listCleared();
    void sortList();
    void stopHint();
    void paintCard(QPainter &p, KwContactsTableItem *item, const QRect &r);
    void onScrollBar(int value);
    int scrollMax() const;
    int barHeight() const;
    int separatorAt(int x) const;

    // The list is not a QObject, so Qt's parent and child cleanup does not cover it and the table
    // must delete it.
    KwContactsTableItemList *m_list = nullptr;
    int m_spacing = 6;
    int m_columnWidth = 100;
    int m_headerHeight = 16;
    int m_lineHeight = 16;
    int m_labelWidth = 70;
    QColor m_headerColor{0xC0, 0xC0, 0xC0};
    QFont m_headerFont;
    QColor m_separatorColor{0xC0, 0xC0, 0xC0};
    // A default QColor is invalid, so this and the next colour need a value assigned before they
    // can be painted with.
    QColor m_highlightColor;
    QColor m_highlightedTextColor;
    QString m_emptyText = QStringLiteral("No Items");
    bool m_showSeparators = true;
    bool m_columnResizing = true;
    bool m_ownerDraw = false;
    bool m_hideSelectionWithoutFocus = false;
    bool m_customSort = false;
    bool m_autoSort = false;
    bool m_rightButtonSelects = true;
    bool m_readOnly = false;
    int m_hintWidth = 100;
    bool m_showHints = false;

    // These three roles are separate pointers and may name different cards. None of them owns its
    // card, and null means that role is unfilled.
    KwContactsTableItem *m_selected = nullptr;
    KwContactsTableItem *m_current = nullptr;
    KwContactsTableItem *m_anchor = nullptr;
    // Holds card addresses, so adding the same card twice has no effect. An entry must leave
    // before its card is freed.
    QSet<KwContactsTableItem *> m_selection;
    int m_columnCount = 0;
    int m_totalWidth = 0;
    // The scroll offset is held here as well as in the scroll bar's value, so a change to one has
    // to reach the other.
    int m_scrollX = 0;
    bool m_overSeparator = false;
    bool m_resizing = false;
    int m_separatorIndex = 0;
    QLineEdit *m_editor = nullptr;  // a child, deleted only through endEdit
    KwContactsTableItem *m_editItem = nullptr;
    // -1 means no line, since 0 is already the index of the first line.
    int m_editSubItem = -1;
    bool m_editingActive = false;
    KwContactsTableItem *m_hintItem = nullptr;
    QBasicTimer m_hintTimer;
    QBasicTimer m_hideTimer;
    QScrollBar *m_scrollBar = nullptr;
};

// Lets a card pointer travel in a QVariant. It stands after the class definition because Qt 6
// wants the pointed-to type complete.
Q_DECLARE_METATYPE(KwContactsTableItem *)
