/*
 * Keeps one date in step with a line edit and a popup calendar. Typed text arrives through
 * commitText and a picked day through onPicked; both store the date, refresh the text and emit
 * dateChanged. openPopup builds a new frame and calendar from the settings members at each
 * opening, and dropPopup discards them after a pick or Escape. An invalid date stands for an empty
 * field.
 */
#include "widgets/kwdateedit.h"

#include "items/values/datetext.h"
#include "widgets/kwcalendar.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

KwDateEdit::KwDateEdit(QWidget *parent)
    : QWidget(parent)
    , m_date(QDate::currentDate())
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setFixedHeight(22);
    layout->addWidget(m_edit, 1);
    m_button = new QPushButton(QString::fromUtf8("\u25BC"), this);
    m_button->setFixedSize(20, 22);
    // A click on the button leaves the keyboard focus in the line edit, so the click alone does
    // not end editing there.
    m_button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_button, 0);
    setFixedHeight(22);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_edit, &QLineEdit::editingFinished, this, &KwDateEdit::commitText);
    connect(m_button, &QPushButton::clicked, this, &KwDateEdit::openPopup);
    updateText();
}

KwDateEdit::~KwDateEdit() = default;

void KwDateEdit::setDate(const QDate &d)
{
    // An equal date sends no signal and leaves the text alone. Two null dates are equal, so
    // clearing an already empty field is silent too.
    if (d == m_date)
        return;
    m_date = d;
    updateText();
    emit dateChanged(m_date);
}

void KwDateEdit::updateText()
{
    if (!m_date.isValid())
        m_edit->clear();
    else
        m_edit->setText(displayFormat.isEmpty() ? dateText(m_date) : m_date.toString(displayFormat));
}

// Reads the field's own display format first, then every form the program's
// dates are typed in (the interface language's short form and the fixed ones).
QDate KwDateEdit::parseText(const QString &text) const
{
    return readDateText(text, displayFormat);
}

void KwDateEdit::commitText()
{
    const QString text = m_edit->text().trimmed();
    if (text.isEmpty()) {
        // Emptying the field clears the date, but listeners hear of it only if there was a date to
        // lose. The updateText below also removes any blanks left in the field.
        if (m_date.isValid()) {
            m_date = QDate();
            emit dateChanged(m_date);
        }
        updateText();
        return;
    }
    const QDate parsed = parseText(text);
    // Return and a later loss of focus can each finish the same edit. The second time the parsed
    // date equals m_date, so dateChanged is not sent twice.
    if (parsed.isValid() && parsed != m_date) {
        m_date = parsed;
        updateText();
        emit dateChanged(m_date);
        return;
    }
    // Unreadable input is discarded; an equal date is shown in the display format.
    updateText();
}

// Runs from inside the calendar's own signal or the frame's key event, so the frame must be
// deleted later, not at once. The pointers are cleared immediately, so popup() and popupCalendar()
// report null before the deletion happens.
void KwDateEdit::dropPopup()
{
    if (m_popup) {
        m_popup->hide();
        m_popup->deleteLater();
    }
    m_popup = nullptr;
    m_calendar = nullptr;
}

void KwDateEdit::openPopup()
{
    // A click outside only hides a Qt::Popup window, so the frame of the previous opening may
    // still be held here.
    if (m_popup) {
        m_popup->deleteLater();
        m_popup = nullptr;
        m_calendar = nullptr;
    }
    auto *frame = new QFrame(this, Qt::Popup);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    frame->installEventFilter(this);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto *cal = new KwCalendar(frame);
    cal->setSelectionKind(KwCSelectDay);
    cal->setFlatLook(true);
    cal->setShowLines(true);
    // A value outside 1 to 7 falls back to 7, Sunday; 0 or 9 would not be a valid Qt weekday.
    cal->setFirstWeekDay(Qt::DayOfWeek(firstDayOfWeek >= 1 && firstDayOfWeek <= 7 ? firstDayOfWeek : 7));
    cal->setHolidayMask(holidayMask);
    if (holidayEngine) {
        cal->setHolidayEngine(holidayEngine);
        cal->setShowHolidays(showHolidays);
    }
    cal->setHolidayColor(holidayColor);
    cal->setPublicHolidayColor(publicHolidayColor);
    cal->setMarkColor(markColor);
    // The receiver answers through the bool reference, so it has to run before the emission
    // returns. A queued call would come too late.
    connect(cal, &KwCalendar::markRequested, this, &KwDateEdit::markRequested, Qt::DirectConnection);
    // The calendar built its first month before the marks were connected;
    // showing a month it already holds would not ask for them again.
    cal->refreshMonths();
    if (m_date.isValid()) {
        cal->showDate(m_date);
        cal->setSelectedRange(m_date, m_date);
    } else {
        cal->showDate(QDate::currentDate());
    }
    // Connected only after the starting selection is set, so that the setup above cannot reach
    // onPicked and be taken for a pick.
    connect(cal, &KwCalendar::selectionChanged, this, &KwDateEdit::onPicked);
    layout->addWidget(cal);
    m_popup = frame;
    m_calendar = cal;

    // Right edges aligned, hanging below the field; above or pulled left
    // when the screen has no room for it.
    const QSize size = frame->sizeHint();
    // With a field 120 wide and a popup 180 wide, the local x is -60, which lines up the right
    // edges.
    QPoint pos = mapToGlobal(QPoint(width() - size.width(), height()));
    QScreen *screen = QGuiApplication::screenAt(mapToGlobal(QPoint(0, 0)));
    if (!screen)
        screen = this->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // QRect::bottom() is the last row inside, hence the + 1. On a screen ending at 1040, a
        // popup 200 high placed at 850 would reach 1050, so it moves above the field.
        if (pos.y() + size.height() > area.bottom() + 1)
            pos.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        if (pos.x() + size.width() > area.right() + 1)
            pos.setX(area.right() + 1 - size.width());
        // Tested last, so a popup wider than the screen keeps its left edge in view.
        if (pos.x() < area.left())
            pos.setX(area.left());
    }
    frame->move(pos);
    frame->show();
}

void KwDateEdit::onPicked()
{
    if (!m_calendar)
        return;
    const QDate picked = m_calendar->selectionStart();
    if (picked.isValid()) {
        // Picking the day already held still reports it: the user chose it.
        m_date = picked;
        updateText();
        emit dateChanged(m_date);
    }
    // Closed after the signal, so dateChanged listeners run while the popup still exists. An
    // invalid selection closes it without touching the date.
    dropPopup();
}

bool KwDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        dropPopup();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
