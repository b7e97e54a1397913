// Opening a pop-up cell editor on a folder whose values all 100,000 items of
// the synthetic document hold, and opening the panel's Folder menu on it.

#include "../gen/benchsupport.h"

#include "model/foldervalueindex.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"

#include <QApplication>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace benchsupport;

// The fixture both benchmarks below run on. Its constructor gives the items of the shared
// synthetic document a value in a new pop-up folder first, and then builds the panel, so the rows
// and the folder column are made over values already in place.
struct PopupPanel
{
    LarkDocument &doc = syntheticDocument();
    LarkGid folder = 0;
    LarkGid item = 0;
    std::unique_ptr<LarkViewPanel> panel;

    PopupPanel()
    {
        // In memory only: the editor and the menu read the model.
        folder = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("Status"), LarkFolder::PopUp);
        // Two of the five states written below are declared choices. Waiting, Blocked and Review
        // exist only as values that items hold.
        LarkDocumentAccess::model(doc).mutableFolder(folder)->popupChoices = {QStringLiteral("Open"), QStringLiteral("Closed")};
        const QString states[] = {QStringLiteral("Open"), QStringLiteral("Waiting"), QStringLiteral("Closed"),
                                  QStringLiteral("Blocked"), QStringLiteral("Review")};
        // The states go round in iteration order: the first item gets Open, the second Waiting,
        // the sixth Open again, so 100,000 items give 20,000 holders of each value.
        int n = 0;
        for (auto it = doc.model().items.cbegin(); it != doc.model().items.cend(); ++it)
            LarkDocumentAccess::model(doc).setFolderValue(it.key(), folder, states[n++ % 5]);
        panel = std::make_unique<LarkViewPanel>(&doc);
        panel->resize(1000, 700);
        // The whole outline, as the Notebook shows it: the editor opens on a
        // row the view shows.
        panel->setShowAllWithoutFolder(true);
        panel->setViewFolders({});
        panel->show();
        QApplication::processEvents();
        LarkOutlineView *view = panel->mainView();
        GridColumn column;
        column.folderGid = qint64(folder);
        column.width = 120;
        // The view's first column stays at index 0 and the folder lands at index 1, the column
        // number BM_OpenPopupEditor passes to openColumnEditor.
        view->setColumns({view->columns().first(), column});
        view->refresh();
        // Row 2 exists only with three rows or more; with fewer the item is 0.
        item = view->rowCount() > 2 ? view->rowId(2) : 0;
        panel->folderTree()->setCurrentFolder(folder);
    }
};

// Built on the first call and then shared, so the second benchmark to run pays no setup. It is
// never deleted, which keeps its widgets out of static destruction after main has returned.
PopupPanel &popupPanel()
{
    static PopupPanel *p = new PopupPanel;
    return *p;
}

void BM_OpenPopupEditor(benchmark::State &state)
{
    PopupPanel &p = popupPanel();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        p.panel->openColumnEditor(p.item, 1, p.panel->mainView());
        ms.push_back(msSince(start));
        // Checked after the sample is taken, so the check costs no measured time. An editor open
        // on another item counts as a failure too.
        if (!p.panel->cellEditor()->isEditing() || p.panel->cellEditor()->editedItem() != p.item) {
            state.SkipWithError("no editor opened on the item's cell");
            break;
        }
        p.panel->cellEditor()->destroyEditors(); // before the picker's timer fires
        p.panel->cellEditor()->cancelEdit();
    }
    state.counters["values"] = double(p.panel->folderValueIndex().valueCount(p.folder));
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenPopupEditor)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenFolderMenu(benchmark::State &state)
{
    PopupPanel &p = popupPanel();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        p.panel->updateFolderMenu();
        p.panel->updateFolderTypeMenu();
        p.panel->rebuildFormatMenu();
        // One sample covers all three menu calls together.
        ms.push_back(msSince(start));
    }
    reportMedian(state, ms);
}
BENCHMARK(BM_OpenFolderMenu)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
