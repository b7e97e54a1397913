/*
 * Changes one item's text, flags, links and folder values, a folder's top-level list, and the
 * phone forms and notepads, all within an open edit. The operations on the outline check the edit
 * and their arguments, then hand a function to checkedStep, which gives it the writable model.
 * Most setters answer true without a step when the wanted state is already there. The two text
 * setters then report the item with noteTextChange, so that the commit's rules look at it. Phone
 * forms and notepads take no step: the document saves them directly, and noteUnmodelled records
 * the change.
 */
#include "storage/larkedit.h"

#include "model/larkmodel.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkedit_p.h"

// The operations on one item's text, flags and folder values.

namespace {

// Null, empty and whitespace-only texts all count as blank, since each trims to nothing.
bool isBlankText(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

bool LarkEdit::setItemText(LarkGid item, const QString &text)
{
    const LarkNode *node = model().item(item);
    if (!isOk() || !node)
        return false;
    // Compared before the lock is looked at, so giving a locked item the text it already has still
    // succeeds. QString's == takes null and empty as equal, so "" over a null text is no change
    // here.
    if (node->text == text)
        return true;
    if (node->locked)
        return false;
    const bool ok = checkedStep([&](LarkModel &m) {
        // The item is fetched again from the step's model: mutableItem hands it out for writing,
        // while the pointer above only reads.
        LarkNode *n = m.mutableItem(item);
        n->text = text;
        // Going from "" to "Plan" clears the mark; going from "Plan" to two spaces leaves it as it
        // was.
        if (!isBlankText(text))
            n->skipLabel = false;
        return true;
    });
    if (ok)
        d->noteTextChange(item);
    return ok;
}

bool LarkEdit::setItemContent(LarkGid item, const QString &text, const QList<FormatRun> &runs,
                              const QList<Attachment> &attachments)
{
    const LarkNode *node = model().item(item);
    if (!isOk() || !node)
        return false;
    // The isNull comparison is needed because == alone would pass a change from null to "" as no
    // change. Runs and attachments count too, so new formatting on the same text still makes a
    // step.
    if (node->text == text && node->text.isNull() == text.isNull() && node->formatRuns == runs
        && node->attachments == attachments)
        return true;
    if (node->locked)
        return false;
    const bool ok = checkedStep([&](LarkModel &m) {
        LarkNode *n = m.mutableItem(item);
        n->text = text;
        n->formatRuns = runs;
        n->attachments = attachments;
        // A blank item keeps the mark that spares it an outline label;
        // typing real text into it ends that.
        if (!isBlankText(text))
            n->skipLabel = false;
        return true;
    });
    // Runs and images alone change no text the folder rules read, but linked
    // copies carry them too.
    if (ok)
        d->noteTextChange(item);
    return ok;
}

// Sets one member of an item's record; the same value is no change.
template <typename Value>
bool LarkEdit::setItemMember(LarkGid item, Value LarkNode::*member, const Value &value)
{
    // Value is deduced from both the member pointer and the value, so the two types must match
    // exactly. The lock is not looked at here, which is how setItemFlag can unlock a locked item.
    const LarkNode *node = model().item(item);
    if (!isOk() || !node)
        return false;
    if (node->*member == value)
        return true;
    return checkedStep([&](LarkModel &m) {
        m.mutableItem(item)->*member = value;
        return true;
    });
}

bool LarkEdit::setItemFlag(LarkGid item, ItemFlag flag, bool on)
{
    switch (flag) {
    case Done:
        return setItemMember(item, &LarkNode::done, on);
    case Locked:
        return setItemMember(item, &LarkNode::locked, on);
    case Marked:
        return setItemMember(item, &LarkNode::marked, on);
    case Collapsed:
        return setItemMember(item, &LarkNode::collapsed, on);
    case SkipLabel:
        return setItemMember(item, &LarkNode::skipLabel, on);
    // Handled by the return after the switch, so that every path returns a value.
    case RestartSequence:
        break;
    }
    return setItemMember(item, &LarkNode::restartSequence, on);
}

bool LarkEdit::setFormatFlags(LarkGid item, quint8 flags)
{
    return setItemMember(item, &LarkNode::format_flags, flags);
}

bool LarkEdit::setHomeFolder(LarkGid item, LarkGid folder)
{
    return setItemMember(item, &LarkNode::home_folder, folder);
}

bool LarkEdit::setGanttColor(LarkGid item, qint32 color)
{
    return setItemMember(item, &LarkNode::gantt_color, color);
}

bool LarkEdit::setLinkedItem(LarkGid item, LarkGid source)
{
    // A source of 0 passes without a lookup and is stored as it is; any other source must be an
    // existing item, and not the item itself.
    if (source == item || (source != 0 && !model().item(source)))
        return false;
    return setItemMember(item, &LarkNode::linked_to, source);
}

// ---- folder values -------------------------------------------------------------------

bool LarkEdit::setFolderValue(LarkGid item, LarkGid folder, const QVariant &value)
{
    // The empty details replace those an earlier value left in this folder.
    return setFolderValue(item, folder, value, FolderValueDetails());
}

bool LarkEdit::setFolderValue(LarkGid item, LarkGid folder, const QVariant &value, const FolderValueDetails &details)
{
    const LarkNode *node = model().item(item);
    // No comparison with the stored value follows, so setting the same value again still runs a
    // step.
    if (!isOk() || !node || !model().folder(folder))
        return false;
    return checkedStep([&](LarkModel &m) {
        m.setFolderValue(item, folder, value);
        m.setFolderValueDetails(item, folder, details);
        return true;
    });
}

bool LarkEdit::setFolderValueRuns(LarkGid item, LarkGid folder, const QList<FormatRun> &runs)
{
    if (!isOk() || !model().item(item) || !model().folder(folder))
        return false;
    return checkedStep([&](LarkModel &m) {
        m.setFolderValueFormatRuns(item, folder, runs);
        return true;
    });
}

bool LarkEdit::setCheckMark(LarkGid item, LarkGid folder, bool checked)
{
    // Only the folder's type is checked here; setFolderValue checks the edit and the item.
    // Unchecking passes false as a value and does not clear the entry.
    const LarkFolder *f = model().folder(folder);
    if (!f || f->effectiveType() != LarkFolder::Check)
        return false;
    return setFolderValue(item, folder, QVariant(checked));
}

bool LarkEdit::setDateValue(LarkGid item, LarkGid folder, const DateValue &value)
{
    // Without details of its own, the new date is stored with empty ones, so none from the
    // previous date stay behind.
    return setFolderValue(item, folder, QVariant(value.text),
                          value.hasDetails ? value.details : FolderValueDetails());
}

bool LarkEdit::clearFolderValue(LarkGid item, LarkGid folder)
{
    const LarkNode *node = model().item(item);
    // The folder need only be nonzero: its record is not looked up.
    if (!isOk() || !node || folder == 0)
        return false;
    const LarkModel &now = model();
    // An item can be listed in a folder without holding a value there, so any one of the three
    // places is enough to go on. Unlike the setters, finding nothing to change answers false.
    if (!node->folderValues.contains(folder) && !now.folderItems(folder).contains(item)
        && !now.tliItems(folder).contains(item))
        return false;
    return checkedStep([&](LarkModel &m) {
        m.setFolderValueDetails(item, folder, FolderValueDetails());
        m.clearFolderValue(item, folder);
        m.removeFolderItem(folder, item);
        if (auto list = m.tliLists.find(folder); list != m.tliLists.end() && list->contains(item))
            list->removeAll(item);
        return true;
    });
}

bool LarkEdit::addLink(LarkGid folder, LarkGid item, LarkGid other)
{
    if (!isOk() || item == other || !model().item(item) || !model().item(other) || !model().folder(folder))
        return false;
    // A link that is already there counts as success and makes no step.
    if (model().hasLink(folder, item, other))
        return true;
    return checkedStep([&](LarkModel &m) {
        m.addLink(folder, item, other);
        return true;
    });
}

bool LarkEdit::removeLink(LarkGid folder, LarkGid item, LarkGid other)
{
    if (!isOk())
        return false;
    // The link is looked for both ways round, so one found only as (other, item) still leads to
    // the step. With neither present the wanted state is already reached.
    if (!model().hasLink(folder, item, other) && !model().hasLink(folder, other, item))
        return true;
    return checkedStep([&](LarkModel &m) {
        m.removeLink(folder, item, other);
        return true;
    });
}

bool LarkEdit::setTopLevelItems(LarkGid folder, const QList<LarkGid> &items)
{
    if (!isOk() || folder == 0)
        return false;
    // Order counts: 5, 7 and 7, 5 are different lists.
    if (model().tliItems(folder) == items)
        return true;
    return checkedStep([&](LarkModel &m) {
        // An empty list takes the folder's entry out of the table instead of storing an empty one.
        if (items.isEmpty())
            m.tliLists.remove(folder);
        else
            m.tliLists.insert(folder, items);
        return true;
    });
}

bool LarkEdit::setPhoneForms(const QList<PhoneForm> &forms, qint32 activeFormId)
{
    if (!isOk())
        return false;
    LarkDocument &doc = d->doc;
    // This changes the live model outside any step, so the old forms and active id are kept here
    // to be put back by hand.
    const QList<PhoneForm> formsBefore = doc.m_model.phoneForms;
    const qint32 activeBefore = doc.m_model.activePhoneFormId;
    doc.m_model.phoneForms = forms;
    doc.m_model.activePhoneFormId = activeFormId;
    // savePhoneForms takes no arguments, so the model must hold the new forms before the call. On
    // failure both old values return before the edit is marked as failed.
    if (!doc.savePhoneForms()) {
        doc.m_model.phoneForms = formsBefore;
        doc.m_model.activePhoneFormId = activeBefore;
        return writeFailed();
    }
    // The phone book shows what the forms name: its views read everything again.
    d->noteUnmodelled(LarkChange::everythingChanged());
    return true;
}

bool LarkEdit::saveNotepads(const QList<LarkNotepad> &notepads)
{
    if (!isOk())
        return false;
    // The notepads go straight to the save and no model field is set, so a failure leaves nothing
    // to restore here.
    if (!d->doc.saveNotepads(notepads))
        return writeFailed();
    LarkChange change;
    // Only the notepads are marked as changed, where setPhoneForms has to announce everything.
    change.notepadsChanged = true;
    d->noteUnmodelled(change);
    return true;
}
