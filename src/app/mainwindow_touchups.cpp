// Format > Touch Ups: the document's named character-format presets, their
// editor and list, and applying one to the current item or the editor's text.

#include "app/mainwindow.h"

#include "app/touchupeditor.h"
#include "commands/commandtable.h"
#include "formatting/itemformatting.h"
#include "storage/larkdocument.h"
#include "storage/touchup.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/form/larknotesview.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QTextCharFormat>

namespace {

int nextTouchUpId(const QList<TouchUp> &touchUps)
{
    int highest = -1;
    for (const TouchUp &t : touchUps)
        highest = std::max(highest, t.id);
    return highest + 1;
}

TouchUp newTouchUp(int id)
{
    TouchUp t;
    t.id = id;
    t.name = MainWindow::tr("New Touch Up");
    return t;
}

QColor touchUpColor(const TouchUp &t)
{
    const auto inRange = [](int c) { return c >= 0 && c <= 255; };
    return inRange(t.colorR) && inRange(t.colorG) && inRange(t.colorB) ? QColor(t.colorR, t.colorG, t.colorB)
                                                                       : QColor();
}

} // namespace

void MainWindow::registerTouchUpCommandRows()
{
    registerCommandRow(CommandIds::FO_TOUCHUP_NEW, [this] { onTouchupNew(); });
    registerCommandRow(CommandIds::FO_TOUCHUP_MGR, [this] { onTouchupManage(); });
}

// Saves the list; a refusal is told, and the file keeps what it had.
static bool saveTouchUpsOrWarn(LarkDocument *document, const QList<TouchUp> &touchUps, QWidget *parent)
{
    if (document->saveTouchUps(touchUps))
        return true;
    DialogMessage::warning(parent, MainWindow::tr("Touch Ups"),
                           MainWindow::tr("Could not save touch-ups. Existing touch-ups were preserved."),
                           DialogMessage::Ok);
    return false;
}

void MainWindow::onTouchupNew()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    QList<TouchUp> touchUps = document->loadTouchUps();
    TouchUp touchUp = newTouchUp(nextTouchUpId(touchUps));
    if (!editTouchUp(this, touchUp))
        return;
    touchUps.append(touchUp);
    saveTouchUpsOrWarn(document, touchUps, this);
}

void MainWindow::onTouchupManage()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    QList<TouchUp> touchUps = document->loadTouchUps();
    int nextId = nextTouchUpId(touchUps);
    QStringList names;
    for (const TouchUp &t : std::as_const(touchUps))
        names.append(t.name);

    DialogManageList::Config config;
    config.title = tr("Manage Text Touch Ups");
    config.prompt = tr("Text Touch Ups:");
    config.canRename = true;
    config.canNew = true;
    config.canEdit = true;
    config.editOnDoubleClick = true;
    config.allowDeleteAll = true;
    config.width = 310;
    config.height = 260;
    DialogManageList dialog(config, names, this);
    dialog.newHandler = [&]() -> QString {
        TouchUp touchUp = newTouchUp(nextId++);
        if (!editTouchUp(&dialog, touchUp))
            return QString();
        touchUps.append(touchUp);
        if (!saveTouchUpsOrWarn(document, touchUps, &dialog)) {
            touchUps.removeLast();
            return QString();
        }
        return touchUp.name;
    };
    dialog.editHandler = [&](int row, const QString &) -> QString {
        if (row < 0 || row >= touchUps.size())
            return QString();
        TouchUp edited = touchUps.at(row);
        if (!editTouchUp(&dialog, edited))
            return QString();
        const TouchUp before = std::exchange(touchUps[row], edited);
        if (!saveTouchUpsOrWarn(document, touchUps, &dialog)) {
            touchUps[row] = before;
            return QString();
        }
        return edited.name;
    };
    wireManageListVectorHandlers<TouchUp>(dialog, touchUps, {});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList finalNames = dialog.names();
    for (qsizetype k = 0; k < std::min(finalNames.size(), touchUps.size()); ++k)
        touchUps[k].name = finalNames.at(k);
    saveTouchUpsOrWarn(document, touchUps, this);
}

void MainWindow::applyTouchUp(const TouchUp &t)
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    const LarkGid gid = view ? view->currentItem() : 0;
    if (!document || gid == 0 || !document->model().item(gid))
        return;
    const bool family = (t.formatMask & 0x1) && !t.fontFamily.isEmpty();
    const bool size = (t.formatMask & 0x2) && t.fontSize > 0;
    const bool color = (t.formatMask & 0x40) && touchUpColor(t).isValid();

    LarkCellEditor *editor = panel->cellEditor();
    const bool editorOpen = editor && editor->isEditing() && !editor->itemsSelectedWithoutTextSelection();
    if (editorOpen && editor->editedItem() == gid) {
        // The editor's own commit writes what it shows; the styles the
        // touch-up applies go onto the selection, the others stay.
        QTextCharFormat styles;
        if (t.formatMask & 0x4)
            styles.setFontWeight(t.bold ? 700 : 400);
        if (t.formatMask & 0x8)
            styles.setFontItalic(t.italic);
        if (t.formatMask & 0x10)
            styles.setUnderlineStyle(t.underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
        if (t.formatMask & 0x20)
            styles.setFontStrikeOut(t.strikethrough);
        if (t.formatMask & (0x80 | 0x100))
            styles.setVerticalAlignment(((t.formatMask & 0x80) && t.superscript) ? QTextCharFormat::AlignSuperScript
                                        : ((t.formatMask & 0x100) && t.subscript) ? QTextCharFormat::AlignSubScript
                                                                                   : QTextCharFormat::AlignNormal);
        editor->applyCharacterStyles(styles);
        if (family)
            editor->applyFontFamily(t.fontFamily);
        if (size)
            editor->applyFontSize(t.fontSize);
        if (color)
            editor->applyTextColor(touchUpColor(t));
        return;
    }

    if (editor && editor->isEditing())
        editor->commit(true);
    // Family, size and colour go where the Font, Size and Color commands would
    // put them; when that is this very item, they join the one edit.
    LarkGridCore *focused = panel->focusedView();
    const bool notesActive = panel->rightNotesView() && panel->rightNotesView()->isEditorActive();
    const bool sameItem = !notesActive && focused && focused->currentItem() == gid;

    itemformatting::TouchUpStyles styles;
    styles.mask = t.formatMask;
    styles.bold = t.bold;
    styles.italic = t.italic;
    styles.underline = t.underline;
    styles.strikethrough = t.strikethrough;
    styles.superscript = t.superscript;
    styles.subscript = t.subscript;
    const bool written = writeItemFormatting(document, {gid}, [&](LarkNode &node) {
        itemformatting::setStyleFlags(node, itemformatting::touchedUpFlags(node.format_flags, styles));
        if (!sameItem)
            return;
        if (family)
            itemformatting::setBaseFamily(node, t.fontFamily);
        if (size)
            itemformatting::setBaseSize(node, t.fontSize);
        if (color)
            itemformatting::setBaseColor(node, touchUpColor(t));
    });
    if (!written)
        return;
    if (sameItem) {
        if (family)
            addRecentFont(t.fontFamily);
        return;
    }
    if (family)
        applyFontFamily(t.fontFamily);
    if (size)
        applyFontSize(t.fontSize);
    if (color)
        applyTextColor(touchUpColor(t));
}
