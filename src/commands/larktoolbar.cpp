/*
 * Keeps an ordered list of command entries and turns it into rows of button widgets. The list is
 * the lasting state; the widgets are thrown away and rebuilt from it whenever entries, mode,
 * alignment or row count change. Clicks leave as signals carrying the command name. Right-button
 * presses and moves are caught by an event filter, which starts a copy drag from the navigator or
 * a removal drag from a button. A command dropped here is only announced with its insert position.
 * Settings are loaded into entries that already exist, so buttons must be added before
 * loadSettings().
 */
#include "commands/larktoolbar.h"

#include "commands/menutable.h"
#include "platform/settingstext.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <cmath>

namespace {

const QString kGroup = QStringLiteral("Toolbar");
const QString kSeparatorName = QStringLiteral("tbSeparator");
constexpr int kMaxRows = 4;
constexpr int kLargeRowHeight = 50;
constexpr int kSmallRowHeight = 30;
constexpr int kLargeCaptionWidth = 40;

QPoint roundedPoint(const QPointF &p)
{
    // Halves away from zero, as std::lround does.
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

// Gives the colour as "#rrggbb" text for a style sheet. The value is fixed when the sheet is
// built, so buttons pick up a changed palette at their next rebuild.
QString colourName(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Current, role).name();
}

QString largeStyleSheet()
{
    return QStringLiteral("QToolButton { %1 padding: 1px 4px; font-size: 7pt; }QToolButton:pressed { %2 }"
                          "QToolButton:disabled { border: 1px solid transparent; background: transparent; }")
        .arg(LarkToolbar::raisedStyle(), LarkToolbar::sunkenStyle());
}

QString smallStyleSheet()
{
    // The pressed rule sets just edge colours and background; the 1 px solid border itself comes
    // from the base rule before it.
    return QStringLiteral("QPushButton { %1 padding: 1px 2px; font-size: 7pt; }QPushButton:pressed { %2 }"
                          "QPushButton:disabled { border: 1px solid transparent; background: transparent; }")
        .arg(LarkToolbar::raisedStyle(), LarkToolbar::sunkenStyle());
}

} // namespace

LarkToolbar::LarkToolbar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LarkToolbar"));
    setFixedHeight(kLargeRowHeight);

    // A temporary layout: the stretches push the navigator to the right end until the first
    // rebuild replaces it.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    layout->addStretch(1);
    layout->addStretch(1);
    m_mainLayout = layout;

    m_navigatorContainer = new QWidget(this);
    m_navigatorContainer->setObjectName(QStringLiteral("navigatorContainer"));
    auto *navigatorLayout = new QHBoxLayout(m_navigatorContainer);
    navigatorLayout->setContentsMargins(0, 0, 0, 0);
    navigatorLayout->setSpacing(0);
    m_navigator = new QPushButton(m_navigatorContainer);
    m_navigator->setObjectName(QStringLiteral("navigatorButton"));
    m_navigator->setFixedSize(20, 20);
    m_navigator->setCursor(Qt::PointingHandCursor);
    // Without focus, a click on the toolbar leaves the keyboard focus where the user was working.
    m_navigator->setFocusPolicy(Qt::NoFocus);
    m_navigator->setStyleSheet(
        QStringLiteral("QPushButton { %1 padding: 0px; }QPushButton:pressed { %2 }").arg(raisedStyle(), sunkenStyle()));
    m_navigator->setIconSize(QSize(16, 16));
    // The filter sees the right-button press and move that start a drag.
    m_navigator->installEventFilter(this);
    navigatorLayout->addWidget(m_navigator);
    layout->addWidget(m_navigatorContainer);

    // Needed for the drag and drop handlers below to be called at all.
    setAcceptDrops(true);
    connect(m_navigator, &QPushButton::clicked, this, &LarkToolbar::onNavigatorClicked);
}

LarkToolbar::~LarkToolbar() = default;

// The null icon makes small mode show the caption as text instead.
void LarkToolbar::addButton(const QString &name, const QString &caption, const QString &toolTip)
{
    addButton(name, QIcon(), caption, toolTip);
}

