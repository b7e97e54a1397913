#pragma once

#include "model/larkchange.h"
#include "model/larkmodel.h"
#include "platform/fileidentity.h"
#include "scripting/luaruleengine.h"
#include "storage/alarms.h"
#include "storage/bookmark.h"
#include "storage/datevalue.h"
#include "storage/db/larkdb.h"
#include "model/larknotepad.h"
#include "storage/larkundosnapshot.h"
#include "storage/outlinelabelset.h"
#include "storage/outlinelevelstyle.h"
#include "storage/relateddate.h"
#include "storage/savedfilter.h"
#include "storage/touchup.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class LarkEdit;
class LinkedItemIndex;
class ScriptDocument;
class QColor;
class QLockFile;
struct sqlite3;

// One open document file: its SQLite connection, the whole document in memory,
// its script engine, its numbered bookmarks and its single undo snapshot. Every
// change is written to the file at once; there is no separate save.
//
// A document is closed (no connection, empty model) until its file is opened
// or created, and closed again by close(). Every document object is in the
// process-wide registry from the end of its constructor to the start of its
// destructor; only those with a file open take part in isDatabaseOpen().
//
// The stored lists (notepads, filters, alarms, forms, touch-ups, label sets,
// styles, item content) are loaded into new records and saved whole from
// lists the caller hands over. A saver that rewrites a table runs in one
// transaction: it returns false, and leaves the table exactly as it was, when
// the file is not open or any statement fails, so that its caller can tell the
// user nothing was changed.
//
// GUI thread only; never copied or moved.
class LarkDocument : public QObject
{
    Q_OBJECT
public:
    explicit LarkDocument(QObject *parent = nullptr);
    ~LarkDocument() override;

    bool isOpen() const { return m_db.isOpen(); }
    // True while the file is open for reading only: it, or its folder, cannot be
    // written, or another Larkspan has it open. Nothing is then written to the
    // file or beside it.
    bool isReadOnly() const { return m_db.isReadOnly() || m_db.fileMovedAway(); }
    // Whether the file was deleted or moved away from its path while it was
    // open (see LarkDB::checkFileAtPath): nothing more is written to it, and
    // Save As keeps everything the document holds. Looks now; false from then
    // on, and fileMovedAway() has been emitted.
    bool checkFileAtPath() { return m_db.checkFileAtPath(); }
    bool fileMovedAwayFromPath() const { return m_db.fileMovedAway(); }
    // What to tell the user when an edit could not be written: why, where the
    // file says (it is gone from its path, the disk is full), else fallback.
    QString writeFailureText(const QString &fallback) const;
    // Why the last open had to be read-only when another Larkspan holds the
    // file, in one sentence for the user; empty otherwise.
    const QString &readOnlyNotice() const { return m_readOnlyNotice; }
    // Whether anything was written to the file since it was opened or since the
    // last call of markBackedUp: a backup of an unchanged file would repeat the
    // last one.
    bool changedSinceBackup() const;
    void markBackedUp();

    // Opens an existing document file, brings it to the current schema and
    // loads it whole. While it stays open the file is marked as this program's
    // by a lock file beside it ("<file>.lock"); a file marked by another
    // running Larkspan, or one that cannot be written, is opened read-only. A path that does not exist, a file that is not a
    // database, a truncated file and another program's database are refused
    // before anything is written, so the file stays exactly as it was; error,
    // when given, receives why. Never emits dataChanged.
    bool open(const QString &path, QString *error = nullptr);
    // What the last successful open repaired in the file that the user should
    // hear about, in one sentence; empty when it repaired nothing of the kind.
    const QString &openNotice() const { return m_openNotice; }
    // Rebuilds the model and the bookmarks from the file, writing back its two
    // repairs (orphan folders, date values with times). Callers that rewrote
    // the file behind the model call it; it never emits dataChanged. Once the
    // document's window has shown, its open rules run again afterwards (after
    // asking again when the file now holds other rules).
    void loadFromDB();
    // Creates a new document file with the default folders named in the
    // language (English for a code without a names file), the Calendar and
    // PhoneBook notepads and a "Notebook" to write in, which the document
    // opens on. Refuses a path where
    // a file exists. The tables and defaults are written in one transaction to
    // a temporary file beside the path, which is moved there only when it is
    // complete: a kill at any moment leaves nothing at the path or the whole
    // document. When anything fails nothing is left and it returns false.
    bool createNew(const QString &path, const QString &languageCode, QString *error = nullptr);

