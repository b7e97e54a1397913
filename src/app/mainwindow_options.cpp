/*
 * Reads the program's options from three INI paths into m_options, applies them to the window, its
 * timers and its open views, and writes them back. m_options is the shared state: the apply and
 * push methods read from it, so a value must be changed there before the matching method is
 * called. The options dialog reaches the main window through a small host object that forwards its
 * calls. A language change is the exception: the host holds it until the dialog is gone, because
 * it closes the program.
 */
#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "holidays/holidayengine.h"
#include "scripting/scripttrust.h"
#include "settings/dialogs/dialogoptions.h"
#include "settings/dialogs/dialogtransparency.h"
#include "settings/dialogs/optionshost.h"
#include "settings/uistrings.h"
#include "spelling/larkspellchecker.h"
#include "storage/larkdocument.h"
#include "views/calendar/calendaroptions.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"
#include "widgets/theme.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QSyntaxHighlighter>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

// The main settings are read first because the steps after them use m_options. The timers and
// spell settings can be applied this early: the timers are created on demand, and
// applySpellSettings copes with a missing MDI area.
void MainWindow::loadOptions()
{
    {
        const QSettings main(settingsIniPath(), QSettings::IniFormat);
        m_options.loadMain(main);
    }
    // Alpha is stored as 0 to 255 while Qt takes 0.0 to 1.0, so a stored 204 gives an opacity of
    // 0.8.
    setWindowOpacity(m_options.windowAlpha / 255.0);
    applySpellSettings();
    // Date editors inside the document windows start their weeks on this day.
    setProperty("firstDayOfWeek", m_options.firstDayOfWeek);

    updateAutoBackupTimer();
    // The guard keeps a second load from adding another timer, which would run checkAlarms twice a
    // second instead of once.
    if (!m_alarmCheckTimer) {
        m_alarmCheckTimer = new QTimer(this);
        m_alarmCheckTimer->setObjectName(QStringLiteral("alarmCheckTimer"));
        connect(m_alarmCheckTimer, &QTimer::timeout, this, &MainWindow::checkAlarms);
        m_alarmCheckTimer->start(1000);
    }

    {
        const QSettings launch(launchIniPath(), QSettings::IniFormat);
        m_options.loadLaunchEntries(launch);
    }
    {
        const QSettings list(mruIniPath(), QSettings::IniFormat);
        m_options.loadStartupFiles(list);
    }
}

// Takes the opacity from the live window, so whatever windowAlpha held before is overwritten; to
// change the saved value, change the window's opacity first. Returns true only if all three files
// were written. One failed file does not keep the others from being tried, and the values in
// m_options stay in force either way.
bool MainWindow::saveOptions()
{
    // Rounded half away from zero, as the slider shows it.
    m_options.windowAlpha = int(std::lround(windowOpacity() * 255.0));

    QStringList failed;
    const auto finish = [&failed](QSettings &settings) {
        // QSettings delays its writes, so the status can show a write failure only after sync()
        // has forced the data out.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            failed.append(settings.fileName());
    };
    {
        QSettings main(settingsIniPath(), QSettings::IniFormat);
        m_options.saveMain(main);
        finish(main);
    }
    {
        QSettings launch(launchIniPath(), QSettings::IniFormat);
        m_options.saveLaunchEntries(launch);
        finish(launch);
    }
    {
        QSettings list(mruIniPath(), QSettings::IniFormat);
        m_options.saveStartupFiles(list);
        finish(list);
    }
    if (failed.isEmpty())
        return true;
    for (const QString &file : failed)
        qWarning("[options] cannot write %s; the changed options hold until the program ends",
                 qUtf8Printable(file));
    // The failed paths are joined into one message, so that two failures do not compete for the
    // status bar.
    showStatusMessage(tr("Options could not be saved to %1; they hold until Larkspan closes.")
                          .arg(failed.join(QStringLiteral(", "))),
                      10000);
    return false;
}

// setStyleSheet replaces the application's whole sheet, so the menu bar and selection parts must
// be set together; setting one alone would drop the other. The explicit update() also reaches
// widgets that paint themselves with the option colours.
void MainWindow::applyStyleSheet()
{
    qApp->setStyleSheet(menuBarStyleSheet(m_options.theme)
                        + selectionStyleSheet(m_options.colorSelectBg, m_options.colorSelectText,
                                              m_options.colorDisabledBg));
    for (QWidget *widget : QApplication::allWidgets())
        widget->update();
}

