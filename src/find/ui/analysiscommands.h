#pragma once

#include <QPointer>

class CommandDispatcher;
class CommandHost;
class DialogCrossTab;

// Tools > Sum, Magic > Cross Tab and Calendar > See All Recurring Notes. The rows
// keep the one Cross Tab window here, so a second Cross Tab raises it.
class AnalysisCommands
{
public:
    void registerRows(CommandDispatcher &dispatcher, CommandHost &host);
    DialogCrossTab *crossTab() const;

private:
    QPointer<DialogCrossTab> m_crossTab;
};
