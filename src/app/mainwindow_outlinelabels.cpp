// Format > Outline Labels: the document's label sets with their editor, the
// notepad's choice of set, Show Labels, and the two marks of the current item.

#include "app/mainwindow.h"

#include "app/columnplacement.h"
#include "commands/commandtable.h"
#include "formatting/dialogs/dialogoutlinelabels.h"
#include "formatting/dialogs/dialogoutlinestyles.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "storage/outlinelabelset.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/outlinelabellevel.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QAction>

#include <algorithm>

namespace {


// One above the highest id in use, so ids 0, 1 and 4 give 5 and the gap stays unfilled. Starting
// from -1 makes an empty list give 0.
int nextLabelSetId(const QList<OutlineLabelSet> &sets)
{
    int highest = -1;
    for (const OutlineLabelSet &set : sets)
        highest = std::max(highest, set.id);
    return highest + 1;
}

// Builds nine levels whose ids count from 0 while their names count from 1, so id 0 is "Level 1"
// and id 8 is "Level 9". Nothing is stored here; the caller appends and saves the set.
OutlineLabelSet newLabelSet(int id)
{
    OutlineLabelSet set;
    set.id = id;
    set.name = MainWindow::tr("New Label Set");
    for (int level = 0; level < 9; ++level) {
        OutlineLabel label;
        label.id = level;
        label.name = MainWindow::tr("Level %1").arg(level + 1);
        label.label = QStringLiteral("1,2,3");
        label.suffix = QStringLiteral(".");
        set.labels.append(label);
    }
    return set;
}

// The view numbers its rows by the set, or by none when no set has the id.
void showLabelSet(LarkGridCore *grid, const QList<OutlineLabelSet> &sets, int setId)
{
    auto *view = qobject_cast<LarkOutlineView *>(grid);
    if (!view)
        return;
    // The test for setId >= 0 keeps a negative choice from matching any set, so it always ends in
    // the labels being cleared.
    for (const OutlineLabelSet &set : sets)
        if (setId >= 0 && set.id == setId) {
            view->setOutlineLabels(toOutlineLabelLevels(set.labels));
            return;
        }
    view->clearOutlineLabels();
}

} // namespace

void MainWindow::registerOutlineLabelCommandRows()
{
    registerCommandRow(CommandIds::FO_LABEL_MGR, [this] { onLabelManage(); });
    registerCommandRow(CommandIds::FO_LABEL_NEW, [this] { onLabelNew(); });
    registerCommandRow(CommandIds::FO_SHOWLABELS, [this] { onShowLabels(); });
    registerCommandRow(CommandIds::FO_SKIPLABEL, [this] { onSkipLabel(); });
    registerCommandRow(CommandIds::FO_RESTARTSEQ, [this] { onRestartSequence(); });
    registerCommandRow(CommandIds::FO_OUTLINESTYLE, [this] { onOutlineStyles(); });
}

// Saves the sets; a refusal is told, and the file keeps what it had.
bool MainWindow::saveLabelSetsOrWarn(LarkDocument *document, const QList<OutlineLabelSet> &sets)
{
    if (document->saveOutlineLabelSets(sets))
        return true;
    DialogMessage::warning(this, tr("Outline Labels"), tr("Could not save outline label sets."), DialogMessage::Ok);
    return false;
}

