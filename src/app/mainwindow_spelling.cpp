// The spell-check run over notepads (Magic > Spellcheck Current Notepad and All
// Notepads) and the one spelling correction that its review and the item menu share.

#include "app/mainwindow.h"

#include "app/dialogspellcheck.h"
#include "app/spellcheckitems.h"
#include "commands/commandgates.h"
#include "commands/commandtable.h"
#include "model/larkmodel.h"
#include "spelling/larkspellchecker.h"
#include "spelling/larkspellscan.h"
#include "spelling/spellwords.h"
#include "storage/larkdocument.h"
#include "storage/wordreplacement.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QHash>
#include <QPointer>
#include <QProgressDialog>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextDocument>

// What the review of one run shares between its handlers; it lives as long as the
// last of them.
struct MainWindow::SpellReview
{
    // Document, window and dialog are guarded pointers because any of them may be destroyed while
    // the review is open; the handlers test them before use.
    QPointer<LarkDocument> document;
    QPointer<LarkFileWindow> window;
    QPointer<DialogSpellCheck> dialog;
    // The offsets are kept current: applySpellingReplacement shifts the later hits of an item when
    // a correction changes its length.
    QList<LarkSpellHit> hits;
    // Index of the hit now on show or next to be examined; it only moves forward.
    int position = 0;
    QSet<QString> ignored;              // lower case
    QHash<QString, QString> replacements; // lower-case word to its Change All replacement
    // Set when the dialog finishes, so that startSpellReview does not show a dialog that has
    // already ended.
    bool ended = false;
};

namespace {

// The current view of the window's current panel, which the review shows its hits in.
LarkGridCore *reviewView(LarkFileWindow *window)
{
    // Null when the window, its current panel or that panel's view is missing; callers must allow
    // for it.
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    return panel ? panel->currentView() : nullptr;
}

// Whether the hit's characters, as earlier corrections moved them, still spell its word.
bool hitStillReads(const LarkNode *item, const LarkSpellHit &hit)
{
    // The range is half open and its bounds are tested before the text is cut. In "see teh cat"
    // the word "teh" has start 4 and end 7; if the text has since become "see the cat", the
    // characters differ and the hit is stale.
    return item && hit.start >= 0 && hit.start < hit.end && hit.end <= item->text.size()
        && QStringView(item->text).mid(hit.start, hit.end - hit.start) == hit.word;
}

// Puts the hit's row, and an editor open on it, wholly inside the view. A row scrolled
// to the bottom edge grows when its editor needs more room than the row had, and an
// editor placed before the view scrolled would stand over the row above.
void showReviewRowWhole(LarkFileWindow *window, LarkGridCore *view, LarkGid gid)
{
    // An item without a row in this view, which gives a negative row, is left alone.
    const int row = view->rowOf(gid);
    if (row < 0)
        return;
    LarkViewPanel *panel = window->currentViewPanel();
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    // Only an editor on the item's own text (folder 0) and placed in this very view counts; one
    // standing in another view must not be moved.
    const bool editing = editor && editor->isEditing() && editor->editedItem() == gid && editor->editedFolder() == 0
        && editor->parentWidget() == view;
    const QRect cell = view->cellRect(row, 0);
    // The taller of row and editor decides. With a view height of 400, a cell top of 370, a row of
    // 20 and an editor of 40, the row alone would fit, but 370 + 40 is 410, so the view scrolls.
    const int needed = std::max(cell.height(), editing ? editor->height() : 0);
    if (cell.top() < view->headerHeight() || cell.top() + needed > view->height())
        view->scrollRowToBottom(row);
    if (!editing)
        return;
    // The cell rectangle is read again here because scrolling may have moved the row. The editor
    // keeps its height if that is greater than the computed one.
    QRect wanted = LarkCellEditor::editorGeometry(view->cellTextRect(row, 0), true);
    wanted.setHeight(std::max(wanted.height(), editor->height()));
    if (editor->geometry() != wanted)
        editor->setGeometry(wanted);
    view->update();
}

} // namespace

