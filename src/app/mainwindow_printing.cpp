/*
 * Keeps the list of page setups, in memory and in a settings file, and runs the print dialog for
 * whatever has the focus. Page setups are edited on copies and reach m_pageSetups only after their
 * dialog is accepted; each such change is then saved at once. Printing first works out the window,
 * panel, view and mode, then gives the builder a callback that gathers the print data afresh for
 * each preview or print. That callback follows the view and the panel through guarded pointers.
 */
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "holidays/holidayengine.h"
#include "platform/settingspaths.h"
#include "printing/ui/dialogpagesetup.h"
#include "printing/ui/dialogprint.h"
#include "printing/ui/printdocumentbuilder.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "views/grid/foldercells.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

void MainWindow::registerPrintingCommandRows()
{
    m_dispatcher.setRow(CommandIds::FI_PAGESETUPS, [this] { onManagePageSetups(); });
    m_dispatcher.setRow(CommandIds::FI_PRINT, [this] { onPrint(); });
    // Mail merge opens the same print dialog; the mode comes from the focus and the panel, not
    // from the command.
    m_dispatcher.setRow(CommandIds::PHN_MAIL_MERGE, [this] { onPrint(); });
}

QString MainWindow::paperIniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_paper.ini"));
}

void MainWindow::loadPageSetups()
{
    m_pageSetups = readPageSetups(paperIniPath());
}

// A failed write leaves m_pageSetups as it is, so the changes can still be used and a later call
// can try again.
bool MainWindow::savePageSetups()
{
    const QString path = paperIniPath();
    if (writePageSetups(path, m_pageSetups))
        return true;
    DialogMessage::warning(this, tr("Page Setup"),
                           tr("Could not save the page sizes to %1. The changes stay until Larkspan closes.")
                               .arg(DialogMessage::escaped(QDir::toNativeSeparators(path))),
                           DialogMessage::Ok);
    return false;
}

// Returns true once the user has confirmed a valid entry, even if writing the file failed;
// savePageSetups reports that failure itself.
bool MainWindow::editPageSetup(int index, QWidget *parent, bool withEnvelopes)
{
    if (index < 0 || index >= m_pageSetups.size())
        return false;
    // The dialog works on a copy, so Cancel leaves the list entry unchanged.
    PageSetup setup = m_pageSetups.at(index);
    if (!execPageSetupDialog(parent ? parent : this, setup, withEnvelopes))
        return false;
    m_pageSetups[index] = setup;
    savePageSetups();
    return true;
}

void MainWindow::onManagePageSetups()
{
    // The handlers change a working copy in step with the rows, and every change
    // goes into the list and the file at once: Cancel takes nothing back.
    QList<PageSetup> work = m_pageSetups;
    QStringList names;
    names.reserve(work.size());
    for (const PageSetup &setup : std::as_const(work))
        names.append(setup.name);

    DialogManageList::Config config;
    config.title = tr("Manage Page Setups");
    config.prompt = tr("Page Setups");
    config.canNew = true;
    config.canEdit = true;
    config.allowDeleteAll = true;
    config.editOnDoubleClick = true;
    config.width = 380;
    config.height = 280;
    DialogManageList dialog(config, names, this);

    // Remembers whether the last write succeeded; it starts as true because nothing is owed before
    // the first change.
    bool stored = true;
    // Copies the whole working list over the program's list before saving, so each handler must
    // finish its change to work first.
    auto store = [this, &work, &stored] {
        m_pageSetups = work;
        stored = savePageSetups();
    };
    // The new setup joins the list only after its own dialog is accepted; an empty string means no
    // row is to be added.
    dialog.newHandler = [&]() -> QString {
        PageSetup setup;
        setup.name = tr("New Page Setup");
        if (!execPageSetupDialog(&dialog, setup, true))
            return QString();
        work.append(setup);
        store();
        return setup.name;
    };
    dialog.editHandler = [&](int row, const QString &) -> QString {
        if (row < 0 || row >= work.size())
            return QString();
        PageSetup setup = work.at(row);
        if (!execPageSetupDialog(&dialog, setup, true))
            return QString();
        // The row is replaced only after acceptance, and the name returned is the one the dialog
        // left in the setup, which may differ from the old one.
        work[row] = setup;
        store();
        return setup.name;
    };
    dialog.deleteHandler = [&](int row) {
        if (row >= 0 && row < work.size())
            work.removeAt(row);
        store();
        return true;
    };
    // Rows outside the list are not swapped, as swapItemsAt needs two valid positions.
    dialog.moveHandler = [&](int from, int to) {
        if (from >= 0 && to >= 0 && from < work.size() && to < work.size())
            work.swapItemsAt(from, to);
        store();
    };
    // OK stores the list once more only where a save is still owed, so that
    // looking at the built-in sizes writes no file.
    if (dialog.exec() == QDialog::Accepted && (!stored || work != m_pageSetups))
        store();
}

