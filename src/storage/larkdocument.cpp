#include "storage/larkdocument.h"

#include "storage/larkedit.h"

#include "model/linkeditemindex.h"
#include "storage/documentlock.h"
#include "storage/stagedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThreadPool>

#include <utility>

#include <sqlite3.h>

namespace {

// Never destroyed: a document that is a static object, or that outlives
// main() in some other way, still removes itself from a live set.
QSet<LarkDocument *> &registry()
{
    static QSet<LarkDocument *> *const documents = new QSet<LarkDocument *>;
    return *documents;
}

// The file SQLite has open as the connection's main database; empty for an
// in-memory or temporary database.
QString mainFileName(sqlite3 *connection)
{
    const char *name = sqlite3_db_filename(connection, "main");
    return (name && *name) ? QString::fromUtf8(name) : QString();
}

// Freeing a big model record by record takes a tenth of a second at a
// hundred thousand items, and closing a document must not wait for it: the
// document's last references go to a worker thread, which frees whatever no
// other copy (an undo snapshot kept open) still shares. Small models are
// freed on the spot.
constexpr qsizetype ReleaseInBackgroundFrom = 20000;

void releaseModels(LarkModel &&first, LarkModel &&second = LarkModel())
{
    if (first.items.size() < ReleaseInBackgroundFrom && second.items.size() < ReleaseInBackgroundFrom)
        return;
    auto *doomed = new std::pair<LarkModel, LarkModel>(std::move(first), std::move(second));
    first = LarkModel();
    second = LarkModel();
    QThreadPool::globalInstance()->start([doomed] { delete doomed; });
}

QString sqliteMessage(sqlite3 *connection, int rc)
{
    const char *message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(rc);
    return QString::fromUtf8(message ? message : sqlite3_errstr(rc));
}

} // namespace

LarkDocument::LarkDocument(QObject *parent)
    : QObject(parent)
{
    scriptEngine.setDocument(makeScriptDocument());
    m_db.setItemAlarmsCommitted([this] { emit itemAlarmsChanged(); });
    m_db.setFileMovedAwayHandler([this] { emit fileMovedAway(); });
    registry().insert(this);
}

LarkDocument::~LarkDocument()
{
    registry().remove(this);
    m_db.close();
    releaseModels(std::move(m_model), std::move(undoSnapshot.model));
    // The members go in reverse order: the script engine stops its timers and
    // closes its Lua state after the database is closed.
}

const QSet<LarkDocument *> &LarkDocument::liveDocuments()
{
    return registry();
}

void LarkDocument::close()
{
    const bool wasOpen = m_db.isOpen();
    m_db.close();
    // Only once SQLite has let go of the file may another Larkspan take it.
    if (!m_db.isOpen())
        m_fileLock.reset();
    m_readOnlyNotice.clear();
    releaseModels(std::move(m_model));
    m_model.clear();
    recordEverythingChanged();
    if (wasOpen)
        emit itemAlarmsChanged();
}

bool LarkDocument::changedSinceBackup() const
{
    sqlite3 *connection = m_db.connection();
    return connection && !m_db.isReadOnly() && sqlite3_total_changes64(connection) != m_changesAtBackup;
}

void LarkDocument::markBackedUp()
{
    if (sqlite3 *connection = m_db.connection())
        m_changesAtBackup = sqlite3_total_changes64(connection);
}

void LarkDocument::recordChange(const LarkModel &before, const LarkChange &change)
{
    m_lastChange = change;
    ++m_changeSerial;
    // Rules the program wrote itself keep the user's trust in the file.
    if (!before.folderRules.isSharedWith(m_model.folderRules) || !before.globalRules.isSharedWith(m_model.globalRules))
        scriptEngine.rulesWritten();
}

void LarkDocument::recordEverythingChanged()
{
    m_lastChange = LarkChange::everythingChanged();
    ++m_changeSerial;
    // A model read afresh shares nothing with the undo snapshot's: an undo
    // from here compares the two whole.
    undoSnapshot.changeKnown = false;
    // A model read afresh (another file, perhaps) starts its own search.
    m_chainEnd = 0;
}

QList<LarkGid> LarkDocument::itemsLinkedTo(LarkGid source) const
{
    if (source == 0)
        return {};
    if (!m_linkedIndex)
        m_linkedIndex = std::make_unique<LinkedItemIndex>();
    return m_linkedIndex->itemsLinkedTo(m_model.items, source);
}

bool LarkDocument::setMetadata(const QString &key, const QString &value)
{
    return setMetadata(QList<QPair<QString, QString>>{{key, value}});
}

QString LarkDocument::metadata(const QString &key)
{
    return m_db.isOpen() ? m_db.getMetadata(key) : QString();
}

void LarkDocument::forEachMetadataRow(const std::function<void(const QString &, const QString &)> &fn)
{
    if (m_db.isOpen())
        m_db.forEachMetadataRow(fn);
}

