// Edit > Copy, Cut, Paste and their Extend variants: their rows live with the
// clipboard's commands; the window keeps its named slots as dispatches.

#include "app/mainwindow.h"

#include "commands/commandids.h"
#include "storage/larkdocument.h"
#include "views/grid/larkgridcore.h"

void MainWindow::onCopy()
{
    dispatchCommand(CommandIds::ED_COPY);
}

void MainWindow::onCopyNoSubitem()
{
    dispatchCommand(CommandIds::ED_COPY_NOSUBITEM);
}

void MainWindow::onCopyWithColumns()
{
    dispatchCommand(CommandIds::ED_COPY_COLS);
}

void MainWindow::onCopyCSV()
{
    dispatchCommand(CommandIds::ED_COPY_CSV);
}

void MainWindow::onCopyHTML()
{
    dispatchCommand(CommandIds::ED_COPY_HTML);
}

void MainWindow::onCopyRTF()
{
    dispatchCommand(CommandIds::ED_COPY_RTF);
}

void MainWindow::onCopyMarkdown()
{
    dispatchCommand(CommandIds::ED_COPY_MD);
}

void MainWindow::onCopyHTMLToFile()
{
    dispatchCommand(CommandIds::ED_COPY_HTML_FILE);
}

void MainWindow::onCopyRTFToFile()
{
    dispatchCommand(CommandIds::ED_COPY_RTF_FILE);
}

void MainWindow::onCopyMarkdownToFile()
{
    dispatchCommand(CommandIds::ED_COPY_MD_FILE);
}

void MainWindow::onCut()
{
    dispatchCommand(CommandIds::ED_CUT);
}

void MainWindow::onPaste()
{
    dispatchCommand(CommandIds::ED_PASTE);
}

void MainWindow::onPasteBlock()
{
    dispatchCommand(CommandIds::ED_PASTE_BLOCK);
}

void MainWindow::onPasteWithColumns()
{
    dispatchCommand(CommandIds::ED_PASTE_COLS);
}

void MainWindow::onPasteMarkdown(bool withOutline)
{
    dispatchCommand(withOutline ? CommandIds::ED_PASTE_MD_OUTLINE : CommandIds::ED_PASTE_MD);
}

void MainWindow::onPasteRTF(bool withOutline)
{
    dispatchCommand(withOutline ? CommandIds::ED_PASTE_RTF_OUTLINE : CommandIds::ED_PASTE_RTF);
}

void MainWindow::onPasteOpml(bool withOutline)
{
    dispatchCommand(withOutline ? CommandIds::ED_PASTE_OPML_OUTLINE : CommandIds::ED_PASTE_OPML);
}

void MainWindow::onPasteSpecial()
{
    dispatchCommand(CommandIds::PASTE_SPECIAL);
}

LarkGridCore *MainWindow::cutSourceView() const
{
    return m_clipboard.cutMemory().sourceView;
}

LarkDocument *MainWindow::cutDocument() const
{
    return m_clipboard.cutMemory().document;
}
