// The folder window's edit mode: inline rename, adding, indenting, outdenting,
// moving and deleting folders, the folder search, type-ahead and the tooltip.

#include "views/window/dialogfindfolder.h"
#include "views/window/larkfoldertree.h"

#include "model/larkmodel.h"
#include "model/larkfolder.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QDateTime>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// Decides where a word ends for the whole-word folder search, and which first character typeAhead
// accepts.
bool isWordChar(QChar c)
{
    // The ASCII range admits just letters and digits, so an underscore, hyphen or space ends a
    // word: a whole-word search for "mail" matches "mail_old". Characters from 128 up go by their
    // Unicode class.
    if (c.unicode() < 128)
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
               || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    return c.isLetterOrNumber();
}

bool isAltArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

// Alt with an arrow key moves folders; taking the shortcut override makes the key
// arrive as a key press even where a menu shortcut would claim it.
bool acceptAltArrowOverride(QEvent *e)
{
    // The cast relies on the caller having checked for QEvent::ShortcutOverride, which Qt delivers
    // as a QKeyEvent.
    auto *ke = static_cast<QKeyEvent *>(e);
    if (!(ke->modifiers() & Qt::AltModifier) || !isAltArrow(ke->key()))
        return false;
    e->accept();
    return true;
}

// A tree without a host shows its model and changes nothing of it.
class NoFolderEdits : public FolderTreeEdits
{
public:
    // A result of 0 here, or false from the others, makes the calling edit method return before it
    // emits a signal, so listeners don't hear of edits that did not happen.
    LarkGid createFolder(LarkGid) override { return 0; }
    bool renameFolder(LarkGid, const QString &) override { return false; }
    bool indentFolder(LarkGid) override { return false; }
    bool outdentFolder(LarkGid) override { return false; }
    bool moveFolder(LarkGid, bool) override { return false; }
    bool moveFolders(const QList<LarkGid> &, LarkGid, bool) override { return false; }
};

} // namespace

void LarkFolderTree::setFolderEdits(FolderTreeEdits *edits)
{
    // Stores the pointer without taking ownership, so the object has to outlive its use here. Null
    // puts the tree back on the edits that do nothing.
    m_edits = edits;
}

FolderTreeEdits &LarkFolderTree::edits()
{
    if (m_edits)
        return *m_edits;
    // One instance serves every tree without a host; it holds no state, so nothing leaks from one
    // tree to another.
    static NoFolderEdits none;
    return none;
}

// ---- edit mode and rename --------------------------------------------------------------

void LarkFolderTree::setEditMode(bool on)
{
    // Asking for the mode already in force is ignored, so editModeChanged is emitted for real
    // changes alone.
    if (readOnly || on == m_editMode)
        return;
    // The open rename is stored while the tree still counts as being in edit mode; the flag, the
    // cursor and the signal follow.
    if (!on && m_renameEditor)
        endRename(true);
    m_editMode = on;
    applyModeCursor();
    Q_EMIT editModeChanged(on);
    update();
    if (on && m_currentFolder != 0) {
        // Column 0 puts the caret before the first letter when the editor opens on the current
        // folder.
        m_caretColumn = 0;
        startRename(m_currentFolder, false);
    }
}

void LarkFolderTree::finishRename(bool store)
{
    // Without this check a call with no rename open would still take the focus and reload the
    // tree, because endRename and cancelRename both do so unconditionally.
    if (m_renamingFolder == 0)
        return;
    if (store)
        endRename(true);
    else
        cancelRename();
}

