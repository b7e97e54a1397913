#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

struct JobOutcome
{
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QString text;
};

// Runs one keychain job to its end in a nested event loop, or gives up after the
// time-out. The job deletes itself once it has finished, also after a time-out.
JobOutcome runJob(QKeychain::Job *job, const QString &entry, int timeoutMs)
{
    JobOutcome out;
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(entry);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&out, &loop](QKeychain::Job *done) {
        out.finished = true;
        out.error = done->error();
        out.errorString = done->errorString();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            out.text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!out.finished)
        loop.exec();
    if (!out.finished)
        out.errorString = QCoreApplication::translate("SecretStore", "The system keyring did not answer in time.");
    return out;
}

SecretResult resultOf(const JobOutcome &outcome, bool missingIsOk)
{
    SecretResult result;
    if (!outcome.finished) {
        result.error = outcome.errorString;
        return result;
    }
    switch (outcome.error) {
    case QKeychain::NoError:
        result.status = SecretStatus::Ok;
        result.value = outcome.text;
        break;
    case QKeychain::EntryNotFound:
        result.status = missingIsOk ? SecretStatus::Ok : SecretStatus::NotFound;
        break;
    default:
        result.error = outcome.errorString;
        break;
    }
    return result;
}

void logUnavailable(const SecretResult &result, bool *logged)
{
    if (result.status != SecretStatus::Unavailable || *logged)
        return;
    *logged = true;
    qWarning("[secrets] the system keyring is not available: %s", qPrintable(result.error));
}

std::unique_ptr<SessionSecretStore> &processStore()
{
    static std::unique_ptr<SessionSecretStore> store;
    return store;
}

} // namespace

SecretStore::~SecretStore() = default;

QString SecretStore::entryName(const QString &group, const QString &key)
{
    return group + QLatin1Char('/') + key;
}

// ---- the system keyring -------------------------------------------------------------

KeychainSecretStore::KeychainSecretStore(const QString &service, int timeoutMs)
    : m_service(service)
    , m_timeoutMs(timeoutMs)
{
}

SecretResult KeychainSecretStore::run(QKeychain::Job *job, const QString &entry, bool missingIsOk)
{
    // A keyring that once let a call time out is not waited for again in this run: the
    // program would otherwise stall on every secret it touches.
    if (m_stalled) {
        delete job;
        SecretResult result;
        result.error = QCoreApplication::translate("SecretStore", "The system keyring did not answer in time.");
        return result;
    }
    const JobOutcome outcome = runJob(job, entry, m_timeoutMs);
    m_stalled = !outcome.finished;
    const SecretResult result = resultOf(outcome, missingIsOk);
    logUnavailable(result, &m_logged);
    return result;
}

SecretResult KeychainSecretStore::read(const QString &group, const QString &key)
{
    return run(new QKeychain::ReadPasswordJob(m_service), entryName(group, key), false);
}

SecretResult KeychainSecretStore::write(const QString &group, const QString &key, const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(value);
    return run(job, entryName(group, key), false);
}

SecretResult KeychainSecretStore::remove(const QString &group, const QString &key)
{
    return run(new QKeychain::DeletePasswordJob(m_service), entryName(group, key), true);
}

// ---- memory -------------------------------------------------------------------------

namespace {

SecretResult unavailableMemory()
{
    SecretResult result;
    result.error = QStringLiteral("The secret store is not available.");
    return result;
}

} // namespace

SecretResult MemorySecretStore::read(const QString &group, const QString &key)
{
    if (!m_available)
        return unavailableMemory();
    SecretResult result;
    const auto it = m_entries.constFind(entryName(group, key));
    result.status = it == m_entries.cend() ? SecretStatus::NotFound : SecretStatus::Ok;
    if (it != m_entries.cend())
        result.value = it.value();
    return result;
}

SecretResult MemorySecretStore::write(const QString &group, const QString &key, const QString &value)
{
    if (!m_available)
        return unavailableMemory();
    m_entries.insert(entryName(group, key), value);
    return {SecretStatus::Ok, {}, {}};
}

SecretResult MemorySecretStore::remove(const QString &group, const QString &key)
{
    if (!m_available)
        return unavailableMemory();
    m_entries.remove(entryName(group, key));
    return {SecretStatus::Ok, {}, {}};
}

// ---- the program's store ------------------------------------------------------------

SessionSecretStore::SessionSecretStore(std::unique_ptr<SecretStore> keyring)
    : m_keyring(std::move(keyring))
{
}

SessionSecretStore::~SessionSecretStore() = default;

SecretResult SessionSecretStore::read(const QString &group, const QString &key)
{
    // What this run had to keep in memory is newer than anything the keyring holds.
    const auto it = m_memory.constFind(entryName(group, key));
    if (it != m_memory.cend())
        return {SecretStatus::Ok, it.value(), {}};
    return m_keyring ? m_keyring->read(group, key) : unavailableMemory();
}

SecretResult SessionSecretStore::write(const QString &group, const QString &key, const QString &value)
{
    const QString entry = entryName(group, key);
    SecretResult result = m_keyring ? m_keyring->write(group, key, value) : unavailableMemory();
    if (result.ok()) {
        m_memory.remove(entry);
        return result;
    }
    m_memory.insert(entry, value);
    if (!m_noticeGiven)
        m_noticeDue = true;
    result.status = SecretStatus::Unavailable;
    return result;
}

SecretResult SessionSecretStore::remove(const QString &group, const QString &key)
{
    m_memory.remove(entryName(group, key));
    return m_keyring ? m_keyring->remove(group, key) : unavailableMemory();
}

bool SessionSecretStore::takeUnavailableNotice()
{
    if (!m_noticeDue)
        return false;
    m_noticeDue = false;
    m_noticeGiven = true;
    return true;
}

SessionSecretStore &secretStore()
{
    std::unique_ptr<SessionSecretStore> &store = processStore();
    if (!store) {
        std::unique_ptr<SecretStore> keyring;
        if (qEnvironmentVariable("LARK_SECRET_STORE") == QLatin1String("memory"))
            keyring = std::make_unique<MemorySecretStore>();
        else
            keyring = std::make_unique<KeychainSecretStore>();
        store = std::make_unique<SessionSecretStore>(std::move(keyring));
    }
    return *store;
}

void installSecretStore(std::unique_ptr<SecretStore> keyring)
{
    processStore() = std::make_unique<SessionSecretStore>(std::move(keyring));
}
