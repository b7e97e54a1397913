#pragma once

#include <QDialog>
#include <QStringList>

class MainWindow;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

// The one place the user edits the recent files, the favourites, the start-up mode
// and the start-up files. The dialog works on copies in its lists; the caller applies
// them when it is accepted, so Cancel, Escape and closing discard every change.
class DialogMruManage : public QDialog
{
    Q_OBJECT
public:
    explicit DialogMruManage(MainWindow *mainWindow, QWidget *parent = nullptr);

    // What the lists hold now, in their order.
    QStringList recentPaths() const;
    QStringList favoritePaths() const;
    QStringList startupPaths() const;
    int startupMode() const;

    // The context menu of a list's item (null for no item); the caller owns it.
    QMenu *createContextMenu(QListWidget *list, QListWidgetItem *item);

private:
    QWidget *buildFileListsTab();
    QWidget *buildStartupTab();
    void fillList(QListWidget *list, const QStringList &paths);
    void updateListButtons();
    void updateStartupTab();
    void addFileTo(QListWidget *list, const QString &caption);
    static void moveCurrent(QListWidget *list, int step);
    static void moveItemTo(QListWidget *from, QListWidget *to);
    static void removeMissing(QListWidget *list);
    void showContextMenu(QListWidget *list, const QPoint &pos);
    void readActiveFiles();

    MainWindow *m_mainWindow = nullptr;
    QStringList m_recentAtOpen;
    QStringList m_activeFiles;

    QListWidget *m_mru = nullptr;
    QListWidget *m_fav = nullptr;
    QPushButton *m_mruRemove = nullptr;
    QPushButton *m_mruClean = nullptr;
    QPushButton *m_mruUp = nullptr;
    QPushButton *m_mruDown = nullptr;
    QPushButton *m_favRemove = nullptr;
    QPushButton *m_favClean = nullptr;
    QPushButton *m_favUp = nullptr;
    QPushButton *m_favDown = nullptr;
    QPushButton *m_toFavorites = nullptr;
    QPushButton *m_toRecent = nullptr;

    QComboBox *m_mode = nullptr;
    QLabel *m_previewLabel = nullptr;
    QListWidget *m_preview = nullptr;
    QLabel *m_startupLabel = nullptr;
    QListWidget *m_startup = nullptr;
    QPushButton *m_startupAdd = nullptr;
    QPushButton *m_startupRemove = nullptr;
    QLabel *m_startupReorder = nullptr;
    QPushButton *m_startupUp = nullptr;
    QPushButton *m_startupDown = nullptr;
};