// Appends at the end and rebuilds the whole bar, so adding ten buttons means ten rebuilds. An
// empty tool tip falls back to the caption, which is the one place a small icon button shows its
// name.
void LarkToolbar::addButton(const QString &name, const QIcon &icon, const QString &caption, const QString &toolTip)
{
    ToolbarButton entry;
    entry.idmName = name;
    entry.icon = icon;
    entry.text = caption;
    entry.toolTip = toolTip.isEmpty() ? caption : toolTip;
    m_entries.append(entry);
    rebuildButtons();
}

void LarkToolbar::addSeparator()
{
    ToolbarButton entry;
    entry.separator = true;
    m_entries.append(entry);
    rebuildButtons();
}

// Fixes the height for the current mode: 3 rows take 150 px large or 90 px small. Callers pass at
// least 1 and must set m_largeMode first.
void LarkToolbar::applyRowHeight(int rows)
{
    setFixedHeight(rows * (m_largeMode ? kLargeRowHeight : kSmallRowHeight));
}

void LarkToolbar::setRowCount(int n)
{
    const int rows = n < 1 ? 0 : qMin(n, kMaxRows);
    if (rows == m_rowCount)
        return;
    m_rowCount = rows;
    if (rows > 0) {
        show();
        applyRowHeight(rows);
    } else {
        hide();
    }
    rebuildButtons();
}

void LarkToolbar::setLargeMode(bool on)
{
    if (on == m_largeMode)
        return;
    m_largeMode = on;
    // A hidden toolbar has a row count of 0; it is sized for one row here, to avoid a height of
    // zero, and stays hidden.
    applyRowHeight(qMax(m_rowCount, 1));
    rebuildButtons();
}

void LarkToolbar::setAlignment(ToolbarAlignment a)
{
    if (a == m_alignment)
        return;
    m_alignment = a;
    rebuildButtons();
}

// Sets the state on the current widget alone; the entry does not record it. A rebuild creates
// enabled buttons, so the state has to be applied again after one.
void LarkToolbar::setButtonEnabled(const QString &name, bool enabled)
{
    for (const ToolbarButton &entry : std::as_const(m_entries))
        if (entry.idmName == name) {
            if (entry.widget)
                entry.widget->setEnabled(enabled);
            return;
        }
}

void LarkToolbar::setButtonVisible(const QString &name, bool visible)
{
    for (ToolbarButton &entry : m_entries)
        if (entry.idmName == name) {
            // Stored in the entry as well as the widget, so the choice survives a rebuild and
            // reaches saveSettings().
            entry.visible = visible;
            if (entry.widget)
                entry.widget->setVisible(visible);
            return;
        }
}

bool LarkToolbar::isButtonVisible(const QString &name) const
{
    for (const ToolbarButton &entry : m_entries)
        if (entry.idmName == name)
            return entry.visible;
    return false;
}

void LarkToolbar::setNavigator(const QString &toolTip, const QIcon &icon, QAction *action)
{
    m_navigator->setToolTip(toolTip);
    // A null icon leaves the previous picture in place.
    if (!icon.isNull())
        m_navigator->setIcon(icon);
    if (action && action->isEnabled())
        m_navigatorAction = action;
}

void LarkToolbar::setNavigatorIcon(const QIcon &icon)
{
    m_navigatorIcon = icon;
    m_navigator->setIcon(icon);
    m_navigator->setIconSize(QSize(16, 16));
}

void LarkToolbar::onNavigatorClicked()
{
    // Checked again at the click: the action may have been disabled since it was set, and the
    // QPointer turns null if it was deleted.
    if (m_navigatorAction && m_navigatorAction->isEnabled())
        m_navigatorAction->trigger();
    else
        Q_EMIT navigatorButtonClicked();
}

QFont LarkToolbar::captionFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(7);
    return font;
}

QString LarkToolbar::largeCaption(const QString &text)
{
    // Measured in the font actually resolved, whatever the system put in for the one asked.
    if (QFontMetrics(captionFont()).horizontalAdvance(text) <= kLargeCaptionWidth)
        return text;
    // A single word wider than the limit comes back whole, since a text without spaces is its own
    // first section.
    return text.section(QLatin1Char(' '), 0, 0);
}

