#pragma once

#include "model/larkgid.h"
#include "storage/outlinelevelstyle.h"
#include "views/grid/outlinelabellevel.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class DropDownButton;
class Frame3DButton;
class LarkDocument;
class LarkFolderTree;
class LarkGridCore;
class LarkNotepadBar;
class LarkNotepadHost;
class LarkOutlineView;
struct LarkNotepad;
class QFrame;
class QHBoxLayout;
class QMenu;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;

// What a panel shows: the notepad's outline, the calendar, the phone book, or
// the notepad outline under its second toggle (4); 5 is a special view.
enum LarkPanelMode : int {
    PanelNotepad = 0,
    PanelCalendar = 1,
    PanelPhonebook = 2,
    PanelNotepadAlt = 4,
    PanelSpecial = 5,
};

// One notepad of an open document: the folder panel (a header with the close
// notch and the "Folder" menu button above the folder window) beside the view
// area, whose stack starts with the notepad's main outline view. The panel
// holds no items: its views keep gids and read the document's model, and the
// panel refreshes them when the document reports a change.
class LarkViewPanel : public QWidget
{
    Q_OBJECT

public:
    // With a null document the widgets and connections are built and no model
    // is attached: the tree and the view are empty.
    explicit LarkViewPanel(LarkDocument *document, QWidget *parent = nullptr);
    ~LarkViewPanel() override;

    LarkDocument *document() const { return m_document; }

    // ---- widgets -------------------------------------------------------------------
    LarkFolderTree *folderTree() const { return m_folderTree; }
    LarkOutlineView *mainView() const { return m_mainView; }
    QWidget *folderPanel() const { return m_folderPanel; }
    QWidget *folderPanelHeader() const { return m_folderHeader; }
    Frame3DButton *folderCloseButton() const { return m_closeButton; }
    DropDownButton *folderMenuButton() const { return m_folderMenuButton; }
    QMenu *folderMenu() const { return m_folderMenu; }
    QSplitter *mainSplitter() const { return m_mainSplitter; }
    QSplitter *viewSplitter() const { return m_viewSplitter; }
    QStackedWidget *viewStack() const { return m_viewStack; }
    QWidget *viewArea() const { return m_viewArea; }
    const QString &splitterStyleSheet() const { return m_splitterStyleSheet; }

    // ---- the acting view -----------------------------------------------------------
    // The main surface of the current mode: the phone-book view in mode 2 once
    // it exists, else the main view.
    LarkGridCore *currentView() const;
    // The view of this panel the user is working in; falls back to currentView.
    LarkGridCore *focusedView() const;
    // The view that last reported a selection or a column-title click.
    LarkGridCore *lastFocusedView() const;

    // ---- what the panel shows ------------------------------------------------------
    int panelMode() const { return m_panelMode; }
    void setPanelMode(int mode);
    // The notepad's folders, the first being the primary one.
    void setViewFolders(const QList<LarkGid> &folders);
    const QList<LarkGid> &viewFolders() const { return m_shownFolders; }
    // One folder in the main view (the stored folder list stays).
    void setViewFolder(LarkGid folder);
    void setShowAllWithoutFolder(bool on);
    void syncFolderTree();

    // ---- the folder panel ----------------------------------------------------------
    bool isFolderPanelVisible() const;
    void setFolderPanelVisible(bool visible);
    // The folder panel's width in pixels, at most 60% of the splitter (a
    // quarter when out of range); kept until the splitter has a width.
    void setFolderPanelWidth(int width);
    int pendingFolderPanelWidth() const { return m_pendingFolderPanelWidth; }
    void showFolderMenu(QPoint globalPos);
    void popupFolderMenu();

    // ---- refreshing ----------------------------------------------------------------
    // Rebuilds the folder tree and the current view after the document changed.
    void refreshAll();
    // The one-shot flag of a refresh that waited while the panel was hidden.
    bool takeRefreshPending();

    // ---- the notepad tab bar -------------------------------------------------------
    // Takes the file window's notepad bar into the view area: its side strips at
    // both ends of the view row in side mode, else above (top) or below the views.
    void placeNotepadBar(LarkNotepadBar *bar, bool top);

    // ---- notepad layout and lookups ------------------------------------------------
    // The window whose notepads this panel's views keep their layout in: the one
    // given, else the nearest ancestor that is a notepad host; null for none.
    void setNotepadHost(LarkNotepadHost *host) { m_notepadHost = host; }
    LarkNotepadHost *notepadHost() const;
    // The notepad a view's layout changes are written to: the open notepad at
    // the view's notepad index; null without a host or for an index outside.
    LarkNotepad *notepadOfView(LarkOutlineView *view) const;

    // Standard presentation and model for a notepad view of this panel, with
    // its layout signals connected; notepadIndex maps the host to the index of
    // the view's notepad among the open notepads.
    void setupOutlineView(LarkOutlineView *view, std::function<int(LarkNotepadHost *)> notepadIndex);
    static void applyStandardOutlinePresentation(LarkOutlineView *view);
    static QList<OutlineLabelLevel> standardOutlineLabels();