// Edits a copy of the document's sets and writes it only when the dialog is accepted, so
// cancelling discards new, changed and removed sets together. Row k of the dialog stands for
// sets[k] throughout, and the handlers must keep the two lists in step.
void MainWindow::onLabelManage()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    QList<OutlineLabelSet> sets = document->loadOutlineLabelSets();
    // Counted up for as long as the dialog is open instead of being worked out again from the
    // list. With a highest id of 3 the new sets get 4, then 5, even if the set with id 4 has been
    // removed in between, so no id is given out twice.
    int nextId = nextLabelSetId(sets);
    // Added to names for display only. The same translated text is used to strip it again before
    // saving.
    const QString systemSuffix = tr(" [System]");
    QStringList names;
    QList<bool> undeletable;
    for (const OutlineLabelSet &set : std::as_const(sets)) {
        names.append(set.system ? set.name + systemSuffix : set.name);
        undeletable.append(set.system);
    }

    DialogManageList::Config config;
    config.title = tr("Manage Outline Labels");
    config.prompt = tr("Outline Label Sets:");
    config.canRename = true;
    config.canNew = true;
    config.canEdit = true;
    config.editOnDoubleClick = true;
    config.allowDeleteAll = false;
    config.width = 310;
    config.height = 260;
    DialogManageList dialog(config, names, this);
    dialog.setUndeletableFlags(undeletable);
    dialog.newHandler = [&]() -> QString {
        // The id is used up even if the editor is cancelled; that only leaves a gap, which does no
        // harm.
        OutlineLabelSet set = newLabelSet(nextId++);
        if (!editOutlineLabelSet(&dialog, set.name, set.labels, set.id, false))
            return QString();
        sets.append(set);
        return set.name;
    };
    dialog.editHandler = [&](int row, const QString &) -> QString {
        if (row < 0 || row >= sets.size())
            return QString();
        // A reference, so the editor works directly on the entry in the list.
        OutlineLabelSet &set = sets[row];
        if (!editOutlineLabelSet(&dialog, set.name, set.labels, set.id, set.system))
            return QString();
        return set.system ? set.name + systemSuffix : set.name;
    };
    // The predicate is false for system sets, matching the rows flagged as undeletable above.
    wireManageListVectorHandlers<OutlineLabelSet>(dialog, sets,
                                                  [](const OutlineLabelSet &set) { return !set.system; });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList finalNames = dialog.names();
    // Names changed in the dialog come back only through this list, so they are copied to the sets
    // by position. The smaller size bounds the loop should the lists differ in length.
    for (qsizetype k = 0; k < std::min(finalNames.size(), sets.size()); ++k) {
        QString name = finalNames.at(k);
        if (name.endsWith(systemSuffix))
            name.chop(systemSuffix.size());
        sets[k].name = name;
    }
    saveLabelSetsOrWarn(document, sets);
    // The views show what the document holds now, saved or not.
    const QList<OutlineLabelSet> held = document->loadOutlineLabelSets();
    // Every open notepad is refreshed by its own set id, not just the current one. If its set was
    // removed, no set matches and showLabelSet clears the labels.
    for (int tab = 0; tab < window->panels().size(); ++tab) {
        LarkViewPanel *panel = window->panelAt(tab);
        const LarkNotepad *notepad = window->openNotepadAt(tab);
        if (panel && notepad)
            showLabelSet(panel->currentView(), held, notepad->outlineLabelSetId);
    }
}

// Adds a set to the document without choosing it for the notepad, so the views stay as they are.
// Nothing is saved if the editor is cancelled.
void MainWindow::onLabelNew()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    QList<OutlineLabelSet> sets = document->loadOutlineLabelSets();
    OutlineLabelSet set = newLabelSet(nextLabelSetId(sets));
    if (!editOutlineLabelSet(this, set.name, set.labels, -1, false))
        return;
    sets.append(set);
    saveLabelSetsOrWarn(document, sets);
}

// Changes the current notepad's set, commits it, and only then updates the view and the menu tick,
// so neither shows a choice that was not saved. Returns false if there is no open notepad or the
// commit fails.
bool MainWindow::useOutlineLabelSet(int setId)
{
    LarkFileWindow *window = activeFileWindow();
    LarkNotepad *notepad = window ? window->openNotepadAt(window->currentNotepadIndex()) : nullptr;
    if (!notepad)
        return false;
    const int before = notepad->outlineLabelSetId;
    // The choice is its own undo step, so that no older edit's undo is left
    // to come back after it.
    LarkEdit edit(*window->document(), collectFileNotepads(window));
    notepad->outlineLabelSetId = setId;
    if (!commitNotepadEdit(edit, window)) {
        // The notepad is looked up again instead of trusting the pointer from before the commit,
        // and it may be gone. Putting the old id back keeps memory in line with the file.
        notepad = window->openNotepadAt(window->currentNotepadIndex());
        if (notepad)
            notepad->outlineLabelSetId = before;
        showStatusMessage(tr("The notepad could not be saved; nothing was changed."), 5000);
        return false;
    }
    if (LarkViewPanel *panel = window->currentViewPanel())
        showLabelSet(panel->currentView(), window->document()->loadOutlineLabelSets(), setId);
    // The tick follows the id: zero or more ticks Show Labels, a negative id unticks it.
    if (QAction *show = commandAction(CommandIds::FO_SHOWLABELS))
        show->setChecked(setId >= 0);
    return true;
}

// The result can be ignored because a failed save is already told by useOutlineLabelSet.
void MainWindow::onLabelSetChosen(int setId)
{
    useOutlineLabelSet(setId);
}

