/*
 * Keeps a tab bar, a list of open notepads and a list of view panels in step on top of one
 * document. After openFile or newFile, loadViewState fills the lists; later tab changes arrive in
 * onNotepadTabChanged, which gets the panel from ensurePanel, moves the bar into it and shows it.
 * Index k means the same notepad in m_openNotepads, m_panels and the bar, so both lists are
 * changed before the bar gets its new tabs. The bar sits inside the shown panel and has to be
 * taken back before panels are deleted. Closing runs the other way: edits are committed, panels
 * dropped, and only then is the document closed.
 */
#include "views/filewindow/larkfilewindow.h"

#include "settings/options.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/larkgridcore.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/outlinelabellevel.h"
#include "views/panel/larkviewpanel.h"
#include "views/viewhost.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larknotepadbar.h"
#include "views/window/notepadgrid.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Stored notepad names, compared exactly and with regard to case to pick a notepad's behaviour.
// What the user reads goes through notepadDisplayName instead, so these strings must not be
// translated.
const QString NotebookName = QStringLiteral("Notebook");
const QString ScratchName = QStringLiteral("Scratch");
const QString CalendarName = QStringLiteral("Calendar");
const QString PhoneBookName = QStringLiteral("PhoneBook");

// The view carries its tab index in this property. It has to be set again whenever a panel moves
// to another index, as replaceNotepads does.
const char *const NotepadIndexProperty = "larkNotepadIndex";

// A flag of the view state: on only for exactly "1"; absent gives the default.
bool metadataFlag(const QString &value, bool absent)
{
    // Only a null string counts as absent. A stored "0", "true" or empty but non-null string gives
    // false, even where the default is true.
    return value.isNull() ? absent : value == QLatin1String("1");
}

} // namespace

void LarkFileWindow::setViewHost(ViewHost *host)
{
    // Stored first, so that createPanel hands the same host to panels built later. Null entries in
    // m_panels are tabs whose panel is not built yet.
    m_viewHost = host;
    for (LarkViewPanel *panel : m_panels)
        if (panel)
            panel->setViewHost(host);
}

// Null without a host, so every caller has to test the result before reading an option.
const LarkOptions *LarkFileWindow::hostOptions() const
{
    return m_viewHost ? m_viewHost->programOptions() : nullptr;
}

LarkFileWindow::LarkFileWindow(QWidget *parent)
    : QWidget(parent)
{
    m_document = new LarkDocument(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);
    m_bar = new LarkNotepadBar(this);
    m_bar->setTabs({});
    m_bar->hide();
    // panelAt gives null for an index outside the list as well as for a tab never shown, so
    // neither sends viewAboutToChange.
    connect(m_bar, &LarkNotepadBar::tabAboutToChange, this, [this](int oldIndex, int) {
        if (LarkViewPanel *leaving = panelAt(oldIndex))
            emit viewAboutToChange(leaving);
    });
    connect(m_bar, &LarkNotepadBar::tabChanged, this, &LarkFileWindow::onNotepadTabChanged);
}

LarkFileWindow::~LarkFileWindow() = default;

// ---- opening, creating and closing -----------------------------------------------------

bool LarkFileWindow::openFile(const QString &path, QString *error)
{
    if (!m_document->open(path, error))
        return false;
    // The path is taken over only after the document opened; a failed open leaves the old one in
    // place.
    m_filePath = path;
    restoreFolderState();
    return true;
}

bool LarkFileWindow::newFile(const QString &path, const QString &languageCode, QString *error)
{
    if (!m_document->createNew(path, languageCode, error))
        return false;
    m_filePath = path;
    // Collapsing comes before saving, so the first folder-state file already holds the collapsed
    // folders.
    collapseNestedFolders(*m_document);
    saveFolderState();
    return true;
}

