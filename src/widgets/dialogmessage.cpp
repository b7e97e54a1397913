#include "widgets/dialogmessage.h"

#include "platform/settingspaths.h"
#include "platform/settingstext.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const QString kSuppressedGroup = QStringLiteral("SuppressedAlerts");

QStyle::StandardPixmap standardIcon(int icon)
{
    switch (icon) {
    case DialogMessage::Warning:
        return QStyle::SP_MessageBoxWarning;
    case DialogMessage::Critical:
        return QStyle::SP_MessageBoxCritical;
    case DialogMessage::Question:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

DialogMessage::DialogMessage(int icon, const QString &title, const QString &text, int buttons,
                             QWidget *parent, const QString &alertId)
    : QDialog(parent)
    , m_alertId(alertId)
{
    setWindowTitle(title);
    setMinimumWidth(300);

    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setSpacing(12);

    if (icon != NoIcon) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setObjectName(QStringLiteral("iconLabel"));
        iconLabel->setPixmap(style()->standardIcon(standardIcon(icon), nullptr, this).pixmap(32, 32));
        mainLayout->addWidget(iconLabel, 0, Qt::AlignTop);
    }

    auto *column = new QVBoxLayout;

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setOpenExternalLinks(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setReadOnly(true);
    bool rich = false;
    const QString shown = displayText(text, &rich);
    if (rich)
        m_text->setHtml(shown);
    else
        m_text->setPlainText(shown);
    m_text->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Short texts get a small area, long ones at most 300 pixels and a scroll bar.
    // The text keeps the width it is measured at, and it is measured on a copy: the
    // browser's own document follows the widget's width, which no layout has set yet.
    constexpr int textWidth = 340;
    m_text->setFixedWidth(textWidth);
    QTextDocument probe;
    probe.setDefaultFont(m_text->font());
    probe.setDocumentMargin(m_text->document()->documentMargin());
    if (rich)
        probe.setHtml(shown);
    else
        probe.setPlainText(shown);
    probe.setTextWidth(textWidth);
    m_text->setFixedHeight(qBound(30, int(probe.size().height()) + 4, 300));
    column->addWidget(m_text, 1);

    if (!m_alertId.isEmpty()) {
        m_suppress = new QCheckBox(tr("Don't show this alert again"), this);
        m_suppress->setObjectName(QStringLiteral("suppressCheck"));
        column->addWidget(m_suppress);
    }

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    struct ButtonSpec {
        int flag;
        QString text;
        bool accepts;
    };
    const ButtonSpec specs[] = {
        {Ok, tr("&OK"), true},
        {Yes, tr("&Yes"), true},
        {No, tr("&No"), false},
        {Cancel, tr("&Cancel"), false},
    };
    const int defaultFlag = (buttons & Ok) ? Ok : ((buttons & Yes) ? Yes : 0);
    for (const ButtonSpec &spec : specs) {
        if (!(buttons & spec.flag))
            continue;
        auto *button = new QPushButton(spec.text, this);
        button->setFixedWidth(75);
        // Only OK (or Yes without OK) answers Return; a Cancel-only box has no default.
        button->setAutoDefault(false);
        button->setDefault(spec.flag == defaultFlag);
        const int flag = spec.flag;
        const bool accepts = spec.accepts;
        connect(button, &QPushButton::clicked, this, [this, flag, accepts] {
            m_clickedButton = flag;
            if (accepts)
                accept();
            else
                reject();
        });
        buttonRow->addWidget(button);
        m_buttons.append({spec.flag, button});
    }
    column->addLayout(buttonRow);
    mainLayout->addLayout(column, 1);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    adjustSize();
    setFixedSize(size());
}

DialogMessage::~DialogMessage() = default;

void DialogMessage::setDefaultButton(int button)
{
    bool found = false;
    for (const auto &[flag, widget] : std::as_const(m_buttons))
        found = found || flag == button;
    if (!found)
        return;
    for (const auto &[flag, widget] : std::as_const(m_buttons)) {
        widget->setDefault(flag == button);
        if (flag == button)
            widget->setFocus();
    }
}

void DialogMessage::accept()
{
    if (m_suppress && m_suppress->isChecked() && !m_alertId.isEmpty()) {
        std::unique_ptr<QSettings> settings = openMainSettings();
        settings->beginGroup(kSuppressedGroup);
        settings->setValue(alertSettingsKey(m_alertId), true);
        settings->endGroup();
        // Other writers of the same file open it afresh and must see the choice.
        settings->sync();
    }
    QDialog::accept();
}

QString DialogMessage::alertSettingsKey(const QString &alertId)
{
    QString key = alertId;
    key.replace(QLatin1Char('\\'), QLatin1Char('|'));
    key.replace(QLatin1Char('/'), QLatin1Char('|'));
    return key;
}

bool DialogMessage::isSuppressed(const QString &alertId)
{
    if (alertId.isEmpty())
        return false;
    std::unique_ptr<QSettings> settings = openMainSettings();
    return readBoolSetting(*settings, kSuppressedGroup + QLatin1Char('/') + alertSettingsKey(alertId), false);
}

bool DialogMessage::restoreAllAlerts()
{
    std::unique_ptr<QSettings> settings = openMainSettings();
    settings->remove(kSuppressedGroup);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

int DialogMessage::suppressedAlertCount()
{
    std::unique_ptr<QSettings> settings = openMainSettings();
    settings->beginGroup(kSuppressedGroup);
    int count = 0;
    // A key written as false by hand suppresses nothing, as isSuppressed() reads it.
    for (const QString &key : settings->childKeys())
        if (readBoolSetting(*settings, key, false))
            ++count;
    settings->endGroup();
    return count;
}

int DialogMessage::run(int icon, QWidget *parent, const QString &title, const QString &text,
                       int buttons, const QString &alertId, int suppressedResult)
{
    if (isSuppressed(alertId))
        return suppressedResult;
    DialogMessage dialog(icon, title, text, buttons, parent, alertId);
    dialog.exec();
    return dialog.clickedButton();
}

int DialogMessage::information(QWidget *parent, const QString &title, const QString &text, int buttons,
                               const QString &alertId)
{
    return run(Information, parent, title, text, buttons, alertId, Ok);
}

int DialogMessage::warning(QWidget *parent, const QString &title, const QString &text, int buttons,
                           const QString &alertId)
{
    return run(Warning, parent, title, text, buttons, alertId, Ok);
}

int DialogMessage::critical(QWidget *parent, const QString &title, const QString &text, int buttons,
                            const QString &alertId)
{
    return run(Critical, parent, title, text, buttons, alertId, Ok);
}

int DialogMessage::question(QWidget *parent, const QString &title, const QString &text, int buttons,
                            const QString &alertId)
{
    return run(Question, parent, title, text, buttons, alertId, Yes);
}

QString DialogMessage::escaped(const QString &outsideText)
{
    QString text = outsideText.toHtmlEscaped();
    // toHtmlEscaped leaves the apostrophe alone; an attribute quoted with it must not end.
    text.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return text;
}

QString DialogMessage::displayText(const QString &text, bool *rich)
{
    // The toolkit's own test takes a "&lt;" in the first line for markup; look for
    // markup of the message itself with the entities of escaped outside text left out.
    static const QRegularExpression entity(QStringLiteral("&(lt|gt|amp|quot|#39);"));
    QString probe = text;
    probe.remove(entity);
    if (Qt::mightBeRichText(probe)) {
        if (rich)
            *rich = true;
        return text;
    }
    // Escaped outside text in an otherwise plain message: show it as rich text so the
    // entities read as the characters they stand for, keeping the message's line breaks.
    if (probe.size() != text.size()) {
        if (rich)
            *rich = true;
        QString html = text;
        html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        // Rich text folds runs of spaces into one; the message's own spacing stays.
        static const QRegularExpression spaceAfterSpace(QStringLiteral("(?<= ) "));
        html.replace(spaceAfterSpace, QStringLiteral("&nbsp;"));
        return html;
    }
    if (rich)
        *rich = false;
    return text;
}
