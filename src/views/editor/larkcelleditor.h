#pragma once

#include "model/attachment.h"
#include "model/formatrun.h"
#include "model/larkgid.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

#include <functional>
#include <utility>

class LarkTextEditImpl;
class QKeyEvent;
class QLineEdit;
class QMainWindow;
class QPushButton;
class ViewHost;

// What kind of value a cell edit edits. The codes are those of the folder types,
// so a caller passes a folder's type, and 3 for an item's own text.
using LarkEditorKind = quint8;

// The one in-place editor of a view panel. It is a child of the grid whose cell
// it edits, lies over that cell and follows it while the view scrolls or its
// columns change. An edit ends by a commit (the value goes out through
// editCommitted, and the panel writes it) or a cancel (nothing is written).
// The editor never writes the document itself.
class LarkCellEditor : public QWidget
{
    Q_OBJECT

public:
    explicit LarkCellEditor(QWidget *parent = nullptr);
    ~LarkCellEditor() override;

    // Commits any open edit, then opens one on the cell (in the parent's coordinates).
    void beginEdit(LarkGid itemGid, LarkGid folderGid, LarkEditorKind kind, const QVariant &value,
                   const QRect &cellRect, const QList<QString> &popupChoices = {},
                   const QList<std::pair<LarkGid, QString>> &relationChoices = {}, int relationType = 0);
    void commit(bool force);
    // A commit caused by a key or by the focus leaving: the panel neither drops an
    // empty new item nor reopens the editor for it.
    void commitFromKey();
    // True while a date cell holds text it cannot read: the reason is shown again
    // and the focus goes back to the text, so that a click elsewhere loses nothing.
    bool holdsUnreadableDate();
    void cancelEdit();
    QVariant currentValue() const;
    bool hasUndoableEdit() const;
    // The item's text was changed outside the editor while it shows that text: only
    // the characters that differ are replaced (the formatting around them stays), the
    // cursor goes to cursor, the underlines are worked out again, and the new text
    // counts as what the edit started from. No change signal; false without a text
    // editor.
    bool adoptChangedText(const QString &text, int cursor);
    void moveCursorToTextEdge(bool atEnd);
    void setCursorPosition(int position);
    void repositionToCell();
    void onGridColumnsChanged();
    void destroyEditors();

    // The two cell geometries: the item text starts 4 pixels left of its cell and
    // ends a pixel short; a folder value stays inside the grid lines.
    static QRect editorGeometry(const QRect &cell, bool itemColumn);

    // ---- rich text -------------------------------------------------------------------
    void updateEditorHeight();
    // A pasted or dropped image: a pending attachment with a new temporary id.
    QString registerPastedImage(const QByteArray &data, int width, int height);
    void applySearchHighlight();
    void applyTextColor(const QColor &colour);
    void applyFontFamily(const QString &family);
    void applyFontSize(int size);
    // Merges the format over the selection (or the typing format).
    void applyCharacterStyles(const class QTextCharFormat &format) { mergeFormat(format); }
    void applyCharacterFormat(bool bold, bool italic, quint8 underlineStyle, bool strikeOut, bool superscript,
                              bool subscript);
    void toggleFormatFlag(quint8 flag);
    void insertLineBreak();

    // ---- keys ------------------------------------------------------------------------
    bool dispatchShortcut(QKeyEvent *event);
    bool handleControlLetter(QKeyEvent *event);
    bool forwardKeyToMainWindow(QKeyEvent *event);
    bool forwardKeyToView(QKeyEvent *event, Qt::FocusReason reason);
    bool dispatchCommandId(int id);
    bool itemsSelectedWithoutTextSelection() const;

    // Where the editor's command keys go; without a host no command is
    // dispatched from the editor.
    void setViewHost(ViewHost *host) { m_host = host; }
    // Offered a double click on the edited text before the editor selects a
    // word there; true when it took the click (a launch tool launched the item).
    void setTextDoubleClickHandler(std::function<bool(LarkGid)> handler) { m_textDoubleClick = std::move(handler); }
    ViewHost *viewHost() const { return m_host; }

