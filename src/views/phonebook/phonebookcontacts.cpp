/*
 * Derives what a phone book shows, sorts, searches and dials from a contact's own text and its
 * folder values. What a value means is read from its folder's name, and where several values
 * qualify the folder tree's order decides. Plain functions work straight from the model, while
 * PhoneNameKeys and PhoneSearchIndex keep sort keys and folded texts between calls. Both caches
 * first let PhoneModelWatch compare the model with its last snapshot, and drop what may be stale
 * before they look anything up. Sorting is the one operation here that writes to the document.
 */
#include "views/phonebook/phonebookcontacts.h"

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <algorithm>

namespace {

// The test finds the words anywhere in the name and in any case, so a folder called "MR./MS.
// First" counts too.
bool isTitleFolderName(const QString &name)
{
    return name.contains(QLatin1String("mr./ms"), Qt::CaseInsensitive);
}

// The contact's (folder, trimmed text) pairs whose folder exists, in folder-tree order.
QList<QPair<const LarkFolder *, QString>> orderedValues(const LarkModel &model, const LarkNode &node,
                                                        const ContactFolderOrder *order)
{
    // Without an order from the caller the whole folder outline is walked for this one contact.
    // Code that goes through many contacts should build the order once and pass it in.
    ContactFolderOrder own;
    if (!order) {
        own = contactFolderOrder(model);
        order = &own;
    }
    QList<QPair<int, QPair<const LarkFolder *, QString>>> keyed;
    keyed.reserve(node.folderValues.size());
    for (auto it = node.folderValues.constBegin(); it != node.folderValues.constEnd(); ++it) {
        const LarkFolder *f = model.folder(it.key());
        if (!f)
            continue;
        // A folder that the order does not list sorts behind those it does.
        keyed.append({order->value(it.key(), std::numeric_limits<int>::max()), {f, it.value().toString().trimmed()}});
    }
    // The gid settles equal positions, so that folders missing from the order still come out in a
    // fixed sequence.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second.first->gid < b.second.first->gid;
    });
    QList<QPair<const LarkFolder *, QString>> values;
    values.reserve(keyed.size());
    for (const auto &k : std::as_const(keyed))
        values.append(k.second);
    return values;
}

} // namespace

ContactFolderOrder contactFolderOrder(const LarkModel &model)
{
    // Maps a folder to its position in the outline: the first gets 0, the next 1. The map
    // describes the tree as it is now and has to be rebuilt when folders change.
    ContactFolderOrder order;
    const QList<LarkGid> folders = model.foldersInOutlineOrder();
    order.reserve(folders.size());
    for (int i = 0; i < folders.size(); ++i)
        order.insert(folders.at(i), i);
    return order;
}

QString contactDisplayName(const LarkModel *model, LarkGid contact, const ContactFolderOrder *order)
{
    const LarkNode *node = model ? model->item(contact) : nullptr;
    if (!node)
        return QString();
    const QString text = node->text.trimmed();
    // The item's own text wins unless it is a no-name text; the folder values are read only then.
    if (!LarkModel::isNoNameText(text))
        return text;
    const auto values = orderedValues(*model, *node, order);
    QString title;
    bool titleKept = false;
    for (const auto &v : values) {
        // A name value ends the search at once. A title is only remembered, since a name folder
        // may still follow further down the tree, and the first title found is kept.
        if (LarkModel::isContactNameFolderName(v.first->name) && !v.second.isEmpty())
            return v.second;
        if (!titleKept && isTitleFolderName(v.first->name) && !v.second.isEmpty()) {
            title = v.second;
            titleKept = true;
        }
    }
    // A company outranks a title: a contact with both, but without a name value, is shown by its
    // company. The title is the last resort, and the result is empty when that is missing too.
    for (const auto &v : values)
        if (LarkModel::isCompanyFolderName(v.first->name) && !v.second.isEmpty())
            return v.second;
    return title;
}

QString contactCompanyName(const LarkModel *model, LarkGid contact, const ContactFolderOrder *order)
{
    const LarkNode *node = model ? model->item(contact) : nullptr;
    if (!node)
        return QString();
    // Among several company folders the first filled one in tree order gives the name; an empty
    // one is passed over.
    for (const auto &v : orderedValues(*model, *node, order))
        if (LarkModel::isCompanyFolderName(v.first->name) && !v.second.isEmpty())
            return v.second;
    return QString();
}

