/*
 * Connects the alarm commands to dialogs that create, review and manage alarms, and brings an item
 * into view in a file window. The command handlers start from the active file window and return
 * quietly when it has no open document. Named alarms edited in the manage dialog are the templates
 * that alarm creation looks up by id. The review dialog covers the open files and signals back to
 * goToItemInFile, which picks a notepad, then a view in it, then selects the item.
 */
#include "app/mainwindow.h"

#include "alarms/alarmcreation.h"
#include "alarms/ui/dialogcreatealarm.h"
#include "alarms/ui/dialognamedalarm.h"
#include "alarms/ui/dialogreviewalarms.h"
#include "commands/commandtable.h"
#include "model/wellknownfolders.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>

#include <limits>

namespace {

// The appointments folder of the fixed folder gids.

} // namespace

void MainWindow::registerAlarmCommandRows()
{
    // Two command ids share onAlarmNew, so a change to that handler affects both.
    registerCommandRow(CommandIds::TL_ALARM_NEW, [this] { onAlarmNew(); });
    registerCommandRow(CommandIds::CAL_ALARM, [this] { onAlarmNew(); });
    registerCommandRow(CommandIds::TL_ALARM_REV, [this] { onAlarmReview(); });
    registerCommandRow(CommandIds::TL_ALARM_MGR, [this] { onAlarmManage(); });
    registerCommandRow(CommandIds::TL_MOVEDATES, [this] { onMoveDates(); });
}

void MainWindow::onAlarmNew()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    LarkViewPanel *panel = window->currentViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    // With no panel or view the selection is 0, which goToItemInFile also treats as no item.
    const LarkGid selected = view ? view->currentItem() : 0;

    DialogCreateAlarm dialog(window, selected, this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    NewAlarmRequest request;
    request.templateId = dialog.namedAlarmId();
    // An alarm that is not attached carries item 0 even when a row was selected.
    request.item = dialog.attachToItem() ? selected : 0;
    request.event = dialog.triggerDateTime();
    request.text = dialog.alarmText();
    NamedAlarm found;
    // Stays false when no template was chosen or its id is not among the loaded ones;
    // requestedAlarms then gets a null template instead of the blank one in found.
    bool hasTemplate = false;
    if (request.templateId > 0) {
        for (const NamedAlarm &templ : document->loadNamedAlarms()) {
            if (templ.id == request.templateId) {
                found = templ;
                hasTemplate = true;
                break;
            }
        }
    }
    // Only the new alarms are written; the others stay as the file holds them.
    const int firstId = nextItemAlarmId(*document);
    // A negative first id short-circuits the test, so nothing is written and the user gets the
    // same warning as for a failed save.
    if (firstId < 0 || !addItemAlarms(*document, requestedAlarms(firstId, request, hasTemplate ? &found : nullptr)))
        DialogMessage::warning(this, tr("Alarm"), tr("Could not save the alarm. Existing alarms were preserved."));
}

void MainWindow::onAlarmReview()
{
    LarkFileWindow *active = activeFileWindow();
    if (!active || !active->document() || !active->document()->isOpen())
        return;
    // The active file goes first, and the loop skips it so that it is not listed twice.
    QList<LarkFileWindow *> windows{active};
    for (LarkFileWindow *window : fileWindows()) {
        if (window != active && window->document() && window->document()->isOpen())
            windows.append(window);
    }
    DialogReviewAlarms dialog(windows, this);
    // The connection is made before exec, so navigation can run while the dialog is still open.
    connect(&dialog, &DialogReviewAlarms::navigateToItemInFile, this, &MainWindow::goToItemInFile);
    dialog.exec();
}

void MainWindow::onAlarmManage()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    // All edits go to this copy and reach the document only through saveNamedAlarms after the
    // dialog is accepted; cancelling drops them.
    QList<NamedAlarm> working = document->loadNamedAlarms();
    QStringList names;
    for (const NamedAlarm &templ : std::as_const(working))
        names.append(templ.name);
    // Counted locally because new templates are not in the document yet. An id is used up even if
    // its edit is cancelled: starting at 5, a cancelled first template leaves 6 for the next.
    int nextId = document->nextNamedAlarmId();

    DialogManageList::Config config;
    config.title = tr("Manage Named Alarms");
    config.prompt = tr("Named Alarms:");
    config.canRename = true;
    config.canNew = true;
    config.canEdit = true;
    config.editOnDoubleClick = true;
    config.allowDeleteAll = true;
    config.width = 310;
    config.height = 260;
    DialogManageList dialog(config, names, this);
    dialog.newHandler = [&]() -> QString {
        // Refuses before the increment could overflow. An empty return means no template was added
        // to the working list.
        if (nextId <= 0 || nextId == std::numeric_limits<int>::max())
            return QString();
        NamedAlarm templ;
        templ.id = nextId++;
        templ.name = tr("New Alarm");
        if (!editNamedAlarm(&dialog, templ))
            return QString();
        working.append(templ);
        return templ.name;
    };
    // Row indexes the working list directly, so that list must keep the same order as the names
    // shown.
    dialog.editHandler = [&](int row, const QString &) -> QString {
        if (row < 0 || row >= working.size() || !editNamedAlarm(&dialog, working[row]))
            return QString();
        return working.at(row).name;
    };
    wireManageListVectorHandlers<NamedAlarm>(dialog, working, {});
    if (dialog.exec() != QDialog::Accepted || !document->isOpen())
        return;
    const QStringList finalNames = dialog.names();
    // Names are copied back by position, which again relies on matching order; the shorter list
    // sets the limit.
    for (int i = 0; i < working.size() && i < finalNames.size(); ++i)
        working[i].name = finalNames.at(i);
    if (!document->saveNamedAlarms(working))
        DialogMessage::warning(this, tr("Named Alarms"),
                               tr("Could not save named alarms. Existing templates were preserved."));
}

