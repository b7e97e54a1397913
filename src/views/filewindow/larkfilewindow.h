#pragma once

#include "model/larkgid.h"
#include "model/larknotepad.h"
#include "views/panel/larknotepadhost.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class LarkDocument;
class LarkNotepadBar;
class LarkViewPanel;
class ViewHost;
struct LarkOptions;
class QStackedWidget;

// The window of one open document. It owns the document, keeps the notepads
// in two lists (those with a tab, in tab order, and every notepad of the
// file), shows the one notepad tab bar and builds a view panel for a notepad
// the first time its tab is shown. The panels are stacked; one is visible.
//
// The view state (tab placement, folder window, tickler-on-top, the last
// active notepad) lives in the document's metadata and is written whenever it
// changes; the collapsed folders live in an INI file beside the document.
class LarkFileWindow : public QWidget, public LarkNotepadHost
{
    Q_OBJECT
public:
    // Where the notepad tabs sit.
    enum NotepadPosition { TabsBottom = 0, TabsTop = 1, TabsSides = 2 };

    explicit LarkFileWindow(QWidget *parent = nullptr);
    ~LarkFileWindow() override;

    // ---- the host ----------------------------------------------------------------
    // The program around the window: its options, and what the panels ask of
    // it. The window hands it on to every panel it has and makes. Without a
    // host (tests, tools) no program options are applied and the document's
    // own script engine runs its close rules.
    void setViewHost(ViewHost *host);
    ViewHost *viewHost() const { return m_viewHost; }

    // ---- opening, creating and closing --------------------------------------------
    // Opens the file; on failure returns false (error says why) and changes
    // nothing else. On success remembers the path and reads the folder-collapse
    // file.
    bool openFile(const QString &path, QString *error = nullptr);
    // Creates a new document with the default folders of the language, gives
    // its nested folders their first collapse state and writes the
    // folder-collapse file.
    bool newFile(const QString &path, const QString &languageCode, QString *error = nullptr);
    // Writes the folder-collapse file, runs the close rules, drops the tabs and
    // panels, closes the document and forgets the path. While a script of the
    // document runs, all this happens once no script runs any more.
    void closeFile();
    // Builds the notepad lists, the tab bar and the first panel from the
    // document. Call once the window sits where it is shown.
    void loadViewState();
    // Everything again from the document (after undo, imports, notepad edits).
    void reloadFromDocument();
    // When the shown notepad is one that lists the whole outline (the
    // Notebook), tops it up with blank lines to type on, as every refresh does.
    void topUpNotebookLines();
    // Sets the built panels' header titles and refreshes them.
    void reloadAllPanels();
    // Every built panel takes the built-in notepads' labels and colours again
    // (added and renamed notepads do this themselves).
    void reapplyNotepadAppearance();

    LarkDocument *document() const { return m_document; }
    const QString &filePath() const { return m_filePath; }
    LarkNotepadBar *notepadBar() const { return m_bar; }
    QStackedWidget *panelStack() const { return m_stack; }

    // ---- notepads and panels --------------------------------------------------------
    const QList<LarkNotepad> &openNotepads() const { return m_openNotepads; }
    // Every notepad of the document: the open ones, then the hidden ones.
    const QList<LarkNotepad> &allNotepads() const { return m_allNotepads; }
    // The open notepad at index, null outside the list.
    LarkNotepad *openNotepadAt(int index);
    // The notepad manager edits the whole list and then calls replaceNotepads.
    void setAllNotepads(const QList<LarkNotepad> &notepads) { m_allNotepads = notepads; }
    // The panel of open notepad index, null when not built or out of range.
    LarkViewPanel *panelAt(int index) const;
    const QList<LarkViewPanel *> &panels() const { return m_panels; }

    LarkViewPanel *currentViewPanel() const;
    // The keyboard goes to the current notepad's view, its current item
    // scrolled into sight; focus already in that view (its open cell editor)
    // stays where it is.
    void focusCurrentView();
    int currentNotepadIndex() const;
    QString notepadName(int index) const;
    // Through the tab bar, which emits the tab signals. Out of range: nothing.
    void setCurrentNotepadIndex(int index);
    void selectNotepadByName(const QString &name);
    // The panel of open notepad index, built on first use; null out of range.
    LarkViewPanel *ensurePanel(int index, bool *created = nullptr);
    // The panel shown while there are no notepad tabs.
    LarkViewPanel *showDefaultPanel();

