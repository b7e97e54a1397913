// The passes over the file's settings record and the lists it names: font
// names, text styles, touch-ups, alarm definitions and named alarms, and the
// document's layout settings.

#include "interchange/ecco/ecobinaryimport.h"

#include "interchange/ecco/ecodecode.h"
#include "interchange/ecco/ecopass.h"

namespace {

constexpr int SettingsRecord = 7;
constexpr int DefinitionTableType = 21;
constexpr int NamedAlarmListType = 20;

// Fragments of font names, compared with a lower-cased name: the font-name
// search takes a list with one such name, the touch-up search refuses a list
// where half the names are fonts.
const char *const FontFragments[] = {
    "arial",   "times",    "courier",  "tahoma",   "verdana",  "helvetica",  "roman",    "symbol",   "system",
    "ms sans", "fixedsys", "terminal", "wingdings", "georgia", "impact",     "comic",    "lucida",   "trebuchet",
    "palatino", "garamond", "bookman", "century",  "calibri",  "segoe",      "cambria",  "consolas", "candara",
    "corbel",  "constantia", "franklin", "gabriola", "gill",    "myriad"};
const char *const TouchUpFontFragments[] = {"arial",   "courier", "times",     "symbol",    "wingdings", "tahoma",
                                            "verdana", "georgia", "trebuchet", "helvetica", "comic sans"};

template <size_t N>
bool looksLikeFont(const QString &name, const char *const (&fragments)[N])
{
    const QString lower = name.toLower();
    for (const char *fragment : fragments) {
        if (lower.contains(QLatin1String(fragment)))
            return true;
    }
    return false;
}

} // namespace

void EcoBinaryImport::extractFontNames()
{
    m_ecoFontNames.clear();
    int missingPool = 0;
    const QByteArrayView settings = m_generalRecords.record(SettingsRecord);
    if (settings.size() > 148) {
        const int table = ecoU16(settings, 147);
        if (table != 0 && m_generalRecords.contains(table)) {
            const QByteArrayView record = m_generalRecords.record(table);
            const QStringList names = readStringList(record);
            if (!names.isEmpty()) {
                m_ecoFontNames = names;
                return;
            }
            const int pool = ecoU16(record, 0);
            if (record.size() >= 2 && pool != 0 && !m_generalRecords.contains(pool))
                missingPool = pool;
        }
    }
    // Archive files often lack the table's strings: a list elsewhere that
    // names a font is taken instead.
    for (int number = 1; number <= m_generalRecords.lastNumber(); ++number) {
        const QByteArrayView record = m_generalRecords.record(number);
        const int count = ecoU16(record, 8);
        if (record.size() <= 11 || !m_generalRecords.contains(ecoU16(record, 0)) || count < 1 || count > 50)
            continue;
        const QStringList names = readStringList(record);
        if (std::any_of(names.cbegin(), names.cend(),
                        [](const QString &name) { return looksLikeFont(name, FontFragments); })) {
            m_ecoFontNames = names;
            return;
        }
    }
    if (missingPool) {
        ecoLog(QStringLiteral("[import] extractFontNames: font table found, but its string data (record %1) is "
                              "missing from the file — this is normal for Ecco archive files. Format runs keep "
                              "bold/italic/size/colour but have empty FontName values.")
                   .arg(missingPool));
        addWarning(ecoTr("Font names could not be imported: the font table's string data (record %1) is missing from "
                         "the file, which is normal for Ecco archive files. Text keeps its bold/italic/size/colour "
                         "but falls back to the default typeface.")
                       .arg(missingPool));
    } else {
        ecoLog(QStringLiteral(
            "[import] extractFontNames: no font-name array found — format runs will have empty FontName values"));
    }
}

