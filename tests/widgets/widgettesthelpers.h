#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// The first child of `root` of type T whose text() is `text` (a button, a check box,
// a label, an action of a menu), or null: dialogs are driven by what the user reads.
template<typename T>
T *byText(QWidget *root, const QString &text)
{
    for (T *w : root->findChildren<T *>())
        if (w->text() == text)
            return w;
    return nullptr;
}

// Mouse events sent straight to a widget, with the buttons held and the
// modifiers spelled out (QTest's move does not carry held buttons).
inline void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    Qt::MouseButtons held = Qt::NoButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonDblClick)
        held = button;
    const Qt::MouseButton which = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent ev(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), which, held, mods);
    QApplication::sendEvent(w, &ev);
}

inline void press(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, b, m);
}

inline void move(QWidget *w, QPoint pos, Qt::MouseButton held = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    sendMouse(w, QEvent::MouseMove, pos, held, m);
}

inline void release(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, b, m);
}

// Runs `act` on the next modal dialog of type T once it is up, for dialogs that
// exec() and so block the test's own code. Polls every 10 ms until one shows.
template<typename T>
void whenModalShows(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}
