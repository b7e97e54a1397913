/*
 * Paints the bar, runs its clock and turns mouse presses into the two notch signals. Every
 * position comes from layout(), which is worked out afresh from the width, the time, the reading
 * direction and the shown calendars. Painting, the rect getters and the mouse handlers all start
 * from it, so a changed offset there moves the picture and the click zones together. Setters store
 * their value and ask for a repaint, while two single-shot timers clear messages and keep the
 * clock going. The show flags are plain fields, so whoever sets them has to call update().
 */
#include "views/window/larkstatusbar.h"

#include "items/values/datetext.h"

#include "holidays/alternativecalendars.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextOption>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kBarHeight = 25;
// Right to left the folder notch sits between the toolbar notch and the clock;
// everything left of it moves over by this much.
constexpr int kRtlFolderShift = 16;

// Combined into the mask by which ensureDateTexts() notices a changed choice of calendars: Chinese
// and Islamic together give 1 + 4 = 5.
enum CalendarBit { ChineseBit = 1, HebrewBit = 2, IslamicBit = 4, JapaneseBit = 8 };

// A small calendar sheet: the pointer over the clock and the date boxes, where a
// double-click is expected to lead to the calendar options.
QCursor makeOptionsCursor()
{
    // If the resource cannot be loaded, the sheet is drawn by hand, so the cursor never rests on a
    // null pixmap.
    QPixmap pix(":/img/treecaloptions.cur");
    if (pix.isNull()) {
        pix = QPixmap(32, 32);
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setPen(QColor(40, 44, 60));
        p.setBrush(Qt::white);
        p.drawRect(8, 9, 16, 14);
        p.fillRect(9, 10, 15, 4, QColor(200, 40, 40));
        // Two rows of three day marks: y is 16 and 20, x is 11, 15 and 19.
        for (int y = 16; y <= 20; y += 4)
            for (int x = 11; x <= 21; x += 4)
                p.fillRect(x, y, 2, 2, QColor(40, 44, 60));
        p.drawLine(12, 7, 12, 11);
        p.drawLine(20, 7, 20, 11);
    }
    return QCursor(pix, pix.width() / 2, pix.height() / 2);
}

// A date or a time reads left to right in every language: a right-to-left base
// direction would put "PM" first and the date last.
void drawLeftToRight(QPainter &p, const QRect &rect, const QString &text, Qt::Alignment align)
{
    // AlignAbsolute keeps left and right from being swapped in a right-to-left layout.
    QTextOption option(align | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    p.drawText(QRectF(rect), text, option);
}

} // namespace

LarkStatusBar::LarkStatusBar(QWidget *parent)
    : QWidget(parent)
    , m_messageTimer(new QTimer(this))
    , m_clockTimer(new QTimer(this))
    , m_optionsCursor(makeOptionsCursor())
    , m_font(QStringLiteral("Arial"), 9)
{
    setFixedHeight(kBarHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without tracking, move events arrive only while a button is held, and the cursor would not
    // change on hovering.
    setMouseTracking(true);
    m_messageTimer->setSingleShot(true);
    connect(m_messageTimer, &QTimer::timeout, this, [this] {
        m_message.clear();
        update();
    });
    // The clock repaints when what it shows changes: at each minute, or at
    // each second for a format that shows seconds.
    m_clockTimer->setSingleShot(true);
    // A coarse timer may fire seconds after the minute turned.
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    // Each shot works out the next wait from the current time, so delays do not add up as they
    // would with a fixed interval.
    connect(m_clockTimer, &QTimer::timeout, this, [this] {
        update();
        armClock();
    });
    armClock();
}

// Waits for the next full second or minute. At 10:15:42.300 a format with seconds waits 1000 - 300
// = 700 ms, any other (60 - 42) * 1000 - 300 = 17700 ms. Starting a running timer replaces its
// pending shot, so extra calls do no harm.
void LarkStatusBar::armClock()
{
    const QTime now = QTime::currentTime();
    // A quoted letter s or z in the format counts as well, which costs only extra repaints.
    const bool seconds = m_clockFormat.contains(QLatin1Char('s')) || m_clockFormat.contains(QLatin1Char('z'));
    const int wait = seconds ? 1000 - now.msec() : (60 - now.second()) * 1000 - now.msec();
    m_clockTimer->start(std::max(wait, 1));
}

QSize LarkStatusBar::sizeHint() const
{
    return {200, kBarHeight};
}

void LarkStatusBar::showMessage(const QString &text, int timeoutMs)
{
    // Stopped first, or the time-out of the previous message would clear this one.
    m_messageTimer->stop();
    m_message = text;
    m_messageTimeoutMs = qMax(0, timeoutMs);
    if (timeoutMs > 0)
        m_messageTimer->start(timeoutMs);
    update();
}

void LarkStatusBar::setHintText(const QString &text)
{
    m_hintText = text;
    update();
}

void LarkStatusBar::setClockFormat(const QString &format)
{
    m_clockFormat = format;
    update();
    // The new format may need the other rhythm; without this, a format with seconds could stand
    // still for up to a minute.
    armClock();
}

void LarkStatusBar::setLanguage(const QString &languageCode)
{
    m_language = languageCode;
    m_clockLocale = localeForLanguage(languageCode);
    update();
}

// Moves only the date boxes; the clock goes on reading the system time. The cached texts need no
// reset, because ensureDateTexts() compares the day it gets.
void LarkStatusBar::setTodaySource(std::function<QDate()> today)
{
    m_today = std::move(today);
    update();
}

QString LarkStatusBar::chineseDateText(const QDate &date)
{
    // A fixed locale, so the weekday is Chinese whatever the interface language.
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::AnyTerritory);
    return chinese.toString(date, QStringLiteral("yyyy年M月d日 dddd"));
}

