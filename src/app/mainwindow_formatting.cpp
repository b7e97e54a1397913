// Format > Character..., the style toggles, the Font, Size and Color menus and
// Edit > Insert > Character Map. Each acts on the notes pane's editor, the open
// cell editor or the focused view's items; what changes items is one edit.

#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "formatting/dialogs/dialogcharacterformat.h"
#include "formatting/itemformatting.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/form/larknotesview.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogofficecolor.h"
#include "widgets/jxsymboldlg.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

namespace {


// Where a formatting command lands, the first that applies: the notes pane's
// editor, the open cell editor, the focused view's current item, the view.
struct FormatTarget
{
    LarkDocument *document = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkNotesView *notes = nullptr;
    LarkCellEditor *editor = nullptr;
    LarkGridCore *view = nullptr;
    LarkGid item = 0;
};

// strict: the dialog and the toggles also need the editor on the focused view's
// current item, with no selection across items.
FormatTarget formatTarget(LarkFileWindow *window, bool strict)
{
    // Callers test only panel, so after the early return below they must still cope with a null
    // view and item 0.
    FormatTarget t;
    t.panel = window ? window->currentViewPanel() : nullptr;
    t.document = window ? window->document() : nullptr;
    if (!t.panel || !t.document)
        return t;
    t.view = t.panel->focusedView();
    // The item is taken only when the model really holds it. That is why callers may dereference
    // model().item(t.item) whenever t.item is not 0, without a null check of their own.
    if (t.view && t.view->currentItem() != 0 && t.document->model().item(t.view->currentItem()))
        t.item = t.view->currentItem();
    // An active notes editor wins over everything else. Returning here also means that a cell
    // editor open at the same time is not committed by the code further down.
    if (LarkNotesView *notes = t.panel->rightNotesView(); notes && notes->isEditorActive()) {
        t.notes = notes;
        return t;
    }
    // The editor stays open on the current item while the user moves about; with
    // items selected and no text selected in it, the items are what the user means.
    LarkCellEditor *editor = t.panel->cellEditor();
    if (editor && editor->isEditing() && !editor->itemsSelectedWithoutTextSelection()) {
        const LarkFolder *folder = t.document->model().folder(editor->editedFolder());
        // Rich formatting belongs to item text and to columns whose effective type is Text. Folder
        // 0 passes without a lookup. An editor on any other column is not a target, so it is
        // committed below and the item takes the format.
        const bool text = editor->editedFolder() == 0 || (folder && folder->effectiveType() == LarkFolder::Text);
        const bool onItem = !strict
            || (t.view && !t.view->hasCrossItemTextSelection() && editor->editedItem() == t.view->currentItem());
        if (text && onItem)
            t.editor = editor;
    }
    // The items are the target: what the editor holds is saved first, as the
    // editor's own keys do, so its copy of the item never overwrites the new format.
    if (!t.editor && editor && editor->isEditing()) {
        editor->commit(true);
        // The save comes first and the current item is read again after it, so the target is
        // whatever is current and in the model once the commit is done, or 0 if there is none.
        t.item = 0;
        if (t.view && t.view->currentItem() != 0 && t.document->model().item(t.view->currentItem()))
            t.item = t.view->currentItem();
    }
    // At most one of notes and editor is set. Callers test them in that order, then view with
    // item, and last view alone.
    return t;
}

// Needs a non-null t.view. Selected rows that the model does not hold are dropped, and the current
// item counts only when nothing is left: with 5 and 9 selected and 7 current the result is 5 and
// 9, with no selection it is 7. The list is empty when there is neither.
QList<LarkGid> selectedOrCurrent(const FormatTarget &t)
{
    QList<LarkGid> items;
    for (LarkRowId id : t.view->selectedItems())
        if (t.document->model().item(id))
            items.append(id);
    if (items.isEmpty() && t.item != 0)
        items.append(t.item);
    return items;
}

// Starts from the widget's font and lets the cursor's format override only what it sets itself. A
// size of 0 or an empty family list means the text has none of its own, so the widget's value
// stays.
CharacterFormat formatOfCursor(const QTextCharFormat &f, const QFont &widgetFont)
{
    CharacterFormat format;
    format.font = widgetFont;
    if (f.fontPointSize() > 0)
        format.font.setPointSizeF(f.fontPointSize());
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        format.font.setFamily(families.first());
    // Text without a weight of its own counts as 400, hence not bold. The limit is 700, so a
    // weight of 600 also reads as not bold.
    const int weight = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : 400;
    format.bold = weight >= 700;
    format.italic = f.fontItalic();
    format.underline = f.fontUnderline();
    format.strikeOut = f.fontStrikeOut();
    // An unset foreground gives a default brush, whose colour says nothing about the text, so the
    // property is tested first and black stands in for it.
    format.color = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
    return format;
}

// Empties the menu and gives it a fresh exclusive group for its checkable entries.
QActionGroup *emptiedWithGroup(QMenu *menu)
{
    menu->clear();
    // clear() removes the entries but not the groups, which are children of the menu. Without this
    // line each rebuild would leave one more empty group behind.
    qDeleteAll(menu->findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly));
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    return group;
}

