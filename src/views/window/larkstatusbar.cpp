#include "views/window/larkstatusbar.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>
#include <QTimer>

namespace {
constexpr int kNotchWidth = 10;
}

LarkStatusBar::LarkStatusBar(QWidget *parent)
    : QWidget(parent)
    , m_messageTimer(new QTimer(this))
    , m_clockTimer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_messageTimer->setSingleShot(true);
    connect(m_messageTimer, &QTimer::timeout, this, [this] {
        m_message.clear();
        update();
    });
    // The clock shows minutes; a repaint every second keeps it within one of the truth.
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_clockTimer->start();
}

QSize LarkStatusBar::sizeHint() const
{
    return {200, fontMetrics().height() + 6};
}

void LarkStatusBar::showMessage(const QString &text, int timeoutMs)
{
    m_message = text;
    m_messageTimer->stop();
    if (timeoutMs > 0)
        m_messageTimer->start(timeoutMs);
    update();
}

void LarkStatusBar::setClockFormat(const QString &format)
{
    m_clockFormat = format;
    update();
}

void LarkStatusBar::setLanguage(const QString &languageCode)
{
    m_language = languageCode;
    update();
}

void LarkStatusBar::setHint(const QString &text)
{
    m_hint = text;
    update();
}

// Left to right the notches open the bar; right to left they sit at the
// right, just inside the clock, which stays at the right-hand end either way.
QRect LarkStatusBar::folderNotchRect() const
{
    if (isRightToLeft())
        return {clockRect().left() - kNotchWidth - 1, 2, kNotchWidth, height() - 4};
    return {1, 2, kNotchWidth, height() - 4};
}

QRect LarkStatusBar::toolbarNotchRect() const
{
    if (isRightToLeft())
        return {folderNotchRect().left() - kNotchWidth - 3, 2, kNotchWidth, height() - 4};
    return {kNotchWidth + 3, 2, kNotchWidth, height() - 4};
}

QString LarkStatusBar::clockText() const
{
    return QLocale::system().toString(QDateTime::currentDateTime(), m_clockFormat);
}

QRect LarkStatusBar::clockRect() const
{
    const int clockWidth = fontMetrics().horizontalAdvance(clockText()) + 12;
    return {width() - clockWidth, 0, clockWidth - 6, height()};
}

void LarkStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    const QRect folder = folderNotchRect();
    const QRect toolbar = toolbarNotchRect();
    for (const QRect &notch : {folder, toolbar}) {
        p.fillRect(notch, palette().button());
        p.drawRect(notch.adjusted(0, 0, -1, -1));
    }

    // A date and a time read left to right in every language: a right-to-left
    // base direction would put "PM" first and the date last.
    p.setPen(palette().color(QPalette::WindowText));
    const QRect clock = clockRect();
    QTextOption clockOption(Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute);
    clockOption.setTextDirection(Qt::LeftToRight);
    clockOption.setWrapMode(QTextOption::NoWrap);
    p.drawText(QRectF(clock), clockText(), clockOption);

    // The message fills the room between the notches and the clock, starting at
    // the reading side.
    const int left = isRightToLeft() ? 8 : toolbar.right() + 8;
    const int right = isRightToLeft() ? toolbar.left() - 8 : clock.left() - 8;
    const QRect textRect(left, 0, qMax(0, right - left), height());
    const QString text = m_message.isEmpty() ? m_hint : m_message;
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
}

void LarkStatusBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (folderNotchRect().contains(event->position().toPoint())) {
            Q_EMIT folderNotchClicked();
            return;
        }
        if (toolbarNotchRect().contains(event->position().toPoint())) {
            Q_EMIT toolbarNotchClicked();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}
