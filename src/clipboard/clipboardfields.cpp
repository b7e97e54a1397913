/*
 * Describes a document's folders in JSON on copy, and on paste works out which target folder
 * stands for each source folder. Both sides build descriptors with folderDescriptor and compare
 * them for equality, so whatever fieldsFolderObject puts in decides what counts as the same
 * folder. The hash of the item block ties the two clipboard entries together, and the document id
 * selects between matching by gid and matching by description.
 */
#include "clipboard/clipboardfields.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QSet>
#include <QUuid>

namespace {

constexpr char kFieldsIdProperty[] = "clipboardDocumentId";

QJsonObject fieldsFolderObject(const LarkFolder &folder)
{
    QJsonArray choices;
    for (const QString &choice : folder.popupChoices)
        choices.append(choice);
    QJsonObject object{
        {QStringLiteral("name"), folder.name},
        {QStringLiteral("type"), int(folder.type)},
        {QStringLiteral("system"), folder.system},
        {QStringLiteral("choices"), choices},
    };
    // Only system folders carry their gid. For the others it is left out, so equal folders in two
    // documents can match although their gids differ. It is a string because a JSON number may
    // lose digits above 2^53.
    if (folder.system)
        object.insert(QStringLiteral("gid"), QString::number(folder.gid));
    return object;
}

} // namespace

QString documentClipboardId(LarkDocument *document)
{
    if (!document)
        return QString();
    QString id = document->property(kFieldsIdProperty).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithBraces).toLower();
        document->setProperty(kFieldsIdProperty, id);
    }
    return id;
}

QJsonArray folderDescriptor(const LarkModel &model, LarkGid folder)
{
    QJsonArray descriptor;
    QSet<LarkGid> visited;
    // Walks from the folder to its parents until gid 0, a gid without a folder or a repeat. Folder
    // 12 under folder 5 gives the object of 12, then that of 5, so moving or renaming a parent
    // changes the descriptor of its children too.
    for (LarkGid gid = folder; gid != 0 && !visited.contains(gid);) {
        const LarkFolder *f = model.folder(gid);
        if (!f)
            break;
        visited.insert(gid);
        descriptor.append(fieldsFolderObject(*f));
        gid = f->par;
    }
    return descriptor;
}

QByteArray clipboardBlockHash(const QByteArray &block)
{
    return QCryptographicHash::hash(block, QCryptographicHash::Sha256).toHex();
}

QByteArray buildClipboardFieldsDocument(const LarkModel &model, const QString &documentId, const QByteArray &block)
{
    QJsonObject fields;
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        fields.insert(QString::number(it.key()), folderDescriptor(model, it.key()));
    const QJsonObject root{
        {QStringLiteral("document"), documentId},
        {QStringLiteral("fields"), fields},
        {QStringLiteral("sha256"), QString::fromLatin1(clipboardBlockHash(block))},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QByteArray buildClipboardFieldsDocument(LarkDocument *document, const QByteArray &block)
{
    return buildClipboardFieldsDocument(document->model(), documentClipboardId(document), block);
}

FolderMap mapClipboardFolders(const LarkModel &target, const QString &targetDocumentId, const QByteArray &fields,
                              const QByteArray &block)
{
    FolderMap map;
    const QJsonObject root = QJsonDocument::fromJson(fields).object();
    // Missing or unreadable JSON gives an empty root, whose empty "sha256" cannot equal 64 digits,
    // so that case returns here as well.
    if (root.value(QStringLiteral("sha256")).toString() != QString::fromLatin1(clipboardBlockHash(block)))
        return map;
    const bool sameDocument = root.value(QStringLiteral("document")).toString() == targetDocumentId;
    const QJsonObject described = root.value(QStringLiteral("fields")).toObject();

    // Another document's folders are described once, not once per copied folder.
    QList<QPair<LarkGid, QJsonArray>> candidates;
    if (!sameDocument) {
        candidates.reserve(target.folders.size());
        for (auto it = target.folders.cbegin(); it != target.folders.cend(); ++it)
            if (it->type != LarkFolder::Lookup)
                candidates.append({it.key(), folderDescriptor(target, it.key())});
    }

    for (auto it = described.constBegin(); it != described.constEnd(); ++it) {
        bool ok = false;
        const LarkGid source = it.key().toULongLong(&ok);
        const QJsonArray descriptor = it.value().toArray();
        if (!ok || descriptor.isEmpty())
            continue;
        if (sameDocument) {
            // Within one document the gid names the folder, so twins are no problem. A folder
            // changed since the copy, for instance by a rename, gets no entry.
            if (folderDescriptor(target, source) == descriptor)
                map.insert(source, source);
            continue;
        }
        LarkGid match = 0;
        int matches = 0;
        // Only a single match counts. If two target folders have the same descriptor the choice
        // would be arbitrary, so the source folder stays unmapped, and the search can stop at the
        // second hit.
        for (const auto &candidate : std::as_const(candidates)) {
            if (candidate.second == descriptor) {
                match = candidate.first;
                if (++matches > 1)
                    break;
            }
        }
        if (matches == 1)
            map.insert(source, match);
    }
    return map;
}

FolderMap mapClipboardFolders(LarkDocument *target, const QMimeData *data, const QByteArray &block)
{
    if (!target || !data)
        return FolderMap();
    // Data without the fields format yields an empty byte array, which the hash test in the other
    // overload turns into an empty map.
    const QString id = documentClipboardId(target);
    return mapClipboardFolders(target->model(), id, data->data(QString::fromLatin1(kClipboardFieldsMime)), block);
}