    // Closes the connection (every change is already in the file) and empties
    // the model. Bookmarks, undo state and the script engine stay.
    void close();

    // Writes a page-for-page image of the open file to path. Refuses the
    // document's own file and any file open in another document. The image is
    // written to a temporary file beside the target and moved into place only
    // when it is complete, so the target never holds half a copy; the
    // temporary goes on every failure, and one left by a copy that was killed
    // is removed before the next copy into the folder. error, when given,
    // receives why the copy failed.
    bool copyDatabaseTo(const QString &path, QString *error = nullptr);
    // The same, and the copy keeps the settings given (its role as a
    // synchronised copy, say) in place of this file's. False, with nothing left
    // at path, when they cannot be written.
    bool copyDatabaseTo(const QString &path, const QList<QPair<QString, QString>> &settings, QString *error);

    // True when a live document has the file path open, or another running
    // Larkspan holds the file's lock: either way it must not be replaced.
    static bool isDatabaseOpen(const QString &path);
    // What to tell the user who asked to replace or delete a file another
    // Larkspan has open, naming who holds it; empty when no other program does.
    static QString heldElsewhereText(const QString &path);
    static const QSet<LarkDocument *> &liveDocuments();

    // ---- notepads -------------------------------------------------------------
    // The file's notepads in display order: Calendar, Appointments, Tickler and
    // PhoneBook first, then the others as stored. Built-in notepads get their
    // fixed label set and folder, unset tab colours come from the built-in
    // cycle or from defaultTabColors (null, or four colours). When a built-in
    // notepad had to be corrected the whole list is written back at once.
    QList<LarkNotepad> loadNotepads(const QColor *defaultTabColors = nullptr);
    bool saveNotepads(const QList<LarkNotepad> &notepads);

    // ---- saved filters --------------------------------------------------------
    QList<SavedFilter> loadFilters();
    // Filter line ids run from 1 over the whole file in list order.
    bool saveFilters(const QList<SavedFilter> &filters);

    // ---- bookmarks ------------------------------------------------------------
    // Rebuilds `bookmarks` from the file.
    void loadBookmarks();
    // Sets the slot in `bookmarks` and writes it; returns whether the write held.
    bool setBookmark(int slot, const Bookmark &bookmark);

    // ---- alarms ---------------------------------------------------------------
    QList<ItemAlarm> loadItemAlarms();
    // The stored rows as they are, one call each, for readers that want no list.
    void forEachItemAlarmRow(const LarkDB::ItemAlarmRowFn &fn)
    {
        if (m_db.isOpen())
            m_db.forEachItemAlarmRow(fn);
    }
    // Makes the table hold exactly the list, in one transaction, writing only
    // the rows that differ from the stored ones. False, with the table as it
    // was, when the file is not open, an id comes twice or a write fails.
    bool saveItemAlarms(const QList<ItemAlarm> &alarms);
    // The stored alarm with that id; false when there is none.
    bool loadItemAlarm(int id, ItemAlarm *alarm);
    // Rewrites the stored alarm with alarm's id; false when there is none or
    // the write fails.
    bool saveItemAlarm(const ItemAlarm &alarm);
    // Marks the alarms fired, all or none; false when one of them is not stored
    // or a write fails.
    bool setItemAlarmsFired(const QList<int> &ids);
    QList<NamedAlarm> loadNamedAlarms();
    // Refuses, writing nothing, a list with an id of 0 or below or an id twice.
    bool saveNamedAlarms(const QList<NamedAlarm> &alarms);
    // One above the highest id used by a named alarm or referred to by an item
    // alarm; 0 when no 32-bit id is left or the file is not open.
    int nextNamedAlarmId();

