#include "printing/ui/printdelivery.h"

#include "platform/dialogs/nativefiledialog.h"
#include "printing/printhtmlpages.h"
#include "printing/printpagelayout.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QToolBar>

#include <memory>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PrintPreview", text);
}

bool containsAny(const QString &key, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (key.contains(QLatin1String(w)))
            return true;
    return false;
}

} // namespace

void applyPrintPageLayout(QPrinter *printer, const PrintPageLayout &layout)
{
    if (!printer)
        return;
    printer->setPageSize(layout.pageSize);
    printer->setPageOrientation(layout.orientation);
    printer->setPageLayout(layout.pageLayout());
}

namespace {

// Lays the document out for the printer's page (reading the HTML first when it
// has not been read yet) and prints it page by page.
bool printDocumentOn(QPrinter *printer, QTextDocument &document, const QString *html,
                     const HtmlPageOptions &options)
{
    if (!printer)
        return false;
    if (html)
        document.setHtml(*html);
    if (!paintHtmlDocumentPages(document, printer, options))
        return false;
    return printer->printerState() != QPrinter::Error;
}

} // namespace

bool printHtmlDocument(QPrinter *printer, const QString &html, const HtmlPageOptions &options)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    return printDocumentOn(printer, document, &html, options);
}

PrintPainter htmlDocumentPainter(const QString &html, const HtmlPageOptions &options)
{
    auto document = std::make_shared<QTextDocument>();
    document->setDocumentMargin(0);
    auto read = std::make_shared<bool>(false);
    return [document, read, html, options](QPrinter *printer) {
        const bool first = !*read;
        *read = true;
        printDocumentOn(printer, *document, first ? &html : nullptr, options);
    };
}

bool exportPrintPdf(const QString &path, const PrintPainter &paint, const PrintPainter &applyLayout, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo target(path);
    // A name beside the target, so that the finished file only has to be
    // renamed. The name is only reserved here: the printer creates the file,
    // with the permissions any new file of the user gets.
    QString partPath;
    {
        QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                               + QStringLiteral(".XXXXXX"));
        if (!reserve.open())
            return fail(reserve.errorString());
        partPath = reserve.fileName();
    }
    struct RemovePart
    {
        QString path;
        ~RemovePart()
        {
            if (!path.isEmpty())
                QFile::remove(path);
        }
    } removePart{partPath};

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(partPath);
    if (applyLayout)
        applyLayout(&printer);
    if (paint)
        paint(&printer);
    if (printer.printerState() == QPrinter::Error)
        return fail(QStringLiteral("the printer reported an error"));
    if (QFileInfo(partPath).size() <= 0)
        return fail(QStringLiteral("nothing was written"));
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return fail(QStringLiteral("the earlier file cannot be replaced"));
    if (!QFile::rename(partPath, path))
        return fail(QStringLiteral("the file cannot be put in place"));
    removePart.path.clear();
    return true;
}

QString proposedPdfName(const QString &documentPath)
{
    if (documentPath.isEmpty())
        return QStringLiteral("preview.pdf");
    return QFileInfo(documentPath).completeBaseName() + QStringLiteral(".pdf");
}

QString previewActionKey(const QAction *action)
{
    if (!action)
        return QString();
    QString key = action->text() + QLatin1Char(' ') + action->iconText() + QLatin1Char(' ') + action->toolTip();
    key.remove(QLatin1Char('&'));
    return key.toLower();
}

