#pragma once

#include "model/larkgid.h"
#include "platform/fileidentity.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;
struct FolderValueDetails;
class LarkModel;

// The access layer of one document file: it owns the SQLite connection, brings
// the file to the current schema, keeps the fixed set of prepared statements and
// runs nested savepoints. Every operation reports by its result (false for a
// failed write, a null text or a default number for a missing read) and never
// throws; only transaction() lets an exception of its callable pass on after
// rolling back.
//
// Texts are bound as UTF-8. A null QString binds SQL NULL, except where an
// operation says that an absent text is stored as ''. Gids are bound as 64-bit
// integers, every other number as a 32-bit integer; flags are 0 or 1.
//
// Used on one thread only; not copied.
class LarkDB
{
public:
    // Row loaders hand one row per call, columns in the order of the query.
    // Texts come as QString (null for a NULL column), blobs as QByteArray.
    using ItemRowFn = std::function<void(LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis,
                                         int lvl, const QString &text, int done, int formatFlags, int locked,
                                         LarkGid homeFolder, int marked, int extFlags, LarkGid linkedTo,
                                         int ganttColor)>;
    using FolderRowFn = std::function<void(LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis,
                                           const QString &name, int type, int system, int collapsed,
                                           const QString &columnName, int align, int valign, int fmt,
                                           const QString &bgColor, LarkGid sourceFolderGid, int relMode,
                                           LarkGid reverseLookupFolderGid, LarkGid lookupViaFolderGid,
                                           LarkGid lookupValueFolderGid, int showInTickler, int ticklerColor)>;
    using FolderValueRowFn = std::function<void(LarkGid itemGid, LarkGid folderGid, const QString &value,
                                                int startTime, int endTime, int multiDays, int carryForward,
                                                int advanceWarning, int recurringType, int recurringInterval,
                                                const QString &recurringEnd, int recurringPattern,
                                                int ticklerColor, int showInTickler)>;
    using PopupChoiceRowFn = std::function<void(LarkGid folderGid, int seq, const QString &label)>;
    // Folder first, although the statement selects it last.
    using FolderLinkRowFn = std::function<void(LarkGid folderGid, LarkGid itemGid, LarkGid dependsOnGid)>;
    using NotepadRowFn = std::function<void(int id, const QString &name, int seq, int visible,
                                            int outlineLabelSetId, const QString &tabColor,
                                            const QString &bgColor, const QString &gridColor,
                                            const QString &labelBgColor, const QString &labelLineColor,
                                            int itemWidthPx)>;
    using NotepadColumnRowFn = std::function<void(int notepadId, LarkGid folderGid, int widthPx, int expanded,
                                                  int displayMode, int sortMode, int wordWrap,
                                                  LarkGid ganttStartFolderGid, LarkGid ganttEndFolderGid,
                                                  const QString &ganttChartStart, const QString &ganttChartEnd,
                                                  const QString &ganttBarColor)>;
    using NotepadFolderRowFn = std::function<void(int notepadId, LarkGid folderGid)>;
    using FolderItemRowFn = std::function<void(LarkGid folderGid, LarkGid itemGid)>;
    using KeyValueRowFn = std::function<void(const QString &key, const QString &value)>;
    using FilterRowFn = std::function<void(int id, const QString &name, int seq)>;
    using FilterLineRowFn = std::function<void(int id, int filterId, LarkGid folderGid, int op,
                                               const QString &value, int connector)>;
    using PhoneFormRowFn = std::function<void(int id, const QString &name, const QString &folderGids,
                                              int isActive)>;
    using NamedAlarmRowFn = std::function<void(int id, const QString &name, int seq, int invokeAtEvent,
                                               const QString &alarmsBefore, const QString &alarmsAfter,
                                               int dialogMessage, int playSound, const QString &soundFile,
                                               int launchFile, const QString &launchFilePath, int confirmLaunch,
                                               int repeatType, int repeatValue, int flags, const QString &note)>;
    using ItemAlarmRowFn = std::function<void(int id, int namedAlarmId, LarkGid itemGid, const QString &triggerDt,
                                              int fired, const QString &note)>;
    using TouchUpRowFn = std::function<void(int id, const QString &name, int seq, const QString &fontFamily,
                                            int fontSize, int bold, int italic, int underline, int strikethrough,
                                            int colorR, int colorG, int colorB, int formatMask, int superscript,
                                            int subscript)>;
    using OutlineLabelSetRowFn = std::function<void(int id, const QString &name, int seq, int system)>;
    using OutlineLabelRowFn = std::function<void(int setId, int id, const QString &name, int seq,
                                                 const QString &label, const QString &prefix,
                                                 const QString &suffix, const QString &text,
                                                 const QString &fontStyle, int indentLevel, int cumulative)>;
    using FolderRuleRowFn = std::function<void(LarkGid folderGid, int seq, const QString &name,
                                               const QString &script, int triggerType, int enabled)>;
    using GlobalRuleRowFn = std::function<void(int id, const QString &name, const QString &script,
                                               int triggerType, int enabled)>;
    using FormatRunRowFn = std::function<void(LarkGid itemGid, int charPos, int styleMask,
                                              const QString &fontFamily, int fontSize, int styleFlags,
                                              int colorR, int colorG, int colorB)>;
    using FolderValueRunRowFn = std::function<void(LarkGid itemGid, LarkGid folderGid, int charPos,
                                                   int styleMask, const QString &fontFamily, int fontSize,
                                                   int styleFlags, int colorR, int colorG, int colorB)>;
    using AttachmentOfItemRowFn = std::function<void(int id, const QString &mimeType, const QByteArray &data,
                                                     int width, int height)>;
    using AttachmentRowFn = std::function<void(LarkGid itemGid, int id, const QString &mimeType,
                                               const QByteArray &data, int width, int height)>;
    using BookmarkRowFn = std::function<void(int slot, LarkGid itemGid, int notepadId, const QString &name)>;
    using RelatedDateRowFn = std::function<void(int id, LarkGid parentItemGid, const QString &description,
                                                const QString &date, const QString &timeStart,
                                                const QString &timeEnd, const QString &notes)>;
    using TliItemRowFn = std::function<void(LarkGid folderGid, LarkGid itemGid)>;