// A checkable entry of the group that runs apply.
QAction *addChoice(QMenu *menu, QActionGroup *group, const QIcon &icon, const QString &text,
                   const std::function<void()> &apply)
{
    QAction *entry = menu->addAction(icon, text);
    entry->setCheckable(true);
    group->addAction(entry);
    // The menu is the context object, so the connection ends with the menu or the entry, whichever
    // goes first. The callable is stored in the connection, so whatever it captures must outlive
    // this call.
    QObject::connect(entry, &QAction::triggered, menu, apply);
    return entry;
}

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

// Both character format ids open the same dialog. The style toggles share one handler and differ
// only in the flag they pass on.
void MainWindow::registerFormattingCommandRows()
{
    registerCommandRow(CommandIds::FO_CHARACTER, [this] { onCharacterFormat(); });
    registerCommandRow(CommandIds::CHARACTER_FORMAT_ALIAS, [this] { onCharacterFormat(); });
    const std::pair<CommandId, int> toggles[] = {{CommandIds::FO_BOLD, 1},        {CommandIds::FO_ITALIC, 2},
                                                  {CommandIds::FO_UNDERLINE, 4}, {CommandIds::FO_SUPERSCRIPT, 32},
                                                  {CommandIds::FO_SUBSCRIPT, 64}, {CommandIds::FO_PLAIN, 255},
                                                  {CommandIds::FO_STRIKETHROUGH, 16}};
    for (const auto &[id, flag] : toggles)
        registerCommandRow(id, [this, flag = flag] { toggleFormatFlag(flag); });
    registerCommandRow(CommandIds::ED_INS_CHARMAP, [this] { onCharacterMap(); });
    registerTouchUpCommandRows();
}

// Runs change on a copy of each item and hands all results to one edit, so the selection is saved
// as a whole. Returns true only after a successful commit. A null document or an empty list
// returns false without a message, while a failed save shows one, so callers need not report it
// again.
bool MainWindow::writeItemFormatting(LarkDocument *document, const QList<LarkGid> &items,
                                     const std::function<void(LarkNode &)> &change)
{
    if (!document || items.isEmpty())
        return false;
    LarkEdit edit(*document);
    // One batch for the selection: a pass per item would copy the model and
    // write its rows once for each.
    QList<LarkEdit::FormatChange> looks;
    QList<LarkEdit::ContentChange> contents;
    for (LarkGid gid : items) {
        // Read through the edit's model. An id that is not found there is skipped and does not
        // fail the batch.
        const LarkNode *node = edit.model().item(gid);
        // A locked item keeps its look as well as its text.
        if (!node || node->locked)
            continue;
        LarkNode changed = *node;
        change(changed);
        looks.append({gid, changed.format_flags, changed.formatRuns});
        // Flags and runs are already covered by looks. The content is written only when change
        // altered the text or the attachments, and the runs go along with it because they describe
        // positions in that text.
        if (changed.text != node->text || changed.attachments != node->attachments)
            contents.append({gid, changed.text, changed.formatRuns, changed.attachments});
    }
    edit.setItemsFormatting(looks);
    if (!contents.isEmpty())
        edit.setItemContents(contents);
    // isOk() is tested first, so an edit in which a step has failed is not committed.
    if (!edit.isOk() || !edit.commit()) {
        showStatusMessage(tr("Could not save the formatting. The previously saved formatting was kept."), 5000);
        return false;
    }
    return true;
}