void MainWindow::registerSpellingCommandRows()
{
    m_dispatcher.setRow(CommandIds::MG_SPELL_NOTEPAD, [this] { onSpellCheck(false); });
    m_dispatcher.setRow(CommandIds::MG_SPELL_ALL, [this] { onSpellCheck(true); });
}

// Collects the items, scans them in the background of a non-modal progress dialog, and hands the
// hits to startSpellReview. Without a document, an enabled checker or a dictionary file for its
// language it returns silently.
void MainWindow::onSpellCheck(bool allNotepads)
{
    // Scans are children of the main window, so an unfinished one is found here and a second is
    // not started. A finished one may still be waiting for its deletion and does not block.
    for (const LarkSpellScan *running : findChildren<LarkSpellScan *>())
        if (!running->isDone())
            return;
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    if (!checker.isEnabled() || dictionaryFileForLanguage(checker.language()).isEmpty())
        return;
    LarkViewPanel *panel = activeViewPanel();
    const LarkGridCore *view = panel ? panel->currentView() : nullptr;

    // The supplier runs after this function has returned, so its list and read position live in a
    // shared object.
    struct Supply
    {
        QList<LarkGid> gids;
        QList<int> notepadOf; // by position in gids
        qsizetype next = 0;
    };
    auto supply = std::make_shared<Supply>();
    supply->gids = collectSpellCheckItems(document->model(), window, view, allNotepads, nullptr, &supply->notepadOf);
    const int itemCount = int(supply->gids.size());
    const QPointer<LarkDocument> guardedDocument(document);
    const QPointer<LarkFileWindow> guardedWindow(window);
    auto supplier = [supply, guardedDocument]() -> std::optional<LarkSpellScanItem> {
        // An empty result tells the scan that there are no more items; it is also given when the
        // document has gone.
        if (!guardedDocument || supply->next >= supply->gids.size())
            return std::nullopt;
        const qsizetype position = supply->next++;
        const LarkGid gid = supply->gids.at(position);
        const LarkNode *item = guardedDocument->model().item(gid);
        // An item deleted since the list was made yields an empty text instead of ending the
        // supply. The notepad index falls back to -1.
        return LarkSpellScanItem{gid, supply->notepadOf.value(position, -1), item ? item->text : QString()};
    };

    auto *scan = new LarkSpellScan(&checker, supplier, spellWordPattern(), this);
    auto *progress = new QProgressDialog(tr("Checking spelling…"), tr("Cancel"), 0, itemCount, this);
    progress->setWindowModality(Qt::NonModal);
    progress->setMinimumDuration(0);
    // QProgressDialog would otherwise reset and hide itself on reaching the maximum; here dispose
    // alone takes it down.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // Runs inside a signal of the scan, so both objects are deleted later and not on the spot.
    const auto dispose = [scan, progress] {
        progress->hide();
        progress->deleteLater();
        scan->deleteLater();
    };

    connect(scan, &LarkSpellScan::progress, progress, &QProgressDialog::setValue);
    // Any edit of the document makes the hits' offsets unreliable, so it ends the scan.
    connect(progress, &QProgressDialog::canceled, scan, &LarkSpellScan::cancel);
    // The loss of the document or window cancels the scan in the same way as the Cancel button,
    // and the cancelled signal then leads to dispose.
    connect(document, &QObject::destroyed, scan, &LarkSpellScan::cancel);
    connect(window, &QObject::destroyed, scan, &LarkSpellScan::cancel);
    connect(document, &LarkDocument::dataChanged, scan, &LarkSpellScan::cancel);
    connect(scan, &LarkSpellScan::cancelled, this, dispose);
    connect(scan, &LarkSpellScan::failed, this, [this, dispose](const QString &reason) {
        dispose();
        DialogMessage::warning(this, tr("Spell Check"), reason);
    });
    connect(scan, &LarkSpellScan::finished, this,
            [this, dispose, guardedDocument, guardedWindow, allNotepads, itemCount](const QList<LarkSpellHit> &hits) {
                dispose();
                // The document or window may have gone by the time the result arrives; without
                // both there is nothing to review.
                if (!guardedDocument || !guardedWindow)
                    return;
                qInfo("[spell-check] scope=%s scanned %d items, found %d misspelt words",
                      allNotepads ? "all-notepads" : "current-notepad", itemCount, int(hits.size()));
                if (hits.isEmpty()) {
                    showSpellCheckComplete(this, itemCount);
                    return;
                }
                // The dialog's connections hold this shared pointer, so the review state goes when
                // the dialog and its connections do.
                auto review = std::make_shared<SpellReview>();
                review->document = guardedDocument;
                review->window = guardedWindow;
                startSpellReview(review, hits);
            });
    progress->show();
    scan->start();
}