    // Folder gid to its ordered list of item gids (top-level lists, item lists).
    using GidLists = QHash<LarkGid, QList<LarkGid>>;

    LarkDB();
    ~LarkDB();
    LarkDB(const LarkDB &) = delete;
    LarkDB &operator=(const LarkDB &) = delete;

    // ---- connection, schema and maintenance -----------------------------------
    // Closes any open connection, opens or creates the file and sets the journal
    // mode (WAL locally, DELETE on a network path) and synchronous=NORMAL.
    // With setJournalMode false the file's own journal mode stays until
    // applyJournalMode: switching it writes to the file, which a file that may
    // yet be refused must not see.
    bool open(const QString &path, bool setJournalMode = true);
    // Opens the file for reading only, creating nothing beside it: through the
    // files a running writer keeps (its log and shared memory) when they are
    // there or writerRunning says another program has the file open, and as an
    // unchanging file otherwise, since reading a write-ahead file otherwise
    // needs a shared-memory file of its own.
    bool openReadOnly(const QString &path, bool writerRunning);
    // True while the connection was opened by openReadOnly.
    bool isReadOnly() const { return m_readOnly; }
    // Whether the path the file was opened by still names that file. A file
    // deleted, or moved (and perhaps another put in its place), keeps taking
    // writes through the open connection where no one will find them, and
    // its log lies beside a path that may now be another file's. The first
    // time the path names another file or none, the log is folded into the
    // file the connection holds and emptied, SQLite is kept from deleting
    // anything by that path when it closes, fileMovedAway() becomes true,
    // every later write is refused and the handler set below runs. Checked
    // again at the start of each transaction; cheap (one stat). Inside a
    // transaction it only looks.
    bool checkFileAtPath();
    bool fileMovedAway() const { return m_movedAway; }
    // SQLite's code for the first write of the last transaction that failed
    // (SQLITE_FULL for a full disk), SQLITE_OK when none did.
    int lastWriteError() const { return m_lastWriteError; }
    // The path the file was opened by.
    const QString &path() const { return m_path; }
    void setFileMovedAwayHandler(std::function<void()> handler) { m_onMovedAway = std::move(handler); }
    // Sets the journal mode open leaves out. Outside any transaction.
    void applyJournalMode();
    // Brings the open file to the current schema (tables, old-file migrations,
    // indexes, named-alarm id repair) and prepares the statement set. A file
    // that needs none of it is only read.
    bool createSchema();
    // Whether the open file has every table, column and index of the current
    // schema and needs no repair of it; found by reading alone.
    bool schemaIsCurrent();
    // Finalizes every statement and closes the connection; safe at any time.
    void close();
    void finalizeAll();
    void prepareStatements();
    // Run with the statement set finalized around them; error receives SQLite's
    // message, or stays empty when SQLite gave none.
    bool reindex(QString *error);
    bool vacuum(QString *error);
    // The raw connection, null while closed, for operations that run statements
    // of their own and finalize them within the call.
    sqlite3 *connection() const { return m_db; }
    bool isOpen() const { return m_db != nullptr; }

