#pragma once

// Shared by the main-window tests: dialogs run modally, so a test answers the next
// one from the event loop while the command that shows it runs.

#include <QApplication>
#include <QPixmap>
#include <QDialog>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

// Runs action; the first modal window shown meanwhile is handed to answer. A dialog
// the answer leaves open is rejected, so a missed button never hangs the test.
// False when no modal window was shown.
inline bool answerNextModal(const std::function<void()> &action, const std::function<void(QWidget *)> &answer)
{
    bool answered = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            watch.stop();
            answered = true;
            answer(modal);
            if (QApplication::activeModalWidget() == modal)
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
        }
    });
    watch.start();
    action();
    return answered;
}

// The title and the text of the next message box shown while action runs; both
// empty when none was shown.
struct ShownMessage
{
    QString title;
    QString text;
};
inline ShownMessage nextMessage(const std::function<void()> &action)
{
    ShownMessage message;
    answerNextModal(action, [&](QWidget *modal) {
        message.title = modal->windowTitle();
        if (auto *browser = modal->findChild<QTextBrowser *>())
            message.text = browser->toPlainText();
    });
    return message;
}

// Saves a grab of the widget when LARK_SHOT_DIR names a folder, for looking at it.
inline void keepPicture(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("LARK_SHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
