/*
 * Connects the submenus to fill methods that run on aboutToShow, so a listing reflects the window,
 * document and view at that moment. A fill reaches the document through the active file window,
 * takes out the earlier listing and adds one action for each item read. The removal has to come
 * before the adding, or entries would pile up with each opening. What a pick needs is captured by
 * value, because the lists read here are gone by the time the action is triggered.
 */
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "storage/larkdocument.h"
#include "storage/touchup.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/outlinelabellevel.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QMenu>

// The Tools and Format submenus that list the document's saved filters, touch-ups,
// outline label sets and phone forms. Each is filled afresh when it opens; a pick
// acts on the thing directly. A pick whose work belongs to a part of the program
// that is not there yet is listed but cannot be chosen.

namespace {


// The marked separator between a submenu's own entries and the listed ones.
void addMarkedSeparator(QMenu *menu)
{
    // The value is only a mark. Listed entries carry their ids as data too, and the fills that
    // call this begin with removeEntriesWithData.
    menu->addSeparator()->setData(1);
}

// Removes what follows the last separator; the menu's own entries come before it.
void clearAfterLastSeparator(QMenu *menu)
{
    // This is a copy of the list, so the indexes below stay right while actions are taken out of
    // the menu.
    const QList<QAction *> actions = menu->actions();
    qsizetype last = -1;
    for (qsizetype k = 0; k < actions.size(); ++k)
        if (actions.at(k)->isSeparator())
            last = k;
    // Without a separator there is no telling own entries from listed ones, so nothing is removed.
    if (last < 0)
        return;
    // The separator itself stays. With two own entries, a separator and two listed sets, last is 2
    // and the actions at 3 and 4 go; the next fill finds the same separator again.
    for (qsizetype k = last + 1; k < actions.size(); ++k) {
        menu->removeAction(actions.at(k));
        // removeAction only detaches the action from the menu; without the delete, old entries
        // would gather with each opening.
        delete actions.at(k);
    }
}

} // namespace

void MainWindow::wireDocumentListMenus()
{
    // A path that finds no menu is skipped, and its list is then simply not offered.
    if (QMenu *menu = menuByPath(QStringLiteral("Tools/Filter")))
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillFilterMenu(menu); });
    if (QMenu *menu = menuByPath(QStringLiteral("Format/Touch Ups")))
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillTouchUpMenu(menu); });
    if (QMenu *menu = menuByPath(QStringLiteral("Format/Outline Labels")))
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillOutlineLabelMenu(menu); });
    // Both form menus share one fill. Which of the two it serves is settled here, while path is at
    // hand, and kept in the lambda as a bool.
    for (const char *path : {"Tools/AddByForm", "Tools/ApplyForm"})
        if (QMenu *menu = menuByPath(QLatin1String(path)))
            connect(menu, &QMenu::aboutToShow, this,
                    [this, menu, apply = qstrcmp(path, "Tools/ApplyForm") == 0] { fillFormPickMenu(menu, apply); });
}

void MainWindow::fillFilterMenu(QMenu *menu)
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    const bool filtered = view && view->filteredMark();
    // The submenu's own title carries the tick, so a filtered view can be seen without opening the
    // list.
    menu->menuAction()->setCheckable(true);
    menu->menuAction()->setChecked(filtered);
    if (QAction *ignore = commandAction(CommandIds::TL_FILTER_IGN)) {
        ignore->setChecked(false);
        setCommandActionEnabled(ignore, filtered);
    }
    // This runs before the early returns below, so a window without a document or filters does not
    // keep the entries of the one before.
    removeEntriesWithData(menu);
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    const QList<SavedFilter> filters = document->loadFilters();
    if (filters.isEmpty())
        return;
    addMarkedSeparator(menu);
    for (const SavedFilter &filter : filters) {
        QAction *entry = menu->addAction(filter.name);
        entry->setData(filter.id);
        entry->setCheckable(true);
        // Testing filtered first guards against a null view, and keeps an id left from an earlier
        // filter from ticking an entry on an unfiltered view.
        entry->setChecked(filtered && view->appliedSavedFilterId() == filter.id);
        // The view is looked up again at the pick rather than captured, since the one seen during
        // the fill may be gone or no longer active.
        connect(entry, &QAction::triggered, this, [this, id = filter.id, lines = filter.lines] {
            LarkViewPanel *current = activeViewPanel();
            LarkGridCore *target = current ? current->currentView() : nullptr;
            if (!target)
                return;
            // A saved filter without criteria means showing everything, so picking it clears the
            // view's filters.
            if (lines.isEmpty()) {
                target->clearFilters();
                return;
            }
            target->setFilterCriteria(lines, true);
            // The next fill compares this id with the saved ones to tick the entry.
            target->setAppliedSavedFilterId(id);
        });
    }
}

void MainWindow::fillTouchUpMenu(QMenu *menu)
{
    removeEntriesWithData(menu);
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    const QList<TouchUp> touchUps = document->loadTouchUps();
    if (touchUps.isEmpty())
        return;
    addMarkedSeparator(menu);
    for (const TouchUp &touchUp : touchUps) {
        QAction *entry = menu->addAction(touchUp.name);
        entry->setData(touchUp.id);
        // The whole touch-up is copied into the action, so the pick does not read the document's
        // list again.
        connect(entry, &QAction::triggered, this, [this, touchUp] { applyTouchUp(touchUp); });
    }
}

void MainWindow::fillOutlineLabelMenu(QMenu *menu)
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    // The calendar and the phone book number nothing.
    const bool special = panel && (panel->panelMode() == PanelCalendar || panel->panelMode() == PanelPhonebook);
    // This runs in both directions: entries disabled for a calendar or phone book are enabled
    // again at the next opening over another panel.
    for (QAction *entry : menu->actions())
        entry->setEnabled(!special);
    if (special)
        return;
    const int tab = window ? window->currentNotepadIndex() : -1;
    const LarkNotepad *notepad = window ? window->openNotepadAt(tab) : nullptr;
    // Here -1 stands for no set, and 0 or more for a chosen one.
    const int activeSet = notepad ? notepad->outlineLabelSetId : -1;
    // Checked while the view shows labels, whether from a chosen set or the
    // numbering a notepad has without one.
    const auto *outline = panel ? qobject_cast<const LarkOutlineView *>(panel->currentView()) : nullptr;
    if (QAction *show = commandAction(CommandIds::FO_SHOWLABELS))
        show->setChecked(activeSet >= 0 || (outline && showsOutlineLabels(outline->outlineLabels())));
    clearAfterLastSeparator(menu);
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    for (const OutlineLabelSet &set : document->loadOutlineLabelSets()) {
        // System sets are not listed. When one is the active set, the show command is ticked but
        // no entry below it is.
        if (set.system)
            continue;
        QAction *entry = menu->addAction(set.name);
        entry->setCheckable(true);
        entry->setChecked(set.id == activeSet);
        connect(entry, &QAction::triggered, this, [this, id = set.id] { onLabelSetChosen(id); });
    }
}

void MainWindow::fillFormPickMenu(QMenu *menu, bool apply)
{
    removeEntriesWithData(menu);
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || document->model().phoneForms.isEmpty())
        return;
    addMarkedSeparator(menu);
    // std::as_const keeps the loop from detaching a shared Qt list and copying it merely to read
    // it.
    for (const PhoneForm &form : std::as_const(document->model().phoneForms)) {
        QAction *entry = menu->addAction(form.name);
        entry->setData(form.id);
        connect(entry, &QAction::triggered, this, [this, id = form.id, apply] {
            if (apply)
                openApplyForm(id);
            else
                openAddByForm(id);
        });
    }
}