// The "border" shorthand must come first: it sets all four sides, and the edge colours after it
// override them. Light top and left edges make the button look raised.
QString LarkToolbar::raisedStyle()
{
    return QStringLiteral("border: 1px solid %1;  border-top-color: %2; border-left-color: %2;  "
                          "border-bottom-color: %3; border-right-color: %3;  background: %4;")
        .arg(colourName(QPalette::Mid), colourName(QPalette::Light), colourName(QPalette::Window),
             colourName(QPalette::Midlight));
}

QString LarkToolbar::sunkenStyle()
{
    return QStringLiteral("border-top-color: %1; border-left-color: %1;  border-bottom-color: %2; "
                          "border-right-color: %2;  background: %3;")
        .arg(colourName(QPalette::Window), colourName(QPalette::Light), colourName(QPalette::Button));
}

// Creates the widget for one entry in the current mode and leaves it to the caller to store it in
// the entry and place it in a row. Large mode gives icon over caption; small mode gives the icon
// alone, or the text when there is no icon.
QWidget *LarkToolbar::buildButtonWidget(const ToolbarButton &entry)
{
    QAbstractButton *button = nullptr;
    if (m_largeMode) {
        auto *tool = new QToolButton(this);
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setIcon(entry.icon);
        tool->setIconSize(QSize(24, 24));
        tool->setAutoRaise(true);
        tool->setText(largeCaption(entry.text));
        tool->setStyleSheet(largeStyleSheet());
        button = tool;
    } else {
        auto *push = new QPushButton(this);
        if (entry.icon.isNull()) {
            push->setText(entry.text);
            push->setFixedHeight(18);
        } else {
            push->setIcon(entry.icon);
            push->setIconSize(QSize(24, 24));
            push->setFixedSize(26, 26);
        }
        push->setFlat(true);
        push->setStyleSheet(smallStyleSheet());
        button = push;
    }
    button->setToolTip(entry.toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setVisible(entry.visible);
    // Lets eventFilter() start the removal drag; left clicks still reach the button.
    button->installEventFilter(this);
    // The name as it is now: the entry itself may be gone by the time of a late click.
    const QString name = entry.idmName;
    connect(button, &QAbstractButton::clicked, this, [this, name] { Q_EMIT buttonClicked(name); });
    return button;
}

// Discards the buttons, separator lines and layout, then lays out m_entries afresh. Widget
// pointers taken from entries() before the call must not be used after it. Hidden entries get a
// widget too and count toward the row split, so showing one later needs no rebuild.
void LarkToolbar::rebuildButtons()
{
    // Deferred: a rebuild can run from inside an event of one of these buttons.
    for (ToolbarButton &entry : m_entries) {
        if (entry.widget) {
            entry.widget->hide();
            // Detaching takes the old button out of the toolbar at once, though its deletion waits
            // for the event loop.
            entry.widget->setParent(nullptr);
            entry.widget->deleteLater();
            entry.widget = nullptr;
        }
    }
    const QList<QFrame *> frames = findChildren<QFrame *>(kSeparatorName, Qt::FindDirectChildrenOnly);
    // The lines have no event filter or connection here, so they can go immediately. They must go
    // before new ones are made under the same name.
    qDeleteAll(frames);
    m_navigatorContainer->setParent(this);
    // A widget holds one layout, so the old one has to be deleted before the new one can be
    // installed. Deleting it frees the nested rows but not the widgets, which belong to the
    // toolbar.
    delete layout();
    m_mainLayout = nullptr;

    QList<QWidget *> buttons;
    QList<int> separatorPositions;
    for (ToolbarButton &entry : m_entries) {
        if (entry.separator) {
            // The position is the number of buttons before the separator: for A, separator, B it
            // is 1, so the line is drawn in front of button 1, which is B.
            separatorPositions.append(int(buttons.size()));
            continue;
        }
        entry.widget = buildButtonWidget(entry);
        buttons.append(entry.widget);
    }

    const int n = int(buttons.size());
    const int rows = qMax(m_rowCount, 1);
    // Division rounded up, so that all buttons fit. 7 buttons in 3 rows give (7 + 2) / 3 = 3, laid
    // out as 3, 3 and 1. With no buttons it is 0.
    const int perRow = (n + rows - 1) / rows;
    auto *vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(2, 1, 2, 1);
    vertical->setSpacing(0);
    int j = 0;
    for (int r = 0; r < rows; ++r) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(1);
        // A stretch in front pushes buttons right, one behind pushes them left, and Center gets
        // both.
        if (m_alignment != ToolbarAlignment::Left)
            row->addStretch(1);
        // j runs on from row to row. The limit stops short rows at the end: 5 buttons in 4 rows go
        // 2, 2, 1 and 0.
        const int end = qMin(j + perRow, n);
        for (; j < end; ++j) {
            // The search does not stop at the first match, because neighbouring separators share a
            // position and each gets its own line.
            for (int position : std::as_const(separatorPositions)) {
                if (position != j)
                    continue;
                auto *line = new QFrame(this);
                line->setObjectName(kSeparatorName);
                line->setFrameShape(QFrame::VLine);
                line->setFrameShadow(QFrame::Sunken);
                line->setFixedWidth(2);
                line->setFixedHeight(m_largeMode ? 42 : 22);
                row->addWidget(line);
            }
            row->addWidget(buttons.at(j));
        }
        if (m_alignment != ToolbarAlignment::Right)
            row->addStretch(1);
        // The navigator goes in after the trailing stretch, so with Left or Center alignment it
        // sits at the far right edge.
        if (r == rows - 1) {
            row->addWidget(m_navigatorContainer);
            m_navigatorContainer->show();
        }
        vertical->addLayout(row);
    }
}