void LarkFileWindow::closeFile()
{
    if (closeLaterWhileScriptRuns())
        return;
    // An edit still open in a cell is the user's typing: it is written before
    // the document goes, like a commit by Enter.
    for (LarkViewPanel *panel : panels()) {
        // Each built panel is asked, not just the shown one, since an editor may still be open
        // behind another tab. The commit writes to the document and is skipped when that is no
        // longer open.
        LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
        if (editor && editor->isEditing() && m_document->isOpen())
            panel->commitEditorWithoutReopen(qobject_cast<LarkGridCore *>(editor->parentWidget()));
    }
    // Done while the document is open and m_filePath is set; both are gone at the end of this
    // method.
    saveFolderState();
    if (m_document->isOpen()) {
        // The close rules run once, through the host or the document's own engine. The panels and
        // notepad lists still exist at this point.
        if (m_viewHost)
            m_viewHost->runCloseRules(*m_document);
        else
            m_document->scriptEngine.runCloseRules();
    }
    // The list is emptied before the bar. Should setTabs report a tab change, ensurePanel then
    // finds no notepad at that index and returns null instead of building a panel for a closing
    // document.
    m_openNotepads.clear();
    m_bar->setTabs({});
    // The panels were built on m_document and are deleted before it closes, so no view is left
    // showing a closed document.
    dropPanels();
    m_document->close();
    m_filePath.clear();
}

void LarkFileWindow::closeEvent(QCloseEvent *event)
{
    // The event goes along so that the close can be refused while a script runs. Nothing may be
    // saved or torn down before this test.
    if (closeLaterWhileScriptRuns(event))
        return;
    // closeFile clears the path, so a window whose file was closed beforehand skips this block and
    // just closes.
    if (!m_filePath.isEmpty() && m_document->isOpen()) {
        saveNotepads();
        closeFile();
    }
    QWidget::closeEvent(event);
}

// ---- notepads and panels -------------------------------------------------------------------

LarkViewPanel *LarkFileWindow::panelAt(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels.at(index) : nullptr;
}

// The pointer refers into m_openNotepads. Appending to or replacing that list can move its
// elements, so don't keep the pointer across such a call.
LarkNotepad *LarkFileWindow::openNotepadAt(int index)
{
    return index >= 0 && index < m_openNotepads.size() ? &m_openNotepads[index] : nullptr;
}

LarkViewPanel *LarkFileWindow::currentViewPanel() const
{
    // With an empty stack currentWidget is null and the cast passes that on; callers have to
    // expect null.
    return qobject_cast<LarkViewPanel *>(m_stack->currentWidget());
}

int LarkFileWindow::currentNotepadIndex() const
{
    return m_bar->currentIndex();
}

QString LarkFileWindow::notepadName(int index) const
{
    return index >= 0 && index < m_openNotepads.size() ? m_openNotepads.at(index).name : QString();
}

void LarkFileWindow::setCurrentNotepadIndex(int index)
{
    if (index < 0 || index >= m_openNotepads.size())
        return;
    m_bar->setCurrentIndex(index);
}

void LarkFileWindow::selectNotepadByName(const QString &name)
{
    for (int i = 0; i < m_openNotepads.size(); ++i) {
        // Exact comparison, and the first match in tab order wins when two notepads share a name.
        // Without a match the current tab stays.
        if (m_openNotepads.at(i).name == name) {
            setCurrentNotepadIndex(i);
            return;
        }
    }
}

void LarkFileWindow::selectTab(int index)
{
    // Read before the bar is moved, or the comparison below would hold every time. Going from 1 to
    // 2, the bar's signal runs onNotepadTabChanged; asking for 2 while at 2 emits nothing, so the
    // handler is called directly.
    const int before = m_bar->currentIndex();
    m_bar->setCurrentIndex(index);
    if (before == index)
        onNotepadTabChanged(index);
}

void LarkFileWindow::connectFolderTree(LarkViewPanel *panel)
{
    LarkFolderTree *tree = panel ? panel->folderTree() : nullptr;
    if (!tree)
        return;
    // Removes an earlier connection first, so that connecting the same tree again does not run the
    // slot twice for one double click.
    disconnect(tree, &LarkFolderTree::folderDoubleClicked, this, nullptr);
    connect(tree, &LarkFolderTree::folderDoubleClicked, this, [this](LarkGid gid) {
        if (gid != 0)
            showFolderInScratch(gid);
    });
}