    // ---- savepoints and transactions ------------------------------------------
    // Savepoints are named "lk_tx_<depth>", the outermost lk_tx_0.
    static QByteArray savepointName(int depth);
    int savepointDepth() const { return m_depth; }
    bool beginSavepoint();
    bool releaseSavepoint();
    bool rollbackSavepoint();
    // Runs fn inside its own savepoint: all its writes stay, or none. A throwing
    // fn is rolled back and the exception passes on unchanged.
    bool transaction(const std::function<bool()> &fn);
    // Every change is committed when its outermost savepoint is released, so
    // there is never anything left to save.
    bool hasUnsavedChanges() const { return false; }
    // True while SQLite has ended the open transaction by itself (a statement
    // rolled it back): every write and every release fails until the savepoint
    // levels have been rolled back to depth 0.
    bool transactionLost() const { return m_txLost; }

    // ---- items ----------------------------------------------------------------
    // The columns of a new item row. A null text is stored as an empty one,
    // so every writer stores the same form.
    struct ItemRow
    {
        LarkGid gid = 0;
        LarkGid nex = 0;
        LarkGid prv = 0;
        LarkGid par = 0;
        LarkGid sis = 0;
        int lvl = 1;
        QString text;
        int done = 0;
        int formatFlags = 0;
        LarkGid homeFolderGid = 0;
    };
    // Logs "LarkDB::insertItem failed gid=<gid> rc=<code> <message>" on failure.
    bool insertItem(const ItemRow &row);
    // The same, column by column, for the callers not yet moved to the row.
    bool insertItem(LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis, int lvl,
                    const QString &text, int done, int formatFlags, LarkGid homeFolderGid)
    {
        return insertItem(ItemRow{gid, nex, prv, par, sis, lvl, text, done, formatFlags, homeFolderGid});
    }
    bool updateItemText(LarkGid gid, const QString &text);
    bool updateItemLinks(LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis);
    bool updateItemLevel(LarkGid gid, int lvl);
    // Gives the item row stored under `from` (a gid no record may have, such
    // as 0) the gid `to`, together with the rows of its values, formatting,
    // images and folder lists. Part of the caller's transaction.
    bool renumberItemRow(LarkGid from, LarkGid to);
    // Item rows whose key reads as `stored` (0 for a NULL or unreadable key,
    // which the key cannot tell apart, or a negative gid) are deleted, for
    // the caller to write them anew under gids of their own; the rows of
    // values, formatting, images and folder lists that name such a key are
    // given `to` (where two then clash, the later one stays). Part of the
    // caller's transaction.
    bool deleteStrayItemRows(LarkGid stored);
    bool renumberStrayItemReferences(LarkGid stored, LarkGid to);
    bool updateItemDone(LarkGid gid, int done);
    bool updateItemFormatFlags(LarkGid gid, int formatFlags);
    bool updateItemHidden(LarkGid gid, int hidden);
    bool updateItemLocked(LarkGid gid, int locked);
    bool updateItemMarked(LarkGid gid, int marked);
    bool updateItemColors(LarkGid gid, int textColor, int backColor);
    bool updateItemGanttColor(LarkGid gid, int ganttColor);
    bool updateItemFont(LarkGid gid, const QString &fontFamily, int fontSize); // absent family: ''
    bool updateItemExtFlags(LarkGid gid, int extFlags);
    bool updateItemLinkedTo(LarkGid gid, LarkGid linkedGid);
    bool updateItemFile(LarkGid gid, const QString &filePath, const QString &fileName,
                        const QString &fileExt); // absent texts: ''
    bool updateItemHomeFolder(LarkGid gid, LarkGid homeFolderGid);
    bool deleteItem(LarkGid gid); // the items row only
    void forEachItemRow(const ItemRowFn &fn);
    bool clearItems();