void EcoBinaryImport::readTextStyles()
{
    m_ecoTextStyles.clear();
    const QByteArrayView settings = m_generalRecords.record(SettingsRecord);
    if (settings.size() < 149)
        return;
    const int number = ecoU16(settings, 145);
    const QByteArrayView table = m_generalRecords.record(number);
    if (number == 0 || table.size() < 23)
        return;
    const qint64 count = (table.size() - 2) / 21;
    for (qint64 j = 0; j < count; ++j) {
        const QByteArrayView entry = table.sliced(3 + 21 * j, 20);
        const int flags = ecoU8(entry, 8);
        const int mask = ecoU8(entry, 1) & flags;
        EcoTextStyle style;
        style.fontIndex = ecoU8(entry, 0);
        style.bold = mask & 0x01;
        style.italic = mask & 0x02;
        style.underline = mask & 0x04;
        style.superscript = mask & 0x20;
        style.subscript = mask & 0x40;
        style.hasFont = flags & 0x08;
        style.hasSize = flags & 0x10;
        style.hasColour = ecoU8(entry, 9) & 0x01;
        style.size = style.hasSize ? ecoU8(entry, 5) : 0;
        style.colourIndex = style.hasColour ? ecoU8(entry, 7) : 0;
        m_ecoTextStyles.append(style);
    }
}

void EcoBinaryImport::readTouchUps()
{
    m_ecoTouchUps.clear();
    if (m_ecoTextStyles.isEmpty())
        return;
    const QByteArrayView settings = m_generalRecords.record(SettingsRecord);
    const int styleTable = settings.size() > 146 ? ecoU16(settings, 145) : -1;
    // The list has no type byte: the first record of its shape whose names
    // are not font names and whose entries mostly name a style.
    for (int number = 1; number <= m_generalRecords.lastNumber(); ++number) {
        if (number == styleTable)
            continue;
        const QByteArrayView record = m_generalRecords.record(number);
        const int entrySize = ecoU8(record, 0);
        const int count = ecoU16(record, 1);
        const int base = ecoU8(record, 3);
        if (record.size() < 8 || entrySize < 4 || entrySize > 60 || count < 1 || count > 100
            || (entrySize == 20 && base == 8) || !m_generalRecords.contains(ecoU16(record, 4)))
            continue;
        const QStringList names = readStringList(m_generalRecords.record(ecoU16(record, 4)));
        const qsizetype fonts = std::count_if(names.cbegin(), names.cend(),
                                              [](const QString &name) { return looksLikeFont(name, TouchUpFontFragments); });
        if (names.isEmpty() || fonts >= names.size() / 2
            || std::all_of(names.cbegin(), names.cend(), [](const QString &name) { return name.isEmpty(); }))
            continue;
        QList<EcoTouchUp> touchUps;
        int valid = 0;
        for (int l = 0; l < count && record.size() >= base + qint64(entrySize) * (l + 1) + 8; ++l) {
            const qint64 at = base + 8 + qint64(entrySize) * l;
            const int index = ecoU8(record, at);
            EcoTouchUp touchUp;
            touchUp.name = index < names.size() ? names.at(index) : ecoTr("Touchup %1").arg(l);
            touchUp.style = ecoU16(record, at + 2);
            if (!touchUp.name.isEmpty() && touchUp.style < m_ecoTextStyles.size())
                ++valid;
            touchUps.append(touchUp);
        }
        if (valid >= qMax(1, count / 2)) {
            m_ecoTouchUps = touchUps;
            return;
        }
    }
}