QString previewIconFor(const QString &key)
{
    const bool page = key.contains(QLatin1String("page"));
    if (key.contains(QLatin1String("zoom in")))
        return QStringLiteral(":/img/Zoom-In.png");
    if (key.contains(QLatin1String("zoom out")))
        return QStringLiteral(":/img/Zoom-Out.png");
    if (key.contains(QLatin1String("first")))
        return QStringLiteral(":/img/mm-First.png");
    if (containsAny(key, {"previous", "prev"}))
        return QStringLiteral(":/img/mm-Previous.png");
    if (key.contains(QLatin1String("next")))
        return QStringLiteral(":/img/mm-Play.png");
    if (key.contains(QLatin1String("last")))
        return QStringLiteral(":/img/mm-Last.png");
    if (key.contains(QLatin1String("landscape")))
        return QStringLiteral(":/img/Landscape.png");
    if (key.contains(QLatin1String("portrait")))
        return QStringLiteral(":/img/Portrait.png");
    if (key.contains(QLatin1String("single")) && page)
        return QStringLiteral(":/img/View One Page.png");
    if (containsAny(key, {"facing", "two"}) && page)
        return QStringLiteral(":/img/View Two Pages.png");
    if (containsAny(key, {"all", "overview"}))
        return QStringLiteral(":/img/View Four Pages.png");
    if (key.contains(QLatin1String("fit")) && key.contains(QLatin1String("width")))
        return QStringLiteral(":/img/View-Page Width.png");
    if (key.contains(QLatin1String("fit")) && (page || key.contains(QLatin1String("window"))))
        return QStringLiteral(":/img/View-Fit To Window.png");
    if (key.contains(QLatin1String("print")) && !key.contains(QLatin1String("preview")))
        return QStringLiteral(":/img/docprint.png");
    return QString();
}

void restylePreviewToolBar(QToolBar *toolBar)
{
    if (!toolBar)
        return;
    for (QAction *action : toolBar->actions()) {
        const QString icon = previewIconFor(previewActionKey(action));
        // An icon this build does not carry leaves the preview's own.
        if (!icon.isEmpty() && QFile::exists(icon))
            action->setIcon(QIcon(icon));
    }
}

void showPrintPreview(const PrintPreviewHost &host, QPrinter *printer, const PrintPainter &paint,
                      const PrintPainter &applyLayout)
{
    QPrintPreviewDialog dialog(printer, host.parent);
    dialog.setWindowTitle(tr("Print Preview"));
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *p) {
        if (paint)
            paint(p);
    });
    if (QToolBar *toolBar = dialog.findChild<QToolBar *>()) {
        restylePreviewToolBar(toolBar);
        toolBar->addSeparator();
        QAction *pdf = toolBar->addAction(QIcon(QStringLiteral(":/img/docpdf.png")), tr("Export PDF..."));
        QObject::connect(pdf, &QAction::triggered, &dialog, [&] {
            const QString documentFolder =
                host.documentPath.isEmpty() ? QString() : QFileInfo(host.documentPath).absolutePath();
            const QString proposal = documentFolder.isEmpty()
                ? proposedPdfName(host.documentPath)
                : QDir(documentFolder).filePath(proposedPdfName(host.documentPath));
            const QString path = chooseSaveFileName(&dialog, tr("Export PDF"), proposal, tr("PDF Files (*.pdf)"));
            if (path.isEmpty())
                return;
            // The orientation chosen in the preview wins over the page setup's.
            const QPageLayout::Orientation orientation = printer->pageLayout().orientation();
            auto layoutThenTurn = [&](QPrinter *pdfPrinter) {
                if (applyLayout)
                    applyLayout(pdfPrinter);
                QPageLayout turned = pdfPrinter->pageLayout();
                turned.setOrientation(orientation);
                pdfPrinter->setPageOrientation(orientation);
                pdfPrinter->setPageLayout(turned);
            };
            QString error;
            if (!exportPrintPdf(path, paint, layoutThenTurn, &error)) {
                DialogMessage::warning(&dialog, tr("Export PDF"),
                                       tr("Could not write the PDF file %1.")
                                           .arg(DialogMessage::escaped(QDir::toNativeSeparators(path))),
                                       DialogMessage::Ok);
                return;
            }
            if (host.showStatus)
                host.showStatus(tr("Exported PDF: %1").arg(QFileInfo(path).fileName()), 5000);
        });
        QAction *close = toolBar->addAction(QIcon(QStringLiteral(":/img/taskcancel.png")), tr("Close"));
        QObject::connect(close, &QAction::triggered, &dialog, &QDialog::close);
    }
    dialog.resize(1100, 800);
    dialog.exec();
}