    // ---- phone-book forms -----------------------------------------------------
    // Fills the model's forms and its active form (the first form when the
    // file marks none active).
    void loadPhoneForms();
    // Writes the model's forms, marking exactly the model's active one.
    bool savePhoneForms();

    // ---- related dates --------------------------------------------------------
    QList<RelatedDate> loadRelatedDates();
    QList<RelatedDate> relatedDatesOf(quint64 itemGid);
    bool saveRelatedDate(const RelatedDate &date);
    // Writes date as a new row under the next free id, which date gets. When
    // no free id can be read nothing is written, so no other row is ever
    // replaced; false then, or when the write fails, with error saying why.
    bool addRelatedDate(RelatedDate &date, QString *error = nullptr);
    bool deleteRelatedDate(int id);
    bool deleteRelatedDatesOfItem(quint64 itemGid);

    // ---- touch-ups ------------------------------------------------------------
    QList<TouchUp> loadTouchUps();
    bool saveTouchUps(const QList<TouchUp> &touchUps);

    // ---- outline label sets and level styles -----------------------------------
    // The sets in id order. The built-in sets "PhoneBook", "Calendar" and
    // "Tickler" are added when missing, and the first two are kept as system
    // sets of nine plain levels; such corrections live in what is returned and
    // reach the file only with the next saveOutlineLabelSets.
    QList<OutlineLabelSet> loadOutlineLabelSets();
    bool saveOutlineLabelSets(const QList<OutlineLabelSet> &sets);
    // Nine styles, levels 0 to 8: the notepad's own when the file holds any
    // style key of that notepad (notepadId above 0), else the file-wide ones.
    // Empty when the file is not open.
    QList<OutlineLevelStyle> loadOutlineStyles(int notepadId);
    // File-wide for a notepadId below 1. Keys of levels not in the list stay.
    bool saveOutlineStyles(const QList<OutlineLevelStyle> &styles, int notepadId);

    // ---- item content -----------------------------------------------------------
    bool saveFormatRuns(quint64 itemGid, const QList<FormatRun> &runs);
    bool saveFolderValueRuns(quint64 itemGid, quint64 folderGid, const QList<FormatRun> &runs);
    // Rewrites every item's text formatting from the model.
    bool saveAllFormatRuns();
    bool saveAttachments(quint64 itemGid, const QList<Attachment> &attachments);
    // Replaces the model item's attachments with the stored ones.
    void loadAttachments(quint64 itemGid);
    int nextAttachmentId(quint64 itemGid);
    // Rewrites every folder's item list from the model.
    bool saveAllFolderItems();
    // Brings the file's item links and levels, the folders' item and top-level
    // lists and the gid counter to the model's, at the end of an edit that
    // changed the outline by itself (a paste); only rows that differ are
    // written. False when a write failed.
    bool saveItemLinks();
    // Replaces the stored top-level list of the folder with the model's.
    bool saveTliItemsOfFolder(quint64 folderGid);
    bool saveTliItemsOfFolders(const QSet<quint64> &folderGids);

    // ---- what the last edit changed ---------------------------------------------
    // The record of the last committed edit: the items and folders whose
    // stored rows it wrote. Valid when dataChanged() is emitted, and until the
    // next edit commits. Opening, reloading and closing record "everything
    // changed"; an edit refused or rolled back leaves the record alone.
    const LarkChange &lastChange() const { return m_lastChange; }
    // Counts the records kept so far: a reader that remembers the number it
    // saw knows whether lastChange() is a record it has not read yet.
    quint64 changeSerial() const { return m_changeSerial; }
    // The edit open on this document (the innermost one), null when none is.
    LarkEdit *openEdit() const { return m_openEdit; }
    // The items that name source as their linked item (its linked copies),
    // source itself left out, in gid order.
    QList<LarkGid> itemsLinkedTo(LarkGid source) const;