void MainWindow::applyHolidayTypes()
{
    if (!m_holidayEngine)
        return;
    // The set is built afresh on each call, so a type that was switched off is simply absent.
    // These four words are in it whatever the options say; with only holShowJewish on, the engine
    // gets five types.
    QSet<QString> types{QStringLiteral("public"), QStringLiteral("bank"), QStringLiteral("observance"),
                        QStringLiteral("custom")};
    const QPair<bool, const char *> religious[] = {
        {m_options.holShowChristian, "christian"}, {m_options.holShowOrthodox, "orthodox"},
        {m_options.holShowJewish, "jewish"},       {m_options.holShowIslamic, "islamic"},
        {m_options.holShowHindu, "hindu"},         {m_options.holShowBuddhist, "buddhist"},
        {m_options.holShowChinese, "chinese"},     {m_options.holShowShinto, "shinto"},
        {m_options.holShowSikh, "sikh"},
    };
    for (const auto &[on, word] : religious)
        if (on)
            types.insert(QLatin1String(word));
    m_holidayEngine->setEnabledTypes(types);
}

// Safe to call again after any change of interval: the one timer is created on first use and then
// restarted, which also starts the current wait from zero.
void MainWindow::updateAutoBackupTimer()
{
    if (!m_autoBackupTimer) {
        m_autoBackupTimer = new QTimer(this);
        m_autoBackupTimer->setObjectName(QStringLiteral("autoBackupTimer"));
        connect(m_autoBackupTimer, &QTimer::timeout, this, &MainWindow::onAutoBackupTimeout);
    }
    // Stopping first is what turns backups off: with an interval of zero or less the timer is not
    // started again.
    m_autoBackupTimer->stop();
    // The option counts minutes and QTimer counts milliseconds, so 5 becomes 300000.
    if (m_options.backupInterval > 0)
        m_autoBackupTimer->start(m_options.backupInterval * 60000);
}

// Clears the suppressed dialogs kept in the options, the script answers and the DialogMessage
// alerts, then saves. Each step runs even if an earlier one failed, so as much as possible is
// restored.
void MainWindow::onRestoreAlerts()
{
    m_options.suppressedDialogs.clear();
    // The answers about documents' scripts are alerts too: every file asks again.
    const bool trustForgotten = ScriptTrust::forgetAll();
    // restoreAllAlerts() stands on the left of && so that it runs even when forgetting the script
    // answers failed.
    const bool alertsRestored = DialogMessage::restoreAllAlerts() && trustForgotten;
    const bool saved = saveOptions();
    if (!alertsRestored) {
        showStatusMessage(tr("The dialog alerts could not be restored: %1 cannot be written.").arg(settingsIniPath()),
                          10000);
        return;
    }
    // If only the save failed, nothing is added here, because saveOptions() has already shown its
    // own message.
    if (saved)
        showStatusMessage(tr("All dialog alerts restored"), 3000);
}

namespace {

// The main window as the options dialog sees it. A language change is only noted:
// it ends the program, so it runs once the dialog is gone.
class MainWindowOptionsHost : public OptionsHost
{
public:
    explicit MainWindowOptionsHost(MainWindow &window)
        : m_window(window)
    {
    }

    // Empty while no change has been asked for. A later request replaces an earlier one, and
    // onOptions reads the result after the dialog has closed.
    QString pendingLanguage;

    LarkOptions &options() override { return m_window.options(); }
    HolidayEngine *holidayEngine() override { return m_window.holidayEngine(); }
    void applyHolidayTypes() override { m_window.applyHolidayTypes(); }
    void applySpellSettings() override { m_window.applySpellSettings(); }
    void applyStyleSheet() override { m_window.applyStyleSheet(); }
    void pushTooltipPrefsToViews() override { m_window.pushTooltipPrefsToViews(); }
    void updateAutoBackupTimer() override { m_window.updateAutoBackupTimer(); }
    void requestLanguageChange(const QString &code) override { pendingLanguage = code; }
    void pushCalendarOptionsToViews() override { m_window.pushCalendarOptionsToViews(); }
    void pushViewOptionsToOpenDocuments() override { m_window.pushViewOptionsToOpenDocuments(); }
    void applyTrayOptions() override { m_window.applyTrayOptions(); }
    void applyStatusBarOptions() override { m_window.applyStatusBarOptions(); }
    bool saveOptions() override { return m_window.saveOptions(); }
    // Suppressed dialogs are kept in two places, the options and DialogMessage, and
    // onRestoreAlerts clears both; the count has to cover the same two.
    int suppressedDialogCount() const override
    {
        return int(m_window.options().suppressedDialogs.size()) + DialogMessage::suppressedAlertCount();
    }
    void restoreSuppressedDialogs() override { m_window.onRestoreAlerts(); }

private:
    // Not owned. The host lives on the stack of onOptions, a method of this same window, so the
    // reference holds for the host's whole life.
    MainWindow &m_window;
};

} // namespace