void LarkFileWindow::applyFolderPanel(LarkViewPanel *panel)
{
    panel->setFolderPanelVisible(m_showFolderWindow);
    if (const LarkOptions *options = hostOptions())
        panel->setFolderPanelWidth(options->folderListWidth);
}

// The caller adds the panel to the stack and, if it passed true, must call releaseMainViewBuild
// once the view is set up.
LarkViewPanel *LarkFileWindow::createPanel(bool holdMainViewBuild)
{
    auto *panel = new LarkViewPanel(m_document, m_stack, holdMainViewBuild);
    panel->setNotepadHost(this);
    panel->setViewHost(m_viewHost);
    connect(panel, &LarkViewPanel::statusMessage, this, &LarkFileWindow::statusMessage);
    return panel;
}

LarkViewPanel *LarkFileWindow::ensurePanel(int index, bool *created)
{
    // Set before the early returns, so the caller's flag is valid even when null or an existing
    // panel comes back.
    if (created)
        *created = false;
    // Both lists are checked because the index is used in both; a notepad without its slot in
    // m_panels yields null rather than a read past the end.
    if (index < 0 || index >= m_panels.size() || index >= m_openNotepads.size())
        return nullptr;
    if (LarkViewPanel *built = m_panels.at(index))
        return built;

    // The notepad's folders, columns, sort and labels are set below before
    // the main view builds its rows: one build of a large outline, not two.
    LarkViewPanel *panel = createPanel(true);
    if (created)
        *created = true;
    const LarkNotepad &notepad = m_openNotepads.at(index);
    LarkGridCore *view = panel->currentView();
    connectFolderTree(panel);
    // Paired with endUpdate below. No return may be added between the two, or the view would stay
    // in its update state.
    if (view)
        view->beginUpdate();

    panel->setShowAllWithoutFolder(notepad.name == NotebookName);
    // A new panel has no earlier folder filter to clear, so an empty list needs no call here;
    // onNotepadTabChanged does clear it for a panel that is used again.
    if (!notepad.folderGids.isEmpty())
        panel->setViewFolders(notepad.folderGids);
    if (view) {
        view->setHeaderTitle(notepadDisplayName(notepad.name));
        applyNotepadColumns(view, notepad);
        applyNotepadSort(view, notepad);
        view->setProperty(NotepadIndexProperty, index);
    }

    // Three cases: LabelsOff clears the labels, an id from 0 up looks for the stored set with that
    // id, and another negative id leaves the view's labels alone. An id no stored set has also
    // changes nothing.
    if (notepad.outlineLabelSetId == LarkNotepad::LabelsOff) {
        if (auto *outline = qobject_cast<LarkOutlineView *>(view))
            outline->clearOutlineLabels();
    } else if (notepad.outlineLabelSetId >= 0) {
        if (auto *outline = qobject_cast<LarkOutlineView *>(view)) {
            for (const OutlineLabelSet &set : m_document->loadOutlineLabelSets()) {
                if (set.id == notepad.outlineLabelSetId) {
                    outline->setOutlineLabels(toOutlineLabelLevels(set.labels));
                    break;
                }
            }
        }
    }

    const LarkOptions *options = hostOptions();
    if (options && view) {
        view->setDefaultBackgroundColor(options->bgOutline);
        view->update();
    }
    if (options && panel->folderTree()) {
        panel->folderTree()->backgroundColor = options->bgFolderTree;
        panel->folderTree()->update();
    }
    // Without a host an invalid QColor is passed, meaning that no separator colour was chosen.
    applyColorsTo(notepad, view, options ? options->colorLabelSep : QColor(), false);
    if (view)
        view->endUpdate();
    // Released after endUpdate, when folders, columns, sort, labels and colours are all in place
    // for the single build.
    panel->releaseMainViewBuild();

    if (notepad.name == CalendarName)
        panel->setPanelMode(PanelCalendar);
    else if (notepad.name == PhoneBookName)
        panel->setPanelMode(PanelPhonebook);
    applyFolderPanel(panel);

    // The stack takes the panel as a child. Bringing it to the front is left to the caller, though
    // Qt makes the first widget of an empty stack current by itself.
    m_stack->addWidget(panel);
    m_panels[index] = panel;
    return panel;
}

