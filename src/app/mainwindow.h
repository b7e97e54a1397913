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
};
