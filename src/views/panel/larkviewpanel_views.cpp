#include "views/panel/larkviewpanel.h"

#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/notepadgrid.h"
#include "views/viewhost.h"

#include <algorithm>

namespace {

// Folder gids in ascending order, so that a search by name meets the folders
// in the same order in every run.
QList<LarkGid> sortedFolderGids(const LarkModel &model)
{
    QList<LarkGid> gids = model.folders.keys();
    std::sort(gids.begin(), gids.end());
    return gids;
}

QString compactName(const QString &name)
{
    QString s = name.trimmed();
    s.remove(QLatin1Char(' '));
    return s;
}

// The function that tells which notepad a view shows, kept with the view so
// that it goes when the view goes.
class NotepadIndexOfView : public QObject
{
public:
    NotepadIndexOfView(std::function<int(LarkNotepadHost *)> fn, QObject *view) : QObject(view), indexOf(std::move(fn))
    {
        setObjectName(QStringLiteral("_lkNotepadIndexOfView"));
    }
    std::function<int(LarkNotepadHost *)> indexOf;
};

const NotepadIndexOfView *notepadIndexOf(const QObject *view)
{
    for (QObject *child : view->children())
        if (auto *holder = dynamic_cast<NotepadIndexOfView *>(child))
            return holder;
    return nullptr;
}

} // namespace

// ---- standard presentation ----------------------------------------------------------------

QList<OutlineLabelLevel> LarkViewPanel::standardOutlineLabels()
{
    QList<OutlineLabelLevel> levels;
    for (const char *scheme : {"1,2,3", "a,b,c", "i,ii,iii"}) {
        OutlineLabelLevel level;
        level.label = QString::fromLatin1(scheme);
        level.suffix = QStringLiteral(".");
        levels.append(level);
    }
    return levels;
}

void LarkViewPanel::applyStandardOutlinePresentation(LarkOutlineView *view)
{
    if (!view)
        return;
    // One header line: the column titles, with the notepad's name and its
    // search band in the item column's title where the view carries the band.
    view->setTitleBandAlways(true);
    view->setCompactHeader(true);
    view->setHeaderButtonsShown(false);
    view->setOutlineLabels(standardOutlineLabels());
    // A notepad reads like a list: a plain click opens the item's editor at the
    // clicked character, and a drag from the text moves the item.
    view->setAutoOpenEditor(true);
    view->setClickBelowRowsInserts(true);
    view->update();
}

void LarkViewPanel::setupOutlineView(LarkOutlineView *view, std::function<int(LarkNotepadHost *)> notepadIndex)
{
    if (!view)
        return;
    applyStandardOutlinePresentation(view);
    if (m_document)
        view->setDocumentModel(m_document);
    wireCollapsePersistence(view);
    wireEditRefusals(view);
    // A date the cell cannot read keeps its editor through a press elsewhere
    // in the view; Escape gives it up.
    view->setPressHold([this, view] {
        return m_cellEditor && m_cellEditor->parentWidget() == view && m_cellEditor->holdsUnreadableDate();
    });
    // The layout signals keep the notepad's record in step with the view.
    if (notepadIndex)
        new NotepadIndexOfView(std::move(notepadIndex), view);
    connect(view, &LarkGridCore::columnOrderChanged, this, [this, view] { onViewColumnOrderChanged(view); });
    connect(view, &LarkGridCore::columnExpansionChanged, this, [this, view] { onViewColumnExpansionChanged(view); });
    // Drags inside the view and its delete requests.
    wireDragAndDrop(view);
    wireDeleteRequests(view);
    // A click in a check-mark cell moves the item into or out of the folder.
    wireCheckmarkToggles(view);
    // Folders dropped on its rows join the item or become its columns.
    wireFolderDrops(view);
    // Item tooltips show the item with its parents and folder values.
    view->setItemToolTipProvider([this](LarkGid gid) { return itemTooltipText(gid); });
}

void LarkViewPanel::resetMainViewColumns()
{
    GridColumn item;
    item.folderGid = GridColumn::ItemColumn;
    item.width = 0;
    item.textFlags = 129;
    m_mainView->setColumns({item});
}

// ---- notepads --------------------------------------------------------------------------------