    // ---- metadata -------------------------------------------------------------
    // Settings of the file kept beside its content (view state, file
    // properties): written at once, all or nothing, without an undo step or
    // an announcement. False, with the file as it was, when a write failed.
    bool setMetadata(const QString &key, const QString &value);
    bool setMetadata(const QList<QPair<QString, QString>> &values);
    // A stored setting: null when absent, empty when stored empty or when the
    // file is not open.
    QString metadata(const QString &key);
    // Every stored setting but the gid counter.
    void forEachMetadataRow(const std::function<void(const QString &key, const QString &value)> &fn);

    // ---- maintenance ------------------------------------------------------------
    // The file's connection, for the maintenance commands' checks, reports and
    // dumps and for backups, which read it; changes go through LarkEdit. Null
    // while no file is open.
    sqlite3 *connection() const { return m_db.connection(); }
    // Rebuilds the file (VACUUM) and its indexes (REINDEX); false with error
    // saying why, the file as it was.
    bool compactFile(QString *error) { return m_db.vacuum(error); }
    bool rebuildIndexes(QString *error) { return m_db.reindex(error); }
    bool hasUnsavedChanges() const { return m_db.hasUnsavedChanges(); }

    // ---- what the views show ---------------------------------------------------
    // Folds that only the views show: kept in the model for every view of the
    // document, written to no row, recorded by no edit and never undone (the
    // folder window's folds live in a file beside the document; Show Levels
    // folds a view for the moment). Each returns whether anything changed.
    bool setItemsCollapsedInViews(const QList<QPair<LarkGid, bool>> &changes);
    bool setFolderCollapsedInViews(LarkGid folder, bool collapsed);
    // Exactly the folders named are folded.
    bool setFoldersCollapsedInViews(const QSet<LarkGid> &collapsed);

    // ---- edits and undo ---------------------------------------------------------
    // Every change goes through a LarkEdit (storage/larkedit.h).
    // Takes the undo snapshot before an edit that writes step by step; with the
    // notepad list from before the edit it also holds folders and notepads.
    void captureUndoSnapshot(const QList<LarkNotepad> *notepadsBefore = nullptr);
    // A committed edit that makes no undo step of its own: see LarkEdit's
    // KeepsUndo and FollowsUndo.
    void keepUndoBeside(const LarkChange &change, bool followsUndo);
    void clearUndoSnapshot();
    // Puts the snapshot back in the file and the model, keeping the state it
    // replaced as the new snapshot (undo twice is redo). Only rows that differ
    // are written, so columns the model does not hold keep their values; the
    // gid counter never goes back; alarms set since the snapshot survive.
    // False, with nothing changed, when there is nothing to
    // undo or the file refused the rewrite. Emits dataChanged on success.
    bool performUndo();
    // What the Undo command tells the user when there is nothing to undo (in
    // the status bar) and when performUndo returned false (in a warning).
    static QString nothingToUndoText();
    static QString undoFailedText();
    // The snapshot of the current state: the model's shared containers plus
    // the item alarms and plain dependencies of the file, read now. The edits
    // themselves leave reading those two lists to the first write that
    // changes them, so an edit costs what it changed.
    void fillUndoSnapshot(LarkUndoSnapshot &target, bool includeFolders);

    // ---- everyday edits ------------------------------------------------------------
    // Each is one LarkEdit of the same name: it changes the model and the file
    // together, makes the state before it the undo snapshot and emits
    // dataChanged when it held; when a write fails the file and the model are
    // as before and false (0) comes back. Inside an open edit they join it.
    //
    // A locked item's text stays; the same text is no edit at all.
    bool setItemText(LarkGid item, const QString &text);
    // The item's value in a folder, as text, and its row in the folder's list.
    bool setFolderValueText(LarkGid item, LarkGid folder, const QString &text);
    // Refused for a folder that is not a check-mark folder.
    bool setCheckMark(LarkGid item, LarkGid folder, bool checked);
    // Takes the item out of the folder: its value, formatting and list rows.
    bool clearFolderValue(LarkGid item, LarkGid folder);
    enum class InsertPlace { After, Before, FirstChild };
    // A new item after (as next sibling), before, or as first child of the
    // anchor; After with anchor 0 appends a top-level item. Its gid, or 0.
    LarkGid insertItem(LarkGid anchor, InsertPlace place, const QString &text);
    bool indentItem(LarkGid item);
    bool outdentItem(LarkGid item);
    // As LarkModel::moveItem: after target's subtree, or as its first child.
    bool moveItem(LarkGid item, LarkGid target, bool asFirstChild);
    // The folder's own record as given (its place in the tree stays); keeps
    // the undo state, as the folder commands always have.
    bool updateFolder(const LarkFolder &folder);
    // Whether a transaction is open on the file now (an edit, or a rule's
    // dialog running inside one): a copy of the file would catch it half-done.
    bool isWriting() const { return m_db.savepointDepth() > 0; }

