// Tools > Filter view: building a filter for the current view, saving it in
// the document, managing the saved filters and dropping the view's filter.

#include "find/ui/filtercommands.h"

#include "commands/commanddispatcher.h"
#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "find/ui/dialogfilter.h"
#include "storage/larkdocument.h"
#include "storage/savedfilter.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

// One above the highest id in use: ids 1 and 4 give 5, an empty list gives 1. The result is never
// 0, the value a view holds when no saved filter is applied to it.
int nextSavedFilterId(const QList<SavedFilter> &filters)
{
    int top = 0;
    for (const SavedFilter &filter : filters)
        top = std::max(top, filter.id);
    return top + 1;
}

// The same criteria, read as the views read them.
bool sameFilterLines(const QList<FilterLine> &a, const QList<FilterLine> &b)
{
    // Checked first so that the loop can index both lists. Order counts too: the same lines in
    // another order are not the same filter.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].folderGid != b[i].folderGid || a[i].op != b[i].op || a[i].value != b[i].value
            || a[i].connector != b[i].connector)
            return false;
    return true;
}

// The texts keep the main window's context, where they have always been translated.
QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Both callers touch the view's applied filter id only after a true result, so a view is not tied
// to a filter that the document failed to store.
bool saveFiltersOrWarn(CommandHost &host, LarkDocument *document, const QList<SavedFilter> &filters)
{
    if (document->saveFilters(filters))
        return true;
    DialogMessage::warning(host.commandDialogParent(), tr("Filters"),
                           tr("Could not save the filters. The saved filters were not changed."));
    return false;
}

// Filters act on what the panel shows, not on a focused side view of it.
LarkGridCore *filterTarget(const CommandContext &context)
{
    // The document is required as well as the panel, since newFilter builds its dialog from the
    // document's model.
    return context.document && context.panel ? context.panel->currentView() : nullptr;
}

void newFilter(CommandHost &host, const CommandContext &context)
{
    LarkDocument *document = context.document;
    // The dialog runs its own event loop, in which the view can be destroyed; the guarded pointer
    // then turns null and is tested again afterwards.
    QPointer<LarkGridCore> view = filterTarget(context);
    if (!view)
        return;
    DialogFilter dialog(&document->model(), host.commandDialogParent());
    if (dialog.exec() != QDialog::Accepted || !view)
        return;
    const QList<FilterLine> lines = dialog.lines();
    // Accepting the dialog without any line means no filter, so the view's present one is dropped
    // and nothing is saved.
    if (lines.isEmpty()) {
        view->clearFilters();
        return;
    }
    // Applying writes nothing, so the filter stays on the view even when
    // saving it fails.
    view->setFilterCriteria(lines, true);
    const QString name = dialog.menuName();
    if (name.isEmpty())
        return;
    QList<SavedFilter> filters = document->loadFilters();
    const SavedFilter saved{nextSavedFilterId(filters), name, lines};
    filters.append(saved);
    // The view is tested after the save, because the warning for a failed save and the save itself
    // come between this use and the last test.
    if (saveFiltersOrWarn(host, document, filters) && view)
        view->setAppliedSavedFilterId(saved.id);
}

void manageFilters(CommandHost &host, const CommandContext &context)
{
    LarkDocument *document = context.document;
    if (!document)
        return;
    // A working copy that the handlers below edit by reference. Cancelling the dialog drops it,
    // and the document keeps its stored filters.
    QList<SavedFilter> filters = document->loadFilters();
    QStringList names;
    for (const SavedFilter &filter : filters)
        names.append(filter.name);
    // Counted up by newHandler instead of being worked out again, so a filter added after the
    // highest one was deleted does not get the deleted filter's id within this session.
    int nextId = nextSavedFilterId(filters);

    DialogManageList::Config config;
    config.title = tr("Manage Filters");
    config.prompt = tr("Saved Filters:");
    config.canRename = true;
    config.canNew = true;
    config.canEdit = true;
    config.allowDeleteAll = true;
    config.editOnDoubleClick = true;
    config.width = 310;
    config.height = 260;
    DialogManageList dialog(config, names, host.commandDialogParent());
    const LarkModel *model = &document->model();
    // Returns the new filter's name, or an empty string with the list untouched when the editor is
    // cancelled or holds no lines. An unnamed filter is called after its id, such as "Filter 5".
    dialog.newHandler = [&]() -> QString {
        DialogFilter edit(model, &dialog);
        if (edit.exec() != QDialog::Accepted || edit.lines().isEmpty())
            return QString();
        QString name = edit.menuName();
        if (name.isEmpty())
            name = tr("Filter %1").arg(nextId);
        filters.append(SavedFilter{nextId, name, edit.lines()});
        ++nextId;
        return name;
    };
    // Replaces the lines but keeps the id, so a view showing this filter can still be matched to
    // it after the save. An empty name in the editor leaves the old name in place.
    dialog.editHandler = [&](int row, const QString &) -> QString {
        if (row < 0 || row >= filters.size())
            return QString();
        DialogFilter edit(model, &dialog);
        edit.setLines(filters.at(row).lines);
        if (edit.exec() != QDialog::Accepted || edit.lines().isEmpty())
            return QString();
        filters[row].lines = edit.lines();
        if (!edit.menuName().isEmpty())
            filters[row].name = edit.menuName();
        return filters.at(row).name;
    };
    wireManageListVectorHandlers<SavedFilter>(dialog, filters, {});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Names are paired with filters by position, so both lists must be in the same order here. The
    // smaller size bounds the loop if their lengths differ.
    const QStringList finalNames = dialog.names();
    for (qsizetype i = 0; i < std::min(finalNames.size(), filters.size()); ++i)
        filters[i].name = finalNames.at(i);
    if (!saveFiltersOrWarn(host, document, filters))
        return;
    // A view whose saved filter went or changed keeps its criteria, but no
    // longer counts as showing that filter.
    LarkGridCore *view = filterTarget(context);
    // Id 0 means the view shows no saved filter, so there is no link to check.
    if (!view || view->appliedSavedFilterId() == 0)
        return;
    const auto kept = std::find_if(filters.cbegin(), filters.cend(),
                                   [id = view->appliedSavedFilterId()](const SavedFilter &f) { return f.id == id; });
    const auto *outline = qobject_cast<const LarkOutlineView *>(view);
    // A filter that was only renamed has the same lines and keeps its link to the view. A deleted
    // or edited one loses it, as does a view that is not an outline, whose criteria cannot be read
    // here.
    if (kept == filters.cend() || !outline || !sameFilterLines(kept->lines, outline->filterCriteria()))
        view->setAppliedSavedFilterId(0);
}

void ignoreFilter(const CommandContext &context)
{
    // No document is needed to drop a filter, so this tests the panel alone instead of using
    // filterTarget.
    LarkGridCore *view = context.panel ? context.panel->currentView() : nullptr;
    if (view && view->filteredMark())
        view->clearFilters();
}

} // namespace

void registerFilterCommands(CommandDispatcher &dispatcher, CommandHost &host)
{
    // The rows hold the host by reference, so it must outlive them in the dispatcher.
    dispatcher.setContextRow(CommandIds::TL_FILTER_NEW, [&host](const CommandContext &c) { newFilter(host, c); });
    dispatcher.setContextRow(CommandIds::TL_FILTER_MGR, [&host](const CommandContext &c) { manageFilters(host, c); });
    dispatcher.setContextRow(CommandIds::TL_FILTER_IGN, [](const CommandContext &c) { ignoreFilter(c); });
}
