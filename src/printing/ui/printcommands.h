#pragma once

#include "printing/pagesetup.h"
#include "printing/ui/dialogprint.h"

#include <QList>
#include <QString>

class CommandDispatcher;
class CommandHost;
class HolidayEngine;
struct CommandContext;
class QWidget;

// What printing needs of the program beyond a command's context: the phone book's
// print options of the main settings and the holidays the calendar pages mark.
class PrintCommandHost
{
public:
    virtual ~PrintCommandHost() = default;

    virtual DialogPrint::PhonePrintOptions phonePrintOptions() const = 0;
    // Null when the program has no holidays.
    virtual HolidayEngine *holidayEngine() const = 0;
};

// File > Print (and the phone book's mail merge, which prints too) and File > Manage
// Page Sizes. The rows keep the one list of page setups of all documents: read once
// from its settings file, and written whole after every change.
class PrintCommands
{
public:
    // The settings file of the page setups in the configuration folder.
    static QString paperIniPath();

    void registerRows(CommandDispatcher &dispatcher, CommandHost &host, PrintCommandHost &printHost);

    // Fills the list from the file, or with the built-in sizes when it holds none.
    void loadPageSetups();
    const QList<PageSetup> &pageSetups() const { return m_pageSetups; }
    // Edits the entry at index in the page setup dialog (over parent, else the
    // window) and stores the list when the dialog is accepted; false without a dialog
    // for an index outside the list, or when nothing changed.
    bool editPageSetup(int index, QWidget *parent, bool withEnvelopes);

private:
    // Writes the whole list; false, after a warning, when the file refused it (the
    // list stays in effect for this run).
    bool savePageSetups();
    void managePageSetups();
    void print(PrintCommandHost &printHost, const CommandContext &context);

    QList<PageSetup> m_pageSetups;
    CommandHost *m_host = nullptr;
};
