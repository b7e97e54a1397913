// The outline half of an import: folders, items, memberships, values, related
// dates, notepads and top-level lists, and the finishing writes.

#include "interchange/ecco/load/ecoimportrun_p.h"

#include "interchange/ecco/ecobinaryimport.h"
#include "interchange/ecco/load/ecoimportloader.h"
#include "platform/bulkheap.h"
#include "storage/larkdocument.h"
#include "storage/loadedrows.h"

#include <QCoreApplication>
#include <QDate>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int AppointmentsFolder = 4;
// Ecco's related dates of an item are read from folders of these type codes;
// 11 counts although its folder becomes a text folder.
bool isDateLikeTypeCode(int code)
{
    return code == 2 || (code >= 9 && code <= 14);
}

// Rows store '' rather than NULL for an empty text, as the document's own
// writers do.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// "HH:mm" at position at of text, as a five-minute slot; 0 when the five
// characters there are no such time.
int slotAt(const QString &text, qsizetype at)
{
    if (at < 0 || at + 5 > text.size() || text.at(at + 2) != QLatin1Char(':'))
        return 0;
    const auto digit = [&](qsizetype i) {
        const char16_t c = text.at(i).unicode();
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
    };
    const int h1 = digit(at), h2 = digit(at + 1), m1 = digit(at + 3), m2 = digit(at + 4);
    if (h1 < 0 || h2 < 0 || m1 < 0 || m2 < 0)
        return 0;
    const int hours = h1 * 10 + h2;
    const int minutes = m1 * 10 + m2;
    if (hours > 23 || minutes > 59)
        return 0;
    return hours * 12 + minutes / 5 + 1;
}

// The times a value's text carries after its first word: "word HH:mm" gives a
// start, "word HH:mm-HH:mm" a start and an end.
void slotsInText(const QString &text, int *start, int *end)
{
    *start = 0;
    *end = 0;
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space < 0 || text.size() < space + 6)
        return;
    *start = slotAt(text, space + 1);
    if (*start == 0)
        return;
    const qsizetype rest = text.size() - space - 1;
    if (rest > 10 && text.at(space + 6) == QLatin1Char('-'))
        *end = slotAt(text, space + 7);
}

