// The folder panel's "Folder" menu: folder-window modes, folder commands, the
// current item's folders, and the item information that views show as tooltips.

#include "views/panel/larkviewpanel.h"

#include "model/foldervalueindex.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/grid/larkoutlineview.h"
#include "views/window/larkfoldertree.h"
#include "views/viewhost.h"
#include "widgets/dialogmessage.h"

#include <QActionGroup>
#include <QCursor>
#include <QDate>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

// One selectable display format: the code stored in a folder's fmt field and the label shown in
// the Format submenu. The label is only text for the menu; the code is what links an entry to the
// stored format.
struct FormatEntry
{
    int code;
    const char *name;
};

// The display formats a date folder can take; the patterns live with the cell painter.
constexpr FormatEntry kDateFormats[] = {
    {1, "m/d/yy"},       {2, "m/d"},         {3, "mm/dd/yy"},          {4, "mmm/dd"},
    {5, "mmm/dd/yy"},    {6, "m-d-yy"},      {7, "m-d"},               {8, "mm-dd-yy"},
    {9, "mmm-dd"},       {10, "mmm-dd-yy"},  {11, "m.d.yy"},           {12, "m.d"},
    {13, "mm.dd.yy"},    {14, "mmm.dd"},     {15, "mmm.dd.yy"},        {16, "mmm d, yyyy"},
    {17, "mmmm d, yyyy"}, {18, "d-mmm-yyyy"}, {19, "d mmmm yyyy"},     {20, "m/d/yy hh:mm"},
    {21, "m/d/yy hh:mm hh:mm"},
};

// Codes in this table overlap those of the date table, so a code means something only together
// with the folder's type. Code 2 is "Integer" for a number folder but "m/d" for a date folder,
// which is why setFolderFormat also receives the expected type.
constexpr FormatEntry kNumberFormats[] = {
    {1, "General (%.7G)"},      {2, "Integer"},        {3, "2 decimals"},
    {4, "4 decimals"},          {5, "Thousands, integer"}, {6, "Thousands, 2 dec"},
    {7, "Currency"},            {8, "Currency, integer"},  {9, "Percent, 1 dec"},
    {10, "Percent, 2 dec"},     {11, "Scientific"},        {12, "Accounting (neg parens)"},
    {13, "Accounting, integer"},
};

// Looks an entry up by its object name, not its label, so translated text has no effect on the
// lookup. The search also descends into submenus, so names must be unique across the whole menu
// tree. Returns null for a null menu or an unknown name.
QAction *namedAction(QMenu *menu, const char *name)
{
    return menu ? menu->findChild<QAction *>(QLatin1String(name)) : nullptr;
}

QMenu *namedMenu(QMenu *menu, const char *name)
{
    return menu ? menu->findChild<QMenu *>(QLatin1String(name)) : nullptr;
}

// Adds an entry and gives it the object name that namedAction later searches for. A name changed
// here must also change in updateFolderMenu, because a lookup that finds nothing is skipped
// without an error.
QAction *addNamed(QMenu *menu, const QString &text, const char *name)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

// Turns a check folder's value into a tick or a dash. A true bool, the number 1 and the strings
// "1" and "true" give the tick. The string comparison is case-sensitive, so "TRUE" gives the dash,
// as does an empty value.
QString checkText(const QVariant &value)
{
    const QString text = value.toString();
    const bool on = (value.typeId() == QMetaType::Bool && value.toBool()) || text == QLatin1String("1")
        || text == QLatin1String("true");
    return on ? QStringLiteral("\u2713") : QStringLiteral("\u2014");
}

} // namespace

