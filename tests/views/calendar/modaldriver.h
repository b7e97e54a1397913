#pragma once

// Driving a dialog that another dialog (or a command) runs with exec().

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// Runs act on the next modal dialog of type T once it is up, since the test's
// own code cannot run while exec() blocks. Gives up after five seconds.
template<typename T>
void whenModal(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// The button of a widget whose text is exactly text, or null.
template<typename B = QAbstractButton>
B *buttonByText(const QWidget *parent, const QString &text)
{
    for (B *button : parent->findChildren<B *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace
