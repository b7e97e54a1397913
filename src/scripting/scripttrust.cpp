#include "scripting/scripttrust.h"

#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "platform/fileidentity.h"
#include "platform/settingspaths.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringEncoder>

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

// The rules are written into one buffer and hashed at once: per-rule
// conversions and hash calls cost more than the digest itself.
void addNumber(QByteArray &out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

void addText(QByteArray &out, QStringEncoder &utf8, const QString &text)
{
    const qsizetype start = out.size();
    addNumber(out, 0); // the length, filled in below
    const qsizetype room = utf8.requiredSpace(text.size());
    out.resize(start + 8 + room);
    char *end = utf8.appendToBuffer(out.data() + start + 8, text);
    const qsizetype length = end - (out.data() + start + 8);
    out.resize(start + 8 + length);
    qToLittleEndian(quint64(length), out.data() + start);
}

void addRules(QByteArray &out, QStringEncoder &utf8, const QList<LarkRule> &rules, char list)
{
    out.append(list);
    for (const LarkRule &rule : rules) {
        if (!ScriptTrust::isLuaRule(rule))
            continue;
        addNumber(out, rule.folderGid);
        addNumber(out, quint64(qint64(rule.seq)));
        addText(out, utf8, rule.name);
        addText(out, utf8, rule.script);
        addNumber(out, quint64(qint64(rule.triggerType)));
        addNumber(out, rule.enabled ? 1 : 0);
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
    qsizetype size = 2;
    for (const QList<LarkRule> *rules : {&model.folderRules, &model.globalRules})
        for (const LarkRule &rule : *rules)
            size += 48 + rule.name.size() + rule.script.size();
    QByteArray out;
    out.reserve(size);
    QStringEncoder utf8(QStringEncoder::Utf8);
    addRules(out, utf8, model.folderRules, 'F');
    addRules(out, utf8, model.globalRules, 'G');
    return QCryptographicHash::hash(out, QCryptographicHash::Sha256).toHex();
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
