/*
 * Composes the hint from menu captions and keeps it in step with the document area. The label is a
 * child of the area's viewport and watches it through an event filter: a resize only calls place,
 * while a child coming or going leads to a delayed refresh. Activation changes call refresh
 * directly. The sub-window list alone decides whether the hint shows, so no separate state can
 * drift from it.
 */
#include "app/emptyareahint.h"

#include <QEvent>
#include <QMdiArea>
#include <QTimer>

namespace {

// A caption as the menu shows it to the eye: "&Open..." reads "Open...", and
// "&&" stays one ampersand.
QString withoutAccessKeys(QString caption)
{
    // The doubled mark is parked as a control character while single ones are removed: "Cut &&
    // &Paste" loses the mark before "Paste" and ends as "Cut & Paste".
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

QString withShortcut(const QString &caption, const QString &shortcut)
{
    const QString plain = withoutAccessKeys(caption);
    // "&Open..." with "Ctrl+O" gives "Open... (Ctrl+O)"; without a shortcut the empty brackets are
    // left out.
    return shortcut.isEmpty() ? plain : EmptyAreaHint::tr("%1 (%2)").arg(plain, shortcut);
}

} // namespace

QString emptyAreaHintText(const QString &fileMenu, const QString &newMenu, const QString &newDocument,
                          const QString &newShortcut, const QString &templates, const QString &open,
                          const QString &openShortcut)
{
    const QString file = withoutAccessKeys(fileMenu);
    const QString fileNew = file + QStringLiteral(" > ") + withoutAccessKeys(newMenu) + QStringLiteral(" > ");
    return EmptyAreaHint::tr("No document is open.") + QStringLiteral("\n\n")
        + EmptyAreaHint::tr("To make a new document, choose %1").arg(fileNew + withShortcut(newDocument, newShortcut))
        + QLatin1Char('\n')
        + EmptyAreaHint::tr("To begin from one of the starter templates, choose %1").arg(fileNew + withoutAccessKeys(templates))
        + QLatin1Char('\n')
        + EmptyAreaHint::tr("To open a document you have, choose %1")
              .arg(file + QStringLiteral(" > ") + withShortcut(open, openShortcut));
}

EmptyAreaHint::EmptyAreaHint(QMdiArea *area, const QString &text)
    : QLabel(text, area ? area->viewport() : nullptr)
    , m_area(area)
{
    setObjectName(QStringLiteral("EmptyAreaHint"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    // Clicks go through to the area as if the hint were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (area) {
        area->viewport()->installEventFilter(this);
        connect(area, &QMdiArea::subWindowActivated, this, &EmptyAreaHint::refresh);
    }
    refresh();
}

void EmptyAreaHint::refresh()
{
    // True when there was no area to begin with or it has since been destroyed, as QPointer then
    // reads null.
    if (!m_area)
        return;
    // Placed before it is shown, so it does not flash up at an old position; lower then keeps it
    // beneath any document window.
    place();
    setVisible(m_area->subWindowList().isEmpty());
    lower();
}

void EmptyAreaHint::place()
{
    const QRect area = m_area->viewport()->rect();
    // Leaves 20 pixels at each side, up to 640: a viewport 500 wide gives 460, one 1000 wide gives
    // 640.
    const int width = qMin(area.width() - 40, 640);
    const int height = heightForWidth(qMax(width, 1));
    setGeometry(QRect(area.center().x() - width / 2, area.center().y() - height / 2, width, height));
}

bool EmptyAreaHint::eventFilter(QObject *watched, QEvent *event)
{
    if (m_area && watched == m_area->viewport()) {
        switch (event->type()) {
        case QEvent::Resize:
            place();
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            // A sub-window is added to the list after it became a child and
            // leaves it after it stopped being one: look once the area is done.
            QTimer::singleShot(0, this, &EmptyAreaHint::refresh);
            break;
        default:
            break;
        }
    }
    // Events are only observed and go on to the viewport as usual.
    return QLabel::eventFilter(watched, event);
}
