#include "printing/ui/printdocumentbuilder.h"

#include "model/larkmodel.h"
#include "platform/dialogs/nativefiledialog.h"
#include "printing/printcalendar.h"
#include "printing/printcalendarhtml.h"
#include "printing/printcalendarpages.h"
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

constexpr quint64 kAppointmentsFolder = 4;

QString tr(const char *text)
{
    return QCoreApplication::translate("PrintDocumentBuilder", text);
}

QString isoDate(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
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
    m_painter = {};
    m_pageOptions = {};
    if (!m_dialog || !source.model || (m_mode != DialogPrint::CalendarMode && !source.hasView))
        return false;
    const DialogPrint &d = *m_dialog;
    const LarkModel &model = *source.model;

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
    input.dateText = source.dateText;
    m_itemCount = int(input.rows.size());

    const QFont font = d.printFont();
    const int fontSize = font.pointSize() >= 1 ? font.pointSize() : 10;
    m_html.reserve(qsizetype(std::max<qsizetype>(1, input.columns.size() + 1))
                       * std::max<qsizetype>(1, input.rows.size()) * 96
                   + 8192);
    m_html += printStyleSheet(font.family(), fontSize);
    m_html += printHeaderHtml(d.headerFooter());
    const QDateTime now = QDateTime::currentDateTime();
    const QString footer = printFooterHtml(d.headerFooter(), now);
    m_pageOptions.pageNumbers = d.headerFooter().footerPageNumber;
    m_pageOptions.footerFamily = d.headerFooter().footerFontFamily;
    m_pageOptions.footerPointSize = d.headerFooter().footerFontSize;

    // A fresh log for every run; the painted pages keep it while they repaint.
    m_log = std::make_shared<PrintDebugLog>();
    m_log->open();

    const PhoneForm *form = m_mode == DialogPrint::PhoneBookMode ? model.activePhoneForm() : nullptr;
    if (m_mode == DialogPrint::CalendarMode) {
        buildCalendar(source, fontSize, printPaintedFooter(d.headerFooter(), now));
    } else if (form) {
        PhoneCardInput cards;
        cards.rows = source.rows;
        cards.form = form;
        cards.style = d.phoneStyle();
        cards.newPagePerLetter = d.newPagePerLetter();
        cards.fontSize = fontSize;
        cards.footerHtml = footer;
        appendPhoneCards(m_html, model, cards);
        m_pageOptions.keepTogetherState = kKeepTogetherState;
    } else {
        appendOutlineTable(m_html, model, input);
        m_pageOptions.repeatHeadingRow = true;
    }

    m_html += footer;
    m_html += QLatin1String("</body></html>");
    return true;
}

