#pragma once

class CommandDispatcher;
class CommandHost;
class LarkFileWindow;
class QColor;

// What File > Database > Import... needs of the window beyond a command's context.
class CsvImportHost
{
public:
    virtual ~CsvImportHost() = default;

    // The options' alternate row colour, which the wizard's preview uses.
    virtual QColor alternateRowColor() const = 0;
    // The window's document got new folders: the window's folder lists show them.
    virtual void foldersChanged(LarkFileWindow *window) = 0;
};

// File > Database > Import...: a CSV, tab-separated or fixed-width text file read
// through the "Import Wizard" into the active document, one top-level item per row
// and a text value per further column, the folders of those columns shown as columns
// of the current notepad, all as one Edit > Undo step.
void registerCsvImportCommands(CommandDispatcher &dispatcher, CommandHost &host, CsvImportHost &csv);
