#pragma once

#include "model/larkgid.h"
#include "views/window/folderitemcounter.h"

#include <QColor>
#include <QCursor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class LarkModel;
struct LarkChange;
struct LarkFolder;
class QDrag;
class QLineEdit;
class QMimeData;
class QScrollBar;

// The name a folder type goes by in the tree's rows and tooltips: "Check", "Date",
// "Number", "Pop-Up", "Lookup", and "Text" for every other code.
QString folderTypeName(quint8 type);

// One visible row of the folder window.
struct FolderTreeRow
{
    LarkGid gid = 0;
    QString text; // name, optional type suffix, optional counts
    int depth = 0;
    bool hasChildren = false;

    friend bool operator==(const FolderTreeRow &, const FolderTreeRow &) = default;
};

// The structural edits of the folder window. The host of a document's tree
// carries each out as an edit of the document; a tree without one changes the
// model it shows.
class FolderTreeEdits
{
public:
    virtual ~FolderTreeEdits() = default;
    // A new unnamed text folder after the folder's subtree (0: the last one
    // at the top level); its gid, or 0.
    virtual LarkGid createFolder(LarkGid after) = 0;
    virtual bool renameFolder(LarkGid folder, const QString &name) = 0;
    // Last child of its previous sibling; next sibling of its parent.
    virtual bool indentFolder(LarkGid folder) = 0;
    virtual bool outdentFolder(LarkGid folder) = 0;
    // One place up or down among its siblings.
    virtual bool moveFolder(LarkGid folder, bool up) = 0;
    // The folders after target's subtree (or the first as target's first
    // child), each next one after the one before; true when any moved.
    virtual bool moveFolders(const QList<LarkGid> &folders, LarkGid target, bool asFirstChild) = 0;
};

// The folder window: a document's folders painted as an indented tree with a
// check-box strip, expanders, folder icons and names with optional counts. It
// reads the model directly and holds gids only. Structural edits (rename, add,
// indent, outdent, moves) go through its FolderTreeEdits and are reported by
// signals. Deletion is only requested.
class LarkFolderTree : public QWidget
{
    Q_OBJECT
public:
    explicit LarkFolderTree(QWidget *parent = nullptr);
    ~LarkFolderTree() override;

    // ---- model and rows ----------------------------------------------------------
    // Takes the collapse state from the folder records, then reloads.
    void setModel(const LarkModel *model);
    // The host's edits (not owned); null: the tree changes the model itself.
    void setFolderEdits(FolderTreeEdits *edits);
    const LarkModel *model() const { return m_model; }
    // Rebuilds the rows from the model; hosts call it after any folder change.
    void reload();
    // Brings the rows up to date after an edit whose record is change (null:
    // unknown, as reload). An edit that left every folder as it was changes
    // only counts: the folders whose counts moved and their ancestors get
    // their text again, the rest of the rows stay.
    void refreshFor(const LarkChange *change);

    const QList<FolderTreeRow> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    // The row of a folder, -1 when it has none (hidden or not a folder).
    int rowOf(LarkGid gid) const { return m_rowOfGid.value(gid, -1); }
    int rowHeight() const;
    int rowAt(int y) const;
    QRect rowTextRect(int row) const;
    int firstVisibleRow() const { return m_firstVisibleRow; }

    // ---- selection ---------------------------------------------------------------
    LarkGid currentFolder() const { return m_currentFolder; }
    // Sets the current folder and clears the multi-selection; emits nothing.
    void setCurrentFolder(LarkGid gid);
    const QSet<LarkGid> &multiSelection() const { return m_multiSelection; }
    // The current folder first, then the other selected folders in row order.
    QList<LarkGid> selectedFolderGids() const;
    QList<LarkGid> selectedFolderGidsInRowOrder() const;

    // ---- markers -------------------------------------------------------------------
    // The item whose folders get check marks; unchanged input does nothing.
    void setAssignedFolders(LarkGid itemGid, const QSet<LarkGid> &folders);
    // The item whose folders the check marks show; 0 for none.
    LarkGid assignedItem() const { return m_assignedItem; }
    const QSet<LarkGid> &hiddenAssignments() const { return m_hiddenAssignments; }
    // The folders a view shows, painted with their own icon; an equal set
    // changes and repaints nothing.
    void setShownFolderMarks(const QSet<LarkGid> &folders);
    const QSet<LarkGid> &shownFolderMarks() const { return m_shownFolders; }
    const QSet<LarkGid> &collapsedFolders() const { return m_collapsedFolders; }

