#include "app/mainwindow.h"
#include "app/emptyareahint.h"

#include "app/larklogpane.h"
#include "app/mainwindowscripthost.h"
#include "commands/commandids.h"
#include "commands/commandtable.h"
#include "commands/larktoolbar.h"
#include "find/ui/filtercommands.h"
#include "interchange/ui/exportcommands.h"
#include "interchange/ui/outlinecommands.h"
#include "interchange/ui/synccommands.h"
#include "items/ui/bookmarkcommands.h"
#include "items/ui/columncommands.h"
#include "find/ui/findcommands.h"
#include "holidays/holidayengine.h"
#include "platform/settingstext.h"
#include "widgets/pasteguard.h"
#include "widgets/theme.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace {

const QString kWindowGroup = QStringLiteral("MainWindow/");

// Keys that reach no widget usefully but that some keyboards send on their own (print
// screen, the F13..F35 row of macro pads): let them pass instead of being eaten.
bool isPassThroughKey(int key)
{
    return key == Qt::Key_Print || key == Qt::Key_Pause || key == Qt::Key_SysReq || key == Qt::Key_ScrollLock
        || (key >= Qt::Key_F13 && key <= Qt::Key_F35);
}

} // namespace

RestoredWindowGeometry restoredWindowGeometry(int x, int y, int width, int height, const QRect &available)
{
    RestoredWindowGeometry g;
    const int w = qMax(qMin(width, available.width()), 200);
    const int h = qMax(qMin(height, available.height()), 150);
    g.clientSize = QSize(w, h);
    if (x == -1 && y == -1)
        return g;
    // The lower bound is 0 rather than the area's own edge, as a stored position always was.
    g.move = true;
    g.framePosition = QPoint(qMax(0, qMin(x, qMax(0, available.right() - w))),
                             qMax(0, qMin(y, qMax(0, available.bottom() - h))));
    return g;
}