    // ---- plain dependencies and folder links ----------------------------------
    bool insertDependency(LarkGid itemGid, LarkGid dependsOnGid);
    bool deleteDependency(LarkGid itemGid, LarkGid dependsOnGid);
    bool deleteDependenciesOf(LarkGid itemGid);
    bool insertFolderLink(LarkGid folderGid, LarkGid itemGid, LarkGid dependsOnGid);
    bool deleteFolderLink(LarkGid folderGid, LarkGid itemGid, LarkGid dependsOnGid);
    // Every relation of the item in either direction, plain or in any folder.
    bool deleteItemDependencies(LarkGid gid);
    // Every plain dependency as (item, depends on), in the table's order.
    QList<QPair<LarkGid, LarkGid>> plainDependencies();
    void forEachFolderLinkRow(const FolderLinkRowFn &fn);

    // ---- user settings --------------------------------------------------------
    bool setUserSetting(const QString &username, const QString &key, const QString &value);
    QString getUserSetting(const QString &username, const QString &key); // null when absent
    bool deleteUserSetting(const QString &username, const QString &key);
    // Keys that begin with prefix; '%', '_' and '\' in the prefix match only
    // themselves.
    void forEachUserSettingLike(const QString &username, const QString &prefix, const KeyValueRowFn &fn);

    // ---- folders --------------------------------------------------------------
    // align, valign, fmt, rel_mode and the folder-gid columns start as 0,
    // bg_color as ''; an absent column name is stored as ''.
    bool insertFolder(LarkGid gid, const QString &name, int type, LarkGid nex, LarkGid prv, LarkGid par,
                      LarkGid sis, int system, const QString &columnName, int showInTickler, int ticklerColor);
    bool updateFolderName(LarkGid gid, const QString &name);
    bool updateFolderColumnName(LarkGid gid, const QString &columnName); // absent: ''
    bool updateFolderType(LarkGid gid, int type);
    bool updateFolderLinks(LarkGid gid, LarkGid nex, LarkGid prv, LarkGid par, LarkGid sis);
    // The folder's row, its link set and its top-level list, all or nothing.
    // Values, rules, choices, item lists and notepad rows are left to the caller.
    bool deleteFolder(LarkGid gid);
    bool updateFolderCollapsed(LarkGid gid, int collapsed);
    bool updateFolderAlign(LarkGid gid, int align);
    bool updateFolderVAlign(LarkGid gid, int valign);
    bool updateFolderFormat(LarkGid gid, int fmt);
    bool updateFolderBgColor(LarkGid gid, const QString &bgColor); // absent: ''
    bool updateFolderSource(LarkGid gid, LarkGid sourceFolderGid);
    bool updateFolderRelation(LarkGid gid, int relMode, LarkGid reverseLookupFolderGid,
                              LarkGid lookupViaFolderGid, LarkGid lookupValueFolderGid);
    bool updateFolderTickler(LarkGid gid, int showInTickler, int ticklerColor);
    void forEachFolderRow(const FolderRowFn &fn);
    bool clearFolders();

    // ---- notepads -------------------------------------------------------------
    bool updateNotepadVisible(int id, int visible);
    bool updateNotepadTabColor(int id, const QString &tabColor);
    bool insertNotepad(int id, const QString &name, int seq, int visible, int outlineLabelSetId,
                       const QString &tabColor, const QString &bgColor, const QString &gridColor,
                       const QString &labelBgColor, const QString &labelLineColor, int itemWidthPx);
    bool insertNotepadColumn(int pk, int notepadId, LarkGid folderGid, int widthPx, int expanded, int displayMode,
                             int sortMode, int wordWrap, LarkGid ganttStartFolderGid, LarkGid ganttEndFolderGid,
                             const QString &ganttChartStart, const QString &ganttChartEnd,
                             const QString &ganttBarColor); // absent texts: ''
    bool insertNotepadFolder(int pk, int notepadId, LarkGid folderGid);
    bool clearNotepads();
    bool clearNotepadColumns();
    bool clearNotepadFolders();
    bool deleteNotepadColumnsOfFolder(LarkGid folderGid);
    bool deleteNotepadFoldersOfFolder(LarkGid folderGid);
    void forEachNotepadRow(const NotepadRowFn &fn);
    void forEachNotepadColumnRow(const NotepadColumnRowFn &fn);
    void forEachNotepadFolderRow(const NotepadFolderRowFn &fn);