// Chooses a notepad by falling preference: one whose view already has the row, the Calendar for
// dated items, one sharing a folder with the item, the Notebook, and last the current one. Each
// search runs only while chosen is negative, so the first match wins.
void MainWindow::goToItemInFile(LarkFileWindow *window, LarkGid gid)
{
    if (!window || gid == 0)
        return;
    if (QMdiSubWindow *sub = subWindowOf(window); sub && m_mdiArea->activeSubWindow() != sub)
        m_mdiArea->setActiveSubWindow(sub);
    LarkDocument *document = window->document();
    const LarkNode *node = document && document->isOpen() ? document->model().item(gid) : nullptr;
    if (!node)
        return;

    // Gathers the home folder and each folder in which the item has a value, so a notepad can
    // match on either.
    QSet<LarkGid> folders;
    if (node->home_folder != 0)
        folders.insert(node->home_folder);
    for (LarkGid folder : node->folderValues.keys())
        folders.insert(folder);
    // An item counts as dated if it belongs to the appointments folder or to one of the model's
    // tickler folders.
    bool dated = folders.contains(LarkFolders::Appointments);
    for (LarkGid folder : document->model().ticklerFolderGids())
        dated = dated || folders.contains(folder);

    const QList<LarkNotepad> &notepads = window->openNotepads();
    int chosen = -1;
    for (int i = 0; i < notepads.size() && chosen < 0; ++i) {
        LarkViewPanel *panel = window->panelAt(i);
        LarkGridCore *view = panel ? panel->currentView() : nullptr;
        if (view && view->rowOf(gid) >= 0)
            chosen = i;
    }
    for (int i = 0; dated && i < notepads.size() && chosen < 0; ++i) {
        if (notepads.at(i).name.compare(QLatin1String("Calendar"), Qt::CaseInsensitive) == 0)
            chosen = i;
    }
    for (int i = 0; i < notepads.size() && chosen < 0; ++i) {
        for (LarkGid folder : notepads.at(i).folderGids) {
            if (folders.contains(folder)) {
                chosen = i;
                break;
            }
        }
    }
    // The Notebook shows the whole outline, though its view may not have
    // been built yet to say so.
    for (int i = 0; i < notepads.size() && chosen < 0; ++i) {
        if (notepads.at(i).name == QLatin1String("Notebook"))
            chosen = i;
    }
    // Set only when no notepad matched, so the current one must be pointed at the item's home
    // folder.
    bool switchFolder = false;
    if (chosen < 0) {
        chosen = window->currentNotepadIndex();
        switchFolder = true;
        // Without a current notepad there is nothing to switch to, so the item is just selected in
        // the current view, if there is one.
        if (chosen < 0) {
            LarkViewPanel *panel = window->currentViewPanel();
            if (LarkGridCore *view = panel ? panel->currentView() : nullptr) {
                view->setCurrentItem(gid);
                view->update();
            }
            return;
        }
    }
    // Switch first, then fetch the panel and its views, since a notepad's view may not exist
    // before it is shown.
    window->setCurrentNotepadIndex(chosen);
    LarkViewPanel *panel = window->panelAt(chosen);
    if (!panel)
        return;
    if (switchFolder && node->home_folder != 0) {
        panel->setViewFolder(node->home_folder);
        if (LarkFolderTree *tree = panel->folderTree())
            tree->setCurrentFolder(node->home_folder);
    }

    // Order matters: the current view is preferred over the calendar's appointment view, and that
    // over its tickler view.
    QList<LarkGridCore *> candidates;
    if (LarkGridCore *view = panel->currentView())
        candidates.append(view);
    if (LarkCalendarView *calendar = panel->calendarView()) {
        if (calendar->appointmentView())
            candidates.append(calendar->appointmentView());
        if (calendar->ticklerView())
            candidates.append(calendar->ticklerView());
        // The first ten characters are the date part, so 2024-03-05T09:30 gives 2024-03-05. An
        // item without an appointment value yields an invalid date and the calendar stays put. The
        // date is set before the loop below searches for the row.
        const QDate date = QDate::fromString(
            document->model().folderValue(gid, LarkFolders::Appointments).toString().left(10), QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            calendar->setCurrentDate(date);
    }
    LarkGridCore *target = nullptr;
    for (LarkGridCore *view : std::as_const(candidates)) {
        // Refresh comes before rowOf so the search sees current rows, and it runs for each
        // candidate even after a target is found.
        view->refresh();
        if (!target && view->rowOf(gid) >= 0)
            target = view;
    }
    // If no candidate has the row, the current view still receives the selection and focus.
    if (!target)
        target = panel->currentView();
    if (!target)
        return;
    target->setCurrentItem(gid);
    target->update();
    target->setFocus(Qt::OtherFocusReason);
}
