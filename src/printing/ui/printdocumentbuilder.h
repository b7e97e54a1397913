#pragma once

#include "model/larkgid.h"
#include "printing/pagesetup.h"
#include "printing/printhtmlpages.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class DialogPrint;
class LarkModel;
class PrintDebugLog;
class QPrinter;
class QWidget;

// What a print is made of, read afresh for every run: the model and what the
// view to print shows of it.
struct PrintSource
{
    const LarkModel *model = nullptr; // null: nothing to print
    bool hasView = false;
    QList<quint64> rows;          // the view's rows, sentinels included
    bool hasSelection = false;
    QList<quint64> selectedItems; // the selected rows' items in row order
    QList<LarkGid> columns;       // the view's folder columns in order
    std::function<LarkGid(int row)> folderOfRow;
    std::function<QString(LarkGid item)> itemLabel;
    // The text the view shows for an item's date value; empty: the print's
    // own form of the folder's date format.
    std::function<QString(LarkGid item, LarkGid folder, const QString &value)> dateText;
    bool hasPhoneForm = false;
    QString documentPath;
    QList<PageSetup> pageSetups;
    // The panel's calendar view, whose day settings the Day page takes.
    bool hasCalendarView = false;
    int calendarStartHour = 8;
    int calendarSlotMinutes = 60;
    // The dates of the holidays of a year; empty without a holiday engine.
    std::function<QSet<QDate>(int year)> holidayDates;
};

// What the builder tells the rest of the program, and asks of it.
struct PrintBuilderHost
{
    QWidget *parent = nullptr;
    std::function<PrintSource()> source;
    std::function<void(const QString &text, int timeoutMs)> showStatus;
};

// Turns what the user sees into one print job and delivers it to a printer, a
// PDF file or the preview window. The print command runs it once for every
// preview the print dialog asks for and once when the dialog is accepted; each
// run builds the document afresh from the model and the dialog's settings.
class PrintDocumentBuilder
{
public:
    PrintDocumentBuilder(const DialogPrint *dialog, int mode, PrintBuilderHost host);

    // target: DialogPrint::Print, ExportPdf or Preview.
    void run(int target);

    // The document the last run built, and the number of entries it printed.
    // A painted calendar page has no HTML: isPainted, and paint draws it.
    const QString &html() const { return m_html; }
    int itemCount() const { return m_itemCount; }
    bool isPainted() const { return bool(m_painter); }
    // What the pages of the last run's HTML document get besides it.
    const HtmlPageOptions &pageOptions() const { return m_pageOptions; }
    // Draws the last run's print on printer; false when painting could not
    // begin or the printer ended in its error state.
    bool paint(QPrinter *printer) const;

    // Builds the document of one run without delivering it; false when there
    // is nothing to print (no view outside calendar mode).
    bool build(const PrintSource &source);

private:
    void buildCalendar(const PrintSource &source, int fontSize, const QString &paintedFooter);

    const DialogPrint *m_dialog = nullptr;
    int m_mode = 0;
    PrintBuilderHost m_host;
    QString m_html;
    int m_itemCount = 0;
    std::function<bool(QPrinter *)> m_painter;
    HtmlPageOptions m_pageOptions;
    std::shared_ptr<PrintDebugLog> m_log;
};