// The notes pane and the cell editor work out the new state themselves. Only the item path
// computes flags here, and it needs a current item even when others are selected.
void MainWindow::toggleFormatFlag(int flag)
{
    const FormatTarget t = formatTarget(activeFileWindow(), true);
    if (!t.panel)
        return;
    if (t.notes) {
        t.notes->toggleFormatFlag(flag);
        return;
    }
    if (t.editor) {
        t.editor->toggleFormatFlag(quint8(flag));
        return;
    }
    if (!t.view || t.item == 0)
        return;
    // The new flags are computed once, from the current item, and then given to every item of the
    // selection. A mixed selection therefore ends up alike instead of each item flipping: with the
    // current item at flags 0 and another at 1, both receive the value derived from 0.
    const quint8 flags = itemformatting::toggledFlags(t.document->model().item(t.item)->format_flags, flag);
    writeItemFormatting(t.document, selectedOrCurrent(t),
                        [flags](LarkNode &node) { itemformatting::setStyleFlags(node, flags); });
}

// The target is settled before the dialog opens and serves twice, first to fill the dialog and
// then to receive the result. Finding it may already have saved an open cell editor, so even a
// cancelled dialog can follow a commit.
void MainWindow::onCharacterFormat()
{
    const FormatTarget t = formatTarget(activeFileWindow(), true);
    if (!t.panel)
        return;
    CharacterFormat start;
    if (t.notes) {
        QTextEdit *edit = t.notes->editor();
        start = formatOfCursor(edit->currentCharFormat(), edit->font());
    } else if (t.editor) {
        LarkTextEditImpl *edit = t.editor->richTextEditor();
        // Cell text without a font of its own is described with the view's font. The editor's own
        // font is used only when there is no focused view.
        start = formatOfCursor(edit->textCursor().charFormat(), t.view ? t.view->font() : edit->font());
    } else if (t.view && t.item != 0) {
        start = itemformatting::characterFormatOf(*t.document->model().item(t.item), t.view->font());
    } else {
        // With no current item the dialog still opens, on the view's font or else the window's,
        // and with black as the colour.
        start.font = t.view ? t.view->font() : font();
        start.color = QColor(Qt::black);
    }

    DialogCharacterFormat dialog(this);
    dialog.setCharacterFormat(start);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CharacterFormat chosen = dialog.characterFormat();
    const QString family = chosen.font.family();
    addRecentFont(family);
    // An empty family, a size that is not positive or an invalid colour is left out, so that
    // attribute stays as it was. pointSize() is -1 for a font sized in pixels, for example. The
    // style switches have no such unset state and are applied every time.
    if (t.notes || t.editor) {
        if (t.notes) {
            if (!family.isEmpty())
                t.notes->setFontFamily(family);
            if (chosen.font.pointSize() > 0)
                t.notes->setFontSize(chosen.font.pointSize());
            if (chosen.color.isValid())
                t.notes->setTextColor(chosen.color);
            t.notes->applyCharacterFormat(chosen.bold, chosen.italic, chosen.underline, chosen.strikeOut,
                                          chosen.superscript, chosen.subscript);
        } else {
            if (!family.isEmpty())
                t.editor->applyFontFamily(family);
            if (chosen.font.pointSize() > 0)
                t.editor->applyFontSize(chosen.font.pointSize());
            if (chosen.color.isValid())
                t.editor->applyTextColor(chosen.color);
            // The editor takes an underline style where the notes pane takes a yes or no, so the
            // dialog's switch is translated here.
            t.editor->applyCharacterFormat(chosen.bold, chosen.italic,
                                           chosen.underline ? QTextCharFormat::SingleUnderline
                                                            : QTextCharFormat::NoUnderline,
                                           chosen.strikeOut, chosen.superscript, chosen.subscript);
        }
        return;
    }
    if (!t.view)
        return;
    // The whole selection gets the chosen format. Capturing chosen by reference works because
    // writeItemFormatting runs the callback before it returns. A failure has already been reported
    // there, so the result is not used.
    writeItemFormatting(t.document, selectedOrCurrent(t),
                        [&chosen](LarkNode &node) { itemformatting::applyCharacterFormat(node, chosen); });
}

