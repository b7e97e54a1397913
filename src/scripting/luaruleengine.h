#pragma once

#include "scripting/scripttimer.h"

#include <QList>
#include <QString>

#include <functional>

struct lua_State;
class LarkDB;
class LarkModel;

// The script engine of one open document. It is a plain member of the
// document and lives exactly as long as it: it is told the document's file and
// database when the file is opened or created, the model when the file has been
// loaded, and it creates its Lua state only when a rule first needs one.
//
// None of the pointers is owned except the Lua state; model and database are
// members of the same document.
class LuaRuleEngine
{
public:
    LuaRuleEngine() = default;
    // Marks the engine busy for good, so that nothing can run in it any more,
    // stops and deletes every script timer, then closes the Lua state.
    ~LuaRuleEngine();
    LuaRuleEngine(const LuaRuleEngine &) = delete;
    LuaRuleEngine &operator=(const LuaRuleEngine &) = delete;

    // The model that rules and scripts read and change.
    void setModel(LarkModel *documentModel) { m_model = documentModel; }
    LarkModel *model() const { return m_model; }
    // The document's file, told when it is opened or created: the database
    // scripts write through and the path exactly as the user gave it.
    void setDatabase(LarkDB *documentDatabase) { m_database = documentDatabase; }
    LarkDB *database() const { return m_database; }
    void setFilePath(const QString &path) { m_filePath = path; }
    const QString &filePath() const { return m_filePath; }

    // The Lua state, created when a rule first needs one; null before.
    lua_State *luaState() const { return m_state; }
    // Takes ownership of state, closing the one held before.
    void adoptLuaState(lua_State *state);
    // Set while a rule or timer script runs, and for good at teardown; an
    // evaluation refuses to start while it is set.
    bool isBusy() const { return m_busy; }

    const QList<ScriptTimer> &timers() const { return m_timers; }
    // The engine owns the timer from here on and deletes it at teardown.
    void addTimer(const ScriptTimer &timer) { m_timers.append(timer); }

    using ScriptWarningHandler = std::function<void(int activeScripts, const QString &filePath)>;
    // Process-wide; an empty handler warns nobody.
    static void setScriptWarningHandler(ScriptWarningHandler handler);
    // Enabled folder and global rules whose script is not blank.
    static int countActiveScripts(const LarkModel &model);
    // Called at the end of every load of the document. Warns through the
    // handler when the file holds active scripts and has a path; runs no rule.
    // Does nothing without a model or while the engine is busy or closing.
    void onFileOpened();

private:
    void closeLuaState();

    lua_State *m_state = nullptr;
    LarkModel *m_model = nullptr;
    LarkDB *m_database = nullptr;
    bool m_busy = false;
    QString m_filePath; // the document's path exactly as it was opened or created
    QList<ScriptTimer> m_timers;
};
