#include "interchange/ecco/ecobinaryimport.h"

#include "interchange/ecco/ecodecode.h"
#include "interchange/ecco/ecopass.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QElapsedTimer>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr qint64 HeaderSize = 453;
constexpr qint64 BlockSize = 436;
constexpr int BlockEntries = 36;
// Offsets and sizes in the file are 32-bit; a file of 2 GiB or more is not one.
constexpr qint64 LargestFile = (qint64(1) << 31) - 1;
constexpr QByteArrayView SubheapMark("SUBHEAP");

constexpr quint32 PasswordSignature = 0xECC0B0FF;
constexpr int PasswordBlockSize = 24;

QString hex8(quint32 value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

bool isSubheap(QByteArrayView segment)
{
    return segment.size() >= 8 && segment.startsWith(SubheapMark);
}

} // namespace

QString ecoTr(const char *text)
{
    return QCoreApplication::translate("EcoBinaryImport", text);
}

void ecoLog(const QString &line)
{
    qWarning().noquote() << line;
}

// What readHeader and readSegmentTable find, taken over only once both
// accepted the file, so that a refused file leaves the object as it was.
struct EcoBinaryImport::Container
{
    quint32 magic = 0;
    quint16 formatVersion = 0;
    quint16 formatFlags = 0;
    quint32 segmentTableOffset = 0;
    QMap<quint16, QByteArrayView> segments;
};

EcoBinaryImport::EcoBinaryImport() : m_fileReader(readWholeFile) {}

EcoBinaryImport::~EcoBinaryImport() = default;

void EcoBinaryImport::setFileReader(FileReader reader)
{
    m_fileReader = reader ? std::move(reader) : FileReader(readWholeFile);
}

void EcoBinaryImport::addWarning(const QString &text)
{
    if (!text.isEmpty())
        m_warnings.append(text);
}

bool EcoBinaryImport::parse(const QString &path)
{
    if (!readContainer(path))
        return false;
    m_warnings.clear();
    runPasses();
    // The general records stay for the loader: give them bytes of their own
    // before the file's are let go.
    m_generalRecords.compact();
    releaseFile();
    return true;
}

bool EcoBinaryImport::readContainer(const QString &path)
{
    m_errorText.clear();
    m_fileLocked = false;
    m_stageTimes.clear();
    releaseFile();
    QElapsedTimer timer;
    timer.start();
    const bool read = readFile(path);
    m_stageTimes.append({QStringLiteral("readFile"), timer.nsecsElapsed()});
    if (!read)
        return false;
    if (m_fileData.isEmpty()) {
        m_errorText = ecoTr("The file is empty — it may be locked, still being written, or not a valid Ecco file: %1")
                          .arg(path);
        return false;
    }
    timer.restart();
    Container container;
    if (!readHeader(container) || !readSegmentTable(container)) {
        releaseFile();
        return false;
    }
    m_magic = container.magic;
    m_formatVersion = container.formatVersion;
    m_formatFlags = container.formatFlags;
    m_segmentTableOffset = container.segmentTableOffset;
    m_segments = std::move(container.segments);
    m_stageTimes.append({QStringLiteral("readSegmentTable"), timer.nsecsElapsed()});
    timed(QStringLiteral("buildHeapIndex"), [this] { buildHeapIndex(); });
    return true;
}

void EcoBinaryImport::timed(const QString &stage, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    m_stageTimes.append({stage, timer.nsecsElapsed()});
}

void EcoBinaryImport::runPasses()
{
    // Every pass first clears what it fills, so a second parse starts afresh.
    // The order matters where a pass reads what an earlier one filled.
    timed(QStringLiteral("readTextStyles"), [this] { readTextStyles(); });
    timed(QStringLiteral("extractFontNames"), [this] { extractFontNames(); });
    timed(QStringLiteral("readFolders"), [this] { readFolders(); });
    timed(QStringLiteral("readFolderValues"), [this] { readFolderValues(); });
    // Pop-up folders get their choices once both the folders and the values are read.
    copyPopupChoices();
    timed(QStringLiteral("readItems"), [this] { readItems(); });
    timed(QStringLiteral("readNotepads"), [this] { readNotepads(); });
    timed(QStringLiteral("readNotepadContents"), [this] { readNotepadContents(); });
    timed(QStringLiteral("readFilters"), [this] { readFilters(); });
    timed(QStringLiteral("readFolderRules"), [this] { readFolderRules(); });
    timed(QStringLiteral("readPhoneForms"), [this] { readPhoneForms(); });
    timed(QStringLiteral("readTouchUps"), [this] { readTouchUps(); });
    timed(QStringLiteral("readNamedAlarms"), [this] { readNamedAlarms(); });
    timed(QStringLiteral("readLayout"), [this] { readLayout(); });
    timed(QStringLiteral("readPasswordBlock"), [this] { readPasswordBlock(); });
    // Last: it completes the folders with those the other passes name.
    timed(QStringLiteral("addMissingFolders"), [this] { addMissingFolders(); });
}

