#include "views/panel/larkviewpanel.h"

#include "views/form/larknotesview.h"

#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"

#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

// The views a panel shows beside its main one: notepads added as extra views,
// the right-side calendar, phone book and notes panels, and the view paired
// with a calendar or a phone book. They all sit in the view splitter, after
// the stack of main views. Also the status hint the panel reports.

namespace {

LarkViewPanel::NotesViewFactory &notesViewFactory()
{
    static LarkViewPanel::NotesViewFactory factory;
    return factory;
}

bool shown(const QPointer<QWidget> &pane)
{
    return pane && !pane->isHidden();
}

LarkCalendarView *calendarIn(LarkViewPanel &panel, QWidget *parent)
{
    auto *calendar = new LarkCalendarView(parent);
    calendar->setDocument(panel.document());
    return calendar;
}

} // namespace

void LarkViewPanel::setNotesViewFactory(NotesViewFactory factory)
{
    notesViewFactory() = std::move(factory);
}

QWidget *LarkViewPanel::makeSidePane(const QString &name)
{
    auto *pane = new QWidget;
    pane->setObjectName(name);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_viewSplitter->addWidget(pane);
    return pane;
}

void LarkViewPanel::relayoutSideViews()
{
    // The main views and every shown side pane share the width equally.
    QList<int> sizes;
    int panes = 0;
    for (int i = 0; i < m_viewSplitter->count(); ++i)
        if (!m_viewSplitter->widget(i)->isHidden())
            ++panes;
    const int each = panes > 0 ? qMax(1, m_viewSplitter->width() / panes) : 1;
    for (int i = 0; i < m_viewSplitter->count(); ++i)
        sizes.append(m_viewSplitter->widget(i)->isHidden() ? 0 : each);
    m_viewSplitter->setSizes(sizes);
    styleSplitter(m_viewSplitter, -1, -1);
}

// ---- notepads as extra views -------------------------------------------------------------

LarkOutlineView *LarkViewPanel::addedNotepadView(int k) const
{
    return k >= 0 && k < m_addedNotepadViews.size() ? m_addedNotepadViews.at(k).data() : nullptr;
}

void LarkViewPanel::addRightNotepadPanel(int notepadIndex)
{
    LarkNotepadHost *host = notepadHost();
    LarkNotepad *notepad = host ? host->hostOpenNotepad(notepadIndex) : nullptr;
    if (!notepad || m_addedNotepadIndexes.contains(notepadIndex))
        return;
    QWidget *pane = makeSidePane(QStringLiteral("notepadPane"));
    auto *view = new LarkOutlineView(pane);
    view->setObjectName(QStringLiteral("addedNotepadView"));
    pane->layout()->addWidget(view);
    view->setProperty("larkNotepadIndex", notepadIndex);
    setupOutlineView(view, [notepadIndex](LarkNotepadHost *) { return notepadIndex; });
    applyNotepadColumns(view, *notepad);
    applyNotepadColors(view, *notepad, false);
    view->setViewFolders(QList<LarkGid>(notepad->folderGids.cbegin(), notepad->folderGids.cend()));
    view->refresh();
    m_addedNotepadViews.append(view);
    m_addedNotepadIndexes.append(notepadIndex);
    relayoutSideViews();
}

void LarkViewPanel::removeLastNotepadView()
{
    if (m_addedNotepadViews.isEmpty())
        return;
    QPointer<LarkOutlineView> view = m_addedNotepadViews.takeLast();
    m_addedNotepadIndexes.removeLast();
    if (view) {
        // The pane goes with the view; the focus falls back to the main view.
        if (view->hasFocus())
            m_mainView->setFocus(Qt::OtherFocusReason);
        delete view->parentWidget();
    }
    relayoutSideViews();
}

// ---- right-side panels --------------------------------------------------------------------

LarkCalendarView *LarkViewPanel::rightCalendarView() const
{
    return qobject_cast<LarkCalendarView *>(m_rightCalendarView.data());
}

bool LarkViewPanel::isRightCalendarShown() const
{
    return shown(m_rightCalendarPanel);
}

bool LarkViewPanel::isRightPhonebookShown() const
{
    return shown(m_rightPhonebookPanel);
}

bool LarkViewPanel::isRightNotesShown() const
{
    return shown(m_rightNotesPanel);
}

void LarkViewPanel::addRightCalendarPanel()
{
    if (!m_rightCalendarPanel) {
        m_rightCalendarPanel = makeSidePane(QStringLiteral("rightCalendarPanel"));
        LarkCalendarView *calendar = calendarIn(*this, m_rightCalendarPanel);
        calendar->setObjectName(QStringLiteral("rightCalendarView"));
        m_rightCalendarPanel->layout()->addWidget(calendar);
        m_rightCalendarView = calendar;
        wireCalendarSurface(calendar);
    }
    m_rightCalendarPanel->show();
    relayoutSideViews();
}

void LarkViewPanel::addRightPhonePanel()
{
    if (!m_rightPhonebookPanel) {
        m_rightPhonebookPanel = makeSidePane(QStringLiteral("rightPhonebookPanel"));
        m_rightPhonebookPanel->layout()->addWidget(makeSidePhonebook(m_rightPhonebookPanel, true));
    }
    m_rightPhonebookPanel->show();
    relayoutSideViews();
}

