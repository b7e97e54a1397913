/*
 * Carries a notepad's columns, colours, sorting and outline styles into a grid view, and reads the
 * columns back from a grid. Columns pass through buildGridColumns() on the way in and
 * captureNotepadColumns() on the way out. In both directions the grid's first column stands for
 * the items themselves, so notepad column i is grid column i + 1. The functions keep no state of
 * their own; the notepad and the view hold it all.
 */
#include "views/window/notepadgrid.h"

#include "storage/larkdocument.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"

#include <QSet>

namespace {

constexpr int DefaultGanttWidth = 320;

// The notepad stores ids unsigned, so the id is cast back to signed before it is compared with the
// marker value.
bool isGantt(const NotepadColumn &c)
{
    return qint64(c.folderGid) == GridColumn::GanttColumn;
}

} // namespace

// Compares whole names: "calendar" matches, "Calendar 2" does not.
bool isSystemNotepadName(const QString &name)
{
    for (QStringView system : {u"Calendar", u"Appointments", u"Tickler", u"PhoneBook"})
        if (name.compare(system, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QColor defaultPhoneBookTabColor() { return QColor(219, 244, 253); }
QColor defaultGridColor() { return QColor(195, 195, 195); }
QColor defaultLabelBackgroundColor() { return QColor(224, 224, 224); }
QColor defaultLabelLineColor() { return QColor(96, 96, 96); }

// Without force, an unset background, grid or label background colour leaves the view's own in
// place; with force the invalid colour is passed on too.
void applyColorsTo(const LarkNotepad &notepad, LarkGridCore *view, const QColor &defaultLabelLine, bool force)
{
    if (!view)
        return;
    // The label column belongs to outline views.
    if (auto *outline = qobject_cast<LarkOutlineView *>(view)) {
        if (notepad.labelBgColor.isValid() || force)
            outline->setLabelBackgroundColor(notepad.labelBgColor);
        // The notepad's own colour wins, then the default, which applies even without force; only
        // when both are unset does force pass on the invalid one.
        if (notepad.labelLineColor.isValid())
            outline->setLabelLineColor(notepad.labelLineColor);
        else if (defaultLabelLine.isValid())
            outline->setLabelLineColor(defaultLabelLine);
        else if (force)
            outline->setLabelLineColor(notepad.labelLineColor);
    }
    if (notepad.bgColor.isValid() || force)
        view->setBackgroundColor(notepad.bgColor);
    if (notepad.gridColor.isValid() || force)
        view->setGridLineColor(notepad.gridColor);
}

// Returns whether the notepad has a Gantt column at all, even if the grid list is too short to
// receive it.
bool applyGanttColumnsTo(const LarkNotepad &notepad, QList<GridColumn> &gridColumns)
{
    bool any = false;
    for (int i = 0; i < notepad.columns.size(); ++i) {
        const NotepadColumn &c = notepad.columns.at(i);
        if (!isGantt(c))
            continue;
        any = true;
        // Keeps the shifted index inside the list: notepad column 2 needs a grid list of at least
        // 4 entries.
        if (i + 1 >= gridColumns.size())
            continue;
        GridColumn &g = gridColumns[i + 1];
        g.width = c.widthPx > 0 ? c.widthPx : DefaultGanttWidth;
        g.ganttStartFolder = c.ganttStartFolder;
        g.ganttEndFolder = c.ganttEndFolder;
        g.ganttChartStart = c.ganttChartStart;
        g.ganttChartEnd = c.ganttChartEnd;
        g.ganttBarColor = c.ganttBarColor;
    }
    return any;
}

namespace {

// A notepad's columns as the lists the grid lays its columns out from.
struct NotepadColumnLists
{
    // The lists are filled in step, so one index means the same column in each of them.
    QList<quint64> folders;
    QList<int> widths;
    QList<bool> expanded;
    QList<int> displayModes;
    QList<int> sortModes;
    QList<bool> wordWraps;

    explicit NotepadColumnLists(const LarkNotepad &notepad)
    {
        for (const NotepadColumn &c : notepad.columns) {
            folders.append(c.folderGid);
            widths.append(c.widthPx);
            expanded.append(c.expanded);
            displayModes.append(c.displayMode);
            sortModes.append(c.sortMode);
            wordWraps.append(c.wordWrap);
        }
    }
};

} // namespace

QList<GridColumn> buildGridColumns(const LarkNotepad &notepad)
{
    const NotepadColumnLists lists(notepad);
    QList<GridColumn> columns = LarkGridCore::columnLayout(lists.folders, lists.widths, lists.displayModes,
                                                           lists.sortModes, notepad.itemWidthPx, lists.wordWraps);
    // Has to follow columnLayout(), since it overwrites the width and chart fields of finished
    // grid columns.
    applyGanttColumnsTo(notepad, columns);
    return columns;
}

void applyNotepadColumns(LarkGridCore *view, const LarkNotepad &notepad)
{
    // A notepad without columns leaves the view's present ones alone.
    if (!view || notepad.columns.isEmpty())
        return;
    const QList<GridColumn> columns = buildGridColumns(notepad);
    if (view->folderColumnsShown()) {
        view->setColumns(columns);
        const NotepadColumnLists lists(notepad);
        view->setExpandedColumns(LarkGridCore::expandedLayout(lists.folders, lists.expanded));
        return;
    }
    // The folder columns are hidden: the list goes where the view keeps it for
    // when they are shown again, and the expanded set stays as it is.
    const QSet<LarkGid> expanded = view->expandedColumns();
    // Holds back the view's signals until the function returns, so its listeners do not see the
    // columns briefly shown.
    const QSignalBlocker quiet(view);
    view->setFolderColumnsShown(true);
    view->setColumns(columns);
    view->setFolderColumnsShown(false);
    view->setExpandedColumns(expanded);
}

// A grid sorts by one column, so the first with mode 1 or 2 wins: modes 0, 2, 1 sort by the second
// column in mode 2. With none, or no columns at all, the sort is reset.
void applyNotepadSort(LarkGridCore *view, const LarkNotepad &notepad)
{
    if (!view)
        return;
    for (const NotepadColumn &c : notepad.columns) {
        if (c.sortMode == 1 || c.sortMode == 2) {
            view->setSortColumn(LarkGid(c.folderGid), c.sortMode);
            return;
        }
    }
    view->setSortColumn(0, 0);
}

void applyNotepadOutlineStyles(LarkDocument *document, LarkGridCore *view, const LarkNotepad &notepad)
{
    // The cast gives null for a null view as well as for one of another kind, so one test covers
    // both.
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    if (!document || !outline)
        return;
    outline->setOutlineLevelStyles(document->loadOutlineStyles(notepad.id));
}

void captureNotepadColumns(const QList<GridColumn> &gridColumns, const LarkGridCore *view, LarkNotepad &notepad)
{
    // An empty grid list keeps the old item width, but the notepad's columns are still cleared
    // below.
    if (!gridColumns.isEmpty())
        notepad.itemWidthPx = gridColumns.first().width;
    notepad.columns.clear();
    for (int i = 1; i < gridColumns.size(); ++i) {
        const GridColumn &g = gridColumns.at(i);
        NotepadColumn c;
        c.folderGid = quint64(g.folderGid);
        c.widthPx = g.width;
        c.displayMode = g.displayMode ? 1 : 0;
        c.sortMode = g.sortMode;
        c.wordWrap = g.wordWrap;
        // Without a view to ask, each column counts as expanded.
        c.expanded = view ? view->expandedColumns().contains(LarkGid(g.folderGid)) : true;
        // Other columns keep the default chart fields of a new NotepadColumn.
        if (g.folderGid == GridColumn::GanttColumn) {
            c.ganttStartFolder = g.ganttStartFolder;
            c.ganttEndFolder = g.ganttEndFolder;
            c.ganttChartStart = g.ganttChartStart;
            c.ganttChartEnd = g.ganttChartEnd;
            c.ganttBarColor = g.ganttBarColor;
        }
        notepad.columns.append(c);
    }
}