bool EcoBinaryImport::readFile(const QString &path)
{
    WholeFileRead read = m_fileReader(path, LargestFile);
    switch (read.failure) {
    case WholeFileRead::NoFailure:
        m_fileData = std::move(read.bytes);
        return true;
    case WholeFileRead::OpenFailed:
        m_fileLocked = read.accessDenied;
        m_errorText = ecoTr("Cannot open file (it may be locked by another program): %1").arg(path);
        break;
    case WholeFileRead::SizeUnknown:
    case WholeFileRead::TooLarge:
        m_errorText = ecoTr("Cannot determine file size: %1").arg(path);
        break;
    case WholeFileRead::ReadFailed:
        m_errorText = ecoTr("Read error: %1").arg(path);
        break;
    }
    return false;
}

bool EcoBinaryImport::readHeader(Container &container)
{
    if (m_fileData.size() < HeaderSize) {
        m_errorText = ecoTr("File too small for .eco header");
        return false;
    }
    container.magic = ecoU32(m_fileData, 0);
    if (container.magic != Magic) {
        m_errorText = ecoTr("Bad magic: 0x%1 (expected 0x378B6010)").arg(hex8(container.magic));
        return false;
    }
    container.formatVersion = ecoU16(m_fileData, 4);
    container.formatFlags = ecoU16(m_fileData, 6);
    container.segmentTableOffset = ecoU32(m_fileData, 18);
    return true;
}

bool EcoBinaryImport::readSegmentTable(Container &container)
{
    const QByteArrayView file(m_fileData);
    const qint64 size = file.size();
    qint64 pos = container.segmentTableOffset;
    if (pos > size) {
        m_errorText = ecoTr("Segment table offset 0x%1 is outside the file").arg(hex8(container.segmentTableOffset));
        return false;
    }
    // Every block takes 436 bytes of its own, so the walk ends within the file.
    while (pos + BlockSize <= size) {
        const int count = ecoU16(file, pos);
        const int flags = ecoU8(file, pos + 2);
        if (count == 0 || count > BlockEntries)
            break;
        qint64 data = pos + BlockSize;
        for (int k = 0; k < count; ++k) {
            const qint64 entry = pos + 4 + 12 * k;
            const quint16 id = ecoU16(file, entry);
            const qint64 length = qBound<qint64>(0, ecoU32(file, entry + 4), size - data);
            container.segments.insert(id, file.sliced(data, length));
            data += length;
        }
        if (flags & 1)
            break;
        pos = data;
    }
    return true;
}

void EcoBinaryImport::buildHeapIndex()
{
    m_heapDirectories.clear();
    // Ascending segment ids: of two directories of one kind, the lower id wins.
    for (auto it = m_segments.cbegin(); it != m_segments.cend(); ++it) {
        const QByteArrayView segment = it.value();
        if (segment.size() < 8 || segment.startsWith(SubheapMark))
            continue;
        const quint32 kind = ecoU32(segment, 0);
        if (kind < 1 || kind > 6 || m_heapDirectories.contains(int(kind)))
            continue;
        const auto first = m_segments.constFind(ecoU16(segment, 6));
        if (first == m_segments.cend() || !isSubheap(first.value()))
            continue;
        m_heapDirectories.insert(int(kind), it.key());
    }
    for (int kind = 1; kind <= 6; ++kind) {
        const auto directory = m_heapDirectories.constFind(kind);
        m_heaps[size_t(kind)] =
            directory == m_heapDirectories.cend() ? EcoRecordTable() : parseHeap(m_segments.value(directory.value()));
    }
    m_generalRecords = std::move(m_heaps[1]);
    m_heaps[1] = EcoRecordTable();
}

EcoRecordTable EcoBinaryImport::parseHeap(QByteArrayView directory) const
{
    struct Place
    {
        quint16 segment;
        quint16 offset;
        int number;
    };
    const qsizetype entries = directory.size() >= 4 ? (directory.size() - 4) / 4 : 0;
    std::vector<Place> places;
    places.reserve(size_t(entries));
    for (qsizetype i = 0; i < entries; ++i) {
        const quint32 entry = ecoU32(directory, 4 + 4 * i);
        const quint16 segment = quint16(entry >> 16);
        if (segment != 0 && m_segments.contains(segment))
            places.push_back({segment, quint16(entry & 0xFFFF), int(i + 1)});
    }
    std::sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        if (a.segment != b.segment)
            return a.segment < b.segment;
        return a.offset != b.offset ? a.offset < b.offset : a.number < b.number;
    });

    EcoRecordTable table;
    table.setSource(m_fileData, entries);
    const char *const base = m_fileData.constData();
    size_t i = 0;
    while (i < places.size()) {
        const quint16 id = places[i].segment;
        const QByteArrayView segment = m_segments.value(id);
        const qint64 segmentStart = segment.data() - base;
        const qint64 segmentLength = segment.size();
        // Where the segment's non-zero bytes end; the last record reaches 64
        // bytes past that, since its true length is written nowhere.
        qint64 lastNonZero = segmentLength;
        while (lastNonZero > 0 && segment[lastNonZero - 1] == 0)
            --lastNonZero;
        for (; i < places.size() && places[i].segment == id; ++i) {
            const qint64 start = places[i].offset;
            qint64 end;
            if (i + 1 < places.size() && places[i + 1].segment == id) {
                end = places[i + 1].offset;
            } else {
                const qint64 z = qMax(start, lastNonZero);
                end = qMin(z + 64, segmentLength);
            }
            const qint64 from = qMin(start, segmentLength);
            const qint64 to = qBound(from, end, segmentLength);
            table.setRecord(places[i].number, segmentStart + from, to - from);
        }
    }
    return table;
}