void MainWindow::onOptions(int tabIndex, int subTabIndex)
{
    // Declared outside the dialog's block so that it outlives the dialog, which uses it, and can
    // still be read afterwards.
    MainWindowOptionsHost host(*this);
    {
        DialogOptions dialog(host, tabIndex, subTabIndex, this);
        dialog.exec();
    }
    // The switch saves, asks and closes every document; none of that may run inside
    // the dialog's apply, and by the time it runs the dialog is destroyed.
    if (!host.pendingLanguage.isEmpty())
        QTimer::singleShot(0, this, [this, code = host.pendingLanguage] { setLanguage(code); });
}

// Ticks the entry whose code equals m_options.language and unticks the others, so the option must
// be set before this is called. Languages without an action are passed over.
void MainWindow::syncLanguageChecks()
{
    for (const auto &[code, id] : languageCommandList())
        if (QAction *action = commandAction(id))
            action->setChecked(code == m_options.language);
}

// The new code is stored before the ticks are synced and the options saved, since both read
// m_options. The message comes before exitApplication() so that the user learns why the program
// closes.
void MainWindow::setLanguage(const QString &code)
{
    if (code == m_options.language) {
        // Choosing the checked entry unticks it; the language in use stays ticked.
        syncLanguageChecks();
        return;
    }
    m_options.language = code;
    syncLanguageChecks();
    qApp->setLayoutDirection(code == QLatin1String("he") ? Qt::RightToLeft : Qt::LeftToRight);
    saveOptions();
    DialogMessage::information(this, tr("Translation"),
                               tr("Language changed. Larkspan will now close.\nPlease reopen to apply the new language."));
    exitApplication();
}

void MainWindow::onTransparency()
{
    // The dialog starts at 100 or more: an opacity of 0.2 gives 51, which is raised to 100, while
    // 0.8 gives 204 and stays.
    const int startAlpha = qMax(100, int(std::lround(windowOpacity() * 255.0)));
    DialogTransparency dialog(startAlpha, this);
    connect(&dialog, &DialogTransparency::alphaChanged, this,
            [this](int alpha) { setWindowOpacity(alpha / 255.0); });
    // The window already shows the chosen opacity through the live preview, and saveOptions()
    // reads it from there, so accepting needs no assignment. Cancelling has to undo the preview.
    if (dialog.exec() == QDialog::Accepted)
        saveOptions();
    else
        setWindowOpacity(startAlpha / 255.0);
}

void MainWindow::applySpellSettings()
{
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    checker.setEnabled(m_options.spellEnabled);
    // "off" has no dictionary, so the checker drops the one it had.
    checker.setLanguage(m_options.spellEnabled ? m_options.spellLanguage : QStringLiteral("off"));
    // The options are first applied while the window is being built, before its MDI area.
    LarkViewPanel *panel = m_mdiArea ? activeViewPanel() : nullptr;
    // Each link in this chain may be missing: no active panel, no cell editor or no rich text
    // editor. The null then runs through to the last test and the rehighlighting is skipped.
    LarkCellEditor *editor = panel ? panel->cellEditor() : nullptr;
    QTextEdit *text = editor ? editor->richTextEditor() : nullptr;
    if (QTextDocument *document = text ? text->document() : nullptr) {
        // A highlighter is a child of its document, so it can be found here. Text that is already
        // open keeps its old spelling marks until it is highlighted again.
        for (QSyntaxHighlighter *highlighter : document->findChildren<QSyntaxHighlighter *>())
            highlighter->rehighlight();
    }
}