QString slotText(int slot)
{
    if (slot < 1 || slot > FolderValueDetails::LastTimeSlot)
        return QString();
    const int minutes = (slot - 1) * 5;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

struct StatementDeleter
{
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Notepad colours by the names of Ecco's built-in notepads.
struct NotepadColours
{
    const char16_t *name;
    QColor tab, background, grid, labelBackground, labelLine;
};

const NotepadColours &coloursFor(const QString &name, bool *found)
{
    static const NotepadColours table[] = {
        {u"Calendar", QColor(255, 255, 128), {}, {}, {}, {}},
        {u"Appointments", QColor(255, 255, 128), QColor(255, 255, 240), QColor(195, 195, 195), QColor(224, 224, 224),
         QColor(96, 96, 96)},
        {u"Tickler", QColor(255, 255, 128), QColor(255, 255, 240), QColor(195, 195, 195), QColor(224, 224, 224),
         QColor(96, 96, 96)},
        {u"PhoneBook", QColor(219, 244, 253), QColor(219, 244, 253), QColor(165, 165, 165), QColor(219, 244, 253),
         QColor(165, 165, 165)},
    };
    for (const NotepadColours &entry : table) {
        if (name.compare(QStringView(entry.name), Qt::CaseInsensitive) == 0) {
            *found = true;
            return entry;
        }
    }
    *found = false;
    return table[0];
}

} // namespace

EcoImportRun::EcoImportRun(EcoBinaryImport &reader, LarkDocument &document, LarkDB &db, LarkModel &model,
                           const QDateTime &now, const Progress &progress)
    : m_reader(reader), m_doc(document), m_db(db), m_model(model),
      m_now(now.date(), now.time(), Qt::UTC), m_progress(progress)
{
}

namespace {

// The steps of a run, in order; items and values take most of the time.
constexpr int StepCount = 8;
// Rows between two reports within a long step.
constexpr qsizetype RowsPerReport = 4096;

} // namespace

bool EcoImportRun::report(int step, qsizetype row, qsizetype rows)
{
    if (m_cancelled)
        return false;
    if (!m_progress)
        return true;
    if (rows > 0 && row % RowsPerReport != 0)
        return true;
    const double within = rows > 0 ? double(row) / double(rows) : 0.0;
    const int percent = int(100.0 * (step + within) / StepCount);
    if (percent == m_lastPercent && rows > 0)
        return true;
    m_lastPercent = percent;
    if (!m_progress(std::clamp(percent, 0, 100)))
        m_cancelled = true;
    return !m_cancelled;
}

bool EcoImportRun::check(bool written)
{
    if (!written && m_failure.isEmpty()) {
        sqlite3 *connection = m_db.connection();
        m_failure = connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : QStringLiteral("no connection");
    }
    return written;
}

bool EcoImportRun::inSavepoint(const std::function<bool()> &step)
{
    return check(m_db.transaction(step));
}

bool EcoImportRun::run()
{
    m_model.clear();
    // Each item is a node, a text and a few values: room for all of them at
    // once, as opening a file of that size takes.
    constexpr qint64 BytesPerItem = 1280;
    const BulkHeapScope heap(qint64(m_reader.ecoItems().size()) * BytesPerItem);

    if (!report(0) || !writeFolders() || !writeItems() || !report(2) || !writeMemberships() || !writeValues()
        || !report(4) || !fillContactNames() || !writeRelatedDates() || !writeNotepads())
        return false;
    fillTopLevelLists();
    if (!report(5) || !writeFilters() || !writeRules() || !writePhoneForms())
        return false;
    if (!writeAlarms()) {
        m_alarmsFailed = true;
        return false;
    }
    return report(6) && writeLayout() && writeFormatRuns() && writeTouchUps() && report(7) && finish()
        && report(StepCount);
}

LarkGid EcoImportRun::folderGid(int number) const
{
    if (number <= 0)
        return 0;
    const auto moved = m_movedFolders.constFind(number);
    return moved != m_movedFolders.cend() ? *moved : LarkGid(number);
}

// A document keeps a few folder gids for rows of its own and never loads a
// folder under them, so an Ecco folder of such a number would vanish with its
// values at the next open. It gets the first free id past the file's folders
// instead, and the items move past that. The id is also past the folders a
// new document is made with, since some of those the program finds by gid
// (13, say, is taken for the phone book).
void EcoImportRun::numberFolders()
{
    constexpr LarkGid PastDefaultFolders = 137;
    m_movedFolders.clear();
    int highestFolder = 0;
    QList<const EcoFolder *> reserved;
    for (const EcoFolder &folder : m_reader.ecoFolders()) {
        highestFolder = std::max(highestFolder, folder.number);
        if (isFolderRowKeptOutOfModel(LarkGid(folder.number)))
            reserved.append(&folder);
    }
    std::sort(reserved.begin(), reserved.end(),
              [](const EcoFolder *a, const EcoFolder *b) { return a->number < b->number; });
    LarkGid next = std::max(LarkGid(highestFolder) + 1, PastDefaultFolders);
    m_itemOffset = LarkGid(highestFolder);
    for (const EcoFolder *folder : std::as_const(reserved)) {
        if (m_movedFolders.contains(folder->number))
            continue;
        while (isFolderRowKeptOutOfModel(next))
            ++next;
        m_movedFolders.insert(folder->number, next);
        m_itemOffset = next;
        m_reader.addWarning(QCoreApplication::translate("EcoImportLoader",
                                                        "Folder \"%1\" is number %2 in the Ecco file, a number "
                                                        "Larkspan documents keep for themselves; it was imported as "
                                                        "folder %3, with its values and everything that names it.")
                                .arg(folder->name, QString::number(folder->number), QString::number(next)));
        ++next;
    }
}

// Folder links from list order and levels. A level is clamped to one below
// the folder before, so a jump or a damaged level never names a parent that
// is not the folder's ancestor in the list, and the table of the last folder
// at each level is cut back whenever the level falls. The links are gids.
bool EcoImportRun::writeFolders()
{
    numberFolders();
    QList<EcoFolder> &folders = m_reader.ecoFoldersToLink();
    const qsizetype count = folders.size();

    std::vector<qsizetype> lastAtLevel;
    qsizetype previous = -1;
    int previousLevel = -1;
    for (qsizetype i = 0; i < count; ++i) {
        EcoFolder &folder = folders[i];
        folder.nex = folder.prv = folder.par = folder.sis = 0;
        if (folder.level < 0 || folder.level > count)
            folder.level = 0;
        const int gid = int(folderGid(folder.number));
        const int level = std::min(folder.level, previousLevel + 1);
        folder.level = level;
        previousLevel = level;
        if (previous >= 0) {
            folders[previous].nex = gid;
            folder.prv = int(folderGid(folders[previous].number));
        }
        previous = i;
        if (lastAtLevel.size() > size_t(level) + 1)
            lastAtLevel.resize(size_t(level) + 1);
        if (lastAtLevel.size() == size_t(level) + 1) {
            folders[lastAtLevel[size_t(level)]].sis = gid;
            lastAtLevel[size_t(level)] = i;
        } else {
            lastAtLevel.push_back(i);
        }
        folder.par = level > 0 ? int(folderGid(folders[lastAtLevel[size_t(level) - 1]].number)) : 0;
    }

    const QSet<int> &dateFormatFolders = m_reader.dateFormatFlagFolders();
    // The model takes the folders as opening the file does, in ascending gid
    // and in a map of the same size, so that its map is laid out alike: what
    // goes by map order (folders without a parent are put under the root in
    // that order) comes out the same now as after a reopen.
    std::vector<LarkFolder> records;
    records.reserve(size_t(count));
    const bool written = inSavepoint([&] {
        for (const EcoFolder &folder : std::as_const(folders)) {
            const LarkGid gid = folderGid(folder.number);
            const int type = EcoImportLoader::mapEccoFolderType(folder.typeCode);
            const QString name = orEmpty(folder.name);
            if (!check(m_db.insertFolder(gid, name, type, LarkGid(folder.nex), LarkGid(folder.prv),
                                         LarkGid(folder.par), LarkGid(folder.sis), folder.isSystem ? 1 : 0,
                                         QStringLiteral(""), folder.showInTickler ? 1 : 0, folder.ticklerColor)))
                return false;
            const int format = type == LarkFolder::Date && dateFormatFolders.contains(folder.number)
                                   ? DateWithStartAndEnd
                                   : 0;
            if (format != 0 && !check(m_db.updateFolderFormat(gid, format)))
                return false;
            for (qsizetype seq = 0; seq < folder.choices.size(); ++seq) {
                if (!check(m_db.insertPopupChoice(gid, int(seq), orEmpty(folder.choices.at(seq)))))
                    return false;
            }
            if (!folder.createdDate.isEmpty()
                && !check(m_db.setMetadata(QStringLiteral("folder:%1:create_date").arg(gid),
                                           folder.createdDate)))
                return false;
            if (folder.ruleId > 0
                && !check(m_db.setMetadata(QStringLiteral("folder:%1:rule_id").arg(gid),
                                           QString::number(folder.ruleId))))
                return false;
            if (folder.linkFolder > 0
                && !check(m_db.setMetadata(QStringLiteral("folder:%1:link_folder").arg(gid),
                                           QString::number(folderGid(folder.linkFolder)))))
                return false;
            m_folderTypes.insert(folder.number, type);
            m_highestGid = std::max(m_highestGid, gid);

            LarkFolder record;
            record.gid = gid;
            record.nex = LarkGid(folder.nex);
            record.prv = LarkGid(folder.prv);
            record.par = LarkGid(folder.par);
            record.sis = LarkGid(folder.sis);
            record.name = loadedFolderName(gid, name);
            record.column_name = QStringLiteral("");
            record.type = quint8(type);
            record.system = folder.isSystem;
            record.show_in_tickler = folder.showInTickler;
            record.tickler_color = quint8(folder.ticklerColor & 0xff);
            record.fmt = quint8(format);
            for (const QString &choice : folder.choices)
                record.popupChoices.append(orEmpty(choice));
            if (m_model.rootFolderGid == 0)
                m_model.rootFolderGid = gid;
            records.push_back(std::move(record));
        }
        return true;
    });
    if (!written)
        return false;
    std::sort(records.begin(), records.end(), [](const LarkFolder &a, const LarkFolder &b) { return a.gid < b.gid; });
    m_model.folders.reserve(count);
    for (LarkFolder &record : records)
        m_model.folders.insert(record.gid, std::move(record));
    return true;
}

// Item links from list order and depths, in one pass with the last item at
// each depth on a stack: a depth is clamped to one below the item before, and
// the stack is cut back when the depth falls, so the four links always agree.
// The model keeps levels in a byte, each one below its parent's: items deeper
// than its last level become children of their ancestor one above it.
bool EcoImportRun::writeItems()
{
    constexpr int DeepestDepth = 254; // level 255
    const QList<EcoItem> &items = m_reader.ecoItems();
    const qsizetype count = items.size();
    std::vector<LarkGid> parents(size_t(count), 0);
    std::vector<LarkGid> siblings(size_t(count), 0);
    std::vector<quint8> levels(size_t(count), 1);
    std::vector<qsizetype> lastAtDepth;
    int previousDepth = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const int depth = std::clamp(items.at(i).depth, 0, std::min(previousDepth + 1, DeepestDepth));
        previousDepth = depth;
        if (lastAtDepth.size() > size_t(depth) + 1)
            lastAtDepth.resize(size_t(depth) + 1);
        if (lastAtDepth.size() == size_t(depth) + 1) {
            siblings[size_t(lastAtDepth[size_t(depth)])] = itemGid(items.at(i).number);
            lastAtDepth[size_t(depth)] = i;
        } else {
            lastAtDepth.push_back(i);
        }
        parents[size_t(i)] = depth > 0 ? itemGid(items.at(lastAtDepth[size_t(depth) - 1]).number) : 0;
        levels[size_t(i)] = quint8(depth + 1);
    }

    return inSavepoint([&] {
        sqlite3_stmt *raw = nullptr;
        if (!check(sqlite3_prepare_v2(m_db.connection(), "UPDATE items SET date_created=? WHERE gid=?", -1, &raw,
                                      nullptr)
                   == SQLITE_OK)) {
            sqlite3_finalize(raw);
            return false;
        }
        const Statement created(raw);
        m_model.items.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            if (!report(1, i, count))
                return false;
            const EcoItem &item = items.at(i);
            LarkNode node;
            node.gid = itemGid(item.number);
            node.nex = i + 1 < count ? itemGid(items.at(i + 1).number) : 0;
            node.prv = i > 0 ? itemGid(items.at(i - 1).number) : 0;
            node.par = parents[size_t(i)];
            node.sis = siblings[size_t(i)];
            node.lvl = levels[size_t(i)];
            node.home_folder = folderGid(item.homeFolder);
            node.text = orEmpty(item.text);
            if (!check(m_db.insertItem(node.gid, node.nex, node.prv, node.par, node.sis, node.lvl, node.text, 0, 0,
                                       node.home_folder)))
                return false;
            if (!item.createdDate.isEmpty()) {
                sqlite3_reset(created.get());
                const QByteArray date = item.createdDate.toUtf8();
                sqlite3_bind_text(created.get(), 1, date.constData(), int(date.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(created.get(), 2, qint64(node.gid));
                if (!check(sqlite3_step(created.get()) == SQLITE_DONE))
                    return false;
            }
            m_highestGid = std::max(m_highestGid, node.gid);
            m_model.items.insert(node.gid, std::move(node));
        }
        if (count > 0)
            m_model.firstItemGid = itemGid(items.first().number);
        return true;
    });
}

// Each folder's members in ascending gid, the order the file's own rows give
// them when it is opened.
bool EcoImportRun::writeMemberships()
{
    QHash<LarkGid, QList<LarkGid>> members;
    for (const EcoItem &item : m_reader.ecoItems()) {
        for (const EcoValueRef &ref : item.valueRefs) {
            if (ref.folder > 0)
                members[folderGid(ref.folder)].append(itemGid(item.number));
        }
    }
    QList<LarkGid> folders = members.keys();
    std::sort(folders.begin(), folders.end());
    return inSavepoint([&] {
        int pk = 1;
        for (const LarkGid folder : std::as_const(folders)) {
            QList<LarkGid> &list = members[folder];
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            for (const LarkGid item : std::as_const(list)) {
                if (!check(m_db.insertFolderItem(pk++, folder, item)))
                    return false;
            }
            m_model.folderItemLists.insert(folder, list);
        }
        return true;
    });
}

bool EcoImportRun::writeValues()
{
    const auto &texts = m_reader.valueTexts();
    const auto &allDetails = m_reader.valueDetails();
    QSet<LarkGid> reformatted;
    m_valueCount = 0;
    const bool written = inSavepoint([&] {
        const QList<EcoItem> &items = m_reader.ecoItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!report(3, i, items.size()))
                return false;
            const EcoItem &item = items.at(i);
            const LarkGid gid = itemGid(item.number);
            LarkNode *node = nullptr;
            for (const EcoValueRef &ref : item.valueRefs) {
                if (ref.folder <= 0)
                    continue;
                const auto folderTexts = texts.constFind(ref.folder);
                if (folderTexts == texts.cend())
                    continue;
                const auto found = folderTexts->constFind(ref.valueIndex);
                if (found == folderTexts->cend() || found->isEmpty())
                    continue;
                QString text = *found;
                FolderValueDetails details;
                bool hadDetails = false;
                const auto folderDetails = allDetails.constFind(ref.folder);
                if (folderDetails != allDetails.cend()) {
                    const auto entry = folderDetails->constFind(ref.valueIndex);
                    if (entry != folderDetails->cend()) {
                        details = *entry;
                        hadDetails = true;
                    }
                }
                int start = 0;
                int end = 0;
                slotsInText(text, &start, &end);
                if (start != 0) {
                    if (details.start_time == 0)
                        details.start_time = start;
                    if (details.end_time == 0)
                        details.end_time = end;
                } else if (!hadDetails) {
                    details = FolderValueDetails();
                }
                // Dated values are stored as opening the file would store them.
                const LarkGid folderGid = this->folderGid(ref.folder);
                const LarkFolder *folder = m_model.folder(folderGid);
                if (folder && folder->type == LarkFolder::Date) {
                    bool touchesFormat = false;
                    normalizeStoredDateValue(text, details, &touchesFormat);
                    if (touchesFormat && !showsDateTimes(folder->fmt))
                        reformatted.insert(folderGid);
                }
                const bool stored = details.isEmpty() ? m_db.saveFolderValueText(gid, folderGid, text)
                                                      : m_db.saveFolderValue(gid, folderGid, text, details);
                if (!check(stored))
                    return false;
                if (!node)
                    node = m_model.mutableItem(gid);
                // Its membership row is in the folder's list already.
                node->folderValues.insert(folderGid, QVariant(text));
                if (details.isEmpty())
                    node->valueDetails.remove(folderGid);
                else
                    node->valueDetails.insert(folderGid, details);
                ++m_valueCount;
            }
        }
        for (const LarkGid folder : std::as_const(reformatted)) {
            if (!check(m_db.updateFolderFormat(folder, DateWithStartAndEnd)))
                return false;
        }
        return true;
    });
    if (written) {
        for (const LarkGid folder : std::as_const(reformatted))
            m_model.mutableFolder(folder)->fmt = DateWithStartAndEnd;
    }
    return written;
}