QStringList contactSearchTexts(const LarkModel *model, LarkGid contact, const ContactFolderOrder *order)
{
    QStringList texts;
    const LarkNode *node = model ? model->item(contact) : nullptr;
    if (!node)
        return texts;
    const QString text = node->text.trimmed();
    // A no-name text is left out, so a search by key does not find a contact by its placeholder.
    if (!LarkModel::isNoNameText(text))
        texts << text;
    for (const auto &v : orderedValues(*model, *node, order))
        if (!v.second.isEmpty())
            texts << v.second;
    return texts;
}

QString tabKeyCharacters(const QString &tabText)
{
    // An empty result stands for no restriction. contactKeyMatches finds nothing with empty keys,
    // so a caller has to treat this case before it asks there.
    if (tabText.isEmpty() || tabText == QLatin1String("All"))
        return QString();
    if (tabText == QLatin1String("123"))
        return QStringLiteral("0123456789");
    return tabText;
}

bool contactKeyMatches(const LarkModel *model, const QString &upperKeys, int searchBy, LarkGid rowGid,
                       const ContactFolderOrder *order)
{
    if (!model)
        return false;
    // A row below a contact is judged by its top-level ancestor, so it matches exactly when its
    // contact does. A gid without such an ancestor is judged by itself.
    LarkGid contact = model->topLevelAncestor(rowGid);
    if (contact == 0)
        contact = rowGid;
    const auto matches = [&](const QString &text) {
        // Only the first character counts, and it is raised to upper case before the comparison.
        // With the keys "ABC" the text "bell" matches through its B; lower-case letters in the
        // keys would not be found.
        return !text.isEmpty() && upperKeys.contains(text.at(0).toUpper(), Qt::CaseSensitive);
    };
    switch (searchBy) {
    case PhoneSearchByCompany:
        return matches(contactCompanyName(model, contact, order));
    case PhoneSearchByAnyField: {
        const QStringList texts = contactSearchTexts(model, contact, order);
        return std::any_of(texts.cbegin(), texts.cend(), matches);
    }
    default:
        return matches(contactDisplayName(model, contact, order));
    }
}

bool sortPhonebookByName(LarkDocument &document, LarkGid folder, const QList<LarkGid> &rowsWhenEmpty, bool *changed,
                         QString *error, PhoneNameKeys *keys)
{
    // The flag is cleared first and set only after a commit. A true result alone means that the
    // order is right or that there was nothing to sort, not that something was written.
    if (changed)
        *changed = false;
    const LarkModel &model = document.model();
    if (folder == 0)
        folder = model.phonebookFolderGid();
    if (folder == 0)
        return true;
    const QList<LarkGid> current = model.tliItems(folder);
    QList<LarkGid> list = current;
    // A folder without a stored top-level order is seeded from the caller's rows. A row is taken
    // only if its item exists, is top-level, belongs to the folder and has not come up before.
    if (list.isEmpty()) {
        const QList<LarkGid> &listed = model.folderItems(folder);
        const QSet<LarkGid> inFolder(listed.cbegin(), listed.cend());
        QSet<LarkGid> seen;
        for (LarkGid g : rowsWhenEmpty) {
            if (!model.item(g) || model.topLevelAncestor(g) != g || !inFolder.contains(g) || seen.contains(g))
                continue;
            seen.insert(g);
            list.append(g);
        }
    }
    if (list.size() >= 2) {
        ContactFolderOrder order;
        // The folder order is built once for the whole sort here; with a key cache it comes from
        // the cache's own watch.
        if (!keys)
            order = contactFolderOrder(model);
        QList<QPair<QString, LarkGid>> keyed;
        keyed.reserve(list.size());
        for (LarkGid g : std::as_const(list))
            keyed.append({keys ? keys->key(model, g) : contactDisplayName(&model, g, &order).trimmed().toLower(), g});
        // Contacts without a name go last: the keys "", "bell", "adam" become "adam", "bell", "".
        // The stable sort leaves contacts with equal keys in their previous order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
            if (a.first.isEmpty() != b.first.isEmpty())
                return !a.first.isEmpty();
            return a.first < b.first; // QString compares UTF-16 code units
        });
        for (int i = 0; i < keyed.size(); ++i)
            list[i] = keyed.at(i).second;
    }
    // An order that is already right causes no write. A seeded list differs from the empty current
    // one, so it is stored even when it holds a single contact.
    if (list == current)
        return true;
    // Name order is a display choice, not an edit: it leaves the undo step alone.
    LarkEdit edit(document, LarkEdit::KeepsUndo);
    if (!edit.setTopLevelItems(folder, list) || !edit.commit()) {
        if (error)
            *error = QObject::tr("The phone book could not be put in name order: the file refused the change.");
        return false;
    }
    if (changed)
        *changed = true;
    return true;
}

