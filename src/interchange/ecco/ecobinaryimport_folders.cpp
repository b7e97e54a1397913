// The folder passes: folder records and the folder outline, the values kept
// in the folder records, and the placeholders for folders named but missing.

#include "interchange/ecco/ecobinaryimport.h"

#include "interchange/ecco/ecodecode.h"
#include "interchange/ecco/ecopass.h"

#include <QDate>
#include <QSet>

#include <cmath>

namespace {

int folderTypeCode(QByteArrayView record)
{
    return ((ecoU16(record, 2) >> 5) & 0xF) + 1;
}

int valueEntrySize(int typeCode)
{
    switch (typeCode) {
    case 1:
        return 2;
    case 3:
        return 6;
    case 5:
        return 3;
    default:
        return 4;
    }
}

// A number value as the user saw it: whole numbers without a decimal point,
// others in printf's "%g" (C locale, six significant digits).
QString numberText(float value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (std::fabs(value) < 1e9f && value == std::trunc(value))
        return QString::number(qint32(value));
    return QString::asprintf("%g", double(value));
}

} // namespace

QString EcoBinaryImport::readFolderName(QByteArrayView record)
{
    if (record.size() < 20)
        return QString();
    const qint64 start =
        record.size() < 50 ? 50 : 50 + qint64(valueEntrySize(folderTypeCode(record))) * ecoU16(record, 48);
    QString name = readTextBlockAt(record, start);
    if (name.isEmpty() && start != 50)
        name = readTextBlockAt(record, 50);
    if (name.isEmpty())
        name = findEmbeddedText(record, start);
    if (name.isEmpty() && start != 50)
        name = findEmbeddedText(record, 50);
    return name;
}

void EcoBinaryImport::readFolders()
{
    m_ecoFolders.clear();
    if (!m_heapDirectories.contains(3))
        return;
    const EcoRecordTable &records = heap(3);
    QList<EcoFolder> built;
    QHash<int, qsizetype> builtIndex;
    for (int number = 1; number <= records.lastNumber(); ++number) {
        const QByteArrayView record = records.record(number);
        if (!records.contains(number) || record.size() < 18)
            continue;
        EcoFolder folder;
        folder.number = number;
        folder.name = readFolderName(record);
        if (folder.name.isEmpty()) {
            folder.name = ecoTr("Imported Folder %1").arg(number);
            addWarning(ecoTr("Folder %1 had no recoverable name; imported as \"%2\".")
                           .arg(QString::number(number), folder.name));
            ecoLog(QStringLiteral("[import] folder %1 has no recoverable name; preserving as \"%2\"")
                       .arg(QString::number(number), folder.name));
        }
        const quint16 kind = ecoU16(record, 2);
        folder.typeCode = ((kind >> 5) & 0xF) + 1;
        folder.isSystem = kind & 0x8;
        if (record.size() >= 10)
            folder.createdDate = eccoCreationDateToText(ecoU32(record, 6), 60000);
        if (record.size() >= 21)
            folder.ruleId = ecoU16(record, 19);
        if (isEccoDateType(folder.typeCode) && record.size() >= 30) {
            const quint32 tickler = ecoU32(record, 26) & 0xFFFFFF;
            folder.showInTickler = tickler & 0x2;
            folder.ticklerColor = int((tickler >> 14) & 0xF);
        }
        if (folder.typeCode == 3 && record.size() >= 30 && ecoU8(record, 27) != 0)
            folder.linkFolder = ecoU16(record, 28);
        builtIndex.insert(number, built.size());
        built.append(folder);
    }

    // The folder outline: the longest chain of folder-tree nodes in heap 2.
    std::vector<bool> placed(size_t(built.size()), false);
    QList<EcoFolder> ordered;
    ordered.reserve(built.size());
    if (m_heapDirectories.contains(2)) {
        const EcoRecordTable &nodes = heap(2);
        const size_t count = size_t(nodes.lastNumber()) + 1;
        std::vector<bool> isNode(count, false);
        std::vector<int> next(count, 0);
        for (int number = 1; number <= nodes.lastNumber(); ++number) {
            const QByteArrayView node = nodes.record(number);
            const quint8 kind = ecoU8(node, 22);
            if (node.size() >= 23 && (kind & 0x20) && (kind & 0x1F) == 1)
                isNode[size_t(number)] = true;
        }
        std::vector<bool> named(count, false);
        for (size_t number = 1; number < count; ++number) {
            if (!isNode[number])
                continue;
            const int link = ecoU16(nodes.record(int(number)), 0);
            if (link != 0 && size_t(link) < count && isNode[size_t(link)]) {
                next[number] = link;
                named[size_t(link)] = true;
            }
        }
        const std::vector<int> reach = countReachable(next);
        // Starts in ascending number: the first of the longest chains wins.
        int best = 0;
        for (size_t number = 1; number < count; ++number) {
            if (isNode[number] && !named[number] && (best == 0 || reach[number] > reach[size_t(best)]))
                best = int(number);
        }
        for (int node = best, steps = best ? reach[size_t(best)] : 0; steps > 0; --steps, node = next[size_t(node)]) {
            const QByteArrayView record = nodes.record(node);
            const auto folder = builtIndex.constFind(ecoU16(record, 14));
            if (folder == builtIndex.cend() || placed[size_t(folder.value())])
                continue;
            placed[size_t(folder.value())] = true;
            EcoFolder placedFolder = built.at(folder.value());
            placedFolder.level = ecoU8(record, 10);
            ordered.append(placedFolder);
        }
    }
    for (qsizetype i = 0; i < built.size(); ++i) {
        if (!placed[size_t(i)])
            ordered.append(built.at(i));
    }
    m_ecoFolders = ordered;
}

