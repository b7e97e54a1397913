#pragma once

#include "printing/printhtmlpages.h"

#include <QString>

#include <functional>

class QAction;
class QPrinter;
class QToolBar;
class QWidget;
struct PrintPageLayout;

// Where a finished print goes: a printer, a PDF file or the preview window.

// Draws a whole print on a printer.
using PrintPainter = std::function<void(QPrinter *printer)>;

// Puts the job's paper, orientation and margins on the printer; nothing for a
// null printer.
void applyPrintPageLayout(QPrinter *printer, const PrintPageLayout &layout);

// Prints an HTML document on the printer, broken into pages of the printer's
// page rectangle, each painted with what options add. False when the printer
// could not be painted on or ended in its error state.
bool printHtmlDocument(QPrinter *printer, const QString &html, const HtmlPageOptions &options = {});

// The same as a painter that reads the HTML once and keeps the document, so
// that the preview's repaints (another orientation, another page setup) only
// lay it out again.
PrintPainter htmlDocumentPainter(const QString &html, const HtmlPageOptions &options = {});

// Writes the print into a PDF file at path. The file is written beside the
// target first and replaces it only once it is complete, so a failed export
// leaves an earlier file as it was. False, with a sentence in *error, when
// painting did not begin, the printer ended in its error state, or the file
// came out missing or empty.
bool exportPrintPdf(const QString &path, const PrintPainter &paint, const PrintPainter &applyLayout,
                    QString *error = nullptr);

// The PDF name proposed for a document: its file name without the last
// extension and ".pdf"; "preview.pdf" without a document.
QString proposedPdfName(const QString &documentPath);

// The preview window's link to the rest of the program.
struct PrintPreviewHost
{
    QWidget *parent = nullptr;
    QString documentPath; // proposes the PDF name; may be empty
    std::function<void(const QString &text, int timeoutMs)> showStatus;
};

// Runs the preview window modally on printer (high resolution, with the job's
// layout applied); its pages are drawn by paint. "Export PDF..." writes the
// previewed print in the orientation chosen in the preview.
void showPrintPreview(const PrintPreviewHost &host, QPrinter *printer, const PrintPainter &paint,
                      const PrintPainter &applyLayout);

// The toolbar of the preview in the program's icons, and how an action is
// recognised: its text, icon text and tool tip in lower case without "&".
void restylePreviewToolBar(QToolBar *toolBar);
QString previewActionKey(const QAction *action);
// The resource of the icon an action key gets; empty when it keeps its own.
QString previewIconFor(const QString &key);
