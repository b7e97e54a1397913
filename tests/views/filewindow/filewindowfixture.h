#pragma once

// A real document file in a temporary folder for the file window's tests: made
// by the document layer, then given the notepads and view-state keys a test
// needs before the window opens it.

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sqlite3.h>

inline LarkNotepad makeNotepad(int id, const QString &name, const QList<quint64> &folders = {}, bool visible = true)
{
    LarkNotepad n(name, QColor(), -1);
    n.id = id;
    n.folderGids = folders;
    n.visible = visible;
    return n;
}

struct DocumentFile
{
    QTemporaryDir dir;
    QString path;

    explicit DocumentFile(const QString &name = QStringLiteral("doc.lkb"))
    {
        path = dir.filePath(name);
        LarkDocument doc;
        QString error;
        if (!doc.createNew(path, QStringLiteral("en"), &error))
            qFatal("cannot create %s: %s", qPrintable(path), qPrintable(error));
        doc.close();
    }

    // Forgets which notepad was active, as files written before the program
    // kept it do.
    void forgetActiveNotepad() const
    {
        LarkDocument doc;
        QVERIFY(doc.open(path));
        QVERIFY(sqlite3_exec(LarkDocumentAccess::db(doc).connection(), "DELETE FROM metadata WHERE key LIKE 'LastActiveNotepad%'",
                             nullptr, nullptr, nullptr)
                == SQLITE_OK);
        doc.close();
    }

    // Replaces the file's notepads; the one a new document opens on is no
    // longer among them, so which was active is forgotten too.
    void setNotepads(const QList<LarkNotepad> &notepads) const
    {
        {
            LarkDocument doc;
            QVERIFY(doc.open(path));
            QVERIFY(doc.saveNotepads(notepads));
            doc.close();
        }
        forgetActiveNotepad();
    }

    void setMetadata(const QList<QPair<QString, QString>> &rows) const
    {
        LarkDocument doc;
        QVERIFY(doc.open(path));
        for (const auto &[key, value] : rows)
            QVERIFY(LarkDocumentAccess::db(doc).setMetadata(key, value));
        doc.close();
    }

    QString metadata(const QString &key) const
    {
        LarkDocument doc;
        if (!doc.open(path))
            return QStringLiteral("<cannot open>");
        const QString value = LarkDocumentAccess::db(doc).getMetadata(key);
        doc.close();
        return value;
    }

    QList<LarkNotepad> storedNotepads() const
    {
        LarkDocument doc;
        if (!doc.open(path))
            return {};
        QList<LarkNotepad> list = doc.loadNotepads();
        doc.close();
        return list;
    }

    // A shown window with the file open and its view state loaded.
    std::unique_ptr<LarkFileWindow> openWindow(bool load = true) const
    {
        auto window = std::make_unique<LarkFileWindow>();
        window->resize(900, 600);
        window->show();
        QString error;
        if (!window->openFile(path, &error))
            qFatal("cannot open %s: %s", qPrintable(path), qPrintable(error));
        if (load)
            window->loadViewState();
        return window;
    }
};

inline QStringList namesOf(const QList<LarkNotepad> &notepads)
{
    QStringList names;
    for (const LarkNotepad &n : notepads)
        names << n.name;
    return names;
}