// Draws a translucent likeness of the button in the current mode: icon above caption when large,
// otherwise the caption or the icon alone.
QPixmap LarkToolbar::makeDragPixmap(const QIcon &icon, const QString &caption) const
{
    const QFont font = captionFont();
    const int w = QFontMetrics(font).horizontalAdvance(caption);
    const QPalette palette = QApplication::palette();
    QColor fill = palette.color(QPalette::Current, QPalette::Midlight);
    fill.setAlpha(180);
    QColor border = palette.color(QPalette::Current, QPalette::Mid);
    border.setAlpha(150);
    const QColor textColour(0, 0, 0, 200);

    QSize size;
    // The large image is at least 40 px wide: a 20 px caption gives 28, raised to 40, and the icon
    // then starts at x = (40 - 24) / 2 = 8.
    if (m_largeMode)
        size = QSize(qMax(w + 8, 40), 46);
    else if (icon.isNull())
        size = QSize(w + 8, 20);
    else
        size = QSize(28, 28);
    QPixmap pixmap(size);
    pixmap.fill(fill);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    if (m_largeMode) {
        if (!icon.isNull())
            painter.drawPixmap((size.width() - 24) / 2, 2, icon.pixmap(24, 24));
        painter.setPen(textColour);
        painter.drawText(QRect(0, 28, size.width(), 16), Qt::AlignHCenter, caption);
        painter.setPen(border);
        // An outline is drawn one pixel beyond the rectangle's right and bottom, so corners 2 less
        // than the size put it on the last pixels: 44 lands on row 45 of 46.
        painter.drawRect(QRect(QPoint(0, 0), QPoint(size.width() - 2, 44)));
    } else if (icon.isNull()) {
        painter.setPen(textColour);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, caption);
        painter.setPen(border);
        painter.drawRect(QRect(QPoint(0, 0), QPoint(w + 6, 18)));
    } else {
        painter.drawPixmap(2, 2, icon.pixmap(24, 24));
        painter.setPen(border);
        painter.drawRect(QRect(QPoint(0, 0), QPoint(26, 26)));
    }
    return pixmap;
}

