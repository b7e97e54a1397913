#include "support/ecosynthetic.h"

#include <QDate>

namespace {

// Type codes in the order folders are made: every kind, dates most often.
constexpr int FolderTypes[] = {4, 2, 3, 5, 1, 4, 2, 9, 3, 10, 12, 4, 13, 14, 2, 11};
constexpr int TypeCount = int(sizeof(FolderTypes) / sizeof(FolderTypes[0]));

// A folder record holds at most this many values, so that it stays within one
// subheap segment; further references to the folder go elsewhere.
constexpr int MaxValuesPerFolder = 9000;
constexpr int ItemLinkLimit = 65535;

bool isDateType(int type)
{
    return type == 2 || (type >= 9 && type <= 14);
}

// General record numbers of their own, clear of the range string lists use.
class Numbers
{
public:
    explicit Numbers(int first) : m_next(first) {}
    int take()
    {
        while ((m_next & 0xFF) >= 200 && (m_next & 0xFF) <= 254)
            ++m_next;
        return m_next++;
    }

private:
    int m_next;
};

struct FolderBuild
{
    int number = 0;
    int type = 4;
    QString name;
    QByteArray entries;
    int count = 0;
    QList<QByteArray> dateRecords; // date folders: their table, in entry order
    int choiceCount = 0;
};

const char *const Words[] = {"Call", "Review", "Plan", "Write", "Order", "Visit", "Send", "Check",
                             "quarterly", "budget", "notes", "café", "report", "garden", "invoice", "meeting"};

QString itemText(int number)
{
    const int w = int(sizeof(Words) / sizeof(Words[0]));
    QString text = QStringLiteral("%1 %2 %3 – item %4")
                       .arg(QString::fromUtf8(Words[number % 8]), QString::fromUtf8(Words[8 + number % 8]),
                            QString::fromUtf8(Words[(number / 8) % w]))
                       .arg(number);
    if (number % 17 == 0)
        text += QStringLiteral("\r\nsecond line");
    return text;
}

} // namespace

