/*
 * Offers a phone number to other programs through four buttons that share one number box. The two
 * link buttons close the dialog, while the Twilio and copy buttons leave it open and report in the
 * status line.
 */
#include "app/dialogphonedial.h"

#include "app/desktopservices.h"
#include "widgets/inputdialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

DialogPhoneDial::DialogPhoneDial(const QString &name, const QString &number, QWidget *parent)
    : QDialog(parent)
    , m_name(name)
{
    setWindowTitle(tr("Dial / Send \u2014 %1").arg(name));
    setMinimumWidth(320);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Number:"), this));
    m_number = new QLineEdit(number, this);
    m_number->setObjectName(QStringLiteral("number"));
    row->addWidget(m_number, 1);
    layout->addLayout(row);

    // Turning autoDefault off keeps Enter in the number box from pressing one of these buttons,
    // which a dialog would otherwise do.
    const auto button = [this, layout](const QString &text, const QString &tip, auto action) {
        auto *b = new QPushButton(text, this);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, action);
    };
    button(tr("Dial (tel://)"), tr("Open default phone app via tel:// URI"), [this] { openLink(QStringLiteral("tel:")); });
    button(tr("Send SMS (sms://)"), tr("Open default SMS app via sms:// URI"),
           [this] { openLink(QStringLiteral("sms:")); });
    button(tr("Send via Twilio..."), tr("Send SMS via Twilio API (requires config)"), [this] { sendViaTwilio(); });
    button(tr("Copy to Clipboard"), tr("Copy number to clipboard"), [this] { copyToClipboard(); });

    m_status = new QLabel(this);
    m_status->setStyleSheet(QStringLiteral("color: #606060; padding: 2px;"));
    layout->addWidget(m_status);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);

    // The default asks in a dialog; callers may replace the function after construction. The
    // message counts only when it returns true.
    askMessage = [](QWidget *parent, const QString &label, QString *message) {
        bool ok = false;
        *message = getMultiLineText(parent, tr("Twilio SMS"), label, QString(), &ok);
        return ok;
    };
}

// The scheme comes with its colon, so "tel:" and "5550100" make "tel:5550100". An empty number
// opens nothing, but the dialog is still accepted.
void DialogPhoneDial::openLink(const QString &scheme)
{
    const QString number = m_number->text();
    // The number goes as typed; the tolerant parse escapes the blanks between digit groups.
    if (!number.isEmpty())
        openExternalUrl(QUrl(scheme + number, QUrl::TolerantMode));
    accept();
}

// An empty number, a cancelled question or an empty message ends it early and leaves the status
// line unchanged.
void DialogPhoneDial::sendViaTwilio()
{
    const QString number = m_number->text();
    if (number.isEmpty() || !askMessage)
        return;
    QString message;
    // Both values go into one arg call, so a "%2" within the name is not taken for a placeholder.
    if (!askMessage(this, tr("Message to %1 (%2):").arg(m_name, number), &message) || message.isEmpty())
        return;
    // Nothing is sent: the program has no account settings for the service.
    m_status->setText(tr("Twilio SMS requires API keys \u2014 configure in Tools > Options > Online APIs"));
}

// An empty number leaves the clipboard and the status line as they were.
void DialogPhoneDial::copyToClipboard()
{
    const QString number = m_number->text();
    if (number.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(number);
    m_status->setText(tr("Copied: %1").arg(number));
}
