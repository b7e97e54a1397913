// A view's header band, answered by the panel: the search box finds item
// texts and marks them, the Filter button narrows the view to the items whose
// text holds the search words, and a click in a check-mark cell moves the item
// into or out of that folder.

#include "views/panel/larkviewpanel.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/savedfilter.h"
#include "views/grid/larkoutlineview.h"
#include "widgets/dialogmessage.h"

#include <QSignalBlocker>

namespace {

constexpr int kContains = 0;

// The one filter line the Filter button makes of a search text.
FilterLine quickFilterLine(const QString &text)
{
    FilterLine line;
    line.folderGid = 0;
    line.op = kContains;
    line.value = text;
    line.connector = 0;
    return line;
}

} // namespace

void LarkViewPanel::wireHeaderBand(LarkGridCore *view)
{
    if (!view || view->property("_lkHeaderBandWired").toBool())
        return;
    view->setProperty("_lkHeaderBandWired", true);
    // The notepad's own view carries the search box and its buttons in place
    // of the title band.
    if (view == m_mainView) {
        view->setNotepadHeaderMode(true);
        view->setFilterButton(true, false);
    }
    connect(view, &LarkGridCore::notepadAcceptClicked, this, [this, view] { findFromHeader(view); });
    connect(view, &LarkGridCore::searchComboReturnPressed, this, [this, view] { findFromHeader(view); });
    connect(view, &LarkGridCore::notepadCloseClicked, this, [view] {
        view->setSearchEditText(QString());
        view->clearSearchHighlight();
    });
    connect(view, &LarkGridCore::notepadHiliteToggled, this, [this, view](bool on) { setHeaderHighlight(view, on); });
    connect(view, &LarkGridCore::filterButtonClicked, this, [this, view] { toggleHeaderFilter(view); });
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    if (!outline)
        return;
    // The same buttons on the first folder header, shown when no tab above
    // the view names it.
    connect(outline, &LarkOutlineView::headerAcceptClicked, this, [this, view] { findFromHeader(view); });
    connect(outline, &LarkOutlineView::headerHiliteToggled, this,
            [this, view](bool on) { setHeaderHighlight(view, on); });
    connect(outline, &LarkOutlineView::headerFilterToggled, this, [this, view] { toggleHeaderFilter(view); });
}

void LarkViewPanel::setHeaderHighlight(LarkGridCore *view, bool on)
{
    if (!view)
        return;
    const QString text = view->searchText();
    if (on && !text.isEmpty()) {
        view->setSearchText(text);
        view->setSearchHighlight(text, false, false);
    } else {
        view->clearSearchHighlight();
    }
}

void LarkViewPanel::findFromHeader(LarkGridCore *view)
{
    if (!view)
        return;
    const QString text = view->searchText();
    if (text.isEmpty())
        return;
    commitEditorWithoutReopen(view);
    view->setSearchText(text);
    // The same text again goes on from the current item; a new one starts over.
    bool found = text == view->lastFindText() ? view->findNext(false) : view->findText(text, false, false, false);
    if (!found
        && DialogMessage::question(this, tr("Confirmation"), tr("No match, search from start?"),
                                   DialogMessage::Yes | DialogMessage::No)
               == DialogMessage::Yes) {
        view->resetSelection();
        found = view->findNext(true);
        if (!found)
            DialogMessage::information(this, tr("Find"), tr("No match found."), DialogMessage::Ok);
    }
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    const bool hilite = outline && outline->headerButtonsShown() ? outline->headerRowHiliteOn() : view->isHiliteOn();
    if (hilite)
        view->setSearchHighlight(text, false, false);
    else
        view->clearSearchHighlight();
}

void LarkViewPanel::toggleHeaderFilter(LarkGridCore *view)
{
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    if (!outline)
        return;
    commitEditorWithoutReopen(view);
    const QString text = view->searchText();
    const QList<FilterLine> &lines = outline->filterCriteria();
    const bool sameQuickFilter = lines.size() == 1 && lines.first().folderGid == 0 && lines.first().op == kContains
                                 && lines.first().value == text;
    // A saved filter keeps its lines: the button only switches it off and on.
    if (text.isEmpty() || view->appliedSavedFilterId() != 0 || sameQuickFilter) {
        outline->setFilterActive(!outline->filterActive());
    } else {
        view->setSearchText(text);
        outline->setFilterCriteria({quickFilterLine(text)}, true);
    }
    // Both buttons show what the view does now, whichever was pressed.
    // Only when the band's mark lags behind: setting it lays the rows out again.
    if (view->searchCombo() && view->filteredMark() != outline->filterActive())
        outline->setFilterButton(true, outline->filterActive());
    outline->setHeaderToggles(outline->headerRowHiliteOn(), outline->filterActive());
}

// ---- check-mark cells ----------------------------------------------------------------

void LarkViewPanel::wireCheckmarkToggles(LarkGridCore *view)
{
    if (!view || view->property("_lkCheckmarkTogglesWired").toBool())
        return;
    view->setProperty("_lkCheckmarkTogglesWired", true);
    connect(view, &LarkGridCore::checkmarkToggled, this,
            [this, view](LarkGid gid, LarkGid folder, bool on) { toggleFolderByCheckmark(view, gid, folder, on); });
}

bool LarkViewPanel::toggleFolderByCheckmark(LarkGridCore *view, LarkGid gid, LarkGid folder, bool on)
{
    if (!m_document || gid == 0 || !m_document->model().item(gid) || !m_document->model().folder(folder))
        return false;
    if (!writeItemMembership(gid, folder, on ? QVariant(true) : QVariant())) {
        DialogMessage::warning(this, tr("Folders"), tr("Could not change the folder value. Nothing was changed."),
                               DialogMessage::Ok);
        return false;
    }
    showItemFolderAssignments(gid);
    // The main view updates the row the edit's record names, as after any
    // other edit; rebuilding every row for one check mark would cost as
    // much as opening the notepad.
    if (auto *outline = qobject_cast<LarkOutlineView *>(view); outline && outline == m_mainView) {
        refreshAfterStructureEdit(outline);
        return true;
    }
    refreshViewAndSelect(view, gid, false, false, false);
    return true;
}

LarkGid LarkViewPanel::refreshViewAndSelect(LarkGridCore *view, LarkGid gid, bool select, bool blockSignals,
                                            bool focus)
{
    if (!view)
        return 0;
    const bool wasBlocked = blockSignals ? view->blockSignals(true) : view->signalsBlocked();
    view->refresh();
    LarkGid result = view->currentItem();
    if (select) {
        result = 0;
        LarkGid wanted = gid;
        auto *outline = qobject_cast<LarkOutlineView *>(view);
        // A line of a contact that the phone book does not list stands for its contact.
        if (wanted != 0 && view->rowOf(wanted) < 0 && outline && outline->outlineMode() == OutlinePhonebook)
            wanted = topmostAncestor(wanted);
        if (wanted != 0 && view->rowOf(wanted) >= 0) {
            view->setCurrentItem(wanted);
            if (focus)
                view->setFocus(Qt::OtherFocusReason);
            result = wanted;
        } else {
            view->resetSelection();
        }
    }
    if (blockSignals)
        view->blockSignals(wasBlocked);
    view->update();
    return result;
}