EcoFileBuilder syntheticEcoFile(const SyntheticEcoOptions &options)
{
    EcoFileBuilder builder;
    builder.version = 5;
    builder.flags = 0;
    Numbers general(1000);
    const QDate base(2019, 1, 7);

    // Folders, with the outline as one chain of tree nodes in heap 2.
    const int folderCount = qMax(1, options.folders);
    QList<FolderBuild> folders(folderCount);
    QList<int> dateFolders;
    QList<int> valueFolders;
    for (int f = 0; f < folderCount; ++f) {
        FolderBuild &folder = folders[f];
        folder.number = f + 1;
        folder.type = FolderTypes[f % TypeCount];
        folder.name = QStringLiteral("Folder %1").arg(folder.number);
        if (isDateType(folder.type))
            dateFolders.append(f);
        else
            valueFolders.append(f);
        if (folder.type == 5)
            folder.choiceCount = 3 + f % 4;
    }
    if (valueFolders.isEmpty())
        valueFolders.append(0);
    static const int Levels[] = {0, 1, 2, 2, 1, 0, 1, 0};
    for (int f = 0; f < folderCount; ++f)
        builder.setRecord(2, f + 1, ecorec::treeNode(f + 1 < folderCount ? f + 2 : 0, Levels[f % 8], f + 1));

    // Text values point at general records holding their text.
    QList<int> texts;
    const int textCount = qBound(20, options.items / 2, 2000);
    for (int t = 0; t < textCount; ++t) {
        const int number = general.take();
        texts.append(number);
        builder.setGeneral(number, ecoenc::cp1252(QStringLiteral("Value text %1 für später").arg(t)) + '\0');
    }

    // Items: a nested outline while the u16 links can name the items, then
    // unlinked top-level items.
    const int itemCount = qMax(0, options.items);
    const int dateEvery = options.dates > 0 ? qMax(1, itemCount / qMax(1, options.dates)) : 0;
    int datesLeft = options.dates;
    static const int Depths[] = {0, 1, 2, 2, 1, 2, 3, 3, 1, 0, 1, 1};
    QList<int> lastAtDepth(8, 0);
    int previousDepth = -1;
    QList<ecorec::Item> items(itemCount);
    for (int i = 0; i < itemCount; ++i) {
        const int number = i + 1;
        ecorec::Item &item = items[i];
        item.text = itemText(number);
        item.homeFolder = folders.at(i % folderCount).number;
        item.created = i % 3 == 0 ? ecoenc::dayNumber(base.addDays(i % 2000))
                                  : ecoenc::packedDate(base.addDays(i % 1500));
        if (i % 10 == 0)
            item.formats = {{0, 1}, {qMin(5, int(item.text.size())), 2}};
        if (number <= ItemLinkLimit) {
            const int depth = qMin(Depths[i % 12], previousDepth + 1);
            previousDepth = depth;
            const int parent = depth > 0 ? lastAtDepth[depth - 1] : 0;
            item.parent = parent;
            const int previous = lastAtDepth[depth];
            if (previous && items[previous - 1].parent == parent)
                items[previous - 1].next = number;
            lastAtDepth[depth] = number;
            for (int d = depth + 1; d < lastAtDepth.size(); ++d)
                lastAtDepth[d] = 0;
        }
        for (int k = 0; k < options.valuesPerItem; ++k) {
            const bool date = k == 1 && dateEvery && i % dateEvery == 0 && datesLeft > 0 && !dateFolders.isEmpty();
            FolderBuild *folder = nullptr;
            for (int tries = 0; tries < folderCount && !folder; ++tries) {
                const QList<int> &pool = date ? dateFolders : valueFolders;
                FolderBuild &candidate = folders[pool.at((i * 7 + k * 13 + tries) % pool.size())];
                if (candidate.count < MaxValuesPerFolder && (!date || candidate.dateRecords.size() < 2600))
                    folder = &candidate;
            }
            if (!folder)
                continue;
            const int index = folder->count++;
            switch (folder->type) {
            case 1:
                folder->entries += ecorec::checkEntry();
                break;
            case 3:
                folder->entries += ecorec::numberEntry(i % 4 ? float(i % 1000) : float(i) / 8.0f);
                break;
            case 4:
                folder->entries += ecorec::textEntry(texts.at(i % texts.size()));
                break;
            case 5:
                folder->entries += ecorec::popupEntry(i % (folder->choiceCount + (i % 50 == 0 ? 1 : 0)));
                break;
            default: {
                ecorec::DateValue value;
                value.date = base.addDays((i * 3) % 2500);
                value.advanceDays = i % 7 == 0 ? 2 : 0;
                value.startSlot = 97 + i % 96;
                value.endSlot = i % 2 ? value.startSlot + 12 : 0;
                value.showInTickler = i % 5 == 0;
                value.ticklerColour = i % 13;
                value.alarm = i % 9 == 0 ? 1 + i % 4 : 0;
                if (i % 11 == 0) {
                    value.recurrenceType = 2;
                    value.interval = 1;
                    value.pattern = 1u << (i % 7);
                    value.recurrenceEnd = value.date.addDays(90);
                }
                folder->entries += ecorec::dateEntry(int(folder->dateRecords.size()));
                folder->dateRecords.append(ecorec::dateRecord(value));
                --datesLeft;
                break;
            }
            }
            item.refs.append({folder->number, index});
        }
    }
    for (int i = 0; i < itemCount; ++i)
        builder.setRecord(4, i + 1, ecorec::item(items.at(i)));

    for (FolderBuild &folder : folders) {
        EcoBytes record = ecorec::folder(folder.type, folder.name, folder.entries, folder.count);
        if (folder.type == 5) {
            QStringList choices;
            for (int c = 0; c < folder.choiceCount; ++c)
                choices.append(QStringLiteral("Choice %1").arg(c + 1));
            record.u16(26, builder.addStringList(choices));
        } else if (isDateType(folder.type)) {
            const int pointer = general.take();
            const int table = general.take();
            QByteArray bytes;
            for (const QByteArray &date : folder.dateRecords)
                bytes += date;
            builder.setGeneral(pointer, ecoenc::u16(table));
            builder.setGeneral(table, bytes.isEmpty() ? QByteArray(24, '\0') : bytes);
            record.u16(38, pointer);
            record.u32(26, (folder.number % 3 == 0 ? 0x2u : 0u) | (quint32(folder.number % 16) << 14)
                               | (folder.number % 4 == 0 ? 1u : 0u));
        } else if (folder.type == 3 && folder.number % 2 == 0) {
            record.u8(27, 1).u16(28, folder.number - 1);
        }
        record.u32(6, ecoenc::packedDate(base.addDays(-folder.number)));
        if (folder.number <= options.rules) {
            const int rule = general.take();
            const QStringList lines = {QStringLiteral("++%1:FL:%2 = \"done\" \\\\").arg(folder.number).arg(folder.number),
                                       QStringLiteral("++%1:SET:%2").arg(folder.number + 1).arg(folder.number),
                                       QStringLiteral("Call*"), QString(), QStringLiteral("-- [lua] return 1")};
            if (folder.number % 2)
                builder.setGeneral(rule, ecorec::indexedRules(12, 8, builder.addStringList(lines), {0, 1, 2, 3, 4}));
            else
                builder.setGeneral(rule, builder.record(1, builder.addStringList(lines)));
            record.u16(19, rule);
        }
        builder.setRecord(3, folder.number, record);
    }

    // Notepads: the four built-in ones and the user's, each with columns and
    // a chain of view roots holding items.
    const int notepadCount = qBound(0, options.notepads, 31);
    static const int Kinds[] = {3, 0, 2, 1};
    int view = folderCount + 1;
    QStringList names;
    QList<QPair<int, int>> nameEntries;
    for (int n = 1; n <= notepadCount; ++n) {
        const int kind = n <= 4 ? Kinds[n - 1] : 1;
        QList<ecorec::LayoutEntry> layout;
        layout.append({0x83, 0, 0, true, 1});
        QList<QPair<int, int>> order = {{0, 280}};
        QList<int> shown;
        for (int c = 0; c < 3; ++c) {
            const int folder = folders.at((n * 5 + c * 11) % folderCount).number;
            shown.append(folder);
            layout.append({3, folder, c % 3, false, 0});
            order.append({c + 1, 90 + 10 * c});
        }
        const int layoutRecord = general.take();
        const int orderRecord = general.take();
        builder.setGeneral(layoutRecord, ecorec::columnLayout(layout));
        builder.setGeneral(orderRecord, ecorec::columnOrder(order));

        int contentRoot = 0;
        if (itemCount > 0) {
            QList<int> roots;
            for (int r = 0; r < shown.size(); ++r)
                roots.append(view++);
            contentRoot = roots.first();
            for (int r = 0; r < roots.size(); ++r) {
                builder.setRecord(2, roots.at(r),
                                  ecorec::viewRoot(r + 1 < roots.size() ? roots.at(r + 1) : 0, shown.at(r), n));
                const int entries = qMin(12, itemCount);
                const int first = view;
                for (int e = 0; e < entries; ++e) {
                    const int itemNumber = 1 + (n * 97 + r * 31 + e * 7) % qMin(itemCount, ItemLinkLimit);
                    builder.setRecord(2, view, ecorec::viewEntry(roots.at(r), e + 1 < entries ? first + e + 1 : 0,
                                                                 itemNumber));
                    ++view;
                }
            }
        }
        QList<int> levelStyles;
        if (n == 5)
            levelStyles = {2, 3, 4, 4};
        builder.setRecord(6, n, ecorec::notepad(kind, contentRoot, layoutRecord, orderRecord, levelStyles));
        if (n > 4) {
            nameEntries.append({int(names.size()), n});
            names.append(QStringLiteral("Notepad of %1").arg(QString::fromUtf8(Words[n % 16])));
        }
    }
    if (!nameEntries.isEmpty()) {
        // One name list holds at most 32 entries.
        builder.setGeneral(17, ecorec::nameList(builder.addStringList(names), nameEntries.mid(0, 32)));
    }

    // Saved filters: a directory, their names and condition records.
    if (options.filters > 0) {
        QStringList names;
        QList<QPair<int, int>> entries;
        const int count = qMin(options.filters, 50);
        for (int k = 0; k < count; ++k) {
            names.append(QStringLiteral("Filter of %1").arg(QString::fromUtf8(Words[k % 16])));
            QList<ecorec::FilterLine> lines;
            for (int l = 0; l < 1 + k % 3; ++l) {
                const FolderBuild &folder = folders.at((k * 3 + l * 7) % folderCount);
                int value = 0;
                if (l == 1) {
                    value = general.take();
                    builder.setGeneral(value, folder.type == 5      ? QByteArray(1, char(l))
                                              : isDateType(folder.type) ? ecoenc::u16(ecoenc::dayNumber(base))
                                                                        : ecoenc::cp1252(QStringLiteral("report")));
                }
                lines.append({folder.number, (k + l) % 14, value});
            }
            const int conditions = general.take();
            builder.setGeneral(conditions, ecorec::conditions(12, lines));
            entries.append({k, conditions});
        }
        builder.setGeneral(15, ecorec::filterDirectory(builder.addStringList(names), entries));
    }

    // Phone forms: a list naming the phone book's forms and their fields.
    {
        QList<int> fields;
        for (int f = 0; f < qMin(6, folderCount); ++f)
            fields.append(folders.at(f).number);
        const int fieldList = general.take();
        builder.setGeneral(fieldList, ecorec::fieldList(fields));
        builder.setGeneral(16, ecorec::formList(builder.addStringList({QStringLiteral("Phone Book"),
                                                                        QStringLiteral("Entry Form")}),
                                                {{0, fieldList}, {1, fieldList}}));
    }

    // Fonts, text styles and touch-ups; the touch-up list comes before every
    // other record of its shape.
    builder.setStringList(12, 240, {QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                    QStringLiteral("Courier New"), QStringLiteral("Wingdings")});
    QList<ecorec::StyleEntry> styles = {{}};
    for (int s = 1; s < 12; ++s)
        styles.append({s % 4, s % 8, 8 + s, s % 14, (s % 8) | 0x08 | (s % 3 ? 0x10 : 0), s % 2 == 1});
    builder.setGeneral(11, ecorec::styleTable(styles));
    builder.setGeneral(10, ecorec::touchUpList(12, 0, builder.addStringList({QStringLiteral("Highlight"),
                                                                              QStringLiteral("Heading"),
                                                                              QStringLiteral("Quote")}),
                                               {{0, 3}, {1, 5}, {2, 7}}));

    // Alarms: definitions with lead times, notes and sounds, and the named alarms.
    {
        const int note = general.take();
        builder.setGeneral(note, ecoenc::cp1252(QStringLiteral("Bring the café notes")) + '\0');
        const int sound = general.take();
        builder.setGeneral(sound, QByteArray("C:\\Sounds\\chime.wav"));
        QList<QByteArray> definitions;
        for (int k = 1; k <= 8; ++k)
            definitions.append(ecorec::alarmDefinition({97 + k, 97, 0x0C | (k % 2 ? 0x10 : 0), (1u << k) | 1u,
                                                         k % 3 ? 0u : 1u << 12, note, k % 2 ? sound : 0, 0}));
        builder.setGeneral(13, ecorec::alarmDefinitions(0, definitions));
        builder.setGeneral(14, ecorec::namedAlarmList(8, builder.addStringList({QStringLiteral("Morning"),
                                                                                 QStringLiteral("Meeting"),
                                                                                 QStringLiteral("Deadline")}),
                                                      {{1, 0}, {2, 1}, {5, 2}, {2, 1}}));
    }

    // The file's settings.
    EcoBytes settings(600);
    settings.u16(131, notepadCount >= 5 ? 5 : 1).u16(133, 2).u32(139, 0x5).u16(572, dateFolders.isEmpty() ? 0 : 2);
    settings.u16(145, 11).u16(147, 12).u16(190, 13).u16(192, 14);
    builder.setGeneral(7, settings);
    return builder;
}

EcoFileBuilder parentChainFile(int count, bool loop)
{
    EcoFileBuilder builder;
    for (int number = 1; number <= count; ++number) {
        ecorec::Item item;
        item.parent = loop ? number % count + 1 : number - 1;
        item.text = QStringLiteral("item %1").arg(number);
        builder.setRecord(4, number, ecorec::item(item));
    }
    return builder;
}
