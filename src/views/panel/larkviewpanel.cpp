/*
 * Builds and runs the panel that sets a folder tree beside the document's main view. The
 * constructor creates the widgets first, then wires their signals, and attaches the document last,
 * because attachDocument needs both the tree and the main view. From then on the tree's structural
 * edits go through m_folderEdits to the document, while view events are passed on as signals or
 * remembered in m_lastFocusedView. A folder panel width that comes too early waits in
 * m_pendingFolderPanelWidth for a resize, and placeNotepadBar moves the tabs between the layouts
 * made here.
 */
#include "views/panel/larkviewpanel.h"

#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "views/grid/larkoutlineview.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/panel/dropdownbutton.h"
#include "views/panel/frame3dbutton.h"
#include "views/panel/larknotepadhost.h"
#include "model/linkeditemindex.h"
#include "views/panel/documentfolderedits.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larknotepadbar.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QVBoxLayout *tightVBox(QWidget *owner)
{
    auto *l = new QVBoxLayout(owner);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

QHBoxLayout *tightHBox(QWidget *owner)
{
    auto *l = new QHBoxLayout(owner);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

QFrame *headerLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("color: black;"));
    return line;
}

} // namespace

LarkViewPanel::LarkViewPanel(LarkDocument *document, QWidget *parent) : LarkViewPanel(document, parent, false) {}

LarkViewPanel::LarkViewPanel(LarkDocument *document, QWidget *parent, bool holdMainViewBuild)
    : QWidget(parent), m_document(document)
{
    m_layout = tightVBox(this);
    m_mainSplitter = new QSplitter(Qt::Horizontal, this);
    buildFolderPanel();
    // The order of adding fixes the splitter's indexes: 0 is the folder panel and 1 the view area,
    // which applyFolderPanelWidth and onSplitterMoved rely on.
    m_mainSplitter->addWidget(m_folderPanel);
    buildViewArea();
    m_mainSplitter->addWidget(m_viewArea);

    const QPalette &pal = palette();
    // Kept as a member so that styleSplitter can give other splitters the same handles. The two
    // colours are read from the palette here, once.
    m_splitterStyleSheet =
        QStringLiteral("QSplitter::handle:horizontal {   background: qlineargradient(x1:0,y1:0,x2:1,y2:0,     "
                       "stop:0 %1, stop:0.4 %1, stop:0.5 %2, stop:0.6 %1, stop:1 %1); }"
                       "QSplitter::handle:vertical {   background: qlineargradient(x1:0,y1:0,x2:0,y2:1,     "
                       "stop:0 %1, stop:0.4 %1, stop:0.5 %2, stop:0.6 %1, stop:1 %1); }")
            .arg(pal.color(QPalette::Button).name(), pal.color(QPalette::Dark).name());
    // Stretch factors 0 and 1 give extra width to the view area, so the folder panel keeps its
    // width when the window grows.
    styleSplitter(m_mainSplitter, 0, 1);
    m_mainSplitter->setSizes({150, 650});
    m_layout->addWidget(m_mainSplitter, 1);

    // A press on this button announces the closing; setFolderPanelVisible hides the panel without
    // emitting folderPanelClosed.
    m_closeButton->closeCallback = [this] {
        m_folderPanel->hide();
        emit folderPanelClosed();
    };

    // The hold must begin before wireMainView, which gives the view its model. It lasts until
    // releaseMainViewBuild makes the matching endUpdate call.
    if (holdMainViewBuild) {
        m_mainView->beginUpdate();
        m_mainViewBuildHeld = true;
    }
    wireMainView();
    wireCellEditor();
    // the Folder menu's entries and the folder window's assignment signals
    buildFolderMenu();
    wireFolderAssignment();
    connect(m_mainSplitter, &QSplitter::splitterMoved, this, &LarkViewPanel::onSplitterMoved);
    attachDocument();
}

LarkViewPanel::~LarkViewPanel()
{
    // The folder window outlives the members as a child widget: it must not
    // reach the edits once they are gone.
    if (m_folderTree)
        m_folderTree->setFolderEdits(nullptr);
}

void LarkViewPanel::releaseMainViewBuild()
{
    if (!m_mainViewBuildHeld)
        return;
    // Cleared before endUpdate, so a further call, even one made from inside endUpdate, cannot end
    // the same update twice.
    m_mainViewBuildHeld = false;
    m_mainView->endUpdate();
}

