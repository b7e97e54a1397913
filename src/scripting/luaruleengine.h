#pragma once

#include "model/larkgid.h"
#include "scripting/ruleresult.h"
#include "scripting/scriptdocument.h"
#include "scripting/scripttimer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <chrono>
#include <cstddef>
#include <memory>

struct lua_State;
struct LarkRule;
class LarkEdit;
class LarkModel;
class ScriptState;
class QTimer;

// The script engine of one open document. It is a plain member of the
// document and lives exactly as long as it: it is told the document's file and
// database when the file is opened or created, the model when the file has been
// loaded, and it creates its sandboxed Lua state when a rule first needs one.
//
// A document's scripts run only once the user has allowed them. When its
// window shows, start() asks, unless the document holds no active script or
// the user allowed this file with these very rules before; the answer holds
// while the document is open, until a reload brings other rules. While the
// scripts are not allowed, no rule, trigger or timer runs and evaluate()
// refuses.
//
// The engine reads the document's model and changes the document only
// through the edit its ScriptDocument opens for each run (see edit()). It
// owns the Lua state and the ScriptDocument; the model is the document's.
class LuaRuleEngine
{
public:
    enum class Permission { Undecided, Allowed, Refused };

    // The folder whose open and close rules run with the file.
    static constexpr LarkGid RootFolderGid = 2;
    // trigger_rule calls nested at most this deep, over all documents.
    static constexpr int MaxTriggerDepth = 8;

    LuaRuleEngine();
    // Marks the engine busy for good, so that nothing can run in it any more,
    // stops and deletes every script timer, then closes the Lua state.
    ~LuaRuleEngine();
    LuaRuleEngine(const LuaRuleEngine &) = delete;
    LuaRuleEngine &operator=(const LuaRuleEngine &) = delete;

    // ---- what the document tells it ---------------------------------------------------
    // The model that rules and scripts read; edits change it.
    void setModel(const LarkModel *documentModel) { m_model = documentModel; }
    const LarkModel *model() const { return m_model; }
    // The path exactly as the file was opened or created. Another file than
    // the one the engine had starts it afresh: no state, no timers, no answer.
    void setFilePath(const QString &path);
    const QString &filePath() const { return m_filePath; }
    // The document the engine's runs change, owned from here on; without
    // one (an engine of a bare model) scripts only read.
    void setDocument(std::unique_ptr<ScriptDocument> document);
    ScriptDocument *document() const { return m_document.get(); }

    // ---- the Lua state ------------------------------------------------------------------
    // The Lua state, null until a rule first needs one.
    lua_State *luaState() const;
    // Makes the state when there is none; false when none can be made.
    bool ensureState();
    // Bytes the state holds (0 without one).
    std::size_t luaMemoryInUse() const;
    // The engine of a state, or null (the Data Viewer's state has none).
    static LuaRuleEngine *fromLua(lua_State *L);
    // Set while a rule or timer script runs, and for good at teardown; an
    // evaluation refuses to start while it is set.
    bool isBusy() const { return m_busy; }
    // Item and folder of the evaluation running or run last.
    LarkGid currentItem() const { return m_currentItem; }
    LarkGid currentFolder() const { return m_currentFolder; }

    // How long one run may take before it is stopped: a rule evaluation with
    // everything it triggers, and one timer tick. Tests shorten them.
    void setTimeBudgets(std::chrono::milliseconds evaluation, std::chrono::milliseconds timerTick);

    // ---- permission ---------------------------------------------------------------------
    Permission permission() const { return m_permission; }
    bool scriptsAllowed() const { return m_permission == Permission::Allowed; }
    // The end of every load of the file: a decision stays only while the
    // loaded rules are those it was made for. Asks nothing and runs nothing.
    void onFileOpened();
    // The document's window shows: settles the question (asking through the
    // script host when it has to), then runs the open rules when allowed.
    void start();
    // The document was read again from its file: when the window showed
    // already, settles the question again (asking only when the rules
    // changed) and runs the open rules when allowed.
    void onReloaded();
    // A user action is about to run a script (a rule test): asks unless the
    // scripts are allowed; true when they are.
    bool ensureScriptsAllowed();
    // The program wrote rules of the document: when its scripts are allowed,
    // the remembered digest follows, so that the next opening asks nothing.
    void rulesWritten();

    // ---- running rules --------------------------------------------------------------------
    // Evaluates one script for an item and a folder; see RuleResult.
    RuleResult evaluate(const QString &script, LarkGid item, LarkGid folder);
    // The root folder's enabled On File Open (On File Close) rules, in order.
    void runOpenRules();
    void runCloseRules();
    // The enabled On Item Change rules of every folder, then the global ones.
    void runItemRules(LarkGid item);
    // The enabled On Column Change rules of the folder, then the global ones.
    void runColumnRules(LarkGid item, LarkGid folder);
    // trigger_rule's work: item rules when mode holds "I", column rules of
    // the calling rule's folder when it holds "F" and that folder is not 0.
    // False, with error set, when the calls nest too deeply.
    bool triggerRules(LarkGid item, const QString &mode, QString *error);
    // Runs one tick of a script timer in this engine's state, as an
    // evaluation of its own; skipped (and lost) while the engine is busy or
    // its scripts are not allowed. Failures go to the script log as "Timer
    // error: ..."; a tick that runs out of time also stops its timer, so
    // that a script hanging at every tick cannot freeze the window for good.
    void runTimerScript(const QString &code, QTimer *timer = nullptr);