// Fills m_folderMenu and wires its entries; enabled states, type ticks and format lists are left
// to the aboutToShow handlers, which recompute them at each opening. Every call appends a full set
// of entries, so a second call on the same menu would duplicate them.
void LarkViewPanel::buildFolderMenu()
{
    QMenu *menu = m_folderMenu;
    if (!menu)
        return;
    // Assign and Edit act as a two-way switch. The active one is checked and disabled, so clicking
    // it again cannot leave both off. Assign gets its initial check before its handler is
    // connected, so building the menu does not touch the folder tree.
    QAction *assign = addNamed(menu, tr("&Assign Folders"), "assignFolders");
    assign->setCheckable(true);
    assign->setChecked(true);
    assign->setEnabled(false);
    QAction *edit = addNamed(menu, tr("&Edit Folders"), "editFolders");
    edit->setCheckable(true);
    // Only switching on matters here. The edit handler unchecks Assign itself, and without the
    // early return that uncheck would run this code and turn edit mode straight off again.
    connect(assign, &QAction::toggled, this, [this, assign, edit](bool on) {
        if (!on)
            return;
        edit->setChecked(false);
        edit->setEnabled(true);
        assign->setEnabled(false);
        if (m_folderTree)
            m_folderTree->setEditMode(false);
    });
    // Runs for both directions, so the tree follows Edit whether the user clicked it or Assign
    // cleared it. Choosing Edit unchecks and re-enables Assign, then disables Edit; switching off
    // leaves the enabled states to the Assign handler.
    connect(edit, &QAction::toggled, this, [this, assign, edit](bool on) {
        if (m_folderTree)
            m_folderTree->setEditMode(on);
        if (on) {
            assign->setChecked(false);
            assign->setEnabled(true);
            edit->setEnabled(false);
        }
    });
    connect(addNamed(menu, tr("&Find Folder..."), "findFolder"), &QAction::triggered, this, [this] {
        if (m_folderTree)
            m_folderTree->findFolder();
    });
    menu->addSeparator();
    connect(addNamed(menu, tr("&New Folder"), "newFolder"), &QAction::triggered, this,
            &LarkViewPanel::newFolderRequested);

    QMenu *types = menu->addMenu(tr("Folder &Type"));
    types->setObjectName(QStringLiteral("folderTypeMenu"));
    auto *group = new QActionGroup(types);
    group->setExclusive(true);
    // The array order is the menu order, while the numbers are the type codes that
    // updateFolderTypeMenu compares with effectiveType(). Entries can be reordered freely, but
    // each label must keep its code.
    const std::pair<const char *, int> typeEntries[] = {{"&Text", 3},     {"&Number", 2},     {"Check&Mark", 0},
                                                         {"&Date", 1},     {"&Pop-Up List", 4}, {"&Lookup", 5}};
    for (const auto &[text, code] : typeEntries) {
        QAction *entry = types->addAction(tr(text));
        entry->setCheckable(true);
        entry->setData(code);
        group->addAction(entry);
        // Connected to triggered and not toggled, so the ticks that updateFolderTypeMenu sets from
        // code do not emit a type change. The folder is looked up at click time, and a result of 0
        // emits nothing.
        connect(entry, &QAction::triggered, this, [this, code = code] {
            if (const LarkGid folder = targetFolder(true, false, false))
                emit folderTypeChanged(folder, code);
        });
    }
    connect(types, &QMenu::aboutToShow, this, &LarkViewPanel::updateFolderTypeMenu);

    QMenu *formats = menu->addMenu(tr("&Format"));
    formats->setObjectName(QStringLiteral("folderFormatMenu"));
    connect(formats, &QMenu::aboutToShow, this, &LarkViewPanel::rebuildFormatMenu);

    connect(addNamed(menu, tr("&Properties..."), "folderProperties"), &QAction::triggered, this, [this] {
        if (const LarkGid folder = targetFolder(true, false, false))
            emit folderPropertiesRequested(folder);
    });
    connect(addNamed(menu, tr("&Transfer Folder Values..."), "transferValues"), &QAction::triggered, this,
            [this] { emit folderMergeRequested(targetFolder(true, true, false)); });
    // With more than one row selected, the signal goes out with the tree's current folder and no
    // fallback. Otherwise the current folder is used, or targetFolder's answer when the tree has
    // none, and nothing is emitted if both are 0.
    connect(addNamed(menu, tr("&Delete Folder"), "deleteFolder"), &QAction::triggered, this, [this] {
        const LarkGid current = m_folderTree ? m_folderTree->currentFolder() : 0;
        if (m_folderTree && m_folderTree->selectedFolderGids().size() > 1) {
            emit folderDeleteRequested(current);
            return;
        }
        if (const LarkGid folder = current ? current : targetFolder(true, false, false))
            emit folderDeleteRequested(folder);
    });
    menu->addSeparator();

    QMenu *assignMenu = menu->addMenu(tr("&Assign..."));
    assignMenu->setObjectName(QStringLiteral("assignMenu"));
    connect(assignMenu->addAction(tr("&Add Item to Folder...")), &QAction::triggered, this,
            &LarkViewPanel::showAddItemToFolderMenu);
    connect(assignMenu->addAction(tr("&Remove Item from Folder...")), &QAction::triggered, this,
            &LarkViewPanel::showRemoveItemFromFolderMenu);
    connect(assignMenu->addAction(tr("&View Item's Folders")), &QAction::triggered, this,
            &LarkViewPanel::showItemFoldersMenu);
    menu->addSeparator();

    connect(addNamed(menu, tr("Add Folder to &Notepad"), "addToNotepad"), &QAction::triggered, this,
            &LarkViewPanel::addFolderToNotepad);
    connect(addNamed(menu, tr("Add Folders to &View"), "addToView"), &QAction::triggered, this, [this] {
        if (const LarkGid folder = targetFolder(true, false, false))
            emit addFoldersToViewRequested(folder, -1);
    });
    connect(addNamed(menu, tr("&Show Folder Columns"), "showColumns"), &QAction::triggered, this,
            &LarkViewPanel::showSelectedFolderColumns);
    connect(menu, &QMenu::aboutToShow, this, &LarkViewPanel::updateFolderMenu);
}