    LarkNotepad *findNotepadForView(LarkOutlineView *view, const QString &name, bool byPart, bool applyColumns,
                                    bool applyColors) const;
    LarkNotepad *notepadByName(const QString &name, bool byPart) const;
    // Hands a notepad's columns (item width, folders, widths, flags) to a view.
    static bool applyNotepadColumns(LarkOutlineView *view, const LarkNotepad &notepad);
    // Copies a view's columns and item width back into a notepad.
    static void captureNotepadColumns(const LarkOutlineView *view, LarkNotepad &notepad);
    static void applyNotepadColors(LarkOutlineView *view, const LarkNotepad &notepad, bool force);

    QList<LarkGid> childFolders(LarkGid folder) const;
    LarkGid folderByCompactName(const QString &name, LarkGid fallback) const;
    LarkGid folderByNamePart(const QString &text, LarkGid fallback) const;

    // Handle width 5, the panel's splitter style, the stretch of each half when
    // not negative.
    void styleSplitter(QSplitter *splitter, int stretch0, int stretch1) const;
    static void setSplitterPercent(QSplitter *splitter, int percent0, int percent1);
    // The main view's single item column (stretching, left and centred text).
    void resetMainViewColumns();

    // The outline level styles the main view was given (the file-wide ones
    // unless notepad 0 has its own).
    const QList<OutlineLevelStyle> &outlineLevelStyles() const { return m_outlineStyles; }
    // The item whose editor was open when a wheel scroll of the main view began.
    LarkGid wheelEditItem() const { return m_wheelEditItem; }

signals:
    void folderPanelClosed();
    void toggleToolbarRequested();
    void toggleFolderWindowRequested();
    void newFolderRequested();
    void folderRenameCommitted(LarkGid gid, const QString &name);
    void folderPropertiesRequested(LarkGid gid);
    void folderTypeChanged(LarkGid gid, int type);
    void folderDeleteRequested(LarkGid gid);
    void folderMergeRequested(LarkGid gid);
    void addFoldersToViewRequested(LarkGid gid, int insertIndex = -1);
    void removeFolderFromViewRequested(LarkGid gid);
    void showFolderColumnAdded(LarkGid gid);
    void viewFolderRequested(LarkGid gid);
    void columnTitleMenuRequested(QPoint globalPos);
    void outlineContextMenuRequested(QPoint globalPos);
    void calendarDayContextMenuRequested(QPoint globalPos);
    void statusHintChanged(const QString &text);
    // The user moved the folder panel's splitter: the width to remember as the
    // folder list width (capped at 60% of the splitter).
    void folderPanelWidthChanged(int width);

public slots:
    void onDocumentDataChanged();
    void onSplitterMoved();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildFolderPanel();
    void buildViewArea();
    void wireMainView();
    void attachDocument();
    void runQueuedRefresh();
    void applyFolderPanelWidth(int width);
    QSet<LarkGid> panelFolderSet(const QList<LarkGid> &folders) const;
    void onViewColumnOrderChanged(LarkOutlineView *view);
    void onViewColumnExpansionChanged(LarkOutlineView *view);

    LarkDocument *m_document = nullptr;
    int m_panelMode = PanelNotepad;
    QString m_splitterStyleSheet;
    QVBoxLayout *m_layout = nullptr;
    QSplitter *m_mainSplitter = nullptr;
    QWidget *m_folderPanel = nullptr;
    QWidget *m_folderHeader = nullptr;
    Frame3DButton *m_closeButton = nullptr;
    QWidget *m_headerSpacer = nullptr;
    QWidget *m_editModeStrip = nullptr;
    DropDownButton *m_folderMenuButton = nullptr;
    QMenu *m_folderMenu = nullptr;
    LarkFolderTree *m_folderTree = nullptr;
    QWidget *m_viewArea = nullptr;
    QHBoxLayout *m_viewAreaLayout = nullptr;
    QWidget *m_viewColumn = nullptr;
    QVBoxLayout *m_viewColumnLayout = nullptr;
    QStackedWidget *m_viewStack = nullptr;
    LarkOutlineView *m_mainView = nullptr;
    QSplitter *m_viewSplitter = nullptr;
    QPointer<LarkGridCore> m_lastFocusedView;
    LarkNotepadHost *m_notepadHost = nullptr;

    QList<LarkGid> m_shownFolders;
    QList<OutlineLevelStyle> m_outlineStyles;
    int m_pendingFolderPanelWidth = 0;
    bool m_splitterSized = false;
    bool m_refreshQueued = false;
    bool m_refreshPendingWhileHidden = false;
    LarkGid m_wheelEditItem = 0;
    QWidget *m_notepadBar = nullptr; // the bar placed into the view area, if any
};