    // ---- folder values --------------------------------------------------------
    // Replaces the pair's row, value and date details together.
    bool saveFolderValue(LarkGid itemGid, LarkGid folderGid, const QString &value,
                         const FolderValueDetails &details);
    // With all-zero details.
    bool saveFolderValueText(LarkGid itemGid, LarkGid folderGid, const QString &value);
    // Keeps the details only when they hold a time, a multi-day count or a
    // recurrence; otherwise stores all-zero details.
    bool saveFolderValueNormalized(LarkGid itemGid, LarkGid folderGid, const QString &value,
                                   const FolderValueDetails &details);
    // These three also delete the matching value formatting; a caller that
    // knows the value has none passes withRuns false and spares the look.
    bool deleteFolderValue(LarkGid itemGid, LarkGid folderGid, bool withRuns = true);
    bool deleteFolderValuesOfItem(LarkGid itemGid);
    bool deleteFolderValuesOfFolder(LarkGid folderGid);
    void forEachFolderValueRow(const FolderValueRowFn &fn);
    bool clearFolderValues();

    // ---- folder item lists ----------------------------------------------------
    bool insertFolderItem(int pk, LarkGid folderGid, LarkGid itemGid);
    bool deleteFolderItemsOfItem(LarkGid itemGid);
    bool deleteFolderItem(LarkGid folderGid, LarkGid itemGid);
    bool deleteFolderItemsOfFolder(LarkGid folderGid);
    bool clearFolderItems();
    void forEachFolderItemRow(const FolderItemRowFn &fn); // in pk order

    // ---- pop-up choices -------------------------------------------------------
    bool insertPopupChoice(LarkGid folderGid, int seq, const QString &label);
    bool deletePopupChoicesOfFolder(LarkGid folderGid);
    void forEachPopupChoiceRow(const PopupChoiceRowFn &fn);
    bool clearPopupChoices();

    // ---- metadata -------------------------------------------------------------
    LarkGid getNextGid(); // 1 when the key is absent
    bool setNextGid(LarkGid nextGid);
    bool setMetadata(const QString &key, const QString &value);
    QString getMetadata(const QString &key); // null when absent, empty when stored empty
    // Deletes the key's row; a key that is not there is no failure.
    bool deleteMetadata(const QString &key);
    // Deletes every row whose key starts with prefix, ignoring ASCII case.
    bool deleteMetadataWithPrefix(const QString &prefix);
    void forEachMetadataRow(const KeyValueRowFn &fn); // never "next_gid"

    // ---- saved filters --------------------------------------------------------
    bool insertFilter(int id, const QString &name, int seq);
    bool clearFilters();
    bool insertFilterLine(int id, int filterId, LarkGid folderGid, int op, const QString &value, int connector);
    bool clearFilterLines();
    void forEachFilterRow(const FilterRowFn &fn);
    void forEachFilterLineRow(const FilterLineRowFn &fn);

    // ---- phone-book forms -----------------------------------------------------
    bool insertPhoneForm(int id, const QString &name, const QString &folderGids, int isActive);
    bool clearPhoneForms();
    void forEachPhoneFormRow(const PhoneFormRowFn &fn);

    // ---- alarms ---------------------------------------------------------------
    bool insertNamedAlarm(int id, const QString &name, int seq, int invokeAtEvent, const QString &alarmsBefore,
                          const QString &alarmsAfter, int dialogMessage, int playSound, const QString &soundFile,
                          int launchFile, const QString &launchFilePath, int confirmLaunch, int repeatType,
                          int repeatValue, int flags, const QString &note);
    bool clearNamedAlarms();
    void forEachNamedAlarmRow(const NamedAlarmRowFn &fn);
    bool insertItemAlarm(int id, int namedAlarmId, LarkGid itemGid, const QString &triggerDt, int fired,
                         const QString &note);
    bool clearItemAlarms();
    void forEachItemAlarmRow(const ItemAlarmRowFn &fn);
    // The row of one alarm, handed to fn; false when the file has none.
    bool itemAlarmRow(int id, const ItemAlarmRowFn &fn);
    // Rewrite or remove the row with that id; a missing row is no failure.
    bool updateItemAlarm(int id, int namedAlarmId, LarkGid itemGid, const QString &triggerDt, int fired,
                         const QString &note);
    bool setItemAlarmFired(int id, bool fired);
    bool deleteItemAlarm(int id);
    // Called after every commit that wrote rows of item_alarms, whichever
    // statement wrote them (deleting an item, an undo, a copy through
    // connection()); a write rolled back is not reported. Null turns it off.
    void setItemAlarmsCommitted(std::function<void()> committed);

