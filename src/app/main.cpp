/*
 * Opens an empty main window titled Larkspan and runs the event loop until the application quits.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Larkspan"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.1.3"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Larkspan"));
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
