/*
 * Writes copied items into one little-endian byte block and reads such a block back. Writing goes
 * from buildClipboardItemBlock through writeClipboardItem to writeFormatRuns, and
 * readClipboardItemBlock descends the mirrored chain, so a field must be written and read at the
 * same place and width. Strings travel as a 16-bit byte count followed by UTF-8. The writer emits
 * the current version alone, while the reader also takes lower ones and skips the sections they
 * lack. A failure at a lower step fails the whole block.
 */
#include "clipboard/clipboardblock.h"

#include "model/larkmodel.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Measures UTF-8 bytes, not characters: 40000 letters "é" take 80000 bytes and do not fit the
// default limit.
bool blockFitsString(const QByteArray &utf8, int limit = kClipboardMaxCount16)
{
    return utf8.size() <= limit;
}

// The size must have passed blockFitsString. Past 65535 the count would wrap, 65537 becoming 1,
// while every byte still followed, and the reader would lose its place.
void blockWriteString(QDataStream &stream, const QByteArray &utf8)
{
    stream << quint16(utf8.size());
    stream.writeRawData(utf8.constData(), int(utf8.size()));
}

bool blockFitsByte(qint32 v)
{
    return v >= 0 && v <= 255;
}

// Bytes still unread; a count that names more than this cannot be whole.
qint64 blockBytesLeft(QDataStream &stream)
{
    return stream.device() ? stream.device()->bytesAvailable() : 0;
}

// The size is compared with the bytes left before the resize, so a damaged length costs no
// allocation. The casts to int hold because callers pass at most kClipboardMaxImageBytes.
bool blockReadBytes(QDataStream &stream, qint64 size, QByteArray *out)
{
    if (size < 0 || size > blockBytesLeft(stream))
        return false;
    out->resize(qsizetype(size));
    return size == 0 || stream.readRawData(out->data(), int(size)) == int(size);
}

// The limit is tested before the bytes are read, and *text is assigned only once the whole string
// has arrived, so a failure leaves it as it was.
bool blockReadString(QDataStream &stream, QString *text, int limit = kClipboardMaxCount16)
{
    quint16 size = 0;
    stream >> size;
    if (stream.status() != QDataStream::Ok || size > limit)
        return false;
    QByteArray bytes;
    if (!blockReadBytes(stream, size, &bytes))
        return false;
    *text = QString::fromUtf8(bytes);
    return true;
}

bool blockReadOk(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok;
}

} // namespace

QList<ClipboardValue> clipboardValuesOf(const LarkModel &model, const LarkNode &item)
{
    QList<ClipboardValue> values;
    for (auto it = item.folderValues.cbegin(); it != item.folderValues.cend(); ++it) {
        if (it.key() == 0 || !it.value().isValid())
            continue;
        ClipboardValue value;
        value.text = it.value().toString();
        if (value.text.isEmpty())
            continue;
        value.folderGid = it.key();
        value.details = model.folderValueDetails(item.gid, it.key());
        value.runs = model.folderValueFormatRuns(item.gid, it.key());
        values.append(value);
    }
    return values;
}

bool writeFormatRuns(QDataStream &stream, const QList<FormatRun> &runs)
{
    if (runs.size() > kClipboardMaxCount16)
        return false;
    // Everything is checked before the first byte, so a refused list leaves nothing.
    QList<QByteArray> families;
    families.reserve(runs.size());
    for (const FormatRun &run : runs) {
        // Position goes out in 16 bits, mask and flags in 8. A value outside its field would come
        // back as another number, 65536 as 0, so the list is refused instead.
        if (run.charPos < 0 || run.charPos > kClipboardMaxCount16 || !blockFitsByte(run.styleMask)
            || !blockFitsByte(run.styleFlags))
            return false;
        // Tested only with the mask bit set; without it the size is not written and its value does
        // not matter.
        if ((run.styleMask & 2) && (run.fontSize < 0 || run.fontSize > kClipboardMaxCount16))
            return false;
        // A channel below 0 means "no colour", which a run without the colour bit says.
        if ((run.styleMask & 8) && (run.colorR > 255 || run.colorG > 255 || run.colorB > 255))
            return false;
        // A run without its own family still adds an empty entry, which keeps families.at(i) in
        // step with runs.at(i) in the writing loop.
        families.append((run.styleMask & 1) ? run.fontFamily.toUtf8() : QByteArray());
        if (!blockFitsString(families.constLast()))
            return false;
    }
    stream << quint16(runs.size());
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const FormatRun &run = runs.at(i);
        quint8 mask = quint8(run.styleMask);
        // One negative channel drops the colour bit from the written mask, so mask 11 goes out as
        // 3 and no colour bytes follow. The mask must be settled before it is written, as the
        // reader decides from it which fields to expect.
        if (run.colorR < 0 || run.colorG < 0 || run.colorB < 0)
            mask &= quint8(~8);
        stream << quint16(run.charPos) << mask << quint8(run.styleFlags);
        if (mask & 1)
            blockWriteString(stream, families.at(i));
        if (mask & 2)
            stream << quint16(run.fontSize);
        if (mask & 8)
            stream << quint8(run.colorR) << quint8(run.colorG) << quint8(run.colorB);
    }
    return true;
}