    // ---- touch-ups and outline labels -----------------------------------------
    bool insertTouchUp(int id, const QString &name, int seq, const QString &fontFamily, int fontSize, int bold,
                       int italic, int underline, int strikethrough, int colorR, int colorG, int colorB,
                       int formatMask, int superscript, int subscript);
    bool clearTouchUps();
    void forEachTouchUpRow(const TouchUpRowFn &fn);
    bool insertOutlineLabelSet(int id, const QString &name, int seq, int system);
    bool clearOutlineLabelSets();
    void forEachOutlineLabelSetRow(const OutlineLabelSetRowFn &fn);
    bool insertOutlineLabel(int setId, int id, const QString &name, int seq, const QString &label,
                            const QString &prefix, const QString &suffix, const QString &text,
                            const QString &fontStyle, int indentLevel, int cumulative);
    bool deleteOutlineLabelsOfSet(int setId);
    bool clearOutlineLabels();
    void forEachOutlineLabelRow(const OutlineLabelRowFn &fn);

    // ---- rules ----------------------------------------------------------------
    bool saveFolderRule(LarkGid folderGid, int seq, const QString &name, const QString &script, int triggerType,
                        int enabled); // absent texts: ''
    bool deleteFolderRules(LarkGid folderGid);
    void forEachFolderRuleRow(const FolderRuleRowFn &fn);
    bool saveGlobalRule(int id, const QString &name, const QString &script, int triggerType,
                        int enabled); // absent texts: ''
    bool clearGlobalRules();
    void forEachGlobalRuleRow(const GlobalRuleRowFn &fn);

    // ---- format runs ----------------------------------------------------------
    bool insertFormatRun(LarkGid itemGid, int charPos, int styleMask, const QString &fontFamily, int fontSize,
                         int styleFlags, int colorR, int colorG, int colorB);
    bool deleteFormatRunsOfItem(LarkGid itemGid);
    bool clearFormatRuns();
    void forEachFormatRunRow(const FormatRunRowFn &fn);
    bool insertFolderValueRun(LarkGid itemGid, LarkGid folderGid, int charPos, int styleMask,
                              const QString &fontFamily, int fontSize, int styleFlags, int colorR, int colorG,
                              int colorB);
    bool deleteFolderValueRuns(LarkGid itemGid, LarkGid folderGid);
    bool deleteFolderValueRunsOfItem(LarkGid itemGid);
    bool deleteFolderValueRunsOfFolder(LarkGid folderGid);
    void forEachFolderValueRunRow(const FolderValueRunRowFn &fn);

    // ---- attachments ----------------------------------------------------------
    // An absent media type is stored as "image/png".
    bool saveAttachment(LarkGid itemGid, int id, const QString &mimeType, const QByteArray &data, int width,
                        int height);
    bool deleteAttachment(LarkGid itemGid, int id);
    bool deleteAttachmentsOfItem(LarkGid itemGid);
    void forEachAttachmentOfItem(LarkGid itemGid, const AttachmentOfItemRowFn &fn);
    int nextAttachmentId(LarkGid itemGid); // 1 for an item without attachments
    void forEachAttachmentRow(const AttachmentRowFn &fn);

    // ---- bookmarks ------------------------------------------------------------
    bool saveBookmark(int slot, LarkGid itemGid, int notepadId, const QString &name); // absent name: ''
    bool deleteBookmark(int slot);
    bool clearBookmarks();
    void forEachBookmarkRow(const BookmarkRowFn &fn);

    // ---- related dates (statements prepared per call) -------------------------
    bool saveRelatedDate(int id, LarkGid parentItemGid, const QString &description, const QString &date,
                         const QString &timeStart, const QString &timeEnd,
                         const QString &notes); // absent texts: ''
    bool deleteRelatedDate(int id);
    bool deleteRelatedDatesOfItem(LarkGid itemGid);
    // One above the largest id, 1 for an empty table. ok, when given, says
    // whether the table answered: on false the result is no free id.
    int nextRelatedDateId(bool *ok = nullptr);
    void forEachRelatedDateRow(const RelatedDateRowFn &fn);

    // ---- top-level lists ------------------------------------------------------
    void forEachTliItemRow(const TliItemRowFn &fn); // by folder, then position
    // Makes tli_items hold exactly these lists in seq order (a long list may keep
    // gaps in seq); writes only rows whose content differs. All or nothing.
    bool saveTliItems(const GidLists &lists);
    // Makes the folder's tli_items rows exactly this list. All or nothing.
    bool saveTliItemsOfFolder(LarkGid folderGid, const QList<LarkGid> &list);