// The connections are made before the first hit is looked for, because that search may already
// finish the dialog.
void MainWindow::startSpellReview(const std::shared_ptr<SpellReview> &review, const QList<LarkSpellHit> &hits)
{
    review->hits = hits;
    auto *dialog = new DialogSpellCheck(this);
    review->dialog = dialog;
    // While the window is being destroyed the pointer to it still reads as set,
    // but its panels may be gone: forget it before the review ends.
    connect(review->window, &QObject::destroyed, dialog, [review, dialog] {
        review->window = nullptr;
        dialog->reject();
    });
    connect(dialog, &DialogSpellCheck::choiceMade, this,
            [this, review](int choice) { handleSpellingChoice(review, choice); });
    // Accepting and rejecting both arrive here. The view is redrawn if the window still exists,
    // and the dialog is deleted later because this runs in its own signal.
    connect(dialog, &QDialog::finished, this, [this, review, dialog] {
        review->ended = true;
        qInfo("[spell-check] review finished at word %d of %d", review->position, int(review->hits.size()));
        if (LarkGridCore *view = reviewView(review->window))
            view->refresh();
        dialog->deleteLater();
    });
    showNextSpellingHit(review);
    // The first hits may all have gone already, which ends the review at once.
    if (!review->ended)
        dialog->show();
}

// Moves from the present position to the next hit that needs an answer and shows it. Remembered
// answers are applied on the way; running out of hits accepts the dialog, and a lost document or
// window rejects it.
void MainWindow::showNextSpellingHit(const std::shared_ptr<SpellReview> &review)
{
    DialogSpellCheck *dialog = review->dialog;
    if (!dialog)
        return;
    LarkDocument *document = review->document;
    LarkFileWindow *window = review->window;
    if (!document || !window) {
        dialog->reject();
        return;
    }
    const LarkSpellHit *hit = nullptr;
    while (!hit) {
        if (review->position >= review->hits.size()) {
            dialog->accept();
            return;
        }
        const LarkSpellHit &candidate = review->hits.at(review->position);
        const QString key = candidate.word.toLower();
        // The order matters: ignored words are skipped first, then Change All words are corrected
        // without asking, and only the rest are checked for stale text and shown.
        if (review->ignored.contains(key)) {
            ++review->position;
        } else if (review->replacements.contains(key)) {
            // The position advances whether or not the replacement succeeded, so a hit that cannot
            // be corrected does not hold up the loop.
            applySpellingReplacement(review, review->position, review->replacements.value(key));
            ++review->position;
        } else if (!hitStillReads(document->model().item(candidate.gid), candidate)) {
            // Deleted, or rewritten since the scan: nothing left to correct there.
            ++review->position;
        } else {
            hit = &candidate;
        }
        // Tested on each pass, since a correction has just edited the document and the next pass
        // would read from it again.
        if (!review->document) {
            dialog->reject();
            return;
        }
    }
    // The notepad is switched before the view is fetched, so that reviewView returns the view
    // belonging to the hit. A negative index leaves the current notepad in place.
    if (hit->context >= 0 && hit->context != window->currentNotepadIndex())
        window->setCurrentNotepadIndex(hit->context);
    if (LarkGridCore *view = reviewView(window)) {
        view->setCurrentItem(hit->gid);
        showReviewRowWhole(window, view, hit->gid);
        refreshAfterSpellingChange(view, hit->gid);
    }
    // The item exists here: hitStillReads has just found the word in it.
    const QString text = document->model().item(hit->gid)->text;
    // The three pieces are escaped separately so that only the highlighting is markup. Passing
    // them in a single arg call also matters: a "%2" typed in the item's text is then not taken
    // for a placeholder.
    const QString context = QStringLiteral("%1<span style=\"background:#ffe14d;color:#000;\"><b>%2</b></span>%3")
                                .arg(text.left(hit->start).toHtmlEscaped(),
                                     text.mid(hit->start, hit->end - hit->start).toHtmlEscaped(),
                                     text.mid(hit->end).toHtmlEscaped());
    const QStringList suggestions = LarkSpellChecker::instance().suggestions(hit->word, 6);
    dialog->showWord(hit->word, suggestions, context, review->position + 1, int(review->hits.size()));
}

