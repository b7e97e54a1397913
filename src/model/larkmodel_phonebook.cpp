// The phone book: which folder it is, which items are its entries, the active
// form and the name a contact is shown by.

#include "model/larkmodel.h"

namespace {

// Finds the phone book folder, tells which items are its entries, and picks a form and a contact's
// display name. Membership questions first resolve the folder through phonebookFolderGid, which
// searches again on each call and gives 0 when there is none. Display names come from the item's
// folder values, sorted by words found in the folder names. Of these methods, markPhonebookMembers
// alone writes to the model.
constexpr LarkGid PhonebookFolder = 13;

// Matches parts of words and ignores case, so "Nickname" passes for "name".
bool nameContains(const QString &name, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (name.contains(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

bool LarkModel::isPhonebookFolder(LarkGid gid) const
{
    const LarkFolder *f = folder(gid);
    if (!f)
        return false;
    if (gid == PhonebookFolder)
        return true;
    // Spaces are dropped before comparing, so "Phone Book" and "phonebook" both match.
    QString name = f->name;
    name.remove(QLatin1Char(' '));
    return name.compare(QLatin1String("PhoneBook"), Qt::CaseInsensitive) == 0;
}

LarkGid LarkModel::phonebookFolderGid() const
{
    // The fixed gid wins over a folder matched by name, but only while a folder with that gid
    // exists.
    if (isPhonebookFolder(PhonebookFolder))
        return PhonebookFolder;
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
        if (isPhonebookFolder(it.key()))
            return it.key();
    }
    return 0;
}

bool LarkModel::isPhonebookItem(LarkGid gid) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return false;
    const LarkGid book = phonebookFolderGid();
    if (book == 0)
        return false;
    if (node->home_folder == book || folderItems(book).contains(gid) || tliItems(book).contains(gid))
        return true;
    // An item neither homed nor listed in the folder still counts if its value there holds more
    // than whitespace.
    const QVariant v = node->folderValues.value(book);
    return v.isValid() && !v.toString().trimmed().isEmpty();
}

LarkGid LarkModel::phonebookEntryItem(LarkGid gid) const
{
    if (gid == 0)
        return 0;
    const LarkGid book = phonebookFolderGid();
    if (book == 0 || isItemInFolder(gid, book))
        return gid;
    // The direct parent is tried before the top of the tree, so a detail line below a nested entry
    // leads to that entry.
    const LarkNode *node = item(gid);
    if (node && node->par != 0 && isItemInFolder(node->par, book))
        return node->par;
    const LarkGid top = topLevelAncestor(gid);
    return top != 0 ? top : gid;
}

QList<LarkGid> LarkModel::markPhonebookMembers()
{
    QList<LarkGid> marked;
    const LarkGid book = phonebookFolderGid();
    const LarkFolder *f = folder(book);
    if (book == 0 || !f || f->type != LarkFolder::Check)
        return marked;
    QSet<LarkGid> listed(tliItems(book).cbegin(), tliItems(book).cend());
    for (LarkGid g : folderItems(book))
        listed.insert(g);

    // Gathered first and written after the loop, so no value is set while iterators over items are
    // in use.
    QList<LarkGid> candidates;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        const LarkGid g = it.key();
        if (g == 0 || g == firstItemGid)
            continue;
        if (it.value().home_folder != book && !listed.contains(g))
            continue;
        // An item whose parent is missing is its own top-level ancestor and passes here.
        if (topLevelAncestor(g) != g)
            continue;
        // Items already ticked are left out, so the result names just those set by this call.
        if (!isTrueValue(it.value().folderValues.value(book)))
            candidates.append(g);
    }
    for (LarkGid g : candidates) {
        setFolderValue(g, book, true);
        marked.append(g);
    }
    return marked;
}

// Falls back to the first form when no id matches. The pointer leads into phoneForms, so don't
// keep it across changes to that list.
const PhoneForm *LarkModel::activePhoneForm() const
{
    if (phoneForms.isEmpty())
        return nullptr;
    for (const PhoneForm &form : phoneForms) {
        if (form.id == activePhoneFormId)
            return &form;
    }
    return &phoneForms.first();
}

const PhoneForm *LarkModel::phoneFormById(qint32 id) const
{
    for (const PhoneForm &form : phoneForms) {
        if (form.id == id)
            return &form;
    }
    return nullptr;
}

QString LarkModel::contactDisplayName(const QList<QPair<LarkGid, QString>> &fields) const
{
    QString company;
    QString salutation;
    for (const auto &field : fields) {
        const LarkFolder *f = folder(field.first);
        if (!f)
            continue;
        const QString t = field.second.trimmed();
        if (t.isEmpty())
            continue;
        // A name ends the search at once, while company and salutation wait for the end. This test
        // runs first, so "Company Name" counts as a name.
        if (isContactNameFolderName(f->name))
            return t;
        if (company.isEmpty() && isCompanyFolderName(f->name))
            company = t;
        if (salutation.isEmpty() && isSalutationFolderName(f->name))
            salutation = t;
    }
    return !company.isEmpty() ? company : salutation;
}

QString LarkModel::contactDisplayNameOfItem(LarkGid gid) const
{
    const LarkNode *node = item(gid);
    if (!node)
        return QString();
    QList<QPair<LarkGid, QString>> fields;
    fields.reserve(node->folderValues.size());
    // With several name fields filled, the iteration order of folderValues decides which one is
    // shown.
    for (auto it = node->folderValues.constBegin(); it != node->folderValues.constEnd(); ++it)
        fields.append({it.key(), it.value().toString()});
    return contactDisplayName(fields);
}

bool LarkModel::isContactNameFolderName(const QString &name)
{
    return nameContains(name, {"name", "first", "last", "individual", "contact"});
}

bool LarkModel::isCompanyFolderName(const QString &name)
{
    return nameContains(name, {"company"});
}

bool LarkModel::isNoteFolderName(const QString &name)
{
    return nameContains(name, {"note"});
}

bool LarkModel::isSalutationFolderName(const QString &name)
{
    return nameContains(name, {"mr./ms"});
}

bool LarkModel::isNoNameText(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t.compare(QLatin1String("No Name"), Qt::CaseInsensitive) == 0;
}
