#pragma once

#include "model/larkgid.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QString>

class LarkDocument;
class LarkModel;
class QMimeData;

// The fields document beside an item block: it names the document the items came
// from, describes every folder of it by name, type, choices and place in the folder
// tree, and is bound to its block by the block's SHA-256, so a paste can tell which
// folder of the target receives each copied value.

inline constexpr char kClipboardFieldsMime[] = "application/x-larkspan-fields";

// Source folder gid to target folder gid; a source folder without an entry has no
// destination.
using FolderMap = QHash<LarkGid, LarkGid>;

// The identity of this opening of the document on the clipboard: a brace-enclosed
// lower-case UUID made on first use and kept as the document's dynamic property
// "clipboardDocumentId" (never in the file).
QString documentClipboardId(LarkDocument *document);

// One object per folder from the folder up to the top of the folder tree; empty
// when the gid names no folder. A folder tree that loops ends at the repeat.
QJsonArray folderDescriptor(const LarkModel &model, LarkGid folder);

// The 64 lower-case hexadecimal digits of the SHA-256 of bytes.
QByteArray clipboardBlockHash(const QByteArray &block);

// The compact JSON of the fields document for block copied from a model whose
// document has the clipboard identity documentId.
QByteArray buildClipboardFieldsDocument(const LarkModel &model, const QString &documentId, const QByteArray &block);
QByteArray buildClipboardFieldsDocument(LarkDocument *document, const QByteArray &block);

// The folder map for pasting block into the target; empty when the fields document
// is missing, unreadable or belongs to another block.
FolderMap mapClipboardFolders(const LarkModel &target, const QString &targetDocumentId, const QByteArray &fields,
                              const QByteArray &block);
FolderMap mapClipboardFolders(LarkDocument *target, const QMimeData *data, const QByteArray &block);