void EcoBinaryImport::readFolderValues()
{
    m_valueTexts.clear();
    m_valueDetails.clear();
    m_valueAlarmRefs.clear();
    m_folderTypeCodes.clear();
    m_popupChoicesByFolder.clear();
    m_dateFormatFlagFolders.clear();
    if (!m_heapDirectories.contains(3))
        return;
    const EcoRecordTable &records = heap(3);
    static const qint64 DayOne = QDate(1940, 1, 1).toJulianDay();
    // Values repeat (dates, amounts, shared text records): one text each,
    // shared by every value that shows it.
    QHash<quint32, QString> numberTexts;
    QHash<int, QString> dayTexts;
    QHash<int, QString> recordTexts;
    const auto cached = [](auto &cache, auto key, const auto &make) {
        auto found = cache.find(key);
        if (found == cache.end())
            found = cache.insert(key, make());
        return found.value();
    };
    for (int number = 1; number <= records.lastNumber(); ++number) {
        const QByteArrayView record = records.record(number);
        if (!records.contains(number) || record.size() < 50)
            continue;
        const int typeCode = folderTypeCode(record);
        const int entrySize = valueEntrySize(typeCode);
        m_folderTypeCodes.insert(number, typeCode);
        const int count = ecoU16(record, 48);
        if (count == 0)
            continue;

        QStringList choices;
        if (typeCode == 5 && record.size() >= 28) {
            for (const QString &choice : readStringList(m_generalRecords.record(ecoU16(record, 26)))) {
                if (!choice.isEmpty())
                    choices.append(choice);
            }
            if (!choices.isEmpty())
                m_popupChoicesByFolder.insert(number, choices);
        }
        const bool isDate = isEccoDateType(typeCode);
        QByteArrayView dates;
        if (isDate && record.size() >= 40) {
            if (ecoU8(record, 26) & 1)
                m_dateFormatFlagFolders.insert(number);
            const QByteArrayView pointer = m_generalRecords.record(ecoU16(record, 38));
            if (pointer.size() >= 2)
                dates = m_generalRecords.record(ecoU16(pointer, 0));
        }

        QHash<int, QString> texts;
        texts.reserve(qMin<qsizetype>(count, (record.size() - 50) / entrySize + 1));
        QHash<int, FolderValueDetails> details;
        QHash<int, int> alarms;
        for (int i = 0; i < count; ++i) {
            const qint64 at = 50 + qint64(i) * entrySize;
            if (at + entrySize > record.size())
                break;
            QString text;
            if (isDate) {
                const qint64 n = ecoU16(record, at) & 0x7FFF;
                const QByteArrayView date = dates.size() >= n * 24 + 8 ? dates.sliced(n * 24) : QByteArrayView();
                const int day = ecoU16(date, 0);
                if (date.isEmpty() || day < 366 || day > 49999)
                    continue;
                const quint16 advance = ecoU16(date, 2);
                const quint32 timeBits = ecoU32(date, 4);
                const int shown = day + (advance & 0x7F);
                text = cached(dayTexts, shown, [shown] { return eccoDayToText(quint16(shown)); });
                FolderValueDetails value;
                value.start_time = int((timeBits >> 6) & 0x1FF);
                value.end_time = int((timeBits >> 15) & 0x1FF);
                if (value.start_time > FolderValueDetails::LastTimeSlot)
                    value.start_time = 0;
                if (value.end_time > FolderValueDetails::LastTimeSlot)
                    value.end_time = 0;
                value.multi_days = (advance >> 7) & 0x1FF;
                value.carry_forward = int(timeBits & 0x1F);
                value.advance_warning = advance & 0x7F;
                value.recurring_type = ecoU8(date, 10);
                value.show_in_tickler = timeBits & 0x20;
                value.tickler_color = int((timeBits >> 24) & 0xF);
                if (const quint16 end = ecoU16(date, 14))
                    value.recurring_end = eccoDayToText(end);
                const quint32 pattern = ecoU32(date, 18);
                if (value.recurring_type == 0) {
                    value.recurring_pattern = qint32(pattern & 0x7FFFFFFF);
                } else if (value.recurring_type == FolderValueDetails::Weekly) {
                    value.recurring_interval = qMax(1, int(ecoU16(date, 16)));
                    // Ecco counts the week from Sunday in bit 0; Monday comes first here.
                    const quint32 days = pattern & 0x7F;
                    value.recurring_pattern = qint32(((days & 1) << 6) | (days >> 1));
                    if (value.recurring_pattern == 0) {
                        const int weekday = QDate::fromJulianDay(DayOne + shown - 1).dayOfWeek();
                        value.recurring_pattern = weekday == 7 ? 64 : 1 << (weekday - 1);
                    }
                } else {
                    value.recurring_interval = qMax(1, int(ecoU16(date, 16)));
                    value.recurring_pattern = qint32(pattern & 0x7FFFFFFF);
                }
                if (const int alarm = ecoU16(date, 8))
                    alarms.insert(i, alarm);
                if (!value.isEmpty())
                    details.insert(i, value);
            } else if (typeCode == 3) {
                text = cached(numberTexts, ecoU32(record, at), [&] { return numberText(ecoF32(record, at)); });
            } else if (typeCode == 4) {
                const int textRecord = ecoU16(record, at);
                if (textRecord == 0 || !m_generalRecords.contains(textRecord))
                    continue;
                text = cached(recordTexts, textRecord, [&] {
                    QByteArrayView bytes = m_generalRecords.record(textRecord);
                    const qsizetype zero = bytes.indexOf('\0');
                    if (zero >= 0)
                        bytes.truncate(zero);
                    return decodeEccoText(bytes);
                });
            } else if (typeCode == 5) {
                const int index = ecoU8(record, at);
                text = index < choices.size() ? choices.at(index) : QStringLiteral("popup[%1]").arg(index);
            }
            if (!text.isEmpty())
                texts.insert(i, text);
        }
        if (!texts.isEmpty())
            m_valueTexts.insert(number, texts);
        if (!details.isEmpty())
            m_valueDetails.insert(number, details);
        if (!alarms.isEmpty())
            m_valueAlarmRefs.insert(number, alarms);
    }
}

