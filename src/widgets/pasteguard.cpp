/*
 * Watches the application's events and swallows a paste key or middle click aimed at a text edit
 * when the matching clipboard holds no formats. A single filter object on qApp finds the text edit
 * behind the receiver, then lets clipboardDataCanPaste decide.
 */
#include "widgets/pasteguard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The text edit an event for obj reaches: the edit itself (keys) or its viewport
// (mouse).
QWidget *pasteTargetOf(QObject *obj)
{
    if (qobject_cast<QTextEdit *>(obj) || qobject_cast<QPlainTextEdit *>(obj))
        return static_cast<QWidget *>(obj);
    // Comparing with viewport() leaves out the edit's other children, such as its scroll bars.
    QObject *parent = obj ? obj->parent() : nullptr;
    if (auto *text = qobject_cast<QTextEdit *>(parent); text && text->viewport() == obj)
        return text;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(parent); plain && plain->viewport() == obj)
        return plain;
    return nullptr;
}

bool isPasteKey(const QKeyEvent *key)
{
    // Shift+Insert is tested separately, so it counts even where the platform's paste bindings
    // lack it.
    return key->matches(QKeySequence::Paste)
        || (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier);
}

class EmptyClipboardPasteGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // The filter sees every event of the application, so the cheap type test comes first.
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress)
            return false;
        if (!pasteTargetOf(obj))
            return false;
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (type == QEvent::KeyPress)
            return isPasteKey(static_cast<QKeyEvent *>(event))
                && !clipboardDataCanPaste(clipboard->mimeData(QClipboard::Clipboard));
        // A middle click pastes the selection where the system keeps one.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        // True stops the event here, so the text control never receives it.
        return !clipboardDataCanPaste(clipboard->mimeData(QClipboard::Selection));
    }
};

} // namespace

bool clipboardDataCanPaste(const QMimeData *data)
{
    return data && !data->formats().isEmpty();
}

void installEmptyClipboardPasteGuard()
{
    static EmptyClipboardPasteGuard *guard = nullptr;
    // Later calls do nothing. A call made before the application exists leaves guard null, so a
    // later one can still install it.
    if (guard || !qApp)
        return;
    // The application as parent owns the guard and deletes it.
    guard = new EmptyClipboardPasteGuard(qApp);
    qApp->installEventFilter(guard);
}