    // ---- composites -----------------------------------------------------------
    // Deletes every row of one item: alarms, values and their formatting,
    // folder item rows, format runs, attachments, relations in both directions
    // and the items row. Top-level lists, related dates and bookmarks stay.
    // All or nothing.
    bool deleteItemRows(LarkGid gid);
    // The same for many items, in one savepoint: a few statements over the
    // whole set where no trigger of the file watches the tables, else item
    // by item.
    bool deleteItemRows(const QList<LarkGid> &gids);
    // Brings the file's links and levels of every item, the folder item lists,
    // the top-level lists and the next gid to what the model holds. Only rows
    // whose content differs are written, so the cost follows the size of the
    // change. All or nothing.
    bool saveStructure(const LarkModel &model);
    // The same for what an edit names: the links and levels of the listed
    // items, the item and top-level lists of the listed folders and the next
    // gid, each compared with the file's row; nothing else is looked at. All
    // or nothing.
    bool saveStructureOf(const LarkModel &model, const QSet<LarkGid> &items, const QSet<LarkGid> &folderLists);

    // The undo snapshot keeps the item alarms and the plain dependencies as
    // they were, but reading both tables at every edit would cost what the
    // file holds. read is called once, just before the first statement from
    // now on that changes item_alarms or the plain rows of item_dependencies
    // (deleting an item without such rows changes neither), so the snapshot
    // reads them only for the edits that touch them. Null disarms it; a
    // rolled-back write has called it all the same. Rows written through
    // connection() are not seen.
    void setBeforeUndoListsWrite(std::function<void()> read);

    // Opening reads every structure row anyway. Between these two calls the
    // item, folder item and top-level list readers also fill the structure
    // cache, so a big file is read once instead of twice. The cache is taken
    // only when each of those reads ran to its end and nothing was written in
    // between; otherwise it is read again by itself. itemCount, the number of
    // item rows when known, makes room for them.
    void beginStructureFill(qint64 itemCount = 0);
    void endStructureFill();
    // While filling: the folder item lists the caller expects the file to
    // hold. Rows that repeat them are kept as a share of these lists instead
    // of a copy of their own, which on a big file saves megabytes.
    void expectFolderItemLists(const GidLists &lists);

    // The first read since clearReadFailure that could not be prepared or
    // stopped before its last row, in SQLite's words ("no such column: ...").
    // Whoever loads a table the document needs takes one as damage. Empty
    // while every read ran to its end.
    const QString &readFailure() const { return m_readFailure; }
    void clearReadFailure() { m_readFailure.clear(); }

private:
    struct Statement;
    struct StructureCache;

    void noteReadFailure(int slot, int rc);