bool LarkDocument::setMetadata(const QList<QPair<QString, QString>> &values)
{
    if (!m_db.isOpen())
        return false;
    // Housekeeping: the user's last undo stays where it was.
    LarkEdit edit(*this, LarkEdit::KeepsUndo);
    for (const auto &entry : values)
        if (!edit.setMetadata(entry.first, entry.second))
            return false;
    return edit.commit();
}

bool LarkDocument::isDatabaseOpen(const QString &path)
{
    for (LarkDocument *document : std::as_const(registry())) {
        sqlite3 *connection = document->m_db.connection();
        if (!connection)
            continue;
        const QString openFile = mainFileName(connection);
        if (openFile.isEmpty())
            continue;
        if (isSameFilePath(openFile, path))
            return true;
    }
    return documentHeldElsewhere(path);
}

QString LarkDocument::writeFailureText(const QString &fallback) const
{
    const QString shown = QDir::toNativeSeparators(m_db.path());
    if (m_db.fileMovedAway())
        return tr("The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be "
                  "written to it. Use File > Save As to keep the document with every change made so far.")
            .arg(shown);
    if ((m_db.lastWriteError() & 0xff) == SQLITE_FULL)
        return tr("The edit could not be saved: the disk that holds %1 is full. The file is as it was before the "
                  "edit; make room on the disk and make the edit again.")
            .arg(shown);
    return fallback;
}

QString LarkDocument::heldElsewhereText(const QString &path)
{
    QString owner;
    if (!documentHeldElsewhere(path, &owner))
        return QString();
    const QString shown = QDir::toNativeSeparators(path);
    return owner.isEmpty()
               ? tr("%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it "
                    "open; close it there first.")
                     .arg(shown)
               : tr("%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has "
                    "it open; close it there first.")
                     .arg(shown, owner);
}

bool LarkDocument::copyDatabaseTo(const QString &path, const QList<QPair<QString, QString>> &settings,
                                  QString *error)
{
    if (!copyDatabaseTo(path, error))
        return false;
    LarkDB copy;
    const bool written = copy.open(path, false) && copy.createSchema() && copy.transaction([&] {
        for (const auto &entry : settings)
            if (!copy.setMetadata(entry.first, entry.second))
                return false;
        return true;
    });
    copy.close();
    if (written)
        return true;
    // A copy without its settings would pass for something it is not.
    QFile::remove(path);
    if (error)
        *error = tr("The new file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), tr("The document file refused the change."));
    return false;
}

bool LarkDocument::copyDatabaseTo(const QString &path, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };

    sqlite3 *source = m_db.connection();
    if (!source)
        return fail(tr("The document is not open."));
    if (path.isEmpty())
        return fail(tr("No target file was given."));
    const QString held = heldElsewhereText(path);
    if (!held.isEmpty())
        return fail(held);
    if (isDatabaseOpen(path))
        return fail(tr("The target file is open as a document."));

    // The image goes to a new file beside the real target (a link is followed)
    // and replaces the target only once it is complete.
    QString target = path;
    const QFileInfo targetInfo(path);
    if (targetInfo.exists()) {
        if (targetInfo.isDir())
            return fail(tr("The target is a folder."));
        // Replacing the file by renaming would get past its read-only mark.
        const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!targetInfo.isWritable() || !(targetInfo.permissions() & writeBits))
            return fail(tr("The target file is read-only."));
        const QString resolved = targetInfo.canonicalFilePath();
        if (!resolved.isEmpty())
            target = resolved;
    }
    const QFileInfo realTarget(target);

    // Stale temporaries of earlier copies killed on the way are removed
    // first; this one goes on every failure below.
    StagedFile staged(target);
    QString why;
    if (!staged.begin(&why))
        return fail(why);
    const QString tempPath = staged.path();

    sqlite3 *copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(tempPath).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = sqliteMessage(copy, rc);
        if (copy)
            sqlite3_close(copy);
        return fail(why);
    }
    if (realTarget.exists())
        QFile::setPermissions(tempPath, QFile::permissions(target));
    else
        QFile::setPermissions(tempPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                            | QFile::ReadOther);

    sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
    if (!backup) {
        why = sqliteMessage(copy, sqlite3_errcode(copy));
        sqlite3_close(copy);
        return fail(why);
    }
    const int stepRc = sqlite3_backup_step(backup, -1);
    const int finishRc = sqlite3_backup_finish(backup);
    const QString stepMessage = sqliteMessage(copy, finishRc != SQLITE_OK ? finishRc : stepRc);
    const int closeRc = sqlite3_close(copy);
    if (stepRc != SQLITE_DONE || finishRc != SQLITE_OK || closeRc != SQLITE_OK) {
        if (closeRc != SQLITE_OK)
            sqlite3_close_v2(copy);
        return fail(stepMessage);
    }

    if (!staged.commit(true, &why))
        return fail(why);
    // No document has the target open (checked above), so whatever journal lies
    // beside it belongs to the content just replaced.
    removeDatabaseCompanions(target);
    return true;
}