void LarkFolderTree::styleEditor(LarkGid gid)
{
    const QPalette &pal = palette();
    QColor bg;
    QColor fg;
    // The editor takes the colours of its row: highlight colours for a row in the multi-selection,
    // otherwise the tree's own background, if one is set, with the normal text colour.
    if (m_multiSelection.contains(gid)) {
        bg = pal.color(QPalette::Highlight);
        fg = pal.color(QPalette::HighlightedText);
    } else {
        bg = backgroundColor.isValid() ? backgroundColor : pal.color(QPalette::Base);
        fg = pal.color(QPalette::Text);
    }
    m_renameEditor->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px; margin: 0px; "
                       "background-color: %1; color: %2; }")
            .arg(bg.name(), fg.name()));
    // Selected text looks like the rest, so the editor reads as the row itself.
    QPalette ep = m_renameEditor->palette();
    // All three colour groups are set so the editor looks the same when it loses the focus or its
    // window becomes inactive.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        ep.setColor(g, QPalette::Base, bg);
        ep.setColor(g, QPalette::Text, fg);
        ep.setColor(g, QPalette::HighlightedText, fg);
        ep.setColor(g, QPalette::Highlight, bg);
    }
    m_renameEditor->setPalette(ep);
}

void LarkFolderTree::placeEditor()
{
    if (!m_renameEditor || m_renamingFolder == 0)
        return;
    // A folder inside a collapsed branch has no row, in which case the editor keeps its last
    // geometry. The left edge goes 3 pixels further left and the right edge stays: a text area
    // from 40 to 200 gives an editor from 37 to 200.
    const int row = rowOf(m_renamingFolder);
    if (row >= 0)
        m_renameEditor->setGeometry(rowTextRect(row).adjusted(-3, 0, 0, 0));
}

// Opens the one shared editor on a folder that has a row. An open rename has to be ended before
// the call, since its typed text is replaced here without being stored.
void LarkFolderTree::startRename(LarkGid gid, bool selectAll)
{
    if (!m_model || !m_model->folder(gid) || rowOf(gid) < 0)
        return;
    m_currentFolder = gid;
    ensureCurrentVisible();
    m_renamingFolder = gid;
    // The editor is created on first use, then hidden and reused. As a child widget it is deleted
    // with the tree. The event filter lets eventFilter see its keys and mouse presses before the
    // line edit does.
    if (!m_renameEditor) {
        m_renameEditor = new QLineEdit(this);
        m_renameEditor->setFont(font());
        m_renameEditor->setFrame(false);
        m_renameEditor->installEventFilter(this);
        // Return and Enter are consumed by the event filter, so this signal comes from lost focus.
        // The mouse buttons are sampled at that moment, to tell a click elsewhere from other ways
        // of losing focus.
        connect(m_renameEditor, &QLineEdit::editingFinished, this,
                [this] { onEditorEditingFinished(QGuiApplication::mouseButtons() & Qt::LeftButton); });
    }
    styleEditor(gid);
    placeEditor();
    const QString name = m_model->folder(gid)->name;
    {
        const QSignalBlocker block(m_renameEditor);
        m_renameEditor->setText(name);
    }
    if (selectAll) {
        m_renameEditor->selectAll();
        // -1 stands for the end of the name the next time an editor opens without selecting.
        m_caretColumn = -1;
    } else {
        m_renameEditor->deselect();
        // The remembered column is capped at the length of the new name: column 9 in "Inbox"
        // becomes 5, and -1 also gives 5.
        m_renameEditor->setCursorPosition(m_caretColumn < 0 ? int(name.size())
                                                            : std::min(m_caretColumn, int(name.size())));
    }
    m_renameEditor->show();
    m_renameEditor->raise();
    m_renameEditor->setFocus(Qt::OtherFocusReason);
    update();
}

void LarkFolderTree::onEditorEditingFinished(bool leftButtonDown)
{
    // endRename and cancelRename clear m_renamingFolder, so a late signal after either of them
    // ends here.
    if (m_renamingFolder == 0 || !m_renameEditor)
        return;
    // Losing focus keeps a new folder whose name is still empty: the value is false in exactly
    // that case. In the other cases it is true, but endRename discards nothing unless the folder
    // is new and its name empty.
    const bool discard = !(m_newFolders.contains(m_renamingFolder) && m_renameEditor->text().trimmed().isEmpty());
    if (leftButtonDown) {
        if (m_renameCandidate == m_renamingFolder)
            m_renameCandidate = 0;
        m_justRenamed = m_renamingFolder;
    }
    endRename(discard);
}

