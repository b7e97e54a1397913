#include "storage/larkedit.h"

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkdocument_p.h"
#include "storage/larkedit_p.h"
#include "storage/linkedcopies.h"

#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <utility>

// The edit itself: its savepoint, its undo state, its steps and its commit.
// The operations are in larkedit_items.cpp, larkedit_outline.cpp,
// larkedit_dating.cpp and larkedit_folders.cpp.

LarkEdit::LarkEdit(LarkDocument &document, Undo undo)
    : d(std::make_unique<Private>(document, undo))
{
    d->open(this);
}

LarkEdit::LarkEdit(LarkDocument &document, const QList<LarkNotepad> &notepadsBefore)
    : d(std::make_unique<Private>(document, UndoableWithFolders))
{
    d->withNotepads = true;
    d->notepadsBefore = notepadsBefore;
    d->open(this);
}

LarkEdit::~LarkEdit()
{
    if (!d->finished)
        rollBack();
}

void LarkEdit::Private::open(LarkEdit *self)
{
    outer = doc.m_openEdit;
    // An edit inside one that writes at its commit reads and writes the
    // file as the model is: the outer edit's rows go first.
    if (outer && !outer->d->writePending()) {
        outer->writeFailed();
        failed = true;
        error = outer->d->error;
        return;
    }
    base = doc.m_model;
    chainEnd = doc.m_chainEnd;
    if (!doc.m_db.isOpen() || !doc.m_db.beginSavepoint()) {
        failed = true;
        error = LarkDocument::tr("The document is not open for changes.");
        return;
    }
    savepoint = true;
    doc.m_openEdit = self;
    if (outer == nullptr && (undo == Undoable || undo == UndoableWithFolders)) {
        // The file's lists from before the edit go to the snapshot it leaves,
        // read just before the first write that changes them.
        doc.startUndoSnapshot(pending, undo == UndoableWithFolders);
        pending.includesNotepads = withNotepads;
        pending.notepads = notepadsBefore;
        doc.watchUndoFileLists(&pending);
        watching = true;
    }
}

bool LarkEdit::isOk() const
{
    return !d->failed && !d->finished;
}

QString LarkEdit::errorText() const
{
    return d->failed ? d->error : QString();
}

bool LarkEdit::fail(const QString &why)
{
    if (!d->failed) {
        d->failed = true;
        d->error = why.isEmpty() ? LarkDocument::tr("The change was not made.") : why;
    }
    // At once, not when the edit goes out of scope: the caller tells the user
    // next, and the views then paint the document as it was.
    rollBack();
    return false;
}

bool LarkEdit::writeFailed()
{
    // Read before the rollback, which ends the statement's error.
    if (sqlite3 *connection = d->doc.m_db.connection())
        d->fileError = QString::fromUtf8(sqlite3_errmsg(connection));
    return fail(LarkDocument::tr("The document file refused the change."));
}

bool LarkEdit::isCommitted() const
{
    return d->committed;
}

LarkDocument &LarkEdit::document() const
{
    return d->doc;
}

const LarkModel &LarkEdit::model() const
{
    return d->doc.m_model;
}

const LarkModel &LarkEdit::before() const
{
    return d->base;
}

const LarkChange &LarkEdit::change() const
{
    d->record = d->direct ? LarkChange::between(d->base, d->doc.m_model)
                          : LarkChange::between(d->base, d->doc.m_model, &d->touched);
    return d->record;
}

void LarkEdit::noteDirectWrites()
{
    // Code that writes the file itself expects it to hold the model.
    if (!d->writePending())
        writeFailed();
    d->direct = true;
}

void LarkEdit::writeAtCommit()
{
    if (d->writesAtCommit || !isOk())
        return;
    d->writesAtCommit = true;
    d->written = d->doc.m_model;
}

bool LarkEdit::Private::writePending()
{
    if (!pendingWrites)
        return true;
    pendingWrites = false;
    const QSet<LarkGid> items = std::exchange(pendingTouched, {});
    const LarkChange change = LarkChange::between(written, doc.m_model, &items);
    if (!doc.writeModelDifference(written, doc.m_model, change, true, true))
        return false;
    written = doc.m_model;
    return true;
}

void LarkEdit::setAutoAssign(bool on)
{
    d->autoAssign = on;
}

// ---- steps ---------------------------------------------------------------------------

// One operation: change runs on the live model and reports whether it
// changed anything. A refusal leaves the model as it was; a change is
// written at once, only the rows of what it touched.
bool LarkEdit::step(const std::function<bool(LarkModel &)> &change)
{
    return runStep(change, false);
}

bool LarkEdit::checkedStep(const std::function<bool(LarkModel &)> &change)
{
    return runStep(change, true);
}

bool LarkEdit::runStep(const std::function<bool(LarkModel &)> &change, bool checked)
{
    if (!isOk())
        return false;
    LarkDocument &doc = d->doc;
    LarkModel &model = doc.m_model;
    // Copying the model costs little, but the first write after it detaches
    // the item table: a run of thousands of small operations that write at
    // commit keeps no copy where the operation's checks vouch for it.
    std::optional<LarkModel> before;
    if (!checked || !d->writesAtCommit)
        before.emplace(model);
    QSet<LarkGid> touched;
    QSet<LarkGid> *const enclosing = model.writeLog();
    model.setWriteLog(&touched);
    bool changed = false;
    try {
        changed = change(model);
    } catch (...) {
        model.setWriteLog(enclosing);
        throw;
    }
    model.setWriteLog(enclosing);
    d->touched.unite(touched);
    if (!changed) {
        // A refusal changed nothing; a step that failed its own writes has
        // failed the edit, and the rollback puts everything back.
        if (isOk()) {
            if (!before)
                return fail();
            model = *before;
        }
        return false;
    }
    if (!isOk())
        return false;
    if (d->writesAtCommit) {
        d->pendingWrites = true;
        d->pendingTouched.unite(touched);
        return true;
    }
    const LarkChange written = LarkChange::between(*before, model, &touched);
    if (!doc.writeModelDifference(*before, model, written, true, true))
        return writeFailed();
    return true;
}