LarkViewPanel *LarkFileWindow::showDefaultPanel()
{
    // Any panel already current is returned as it is, so the stack must be emptied first when a
    // fresh default panel is wanted.
    if (LarkViewPanel *shown = currentViewPanel())
        return shown;
    LarkViewPanel *panel = createPanel();
    panel->setShowAllWithoutFolder(true);
    if (LarkGridCore *view = panel->currentView())
        view->setHeaderTitle(QString());
    applyFolderPanel(panel);
    connectFolderTree(panel);
    m_stack->addWidget(panel);
    m_stack->setCurrentWidget(panel);
    // Kept apart from m_panels, which has one entry for each open notepad. Code that walks
    // m_panels does not reach this panel and has to handle it separately.
    m_defaultPanel = panel;
    emit activeViewChanged(panel);
    return panel;
}

// ---- the tab bar in the shown panel ----------------------------------------------------------

void LarkFileWindow::placeBarOn(LarkViewPanel *panel)
{
    panel->placeNotepadBar(m_bar, m_notepadPosition == TabsTop);
    if (!m_bar->sideMode())
        m_bar->show();
    // Moving the bar may have scrolled it; the current tab stays in sight.
    m_bar->ensureTabVisible(m_bar->currentIndex());
    m_bar->update();
}

void LarkFileWindow::detachNotepadBar()
{
    // Reparenting to the window rescues the bar and its two strips: Qt deletes children with their
    // parent, so one left inside a panel would be destroyed with it. They stay hidden until
    // placeBarOn puts them into a panel again.
    auto takeBack = [this](QWidget *w) {
        if (!w)
            return;
        w->setParent(this);
        w->hide();
    };
    takeBack(m_bar);
    takeBack(m_bar->leadingStrip());
    takeBack(m_bar->trailingStrip());
}

void LarkFileWindow::dropPanels()
{
    detachNotepadBar();
    for (LarkViewPanel *panel : std::as_const(m_panels)) {
        if (!panel)
            continue;
        // removeWidget only takes the panel off the stack and does not delete it, hence the delete
        // that follows.
        m_stack->removeWidget(panel);
        delete panel;
    }
    m_panels.clear();
    // The panel of a window without tabs shows the same document; it goes too.
    if (m_defaultPanel) {
        m_stack->removeWidget(m_defaultPanel);
        delete m_defaultPanel;
        m_defaultPanel = nullptr;
    }
}

// ---- loading the view state ---------------------------------------------------------------------