// Carries out one answer and goes on to the next hit. The position advances even when a correction
// failed or the replacement was empty, so the same hit is not asked about twice.
void MainWindow::handleSpellingChoice(const std::shared_ptr<SpellReview> &review, int choice)
{
    if (!review->dialog || review->position >= review->hits.size())
        return;
    // A copy, because a correction changes entries of the list while the word is still needed.
    const LarkSpellHit hit = review->hits.at(review->position);
    // Lower case makes one answer cover all spellings by case: Ignore All on "Teh" also skips
    // "teh".
    const QString key = hit.word.toLower();
    const QString replacement = review->dialog->replacementText();
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    switch (choice) {
    case DialogSpellCheck::Change:
        if (!replacement.isEmpty())
            applySpellingReplacement(review, review->position, replacement);
        break;
    case DialogSpellCheck::ChangeAll:
        if (!replacement.isEmpty()) {
            // Only this hit is corrected now; the later ones follow when showNextSpellingHit
            // reaches them.
            review->replacements.insert(key, replacement);
            applySpellingReplacement(review, review->position, replacement);
        }
        break;
    case DialogSpellCheck::Ignore:
        break;
    case DialogSpellCheck::IgnoreAll:
        // The set serves this review, whose hits are already collected; the checker is told as
        // well, for checks outside that list.
        review->ignored.insert(key);
        checker.ignore(hit.word);
        break;
    case DialogSpellCheck::AddToDictionary:
        if (!checker.addToDictionary(hit.word))
            showStatusMessage(userDictionaryFailedText(), 8000);
        // The word is skipped for the rest of the review even if it could not be saved.
        review->ignored.insert(key);
        break;
    // An unknown choice leaves the position alone, so the same word stays on show.
    default:
        return;
    }
    ++review->position;
    showNextSpellingHit(review);
}

QString MainWindow::userDictionaryFailedText()
{
    return tr("Could not save the word in the user dictionary; it is known until Larkspan closes.");
}

// Corrects one hit and then repairs the offsets of those after it. On false nothing has been
// shifted.
bool MainWindow::applySpellingReplacement(const std::shared_ptr<SpellReview> &review, int index,
                                          const QString &replacement)
{
    LarkDocument *document = review->document;
    if (!document || index < 0 || index >= review->hits.size())
        return false;
    const LarkSpellHit hit = review->hits.at(index);
    const QString newWord = matchCase(hit.word, replacement);
    if (!replaceSpellingWord(document, reviewView(review->window), hit.gid, hit.start, hit.end, hit.word, newWord))
        return false;
    // The change in length. Replacing "alot" at 4 to 8 with "a lot" gives 5 + 4 - 8 = 1, so a
    // later hit of the same item at 12 to 15 moves to 13 to 16. Hits in other items, or before the
    // corrected word, keep their offsets.
    const int delta = int(newWord.size()) + hit.start - hit.end;
    if (delta != 0)
        for (int i = index + 1; i < review->hits.size(); ++i) {
            LarkSpellHit &later = review->hits[i];
            if (later.gid == hit.gid && later.start >= hit.start) {
                later.start += delta;
                later.end += delta;
            }
        }
    return true;
}