// A contact is shown by its name fields, which an Ecco file may leave empty
// for it: its own text then becomes its name.
bool EcoImportRun::fillContactNames()
{
    const LarkGid book = m_model.phonebookFolderGid();
    if (book == 0)
        return true;
    QSet<LarkGid> fields;
    QList<LarkGid> nameFolders;
    for (auto it = m_model.folders.cbegin(); it != m_model.folders.cend(); ++it) {
        if (it->par != book)
            continue;
        fields.insert(it.key());
        if (it->type == LarkFolder::Text && LarkModel::isContactNameFolderName(it->name)
            && !LarkModel::isSalutationFolderName(it->name))
            nameFolders.append(it.key());
    }
    if (nameFolders.isEmpty())
        return true;
    std::sort(nameFolders.begin(), nameFolders.end());
    const LarkGid target = nameFolders.first();
    const QList<LarkGid> &bookList = m_model.folderItems(book);
    const QSet<LarkGid> listed(bookList.cbegin(), bookList.cend());

    QList<LarkGid> named;
    for (auto it = m_model.items.constBegin(); it != m_model.items.constEnd(); ++it) {
        const LarkNode &node = it.value();
        if (LarkModel::isNoNameText(node.text))
            continue;
        bool contact = node.home_folder == book || listed.contains(node.gid) || node.folderValues.contains(book);
        for (auto value = node.folderValues.cbegin(); !contact && value != node.folderValues.cend(); ++value)
            contact = fields.contains(value.key());
        if (!contact)
            continue;
        bool hasName = false;
        for (const LarkGid folder : std::as_const(nameFolders)) {
            const auto value = node.folderValues.constFind(folder);
            if (value != node.folderValues.cend() && !value.value().toString().isEmpty()) {
                hasName = true;
                break;
            }
        }
        if (!hasName)
            named.append(node.gid);
    }
    return inSavepoint([&] {
        for (const LarkGid gid : std::as_const(named)) {
            const QString text = m_model.item(gid)->text;
            if (!check(m_db.saveFolderValueText(gid, target, text)))
                return false;
            m_model.setFolderValue(gid, target, text);
        }
        return true;
    });
}