void EcoBinaryImport::readNamedAlarms()
{
    m_ecoNamedAlarms.clear();
    m_ecoAlarmDefinitions.clear();
    const QByteArrayView settings = m_generalRecords.record(SettingsRecord);
    if (settings.size() <= 191)
        return;
    const QByteArrayView table = m_generalRecords.record(ecoU16(settings, 190));
    if (table.size() > 7 && ecoU8(table, 0) == DefinitionTableType) {
        const int slotCount = ecoU16(table, 1);
        const qint64 base = ecoU8(table, 3);
        for (int k = 1; k < slotCount && table.size() >= base + 29 + 21 * qint64(k); ++k) {
            const QByteArrayView packed = table.sliced(base + 8 + 21 * qint64(k), 21);
            EcoAlarmDefinition definition;
            definition.packed = packed.toByteArray();
            const quint16 times = ecoU16(packed, 0);
            definition.flags = ecoU8(packed, 2);
            definition.eventSlot = times & 0x1FF;
            definition.otherDaysSlot = (times >> 9) | ((definition.flags & 0x3) << 7);
            definition.beforeBits = ecoU32(packed, 3);
            definition.afterBits = ecoU32(packed, 7);
            if ((definition.beforeBits | definition.afterBits) & 0xFF000000u)
                addWarning(ecoTr("Alarm %1 has unknown reminder bits; packed definition retained").arg(k));
            definition.beforeText = eccoLeadTimesText(definition.beforeBits);
            definition.afterText = eccoLeadTimesText(definition.afterBits);
            definition.note = recordText(ecoU16(packed, 11));
            definition.soundFile = recordText(ecoU16(packed, 13));
            definition.launchFile = recordText(ecoU16(packed, 15));
            m_ecoAlarmDefinitions.insert(k, definition);
        }
    }
    if (settings.size() <= 193)
        return;
    const QByteArrayView list = m_generalRecords.record(ecoU16(settings, 192));
    if (list.size() <= 7 || ecoU8(list, 0) != NamedAlarmListType)
        return;
    const QStringList names = readStringList(m_generalRecords.record(ecoU16(list, 4)));
    const int count = ecoU16(list, 1);
    const qint64 base = ecoU8(list, 3);
    for (int i = 0; i < count && list.size() >= base + 28 + 20 * qint64(i); ++i) {
        const int definitionNumber = ecoU16(list, base + 8 + 20 * qint64(i));
        const int nameIndex = ecoU16(list, base + 10 + 20 * qint64(i));
        EcoNamedAlarm alarm;
        const auto definition = m_ecoAlarmDefinitions.constFind(definitionNumber);
        if (definition != m_ecoAlarmDefinitions.cend())
            static_cast<EcoAlarmDefinition &>(alarm) = definition.value();
        else
            addWarning(ecoTr("Named alarm %1 has no valid definition").arg(definitionNumber));
        alarm.definitionNumber = definitionNumber;
        alarm.name = nameIndex < names.size() ? names.at(nameIndex) : ecoTr("Alarm %1").arg(definitionNumber);
        m_ecoNamedAlarms.append(alarm);
    }
}