    // ---- navigation ------------------------------------------------------------------
    void ensureCurrentVisible();
    // Expands every collapsed ancestor; true when any was expanded.
    bool revealFolder(LarkGid gid);
    bool moveCursor(int delta, bool extend, bool renameAfter, bool keepCaret);

    // ---- editing ---------------------------------------------------------------------
    bool isEditMode() const { return m_editMode; }
    void setEditMode(bool on);
    LarkGid renamingFolder() const { return m_renamingFolder; }
    // The inline editor, null until the first rename.
    QLineEdit *renameEditor() const { return m_renameEditor; }
    void finishRename(bool store);
    void addFolder();
    // Runs the find dialog modally.
    void findFolder();
    // 1 found, 0 reached the end of the list, -1 not found.
    int searchFolders(const QString &text, bool matchCase, bool wholeWords, int startIndex);
    // What one Find of the dialog does, questions and messages included.
    void onFindRequested(const QString &text, bool matchCase, bool wholeWords);
    QString lastFindText() const { return m_lastFindText; }
    LarkGid findHitFolder() const { return m_findHitGid; }

    // The tooltip of a folder, empty without a model or folder.
    QString folderTooltip(LarkGid gid) const;
    // The "application/x-larkspan-items" payload read tolerantly.
    static QList<LarkGid> parseItemGids(const QByteArray &payload);

    // ---- host settings (repaint or reload after changing them) ----------------------
    bool showTooltips = true;
    bool showFolderTypes = false; // reload after a change
    bool showItemCounts = true;   // reload after a change
    QColor backgroundColor;       // invalid: the palette's Base colour
    bool readOnly = false;
    bool drawFrame = false;
    QSet<LarkGid> hoistedFolders;
    QSet<LarkGid> markedFolders;
    bool markedAsChecks = false;
    // Folder names are laid out once per text and font and then only drawn; off,
    // every paint lays each name out afresh (the pictures are the same).
    bool keepTextLayouts = true;
    // Fill of the folder move marker; invalid means black. The main window sets it
    // from its drag-bar colour option.
    QColor dragBarColor;
    // Runs a folder drag out of the tree; null runs QDrag::exec. Tests replace it so
    // that no platform drag loop runs.
    std::function<Qt::DropAction(QDrag *)> runDrag;

    // A row's text cut to width: the name gives way, the item counts stay.
    static QString fittedRowText(const QFontMetrics &fm, const QString &text, int width);

Q_SIGNALS:
    void folderSelected(LarkGid gid);
    void folderDoubleClicked(LarkGid gid);
    void contextMenuRequested(const QPoint &globalPos, LarkGid gid);
    void renameRequested(LarkGid gid);
    void deleteRequested(LarkGid gid);
    void folderAssignmentToggled(LarkGid folderGid);
    void itemsDroppedOnFolder(LarkGid folderGid, const QList<LarkGid> &itemGids);
    void folderRemoveFromViewDropped(LarkGid folderGid);
    void folderRenamed(LarkGid gid, const QString &newName);
    void folderAdded(LarkGid gid);
    void folderDeleted(LarkGid gid);
    void folderIndented(LarkGid gid);
    void folderOutdented(LarkGid gid);
    void foldersRelinked();
    void editModeChanged(bool on);
    void folderCollapsedChanged(LarkGid gid, bool collapsed);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // rows and painting
    QString rowText(LarkGid gid, int own, int total) const;
    void countItems(const QList<LarkGid> &order, const QHash<LarkGid, int> &index, QList<int> &own,
                    QList<int> &totals);
    // The folder's own count as the counter last counted it (see countItems).
    int ownCountOf(LarkGid folder) const;
    void recomputeHiddenAssignments();
    void updateScrollBar();
    void setFirstVisibleRow(int row);
    int scrollBarWidth() const;
    bool isSelected(LarkGid gid) const;
    void makeCurrent(LarkGid gid); // current, multi-selection and anchor cleared
    void selectRangeTo(int row);
    // The row becomes current; with extend the range from the anchor is selected.
    void moveCurrentTo(int row, bool extend);
    void toggleCollapsed(LarkGid gid);
    void paintRow(QPainter &p, int row, const QSet<LarkGid> &ruleFolders, bool focused);
    void paintMarkers(QPainter &p);
    void drawRowText(QPainter &p, const QRect &rect, const QString &text);
    LarkGid parentOf(LarkGid gid) const;
    // Calls visit with each ancestor of the folder, nearest first, until it
    // returns false; a loop in the parent links ends the walk.
    void forEachAncestor(LarkGid gid, const std::function<bool(LarkGid)> &visit) const;

