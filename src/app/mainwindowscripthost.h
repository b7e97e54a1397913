#pragma once

#include "scripting/ui/scriptdialoghost.h"

class MainWindow;

// The script host of the running program: log lines go to the Script Log
// pane, the questions are the program's message boxes, links go to the
// desktop, the option to start programs is the main window's and a script's
// own dialogs are those of ScriptDialogHost.
class MainWindowScriptHost : public ScriptDialogHost
{
public:
    explicit MainWindowScriptHost(MainWindow *window = nullptr)
        : m_window(window)
    {
    }

    void appendLogLine(const QString &line) override;
    bool allowDocumentScripts(int activeScripts, const QString &filePath) override;
    bool confirmScriptAction(const QString &title, const QString &text) override;
    bool openLink(const QString &link) override;
    bool scriptProcessLaunchAllowed() const override;

    // The file windows (mainwindowscriptfiles.cpp).
    QStringList scriptFileTitles() override;
    bool openScriptFile(const QString &path) override;
    bool newScriptFile() override;
    bool changeScriptFile(const QString &text) override;
    bool closeActiveScriptFile() override;
    std::optional<int> activeNotepadIndex() override;
    QStringList activeNotepadNames() override;
    std::optional<ScriptNotepadLists> activeNotepadLists(int index) override;
    int createActiveNotepad(const QString &name) override;
    void addActiveNotepadColumn(int index, LarkGid folder) override;
    void removeActiveNotepadColumns(int index, LarkGid folder) override;
    bool showItemInActiveView(LarkGid item) override;

    // The question as the box shows it.
    static QString allowScriptsText(int activeScripts, const QString &filePath);

private:
    MainWindow *m_window = nullptr;
};
