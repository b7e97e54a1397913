// What the views of the window's documents ask of it: its commands and
// options, the calendar's setup, addresses and launches that leave the
// program, the close rules, new notepads and the colour chooser. Each file
// window is handed this window as its host when it is added.

#include "app/mainwindow.h"

#include "app/desktopservices.h"
#include "storage/larkdocument.h"
#include "views/calendar/calendaroptions.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogofficecolor.h"

#include <QColor>

#include <algorithm>

bool MainWindow::runCommand(int commandId)
{
    dispatchCommand(commandId);
    return true;
}

const LarkOptions *MainWindow::programOptions() const
{
    return &m_options;
}

bool MainWindow::readPhoneLayout(bool *formOnRight, bool *formVisible) const
{
    *formOnRight = m_options.phoneFormOnRight;
    *formVisible = m_options.phoneFormVisible;
    return true;
}

bool MainWindow::phoneUsesCalendar() const
{
    return m_options.phnUseCalendar;
}

void MainWindow::setUpCalendar(LarkCalendarView &view)
{
    initCalendarOptions(view, m_options);
    // Where the tickler goes is the document's own setting.
    for (QWidget *w = view.parentWidget(); w; w = w->parentWidget())
        if (auto *fileWindow = qobject_cast<LarkFileWindow *>(w)) {
            view.ticklerOnTop = fileWindow->ticklerOnTop();
            break;
        }
    // Only the main calendar keeps its split and sidebar for the next start.
    connect(&view, &LarkCalendarView::splitterRatioChanged, this, [this](double ratio) {
        m_options.calSplitterRatio = ratio;
        saveOptions();
    });
    connect(&view, &LarkCalendarView::sidebarModeChanged, this, [this](LarkCalendarView::SidebarMode mode) {
        m_options.calSidebarMode = int(mode);
        saveOptions();
    });
}

bool MainWindow::openUrl(const QUrl &url)
{
    return openExternalUrl(url);
}

bool MainWindow::launchItem(LarkDocument *document, LarkGid item)
{
    return launchOnDoubleClick(document, item);
}

void MainWindow::runCloseRules(LarkDocument &document)
{
    document.scriptEngine.runCloseRules();
}

void MainWindow::addNotepad(LarkViewPanel &panel, const QString &name, LarkGid folder)
{
    // A new notepad of that folder in the panel's document window, undone with
    // the notepads as they were.
    LarkFileWindow *window = nullptr;
    for (QWidget *w = panel.parentWidget(); w && !window; w = w->parentWidget())
        window = qobject_cast<LarkFileWindow *>(w);
    if (!window || !window->document())
        return;
    QList<LarkNotepad> before = window->allNotepads();
    for (const LarkNotepad &open : window->openNotepads()) {
        const auto same =
            std::find_if(before.begin(), before.end(), [&open](const LarkNotepad &n) { return n.id == open.id; });
        if (same != before.end())
            *same = open;
        else
            before.append(open);
    }
    window->document()->captureUndoSnapshot(&before);
    window->addNotepad(name, folder, QColor(), -1);
}

QColor MainWindow::pickColor(const QColor &initial, const QString &title, QWidget *parent)
{
    return pickOfficeColor(initial, parent, title);
}