void EcoBinaryImport::copyPopupChoices()
{
    for (EcoFolder &folder : m_ecoFolders) {
        const auto choices = m_popupChoicesByFolder.constFind(folder.number);
        if (choices != m_popupChoicesByFolder.cend())
            folder.choices = choices.value();
    }
}

void EcoBinaryImport::addMissingFolders()
{
    QSet<int> known;
    for (const EcoFolder &folder : std::as_const(m_ecoFolders)) {
        if (folder.number > 0)
            known.insert(folder.number);
    }
    QSet<int> referenced;
    const auto refer = [&](int number) {
        if (number > 0 && !known.contains(number))
            referenced.insert(number);
    };
    for (const EcoItem &item : std::as_const(m_ecoItems)) {
        for (const EcoValueRef &ref : item.valueRefs)
            refer(ref.folder);
    }
    for (const EcoNotepad &notepad : std::as_const(m_ecoNotepads)) {
        for (const int folder : notepad.folderIds)
            refer(folder);
        for (const EcoNotepadColumn &column : notepad.columns)
            refer(column.folderId);
    }
    for (const EcoViewRoot &root : std::as_const(m_ecoViewRoots))
        refer(root.folderId);
    for (const EcoFilter &filter : std::as_const(m_ecoFilters)) {
        for (const EcoFilterLine &line : filter.lines)
            refer(line.folderId);
    }
    for (const EcoFolderRule &rule : std::as_const(m_ecoFolderRules))
        refer(rule.folderId);
    for (const EcoPhoneForm &form : std::as_const(m_ecoPhoneForms)) {
        for (const int folder : form.folderIds)
            refer(folder);
    }
    QList<int> missing(referenced.cbegin(), referenced.cend());
    std::sort(missing.begin(), missing.end());
    for (const int number : std::as_const(missing)) {
        EcoFolder folder;
        folder.number = number;
        folder.typeCode = m_folderTypeCodes.value(number, 4);
        folder.name = ecoTr("Imported Folder %1").arg(number);
        folder.choices = m_popupChoicesByFolder.value(number);
        m_ecoFolders.append(folder);
        addWarning(ecoTr("Referenced folder %1 was missing from the folder outline; imported as \"%2\".")
                       .arg(QString::number(number), folder.name));
        ecoLog(QStringLiteral("[import] referenced folder %1 was missing from folder outline; preserving as \"%2\"")
                   .arg(QString::number(number), folder.name));
    }
}