bool phoneTextMatches(const QString &text, const QString &pattern, bool beginsWith)
{
    const QString folded = text.trimmed().toCaseFolded();
    const QString want = pattern.trimmed().toCaseFolded();
    // An empty text matches nothing, not even an empty pattern. An empty pattern matches any other
    // text.
    if (folded.isEmpty())
        return false;
    return beginsWith ? folded.startsWith(want) : folded.contains(want);
}

QString phoneValueSearchText(const LarkModel &model, LarkGid folder, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // A stored bool is handled before the folder is looked up, so true reads as "checked" whatever
    // the folder's type.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("checked") : QString();
    const LarkFolder *f = model.folder(folder);
    if (!f || f->effectiveType() != LarkFolder::Check)
        return value.toString();
    static const QStringList ticked{QStringLiteral("1"),   QStringLiteral("true"),    QStringLiteral("yes"),
                                    QStringLiteral("y"),   QStringLiteral("checked"), QStringLiteral("x")};
    // In a check folder "Yes" or " x " becomes "checked", while "0" or "no" becomes empty. An
    // unticked box therefore cannot be found by its stored text.
    return ticked.contains(value.toString().trimmed().toLower()) ? QStringLiteral("checked") : QString();
}

namespace {

// The values are single bits because one folder name can pass several tests; a company and name
// folder gets 2 | 4 = 6.
enum FieldKind : quint8 { NoteField = 1, CompanyField = 2, NameField = 4, TitleField = 8 };

// A text that holds a pattern holds each of its characters, so a pattern
// with a character the text's set lacks is passed over without a search.
PhoneSearchIndex::Text searchText(QString folded)
{
    PhoneSearchIndex::Text text;
    // The product's bits 10 to 15 choose one of 64 bits. For "a", 97 * 0x9E3B is 3929179, shifted
    // right by 10 it is 3837, and & 63 leaves bit 61. Different characters may share a bit, so the
    // set can rule a match out but not prove one.
    for (const QChar c : std::as_const(folded))
        text.characters |= quint64(1) << ((quint32(c.unicode()) * 0x9E3Bu) >> 10 & 63);
    // The string is moved only after the loop has read it.
    text.folded = std::move(folded);
    return text;
}

// What a search compares of one item: its text and its value texts, trimmed
// and case-folded, each value with what its folder's name says it holds.
PhoneSearchIndex::Entry searchEntry(const LarkModel &model, const LarkNode &node, const ContactFolderOrder &order)
{
    PhoneSearchIndex::Entry entry;
    // The item's text goes in as it stands, a no-name text included, unlike in contactSearchTexts.
    entry.text = searchText(node.text.trimmed().toCaseFolded());
    QList<QPair<int, LarkGid>> folders;
    for (auto it = node.folderValues.constBegin(); it != node.folderValues.constEnd(); ++it)
        if (model.folder(it.key()))
            folders.append({order.value(it.key(), std::numeric_limits<int>::max()), it.key()});
    std::sort(folders.begin(), folders.end());
    for (const auto &f : std::as_const(folders)) {
        const QString &name = model.folder(f.second)->name;
        QString folded =
            phoneValueSearchText(model, f.second, node.folderValues.value(f.second)).trimmed().toCaseFolded();
        // Empty values, such as an unticked box, get no field, so the search does not have to step
        // over them.
        if (folded.isEmpty())
            continue;
        PhoneSearchIndex::Field field;
        field.text = searchText(std::move(folded));
        // The kinds are fixed when the entry is built. Renaming a folder makes them stale, which
        // is why PhoneSearchIndex drops its entries when the folders change.
        field.kinds = quint8((LarkModel::isNoteFolderName(name) ? NoteField : 0)
                             | (LarkModel::isCompanyFolderName(name) ? CompanyField : 0)
                             | (LarkModel::isContactNameFolderName(name) ? NameField : 0)
                             | (isTitleFolderName(name) ? TitleField : 0));
        entry.fields.append(field);
    }
    return entry;
}

bool foldedMatches(const PhoneSearchIndex::Text &text, const PhoneSearchIndex::Text &want, bool beginsWith)
{
    // The pattern's bits must all be present in the text's set before the slower string search
    // runs. An empty pattern has no bits and passes, so it matches any text that is not empty.
    if (text.folded.isEmpty() || (text.characters & want.characters) != want.characters)
        return false;
    return beginsWith ? text.folded.startsWith(want.folded) : text.folded.contains(want.folded);
}

bool entryMatches(const PhoneSearchIndex::Entry &entry, const PhoneSearchIndex::Text &want,
                  const PhoneSearchOptions &options)
{
    // The item's own text is tried whatever searchBy says; the options choose only among the
    // folder values.
    if (foldedMatches(entry.text, want, options.beginsWith))
        return true;
    for (const PhoneSearchIndex::Field &field : entry.fields) {
        const bool note = field.kinds & NoteField;
        bool tried = false;
        switch (options.searchBy) {
        case PhoneSearchByCompany:
            // A note folder takes part only when searchNotes is set, unless its name also marks it
            // as a company folder.
            tried = (field.kinds & CompanyField) || (note && options.searchNotes);
            break;
        case PhoneSearchByAnyField:
            tried = options.searchNotes || !note;
            break;
        default:
            tried = (field.kinds & NameField) || (options.searchFirstName && (field.kinds & TitleField))
                    || (note && options.searchNotes);
            break;
        }
        if (tried && foldedMatches(field.text, want, options.beginsWith))
            return true;
    }
    return false;
}

} // namespace

