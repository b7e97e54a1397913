#include "views/window/larkstatusbar.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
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

QRect LarkStatusBar::folderNotchRect() const
{
    return {1, 2, kNotchWidth, height() - 4};
}

QRect LarkStatusBar::toolbarNotchRect() const
{
    return {kNotchWidth + 3, 2, kNotchWidth, height() - 4};
}

void LarkStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    for (const QRect &notch : {folderNotchRect(), toolbarNotchRect()}) {
        p.fillRect(notch, palette().button());
        p.drawRect(notch.adjusted(0, 0, -1, -1));
    }

    const QString clock = QLocale::system().toString(QDateTime::currentDateTime(), m_clockFormat);
    const int clockWidth = fontMetrics().horizontalAdvance(clock) + 12;
    p.setPen(palette().color(QPalette::WindowText));
    const QRect clockRect(width() - clockWidth, 0, clockWidth - 6, height());
    p.drawText(clockRect, Qt::AlignRight | Qt::AlignVCenter, clock);

    const int left = toolbarNotchRect().right() + 8;
    const QRect textRect(left, 0, qMax(0, clockRect.left() - left - 8), height());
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
