#include "app/mainwindow.h"

#include "alarms/alarmschedule.h"
#include "platform/fileidentity.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

// The document area: one sub-window per open document, their titles, the Window
// menu and the arrangements of its commands.

namespace {

// Inclusive pixel edges of slot k of n across a length, as the tile commands share
// them out: equal integer slots from the start, the remainder left empty.
std::pair<int, int> tileSpan(int k, int n, int length)
{
    const int size = length / n;
    const int first = size < 2 ? k : k * size;
    const int last = size < 2 ? first : first + size - 1;
    return {first, last};
}

} // namespace

LarkFileWindow *MainWindow::fileWindowOf(const QMdiSubWindow *sub)
{
    return sub ? qobject_cast<LarkFileWindow *>(sub->widget()) : nullptr;
}

QList<LarkFileWindow *> MainWindow::fileWindows() const
{
    QList<LarkFileWindow *> windows;
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (LarkFileWindow *window = fileWindowOf(sub))
            windows.append(window);
    return windows;
}

QMdiSubWindow *MainWindow::subWindowOf(const LarkFileWindow *window) const
{
    if (!window)
        return nullptr;
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget() == window)
            return sub;
    return nullptr;
}

LarkFileWindow *MainWindow::activeFileWindow()
{
    QMdiSubWindow *sub = m_mdiArea->activeSubWindow();
    if (!sub) {
        const QList<QMdiSubWindow *> subs = m_mdiArea->subWindowList();
        if (subs.size() != 1)
            return nullptr;
        sub = subs.first();
        m_mdiArea->setActiveSubWindow(sub);
    }
    return fileWindowOf(sub);
}

QString MainWindow::activeFilePath()
{
    const LarkFileWindow *window = activeFileWindow();
    return window ? window->filePath() : QString();
}

void MainWindow::openFile(const QString &path)
{
    for (LarkFileWindow *open : fileWindows()) {
        if (isSameFilePath(open->filePath(), path)) {
            m_mdiArea->setActiveSubWindow(subWindowOf(open));
            addRecentFile(path);
            return;
        }
    }

    auto *window = new LarkFileWindow;
    QString why;
    // A big document takes seconds to read: the window says what it is doing
    // meanwhile instead of looking hung.
    const QString opening = tr("Opening %1...").arg(QDir::toNativeSeparators(path));
    showStatusMessage(opening, 0);
    if (isVisible()) {
        m_statusBar->repaint();
        window->document()->openProgress = [this, opening](int percent) {
            showStatusMessage(tr("%1 %2%").arg(opening).arg(percent), 0);
            m_statusBar->repaint();
        };
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = window->openFile(path, &why);
    window->document()->openProgress = nullptr;
    QApplication::restoreOverrideCursor();
    showStatusMessage(QString(), 0);
    if (!opened) {
        delete window;
        // The reason the document gave (missing, damaged, another program's
        // database, ...), not a list of guesses.
        DialogMessage::critical(this, tr("Open File"),
                                tr("Larkspan could not open this file:\n%1\n\n%2\n\nYour original file was not "
                                   "changed.")
                                    .arg(DialogMessage::escaped(QDir::toNativeSeparators(path)),
                                         DialogMessage::escaped(why)));
        return;
    }
    QMdiSubWindow *sub = addFileWindow(window);
    if (isFilePhysicallyReadOnly(path) || window->document()->isReadOnly())
        applyReadOnlyOnOpen(window, true);
    updateTitle();
    syncTaskbarTabs();
    applyFolderPanelWidth(window);
    addRecentFile(path);
    m_mdiArea->setActiveSubWindow(sub);
    updateDocumentActions();
    settleShownDocument(window);
}

void MainWindow::settleShownDocument(LarkFileWindow *window)
{
    // Another Larkspan has the file: this window only shows it.
    if (const QString notice = window->document()->readOnlyNotice(); !notice.isEmpty())
        DialogMessage::warning(this, tr("Open File"), DialogMessage::escaped(notice));
    // What opening had to repair, said once, over the document it repaired,
    // before anything else is written to the file.
    if (const QString notice = window->document()->openNotice(); !notice.isEmpty())
        DialogMessage::warning(this, tr("Open File"),
                               tr("%1\n\n%2").arg(DialogMessage::escaped(QDir::toNativeSeparators(window->filePath())),
                                                    DialogMessage::escaped(notice)));
    // A Notebook shown first has its blank lines to type on at once, not only
    // after the first edit (a read-only view gets none).
    if (window->document() && window->document()->isOpen())
        window->topUpNotebookLines();
    // What showing the document wrote (its lines to type on, its view state)
    // is no change of the user's that a backup on close must keep.
    window->document()->markBackedUp();
    // The keys reach the document's items at once, once the window is active.
    const QPointer<LarkFileWindow> shown(window);
    QTimer::singleShot(0, this, [this, shown] {
        if (shown && activeFileWindow() == shown)
            keepKeyboardInView(shown);
    });
}

QMdiSubWindow *MainWindow::addFileWindow(LarkFileWindow *window)
{
    window->setViewHost(this);
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &LarkFileWindow::statusMessage, this, &MainWindow::showStatusMessage);
    wireNotepadRequests(window);
    // Until its first activation binds it, a notepad switch still shows or hides the
    // Calendar and Phone menus.
    connect(window, &LarkFileWindow::activeViewChanged, this, &MainWindow::updateCalendarPhoneMenus);
    // No native window of its own: only the Windows taskbar would use one.
    sub->installEventFilter(this);
    connect(sub, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &MainWindow::syncTaskbarTabs); });
    window->loadViewState();
    watchDocumentFile(window);
    // Alarms due while the file was closed ring at the first tick.
    AlarmSchedule::of(window->document());
    sub->showMaximized();
    m_mdiArea->setActiveSubWindow(sub);
    // Activation may be taken by another window before the event loop settles.
    const QPointer<QMdiSubWindow> guarded(sub);
    QTimer::singleShot(0, this, [this, guarded] {
        // A window closed meanwhile is out of the area before it is deleted.
        if (guarded && m_mdiArea->subWindowList().contains(guarded) && m_mdiArea->activeSubWindow() != guarded)
            m_mdiArea->setActiveSubWindow(guarded);
    });
    pushTooltipPrefsToViews();
    // The document's scripts once its window is up and the command that opened
    // it is done: the question, then its open rules.
    const QPointer<LarkFileWindow> shown(window);
    QTimer::singleShot(0, this, [shown] {
        if (shown && shown->document() && shown->document()->isOpen())
            shown->document()->scriptEngine.start();
    });
    return sub;
}

