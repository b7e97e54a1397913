#include "app/mainwindow.h"

#include "commands/menutable.h"

#include <QAction>
#include <QMenu>

void MainWindow::installMenuHoverHints(QMenu *menu, const QIcon &inheritedIcon)
{
    if (!menu)
        return;
    const QIcon menuIcon = menu->icon().isNull() ? inheritedIcon : menu->icon();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QIcon icon = action->icon().isNull() ? menuIcon : action->icon();
        if (QMenu *sub = action->menu()) {
            installMenuHoverHints(sub, icon);
            continue;
        }
        connect(action, &QAction::hovered, this, [this, action, icon] {
            if (!action->isEnabled())
                return;
            const QString text = captionWithoutMnemonic(action->text());
            Q_EMIT menuCommandHovered(text, icon, action);
            showMenuHint(text);
        });
    }
    connect(menu, &QMenu::aboutToHide, this, [this] { showMenuHint(QString()); });
}

void MainWindow::showMenuHint(const QString &text)
{
    if (statusBarWidget())
        showStatusMessage(text, 0);
}
