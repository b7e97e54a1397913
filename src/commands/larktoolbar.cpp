#include "commands/larktoolbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVariant>

LarkToolbar::LarkToolbar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("LarkToolbar"));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 1, 2, 1);
    m_layout->setSpacing(1);

    m_navigator = new QPushButton(this);
    m_navigator->setObjectName(QStringLiteral("navigatorButton"));
    m_navigator->setFixedSize(20, 20);
    m_navigator->setIconSize(QSize(16, 16));
    m_navigator->setFlat(true);
    connect(m_navigator, &QPushButton::clicked, this, [this] {
        if (m_navigatorAction && m_navigatorAction->isEnabled())
            m_navigatorAction->trigger();
        else
            Q_EMIT navigatorButtonClicked();
    });
    m_layout->addWidget(m_navigator);
    m_layout->addStretch();
    setRowCount(1);
}

int LarkToolbar::rowHeight() const
{
    return m_largeMode ? 32 : 24;
}

void LarkToolbar::setButtons(const QStringList &commandNames, const ActionLookup &lookup)
{
    qDeleteAll(m_items);
    m_items.clear();
    m_buttons.clear();
    m_names = commandNames;

    // Everything goes in front of the trailing stretch.
    int at = m_layout->count() - 1;
    for (const QString &name : commandNames) {
        QWidget *item = nullptr;
        if (name == QLatin1String("---")) {
            auto *line = new QFrame(this);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            item = line;
        } else {
            auto *button = new QToolButton(this);
            button->setAutoRaise(true);
            button->setIconSize(QSize(16, 16));
            if (name == QLatin1String("VIEW_ALL")) {
                button->setText(QStringLiteral("*"));
                button->setToolTip(tr("View all items"));
                connect(button, &QToolButton::clicked, this, &LarkToolbar::viewAllClicked);
            } else if (QAction *action = lookup ? lookup(name) : nullptr) {
                button->setDefaultAction(action);
            } else {
                button->setText(name);
                button->setEnabled(false);
            }
            m_buttons.insert(name, button);
            item = button;
        }
        m_layout->insertWidget(at++, item);
        m_items.append(item);
    }
}

void LarkToolbar::setRowCount(int rows)
{
    m_rowCount = qBound(0, rows, 4);
    if (m_rowCount == 0) {
        hide();
        return;
    }
    setFixedHeight(m_rowCount * rowHeight() + 2);
    show();
}

bool LarkToolbar::saveSettings(const QString &path) const
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Toolbar"));
    settings.setValue(QStringLiteral("LargeMode"), m_largeMode ? QStringLiteral("1") : QStringLiteral("0"));
    settings.setValue(QStringLiteral("Alignment"), alignmentText(m_alignment));
    settings.setValue(QStringLiteral("RowCount"), m_rowCount);
    settings.endGroup();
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
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber && number == int(ToolbarAlignment::Left))
        return ToolbarAlignment::Left;
    if (isNumber && number == int(ToolbarAlignment::Right))
        return ToolbarAlignment::Right;
    return ToolbarAlignment::Center;
}

void LarkToolbar::setCommandEnabled(const QString &commandName, bool enabled)
{
    // A button standing for a command action shows that action's state, which the
    // main window sets (a command the program cannot run yet stays disabled).
    if (QToolButton *button = m_buttons.value(commandName); button && !button->defaultAction())
        button->setEnabled(enabled);
}

void LarkToolbar::setNavigatorHint(const QString &text, const QIcon &icon, QAction *action)
{
    // A menu closing clears the hint with an empty text: the last command stays.
    if (text.isEmpty() && !action)
        return;
    m_navigator->setToolTip(text);
    if (!icon.isNull())
        m_navigator->setIcon(icon);
    if (action && action->isEnabled())
        m_navigatorAction = action;
}