void MainWindow::pushCalendarOptionsToViews()
{
    // The same property loadOptions() sets at start; it is set again here so that date editors
    // follow a changed week start.
    setProperty("firstDayOfWeek", m_options.firstDayOfWeek);
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList())
        if (QWidget *content = sub->widget())
            for (LarkCalendarView *view : content->findChildren<LarkCalendarView *>()) {
                view->holidayEngine = m_holidayEngine;
                pushCalendarOptions(*view, m_options);
            }
}

void MainWindow::registerNotepadTabRows()
{
    for (const auto &[id, position] :
         {std::pair{CommandIds::VI_NPTAB_BOT, 0}, {CommandIds::VI_NPTAB_TOP, 1}, {CommandIds::VI_NPTAB_SIDE, 2}})
        registerCommandRow(id, [this, position = position] { setNotepadTabPosition(position); });
}

void MainWindow::applyFolderTreeTooltips(LarkFolderTree *tree) const
{
    tree->showTooltips = m_options.tipFolder;
    // Compared before the fields are assigned, as the difference is lost afterwards. Only these
    // two options force a reload; a change to showTooltips alone does not.
    const bool rowsChange =
        tree->showFolderTypes != m_options.tipFolderType || tree->showItemCounts != m_options.tipItemCount;
    tree->showFolderTypes = m_options.tipFolderType;
    tree->showItemCounts = m_options.tipItemCount;
    if (rowsChange)
        tree->reload();
}

void MainWindow::pushViewOptionsToOpenDocuments()
{
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        QWidget *fileWindow = sub->widget();
        if (!fileWindow)
            continue;
        for (LarkFolderTree *tree : fileWindow->findChildren<LarkFolderTree *>()) {
            applyFolderTreeTooltips(tree);
            tree->backgroundColor = m_options.bgFolderTree;
            tree->update();
        }
        pushOutlineViewOptions(fileWindow);
    }
}

// Expects a non-null widget, since its children are searched at once. Panels without a current
// view are skipped, and views other than outlines get only the default background and a repaint.
void MainWindow::pushOutlineViewOptions(QWidget *fileWindow)
{
    auto *documentWindow = qobject_cast<LarkFileWindow *>(fileWindow);
    for (LarkViewPanel *panel : fileWindow->findChildren<LarkViewPanel *>()) {
        LarkGridCore *view = panel->currentView();
        if (!view)
            continue;
        // The options give what a notepad without colours of its own shows; a
        // notepad's own background and label line stay.
        view->setDefaultBackgroundColor(m_options.bgOutline);
        if (auto *outline = qobject_cast<LarkOutlineView *>(view)) {
            outline->setLockMarkColor(m_options.colorAlertIcon);
            outline->setMarkDotColor(m_options.colorMarkDot);
            // A panel's place in panels() is also its notepad's tab index, which is how the view
            // is matched to its notepad.
            const LarkNotepad *notepad =
                documentWindow ? documentWindow->openNotepadAt(int(documentWindow->panels().indexOf(panel))) : nullptr;
            // An invalid QColor means that the notepad has no line colour of its own, so the
            // colour from the options is used.
            const bool ownLine = notepad && notepad->labelLineColor.isValid();
            outline->setLabelLineColor(ownLine ? notepad->labelLineColor : m_options.colorLabelSep);
        }
        view->update();
    }
}

void MainWindow::applyTrayOptions()
{
    // The icon may not exist, but the quit rule below is set in either case.
    if (m_trayIcon)
        m_trayIcon->setVisible(trayIconActive());
    // With the icon in the tray the program lives on without a window.
    qApp->setQuitOnLastWindowClosed(!m_options.showTrayIcon);
}

void MainWindow::applyStatusBarOptions()
{
    m_statusBar->setClockFormat(m_options.clockFormat);
    // The status bar follows the same calShow options as the calendar, so one choice governs both.
    // These are plain fields, so the bar is asked to repaint after they change.
    m_statusBar->showChinese = m_options.calShowChineseCal;
    m_statusBar->update();
    m_statusBar->showIslamic = m_options.calShowIslamicCal;
    m_statusBar->update();
    m_statusBar->showJewish = m_options.calShowJewishCal;
    m_statusBar->update();
    m_statusBar->showJapanese = m_options.calShowJapaneseCal;
    m_statusBar->update();
}