// Starts a drag once the mouse is far enough from the press point and returns whether one ran. On
// true the caller must return without touching members or entries, as the toolbar may be deleted
// and the list changed.
bool LarkToolbar::startDragIfFar(QMouseEvent *event, const QString &mime, const QString &name, const QIcon &icon,
                                 const QString &caption, bool removal)
{
    const QPoint at = roundedPoint(event->position());
    // Distance is the sum of both axes. With a start distance of 10, moving 6 across and 3 down
    // gives 9 and starts nothing; 7 and 3 starts the drag.
    if (qAbs(at.x() - m_pressPosition.x()) + qAbs(at.y() - m_pressPosition.y()) < QApplication::startDragDistance())
        return false;

    const QPixmap image = makeDragPixmap(icon, caption);
    auto *data = new QMimeData;
    data->setData(mime, name.toUtf8());
    // Parented to the toolbar, not the button: a removal deletes the button.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(image);
    // Holds the image by its centre under the pointer.
    drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));

    // The drag runs its own event loop; anything may close or rebuild meanwhile.
    const QPointer<LarkToolbar> self(this);
    const Qt::DropAction result = drag->exec(removal ? Qt::MoveAction : Qt::CopyAction);
    if (!self)
        return true;
    drag->deleteLater();
    // IgnoreAction means that no target took the drag, and for a button this is what counts as
    // removal.
    if (!removal || result != Qt::IgnoreAction)
        return true;

    // Looked up again by name, because the list may have changed while the drag ran.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).idmName != name)
            continue;
        // The button whose drag this was is still inside its own event: delete it later.
        if (QWidget *widget = m_entries.at(i).widget) {
            widget->hide();
            widget->deleteLater();
        }
        m_entries.removeAt(i);
        break;
    }
    // Rebuilt before the signal, so listeners already see the bar without the entry.
    rebuildButtons();
    Q_EMIT buttonRemoved(name);
    return true;
}

// Watches the navigator and the buttons for right-button drags. A press just records the position
// and is passed on; the event is swallowed when a drag has run.
bool LarkToolbar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Must come before the cast below, which is valid for mouse events alone.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    const bool rightPress = type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton;
    const bool rightMove = type == QEvent::MouseMove && (mouse->buttons() & Qt::RightButton);

    if (watched == m_navigator) {
        if (rightPress) {
            // Kept in the coordinates of the pressed widget. Later moves go to that same widget
            // while the button is held, so the two positions can be compared.
            m_pressPosition = roundedPoint(mouse->position());
        } else if (rightMove && m_navigatorAction) {
            // An action without this property has no command name to carry, so no drag starts.
            const QString name = m_navigatorAction->property("IDM_NAME").toString();
            if (!name.isEmpty()) {
                const QString caption = captionWithoutMnemonic(m_navigatorAction->text());
                if (startDragIfFar(mouse, QLatin1String(kCommandMime), name, m_navigatorAction->icon(), caption,
                                   false))
                    return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    for (const ToolbarButton &entry : std::as_const(m_entries)) {
        if (!entry.widget || entry.widget != watched)
            continue;
        if (rightPress) {
            m_pressPosition = roundedPoint(mouse->position());
        } else if (rightMove) {
            // Copies: the entry list changes while the drag runs.
            const QString name = entry.idmName;
            const QIcon icon = entry.icon;
            const QString caption = entry.text;
            if (startDragIfFar(mouse, QLatin1String(kRemoveMime), name, icon, caption, true))
                return true;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Draws a light line along the top and an etched pair at the bottom: at height 50 the darker line
// is on row 48 and the light one on row 49.
void LarkToolbar::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const QPalette palette = QApplication::palette();
    QPainter painter(this);
    const int right = width() - 1;
    painter.setPen(palette.color(QPalette::Current, QPalette::Light));
    painter.drawLine(0, 0, right, 0);
    painter.setPen(palette.color(QPalette::Current, QPalette::Mid));
    painter.drawLine(0, height() - 2, right, height() - 2);
    painter.setPen(palette.color(QPalette::Current, QPalette::Light));
    painter.drawLine(0, height() - 1, right, height() - 1);
}

// Takes command drags alone. A button's own removal drag is refused even over the toolbar, so it
// still ends as IgnoreAction.
void LarkToolbar::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kCommandMime)))
        event->acceptProposedAction();
}

void LarkToolbar::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kCommandMime)))
        event->acceptProposedAction();
}