// Asks for the global cursor position because endRename, which needs the answer, has no mouse
// event at hand.
bool LarkFolderTree::isRowUnderPointer(LarkGid gid) const
{
    const QPoint pos = mapFromGlobal(QCursor::pos());
    return rect().contains(pos) && rowAt(pos.y()) >= 0 && m_rows.at(rowAt(pos.y())).gid == gid;
}

// Closes the editor and settles the folder's name. The typed text is trimmed first, so a name of
// blanks counts as empty. discardEmptyNew lets a new folder without a name disappear, but never
// touches a folder that existed before.
void LarkFolderTree::endRename(bool discardEmptyNew)
{
    // With nothing to store, cancelRename resets the state. It also takes the focus and reloads,
    // so callers who want neither have to test m_renamingFolder first.
    if (!m_renameEditor || m_renamingFolder == 0 || !m_model) {
        cancelRename();
        return;
    }
    const LarkGid gid = m_renamingFolder;
    const QString name = m_renameEditor->text().trimmed();
    bool discard = discardEmptyNew && name.isEmpty() && m_newFolders.contains(gid);
    // An empty new folder survives when handleEditorMousePress has marked it, or when the left
    // button is down on its own row; otherwise the folder would vanish under the press.
    if (discard
        && (gid == m_keepNewFolder
            || ((QGuiApplication::mouseButtons() & Qt::LeftButton) && isRowUnderPointer(gid))))
        discard = false;
    if (m_keepNewFolder == gid)
        m_keepNewFolder = 0;
    // Cleared before the editor is hidden: hiding takes its focus away, and a nested call that
    // sees 0 returns instead of ending the same rename twice.
    m_renamingFolder = 0;
    {
        const QSignalBlocker block(m_renameEditor);
        m_renameEditor->hide();
    }
    // Four outcomes: a typed name is stored if it differs, an empty new folder is discarded, an
    // existing name is cleared, or a folder that stays unnamed merely stops counting as new. f is
    // not read again after an edit or a discard, since both can change the model.
    if (const LarkFolder *f = m_model->folder(gid)) {
        if (!name.isEmpty()) {
            m_newFolders.remove(gid);
            if (name != f->name && edits().renameFolder(gid, name))
                Q_EMIT folderRenamed(gid, name);
        } else if (discard) {
            discardNewFolder(gid);
        } else if (!f->name.isEmpty()) {
            if (edits().renameFolder(gid, QString()))
                Q_EMIT folderRenamed(gid, QString());
        } else {
            m_newFolders.remove(gid);
        }
    }
    setFocus(Qt::OtherFocusReason);
    reload();
}

// Drops the typed text. A folder still listed as new is removed as well, even if a name had been
// typed, because adding and naming it count as one action.
void LarkFolderTree::cancelRename()
{
    const LarkGid gid = m_renamingFolder;
    if (m_renameEditor) {
        const QSignalBlocker block(m_renameEditor);
        m_renameEditor->hide();
    }
    m_renamingFolder = 0;
    if (gid != 0 && m_newFolders.contains(gid))
        discardNewFolder(gid);
    setFocus(Qt::OtherFocusReason);
    reload();
}

void LarkFolderTree::discardNewFolder(LarkGid gid)
{
    // Leaving the set first makes a repeated call for the same folder do nothing, so folderDeleted
    // goes out once.
    if (!m_newFolders.remove(gid))
        return;
    // The neighbour is looked up before the signal, while the folder still has its row. Row 4
    // yields row 3, row 0 yields row 1, and a lone row leaves 0.
    const int row = rowOf(gid);
    LarkGid neighbour = 0;
    if (row > 0)
        neighbour = m_rows.at(row - 1).gid;
    else if (row >= 0 && row + 1 < m_rows.size())
        neighbour = m_rows.at(row + 1).gid;
    // The tree does not delete the folder itself; that is left to whoever listens to this signal.
    // The model pointer is tested again afterwards because a listener may have taken the model
    // away.
    Q_EMIT folderDeleted(gid);
    if (!m_model)
        return;
    // The root folder becomes current if the neighbour no longer exists in the model.
    makeCurrent(m_model->folder(neighbour) ? neighbour : m_model->rootFolderGid);
}

