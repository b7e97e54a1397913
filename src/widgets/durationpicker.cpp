#include "widgets/durationpicker.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Hour range and label of the grid kinds; kind 0 has no hours.
struct HourSpec
{
    int first;
    int last;
    const char *label;
};

HourSpec hourSpec(int kind)
{
    switch (kind) {
    case 1: return {0, 23, QT_TRANSLATE_NOOP("DurationPickerPopup", "Hours")};
    case 2: return {0, 11, QT_TRANSLATE_NOOP("DurationPickerPopup", "Hours")};
    case 3: return {1, 12, QT_TRANSLATE_NOOP("DurationPickerPopup", "Hrs")};
    case 4: return {0, 11, QT_TRANSLATE_NOOP("DurationPickerPopup", "Hrs")};
    case 6: return {1, 12, QT_TRANSLATE_NOOP("DurationPickerPopup", "Hour")};
    default: return {0, 23, QT_TRANSLATE_NOOP("DurationPickerPopup", "Hrs")};
    }
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void setCurrent(QPushButton *b, bool current)
{
    if (!b)
        return;
    QFont f = b->font();
    f.setWeight(current ? QFont::Bold : QFont::Normal);
    b->setFont(f);
    b->setDown(current);
}

} // namespace

// ---- DurationPicker ----------------------------------------------------------

DurationPicker::DurationPicker(QWidget *parent, int kind)
    : QWidget(parent)
    , m_kind(kind)
{
    setMinimumWidth(28);
    setMaximumWidth(60);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_button = new QPushButton(this);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &DurationPicker::openPopup);
    refreshText();
}

DurationPicker::~DurationPicker()
{
    // The popup has no parent (it floats over other windows); it is ours.
    delete m_popup.data();
}

void DurationPicker::setKind(int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    refreshText();
}

void DurationPicker::setDuration(int minutes)
{
    minutes = std::max(0, minutes);
    if (minutes == m_value)
        return;
    m_value = minutes;
    if (m_kind == 6)
        m_pm = m_value >= 720;
    refreshText();
    emit durationChanged(m_value);
}

QString DurationPicker::text() const
{
    return textFor(m_kind, m_value);
}

QString DurationPicker::textFor(int kind, int v)
{
    const int h = v / 60;
    const int m = v % 60;
    switch (kind) {
    case 0:
    case 10:
        return QString::number(v);
    case 1:
    case 2:
    case 9:
        return QString::number(h);
    case 6: {
        int h12 = h - 12 * (v / 720);
        if (h12 == 0)
            h12 = 12;
        const QString clock = QStringLiteral("%1:%2").arg(h12).arg(twoDigits(m));
        // English keeps its "AM"/"PM"; another interface language names the
        // half of the day its own way, and Chinese, Japanese and Korean put
        // that name first ("오후 1:35").
        const QLocale locale;
        const QLocale::Language language = locale.language();
        if (language == QLocale::C || language == QLocale::English)
            return clock + (h > 11 ? QStringLiteral(" PM") : QStringLiteral(" AM"));
        const QString half = h > 11 ? locale.pmText() : locale.amText();
        if (language == QLocale::Chinese || language == QLocale::Japanese || language == QLocale::Korean)
            return half + QLatin1Char(' ') + clock;
        return clock + QLatin1Char(' ') + half;
    }
    case 7:
        return QStringLiteral("%1:%2").arg(twoDigits(h), twoDigits(m));
    case 8:
        if (v >= 10080 && v % 10080 == 0)
            return tr("%1w").arg(v / 10080);
        if (v >= 1440 && v % 1440 == 0)
            return tr("%1d").arg(v / 1440);
        if (v >= 60 && m == 0)
            return tr("%1h").arg(h);
        return tr("%1m").arg(v);
    default:
        if (h == 0)
            return QString::number(m);
        if (m != 0)
            return QStringLiteral("%1:%2").arg(h).arg(twoDigits(m));
        return QString::number(h);
    }
}

void DurationPicker::refreshText()
{
    m_button->setText(text());
}

void DurationPicker::openPopup()
{
    if (m_popup) {
        m_popup->deleteLater();
        m_popup = nullptr;
    }
    auto *popup = new DurationPickerPopup(m_kind, nullptr);
    popup->setValue(m_value);
    if (m_kind == 6)
        popup->setPm(m_pm);
    connect(popup, &DurationPickerPopup::durationChanged, this, &DurationPicker::onPicked);
    m_popup = popup;

    const QSize size = popup->sizeHint();
    const QPoint top = mapToGlobal(QPoint(0, 0));
    QPoint pos = mapToGlobal(QPoint(0, height()));
    QScreen *screen = QGuiApplication::screenAt(top);
    if (!screen)
        screen = this->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (pos.y() + size.height() > area.bottom() + 1)
            pos.setY(top.y() - size.height());
        if (pos.x() + size.width() > area.right() + 1)
            pos.setX(area.right() + 1 - size.width());
        pos.setX(std::max(pos.x(), area.left()));
        pos.setY(std::max(pos.y(), area.top()));
    }
    popup->move(pos);
    popup->show();
}

