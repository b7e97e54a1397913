#pragma once

#include "views/filewindow/larkfilewindow.h"

#include <QFileInfo>
#include <QString>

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
    const QFileInfo info(file);
    p.title = info.completeBaseName();
    p.path = info.absolutePath() + QLatin1Char('/') + p.title + extension;
    return p;
}