// One attribute over the formatting target. The item path writes the current
// item's base run; without a current item only the view's look changes.
bool MainWindow::applyFontAttribute(const FontAttribute &attribute)
{
    // Not strict: an open text editor takes the attribute even when it sits on another item than
    // the view's current one, or when text is selected across items.
    const FormatTarget t = formatTarget(activeFileWindow(), false);
    if (!t.panel)
        return false;
    if (t.notes) {
        attribute.notes(*t.notes);
        return true;
    }
    if (t.editor) {
        attribute.editor(*t.editor);
        return true;
    }
    // The list holds one item, unlike the one toggleFormatFlag builds: with 5 and 9 selected and 9
    // current, only 9 changes.
    if (t.view && t.item != 0)
        return writeItemFormatting(t.document, {t.item}, attribute.item);
    if (!t.view)
        return false;
    // Reached when the view has no current item. This step makes no edit, so the document stays
    // untouched.
    attribute.view(*t.view);
    t.view->update();
    return true;
}

// Supplies one callback for each kind of target, and applyFontAttribute runs just the one that
// fits. They capture the parameter by reference, so they must not be kept beyond this call.
void MainWindow::applyFontFamily(const QString &family)
{
    FontAttribute a;
    a.notes = [&](LarkNotesView &v) { v.setFontFamily(family); };
    a.editor = [&](LarkCellEditor &e) { e.applyFontFamily(family); };
    a.item = [&](LarkNode &n) { itemformatting::setBaseFamily(n, family); };
    a.view = [&](LarkGridCore &view) {
        // A copy of the view's font is changed and set back, so size and style survive a change of
        // family.
        QFont f = view.font();
        f.setFamily(family);
        view.setFont(f);
    };
    // A family enters the recent list only when it was applied. Without a target, or after a
    // failed save, the list stays as it is.
    if (applyFontAttribute(a))
        addRecentFont(family);
}

void MainWindow::applyFontSize(int points)
{
    FontAttribute a;
    a.notes = [&](LarkNotesView &v) { v.setFontSize(points); };
    a.editor = [&](LarkCellEditor &e) { e.applyFontSize(points); };
    a.item = [&](LarkNode &n) { itemformatting::setBaseSize(n, points); };
    a.view = [&](LarkGridCore &view) {
        QFont f = view.font();
        f.setPointSize(points);
        view.setFont(f);
    };
    applyFontAttribute(a);
}

void MainWindow::applyTextColor(const QColor &color)
{
    FontAttribute a;
    a.notes = [&](LarkNotesView &v) { v.setTextColor(color); };
    a.editor = [&](LarkCellEditor &e) { e.applyTextColor(color); };
    a.item = [&](LarkNode &n) { itemformatting::setBaseColor(n, color); };
    a.view = [&](LarkGridCore &view) {
        QPalette p = view.palette();
        // Setting the role without naming a colour group changes the active, inactive and disabled
        // text alike.
        p.setBrush(QPalette::Text, QBrush(color));
        view.setPalette(p);
    };
    applyFontAttribute(a);
}

void MainWindow::addRecentFont(const QString &family)
{
    if (family.isEmpty())
        return;
    // The list is updated and saved now, and only the menu waits for the event loop. When a menu
    // entry led here, family belongs to that entry's own lambda, which clearing the menu would
    // destroy while it is still running.
    m_options.fontMru = itemformatting::withRecentFont(m_options.fontMru, family);
    // Not while one of the menu's own actions is still being triggered.
    QTimer::singleShot(0, this, [this] { rebuildFontMenu(); });
    saveOptions();
}

