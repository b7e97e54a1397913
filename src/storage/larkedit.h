#pragma once

// LarkEdit: one change to a document, written all or nothing.
//
//     LarkEdit edit(document);                       // undoable; opens a savepoint
//     const LarkGid gid = edit.insertItem(anchor, LarkEdit::After, text);
//     edit.setFolderValue(gid, folder, QVariant(true));
//     if (!edit.commit())                            // rolled back: nothing changed
//         DialogMessage::warning(..., edit.errorText());
//
// Every change to a document goes through one of these: commands, views,
// scripts, imports and sync alike. Each operation changes the document's
// model, writes the rows that change inside the edit's savepoint, and notes
// the items and folders it touched in the record of the edit.
//
// - An operation refused for its arguments (an unknown item, a locked item, a
//   move into its own subtree, a folder of the wrong type) changes nothing and
//   returns false (0); the edit stays usable, so a loop over items may go on.
// - A write the file refuses marks the edit failed: every later operation
//   returns false and commit() rolls back. fail() does the same on purpose.
// - commit() runs the rules of every edit once (folder rules auto-assign the
//   items whose text changed; linked copies take their source's new text),
//   releases the savepoint, installs the undo state the edit was opened with,
//   keeps the record (LarkDocument::lastChange) and emits dataChanged() once.
//   An edit that changed nothing commits quietly and leaves the undo state
//   and the record alone.
// - An edit not committed (failed, abandoned, or left by an exception) rolls
//   back when it goes out of scope: the file, the model, the undo state and
//   the record are as they were.
// - Edits nest: one opened while another is open on the same document runs in
//   a savepoint of its own inside it, so its failure undoes only its own
//   changes, and only the outermost commit announces.
//
// Read the model freely between operations (model()). Code that writes the
// model or the file itself calls noteDirectWrites() first; the commit then
// works its record out by comparing the whole model with what it was, and
// writes nothing on that code's behalf.
//
// GUI thread only; not copied.

#include "model/attachment.h"
#include "model/foldervaluedetails.h"
#include "model/formatrun.h"
#include "model/larkchange.h"
#include "model/larkgid.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class LarkDocument;
class LarkModel;
struct Attachment;
struct ItemAlarm;
struct ItemDragMove;
struct ItemDragResult;
struct DateValue;
struct FolderValueDetails;
struct FormatRun;
struct LarkFolder;
struct LarkFragment;
struct LarkNode;
struct LarkNotepad;
struct LarkRule;
struct PhoneForm;

class LarkEdit
{
public:
    // What the edit does to the undo state when it commits.
    enum Undo {
        Undoable,            // the state before it becomes the undo snapshot
        UndoableWithFolders, // the same, folders and folder rules included
        KeepsUndo,           // housekeeping: the user's last undo stays where it
                             // touches nothing this edit changed, and leaves this
                             // edit alone; otherwise the undo ends
        FollowsUndo,         // completes the last edit (a blank row kept after
                             // the items, a linked copy): its undo takes this too
        ClearsUndo,          // cannot be undone: there is no undo afterwards
    };
    // Where a new item goes, relative to an anchor.
    enum Place {
        After,      // next sibling, after the anchor's subtree; with anchor 0 as End
        Before,     // previous sibling
        FirstChild, // first child of the anchor
        End,        // the last top-level item (the anchor is not used)
    };
    // Flags of an item that an edit switches on and off.
    enum ItemFlag { Done, Locked, Marked, Collapsed, SkipLabel, RestartSequence };

    explicit LarkEdit(LarkDocument &document, Undo undo = Undoable);
    // Undoable with folders and notepads: the caller hands over the notepads
    // as they are before the edit, which an undo puts back.
    LarkEdit(LarkDocument &document, const QList<LarkNotepad> &notepadsBefore);
    ~LarkEdit();
    LarkEdit(const LarkEdit &) = delete;
    LarkEdit &operator=(const LarkEdit &) = delete;

