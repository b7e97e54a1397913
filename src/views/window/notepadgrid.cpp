#include "views/window/notepadgrid.h"

#include "storage/larkdocument.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"

#include <QSet>

namespace {

constexpr int DefaultColumnWidth = 100;
constexpr int DefaultGanttWidth = 320;

bool isGantt(const NotepadColumn &c)
{
    return qint64(c.folderGid) == GridColumn::GanttColumn;
}

} // namespace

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

void applyColorsTo(const LarkNotepad &notepad, LarkGridCore *view, const QColor &defaultLabelLine, bool force)
{
    if (!view)
        return;
    Q_UNUSED(defaultLabelLine);
    if (notepad.bgColor.isValid() || force)
        view->setBackgroundColor(notepad.bgColor);
    if (notepad.gridColor.isValid() || force)
        view->setGridLineColor(notepad.gridColor);
}

bool applyGanttColumnsTo(const LarkNotepad &notepad, QList<GridColumn> &gridColumns)
{
    bool any = false;
    for (int i = 0; i < notepad.columns.size(); ++i) {
        const NotepadColumn &c = notepad.columns.at(i);
        if (!isGantt(c))
            continue;
        any = true;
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

QList<GridColumn> buildGridColumns(const LarkNotepad &notepad)
{
    QList<GridColumn> columns;
    columns.reserve(notepad.columns.size() + 1);
    GridColumn item;
    item.folderGid = GridColumn::ItemColumn;
    item.width = notepad.itemWidthPx;
    columns.append(item);
    for (const NotepadColumn &c : notepad.columns) {
        GridColumn g;
        g.folderGid = qint64(c.folderGid);
        g.width = c.widthPx > 0 ? c.widthPx : DefaultColumnWidth;
        g.displayMode = c.displayMode == 1 ? 1 : 0;
        g.sortMode = c.sortMode;
        g.wordWrap = c.wordWrap;
        columns.append(g);
    }
    applyGanttColumnsTo(notepad, columns);
    return columns;
}

void applyNotepadColumns(LarkGridCore *view, const LarkNotepad &notepad)
{
    if (!view || notepad.columns.isEmpty())
        return;
    const QList<GridColumn> columns = buildGridColumns(notepad);
    if (view->folderColumnsShown()) {
        view->setColumns(columns);
        QSet<LarkGid> expanded;
        for (const NotepadColumn &c : notepad.columns)
            if (c.expanded)
                expanded.insert(LarkGid(c.folderGid));
        view->setExpandedColumns(expanded);
        return;
    }
    // The folder columns are hidden: the list goes where the view keeps it for
    // when they are shown again, and the expanded set stays as it is.
    const QSet<LarkGid> expanded = view->expandedColumns();
    const QSignalBlocker quiet(view);
    view->setFolderColumnsShown(true);
    view->setColumns(columns);
    view->setFolderColumnsShown(false);
    view->setExpandedColumns(expanded);
}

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
    auto *outline = qobject_cast<LarkOutlineView *>(view);
    if (!document || !outline)
        return;
    Q_UNUSED(notepad);
}

void captureNotepadColumns(const QList<GridColumn> &gridColumns, const LarkGridCore *view, LarkNotepad &notepad)
{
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
        c.expanded = view ? view->expandedColumns().contains(LarkGid(g.folderGid)) : true;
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
