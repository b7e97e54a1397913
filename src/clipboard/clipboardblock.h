#pragma once

#include "model/attachment.h"
#include "model/foldervaluedetails.h"
#include "model/formatrun.h"
#include "model/larkgid.h"

#include <QByteArray>
#include <QList>
#include <QString>

class LarkModel;
class QDataStream;
struct LarkNode;

// The program's own item block: a little-endian binary record of copied items with
// their text, character formats, folder values and embedded images, put on the
// clipboard under kClipboardItemBlockMime. Every count and string length is a
// 16-bit field (attachment counts and lengths 32-bit), so the writer checks that
// what it is given fits before writing a byte: a block is either whole and readable
// by readClipboardItemBlock, or not made at all.

inline constexpr char kClipboardItemBlockMime[] = "application/x-larkspan";
inline constexpr quint32 kClipboardBlockMagic = 0x45434F32;
inline constexpr int kClipboardBlockVersion = 5;

// What the reader accepts, and so what the writer may write.
inline constexpr int kClipboardMaxCount16 = 65535;      // items, runs, values, string bytes
inline constexpr int kClipboardMaxAttachments = 1024;
inline constexpr int kClipboardMaxMimeBytes = 256;
inline constexpr qint64 kClipboardMaxImageBytes = 104857600;
inline constexpr int kClipboardMaxRecurrenceEndBytes = 4096;

// One folder value of a copied item.
struct ClipboardValue
{
    LarkGid folderGid = 0;
    QString text;
    FolderValueDetails details;
    QList<FormatRun> runs;

    friend bool operator==(const ClipboardValue &, const ClipboardValue &) = default;
};

// One item as the block carries it; attachments read back carry id 0.
struct ClipboardRecord
{
    int level = 0; // relative to the shallowest copied item
    quint8 formatFlags = 0;
    QString text;
    QList<FormatRun> runs;
    QList<ClipboardValue> values;
    QList<Attachment> attachments;
};

// The values a copy carries for an item: every folder value with a folder gid, a
// valid value and a non-empty text form, with its details and runs.
QList<ClipboardValue> clipboardValuesOf(const LarkModel &model, const LarkNode &item);

// One run list; false (nothing written) when it cannot be described.
bool writeFormatRuns(QDataStream &stream, const QList<FormatRun> &runs);
// One item record at its level less smallestLevel; false when some part of it does
// not fit the block (the stream then holds a partial record: callers discard it).
bool writeClipboardItem(QDataStream &stream, const LarkNode &item, int smallestLevel,
                        const QList<ClipboardValue> &values);

// The whole block of the listed items (gids without an item are left out), each
// relative to the smallest level among them, with their values when withValues.
// False, and *block untouched, when the copy cannot be described by the block.
bool buildClipboardItemBlock(const LarkModel &model, const QList<LarkGid> &items, bool withValues,
                             QByteArray *block);

bool readFormatRuns(QDataStream &stream, QList<FormatRun> *runs);
bool readClipboardItem(QDataStream &stream, int version, ClipboardRecord *record);

enum class ClipboardBlockRead {
    Read,      // every record read
    NotABlock, // wrong magic or a version this program does not know
    Damaged,   // cut short, or a count or length past a limit
};

// Reads a block. The reader never reserves more than the bytes left in the block,
// whatever a count claims.
ClipboardBlockRead readClipboardItemBlock(const QByteArray &block, QList<ClipboardRecord> *records);
