#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Removes the journal, write-ahead log and shared-memory files SQLite keeps
// beside a database. Left over from an earlier crash they would be replayed
// onto a new file of the same name and damage it. Neither of these touches a
// file that another running Larkspan has open.
void removeDatabaseCompanions(const QString &path);
// Removes a database file together with its companions.
void removeDatabaseFiles(const QString &path);

// A file written under a temporary name beside its target (the same folder,
// so the final move is one step) and moved into place only when complete. A
// kill at any moment leaves the target as it was, or whole; what it leaves
// besides is a temporary with a lock file naming a dead owner, and every
// staged write into the folder removes those before it starts. A temporary
// whose owner is alive is never touched.
//
// The temporary is "<target name>.<six letters>.tmp", its lock the same name
// with ".lock" added; SQLite's companion files of the temporary go with it.
class StagedFile
{
public:
    explicit StagedFile(const QString &target);
    ~StagedFile(); // discards what was not committed
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Removes the dead owners' temporaries in the target's folder and
    // reserves a fresh temporary name, creating nothing at it.
    bool begin(QString *error = nullptr);
    // The temporary to write; empty before begin().
    const QString &path() const { return m_temp; }
    // Moves the finished temporary onto the target. With replace false the
    // move fails when something is at the target; with replace true an
    // existing file there is replaced in one step (a link is followed).
    // Refuses a temporary whose write-ahead log still holds content: the
    // file alone would not be the whole document. Never replaces a file that
    // another running Larkspan has open.
    bool commit(bool replace, QString *error = nullptr);
    // Commits a new database over an existing one. The journal, log and
    // shared-memory files of the old one would be replayed onto the new one:
    // they are moved aside first, put back when the move fails, and removed
    // once the new file is in place.
    bool commitOverDatabase(QString *error = nullptr);
    // Removes the temporary and its companions and releases the name.
    void discard();

    // The stale temporaries in folder, removed; exposed for tests.
    static void removeStale(const QString &folder);

private:
    QString m_target;
    QString m_temp;
    std::unique_ptr<QLockFile> m_lock;
};