void LarkFileWindow::loadViewState()
{
    const LarkOptions *options = hostOptions();
    QList<LarkNotepad> loaded;
    if (options) {
        const QColor tabColors[4] = {options->tabColor1, options->tabColor2, options->tabColor3,
                                     options->tabColor4};
        loaded = m_document->loadNotepads(tabColors);
    } else {
        loaded = m_document->loadNotepads();
    }

    LarkDocument &doc = *m_document;
    const bool open = doc.isOpen();
    // A closed document gives null strings throughout, so each setting below falls back to its
    // default.
    const QString meta[] = {
        open ? doc.metadata(QStringLiteral("ShowCalendar")) : QString(),
        open ? doc.metadata(QStringLiteral("ShowPhonebook")) : QString(),
        open ? doc.metadata(QStringLiteral("NotepadPosition")) : QString(),
        open ? doc.metadata(QStringLiteral("ShowFolderWindow")) : QString(),
        open ? doc.metadata(QStringLiteral("TicklerOnTop")) : QString(),
    };
    const bool showCalendar = metadataFlag(meta[0], true);
    const bool showPhonebook = metadataFlag(meta[1], true);
    bool positionOk = false;
    // "1" gives TabsTop; a missing value or "x" fails to parse and gives TabsBottom. A number
    // outside the enum, such as 7, is kept and acts like the bottom position, since only TabsTop
    // and TabsSides are tested for.
    const int position = meta[2].toInt(&positionOk, 10);
    m_notepadPosition = positionOk ? position : TabsBottom;
    m_showFolderWindow = metadataFlag(meta[3], true);
    m_ticklerOnTop = metadataFlag(meta[4], false);

    // Takes the hidden notepads too. The open list below holds separate copies, so a later change
    // to a notepad has to reach both lists.
    m_allNotepads = loaded;
    m_openNotepads.clear();
    for (const LarkNotepad &n : std::as_const(loaded)) {
        if (!n.visible)
            continue;
        if ((n.name == CalendarName && !showCalendar) || (n.name == PhoneBookName && !showPhonebook))
            continue;
        m_openNotepads.append(n);
    }
    // One null slot for each open notepad, made before the bar gets its tabs, because a tab change
    // would go to ensurePanel, which needs both lists at full length.
    m_panels = QList<LarkViewPanel *>(m_openNotepads.size(), nullptr);

    m_bar->setSideMode(m_notepadPosition == TabsSides);
    m_bar->setAtTop(m_notepadPosition == TabsTop);
    m_bar->setTabs(m_openNotepads);

    if (m_openNotepads.isEmpty()) {
        showDefaultPanel();
        return;
    }

    int active = 0;
    const QString lastId = open ? doc.metadata(QStringLiteral("LastActiveNotepadId")) : QString();
    bool idOk = false;
    const int id = lastId.toInt(&idOk, 10);
    // A usable id decides alone. With open ids 5, 3, 8 a stored "3" selects index 1; a stored "4"
    // matches none and leaves index 0 without trying the name. The name counts only when the id is
    // missing, not a number or not above 0.
    if (!lastId.isNull() && idOk && id > 0) {
        for (int i = 0; i < m_openNotepads.size(); ++i) {
            if (m_openNotepads.at(i).id == id) {
                active = i;
                break;
            }
        }
    } else if (const QString lastName = open ? doc.metadata(QStringLiteral("LastActiveNotepadName")) : QString();
               !lastName.isNull()) {
        for (int i = 0; i < m_openNotepads.size(); ++i) {
            if (m_openNotepads.at(i).name == lastName) {
                active = i;
                break;
            }
        }
    }

    LarkViewPanel *panel = ensurePanel(active);
    if (!panel) {
        m_bar->setCurrentIndex(active);
        return;
    }
    // The bar emits nothing if it already stands on this index, so the panel is styled, shown and
    // given the bar here instead of relying on onNotepadTabChanged.
    applyNotepadOutlineStyles(m_document, panel->currentView(), m_openNotepads.at(active));
    m_stack->setCurrentWidget(panel);
    m_bar->setCurrentIndex(active);
    placeBarOn(panel);
    panel->setFolderPanelVisible(m_showFolderWindow);
}

void LarkFileWindow::topUpNotebookLines()
{
    LarkViewPanel *panel = currentViewPanel();
    if (!panel || panel->panelMode() != PanelNotepad)
        return;
    auto *view = qobject_cast<LarkOutlineView *>(panel->currentView());
    if (view && view->showAllWithoutFolder())
        panel->ensureTrailingEmptyItems(view, 20);
}

void LarkFileWindow::reloadFromDocument()
{
    // Panels go first so that loadViewState starts from an empty stack. It fills both lists from
    // the document again, so notepad changes held only in memory must be saved before this call.
    dropPanels();
    m_openNotepads.clear();
    loadViewState();
}

void LarkFileWindow::setTitlesOfBuiltPanels()
{
    for (int i = 0; i < m_panels.size(); ++i) {
        LarkViewPanel *panel = m_panels.at(i);
        // A panel in phone-book mode keeps its own header title.
        if (!panel || i >= m_openNotepads.size() || panel->panelMode() == PanelPhonebook)
            continue;
        if (LarkGridCore *view = panel->currentView())
            view->setHeaderTitle(notepadDisplayName(m_openNotepads.at(i).name));
    }
}

void LarkFileWindow::reloadAllPanels()
{
    setTitlesOfBuiltPanels();
    for (LarkViewPanel *panel : std::as_const(m_panels))
        if (panel)
            panel->refreshAll();
}

// ---- changing tabs -----------------------------------------------------------------------------

