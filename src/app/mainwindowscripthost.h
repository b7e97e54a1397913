#pragma once

#include "scripting/scripthost.h"

// The script host of the running program: log lines go to the Script Log
// pane, and the question whether a document's scripts may run is the
// program's message box.
class MainWindowScriptHost : public ScriptHost
{
public:
    void appendLogLine(const QString &line) override;
    bool allowDocumentScripts(int activeScripts, const QString &filePath) override;

    // The question as the box shows it.
    static QString allowScriptsText(int activeScripts, const QString &filePath);
};
