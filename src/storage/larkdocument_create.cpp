#include "storage/larkdocument.h"

#include "storage/documentlock.h"
#include "storage/foldernames.h"
#include "storage/larkdocumentload_p.h"
#include "storage/stagedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <sqlite3.h>

namespace {

struct DefaultFolder
{
    LarkGid gid;
    const char *name; // English
    int type;
    LarkGid parent; // 0: the root, or one of the unlinked rows
    bool system;
};

// The default folder tree in preorder. Other parts of the program address
// these folders by gid, so gids and places never change; only the names follow
// the language.
constexpr DefaultFolder kDefaultFolders[] = {
    {2, "Larkspan Folders", 0, 0, true},
    {13, "PhoneBook", 0, 2, true},
    {136, "Mr./Ms.", 3, 13, true},
    {116, "Job Title", 3, 13, true},
    {117, "Company", 3, 13, true},
    {118, "Address 1 - Business", 3, 13, true},
    {133, "Address 2 - Business", 3, 13, true},
    {119, "City - Business", 3, 13, true},
    {120, "State - Business", 3, 13, true},
    {121, "Zip - Business", 3, 13, true},
    {122, "Country - Business", 3, 13, true},
    {123, "Work #", 3, 13, true},
    {124, "Home #", 3, 13, true},
    {125, "Fax #", 3, 13, true},
    {126, "Cell #", 3, 13, true},
    {127, "Alt #", 3, 13, true},
    {128, "Address 1 - Home", 3, 13, true},
    {134, "Address 2 - Home", 3, 13, true},
    {129, "City - Home", 3, 13, true},
    {130, "State - Home", 3, 13, true},
    {131, "Zip - Home", 3, 13, true},
    {132, "Country - Home", 3, 13, true},
    {16, "Phone / Time Log", 1, 13, true},
    {18, "E-Mail", 3, 13, true},
    {22, "Alt E-Mail", 3, 13, false},
    {23, "Type", 4, 13, false},
    {24, "Birthday", 1, 13, false},
    {25, "Holiday Card", 0, 13, false},
    {26, "Anniversary", 1, 13, false},
    {27, "Call Status", 0, 2, false},
    {28, "Call Back", 1, 27, false},
    {29, "Left Msg", 1, 27, false},
    {30, "Last Call", 1, 27, false},
    {31, "Scheduling", 0, 2, false},
    {33, "Daily Journal", 1, 31, false},
    {4, "Appointments", 1, 2, true},
    {1, "Done", 1, 2, true},
    {11, "Start Dates", 1, 2, true},
    {12, "Due Dates", 1, 2, true},
    {15, "To-Do's", 1, 2, true},
    {135, "Search Results", 0, 2, true},
    {34, "Quick Notes", 0, 2, false},
    {35, "Instructions", 0, 2, false},
    {36, "Sample Data", 0, 2, false},
    {44, "Priority", 4, 2, false},
    {115, "New Columns", 0, 2, true},
    {19, "Net Location", 3, 115, true},
    {20, "Recurring Note Dates", 1, 115, true},
    {37, "Expenses Due", 0, 115, true},
    {38, "Billable Hours", 2, 115, true},
    {39, "Billing Code", 3, 115, true},
    {40, "Hourly Rate", 4, 115, true},
    {41, "Expense Type", 4, 115, true},
    {42, "Expense Amount", 2, 115, true},
    {43, "Expense Date", 1, 115, true},
    // Kept in the file for older readers; never linked, never loaded.
    {5, "Tickler Section (Click here to add To-Do's)", 0, 0, true},
    {6, "Appointment Section", 0, 0, true},
    {7, "Multiple Folders", 0, 0, true},
    {9, "OLE Objects", 0, 0, true},
};
constexpr int kLinkedFolderCount = 55;
constexpr int kFolderCount = int(sizeof kDefaultFolders / sizeof kDefaultFolders[0]);
static_assert(kFolderCount == 59, "the default tree has 55 linked and 4 unlinked rows");

constexpr LarkGid ToDoFolder = 15;
constexpr LarkGid PhoneTimeLogFolder = 16;
constexpr int DateWithStartAndEnd = 21;
constexpr LarkGid FirstFreeGid = 137;
// The next id after the Calendar (2) and PhoneBook (3) notepads, as a notepad
// added by the user would get.
constexpr int NotebookNotepadId = 4;

struct DefaultChoice
{
    LarkGid folder;
    int seq;
    const char *label;
};

constexpr DefaultChoice kDefaultChoices[] = {
    {44, 0, "High"},     {44, 1, "Medium"},   {44, 2, "Low"},
    {23, 0, "Business"}, {23, 1, "Personal"}, {23, 2, "Other"},
    {40, 0, "$50"},      {40, 1, "$75"},      {40, 2, "$100"},   {40, 3, "$150"},
    {41, 0, "Travel and Ent."}, {41, 1, "Transportation"}, {41, 2, "Meals"}, {41, 3, "Postage"},
};

const char *const kStandardFormFolders = "136,116,117,123,124,126,125,127,18,118,133,119,120,121,122,128,134,129,"
                                         "130,131,132";

// Writes every default row. Stops at the first write that fails.
bool writeDefaults(LarkDB &db, const QHash<int, QString> &names)
{
    const QString empty(QLatin1String(""));
    if (!db.insertItem(LarkDB::ItemRow{1, 0, 0, 0, 0, 1, empty, 0, 0, 0}))
        return false;

    for (int i = 0; i < kFolderCount; ++i) {
        const DefaultFolder &f = kDefaultFolders[i];
        LarkGid nex = 0, prv = 0, par = 0, sis = 0;
        if (i < kLinkedFolderCount) {
            prv = i > 0 ? kDefaultFolders[i - 1].gid : 0;
            nex = i + 1 < kLinkedFolderCount ? kDefaultFolders[i + 1].gid : 0;
            par = f.parent;
            if (f.gid != 2) {
                for (int j = i + 1; j < kLinkedFolderCount; ++j) {
                    if (kDefaultFolders[j].parent == f.parent) {
                        sis = kDefaultFolders[j].gid;
                        break;
                    }
                }
            }
        }
        const auto named = names.constFind(int(f.gid));
        const QString name = named != names.constEnd() ? named.value() : QString::fromUtf8(f.name);
        // The tickler shows To-Do's from the first open on, so the flag is in
        // the file rather than only in the model.
        if (!db.insertFolder(f.gid, name.isNull() ? empty : name, f.type, nex, prv, par, sis, f.system ? 1 : 0,
                             empty, f.gid == ToDoFolder ? 1 : 0, 0))
            return false;
        if (f.gid == PhoneTimeLogFolder && !db.updateFolderFormat(PhoneTimeLogFolder, DateWithStartAndEnd))
            return false;
    }

    for (const DefaultChoice &c : kDefaultChoices) {
        if (!db.insertPopupChoice(c.folder, c.seq, QString::fromUtf8(c.label)))
            return false;
    }

    if (!db.insertPhoneForm(0, QStringLiteral("Standard Phone Form"), QString::fromLatin1(kStandardFormFolders), 1))
        return false;

    const struct
    {
        int id;
        const char *name;
        int seq;
        int system;
    } labelSets[] = {
        {0, "Simple Numeric Labels", 0, 0},
        {1, "PhoneBook", 1, 1},
        {2, "Calendar", 1, 1},
        {3, "Tickler", 1, 1},
    };
    for (const auto &set : labelSets) {
        if (!db.insertOutlineLabelSet(set.id, QString::fromLatin1(set.name), set.seq, set.system))
            return false;
        const bool numbered = set.id == 0;
        for (int level = 0; level < 9; ++level) {
            if (!db.insertOutlineLabel(set.id, level, QStringLiteral("Level %1").arg(level + 1), level,
                                       numbered ? QStringLiteral("1,2,3") : empty, empty,
                                       numbered ? QStringLiteral(".") : empty, empty, empty, numbered ? 20 : 0, 0))
                return false;
        }
    }

    const QString phoneBlue = QStringLiteral("#dbf4fd");
    const QString lineGrey = QStringLiteral("#a5a5a5");
    if (!db.insertNotepad(2, QStringLiteral("Calendar"), 0, 1, 2, QStringLiteral("#ffff80"), empty, empty, empty,
                          empty, 0)
        || !db.insertNotepad(3, QStringLiteral("PhoneBook"), 1, 1, 1, phoneBlue, phoneBlue, lineGrey, phoneBlue,
                             lineGrey, 0))
        return false;
    // A notepad to write in: "Notebook" shows every item of the outline while it
    // has no folder, so a new document opens on ruled lines ready for typing.
    // Its colours are the ones loading would give it (the first tab colour of
    // the cycle, the Notebook's paper), so the file reads back as it was written.
    if (!db.insertNotepad(NotebookNotepadId, QStringLiteral("Notebook"), 2, 1, -1, QStringLiteral("#00ff00"),
                          QStringLiteral("#ffffe0"), empty, empty, empty, 0))
        return false;
    if (!db.insertNotepadFolder(0, 2, 4) || !db.insertNotepadFolder(1, 3, 13))
        return false;
    if (!db.setMetadata(QStringLiteral("LastActiveNotepadId"), QString::number(NotebookNotepadId))
        || !db.setMetadata(QStringLiteral("LastActiveNotepadName"), QStringLiteral("Notebook")))
        return false;
    return db.setNextGid(FirstFreeGid);
}

} // namespace

