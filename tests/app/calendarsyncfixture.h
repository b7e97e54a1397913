#pragma once

// Shared by the calendar sync tests of the main window: fresh settings files and sync
// log, a keyring in memory, a new document and a stand-in for the calendar service.

#include "app/mainwindow.h"
#include "platform/secretstore.h"
#include "storage/larkdocument.h"
#include "support/oauthstandin.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

struct CalendarSyncFixture
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<OAuthStandIn> standIn;
    MemorySecretStore *keyring = nullptr;
    QString path;

    // False when the document could not be made or the stand-in could not listen.
    bool setUp()
    {
        QFile::remove(MainWindow::settingsIniPath());
        QFile::remove(MainWindow::apisIniPath());
        QFile::remove(MainWindow::calendarSyncLogPath());
        auto store = std::make_unique<MemorySecretStore>();
        keyring = store.get();
        installSecretStore(std::move(store));
        dir = std::make_unique<QTemporaryDir>();
        path = dir->filePath(QStringLiteral("sync.lkb"));
        LarkDocument document;
        standIn = std::make_unique<OAuthStandIn>();
        return document.createNew(path, QStringLiteral("en")) && standIn->start();
    }

    void tearDown()
    {
        standIn.reset();
        dir.reset();
    }
};