    sqlite3_stmt *stmt(int slot) const;
    // Resets the slot's statement, binds args in placeholder order and steps
    // it once: true when SQLite reports done.
    template <typename... A>
    bool write(int slot, const A &...args);
    // Resets the slot's statement, binds args, calls row once per result row
    // with the statement and resets it at the end.
    // True when the rows ran to their end.
    template <typename Row, typename... A>
    bool loadRows(int slot, const Row &row, const A &...args);
    bool canWrite();
    void noteOwnWrites();
    void checkForeignWrites();
    bool execWrite(const char *sql);
    bool runMaintenance(const char *sql, QString *error);
    template <typename... A>
    bool writeOnce(const char *sql, const A &...args);
    // Binds a write's own values to another statement, in the write's order:
    // how the look for rows a trigger kept reuses one prepared statement.
    struct ProbeBinder
    {
        const void *values;
        bool (*bind)(const void *values, sqlite3_stmt *probe);
    };
    int runSavepointStatement(QList<sqlite3_stmt *> &kept, const char *verb, int depth);
    bool runDone(sqlite3_stmt *s) { return runDone(s, ProbeBinder{nullptr, nullptr}); }
    bool runDone(sqlite3_stmt *s, const ProbeBinder &binder);
    bool keyedRowsRemain(sqlite3_stmt *s, const ProbeBinder &binder);
    bool deleteRowsOfItem(LarkGid gid);
    bool tableHasTriggers(const QByteArray &table);
    void markCacheChanged();
    void invalidateCache();
    bool ensureCacheLoaded();
    bool saveTliItemsDiff(const GidLists &lists, bool wholeTable);
    // Writes positions [from, to) of one folder's top-level list: rows the
    // file lacks (newRows), or rows of which `differing` hold another gid in
    // the file. Short runs go row by row, longer ones in one statement.
    bool writeTliRows(LarkGid folder, const QList<LarkGid> &list, qsizetype from, qsizetype to, qsizetype differing,
                      bool newRows);
    // Writes positions [from, to) with the stretch statement of slot, which
    // must change exactly rows rows: fewer means the file dropped some (a
    // trigger's RAISE(IGNORE)).
    bool writeTliStretch(int slot, LarkGid folder, const QList<LarkGid> &list, qsizetype from, qsizetype to,
                         qsizetype rows);
    // Brings the folders of lists to their rows; with wholeTable every other
    // folder loses its rows. all is every list, for a rewrite of the table.
    bool saveFolderItemsDiff(const GidLists &lists, const GidLists &all, bool wholeTable);
    // Rows for list[from..from+count) of folder on the pks from firstPk on,
    // all above every pk in use, in one statement.
    bool insertFolderItemsFrom(LarkGid folder, qint64 firstPk, const QList<LarkGid> &list, qsizetype from,
                               qsizetype count);
    // Deletes one folder_items row and its entry in the cache.
    bool deleteCachedFolderItem(LarkGid folder, qint32 pk);
    // Drops the entry of one folder_items row, already deleted, from the cache.
    void forgetCachedFolderItem(LarkGid folder, qint32 pk);
    // The first count pks strictly between low and high that no folder_items
    // row uses, ascending; empty when the gap has too few, or when finding
    // them would read more rows than rewriting the list's tail of tailRows
    // rows costs. False when the file could not be read.
    bool freeFolderItemPks(qint64 low, qint64 high, qsizetype count, qsizetype tailRows, QList<qint32> *pks);
    bool saveItemLinksDiff(const LarkModel &model);
    void beforeUndoListWrite();
    void beforeUndoListWriteOfItem(LarkGid gid);
    // Temporary triggers of this connection that note every write of
    // item_alarms, so that a commit can report it.
    void installItemAlarmWatch();
    void reportItemAlarmCommit();
    static void noteItemAlarmWrite(sqlite3_context *context, int, sqlite3_value **);
    // The SQL functions every connection of this object needs, read-only or not.
    int registerConnectionFunctions(sqlite3 *db);
    bool writeAllFolderItems(const GidLists &lists);

    sqlite3 *m_db = nullptr;
    int m_depth = 0;
    bool m_txLost = false;
    bool m_savingStructure = false;
    sqlite3_stmt **m_slots = nullptr; // the catalogue, then the private statements
    // The tables of the file that have triggers, as of one schema version:
    // without them a write that changed no row was not dropped.
    sqlite3_stmt *m_schemaVersion = nullptr;
    int m_triggerSchemaVersion = 0;
    bool m_triggerTablesKnown = false;
    QSet<QByteArray> m_triggerTables;
    // The probes of the statements of the set, by their text (null where
    // the text cannot have one).
    QHash<QByteArray, sqlite3_stmt *> m_probes;
    QList<sqlite3_stmt *> m_savepointBegins;   // SAVEPOINT lk_tx_<depth>, by depth
    QList<sqlite3_stmt *> m_savepointReleases; // RELEASE lk_tx_<depth>
    qint64 m_knownChanges = 0;
    // Every metadata row, read at the first look-up: a file's values may be
    // large, and looking each key up alone reads through them again and again.
    QHash<QString, QString> m_metadata;
    bool m_readOnly = false;
    QString m_readFailure;
    FileIdentity m_identity;
    // The log the connection wrote by the old path, as it was when the move
    // was seen: removed at close only while that name still names it.
    FileIdentity m_movedLog;
    FileIdentity m_movedShm;
    bool m_movedAway = false;
    int m_lastWriteError = 0;
    std::function<void()> m_onMovedAway;
    // Why statements did not prepare, by slot: a renamed column shows here.
    QHash<int, QString> m_unprepared;
    QString m_path; // as given to open: the name that tells a network path
    bool m_metadataLoaded = false;
    QList<quint64> m_levelCacheGen;   // cache generation when each open savepoint began
    quint64 m_cacheGen = 0;
    std::unique_ptr<StructureCache> m_cache;
    std::unique_ptr<StructureCache> m_fill; // while opening: the cache being filled by the readers
    qint64 m_fillChanges = 0;
    int m_fillReads = 0;                     // FillRead bits of the reads that ran to their end
    std::function<void()> m_beforeUndoListsWrite;
    std::function<void()> m_itemAlarmsCommitted;
    bool m_itemAlarmRowsWritten = false; // by the open transaction, not yet committed
    QList<bool> m_levelAlarmWrites;      // m_itemAlarmRowsWritten when each open savepoint began
};