RestoredWindowGeometry firstWindowGeometry(const QRect &available)
{
    RestoredWindowGeometry g;
    g.clientSize = QSize(qMax(available.width() * 9 / 10, 200), qMax(available.height() * 9 / 10, 150));
    g.move = true;
    g.framePosition = available.topLeft()
        + QPoint((available.width() - g.clientSize.width()) / 2, (available.height() - g.clientSize.height()) / 2);
    return g;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
    installEmptyClipboardPasteGuard(); // every text field of the program, dialogs included

    setWindowTitle(QStringLiteral("Larkspan"));
    restoreWindowGeometry();

    buildCentralWidget();
    connect(m_statusBar, &LarkStatusBar::folderNotchClicked, this, &MainWindow::onViewFolderWindow);
    connect(m_statusBar, &LarkStatusBar::toolbarNotchClicked, this, &MainWindow::onToggleToolbar);
    buildLogDock();
    installScriptHost();

    readLanguageSetting();

    // The gates hold for the view the user works in; tests may put their own in place.
    m_gateInput = [this] { return commandContext(); };
    registerBuiltInCommandRows();
    registerShortcutCommandRows();
    registerOptionsCommandRows();
    registerFileCommandRows();
    registerNotepadCommandRows();
    registerPhoneFormCommandRows();
    registerFormCommandRows();
    registerBackupCommandRows(); // File > Properties, the manage dialogs of the file lists, the templates
    registerBackupCommands(m_dispatcher, *this, *this); // File > Save, File > Database > Open Backup Folder
    registerBindingCommandRows();
    // Column > Alignment, Word Wrap, Width, Insert, Remove, Move and Persistent Sort
    registerColumnCommands(m_dispatcher, *this, *this, m_options);
    setPersistentColumnSortHandler([this](int mode) { onPersistentColumnSort(mode); });
    registerFolderPropertiesRows(); // Column > Properties
    registerTransferRows(); // Column > Transfer Column Values
    registerEditCommandRows();
    registerCalendarAddCommandRows();
    registerCalendarCommandRows();
    registerFolderCommandRows();
    registerPhoneCommandRows(); // the Phone menu's phone-book commands
    registerPhoneFormDialogRows(); // adding, applying and querying by phone form
    // View > Set, Goto and name file and global bookmarks
    registerBookmarkCommands(m_dispatcher, *this, *this, m_globalBookmarks);
    loadGlobalBookmarks();
    registerAlarmCommandRows(); // creating, reviewing and managing alarms
    registerTimeLogCommandRows(); // Tools > Time Logger, Time & Expenses, Phone / Time Log
    m_analysis.registerRows(m_dispatcher, *this); // Tools > Sum, Magic > Cross Tab, Calendar > See All Recurring Notes
    registerCalendarNavRows(); // Calendar > Navigate by day, month and year
    // The Item menu: flags, adds, moves, levels, hoist and select; Tools > Sort
    m_items.registerRows(m_dispatcher, *this, *this, m_options);
    m_printing.registerRows(m_dispatcher, *this, *this); // File > Print, Manage Page Sizes
    registerCloudSyncCommandRows(); // Magic > Online APIs
    ExportCommands::registerRows(m_dispatcher, *this); // File > Database exports
    registerMaintenanceCommands(m_dispatcher, *this, *this); // File > Database test, compact, recover...
    registerSyncCommands(m_dispatcher, *this); // File > Synchronize
    OutlineCommands::registerRows(m_dispatcher, *this); // File > Database OPML and mind-map files
    registerCsvImportCommands(m_dispatcher, *this, *this); // File > Database > Import...
    // Edit > Copy, Cut, Paste, Extend Copy and Extend Paste
    m_clipboard.registerRows(m_dispatcher, *this, [this](int id) { dispatchCommand(id); });
    registerLaunchCommandRows(); // Tools > Launch
    registerSpellingCommandRows(); // Magic > Spellcheck
    registerFormattingCommandRows(); // Format > Character, Style, Font, Size, Color, Touch Ups
    registerOutlineLabelCommandRows(); // Format > Outline Labels
    registerFindCommands(m_dispatcher, *this); // Edit > Find, Find Next, Find/Replace
    registerFilterCommands(m_dispatcher, *this); // Tools > Filter view
    wireKeyboardFocus(); // the keyboard never ends up nowhere
    createMenus();
    addOutlineFileToolbarActions(); // the mind-map commands no menu carries
    buildToolbar();
    addEmptyAreaHint();
    connect(this, &MainWindow::menuCommandHovered, m_toolbar, &LarkToolbar::setNavigator);

    updateDocumentActions();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::updateDocumentActions);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::scheduleSubWindowActivated);
    loadOptions();
    rebuildLaunchMenu();
    rebuildFormattingMenus();
    loadRecentFiles();
    loadFavorites();
    m_printing.loadPageSetups();
    for (int mode = 0; mode < 5; ++mode)
        if (QAction *choice = sidebarChoice(mode))
            choice->setChecked(mode == m_options.calSidebarMode);

    m_options.theme.altRow = m_options.bgAltRow;
    m_options.theme.editorBg = m_options.bgEditor;
    applyTheme(m_options.theme);
    applyStyleSheet();

    initUiStrings(m_options.language);

    setupTrayIcon();

    createHolidayEngine();
    loadCustomHolidays();
    registerCustomHolidays();
    applyHolidayTypes();
    registerNotepadTabRows();

    m_statusBar->setLanguage(m_options.language);
    applyStatusBarOptions();

    applyStartupCheckStates();
    addWindowShortcuts();
    // Last: reading the secrets waits for the keyring in a nested event loop, which must
    // find the window whole.
    loadCalendarSyncSettings();
}

MainWindow::~MainWindow()
{
    // The document area outlives the menus while the window is torn down; its last
    // activation change must not reach actions already gone.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList())
        disconnect(sub, nullptr, this, nullptr);
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
    // Dialogs left open are destroyed with the window after its parts: their
    // last focus change must not reach the window any more.
    disconnect(qApp, nullptr, this, nullptr);
    // The document windows go after this window's own parts: they must not ask it
    // anything more.
    for (LarkFileWindow *window : fileWindows())
        window->setViewHost(nullptr);
    ScriptHost::removeInstance(m_scriptHost.get());
    delete m_holidayEngine;
}