void LarkFileWindow::onNotepadTabChanged(int index)
{
    bool created = false;
    LarkViewPanel *panel = ensurePanel(index, &created);
    if (!panel)
        return;
    // Taken for a new panel as well, but used only for an older one: a panel built just now
    // already shows the current data.
    const bool refreshPending = panel->takeRefreshPending();
    const LarkNotepad &notepad = m_openNotepads.at(index);
    writeLastActiveNotepad(notepad);

    // The bar moves in before the panel is shown, so that the panel is laid
    // out once with the bar in place: shown first, its view would be sized
    // without the bar and then again with it, measuring its rows each time.
    placeBarOn(panel);
    m_stack->setCurrentWidget(panel);
    // The panel may have been switched to the calendar or phone book since it was last shown; an
    // ordinary notepad's tab brings it back. Tabs named Calendar or PhoneBook keep the mode they
    // have.
    if (notepad.name != CalendarName && notepad.name != PhoneBookName && panel->panelMode() != PanelNotepad)
        panel->setPanelMode(PanelNotepad);

    applyFolderPanel(panel);

    LarkGridCore *view = panel->currentView();
    if (panel->panelMode() != PanelPhonebook) {
        if (view)
            view->setHeaderTitle(notepadDisplayName(notepad.name));
        panel->setShowAllWithoutFolder(notepad.name == NotebookName);
        if (!notepad.folderGids.isEmpty()) {
            panel->setViewFolders(notepad.folderGids);
        } else if (auto *outline = qobject_cast<LarkOutlineView *>(view)) {
            // The outline may still be filtered by folders the notepad no longer has, so an empty
            // list is set explicitly.
            outline->setViewFolders({});
        }
    }
    // Repeated for panels built earlier, since the notepad's columns, sort or styles may have
    // changed while another tab was shown.
    applyNotepadColumns(view, notepad);
    applyNotepadSort(view, notepad);
    applyNotepadOutlineStyles(m_document, view, notepad);
    if (view)
        view->setProperty(NotepadIndexProperty, index);
    if (!created && refreshPending)
        panel->refreshAll();
    emit activeViewChanged(panel);
    focusCurrentView();
}

