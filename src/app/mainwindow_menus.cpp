#include "app/mainwindow.h"

#include "commands/menutable.h"
#include "items/values/datetext.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

void MainWindow::setLanguageCode(const QString &code)
{
    m_languageCode = code.isEmpty() ? QStringLiteral("en") : code;
    qApp->setLayoutDirection(m_languageCode == QLatin1String("he") ? Qt::RightToLeft : Qt::LeftToRight);
    // Dates are shown and read in the interface language's short form.
    setDateTextLanguage(m_languageCode);
}

void MainWindow::loadIconSheets()
{
    m_iconSheets.load();
}

QIcon MainWindow::menuIcon(const QString &sheet, int index) const
{
    return m_iconSheets.icon(sheet, index);
}

void MainWindow::createMenus()
{
    createMenusFrom(menuTablePath(m_languageCode));
}

void MainWindow::createMenusFrom(const QString &path)
{
    // Built once per run; should it run again, the new bar replaces the old one whole
    // rather than appending a second set of menus.
    QMenuBar *bar = menuBar();
    for (auto it = m_menus.menus.cbegin(); it != m_menus.menus.cend(); ++it)
        if (!it.key().contains(QLatin1Char('/')) && it.value())
            delete it.value().data();
    bar->clear();
    m_menus = MenuBuild();

    loadIconSheets();
    const auto icon = [this](const QString &sheet, int index) { return menuIcon(sheet, index); };
    if (!MenuBuilder::buildFromFile(bar, path, icon, &m_menus))
        return;

    // Two actions holding one key would leave the window triggering neither.
    for (const auto &clash : MenuBuilder::conflictingShortcuts(m_menus)) {
        qWarning("[menus] %s is the shortcut of both %s and %s: neither will trigger",
                 qPrintable(clash.first->shortcut().toString(QKeySequence::PortableText)),
                 qPrintable(clash.first->property("IDM_NAME").toString()),
                 qPrintable(clash.second->property("IDM_NAME").toString()));
    }

    wireMenus();
    wireDocumentMenus();
    wireListMenus();
    wireFormMenus();
    wireMenuRefreshHandlers();
    collectShortcutActions();
    applyShortcutSettings();
    rebuildLaunchMenu();
    rebuildFormattingMenus();
}
