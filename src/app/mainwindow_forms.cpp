/*
 * Fills the Tools/ViewByForm menu with the active document's phone forms each time it opens, and
 * opens a form view as a tool window for the one chosen. Entries carry only the form's id, and
 * document and panel are looked up again when one is triggered.
 */
#include "app/mainwindow.h"

#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/form/larkformview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QMenu>

// The notes pane's command row is the side views' (mainwindow_sideviews.cpp).
void MainWindow::registerFormCommandRows() {}

// Does nothing when the menu is missing. It should run once, since each call adds another
// connection and the menu would then be filled repeatedly.
void MainWindow::wireFormMenus()
{
    if (QMenu *viewByForm = menuByPath(QStringLiteral("Tools/ViewByForm")))
        connect(viewByForm, &QMenu::aboutToShow, this, &MainWindow::fillViewByFormMenu);
}

void MainWindow::fillViewByFormMenu()
{
    QMenu *menu = menuByPath(QStringLiteral("Tools/ViewByForm"));
    if (!menu)
        return;
    // Old entries go before the document is checked, so a menu without a document or forms doesn't
    // keep stale ones.
    removeEntriesWithData(menu);
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    if (!document || document->model().phoneForms.isEmpty())
        return;
    // A separator that carries data goes with the entries on the next opening.
    QAction *separator = menu->addSeparator();
    separator->setData(-1);
    for (const PhoneForm &form : std::as_const(document->model().phoneForms)) {
        QAction *entry = menu->addAction(form.name);
        entry->setData(form.id);
        // The id is copied because the form reference may no longer be valid when the entry is
        // chosen.
        const int id = form.id;
        connect(entry, &QAction::triggered, this, [this, id] { openViewByForm(id); });
    }
}

LarkFormView *MainWindow::openViewByForm(int formId)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    if (!document || !panel)
        return nullptr;
    LarkFormView *form = LarkFormView::createToolWindow(this);
    connect(form, &LarkFormView::statusMessage, this, &MainWindow::showStatusMessage);
    form->setDocument(document);
    form->setFormFolder(formId);
    // The grid is the panel's current view at the time of opening.
    form->setGrid(panel->currentView());
    form->show();
    form->raise();
    return form;
}