namespace {

// What the print reads of a view, taken at the moment of each run.
PrintSource printSourceOf(LarkDocument *document, LarkGridCore *grid, const QString &documentPath)
{
    // The source is filled in stages: without a document it stays at its defaults, and without a
    // grid it carries the model, path and phone form but no rows or columns.
    PrintSource source;
    if (!document)
        return source;
    source.model = &document->model();
    source.documentPath = documentPath;
    source.hasPhoneForm = document->model().activePhoneForm() != nullptr;
    if (!grid)
        return source;
    source.hasView = true;
    // Row ids are copied in the grid's present order, so the print follows what the view shows at
    // that moment.
    source.rows.reserve(grid->rowCount());
    for (int row = 0; row < grid->rowCount(); ++row)
        source.rows.append(grid->rowId(row));
    // The selected items are fetched only if something is selected, so hasSelection has to be
    // tested before selectedItems means anything.
    source.hasSelection = !grid->selectedGids().isEmpty();
    if (source.hasSelection)
        source.selectedItems = grid->selectedItems();
    // The folder columns only: the Home Folder and Gantt columns hold no folder.
    for (const GridColumn &column : grid->columns())
        if (column.isFolderColumn())
            source.columns.append(LarkGid(column.folderGid));
    // The cast gives null for a grid that is not an outline view. The two callbacks below then
    // answer 0 and an empty string, as they do when the view is destroyed before they are called.
    auto *outline = qobject_cast<LarkOutlineView *>(grid);
    QPointer<LarkOutlineView> guardedOutline(outline);
    source.folderOfRow = [guardedOutline](int row) {
        return guardedOutline ? guardedOutline->folderOfRow(row) : LarkGid(0);
    };
    source.itemLabel = [guardedOutline](LarkGid item) {
        return guardedOutline ? guardedOutline->outlineLabelFor(item) : QString();
    };
    // Dates print as their cells show them.
    const LarkModel *model = &document->model();
    // The callback looks up folder and value details each time it is called, so the model must
    // still exist then. A folder that is not found is formatted with 0.
    source.dateText = [model](LarkGid item, LarkGid folder, const QString &value) {
        const LarkFolder *f = model->folder(folder);
        const FolderValueDetails details = model->folderValueDetails(item, folder);
        return folderDateText(value, f ? f->fmt : 0, details.start_time, details.end_time);
    };
    return source;
}

// Starts with the widget itself and climbs through its parents, so a widget of type T finds
// itself. A null widget gives null.
template <typename T>
T *enclosing(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *found = qobject_cast<T *>(w))
            return found;
    return nullptr;
}

} // namespace

