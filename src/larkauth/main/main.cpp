#include "larkauth/larkauth.h"
#include "larkauth/larkauthdialog.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

int main(int argc, char *argv[])
{
    // The switches are plain ASCII, so the raw arguments decide the mode before
    // any application object exists: a switch run for an installer opens no
    // window and needs no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const LarkAuthMode mode = larkAuthModeFromArguments(arguments);

    if (mode != LarkAuthMode::Dialog) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("larkauth"));
        return runLarkAuthSwitch(mode);
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("larkauth"));
    const QString family = QFontDatabase::families().contains(QStringLiteral("Segoe UI"))
        ? QStringLiteral("Segoe UI") : QStringLiteral("Arial");
    QApplication::setFont(QFont(family, 8));

    LarkAuthDialog dialog;
    // Every way of closing the dialog rejects it, so a dialog run ends with 0.
    return dialog.exec();
}
