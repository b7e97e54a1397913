// The passes over the general heap's lists: saved filters, folder rules and
// phone forms.

#include "interchange/ecco/ecobinaryimport.h"

#include "interchange/ecco/ecodecode.h"
#include "interchange/ecco/ecopass.h"

#include <QRegularExpression>

namespace {

constexpr int FilterDirectoryType = 19;
constexpr int FormListType = 25;
constexpr int FieldListType = 4;

} // namespace

int ecoFilterOperator(int code, QString *note)
{
    if (note)
        note->clear();
    const auto noted = [note](int result, const char *text) {
        if (note)
            *note = ecoTr(text);
        return result;
    };
    switch (code) {
    case 0:
        return 6;
    case 1:
        return 3;
    case 2:
        return 7;
    case 3:
        return noted(7, "\"greater or equal\" imported as \"greater than\"");
    case 4:
        return 8;
    case 5:
        return noted(8, "\"less or equal\" imported as \"less than\"");
    case 6:
        return 0;
    case 7:
        return 2;
    case 8:
        return noted(6, "\"in folder\" imported as \"is not empty\"");
    case 9:
        return noted(6, "\"or filter\" (nested filter reference) cannot be represented and was imported as \"is not "
                        "empty\"");
    case 11:
        return 5;
    case 12:
        return 4;
    case 13:
        return 1;
    default:
        return noted(6, "an unrecognised comparison operator was imported as \"is not empty\"");
    }
}

QStringList joinSlangLines(const QStringList &lines)
{
    const QString start = QStringLiteral("++:");
    QStringList texts;
    QString pending = start;
    bool continued = false;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("++"))) {
            qsizetype at = 2;
            while (at < line.size() && line.at(at).isDigit())
                ++at;
            if (at < line.size() && line.at(at) == QLatin1Char(':'))
                ++at;
            pending += line.mid(at);
            if (pending.endsWith(QLatin1String("\\\\"))) {
                pending.chop(2);
                continued = true;
            } else {
                texts.append(pending);
                pending = start;
                continued = false;
            }
            continue;
        }
        if (continued)
            texts.append(pending);
        texts.append(line);
        pending = start;
        continued = false;
    }
    if (continued)
        texts.append(pending);
    return texts;
}

bool isScriptRuleText(const QString &text)
{
    if (text.startsWith(QLatin1String("++:")))
        return true;
    static const QRegularExpression luaMarker(QStringLiteral("^--\\s*\\[\\s*lua\\s*\\]"),
                                              QRegularExpression::CaseInsensitiveOption);
    return luaMarker.match(text).hasMatch();
}

int EcoBinaryImport::folderTypeCodeOf(int folder) const
{
    const auto known = m_folderTypeCodes.constFind(folder);
    if (known != m_folderTypeCodes.cend())
        return known.value();
    for (const EcoFolder &candidate : m_ecoFolders) {
        if (candidate.number == folder)
            return candidate.typeCode;
    }
    return 4;
}

void EcoBinaryImport::readFilters()
{
    m_ecoFilters.clear();
    QByteArrayView directory;
    for (int number = 1; number <= m_generalRecords.lastNumber() && directory.isEmpty(); ++number) {
        const QByteArrayView record = m_generalRecords.record(number);
        const int count = ecoU16(record, 1);
        if (record.size() > 7 && ecoU8(record, 0) == FilterDirectoryType && count >= 1 && count <= 50
            && m_generalRecords.contains(ecoU16(record, 4)) && 19 * count + 8 <= record.size() + 50)
            directory = record;
    }
    if (directory.isEmpty())
        return;
    const QStringList names = readStringList(m_generalRecords.record(ecoU16(directory, 4)));
    const int count = ecoU16(directory, 1);
    for (int k = 0; k < count && directory.size() >= 19 * k + 27; ++k) {
        EcoFilter filter;
        const int nameIndex = ecoU8(directory, 8 + 19 * k);
        filter.name = nameIndex < names.size() ? names.at(nameIndex) : ecoTr("Filter %1").arg(k);
        const QByteArrayView conditions = m_generalRecords.record(ecoU16(directory, 9 + 19 * k));
        const int lineSize = ecoU8(conditions, 0);
        if (conditions.size() >= 16 && lineSize > 10) {
            const int lines = ecoU16(conditions, 1);
            for (int i = 0; i < lines && conditions.size() >= 16 + qint64(lineSize) * (i + 1); ++i) {
                const qint64 at = 16 + qint64(lineSize) * i;
                EcoFilterLine line;
                line.folderId = ecoU16(conditions, at);
                line.operatorCode = ecoU16(conditions, at + 2);
                const int valueNumber = ecoU16(conditions, at + 5);
                if (valueNumber != 0 && m_generalRecords.contains(valueNumber))
                    readFilterValue(m_generalRecords.record(valueNumber), &line);
                filter.lines.append(line);
            }
        }
        m_ecoFilters.append(filter);
    }
}