namespace {

// The title of the first menu that shows `action`; empty when none does.
QString hintMenuTitle(const QAction *action)
{
    if (!action)
        return QString();
    for (QObject *holder : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder))
            return menu->title();
    return QString();
}

QAction *hintMenuAction(const QAction *action)
{
    if (!action)
        return nullptr;
    for (QObject *holder : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder))
            return menu->menuAction();
    return nullptr;
}

} // namespace

// With no document open the area says how to begin, in the words the menus use.
void MainWindow::addEmptyAreaHint()
{
    const QAction *newDocument = commandAction(CommandIds::FI_NEW);
    const QAction *templates = commandAction(CommandIds::FI_TEMPLATES);
    const QAction *open = commandAction(CommandIds::FI_OPEN);
    const QAction *newMenu = hintMenuAction(newDocument);
    const auto text = [](const QAction *a, const QString &fallback) { return a ? a->text() : fallback; };
    const auto keys = [](const QAction *a) {
        return a ? a->shortcut().toString(QKeySequence::NativeText) : QString();
    };
    QString fileMenu = hintMenuTitle(newMenu);
    if (fileMenu.isEmpty())
        fileMenu = hintMenuTitle(open);
    if (fileMenu.isEmpty())
        fileMenu = tr("File");
    new EmptyAreaHint(m_mdiArea,
                      emptyAreaHintText(fileMenu, text(newMenu, tr("New")), text(newDocument, tr("New Database...")),
                                        keys(newDocument),
                                        text(templates, tr("Manage Templates...")), text(open, tr("Open...")),
                                        keys(open)));
}

void MainWindow::buildCentralWidget()
{
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("CentralWidget"));
    m_centralLayout = new QVBoxLayout(m_central);
    m_centralLayout->setContentsMargins(0, 0, 0, 0);
    m_centralLayout->setSpacing(0);

    m_toolbar = new LarkToolbar(m_central);

    m_mdiArea = new QMdiArea(m_central);
    m_mdiArea->setObjectName(QStringLiteral("DocumentArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setBackground(palette().brush(QPalette::Button));

    m_separator = new QFrame(m_central);
    m_separator->setObjectName(QStringLiteral("StatusSeparator"));
    m_separator->setFrameShape(QFrame::HLine);
    m_separator->setFrameShadow(QFrame::Sunken);
    m_separator->setFixedHeight(2);

    m_statusBar = new LarkStatusBar(m_central);
    m_statusBar->setObjectName(QStringLiteral("LarkStatusBar"));

    m_centralLayout->addWidget(m_toolbar, 0);
    m_centralLayout->addWidget(m_mdiArea, 1);
    m_centralLayout->addWidget(m_separator, 0);
    m_centralLayout->addWidget(m_statusBar, 0);
    setCentralWidget(m_central);

    // The program's status bar is the one in the central widget.
    statusBar()->hide();
}

namespace {

// The toolkit's catalogue for an interface language: the system's own locale
// names, where the program's codes differ from them.
QString toolkitLocaleName(const QString &code)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("cn"), QStringLiteral("zh_CN")},
        {QStringLiteral("jp"), QStringLiteral("ja")},
        {QStringLiteral("pt"), QStringLiteral("pt_BR")},
    };
    return names.value(code, code);
}

} // namespace