// Picks what to print from the keyboard focus, falling back to the active window and its current
// panel. The focus is read first, because opening the print dialog moves it.
void MainWindow::onPrint()
{
    QWidget *focus = QApplication::focusWidget();
    LarkFileWindow *fileWindow = enclosing<LarkFileWindow>(focus);
    LarkViewPanel *panel = enclosing<LarkViewPanel>(focus);
    if (!fileWindow)
        fileWindow = activeFileWindow();
    if (!fileWindow)
        return;
    if (!panel)
        panel = fileWindow->currentViewPanel();
    if (!panel)
        return;

    LarkGridCore *focused = panel->focusedView();
    LarkCalendarView *calendar = enclosing<LarkCalendarView>(focus);
    int mode = DialogPrint::NotepadMode;
    LarkGridCore *view = panel->currentView();
    // Tells whether the panel's focused view is one of the two grids inside a calendar. It catches
    // the case where the focus widget itself is outside the calendar but the panel still names
    // such a grid as focused.
    auto embeds = [focused](LarkCalendarView *cv) {
        return cv && focused && (focused == cv->appointmentView() || focused == cv->ticklerView());
    };
    // The order decides the mode: a calendar around the focus comes first, then the right and the
    // main calendar, then any other focused view, and last the panel's own mode.
    if (calendar) {
        mode = DialogPrint::CalendarMode;
    } else if (embeds(panel->rightCalendarView())) {
        mode = DialogPrint::CalendarMode;
        calendar = panel->rightCalendarView();
    } else if (embeds(panel->calendarView())) {
        mode = DialogPrint::CalendarMode;
        calendar = panel->calendarView();
    } else if (focused) {
        // Only here does the focused view replace the current one as the view to print; the
        // calendar cases keep the panel's current view.
        view = focused;
        const auto *outline = qobject_cast<LarkOutlineView *>(focused);
        mode = outline && outline->outlineMode() == OutlinePhonebook ? DialogPrint::PhoneBookMode : DialogPrint::NotepadMode;
    } else {
        // The special view (mode 5) prints as a notepad.
        const int panelMode = panel->panelMode();
        // For example, panel mode 1 gives the calendar and 2 the phone book, while 5 and all other
        // values end as a notepad.
        mode = panelMode == 1 ? DialogPrint::CalendarMode
            : panelMode == 2  ? DialogPrint::PhoneBookMode
                              : DialogPrint::NotepadMode;
        if (panelMode == 1)
            calendar = panel->calendarView();
    }

    DialogPrint::Host host;
    // Returns the list as it is when asked, so a setup edited from within the print dialog shows
    // up at the next call.
    host.pageSetups = [this] { return m_pageSetups; };
    host.editPageSetup = [this](int index, QWidget *parent, bool withEnvelopes) {
        return editPageSetup(index, parent, withEnvelopes);
    };
    host.phoneOptions.newPagePerLetter = m_options.phnNewPagePerLetter;
    host.phoneOptions.swapNames = m_options.phnSwapNames;
    host.phoneOptions.bothAddresses = m_options.phnBothAddresses;
    host.phoneOptions.limitLevel = m_options.phnLimitLevel;
    host.phoneOptions.maxLevel = m_options.phnMaxLevel;
    host.phoneOptions.skipHidden = m_options.phnSkipHidden;
    host.phoneOptions.printIcons = m_options.phnPrintIcons;
    LarkDocument *document = panel->document();
    // The dialog receives the address of host, which is therefore declared before it and lives
    // longer.
    DialogPrint dialog(document, mode, this, &host);
    // Calendar mode can be chosen with no calendar view at hand, so the pointer is tested too; the
    // dialog then gets no date or view mode from here.
    if (mode == DialogPrint::CalendarMode && calendar)
        dialog.setCalendarAnchor(calendar->currentDate(), calendar->viewMode());

    PrintBuilderHost builderHost;
    builderHost.parent = this;
    // A guarded pointer turns null if the view is destroyed, and the source is then built without
    // rows.
    QPointer<LarkGridCore> printed(view);
    const QString path = fileWindow->filePath();
    QPointer<LarkViewPanel> guardedPanel(panel);
    // Runs for each request instead of once, so a second preview picks up changes to the rows, the
    // selection or the page setups.
    builderHost.source = [this, document, printed, path, guardedPanel] {
        PrintSource source = printSourceOf(document, printed.data(), path);
        source.pageSetups = m_pageSetups;
        // The hours and slots come from the panel's main calendar view, whatever the print mode
        // and even when the right calendar was chosen above.
        if (LarkCalendarView *cv = guardedPanel ? guardedPanel->calendarView() : nullptr) {
            source.hasCalendarView = true;
            source.calendarStartHour = cv->startOfDayHour();
            source.calendarSlotMinutes = cv->slotMinutes();
        }
        // Without a holiday engine the callback stays unset. Inside it the engine is tested again,
        // because the callback runs later than this check.
        if (m_holidayEngine)
            source.holidayDates = [this](int year) {
                QSet<QDate> dates;
                if (m_holidayEngine) {
                    const HolidayYearMap holidays = m_holidayEngine->holidaysOfYear(year);
                    // Only the dates, which are the keys of the map, are passed on.
                    for (auto it = holidays.cbegin(); it != holidays.cend(); ++it)
                        dates.insert(it.key());
                }
                return dates;
            };
        return source;
    };
    builderHost.showStatus = [this](const QString &text, int timeoutMs) { showStatusMessage(text, timeoutMs); };
    PrintDocumentBuilder builder(&dialog, mode, builderHost);
    // A preview runs while the dialog stays open, so the user can look at several before deciding.
    // The builder is captured by reference and is alive for as long as exec runs.
    connect(&dialog, &DialogPrint::previewRequested, this, [&builder] { builder.run(DialogPrint::Preview); });
    // The final run happens after the dialog has closed but while the object still exists, since
    // the builder holds its address. Cancel prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        builder.run(dialog.printResult());
}
