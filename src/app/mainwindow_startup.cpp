#include "app/mainwindow.h"

#include "commands/commandtable.h"
#include "views/filewindow/larkfilewindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtDebug>

void MainWindow::onInstanceMessage(const QString &path)
{
    qInfo("[instance] message received: %s",
          path.isEmpty() ? "(no path)" : qUtf8Printable(QDir::toNativeSeparators(path)));
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    if (!path.isEmpty())
        openStartupPath(path);
}

void MainWindow::openStartupPath(const QString &path)
{
    qInfo("[startup] open requested: %s", qUtf8Printable(QDir::toNativeSeparators(path)));
    LarkFileWindow::setOptionsProvider([](QWidget *topLevel) -> const LarkOptions * {
        auto *main = qobject_cast<MainWindow *>(topLevel);
        return main ? &main->options() : nullptr;
    });
    // Until the file commands manage document windows, the document simply
    // fills the document area, and the notepad tab placement acts on it.
    for (const auto &[name, position] : {std::pair{"VI_NPTAB_BOT", 0}, {"VI_NPTAB_TOP", 1}, {"VI_NPTAB_SIDE", 2}}) {
        registerCommandRow(commandIdByName(QString::fromLatin1(name)), [this, position = position] {
            if (QMdiSubWindow *sub = m_mdiArea->activeSubWindow())
                if (auto *fileWindow = qobject_cast<LarkFileWindow *>(sub->widget()))
                    fileWindow->setNotepadPosition(position);
        });
    }

    auto *fileWindow = new LarkFileWindow;
    QString error;
    if (!fileWindow->openFile(path, &error)) {
        qWarning("[startup] cannot open %s: %s", qUtf8Printable(QDir::toNativeSeparators(path)),
                 qUtf8Printable(error));
        showStatusMessage(tr("Cannot open %1: %2").arg(QDir::toNativeSeparators(path), error), 5000);
        delete fileWindow;
        return;
    }
    fileWindow->setWindowFilePath(path);
    fileWindow->setWindowTitle(QFileInfo(path).fileName());
    connect(fileWindow, &LarkFileWindow::statusMessage, this, &MainWindow::showStatusMessage);
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(fileWindow);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    fileWindow->loadViewState();
}