    // ---- state the panel and other code read ------------------------------------------
    bool isEditing() const { return editing; }
    LarkGid editedItem() const { return itemGid; }
    LarkGid editedFolder() const { return folderGid; }
    LarkEditorKind editedKind() const { return kind; }
    LarkTextEditImpl *richTextEditor() const { return textEdit; }
    // Opens the grid's item menu at the global position for a right click in the open
    // item text, so that the menu reads the text being typed; false when the editor
    // sits on no grid or edits no item text.
    bool requestItemMenu(QPoint globalPos);
    bool isCommittingFromKey() const { return committingFromKey; }
    const QList<FormatRun> &lastCommittedRuns() const { return committedRuns; }
    // Whether the user changed anything in the edit the last commit ended.
    // Opening an item and leaving it again is no change, even where the
    // editor shows its text or format a little differently from the file.
    bool lastCommitChangedContent() const { return committedChanged; }
    const QList<Attachment> &attachments() const { return pendingAttachments; }
    int lastTemporaryAttachmentId() const { return tempAttachmentId; }
    int openingHeight() const { return initialHeight; }
    // The text cursor at the last commit of an item text, and that item (0
    // before the first commit).
    int savedCursorPositionOfCommit() const { return savedCursorPosition; }
    LarkGid savedCursorItemOfCommit() const { return savedCursorItem; }

    // ---- value editors (larkcelleditor_valueeditors.cpp) ---------------------------------
    using RelationCandidates = QList<std::pair<LarkGid, QString>>;
    void setupDateEditor(const QVariant &value, const QRect &cellRect);
    void setupNumberEditor(const QVariant &value, const QRect &cellRect);
    void setupPopupEditor(const QVariant &value, const QRect &cellRect, const QList<QString> &choices);
    void setupRelEditor(const QVariant &value, const QRect &cellRect, const RelationCandidates &candidates);
    void setupRelMultiEditor(const QVariant &value, const QRect &cellRect, const RelationCandidates &candidates);
    void setupRelLinkEditor(const QVariant &value, const QRect &cellRect, const RelationCandidates &candidates);
    void setupChoiceEditor(const QVariant &value, const QRect &cellRect, const QString &shownText,
                           const std::function<void()> &onClick);
    // The child editors a value edit uses; null when the edit has none.
    QLineEdit *valueLineEdit() const { return lineEdit; }
    QPushButton *choiceButton() const { return pickerButton; }
    class KwDateEdit *valueDateEdit() const;

signals:
    void editCommitted(LarkGid itemGid, LarkGid folderGid, const QVariant &value);
    void editCancelled();
    void navigateUp();
    void navigateDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupTextEditor(const QVariant &value, const QRect &cellRect);
    void applyWrapRule();
    void collectCommittedContent();
    void saveCursorForView();
    void mergeFormat(const class QTextCharFormat &format);
    bool filterParentEvent(QEvent *event);
    bool filterMouseEvent(QObject *watched, QEvent *event);
    bool filterKeyPress(QKeyEvent *event);
    bool enterKey();
    bool holdsFocus() const;
    void returnFocusToView();
    bool shiftUpDownAcrossItems(QKeyEvent *event);
    bool downKey(QKeyEvent *event);
    void focusLeft();
    void giveFocusBack();
    QMainWindow *mainWindow() const;

    ViewHost *m_host = nullptr;
    std::function<bool(LarkGid)> m_textDoubleClick;
    QLineEdit *lineEdit = nullptr;
    LarkTextEditImpl *textEdit = nullptr;
    QPushButton *pickerButton = nullptr;
    QWidget *dateEdit = nullptr;
    QVariant pickedValue;
    QVariant originalValue;
    bool editing = false;
    bool committing = false;
    LarkGid itemGid = 0;
    LarkGid folderGid = 0;
    LarkEditorKind kind = 3;
    QList<FormatRun> committedRuns;
    bool committedChanged = true;
    QList<Attachment> pendingAttachments;
    int tempAttachmentId = 0;
    bool committingFromKey = false;
    // Enter stores what a date cell shows, even the date it proposed for an
    // empty value; every other way out leaves an untouched value as it was.
    bool committingByEnter = false;
    int initialHeight = 0;
    int savedCursorPosition = -1;
    LarkGid savedCursorItem = 0;
    bool dragArmed = false;
    bool dragStarted = false;
    bool refocusPending = false;
    bool resizingColumn = false;
    QPoint pressPosInView;
    QPoint pressPos;
    // value editors: what the date edit showed at opening, and the stored value,
    // so that a date left alone commits what it held
    bool setupValueEditor(LarkEditorKind editorKind, const QVariant &value, const QRect &cellRect,
                          const QList<QString> &popupChoices, const RelationCandidates &relationChoices,
                          int relationType);
    QVariant dateCommitValue(bool *readable);
    void markUnreadableDate();
    void openRelationPicker(int mode, const RelationCandidates &candidates);
    QString dateShownText;
    QVariant dateStoredValue;
};