void LarkFileWindow::focusCurrentView()
{
    LarkViewPanel *panel = currentViewPanel();
    LarkGridCore *view = panel ? panel->currentView() : nullptr;
    if (!view)
        return;
    // A panel just put on the stack shows its view once the layout has run;
    // a hidden widget would not take the focus until then.
    if (!view->isVisible()) {
        // The panel can be deleted or the tab changed before the timer fires, hence the QPointer
        // and the comparison with the current view. A view still hidden then is given up, so the
        // retry cannot loop.
        QTimer::singleShot(0, this, [this, shown = QPointer<LarkGridCore>(view)] {
            if (shown && shown->isVisible() && currentViewPanel() && currentViewPanel()->currentView() == shown)
                focusCurrentView();
        });
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    // An open cell editor is a child of the view; taking the focus from it would disturb the
    // user's typing.
    if (focus && (focus == view || view->isAncestorOf(focus)))
        return;
    view->setFocus(Qt::OtherFocusReason);
    view->ensureCurrentRowVisible();
}

// ---- adding and replacing notepads -------------------------------------------------------------

void LarkFileWindow::addNotepad(const QString &name, LarkGid firstFolder, const QColor &tabColor,
                                int outlineLabelSetId)
{
    LarkNotepad notepad(name, tabColor, outlineLabelSetId);
    // Taken before the notepad joins the lists, so the new id is chosen against the existing
    // notepads only.
    notepad.id = nextNotepadId();
    if (firstFolder != 0)
        notepad.folderGids = {firstFolder};
    m_openNotepads.append(notepad);
    m_allNotepads.append(notepad);
    // The empty slot must exist before selectTab, because ensurePanel refuses an index beyond
    // m_panels. With 3 notepads open the new one gets index 3, and its panel is built by that
    // call.
    m_panels.append(nullptr);
    m_bar->setTabs(m_openNotepads);
    selectTab(int(m_openNotepads.size()) - 1);
    saveNotepads();
    reapplyNotepadAppearance();
}

int LarkFileWindow::addColumnsToNewestNotepad(const QList<LarkGid> &folders)
{
    if (m_openNotepads.isEmpty())
        return -1;
    const int index = int(m_openNotepads.size()) - 1;
    LarkNotepad &notepad = m_openNotepads[index];
    for (const LarkGid folder : folders) {
        if (folder == 0)
            continue;
        NotepadColumn column; // width 0: the view's standard width
        column.folderGid = folder;
        notepad.columns.append(column);
    }
    // The two lists hold copies, so the new columns are carried over to the entry with the same id
    // before saving.
    for (LarkNotepad &stored : m_allNotepads)
        if (stored.id == notepad.id)
            stored.columns = notepad.columns;
    saveNotepads();
    showNotepadColumns(index);
    return index;
}

void LarkFileWindow::reapplyNotepadAppearance()
{
    // A notepad named like a built-in one lends its labels and colours to the
    // panels' calendar and phone-book views, whichever tab shows them.
    for (LarkViewPanel *panel : std::as_const(m_panels))
        if (panel)
            panel->reapplyNotepadAppearance();
}

int LarkFileWindow::appendNotepad(const QString &name)
{
    LarkNotepad notepad(name, QColor(), -1);
    notepad.bgColor = QColor();
    notepad.id = nextNotepadId();
    m_openNotepads.append(notepad);
    m_allNotepads.append(notepad);
    m_panels.append(nullptr);
    return int(m_openNotepads.size()) - 1;
}

void LarkFileWindow::replaceNotepads(const QList<LarkNotepad> &newList, const QList<LarkViewPanel *> &panels)
{
    // The bar leaves its panel first, as the caller may delete panels it did not hand back. Below,
    // the old panels are only taken off the stack, not deleted.
    detachNotepadBar();
    for (LarkViewPanel *panel : std::as_const(m_panels))
        if (panel)
            m_stack->removeWidget(panel);
    // Notepads open on the right of a kept panel follow their notepad to its
    // new tab index, or close when it is no longer open.
    QHash<int, int> newIndexOfOld;
    // Matched by id, since names and positions may both have changed. Old ids 4, 7, 9 and new ids
    // 9, 4 give 0 to 1 and 2 to 0; old index 1 has no entry. This needs the old list, so it runs
    // before m_openNotepads is replaced.
    for (int old = 0; old < m_openNotepads.size(); ++old)
        for (int k = 0; k < newList.size(); ++k)
            if (newList.at(k).id == m_openNotepads.at(old).id)
                newIndexOfOld.insert(old, k);
    for (LarkViewPanel *panel : panels)
        if (panel)
            panel->remapRightNotepadPanels(&newIndexOfOld);
    m_openNotepads = newList;
    m_panels = QList<LarkViewPanel *>(newList.size(), nullptr);
    const LarkOptions *options = hostOptions();
    for (int k = 0; k < newList.size(); ++k) {
        // value() gives null past the end, so panels may be shorter than newList; those tabs get
        // their panel on first use.
        LarkViewPanel *panel = panels.value(k, nullptr);
        if (!panel)
            continue;
        m_panels[k] = panel;
        m_stack->addWidget(panel);
        if (LarkGridCore *view = panel->currentView())
            view->setProperty(NotepadIndexProperty, k);
        applyColorsTo(newList.at(k), panel->currentView(), options ? options->colorLabelSep : QColor(), true);
    }
    m_bar->setTabs(m_openNotepads);
    if (!m_openNotepads.isEmpty()) {
        // Index -1 becomes 0, and index 5 with three notepads left becomes 2. If that notepad is
        // not visible the first visible one is taken, or index 0 when there is none.
        int i = std::clamp(m_bar->currentIndex(), 0, int(m_openNotepads.size()) - 1);
        if (!m_openNotepads.at(i).visible) {
            i = 0;
            for (int k = 0; k < m_openNotepads.size(); ++k) {
                if (m_openNotepads.at(k).visible) {
                    i = k;
                    break;
                }
            }
        }
        // The index may be the same as before while another notepad now sits there, so the tab
        // change has to run even if the bar reports none.
        selectTab(i);
    } else {
        showDefaultPanel();
    }
    saveNotepads();
    reapplyNotepadAppearance();
}

// ---- Scratch and notepads that follow a folder ---------------------------------------------------

void LarkFileWindow::showFolderInScratch(LarkGid folder)
{
    int scratch = -1;
    for (int i = 0; i < m_openNotepads.size(); ++i) {
        if (m_openNotepads.at(i).name == ScratchName) {
            scratch = i;
            break;
        }
    }
    if (scratch < 0) {
        LarkNotepad notepad(ScratchName, QColor(), -1);
        notepad.id = nextNotepadId();
        m_openNotepads.append(notepad);
        m_panels.append(nullptr);
        m_bar->setTabs(m_openNotepads);
        saveNotepads();
        scratch = int(m_openNotepads.size()) - 1;
    }
    m_bar->setCurrentIndex(scratch);
    // Built and shown here as well, because the bar emits nothing when Scratch is already the
    // current tab.
    LarkViewPanel *panel = ensurePanel(scratch);
    if (!panel)
        return;
    m_stack->setCurrentWidget(panel);
    emit activeViewChanged(panel);
    m_openNotepads[scratch].folderGids = {folder};
    saveNotepads();
    if (panel->folderTree())
        panel->folderTree()->reload();
    // The tab change above may have applied the folder Scratch showed before, so the new folder is
    // set last.
    panel->setViewFolder(folder);
}

bool LarkFileWindow::renameNotepad(LarkGid folder, const QString &newName)
{
    if (folder == 0 || newName.isEmpty())
        return false;
    static const QStringList builtins = {CalendarName, PhoneBookName, QStringLiteral("Appointments"),
                                         QStringLiteral("Tickler"), NotebookName, ScratchName};
    bool renamed = false;
    // Run on both lists because they hold separate copies; a match in either counts as a rename.
    auto follow = [&](QList<LarkNotepad> &list) {
        for (LarkNotepad &n : list) {
            // For folder 12, a notepad with folders {12} follows, while one with {12, 30} keeps
            // its name. Skipping names that already match avoids a needless save and reload.
            if (n.folderGids.size() != 1 || n.folderGids.first() != folder || n.name == newName)
                continue;
            // Case is ignored here, so a notepad called "calendar" keeps its name too.
            if (builtins.contains(n.name, Qt::CaseInsensitive))
                continue;
            n.name = newName;
            renamed = true;
        }
    };
    follow(m_openNotepads);
    follow(m_allNotepads);
    if (!renamed)
        return false;
    m_bar->setTabs(m_openNotepads);
    reloadAllPanels();
    saveNotepads();
    reapplyNotepadAppearance();
    return true;
}

// ---- view-state setters --------------------------------------------------------------------------

void LarkFileWindow::setNotepadPosition(int position)
{
    m_notepadPosition = position;
    // The bar's mode and m_notepadPosition are set before placeBarOn, which reads both to decide
    // where the bar goes and whether to show it.
    m_bar->setSideMode(position == TabsSides);
    m_bar->setAtTop(position == TabsTop);
    if (LarkViewPanel *panel = currentViewPanel())
        placeBarOn(panel);
    writeMetadata(QStringLiteral("NotepadPosition"), QString::number(position));
}

void LarkFileWindow::setShowFolderWindow(bool on)
{
    m_showFolderWindow = on;
    for (LarkViewPanel *panel : std::as_const(m_panels))
        if (panel)
            panel->setFolderPanelVisible(on);
    // The default panel is not in m_panels, so it is switched separately.
    if (m_defaultPanel)
        m_defaultPanel->setFolderPanelVisible(on);
    writeMetadata(QStringLiteral("ShowFolderWindow"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void LarkFileWindow::setTicklerOnTop(bool on)
{
    // Only records and stores the setting; no panel is refreshed from here.
    m_ticklerOnTop = on;
    writeMetadata(QStringLiteral("TicklerOnTop"), on ? QStringLiteral("1") : QStringLiteral("0"));
}