// Returns true only when the word was replaced. The caller gives the offsets it knows and the word
// expected there, so that a text changed in the meantime is reported as stale.
bool MainWindow::replaceSpellingWord(LarkDocument *document, LarkGridCore *view, LarkGid gid, int start, int end,
                                     const QString &word, const QString &newWord)
{
    if (!document || !document->model().item(gid))
        return false;
    // Without a view this test is skipped; the lock on the item is still reported by the
    // replacement itself.
    if (view && view->isReadOnly()) {
        showStatusMessage(commandGateRefusal(CommandGate::ReadOnly), 3000);
        return false;
    }
    // Keystrokes not yet committed in an editor open on the item go in first, so the
    // correction never overwrites them; the range check below then sees the text as
    // the user left it.
    if (LarkViewPanel *panel = activeViewPanel())
        if (LarkCellEditor *editor = panel->cellEditor();
            editor && editor->isEditing() && editor->editedItem() == gid && editor->editedFolder() == 0
            && editor->richTextEditor() && editor->richTextEditor()->toPlainText() != document->model().item(gid)->text)
            editor->commit(true);
    switch (replaceItemWord(*document, gid, start, end, word, newWord)) {
    // Stale is the one refusal without a message: the word is simply no longer there.
    case WordReplacement::Stale:
        return false;
    case WordReplacement::Locked:
        showStatusMessage(commandGateRefusal(CommandGate::Locked), 3000);
        return false;
    case WordReplacement::Failed:
        showStatusMessage(tr("Could not replace the word. Nothing was changed."), 8000);
        return false;
    case WordReplacement::Replaced:
        break;
    }
    // The edit has announced itself; an editor open on the item follows it here.
    syncCellEditorAfterTextChange(gid, document->model().item(gid)->text, start + int(newWord.size()));
    refreshAfterSpellingChange(view, gid);
    return true;
}

// Redraws the row and any open editor. It also serves when no text has changed, as when the review
// moves on to a hit after a word was ignored.
void MainWindow::refreshAfterSpellingChange(LarkGridCore *view, LarkGid gid)
{
    if (view) {
        // A gid of 0 names no row, so the view is only repainted.
        if (gid != 0)
            view->invalidateItemRow(gid);
        view->update();
    }
    LarkViewPanel *panel = activeViewPanel();
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    QTextEdit *edit = editor ? editor->richTextEditor() : nullptr;
    if (!edit || !edit->document())
        return;
    QTextDocument *doc = edit->document();
    // Ignoring or learning a word leaves the text as it is, and a highlighter runs by itself only
    // on text changes, so it is started by hand.
    for (QSyntaxHighlighter *highlighter : doc->findChildren<QSyntaxHighlighter *>())
        highlighter->rehighlight();
    doc->markContentsDirty(0, doc->characterCount());
}

// Acts only on an editor open on the item's own text; one on a folder cell or another item is left
// alone. The cursor is given as a position in the new text: after "a lot" replaces a word at 4, it
// is 4 + 5 = 9, just behind the word.
void MainWindow::syncCellEditorAfterTextChange(LarkGid gid, const QString &text, int cursor)
{
    LarkViewPanel *panel = activeViewPanel();
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    if (editor && editor->isEditing() && editor->editedItem() == gid && editor->editedFolder() == 0)
        editor->adoptChangedText(text, cursor);
}
