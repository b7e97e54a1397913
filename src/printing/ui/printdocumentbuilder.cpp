#include "printing/ui/printdocumentbuilder.h"

#include "platform/dialogs/nativefiledialog.h"
#include "printing/printdebuglog.h"
#include "printing/printdocument.h"
#include "printing/printpagelayout.h"
#include "printing/ui/dialogprint.h"
#include "printing/ui/printdelivery.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PrintDocumentBuilder", text);
}

} // namespace

PrintDocumentBuilder::PrintDocumentBuilder(const DialogPrint *dialog, int mode, PrintBuilderHost host)
    : m_dialog(dialog)
    , m_mode(mode)
    , m_host(std::move(host))
{
}

bool PrintDocumentBuilder::build(const PrintSource &source)
{
    m_html.clear();
    m_itemCount = 0;
    if (!m_dialog || !source.model || (m_mode != DialogPrint::CalendarMode && !source.hasView))
        return false;
    const DialogPrint &d = *m_dialog;

    OutlinePrintInput input;
    input.notepad = m_mode != DialogPrint::PhoneBookMode;
    if (m_mode == DialogPrint::PhoneBookMode) {
        input.rows = source.rows;
        input.levelLimit = d.phoneLimitLevel() ? d.phoneMaxLevel() : 999;
        input.printIcons = d.phonePrintIcons();
    } else if (m_mode == DialogPrint::NotepadMode) {
        input.printingAll = d.printAllItems() || !source.hasSelection;
        input.rows = input.printingAll ? source.rows : source.selectedItems;
        if (d.printColumns())
            input.columns = source.columns;
        input.levelLimit = d.itemsOnlyToLevel() ? d.maxLevel() : 999;
        input.printIcons = d.printItemIcons();
        input.skipHiddenSubs = d.skipHiddenSubs();
    }
    input.folderOfRow = source.folderOfRow;
    input.itemLabel = source.itemLabel;
    m_itemCount = int(input.rows.size());

    const QFont font = d.printFont();
    const int fontSize = font.pointSize() >= 1 ? font.pointSize() : 10;
    m_html.reserve(qsizetype(std::max<qsizetype>(1, input.columns.size() + 1))
                       * std::max<qsizetype>(1, input.rows.size()) * 96
                   + 8192);
    m_html += printStyleSheet(font.family(), fontSize);
    m_html += printHeaderHtml(d.headerFooter());
    const QString footer = printFooterHtml(d.headerFooter(), QDateTime::currentDateTime());

    PrintDebugLog log;
    log.open();

    // The calendar's pages and the phone book's cards have bodies of their own;
    // until they are built, the phone book prints as an outline and the
    // calendar as the frame alone.
    if (m_mode != DialogPrint::CalendarMode)
        appendOutlineTable(m_html, *source.model, input);

    m_html += footer;
    m_html += QLatin1String("</body></html>");
    return true;
}

void PrintDocumentBuilder::run(int target)
{
    const PrintSource source = m_host.source ? m_host.source() : PrintSource();
    if (!build(source))
        return;
    const PrintPageLayout layout = printPageLayoutFor(printPageSetup(source.pageSetups, m_dialog->pageSetupIndex()));
    const QString html = m_html;
    const PrintPainter paint = htmlDocumentPainter(html);
    const PrintPainter applyLayout = [layout](QPrinter *printer) { applyPrintPageLayout(printer, layout); };

    switch (target) {
    case DialogPrint::Preview: {
        QPrinter printer(QPrinter::HighResolution);
        applyLayout(&printer);
        PrintPreviewHost preview;
        preview.parent = m_host.parent;
        preview.documentPath = source.documentPath;
        preview.showStatus = m_host.showStatus;
        showPrintPreview(preview, &printer, paint, applyLayout);
        break;
    }
    case DialogPrint::ExportPdf: {
        const QString folder = source.documentPath.isEmpty() ? QString() : QFileInfo(source.documentPath).absolutePath();
        const QString name = proposedPdfName(source.documentPath);
        const QString path = chooseSaveFileName(m_host.parent, tr("Export PDF"),
                                                folder.isEmpty() ? name : QDir(folder).filePath(name),
                                                tr("PDF Files (*.pdf)"));
        if (path.isEmpty())
            return;
        if (!exportPrintPdf(path, paint, applyLayout)) {
            DialogMessage::warning(m_host.parent, tr("Export PDF"),
                                   tr("Could not write the PDF file %1.")
                                       .arg(DialogMessage::escaped(QDir::toNativeSeparators(path))),
                                   DialogMessage::Ok);
            return;
        }
        if (m_host.showStatus)
            m_host.showStatus(tr("Exported PDF: %1").arg(QFileInfo(path).fileName()), 5000);
        break;
    }
    case DialogPrint::Print: {
        const QString name = m_dialog->printerName();
        if (name.isEmpty())
            return;
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        bool printed = false;
        if (!info.isNull()) {
            QPrinter printer(info, QPrinter::HighResolution);
            applyLayout(&printer);
            printer.setCopyCount(m_dialog->copies());
            printed = printHtmlDocument(&printer, html);
        }
        if (!printed) {
            DialogMessage::warning(m_host.parent, tr("Print"),
                                   tr("Could not print to %1.").arg(DialogMessage::escaped(name)), DialogMessage::Ok);
            return;
        }
        if (m_host.showStatus)
            m_host.showStatus(tr("Printed %1 items to %2").arg(QString::number(m_itemCount), name), 5000);
        break;
    }
    default: break;
    }
}