// ---- structure edits -------------------------------------------------------------------

void LarkFolderTree::addFolder()
{
    if (!m_model)
        return;
    // Ending the open rename can discard an empty folder and change the current one, so
    // m_currentFolder is read after it.
    if (m_renamingFolder != 0)
        endRename(true);
    const LarkGid gid = edits().createFolder(m_model->folder(m_currentFolder) ? m_currentFolder : 0);
    if (gid == 0)
        return;
    // Marked as new before the signals, so a rename that ends early already knows the folder may
    // be discarded.
    m_newFolders.insert(gid);
    Q_EMIT folderAdded(gid);
    Q_EMIT foldersRelinked();
    makeCurrent(gid);
    // The reload has to come before startRename, which returns without opening an editor when the
    // folder has no row yet.
    reload();
    startRename(gid, true);
}

void LarkFolderTree::indentCurrentFolder()
{
    if (!m_model || m_currentFolder == 0 || m_currentFolder == m_model->rootFolderGid)
        return;
    const LarkGid cur = m_currentFolder;
    // Looked up before the edit, because afterwards the folder sits below this sibling. A folder
    // with no sibling before it can't be indented and nothing changes.
    const LarkGid p = m_model->previousSiblingFolder(cur);
    if (!m_model->folder(cur) || !m_model->folder(p) || !edits().indentFolder(cur))
        return;
    // The new parent opens to show where the folder went.
    if (m_collapsedFolders.remove(p))
        Q_EMIT folderCollapsedChanged(p, false);
    Q_EMIT foldersRelinked();
    Q_EMIT folderIndented(cur);
    reload();
}

void LarkFolderTree::outdentCurrentFolder()
{
    // The root folder has no level to move to. Any other limit is left to outdentFolder, whose
    // false ends the call without signals.
    if (!m_model || m_currentFolder == 0 || m_currentFolder == m_model->rootFolderGid)
        return;
    const LarkGid cur = m_currentFolder;
    if (!edits().outdentFolder(cur))
        return;
    Q_EMIT foldersRelinked();
    Q_EMIT folderOutdented(cur);
    reload();
}

void LarkFolderTree::moveCurrentFolder(int direction)
{
    if (!m_model || !m_model->folder(m_currentFolder))
        return;
    if (direction == 0)
        return;
    // Just the sign counts: -1 and -3 both ask for one move up, any positive value for one move
    // down.
    const bool moved = edits().moveFolder(m_currentFolder, direction < 0);
    if (!moved)
        return;
    Q_EMIT foldersRelinked();
    reload();
    ensureCurrentVisible();
    update();
    Q_EMIT folderSelected(m_currentFolder);
}

void LarkFolderTree::deleteCurrentFolder()
{
    if (!m_model || m_currentFolder == 0)
        return;
    // The rename ends before the folder is looked up, so the question shows the name as stored.
    if (m_renamingFolder != 0)
        endRename(true);
    const LarkGid gid = m_currentFolder;
    const LarkFolder *f = m_model->folder(gid);
    if (!f)
        return;
    const int answer = DialogMessage::question(
        this, tr("Delete Folder"), tr("Delete folder \"%1\"?").arg(DialogMessage::escaped(f->name)),
        DialogMessage::Yes | DialogMessage::No);
    if (answer != DialogMessage::Yes)
        return;
    // The row is looked up after the question, since a modal dialog keeps processing events and
    // the rows may have changed meanwhile.
    const int row = rowOf(gid);
    LarkGid next = 0;
    if (row >= 1)
        next = m_rows.at(row - 1).gid;
    else if (row >= 0 && row + 1 < m_rows.size())
        next = m_rows.at(row + 1).gid;
    // Unlike discardNewFolder, the selection moves before the signal, so listeners find another
    // current folder when the deletion is announced. Row 5 passes it to row 4, row 0 to row 1.
    makeCurrent(next);
    Q_EMIT folderDeleted(gid);
    reload();
}

