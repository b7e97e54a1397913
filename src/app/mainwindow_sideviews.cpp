/*
 * Keeps the calendar and phone book menus in step with the active document, and changes what
 * stands beside a panel's main view. The side view handlers look up the active panel when they run
 * and do nothing without one. Two options in m_options, one for each direction of pairing, are the
 * shared state: setCalendarPhonePaired writes both together and carries the change to the open
 * panels. The add, remove and pairing paths change the panels first, then call
 * updateCalendarPhoneMenus, which reads panels and options afresh, and then schedule a menu state
 * refresh.
 */
#include "app/mainwindow.h"
#include "commands/commandids.h"

#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

// What depends on the active document: the document commands, the Calendar and
// Phone menus, and the side views a panel shows beside its main view.

namespace {


// Showing is the default: no document, a closed one, or a null value all give true. A stored value
// shows only when it is exactly "1", so "0" and an empty but non-null string both hide.
bool metadataShows(LarkDocument *document, const QString &key)
{
    if (!document || !document->isOpen())
        return true;
    const QString value = document->metadata(key);
    return value.isNull() || value == QLatin1String("1");
}

} // namespace

// The general refresh runs first and the tickler check mark is set after it. Without an active
// window the mark is cleared.
void MainWindow::updateDocumentActions()
{
    refreshCommandActionStates();
    LarkFileWindow *window = activeFileWindow();
    if (QAction *tickler = commandAction(CommandIds::CAL_TICKLER_TOP))
        tickler->setChecked(window && window->ticklerOnTop());
}

// Two conditions decide here. The document's metadata alone shows or hides the two View commands;
// a menu needs the metadata and also a calendar or phone book on screen in the current panel.
void MainWindow::updateCalendarPhoneMenus()
{
    QAction *calendarAction = commandAction(CommandIds::VI_CALENDAR);
    QAction *phonebookAction = commandAction(CommandIds::VI_PHONEBOOK);
    QMenu *calendarMenu = m_menus.menu(QStringLiteral("Calendar"));
    QMenu *phoneMenu = m_menus.menu(QStringLiteral("Phone"));
    // Takes a null action, so a command or menu that was not found is passed over.
    const auto show = [](QAction *action, bool on) {
        if (action)
            action->setVisible(on);
    };
    LarkFileWindow *window = activeFileWindow();
    // Without a window everything is hidden. The enabled state of the two pairing commands is left
    // as it was, since the return comes before it.
    if (!window) {
        show(calendarAction, false);
        show(phonebookAction, false);
        show(calendarMenu ? calendarMenu->menuAction() : nullptr, false);
        show(phoneMenu ? phoneMenu->menuAction() : nullptr, false);
        return;
    }
    const bool showCalendar = metadataShows(window->document(), QStringLiteral("ShowCalendar"));
    const bool showPhonebook = metadataShows(window->document(), QStringLiteral("ShowPhonebook"));
    show(calendarAction, showCalendar);
    show(phonebookAction, showPhonebook);

    const LarkViewPanel *panel = window->currentViewPanel();
    // A window without a current panel counts as a plain notepad, so neither menu is wanted.
    const int mode = panel ? panel->panelMode() : PanelNotepad;
    const bool rightCalendar = panel && panel->isRightCalendarShown();
    const bool rightPhonebook = panel && panel->isRightPhonebookShown();
    // A paired view counts as on screen. With a phone book as the main view and phnUseCalendar
    // set, the Calendar menu is wanted although no right calendar is shown; if ShowCalendar is "0"
    // it stays hidden all the same.
    const bool calendarWanted = mode == PanelCalendar || rightCalendar || (mode == PanelPhonebook && m_options.phnUseCalendar);
    const bool phoneWanted = mode == PanelPhonebook || rightPhonebook || (mode == PanelCalendar && m_options.calUsePhoneBook);
    show(calendarMenu ? calendarMenu->menuAction() : nullptr, showCalendar && calendarWanted);
    show(phoneMenu ? phoneMenu->menuAction() : nullptr, showPhonebook && phoneWanted);

    // Each pairing command can be used only from its own kind of main view, although both options
    // change together.
    if (QAction *action = commandAction(CommandIds::PHN_USE_CALENDAR))
        setCommandActionEnabled(action, mode == PanelPhonebook);
    if (QAction *action = commandAction(CommandIds::CAL_USE_PHONE))
        setCommandActionEnabled(action, mode == PanelCalendar);
}

