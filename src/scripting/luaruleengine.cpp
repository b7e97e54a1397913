#include "scripting/luaruleengine.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/larkrule.h"
#include "scripting/scriptapi.h"
#include "scripting/scriptdocument.h"
#include "scripting/scripteditfailure.h"
#include "scripting/scripthost.h"
#include "scripting/scriptstate.h"
#include "scripting/scripttrust.h"

#include <lua.hpp>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Nested trigger_rule calls of all documents: one rule may trigger rules of
// a document whose rules trigger more.
int g_triggerRuleDepth = 0;

const QString NotAvailable = QStringLiteral("Lua engine not available");

// Globals a folder value never replaces: the libraries a rule relies on.
bool isLibraryName(const QByteArray &name)
{
    for (const char *library : {"string", "table", "math", "os", "coroutine", "bit", "package", "lfs", "inspect",
                                "date", "_G"}) {
        if (name == library)
            return true;
    }
    return false;
}

void pushFolderGlobal(lua_State *L, const LarkFolder &folder, const QVariant &value)
{
    switch (folder.effectiveType()) {
    case LarkFolder::Number: {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok)
            lua_pushnumber(L, number);
        else
            lua_pushnil(L);
        break;
    }
    case LarkFolder::Check:
        lua_pushboolean(L, LarkModel::isTrueValue(value));
        break;
    default: {
        const QByteArray text = value.toString().toUtf8();
        lua_pushlstring(L, text.constData(), size_t(text.size()));
        break;
    }
    }
}

// The first value a chunk returned, as a rule's result keeps it.
QVariant resultValue(lua_State *L, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        return QVariant();
    case LUA_TBOOLEAN:
        return QVariant(bool(lua_toboolean(L, index)));
    case LUA_TNUMBER:
        return QVariant(double(lua_tonumber(L, index)));
    default: {
        size_t size = 0;
        const char *text = lua_tolstring(L, index, &size);
        return QVariant(text ? QString::fromUtf8(text, qsizetype(size)) : QStringLiteral(""));
    }
    }
}

} // namespace

LuaRuleEngine::LuaRuleEngine() = default;

LuaRuleEngine::~LuaRuleEngine()
{
    m_busy = true;
    stopTimers();
    closeLuaState();
}

void LuaRuleEngine::setDocument(std::unique_ptr<ScriptDocument> document)
{
    m_document = std::move(document);
}

void LuaRuleEngine::setFilePath(const QString &path)
{
    if (!m_filePath.isEmpty() && path != m_filePath) {
        // Nothing of the other file's scripts carries over, least of all the
        // user's answer.
        stopTimers();
        closeLuaState();
        m_sessionVariables.clear();
        m_sessionVariableBytes = 0;
        m_permission = Permission::Undecided;
        m_answeredDigest.clear();
        m_started = false;
    }
    m_filePath = path;
}

lua_State *LuaRuleEngine::luaState() const
{
    return m_state ? m_state->lua() : nullptr;
}

bool LuaRuleEngine::ensureState()
{
    if (!m_state)
        m_state = ScriptState::create(this);
    return m_state != nullptr;
}

std::size_t LuaRuleEngine::luaMemoryInUse() const
{
    return m_state ? m_state->memoryInUse() : 0;
}

LuaRuleEngine *LuaRuleEngine::fromLua(lua_State *L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, ScriptApi::EngineKey);
    LuaRuleEngine *engine =
        lua_type(L, -1) == LUA_TLIGHTUSERDATA ? static_cast<LuaRuleEngine *>(lua_touserdata(L, -1)) : nullptr;
    lua_pop(L, 1);
    return engine;
}

void LuaRuleEngine::setTimeBudgets(std::chrono::milliseconds evaluation, std::chrono::milliseconds timerTick)
{
    m_evaluationBudget = evaluation;
    m_timerBudget = timerTick;
}

// ---- permission -------------------------------------------------------------------------------

void LuaRuleEngine::onFileOpened()
{
    if (!m_model || m_permission == Permission::Undecided)
        return;
    if (ScriptTrust::rulesDigest(*m_model) != m_answeredDigest)
        m_permission = Permission::Undecided;
}

void LuaRuleEngine::start()
{
    m_started = true;
    if (!m_model || m_busy)
        return;
    if (settlePermission(false))
        runOpenRules();
}