// Recomputes which entries apply, just before the menu opens. The tree's current folder takes
// precedence over targetFolder. A gid without a record in the model counts as no folder, which
// disables the entries that need one.
void LarkViewPanel::updateFolderMenu()
{
    QMenu *menu = m_folderMenu;
    if (!menu)
        return;
    LarkGid gid = m_folderTree ? m_folderTree->currentFolder() : 0;
    if (gid == 0)
        gid = targetFolder(true, false, false);
    const LarkFolder *record = m_document && gid ? m_document->model().folder(gid) : nullptr;
    const auto enable = [menu](const char *name, bool on) {
        if (QAction *a = namedAction(menu, name))
            a->setEnabled(on);
    };
    enable("newFolder", true);
    enable("folderProperties", record);
    enable("transferValues", record);
    enable("showColumns", record);
    enable("addToNotepad", record);
    if (QMenu *types = namedMenu(menu, "folderTypeMenu"))
        types->menuAction()->setEnabled(record);
    // With no record the type is -1, which matches none of the three types that have something to
    // list, so the Format submenu is disabled.
    const int type = record ? record->effectiveType() : -1;
    if (QMenu *formats = namedMenu(menu, "folderFormatMenu"))
        formats->menuAction()->setEnabled(type == LarkFolder::Date || type == LarkFolder::Number
                                          || type == LarkFolder::PopUp);
    // Delete is offered if the current folder is not a system folder, or if at least one selected
    // folder is not. For example, with a system folder current and an ordinary one also selected,
    // the entry stays enabled.
    bool deletable = record && !record->system;
    if (!deletable && m_document && m_folderTree)
        for (LarkGid selected : m_folderTree->selectedFolderGids()) {
            const LarkFolder *f = m_document->model().folder(selected);
            if (f && !f->system) {
                deletable = true;
                break;
            }
        }
    enable("deleteFolder", deletable);
    // This submenu acts on the current item and not on a folder, so it depends on there being an
    // item even when no folder is chosen.
    if (QMenu *assignMenu = namedMenu(menu, "assignMenu"))
        assignMenu->menuAction()->setEnabled(hasCurrentItem(true));
    enable("addToView", record && m_panelMode != PanelCalendar && m_panelMode != PanelPhonebook);
}

// Ticks the target folder's type and enables the choices only when the type may change. With no
// folder, all entries are unticked and disabled. System folders show their type but keep it fixed.
void LarkViewPanel::updateFolderTypeMenu()
{
    QMenu *types = namedMenu(m_folderMenu, "folderTypeMenu");
    if (!types)
        return;
    const LarkGid gid = targetFolder(true, false, false);
    const LarkFolder *folder = m_document && gid ? m_document->model().folder(gid) : nullptr;
    // A folder's type can change only while no item holds a value in it.
    const bool changeable = folder && !folder->system && folderValueIndex().valueCount(gid) == 0;
    for (QAction *entry : types->actions()) {
        entry->setChecked(folder && entry->data().toInt() == folder->effectiveType());
        entry->setEnabled(changeable);
    }
}