bool phoneContactMatches(const LarkModel &model, LarkGid item, const QString &pattern,
                         const PhoneSearchOptions &options, const ContactFolderOrder *order)
{
    const LarkNode *node = model.item(item);
    if (!node)
        return false;
    ContactFolderOrder own;
    if (!order) {
        own = contactFolderOrder(model);
        order = &own;
    }
    // The entry is built anew for this one call, and the pattern is trimmed and folded here. For
    // repeated searches PhoneSearchIndex keeps the entries.
    return entryMatches(searchEntry(model, *node, *order), searchText(pattern.trimmed().toCaseFolded()), options);
}

bool PhoneModelWatch::follow(const LarkModel &model, const std::function<void(LarkGid)> &forget)
{
    // A kept copy shares its data with the model until the model is written, so isSharedWith
    // detects a change without comparing contents. After a change of folders the order and
    // anything derived from it are out of date.
    if (m_model != &model || !m_folders.isSharedWith(model.folders) || m_rootFolder != model.rootFolderGid) {
        m_model = &model;
        m_folders = model.folders;
        m_rootFolder = model.rootFolderGid;
        m_order = contactFolderOrder(model);
        m_snapshot = model.items;
        // False tells the caller to empty its whole cache; forget has not been called for any
        // item.
        return false;
    }
    if (m_snapshot.isSharedWith(model.items))
        return true;
    model.items.forEachChangedShard(m_snapshot, [&forget](const LarkItemTable::Shard &now,
                                                          const LarkItemTable::Shard &was) {
        // Both sides of a changed shard are reported: the new one covers added and edited items,
        // the old one those deleted since. Unchanged neighbours in the shard are forgotten too,
        // which costs a rebuild but no correctness.
        for (auto it = now.constBegin(); it != now.constEnd(); ++it)
            forget(it.key());
        for (auto it = was.constBegin(); it != was.constEnd(); ++it)
            forget(it.key());
        return true;
    });
    // The snapshot is replaced only now, because the comparison above needs the old one.
    m_snapshot = model.items;
    return true;
}

void PhoneModelWatch::clear()
{
    // With no model remembered, the next follow returns false and the caller starts over.
    m_model = nullptr;
    m_snapshot = LarkItemTable();
    m_folders.clear();
    m_rootFolder = 0;
    m_order.clear();
}

QString PhoneNameKeys::key(const LarkModel &model, LarkGid contact)
{
    // The watch must run before the lookup: it removes stale keys and brings up to date the order
    // used below.
    if (!m_watch.follow(model, [this](LarkGid g) { m_keys.remove(g); }))
        m_keys.clear();
    auto it = m_keys.constFind(contact);
    // The key is formed just as sortPhonebookByName forms it without a cache. The two have to stay
    // alike, or the sort order would depend on whether keys were passed.
    if (it == m_keys.cend())
        it = m_keys.insert(contact, contactDisplayName(&model, contact, &m_watch.order()).trimmed().toLower());
    return *it;
}

void PhoneNameKeys::clear()
{
    m_watch.clear();
    m_keys.clear();
}