// The header strip (close notch, edit-mode strip, "Folder" button) above the
// folder window.
void LarkViewPanel::buildFolderPanel()
{
    m_folderPanel = new QWidget(m_mainSplitter);
    QVBoxLayout *panelLayout = tightVBox(m_folderPanel);

    m_folderHeader = new QWidget(m_folderPanel);
    m_folderHeader->setFixedHeight(22);
    m_folderHeader->setStyleSheet(QStringLiteral("background: palette(button); border-bottom: 1px solid black;"));
    QHBoxLayout *header = tightHBox(m_folderHeader);

    m_closeButton = new Frame3DButton(m_folderHeader);
    m_closeButton->setFixedWidth(18);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    header->addWidget(m_closeButton);
    header->addWidget(headerLine(m_folderHeader));

    m_headerSpacer = new QWidget(m_folderHeader);
    m_headerSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header->addWidget(m_headerSpacer);

    // Shown instead of the spacer while the folder window edits folders.
    m_editModeStrip = new QWidget(m_folderHeader);
    m_editModeStrip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_editModeStrip->setStyleSheet(QStringLiteral("background: %1;").arg(palette().color(QPalette::Mid).name()));
    m_editModeStrip->hide();
    header->addWidget(m_editModeStrip);
    header->addWidget(headerLine(m_folderHeader));

    m_folderMenuButton = new DropDownButton(uiText(4), m_folderHeader);
    header->addWidget(m_folderMenuButton, 0);

    // The button's menu pointer does not own the menu. Making the button its parent ties the two
    // lifetimes together, as DropDownButton asks.
    m_folderMenu = new QMenu(m_folderMenuButton);
    m_folderMenu->setStyleSheet(QStringLiteral("QMenu::item:selected { background: %1; color: %2; }")
                                    .arg(palette().color(QPalette::Highlight).name(),
                                         palette().color(QPalette::HighlightedText).name()));
    m_folderMenuButton->menu = m_folderMenu;

    panelLayout->addWidget(m_folderHeader);
    m_folderTree = new LarkFolderTree(m_folderPanel);
    panelLayout->addWidget(m_folderTree, 1);

    connect(m_folderTree, &LarkFolderTree::folderCollapsedChanged, this, [this](LarkGid gid, bool collapsed) {
        // A display state of the folder window, kept in the model only.
        if (m_document)
            m_document->setFolderCollapsedInViews(gid, collapsed);
    });
    connect(m_folderTree, &LarkFolderTree::editModeChanged, this, [this](bool on) {
        // Just one of strip and spacer shows at a time. Both expand, so the "Folder" button stays
        // at the right edge in either state.
        m_editModeStrip->setVisible(on);
        m_headerSpacer->setVisible(!on);
    });
}

// The view area: a stack of views (the main view first) inside the splitter
// that later also takes the right-side panels.
void LarkViewPanel::buildViewArea()
{
    m_viewArea = new QWidget(m_mainSplitter);
    m_viewAreaLayout = tightHBox(m_viewArea);
    m_viewColumn = new QWidget(m_viewArea);
    m_viewColumnLayout = tightVBox(m_viewColumn);
    m_viewStack = new QStackedWidget(m_viewColumn);
    m_viewStack->setFrameShape(QFrame::NoFrame);
    m_mainView = new LarkOutlineView(m_viewStack);
    m_viewStack->addWidget(m_mainView);
    m_viewStack->setCurrentWidget(m_mainView);

    // Created without a parent; adding it to the column's layout below gives it one.
    m_viewSplitter = new QSplitter(Qt::Horizontal);
    m_viewSplitter->addWidget(m_viewStack);
    m_viewColumnLayout->addWidget(m_viewSplitter, 1);
    m_viewAreaLayout->addWidget(m_viewColumn, 1);
}

void LarkViewPanel::wireMainView()
{
    // Passed as a function, so the index can be asked for when it is needed. Without a host the
    // answer is -1, which stands for no notepad.
    setupOutlineView(m_mainView, [](LarkNotepadHost *host) { return host ? host->hostCurrentNotepadIndex() : -1; });
    // The close button of the first folder header takes that folder out of the notepad.
    connect(m_mainView, &LarkGridCore::headerCloseClicked, this, [this] {
        if (const LarkGid folder = m_mainView->primaryFolder())
            emit removeFolderFromViewRequested(folder);
    });
    connect(m_mainView, &LarkGridCore::wheelScrollStarted, this, [this] { m_wheelEditItem = 0; });
    connect(m_mainView, &LarkGridCore::wheelScrollFinished, this, [this] { m_wheelEditItem = 0; });
    // Selecting an item or clicking a column title makes this the view that focusedView falls back
    // on when the keyboard focus is in no outline view.
    connect(m_mainView, &LarkGridCore::itemSelected, this, [this] { m_lastFocusedView = m_mainView; });
    connect(m_mainView, &LarkGridCore::columnTitleClicked, this, [this] { m_lastFocusedView = m_mainView; });
    connect(m_mainView, &LarkGridCore::contextMenuRequested, this,
            [this](QPoint globalPos) { emit outlineContextMenuRequested(globalPos); });
    connect(m_mainView, &LarkGridCore::customPhoneFormRequested, this,
            [this](LarkGid gid, const QList<LarkGid> &folders, const QString &name) {
                editItemWithForm(m_mainView, gid, folders, name);
            });
}