// Rebuilds the submenu at each opening, since its content depends on the target folder's type.
// Date and number folders get selectable formats, pop-up folders get a read-only list of their
// choices, and other types get an empty menu.
void LarkViewPanel::rebuildFormatMenu()
{
    QMenu *formats = namedMenu(m_folderMenu, "folderFormatMenu");
    if (!formats)
        return;
    formats->clear();
    const LarkGid gid = targetFolder(true, false, false);
    const LarkFolder *folder = m_document && gid ? m_document->model().folder(gid) : nullptr;
    if (!folder)
        return;
    // The helper borrows local variables because it runs only within this call. The click handlers
    // outlive the call, so they copy gid, code and type and do not hold the folder pointer.
    const auto addFormats = [&](const auto &list, int expectedType) {
        for (const FormatEntry &entry : list) {
            QAction *action = formats->addAction(QString::fromLatin1(entry.name));
            action->setCheckable(true);
            action->setChecked(entry.code == folder->fmt);
            action->setData(entry.code);
            connect(action, &QAction::triggered, this,
                    [this, gid, code = entry.code, expectedType] { setFolderFormat(gid, code, expectedType); });
        }
    };
    switch (folder->effectiveType()) {
    case LarkFolder::Date:
        addFormats(kDateFormats, LarkFolder::Date);
        break;
    case LarkFolder::Number:
        addFormats(kNumberFormats, LarkFolder::Number);
        break;
    case LarkFolder::PopUp:
        for (const QString &choice : folder->popupChoices)
            formats->addAction(choice.isEmpty() ? tr("(Blank)") : choice)->setEnabled(false);
        if (folder->popupChoices.isEmpty())
            formats->addAction(tr("(No values)"))->setEnabled(false);
        break;
    default:
        break;
    }
}

// Applies a format chosen from the submenu. Folder and type are looked up again, because either
// may have changed since the entries were built; on a mismatch nothing happens, so a date code is
// not written to a number folder.
void LarkViewPanel::setFolderFormat(LarkGid gid, int code, int expectedType)
{
    if (!m_document)
        return;
    const LarkFolder *folder = m_document->model().folder(gid);
    if (!folder || folder->effectiveType() != expectedType)
        return;
    // The change is made on a copy, so the model's own record is not altered directly; the new
    // format reaches it only through the edit. The codes run from 1 to 21 and fit the 8-bit field.
    LarkFolder formatted = *folder;
    formatted.fmt = quint8(code);
    LarkEdit edit(*m_document, LarkEdit::KeepsUndo);
    // If updateFolder fails, commit is not attempted. A failure of either step leads to the same
    // warning.
    if (!edit.updateFolder(formatted) || !edit.commit())
        DialogMessage::warning(this, tr("Folder Format"),
                               tr("Could not save the folder's format. The previous format was kept."),
                               DialogMessage::Ok);
}

void LarkViewPanel::addFolderToNotepad()
{
    const LarkGid gid = targetFolder(true, false, false);
    const LarkFolder *folder = m_document && gid ? m_document->model().folder(gid) : nullptr;
    if (!folder || !m_viewHost)
        return;
    // A folder without a name still needs a title, so gid 42 would appear as "Folder 42".
    const QString name = folder->name.isEmpty() ? tr("Folder %1").arg(gid) : folder->name;
    m_viewHost->addNotepad(*this, name, gid);
}

