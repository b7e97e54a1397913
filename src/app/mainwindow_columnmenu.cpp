#include "app/mainwindow.h"

#include "storage/larkdocument.h"
#include "views/calendar/larkcalendarview.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <iterator>

// The Column menu: its target column, the states of its entries, and its Format
// submenu of date formats, number formats or pop-up choices.

namespace {

constexpr qint64 kGanttColumn = -4;
constexpr int kColumnChangeFailedMs = 5000;

const char *const kDateFormats[] = {
    "m/d/yy",    "m/d",       "mm/dd/yy",  "mmm/dd",      "mmm/dd/yy",    "m-d-yy",      "m-d",
    "mm-dd-yy",  "mmm-dd",    "mmm-dd-yy", "m.d.yy",      "m.d",          "mm.dd.yy",    "mmm.dd",
    "mmm.dd.yy", "mmm d, yyyy", "mmmm d, yyyy", "d-mmm-yyyy", "d mmmm yyyy", "m/d/yy hh:mm", "m/d/yy hh:mm hh:mm"};

const char *const kNumberFormats[] = {"General (%.7G)",   "Integer",          "2 decimals",     "4 decimals",
                                      "Thousands, integer", "Thousands, 2 dec", "Currency",       "Currency, integer",
                                      "Percent, 1 dec",   "Percent, 2 dec",   "Scientific",     "Accounting (neg parens)",
                                      "Accounting, integer"};

bool hasVisibleEntry(const QMenu *menu)
{
    for (const QAction *action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            return true;
    return false;
}

} // namespace

LarkGridCore *MainWindow::columnMenuView() const
{
    return m_columnMenuView.data();
}

void MainWindow::popupColumnMenu(LarkGridCore *view, int column, QPoint globalPos)
{
    QMenu *menu = m_menus.menu(QStringLiteral("Column"));
    if (!menu)
        return;
    m_columnMenuView = view;
    m_columnMenuColumn = column;
    menu->popup(globalPos);
}

void MainWindow::setFolderFormat(LarkGid gid, int type, int format)
{
    LarkFileWindow *window = activeFileWindow();
    LarkDocument *document = window ? window->document() : nullptr;
    LarkFolder *folder = document ? document->model.mutableFolder(gid) : nullptr;
    // The folder may have gone or changed type since the menu was built.
    if (!folder || folder->type != type)
        return;
    if (!document->db.transaction([&] { return document->db.updateFolderFormat(gid, format); })) {
        showStatusMessage(columnChangeFailedText(), kColumnChangeFailedMs);
        return;
    }
    folder->fmt = quint8(format);
    window->reloadAllPanels();
}

void MainWindow::refreshColumnMenu()
{
    LarkFileWindow *window = activeFileWindow();
    LarkViewPanel *panel = window ? window->currentViewPanel() : nullptr;
    LarkDocument *document = window ? window->document() : nullptr;
    if (!panel || !document)
        return;
    LarkGridCore *view = m_columnMenuView ? m_columnMenuView.data() : panel->focusedView();
    if (!view)
        view = panel->currentView();
    if (!view)
        return;
    const int index = m_columnMenuView && m_columnMenuView == view && m_columnMenuColumn >= 0 ? m_columnMenuColumn
                                                                                               : view->currentColumn();
    const int count = view->columnCount();
    const bool inRange = index > 0 && index < count;
    const qint64 folderGid = inRange ? view->columns().at(index).folderGid : 0;
    LarkFolder *folder = folderGid > 0 ? document->model.mutableFolder(LarkGid(folderGid)) : nullptr;
    const bool shown = view->folderColumnsShown();
    const int notepadIndex = window->currentNotepadIndex();
    const LarkNotepad *current = window->openNotepadAt(notepadIndex);
    bool notepadColumns = current && !current->columns.isEmpty();

    bool base = false;
    switch (panel->panelMode()) {
    case PanelNotepad:
    case PanelNotepadAlt:
        base = true;
        break;
    case PanelPhonebook:
        base = true;
        // A phone book's columns may be hidden: the ones it keeps aside count too.
        notepadColumns = notepadColumns || count > 1 || view->savedColumns().size() > 1;
        break;
    case PanelCalendar:
        if (LarkCalendarView *calendar = panel->calendarView())
            base = view == calendar->ticklerView() || view == calendar->appointmentView();
        break;
    default:
        break;
    }

    const auto action = [this](const char *name) { return commandAction(commandIdByName(QLatin1String(name))); };
    const auto enable = [this, &action](const char *name, bool on) {
        if (QAction *a = action(name))
            setCommandActionEnabled(a, on);
    };
    const auto check = [&action](const char *name, bool on) {
        if (QAction *a = action(name))
            a->setChecked(on);
    };
    check("CO_SHOWCOLS", shown);
    enable("CO_SHOWCOLS", base && notepadColumns);
    enable("TL_COLGRID", base);
    check("CO_WORDWRAP", shown && inRange && view->columns().at(index).wordWrap);
    enable("CO_WORDWRAP", base && shown && inRange && folder && folder->type == LarkFolder::Text);
    enable("CO_HEADERWORDWRAP", base && shown && count > 1);

    bool insertAllowed = true;
    if (panel->panelMode() == PanelCalendar)
        insertAllowed = panel->calendarView() && panel->calendarView()->viewMode() == 0;
    for (const char *name : {"CO_INS_TEXT", "CO_INS_NUMBER", "CO_INS_CHECK", "CO_INS_DATE", "CO_INS_POPUP",
                             "CO_INS_REL", "CO_INS_EXIST", "CO_INS_GANTT"})
        enable(name, insertAllowed);
    enable("CO_SHOWHOME", true);
    QMenu *columnMenu = m_menus.menu(QStringLiteral("Column"));
    if (columnMenu)
        for (QAction *entry : columnMenu->actions())
            if (QMenu *sub = entry->menu(); sub && hasVisibleEntry(sub))
                entry->setEnabled(true);
    if (QMenu *insert = m_menus.menu(QStringLiteral("Column/Insert")))
        insert->menuAction()->setEnabled(insertAllowed);

    const bool selected = shown && folderGid != 0;
    for (const char *name : {"CO_DELETE", "CO_MERGE", "CO_PROPERTIES", "CO_ALIGN_LEFT", "CO_ALIGN_RIGHT",
                             "CO_ALIGN_CENTER", "CO_VALIGN_DEFAULT", "CO_VALIGN_TOP", "CO_VALIGN_CENTER", "CO_MOVECOL"})
        enable(name, selected);
    enable("CO_WIDTH", shown && index >= 0 && index < count);

    if (QMenu *sort = persistentSortMenu()) {
        const bool sortable = selected && folder;
        sort->menuAction()->setEnabled(sortable);
        int mode = 0;
        if (selected) {
            bool ok = false;
            const int viewIndex = view->property("larkNotepadIndex").toInt(&ok);
            const LarkNotepad *notepad = ok ? window->openNotepadAt(viewIndex) : nullptr;
            if (!notepad)
                notepad = current;
            if (notepad) {
                for (const NotepadColumn &entry : notepad->columns) {
                    if (qint64(entry.folderGid) == folderGid) {
                        mode = entry.sortMode;
                        break;
                    }
                }
            }
        }
        for (QAction *choice : sort->actions()) {
            choice->setEnabled(sortable);
            choice->setChecked(choice->data().toInt() == mode);
        }
    }

    if (QMenu *format = m_menus.menu(QStringLiteral("Column/Format"))) {
        if (m_columnFormatTitle.isEmpty())
            m_columnFormatTitle = format->title();
        format->clear();
        QString title = m_columnFormatTitle;
        bool offered = false;
        if (selected && folder) {
            const LarkGid gid = folder->gid;
            const auto addFormats = [&](const char *const *captions, int n, int type) {
                for (int k = 1; k <= n; ++k) {
                    QAction *entry = format->addAction(QLatin1String(captions[k - 1]));
                    entry->setCheckable(true);
                    entry->setChecked(k == folder->fmt);
                    connect(entry, &QAction::triggered, this, [this, gid, type, k] { setFolderFormat(gid, type, k); });
                }
                offered = true;
            };
            if (folder->type == LarkFolder::Date) {
                title = tr("Date &Formats");
                addFormats(kDateFormats, int(std::size(kDateFormats)), LarkFolder::Date);
            } else if (folder->type == LarkFolder::Number) {
                title = tr("Number &Formats");
                addFormats(kNumberFormats, int(std::size(kNumberFormats)), LarkFolder::Number);
            } else if (folder->type == LarkFolder::PopUp) {
                title = tr("Drop Down &Values");
                for (const QString &choice : std::as_const(folder->popupChoices))
                    format->addAction(choice.isEmpty() ? tr("(Blank)") : choice)->setEnabled(false);
                if (folder->popupChoices.isEmpty())
                    format->addAction(tr("(No values)"))->setEnabled(false);
                offered = true;
            }
        }
        format->setTitle(title);
        format->menuAction()->setEnabled(offered);
    }

    const auto alignChecks = [&check](int a, int v, bool any) {
        check("CO_ALIGN_LEFT", any && a == 1);
        check("CO_ALIGN_RIGHT", any && a == 2);
        check("CO_ALIGN_CENTER", any && a == 3);
        check("CO_VALIGN_DEFAULT", any && v == 0);
        check("CO_VALIGN_TOP", any && v == 0);
        check("CO_VALIGN_CENTER", any && v == 1);
    };
    if (selected) {
        alignChecks(folder ? folder->align : 0, folder ? folder->valign : 0, true);
        enable("CO_DELETE", folderGid == kGanttColumn || folder);
    } else {
        alignChecks(0, 0, false);
    }
}

void MainWindow::wireColumnMenu()
{
    QMenu *column = m_menus.menu(QStringLiteral("Column"));
    if (!column)
        return;
    // Qt hides a menu before the chosen entry triggers: the target must outlive that.
    connect(column, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            m_columnMenuView = nullptr;
            m_columnMenuColumn = -1;
        });
    });
}