void LarkToolbar::dropEvent(QDropEvent *event)
{
    // Data of another format reads as empty bytes, so the name is empty and the drop is left
    // unaccepted.
    const QString name = QString::fromUtf8(event->mimeData()->data(QLatin1String(kCommandMime)));
    if (name.isEmpty())
        return;
    // Stays at the end of the list unless a button's middle lies to the right of the drop.
    int insertIndex = int(m_entries.size());
    const int x = int(std::lround(event->position().x()));
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const QWidget *widget = m_entries.at(i).widget;
        // Separators have no widget and hidden buttons have no useful place, so both are passed
        // over, yet they still count in the index. For A, separator, B, a drop just left of B's
        // middle gives 2.
        if (!widget || widget->isHidden())
            continue;
        const QRect g = widget->geometry();
        // For a button from 10 to 35 the middle is 22: x = 21 inserts before it, x = 22 goes on to
        // the next.
        if (x < (g.left() + g.right()) / 2) {
            insertIndex = int(i);
            break;
        }
    }
    event->acceptProposedAction();
    Q_EMIT buttonDropped(name, insertIndex);
}

// Reads the settings into the members directly and applies them in one rebuild, where the setters
// would each do their own. It also skips their "unchanged" test, so a count of 0 hides the toolbar
// even when the member is already 0.
void LarkToolbar::loadSettings(const QString &path)
{
    m_settingsPath = path;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    for (ToolbarButton &entry : m_entries)
        if (!entry.idmName.isEmpty())
            entry.visible = readBoolSetting(settings, entry.idmName, true);
    m_alignment = alignmentFromSetting(settings.value(QStringLiteral("Alignment"), QStringLiteral("Center")));
    m_largeMode = readBoolSetting(settings, QStringLiteral("LargeMode"), false);
    // A count that is not a number reads as 0 and hides the toolbar.
    const int rows = settings.value(QStringLiteral("RowCount"), 1).toInt();
    // The same limits as in setRowCount(): 9 becomes 4 and -2 becomes 0.
    m_rowCount = rows < 1 ? 0 : qMin(rows, kMaxRows);
    settings.endGroup();

    if (m_rowCount > 0) {
        show();
        applyRowHeight(m_rowCount);
    } else {
        hide();
    }
    rebuildButtons();
}

// Returns false when the file could not be written. With no path given and none loaded there is
// nothing to do, which counts as success.
bool LarkToolbar::saveSettings(const QString &path)
{
    const QString target = path.isEmpty() ? m_settingsPath : path;
    if (target.isEmpty())
        return true;
    QSettings settings(target, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    for (const ToolbarButton &entry : std::as_const(m_entries))
        if (!entry.idmName.isEmpty())
            settings.setValue(entry.idmName, boolSettingText(entry.visible));
    settings.setValue(QStringLiteral("Alignment"), alignmentText(m_alignment));
    settings.setValue(QStringLiteral("RowCount"), m_rowCount);
    settings.setValue(QStringLiteral("LargeMode"), boolSettingText(m_largeMode));
    settings.endGroup();
    // Forces the write now, so that status() reports its outcome.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString LarkToolbar::alignmentText(ToolbarAlignment alignment)
{
    switch (alignment) {
    case ToolbarAlignment::Left: return QStringLiteral("Left");
    case ToolbarAlignment::Right: return QStringLiteral("Right");
    default: return QStringLiteral("Center");
    }
}

ToolbarAlignment LarkToolbar::alignmentFromSetting(const QVariant &stored)
{
    const QString text = stored.toString();
    if (text == QLatin1String("Left"))
        return ToolbarAlignment::Left;
    if (text == QLatin1String("Right"))
        return ToolbarAlignment::Right;
    // The flag matters because toInt() gives 0 for a text that is no number, and 0 is Left:
    // without it a word such as "Middle" would read as Left instead of Center.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber && number == int(ToolbarAlignment::Left))
        return ToolbarAlignment::Left;
    if (isNumber && number == int(ToolbarAlignment::Right))
        return ToolbarAlignment::Right;
    return ToolbarAlignment::Center;
}
