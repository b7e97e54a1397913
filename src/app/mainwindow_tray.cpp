#include "app/mainwindow.h"

#include "commands/commandtable.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

bool MainWindow::trayIconActive() const
{
    // Without a tray on the desktop a hidden window could never be brought back.
    return m_options.showTrayIcon && QSystemTrayIcon::isSystemTrayAvailable();
}

void MainWindow::exitApplication()
{
    // Exit quits for real even when closing is set to hide the window in the tray.
    m_quitRequested = true;
    if (close())
        QCoreApplication::quit();
}

void MainWindow::setupTrayIcon()
{
    if (m_trayIcon)
        return;
    const QIcon icon = windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon) : windowIcon();
    m_trayIcon = new QSystemTrayIcon(icon, this);
    updateTrayToolTip();

    m_trayMenu = new QMenu(this);
    QAction *properties = m_trayMenu->addAction(tr("Larkspan Properties..."));
    QAction *optionsAction = m_trayMenu->addAction(tr("Larkspan Options..."));
    m_trayMenu->addSeparator();
    QAction *showHide = m_trayMenu->addAction(tr("Show/Hide Larkspan"));
    showHide->setCheckable(true);
    showHide->setChecked(true);
    m_trayMenu->addSeparator();
    QAction *exitAction = m_trayMenu->addAction(tr("Exit Larkspan"));

    const auto bringForward = [this] {
        showNormal();
        raise();
        activateWindow();
    };
    // From the tray the window comes forward first, so the dialogs open over it.
    connect(properties, &QAction::triggered, this, [this, bringForward] {
        bringForward();
        dispatchCommand(CommandIds::FI_PROPERTIES);
    });
    connect(optionsAction, &QAction::triggered, this, [this, bringForward] {
        bringForward();
        onOptions(0, -1);
    });
    // The properties need a document, like the other document commands.
    properties->setEnabled(m_mdiArea->activeSubWindow() != nullptr);
    m_menus.documentActions.append(properties);
    connect(showHide, &QAction::triggered, this, [this, bringForward](bool checked) {
        if (checked)
            bringForward();
        else
            hide();
    });
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitApplication);
    connect(m_trayMenu, &QMenu::aboutToShow, this, [this, showHide, properties] {
        showHide->setChecked(isVisible() && !isMinimized());
        properties->setEnabled(m_mdiArea->activeSubWindow() != nullptr);
    });
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this, bringForward](QSystemTrayIcon::ActivationReason why) {
        if (why != QSystemTrayIcon::Trigger && why != QSystemTrayIcon::DoubleClick)
            return;
        if (isHidden() || isMinimized())
            bringForward();
        else
            hide();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, m_trayIcon, &QSystemTrayIcon::hide);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::updateTrayToolTip);

    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->setVisible(trayIconActive());
}

void MainWindow::updateTrayToolTip()
{
    if (!m_trayIcon)
        return;
    QString tip = QStringLiteral("Larkspan");
    if (QMdiSubWindow *sub = m_mdiArea->activeSubWindow()) {
        if (!sub->windowTitle().isEmpty())
            tip = QStringLiteral("%1 - [%2]").arg(tip, sub->windowTitle());
    }
    m_trayIcon->setToolTip(tip);
}