    // ---- the edit of an evaluation ----------------------------------------------------------
    // What a run changes is one edit of the document: the first script
    // function of an outermost evaluation (or timer tick) that changes
    // something asks for it here, and every change goes through its
    // operations. A run that ends well commits it; a run that fails, or
    // whose writes the file refused, rolls it back, so the document is as it
    // was. A run that only read opens none: no row, no undo step, no
    // announcement. Null, with error set, outside a run or when the
    // document takes no changes.
    LarkEdit *edit(QString *error);
    // Whether the running run has opened its edit.
    bool hasOpenEdit() const { return m_edit != nullptr; }

    // ---- timers ---------------------------------------------------------------------------
    const QList<ScriptTimer> &timers() const { return m_timers; }
    // The engine owns the timer from here on and deletes it at teardown.
    void addTimer(const ScriptTimer &timer) { m_timers.append(timer); }
    // set_timer's work: replaces the timer of that name (exact case) by a
    // repeating one of at least 10 ms that runs code at each timeout.
    void setTimer(const QString &name, int intervalMs, const QString &code);
    // Stops the timer of that name, if any; it is deleted once control is
    // back in the event loop, so a timer may kill itself.
    void killTimer(const QString &name);

    // ---- session variables ----------------------------------------------------------------
    // SetVar's values (a bool, a double or a text) while the document is open.
    const QHash<QString, QVariant> &sessionVariables() const { return m_sessionVariables; }
    // Stores a session variable (an invalid value removes it). False, with
    // nothing changed, when the session's variables would hold more than
    // MaxSessionVariableBytes.
    bool setSessionVariable(const QString &name, const QVariant &value);

    // What scripts hand the document and the session is copied out of the
    // Lua heap, where the memory cap does not see it, so it has limits of its
    // own, far above what any outline holds: one text at most MaxStoredText
    // bytes, one run (an evaluation with all it triggers, a timer tick) at
    // most MaxStoredTextPerRun bytes of stored text, and the session
    // variables of the document at most MaxSessionVariableBytes.
    static constexpr std::size_t MaxStoredText = std::size_t(4) << 20;
    static constexpr std::size_t MaxStoredTextPerRun = std::size_t(64) << 20;
    static constexpr std::size_t MaxSessionVariableBytes = std::size_t(64) << 20;
    // Counts bytes a script stores in this run; false once the run has
    // stored more than MaxStoredTextPerRun.
    bool chargeStoredText(std::size_t bytes);
    // The edit of one run is saved after the script ends, outside its time
    // budget, at a cost that grows with what it made: one run creates at
    // most MaxItemsCreatedPerRun items. False once a run has created more.
    static constexpr int MaxItemsCreatedPerRun = 50000;
    bool chargeNewItem() { return ++m_itemsCreatedThisRun <= MaxItemsCreatedPerRun; }

private:
    void setRuleGlobals(lua_State *L, LarkGid item);
    void runRules(const QList<LarkRule> &rules, LarkGid item, LarkGid folder, int trigger, bool forFolder);
    void runRule(const LarkRule &rule, LarkGid item, LarkGid folder);
    bool settlePermission(bool askAgainAfterNo);
    // Around every evaluation and timer tick; the outermost end saves or
    // drops what the script changed. False, with error set, when the save
    // failed.
    void beginEvaluationEdit();
    bool endEvaluationEdit(bool succeeded, QString *error);
    void rememberAnswer(const QByteArray &digest);
    void stopTimers();
    void closeLuaState();

    std::unique_ptr<ScriptState> m_state;
    const LarkModel *m_model = nullptr;
    std::unique_ptr<ScriptDocument> m_document;
    bool m_busy = false;
    QString m_filePath; // the document's path exactly as it was opened or created
    LarkGid m_currentItem = 0;
    LarkGid m_currentFolder = 0;
    QList<ScriptTimer> m_timers;
    QHash<QString, QVariant> m_sessionVariables;
    std::size_t m_sessionVariableBytes = 0;
    std::size_t m_storedThisRun = 0;
    int m_itemsCreatedThisRun = 0;

    int m_evaluationDepth = 0;
    LarkEdit *m_edit = nullptr; // the running run's edit, once a function changed something

    Permission m_permission = Permission::Undecided;
    QByteArray m_answeredDigest; // the rules the permission was given for
    bool m_started = false;      // the window showed
    bool m_asking = false;       // the question is on screen

    std::chrono::milliseconds m_evaluationBudget{5000};
    std::chrono::milliseconds m_timerBudget{1000};
};