void DurationPicker::onPicked(int minutes)
{
    m_value = minutes;
    if (m_kind == 6)
        m_pm = minutes >= 720;
    refreshText();
    emit durationChanged(m_value);
    if (m_popup)
        m_popup->hide();
}

// ---- DurationPickerPopup -----------------------------------------------------------

DurationPickerPopup::DurationPickerPopup(int kind, QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_kind(kind)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    const QPalette pal = QApplication::palette();
    setStyleSheet(QStringLiteral("DurationPickerPopup { background-color: %1; }"
                                 "DurationPickerPopup QPushButton { margin: 1px; background-color: %2; }")
                      .arg(pal.color(QPalette::Base).name(QColor::HexRgb),
                           pal.color(QPalette::Button).name(QColor::HexRgb)));
    if (kind == 8)
        buildUnitGrid();
    else if (kind == 9 || kind == 10)
        buildClock();
    else
        buildGrid();
    refreshHighlight();
}

QPushButton *DurationPickerPopup::valueButton(int value, QList<QPushButton *> *list, int w, int h)
{
    auto *b = new QPushButton(QString::number(value), this);
    b->setFixedSize(w, h);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    if (list)
        list->append(b);
    return b;
}

QPushButton *DurationPickerPopup::closeButton(int w, int h)
{
    auto *b = new QPushButton(QStringLiteral("X"), this);
    b->setFixedSize(w, h);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::clicked, this, &QWidget::hide);
    return b;
}

void DurationPickerPopup::buildUnitGrid()
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(closeButton(), 0, 6, Qt::AlignRight);

    grid->addWidget(new QLabel(tr("min"), this), 1, 0);
    static const int minuteValues[] = {5, 10, 15, 30, 45, 90};
    for (int i = 0; i < 6; ++i) {
        const int n = minuteValues[i];
        QPushButton *b = valueButton(n, &m_minuteButtons);
        grid->addWidget(b, 1, i + 1);
        connect(b, &QPushButton::clicked, this, [this, n] {
            m_hour = 0;
            m_minute = n;
            m_unit = 0;
            refreshHighlight();
            emit durationChanged(n);
        });
    }
    static const char *const labels[] = {QT_TR_NOOP("hrs"), QT_TR_NOOP("dys"), QT_TR_NOOP("wks")};
    static const int factors[] = {60, 1440, 10080};
    QList<QPushButton *> *lists[] = {&m_hourButtons, &m_dayButtons, &m_weekButtons};
    for (int u = 1; u <= 3; ++u) {
        grid->addWidget(new QLabel(tr(labels[u - 1]), this), u + 1, 0);
        for (int n = 1; n <= 6; ++n) {
            QPushButton *b = valueButton(n, lists[u - 1]);
            grid->addWidget(b, u + 1, n);
            const int factor = factors[u - 1];
            connect(b, &QPushButton::clicked, this, [this, u, n, factor] {
                m_hour = u == 1 ? n : 0;
                m_minute = 0;
                m_unit = u;
                m_count = n;
                refreshHighlight();
                emit durationChanged(n * factor);
            });
        }
    }
}

void DurationPickerPopup::buildClock()
{
    setFixedSize(190, 182);
    const bool hours = m_kind == 9;
    for (int g = 0; g < 12; ++g) {
        const double a = (30 * g - 90) * 3.14159265 / 180;
        const int x = 76 - int(std::trunc(-72 * std::cos(a)));
        const int y = 76 - int(std::trunc(-72 * std::sin(a)));
        QPushButton *b = valueButton(hours ? g : 5 * g, hours ? &m_hourButtons : &m_minuteButtons, 34, 26);
        b->move(x, y);
        connect(b, &QPushButton::clicked, this, [this, g, hours] {
            m_hour = hours ? g : 0;
            m_minute = hours ? 0 : 5 * g;
            refreshHighlight();
            emit durationChanged(hours ? 60 * g : 5 * g);
        });
    }
    closeButton(34, 26)->move(150, 4);
}

