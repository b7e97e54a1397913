#pragma once

// Shared by the main-window tests: dialogs run modally, so a test answers the next
// one from the event loop while the command that shows it runs.

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QDialog>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

// Runs action and answers the modal windows shown meanwhile, in order: each handler
// gets one, and a window its handler leaves open is rejected, so a missed button never
// hangs the test. Once the handlers are used up, later windows are rejected as well
// when rejectTheRest, else left alone. Returns how many windows were handled.
inline int answerModals(const std::function<void()> &action, QList<std::function<void(QWidget *)>> handlers,
                        bool rejectTheRest = true)
{
    int answered = 0;
    QList<QPointer<QWidget>> seen;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || seen.contains(modal))
            return;
        if (handlers.isEmpty() && !rejectTheRest) {
            watch.stop();
            return;
        }
        seen.append(modal);
        ++answered;
        if (!handlers.isEmpty())
            handlers.takeFirst()(modal);
        if (QApplication::activeModalWidget() == modal)
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        if (handlers.isEmpty() && !rejectTheRest)
            watch.stop();
    });
    watch.start();
    action();
    return answered;
}

// Runs action; the first modal window shown meanwhile is handed to answer. A dialog
// the answer leaves open is rejected. False when no modal window was shown.
inline bool answerNextModal(const std::function<void()> &action, const std::function<void(QWidget *)> &answer)
{
    return answerModals(action, {answer}, false) > 0;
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

// Clicks the button of modal whose text is label (mnemonic included); fails the
// test when it has none.
inline void clickButtonLabelled(QWidget *modal, const QString &label)
{
    for (QPushButton *button : modal->findChildren<QPushButton *>())
        if (button->text() == label) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no button %1").arg(label)));
}

// Saves a grab of the widget when LARK_SHOT_DIR names a folder, for looking at it.
inline void keepPicture(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("LARK_SHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Answers Cut's question with OK, then the delete's own question (the notepad asks
// whether to take the items out of its folder or out of the file) with the file.
inline int cutAnsweringOk(const std::function<void()> &action)
{
    const auto ok = [](QWidget *w) {
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->text().remove('&') == QLatin1String("OK")) {
                b->click();
                return;
            }
    };
    return answerModals(action, {ok, [ok](QWidget *w) {
                                     if (auto *fromFile = w->findChild<QRadioButton *>(QStringLiteral("fromFile")))
                                         fromFile->setChecked(true);
                                     ok(w);
                                 }});
}