    // ---- deleting, joining and splitting items ----------------------------------
    // Each refuses the whole request when anything is wrong and writes it as
    // one LarkEdit; on false the file, the model and the undo state are as
    // before and no out value is written. Each emits dataChanged when it held.
    //
    // Deletes the items with their subtrees (gids inside a subtree already
    // deleted, and unknown gids, are skipped). Refused when any item of a
    // subtree is locked. removed gets the deleted gids, each subtree in
    // outline order, the subtrees in list order;
    // after and before the neighbours of the first subtree removed. Undoable.
    bool deleteItems(const QList<LarkGid> &gids, QList<LarkGid> *removed = nullptr, LarkGid *after = nullptr,
                     LarkGid *before = nullptr);
    // Joins the items' texts, runs and images into the first, separated by
    // single spaces; the children of the others move up into their place.
    // Refused for fewer than two items, a missing or locked item or a gid
    // given twice. Undoable.
    bool joinItems(const QList<LarkGid> &gids);
    // Cuts the item's text at position (spaces around it dropped) and puts
    // the rest into a new next sibling with the same folders, check marks
    // kept and other values empty. newItem gets 0 when nothing was left for
    // a new item. Clears the undo snapshot.
    bool splitItem(LarkGid gid, int position, LarkGid *newItem = nullptr);
    // What the callers tell the user when one of the three returned false.
    static QString deleteItemsFailedText();
    static QString joinItemsFailedText();
    static QString splitItemFailedText();
    // Writes the values auto-assign gave the item (already in the model), and
    // its new rows in the folders' item lists. Called inside the transaction
    // of the edit that triggered them, so that they are undone with it.
    bool writeAutoAssignedValues(LarkGid item, const QList<LarkModel::AutoAssignedValue> &values);

