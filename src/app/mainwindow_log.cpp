#include "app/mainwindow.h"

#include "app/larklogpane.h"
#include "app/mainwindowscripthost.h"
#include "scripting/api/scriptapifamilies.h"

#include <QDockWidget>

void MainWindow::buildLogDock()
{
    m_logPane = new LarkLogPane(this);
    m_logPane->setObjectName(QStringLiteral("LarkLogPane"));
    m_logDock = new QDockWidget(tr("Script Log"), this);
    m_logDock->setObjectName(QStringLiteral("ScriptLogDock"));
    m_logDock->setWidget(m_logPane);
    m_logDock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, m_logDock);
    m_logDock->hide();
}

void MainWindow::installScriptHost()
{
    installScriptApi();
    m_scriptHost = std::make_unique<MainWindowScriptHost>();
    ScriptHost::setInstance(m_scriptHost.get());
}

void MainWindow::onToggleScriptLog()
{
    m_logDock->setVisible(m_logDock->isHidden());
}