void EcoBinaryImport::readPasswordBlock()
{
    m_hasPassword = false;
    m_passwordBlock.clear();
    const QByteArrayView settings = m_generalRecords.record(7);
    if (settings.size() <= 542)
        return;
    const int number = ecoU16(settings, 541);
    if (number == 0)
        return;
    m_hasPassword = true;
    m_passwordBlock = m_generalRecords.recordBytes(number);
}

void EcoBinaryImport::releaseFile()
{
    for (EcoRecordTable &table : m_heaps)
        table.clear();
    m_segments.clear();
    m_heapDirectories.clear();
    m_fileData = QByteArray();
}

bool EcoBinaryImport::canVerifyPassword() const
{
    if (!m_hasPassword)
        return true;
    return m_passwordBlock.size() >= PasswordBlockSize && ecoU32(m_passwordBlock, 0) == PasswordSignature
        && ecoU16(m_passwordBlock, 4) == 3;
}

bool EcoBinaryImport::checkPassword(const QString &password) const
{
    if (!m_hasPassword)
        return password.isEmpty();
    if (!canVerifyPassword())
        return false;
    const QByteArray block = makePasswordBlock(password);
    return !block.isEmpty() && m_passwordBlock.left(PasswordBlockSize) == block;
}

QByteArray EcoBinaryImport::makePasswordBlock(const QString &password)
{
    QByteArray encoded;
    if (!encodeEccoText(password, &encoded))
        return QByteArray();
    QByteArray block(8, Qt::Uninitialized);
    qToLittleEndian<quint32>(PasswordSignature, block.data());
    qToLittleEndian<quint16>(3, block.data() + 4);
    qToLittleEndian<quint16>(16, block.data() + 6);
    block += QCryptographicHash::hash(encoded, QCryptographicHash::Md5);
    return block;
}

QStringList EcoBinaryImport::readStringList(QByteArrayView record) const
{
    const qsizetype size = record.size();
    const int count = ecoU16(record, 8);
    if (size < 12 || count > 200)
        return {};
    const QByteArrayView pool = m_generalRecords.record(ecoU16(record, 0));
    if (!m_generalRecords.contains(ecoU16(record, 0)))
        return {};
    QStringList texts;
    for (int i = 0; i < count && size >= 12 + 2 * i; ++i) {
        const qint64 h = ecoU16(record, 10 + 2 * i);
        const int n = ecoU8(pool, h);
        if (h >= pool.size() || h + 1 + n > pool.size()) {
            texts.append(QString());
            continue;
        }
        QString text = decodeEccoText(pool.data() + h + 1, n);
        while (text.endsWith(QChar(0)))
            text.chop(1);
        if (text.endsWith(QLatin1String("...")))
            text.chop(3);
        texts.append(text);
    }
    return texts;
}

QString EcoBinaryImport::recordText(int number) const
{
    if (number == 0)
        return QString();
    QByteArrayView record = m_generalRecords.record(number);
    const qsizetype zero = record.indexOf('\0');
    if (zero >= 0)
        record.truncate(zero);
    // Windows-1252 like every other text of the file: the local code page of
    // this machine says nothing about how the file was written.
    return decodeEccoText(record);
}

void EcoBinaryImport::storeTextStyleKeys(const QString &prefix, const EcoTextStyle &style)
{
    if (style.hasFont && style.fontIndex >= 0 && style.fontIndex < m_ecoFontNames.size()
        && !m_ecoFontNames.at(style.fontIndex).isEmpty())
        m_ecoStyleKeys.insert(prefix + QLatin1String("font"), m_ecoFontNames.at(style.fontIndex));
    if (style.hasSize && style.size > 0)
        m_ecoStyleKeys.insert(prefix + QLatin1String("size"), QString::number(style.size));
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    m_ecoStyleKeys.insert(prefix + QLatin1String("bold"), flag(style.bold));
    m_ecoStyleKeys.insert(prefix + QLatin1String("italic"), flag(style.italic));
    m_ecoStyleKeys.insert(prefix + QLatin1String("underline"), flag(style.underline));
    if (style.hasColour && style.colourIndex >= 0 && style.colourIndex < int(eccoPalette.size())) {
        const EcoRgb colour = eccoPalette[size_t(style.colourIndex)];
        m_ecoStyleKeys.insert(prefix + QLatin1String("colorR"), QString::number(colour.red));
        m_ecoStyleKeys.insert(prefix + QLatin1String("colorG"), QString::number(colour.green));
        m_ecoStyleKeys.insert(prefix + QLatin1String("colorB"), QString::number(colour.blue));
    }
}