    // ---- dating and moving items -----------------------------------------------
    // Each of these is one LarkEdit, all or nothing: when a write fails the
    // file and the model are as before and false (0) comes back. Those that
    // say "undoable" make the state before them the undo snapshot when they
    // succeed; each emits dataChanged when it held.
    //
    // A new empty item at the end of the outline and of the top-level items,
    // filed under Appointments with the date (and time) as its value there.
    // Returns its gid, 0 for an invalid date or a failed write. Undoable;
    // emits dataChanged.
    LarkGid createAppointmentItem(const QDate &date, const QTime &start, int minutes);
    // A new item with the text at the end of the outline, filed under a date
    // folder with the value (and its details when it has them); with
    // addToFolderList also last in the folder's own list of top-level items.
    // 0, with nothing written, for a folder that is no date folder, a value
    // whose text names no date or a failed write. Undoable; emits dataChanged.
    LarkGid createDatedItem(const QString &text, LarkGid folder, const DateValue &value,
                            bool addToFolderList = false);
    // Gives an item a new text and moves its dated value from one date folder
    // to another (the same folder: a new value in place), as one undoable edit.
    // Refused for a locked item whose text would change. Emits dataChanged.
    bool rewriteDatedValue(LarkGid item, LarkGid fromFolder, LarkGid toFolder, const DateValue &value,
                           const QString &text);
    // Gives the items the date in a date folder; a line of a contact dates the
    // contact unless keepSubItems. Undoable; emits dataChanged.
    bool setItemsDate(LarkGid folder, const QList<LarkGid> &items, const QDate &date, const QTime &time,
                      int minutes, bool keepSubItems);
    // Takes the items' dates out of one date folder and gives them the date in
    // another, at the front of its top-level list. Undoable; emits dataChanged.
    bool moveItemsToDateFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, const QDate &date,
                               const QTime &time, int minutes);
    // Moves the items out of from into to, after the given item of to's
    // top-level list (0: at its front); items without a value in to get the
    // default of its type. Undoable.
    bool moveItemsToFolder(LarkGid from, LarkGid to, const QList<LarkGid> &items, LarkGid after);
    // moveItemsToFolder into the folder before (up: at its end) or after
    // (down: at its front) the anchor in folderOrder.
    bool moveItemsToAdjacentFolder(LarkGid anchor, const QList<LarkGid> &folderOrder, const QList<LarkGid> &items,
                                   bool up);
    // Items dropped on a folder: those without a value get the default of its
    // type; toTop puts them at the front of its top-level list. False when
    // nothing changed. Undoable.
    bool assignItemsToFolder(LarkGid folder, const QList<LarkGid> &items, bool toTop);
    // Files a top-level item without a value in the folder under it with an
    // empty value. Leaves the undo snapshot alone.
    bool addTopLevelItemToFolder(LarkGid item, LarkGid folder);
    // Writes an edited item's text, runs and images; non-blank text clears
    // the item's skip-label mark, and the folder rules are applied to the new
    // text in the same edit, and the item's linked copies follow. Undoable.
    bool saveItemContent(LarkGid item, const QString &text, const QList<FormatRun> &runs,
                         const QList<Attachment> &attachments);
    // Sets the value in the model and writes it; false when the write failed.
    bool applyDateValue(LarkGid item, LarkGid folder, const DateValue &value);
    // The items to date, in first-seen order, each once: unknown gids left
    // out, lines of a contact replaced by the contact unless keepSubItems.
    QList<LarkGid> collectDateTargets(const QList<LarkGid> &items, bool keepSubItems) const;

    // ---- copying notepads -----------------------------------------------------
    // Appends copies of the chosen notepads of source (this document or
    // another) to targetNotepads and saves that whole list. The copies take ids
    // from nextNotepadId on and are renamed "Copy of ..." until no name clashes,
    // ignoring case. From another document they bring their folders (system
    // folders agreeing in gid and type are shared) and label sets and, with
    // includeItems, the items they show with subtrees, ancestors and every row
    // hanging on them, all under new gids; this document then reloads from its
    // file. One transaction; success clears undo. On false the file, the model
    // and the undo state are exactly as before.
    bool copyNotepadsFrom(LarkDocument &source, const QList<LarkNotepad> &notepads,
                          QList<LarkNotepad> targetNotepads, int nextNotepadId, bool includeItems);

    // ---- members --------------------------------------------------------------
private:
    // Before the members below, which are built from them and let go of them
    // first.
    LarkDB m_db;
    LarkModel m_model;

public:
    // Views never own items or folders: they hold gids and look them up here.
    // The document in memory, for reading; every change goes through LarkEdit.
    const LarkModel &model() const { return m_model; }
    LuaRuleEngine scriptEngine;
    QHash<int, Bookmark> bookmarks;
    LarkUndoSnapshot undoSnapshot;
    bool undoAvailable = false;
    bool lastUndoRestoredNotepads = false;
    // Called now and then while open() reads a big file, with the share of
    // its rows read so far (0 to 100), for a window to show; unset, the read
    // pays nothing for it.
    std::function<void(int percent)> openProgress;

