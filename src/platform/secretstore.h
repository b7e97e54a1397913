#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace QKeychain {
class Job;
}

// The user's protected credential store: client secrets, app passwords and sign-in
// tokens live there, one entry for each settings group and key, never in a settings
// file. On the desktop it is the system keyring; tests use a store in memory.
//
// Every call answers at once or within its time-out; nothing is retried. A store that
// does not answer (no keyring service, a locked or refused keyring) reports
// Unavailable, and then nothing was kept by it.

enum class SecretStatus {
    Ok,          // read: found; write and remove: done
    NotFound,    // read: the store answered and has no such entry
    Unavailable, // the store did not answer, or refused; nothing was kept or read
};

struct SecretResult
{
    SecretStatus status = SecretStatus::Unavailable;
    QString value; // what a read found
    QString error; // the store's reason when it was unavailable; never holds a secret

    bool ok() const { return status == SecretStatus::Ok; }
};

class SecretStore
{
public:
    virtual ~SecretStore();
    virtual SecretResult read(const QString &group, const QString &key) = 0;
    virtual SecretResult write(const QString &group, const QString &key, const QString &value) = 0;
    // Removing an entry that is not there succeeds.
    virtual SecretResult remove(const QString &group, const QString &key) = 0;

    // The name of one entry: "group/key".
    static QString entryName(const QString &group, const QString &key);
};

// The system keyring through QtKeychain, under the service "Larkspan". Its plain-text
// fallback is never enabled: without a keyring every call is Unavailable. Each call
// waits in a nested event loop, at most timeoutMs.
class KeychainSecretStore final : public SecretStore
{
public:
    explicit KeychainSecretStore(const QString &service = QStringLiteral("Larkspan"), int timeoutMs = 30000);
    SecretResult read(const QString &group, const QString &key) override;
    SecretResult write(const QString &group, const QString &key, const QString &value) override;
    SecretResult remove(const QString &group, const QString &key) override;

private:
    SecretResult run(QKeychain::Job *job, const QString &entry, bool missingIsOk);

    QString m_service;
    int m_timeoutMs;
    bool m_logged = false;  // the keyring's absence is logged once
    bool m_stalled = false; // a call timed out: the keyring counts as absent for this run
};

// Entries in memory. With setAvailable(false) it answers like a missing keyring.
class MemorySecretStore final : public SecretStore
{
public:
    SecretResult read(const QString &group, const QString &key) override;
    SecretResult write(const QString &group, const QString &key, const QString &value) override;
    SecretResult remove(const QString &group, const QString &key) override;

    void setAvailable(bool available) { m_available = available; }
    const QHash<QString, QString> &entries() const { return m_entries; }

private:
    QHash<QString, QString> m_entries; // by entryName
    bool m_available = true;
};

// What the program uses: a keyring, with this run's memory standing in for it where it
// does not answer. A secret the keyring could not take is kept in memory until the
// program ends (and write() still reports Unavailable, so that callers leave the
// settings file alone); reads find such a secret first.
class SessionSecretStore final : public SecretStore
{
public:
    explicit SessionSecretStore(std::unique_ptr<SecretStore> keyring);
    ~SessionSecretStore() override;
    SecretResult read(const QString &group, const QString &key) override;
    SecretResult write(const QString &group, const QString &key, const QString &value) override;
    SecretResult remove(const QString &group, const QString &key) override;

    // Some secret lives only in memory for this run.
    bool keepsSecretsInMemory() const { return !m_memory.isEmpty(); }
    // True once per run: the first call after a secret had to be kept in memory. The
    // caller tells the user then.
    bool takeUnavailableNotice();

    SecretStore *keyring() const { return m_keyring.get(); }

private:
    std::unique_ptr<SecretStore> m_keyring;
    QHash<QString, QString> m_memory; // by entryName
    bool m_noticeDue = false;
    bool m_noticeGiven = false;
};

// The process-wide store: the system keyring, or a memory store when the environment
// variable LARK_SECRET_STORE is "memory" (test runs, which must never touch the user's
// keyring).
SessionSecretStore &secretStore();

// Replaces the process-wide store with one over `keyring` (tests); the notice state
// starts afresh.
void installSecretStore(std::unique_ptr<SecretStore> keyring);