// Rebuilds the menu from the window's open notepads. Without a current panel it is left empty,
// because the old entries are cleared before the panel is looked up.
void MainWindow::populateAddViewMenu()
{
    QMenu *menu = m_menus.menu(QStringLiteral("View/AddView"));
    if (!menu)
        return;
    menu->clear();
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    if (!panel)
        return;
    const int current = window->currentNotepadIndex();
    // The paired panel counts as one more pane. Two visible panes and a pair make 3, and from 3 on
    // an entry that is not yet on screen is disabled.
    const int shownPanes = panel->visiblePaneCount() + (panel->isPairedPanelVisible() ? 1 : 0);
    const int mode = panel->panelMode();
    const int count = int(window->openNotepads().size());
    for (int i = 0; i < count; ++i) {
        const QString name = window->notepadName(i);
        QAction *entry = menu->addAction(name);
        entry->setData(i);
        bool onScreen = false;
        CommandId command = 0;
        // Calendar and phone book are recognised by notepad name, whatever its case. Each may be
        // on screen as a right panel or as the partner in a pair, and has a command of its own;
        // other notepads keep command 0 and are added by index.
        if (name.compare(QLatin1String("Calendar"), Qt::CaseInsensitive) == 0) {
            onScreen = panel->isRightCalendarShown() || (mode == PanelPhonebook && panel->isPairedPanelVisible());
            command = CommandIds::VI_ADDVIEW_CAL;
        } else if (name.compare(QLatin1String("PhoneBook"), Qt::CaseInsensitive) == 0) {
            onScreen = panel->isRightPhonebookShown() || (mode == PanelCalendar && panel->isPairedPanelVisible());
            command = CommandIds::VI_ADDVIEW_PHN;
        } else {
            onScreen = panel->rightNotepadIndexes().contains(i);
        }
        if (onScreen) {
            // A view already on screen stays enabled even when the pane limit is reached.
            entry->setCheckable(true);
            entry->setChecked(true);
            entry->setEnabled(true);
        } else {
            entry->setEnabled(shownPanes < 3 && i != current);
        }
        // The pick finds its panel again when it runs.
        connect(entry, &QAction::triggered, this, [this, i, command] {
            // The command route goes through the dispatcher to the add handlers, which pair
            // instead of adding where needed and refresh the menus themselves.
            if (command > 0) {
                dispatchCommand(command);
                return;
            }
            if (LarkViewPanel *target = activeViewPanel()) {
                target->addRightNotepadPanel(i);
                updateCalendarPhoneMenus();
                scheduleMenuStateRefresh();
            }
        });
    }
}

// Sets both options to the same value. It returns early only when both already have it: with one
// on and the other off, a call in either direction still does the whole work.
void MainWindow::setCalendarPhonePaired(bool on)
{
    if (m_options.calUsePhoneBook == on && m_options.phnUseCalendar == on)
        return;
    m_options.calUsePhoneBook = on;
    m_options.phnUseCalendar = on;
    for (CommandId id : {CommandIds::CAL_USE_PHONE, CommandIds::PHN_USE_CALENDAR})
        if (QAction *action = commandAction(id))
            action->setChecked(on);
    // Every calendar and phone book of every document pairs at once; the
    // pair takes the place of a side panel of the other kind.
    forEachViewPanel([on](LarkViewPanel *panel) {
        // The side panel of the other kind is closed before pairing, so the same view does not
        // stand there twice. Panels in other modes are left alone.
        if (panel->panelMode() == PanelCalendar) {
            if (on && panel->isRightPhonebookShown())
                panel->closeRightPhonebookPanel();
            panel->setPhonebookCalendarPaired(on);
        } else if (panel->panelMode() == PanelPhonebook) {
            if (on && panel->isRightCalendarShown())
                panel->closeRightCalendarPanel();
            panel->setCalendarPhonebookPaired(on);
        }
    });
    updateCalendarPhoneMenus();
    // A failed save is only reported: the new pairing stays in effect in memory and on screen.
    if (!saveOptions())
        showStatusMessage(tr("The options could not be saved."), 5000);
    scheduleMenuStateRefresh();
}

// The window holds the setting; the check mark and the calendar views are brought into line with
// it afterwards.
void MainWindow::onToggleTicklerOnTop()
{
    LarkFileWindow *window = activeFileWindow();
    if (!window)
        return;
    const bool on = !window->ticklerOnTop();
    window->setTicklerOnTop(on);
    if (QAction *action = commandAction(CommandIds::CAL_TICKLER_TOP))
        action->setChecked(on);
    // Only this document's calendars: the others keep their own setting.
    forEachViewPanelOf(window, [on](LarkViewPanel *panel) {
        // A panel may have a main calendar, a right one, both or neither, so null entries are
        // skipped.
        for (LarkCalendarView *calendar : {panel->calendarView(), panel->rightCalendarView()}) {
            if (!calendar)
                continue;
            // ticklerOnTop is a plain field; the panes must be laid out again and repainted for
            // the new value to show.
            calendar->ticklerOnTop = on;
            calendar->layoutDayPanes();
            calendar->update();
        }
    });
}