const PhoneSearchIndex::Entry *PhoneSearchIndex::entry(const LarkModel &model, LarkGid item)
{
    // The returned pointer leads into m_entries, and this step may remove entries. Use the pointer
    // before the next call on the index.
    follow(model);
    auto it = m_entries.constFind(item);
    if (it == m_entries.cend()) {
        const LarkNode *node = model.item(item);
        // An unknown item gives null and leaves nothing in the cache.
        if (!node)
            return nullptr;
        it = m_entries.insert(item, searchEntry(model, *node, m_watch.order()));
    }
    return &*it;
}

bool PhoneSearchIndex::matches(const LarkModel &model, LarkGid item, const QString &foldedPattern,
                               const PhoneSearchOptions &options)
{
    const Entry *found = entry(model, item);
    if (!found)
        return false;
    // The pattern's character set is worked out once and reused while the same pattern is tried on
    // further items. The caller passes the pattern already trimmed and folded, as it is not done
    // here.
    if (foldedPattern != m_pattern.folded)
        m_pattern = searchText(foldedPattern);
    return entryMatches(*found, m_pattern, options);
}

quint64 PhoneSearchIndex::characters(const LarkModel &model, LarkGid item)
{
    const Entry *found = entry(model, item);
    if (!found)
        return 0;
    // The union takes in notes and all other fields whatever the search options. If it lacks a bit
    // of patternCharacters, no text of the item can hold the pattern; having them all proves
    // nothing, as they may come from different fields.
    quint64 all = found->text.characters;
    for (const Field &field : found->fields)
        all |= field.text.characters;
    return all;
}

quint64 PhoneSearchIndex::patternCharacters(const QString &foldedPattern)
{
    // The set must come from searchText, so that its bits mean the same as those in the entries.
    return searchText(foldedPattern).characters;
}

void PhoneSearchIndex::clear()
{
    m_watch.clear();
    m_entries.clear();
}

void PhoneSearchIndex::follow(const LarkModel &model)
{
    // Entries of the items written since go; they are read again when asked for.
    if (!m_watch.follow(model, [this](LarkGid g) { m_entries.remove(g); }))
        m_entries.clear();
}

namespace {

bool isPhoneFolder(const LarkFolder &folder)
{
    // The mail test comes first, so "Phone mail" is refused although it contains "phone". A folder
    // that is not of text type is refused whatever its name.
    if (folder.effectiveType() != LarkFolder::Text || folder.name.contains(QLatin1String("mail"), Qt::CaseInsensitive))
        return false;
    for (const char *word : {"#", "phone", "tel", "fax"})
        if (folder.name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// The first value whose folder passes `accept`, in folder-tree order.
template<typename Accept>
QString firstValue(const QList<QPair<const LarkFolder *, QString>> &values, Accept accept)
{
    for (const auto &[folder, text] : values)
        if (!text.isEmpty() && accept(*folder))
            return text;
    return QString();
}

} // namespace

QString contactDialNumber(const LarkModel &model, LarkGid item)
{
    const LarkNode *node = model.item(item);
    if (!node)
        return QString();
    const auto values = orderedValues(model, *node, nullptr);
    // The order of these words outranks the folder tree: with a home number above a work number in
    // the tree, the work number is returned. The tree decides only between folders that match the
    // same word.
    for (const char *key : {"work", "home", "cell", "mobile", "alt", "fax"}) {
        const QString number = firstValue(values, [key](const LarkFolder &f) {
            return isPhoneFolder(f) && f.name.contains(QLatin1String(key), Qt::CaseInsensitive);
        });
        if (!number.isEmpty())
            return number;
    }
    // A phone folder with none of the words in its name, such as "Phone 2", still supplies a
    // number here.
    return firstValue(values, isPhoneFolder);
}

QString contactWorkPhone(const LarkModel &model, LarkGid item)
{
    const LarkNode *node = model.item(item);
    if (!node)
        return QString();
    const auto values = orderedValues(model, *node, nullptr);
    // The name must contain "phone" itself, so a folder "Work #" does not count here although
    // contactDialNumber accepts it.
    const auto phone = [](const LarkFolder &f) {
        return f.effectiveType() == LarkFolder::Text && f.name.contains(QLatin1String("phone"), Qt::CaseInsensitive);
    };
    const QString work = firstValue(values, [&phone](const LarkFolder &f) {
        return phone(f)
            && (f.name.contains(QLatin1String("work"), Qt::CaseInsensitive)
                || f.name.contains(QLatin1String("business"), Qt::CaseInsensitive));
    });
    // Without a filled work or business number, the first filled phone folder in tree order is
    // used, for example a home phone.
    return !work.isEmpty() ? work : firstValue(values, phone);
}