void MainWindow::onShowLabels()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    LarkNotepad *notepad = document ? window->openNotepadAt(window->currentNotepadIndex()) : nullptr;
    QAction *show = commandAction(CommandIds::FO_SHOWLABELS);
    if (!notepad) {
        // A checkable action flips its own tick when clicked, so the tick is taken back where
        // there is nothing to show.
        if (show)
            show->setChecked(false);
        return;
    }
    // The command turns off the labels the view shows, whatever gave them,
    // and turns on the first set where it shows none.
    const auto *outline = qobject_cast<const LarkOutlineView *>(window->currentViewPanel()
                                                                    ? window->currentViewPanel()->currentView()
                                                                    : nullptr);
    // The notepad's id alone is not enough: a view can show labels while no set is chosen, and the
    // command must then turn them off.
    const bool showing =
        notepad->outlineLabelSetId >= 0 || (outline && showsOutlineLabels(outline->outlineLabels()));
    // Turned off, the choice is kept with the notepad: without a chosen set the
    // view would number its rows again at the next open.
    int setId = LarkNotepad::LabelsOff;
    if (!showing) {
        const QList<OutlineLabelSet> sets = document->loadOutlineLabelSets();
        // A first set with a negative id could not be shown by showLabelSet, so it is treated like
        // an empty list.
        if (sets.isEmpty() || sets.first().id < 0) {
            if (show)
                show->setChecked(false);
            return;
        }
        // The first set in the document's order, not the lowest id: sets 3 and 1 give 3.
        setId = sets.first().id;
    }
    useOutlineLabelSet(setId);
}

// Flips one mark on the current item, taking the new value from what the model holds now. A gid of
// 0 means no current item, and then nothing happens.
void MainWindow::toggleLabelMark(bool restart)
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    const LarkGid gid = view ? view->currentItem() : 0;
    const LarkNode *node = document && gid != 0 ? document->model().item(gid) : nullptr;
    if (!node)
        return;
    // Written before it is shown: the model changes only with the file.
    LarkEdit edit(*document);
    if (restart)
        edit.setItemFlag(gid, LarkEdit::RestartSequence, !node->restartSequence);
    else
        edit.setItemFlag(gid, LarkEdit::SkipLabel, !node->skipLabel);
    // isOk() is tested first so that an edit that has already failed is not committed.
    if (!edit.isOk() || !edit.commit())
        showStatusMessage(tr("Could not save the label mark. The item was left as it was."), 5000);
}

void MainWindow::onSkipLabel()
{
    toggleLabelMark(false);
}

void MainWindow::onRestartSequence()
{
    toggleLabelMark(true);
}

void MainWindow::onOutlineStyles()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    const int tab = window ? window->currentNotepadIndex() : -1;
    const LarkNotepad *notepad = document ? window->openNotepadAt(tab) : nullptr;
    if (!notepad)
        return;
    // Copied before the dialog opens, so that saving does not depend on the notepad pointer still
    // being valid once the dialog has closed.
    const int notepadId = notepad->id;
    // A notepad without its own styles starts from the document's.
    QList<OutlineLevelStyle> styles = document->loadOutlineStyles(notepadId);
    // Makes sure each level from 0 to 8 has an entry. If levels 0 and 3 are stored, seven default
    // entries are added.
    for (int level = 0; level < 9; ++level) {
        const bool present = std::any_of(styles.cbegin(), styles.cend(),
                                         [level](const OutlineLevelStyle &s) { return s.level == level; });
        if (!present) {
            OutlineLevelStyle missing;
            missing.level = level;
            styles.append(missing);
        }
    }
    // Added levels stand at the end, for example 0, 3, 1, 2, 4, so sorting puts the list in level
    // order for the dialog.
    std::sort(styles.begin(), styles.end(),
              [](const OutlineLevelStyle &a, const OutlineLevelStyle &b) { return a.level < b.level; });

    DialogOutlineStyles dialog(styles, this);
    dialog.setWindowTitle(tr("Outline Styles — %1").arg(window->notepadName(tab)));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<OutlineLevelStyle> chosen = dialog.styles();
    // Saved before the view is touched, so after a failure the view still shows the styles it had.
    if (!document->saveOutlineStyles(chosen, notepadId)) {
        DialogMessage::warning(this, tr("Outline Styles"), tr("Could not save outline styles."), DialogMessage::Ok);
        return;
    }
    // Uses the tab index taken at the start, so the styles go to the notepad they were loaded for.
    LarkViewPanel *panel = window->panelAt(tab);
    if (auto *view = qobject_cast<LarkOutlineView *>(panel ? panel->currentView() : nullptr))
        view->setOutlineLevelStyles(chosen);
}