void LuaRuleEngine::onReloaded()
{
    if (m_started)
        start();
}

bool LuaRuleEngine::ensureScriptsAllowed()
{
    return m_model && settlePermission(true);
}

bool LuaRuleEngine::settlePermission(bool askAgainAfterNo)
{
    if (m_permission == Permission::Allowed)
        return true;
    if ((m_permission == Permission::Refused && !askAgainAfterNo) || m_asking)
        return false;
    const QByteArray digest = ScriptTrust::rulesDigest(*m_model);
    const int active = ScriptTrust::activeScriptCount(*m_model);
    bool allowed = active == 0 || ScriptTrust::isTrusted(m_filePath, digest);
    if (!allowed) {
        if (ScriptHost *host = ScriptHost::instance()) {
            m_asking = true;
            allowed = host->allowDocumentScripts(active, m_filePath);
            m_asking = false;
            if (allowed)
                rememberAnswer(digest);
        }
    }
    m_permission = allowed ? Permission::Allowed : Permission::Refused;
    m_answeredDigest = digest;
    return allowed;
}

void LuaRuleEngine::rememberAnswer(const QByteArray &digest)
{
    if (m_filePath.isEmpty() || ScriptTrust::remember(m_filePath, digest))
        return;
    ScriptHost::log(QCoreApplication::translate("LuaRuleEngine", "The scripts of %1 may run until it is closed; the answer could not be remembered "
                                "because the settings file cannot be written.")
                        .arg(m_filePath));
}

void LuaRuleEngine::rulesWritten()
{
    if (!m_model || !scriptsAllowed())
        return;
    const QByteArray digest = ScriptTrust::rulesDigest(*m_model);
    if (digest == m_answeredDigest)
        return;
    m_answeredDigest = digest;
    rememberAnswer(digest);
}

// ---- evaluation -------------------------------------------------------------------------------

RuleResult LuaRuleEngine::evaluate(const QString &script, LarkGid item, LarkGid folder)
{
    RuleResult result;
    if (m_model && !scriptsAllowed()) {
        result.error = QStringLiteral("Scripts are disabled for this document");
        return result;
    }
    if (!ensureState() || !m_model) {
        result.error = NotAvailable;
        return result;
    }
    if (m_busy) {
        result.error = QStringLiteral("Re-entrant rule execution blocked");
        return result;
    }
    m_busy = true;
    m_currentItem = item;
    m_currentFolder = folder;
    const QByteArray source = script.toUtf8();
    QString error;
    beginEvaluationEdit();
    result.ok = m_state->run(
        m_evaluationBudget,
        [&](lua_State *L) {
            setRuleGlobals(L, item);
            // A bare expression is a rule by itself; a block of statements
            // compiles on a later try.
            if (ScriptState::loadExpressionOrBlock(L, source, "=rule") != 0)
                lua_error(L);
            lua_call(L, 0, LUA_MULTRET);
            if (lua_gettop(L) >= 1) {
                result.truthy = lua_toboolean(L, 1);
                result.value = resultValue(L, 1);
            }
        },
        &error);
    if (!endEvaluationEdit(result.ok, &error))
        result.ok = false;
    if (!result.ok) {
        result.value = QVariant();
        result.truthy = true;
        result.error = error;
    }
    m_busy = false;
    return result;
}

void LuaRuleEngine::setRuleGlobals(lua_State *L, LarkGid item)
{
    // Raw access throughout: a metatable a script put on the globals must not
    // run inside the engine's own work.
    lua_pushliteral(L, "_item");
    lua_pushnumber(L, double(item));
    lua_rawset(L, LUA_GLOBALSINDEX);
    lua_pushliteral(L, "_folder");
    lua_pushnumber(L, double(m_currentFolder));
    lua_rawset(L, LUA_GLOBALSINDEX);

    const LarkNode *node = m_model->item(item);
    if (!node)
        return;
    for (auto it = node->folderValues.constBegin(); it != node->folderValues.constEnd(); ++it) {
        const LarkFolder *folder = m_model->folder(it.key());
        if (!folder || folder->name.isEmpty() || folder->name.startsWith(QLatin1Char('_')))
            continue;
        const QByteArray name = folder->name.toUtf8();
        if (isLibraryName(name))
            continue;
        lua_pushlstring(L, name.constData(), size_t(name.size()));
        lua_pushvalue(L, -1);
        lua_rawget(L, LUA_GLOBALSINDEX);
        const int present = lua_type(L, -1);
        lua_pop(L, 1);
        if (present == LUA_TFUNCTION || present == LUA_TUSERDATA || present == LUA_TLIGHTUSERDATA) {
            lua_pop(L, 1);
            continue;
        }
        pushFolderGlobal(L, *folder, it.value());
        lua_rawset(L, LUA_GLOBALSINDEX);
    }
}

