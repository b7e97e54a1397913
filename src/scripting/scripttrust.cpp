#include "scripting/scripttrust.h"

#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "platform/fileidentity.h"
#include "platform/settingspaths.h"

#include <QCryptographicHash>
#include <QList>
#include <QSettings>
#include <QString>

#include <memory>

namespace {

const QString TrustGroup = QStringLiteral("TrustedScripts");
const QString PathKey = QStringLiteral("path");
const QString DigestKey = QStringLiteral("sha256");

struct TrustedFile
{
    QString path;
    QByteArray digest;
};

QList<TrustedFile> readTrustedFiles(QSettings &settings)
{
    QList<TrustedFile> files;
    const int count = settings.beginReadArray(TrustGroup);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        files.append({settings.value(PathKey).toString(), settings.value(DigestKey).toString().toLatin1()});
    }
    settings.endArray();
    return files;
}

void addNumber(QCryptographicHash &hash, quint64 value)
{
    char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    hash.addData(QByteArrayView(bytes, 8));
}

// The text's own UTF-16 units, unconverted: the digest only has to tell
// rules apart on this machine.
void addText(QCryptographicHash &hash, const QString &text)
{
    addNumber(hash, quint64(text.size()));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
}

void addRules(QCryptographicHash &hash, const QList<LarkRule> &rules, char list)
{
    hash.addData(QByteArrayView(&list, 1));
    for (const LarkRule &rule : rules) {
        if (!ScriptTrust::isLuaRule(rule))
            continue;
        addNumber(hash, rule.folderGid);
        addNumber(hash, quint64(qint64(rule.seq)));
        addText(hash, rule.name);
        addText(hash, rule.script);
        addNumber(hash, quint64(qint64(rule.triggerType)));
        addNumber(hash, rule.enabled ? 1 : 0);
    }
}

} // namespace

bool ScriptTrust::isLuaRule(const LarkRule &rule)
{
    return rule.triggerType != LarkRule::AutoAssign && rule.triggerType != LarkRule::ExpressionRule;
}

int ScriptTrust::activeScriptCount(const LarkModel &model)
{
    int count = 0;
    for (const QList<LarkRule> *rules : {&model.folderRules, &model.globalRules}) {
        for (const LarkRule &rule : *rules) {
            if (rule.enabled && rule.triggerType >= LarkRule::OnColumnChange
                && rule.triggerType <= LarkRule::OnFileClose && !rule.script.trimmed().isEmpty())
                ++count;
        }
    }
    return count;
}

QByteArray ScriptTrust::rulesDigest(const LarkModel &model)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addRules(hash, model.folderRules, 'F');
    addRules(hash, model.globalRules, 'G');
    return hash.result().toHex();
}

bool ScriptTrust::isTrusted(const QString &filePath, const QByteArray &digest)
{
    const QString path = normalizedFilePath(filePath);
    if (path.isEmpty())
        return false;
    const std::unique_ptr<QSettings> settings = openMainSettings();
    for (const TrustedFile &file : readTrustedFiles(*settings)) {
        if (file.path == path)
            return file.digest == digest;
    }
    return false;
}

bool ScriptTrust::remember(const QString &filePath, const QByteArray &digest)
{
    const QString path = normalizedFilePath(filePath);
    if (path.isEmpty())
        return false;
    const std::unique_ptr<QSettings> settings = openMainSettings();
    QList<TrustedFile> files = readTrustedFiles(*settings);
    bool found = false;
    for (TrustedFile &file : files) {
        if (file.path == path) {
            file.digest = digest;
            found = true;
        }
    }
    if (!found)
        files.append({path, digest});
    settings->remove(TrustGroup);
    settings->beginWriteArray(TrustGroup, int(files.size()));
    for (int i = 0; i < files.size(); ++i) {
        settings->setArrayIndex(i);
        settings->setValue(PathKey, files.at(i).path);
        settings->setValue(DigestKey, QString::fromLatin1(files.at(i).digest));
    }
    settings->endArray();
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool ScriptTrust::forgetAll()
{
    const std::unique_ptr<QSettings> settings = openMainSettings();
    settings->remove(TrustGroup);
    settings->sync();
    return settings->status() == QSettings::NoError;
}