void EcoBinaryImport::readFilterValue(QByteArrayView value, EcoFilterLine *line) const
{
    const int typeCode = folderTypeCodeOf(line->folderId);
    if (typeCode == 5) {
        if (value.isEmpty()) {
            line->valueUnreadable = true;
            return;
        }
        const int index = ecoU8(value, 0);
        const QStringList choices = m_popupChoicesByFolder.value(line->folderId);
        line->value = index < choices.size() ? choices.at(index) : QString::number(index);
        return;
    }
    if (isEccoDateType(typeCode) && value.size() >= 2) {
        line->value = eccoDayToText(ecoU16(value, 0));
        line->valueUnreadable = line->value.isEmpty();
        return;
    }
    const qsizetype zero = value.indexOf('\0');
    if (zero > 0)
        value.truncate(zero);
    for (const char byte : value) {
        if (!isEccoTextByte(quint8(byte))) {
            line->valueUnreadable = true;
            return;
        }
    }
    line->value = decodeEccoText(value);
}

QStringList EcoBinaryImport::readRuleLines(quint16 number) const
{
    const QByteArrayView record = m_generalRecords.record(number);
    if (number == 0 || record.size() < 8)
        return {};
    const int entrySize = ecoU8(record, 0);
    const int count = ecoU16(record, 1);
    if (entrySize != 0 && count >= 1 && count <= 1000 && m_generalRecords.contains(ecoU16(record, 4))) {
        const QStringList texts = readStringList(m_generalRecords.record(ecoU16(record, 4)));
        if (!texts.isEmpty()) {
            const qint64 first = ecoU8(record, 3);
            QStringList lines;
            for (int k = 0; k < count && first + qint64(entrySize) * k + 10 <= record.size(); ++k)
                lines.append(texts.value(ecoU16(record, first + qint64(entrySize) * k + 8)));
            return lines;
        }
    }
    return record.size() > 11 ? readStringList(record) : QStringList();
}

void EcoBinaryImport::readFolderRules()
{
    m_ecoFolderRules.clear();
    for (const EcoFolder &folder : std::as_const(m_ecoFolders)) {
        if (folder.ruleId <= 0)
            continue;
        int seq = 0;
        for (const QString &text : joinSlangLines(readRuleLines(quint16(folder.ruleId)))) {
            if (text.isEmpty())
                continue;
            m_ecoFolderRules.append({folder.number, folder.ruleId, ++seq, text, isScriptRuleText(text)});
        }
    }
}

void EcoBinaryImport::readPhoneForms()
{
    m_ecoPhoneForms.clear();
    // The last list that names a phone book or a form.
    QByteArrayView chosen;
    QStringList chosenNames;
    for (int number = 1; number <= m_generalRecords.lastNumber(); ++number) {
        const QByteArrayView record = m_generalRecords.record(number);
        const int count = ecoU16(record, 1);
        if (record.size() <= 7 || ecoU8(record, 0) != FormListType || count < 1 || count > 50
            || !m_generalRecords.contains(ecoU16(record, 4)))
            continue;
        const QStringList names = readStringList(m_generalRecords.record(ecoU16(record, 4)));
        const bool qualifies = std::any_of(names.cbegin(), names.cend(), [](const QString &name) {
            return name.contains(QLatin1String("Phone")) || name.contains(QLatin1String("Form"));
        });
        if (qualifies) {
            chosen = record;
            chosenNames = names;
        }
    }
    if (chosen.isEmpty())
        return;
    const int count = ecoU16(chosen, 1);
    for (int j = 0; j < count && chosen.size() >= 33 + 25 * j; ++j) {
        EcoPhoneForm form;
        const int nameIndex = ecoU8(chosen, 9 + 25 * j);
        form.name = nameIndex < chosenNames.size() ? chosenNames.at(nameIndex) : ecoTr("Phone Form %1").arg(j);
        const QByteArrayView fields = m_generalRecords.record(ecoU16(chosen, 15 + 25 * j));
        if (fields.size() > 3 && ecoU8(fields, 0) == FieldListType) {
            const int entries = ecoU16(fields, 1);
            for (int l = 0; l < entries && fields.size() >= 10 + 4 * l; ++l) {
                if (const int folder = ecoU16(fields, 8 + 4 * l))
                    form.folderIds.append(folder);
            }
        }
        m_ecoPhoneForms.append(form);
    }
}
