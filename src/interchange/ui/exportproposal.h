#pragma once

#include "views/filewindow/larkfilewindow.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

// The file named after the document, in its folder, with suffix after the
// name ("_sync.lkb", ".md").
inline QString besideDocument(const QString &documentPath, const QString &suffix)
{
    const QFileInfo info(documentPath);
    return info.absoluteDir().filePath(info.completeBaseName() + suffix);
}

// The file an export proposes: beside the document, named after it, with the
// export's extension; a window without a file proposes the bare fallback
// name. title is the document's name, empty without a file.
struct ExportProposal
{
    QString path;
    QString title;
};

inline ExportProposal proposeExportBeside(const LarkFileWindow *window, const QString &fallback,
                                          const QString &extension)
{
    ExportProposal p{fallback, QString()};
    const QString file = window->filePath();
    if (file.isEmpty())
        return p;
    p.title = QFileInfo(file).completeBaseName();
    p.path = besideDocument(file, extension);
    return p;
}
