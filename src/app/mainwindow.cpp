#include "mainwindow.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Larkspan"));
    resize(1000, 700);
}

MainWindow::~MainWindow() = default;
