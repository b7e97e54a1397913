#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "commands/larktoolbar.h"
#include "platform/settingstext.h"

#include <QSettings>

void MainWindow::loadToolbarButtons()
{
    const QSettings settings(toolbarIniPath(), QSettings::IniFormat);
    QStringList names;
    for (int i = 1;; ++i) {
        const QString key = QStringLiteral("Toolbar/Button%1").arg(i);
        if (!settings.contains(key))
            break;
        const QString name = settings.value(key).toString().trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    m_toolbar->setLargeMode(readBoolSetting(settings, QStringLiteral("Toolbar/LargeMode"), false));
    m_toolbar->setAlignment(LarkToolbar::alignmentFromSetting(settings.value(QStringLiteral("Toolbar/Alignment"))));
    m_toolbar->setButtons(names, [this](const QString &name) { return commandAction(commandIdByName(name)); });
    bool ok = false;
    const int rows = settings.value(QStringLiteral("Toolbar/RowCount"), 1).toInt(&ok);
    m_toolbar->setRowCount(ok ? rows : 1);
}

void MainWindow::saveToolbarButtons()
{
    const QString path = toolbarIniPath();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Toolbar"));
        for (const QString &key : settings.childKeys())
            if (key.startsWith(QLatin1String("Button")))
                settings.remove(key);
        const QStringList names = m_toolbar->buttonNames();
        for (int i = 0; i < names.size(); ++i)
            settings.setValue(QStringLiteral("Button%1").arg(i + 1), names.at(i));
        settings.endGroup();
    }
    if (!m_toolbar->saveSettings(path))
        qWarning("[toolbar] cannot write %s", qUtf8Printable(path));
}

void MainWindow::onToggleToolbar()
{
    m_toolbar->setVisible(m_toolbar->isHidden());
}
