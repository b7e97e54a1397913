#pragma once

#include <QMainWindow>

#include "commands/iconsheets.h"
#include "commands/menubuilder.h"

// The program's one main window. Its members are spread over several source files
// (mainwindow.cpp for construction and teardown, mainwindow_<topic>.cpp for the rest).
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Builds the whole menu bar from the language's menu table (mainwindow_menus.cpp).
    void createMenus();

    // Menus, command actions and icons (mainwindow_menus.cpp, mainwindow_menuhints.cpp).
    // The user-interface language; "he" also lays the application out right to left.
    QString languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString &code);
    void loadIconSheets();
    QIcon menuIcon(const QString &sheet, int index) const;
    // The action of a command id (the later one when a table offers it twice), or null.
    QAction *commandAction(CommandId id) const { return m_menus.commandActions.value(id); }
    const QHash<CommandId, QAction *> &commandActions() const { return m_menus.commandActions; }
    const QHash<CommandId, QKeySequence> &defaultShortcuts() const { return m_menus.defaultShortcuts; }
    // Enabled only while a file window is active.
    const QList<QAction *> &documentActions() const { return m_menus.documentActions; }
    const QList<QMenu *> &documentMenus() const { return m_menus.documentMenus; }
    QMenu *menuByPath(const QString &path) const { return m_menus.menu(path); }
    const MenuBuild &menuBuild() const { return m_menus; }
    // Hovering an enabled entry of `menu` or its submenus shows its caption in the status
    // bar; `inheritedIcon` stands in for entries without an icon.
    void installMenuHoverHints(QMenu *menu, const QIcon &inheritedIcon);

Q_SIGNALS:
    // An enabled menu command is under the mouse: its caption without "&", its icon or
    // the nearest enclosing menu's, and the action (the toolbar's navigator button).
    void menuCommandHovered(const QString &text, const QIcon &icon, QAction *action);

public:

    // Settings files of the configuration folder, built afresh on each call
    // (mainwindow_settings.cpp).
    static QString settingsIniPath();
    static QString mruIniPath();
    static QString launchIniPath();
    static QString toolbarIniPath();
    static QString holidaysIniPath();
    static QString apisIniPath();

    // Start-up and the single-instance channel (mainwindow_startup.cpp).
    // A second start handed over a path (absolute, or empty to only come forward):
    // show, raise and activate the window, then open the path.
    void onInstanceMessage(const QString &path);
    // Opens a document named on the command line or by the start-up files.
    void openStartupPath(const QString &path);

private:
    void showMenuHint(const QString &text);

    QString m_languageCode = QStringLiteral("en");
    IconSheets m_iconSheets;
    MenuBuild m_menus;
};