void MainWindow::cascadeSubWindows()
{
    m_mdiArea->cascadeSubWindows();
}

void MainWindow::tileSubWindowsSideBySide()
{
    tileSubWindows(true);
}

void MainWindow::tileSubWindowsStacked()
{
    tileSubWindows(false);
}

void MainWindow::tileSubWindows(bool sideBySide)
{
    const QList<QMdiSubWindow *> subs = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty())
        return;
    const QSize area = m_mdiArea->viewport()->size();
    const int n = int(subs.size());
    // The edge across the slots: the far side of the area.
    const int across = sideBySide ? area.height() : area.width();
    const int far = across < 2 ? 0 : across - 1;
    for (int k = 0; k < n; ++k) {
        const auto [first, last] = tileSpan(k, n, sideBySide ? area.width() : area.height());
        const QRect rect = sideBySide ? QRect(QPoint(first, 0), QPoint(last, far)) : QRect(QPoint(0, first), QPoint(far, last));
        // A maximised or minimised window takes a geometry only once shown normal.
        subs.at(k)->showNormal();
        subs.at(k)->setGeometry(rect);
    }
}

void MainWindow::removeEntriesWithData(QMenu *menu)
{
    // Entries built from lists (documents, files) carry data; the menu table's own
    // rows never do and stay.
    const QList<QAction *> actions = menu->actions();
    for (auto it = actions.crbegin(); it != actions.crend(); ++it) {
        if ((*it)->data().isValid()) {
            menu->removeAction(*it);
            delete *it;
        }
    }
}