bool LarkDocument::createNew(const QString &path, const QString &languageCode, QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [this, error](const QString &why) {
        m_db.close();
        m_fileLock.reset();
        m_model.clear();
        if (error)
            *error = why;
        return false;
    };

    m_db.close();
    m_model.clear();

    if (path.isEmpty())
        return fail(tr("No file name was given for the new document."));
    const QFileInfo info(path);
    // A dangling link counts as taken: creating through it would write
    // somewhere the user did not name.
    if (info.exists() || info.isSymLink())
        return fail(tr("A file named %1 already exists; a new document is never written over it.").arg(shown));

    // The document is built whole under a temporary name beside the target
    // and moved into place in one step, so a kill at any moment leaves either
    // nothing at the path or a complete document, never an empty one that
    // opens as if it were sound.
    StagedFile staged(path);
    QString why;
    if (!staged.begin(&why) || !m_db.open(staged.path()))
        return fail(tr("The file %1 cannot be created.").arg(shown));
    const QHash<int, QString> names = folderNamesForLanguage(languageCode);
    // One transaction for the tables and the default rows: one write of the
    // file instead of one per statement.
    if (!m_db.transaction([&] { return m_db.createSchema() && writeDefaults(m_db, names); })) {
        why = QString::fromUtf8(sqlite3_errmsg(m_db.connection()));
        return fail(tr("The new file %1 cannot be given its tables and default content: %2").arg(shown, why));
    }
    // Everything into the file itself before it moves: the write-ahead log
    // keeps the temporary's name and would not move with it.
    const int checkpoint = sqlite3_wal_checkpoint_v2(m_db.connection(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                     nullptr, nullptr);
    if (checkpoint != SQLITE_OK) {
        why = QString::fromUtf8(sqlite3_errmsg(m_db.connection()));
        return fail(tr("The new file %1 cannot be written: %2").arg(shown, why));
    }
    m_db.close();
    if (m_db.isOpen() || !staged.commit(false, &why))
        return fail(tr("The new file %1 cannot be put in place: %2").arg(shown, why));

    // From here the file at the path is this call's own; a document that
    // cannot be opened and read back is not left for the user to find.
    auto failAndRemove = [&](const QString &reason) {
        fail(reason);
        removeDatabaseFiles(path);
        return false;
    };
    if (!m_db.open(path))
        return failAndRemove(tr("The file %1 cannot be created.").arg(shown));
    // The new file is this program's from the start, as an opened one is.
    const QString lockPath = QFileInfo(path).canonicalFilePath() + QStringLiteral(".lock");
    clearUnreadableDocumentLock(lockPath, true);
    m_fileLock = std::make_unique<QLockFile>(lockPath);
    m_fileLock->setStaleLockTime(0);
    if (!m_fileLock->tryLock(0))
        m_fileLock.reset();
    markBackedUp();
    scriptEngine.setFilePath(path);
    if (!m_db.createSchema()) {
        why = QString::fromUtf8(sqlite3_errmsg(m_db.connection()));
        return failAndRemove(tr("The new file %1 cannot be given its tables: %2").arg(shown, why));
    }
    m_model.clear();
    recordEverythingChanged();

    QString damage;
    if (!larkdoc::loadDocument(*this, &damage))
        return failAndRemove(tr("The new file %1 cannot be read back: %2").arg(shown, damage));

    // A tickler without folders shows nothing; To-Do's is its natural folder.
    bool anyTickler = false;
    for (auto it = m_model.folders.constBegin(); it != m_model.folders.constEnd() && !anyTickler; ++it)
        anyTickler = it.value().show_in_tickler;
    if (!anyTickler) {
        LarkFolder *todo = m_model.mutableFolder(ToDoFolder);
        if (todo && todo->type == LarkFolder::Date)
            todo->show_in_tickler = true;
    }
    if (error)
        error->clear();
    return true;
}