// The checks before the first write cover text, values and attachments but not the run lists,
// which writeFormatRuns tests when it reaches them. That is how false can come back with part of
// the record already in the stream.
bool writeClipboardItem(QDataStream &stream, const LarkNode &item, int smallestLevel,
                        const QList<ClipboardValue> &values)
{
    const QByteArray text = item.text.toUtf8();
    if (!blockFitsString(text) || values.size() > kClipboardMaxCount16
        || item.attachments.size() > kClipboardMaxAttachments)
        return false;
    for (const Attachment &a : item.attachments)
        if (!blockFitsString(a.mimeType.toUtf8(), kClipboardMaxMimeBytes) || a.data.size() > kClipboardMaxImageBytes)
            return false;
    for (const ClipboardValue &v : values)
        if (!blockFitsString(v.text.toUtf8())
            || !blockFitsString(v.details.recurring_end.toUtf8(), kClipboardMaxRecurrenceEndBytes))
            return false;

    // Items at levels 3, 4 and 5 with smallestLevel 3 are written as 0, 1 and 2.
    stream << qint16(int(item.lvl) - smallestLevel) << quint8(item.format_flags);
    blockWriteString(stream, text);
    if (!writeFormatRuns(stream, item.formatRuns))
        return false;
    stream << quint16(values.size());
    for (const ClipboardValue &v : values) {
        const FolderValueDetails &d = v.details;
        stream << qint64(v.folderGid);
        blockWriteString(stream, v.text.toUtf8());
        // These fields have no tags, so their order and widths are the format. Changing them needs
        // a new version number and a matching branch in readClipboardItem.
        stream << d.start_time << d.end_time << d.multi_days << d.carry_forward << d.advance_warning
               << d.recurring_type << d.recurring_interval;
        blockWriteString(stream, d.recurring_end.toUtf8());
        stream << d.recurring_pattern << d.tickler_color << qint32(d.show_in_tickler ? 1 : 0);
        if (!writeFormatRuns(stream, v.runs))
            return false;
    }
    stream << qint32(item.attachments.size());
    for (const Attachment &a : item.attachments) {
        blockWriteString(stream, a.mimeType.toUtf8());
        // The data length has 32 bits because an image may exceed what the 16-bit count of
        // blockWriteString can express.
        stream << a.width << a.height << qint32(a.data.size());
        stream.writeRawData(a.data.constData(), int(a.data.size()));
    }
    return stream.status() == QDataStream::Ok;
}

bool buildClipboardItemBlock(const LarkModel &model, const QList<LarkGid> &items, bool withValues,
                             QByteArray *block)
{
    QList<const LarkNode *> nodes;
    nodes.reserve(items.size());
    // Only a starting value for qMin. If no gid names an item it is not used: the block is then a
    // header with count 0, and the result is still true.
    int smallest = 256;
    for (LarkGid gid : items) {
        if (const LarkNode *node = model.item(gid)) {
            nodes.append(node);
            smallest = qMin(smallest, int(node->lvl));
        }
    }
    // Counts the items found, not the gids passed in, since the header's count must equal the
    // number of records that follow.
    if (nodes.size() > kClipboardMaxCount16)
        return false;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << qint32(kClipboardBlockMagic) << qint16(kClipboardBlockVersion) << quint16(nodes.size());
    for (const LarkNode *node : std::as_const(nodes))
        if (!writeClipboardItem(stream, *node, smallest,
                                withValues ? clipboardValuesOf(model, *node) : QList<ClipboardValue>()))
            return false;
    *block = bytes;
    return true;
}