// ---- runners ----------------------------------------------------------------------------------

void LuaRuleEngine::runRule(const LarkRule &rule, LarkGid item, LarkGid folder)
{
    const RuleResult result = evaluate(rule.script, item, folder);
    if (!result.ok)
        ScriptHost::log(QStringLiteral("Rule \"%1\" failed: %2").arg(rule.name, result.error));
}

// Walks a copy of the list taken at the start: a rule that edits rules
// changes the next run, not this one.
void LuaRuleEngine::runRules(const QList<LarkRule> &rules, LarkGid item, LarkGid folder, int trigger,
                             bool forFolder)
{
    const QList<LarkRule> walked = rules;
    for (const LarkRule &rule : walked) {
        if (m_busy || !scriptsAllowed())
            return;
        if (!rule.enabled || rule.triggerType != trigger || (forFolder && rule.folderGid != folder))
            continue;
        runRule(rule, item, forFolder ? folder : (rule.folderGid ? rule.folderGid : folder));
    }
}

void LuaRuleEngine::runOpenRules()
{
    if (m_model && !m_busy && scriptsAllowed())
        runRules(m_model->folderRules, 0, RootFolderGid, LarkRule::OnFileOpen, true);
}

void LuaRuleEngine::runCloseRules()
{
    if (m_model && !m_busy && scriptsAllowed())
        runRules(m_model->folderRules, 0, RootFolderGid, LarkRule::OnFileClose, true);
}

void LuaRuleEngine::runItemRules(LarkGid item)
{
    if (!m_model || m_busy || !scriptsAllowed())
        return;
    runRules(m_model->folderRules, item, 0, LarkRule::OnItemChange, false);
    runRules(m_model->globalRules, item, 0, LarkRule::OnItemChange, false);
}

void LuaRuleEngine::runColumnRules(LarkGid item, LarkGid folder)
{
    if (!m_model || m_busy || !scriptsAllowed())
        return;
    runRules(m_model->folderRules, item, folder, LarkRule::OnColumnChange, true);
    runRules(m_model->globalRules, item, folder, LarkRule::OnColumnChange, false);
}

bool LuaRuleEngine::triggerRules(LarkGid item, const QString &mode, QString *error)
{
    if (g_triggerRuleDepth >= MaxTriggerDepth) {
        if (error)
            *error = QStringLiteral("trigger_rule: nested too deeply (%1)").arg(g_triggerRuleDepth);
        return false;
    }
    const bool savedBusy = m_busy;
    const LarkGid savedItem = m_currentItem;
    const LarkGid savedFolder = m_currentFolder;
    ++g_triggerRuleDepth;
    m_busy = false;
    if (mode.contains(QLatin1Char('I')))
        runItemRules(item);
    if (mode.contains(QLatin1Char('F')) && savedFolder != 0)
        runColumnRules(item, savedFolder);
    --g_triggerRuleDepth;
    m_busy = savedBusy;
    m_currentItem = savedItem;
    m_currentFolder = savedFolder;
    return true;
}

void LuaRuleEngine::setTimer(const QString &name, int intervalMs, const QString &code)
{
    killTimer(name);
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(std::max(intervalMs, 10));
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, code] { runTimerScript(code, timer); });
    timer->start();
    m_timers.append({timer, name, code});
}

void LuaRuleEngine::killTimer(const QString &name)
{
    for (qsizetype i = 0; i < m_timers.size(); ++i) {
        if (m_timers.at(i).name != name)
            continue;
        if (QTimer *t = m_timers.at(i).timer.data()) {
            t->stop();
            t->deleteLater();
        }
        m_timers.removeAt(i);
        return;
    }
}