bool EcoImportRun::writeRelatedDates()
{
    QHash<int, QString> folderNames;
    for (const EcoFolder &folder : m_reader.ecoFolders())
        folderNames.insert(folder.number, folder.name);
    const auto &typeCodes = m_reader.folderTypeCodes();
    const auto &texts = m_reader.valueTexts();
    bool answered = false;
    int nextId = m_db.nextRelatedDateId(&answered);
    if (!check(answered))
        return false;
    return inSavepoint([&] {
        QList<QPair<int, QString>> dates; // folder, text
        for (const EcoItem &item : m_reader.ecoItems()) {
            dates.clear();
            qsizetype primary = -1;
            for (const EcoValueRef &ref : item.valueRefs) {
                const auto code = typeCodes.constFind(ref.folder);
                if (code == typeCodes.cend() || !isDateLikeTypeCode(*code))
                    continue;
                const QString text = texts.value(ref.folder).value(ref.valueIndex);
                if (text.isEmpty())
                    continue;
                if (primary < 0 || ref.folder == AppointmentsFolder
                    || folderNames.value(ref.folder).compare(QLatin1String("Appointments"), Qt::CaseInsensitive) == 0)
                    primary = dates.size();
                dates.append({ref.folder, text});
            }
            if (dates.size() < 2)
                continue;
            for (qsizetype i = 0; i < dates.size(); ++i) {
                if (i == primary)
                    continue;
                const QString &text = dates.at(i).second;
                const QString date = text.left(10);
                if (!QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid())
                    continue;
                int start = 0;
                int end = 0;
                slotsInText(text, &start, &end);
                const auto name = folderNames.constFind(dates.at(i).first);
                const QString description = name != folderNames.cend() ? orEmpty(*name) : QStringLiteral("Related Date");
                if (!check(m_db.saveRelatedDate(nextId++, itemGid(item.number), description, date, slotText(start),
                                                slotText(end), QString())))
                    return false;
            }
        }
        return true;
    });
}