void LarkViewPanel::attachDocument()
{
    // Without a document the panel still stands, but its tree gets no model and no folder edits.
    if (!m_document)
        return;
    m_folderTree->setModel(&m_document->model());
    // Wiring the main view gave it the model already; a second one would lay
    // out its rows again for nothing.
    if (m_mainView->model() != &m_document->model())
        m_mainView->setDocumentModel(m_document);
    resetMainViewColumns();
    m_outlineStyles = m_document->loadOutlineStyles(0);
    m_seenSerial = m_document->changeSerial();
    connect(m_document, &LarkDocument::dataChanged, this, &LarkViewPanel::onDocumentDataChanged);
    // The folder window's structural edits are edits of the document.
    m_folderEdits = std::make_unique<DocumentFolderEdits>(
        [this] { return m_document; },
        [this](const QString &text) { emit statusMessage(text, 5000); });
    // The tree gets a plain pointer while m_folderEdits keeps ownership, which is why the
    // destructor takes it back.
    m_folderTree->setFolderEdits(m_folderEdits.get());
}

// ---- the acting view -----------------------------------------------------------------

LarkGridCore *LarkViewPanel::currentView() const
{
    // Phonebook mode alone is not enough: until its panel exists, the main view answers.
    if (m_panelMode == PanelPhonebook && m_phonebookPanel)
        return m_phonebookPanel->view();
    return m_mainView;
}

LarkGridCore *LarkViewPanel::lastFocusedView() const
{
    // Unlike focusedView, this may return null and does not check that the view is visible.
    return m_lastFocusedView.data();
}

// Tries in turn the outline view around the focused widget, the last used view if it is still
// visible in this panel, the main view if it has a selection, and finally currentView.
LarkGridCore *LarkViewPanel::focusedView() const
{
    // Only a view of this panel: the focus may sit in another document's window.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // The walk goes up through the parents because the focus may sit on a child of the view,
        // such as an editor. The first outline view met decides; if it is not in this panel, the
        // fallbacks take over.
        if (auto *view = qobject_cast<LarkOutlineView *>(w)) {
            if (isAncestorOf(view))
                return view;
            break;
        }
    }
    if (m_lastFocusedView && m_lastFocusedView->isVisible() && isAncestorOf(m_lastFocusedView))
        return m_lastFocusedView.data();
    if (!m_mainView->selectedGids().isEmpty())
        return m_mainView;
    return currentView();
}

// ---- the folder panel --------------------------------------------------------------------

bool LarkViewPanel::isFolderPanelVisible() const
{
    // isVisible would also be false while the window itself is not shown; isHidden tells only
    // whether the panel was hidden itself.
    return !m_folderPanel->isHidden();
}

void LarkViewPanel::setFolderPanelVisible(bool visible)
{
    m_folderPanel->setVisible(visible);
}

void LarkViewPanel::showFolderMenu(QPoint globalPos)
{
    m_folderMenu->popup(globalPos);
}

void LarkViewPanel::popupFolderMenu()
{
    // Opened this way, the menu leaves the button drawn as raised, since DropDownButton sets its
    // pressed state only in its own press handler.
    if (m_folderMenuButton && m_folderMenu)
        m_folderMenu->popup(m_folderMenuButton->mapToGlobal(QPoint(0, m_folderMenuButton->height())));
}

void LarkViewPanel::styleSplitter(QSplitter *splitter, int stretch0, int stretch1) const
{
    if (!splitter)
        return;
    splitter->setHandleWidth(5);
    splitter->setStyleSheet(m_splitterStyleSheet);
    // A negative stretch leaves that side's factor as it was.
    if (stretch0 >= 0)
        splitter->setStretchFactor(0, stretch0);
    if (stretch1 >= 0)
        splitter->setStretchFactor(1, stretch1);
}

void LarkViewPanel::setSplitterPercent(QSplitter *splitter, int percent0, int percent1)
{
    if (!splitter)
        return;
    const int w = splitter->width();
    if (w < 1)
        return;
    // Both shares round down: 801 pixels at 25 and 75 percent give 200 and 600, and the splitter
    // hands out the missing pixel itself.
    splitter->setSizes({percent0 * w / 100, percent1 * w / 100});
}

