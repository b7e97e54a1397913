// What a panel shows: its surface (notepad outline, calendar, phone book), the
// folders of its notepad with their marks in the folder window, the numbering
// of the built-in views, a deleted folder leaving every view, and the editor
// closed before any of this changes under it.

#include "views/panel/larkviewpanel.h"
#include "model/wellknownfolders.h"

#include "storage/larkdocument.h"
#include "storage/outlinelabelset.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkfoldertree.h"
#include "views/window/notepadgrid.h"
#include "views/viewhost.h"

#include <QStackedWidget>

namespace {

// The property is raised on a view while commitEditorWithoutReopen commits, and lowered again
// after it.
const char *const kSuppressCommitReopen = "_lkSuppressCommitAutoReopen";

// Compares without regard to case, so "phonebook" counts as built in too. Such notepads find their
// label set by name instead of by id.
bool isBuiltinNotepadName(const QString &name)
{
    for (const char *builtin : {"Calendar", "PhoneBook", "Tickler"})
        if (name.compare(QLatin1String(builtin), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// ---- the surface ---------------------------------------------------------------------------

void LarkViewPanel::setPanelMode(int mode)
{
    // Asking for the mode already shown does nothing at all, so a call cannot serve to redraw the
    // panel.
    if (mode == m_panelMode)
        return;
    // The edit belongs to the surface that is going away.
    if (m_cellEditor && m_cellEditor->isEditing())
        commitEditorWithoutReopen(qobject_cast<LarkGridCore *>(m_cellEditor->parentWidget()));
    // Set after the commit, which still runs under the old mode, and before the rest, because
    // panelFolderSet and syncFolderTree read it.
    m_panelMode = mode;

    if (mode == PanelCalendar) {
        // The calendar is built the first time it is shown and kept from then on; later switches
        // only bring it to the front. It gets its document and the host's set-up before its
        // signals are connected.
        if (!m_calendarView) {
            m_calendarView = new LarkCalendarView(m_viewStack);
            m_calendarView->setObjectName(QStringLiteral("calendarView"));
            m_viewStack->addWidget(m_calendarView);
            m_calendarView->setDocument(m_document);
            if (m_viewHost) {
                m_calendarView->holidayEngine = m_viewHost->holidayEngine();
                m_viewHost->setUpCalendar(*m_calendarView);
            }
            wireCalendarSurface(m_calendarView);
            wireCalendarOutlineViews(m_calendarView);
        }
        m_viewStack->setCurrentWidget(m_calendarView);
    } else if (mode == PanelPhonebook) {
        showPhonebookPanel();
    } else {
        // Every mode other than calendar and phone book shows the main view.
        m_viewStack->setCurrentWidget(m_mainView);
    }
    if (mode == PanelNotepadAlt)
        m_mainView->refresh();

    if (m_folderTree) {
        QSet<LarkGid> marks;
        if (mode == PanelPhonebook) {
            // The phone book's own folder comes first; the model's phone book folder fills in when
            // there is no phone book panel or it has no folder.
            LarkGid folder = m_phonebookPanel ? m_phonebookPanel->phonebookFolder() : 0;
            if (folder == 0 && m_document)
                folder = m_document->model().phonebookFolderGid();
            if (folder != 0)
                marks.insert(folder);
        } else {
            // Uses the list kept by setViewFolders, so the notepad's marks come back after a visit
            // to another surface. In calendar mode panelFolderSet ignores the list.
            marks = panelFolderSet(m_shownFolders);
        }
        m_folderTree->setShownFolderMarks(marks);
        // Item 0 with no folders detaches the folder window from the item of the previous surface.
        m_folderTree->setAssignedFolders(0, {});
    }
    syncFolderTree();
    updateStatusHint();
}

// The folders the folder window marks as shown for a folder list: in calendar
// mode the Appointments folder and every tickler folder, else the list itself.
QSet<LarkGid> LarkViewPanel::panelFolderSet(const QList<LarkGid> &folders) const
{
    QSet<LarkGid> set;
    if (m_panelMode == PanelCalendar) {
        set.insert(LarkFolders::Appointments);
        if (m_document)
            for (LarkGid g : m_document->model().ticklerFolderGids())
                set.insert(g);
        return set;
    }
    // The entry 0 stands for no folder and gets no mark: setViewFolder(0) passes a list holding
    // just 0 and ends up with an empty set.
    for (LarkGid g : folders)
        if (g != 0)
            set.insert(g);
    return set;
}

// ---- shown folders -------------------------------------------------------------------------

void LarkViewPanel::setViewFolders(const QList<LarkGid> &folders)
{
    // The list is remembered and given to the main view in every mode, so the notepad is up to
    // date when the panel returns to it. The phone book follows only while it is the surface
    // shown.
    m_shownFolders = folders;
    m_mainView->setViewFolders(folders);
    if (m_panelMode == PanelPhonebook && m_phonebookPanel)
        m_phonebookPanel->view()->setViewFolders(folders);
    if (m_folderTree)
        m_folderTree->setShownFolderMarks(panelFolderSet(folders));
    syncFolderTree();
    if (LarkGridCore *view = currentView()) {
        // A notepad of one folder (or of none) keeps rows to type into below
        // it; with more, the tab change decides which section gets them.
        if (!view->isUpdating() && folders.size() <= 1)
            keepTrailingBlankItems(qobject_cast<LarkOutlineView *>(view));
        view->update();
    }
    updateStatusHint();
}


// Shows a single folder without replacing the remembered list, unlike setViewFolders. The folder
// window gets it both as its current folder and as its only mark, except in calendar mode, where
// the marks stay the calendar's.
void LarkViewPanel::setViewFolder(LarkGid folder)
{
    // The editor is closed before the rows change under it, and only if it sits in the view now
    // shown.
    if (m_cellEditor && m_cellEditor->isEditing())
        if (LarkGridCore *view = currentView(); view && m_cellEditor->parentWidget() == view)
            commitEditorWithoutReopen(view);
    // The notepad's own list stays: a later mode switch marks its folders again.
    m_mainView->setViewFolder(folder);
    if (m_panelMode == PanelPhonebook && m_phonebookPanel)
        m_phonebookPanel->view()->setViewFolder(folder);
    if (m_folderTree) {
        m_folderTree->setCurrentFolder(folder);
        m_folderTree->setShownFolderMarks(panelFolderSet({folder}));
    }
    syncFolderTree();
    if (LarkGridCore *view = currentView()) {
        view->requestRefresh();
        if (!view->isUpdating())
            keepTrailingBlankItems(qobject_cast<LarkOutlineView *>(view));
        view->update();
    }
    updateStatusHint();
}

// Both views get the setting whichever surface is in front, so switching between them does not
// change it.
void LarkViewPanel::setShowAllWithoutFolder(bool on)
{
    m_mainView->setShowAllWithoutFolder(on);
    if (m_phonebookPanel)
        m_phonebookPanel->view()->setShowAllWithoutFolder(on);
}

void LarkViewPanel::syncFolderTree()
{
    if (!m_folderTree)
        return;
    const auto *outline = qobject_cast<const LarkOutlineView *>(currentView());
    // Hoisting concerns the notepad outline alone; a calendar or phone book surface counts as not
    // hoisted.
    const bool hoisted = outline && outline->hoistActive() && m_panelMode != PanelCalendar
                         && m_panelMode != PanelPhonebook;
    // The empty set is assigned on purpose when nothing is hoisted, as the folder window would
    // otherwise keep the folders of an earlier hoist.
    m_folderTree->hoistedFolders = hoisted ? panelFolderSet(m_shownFolders) : QSet<LarkGid>();
    m_folderTree->update();
}

// ---- a deleted folder ----------------------------------------------------------------------

void LarkViewPanel::removeFolderFromViews(LarkGid folder)
{
    // Folder 0 has to be turned away: the loop below would otherwise strip every column whose
    // folderGid is 0.
    if (folder == 0)
        return;
    // Every grid of the panel: the main view, the phone book, the calendars'
    // views and the panels on the right all live under it.
    for (LarkGridCore *view : findChildren<LarkGridCore *>()) {
        bool changed = false;
        QList<GridColumn> kept;
        const QList<GridColumn> &columns = view->columns();
        kept.reserve(columns.size());
        for (const GridColumn &c : columns)
            if (c.folderGid != qint64(folder))
                kept.append(c);
        // Columns are only ever left out above, so equal sizes mean that nothing was removed, and
        // setColumns is spared for views that did not show the folder.
        if (kept.size() != columns.size()) {
            view->setColumns(kept);
            changed = true;
        }
        if (view->expandedColumns().contains(folder)) {
            // Changed on a copy and handed back through the setter, which is how the view learns
            // of it.
            QSet<LarkGid> expanded = view->expandedColumns();
            expanded.remove(folder);
            view->setExpandedColumns(expanded);
            changed = true;
        }
        if (changed)
            view->update();
    }
}

// ---- numbering and label colours of the built-in views --------------------------------------

void LarkViewPanel::applyNotepadLabels(LarkOutlineView *view, const QString &notepadName)
{
    // Calls with a null view are allowed and do nothing; applyBuiltinNotepadLabels counts on this
    // for phone books that do not exist.
    if (!view || !m_document)
        return;
    const bool builtin = isBuiltinNotepadName(notepadName);
    const LarkNotepad *record = notepadHost() ? notepadByName(notepadName, false) : nullptr;
    // Only a notepad of the user's own with a set id of 0 or more is matched by id. Built-in
    // names, and notepads without such an id, look for a set that bears the notepad's name.
    const bool byId = record && !builtin && record->outlineLabelSetId >= 0;
    QList<OutlineLabelLevel> levels{OutlineLabelLevel()}; // one empty level: no numbering
    const bool turnedOff = record && record->outlineLabelSetId == LarkNotepad::LabelsOff;
    // With labels turned off the loop runs over an empty list, so the single empty level from
    // above stays. Otherwise the first matching set wins and ends the search.
    for (const OutlineLabelSet &set : turnedOff ? QList<OutlineLabelSet>() : m_document->loadOutlineLabelSets()) {
        if (byId ? set.id == record->outlineLabelSetId : set.name.compare(notepadName, Qt::CaseInsensitive) == 0) {
            levels = toOutlineLabelLevels(set.labels);
            break;
        }
    }
    view->setOutlineLabels(levels);
    if (record && record->labelBgColor.isValid())
        view->setLabelBackgroundColor(record->labelBgColor);
    // A missing line colour is passed on as an invalid QColor, which replaces the one set earlier.
    // The background differs: without a valid one the view keeps what it has.
    view->setLabelLineColor(record && record->labelLineColor.isValid() ? record->labelLineColor : QColor());
    view->update();
}

// Connects the views with their notepads and applies colours first, then sets the numbering of the
// calendar and phone book views. Without a notepad host nothing is touched.
void LarkViewPanel::applyBuiltinNotepadLabels()
{
    LarkNotepadHost *host = notepadHost();
    if (!host)
        return;
    bindCalendarNotepads(m_calendarView);
    bindCalendarNotepads(rightCalendarView());
    // The phone book on the right may be missing or hold no outline view; both cases give null,
    // which the loops below accept.
    auto *rightPhoneView =
        m_rightPhonebookPanel ? m_rightPhonebookPanel->findChild<LarkOutlineView *>() : nullptr;
    LarkOutlineView *phoneView = m_phonebookPanel ? m_phonebookPanel->view() : nullptr;
    for (LarkOutlineView *view : {phoneView, rightPhoneView})
        if (view)
            findNotepadForView(view, QStringLiteral("PhoneBook"), false, true, true);
    // The two lists run in parallel: entry k of the indexes belongs to view k. Whoever adds or
    // removes a view on the right has to change both.
    for (int k = 0; k < m_rightNotepadViews.size(); ++k)
        if (const LarkNotepad *notepad = host->hostOpenNotepad(m_rightNotepadIndexes.at(k)))
            applyColorsTo(*notepad, m_rightNotepadViews.at(k), QColor(), false);
    if (m_calendarView) {
        applyNotepadLabels(m_calendarView->appointmentView(), QStringLiteral("Calendar"));
        applyNotepadLabels(m_calendarView->ticklerView(), QStringLiteral("Calendar"));
    }
    for (LarkOutlineView *view : {phoneView, rightPhoneView})
        applyNotepadLabels(view, QStringLiteral("PhoneBook"));
    for (LarkOutlineView *view : std::as_const(m_rightNotepadViews))
        view->update();
    if (LarkCalendarView *right = rightCalendarView())
        right->update();
}

void LarkViewPanel::reapplyNotepadAppearance()
{
    applyBuiltinNotepadLabels();
}

// ---- closing the editor --------------------------------------------------------------------

void LarkViewPanel::commitEditorWithoutReopen(LarkGridCore *view)
{
    // Acts only if the open editor sits in this very view, so callers can pass any view without
    // closing an edit elsewhere.
    if (!view || !m_cellEditor || !m_cellEditor->isEditing() || m_cellEditor->parentWidget() != view)
        return;
    // The property must be up before the commit, since whatever the commit triggers runs inside
    // that call, and down after it, so that later commits behave as usual.
    view->setProperty(kSuppressCommitReopen, true);
    m_cellEditor->commit(true);
    view->setProperty(kSuppressCommitReopen, false);
    // The view's editing mark is cleared once the text is committed, and the redraw then shows the
    // row as an ordinary one.
    view->setEditingItem(0);
    view->update();
}