private:
    friend class LarkEdit;
    // The storage layer's own helpers and the tests reach the file and the
    // model through it (storage/larkdocumentaccess.h).
    friend struct LarkDocumentAccess;
    // The legacy importer fills a new, empty document of its own as one
    // transaction, below any edit.
    friend class EcoImportLoader;

    // Runs edit, which writes through db and changes model itself, as one undoable
    // LarkEdit: on success the state from before becomes the undo snapshot and
    // the record of what changed is kept, but nothing is announced; when edit
    // returns false the file and the model are as they were and the previous
    // snapshot stays. An exception from edit is passed on after the same
    // restore. With includeFolders the snapshot also holds folders and rules.
    bool runUndoableEdit(const std::function<bool()> &edit, bool includeFolders = false);
    // The same for an edit that changes the model's items only through the
    // model's own operations and accessors (mutableItem, the moves, inserts
    // and removals), which note each item in the model's write log: the
    // record is worked out from the items noted, so an edit of a thousand
    // items of a big outline costs what it touched, not a comparison of
    // every item. Folders and lists are compared as always. Unlike
    // runUndoableEdit it announces the change (dataChanged) when it held.
    bool runLoggedUndoableEdit(const std::function<bool()> &edit, bool includeFolders = false);
    // The edit that turned before into the current model has committed,
    // changing what change names.
    void recordChange(const LarkModel &before, const LarkChange &change);
    void recordEverythingChanged();
    // Writes what change names as restored holds it (the model after the undo).
    bool rewriteFromUndoSnapshot(const LarkModel &restored, const LarkChange &change);
    // What the script engine opens its edits through.
    std::unique_ptr<ScriptDocument> makeScriptDocument();
    bool restoreUndoFileLists();
    // A snapshot of the model as it is now, without the file's lists.
    void startUndoSnapshot(LarkUndoSnapshot &target, bool includeFolders);
    void readUndoFileLists(LarkUndoSnapshot &target);
    // Has target (null: nothing) read the file's lists before the next write
    // that changes them.
    void watchUndoFileLists(LarkUndoSnapshot *target);
    void adoptUndoSnapshot(LarkUndoSnapshot &&snapshot);
    // Brings the file from the state inFile, which it holds, to wanted:
    // change names what differs (LarkChange::between of the two). Folders are
    // written only withFolders; a new link is stored as one row, or with
    // linksBothWays as a row from each of its items. Runs inside the caller's
    // savepoint.
    bool writeModelDifference(const LarkModel &inFile, const LarkModel &wanted, const LarkChange &change,
                              bool withFolders, bool linksBothWays);
    // Writes an item the file lacks, with everything the model holds of it.
    bool writeNewItem(const LarkNode &item);
    // Brings an item's rows from inFile to wanted, writing only the columns
    // and rows that differ; values of folders in goneFolders go with their
    // folder and are left alone.
    bool writeItemDifference(const LarkNode &inFile, const LarkNode &wanted, const QSet<LarkGid> &goneFolders);
    bool writeLinkDifference(const LarkModel &inFile, const LarkModel &wanted, bool bothWays);
    bool writeFolderDifference(const LarkModel &inFile, const LarkModel &wanted, const QSet<LarkGid> &folders,
                               const QSet<LarkGid> &goneFolders);
    bool writeFolderHead(const LarkFolder &inFile, const LarkFolder &wanted, bool every);
    bool writeFolderBody(const LarkFolder &inFile, const LarkFolder &wanted, bool every);

    LarkChange m_lastChange;
    quint64 m_changeSerial = 0;
    LarkEdit *m_openEdit = nullptr;
    mutable std::unique_ptr<LinkedItemIndex> m_linkedIndex;
    QString m_openNotice;
    QString m_readOnlyNotice;
    // Held from open to close while the file is open for writing.
    std::unique_ptr<QLockFile> m_fileLock;
    qint64 m_changesAtBackup = 0;
    // The end of the outline the last append found: where the next one starts
    // looking. Checked on every use, so no edit, undo or reload has to keep it.
    LarkGid m_chainEnd = 0;

signals:
    // The model changed after an edit was written; views refresh from it,
    // reading lastChange() for the rows to update.
    void dataChanged();
    // Rows of item_alarms were written and committed, by any call (saving
    // alarms, deleting items, undo, copying notepads), or the file was read
    // again. Emitted as the write commits, which can be before the edit has
    // installed its model: a receiver notes it and reads the table later.
    void itemAlarmsChanged();
    // The file's path was found naming another file or none (once per open).
    // Emitted from inside the write that noticed: receivers queue their answer.
    void fileMovedAway();
};