void PrintDocumentBuilder::buildCalendar(const PrintSource &source, int fontSize, const QString &paintedFooter)
{
    const DialogPrint &d = *m_dialog;
    const LarkModel &model = *source.model;
    const int format = d.calendarFormat();
    const QDate from = d.fromDate();
    const QDate to = d.toDate();
    const PrintCalendarSelection selection = gatherCalendarPrintItems(model, {from, to, d.calendarSections()});
    m_itemCount = int(selection.appointments.size() + selection.ticklers.size());
    QFont font = d.printFont();
    font.setPointSize(fontSize);

    if (format == 3) {
        auto year = std::make_shared<YearPageInput>();
        year->year = from.year();
        // Every day an item shows on is marked, the days of a multi-day value
        // too.
        for (const QList<quint64> *list : {&selection.appointments, &selection.ticklers})
            for (quint64 gid : *list) {
                const PrintDaySpan days = selection.daysOf(gid);
                for (QDate date = days.first; date.isValid() && date <= days.last; date = date.addDays(1))
                    if (date.year() == year->year)
                        year->markedDates.insert(date);
            }
        if (source.holidayDates)
            year->holidayDates = source.holidayDates(year->year);
        year->font = font;
        year->fontSize = fontSize;
        year->footer = paintedFooter;
        year->log = m_log;
        m_painter = [year](QPrinter *printer) { return paintYearAtAGlance(*year, printer); };
        return;
    }

    PrintCalendarEntries appointments;
    PrintCalendarEntries ticklers;
    AppointmentLoadContext context;
    context.dateOf = &selection.dateOf;
    context.model = &model;
    context.log = m_log.get();
    context.spanOf = &selection.spanOf;
    loadAppointmentEntries(context, selection.appointments, kAppointmentsFolder, appointments);
    appendTicklerEntries(model, selection, ticklers);

    int startHour = 8;
    int slotMinutes = 60;
    if (source.hasCalendarView) {
        startHour = source.calendarStartHour;
        slotMinutes = source.calendarSlotMinutes;
        m_log->writeLine(QStringLiteral("[print/day] calendarView found \u2014 startOfDay=%1 slotInterval=%2")
                             .arg(QString::number(startHour), QString::number(slotMinutes)));
    } else {
        m_log->writeLine(QStringLiteral("[print/day] NO calendarView \u2014 using defaults"));
    }
    if (startHour < 0 || startHour > 23)
        startHour = 8;
    if (slotMinutes < 10 || slotMinutes > 60 || 60 % slotMinutes != 0)
        slotMinutes = 60;
    const int subdivisions = 60 / slotMinutes;
    m_log->writeLine(QStringLiteral("[print/day] resolved startHour=%1 slotInterval=%2 subdivs=%3 calFmt=%4 from=%5 to=%6")
                         .arg(QString::number(startHour), QString::number(slotMinutes), QString::number(subdivisions),
                              QString::number(format), isoDate(from), isoDate(to)));
    m_log->writeLine(QStringLiteral("[print/day] gathered appts=%1 ticklers=%2")
                         .arg(QString::number(selection.appointments.size()), QString::number(selection.ticklers.size())));

    // The range, its entries and the page's look, the same for every format.
    const auto fill = [&](CalendarRangePageInput &input) {
        input.from = from;
        input.to = to;
        input.appointments = std::move(appointments);
        input.ticklers = std::move(ticklers);
        input.font = font;
        input.fontSize = fontSize;
        input.footer = paintedFooter;
        input.log = m_log;
    };
    switch (format) {
    case 0: {
        m_log->writeLine(QStringLiteral("[print/day] entering Day-at-a-Glance QPainter branch"));
        auto day = std::make_shared<DayPageInput>();
        fill(*day);
        day->startHour = startHour;
        day->slotMinutes = slotMinutes;
        day->subdivisions = subdivisions;
        m_painter = [day](QPrinter *printer) { return paintDayAtAGlance(*day, printer); };
        break;
    }
    case 1: {
        m_log->writeLine(QStringLiteral("[print/week] entering Week-at-a-Glance QPainter branch"));
        auto week = std::make_shared<WeekPageInput>();
        fill(*week);
        m_painter = [week](QPrinter *printer) { return paintWeekAtAGlance(*week, printer); };
        break;
    }
    case 2: {
        // Painted like the other calendar pages: laying out a year of
        // rich-text month tables took the longest of any print.
        m_log->writeLine(QStringLiteral("[print/month] entering Month-at-a-Glance QPainter branch"));
        auto month = std::make_shared<MonthPageInput>();
        fill(*month);
        month->today = QDate::currentDate();
        m_painter = [month](QPrinter *printer) { return paintMonthAtAGlance(*month, printer); };
        break;
    }
    default: break;
    }
}

bool PrintDocumentBuilder::paint(QPrinter *printer) const
{
    if (!printer)
        return false;
    if (m_painter)
        return m_painter(printer) && printer->printerState() != QPrinter::Error;
    return printHtmlDocument(printer, m_html, m_pageOptions);
}

void PrintDocumentBuilder::run(int target)
{
    const PrintSource source = m_host.source ? m_host.source() : PrintSource();
    if (!build(source))
        return;
    const PrintPageLayout layout = printPageLayoutFor(printPageSetup(source.pageSetups, m_dialog->pageSetupIndex()));
    const QString html = m_html;
    const std::function<bool(QPrinter *)> painted = m_painter;
    const PrintPainter paint = painted ? PrintPainter([painted](QPrinter *printer) { painted(printer); })
                                       : htmlDocumentPainter(html, m_pageOptions);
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
            printed = painted ? painted(&printer) && printer.printerState() != QPrinter::Error
                              : printHtmlDocument(&printer, html, m_pageOptions);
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