    // ---- the edit itself -----------------------------------------------------------
    // False once a write failed or fail() was called.
    bool isOk() const;
    // Why the edit failed, for the user; empty while it is fine.
    QString errorText() const;
    // Marks the edit failed; the commit will roll back. Returns false, so a
    // caller can `return edit.fail(tr("..."));`.
    bool fail(const QString &why = QString());
    // Writes what the rules add, releases the savepoint and announces. False,
    // with everything rolled back, when the edit failed or the file refused.
    bool commit();
    bool isCommitted() const;

    LarkDocument &document() const;
    const LarkModel &model() const;
    // The model as the edit found it.
    const LarkModel &before() const;
    // What the edit has changed so far (the record commit() keeps).
    const LarkChange &change() const;
    // Whether commit() applies the folder rules to items whose text changed;
    // on by default. An import of another program's data turns it off.
    void setAutoAssign(bool on);

    // ---- item text, content and flags -----------------------------------------------
    // Each refuses a locked item's text; the same content is no change (true).
    bool setItemText(LarkGid item, const QString &text);
    // Text with its format runs and images. Non-blank text ends the item's
    // skip-label mark (set on items made blank to type into).
    bool setItemContent(LarkGid item, const QString &text, const QList<FormatRun> &runs,
                        const QList<Attachment> &attachments);
    bool setItemFlag(LarkGid item, ItemFlag flag, bool on);
    // The style of the whole item text (LarkNode::FormatFlag bits).
    bool setFormatFlags(LarkGid item, quint8 flags);
    bool setHomeFolder(LarkGid item, LarkGid folder);
    bool setGanttColor(LarkGid item, qint32 color);
    // Makes the item a linked copy (counterpart) of source, which it follows
    // from then on; 0 unlinks it.
    bool setLinkedItem(LarkGid item, LarkGid source);
    // The linked copy takes its source's content, framed by its own prefix
    // and date folder (linkedCopyContent); the rules of the commit do not look
    // at it again. Every commit does this for the copies of the items whose
    // text changed.
    bool updateLinkedCopy(LarkGid source, LarkGid copy);

    // ---- folder values ---------------------------------------------------------------
    // The item's value in the folder, which makes it a member of the folder's
    // item list. Without details any stored details go; a bool is stored as
    // "true" or "false", everything else as its text.
    bool setFolderValue(LarkGid item, LarkGid folder, const QVariant &value);
    bool setFolderValue(LarkGid item, LarkGid folder, const QVariant &value, const FolderValueDetails &details);
    // The formatting of a text folder's value.
    bool setFolderValueRuns(LarkGid item, LarkGid folder, const QList<FormatRun> &runs);
    // Refused for a folder that is no check-mark folder.
    bool setCheckMark(LarkGid item, LarkGid folder, bool checked);
    // A date folder's value and, when it has them, its times.
    bool setDateValue(LarkGid item, LarkGid folder, const DateValue &value);
    // Takes the item out of the folder: its value with details and
    // formatting, its row in the folder's item list and in its top-level list.
    bool clearFolderValue(LarkGid item, LarkGid folder);
    // A link of a linked-items folder, kept in both directions.
    bool addLink(LarkGid folder, LarkGid item, LarkGid other);
    bool removeLink(LarkGid folder, LarkGid item, LarkGid other);
    // The folder's own order of top-level items (an empty list: outline order).
    bool setTopLevelItems(LarkGid folder, const QList<LarkGid> &items);

