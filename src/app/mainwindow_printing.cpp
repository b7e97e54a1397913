// File > Print and File > Manage Page Sizes: their rows and the page setups live with
// the print commands; the window keeps its named slots as dispatches and hands them
// the phone book's print options.

#include "app/mainwindow.h"

#include "commands/commandids.h"

bool MainWindow::editPageSetup(int index, QWidget *parent, bool withEnvelopes)
{
    return m_printing.editPageSetup(index, parent, withEnvelopes);
}

DialogPrint::PhonePrintOptions MainWindow::phonePrintOptions() const
{
    DialogPrint::PhonePrintOptions options;
    options.newPagePerLetter = m_options.phnNewPagePerLetter;
    options.swapNames = m_options.phnSwapNames;
    options.bothAddresses = m_options.phnBothAddresses;
    options.limitLevel = m_options.phnLimitLevel;
    options.maxLevel = m_options.phnMaxLevel;
    options.skipHidden = m_options.phnSkipHidden;
    options.printIcons = m_options.phnPrintIcons;
    return options;
}

void MainWindow::onManagePageSetups()
{
    dispatchCommand(CommandIds::FI_PAGESETUPS);
}

void MainWindow::onPrint()
{
    dispatchCommand(CommandIds::FI_PRINT);
}
