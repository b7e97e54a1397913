#include "app/itemmail.h"

#include "model/larkmodel.h"

QUrl itemMailUrl(const LarkModel &model, LarkGid gid)
{
    const LarkNode *item = model.item(gid);
    if (!item)
        return QUrl();
    QString body = item->text + QStringLiteral("\n\n");
    for (LarkGid folderGid : model.foldersInOutlineOrder()) {
        const QVariant value = item->folderValues.value(folderGid);
        const LarkFolder *folder = model.folder(folderGid);
        if (value.isNull() || !folder)
            continue;
        body += folder->name + QStringLiteral(": ") + value.toString() + QLatin1Char('\n');
    }
    // Every character outside the unreserved set is escaped, so "&", "=", "+" and line
    // breaks in the texts reach the mail program as they are.
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QUrl url(QStringLiteral("mailto:"));
    url.setQuery(QStringLiteral("subject=%1&body=%2").arg(encoded(item->text), encoded(body)), QUrl::StrictMode);
    return url;
}