// Ecco's own notepads, with their folders from the view roots and their
// columns. Folder views are Ecco's folder window, which the document has of
// its own.
bool EcoImportRun::writeNotepads()
{
    const auto &roots = m_reader.ecoViewRoots();
    QList<int> rootKeys = roots.keys();
    std::sort(rootKeys.begin(), rootKeys.end());
    QList<LarkNotepad> notepads;
    for (const EcoNotepad &eco : m_reader.ecoNotepads()) {
        if (eco.kind.compare(QLatin1String("Folder"), Qt::CaseInsensitive) == 0)
            continue;
        LarkNotepad notepad;
        notepad.id = eco.id;
        notepad.name = orEmpty(eco.name);
        notepad.itemWidthPx = 0;
        // Ecco never numbered its outlines.
        notepad.outlineLabelSetId = -1;
        notepad.visible = eco.name.compare(QLatin1String("Appointments"), Qt::CaseInsensitive) != 0;
        bool named = false;
        const NotepadColours &colours = coloursFor(eco.name, &named);
        if (named) {
            notepad.tabColor = colours.tab;
            notepad.bgColor = colours.background;
            notepad.gridColor = colours.grid;
            notepad.labelBgColor = colours.labelBackground;
            notepad.labelLineColor = colours.labelLine;
        }
        for (const int key : std::as_const(rootKeys)) {
            const EcoViewRoot &root = roots[key];
            const LarkGid folder = folderGid(root.folderId);
            if (root.notepadId == eco.id && folder != 0 && !notepad.folderGids.contains(folder))
                notepad.folderGids.append(folder);
        }
        for (const EcoNotepadColumn &column : eco.columns) {
            if (column.folderId <= 0 || column.isTextColumn || column.suppressed || !column.visible)
                continue;
            NotepadColumn written;
            written.folderGid = folderGid(column.folderId);
            written.widthPx = column.width > 7 ? column.width - 7 : 0;
            written.expanded = true;
            written.displayMode = column.displayMode ? 1 : 0;
            written.sortMode = column.sortMode == 1 || column.sortMode == 2 ? column.sortMode : 0;
            written.wordWrap = column.wordWrap;
            notepad.columns.append(written);
        }
        m_highestGid = std::max(m_highestGid, LarkGid(std::max(0, notepad.id)));
        notepads.append(notepad);
    }
    if (notepads.isEmpty())
        return true;
    return check(m_doc.saveNotepads(notepads));
}