void MainWindow::installToolkitTranslations(const QString &code)
{
    // One pair of catalogues for the whole program: the program's own texts, and
    // the toolkit's (file dialogs, standard buttons) where the system has them.
    // The language is switched by restarting, so they are installed once per run;
    // a second call replaces them rather than stacking another pair.
    static QTranslator *installed[2] = {nullptr, nullptr};
    for (QTranslator *&translator : installed) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
            translator = nullptr;
        }
    }
    if (code == QLatin1String("en"))
        return;
    const QString catalogues[2][2] = {
        {QStringLiteral("larkspan_") + code, QStringLiteral(":/i18n")},
        {QStringLiteral("qtbase_") + toolkitLocaleName(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
    };
    for (int i = 0; i < 2; ++i) {
        auto *translator = new QTranslator(qApp);
        if (!translator->load(catalogues[i][0], catalogues[i][1])) {
            // A language without a catalogue shows the English texts.
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        installed[i] = translator;
    }
}

void MainWindow::readLanguageSetting()
{
    // The language is needed before the other options are loaded; it is read
    // by the same rules (one key, a known code or English).
    const QSettings settings(settingsIniPath(), QSettings::IniFormat);
    LarkOptions stored;
    QStringList refused;
    stored.loadMainChecked(settings, &refused);
    m_options.language = stored.language;
    setLanguageCode(stored.language);
    installToolkitTranslations(stored.language);
    // Month and weekday names, times and number forms follow the interface
    // language; English keeps the system's region (its dates and paper).
    QLocale::setDefault(interfaceLocale(stored.language));
}

void MainWindow::restoreWindowGeometry()
{
    const QSettings settings(settingsIniPath(), QSettings::IniFormat);
    const auto number = [&settings](const char *key, int def) {
        bool ok = false;
        const int value = settings.value(kWindowGroup + QLatin1String(key), def).toInt(&ok);
        return ok ? value : def;
    };
    const int x = number("X", -1);
    const int y = number("Y", -1);
    const int width = number("Width", 800);
    const int height = number("Height", 600);
    const QString monitor = unquotedSettingText(settings.value(kWindowGroup + QStringLiteral("MonitorId")).toString());

    QScreen *screen = nullptr;
    if (!monitor.isEmpty()) {
        for (QScreen *candidate : QGuiApplication::screens()) {
            if (candidate->name() == monitor) {
                screen = candidate;
                break;
            }
        }
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);

    // No stored size is the first start: the window fits the screen rather than
    // taking a size that cuts off the calendar's and the phone book's edges.
    const bool firstStart = !settings.contains(kWindowGroup + QStringLiteral("Width"))
        && !settings.contains(kWindowGroup + QStringLiteral("Height"));
    const RestoredWindowGeometry g =
        firstStart ? firstWindowGeometry(available) : restoredWindowGeometry(x, y, width, height, available);
    resize(g.clientSize);
    if (g.move)
        move(g.framePosition);
    if (readBoolSetting(settings, kWindowGroup + QStringLiteral("Maximized"), false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::saveWindowGeometry()
{
    QSettings settings(settingsIniPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("MainWindow"));
    // A maximised window keeps the last normal geometry for the next start.
    if (isMaximized()) {
        settings.setValue(QStringLiteral("Maximized"), boolSettingText(true));
    } else {
        settings.setValue(QStringLiteral("Maximized"), boolSettingText(false));
        settings.setValue(QStringLiteral("X"), pos().x());
        settings.setValue(QStringLiteral("Y"), pos().y());
        settings.setValue(QStringLiteral("Width"), width());
        settings.setValue(QStringLiteral("Height"), height());
    }
    if (QScreen *current = screen())
        settings.setValue(QStringLiteral("MonitorId"), quotedSettingText(current->name()));
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("[window] cannot write the window position to %s", qUtf8Printable(settingsIniPath()));
}

void MainWindow::createHolidayEngine()
{
    m_holidayEngine = new HolidayEngine;
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/data/holidays.csv");
    if (QFileInfo::exists(file))
        m_holidayEngine->loadHolidaysFile(file);
    else
        m_holidayEngine->loadBuiltInHolidays();
    m_holidayEngine->setCountry(m_options.holidayCountry);
    m_holidayEngine->clearCache();
}

void MainWindow::applyStartupCheckStates()
{
    const auto check = [this](CommandId id, bool on) {
        if (QAction *action = commandAction(id))
            action->setChecked(on);
    };
    // No document window is active while the window is being built.
    check(CommandIds::CAL_TICKLER_TOP, false);
    check(CommandIds::CAL_USE_PHONE, m_options.calUsePhoneBook);
    check(CommandIds::PHN_USE_CALENDAR, m_options.phnUseCalendar);
    check(CommandIds::PHN_FORM_RIGHT, !m_options.phoneFormOnRight);
    check(CommandIds::PHN_FORM_ON_RIGHT, m_options.phoneFormOnRight);
    check(CommandIds::PHN_HIDE_FORM, !m_options.phoneFormVisible);

    syncLanguageChecks();
}

void MainWindow::addWindowShortcuts()
{
    auto *folderMenu = new QShortcut(QKeySequence(QStringLiteral("Alt+L")), this);
    folderMenu->setContext(Qt::WindowShortcut);
    connect(folderMenu, &QShortcut::activated, this, &MainWindow::onFolderMenuShortcut);

    // The menu table gives File > Close the same key; one owner keeps Qt from calling
    // the key ambiguous and triggering neither.
    if (QAction *close = commandAction(CommandIds::FI_CLOSE))
        close->setShortcut(QKeySequence());
    auto *closeKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this);
    closeKey->setContext(Qt::WindowShortcut);
    connect(closeKey, &QShortcut::activated, this, &MainWindow::onClose);
    connect(closeKey, &QShortcut::activatedAmbiguously, this, &MainWindow::onClose);

    for (int digit = 1; digit <= 9; ++digit) {
        auto *levels = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit)), this);
        levels->setContext(Qt::WindowShortcut);
        connect(levels, &QShortcut::activated, this, [this, digit] { onShowLevelsShortcut(digit); });
    }
}

QStringList MainWindow::openDocumentPaths() const
{
    QStringList paths;
    for (const LarkFileWindow *window : fileWindows()) {
        const QString path = window->filePath();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void MainWindow::saveActiveFiles()
{
    QSettings list(mruIniPath(), QSettings::IniFormat);
    list.remove(QStringLiteral("ActiveFiles"));
    if (m_options.startupMode == 2 || m_options.restoreAllFiles) {
        const QStringList paths = openDocumentPaths();
        list.beginGroup(QStringLiteral("ActiveFiles"));
        list.setValue(QStringLiteral("Count"), int(paths.size()));
        for (int i = 0; i < paths.size(); ++i)
            list.setValue(QStringLiteral("File%1").arg(i + 1), quotedSettingText(paths.at(i)));
        list.endGroup();
    }
    list.sync();
    if (list.status() != QSettings::NoError)
        qWarning("[window] cannot write the open files to %s", qUtf8Printable(mruIniPath()));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_options.closeToTray && trayIconActive() && !m_quitRequested) {
        hide();
        event->ignore();
        return;
    }

    saveWindowGeometry();
    if (m_options.backupOnClose) {
        for (LarkFileWindow *window : fileWindows())
            if (window->document() && window->document()->isOpen() && window->document()->changedSinceBackup())
                createBackupCheckpoint(window);
    }
    saveToolbarButtons();
    saveActiveFiles();
    // Each document keeps its notepads as they are on screen, then closes.
    for (LarkFileWindow *window : fileWindows()) {
        if (!window->document() || !window->document()->isOpen())
            continue;
        saveNotepadsOf(window);
        window->closeFile();
    }
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        sub->close();
    unregisterTaskbarTabs();
    if (m_trayIcon)
        m_trayIcon->hide();

    QMainWindow::closeEvent(event);
    // Nothing may stay running with nothing on screen, whatever the tray settings.
    if (event->isAccepted())
        QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_options.minimizeToTray
        && trayIconActive()) {
        QTimer::singleShot(0, this, &QWidget::hide);
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ApplicationDeactivate:
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        break;
    case QEvent::WindowActivate:
        if (auto *sub = qobject_cast<QMdiSubWindow *>(watched)) {
            if (!m_mdiArea->activeSubWindow() && m_mdiArea->subWindowList().contains(sub))
                m_mdiArea->setActiveSubWindow(sub);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (isPassThroughKey(static_cast<QKeyEvent *>(event)->key())) {
            event->ignore();
            return false;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    // The desktop's own messages need no handling here.
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    Q_UNUSED(result);
    return false;
}

void MainWindow::showStatusMessage(const QString &text, int timeoutMs)
{
    m_statusBar->showMessage(text, timeoutMs);
}