void EcoBinaryImport::readLayout()
{
    m_ecoLayoutKeys.clear();
    m_ecoStyleKeys.clear();
    m_ecoLayoutKeys.insert(QStringLiteral("version"), QString::number(m_formatVersion));
    m_ecoLayoutKeys.insert(QStringLiteral("flags"), QString::number(m_formatFlags));
    if (!m_generalRecords.contains(SettingsRecord))
        return;
    const QByteArrayView settings = m_generalRecords.record(SettingsRecord);
    if (settings.size() > 132)
        m_ecoLayoutKeys.insert(QStringLiteral("active_notepad"), QString::number(ecoU16(settings, 131)));
    if (settings.size() > 134)
        m_ecoLayoutKeys.insert(QStringLiteral("secondary_view"), QString::number(ecoU16(settings, 133)));
    if (settings.size() >= 143) {
        const quint32 open = ecoU32(settings, 139);
        QStringList views;
        for (int bit = 0; bit < 31; ++bit) {
            if (open & (1u << bit))
                views.append(QString::number(bit + 1));
        }
        m_ecoLayoutKeys.insert(QStringLiteral("open_views"), views.join(QLatin1Char(';')));
    }
    if (settings.size() > 573)
        m_ecoLayoutKeys.insert(QStringLiteral("calendar_folder_id"), QString::number(ecoU16(settings, 572)));

    const auto isValidStyle = [this](int style) { return style > 0 && style < m_ecoTextStyles.size(); };
    const QString font = QStringLiteral("DefaultFont");
    const QString size = QStringLiteral("DefaultFontSize");
    // The default font: from the first notepad whose text style sets a font
    // or a size, then from style 1, then the first font name there is.
    if (!m_ecoNotepads.isEmpty() && !m_ecoTextStyles.isEmpty()) {
        for (const EcoNotepad &notepad : std::as_const(m_ecoNotepads)) {
            if (!isValidStyle(notepad.textStyle))
                continue;
            const EcoTextStyle &style = m_ecoTextStyles.at(notepad.textStyle);
            if (style.hasFont && style.fontIndex < m_ecoFontNames.size())
                m_ecoLayoutKeys.insert(font, m_ecoFontNames.at(style.fontIndex));
            if (style.hasSize && style.size > 0)
                m_ecoLayoutKeys.insert(size, QString::number(style.size));
            if (!m_ecoLayoutKeys.value(font).isEmpty() || !m_ecoLayoutKeys.value(size).isEmpty())
                break;
        }
    }
    if (m_ecoTextStyles.size() >= 2) {
        const EcoTextStyle &style = m_ecoTextStyles.at(1);
        if (m_ecoLayoutKeys.value(font).isEmpty() && style.hasFont && style.fontIndex < m_ecoFontNames.size()
            && !m_ecoFontNames.at(style.fontIndex).isEmpty())
            m_ecoLayoutKeys.insert(font, m_ecoFontNames.at(style.fontIndex));
        if (m_ecoLayoutKeys.value(size).isEmpty() && style.hasSize && style.size > 0)
            m_ecoLayoutKeys.insert(size, QString::number(style.size));
    }
    if (m_ecoLayoutKeys.value(font).isEmpty()) {
        for (const QString &name : std::as_const(m_ecoFontNames)) {
            if (!name.isEmpty()) {
                m_ecoLayoutKeys.insert(font, name);
                break;
            }
        }
    }

    // Outline-level styles of each notepad, and of the document from the
    // notepad that styles its levels most.
    for (const EcoNotepad &notepad : std::as_const(m_ecoNotepads)) {
        for (int level = 0; level < 9; ++level) {
            const int style = notepad.levelStyles[size_t(level)];
            if (isValidStyle(style))
                storeTextStyleKeys(QStringLiteral("notepad_%1_outline_style_%2_").arg(notepad.id).arg(level),
                                   m_ecoTextStyles.at(style));
        }
    }
    const auto isFolderKind = [](const EcoNotepad &notepad) {
        return notepad.kind.compare(QLatin1String("Folder"), Qt::CaseInsensitive) == 0;
    };
    const EcoNotepad *source = nullptr;
    int most = 1;
    for (const EcoNotepad &notepad : std::as_const(m_ecoNotepads)) {
        const int distinct = countDistinctLevelStyles(notepad);
        if (!isFolderKind(notepad) && distinct > most) {
            most = distinct;
            source = &notepad;
        }
    }
    if (!source) {
        const int active = m_ecoLayoutKeys.value(QStringLiteral("active_notepad")).toInt();
        for (const EcoNotepad &notepad : std::as_const(m_ecoNotepads)) {
            if (notepad.id == active) {
                source = &notepad;
                break;
            }
        }
    }
    if (!source) {
        for (const EcoNotepad &notepad : std::as_const(m_ecoNotepads)) {
            if (!isFolderKind(notepad)) {
                source = &notepad;
                break;
            }
        }
    }
    if (!source)
        return;
    for (int level = 0; level < 9; ++level) {
        const int style = source->levelStyles[size_t(level)];
        if (isValidStyle(style))
            storeTextStyleKeys(QStringLiteral("outline_style_%1_").arg(level), m_ecoTextStyles.at(style));
    }
}
