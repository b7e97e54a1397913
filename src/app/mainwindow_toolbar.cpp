#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "commands/dialogtoolbar.h"
#include "commands/larktoolbar.h"
#include "commands/menutable.h"
#include "views/filewindow/larkfilewindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QSet>
#include <QSettings>

namespace {

const QString kSeparator = QStringLiteral("---");
const QString kViewAll = QStringLiteral("VIEW_ALL");

// The caption and tool tip a command's button takes: the menu caption without "&",
// and the key as the menus carry it now (customised keys are applied before this runs).
std::pair<QString, QString> buttonTexts(const QAction *action)
{
    const QString caption = captionWithoutMnemonic(action->text());
    const QKeySequence key = action->shortcut();
    if (key.isEmpty())
        return {caption, caption};
    return {caption, QStringLiteral("%1 (%2)").arg(caption, key.toString(QKeySequence::NativeText))};
}

void addCommandButton(LarkToolbar *toolbar, const QAction *action, const QString &name)
{
    const auto [caption, toolTip] = buttonTexts(action);
    if (action->icon().isNull())
        toolbar->addButton(name, caption, toolTip);
    else
        toolbar->addButton(name, action->icon(), caption, toolTip);
}

void collectMenuActions(const QMenu *menu, QSet<const QAction *> &into)
{
    for (const QAction *action : menu->actions()) {
        into.insert(action);
        if (const QMenu *sub = action->menu())
            collectMenuActions(sub, into);
    }
}

} // namespace

void MainWindow::buildToolbar()
{
    const QString path = toolbarIniPath();
    QStringList names;
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Toolbar"));
        for (int n = 1;; ++n) {
            const QString key = QStringLiteral("Button%1").arg(n);
            if (!settings.contains(key))
                break;
            const QString name = settings.value(key).toString();
            if (!name.isEmpty())
                names.append(name);
        }
    }
    for (const QString &name : std::as_const(names)) {
        if (name == kSeparator) {
            m_toolbar->addSeparator();
        } else if (name == kViewAll) {
            m_toolbar->addButton(kViewAll, tr("All"), tr("View all items"));
        } else if (const CommandId id = commandIdByName(name); id > 0) {
            if (const QAction *action = commandAction(id))
                addCommandButton(m_toolbar, action, name);
        }
    }
    m_toolbarCommandNames = names;
    m_toolbar->loadSettings(path);
    updateToolbarButtonStates();

    connect(m_toolbar, &LarkToolbar::buttonClicked, this, &MainWindow::onToolbarButtonClicked);
    connect(m_toolbar, &LarkToolbar::navigatorButtonClicked, this, &MainWindow::onNavigatorButtonClicked);
    connect(m_toolbar, &LarkToolbar::buttonDropped, this, &MainWindow::onToolbarButtonDropped);
    connect(m_toolbar, &LarkToolbar::buttonRemoved, this, &MainWindow::onToolbarButtonRemoved);
}

void MainWindow::onToolbarButtonClicked(const QString &name)
{
    if (name == kViewAll) {
        // The active file window shows its "Notebook" notepad; nothing when none is active.
        if (!m_mdiArea->activeSubWindow())
            return;
        const QString notebook = QStringLiteral("Notebook");
        if (LarkFileWindow *window = activeFileWindow())
            window->selectNotepadByName(notebook);
        Q_EMIT notepadRequested(notebook);
        return;
    }
    if (const CommandId id = commandIdByName(name); id > 0)
        dispatchCommand(id);
}

void MainWindow::onToolbarButtonDropped(const QString &name, int index)
{
    // Runs inside the navigator's drag; the list is checked afresh, never kept across it.
    if (m_toolbarCommandNames.contains(name))
        return;
    const CommandId id = commandIdByName(name);
    if (id <= 0)
        return;
    if (QAction *action = commandAction(id))
        addToolbarCommand(action, name, index);
}

void MainWindow::addToolbarCommand(QAction *action, const QString &name, int index)
{
    if (!action)
        return;
    addCommandButton(m_toolbar, action, name);
    if (index < 0 || index >= m_toolbarCommandNames.size())
        m_toolbarCommandNames.append(name);
    else
        m_toolbarCommandNames.insert(index, name);
    saveToolbarButtons();
    updateToolbarButtonStates();
}

void MainWindow::onToolbarButtonRemoved(const QString &name)
{
    m_toolbarCommandNames.removeAll(name);
    saveToolbarButtons();
    updateToolbarButtonStates();
}

void MainWindow::saveToolbarButtons()
{
    const QString path = toolbarIniPath();
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Toolbar"));
    // Every ButtonN goes, so no key of a longer earlier list survives; the toolbar's
    // own keys (visibility per command, layout) stay.
    for (const QString &key : settings.childKeys()) {
        bool isNumber = false;
        if (key.startsWith(QLatin1String("Button")) && (key.mid(6).toInt(&isNumber), isNumber))
            settings.remove(key);
    }
    for (int i = 0; i < m_toolbarCommandNames.size(); ++i)
        settings.setValue(QStringLiteral("Button%1").arg(i + 1), m_toolbarCommandNames.at(i));
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("[toolbar] cannot write %s", qUtf8Printable(path));
}

void MainWindow::updateToolbarButtonStates()
{
    if (!m_toolbar || m_toolbar->entries().isEmpty())
        return;
    // A command in a document menu that is off counts as off, whatever its action says.
    QSet<const QAction *> inDisabledMenus;
    for (const QMenu *menu : documentMenus())
        if (menu && !menu->isEnabled())
            collectMenuActions(menu, inDisabledMenus);
    for (const ToolbarButton &entry : m_toolbar->entries()) {
        if (entry.separator || entry.idmName == kViewAll)
            continue;
        const QAction *action = commandAction(commandIdByName(entry.idmName));
        const bool enabled = action && action->isEnabled() && !inDisabledMenus.contains(action);
        m_toolbar->setButtonEnabled(entry.idmName, enabled);
    }
}

void MainWindow::onToggleToolbar()
{
    if (m_toolbar->rowCount() > 0) {
        m_lastToolbarRows = m_toolbar->rowCount();
        m_toolbar->setRowCount(0);
    } else {
        m_toolbar->setRowCount(m_lastToolbarRows > 0 ? m_lastToolbarRows : 1);
    }
    if (!m_toolbar->saveSettings())
        qWarning("[toolbar] cannot write the toolbar layout");
    updateToolbarButtonStates();
}

void MainWindow::onToolbar()
{
    int rows = m_toolbar->rowCount();
    if (rows == 0 && m_lastToolbarRows > 0)
        rows = m_lastToolbarRows;
    DialogToolbar dialog(m_toolbar->largeMode(), m_toolbar->alignment(), rows,
                         !m_mdiArea->subWindowList().isEmpty(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_toolbar->setLargeMode(dialog.largeButtons());
    m_toolbar->setAlignment(dialog.alignment());
    m_toolbar->setRowCount(dialog.rowCount());
    if (dialog.rowCount() > 0)
        m_lastToolbarRows = dialog.rowCount();
    if (!m_toolbar->saveSettings())
        qWarning("[toolbar] cannot write the toolbar layout");
    // The rebuilt buttons start enabled; give them their commands' states again.
    updateToolbarButtonStates();
}
