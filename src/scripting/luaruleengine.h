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
    void setModel(LarkModel *documentModel) { model = documentModel; }

    // What the application shows when an opened document holds active
    // scripts: how many, and the document's path. The core asks nothing of
    // the user itself; the handler decides how (and whether) to warn.
    using ScriptWarningHandler = std::function<void(int activeScripts, const QString &filePath)>;
    // Process-wide; an empty handler warns nobody.
    static void setScriptWarningHandler(ScriptWarningHandler handler);
    // Enabled folder and global rules whose script is not blank.
    static int countActiveScripts(const LarkModel &model);
    // Called at the end of every load of the document. Warns through the
    // handler when the file holds active scripts and has a path; runs no rule.
    // Does nothing without a model or while the engine is busy or closing.
    void onFileOpened();

    lua_State *L = nullptr;
    LarkModel *model = nullptr;
    LarkDB *database = nullptr;
    // Set while a rule or timer script runs, and for good at teardown; an
    // evaluation refuses to start while it is set.
    bool busy = false;
    QString filePath; // the document's path exactly as it was opened or created
    QList<ScriptTimer> timers;
};