    // ---- the outline -----------------------------------------------------------------
    // A new item with the text, placed by place and anchor, filed under
    // homeFolder (0: none). Its gid, or 0.
    LarkGid insertItem(LarkGid anchor, Place place, const QString &text = QString(), LarkGid homeFolder = 0);
    // After target's subtree as its next sibling, or as its first child.
    bool moveItem(LarkGid item, LarkGid target, bool asFirstChild);
    bool moveItemBefore(LarkGid item, LarkGid target);
    // Last child of its previous sibling.
    bool indentItem(LarkGid item);
    // Next sibling of its parent, after the parent's subtree.
    bool outdentItem(LarkGid item);
    // One level up where it stands: its following siblings become its children.
    bool outdentItemInPlace(LarkGid item);
    // Deletes the items with their subtrees and every row hanging on them.
    // Unknown gids and gids inside a subtree already deleted are skipped;
    // refused as a whole when any item of a subtree is locked or none of the
    // gids is there. removed gets the deleted gids (each subtree in outline
    // order), after and before the neighbours of the first subtree deleted.
    bool deleteItems(const QList<LarkGid> &gids, QList<LarkGid> *removed = nullptr, LarkGid *after = nullptr,
                     LarkGid *before = nullptr);
    // Joins the items' texts, runs and images into the first, separated by
    // single spaces; the children of the others move up into their places.
    // Refused for fewer than two items, a missing or locked item or a gid
    // given twice.
    bool joinItems(const QList<LarkGid> &gids);
    // Cuts the item's text at position (spaces around the cut dropped); the
    // rest goes to a new next sibling in the same folders, check marks kept
    // and other values empty. newItem gets 0 when nothing was left for one.
    bool splitItem(LarkGid item, int position, LarkGid *newItem = nullptr);


