#pragma once

// What the OAuth client tests share: a settings file in a folder of its own that points
// the Google provider at a stand-in, a store in memory and a fixed clock.

#include "cloudsync/calendarendpoints.h"
#include "cloudsync/oauthcalendarclientbase.h"
#include "platform/secretstore.h"
#include "support/oauthstandin.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

struct ClientFixture
{
    QTemporaryDir dir;
    OAuthStandIn standIn;
    MemorySecretStore store;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC);

    QString path() const { return dir.filePath(QStringLiteral("larkspan_apis.ini")); }

    // Starts the stand-in and writes the addresses; false when it could not listen.
    bool start(const QString &group = QStringLiteral("Google"))
    {
        if (!standIn.start())
            return false;
        pointAt(group, standIn.url(QStringLiteral("/auth")), standIn.url(QStringLiteral("/token")));
        return true;
    }

    void pointAt(const QString &group, const QString &authorization, const QString &token)
    {
        QSettings file(path(), QSettings::IniFormat);
        file.setValue(group + QStringLiteral("/AuthorizationEndpoint"), authorization);
        file.setValue(group + QStringLiteral("/TokenEndpoint"), token);
        file.setValue(group + QStringLiteral("/LoopbackPort"), 0);
    }

    void setFileValue(const QString &key, const QVariant &value)
    {
        QSettings file(path(), QSettings::IniFormat);
        file.setValue(key, value);
    }

    QVariant fileValue(const QString &key) const
    {
        const QSettings file(path(), QSettings::IniFormat);
        return file.value(key);
    }

    QByteArray fileText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<OAuthCalendarClientBase> client(const QString &secret = QString(),
                                                    const OAuthProviderConfig *config = nullptr)
    {
        const OAuthProviderConfig provider = config ? *config : googleProviderConfig(path());
        auto c = std::make_unique<OAuthCalendarClientBase>(provider, path(), QStringLiteral("client-1"), secret, &store);
        c->setClock([this] { return now; });
        c->setBrowserOpener([](const QUrl &) { return false; });
        return c;
    }

    static QStringList names(const QList<std::pair<QString, QString>> &form)
    {
        QStringList list;
        for (const auto &pair : form)
            list.append(pair.first);
        return list;
    }
};
