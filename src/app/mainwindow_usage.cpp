#include "app/mainwindow.h"

#include "platform/memorystatus.h"
#include "settings/dialogs/dialogusage.h"
#include "settings/dialogs/usagereport.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QMdiArea>
#include <QThread>

QString MainWindow::usageReportHtml() const
{
    UsageSystemFigures figures;
    figures.cpuCores = QThread::idealThreadCount();
    SystemMemoryStatus system;
    if (querySystemMemoryStatus(&system))
        figures.systemMemory = system;
    ProcessMemoryStatus process;
    if (queryProcessMemoryStatus(&process))
        figures.processMemory = process;
    figures.openDocuments = int(m_mdiArea->subWindowList().size());

    QString html;
    appendUsageSystemTable(html, figures);
    // fileWindows() keeps the order in which the windows were made.
    for (const LarkFileWindow *window : fileWindows()) {
        const LarkDocument *document = window->document();
        if (!document || !document->isOpen())
            continue;
        appendDocumentUsage(html, document->connection(), window->filePath());
    }
    return html;
}

void MainWindow::onUsage()
{
    DialogUsage dialog(usageReportHtml(), this);
    dialog.exec();
}