// The items each view root lists become its folder's top-level list, each
// once. A root without a folder, and an item the file lacks, have nothing to
// show.
void EcoImportRun::fillTopLevelLists()
{
    const auto &roots = m_reader.ecoViewRoots();
    QList<int> rootKeys = roots.keys();
    std::sort(rootKeys.begin(), rootKeys.end());
    QHash<LarkGid, QSet<LarkGid>> received;
    for (const int key : std::as_const(rootKeys)) {
        const EcoViewRoot &root = roots[key];
        if (root.folderId <= 0)
            continue;
        const LarkGid folder = folderGid(root.folderId);
        QSet<LarkGid> &seen = received[folder];
        for (const int number : root.itemIds) {
            if (number <= 0)
                continue;
            const LarkGid gid = itemGid(number);
            if (!m_model.item(gid) || seen.contains(gid))
                continue;
            seen.insert(gid);
            m_model.appendTliItem(folder, gid);
        }
    }
}

bool EcoImportRun::finish()
{
    const LarkGid nextGid = m_highestGid + 1;
    if (!check(m_db.setNextGid(nextGid)) || !check(m_db.saveTliItems(m_model.tliLists)))
        return false;
    m_model.nextGid = nextGid;
    settleFolderItemLists();
    return true;
}

// Opening lists a folder's items with a value first, by gid, then those it
// only holds rows for, in the rows' order (here also by gid): the model takes
// that order now, so a reopened document shows the same lists.
void EcoImportRun::settleFolderItemLists()
{
    for (auto it = m_model.folderItemLists.begin(); it != m_model.folderItemLists.end(); ++it) {
        QList<LarkGid> &list = it.value();
        const LarkGid folder = it.key();
        std::sort(list.begin(), list.end());
        std::stable_partition(list.begin(), list.end(), [&](LarkGid gid) {
            const LarkNode *node = m_model.item(gid);
            return node && node->folderValues.contains(folder);
        });
    }
}