void DurationPickerPopup::buildGrid()
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(6, 4, 6, 4);
    int row = 0;
    const bool hasMinutes = m_kind != 1 && m_kind != 2;
    if (m_kind != 0) {
        const HourSpec spec = hourSpec(m_kind);
        grid->addWidget(new QLabel(tr(spec.label), this), 0, 0);
        if (m_kind == 6) {
            m_amButton = new QPushButton(QStringLiteral("A"), this);
            m_pmButton = new QPushButton(QStringLiteral("P"), this);
            for (QPushButton *b : {m_amButton, m_pmButton}) {
                b->setFixedSize(26, 20);
                b->setFocusPolicy(Qt::NoFocus);
                b->setCursor(Qt::PointingHandCursor);
            }
            grid->addWidget(m_amButton, 0, 1);
            grid->addWidget(m_pmButton, 0, 2);
            connect(m_amButton, &QPushButton::clicked, this, [this] {
                m_pm = false;
                emitValue();
            });
            connect(m_pmButton, &QPushButton::clicked, this, [this] {
                m_pm = true;
                emitValue();
            });
        }
        grid->addWidget(closeButton(), 0, 12);
        const int n = spec.last - spec.first + 1;
        const int perRow = n <= 13 ? 13 : 12;
        for (int i = spec.first; i <= spec.last; ++i) {
            QPushButton *b = valueButton(i, &m_hourButtons);
            grid->addWidget(b, 1 + (i - spec.first) / perRow, 1 + (i - spec.first) % perRow);
            connect(b, &QPushButton::clicked, this, [this, i] {
                m_hour = i;
                emitValue();
            });
        }
        row = 1 + (n - 1) / perRow + 1;
        if (hasMinutes) {
            auto *line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            line->setFixedHeight(2);
            grid->addWidget(line, row, 0, 1, 11);
            ++row;
        }
    }
    if (hasMinutes) {
        grid->addWidget(new QLabel(tr("Mins"), this), row, 0);
        if (m_kind == 0)
            grid->addWidget(closeButton(), row, 6, Qt::AlignRight);
        for (int k = 0; k < 12; ++k) {
            QPushButton *b = valueButton(5 * k, &m_minuteButtons);
            grid->addWidget(b, row + 1 + k / 6, 1 + k % 6);
            connect(b, &QPushButton::clicked, this, [this, k] {
                m_minute = 5 * k;
                emitValue();
            });
        }
    }
}

void DurationPickerPopup::emitValue()
{
    refreshHighlight();
    if (m_kind == 6)
        emit durationChanged((m_hour % 12) * 60 + (m_pm ? 720 : 0) + m_minute);
    else
        emit durationChanged(m_hour * 60 + m_minute);
}

void DurationPickerPopup::refreshHighlight()
{
    if (m_kind == 8) {
        static const int minuteValues[] = {5, 10, 15, 30, 45, 90};
        for (int i = 0; i < m_minuteButtons.size(); ++i)
            setCurrent(m_minuteButtons[i], m_unit == 0 && minuteValues[i] == m_minute);
        for (int i = 0; i < m_hourButtons.size(); ++i)
            setCurrent(m_hourButtons[i], m_unit == 1 && i + 1 == m_hour);
        for (int i = 0; i < m_dayButtons.size(); ++i)
            setCurrent(m_dayButtons[i], m_unit == 2 && i + 1 == m_count);
        for (int i = 0; i < m_weekButtons.size(); ++i)
            setCurrent(m_weekButtons[i], m_unit == 3 && i + 1 == m_count);
        return;
    }
    const bool fromOne = m_kind == 3 || m_kind == 6;
    for (int k = 0; k < m_hourButtons.size(); ++k)
        setCurrent(m_hourButtons[k], fromOne ? k + 1 == m_hour : k == m_hour);
    for (int k = 0; k < m_minuteButtons.size(); ++k)
        setCurrent(m_minuteButtons[k], m_minute == 5 * k);
    setCurrent(m_amButton, !m_pm);
    setCurrent(m_pmButton, m_pm);
}

void DurationPickerPopup::setValue(int v)
{
    v = std::max(0, v);
    if (m_kind == 8) {
        m_hour = 0;
        m_minute = 0;
        if (v >= 10080 && v % 10080 == 0) {
            m_unit = 3;
            m_count = v / 10080;
        } else if (v >= 1440 && v % 1440 == 0) {
            m_unit = 2;
            m_count = v / 1440;
        } else if (v >= 60 && v % 60 == 0) {
            m_unit = 1;
            m_hour = v / 60;
        } else {
            m_unit = 0;
            m_minute = v;
        }
    } else {
        m_minute = v % 60;
        if (m_kind == 6) {
            m_pm = v / 60 > 11;
            m_hour = (v / 60) % 12;
            if (m_hour == 0)
                m_hour = 12;
        } else {
            m_hour = v / 60;
        }
    }
    refreshHighlight();
}

void DurationPickerPopup::setPm(bool pm)
{
    m_pm = pm;
    refreshHighlight();
}

bool DurationPickerPopup::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return QFrame::event(e);
}

void DurationPickerPopup::focusOutEvent(QFocusEvent *e)
{
    QFrame::focusOutEvent(e);
    hide();
}
