#include "scripting/scripthost.h"

#include <QCoreApplication>
#include <QStringList>

#include <QString>

namespace {
ScriptHost *g_host = nullptr;
}

ScriptHost::~ScriptHost() = default;

// A host that does not say otherwise refuses everything a script asks.
bool ScriptHost::confirmScriptAction(const QString &, const QString &)
{
    return false;
}

bool ScriptHost::openLink(const QString &)
{
    return false;
}

bool ScriptHost::scriptProcessLaunchAllowed() const
{
    return false;
}

void ScriptHost::showScriptMessage(const QString &) {}

bool ScriptHost::askScriptYesNo(const QString &)
{
    return false;
}

std::optional<QString> ScriptHost::askScriptText(const QString &, const QString &)
{
    return std::nullopt;
}

ScriptHost::MessageAnswer ScriptHost::showScriptMessageBox(const QString &, const QString &, MessageButtons)
{
    return MessageAnswer::Cancel;
}

QString ScriptHost::chooseScriptFile(const QString &, const QString &, FileMode)
{
    return QString();
}

std::optional<QVariantList> ScriptHost::fillScriptForm(const QString &, const QList<ScriptFormField> &)
{
    return std::nullopt;
}

std::optional<QStringList> ScriptHost::pickFromScriptList(const QString &, const QStringList &, bool)
{
    return std::nullopt;
}

QStringList ScriptHost::scriptFileTitles()
{
    return {};
}

bool ScriptHost::openScriptFile(const QString &)
{
    return false;
}

bool ScriptHost::newScriptFile()
{
    return false;
}

bool ScriptHost::changeScriptFile(const QString &)
{
    return false;
}

bool ScriptHost::closeActiveScriptFile()
{
    return false;
}

std::optional<int> ScriptHost::activeNotepadIndex()
{
    return std::nullopt;
}

QStringList ScriptHost::activeNotepadNames()
{
    return {};
}

std::optional<ScriptNotepadLists> ScriptHost::activeNotepadLists(int)
{
    return std::nullopt;
}

int ScriptHost::createActiveNotepad(const QString &)
{
    return -1;
}

void ScriptHost::addActiveNotepadColumn(int, LarkGid) {}

void ScriptHost::removeActiveNotepadColumns(int, LarkGid) {}

bool ScriptHost::showItemInActiveView(LarkGid)
{
    return false;
}

ScriptHost *ScriptHost::instance()
{
    return g_host;
}

void ScriptHost::setInstance(ScriptHost *host)
{
    g_host = host;
}

void ScriptHost::removeInstance(ScriptHost *host)
{
    if (g_host == host)
        g_host = nullptr;
}

QString ScriptHost::clipped(const QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    return text.left(maxLength)
        + QCoreApplication::translate("ScriptHost", " \u2026 [cut: %L1 characters in all]").arg(text.size());
}

QString ScriptHost::logEntry(const QString &text)
{
    QString entry = clipped(text, MaxLogText);
    // Every way a text view breaks a line: a script's own break must not
    // start what looks like a line of the program's.
    entry.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar breakCharacter : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        entry.replace(breakCharacter, QLatin1Char('\n'));
    if (!entry.contains(QLatin1Char('\n')))
        return entry;
    QStringList lines = entry.split(QLatin1Char('\n'));
    const qsizetype total = lines.size();
    if (total > MaxLogLines) {
        lines.resize(MaxLogLines);
        lines.append(QCoreApplication::translate("ScriptHost", "\u2026 [cut: %L1 lines in all]").arg(total));
    }
    const QString mark = QString::fromUtf16(ContinuationMark);
    for (qsizetype i = 1; i < lines.size(); ++i)
        lines[i].prepend(mark);
    return lines.join(QLatin1Char('\n'));
}

void ScriptHost::log(const QString &line)
{
    if (g_host)
        g_host->appendLogLine(logEntry(line));
}
