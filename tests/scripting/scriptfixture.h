#pragma once

// Shared by the script tests: a host that records what scripts say and
// answers the question whether they may run, and documents with rules.

#include "platform/settingspaths.h"
#include "scripting/api/scriptapifamilies.h"
#include "scripting/scripthost.h"
#include "storage/larkdocument.h"

#include <sqlite3.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Installed for its lifetime, with a main settings file of its own (where
// the trusted files are kept).
class FakeScriptHost : public ScriptHost
{
public:
    FakeScriptHost()
    {
        ScriptHost::setInstance(this);
        settingsFilePath() = m_settings.filePath(QStringLiteral("larkspan.ini"));
    }
    ~FakeScriptHost() override
    {
        ScriptHost::removeInstance(this);
        settingsFilePath().clear();
    }

    void appendLogLine(const QString &line) override { lines.append(line); }
    bool allowDocumentScripts(int activeScripts, const QString &filePath) override
    {
        ++questions;
        lastCount = activeScripts;
        lastPath = filePath;
        return answer;
    }

    bool confirmScriptAction(const QString &title, const QString &text) override
    {
        confirmations.append(title + QLatin1Char('|') + text);
        return confirmAnswer;
    }
    bool openLink(const QString &link) override
    {
        links.append(link);
        return true;
    }
    bool scriptProcessLaunchAllowed() const override { return processLaunch; }

    QStringList lines;
    QStringList confirmations; // "title|text"
    QStringList links;
    bool confirmAnswer = true;
    bool processLaunch = false;
    bool answer = true;
    int questions = 0;
    int lastCount = -1;
    QString lastPath;

private:
    QTemporaryDir m_settings;
};

inline bool execOnFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    char *message = nullptr;
    ok = ok && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (message)
        qWarning("%s", message);
    sqlite3_free(message);
    sqlite3_close(db);
    return ok;
}

// Runs body (statements, "return" for a result) in the document's engine and
// gives the result through tostring, so that nil and booleans show; empty
// when it failed, with error set to why.
inline QString evaluateText(LarkDocument &doc, const QString &body, QString *error = nullptr)
{
    const RuleResult result =
        doc.scriptEngine.evaluate(QStringLiteral("local r = (function() %1 end)() return tostring(r)").arg(body), 0, 0);
    if (error)
        *error = result.error;
    return result.ok ? result.value.toString() : QString();
}

// A rule row of the root folder's table of rules, as SQL values.
inline QString rootRule(int seq, const QString &name, const QString &script, int trigger, bool enabled = true)
{
    QString quoted = script;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("INSERT INTO folder_rules (folder_gid, seq, name, script, trigger_type, enabled) "
                          "VALUES (2, %1, '%2', '%3', %4, %5);")
        .arg(seq)
        .arg(name, quoted)
        .arg(trigger)
        .arg(enabled ? 1 : 0);
}

// A new English document in dir, closed again, with sql applied to its file.
inline QString makeScriptDocument(const QTemporaryDir &dir, const QString &name, const QString &sql = QString())
{
    const QString path = dir.filePath(name);
    {
        LarkDocument doc;
        if (!doc.createNew(path, QStringLiteral("en")))
            return QString();
    }
    if (!sql.isEmpty() && !execOnFile(path, sql))
        return QString();
    return path;
}

// The rows a query gives on the file at path, read through a connection of
// its own, each row's columns joined by "|".
inline QStringList rowsOfFile(const QString &path, const QString &sql)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                columns.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i))));
            rows.append(columns.join(QLatin1Char('|')));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}