void LuaRuleEngine::runTimerScript(const QString &code, QTimer *timer)
{
    if (!m_state || m_busy || !scriptsAllowed())
        return;
    m_busy = true;
    const QByteArray source = code.toUtf8();
    QString error;
    beginEvaluationEdit();
    bool ok = m_state->run(
        m_timerBudget,
        [&](lua_State *L) {
            // Named after its own text, as Lua names a chunk loaded from a string.
            if (ScriptState::loadText(L, source, source.constData()) != 0)
                lua_error(L);
            lua_call(L, 0, LUA_MULTRET);
        },
        &error);
    if (!endEvaluationEdit(ok, &error))
        ok = false;
    if (!ok)
        ScriptHost::log(QStringLiteral("Timer error: %1").arg(error));
    m_busy = false;
    if (!ok && timer && error.contains(QLatin1String("script timed out after"))) {
        for (const ScriptTimer &entry : std::as_const(m_timers)) {
            if (entry.timer.data() == timer) {
                const QString name = entry.name;
                ScriptHost::log(QStringLiteral("Timer \"%1\" stopped: script timed out after %2 s")
                                    .arg(name)
                                    .arg(double(m_timerBudget.count()) / 1000.0));
                killTimer(name);
                break;
            }
        }
    }
}

// ---- the edit of an evaluation ----------------------------------------------------------------

LarkEdit *LuaRuleEngine::edit(QString *error)
{
    if (m_edit)
        return m_edit;
    if (m_evaluationDepth == 0 || !m_document) {
        if (error)
            *error = QStringLiteral("this script cannot change the document");
        return nullptr;
    }
    m_edit = m_document->openScriptEdit(error);
    return m_edit;
}

namespace {

// What a session variable holds in memory, near enough.
std::size_t sessionVariableSize(const QString &name, const QVariant &value)
{
    const qsizetype text = value.typeId() == QMetaType::QString ? value.toString().size() : 0;
    return std::size_t(name.size() + text) * sizeof(QChar) + 64;
}

} // namespace

bool LuaRuleEngine::setSessionVariable(const QString &name, const QVariant &value)
{
    const auto old = m_sessionVariables.constFind(name);
    const std::size_t oldSize = old == m_sessionVariables.constEnd() ? 0 : sessionVariableSize(name, *old);
    if (!value.isValid()) {
        m_sessionVariables.remove(name);
        m_sessionVariableBytes -= oldSize;
        return true;
    }
    const std::size_t newSize = sessionVariableSize(name, value);
    if (m_sessionVariableBytes - oldSize + newSize > MaxSessionVariableBytes)
        return false;
    m_sessionVariables.insert(name, value);
    m_sessionVariableBytes = m_sessionVariableBytes - oldSize + newSize;
    return true;
}

bool LuaRuleEngine::chargeStoredText(std::size_t bytes)
{
    m_storedThisRun += bytes;
    return m_storedThisRun <= MaxStoredTextPerRun;
}

void LuaRuleEngine::beginEvaluationEdit()
{
    if (m_evaluationDepth++ == 0) {
        m_storedThisRun = 0;
        m_itemsCreatedThisRun = 0;
    }
}

bool LuaRuleEngine::endEvaluationEdit(bool succeeded, QString *error)
{
    if (--m_evaluationDepth > 0)
        return true;
    m_evaluationDepth = 0;
    if (!std::exchange(m_edit, nullptr) || !m_document)
        return true;
    // A failed script leaves the document as it found it; one whose writes
    // the file refused fails with the document as it was.
    return m_document->closeScriptEdit(succeeded, error);
}

QString scriptSaveFailedText()
{
    return QStringLiteral("Could not save the changes the script made; the document was left as it was.");
}

// ---- teardown ---------------------------------------------------------------------------------

void LuaRuleEngine::stopTimers()
{
    for (ScriptTimer &entry : m_timers) {
        if (QTimer *t = entry.timer.data()) {
            QObject::disconnect(t, nullptr, nullptr, nullptr);
            t->stop();
            delete t;
        }
        entry.timer = nullptr;
    }
    m_timers.clear();
}

void LuaRuleEngine::closeLuaState()
{
    // Cleared first so that nothing reached from lua_close finds a state that
    // is half gone.
    std::unique_ptr<ScriptState> closing = std::move(m_state);
    closing.reset();
}
