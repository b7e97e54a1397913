#include "app/mainwindow.h"

#include "app/larklogpane.h"
#include "app/mainwindowscripthost.h"
#include "commands/commandtable.h"
#include "scripting/api/scriptapifamilies.h"
#include "platform/settingspaths.h"
#include "scripting/ui/dialogexpressioneval.h"
#include "scripting/ui/dialogglobalrules.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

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
    m_scriptHost = std::make_unique<MainWindowScriptHost>(this);
    ScriptHost::setInstance(m_scriptHost.get());
    m_dispatcher.setRow(CommandIds::TL_EVAL_EXPR, [this] { onEvaluateExpression(); });
    m_dispatcher.setRow(CommandIds::TL_GLOBAL_RULES, [this] { onGlobalRules(); });
}

void MainWindow::onToggleScriptLog()
{
    m_logDock->setVisible(m_logDock->isHidden());
}

void MainWindow::onEvaluateExpression()
{
    DialogExpressionEval dialog(this);
    dialog.exec();
}

void MainWindow::onGlobalRules()
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    DialogGlobalRules dialog(window, settingsDirectory(), this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    dialog.storeGeometry();
    if (accepted && !DialogGlobalRules::storeRules(*document, dialog.rules()))
        DialogMessage::warning(this, tr("Script Workspace"), DialogGlobalRules::storeFailedText());
}