QString LarkStatusBar::hebrewDateText(const QDate &date)
{
    int y = 0, m = 0, d = 0;
    // The Julian day number links the two calendars: 3 October 2024 becomes day 1 of the year
    // 5785. The month name also needs to know whether the year is a leap year, since those have a
    // thirteenth month.
    julianDayToHebrew(gregorianToJulianDay(date.year(), date.month(), date.day()), y, m, d);
    return QStringLiteral("%1 %2 %3").arg(d).arg(hebrewMonthName(m, isHebrewLeapYear(y))).arg(y);
}

QString LarkStatusBar::islamicDateText(const QDate &date)
{
    int y = 0, m = 0, d = 0;
    julianDayToIslamic(gregorianToJulianDay(date.year(), date.month(), date.day()), y, m, d);
    // Written as the calendar's title band writes the same date.
    return QCoreApplication::translate("LarkCalendarView", "%1 %2 %3 AH").arg(d).arg(islamicMonthName(m)).arg(y);
}

QString LarkStatusBar::japaneseDateText(const QDate &date)
{
    const QLocale japanese(QLocale::Japanese, QLocale::AnyTerritory);
    return japaneseEraText(date) + japanese.toString(date, QStringLiteral("M月d日 dddd"));
}

void LarkStatusBar::ensureDateTexts() const
{
    const QDate today = m_today ? m_today() : QDate::currentDate();
    const int mask = (showChinese ? ChineseBit : 0) | (showJewish ? HebrewBit : 0) | (showIslamic ? IslamicBit : 0)
                     | (showJapanese ? JapaneseBit : 0);
    // The mask starts at -1, which no choice of calendars (0 to 15) can equal, so the first call
    // always computes.
    if (today == m_datesComputedFor && mask == m_datesComputedMask)
        return;
    m_datesComputedFor = today;
    m_datesComputedMask = mask;
    ++m_dateComputations;
    // A calendar that is not shown gets an empty text, which layout() skips.
    m_chineseDateText = showChinese ? chineseDateText(today) : QString();
    m_hebrewDateText = showJewish ? hebrewDateText(today) : QString();
    m_islamicDateText = showIslamic ? islamicDateText(today) : QString();
    m_japaneseDateText = showJapanese ? japaneseDateText(today) : QString();
}

QString LarkStatusBar::clockText() const
{
    return layout().clockText;
}

// Works from the right-hand end to the left. With a width of 800 and a clock text of 100,
// clockLeft is 684, toolbarLeft 659 and datesRight 655. Right to left, the folder notch takes 669
// and the other two move to 643 and 639.
LarkStatusBar::Layout LarkStatusBar::layout() const
{
    const QFontMetrics fm(m_font);
    const int w = width();
    const int h = height();
    Layout l;
    // No format of the user's own: the date and time as the language writes them,
    // the same form the cells and the cell editor show.
    const QDateTime now = QDateTime::currentDateTime();
    l.clockText = m_clockFormat.isEmpty() ? dateTimeText(now, m_clockLocale) : m_clockLocale.toString(now, m_clockFormat);
    // The box runs from clockLeft + 2 to w - 3, which leaves 6 pixels on either side of the text.
    l.clockLeft = w - fm.horizontalAdvance(l.clockText) - 16;
    const int t = l.clockLeft;
    const int shift = isRightToLeft() ? kRtlFolderShift : 0;
    l.folderLeft = isRightToLeft() ? t - 15 : 0;
    l.toolbarLeft = t - 25 - shift;
    l.datesRight = t - 29 - shift;
    l.textLeft = isRightToLeft() ? 6 : 20;

    int right = l.datesRight;
    if (anyCalendarShown()) {
        ensureDateTexts();
        // The first text in this list lands furthest right. With right at 655, a text 80 wide gets
        // a box from 561 to 652 and the next one starts from 555, leaving 8 pixels between the
        // boxes.
        for (const QString *text : {&m_japaneseDateText, &m_islamicDateText, &m_hebrewDateText, &m_chineseDateText}) {
            if (text->isEmpty())
                continue;
            const int tw = fm.horizontalAdvance(*text);
            l.dateBoxes.append({QRect(QPoint(right - tw - 14, 3), QPoint(right - 3, h - 4)), *text});
            right -= tw + 20;
        }
    }
    // On a narrow bar this can fall left of textLeft, so users of the pair clamp the width to 0.
    l.textRight = right;
    return l;
}