// Base families come first, then the recent ones, each family once. With base A, B and recent B, C
// the menu shows A, B, a separator and C. The comparison is exact, so spellings that differ in
// case count as two families.
void MainWindow::rebuildFontMenu()
{
    QMenu *menu = m_menus.menu(QStringLiteral("Format/Font"));
    if (!menu)
        return;
    QActionGroup *group = emptiedWithGroup(menu);
    QStringList listed;
    const auto add = [&](const QString &family) {
        if (listed.contains(family))
            return;
        listed.append(family);
        addChoice(menu, group, QIcon(), family, [this, family] { applyFontFamily(family); });
    };
    const QStringList base = itemformatting::baseFontFamilies();
    for (const QString &family : base)
        add(family);
    if (!base.isEmpty())
        menu->addSeparator();
    for (const QString &family : std::as_const(m_options.fontMru))
        add(family);
    menu->addSeparator();
    connect(menu->addAction(tr("More Fonts...")), &QAction::triggered, this, [this] { onCharacterFormat(); });
}

void MainWindow::rebuildSizeMenu()
{
    QMenu *menu = m_menus.menu(QStringLiteral("Format/Size"));
    if (!menu)
        return;
    QActionGroup *group = emptiedWithGroup(menu);
    for (int points : itemformatting::menuFontSizes()) {
        // The lambda holds its own copy of the size, since it runs long after the loop has ended.
        addChoice(menu, group, QIcon(), QString::number(points), [this, points] { applyFontSize(points); });
    }
}

void MainWindow::rebuildColorMenu()
{
    QMenu *menu = m_menus.menu(QStringLiteral("Format/Color"));
    if (!menu)
        return;
    QActionGroup *group = emptiedWithGroup(menu);
    for (const itemformatting::NamedColor &named : itemformatting::menuColors()) {
        // fromRgb() ignores any alpha in the value, so the swatch and the applied colour are
        // opaque.
        const QColor color = QColor::fromRgb(named.rgb);
        addChoice(menu, group, swatch(color), tr(named.name), [this, color] { applyTextColor(color); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("More Colors...")), &QAction::triggered, this, [this] {
        // The picker starts at black whatever colour the text has, and an invalid result changes
        // nothing.
        const QColor chosen = pickOfficeColor(QColor(Qt::black), this, tr("Text Color"));
        if (chosen.isValid())
            applyTextColor(chosen);
    });
}

void MainWindow::rebuildFormattingMenus()
{
    rebuildFontMenu();
    rebuildSizeMenu();
    rebuildColorMenu();
}

// Collects the picked characters while the dialog runs and inserts them together afterwards.
// Editor and view are held by QPointer because the dialog's event loop can run code that deletes
// them.
void MainWindow::onCharacterMap()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    QPointer<LarkCellEditor> editor = panel ? panel->cellEditor() : nullptr;
    const bool wasOpen = editor && editor->isEditing();
    QPointer<LarkGridCore> view = panel ? panel->currentView() : nullptr;
    // Item and column are noted before the dialog opens, so that the same cell can be reopened if
    // its editor closes meanwhile.
    const LarkGid item = wasOpen && view ? view->currentItem() : 0;
    const int column = wasOpen && view ? view->currentColumn() : 0;

    QString buffer;
    auto *picker = new JxSymbolDlg(this);
    connect(picker, &JxSymbolDlg::insertSymbol, this, [&buffer](const QFont &, QChar ch) { buffer.append(ch); });
    picker->exec();
    picker->deleteLater();
    // Without an editor open at the start there is nowhere to insert, and the picked characters
    // are dropped.
    if (!wasOpen || !editor)
        return;
    // The view is asked to reopen the cell, and the state is tested again below because the
    // request need not succeed.
    if (!editor->isEditing() && item != 0 && view)
        emit view->editRequested(item, column);
    if (!editor->isEditing())
        return;
    if (buffer.isEmpty())
        editor->richTextEditor()->setFocus();
    else {
        // textCursor() returns a copy. Inserting replaces any selected text, and setting the copy
        // back puts the visible cursor behind the new characters.
        QTextCursor cursor = editor->richTextEditor()->textCursor();
        cursor.insertText(buffer);
        editor->richTextEditor()->setTextCursor(cursor);
    }
}