    // A visible notepad with the next id, shown at once and saved.
    void addNotepad(const QString &name, LarkGid firstFolder, const QColor &tabColor, int outlineLabelSetId);
    // A column for each folder (0 passed over) at the end of the last open
    // notepad, saved, and shown at once by its panel when it has one. The
    // notepad's index, or -1 when there is no open notepad.
    int addColumnsToNewestNotepad(const QList<LarkGid> &folders);
    // A notepad for scripts: its tab index; no tab shows until the bar is next
    // given the list, nothing is saved.
    int appendNotepad(const QString &name);
    // Shows what scripts changed in the notepad lists in memory (notepads
    // appended, columns of open notepads): saves the notepads, gives the bar
    // the tabs and shows the new columns of the notepads with those ids in
    // their built panels, each new column at the view's standard width.
    // Nothing when the document is closed. False when the save failed (it
    // reported itself); what shows is kept for this session.
    bool showChangedNotepads(const QSet<int> &columnsChanged);
    // Installs the open list the notepad manager edited. panels[k] is the built
    // panel to keep for newList[k] or null; panels not handed back are the
    // caller's to delete. The current tab position is kept.
    void replaceNotepads(const QList<LarkNotepad> &newList, const QList<LarkViewPanel *> &panels);
    // Matched with spaces removed and without regard to case: the open notepads
    // first, then the hidden ones. Null when none matches.
    LarkNotepad *findNotepadByName(const QString &name);
    // findNotepadByName, or a new hidden notepad of that name (not saved).
    LarkNotepad *backingNotepad(const QString &name);
    // Shows one folder on the "Scratch" notepad, made at the end of the tabs
    // when there is none.
    void showFolderInScratch(LarkGid folder);
    // Notepads that show only this folder follow its new name (the built-in
    // names excepted). True when any notepad was renamed.
    bool renameNotepad(LarkGid folder, const QString &newName);
    // Above 0 and used by no notepad, nor by the stored per-notepad keys.
    int nextNotepadId();
    // Writes every notepad: the open ones in tab order, then the others. On a
    // failure the lists in memory stay, the failure is logged and reported
    // through statusMessage, and error (when given) says why.
    bool saveNotepads(QString *error = nullptr);
    // What saveNotepads writes: the open notepads in tab order, then the others.
    // An edit that writes them itself installs the list with setAllNotepads after.
    QList<LarkNotepad> notepadsInSaveOrder() const;

    // ---- what the panels keep their notepad layout in ------------------------------
    QList<LarkNotepad> &hostNotepads() override { return m_allNotepads; }
    int hostCurrentNotepadIndex() const override { return currentNotepadIndex(); }
    LarkNotepad *hostOpenNotepad(int index) override { return openNotepadAt(index); }
    bool hostSaveNotepads() override { return saveNotepads(); }

    // ---- view state ---------------------------------------------------------------
    int notepadPosition() const { return m_notepadPosition; }
    void setNotepadPosition(int position);
    bool showFolderWindow() const { return m_showFolderWindow; }
    // Shows or hides the folder window of every built panel and stores the
    // setting with the document.
    void setShowFolderWindow(bool on);
    bool ticklerOnTop() const { return m_ticklerOnTop; }
    void setTicklerOnTop(bool on);

    // ---- the folder-collapse file ------------------------------------------------------
    // "larkspan_<base name in lower case>_folder.ini" beside the document.
    static QString folderStateFilePath(const QString &documentPath);
    // Best effort: false when the file could not be written; nothing else
    // depends on it. A file that already holds the state is not written again.
    bool saveFolderState();
    void restoreFolderState();
    // Every folder below the top level that has subfolders starts collapsed.
    static void collapseNestedFolders(LarkDocument &document);

signals:
    // The panel of the tab being left, before the bar changes tabs (not sent
    // when that panel was never built).
    void viewAboutToChange(LarkViewPanel *panel);
    void activeViewChanged(LarkViewPanel *panel);
    // A short message for the status bar (failures the user should notice).
    void statusMessage(const QString &text, int timeoutMs);

public slots:
    void onNotepadTabChanged(int index);

protected:
    // A window closed while its file is still open (its host did not run the
    // close sequence first) saves its notepads and closes the file itself, so
    // the view state is never lost with the window. While a script of the
    // document runs, the close is refused and asked for again once it ended.
    void closeEvent(QCloseEvent *event) override;

private:
    const LarkOptions *hostOptions() const;
    // Writes a view-state key; a failure is logged and reported, never fatal.
    void writeMetadata(const QString &key, const QString &value);
    // Both keys of the last active notepad in one write, skipped when unchanged.
    void writeLastActiveNotepad(const LarkNotepad &notepad);
    LarkViewPanel *createPanel(bool holdMainViewBuild = false);
    void connectFolderTree(LarkViewPanel *panel);
    void detachNotepadBar();
    void dropPanels();
    void placeBarOn(LarkViewPanel *panel);
    void applyFolderPanel(LarkViewPanel *panel);
    void setTitlesOfBuiltPanels();
    // The notepad's columns into its built panel's outline view.
    void showNotepadColumns(int index);
    // While a script of the document runs, closing would free its Lua state
    // under it: the file (with event, the window) closes once no script runs,
    // and this returns true; false when nothing runs and closing goes on now.
    bool closeLaterWhileScriptRuns(QCloseEvent *event = nullptr);
    // Selects tab index through the bar and runs the tab change even when the
    // bar already had that index (and so emitted nothing).
    void selectTab(int index);

    LarkDocument *m_document = nullptr;
    ViewHost *m_viewHost = nullptr;
    QStackedWidget *m_stack = nullptr;
    LarkNotepadBar *m_bar = nullptr;
    int m_notepadPosition = TabsBottom;
    bool m_showFolderWindow = true;
    bool m_ticklerOnTop = false;
    QString m_filePath;
    // The collapsed folders as the folder-state file holds them, sorted; valid
    // once the file was read or written.
    QList<LarkGid> m_folderStateOnDisk;
    bool m_folderStateKnown = false;
    QList<LarkNotepad> m_openNotepads;
    QList<LarkViewPanel *> m_panels;
    QList<LarkNotepad> m_allNotepads;
    LarkViewPanel *m_defaultPanel = nullptr; // shown while no notepad has a tab
};