// Leaves the check for Alt to the caller. True means the key was used up, even if the edit itself
// was refused.
bool LarkFolderTree::handleAltArrow(int key)
{
    if (!isAltArrow(key) || readOnly || !m_model || m_currentFolder == 0)
        return false;
    switch (key) {
    case Qt::Key_Left:
        outdentCurrentFolder();
        break;
    case Qt::Key_Right:
        indentCurrentFolder();
        break;
    case Qt::Key_Up:
        moveCurrentFolder(-1);
        break;
    default:
        moveCurrentFolder(1);
        break;
    }
    return true;
}

// ---- events of the tree and its editor ---------------------------------------------------

bool LarkFolderTree::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        if (acceptAltArrowOverride(e))
            return true;
        break;
    case QEvent::KeyPress: {
        // Tab indents in edit mode instead of moving the focus on.
        auto *ke = static_cast<QKeyEvent *>(e);
        // QWidget::event would use Tab to change the focus before keyPressEvent saw it, so the key
        // is passed on directly here.
        if (m_editMode && (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)) {
            keyPressEvent(ke);
            return true;
        }
        break;
    }
    case QEvent::ToolTip: {
        if (!showTooltips || !m_model)
            break;
        auto *he = static_cast<QHelpEvent *>(e);
        // Just the height of the pointer matters, so the tip appears anywhere along a row. Below
        // the last row, or for a folder missing from the model, the text is empty and a tip still
        // on show is hidden.
        const int row = rowAt(he->pos().y());
        const QString tip = row >= 0 ? folderTooltip(m_rows.at(row).gid) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            QToolTip::showText(he->globalPos(), tip, this);
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::event(e);
}

