#include "cloudsync/ui/dialoggoogleoauth.h"

#include "cloudsync/calendarendpoints.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit *lineEdit(QWidget *parent, const QString &name, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

QVBoxLayout *page(QTabWidget *tabs, const QString &title)
{
    auto *widget = new QWidget(tabs);
    tabs->addTab(widget, title);
    return new QVBoxLayout(widget);
}

} // namespace

DialogGoogleOAuth::DialogGoogleOAuth(const QString &googleClientId, const QString &googleClientSecret,
                                     const QString &office365ClientId, const QString &office365ClientSecret,
                                     const QString &icloudUserName, const QString &icloudAppPassword,
                                     const QString &icloudServerUrl, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Calendar Login Settings"));
    setMinimumWidth(560);
    auto *layout = new QVBoxLayout(this);

    auto *intro = new QLabel(tr("Enter calendar provider login settings."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("providerTabs"));
    layout->addWidget(tabs);

    // Google
    QVBoxLayout *google = page(tabs, tr("Google"));
    auto *googleForm = new QFormLayout;
    m_googleClientId = lineEdit(this, QStringLiteral("googleClientId"), googleClientId);
    m_googleClientSecret = lineEdit(this, QStringLiteral("googleClientSecret"), googleClientSecret);
    googleForm->addRow(tr("Client ID:"), m_googleClientId);
    googleForm->addRow(tr("Client secret:"), m_googleClientSecret);
    googleForm->addRow(tr("Redirect URI:"), copyField(&m_googleRedirect, QStringLiteral("googleRedirect")));
    googleForm->addRow(tr("Authorized JavaScript origin:"), copyField(&m_googleOrigin, QStringLiteral("googleOrigin")));
    google->addLayout(googleForm);
    google->addStretch();

    // Office 365
    QVBoxLayout *office = page(tabs, tr("Office 365"));
    office->addWidget(new QLabel(tr("Use an Azure App Registration with Microsoft Graph Calendar permissions."), this));
    auto *officeForm = new QFormLayout;
    m_office365ClientId = lineEdit(this, QStringLiteral("office365ClientId"), office365ClientId);
    m_office365ClientSecret = lineEdit(this, QStringLiteral("office365ClientSecret"), office365ClientSecret);
    officeForm->addRow(tr("Application/client ID:"), m_office365ClientId);
    officeForm->addRow(tr("Client secret:"), m_office365ClientSecret);
    officeForm->addRow(tr("Redirect URI:"), copyField(&m_office365Redirect, QStringLiteral("office365Redirect")));
    office->addLayout(officeForm);
    office->addStretch();

    // Apple iCloud
    QVBoxLayout *icloud = page(tabs, tr("Apple iCloud"));
    auto *icloudNote = new QLabel(tr("iCloud Calendar uses CalDAV and requires an Apple app-specific password."), this);
    icloudNote->setWordWrap(true);
    icloud->addWidget(icloudNote);
    auto *icloudForm = new QFormLayout;
    m_icloudUserName = lineEdit(this, QStringLiteral("icloudUserName"), icloudUserName);
    m_icloudAppPassword = lineEdit(this, QStringLiteral("icloudAppPassword"), icloudAppPassword);
    m_icloudServerUrl = lineEdit(this, QStringLiteral("icloudServerUrl"),
                                 icloudServerUrl.isEmpty() ? defaultICloudServerUrl() : icloudServerUrl);
    icloudForm->addRow(tr("Apple ID:"), m_icloudUserName);
    icloudForm->addRow(tr("App-specific password:"), m_icloudAppPassword);
    icloudForm->addRow(tr("CalDAV server:"), m_icloudServerUrl);
    icloud->addLayout(icloudForm);
    icloud->addStretch();

    auto *row = new QHBoxLayout;
    m_showSecrets = new QCheckBox(tr("Show secrets/passwords"), this);
    m_showSecrets->setObjectName(QStringLiteral("showSecrets"));
    auto *clearLinks = new QPushButton(tr("Clear Calendar Sync &Links..."), this);
    clearLinks->setObjectName(QStringLiteral("clearLinks"));
    clearLinks->setAutoDefault(false);
    row->addWidget(m_showSecrets);
    row->addStretch();
    row->addWidget(clearLinks);
    layout->addLayout(row);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);

    setRedirectAddresses(loopbackRedirectUri(6100), loopbackRedirectUri(6101));
    setSecretsShown(false);
    // Typing starts in the first value, not on the tab bar.
    m_googleClientId->setFocus();

    connect(m_showSecrets, &QCheckBox::toggled, this, &DialogGoogleOAuth::setSecretsShown);
    connect(clearLinks, &QPushButton::clicked, this, &DialogGoogleOAuth::clearCalendarSyncLinksRequested);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QWidget *DialogGoogleOAuth::copyField(QLineEdit **edit, const QString &name)
{
    auto *field = new QWidget(this);
    auto *row = new QHBoxLayout(field);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    *edit = lineEdit(field, name, QString());
    (*edit)->setReadOnly(true);
    auto *copy = new QToolButton(field);
    copy->setObjectName(name + QStringLiteral("Copy"));
    copy->setText(tr("Copy"));
    row->addWidget(*edit, 1);
    row->addWidget(copy);
    QLineEdit *target = *edit;
    connect(copy, &QToolButton::clicked, target, [target] {
        target->selectAll();
        target->copy();
    });
    return field;
}

void DialogGoogleOAuth::setRedirectAddresses(const QString &google, const QString &office365)
{
    m_googleRedirect->setText(google);
    m_googleOrigin->setText(google);
    m_office365Redirect->setText(office365);
}

void DialogGoogleOAuth::setSecretsShown(bool shown)
{
    const QLineEdit::EchoMode mode = shown ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit *secret : {m_googleClientSecret, m_office365ClientSecret, m_icloudAppPassword})
        secret->setEchoMode(mode);
}

QString DialogGoogleOAuth::googleClientId() const
{
    return m_googleClientId->text().trimmed();
}

QString DialogGoogleOAuth::googleClientSecret() const
{
    return m_googleClientSecret->text().trimmed();
}

QString DialogGoogleOAuth::office365ClientId() const
{
    return m_office365ClientId->text().trimmed();
}

QString DialogGoogleOAuth::office365ClientSecret() const
{
    return m_office365ClientSecret->text().trimmed();
}

QString DialogGoogleOAuth::icloudUserName() const
{
    return m_icloudUserName->text().trimmed();
}

QString DialogGoogleOAuth::icloudAppPassword() const
{
    return m_icloudAppPassword->text().trimmed();
}

QString DialogGoogleOAuth::icloudServerUrl() const
{
    return m_icloudServerUrl->text().trimmed();
}
