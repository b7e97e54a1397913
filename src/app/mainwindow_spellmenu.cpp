// The spelling section of the item menu: suggestions for the misspelt word under a
// right click, "Ignore Spelling" and "Add to Dictionary".

#include "app/mainwindow.h"

#include "model/larkmodel.h"
#include "spelling/larkspellchecker.h"
#include "spelling/spellwords.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QMenu>
#include <QTextCursor>

namespace {

// A letter run glued to a digit or an underscore is no word, as the underline sees it.
bool gluedToWordCharacter(const QString &text, int start, int end)
{
    const auto glue = [](QChar c) { return c.isDigit() || c == u'_'; };
    return (start > 0 && glue(text.at(start - 1))) || (end < text.size() && glue(text.at(end)));
}

} // namespace

bool SpellMenuContext::isValid() const
{
    return document && view && item != 0 && start >= 0 && start < end && !word.isEmpty();
}

SpellMenuContext MainWindow::buildSpellMenuContext(QPoint globalPos)
{
    SpellMenuContext context;
    LarkViewPanel *panel = activeViewPanel();
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!view || !document)
        return context;
    const QPoint local = view->mapFromGlobal(globalPos);
    const int row = view->currentRow();
    if (!view->rect().contains(local) || row < 0 || row >= view->rowCount() || view->currentColumn() != 0)
        return context;
    const LarkGid gid = view->currentItem();
    const LarkNode *item = document->model().item(gid);
    if (!item || LarkGid(view->rowId(row)) != gid)
        return context;
    QString text = item->text;
    int pos = -1;
    // A word just typed is not stored until the editor commits: read the open editor.
    LarkCellEditor *editor = panel->cellEditor();
    QTextEdit *edit = editor && editor->isEditing() && editor->editedItem() == gid && editor->editedFolder() == 0
        ? editor->richTextEditor()
        : nullptr;
    const QPoint inEdit = edit ? edit->viewport()->mapFromGlobal(globalPos) : QPoint();
    if (edit && edit->viewport()->rect().contains(inEdit)) {
        text = edit->toPlainText();
        pos = edit->cursorForPosition(inEdit).position();
    } else {
        pos = view->textPositionAt(row, local);
    }
    if (pos < 0 || text.isEmpty())
        return context;
    // A click just after a word still finds it.
    if (pos >= 1 && (pos >= text.size() || !text.at(pos).isLetter()))
        --pos;
    if (pos >= text.size() || !text.at(pos).isLetter())
        return context;
    int start = pos;
    int end = pos + 1;
    while (start > 0 && text.at(start - 1).isLetter())
        --start;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    if (gluedToWordCharacter(text, start, end))
        return context;
    context.document = document;
    context.view = view;
    context.item = gid;
    context.start = start;
    context.end = end;
    context.word = text.mid(start, end - start);
    return context;
}

void MainWindow::addSpellMenuSection(QMenu *menu, const SpellMenuContext &context)
{
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    if (!context.isValid() || !LarkSpellChecker::isCheckableWord(context.word) || checker.isCorrect(context.word))
        return;
    QMenu *spell = menu->addMenu(QStringLiteral("Spell"));
    const QStringList suggestions = checker.suggestions(context.word, 6);
    for (const QString &suggestion : suggestions) {
        const QString replacement = matchCase(context.word, suggestion);
        QAction *entry = spell->addAction(replacement);
        // The action keeps its own copy of the context: the guarded document and view
        // make it harmless once either has gone, and the range check once the text
        // changed.
        connect(entry, &QAction::triggered, this, [this, context, replacement] {
            replaceSpellingWord(context.document, context.view, context.item, context.start, context.end,
                                context.word, replacement);
        });
    }
    if (suggestions.isEmpty())
        spell->addAction(QStringLiteral("No spelling suggestions"))->setEnabled(false);
    spell->addSeparator();
    connect(spell->addAction(QStringLiteral("Ignore Spelling")), &QAction::triggered, this, [this, context] {
        LarkSpellChecker::instance().ignore(context.word);
        refreshAfterSpellingChange(context.view, context.item);
    });
    connect(spell->addAction(QStringLiteral("Add to Dictionary")), &QAction::triggered, this, [this, context] {
        if (!LarkSpellChecker::instance().addToDictionary(context.word))
            showStatusMessage(userDictionaryFailedText(), 8000);
        refreshAfterSpellingChange(context.view, context.item);
    });
    menu->addSeparator();
}