// Appends a column for each selected folder that the view lacks, in the tree's row order. The
// focused view is preferred, then the current one. Folder columns are switched on even if all the
// selected folders already have a column.
void LarkViewPanel::showSelectedFolderColumns()
{
    const QList<LarkGid> selected = m_folderTree ? m_folderTree->selectedFolderGidsInRowOrder() : QList<LarkGid>();
    if (selected.isEmpty() || !m_document)
        return;
    LarkGridCore *view = focusedView();
    if (!view)
        view = currentView();
    if (!view)
        return;
    if (!view->folderColumnsShown())
        view->setFolderColumnsShown(true);
    QList<GridColumn> columns = view->columns();
    QSet<LarkGid> expanded = view->expandedColumns();
    QSet<LarkGid> present;
    for (const GridColumn &column : columns)
        if (column.isFolderColumn())
            present.insert(LarkGid(column.folderGid));
    QList<LarkGid> appended;
    // The present set covers both existing columns and those added in this loop. If the view shows
    // folder 7 and the selection is 7 and 9, only 9 is appended. Folders without a record are
    // skipped.
    for (LarkGid folder : selected) {
        if (present.contains(folder) || !m_document->model().folder(folder))
            continue;
        GridColumn column;
        column.folderGid = qint64(folder);
        column.width = 100;
        columns.append(column);
        expanded.insert(folder);
        present.insert(folder);
        appended.append(folder);
    }
    if (appended.isEmpty())
        return;
    view->setColumns(columns);
    view->setExpandedColumns(expanded);
    view->refresh();
    view->update();
    // Signals are sent after the view has its new columns, so a receiver that inspects the view
    // sees the final layout. Folders that already had a column get no signal.
    for (LarkGid folder : appended)
        emit showFolderColumnAdded(folder);
}

// ---- the current item's folders -------------------------------------------------------------

LarkGid LarkViewPanel::assignMenuItem() const
{
    const LarkGridCore *view = currentView();
    return m_document && view ? view->currentItem() : 0;
}

// Shows a popup of folders at the cursor for the current item and calls chosen with the picked
// folder. With assignedOnly, just the folders holding a value for the item are listed, without
// ticks; otherwise all are listed and the assigned ones are ticked. The call blocks until the
// popup closes.
void LarkViewPanel::runFolderPopup(const QString &title, bool assignedOnly,
                                   const std::function<void(LarkGid folder, bool assigned)> &chosen)
{
    // A nonzero item also proves that m_document is set, since assignMenuItem returns 0 without a
    // document, so the dereference below needs no check of its own.
    const LarkGid item = assignMenuItem();
    if (item == 0)
        return;
    const LarkModel &model = m_document->model();
    QMenu popup(this);
    popup.addSection(title);
    for (LarkGid folder : model.foldersInOutlineOrder()) {
        const LarkFolder *record = model.folder(folder);
        if (!record)
            continue;
        // Membership means a non-null value, not a non-empty one: an item can be in a text folder
        // whose value is still blank.
        const bool assigned = !model.folderValue(item, folder).isNull();
        if (assignedOnly && !assigned)
            continue;
        QAction *entry = popup.addAction(record->name);
        if (!assignedOnly) {
            entry->setCheckable(true);
            entry->setChecked(assigned);
        }
        // The assigned state is copied when the popup is built, so chosen acts on what the user
        // saw ticked. Qt flips the entry's own check mark on a click, so reading it at that point
        // would give the opposite.
        connect(entry, &QAction::triggered, this, [chosen, folder, assigned] { chosen(folder, assigned); });
    }
    // The section title counts as one action, so a size of 1 means that no folder was listed.
    if (assignedOnly && popup.actions().size() <= 1)
        popup.addAction(tr("(no folders assigned)"))->setEnabled(false);
    popup.exec(QCursor::pos());
}

void LarkViewPanel::showAddItemToFolderMenu()
{
    // The item is fixed before the popup opens, so the choice applies to the item that was current
    // then. Picking a ticked folder takes the item out of it, picking an unticked one puts it in.
    const LarkGid item = assignMenuItem();
    runFolderPopup(tr("Add to Folder"), false,
                   [this, item](LarkGid folder, bool assigned) { toggleItemInFolder(item, folder, assigned); });
}

void LarkViewPanel::showRemoveItemFromFolderMenu()
{
    const LarkGid item = assignMenuItem();
    // Passing true makes the toggle always remove; the list holds only assigned folders, so the
    // flag from the popup is not needed.
    runFolderPopup(tr("Remove from Folder"), true,
                   [this, item](LarkGid folder, bool) { toggleItemInFolder(item, folder, true); });
}

void LarkViewPanel::showItemFoldersMenu()
{
    runFolderPopup(tr("View Item's Folders"), true, [this](LarkGid folder, bool) { emit viewFolderRequested(folder); });
}