bool LarkEdit::apply(const std::function<bool(LarkModel &)> &change)
{
    return step(change);
}

// ---- commit and rollback --------------------------------------------------------------

bool LarkEdit::commit()
{
    if (d->finished)
        return d->committed;
    if (!isOk() || !runRules()) {
        rollBack();
        return false;
    }
    if (!d->writePending()) {
        writeFailed();
        return false;
    }
    LarkDocument &doc = d->doc;
    if (!doc.m_db.releaseSavepoint()) {
        writeFailed();
        rollBack();
        return false;
    }
    d->savepoint = false;
    d->finished = true;
    d->committed = true;
    doc.m_openEdit = d->outer;
    if (LarkEdit *outer = d->outer) {
        // The enclosing edit keeps what this one did and announces it.
        Private &o = *outer->d;
        o.touched.unite(d->touched);
        o.direct = o.direct || d->direct;
        o.loggedWrites = o.loggedWrites || d->loggedWrites;
        if (d->notedUnmodelled)
            o.noteUnmodelled(d->unmodelled);
        return true;
    }

    const LarkChange record = change();
    const bool changed = d->direct || d->loggedWrites || !record.isEmpty() || d->notedUnmodelled;
    LarkChange announced = record;
    if (d->notedUnmodelled)
        announced.merge(d->unmodelled);
    if (d->watching) {
        if (changed) {
            d->pending.changedSince = announced;
            d->pending.changeKnown = true;
            doc.adoptUndoSnapshot(std::move(d->pending));
        } else {
            doc.watchUndoFileLists(doc.undoAvailable ? &doc.undoSnapshot : nullptr);
        }
    } else if (d->undo == ClearsUndo) {
        // Even a change that left every row as it was: the user was told
        // the edit cannot be undone, so no older edit comes back instead.
        doc.clearUndoSnapshot();
    } else if (changed && doc.undoAvailable) {
        doc.keepUndoBeside(announced, d->undo == FollowsUndo);
    }
    if (!changed)
        return true;
    doc.recordChange(d->base, announced);
    if (d->announce)
        emit doc.dataChanged();
    return true;
}

void LarkEdit::rollBack()
{
    if (d->finished)
        return;
    d->finished = true;
    LarkDocument &doc = d->doc;
    if (d->savepoint) {
        doc.m_db.rollbackSavepoint();
        d->savepoint = false;
    }
    if (doc.m_openEdit == this)
        doc.m_openEdit = d->outer;
    // The write log stays the enclosing edit's: a copy assigned keeps it.
    doc.m_model = d->base;
    doc.m_chainEnd = d->chainEnd;
    if (d->bookmarksSaved)
        doc.bookmarks = d->bookmarksBefore;
    if (d->watching)
        doc.watchUndoFileLists(doc.undoAvailable ? &doc.undoSnapshot : nullptr);
}

// The rules every edit obeys, once, after its own operations: the folder
// rules file the items whose text changed, and linked copies take their
// source's new content.
bool LarkEdit::runRules()
{
    LarkDocument &doc = d->doc;
    const QSet<LarkGid> sources = std::exchange(d->textChanged, {});
    if (sources.isEmpty())
        return true;
    QList<LarkGid> ordered(sources.cbegin(), sources.cend());
    std::sort(ordered.begin(), ordered.end());
    if (d->autoAssign) {
        // One step for all of them: a paste or an import of many items
        // costs one look at the model, not one per item.
        step([&ordered](LarkModel &m) {
            bool assigned = false;
            for (LarkGid gid : std::as_const(ordered))
                if (m.item(gid) && !m.applyAutoAssignRules(gid).isEmpty())
                    assigned = true;
            return assigned;
        });
        if (!isOk())
            return false;
    }
    for (LarkGid source : std::as_const(ordered)) {
        if (!doc.m_model.item(source))
            continue;
        for (LarkGid copy : doc.itemsLinkedTo(source)) {
            updateLinkedCopy(source, copy);
            if (!isOk())
                return fail(LarkDocument::tr("Could not save the linked item's update."));
        }
    }
    return true;
}

bool LarkEdit::updateLinkedCopy(LarkGid source, LarkGid copy)
{
    const LarkModel &model = d->doc.m_model;
    const LarkNode *node = model.item(copy);
    if (!isOk() || !node || !model.item(source) || copy == source)
        return false;
    const ItemContent content = linkedCopyContent(model, source, copy);
    if (node->text == content.text && node->formatRuns == content.runs && node->attachments == content.attachments)
        return true;
    return checkedStep([&](LarkModel &m) {
        LarkNode *n = m.mutableItem(copy);
        n->text = content.text;
        n->formatRuns = content.runs;
        n->attachments = content.attachments;
        return true;
    });
}

void LarkEdit::Private::noteTextChange(LarkGid gid)
{
    textChanged.insert(gid);
}

void LarkEdit::Private::noteUnmodelled(const LarkChange &change)
{
    notedUnmodelled = true;
    unmodelled.merge(change);
}