void LarkViewPanel::setFolderPanelWidth(int width)
{
    // Before the first layout the splitter has a made-up size; a width applied
    // to it would be scaled away.
    if (!m_splitterSized || m_mainSplitter->width() <= 0) {
        // A later request replaces the one waiting; resizeEvent applies it once the splitter has a
        // width.
        m_pendingFolderPanelWidth = width;
        return;
    }
    applyFolderPanelWidth(width);
    m_pendingFolderPanelWidth = 0;
}

void LarkViewPanel::applyFolderPanelWidth(int width)
{
    const int total = m_mainSplitter->width();
    // A usable width is capped at 60 percent, anything else becomes 25 percent. With a total of
    // 1000, 300 stays 300, 800 becomes 600, and both 0 and 1200 give 250.
    const int folder = (width > 0 && width < total) ? qMin(width, total * 60 / 100) : total * 25 / 100;
    m_mainSplitter->setSizes({folder, total - folder});
}

void LarkViewPanel::onSplitterMoved()
{
    const QList<int> sizes = m_mainSplitter->sizes();
    // A hidden or fully collapsed folder panel has size 0, which must not be announced as its
    // width.
    if (sizes.size() < 2 || sizes.at(0) <= 0)
        return;
    int width = sizes.at(0);
    const int sum = sizes.at(0) + sizes.at(1);
    // Same cap as in applyFolderPanelWidth: sizes of 700 and 300 report 600.
    if (sum > 0)
        width = qMin(width, sum * 60 / 100);
    emit folderPanelWidthChanged(width);
}

void LarkViewPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_splitterSized = m_mainSplitter->width() > 0;
    if (m_pendingFolderPanelWidth > 0 && m_mainSplitter->width() > 0) {
        const int pending = m_pendingFolderPanelWidth;
        // Cleared so that the request is applied once; otherwise each later resize would undo what
        // the user has dragged since.
        m_pendingFolderPanelWidth = 0;
        applyFolderPanelWidth(pending);
    }
}

namespace {

// Takes a widget out of whichever box layout inside its parent holds it.
bool takeFromLayout(QLayout *layout, QWidget *widget)
{
    // An item that holds a widget or a spacer has no layout, so the recursion below arrives here
    // with null and ends.
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget) {
            // takeAt hands the layout item to the caller, who must delete it. The widget itself
            // survives, ready to be placed again.
            delete layout->takeAt(i);
            return true;
        }
        if (takeFromLayout(item->layout(), widget))
            return true;
    }
    return false;
}

} // namespace

void LarkViewPanel::placeNotepadBar(LarkNotepadBar *bar, bool top)
{
    if (!bar)
        return;
    if (bar->sideMode()) {
        // The tabs run down both sides of the view row.
        NotepadStrip *leading = bar->leadingStrip();
        NotepadStrip *trailing = bar->trailingStrip();
        for (NotepadStrip *strip : {leading, trailing}) {
            if (!strip)
                continue;
            // When the tabs are placed again, the strip already sits in a layout; it is taken out
            // so that it can go back in at its proper end.
            if (strip->parentWidget())
                takeFromLayout(strip->parentWidget()->layout(), strip);
            strip->setParent(m_viewArea);
        }
        // Index 0 puts this strip before the view column and addWidget puts the other after it.
        // Neither has a stretch, so the column takes the remaining width.
        if (leading)
            m_viewAreaLayout->insertWidget(0, leading);
        if (trailing)
            m_viewAreaLayout->addWidget(trailing);
        // setParent hides a widget even if it was showing, so the strips have to be shown again.
        for (NotepadStrip *strip : {leading, trailing})
            if (strip)
                strip->show();
        // No tab above the view names it: the view's own header carries the
        // close, accept, "Hilite" and "Filter" buttons.
        m_mainView->setHeaderButtonsShown(true);
        // Its header is the only place left for the title and those buttons.
        m_mainView->setCompactHeader(false);
        m_mainView->update();
        return;
    }
    // A new parent hides a widget; the bar keeps whatever the window made it.
    const bool shown = !bar->isHidden();
    if (bar->parentWidget())
        takeFromLayout(bar->parentWidget()->layout(), bar);
    bar->setAtTop(top);
    bar->setParent(m_viewColumn);
    // Index 0 is above the view splitter; appending puts the bar below it.
    if (top)
        m_viewColumnLayout->insertWidget(0, bar);
    else
        m_viewColumnLayout->addWidget(bar);
    // Scrolls back to the start: an offset of 40 becomes scrollBy(-40).
    bar->scrollBy(-bar->scrollOffset());
    bar->setVisible(shown);
    bar->update();
    // Both header settings are set in either branch, because the same view may have been shown
    // with side tabs before.
    m_mainView->setHeaderButtonsShown(false);
    // The tab names the notepad: the view keeps a one-line header.
    m_mainView->setCompactHeader(true);
    m_mainView->update();
}