// Adds the calendar (or the phone book) beside the active panel's view; beside the
// other one of the two it pairs them instead.
static void addSideView(MainWindow &main, bool calendar)
{
    LarkViewPanel *panel = main.activeViewPanel();
    if (!panel)
        return;
    // Adding a calendar to a phone book panel, or the reverse, ends here. The pairing call
    // refreshes the menus itself, except when both options were already on and nothing changes.
    if (panel->panelMode() == (calendar ? PanelPhonebook : PanelCalendar)) {
        main.setCalendarPhonePaired(true);
        return;
    }
    if (calendar && !panel->isRightCalendarShown())
        panel->addRightCalendarPanel();
    else if (!calendar && !panel->isRightPhonebookShown())
        panel->addRightPhonePanel();
    main.updateCalendarPhoneMenus();
    main.scheduleMenuStateRefresh();
}

void MainWindow::onAddViewCalendar()
{
    addSideView(*this, true);
}

void MainWindow::onAddViewPhonebook()
{
    addSideView(*this, false);
}

// Takes away one view per call, in a fixed order: the last right notepad, the notes, the right
// calendar, the right phone book, and finally the pairing. With two right notepads and the notes
// open, the notes go on the third call.
void MainWindow::onRemoveView()
{
    LarkViewPanel *panel = activeViewPanel();
    if (!panel)
        return;
    const int mode = panel->panelMode();
    if (!panel->rightNotepadIndexes().isEmpty())
        panel->closeLastRightNotepadPanel();
    else if (panel->isRightNotesShown())
        panel->closeRightNotesPanel();
    else if (panel->isRightCalendarShown())
        panel->closeRightCalendarPanel();
    else if (panel->isRightPhonebookShown())
        panel->closeRightPhonebookPanel();
    else if ((mode == PanelCalendar && m_options.calUsePhoneBook) || (mode == PanelPhonebook && m_options.phnUseCalendar))
        setCalendarPhonePaired(false);
    updateCalendarPhoneMenus();
    scheduleMenuStateRefresh();
}

void MainWindow::onToggleNotesPane()
{
    if (LarkViewPanel *panel = activeViewPanel())
        panel->toggleRightNotesPanel();
}

// The handlers read the options when they run, not at registration, so each pairing command flips
// its own option's present value and gives the result to both.
void MainWindow::registerBindingCommandRows()
{
    const std::pair<CommandId, CommandDispatcher::Handler> rows[] = {
        {CommandIds::VI_ADDVIEW_CAL, [this] { onAddViewCalendar(); }},
        {CommandIds::VI_ADDVIEW_PHN, [this] { onAddViewPhonebook(); }},
        {CommandIds::VI_REMOVEVIEW, [this] { onRemoveView(); }},
        {CommandIds::VI_READONLY, [this] { onToggleReadOnly(); }},
        {CommandIds::VI_FOLDERWND, [this] { onViewFolderWindow(); }},
        {CommandIds::VI_NOTEPAD2, [this] { onToggleNotepad2(); }},
        {CommandIds::ED_GOPANE_LR, [this] { onGoPaneLeftRight(); }},
        {CommandIds::ED_GOPANE_TB, [this] { onGoPaneTopBottom(); }},
        {CommandIds::CAL_USE_PHONE, [this] { setCalendarPhonePaired(!m_options.calUsePhoneBook); }},
        {CommandIds::PHN_USE_CALENDAR, [this] { setCalendarPhonePaired(!m_options.phnUseCalendar); }},
        {CommandIds::CAL_TICKLER_TOP, [this] { onToggleTicklerOnTop(); }},
        {CommandIds::VI_CALENDAR, [this] {
             if (LarkFileWindow *window = activeFileWindow())
                 window->selectNotepadByName(QStringLiteral("Calendar"));
         }},
        {CommandIds::VI_PHONEBOOK, [this] {
             if (LarkFileWindow *window = activeFileWindow())
                 window->selectNotepadByName(QStringLiteral("PhoneBook"));
         }},
    };
    for (const auto &[id, handler] : rows)
        m_dispatcher.setRow(id, handler);
    m_dispatcher.setRow(CommandIds::TOGGLE_NOTES_PANE, [this] { onToggleNotesPane(); });
}