    // ---- dating and moving between folders -------------------------------------------
    // The items get the date (and time) in a date folder; a line of a contact
    // dates the contact unless keepSubItems.
    bool setItemsDate(LarkGid folder, const QList<LarkGid> &items, const QDate &date, const QTime &time, int minutes,
                      bool keepSubItems);
    // Takes the items' dates out of one date folder and gives them the date
    // in another, at the front of its top-level list (the last one leading).
    bool moveItemsToDateFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, const QDate &date,
                               const QTime &time, int minutes);
    // A new top-level item at the end of the outline, filed under a date
    // folder with the value; with addToFolderList also last in the folder's
    // own top-level list when it keeps one. Its gid, or 0.
    LarkGid createDatedItem(const QString &text, LarkGid folder, const DateValue &value, bool addToFolderList = false);
    // The items leave from for to, after the given item of to's top-level
    // list (0: at its front); those without a value in to get its type's
    // default, and their home folder follows when it was from or none.
    bool moveItemsToFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, LarkGid after);
    // Items without a value in the folder get its type's default; toTop puts
    // them at the front of its top-level list. False when nothing changed.
    bool assignItemsToFolder(LarkGid folder, const QList<LarkGid> &items, bool toTop);
    // A top-level item without a value in the folder is filed under it with
    // an empty value and joins its top-level list.
    bool addTopLevelItemToFolder(LarkGid item, LarkGid folder);

    // ---- folders ---------------------------------------------------------------------
    // A new folder of the type: the next sibling of after (after its
    // subfolders), or the last folder under the root folder when after is 0.
    // Its gid, or 0.
    LarkGid createFolder(const QString &name, int type, LarkGid after = 0);
    // A new last subfolder of parent.
    LarkGid createSubFolder(LarkGid parent, const QString &name, int type);
    // After target's subtree as its next sibling, or as its first child.
    bool moveFolder(LarkGid folder, LarkGid target, bool asFirstChild);
    // The folders after target's subtree (or the first as target's first
    // child), each next one after the one before; true when any moved.
    bool moveFolders(const QList<LarkGid> &folders, LarkGid target, bool asFirstChild);
    // Last child of its previous sibling.
    bool indentFolder(LarkGid folder);
    // Next sibling of its parent; never to the top level.
    bool outdentFolder(LarkGid folder);
    // One place up or down among its siblings, with its subfolders.
    bool moveFolderAmongSiblings(LarkGid folder, bool up);
    // The folder's own record (name, type, format, alignment, colour, pop-up
    // choices, lookup settings, tickler display, collapsed) as given; its
    // place in the tree and its system mark stay as they are.
    bool updateFolder(const LarkFolder &folder);
    // Writes the folder's whole record as the model holds it, whatever the
    // file holds: for a record a folder window without a document behind it
    // changed in the model.
    bool rewriteFolder(LarkGid folder);
    // Deletes a folder that is no system folder with its values, lists,
    // choices and rules, and its columns in the notepads; its subfolders take
    // its place.
    bool removeFolder(LarkGid folder);

    // ---- document lists ----------------------------------------------------------------
    // The phone-book forms and the active one.
    bool setPhoneForms(const QList<PhoneForm> &forms, qint32 activeFormId);
    // Writes the document's notepads whole (the views read them again).
    bool saveNotepads(const QList<LarkNotepad> &notepads);

    // ---- scripts, rules and file variables (larkedit_scripts.cpp) ----------------------
    // SQLite's own message for the write that failed the edit; empty when
    // none did.
    QString fileErrorText() const;
    // From here on the operations change the model at once and the rows
    // they change are written together at commit (or before an edit opened
    // inside this one, or code that writes the file itself): for an edit of
    // many small operations, such as a script's run. A write the file
    // refuses then fails the commit, which rolls everything back.
    void writeAtCommit();
    // Deletes only the item: its children take its place, one level up.
    // Refused for a locked item.
    bool removeItemKeepingChildren(LarkGid item);
    // A new folder at the top level of the folder tree, after the last one
    // there (beside the root folder, not under it). Its gid, or 0.
    LarkGid createTopLevelFolder(const QString &name, int type);
    // The date details of the item's value in the folder, the value as it
    // is (none stays none).
    bool setFolderValueDetails(LarkGid item, LarkGid folder, const FolderValueDetails &details);
    // The item's value in the folder as a list of gids ("12,15"), in order,
    // repeats kept; an empty list takes the value out (its details stay).
    bool setLinkedItemGids(LarkGid item, LarkGid folder, const QList<LarkGid> &gids);
    // A dependency of item on dependsOn that no folder holds: a row of the
    // file only, in one direction. The same state is no change.
    bool setPlainDependency(LarkGid item, LarkGid dependsOn, bool linked);
    // The folder's rules become rules, in order (their folder and position
    // are set here); an empty list takes them all away. Refused for a
    // folder that does not exist.
    bool setFolderRules(LarkGid folder, const QList<LarkRule> &rules);
    // The document-wide rules, in order, numbered from 0.
    bool setGlobalRules(const QList<LarkRule> &rules);
    // File variables: the file's metadata rows that scripts keep under a
    // name. They are written in the edit and go with its rollback, but no
    // view shows them and an undo leaves them as they are, so a change of
    // them alone makes no undo step and no announcement.
    static QString fileVariableKey(const QString &name);
    bool setFileVariable(const QString &name, const QString &value);
    bool removeFileVariable(const QString &name);
    bool removeFileVariables();

    // ---- many items at once (larkedit_batch.cpp) --------------------------------------
    // A command that changes many items calls one of these once: one pass
    // over the items in the model and one loop of prepared statements over
    // their rows, instead of one operation per item. Unknown gids are
    // skipped; what already is as wanted is no change.
    struct ContentChange
    {
        LarkGid item = 0;
        QString text;
        QList<FormatRun> runs;
        QList<Attachment> attachments;
    };
    // Texts with their runs and images, as setItemContent gives one item;
    // a locked item keeps its content. The rules of the commit look at each
    // item whose content changed.
    bool setItemContents(const QList<ContentChange> &changes);
    // The flag on or off on every item listed.
    bool setItemsFlag(const QList<LarkGid> &items, ItemFlag flag, bool on);
    struct ValueChange
    {
        LarkGid item = 0;
        QVariant value;
        FolderValueDetails details;
        QList<FormatRun> runs;
    };
    // Values of one folder, each with its details and formatting; an item
    // without a value there joins the folder's item list. Refused for a
    // folder that does not exist.
    bool setFolderValues(LarkGid folder, const QList<ValueChange> &values);
    // Takes the items out of the folder: their values with details and
    // formatting, their rows in its item list and in its top-level list.
    bool clearFolderValues(LarkGid folder, const QList<LarkGid> &items);

    // ---- outline fragments: pastes and imports ---------------------------------------
    // Where a fragment goes, and what the view it goes into files its items
    // under, decided by the caller beforehand.
    struct FragmentPlace
    {
        // The first item of level 0 goes by place and anchor, the others of
        // level 0 each after the one before.
        LarkGid anchor = 0;
        Place place = End;
        LarkGid homeFolder = 0; // every new item's home folder (0: none)
        // The folder the view shows (0: none): every new item joins it with
        // joiningValue and, where the folder keeps its own order of top-level
        // items, comes after viewFolderAfter in it (0 or not in the list: where
        // the folder's own rules put a new member); with inOrder each next item
        // after the one before, otherwise each after viewFolderAfter.
        LarkGid viewFolder = 0;
        QVariant joiningValue;
        LarkGid viewFolderAfter = 0;
        bool inOrder = true;
        // Blank items the fragment takes the place of: they go once an item
        // has been made.
        QList<LarkGid> replace;
    };
    // What came of it: the new items in fragment order (empty-text items are
    // made too), and the folder each of the fragment's folders came to.
    struct FragmentResult
    {
        QList<LarkGid> items;
        QList<LarkGid> folders;
    };
    // Inserts the fragment's items with their formatting, images, values and
    // links, and the folders they need, in one pass: one model change, its
    // rows written with prepared statements in one loop. The rules of the
    // commit look at every new item with text. No item goes deeper than the
    // level byte allows: there it becomes the sibling of the item before.
    // False, with nothing changed, for an anchor that is not there (the edit
    // stays usable); an empty fragment is no change (true).
    bool insertFragment(const LarkFragment &fragment, const FragmentPlace &place, FragmentResult *result = nullptr);

    // ---- sync, alarms, maintenance and changesets --------------------------------------
    // A setting of the file kept beside its content (a sync state, a file
    // variable), written in the edit's savepoint: it lands or goes with the
    // edit. It is no part of the model, so an undo leaves it as it is; an
    // edit that writes only settings records nothing and announces nothing.
    bool setMetadata(const QString &key, const QString &value);
    // One of an item's hidden calendar-link values (the event id, provider and
    // calendar id, under their reserved gids, which name no folder). An empty
    // value takes the value away. Refused for a gid that is no such slot.
    bool setCalendarLinkValue(LarkGid item, LarkGid slot, const QString &value);
    // Item alarms: new rows (refused, writing none, for an id already stored),
    // rows taken away, a stored row rewritten (a snooze), rows marked fired.
    // Alarms are not in the model: the edit names no item for them, and an
    // undo of a later edit keeps them as they are now.
    bool addItemAlarms(const QList<ItemAlarm> &alarms);
    bool deleteItemAlarms(const QList<int> &ids);
    bool saveItemAlarm(const ItemAlarm &alarm);
    bool setItemAlarmsFired(const QList<int> &ids);
    // The items leave the outline with every row hanging on them; their
    // subitems that stay move up to the nearest ancestor that stays (what an
    // archive leaves behind). Unknown gids are skipped; false when none is
    // there.
    bool removeItemsKeepingSubitems(const QList<LarkGid> &items);
    // Every item text and every value of a text or pop-up folder becomes
    // rewrite(text); empty texts stay. Counts what changed.
    bool rewriteAllTexts(const std::function<QString(const QString &)> &rewrite, int *items = nullptr,
                         int *values = nullptr);
    // New top-level items at the end of the outline, one for each text, each
    // filed under folder with an empty value and added to its item list and
    // top-level list (new entries of a lookup folder). Their gids; empty when
    // none could be made (no gid left fails the edit).
    QList<LarkGid> appendFolderItems(LarkGid folder, const QStringList &texts);
    // Items dragged to another place of an outline view (see model/dragmoves.h);
    // false when nothing moved or was reordered.
    bool moveDraggedItems(const ItemDragMove &move, ItemDragResult *result = nullptr);
    // Alt+Up / Alt+Down: the item with its subtree one place among its siblings.
    bool moveItemUp(LarkGid item);
    bool moveItemDown(LarkGid item);
    // The item with its subtree right after (or before) a sibling of it.
    bool moveItemNextToSibling(LarkGid item, LarkGid sibling, bool after);
    // Many items indented in one pass, in list order; an item inside the
    // subtree of one indented before stays where it went with it. With stops
    // (an item -> the row above it a view's search for its previous sibling
    // ends at, 0 for none) each goes under its stop, last; without them each
    // goes under its previous sibling. The items indented.
    QList<LarkGid> indentItems(const QList<LarkGid> &items, const QHash<LarkGid, LarkGid> *stops = nullptr);
    // Many items outdented in one pass, the last first. The items outdented.
    QList<LarkGid> outdentItems(const QList<LarkGid> &items);
    // The children of parent (0: the top level) sorted by one or two folder
    // keys (0: the item text), their subtrees too when recursive; a new
    // top-level order carries the folders' own lists with it.
    bool sortChildren(LarkGid parent, LarkGid key1, bool ascending1, LarkGid key2, bool ascending2, bool recursive);
    // The phone book's members without their check mark get it.
    bool markPhonebookMembers();
    // Writes the pop-up folder's choices anew as the model holds them,
    // numbered from 0 in list order, whatever numbers the file gave them.
    bool renumberPopupChoices(LarkGid folder);
    // Statements another copy of the document wrote (a changeset), run as
    // this edit: every statement is compiled before any runs and may read and
    // write only the named tables of the document's own file; then they run,
    // and the file is read back as the document. A result whose outline the
    // reader would have to rebuild is refused. goOn is asked before each
    // statement is compiled and run (false stops); readProgress hears the
    // read's progress. The record names everything; open it ClearsUndo.
    enum class StatementsOutcome { Applied, Blocked, CompileFailed, RunFailed, Unreadable, BreaksOutline, Stopped };
    StatementsOutcome runStatements(const QStringList &statements, const QSet<QString> &tables,
                                    const std::function<bool()> &goOn,
                                    const std::function<void(int percent)> &readProgress, QString *detail);

    // ---- gathering items under one (larkedit_gather.cpp) -----------------------------
    // The items, with their subtrees and in the order given, become the first
    // children of target, each after the subtree of the one before, and lose
    // their marks; the folders' own lists of top-level items take each moved
    // member where it now stands, as after a drag. One model change, the rows
    // of what moved written in one loop. Refused as a whole (false, nothing
    // changed, the edit still usable) when target is missing or locked, when
    // a locked item lies in a moved subtree, when an item is missing, is
    // target or one of its ancestors, or when the outline would not hold.
    // An empty list is no change (true).
    bool gatherItems(LarkGid target, const QList<LarkGid> &items);

    // ---- the look of many items at once (larkedit_format.cpp) ------------------------
    struct FormatChange
    {
        LarkGid item = 0;
        quint8 flags = 0;       // the style of the whole text (LarkNode::FormatFlag)
        QList<FormatRun> runs;  // the text's runs as they are to be
    };
    // The style flags and runs of each item listed, in one pass; a locked
    // item keeps its look, unknown gids are skipped and what already is as
    // wanted is no change. An item whose runs changed is one whose content
    // changed: its linked copies take the new runs at commit.
    bool setItemsFormatting(const QList<FormatChange> &changes);

private:
    struct Private;
    friend class LarkDocument;
    friend struct LarkDocumentAccess;

    // See the comment at the top.
    void noteDirectWrites();
    // A change of the model that no operation expresses (a structural
    // algorithm over several items, as a drag or a sort is): change runs on
    // the model and returns whether it changed anything. When it returns false
    // the model is put back as it was; otherwise the rows that now differ are
    // written like any operation's.
    bool apply(const std::function<bool(LarkModel &)> &change);

    bool step(const std::function<bool(LarkModel &)> &change);
    // The same for a change the operation's own checks showed will be made:
    // an edit that writes at commit keeps no copy of the model for it, and a
    // change that still refuses fails the edit.
    bool checkedStep(const std::function<bool(LarkModel &)> &change);
    bool runStep(const std::function<bool(LarkModel &)> &change, bool checked);
    template <typename Value>
    bool setItemMember(LarkGid item, Value LarkNode::*member, const Value &value);
    bool writeFailed();
    void rollBack();
    bool runRules();

    std::unique_ptr<Private> d;
};