    // editing
    void startRename(LarkGid gid, bool selectAll);
    void endRename(bool discardEmptyNew);
    void cancelRename();
    void discardNewFolder(LarkGid gid);
    void deleteCurrentFolder();
    FolderTreeEdits &edits();
    void indentCurrentFolder();
    void outdentCurrentFolder();
    void moveCurrentFolder(int direction);
    void styleEditor(LarkGid gid);
    void placeEditor();
    void onEditorEditingFinished(bool leftButtonDown);
    bool handleEditorKey(QKeyEvent *event);
    bool handleEditorMousePress(QMouseEvent *event);
    bool handleAltArrow(int key);
    void typeAhead(const QString &keyText);
    void applyModeCursor();
    bool isRowUnderPointer(LarkGid gid) const;

    // dragging
    void armDrag(const QMouseEvent *event, int row, bool leftPress);
    void startDragOut();
    void finishMove();
    void resetDrag();

    const LarkModel *m_model = nullptr;
    FolderTreeEdits *m_edits = nullptr;
    FolderItemCounter m_counter;
    // Each folder's own count and total as the rows show them, for every
    // folder in the tree (hidden ones too); valid while m_countsShown.
    QHash<LarkGid, int> m_ownCounts;
    QHash<LarkGid, int> m_totalCounts;
    bool m_countsShown = false;
    QList<FolderTreeRow> m_rows;
    // The folders the rows were last painted from (a shared copy), so that a
    // reload that finds every row as it was repaints nothing.
    QHash<LarkGid, LarkFolder> m_foldersShown;
    QHash<LarkGid, int> m_rowOfGid;
    int m_firstVisibleRow = 0;
    LarkGid m_currentFolder = 0;
    QSet<LarkGid> m_multiSelection;
    LarkGid m_anchor = 0;
    bool m_rangeDrag = false;
    QSet<LarkGid> m_collapsedFolders;
    LarkGid m_assignedItem = 0;
    QSet<LarkGid> m_assignedFolders;
    QSet<LarkGid> m_hiddenAssignments;
    QSet<LarkGid> m_shownFolders;

    LarkGid m_findHitGid = 0;
    int m_findHitPos = -1;
    int m_findHitLength = 0;

    bool m_editMode = false;
    QLineEdit *m_renameEditor = nullptr;
    LarkGid m_renamingFolder = 0;
    int m_caretColumn = -1;
    QSet<LarkGid> m_newFolders;
    LarkGid m_keepNewFolder = 0;
    LarkGid m_justRenamed = 0;
    LarkGid m_renameCandidate = 0;
    QString m_typeAheadBuffer;
    qint64 m_typeAheadTime = 0;
    QString m_lastFindText;

    LarkGid m_pressFolder = 0;
    QPoint m_pressPoint;
    bool m_dragging = false;
    int m_moveTarget = -1;
    bool m_moveAsChild = false;
    int m_itemDropRow = -1;
    bool m_movedOnRelease = false;

    // A name's layout and the box its glyphs cover, relative to where it is drawn.
    struct KeptText
    {
        QStaticText layout;
        QRect ink;
    };
    QHash<QString, KeptText> m_keptTexts;
    QFont m_keptTextsFont;

    QScrollBar *m_scrollBar = nullptr;
    QPixmap m_folderPixmap;
    QPixmap m_folderOpenPixmap;
    QPixmap m_folderHoistPixmap;
    QPixmap m_plusPixmap;
    QPixmap m_minusPixmap;
    QCursor m_moveCursor;
    QCursor m_editCursor;
    QCursor m_addCursor;
    QCursor m_removeCursor;
    QPixmap m_addCursorPixmap;
};
