#include "app/mainwindow.h"
#include "commands/commandids.h"

#include "commands/dialogcustomizemenu.h"
#include "commands/dialogdateformat.h"
#include "commands/dialogshortcutsearch.h"
#include "commands/datestamp.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QDateTime>
#include <QPointer>
#include <QMenuBar>
#include <QSettings>

namespace {

const QString kShortcutsGroup = QStringLiteral("Shortcuts");

// The date-stamp keys belong to their commands whatever the menu table or the user
// says: no other command may hold them.
const QHash<CommandId, QKeySequence> &builtInShortcuts()
{
    static const QHash<CommandId, QKeySequence> keys = {
        {CommandIds::ED_INS_DATESTAMP, QKeySequence::fromString(QStringLiteral("Ctrl+Q"), QKeySequence::NativeText)},
        {CommandIds::ED_INS_DATESTAMP_FMT, QKeySequence::fromString(QStringLiteral("Ctrl+Shift+Q"), QKeySequence::NativeText)},
    };
    return keys;
}

// A key of the group that names a command: a positive decimal int, else 0.
CommandId shortcutKeyId(const QString &key)
{
    bool ok = false;
    const int id = key.toInt(&ok, 10);
    return ok && id > 0 ? id : 0;
}

} // namespace

void MainWindow::registerShortcutCommandRows()
{
    m_dispatcher.setRow(CommandIds::TL_CUSTOMIZE_MENU, [this] { onCustomizeMenu(); });
    m_dispatcher.setRow(CommandIds::HLP_SHORTCUTS, [this] { onKeyboardShortcuts(); });
    m_dispatcher.setRow(CommandIds::ED_INS_DATESTAMP_FMT, [this] { onDateStampFormat(); });
}

void MainWindow::collectShortcutActions()
{
    // A command offered twice is registered with its later action, yet the table may
    // have given the key to the earlier one: that is the action a key of the id goes to.
    m_shortcutActions.clear();
    for (const QPointer<QAction> &action : std::as_const(m_allCommandActions))
        if (action && !action->shortcut().isEmpty())
            m_shortcutActions.insert(action->property("IDM").toInt(), action);
}

QAction *MainWindow::shortcutAction(CommandId id) const
{
    if (QAction *holder = m_shortcutActions.value(id))
        return holder;
    return commandAction(id);
}

void MainWindow::keepWindowShortcuts()
{
    // Ctrl+W is the window's own key for closing the active document; File > Close
    // holding it too would make the key ambiguous.
    static const QKeySequence closeKey(QStringLiteral("Ctrl+W"));
    if (QAction *close = shortcutAction(CommandIds::FI_CLOSE))
        if (close->shortcut() == closeKey)
            close->setShortcut(QKeySequence());
}

void MainWindow::applyShortcutSettings()
{
    const QHash<CommandId, QKeySequence> &builtIn = builtInShortcuts();
    for (auto it = builtIn.cbegin(); it != builtIn.cend(); ++it)
        if (QAction *action = shortcutAction(it.key()))
            action->setShortcut(it.value());

    QSettings settings(settingsIniPath(), QSettings::IniFormat);
    settings.beginGroup(kShortcutsGroup);
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        const CommandId id = shortcutKeyId(key);
        QAction *action = id ? shortcutAction(id) : nullptr;
        if (!action)
            continue;
        const QKeySequence seq = QKeySequence::fromString(settings.value(key).toString(), QKeySequence::NativeText);
        bool takesBuiltIn = false;
        for (auto it = builtIn.cbegin(); it != builtIn.cend(); ++it)
            if (it.key() != id && !seq.isEmpty() && seq == it.value())
                takesBuiltIn = true;
        if (takesBuiltIn)
            settings.remove(key);
        else
            action->setShortcut(seq);
    }
    settings.endGroup();
    settings.sync();

    QList<QKeySequence> builtInKeys = builtIn.values();
    for (const QPointer<QAction> &action : std::as_const(m_allCommandActions))
        if (action && !builtIn.contains(action->property("IDM").toInt()) && builtInKeys.contains(action->shortcut()))
            action->setShortcut(QKeySequence());
    keepWindowShortcuts();
}

bool MainWindow::flushShortcutSettings(QSettings &settings)
{
    // The keys stay in effect for this run either way; the user learns they will not
    // survive it.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    showStatusMessage(tr("Cannot store the keyboard shortcuts in %1").arg(settingsIniPath()), 5000);
    return false;
}

bool MainWindow::saveShortcutChanges(const QHash<CommandId, QKeySequence> &changes)
{
    const QHash<CommandId, QKeySequence> &builtIn = builtInShortcuts();
    QSettings settings(settingsIniPath(), QSettings::IniFormat);
    settings.beginGroup(kShortcutsGroup);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const QString key = QString::number(it.key());
        // A key the table gives anyway needs no entry. An empty value keeps a removed
        // key removed at the next start, except on the date-stamp commands, whose keys
        // always come back.
        const bool isDefault = it.value() == m_menus.defaultShortcuts.value(it.key());
        if (isDefault || (it.value().isEmpty() && builtIn.contains(it.key())))
            settings.remove(key);
        else
            settings.setValue(key, it.value().toString(QKeySequence::PortableText));
    }
    settings.endGroup();
    return flushShortcutSettings(settings);
}

bool MainWindow::resetAllShortcuts()
{
    for (const QPointer<QAction> &action : std::as_const(m_allCommandActions))
        if (action)
            action->setShortcut(QKeySequence());
    for (auto it = m_menus.defaultShortcuts.cbegin(); it != m_menus.defaultShortcuts.cend(); ++it)
        if (QAction *action = shortcutAction(it.key()))
            action->setShortcut(it.value());
    keepWindowShortcuts();

    QSettings settings(settingsIniPath(), QSettings::IniFormat);
    settings.remove(kShortcutsGroup);
    return flushShortcutSettings(settings);
}

void MainWindow::onCustomizeMenu()
{
    DialogCustomizeMenu dialog(menuBar(), commandActions(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.resetAllRequested()) {
        resetAllShortcuts();
        return;
    }
    const QHash<CommandId, QKeySequence> changes = dialog.changedShortcuts();
    if (changes.isEmpty())
        return;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        if (QAction *action = shortcutAction(it.key()))
            action->setShortcut(it.value());
    saveShortcutChanges(changes);
    applyShortcutSettings();
}

void MainWindow::onKeyboardShortcuts()
{
    DialogShortcutSearch dialog(menuBar(), commandActions(), this);
    dialog.exec();
}

void MainWindow::onDateStampFormat()
{
    // The stamp is of the moment the user asked for it, not of the OK.
    const QDateTime moment = QDateTime::currentDateTime();
    LarkViewPanel *panel = activeFileWindow() ? activeFileWindow()->currentViewPanel() : nullptr;
    QPointer<LarkCellEditor> editor = panel ? panel->cellEditor() : nullptr;
    const bool editing = editor && editor->isEditing() && editor->richTextEditor();
    DialogDateFormat dialog(m_options.dateStampFormat, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const bool stillEditing = editing && editor && editor->isEditing() && editor->richTextEditor();
    if (!accepted) {
        if (stillEditing)
            editor->richTextEditor()->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_options.dateStampFormat = dialog.format();
    saveOptions();
    if (stillEditing) {
        insertDateStampText(editor->richTextEditor(), dateStampText(moment, m_options.dateStampFormat));
        editor->richTextEditor()->setFocus(Qt::OtherFocusReason);
    }
}