void LarkViewPanel::setViewHost(ViewHost *host)
{
    m_viewHost = host;
    if (m_cellEditor)
        m_cellEditor->setViewHost(host);
    for (PhonebookPanel *phonebook : findChildren<PhonebookPanel *>())
        phonebook->setViewHost(host);
    // The side phone book stays out of the panel's children while its pane is hidden.
    if (m_rightPhonebookPanel)
        for (PhonebookPanel *phonebook : m_rightPhonebookPanel->findChildren<PhonebookPanel *>())
            phonebook->setViewHost(host);
}

LarkNotepadHost *LarkViewPanel::notepadHost() const
{
    if (m_notepadHost)
        return m_notepadHost;
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *host = dynamic_cast<LarkNotepadHost *>(w))
            return host;
    return nullptr;
}

LarkNotepad *LarkViewPanel::notepadOfView(LarkOutlineView *view) const
{
    LarkNotepadHost *host = notepadHost();
    if (!host || !view)
        return nullptr;
    const NotepadIndexOfView *holder = notepadIndexOf(view);
    return holder ? host->hostOpenNotepad(holder->indexOf(host)) : nullptr;
}

LarkNotepad *LarkViewPanel::notepadByName(const QString &name, bool byPart) const
{
    LarkNotepadHost *host = notepadHost();
    if (!host)
        return nullptr;
    for (LarkNotepad &n : host->hostNotepads()) {
        if (byPart ? n.name.contains(name, Qt::CaseInsensitive) : n.name.compare(name, Qt::CaseInsensitive) == 0)
            return &n;
    }
    return nullptr;
}

LarkNotepad *LarkViewPanel::findNotepadForView(LarkOutlineView *view, const QString &name, bool byPart,
                                               bool applyColumns, bool applyColors) const
{
    LarkNotepad *notepad = notepadByName(name, byPart);
    if (notepad && view) {
        if (applyColumns)
            applyNotepadColumns(view, *notepad);
        if (applyColors)
            applyNotepadColors(view, *notepad, false);
    }
    return notepad;
}

bool LarkViewPanel::applyNotepadColumns(LarkOutlineView *view, const LarkNotepad &notepad)
{
    if (!view || notepad.columns.isEmpty())
        return false;
    ::applyNotepadColumns(view, notepad);
    return true;
}

void LarkViewPanel::captureNotepadColumns(const LarkOutlineView *view, LarkNotepad &notepad)
{
    if (view)
        ::captureNotepadColumns(view->columns(), view, notepad);
}

void LarkViewPanel::applyNotepadColors(LarkOutlineView *view, const LarkNotepad &notepad, bool force)
{
    if (!view)
        return;
    applyColorsTo(notepad, view, QColor(), force);
    view->update();
}

void LarkViewPanel::onViewColumnOrderChanged(LarkOutlineView *view)
{
    LarkNotepad *notepad = notepadOfView(view);
    if (!notepad)
        return;
    captureNotepadColumns(view, *notepad);
    notepadHost()->hostSaveNotepads();
}

void LarkViewPanel::onViewColumnExpansionChanged(LarkOutlineView *view)
{
    LarkNotepad *notepad = notepadOfView(view);
    if (!notepad)
        return;
    for (NotepadColumn &c : notepad->columns)
        c.expanded = view->expandedColumns().contains(c.folderGid);
    notepadHost()->hostSaveNotepads();
}

// ---- folder lookups ------------------------------------------------------------------------

QList<LarkGid> LarkViewPanel::childFolders(LarkGid folder) const
{
    QList<LarkGid> out;
    if (!m_document || folder == 0)
        return out;
    const LarkModel &model = m_document->model();
    for (LarkGid g : sortedFolderGids(model))
        if (model.folders.value(g).par == folder)
            out.append(g);
    return out;
}

LarkGid LarkViewPanel::folderByCompactName(const QString &name, LarkGid fallback) const
{
    if (!m_document)
        return 0;
    const LarkModel &model = m_document->model();
    const QString wanted = compactName(name);
    for (LarkGid g : sortedFolderGids(model))
        if (compactName(model.folders.value(g).name).compare(wanted, Qt::CaseInsensitive) == 0)
            return g;
    return model.folder(fallback) ? fallback : 0;
}

LarkGid LarkViewPanel::folderByNamePart(const QString &text, LarkGid fallback) const
{
    if (!m_document)
        return 0;
    const LarkModel &model = m_document->model();
    for (LarkGid g : sortedFolderGids(model))
        if (model.folders.value(g).name.contains(text, Qt::CaseInsensitive))
            return g;
    return model.folder(fallback) ? fallback : 0;
}
