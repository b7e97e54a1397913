#include "platform/clipboardentries.h"

#include <QMimeData>

void addNativeClipboardEntries(QMimeData *data, const QByteArray &cfHtml, const QByteArray &rtf)
{
#ifdef Q_OS_WIN
    if (!cfHtml.isEmpty())
        data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"HTML Format\""), cfHtml);
    if (!rtf.isEmpty())
        data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\""), rtf);
#else
    Q_UNUSED(data);
    Q_UNUSED(cfHtml);
    Q_UNUSED(rtf);
#endif
}
