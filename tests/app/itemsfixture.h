#pragma once

// Shared by the main-window tests of the item commands: a small outline built
// in a new file, opened in a real main window, and read back as text.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QSignalBlocker>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <memory>

// The outline is given as words: ">" before a word per level below the top,
// "@2" after a top-level word files it in the second check-mark folder
// instead of the first. "A >A1 >>A1a B@2".
struct ItemsFixture
{
    std::unique_ptr<MainWindow> window;
    LarkDocument *doc = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkOutlineView *view = nullptr;
    QHash<QString, LarkGid> gid;
    QList<LarkGid> folders; // the check-mark folders shown, in order
    QString path;

    // Builds the file; the view shows `shownFolders` check-mark folders.
    bool create(const QString &file, const QString &outline, int shownFolders = 1)
    {
        path = file;
        LarkDocument d;
        if (!d.createNew(path, QStringLiteral("en")))
            return false;
        QList<LarkGid> checks;
        for (auto it = d.model().folders.cbegin(); it != d.model().folders.cend(); ++it)
            if (it->type == LarkFolder::Check)
                checks.append(it.key());
        std::sort(checks.begin(), checks.end());
        if (checks.size() < 2)
            return false;
        folders = checks.mid(0, shownFolders);
        QList<LarkGid> lastAtLevel; // the last item made at each level
        LarkGid lastTop = 0;
        for (QString word : outline.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            int level = 0;
            while (word.startsWith(QLatin1Char('>'))) {
                word.remove(0, 1);
                ++level;
            }
            const int folder = word.endsWith(QLatin1String("@2")) ? 1 : 0;
            if (folder)
                word.chop(2);
            lastAtLevel.resize(level + 1);
            LarkGid made = 0;
            if (level == 0) {
                made = d.insertItem(lastTop, LarkDocument::InsertPlace::After, word);
                lastTop = made;
                if (!made || !d.setCheckMark(made, checks.at(folder), true))
                    return false;
            } else if (lastAtLevel.at(level) != 0) {
                made = d.insertItem(lastAtLevel.at(level), LarkDocument::InsertPlace::After, word);
            } else {
                made = d.insertItem(lastAtLevel.at(level - 1), LarkDocument::InsertPlace::FirstChild, word);
            }
            if (!made)
                return false;
            lastAtLevel[level] = made;
            for (int deeper = level + 1; deeper < lastAtLevel.size(); ++deeper)
                lastAtLevel[deeper] = 0;
            gid.insert(word, made);
        }
        return true;
    }

    bool open()
    {
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        window->openFile(path);
        LarkFileWindow *files = window->activeFileWindow();
        doc = files ? files->document() : nullptr;
        panel = files ? files->currentViewPanel() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        if (!view)
            return false;
        panel->setViewFolders(folders);
        view->refresh();
        view->setFocus(Qt::OtherFocusReason);
        // The Item menu's states follow the current item once the events ran.
        QTest::qWait(0);
        return true;
    }

    // Switches to the Calendar notepad on the day, its view mode Day; the
    // panel is the calendar's, the view its appointments. False when the
    // document has no calendar.
    LarkCalendarView *showCalendarDay(const QDate &day)
    {
        LarkFileWindow *files = window->activeFileWindow();
        for (int i = 0; i < files->openNotepads().size(); ++i)
            if (files->openNotepads().at(i).isNamed(u"Calendar"))
                files->setCurrentNotepadIndex(i);
        panel = files->currentViewPanel();
        LarkCalendarView *calendar = panel && panel->panelMode() == PanelCalendar ? panel->calendarView() : nullptr;
        if (!calendar)
            return nullptr;
        calendar->setViewMode(CalendarDay);
        calendar->setCurrentDate(day);
        view = calendar->appointmentView();
        if (!view || view->outlineMode() != OutlineDay)
            return nullptr;
        view->refresh();
        calendar->ticklerView()->refresh();
        return calendar;
    }

    // Lets the window and its lock go, so the file may be opened again.
    void close()
    {
        window.reset();
        doc = nullptr;
        panel = nullptr;
        view = nullptr;
    }

    QString text(LarkGid g) const
    {
        const LarkNode *n = doc->model().item(g);
        return n ? n->text : QStringLiteral("-");
    }

    // The items in outline order as words, blank items left out but `mark`
    // shown as "*".
    QString outline(LarkGid mark = 0) const
    {
        QStringList out;
        for (LarkGid g : doc->model().itemsInOutlineOrder(false)) {
            const LarkNode *n = doc->model().item(g);
            if (!n || (n->text.isEmpty() && g != mark))
                continue;
            out.append(QString(qMax(0, n->lvl - 1), QLatin1Char('>')) + (g == mark ? QStringLiteral("*") : n->text));
        }
        return out.join(QLatin1Char(' '));
    }

    // The item rows the view shows, blank ones left out, "|" for a folder header.
    QString rows() const
    {
        QStringList out;
        for (int r = 0; r < view->rowCount(); ++r) {
            const LarkRowId id = view->rowId(r);
            if (id == kFolderHeaderRowId)
                out.append(QStringLiteral("|"));
            else if (const LarkNode *n = doc->model().item(id); n && !n->text.isEmpty())
                out.append(n->text);
        }
        return out.join(QLatin1Char(' '));
    }

    void setCurrent(const QString &word)
    {
        view->setFocus(Qt::OtherFocusReason);
        view->setCurrentItem(gid.value(word));
    }

    // Current without the editor opening on it, so nothing is committed later.
    void setCurrentQuietly(const QString &word)
    {
        view->setFocus(Qt::OtherFocusReason);
        const QSignalBlocker blocker(view);
        view->setCurrentItem(gid.value(word));
    }

    void select(const QStringList &words)
    {
        QList<LarkGid> gids;
        for (const QString &w : words)
            gids.append(gid.value(w));
        view->setFocus(Qt::OtherFocusReason);
        view->selectItems(gids, gids.first());
        // As a click with Ctrl does, the window hears of the new selection.
        emit view->itemSelected(gids.first());
    }

    // A key as the user types it where the focus is; the menu states are
    // brought up to date first, as they are between two key presses.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::qWait(0);
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : view, key, modifiers);
    }

    QAction *action(const char *command) const
    {
        return window->commandAction(commandIdByName(QLatin1String(command)));
    }

    void pick(const char *command)
    {
        QTest::qWait(0);
        QAction *a = action(command);
        QVERIFY2(a && a->isEnabled(), command);
        a->trigger();
    }

    void run(const char *command) { window->dispatchCommand(commandIdByName(QLatin1String(command))); }

    QString status() const { return window->statusBarWidget()->currentMessage(); }

    bool setFlag(const QString &word, LarkEdit::ItemFlag flag, bool on)
    {
        LarkEdit edit(*doc);
        return edit.setItemFlag(gid.value(word), flag, on) && edit.commit();
    }

    LarkCellEditor *editor() const { return panel->cellEditor(); }

    // Opens the editor on the item and types after its text.
    bool typeInto(const QString &word, const QString &typed)
    {
        setCurrent(word);
        panel->openEditorOnItem(gid.value(word), view);
        if (!editor()->isEditing() || !editor()->richTextEditor())
            return false;
        QTextCursor cursor = editor()->richTextEditor()->textCursor();
        cursor.movePosition(QTextCursor::End);
        editor()->richTextEditor()->setTextCursor(cursor);
        editor()->richTextEditor()->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(editor()->richTextEditor(), typed);
        return true;
    }
};