// Puts the item into the folder or takes it out, depending on wasAssigned. The item is looked up
// again because the call comes after a popup. If the membership change is refused, the view is
// left as it is.
void LarkViewPanel::toggleItemInFolder(LarkGid item, LarkGid folder, bool wasAssigned)
{
    if (!m_document || item == 0 || folder == 0 || !m_document->model().item(item))
        return;
    QVariant value; // null: taken out of the folder
    if (!wasAssigned) {
        const LarkFolder *record = m_document->model().folder(folder);
        const int type = record ? record->effectiveType() : -1;
        // A new member needs a starting value: "1" ticks a check folder, a date folder gets today
        // as an ISO date, and other types get an empty string. That string is still wrapped in a
        // QVariant, which keeps it distinct from the null that means removal.
        value = type == LarkFolder::Check  ? QStringLiteral("1")
            : type == LarkFolder::Date     ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                           : QString();
    }
    if (!setItemMembership(item, folder, value))
        return;
    if (LarkGridCore *view = currentView()) {
        view->invalidateItemRow(item);
        view->update();
    }
}

// Builds the plain-text tooltip in up to three blocks: the item's text, its ancestors and its
// folder values. The last two appear only when they have content, and an unknown gid gives an
// empty string.
QString LarkViewPanel::itemTooltipText(LarkGid gid) const
{
    const LarkNode *node = m_document && gid ? m_document->model().item(gid) : nullptr;
    if (!node)
        return {};
    const LarkModel &model = m_document->model();
    const QString sep = QString(25, QChar(0x2500)) + QLatin1Char('\n');
    const auto shown = [this](const QString &text) { return text.isEmpty() ? tr("(empty)") : text; };
    QString text = tr("Item text:") + QStringLiteral("\n    ") + shown(node->text) + QLatin1Char('\n');

    QList<const LarkNode *> ancestors;
    // The set starts with the item itself, so a loop in the parent links ends the walk instead of
    // hanging. A parent missing from the model ends it too, keeping the ancestors found so far.
    QSet<LarkGid> seen{gid};
    for (LarkGid p = node->par; p != 0 && !seen.contains(p);) {
        const LarkNode *parent = model.item(p);
        if (!parent)
            break;
        seen.insert(p);
        // Prepending puts the outermost ancestor first. For C inside B inside A, the tooltip of C
        // lists A as Parent 1 and B as Parent 2.
        ancestors.prepend(parent);
        p = parent->par;
    }
    if (!ancestors.isEmpty()) {
        text += QLatin1Char('\n') + sep;
        for (qsizetype i = 0; i < ancestors.size(); ++i)
            text += tr("Parent %1:").arg(i + 1) + QStringLiteral("\n    ") + shown(ancestors.at(i)->text)
                + QLatin1Char('\n');
    }

    QList<std::pair<QString, QString>> lines;
    // Values whose folder no longer has a record are left out, as there is no name to show. An
    // empty value in a folder that does exist is shown as a dash.
    for (auto v = node->folderValues.cbegin(); v != node->folderValues.cend(); ++v) {
        const LarkFolder *folder = model.folder(v.key());
        if (!folder)
            continue;
        QString value;
        if (folder->effectiveType() == LarkFolder::Check)
            value = checkText(v.value());
        else
            value = v.value().toString().isEmpty() ? QStringLiteral("\u2014") : v.value().toString();
        lines.append({folder->name, value});
    }
    if (!lines.isEmpty()) {
        // Sorted by name with a case-sensitive comparison, so "Zeta" comes before "alpha". The
        // stable sort keeps folders with equal names in the order in which the item's values are
        // stored.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto &a, const auto &b) { return QString::compare(a.first, b.first) < 0; });
        text += QLatin1Char('\n') + sep + tr("Folders:") + QLatin1Char('\n');
        // The two-argument arg() fills both places in one pass, so a folder name that itself
        // contains "%2" is shown literally.
        for (const auto &[name, value] : lines)
            text += QStringLiteral("    %1: [%2]\n").arg(name, value);
    }
    // Each block ends with a newline; dropping the last one avoids a blank line at the bottom of
    // the tooltip.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