void MainWindow::updateWindowMenu()
{
    QMenu *menu = menuByPath(QStringLiteral("Window"));
    if (!menu)
        return;
    removeEntriesWithData(menu);
    const QList<QMdiSubWindow *> subs = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow *active = m_mdiArea->activeSubWindow();
    for (int i = 0; i < subs.size(); ++i) {
        QMdiSubWindow *sub = subs.at(i);
        const LarkFileWindow *window = fileWindowOf(sub);
        const QString name = window ? QFileInfo(window->filePath()).fileName() : sub->windowTitle();
        QAction *entry = menu->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(name));
        entry->setData(i);
        entry->setCheckable(true);
        entry->setChecked(sub == active);
        const QPointer<QMdiSubWindow> guarded(sub);
        connect(entry, &QAction::triggered, this, [this, guarded] {
            if (guarded && m_mdiArea->subWindowList().contains(guarded))
                m_mdiArea->setActiveSubWindow(guarded);
        });
    }
}

bool MainWindow::isFilePhysicallyReadOnly(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // A file whose read-only mark is set counts as read-only also for a user the
    // system would let write it anyway (an administrator).
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & writeBits);
}

// No desktop here gives each document a taskbar thumbnail of its own; what stays is
// that every sub-window has its title, which is what a thumbnail would show.
void MainWindow::syncTaskbarTabs()
{
    if (!m_mdiArea)
        return;
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        updateSubWindowTitle(sub);
}

void MainWindow::activateTaskbarTab(QMdiSubWindow *sub)
{
    if (sub)
        updateSubWindowTitle(sub);
}

void MainWindow::unregisterTaskbarTabs()
{
}

void MainWindow::scheduleSubWindowActivated()
{
    if (m_activationPending)
        return;
    m_activationPending = true;
    QTimer::singleShot(0, this, [this] {
        m_activationPending = false;
        onSubWindowActivated(m_mdiArea->activeSubWindow());
    });
}

void MainWindow::updateTitle()
{
    setWindowTitle(QCoreApplication::applicationName());
    LarkFileWindow *window = activeFileWindow();
    if (!window) {
        updateTrayToolTip();
        return;
    }
    const QString path = window->filePath();
    QString title = path.isEmpty() ? tr("(untitled)") : QFileInfo(path).fileName();
    const QString notepad = notepadDisplayName(currentNotepadNameOf(window));
    if (!notepad.isEmpty())
        title = QStringLiteral("%1 - %2").arg(title, notepad);
    if (isCurrentViewReadOnly(window))
        title += QStringLiteral(" [Read-Only]");
    if (window->document() && window->document()->hasUnsavedChanges())
        title += QStringLiteral(" *");
    if (QMdiSubWindow *sub = subWindowOf(window)) {
        sub->setWindowTitle(title);
        window->setWindowTitle(title);
        updateSubWindowTitle(sub);
    }
    updateTrayToolTip();
}

void MainWindow::refreshDirtyTitle()
{
    LarkFileWindow *window = activeFileWindow();
    const bool dirty = window && window->document() && window->document()->hasUnsavedChanges();
    if (dirty == m_lastDirtyState)
        return;
    m_lastDirtyState = dirty;
    updateTitle();
}

void MainWindow::updateSubWindowTitle(QMdiSubWindow *sub)
{
    if (!sub)
        return;
    QString title = sub->windowTitle();
    const QString application = QCoreApplication::applicationName();
    LarkFileWindow *window = fileWindowOf(sub);
    if (window && (title.isEmpty() || title == application)) {
        const QString path = window->filePath();
        title = path.isEmpty() ? tr("(untitled)") : QFileInfo(path).fileName();
        const QString notepad = notepadDisplayName(currentNotepadNameOf(window));
        if (!notepad.isEmpty())
            title = QStringLiteral("%1 - %2").arg(title, notepad);
    }
    if (title.isEmpty())
        title = application.isEmpty() ? QStringLiteral("Larkspan") : application;
    sub->setWindowTitle(title);
    if (window)
        window->setWindowTitle(title);
}

void MainWindow::wireDocumentMenus()
{
    if (QMenu *recent = menuByPath(QStringLiteral("File/Recent")))
        connect(recent, &QMenu::aboutToShow, this, &MainWindow::rebuildRecentMenu);
    if (QMenu *favourites = menuByPath(QStringLiteral("File/Favorites")))
        connect(favourites, &QMenu::aboutToShow, this, &MainWindow::rebuildFavoritesMenu);
    if (QMenu *windows = menuByPath(QStringLiteral("Window")))
        connect(windows, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
}