void LarkViewPanel::addRightNotesPanel()
{
    if (!m_rightNotesPanel) {
        m_rightNotesPanel = makeSidePane(QStringLiteral("rightNotesPanel"));
        if (const NotesViewFactory &factory = notesViewFactory()) {
            if (QWidget *notes = factory(*this, m_rightNotesPanel))
                m_rightNotesPanel->layout()->addWidget(notes);
        } else {
            m_rightNotesView = new LarkNotesView(m_rightNotesPanel);
            m_rightNotesPanel->layout()->addWidget(m_rightNotesView);
            m_rightNotesView->show();
            connect(m_rightNotesView, &LarkNotesView::statusMessage, this, &LarkViewPanel::statusMessage);
        }
    }
    if (m_rightNotesView) {
        m_rightNotesView->setDocument(m_document);
        m_rightNotesView->setGrid(m_mainView);
    }
    m_rightNotesPanel->show();
    relayoutSideViews();
}

void LarkViewPanel::closeRightCalendarPanel()
{
    delete m_rightCalendarPanel.data();
    relayoutSideViews();
}

void LarkViewPanel::closeRightPhonebookPanel()
{
    delete m_rightPhonebookPanel.data();
    relayoutSideViews();
}

void LarkViewPanel::closeRightNotepadPanel()
{
    if (!m_rightNotesPanel)
        return;
    // The notes pane is only hidden: showing it again is the same pane, with
    // what it was showing.
    if (m_rightNotesView)
        m_rightNotesView->commitPending();
    m_rightNotesPanel->hide();
    relayoutSideViews();
}

// ---- the view paired with a calendar or a phone book --------------------------------------

void LarkViewPanel::setPairedView(int mode, bool on)
{
    // The paired view belongs to one mode; outside it, only hiding does anything.
    if (m_panelMode != mode && on)
        return;
    if (m_pairedPanel && m_pairedMode != mode)
        delete m_pairedPanel.data();
    if (on && !m_pairedPanel) {
        const bool calendar = mode == PanelPhonebook;
        m_pairedPanel = makeSidePane(calendar ? QStringLiteral("pairedCalendarPanel") : QStringLiteral("pairedPhonebookPanel"));
        m_pairedPanel->layout()->addWidget(calendar ? static_cast<QWidget *>(calendarIn(*this, m_pairedPanel))
                                                    : makeSidePhonebook(m_pairedPanel, false));
        m_pairedMode = mode;
    }
    if (m_pairedPanel)
        m_pairedPanel->setVisible(on);
    relayoutSideViews();
}

void LarkViewPanel::setCalendarPhonebookPaired(bool on)
{
    setPairedView(PanelPhonebook, on);
}

void LarkViewPanel::setPhonebookCalendarPaired(bool on)
{
    setPairedView(PanelCalendar, on);
}

bool LarkViewPanel::isPairedPanelVisible() const
{
    return shown(m_pairedPanel) && m_pairedMode == m_panelMode;
}

int LarkViewPanel::visiblePaneCount() const
{
    int count = 0;
    for (const QPointer<LarkOutlineView> &view : m_addedNotepadViews)
        if (view)
            ++count;
    for (const QPointer<QWidget> *pane : {&m_rightCalendarPanel, &m_rightPhonebookPanel, &m_rightNotesPanel})
        if (shown(*pane))
            ++count;
    return count;
}

// ---- the status hint ------------------------------------------------------------------------

void LarkViewPanel::setStatusHint(const QString &text)
{
    m_statusHint = text;
    emit statusHintChanged(text);
}

void LarkViewPanel::updateStatusHint()
{
    if (!m_document)
        return;
    const LarkModel &model = m_document->model;
    switch (m_panelMode) {
    case PanelNotepad: {
        const LarkGridCore *view = currentView();
        if (!view)
            return;
        if (const LarkGid current = view->currentItem()) {
            const LarkNode *node = model.item(current);
            setStatusHint(node && node->locked ? uiText(10) : QString());
            return;
        }
        int count = 0;
        for (int row = 0; row < view->rowCount(); ++row) {
            const LarkRowId id = view->rowId(row);
            if (isSentinelRowId(id))
                continue;
            const LarkNode *node = model.item(id);
            if (node && !node->text.isEmpty())
                ++count;
        }
        QString hint = tr("%1 items").arg(count);
        const auto *outline = qobject_cast<const LarkOutlineView *>(view);
        if (outline && outline->hoistActive())
            hint += QStringLiteral(" [Hoisted]");
        if (view->isReadOnly())
            hint += QStringLiteral(" [Read-Only]");
        setStatusHint(hint);
        return;
    }
    case PanelCalendar:
        setStatusHint(QString());
        return;
    case PanelPhonebook:
        if (m_mainView->currentItem() == 0)
            setStatusHint(QString());
        return;
    case PanelNotepadAlt: {
        const LarkGid current = m_mainView->currentItem();
        if (current == 0) {
            setStatusHint(QStringLiteral("Notepad2"));
            return;
        }
        const LarkNode *node = model.item(current);
        setStatusHint(node ? node->text : QString());
        return;
    }
    default:
        return;
    }
}

void LarkViewPanel::execFolderMenu(QPoint globalPos)
{
    if (m_folderMenu)
        m_folderMenu->exec(globalPos);
}