QRect LarkStatusBar::folderNotchRect() const
{
    // Clicks up to x = 14 hit it, one pixel beyond its painted edge.
    return QRect(layout().folderLeft, 0, 15, height());
}

QRect LarkStatusBar::toolbarNotchRect() const
{
    // 19 pixels wide, matching the inclusive test up to toolbarLeft + 18 in mousePressEvent().
    return QRect(layout().toolbarLeft, 0, 19, height());
}

QRect LarkStatusBar::clockRect() const
{
    return QRect(QPoint(layout().clockLeft + 2, 3), QPoint(width() - 3, height() - 4));
}

QRect LarkStatusBar::textRect() const
{
    const Layout l = layout();
    return QRect(l.textLeft, 0, qMax(l.textRight - l.textLeft, 0), height());
}

QList<QPair<QRect, QString>> LarkStatusBar::dateBoxes() const
{
    QList<QPair<QRect, QString>> boxes = layout().dateBoxes;
    std::reverse(boxes.begin(), boxes.end());
    return boxes;
}

QString LarkStatusBar::displayedText() const
{
    const QString text = m_message.isEmpty() ? m_hintText : m_message;
    // Has to elide as paintEvent() does, with the same font and room, to report what is really
    // painted.
    return QFontMetrics(m_font).elidedText(text, Qt::ElideRight, textRect().width());
}

void LarkStatusBar::drawSunkenBox(QPainter &p, const QRect &box, const QString &text) const
{
    // Grey above and left, light below and right makes the box look pressed in. The light lines
    // come second and so own the two shared corners.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(box.topRight(), box.bottomRight());
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.setPen(palette().color(QPalette::ButtonText));
    drawLeftToRight(p, box, text, Qt::AlignCenter);
}

void LarkStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(m_font);
    const int w = width();
    const int h = height();
    const QColor button = palette().color(QPalette::Button);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    // Taken once, so the whole paint uses one reading of the time.
    const Layout l = layout();
    const int t = l.clockLeft;

    p.fillRect(rect(), button);
    p.setPen(buttonText);
    p.drawLine(0, 0, w, 0);

    // The folder notch.
    const int fx = l.folderLeft;
    // A rectangle built from two points includes both, and drawRect() paints one pixel beyond its
    // size; the adjustment by -1 keeps the outline within fx to fx + 13.
    p.drawRect(QRect(QPoint(fx, 0), QPoint(fx + 13, h - 2)).adjusted(0, 0, -1, -1));
    p.fillRect(QRect(QPoint(fx + 1, 1), QPoint(fx + 13, h - 2)).adjusted(0, 0, -1, -1), button);
    p.drawLine(fx + 5, 8, fx + 5, h - 8);

    drawSunkenBox(p, QRect(QPoint(t + 2, 3), QPoint(w - 3, h - 4)), l.clockText);

    // The toolbar notch: a small toolbar with two buttons.
    const int tx = l.toolbarLeft;
    const int y0 = (h - 8) / 2;
    p.setPen(buttonText);
    p.drawRect(QRect(QPoint(tx, y0), QPoint(tx + 16, y0 + 6)).adjusted(0, 0, -1, -1));
    p.fillRect(QRect(QPoint(tx + 1, y0 + 1), QPoint(tx + 16, y0 + 6)).adjusted(0, 0, -1, -1),
               palette().color(QPalette::Base));
    p.setPen(QColor(128, 128, 128));
    p.drawLine(tx + 5, y0 + 1, tx + 5, y0 + 6);
    p.drawLine(tx + 11, y0 + 1, tx + 11, y0 + 6);

    for (const auto &box : l.dateBoxes)
        drawSunkenBox(p, box.first, box.second);

    const QString text = m_message.isEmpty() ? m_hintText : m_message;
    if (!text.isEmpty()) {
        const int room = qMax(l.textRight - l.textLeft, 0);
        p.setPen(buttonText);
        p.drawText(QRect(l.textLeft, 0, room, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetrics(m_font).elidedText(text, Qt::ElideRight, room));
    }
}

void LarkStatusBar::mousePressEvent(QMouseEvent *event)
{
    const int x = qRound(event->position().x());
    const Layout l = layout();
    // Only x is tested, so a press at any height and with any button counts.
    if (x >= l.folderLeft && x <= l.folderLeft + 14) {
        Q_EMIT folderNotchClicked();
        return;
    }
    if (x >= l.toolbarLeft && x <= l.toolbarLeft + 18) {
        Q_EMIT toolbarNotchClicked();
        return;
    }
    QWidget::mousePressEvent(event);
}

void LarkStatusBar::mouseMoveEvent(QMouseEvent *event)
{
    const int x = qRound(event->position().x());
    const Layout l = layout();
    const int t = l.clockLeft;
    const int datesStart = l.toolbarLeft - 400; // the room the date boxes take at most
    const bool overClock = x >= t && x <= width();
    // The zone is a fixed 400 pixels rather than the boxes themselves: with toolbarLeft at 659 it
    // covers 259 to 658.
    const bool overDates = anyCalendarShown() && x >= datesStart && x < l.toolbarLeft;
    if (overClock || overDates)
        setCursor(m_optionsCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}