bool LarkFolderTree::eventFilter(QObject *watched, QEvent *e)
{
    if (watched != m_renameEditor)
        return QWidget::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        if (acceptAltArrowOverride(e))
            return true;
        break;
    case QEvent::KeyPress:
        // A true result keeps the key from the line edit; false lets it type, delete or move the
        // caret as usual.
        return handleEditorKey(static_cast<QKeyEvent *>(e));
    case QEvent::MouseButtonPress:
        return handleEditorMousePress(static_cast<QMouseEvent *>(e));
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

bool LarkFolderTree::handleEditorKey(QKeyEvent *ke)
{
    const int key = ke->key();
    const Qt::KeyboardModifiers mods = ke->modifiers();
    // The rename has to be closed around the move because the reload gives the folder another row.
    // Passing false keeps a new folder that has no name yet, and the editor then opens again on
    // the same folder.
    if ((mods & Qt::AltModifier) && isAltArrow(key)) {
        if (!m_model || m_currentFolder == 0)
            return true;
        endRename(false);
        handleAltArrow(key);
        startRename(m_currentFolder, false);
        return true;
    }
    switch (key) {
    case Qt::Key_Escape:
        cancelRename();
        setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        endRename(false);
        // Shift+Tab normally arrives as Backtab, but a Tab with Shift held is treated the same way
        // and outdents.
        if (key == Qt::Key_Tab && !(mods & Qt::ShiftModifier))
            indentCurrentFolder();
        else
            outdentCurrentFolder();
        startRename(m_currentFolder, false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return stores the name and goes on to the next new folder. Pressed on an empty new
        // folder, it discards that one first, so unnamed folders don't pile up.
        endRename(true);
        addFolder();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveCursor(key == Qt::Key_Up ? -1 : 1, mods & Qt::ShiftModifier, true, true);
        return true;
    default:
        return false;
    }
}

// A press on the editor of an unnamed new folder keeps the folder, selects it and
// arms a drag of it, so a fresh folder can be dragged into place before naming.
bool LarkFolderTree::handleEditorMousePress(QMouseEvent *me)
{
    // In any other case false leaves the press to the line edit, which places the caret.
    if (me->button() != Qt::LeftButton || readOnly || m_renamingFolder == 0
        || !m_newFolders.contains(m_renamingFolder) || !m_renameEditor->text().trimmed().isEmpty())
        return false;
    // The event's position is relative to the editor, while rowAt and the drag's start point use
    // the tree's coordinates.
    const QPoint pos = m_renameEditor->mapTo(this, me->position().toPoint());
    const int row = rowAt(pos.y());
    const LarkGid gid = m_renamingFolder;
    if (!rect().contains(pos) || row < 0 || m_rows.at(row).gid != gid)
        return false;
    // Set before the rename ends; endRename reads the mark to spare the empty folder, then clears
    // it.
    m_keepNewFolder = gid;
    makeCurrent(gid);
    m_pressFolder = gid;
    m_pressPoint = pos;
    m_dragging = false;
    m_moveTarget = -1;
    m_renameCandidate = gid;
    endRename(false);
    setCursor(m_moveCursor);
    // The press began on the editor, which is hidden by now. The grab brings the following moves
    // and the release to the tree.
    grabMouse();
    update();
    Q_EMIT folderSelected(gid);
    return true;
}

// ---- search and type-ahead ---------------------------------------------------------------

int LarkFolderTree::searchFolders(const QString &text, bool matchCase, bool wholeWords, int startIndex)
{
    m_lastFindText = text;
    if (!m_model)
        return -1;
    const QList<LarkGid> list = m_model->foldersInOutlineOrder();
    // A negative start means just after the current folder: index 4 gives 5. With the last of 6
    // folders current it is 6, the loop doesn't run and the result is 0.
    if (startIndex < 0) {
        const int at = int(list.indexOf(m_currentFolder));
        startIndex = at < 0 ? 0 : at + 1;
    }
    const int failure = startIndex == 0 ? -1 : 0;
    if (text.isEmpty())
        return failure;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = startIndex; i < list.size(); ++i) {
        const QString &name = m_model->folder(list.at(i))->name;
        int pos = name.indexOf(text, 0, cs);
        // Tries later places in the same name until one has no word character on either side. For
        // "cat" in "cats cat", position 0 fails because of the s, and position 5 is accepted since
        // it ends the name.
        while (wholeWords && pos >= 0) {
            const bool before = pos > 0 && isWordChar(name.at(pos - 1));
            const int end = pos + int(text.size());
            const bool after = end < name.size() && isWordChar(name.at(end));
            if (!before && !after)
                break;
            pos = name.indexOf(text, pos + 1, cs);
        }
        if (pos < 0)
            continue;
        const LarkGid gid = list.at(i);
        revealFolder(gid);
        makeCurrent(gid);
        // Records where in the name the match lies; findFolder resets these three fields when its
        // dialog closes.
        m_findHitGid = gid;
        m_findHitPos = pos;
        m_findHitLength = int(text.size());
        ensureCurrentVisible();
        update();
        Q_EMIT folderSelected(gid);
        return 1;
    }
    return failure;
}

void LarkFolderTree::onFindRequested(const QString &text, bool matchCase, bool wholeWords)
{
    const auto notFound = [this] {
        DialogMessage::information(this, tr("Find Folder"), tr("Folder not found."), DialogMessage::Ok,
                                   QStringLiteral("find_folder_not_found"));
    };
    const int result = searchFolders(text, matchCase, wholeWords, -1);
    if (result == 0) {
        const int answer = DialogMessage::question(this, tr("Find Folder"),
                                                   tr("Reached end of folder list.\nContinue from beginning?"),
                                                   DialogMessage::Yes | DialogMessage::No);
        // A search from index 0 can't return 0, so the question isn't asked twice. It covers the
        // whole list, including the folders already searched.
        if (answer == DialogMessage::Yes && searchFolders(text, matchCase, wholeWords, 0) != 1)
            notFound();
    } else if (result < 0) {
        notFound();
    }
}

void LarkFolderTree::findFolder()
{
    DialogFindFolder dialog(m_lastFindText, this);
    connect(&dialog, &DialogFindFolder::findRequested, this,
            [this, &dialog] { onFindRequested(dialog.searchText(), dialog.matchCase(), dialog.wholeWords()); });
    // Blocks until the dialog closes, with each search request handled meanwhile. The lambda may
    // refer to the local dialog because the connection ends when the dialog is destroyed.
    dialog.exec();
    m_findHitGid = 0;
    m_findHitPos = -1;
    m_findHitLength = 0;
    update();
}

void LarkFolderTree::typeAhead(const QString &keyText)
{
    const QString upper = keyText.toUpper();
    if (upper.isEmpty() || !m_model || !isWordChar(upper.at(0)))
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A pause of more than a second starts a new prefix.
    if (now - m_typeAheadTime > 1000)
        m_typeAheadBuffer.clear();
    m_typeAheadTime = now;
    // Repeating one letter steps through the folders that begin with it instead of building a
    // longer prefix: A, A keeps "A", while A, B gives "AB".
    const bool oneRepeated = !m_typeAheadBuffer.isEmpty()
                             && m_typeAheadBuffer.count(m_typeAheadBuffer.at(0)) == m_typeAheadBuffer.size();
    if (oneRepeated && QString(m_typeAheadBuffer.at(0)) == upper)
        m_typeAheadBuffer = upper;
    else
        m_typeAheadBuffer += upper;

    const QList<LarkGid> list = m_model->foldersInOutlineOrder();
    if (list.isEmpty())
        return;
    const int start = int(list.indexOf(m_currentFolder)) + 1; // 0 when not in the list
    // Visits every folder once, wrapping at the end, with the current one last. With 5 folders and
    // index 3 current the order is 4, 0, 1, 2, 3.
    for (int n = 0; n < list.size(); ++n) {
        const LarkGid gid = list.at((start + n) % list.size());
        if (!m_model->folder(gid)->name.toUpper().startsWith(m_typeAheadBuffer))
            continue;
        revealFolder(gid);
        makeCurrent(gid);
        ensureCurrentVisible();
        update();
        Q_EMIT folderSelected(gid);
        return;
    }
}

// ---- tooltip -----------------------------------------------------------------------------

QString LarkFolderTree::folderTooltip(LarkGid gid) const
{
    const LarkFolder *f = m_model ? m_model->folder(gid) : nullptr;
    if (!f)
        return QString();
    // Passing all three values in one arg call keeps a name that contains "%1" from being taken
    // for a placeholder. Folder 255 shows as "ID: 255 (FF)".
    QString tip = QStringLiteral("ID: %1 (%2)\nName: %3")
                      .arg(QString::number(gid), QString::number(gid, 16).toUpper(), f->name);
    if (!f->column_name.isEmpty())
        tip += QStringLiteral("\nColumn: %1").arg(f->column_name);
    tip += QStringLiteral("\nType: %1").arg(folderTypeName(f->type));
    if (f->system)
        tip += QStringLiteral(", System");
    tip += QStringLiteral("\nItems: %1").arg(m_model->folderItems(gid).size());
    QStringList rules;
    // std::as_const keeps the loop from detaching, and so copying, the model's shared list.
    for (const LarkRule &rule : std::as_const(m_model->folderRules)) {
        if (rule.folderGid == gid)
            rules.append(rule.name.isEmpty() ? QStringLiteral("Rule %1").arg(rule.seq) : rule.name);
    }
    if (!rules.isEmpty())
        tip += QStringLiteral("\nRules: %1").arg(rules.join(QStringLiteral(", ")));
    return tip;
}
