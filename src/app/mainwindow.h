#pragma once

#include <QMainWindow>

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
};
