#pragma once

// Shared by the spelling tests of the main window: the process's checker on a small
// word file of the test's own, and a new document of top-level items open in a main
// window.

#include "app/mainwindow.h"
#include "platform/settingspaths.h"
#include "spelling/larkspellchecker.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Settings in the test location of the organization, no user dictionary yet, and the
// checker active on the words (one "word count" line each) written under folder.
inline bool startSpellTests(const char *organization, const QString &folder, const QByteArray &words)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QString::fromLatin1(organization));
    settingsFilePath() = MainWindow::settingsIniPath();
    QFile::remove(MainWindow::settingsIniPath());
    QFile::remove(LarkSpellChecker::userDictionaryPath());
    const QString path = folder + QStringLiteral("/spell/frequency_dictionary_en_82_765.txt");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(words) != words.size())
        return false;
    file.close();
    LarkSpellChecker &checker = LarkSpellChecker::instance();
    checker.setProgramFolder(folder);
    QSignalSpy ready(&checker, &LarkSpellChecker::ready);
    checker.requestLoad();
    return checker.isLoaded() || ready.wait(10000);
}

// A new document at path whose items read texts in outline order (a text starting
// with ">" becomes the first child of the item before it), open in a new main window.
struct SpellWindow
{
    std::unique_ptr<MainWindow> window;
    QString path;
    QList<LarkGid> gids;

    bool open(const QString &file, const QStringList &texts)
    {
        window.reset();
        gids.clear();
        path = file;
        {
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            LarkGid last = 0;
            for (const QString &t : texts) {
                last = t.startsWith(QLatin1Char('>'))
                    ? d.insertItem(last, LarkDocument::InsertPlace::FirstChild, t.mid(1))
                    : d.insertItem(0, LarkDocument::InsertPlace::After, t);
                if (!last)
                    return false;
                gids.append(last);
            }
        }
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->openFile(path);
        return window->activeFileWindow() != nullptr;
    }

    LarkFileWindow *files() const { return window->activeFileWindow(); }
    LarkDocument *document() const { return files()->document(); }
    QString text(int i) const { return document()->model().item(gids.at(i))->text; }
};
