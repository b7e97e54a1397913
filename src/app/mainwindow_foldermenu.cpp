#include "app/mainwindow.h"

#include "commands/larktoolbar.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"

#include <QAction>
#include <QMenu>

// The Folder menu: every folder of the active document, indented like the folder
// window, below the menu's two fixed entries. Only a menu table that defines a
// top-level "Folder" menu has one; without it everything here does nothing.

namespace {

constexpr int kFixedFolderMenuEntries = 2;

QString typeSuffix(quint8 type)
{
    switch (type) {
    case LarkFolder::Date:
        return QStringLiteral(" (D)");
    case LarkFolder::Number:
        return QStringLiteral(" (#)");
    case LarkFolder::Text:
        return QStringLiteral(" (T)");
    case LarkFolder::PopUp:
        return QStringLiteral(" (P)");
    case LarkFolder::Lookup:
        return QStringLiteral(" (R)");
    default:
        return QString();
    }
}

} // namespace

QString MainWindow::folderMenuEntryText(const LarkFolder &folder, int depth)
{
    return QString(2 * qMax(0, depth), QLatin1Char(' ')) + folder.name + typeSuffix(folder.type);
}

QMenu *MainWindow::folderMenu() const
{
    return m_folderMenu.data();
}

void MainWindow::rebuildFolderMenu()
{
    QMenu *menu = m_folderMenu.data();
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    for (int i = kFixedFolderMenuEntries; i < actions.size(); ++i) {
        menu->removeAction(actions.at(i));
        delete actions.at(i);
    }
    LarkFileWindow *window = activeFileWindow();
    const LarkDocument *document = window ? window->document() : nullptr;
    if (!document)
        return;
    const LarkModel &model = document->model();
    for (LarkGid gid : model.foldersInOutlineOrder()) {
        const LarkFolder *folder = model.folder(gid);
        if (!folder)
            continue;
        QAction *entry = menu->addAction(folderMenuEntryText(*folder, model.folderDepth(gid)));
        // The entry keeps the gid only; the choice finds the then active panel.
        connect(entry, &QAction::triggered, this, [this, gid] {
            LarkViewPanel *panel = activeViewPanel();
            LarkFolderTree *tree = panel ? panel->folderTree() : nullptr;
            if (!tree)
                return;
            tree->setCurrentFolder(gid);
            Q_EMIT tree->folderSelected(gid);
        });
    }
}

void MainWindow::onNavigatorButtonClicked()
{
    QMenu *menu = m_folderMenu.data();
    if (!menu)
        return;
    rebuildFolderMenu();
    menu->setActiveAction(nullptr);
    menu->popup(m_toolbar->mapToGlobal(QPoint(m_toolbar->width() - 100, m_toolbar->height())));
}