// Fields whose mask bit is clear keep the defaults of FormatRun. The status is tested for each
// run, so a count of 65535 in a short block stops at the first run cut off; *runs then still holds
// the runs before it.
bool readFormatRuns(QDataStream &stream, QList<FormatRun> *runs)
{
    quint16 count = 0;
    stream >> count;
    if (!blockReadOk(stream))
        return false;
    runs->clear();
    for (int i = 0; i < count; ++i) {
        FormatRun run;
        quint16 pos = 0;
        quint8 mask = 0, flags = 0;
        stream >> pos >> mask >> flags;
        run.charPos = pos;
        run.styleMask = mask;
        run.styleFlags = flags;
        if (mask & 1 && !blockReadString(stream, &run.fontFamily))
            return false;
        if (mask & 2) {
            quint16 size = 0;
            stream >> size;
            run.fontSize = size;
        }
        if (mask & 8) {
            quint8 r = 0, g = 0, b = 0;
            stream >> r >> g >> b;
            run.colorR = r;
            run.colorG = g;
            run.colorB = b;
        }
        if (!blockReadOk(stream))
            return false;
        runs->append(run);
    }
    return true;
}

// Versions below 2 end after the level, flags, text and runs. Version 2 adds values, 3
// attachments, 4 the details of each value and 5 the runs of each value. The last two lie inside
// the value loop, so they are gated there; reading them from an older block would consume bytes of
// the next value.
bool readClipboardItem(QDataStream &stream, int version, ClipboardRecord *record)
{
    qint16 level = 0;
    quint8 flags = 0;
    stream >> level >> flags;
    if (!blockReadOk(stream) || !blockReadString(stream, &record->text) || !readFormatRuns(stream, &record->runs))
        return false;
    record->level = level;
    record->formatFlags = flags;
    record->values.clear();
    record->attachments.clear();
    if (version >= 2) {
        quint16 count = 0;
        stream >> count;
        if (!blockReadOk(stream))
            return false;
        for (int i = 0; i < count; ++i) {
            ClipboardValue v;
            qint64 folder = 0;
            stream >> folder;
            v.folderGid = LarkGid(folder);
            if (!blockReadOk(stream) || !blockReadString(stream, &v.text))
                return false;
            if (version >= 4) {
                FolderValueDetails &d = v.details;
                stream >> d.start_time >> d.end_time >> d.multi_days >> d.carry_forward >> d.advance_warning
                    >> d.recurring_type >> d.recurring_interval;
                if (!blockReadOk(stream) || !blockReadString(stream, &d.recurring_end, kClipboardMaxRecurrenceEndBytes))
                    return false;
                qint32 show = 0;
                stream >> d.recurring_pattern >> d.tickler_color >> show;
                d.show_in_tickler = show != 0;
                if (!blockReadOk(stream))
                    return false;
            }
            if (version >= 5 && !readFormatRuns(stream, &v.runs))
                return false;
            record->values.append(v);
        }
    }
    if (version >= 3) {
        qint32 count = 0;
        stream >> count;
        if (!blockReadOk(stream) || count < 0 || count > kClipboardMaxAttachments)
            return false;
        for (int i = 0; i < count; ++i) {
            Attachment a;
            a.id = 0;
            qint32 length = 0;
            if (!blockReadString(stream, &a.mimeType, kClipboardMaxMimeBytes))
                return false;
            stream >> a.width >> a.height >> length;
            // The order matters: the length means something only if the stream is still good, and
            // it must be within range before blockReadBytes sizes the buffer by it.
            if (!blockReadOk(stream) || length < 0 || length > kClipboardMaxImageBytes
                || !blockReadBytes(stream, length, &a.data))
                return false;
            record->attachments.append(a);
        }
    }
    return true;
}

ClipboardBlockRead readClipboardItemBlock(const QByteArray &block, QList<ClipboardRecord> *records)
{
    QDataStream stream(block);
    stream.setByteOrder(QDataStream::LittleEndian);
    quint32 magic = 0;
    quint16 version = 0, count = 0;
    stream >> magic >> version >> count;
    // A block too short for its 8-byte header also ends here. *records is not touched in this
    // case, whereas a damaged block empties it.
    if (!blockReadOk(stream) || magic != kClipboardBlockMagic || version > kClipboardBlockVersion)
        return ClipboardBlockRead::NotABlock;
    records->clear();
    for (int i = 0; i < count; ++i) {
        ClipboardRecord record;
        if (!readClipboardItem(stream, version, &record)) {
            // Records read before the damage are dropped too, so the caller gets the whole copy or
            // nothing.
            records->clear();
            return ClipboardBlockRead::Damaged;
        }
        records->append(std::move(record));
    }
    return ClipboardBlockRead::Read;
}
