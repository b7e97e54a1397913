#pragma once

#include <QString>

class LarkEdit;

// The document a script engine runs in, as the engine sees it. The engine
// never writes the document itself: each outermost run (a rule with all it
// triggers, a Test Rule, a timer tick) asks for one edit the first time a
// script function changes something, and every function that changes the
// document calls that edit's operations. When the run ends the engine closes
// the edit: kept when the script succeeded, rolled back when it failed.
//
// The document implements it (src/storage); the engine owns the object.
class ScriptDocument
{
public:
    virtual ~ScriptDocument() = default;

    // Opens the edit of the running run. Null, with error set, when the
    // document takes no changes (closed, read-only).
    virtual LarkEdit *openScriptEdit(QString *error) = 0;
    // Ends the edit openScriptEdit gave: committed when keep, else rolled
    // back. False, with error set and the document as it was before the run,
    // when the file refused a write of the run or its commit; the file's own
    // reason then goes to the script log.
    virtual bool closeScriptEdit(bool keep, QString *error) = 0;
    // A file variable's text as the file holds it now (the run's own writes
    // included); null when the file has none of that name.
    virtual QString fileVariable(const QString &name) = 0;
};
